/*
 * Keeps four card-value records behind pointers that start null and are filled on demand. The
 * plain getters go through madeSlot, which makes and names a missing record even on a const set,
 * while the reading getters fall back to default values and leave the slot empty. Assignment
 * copies values into the records, the setters swap in a whole record, and serializing fills
 * whichever slots are still empty.
 */
#include "StatusModelDataSet.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

StatusModelDataSet::StatusModelDataSet()
    : QObject(nullptr)
{
}

StatusModelDataSet::StatusModelDataSet(const StatusModelDataSet& other)
    : QObject(nullptr)
{
    *this = other;
}

StatusModelDataSet::~StatusModelDataSet()
{
    // Deleting a QObject takes it out of its parent's child list, so a record hung below this set
    // is not deleted a second time by ~QObject.
    delete m_scanner;
    delete m_hub;
    delete m_monitorCard;
    delete m_smartModule;
}

StatusModelDataSet& StatusModelDataSet::operator=(const StatusModelDataSet& other)
{
    if (this == &other)
        return *this;
    assignSlot(m_scanner, other.m_scanner, SCANNER_DATA_MODEL_NAME);
    assignSlot(m_hub, other.m_hub, HUB_DATA_MODEL_NAME);
    assignSlot(m_monitorCard, other.m_monitorCard, MONITOR_CARD_DATA_MODEL_NAME);
    assignSlot(m_smartModule, other.m_smartModule, SMART_MODULE_DATA_MODEL_NAME);
    return *this;
}

// Takes the pointer by reference so that the new record lands in the member itself; the members
// are mutable, which lets the const getters call this. A second call returns the same record.
MonitorDataModel* StatusModelDataSet::madeSlot(MonitorDataModel*& held, const QString& name)
{
    if (!held) {
        held = new MonitorDataModel;
        held->setObjectName(name);
    }
    return held;
}

// Copies into a held record instead of replacing it, so pointers handed out earlier stay valid.
// With nothing given, a held record goes back to defaults and an empty slot stays empty.
void StatusModelDataSet::assignSlot(MonitorDataModel*& held, const MonitorDataModel* given, const QString& name)
{
    if (given)
        *madeSlot(held, name) = *given;
    else if (held)
        *held = MonitorDataModel();
}

MonitorDataModel* StatusModelDataSet::scannerMonitorData() const { return madeSlot(m_scanner, SCANNER_DATA_MODEL_NAME); }
MonitorDataModel* StatusModelDataSet::hubMonitorData() const { return madeSlot(m_hub, HUB_DATA_MODEL_NAME); }

MonitorDataModel* StatusModelDataSet::monitorCardMonitorData() const
{
    return madeSlot(m_monitorCard, MONITOR_CARD_DATA_MODEL_NAME);
}

MonitorDataModel* StatusModelDataSet::cmartModuleMonitorData() const
{
    return madeSlot(m_smartModule, SMART_MODULE_DATA_MODEL_NAME);
}

const MonitorDataModel* StatusModelDataSet::scannerData() const { return RecordLists::orDefaults(m_scanner); }
const MonitorDataModel* StatusModelDataSet::hubData() const { return RecordLists::orDefaults(m_hub); }
const MonitorDataModel* StatusModelDataSet::monitorCardData() const { return RecordLists::orDefaults(m_monitorCard); }
const MonitorDataModel* StatusModelDataSet::smartModuleData() const { return RecordLists::orDefaults(m_smartModule); }

void StatusModelDataSet::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    monitorCardMonitorData()->prepareForSerializeData(this);
    scannerMonitorData()->prepareForSerializeData(this);
    hubMonitorData()->prepareForSerializeData(this);
    cmartModuleMonitorData()->prepareForSerializeData(this);
}

void StatusModelDataSet::replaceSlot(MonitorDataModel*& held, MonitorDataModel* record, const QString& name)
{
    // The name is set only after the record has been taken over; a refused null leaves the held
    // record and its name alone.
    if (RecordLists::replaceOwned(held, record))
        held->setObjectName(name);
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
