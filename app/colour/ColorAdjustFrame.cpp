/*
 * Runs the colour panel: brightness, gamma and colour temperature, each as a slider paired with a
 * spin box. While a control moves, the slots only keep the pair in step; a slider release, a
 * slider key or the end of an edit commits the value. A commit of brightness or gamma goes into
 * the current screen's record, and any commit goes to the targets if the panel is online. Values
 * read from a card are shown without being taken for the user's, and a box that is being edited is
 * left alone. The user flags, tied to one screen, record which values may later be stored.
 */
#include "ColorAdjustFrame.h"

#include "CheckBoxEx.h"
#include "ColorParamConfig.h"
#include "ColorTempData.h"
#include "ColourLog.h"
#include "ColourPanelStyle.h"
#include "ColourTemperatureMath.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "DoubleSpinBoxEx.h"
#include "LabelEx.h"
#include "PushButtonEx.h"
#include "ScreenColorParamConfig.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "ToolButtonCombine.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int MinColorTemp = 4000;
constexpr int MaxColorTemp = 9500;

// The rows' captions are at least the design's width, wider for a longer
// translation (the row's slider gives the room).
LabelEx* rowLabel(QWidget* parent, int width)
{
    auto* label = new LabelEx(parent);
    label->setMinimumWidth(width);
    label->setFixedHeight(20);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QHBoxLayout* row(int spacing = 0)
{
    // Sets the margins itself, since a layout otherwise takes them from the style.
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// A row's slider keeps the design's width while the row has room and
// shrinks for a wider caption.
void sizeSlider(SliderEx* slider)
{
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    slider->setFixedHeight(20);
    slider->setMinimumWidth(72);
    slider->setMaximumWidth(128);
}
} // namespace

ColorAdjustFrame::ColorAdjustFrame(QWidget* parent)
    : QFrame(parent)
    , m_globalStyle(ColourPanelStyle::globalStyle())
{
    setStyleSheet(ColourPanelStyle::panelSheet());

    m_screenAdjustBox = new CheckBoxEx(this);
    m_screenAdjustBox->setFixedSize(160, 20);
    // Ticked before the signal is connected, so building the panel does not report a change.
    m_screenAdjustBox->setChecked(true);
    m_screenAdjustBox->setStyleSheet(m_globalStyle);
    connect(m_screenAdjustBox, &QCheckBox::stateChanged, this, &ColorAdjustFrame::on_screenAdjustStateChanged);

    m_brightnessLabel = rowLabel(this, 60);
    m_brightnessSlider = new SliderEx(this);
    m_brightnessSlider->setOrientation(Qt::Horizontal);
    sizeSlider(m_brightnessSlider);
    m_brightnessSlider->setRange(0, 255);
    m_brightnessSlider->setSingleStep(1);
    m_brightnessSpin = new SpinBoxEx(this);
    m_brightnessSpin->setFixedSize(54, 20);
    m_brightnessSpin->setRange(0, 255);
    m_brightnessSpin->setSingleStep(1);
    m_percentLabel = new LabelEx(this);
    m_percentLabel->setFixedSize(40, 20);
    // Fills in the label for the starting value, which causes no change signal. The slider's range
    // must be set by now, because the percentage is taken from its maximum.
    updatePercent(m_brightnessSpin->value());
    connect(m_brightnessSlider, &QSlider::valueChanged, this, &ColorAdjustFrame::on_globalBrightnessValueChanged);
    connect(m_brightnessSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ColorAdjustFrame::on_globalBrightnessValueChanged);
    // This also runs when the slider moves the box; the release handler clears the mark again.
    connect(m_brightnessSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this] { m_typed.changed(m_brightnessSpin); });
    connect(m_brightnessSlider, &SliderEx::sliderMouseRealse, this, &ColorAdjustFrame::on_globalBrightnessSliderReleased);
    commitOnSliderKeys(m_brightnessSlider, [this] { on_globalBrightnessSliderReleased(); });
    // The end of an edit commits what the user put into the box, once.
    connect(m_brightnessSpin, &QSpinBox::editingFinished, this, [this] {
        if (!m_typed.isTyped(m_brightnessSpin))
            return;
        m_targets.forgetSent(QStringLiteral("brightness"));
        on_globalBrightnessSliderReleased();
    });
    m_typed.watch(m_brightnessSpin);

    m_gammaLabel = rowLabel(this, 60);
    m_gammaSlider = new SliderEx(this);
    m_gammaSlider->setOrientation(Qt::Horizontal);
    sizeSlider(m_gammaSlider);
    // The slider counts in tenths, 10 to 40 for a gamma of 1.0 to 4.0.
    m_gammaSlider->setRange(10, 40);
    m_gammaSlider->setSingleStep(1);
    connect(m_gammaSlider, &QSlider::valueChanged, this, &ColorAdjustFrame::on_gammaValueChanged);
    connect(m_gammaSlider, &SliderEx::sliderMouseRealse, this, &ColorAdjustFrame::on_gammaSliderReleased);
    commitOnSliderKeys(m_gammaSlider, [this] { on_gammaSliderReleased(); });
    // The slot already runs here while the spin box is still missing, hence its null test. The box
    // takes its value from the slider further down.
    m_gammaSlider->setValue(28);
    m_gammaSpin = new DoubleSpinBoxEx(this);
    m_gammaSpin->setFixedSize(54, 20);
    m_gammaSpin->setRange(1.0, 4.0);
    m_gammaSpin->setDecimals(1);
    m_gammaSpin->setSingleStep(0.1);
    m_gammaSpin->setValue(m_gammaSlider->value() / 10.0);
    connect(m_gammaSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ColorAdjustFrame::on_gammaDoubleValueChanged);
    connect(m_gammaSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this] { m_typed.changed(m_gammaSpin); });
    connect(m_gammaSpin, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!m_typed.isTyped(m_gammaSpin))
            return;
        m_targets.forgetSent(QStringLiteral("gamma"));
        on_gammaSliderReleased();
    });
    m_typed.watch(m_gammaSpin);

    m_setDefaultButton = new PushButtonEx(this);
    m_setDefaultButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_setDefaultButton->setFixedHeight(30);
    m_setDefaultButton->setMinimumWidth(100);
    connect(m_setDefaultButton, &QPushButton::clicked, this, &ColorAdjustFrame::slot_setDefalutToolBtnClicked);
    m_restoreDefaultButton = new PushButtonEx(this);
    m_restoreDefaultButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_restoreDefaultButton->setFixedHeight(30);
    m_restoreDefaultButton->setMinimumWidth(110);
    connect(m_restoreDefaultButton, &QPushButton::clicked, this, &ColorAdjustFrame::slot_restorDefalutToolBtnClicked);

    m_separator = new LabelEx(this);
    m_separator->setFixedHeight(1);
    m_separator->setStyleSheet(QLatin1String(ColourPanelStyle::SeparatorSheet));

    m_colorTempLabel = rowLabel(this, 60);
    m_colorTempSlider = new SliderEx(this);
    m_colorTempSlider->setOrientation(Qt::Horizontal);
    sizeSlider(m_colorTempSlider);
    m_colorTempSlider->setRange(MinColorTemp, MaxColorTemp);
    m_colorTempSlider->setSingleStep(100);
    // A page of ten steps, as on the other sliders: a page below a hundred
    // kelvin was cut back to the hundred it started from.
    m_colorTempSlider->setPageStep(1000);
    connect(m_colorTempSlider, &QSlider::valueChanged, this, &ColorAdjustFrame::slot_colorTemperatureValueChanged);
    connect(m_colorTempSlider, &SliderEx::sliderMouseRealse, this,
            &ColorAdjustFrame::slot_colorTemperatureSliderReleased);
    commitOnSliderKeys(m_colorTempSlider, [this] { slot_colorTemperatureSliderReleased(); });
    // As with gamma, this reaches the slot before its spin box exists, so the box gets the same
    // 6400 below.
    m_colorTempSlider->setValue(6400);
    m_colorTempSpin = new SpinBoxEx(this);
    m_colorTempSpin->setFixedSize(60, 20);
    m_colorTempSpin->setRange(MinColorTemp, MaxColorTemp);
    m_colorTempSpin->setSingleStep(100);
    m_colorTempSpin->setValue(6400);
    connect(m_colorTempSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ColorAdjustFrame::slot_colorTemperatureValueChanged);
    connect(m_colorTempSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this] { m_typed.changed(m_colorTempSpin); });
    connect(m_colorTempSpin, &QSpinBox::editingFinished, this, [this] {
        if (!m_typed.isTyped(m_colorTempSpin))
            return;
        m_targets.forgetSent(QStringLiteral("colourTemperature"));
        slot_colorTemperatureSliderReleased();
    });
    m_typed.watch(m_colorTempSpin);
    m_kelvinLabel = new LabelEx(this);
    m_kelvinLabel->setFixedSize(20, 20);

    m_customButton = new ToolButtonCombine(this, ImageInLeft);
    m_customButton->setObjectName(QStringLiteral("MoreToolBtn"));
    m_customButton->setFixedSize(300, 30);
    m_customButton->setImageSize(25);
    m_customButton->setUISpace(5);
    m_customButton->getRightTextLabel()->setObjectName(QStringLiteral("MoreToolBtnTextLabel"));
    m_customButton->getLeftImageLabel()->setObjectName(QStringLiteral("MoreToolBtnCloseImageLabel"));
    m_customButton->setStyleSheet(m_globalStyle);
    m_customButton->getRightTextLabel()->setStyleSheet(m_globalStyle);
    m_customButton->getLeftImageLabel()->setStyleSheet(m_globalStyle);
    connect(m_customButton, &QToolButton::clicked, this, &ColorAdjustFrame::on_notifyIsShowCustomColorTemp);

    m_tableButton = new PushButtonEx(this);
    m_tableButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_tableButton->setFixedSize(80, 20);
    m_tableButton->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 24, 0, 0);
    column->setSpacing(16);
    QHBoxLayout* r1 = row();
    r1->addWidget(m_screenAdjustBox);
    r1->addStretch();
    QHBoxLayout* r2 = row();
    r2->addWidget(m_brightnessLabel);
    r2->addSpacing(8);
    r2->addWidget(m_brightnessSlider, 1);
    r2->addSpacing(8);
    r2->addWidget(m_brightnessSpin);
    r2->addSpacing(6);
    r2->addWidget(m_percentLabel);
    r2->addStretch();
    QHBoxLayout* r3 = row(8);
    r3->addWidget(m_gammaLabel);
    r3->addWidget(m_gammaSlider, 1);
    r3->addWidget(m_gammaSpin);
    r3->addStretch();
    QHBoxLayout* r4 = row(16);
    r4->setContentsMargins(0, 0, 20, 0);
    // Kept as a member because arrangeDefaultButtons changes its size policy later.
    m_defaultsSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    r4->addItem(m_defaultsSpacer);
    m_defaultsPair = row(16);
    m_defaultsPair->addWidget(m_setDefaultButton);
    m_defaultsPair->addWidget(m_restoreDefaultButton);
    r4->addLayout(m_defaultsPair);
    m_defaultsRow = r4;
    QHBoxLayout* r5 = row();
    r5->setContentsMargins(0, 8, 20, 0);
    r5->addWidget(m_separator);
    QHBoxLayout* r6 = row();
    r6->addWidget(m_colorTempLabel);
    r6->addSpacing(8);
    r6->addWidget(m_colorTempSlider, 1);
    r6->addSpacing(8);
    r6->addWidget(m_colorTempSpin);
    r6->addSpacing(6);
    r6->addWidget(m_kelvinLabel);
    r6->addStretch();
    QHBoxLayout* r7 = row();
    r7->addWidget(m_customButton);
    r7->addStretch();
    QHBoxLayout* r8 = row();
    r8->addWidget(m_tableButton);
    r8->addStretch();
    for (QHBoxLayout* layout : {r1, r2, r3, r4, r5, r6, r7, r8})
        column->addLayout(layout);

    // Either step may leave the configuration null, so the two default buttons test it again
    // before they use it.
    if (SystemConfigManager* manager = SystemConfigManager::getInstance())
        m_systemConfig = manager->getSystemConfig();
    if (m_systemConfig) {
        // The defaults are no value of the user's.
        const ColourTypedBoxes::Showing showing(m_typed);
        // Setting the sliders is enough: their slots carry the values into the spin boxes and the
        // percent label.
        m_brightnessSlider->setValue(m_systemConfig->getGlobalBrightnessValue());
        m_gammaSlider->setValue(m_systemConfig->getGlobalGammaValue());
    } else {
        qCWarning(lcColour) << "the colour panel was built before the system configuration was loaded";
    }
    updateLanguage();
}

