/*
 * Keeps the rotation centres and related geometry of cabinets and groups around an editing step,
 * so that undo can write back the old state and redo the new one. One way is before(), the step,
 * then after(), which drops what did not change and reads the new state. The other is capture()
 * for single cabinets, closed by keepCaptured(), which holds the old state only. Entries name
 * cabinets and groups by id and are resolved through m_document on use, so the document must
 * outlive the keeper.
 */
#include "RotationCentreKeeper.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetRotation.h"
#include "GroupControl.h"
#include "ItemPrefetch.h"
#include "RotationCenterControl.h"
#include "ScreenDocument.h"

#include <QSet>
#include <QSignalBlocker>

#include <vector>

// The cabinet id is left out, as after() compares two readings of the same cabinet. QPointF
// compares with a small tolerance, so a difference of rounding size counts as unchanged.
bool RotationCentreKeeper::Centre::operator==(const Centre& o) const
{
    return handle == o.handle && pos == o.pos && origin == o.origin && relative == o.relative && record == o.record
        && recordPos == o.recordPos && recordScenePos == o.recordScenePos && groupAngle == o.groupAngle
        && groupCentre == o.groupCentre && groupPos == o.groupPos && groupSize == o.groupSize;
}

RotationCentreKeeper::Centre RotationCentreKeeper::read(CabinetControl* cabinet, CabinetId id)
{
    Centre c;
    c.cabinet = id;
    // Without a parent item pos() already is the scene position. A cabinet without a handle keeps
    // the default point, which apply() then does not use.
    if (RotationCenterControl* handle = cabinet->getRotationCenterControl())
        c.handle = handle->parentItem() ? handle->scenePos() : handle->pos();
    c.pos = cabinet->pos();
    c.origin = cabinet->transformOriginPoint();
    c.relative = cabinet->getRotationCenter();
    const CabinetInfo* info = cabinet->getCabinetInfo();
    c.record = info->getRotationCenter();
    c.recordPos = QPointF(info->getPosX(), info->getPosY());
    c.recordScenePos = QPoint(info->getPositionX(), info->getPositionY());
    c.groupAngle = info->getGroupAngle();
    c.groupCentre = QPointF(info->getGroupCenterX(), info->getGroupCenterY());
    c.groupPos = QPointF(info->getGroupPosX(), info->getGroupPosY());
    c.groupSize = QSize(info->getGroupWidth(), info->getGroupHeight());
    return c;
}

// Needs m_document, so beforeCabinets() has to run before any group is read.
GroupGeometry RotationCentreKeeper::read(GroupControl* group) const
{
    return CabinetRotation::groupGeometry(group, m_document->idOf(group));
}

void RotationCentreKeeper::before(ScreenDocument* document)
{
    beforeCabinets(document, document ? document->getCabinetItems() : QList<QGraphicsItem*>());
    m_placesKnobs = document != nullptr;
    if (document) {
        // Read after beforeCabinets(), which empties m_groups.
        for (GroupControl* group : document->getGroups())
            m_groups.append(read(group));
    }
}

// Widens the capture to the other members of the groups found for the items: one listed cabinet of
// a group of four gives four entries. Without groups just the items are read and there are no
// frames to restore.
void RotationCentreKeeper::before(ScreenDocument* document, const QList<QGraphicsItem*>& items)
{
    QList<GroupControl*> groups;
    if (document) {
        for (QGraphicsItem* item : items)
            document->collectGroupOfItem(item, groups);
    }
    if (groups.isEmpty()) {
        beforeCabinets(document, items);
        return;
    }
    QList<QGraphicsItem*> kept = items;
    // Keeps a member that is already listed, or shared by two groups, from being captured twice.
    QSet<QGraphicsItem*> listed(items.cbegin(), items.cend());
    for (GroupControl* group : qAsConst(groups)) {
        for (QGraphicsItem* member : group->getItems()) {
            if (!listed.contains(member)) {
                listed.insert(member);
                kept.append(member);
            }
        }
    }
    beforeCabinets(document, kept);
    m_placesKnobs = true;
    for (GroupControl* group : qAsConst(groups))
        m_groups.append(read(group));
}

