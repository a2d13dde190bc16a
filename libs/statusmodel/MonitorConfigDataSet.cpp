/*
 * Wraps one owned configuration record and turns it into text and back. Reading fills a record
 * through the factories, then the callback gathers the values that landed in a record below it.
 */
#include "MonitorConfigDataSet.h"

#include "RecordFactories.h"
#include "RecordLists.h"
#include "RecordRelinker.h"
#include "RecordText.h"
#include "StatusModelNames.h"

MonitorConfigDataSet::MonitorConfigDataSet()
    : QObject(nullptr)
    , m_record(RecordText::named<MonitorConfigData>(MONITOR_CONFIG_DATA_NAME))
{
}

// Delegates to the default constructor so that m_record exists before the assignment writes
// through it.
MonitorConfigDataSet::MonitorConfigDataSet(const MonitorConfigDataSet& other)
    : MonitorConfigDataSet()
{
    *this = other;
}

MonitorConfigDataSet::~MonitorConfigDataSet()
{
    delete m_record;
    m_record = nullptr;
}

MonitorConfigDataSet& MonitorConfigDataSet::operator=(const MonitorConfigDataSet& other)
{
    // Copies values into the held record, so pointers handed out by configData() stay valid;
    // setConfigData() replaces the record instead.
    if (this != &other)
        *m_record = *other.m_record;
    return *this;
}

void MonitorConfigDataSet::setConfigData(MonitorConfigData* record)
{
    RecordLists::replaceOwned(m_record, record);
}

QByteArray MonitorConfigDataSet::serializeData()
{
    return RecordText::lent(m_record);
}

void MonitorConfigDataSet::deserializeData(const QByteArray& text)
{
    RecordText::read(m_record, text, RecordFactories::configuration(), [](MonitorConfigData* reading) {
        // The top key made one record below the reading one: take its values.
        const auto found = RecordRelinker::find<MonitorConfigData>(reading, MONITOR_CONFIG_DATA_NAME);
        // Relink first: the assignment copies what the record holds at that moment. With several
        // matches the last one's values remain.
        for (MonitorConfigData* config : found) {
            RecordRelinker::configuration(config);
            *reading = *config;
        }
    });
}
