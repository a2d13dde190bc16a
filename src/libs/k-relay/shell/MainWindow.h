#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"
#include "KRelayParamFile.h"
#include "ST_OperationRes.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <memory>

class DevXmlserialize;
class DeviceCapability;
class DeviceInfoWatcher;
class Dialog_Processing;
class KRelayWatcher;
#include "MainBrowseWidget.h"
#include "MainStatusBar.h"
#include "MainToolBar.h"

class QTimer;
class QTranslator;
class QVBoxLayout;

namespace krelay {

class addDeviceDialog;
class DeviceSendCardAssociateBase;
class DeviceSendCardParas;
class KRelayMainWindow;

class helpAbout;
class BrowseFnKeysWidget;
class BrowseSourceWidget;

// The plug-in's central widget: tool bar, browse layout and status bar; the
// device descriptions, the current device, the tool actions, the progress and
// results of every operation, the language, the offline parameter file and
// the send exchange with the main program.
class KRELAY_EXPORT MainWindow : public QWidget
{
    Q_OBJECT

public:
    using DeviceMap = QMap<QString, QMap<int, DeviceSendCardParas*>>;
    using CapabilityMap = QMap<QPair<double, int>, DeviceCapability*>;

    MainWindow(QList<DeviceBaseInfo> devices, bool standaloneStart, QWidget* parent = nullptr);
    ~MainWindow() override;

    void setTopWindow(KRelayMainWindow* window);
    MainToolBar* getMainToolBar() const { return m_pToolBar; }
    MainToolBar* getToolBar() const { return m_pToolBar; }
    MainStatusBar* getMainStatusBar() const { return m_pStatusBar; }
    MainStatusBar* getStatusBar() const { return m_pStatusBar; }
    MainBrowseWidget* getBrowseWidget() const { return m_pBrowseWidget; }
    Dialog_Processing* processingDialog() const { return m_pProcessingDialog; }
    void updateWidgetUI();
    void setMonitorThresholdVisible(bool visible);
    void setMirrorFlipVisible(bool visible);
    void setBackupRestoreVisible(bool visible);
    void updateLanguage();

    // The descriptions of the folder, absolute paths (the process's current
    // folder stays as it is); the widget owns them.
    void loadDevicesFromXML(const QString& folder);
    CapabilityMap capabilityMap() const { return m_capabilityMap; }
    DeviceMap& deviceMap() { return m_deviceMap; }
    DeviceSendCardParas* currentParas() const { return m_pCurrentParas; }
    DeviceCapability* currentCapability() const { return m_pCurrentCapability; }
    QString currentLanguage() const { return m_strCurrentLanguage; }
    ST_OperationRes lastResult() const { return m_lastResult; }
    QString deviceInfoData() const { return m_strDeviceInfoData; }
    bool isSendRunning() const { return !m_sendList.isEmpty(); }
    QMap<int, double> versionTable() const { return m_versionTable; }

    static QString programFolder();
    static void setProgramFolder(const QString& folder);
    static QString serverPath();
    static QString languageFile(const QString& label);
    // The longest wait for one entry of an offline send (scaled).
    static constexpr int SendEntryTimeoutMs = 120000;
    // A window never shown (hosted hidden) links after this much.
    static constexpr int LinkFallbackMs = 300;

