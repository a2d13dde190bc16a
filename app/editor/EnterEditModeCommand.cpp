#include "EnterEditModeCommand.h"

#include "CabinetControl.h"
#include "DeviceControl.h"
#include "ScreenDocument.h"

EnterEditModeCommand::EnterEditModeCommand(ScreenDocument* document, QList<QGraphicsItem*> items, bool isSetting,
                                           QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_document(document)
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
    if (!m_document) {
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
    m_document->applyDeviceEditMode(frame, enter);
    frame->setEditMode(enter);
}
