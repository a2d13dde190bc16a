/*
 * Keeps the cabinets, groups, device frames and chain links of one screen under integer keys, and
 * carries out edits on them by key. An edit typically looks up the record, writes it, then emits a
 * signal that names the keys, so that receivers find the new values in place. The key joins two
 * tables: one leads from a cabinet object to its slot and key, the other from the key to the
 * record, its item and its ownership. A record may have no item; its position and links then live
 * in the document's own entries, while a shown cabinet's are read from its item and line items.
 * Key 0 means no cabinet or no group.
 */
#include "ScreenDocument.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetRotateCommand.h"
#include "CabinetRotation.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "GroupRecord.h"
#include "LineControl.h"
#include "RotationCentreKeeper.h"
#include "SceneInfo.h"

#include <QPair>
#include <QSet>
#include <QUndoStack>

#include <algorithm>
#include <limits>

namespace {

// Serial numbers of documents: a cabinet's copy of its slot names its
// document by one, which a later document at the same address does not take.
quint64 s_lastSerial = 0;

} // namespace

// Each document takes the next serial, counted from 1, so serial 0 matches no document;
// forgetAllCabinets writes 0 into cabinets for that reason.
ScreenDocument::ScreenDocument(QObject* parent)
    : QObject(parent)
    , m_undoStack(new QUndoStack(this))
    , m_sceneInfo(new SceneInfo())
    , m_serial(++s_lastSerial)
{
    // The signals name their records by these; a spy or a queued
    // connection needs the names known.
    static const bool registered = [] {
        // The lambda initialises a static, so the types are registered once per process however
        // many documents are made.
        qRegisterMetaType<CabinetId>("CabinetId");
        qRegisterMetaType<GroupId>("GroupId");
        qRegisterMetaType<LineId>("LineId");
        qRegisterMetaType<QVector<CabinetId>>("QVector<CabinetId>");
        return true;
    }();
    Q_UNUSED(registered)
    m_sceneInfo->setScnenIndex(-1);
    m_sceneInfo->setScreenName(QString());
    // Qt accepts an undo limit only while the stack is empty, so it is set before any step can be
    // pushed. Past 1000 steps the oldest ones are deleted.
    m_undoStack->setUndoLimit(1000);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &ScreenDocument::changed);
}

ScreenDocument::~ScreenDocument()
{
    // The steps go while the document they tell still stands.
    delete m_undoStack;
    // The stack is also a child of this object, but a child deleted by hand leaves its parent's
    // list, so QObject's destructor does not delete it a second time.
    m_undoStack = nullptr;
    // The items that borrowed these are gone by now: the scene frees its
    // items before its document.
    for (const CabinetEntry& entry : qAsConst(m_records)) {
        // An entry that is not owned only borrows its record; deleting that here would free memory
        // the document was not given.
        if (entry.owned)
            delete entry.record;
    }
    // These records were taken out of m_records by forgetAllCabinets, so no record is reached by
    // both this line and the loop above.
    qDeleteAll(m_releasedRecords);
    delete m_sceneInfo;
}

void ScreenDocument::clearUndo()
{
    m_undoStack->clear();
}

void ScreenDocument::setScreenName(const QString& name)
{
    m_screenName = name;
    // The name is held twice, here and in the SceneInfo; writing both in one place keeps them
    // equal.
    m_sceneInfo->setScreenName(name);
}

// Lists a cabinet and gives it a key. Returns false and changes nothing for null, for an item that
// is not a CabinetControl and for a cabinet already listed, so a second call cannot give one
// cabinet two keys.
bool ScreenDocument::registerCabinet(QGraphicsItem* item)
{
    CabinetControl* cabinet = item ? qgraphicsitem_cast<CabinetControl*>(item) : nullptr;
    if (!cabinet || m_cabinetSlots.contains(cabinet)) {
        return false;
    }
    // The counter is shared with addCabinetRecord and only goes up, so a key kept by an undo step
    // does not come to name another cabinet after its own has gone.
    const CabinetId key = ++m_lastCabinetKey;
    // The index is the list's size before the append below: with three entries the new cabinet
    // gets 3, which is where the append puts it. Appending first would make every stored index one
    // too high.
    m_cabinetSlots.insert(cabinet, CabinetSlot{m_cabinetItems.size(), cabinet, key});
    // The document takes the record the item was made with.
    const bool adopted = cabinet->handOverRecord() != nullptr;
    // When the cabinet handed nothing over, the entry still points at its record but is marked as
    // not owned, and the document leaves freeing it to others.
    m_records.insert(key, CabinetEntry{cabinet->getCabinetInfo(), cabinet, false, adopted});
    cabinet->setPlacingSlot(m_serial, m_cabinetItems.size());
    cabinet->setRecordId(key);
    m_cabinetItems.append(item);
    return true;
}

