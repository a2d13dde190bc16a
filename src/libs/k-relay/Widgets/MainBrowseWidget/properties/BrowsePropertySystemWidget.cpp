/*
 * Builds the tab for a device's system settings, fills it from the selected device, and writes
 * each user change back. Picking a device caches its records and capability, rebuilds the effect
 * list, shows the controls the model supports, and then loads the values, in that order. A user
 * action runs through a slot that checks the model's capability and hands a setter to one shared
 * write routine, which stores the value and, when online, requests the matching device operation.
 * Two maps from code to translated text link the lists to the stored codes, so map and list must
 * change together. Offline, values come from and go to the current aggregate instead of the
 * device's own record.
 */
#include "BrowsePropertySystemWidget.h"

#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "KRelayPanelRules.h"
#include "KRelayPanelSupport.h"
#include "MirrorFlipParas.h"
#include "controlParas.h"
#include "systemParas.h"

#include "CheckBoxEx.h"
#include "CustomMegBox.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace krelay {

using namespace KRelayPanelSupport;
namespace R = KRelayPanelRules;

namespace {
QLabel* systemSeparator(QWidget* parent)
{
    // The line is a label one pixel high filled by its background colour; it holds no text, so a
    // language change leaves it alone.
    auto* line = new QLabel(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    return line;
}

QComboBox* systemListBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // The view is replaced before its scroll bar is named below. Done the other way round, the
    // name would sit on the scroll bar of a view that is no longer used, and style rules keyed on
    // that name would miss the list.
    box->setView(new QListView(box));
    // The design's width, wider for a longer entry.
    box->setFixedHeight(30);
    box->setMinimumWidth(180);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->view()->verticalScrollBar()->setObjectName(QStringLiteral("ComBoboxScrollBar"));
    return box;
}

// The code of a text in a map, in code order; -1 when it is not there.
int systemCodeOf(const QMap<int, QString>& map, const QString& text)
{
    // QMap iterates by ascending key, so if two codes share a caption the lower one wins: with 0
    // "A", 2 "B" and 5 "B", the text "B" gives 2. The callers treat a negative result as "write
    // nothing", so this relies on real codes not being negative.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it.value() == text)
            return it.key();
    return -1;
}
} // namespace

BrowsePropertySystemWidget::BrowsePropertySystemWidget(QWidget* parent) : QFrame(parent)
{
    // Declarations only: appended rules would make the sheet unparsable as a
    // whole, Qt then reads it as one "*" rule and drops them anyway. The
    // global rules come from the property container.
    setStyleSheet(QStringLiteral("background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;"));
    // The order matters: initUI fills the noise reduction list from this map, and updateLanguage
    // needs the widgets that initUI creates. The tab then stays disabled until
    // slotCurrentDeviceChange finds a device.
    initNoiseReductionMap();
    initUI();
    updateLanguage();
    setEnabled(false);
}

// The widgets are deleted by their Qt parents. The record and capability pointers are borrowed
// from the device, so nothing is released here.
BrowsePropertySystemWidget::~BrowsePropertySystemWidget() = default;

