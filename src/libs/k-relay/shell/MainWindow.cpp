/*
 * Runs the plug-in's main widget between the operator, the device adapter and the files shared
 * with the main program. Tool bar signals become settings queued on the adapter, whose results
 * return through slot_NotifyCompletedApply and drive the wait dialog, the logs and the send list.
 * A second path starts when the command file's watcher reports a stop: the saved parameter file is
 * read, copied per device, sent, and answered in a file. The device descriptions have to reach the
 * adapter before the server link starts, and on destruction the adapter goes before the records it
 * points into.
 */
#include "MainWindow.h"
#include "KRelayLater.h"
#include "ShownNumbers.h"

#include "ConfigFile.h"
#include "CustomMegBox.h"
#include "DevXmlserialize.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceInfoConfig.h"
#include "DeviceInfoWatcher.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "Dialog_Processing.h"
#include "EventArgs.h"
#include "GUserDataLogUtils.h"
#include "KRelayCmdParser.h"
#include "KRelayConfig.h"
#include "KRelayGlobals.h"
#include "KRelayMainWindow.h"
#include "KRelayResultText.h"
#include "KRelaySharedFiles.h"
#include "KRelayTimeScale.h"
#include "KRelayWatcher.h"
#include "Loger/Loger.h"
#include "MainBrowseWidget.h"
#include "MainStatusBar.h"
#include "MainToolBar.h"
#include "ModalSeam.h"
#include "NotifyRegisterErrorEventArgs.h"
#include "ProcessControl.h"
#include "ST_AdapterSetting.h"
#include "SendCardforKrelayAccessor.h"
#include "TessmateConfig.h"
#include "ToolDialogApply.h"
#include "dialogs/helpAbout.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <dlfcn.h>

namespace krelay {

namespace {

// The required protocol versions (single-precision constants, as stored).
const QMap<int, double>& requiredVersions()
{
    // Keys are model ids as returned by getDevModelID. The f suffix counts: double(1.7f) is about
    // 1.70000005, so it equals a float 1.7 widened to double but not the double literal 1.7.
    static const QMap<int, double> table{
        {0x6105, double(1.7f)}, {0x6118, double(1.1f)}, {0x1101, double(4.7f)}, {0x6116, double(1.2f)},
        {0x6112, double(1.4f)}, {0x6101, double(4.6f)}, {0x6106, double(1.7f)}, {0x6113, double(1.4f)},
        {0x6108, double(1.2f)}, {0x6107, double(1.7f)}, {0x6119, double(1.1f)}, {0x1104, double(1.0f)},
        {0x6117, double(1.2f)}, {0x1103, double(1.2f)}, {0x0101, double(4.7f)}, {0x6110, double(1.0f)},
        {0x0001, double(4.7f)}, {0x6104, double(1.2f)}};
    return table;
}


} // namespace

namespace {
// The static inside the function is built on first use, so the override can be set or read at any
// moment of the start. An empty string means that there is no override.
QString& programFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

// The plug-in's files lie beside the library (hosted: the main program's
// folder; stand-alone: the program's own, set by its start).
QString MainWindow::programFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    // dladdr finds the loaded object that contains an address. Given this function's own address
    // it names this library, wherever the host program lies. It returns 0 on failure, and then the
    // program's own folder is used.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&MainWindow::programFolder), &info) != 0 && info.dli_fname)
        return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    return QCoreApplication::applicationDirPath();
}

// Works for later lookups only: the constructor has already read the device descriptions from the
// folder valid at that time. An empty string brings back the automatic lookup.
void MainWindow::setProgramFolder(const QString& folder)
{
    programFolderOverride() = folder;
}

QString MainWindow::serverPath()
{
    return programFolder() + QStringLiteral("/KRelayRC/HalvServerProvider/")
           + ProcessControl::executableName(QStringLiteral("HalvServerProvider"));
}

// Turns the shown label into a file path: "français(fr)" gives KRelayRC/Lang/K-Relay_fr.qm below
// the program folder. An unknown label gives the English file, and slot_languageChanged recognises
// that case by the ending "_en.qm".
QString MainWindow::languageFile(const QString& label)
{
    static const QMap<QString, QString> files{{QStringLiteral("中文(zh-cn)"), QStringLiteral("zh_CN")},
                                              {QStringLiteral("English(en)"), QStringLiteral("en")},
                                              {QStringLiteral("français(fr)"), QStringLiteral("fr")},
                                              {QStringLiteral("Deutsch(de)"), QStringLiteral("de")},
                                              {QStringLiteral("español(es)"), QStringLiteral("es")},
                                              {QStringLiteral("русский(ru)"), QStringLiteral("ru")}};
    return programFolder() + QStringLiteral("/KRelayRC/Lang/K-Relay_") + files.value(label, QStringLiteral("en"))
           + QStringLiteral(".qm");
}

// The order of the steps counts: descriptions, link timer, widgets, adapter connections, first
// device list, timers and last the file watchers. The command file's slot uses the send timer, so
// that timer must exist before the watch begins.
MainWindow::MainWindow(QList<DeviceBaseInfo> devices, bool standaloneStart, QWidget* parent)
    : QWidget(parent)
    , m_bStandaloneStart(standaloneStart)
    , m_versionTable(requiredVersions())
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        m_iAvailableWidth = screen->availableGeometry().width();
    setFocus(Qt::ActiveWindowFocusReason);
    setCursor(Qt::ArrowCursor);

    // The descriptions go to the adapter before its link exists: the
    // accessor takes them when it is built.
    loadDevicesFromXML(programFolder() + QStringLiteral("/KRelayRC/Devices"));
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->setDeviceCapabilityMap(m_capabilityMap);
    // The link's registration waits for the server: the window paints first.
    m_pLinkTimer = new QTimer(this);
    // The fallback for a window that is not painted, for instance one that stays hidden. Otherwise
    // a paint event starts the link and startServerLink stops this timer.
    m_pLinkTimer->setSingleShot(true);
    connect(m_pLinkTimer, &QTimer::timeout, this, &MainWindow::startServerLink);
    // Counted from the event loop's first turn, not from a slow construction.
    krelayLater(m_pLinkTimer, 0, [this] { m_pLinkTimer->start(LinkFallbackMs); });

    setupWidgets();
    connectAdapter();
    if (m_pBrowseWidget)
        m_pBrowseWidget->updateDeviceList(devices);

