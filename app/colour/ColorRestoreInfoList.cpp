/*
 * Keeps a list of heap entries that it frees itself. Assignment and the bulk setter copy the
 * entries they are given, while append adopts the pointer.
 */
#include "ColorRestoreInfoList.h"

#include "AddColorRestoreInfo.h"

ColorRestoreInfoList::ColorRestoreInfoList(QObject* parent)
    : QObject(parent)
{
}

ColorRestoreInfoList::ColorRestoreInfoList(const ColorRestoreInfoList& other)
    : QObject()
{
    *this = other;
}

ColorRestoreInfoList& ColorRestoreInfoList::operator=(const ColorRestoreInfoList& other)
{
    // Copying onto itself would replace each entry by a new one and leave pointers handed out
    // earlier dangling.
    if (this == &other)
        return *this;
    m_screenName = other.m_screenName;
    setAddColorRestoreInfos(other.m_entries);
    return *this;
}

ColorRestoreInfoList::~ColorRestoreInfoList()
{
    clearEntries();
}

void ColorRestoreInfoList::clearEntries()
{
    const QList<AddColorRestoreInfo*> old = m_entries;
    // Emptied before the deletes, so the member never holds pointers to freed entries.
    m_entries.clear();
    qDeleteAll(old);
}

void ColorRestoreInfoList::setAddColorRestoreInfos(const QList<AddColorRestoreInfo*>& entries)
{
    // Copied before the old ones go: the given list may hold them.
    QList<AddColorRestoreInfo*> copies;
    copies.reserve(entries.size());
    for (const AddColorRestoreInfo* entry : entries) {
        if (entry)
            copies.append(new AddColorRestoreInfo(*entry));
    }
    clearEntries();
    m_entries = copies;
}

void ColorRestoreInfoList::appendAddColorRestoreInfo(AddColorRestoreInfo* entry)
{
    // A pointer listed twice would be deleted twice in clearEntries.
    if (entry && !m_entries.contains(entry))
        m_entries.append(entry);
}

void ColorRestoreInfoList::attachTo(QObject* parent)
{
    setParent(parent);
    // Reaches only the entries present now; later ones need another call.
    for (AddColorRestoreInfo* entry : qAsConst(m_entries))
        entry->attachTo(this);
}
