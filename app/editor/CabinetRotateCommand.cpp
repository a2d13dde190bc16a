#include "CabinetRotateCommand.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "RotationCenterControl.h"
#include "ScreenDocument.h"

#include <cmath>

CabinetRotateCommand::CabinetRotateCommand(ScreenDocument* document, CabinetControl* item, QPointF origin,
                                           double newAngle, double oldAngle, QUndoCommand* parent, bool refitsGroup)
    : QUndoCommand(parent)
    , m_document(document)
    , m_item(item)
    , m_origin(origin)
    , m_newAngle(normalizeAngle(newAngle))
    , m_oldAngle(oldAngle)
    , m_refitsGroup(refitsGroup)
{
    if (m_item) {
        if (RotationCenterControl* handle = m_item->getRotationCenterControl()) {
            m_handlePos = handle->scenePos();
        }
        m_oldCenter = m_item->getCabinetInfo()->getRotationCenter();
    }
}

CabinetRotateCommand::~CabinetRotateCommand() = default;

double CabinetRotateCommand::normalizeAngle(double angle)
{
    // A turn that is not a number leaves the cabinet upright rather than
    // spreading NaN into its record and outline.
    if (!std::isfinite(angle)) {
        return 0.0;
    }
    double result = std::fmod(angle, 360.0);
    if (result < 0.0) {
        result += 360.0;
    }
    // -1e-20 + 360 rounds to 360; -0.0 becomes 0.
    if (result >= 360.0 || result == 0.0) {
        return 0.0;
    }
    return result;
}

void CabinetRotateCommand::redo()
{
    apply(m_newAngle, m_handlePos);
}

void CabinetRotateCommand::undo()
{
    if (!m_item) {
        return;
    }
    if (RotationCenterControl* handle = m_item->getRotationCenterControl()) {
        handle->setCenterPosition(m_handlePos);
    }
    // The record's own old centre: equal to the handle's place whenever the
    // handle is on the canvas, and exact when it is not.
    apply(m_oldAngle, m_oldCenter);
}

void CabinetRotateCommand::apply(double angle, const QPointF& centre)
{
    if (!m_item || !m_document) {
        return;
    }
    m_item->setTransformOriginPoint(m_origin);
    m_item->setRotation(angle);
    CabinetInfo* info = m_item->getCabinetInfo();
    info->setRotationAngle(static_cast<float>(angle));
    info->setRotationCenter(centre);
    const QPointF pos = m_item->scenePos();
    info->setPositionX(pos.x());
    info->setPositionY(pos.y());
    if (m_refitsGroup) {
        if (GroupControl* group = m_document->getGroupOfItem(m_item)) {
            m_document->refitGroup(group);
        }
    }
    m_document->placeRotationHandle(m_item);
    emit m_item->cabinetPositionChanged(m_item);
}
