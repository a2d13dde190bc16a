/*
 * Keeps a list of owned screens through copying, handing over and deletion, and hangs them below
 * the record for serializing.
 */
#include "ScreenModelData.h"

#include "RecordLists.h"

ScreenModelData::ScreenModelData()
    : QObject(nullptr)
{
}

ScreenModelData::ScreenModelData(const ScreenModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

ScreenModelData::~ScreenModelData()
{
    // A screen that is still a QObject child detaches itself when deleted, so the base destructor
    // does not delete it again.
    qDeleteAll(m_screens);
}

ScreenModelData& ScreenModelData::operator=(const ScreenModelData& other)
{
    if (this == &other)
        return *this;
    RecordLists::assignCopies(m_screens, other.m_screens);
    return *this;
}

void ScreenModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    RecordLists::prepareAll(m_screens, this);
}

void ScreenModelData::setListScreenUnitModelData(QList<ScreenUnitModelData*>& list, bool copy)
{
    if (!copy) {
        RecordLists::storeShared(m_screens, list);
        return;
    }
    if (&list != &m_screens)
        RecordLists::assignCopiesConsuming(m_screens, list);
    list.clear();
}

void ScreenModelData::deleteScreenUnitModelDataList()
{
    qDeleteAll(m_screens);
    // Without the clear, the destructor would delete the same screens a second time.
    m_screens.clear();
}