// Takes a dying cabinet off the list and frees its record if the document owns it. The argument is
// a plain QObject because the derived part may already be destroyed; it serves as a hash key and
// is not dereferenced. The two output arguments are set only when the result is true.
bool ScreenDocument::forgetCabinet(QObject* object, QGraphicsItem*& item, CabinetControl*& cabinet)
{
    const auto it = m_cabinetSlots.find(object);
    if (it == m_cabinetSlots.end()) {
        return false;
    }
    item = m_cabinetItems.at(it->index);
    // Only the pointer value is compared from here on: the object is half destroyed.
    cabinet = it->cabinet;
    // The record goes with its cabinet.
    const auto entry = m_records.constFind(it->key);
    if (entry != m_records.constEnd()) {
        if (entry->owned)
            delete entry->record;
        m_records.erase(entry);
    }
    // A hole is left instead of removing the entry, because removal would shift the cabinets
    // behind it and make their stored indexes wrong.
    m_cabinetItems[it->index] = nullptr;
    m_cabinetSlots.erase(it);
    ++m_freeCabinetSlots;
    // The list is closed up only when there are more than 64 holes and they fill more than half of
    // it. With 100 entries that happens at the 65th hole; with 200 entries at the 101st, since 100
    // * 2 is not above 200. This spreads the cost of renumbering over many removals, and the
    // placing order stays the same.
    if (m_freeCabinetSlots > 64 && m_freeCabinetSlots * 2 > m_cabinetItems.size()) {
        m_cabinetItems.removeAll(nullptr);
        m_freeCabinetSlots = 0;
        for (int i = 0; i < m_cabinetItems.size(); ++i) {
            // The cast holds because registerCabinet lets in nothing but CabinetControl items. The
            // new index goes both into the hash and into the cabinet's own copy; placingIndexOf
            // asks the copy first, so one left stale would give a wrong order.
            auto* live = static_cast<CabinetControl*>(m_cabinetItems.at(i));
            m_cabinetSlots[live].index = i;
            live->setPlacingSlot(m_serial, i);
        }
    }
    return true;
}

// Empties the list while the items still exist. Records made by addCabinetRecord have no slot, so
// they stay in m_records under their keys.
void ScreenDocument::forgetAllCabinets()
{
    for (QGraphicsItem* item : qAsConst(m_cabinetItems)) {
        if (item)
            static_cast<CabinetControl*>(item)->setPlacingSlot(0, -1);
    }
    // Their items still show the records until the scene frees them.
    m_releasedRecords.reserve(m_releasedRecords.size() + m_cabinetSlots.size());
    // Owned records are parked, not deleted, and the destructor frees them. Taking the entry out
    // of m_records keeps it from being freed there as well.
    for (const CabinetSlot& slot : qAsConst(m_cabinetSlots)) {
        const CabinetEntry entry = m_records.take(slot.key);
        if (entry.owned)
            m_releasedRecords.append(entry.record);
    }
    m_cabinetItems.clear();
    m_cabinetSlots.clear();
    m_freeCabinetSlots = 0;
}

// Returns a copy in placing order with the holes left out, so the position in the result can
// differ from a cabinet's placing index.
QList<QGraphicsItem*> ScreenDocument::getCabinetItems() const
{
    QList<QGraphicsItem*> result;
    result.reserve(m_cabinetItems.size() - m_freeCabinetSlots);
    for (QGraphicsItem* item : m_cabinetItems) {
        if (item) {
            result.append(item);
        }
    }
    return result;
}

// True from registration until the cabinet is forgotten. Holding a cabinet out with unplaceCabinet
// or removeCabinet does not itself change the answer.
bool ScreenDocument::isPlaced(CabinetControl* cabinet) const
{
    return m_cabinetSlots.contains(cabinet);
}

int ScreenDocument::placingIndexOf(const CabinetControl* cabinet) const
{
    if (!cabinet)
        return -1;
    // The cabinet's copy answers for a cabinet of this document; the hash
    // for any other (none, unless one were listed by two documents).
    const int index = cabinet->placingIndexIn(m_serial);
    if (index >= 0)
        return index;
    // The hash is keyed by non-const pointers; the cast only makes the lookup possible and the
    // cabinet is not changed.
    const auto it = m_cabinetSlots.constFind(const_cast<CabinetControl*>(cabinet));
    return it != m_cabinetSlots.constEnd() ? it->index : -1;
}

void ScreenDocument::sortInPlacingOrder(QList<QGraphicsItem*>& items) const
{
    if (items.size() < 2) {
        return;
    }
    QVector<QPair<int, QGraphicsItem*>> keyed;
    keyed.reserve(items.size());
    for (QGraphicsItem* item : qAsConst(items)) {
        // Items without a placing index, such as lines or unlisted cabinets, share the smallest
        // key. They come first and, as the sort is stable, keep their order among themselves:
        // cabinet 5, a line, cabinet 2 becomes the line, cabinet 2, cabinet 5.
        int key = std::numeric_limits<int>::min();
        if (item && item->type() == CabinetControl::Type) {
            const int index = placingIndexOf(static_cast<CabinetControl*>(item));
            if (index >= 0) {
                key = index;
            }
        }
        keyed.append(qMakePair(key, item));
    }
    std::stable_sort(
        keyed.begin(), keyed.end(),
        [](const QPair<int, QGraphicsItem*>& a, const QPair<int, QGraphicsItem*>& b) { return a.first < b.first; });
    for (int i = 0; i < keyed.size(); ++i) {
        items[i] = keyed.at(i).second;
    }
}

void ScreenDocument::addGroup(GroupControl* group)
{
    if (!m_groups.contains(group)) {
        m_groups.append(group);
    }
    // Runs for a group already listed too; nameGroup then just finds the key it has.
    nameGroup(group);
}

GroupId ScreenDocument::nameGroup(GroupControl* group)
{
    if (!group)
        return 0;
    // A group taken out and put back (undo, redo) keeps its key.
    const auto known = m_groupKeys.constFind(group);
    if (known != m_groupKeys.constEnd())
        return known.value();
    const GroupId key = ++m_lastGroupKey;
    m_groupKeys.insert(group, key);
    m_groupsByKey.insert(key, group);
    // The dying group's pointer is used only as a hash key. Without the removal, a later group
    // made at the same address would be taken for this one and inherit its key. Giving this
    // document as the context ends the connection when the document goes.
    connect(group, &QObject::destroyed, this, [this, group, key]() {
        m_groupKeys.remove(group);
        m_groupsByKey.remove(key);
    });
    return key;
}

// Reserves a key for a group that no item shows. groupItem answers null for it, just as for an
// unknown key, so edits that need the group's item do nothing.
GroupId ScreenDocument::addGroupRecord()
{
    const GroupId key = ++m_lastGroupKey;
    m_groupsByKey.insert(key, nullptr);
    return key;
}

