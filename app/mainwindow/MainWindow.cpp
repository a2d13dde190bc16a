// Construction, teardown, the status bar, the working mode and the small
// state accessors of the main window.

#include "MainWindow.h"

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
#include "EditorState.h"
#include "EditToolWidget.h"
#include "ExportModels.h"
#include "KvTabWidget.h"
#include "MainWindowFrameWidgets.h"
#include "MonitorWidget.h"
#include "ProjectConfig.h"
#include "RealTimeSender.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "TableWidgetEx.h"
#include "Ui_MainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QMutexLocker>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QUndoGroup>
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

MainWindow::MainWindow(ScreenInfPublisher* publisher, QWidget* parent)
    : Kv::Widgets::FramelessWindow(true, parent)
    , m_pUi(new Ui_MainWindow)
    , m_frame(std::make_unique<MainWindowFrameWidgets>())
    , m_placement(std::make_unique<DevicePlacement>(*this))
    , m_exportModels(std::make_unique<ExportModels>(*this))
    , m_realTimeSender(std::make_unique<RealTimeSender>(*this))
    , m_deviceLists(std::make_unique<DeviceLists>(*this))
    , m_drawer(std::make_unique<DeviceDrawerController>(*this))
    , m_deviceRefresh(std::make_unique<DeviceRefresh>(*this))
    , m_deviceMatching(std::make_unique<DeviceMatching>(*this))
{
    m_globalStyleSheet = readGlobalStyleSheet();
    m_pScreenInfPublisher = publisher;
    m_pUi->setupUi(this);
    setMinimumSize(1200, 700);
    initTitleBar();

    m_frame->m_pMainFrame = new QFrame(this);
    m_frame->m_pMainFrame->setFrameShape(QFrame::NoFrame);
    m_frame->m_pMainFrame->setObjectName(QStringLiteral("mainFrame"));
    m_frame->m_pMainFrame->setStyleSheet(QStringLiteral(
        "#mainFrame{background:rgb(8,7,12);}QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);"
        "font:SimSun Arial;border:1px solid rgb(30,30,34);}"));

    initWindow();
    m_pUndoGroup = new QUndoGroup(this);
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
    auto* centralLayout = new QVBoxLayout(m_frame->m_pMainFrame);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    centralLayout->addWidget(m_pUi->monitorHub);
    centralLayout->addSpacing(1);
    setCentralWidget(m_frame->m_pMainFrame);
    initFrame();

    m_pStatusBarTimer = new QTimer(this);
    m_pStatusBarTimer->setSingleShot(true);
    checkConnection(connect(m_pStatusBarTimer, &QTimer::timeout, this, &MainWindow::slot_cancelStatusBar),
                    "statusBarTimer.timeout");
    setStatusBarMsg(tr("状态栏"), false);

    updateLanguage();
    m_copiedItems.clear();
    updateActionsByLoading();

    m_pAddCabinetsDialog = new AddCabinetsDialog(this);
    m_pProcessingDialog = new Dialog_Processing(this);
    checkConnection(connect(m_pProcessingDialog, &Dialog_Processing::cancelClicked, this,
                            &MainWindow::on_closedDialogprocess),
                    "processingDialog.cancelClicked");
    m_pSaveProcessingDialog = new Dialog_Processing(this);
    m_pDetachedProcessingDialog = new Dialog_Processing(nullptr);
    connectMaintenanceSignals();
    disableLaterActions();
    enableMaintenanceActions();
    initFirmwareActions();
    m_deviceRefresh->initDeviceListConnections();
    initMonitorService();
    connectProjectActions();
    initSendActions();
    setStyleSheet(m_globalStyleSheet);
}