ColorAdjustFrame::~ColorAdjustFrame() = default;

void ColorAdjustFrame::updateLanguage()
{
    m_brightnessLabel->setText(tr("亮度"));
    m_colorTempLabel->setText(tr("色温"));
    m_gammaLabel->setText(tr("Gamma"));
    m_kelvinLabel->setText(tr("K"));
    m_customButton->setText(tr("自定义色温"));
    m_tableButton->setText(tr("配置色温表"));
    m_screenAdjustBox->setText(tr("全屏调节"));
    m_setDefaultButton->setText(tr("设置至默认值"));
    m_restoreDefaultButton->setText(tr("恢复至默认值"));
    // The three captions share one width so that the sliders line up.
    int captionWidth = 60;
    for (LabelEx* label : {m_brightnessLabel, m_gammaLabel, m_colorTempLabel})
        captionWidth = qMax(captionWidth, label->sizeHint().width());
    for (LabelEx* label : {m_brightnessLabel, m_gammaLabel, m_colorTempLabel})
        label->setMinimumWidth(captionWidth);
    arrangeDefaultButtons();
}

// The two default buttons keep their design widths at the row's right end
// while both fit so; longer translations give each half of the row, and
// where even half is too narrow they stand one above the other (the frame
// grows by a row).
void ColorAdjustFrame::arrangeDefaultButtons()
{
    // Only a shown frame has the page's width.
    if (!isVisible())
        return;
    // The room for both buttons: a frame 340 wide, less the right margin of 20 and the gap of 16,
    // leaves 304.
    const QMargins margins = m_defaultsRow->contentsMargins();
    const int room = width() - margins.left() - margins.right() - m_defaultsPair->spacing();
    // The wanted widths never fall below the design's 100 and 110, however short the text is.
    const int set = qMax(100, m_setDefaultButton->sizeHint().width());
    const int restore = qMax(110, m_restoreDefaultButton->sizeHint().width());
    const bool halves = set + restore > room;
    const bool stacked = 2 * qMax(set, restore) > room;
    m_defaultsSpacer->changeSize(0, 0, halves && !stacked ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                                 QSizePolicy::Minimum);
    m_defaultsPair->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    for (PushButtonEx* button : {m_setDefaultButton, m_restoreDefaultButton}) {
        // Stacked, both take the wider one's width.
        button->setMinimumWidth(stacked ? qMax(set, restore) : button == m_setDefaultButton ? 100 : 110);
        m_defaultsPair->setStretchFactor(button, halves && !stacked ? 1 : 0);
    }
    // Qt requires this after a spacer's size has changed; otherwise the layout goes on using its
    // cached sizes.
    m_defaultsRow->invalidate();
    // The signal carries a difference, so it may go out only when the arrangement really changes.
    // Sent on every resize, it would add up in the receiver.
    if (stacked != m_defaultsStacked) {
        m_defaultsStacked = stacked;
        emit signal_extraHeightChanged(stacked ? StackedExtraHeight : -StackedExtraHeight);
    }
}

void ColorAdjustFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    arrangeDefaultButtons();
}

// Makes up for the calls that arrangeDefaultButtons ignored while the frame was hidden.
void ColorAdjustFrame::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    arrangeDefaultButtons();
}

// Runs the same steps for both directions, so going offline also closes the custom temperature
// list.
void ColorAdjustFrame::setOnline(bool online)
{
    m_online = online;
    // What was sent while offline, or to another rig, says nothing now.
    m_targets.forgetSent();
    closeCustomColorTemp();
}

void ColorAdjustFrame::showColorTempControls(bool visible)
{
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget* widget : {static_cast<QWidget*>(m_colorTempLabel), static_cast<QWidget*>(m_colorTempSlider),
                            static_cast<QWidget*>(m_colorTempSpin), static_cast<QWidget*>(m_kelvinLabel)})
        widget->setVisible(visible);
}

void ColorAdjustFrame::lockScreenAdjust()
{
    // If the box was unticked, this still reports the change through signal_screenAdjust before
    // the box is locked.
    m_screenAdjustBox->setChecked(true);
    m_screenAdjustBox->setEnabled(false);
}

// Shows the same controls whatever the module is. The colour temperature row is left out, as
// showColorTempControls decides on it.
void ColorAdjustFrame::showControls(int module)
{
    Q_UNUSED(module)
    for (QWidget* widget :
         {static_cast<QWidget*>(m_customButton), static_cast<QWidget*>(m_brightnessLabel),
          static_cast<QWidget*>(m_brightnessSlider), static_cast<QWidget*>(m_brightnessSpin),
          static_cast<QWidget*>(m_percentLabel), static_cast<QWidget*>(m_gammaLabel),
          static_cast<QWidget*>(m_gammaSlider), static_cast<QWidget*>(m_gammaSpin), static_cast<QWidget*>(m_separator)})
        widget->setVisible(true);
}

