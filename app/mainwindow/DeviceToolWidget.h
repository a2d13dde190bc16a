/*
 * Declares the device tab as a thin layer: setters push state into child widgets, signals carry
 * clicks out, and getters lend the children to the window. The child pointers are filled once
 * during construction and stay the same for the tab's life, so a getter's result can be kept as
 * long as the tab exists. The tab holds no device state of its own; what the brightness dialog
 * needs passes straight through.
 */
#pragma once

#include <QFrame>
#include <QList>

// Forward declarations suffice because the header handles these types through pointers and in
// declarations. Code that uses a returned pointer must include that class's own header.
class CabinetInfo;
class ComboBoxEx;
class CommomToolWidget;
class DeviceBaseInfo;
class DevicePropertyData;
class KvToolButton;
class LabelEx;
class PortInfo;
class QPushButton;
class ScreenBrightnessAdjustDialog;
class ScreenColorParamConfig;

// The ribbon's device tab: reconnect and refresh the devices, hot backup,
// bright and dark lines, mapping, test patterns, factory reset, global
// brightness and multi-batch adjustment. Clicks become signals for the main
// window, which shows, hides, enables and disables the controls; the tab
// owns the global brightness dialog and forwards its targets to it.
class DeviceToolWidget : public QFrame
{
    Q_OBJECT

public:
    // After construction the getters return real objects; no separate initialisation call is
    // needed.
    explicit DeviceToolWidget(QWidget* parent = nullptr);
    ~DeviceToolWidget() override;

    // The tab puts no entries into this list and does not listen to its choice; both are up to the
    // code that fetches it.
    ComboBoxEx* getTestDisplayComboBox() const { return m_pTestDisplayCombo; }

    void setReconnectBtnVisible(bool visible);
    void setRefreshBtnVisible(bool visible);
    // Also shows or hides the recover button.
    void setApertureBtnVisible(bool visible);
    void setMappingBtnVisible(bool visible);
    void setTestDisplayBtnVisible(bool visible);
    void setToolFactoryBtnVisible(bool visible);
    void setBrightnessAdjustBtnVisible(bool visible);
    void setMultiBatchBtnVisible(bool visible);
    void setConnectGroupVisible(bool visible);
    void setScreenToolGroupVisible(bool visible);
    void setReconnectBtnEnabled(bool enabled);
    void setRefreshBtnEnabled(bool enabled);
    void setHotBackBtnEnabled(bool enabled);
    // Leaves the recover button as it is.
    void setApertureBtnEnabled(bool enabled);
    void setMappingBtnEnabled(bool enabled);
    void setToolFactoryBtnEnabled(bool enabled);
    void setBrightnessAdjustBtnEnabled(bool enabled);
    void setMultiBatchBtnEnabled(bool enabled);

    // The lists are copied in, but their elements are plain pointers that remain the caller's to
    // manage.
    void setBrightnessTargets(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports, QList<CabinetInfo*> cabinets);
    // The record is passed by value although its class is merely declared here, so a caller needs
    // DevicePropertyData.h to make the call.
    void setBrightnessData(QString cabinetKey, DevicePropertyData record);
    void setScreenColorParamConfig(ScreenColorParamConfig* config);
    void setScreenUuid(QString uuid);
    // To be called after the application's translator has changed; it rewrites the captions in
    // place and reaches the brightness dialog too.
    void updateLanguage();

    // Lent, not given: the dialog is the tab's child and must not be deleted by the caller.
    ScreenBrightnessAdjustDialog* getBrightnessDialog() const { return m_pBrightnessDialog; }
    KvToolButton* getReconnectBtn() const { return m_pReconnectBtn; }
    KvToolButton* getRefreshBtn() const { return m_pRefreshBtn; }
    KvToolButton* getHotBackBtn() const { return m_pHotBackBtn; }
    KvToolButton* getApertureBtn() const { return m_pApertureBtn; }
    // Restores or repeals a seam file's corrections (signal_apertureRecoverClicked).
    KvToolButton* getApertureRecoverBtn() const { return m_pApertureRecoverBtn; }
    KvToolButton* getMappingBtn() const { return m_pMappingBtn; }
    KvToolButton* getToolFactoryBtn() const { return m_pToolFactoryBtn; }
    KvToolButton* getBrightnessAdjustBtn() const { return m_pBrightnessAdjustBtn; }
    KvToolButton* getMultiBatchBtn() const { return m_pMultiBatchBtn; }
    QPushButton* getTestDisplayBtn() const { return m_pTestDisplayBtn; }
    CommomToolWidget* getConnectGroup() const { return m_pConnectGroup; }
    CommomToolWidget* getBackupGroup() const { return m_pBackupGroup; }
    CommomToolWidget* getScreenToolGroup() const { return m_pScreenToolGroup; }

signals:
    // The signals carry no data. A receiver finds out for itself which devices or screens are
    // meant.
    void signal_reconnectClicked();
    void signal_refreshClicked();
    void signal_hotBackClicked();
    void signal_apertureCorrectClicked();
    void signal_apertureRecoverClicked();
    void signal_mappingClicked();
    void signal_toolFactoryClicked();
    void signal_beaconClicked();
    // Sent right after the brightness dialog has been shown.
    void signal_setScreenBrightnessSenderObject();
    void signal_multiBatchAdjustClicked();

public slots:
    // Being public, these slots let other code trigger the same action as a click.
    void slot_reconnectClicked();
    void slot_refreshClicked();
    void slot_hotBackClicked();
    void slot_apertureClicked();
    void slot_mappingClicked();
    void slot_toolFactoryClicked();
    void slot_btnTestDisplay();
    void slot_brightnessAdjustClicked();

private:
    // Called by the constructor alone. A second call would build a second set of buttons and
    // connections.
    void initUI();

    // The groups are created before initUI runs, the buttons within it.
    CommomToolWidget* m_pConnectGroup = nullptr;
    CommomToolWidget* m_pBackupGroup = nullptr;
    CommomToolWidget* m_pScreenToolGroup = nullptr;
    KvToolButton* m_pReconnectBtn = nullptr;
    KvToolButton* m_pRefreshBtn = nullptr;
    KvToolButton* m_pHotBackBtn = nullptr;
    KvToolButton* m_pApertureBtn = nullptr;
    KvToolButton* m_pApertureRecoverBtn = nullptr;
    KvToolButton* m_pMappingBtn = nullptr;
    KvToolButton* m_pToolFactoryBtn = nullptr;
    KvToolButton* m_pBrightnessAdjustBtn = nullptr;
    ComboBoxEx* m_pTestDisplayCombo = nullptr;
    LabelEx* m_pTestDisplayLabel = nullptr;
    QPushButton* m_pTestDisplayBtn = nullptr;
    KvToolButton* m_pMultiBatchBtn = nullptr;
    // Created hidden with the tab and kept between openings, so the data set earlier is still
    // there when it is shown again.
    ScreenBrightnessAdjustDialog* m_pBrightnessDialog = nullptr;
};
