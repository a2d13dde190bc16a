#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QMap>

class CheckBoxEx;
class DeviceCapability;
class PushButtonEx;
class QComboBox;
class QLabel;
class RadioButtonEx;

namespace krelay {

class DeviceSendCardAssociateBase;
class MirrorFlipParas;
class controlParas;
class systemParas;

// The system tab: channel-switch effect, 3D, LCD lock, smart grey,
// de-interlace, zero delay (locked out while a mirror or flip is on), noise
// reduction and the VGA/ADC commands. Every change is written when made:
// online through the device's record and an operation, offline into the
// current aggregate only.
class KRELAY_EXPORT BrowsePropertySystemWidget : public QFrame
{
    Q_OBJECT

public:
    explicit BrowsePropertySystemWidget(QWidget* parent = nullptr);
    ~BrowsePropertySystemWidget() override;

    void updateLanguage();
    void updateWidgetUI();

    // Controls, for tests and the gallery.
    QComboBox* effectBox() const { return m_pEffectBox; }
    QComboBox* denoiseBox() const { return m_pDenoiseBox; }
    CheckBoxEx* threeDBox() const { return m_p3DBox; }
    RadioButtonEx* eyeRadio(int i) const { return i == 0 ? m_pLeftFirst : m_pRightFirst; }
    RadioButtonEx* modeRadio(int i) const { return i == 0 ? m_pUpDown : i == 1 ? m_pLeftRight : m_pDoubleRoad; }
    CheckBoxEx* lcdLockBox() const { return m_pLCDLock; }
    CheckBoxEx* greyBox() const { return m_pGrey; }
    CheckBoxEx* deinterlaceBox() const { return m_pDeinterlace; }
    CheckBoxEx* genLockBox() const { return m_pGenLock; }
    CheckBoxEx* zeroDelayBox() const { return m_pZeroDelay; }
    PushButtonEx* vgaButton() const { return m_pVGABtn; }
    PushButtonEx* adcButton() const { return m_pADCBtn; }

public slots:
    void slotCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void slot_effectCurrentIndexChanged(const QString& text);
    void slot_leftFirst();
    void slot_rightFirst();
    void slot_upDown();
    void slot_leftRight();
    void slot_doubleRoad();
    void slot_LCDLockChecked();
    void slot_grayScaleChecked();
    void slot_deinterlacChecked();
    void slot_zeroFrameDelayChecked();
    void slot_noiseReductionCurrentIndexChanged(const QString& text);
    void slot_VGABtnClicked();
    void slot_ADCBtnClicked();
    void slot_threeDCheckBoxChecked();

private:
    void initUI();
    void initEffectMap();
    void initNoiseReductionMap();
    void updateCapabilityUI();
    void loadParas(systemParas* record);
    void fillEffectBox(int code);
    // The record a change goes to: the device's online, the current aggregate's offline.
    systemParas* target() const;
    // Writes through the record and, online, asks for the operation.
    template <typename Store> void apply(int tag, Store store, int iValue, bool bValue);

    systemParas* m_pSystemParas = nullptr;
    controlParas* m_pControlParas = nullptr;
    MirrorFlipParas* m_pMirrorFlipParas = nullptr;
    DeviceCapability* m_pCapability = nullptr;

    QLabel* m_pEffectLabel = nullptr;
    QComboBox* m_pEffectBox = nullptr;
    QLabel* m_pLine1 = nullptr;
    QLabel* m_p3DLabel = nullptr;
    QLabel* m_pModeLabel = nullptr;
    QFrame* m_pEyeFrame = nullptr;
    QFrame* m_pModeFrame = nullptr;
    CheckBoxEx* m_p3DBox = nullptr;
    RadioButtonEx* m_pLeftFirst = nullptr;
    RadioButtonEx* m_pRightFirst = nullptr;
    RadioButtonEx* m_pUpDown = nullptr;
    RadioButtonEx* m_pLeftRight = nullptr;
    RadioButtonEx* m_pDoubleRoad = nullptr;
    QLabel* m_pLine2 = nullptr;
    CheckBoxEx* m_pLCDLock = nullptr;
    CheckBoxEx* m_pGrey = nullptr;
    CheckBoxEx* m_pDeinterlace = nullptr;
    CheckBoxEx* m_pGenLock = nullptr;
    CheckBoxEx* m_pZeroDelay = nullptr;
    QLabel* m_pDenoiseLabel = nullptr;
    QComboBox* m_pDenoiseBox = nullptr;
    PushButtonEx* m_pVGABtn = nullptr;
    PushButtonEx* m_pADCBtn = nullptr;

    QMap<int, QString> m_mapEffect;
    QMap<int, QString> m_mapDenoise;
};

} // namespace krelay
