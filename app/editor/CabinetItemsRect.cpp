#include "CabinetItemsRect.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"

#include <QPolygonF>

#include <cmath>

namespace {

// Scene outline of a cabinet. An unturned cabinet's record holds its place,
// also while the toolkit's position change it announces is still pending; a
// turned one is measured as its item shows it. sceneTransform() brings the
// toolkit's cached transform up to date (mapToScene() may not).
QRectF cabinetOutline(const CabinetControl* cabinet)
{
    const CabinetInfo* info = cabinet->getCabinetInfo();
    if (info && std::fabs(info->getRotationAngle()) <= 0.000001 && cabinet->rotation() == 0.0
        && cabinet->transform().isIdentity())
        return QRectF(info->getPosX(), info->getPosY(), cabinet->getWidth(), cabinet->getHeight());
    return cabinet->sceneTransform().mapRect(QRectF(0, 0, cabinet->getWidth(), cabinet->getHeight()));
}

template<typename Outline>
QRectF unite(const QList<QGraphicsItem*>& items, Outline outline)
{
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (QGraphicsItem* item : items) {
        if (!item || item->type() != CabinetControl::Type)
            continue;
        auto* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet)
            continue;
        const QRectF r = outline(cabinet);
        // Started from the first cabinet, never from a sentinel value; a
        // cabinet of zero size still counts (QRectF::united would skip it).
        left = any ? qMin(left, r.left()) : r.left();
        top = any ? qMin(top, r.top()) : r.top();
        right = any ? qMax(right, r.right()) : r.right();
        bottom = any ? qMax(bottom, r.bottom()) : r.bottom();
        any = true;
    }
    return any ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}

} // namespace

QRectF cabinetItemsRect(const QList<QGraphicsItem*>& items)
{
    return unite(items, cabinetOutline);
}