void BrowsePropertySystemWidget::initUI()
{
    // Controls are created without captions, apart from GenLock; updateLanguage supplies the rest.
    // The signals are connected at the end, after the noise reduction list has been filled, so
    // that filling it does not reach a slot.
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->setContentsMargins(5, 30, 15, 0);

    // A long caption and a long effect name do not fit side by side in the
    // pane: the caption goes above its list then. The row takes the pane's
    // width, not its own, so that it can tell.
    auto* effectFrame = new QFrame(this);
    effectFrame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
    auto* effectRow = new QHBoxLayout(effectFrame);
    effectRow->setSpacing(15);
    effectRow->setContentsMargins(30, 0, 0, 0);
    m_pEffectLabel = new QLabel(effectFrame);
    m_pEffectLabel->setAlignment(Qt::AlignVCenter);
    m_pEffectBox = systemListBox(effectFrame);
    m_pEffectBox->setObjectName(QStringLiteral("DifferListViewComBox"));
    effectRow->addWidget(m_pEffectLabel);
    effectRow->addWidget(m_pEffectBox);
    effectRow->addStretch();
    new ChoiceRowFit(effectFrame, effectRow);
    layout->addWidget(effectFrame);
    m_pLine1 = systemSeparator(this);
    layout->addWidget(m_pLine1);

    // This group is a bare layout with no widget of its own, so it cannot be hidden as one.
    // updateCapabilityUI hides its box, labels and two frames one by one.
    auto* group3D = new QVBoxLayout;
    group3D->setSpacing(15);
    group3D->setContentsMargins(30, 0, 0, 0);
    m_p3DBox = new CheckBoxEx(this);
    // At least the design's width, more for a longer caption.
    m_p3DBox->setMinimumWidth(200);
    m_p3DLabel = new QLabel(this);
    // The eye and mode buttons sit in frames of their own so that each set can be greyed out with
    // a single setEnabled on its frame when 3D is off.
    m_pEyeFrame = new QFrame(this);
    auto* eyeRow = new QHBoxLayout(m_pEyeFrame);
    eyeRow->setContentsMargins(10, 0, 0, 0);
    m_pLeftFirst = new RadioButtonEx(m_pEyeFrame);
    m_pRightFirst = new RadioButtonEx(m_pEyeFrame);
    eyeRow->addWidget(m_pLeftFirst);
    eyeRow->addWidget(m_pRightFirst);
    eyeRow->addStretch();
    new ChoiceRowFit(m_pEyeFrame, eyeRow);
    m_pModeLabel = new QLabel(this);
    m_pModeFrame = new QFrame(this);
    auto* modeRow = new QHBoxLayout(m_pModeFrame);
    // Three modes in the pane's 400 pixels: narrower than the eye row's two.
    modeRow->setSpacing(8);
    modeRow->setContentsMargins(10, 0, 0, 0);
    m_pUpDown = new RadioButtonEx(m_pModeFrame);
    m_pLeftRight = new RadioButtonEx(m_pModeFrame);
    m_pDoubleRoad = new RadioButtonEx(m_pModeFrame);
    for (RadioButtonEx* r : {m_pLeftFirst, m_pRightFirst})
        // At least the design's width, more for a longer caption.
        r->setMinimumWidth(120);
    for (RadioButtonEx* r : {m_pUpDown, m_pLeftRight, m_pDoubleRoad})
        r->setMinimumWidth(112);
    modeRow->addWidget(m_pUpDown);
    modeRow->addWidget(m_pLeftRight);
    modeRow->addWidget(m_pDoubleRoad);
    modeRow->addStretch();
    new ChoiceRowFit(m_pModeFrame, modeRow);
    group3D->addWidget(m_p3DBox);
    group3D->addWidget(m_p3DLabel);
    group3D->addWidget(m_pEyeFrame);
    group3D->addWidget(m_pModeLabel);
    group3D->addWidget(m_pModeFrame);
    layout->addLayout(group3D);
    m_pLine2 = systemSeparator(this);
    layout->addWidget(m_pLine2);

    auto* options = new QVBoxLayout;
    options->setSpacing(15);
    options->setContentsMargins(30, 0, 0, 0);
    m_pLCDLock = new CheckBoxEx(this);
    m_pGrey = new CheckBoxEx(this);
    m_pDeinterlace = new CheckBoxEx(this);
    m_pGenLock = new CheckBoxEx(this);
    m_pGenLock->setText(tr("GenLock"));
    m_pGenLock->setEnabled(false);
    // Shown only, never written: it must not look like the live boxes, whose
    // panel-wide text colour would otherwise be its own as well.
    m_pGenLock->setStyleSheet(QStringLiteral("QCheckBox:disabled{color:rgb(160,160,160);}"));
    m_pZeroDelay = new CheckBoxEx(this);
    for (CheckBoxEx* box : {m_pLCDLock, m_pGrey, m_pDeinterlace, m_pGenLock, m_pZeroDelay}) {
        // At least the design's width, more for a longer caption.
        box->setMinimumWidth(200);
        options->addWidget(box);
    }
    // The caption over its list where both do not fit side by side.
    auto* denoiseFrame = new QFrame(this);
    auto* denoiseRow = new QHBoxLayout(denoiseFrame);
    denoiseRow->setSpacing(15);
    denoiseRow->setContentsMargins(0, 0, 0, 0);
    m_pDenoiseLabel = new QLabel(denoiseFrame);
    m_pDenoiseLabel->setSizePolicy(QSizePolicy::Minimum, m_pDenoiseLabel->sizePolicy().verticalPolicy());
    m_pDenoiseBox = systemListBox(denoiseFrame);
    // The noise reduction entries do not depend on the model, so they are added once here. The
    // effect list does depend on it and is refilled by fillEffectBox whenever a record is loaded.
    for (auto it = m_mapDenoise.cbegin(); it != m_mapDenoise.cend(); ++it)
        m_pDenoiseBox->addItem(it.value());
    denoiseRow->addWidget(m_pDenoiseLabel);
    denoiseRow->addWidget(m_pDenoiseBox);
    denoiseRow->addStretch();
    new ChoiceRowFit(denoiseFrame, denoiseRow);
    options->addWidget(denoiseFrame);
    m_pVGABtn = new PushButtonEx(this);
    m_pADCBtn = new PushButtonEx(this);
    for (PushButtonEx* b : {m_pVGABtn, m_pADCBtn}) {
        b->setObjectName(QStringLiteral("NoActivedPushButton"));
        b->setFixedSize(150, 30);
        options->addWidget(b);
    }
    options->addStretch();
    layout->addLayout(options);
    layout->addStretch();

    // The lists report an index, but the slots take the entry's text and look its code up in the
    // map. The index itself is not a code: codes 0, 2 and 5 would sit at positions 0, 1 and 2.
    connect(m_pEffectBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slot_effectCurrentIndexChanged(m_pEffectBox->itemText(index)); });
    connect(m_pDenoiseBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slot_noiseReductionCurrentIndexChanged(m_pDenoiseBox->itemText(index)); });
    // The buttons use clicked, which setChecked does not emit, so loading values into them writes
    // nothing back. The lists above have no such distinction: currentIndexChanged also fires on
    // changes made by code, hence the signal blockers wherever they are filled or set.
    connect(m_p3DBox, &QAbstractButton::clicked, this, &BrowsePropertySystemWidget::slot_threeDCheckBoxChecked);
    connect(m_pLeftFirst, &QAbstractButton::clicked, this, &BrowsePropertySystemWidget::slot_leftFirst);
    connect(m_pRightFirst, &QAbstractButton::clicked, this, &BrowsePropertySystemWidget::slot_rightFirst);
    connect(m_pUpDown, &QAbstractButton::clicked, this, &BrowsePropertySystemWidget::slot_upDown);
    connect(m_pLeftRight, &QAbstractButton::clicked, this, &BrowsePropertySystemWidget::slot_leftRight);
    connect(m_pDoubleRoad, &QAbstractButton::clicked, this, &BrowsePropertySystemWidget::slot_doubleRoad);
    connect(m_pLCDLock, &QAbstractButton::clicked, this, &BrowsePropertySystemWidget::slot_LCDLockChecked);
    connect(m_pGrey, &QAbstractButton::clicked, this, &BrowsePropertySystemWidget::slot_grayScaleChecked);
    connect(m_pDeinterlace, &QAbstractButton::clicked, this, &BrowsePropertySystemWidget::slot_deinterlacChecked);
    connect(m_pZeroDelay, &QAbstractButton::clicked, this, &BrowsePropertySystemWidget::slot_zeroFrameDelayChecked);
    connect(m_pVGABtn, &QAbstractButton::clicked, this, &BrowsePropertySystemWidget::slot_VGABtnClicked);
    connect(m_pADCBtn, &QAbstractButton::clicked, this, &BrowsePropertySystemWidget::slot_ADCBtnClicked);
}

