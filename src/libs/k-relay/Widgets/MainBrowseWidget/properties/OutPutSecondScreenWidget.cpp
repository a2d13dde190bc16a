/*
 * Edits the second picture's crop, window and opacity in a PipParas record. initData binds the
 * record, listens for its changes and calls load, which fills the boxes with their signals
 * blocked. A user's edit then runs a value slot, which passes the new number to the paired size or
 * offset box and writes it to target(). Setters get this panel as their sender argument, and
 * slotParasChanged reloads only when the sender is someone else. m_pSender holds that state, and
 * writing() is true while it equals this. Apply stores the boxes in the bound record once more and
 * requests the operation.
 */
#include "OutPutSecondScreenWidget.h"
#include "KRelaySnapshot.h"

#include "KRelayLayoutRules.h"
#include "KRelayPanelSupport.h"
#include "WindowBoxRanges.h"

#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayGlobals.h"
#include "PipParas.h"
#include "controlParas.h"
#include "infoParas.h"
#include "inputParas.h"
#include "outputParas.h"

#include "CheckBoxEx.h"
#include "LabelEx.h"
#include "PushButtonEx.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace krelay {

namespace LR = KRelayLayoutRules;

namespace {
// The wide maximum is only a start value; load narrows it to the real limits. Widths use a step of
// 2 so that the arrows stay on even numbers, which the width slots insist on.
SpinBoxEx* secondBox(QWidget* parent, int max, int step = 1)
{
    auto* b = new SpinBoxEx(parent);
    b->setFixedSize(60, 20);
    b->setRange(0, max);
    b->setSingleStep(step);
    return b;
}
} // namespace

using WindowBoxRanges::followOffset;
using WindowBoxRanges::followSize;

