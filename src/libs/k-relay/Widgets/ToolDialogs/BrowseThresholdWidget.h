#pragma once

#include "ToolDialogFrame.h"

class DeviceCapability;
class DoubleSpinBoxEx;
class LabelEx;
class QLabel;
class SpinBoxEx;

namespace krelay {

class DeviceSendCardParas;
class thresholdParas;

// Monitoring thresholds: the normal temperature and voltage range the
// device watches. Edits stay in the dialog until "确定".
class KRELAY_EXPORT BrowseThresholdWidget : public ToolDialogFrame
{
    Q_OBJECT

public:
    explicit BrowseThresholdWidget(QWidget* parent = nullptr);
    ~BrowseThresholdWidget() override;

    void updateLanguage();
    void setCurrentDevice(DeviceCapability* capability, DeviceSendCardParas* paras);

    SpinBoxEx* minTemperatureBox() const { return m_pMinTemp; }
    SpinBoxEx* maxTemperatureBox() const { return m_pMaxTemp; }
    DoubleSpinBoxEx* minVoltageBox() const { return m_pMinVolt; }
    DoubleSpinBoxEx* maxVoltageBox() const { return m_pMaxVolt; }

public slots:
    void slot_confirmBtnClicked();
    void slot_minTempValueChanged(int value);
    void slot_maxTempValueChanged(int value);
    void slot_minVoltageValueChanged(double value);
    void slot_maxVoltageValueChanged(double value);

private:
    // The record the dialog works on: its device's when the plug-in applies
    // at once, else the adapter's current device's (null without one).
    thresholdParas* targetRecord() const;
    DeviceSendCardParas* targetParas() const;

    DeviceCapability* m_pCapability = nullptr;
    DeviceSendCardParas* m_pParas = nullptr;
    thresholdParas* m_pThreshold = nullptr;
    QLabel* m_pTempTitle = nullptr;
    LabelEx* m_pVoltTitle = nullptr;
    SpinBoxEx* m_pMinTemp = nullptr;
    SpinBoxEx* m_pMaxTemp = nullptr;
    DoubleSpinBoxEx* m_pMinVolt = nullptr;
    DoubleSpinBoxEx* m_pMaxVolt = nullptr;
    QList<QWidget*> m_tempWidgets;
    QList<QWidget*> m_voltWidgets;
    PushButtonEx* m_pConfirmButton = nullptr;
    PushButtonEx* m_pCancelButton = nullptr;
};

} // namespace krelay