void BrowsePropertySystemWidget::initEffectMap()
{
    // Without a device the previous map is kept, so the texts still match whatever the list shows.
    if (!m_pCapability)
        return;
    m_mapEffect.clear();
    // The text is translated as it is stored, so the map has to be rebuilt after a language
    // change. The map also sorts by code, which fixes the order of the entries in the list.
    for (const auto& entry : R::effectMap(m_pCapability))
        m_mapEffect.insert(entry.first, tr(entry.second));
}

void BrowsePropertySystemWidget::initNoiseReductionMap()
{
    // Runs before the widgets exist, called from the constructor, and again on each language
    // change, so it must touch the map and not the list.
    m_mapDenoise.clear();
    for (const auto& entry : R::denoiseMap())
        m_mapDenoise.insert(entry.first, tr(entry.second));
}

void BrowsePropertySystemWidget::updateLanguage()
{
    m_pEffectLabel->setText(tr("通道切换特效"));
    m_p3DBox->setText(tr("启用3D"));
    m_p3DLabel->setText(tr("3D设置"));
    m_pLeftFirst->setText(tr("左眼优先"));
    m_pRightFirst->setText(tr("右眼优先"));
    m_pModeLabel->setText(tr("模式"));
    m_pUpDown->setText(tr("上下"));
    m_pLeftRight->setText(tr("左右"));
    m_pDoubleRoad->setText(tr("续帧"));
    m_pLCDLock->setText(tr("液晶锁定"));
    m_pGrey->setText(tr("智能灰阶"));
    m_pDeinterlace->setText(tr("去隔行"));
    m_pZeroDelay->setText(tr("零帧延迟"));
    m_pDenoiseLabel->setText(tr("3D降噪"));
    m_pVGABtn->setText(tr("VGA自动调整"));
    m_pADCBtn->setText(tr("ADC校准"));
    // The entries keep their positions; relabelling selects nothing new.
    const int effect = m_pEffectBox->currentIndex();
    const int denoise = m_pDenoiseBox->currentIndex();
    // The maps are rebuilt before the entries are relabelled, because the slots turn an entry's
    // text back into a code through them. With new texts in a list and old ones in its map, the
    // lookup would give -1 and the user's pick would be dropped.
    initNoiseReductionMap();
    initEffectMap();
    // Both blockers last until the function returns, so they also cover restoring the indexes and
    // refitting the widths.
    const QSignalBlocker a(m_pEffectBox);
    const QSignalBlocker b(m_pDenoiseBox);
    int i = 0;
    // The map can hold more entries than the list: a device change fills the map, but the list is
    // filled only once a record is loaded. The count check keeps the relabelling within the
    // entries that exist.
    for (const QString& text : qAsConst(m_mapEffect))
        if (i < m_pEffectBox->count())
            m_pEffectBox->setItemText(i++, text);
    i = 0;
    for (const QString& text : qAsConst(m_mapDenoise))
        m_pDenoiseBox->setItemText(i++, text);
    m_pEffectBox->setCurrentIndex(effect);
    m_pDenoiseBox->setCurrentIndex(denoise);
    // The new language may have longer or shorter entries, so the widths are worked out again.
    fitListWidth(m_pEffectBox, 180, 154);
    fitListWidth(m_pDenoiseBox, 180, 154);
}

