// Device replacement and release, the device edit mode, and the cabinet
// requests that the main window carries to the receiving cards.
#include "ScreenScene.h"

#include "CabinetControl.h"
#include "DeviceCabinets.h"
#include "DeviceControl.h"
#include "DeviceEditMode.h"
#include "EnterEditModeCommand.h"

#include <QUndoStack>

// ---- device replacement and release ------------------------------------------

void ScreenScene::deleteDeviceCabinets(DeviceBaseInfo* device)
{
    if (!device)
        return;
    // A copy: the record may belong to a cabinet that goes.
    const DeviceBaseInfo wanted(*device);
    QList<CabinetControl*> doomed = DeviceCabinets::ofDevice(cabinetsInScene(), wanted);
    while (!doomed.isEmpty())
        deleteItem(doomed.takeFirst());
}

void ScreenScene::replaceDevice(DeviceBaseInfo* oldDevice, DeviceBaseInfo* newDevice)
{
    if (!oldDevice || !newDevice)
        return;
    const DeviceBaseInfo from(*oldDevice);
    const DeviceBaseInfo to(*newDevice);
    const QList<CabinetControl*> cabinets = DeviceCabinets::ofDevice(cabinetsInScene(), from);
    // One undo step of its own, so that the steps before it still find the
    // wiring they made when they are undone.
    m_wiring.begin();
    if (DeviceControl* frame = DeviceCabinets::frameOf(m_document->deviceFrames(), from))
        destroyDeviceFrame(frame);
    DeviceCabinets::moveToDevice(*m_document, cabinets, to);
    m_wiring.end();
}

void ScreenScene::releaseDeviceCabinets(signed char deviceIndex, const QString& portName)
{
    DeviceCabinets::release(*m_document, m_wiring, cabinetsInScene(), deviceIndex, portName);
    emit sceneHasChangedSignal(this);
    update();
}

// ---- device edit mode --------------------------------------------------------

void ScreenScene::followDeviceEditMode(QGraphicsItem* item)
{
    DeviceEditMode::follow(item, m_deviceEditMode ? DeviceEditMode::frameOtherThan(m_document->deviceFrames(), nullptr)
                                                  : nullptr);
}

void ScreenScene::slot_enterEditMode(DeviceControl* frame, bool isSetting)
{
    if (!frame || !m_document->hasDeviceFrame(frame))
        return;
    // One frame at a time: the scene keeps one edit-mode origin, and another
    // frame's switch would leave the first one in edit mode for good.
    if (DeviceEditMode::frameOtherThan(m_document->deviceFrames(), frame)) {
        frame->setEditMode(false);
        return;
    }
    m_currentDeviceControl = frame;
    m_document->undoStack()->beginMacro(QString());
    m_document->undoStack()->push(new EnterEditModeCommand(m_document, frame->getCabinetItems(), isSetting));
    keepDeviceCabinetsOrigin(frame, isSetting);
    m_document->undoStack()->endMacro();
}

void ScreenScene::keepDeviceCabinetsOrigin(DeviceControl* frame, bool enter)
{
    const QList<QGraphicsItem*> cabinets = frame ? frame->getCabinetItems() : QList<QGraphicsItem*>();
    const auto topLeft = [this, &cabinets]() { return getRotatedItemsRect(cabinets).topLeft(); };
    if (QUndoCommand* back = frame ? m_editModeOrigin.follow(*m_document, cabinets, enter, topLeft) : nullptr)
        m_document->undoStack()->push(back);
}

void ScreenScene::slot_currDeviceModeChanged(OperateDeviceItemStatus status)
{
    // No current frame once the last one went.
    DeviceControl* frame = getCurrDeviceControl();
    if (frame && m_document->hasDeviceFrame(frame) && m_currentDevice
        && DeviceEditMode::sameDevice(frame->getDeviceBaseInfo(), m_currentDevice))
        slot_enterEditMode(frame, int(status) < int(OperateExit));
}

// ---- cabinet requests ------------------------------------------------------------

void ScreenScene::updateCabinetPara()
{
    emit paraUpdateCabinets(getSelectedCabinetInfos());
}

void ScreenScene::slot_sendCabinetFirmware()
{
    const QList<CabinetInfo*> records = getSelectedCabinetInfos();
    if (!records.isEmpty())
        emit signal_sendScannerFirmware(records);
}

void ScreenScene::followDocumentFrames()
{
    connect(m_document, &ScreenDocument::deviceEditModeSet, this, [this](const QVector<CabinetId>& ids, bool enter) {
        for (CabinetControl* cabinet : m_document->cabinetItems(ids)) {
            if (DeviceControl* frame = cabinet->getDeviceControl()) {
                applyDeviceEditMode(frame, enter);
                frame->setEditMode(enter);
                return;
            }
        }
    });
}
