#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QMap>

class CustomWidget;
class DeviceCapability;
class DeviceSendCardAssociateBase;
class DeviceSendCardParas;
class InputSourceEDIDParam;
class PreinstallWidget;
class PushButtonEx;
class QComboBox;
class QLabel;
class RadioButtonEx;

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
    int currentSource() const { return m_iSource; }
    // The preset resolutions that fit the source's pixel clock at the rate.
    QStringList filteredResolutions(double rate) const;

public slots:
    void slotCurrentDeviceChange(DeviceSendCardAssociateBase* handle);
    void slot_sourceActivated(int index);
    void slot_preinstallRadioClicked();
    void slot_customRadioClicked();
    void slot_applyBtnClicked();

private:
    void initUI();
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
    int m_iSource = 255;
    QMap<int, QString> m_mapSources;
    QLabel* m_pSourceLabel = nullptr;
    QComboBox* m_pSourceBox = nullptr;
    QLabel* m_pDataBitsLabel = nullptr;
    QComboBox* m_pDataBitsBox = nullptr;
    QLabel* m_pResolutionLabel = nullptr;
    RadioButtonEx* m_pPresetRadio = nullptr;
    RadioButtonEx* m_pCustomRadio = nullptr;
    PreinstallWidget* m_pPreset = nullptr;
    CustomWidget* m_pCustom = nullptr;
    PushButtonEx* m_pApplyBtn = nullptr;
};
