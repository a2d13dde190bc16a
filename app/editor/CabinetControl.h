#pragma once

#include "ItemArena.h"
#include "RotationCenterControl.h"
#include "StructCabinet.h"

#include <QColor>
#include <QFont>
#include <QGraphicsPolygonItem>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

class CabinetCenterControl;
class CabinetInfo;
class DeviceControl;
class LineControl;

// One cabinet of a screen layout on the editor canvas. Owns its record (also
// its QObject parent), its centre handle (a child item) and its rotation
// centre handle (a separate top-level item the scene adds and shows).
// Drawn over (0, 0)-(width, height) of item coordinates.
class CabinetControl : public QObject, public QGraphicsPolygonItem
{
    Q_OBJECT

public:
    TESSMATE_ITEM_ARENA
    enum { Type = QGraphicsItem::UserType + 2 };

    explicit CabinetControl(int kind = 0, CabinetInfo* info = nullptr);
    ~CabinetControl() override;

    int type() const override { return Type; }

    // A new unwired item with this item's display flags, size, scene position
    // and a copy of its record; the caller owns it.
    CabinetControl* clone() const;

    CabinetInfo* getCabinetInfo() const { return m_cabinetInfo; }
    // The document that lists the item takes its record over; the item then
    // borrows it and leaves it to the document when destroyed. Null when the
    // record was handed over already.
    CabinetInfo* handOverRecord()
    {
        if (!m_ownsRecord)
            return nullptr;
        m_ownsRecord = false;
        return m_cabinetInfo;
    }
    double getWidth() const { return m_width; }
    double getHeight() const { return m_height; }
    void setWidth(double width);
    void setHeight(double height);
    void setOnLine(bool online);
    bool isOnline() const;
    bool isShowOnlineState() const { return m_showOnlineState; }
    double getScale() const { return m_scale; }
    void setDeviceControl(DeviceControl* device) { m_deviceControl = device; }
    DeviceControl* getDeviceControl() const { return m_deviceControl; }
    void setPortInfo(const StructCabinet& port, unsigned short connectId);

    void setLines(LineControl* in, LineControl* out);
    bool removeLines(bool in, bool out);
    QGraphicsItem* getInLineItem() const;
    QGraphicsItem* getOutLineItem() const;
    bool hasLine() const { return m_inLine || m_outLine; }
    bool hasInLine() const { return m_inLine != nullptr; }
    bool hasOutLine() const { return m_outLine != nullptr; }
    void highLightLines();
    void notifyPositionChanged();

    void setDragStatus(bool on);
    void setKeepDragStatus(bool on) { m_keepDragOver = on; }
    bool isDragStatus() const { return m_dragOver; }
    bool isKeepDragStatus() const { return m_keepDragOver; }
    void setInGroup(bool inGroup) { m_inGroup = inGroup; }
    bool isInGroup() const { return m_inGroup; }
    // Whether a scene has connected to the cabinet's signals (once per cabinet).
    bool isConnectedToScene() const { return m_connectedToScene; }
    void setConnectedToScene() { m_connectedToScene = true; }
    void setEditMode(bool on) { m_editMode = on; }
    bool isEditMode() const { return m_editMode; }
    void setBeaconStatus(bool on) { m_beacon = on; }
    bool isBeaconStatus() const { return m_beacon; }

