/*
 * Keeps windows within a screen's available area. availableArea picks the screen, and the other
 * functions clamp sizes or positions to its result. With no screen that result is empty, so sizes
 * and positions come back as given and windows stay where they are.
 */
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect ScreenFit::availableArea(const QRect& near)
{
    // A centre that lies on no screen, as after a monitor is unplugged, also falls back to the
    // primary screen.
    QScreen* screen = near.isValid() ? QGuiApplication::screenAt(near.center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize ScreenFit::within(const QSize& wanted, const QRect& near)
{
    const QRect area = availableArea(near);
    if (area.isEmpty())
        return wanted;
    return wanted.boundedTo(area.size());
}

QPoint ScreenFit::onScreen(const QRect& rect)
{
    const QRect area = availableArea(rect);
    if (area.isEmpty())
        return rect.topLeft();
    // The left and top edges win where the rectangle is larger than the area:
    // the title bar and its close stay reachable.
    const int x = std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width()));
    const int y = std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height()));
    return {x, y};
}

void ScreenFit::centreOnOwner(QWidget* window)
{
    if (!window)
        return;
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    // A hidden owner gives no useful place, so the window is centred on its screen instead.
    QRect over = owner && owner->isVisible() ? owner->frameGeometry() : availableArea(window->frameGeometry());
    if (over.isEmpty())
        return;
    QRect placed(QPoint(), window->frameGeometry().size());
    placed.moveCenter(over.center());
    window->move(onScreen(placed));
}

void ScreenFit::keepClear(QWidget* window, const QRect& covered)
{
    if (!window || covered.isEmpty())
        return;
    const QRect frame = window->frameGeometry();
    if (!frame.intersects(covered))
        return;
    const QRect area = availableArea(frame);
    if (area.isEmpty())
        return;
    // The frame the window system adds, on top of the window's own size.
    const QSize margins = frame.size() - window->size();
    // Without a layout the size hint is negative, so at least one pixel each way is required
    // before the frame is added.
    const QSize least = window->minimumSizeHint().expandedTo(QSize(1, 1)) + margins;
    const QRect strips[] = {
        QRect(QPoint(covered.right() + 1, area.top()), area.bottomRight()),
        QRect(QPoint(area.left(), covered.bottom() + 1), area.bottomRight()),
        QRect(area.topLeft(), QPoint(covered.left() - 1, area.bottom())),
        QRect(area.topLeft(), QPoint(area.right(), covered.top() - 1)),
    };
    for (const QRect& strip : strips) {
        const QRect free = strip.intersected(area);
        if (free.width() < least.width() || free.height() < least.height())
            continue;
        const QSize size = frame.size().boundedTo(free.size());
        // resize() cannot go below the minimum size, so the minimum is lowered first. boundedTo
        // never raises it.
        window->setMinimumSize(window->minimumSize().boundedTo(size - margins));
        window->resize(size - margins);
        const int x = std::max(free.left(), std::min(frame.left(), free.right() + 1 - size.width()));
        const int y = std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - size.height()));
        window->move(x, y);
        return;
    }
}