    // Applies the parameter file: true for a send request (device
    // information), false for a device-list update. The send list it builds
    // is the widget's; the status of reading the file is returned.
    KRelayParamFile::Status applyConfigFile(bool deviceInfoMode);

signals:
    void sigKeyPress(int key);
    void sigKeyRelease(int key);
    void signal_versionError(QList<qreal> versions, bool ok);
    void signal_updateBackupUI(QString text);
    void signal_backupFailureReason(const QString& reason);
    void signal_updateRestoreUI(QString text);
    void signal_isSaveFile(bool saved);
    void sigCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void sigCurrentLanguageChanged(QString language);
    // Every answer given to the main program's send request.
    void signal_sendAnswered(QString answer);

public slots:
    void slot_reconnectMainForm();
    void slot_syncMainForm();
    void slot_refreshMainForm();
    void slot_refreshCurrentDeviceChange(krelay::DeviceSendCardParas* paras);
    void slot_solidfyMainForm();
    void slot_About();
    void slot_saveMainForm();
    void slot_NotifyCompletedApply(krelay::ST_OperationRes report);
    void slot_CurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void slotCurrentDeviceChangeFailed(krelay::DeviceSendCardAssociateBase* handle);
    void slotDialogprocessclose();
    void slot_leftShrink();
    void slot_downShrink();
    void slot_rightShrink();
    void slot_sendResults(bool stop);
    void slot_dataChanged(QString text);
    void slot_languageChanged(QString name);
    void slot_NotifyDeviceAdd(QString json);
    // The tool dialogs, each run modally for the current device.
    void slot_firmWareUpdate();
    void slot_monitorThreshold();
    void slot_test();
    void slot_mirrorFlip();
    void slot_backup();
    void slot_restore();
    void slot_fnConfiguration();
    void slot_inputHotBackUp();
    // The device list's "添加设备": the server's devices offered under the language.
    void slot_addDeviceMainForm();
    void slot_addDevice(QStringList portNames);

public:
    BrowseFnKeysWidget* fnKeysDialog() const { return m_pFnKeysDialog; }
    BrowseSourceWidget* sourceDialog();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadToolkitLanguage(const QString& pluginFile);
    void setupWidgets();
    void setupToolDialogs();
    void setupAddDeviceDialog();
    void updateToolButtons();
    void updateToolDialogLanguage();
    void connectAdapter();
    bool queueOperation(int tag, DeviceSendCardParas* paras);
    void reportNotQueued(int tag);
    bool isWindowShown() const;
    void showProcessing(const QString& text);
    void hideFirstWait();
    // The adapter's link to the server (its registration waits for the
    // server): once, after the first paint or shortly when never shown.
    void startServerLink();
    // The send exchange: one answer per request.
    void answerSend(const QString& answer);
    void sendNextEntry();
    void clearSendList();
    void dropApplyList();
    void releaseSendListLater();
    // Offline, once the device list is set: the parameter file's values for
    // the current device, shown; a file that cannot be read is told.
    void showParameterFile();

    CapabilityMap m_capabilityMap;
    addDeviceDialog* m_pAddDeviceDialog = nullptr;
    std::unique_ptr<DevXmlserialize> m_pDescriptions;
    DeviceMap m_deviceMap;
    DeviceCapability* m_pCurrentCapability = nullptr;
    DeviceSendCardParas* m_pCurrentParas = nullptr;
    DeviceSendCardParas* m_pFirmwareParas = nullptr;
    bool m_bStandaloneStart = false;
    QPointer<MainToolBar> m_pToolBar;
    QPointer<MainBrowseWidget> m_pBrowseWidget;
    // Shown in the top window's status bar, which owns it from then on.
    QPointer<MainStatusBar> m_pStatusBar;
    QVBoxLayout* m_pMainLayout = nullptr;
    int m_iAvailableWidth = 0;
    Dialog_Processing* m_pProcessingDialog = nullptr;
    ST_OperationRes m_lastResult;
    QPointer<helpAbout> m_pAboutDialog;
    bool m_bLeftPanelShown = true;
    bool m_bDownPanelShown = true;
    bool m_bRightPanelShown = true;
    bool m_bFirstLanguageCall = true;
    bool m_bFirstWaitShown = false;
    QString m_strCurrentLanguage;
    KRelayMainWindow* m_pTopWindow = nullptr;
    QMap<int, double> m_versionTable;
    KRelayWatcher* m_pCommandFileWatcher = nullptr;
    DeviceInfoWatcher* m_pDeviceInfoWatcher = nullptr;
    QString m_strDeviceInfoData;
    bool m_bDeviceUsable = false;
    int m_iStatusBarHeight = 25;
    QTranslator* m_pTranslator = nullptr;
    QTranslator* m_pToolkitTranslator = nullptr;
    // The offline send in work: entries to write, in order; the first is in work.
    QList<DeviceSendCardParas*> m_sendList;
    QList<DeviceSendCardParas*> m_sendListDone;
    QTimer* m_pSendTimer = nullptr;
    QTimer* m_pFirstWaitTimer = nullptr;
    QTimer* m_pLinkTimer = nullptr;
    bool m_bLinkStarted = false;
    bool m_bRefreshPending = false;
    BrowseFnKeysWidget* m_pFnKeysDialog = nullptr;
    BrowseSourceWidget* m_pSourceDialog = nullptr;
};

} // namespace krelay