    // Limits the time for one device of a send. slot_NotifyCompletedApply starts it anew while
    // devices remain, and answerSend stops it. When it runs out, the copies are released and the
    // main program gets the failure answer.
    m_pSendTimer = new QTimer(this);
    m_pSendTimer->setSingleShot(true);
    connect(m_pSendTimer, &QTimer::timeout, this, [this] {
        if (m_sendList.isEmpty())
            return;
        KRELAY_LOG(QStringLiteral("离线参数发送超时"));
        releaseSendListLater();
        answerSend(KRelaySharedFiles::sendFailed());
    });
    // Ends the wait shown at the start if no device reports in time.
    m_pFirstWaitTimer = new QTimer(this);
    m_pFirstWaitTimer->setSingleShot(true);
    connect(m_pFirstWaitTimer, &QTimer::timeout, this, &MainWindow::hideFirstWait);

    m_pCommandFileWatcher = new KRelayWatcher(this);
    connect(m_pCommandFileWatcher, &KRelayWatcher::siganl_stopMonitor, this, &MainWindow::slot_sendResults);
    // This file carries the request to send, the device info file below names the device meant.
    // They are watched separately, so applyConfigFile reads the second one again itself instead of
    // relying on the order of the signals.
    m_pCommandFileWatcher->watcherFile(KRelayConfig::getKRelayConfigFilePath());
    m_pDeviceInfoWatcher = new DeviceInfoWatcher(this);
    connect(m_pDeviceInfoWatcher, &DeviceInfoWatcher::signal_dataChanged, this, &MainWindow::slot_dataChanged);
    m_pDeviceInfoWatcher->watcherFile(DeviceInfoConfig::getDeviceInfoFilePath());

}

MainWindow::~MainWindow()
{
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // Results arrive over a direct connection, and their slot uses widgets that are deleted below,
    // so the connections have to go first.
    disconnect(adapter, nullptr, this, nullptr);
    if (m_pToolkitTranslator) {
        QCoreApplication::removeTranslator(m_pToolkitTranslator);
        delete m_pToolkitTranslator;
        m_pToolkitTranslator = nullptr;
    }
    if (m_pTranslator) {
        QCoreApplication::removeTranslator(m_pTranslator);
        delete m_pTranslator;
        m_pTranslator = nullptr;
    }
    // Every record the device list held, each once: the tree frees those
    // that leave it, the rest are this widget's.
    const QList<DeviceSendCardParas*> records = m_pBrowseWidget ? m_pBrowseWidget->takeRecords()
                                                                : QList<DeviceSendCardParas*>();
    // Deleted here and not left to the QWidget base, whose destructor would free the children only
    // after the records and descriptions below are gone. A child deleted early leaves its parent's
    // list, so it is not freed twice.
    delete m_pToolBar.data();
    delete m_pBrowseWidget.data();
    delete m_pStatusBar.data();
    // The adapter goes first: its worker and queued settings point into the
    // aggregates and descriptions.
    DeviceDataAdapterForKrelay::deleteInstance();
    clearSendList();
    // Copies parked by releaseSendListLater whose postponed release has not run yet.
    qDeleteAll(m_sendListDone);
    m_sendListDone.clear();
    qDeleteAll(records);
    m_deviceMap.clear();
    m_capabilityMap.clear();
    // The map's capability pointers come from this object, so the map is emptied before it goes.
    m_pDescriptions.reset();
}

// The loader object is kept beside the map, because the capability pointers in the map come out of
// it. The second part of the map's key is the model id, which slotCurrentDeviceChangeFailed
// compares.
void MainWindow::loadDevicesFromXML(const QString& folder)
{
    m_pDescriptions = std::make_unique<DevXmlserialize>();
    m_pDescriptions->loadDevicesFromXML(QFileInfo(folder).absoluteFilePath());
    m_capabilityMap = m_pDescriptions->getDeviceCapMap();
    for (DeviceCapability* capability : qAsConst(m_capabilityMap)) {
        if (capability)
            capability->initDataForVideoSourceInput();
    }
}

void MainWindow::setupWidgets()
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(tr("k-relay"));
    resize(0, 0);
    setStyleSheet(QStringLiteral("#MainWindow{background-color:rgb(48,50,56);border-style:solid;border-color:rgb(210,"
                                 "210,210); border-width:1px 1px 1px 1px;font:SimSun Arial;}"));
    m_pToolBar = new MainToolBar(-1, -1, this);
    m_pBrowseWidget = new MainBrowseWidget(-1, -1, this);
    m_pStatusBar = new MainStatusBar(-1, -1, this);
    m_pToolBar->setFixedHeight(70);
    // A fixed width of at least 1, also when no screen gave a usable width.
    m_pStatusBar->setFixedSize(qMax(m_iAvailableWidth, 1), m_iStatusBarHeight);

    setupToolDialogs();
    setupAddDeviceDialog();

    connect(m_pToolBar, &MainToolBar::signal_reconnectMainForm, this, &MainWindow::slot_reconnectMainForm);
    connect(m_pToolBar, &MainToolBar::signal_refreshMainForm, this, &MainWindow::slot_refreshMainForm);
    connect(m_pToolBar, &MainToolBar::signal_syncMainForm, this, &MainWindow::slot_syncMainForm);
    connect(m_pToolBar, &MainToolBar::signal_solidfyMainForm, this, &MainWindow::slot_solidfyMainForm);
    connect(m_pToolBar, &MainToolBar::signal_saveMainForm, this, &MainWindow::slot_saveMainForm);
    connect(this, &MainWindow::sigKeyPress, m_pBrowseWidget, &MainBrowseWidget::sigKeyPress);
    connect(this, &MainWindow::sigKeyRelease, m_pBrowseWidget, &MainBrowseWidget::sigKeyRelease);
    connect(m_pBrowseWidget, &MainBrowseWidget::sigCurrentDeviceChange, this, &MainWindow::slot_CurrentDeviceChange);
    connect(m_pBrowseWidget, &MainBrowseWidget::sigCurrentDeviceChangeFailed, this,
            &MainWindow::slotCurrentDeviceChangeFailed);
    connect(m_pBrowseWidget, &MainBrowseWidget::signal_leftShrink, this, &MainWindow::slot_leftShrink);
    connect(m_pBrowseWidget, &MainBrowseWidget::signal_downShrink, this, &MainWindow::slot_downShrink);
    connect(m_pBrowseWidget, &MainBrowseWidget::signal_rightShrink, this, &MainWindow::slot_rightShrink);
    connect(this, &MainWindow::signal_versionError, m_pBrowseWidget, &MainBrowseWidget::slot_versionError);

    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->setSpacing(0);
    // The tool bar and the browse area enter the layout here. The status bar is sized by hand
    // instead, above and again in resizeEvent.
    m_pMainLayout->addWidget(m_pToolBar, 0);
    m_pMainLayout->addWidget(m_pBrowseWidget, 0);
}