MainWindow::~MainWindow()
{
    m_closing = true;
    releaseMaintenance();
    stopFirmwareWork();
    releaseSendChain();
    if (m_pStatusBarTimer)
        m_pStatusBarTimer->stop();
    if (m_pCabinetUpdateTimer)
        m_pCabinetUpdateTimer->stop();
    // The screens go first: their scenes' undo stacks leave the group, and
    // their signals must not reach a window that is half taken apart.
    for (SceneView* view : qAsConst(m_sceneViews)) {
        disconnect(view, nullptr, this, nullptr);
        if (ScreenScene* scene = view->getScreenScene()) {
            disconnect(scene, nullptr, this, nullptr);
            m_pUndoGroup->removeStack(scene->getUndoStack());
        }
    }
    m_copiedItems.clear();
    m_sceneViews.clear();
    m_exportModels->releaseExportModels();
    m_realTimeSender->releaseSends();
    releaseMonitorService();
    delete m_pAlignmentDialog;
    m_pAlignmentDialog = nullptr;
    delete m_pAddCabinetsDialog;
    m_pAddCabinetsDialog = nullptr;
    delete m_pDetachedProcessingDialog;
    m_pDetachedProcessingDialog = nullptr;
    qDeleteAll(m_cabinetButtons);
    m_cabinetButtons.clear();
    delete m_pScreenTabWidget;
    m_pScreenTabWidget = nullptr;
    qDeleteAll(m_deviceList);
    m_deviceList.clear();
    qDeleteAll(m_onlineDeviceList);
    m_onlineDeviceList.clear();
    // The project's backup pairs (emptied, so a second release finds none).
    BackupRecords::freeRecords(m_pBackup->records());
    qDeleteAll(m_pProjectConfig->cabinetEntries());
    m_pProjectConfig->cabinetEntries().clear();
    delete m_pProjectConfig;
    m_pProjectConfig = nullptr;
    delete m_pUi;
    m_pUi = nullptr;
}

void MainWindow::checkConnection(const QMetaObject::Connection& connection, const char* name)
{
    ++m_connectionCount;
    if (!connection)
        m_failedConnections.append(QString::fromLatin1(name));
}

// ---- status bar --------------------------------------------------------------

void MainWindow::setStatusBarMsg(const QString& text, bool isError)
{
    if (!m_frame->m_pStatusMessageLabel)
        return;
    if (m_pStatusBarTimer)
        m_pStatusBarTimer->stop();
    const QColor colour = isError ? QColor(240, 70, 70) : QColor(230, 230, 230);
    m_frame->m_pStatusMessageLabel->setStyleSheet(QStringLiteral("color:") + colour.name() +
                                         QStringLiteral(";font: SimSun Arial;"));
    m_frame->m_pStatusMessageLabel->setText(text);
    m_statusMessageColor = colour;
    if (m_pStatusBarTimer)
        m_pStatusBarTimer->start(StatusMessageMs);
}

void MainWindow::slot_notifyToStatusBar(const QString& text, bool ok)
{
    setStatusBarMsg(text, !ok);
}

void MainWindow::slot_cancelStatusBar()
{
    if (m_frame->m_pStatusMessageLabel)
        m_frame->m_pStatusMessageLabel->clear();
    if (m_pStatusBarTimer)
        m_pStatusBarTimer->stop();
}

QString MainWindow::statusText() const
{
    return m_frame->m_pStatusMessageLabel ? m_frame->m_pStatusMessageLabel->text() : QString();
}

// ---- state -------------------------------------------------------------------

QString MainWindow::getProjectName() const
{
    return m_pProjectConfig ? m_pProjectConfig->getProject() : QString();
}

QString MainWindow::getProjectPath() const
{
    return m_pProjectConfig ? m_pProjectConfig->getPath() : QString();
}

void MainWindow::setAutoLine(bool autoLine)
{
    if (m_pSystemConfig)
        m_pSystemConfig->setAutoLine(autoLine);
}