void ColorAdjustFrame::setScreenAdjust(bool fullScreen, bool lock)
{
    // Does nothing while offline. With fullScreen false the box is only released for the user, and
    // its tick stays as it is.
    if (!m_online)
        return;
    if (fullScreen) {
        m_screenAdjustBox->setChecked(true);
        m_screenAdjustBox->setEnabled(!lock);
    } else {
        m_screenAdjustBox->setEnabled(true);
    }
}

bool ColorAdjustFrame::isScreenAdjust() const
{
    return m_screenAdjustBox->isChecked();
}

bool ColorAdjustFrame::isScreenAdjustEnabled() const
{
    return m_screenAdjustBox->isEnabled();
}

int ColorAdjustFrame::globalBrightnessValue() const
{
    return m_brightnessSlider->value();
}

int ColorAdjustFrame::gammaValue() const
{
    // In tenths, so 28 means 2.8.
    return m_gammaSlider->value();
}

int ColorAdjustFrame::colorTempValue() const
{
    return m_colorTempSpin->value();
}

QString ColorAdjustFrame::percentText() const
{
    return m_percentLabel->text();
}

// Returns the first record with the current screen's id, or null if no parameters are set or none
// matches. Callers treat null as nothing to store.
ColorParamConfig* ColorAdjustFrame::currentRecord() const
{
    if (!m_screenParams)
        return nullptr;
    for (ColorParamConfig* record : m_screenParams->getColorParams()) {
        if (record && record->screenUuid() == m_screenUuid)
            return record;
    }
    return nullptr;
}

