// Construction, teardown, the status bar, the working mode and the small
// state accessors of the main window.

#include "MainWindow.h"
#include "ColourPage.h"
#include "StartPlugApp.h"
#include "MainWindowPrivate.h"

#include "AddCabinetsDialog.h"
#include "BackupRecords.h"
#include "CabinetButton.h"
#include "CabinetData.h"
#include "CabinetInfo.h"
#include "CabinetPropertyFrame.h"
#include "CabinetsAlignmentDialog.h"
#include "CanvasPropertyFrame.h"
#include "DeviceBaseInfo.h"
#include "DeviceDrawerController.h"
#include "DeviceLists.h"
#include "DeviceMatching.h"
#include "DevicePlacement.h"
#include "DeviceReadBackSource.h"
#include "DeviceRefresh.h"
#include "DeviceToolWidget.h"
#include "Dialog_Processing.h"
#include "EditToolWidget.h"
#include "EditorState.h"
#include "ElidedCaption.h"
#include "ExportModels.h"
#include "KvTabWidget.h"
#include "MainWindowDeviceJobs.h"
#include "MainWindowDeviceWindow.h"
#include "MainWindowFrameWidgets.h"
#include "MonitorHub.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "PrestorePanelLink.h"
#include "ProjectConfig.h"
#include "RealTimeSender.h"
#include "SceneView.h"
#include "ScreenFit.h"
#include "ScreenScene.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "TableWidgetEx.h"
#include "Ui_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QMutexLocker>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QUndoGroup>

namespace {

static_assert(MainWindow::StatusMessageMs == StatusLineRule::ExpiryMs, "one time for the status line");

// Hears the operator's presses and keys in one window (not in its dialogs
// and boxes, which answer what the window said).
class OperatorInputWatch : public QObject
{
public:
    OperatorInputWatch(QWidget* window, std::function<void()> acted)
        : QObject(window)
        , m_window(window)
        , m_acted(std::move(acted))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress
            || (type == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat())) {
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_window)
                m_acted();
        }
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_acted;
};

} // namespace
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

const QString GlobalStyleResource = QStringLiteral(":/qss/global_style.css");

QString readGlobalStyleSheet()
{
    QFile file(GlobalStyleResource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QByteArray bytes = file.readAll();
    file.close();
    return bytes.isNull() ? QString() : QString::fromUtf8(bytes);
}

} // namespace

MainWindowPrivate::MainWindowPrivate(MainWindow* window)
    : q(window)
    , m_pUi(new Ui_MainWindow)
    , m_frame(std::make_unique<MainWindowFrameWidgets>())
    , m_deviceJobsWindow(std::make_unique<MainWindowDeviceJobs>(*this))
    , m_placement(std::make_unique<DevicePlacement>(*this, *m_deviceJobsWindow))
    , m_exportModels(std::make_unique<ExportModels>(
          *this, m_deviceList,
          [this] { return m_hotBackupJob ? m_hotBackupJob->entries() : HotBackupWriteJob::EntryMap(); },
          [this]() -> std::optional<QString> {
              if (!m_pScreenTabWidget || m_pScreenTabWidget->currentIndex() < 0)
                  return std::nullopt;
              return m_pScreenTabWidget->tabText(m_pScreenTabWidget->currentIndex());
          }))
    , m_realTimeSender(std::make_unique<RealTimeSender>(*this, *this))
    , m_prestoreLink(std::make_unique<PrestorePanelLink>(
          *this, *m_exportModels,
          PrestorePanelLink::Panes{
              [this] { return m_pAdvanceScrollArea; },
              [this] {
                  return m_pRightTabWidget && m_pRightTabWidget->count() > 1
                         && m_pRightTabWidget->currentWidget() == m_pAdvanceScrollArea;
              },
              [this] { return QSize(m_pUi->frame_rightTable->maximumWidth(), m_prestorePictureFrameHeight); },
              [this]() -> const BackupRecords* { return m_pBackup; },
              [this](bool show) { q->slot_resetPrePicFrameHeight(show); }}))
    , m_firmwareJob(
          *this,
          {[this] { return m_pCabinetPropertyFrame ? m_pCabinetPropertyFrame->getCabinetAdvanceInfoFrame() : nullptr; },
           [this] { return q->getProjectPath(); }},
          window)
    , m_multiBatchJob(window, *this, m_sendJob, [this] { return int(m_onlineDeviceList.size()); })
    , m_seamWindowJob(*this, *this, m_sendJob)
    , m_deviceWindow(std::make_unique<MainWindowDeviceWindow>(*this))
    , m_deviceLists(std::make_unique<DeviceLists>(*this, *m_deviceWindow, m_deviceList, m_onlineDeviceList))
    , m_drawer(std::make_unique<DeviceDrawerController>(*this, *m_deviceJobsWindow))
    , m_deviceRefresh(std::make_unique<DeviceRefresh>(*this, *m_deviceWindow, *m_deviceWindow, *m_deviceLists))
    , m_deviceMatching(std::make_unique<DeviceMatching>(*this, *m_deviceJobsWindow, *m_drawer, *m_placement))
    , m_sendJob(*this, *this, window)
{
}