// The cabinet's own flag is asked first, which spares ungrouped cabinets the search through all
// groups. The first group that lists the item is returned.
GroupControl* ScreenDocument::getGroupOfItem(QGraphicsItem* item) const
{
    CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
    if (!cabinet || !cabinet->isInGroup()) {
        return nullptr;
    }
    for (GroupControl* group : m_groups) {
        if (group->hasItem(item)) {
            return group;
        }
    }
    return nullptr;
}

// Adds the item's group unless it is already in the list, so three cabinets of one group give one
// entry.
void ScreenDocument::collectGroupOfItem(QGraphicsItem* item, QList<GroupControl*>& groups) const
{
    GroupControl* group = getGroupOfItem(item);
    if (group && !groups.contains(group)) {
        groups.append(group);
    }
}

void ScreenDocument::addDeviceFrame(DeviceControl* frame)
{
    if (!m_deviceFrames.contains(frame)) {
        m_deviceFrames.append(frame);
    }
}

// Compares device index and port name, not addresses, so a temporary DeviceBaseInfo with those two
// values set will do as a search key; nextChainPosition relies on this.
DeviceControl* ScreenDocument::findDeviceFrame(const DeviceBaseInfo* device) const
{
    if (!device) {
        return nullptr;
    }
    for (DeviceControl* frame : m_deviceFrames) {
        const DeviceBaseInfo* own = frame->getDeviceBaseInfo();
        if (own && own->getDeviceID() == device->getDeviceID() && own->getCommPortName() == device->getCommPortName()) {
            return frame;
        }
    }
    return nullptr;
}

// ---- records ----------------------------------------------------------------------

CabinetId ScreenDocument::idOf(const CabinetControl* cabinet) const
{
    if (!cabinet)
        return 0;
    // The item's copy answers for a cabinet of this document.
    if (const CabinetId id = cabinet->recordIdIn(m_serial))
        return id;
    const auto it = m_cabinetSlots.constFind(const_cast<CabinetControl*>(cabinet));
    return it != m_cabinetSlots.constEnd() ? it->key : 0;
}

CabinetInfo* ScreenDocument::cabinetRecord(CabinetId key) const
{
    // An unknown key yields a default entry, so callers test the returned record for null before
    // they use it.
    return m_records.value(key).record;
}

CabinetControl* ScreenDocument::cabinetItem(CabinetId key) const
{
    return m_records.value(key).item;
}

// Stores a copy of the record that the document owns and no item shows; the caller keeps its own.
// No signal is sent. dropCabinet frees such a record once it is held out, otherwise the destructor
// does.
CabinetId ScreenDocument::addCabinetRecord(const CabinetInfo& record)
{
    auto* own = new CabinetInfo(record);
    const CabinetId key = ++m_lastCabinetKey;
    m_records.insert(key, CabinetEntry{own, nullptr, false, true});
    m_ownRecords.append(key);
    return key;
}

GroupId ScreenDocument::idOf(const GroupControl* group) const
{
    return m_groupKeys.value(group, 0);
}

GroupControl* ScreenDocument::groupItem(GroupId key) const
{
    return m_groupsByKey.value(key, nullptr);
}

// ---- turning ----------------------------------------------------------------------

void ScreenDocument::turnCabinet(CabinetId key, double angle, const QPointF& centre, const QPointF& origin,
                                 bool refitsGroup)
{
    CabinetInfo* record = cabinetRecord(key);
    if (!record)
        return;
    // The record holds the angle as a float, while the signal carries the full double. Both fields
    // are written before the signal, so a receiver that reads the record sees the new turn.
    record->setRotationAngle(static_cast<float>(angle));
    record->setRotationCenter(centre);
    emit cabinetTurned(key, angle, origin, refitsGroup);
}

void ScreenDocument::placeRotationCentre(CabinetId cabinet, const QPointF& point, bool always)
{
    CabinetInfo* record = cabinetRecord(cabinet);
    if (!record)
        return;
    record->setRotationCenter(point);
    emit rotationCentrePlaced(cabinet, 0, point, always);
}

void ScreenDocument::placeGroupRotationCentre(GroupId group, const QPointF& point, bool always)
{
    if (!groupItem(group))
        return;
    // Cabinets and groups share this signal, and the key that is 0 tells which kind is not meant:
    // here the cabinet, in placeRotationCentre the group.
    emit rotationCentrePlaced(0, group, point, always);
}

// Turns a group in two stages: the group angle for the members' records and the group itself, then
// each member's own angle by cabinetTurn. targets is read as well as filled: an angle already in
// it is used as it stands, so repeating the step gives the same angles. sources receives the
// angles from before the turn.
void ScreenDocument::turnGroup(GroupId key, double groupAngle, const QPointF& centre, double cabinetTurn,
                               QHash<CabinetId, double>& targets, QHash<CabinetId, double>& sources)
{
    GroupControl* group = groupItem(key);
    if (!group)
        return;
    QVector<CabinetId> turned;
    const QList<QGraphicsItem*> members = group->getItems();
    turned.reserve(members.size());
    for (QGraphicsItem* item : members) {
        // Anything that is not a cabinet of this document gets key 0, has no record and is passed
        // over.
        const CabinetId member
            = item && item->type() == CabinetControl::Type ? idOf(static_cast<CabinetControl*>(item)) : 0;
        CabinetInfo* record = cabinetRecord(member);
        if (!record)
            continue;
        record->setGroupAngle(groupAngle);
        turned.append(member);
    }
    // The group's item and its members' handles turn first: the handles'
    // move keeps each member's turn about the group's centre.
    emit groupTurning(key, groupAngle, centre);
    // No turn: the records keep their values bit for bit (a float sum and
    // difference need not give them back).
    QVector<double> angles;
    if (cabinetTurn != 0.0) {
        angles.reserve(turned.size());
        for (CabinetId member : qAsConst(turned)) {
            CabinetInfo* record = cabinetRecord(member);
            sources.insert(member, record->getRotationAngle());
            // A member at 350 turned by 20 has 370 passed through normalizeAngle and the result
            // kept in targets. The next run with the same hash takes that result, so rounding
            // cannot build up over repeated undo and redo.
            const auto known = targets.constFind(member);
            const double angle = known != targets.constEnd()
                                     ? *known
                                     : CabinetRotateCommand::normalizeAngle(record->getRotationAngle() + cabinetTurn);
            targets.insert(member, angle);
            record->setRotationAngle(static_cast<float>(angle));
            angles.append(angle);
        }
    }
    // angles runs parallel to turned, one angle per member. With a cabinetTurn of 0 it is empty
    // and both hashes are left as they were, so a receiver must not index it without checking.
    emit groupTurned(key, turned, angles);
}