void ColorAdjustFrame::updatePercent(int value)
{
    // Adding 0.5 before the cut rounds to the nearest whole: 128 of 255 is 50.2 and shows 50%,
    // while 1 of 255 shows 0%.
    const int percent = int(value * 100.0 / m_brightnessSlider->maximum() + 0.5);
    m_percentLabel->setText(QString::number(percent) + QLatin1Char('%'));
}

void ColorAdjustFrame::report(ColourTargets::Outcome outcome)
{
    if (outcome == ColourTargets::Outcome::Refused)
        emit signal_notifyToStatusBar(tr("颜色参数未能发送：没有连接的设备。"), false);
}

// Serves the slider and the spin box alike. Setting the other control calls this slot again, but
// by then both hold the value, no further signal comes and the chain ends.
void ColorAdjustFrame::on_globalBrightnessValueChanged(int value)
{
    m_brightnessSlider->setValue(value);
    m_brightnessSpin->setValue(value);
    updatePercent(value);
}

// The common end of a slider release, a slider key, an edit and a restore to the defaults. The
// record is written before the online test, so a value chosen offline is still kept for the
// screen.
void ColorAdjustFrame::on_globalBrightnessSliderReleased()
{
    const int value = m_brightnessSlider->value();
    m_typed.clear(m_brightnessSpin);
    noteUserValue(m_userBrightness);
    if (ColorParamConfig* record = currentRecord())
        record->setGlobalBrightness(value);
    if (!m_online)
        return;
    report(m_targets.send(QStringLiteral("brightness"), value,
                          [value](DeviceDataAdapter* adapter) { return adapter->SendGlobalBrightness(value); }));
}

