/*
 * Shows and edits the sound settings of the selected device: the output switch, mode and volume,
 * plus a USB group that appears while a screen shows source 176. Selecting a device runs
 * slotCurrentDeviceChange, which stores the parameter pointers, lets updateCapabilityUI decide
 * what is visible and then has loadParas fill the controls. User input goes the other way: a slot
 * checks the pointers, writes the record and, when online, also requests an operation for the
 * record's owner. Each slider and its spin box mirror each other under signal blockers, and the
 * record is written only when the input ends. The pointers are null while no device is selected,
 * and that stops the writes.
 */
#include "BrowsePropertyAudioWidget.h"

#include "AudioParas.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "KRelayPanelSupport.h"
#include "UDiskParas.h"
#include "controlParas.h"

#include "CheckBoxEx.h"
#include "LabelEx.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace krelay {

using namespace KRelayPanelSupport;

namespace {
// Equal to KRelayUsbSource in KRelayPanelTables.h but declared separately, so a change to one has
// to be made in the other as well.
constexpr int AudioUsbSource = 176;
// The index is the mode code stored in the record: 0 follow, 1 fixed. QT_TRANSLATE_NOOP only marks
// the texts for extraction and tr() looks them up later, so the context given here has to match
// the class's full name.
const char* const audioModeTexts[] = {QT_TRANSLATE_NOOP("krelay::BrowsePropertyAudioWidget", "跟随模式"),
                                      QT_TRANSLATE_NOOP("krelay::BrowsePropertyAudioWidget", "固定模式")};

// Both groups build their volume row here, so their columns line up. The returned row has no
// parent yet; the caller's addLayout takes ownership.
QHBoxLayout* audioVolumeRow(LabelEx* label, SliderEx* slider, SpinBoxEx* spin)
{
    // A caption takes its text's width, at least the design's: the slider
    // gives way to a longer one.
    label->setMinimumWidth(70);
    // With the Minimum policy the size hint is a floor. The design row is 70 + 15 + 160 + 30 + 60
    // = 335 pixels; as the slider can shrink from 160 to 100, a caption of up to 130 still fits in
    // that width.
    label->setSizePolicy(QSizePolicy::Minimum, label->sizePolicy().verticalPolicy());
    slider->setOrientation(Qt::Horizontal);
    slider->setMinimumWidth(100);
    slider->setMaximumWidth(160);
    slider->setRange(0, 100);
    spin->setFixedSize(60, 20);
    spin->setRange(0, 100);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(label);
    row->addSpacing(15);
    row->addWidget(slider);
    row->addSpacing(30);
    row->addWidget(spin);
    row->addStretch();
    return row;
}
} // namespace

// The widgets have to exist before updateLanguage sets their texts. The tab starts disabled and is
// enabled once slotCurrentDeviceChange gets a handle that has parameters.
BrowsePropertyAudioWidget::BrowsePropertyAudioWidget(QWidget* parent) : QFrame(parent)
{
    // Declarations only: appended rules would make the sheet unparsable as a
    // whole, Qt then reads it as one "*" rule and drops them anyway. The
    // global rules come from the property container.
    setStyleSheet(QStringLiteral("background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;"));
    initModeMap();
    initUI();
    updateLanguage();
    setEnabled(false);
}

BrowsePropertyAudioWidget::~BrowsePropertyAudioWidget() = default;

// The combo box items carry text and no code, so this map is the way back from an item to its
// mode. The two texts must differ in every translation, or key() would return 0 for both.
void BrowsePropertyAudioWidget::initModeMap()
{
    m_mapMode.clear();
    m_mapMode.insert(0, tr(audioModeTexts[0]));
    m_mapMode.insert(1, tr(audioModeTexts[1]));
}

