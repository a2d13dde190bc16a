#pragma once

#include "screencanvas_export.h"

#include "enum_CabinetType.h"

#include <QColor>
#include <QGraphicsScene>
#include <QList>
#include <QMap>
#include <QPointF>

#include <functional>

class CabinetBaseItem;
class CabinetInScreenModelData;
class QGraphicsItem;

// The cabinets of one screen as items of one kind, created from their
// monitoring records, placed and rotated as the records say; the scene owns them.
class SCREENCANVAS_EXPORT ScreenCanvasScene : public QGraphicsScene
{
    Q_OBJECT
public:
    ScreenCanvasScene();
    ~ScreenCanvasScene() override;

    // Replaces every item the scene made by one item per record, all of the kind.
    void addCabinets(QList<CabinetInScreenModelData*> cabinets, enum_CabinetType kind);
    // One item of the kind for the record; null (nothing added) for a null
    // record or an unknown kind.
    CabinetBaseItem* addCabinet(CabinetInScreenModelData* cabinet, enum_CabinetType kind);
    void destroyItemsInScene();
    QList<CabinetBaseItem*> cabinetItems() const;

    void rotateItem(QGraphicsItem* item, const double& angle, const QPointF& origin);
    static QPointF calculatePositionAfterRotation(const QPointF& point, const QPointF& centre, const double& angle);
    void setSceneBackgroundColor(const QColor& color);
    double scale() const;
    void setScale(const double& scale);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    using Factory = std::function<CabinetBaseItem*(CabinetInScreenModelData*)>;

    double m_scale = 1.0;
    QList<CabinetBaseItem*> m_items;
    QMap<int, Factory> m_factories;
};