// Starts a new capture and drops the former one. Items that are no cabinets or have no id in the
// document are skipped, so m_before can be shorter than the list given.
void RotationCentreKeeper::beforeCabinets(const ScreenDocument* document, const QList<QGraphicsItem*>& items)
{
    m_captured = true;
    m_document = document;
    m_groups.clear();
    m_before.clear();
    if (!document)
        return;
    m_before.reserve(items.size());
    for (QGraphicsItem* item : items) {
        if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item)) {
            if (const CabinetId id = document->idOf(cabinet))
                m_before.append(read(cabinet, id));
        }
    }
}

// Must follow before(). With a null document both lists are empty, so m_document is never used
// here.
void RotationCentreKeeper::after()
{
    // Only what the redo changed is kept. The step has not deleted anything
    // it looked at yet: the cabinets it takes out are held by commands.
    // Compacted in place: a step that moved every cabinet copies nothing.
    m_after.clear();
    int kept = 0;
    for (int i = 0; i < m_before.size(); ++i) {
        CabinetControl* cabinet = m_document->cabinetItem(m_before.at(i).cabinet);
        // Skipping without raising kept also drops the old entry. If only entries 1 and 3 of five
        // changed, they move to places 0 and 1, and m_after gets their new state at the same
        // places.
        if (!cabinet)
            continue;
        Centre now = read(cabinet, m_before.at(i).cabinet);
        if (now == m_before.at(i))
            continue;
        if (kept != i)
            m_before[kept] = m_before.at(i);
        m_after.append(std::move(now));
        ++kept;
    }
    m_before.resize(kept);
    m_after.squeeze();
    kept = 0;
    for (int i = 0; i < m_groups.size(); ++i) {
        GroupControl* group = m_document->groupItem(m_groups.at(i).group);
        if (!group || read(group) == m_groups.at(i))
            continue;
        if (kept != i)
            m_groups[kept] = m_groups.at(i);
        ++kept;
    }
    m_groups.resize(kept);
    // A second pass over the groups that are left. Each was found and seen to differ just above,
    // so the lookup gives an item here.
    m_groupsAfter.clear();
    for (const GroupGeometry& g : qAsConst(m_groups))
        m_groupsAfter.append(read(m_document->groupItem(g.group)));
    m_before.squeeze();
}

// Adds to what is already held and does not look for duplicates. Call it before the cabinet
// changes, since the present state is what restore() writes back.
void RotationCentreKeeper::capture(const ScreenDocument& document, CabinetControl* cabinet)
{
    m_document = &document;
    if (const CabinetId id = document.idOf(cabinet))
        m_before.append(read(cabinet, id));
}

void RotationCentreKeeper::reserveCaptures(int count)
{
    m_before.reserve(m_before.size() + count);
}

void RotationCentreKeeper::keepCaptured()
{
    // capture() does not set this flag, and restoresExactly() answers false without it.
    m_captured = true;
    m_before.squeeze();
}

void RotationCentreKeeper::restore() const
{
    apply(m_before, m_groups);
}

void RotationCentreKeeper::restore(const QVector<CabinetControl*>& items) const
{
    // The items must stand in the order of m_before, as they are matched by place. Only the size
    // is checked here; on a mismatch the cabinets are looked up by id instead.
    apply(m_before, m_groups, items.size() == m_before.size() ? &items : nullptr);
}

// True only if a restore covers exactly these cabinets, in this order, with no group frames and
// with an item present for each. A capture of 4, 7, 9 does not match 4, 9, 7.
bool RotationCentreKeeper::restoresExactly(const QVector<CabinetId>& cabinets) const
{
    if (!m_captured || !m_groups.isEmpty() || m_before.size() != cabinets.size() || !m_document)
        return false;
    for (int i = 0; i < cabinets.size(); ++i) {
        if (m_before.at(i).cabinet != cabinets.at(i) || !m_document->cabinetItem(cabinets.at(i)))
            return false;
    }
    return true;
}

void RotationCentreKeeper::reapply() const
{
    // Only a keeper that went through after() has them.
    if (m_after.size() == m_before.size() && m_groupsAfter.size() == m_groups.size())
        apply(m_after, m_groupsAfter);
}

