#pragma once

#include "ItemArena.h"
#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include "RotationControl.h"

// The point a cabinet or a group turns about: a small disc the user drags.
// Owns the rotation handle (which owns its lever); all three are separate
// top-level items that the owner and the scene add, stack and show.
// A handle may have a home scene instead: the three items stay out of every
// scene while hidden and enter the home scene when first shown (a screen of
// cabinets whose handles are never shown keeps a fifth of the items).
class RotationCenterControl : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    TESSMATE_ITEM_ARENA
    enum { Type = QGraphicsItem::UserType + 11 };

    RotationCenterControl();
    ~RotationCenterControl() override;

    void setCenterPosition(double x, double y);
    void setCenterPosition(QPointF point);
    void setHandlesVisible(bool visible);
    void setHomeScene(QGraphicsScene* scene);
    QGraphicsScene* homeScene() const { return m_home.data(); }
    // Adds the disc, the handle and the lever to the home scene if they are
    // not there yet.
    void enterHomeScene();
    // Whether any of the three items was ever added to a scene: a cabinet's
    // handle that was never shown was not, and a scene letting it go need
    // not look at each (three items, over thousands of cabinets).
    bool mayBeInScene() const { return m_mayBeInScene; }
    void setMayBeInScene() { m_mayBeInScene = true; }
    void updateLever();
    void setColor(QColor color);
    QColor color() const { return m_color; }
    void setGroupCenter(bool on) { m_groupCenter = on; }
    bool isGroupCenter() const { return m_groupCenter; }
    void setGroupIndex(const int& index) { m_groupIndex = index; }
    int groupIndex() const { return m_groupIndex; }
    void setHeld(bool held) { m_held = held; }
    bool isHeld() const { return m_held; }
    // Whether a scene already passes its view scale on to this handle.
    bool isScaleLinked() const { return m_scaleLinked; }
    void setScaleLinked(bool linked) { m_scaleLinked = linked; }
    void setChangeFinished(bool finished) { m_changeFinished = finished; }
    bool isChangeFinished() const { return m_changeFinished; }
    bool isPressed() const { return m_pressed; }
    double viewScale() const { return m_scale; }
    RotationControl* rotationControl() const { return m_rotationControl; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

public slots:
    void slot_setCurrScale(double scale);

signals:
    void signal_rotationCenterChanged(RotationCenterControl* control, bool finished);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void updateDiameters();

    int m_outerDiameter = 10;
    int m_innerDiameter = 4;
    bool m_pressed = false;
    bool m_groupCenter = false;
    bool m_changeFinished = false;
    bool m_held = false;
    bool m_scaleLinked = false;
    bool m_placing = false;  // setCenterPosition draws the lever itself
    bool m_handlesHidden = false;  // the last setHandlesVisible hid all three
    bool m_knobBehind = false; // moved while hidden; the knob follows when shown
    bool m_mayBeInScene = false;
    int m_groupIndex = 0;
    double m_scale = 1.0;
    double m_outerSceneDiameter = 10.0;
    double m_innerSceneDiameter = 4.0;
    QPointF m_lastPoint;
    // Guarded: a scene that clears its items may free the handle first.
    QPointer<RotationControl> m_rotationControl;
    QPointer<QGraphicsScene> m_home;
    QColor m_color = QColor(255, 190, 34);
};
