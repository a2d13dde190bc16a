/*
 * Each record owns two gamut sets from construction to destruction. Copies go through the sets'
 * own assignment, so two records never come to share a set by copying, while the setters swap in a
 * set given by the caller.
 */
#include "ColorRestoreInfo.h"

#include "RGBCIE.h"

namespace {
void adoptSet(RGBCIE*& slot, RGBCIE* set)
{
    if (!set || set == slot)
        return;
    // The new set takes over the old one's parent, so this line must run before the delete.
    set->setParent(slot ? slot->parent() : nullptr);
    delete slot;
    slot = set;
}
} // namespace

ColorRestoreInfo::ColorRestoreInfo(QObject* parent)
    : QObject(parent)
    , m_original(new RGBCIE)
    , m_target(new RGBCIE)
{
}

// Delegates first because the assignment writes through m_original and m_target, which must
// already exist.
ColorRestoreInfo::ColorRestoreInfo(const ColorRestoreInfo& other)
    : ColorRestoreInfo()
{
    *this = other;
}

ColorRestoreInfo& ColorRestoreInfo::operator=(const ColorRestoreInfo& other)
{
    *m_original = *other.m_original;
    *m_target = *other.m_target;
    m_words = other.m_words;
    m_valid = other.m_valid;
    m_targetType = other.m_targetType;
    return *this;
}

ColorRestoreInfo::~ColorRestoreInfo()
{
    delete m_original;
    delete m_target;
}

bool ColorRestoreInfo::operator==(const ColorRestoreInfo& other) const
{
    return this == &other
           || (*m_original == *other.m_original && *m_target == *other.m_target && m_valid == other.m_valid
               && m_targetType == other.m_targetType);
}

void ColorRestoreInfo::setOriganalCIE(RGBCIE* set)
{
    adoptSet(m_original, set);
}

void ColorRestoreInfo::setTagetCIE(RGBCIE* set)
{
    adoptSet(m_target, set);
}