void MainWindow::connectAdapter()
{
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // With a direct connection the slot runs in the emitting thread and ends before the emitter
    // goes on. For that reason slot_NotifyCompletedApply must not free send list entries itself
    // and leaves that to releaseSendListLater.
    connect(adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply, this,
            &MainWindow::slot_NotifyCompletedApply, Qt::DirectConnection);
    // A device list without devices ends the first wait too.
    connect(adapter, &DeviceDataAdapterForKrelay::sigGetSendDeviceParasListAcheived, this,
            [this](DeviceSendCardParas* paras) {
                if (!paras)
                    hideFirstWait();
            });
    // The server's absence stays on the status bar until the link stands again.
    connect(adapter, &DeviceDataAdapterForKrelay::sig_linkFailureChanged, this,
            [this](DeviceDataAdapterForKrelay::LinkFailure failure) {
                // An empty text means that there is no failure. It is not logged, but it still
                // goes to the status bar, where it replaces the earlier notice.
                const QString text = DeviceDataAdapterForKrelay::linkFailureText(failure);
                if (!text.isEmpty())
                    KRELAY_LOG(QStringLiteral("通讯服务断开:") + text);
                if (m_pStatusBar)
                    m_pStatusBar->setLinkFailure(text);
            });
    if (m_pBrowseWidget)
        m_pBrowseWidget->updateDeviceMap(m_deviceMap, m_bStandaloneStart);
}

// Creates the wait dialog on the first call. Later calls change the top window pointer alone, and
// the dialog keeps its first parent. showProcessing calls this with the present pointer, possibly
// null, to get a dialog at all; this widget is then the parent.
void MainWindow::setTopWindow(KRelayMainWindow* window)
{
    m_pTopWindow = window;
    if (!m_pProcessingDialog) {
        m_pProcessingDialog = new Dialog_Processing(window ? static_cast<QWidget*>(window) : this);
        // The plug-in's waits keep their own size, and Escape gives one up.
        m_pProcessingDialog->setFixedSize(450, 130);
        m_pProcessingDialog->setEscapeCancels(true);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // Centres the dialog: an available area of 1920 by 1040 gives x = 960 - 225 = 735 and
            // y = 520 - 65 = 455.
            const QRect area = screen->availableGeometry();
            m_pProcessingDialog->move(area.width() / 2 - m_pProcessingDialog->width() / 2,
                                      area.height() / 2 - m_pProcessingDialog->height() / 2);
        }
        connect(m_pProcessingDialog, &Dialog_Processing::cancelClicked, this, &MainWindow::slotDialogprocessclose);
    }
}

void MainWindow::updateWidgetUI()
{
    if (m_pToolBar)
        m_pToolBar->updateWidgetUI();
    if (m_pBrowseWidget)
        m_pBrowseWidget->updateWidgetUI();
}

void MainWindow::setMonitorThresholdVisible(bool visible)
{
    if (m_pToolBar)
        m_pToolBar->setMonitorThresholdVisible(visible);
}

void MainWindow::setMirrorFlipVisible(bool visible)
{
    if (m_pToolBar)
        m_pToolBar->setMirrorFlipVisible(visible);
}

void MainWindow::setBackupRestoreVisible(bool visible)
{
    if (m_pToolBar)
        m_pToolBar->setBackupRestoreVisible(visible);
}

// ---- current device -------------------------------------------------------------------

void MainWindow::slot_CurrentDeviceChange(DeviceSendCardAssociateBase* handle)
{
    // Even a null handle ends the wait shown at the start, though it changes nothing else.
    hideFirstWait();
    if (!handle)
        return;
    // A handle without a record means that no device is current. With the pointers emptied,
    // Refresh and Save find nothing to act on.
    if (!handle->getParas()) {
        m_pCurrentParas = nullptr;
        m_pCurrentCapability = nullptr;
        updateToolButtons();
        return;
    }
    m_pCurrentParas = handle->getParas();
    m_pFirmwareParas = m_pCurrentParas;
    m_bDeviceUsable = true;
    // The adapter's current device (the save's and the apply's) follows the list.
    DeviceDataAdapterForKrelay::getInstance()->setCurrentDevice(m_pCurrentParas->getDeviceBaseInfo());
    m_pCurrentCapability = m_pCurrentParas->getDeviceCapability();
    updateToolButtons();
    if (m_pTopWindow) {
        // The top window gets the new device's capability, and the empty list with true is the
        // counterpart of the version error sent by slotCurrentDeviceChangeFailed.
        m_pTopWindow->initData(m_pCurrentCapability);
        emit signal_versionError(QList<qreal>(), true);
    }
}

void MainWindow::slotCurrentDeviceChangeFailed(DeviceSendCardAssociateBase* handle)
{
    hideFirstWait();
    // The device was selected but cannot be used. Its record still becomes the current one, while
    // the flag keeps the difference.
    m_bDeviceUsable = false;
    if (!handle) {
        m_pCurrentParas = nullptr;
        m_pFirmwareParas = nullptr;
        return;
    }
    m_pCurrentParas = handle->getParas();
    if (!m_pCurrentParas)
        return;
    const int model = m_pCurrentParas->getDeviceBaseInfo().getDevModelID();
    QList<qreal> versions;
    // Adds the required version once per description of this model: 0x6118 with one description
    // gives a single entry of about 1.1. A model without a description gives an empty list, one
    // missing from the version table gives 0.0.
    for (auto it = m_capabilityMap.cbegin(); it != m_capabilityMap.cend(); ++it) {
        if (it.key().second == model)
            versions.append(m_versionTable.value(model, 0.0));
    }
    emit signal_versionError(versions, m_pCurrentParas->isProtocolVersionOK());
    // A device that failed to become usable is kept here as well, just as after a successful
    // change.
    m_pFirmwareParas = m_pCurrentParas;
}

