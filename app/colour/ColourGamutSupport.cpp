/*
 * Holds what the gamut panel and dialog share: message boxes, the fixed PAL and NTSC values, the
 * checks on a gamut and the step from two gamuts to coefficient words. gamutWords() checks both
 * gamuts first, then has the matrix calculated and turned into words; an empty list means there is
 * nothing to send. GamutSendQueue keeps one record running and at most one waiting. request()
 * fills the waiting slot, start() moves it to the running slot and hands it to the accessor, and
 * the accessor's signal or a refused send leads to completed(), which starts what waits.
 */
#include "ColourGamutSupport.h"

#include "AddColorRestoreInfo.h"
#include "CIEValue.h"
#include "ColorRestoreCalcultor.h"
#include "ColorRestoreInfo.h"
#include "ColourGamutAccessor.h"
#include "CustomMegBox.h"
#include "ModalSeam.h"
#include "RGBCIE.h"
#include "calibmath/CalibMatrix.h"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>

namespace ColourGamutSupport {

namespace {
QString tipTitle()
{
    return QCoreApplication::translate("ColourGamutDialog", "提示");
}

QString okText()
{
    return QCoreApplication::translate("ColourGamutDialog", "确定");
}

void setValue(CIEValue* value, double x, double y, double lum)
{
    value->setCx(x);
    value->setCy(y);
    value->setLum(lum);
}

// The built-in measured red (0.675, 0.33) lies a little beyond x + y = 1;
// the margin lets it through and still refuses what cannot be a colour.
constexpr double ChromaticitySumLimit = 1.01;

// The sum test bounds x and y together: the built-in red gives 0.675 + 0.33 = 1.005 and passes,
// while 0.70 + 0.35 = 1.05 is refused. A null pointer counts as unusable, so callers need no check
// of their own.
bool usableValue(const CIEValue* v)
{
    return v && std::isfinite(v->Cx()) && std::isfinite(v->Cy()) && std::isfinite(v->Lum()) && v->Cx() > 0
           && v->Cy() > 0 && v->Cx() + v->Cy() < ChromaticitySumLimit && v->Lum() > 0;
}
} // namespace

void warn(QWidget* parent, const QString& text)
{
    CustomMegBox::waringMessageBox(parent, tipTitle(), text, okText());
}

void inform(QWidget* parent, const QString& text)
{
    CustomMegBox::informationMessageBox(parent, tipTitle(), text, okText());
}

int ask(QWidget* parent, const QString& text)
{
    return CustomMegBox::questionMessageBox(parent, tipTitle(), text,
                                            QCoreApplication::translate("ColourGamutDialog", "是"),
                                            QCoreApplication::translate("ColourGamutDialog", "否"));
}

QString chooseFile(QWidget* parent, const QString& caption, const QString& filter, bool save)
{
    if (save)
        return ModalSeam::getSaveFileName(parent, caption, QString(), filter);
    return ModalSeam::getOpenFileName(parent, caption, QString(), filter);
}

// Each row is x, y and luminance. White's luminance is the sum of the three primaries up to
// rounding, as in 900 + 1800 + 300 = 3000, so a change to one primary calls for a matching change
// to white.
std::unique_ptr<RGBCIE> builtInGamut(BuiltIn which)
{
    auto gamut = std::make_unique<RGBCIE>();
    switch (which) {
    // Both standards start from the same measured screen; only their targets differ.
    case PalOriginal:
    case NtscOriginal:
        setValue(gamut->getRLed(), 0.675, 0.33, 900);
        setValue(gamut->getGLed(), 0.19, 0.78, 1800);
        setValue(gamut->getBLed(), 0.13, 0.04, 300);
        setValue(gamut->getWLed(), 0.2596, 0.2393, 3000);
        break;
    case PalTarget:
        setValue(gamut->getRLed(), 0.64, 0.33, 409.9329);
        setValue(gamut->getGLed(), 0.3, 0.6, 1378.727);
        setValue(gamut->getBLed(), 0.15, 0.06, 139.1749);
        setValue(gamut->getWLed(), 0.3127, 0.329, 1927.8348);
        break;
    case NtscTarget:
        setValue(gamut->getRLed(), 0.67, 0.33, 778.0336);
        setValue(gamut->getGLed(), 0.21, 0.71, 1626.7577);
        setValue(gamut->getBLed(), 0.14, 0.08, 281.2234);
        setValue(gamut->getWLed(), 0.3127, 0.329, 2686.0148);
        break;
    }
    return gamut;
}

QList<AddColorRestoreInfo*> builtInEntries()
{
    QList<AddColorRestoreInfo*> entries;
    const struct
    {
        const char* name;
        BuiltIn original;
        BuiltIn target;
        int kind;
    } rows[] = {{"PAL", PalOriginal, PalTarget, AddColorRestoreInfo::PalKind},
                {"NTSC", NtscOriginal, NtscTarget, AddColorRestoreInfo::NtscKind}};
    for (const auto& row : rows) {
        auto* entry = new AddColorRestoreInfo;
        entry->setColorRestoreName(QString::fromLatin1(row.name));
        entry->setColorTempertureValue(6510);
        // The gamut made here is destroyed at the end of the statement, so its pointer is good
        // only during the call. The same holds for the target below.
        entry->setOriganalCIE(builtInGamut(row.original).get());
        entry->setTagetCIE(builtInGamut(row.target).get());
        entry->setTagetType(row.kind);
        entries << entry;
    }
    return entries;
}

QList<AddColorRestoreInfo*> cloneEntries(const QList<AddColorRestoreInfo*>& entries)
{
    QList<AddColorRestoreInfo*> copies;
    for (const AddColorRestoreInfo* entry : entries) {
        // Null entries are dropped, so the copy can be shorter than the input and positions need
        // not match. The copies belong to the caller.
        if (entry)
            copies << new AddColorRestoreInfo(*entry);
    }
    return copies;
}

bool isUsableGamut(const RGBCIE* gamut)
{
    return gamut && usableValue(gamut->getRLed()) && usableValue(gamut->getGLed()) && usableValue(gamut->getBLed())
           && usableValue(gamut->getWLed());
}

bool isUsableEntry(const AddColorRestoreInfo* entry)
{
    return entry && isUsableGamut(entry->getOriganalCIE()) && isUsableGamut(entry->getTagetCIE());
}

QList<quint16> gamutWords(const RGBCIE* original, const RGBCIE* target)
{
    // Checked before the calculation, so null, non-finite or non-positive values never reach the
    // matrix code. Callers test for an empty list and need not know which step refused.
    if (!isUsableGamut(original) || !isUsableGamut(target))
        return {};
    const std::unique_ptr<CalibMatrix> matrix = ColorRestoreCalcultor::calcCoefMatrix(original, target);
    if (!matrix)
        return {};
    return ColorRestoreCalcultor::coefficientWords(*matrix);
}

} // namespace ColourGamutSupport

