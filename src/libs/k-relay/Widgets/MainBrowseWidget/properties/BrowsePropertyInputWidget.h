#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QMap>

class DeviceCapability;
class LabelEx;
class PushButtonEx;
class QBoxLayout;
class QComboBox;
class QLabel;
class RadioButtonEx;

namespace krelay {

class ConfigurationSettingDialog;
class CustomWidget;
class DeviceSendCardAssociateBase;
class DeviceSendCardParas;
class InputSourceEDIDParam;
class PreinstallWidget;

// The input tab: the input source, its bit depth and its resolution (a
// preset or a custom one with timings), sent as the source's EDID. Loading
// a device writes and sends nothing; only an operator's choice of source
// switches the device's input.
class KRELAY_EXPORT BrowsePropertyInputWidget : public QFrame
{
    Q_OBJECT

public:
    explicit BrowsePropertyInputWidget(QWidget* parent = nullptr);
    ~BrowsePropertyInputWidget() override;

    void updateLanguage();
    void updateWidgetUI();

    QComboBox* sourceBox() const { return m_pSourceBox; }
    QComboBox* dataBitsBox() const { return m_pDataBitsBox; }
    RadioButtonEx* presetRadio() const { return m_pPresetRadio; }
    RadioButtonEx* customRadio() const { return m_pCustomRadio; }
    PreinstallWidget* presetWidget() const { return m_pPreset; }
    CustomWidget* customWidget() const { return m_pCustom; }
    PushButtonEx* applyButton() const { return m_pApplyBtn; }
    PushButtonEx* configurationButton() const { return m_pConfigBtn; }
    // Built on first use: the pane keeps the one dialog from then on.
    ConfigurationSettingDialog* configurationDialog();
    LabelEx* currentSourceLabel() const { return m_pCurrentSource; }
    QLabel* resolutionValue() const { return m_pResolutionValue; }
    int currentSource() const { return m_iSource; }
    // The preset resolutions that fit the source's pixel clock at the rate.
    QStringList filteredResolutions(double rate) const;

public slots:
    void slotCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void slot_sourceActivated(int index);
    void slot_dataBitChanged(const QString& text);
    void slot_preinstallRadioClicked();
    void slot_customRadioClicked();
    void slot_moreBtnClicked();
    void slot_setConfigurationBtnClicked();
    void slot_applyBtnClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initUI();
    void updateRows();
    void updateConfigurationButton();
    void placeConfigurationButton();
    void fitChoiceRow();
    void showCurrentResolution();
    void setPresetView(bool preset);
    void applyResolutionFrameRule();
    void applySourceFrameRule();
    void applyPanelSizeRule();
    void fillSources();
    void fillDataBits();
    void showSource(bool loading);
    // Offline: the current device's input takes the source, with its
    // per-source and timing records made where it has none yet.
    void takeOfflineSource();
    // The timing record shown for the current source: a joined source keeps
    // its own under code + 1.
    InputSourceEDIDParam* shownRecord(DeviceSendCardParas* paras) const;
    DeviceSendCardParas* editedParas() const;
    int sourceNumber(int code) const;

    DeviceSendCardParas* m_pParas = nullptr;
    DeviceCapability* m_pCapability = nullptr;
    bool m_bShowPip = false;
    int m_iSource = 255;
    double m_dRefreshRate = 0.0;
    QMap<int, QString> m_mapSources;
    QFrame* m_pSourceFrame = nullptr;
    LabelEx* m_pSourceLabel = nullptr;
    QComboBox* m_pSourceBox = nullptr;
    LabelEx* m_pCurrentSource = nullptr;
    PushButtonEx* m_pConfigBtn = nullptr;
    // The arrangement button beside the source list, or on a line of its own
    // under it where the caption, the list and the button do not fit.
    QBoxLayout* m_pSourceRow = nullptr;
    QBoxLayout* m_pConfigRow = nullptr;
    bool m_bConfigBelow = false;
    LabelEx* m_pDataBitsLabel = nullptr;
    QComboBox* m_pDataBitsBox = nullptr;
    LabelEx* m_pCurrentResolutionLabel = nullptr;
    QLabel* m_pResolutionValue = nullptr;
    QLabel* m_pUpperLine = nullptr;
    QFrame* m_pResolutionFrame = nullptr;
    QLabel* m_pSourceConfigLabel = nullptr;
    QFrame* m_pRadioRow = nullptr;
    // Preset and custom side by side, or one under the other for long captions.
    QBoxLayout* m_pRadioLayout = nullptr;
    QLabel* m_pLowerLine = nullptr;
    RadioButtonEx* m_pPresetRadio = nullptr;
    RadioButtonEx* m_pCustomRadio = nullptr;
    PreinstallWidget* m_pPreset = nullptr;
    CustomWidget* m_pCustom = nullptr;
    PushButtonEx* m_pApplyBtn = nullptr;
    ConfigurationSettingDialog* m_pConfigDialog = nullptr;
    bool m_bBuilt = false;
};

} // namespace krelay