// ---- tool actions ---------------------------------------------------------------------

bool MainWindow::queueOperation(int tag, DeviceSendCardParas* paras)
{
    // A null record stands for the adapter's selected device. False means that the adapter refused
    // the setting; reportNotQueued has then already run, so callers need no report of their own.
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    ST_AdapterSetting setting;
    setting.m_eTagApply = enum_TagApply(tag);
    // A reset reads the device back once it has restarted with its factory
    // values: without it the records kept the values from before.
    setting.m_eRollbackType = tag == Tag_FactoryReset ? Rollback_FactoryReset : Rollback_None;
    setting.m_pDeviceParas = paras ? paras : adapter->getSelectedParas();
    // The record can still be null when nothing is selected. The setting then goes to the adapter
    // without device data.
    if (setting.m_pDeviceParas)
        setting.m_device = setting.m_pDeviceParas->getDeviceBaseInfo();
    if (adapter->queueAdapterSetting(setting))
        return true;
    reportNotQueued(tag);
    return false;
}

// An operation that could not even start ends with its failure shown.
void MainWindow::reportNotQueued(int tag)
{
    // Builds the result that the adapter would otherwise deliver and sends it through the same
    // slot, so a refused operation also closes the wait dialog and resets its state.
    ST_OperationRes report;
    report.m_eTag = enum_TagApply(tag);
    report.m_bSuccess = false;
    report.m_bInProgress = false;
    // Quiet keeps the message box away. The failure goes to the logs, and for backup and restore
    // the "-1" signals go out too, provided the tag has a label.
    report.m_bQuiet = true;
    // Without the server nothing is connected: the cause is named.
    const QString absence
        = DeviceDataAdapterForKrelay::linkFailureText(DeviceDataAdapterForKrelay::getInstance()->linkFailure());
    report.m_strMessage = absence.isEmpty() ? tr("设备未连接或正忙") : absence;
    slot_NotifyCompletedApply(report);
}

void MainWindow::slot_reconnectMainForm()
{
    DeviceDataAdapterForKrelay::getInstance()->reconnectServer();
}

void MainWindow::slot_refreshMainForm()
{
    if (!m_pCurrentParas)
        return;
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // Connected before the request is queued, so that an early answer is not missed, and for this
    // request alone: the slot disconnects itself. The unique connection keeps a second click from
    // adding a second call per answer.
    connect(adapter, &DeviceDataAdapterForKrelay::sigGetSendDeviceParasListAcheived, this,
            &MainWindow::slot_refreshCurrentDeviceChange, Qt::UniqueConnection);
    m_bRefreshPending = queueOperation(Tag_RefreshDevice, nullptr);
    // A refused request gets no answer. A connection left behind would take the next device record
    // for the result of this refresh.
    if (!m_bRefreshPending)
        disconnect(adapter, &DeviceDataAdapterForKrelay::sigGetSendDeviceParasListAcheived, this,
                   &MainWindow::slot_refreshCurrentDeviceChange);
}

void MainWindow::slot_refreshCurrentDeviceChange(DeviceSendCardParas* paras)
{
    disconnect(DeviceDataAdapterForKrelay::getInstance(), &DeviceDataAdapterForKrelay::sigGetSendDeviceParasListAcheived,
               this, &MainWindow::slot_refreshCurrentDeviceChange);
    m_bRefreshPending = false;
    if (!paras || !m_pBrowseWidget)
        return;
    // The handle lives on the stack for this one call, so refreshCurrentDevice must not keep its
    // address.
    DeviceSendCardAssociateBase handle;
    handle.setParas(paras);
    m_pBrowseWidget->refreshCurrentDevice(&handle);
}

void MainWindow::slot_syncMainForm()
{
    QList<DeviceBaseInfo> devices;
    DeviceDataAdapterForKrelay::getInstance()->readDeviceBaseInfoList(&devices);
    // Without a listed device there is nothing to reset, so the question is not put either.
    if (devices.isEmpty())
        return;
    // A result of 0 counts as a refusal and leaves both the undo history and the device alone.
    if (CustomMegBox::questionMessageBox(this, tr("提示"), tr("确定返回出厂设置吗？"), tr("确定"), tr("取消")) == 0)
        return;
    // The layout's undo history ends with the confirmed reset, not with the question.
    emit m_pBrowseWidget->signal_syncMainForm();
    queueOperation(Tag_FactoryReset, nullptr);
}

void MainWindow::slot_solidfyMainForm()
{
    queueOperation(Tag_Solidify, nullptr);
}

void MainWindow::slot_About()
{
    // While the dialog is open a second request can arrive through its event loop. The pointer
    // already set turns it away.
    if (m_pAboutDialog)
        return;
    m_pAboutDialog = new helpAbout(this);
    ModalSeam::exec(m_pAboutDialog);
    delete m_pAboutDialog;
}

void MainWindow::slotDialogprocessclose()
{
    // Cancelling hides nothing here. It asks the accessor to stop, if there is one.
    if (SendCardforKrelayAccessor* accessor = DeviceDataAdapterForKrelay::getInstance()->getSendCardAccessor())
        accessor->stopLoadProgram();
}

void MainWindow::slot_leftShrink()
{
    // The old state is passed on first and flipped afterwards: a shown left panel gives
    // setShrinkState(0, true), then the flag becomes false. The next two slots do the same with
    // index 1 for the lower and 2 for the right panel.
    if (m_pBrowseWidget)
        m_pBrowseWidget->setShrinkState(0, m_bLeftPanelShown);
    m_bLeftPanelShown = !m_bLeftPanelShown;
}

void MainWindow::slot_downShrink()
{
    if (m_pBrowseWidget)
        m_pBrowseWidget->setShrinkState(1, m_bDownPanelShown);
    m_bDownPanelShown = !m_bDownPanelShown;
}

void MainWindow::slot_rightShrink()
{
    if (m_pBrowseWidget)
        m_pBrowseWidget->setShrinkState(2, m_bRightPanelShown);
    m_bRightPanelShown = !m_bRightPanelShown;
}

// ---- progress and results -------------------------------------------------------------

