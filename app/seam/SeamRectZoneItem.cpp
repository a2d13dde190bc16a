/*
 * Draws one zone of the seam view and keeps its eight edge and corner lines in step with the
 * zone's data. setAdjustRectZone builds the lines and marks them from the zone's target and adjust
 * lists; later data changes arrive by slot and are matched by zone number. The lines call back
 * into the press slots, which spread a press over the top or bottom group. The item enters and
 * leaves the list of its RectZoneViewScene together with the scene itself.
 */
#include "SeamRectZoneItem.h"

#include "AdjustRectZone.h"
#include "RectZoneViewScene.h"
#include "SeamRectZoneLineItem.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>

using Seam = SeamAdjustDataInLine;

namespace {

// An edge entry covers the whole edge from 0 to its length minus 3; a
// corner entry always counts as whole.
bool coversWholeEdge(const AdjustRectZone* zone, const SeamAdjustDataInLine* seam)
{
    switch (seam->Type) {
    case Seam::LeftBorder:
    case Seam::RightBorder:
        // On a zone 256 high a side entry from 0 to 253 is whole, one from 0 to 252 is partial.
        return seam->StartIndex == 0 && seam->EndIndex == zone->getHeight() - 3;
    case Seam::TopBorder:
    case Seam::BottomBorder:
        return seam->StartIndex == 0 && seam->EndIndex == zone->getWidth() - 3;
    default:
        return true;
    }
}

} // namespace

// The graphics parent or the scene owns the item. The QObject side gets no parent, so there is no
// second owner to delete it.
SeamRectZoneItem::SeamRectZoneItem(int width, int height, const QString& rectNum, bool isSplitPart,
                                   QGraphicsItem* parent)
    : QObject(nullptr)
    , QGraphicsItem(parent)
    , m_width(width)
    , m_height(height)
    , m_rectNum(rectNum)
    , m_splitPart(isSplitPart)
{
    static const QString name = QStringLiteral("SeamRectZoneItem");
    setObjectName(name);
    const int shorter = std::min(width, height);
    m_thickness = isSplitPart ? shorter / 8 : shorter / 12;
}

SeamRectZoneItem::~SeamRectZoneItem()
{
    // Unregisters by hand because itemChange no longer reaches this class once the base destructor
    // runs.
    if (auto* zoneScene = qobject_cast<RectZoneViewScene*>(scene()))
        zoneScene->unregisterZoneItem(this);
    // A deleted line leaves its parent's child list, so the QGraphicsItem destructor does not
    // delete it a second time.
    for (SeamRectZoneLineItem*& line : m_lines) {
        delete line;
        line = nullptr;
    }
}

QVariant SeamRectZoneItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // At ItemSceneChange scene() is still the old scene, at ItemSceneHasChanged it is the new one.
    // After a removal it is null, so nothing gets registered.
    if (change == ItemSceneChange) {
        if (auto* zoneScene = qobject_cast<RectZoneViewScene*>(scene()))
            zoneScene->unregisterZoneItem(this);
    } else if (change == ItemSceneHasChanged) {
        if (auto* zoneScene = qobject_cast<RectZoneViewScene*>(scene()))
            zoneScene->registerZoneItem(this);
    }
    return QGraphicsItem::itemChange(change, value);
}

QRectF SeamRectZoneItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

int SeamRectZoneItem::labelPixelSize() const
{
    // With a shorter side of 128 this is 128 / 3 - 2 = 40.67, cut to 40. A side of 23 gives 5 and
    // therefore no label, 24 gives 6.
    const int size = int(std::min(m_width, m_height) / 3.0 - 2.0);
    return size <= 5 ? 0 : size;
}

void SeamRectZoneItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const int t = m_thickness;
    painter->setBrush(QBrush(m_fillColor));
    painter->fillRect(QRect(t, t, m_width - 2 * t, m_height - 2 * t), m_fillColor);
    // drawRect fills with the brush as well, so the border band has the fill colour too; the lines
    // are child items and paint on top of it.
    painter->drawRect(QRect(0, 0, m_width, m_height));
    const int pixelSize = labelPixelSize();
    if (pixelSize == 0)
        return;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    painter->setFont(font);
    QPen pen = painter->pen();
    pen.setWidth(2);
    pen.setColor(m_labelColor);
    painter->setPen(pen);
    painter->drawText(QRect(m_width / 4, m_height / 3, m_width / 2, m_height / 3), Qt::AlignCenter | Qt::TextDontClip, m_rectNum);
}