OutPutSecondScreenWidget::OutPutSecondScreenWidget(QWidget* parent) : QFrame(parent)
{
    // With itself as the sender, writing() is true, so edits made before the first change notice
    // are stored too.
    m_pSender = this;
    setStyleSheet(QStringLiteral("OutPutSecondScreenWidget{color:rgb(230,230,230);font:SimSun Arial;}"));
    m_pCutSwitch = new CheckBoxEx(this);
    m_pCutSwitch->setStyleSheet(KRelayPanelSupport::globalStyle());
    m_pCutSwitch->setChecked(true);
    m_pCutW = secondBox(this, 99999, 2);
    m_pCutH = secondBox(this, 99999);
    m_pCutX = secondBox(this, 99999);
    m_pCutY = secondBox(this, 99999);
    m_pWinW = secondBox(this, 99999, 2);
    m_pWinH = secondBox(this, 99999);
    m_pWinX = secondBox(this, 99999);
    m_pWinY = secondBox(this, 99999);
    m_pOpacity = secondBox(this, 15);
    m_pSlider = new SliderEx(this);
    m_pSlider->setOrientation(Qt::Horizontal);
    // The slider and the opacity box share the range 0 to 15, because each copies its value into
    // the other unchanged.
    m_pSlider->setRange(0, 15);
    m_pSlider->setFixedWidth(140);
    m_pApply = new PushButtonEx(this);
    m_pApply->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pApply->setFixedHeight(30);
    m_pApply->setMinimumWidth(80);
    m_pSizeLabel = new LabelEx(this);
    m_pPosLabel = new LabelEx(this);
    m_pOpacityLabel = new LabelEx(this);
    for (LabelEx* l : {m_pSizeLabel, m_pPosLabel, m_pOpacityLabel})
        // A caption takes its text's width, at least the design's.
        l->setMinimumWidth(45);
    m_pSizeLabel->setAlignment(Qt::Alignment(0x86));
    m_pPosLabel->setAlignment(Qt::Alignment(0x86));

    auto letter = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    auto row = [](int left, std::initializer_list<QObject*> parts) {
        auto* r = new QHBoxLayout;
        r->setSpacing(0);
        r->setContentsMargins(left, 0, 0, 0);
        for (QObject* p : parts) {
            if (auto* w = qobject_cast<QWidget*>(p))
                r->addWidget(w);
        }
        return r;
    };
    // Each pair is a widget and the gap after it in pixels, 0 for none. The closing stretch takes
    // the spare width, so the parts stay at the left.
    auto gapRow = [](int left, const QList<QPair<QWidget*, int>>& parts) {
        auto* r = new QHBoxLayout;
        r->setSpacing(0);
        r->setContentsMargins(left, 0, 0, 0);
        for (const auto& p : parts) {
            r->addWidget(p.first);
            if (p.second > 0)
                r->addSpacing(p.second);
        }
        r->addStretch();
        return r;
    };
    Q_UNUSED(row)
    QLabel* cw = letter("W");
    QLabel* ch = letter("H");
    QLabel* cx = letter("X");
    QLabel* cy = letter("Y");
    // setCutVisible shows and hides exactly this list, so a new crop control has to be added here.
    // The captions of the window rows are left out because they stay visible.
    m_cutControls = {cw, ch, cx, cy, m_pCutW, m_pCutH, m_pCutX, m_pCutY};

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pCutSwitch);
    layout->addLayout(gapRow(60, {{cw, 15}, {m_pCutW, 40}, {ch, 15}, {m_pCutH, 0}}));
    layout->addLayout(gapRow(65, {{cx, 15}, {m_pCutX, 40}, {cy, 15}, {m_pCutY, 0}}));
    layout->addLayout(gapRow(0, {{m_pSizeLabel, 15}, {letter("W"), 15}, {m_pWinW, 40}, {letter("H"), 15}, {m_pWinH, 0}}));
    layout->addLayout(gapRow(0, {{m_pPosLabel, 20}, {letter("X"), 15}, {m_pWinX, 40}, {letter("Y"), 15}, {m_pWinY, 0}}));
    layout->addLayout(gapRow(8, {{m_pOpacityLabel, 15}, {m_pSlider, 30}, {m_pOpacity, 0}}));
    auto* applyRow = new QHBoxLayout;
    applyRow->setSpacing(0);
    applyRow->setContentsMargins(0, 0, 10, 0);
    applyRow->addStretch();
    applyRow->addWidget(m_pApply);
    layout->addLayout(applyRow);
    layout->addStretch();

    // clicked comes from the user's action and not from setChecked, so load can set the switch
    // without running the slot that writes to the record.
    connect(m_pCutSwitch, &QAbstractButton::clicked, this, &OutPutSecondScreenWidget::slot_cutCheckBoxClicked);
    connect(m_pApply, &QPushButton::clicked, this, &OutPutSecondScreenWidget::slot_applyBtnClicked);
    connect(m_pSlider, &QSlider::valueChanged, this, &OutPutSecondScreenWidget::slot_opcitySliderValueChanged);
    // QOverload picks the int form, since QSpinBox in Qt 5 also has a valueChanged that carries
    // text.
    connect(m_pOpacity, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &OutPutSecondScreenWidget::slot_opcitySpinBoxValueChanged);
    const QList<QPair<SpinBoxEx*, void (OutPutSecondScreenWidget::*)(int)>> boxes = {
        {m_pCutW, &OutPutSecondScreenWidget::slot_cutWidthValueChanged},
        {m_pCutH, &OutPutSecondScreenWidget::slot_cutHeightValueChanged},
        {m_pCutX, &OutPutSecondScreenWidget::slot_cutXValueChanged},
        {m_pCutY, &OutPutSecondScreenWidget::slot_cutYValueChanged},
        {m_pWinW, &OutPutSecondScreenWidget::slot_sizeWidthValueChanged},
        {m_pWinH, &OutPutSecondScreenWidget::slot_sizeHeightValueChanged},
        {m_pWinX, &OutPutSecondScreenWidget::slot_posXValueChanged},
        {m_pWinY, &OutPutSecondScreenWidget::slot_posYValueChanged}};
    // The connections are made after the ranges and start values are set, so building the panel
    // runs none of these slots.
    for (const auto& b : boxes)
        connect(b.first, QOverload<int>::of(&QSpinBox::valueChanged), this, b.second);
    updateLanguage();
    updateWidgetUI();
}

OutPutSecondScreenWidget::~OutPutSecondScreenWidget() = default;

void OutPutSecondScreenWidget::updateLanguage()
{
    m_pCutSwitch->setText(tr("截取"));
    m_pSizeLabel->setText(tr("大小"));
    m_pPosLabel->setText(tr("位置"));
    m_pOpacityLabel->setText(tr("透明度"));
    m_pApply->setText(tr("应用"));
}

void OutPutSecondScreenWidget::updateWidgetUI()
{
    m_pApply->setVisible(KRelayGlobals::isOnline());
    updateFixedHeight();
}

