/*
 * Keeps the drag disc and its lever line in step with a centre, an angle and a view scale.
 * placeOnLever() computes the disc's position from centre, angle and lever length; updateLever()
 * then stretches the line to where the disc ended up, so the two run in that order. A centre that
 * moves while the disc is hidden only sets m_placementPending, which setHandleVisible() works off
 * later. The mouse handlers leave the angle alone.
 */
#include "RotationControl.h"

#include "CommonFunction.h"
#include "RotationLeverControl.h"

#include <QCursor>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

// The cursor images are compiled into this static library, where nothing
// registers them on its own: register them when the handles are linked in.
static void registerItemResources()
{
    // Q_INIT_RESOURCE must not be used inside a namespace, so this function stands outside the
    // unnamed one below.
    Q_INIT_RESOURCE(editor_items1);
}
Q_CONSTRUCTOR_FUNCTION(registerItemResources)

namespace {

QCursor centredCursor(const QString& path)
{
    const QPixmap pixmap(path);
    if (pixmap.isNull())
        return QCursor(Qt::ArrowCursor);
    // The hot spot is the middle of the image: a width of 33 gives 16.
    return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
}

} // namespace

RotationControl::RotationControl() : QObject(nullptr), QGraphicsItem(nullptr)
{
    setAcceptDrops(false);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setAcceptHoverEvents(true);
    m_lever = new RotationLeverControl(QPointF(0, 0), QPointF(0, 0));
}

RotationControl::~RotationControl()
{
    RotationLeverControl* lever = m_lever.data();
    m_lever = nullptr;
    delete lever;
}

void RotationControl::placeOnLever()
{
    // At angle 0 the disc sits straight above the centre, since y grows downwards: centre (50,
    // 200) and length 100 give (50, 100).
    const double radians = M_PI * m_angle / 180.0;
    const QPointF above(m_center.x(), m_center.y() - m_leverLength);
    setPos(CommonFunction::calculatePositionAfterRotation(above, m_center, radians));
}

void RotationControl::updateLever()
{
    if (m_lever)
        m_lever->setEnds(m_center, scenePos());
}

void RotationControl::updateDiameters()
{
    // The negated test turns away NaN as well as zero, and the last diameters then stay. A scale
    // of 2 gives 6, 7 and 8 scene units, which show as 12, 14 and 16 pixels.
    if (!(m_scale > 0.000001))
        return;
    m_drawnDiameter = m_diameter / m_scale;
    m_shapeDiameter = (m_diameter + 2) / m_scale;
    m_boundingDiameter = (m_diameter + 4) / m_scale;
}

void RotationControl::setScale(double scale)
{
    // The scene has to be told while boundingRect() still returns the old size, or its item index
    // goes stale.
    prepareGeometryChange();
    m_scale = scale;
    updateDiameters();
    if (m_lever)
        m_lever->setScale(scale);
}

void RotationControl::setColor(QColor color)
{
    m_color = color;
    if (m_lever)
        m_lever->setColor(color);
    update();
}

void RotationControl::setHandleVisible(bool visible)
{
    setVisible(visible);
    if (m_lever)
        m_lever->setVisible(visible);
    // A direct setVisible(true) would skip this postponed placement.
    if (visible && m_placementPending) {
        m_placementPending = false;
        placeOnLever();
        updateLever();
    }
}

void RotationControl::followCenter(QPointF center)
{
    setCenter(center);
    if (!isVisible()) {
        m_placementPending = true;
        return;
    }
    m_placementPending = false;
    placeOnLever();
    updateLever();
}

QRectF RotationControl::boundingRect() const
{
    const double b = m_boundingDiameter;
    return QRectF(-b / 2, -b / 2, b, b);
}

QPainterPath RotationControl::shape() const
{
    const double s = m_shapeDiameter;
    QPainterPath path;
    path.addEllipse(QRectF(-s / 2, -s / 2, s, s));
    return path;
}

void RotationControl::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(QBrush(m_color));
    const double before = m_boundingDiameter;
    updateDiameters();
    if (before != m_boundingDiameter)
        prepareGeometryChange();
    const double scale = m_scale > 0.000001 ? m_scale : 1.0;
    // The width is cut to a whole number: 4 at scale 0.5, and 0 at scale 3, which Qt draws as a
    // one-pixel cosmetic line.
    painter->setPen(QPen(Qt::black, static_cast<int>(m_outlineWidth / scale)));
    const double d = m_drawnDiameter;
    painter->drawEllipse(QRectF(-d / 2, -d / 2, d, d));
    painter->restore();
}

void RotationControl::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    setCursor(centredCursor(QStringLiteral(":/Resource/Image/cabinet/rotation_press.png")));
    m_pressed = true;
    // Accepting the press makes the disc the mouse grabber, so the moves and the release arrive
    // here too.
    event->accept();
}

void RotationControl::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    updateLever();
    event->accept();
}

void RotationControl::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    setCursor(Qt::ArrowCursor);
    placeOnLever();
    updateLever();
    event->accept();
}

void RotationControl::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(centredCursor(QStringLiteral(":/Resource/Image/cabinet/rotation_hover.png")));
    event->accept();
}

void RotationControl::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(Qt::ArrowCursor);
    event->accept();
}

void RotationControl::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(centredCursor(QStringLiteral(":/Resource/Image/cabinet/rotation_hover.png")));
    event->accept();
}
