/*
 * Holds one switch and an owned list of input entries: assignment duplicates the entries, and
 * preparing for the serializer hangs them below the record itself.
 */
#include "SignalSourceConfig.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

SignalSourceConfig::SignalSourceConfig()
    : QObject(nullptr)
{
    setObjectName(SIGNALSOURCE_CONFIG_NAME);
}

SignalSourceConfig::SignalSourceConfig(const SignalSourceConfig& other)
    : QObject(nullptr)
{
    *this = other;
}

SignalSourceConfig::~SignalSourceConfig()
{
    // Entries that prepareForSerializeData made children are still freed once: a deleted QObject
    // leaves its parent, and this runs before the base destructor deletes remaining children.
    qDeleteAll(m_entries);
}

SignalSourceConfig& SignalSourceConfig::operator=(const SignalSourceConfig& other)
{
    if (this == &other)
        return *this;
    m_isCollect = other.m_isCollect;
    RecordLists::assignCopies(m_entries, other.m_entries);
    return *this;
}

void SignalSourceConfig::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    RecordLists::reparentAll(m_entries, this);
}

void SignalSourceConfig::setListSourceTypeConfig(QList<SignalSourceTypeConfig*>& list, bool copy)
{
    if (copy)
        RecordLists::assignCopies(m_entries, list);
    else
        RecordLists::storeShared(m_entries, list);
}
