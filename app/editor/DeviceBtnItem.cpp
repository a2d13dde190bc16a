/*
 * Draws a square SVG button and reports a click by signal as soon as the mouse goes down. The
 * image paths select shared renderers from a cache; the mouse and hover handlers then only change
 * the current path and ask for a repaint. Hovering is decided in paint from the style option,
 * which is why the handlers can fall back to the normal image.
 */
#include "DeviceBtnItem.h"

#include <QCursor>
#include <QGraphicsSceneEvent>
#include <QHash>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>

namespace {

// The renderer of one image, parsed once for every button that shows it
// (each device frame has one; they only ever render); an empty or
// unreadable path gives none. Kept for the program's life.
QSvgRenderer* loadRenderer(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    // The hash has no lock of its own, so buttons have to get their images on one thread, the GUI
    // thread.
    static auto* parsed = new QHash<QString, QSvgRenderer*>();
    const auto known = parsed->constFind(path);
    if (known != parsed->constEnd())
        return known.value();
    auto* renderer = new QSvgRenderer(path);
    if (!renderer->isValid()) {
        delete renderer;
        renderer = nullptr;
    }
    // A failed path is stored as null and found again by the lookup above, so it is not parsed a
    // second time. An image resource must therefore be registered before its first use, or the
    // failure sticks.
    parsed->insert(path, renderer);
    return renderer;
}

} // namespace

DeviceBtnItem::DeviceBtnItem(QGraphicsItem* parent)
    : QObject(nullptr)
    , QGraphicsItem(parent)
{
    setAcceptHoverEvents(true);
}

DeviceBtnItem::~DeviceBtnItem() = default;

void DeviceBtnItem::setImagePaths(const QString& normal, const QString& hover, const QString& pressed)
{
    m_normalImage = normal;
    m_hoverImage = hover;
    m_pressedImage = pressed;
    m_normalRenderer = loadRenderer(normal);
    m_hoverRenderer = loadRenderer(hover);
    m_pressedRenderer = loadRenderer(pressed);
    // Images swapped during a press keep the pressed look; a hover is picked up by the next paint.
    m_currentImage = m_pressed ? m_pressedImage : m_normalImage;
    update();
}

QString DeviceBtnItem::normalImage() const
{
    return m_normalImage;
}

QString DeviceBtnItem::hoverImage() const
{
    return m_hoverImage;
}

QString DeviceBtnItem::pressedImage() const
{
    return m_pressedImage;
}

QString DeviceBtnItem::currentImage() const
{
    return m_currentImage;
}

bool DeviceBtnItem::isPressed() const
{
    return m_pressed;
}

void DeviceBtnItem::setScale(double scale)
{
    m_scale = scale;
    // A scale of about zero is remembered for getScale but leaves the size alone, since the next
    // step would divide by it.
    if (scale >= -0.000001 && scale <= 0.000001)
        return;
    // Zooming either way enlarges the button: scale 2 gives 20 * 2 = 40 and scale 0.5 gives 20 /
    // 0.5 = 40. A negative scale gives a negative size, which the minimum below lifts to 20.
    const double size = scale >= 1 ? m_baseSize * scale : m_baseSize / scale;
    // Has to come before m_size changes, because boundingRect is computed from it and the scene
    // must still see the old area.
    prepareGeometryChange();
    m_size = qMax(m_minSize, size);
}

double DeviceBtnItem::getScale() const
{
    return m_scale;
}

double DeviceBtnItem::getSize() const
{
    return m_size;
}

int DeviceBtnItem::type() const
{
    return Type;
}

QRectF DeviceBtnItem::boundingRect() const
{
    return QRectF(0, 0, m_size, m_size);
}

QPainterPath DeviceBtnItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

QSvgRenderer* DeviceBtnItem::rendererFor(const QString& path) const
{
    if (path.isEmpty())
        return nullptr;
    if (path == m_normalImage)
        return m_normalRenderer;
    if (path == m_hoverImage)
        return m_hoverRenderer;
    if (path == m_pressedImage)
        return m_pressedRenderer;
    return nullptr;
}

void DeviceBtnItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget)
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (!m_pressed) {
        const bool hovered = option && option->state.testFlag(QStyle::State_MouseOver);
        m_currentImage = hovered ? m_hoverImage : m_normalImage;
    }
    if (QSvgRenderer* renderer = rendererFor(m_currentImage))
        renderer->render(painter, boundingRect());
}

void DeviceBtnItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mousePressEvent(event);
    // The base handling ignores presses on items that neither move nor
    // select; keep the press so the release comes back here and the frame
    // beneath does not start a drag.
    event->accept();
    m_currentImage = m_pressedImage;
    m_pressed = true;
    update();
    // Sent last, so a connected slot already finds isPressed() true.
    emit signal_itemClicked();
}

void DeviceBtnItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseMoveEvent(event);
}

void DeviceBtnItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressed = false;
    m_currentImage = m_normalImage;
    QGraphicsItem::mouseReleaseEvent(event);
    update();
}

void DeviceBtnItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QGraphicsItem::hoverEnterEvent(event);
}

void DeviceBtnItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QGraphicsItem::hoverMoveEvent(event);
    // Only the pressed state survives the mouse moving over the button.
    if (!m_pressed)
        m_currentImage = m_normalImage;
    update();
}

void DeviceBtnItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QGraphicsItem::hoverLeaveEvent(event);
    m_pressed = false;
    m_currentImage = m_normalImage;
    update();
}
