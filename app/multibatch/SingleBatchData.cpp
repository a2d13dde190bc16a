/*
 * Holds one batch's areas, states, gun records, coefficient sets and gamut through raw pointers
 * that it owns. The list setters and clearers all go through replaceList and clearList, which
 * carry the ownership rules. The coefficient slots and the gamut are filled at construction and
 * replaced only by non-null objects, which is why prepareForSave uses them unchecked.
 * prepareForSave turns the records to be saved into named QObject children of the batch.
 */
#include "SingleBatchData.h"

#include "BatchAdjustColorGamut.h"
#include "BatchStateData.h"
#include "GunMeasurementPrecision.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"

const char* const SingleBatchData::ObjectName = "BatchModelManager_BatchList";
const char* const SingleBatchData::ListAreaName = "SingleBatchData_ListAreaInfo";
const char* const SingleBatchData::ListApplyAreaName = "SingleBatchData_ListApplyAreaInfo";
const char* const SingleBatchData::BatchSDataName = "SingleBatchData_BatchSData";
const char* const SingleBatchData::BatchGunCfgName = "SingleBatchData_BatchGunCfg";
const char* const SingleBatchData::GamutName = "SingleBatchData_BatchAdjustColorGamut";

namespace {

// Makes held equal to given and deletes the records that drop out. Records in both lists survive,
// so a caller may pass back a reordered or shortened copy of the current list: with records 1 and
// 2 held and 2 and 3 given, only 1 is deleted. An empty given list changes nothing; emptying is
// left to clearList.
template <typename T>
void replaceList(QList<T*>& held, const QList<T*>& given)
{
    if (given.isEmpty())
        return;
    for (T* record : held)
        if (!given.contains(record))
            delete record;
    held = given;
}

template <typename T>
void clearList(QList<T*>& held)
{
    qDeleteAll(held);
    held.clear();
}

} // namespace

// The names stand in CoefSet order, so a new enumerator needs its text at the same position. Index
// 8 gives SingleBatchData_BolorTemperatureAdjustBatchCoef; -1 or 11 gives an empty string.
QString SingleBatchData::coefObjectName(int set)
{
    static const char* const names[CoefSetCount] = {
        "SingleBatchData_OriginalCoef",
        "SingleBatchData_ResultBatchSettingCoef",
        "SingleBatchData_ResultAdjustBatchCoef",
        "SingleBatchData_ResultBatchCoef",
        "SingleBatchData_BalanceAdjustBatchCoef",
        "SingleBatchData_BalanceRgbAdjustBatchCoef",
        "SingleBatchData_BalanceWAdjustBatchCoef",
        "SingleBatchData_BalanceChatAdjustBatchCoef",
        "SingleBatchData_BolorTemperatureAdjustBatchCoef",
        "SingleBatchData_ResultTempAdjustBatchCoef",
        "SingleBatchData_OriginalCoefToApply",
    };
    return set >= 0 && set < CoefSetCount ? QLatin1String(names[set]) : QString();
}

SingleBatchData::SingleBatchData()
    : m_uuid(QUuid::createUuid())
{
    for (BatchCoefficient*& c : m_coefs)
        c = new BatchCoefficient;
    m_gamut = new BatchAdjustColorGamut;
}

SingleBatchData::SingleBatchData(const QUuid& uuid, int index)
    : SingleBatchData()
{
    // The delegated constructor has already drawn a random UUID and filled the coefficient slots;
    // only the identity, index and texts are replaced here.
    m_uuid = uuid;
    m_batchIndex = index;
    m_uuidStr = uuid.toString();
    m_batchName = m_uuidStr;
}

// Runs while the QObject base still exists. A record that prepareForSave made a child leaves its
// parent when it is deleted here, so the base destructor does not delete it a second time.
SingleBatchData::~SingleBatchData()
{
    clearListAreaInfo();
    clearListApplyAreaInfo();
    clearBatchSData();
    clearBatchGunCfg();
    for (BatchCoefficient* c : m_coefs)
        delete c;
    delete m_gamut;
}

void SingleBatchData::setUuidStr(const QString& text)
{
    const QUuid parsed(text);
    // QUuid turns unreadable text into the null UUID, so a null result is kept only if the text is
    // the null UUID in QUuid's own spelling. The text is then rebuilt from the result, which for
    // example puts braces around a bare UUID.
    m_uuid = parsed.isNull() && text != QUuid().toString() ? QUuid::createUuid() : parsed;
    m_uuidStr = m_uuid.toString();
}

void SingleBatchData::setCoef(CoefSet set, BatchCoefficient* coef)
{
    // Passing the object already held must return here, or the delete below would free the very
    // object that is then stored.
    if (!coef || set < 0 || set >= CoefSetCount || coef == m_coefs[set])
        return;
    delete m_coefs[set];
    m_coefs[set] = coef;
}

