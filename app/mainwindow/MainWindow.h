#pragma once

#include "EditorTypes.h"
#include "CabinetModelCount.h"
#include "ScreenCreateParam.h"
#include "StructCabinet.h"
#include "enumDevMStypeReult.h"
#include "StatusModelEnums.h"
#include "MatchDeviceRow.h"
#include "MainWindowWidgets.h"

#include <kvwidgets/FramelessWindow.h>

#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>

class AddCabinetsDialog;
class AppGuider;
class BackInfo;
class CabinetButton;
class CabinetControl;
class CabinetData;
class CabinetInfo;
struct CabinetSendTargets;
class CabinetPropertyFrame;
class CabinetsAlignmentDialog;
class CanvasPropertyFrame;
class ComboBoxEx;
class CopyRightInfo;
class BackupRecords;
class CabinetMaintenance;
class DataSendRes;
class DeviceBaseInfo;
class DeviceControl;
class DeviceDataAdapter;
class DeviceDrawerController;
class DeviceLists;
class DeviceMatching;
class DevicePlacement;
class DevicePropertyData;
class DeviceRefresh;
class DeviceToolWidget;
class Dialog_Processing;
class Drawer;
class DrawerItem;
class EditToolWidget;
class ExportModels;
class FirmwareJob;
class IPaxServerBaseProxy;
class GroupControl;
class HelpToolWidget;
class HWBinDataBlockInfo;
class KvTabBar;
class KvTabWidget;
class MonitorClientProxy;
class MonitorServerPause;
class MonitorServiceController;
class MonitorWidget;
class OfflinePortItemFrame;
class PortInfo;
class PortLoadControls;
class ProjectConfig;
struct ProjectDraft;
class ProjectSession;
class ProjectToolWidget;
class ReadBackCabinetInfo;
class RealTimeSender;
class ResultDataOfDevice;
class RowLineItem;
class ScannerCardFileAccessor;
class SceneView;
class ScreenColorParamConfig;
struct ScreenData;
class ScreenDataInEditZone;
class ScreenInfoInDevice;
class ScreenInfPublisher;
class ScreenScene;
class ScreenSendJob;
class StatusModelController;
class TableWidgetEx;
class ToolMenuWidget;
class Ui_MainWindow;
class WidgetControllBoard;

class QGraphicsItem;
class QGraphicsScene;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QToolButton;
class QUndoGroup;

namespace Kv {
namespace NCDEFINE {
struct st_updataProcess;
enum en_Read_Dev_Type : int;
} // namespace NCDEFINE
} // namespace Kv

struct MainWindowPrivate;

