#include "PastePlacement.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetPlacement.h"
#include "CabinetRotation.h"
#include "ClipboardKeeper.h"
#include "EditorState.h"
#include "EditorTypes.h"
#include "RotationCenterControl.h"
#include "RotationControl.h"
#include "ScreenDocument.h"
#include "StructCabinet.h"

#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

namespace PastePlacement {

namespace {

constexpr double PasteStep = 20.0;

// The four corners of a w x h cabinet turned by `angle` degrees about any
// point, relative to its turned top-left corner (its scene position).
QPolygonF turnedCorners(double w, double h, double angle)
{
    return QTransform().rotate(angle).map(QPolygonF(QRectF(0, 0, w, h)));
}

} // namespace

QList<QPointF> positions(const QList<QGraphicsItem*>& copied, const QPointF& contextPos)
{
    const bool atContext = !contextPos.isNull();
    QPointF offset = EditorState::pasteOffset();
    QPointF topLeft(std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    if (atContext) {
        for (QGraphicsItem* item : qAsConst(copied)) {
            topLeft.setX(std::min(topLeft.x(), item->scenePos().x()));
            topLeft.setY(std::min(topLeft.y(), item->scenePos().y()));
        }
        // The next plain paste steps on from the copied place again, not
        // from the clipboard's top-left.
        EditorState::setPasteOffset(QPointF(0, 0));
    } else {
        offset += QPointF(PasteStep, PasteStep);
        EditorState::setPasteOffset(offset);
    }

    // Where each clone's turned top-left corner goes, and the set's extent.
    QList<QPointF> corners;
    QRectF extent;
    for (QGraphicsItem* item : qAsConst(copied)) {
        const CabinetControl* cabinet = qgraphicsitem_cast<const CabinetControl*>(item);
        QPointF at = atContext ? item->scenePos() + contextPos - topLeft : item->scenePos() + offset;
        at = QPointF(std::abs(at.x()), std::abs(at.y()));
        corners.append(at);
        const QRectF turned
            = turnedCorners(cabinet->getWidth(), cabinet->getHeight(), cabinet->getCabinetInfo()->getRotationAngle())
                  .boundingRect()
                  .translated(at);
        extent = extent.isNull() ? turned : extent.united(turned);
    }

    // The set keeps its shape and stays on the canvas (its left and top
    // edges win when it is larger than the canvas).
    const auto shiftInto = [](double low, double high) {
        if (low < 0.0) {
            return -low;
        }
        if (high > CanvasSize) {
            return std::max(double(CanvasSize) - high, -low);
        }
        return 0.0;
    };
    const QPointF shift(shiftInto(extent.left(), extent.right()), shiftInto(extent.top(), extent.bottom()));

    // Item positions: a clone turns about its centre (rotation point 4), so
    // its unturned position lies that far from its turned corner.
    QList<QPointF> positions;
    for (int i = 0; i < copied.size(); ++i) {
        const CabinetControl* cabinet = qgraphicsitem_cast<const CabinetControl*>(copied.at(i));
        const QPointF centre(cabinet->getWidth() / 2.0, cabinet->getHeight() / 2.0);
        const QPointF turnedCentre = QTransform().rotate(cabinet->getCabinetInfo()->getRotationAngle()).map(centre);
        positions.append(corners.at(i) + shift - (centre - turnedCentre));
    }
    return positions;
}

CabinetControl* unwiredClone(ScreenDocument& document, const CabinetControl* copied, const QPointF& position,
                             const QString& language)
{
    CabinetControl* clone = ClipboardKeeper::cloneOf(copied);
    CabinetInfo* info = clone->getCabinetInfo();
    clone->setPos(position);
    info->setPositionX(clone->scenePos().x());
    info->setPositionY(clone->scenePos().y());
    if (CabinetCenterControl* centre = clone->getCabinetCenterControl()) {
        centre->setCabinetSize(qRound(clone->getWidth()), qRound(clone->getHeight()));
    }
    info->setRotationCenter(QPointF(0, 0));
    CabinetRotation::applyRotatePoint(clone, RotateCenter);

    // No device, port, port name or model.
    StructCabinet none;
    none.deviceIndex = -1;
    none.portIndex = -1;
    none.deviceType = -1;
    none.onlineState = 0;
    clone->setPortInfo(none, 0xFFFF);
    info->setModelId(-1);
    info->setStrCommPortName(QString());
    // The device frame's offsets went with the wiring.
    info->setOffsetX(0);
    info->setOffsetY(0);
    // No group item holds the clone; a kept group id would put it into that
    // group (or a group of that number on another screen) at the next load.
    info->setGroupID(0);
    info->setGroupName(QString());
    info->setGroupCenterX(0.0);
    info->setGroupCenterY(0.0);
    if (!document.screenName().isEmpty()) {
        info->setScreenName(document.screenName());
    }
    clone->slot_sysLanguageChanged(nullptr, language);
    return clone;
}

void turnAsRecorded(ScreenDocument& document, CabinetControl* clone, double scale)
{
    clone->setScale(scale);
    clone->setTransformOriginPoint(clone->getRotationCenter());
    clone->setRotation(clone->getCabinetInfo()->getRotationAngle());
    if (RotationCenterControl* handle = clone->getRotationCenterControl()) {
        if (RotationControl* lever = handle->rotationControl()) {
            lever->setLeverLength(CabinetPlacement::leverLength(clone->getHeight()));
        }
        handle->setCenterPosition(clone->mapToScene(clone->getRotationCenter()));
    }
    CabinetRotation::placeRotationHandle(clone);
}

} // namespace PastePlacement