// Port COM3, sender 0, output 1, card 2 and a 32 x 16 rectangle at (0, 16) give
// "COM3|0|1|2|0,16,32,16". Keys are compared as whole strings, so writer and reader must both
// build them here.
QString SingleBatchData::placeKey(const QString& port, int sender, int output, int card, const QRect& rect)
{
    return QStringLiteral("%1|%2|%3|%4|%5,%6,%7,%8")
        .arg(port)
        .arg(sender)
        .arg(output)
        .arg(card)
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.width())
        .arg(rect.height());
}

QString SingleBatchData::placeKey(const ScanBoardSelectedAreaInfo& area)
{
    // Only the first rectangle counts; an area without one gets a key ending in 0,0,0,0.
    const ScanBoardRegionInfo* region = area.getScanBoardInfo();
    return placeKey(region->getPortName(), region->getSenderIndex(), region->getPortIndex(), region->getConnectIndex(),
                    area.SelectedRectInSB.value(0));
}

void SingleBatchData::setBatchAdjustColorGamut(BatchAdjustColorGamut* gamut)
{
    if (!gamut || gamut == m_gamut)
        return;
    delete m_gamut;
    m_gamut = gamut;
}

void SingleBatchData::setListAreaInfo(const QList<ScanBoardSelectedAreaInfo*>& list)
{
    replaceList(m_listAreaInfo, list);
}

void SingleBatchData::setListApplyAreaInfo(const QList<ScanBoardSelectedAreaInfo*>& list)
{
    replaceList(m_listApplyAreaInfo, list);
}

void SingleBatchData::setBatchSData(const QList<BatchStateData*>& list)
{
    replaceList(m_batchSData, list);
}

void SingleBatchData::setBatchGunCfgList(const QList<GunMeasurementPrecision*>& list)
{
    replaceList(m_batchGunCfg, list);
}

void SingleBatchData::clearListAreaInfo()
{
    clearList(m_listAreaInfo);
}

void SingleBatchData::clearListApplyAreaInfo()
{
    clearList(m_listApplyAreaInfo);
}

void SingleBatchData::clearBatchSData()
{
    clearList(m_batchSData);
}

void SingleBatchData::clearBatchGunCfg()
{
    clearList(m_batchGunCfg);
}

// Takes ownership of gun on each path: a new colour is appended, while for a known colour the
// values are copied and gun is deleted. The caller must not use the pointer after the second case.
// Copying keeps the held record's address valid for whoever still points at it.
void SingleBatchData::setBatchGunCfg(GunMeasurementPrecision* gun)
{
    if (!gun)
        return;
    for (GunMeasurementPrecision* held : m_batchGunCfg) {
        if (held->GMPColor != gun->GMPColor)
            continue;
        // The record is already in the list; going on would delete it and leave a dangling entry.
        if (held == gun)
            return;
        held->StrVersion = gun->StrVersion;
        held->Cx = gun->Cx;
        held->Cy = gun->Cy;
        held->Lum = gun->Lum;
        delete gun;
        return;
    }
    m_batchGunCfg.append(gun);
}

// Appends one default record for each colour value from Red to Blue and leaves records already
// held in place.
void SingleBatchData::initBatchGunCfg()
{
    for (int color = GunMeasurementPrecision::Red; color <= GunMeasurementPrecision::Blue; ++color)
        m_batchGunCfg.append(GunMeasurementPrecision::createDefaultGunMeasurement(color));
}

void SingleBatchData::prepareForSave()
{
    for (ScanBoardSelectedAreaInfo* a : m_listAreaInfo)
        a->setObjectName(QLatin1String(ListAreaName));
    for (ScanBoardSelectedAreaInfo* a : m_listApplyAreaInfo)
        a->setObjectName(QLatin1String(ListApplyAreaName));
    for (BatchStateData* s : m_batchSData)
        s->setObjectName(QLatin1String(BatchSDataName));
    for (GunMeasurementPrecision* g : m_batchGunCfg)
        g->setObjectName(QLatin1String(BatchGunCfgName));
    for (int set = 0; set < SavedCoefSets; ++set)
        m_coefs[set]->setObjectName(coefObjectName(set));
    m_gamut->setObjectName(QLatin1String(GamutName));

    // Both area lists are parented before the states, and QObject keeps children in the order they
    // were parented.
    for (ScanBoardSelectedAreaInfo* a : m_listAreaInfo + m_listApplyAreaInfo) {
        a->setParent(this);
        a->prepareForSave();
    }
    for (BatchStateData* s : m_batchSData) {
        s->setParent(this);
        s->prepareForSave();
    }
    for (GunMeasurementPrecision* g : m_batchGunCfg)
        g->setParent(this);
    // Sets from SavedCoefSets on get neither name nor parent, so they stay out of the child list
    // and are freed by the destructor alone.
    for (int set = 0; set < SavedCoefSets; ++set)
        m_coefs[set]->setParent(this);
    m_gamut->setParent(this);
}
