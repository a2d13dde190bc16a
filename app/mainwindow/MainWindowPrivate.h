#pragma once

// MainWindow's state, out of its header. Private to the main window's area:
// only the window's own sources and the job classes it befriends include it.

#include "ColourPage.h"
#include "FirmwareJob.h"
#include "GraphicalHotBackup.h"
#include "HotBackUpDialog.h"
#include "HotBackUpGuiderWidget.h"
#include "HotBackupWriteJob.h"
#include "JobHost.h"
#include "MainWindow.h"
#include "MonitorServerPause.h"
#include "MultiBatchJob.h"
#include "PortInfo.h"
#include "RealTimeSender.h"
#include "ScreenSendJob.h"
#include "SeamWindowJob.h"
#include "StatusLineRule.h"

#include <QBitArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct MainWindowFrameWidgets;
class MainWindowDeviceJobs;
class MainWindowDeviceWindow;
class PrestorePanelLink;
class SystemConfig;
namespace monitorhub {
class MonitorHub;
}

// Fields are built in the order they stand and taken apart in reverse, as
// the window's own members were. It is the host of the jobs that take one,
// and the window of the send, real-time and seam window jobs and the colour
// page: they reach the window through it.
struct MainWindowPrivate : JobHost,
                           ScreenSendJob::Window,
                           RealTimeSender::Window,
                           ColourPage::Window,
                           SeamWindowJob::Window
{
    explicit MainWindowPrivate(MainWindow* window);
    // Where the jobs are complete types (MainWindow.cpp).
    ~MainWindowPrivate() override;
    MainWindowPrivate(const MainWindowPrivate&) = delete;
    MainWindowPrivate& operator=(const MainWindowPrivate&) = delete;

    // The jobs' host (MainWindowJobHost.cpp).
    QWidget* dialogParent() const override;
    void showStatus(const QString& text, bool error) override;
    void showProgress(const QString& text) override;
    // Every message of the status line passes here, under its rule (MainWindow.cpp).
    void showStatusLine(const QString& text, bool isError, StatusLineRule::Kind kind);
    // A press or a key in the window: the line's held result has been seen.
    void operatorActed();
    Dialog_Processing* waitDialog() const override;
    MonitorServerPause& monitorPause() override;
    // Records a connection made by function pointer; a failed one is kept
    // by name, so a test sees every connection made.
    void checkConnection(const QMetaObject::Connection& connection, const char* name) override;
    ScreenScene* currentScene() const override;
    QList<SceneView*> sceneViews() const override;

    // The send job's window (MainWindowJobHost.cpp).
    const QList<DeviceBaseInfo*>& projectDevices() const override;
    const QList<DeviceBaseInfo*>& onlineDevices() const override;
    bool isOnlineMode() const override;
    void setReconnecting(bool busy) override;
    BackupRecords& backupRecords() override;
    bool matchDevicesBeforeSend() override;
    bool devicesMatched() const override;
    void forgetDeviceMatch() override;
    bool takeRefreshAfterSend() override;
    void refreshAllDevices() override;
    QPoint updateDeviceScreenOffset(DeviceControl* frame) override;
    void sendDviOffset(int x, int y, DeviceBaseInfo* device) override;
    CabinetSendTargets getCabinetSendTargets(const QList<CabinetInfo*>& cabinets, DeviceDataAdapter* adapter) override;
    ScreenColorParamConfig* colourParams() const override;
    void makeColourParams() override;
    void connectResults(DeviceDataAdapter* adapter) override;
    void disconnectResults(DeviceDataAdapter* adapter) override;
    // The real-time sender's window (MainWindowJobHost.cpp).
    DeviceBaseInfo* currentDevice() const override;
    QPoint storedDeviceOffset(DeviceBaseInfo* device) const override;
    void updatePortLoads() override;
    void requestCabinetRefresh() override;
    void setPlacementHardwareTools(bool enabled) override;
    // The colour page's window (MainWindowJobHost.cpp).
    int colourPageWidth() const override;
    bool colourParamsPending() const override;
    ScannerCardFileAccessor* scannerCardFileAccessor() override;
    QString currentScreenTabText() const override;
    CabinetPropertyFrame* cabinetPane() const override;
    CanvasPropertyFrame* canvasPane() const override;
    CabinetsAlignmentDialog* alignmentDialog() const override;
    DeviceToolWidget* deviceTools() const override;
    // The seam window job's window (MainWindowJobHost.cpp).
    bool checkHardwareScreens() override;
    QMap<QString, QString> screenNameMap() const override;
    IPaxServerBaseProxy* serverProxy() const override;
    // The ribbon fold button's pictures.
    void setFoldImages(bool folded);
    // Default screen names ("屏幕 N") hold their number while their tab does.
    void releaseScreenNumber(const QString& title);
    void reserveScreenNumber(const QString& title);
    // The reason goes to the session, the log, the status bar and a box.
    void reportProjectError(const QString& text);

    // Construction steps that wire the jobs' buttons and panes to the window.
    void connectMaintenanceSignals();
    void initFirmwareActions();
    // The edit page's send and solidify buttons.
    void initSendActions();
    void connectProjectActions();
    void enableMonitorButtons();

    // The window this state is of.
    MainWindow* const q;

    Ui_MainWindow* m_pUi = nullptr;
    // The frame's widgets and sizes that only the frame's own steps use.
    const std::unique_ptr<MainWindowFrameWidgets> m_frame;
    Kv::Widgets::TitleBar* m_pTitleBar = nullptr;
    KvTabWidget* m_pToolTabWidget = nullptr;
    QStackedWidget* m_pToolTabStack = nullptr;
    QToolButton* m_pToolBarFoldButton = nullptr;
    bool m_toolBarExpanded = true;
    ProjectToolWidget* m_pProjectToolWidget = nullptr;
    DeviceToolWidget* m_pDeviceToolWidget = nullptr;
    EditToolWidget* m_pEditToolWidget = nullptr;
    MonitorWidget* m_pMonitorWidget = nullptr;
    HelpToolWidget* m_pHelpToolWidget = nullptr;
    ToolMenuWidget* m_pToolMenuWidget = nullptr;
    ComboBoxEx* m_pLanguageCombo = nullptr;
    ComboBoxEx* m_pTestDisplayCombo = nullptr;
    ComboBoxEx* m_pViewCombo = nullptr;
    WidgetControllBoard* m_pControlBoard = nullptr;
    QList<CabinetButton*> m_pLineButtons;
    KvTabWidget* m_pLeftTabWidget = nullptr;
    Drawer* m_pDeviceDrawer = nullptr;
    CabinetButton* m_pAddOfflineDevicesButton = nullptr;
    CabinetButton* m_pClearOfflineDevicesButton = nullptr;
    TableWidgetEx* m_pScreenTabWidget = nullptr;
    KvTabWidget* m_pRightTabWidget = nullptr;
    KvTabBar* m_pRightTabBar = nullptr;
    QScrollArea* m_pAdvanceScrollArea = nullptr;
    QWidget* m_pPropertyTabContent = nullptr;
    QWidget* m_pColourTabContent = nullptr;
    // The Colour page: its panels, heights, targets and colour records.
    ColourPage* m_pColourPage = nullptr;
    CabinetPropertyFrame* m_pCabinetPropertyFrame = nullptr;
    CanvasPropertyFrame* m_pCanvasPropertyFrame = nullptr;
    int m_propertyTabHeight = 900;
    int m_prestorePictureFrameHeight = 523;
    PortLoadControls* m_pPortLoadControls = nullptr;
    QColor m_statusMessageColor;
    // How long what the status line shows stays there.
    StatusLineRule m_statusRule;
    // The status text as last set, before the monitor pause's warnings.
    QString m_statusText;
    // The whole status line, pause warnings included, however the label elides it.
    QString m_statusShown;
    // What the user must hear of the monitor server's pause (it was not
    // taken, or not lifted): carried by every status message until an
    // action's result has had its time on show and no action runs unpaused.
    QStringList m_pauseWarnings;
    QUndoGroup* m_pUndoGroup = nullptr;
    ScreenInfPublisher* m_pScreenInfPublisher = nullptr;
    SystemConfig* m_pSystemConfig = nullptr;
    ProjectConfig* m_pProjectConfig = nullptr;
    CopyRightInfo* m_pCopyRightInfo = nullptr;
    AddCabinetsDialog* m_pAddCabinetsDialog = nullptr;
    CabinetsAlignmentDialog* m_pAlignmentDialog = nullptr;
    QTimer* m_pCabinetUpdateTimer = nullptr;
    QTimer* m_pStatusBarTimer = nullptr;
    ScreenCreateParam m_screenCreateParam;
    ScreenCreateParam m_addRowParam;
    // The drawer's current device and port, which the editor and several
    // jobs read.
    StructCabinet m_structCabinet;
    DeviceBaseInfo* m_pCurrentDevice = nullptr;
    int m_currentPortIndex = -1;
    QString m_globalStyleSheet;
    QString m_windowTitleText;
    QList<QGraphicsItem*> m_copiedItems;
    bool m_cutMode = false;
    QList<SceneView*> m_sceneViews;
    QBitArray m_usedScreenNumbers{MainWindow::MaxScreenCount};
    QList<DeviceBaseInfo*> m_deviceList;
    QList<DeviceBaseInfo*> m_onlineDeviceList;
    QList<CabinetButton*> m_cabinetButtons;
    QWidget* m_cabinetButtonParent = nullptr;
    bool m_serverConnected = false;
    // The start window's road that starts a dead server and registers again
    // (empty without a start window); it tells this window the outcome.
    std::function<bool()> m_reviveServer;
    QString m_currentLanguageName;
    bool m_isOnline = false;
    // The mode whose texts the window shows (-1: none yet); a mode set again
    // (every open) keeps them.
    int m_textsOnline = -1;
    bool m_newProject = true;
    // Edits that are no undo step (screens renamed, added or removed, the
    // drawer's offline devices): the project counts as modified until saved.
    bool m_editedBesideUndo = false;
    // A busy flag: no hardware wait runs when the window is built.
    bool m_reconnecting = false;
    bool m_leftPanelShown = false;
    bool m_rightPanelShown = false;
    bool m_bottomPanelShown = true;
    bool m_leftPanelHidden = false;
    bool m_rightPanelHidden = false;
    bool m_bottomPanelHidden = false;
    bool m_leftPanelLocked = false;
    bool m_rightPanelLocked = false;
    bool m_bottomPanelLocked = false;
    bool m_severalCabinets = false;
    bool m_severalGroups = false;
    bool m_mapPositionEditable = false;
    bool m_hoverBarPressed = false;
    int m_overloadedPortCount = 0;
    // The port-load items wait while the bottom panel is hidden: rebuilt
    // (or only updated) as it is shown.
    enum class PortLoadsPending { None, Update, Rebuild };
    PortLoadsPending m_portLoadsPending = PortLoadsPending::None;
    QStringList m_failedConnections;
    int m_connectionCount = 0;
    bool m_closing = false;

    // ---- wait dialogs ----
    // The window's modal wait dialog (its cancel button asks, then reaches
    // on_closedDialogprocess), the one of project saves, and one without a
    // parent for waits while the window is hidden.
    Dialog_Processing* m_pProcessingDialog = nullptr;
    Dialog_Processing* m_pSaveProcessingDialog = nullptr;
    Dialog_Processing* m_pDetachedProcessingDialog = nullptr;

    // ---- backup records ----
    BackupRecords* m_pBackup = nullptr;

    // ---- hot backup windows and their write chain ----
    QPointer<HotBackUpDialog> m_pHotBackUpDialog;
    QPointer<GraphicalHotBackup> m_pGraphicalHotBackup;
    QPointer<HotBackUpGuiderWidget> m_pHotBackUpGuiderWidget;
    // A window asked to close; the windows go once no write runs.
    bool m_hotBackupWindowsClosed = false;
    QStringList m_loadedPortKeys;
    // The write chain and what it asks of the window (MainWindowHotBackup.cpp),
    // made once the backup records are.
    void createHotBackupJob();
    std::unique_ptr<HotBackupWriteJob::Window> m_hotBackupWindow;
    std::unique_ptr<HotBackupWriteJob> m_hotBackupJob;

    // ---- monitoring pause ----
    MonitorServerPause m_monitorPause;

    // What the drawer, the matching and the placement read of the window.
    const std::unique_ptr<MainWindowDeviceJobs> m_deviceJobsWindow;

    // ---- placement, export models and real-time send ----
    const std::unique_ptr<DevicePlacement> m_placement;
    const std::unique_ptr<ExportModels> m_exportModels;
    const std::unique_ptr<RealTimeSender> m_realTimeSender;

    // ---- maintenance ----
    CabinetMaintenance* m_pMaintenance = nullptr;
    // The whole ports the brightness dialog writes to, as its targets last
    // worked them out.
    std::vector<std::unique_ptr<PortInfo>> m_brightnessPorts;

    // ---- the Advanced page's panel, a child of its scroll area ----
    const std::unique_ptr<PrestorePanelLink> m_prestoreLink;

    // ---- firmware ----
    FirmwareJob m_firmwareJob;
    MultiBatchJob m_multiBatchJob;
    SeamWindowJob m_seamWindowJob;

    // ---- device drawer and device lists ----
    // The lists' and the refresh's window (MainWindowDeviceWindow.cpp).
    const std::unique_ptr<MainWindowDeviceWindow> m_deviceWindow;
    const std::unique_ptr<DeviceLists> m_deviceLists;
    const std::unique_ptr<DeviceDrawerController> m_drawer;
    const std::unique_ptr<DeviceRefresh> m_deviceRefresh;
    const std::unique_ptr<DeviceMatching> m_deviceMatching;

    // ---- monitor service ----
    MonitorServiceController* m_pMonitorService = nullptr;
    // The monitoring window, made the first time the Monitor tab is chosen.
    monitorhub::MonitorHub* m_pMonitorHub = nullptr;
    // When the monitor server last answered with data (shown while the
    // values are not live).
    QDateTime m_lastMonitorData;
    // Set once the monitor service started: the monitoring tools stay usable.
    bool m_monitorToolsEnabled = false;

    // ---- sending ----
    ScreenSendJob m_sendJob;

    // ---- project archive ----
    ProjectSession* m_pProjectSession = nullptr;
    ScreenColorParamConfig* m_pScreenColorParamConfig = nullptr;
    CabinetInfo* m_scannerConfigCabinet = nullptr;
    QString m_scannerConfigTarget;
};