void BrowsePropertyAudioWidget::initUI()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(30, 30, 15, 0);

    m_pAudioFrame = new QFrame(this);
    auto* audio = new QVBoxLayout(m_pAudioFrame);
    audio->setSpacing(15);
    audio->setContentsMargins(0, 0, 0, 0);
    m_pAudioBox = new CheckBoxEx(m_pAudioFrame);
    m_pAudioBox->setMinimumWidth(220);
    audio->addWidget(m_pAudioBox);
    auto* typeRow = new QHBoxLayout;
    typeRow->setSpacing(15);
    m_pModeLabel = new LabelEx(m_pAudioFrame);
    // A caption takes its text's width, at least the design's.
    m_pModeLabel->setMinimumWidth(70);
    m_pModeLabel->setSizePolicy(QSizePolicy::Minimum, m_pModeLabel->sizePolicy().verticalPolicy());
    m_pModeBox = new QComboBox(m_pAudioFrame);
    m_pModeBox->setView(new QListView(m_pModeBox));
    // The design's width, wider for a longer mode.
    m_pModeBox->setFixedHeight(30);
    m_pModeBox->setMinimumWidth(180);
    m_pModeBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pModeBox->view()->verticalScrollBar()->setObjectName(QStringLiteral("ComBoboxScrollBar"));
    typeRow->addWidget(m_pModeLabel);
    typeRow->addWidget(m_pModeBox);
    typeRow->addStretch();
    audio->addLayout(typeRow);
    m_pVolumeLabel = new LabelEx(m_pAudioFrame);
    m_pVolumeSlider = new SliderEx(m_pAudioFrame);
    m_pVolumeSpin = new SpinBoxEx(m_pAudioFrame);
    audio->addLayout(audioVolumeRow(m_pVolumeLabel, m_pVolumeSlider, m_pVolumeSpin));

    m_pLine = new QLabel(this);
    m_pLine->setFixedHeight(1);
    m_pLine->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));

    m_pUSBFrame = new QFrame(this);
    auto* usb = new QVBoxLayout(m_pUSBFrame);
    usb->setSpacing(15);
    usb->setContentsMargins(0, 0, 0, 0);
    m_pUSBBox = new CheckBoxEx(m_pUSBFrame);
    m_pUSBBox->setMinimumWidth(220);
    usb->addWidget(m_pUSBBox);
    m_pUSBVolumeLabel = new LabelEx(m_pUSBFrame);
    m_pUSBSlider = new SliderEx(m_pUSBFrame);
    m_pUSBSpin = new SpinBoxEx(m_pUSBFrame);
    usb->addLayout(audioVolumeRow(m_pUSBVolumeLabel, m_pUSBSlider, m_pUSBSpin));

    layout->addWidget(m_pAudioFrame);
    layout->addWidget(m_pLine);
    layout->addWidget(m_pUSBFrame);
    layout->addStretch();
    // Hidden until updateCapabilityUI finds the USB source on a screen.
    m_pLine->setVisible(false);
    m_pUSBFrame->setVisible(false);

    // clicked is emitted for a user's click but not for setChecked, so loadParas can set both
    // boxes without writing anything back.
    connect(m_pAudioBox, &QAbstractButton::clicked, this, &BrowsePropertyAudioWidget::slot_audioOutPutChecked);
    connect(m_pUSBBox, &QAbstractButton::clicked, this, &BrowsePropertyAudioWidget::slot_USBaudioOutPutChecked);
    // valueChanged just keeps the slider and the number in step; the release and editingFinished
    // signals are the ones that lead to a write.
    connect(m_pVolumeSlider, &QSlider::valueChanged, this, &BrowsePropertyAudioWidget::slot_volumeSliderValueChanged);
    connect(m_pVolumeSlider, &SliderEx::sliderMouseRealse, this, &BrowsePropertyAudioWidget::slot_volumeSliderReleased);
    connect(m_pVolumeSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BrowsePropertyAudioWidget::slot_volumeSpinBoxValueChanged);
    connect(m_pVolumeSpin, &QAbstractSpinBox::editingFinished, this,
            &BrowsePropertyAudioWidget::slot_volumeSpinBoxeditingFinished);
    connect(m_pUSBSlider, &QSlider::valueChanged, this, &BrowsePropertyAudioWidget::slot_USBVolumeSliderValueChanged);
    connect(m_pUSBSlider, &SliderEx::sliderMouseRealse, this, &BrowsePropertyAudioWidget::slot_USBVolumeSliderReleased);
    connect(m_pUSBSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BrowsePropertyAudioWidget::slot_USBVolumeSpinBoxValueChanged);
    connect(m_pUSBSpin, &QAbstractSpinBox::editingFinished, this,
            &BrowsePropertyAudioWidget::slot_USBVolumeSpinBoxeditingFinished);
    // The slot works on the text because an item's position depends on which modes the device
    // offers. An index of -1 gives an empty text, which the slot ignores.
    connect(m_pModeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slot_currentIndexChanged(m_pModeBox->itemText(index)); });
}

