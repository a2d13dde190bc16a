#pragma once

#include "MultiBatchAdjustMainWidget.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class DeviceBaseInfo;
class DeviceToolWidget;
class JobHost;
class MultiBatchAdjustDialog;
class ScreenDataInEditZone;
class ScreenSendJob;

// The multi-batch correction from the device ribbon: the hardware screen
// check, the start dialog, the correction window while the main window
// hides, and the way back. The window and the dialog work on a copy of the
// hardware screens the job owns for the whole run, so a later read of the
// hardware cannot free screens a run still holds.
class MultiBatchJob : public QObject
{
    Q_OBJECT

public:
    // Why the hardware screens cannot be taken into a correction.
    enum class Refusal { None, NoOnlineDevice, NoHardwareScreens, NoCabinets };

    // How long the program's quit waits for the cards to get their
    // settings back from a correction window still open.
    static constexpr int QuitRestoreWaitMs = 60000;

    // The window (the main window) hides while a correction window is
    // open and parents the job's dialogs; the run takes the send job's last
    // screens when the window has online devices.
    MultiBatchJob(QWidget* window, JobHost& host, const ScreenSendJob& sendJob, std::function<int()> onlineDeviceCount);
    ~MultiBatchJob() override;

    // The start dialog, and the ribbon button that opens it.
    void connectActions(DeviceToolWidget* tools);
    void retranslateUi();
    // Refuses with the reason's message shown; None lets the entry go on.
    Refusal checkHardwareScreens();
    static Refusal refusalFor(int onlineDevices, const QList<ScreenDataInEditZone*>* screens);
    static QString refusalText(Refusal refusal);
    // The communication server went (false) or came back (true). Cards left
    // with a run's neutral settings at the death get their own settings back
    // once the server is back, when the correction window is no longer shown;
    // the operator is told which cards still hold what when that fails.
    void serverConnectionChanged(bool connected);

    MultiBatchAdjustDialog* dialog() const { return m_dialog; }
    MultiBatchAdjustMainWidget* window() const { return m_window; }
    const QList<ScreenDataInEditZone*>& runScreens() const { return m_runScreens; }

public slots:
    void slot_multiBatchAdjustBtnClicked();
    void slot_multiBatchAdjustClicked(int mode);
    void slot_multiBatchAdjustMainWidgetClosed();
    void slot_exitCorrectionProcessing(bool ok);

private:
    void freeRunScreens();
    // The run's cards, named as the cabinet pane names a connection.
    QStringList runCards() const;

    QWidget& m_mainWindow;
    JobHost& m_host;
    const ScreenSendJob& m_sendJob;
    const std::function<int()> m_onlineDeviceCount;
    MultiBatchAdjustDialog* m_dialog = nullptr;
    QPointer<MultiBatchAdjustMainWidget> m_window;
    QList<ScreenDataInEditZone*> m_runScreens;
    // Set by the program's quit, before the correction window closes.
    bool m_quitting = false;
    // The cards held a run's neutral settings when the server went.
    bool m_owed = false;
    // The give-back after the server's return runs: its end shows no window.
    bool m_givingBackAfterLoss = false;
};