// Finds the record on every call instead of caching it, since the online state and the adapter's
// current device can change between two edits. Offline, the bound record only serves as a gate:
// without one there is no target, even if the adapter has a current device.
PipParas* OutPutSecondScreenWidget::target() const
{
    if (KRelayGlobals::isOnline())
        return m_pBound;
    if (!m_pBound)
        return nullptr;
    DeviceSendCardParas* current = KRelayPanelSupport::currentParas();
    return current && current->getOutputParas() ? current->getOutputParas()->getPipParas() : nullptr;
}

// Null unbinds: all the records are cleared, the old connection is dropped, and load stops at its
// first test.
void OutPutSecondScreenWidget::setDeviceParas(DeviceSendCardParas* paras)
{
    m_pDevice = paras;
    if (!paras) {
        initData(nullptr, nullptr, nullptr, nullptr, nullptr);
        return;
    }
    initData(paras->getOutputParas(), paras->getDeviceCapability(), paras->getInfoParas(), paras->getControlParas(),
             paras->getInputParas());
}

// Binds the records and reloads. m_pBound has to be set before target() is asked, because target()
// returns null offline while nothing is bound. The record listened to is the one that edits go to,
// which offline may differ from m_pBound.
void OutPutSecondScreenWidget::initData(outputParas* output, DeviceCapability* capability, infoParas* info,
                                        controlParas* control, inputParas* input)
{
    m_pSender = this;
    m_pOutput = output;
    m_pCapability = capability;
    m_pInfo = info;
    m_pControl = control;
    m_pInput = input;
    m_pBound = output ? output->getPipParas() : nullptr;
    // One record connected at a time: the previous device's changes no
    // longer reload this panel.
    PipParas* listened = KRelayGlobals::isOnline() ? m_pBound.data() : target();
    if (m_pConnected && m_pConnected != listened)
        disconnect(m_pConnected, nullptr, this, nullptr);
    m_pConnected = listened;
    if (listened) {
        // initData may run again with the same record; UniqueConnection then keeps one connection,
        // so a change does not reload the panel twice.
        connect(listened, &PipParas::sigParasChanged, this, &OutPutSecondScreenWidget::slotParasChanged,
                Qt::UniqueConnection);
        connect(listened, &PipParas::sigPIPParasChanged, this, &OutPutSecondScreenWidget::slotParasChanged,
                Qt::UniqueConnection);
    }
    load();
}

// Missing capability data counts as no opacity, which hides the controls and keeps saveParas from
// writing the value.
bool OutPutSecondScreenWidget::opacitySupported() const
{
    return m_pCapability && m_pCapability->m_videoProcessProperty
           && m_pCapability->m_videoProcessProperty->ChannelBOpacity;
}

// Finds the input size for the back screen source. With fixedRule, a source of fixed size gives
// 1920 x 1080 without a lookup; otherwise the same code is the key in both the source map and that
// source's EDID map. On false, width and height are left untouched, and updateCutRanges relies on
// this to keep its earlier extent.
bool OutPutSecondScreenWidget::inputLimits(bool fixedRule, int* width, int* height) const
{
    if (!m_pControl)
        return false;
    const int code = m_pControl->getBackScreenSource();
    if (fixedRule && LR::isFixedSizeSource(code)) {
        *width = 1920;
        *height = 1080;
        return true;
    }
    if (!m_pInput)
        return false;
    InputSourceParam* source = m_pInput->getInputSourceParamMap().value(code, nullptr);
    InputSourceEDIDParam* edid = source ? source->edidMap().value(code, nullptr) : nullptr;
    if (!edid)
        return false;
    *width = edid->getValWidth();
    *height = edid->getValHeight();
    return true;
}

void OutPutSecondScreenWidget::setCutVisible(bool visible)
{
    for (QWidget* w : qAsConst(m_cutControls))
        w->setVisible(visible);
}

