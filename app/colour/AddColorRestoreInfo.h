#pragma once

#include <QObject>
#include <QString>

class RGBCIE;

// One named gamut entry: a built-in gamut ("PAL", "NTSC") or a custom one.
// The target kind is a number (0 custom, 1 PAL, 2 NTSC); its text form
// `TagetCIEType` is computed from it.
class AddColorRestoreInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ColorTempertureValue READ getColorTempertureValue WRITE setColorTempertureValue)
    Q_PROPERTY(QString ColorRestoreName READ getColorRestoreName WRITE setColorRestoreName)
    Q_PROPERTY(QString TagetCIEType READ getTagetCIEType WRITE setTagetCIEType)

public:
    enum TargetKind { CustomKind = 0, PalKind = 1, NtscKind = 2 };

    explicit AddColorRestoreInfo(QObject* parent = nullptr);
    AddColorRestoreInfo(const AddColorRestoreInfo& other);
    AddColorRestoreInfo& operator=(const AddColorRestoreInfo& other);
    ~AddColorRestoreInfo() override;

    bool operator==(const AddColorRestoreInfo& other) const;
    bool operator!=(const AddColorRestoreInfo& other) const { return !(*this == other); }

    int getColorTempertureValue() const { return m_colorTemperature; }
    void setColorTempertureValue(int value) { m_colorTemperature = value; }
    int getTagetType() const { return m_targetType; }
    void setTagetType(const int& type) { m_targetType = type; }
    RGBCIE* getOriganalCIE() const { return m_original; }
    RGBCIE* getTagetCIE() const { return m_target; }
    // Copy the values; the argument stays the caller's.
    void setOriganalCIE(RGBCIE* set);
    void setTagetCIE(RGBCIE* set);
    QString getColorRestoreName() const { return m_name; }
    void setColorRestoreName(const QString& name) { m_name = name; }
    // "PAL", "NTSC" or "Custom"; writing compares exactly.
    QString getTagetCIEType() const;
    void setTagetCIEType(const QString& text);

    static QString kindName(int kind);
    static int kindOf(const QString& text);

    void attachTo(QObject* parent);
    void setParentTree(QObject* parent) { attachTo(parent); }

private:
    int m_colorTemperature = 0;
    QString m_name;
    int m_targetType = CustomKind;
    RGBCIE* m_original = nullptr;
    RGBCIE* m_target = nullptr;
};
