#include "InputParamAdjustFrame.h"

#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"

#include <QLabel>

namespace {

const char kCaptionStyle[] = "color:rgb(210,210,210);font: SimSun Arial;";

} // namespace

InputParamAdjustFrame::InputParamAdjustFrame(QWidget* parent)
    : QFrame(parent)
{
    buildRow(16, tr("对比度"), 0, 100, &m_contrastCaption, &m_contrastSlider, &m_contrastBox);
    connect(m_contrastSlider, &SliderEx::sliderMouseRealse, this, &InputParamAdjustFrame::on_contrastSliderReleased);
    connect(m_contrastSlider, &QSlider::valueChanged, this, &InputParamAdjustFrame::on_contrastValueChanged);
    connect(m_contrastBox, &QSpinBox::editingFinished, this, &InputParamAdjustFrame::on_contrastSliderReleased);
    connect(m_contrastBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &InputParamAdjustFrame::on_contrastValueChanged);
    buildRow(42, tr("色调"), -180, 180, &m_hueCaption, &m_hueSlider, &m_hueBox);
    connect(m_hueSlider, &SliderEx::sliderMouseRealse, this, &InputParamAdjustFrame::on_hueSliderReleased);
    connect(m_hueSlider, &QSlider::valueChanged, this, &InputParamAdjustFrame::on_hueValueChanged);
    connect(m_hueBox, &QSpinBox::editingFinished, this, &InputParamAdjustFrame::on_hueSliderReleased);
    connect(m_hueBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &InputParamAdjustFrame::on_hueValueChanged);
    buildRow(68, tr("饱和度"), 0, 100, &m_saturationCaption, &m_saturationSlider, &m_saturationBox);
    connect(m_saturationSlider, &SliderEx::sliderMouseRealse, this,
            &InputParamAdjustFrame::on_saturationSliderReleased);
    connect(m_saturationSlider, &QSlider::valueChanged, this, &InputParamAdjustFrame::on_saturationValueChanged);
    connect(m_saturationBox, &QSpinBox::editingFinished, this, &InputParamAdjustFrame::on_saturationSliderReleased);
    connect(m_saturationBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &InputParamAdjustFrame::on_saturationValueChanged);
}

InputParamAdjustFrame::~InputParamAdjustFrame() = default;

void InputParamAdjustFrame::buildRow(int y, const QString& text, int minimum, int maximum, QLabel** caption,
                                     SliderEx** slider, SpinBoxEx** box)
{
    *caption = new QLabel(this);
    (*caption)->setGeometry(0, y, 80, 20);
    (*caption)->setText(text);
    (*caption)->setStyleSheet(QString::fromLatin1(kCaptionStyle));
    *slider = new SliderEx(this);
    (*slider)->setGeometry(76, y, 154, 20);
    (*slider)->setRange(minimum, maximum);
    *box = new SpinBoxEx(this);
    (*box)->setGeometry(242, y, 60, 20);
    (*box)->setRange(minimum, maximum);
}

void InputParamAdjustFrame::retranslateUI()
{
    m_contrastCaption->setText(tr("对比度"));
    m_hueCaption->setText(tr("色调"));
    m_saturationCaption->setText(tr("饱和度"));
}

void InputParamAdjustFrame::setVideoSourceParam(const DevicePropertyData& record)
{
    m_sourceSection = record.getSourceParam();
    const VideoSourceParam param = m_sourceSection.getSourceParam(m_sourceSection.getCurrentVideoSource());
    m_contrastSlider->setValue(param.getContrast());
    m_contrastBox->setValue(param.getContrast());
    m_hueSlider->setValue(param.getHue());
    m_hueBox->setValue(param.getHue());
    m_saturationSlider->setValue(param.getSaturation());
    m_saturationBox->setValue(param.getSaturation());
}

void InputParamAdjustFrame::on_contrastValueChanged(int value)
{
    m_contrastSlider->setValue(value);
    m_contrastBox->setValue(value);
}

void InputParamAdjustFrame::on_hueValueChanged(int value)
{
    m_hueSlider->setValue(value);
    m_hueBox->setValue(value);
}

void InputParamAdjustFrame::on_saturationValueChanged(int value)
{
    m_saturationSlider->setValue(value);
    m_saturationBox->setValue(value);
}

void InputParamAdjustFrame::on_contrastSliderReleased()
{
    writeRow(Row::Contrast);
}

void InputParamAdjustFrame::on_hueSliderReleased()
{
    writeRow(Row::Hue);
}

void InputParamAdjustFrame::on_saturationSliderReleased()
{
    writeRow(Row::Saturation);
}

void InputParamAdjustFrame::writeRow(Row row)
{
    // Without a target the adapter would write to whatever device it kept.
    if (!m_sendEnabled || !m_targetDevice)
        return;
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    adapter->setListDeviceBase({m_targetDevice}, {}, {});
    const int source = int(m_videoSource);
    switch (row) {
    case Row::Contrast:
        adapter->setContrast(source, m_contrastSlider->value(), 0, 0);
        break;
    case Row::Hue:
        adapter->setHue(source, 0, m_hueSlider->value(), 0);
        break;
    case Row::Saturation:
        adapter->setSaturation(source, 0, 0, m_saturationSlider->value());
        break;
    }
}
