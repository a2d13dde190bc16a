/*
 * Holds the batches in a map sorted by UUID text and owns them, whether or not they have a QObject
 * parent. Batches enter through addBatch or setBatchList and leave by deletion or, through
 * takeBatches, by a change of owner. The operation type has to be set before addBatch, which reads
 * it to decide on a new batch's initial setup.
 */
#include "BatchModelManager.h"

#include "CabinetInfo.h"
#include "ScannerBoardInfo.h"
#include "SingleBatchData.h"

const char* const BatchModelManager::ObjectName = "BatchModelManager";

BatchModelManager* BatchModelManager::getInstance()
{
    // Lives until the process ends.
    static BatchModelManager* instance = new BatchModelManager;
    return instance;
}

BatchModelManager::BatchModelManager() = default;

BatchModelManager::~BatchModelManager()
{
    clearBatches();
}

int BatchModelManager::setOpreType(int type)
{
    m_opreType = type;
    return m_opreType;
}

void BatchModelManager::addBatch(const QUuid& uuid)
{
    const QString key = uuid.toString();
    if (m_batches.contains(key))
        return;
    // The count before the insert is the new index: with two batches held, the third gets 2.
    auto* batch = new SingleBatchData(uuid, m_batches.size());
    m_batches.insert(key, batch);
    if (m_opreType == WithoutColorimeter)
        batch->initBatchGunCfg();
}

void BatchModelManager::removeBatch(const QString& uuidText)
{
    if (!m_batches.contains(uuidText))
        return;
    // The remaining batches are renumbered from 0 without gaps, in key order: with A, B, C held,
    // removing B gives A 0 and C 1.
    int counter = 0;
    for (auto it = m_batches.begin(); it != m_batches.end(); ++it)
        if (it.key() != uuidText)
            it.value()->setBatchIndex(counter++);
    delete m_batches.take(uuidText);
}

bool BatchModelManager::renameBatch(const QUuid& uuid, const QString& name)
{
    SingleBatchData* batch = getBatchData(uuid);
    if (!batch)
        return false;
    batch->setBatchName(name);
    return true;
}

SingleBatchData* BatchModelManager::getBatchData(const QString& uuidText) const
{
    return m_batches.value(uuidText, nullptr);
}

SingleBatchData* BatchModelManager::getBatchData(const QUuid& uuid) const
{
    return getBatchData(uuid.toString());
}

QStringList BatchModelManager::getBatchUuidList() const
{
    return m_batches.keys();
}

void BatchModelManager::clearBatches()
{
    qDeleteAll(m_batches);
    m_batches.clear();
}

QList<SingleBatchData*> BatchModelManager::takeBatches()
{
    QList<SingleBatchData*> out = m_batches.values();
    m_batches.clear();
    // A batch parented by prepareForSave would still be deleted with this model, so the tie is cut
    // before the caller becomes the owner.
    for (SingleBatchData* batch : out)
        if (batch->parent() == this)
            batch->setParent(nullptr);
    return out;
}

void BatchModelManager::setBatchList(const QList<SingleBatchData*>& batches)
{
    if (batches.isEmpty())
        return;
    // Records are compared by pointer, so one that is held and also given survives.
    for (SingleBatchData* held : m_batches)
        if (!batches.contains(held))
            delete held;
    m_batches.clear();
    for (SingleBatchData* batch : batches) {
        SingleBatchData* replaced = m_batches.value(batch->getUuidStr(), nullptr);
        // Of two records with one key the later stays; the pointer test keeps a record listed
        // twice in a row from being deleted.
        if (replaced && replaced != batch)
            delete replaced;
        m_batches.insert(batch->getUuidStr(), batch);
    }
}

ScannerBoardInfo* BatchModelManager::getScannerBoardInfo(CabinetInfo* cabinet) const
{
    if (!cabinet)
        return nullptr;
    // The screen name narrows the search, then the cabinet must be the same object; an unknown
    // name gives an empty list and so null.
    for (ScannerBoardInfo* info : m_scannerBoards.value(cabinet->getScreenName()))
        if (info->getCabinetInfo() == cabinet)
            return info;
    return nullptr;
}

void BatchModelManager::prepareForSave()
{
    setObjectName(QLatin1String(ObjectName));
    for (SingleBatchData* batch : m_batches)
        batch->setObjectName(QLatin1String(SingleBatchData::ObjectName));
    for (SingleBatchData* batch : m_batches) {
        batch->setParent(this);
        batch->prepareForSave();
    }
}