void BrowsePropertySystemWidget::updateWidgetUI()
{
    // The capability decides online as well: a model without GenLock, VGA or
    // ADC never shows them.
    updateCapabilityUI();
    // With no capability updateCapabilityUI returns before touching anything, so these three,
    // which depend on the model, are hidden here.
    if (!m_pCapability) {
        m_pGenLock->setVisible(false);
        m_pVGABtn->setVisible(false);
        m_pADCBtn->setVisible(false);
    }
}

void BrowsePropertySystemWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* handle)
{
    DeviceSendCardParas* paras = parasOf(handle);
    // Without a device the cached pointers are dropped together. The slots test them before
    // writing, so a late signal finds nothing to write to instead of using the previous device's
    // records.
    if (!paras) {
        setEnabled(false);
        m_pSystemParas = nullptr;
        m_pControlParas = nullptr;
        m_pMirrorFlipParas = nullptr;
        m_pCapability = nullptr;
        return;
    }
    setEnabled(true);
    // The pointers come first because the calls below read them: the effect map and the visibility
    // need the capability, and the state of the VGA button needs the control record.
    m_pSystemParas = paras->getSystemParas();
    m_pCapability = paras->getDeviceCapability();
    m_pControlParas = paras->getControlParas();
    m_pMirrorFlipParas = paras->getMirrorFlipParas();
    // The map must be ready before loadParas, which fills the effect list from it and selects the
    // stored code.
    initEffectMap();
    updateCapabilityUI();
    // This is the same choice that target() makes for writing, so the tab shows the record that
    // its changes go to. The capability still comes from the selected device in both cases.
    if (isOnline()) {
        loadParas(m_pSystemParas);
    } else {
        DeviceSendCardParas* current = currentParas();
        loadParas(current ? current->getSystemParas() : nullptr);
    }
}