GamutSendQueue::GamutSendQueue(ColourGamutAccessor* accessor, QObject* parent)
    : QObject(parent)
    , m_accessor(accessor)
{
    // The accessor may report a send while this queue has nothing running; the test on m_running
    // keeps such a signal from ending a run that does not exist.
    connect(m_accessor, &ColourGamutAccessor::signal_completedSendSetColorRestoreInfo, this,
            [this](void*, bool ok) {
                if (m_running)
                    completed(ok);
            });
}

GamutSendQueue::~GamutSendQueue() = default;

void GamutSendQueue::request(const ColorRestoreInfo& record, bool enable, const QList<DeviceBaseInfo*>& devices,
                             const QList<PortInfo*>& ports, const QList<CabinetInfo*>& cabinets)
{
    // The accessor copies the addresses at once; a run already handed over
    // keeps its own.
    m_accessor->setListDeviceBase(devices, ports, cabinets);
    // Overwrites a record still waiting. With A running, a request for B and then one for C
    // destroys B unsent, and C goes out once A has ended.
    m_pending = std::make_unique<ColorRestoreInfo>(record);
    m_pendingEnable = enable;
    if (!m_running)
        start();
}

void GamutSendQueue::start()
{
    // The move leaves m_pending null, which frees the slot for a request that arrives during this
    // run.
    m_running = std::move(m_pending);
    m_runningEnable = m_pendingEnable;
    if (!m_running)
        return;
    if (!m_accessor->sendColorRestore(m_running.get(), m_runningEnable)) {
        // Refused outright (a save runs): still one result, after this call.
        QTimer::singleShot(0, this, [this] {
            if (m_running)
                completed(false);
        });
    }
}

void GamutSendQueue::completed(bool ok)
{
    // The running slot is emptied and m_lastSent set before the signal, because listeners read
    // lastSent() in their slot. After a failure m_lastSent keeps the record of the earlier
    // success.
    std::unique_ptr<ColorRestoreInfo> done = std::move(m_running);
    if (ok)
        m_lastSent = std::move(done);
    emit finished(ok);
    if (m_pending)
        start();
}
