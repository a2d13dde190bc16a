#pragma once

#include "EditorTypes.h"
#include "CabinetModelCount.h"
#include "ScreenCreateParam.h"
#include "StructCabinet.h"
#include "enumDevMStypeReult.h"
#include "StatusModelEnums.h"

#include <kvwidgets/FramelessWindow.h>

#include <QBitArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QTemporaryDir>

#include <functional>
#include <memory>


class AddCabinetsDialog;
class CabinetControl;
class DevicePropertyData;
class PortInfo;
class ScreenDataInEditZone;
class DataSendRes;
class HWBinDataBlockInfo;
class HWDeviceBkDataAccessor;
class HWScreenDataAccessor;
class PortInfo;
class ResultDataOfDevice;
class ScannerCardFileAccessor;
class ScreenColorParamConfig;
struct ResultOperationFlags;
struct ScreenData;
class ScreenDataInEditZone;
class ScreenDataInSoftSpace;
class AddOffLineDevicesDialog;
class DeviceCapability;
class DeviceDataAdapter;
class ReadBackCabinetInfo;
class AppGuider;
class CabinetData;
class CabinetInfo;
class CabinetPropertyFrame;
class CabinetButton;
class CabinetsAlignmentDialog;
class CanvasPropertyFrame;
class ComboBoxEx;
class CopyRightInfo;
class BackInfo;
class DeviceBaseInfo;
class Dialog_Processing;
class DeviceControl;
class DeviceToolWidget;
class Drawer;
class DrawerItem;
class EditToolWidget;
class GroupControl;
class HWBinDataBlockInfo;
class HelpToolWidget;
class KvTabBar;
class KvTabWidget;
class MonitorClientProxy;
class MonitorWidget;
class OfflinePortItemFrame;
class PortLoadControls;
class ProjectConfig;
class ScannerCardFileAccessor;
class ScreenInfoInDevice;
class RequestLane;
class HWResetDevice;
class ProjectToolWidget;
class QFrame;
class QGraphicsItem;
class QGraphicsScene;
class QLabel;
class QProcess;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QStatusBar;
class QTimer;
class QToolButton;
class QUndoGroup;
class QVBoxLayout;
class RowLineItem;
class ScreenColorParamConfig;
class ScreenDataInEditZone;
class SceneConfig;
class SceneView;
class ScreenInfPublisher;
class SerializeController;
class StatusModelController;
class ScreenScene;
class StatusBarWidget;
class SystemConfig;
class TableWidgetEx;
class ToolMenuWidget;
class Ui_MainWindow;
class WidgetControllBoard;

// ---- sending ----
#include "MonitorServerPause.h"
#include "ScreenSendJob.h"
// ---- end of sending ----
// ---- firmware ----
#include "FirmwareJob.h"
// ---- end firmware ----

