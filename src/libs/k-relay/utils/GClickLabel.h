/*
 * Declares an elided label that overrides the mouse, focus and hover handlers and offers signals
 * for clicks, entering and leaving. A caller sets the colours and hover switches, connects to the
 * signals and can ask for the hover state at any time. The inline setters only store their value
 * and request no repaint themselves.
 */
#pragma once

#include "GElidedLabel.h"

#include <QColor>

namespace krelay {

// A clickable label with hover colours.
class KRELAY_EXPORT GClickLabel : public GElidedLabel
{
    Q_OBJECT

public:
    explicit GClickLabel(QWidget* parent = nullptr);

    void setTextColor(const QColor& color);
    void setHoverTextColor(const QColor& color) { m_hoverTextColor = color; }
    void setHoverBackgroundColor(const QColor& color) { m_hoverBackgroundColor = color; }
    void setBackgroundColor(const QColor& color) { m_backgroundColor = color; }
    void setUnderlineOnHover(bool underline) { m_underlineOnHover = underline; }
    void setHoverDisabled(bool disabled) { m_hoverDisabled = disabled; }
    void setLabelText(const QString& text);
    void setDefaultCursor();
    bool isHovered() const { return m_hovered; }

signals:
    void clicked();
    void rightclicked();
    void doubleclicked();
    void enterLabel();
    void leaveLabel();
    void sigUserSelToolsMenu();
    void sigFocusOutEvent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setUnderline(bool on);

    bool m_underlineOnHover = false;
    bool m_hovered = false;
    bool m_hoverDisabled = false;
    // The four colours start as default QColor values, for which isValid() is false, so a colour
    // that was never set can be told from black.
    QColor m_textColor;
    QColor m_hoverTextColor;
    QColor m_hoverBackgroundColor;
    QColor m_backgroundColor;
};

} // namespace krelay
