#include "deleteCabinetCommand.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDocument.h"

namespace {

void rotateAbout(QGraphicsItem* item, double angle, const QPointF& origin)
{
    item->setTransformOriginPoint(origin);
    item->setRotation(angle);
}

} // namespace

deleteCabinetCommand::deleteCabinetCommand(ScreenDocument* document, CabinetControl* item, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
    , m_item(item)
    , m_guard(item)
{
    if (m_item) {
        m_position = m_item->scenePos();
        m_deviceType = m_item->getCabinetInfo()->getDeviceInfo()->getDevModelID();
    }
}

deleteCabinetCommand::~deleteCabinetCommand()
{
    if (m_holdsItemOut && m_guard && !m_guard->scene()) {
        delete m_guard.data();
    }
}

void deleteCabinetCommand::redo()
{
    if (!m_item || !m_document) {
        return;
    }
    CabinetInfo* info = m_item->getCabinetInfo();
    m_reattach = m_item->getDeviceControl() && !m_item->hasLine();
    // Undo puts the cabinet back unturned, then turns it again.
    rotateAbout(m_item, 0.0, m_item->getRotationCenter());
    m_position = m_item->scenePos();
    m_rotationCentre = m_item->getRotationCenter();
    m_recordCentre = info->getRotationCenter();
    m_modelId = info->getModelId();
    m_offsetX = info->getOffsetX();
    m_offsetY = info->getOffsetY();
    m_document->removeItemNoUndo(m_item, true);
    info->setOffsetX(0);
    info->setOffsetY(0);
    m_holdsItemOut = true;
    m_document->clearSelection();
    m_document->redraw();
}

void deleteCabinetCommand::undo()
{
    if (!m_item || !m_document) {
        return;
    }
    CabinetInfo* info = m_item->getCabinetInfo();
    m_item->setPos(m_position);
    // The property form sets the type alone; the device keeps its name.
    info->getDeviceInfo()->setProperty("DeviceType", m_deviceType);
    info->setModelId(m_modelId);
    info->setOffsetX(m_offsetX);
    info->setOffsetY(m_offsetY);
    m_document->putItemIntoScene(m_item, true);
    m_holdsItemOut = false;
    if (m_reattach) {
        m_document->joinDeviceFrame(m_document->idOf(m_item));
    }
    m_item->setRotationCenter(CabinetControl::plainScenePos(m_item) + m_rotationCentre);
    info->setRotationCenter(m_recordCentre);
    rotateAbout(m_item, info->getRotationAngle(), m_item->getRotationCenter());
    m_document->clearSelection();
    m_document->redraw();
}
