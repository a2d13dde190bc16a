/*
 * Holds the state, colours and mouse input of one seam line. A left press colours the line, has
 * the parent zone item colour the rest of its group, enters the group in the zone's target list
 * and reports the stored value; setLineSelected does this from code for a single line. Three
 * things are kept apart: the scene's own selection, the target colour and the targets in the zone.
 * Painting takes part in this, since it turns a scene selection into the target colour and later
 * gives the selectable flag back.
 */
#include "SeamRectZoneLineItem.h"

#include "AdjustRectZone.h"
#include "SeamRectZoneItem.h"
#include "CustomMegBox.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>

using Seam = SeamAdjustDataInLine;

// As with the zone item, ownership runs through the graphics parent, so the QObject base is given
// none.
SeamRectZoneLineItem::SeamRectZoneLineItem(int width, int height, AdjustRectZone* zone, Seam::SeamType type,
                                           QGraphicsItem* parent)
    : QObject(nullptr)
    , QGraphicsItem(parent)
    , m_width(width)
    , m_height(height)
    , m_zone(zone)
    , m_seamType(type)
{
    static const QString name = QStringLiteral("SeamRectZoneLineItem");
    setObjectName(name);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
}

// The zone item hears its lines directly rather than through nine
// connections a line: screens hold hundreds of thousands of lines.
SeamRectZoneItem* SeamRectZoneLineItem::zoneItem() const
{
    QGraphicsItem* parent = parentItem();
    // The type check makes the cast valid. It has to be a static_cast, which also adjusts the
    // pointer, because QGraphicsItem is the second base of SeamRectZoneItem. Without such a parent
    // the callers get null and emit only the line's own signal.
    return parent && parent->type() == SeamRectZoneItem::Type ? static_cast<SeamRectZoneItem*>(parent) : nullptr;
}

void SeamRectZoneLineItem::emitAdjustValue()
{
    emit signal_adjustValue(m_adjustValue);
    if (SeamRectZoneItem* zone = zoneItem())
        emit zone->signal_adjustValue(m_adjustValue);
}

void SeamRectZoneLineItem::emitLeftPress()
{
    emit signal_leftBtnPress(m_seamType);
    if (SeamRectZoneItem* zone = zoneItem())
        zone->slot_leftBtnPress(m_seamType);
}

void SeamRectZoneLineItem::emitRightPress()
{
    emit signal_rightBtnPress(m_seamType);
    if (SeamRectZoneItem* zone = zoneItem())
        zone->slot_rightBtnPress(m_seamType);
}

bool SeamRectZoneLineItem::inTopGroup(Seam::SeamType type)
{
    return type == Seam::TopBorder || type == Seam::LeftTopPos || type == Seam::RightTopPos;
}

bool SeamRectZoneLineItem::inBottomGroup(Seam::SeamType type)
{
    return type == Seam::BottomBorder || type == Seam::LeftBottomPos || type == Seam::RightBottomPos;
}

QRectF SeamRectZoneLineItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

// Target with correction is dark green, target without is blue, correction alone is green and
// neither is grey.
QColor SeamRectZoneLineItem::stateColor() const
{
    if (m_isSelectedColor)
        return m_adjusted ? m_darkGreen : m_blue;
    return m_adjusted ? m_green : m_grey;
}

void SeamRectZoneLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const bool selected = isSelected();
    // A selection made by the scene itself, such as a rubber band, never passes through
    // mousePressEvent, so its target colour is picked up here.
    if (selected && m_canSelect) {
        m_seenSelected = true;
        m_isSelectedColor = true;
    } else if (!selected && m_seenSelected) {
        // The scene has dropped its selection: only the memory of it goes, the target colour stays
        // until something clears it.
        m_seenSelected = false;
    } else if (!selected && !m_isSelectedColor && m_restoreSelectable) {
        // A press or the keyboard took the flag away so the scene's own
        // selection would not fight the target colour; give it back now.
        setFlag(QGraphicsItem::ItemIsSelectable, true);
        m_restoreSelectable = false;
        return;
    }

    const QColor colour = stateColor();
    if (!m_partAdjusted) {
        painter->fillRect(boundingRect(), colour);
        return;
    }
    // The outer thirds are drawn as if the line had no correction, so a partial target shows blue,
    // dark green, blue.
    const QColor outer = m_isSelectedColor ? m_blue : m_grey;
    const bool alongHeight = m_seamType == Seam::LeftBorder || m_seamType == Seam::RightBorder;
    if (alongHeight) {
        // The thirds are a symbol for a partial correction and do not show where on the edge it
        // lies. A bar 240 high is painted 80, 80, 80, with the last part taking whatever remains.
        const qreal part = m_height / 3.0;
        painter->fillRect(QRectF(0, 0, m_width, part), outer);
        painter->fillRect(QRectF(0, part, m_width, part), colour);
        painter->fillRect(QRectF(0, 2 * part, m_width, m_height - 2 * part), outer);
    } else {
        const qreal part = m_width / 3.0;
        painter->fillRect(QRectF(0, 0, part, m_height), outer);
        painter->fillRect(QRectF(part, 0, part, m_height), colour);
        painter->fillRect(QRectF(2 * part, 0, m_width - 2 * part, m_height), outer);
    }
}

void SeamRectZoneLineItem::setAdjusted(bool adjusted, double value)
{
    m_adjusted = adjusted;
    m_adjustValue = value;
    update();
}

void SeamRectZoneLineItem::setPartAdjusted(bool partAdjusted, double value)
{
    // m_adjusted follows along because stateColor reads it for the middle part and a double click
    // on the line needs it.
    m_partAdjusted = partAdjusted;
    m_adjusted = partAdjusted;
    m_adjustValue = value;
    update();
}

// Takes off the correction marks but leaves the target colour. The selectable flag comes back at
// once instead of on a later paint, except on a line that the select mode has switched off.
void SeamRectZoneLineItem::clearAdjusted()
{
    m_adjusted = false;
    m_partAdjusted = false;
    m_restoreSelectable = false;
    if (m_canSelect)
        setFlag(QGraphicsItem::ItemIsSelectable, true);
    update();
}

// Touches the colour only; the zone's target list is the business of setTargetGroup,
// setLineSelected and setSelectMode.
void SeamRectZoneLineItem::setSelectedColor(bool selectedColor)
{
    // A band touches every line on each move: only a change (or a flag to
    // give back on the next paint) needs one.
    if (m_isSelectedColor == selectedColor && !m_restoreSelectable)
        return;
    m_isSelectedColor = selectedColor;
    update();
}

void SeamRectZoneLineItem::setCanSelect(bool canSelect)
{
    m_canSelect = canSelect;
    setFlag(QGraphicsItem::ItemIsSelectable, canSelect);
    update();
}

void SeamRectZoneLineItem::setRestoreSelectable(bool restore)
{
    m_restoreSelectable = restore;
    update();
}

// Resets the selection state of the line alone. The zone keeps its target, so a caller that wants
// it gone must cancel it too, as setSelectMode does.
void SeamRectZoneLineItem::clearSelectState()
{
    m_isSelectedColor = false;
    m_seenSelected = false;
    m_restoreSelectable = false;
    update();
}

// Mode 0 allows every line, 1 only the left and right edges, 2 the top and bottom edges with the
// corners. With any other number the mode is stored and the line is otherwise left as it is.
void SeamRectZoneLineItem::setSelectMode(int mode)
{
    m_selectMode = mode;
    const bool side = m_seamType == Seam::LeftBorder || m_seamType == Seam::RightBorder;
    bool selectable = true;
    if (mode == 1)
        selectable = side;
    else if (mode == 2)
        selectable = !side;
    else if (mode != 0)
        return;
    if (selectable) {
        setCanSelect(true);
        return;
    }
    // A line that can no longer be picked must not stay a hidden target, so its colour and its
    // entry in the zone go together. Switching it on again does not bring the target back.
    clearSelectState();
    setCanSelect(false);
    if (m_zone)
        m_zone->cancelSeamTarget(m_seamType);
}

