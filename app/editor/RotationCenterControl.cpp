#include "RotationCenterControl.h"

#include "EditorTypes.h"
#include "ItemChangeAnswer.h"
#include "RotationControl.h"
#include "RotationLeverControl.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

const double kSceneExtent = CanvasSize;

} // namespace

RotationCenterControl::RotationCenterControl() : QObject(nullptr), QGraphicsItem(nullptr)
{
    setAcceptDrops(false);
    // The flags at once: each change is announced to itemChange on its own.
    setFlags((flags() | ItemIsMovable | ItemSendsGeometryChanges) & ~(ItemIsSelectable | ItemIsFocusable));
    setPos(0, 0);
    setZValue(3.2);
    m_rotationControl = new RotationControl();
}

RotationCenterControl::~RotationCenterControl()
{
    RotationControl* handle = m_rotationControl.data();
    m_rotationControl = nullptr;
    delete handle;
}

void RotationCenterControl::setCenterPosition(double x, double y)
{
    setCenterPosition(QPointF(x, y));
}

void RotationCenterControl::setCenterPosition(QPointF point)
{
    // The lever knob is placed from the centre below; moving it along first
    // would only move it twice, and the lever is drawn once, from the new
    // centre to the placed knob.
    m_placing = true;
    setPos(point);
    m_placing = false;
    // While hidden the knob catches up when shown: a whole screen's step
    // need not reach thousands of knobs nobody sees.
    if (m_handlesHidden) {
        m_knobBehind = true;
        return;
    }
    if (m_rotationControl)
        m_rotationControl->followCenter(point);
}

void RotationCenterControl::setHomeScene(QGraphicsScene* scene)
{
    m_home = scene;
}

void RotationCenterControl::enterHomeScene()
{
    QGraphicsScene* home = m_home.data();
    if (!home)
        return;
    RotationControl* knob = m_rotationControl.data();
    QGraphicsItem* lever = knob ? knob->lever() : nullptr;
    for (QGraphicsItem* part : {static_cast<QGraphicsItem*>(this), static_cast<QGraphicsItem*>(knob), lever}) {
        if (!part || part->scene() == home)
            continue;
        if (part->scene())
            part->scene()->removeItem(part);
        m_mayBeInScene = true;
        home->addItem(part);
    }
}

void RotationCenterControl::setHandlesVisible(bool visible)
{
    // Every deselected cabinet hides its handles: those already hidden are
    // not walked again (three items each, over thousands of cabinets).
    if (!visible && m_handlesHidden)
        return;
    if (visible)
        enterHomeScene();
    if (visible && m_knobBehind) {
        m_knobBehind = false;
        if (m_rotationControl)
            m_rotationControl->followCenter(pos());
    }
    setVisible(visible);
    if (m_rotationControl)
        m_rotationControl->setHandleVisible(visible);
    m_handlesHidden = !visible;
}

void RotationCenterControl::updateLever()
{
    if (m_rotationControl)
        m_rotationControl->updateLever();
}

void RotationCenterControl::setColor(QColor color)
{
    m_color = color;
    if (m_rotationControl)
        m_rotationControl->setColor(color);
    update();
}

void RotationCenterControl::updateDiameters()
{
    if (!(m_scale > 0.000001))
        return;
    m_outerSceneDiameter = m_outerDiameter / m_scale;
    m_innerSceneDiameter = m_innerDiameter / m_scale;
}

void RotationCenterControl::slot_setCurrScale(double scale)
{
    // The geometry follows the scale at once, not only at the next paint.
    prepareGeometryChange();
    m_scale = scale;
    updateDiameters();
    if (m_rotationControl)
        m_rotationControl->setScale(scale);
}

QRectF RotationCenterControl::boundingRect() const
{
    const double d = m_outerSceneDiameter;
    return QRectF(-d / 2, -d / 2, d, d);
}

QPainterPath RotationCenterControl::shape() const
{
    QPainterPath path;
    path.addEllipse(boundingRect());
    return path;
}

void RotationCenterControl::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const double before = m_outerSceneDiameter;
    updateDiameters();
    if (before != m_outerSceneDiameter)
        prepareGeometryChange();
    const double D = m_outerSceneDiameter;
    const double d = m_innerSceneDiameter;
    QPen pen(m_color);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(QBrush(m_color));
    painter->drawEllipse(QRectF(-D / 2, -D / 2, D, D));
    QPen black(Qt::black);
    black.setCosmetic(true);
    painter->setPen(black);
    painter->setBrush(QBrush(Qt::black));
    painter->drawEllipse(QRectF(-d / 2, -d / 2, d, d));
    painter->restore();
}

void RotationCenterControl::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_lastPoint = scenePos();
    }
}

void RotationCenterControl::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_pressed)
        return;
    QGraphicsItem::mouseMoveEvent(event);

    // Keep the whole disc on the canvas (the handle has no parent item).
    const double half = m_outerSceneDiameter / 2;
    if (scenePos().x() - half < 0)
        setPos(half, scenePos().y());
    if (scenePos().y() - half < 0)
        setPos(scenePos().x(), half);
    if (scenePos().x() + half > kSceneExtent)
        setPos(kSceneExtent - half, scenePos().y());
    if (scenePos().y() + half > kSceneExtent)
        setPos(scenePos().x(), kSceneExtent - half);

    if (!m_held && m_rotationControl) {
        const QPointF p = event->scenePos();
        m_rotationControl->moveBy(p.x() - m_lastPoint.x(), p.y() - m_lastPoint.y());
        m_lastPoint = p;
        m_rotationControl->setCenter(p);
        m_rotationControl->updateLever();
    }
}

void RotationCenterControl::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseReleaseEvent(event);
    m_pressed = false;
    emit signal_rotationCenterChanged(this, true);
}

QVariant RotationCenterControl::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged) {
        emit signal_rotationCenterChanged(this, m_changeFinished);
        if (!m_placing)
            updateLever();
    }
    // Shown some other way: the next hide must reach the handles again.
    if (change == ItemVisibleHasChanged && value.toBool())
        m_handlesHidden = false;
    return ItemChangeAnswer::of(change, value);
}
