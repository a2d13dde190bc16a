#pragma once

#include "edgelessdialog_export.h"

#include <QPoint>
#include <QWidget>

class QHBoxLayout;
class QIcon;
class QLabel;
class QToolButton;

namespace TessmateSpace {

// The title strip of a frameless window: an icon button, the title text and
// the window buttons, addressed by number. Pressing the left button on the
// strip and moving drags the window it belongs to.
class EDGELESSDIALOG_EXPORT TitleBar : public QWidget
{
    Q_OBJECT

public:
    // Numbers of the title buttons, left to right.
    enum TitleButton : int {
        LogoButton = 0,
        MinimizeButton = 1,
        MaximizeButton = 2,
        RestoreButton = 3,
        CloseButton = 4,
        TitleButtonCount = 5
    };

    explicit TitleBar(QWidget* parent = nullptr);
    ~TitleBar() override;

    // The button of that number, or null for a number out of range.
    QToolButton* titleButton(int const& id) const;
    void setTitleButtonIcon(int const& id, QIcon const& icon);
    void setTitleButtonVisible(int const& id, bool visible);
    void setTitleButtonToolTip(int const& id, QString const& toolTip);

    void setTitle(const QString& title);
    QString title() const;

    // Shows the restore button in place of the maximise button, or back.
    void setMaximized(bool maximized);
    bool isMaximized() const;

signals:
    void signal_titleButtonClicked(int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* m_buttons[TitleButtonCount] = {};
    QLabel* m_titleLabel = nullptr;
    QHBoxLayout* m_layout = nullptr;
    // Offset of the cursor from the window's corner while dragging.
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_maximized = false;
    bool m_wantMaximize = false;
};

} // namespace TessmateSpace