    CabinetCenterControl* getCabinetCenterControl() const { return m_centerControl; }
    RotationCenterControl* getRotationCenterControl() const { return m_rotationCenterControl; }
    void setRotationCenter(const QPointF& scenePoint);
    // setRotationCenter with the cabinet's scene position as just read.
    void setRotationCenterAt(const QPointF& scenePoint, const QPointF& ownScenePos);
    // An untransformed top-level item: its position is its scene position,
    // exactly, wherever its transform origin lies.
    static bool isPlainTopLevel(const QGraphicsItem* item)
    {
        return !item->parentItem() && item->rotation() == 0.0 && item->scale() == 1.0 && item->transform().isIdentity();
    }
    // scenePos() of the item, without a scene transform where none is needed.
    static QPointF plainScenePos(const QGraphicsItem* item)
    {
        return isPlainTopLevel(item) ? item->pos() : item->scenePos();
    }
    // setTransformOriginPoint only where the point moves: the toolkit
    // prepares a geometry change (and, without a view, a scene update) even
    // for the same point, several times per cabinet in a lever step.
    static void moveTransformOrigin(QGraphicsItem* item, const QPointF& origin)
    {
        if (item->transformOriginPoint() != origin)
            item->setTransformOriginPoint(origin);
    }
    QPointF getRotationCenter() const { return m_rotationCenter; }
    // Gives back a centre as getRotationCenter() read it; the record keeps
    // its own.
    void restoreRotationCenter(const QPointF& relative) { m_rotationCenter = relative; }
    void setPressAngle(double angle) { m_pressAngle = angle; }
    double getPressAngle() const { return m_pressAngle; }
    void setAngle(double angle) { m_angle = angle; }
    double getAngle() const { return m_angle; }
    void setMoveRect(const QRectF& rect) { m_moveRect = rect; }
    QRectF getMoveRect() const { return m_moveRect; }

    // Colours of an output port (0-based); invalid for a port without a row.
    QColor portFillColor(signed char port) const { return m_portFillColors.value(port); }
    QColor portBorderColor(signed char port) const { return m_portBorderColors.value(port); }
    // The font the cabinet text is drawn with at the current language and scale.
    QFont textFont() const;
    // Whether the corner mark and the text are drawn at the current size and scale.
    bool drawsText() const;

    // When the item was last selected (see SelectionCache).
    quint64 selectionStamp() const { return m_selectionStamp; }
    // When the item last became a top-level item of a scene (see
    // SelectionCache::nextEntry).
    quint64 stackEntry() const { return m_stackEntry; }
    // The scene's placing slot of the cabinet, kept here as well: the
    // scene's hot walks read it without a hash lookup per cabinet. The scene
    // is named by its serial number, which no later scene takes.
    int placingIndexIn(quint64 sceneSerial) const { return m_placingScene == sceneSerial ? m_placingIndex : -1; }
    void setPlacingSlot(quint64 sceneSerial, int index)
    {
        m_placingScene = sceneSerial;
        m_placingIndex = index;
    }
    // The id of the record the item shows in that document, likewise.
    quint64 recordIdIn(quint64 sceneSerial) const { return m_placingScene == sceneSerial ? m_recordId : 0; }
    void setRecordId(quint64 id) { m_recordId = id; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode = Qt::IntersectsItemShape) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

public slots:
    void sendinfoVisableChanged(bool visible);
    void receiveInfoVisableChanged(bool visible);
    void netportInfoVisableChanged(bool visible);
    void setShowOnlineState(bool show);
    void setSnaptoGrid(bool snap);
    void setSnaptoCabinet(bool snap);
    void setSetpofGrid(int step);
    void setWidthOfGrid(int width);
    void setHeightOfGrid(int height);
    void setScale(double scale);
    void slot_sysLanguageChanged(void* sender, QString language);
    void slot_updateItemCallapse(bool moving);

    // Not connected: the cabinet context actions are the scene's.
    void cabinetPropertySlot();
    void cabinetCopySlot();
    void cabinetPasteSlot();
    void cabinetSetGroupSlot();
    void cabinetUnGroupSlot();
    void cabinetRotateSlot();
    void cabinetSendConfigSlot();
    void cabinetDeleteSlot();

