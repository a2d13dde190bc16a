#pragma once

#include "calibmath/CoefValues.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector>

class IPaxServerBaseProxy;
class RequestLane;
class ScanBoardSelectedAreaInfo;
class SingleBatchData;
struct RequestReply;

using update_type = int;

// Writes each batch's SendToScanner matrix into the receiving cards under
// its sample or apply areas: neighbouring rectangles of one card in one row
// are merged, and each merged rectangle gets one area write (operation 1)
// inside its own special packet sequence 10, followed by a wait that grows
// with its size.
//
// Every run ends with exactly one signal_notifyUpdataResult carrying the
// caller's type. A matrix that a card must not get (an element further
// outside 0..2047 than CoefRangeTolerance, or one that cannot be inverted)
// fails the run before it is written (matrixRefused()); an element within
// the tolerance below 0 is written as 0.
class UpdataCoefController : public QObject
{
    Q_OBJECT

public:
    static constexpr int SpecialPackId = 10;
    static constexpr int SpecialPackTimeout = 6;
    static constexpr int WaitFactor = 30;
    static constexpr int RequestTimeout = 3000;

    explicit UpdataCoefController(IPaxServerBaseProxy* proxy = nullptr, QObject* parent = nullptr);
    ~UpdataCoefController() override;

    void setServerProxy(IPaxServerBaseProxy* proxy);
    // Which matrix an area gets: the batch's SendToScanner, or (apply areas)
    // what Apply read from the area's own card, SendToScanner where nothing was.
    enum Matrix { BatchMatrix, HeldMatrices };
    void updateCoefs(update_type type, int batchIndex, bool singleBatch, bool applyAreas, Matrix matrix = BatchMatrix);
    // (w / 16 + 1) x (h / 16 + 1) x 30 ms.
    static int areaWaitTime(int width, int height);
    // The merged write areas of a list; the caller owns them.
    static QList<ScanBoardSelectedAreaInfo*> buildWriteAreas(const QList<ScanBoardSelectedAreaInfo*>& areas);
    // The last run failed on a matrix no card may get, not on a card.
    bool matrixRefused() const { return m_matrixRefused; }

signals:
    void signal_notifyUpdataResult(bool ok, update_type type);

private:
    void nextBatch();
    bool prepareBatchAreas();
    void writeNextArea();
    void writeAreaCoefs(const ScanBoardSelectedAreaInfo* area);
    void onWritten(const RequestReply& reply, int waitMs);
    void clearWriteAreas();
    SingleBatchData* currentBatch() const;
    bool matricesAreSound() const;
    CoefValues matrixFor(const SingleBatchData* batch, const ScanBoardSelectedAreaInfo& area) const;
    bool inScope(const SingleBatchData* batch) const;
    bool openSpecialSequence();
    void closeSpecialSequence();
    void finish(bool ok);
    IPaxServerBaseProxy* proxy() const;

    static QList<ScanBoardSelectedAreaInfo*> copyAreaList(const QList<ScanBoardSelectedAreaInfo*>& areas);
    static QList<ScanBoardSelectedAreaInfo*> groupAndMergeAreas(QList<ScanBoardSelectedAreaInfo*> partial);
    static void sortAreasByLeft(QList<ScanBoardSelectedAreaInfo*>& group);
    static QList<ScanBoardSelectedAreaInfo*> mergeAdjacentAreas(QList<ScanBoardSelectedAreaInfo*>& group);

    const QString m_tag = QStringLiteral("setAreaCoefsOperate");

    QPointer<IPaxServerBaseProxy> m_proxy;
    RequestLane* m_lane = nullptr;
    int m_batchPosition = 0;
    int m_areaIndex = 0;
    int m_batchIndex = 0;
    bool m_singleBatch = false;
    bool m_applyAreas = false;
    update_type m_type = 0;
    QList<ScanBoardSelectedAreaInfo*> m_writeAreas;
    // The matrix of each write area (held matrices only).
    QVector<CoefValues> m_writeMatrices;
    bool m_heldMatrices = false;
    QString m_batchUuid;
    bool m_running = false;
    bool m_specialOpen = false;
    bool m_matrixRefused = false;
    int m_generation = 0;
};
