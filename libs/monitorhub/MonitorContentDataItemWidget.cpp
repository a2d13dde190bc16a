#include "MonitorContentDataItemWidget.h"

#include "MultiSlider.h"
#include "SliderEx.h"

#include <QHBoxLayout>
#include <QLabel>

namespace monitorhub {

namespace {

QLabel* valueLabel(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("----"), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return label;
}

} // namespace

MultiLabelCombination::MultiLabelCombination(QWidget* parent)
    : QFrame(parent)
{
    setFixedHeight(30);
    m_first = valueLabel(this);
    m_second = valueLabel(this);
    m_third = valueLabel(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 10, 0);
    layout->setSpacing(5);
    layout->addWidget(m_first);
    layout->addWidget(m_second);
    layout->addWidget(m_third);
}

void MultiLabelCombination::setFirstLabelVisible(bool visible) { m_first->setVisible(visible); }
void MultiLabelCombination::setSecondLabelVisible(bool visible) { m_second->setVisible(visible); }
void MultiLabelCombination::setThirdLabelVisible(bool visible) { m_third->setVisible(visible); }
void MultiLabelCombination::setFirstLabelText(const QString& text) { m_first->setText(text); }
void MultiLabelCombination::setSecondLabelText(const QString& text) { m_second->setText(text); }
void MultiLabelCombination::setThirdLabelText(const QString& text) { m_third->setText(text); }
QString MultiLabelCombination::firstLabelText() const { return m_first->text(); }
QString MultiLabelCombination::secondLabelText() const { return m_second->text(); }
QString MultiLabelCombination::thirdLabelText() const { return m_third->text(); }

void MultiLabelCombination::setLabelsDisabled(bool disabled)
{
    m_first->setDisabled(disabled);
    m_second->setDisabled(disabled);
    m_third->setDisabled(disabled);
}

MonitorContentDataItemWidget::MonitorContentDataItemWidget(QWidget* parent)
    : QFrame(parent)
{
    m_defaultLabel = new QLabel(tr("系统默认配置"), this);
    m_defaultLabel->hide();
    m_multiSlider = new MultiSlider(this);
    m_multiSlider->hide();
    m_valueSlider = new SliderEx(this);
    m_valueSlider->setOrientation(Qt::Horizontal);
    m_labels = new MultiLabelCombination(this);
    m_labels->setFixedWidth(150);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(60, 0, 0, 0);
    layout->setSpacing(36);
    layout->addWidget(m_defaultLabel);
    layout->addWidget(m_multiSlider);
    layout->addWidget(m_valueSlider);
    layout->addWidget(m_labels);

    connect(m_valueSlider, &QSlider::valueChanged, this, &MonitorContentDataItemWidget::slot_valueChanged);
    connect(m_multiSlider, &MultiSlider::minValueChanged, this, &MonitorContentDataItemWidget::slot_minValueChanged);
    connect(m_multiSlider, &MultiSlider::maxValueChanged, this, &MonitorContentDataItemWidget::slot_maxValueChanged);
    connect(m_multiSlider, &MultiSlider::curValueChanged, this, &MonitorContentDataItemWidget::slot_curValueChanged);
}

QSlider* MonitorContentDataItemWidget::valueSlider() const { return m_valueSlider; }

void MonitorContentDataItemWidget::setMultiSliderMode(bool on)
{
    m_multiSlider->setVisible(on);
    m_valueSlider->setVisible(!on);
    m_defaultLabel->hide();
}

void MonitorContentDataItemWidget::setDefaultConfigMode(bool on)
{
    if (on) {
        m_multiSlider->hide();
        m_valueSlider->hide();
    }
    m_defaultLabel->setVisible(on);
}

void MonitorContentDataItemWidget::setSlidersDisabled(bool disabled)
{
    m_multiSlider->setMultiSliderDisabled(disabled);
    m_valueSlider->setDisabled(disabled);
}

void MonitorContentDataItemWidget::updateLanguage() { m_defaultLabel->setText(tr("系统默认配置")); }

void MonitorContentDataItemWidget::slot_valueChanged(int value) { emit signal_monitorValueChange(value); }
void MonitorContentDataItemWidget::slot_minValueChanged(float value) { emit signal_minValueChanged(value); }
void MonitorContentDataItemWidget::slot_maxValueChanged(float value) { emit signal_maxValueChanged(value); }
void MonitorContentDataItemWidget::slot_curValueChanged(float value) { emit signal_curValueChanged(value); }

} // namespace monitorhub