void ScreenDocument::refitGroups(const QList<GroupId>& groups)
{
    emit groupsRefitted(groups);
}

QRectF ScreenDocument::groupFrame(GroupId key) const
{
    const GroupControl* group = groupItem(key);
    // A group that is unknown or has no item gives a null rectangle.
    return group ? group->getGroupRect() : QRectF();
}

void ScreenDocument::placeGroupFrame(GroupId key, const QRectF& frame)
{
    if (groupItem(key))
        emit groupFramePlaced(key, frame);
}

QVector<CabinetId> ScreenDocument::idsOf(const QList<QGraphicsItem*>& items) const
{
    QVector<CabinetId> ids;
    ids.reserve(items.size());
    for (QGraphicsItem* item : items) {
        if (item && item->type() == CabinetControl::Type) {
            // Items without a key are left out, so the result can be shorter than the input and
            // the two cannot be matched by position.
            if (const CabinetId id = idOf(static_cast<CabinetControl*>(item)))
                ids.append(id);
        }
    }
    return ids;
}

namespace {

// The items that show the records, in the ids' order.
template<typename Items>
Items shownItems(const ScreenDocument& document, const QVector<CabinetId>& ids)
{
    Items items;
    items.reserve(ids.size());
    for (CabinetId id : ids) {
        // Keys without an item are skipped, so the result may be shorter than ids. The container
        // is a template parameter because callers need both a vector of cabinets and a list of
        // plain graphics items.
        if (CabinetControl* item = document.cabinetItem(id))
            items.append(item);
    }
    return items;
}

} // namespace

QVector<CabinetControl*> ScreenDocument::cabinetItems(const QVector<CabinetId>& ids) const
{
    return shownItems<QVector<CabinetControl*>>(*this, ids);
}

// ---- moving -----------------------------------------------------------------------

void ScreenDocument::moveCabinets(const QVector<CabinetId>& cabinets, const QPointF& offset, const QPointF& start,
                                  const QPointF& end, bool isUndo, RotationCentreKeeper* capture, MoveBatch batch)
{
    // No record is written and no key is checked here; the work is left to the signal's receivers.
    // capture is handed on as a bare pointer.
    emit cabinetsMoved(cabinets, offset, start, end, isUndo, capture, batch);
}

void ScreenDocument::putBackCabinets(const QVector<CabinetId>& cabinets, const RotationCentreKeeper& keeper)
{
    emit cabinetsPutBack(cabinets, keeper);
}

bool ScreenDocument::restoresExactly(const RotationCentreKeeper& keeper, const QVector<CabinetId>& cabinets) const
{
    return keeper.restoresExactly(cabinets);
}

void ScreenDocument::holdDeviceFrames(const QVector<CabinetId>& cabinets, bool hold)
{
    emit deviceFramesHeld(cabinets, hold);
}

void ScreenDocument::fitLines(const QVector<CabinetId>& cabinets)
{
    emit linesFitted(cabinets);
}

QVector<GroupGeometry> ScreenDocument::groupGeometry(const QVector<CabinetId>& cabinets) const
{
    // Each group is taken once, in the order its first cabinet turns up, and cabinets without an
    // item add none. Every entry carries its group's key, so the result can later go to
    // placeGroupGeometry.
    QList<GroupControl*> groups;
    for (CabinetId id : cabinets) {
        if (CabinetControl* cabinet = cabinetItem(id))
            collectGroupOfItem(cabinet, groups);
    }
    QVector<GroupGeometry> kept;
    kept.reserve(groups.size());
    for (GroupControl* group : qAsConst(groups)) {
        kept.append(CabinetRotation::groupGeometry(group, idOf(group)));
    }
    return kept;
}

void ScreenDocument::placeGroupGeometry(const QVector<GroupGeometry>& groups)
{
    if (!groups.isEmpty())
        emit groupGeometryPlaced(groups);
}

// ---- wiring of one cabinet --------------------------------------------------------

template<typename Change>
void ScreenDocument::changeWiring(CabinetId cabinet, Change change)
{
    // Changes one field of the record and then reports it. An unknown cabinet is neither changed
    // nor reported.
    if (CabinetInfo* record = cabinetRecord(cabinet)) {
        change(record);
        emit cabinetWiringChanged(cabinet);
    }
}

void ScreenDocument::setCabinetPort(CabinetId cabinet, signed char port)
{
    changeWiring(cabinet, [port](CabinetInfo* record) { record->setUnPortID(port); });
}

void ScreenDocument::setCabinetConnect(CabinetId cabinet, unsigned short connect)
{
    changeWiring(cabinet, [connect](CabinetInfo* record) { record->setUnConnectID(connect); });
}