void BrowsePropertySystemWidget::updateCapabilityUI()
{
    const DeviceCapability* cap = m_pCapability;
    if (!cap)
        return;
    const bool online = isOnline();
    const SystemProperty* s = cap->m_systemProperty;
    const bool effect = cap->m_videoProcessProperty && cap->m_videoProcessProperty->ChannelSwitchEffect;
    const bool lock = cap->m_lcdProperty && cap->m_lcdProperty->Lock;
    // Reads one flag through a pointer to member and gives false when the model has no system
    // properties, so the calls below need no null check of their own.
    auto flag = [s](bool SystemProperty::*member) { return s && s->*member; };
    m_pEffectLabel->setVisible(effect);
    m_pEffectBox->setVisible(effect);
    m_pLine1->setVisible(effect);
    m_pLCDLock->setVisible(lock);
    m_pGrey->setVisible(flag(&SystemProperty::SmartGrey));
    m_pDenoiseLabel->setVisible(flag(&SystemProperty::Denoise3D));
    m_pDenoiseBox->setVisible(flag(&SystemProperty::Denoise3D));
    // The frame is hidden along with its contents. A visible but empty frame would still count as
    // an item of the layout and leave an extra gap in the column.
    m_pDenoiseLabel->parentWidget()->setVisible(flag(&SystemProperty::Denoise3D));
    m_pDeinterlace->setVisible(flag(&SystemProperty::DeInterlace));
    // The ADC, GenLock and VGA controls need a live device as well as the model's flag, so going
    // offline hides them even for a model that has them.
    m_pADCBtn->setVisible(online && flag(&SystemProperty::ADCAuto));
    m_pZeroDelay->setVisible(flag(&SystemProperty::ZeroFrameDelay));
    m_pGenLock->setVisible(online && flag(&SystemProperty::GenLock));
    // Disabled again on its own account: a child that was disabled explicitly stays so when the
    // whole tab is enabled, and GenLock is for display only.
    m_pGenLock->setEnabled(false);
    const bool display3D = flag(&SystemProperty::Display3D);
    // The casts give the list one element type; the compiler cannot deduce a common base from
    // different pointer types in a braced list.
    for (QWidget* w : {static_cast<QWidget*>(m_p3DBox), static_cast<QWidget*>(m_p3DLabel),
                       static_cast<QWidget*>(m_pEyeFrame), static_cast<QWidget*>(m_pModeLabel),
                       static_cast<QWidget*>(m_pModeFrame)})
        w->setVisible(display3D);
    if (m_pControlParas) {
        if (flag(&SystemProperty::VGAAuto)) {
            m_pVGABtn->setVisible(online);
            // One of the two screens with a source number of 4 or less is enough: main 2 and back
            // 7 enable the buttons, main 5 and back 7 do not. The sources are read when this runs,
            // so a later change of source shows after the next refresh.
            const bool vga = m_pControlParas->getMainScreenSource() <= 4 || m_pControlParas->getBackScreenSource() <= 4;
            m_pVGABtn->setEnabled(vga);
            m_pADCBtn->setEnabled(vga);
        } else {
            m_pVGABtn->setVisible(false);
        }
    } else if (!flag(&SystemProperty::VGAAuto)) {
        m_pVGABtn->setVisible(false);
    }
    // The second separator needs the 3D group above it and at least one of these features below
    // it. A model with an LCD lock but no 3D gets no line.
    const bool lower = lock || flag(&SystemProperty::SmartGrey) || flag(&SystemProperty::DeInterlace)
        || flag(&SystemProperty::Denoise3D) || flag(&SystemProperty::ADCAuto) || flag(&SystemProperty::GenLock)
        || flag(&SystemProperty::VGAAuto) || flag(&SystemProperty::ZeroFrameDelay) || flag(&SystemProperty::MirrorMode);
    m_pLine2->setVisible(display3D && lower);
}

