/*
 * Keeps one gamut entry together with two RGBCIE objects that it creates itself and never
 * exchanges. Copying, assigning and the two CIE setters therefore write values into the existing
 * objects, so pointers handed out by the getters stay valid as long as the entry lives.
 */
#include "AddColorRestoreInfo.h"

#include "RGBCIE.h"

AddColorRestoreInfo::AddColorRestoreInfo(QObject* parent)
    : QObject(parent)
    , m_original(new RGBCIE)
    , m_target(new RGBCIE)
{
    m_original->setObjectName(QStringLiteral("OriganalCIE"));
    m_target->setObjectName(QStringLiteral("TagetCIE"));
}

// Delegates first so that both RGBCIE objects exist before the assignment writes into them. The
// copy has no parent.
AddColorRestoreInfo::AddColorRestoreInfo(const AddColorRestoreInfo& other)
    : AddColorRestoreInfo()
{
    *this = other;
}

AddColorRestoreInfo& AddColorRestoreInfo::operator=(const AddColorRestoreInfo& other)
{
    m_colorTemperature = other.m_colorTemperature;
    m_targetType = other.m_targetType;
    *m_original = *other.m_original;
    *m_target = *other.m_target;
    m_name = other.m_name;
    return *this;
}

AddColorRestoreInfo::~AddColorRestoreInfo()
{
    // After attachTo these are also children of this object; deleting them here takes them off the
    // child list, so QObject does not delete them again.
    delete m_original;
    delete m_target;
}

bool AddColorRestoreInfo::operator==(const AddColorRestoreInfo& other) const
{
    return this == &other
           || (m_colorTemperature == other.m_colorTemperature && m_targetType == other.m_targetType
               && *m_original == *other.m_original && *m_target == *other.m_target && m_name == other.m_name);
}

void AddColorRestoreInfo::setOriganalCIE(RGBCIE* set)
{
    if (set)
        *m_original = *set;
}

void AddColorRestoreInfo::setTagetCIE(RGBCIE* set)
{
    if (set)
        *m_target = *set;
}

QString AddColorRestoreInfo::kindName(int kind)
{
    // An unknown number, which setTagetType accepts, reads as "Custom"; in kindOf an unknown text
    // such as "pal" gives CustomKind.
    switch (kind) {
    case PalKind:
        return QStringLiteral("PAL");
    case NtscKind:
        return QStringLiteral("NTSC");
    default:
        return QStringLiteral("Custom");
    }
}

int AddColorRestoreInfo::kindOf(const QString& text)
{
    if (text == QLatin1String("PAL"))
        return PalKind;
    if (text == QLatin1String("NTSC"))
        return NtscKind;
    return CustomKind;
}

QString AddColorRestoreInfo::getTagetCIEType() const
{
    return kindName(m_targetType);
}

void AddColorRestoreInfo::setTagetCIEType(const QString& text)
{
    m_targetType = kindOf(text);
}

void AddColorRestoreInfo::attachTo(QObject* parent)
{
    setParent(parent);
    m_original->attachTo(this);
    m_target->attachTo(this);
}
