/*
 * Builds a tool button from two stacked labels, a picture above a caption, and sizes the button to
 * the caption. The picture and text colour are style sheets chosen by the enabled state, so
 * setBtnEnabled() goes back through setUpLabelImg() to renew them. setStrDownText() measures the
 * caption, then fits it on one line or, with a wrap width set, hands over to showCaptionInLines().
 * The limits, margins and label sizes are read at that moment, so set them before the caption. A
 * button of another type has no labels, and the label functions then do little more than store
 * values.
 */
#include "KvToolButton.h"
#include "DefineCommonData.h"
#include "ElidedCaption.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

KvToolButton::KvToolButton(QWidget* parent, ToolButtonType type)
    : QToolButton(parent)
    , m_type(type)
{
    setAutoFillBackground(false);
    if (m_type == TopToBottom) {
        createButtonByType(m_type);
    }
    // Host style sheets select these buttons by name.
    setObjectName("UpDownCombineKvToolBtn");
}

void KvToolButton::createButtonByType(ToolButtonType type)
{
    if (type != TopToBottom) {
        return;
    }
    // The ribbon's button keeps its width within bounds: a longer caption
    // is cut and whole in the tool tip.
    setProperty("elidesByDesign", true);
    m_minWidth = 50;
    m_minHeight = 70;
    setMinimumSize(m_minWidth, m_minHeight);
    // Both colours must be set before createTopToBottomUI(), which writes m_textColor into the
    // caption's style sheet.
    m_textColor = QColor(230, 230, 230);
    m_disabledTextColor = QColor(168, 172, 178);
    createTopToBottomUI();
}

void KvToolButton::createTopToBottomUI()
{
    m_upLabel = new QLabel(this);
    m_upLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_upLabel->setFixedSize(m_upLabelWidth, m_upLabelHeight);

    m_downLabel = new QLabel(this);
    m_downLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_downLabel->setAlignment(Qt::AlignCenter);
    m_downLabel->setFixedHeight(m_downLabelHeight);
    m_downLabel->setStyleSheet("color:" + fromColorToStr(m_textColor) + ";font:" + DefineCommonData::getNormalFont()
                               + ';');

    auto* upRow = new QHBoxLayout;
    upRow->setSpacing(0);
    upRow->setContentsMargins(0, 0, 0, 0);
    upRow->addStretch();
    upRow->addWidget(m_upLabel);
    upRow->addStretch();

    auto* downRow = new QHBoxLayout;
    downRow->setSpacing(0);
    downRow->setContentsMargins(0, 0, 0, 0);
    downRow->addStretch();
    downRow->addWidget(m_downLabel);
    downRow->addStretch();

    m_vLayout = new QVBoxLayout(this);
    m_vLayout->setSpacing(10);
    // With the default sizes the column needs 8 + 30 + 10 + 14 + 8 = 70 pixels, exactly
    // m_minHeight.
    m_vLayout->setContentsMargins(0, 8, 0, 8);
    m_vLayout->addLayout(upRow);
    m_vLayout->addLayout(downRow);
}

void KvToolButton::setUpLabelImg(QString image, QString disabledImage)
{
    if (m_type != TopToBottom || !m_upLabel) {
        return;
    }
    // Both paths are kept so that setBtnEnabled() can choose again later without the caller
    // passing them. isEnabled() is also false while a parent is disabled.
    m_image = image;
    m_disabledImage = disabledImage;
    const bool enabled = isEnabled();
    // A sheet set again is parsed again: the ribbon's buttons are enabled
    // and disabled as a whole, most of them already in that state.
    const QString upSheet = "border-image: url(" + (enabled ? m_image : m_disabledImage) + ");";
    if (m_upLabel->styleSheet() != upSheet)
        m_upLabel->setStyleSheet(upSheet);
    const QString downSheet = "color:" + fromColorToStr(enabled ? m_textColor : m_disabledTextColor)
                              + ";font:" + DefineCommonData::getNormalFont() + ';';
    if (m_downLabel->styleSheet() != downSheet)
        m_downLabel->setStyleSheet(downSheet);
}