// Works in a fixed order: limits first, then the values with signals blocked, then the narrower
// ranges and the height. Both initData and a change from another sender end up here.
void OutPutSecondScreenWidget::load()
{
    const bool online = KRelayGlobals::isOnline();
    PipParas* record = online ? m_pBound.data() : target();
    // The info record is required online only, where it gives the output size; offline the limits
    // come from the global screen size.
    if (!m_pOutput || !m_pCapability || !m_pControl || !m_pInput || (online && !m_pInfo))
        return;
    const bool opacity = opacitySupported();
    m_pOpacityLabel->setVisible(opacity);
    m_pSlider->setVisible(opacity);
    m_pOpacity->setVisible(opacity);
    if (online) {
        m_dLimitW = m_pInfo->getResolutionWidth();
        m_dLimitH = m_pInfo->getResolutionHeight();
        // An unknown source size still shows this device's window: stopping
        // here left the boxes at the last device's values (or at 0).
        if (!inputLimits(true, &m_iInputW, &m_iInputH)) {
            m_iInputW = record ? WindowBoxRanges::unknownInputExtent(1920, record->getPIPCropOffsetX(),
                                                                     record->getPIPCropWidth())
                               : 1920;
            m_iInputH = record ? WindowBoxRanges::unknownInputExtent(1080, record->getPIPCropOffsetY(),
                                                                     record->getPIPCropHeight())
                               : 1080;
        }
    } else {
        // Offline there is no source to ask, so the crop is measured against a fixed 1920 x 1080
        // input.
        m_dLimitW = int(KRelayGlobals::screenWidth());
        m_dLimitH = int(KRelayGlobals::screenHeight());
        m_iInputW = 1920;
        m_iInputH = 1080;
    }
    if (!record)
        return;
    // Loading shows the record and writes nothing back: the boxes are
    // silent, the ranges are opened to the limits before the values go in.
    const QSignalBlocker b0(m_pCutSwitch), b1(m_pCutW), b2(m_pCutH), b3(m_pCutX), b4(m_pCutY), b5(m_pWinW),
        b6(m_pWinH), b7(m_pWinX), b8(m_pWinY), b9(m_pSlider), b10(m_pOpacity);
    // Despite its name, the flag is used as the crop's on state: true checks the switch and shows
    // the crop boxes.
    const bool cut = record->getPIPCropDisabl();
    m_pCutSwitch->setChecked(cut);
    // Also while the crop is off: switched on, the boxes show the device's
    // crop, and an Apply sends that, not what an earlier device left in them.
    WindowBoxRanges::showValue(m_pCutW, record->getPIPCropWidth(), m_iInputW);
    WindowBoxRanges::showValue(m_pCutH, record->getPIPCropHeight(), m_iInputH);
    WindowBoxRanges::showValue(m_pCutX, record->getPIPCropOffsetX(), m_iInputW);
    WindowBoxRanges::showValue(m_pCutY, record->getPIPCropOffsetY(), m_iInputH);
    setCutVisible(cut);
    WindowBoxRanges::showValue(m_pWinW, record->getIPWindowWidth(), int(m_dLimitW));
    WindowBoxRanges::showValue(m_pWinH, record->getIPWindowHeight(), int(m_dLimitH));
    WindowBoxRanges::showValue(m_pWinX, record->getIPWindowOffsetX(), int(m_dLimitW));
    WindowBoxRanges::showValue(m_pWinY, record->getIPWindowOffsetY(), int(m_dLimitH));
    // Without opacity support the two controls are hidden and keep their old value, which
    // saveParas therefore skips.
    if (opacity) {
        m_pSlider->setValue(record->getIpTransparency());
        m_pOpacity->setValue(record->getIpTransparency());
    }
    // The ranges are narrowed after the values are in, because the offset ranges depend on the
    // sizes shown. The blockers last to the end of the function, so a value moved by a narrower
    // range does not reach the slots either.
    updateWindowRanges();
    updateCutRanges();
    updateFixedHeight();
}

// The size ranges are set first, since the offset ranges are worked out from the sizes the boxes
// hold afterwards. The size ranges take 0 as the offset, so the window's present position does not
// limit its size here. The numbers 128 and 64 are also passed by slot_posXValueChanged and
// slot_posYValueChanged, and have to be changed together with them.
void OutPutSecondScreenWidget::updateWindowRanges()
{
    if (!m_pInfo)
        return;
    WindowBoxRanges::setRange(m_pWinW, LR::sizeRange(m_dLimitW, 0, 128));
    WindowBoxRanges::setRange(m_pWinH, LR::sizeRange(m_dLimitH, 0, 64));
    WindowBoxRanges::setRange(m_pWinX, LR::offsetRange(m_dLimitW, m_pWinW->value()));
    WindowBoxRanges::setRange(m_pWinY, LR::offsetRange(m_dLimitH, m_pWinH->value()));
}