void ColorAdjustFrame::on_gammaValueChanged(int value)
{
    qCDebug(lcColour) << "on_gammaValueChanged =======" << value;
    if (m_gammaSpin)
        m_gammaSpin->setValue(value / 10.0);
}

void ColorAdjustFrame::on_gammaDoubleValueChanged(double value)
{
    // Typing in the box moves the slider only when the edit ends.
    Q_UNUSED(value)
}

void ColorAdjustFrame::on_gammaSliderReleased()
{
    // The spin box leads here, because typing in it does not move the slider. Adding 0.5 guards
    // the cut against binary fractions: 2.3 becomes 23.5 and then 23. After a drag the box already
    // agrees, and this changes nothing.
    m_gammaSlider->setValue(int(m_gammaSpin->value() * 10.0 + 0.5));
    const int value = m_gammaSlider->value();
    m_typed.clear(m_gammaSpin);
    noteUserValue(m_userGamma);
    if (ColorParamConfig* record = currentRecord())
        record->setGamma(value);
    if (!m_online)
        return;
    report(m_targets.send(QStringLiteral("gamma"), value,
                          [value](DeviceDataAdapter* adapter) { return adapter->SendGammaValue(value); }));
}

// Writes both values whoever set them, unlike storeColorParams, which writes only what the user
// committed on this screen.
void ColorAdjustFrame::saveColorParams()
{
    if (ColorParamConfig* record = currentRecord()) {
        record->setGlobalBrightness(m_brightnessSlider->value());
        record->setGamma(m_gammaSlider->value());
    }
}

void ColorAdjustFrame::noteUserValue(bool& value)
{
    // The flags count for one screen. If brightness was committed on one screen and gamma is now
    // committed on another, both flags are dropped first and only gamma is set again.
    if (m_userScreen != m_screenUuid) {
        m_userBrightness = false;
        m_userGamma = false;
        m_userScreen = m_screenUuid;
    }
    // The argument refers to one of the two flags, so it must be set after the reset above.
    value = true;
}

void ColorAdjustFrame::storeColorParams()
{
    // The last commits belong to another screen; storing now would write that screen's choice into
    // this record.
    if (m_userScreen != m_screenUuid)
        return;
    ColorParamConfig* record = currentRecord();
    if (!record)
        return;
    if (m_userBrightness)
        record->setGlobalBrightness(m_brightnessSlider->value());
    if (m_userGamma)
        record->setGamma(m_gammaSlider->value());
}

