/*
 * Treats a list of cabinet items as one group: draws a frame around them and writes the group's
 * name, colour, centre and rectangle into the members' records. The members are tied to the group
 * by attach() and detach(), through signals and a flag. m_cabinets keeps their order, m_members
 * answers lookups and m_selectedMembers counts the selected ones, so the three have to change
 * together. The rectangle is not worked out here: it comes in through updatePosition(QRectF).
 */
#include "GroupControl.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "RotationCenterControl.h"

#include <QPainter>

#include <cmath>

namespace {

// Gives null for a null item, for an item that is not a cabinet and for a cabinet without a
// record, so callers need only one test.
CabinetInfo* recordOf(QGraphicsItem* item)
{
    CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
    return cabinet ? cabinet->getCabinetInfo() : nullptr;
}

} // namespace

GroupControl::GroupControl(QList<QGraphicsItem*> cabinets)
    : QObject(nullptr)
    , QGraphicsItemGroup(nullptr)
    , m_baseColor(QColor::fromRgb(65526))
    , m_color(m_baseColor)
{
    setCabinets(cabinets);
    setFlags(QGraphicsItem::ItemIsFocusable | QGraphicsItem::ItemClipsToShape);
    // Lets child items receive their own events instead of the group taking them.
    setHandlesChildEvents(false);
    m_centerControl = new RotationCenterControl;
    m_centerControl->setGroupCenter(true);
    m_centerControl->setColor(m_color);
    setZValue(0.3);
}

GroupControl::~GroupControl()
{
    // Members are not deleted; one destroyed earlier has already left the
    // list (slot_memberDestroyed), so every one still listed is alive and no
    // longer counts as grouped. The connections end with this object.
    for (QGraphicsItem* item : qAsConst(m_cabinets)) {
        if (CabinetControl* member = qgraphicsitem_cast<CabinetControl*>(item)) {
            member->setInGroup(false);
        }
    }
    // Made without a parent in the constructor, so it is deleted here.
    delete m_centerControl.data();
}

int GroupControl::type() const
{
    return Type;
}

// The rectangle plus a gap of 1 and the frame on each side. With a thickness of 4, a group at (0,
// 0) of 100 x 50 gives (-5, -5) and 110 x 60.
QRectF GroupControl::boundingRect() const
{
    const double t = m_frameThickness;
    return QRectF(m_x - t - 1, m_y - t - 1, m_width + 2 * t + 2, m_height + 2 * t + 2);
}

void GroupControl::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (m_cabinets.isEmpty()) {
        return;
    }
    const double t = m_frameThickness;
    const QRectF bars[4] = {
        QRectF(m_x - t - 1, m_y - t - 1, t, m_height + 2 * t),     // left
        QRectF(m_x - t - 1, m_y - t - 1, m_width + 2 * t, t),      // top
        QRectF(m_x + m_width + 1, m_y - t - 1, t, m_height + 2 * t), // right
        QRectF(m_x - t - 1, m_y + m_height + 1, m_width + 2 * t, t), // bottom
    };
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(m_color);
    painter->setPen(pen);
    painter->setBrush(QBrush(m_color, Qt::SolidPattern));
    painter->setOpacity(0.5);
    for (const QRectF& bar : bars) {
        painter->drawRect(bar);
        // Lies on top of the drawRect() fill: with an opaque colour, two layers at 0.5 cover 75
        // percent of what is below, so dropping either call makes the frame paler.
        painter->fillRect(bar, QBrush(m_color, Qt::SolidPattern));
    }
    painter->restore();
}

QString GroupControl::getGroupName() const
{
    return m_name;
}

// Reaches the members listed at this moment. attach() does not write group data into a record, so
// the name has to be set again after a cabinet joins.
void GroupControl::setGroupName(QString const& name)
{
    m_name = name;
    for (QGraphicsItem* item : qAsConst(m_cabinets)) {
        if (CabinetInfo* info = recordOf(item)) {
            info->setGroupName(name);
        }
    }
}

QColor GroupControl::getGroupColor() const
{
    return m_color;
}

void GroupControl::setGroupColor(QColor const& color)
{
    m_color = color;
    if (m_centerControl)
        m_centerControl->setColor(color);
    for (QGraphicsItem* item : qAsConst(m_cabinets)) {
        if (CabinetInfo* info = recordOf(item)) {
            // rgb() carries no transparency, so the records hold the colour as opaque while
            // m_color keeps its alpha.
            info->setGroupColor(color.rgb());
        }
    }
    update();
}

QColor GroupControl::getBaseColor() const
{
    return m_baseColor;
}

double GroupControl::getGroupAngle() const
{
    return m_angle;
}

