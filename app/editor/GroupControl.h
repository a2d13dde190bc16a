#pragma once

#include <QColor>
#include <QGraphicsItemGroup>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QPointer>
#include <QSet>
#include <QString>

#include "RotationCenterControl.h"

// The canvas item of a named, coloured group of cabinets: a translucent
// frame around the group's rectangle, the group's rotation centre with its
// handle, and the selection of all cabinets together. The cabinets are NOT
// children of this item (never addToGroup): they stay top-level items of
// the scene and are not owned.
class GroupControl : public QObject, public QGraphicsItemGroup
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 4 };

    explicit GroupControl(QList<QGraphicsItem*> cabinets);
    ~GroupControl() override;

    int type() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

    QString getGroupName() const;
    void setGroupName(QString const& name);
    // The shown colour (frame and handle).
    QColor getGroupColor() const;
    void setGroupColor(QColor const& color);
    // The colour of a new group; cabinets that leave a group take it.
    QColor getBaseColor() const;
    double getGroupAngle() const;
    void setGroupAngle(double const& angle);
    // The rotation centre; (-1, -1) until set.
    QPointF getGroupCenter() const;
    void setGroupCenter(QPointF const& centre);
    void setGroupCenter(double x, double y);
    // The same as setGroupCenter(x, y).
    void moveGroupCenter(double x, double y);
    // Top-left corner of the group's rectangle (before rotation).
    QPointF getGroupPos() const;
    QRectF getGroupRect() const;
    int getGroupId() const;
    void setGroupId(int id);
    // The angle noted when an interactive rotation starts.
    double getRotationStartAngle() const;
    void setRotationStartAngle(double angle);
    // Set on a group that is wholly selected or shown in the property panel.
    bool isGroupSelected() const;
    void setGroupSelected(bool selected);
    int getItemCount() const;
    QList<QGraphicsItem*> getItems() const;
    // Membership without a walk of the members.
    bool hasItem(QGraphicsItem* cabinet) const;
    int getSelectedCount() const;
    RotationCenterControl* getRotationCenterControl() const;

    // Membership. Every member is connected exactly once and disconnected
    // when it leaves, so a former member never drives this group again.
    void setCabinets(QList<QGraphicsItem*> cabinets);
    void addItem(QGraphicsItem* cabinet);
    void removeItem(QGraphicsItem* cabinet);

public slots:
    void selectedChild(QGraphicsItem* cabinet);
    void updateSelectedCount(QGraphicsItem* cabinet, bool bselected);
    void updatePosition(QGraphicsItem* cabinet = nullptr);
    void updatePosition(QRectF rect);

signals:
    void signal_groupCabinetsSelect(GroupControl* group);
    void signal_updateGroupProperty(GroupControl* group);

private slots:
    // A member deleted while still in the group leaves no dangling entry.
    void slot_memberDestroyed(QObject* member);

private:
    void attach(QGraphicsItem* cabinet);
    void detach(QGraphicsItem* cabinet);

    double m_frameThickness = 3.0;
    QColor m_baseColor;
    QString m_name;
    QColor m_color;
    // The selected members; a set, so that a selection announced twice
    // (before and after the change) counts once.
    QSet<QGraphicsItem*> m_selectedMembers;
    double m_x = 0;
    double m_y = 0;
    double m_width = 0;
    double m_height = 0;
    int m_groupId = 0;
    QPointF m_center = QPointF(-1, -1);
    double m_angle = 0;
    bool m_groupSelected = false;
    // Guarded: a scene that clears its items may free the handle first.
    QPointer<RotationCenterControl> m_centerControl;
    double m_rotationStartAngle = 0;
    QList<QGraphicsItem*> m_cabinets;
    // The same members for constant-time lookups (selection changes of
    // large groups arrive once per member).
    QSet<QGraphicsItem*> m_members;
    // Member objects to their items, known also while a member is destroyed.
    QHash<QObject*, QGraphicsItem*> m_memberObjects;
};
