/*
 * Edits the scaling of a video source: a switch, a choice of automatic or custom, and two
 * rectangles for the input crop and the output window. setVideoSourceParam() shows a device record
 * without triggering a write. User actions go the other way, through writeScaling() to the shared
 * device adapter. Changing a number does not write; it recomputes how far the boxes of the same
 * rectangle may go, so that position plus size stays inside the source or the screen.
 * m_sendEnabled gates both the writes and this recomputation.
 */
#include "ScreenScaleFrame.h"

#include "CheckBoxEx.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "SpinBoxEx.h"
#include "StyleHelper.h"

#include <QLabel>
#include <QSignalBlocker>

namespace {

const char kCaptionOn[] = "QLabel{color:rgb(210,210,210);font: SimSun Arial;}";
const char kCaptionOff[] = "QLabel{color:rgb(112,112,112);font: SimSun Arial;}";
constexpr int kSizeMaximum = 4096;
constexpr int kInputWidthMinimum = 64;
constexpr int kInputHeightMinimum = 48;
constexpr int kOutputWidthMinimum = 128;
constexpr int kOutputHeightMinimum = 64;

} // namespace

ScreenScaleFrame::ScreenScaleFrame(QWidget* parent)
    : QFrame(parent)
{
    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));

    m_enableBox = new CheckBoxEx(this);
    m_enableBox->setGeometry(0, 16, 150, 21);
    m_enableBox->setText(tr("启用缩放"));
    m_enableBox->setStyleSheet(m_styleSheet);
    m_autoButton = new RadioButtonEx(this);
    m_autoButton->setGeometry(16, 48, 150, 21);
    m_autoButton->setText(tr("自动全屏缩放"));
    // Set before the signals are connected, as are the ranges in makeSpin(), so building the form
    // runs none of the slots.
    m_autoButton->setChecked(true);
    m_customButton = new RadioButtonEx(this);
    m_customButton->setGeometry(166, 48, 150, 21);
    m_customButton->setText(tr("自定义"));
    m_applyButton = new PushButtonEx(this);
    m_applyButton->setGeometry(232, 10, 60, 30);
    m_applyButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_applyButton->setText(tr("应用"));

    m_inputCaption = makeCaption(0, 80, 80, tr("输入截取"));
    m_inputXCaption = makeCaption(90, 80, 40, QStringLiteral("X"));
    m_inputX = makeSpin(110, 80, 0);
    m_inputWidthCaption = makeCaption(210, 80, 80, tr("宽"));
    m_inputWidth = makeSpin(233, 80, kInputWidthMinimum);
    m_inputYCaption = makeCaption(90, 120, 40, QStringLiteral("Y"));
    m_inputY = makeSpin(110, 120, 0);
    m_inputHeightCaption = makeCaption(210, 120, 80, tr("高"));
    m_inputHeight = makeSpin(233, 120, kInputHeightMinimum);
    m_outputCaption = makeCaption(0, 158, 80, tr("输出窗口"));
    m_outputXCaption = makeCaption(90, 158, 40, QStringLiteral("X"));
    m_outputX = makeSpin(110, 158, 0);
    m_outputWidthCaption = makeCaption(210, 158, 80, tr("宽"));
    m_outputWidth = makeSpin(233, 158, kOutputWidthMinimum);
    m_outputYCaption = makeCaption(90, 190, 40, QStringLiteral("Y"));
    m_outputY = makeSpin(110, 190, 0);
    m_outputHeightCaption = makeCaption(210, 190, 80, tr("高"));
    m_outputHeight = makeSpin(233, 190, kOutputHeightMinimum);
    m_separator = new QLabel(this);
    m_separator->setGeometry(0, 249, 302, 1);
    m_separator->setStyleSheet(QStringLiteral("background-color:rgb(112,112,112);"));

    // The two lists drive enabling and greying in setAreaControlsOn(); a caption or box missing
    // from them would stay active in automatic mode.
    m_captions = {m_inputCaption,  m_inputXCaption,  m_inputWidthCaption,  m_inputYCaption,  m_inputHeightCaption,
                  m_outputCaption, m_outputXCaption, m_outputWidthCaption, m_outputYCaption, m_outputHeightCaption};
    m_spins = {m_inputX, m_inputY, m_inputWidth, m_inputHeight, m_outputX, m_outputY, m_outputWidth, m_outputHeight};
    for (QLabel* label : qAsConst(m_captions))
        label->setStyleSheet(QString::fromLatin1(kCaptionOn));

    // stateChanged also fires when code changes the box, unlike the clicked signal of the buttons
    // below. Code that loads a record must therefore block this one.
    connect(m_enableBox, &QCheckBox::stateChanged, this, &ScreenScaleFrame::on_enableSaleStateChanged);
    connect(m_autoButton, &QRadioButton::clicked, this, &ScreenScaleFrame::on_autoScreenSaleChanged);
    connect(m_customButton, &QRadioButton::clicked, this, &ScreenScaleFrame::on_manualScreenSaleChanged);
    connect(m_applyButton, &QPushButton::clicked, this, &ScreenScaleFrame::on_applyClicked);
    const auto changed = QOverload<int>::of(&QSpinBox::valueChanged);
    connect(m_inputX, changed, this, &ScreenScaleFrame::on_inputXValueChanged);
    connect(m_inputY, changed, this, &ScreenScaleFrame::on_inputYValueChanged);
    connect(m_inputWidth, changed, this, &ScreenScaleFrame::on_inputWidthValueChanged);
    connect(m_inputHeight, changed, this, &ScreenScaleFrame::on_inputHeightValueChanged);
    connect(m_outputX, changed, this, &ScreenScaleFrame::on_outputXValueChanged);
    connect(m_outputY, changed, this, &ScreenScaleFrame::on_outputYValueChanged);
    connect(m_outputWidth, changed, this, &ScreenScaleFrame::on_outputWidthValueChanged);
    connect(m_outputHeight, changed, this, &ScreenScaleFrame::on_outputHeightValueChanged);
}