bool MainWindow::isWindowShown() const
{
    // Without a top window the widget's own window is asked, which can belong to the host. The
    // result decides whether a wait dialog may appear, so a hidden or minimised window does not
    // bring one up.
    const QWidget* top = m_pTopWindow ? static_cast<const QWidget*>(m_pTopWindow) : window();
    return top && top->isVisible() && !top->isMinimized();
}

void MainWindow::slot_NotifyCompletedApply(ST_OperationRes report)
{
    // Takes progress reports and final results alike; m_bInProgress tells them apart. The monitor
    // pause, the send list and the reset are dealt with ahead of the label test, because they are
    // due for tags without a label too. The stored copy lets updateLanguage rewrite the text of a
    // running wait.
    m_lastResult = report;
    // The long transfers' pause of the monitor server ends with their result.
    if (!report.m_bInProgress && ToolDialogApply::MonitorPause::isLong(report.m_eTag))
        ToolDialogApply::MonitorPause::release(report.m_eTag);
    const QString label = KRelayResultText::label(report.m_eTag);
    // The send list's own operation: its end answers the main program.
    // The accessor goes through the adapter's apply list itself; the list's
    // copies are freed once the event loop is back, outside its chain.
    if (report.m_eTag == Tag_ApplyConfigFile && !report.m_bInProgress && !m_sendList.isEmpty()) {
        // Three outcomes: a failure ends the whole send, a success with an empty apply list
        // completes it, and a success with devices still listed gives the next one a fresh time
        // limit.
        if (!report.m_bSuccess) {
            answerSend(KRelaySharedFiles::sendFailed());
            releaseSendListLater();
        } else if (DeviceDataAdapterForKrelay::getInstance()->applyList().isEmpty()) {
            answerSend(KRelaySharedFiles::sendDone());
            releaseSendListLater();
        } else {
            m_pSendTimer->start(KRelayTimeScale::scaled(SendEntryTimeoutMs));
        }
    }
    // The reset's read-back holds what the device now has: the panes show it
    // as after a Refresh, not the values from before the reset.
    if (report.m_eTag == Tag_FactoryReset && !report.m_bInProgress && report.m_bSuccess && m_pCurrentParas
        && m_pBrowseWidget) {
        DeviceSendCardAssociateBase handle;
        handle.setParas(m_pCurrentParas);
        m_pBrowseWidget->refreshCurrentDevice(&handle);
    }
    // A tag without a label stops here: no dialog change, no signal and no log entry.
    if (label.isEmpty())
        return;
    Dialog_Processing* dialog = m_pProcessingDialog;
    const int tag = int(report.m_eTag);
    if (report.m_bInProgress) {
        // Backup and restore show their progress elsewhere, so the text goes out as a signal and
        // the shared wait dialog is put away. The return also keeps these steps out of the logs.
        if (tag == Tag_OneKeyBackup || tag == Tag_RestoreSystemConfig) {
            if (dialog)
                dialog->hide();
            if (tag == Tag_OneKeyBackup)
                emit signal_updateBackupUI(report.m_strMessage);
            else
                emit signal_updateRestoreUI(report.m_strMessage);
            return;
        }
        if (tag == Tag_Solidify) {
            if (dialog) {
                // This wait offers no close button, and it is hidden again as soon as the window
                // itself is not shown.
                dialog->setProcessValue(KRelayResultText::solidifyText(), false);
                if (!isWindowShown())
                    dialog->hide();
                else if (!dialog->isVisible())
                    dialog->showNormal();
                dialog->setCloseButtonVisible(false);
            }
        } else if (tag == Tag_SetDisplayMode || tag == Tag_SetThreshold || tag == Tag_SetSelfTest
                   || tag == Tag_SetSelfTestOther) {
            // These four tags put their text into a message box even while they are marked as in
            // progress, and they do not open the wait dialog. Quiet reports show nothing.
            if (dialog) {
                dialog->hide();
                if (!report.m_bQuiet)
                    CustomMegBox::informationMessageBox(this, tr("提示"), KRelayResultText::boxText(report), tr("确定"));
            }
        } else if (dialog && !report.m_bUpdateProgress) {
            // A report without progress figures opens the wait, still without a close button. The
            // button comes with the first figures in the branch below.
            dialog->setProcessValue(KRelayResultText::progressText(report.m_eTag), false);
            if (isWindowShown() && !dialog->isVisible())
                dialog->showNormal();
            dialog->setCloseButtonVisible(false);
        } else if (dialog && report.m_bUpdateProgress && dialog->isVisible()) {
            // Figures change a dialog that is already visible and do not open a hidden one. The
            // return keeps these frequent updates out of the logs.
            dialog->setProcessValue(KRelayResultText::updateText(report), false);
            dialog->setCloseButtonVisible(true);
            if (!isWindowShown())
                dialog->hide();
            return;
        }
    } else {
        // The first wait and the operations share one dialog. Were the flag left set, the timer of
        // the first wait could later hide the dialog of the next operation.
        m_bFirstWaitShown = false;
        if (dialog) {
            dialog->hide();
            if (!report.m_bQuiet) {
                KRELAY_LOG(tr("提示") + label + report.m_strMessage + QStringLiteral("..."));
                CustomMegBox::informationMessageBox(this, tr("提示"), KRelayResultText::boxText(report), tr("确定"));
            }
        }
        // The text "-1" takes the place of a progress text and marks the failure. The reason, if
        // there is one, is sent ahead of it.
        if (tag == Tag_OneKeyBackup && !report.m_bSuccess) {
            if (!report.m_strMessage.isEmpty())
                emit signal_backupFailureReason(report.m_strMessage);
            emit signal_updateBackupUI(QStringLiteral("-1"));
        }
    }
    // Progress reports of a restore have returned above, so a failure seen here is the final
    // result.
    if (!report.m_bSuccess && tag == Tag_RestoreSystemConfig)
        emit signal_updateRestoreUI(QStringLiteral("-1"));
    // Reached by final results and also by those progress reports that did not return above, so
    // the start of an operation is logged as well as its end.
    const QString message = KRelayResultText::reportMessage(report);
    GUserDataLogUtils::writeUserOperationLog(message, QString(), QString());
    GUserDataLogUtils::writeUserResultLog(message, !report.m_bSuccess);
}

void MainWindow::showProcessing(const QString& text)
{
    // An operation can need the wait before a top window was set. Calling setTopWindow with the
    // present pointer creates the dialog without changing the window.
    if (!m_pProcessingDialog)
        setTopWindow(m_pTopWindow);
    m_pProcessingDialog->setProcessValue(text, false);
    m_pProcessingDialog->showNormal();
}

