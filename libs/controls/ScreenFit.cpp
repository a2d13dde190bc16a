#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect ScreenFit::availableArea(const QRect& near)
{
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
    QRect over = owner && owner->isVisible() ? owner->frameGeometry() : availableArea(window->frameGeometry());
    if (over.isEmpty())
        return;
    QRect placed(QPoint(), window->frameGeometry().size());
    placed.moveCenter(over.center());
    window->move(onScreen(placed));
}