ScreenScaleFrame::~ScreenScaleFrame() = default;

QLabel* ScreenScaleFrame::makeCaption(int x, int y, int width, const QString& text)
{
    auto* label = new QLabel(this);
    label->setGeometry(x, y, width, 20);
    label->setText(text);
    return label;
}

// A box starts at its minimum when that is above zero: setting the range lifts the default value 0
// to, say, 64.
SpinBoxEx* ScreenScaleFrame::makeSpin(int x, int y, int minimum)
{
    auto* box = new SpinBoxEx(this);
    box->setGeometry(x, y, 60, 20);
    box->setRange(minimum, kSizeMaximum);
    return box;
}

// Repeats the translated texts of the constructor; "X" and "Y" are the same in every language and
// are left alone. A new translated caption has to be added in both places.
void ScreenScaleFrame::retranslateUI()
{
    m_enableBox->setText(tr("启用缩放"));
    m_autoButton->setText(tr("自动全屏缩放"));
    m_customButton->setText(tr("自定义"));
    m_applyButton->setText(tr("应用"));
    m_inputCaption->setText(tr("输入截取"));
    m_outputCaption->setText(tr("输出窗口"));
    m_inputWidthCaption->setText(tr("宽"));
    m_inputHeightCaption->setText(tr("高"));
    m_outputWidthCaption->setText(tr("宽"));
    m_outputHeightCaption->setText(tr("高"));
}

// These setters do not block signals, so a changed value passes through valueChanged() like an
// edit by the user. The box clamps the value to its current range first.
void ScreenScaleFrame::setInputX(int value) { m_inputX->setValue(value); }
int ScreenScaleFrame::inputX() const { return m_inputX->value(); }
void ScreenScaleFrame::setInputY(int value) { m_inputY->setValue(value); }
int ScreenScaleFrame::inputY() const { return m_inputY->value(); }
void ScreenScaleFrame::setInputWidth(int value) { m_inputWidth->setValue(value); }
int ScreenScaleFrame::inputWidth() const { return m_inputWidth->value(); }
void ScreenScaleFrame::setInputHeight(int value) { m_inputHeight->setValue(value); }
int ScreenScaleFrame::inputHeight() const { return m_inputHeight->value(); }
void ScreenScaleFrame::setOutputX(int value) { m_outputX->setValue(value); }
int ScreenScaleFrame::outputX() const { return m_outputX->value(); }
void ScreenScaleFrame::setOutputY(int value) { m_outputY->setValue(value); }
int ScreenScaleFrame::outputY() const { return m_outputY->value(); }
void ScreenScaleFrame::setOutputWidth(int value) { m_outputWidth->setValue(value); }
int ScreenScaleFrame::outputWidth() const { return m_outputWidth->value(); }
void ScreenScaleFrame::setOutputHeight(int value) { m_outputHeight->setValue(value); }
int ScreenScaleFrame::outputHeight() const { return m_outputHeight->value(); }

void ScreenScaleFrame::setAreaControlsOn(bool on)
{
    for (QLabel* label : qAsConst(m_captions)) {
        label->setEnabled(on);
        // The sheet fixes the text colour for every state, so disabling a label would not grey it;
        // the sheet has to be swapped too.
        label->setStyleSheet(QString::fromLatin1(on ? kCaptionOn : kCaptionOff));
    }
    for (SpinBoxEx* box : qAsConst(m_spins))
        box->setEnabled(on);
    m_applyButton->setEnabled(on);
}

