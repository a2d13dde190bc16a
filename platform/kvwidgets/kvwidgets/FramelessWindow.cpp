/*
 * Keeps a self-drawn title bar and the state of its window in step. Button ids from the bar become
 * show and close calls, and the title and state changes that follow come back through changeEvent,
 * which updates the bar. The bar exists even when the system frame is kept, only hidden, so these
 * methods use it without a null check.
 */
#include "FramelessWindow.h"

#include "TitleBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

namespace Kv {
namespace Widgets {

FramelessWindow::FramelessWindow(bool frameless, QWidget* parent)
    : Kv::Utils::AppMainWindow(parent, frameless ? Qt::Window | Qt::FramelessWindowHint : Qt::Window)
    , m_frameless(frameless)
{
    m_titleBar = new TitleBar(this);
    m_titleBar->setObjectName(QStringLiteral("FramelessWindowTitleBar"));
    m_titleBar->setTitleButtonVisible(TitleBar::MinimizeButton, true);
    m_titleBar->setTitleButtonVisible(TitleBar::MaximizeButton, true);
    m_titleBar->setMaximized(false);
    m_titleBar->setVisible(frameless);
    connect(m_titleBar, &TessmateSpace::TitleBar::signal_titleButtonClicked, this,
            &FramelessWindow::slot_titleButtonClicked);
    // The menu widget sits above tool bars and central widget; the window's
    // own menu bar, if a subclass wants one, goes into its central area.
    setMenuWidget(m_titleBar);
    // With the window as context object the connection ends when the window is destroyed, so the
    // lambda cannot run on a dead one.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_closeOnQuit && isVisible())
            close();
    });
}

FramelessWindow::FramelessWindow(QWidget* parent)
    : FramelessWindow(true, parent)
{
}

FramelessWindow::~FramelessWindow() = default;

TitleBar* FramelessWindow::getTitleBar() const
{
    return m_titleBar;
}

void FramelessWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange) {
        m_titleBar->setTitle(windowTitle());
    } else if (event->type() == QEvent::WindowStateChange) {
        // Read from the window rather than set on the click, so a state change made by the window
        // manager also reaches the bar.
        m_titleBar->setMaximized(isMaximized());
    }
    Kv::Utils::AppMainWindow::changeEvent(event);
}

void FramelessWindow::paintEvent(QPaintEvent* event)
{
    Kv::Utils::AppMainWindow::paintEvent(event);
    if (m_frameless && !isMaximized()) {
        // The frame a window manager would otherwise draw.
        QPainter painter(this);
        painter.setPen(QColor(8, 7, 12));
        // A one-pixel outline reaches one pixel past the rectangle's width and height: a 100 by 50
        // window needs 99 by 49 to keep its right and bottom edges visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void FramelessWindow::slot_titleButtonClicked(int id)
{
    switch (id) {
    case TitleBar::MinimizeButton:
        showMinimized();
        break;
    case TitleBar::MaximizeButton:
        showMaximized();
        break;
    case TitleBar::RestoreButton:
        showNormal();
        break;
    case TitleBar::CloseButton:
        close();
        break;
    default:
        break;
    }
}

} // namespace Widgets
} // namespace Kv
