/*
 * Lets the operator choose one of three scaling modes for the main picture, shows the rows that
 * belong to it and, online, sends the choice. setDeviceParas() stores the device and passes it on
 * to the custom widget; refresh() has to follow to fill the controls here. Offline, a mode click
 * or a finished offset edit goes into the current record at once; online both wait in the controls
 * until slot_applyBtnClicked() writes them and asks for the operation. edited() picks the record
 * in both cases.
 */
#include "OutPutMainScreenWidget.h"
#include "KRelaySnapshot.h"

#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayGlobals.h"
#include "KRelayPanelRules.h"
#include "KRelayPanelSupport.h"
#include "OutPutCustomWidget.h"
#include "ScalingParas.h"
#include "controlParas.h"
#include "infoParas.h"
#include "inputParas.h"
#include "outputParas.h"

#include "CheckBoxEx.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "SpinBoxEx.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace krelay {

using namespace KRelayPanelSupport;
namespace R = KRelayPanelRules;

namespace {
// Builds one captioned row and returns its label through the reference. The widgets in rest may
// come without a parent: the frame adopts them and deletes them with itself.
QFrame* mainScreenRow(QWidget* parent, QLabel*& label, const QList<QWidget*>& rest)
{
    auto* frame = new QFrame(parent);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    label = new QLabel(frame);
    // A caption takes its text's width, at least the design's.
    label->setMinimumWidth(90);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(label);
    for (QWidget* w : rest) {
        w->setParent(frame);
        row->addWidget(w);
    }
    row->addStretch();
    return frame;
}
} // namespace