void SeamRectZoneItem::setAdjustRectZone(AdjustRectZone* zone)
{
    m_zone = zone;
    const int w = m_width;
    const int h = m_height;
    const int t = m_thickness;
    const struct
    {
        Seam::SeamType type;
        int width, height, x, y;
    } layout[8] = {
        {Seam::LeftBorder, t, h - 2 * t, 0, t},        {Seam::TopBorder, w - 2 * t, t, t, 0},
        {Seam::RightBorder, t, h - 2 * t, w - t, t},   {Seam::BottomBorder, w - 2 * t, t, t, h - t},
        {Seam::LeftTopPos, t, t, 0, 0},                {Seam::RightTopPos, t, t, w - t, 0},
        {Seam::LeftBottomPos, t, t, 0, h - t},         {Seam::RightBottomPos, t, t, w - t, h - t},
    };
    // At 128 by 256 with thickness 10 the left bar is 10 by 236 at (0, 10) and the bottom bar 108
    // by 10 at (10, 246); the corners fill the 10 by 10 gaps.
    for (const auto& entry : layout) {
        delete m_lines[entry.type];
        auto* line = new SeamRectZoneLineItem(entry.width, entry.height, zone, entry.type, this);
        line->setPos(entry.x, entry.y);
        m_lines[entry.type] = line;

        bool target = false;
        bool whole = false;
        bool partial = false;
        double value = 1.0;
        if (zone) {
            for (const SeamAdjustDataInLine* seam : zone->getTargetSeamList())
                target = target || seam->Type == entry.type;
            // Several entries may name the same edge: one that covers it whole outranks the
            // partial ones when the mark is set below.
            for (const SeamAdjustDataInLine* seam : zone->getAdjustSeamList()) {
                if (seam->Type != entry.type)
                    continue;
                (coversWholeEdge(zone, seam) ? whole : partial) = true;
                value = double(seam->AdjustValue);
            }
        }
        line->setSelectedColor(target);
        if (whole)
            line->setAdjusted(true, value);
        else if (partial)
            line->setPartAdjusted(true, value);
        // The line passes its signals on to this item itself (zoneItem()).
    }
}

SeamRectZoneLineItem* SeamRectZoneItem::line(Seam::SeamType type) const
{
    // The seam type doubles as the index into m_lines. A value outside 0 to 7 gives null, which
    // selectLine and showAdjustSeams check for.
    const int index = int(type);
    return index >= 0 && index < 8 ? m_lines[index] : nullptr;
}

void SeamRectZoneItem::selectLine(Seam::SeamType type, bool selected)
{
    if (SeamRectZoneLineItem* l = line(type))
        l->setLineSelected(selected);
}

void SeamRectZoneItem::setLinesAdjustValue(double value)
{
    for (SeamRectZoneLineItem* l : m_lines) {
        if (l)
            l->setAdjustValue(value);
    }
}

// A corner answers with its whole group: LeftTopPos gives the top edge and both top corners. The
// side edges stand alone, and the last return serves RightBorder.
QList<SeamRectZoneLineItem*> SeamRectZoneItem::groupOf(Seam::SeamType type) const
{
    if (SeamRectZoneLineItem::inTopGroup(type))
        return {m_lines[Seam::TopBorder], m_lines[Seam::LeftTopPos], m_lines[Seam::RightTopPos]};
    if (SeamRectZoneLineItem::inBottomGroup(type))
        return {m_lines[Seam::BottomBorder], m_lines[Seam::LeftBottomPos], m_lines[Seam::RightBottomPos]};
    if (type == Seam::LeftBorder)
        return {m_lines[Seam::LeftBorder]};
    return {m_lines[Seam::RightBorder]};
}

// Changes only what the scene shows for the group. The zone's target list is updated by the
// pressed line itself, in setTargetGroup.
void SeamRectZoneItem::slot_leftBtnPress(Seam::SeamType type)
{
    for (SeamRectZoneLineItem* l : groupOf(type)) {
        if (!l)
            continue;
        l->setSelected(true);
        l->setSelectedColor(true);
    }
}

void SeamRectZoneItem::slot_rightBtnPress(Seam::SeamType type)
{
    for (SeamRectZoneLineItem* l : groupOf(type)) {
        if (!l)
            continue;
        l->setSelected(false);
        l->setSelectedColor(false);
    }
}

// Only adds marks: a line without an entry keeps what it showed, and clearAdjusted is what takes
// marks off.
void SeamRectZoneItem::showAdjustSeams(AdjustRectZone* zone)
{
    for (const SeamAdjustDataInLine* seam : zone->getAdjustSeamList()) {
        SeamRectZoneLineItem* l = line(seam->Type);
        if (!l)
            continue;
        if (coversWholeEdge(zone, seam))
            l->setAdjusted(true, double(seam->AdjustValue));
        else
            l->setPartAdjusted(true, double(seam->AdjustValue));
    }
}

void SeamRectZoneItem::slot_adjustRectZoneDataChange(QObject*, AdjustRectZone* zone)
{
    // A change is broadcast to the items, so the number decides whether this one is meant. The
    // seams are then read from the zone passed in, not from m_zone.
    if (!zone || !m_zone || zone->getRectNum() != m_zone->getRectNum())
        return;
    showAdjustSeams(zone);
}

void SeamRectZoneItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    emit signal_doubleClickSpliteCabinet(m_zone);
}
