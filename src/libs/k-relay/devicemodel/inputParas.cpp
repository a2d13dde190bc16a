/*
 * Owns one InputSourceParam per source type, held both in a map for lookup and as a QObject child.
 * Records enter the map on first request, by insertion, by assignment as deep copies, or from
 * existing children through setup().
 */
#include "inputParas.h"

#include "InputSourceParam.h"

namespace krelay {

inputParas::inputParas() = default;

inputParas::inputParas(DeviceSendCardParas* owner) : ParasRecordBase(owner)
{
}

inputParas::~inputParas()
{
    // Runs before the QObject destructor deletes the children; a deleted record leaves its
    // parent's child list, so it is not deleted twice.
    clearSources();
}

void inputParas::clearSources()
{
    qDeleteAll(m_mapSource);
    m_mapSource.clear();
}

inputParas& inputParas::operator=(const inputParas& other)
{
    // Without this check, clearSources() below would empty the very map being copied.
    if (this == &other)
        return *this;
    m_bIsNeedToSend = other.m_bIsNeedToSend;
    m_iSourceType = other.m_iSourceType;
    clearSources();
    for (auto it = other.m_mapSource.constBegin(); it != other.m_mapSource.constEnd(); ++it) {
        if (!it.value())
            continue;
        auto* copy = new InputSourceParam;
        *copy = *it.value();
        copy->setParent(this);
        m_mapSource.insert(it.key(), copy);
    }
    return *this;
}

void inputParas::setParentAll(QObject* parent)
{
    setParent(parent);
    for (InputSourceParam* record : qAsConst(m_mapSource)) {
        if (record)
            record->setParentAll(this);
    }
}

void inputParas::setup()
{
    for (InputSourceParam* record : findChildren<InputSourceParam*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Records already mapped are skipped, so calling setup() again does not reinsert them.
        if (m_mapSource.values().contains(record))
            continue;
        insertSourceParam(record->getSourceType(), record);
    }
}

InputSourceParam* inputParas::sourceRecord(int sourceType)
{
    InputSourceParam* record = m_mapSource.value(sourceType, nullptr);
    if (!record) {
        record = new InputSourceParam;
        record->setSourceType(sourceType);
        record->setParent(this);
        m_mapSource.insert(sourceType, record);
    }
    return record;
}

// The key is not compared with the record's own source type; the caller must pass matching values.
void inputParas::insertSourceParam(int sourceType, InputSourceParam* record)
{
    InputSourceParam* old = m_mapSource.value(sourceType, nullptr);
    // Reinserting the stored record must stop here, or the delete below would destroy it.
    if (old == record)
        return;
    delete old;
    if (record) {
        record->setParent(this);
        m_mapSource.insert(sourceType, record);
    } else {
        m_mapSource.remove(sourceType);
    }
}

} // namespace krelay