MainWindowPrivate::~MainWindowPrivate() = default;

MainWindow::MainWindow(ScreenInfPublisher* publisher, QWidget* parent)
    : Kv::Widgets::FramelessWindow(true, parent)
    , d(std::make_unique<MainWindowPrivate>(this))
{
    d->m_globalStyleSheet = readGlobalStyleSheet();
    d->m_pScreenInfPublisher = publisher;
    d->m_pUi->setupUi(this);
    setMinimumSize(1200, 700);
    // Its close asks about saving and goes back to the start window; the
    // quit tears it down without that.
    setCloseOnQuit(false);
    initTitleBar();

    d->m_frame->m_pMainFrame = new QFrame(this);
    d->m_frame->m_pMainFrame->setFrameShape(QFrame::NoFrame);
    d->m_frame->m_pMainFrame->setObjectName(QStringLiteral("mainFrame"));
    d->m_frame->m_pMainFrame->setStyleSheet(QStringLiteral(
        "#mainFrame{background:rgb(8,7,12);}QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);"
        "font:SimSun Arial;border:1px solid rgb(30,30,34);}"));

    initWindow();
    d->m_pUndoGroup = new QUndoGroup(this);
    EditorState::setReadBackSource(new DeviceReadBackSource(this));
    initProjectToolWidget();
    initDeviceToolWidget();
    initEditToolWidget();
    initMonitorWidget();
    initHelpToolWidget();
    initToolMenuWidget();
    initToolTabWidget();
    initStatusBar();
    initEditAndDeviceCombos();
    initDeviceButtonFrame();
    initLeftTabWidget();
    initDeviceDrawer();
    initPortLoadPanel();
    initScreenTabWidget();
    initRightTabWidget();
    initPropertyPanes();
    initColourPanes();
    initPrestorePictureFrame();

    // The form's central widget moves into the frame that becomes the
    // frameless window's central widget.
    auto* centralLayout = new QVBoxLayout(d->m_frame->m_pMainFrame);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    centralLayout->addWidget(d->m_pUi->monitorHub);
    centralLayout->addSpacing(1);
    setCentralWidget(d->m_frame->m_pMainFrame);
    initFrame();

    d->m_pStatusBarTimer = new QTimer(this);
    d->m_pStatusBarTimer->setSingleShot(true);
    d->checkConnection(connect(d->m_pStatusBarTimer, &QTimer::timeout, this, &MainWindow::slot_cancelStatusBar),
                       "statusBarTimer.timeout");
    // Nothing to say yet: the first progress line takes the empty place.
    d->showStatusLine(QString(), false, StatusLineRule::Kind::Progress);
    new OperatorInputWatch(this, [this] { d->operatorActed(); });
    // The one place where a failed pause or resume of the monitor server,
    // whichever action met it, reaches the user: the status line.
    d->m_monitorPause.setWarningHandler([this](const QString& text) {
        if (!d->m_pauseWarnings.contains(text))
            d->m_pauseWarnings.append(text);
        setStatusBarMsg(d->m_statusText, true);
    });

    updateLanguage();
    d->m_copiedItems.clear();
    updateActionsByLoading();

    d->m_pAddCabinetsDialog = new AddCabinetsDialog(this);
    d->m_pProcessingDialog = new Dialog_Processing(this);
    d->checkConnection(
        connect(d->m_pProcessingDialog, &Dialog_Processing::cancelClicked, this, &MainWindow::on_closedDialogprocess),
        "processingDialog.cancelClicked");
    d->m_pSaveProcessingDialog = new Dialog_Processing(this);
    d->m_pDetachedProcessingDialog = new Dialog_Processing(nullptr);
    d->connectMaintenanceSignals();
    disableLaterActions();
    d->initFirmwareActions();
    d->m_deviceWindow->connectActions();
    d->m_deviceRefresh->initDeviceListConnections();
    initMonitorService();
    d->connectProjectActions();
    d->initSendActions();
    d->m_multiBatchJob.connectActions(d->m_pDeviceToolWidget);
    // The program sets the same sheet application-wide: a second copy here
    // would only make every widget of the window styled over again.
    if (qApp->styleSheet() != d->m_globalStyleSheet)
        setStyleSheet(d->m_globalStyleSheet);
}