void ScreenDocument::putOnPort(CabinetId cabinet, const StructCabinet& port, unsigned short connect)
{
    CabinetInfo* record = cabinetRecord(cabinet);
    if (!record)
        return;
    putCabinetOnPort(record, port, connect);
    // The flag is true here and false in restoreWiring; setCabinetDevice passes on its caller's
    // choice. One signal thus serves putting on a port and taking back.
    emit cabinetRewired(cabinet, true);
}

void ScreenDocument::restoreWiring(CabinetId cabinet, const CabinetWiring& wiring, CabinetWiring::ChainPosition chain)
{
    if (CabinetInfo* record = cabinetRecord(cabinet)) {
        wiring.restore(record, chain);
        emit cabinetRewired(cabinet, false);
    }
}

void ScreenDocument::setDeviceType(CabinetId cabinet, int type)
{
    CabinetInfo* record = cabinetRecord(cabinet);
    // Only the record is written. Like setDeviceOffsets, setCardModel, setCabinetType and
    // setDeviceRecord, this sends no signal, so a caller that needs the picture to follow has to
    // see to that itself.
    if (record && record->getDeviceInfo())
        record->getDeviceInfo()->setProperty("DeviceType", type);
}

void ScreenDocument::setDeviceOffsets(CabinetId cabinet, int x, int y)
{
    if (CabinetInfo* record = cabinetRecord(cabinet)) {
        record->setOffsetX(x);
        record->setOffsetY(y);
    }
}

void ScreenDocument::setCabinetDevice(CabinetId cabinet, const DeviceBaseInfo* device, signed char port, bool dropped)
{
    CabinetInfo* record = cabinetRecord(cabinet);
    if (!record)
        return;
    DeviceBaseInfo* own = record->getDeviceInfo();
    // The values are copied into the record's own device object, so pointers to that object stay
    // valid. Without a device only the port changes.
    if (own && device)
        *own = *device;
    record->setUnPortID(port);
    emit cabinetRewired(cabinet, dropped);
}

void ScreenDocument::setCardModel(CabinetId cabinet, int model)
{
    if (CabinetInfo* record = cabinetRecord(cabinet))
        record->setModelId(model);
}

// Serves both directions of one step. With restore the old values go back in; without it the
// cabinet takes the new device, index and port and, if withChain is set, the next free place at
// the end of that port's chain.
void ScreenDocument::assignToPort(CabinetId cabinet, const DeviceBaseInfo* device, bool withChain, bool restore,
                                  qint8 oldDeviceIndex, qint8 port, quint16 oldConnect, qint8 deviceIndex)
{
    CabinetInfo* info = cabinetRecord(cabinet);
    if (!info)
        return;
    DeviceBaseInfo* own = info->getDeviceInfo();
    if (restore) {
        own->setDeviceID(oldDeviceIndex);
        info->setUnPortID(port);
        info->setUnConnectID(oldConnect);
        // Without the chain the cabinet goes back unassigned: the index and position just written
        // are replaced by -1 and 0xFFFF, the value nextChainPosition passes over. The port stays
        // as given.
        if (!withChain) {
            own->setDeviceID(-1);
            info->setUnConnectID(0xFFFF);
        }
    } else {
        if (device)
            *own = *device;
        // Written after the copy, which could otherwise overwrite it: deviceIndex wins over the
        // index inside device.
        own->setDeviceID(deviceIndex);
        info->setUnPortID(port);
        if (withChain) {
            const QString portName = device ? device->getCommPortName() : own->getCommPortName();
            // The cabinet itself is left out of the count, since its record already names the new
            // port and its old position could push the number up. If the others hold 0, 1 and 2,
            // it gets 3.
            info->setUnConnectID(quint16(nextChainPosition(cabinetItem(cabinet), deviceIndex, port, portName)));
        }
    }
    emit cabinetAssignedToPort(cabinet);
}

void ScreenDocument::setCabinetType(CabinetId cabinet, const QString& factory, const QString& name)
{
    if (CabinetInfo* record = cabinetRecord(cabinet)) {
        record->setFactory(factory);
        record->setCabinetName(name);
    }
}

void ScreenDocument::setDeviceRecord(CabinetId cabinet, const DeviceBaseInfo& device)
{
    if (CabinetInfo* record = cabinetRecord(cabinet))
        *record->getDeviceInfo() = device;
}

// ---- chain lines ------------------------------------------------------------------

// The scene checks the ends of the records it shows: these link the records
// no item shows and say what the step does.
void ScreenDocument::linkOwnRecords(CabinetId start, CabinetId end, bool link)
{
    // Acts only if both ends are known, distinct and without items. Key 0 is not in the table, so
    // it ends here too.
    const auto from = m_records.find(start);
    const auto to = m_records.find(end);
    if (from == m_records.end() || to == m_records.end() || from->item || to->item || start == end)
        return;
    if (link) {
        // A link is stored on both sides: joining 1 to 2 sets after of 1 to 2 and before of 2 to
        // 1. Both must agree, as the chain is followed through after while hasLines looks at
        // either.
        from->after = end;
        to->before = start;
        return;
    }
    // Each side is cleared only if it still names the other. If 1 has since been linked to 3,
    // unlinking 1 from 2 leaves the link to 3 alone.
    if (from->after == end)
        from->after = 0;
    if (to->before == start)
        to->before = 0;
}

// The signal goes out whether or not linkOwnRecords did anything: for shown cabinets it does
// nothing and the receivers make the change. The other line steps below follow the same pattern,
// in pairs that undo each other.
void ScreenDocument::linkCabinets(LineId line, CabinetId start, CabinetId end, bool keepNumbers)
{
    linkOwnRecords(start, end, true);
    emit cabinetsLinked(line, start, end, keepNumbers);
}

