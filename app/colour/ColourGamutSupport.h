#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class AddColorRestoreInfo;
class CabinetInfo;
class ColorRestoreInfo;
class ColourGamutAccessor;
class DeviceBaseInfo;
class PortInfo;
class QWidget;
class RGBCIE;

// What the colour gamut panel and dialog share: the built-in gamuts, the
// checks a gamut passes before it becomes coefficients, the one word
// builder, and the questions put to the operator.
namespace ColourGamutSupport {

// Message boxes and file choosers, through ModalSeam. A question answers
// 1 (yes), 0 (no) or 255 (box closed); only 1 means yes.
void warn(QWidget* parent, const QString& text);
void inform(QWidget* parent, const QString& text);
int ask(QWidget* parent, const QString& text);
QString chooseFile(QWidget* parent, const QString& caption, const QString& filter, bool save);

enum BuiltIn { PalOriginal, PalTarget, NtscOriginal, NtscTarget };
std::unique_ptr<RGBCIE> builtInGamut(BuiltIn which);
// New "PAL" and "NTSC" entries, the caller's.
QList<AddColorRestoreInfo*> builtInEntries();
QList<AddColorRestoreInfo*> cloneEntries(const QList<AddColorRestoreInfo*>& entries);
// Finite, 0 < x, 0 < y, x + y < 1.01, luminance > 0, for all four values.
bool isUsableGamut(const RGBCIE* gamut);
bool isUsableEntry(const AddColorRestoreInfo* entry);
// The 16 coefficient words of the conversion from original to target
// (words 12-15 are 0); empty when there is no finite matrix or a word
// falls outside -32768..32767.
QList<quint16> gamutWords(const RGBCIE* original, const RGBCIE* target);

} // namespace ColourGamutSupport

// One colour restore send at a time on an accessor: a request while one runs
// waits, and a later request replaces the waiting one. Every started run
// ends with exactly one finished().
class GamutSendQueue : public QObject
{
    Q_OBJECT

public:
    explicit GamutSendQueue(ColourGamutAccessor* accessor, QObject* parent = nullptr);
    ~GamutSendQueue() override;

    void request(const ColorRestoreInfo& record, bool enable, const QList<DeviceBaseInfo*>& devices,
                 const QList<PortInfo*>& ports, const QList<CabinetInfo*>& cabinets);
    bool isIdle() const { return !m_running && !m_pending; }
    // The record of the last run that succeeded, or null.
    const ColorRestoreInfo* lastSent() const { return m_lastSent.get(); }

signals:
    void finished(bool ok);

private:
    void start();
    void completed(bool ok);

    ColourGamutAccessor* m_accessor;
    std::unique_ptr<ColorRestoreInfo> m_running;
    std::unique_ptr<ColorRestoreInfo> m_pending;
    std::unique_ptr<ColorRestoreInfo> m_lastSent;
    bool m_runningEnable = true;
    bool m_pendingEnable = true;
};
