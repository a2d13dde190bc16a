/*
 * Keeps three rows of slider, spin box and percentage in step with each other, with the screen's
 * colour record and with the cards. A change in either control of a row passes through
 * valueChanged, which copies it to the other control and, with sync ticked, to the other rows;
 * nothing is stored or sent there. A finished slider move or edit reaches commit, which writes the
 * record, sends when online and emits the colour temperature. Values read back from a card enter
 * through showValues, which suspends the coupling by sync.
 */
#include "CustomAdjustBrightness.h"

#include "CheckBoxEx.h"
#include "ColorParamConfig.h"
#include "ColorTempData.h"
#include "ColourPanelStyle.h"
#include "ColourTemperatureMath.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "LabelEx.h"
#include "ScreenColorParamConfig.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

CustomAdjustBrightness::CustomAdjustBrightness(QWidget* parent)
    : QFrame(parent)
    , m_sliderStyle(ColourPanelStyle::globalStyle())
{
    setStyleSheet(ColourPanelStyle::panelSheet());
    const char* const names[3] = {"RedSlider", "GreenSlider", "BlueSlider"};
    using Changed = void (CustomAdjustBrightness::*)(int);
    using Released = void (CustomAdjustBrightness::*)();
    const Changed changed[3] = {&CustomAdjustBrightness::on_redBrightnessValueChanged,
                                &CustomAdjustBrightness::on_greenBrightnessValueChanged,
                                &CustomAdjustBrightness::on_blueBrightnessValueChanged};
    const Released released[3] = {&CustomAdjustBrightness::on_redBrightnessSliderReleased,
                                  &CustomAdjustBrightness::on_greenBrightnessSliderReleased,
                                  &CustomAdjustBrightness::on_blueBrightnessSliderReleased};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(16);
    // The slots connected in this loop read m_syncBox and the controls of the rows, so no slider
    // or box may change its value before all of them exist. The slider's range must be set before
    // updatePercent, which divides by its maximum.
    for (int c = 0; c < 3; ++c) {
        m_names[c] = new LabelEx(this);
        m_names[c]->setFixedSize(60, 20);
        m_names[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_sliders[c] = new SliderEx(this);
        m_sliders[c]->setOrientation(Qt::Horizontal);
        m_sliders[c]->setObjectName(QString::fromLatin1(names[c]));
        m_sliders[c]->setStyleSheet(m_sliderStyle);
        m_sliders[c]->setFixedSize(128, 20);
        connect(m_sliders[c], &QSlider::valueChanged, this, changed[c]);
        connect(m_sliders[c], &SliderEx::sliderMouseRealse, this, released[c]);
        commitOnSliderKeys(m_sliders[c], [this, slot = released[c]] { (this->*slot)(); });
        m_sliders[c]->setRange(0, 255);
        m_sliders[c]->setSingleStep(1);
        m_spins[c] = new SpinBoxEx(this);
        m_spins[c]->setFixedSize(54, 20);
        connect(m_spins[c], QOverload<int>::of(&QSpinBox::valueChanged), this, changed[c]);
        SpinBoxEx* spin = m_spins[c];
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, spin] { m_typed.changed(spin); });
        // The end of an edit commits what the user put into the box, once.
        connect(spin, &QSpinBox::editingFinished, this, [this, spin, slot = released[c]] {
            // Qt emits editingFinished also when the box merely loses the focus, so a box without
            // typed input must not commit.
            if (!m_typed.isTyped(spin))
                return;
            // Lets a typed value go out even if the same triple was the last one sent.
            m_targets.forgetSent(QStringLiteral("rgb"));
            (this->*slot)();
        });
        m_typed.watch(spin);
        m_spins[c]->setRange(0, 255);
        m_spins[c]->setSingleStep(1);
        m_percents[c] = new LabelEx(this);
        m_percents[c]->setFixedSize(40, 20);
        updatePercent(Channel(c), m_spins[c]->value());
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        line->addWidget(m_names[c]);
        line->addSpacing(8);
        line->addWidget(m_sliders[c]);
        line->addSpacing(8);
        line->addWidget(m_spins[c]);
        line->addSpacing(6);
        line->addWidget(m_percents[c]);
        line->addStretch();
        column->addLayout(line);
    }
    m_syncBox = new CheckBoxEx(this);
    m_syncBox->setStyleSheet(m_sliderStyle);
    m_syncBox->setFixedSize(120, 20);
    auto* syncRow = new QHBoxLayout;
    syncRow->setContentsMargins(24, 0, 0, 0);
    syncRow->setSpacing(0);
    syncRow->addWidget(m_syncBox);
    syncRow->addStretch();
    column->addLayout(syncRow);
    updateLanguage();
    // Comes last because the change runs through the slots, which need m_syncBox. 254 of 255 is
    // 99.6 percent and shows as 100%.
    setBrightnessValues(254, 254, 254);
}