void BrowsePropertySystemWidget::fillEffectBox(int code)
{
    // Adding the first entry to an empty list selects it and would emit a change, which the slot
    // would take for a user's choice and write into the record.
    const QSignalBlocker blocker(m_pEffectBox);
    m_pEffectBox->clear();
    for (const QString& text : qAsConst(m_mapEffect))
        m_pEffectBox->addItem(text);
    // A code the model does not list keeps the selection on the first entry, while the record
    // keeps its own value until the user picks something. The contains test stops an unknown code
    // from being searched for as an empty text.
    const int index = m_pEffectBox->findText(m_mapEffect.value(code));
    if (m_mapEffect.contains(code) && index >= 0)
        m_pEffectBox->setCurrentIndex(index);
    fitListWidth(m_pEffectBox, 180, 154);
}

void BrowsePropertySystemWidget::loadParas(systemParas* record)
{
    if (!record || !m_pCapability)
        return;
    // Copies a record into the controls. Apart from the effect list and noise reduction, a value
    // is read only if the model has the feature, so controls for missing features are left as they
    // are.
    fillEffectBox(record->getChannelEffect());
    const SystemProperty* s = m_pCapability->m_systemProperty;
    if (s && s->Display3D) {
        const bool open = record->getIs3DOpen();
        // The eye and mode frames follow the 3D box here just as they do in
        // slot_threeDCheckBoxChecked; change one place and the other must follow.
        m_p3DBox->setChecked(open);
        m_pEyeFrame->setEnabled(open);
        m_pModeFrame->setEnabled(open);
        const int eye = record->getLeftFirstThenRightType();
        if (eye == R::LeftEyeFirst || eye == R::RightEyeFirst) {
            m_pLeftFirst->setChecked(eye == R::LeftEyeFirst);
            m_pRightFirst->setChecked(eye == R::RightEyeFirst);
        }
        const int mode = record->getThe3DMode();
        if (mode == R::Mode3DTopBottom)
            m_pUpDown->setChecked(true);
        else if (mode == R::Mode3DSideBySide)
            m_pLeftRight->setChecked(true);
        else if (mode == R::Mode3DFrameSequential)
            m_pDoubleRoad->setChecked(true);
    }
    if (m_pCapability->m_lcdProperty && m_pCapability->m_lcdProperty->Lock)
        m_pLCDLock->setChecked(record->getHardwareLCDLock());
    if (s && s->SmartGrey)
        m_pGrey->setChecked(record->getSmartGrey());
    if (s && s->DeInterlace)
        m_pDeinterlace->setChecked(record->getDeInterlace());
    if (s && s->GenLock)
        m_pGenLock->setChecked(record->getGenLock());
    if (s && s->ZeroFrameDelay)
        m_pZeroDelay->setChecked(record->getZeroDelay() == R::ZeroDelayOn);
    const int denoise = record->getDenoise();
    if (m_mapDenoise.contains(denoise)) {
        // Selecting the stored code must not come back through the slot as a new choice, which
        // online would also request an operation from the device.
        const QSignalBlocker blocker(m_pDenoiseBox);
        m_pDenoiseBox->setCurrentIndex(m_pDenoiseBox->findText(m_mapDenoise.value(denoise)));
    }
}

systemParas* BrowsePropertySystemWidget::target() const
{
    // Decided anew for each write, so a switch between online and offline takes effect at the next
    // change without the device being selected again.
    if (isOnline())
        return m_pSystemParas;
    DeviceSendCardParas* current = currentParas();
    return current ? current->getSystemParas() : nullptr;
}