OutPutMainScreenWidget::OutPutMainScreenWidget(QWidget* parent) : QFrame(parent)
{
    m_pTitle = new QLabel(this);
    m_pTitle->setFixedHeight(20);
    m_pRadioGrid = new QGridLayout;
    m_pRadioGrid->setContentsMargins(0, 0, 0, 0);
    // The fourth column holds no radio and takes the spare width, which keeps the choices to the
    // left.
    m_pRadioGrid->setColumnStretch(3, 1);
    for (int i = 0; i < 3; ++i) {
        m_pRadios[i] = new RadioButtonEx(this);
        // At least the design's width, more for a longer caption (arrangeRadios).
        m_pRadios[i]->setMinimumWidth(110);
        m_pRadioGrid->addWidget(m_pRadios[i], 0, i);
    }
    m_pOffsetX = new SpinBoxEx;
    m_pOffsetY = new SpinBoxEx;
    for (SpinBoxEx* s : {m_pOffsetX, m_pOffsetY}) {
        s->setFixedSize(60, 20);
        // The offsets stay at 0 until refresh() works out their ranges.
        s->setRange(0, 0);
    }
    m_pOffsetRow
        = mainScreenRow(this, m_pOffsetLabel, {new QLabel(tr("X")), m_pOffsetX, new QLabel(tr("Y")), m_pOffsetY});
    m_pSizeValue = new QLabel;
    m_pSizeRow = mainScreenRow(this, m_pSizeLabel, {m_pSizeValue});
    m_pPosValue = new QLabel;
    m_pPosRow = mainScreenRow(this, m_pPosLabel, {m_pPosValue});
    m_pCustom = new OutPutCustomWidget(this);
    m_pApplyAll = new CheckBoxEx(this);
    // At least the design's width, more for a longer caption.
    m_pApplyAll->setMinimumWidth(180);
    m_pApplyBtn = new PushButtonEx(this);
    m_pApplyBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pApplyBtn->setFixedHeight(30);
    m_pApplyBtn->setMinimumWidth(80);
    auto* applyRow = new QHBoxLayout;
    applyRow->addWidget(m_pApplyAll);
    applyRow->addStretch();
    applyRow->addWidget(m_pApplyBtn);

    auto* inner = new QVBoxLayout;
    inner->setSpacing(15);
    inner->setContentsMargins(10, 0, 0, 0);
    inner->addLayout(m_pRadioGrid);
    inner->addWidget(m_pOffsetRow);
    inner->addWidget(m_pSizeRow);
    inner->addWidget(m_pPosRow);
    inner->addWidget(m_pCustom);
    inner->addLayout(applyRow);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTitle);
    layout->addLayout(inner);

    // clicked rather than toggled: setChecked() in refresh() does not emit it, so showing a record
    // never counts as a choice. The radios are indexed by Mode, whose values must stay 0 to 2.
    connect(m_pRadios[ScalingOff], &QAbstractButton::clicked, this, &OutPutMainScreenWidget::slot_zoomDisEnableRadioClicked);
    connect(m_pRadios[ScalingCustom], &QAbstractButton::clicked, this, &OutPutMainScreenWidget::slot_zoomCustomRadioClicked);
    connect(m_pRadios[ScalingFull], &QAbstractButton::clicked, this, &OutPutMainScreenWidget::slot_zoomFullRadioClicked);
    connect(m_pApplyBtn, &QPushButton::clicked, this, &OutPutMainScreenWidget::slot_applyBtnClicked);
    // Fires on Enter or loss of focus, so neither half-typed numbers nor the setValue() calls in
    // refresh() are written. Online the box simply holds the value for Apply.
    connect(m_pOffsetX, &QAbstractSpinBox::editingFinished, this, [this] {
        if (!isOnline())
            if (ScalingParas* s = edited())
                writeLocked(s, "m_iScreenOffsetX", m_pOffsetX->value());
    });
    connect(m_pOffsetY, &QAbstractSpinBox::editingFinished, this, [this] {
        if (!isOnline())
            if (ScalingParas* s = edited())
                writeLocked(s, "m_iScreenOffsetY", m_pOffsetY->value());
    });
    // "Apply to all sources" is a setting of the device of its own: online it
    // is written as the operator ticks or unticks it, never with the main
    // picture's Apply.
    connect(m_pApplyAll, &QAbstractButton::clicked, this, [this](bool on) {
        ScalingParas* s = edited();
        if (!s)
            return;
        writeLocked(s, "IsApplyOtherOpen", on);
        // This operation carries the tick itself in m_bValue, not a record.
        if (isOnline() && m_pParas)
            requestOperation(m_pParas, Tag_SetScalingParasToOthers, [on](ST_AdapterSetting& st) { st.m_bValue = on; });
    });
    showRows(ScalingOff);
    // Undoes what showRows() has just shown: the rows stay hidden until refresh() or a click on a
    // mode.
    m_pOffsetRow->setVisible(false);
    m_pSizeRow->setVisible(false);
    m_pPosRow->setVisible(false);
    m_pCustom->setVisible(false);
    updateLanguage();
    updateApplyButtonVisible();
}

RadioButtonEx* OutPutMainScreenWidget::modeRadio(Mode mode) const
{
    return m_pRadios[mode];
}

void OutPutMainScreenWidget::updateLanguage()
{
    m_pTitle->setText(tr("主画面"));
    m_pRadios[ScalingOff]->setText(tr("禁用缩放"));
    m_pRadios[ScalingCustom]->setText(tr("自定义缩放"));
    m_pRadios[ScalingFull]->setText(tr("自动全屏缩放"));
    m_pOffsetLabel->setText(tr("画面偏移"));
    m_pSizeLabel->setText(tr("输出大小"));
    m_pPosLabel->setText(tr("输出位置"));
    m_pApplyAll->setText(tr("应用至所有源"));
    m_pApplyBtn->setText(tr("应用"));
    m_pCustom->updateLanguage();
    arrangeRadios();
}