void RotationCentreKeeper::apply(const QVector<Centre>& centres, const QVector<GroupGeometry>& groups,
                                 const QVector<CabinetControl*>* items) const
{
    // The items first, in a lean pass whose misses overlap; the placing pass
    // then asks for each cabinet's data some cabinets ahead (ItemPrefetch).
    struct Placed
    {
        CabinetControl* cabinet;
        RotationCenterControl* handle;
    };
    const int count = centres.size();
    // A cabinet that is not found leaves its entry null, which keeps the places in step with
    // centres; the placing pass skips it.
    std::vector<Placed> placed(size_t(count), Placed{nullptr, nullptr});
    for (int i = 0; i < count; ++i) {
        CabinetControl* cabinet = items        ? items->at(i)
                                  : m_document ? m_document->cabinetItem(centres.at(i).cabinet)
                                               : nullptr;
        if (cabinet)
            placed[size_t(i)] = Placed{cabinet, cabinet->getRotationCenterControl()};
    }
    for (int i = 0; i < count; ++i) {
        // Both look-aheads are bounds-checked, so the last cabinets are placed without asking for
        // anything further.
        if (i + ItemPrefetch::Far < count) {
            const Placed& ahead = placed[size_t(i + ItemPrefetch::Far)];
            ItemPrefetch::object(ahead.cabinet);
            ItemPrefetch::object(ahead.handle);
            if (ahead.cabinet)
                ItemPrefetch::lines(ahead.cabinet->getCabinetInfo(), 4);
        }
        if (i + ItemPrefetch::Near < count) {
            const Placed& ahead = placed[size_t(i + ItemPrefetch::Near)];
            ItemPrefetch::data(ahead.cabinet);
            ItemPrefetch::data(ahead.handle);
        }
        const Centre& c = centres.at(i);
        CabinetControl* cabinet = placed[size_t(i)].cabinet;
        if (!cabinet)
            continue;
        if (RotationCenterControl* handle = placed[size_t(i)].handle) {
            // Put back as it stood: the scene must not re-anchor on this move.
            const QSignalBlocker quiet(handle);
            // Moving the handle would emit signal_rotationCenterChanged from its itemChange; the
            // blocker holds that back until this block ends. A visible handle takes its knob
            // along, a hidden one only notes that the knob is behind.
            handle->setCenterPosition(c.handle);
        }
        cabinet->setPos(c.pos);
        // The toolkit asks the item about every origin it is given, also an
        // unchanged one; a whole screen's undo mostly gives the same.
        const QPointF origin = cabinet->transformOriginPoint();
        // Compared by coordinate because QPointF's own comparison has a tolerance and would pass
        // over a tiny difference.
        if (origin.x() != c.origin.x() || origin.y() != c.origin.y())
            cabinet->setTransformOriginPoint(c.origin);
        // Exactly as read: a sum with the position and its difference need
        // not give the same bits back.
        cabinet->restoreRotationCenter(c.relative);
        // The record is written after the item has been moved, so the kept values are the ones
        // that remain.
        CabinetInfo* info = cabinet->getCabinetInfo();
        info->setRotationCenter(c.record);
        info->setPositionX(c.recordPos.x());
        info->setPositionY(c.recordPos.y());
        info->setPositionX(c.recordScenePos.x());
        info->setPositionY(c.recordScenePos.y());
        info->setGroupAngle(c.groupAngle);
        info->setGroupCenterX(c.groupCentre.x());
        info->setGroupCenterY(c.groupCentre.y());
        info->setGroupPosX(c.groupPos.x());
        info->setGroupPosY(c.groupPos.y());
        info->setGroupWidth(c.groupSize.width());
        info->setGroupHeight(c.groupSize.height());
    }
    // The frames last: the cabinets' records above hold the group
    // geometry, the frames are what the group item shows and turns about.
    for (const GroupGeometry& kept : groups) {
        // A group without an item at this time is passed over. m_placesKnobs is set by the
        // before() calls that read groups.
        if (GroupControl* group = m_document ? m_document->groupItem(kept.group) : nullptr)
            CabinetRotation::restoreGroupFrame(group, kept, m_placesKnobs);
    }
}