void ScreenDocument::unlinkCabinets(LineId line, CabinetId start, CabinetId end, bool keepNumbers, quint16 startConnect,
                                    quint16 endConnect)
{
    linkOwnRecords(start, end, false);
    emit cabinetsUnlinked(line, start, end, keepNumbers, startConnect, endConnect);
}

// Of the document's own links only the one from start to end is cut; below and the three flags
// just travel with the signal.
void ScreenDocument::cutLine(LineId line, CabinetId start, CabinetId end, const QVector<CabinetId>& below,
                             bool reversing, bool rewiring, bool lineItself)
{
    linkOwnRecords(start, end, false);
    emit lineCut(line, start, end, below, reversing, rewiring, lineItself);
}

void ScreenDocument::restoreLine(LineId line, CabinetId start, CabinetId end, const QVector<CabinetId>& below,
                                 bool reversing, bool rewiring, bool lineItself)
{
    linkOwnRecords(start, end, true);
    emit lineRestored(line, start, end, below, reversing, rewiring, lineItself);
}

void ScreenDocument::takeOutLine(LineId line, CabinetId start, CabinetId end)
{
    linkOwnRecords(start, end, false);
    emit lineTakenOut(line, start, end);
}

void ScreenDocument::putBackLine(LineId line, CabinetId start, CabinetId end)
{
    linkOwnRecords(start, end, true);
    emit linePutBack(line, start, end);
}

void ScreenDocument::dropLine(LineId line)
{
    // The kept links are needed only as long as the step can be undone. After this,
    // restoreLineEnds for the same key has nothing to give back. The table also holds what
    // clearCabinetLines kept under its step's key.
    m_keptLinks.remove(line);
    emit lineDropped(line);
}

void ScreenDocument::setLineEnds(LineId line, CabinetId oldStart, CabinetId oldEnd, CabinetId first, CabinetId second)
{
    // Copies, not references: linkOwnRecords below changes the entries, and the old sides must
    // still be at hand.
    const CabinetEntry start = m_records.value(oldStart);
    const CabinetEntry end = m_records.value(oldEnd);
    if (oldStart && oldEnd && !start.item && !end.item) {
        // A key of 0 for first or second leaves that end where it was. For a line from 1 to 2 with
        // first 0 and second 3, the link becomes 1 to 3.
        const CabinetId newStart = first ? first : oldStart;
        const CabinetId newEnd = second ? second : oldEnd;
        // Saved before any link changes. In that example it holds after of 1, which is 2, before
        // of 2, which is 1, and whatever before of 3 was. An entry kept earlier under the same
        // line is replaced, so each redo saves afresh.
        m_keptLinks.insert(
            line, KeptLinks{start.after, end.before, m_records.value(first).after, m_records.value(second).before});
        linkOwnRecords(oldStart, oldEnd, false);
        linkOwnRecords(newStart, newEnd, true);
    }
    emit lineEndsSet(line, oldStart, oldEnd, first, second);
}

void ScreenDocument::restoreLineEnds(LineId line, CabinetId oldStart, CabinetId oldEnd, CabinetId first,
                                     CabinetId second)
{
    const auto kept = m_keptLinks.constFind(line);
    if (kept != m_keptLinks.constEnd()) {
        // Every side the step set gets back exactly what it had.
        const KeptLinks links = kept.value();
        // side is a pointer to member that picks which of the two links to write. Unknown keys, 0
        // among them, and cabinets with an item are passed over.
        const auto give = [this](CabinetId cabinet, CabinetId CabinetEntry::*side, CabinetId value) {
            const auto entry = m_records.find(cabinet);
            if (entry != m_records.end() && !entry->item)
                (*entry).*side = value;
        };
        give(oldStart, &CabinetEntry::after, links.startAfter);
        give(oldEnd, &CabinetEntry::before, links.endBefore);
        give(first, &CabinetEntry::after, links.firstAfter);
        give(second, &CabinetEntry::before, links.secondBefore);
    }
    emit lineEndsRestored(line, oldStart, oldEnd, first, second);
}

void ScreenDocument::clearCabinetLines(LineId step, CabinetId cabinet, bool incoming, bool outgoing)
{
    const auto entry = m_records.find(cabinet);
    if (entry != m_records.end() && !entry->item) {
        // The structure is shared with setLineEnds: here startAfter and endBefore both belong to
        // this one cabinet, and the last two fields are unused. Both sides are saved, even if only
        // one is cleared.
        m_keptLinks.insert(step, KeptLinks{entry->after, entry->before, 0, 0});
        if (incoming)
            entry->before = 0;
        if (outgoing)
            entry->after = 0;
    }
    emit cabinetLinesCleared(step, cabinet, incoming, outgoing);
}

void ScreenDocument::restoreCabinetLines(LineId step, CabinetId cabinet, bool incoming, bool outgoing)
{
    const auto entry = m_records.find(cabinet);
    const auto kept = m_keptLinks.constFind(step);
    if (entry != m_records.end() && !entry->item && kept != m_keptLinks.constEnd()) {
        // Only the sides the step cleared.
        if (incoming)
            entry->before = kept->endBefore;
        if (outgoing)
            entry->after = kept->startAfter;
    }
    emit cabinetLinesRestored(step, cabinet, incoming, outgoing);
}

QVector<CabinetId> ScreenDocument::cabinetsBelow(CabinetId cabinet) const
{
    // A ring (from a corrupt file) ends at the first cabinet met twice.
    QVector<CabinetId> chain;
    // The starting cabinet counts as seen, so it is not in the result even in a ring: 1 to 2 to 3
    // and back to 1 gives 2 and 3.
    QSet<CabinetId> seen{cabinet};
    for (CabinetId at = linkedAfter(cabinet); at && !seen.contains(at); at = linkedAfter(at)) {
        seen.insert(at);
        chain.append(at);
    }
    return chain;
}