// In degrees. Only the value is stored; the corner in the members' records follows at the next
// updatePosition(QRectF).
void GroupControl::setGroupAngle(double const& angle)
{
    m_angle = angle;
}

QPointF GroupControl::getGroupCenter() const
{
    return m_center;
}

// Moves the centre control and the centre in the records, but not the rotated corner stored there,
// which updatePosition(QRectF) works out from the centre.
void GroupControl::setGroupCenter(QPointF const& centre)
{
    m_center = centre;
    if (m_centerControl)
        m_centerControl->setCenterPosition(centre);
    for (QGraphicsItem* item : qAsConst(m_cabinets)) {
        if (CabinetInfo* info = recordOf(item)) {
            info->setGroupCenterX(centre.x());
            info->setGroupCenterY(centre.y());
        }
    }
}

void GroupControl::setGroupCenter(double x, double y)
{
    setGroupCenter(QPointF(x, y));
}

void GroupControl::moveGroupCenter(double x, double y)
{
    setGroupCenter(x, y);
}

QPointF GroupControl::getGroupPos() const
{
    return QPointF(m_x, m_y);
}

QRectF GroupControl::getGroupRect() const
{
    return QRectF(m_x, m_y, m_width, m_height);
}

int GroupControl::getGroupId() const
{
    return m_groupId;
}

void GroupControl::setGroupId(int id)
{
    m_groupId = id;
}

double GroupControl::getRotationStartAngle() const
{
    return m_rotationStartAngle;
}

void GroupControl::setRotationStartAngle(double angle)
{
    m_rotationStartAngle = angle;
}

bool GroupControl::isGroupSelected() const
{
    return m_groupSelected;
}

// Sets the flag only; the members' own selection is left as it is.
void GroupControl::setGroupSelected(bool selected)
{
    m_groupSelected = selected;
}

int GroupControl::getItemCount() const
{
    return m_cabinets.size();
}

QList<QGraphicsItem*> GroupControl::getItems() const
{
    return m_cabinets;
}

int GroupControl::getSelectedCount() const
{
    return m_selectedMembers.size();
}

RotationCenterControl* GroupControl::getRotationCenterControl() const
{
    return m_centerControl;
}

// Members missing from the new list are detached before the containers are cleared; those that
// stay are attached again. Null and repeated entries are skipped, so a, null, a, b leaves a, b.
void GroupControl::setCabinets(QList<QGraphicsItem*> cabinets)
{
    const QSet<QGraphicsItem*> kept(cabinets.cbegin(), cabinets.cend());
    for (QGraphicsItem* item : qAsConst(m_cabinets)) {
        if (!kept.contains(item)) {
            detach(item);
        }
    }
    m_cabinets.clear();
    m_members.clear();
    // attach() fills this again from each cabinet's present selection.
    m_selectedMembers.clear();
    for (QGraphicsItem* item : qAsConst(cabinets)) {
        if (!item || m_members.contains(item)) {
            continue;
        }
        attach(item);
        m_cabinets.append(item);
        m_members.insert(item);
    }
}

bool GroupControl::hasItem(QGraphicsItem* cabinet) const
{
    return m_members.contains(cabinet);
}

void GroupControl::addItem(QGraphicsItem* cabinet)
{
    if (!cabinet || m_members.contains(cabinet)) {
        return;
    }
    attach(cabinet);
    m_cabinets.append(cabinet);
    m_members.insert(cabinet);
}

void GroupControl::removeItem(QGraphicsItem* cabinet)
{
    // The result tells whether the item was a member. Without this test, detach() would clear the
    // in-group flag of a cabinet that is not in this group.
    if (!m_members.remove(cabinet)) {
        return;
    }
    m_cabinets.removeOne(cabinet);
    detach(cabinet);
}

// Runs when a member is pressed. The pressed cabinet itself is left alone; the others are selected
// along with their incoming and outgoing lines, and the signal follows once all of them are done.
void GroupControl::selectedChild(QGraphicsItem* cabinet)
{
    // A copy: selecting may re-enter this group through the members' signals.
    const QList<QGraphicsItem*> members = m_cabinets;
    for (QGraphicsItem* item : members) {
        if (item == cabinet) {
            continue;
        }
        item->setSelected(true);
        if (CabinetControl* member = qgraphicsitem_cast<CabinetControl*>(item)) {
            if (QGraphicsItem* in = member->getInLineItem()) {
                in->setSelected(true);
            }
            if (QGraphicsItem* out = member->getOutLineItem()) {
                out->setSelected(true);
            }
        }
    }
    emit signal_groupCabinetsSelect(this);
}

