/*
 * Lets the user pick a gain step per colour and turns the steps into the gain values the cards
 * take, with the adapter doing the chip's arithmetic. A slider move goes through stepChanged,
 * which only refreshes the displayed currents; a finished move goes through sendGains, which
 * computes the gains and sends them. In the other direction showScanBoardParam learns the chip
 * type from a card and shows its gains as steps through showRecord. Until that has found a
 * supported chip, the sliders move but no current is computed, nothing is sent and a reset has no
 * effect.
 */
#include "CustomAdjustGain.h"

#include "CheckBoxEx.h"
#include "ChipGainMath.h"
#include "ColourPanelStyle.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "DoubleSpinBoxEx.h"
#include "LabelEx.h"
#include "PushButtonEx.h"
#include "SliderEx.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

CustomAdjustGain::CustomAdjustGain(QWidget* parent)
    : QFrame(parent)
    , m_style(ColourPanelStyle::globalStyle())
{
    setStyleSheet(ColourPanelStyle::panelSheet());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    m_separator = new LabelEx(this);
    m_separator->setFixedHeight(1);
    m_separator->setStyleSheet(QLatin1String(ColourPanelStyle::SeparatorSheet));
    auto* lineRow = new QHBoxLayout;
    lineRow->setContentsMargins(20, 24, 40, 8);
    lineRow->setSpacing(0);
    lineRow->addWidget(m_separator);
    column->addLayout(lineRow);

    const char* const names[3] = {"RedSlider", "GreenSlider", "BlueSlider"};
    using Changed = void (CustomAdjustGain::*)(int);
    using Released = void (CustomAdjustGain::*)();
    const Changed changed[3] = {&CustomAdjustGain::on_redGainValueChanged, &CustomAdjustGain::on_greenGainValueChanged,
                                &CustomAdjustGain::on_blueGainValueChanged};
    const Released released[3] = {&CustomAdjustGain::on_redGainSliderReleased,
                                  &CustomAdjustGain::on_greenGainSliderReleased,
                                  &CustomAdjustGain::on_blueGainSliderReleased};
    // The valueChanged slots read m_syncBox, which is created after this loop, so no slider may
    // change its value in here.
    for (int c = 0; c < 3; ++c) {
        m_names[c] = new LabelEx(this);
        m_names[c]->setFixedSize(60, 20);
        m_names[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_sliders[c] = new SliderEx(this);
        m_sliders[c]->setOrientation(Qt::Horizontal);
        m_sliders[c]->setObjectName(QString::fromLatin1(names[c]));
        m_sliders[c]->setStyleSheet(m_style);
        m_sliders[c]->setFixedSize(128, 20);
        connect(m_sliders[c], &SliderEx::sliderMouseRealse, this, released[c]);
        commitOnSliderKeys(m_sliders[c], [this, slot = released[c]] { (this->*slot)(); });
        connect(m_sliders[c], &QSlider::valueChanged, this, changed[c]);
        // A provisional range; showRecord replaces it with the step count of the chip.
        m_sliders[c]->setRange(0, 255);
        m_values[c] = new DoubleSpinBoxEx(this);
        m_values[c]->setFixedSize(57, 20);
        m_values[c]->setRange(0.0, 255.0);
        m_values[c]->setDecimals(2);
        // The box only displays the current that belongs to the step; the user's input comes from
        // the slider.
        m_values[c]->setEnabled(false);
        m_units[c] = new LabelEx(this);
        m_units[c]->setFixedSize(40, 20);
        m_units[c]->setText(QStringLiteral("%"));
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        line->addWidget(m_names[c]);
        line->addSpacing(8);
        line->addWidget(m_sliders[c]);
        line->addSpacing(8);
        line->addWidget(m_values[c]);
        line->addSpacing(1);
        line->addWidget(m_units[c]);
        line->addStretch();
        column->addLayout(line);
    }
    m_syncBox = new CheckBoxEx(this);
    m_syncBox->setStyleSheet(m_style);
    m_syncBox->setFixedSize(120, 20);
    m_resetButton = new PushButtonEx(this);
    m_resetButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    connect(m_resetButton, &QPushButton::clicked, this, &CustomAdjustGain::on_resetGain);
    m_resetButton->setFixedSize(70, 30);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(24, 0, 0, 0);
    bottom->setSpacing(55);
    bottom->addWidget(m_syncBox);
    bottom->addWidget(m_resetButton);
    bottom->addStretch();
    column->addLayout(bottom);
    updateLanguage();
}

CustomAdjustGain::~CustomAdjustGain() = default;

void CustomAdjustGain::updateLanguage()
{
    m_names[Red]->setText(tr("R增益"));
    m_names[Green]->setText(tr("G增益"));
    m_names[Blue]->setText(tr("B增益"));
    m_syncBox->setText(tr("同步"));
    m_resetButton->setText(tr("重置"));
}

// Forgetting what was sent keeps the first release after a switch from being skipped as a repeat.
void CustomAdjustGain::setOnline(bool online)
{
    m_online = online;
    m_targets.forgetSent();
}

int CustomAdjustGain::redStep() const
{
    return m_sliders[Red]->value();
}

int CustomAdjustGain::greenStep() const
{
    return m_sliders[Green]->value();
}

int CustomAdjustGain::blueStep() const
{
    return m_sliders[Blue]->value();
}

bool CustomAdjustGain::isSync() const
{
    return m_syncBox->isChecked();
}

// NoChip is tested first, so the marker is not looked up as if it were a chip type.
bool CustomAdjustGain::chipKnown() const
{
    return m_chipType != NoChip && ChipGainMath::isChipSupportGain(m_chipType);
}

// Moving the sliders re-enters this method through their signals; that ends because Qt emits
// valueChanged only for a value that differs. All three currents are computed anew on each pass,
// whichever channel moved.
void CustomAdjustGain::stepChanged(Channel channel, int value)
{
    if (isSync()) {
        for (SliderEx* slider : m_sliders)
            slider->setValue(value);
    }
    m_sliders[channel]->setValue(value);
    // Without a chip there is no current to show.
    if (!chipKnown())
        return;
    // The braces zero the fields that are not set here; the adapter gets the chip and the steps
    // and puts the currents into the same record.
    ChipGainRecord record{};
    record.chipType = m_chipType;
    record.redStep = redStep();
    record.greenStep = greenStep();
    record.blueStep = blueStep();
    ColourTargets::adapter()->calcGainByCurrent(record);
    // The record holds the current as a fraction, the box shows percent: 0.5 appears as 50.00.
    m_values[Red]->setValue(100.0 * record.redCurrent);
    m_values[Green]->setValue(100.0 * record.greenCurrent);
    m_values[Blue]->setValue(100.0 * record.blueCurrent);
}

void CustomAdjustGain::on_redGainValueChanged(int value)
{
    stepChanged(Red, value);
}

void CustomAdjustGain::on_greenGainValueChanged(int value)
{
    stepChanged(Green, value);
}

void CustomAdjustGain::on_blueGainValueChanged(int value)
{
    stepChanged(Blue, value);
}

void CustomAdjustGain::on_redGainDoubleValueChanged(double value)
{
    stepChanged(Red, int(value));
}

void CustomAdjustGain::on_greenGainDoubleValueChanged(double value)
{
    stepChanged(Green, int(value));
}

void CustomAdjustGain::on_blueGainDoubleValueChanged(double value)
{
    stepChanged(Blue, int(value));
}

// The release of any one slider sends the gains of all three colours, so sync needs no branch of
// its own here or in sendGains.
void CustomAdjustGain::on_redGainSliderReleased()
{
    sendGains();
}

void CustomAdjustGain::on_greenGainSliderReleased()
{
    sendGains();
}

void CustomAdjustGain::on_blueGainSliderReleased()
{
    sendGains();
}

// Computes the gains afresh from the slider positions, so callers must have the sliders set
// before. Offline or without a supported chip it returns silently; a failed calculation or a
// refused send is reported to the status bar.
void CustomAdjustGain::sendGains()
{
    if (!m_online || !chipKnown())
        return;
    ChipGainRecord record{};
    record.chipType = m_chipType;
    record.redStep = redStep();
    record.greenStep = greenStep();
    record.blueStep = blueStep();
    if (!ColourTargets::adapter()->calcGainByCurrent(record)) {
        emit signal_notifyToStatusBar(tr("增益值无法由当前的芯片计算。"), false);
        return;
    }
    const int red = record.redGain;
    const int green = record.greenGain;
    const int blue = record.blueGain;
    // The chip type is part of the remembered value, so equal gains for a different chip do not
    // pass for a repeat.
    const ColourTargets::Outcome outcome = m_targets.send(
        QStringLiteral("gain"), QVariantList{m_chipType, red, green, blue},
        [red, green, blue](DeviceDataAdapter* adapter) { return adapter->SendGainValue(red, green, blue); });
    if (outcome == ColourTargets::Outcome::Refused)
        emit signal_notifyToStatusBar(tr("颜色参数未能发送：没有连接的设备。"), false);
}

// Expects a record the adapter has filled in, including stepCount.
void CustomAdjustGain::showRecord(const ChipGainRecord& record)
{
    const int steps[3] = {record.redStep, record.greenStep, record.blueStep};
    const float currents[3] = {record.redCurrent, record.greenCurrent, record.blueCurrent};
    for (int c = 0; c < 3; ++c) {
        // Steps count from 0, so 64 steps give the range 0..63. A stepCount of 0 gives 0..0
        // instead of a negative maximum. The range must come before the value, which Qt would
        // otherwise clamp to the old range.
        m_sliders[c]->setRange(0, qMax(0, record.stepCount - 1));
        m_sliders[c]->setValue(steps[c]);
        // Set after the slider, because a slider move runs stepChanged, which rewrites the boxes.
        m_values[c]->setValue(100.0 * double(currents[c]));
    }
}

void CustomAdjustGain::on_resetGain()
{
    // Without a chip there is no default step to go back to.
    if (!m_online || !chipKnown())
        return;
    // Just the chip type goes in; the steps to return to come back in the record.
    ChipGainRecord record{};
    record.chipType = m_chipType;
    ColourTargets::adapter()->calcAllGainByCurrent(record);
    // Must precede sendGains, which reads the steps from the sliders and not from this record.
    showRecord(record);
    // Makes the reset go out even if it yields the gains that were sent last.
    m_targets.forgetSent();
    sendGains();
}

void CustomAdjustGain::showScanBoardParam(const QString& key, const DevicePropertyData& data)
{
    // Kept as a member, so the iterator below points into a map that outlives the call. The map is
    // replaced even if the key is missing; the chip type then stays as it was.
    m_scanBoardParams = data.getScanBoardParams();
    const auto found = m_scanBoardParams.constFind(key);
    if (found == m_scanBoardParams.constEnd())
        return;
    // Must be set before showRecord, whose slider moves run stepChanged with this chip type. An
    // unsupported type is stored too and blocks sending through chipKnown.
    m_chipType = found->getChipType();
    if (!chipKnown())
        return;
    ChipGainRecord record{};
    record.chipType = m_chipType;
    record.redGain = found->getRedGain();
    record.greenGain = found->getGreenGain();
    record.blueGain = found->getBlueGain();
    // The reverse of the calculation in sendGains: from the card's gains to the steps and currents
    // to show.
    ColourTargets::adapter()->calcCurrentByGain(record);
    showRecord(record);
    // The card's own gains are what it holds: a release of the same steps
    // needs no send.
    m_targets.forgetSent();
}
