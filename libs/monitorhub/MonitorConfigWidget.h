#pragma once

#include "StatusModelEnums.h"
#include "VideoSourceInput.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QString>

class CheckBoxEx;
class DeviceModelData;
class LabelEx;
class PushButtonEx;
class QCheckBox;
class QLabel;
class QSpinBox;
class QTableWidget;
class ScreenMonitorConfig;
class StatusModelController;

namespace monitorhub {

class DevSourceEntry;
class FanConfigDialog;
class HumidityConfigDialog;
class MonitorCardConfigDialog;
class MonitorContentDataItemWidget;
class MonitorDevSourceCfg;
class PowerConfigDialog;
class ScreenBoxSelecte;
class TemperatureConfigDialog;
class VoltageConfigDialog;

// The monitoring configuration page: refresh settings, device collection
// and, for the screens ticked in the selector, what is watched and with
// which thresholds. It edits the controller's live configuration; refresh
// settings and input choices are announced to the monitor link at once,
// the rest waits for the save button.
class MonitorConfigWidget : public QFrame
{
    Q_OBJECT
public:
    // The nine item rows, in table order.
    enum Row { RowTemperature, RowHumidity, RowVoltage, RowFan, RowPower, RowErrorRate, RowDoor, RowSmoke, RowCable };
    static constexpr int RowCount = 9;

    explicit MonitorConfigWidget(QWidget* parent = nullptr);
    ~MonitorConfigWidget() override;

    void setModelController(StatusModelController* controller);
    StatusModelController* modelController() const { return m_controller; }
    void updateLanguage();

    // The controls, for the hub's owner and for tests.
    ScreenBoxSelecte* screenSelector() const { return m_selector; }
    QTableWidget* itemTable() const { return m_table; }
    MonitorContentDataItemWidget* rowControl(int row) const { return m_rows[row]; }
    QCheckBox* rowCheckBox(int row) const { return m_rowChecks[row]; }
    PushButtonEx* rowButton(int row) const { return row < 5 ? m_rowButtons[row] : nullptr; }
    CheckBoxEx* autoRefreshBox() const { return m_autoRefresh; }
    QSpinBox* refreshCycleBox() const { return m_cycle; }
    QSpinBox* retryBox() const { return m_retry; }
    CheckBoxEx* hotbackupBox() const { return m_hotbackup; }
    CheckBoxEx* signalSourceBox() const { return m_signalSource; }
    PushButtonEx* signalConfigButton() const { return m_signalConfig; }
    CheckBoxEx* monitorCardBox() const { return m_monitorCard; }
    PushButtonEx* monitorCardButton() const { return m_monitorCardBtn; }
    CheckBoxEx* hubBox() const { return m_hub; }
    CheckBoxEx* smartModuleBox() const { return m_smartModule; }
    PushButtonEx* saveButton() const { return m_save; }
    QList<QString> selectedScreens() const { return m_selected; }
    bool isUpdating() const { return m_updating; }

    MonitorDevSourceCfg* sourceDialog() const { return m_sourceDialog; }
    TemperatureConfigDialog* temperatureDialog() const { return m_temperatureDialog; }
    HumidityConfigDialog* humidityDialog() const { return m_humidityDialog; }
    VoltageConfigDialog* voltageDialog() const { return m_voltageDialog; }
    FanConfigDialog* fanDialog() const { return m_fanDialog; }
    PowerConfigDialog* powerDialog() const { return m_powerDialog; }
    MonitorCardConfigDialog* monitorCardDialog() const { return m_monitorCardDialog; }

