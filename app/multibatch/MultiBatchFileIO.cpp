/*
 * Writes the batch model to XML and reads it back. Loading builds a separate model first: the
 * factory creates an object for each known name, the children are sorted into their batch's
 * records by object name, and each batch is checked. Only when all batches pass are they moved to
 * the caller's model, so a refused file leaves that model as it was. The structural check of a
 * file is a separate call that loading does not make itself.
 */
#include "MultiBatchFileIO.h"

#include "BatchAdjustColorGamut.h"
#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "ColorGamutInfo.h"
#include "GunMeasurementPrecision.h"
#include "MultiBatchLog.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SerializeToXML.h"
#include "SingleBatchData.h"

#include "SafeFile.h"
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cmath>
#include <memory>

namespace {

// 64 MiB, or 67108864 bytes. Loading still accepts a file of exactly this size.
constexpr qint64 MaxBatchXmlSize = 64 * 1024 * 1024;

// Callers may pass null when they do not want the text.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Looks at direct children only and keeps their order. Name and class must both match, so a child
// with the right name but another type is left out. The parent still owns what is returned.
template <typename T>
QList<T*> childrenNamed(QObject* parent, const char* name)
{
    QList<T*> out;
    for (QObject* child : parent->children())
        if (child->objectName() == QLatin1String(name))
            if (T* record = qobject_cast<T*>(child))
                out.append(record);
    return out;
}

// Values that travel to the cards or key the maps must be sound.
bool batchIsSound(const SingleBatchData* batch, QString* why)
{
    // The limits themselves pass: 0 and One are accepted, -1 and One + 1 are not. The reason is
    // written without a null test, so the caller must supply a string.
    for (int set = 0; set < SingleBatchData::SavedCoefSets; ++set) {
        const CoefValues c = batch->coef(SingleBatchData::CoefSet(set))->toValues();
        for (int i = 0; i < 9; ++i)
            if (c[i] < 0 || c[i] > CoefValues::One) {
                *why = QStringLiteral("a coefficient of %1 lies outside 0..2047")
                           .arg(SingleBatchData::coefObjectName(set));
                return false;
            }
    }
    const GamutValues g = batch->getBatchAdjustColorGamut()->toValues();
    for (int i = 0; i < 9; ++i)
        if (!std::isfinite(g[i])) {
            *why = QStringLiteral("a gamut value is not a number");
            return false;
        }
    // startAdjust only compares the primaries with zero, and a NaN is not equal to zero, so it has
    // to be stopped here.
    for (const GunMeasurementPrecision* gun : batch->getBatchGunCfg())
        if (!std::isfinite(gun->Lum) || !std::isfinite(gun->Cx) || !std::isfinite(gun->Cy)) {
            *why = QStringLiteral("a measured primary is not a number");
            return false;
        }
    return true;
}

// Sets the batch's records from the named children the import created.
void adoptChildren(SingleBatchData* batch)
{
    // Serves both kinds of area, which differ only in object name. Each area is linked to its
    // first region; one without a region keeps what it was constructed with.
    auto areas = [](SingleBatchData* b, const char* name) {
        QList<ScanBoardSelectedAreaInfo*> list = childrenNamed<ScanBoardSelectedAreaInfo>(b, name);
        for (ScanBoardSelectedAreaInfo* area : list) {
            const QList<ScanBoardRegionInfo*> regions =
                childrenNamed<ScanBoardRegionInfo>(area, ScanBoardSelectedAreaInfo::RegionObjectName);
            if (!regions.isEmpty())
                area->setScanBoardInfo(regions.first());
        }
        return list;
    };
    batch->setListAreaInfo(areas(batch, SingleBatchData::ListAreaName));
    batch->setListApplyAreaInfo(areas(batch, SingleBatchData::ListApplyAreaName));
    // Measurements are attached to each state before the list of states is handed to the batch.
    // The batch's own guns have another object name and are collected separately below.
    const QList<BatchStateData*> states = childrenNamed<BatchStateData>(batch, SingleBatchData::BatchSDataName);
    for (BatchStateData* state : states)
        state->setGunMPrecision(
            childrenNamed<GunMeasurementPrecision>(state, BatchStateData::MeasurementObjectName));
    batch->setBatchSData(states);
    batch->setBatchGunCfgList(childrenNamed<GunMeasurementPrecision>(batch, SingleBatchData::BatchGunCfgName));
    for (int set = 0; set < SingleBatchData::SavedCoefSets; ++set) {
        // The byte array needs a name of its own: constData points into it and must stay valid
        // during the search.
        const QByteArray name = SingleBatchData::coefObjectName(set).toLatin1();
        const QList<BatchCoefficient*> found = childrenNamed<BatchCoefficient>(batch, name.constData());
        // If a set is repeated the first one counts; if it is absent the batch keeps the record it
        // already has.
        if (!found.isEmpty())
            batch->setCoef(SingleBatchData::CoefSet(set), found.first());
    }
    const QList<BatchAdjustColorGamut*> gamut =
        childrenNamed<BatchAdjustColorGamut>(batch, SingleBatchData::GamutName);
    if (!gamut.isEmpty())
        batch->setBatchAdjustColorGamut(gamut.first());
}

} // namespace