// The three choices side by side while the pane has room for their whole
// captions, one under another otherwise.
void OutPutMainScreenWidget::arrangeRadios()
{
    if (width() <= 0)
        return;
    // The 10 is the inner layout's left margin, and three radios have two gaps; an unset spacing
    // of -1 counts as 0. With gaps of 6 and radios at their minimum of 110 this makes 10 + 12 +
    // 330 = 352: a pane of 352 keeps the row, one of 351 stacks them.
    int need = 10 + 2 * qMax(0, m_pRadioGrid->horizontalSpacing());
    for (RadioButtonEx* radio : m_pRadios)
        need += qMax(radio->minimumWidth(), radio->sizeHint().width());
    const bool column = need > width();
    for (int i = 0; i < 3; ++i) {
        // Each radio leaves its old cell before it gets the new one; i is its row when stacked and
        // its column otherwise.
        m_pRadioGrid->removeWidget(m_pRadios[i]);
        m_pRadioGrid->addWidget(m_pRadios[i], column ? i : 0, column ? 0 : i);
    }
}

void OutPutMainScreenWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Stacking changes the height the widget needs. Looking at the width alone keeps a resize in
    // height from arranging the radios again.
    if (event->size().width() != event->oldSize().width())
        arrangeRadios();
}

void OutPutMainScreenWidget::updateApplyButtonVisible()
{
    // Offline edits are stored directly and there is nothing to apply. Nothing in this class
    // watches the online state, so this must be called again when it changes.
    m_pApplyBtn->setVisible(isOnline());
}

// Online the bound device's record, offline the current device's, or null if a link in the chain
// is missing. Unlike the custom widget's target(), offline it does not ask for a bound device.
ScalingParas* OutPutMainScreenWidget::edited() const
{
    DeviceSendCardParas* paras = isOnline() ? m_pParas.data() : currentParas();
    return paras && paras->getOutputParas() ? paras->getOutputParas()->getScalingParas() : nullptr;
}

void OutPutMainScreenWidget::setDeviceParas(DeviceSendCardParas* paras)
{
    m_pParas = paras;
    m_pCustom->setDeviceParas(paras);
}

void OutPutMainScreenWidget::showRows(Mode mode)
{
    m_pOffsetRow->setVisible(mode == ScalingOff);
    m_pSizeRow->setVisible(true);
    m_pPosRow->setVisible(true);
    m_pCustom->setVisible(mode == ScalingCustom);
    // Without a record the texts keep their last values. The numbers are those of the output
    // window, in whichever mode is shown.
    if (ScalingParas* s = edited()) {
        m_pSizeValue->setText(tr("%1 x %2").arg(s->getWindowWidth()).arg(s->getWindowHeight()));
        m_pPosValue->setText(QStringLiteral("%1 , %2").arg(s->getWindowOffsetX()).arg(s->getWindowOffsetY()));
    }
}

void OutPutMainScreenWidget::setMode(Mode mode)
{
    showRows(mode);
    // Online the mode waits for "应用"; offline the current aggregate takes it.
    if (!isOnline())
        if (ScalingParas* s = edited())
            s->setScalingMode(this, mode);
    // Sent online and offline, after the offline write, so a listener that reads the record
    // offline finds the new mode.
    emit signals_radioBtnClicked();
}

void OutPutMainScreenWidget::slot_zoomDisEnableRadioClicked() { setMode(ScalingOff); }
void OutPutMainScreenWidget::slot_zoomCustomRadioClicked() { setMode(ScalingCustom); }
void OutPutMainScreenWidget::slot_zoomFullRadioClicked() { setMode(ScalingFull); }

