/*
 * Manages a card type as a holder of two owned records, which are created with it and from then on
 * changed in place, so pointers handed out by the getters stay valid until it is destroyed.
 */
#include "DeviceScanCardBase.h"

#include "RecordLists.h"

DeviceScanCardBase::DeviceScanCardBase()
    : QObject(nullptr)
{
    m_basic = new CardBasicInformation;
    m_paras = new DeviceScanCardParas;
}

DeviceScanCardBase::DeviceScanCardBase(const DeviceScanCardBase& other)
    : QObject(nullptr)
{
    // The assignment below writes into these two objects, so they must be made first.
    m_basic = new CardBasicInformation;
    m_paras = new DeviceScanCardParas;
    *this = other;
}

DeviceScanCardBase::~DeviceScanCardBase()
{
    delete m_basic;
    delete m_paras;
}

DeviceScanCardBase& DeviceScanCardBase::operator=(const DeviceScanCardBase& other)
{
    if (this == &other)
        return *this;
    *m_basic = *other.m_basic;
    *m_paras = *other.m_paras;
    return *this;
}

void DeviceScanCardBase::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    // Parents the holder's children to the holder itself, giving a tree of two levels below the
    // given parent.
    m_basic->setParent(this);
    m_paras->setParent(this);
}

void DeviceScanCardBase::setBasicInformation(const CardBasicInformation& basic)
{
    *m_basic = basic;
}

void DeviceScanCardBase::setCardParas(const DeviceScanCardParas& paras)
{
    *m_paras = paras;
}