// The hub window of the main program: the ribbon of tool pages, the device
// drawer, one editor tab per screen, the property pages, the port-load strip
// and the status bar. Its jobs are classes of their own that it owns; its
// state is MainWindowPrivate's. See docs/ARCHITECTURE.md for which file
// builds which job.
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
    void setServerConnected(bool connected);
    bool isServerConnected() const;
    void setCurrentLanguage(const QString& name);
    QString currentLanguageName() const;
    void setCopyRightInfo(CopyRightInfo* info);
    bool isOnline() const;
    QString getProjectName() const;
    QString getProjectPath() const;
    void setAutoLine(bool autoLine);
    void setOnlineMode(bool online);

    // ---- status bar ----
    void setStatusBarMsg(const QString& text, bool isError = false);
    // A progress line: shown unless another result is still on show.
    void showStatusProgress(const QString& text);
    void slot_notifyToStatusBar(const QString& text, bool ok);
    void slot_cancelStatusBar();
    // The wait dialog's confirmed cancel: hides it.
    void on_closedDialogprocess();
    Dialog_Processing* processingDialog() const;
    QString statusText() const;
    QColor statusColor() const;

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
    bool isLeftPanelShown() const;
    bool isRightPanelShown() const;
    bool isBottomPanelShown() const;
    bool isLeftPanelLocked() const;
    bool isRightPanelLocked() const;
    bool isBottomPanelLocked() const;
    bool isToolBarExpanded() const;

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
    // Writes config.cfg; a failure is shown in this window.
    bool saveSettings();
    void applySettingsToView(SceneView* view);
    void updateActions();
    void updateActionsByLoading();
    void undoCurrentScreen();
    void redoCurrentScreen();
    QList<QGraphicsItem*> copiedItems() const;
    CabinetsAlignmentDialog* alignmentDialog() const;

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
    int propertyTabHeight() const;
    int colourTabHeight() const;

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
    int screenCount() const;
    SceneView* currentView() const;
    ScreenScene* currentScene() const;
    QList<SceneView*> sceneViews() const;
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
    QList<DeviceBaseInfo*> deviceList() const;
    QList<CabinetButton*> controlBoardCabinetButtons() const;

    // ---- queries over cabinets ----
    static CabinetInfo* firstOnlineCabinet(const QList<CabinetInfo*>& cabinets);

    // ---- language ----
    void fillLanguageCombo(const QStringList& names);
    void selectLanguageItem(const QString& name);
    void slot_languageChange(int index);
    void updateLanguage();

    // ---- tools and help ----
    // How an outside program is started; tests put in their own.
    using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
    static ProgramStarter setProgramStarter(ProgramStarter starter);
    static QString testToolLetter(const QString& language);
    QString testToolPath() const;
    QString userGuideFile() const;
    void slot_toolCalcuAction();
    void slot_toolVellTestAction();
    void slot_helpUserGuideAction();
    void slot_helpAboutAction();
    void slot_resetPrePicFrameHeight(bool show);
    int prestorePictureFrameHeight() const;

    // ---- widgets, for tests and the gallery ----
    MainWindowWidgets widgets() const;
    // Connections made by function pointer at construction; names of the failed ones.
    QStringList failedConnections() const;
    int connectionCount() const;

    // ---- placement, export models and real-time send ----
    // The work is DevicePlacement's, ExportModels' and RealTimeSender's.
    void on_addCabinetClicked();
    void on_notifyAddCabinet(QList<CabinetData*> cabinets);
    void on_notifyAddBeenTakenCabinetModel(StructCabinet cabinet);
    void on_cancelAddCabinetMode();
    void clearControlBoardCabinets();
    void addedDeviceControl(DeviceControl* frame);
    void slot_cabinetsInDeviceChanged(DeviceControl* frame);
    void slot_currDeviceOffsetChange(DeviceControl* frame);
    void slot_removeDeviceControl(const QString& screenName, const DeviceBaseInfo& device);
    void slot_getCurrDeviceResolution(DeviceBaseInfo* device);
    void removeScreenOffsets(const QString& screenName);
    void applyAllDeviceResolutions();
    void refreshAllDeviceControls();
    QSize deviceResolution(DeviceBaseInfo* device, DevicePropertyData* record) const;
    QPoint storedDeviceOffset(DeviceBaseInfo* device) const;
    void applyDeviceResolution(DeviceControl* frame, DevicePropertyData* record);
    void on_notifyCabinetPropertyData(const QList<CabinetControl*>& cabinets);
    QList<ScreenDataInEditZone*> collectScreenCabinets(const QList<DeviceBaseInfo*>& devices, bool& conflict) const;
    void slot_fileExportAction();
    void slot_getPortInfoModel();
    void slot_getDeviceInfoModel();
    void slot_getScreenDataModel();
    void slot_getCommPortInfoModel();
    void slot_getMaxScanCardAreaValue();
    void slot_currScreenDataChanged();
    void sendRealTimeScreenData();
    void slot_deviceEnterEditMode(DeviceControl* frame, bool enter);
    DevicePlacement* placement() const;
    ExportModels* exportModels() const;
    RealTimeSender* realTimeSender() const;
    // ---- maintenance, backup records, plug-in hand-off ----
    // Their state lives in CabinetMaintenance and BackupRecords.
    CabinetMaintenance* maintenance() const;
    BackupRecords* backup() const;
    void slot_beaconBtnClicked();
    void setBeaconOnSelection(bool on);
    void slot_setBeaconStatus(const QList<CabinetInfo*>& cabinets, bool on, BeaconStatus status);
    void slot_setAllCabinetBeaconStatusComplete(void* sender, bool ok);
    void slot_setCurrCabinetBeaconStatusComplete(void* sender, bool ok);
    void slot_reorientCabinet();
    void slot_completedSendScannerBoardAngle(bool ok);
    void slot_mappingClicked();
    void on_testDisplayCurrentIndexChanged(int index);
    static QString buildKRelayDeviceJson(const DeviceBaseInfo* device, int count);
    void updatePortLoads(bool updateOnly);
    int overloadedPortCount() const;
    void slot_toolFactoryClicked();
    void slot_resetDevResult(bool success, DeviceBaseInfo* device);
    void on_curDeviceSettings(DrawerItem* item);
    void openKRelayDevice(DeviceBaseInfo* device);
    static QString deviceUpdateIniPath();
    void on_advanceMapping(int sourceWidth, int sourceHeight);
    QMap<QUuid, QString> sourceMapLabels(const QList<ScreenInfoInDevice*>& areas) const;
    void on_setSourceMapping(const QList<ScreenInfoInDevice*>& areas, const QPoint& topLeft);
    void applyMapPositions(DeviceBaseInfo* device, const QList<ScreenInfoInDevice*>& areas);
    void applyAllMapPositions(const QMap<DeviceBaseInfo*, QList<ScreenInfoInDevice*>*>& zones);
    void refreshMapPositions(bool zoneOrigin);
    void slot_setSceensBrightnessSenderObject();
    void setBackupRecordsOfPort(const QString& port, const QList<BackInfo*>* list);
    static void freeBackupRecords(QMap<QString, QList<BackInfo*>*>& map);
    void copyBackupRecords(QMap<QString, QList<BackInfo*>*>& out) const;
    void distributeBackupRecords();
    QMap<QString, QList<DeviceBaseInfo*>> devicesByCommPort() const;
    bool isBackupRecordsInvalid() const;
    QMap<QString, DeviceBaseInfo*>& onlineDeviceByCommPort();
    void readBackupFromSoftSpace();
    void on_sendBKToSS(const QString& port);
    void slot_closeHotBKWindows();
    void removeDeviceScreenData(DeviceBaseInfo* device);
    void forgetResetDevice(DeviceBaseInfo* device);
    ScannerCardFileAccessor* scannerCardFileAccessor();
    void setRolesToWrite(const QMap<DeviceBaseInfo*, enumDevMStypeReult>& roles);
    void writeDeviceRoles();
    // Reads the master/slave role of every device into the backup records.
    void readDeviceRoles();

    // ---- hot backup windows (MainWindowHotBackup.cpp); their write chain is HotBackupWriteJob ----
    void slot_hotBackClicked();
    void slot_toolSeamRecoveryAction();
    void slot_toolSeamAdjustClicked();
    // The hardware's screens as the calibration windows need them; false after telling why.
    bool checkHardwareScreens();
    QMap<QString, QString> screenNameMap() const;
    void slot_hotBackUpGuiderVisible(bool dontShowAgain);
    void slot_modeSwitchBtnClicked();
    void slot_simpleModeBtnClicked();
    void slot_SendHotBackUpInfo(QList<BackInfo*>* list, QString port, QList<BackInfo*> all, bool online);
    void slot_backInfoData(QMap<QString, QList<BackInfo*>*> entries, QMap<DeviceBaseInfo*, enumDevMStypeReult> roles);
    void openGraphicalHotBackup(bool notGraphical);
    void openHotBackupTable();
    void rebuildLoadedPortKeys(QList<ScreenDataInEditZone*>* screens);
    // The link's proxy, null without a link.
    IPaxServerBaseProxy* hotBackupProxy() const;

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
    FirmwareJob* firmwareJob() const;

    // ---- device drawer and device lists ----
    // The work is DeviceLists', DeviceDrawerController's, DeviceRefresh's
    // and DeviceMatching's.
    int modelPortCount(int modelId) const;
    int portKindOfModel(int modelId) const;
    DeviceBaseInfo* createOfflineDevice(ushort modelId) const;
    DeviceBaseInfo* createDevice(ushort modelId, const QString& portName, signed char index, uchar online) const;
    void setProjectDevices(const QList<DeviceBaseInfo*>& devices);
    void mergeProjectDevices(const QList<DeviceBaseInfo*>& devices);
    void setProjectDevicesOffline();
    void releaseProjectDevices(QList<DeviceBaseInfo*>& devices);
    int indexOfOnlineDevice(const DeviceBaseInfo* device) const;
    void takeOnlineDevices(const QList<DeviceBaseInfo>& devices);
    QList<DeviceBaseInfo*> onlineDeviceList() const;
    DeviceBaseInfo* projectDeviceOfDrawerItem(const DrawerItem* item) const;
    DrawerItem* findDrawerItem(const DeviceBaseInfo* device) const;
    void resizeDrawerForItem(DrawerItem* item);
    void fillDrawerItemPorts(DrawerItem* item, int modelId);
    void updateDrawerItem(DeviceBaseInfo* device, DrawerItem* item, bool keepContent);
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
    void slot_refreshClicked();
    void refreshAllDevices();
    void slot_reconnectClicked();
    void beginReconnect();
    bool isReconnecting() const;
    void slot_updateDeviceStart(void* sender, int index);
    void slot_updateDeviceCompleted(void* sender, int index);
    void slot_updateAllDeviceCompleted(void* sender);
    void fillPortRowsFromReadBack(int adapterIndex, DrawerItem* item, DeviceBaseInfo* device,
                                  const QMap<int, QList<ReadBackCabinetInfo>>& readBack);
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
    using MatchDeviceRow = ::MatchDeviceRow;
    void applyDeviceMatching(const QList<MatchDeviceRow>& fileRows, const QList<MatchDeviceRow>& onlineRows);
    void replaceMatchedDevice(const QString& onlineName, const QString& onlinePort, int index, const QString& fileName,
                              const QString& filePort);
    void on_timerUpdateCanbinet();
    // A screen's cabinets joined or left a device: their online marks are
    // compared with the hardware again at the next tick.
    void updateDeviceList();
    // A port entry's count after a placement or an undo; the drawer's
    // buttons count their own placements, so nothing is left to do here.
    void updateDeviceInfo(const StructCabinet& entry);
    StructCabinet currentPortInfo() const;
    int currentPortIndex() const;
    DeviceBaseInfo* currentDevice() const;
    DeviceLists* deviceLists() const;
    DeviceDrawerController* drawer() const;
    DeviceRefresh* deviceRefresh() const;
    DeviceMatching* deviceMatching() const;

    // ---- sending ----
    // The screen send, the parameter update and the solidify run as the
    // window's ScreenSendJob; these are its slots and operations.
    ScreenSendJob* sendJob() const;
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
    int classifyDeviceMatching() const;
    int askDeviceMatching();
    bool matchDevicesBeforeSend();
    void collectFileDeviceRows();
    QList<MatchDeviceRow> buildMatchingPortRows() const;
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
    CabinetSendTargets getCabinetSendTargets(const QList<CabinetInfo*>& cabinets, DeviceDataAdapter* adapter);
    void saveUpdatedCabinetParameters();
    // Names the adapter's result in the status bar and hands the job its part.
    void on_notifyfyCompletedEvent(void* sender, ResultDataOfDevice* result);
    void sendColorParam(int step);
    void sendNextColorParam(int completedStep);
    void sendCabinetBaseInfoToCards();
    void slot_setCabinetBaseInfo(void* sender, bool success);
    // The monitor server's pause that the long hardware actions share.
    MonitorServerPause& monitorPause() const;

    // ---- project archive ----
    // The archive's files, working area and save state are ProjectSession's.
    ProjectSession* projectSession() const;
    bool saveProjectFile();
    bool loadProjectArchive(const QString& path);
    bool openProject(const QString& path);
    void slot_fileNewAction();
    void slot_fileOpenAction();
    void slot_fileSaveAction();
    void slot_fileSaveasAction();
    void slot_fileCloseAction();
    bool isProjectModified() const;
    void markProjectSaved();
    QString lastProjectError() const;
    ScreenColorParamConfig* screenColorParamConfig() const;
    void initScreenColorParamConfig();
    bool chooseOpenMode(bool storedOnline, const QList<DeviceBaseInfo*>& devices);
    bool openOnlineScreenConfig(const QList<ScreenDataInEditZone*>& screens, const QList<DeviceBaseInfo*>& devices);
    void loadScreensIntoTabs(const QList<ScreenDataInEditZone*>& screens, bool cabinetLoading);
    void removeAllScreenTabs();
    void checkOnlineDevicesAndUpdate();
    void askUpdateScreensFromHardware();
    void addDefaultBackupPair(const DeviceBaseInfo* device);
    void slot_readScannerConfigFile(CabinetInfo* cabinet);
    void getCabinetConfigFileComplete(bool ok, const QList<HWBinDataBlockInfo*>& blocks);
    QString scannerConfigTarget() const;
    static bool writeScannerConfigFile(const QList<HWBinDataBlockInfo*>& blocks, int width, int height,
                                       const QString& target);

    // ---- monitor service ----
    // Forwarders to the monitor service (MonitorServiceController).
    void slot_startService();
    void slot_saveMonitorConfigXML();
    void loadDeviceCapabilities();
    void loadMonitorConfig();
    static QString monitorConfigFilePath();
    void slot_refreshNotifyResult(bool ok, QString text);
    void slot_sendToModel(bool ok, enum_socket_cmd_Type cmd);
    void slot_receiveRefreshCommand(enum_socket_cmd_Type cmd);
    void slot_notiftyMonitorDataProcess(enum_socket_cmd_Type cmd);
    MonitorServiceController* monitorService() const;
    // Greys the monitoring window while its values are not live.
    void showMonitorValuesLive(bool live);
    // The ribbon's tab change: the Monitor tab puts the monitoring window in
    // place of the editing frames, made on first use.
    void slot_currentChanged(int index);
    void slot_realTimeMonitorClicked();
    void slot_errorRateTestClicked();
    void slot_versionInfoClicked();
    void slot_monitorConfigureClicked();
    void slot_intelligentControlClicked();
    void slot_emailWarningClicked();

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
    // The service start ended; serverAnswered false when the monitor
    // server's socket did not answer in time (the link keeps trying).
    void signal_monitorServiceStarted(bool serverAnswered);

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
    // Maximised, its normal size (what the title bar's restore gives, and
    // what a desktop that does not maximise shows) within the screen.
    void showMaximizedOnScreen();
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
    void fitToolPages();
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

    void connectView(SceneView* view);

    void modifyMapPosition(int x, int y);
    void clearProject();
    void startProgram(const QString& program, const QStringList& arguments, const QString& missingText);

    void releaseMaintenance();
    void forgetBeaconCabinets(ScreenScene* scene, const DeviceBaseInfo* device = nullptr);
    void initMonitorService();
    bool askSaveBeforeLeaving();
    bool saveProjectAs(const QString& caption);
    bool writeProjectFolder(const QString& folder, QStringList* errors);
    void adoptProjectDraft(ProjectDraft& draft, bool online);
    void installScreenView(SceneView* view, const QString& title);
    void closeProjectEvent(QCloseEvent* event);

    // Made first and taken apart last: the jobs in it are built with the window.
    const std::unique_ptr<MainWindowPrivate> d;
};