    // The per-device input entries the source dialog would show.
    QList<DevSourceEntry> buildSourceEntries();

signals:
    void signal_monitorConfigSaveBtnClicked();
    // Declared for the hub; the page never emits it.
    void signal_notiftyRefreshCommand(bool ok, enum_socket_cmd_Type type);

public slots:
    void slot_autoRefreshCheckBox();
    void slot_refreshTimeSpinBox();
    void slot_refreshTimeValueSpinBox();
    void slot_retryTimeSpinBox();
    void slot_hotbackupCheckBox();
    void slot_signalSourceCheckBox();
    void slot_signalConfigBtnClicked();
    void slot_signalSourceDialogEnsureClicked();
    void slot_selectedAllScreen(bool checked);
    void slot_selectedItem(QList<QString> names);
    void slot_monitorCardStateCheckBox();
    void slot_monitorCardBtnClicked();
    void slot_hubStateCheckBox();
    void slot_smartModuleStateCheckBox();
    void slot_temperatureCheckBox();
    void slot_temperatureValueChange(int value);
    void slot_pushBtnTemperatureClicked();
    void slot_humidityCheckBox();
    void slot_humidityValueChange(int value);
    void slot_pushBtnHumidityClicked();
    void slot_voltageCheckBox();
    void slot_minVoltValueChanged(float value);
    void slot_maxVoltValueChanged(float value);
    void slot_curVoltValueChanged(float value);
    void slot_pushBtnVoltageClicked();
    void slot_fanCheckBox();
    void slot_fanValueChange(int value);
    void slot_pushBtnFanClicked();
    void slot_powerCheckBox();
    void slot_minPowerValueChanged(float value);
    void slot_maxPowerValueChanged(float value);
    void slot_curPowerValueChanged(float value);
    void slot_pushBtnPowerClicked();
    void slot_errorRateCheckBox();
    void slot_errorRateValueChange(int value);
    void slot_cabinetDoorCheckBox();
    void slot_smookCheckBox();
    void slot_wireLineCheckBox();
    void slot_saveToolButtonClicked();
    void slot_realTimeModelNotifyData(bool ok, enum_socket_cmd_Type type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The fan row's threshold text: the number and the unit of speed.
    static QString fanText(const QString& number);
    void buildForm();
    void buildTable();
    QWidget* makeCellWidget(QWidget* child, int left, int right);
    void connectControls();
    void setElidedTableText(int kind, const QString& text, int row, int column);
    void elideTableTexts();

    bool hasModel() const;
    // The live screen records of the selected screens.
    QList<ScreenMonitorConfig*> selectedConfigs() const;
    bool reloadScreenNames();
    void loadAfterScreenData(bool screensChanged);
    void loadRefreshSettings();
    void loadDeviceSettings();
    void selectModelScreens();
    void restoreScreenSelection();
    // The screen whose values the page shows: the one the operator last
    // ticked or was shown, while it stays ticked; else the topmost ticked
    // one; empty when none is ticked. Several ticked screens may hold
    // different values, and the page shows one of them.
    QString shownScreen() const;
    // Shows the values of shownScreen(), or the defaults.
    void showSelection();
    void showScreenConfig(const QString& name);
    void showDefaultConfig();
    void showRecord(ScreenMonitorConfig* screen, bool defaults);
    void setScreenItemsDisabled(bool disabled);
    void updateSourceButtons();
    void applyMonitorCardState(bool on);
    void setVoltageRow(int row, double error, double warnMin, double warnMax);

    void fillSourceDialog();
    void applySourceDialog();
    void collectDeviceSources(DeviceModelData* device, QStringList& distinct, QStringList& perSignal) const;
    QString capabilityName(int modelId) const;
    QString sourceNameOf(int modelId, int sourceType);
    int sourceTypeOf(int modelId, const QString& name);

    StatusModelController* m_controller = nullptr;
    bool m_updating = true;
    bool m_restoring = false;
    bool m_hubFeatureOpen = true;
    bool m_smartFeatureOpen = true;
    QList<QString> m_selected;
    QList<QString> m_remembered;
    QString m_shown;
    QMap<int, VideoSourceInput> m_sourceTable;
    const int m_cycleMin = 30;
    const int m_cycleMax = 10000;
    const int m_retryMin = 0;
    const int m_retryMax = 3;

    CheckBoxEx* m_autoRefresh = nullptr;
    LabelEx* m_cycleLabel = nullptr;
    QSpinBox* m_cycle = nullptr;
    LabelEx* m_retryLabel = nullptr;
    QSpinBox* m_retry = nullptr;
    CheckBoxEx* m_hotbackup = nullptr;
    CheckBoxEx* m_signalSource = nullptr;
    PushButtonEx* m_signalConfig = nullptr;
    CheckBoxEx* m_monitorCard = nullptr;
    PushButtonEx* m_monitorCardBtn = nullptr;
    CheckBoxEx* m_hub = nullptr;
    CheckBoxEx* m_smartModule = nullptr;
    PushButtonEx* m_save = nullptr;
    QLabel* m_basicTitle = nullptr;
    QLabel* m_cycleUnit = nullptr;
    QLabel* m_deviceTitle = nullptr;
    QLabel* m_screenTitle = nullptr;
    ScreenBoxSelecte* m_selector = nullptr;
    QTableWidget* m_table = nullptr;
    MonitorContentDataItemWidget* m_rows[RowCount] = {};
    QCheckBox* m_rowChecks[RowCount] = {};
    PushButtonEx* m_rowButtons[5] = {};

    MonitorDevSourceCfg* m_sourceDialog = nullptr;
    TemperatureConfigDialog* m_temperatureDialog = nullptr;
    HumidityConfigDialog* m_humidityDialog = nullptr;
    VoltageConfigDialog* m_voltageDialog = nullptr;
    FanConfigDialog* m_fanDialog = nullptr;
    PowerConfigDialog* m_powerDialog = nullptr;
    MonitorCardConfigDialog* m_monitorCardDialog = nullptr;
};

} // namespace monitorhub
