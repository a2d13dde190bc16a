/*
 * Owns a set of per-screen lists and frees them itself. Assigning and setting make deep copies,
 * while appending takes over the pointer it is given.
 */
#include "ArrayOfColorRestoreInfoList.h"

#include "ColorRestoreInfoList.h"

ArrayOfColorRestoreInfoList::ArrayOfColorRestoreInfoList(QObject* parent)
    : QObject(parent)
{
}

ArrayOfColorRestoreInfoList::ArrayOfColorRestoreInfoList(const ArrayOfColorRestoreInfoList& other)
    : QObject()
{
    *this = other;
}

ArrayOfColorRestoreInfoList& ArrayOfColorRestoreInfoList::operator=(const ArrayOfColorRestoreInfoList& other)
{
    if (this != &other)
        setColorRestoreInfoLists(other.m_lists);
    return *this;
}

ArrayOfColorRestoreInfoList::~ArrayOfColorRestoreInfoList()
{
    clearLists();
}

void ArrayOfColorRestoreInfoList::clearLists()
{
    // The member is emptied before the deletes, so it never holds freed pointers while they run.
    const QList<ColorRestoreInfoList*> old = m_lists;
    m_lists.clear();
    qDeleteAll(old);
}

void ArrayOfColorRestoreInfoList::setColorRestoreInfoLists(const QList<ColorRestoreInfoList*>& lists)
{
    // The copies are made before the old lists are freed, so the argument may contain lists of
    // this very array. Null entries are dropped: two lists and a null give two copies. Pointers
    // fetched earlier are invalid afterwards.
    QList<ColorRestoreInfoList*> copies;
    copies.reserve(lists.size());
    for (const ColorRestoreInfoList* list : lists) {
        if (list)
            copies.append(new ColorRestoreInfoList(*list));
    }
    clearLists();
    m_lists = copies;
}

void ArrayOfColorRestoreInfoList::appendColorRestoreInfoList(ColorRestoreInfoList* list)
{
    // A list added twice would be deleted twice, so a repeated pointer is ignored, as is null.
    if (list && !m_lists.contains(list))
        m_lists.append(list);
}

ColorRestoreInfoList* ArrayOfColorRestoreInfoList::findScreen(const QString& screenName) const
{
    for (ColorRestoreInfoList* list : m_lists) {
        if (list->getScreenName() == screenName)
            return list;
    }
    return nullptr;
}

void ArrayOfColorRestoreInfoList::attachTo(QObject* parent)
{
    setParent(parent);
    for (ColorRestoreInfoList* list : qAsConst(m_lists))
        list->attachTo(this);
}