CustomAdjustBrightness::~CustomAdjustBrightness() = default;

void CustomAdjustBrightness::updateLanguage()
{
    m_names[Red]->setText(tr("R亮度"));
    m_names[Green]->setText(tr("G亮度"));
    m_names[Blue]->setText(tr("B亮度"));
    m_syncBox->setText(tr("同步"));
}

// Forgetting what was sent keeps the first commit after a switch from being skipped as a repeat.
void CustomAdjustBrightness::setOnline(bool online)
{
    m_online = online;
    m_targets.forgetSent();
}

// Setting a control re-enters valueChanged through its signal; this ends because Qt emits only
// when the value really changes. A slider dragged from 10 to 20 sets the box to 20, whose signal
// finds both controls at 20 and goes no deeper.
void CustomAdjustBrightness::setChannel(Channel channel, int value)
{
    m_sliders[channel]->setValue(value);
    m_spins[channel]->setValue(value);
}

void CustomAdjustBrightness::setBrightnessValues(int red, int green, int blue)
{
    const int values[3] = {red, green, blue};
    showValues(values);
}

void CustomAdjustBrightness::showValues(const int values[3])
{
    // What the cards hold, channel by channel: the sync box ties the user's
    // changes together, not what is shown; a box the user is typing in
    // keeps what he typed.
    const ColourTypedBoxes::Showing showing(m_typed);
    for (int c = 0; c < 3; ++c) {
        if (!m_typed.mayShow(m_spins[c]))
            continue;
        setChannel(Channel(c), values[c]);
        // setChannel emits nothing for a value already shown, so the label is set here as well.
        updatePercent(Channel(c), values[c]);
    }
}

// The sliders are what the panel reads its values from; setChannel gives the box the same value.
int CustomAdjustBrightness::redValue() const
{
    return m_sliders[Red]->value();
}

int CustomAdjustBrightness::greenValue() const
{
    return m_sliders[Green]->value();
}

int CustomAdjustBrightness::blueValue() const
{
    return m_sliders[Blue]->value();
}

bool CustomAdjustBrightness::isSync() const
{
    return m_syncBox->isChecked();
}

void CustomAdjustBrightness::updatePercent(Channel channel, int value)
{
    // Adding 0.5 before the cut rounds values from 0 up to the nearest percent: 127 gives 49.8 +
    // 0.5 and shows 50%.
    const int percent = int(value * 100.0 / m_sliders[channel]->maximum() + 0.5);
    m_percents[channel]->setText(QString::number(percent) + QLatin1Char('%'));
}

void CustomAdjustBrightness::valueChanged(Channel channel, int value)
{
    // The coupling is off while showValues runs; otherwise a card holding 10, 20 and 30 would pull
    // all rows along at each step and end as 30, 30, 30.
    if (isSync() && !m_typed.isShowing()) {
        // Each control moved here re-enters for its own channel, which also refreshes that
        // channel's percentage.
        for (Channel c : {Red, Green, Blue})
            setChannel(c, value);
    }
    setChannel(channel, value);
    updatePercent(channel, value);
}

void CustomAdjustBrightness::on_redBrightnessValueChanged(int value)
{
    valueChanged(Red, value);
}

void CustomAdjustBrightness::on_greenBrightnessValueChanged(int value)
{
    valueChanged(Green, value);
}

void CustomAdjustBrightness::on_blueBrightnessValueChanged(int value)
{
    valueChanged(Blue, value);
}

void CustomAdjustBrightness::on_redBrightnessSliderReleased()
{
    commit(Red);
}

void CustomAdjustBrightness::on_greenBrightnessSliderReleased()
{
    commit(Green);
}

void CustomAdjustBrightness::on_blueBrightnessSliderReleased()
{
    commit(Blue);
}

