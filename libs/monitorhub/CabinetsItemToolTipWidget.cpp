/*
 * Builds and sizes the panel of titled lines shown for one cabinet. A fill starts with setRowCount
 * and goes on with the text setters, which all end in setLineText: an empty text hides its line
 * and takes one from the row count, and each call fixes the panel's size again. The connect line
 * has to come first, since it sets the base width the other lines start from, and a later call
 * would put the panel back to that width. The height is right only after the last setter.
 */
#include "CabinetsItemToolTipWidget.h"

#include "MonitorRules.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

namespace monitorhub {

CabinetsItemToolTipWidget::CabinetsItemToolTipWidget(QWidget* parent)
    : QFrame(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("LineChartWidget"));
    m_rowCount = 10;

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(4, 0, 4, 0);
    for (int line = 0; line < LineCount; ++line) {
        m_titles[line] = new QLabel(this);
        m_titles[line]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_titles[line]->setText(titleText(Line(line)));
        m_values[line] = new QLabel(this);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        // The connect row has no gap and the others have 8, which setLineText repeats in its width
        // sums by adding m_spacing for every line but Connect. Change the two together, or texts
        // stop fitting.
        row->setSpacing(line == Connect ? 0 : 8);
        row->addWidget(m_titles[line]);
        row->addWidget(m_values[line]);
        layout->addLayout(row);
    }
    m_separator = new QLabel(this);
    m_separator->setFixedHeight(1);
    m_separator->setProperty("class", QStringLiteral("VerSionLineLabel"));
    layout->addWidget(m_separator);
    m_hint = new QLabel(this);
    m_hint->setText(tr("双击查看详情"));
    auto* hintRow = new QHBoxLayout;
    hintRow->setSpacing(8);
    hintRow->setContentsMargins(0, 0, 0, 0);
    hintRow->addStretch();
    hintRow->addWidget(m_hint);
    hintRow->addStretch();
    layout->addLayout(hintRow);
    calcTipWidth();
}

CabinetsItemToolTipWidget::~CabinetsItemToolTipWidget() = default;

QString CabinetsItemToolTipWidget::titleText(Line line) const
{
    // Every Line value has a case and there is no default, so a compiler that checks enum switches
    // can point out a line added without a title. LineCount is no line and gives an empty string.
    switch (line) {
    case Connect:
        return tr("连接：");
    case Temperature:
        return tr("温度：");
    case Humidity:
        return tr("湿度：");
    case Voltage:
        return tr("电压：");
    case Fan:
        return tr("风扇：");
    case Power:
        return tr("电源：");
    case Door:
        return tr("箱门：");
    case Smoke:
        return tr("烟雾：");
    case Cable:
        return tr("排线: ");
    case LineCount:
        break;
    }
    return QString();
}

int CabinetsItemToolTipWidget::measure(const QString& text) const
{
    // The labels' own font, which the sheet makes "SimSun Arial": measured
    // in any other font a text can come out wider than its line.
    return QFontMetrics(m_hint->font()).horizontalAdvance(text);
}

// Measured anew for each line other than Connect, so a hint changed by updateLanguage counts from
// the next fill on.
int CabinetsItemToolTipWidget::calcTipWidth()
{
    m_hintWidth = measure(m_hint->text()) + 8;
    return m_hintWidth;
}

// Set each line once per fill, since every empty text lowers m_rowCount again and only setRowCount
// puts it back. Started at 10, a fill with three empty lines ends at 7 rows, and that number gives
// the height.
void CabinetsItemToolTipWidget::setLineText(Line line, const QString& text)
{
    if (text.isEmpty()) {
        m_titles[line]->hide();
        m_values[line]->hide();
        --m_rowCount;
    } else {
        m_titles[line]->show();
        m_values[line]->show();
        m_values[line]->setText(text);
    }
    const int needed = measure(text) + measure(m_titles[line]->text());
    const int height = MonitorRules::toolTipHeight(m_rowCount);
    if (line == Connect) {
        m_panelWidth = MonitorRules::toolTipConnectWidth(needed, m_panelWidth);
        setFixedSize(m_panelWidth, height);
    } else {
        // These lines have 8 between title and value besides the margins,
        // and no line of one fill may narrow the panel below an earlier one:
        // the longest line of the fill decides.
        m_fillWidth = MonitorRules::toolTipLineWidth(needed + m_spacing, qMax(m_panelWidth, m_fillWidth),
                                                     calcTipWidth());
        setFixedSize(m_fillWidth, height);
    }
}

void CabinetsItemToolTipWidget::setConnectText(QString text) { setLineText(Connect, text); }
void CabinetsItemToolTipWidget::setTemperatureText(QString text) { setLineText(Temperature, text); }
void CabinetsItemToolTipWidget::setHumidityText(QString text) { setLineText(Humidity, text); }
void CabinetsItemToolTipWidget::setVoltageText(QString text) { setLineText(Voltage, text); }
void CabinetsItemToolTipWidget::setFanText(QString text) { setLineText(Fan, text); }
void CabinetsItemToolTipWidget::setPowerText(QString text) { setLineText(Power, text); }
void CabinetsItemToolTipWidget::setDoorText(QString text) { setLineText(Door, text); }
void CabinetsItemToolTipWidget::setSmokeText(QString text) { setLineText(Smoke, text); }
void CabinetsItemToolTipWidget::setCableText(QString text) { setLineText(Cable, text); }

void CabinetsItemToolTipWidget::setLineVisible(bool visible)
{
    m_separator->setVisible(visible);
}

void CabinetsItemToolTipWidget::setTipVisible(bool visible)
{
    m_hint->setVisible(visible);
}

// Replaces the texts only; the panel keeps its size until the next fill measures the new titles
// and hint.
void CabinetsItemToolTipWidget::updateLanguage()
{
    for (int line = 0; line < LineCount; ++line)
        m_titles[line]->setText(titleText(Line(line)));
    m_hint->setText(tr("双击查看详情"));
}

void CabinetsItemToolTipWidget::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
    show();
}

void CabinetsItemToolTipWidget::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    hide();
}

} // namespace monitorhub
