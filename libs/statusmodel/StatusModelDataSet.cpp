#include "StatusModelDataSet.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

StatusModelDataSet::StatusModelDataSet()
    : QObject(nullptr)
{
    m_scanner = new MonitorDataModel;
    m_hub = new MonitorDataModel;
    m_monitorCard = new MonitorDataModel;
    m_smartModule = new MonitorDataModel;
    m_scanner->setObjectName(SCANNER_DATA_MODEL_NAME);
    m_hub->setObjectName(HUB_DATA_MODEL_NAME);
    m_monitorCard->setObjectName(MONITOR_CARD_DATA_MODEL_NAME);
    m_smartModule->setObjectName(SMART_MODULE_DATA_MODEL_NAME);
}

StatusModelDataSet::StatusModelDataSet(const StatusModelDataSet& other)
    : QObject(nullptr)
{
    m_scanner = new MonitorDataModel;
    m_hub = new MonitorDataModel;
    m_monitorCard = new MonitorDataModel;
    m_smartModule = new MonitorDataModel;
    m_scanner->setObjectName(SCANNER_DATA_MODEL_NAME);
    m_hub->setObjectName(HUB_DATA_MODEL_NAME);
    m_monitorCard->setObjectName(MONITOR_CARD_DATA_MODEL_NAME);
    m_smartModule->setObjectName(SMART_MODULE_DATA_MODEL_NAME);
    *this = other;
}

StatusModelDataSet::~StatusModelDataSet()
{
    delete m_scanner;
    delete m_hub;
    delete m_monitorCard;
    delete m_smartModule;
}

StatusModelDataSet& StatusModelDataSet::operator=(const StatusModelDataSet& other)
{
    if (this == &other)
        return *this;
    *m_scanner = *other.m_scanner;
    *m_hub = *other.m_hub;
    *m_monitorCard = *other.m_monitorCard;
    *m_smartModule = *other.m_smartModule;
    return *this;
}

void StatusModelDataSet::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    m_monitorCard->prepareForSerializeData(this);
    m_scanner->prepareForSerializeData(this);
}

void StatusModelDataSet::replaceSlot(MonitorDataModel*& slot, MonitorDataModel* record, const QString& name)
{
    if (RecordLists::replaceOwned(slot, record))
        slot->setObjectName(name);
}

void StatusModelDataSet::setScannerMonitorData(MonitorDataModel* record)
{
    replaceSlot(m_scanner, record, SCANNER_DATA_MODEL_NAME);
}

void StatusModelDataSet::setHubMonitorData(MonitorDataModel* record)
{
    replaceSlot(m_hub, record, HUB_DATA_MODEL_NAME);
}

void StatusModelDataSet::setMonitorCardMonitorData(MonitorDataModel* record)
{
    replaceSlot(m_monitorCard, record, MONITOR_CARD_DATA_MODEL_NAME);
}

void StatusModelDataSet::setCmartModuleMonitorData(MonitorDataModel* record)
{
    replaceSlot(m_smartModule, record, SMART_MODULE_DATA_MODEL_NAME);
}