// The ribbon, the Advanced page and the buttons that need a connected
// device follow the working mode; offline the device tab keeps only the
// actions that work without hardware.
void MainWindow::setOnlineMode(bool online)
{
    m_isOnline = online;
    if (m_pProjectConfig)
        m_pProjectConfig->setisOnline(online);

    // Property tabs: the Advanced page only online.
    const int advanceIndex = m_pRightTabWidget->indexOf(m_pAdvanceScrollArea);
    if (online && advanceIndex < 0)
        m_pRightTabWidget->addTab(m_pAdvanceScrollArea, tr("高级"));
    else if (!online && advanceIndex >= 0)
        m_pRightTabWidget->removeTab(advanceIndex);
    m_pRightTabWidget->setCurrentIndex(0);
    if (m_pCabinetPropertyFrame) {
        m_pCabinetPropertyFrame->setTestDisplayEnabled(online);
        m_pCabinetPropertyFrame->hideBeacon();
    }

    // Tool buttons.
    m_pDeviceToolWidget->setConnectGroupVisible(online);
    m_pDeviceToolWidget->setReconnectBtnVisible(online);
    m_pDeviceToolWidget->setRefreshBtnVisible(online);
    m_pDeviceToolWidget->setApertureBtnVisible(online);
    m_pDeviceToolWidget->setScreenToolGroupVisible(online);
    m_pDeviceToolWidget->setMappingBtnVisible(online);
    m_pDeviceToolWidget->setTestDisplayBtnVisible(online);
    m_pDeviceToolWidget->setToolFactoryBtnVisible(online);
    m_pDeviceToolWidget->setBrightnessAdjustBtnVisible(online);
    m_pDeviceToolWidget->setMultiBatchBtnVisible(online);
    m_pEditToolWidget->setSolidifyBtnVisible(online);
    m_pEditToolWidget->setOnlineStateCheckDisabled(!online);

    m_pAddOfflineDevicesButton->setVisible(!online);
    m_pClearOfflineDevicesButton->setVisible(true);

    // The monitoring tab only online.
    const int monitorIndex = m_pToolTabWidget->indexOf(m_pMonitorWidget);
    if (!online && monitorIndex >= 0) {
        m_pToolTabWidget->removeTab(monitorIndex);
        m_pUi->frame_center->show();
        m_pUi->frame_left->show();
        m_pUi->frame_right->show();
    } else if (online && monitorIndex < 0) {
        m_pToolTabWidget->insertTab(3, m_pMonitorWidget, tr("监控"));
    }
    m_pToolTabWidget->setCurrentIndex(2);
    updateLanguage();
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

bool MainWindow::isSameCabinetType(const QList<CabinetInfo*>& cabinets)
{
    if (cabinets.isEmpty() || !cabinets.first())
        return false;
    const QString uuid = cabinets.first()->getStrUuid();
    for (const CabinetInfo* cabinet : cabinets) {
        if (!cabinet || cabinet->getStrUuid() != uuid)
            return false;
    }
    return true;
}

// A configuration path names a file under the application data folder; a
// path that climbs out of it counts as missing.
bool MainWindow::allCabinetConfigFilesExist(const QList<CabinetInfo*>& cabinets)
{
    if (cabinets.isEmpty())
        return false;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString root = QDir::cleanPath(base);
    for (const CabinetInfo* cabinet : cabinets) {
        if (!cabinet)
            return false;
        const QString path = cabinet->getCabinetConfigPath();
        if (path.isEmpty())
            return false;
        const QString full = QDir::cleanPath(base + path);
        if (!full.startsWith(root + QLatin1Char('/')) || !QFileInfo::exists(full))
            return false;
    }
    return true;
}

bool MainWindow::hasSelectedCabinet(QGraphicsScene* scene)
{
    if (!scene)
        return false;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (item->type() == QGraphicsItem::UserType + 2 && item->isSelected())
            return true;
    }
    return false;
}

void MainWindow::on_closedDialogprocess()
{
    if (m_pProcessingDialog && m_pProcessingDialog->isVisible())
        m_pProcessingDialog->hide();
}
