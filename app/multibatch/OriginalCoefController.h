#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class IPaxServerBaseProxy;
class RequestLane;
class SingleBatchData;
struct RequestReply;

// Reads the original coefficient matrix of each batch: the card computes
// the average matrix of the first rectangle of the batch's first sample
// area, and after its wait the 32-byte average is read back. In apply mode
// every apply area of the one batch is read in turn, each kept as what its
// card held there, the first also as the batch's OriginalCoefToApply. Each
// area's two requests run inside special packet sequence 10.
//
// Every run ends with exactly one signal: signal_notifyResult for a normal
// run, signal_notifyApplyCoefResult for an apply-mode run; a refused,
// failed or unanswered step, an empty area list and a batch gone during the
// wait end it with false.
class OriginalCoefController : public QObject
{
    Q_OBJECT

public:
    static constexpr int SpecialPackId = 10;
    static constexpr int SpecialPackTimeout = 6;
    static constexpr int RequestTimeout = 3000;
    static constexpr int MinimumCalculationMs = 8000;

    // A null proxy takes the process-wide one when a run starts.
    explicit OriginalCoefController(IPaxServerBaseProxy* proxy = nullptr, QObject* parent = nullptr);
    ~OriginalCoefController() override;

    void setServerProxy(IPaxServerBaseProxy* proxy);
    void readOriginalCoefs(const QString& batchUuid, bool applyMode);
    SingleBatchData* currentBatch() const;
    // width x height x 6 / 1024 ms, at least 8000.
    static int calculationWaitMs(const QRect& rect);

signals:
    void signal_notifyResult(bool ok);
    void signal_notifyApplyCoefResult(bool ok);

private:
    struct Area
    {
        QString portName;
        int senderIndex = 0;
        int portIndex = 0;
        int connectIndex = 0;
        QRect rect;
    };

    void requestAreaAverage();
    void readAverageMatrix();
    void onCalculated(const RequestReply& reply);
    void onAverageRead(const RequestReply& reply);
    bool openSpecialSequence();
    void closeSpecialSequence();
    void finish(bool ok);
    IPaxServerBaseProxy* proxy() const;

    const QString m_calculateTag = QStringLiteral("CaculateAreaCoefs");
    const QString m_readTag = QStringLiteral("ReadAverMatrix");

    QPointer<IPaxServerBaseProxy> m_proxy;
    RequestLane* m_lane = nullptr;
    int m_batchPosition = 0;
    int m_areaIndex = 0;
    bool m_applyMode = false;
    QString m_batchUuid;
    // The area being read, taken when its calculation went out: the batch's
    // lists may change during the wait.
    Area m_area;
    QString m_areaBatchUuid;
    bool m_running = false;
    bool m_specialOpen = false;
    int m_generation = 0;
};