void BrowsePropertyAudioWidget::updateLanguage()
{
    m_pAudioBox->setText(tr("启用音频输出"));
    m_pUSBBox->setText(tr("USB源音频输出"));
    m_pModeLabel->setText(tr("类型"));
    m_pVolumeLabel->setText(tr("音量"));
    m_pUSBVolumeLabel->setText(tr("音量"));
    // Relabel the same modes in place; nothing is written.
    const QMap<int, QString> old = m_mapMode;
    initModeMap();
    // Items are matched through the copy of the old map, which has to be taken before initModeMap
    // replaces the texts. A text the old map does not hold gives -1 and is left as it is.
    const QSignalBlocker blocker(m_pModeBox);
    for (int i = 0; i < m_pModeBox->count(); ++i) {
        const int code = old.key(m_pModeBox->itemText(i), -1);
        if (code >= 0)
            m_pModeBox->setItemText(i, m_mapMode.value(code));
    }
    fitListWidth(m_pModeBox, 180, 154);
}

// Without parameters the pointers are cleared as well as the tab disabled, because the write
// methods test them and not the enabled state.
void BrowsePropertyAudioWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* handle)
{
    DeviceSendCardParas* paras = parasOf(handle);
    if (!paras) {
        setEnabled(false);
        m_pAudioParas = nullptr;
        m_pCapability = nullptr;
        m_pUDiskParas = nullptr;
        m_pControlParas = nullptr;
        return;
    }
    setEnabled(true);
    m_pAudioParas = paras->getAudioParas();
    m_pCapability = paras->getDeviceCapability();
    m_pUDiskParas = paras->getUDiskParas();
    m_pControlParas = paras->getControlParas();
    // Has to come before loadParas, which looks for the stored mode among the items filled in
    // here.
    updateCapabilityUI();
    if (isOnline()) {
        loadParas(m_pAudioParas, true);
    } else {
        // Offline the shown values come from the current parameters, the same record that target()
        // writes to, while the capability still comes from the handle.
        DeviceSendCardParas* current = currentParas();
        loadParas(current ? current->getAudioParas() : nullptr, false);
    }
}

// One screen is enough: main 16 with back 176 gives true. Without control parameters the answer is
// false.
bool BrowsePropertyAudioWidget::usbInUse() const
{
    return m_pControlParas
        && (m_pControlParas->getMainScreenSource() == AudioUsbSource || m_pControlParas->getBackScreenSource() == AudioUsbSource);
}

void BrowsePropertyAudioWidget::updateCapabilityUI()
{
    // Visibility follows the capability, and a null audio description hides the whole audio group.
    if (!m_pCapability)
        return;
    const audioInputProperty* a = m_pCapability->m_audioInputProperty;
    m_pAudioFrame->setVisible(a != nullptr);
    if (a) {
        // The mode list is refilled only when a different record is selected, so selecting the
        // same one again keeps the items. The blocker matters because adding the first item to an
        // empty box makes it current, and that signal would store a mode nobody chose.
        if (m_pAudioParas != m_pFilledFor) {
            const QSignalBlocker blocker(m_pModeBox);
            m_pModeBox->clear();
            m_pAudioBox->setVisible(a->EnableDisable);
            m_pModeLabel->setVisible(a->HDMIAudio || a->OutlineAudio);
            if (a->HDMIAudio)
                m_pModeBox->addItem(m_mapMode.value(0));
            if (a->OutlineAudio)
                m_pModeBox->addItem(m_mapMode.value(1));
            fitListWidth(m_pModeBox, 180, 154);
            m_pFilledFor = m_pAudioParas;
        }
        m_pVolumeLabel->setVisible(a->Volume);
        m_pVolumeSlider->setVisible(a->Volume);
        m_pVolumeSpin->setVisible(a->Volume);
    }
    // The line separates two groups, so it shows only when both do. Without control parameters the
    // USB group keeps its present visibility.
    if (m_pControlParas) {
        const bool usb = usbInUse();
        m_pUSBFrame->setVisible(usb);
        m_pLine->setVisible(usb && a);
    }
}