void OutPutSecondScreenWidget::updateCutRanges()
{
    if (KRelayGlobals::isOnline()) {
        int w = 0, h = 0;
        // An unknown source size keeps the extent the load chose: left open,
        // the boxes took numbers the crop registers (16 bits) cannot hold.
        if (inputLimits(false, &w, &h)) {
            m_iInputW = w;
            m_iInputH = h;
        }
    }
    // Unlike the window, the crop size is ranged against the current offset. The offsets come
    // after it and use the resulting sizes. The numbers 64 and 48 return in the crop offset slots
    // and belong together with these.
    WindowBoxRanges::setRange(m_pCutW, LR::sizeRange(m_iInputW, m_pCutX->value(), 64));
    WindowBoxRanges::setRange(m_pCutH, LR::sizeRange(m_iInputH, m_pCutY->value(), 48));
    WindowBoxRanges::setRange(m_pCutX, LR::offsetRange(m_iInputW, m_pCutW->value()));
    WindowBoxRanges::setRange(m_pCutY, LR::offsetRange(m_iInputH, m_pCutH->value()));
}

// Sets the height by hand from the visible rows: six with the crop (switch, two crop rows, size,
// position, opacity), four without. With boxes 20 high, that gives 6 * 20 + 5 * 15 = 195 with the
// crop and 4 * 20 + 3 * 15 = 125 without. Online, the gap and the Apply button add 15 + 30 = 45.
// The opacity row counts even when its controls are hidden.
void OutPutSecondScreenWidget::updateFixedHeight()
{
    const int h = m_pCutH->height() > 0 ? m_pCutH->height() : 20;
    const int n = m_pCutSwitch->isChecked() ? 6 : 4;
    int total = n * h + (n - 1) * 15;
    if (KRelayGlobals::isOnline())
        total += 15 + m_pApply->height();
    setFixedHeight(total);
}

void OutPutSecondScreenWidget::slot_cutWidthValueChanged(int value)
{
    // A width that evenWidth changes is not stored. Putting the corrected number into the box
    // raises valueChanged again, and that second call does the work.
    const int even = LR::evenWidth(value);
    if (even != value) {
        m_pCutW->setValue(even);
        return;
    }
    // The X box gets the input width and the new crop width before the width is stored. The crop
    // slots do not ask writing(); during a load the blocked signals keep them from running.
    if (PipParas* t = target()) {
        followSize(m_pCutX, m_iInputW, value);
        t->setPIPCropWidth(this, value);
    }
}

void OutPutSecondScreenWidget::slot_cutHeightValueChanged(int value)
{
    // Heights need no even number, so there is no correction step as for the width.
    if (PipParas* t = target()) {
        followSize(m_pCutY, m_iInputH, value);
        t->setPIPCropHeight(this, value);
    }
}

void OutPutSecondScreenWidget::slot_cutXValueChanged(int value)
{
    if (PipParas* t = target()) {
        // A moved offset affects the size box in turn, with the same 64 that updateCutRanges uses
        // for the crop width.
        followOffset(m_pCutW, m_iInputW, value, 64);
        t->setPIPCropOffsetX(this, value);
    }
}

void OutPutSecondScreenWidget::slot_cutYValueChanged(int value)
{
    if (PipParas* t = target()) {
        // 48 is the crop height's number from updateCutRanges.
        followOffset(m_pCutH, m_iInputH, value, 48);
        t->setPIPCropOffsetY(this, value);
    }
}

void OutPutSecondScreenWidget::slot_sizeWidthValueChanged(int value)
{
    // The same two-pass correction as for the crop width: the number that needs correcting is
    // neither stored nor passed to the X box.
    const int even = LR::evenWidth(value);
    if (even != value) {
        m_pWinW->setValue(even);
        return;
    }
    PipParas* t = target();
    if (!t)
        return;
    // While a change from another sender is being handled, writing() is false and the value is not
    // written back to the record it came from. The X box is updated in either case.
    if (writing())
        t->setIPWindowWidth(this, value);
    followSize(m_pWinX, m_dLimitW, value);
}

void OutPutSecondScreenWidget::slot_sizeHeightValueChanged(int value)
{
    PipParas* t = target();
    if (!t)
        return;
    if (writing())
        t->setIPWindowHeight(this, value);
    followSize(m_pWinY, m_dLimitH, value);
}

void OutPutSecondScreenWidget::slot_posXValueChanged(int value)
{
    PipParas* t = target();
    if (!t)
        return;
    if (writing())
        t->setIPWindowOffsetX(this, value);
    // Uses the full output width as the limit, so the window's size and position are judged
    // against the same number as in updateWindowRanges.
    followOffset(m_pWinW, m_dLimitW, value, 128);
}

void OutPutSecondScreenWidget::slot_posYValueChanged(int value)
{
    PipParas* t = target();
    if (!t)
        return;
    if (writing())
        t->setIPWindowOffsetY(this, value);
    followOffset(m_pWinH, m_dLimitH, value, 64);
}

