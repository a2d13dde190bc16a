#pragma once

#include "StatusModelEnums.h"

#include <QFrame>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>

class CabinetBaseItem;
class CabinetInScreenModelData;
class Dialog_Processing;
class ErrorRateModelData;
class KvTabWidget;
class PushButtonEx;
class QLabel;
class QSpinBox;
class QTimer;
class ScreenCanvasView;
class ScreenModelData;
class ScreenMonitorConfig;
class ScreenUnitModelData;
class StatusModelController;

namespace monitorhub {

class CabinetsItemToolTipWidget;

// The error-rate page: one screen canvas per screen whose cabinets are
// coloured by their latest error readings, a chart of the readings on hover,
// and a check of the current screen with 2 to 5 reads.
class ErrorRateCheck : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QObject* processingDialog READ processingDialogObject CONSTANT)
    Q_PROPERTY(int waitTimeout READ waitTimeout WRITE setWaitTimeout)
public:
    ErrorRateCheck(StatusModelController* controller, QWidget* parent = nullptr);
    explicit ErrorRateCheck(QWidget* parent = nullptr);
    ~ErrorRateCheck() override;

    void updateErrorRateData();
    void updateCabinetStates();
    void updateLanguage();

    // True when the screens differ from the stored ones; stores a copy.
    bool checkScreensChanged(ScreenModelData* screens);
    static bool cabinetListDiffers(const QList<CabinetInScreenModelData*>& a, const QList<CabinetInScreenModelData*>& b);
    // The screen's record of the item's cabinet, by its keys; null when none.
    static CabinetInScreenModelData* findCabinetRecord(CabinetInScreenModelData* cabinet,
                                                       const QList<CabinetInScreenModelData*>& cabinets);
    // The first count readings of the record for 2 to 5, none otherwise.
    static QList<int> readingsOf(const ErrorRateModelData* record, int count);
    // Whether a reading above the threshold turns the cabinet amber.
    static bool exceedsThreshold(const QList<int>& readings, int threshold);

    // How long a check may wait for its answer before it fails.
    void setWaitTimeout(int milliseconds);
    int waitTimeout() const { return m_waitTimeoutMs; }

    KvTabWidget* tabWidget() const { return m_tabWidget; }
    QSpinBox* readCountBox() const { return m_readCount; }
    PushButtonEx* refreshButton() const { return m_refreshBtn; }
    QList<ScreenCanvasView*> views() const { return m_views; }
    Dialog_Processing* waitDialog() const { return m_waitDialog; }
    QObject* processingDialogObject() const;
    QString rememberedTitle() const { return m_rememberedTitle; }

signals:
    void signal_notifyProcessToStatusBar(QString text);
    void signal_refreshNotifyResult(bool ok, QString message);

public slots:
    void slot_itemHoverEnter(QPointF position);
    void slot_itemHoverLeave();
    void slot_errorRateModelNotifyData(bool ok, enum_socket_cmd_Type command);
    void slot_refreshErrorRate();
    void slot_editingFinished(int value);
    void slot_currentChanged(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initUI();
    void clearScreenViews();
    void judgeCabinet(ScreenCanvasView* view, CabinetBaseItem* item, ScreenMonitorConfig* config, bool rebuilding);
    void showFaultNote(ScreenCanvasView* view, CabinetBaseItem* item, bool rebuilding);
    // The read count box shows the one stored for the current tab's screen.
    void showStoredReadCount();
    void connectHover(CabinetBaseItem* item);
    void endWait(bool ok, const QString& message);
    void slot_waitTimedOut();
    static void fillFaultNote(CabinetsItemToolTipWidget* note);

    KvTabWidget* m_tabWidget = nullptr;
    QLabel* m_countLabel = nullptr;
    QSpinBox* m_readCount = nullptr;
    PushButtonEx* m_refreshBtn = nullptr;
    QList<ScreenCanvasView*> m_views;
    Dialog_Processing* m_waitDialog = nullptr;
    QString m_rememberedTitle;
    bool m_tracking = true;
    ScreenModelData* m_storedScreens = nullptr;
    StatusModelController* m_controller = nullptr;
    QTimer* m_waitTimer = nullptr;
    int m_waitTimeoutMs = 60000;
    // The screen of the check waiting, and the screens a check has answered
    // for: a cabinet without readings on a screen never checked is not amber.
    QString m_askedScreen;
    QSet<QString> m_checkedScreens;
    // Tabs are being removed (also as the page goes, when the controller
    // may be gone already).
    bool m_clearing = false;
};

} // namespace monitorhub