CabinetId ScreenDocument::linkedAfter(CabinetId cabinet) const
{
    const auto entry = m_records.constFind(cabinet);
    if (entry == m_records.constEnd())
        return 0;
    // dropCabinet erases a record without touching its neighbours' links, so after may name a
    // record that is gone. The check turns such a link into the end of the chain.
    if (!entry->item)
        return m_records.contains(entry->after) ? entry->after : 0;
    // For a shown cabinet the line items decide. No outgoing line, or one whose end is not a
    // cabinet of this document, gives 0.
    const LineControl* out = qgraphicsitem_cast<LineControl*>(entry->item->getOutLineItem());
    return out ? idOf(qgraphicsitem_cast<CabinetControl*>(out->getEndItem())) : 0;
}

// Returns one more than the highest position in use on the port, and gaps are not filled: 0, 1 and
// 4 give 5. With no frame or no numbered cabinet the answer is 0.
int ScreenDocument::nextChainPosition(const CabinetControl* except, qint8 deviceIndex, qint8 port,
                                      const QString& portName, const QGraphicsScene* scene) const
{
    // Only cabinets inside a device frame hold a chain position; a frameless
    // one is passed over (it is not rewritten: this is a query).
    int next = 0;
    DeviceBaseInfo key;
    key.setCommPortName(portName);
    key.setDeviceID(deviceIndex);
    const DeviceControl* frame = findDeviceFrame(&key);
    if (!frame)
        return next;
    // Without a given scene the frame's own is used. Members that are not in that scene, for
    // instance because they were taken out of it, do not count below.
    if (!scene)
        scene = frame->scene();
    const QList<QGraphicsItem*> members = frame->getCabinetItems();
    for (QGraphicsItem* item : members) {
        const CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
        if (!cabinet || cabinet == except || cabinet->scene() != scene || cabinet->getDeviceControl() != frame)
            continue;
        const CabinetInfo* info = cabinet->getCabinetInfo();
        const DeviceBaseInfo* device = info->getDeviceInfo();
        if (device->getDeviceID() != deviceIndex || info->getUnPortID() != port || device->getCommPortName() != portName
            || info->getUnConnectID() == 0xFFFF)
            continue;
        // Members come in no assumed order, so the maximum is kept. The sum is made as an int,
        // where adding 1 cannot wrap as it could in 16 bits.
        next = std::max(next, int(info->getUnConnectID()) + 1);
    }
    return next;
}

void ScreenDocument::joinDeviceFrame(CabinetId cabinet)
{
    if (cabinetRecord(cabinet))
        emit deviceFrameJoined(cabinet);
}

void ScreenDocument::leaveDeviceFrame(CabinetId cabinet)
{
    if (CabinetInfo* record = cabinetRecord(cabinet)) {
        // The card model is cleared before the signal, so receivers already find -1.
        // joinDeviceFrame does not bring it back; restoreCabinet writes the kept model before it
        // rejoins.
        record->setModelId(-1);
        emit deviceFrameLeft(cabinet);
    }
}

bool ScreenDocument::inDeviceFrame(CabinetId cabinet) const
{
    // A record without an item is never in a frame, so removeCabinet does not mark it to rejoin
    // one.
    const CabinetControl* item = cabinetItem(cabinet);
    return item && item->getDeviceControl();
}

bool ScreenDocument::hasLines(CabinetId cabinet) const
{
    const auto entry = m_records.constFind(cabinet);
    if (entry == m_records.constEnd())
        return false;
    // As in linkedAfter, a link counts only while the record it names still exists.
    if (!entry->item)
        return m_records.contains(entry->after) || m_records.contains(entry->before);
    return entry->item->hasLine();
}

QList<QGraphicsItem*> ScreenDocument::itemsOf(const QVector<CabinetId>& ids) const
{
    return shownItems<QList<QGraphicsItem*>>(*this, ids);
}

// ---- group membership -------------------------------------------------------------

void ScreenDocument::joinGroup(const QVector<CabinetId>& cabinets, GroupId group)
{
    const GroupControl* item = groupItem(group);
    if (!item)
        return;
    // Read once before the loop, so all the members receive the same centre, the one the group had
    // before the signal can refit it.
    const QPointF centre = item->getGroupCenter();
    for (CabinetId id : cabinets) {
        if (CabinetInfo* record = cabinetRecord(id)) {
            grouprecord::join(record, item->getGroupId(), item->getGroupName(), item->getGroupColor(),
                              item->getGroupAngle());
            // A group is rebuilt from its first member's record when the
            // screen is loaded again: every member carries the centre.
            grouprecord::setCentre(record, centre);
        }
    }
    emit cabinetsJoinedGroup(cabinets, group);
}

void ScreenDocument::leaveGroup(const QVector<CabinetId>& cabinets, GroupId group)
{
    const GroupControl* item = groupItem(group);
    if (!item)
        return;
    for (CabinetId id : cabinets) {
        // The records leave first and the signal follows, so receivers find them already out of
        // the group.
        if (CabinetInfo* record = cabinetRecord(id))
            grouprecord::leave(record, item->getBaseColor());
    }
    emit cabinetsLeftGroup(cabinets, group);
}

void ScreenDocument::takeOutOfGroup(CabinetId cabinet, GroupId group)
{
    const GroupControl* item = groupItem(group);
    CabinetInfo* record = cabinetRecord(cabinet);
    if (!item || !record)
        return;
    grouprecord::leave(record, item->getBaseColor());
    emit cabinetTakenOutOfGroup(cabinet, group);
}

