#include "MonitorConfigDataSet.h"

#include "RecordFactories.h"
#include "RecordLists.h"
#include "RecordRelinker.h"
#include "StatusModelNames.h"

#include "SerializeToJson.h"

MonitorConfigDataSet::MonitorConfigDataSet()
    : QObject(nullptr)
    , m_record(new MonitorConfigData)
{
    m_record->setObjectName(MONITOR_CONFIG_DATA_NAME);
}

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
    QByteArray bytes;
    QObject root;
    m_record->prepareForSerializeData(&root);
    SerializeToJson::saveJson(&root, bytes, QJsonDocument::Compact);
    m_record->setParent(nullptr);
    return bytes;
}

void MonitorConfigDataSet::deserializeData(const QByteArray& text)
{
    MonitorConfigData reading;
    SerializeToJson::loadJson(&reading, text, RecordFactories::configuration());
    // The top key made one record below the reading one: take its values.
    const auto found = RecordRelinker::find<MonitorConfigData>(&reading, MONITOR_CONFIG_DATA_NAME);
    for (MonitorConfigData* config : found) {
        RecordRelinker::configuration(config);
        reading = *config;
    }
    *m_record = reading;
}
