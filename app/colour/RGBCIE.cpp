/*
 * Owns four colour values and compares, copies and replaces them as a unit. Assignment writes into
 * the existing objects, so pointers handed out by the getters stay valid, whereas a setter goes
 * through adopt() and frees the object held before.
 */
#include "RGBCIE.h"

#include "CIEValue.h"

namespace {
CIEValue* namedValue(const char* name)
{
    auto* value = new CIEValue;
    value->setObjectName(QString::fromLatin1(name));
    return value;
}
} // namespace

RGBCIE::RGBCIE(QObject* parent)
    : QObject(parent)
    , m_red(namedValue("RLed"))
    , m_green(namedValue("GLed"))
    , m_blue(namedValue("BLed"))
    , m_white(namedValue("WLed"))
{
}

RGBCIE::RGBCIE(const RGBCIE& other)
    : RGBCIE()
{
    *this = other;
}

RGBCIE& RGBCIE::operator=(const RGBCIE& other)
{
    *m_red = *other.m_red;
    *m_green = *other.m_green;
    *m_blue = *other.m_blue;
    *m_white = *other.m_white;
    return *this;
}

RGBCIE::~RGBCIE()
{
    // Each slot is deleted separately, attached or not, so one value must never sit in two slots.
    delete m_red;
    delete m_green;
    delete m_blue;
    delete m_white;
}

bool RGBCIE::operator==(const RGBCIE& other) const
{
    return this == &other
           || (*m_red == *other.m_red && *m_green == *other.m_green && *m_blue == *other.m_blue
               && *m_white == *other.m_white);
}

void RGBCIE::adopt(CIEValue*& slot, CIEValue* value, const char* name)
{
    // Setting the value already held has to stop here, or the delete below would free the object
    // being kept.
    if (!value || value == slot)
        return;
    // Taken out of whatever tree the reader made it in, so that only this
    // set frees it.
    value->setParent(slot ? slot->parent() : nullptr);
    // A name the value brings along is kept; only an unnamed one gets the slot's name.
    if (value->objectName().isEmpty())
        value->setObjectName(QString::fromLatin1(name));
    delete slot;
    slot = value;
}

void RGBCIE::setRLed(CIEValue* value)
{
    adopt(m_red, value, "RLed");
}

void RGBCIE::setGLed(CIEValue* value)
{
    adopt(m_green, value, "GLed");
}

void RGBCIE::setBLed(CIEValue* value)
{
    adopt(m_blue, value, "BLed");
}

void RGBCIE::setWLed(CIEValue* value)
{
    adopt(m_white, value, "WLed");
}

void RGBCIE::attachTo(QObject* parent)
{
    setParent(parent);
    m_red->attachTo(this);
    m_green->attachTo(this);
    m_blue->attachTo(this);
    m_white->attachTo(this);
}
