#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QMap>

class CheckBoxEx;
class DeviceCapability;
class LabelEx;
class QComboBox;
class QLabel;
class SliderEx;
class SpinBoxEx;

namespace krelay {

class AudioParas;
class DeviceSendCardAssociateBase;
class UDiskParas;
class controlParas;

// The audio tab: audio on or off, follow or fixed mode and the volume, and,
// while a screen shows the USB source, the USB sound and volume. A volume is
// written when the slider is let go or the number is entered, and only when
// it changed, so one drag makes at most one operation.
class KRELAY_EXPORT BrowsePropertyAudioWidget : public QFrame
{
    Q_OBJECT

public:
    explicit BrowsePropertyAudioWidget(QWidget* parent = nullptr);
    ~BrowsePropertyAudioWidget() override;

    void updateLanguage();

    CheckBoxEx* audioBox() const { return m_pAudioBox; }
    QComboBox* modeBox() const { return m_pModeBox; }
    SliderEx* volumeSlider() const { return m_pVolumeSlider; }
    SpinBoxEx* volumeSpinBox() const { return m_pVolumeSpin; }
    CheckBoxEx* usbBox() const { return m_pUSBBox; }
    SliderEx* usbSlider() const { return m_pUSBSlider; }
    SpinBoxEx* usbSpinBox() const { return m_pUSBSpin; }
    QFrame* usbGroup() const { return m_pUSBFrame; }

public slots:
    void slotCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void slot_volumeSliderValueChanged(int value);
    void slot_volumeSpinBoxValueChanged(int value);
    void slot_volumeSliderReleased();
    void slot_volumeSpinBoxeditingFinished();
    void slot_audioOutPutChecked();
    void slot_currentIndexChanged(const QString& text);
    void slot_USBVolumeSliderValueChanged(int value);
    void slot_USBVolumeSliderReleased();
    void slot_USBVolumeSpinBoxValueChanged(int value);
    void slot_USBVolumeSpinBoxeditingFinished();
    void slot_USBaudioOutPutChecked();

private:
    void initModeMap();
    void initUI();
    void updateCapabilityUI();
    void loadParas(AudioParas* record, bool withUsb);
    AudioParas* target() const;
    bool usbInUse() const;
    void writeVolume(int value);
    void writeUsbVolume(int value);

    CheckBoxEx* m_pAudioBox = nullptr;
    UDiskParas* m_pUDiskParas = nullptr;
    controlParas* m_pControlParas = nullptr;
    LabelEx* m_pModeLabel = nullptr;
    QComboBox* m_pModeBox = nullptr;
    LabelEx* m_pVolumeLabel = nullptr;
    SliderEx* m_pVolumeSlider = nullptr;
    SpinBoxEx* m_pVolumeSpin = nullptr;
    AudioParas* m_pAudioParas = nullptr;
    DeviceCapability* m_pCapability = nullptr;
    QMap<int, QString> m_mapMode;
    int m_iLastMode = -1;
    AudioParas* m_pFilledFor = nullptr;
    QFrame* m_pAudioFrame = nullptr;
    QFrame* m_pUSBFrame = nullptr;
    QLabel* m_pLine = nullptr;
    CheckBoxEx* m_pUSBBox = nullptr;
    LabelEx* m_pUSBVolumeLabel = nullptr;
    SliderEx* m_pUSBSlider = nullptr;
    SpinBoxEx* m_pUSBSpin = nullptr;
};

} // namespace krelay