void ColorAdjustFrame::slot_colorTemperatureValueChanged(int value)
{
    // Cuts down to whole hundreds, so 6450 becomes 6400 in both controls. Setting them calls this
    // slot again with 6400, which is already whole, and the chain ends.
    const int whole = (value / 100) * 100;
    m_colorTempSlider->setValue(whole);
    if (m_colorTempSpin)
        m_colorTempSpin->setValue(whole);
}

// Needs the primaries to turn the temperature into red, green and blue. If they are missing or the
// calculation fails, the user is told, nothing is sent and the last colour values stay. Unlike
// brightness and gamma, the temperature is not written to the screen's record here.
void ColorAdjustFrame::slot_colorTemperatureSliderReleased()
{
    m_typed.clear(m_colorTempSpin);
    if (!m_online)
        return;
    const int kelvin = m_colorTempSpin->value();
    ColourTemperatureRgb rgb{m_lastRed, m_lastGreen, m_lastBlue};
    if (!m_primaries || !calcColorTempRgb(*m_primaries, kelvin, rgb)) {
        emit signal_notifyToStatusBar(tr("色温无法由当前的基色数据计算。"), false);
        return;
    }
    m_lastRed = rgb.red;
    m_lastGreen = rgb.green;
    m_lastBlue = rgb.blue;
    // The colours are part of the remembered value, since other primaries give other colours for
    // the same temperature and those must go out as well.
    const QVariant sent = QVariantList{kelvin, rgb.red, rgb.green, rgb.blue};
    report(m_targets.send(QStringLiteral("colourTemperature"), sent, [kelvin, rgb](DeviceDataAdapter* adapter) {
        return adapter->sendColorTempValue(kelvin, rgb.red, rgb.green, rgb.blue);
    }));
    // Follows whatever the outcome of the send was, so listeners get the calculated colours even
    // after a refusal.
    emit signal_rgbBrightnessValue(rgb.red, rgb.green, rgb.blue);
}

void ColorAdjustFrame::on_notifyIsShowCustomColorTemp()
{
    if (!m_customButton)
        return;
    QLabel* image = m_customButton->getLeftImageLabel();
    const QString name
        = m_customFlag ? QStringLiteral("MoreToolBtnOpenImageLabel") : QStringLiteral("MoreToolBtnCloseImageLabel");
    // Only a new name needs the sheet again (the whole panel sheet, parsed
    // anew): a closed list closed again keeps its picture.
    if (image->objectName() != name || image->styleSheet() != m_globalStyle) {
        image->setObjectName(name);
        image->setStyleSheet(m_globalStyle);
    }
    // The flag says what the next call will do, not what is shown now: true opens the list, and it
    // is flipped before the signal goes out.
    const bool show = m_customFlag;
    m_customFlag = !m_customFlag;
    emit notify_isShowCustomColorTemp(show);
}

void ColorAdjustFrame::closeCustomColorTemp()
{
    // With the flag at false, the toggle below reports closed and leaves the flag at true, so the
    // next click opens the list.
    m_customFlag = false;
    on_notifyIsShowCustomColorTemp();
}

void ColorAdjustFrame::setColorTempValue(int kelvin)
{
    // While this object lives, changes to the boxes count as shown by the program and not as
    // typed.
    const ColourTypedBoxes::Showing showing(m_typed);
    if (!m_typed.mayShow(m_colorTempSpin))
        return;
    // The slider limits the value to its range and its slot cuts it to a hundred: 6550 ends as
    // 6500 and 12000 as 9500. The box then takes the slider's result, which also brings it into
    // line when the slider did not move.
    m_colorTempSlider->setValue(kelvin);
    m_colorTempSpin->setValue(m_colorTempSlider->value());
}