// Copies stored values into the controls without triggering a write. withUsb is true only online,
// so offline the USB controls are not loaded.
void BrowsePropertyAudioWidget::loadParas(AudioParas* record, bool withUsb)
{
    if (!record || !m_pCapability)
        return;
    if (const audioInputProperty* a = m_pCapability->m_audioInputProperty) {
        if (a->EnableDisable)
            m_pAudioBox->setChecked(record->isAudioOpen());
        // Remembered even if the list lacks this mode, since slot_currentIndexChanged compares
        // against it to tell a real change from a repeat.
        m_iLastMode = record->getVoiceMode();
        if (a->HDMIAudio || a->OutlineAudio) {
            // Found by text, not by code: a device with only OutlineAudio has its single item at
            // index 0 although the code is 1. If the mode is not listed, the selection stays.
            const int index = m_pModeBox->findText(m_mapMode.value(m_iLastMode));
            if (index >= 0) {
                const QSignalBlocker blocker(m_pModeBox);
                m_pModeBox->setCurrentIndex(index);
            }
        }
        if (a->Volume) {
            // Both widgets are blocked, so neither updates the other and each must be set here.
            const QSignalBlocker s(m_pVolumeSlider);
            const QSignalBlocker b(m_pVolumeSpin);
            m_pVolumeSlider->setValue(record->getVolume());
            m_pVolumeSpin->setValue(record->getVolume());
        }
    }
    if (withUsb && m_pUDiskParas && usbInUse()) {
        m_pUSBBox->setChecked(m_pUDiskParas->getSoundSwitch());
        const QSignalBlocker s(m_pUSBSlider);
        const QSignalBlocker b(m_pUSBSpin);
        m_pUSBSlider->setValue(m_pUDiskParas->getUDiskVolume());
        m_pUSBSpin->setValue(m_pUDiskParas->getUDiskVolume());
    }
}

// The record that edits go to: the selected device's online, the current parameters' offline. It
// can be null, so callers check it.
AudioParas* BrowsePropertyAudioWidget::target() const
{
    if (isOnline())
        return m_pAudioParas;
    DeviceSendCardParas* current = currentParas();
    return current ? current->getAudioParas() : nullptr;
}

void BrowsePropertyAudioWidget::slot_volumeSliderValueChanged(int value)
{
    // The blocker stops the spin box from answering with its own valueChanged, which would set the
    // slider again.
    const QSignalBlocker blocker(m_pVolumeSpin);
    m_pVolumeSpin->setValue(value);
}

void BrowsePropertyAudioWidget::slot_volumeSpinBoxValueChanged(int value)
{
    const QSignalBlocker blocker(m_pVolumeSlider);
    m_pVolumeSlider->setValue(value);
}

// Common end of both volume inputs. Dragging from 40 to 70 moves only the number; on release 70 is
// stored and, online, requested once.
void BrowsePropertyAudioWidget::writeVolume(int value)
{
    if (!m_pAudioParas || !m_pCapability || !m_pCapability->m_audioInputProperty
        || !m_pCapability->m_audioInputProperty->Volume)
        return;
    AudioParas* record = target();
    // editingFinished also comes when the spin box loses focus, so an unchanged value has to end
    // here or merely leaving the field would send an operation.
    if (!record || record->getVolume() == value)
        return;
    // The cast loses nothing, as both widgets are limited to 0..100.
    record->setVolume(static_cast<unsigned char>(value));
    if (isOnline())
        requestOperation(record->getOwner(), Tag_SetVolume, [value](ST_AdapterSetting& s) { s.m_iValue = value; });
}