// The first record with the current screen's uuid, or null when no config is set or none matches.
ColorParamConfig* CustomAdjustBrightness::currentRecord() const
{
    if (!m_screenParams)
        return nullptr;
    for (ColorParamConfig* record : m_screenParams->getColorParams()) {
        if (record && record->screenUuid() == m_screenUuid)
            return record;
    }
    return nullptr;
}

// The flags count for one screen at a time: after a red change on one screen, a green change on
// another leaves just green set.
void CustomAdjustBrightness::noteUserChannel(Channel channel)
{
    if (m_userScreen != m_screenUuid) {
        std::fill(std::begin(m_userChannels), std::end(m_userChannels), false);
        m_userScreen = m_screenUuid;
    }
    m_userChannels[channel] = true;
}

void CustomAdjustBrightness::noteUserValues()
{
    for (Channel channel : {Red, Green, Blue})
        noteUserChannel(channel);
}

// Does nothing if the flags belong to another screen. Channels without a flag keep what the record
// holds; the flags stay set, so a second call writes the values shown by then.
void CustomAdjustBrightness::storeColorParams()
{
    if (m_userScreen != m_screenUuid)
        return;
    ColorParamConfig* record = currentRecord();
    if (!record)
        return;
    if (m_userChannels[Red])
        record->setRBrightness(redValue());
    if (m_userChannels[Green])
        record->setGBrightness(greenValue());
    if (m_userChannels[Blue])
        record->setBBrightness(blueValue());
}

// With sync ticked the released channel's value stands for all three channels, in the record as
// well as on the cards.
void CustomAdjustBrightness::commit(Channel channel)
{
    const int value = m_sliders[channel]->value();
    const bool sync = isSync();
    // The typed marks of the committed boxes go, so that showValues may write into them again.
    for (Channel c : {Red, Green, Blue}) {
        if (sync || c == channel)
            m_typed.clear(m_spins[c]);
    }
    // Noted even when there is no record to write now, so that storeColorParams can still write
    // the channels later.
    if (sync)
        noteUserValues();
    else
        noteUserChannel(channel);
    if (ColorParamConfig* record = currentRecord()) {
        if (sync || channel == Red)
            record->setRBrightness(value);
        if (sync || channel == Green)
            record->setGBrightness(value);
        if (sync || channel == Blue)
            record->setBBrightness(value);
    }
    if (m_online) {
        ColourTargets::Outcome outcome;
        if (sync) {
            // Both branches use the same key and a full triple, so a synced 100 and single changes
            // ending at 100, 100, 100 stand for the same state.
            outcome = m_targets.send(QStringLiteral("rgb"), QVariantList{value, value, value},
                                     [value](DeviceDataAdapter* a) { return a->SendALLBrightness(uchar(value)); });
        } else {
            // One channel alone changes the triple that was last sent.
            const QVariant triple = QVariantList{redValue(), greenValue(), blueValue()};
            outcome = m_targets.send(QStringLiteral("rgb"), triple, [channel, value](DeviceDataAdapter* a) {
                return channel == Red ? a->SendRBrightness(value)
                                      : channel == Green ? a->SendGBrightness(value) : a->SendBBrightness(value);
            });
        }
        if (outcome == ColourTargets::Outcome::Refused)
            emit signal_notifyToStatusBar(tr("颜色参数未能发送：没有连接的设备。"), false);
    }
    // Emitted offline too. Default primaries stand in until measured ones are set; black gives 0.
    const ColorTempData defaults;
    emit signal_tempColorValue(
        colourTemperatureOfMix(m_primaries ? *m_primaries : defaults, redValue(), greenValue(), blueValue()));
}

// Unlike storeColorParams, this writes all three channels, whether or not the user touched them.
void CustomAdjustBrightness::saveToColorParamConfig()
{
    if (ColorParamConfig* record = currentRecord()) {
        record->setRBrightness(redValue());
        record->setGBrightness(greenValue());
        record->setBBrightness(blueValue());
    }
}

void CustomAdjustBrightness::showScanBoardParam(const QString& key, const DevicePropertyData& data)
{
    const auto params = data.getScanBoardParams();
    // For an unknown key the shown values and the user flags stay as they are.
    const auto found = params.constFind(key);
    if (found == params.constEnd())
        return;
    const int values[3] = {found->getRedBrightness(), found->getGreenBrightness(), found->getBlueBrightness()};
    // From here on the panel shows a card's values, not the user's.
    std::fill(std::begin(m_userChannels), std::end(m_userChannels), false);
    showValues(values);
}
