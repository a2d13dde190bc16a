#include "ScreenDocument.h"

#include "CabinetControl.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "SceneInfo.h"
#include "WiringState.h"

#include <QPair>
#include <QUndoStack>

#include <algorithm>
#include <limits>

namespace {

// Serial numbers of documents: a cabinet's copy of its slot names its
// document by one, which a later document at the same address does not take.
quint64 s_lastSerial = 0;

} // namespace

ScreenDocument::ScreenDocument(Host& host, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_undoStack(new QUndoStack(this))
    , m_sceneInfo(new SceneInfo())
    , m_serial(++s_lastSerial)
{
    m_sceneInfo->setScnenIndex(-1);
    m_sceneInfo->setScreenName(QString());
    m_undoStack->setUndoLimit(1000);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &ScreenDocument::changed);
}

ScreenDocument::~ScreenDocument()
{
    delete m_sceneInfo;
}

void ScreenDocument::clearUndo()
{
    m_undoStack->clear();
}

QVector<CabinetWiringState> ScreenDocument::takeWiringSnapshot() const
{
    return takeWiringStates(m_cabinetItems);
}

QList<QGraphicsItem*> ScreenDocument::cabinetsBesides(const QVector<CabinetWiringState>& settled) const
{
    // The settled ones carry a walk mark: no set of a whole screen to make
    // and free.
    const quint64 walk = CabinetControl::nextWalk();
    for (const CabinetWiringState& state : settled) {
        if (CabinetControl* cabinet = state.cabinet.data())
            cabinet->markWalk(walk);
    }
    QList<QGraphicsItem*> others;
    for (QGraphicsItem* item : m_cabinetItems) {
        CabinetControl* cabinet = item ? qgraphicsitem_cast<CabinetControl*>(item) : nullptr;
        if (cabinet && !cabinet->inWalk(walk))
            others.append(item);
    }
    return others;
}

QVector<CabinetWiringState> ScreenDocument::takeWiringSnapshotBesides(const QVector<CabinetWiringState>& settled) const
{
    return takeWiringStates(cabinetsBesides(settled));
}

void ScreenDocument::setScreenName(const QString& name)
{
    m_screenName = name;
    m_sceneInfo->setScreenName(name);
}

bool ScreenDocument::registerCabinet(QGraphicsItem* item)
{
    CabinetControl* cabinet = item ? qgraphicsitem_cast<CabinetControl*>(item) : nullptr;
    if (!cabinet || m_cabinetSlots.contains(cabinet)) {
        return false;
    }
    m_cabinetSlots.insert(cabinet, CabinetSlot{m_cabinetItems.size(), cabinet});
    cabinet->setPlacingSlot(m_serial, m_cabinetItems.size());
    m_cabinetItems.append(item);
    return true;
}

bool ScreenDocument::forgetCabinet(QObject* object, QGraphicsItem*& item, CabinetControl*& cabinet)
{
    const auto it = m_cabinetSlots.find(object);
    if (it == m_cabinetSlots.end()) {
        return false;
    }
    item = m_cabinetItems.at(it->index);
    // Only the pointer value is compared from here on: the object is half destroyed.
    cabinet = it->cabinet;
    m_cabinetItems[it->index] = nullptr;
    m_cabinetSlots.erase(it);
    ++m_freeCabinetSlots;
    if (m_freeCabinetSlots > 64 && m_freeCabinetSlots * 2 > m_cabinetItems.size()) {
        m_cabinetItems.removeAll(nullptr);
        m_freeCabinetSlots = 0;
        for (int i = 0; i < m_cabinetItems.size(); ++i) {
            auto* live = static_cast<CabinetControl*>(m_cabinetItems.at(i));
            m_cabinetSlots[live].index = i;
            live->setPlacingSlot(m_serial, i);
        }
    }
    return true;
}

void ScreenDocument::forgetAllCabinets()
{
    for (QGraphicsItem* item : qAsConst(m_cabinetItems)) {
        if (item)
            static_cast<CabinetControl*>(item)->setPlacingSlot(0, -1);
    }
    m_cabinetItems.clear();
    m_cabinetSlots.clear();
    m_freeCabinetSlots = 0;
}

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
}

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