void MainWindow::hideFirstWait()
{
    // Device changes, empty device lists and the timer all come through here. Without this test
    // they would close the wait of a running operation.
    if (!m_bFirstWaitShown)
        return;
    m_bFirstWaitShown = false;
    if (m_pProcessingDialog)
        m_pProcessingDialog->hide();
}

// ---- language -------------------------------------------------------------------------

void MainWindow::slot_languageChanged(QString name)
{
    // Placed before the language tests, so the wait appears even if the name brings no change of
    // language.
    if (m_bFirstLanguageCall) {
        m_bFirstLanguageCall = false;
        // Only while devices are being read: offline nothing would end the wait.
        if (KRelayGlobals::isOnline() && !m_pCurrentParas) {
            showProcessing(QStringLiteral("正在刷新设备，请稍候。"));
            m_bFirstWaitShown = true;
            m_pFirstWaitTimer->start(KRelayTimeScale::scaled(30000));
        }
    }
    if (name == m_strCurrentLanguage)
        return;
    const QString file = languageFile(name);
    // An unknown label has been given the English file, so the name is corrected to match. With
    // English already in use, "xx" becomes "English(en)" and the next test ends the call.
    if (languageFile(name).endsWith(QStringLiteral("_en.qm")) && name != QStringLiteral("English(en)"))
        name = QStringLiteral("English(en)");
    // A language whose file is missing leaves the present one in place.
    if (name == m_strCurrentLanguage || !QFileInfo(file).isFile())
        return;
    // One translator of the plug-in at a time, removed again with the window.
    auto* translator = new QTranslator(this);
    // The new file is loaded before the old translator is removed. If it cannot be loaded, the
    // translator in use stays installed.
    if (translator->load(file)) {
        if (m_pTranslator) {
            QCoreApplication::removeTranslator(m_pTranslator);
            delete m_pTranslator;
        }
        m_pTranslator = translator;
        QCoreApplication::installTranslator(m_pTranslator);
        // Dates (the file dialogs' too) follow the texts: "K-Relay_fr.qm" -> fr.
        ShownNumbers::setLanguageLocale(QLocale(QFileInfo(file).completeBaseName().section(QLatin1Char('_'), 1)));
        loadToolkitLanguage(file);
    } else {
        delete translator;
    }
    m_strCurrentLanguage = name;
    KRELAY_LOG(QStringLiteral("语言切换:") + name);
    // Installing a translator does not rewrite texts that widgets already hold; this call has them
    // set again.
    updateLanguage();
}

void MainWindow::loadToolkitLanguage(const QString& pluginFile)
{
    // The toolkit's own texts (file dialogs, standard buttons) in the
    // plug-in's language: "K-Relay_fr.qm" -> "qtbase_fr.qm", beside the
    // program or in the toolkit's folder.
    if (m_pToolkitTranslator) {
        QCoreApplication::removeTranslator(m_pToolkitTranslator);
        delete m_pToolkitTranslator;
        m_pToolkitTranslator = nullptr;
    }
    // Without an end index, section takes all that follows the first underscore: "K-Relay_zh_CN"
    // gives "zh_CN", not just "zh".
    const QString name = QStringLiteral("qtbase_")
                         + QFileInfo(pluginFile).completeBaseName().section(QLatin1Char('_'), 1)
                         + QStringLiteral(".qm");
    // If neither folder has the file, the pointer stays null and the plug-in has no toolkit
    // translator installed, since the old one is already gone.
    auto* translator = new QTranslator(this);
    if (translator->load(programFolder() + QStringLiteral("/Lang/") + name)
        || translator->load(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QLatin1Char('/') + name)) {
        m_pToolkitTranslator = translator;
        QCoreApplication::installTranslator(m_pToolkitTranslator);
    } else {
        delete translator;
    }
}

// Hands the language on to the parts that show texts and emits the signal at the end, when
// receivers find the window itself already changed.
void MainWindow::updateLanguage()
{
    if (m_pTopWindow)
        m_pTopWindow->updateLanguage();
    if (m_pToolBar)
        m_pToolBar->updateLanguage();
    if (m_pBrowseWidget)
        m_pBrowseWidget->updateLanguage(m_strCurrentLanguage);
    updateToolDialogLanguage();
    setWindowTitle(tr("k-relay"));
    // A running operation's wait text follows the language; finished results
    // are not shown or logged again.
    if (m_pProcessingDialog && m_pProcessingDialog->isVisible() && m_lastResult.m_bInProgress) {
        // The choice between the three texts follows slot_NotifyCompletedApply. A change to the
        // wait texts there has to be made here too.
        if (m_lastResult.m_eTag == Tag_Solidify)
            m_pProcessingDialog->setProcessValue(KRelayResultText::solidifyText(), false);
        else if (m_lastResult.m_bUpdateProgress)
            m_pProcessingDialog->setProcessValue(KRelayResultText::updateText(m_lastResult), false);
        else if (!KRelayResultText::progressText(m_lastResult.m_eTag).isEmpty())
            m_pProcessingDialog->setProcessValue(KRelayResultText::progressText(m_lastResult.m_eTag), false);
    }
    if (m_pStatusBar) {
        // The status bar was given a finished string in the old language, so the text is fetched
        // again for the failure still present.
        m_pStatusBar->setLinkFailure(
            DeviceDataAdapterForKrelay::linkFailureText(DeviceDataAdapterForKrelay::getInstance()->linkFailure()));
        m_pStatusBar->clearStatusBarMsg();
    }
    emit sigCurrentLanguageChanged(m_strCurrentLanguage);
}

// ---- shared files ---------------------------------------------------------------------

void MainWindow::slot_dataChanged(QString text)
{
    // Stored for the next send request. applyConfigFile prefers what the file holds at that time
    // and falls back on this text when the file is blank.
    m_strDeviceInfoData = text;
}

void MainWindow::slot_NotifyDeviceAdd(QString json)
{
    if (json.isEmpty())
        return;
    QList<DeviceBaseInfo> devices;
    KRelayCmdParser::LoadDevicesJsonString(json, devices);
    if (!m_pBrowseWidget)
        return;
    // Online the list is merely updated, as the values come from the devices. Offline the list is
    // rebuilt and filled from the saved parameter file.
    if (KRelayGlobals::isOnline()) {
        m_pBrowseWidget->updateDeviceList(devices);
        return;
    }
    // The list first: resetting it gives the named device a current
    // aggregate of its own, which would replace what the file put into an
    // earlier one.
    m_pBrowseWidget->resetDeviceList(devices);
    showParameterFile();
}

