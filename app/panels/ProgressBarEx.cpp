/*
 * Turns two colours into a style sheet and applies it again whenever one of them changes. Both
 * colours live in members, so that changing one rebuilds the sheet with the other intact.
 */
#include "ProgressBarEx.h"

ProgressBarEx::ProgressBarEx(QWidget* parent)
    : QProgressBar(parent)
{
    m_barColor = QColor(66, 145, 240);
    m_backgroundColor = QColor(28, 29, 30);
    // Needs both colours set first, as the sheet is built from them.
    updateStyle();
    setTextVisible(false);
}

void ProgressBarEx::setLoadValue(int value)
{
    setValue(value);
}

void ProgressBarEx::setBarColor(const QColor& colour)
{
    m_barColor = colour;
    updateStyle();
}

void ProgressBarEx::setBackgroundColor(const QColor& colour)
{
    m_backgroundColor = colour;
    updateStyle();
}

// The alpha part is dropped: QColor(66, 145, 240) gives "#4291f0".
QString ProgressBarEx::colorName(const QColor& colour)
{
    return colour.name(QColor::HexRgb).toLower();
}

QString ProgressBarEx::styleFor(const QColor& background, const QColor& bar)
{
    const QString b = colorName(background);
    const QString c = colorName(bar);
    // The bar colour goes in twice, as border and as fill of the chunk.
    return QStringLiteral("QProgressBar{background-color:") + b
           + QStringLiteral(";border-radius: 2px;height:10px;text-align: right;color: #878787;}"
                            "QProgressBar::chunk{border-radius:2px;border:1px solid ")
           + c + QStringLiteral(";background-color:") + c + QStringLiteral(";}");
}

void ProgressBarEx::updateStyle()
{
    setStyleSheet(styleFor(m_backgroundColor, m_barColor));
}
