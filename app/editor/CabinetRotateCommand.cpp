#include "CabinetRotateCommand.h"

#include "CabinetInfo.h"
#include "ScreenDocument.h"

#include <cmath>

CabinetRotateCommand::CabinetRotateCommand(ScreenDocument* document, CabinetId cabinet, QPointF origin, double newAngle,
                                           double oldAngle, QUndoCommand* parent, bool refitsGroup)
    : QUndoCommand(parent)
    , m_document(document)
    , m_cabinet(cabinet)
    , m_origin(origin)
    , m_newAngle(normalizeAngle(newAngle))
    , m_oldAngle(oldAngle)
    , m_refitsGroup(refitsGroup)
{
    if (const CabinetInfo* record = document ? document->cabinetRecord(cabinet) : nullptr)
        m_oldCenter = record->getRotationCenter();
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
    if (m_document)
        m_document->turnCabinet(m_cabinet, m_newAngle, m_oldCenter, m_origin, m_refitsGroup);
}

void CabinetRotateCommand::undo()
{
    if (!m_document)
        return;
    // The centre goes back first: the cabinet keeps its turn about it.
    m_document->placeRotationCentre(m_cabinet, m_oldCenter, false);
    m_document->turnCabinet(m_cabinet, m_oldAngle, m_oldCenter, m_origin, m_refitsGroup);
}
