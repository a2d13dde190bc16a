/*
 * Stateless helpers that switch device frames in and out of their edit mode; the mode itself is
 * held by the frames and cabinets passed in. For a switch, dressButton sets the frame's button and
 * returns the operation to announce, while applyToCabinets confines the frame's own cabinets and
 * freezes or thaws the rest. An item added during the mode goes through follow, which applies the
 * same freezing rule to that single item. The device's model ID decides throughout between turning
 * and shifting.
 */
#include "DeviceEditMode.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceBtnItem.h"
#include "DeviceControl.h"
#include "LineControl.h"
#include "RotationCenterControl.h"

#include <QCoreApplication>

namespace DeviceEditMode {

namespace {

// Qt resource paths, handed to setImagePaths in the order normal, hover, pressed.
const QString CloseNormal = QStringLiteral(":/Resource/Image/screenScene/svgbtn_close_normal.svg");
const QString CloseHover = QStringLiteral(":/Resource/Image/screenScene/svgbtn_close_hover.svg");
const QString ClosePressed = QStringLiteral(":/Resource/Image/screenScene/svgbtn_close_pressed.svg");
const QString RotationNormal = QStringLiteral(":/Resource/Image/screenScene/svgbtn_rotation_normal.svg");
const QString RotationHover = QStringLiteral(":/Resource/Image/screenScene/svgbtn_rotation_hover.svg");
const QString RotationPressed = QStringLiteral(":/Resource/Image/screenScene/svgbtn_rotation_pressed.svg");
const QString OffsetNormal = QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_normal.svg");
const QString OffsetHover = QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_hover.svg");
const QString OffsetPressed = QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_pressed.svg");

// The texts keep the scene's translation context.
QString closeText()
{
    // Looked up at each call rather than stored, so the text matches the translator installed at
    // that moment; tool tips already set need retranslateButtons.
    return QCoreApplication::translate("ScreenScene", "关闭");
}

QString turnText(bool turns)
{
    return turns ? QCoreApplication::translate("ScreenScene", "旋转")
                 : QCoreApplication::translate("ScreenScene", "偏移");
}

bool turns(DeviceControl* frame)
{
    const DeviceBaseInfo* device = frame->getDeviceInfo();
    // A frame without device information counts as one that only shifts.
    return device && CommonFunction::isDeviceSurpportRotation(device->getDevModelID());
}

} // namespace

bool sameDevice(const DeviceBaseInfo* a, const DeviceBaseInfo* b)
{
    // Two null devices do not match, so a missing device never finds a frame.
    return a && b && a->getDeviceID() == b->getDeviceID() && a->getCommPortName() == b->getCommPortName();
}

OperateDeviceItemStatus operationOf(const DeviceBaseInfo* device)
{
    return CommonFunction::isDeviceSurpportRotation(device->getDevModelID()) ? OperateRotate : OperateOffset;
}

DeviceControl* frameOtherThan(const QList<DeviceControl*>& frames, const DeviceControl* frame)
{
    for (DeviceControl* other : frames) {
        // With a null frame nothing is excluded, and the first frame in edit mode is returned.
        if (other != frame && other->isEditMode())
            return other;
    }
    return nullptr;
}

bool hasFrameFor(const QList<DeviceControl*>& frames, const QGraphicsScene* scene, const CabinetControl* cabinet)
{
    if (!cabinet)
        return false;
    const DeviceBaseInfo* device = cabinet->getCabinetInfo()->getDeviceInfo();
    for (DeviceControl* frame : frames) {
        // The scene is compared too, because a frame for the same device in another scene does not
        // count.
        if (frame->scene() == scene && sameDevice(frame->getDeviceBaseInfo(), device))
            return true;
    }
    return false;
}

void follow(QGraphicsItem* item, const DeviceControl* edited)
{
    // With no edited frame everything is inside, so follow enables the item. An end that is not a
    // cabinet also counts as inside, which leaves the decision to the line's other end. A line
    // from the edited frame's cabinet to another frame's cabinet gives true and false, so it is
    // disabled.
    const auto inside = [edited](QGraphicsItem* end) {
        const CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(end);
        return !edited || !cabinet || cabinet->getDeviceControl() == edited;
    };
    if (qgraphicsitem_cast<CabinetControl*>(item))
        item->setEnabled(inside(item));
    else if (auto* line = qgraphicsitem_cast<LineControl*>(item))
        line->setEnabled(inside(line->getStartItem()) && inside(line->getEndItem()));
}

OperateDeviceItemStatus dressButton(DeviceControl* frame, bool enter)
{
    DeviceBtnItem* button = frame->getDeviceBtnItem();
    if (enter) {
        if (button) {
            button->setImagePaths(CloseNormal, CloseHover, ClosePressed);
            button->setToolTip(closeText());
        }
        // The result names what the button does next, so entering yields the exit operation; it is
        // returned even when the frame has no button.
        return OperateExit;
    }
    const bool rotates = CommonFunction::isDeviceSurpportRotation(frame->getDeviceBaseInfo()->getDevModelID());
    if (button) {
        if (rotates)
            button->setImagePaths(RotationNormal, RotationHover, RotationPressed);
        else
            button->setImagePaths(OffsetNormal, OffsetHover, OffsetPressed);
        button->setToolTip(turnText(rotates));
    }
    return rotates ? OperateRotate : OperateOffset;
}

void applyToCabinets(const QList<CabinetControl*>& cabinets, DeviceControl* frame, bool enter)
{
    // Leaving hands the cabinets an empty rectangle in place of the frame's.
    const QRectF moveRect = enter ? frame->getFrameRect() : QRectF(0, 0, 0, 0);
    for (CabinetControl* cabinet : cabinets) {
        if (cabinet->getDeviceControl() == frame) {
            cabinet->setEditMode(enter);
            cabinet->setMoveRect(moveRect);
            continue;
        }
        cabinet->setEnabled(!enter);
        // Lines are reached through the cabinets outside the frame. A line joining an inside
        // cabinet to an outside one is therefore frozen from its outside end, while a line between
        // two inside cabinets is left alone.
        if (QGraphicsItem* in = cabinet->getInLineItem())
            in->setEnabled(!enter);
        if (QGraphicsItem* out = cabinet->getOutLineItem())
            out->setEnabled(!enter);
    }
}

void showTurnHandle(CabinetControl* cabinet, QGraphicsScene* scene)
{
    if (!CommonFunction::isDeviceSurpportRotation(cabinet->getCabinetInfo()->getDeviceInfo()->getDevModelID()))
        return;
    RotationCenterControl* handle = cabinet->getRotationCenterControl();
    // A handle qualifies by its home scene or its present one, so one that is currently out of
    // this scene is still brought back; a handle belonging elsewhere is left untouched.
    if (handle && (handle->homeScene() == scene || handle->scene() == scene)) {
        handle->enterHomeScene();
        handle->show();
    }
}

void retranslateButtons(const QList<DeviceControl*>& frames, DeviceControl* current, bool editMode)
{
    for (DeviceControl* frame : frames) {
        // Null entries are tolerated here, unlike in frameOtherThan and hasFrameFor.
        DeviceBtnItem* button = frame ? frame->getDeviceBtnItem() : nullptr;
        if (!button)
            continue;
        button->setToolTip(editMode ? closeText() : turnText(turns(current ? current : frame)));
    }
}

} // namespace DeviceEditMode