// Derives what is enabled from the three check states: scaling off disables everything but the
// switch, automatic leaves the two mode buttons, and custom adds the rectangles and the apply
// button. It sends nothing, so it also serves when a record is loaded.
void ScreenScaleFrame::updateMode()
{
    if (m_enableBox->isChecked()) {
        m_autoButton->setEnabled(true);
        m_customButton->setEnabled(true);
        if (m_autoButton->isChecked())
            setAreaControlsOn(false);
        else if (m_customButton->isChecked())
            setAreaControlsOn(true);
    } else {
        m_autoButton->setEnabled(false);
        m_customButton->setEnabled(false);
        setAreaControlsOn(false);
    }
}

void ScreenScaleFrame::on_enableSaleStateChanged(int state)
{
    Q_UNUSED(state)
    updateMode();
    if (m_sendEnabled)
        writeScaling();
}

void ScreenScaleFrame::on_autoScreenSaleChanged(bool checked)
{
    // The two buttons share a parent and are exclusive, so checking one has already unchecked the
    // other when this runs.
    Q_UNUSED(checked)
    setAreaControlsOn(!m_autoButton->isChecked());
    // The click on automatic writes at once, which leaves nothing to apply.
    m_applyButton->hide();
    if (m_sendEnabled)
        writeScaling();
}

// Writes nothing yet: the rectangles are first edited and then sent with the apply button.
void ScreenScaleFrame::on_manualScreenSaleChanged(bool checked)
{
    Q_UNUSED(checked)
    setAreaControlsOn(m_customButton->isChecked());
    m_applyButton->show();
}

void ScreenScaleFrame::on_applyClicked()
{
    if (m_sendEnabled)
        writeScaling();
}

void ScreenScaleFrame::writeScaling()
{
    // Without a target the adapter would write to whatever device it kept.
    if (!m_targetDevice)
        return;
    const bool enabled = m_enableBox->checkState() != Qt::Unchecked;
    const bool automatic = m_autoButton->isChecked();
    // Both rectangles are sent in automatic mode as well, with whatever the disabled boxes hold.
    const QRect input(inputX(), inputY(), inputWidth(), inputHeight());
    const QRect output(outputX(), outputY(), outputWidth(), outputHeight());
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    // The target has to be set before setIntercept(), which is given no device of its own.
    adapter->setListDeviceBase({m_targetDevice}, {}, {});
    adapter->setIntercept(int(m_videoSource), enabled, automatic, input, output);
}

void ScreenScaleFrame::valueChanged(SpinIndex box, Bounds bounds)
{
    // m_recomputing stops the range changes of a recomputation from starting another one.
    if (!m_sendEnabled || m_recomputing)
        return;
    // Each box has its own flag, and while it is set the first change that gets this far clears it
    // without recomputing. The second change of the same box is the first to move the bounds.
    if (m_firstChange[box]) {
        m_firstChange[box] = false;
        return;
    }
    if (bounds == Bounds::Input)
        recomputeInputBounds();
    else
        recomputeOutputBounds();
}

void ScreenScaleFrame::on_inputXValueChanged(int) { valueChanged(InputX, Bounds::Input); }
void ScreenScaleFrame::on_inputYValueChanged(int) { valueChanged(InputY, Bounds::Input); }
void ScreenScaleFrame::on_inputWidthValueChanged(int) { valueChanged(InputWidth, Bounds::Input); }
void ScreenScaleFrame::on_inputHeightValueChanged(int) { valueChanged(InputHeight, Bounds::Input); }
void ScreenScaleFrame::on_outputXValueChanged(int) { valueChanged(OutputX, Bounds::Output); }
void ScreenScaleFrame::on_outputYValueChanged(int) { valueChanged(OutputY, Bounds::Output); }
void ScreenScaleFrame::on_outputWidthValueChanged(int) { valueChanged(OutputWidth, Bounds::Output); }
void ScreenScaleFrame::on_outputHeightValueChanged(int) { valueChanged(OutputHeight, Bounds::Output); }

void ScreenScaleFrame::setBoxRange(SpinBoxEx* box, int minimum, int maximum)
{
    // Narrowing a range can clamp the value, which would emit valueChanged and run the
    // recomputation again.
    const QSignalBlocker blocker(box);
    // A maximum below the minimum is raised to it, which pins the box: a range of 64 to 40 becomes
    // 64 to 64.
    box->setRange(minimum, qMax(minimum, maximum));
}