void MainWindow::showParameterFile()
{
    const QString path = KRelayParamFile::defaultPath();
    // A missing file is a normal case and stays silent. exists() follows links, so a link without
    // a target looks missing; it is let through here so that the failed reading is reported.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return;
    const KRelayParamFile::Status status = applyConfigFile(false);
    // Without a current device there is nothing to show values for, which needs no message.
    if (status == KRelayParamFile::Status::NoDevice)
        return;
    if (status != KRelayParamFile::Status::Ok) {
        // The operator is told; the file stays as it is until a Save puts it aside.
        const QString message = tr("参数文件未载入") + QStringLiteral("-") + KRelayParamFile::statusText(status);
        KRELAY_LOG(message + QLatin1Char(' ') + path);
        GUserDataLogUtils::writeUserResultLog(message, true);
        const QString boxText = message + QLatin1Char('\n') + QDir::toNativeSeparators(path);
        // Not inside the caller: the entry function or a file watch.
        krelayLater(this, 0,
                    [this, boxText] { CustomMegBox::waringMessageBox(this, tr("提示"), boxText, tr("确定")); });
        return;
    }
    // The selected device's aggregate and the panels show what the file holds for it.
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas();
    // The adapter's aggregate and the record of the device list are two objects. The copy below is
    // made only if both stand for the same device, so that one device does not get the values of
    // another.
    if (!current || !m_pCurrentParas
        || !KRelayParamFile::sameDevice(current->getDeviceBaseInfo(), m_pCurrentParas->getDeviceBaseInfo()))
        return;
    *m_pCurrentParas = *current;
    DeviceSendCardAssociateBase handle;
    handle.setParas(m_pCurrentParas);
    m_pBrowseWidget->refreshCurrentDevice(&handle);
}

void MainWindow::answerSend(const QString& answer)
{
    // The paths that end a send meet here. Stopping the timer first keeps a finished request from
    // being answered a second time as a timeout.
    m_pSendTimer->stop();
    KRELAY_LOG(QStringLiteral("通知结果:") + answer);
    TessmateConfig::writeTessmateConfig(TessmateConfig::getTessmateConfigFilePath(), answer);
    emit signal_sendAnswered(answer);
}

void MainWindow::clearSendList()
{
    // The adapter's pointers into the list have to go before the objects themselves.
    dropApplyList();
    qDeleteAll(m_sendList);
    m_sendList.clear();
}

// The adapter's apply list points into the send list.
void MainWindow::dropApplyList()
{
    // The destructor gets here after it has deleted the adapter, so its existence is tested first.
    if (!DeviceDataAdapterForKrelay::hasInstance())
        return;
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // Takes leading entries off the apply list as long as they belong to this send list. With A,
    // B, X and only A and B in m_sendList, X stays for its owner.
    while (!adapter->applyList().isEmpty() && m_sendList.contains(adapter->applyList().first()))
        adapter->removeFirstApplyDevice();
}

// Called from the end of the accessor's chain: the copies go once the event
// loop is back, and a request that comes meanwhile starts a list of its own.
void MainWindow::releaseSendListLater()
{
    dropApplyList();
    // Emptying m_sendList marks the request as ended at once, while the parked copies stay valid
    // for the accessor. They are appended and not assigned, because an earlier batch may still be
    // waiting for its release.
    m_sendListDone.append(m_sendList);
    m_sendList.clear();
    krelayLater(this, 0, [this] {
        qDeleteAll(m_sendListDone);
        m_sendListDone.clear();
    });
}

void MainWindow::sendNextEntry()
{
    // A list without entries counts as done: there was nothing to write to a device.
    if (m_sendList.isEmpty()) {
        answerSend(KRelaySharedFiles::sendDone());
        return;
    }
    // The adapter's apply list: the accessor writes device after device.
    if (!DeviceDataAdapterForKrelay::getInstance()->applyDevices(m_sendList)) {
        // The copies can be freed at once here, since this call comes from the file watch and not
        // from within the accessor's chain.
        clearSendList();
        answerSend(KRelaySharedFiles::sendFailed());
        return;
    }
    // This is the time for the first device; each further one gets the same span from
    // slot_NotifyCompletedApply.
    m_pSendTimer->start(KRelayTimeScale::scaled(SendEntryTimeoutMs));
}

void MainWindow::slot_sendResults(bool stop)
{
    if (!stop)
        return;
    // One request at a time: the running one answers.
    if (!m_sendList.isEmpty())
        return;
    const QString path = KRelayParamFile::defaultPath();
    // Without a parameter file there is nothing to send, and the main program is told that the
    // send is done.
    if (!QFileInfo::exists(path)) {
        answerSend(KRelaySharedFiles::sendDone());
        return;
    }
    const KRelayParamFile::Status status = applyConfigFile(true);
    if (status != KRelayParamFile::Status::Ok) {
        // Entries copied before the failure must go, or the next request would be taken for one
        // that comes during a running send.
        clearSendList();
        answerSend(KRelaySharedFiles::sendFailed());
        // A missing or different device is told to the main program alone. The other failures
        // concern the parameter file itself and go to the user's result log too.
        if (status != KRelayParamFile::Status::NoDevice)
            GUserDataLogUtils::writeUserResultLog(KRelayParamFile::statusText(status), true);
        return;
    }
    sendNextEntry();
}