template <typename Store> void BrowsePropertySystemWidget::apply(int tag, Store store, int iValue, bool bValue)
{
    // Shared write path of the value slots. The slot supplies the setter to run on the record, the
    // tag of the operation, and the integer and boolean the operation carries; what is unused is
    // passed as 0 or false.
    systemParas* record = target();
    if (!record)
        return;
    // The record is updated before the operation is requested, so it already holds the new value
    // by then. Offline the work ends here.
    store(record);
    // The request goes to the owner of the record. The two values are captured by copy, so the
    // callback does not depend on the slot's local variables.
    if (isOnline())
        requestOperation(record->getOwner(), static_cast<enum_TagApply>(tag), [iValue, bValue](ST_AdapterSetting& s) {
            s.m_iValue = iValue;
            s.m_bValue = bValue;
        });
}

void BrowsePropertySystemWidget::slot_effectCurrentIndexChanged(const QString& text)
{
    // Checked on the selected device even when offline, although the write then goes to the
    // current aggregate: the device decides which settings are on offer.
    if (!m_pSystemParas || !m_pCapability || !m_pCapability->m_videoProcessProperty
        || !m_pCapability->m_videoProcessProperty->ChannelSwitchEffect)
        return;
    // A text the model does not offer writes nothing (code 0 may be unsupported).
    const int code = systemCodeOf(m_mapEffect, text);
    if (code < 0)
        return;
    apply(Tag_SetChannelEffect, [code](systemParas* r) { r->setChannelEffect(code); }, code, false);
}

void BrowsePropertySystemWidget::slot_threeDCheckBoxChecked()
{
    // The two frames follow the box before the device check, so the tab stays consistent even when
    // there is nothing to write to.
    const bool open = m_p3DBox->isChecked();
    m_pEyeFrame->setEnabled(open);
    m_pModeFrame->setEnabled(open);
    if (!m_pSystemParas || !m_pCapability)
        return;
    apply(Tag_Set3D, [open](systemParas* r) { r->setIs3DOpen(open); }, 0, open);
}

void BrowsePropertySystemWidget::slot_leftFirst()
{
    // The slot is public and can be called without a click, so it writes only if its button is
    // really the selected one.
    if (!m_pSystemParas || !m_pCapability || !m_pLeftFirst->isChecked() || !m_pCapability->m_systemProperty
        || !m_pCapability->m_systemProperty->Display3D)
        return;
    // The operation carries the choice twice: the eye code as the integer, and a boolean that is
    // true for left first and false for right first.
    apply(Tag_Set3DSettings, [](systemParas* r) { r->setLeftFirstThenRightType(R::LeftEyeFirst); }, R::LeftEyeFirst, true);
}

void BrowsePropertySystemWidget::slot_rightFirst()
{
    if (!m_pSystemParas || !m_pCapability || !m_pRightFirst->isChecked() || !m_pCapability->m_systemProperty
        || !m_pCapability->m_systemProperty->Display3D)
        return;
    apply(Tag_Set3DSettings, [](systemParas* r) { r->setLeftFirstThenRightType(R::RightEyeFirst); }, R::RightEyeFirst, false);
}

void BrowsePropertySystemWidget::slot_upDown()
{
    // The three mode slots differ only in their button and code. The mode travels as the integer,
    // and the boolean stays false.
    if (!m_pSystemParas || !m_pCapability || !m_pUpDown->isChecked())
        return;
    apply(Tag_Set3DMode, [](systemParas* r) { r->setThe3DMode(R::Mode3DTopBottom); }, R::Mode3DTopBottom, false);
}

void BrowsePropertySystemWidget::slot_leftRight()
{
    if (!m_pSystemParas || !m_pCapability || !m_pLeftRight->isChecked())
        return;
    apply(Tag_Set3DMode, [](systemParas* r) { r->setThe3DMode(R::Mode3DSideBySide); }, R::Mode3DSideBySide, false);
}

void BrowsePropertySystemWidget::slot_doubleRoad()
{
    if (!m_pSystemParas || !m_pCapability || !m_pDoubleRoad->isChecked())
        return;
    apply(Tag_Set3DMode, [](systemParas* r) { r->setThe3DMode(R::Mode3DFrameSequential); }, R::Mode3DFrameSequential, false);
}

