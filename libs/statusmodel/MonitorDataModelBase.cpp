/*
 * Owns a sending-side root and a screen-side root, both made in the constructors, so that
 * assignment can write through them unchecked. Assignment changes the roots' values in place,
 * while the setters exchange the root objects.
 */
#include "MonitorDataModelBase.h"

#include "RecordLists.h"
#include "ScreenModelData.h"
#include "SendCardModelData.h"

MonitorDataModelBase::MonitorDataModelBase(QObject* parent)
    : QObject(parent)
    , m_sendCard(new SendCardModelData)
    , m_screen(new ScreenModelData)
{
}

// The copy gets roots of its own and no parent, even if the source has one.
MonitorDataModelBase::MonitorDataModelBase(const MonitorDataModelBase& other)
    : QObject(nullptr)
    , m_sendCard(new SendCardModelData)
    , m_screen(new ScreenModelData)
{
    *this = other;
}

MonitorDataModelBase::~MonitorDataModelBase()
{
    delete m_sendCard;
    delete m_screen;
}

MonitorDataModelBase& MonitorDataModelBase::operator=(const MonitorDataModelBase& other)
{
    if (this == &other)
        return *this;
    *m_sendCard = *other.m_sendCard;
    *m_screen = *other.m_screen;
    return *this;
}

void MonitorDataModelBase::setSendCardModelData(SendCardModelData* root)
{
    // Pointers obtained earlier from the getter become invalid once another root is taken over.
    RecordLists::replaceOwned(m_sendCard, root);
}

void MonitorDataModelBase::setModelScreenData(ScreenModelData* root)
{
    RecordLists::replaceOwned(m_screen, root);
}

void MonitorDataModelBase::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
}
