/*
 * Builds one status tile, with a title beside a picture that has its value underneath, and drives
 * the hover panel that belongs to it. Entering the tile opens the panel if it is enabled, and
 * moving the tile places it again. Leaving, a delivered mouse move or loss of focus can close it.
 * The handlers share the panel pointer and the entered flag, and each passes its event to QFrame
 * first.
 */
#include "ScrollWidgetContentItem.h"

#include "ScrollWidgetItemToolTip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

namespace monitorhub {

ScrollWidgetContentItem::ScrollWidgetContentItem(QWidget* parent)
    : QFrame(parent)
{
    m_title = new QLabel(this);
    m_image = new QLabel(this);
    m_image->setFixedSize(52, 52);
    m_value = new QLabel(this);

    auto* pictureLine = new QHBoxLayout;
    pictureLine->addStretch();
    pictureLine->addWidget(m_image);
    pictureLine->addStretch();
    auto* valueLine = new QHBoxLayout;
    valueLine->addStretch();
    valueLine->addWidget(m_value);
    valueLine->addStretch();

    auto* splitLine = new QLabel(this);
    splitLine->setFixedWidth(1);
    // A dynamic property that lets a style sheet select this one-pixel line apart from the tile's
    // other labels.
    splitLine->setProperty("class", QStringLiteral("SplitLine"));

    auto* titleColumn = new QVBoxLayout;
    titleColumn->setSpacing(0);
    titleColumn->setContentsMargins(0, 5, 0, 0);
    titleColumn->addWidget(m_title);
    titleColumn->addStretch();

    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->setSpacing(8);
    pictureColumn->setContentsMargins(0, 0, 0, 0);
    pictureColumn->addLayout(pictureLine);
    pictureColumn->addLayout(valueLine);
    pictureColumn->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitLine);
    layout->addStretch();
    layout->addLayout(titleColumn);
    layout->addSpacing(10);
    layout->addLayout(pictureColumn);
    layout->addStretch();

    // window() is evaluated once, here, so putting the tile into another window later does not
    // change the host passed to the panel.
    m_toolTip = new ScrollWidgetItemToolTip(window());
    m_toolTip->hide();
}

ScrollWidgetContentItem::~ScrollWidgetContentItem() = default;

QPoint ScrollWidgetContentItem::toolTipPosition() const
{
    const QRect area = geometry();
    // QRect::right() and bottom() are left + width - 1 and top + height - 1: a 100x90 tile at
    // (200, 0) gives 299 and 89, so the corner is (285, 125).
    const QPoint corner(area.right() - 14, area.bottom() + 36);
    QWidget* host = m_toolTip ? m_toolTip->parentWidget() : nullptr;
    if (!host || !parentWidget())
        return corner;
    // The tile's geometry is in its strip's coordinates; the panel lives in
    // the window's.
    return host->mapFromGlobal(parentWidget()->mapToGlobal(corner));
}

void ScrollWidgetContentItem::showToolTip()
{
    if (!m_toolTip)
        return;
    m_toolTip->show();
    m_toolTip->move(toolTipPosition());
    m_toolTip->raise();
}

void ScrollWidgetContentItem::hideToolTip()
{
    if (!m_toolTip)
        return;
    // Clears the hover mark too, otherwise the next leaveEvent would take its first branch and
    // keep the panel open.
    m_toolTip->setHovered(false);
    m_toolTip->hide();
}

void ScrollWidgetContentItem::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
    if (!m_toolTipEnabled)
        return;
    showToolTip();
    m_entered = true;
}

void ScrollWidgetContentItem::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    // A panel marked as hovered survives this leave, but the mark is used up, so a further leave
    // without a new mark hides it.
    if (m_toolTip && m_toolTip->isHovered())
        m_toolTip->setHovered(false);
    else if (m_toolTip)
        m_toolTip->hide();
    m_entered = false;
}

void ScrollWidgetContentItem::moveEvent(QMoveEvent* event)
{
    QFrame::moveEvent(event);
    // The position comes from the tile's geometry, so an open panel must follow a move. This also
    // reopens a panel closed by hideToolTip(), which leaves m_entered set.
    if (m_toolTipEnabled && m_entered)
        showToolTip();
}

void ScrollWidgetContentItem::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    // Without mouse tracking, Qt delivers move events only while a button is held, so plain
    // hovering does not get here.
    hideToolTip();
}

void ScrollWidgetContentItem::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    hideToolTip();
}

} // namespace monitorhub