void BrowsePropertySystemWidget::slot_LCDLockChecked()
{
    if (!m_pSystemParas || !m_pCapability || !m_pCapability->m_lcdProperty || !m_pCapability->m_lcdProperty->Lock)
        return;
    // Switches such as this one travel in the boolean, with the integer left at 0. The click has
    // already toggled the box, so isChecked gives the new state.
    const bool on = m_pLCDLock->isChecked();
    apply(Tag_HardwareLCDLock, [on](systemParas* r) { r->setHardwareLCDLock(on); }, 0, on);
}

void BrowsePropertySystemWidget::slot_grayScaleChecked()
{
    if (!m_pSystemParas || !m_pCapability || !m_pCapability->m_systemProperty
        || !m_pCapability->m_systemProperty->SmartGrey)
        return;
    const bool on = m_pGrey->isChecked();
    apply(Tag_SetSmartGrey, [on](systemParas* r) { r->setSmartGrey(on); }, 0, on);
}

void BrowsePropertySystemWidget::slot_deinterlacChecked()
{
    if (!m_pSystemParas || !m_pCapability || !m_pCapability->m_systemProperty
        || !m_pCapability->m_systemProperty->DeInterlace)
        return;
    const bool on = m_pDeinterlace->isChecked();
    apply(Tag_SetDeInterlace, [on](systemParas* r) { r->setDeInterlace(on); }, 0, on);
}

void BrowsePropertySystemWidget::slot_zeroFrameDelayChecked()
{
    // The mirror values must come from the same side as the write: the device's record online, the
    // current aggregate's offline.
    MirrorFlipParas* mirror = m_pMirrorFlipParas;
    if (!isOnline()) {
        DeviceSendCardParas* current = currentParas();
        mirror = current ? current->getMirrorFlipParas() : nullptr;
    }
    if (m_pMirrorFlipParas && mirror
        && R::mirrorBlocksZeroDelay(mirror->getMirroVal1_3(), mirror->getMirroVal4_6())) {
        // The click has already ticked the box, so the tick is taken back before the message
        // appears. setChecked does not emit clicked, so this does not run the slot again, and
        // neither record nor device is touched.
        m_pZeroDelay->setChecked(false);
        CustomMegBox::waringMessageBox(QApplication::activeWindow(), tr("提示"), tr("镜像翻转已开启！"), tr("确定"));
        return;
    }
    if (!m_pSystemParas || !m_pCapability || !m_pCapability->m_systemProperty
        || !m_pCapability->m_systemProperty->ZeroFrameDelay)
        return;
    // Unlike the plain switches, the stored value is a number. It is sent as the integer, and the
    // boolean says whether it is nonzero.
    const int value = m_pZeroDelay->isChecked() ? R::ZeroDelayOn : 0;
    apply(Tag_SetZeroDelay, [value](systemParas* r) { r->setZeroDelay(value); }, value, value != 0);
}

void BrowsePropertySystemWidget::slot_noiseReductionCurrentIndexChanged(const QString& text)
{
    if (!m_pSystemParas || !m_pCapability || !m_pCapability->m_systemProperty
        || !m_pCapability->m_systemProperty->Denoise3D)
        return;
    // As with the effects, the text is turned back into its code through the map, and an unknown
    // text writes nothing.
    const int code = systemCodeOf(m_mapDenoise, text);
    if (code < 0)
        return;
    apply(Tag_Set3DDenoise, [code](systemParas* r) { r->setDenoise(code); }, code, false);
}

void BrowsePropertySystemWidget::slot_VGABtnClicked()
{
    // A one-time command, not a setting: no value is stored and the request carries none, so it
    // bypasses apply and has no offline form.
    if (!isOnline() || !m_pSystemParas || !m_pCapability || !m_pCapability->m_systemProperty
        || !m_pCapability->m_systemProperty->VGAAuto)
        return;
    requestOperation(m_pSystemParas->getOwner(), Tag_SetVGAAutoAdjust);
}

void BrowsePropertySystemWidget::slot_ADCBtnClicked()
{
    // Same pattern as the VGA command, but tied to the model's ADC flag.
    if (!isOnline() || !m_pSystemParas || !m_pCapability || !m_pCapability->m_systemProperty
        || !m_pCapability->m_systemProperty->ADCAuto)
        return;
    requestOperation(m_pSystemParas->getOwner(), Tag_SetADCCalibration);
}

} // namespace krelay