// The hub window of the main program: the ribbon of tool pages, the device
// drawer on the left, one editor tab per screen, the property pages on the
// right, the port-load strip and the status bar. It forwards every editing
// command to the screen of the current tab and shows that screen's
// selection in the property panes. The sources are split by area:
// MainWindow.cpp (construction, teardown, status bar, accessors),
// MainWindowFrame.cpp (the build steps), MainWindowPanels.cpp (side panels
// and ribbon folding), MainWindowEditing.cpp, MainWindowProperty.cpp,
// MainWindowScreens.cpp, MainWindowEvents.cpp, MainWindowLanguage.cpp,
// MainWindowTools.cpp, MainWindowHandOver.cpp; the project archive
// (MainWindowProject*.cpp, MainWindowStartModes.cpp, MainWindowScannerFile.cpp),
// the drawer and device lists (MainWindowDrawer.cpp, MainWindowDevices.cpp,
// MainWindowDeviceRefresh.cpp), placement and export (MainWindowPlacement.cpp,
// MainWindowExport.cpp, MainWindowRealTime.cpp), sending (MainWindowSend.cpp
// over ScreenSendJob, MainWindowMatching.cpp), maintenance
// (MainWindowMaintenance.cpp, MainWindowBackup.cpp, MainWindowPlugin.cpp),
// firmware (MainWindowFirmware.cpp over FirmwareJob), the monitor server
// (MainWindowMonitorService.cpp) and the pause they share
// (MonitorServerPause).
class MainWindow : public Kv::Widgets::FramelessWindow
{
    Q_OBJECT

public:
    explicit MainWindow(ScreenInfPublisher* publisher, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Screens can be numbered 1 to 256; a 257th is refused.
    static constexpr int MaxScreenCount = 256;
    static constexpr int StatusMessageMs = 20000;

    // ---- start window hand-over ----
    // Takes the start window's design hand-over signals; a design handed
    // over opens this window with its first screen.
    void attachStartWindow(AppGuider* guider);
    // A new design: the screen of the wizard's record, on offline devices
    // of the chosen model or on the online devices. False when nothing could
    // be set up (no cabinet type, a refused screen).
    bool createNewProject(const ScreenCreateParam& param, bool autoLine, bool online);

    // ---- state accessors ----
    void setServerConnected(bool connected) { m_serverConnected = connected; }
    bool isServerConnected() const { return m_serverConnected; }
    void setCurrentLanguage(const QString& name) { m_currentLanguageName = name; }
    QString currentLanguageName() const { return m_currentLanguageName; }
    void setCopyRightInfo(CopyRightInfo* info) { m_pCopyRightInfo = info; }
    bool isOnline() const { return m_isOnline; }
    QString getProjectName() const;
    QString getProjectPath() const;
    void setAutoLine(bool autoLine);
    void setOnlineMode(bool online);

    // ---- status bar ----
    void setStatusBarMsg(const QString& text, bool isError = false);
    void slot_notifyToStatusBar(const QString& text, bool ok);
    void slot_cancelStatusBar();
    // The wait dialog's confirmed cancel: hides it.
    void on_closedDialogprocess();
    Dialog_Processing* processingDialog() const { return m_pProcessingDialog; }
    QString statusText() const;
    QColor statusColor() const { return m_statusMessageColor; }

    // ---- side panels and ribbon (frame state machine) ----
    void setLeftPanelShown(bool show);
    void setRightPanelShown(bool show);
    void setBottomPanelShown(bool show);
    void setLeftPanelLocked(bool locked);
    void setRightPanelLocked(bool locked);
    void setBottomPanelLocked(bool locked);
    void slot_leftShrinkPushBtnClicked();
    void slot_rightShrinkPushBtnClicked();
    void slot_leftLockPushBtnClicked();
    void slot_rightLockPushBtnClicked();
    void slot_clickedInScene();
    void slot_shrinkScence();
    void slot_dealToolBarVisibilityEvent();
    bool isLeftPanelShown() const { return m_leftPanelShown; }
    bool isRightPanelShown() const { return m_rightPanelShown; }
    bool isBottomPanelShown() const { return m_bottomPanelShown; }
    bool isLeftPanelLocked() const { return m_leftPanelLocked; }
    bool isRightPanelLocked() const { return m_rightPanelLocked; }
    bool isBottomPanelLocked() const { return m_bottomPanelLocked; }
    bool isToolBarExpanded() const { return m_toolBarExpanded; }

    // ---- editing forwarded to the current screen ----
    void on_toolButton_LeftTopToRightBottom_clicked();
    void on_toolButton_RightTopToLeftBottom_clicked();
    void on_toolButton_RightBottomToLeftTop_clicked();
    void on_toolButton_LeftBottomToRightTop_clicked();
    void on_toolButton_TopRightToBottomLeft_clicked();
    void on_toolButton_TopLeftToBottomRight_clicked();
    void on_toolButton_BottomLeftToTopRight_clicked();
    void on_toolButton_BottomRightToTopLeft_clicked();
    void on_toolButton_ReversalLine_clicked();
    void slot_breakConnectionClicked();
    void slot_copyToolButtonClicked();
    void slot_pasteToolButtonClicked();
    void slot_cutItemFlagChanged(bool cut);
    void updateCopiedData(const QList<QGraphicsItem*>& items);
    void slot_alignmentToolButtonClicked();
    void slot_alignmentType(CabinetAlignMentType type);
    void viewFrontModelAction();
    void viewBackModelAction();
    void on_changedViewCurrentIndexChanged(int index);
    void on_updateGridColor(const QColor& colour);
    void on_notifyStepValue(int step);
    void slot_notifyWidthValue(int width);
    void slot_notifyHeightValue(int height);
    void on_notifyDisabledCanvas(bool disabled);
    void slot_viewConfigChange();
    void slot_backgroundParaChanged(int type, const QColor& colour, const QString& path);
    void on_exitApplication(const QString& lang);
    void applySettingsToView(SceneView* view);
    void updateActions();
    void updateActionsByLoading();
    void undoCurrentScreen();
    void redoCurrentScreen();
    QList<QGraphicsItem*> copiedItems() const { return m_copiedItems; }
    CabinetsAlignmentDialog* alignmentDialog() const { return m_pAlignmentDialog; }

    // ---- property panes ----
    void on_cabinetPostionXValueChanged(int x);
    void on_cabinetPostionYValueChanged(int y);
    void on_cabinetPositionAngleValueChanged(double angle);
    void slot_cabinetEditValue(int angle);
    void slot_cabinetCenterPositionXValueChanged(double x);
    void slot_cabinetCenterPositionYValueChanged(double y);
    void slot_cabinetRotatePoint(enumRotatePoint point);
    void slot_groupPositionXValueChanged(int x);
    void slot_groupPositionYValueChanged(int y);
    void slot_groupAngleValueChanged(double angle);
    void slot_groupsEditValue(int angle);
    void slot_groupCenterPositionXValueChanged(double x);
    void slot_groupCenterPositionYValueChanged(double y);
    void slot_groupRotatePoint(enumRotatePoint point);
    void slot_groupNameChanged(const QString& name);
    void slot_groupColorChanged(const QColor& colour);
    void slot_setCabinetAngle(double angle);
    void on_resetCabinetPosition() {}
    void showTestDisplaySection(bool show);
    void showAdvanceInfoSection(bool show);
    void showCabinetProperty(bool show);
    void showGroupProperty(bool show);
    void showCanvasProperty(bool show);
    void hideAllPropertySections();
    void showSceneProperty(const QColor& grid, bool disabled, int width, int height);
    void slot_showGroupProperty(GroupControl* group);
    void slot_showMultipleGroupProperty(bool several);
    void slot_cabinetAdvanceHeight(int height);
    void onSelectionChanged(ScreenScene* scene);
    void setSingleCabinetSelection(bool single);
    void updateMappingPosition(const QList<CabinetInfo*>& cabinets);
    void slot_modifyXmapPosition(int x);
    void slot_modifyYmapPosition(int y);
    void fillCabinetProperty(const QList<CabinetInfo*>& cabinets);
    int propertyTabHeight() const { return m_propertyTabHeight; }
    int colourTabHeight() const { return m_colourTabHeight; }

    // ---- screen tabs ----
    bool createScreenTab(int number, const QString& name, bool flag);
    // A new screen with the lowest free number and its default name.
    bool addDefaultScreen();
    int firstFreeScreenNumber() const;
    void clearScreenNumbers();
    bool isScreenNumberUsed(int number) const;
    bool parseDefaultScreenName(const QString& name, int* number) const;
    void on_notifyAddTable(int index);
    void on_removeTable(int index);
    void on_currentTableChanged(int index);
    void slot_changeScreenName(const QString& name);
    void slot_addRowCabinetClicked();
    void slot_opControlPosChanged(const QPointF& pos);
    static QList<CabinetInfo*> buildRowCabinets(const ScreenCreateParam& param, const QPointF& pos);
    bool buildNewScreenCabinets(const ScreenCreateParam& param, QList<CabinetInfo*>& cabinets,
                                QList<DeviceBaseInfo*>& devices);
    void slot_notifyCopiedItemsToAllScreen(const QList<QGraphicsItem*>& items);
    int screenCount() const { return m_sceneViews.size(); }
    SceneView* currentView() const;
    ScreenScene* currentScene() const;
    QList<SceneView*> sceneViews() const { return m_sceneViews; }
    void zoomAllViewsToFit();

    // ---- cabinet board and drawer ----
    void setCabinetList(const QList<CabinetData*>& cabinets);
    void addCabinetButton(CabinetData* cabinet);
    void on_controlBoardCabinets(int index);
    void on_notifyAddCabinetModel(QSize size, QString factory, QString name, float uiSize, float uiHSize,
                                  float weight, int power, int voltage, float pitch, QString configPath);
    void addDeviceDrawerItem(Drawer* drawer, DeviceBaseInfo* device, bool expanded, bool pressed);
    void resizeDeviceDrawer(int ports);
    void updateDeviceDrawerItem(const QString& portName, int index, bool online);
    QList<DeviceBaseInfo*> deviceList() const { return m_deviceList; }

    // ---- queries over cabinets ----
    static CabinetInfo* firstOnlineCabinet(const QList<CabinetInfo*>& cabinets);
    static bool isSameCabinetType(const QList<CabinetInfo*>& cabinets);
    static bool allCabinetConfigFilesExist(const QList<CabinetInfo*>& cabinets);
    static bool hasSelectedCabinet(QGraphicsScene* scene);

    // ---- language ----
    void fillLanguageCombo(const QStringList& names);
    void selectLanguageItem(const QString& name);
    void slot_languageChange(int index);
    void updateLanguage();
    static bool isKnownLanguage(const QString& name);

    // ---- tools and help ----
    // How an outside program is started; tests put in their own.
    using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
    static ProgramStarter setProgramStarter(ProgramStarter starter);
    static QString testToolLetter(const QString& language);
    static QString calculatorProgram();
    QString testToolPath() const;
    QString userGuideFile() const;
    void slot_toolCalcuAction();
    void slot_toolVellTestAction();
    void slot_helpUserGuideAction();
    void slot_helpAboutAction();
    void slot_resetPrePicFrameHeight(bool show);
    void slot_prestorePic(const QString& text, bool isError);
    int prestorePictureFrameHeight() const { return m_prestorePictureFrameHeight; }

    // ---- widgets, for tests and the gallery ----
    Ui_MainWindow* ui() const { return m_pUi; }
    KvTabWidget* toolTabWidget() const { return m_pToolTabWidget; }
    QStackedWidget* toolTabStack() const { return m_pToolTabStack; }
    QToolButton* toolBarFoldButton() const { return m_pToolBarFoldButton; }
    ProjectToolWidget* projectToolWidget() const { return m_pProjectToolWidget; }
    DeviceToolWidget* deviceToolWidget() const { return m_pDeviceToolWidget; }
    EditToolWidget* editToolWidget() const { return m_pEditToolWidget; }
    MonitorWidget* monitorWidget() const { return m_pMonitorWidget; }
    HelpToolWidget* helpToolWidget() const { return m_pHelpToolWidget; }
    ToolMenuWidget* toolMenuWidget() const { return m_pToolMenuWidget; }
    KvTabWidget* leftTabWidget() const { return m_pLeftTabWidget; }
    KvTabWidget* rightTabWidget() const { return m_pRightTabWidget; }
    KvTabBar* rightTabBar() const { return m_pRightTabBar; }
    TableWidgetEx* screenTabWidget() const { return m_pScreenTabWidget; }
    CabinetPropertyFrame* cabinetPropertyFrame() const { return m_pCabinetPropertyFrame; }
    CanvasPropertyFrame* canvasPropertyFrame() const { return m_pCanvasPropertyFrame; }
    QWidget* propertyTabContent() const { return m_pPropertyTabContent; }
    QWidget* colourTabContent() const { return m_pColourTabContent; }
    QScrollArea* advanceScrollArea() const { return m_pAdvanceScrollArea; }
    ComboBoxEx* languageCombo() const { return m_pLanguageCombo; }
    ComboBoxEx* testDisplayCombo() const { return m_pTestDisplayCombo; }
    ComboBoxEx* viewCombo() const { return m_pViewCombo; }
    ComboBoxEx* correctionTypeCombo() const { return m_pCorrectionTypeCombo; }
    QList<CabinetButton*> lineButtons() const { return m_pLineButtons; }
    WidgetControllBoard* controlBoard() const { return m_pControlBoard; }
    CabinetButton* addOfflineDevicesButton() const { return m_pAddOfflineDevicesButton; }
    CabinetButton* clearOfflineDevicesButton() const { return m_pClearOfflineDevicesButton; }
    Drawer* deviceDrawer() const { return m_pDeviceDrawer; }
    PortLoadControls* portLoadControls() const { return m_pPortLoadControls; }
    AddCabinetsDialog* addCabinetsDialog() const { return m_pAddCabinetsDialog; }
    QTimer* statusBarTimer() const { return m_pStatusBarTimer; }
    QTimer* cabinetUpdateTimer() const { return m_pCabinetUpdateTimer; }
    QUndoGroup* undoGroup() const { return m_pUndoGroup; }
    ProjectConfig* projectConfig() const { return m_pProjectConfig; }
    // The function-pointer connections made at construction: each one was
    // checked when it was made; the names of those that failed.
    QStringList failedConnections() const { return m_failedConnections; }
    int connectionCount() const { return m_connectionCount; }

    // ---- placement, export models and real-time send ----
    // Where a device frame starts on one screen (its map position).
    struct DeviceOffsetEntry
    {
        QString screenName;
        QPoint position;
    };
    // A device as the offsets know it: model id, port name and index, the
    // values DeviceBaseInfo::operator== compares. A value, so that a device
    // record deleted elsewhere leaves nothing dangling here.
    struct DeviceOffsetKey
    {
        int modelId = 0;
        QString portName;
        int deviceIndex = 0;
        static DeviceOffsetKey of(const DeviceBaseInfo& device);
        bool operator<(const DeviceOffsetKey& other) const;
    };
    // Add-cabinet mode (MainWindowPlacement.cpp).
    void on_addCabinetClicked();
    void on_notifyAddCabinet(QList<CabinetData*> cabinets);
    void on_notifyAddBeenTakenCabinetModel(StructCabinet cabinet);
    void on_cancelAddCabinetMode();
    void clearControlBoardCabinets();
    QList<CabinetButton*> controlBoardCabinetButtons() const { return m_cabinetButtons; }
    // Device placement, offsets and resolution (MainWindowPlacement.cpp).
    void addedDeviceControl(DeviceControl* frame);
    void slot_cabinetsInDeviceChanged(DeviceControl* frame);
    void slot_currDeviceOffsetChange(DeviceControl* frame);
    void slot_removeDeviceControl(const QString& screenName, const DeviceBaseInfo& device);
    void slot_getCurrDeviceResolution(DeviceBaseInfo* device);
    void removeScreenOffsets(const QString& screenName);
    // A renamed screen keeps its frames' offsets.
    void renameScreenOffsets(const QString& oldName, const QString& newName);
    // A device that left the device list loses its offsets.
    void removeDeviceOffsets(const DeviceBaseInfo& device);
    // A project device matched with a connected one hands its offsets over.
    void moveDeviceOffsets(const DeviceBaseInfo& from, const DeviceBaseInfo& to);
    void applyAllDeviceResolutions();
    void refreshAllDeviceControls();
    QSize deviceResolution(DeviceBaseInfo* device, DevicePropertyData* record) const;
    QPoint storedDeviceOffset(DeviceBaseInfo* device) const;
    void applyDeviceResolution(DeviceControl* frame, DevicePropertyData* record);
    void on_notifyCabinetPropertyData(const QList<CabinetControl*>& cabinets);
    QList<DeviceOffsetEntry> deviceOffsets(const DeviceBaseInfo& device) const;
    int deviceOffsetCount() const { return m_deviceOffsets.size(); }
    // Export collector and the pre-stored picture panel's models
    // (MainWindowExport.cpp). The records are the caller's; their cabinets
    // are the scenes' own records.
    QList<ScreenDataInEditZone*> collectScreenCabinets(const QList<DeviceBaseInfo*>& devices, bool& conflict) const;
    static void releaseScreenRecords(QList<ScreenDataInEditZone*>& records);
    void slot_fileExportAction();
    void slot_getPortInfoModel();
    void slot_getDeviceInfoModel();
    void slot_getScreenDataModel();
    void slot_getCommPortInfoModel();
    void slot_getMaxScanCardAreaValue();
    // The models last answered; the port records and the screen record stay
    // valid until the next answer of their slot.
    QList<PortInfo*> portInfoModel() const { return m_portInfoModel; }
    QList<DeviceBaseInfo*> deviceInfoModel() const { return m_deviceInfoModel; }
    ScreenDataInEditZone* screenDataModel() const { return m_pScreenDataModel; }
    QStringList commPortInfoModel() const { return m_commPortInfoModel; }
    int maxScanCardAreaValue() const { return m_maxScanCardAreaValue; }
    // Real-time send and device edit mode (MainWindowRealTime.cpp).
    void slot_currScreenDataChanged();
    void sendRealTimeScreenData();
    void slot_deviceEnterEditMode(DeviceControl* frame, bool enter);
    void slot_realTimeSendComplete(void* sender, bool success);
    int realTimeSendsRunning() const { return m_realTimeSends.size(); }
    bool hardwareToolsEnabled() const { return m_hardwareToolsOn; }
    // ---- maintenance, backup records, plug-in hand-off ----
    // Locate blink: the device page's and the cabinet pane's Beacon buttons.
    void slot_beaconBtnClicked();
    void setBeaconOnSelection(bool on);
    void slot_setBeaconStatus(const QList<CabinetInfo*>& cabinets, bool on, BeaconStatus status);
    void slot_setAllCabinetBeaconStatusComplete(void* sender, bool ok);
    void slot_setCurrCabinetBeaconStatusComplete(void* sender, bool ok);
    bool isBeaconOn() const { return m_beaconOn; }
    // Receiving-card angle of the selected cabinets, kept in the scene only
    // once the cards took it.
    void slot_reorientCabinet();
    void slot_completedSendScannerBoardAngle(bool ok);
    // Mapping display and test patterns of the receiving cards.
    struct SelfTestCommand
    {
        bool mappingOffFirst = false;
        int mode = 0;
        int blackScreen = 0;
        int freeze = 0;
    };
    // The command of a test display choice; false for an index out of 0..11.
    static bool selfTestCommand(int index, SelfTestCommand* command);
    void slot_mappingClicked();
    void on_testDisplayCurrentIndexChanged(int index);
    bool isMappingOn() const { return m_mappingOn; }
    // The one-device list the video-processor plug-in reads; empty for none.
    static QString buildKRelayDeviceJson(const DeviceBaseInfo* device, int count);
    // Port loads: capacity of one output port, the label and the drawer.
    static double portCapacity(bool coaxial, bool enabled8BitLoad);
    void updatePortLoads(bool updateOnly);
    int overloadedPortCount() const { return m_overloadedPortCount; }
    // Factory reset of the device of the selected drawer port.
    static int resetSettlingMs(int modelId);
    // How the settling time after a reset is waited out; tests put in their
    // own clock. The default is a single-shot timer on the window.
    using SettleWait = std::function<void(QObject* context, int ms, std::function<void()> done)>;
    static SettleWait setSettleWait(SettleWait wait);
    void slot_toolFactoryClicked();
    void slot_resetDevResult(bool success, DeviceBaseInfo* device);
    // Video-processor hand-off from a drawer item's settings button.
    void on_curDeviceSettings(DrawerItem* item);
    void openKRelayDevice(DeviceBaseInfo* device);
    static QString deviceUpdateIniPath();
    // Source mapping: the label of a screen's area in the mapping dialog.
    static QString sourceMapLabel(const QString& screenName, int width, int height);
    // The name a screen is labelled with: its scene's name, else its tab text.
    QString sourceMapScreenName(int tabIndex) const;
    // Screen UUID -> label of the device's area on it, over the screens in
    // tab order (a later area of one screen replaces the text).
    QMap<QUuid, QString> sourceMapLabels(const QList<ScreenInfoInDevice*>& areas) const;
    // The dialog's answer: the frames of the current device move to their
    // areas, the device's offset becomes the areas' top-left corner.
    void on_setSourceMapping(const QList<ScreenInfoInDevice*>& areas, const QPoint& topLeft);
    void applyMapPositions(DeviceBaseInfo* device, const QList<ScreenInfoInDevice*>& areas);
    void applyAllMapPositions(const QMap<DeviceBaseInfo*, QList<ScreenInfoInDevice*>*>& zones);
    void refreshMapPositions(bool zoneOrigin);
    // A device's wired cabinets on every screen (records of the scenes).
    QList<CabinetInfo*> wiredCabinetsOf(const DeviceBaseInfo* device) const;
    // The global brightness dialog's targets: every cabinet of every screen.
    void slot_setSceensBrightnessSenderObject();
    // Backup records. The window keeps copies of what it is given.
    void setBackupRecordsOfPort(const QString& port, const QList<BackInfo*>* list);
    static void freeBackupRecords(QMap<QString, QList<BackInfo*>*>& map);
    void copyBackupRecords(QMap<QString, QList<BackInfo*>*>& out) const;
    void distributeBackupRecords();
    QMap<QString, QList<DeviceBaseInfo*>> devicesByCommPort() const;
    bool isBackupRecordsInvalid() const;
    QMap<QString, DeviceBaseInfo*>& onlineDeviceByCommPort();
    void readBackupFromSoftSpace();
    void on_sendBKToSS(const QString& port);
    void finishBackupSend(bool ok);
    void slot_saveSendCardParamResult(bool ok);
    void slot_closeHotBKWindows();
    // Drops what the window keeps of a device: roles, backup entries that
    // name it, its online entry and its cabinets on every screen.
    void removeDeviceScreenData(DeviceBaseInfo* device);
    const QMap<QString, QList<BackInfo*>*>& backupRecordMap() const { return backupRecords; }
    const QMap<QString, QList<BackInfo*>*>& writtenBackupRecordMap() const { return writtenBackupRecords; }
    void setPendingBackupRecordsOfPort(const QString& port, const QList<BackInfo*>* list);
    ScannerCardFileAccessor* scannerCardFileAccessor();
    // Master/slave roles of the sending devices: the roles to write next,
    // their write (one device after the other) and the roles last written.
    void setRolesToWrite(const QMap<DeviceBaseInfo*, enumDevMStypeReult>& roles) { rolesToWrite = roles; }
    void writeDeviceRoles();
    QMap<DeviceBaseInfo*, enumDevMStypeReult> deviceRoleMap() const { return deviceRoles; }
    // The end of a role write: per device whether it took its role; a
    // device after a failed one is not written and not listed.
    Q_SIGNAL void signal_deviceRolesWritten(QMap<DeviceBaseInfo*, bool> results);
    // ---- end of maintenance ----

    // ---- firmware ----
    // The receiving-card actions of the cabinet pane's information frame,
    // run one at a time by the window's FirmwareJob.
    void slot_readFirmwareInfo();
    void slot_readScannerFirmware();
    void slot_readFlashInfo();
    void slot_sendScannerFirmware();
    void slot_completeReadProgramInfo(bool ok, CabinetInfo* cabinet, QString version, QString remark);
    void slot_completedReadScannerSerialNumber(bool ok, int serial, CabinetInfo* cabinet);
    void slot_completedReadScannerSmartLedNumber(bool ok, int rows, int columns);
    void slot_completedReadScannerSmartLedSerialNumber(bool ok, QMap<int, QString> serials);
    void slot_readScannerFirmwareComplete(bool ok, Kv::NCDEFINE::en_Read_Dev_Type type);
    void slot_readScannerFirmwareProcess(Kv::NCDEFINE::st_updataProcess process);
    void slot_upgradeScannerFirmwareComplete(bool ok);
    void slot_upgradeScannerFirmwareProcess(Kv::NCDEFINE::st_updataProcess process);
    void readScannerFirmware(CabinetInfo* cabinet);
    void upgradeScannerFirmware(QList<CabinetInfo*> cabinets);
    void showProgressText(const QString& text);
    bool isFirmwareBusy() const { return m_firmwareJob.isBusy(); }
    // ---- end firmware ----

    // ---- device drawer and device lists ----
    // Output ports of a model: the count and kind (0 Ethernet, 1 coaxial,
    // 2 fibre, 3 none) from its capability; 255 ports for a model without
    // any; -1 for both without a capability. Model 0x7302 takes its port
    // count from the first project device of that model.
    int modelPortCount(int modelId) const;
    int portKindOfModel(int modelId) const;
    // New records owned by the caller; null without a capability.
    DeviceBaseInfo* createOfflineDevice(ushort modelId) const;
    DeviceBaseInfo* createDevice(ushort modelId, const QString& portName, signed char index, uchar online) const;
    void setProjectDevices(const QList<DeviceBaseInfo*>& devices);
    void mergeProjectDevices(const QList<DeviceBaseInfo*>& devices);
    void setProjectDevicesOffline();
    // Takes every record out of the list; each is deleted later.
    void releaseProjectDevices(QList<DeviceBaseInfo*>& devices);
    int indexOfOnlineDevice(const DeviceBaseInfo* device) const;
    DeviceBaseInfo* projectDeviceOfDrawerItem(const DrawerItem* item) const;
    DrawerItem* findDrawerItem(const DeviceBaseInfo* device) const;
    void resizeDrawerForItem(DrawerItem* item);
    void fillDrawerItemPorts(DrawerItem* item, int modelId);
    // Drawer selection and ports.
    void selectDevice(DrawerItem* item, bool showFrames);
    void selectDeviceByIndex(int index);
    void highlightDrawerItem(int index);
    void pressPortItem(int itemIndex, int portIndex);
    int firstEnabledPortIndex() const;
    void setPortItemDisabled(int itemIndex, int portIndex, bool disabled);
    void updateBackupPortItems();
    void showCurrentDeviceFrames(bool selectCabinets);
    void setHardwareToolsEnabled(bool enabled);
    bool allScreensEmpty() const;
    void on_selectedCurrentItem(DrawerItem* item);
    void on_itemContentPortItemPressed(DrawerItem* item, RowLineItem* row);
    void slot_offlineItemContentPortItemPressed(DrawerItem* item, OfflinePortItemFrame* entry);
    void on_notifyChangedPortInfo(StructCabinet cabinet);
    void slot_selectPortChanged(const StructCabinet& port);
    // Refresh of the devices and reconnect.
    void slot_refreshClicked();
    void refreshAllDevices();
    void slot_reconnectClicked();
    void beginReconnect();
    void slot_updateDeviceStart(void* sender, int index);
    void slot_updateDeviceCompleted(void* sender, int index);
    void slot_updateAllDeviceCompleted(void* sender);
    void updateDrawerItem(DeviceBaseInfo* device, DrawerItem* item, bool keepContent);
    void fillPortRowsFromReadBack(int adapterIndex, DrawerItem* item, DeviceBaseInfo* device,
                                  const QMap<int, QList<ReadBackCabinetInfo>>& readBack);
    // The online devices as the server reports them now (copies, owned).
    void takeOnlineDevices(const QList<DeviceBaseInfo>& devices);
    QList<DeviceBaseInfo*> onlineDeviceList() const { return m_onlineDeviceList; }
    bool isReconnecting() const { return m_reconnecting; }
    // Device list and offline devices.
    void slot_addOfflineDevices();
    void slot_clearOfflineDevices();
    void on_deleteDeviceItem(DrawerItem* item);
    void syncDeviceDrawer();
    void rebuildDeviceDrawer(const QList<DeviceBaseInfo*>& devices);
    void loadProjectDevices(bool online, const QList<DeviceBaseInfo*>& devices);
    void addOfflineDevicesFromRows(const QList<QStringList>& rows);
    void deleteOfflineDevice(DrawerItem* item);
    void removeDeviceItem(DrawerItem* item);
    void deleteAllOfflineDevices();
    void forgetDevice(DeviceBaseInfo* device);
    // Device matching: row = communication port name, device name, model
    // id, device count; file row i is paired with online row i.
    struct MatchDeviceRow
    {
        QString portName;
        QString deviceName;
        int modelId = -1;
        int deviceCount = 0;
    };
    void applyDeviceMatching(const QList<MatchDeviceRow>& fileRows, const QList<MatchDeviceRow>& onlineRows);
    void replaceMatchedDevice(const QString& onlineName, const QString& onlinePort, int index,
                              const QString& fileName, const QString& filePort);
    // Cabinet online state, coalesced on the 100 ms timer.
    void requestCabinetRefresh() { m_cabinetRefreshPending = true; }
    bool isCabinetRefreshPending() const { return m_cabinetRefreshPending; }
    int cabinetRefreshCount() const { return m_cabinetRefreshCount; }
    void on_timerUpdateCanbinet();
    // The cabinets of one device that a read-back card serves, by their
    // position in the list: per output port, each card at most once.
    static QList<int> matchReadBackCabinets(const QList<const CabinetInfo*>& cabinets,
                                            const QMap<int, QList<ReadBackCabinetInfo>>& readBack);
    // "<model name>-<device index + 1>".
    static QString drawerItemName(const DeviceBaseInfo* device);
    StructCabinet currentPortInfo() const { return m_structCabinet; }
    int currentPortIndex() const { return m_currentPortIndex; }
    DeviceBaseInfo* currentDevice() const { return m_pCurrentDevice; }
    QList<DevicePropertyData*> devicePropertyList() const { return m_devicePropertyList; }
    int portRowHeight() const { return m_portRowHeight; }
    QTimer* reconnectTimer() const { return m_pReconnectTimer; }
    // Copies of the hot-backup pairs kept for a communication port.
    QList<BackInfo> backupPairsOfPort(const QString& portName) const;
    // ---- end of device drawer and device lists ----

    // ---- sending ----
    // The screen send, the parameter update and the solidify run as the
    // window's ScreenSendJob; these are its slots and operations.
    using WaitFunction = ScreenSendJob::WaitFunction;
    static WaitFunction setWaitFunction(WaitFunction wait) { return ScreenSendJob::setWaitFunction(std::move(wait)); }
    static int setSendStageTimeoutMs(int ms) { return ScreenSendJob::setSendStageTimeoutMs(ms); }
    void slot_toolSendClicked();
    void on_sendToHW();
    void completeScreenDataAccessor(QList<DataSendRes*> results, bool success);
    void completeBkDataAccessor(QList<DataSendRes*> results, bool success);
    void slot_krelaySendResults(uchar result);
    void showScreenSendResult(bool success);
    bool checkBackupPorts(const QList<ScreenDataInEditZone*>& items);
    QPoint updateDeviceScreenOffset(DeviceControl* frame);
    bool checkPortOverload();
    void keepHardwareScreenData(const QList<ScreenDataInEditZone*>& screens);
    bool buildScreenDataMap(QMap<DeviceBaseInfo*, ScreenData*>& map);
    void sendDviOffset(int x, int y, DeviceBaseInfo* device);
    QSize getDeviceResolution(DeviceBaseInfo* device);
    int indexOfProjectDevice(DeviceBaseInfo* device);
    // Matching questions before an offline send.
    enum class MatchingAnswer { Match = 0, NoMatch = 1, Stop = 2 };
    int classifyDeviceMatching() const;
    int askDeviceMatching();
    bool matchDevicesBeforeSend();
    void collectFileDeviceRows();
    QList<MatchDeviceRow> buildMatchingPortRows() const;
    QList<MatchDeviceRow> fileDeviceRows() const { return m_fileDeviceRows; }
    void on_saveToHW();
    void slot_toolSaveClicked();
    void slot_refreshDeviceInfo(void* sender);
    void slot_sendScreenDataComplete(void* accessor, bool ok);
    bool collectCabinetConfigFiles();
    void sendNextCabinetConfigFile();
    bool sendCabinetConfigFile(const QList<CabinetInfo*>& cabinets, const QString& path);
    void sendCabinetConfigFileComplete(bool success);
    void on_setCabinetsPara(QList<CabinetInfo*> cabinets);
    void on_sendUpdateParam(QList<CabinetInfo*> cabinets, QString path);
    void getCabinetSendTargets(const QList<CabinetInfo*>& cabinets, DeviceDataAdapter* adapter,
                               QList<DeviceBaseInfo*>& devices, QList<PortInfo*>& ports,
                               QList<CabinetInfo*>& targets);
    void saveUpdatedCabinetParameters();
    // Names the adapter's result in the status bar and hands the job its part.
    void on_notifyfyCompletedEvent(void* sender, ResultDataOfDevice* result);
    void sendColorParam(int step);
    void sendNextColorParam(int completedStep);
    void sendCabinetBaseInfoToCards();
    void slot_setCabinetBaseInfo(void* sender, bool success);
    bool isSendRunning() const { return m_sendJob.isSendRunning(); }
    void setColorParamsPending(bool pending) { m_colorParamsPending = pending; }
    QList<ScreenDataInEditZone*>* sentScreenData() const { return m_sendJob.sentScreenData(); }
    QMap<QString, QList<BackInfo*>*>& backupRecordMap() { return backupRecords; }

    // ---- monitoring pause ----
    // The monitor server's pause that the long hardware actions share.
    using MonitorPause = MonitorServerPause::Holder;
    bool holdMonitoringPause(MonitorPause holder) { return m_monitorPause.hold(holder); }
    bool releaseMonitoringPause(MonitorPause holder) { return m_monitorPause.release(holder); }
    bool holdsMonitoringPause(MonitorPause holder) const { return m_monitorPause.holds(holder); }
    bool isMonitoringPaused() const { return m_monitorPause.isPaused(); }
    // ---- end of sending ----
    // ---- project archive ----
    // Writes the project to Path/Project.srcx. False, with the reason in
    // lastProjectError() and shown to the user, when anything could not be
    // written; the previous archive then stays as it was.
    bool saveProjectFile();
    // Reads an archive into fresh state and takes it over only when every
    // part of it could be read; otherwise the open project stays unchanged.
    bool loadProjectArchive(const QString& path);
    // The start window's open and recent entries.
    bool openProject(const QString& path);
    void slot_fileNewAction();
    void slot_fileOpenAction();
    void slot_fileSaveAction();
    void slot_fileSaveasAction();
    void slot_fileCloseAction();
    bool isProjectModified() const;
    void markProjectSaved();
    QString lastProjectError() const { return m_lastProjectError; }
    // The private folder of this process that holds the working folders.
    QString projectTempArea();
    QString projectWorkFolder(const QString& project);
    ScreenColorParamConfig* screenColorParamConfig() const { return m_pScreenColorParamConfig; }
    void initScreenColorParamConfig();
    // A project name becomes a folder and a file name: it must be one.
    static bool isUsableProjectName(const QString& name);
    // "my.project.srcx" is the project "my.project".
    static QString projectNameOfArchive(const QString& path);
    static int screenEntryNumber(const QString& path);
    static QString screenFileName(int number, const QString& name, bool named);
    // The mode an opened project starts in: its stored mode, the server and
    // which of its devices are online.
    bool chooseOpenMode(bool storedOnline, const QList<DeviceBaseInfo*>& devices);
    // Start modes: the screens read from the online devices, and after a
    // refresh of the device list the question whether to take them.
    bool openOnlineScreenConfig(const QList<ScreenDataInEditZone*>& screens, const QList<DeviceBaseInfo*>& devices);
    void loadScreensIntoTabs(const QList<ScreenDataInEditZone*>& screens, bool cabinetLoading);
    void removeAllScreenTabs();
    void checkOnlineDevicesAndUpdate();
    void askUpdateScreensFromHardware();
    // A new offline card of model 0x7302 backs up its output 0 by its output
    // 1; pairs of other devices on the port are left alone.
    void addDefaultBackupPair(const DeviceBaseInfo* device);
    // Receiving-card configuration files (".rcfgx") of a cabinet: asks for
    // the file and reads the card through the shared receiving-card
    // accessor, which reports to getCabinetConfigFileComplete.
    void slot_readScannerConfigFile(CabinetInfo* cabinet);
    void getCabinetConfigFileComplete(bool ok, const QList<HWBinDataBlockInfo*>& blocks);
    QString scannerConfigTarget() const { return m_scannerConfigTarget; }
    // <target>.rcfgx from the blocks and the cabinet's pixel size.
    static bool writeScannerConfigFile(const QList<HWBinDataBlockInfo*>& blocks, int width, int height,
                                       const QString& target);
    bool isColorParamsPending() const { return m_colorParamsPending; }
    bool isFirstSave() const { return m_firstSave; }
    bool isHardwareProject() const { return m_hardwareProject; }
    // The project's backup pairs as saved and opened (owned by the window).
    QMap<QString, QList<BackInfo*>*>& projectBackupRecords() { return backupRecords; }
    // ---- end project archive ----

public slots:
    // ---- project archive: reachable through the meta-object system ----
    bool slot_startSaveProject();
    void on_fileOpenSlot();

signals:
    void updateStatusBarMessage(QString text, bool error);
    void signal_close(bool leave);
    void signal_createProject();
    void signal_languageChanged(void* sender, QString language);
    void signal_cutItemFlagChanged(bool cut);
    void signal_shrinkChecked(bool checked);
    void signal_setCurrResolution(QSize resolution);

private slots:
    // Bound by name to the form's buttons.
    void on_pushButton_shrinkLeft_clicked();
    void on_pushButton_shrinkRight_clicked();
    void on_pushButton_shrinkDown_clicked();
    void on_pushButton_downLock_clicked();
    void on_toolButton_close_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Construction steps (MainWindowFrame.cpp), in the order they run.
    void initWindow();
    void initTitleBar();
    void initProjectToolWidget();
    void initDeviceToolWidget();
    void initEditToolWidget();
    void initMonitorWidget();
    void initHelpToolWidget();
    void initToolMenuWidget();
    void initToolTabWidget();
    void initStatusBar();
    void initEditAndDeviceCombos();
    void initWiringButtons();
    void initDeviceButtonFrame();
    void initLeftTabWidget();
    void initDeviceDrawer();
    void initPortLoadPanel();
    void initScreenTabWidget();
    void initRightTabWidget();
    void initPropertyPanes();
    void initColourPanes();
    void initPrestorePictureFrame();
    void initFrame();
    void disableLaterActions();
    void setScrollAreaStyle(QScrollArea* area);
    void retranslateFixedTexts();

    // Records a connection made by function pointer; a failed one is kept
    // by name, so a test sees every connection made.
    void checkConnection(const QMetaObject::Connection& connection, const char* name);
    void connectView(SceneView* view);

    void forwardLineType(LineConnectType type);
    void setLockImages(QPushButton* button, bool locked, const QString& background);
    void setFoldImages(bool folded);
    void modifyMapPosition(int x, int y);
    void releaseScreenNumber(const QString& title);
    void reserveScreenNumber(const QString& title);
    void clearProject();
    void startProgram(const QString& program, const QStringList& arguments, const QString& missingText);

    Ui_MainWindow* m_pUi = nullptr;
    QStatusBar* m_pStatusBar = nullptr;
    Kv::Widgets::TitleBar* m_pTitleBar = nullptr;
    QWidget* m_pMinButton = nullptr;
    QWidget* m_pMaxButton = nullptr;
    QWidget* m_pRestoreButton = nullptr;
    QWidget* m_pCloseButton = nullptr;
    QFrame* m_pMainFrame = nullptr;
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
    QScrollArea* m_pDeviceDrawerScrollArea = nullptr;
    QVBoxLayout* m_pDeviceDrawerLayout = nullptr;
    QWidget* m_pDeviceDrawerPage = nullptr;
    Drawer* m_pDeviceDrawer = nullptr;
    QPushButton* m_pLeftLockButton = nullptr;
    QPushButton* m_pLeftShrinkButton = nullptr;
    QFrame* m_pOfflineDeviceBar = nullptr;
    CabinetButton* m_pAddOfflineDevicesButton = nullptr;
    CabinetButton* m_pClearOfflineDevicesButton = nullptr;
    TableWidgetEx* m_pScreenTabWidget = nullptr;
    KvTabWidget* m_pRightTabWidget = nullptr;
    KvTabBar* m_pRightTabBar = nullptr;
    QPushButton* m_pRightLockButton = nullptr;
    QPushButton* m_pRightShrinkButton = nullptr;
    QScrollArea* m_pPropertyScrollArea = nullptr;
    QScrollArea* m_pColourScrollArea = nullptr;
    QScrollArea* m_pAdvanceScrollArea = nullptr;
    QWidget* m_pPropertyTabContent = nullptr;
    QWidget* m_pColourTabContent = nullptr;
    CabinetPropertyFrame* m_pCabinetPropertyFrame = nullptr;
    CanvasPropertyFrame* m_pCanvasPropertyFrame = nullptr;
    QFrame* m_pCorrectionTypeFrame = nullptr;
    ComboBoxEx* m_pCorrectionTypeCombo = nullptr;
    QLabel* m_pCorrectionTypeLabel = nullptr;
    int m_colorAdjustFrameHeight = 269;
    int m_brightnessPanelHeight = 144;
    int m_colourGamutHeight = 133;
    int m_gainPanelHeight = 187;
    int m_recvParamPanelHeight = 105;
    int m_correctionTypeFrameHeight = 81;
    int m_colourTabHeight = 0;
    int m_propertyTabHeight = 900;
    int m_propertyBaseHeight = 0;
    int m_prestorePictureFrameHeight = 523;
    PortLoadControls* m_pPortLoadControls = nullptr;
    StatusBarWidget* m_pStatusBarWidget = nullptr;
    QLabel* m_pStatusMessageLabel = nullptr;
    QColor m_statusMessageColor;
    QUndoGroup* m_pUndoGroup = nullptr;
    ScreenInfPublisher* m_pScreenInfPublisher = nullptr;
    SystemConfig* m_pSystemConfig = nullptr;
    ProjectConfig* m_pProjectConfig = nullptr;
    CopyRightInfo* m_pCopyRightInfo = nullptr;
    AddCabinetsDialog* m_pAddCabinetsDialog = nullptr;
    CabinetsAlignmentDialog* m_pAlignmentDialog = nullptr;
    QTimer* m_pCabinetUpdateTimer = nullptr;
    QTimer* m_pStatusBarTimer = nullptr;
    QTimer* m_pReconnectTimer = nullptr;
    bool m_reconnectTimerReady = false;
    ScreenCreateParam m_screenCreateParam;
    ScreenCreateParam m_addRowParam;
    StructCabinet m_structCabinet;
    QString m_globalStyleSheet;
    QString m_windowTitleText;
    QList<QGraphicsItem*> m_copiedItems;
    bool m_cutMode = false;
    QList<SceneView*> m_sceneViews;
    QBitArray m_usedScreenNumbers{MaxScreenCount};
    QList<DeviceBaseInfo*> m_deviceList;
    QList<DeviceBaseInfo*> m_onlineDeviceList;
    QList<CabinetButton*> m_cabinetButtons;
    QWidget* m_cabinetButtonParent = nullptr;
    bool m_serverConnected = false;
    QString m_currentLanguageName;
    bool m_isOnline = false;
    bool m_newProject = true;
    // A busy flag: no hardware wait runs when the window is built.
    bool m_reconnecting = false;
    bool m_deviceListChanged = false;
    QMutex m_deviceListMutex;
    bool m_devicesMatched = false;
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
    // Communication port name -> the project's backup pairs of that port;
    // the lists and records are owned by the window.
    using BackupRecordMap = QMap<QString, QList<BackInfo*>*>;
    BackupRecordMap backupRecords;
    // The pairs being sent to the hardware.
    BackupRecordMap pendingBackupRecords;
    // A deep copy of backupRecords taken after a backup send without a
    // mirror device.
    BackupRecordMap writtenBackupRecords;
    // Communication port name -> its first online project device.
    QMap<QString, DeviceBaseInfo*> onlineDeviceByPort;
    // Master/slave roles last read from or written to the sending devices,
    // and the roles to be written next.
    QMap<DeviceBaseInfo*, enumDevMStypeReult> deviceRoles;
    QMap<DeviceBaseInfo*, enumDevMStypeReult> rolesToWrite;
    bool closeHotBackupWindowsPending = false;
    Dialog_Processing* backupWaitDialog = nullptr;
    // The default pair of a device with two outputs on one port: its
    // output 1 backs up output 0.
    static BackInfo* newOwnPortBackupPair(const QString& port, const DeviceBaseInfo* device);

    MonitorServerPause m_monitorPause;

    // ---- placement, export models and real-time send ----
    struct RealTimeSend;
    void connectPlacementSignals(SceneView* view);
    SceneView* viewOfScene(const ScreenScene* scene) const;
    void setPlacementHardwareTools(bool enabled);
    const ScreenDataInEditZone* currentScreenRecord(const QList<ScreenDataInEditZone*>& records) const;
    void releaseExportModels();
    void releasePlacementState();
    void finishRealTimeSend(RealTimeSend* send, bool success);
    QMap<DeviceOffsetKey, QList<DeviceOffsetEntry>> m_deviceOffsets;
    QList<PortInfo*> m_portInfoModel;
    QList<DeviceBaseInfo*> m_deviceInfoModel;
    ScreenDataInEditZone* m_pScreenDataModel = nullptr;
    QStringList m_commPortInfoModel;
    int m_maxScanCardAreaValue = 0;
    QList<RealTimeSend*> m_realTimeSends;
    bool m_hardwareToolsOn = true;
    // ---- maintenance ----
    void connectMaintenanceSignals();
    void enableMaintenanceActions();
    void releaseMaintenance();
    void showBackupSendResult(bool ok);
    // Drops the blink's records of cabinets that are about to go.
    void forgetBeaconCabinets(ScreenScene* scene, const DeviceBaseInfo* device = nullptr);
    bool m_beaconOn = false;
    bool m_beaconSwitchState = false;
    QList<CabinetInfo*> m_beaconCabinets;
    bool m_mappingOn = false;
    ScannerCardFileAccessor* m_pScannerCardFileAccessor = nullptr;
    // The angle codes written and the records that take them on success.
    QList<QPointer<CabinetInfo>> m_reorientTargets;
    QList<unsigned char> m_reorientCodes;
    QList<CabinetInfo*> m_reorientCopies;
    bool m_resetRunning = false;
    bool m_backupResultPending = false;
    struct RoleWrite
    {
        DeviceBaseInfo* key = nullptr;
        QString portName;
        unsigned char deviceIndex = 0;
        int ports = 0;
        enumDevMStypeReult role = devNone;
    };
    void writeNextDeviceRole();
    RequestLane* m_pRoleLane = nullptr;
    QList<RoleWrite> m_roleWrites;
    int m_roleWriteIndex = 0;
    QMap<DeviceBaseInfo*, bool> m_roleWriteResults;

    // ---- firmware ----
    friend class FirmwareJob;
    void initFirmwareActions();
    void stopFirmwareWork() { m_firmwareJob.stop(); }
    FirmwareJob m_firmwareJob{this};
    // ---- end firmware ----
    // ---- device drawer and device lists ----
    void initDeviceListConnections();
    void refreshCabinetOnlineState();
    void finishReconnect(bool succeeded);
    void slot_reconnectTimedOut();
    void slot_publisherDevicesChanged(void* publisher, void* tag, bool loaded, bool reloaded);
    void takeAdapterDevices();
    void connectDrawerItem(DrawerItem* item);
    void dropDeviceReferences(const DeviceBaseInfo* device);
    void storeCoaxialBackupPair(DeviceBaseInfo* device, const DevicePropertyData* record);
    QString serverProgramPath() const;
    QPointer<DeviceDataAdapter> m_pDeviceAdapter;
    int m_currentPortIndex = -1;
    DeviceBaseInfo* m_pCurrentDevice = nullptr;
    DeviceCapability* m_pSelectedDeviceCapability = nullptr;
    int m_portRowHeight = 74;
    bool m_cabinetRefreshPending = false;
    int m_cabinetRefreshCount = 0;
    bool m_refreshDevicesAfterSend = false;
    QStringList m_matchedPorts;
    // Property records of the devices read in this refresh; the adapter owns them.
    QList<DevicePropertyData*> m_devicePropertyList;
    QMap<int, QList<CabinetModelCount>> m_portCabinetModels;
    AddOffLineDevicesDialog* m_pAddOffLineDevicesDialog = nullptr;
    // ---- end of device drawer and device lists ----
    // ---- monitor service ----
public:
    // The longest wait for the monitor server's socket after its start.
    static constexpr int MonitorServerStartBoundMs = 10000;
    // Starts the monitor service once: the monitor server program unless one
    // of this program folder runs, then, once its socket answers (or the
    // wait is over), the serialiser, the catalogues, the stored
    // configuration, the link and the monitoring tools. Never blocks; ends
    // with signal_monitorServiceStarted. Further calls do nothing.
    void slot_startService();
    // Writes the live monitoring configuration to monitorConfigFilePath()
    // and reports the outcome in the status bar.
    void slot_saveMonitorConfigXML();
    void loadDeviceCapabilities();
    void loadMonitorConfig();
    // The monitoring configuration file (JSON), beside the application's
    // "Datas" folder, not the SystemConfig file inside it.
    static QString monitorConfigFilePath();
    // <program folder>/zizezizAderod/statushost.
    static QString monitorServerProgram();
    void slot_refreshNotifyResult(bool ok, QString text);
    void slot_sendToModel(bool ok, enum_socket_cmd_Type cmd);
    void slot_receiveRefreshCommand(enum_socket_cmd_Type cmd);
    void slot_notiftyMonitorDataProcess(enum_socket_cmd_Type cmd);
    StatusModelController* statusModelController() const { return m_pStatusModelController; }
    MonitorClientProxy* monitorClientProxy() const { return m_pMonitorClientProxy; }
    bool isMonitorServiceStarted() const { return m_monitorServiceState == MonitorServiceState::Started; }

signals:
    // The service start ended; serverAnswered false when the monitor
    // server's socket did not answer in time (the link keeps trying).
    void signal_monitorServiceStarted(bool serverAnswered);

private:
    enum class MonitorServiceState { Idle, Starting, Started };
    void initMonitorService();
    void releaseMonitorService();
    SerializeController* monitorSerializer();
    void probeMonitorServer();
    void finishServiceStart(bool serverAnswered);
    void startMonitorLink();
    void enableMonitorButtons();

    StatusModelController* m_pStatusModelController = nullptr;
    SerializeController* m_pSerializeController = nullptr;
    MonitorClientProxy* m_pMonitorClientProxy = nullptr;
    MonitorServiceState m_monitorServiceState = MonitorServiceState::Idle;
    qint64 m_monitorServerWaitStart = 0;
    // ---- end of monitor service ----
    // ---- sending ----
    friend class ScreenSendJob;
    // The edit page's send and solidify buttons.
    void initSendActions();
    // Drops a running send or solidify without reporting and frees its data.
    void releaseSendChain() { m_sendJob.release(); }
    QList<MatchDeviceRow> m_fileDeviceRows;
    QList<MatchDeviceRow> m_onlineDeviceChoices;
    ScreenSendJob m_sendJob{this};
    // ---- end of sending ----
    // ---- project archive ----
    struct ProjectDraft;
    void connectProjectActions();
    bool askSaveBeforeLeaving();
    bool saveProjectAs(const QString& caption);
    void reportProjectError(const QString& text);
    bool writeProjectFolder(const QString& folder, QStringList* errors);
    bool writeProjectXml(const QString& folder, QStringList* errors);
    QList<CabinetData*> saveProjectCabinets(const QString& folder, QStringList* errors);
    QList<SceneConfig*> saveProjectScreens(const QString& folder, QStringList* errors);
    bool saveBackInfo(const QString& folder);
    bool saveColorParams(const QString& folder);
    bool saveDeviceConfigs(const QString& folder);
    bool readProjectDraft(const QString& folder, const QStringList& files, ProjectDraft& draft);
    bool readDraftScreens(const QString& folder, ProjectDraft& draft);
    void readDraftDevices(const QString& folder, ProjectDraft& draft);
    void readDraftBackInfo(const QString& folder, ProjectDraft& draft);
    void readDraftColorParams(const QString& folder, ProjectDraft& draft);
    void copyCabinetFilesToLibrary(const QString& folder, const QList<CabinetData*>& cabinets);
    void adoptProjectDraft(ProjectDraft& draft, bool online);
    void installScreenView(SceneView* view, const QString& title);
    void clearBackupRecordMap(BackupRecordMap& map);
    void copyKRelayConfigIntoProject(const QString& folder);
    void removeSharedKRelayConfig();
    void closeProjectEvent(QCloseEvent* event);
    std::unique_ptr<QTemporaryDir> m_projectTempRoot;
    ScreenColorParamConfig* m_pScreenColorParamConfig = nullptr;
    QString m_lastProjectError;
    bool m_firstSave = true;
    bool m_hardwareProject = false;
    bool m_colorParamsPending = false;
    CabinetInfo* m_scannerConfigCabinet = nullptr;
    QString m_scannerConfigTarget;
    // ---- end project archive ----
};
