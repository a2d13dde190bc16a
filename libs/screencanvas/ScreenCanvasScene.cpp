/*
 * Builds the cabinet items of a screen from their records and owns them. A map from cabinet kind
 * to factory function chooses the item class, and m_items lists what was created, in order, for
 * lookup and teardown. The scale is only stored here; the canvas view writes it after each zoom.
 */
#include "ScreenCanvasScene.h"

#include "CabinetBaseItem.h"
#include "CabinetInScreenModelData.h"
#include "ErrorRateCabinetItem.h"
#include "FanCabinetItem.h"
#include "MonitorCardConfigItem.h"
#include "PowerSupplyCabinetItem.h"

#include <QBrush>

#include <cmath>

namespace {

// Gives each item class's constructor the same signature, so that they can all be stored in one
// map.
template <typename Item>
CabinetBaseItem* make(CabinetInScreenModelData* cabinet)
{
    return new Item(cabinet);
}

} // namespace

ScreenCanvasScene::ScreenCanvasScene()
    : QGraphicsScene(nullptr)
{
    setItemIndexMethod(QGraphicsScene::NoIndex);
    setBackgroundBrush(QBrush(QColor(120, 119, 119), Qt::SolidPattern));
    // A new kind needs an entry here; without one addCabinet() creates nothing for it.
    m_factories.insert(CabinetType_Base, &make<CabinetBaseItem>);
    m_factories.insert(CabinetType_ErrorRate, &make<ErrorRateCabinetItem>);
    m_factories.insert(CabinetType_MonitorCard, &make<MonitorCardConfigItem>);
    m_factories.insert(CabinetType_Fan, &make<FanCabinetItem>);
    m_factories.insert(CabinetType_PowerSupply, &make<PowerSupplyCabinetItem>);
}

ScreenCanvasScene::~ScreenCanvasScene()
{
    // Done while m_items still exists, before the base class destroys whatever is left in the
    // scene.
    destroyItemsInScene();
}

void ScreenCanvasScene::addCabinets(QList<CabinetInScreenModelData*> cabinets, enum_CabinetType kind)
{
    destroyItemsInScene();
    m_items.reserve(cabinets.size());
    // Null records are skipped by addCabinet(), so there can be fewer items than records.
    for (CabinetInScreenModelData* cabinet : cabinets)
        addCabinet(cabinet, kind);
}

CabinetBaseItem* ScreenCanvasScene::addCabinet(CabinetInScreenModelData* cabinet, enum_CabinetType kind)
{
    const auto factory = m_factories.constFind(kind);
    if (!cabinet || factory == m_factories.constEnd())
        return nullptr;
    CabinetBaseItem* item = (*factory)(cabinet);
    addItem(item);
    m_items.append(item);
    const double angle = cabinet->getRotationAngle();
    if (std::fabs(angle) > 1e-6) {
        const QPointF centre(cabinet->getRotationCenterX(), cabinet->getRotationCenterY());
        // The record's centre is in scene coordinates, while the transform origin is relative to
        // the item. A centre of (300, 200) and an item at (100, 50) give the origin (200, 150).
        // Cabinets with a common centre and angle thus turn together as one block.
        rotateItem(item, angle, centre - item->pos());
    }
    return item;
}

void ScreenCanvasScene::destroyItemsInScene()
{
    // Removed first first: without an index the scene finds each item by a
    // search from the front of its lists, so this order keeps every removal
    // short and the whole teardown linear (last first made it quadratic).
    for (CabinetBaseItem* item : qAsConst(m_items)) {
        // Removing an item hands its ownership back, so it has to be deleted here.
        removeItem(item);
        delete item;
    }
    m_items.clear();
}

QList<CabinetBaseItem*> ScreenCanvasScene::cabinetItems() const
{
    return m_items;
}

// The angle is in degrees and the origin in the item's own coordinates.
void ScreenCanvasScene::rotateItem(QGraphicsItem* item, const double& angle, const QPointF& origin)
{
    if (!item)
        return;
    item->setTransformOriginPoint(origin);
    item->setRotation(angle);
}

// Unlike rotateItem() this takes radians. With the centre at (0, 0) and an angle of pi / 2, the
// point (10, 0) moves to (0, 10), which is clockwise on screen because y grows downwards.
QPointF ScreenCanvasScene::calculatePositionAfterRotation(const QPointF& point, const QPointF& centre,
                                                          const double& angle)
{
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    return QPointF(centre.x() + dx * std::cos(angle) - dy * std::sin(angle),
                   centre.y() + dx * std::sin(angle) + dy * std::cos(angle));
}

void ScreenCanvasScene::setSceneBackgroundColor(const QColor& color)
{
    setBackgroundBrush(QBrush(color, Qt::SolidPattern));
}

double ScreenCanvasScene::scale() const { return m_scale; }
void ScreenCanvasScene::setScale(const double& scale) { m_scale = scale; }

void ScreenCanvasScene::mousePressEvent(QGraphicsSceneMouseEvent* event) { QGraphicsScene::mousePressEvent(event); }
void ScreenCanvasScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event) { QGraphicsScene::mouseMoveEvent(event); }
void ScreenCanvasScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) { QGraphicsScene::mouseReleaseEvent(event); }
void ScreenCanvasScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
}