void GroupControl::updateSelectedCount(QGraphicsItem* cabinet, bool bselected)
{
    if (cabinet && m_members.contains(cabinet)) {
        if (bselected) {
            m_selectedMembers.insert(cabinet);
        } else {
            m_selectedMembers.remove(cabinet);
        }
    }
    // One member short is enough: with 3 members and 2 selected, the handles are hidden and the
    // group stops counting as selected. A full set does not turn either back on here.
    if (m_selectedMembers.size() != m_cabinets.size()) {
        if (m_centerControl)
            m_centerControl->setHandlesVisible(false);
        m_groupSelected = false;
    }
    update();
}

// Receives the members' position signal without acting on it; the frame moves only through the
// QRectF overload.
void GroupControl::updatePosition(QGraphicsItem* cabinet)
{
    Q_UNUSED(cabinet)
}

void GroupControl::updatePosition(QRectF rect)
{
    // Has to come before the fields change, because boundingRect() is computed from them and the
    // scene still needs the old area.
    prepareGeometryChange();
    m_x = rect.x();
    m_y = rect.y();
    m_width = rect.width();
    m_height = rect.height();
    // A centre of (-1, -1) counts as not set and is replaced by the middle: a rectangle at (100,
    // 200) of 400 x 100 gives (300, 250). Later calls keep that centre.
    if (m_center.x() == -1 && m_center.y() == -1) {
        m_center = QPointF(m_x + m_width * 0.5, m_y + m_height * 0.5);
    }
    // The records get the corner after rotation, while m_x and m_y stay unrotated. For a 100 x 100
    // group at (0, 0) turned by 180 degrees about (50, 50), the corner is (100, 100).
    const QPointF corner =
        CommonFunction::calculatePositionAfterRotation(QPointF(m_x, m_y), m_center, m_angle * M_PI / 180.0);
    for (QGraphicsItem* item : qAsConst(m_cabinets)) {
        if (CabinetInfo* info = recordOf(item)) {
            info->setGroupPosX(corner.x());
            info->setGroupPosY(corner.y());
            // The records take whole numbers, so a width of 99.8 is stored as 99.
            info->setGroupWidth(static_cast<int>(m_width));
            info->setGroupHeight(static_cast<int>(m_height));
        }
    }
    update();
}

void GroupControl::attach(QGraphicsItem* cabinet)
{
    CabinetControl* member = qgraphicsitem_cast<CabinetControl*>(cabinet);
    if (!member) {
        return;
    }
    // A cabinet selected before it joined is counted now, since its selection signal has already
    // passed.
    if (member->isSelected()) {
        m_selectedMembers.insert(cabinet);
    }
    member->setInGroup(true);
    // destroyed() hands over only the QObject, at a time when the cabinet part is gone and can no
    // longer be cast, so the item pointer is looked up here.
    m_memberObjects.insert(member, cabinet);
    // Unique connections matter because setCabinets() attaches staying members again; a second
    // connection would run each slot twice.
    connect(member, &QObject::destroyed, this, &GroupControl::slot_memberDestroyed, Qt::UniqueConnection);
    connect(member, &CabinetControl::cabinetmousePress, this, &GroupControl::selectedChild, Qt::UniqueConnection);
    connect(member, &CabinetControl::cabinetSelectedChanged, this, &GroupControl::updateSelectedCount,
            Qt::UniqueConnection);
    connect(member, &CabinetControl::cabinetPositionChanged, this,
            QOverload<QGraphicsItem*>::of(&GroupControl::updatePosition), Qt::UniqueConnection);
}

// Reverses attach(), so a connection added there needs its disconnect here. Taking the item out of
// m_cabinets and m_members is left to the caller.
void GroupControl::detach(QGraphicsItem* cabinet)
{
    m_selectedMembers.remove(cabinet);
    CabinetControl* member = qgraphicsitem_cast<CabinetControl*>(cabinet);
    if (!member) {
        return;
    }
    member->setInGroup(false);
    m_memberObjects.remove(member);
    disconnect(member, &QObject::destroyed, this, &GroupControl::slot_memberDestroyed);
    disconnect(member, &CabinetControl::cabinetmousePress, this, &GroupControl::selectedChild);
    disconnect(member, &CabinetControl::cabinetSelectedChanged, this, &GroupControl::updateSelectedCount);
    disconnect(member, &CabinetControl::cabinetPositionChanged, this,
               QOverload<QGraphicsItem*>::of(&GroupControl::updatePosition));
}

void GroupControl::slot_memberDestroyed(QObject* member)
{
    // The item is already being destroyed, so its pointer serves only as a key and must not be
    // followed. That is why detach() is not called; Qt drops the connections itself.
    QGraphicsItem* item = m_memberObjects.take(member);
    if (!item) {
        return;
    }
    m_members.remove(item);
    m_selectedMembers.remove(item);
    m_cabinets.removeAll(item);
}
