/*
 * Keeps a flash record together with the cable groups it owns: assignment copies the groups, the
 * setter adopts them, and the destructor deletes whatever is held at the end.
 */
#include "FlashInfo.h"

#include "RecordLists.h"

FlashInfo::FlashInfo()
    : QObject(nullptr)
{
}

FlashInfo::FlashInfo(const FlashInfo& other)
    : QObject(nullptr)
{
    *this = other;
}

FlashInfo::~FlashInfo()
{
    qDeleteAll(m_cables);
}

FlashInfo& FlashInfo::operator=(const FlashInfo& other)
{
    // Keeps assignCopies from getting one and the same list as both source and target.
    if (this == &other)
        return *this;
    m_busIndex = other.m_busIndex;
    m_flashIndex = other.m_flashIndex;
    m_isFlashExist = other.m_isFlashExist;
    m_flashPosX = other.m_flashPosX;
    m_flashPosY = other.m_flashPosY;
    m_flashWidth = other.m_flashWidth;
    m_flashHeight = other.m_flashHeight;
    m_flashGroupNumber = other.m_flashGroupNumber;
    RecordLists::assignCopies(m_cables, other.m_cables);
    return *this;
}

void FlashInfo::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    // The groups get this record as parent, which places them one level below it in the tree.
    RecordLists::prepareAll(m_cables, this);
}

void FlashInfo::setListCableConnectModelData(QList<CableConnectModelData*>& list)
{
    RecordLists::takeOver(m_cables, list);
}