// Tries three sources in order: the stated temperature, if it is in range and yields exactly these
// colours, then the table, then the mixed value from the caller. A stated temperature whose
// colours no longer match is passed over.
int ColorAdjustFrame::colorTempOfRgb(int red, int green, int blue, int given, int mixed) const
{
    // The temperature the cards were given, while they hold its white.
    ColourTemperatureRgb rgb;
    if (given >= MinColorTemp && given <= MaxColorTemp && m_primaries && calcColorTempRgb(*m_primaries, given, rgb)
        && rgb.red == red && rgb.green == green && rgb.blue == blue)
        return given;
    int kelvin = 0;
    if (findColorTempByRgb(m_table, red, green, blue, kelvin))
        return kelvin;
    // A white of the user's own mix: its temperature, as the custom
    // brightness panel reports it, rather than the range's end.
    return mixed;
}

void ColorAdjustFrame::on_screenAdjustStateChanged(int state)
{
    emit signal_screenAdjust(state == Qt::Checked, false);
}

void ColorAdjustFrame::slot_setDefalutToolBtnClicked()
{
    if (!m_systemConfig)
        return;
    m_systemConfig->setGlobalBrightnessValue(m_brightnessSlider->value());
    m_systemConfig->setGlobalGammaValue(m_gammaSlider->value());
}

void ColorAdjustFrame::slot_restorDefalutToolBtnClicked()
{
    if (!m_systemConfig)
        return;
    m_brightnessSlider->setValue(m_systemConfig->getGlobalBrightnessValue());
    m_gammaSlider->setValue(m_systemConfig->getGlobalGammaValue());
    // Setting the controls alone commits nothing. These calls store the defaults in the screen's
    // record and send them, as if the user had released both sliders.
    on_globalBrightnessSliderReleased();
    on_gammaSliderReleased();
}

void ColorAdjustFrame::showScanBoardParam(const QString& key, const DevicePropertyData& data)
{
    // The map is taken over before the search, so it is replaced even when the key is missing and
    // the controls stay as they are.
    m_scanBoardParams = data.getScanBoardParams();
    // An absent key shows nothing: a made-up record would show made-up values.
    const auto found = m_scanBoardParams.constFind(key);
    if (found == m_scanBoardParams.constEnd())
        return;
    const ScanBoardParam& param = *found;
    // From here on the panel shows a card's values, not the user's; a box
    // the user is typing in keeps what he typed.
    m_userBrightness = false;
    m_userGamma = false;
    const ColourTypedBoxes::Showing showing(m_typed);
    if (m_typed.mayShow(m_brightnessSpin))
        on_globalBrightnessValueChanged(param.getGlobalBrightness());
    if (m_typed.mayShow(m_gammaSpin)) {
        m_gammaSlider->setValue(param.getGamma());
        // Set directly as well: if the slider already stands at this gamma, it emits no change and
        // the box would keep an old number.
        m_gammaSpin->setValue(param.getGamma() / 10.0);
    }
    if (m_typed.mayShow(m_colorTempSpin)) {
        const int red = param.getRedBrightness();
        const int green = param.getGreenBrightness();
        const int blue = param.getBlueBrightness();
        // Without primaries the mix counts as 0. If nothing better is found, the slider lifts that
        // to its lower end, 4000.
        const int mixed = m_primaries ? colourTemperatureOfMix(*m_primaries, red, green, blue) : 0;
        m_colorTempSlider->setValue(colorTempOfRgb(red, green, blue, param.getColorTemperature(), mixed));
        m_colorTempSpin->setValue(m_colorTempSlider->value());
    }
}

void ColorAdjustFrame::setElidedButtonText(const QString& text, PushButtonEx* button)
{
    if (!button)
        return;
    const QFontMetrics metrics(button->font());
    // The text may use the button's width less 20. On a button 100 wide, a text of 80 stays whole
    // and has no tooltip; one of 81 is shortened, and the tooltip then shows all of it.
    button->setText(metrics.elidedText(text, Qt::ElideRight, button->width() - 20));
    button->setToolTip(metrics.horizontalAdvance(text) >= button->width() - 19 ? text : QString());
}