void ScreenDocument::putBackIntoGroup(CabinetId cabinet, GroupId group, int number, const QString& name,
                                      const QColor& colour)
{
    const GroupControl* item = groupItem(group);
    CabinetInfo* record = cabinetRecord(cabinet);
    if (!item || !record)
        return;
    // Number, name and colour come from the caller, while the angle is the one the group has now.
    // joinGroup differs in taking all of them from the group.
    grouprecord::join(record, number, name, colour, item->getGroupAngle());
    emit cabinetPutBackIntoGroup(cabinet, group);
    // After the refit, which writes the group's geometry into the records.
    grouprecord::setCentre(record, item->getGroupCenter());
}

void ScreenDocument::setDeviceEditMode(const QVector<CabinetId>& cabinets, bool enter)
{
    emit deviceEditModeSet(cabinets, enter);
}

// ---- cabinets in and out of the screen -------------------------------------------

QPointF ScreenDocument::cabinetPosition(CabinetId cabinet) const
{
    // A shown cabinet answers with its item's place, any other with its record's. An unknown key
    // gives (0, 0), which cannot be told from a cabinet standing there.
    const CabinetEntry entry = m_records.value(cabinet);
    if (entry.item)
        return entry.item->pos();
    return entry.record ? QPointF(entry.record->getPosX(), entry.record->getPosY()) : QPointF();
}

// An item writes its place into its record as it moves; a record no item
// shows is written here.
static void writeUnshownPosition(CabinetInfo* record, const CabinetControl* item, const QPointF& at)
{
    if (item)
        return;
    record->setPositionX(at.x());
    record->setPositionY(at.y());
}

bool ScreenDocument::placeCabinet(CabinetId cabinet, const QPointF& at)
{
    const auto entry = m_records.find(cabinet);
    if (entry == m_records.end())
        return false;
    // Clearing the mark protects the record: dropCabinet ignores a cabinet that is not held out.
    entry->heldOut = false;
    writeUnshownPosition(entry->record, entry->item, at);
    emit cabinetPlaced(cabinet, at);
    return true;
}

bool ScreenDocument::unplaceCabinet(CabinetId cabinet, const QPointF& back)
{
    const auto entry = m_records.find(cabinet);
    if (entry == m_records.end())
        return false;
    // From here until placeCabinet clears the mark, the record may be freed by dropCabinet. The
    // entry is not used after the signal, whose receivers may change the table.
    entry->heldOut = true;
    writeUnshownPosition(entry->record, entry->item, back);
    emit cabinetUnplaced(cabinet, back);
    return true;
}

// Takes a cabinet off the screen but keeps its record and key, and fills kept with what
// restoreCabinet needs. On an unknown key it returns false and leaves kept untouched.
bool ScreenDocument::removeCabinet(CabinetId cabinet, RemovedCabinet& kept)
{
    CabinetInfo* record = cabinetRecord(cabinet);
    if (!record)
        return false;
    // Decided before any signal, while the frame and lines are still as the user left them. Only a
    // cabinet that is in a frame and has no lines rejoins by itself on restore.
    kept.rejoins = inDeviceFrame(cabinet) && !hasLines(cabinet);
    // Unturning moves the item, which its frame may answer.
    emit cabinetUnturning(cabinet);
    kept.rotationCentre = record->getRotationCenter();
    kept.modelId = record->getModelId();
    kept.offsetX = record->getOffsetX();
    kept.offsetY = record->getOffsetY();
    m_records[cabinet].heldOut = true;
    emit cabinetRemoved(cabinet);
    // Cleared only after the old values are in kept: offsets of 3 and 4 become 0 and 0 here, and
    // restoreCabinet writes 3 and 4 again.
    record->setOffsetX(0);
    record->setOffsetY(0);
    return true;
}

// Reverses removeCabinet with the values it kept. The order matters: place, then fields, then
// showing, then rejoining the frame, and the rotation centre last.
bool ScreenDocument::restoreCabinet(CabinetId cabinet, const RemovedCabinet& kept, int deviceType)
{
    CabinetInfo* record = cabinetRecord(cabinet);
    if (!record)
        return false;
    // Back at its place before the fields: a frame listing it may answer
    // the move.
    emit cabinetReturning(cabinet);
    // The property form sets the type alone; the device keeps its name.
    record->getDeviceInfo()->setProperty("DeviceType", deviceType);
    record->setModelId(kept.modelId);
    record->setOffsetX(kept.offsetX);
    record->setOffsetY(kept.offsetY);
    // Unmarked before the cabinet is shown, so that dropping the step later does not free a
    // cabinet that is back on the screen.
    m_records[cabinet].heldOut = false;
    emit cabinetShown(cabinet);
    if (kept.rejoins)
        joinDeviceFrame(cabinet);
    // The item takes its turn's origin from its handle, which need not stand
    // where it did: the record's comes back after.
    emit cabinetReturned(cabinet);
    record->setRotationCenter(kept.rotationCentre);
    return true;
}

void ScreenDocument::showCabinet(CabinetId cabinet)
{
    if (cabinetRecord(cabinet))
        emit cabinetShown(cabinet);
}

// Frees a cabinet for good when the step that held it goes. One that is unknown or back on the
// screen is left alone, so a step whose removal was undone can be deleted without harm to its
// cabinet.
void ScreenDocument::dropCabinet(CabinetId cabinet)
{
    const auto entry = m_records.constFind(cabinet);
    if (entry == m_records.constEnd() || !entry->heldOut)
        return;
    if (entry->item) {
        // Its item goes; the record goes once the item is forgotten.
        emit cabinetDropped(cabinet);
        // Nothing may touch the entry after that signal: once the item dies, forgetCabinet erases
        // the entry and frees an owned record.
        return;
    }
    // A record no item shows goes with its step.
    delete entry->record;
    m_records.erase(entry);
    // The key leaves both tables before the signal, so receivers that look it up find no record
    // instead of a freed one.
    m_ownRecords.removeOne(cabinet);
    emit cabinetDropped(cabinet);
}
