/*
 * Manages a list of switch entries held by pointer. Assignment and the list setter both go through
 * assignCopies, so two records do not share entries.
 */
#include "UserConfigureInfo.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

UserConfigureInfo::UserConfigureInfo()
    : QObject(nullptr)
{
    setObjectName(USER_CONFIGURE_NAME);
}

UserConfigureInfo::UserConfigureInfo(const UserConfigureInfo& other)
    : QObject(nullptr)
{
    *this = other;
}

UserConfigureInfo::~UserConfigureInfo()
{
    // Runs before ~QObject, and each entry leaves its parent's child list as it is deleted, so
    // entries reparented for writing are deleted once.
    qDeleteAll(m_entries);
}

UserConfigureInfo& UserConfigureInfo::operator=(const UserConfigureInfo& other)
{
    if (this == &other)
        return *this;
    RecordLists::assignCopies(m_entries, other.m_entries);
    return *this;
}

void UserConfigureInfo::prepareForSerializeData(QObject* parent)
{
    RecordLists::reparentAll(m_entries, this);
}

void UserConfigureInfo::setListConfigureProperty(QList<ConfigureProperty*>& list)
{
    RecordLists::assignCopies(m_entries, list);
}