// The one place where an opacity edit is stored. The box is set with its signals blocked, since
// its slot would otherwise set the slider again.
void OutPutSecondScreenWidget::slot_opcitySliderValueChanged(int value)
{
    PipParas* t = target();
    if (!t)
        return;
    {
        QSignalBlocker b(m_pOpacity);
        m_pOpacity->setValue(value);
    }
    if (writing() && opacitySupported())
        t->setIpTransparency(this, value);
}

void OutPutSecondScreenWidget::slot_opcitySpinBoxValueChanged(int value)
{
    if (!target())
        return;
    // A number typed in the box goes through the slider: typing 9 moves the slider to 9, whose
    // slot then writes 9 to the record.
    m_pSlider->setValue(value);
}

// The switch takes effect at once, without Apply. The signal goes out even when there is no
// target, and before the record is changed, so a listener should use its argument and not read the
// record.
void OutPutSecondScreenWidget::slot_cutCheckBoxClicked()
{
    const bool on = m_pCutSwitch->isChecked();
    setCutVisible(on);
    updateFixedHeight();
    emit signals_cutCheckedClicked(on);
    PipParas* t = target();
    if (!t)
        return;
    t->setPIPCropDisabl(this, on);
    if (!KRelayGlobals::isOnline()) {
        // Offline, the crop boxes are filled again from the target, which belongs to the adapter's
        // current device and may not be the record last loaded. Blocking the boxes keeps this from
        // being taken for edits.
        QSignalBlocker b0(m_pCutW), b1(m_pCutH), b2(m_pCutX), b3(m_pCutY);
        m_pCutW->setValue(t->getPIPCropWidth());
        m_pCutH->setValue(t->getPIPCropHeight());
        m_pCutX->setValue(t->getPIPCropOffsetX());
        m_pCutY->setValue(t->getPIPCropOffsetY());
    }
}

// Writes to the bound record, also offline, and not to target(). Every setter gets this panel as
// the sender; a reload halfway through would replace boxes that are not saved yet.
void OutPutSecondScreenWidget::saveParas()
{
    PipParas* record = m_pBound;
    if (!record)
        return;
    if (m_pCutSwitch->isChecked()) {
        record->setPIPCropDisabl(this, true);
        record->setPIPCropWidth(this, m_pCutW->value());
        record->setPIPCropHeight(this, m_pCutH->value());
        record->setPIPCropOffsetX(this, m_pCutX->value());
        record->setPIPCropOffsetY(this, m_pCutY->value());
    } else {
        // With the crop off, only the flag is written, so the record keeps its crop numbers for
        // the next time it is switched on.
        record->setPIPCropDisabl(this, false);
    }
    record->setIPWindowWidth(this, m_pWinW->value());
    record->setIPWindowHeight(this, m_pWinH->value());
    record->setIPWindowOffsetX(this, m_pWinX->value());
    record->setIPWindowOffsetY(this, m_pWinY->value());
    // The slider holds the last model's value when this one has no opacity.
    if (opacitySupported()) {
        record->setIpTransparency(this, m_pSlider->value());
        record->setIpTransparency(this, m_pOpacity->value());
    }
}

void OutPutSecondScreenWidget::savePipParas()
{
    // The cut switch's click has stored the switch in the target already;
    // the other values went in as they were edited.
}

// Saves the boxes first, so that the snapshot taken from the record holds what the panel shows.
// The device is the record's owner, or the one from setDeviceParas if the record has no owner.
void OutPutSecondScreenWidget::slot_applyBtnClicked()
{
    PipParas* record = m_pBound;
    if (!record)
        return;
    saveParas();
    DeviceSendCardParas* device = record->getOwner() ? record->getOwner() : m_pDevice.data();
    KRelayPanelSupport::requestOperation(device, Tag_SetPipParas,
                                         [record](ST_AdapterSetting& s) { s.m_pPipParas = KRelaySnapshot::snapshot(s, record); });
}

// Reloads for changes made elsewhere and ignores the panel's own, which would otherwise refill the
// boxes during an edit. m_pSender names the foreign sender while load runs, so writing() is false,
// and goes back to this afterwards so that the next edit is stored.
void OutPutSecondScreenWidget::slotParasChanged(void* sender)
{
    m_pSender = sender;
    if (sender != this)
        load();
    m_pSender = this;
}

PipParas* OutPutSecondScreenWidget::boundRecord() const
{
    return m_pBound;
}

} // namespace krelay
