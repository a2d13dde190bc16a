#pragma once

#include "ElidedCaption.h"

#include <QEvent>
#include <QFontMetrics>
#include <QSizePolicy>
#include <QStyle>
#include <QStyleOptionButton>

// A check box's or radio button's caption elided to the room beside its
// indicator at every width and font it takes, whole in the tool tip while it
// is cut; the size hint is that of the whole caption, so a layout with the
// room shows it uncut. setText/text hide the base's: a caption set through a
// base pointer bypasses the elision and is left alone.
template<class Button, QStyle::ContentsType Contents, QSizePolicy::ControlType Control>
class IndicatorCaption : public Button
{
public:
    explicit IndicatorCaption(QWidget* parent)
        : Button(parent)
    {
        this->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed, Control));
    }

    void setText(const QString& text)
    {
        m_fullText = text;
        elide();
        this->updateGeometry();
    }

    QString text() const { return m_fullText; }

    QSize sizeHint() const override
    {
        if (Button::text() != m_shown)
            return Button::sizeHint();
        this->ensurePolished();
        QStyleOptionButton option;
        this->initStyleOption(&option);
        option.text = m_fullText;
        const QSize text = this->fontMetrics().size(Qt::TextShowMnemonic, m_fullText);
        // A few pixels over the style's size: the last glyph's overhang stays inside.
        return this->style()->sizeFromContents(Contents, &option, text, this) + QSize(4, 0);
    }

    // Room for the indicator and an ellipsis: a crowded layout may cut the caption.
    QSize minimumSizeHint() const override
    {
        const QSize whole = sizeHint();
        return QSize(
            qMin(whole.width(), m_space + m_indicatorWidth + this->fontMetrics().horizontalAdvance(QChar(0x2026))),
            whole.height());
    }

protected:
    // Cut again at a new width, and at the font a style sheet gives when the
    // button is polished, after its text.
    void resizeEvent(QResizeEvent* event) override
    {
        Button::resizeEvent(event);
        if (!m_fullText.isEmpty() && Button::text() == m_shown)
            elide();
    }

    void changeEvent(QEvent* event) override
    {
        Button::changeEvent(event);
        if (event->type() == QEvent::FontChange && !m_fullText.isEmpty() && Button::text() == m_shown)
            elide();
    }

    // The caption's room at the button's width: beside the indicator and its
    // spacing, which may leave none.
    virtual int captionRoom() const { return this->width() - m_space - m_indicatorWidth; }

    int m_space = 8;
    int m_indicatorWidth = 16;

private:
    void elide()
    {
        const int room = captionRoom();
        const QFontMetrics metrics(this->font());
        const int advance = metrics.horizontalAdvance(m_fullText);
        const bool cut = advance > room;
        // A tool tip of the button's own is left to it.
        if (cut)
            this->setToolTip(m_fullText);
        else if (m_cut || this->toolTip() == m_fullText)
            this->setToolTip(QString());
        m_cut = cut;
        m_shown = elidedCaption(metrics, m_fullText, room, advance);
        if (m_shown != Button::text())
            Button::setText(m_shown);
    }

    QString m_fullText;
    QString m_shown;
    bool m_cut = false;
};
