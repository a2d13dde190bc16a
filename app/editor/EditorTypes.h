#pragma once

#include <QGraphicsItem>
#include <QMetaType>

// Small value types shared by the layout editor's scene, items, commands and
// view. Kept in one light header so that an item or a command can name them
// without pulling in the whole scene.

// type() codes of the editor's graphics items: UserType plus a fixed offset;
// a dispatcher compares the code before any qgraphicsitem_cast.
// Width and height of every screen's canvas, in pixels.
constexpr int CanvasSize = 30000;

enum EditorItemType : int {
    CabinetCenterControlType = QGraphicsItem::UserType + 1,      // 65537
    CabinetControlType = QGraphicsItem::UserType + 2,            // 65538
    LineControlType = QGraphicsItem::UserType + 3,               // 65539
    GroupControlType = QGraphicsItem::UserType + 4,              // 65540
    DeviceControlType = QGraphicsItem::UserType + 5,             // 65541
    OpacityControlType = QGraphicsItem::UserType + 6,            // 65542
    CabinetsSelectRectControlType = QGraphicsItem::UserType + 10, // 65546
    RotationCenterControlType = QGraphicsItem::UserType + 11,    // 65547
    RotationControlType = QGraphicsItem::UserType + 12,          // 65548
    RotationLeverControlType = QGraphicsItem::UserType + 13,     // 65549
    DeviceSettingBtnItemType = QGraphicsItem::UserType + 14,     // 65550
    DeviceBtnItemType = QGraphicsItem::UserType + 15,            // 65551
};

// Editing mode of one screen's scene.
enum SceneMode : int {
    SelectMode = 0,
    AddCabinetMode = 1,
    AddLineMode = 2,
    RotateMode = 3,
    PanMode = 4, // editing disabled: a drag moves the view
};

// Stored by the scene only; nobody reads it.
enum SceneShowType : int {
    SceneShowNormal = 0,
};

// The eight serpentine wiring patterns of a port chain (start corner, run
// direction). -1 stands for "no wiring" where an int field allows it.
enum LineConnectType : int {
    LineConnectNone = -1,
    LeftTopToRightBottom = 0,
    RightTopToLeftBottom = 1,
    RightBottomToLeftTop = 2,
    LeftBottomToRightTop = 3,
    TopRightToBottomLeft = 4,
    TopLeftToBottomRight = 5,
    BottomLeftToTopRight = 6,
    BottomRightToTopLeft = 7,
};

// What a locate (beacon) notification announces.
enum BeaconStatus : int {
    BeaconStarted = 0,
    BeaconChanged = 1, // cabinets joined or left a running locate
    BeaconStopped = 2,
};

// State of the view's device button (offset / rotate / exit edit mode).
enum OperateDeviceItemStatus : int {
    OperateOffset = 0,
    OperateRotate = 1,
    OperateExit = 2,
    OperateNoDevice = 3, // no device frame is current
};

enum CabinetAlignMentType : int {
    AlignmentLeft = 0,
    AlignmentRight = 1,
    AlignmentTop = 2,
    AlignmentBottom = 3,
    AlignmentVerCenter = 4,
    AlignmentHorCenter = 5,
};

// Rotation reference point of a cabinet or group: a 3 x 3 grid of its
// outline, row by row; any other value means the centre.
enum enumRotatePoint : int {
    RotateTopLeft = 0,
    RotateTopCenter = 1,
    RotateTopRight = 2,
    RotateLeftCenter = 3,
    RotateCenter = 4,
    RotateRightCenter = 5,
    RotateBottomLeft = 6,
    RotateBottomCenter = 7,
    RotateBottomRight = 8,
};

Q_DECLARE_METATYPE(SceneMode)
Q_DECLARE_METATYPE(SceneShowType)
Q_DECLARE_METATYPE(LineConnectType)
Q_DECLARE_METATYPE(BeaconStatus)
Q_DECLARE_METATYPE(OperateDeviceItemStatus)
Q_DECLARE_METATYPE(CabinetAlignMentType)
Q_DECLARE_METATYPE(enumRotatePoint)
