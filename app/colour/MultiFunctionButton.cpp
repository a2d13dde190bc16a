/*
 * Nests two push buttons in a third, a content face and a delete button, and passes the clicks of
 * each on as a signal of the outer button. The look of the face hangs on dynamic properties, which
 * setSelected() and the enter and leave handlers change before restyle() applies them. Text is
 * elided against the face's current width, so the size has to be set before the text.
 */
#include "MultiFunctionButton.h"

#include <QFile>
#include <QFontMetrics>
#include <QStyle>
#include <QVariant>

MultiFunctionButton::MultiFunctionButton(QWidget* parent)
    : QPushButton(parent)
{
    QFile sheet(QStringLiteral(":/qss/colorconfiguration.css"));
    if (sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        m_style = QString::fromUtf8(sheet.readAll());
    setObjectName(QStringLiteral("MultiFunctionButton"));
    // Created before the delete button, because Qt stacks later siblings on top and the two
    // overlap.
    m_content = new QPushButton(this);
    m_content->setProperty("nomalContentBtn", true);
    m_delete = new QPushButton(this);
    m_delete->setProperty("deleteToolButton", true);
    m_delete->setStyleSheet(m_style);
    m_delete->hide();
    setButtonSize(60, 40);
    connect(m_delete, &QPushButton::clicked, this, &MultiFunctionButton::slot_deleteClicked);
    connect(m_content, &QPushButton::clicked, this, &MultiFunctionButton::slot_contentClicked);
}

MultiFunctionButton::~MultiFunctionButton() = default;

void MultiFunctionButton::setButtonSize(int width, int height)
{
    setFixedSize(width, height);
    if (width <= m_deleteWidth / 2 || height <= m_deleteHeight / 2)
        m_delete->hide();
    // With the default 60 x 40 and a 16 x 16 delete button, the face is 52 x 24 at (0, 8) and the
    // delete button lands at (41, 3), sticking out 5 px above and to the right of the face.
    m_content->setFixedSize(width - m_deleteWidth / 2, height - m_deleteHeight);
    m_delete->setFixedSize(m_deleteWidth, m_deleteHeight);
    m_content->move(0, m_deleteHeight / 2);
    m_delete->move(m_content->x() + m_content->width() - m_delete->width() / 2 - 3,
                   m_content->y() - m_delete->height() / 2 + 3);
}

void MultiFunctionButton::setText(const QString& text)
{
    m_fullText = text;
    const QFontMetrics metrics(m_content->font());
    // The push button draws its text 2 px inside each edge.
    const int room = m_content->width() - 4;
    // A face 52 px wide leaves 48 px; a longer text is cut with an ellipsis and shown whole as the
    // tooltip, while a fitting one clears any earlier tooltip.
    setToolTip(metrics.horizontalAdvance(text) > room ? text : QString());
    m_content->setText(metrics.elidedText(text, Qt::ElideRight, room));
}

void MultiFunctionButton::enableHoverStyle()
{
    // Mouse events now pass through the face, so a mouse click raises the outer button's own
    // clicked() and not signal_contentClicked().
    m_content->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_hoverStyle = true;
}

void MultiFunctionButton::restyle()
{
    // Polishing again makes the new property values take effect; the sheet
    // itself is set once.
    if (m_content->styleSheet() != m_style)
        m_content->setStyleSheet(m_style);
    m_content->style()->unpolish(m_content);
    m_content->style()->polish(m_content);
}

void MultiFunctionButton::setSelected(bool selected)
{
    // The face already in that state: a restyle would only parse the sheet again.
    if (m_content->styleSheet() == m_style && m_content->property("pressedContentBtn").toBool() == selected
        && m_content->property("nomalContentBtn").toBool() == !selected
        && !m_content->property("hoverContentBtn").toBool())
        return;
    if (selected) {
        m_content->setProperty("nomalContentBtn", false);
        m_content->setProperty("hoverContentBtn", false);
        m_content->setProperty("pressedContentBtn", true);
    } else {
        m_content->setProperty("hoverContentBtn", false);
        m_content->setProperty("pressedContentBtn", false);
        m_content->setProperty("nomalContentBtn", true);
    }
    restyle();
}

void MultiFunctionButton::enterEvent(QEvent* event)
{
    if (m_deleteOnHover)
        m_delete->show();
    if (m_hoverStyle) {
        m_content->setProperty("nomalContentBtn", false);
        m_content->setProperty("hoverContentBtn", true);
        restyle();
    }
    QPushButton::enterEvent(event);
}

void MultiFunctionButton::leaveEvent(QEvent* event)
{
    // Hidden whatever m_deleteOnHover says, so a delete button shown before the flag was turned
    // off goes as well.
    m_delete->hide();
    if (m_hoverStyle) {
        m_content->setProperty("hoverContentBtn", false);
        m_content->setProperty("nomalContentBtn", true);
        restyle();
    }
    QPushButton::leaveEvent(event);
}

void MultiFunctionButton::slot_deleteClicked()
{
    emit signal_deleteClicked();
}

void MultiFunctionButton::slot_contentClicked()
{
    emit signal_contentClicked();
}