void KvToolButton::setBtnEnabled(bool enabled)
{
    // Must come first, since setUpLabelImg() reads isEnabled() to choose the picture and the
    // colour. A plain setEnabled() leaves both style sheets as they were.
    setEnabled(enabled);
    setUpLabelImg(m_image, m_disabledImage);
}

void KvToolButton::setStrDownText(QString text)
{
    m_downText = text;
    if (m_type != TopToBottom || !m_downLabel) {
        return;
    }
    if (m_wrapWidth > 0) {
        showCaptionInLines(text);
        return;
    }
    // The caption's font comes from its style sheet; without polishing first, the metrics could
    // still be those of the default font.
    m_downLabel->ensurePolished();
    const QFontMetrics metrics = m_downLabel->fontMetrics();
    const int textWidth = metrics.horizontalAdvance(text);
    // The caption's line as the font draws it, descenders and accents included.
    m_downLabel->setFixedHeight(qMax(m_downLabelHeight, metrics.height()));
    // Taking the current height as a lower bound means a new caption can raise the button here but
    // not lower it. layoutHeight() reads the label's height, so the label is sized first.
    const int h = qMax(height(), layoutHeight());
    const int b = m_borderWidth;
    // With the defaults of 50, 84 and 5, a 40 pixel caption gives a button 60 wide, a 70 pixel one
    // gives 80, and anything over 84 is cut and gives 94.
    if (textWidth < m_minTextWidth) {
        setFixedSize(m_minTextWidth + 2 * b, h);
        setToolTip(QString());
    } else if (textWidth <= m_maxTextWidth) {
        setFixedSize(textWidth + 2 * b, h);
        setToolTip(QString());
    } else {
        setToolTip(text);
        QString shortened = text;
        while (!shortened.isEmpty() && metrics.horizontalAdvance(shortened) > m_maxTextWidth) {
            shortened.chop(1);
        }
        shortened.chop(2);
        // strDownText() returns this shortened form; the whole caption remains only in the tool
        // tip.
        m_downText = shortened + "...";
        setFixedSize(m_maxTextWidth + 2 * b, h);
    }
    m_downLabel->setText(m_downText);
}

// One line up to the maximum width, else two split at the space that makes
// the wider line narrowest; cut only where even that passes the wrap width.
// The label is as high as its lines as the font draws them, descenders
// included, and the button as high as its layout then needs.
void KvToolButton::showCaptionInLines(const QString& text)
{
    m_downLabel->ensurePolished();
    const QFontMetrics metrics = m_downLabel->fontMetrics();
    QString shown = text;
    int textWidth = metrics.horizontalAdvance(text);
    if (textWidth > m_maxTextWidth) {
        int split = -1;
        int widest = 0;
        // Tries each space in turn. Starting above 0 rules out an empty first line, and the -1 of
        // a failed search ends the loop. If the first space gives lines of 40 and 76 pixels and
        // the second 90 and 26, the wider lines are 76 and 90, so the first space wins. On a tie
        // the earlier space stays.
        for (int at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
            const int wider
                = qMax(metrics.horizontalAdvance(text.left(at)), metrics.horizontalAdvance(text.mid(at + 1)));
            if (split < 0 || wider < widest) {
                split = at;
                widest = wider;
            }
        }
        // split is still -1 when the caption has no usable space, which sends a single long word
        // to the elided branch.
        if (split > 0 && widest <= m_wrapWidth) {
            shown = text.left(split) + QLatin1Char('\n') + text.mid(split + 1);
            textWidth = widest;
        } else {
            shown = elidedCaption(metrics, text, m_wrapWidth, textWidth);
            textWidth = qMin(textWidth, m_wrapWidth);
        }
    }
    // A split caption is shown whole, so it needs no tool tip; only a single line that differs
    // from the text was shortened.
    const bool cut = !shown.contains(QLatin1Char('\n')) && shown != text;
    setToolTip(cut ? text : QString());
    m_downText = shown;
    m_downLabel->setText(shown);
    const int lines = shown.count(QLatin1Char('\n')) + 1;
    // Line spacing separates the baselines and the last line adds its own height: with a height of
    // 15 and a spacing of 16, two lines need 31 pixels.
    const int textHeight = (lines - 1) * metrics.lineSpacing() + metrics.height();
    m_downLabel->setFixedHeight(qMax(m_downLabelHeight, textHeight));
    // Comes after the label's height is fixed, because layoutHeight() reads it. Starting from
    // m_minHeight rather than the current height lets the button shrink again when a two-line
    // caption gives way to a short one.
    setFixedSize(qMax(textWidth, m_minTextWidth) + 2 * m_borderWidth, qMax(m_minHeight, layoutHeight()));
}