void MainWindow::showMaximizedOnScreen()
{
    // Its design size is wider than a small screen (1366x768): restored, its
    // title bar's buttons would lie off the screen's edge. A hidden window
    // keeps the state it had; its normal size is fitted all the same.
    if (!isVisible() && isMaximized())
        setWindowState(windowState() & ~Qt::WindowMaximized);
    if (!isMaximized()) {
        ensurePolished();
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        const QSize within = ScreenFit::within(size(), frameGeometry()).expandedTo(minimumSize());
        if (within != size())
            resize(within);
        move(ScreenFit::onScreen(frameGeometry()));
    }
    showMaximized();
}

MainWindow::~MainWindow()
{
    d->m_closing = true;
    // What is released from here on has no status line to reach.
    d->m_monitorPause.setWarningHandler({});
    // The plug-in's window is a child of this one: released before it goes.
    StartPlugApp::getInstance()->releaseIfParentedTo(this);
    releaseMaintenance();
    d->m_firmwareJob.stop();
    // Drops a running send or solidify without reporting and frees its data.
    d->m_sendJob.release();
    if (d->m_pStatusBarTimer)
        d->m_pStatusBarTimer->stop();
    if (d->m_pCabinetUpdateTimer)
        d->m_pCabinetUpdateTimer->stop();
    // The screens go first: their scenes' undo stacks leave the group, and
    // their signals must not reach a window that is half taken apart.
    for (SceneView* view : qAsConst(d->m_sceneViews)) {
        disconnect(view, nullptr, this, nullptr);
        if (ScreenScene* scene = view->getScreenScene()) {
            disconnect(scene, nullptr, this, nullptr);
            d->m_pUndoGroup->removeStack(scene->getUndoStack());
        }
    }
    d->m_copiedItems.clear();
    d->m_sceneViews.clear();
    d->m_exportModels->releaseExportModels();
    d->m_realTimeSender->releaseSends();
    delete d->m_pMonitorService;
    d->m_pMonitorService = nullptr;
    delete d->m_pAlignmentDialog;
    d->m_pAlignmentDialog = nullptr;
    delete d->m_pAddCabinetsDialog;
    d->m_pAddCabinetsDialog = nullptr;
    delete d->m_pDetachedProcessingDialog;
    d->m_pDetachedProcessingDialog = nullptr;
    qDeleteAll(d->m_cabinetButtons);
    d->m_cabinetButtons.clear();
    delete d->m_pScreenTabWidget;
    d->m_pScreenTabWidget = nullptr;
    qDeleteAll(d->m_deviceList);
    d->m_deviceList.clear();
    qDeleteAll(d->m_onlineDeviceList);
    d->m_onlineDeviceList.clear();
    // The project's backup pairs (emptied, so a second release finds none).
    BackupRecords::freeRecords(d->m_pBackup->records());
    qDeleteAll(d->m_pProjectConfig->cabinetEntries());
    d->m_pProjectConfig->cabinetEntries().clear();
    delete d->m_pProjectConfig;
    d->m_pProjectConfig = nullptr;
    delete d->m_pUi;
    d->m_pUi = nullptr;
}

void MainWindowPrivate::checkConnection(const QMetaObject::Connection& connection, const char* name)
{
    ++m_connectionCount;
    if (!connection)
        m_failedConnections.append(QString::fromLatin1(name));
}

// ---- status bar --------------------------------------------------------------

void MainWindow::setStatusBarMsg(const QString& text, bool isError)
{
    d->showStatusLine(text, isError, StatusLineRule::Kind::Result);
}

