/*
 * Shows a load against a capacity as a coloured bar and a text beside it. setLoad() feeds both
 * from the same two numbers, and a capacity of zero or less takes a path of its own in each.
 * setInfoWidth() stretches or shrinks the bar while the label keeps its width.
 */
#include "PortLoadInfo.h"

#include "ProgressBarEx.h"
#include "ShownNumbers.h"

#include <QGridLayout>
#include <QLabel>

namespace {

const QColor kWithinColour(66, 145, 240);
const QColor kOverloadColour(240, 70, 70);

} // namespace

PortLoadInfo::PortLoadInfo(QWidget* parent)
    : QFrame(parent)
{
    m_bar = new ProgressBarEx(this);
    m_bar->setFixedSize(m_barWidth, m_height);
    m_bar->setRange(0, 100);
    m_label = new QLabel(this);
    m_label->setFixedSize(m_labelWidth, m_height);

    m_layout = new QGridLayout(this);
    m_layout->setSpacing(0);
    m_layout->setHorizontalSpacing(m_spacing);
    m_layout->setVerticalSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_bar, 0, 0);
    m_layout->addWidget(m_label, 0, 1);

    // The box starts at 70 + 120 + 5 = 195 pixels.
    setFixedSize(m_labelWidth + m_barWidth + m_spacing, m_height);
    setStyleSheet(QStringLiteral("QFrame#PortLoadingInfo{background:rgb(48,50,56);border:0;}"
                                 "QLabel{background:rgb(48,50,56);color:rgb(230,230,230);font: SimSun Arial;}"));
}

QString PortLoadInfo::percentText(int load, int capacity)
{
    // Without a capacity there is no share to show (inf or nan otherwise).
    if (capacity <= 0)
        return QStringLiteral("--");
    // Dividing as doubles keeps the fraction: 1 of 3 gives 33.33 %, 150 of 100 gives 150.0 %, and
    // exactly 100 % still has two decimals.
    const double percent = double(load) / double(capacity) * 100.0;
    if (percent > 1000.0)
        return QStringLiteral(">1000%");
    if (percent > 100.0)
        return ShownNumbers::fixed(percent, 1) + QLatin1Char('%');
    return ShownNumbers::fixed(percent, 2) + QLatin1Char('%');
}

void PortLoadInfo::setLoad(int load, int capacity)
{
    if (capacity <= 0) {
        // A range of 0 to 0 would turn the bar into a busy indicator.
        m_bar->setRange(0, 1);
        const bool loaded = load > 0;
        m_bar->setLoadValue(loaded ? 1 : 0);
        m_bar->setBarColor(loaded ? kOverloadColour : kWithinColour);
    } else {
        // The range comes before the value, because QProgressBar ignores a value outside its
        // current range.
        m_bar->setRange(0, capacity);
        const bool within = capacity >= load;
        // An overload fills the bar and a negative load empties it: 700 of 500 sets 500 in the
        // overload colour.
        m_bar->setLoadValue(within ? qMax(load, 0) : capacity);
        m_bar->setBarColor(within ? kWithinColour : kOverloadColour);
    }
    m_label->setText(percentText(load, capacity));
}

// Clamps the box to 90 to 190 pixels and gives the bar the rest: a width of 50 leaves it 90 - 70 -
// 5 = 15, a width of 300 leaves it 115.
void PortLoadInfo::setInfoWidth(int width)
{
    int boxWidth = width;
    if (width < m_minWidth)
        boxWidth = m_minWidth;
    else if (width > m_labelWidth + m_barWidth)
        boxWidth = m_labelWidth + m_barWidth;
    setFixedWidth(boxWidth);
    m_bar->setFixedWidth(boxWidth - m_labelWidth - m_spacing);
}
