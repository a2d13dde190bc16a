#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QPointer>

class CheckBoxEx;
class DeviceCapability;
class LabelEx;
class PushButtonEx;
class QLabel;
class SliderEx;
class SpinBoxEx;

namespace krelay {

class DeviceSendCardParas;
class PipParas;
class controlParas;
class infoParas;
class inputParas;
class outputParas;

// The second picture section of the output tab: the optional cut of its
// input, its window on the output and its opacity, in the device's PipParas.
// Online it edits the bound record and Apply sends it; offline it edits the
// adapter's current device and sends nothing. Loading never writes.
class KRELAY_EXPORT OutPutSecondScreenWidget : public QFrame
{
    Q_OBJECT

public:
    explicit OutPutSecondScreenWidget(QWidget* parent = nullptr);
    ~OutPutSecondScreenWidget() override;

    void initData(outputParas* output, DeviceCapability* capability, infoParas* info, controlParas* control,
                  inputParas* input);
    // The aggregate's records in one call.
    void setDeviceParas(DeviceSendCardParas* paras);
    void setPropertyOutputWidget(QWidget* pane) { m_pPanel = pane; }
    void setParentPanel(QWidget* pane) { m_pPanel = pane; }
    void saveParas();
    // Offline the cut switch's click already stored it; kept for the output tab.
    void savePipParas();
    void updateWidgetUI();
    void updateLanguage();
    int getWidgetHeight() const { return height(); }

    // The record a write goes to: the bound one online, the adapter's current
    // device's offline, null when there is none.
    PipParas* target() const;
    PipParas* boundRecord() const;

    SpinBoxEx* cutWidthBox() const { return m_pCutW; }
    SpinBoxEx* cutHeightBox() const { return m_pCutH; }
    SpinBoxEx* cutXBox() const { return m_pCutX; }
    SpinBoxEx* cutYBox() const { return m_pCutY; }
    SpinBoxEx* widthBox() const { return m_pWinW; }
    SpinBoxEx* heightBox() const { return m_pWinH; }
    SpinBoxEx* xBox() const { return m_pWinX; }
    SpinBoxEx* yBox() const { return m_pWinY; }
    SliderEx* opacitySlider() const { return m_pSlider; }
    SpinBoxEx* opacityBox() const { return m_pOpacity; }
    CheckBoxEx* cutSwitch() const { return m_pCutSwitch; }
    PushButtonEx* applyButton() const { return m_pApply; }

signals:
    void signals_cutCheckedClicked(bool checked);

public slots:
    void slot_cutCheckBoxClicked();
    void slot_applyBtnClicked();
    void slot_opcitySliderValueChanged(int value);
    void slot_opcitySpinBoxValueChanged(int value);
    void slot_cutWidthValueChanged(int value);
    void slot_cutHeightValueChanged(int value);
    void slot_cutXValueChanged(int value);
    void slot_cutYValueChanged(int value);
    void slot_sizeWidthValueChanged(int value);
    void slot_sizeHeightValueChanged(int value);
    void slot_posXValueChanged(int value);
    void slot_posYValueChanged(int value);
    void slotParasChanged(void* sender);

private:
    void load();
    bool inputLimits(bool fixedRule, int* width, int* height) const;
    void updateWindowRanges();
    void updateCutRanges();
    void updateFixedHeight();
    void setCutVisible(bool visible);
    bool opacitySupported() const;
    bool writing() const { return m_pSender == this; }

    QPointer<outputParas> m_pOutput;
    DeviceCapability* m_pCapability = nullptr;
    QPointer<infoParas> m_pInfo;
    QPointer<controlParas> m_pControl;
    QPointer<inputParas> m_pInput;
    QPointer<PipParas> m_pBound;
    QPointer<PipParas> m_pConnected;
    QPointer<QWidget> m_pPanel;
    QPointer<DeviceSendCardParas> m_pDevice;
    double m_dLimitW = 0;
    double m_dLimitH = 0;
    int m_iInputW = 0;
    int m_iInputH = 0;
    void* m_pSender = nullptr;

    CheckBoxEx* m_pCutSwitch = nullptr;
    QList<QWidget*> m_cutControls;
    SpinBoxEx* m_pCutW = nullptr;
    SpinBoxEx* m_pCutH = nullptr;
    SpinBoxEx* m_pCutX = nullptr;
    SpinBoxEx* m_pCutY = nullptr;
    LabelEx* m_pSizeLabel = nullptr;
    LabelEx* m_pPosLabel = nullptr;
    LabelEx* m_pOpacityLabel = nullptr;
    SpinBoxEx* m_pWinW = nullptr;
    SpinBoxEx* m_pWinH = nullptr;
    SpinBoxEx* m_pWinX = nullptr;
    SpinBoxEx* m_pWinY = nullptr;
    SliderEx* m_pSlider = nullptr;
    SpinBoxEx* m_pOpacity = nullptr;
    PushButtonEx* m_pApply = nullptr;
};

} // namespace krelay