// Works on this line alone, while a mouse press takes its whole top or bottom group. Releasing is
// possible even when the line cannot be selected.
void SeamRectZoneLineItem::setLineSelected(bool selected)
{
    // A line the select mode switched off never becomes a target.
    if (selected && !m_canSelect)
        return;
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_restoreSelectable = true;
    if (selected) {
        m_isSelectedColor = true;
        if (m_zone)
            m_zone->setSeamTarget(m_seamType);
        // Comes after the colour and the zone's target are set, so a listener finds both in place.
        emitAdjustValue();
    } else if (m_isSelectedColor) {
        m_isSelectedColor = false;
        if (m_zone)
            m_zone->cancelSeamTarget(m_seamType);
    }
    // With the flag off the scene keeps the line unselected: the target
    // colour shows the choice, and the next quiet paint gives the flag back.
    setSelected(selected);
    update();
}

// The zone's counterpart to the colouring in the zone item's press slots, with the same groups.
// The edge goes first when targets are set and last when they are cancelled. Without a zone
// nothing happens.
void SeamRectZoneLineItem::setTargetGroup(bool target)
{
    if (!m_zone)
        return;
    QList<Seam::SeamType> group;
    if (inTopGroup(m_seamType))
        group = target ? QList<Seam::SeamType>{Seam::TopBorder, Seam::LeftTopPos, Seam::RightTopPos}
                       : QList<Seam::SeamType>{Seam::LeftTopPos, Seam::RightTopPos, Seam::TopBorder};
    else if (inBottomGroup(m_seamType))
        group = target ? QList<Seam::SeamType>{Seam::BottomBorder, Seam::LeftBottomPos, Seam::RightBottomPos}
                       : QList<Seam::SeamType>{Seam::LeftBottomPos, Seam::RightBottomPos, Seam::BottomBorder};
    else
        group = {m_seamType};
    for (Seam::SeamType type : qAsConst(group)) {
        if (target)
            m_zone->setSeamTarget(type);
        else
            m_zone->cancelSeamTarget(type);
    }
}

void SeamRectZoneLineItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // A switched-off line swallows the press: no colour, no target and no signal.
    if (!m_canSelect) {
        setFlag(QGraphicsItem::ItemIsSelectable, false);
        return;
    }
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    if (event->button() == Qt::LeftButton) {
        setFlag(QGraphicsItem::ItemIsSelectable, false);
        m_restoreSelectable = true;
        m_isSelectedColor = true;
        // The parent colours the group first, then setTargetGroup enters it in the zone, and only
        // then does the stored value go out to listeners.
        emitLeftPress();
        setTargetGroup(true);
        emitAdjustValue();
        emit signal_dashLine();
        if (SeamRectZoneItem* zone = zoneItem())
            emit zone->signal_dashLine();
    } else if (event->button() == Qt::RightButton) {
        setFlag(QGraphicsItem::ItemIsSelectable, false);
        m_restoreSelectable = true;
        // Has to be read before emitRightPress, because the zone item's slot clears the colour. A
        // line that is no target leaves the zone untouched.
        if (m_isSelectedColor) {
            emitRightPress();
            setTargetGroup(false);
        }
    }
    update();
}

void SeamRectZoneLineItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Only clears the colour and selection of the group again; the zone's targets were cancelled
    // on the press.
    if (event->button() == Qt::RightButton)
        emitRightPress();
}

void SeamRectZoneLineItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    // Only a line with correction data has a value worth applying to the others.
    if (!m_adjusted)
        return;
    // On the window of the view clicked in (above the test pattern, centred
    // on it); only an explicit yes: closing the box from its title bar (255) is no.
    QWidget* parent = nullptr;
    if (scene() && !scene()->views().isEmpty())
        parent = scene()->views().first()->window();
    const int answer
        = CustomMegBox::questionMessageBox(parent, tr("提示"), tr("是否应用到所有箱体的边？"), tr("是"), tr("否"));
    if (answer != 1)
        return;
    emit signal_modifyValueToLine(m_adjustValue);
    // SeamRectZoneViewWidget connects this signal to slot_modifyValueToLine, which selects the
    // lines of all zones and passes the value on.
    if (SeamRectZoneItem* zone = zoneItem())
        emit zone->signal_modifyValueToLine(m_adjustValue);
}