void MainWindowPrivate::showStatusLine(const QString& text, bool isError, StatusLineRule::Kind kind)
{
    QLabel* label = m_frame->m_pStatusMessageLabel;
    if (!label || !m_statusRule.admits(kind))
        return;
    if (m_pStatusBarTimer)
        m_pStatusBarTimer->stop();
    m_statusText = text;
    // A result that ran without the monitor server paused is no clean one.
    QStringList parts = m_pauseWarnings;
    if (!text.isEmpty())
        parts.prepend(text);
    const QColor colour = isError || !m_pauseWarnings.isEmpty() ? QColor(240, 70, 70) : QColor(230, 230, 230);
    label->setStyleSheet(QStringLiteral("color:") + colour.name() + QStringLiteral(";font: SimSun Arial;"));
    // A line longer than the status bar's room ends in "…" and is whole in
    // the tool tip (the room is fixed: the bar's right half has its own).
    m_statusShown = parts.join(QStringLiteral("  "));
    label->ensurePolished();
    const QFontMetrics metrics(label->font());
    const int room = label->parentWidget()->contentsRect().width() - 2;
    const QString shown = elidedCaption(metrics, m_statusShown, room);
    label->setToolTip(shown == m_statusShown ? QString() : m_statusShown);
    label->setText(shown);
    m_statusMessageColor = colour;
    m_statusRule.shown(kind, isError, parts.isEmpty());
    if (m_pStatusBarTimer && m_statusRule.expires())
        m_pStatusBarTimer->start(StatusLineRule::ExpiryMs);
}

void MainWindowPrivate::operatorActed()
{
    // The result held on the line has been seen: from now on it has its time.
    if (m_statusRule.operatorActed() && m_pStatusBarTimer && m_statusRule.expires())
        m_pStatusBarTimer->start(StatusLineRule::ExpiryMs);
}

void MainWindow::showStatusProgress(const QString& text)
{
    // A result on show (an empty firmware folder, a failed save) stays; the
    // progress lines of a refresh do not overwrite it.
    d->showStatusLine(text, false, StatusLineRule::Kind::Progress);
}

void MainWindow::slot_notifyToStatusBar(const QString& text, bool ok)
{
    setStatusBarMsg(text, !ok);
}

void MainWindow::slot_cancelStatusBar()
{
    // While an action runs unpaused its warning stays on show.
    if (d->m_monitorPause.runsUnpaused() && !d->m_pauseWarnings.isEmpty()) {
        setStatusBarMsg(QString(), true);
        return;
    }
    d->m_pauseWarnings.clear();
    d->m_statusText.clear();
    d->m_statusShown.clear();
    if (d->m_frame->m_pStatusMessageLabel) {
        d->m_frame->m_pStatusMessageLabel->clear();
        d->m_frame->m_pStatusMessageLabel->setToolTip(QString());
    }
    if (d->m_pStatusBarTimer)
        d->m_pStatusBarTimer->stop();
}

QString MainWindow::statusText() const
{
    return d->m_frame->m_pStatusMessageLabel ? d->m_statusShown : QString();
}

// ---- state -------------------------------------------------------------------

QString MainWindow::getProjectName() const
{
    return d->m_pProjectConfig ? d->m_pProjectConfig->getProject() : QString();
}

QString MainWindow::getProjectPath() const
{
    return d->m_pProjectConfig ? d->m_pProjectConfig->getPath() : QString();
}

void MainWindow::setAutoLine(bool autoLine)
{
    if (d->m_pSystemConfig)
        d->m_pSystemConfig->setAutoLine(autoLine);
}