// The picture, the caption and the margins between them.
int KvToolButton::layoutHeight() const
{
    // Needs the layout and caption label to exist; both callers run only after setStrDownText()
    // has checked the label.
    const QMargins margins = m_vLayout->contentsMargins();
    return margins.top() + m_upLabelHeight + m_vLayout->spacing() + m_downLabel->height() + margins.bottom();
}

QString KvToolButton::strDownText() const { return m_downText; }

void KvToolButton::setText(const QString& text)
{
    // The base class receives only the elided form, so the whole text is kept here for text(). The
    // cut uses the width at this call, so give the button its width first.
    m_fullText = text;
    const QFontMetrics metrics(font());
    setToolTip(width() < metrics.horizontalAdvance(text) ? text : QString());
    QToolButton::setText(elidedCaption(metrics, text, width()));
}

QString KvToolButton::text() const { return m_fullText; }

void KvToolButton::setUpLabelSize(int width, int height)
{
    m_upLabelWidth = width;
    m_upLabelHeight = height;
    if (m_upLabel) {
        m_upLabel->setFixedSize(width, height);
    }
}

void KvToolButton::setDownLabelSize(int width, int height)
{
    m_downLabelHeight = height;
    if (m_downLabel) {
        m_downLabel->setFixedSize(width, height);
    }
}

void KvToolButton::setDownLabelHeight(int height)
{
    // Serves as a minimum from then on: a later caption may make the label higher than this, never
    // lower.
    m_downLabelHeight = height;
    if (m_downLabel) {
        m_downLabel->setFixedHeight(height);
    }
}

// Only stored; the caption takes the new colour when setUpLabelImg() or setBtnEnabled() next
// builds its style sheet.
void KvToolButton::setDownLabelTextColor(const QColor& color) { m_textColor = color; }
QColor KvToolButton::downLabelTextColor() const { return m_textColor; }
void KvToolButton::setDownLabelTextDisabledColor(const QColor& color) { m_disabledTextColor = color; }
QColor KvToolButton::downLabelTextDisabledColor() const { return m_disabledTextColor; }

void KvToolButton::setTopToBottomBtnVlayoutSpace(int space)
{
    if (m_type == TopToBottom && m_vLayout) {
        m_vLayout->setSpacing(space);
    }
}

void KvToolButton::setTopToBottomBtnVlayoutMargins(int left, int top, int right, int bottom)
{
    if (m_type == TopToBottom && m_vLayout) {
        m_vLayout->setContentsMargins(left, top, right, bottom);
    }
}

// This and the other width setters leave the button as it is until the next setStrDownText().
void KvToolButton::setTopToBottomBtnMaxWidth(int width) { m_maxTextWidth = width; }
void KvToolButton::setTopToBottomBtnMinWidth(int width) { m_minTextWidth = width; }
void KvToolButton::setTopToBottomBtnBorderWidth(int width) { m_borderWidth = width; }
void KvToolButton::setTopToBottomBtnWrapWidth(int width)
{
    m_wrapWidth = width;
}

QString KvToolButton::fromColorToStr(QColor color)
{
    // QVariant writes a colour in the hex form style sheets accept: QColor(230, 230, 230) becomes
    // "#e6e6e6".
    return QVariant(color).toString();
}
