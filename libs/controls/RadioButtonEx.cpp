#include "RadioButtonEx.h"
#include "ElidedCaption.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

RadioButtonEx::RadioButtonEx(QWidget* parent)
    : QRadioButton(parent)
{
    // Its whole caption where the layout has the room, less (cut) where not.
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed, QSizePolicy::RadioButton));
}

void RadioButtonEx::setText(const QString& text)
{
    m_fullText = text;
    elide();
    updateGeometry();
}

// The caption in the room beside the indicator at the button's width, whole
// in the tool tip while it is cut.
void RadioButtonEx::elide()
{
    const int decoration = m_space + m_indicatorWidth;
    const int room = decoration < width() ? width() - decoration : width();
    const QFontMetrics metrics(font());
    const int advance = metrics.horizontalAdvance(m_fullText);
    const bool cut = advance > room;
    if (cut)
        setToolTip(m_fullText);
    else if (m_cut || toolTip() == m_fullText)
        setToolTip(QString());
    m_cut = cut;
    m_shown = elidedCaption(metrics, m_fullText, room, advance);
    if (m_shown != QRadioButton::text())
        QRadioButton::setText(m_shown);
}

// The whole caption's size: a layout that has the room shows it uncut.
QSize RadioButtonEx::sizeHint() const
{
    if (QRadioButton::text() != m_shown)
        return QRadioButton::sizeHint();
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = m_fullText;
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, m_fullText);
    // A few pixels over the style's size: the last glyph's overhang stays inside.
    return style()->sizeFromContents(QStyle::CT_RadioButton, &option, text, this) + QSize(4, 0);
}

// Room for the indicator and an ellipsis: a crowded layout may cut the caption.
QSize RadioButtonEx::minimumSizeHint() const
{
    const QSize whole = sizeHint();
    return QSize(qMin(whole.width(), m_space + m_indicatorWidth + fontMetrics().horizontalAdvance(QChar(0x2026))),
                 whole.height());
}

void RadioButtonEx::resizeEvent(QResizeEvent* event)
{
    QRadioButton::resizeEvent(event);
    if (!m_fullText.isEmpty() && QRadioButton::text() == m_shown)
        elide();
}

// A style sheet's font comes when the button is polished, after its text.
// A caption set past setText (through a QRadioButton pointer) is left alone.
void RadioButtonEx::changeEvent(QEvent* event)
{
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_fullText.isEmpty() && QRadioButton::text() == m_shown)
        elide();
}

QString RadioButtonEx::text() const
{
    return m_fullText;
}

void RadioButtonEx::setSpace(int space)
{
    m_space = space;
}

int RadioButtonEx::space() const
{
    return m_space;
}

void RadioButtonEx::setIndicatorWidth(int width)
{
    m_indicatorWidth = width;
}

int RadioButtonEx::indicatorWidth() const
{
    return m_indicatorWidth;
}