// The model is not only read: prepareForSave is called on it before the write. False means a null
// model or a failed write, and the latter is logged with the path.
bool MultiBatchFileIO::exportBatchXml(const QString& path, BatchModelManager* model)
{
    if (!model)
        return false;
    model->prepareForSave();
    SerializeToXML serializer;
    if (!serializer.saveXml(model, path, QStringList(), false, true)) {
        qCWarning(lcMultiBatch).noquote() << "the batch model could not be written to" << path;
        return false;
    }
    return true;
}

// Checks the outline of a file without building any batch: the root's name, the number of batches
// and the four settings. Values inside the batches are left to loadBatchXml.
bool MultiBatchFileIO::checkBatchXmlFile(const QString& path)
{
    QFile file(path);
    // The size is checked before the file is opened, so that an oversized one is never parsed into
    // memory.
    if (SafeFile::check(path, MaxBatchXmlSize) != SafeFile::ReadStatus::Ok || !file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    if (!document.setContent(&file))
        return false;
    const QDomElement root = document.documentElement();
    if (root.isNull() || root.tagName() != QLatin1String(BatchModelManager::ObjectName))
        return false;
    // Only direct children of the root are counted; the same tag deeper in the tree does not help
    // a file to pass.
    QMap<QString, int> counts;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++counts[e.tagName()];
    // Two is also the least number of batches with which startAdjust begins a fresh run.
    if (counts.value(QLatin1String(SingleBatchData::ObjectName)) < 2)
        return false;
    // Exactly one of each: a missing setting counts 0 and a repeated one 2, and both are refused.
    for (const char* setting : {"ColorMiterPrecision", "IsAdjustNomal", "OpreType", "SelectedBatch"})
        if (counts.value(QLatin1String(setting)) != 1)
            return false;
    return true;
}

bool MultiBatchFileIO::loadBatchXml(const QString& path, BatchModelManager* model, QString* error)
{
    if (!model || !fileExists(path)) {
        setError(error, QStringLiteral("no such file"));
        return false;
    }
    if (QFileInfo(path).size() > MaxBatchXmlSize) {
        setError(error, QStringLiteral("the file is too large for a batch model"));
        return false;
    }
    Serializer::ObjectFactory factory;
    initBatchObjectFactory(factory);
    // A local model owns everything the serializer attaches to it, so a return before the
    // hand-over also cleans up.
    BatchModelManager loaded;
    SerializeToXML serializer;
    if (!serializer.loadXml(&loaded, path, factory)) {
        setError(error, QStringLiteral("the file is not a readable batch model"));
        return false;
    }
    QList<SingleBatchData*> batches = childrenNamed<SingleBatchData>(&loaded, SingleBatchData::ObjectName);
    QString why;
    for (SingleBatchData* batch : batches) {
        // The records must be in place first, because batchIsSound reads them through the batch's
        // getters.
        adoptChildren(batch);
        if (!batchIsSound(batch, &why)) {
            setError(error, why);
            // A deleted child removes itself from its parent, so the destructor of the local model
            // does not delete these batches again.
            qDeleteAll(batches);
            return false;
        }
    }
    // Identities are kept; a missing or repeated one gets a new one, and
    // repeated indices are renumbered, since the maps are keyed by both.
    QSet<QString> uuids;
    QSet<int> indices;
    bool renumber = false;
    for (SingleBatchData* batch : batches) {
        if (batch->getUuid().isNull() || uuids.contains(batch->getUuidStr()))
            batch->setUuidStr(QString());
        // Read again after a possible replacement, so that later batches are compared with the
        // identity now in use.
        uuids.insert(batch->getUuidStr());
        renumber = renumber || batch->getBatchIndex() < 0 || indices.contains(batch->getBatchIndex());
        indices.insert(batch->getBatchIndex());
    }
    // One bad index renumbers all batches: 0, 2, 2 becomes 0, 1, 2. Unique indices with gaps, such
    // as 0, 2, 5, stay as they are.
    if (renumber)
        for (int i = 0; i < batches.size(); ++i)
            batches.at(i)->setBatchIndex(i);

    // The operation type decides how the controller treats the cards; a
    // file only chooses between the two fresh kinds.
    const int type = loaded.getOpreType();
    // With any other type in the file the model keeps the one it had.
    if (type == BatchModelManager::WithoutColorimeter || type == BatchModelManager::WithColorimeter)
        model->setOpreType(type);
    model->setSelectedBatch(loaded.getSelectedBatch());
    model->setColorMiterPrecision(loaded.getColorMiterPrecision());
    model->setIsAdjustNomal(loaded.getIsAdjustNomal());
    // Must happen before this function returns, or the local model would delete the batches
    // together with itself.
    for (SingleBatchData* batch : batches)
        batch->setParent(model);
    model->setBatchList(batches);
    return true;
}

// The names registered here must be those childrenNamed looks for, or loaded objects would not be
// found again. The objects are created without a parent.
void MultiBatchFileIO::initBatchObjectFactory(Serializer::ObjectFactory& factory)
{
    // The null uuid and index 0 are placeholders for the file's values. A batch whose uuid is
    // still null after loading gets a new one in loadBatchXml.
    factory.insert(QLatin1String(SingleBatchData::ObjectName),
                   [] { return static_cast<QObject*>(new SingleBatchData(QUuid(), 0)); });
    for (const char* name : {SingleBatchData::ListAreaName, SingleBatchData::ListApplyAreaName})
        factory.insert(QLatin1String(name), [] { return static_cast<QObject*>(new ScanBoardSelectedAreaInfo); });
    factory.insert(QLatin1String(SingleBatchData::BatchSDataName),
                   [] { return static_cast<QObject*>(new BatchStateData); });
    // Batch guns and state measurements share a class, so the object name alone decides which list
    // they end up in.
    for (const char* name : {SingleBatchData::BatchGunCfgName, BatchStateData::MeasurementObjectName})
        factory.insert(QLatin1String(name), [] { return static_cast<QObject*>(new GunMeasurementPrecision); });
    factory.insert(QLatin1String(SingleBatchData::GamutName),
                   [] { return static_cast<QObject*>(new BatchAdjustColorGamut); });
    factory.insert(QLatin1String(ScanBoardSelectedAreaInfo::RegionObjectName),
                   [] { return static_cast<QObject*>(new ScanBoardRegionInfo); });
    for (int set = 0; set < SingleBatchData::SavedCoefSets; ++set)
        factory.insert(SingleBatchData::coefObjectName(set), [] { return static_cast<QObject*>(new BatchCoefficient); });
    factory.insert(QStringLiteral("SingleBatchData_SendToScanner"),
                   [] { return static_cast<QObject*>(new BatchCoefficient); });
    factory.insert(QStringLiteral("SingleBatchData_OriginalCoefToApply"),
                   [] { return static_cast<QObject*>(new BatchCoefficient); });
}

// A directory of that name does not count as a file.
bool MultiBatchFileIO::fileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}
