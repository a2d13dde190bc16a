#pragma once

#include "calibmath/BatchCalculations.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

class BatchAdjustColorGamut;
class BatchCoefficient;
class IPaxServerBaseProxy;
class OriginalCoefController;
class SingleBatchData;
class UpdataCoefController;

using update_type = int;

// The entry through which the correction windows change coefficients on
// the cards: start (read every batch's original matrix, compute and write
// the results), update one batch, apply or restore a batch's apply areas,
// and reset everything. Every operation ends with one of the two signals.
class MultiBatchController : public QObject
{
    Q_OBJECT

public:
    enum UpdateType {
        StartAdjust = 0,
        RgbAdjust = 1,
        ColorTemperatureAdjust = 2,
        BalanceAdjust = 3,
        ApplyAreas = 4,
        RestoreApplyAreas = 5,
        RestoreAllApplyAreas = 6,
        ResetToOriginal = 7
    };

    // Why the last operation that ended in failure failed: a card (a write
    // or read refused, failed or unanswered), or a matrix no card may get
    // (out of range, or a present matrix that cannot be inverted), refused
    // before any coefficient was written.
    enum class Failure { None, Cards, MatrixRefused, OriginalSingular };

    static MultiBatchController* getInstance();
    // The process-wide proxy unless one is given (tests, the in-process rig).
    void setServerProxy(IPaxServerBaseProxy* proxy);

    bool startAdjust();
    bool collectMeasuredGamuts(QMap<int, QVector<double>>& out);
    bool updateBatchCoef(const QString& uuid, const BatchCoefficient& coefs, update_type type);
    bool applyAdjust(const QString& uuid, bool restore);
    bool resetToOriginalCoef();
    Failure lastFailure() const { return m_failure; }
    // What kept the last startAdjust from starting, batch by batch.
    enum class StartProblem { TooFewBatches, NoSample, NoArea, NoRectangle, NoPrimaries, PrimaryOutOfPlace };
    struct StartRefusal
    {
        StartProblem problem;
        QString batch;
    };
    const QList<StartRefusal>& startRefusals() const { return m_startRefusals; }

signals:
    void signal_readOriginalCoefResult(bool ok);
    void signal_completeUpdateAdjust(bool ok, update_type type);

public slots:
    void slot_completeReadResult(bool ok);
    void slot_completeReadApplyAreaResult(bool ok);
    void slot_completeUpdateAdjust(bool ok, update_type type);

private:
    MultiBatchController();
    ~MultiBatchController() override;

    bool prepareApplyResultCoef(SingleBatchData* batch);
    // The run writes each card the matrix it is to hold, not one relative
    // to what it holds (a run resumed from a file).
    static bool writesHeldMatrices();
    void restoreApplyAreas();
    // The end of an operation that sent nothing, after the caller returned.
    void failLater(update_type type);

    OriginalCoefController* m_original = nullptr;
    UpdataCoefController* m_update = nullptr;
    bool m_applyMode = false;
    bool m_restore = false;
    QString m_batchUuid;
    Failure m_failure = Failure::None;
    QList<StartRefusal> m_startRefusals;
};

void batchCoefToArray(const BatchCoefficient& coef, int out[9]);
void arrayToBatchCoef(const int values[9], BatchCoefficient& coef);
void batchGamutToArray(const BatchAdjustColorGamut& gamut, double out[9]);
BatchAdjustColorGamut* arrayToBatchGamut(const double values[9]);
// Halves away from zero; traced to the debug output.
double roundToDecimals(double value, int n);
