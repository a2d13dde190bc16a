#pragma once

#include <QFrame>
#include <QPointer>

#include <QLabel>
#include "ScrollWidgetItemToolTip.h"

namespace monitorhub {

// One status tile of the cabinet page: a title, a 52 x 52 status picture and
// a value, with a hover panel that lists the value per data source. The
// panel is a child of the tile's window, so that the strip's scroll area
// does not clip it.
class ScrollWidgetContentItem : public QFrame
{
    Q_OBJECT

public:
    explicit ScrollWidgetContentItem(QWidget* parent);
    ~ScrollWidgetContentItem() override;

    QLabel* titleLabel() const { return m_title; }
    QLabel* imageLabel() const { return m_image; }
    QLabel* valueLabel() const { return m_value; }
    ScrollWidgetItemToolTip* itemToolTip() const { return m_toolTip; }
    void setToolTipEnabled(bool enabled) { m_toolTipEnabled = enabled; }
    bool isToolTipEnabled() const { return m_toolTipEnabled; }
    // Where the hover panel goes, in the coordinates of its parent: 14 left
    // of the tile's right edge and 36 below its bottom edge.
    QPoint toolTipPosition() const;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showToolTip();
    void hideToolTip();

    QLabel* m_title = nullptr;
    QLabel* m_image = nullptr;
    QLabel* m_value = nullptr;
    // Owned by the window, which may go first.
    QPointer<ScrollWidgetItemToolTip> m_toolTip;
    bool m_toolTipEnabled = true;
    bool m_entered = false;
};

} // namespace monitorhub
