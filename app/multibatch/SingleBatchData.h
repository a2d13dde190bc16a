#pragma once

#include "BatchCoefficient.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QUuid>

class BatchAdjustColorGamut;
class BatchStateData;
class GunMeasurementPrecision;
class ScanBoardSelectedAreaInfo;

// One production batch: its areas, measured primaries, screen states and
// coefficient sets. Owns everything it points at.
class SingleBatchData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int BatchIndex READ getBatchIndex WRITE setBatchIndex)
    Q_PROPERTY(QString UuidStr READ getUuidStr WRITE setUuidStr)
    Q_PROPERTY(QString BatchName READ getBatchName WRITE setBatchName)
    Q_PROPERTY(bool IsFixedBatch READ getIsFixedBatch WRITE setIsFixedBatch)
    Q_PROPERTY(bool IsDisplayScreen READ getIsDisplayScreen WRITE setIsDisplayScreen)

public:
    // The coefficient sets; the saved ones first, in the order of the saved tree.
    enum CoefSet {
        OriginalCoef,
        ResultBatchSettingCoef,
        ResultAdjustBatchCoef,
        ResultBatchCoef,
        BalanceAdjustBatchCoef,
        BalanceRgbAdjustBatchCoef,
        BalanceWAdjustBatchCoef,
        BalanceChatAdjustBatchCoef,
        BolorTemperatureAdjustBatchCoef,
        SavedCoefSets,
        ResultTempAdjustBatchCoef = SavedCoefSets,
        OriginalCoefToApply,
        CoefSetCount
    };
    static QString coefObjectName(int set);
    static const char* const ObjectName;
    static const char* const ListAreaName;
    static const char* const ListApplyAreaName;
    static const char* const BatchSDataName;
    static const char* const BatchGunCfgName;
    static const char* const GamutName;

    // A new random identity, index 0, empty texts.
    SingleBatchData();
    // UuidStr and BatchName both the UUID's text.
    SingleBatchData(const QUuid& uuid, int index);
    ~SingleBatchData() override;

    int getBatchIndex() const { return m_batchIndex; }
    void setBatchIndex(int index) { m_batchIndex = index; }
    QUuid getUuid() const { return m_uuid; }
    QString getUuidStr() const { return m_uuidStr; }
    // Keeps the identity a file gives; only a text that is no UUID gets a new one.
    void setUuidStr(const QString& text);
    QString getBatchName() const { return m_batchName; }
    void setBatchName(const QString& name) { m_batchName = name; }
    bool getIsFixedBatch() const { return m_isFixedBatch; }
    void setIsFixedBatch(bool v) { m_isFixedBatch = v; }
    bool getIsDisplayScreen() const { return m_isDisplayScreen; }
    void setIsDisplayScreen(bool v) { m_isDisplayScreen = v; }
    bool getIsApplied() const { return m_isApplied; }
    void setIsApplied(bool v) { m_isApplied = v; }

    BatchCoefficient* coef(CoefSet set) const { return m_coefs[set]; }
    // Null is ignored; otherwise the held set is deleted and the given one owned.
    void setCoef(CoefSet set, BatchCoefficient* coef);
    BatchCoefficient* getOriginalCoef() const { return m_coefs[OriginalCoef]; }
    void setOriginalCoef(BatchCoefficient* c) { setCoef(OriginalCoef, c); }
    BatchCoefficient* getResultBatchSettingCoef() const { return m_coefs[ResultBatchSettingCoef]; }
    void setResultBatchSettingCoef(BatchCoefficient* c) { setCoef(ResultBatchSettingCoef, c); }
    BatchCoefficient* getResultAdjustBatchCoef() const { return m_coefs[ResultAdjustBatchCoef]; }
    void setResultAdjustBatchCoef(BatchCoefficient* c) { setCoef(ResultAdjustBatchCoef, c); }
    BatchCoefficient* getResultBatchCoef() const { return m_coefs[ResultBatchCoef]; }
    void setResultBatchCoef(BatchCoefficient* c) { setCoef(ResultBatchCoef, c); }
    BatchCoefficient* getBalanceAdjustBatchCoef() const { return m_coefs[BalanceAdjustBatchCoef]; }
    void setBalanceAdjustBatchCoef(BatchCoefficient* c) { setCoef(BalanceAdjustBatchCoef, c); }
    BatchCoefficient* getBalanceRgbAdjustBatchCoef() const { return m_coefs[BalanceRgbAdjustBatchCoef]; }
    void setBalanceRgbAdjustBatchCoef(BatchCoefficient* c) { setCoef(BalanceRgbAdjustBatchCoef, c); }
    BatchCoefficient* getBalanceWAdjustBatchCoef() const { return m_coefs[BalanceWAdjustBatchCoef]; }
    void setBalanceWAdjustBatchCoef(BatchCoefficient* c) { setCoef(BalanceWAdjustBatchCoef, c); }
    BatchCoefficient* getBalanceChatAdjustBatchCoef() const { return m_coefs[BalanceChatAdjustBatchCoef]; }
    void setBalanceChatAdjustBatchCoef(BatchCoefficient* c) { setCoef(BalanceChatAdjustBatchCoef, c); }
    BatchCoefficient* getBolorTemperatureAdjustBatchCoef() const { return m_coefs[BolorTemperatureAdjustBatchCoef]; }
    void setBolorTemperatureAdjustBatchCoef(BatchCoefficient* c) { setCoef(BolorTemperatureAdjustBatchCoef, c); }
    BatchCoefficient* getResultTempAdjustBatchCoef() const { return m_coefs[ResultTempAdjustBatchCoef]; }
    BatchCoefficient* getOriginalCoefToApply() const { return m_coefs[OriginalCoefToApply]; }
    BatchCoefficient& getSendToScanner() { return m_sendToScanner; }
    const BatchCoefficient& getSendToScanner() const { return m_sendToScanner; }
    // What the card under each apply area held there when Apply last read
    // it, by card and rectangle: the apply areas of one batch may lie on
    // cards that hold different matrices, and a withdrawal gives each its own.
    static QString placeKey(const QString& port, int sender, int output, int card, const QRect& rect);
    static QString placeKey(const ScanBoardSelectedAreaInfo& area);
    QHash<QString, CoefValues>& heldApplyCoefs() { return m_heldApplyCoefs; }
    const QHash<QString, CoefValues>& heldApplyCoefs() const { return m_heldApplyCoefs; }

    BatchAdjustColorGamut* getBatchAdjustColorGamut() const { return m_gamut; }
    void setBatchAdjustColorGamut(BatchAdjustColorGamut* gamut);

    const QList<ScanBoardSelectedAreaInfo*>& getListAreaInfo() const { return m_listAreaInfo; }
    const QList<ScanBoardSelectedAreaInfo*>& getListApplyAreaInfo() const { return m_listApplyAreaInfo; }
    const QList<BatchStateData*>& getBatchSData() const { return m_batchSData; }
    const QList<GunMeasurementPrecision*>& getBatchGunCfg() const { return m_batchGunCfg; }
    // Empty lists are ignored; the held records are deleted, the given ones owned.
    void setListAreaInfo(const QList<ScanBoardSelectedAreaInfo*>& list);
    void setListApplyAreaInfo(const QList<ScanBoardSelectedAreaInfo*>& list);
    void setBatchSData(const QList<BatchStateData*>& list);
    void setBatchGunCfgList(const QList<GunMeasurementPrecision*>& list);
    // One record in, one out: the list keeps what it takes, and what is taken
    // out belongs to the caller (null for an index outside the list).
    void appendListAreaInfo(ScanBoardSelectedAreaInfo* area) { m_listAreaInfo.append(area); }
    void appendListApplyAreaInfo(ScanBoardSelectedAreaInfo* area) { m_listApplyAreaInfo.append(area); }
    void appendBatchSData(BatchStateData* state) { m_batchSData.append(state); }
    ScanBoardSelectedAreaInfo* takeListAreaInfoAt(int i)
    {
        return i >= 0 && i < m_listAreaInfo.size() ? m_listAreaInfo.takeAt(i) : nullptr;
    }
    ScanBoardSelectedAreaInfo* takeListApplyAreaInfoAt(int i)
    {
        return i >= 0 && i < m_listApplyAreaInfo.size() ? m_listApplyAreaInfo.takeAt(i) : nullptr;
    }
    BatchStateData* takeBatchSDataAt(int i) { return i >= 0 && i < m_batchSData.size() ? m_batchSData.takeAt(i) : nullptr; }
    void clearListAreaInfo();
    void clearListApplyAreaInfo();
    void clearBatchSData();
    void clearBatchGunCfg();
    // Takes over the values into the held record of that colour, or appends it.
    void setBatchGunCfg(GunMeasurementPrecision* gun);
    void initBatchGunCfg();
    void prepareForSave();

private:
    QUuid m_uuid;
    int m_batchIndex = 0;
    QString m_uuidStr;
    QString m_batchName;
    QList<ScanBoardSelectedAreaInfo*> m_listAreaInfo;
    QList<ScanBoardSelectedAreaInfo*> m_listApplyAreaInfo;
    QList<BatchStateData*> m_batchSData;
    QList<GunMeasurementPrecision*> m_batchGunCfg;
    bool m_isFixedBatch = false;
    bool m_isDisplayScreen = false;
    bool m_isApplied = false;
    BatchCoefficient* m_coefs[CoefSetCount] = {};
    BatchAdjustColorGamut* m_gamut = nullptr;
    BatchCoefficient m_sendToScanner;
    QHash<QString, CoefValues> m_heldApplyCoefs;
};