    // While held (a batch move), moved cabinets do not announce each new
    // position; the batch announces once at its end.
    static void holdPositionAnnouncements(bool hold);
    static bool positionAnnouncementsHeld() { return s_announcementsHeld > 0; }
    // A walk over thousands of cabinets that must take each once marks them
    // here (a walk numbered by nextWalk()) instead of building a set.
    static quint64 nextWalk() { return ++s_lastWalk; }
    bool inWalk(quint64 walk) const { return m_walk == walk; }
    void markWalk(quint64 walk) { m_walk = walk; }
    // The announcement of a held batch, once per cabinet: what listens to
    // the position (the cabinet's device frame and its lines) is told
    // directly, each line once rather than once per end.
    static void announceMoved(const QVector<CabinetControl*>& cabinets);
    // Asks for the line in and the cabinet it comes from (see ItemPrefetch):
    // an undo taking a chain's lines out newest first takes that one next.
    void prefetchLineIn() const;

signals:
    void cabinetmousePress(QGraphicsItem* item);
    void cabinetSelectedChanged(QGraphicsItem* item, bool selected);
    void cabinetPositionChanged(QGraphicsItem* item = nullptr);
    void cabinetLineHightLight(QGraphicsItem* item);
    void cabinetCenterPress(QGraphicsItem* item);
    void positionChange();
    void moveCabinetSignal(CabinetControl* cabinet, QPointF pressPos);
    void cabinetDragEnterSignal(QGraphicsItem* item, bool entered, int count);
    void cabinetDropSignal(QGraphicsItem* item, StructCabinet cabinet);
    void cabinetDBClick(QGraphicsItem* item);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // Count the receivers of the selection and position signals: emitting
    // to none still reads each cabinet's connection data, a memory miss per
    // cabinet when thousands are selected or moved at once.
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    static int s_announcementsHeld;
    static quint64 s_lastWalk;
    quint64 m_walk = 0;
    void fillPortColors();
    void updateCenterShape();

    CabinetCenterControl* m_centerControl = nullptr;
    double m_baseZValue = 1.1;
    float m_movingMargin = 0.0f;
    double m_textPointSize = 12.0;
    int m_kind = 0;
    CabinetInfo* m_cabinetInfo = nullptr;
    // Until a document takes the record over (a clipboard copy never is).
    bool m_ownsRecord = true;
    DeviceControl* m_deviceControl = nullptr;
    LineControl* m_inLine = nullptr;
    LineControl* m_outLine = nullptr;
    // The lines and the frames that list the cabinet follow the position
    // signal through this one connection (made once), not through a
    // connection per line or frame that wiring and undo would make and break
    // thousands of times.
    void followMove(QGraphicsItem* item);
    // The frames that list this cabinet (normally one), kept by the frames.
    QVarLengthArray<DeviceControl*, 1> m_listingFrames;
    void dropListingFrame(DeviceControl* frame)
    {
        const int at = m_listingFrames.indexOf(frame);
        if (at >= 0)
            m_listingFrames.remove(at);
    }
    friend class DeviceControl;
    double m_width = 128.0;
    double m_height = 128.0;
    QColor m_unwiredFill;
    QColor m_unwiredBorder;
    QColor m_selectedFill;
    QColor m_dragOverFill;
    bool m_online = false;
    bool m_showOnlineState = false;
    bool m_beacon = false;
    bool m_showSendInfo = false;
    bool m_showReceiveInfo = false;
    bool m_showPortInfo = false;
    bool m_snapToGrid = false;
    bool m_snapToCabinet = false;
    int m_gridStep = 10;
    int m_gridWidth = 10;
    int m_gridHeight = 10;
    bool m_pressed = false;
    bool m_moved = false;
    QPointF m_pressPos;
    bool m_dragOver = false;
    bool m_doubleClicked = false;
    bool m_keepDragOver = false;
    bool m_inGroup = false;
    bool m_editMode = false;
    bool m_connectedToScene = false;
    int m_selectionListeners = 0;
    int m_positionListeners = 0;
    QRectF m_moveRect;
    double m_scale = 1.0;
    QString m_language;
    // Guarded: a scene that clears its items may free the handle first.
    QPointer<RotationCenterControl> m_rotationCenterControl;
    QPointF m_rotationCenter;
    double m_pressAngle = 0.0;
    double m_angle = 0.0;
    quint64 m_selectionStamp = 0;
    quint64 m_stackEntry = 0;
    quint64 m_placingScene = 0;
    int m_placingIndex = -1;
    quint64 m_recordId = 0;
    QMap<signed char, QColor> m_portFillColors;
    QMap<signed char, QColor> m_portBorderColors;
};
