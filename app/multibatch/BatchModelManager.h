#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

class CabinetInfo;
class ScannerBoardInfo;
class SingleBatchData;

// The one process-wide model of the multi-batch correction: the batches
// keyed by their UUID text (owned) and the settings of the adjustment.
class BatchModelManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int OpreType READ getOpreType WRITE setOpreTypeProperty)
    Q_PROPERTY(QString SelectedBatch READ getSelectedBatch WRITE setSelectedBatch)
    Q_PROPERTY(double ColorMiterPrecision READ getColorMiterPrecision WRITE setColorMiterPrecision)
    Q_PROPERTY(bool IsAdjustNomal READ getIsAdjustNomal WRITE setIsAdjustNomal)

public:
    enum OperationType { WithoutColorimeter = 0, WithColorimeter = 3, ResumedAdjustment = 1000 };
    static const char* const ObjectName;

    static BatchModelManager* getInstance();
    // A model of its own (the file import checks a file in one before it
    // takes it over); the process-wide one comes from getInstance().
    BatchModelManager();
    ~BatchModelManager() override;

    int getOpreType() const { return m_opreType; }
    int setOpreType(int type);
    QString getSelectedBatch() const { return m_selectedBatch.toString(); }
    void setSelectedBatch(const QString& text) { m_selectedBatch = QUuid(text); }
    QUuid getSelectedBatchUuid() const { return m_selectedBatch; }
    void setSelectedBatchUuid(const QUuid& uuid) { m_selectedBatch = uuid; }
    double getColorMiterPrecision() const { return m_colorMiterPrecision; }
    void setColorMiterPrecision(double v) { m_colorMiterPrecision = v; }
    bool getIsAdjustNomal() const { return m_isAdjustNomal; }
    void setIsAdjustNomal(bool v) { m_isAdjustNomal = v; }
    bool isAdjustStarted() const { return m_adjustStarted; }
    void setAdjustStarted(bool v) { m_adjustStarted = v; }

    void addBatch(const QUuid& uuid);
    void removeBatch(const QString& uuidText);
    bool renameBatch(const QUuid& uuid, const QString& name);
    SingleBatchData* getBatchData(const QString& uuidText) const;
    SingleBatchData* getBatchData(const QUuid& uuid) const;
    QStringList getBatchUuidList() const;
    QMap<QString, SingleBatchData*> getBatchMap() const { return m_batches; }
    int batchCount() const { return m_batches.size(); }
    void clearBatches();
    // Takes over the records; an empty list is ignored. A record replaced
    // by a later one with the same key is deleted.
    void setBatchList(const QList<SingleBatchData*>& batches);
    // Hands every record over to the caller and leaves the model empty.
    QList<SingleBatchData*> takeBatches();

    void setScannerBoardMap(const QMap<QString, QList<ScannerBoardInfo*>>& map) { m_scannerBoards = map; }
    ScannerBoardInfo* getScannerBoardInfo(CabinetInfo* cabinet) const;

    void prepareForSave();

private:
    void setOpreTypeProperty(int type) { setOpreType(type); }

    int m_opreType = WithoutColorimeter;
    QUuid m_selectedBatch;
    double m_colorMiterPrecision = 0.003;
    bool m_isAdjustNomal = true;
    bool m_adjustStarted = false;
    QMap<QString, SingleBatchData*> m_batches;
    QMap<QString, QList<ScannerBoardInfo*>> m_scannerBoards; // records not owned
};