void BrowsePropertyAudioWidget::slot_volumeSliderReleased() { writeVolume(m_pVolumeSlider->value()); }
void BrowsePropertyAudioWidget::slot_volumeSpinBoxeditingFinished() { writeVolume(m_pVolumeSpin->value()); }

// Unlike the volume there is no comparison with the stored state: a click has already flipped the
// box, so its new state is written as it is.
void BrowsePropertyAudioWidget::slot_audioOutPutChecked()
{
    if (!m_pAudioParas || !m_pCapability || !m_pCapability->m_audioInputProperty
        || !m_pCapability->m_audioInputProperty->EnableDisable)
        return;
    AudioParas* record = target();
    if (!record)
        return;
    const bool on = m_pAudioBox->isChecked();
    record->setAudioOpen(on);
    if (isOnline())
        requestOperation(record->getOwner(), Tag_SetAudioOpen, [on](ST_AdapterSetting& s) { s.m_bValue = on; });
}

void BrowsePropertyAudioWidget::slot_currentIndexChanged(const QString& text)
{
    const audioInputProperty* a = m_pCapability ? m_pCapability->m_audioInputProperty : nullptr;
    if (!m_pAudioParas || !a || !(a->HDMIAudio || a->OutlineAudio) || text.isEmpty())
        return;
    // A text missing from the map counts as mode 0. Choosing the mode already remembered stops at
    // the next check, before any write.
    const int code = m_mapMode.key(text, 0);
    if (code == m_iLastMode)
        return;
    AudioParas* record = target();
    if (!record)
        return;
    record->setVoiceMode(code);
    // Updated together with the record, so that the next comparison is against the mode just
    // stored.
    m_iLastMode = code;
    if (isOnline())
        requestOperation(record->getOwner(), Tag_SetVoiceMode, [code](ST_AdapterSetting& s) { s.m_iValue = code; });
}

void BrowsePropertyAudioWidget::slot_USBVolumeSliderValueChanged(int value)
{
    const QSignalBlocker blocker(m_pUSBSpin);
    m_pUSBSpin->setValue(value);
}

void BrowsePropertyAudioWidget::slot_USBVolumeSpinBoxValueChanged(int value)
{
    const QSignalBlocker blocker(m_pUSBSlider);
    m_pUSBSlider->setValue(value);
}

// Follows writeVolume but writes straight to the selected device's USB record, online and offline
// alike, without going through target().
void BrowsePropertyAudioWidget::writeUsbVolume(int value)
{
    if (!m_pUDiskParas || m_pUDiskParas->getUDiskVolume() == value)
        return;
    m_pUDiskParas->setUDiskVolume(static_cast<unsigned char>(value));
    // Offline sends nothing, the USB group included.
    if (isOnline())
        requestOperation(m_pUDiskParas->getOwner(), Tag_SetUDiskVolume, [value](ST_AdapterSetting& s) { s.m_iValue = value; });
}

void BrowsePropertyAudioWidget::slot_USBVolumeSliderReleased() { writeUsbVolume(m_pUSBSlider->value()); }
void BrowsePropertyAudioWidget::slot_USBVolumeSpinBoxeditingFinished() { writeUsbVolume(m_pUSBSpin->value()); }

// The switch is stored first, then requested when online; the callback holds its own copy of the
// value and does not read the box again.
void BrowsePropertyAudioWidget::slot_USBaudioOutPutChecked()
{
    if (!m_pUDiskParas)
        return;
    const bool on = m_pUSBBox->isChecked();
    m_pUDiskParas->setSoundSwitch(on);
    if (isOnline())
        requestOperation(m_pUDiskParas->getOwner(), Tag_SetSoundSwitch, [on](ST_AdapterSetting& s) { s.m_bValue = on; });
}

} // namespace krelay
