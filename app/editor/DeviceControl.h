#pragma once

#include "DeviceBaseInfo.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsObject>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSize>
#include <QString>

class CabinetInfo;
class DeviceBtnItem;
class DeviceSettingBtnItem;
class QGraphicsLineItem;
class QGraphicsTextItem;

// The frame of one sending device on the layout canvas: a dashed rectangle
// as large as the device's output picture, placed so that its cabinets sit
// at the device's map position. It follows its cabinets (or, in edit mode,
// stays put while the map position follows them) and writes the map
// position into the cabinet records as their offsets.
//
// Moving many cabinets of one frame: every cabinet announces its move and
// each announcement would recompute the frame over all cabinets (quadratic
// per step). Callers that move several cabinets at once wrap the moves in
// beginCabinetMoves()/endCabinetMoves(); the frame then recomputes once at
// the end. The frame's own drag does this by itself.
class DeviceControl : public QGraphicsObject
{
    Q_OBJECT

public:
    enum { Type = UserType + 5 };

    DeviceControl(quint16 frameNumber, DeviceBaseInfo* device, const QString& name = QString());
    ~DeviceControl() override;

    DeviceBaseInfo* getDeviceBaseInfo();
    DeviceBaseInfo* getDeviceInfo();
    QPointF getOriginPoint() const;
    QSize getResolution() const;
    void setResolution(const QSize& resolution);
    QPoint getMapPosition() const;
    void setMapPosition(const QPoint& position);
    void setDevicePosition(QPointF position);
    QPointF getDevicePosition() const;
    QRectF getFrameRect() const;
    QList<QGraphicsItem*> getCabinetItems() const;
    QList<CabinetInfo*> getCabinetInfos(bool wiredOnly = false) const;
    DeviceBtnItem* getDeviceBtnItem() const;
    DeviceSettingBtnItem* getSettingBtnItem() const;
    QGraphicsTextItem* getNameItem() const;
    void addCabinetItem(QGraphicsItem* item);
    void removeCabinetItem(QGraphicsItem* item);
    void setScale(double scale);
    double getScale() const;
    void setEditMode(bool on);
    bool isEditMode() const;
    QList<QRectF> getBorderRects() const;
    QString getName() const;
    quint16 getFrameNumber() const;
    QColor getTextColor() const;
    QColor getFrameColor() const;
    double getBandThickness() const;
    double getTextHeight() const;

    void recalculateFromCabinets(QGraphicsItem* cabinet = nullptr);
    void layoutInfoItems();
    void layoutSettingItem();

    // Batching of cabinet moves (nestable): while open, cabinet move
    // announcements only mark the frame; the last endCabinetMoves() runs
    // one recomputation when one was asked for.
    void beginCabinetMoves();
    void endCabinetMoves();
    bool isBatchingCabinetMoves() const;

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

signals:
    void signal_deviceCtrlMoving(QList<QGraphicsItem*> items, QPointF offset, QPointF lastPos, QPointF currentPos,
                                 bool flag);
    void signal_selectCabinetsInDevice(DeviceControl* device);
    void signal_enterEditMode(DeviceControl* device, bool on);
    void signal_setDefaultCursor();
    void signal_deviceCtrlMoveStop(DeviceControl* device, QPointF offset, QPointF p1, QPointF p2);

public slots:
    void slot_enterEidtMode();
    void showDevice(bool visible, bool select);
    void showDevice(bool visible);
    void showDevice();
    void cabinetPosChanged(QGraphicsItem* cabinet);
    void slot_recalculateInfoPos();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void updateFrameRect();
    void setFrameRectOnly(const QRectF& rect);
    void applyNameText();
    bool inBands(const QPointF& scenePos) const;
    void writeOffsetsToCabinets();
    void resetToOrigin();
    static void mirrorAboutCentre(QGraphicsItem* item);

    bool m_visible = true;
    QString m_name;
    quint16 m_frameNumber = 0;
    QColor m_textColor = Qt::white;
    QColor m_frameColor = QColor(67, 171, 244);
    QPointF m_devicePos;
    QPoint m_mapPos;
    QSize m_resolution = QSize(-1, -1);
    DeviceBaseInfo m_device;
    QRectF m_frameRect;
    int m_baseFontSize = 12;
    QFont m_font;
    QFontMetricsF m_fontMetrics;
    QGraphicsTextItem* m_nameItem = nullptr;
    DeviceBtnItem* m_btnItem = nullptr;
    DeviceSettingBtnItem* m_settingItem = nullptr;
    QGraphicsLineItem* m_leftLine = nullptr;
    QGraphicsLineItem* m_topLine = nullptr;
    QGraphicsLineItem* m_rightLine = nullptr;
    QGraphicsLineItem* m_bottomLine = nullptr;
    QList<QGraphicsItem*> m_cabinetItems;
    // The same items, for membership tests: wiring thousands of cabinets
    // must not scan the list per cabinet.
    QSet<QGraphicsItem*> m_cabinetSet;
    QPointF m_lastScenePos;
    double m_viewTransformScale = 1.0;
    double m_textHeight = 0;
    bool m_editMode = false;
    bool m_pressed = false;
    bool m_defaultCursorPending = true;
    bool m_layoutPending = false;
    QPointF m_frameTopLeftAtPress;
    double m_bandThickness = 12.0;
    int m_edgeMargin = 50;
    int m_labelGap = 30;
    int m_bandSpacing = 2;
    double m_baseNameSize = 12.0;
    double m_viewScale = 1.0;
    bool m_supportsRotation = false;

    int m_batchDepth = 0;
    // The last cabinet announced during a batch that has a chain position.
    QGraphicsItem* m_batchCabinet = nullptr;
    bool m_batchDirty = false;

    // The plain frame (no rotation, no edit mode) follows an added or removed
    // cabinet without visiting all the others when it can.
    bool followsCabinetsIncrementally() const;
    void markBatchDirty(QGraphicsItem* candidate);
    void forgetCabinet(QGraphicsItem* item);
    friend class CabinetControl;  // a cabinet's end takes it off the list
};