// The ribbon, the Advanced page and the buttons that need a connected
// device follow the working mode; offline the device tab keeps only the
// actions that work without hardware.
void MainWindow::setOnlineMode(bool online)
{
    d->m_isOnline = online;
    if (d->m_pProjectConfig)
        d->m_pProjectConfig->setisOnline(online);

    // Property tabs: the Advanced page only online.
    const int advanceIndex = d->m_pRightTabWidget->indexOf(d->m_pAdvanceScrollArea);
    if (online && advanceIndex < 0)
        d->m_pRightTabWidget->addTab(d->m_pAdvanceScrollArea, tr("高级"));
    else if (!online && advanceIndex >= 0)
        d->m_pRightTabWidget->removeTab(advanceIndex);
    d->m_pRightTabWidget->setCurrentIndex(0);
    if (d->m_pCabinetPropertyFrame) {
        d->m_pCabinetPropertyFrame->setTestDisplayEnabled(online);
        // Locating a cabinet needs its receiving card: online only.
        if (online)
            d->m_pCabinetPropertyFrame->showBeacon();
        else
            d->m_pCabinetPropertyFrame->hideBeacon();
    }

    // Tool buttons.
    d->m_pDeviceToolWidget->setConnectGroupVisible(online);
    d->m_pDeviceToolWidget->setReconnectBtnVisible(online);
    d->m_pDeviceToolWidget->setRefreshBtnVisible(online);
    d->m_pDeviceToolWidget->setApertureBtnVisible(online);
    d->m_pDeviceToolWidget->setScreenToolGroupVisible(online);
    d->m_pDeviceToolWidget->setMappingBtnVisible(online);
    d->m_pDeviceToolWidget->setTestDisplayBtnVisible(online);
    d->m_pDeviceToolWidget->setToolFactoryBtnVisible(online);
    d->m_pDeviceToolWidget->setBrightnessAdjustBtnVisible(online);
    d->m_pDeviceToolWidget->setMultiBatchBtnVisible(online);
    d->m_pEditToolWidget->setSolidifyBtnVisible(online);
    d->m_pEditToolWidget->setOnlineStateCheckDisabled(!online);

    d->m_pAddOfflineDevicesButton->setVisible(!online);
    d->m_pClearOfflineDevicesButton->setVisible(true);

    // The monitoring tab only online.
    const int monitorIndex = d->m_pToolTabWidget->indexOf(d->m_pMonitorWidget);
    if (!online && monitorIndex >= 0) {
        d->m_pToolTabWidget->removeTab(monitorIndex);
        d->m_pUi->frame_center->show();
        d->m_pUi->frame_left->show();
        d->m_pUi->frame_right->show();
        if (d->m_pMonitorHub)
            d->m_pMonitorHub->hide();
    } else if (online && monitorIndex < 0) {
        d->m_pToolTabWidget->insertTab(3, d->m_pMonitorWidget, tr("监控"));
    }
    d->m_pToolTabWidget->setCurrentIndex(2);
    if (d->m_pColourPage)
        d->m_pColourPage->applyModeToColourPanels(online);
    // The mode's texts once per mode and language; the line is emptied as a
    // retranslation empties it.
    if (d->m_textsOnline != int(online))
        updateLanguage();
    else
        d->showStatusLine(QString(), false, StatusLineRule::Kind::Progress);
}

// ---- queries over cabinets ----------------------------------------------------

CabinetInfo* MainWindow::firstOnlineCabinet(const QList<CabinetInfo*>& cabinets)
{
    for (CabinetInfo* cabinet : cabinets) {
        if (cabinet && cabinet->isOnline())
            return cabinet;
    }
    return nullptr;
}

void MainWindow::on_closedDialogprocess()
{
    if (d->m_pProcessingDialog && d->m_pProcessingDialog->isVisible())
        d->m_pProcessingDialog->hide();
}

void MainWindow::setServerConnected(bool connected)
{
    d->m_serverConnected = connected;
    // The working windows a death leaves open give the cards back what
    // they changed once the server is back.
    d->m_seamWindowJob.serverConnectionChanged(connected);
    d->m_multiBatchJob.serverConnectionChanged(connected);
}

bool MainWindow::isServerConnected() const
{
    return d->m_serverConnected;
}

void MainWindow::setCurrentLanguage(const QString& name)
{
    d->m_currentLanguageName = name;
}

QString MainWindow::currentLanguageName() const
{
    return d->m_currentLanguageName;
}

void MainWindow::setCopyRightInfo(CopyRightInfo* info)
{
    d->m_pCopyRightInfo = info;
}

bool MainWindow::isOnline() const
{
    return d->m_isOnline;
}

Dialog_Processing* MainWindow::processingDialog() const
{
    return d->m_pProcessingDialog;
}

MainWindowWidgets MainWindow::widgets() const
{
    return MainWindowWidgets(*d);
}

QColor MainWindow::statusColor() const
{
    return d->m_statusMessageColor;
}



































QStringList MainWindow::failedConnections() const
{
    return d->m_failedConnections;
}

int MainWindow::connectionCount() const
{
    return d->m_connectionCount;
}