void OutPutMainScreenWidget::refresh()
{
    ScalingParas* s = edited();
    if (!s)
        return;
    // The mode indexes an array of three radios, so a stored value outside it is pulled in: 5
    // becomes 2 and -1 becomes 0.
    const int mode = qBound(0, s->getScalingMode(), 2);
    m_pRadios[mode]->setChecked(true);
    showRows(static_cast<Mode>(mode));
    m_pApplyAll->setChecked(s->isApplyOtherOpen());
    // The capability is read from the bound device even offline, while the tick above comes from
    // the edited record. Without a known capability the box is hidden.
    const DeviceCapability* cap = m_pParas ? m_pParas->getDeviceCapability() : nullptr;
    m_pApplyAll->setVisible(cap && cap->m_videoProcessProperty && cap->m_videoProcessProperty->ApplyMainSetToAllInput);
    // The ranges come before the values, because setValue() clamps to the range in force: with the
    // starting range of 0 to 0, a stored offset of 40 would show as 0.
    if (isOnline())
        updateOffsetRange();
    else
        updateOffsetRangeOffline();
    m_pOffsetX->setValue(s->getScreenOffsetX());
    m_pOffsetY->setValue(s->getScreenOffsetY());
}

// The range follows from how far the input exceeds the output. An input of 3840 x 2160 on an
// output of 1920 x 1080 passes 1920 and 1080 to offsetRange(); a fixed-size source on that output
// passes 0 for both.
void OutPutMainScreenWidget::updateOffsetRange()
{
    if (!m_pParas || !m_pParas->getInfoParas() || !m_pParas->getControlParas() || !m_pParas->getInputParas())
        return;
    const int source = m_pParas->getControlParas()->getMainScreenSource();
    int width = 1920, height = 1080;
    if (!R::hasFixedInputSize(source)) {
        InputSourceParam* param = m_pParas->getInputParas()->sourceParam(source);
        InputSourceEDIDParam* edid = param ? param->edidMap().value(source, nullptr) : nullptr;
        // Unknown: the full-HD frame, as for the fixed-size sources. Keeping
        // the last device's range would clamp this device's offsets.
        if (edid) {
            width = edid->getValWidth();
            height = edid->getValHeight();
        }
    }
    const R::Range x = R::offsetRange(width - m_pParas->getInfoParas()->getResolutionWidth());
    const R::Range y = R::offsetRange(height - m_pParas->getInfoParas()->getResolutionHeight());
    m_pOffsetX->setRange(x.minimum, x.maximum);
    m_pOffsetY->setRange(y.minimum, y.maximum);
}

void OutPutMainScreenWidget::updateOffsetRangeOffline()
{
    // Offline there is no source to ask, so a 1920 x 1080 frame is measured against the global
    // screen size.
    const R::Range x = R::offsetRange(1920 - int(KRelayGlobals::screenWidth()));
    const R::Range y = R::offsetRange(1080 - int(KRelayGlobals::screenHeight()));
    m_pOffsetX->setRange(x.minimum, x.maximum);
    m_pOffsetY->setRange(y.minimum, y.maximum);
}

void OutPutMainScreenWidget::slot_applyBtnClicked()
{
    if (!isOnline() || !m_pParas || !edited())
        return;
    ScalingParas* s = edited();
    // Stands when no radio is checked.
    int mode = ScalingOff;
    for (int i = 0; i < 3; ++i)
        if (m_pRadios[i]->isChecked())
            mode = i;
    {
        // The setters name this widget as the sender, so their signals would make the custom
        // widget reload between the single writes. The block ends with the scope, before the
        // request goes out.
        const QSignalBlocker blocker(s);
        s->setScalingMode(this, mode);
        // The offsets are taken only in the mode that shows their row; in the other two the record
        // keeps the ones it has. The cut and window need no copying, since the custom widget
        // writes them to this same record as they change.
        if (mode == ScalingOff) {
            s->setScreenOffsetX(this, m_pOffsetX->value());
            s->setScreenOffsetY(this, m_pOffsetY->value());
        }
    }
    // The bare pointer s may be captured because requestOperation() calls the function before it
    // returns.
    requestOperation(m_pParas, Tag_SetScalingParas,
                     [s](ST_AdapterSetting& st) { st.m_pScalingParas = KRelaySnapshot::snapshot(st, s); });
}

} // namespace krelay