// Serves two callers. With true, for a send, the device is the one named by the main program and
// each entry is copied into m_sendList. With false, for showing the file offline, the values go
// into the adapter's current aggregate and nothing is queued. The entries read belong to this
// method and are freed on every way out.
KRelayParamFile::Status MainWindow::applyConfigFile(bool deviceInfoMode)
{
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    int requestedModel = 0;
    QString requestedPort;
    if (deviceInfoMode) {
        clearSendList();
        // The main program writes the device first, then the request: the
        // two watchers' signals may come in either order, the file holds it.
        const QString written = ConfigFile::readText(DeviceInfoConfig::getDeviceInfoFilePath());
        // A blank file does not replace the text that the watcher delivered earlier.
        if (!written.trimmed().isEmpty())
            m_strDeviceInfoData = written;
        if (!KRelayCmdParser::parseDeviceInfoText(m_strDeviceInfoData, &requestedModel, &requestedPort)) {
            KRELAY_LOG(QStringLiteral("设备信息错误!") + m_strDeviceInfoData.left(256));
            return KRelayParamFile::Status::NoDevice;
        }
    } else if (!adapter->getCurrentDeviceSendCardParas()) {
        return KRelayParamFile::Status::NoDevice;
    }
    QList<DeviceSendCardParas*> entries;
    const KRelayParamFile::Status status = KRelayParamFile::read(KRelayParamFile::defaultPath(), &entries);
    if (status != KRelayParamFile::Status::Ok) {
        // Reading may have added entries before it failed, so they are freed here as well.
        qDeleteAll(entries);
        return status;
    }
    // Every saved device must be of the model the main program names; a
    // mismatch sends nothing at all.
    for (DeviceSendCardParas* entry : qAsConst(entries)) {
        const DeviceBaseInfo saved = KRelayParamFile::savedIdentity(*entry);
        // All entries are checked before the first one is applied. With 0x6105 requested and
        // entries for 0x6105, 0x6105 and 0x6118, the third ends the call while no aggregate has
        // been changed yet.
        if (deviceInfoMode && saved.getDevModelID() != requestedModel) {
            qDeleteAll(entries);
            return KRelayParamFile::Status::NoDevice;
        }
        if (!deviceInfoMode) {
            DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas();
            if (!current || !KRelayParamFile::sameDevice(saved, current->getDeviceBaseInfo())) {
                qDeleteAll(entries);
                // A file saved for another device is no error when it is only to be shown. The
                // result is Ok, although no value has been taken over.
                return KRelayParamFile::Status::Ok;
            }
        }
    }
    for (DeviceSendCardParas* entry : qAsConst(entries)) {
        const DeviceBaseInfo saved = KRelayParamFile::savedIdentity(*entry);
        if (deviceInfoMode) {
            // Model and port come from the request, the remaining identity from the saved entry.
            // The saved settings thus go to the port that the main program names now, even if they
            // were saved on another one.
            DeviceBaseInfo target(requestedModel, requestedPort, saved.getDeviceID(), saved.isHasChildPort(),
                                  saved.getPortCount(), saved.getDeviceIDAssociate());
            // Has to come before the aggregate is fetched, because it decides which one
            // getCurrentDeviceSendCardParas returns, here and below.
            adapter->setCurrentDevice(target);
            if (DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas())
                current->setDeviceBaseInfo(&target);
        }
        // An entry without an aggregate is passed over. If that happens to all of them, the send
        // list stays empty and sendNextEntry answers with done.
        DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas();
        if (!current)
            continue;
        current->setInputParas(entry->getInputParas());
        current->setOutputParas(entry->getOutputParas());
        current->setColorParas(entry->getColorParas());
        current->setSystemParas(entry->getSystemParas());
        current->setAudioParas(entry->getAudioParas());
        current->setThresholdParas(entry->getThresholdParas());
        current->setMirrorFlipParas(entry->getMirrorFlipParas());
        // For showing, the aggregate takes the identity stored in the file. In a send it already
        // has the requested target from above.
        if (!deviceInfoMode)
            current->setDeviceBaseInfo(entry->getFileDeviceBaseInfo());
        if (deviceInfoMode) {
            // Each entry gets a copy of its own, because a later round can write into the same
            // aggregate. m_sendList owns the copies until clearSendList or releaseSendListLater
            // takes them.
            auto* queued = new DeviceSendCardParas(current->getDeviceBaseInfo(), false);
            *queued = *current;
            m_sendList.append(queued);
        }
    }
    qDeleteAll(entries);
    return KRelayParamFile::Status::Ok;
}

void MainWindow::slot_saveMainForm()
{
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    // The values come from the adapter's current aggregate, the identity from the record selected
    // in the list. If one of the two is missing, the status stays NoDevice and the save is
    // reported as failed.
    DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas();
    const DeviceSendCardParas* selected = m_pCurrentParas;
    KRelayParamFile::Status status = KRelayParamFile::Status::NoDevice;
    if (current && selected)
        status = KRelayParamFile::save(KRelayParamFile::defaultPath(), *current, selected->getDeviceBaseInfo());
    const bool saved = status == KRelayParamFile::Status::Ok;
    emit signal_isSaveFile(saved);
    const QString message = saved ? tr("文件保存成功")
                                  : tr("文件保存失败") + QStringLiteral("-") + KRelayParamFile::statusText(status);
    GUserDataLogUtils::writeUserOperationLog(message, QString(), QString());
    GUserDataLogUtils::writeUserResultLog(message, !saved);
}

// ---- events ---------------------------------------------------------------------------

void MainWindow::startServerLink()
{
    // Paint events and the fallback timer both lead here, and several paints can queue a call
    // before the first one runs. The flag lets just one through; it is set before the link is
    // opened, so calls that arrive meanwhile return at once.
    if (m_bLinkStarted)
        return;
    m_bLinkStarted = true;
    m_pLinkTimer->stop();
    DeviceDataAdapterForKrelay::getInstance()->initServerLink(serverPath(), m_bStandaloneStart);
}

bool MainWindow::event(QEvent* event)
{
    // Queued: the painted window reaches the screen before the link blocks.
    if (event->type() == QEvent::Paint && !m_bLinkStarted)
        krelayLater(this, 0, [this] { startServerLink(); });
    // Strong focus lets the window take the keyboard by tab and by click, which the key handlers
    // below depend on.
    setFocusPolicy(Qt::StrongFocus);
    return QWidget::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Passes the bare key code to the browse area, without modifiers or repeat state. The base
    // class then ignores the event, so it can travel on to the parent widget.
    emit sigKeyPress(event->key());
    QWidget::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    emit sigKeyRelease(event->key());
    QWidget::keyReleaseEvent(event);
}

void MainWindow::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    // A resize can arrive while the status bar does not exist. The width is kept at 1 or more, as
    // in setupWidgets.
    if (m_pStatusBar)
        m_pStatusBar->setFixedSize(qMax(width(), 1), m_iStatusBarHeight);
    QWidget::resizeEvent(event);
}

} // namespace krelay
