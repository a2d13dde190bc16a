#include "EnterEditModeCommand.h"

#include "CabinetControl.h"
#include "DeviceControl.h"
#include "ScreenScene.h"

EnterEditModeCommand::EnterEditModeCommand(ScreenScene* scene, QList<QGraphicsItem*> items, bool isSetting,
                                           QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_scene(scene)
    , m_isSetting(isSetting)
{
    for (QGraphicsItem* item : qAsConst(items)) {
        if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item)) {
            m_cabinets.append(cabinet);
        }
    }
}

EnterEditModeCommand::~EnterEditModeCommand() = default;

void EnterEditModeCommand::redo()
{
    apply(m_isSetting);
}

void EnterEditModeCommand::undo()
{
    apply(!m_isSetting);
}

void EnterEditModeCommand::apply(bool enter)
{
    if (!m_scene) {
        return;
    }
    DeviceControl* frame = nullptr;
    for (const QPointer<CabinetControl>& cabinet : qAsConst(m_cabinets)) {
        if (cabinet && cabinet->getDeviceControl()) {
            frame = cabinet->getDeviceControl();
            break;
        }
    }
    if (!frame) {
        return;
    }
    m_scene->applyDeviceEditMode(frame, enter);
    frame->setEditMode(enter);
}