void ScreenScaleFrame::setBoxValue(SpinBoxEx* box, int value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

QSize ScreenScaleFrame::sourceSize() const
{
    // Read afresh at each call from the section that setVideoSourceParam() stored, so the bounds
    // follow the record last shown.
    const SourceFormatParam format =
        m_sourceSection.getSourceParam(m_sourceSection.getCurrentVideoSource()).getFormat();
    return QSize(format.getWidth(), format.getHeight());
}

void ScreenScaleFrame::recomputeInputBounds()
{
    m_recomputing = true;
    const QSize source = sourceSize();
    // Positions come before sizes, and each bound reads the boxes as they stand by then. With a
    // source 1280 wide, X at 600 and a width of 800, X is limited to 480 and moves there; the
    // width may then reach 1280 - 480 = 800 and keeps its value.
    setBoxRange(m_inputX, 0, source.width() - inputWidth());
    setBoxRange(m_inputY, 0, source.height() - inputHeight());
    setBoxRange(m_inputWidth, m_inputWidth->minimum(), source.width() - inputX());
    setBoxRange(m_inputHeight, m_inputHeight->minimum(), source.height() - inputY());
    m_recomputing = false;
}

void ScreenScaleFrame::recomputeOutputBounds()
{
    m_recomputing = true;
    const int width = m_screenSize.width();
    const int height = m_screenSize.height();
    // A bound that would fall below its minimum ends the recomputation: the
    // output area cannot hold the window as it stands.
    const struct
    {
        SpinBoxEx* box;
        int minimum;
        int maximum;
    } steps[] = {
        {m_outputX, 0, width - outputWidth()},
        {m_outputY, 0, height - outputHeight()},
        {m_outputWidth, kOutputWidthMinimum, width - outputX()},
        {m_outputHeight, kOutputHeightMinimum, height - outputY()},
    };
    for (const auto& step : steps) {
        {
            const QSignalBlocker blocker(step.box);
            step.box->setMinimum(step.minimum);
        }
        // On a screen 1280 wide, a window of 1920 gives X a maximum of -640, so the loop stops at
        // the first step and all four boxes keep their maxima.
        if (!m_screenSize.isValid() || step.maximum < step.minimum)
            break;
        setBoxRange(step.box, step.minimum, step.maximum);
    }
    m_recomputing = false;
}

void ScreenScaleFrame::setVideoSourceParam(const DevicePropertyData& record)
{
    // Stored before anything is shown, because the recomputation at the end takes the source size
    // from it.
    m_sourceSection = record.getSourceParam();
    const VideoSourceParam param = m_sourceSection.getSourceParam(m_sourceSection.getCurrentVideoSource());
    {
        // Without the blocker, showing a record with a different switch state would write back to
        // the device.
        const QSignalBlocker blocker(m_enableBox);
        m_enableBox->setChecked(param.isScalingOn());
    }
    if (param.isAutoFullScreen())
        m_autoButton->setChecked(true);
    else
        m_customButton->setChecked(true);
    // Called by hand, since the blocked switch and the mode buttons set from code have not run it.
    updateMode();

    // The whole record is shown against the widest ranges, then bounded once:
    // a value never gets clamped by the bounds of the record shown before.
    const QRect crop = param.getInputCrop();
    const QRect window = param.getOutputWindow();
    setBoxRange(m_inputX, 0, kSizeMaximum);
    setBoxRange(m_inputY, 0, kSizeMaximum);
    setBoxRange(m_inputWidth, kInputWidthMinimum, kSizeMaximum);
    setBoxRange(m_inputHeight, kInputHeightMinimum, kSizeMaximum);
    setBoxRange(m_outputX, 0, kSizeMaximum);
    setBoxRange(m_outputY, 0, kSizeMaximum);
    setBoxRange(m_outputWidth, kOutputWidthMinimum, kSizeMaximum);
    setBoxRange(m_outputHeight, kOutputHeightMinimum, kSizeMaximum);
    setBoxValue(m_inputX, crop.left());
    setBoxValue(m_inputY, crop.top());
    // QRect's right edge is left + width - 1, so the 1 is added back: edges 100 and 739 give a
    // width of 640. The same holds for the three sizes below.
    setBoxValue(m_inputWidth, crop.right() - crop.left() + 1);
    setBoxValue(m_inputHeight, crop.bottom() - crop.top() + 1);
    setBoxValue(m_outputX, window.left());
    setBoxValue(m_outputY, window.top());
    setBoxValue(m_outputWidth, window.right() - window.left() + 1);
    setBoxValue(m_outputHeight, window.bottom() - window.top() + 1);
    // With sending off the boxes keep the widest ranges set above.
    if (m_sendEnabled) {
        recomputeInputBounds();
        recomputeOutputBounds();
    }
}
