#include "CheckBoxEx.h"
#include "ElidedCaption.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

CheckBoxEx::CheckBoxEx(QWidget* parent)
    : QCheckBox(parent)
{
    // Its whole caption where the layout has the room, less (cut) where not.
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed, QSizePolicy::CheckBox));
}

void CheckBoxEx::setText(const QString& text)
{
    m_fullText = text;
    elide();
    updateGeometry();
}

// The caption in the room beside the indicator at the box's width, whole in
// the tool tip while it is cut.
void CheckBoxEx::elide()
{
    const int room = width() - m_indicatorWidth - m_space;
    const QFontMetrics metrics(font());
    const int advance = metrics.horizontalAdvance(m_fullText);
    const bool cut = advance > room;
    // A tool tip of the box's own is left to it.
    if (cut)
        setToolTip(m_fullText);
    else if (m_cut || toolTip() == m_fullText)
        setToolTip(QString());
    m_cut = cut;
    m_shown = elidedCaption(metrics, m_fullText, room, advance);
    if (m_shown != QCheckBox::text())
        QCheckBox::setText(m_shown);
}

// The whole caption's size: a layout that has the room shows it uncut.
QSize CheckBoxEx::sizeHint() const
{
    if (QCheckBox::text() != m_shown)
        return QCheckBox::sizeHint();
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = m_fullText;
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, m_fullText);
    // A few pixels over the style's size: the last glyph's overhang stays inside.
    return style()->sizeFromContents(QStyle::CT_CheckBox, &option, text, this) + QSize(4, 0);
}

// Room for the indicator and an ellipsis: a crowded layout may cut the caption.
QSize CheckBoxEx::minimumSizeHint() const
{
    const QSize whole = sizeHint();
    return QSize(qMin(whole.width(), m_space + m_indicatorWidth + fontMetrics().horizontalAdvance(QChar(0x2026))),
                 whole.height());
}

// Cut again at a new width, and at the font a style sheet gives when the box
// is polished, after its text; not a caption set past setText.
void CheckBoxEx::resizeEvent(QResizeEvent* event)
{
    QCheckBox::resizeEvent(event);
    if (!m_fullText.isEmpty() && QCheckBox::text() == m_shown)
        elide();
}

void CheckBoxEx::changeEvent(QEvent* event)
{
    QCheckBox::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_fullText.isEmpty() && QCheckBox::text() == m_shown)
        elide();
}

QString CheckBoxEx::text() const
{
    return m_fullText;
}

void CheckBoxEx::setData(QVariant data) { m_data = data; }
QVariant CheckBoxEx::data() const { return m_data; }
void CheckBoxEx::setLastIsSelectd(bool selected) { m_lastSelected = selected; }
bool CheckBoxEx::isLastSelectd() const { return m_lastSelected; }
void CheckBoxEx::setSpace(int space) { m_space = space; }
int CheckBoxEx::getSpace() const { return m_space; }
