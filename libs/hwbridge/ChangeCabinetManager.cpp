/*
 * Finds which cabinets of a sending device differ from the reference stored for it.
 * checkCabinetChange() looks the device up by value, settles an unknown device or a different
 * cabinet count at once, and otherwise groups both lists by port and compares them port by port,
 * then cabinet by cabinet. setDeviceCabinets() replaces the reference, so call it after the
 * comparison; before it, the cabinets would be compared with copies of themselves. The cabinet and
 * rotation maps share one owned device copy as key, while the offset map owns separate ones.
 */
#include "ChangeCabinetManager.h"

#include "HwBridgeLog.h"

#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"

#include <QDebug>

#include <cmath>

ChangeCabinetManager* ChangeCabinetManager::s_instance = nullptr;

namespace {

bool isRotated(const CabinetInfo* cabinet)
{
    const double angle = cabinet->getRotationAngle();
#ifdef TESSMATE_MAIN_BUILD
    // Only angles close to 0 or 360 count as unturned: 0.00005 and 359.99995 do, 0.5 does not. A
    // NaN fails both tests and counts as unturned here.
    return std::fabs(angle) > 0.0001 && std::fabs(angle - 360.0) > 0.0001;
#else
    return !(angle == 0.0); // a NaN angle counts as rotated
#endif
}

bool sizeDiffers(const CabinetInfo* a, const CabinetInfo* b)
{
    return a->getWidth() != b->getWidth() || a->getHeight() != b->getHeight();
}

// A port whose cabinets changed size needs its whole load layout again:
// the positions of the cabinets after it move with it.
bool anySizeDiffers(const QMap<unsigned short, CabinetInfo*>& reference,
                    const QMap<unsigned short, CabinetInfo*>& current, int count)
{
    for (int i = 0; i < count; ++i) {
        // A position missing on either side is skipped; the caller has already checked that both
        // ports have the same positions.
        const CabinetInfo* c = current.value(static_cast<unsigned short>(i), nullptr);
        const CabinetInfo* r = reference.value(static_cast<unsigned short>(i), nullptr);
        if (c && r && sizeDiffers(c, r))
            return true;
    }
    return false;
}

void appendAll(const QMap<unsigned short, CabinetInfo*>& group, QList<CabinetInfo*>& changed)
{
    for (CabinetInfo* cabinet : group) {
        if (cabinet)
            changed.append(cabinet);
    }
}

} // namespace

ChangeCabinetManager::ChangeCabinetManager() : QObject() {}

ChangeCabinetManager* ChangeCabinetManager::getInstance()
{
    if (!s_instance)
        s_instance = new ChangeCabinetManager;
    return s_instance;
}

// The pointer is reset so that the next getInstance() starts a new object with no references.
// Calling this without an instance does nothing.
void ChangeCabinetManager::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

ChangeCabinetManager::~ChangeCabinetManager()
{
    clear();
    // clear() leaves the offsets alone, so their values and keys are freed here.
    for (auto it = deviceOffsetMap.begin(); it != deviceOffsetMap.end(); ++it) {
        delete it.value();
        delete it.key();
    }
    deviceOffsetMap.clear();
}

// The maps are ordered by pointer, and a caller's device is a different object from the kept copy,
// so the keys have to be searched by value.
DeviceBaseInfo* ChangeCabinetManager::findDevice(DeviceBaseInfo* device) const
{
    if (!device)
        return nullptr;
    for (auto it = deviceCabinetMap.cbegin(); it != deviceCabinetMap.cend(); ++it) {
        if (*it.key() == *device)
            return it.key();
    }
    return nullptr;
}

int ChangeCabinetManager::checkCabinetChange(DeviceBaseInfo* device, QList<CabinetInfo*> cabinets,
                                             QList<CabinetInfo*>& changed)
{
    if (!device)
        qCWarning(lcHwBridge) << "ChangeCabinetManager: no device to compare; every cabinet counts as new";
    DeviceBaseInfo* key = findDevice(device);
    if (!key) {
        changed.append(cabinets);
        return CabinetChange_Added;
    }
    // The key came from this map, so the lookup cannot insert an empty entry.
    const QList<CabinetInfo*>& reference = deviceCabinetMap[key];
    if (cabinets.size() != reference.size()) {
        changed.append(cabinets);
        // With 4 cabinets in the reference, 3 now gives Removed and 5 gives Added; either way all
        // the current ones are listed, not just the difference.
        return cabinets.size() < reference.size() ? CabinetChange_Removed : CabinetChange_Added;
    }
    PortGroups referenceGroups = CommonFunction::getCabinetGroupByPort(reference);
    PortGroups currentGroups = CommonFunction::getCabinetGroupByPort(cabinets);
    const int result = compareCabinetGroups(referenceGroups, currentGroups, changed);
    // The groups hold their inner maps by pointer, so they are released here, after the comparison
    // has finished reading them.
    CommonFunction::deleteCabinetGroupByPort(referenceGroups);
    CommonFunction::deleteCabinetGroupByPort(currentGroups);
    return result;
}

int ChangeCabinetManager::compareCabinetGroups(const PortGroups& reference, const PortGroups& current,
                                               QList<CabinetInfo*>& changed)
{
    int result = CabinetChange_None;
    // Only current ports are visited; a port found only in the reference adds nothing to the
    // result.
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        if (!it.value())
            continue;
        const QMap<unsigned short, CabinetInfo*>& now = *it.value();
        const int n = now.size();
        const QMap<unsigned short, CabinetInfo*>* before = reference.value(it.key(), nullptr);
        // A port that gained, lost or renumbered cabinets, or whose cabinets
        // changed size, is laid out anew: all its cabinets are written.
        if (!before || before->size() != n || before->keys() != now.keys() || anySizeDiffers(*before, now, n)) {
            appendAll(now, changed);
            result = CabinetChange_Rewired;
            continue;
        }
        for (int i = 0; i < n; ++i) {
            CabinetInfo* c = now.value(static_cast<unsigned short>(i), nullptr);
            CabinetInfo* r = before->value(static_cast<unsigned short>(i), nullptr);
            if (c && r && *c == *r)
                continue;
            // Reached when operator== sees a difference. It may be one that has no code, and then
            // the cabinet is still listed while the result stays as it was, so CabinetChange_None
            // can come with a non-empty list.
            const int code = compareCabinet(c, r);
            if (c)
                changed.append(c);
            // A later difference replaces an earlier one: a move on port 0 (2) followed by a
            // rotation on port 1 (4) gives 4.
            if (code != CabinetChange_None)
                result = code;
        }
    }
    return result;
}

int ChangeCabinetManager::compareCabinet(CabinetInfo* a, CabinetInfo* b)
{
    // Also covers two null pointers, so the next test sees at most one null.
    if (a == b)
        return CabinetChange_None;
    if (!a || !b)
        return CabinetChange_Rewired;
    if (*a == *b)
        return CabinetChange_None;
#ifdef TESSMATE_MAIN_BUILD
    // Written as a negated <= so that a NaN counts as a difference. The first test that fails
    // decides the code: a cabinet both turned and moved is reported as Rotated.
    if (!(std::fabs(a->getRotationAngle() - b->getRotationAngle()) <= 1e-5))
        return CabinetChange_Rotated;
    if (!(std::fabs(a->getPosX() - b->getPosX()) <= 0.0001) || !(std::fabs(a->getPosY() - b->getPosY()) <= 0.0001))
        return CabinetChange_Moved;
    if (a->getUnConnectID() != b->getUnConnectID())
        return CabinetChange_Rewired;
    if (sizeDiffers(a, b))
        return CabinetChange_Rewired;
    // The two angles agree by now, so testing one is enough. Turning about a centre has no effect
    // at angle 0, so a different centre is no change.
    if (std::fabs(a->getRotationAngle()) <= 1e-5)
        return CabinetChange_None;
#else
    // This build tests the position first, so a cabinet both moved and turned is reported as Moved
    // (2), where the main build gives Rotated (4).
    if (a->getPositionX() != b->getPositionX() || a->getPositionY() != b->getPositionY())
        return CabinetChange_Moved;
    if (a->getUnConnectID() != b->getUnConnectID())
        return CabinetChange_Rewired;
    if (sizeDiffers(a, b))
        return CabinetChange_Rewired;
    if (!(a->getRotationAngle() == b->getRotationAngle()))
        return CabinetChange_Rotated;
    if (a->getRotationAngle() == 0.0)
        return CabinetChange_None;
#endif
    const QPointF ca = a->getRotationCenter();
    const QPointF cb = b->getRotationCenter();
    if (!(ca.x() == cb.x()) || !(ca.y() == cb.y()))
        return CabinetChange_Rotated;
    return CabinetChange_None;
}

bool ChangeCabinetManager::hasRotatedCabinet(DeviceBaseInfo* device)
{
    DeviceBaseInfo* key = findDevice(device);
    // The flag was worked out when the reference was stored, so later changes to the caller's
    // cabinets do not affect it. An unknown device gives false.
    return key ? deviceRotationMap.value(key, false) : false;
}

void ChangeCabinetManager::setDeviceCabinets(DeviceBaseInfo* device, QList<CabinetInfo*> cabinets)
{
    if (!device) {
        qCWarning(lcHwBridge) << "ChangeCabinetManager: a reference needs a device; nothing stored";
        return;
    }
    // Copies first: the list may hold the very cabinets the old reference frees.
    QList<CabinetInfo*> copies;
    for (const CabinetInfo* cabinet : cabinets) {
        if (cabinet)
            copies.append(new CabinetInfo(*cabinet));
    }
    // Copied before removeDevice() frees the old key and cabinets, so the new entry does not
    // depend on anything that goes with them.
    auto* key = new DeviceBaseInfo(*device);
    if (DeviceBaseInfo* kept = findDevice(key))
        removeDevice(kept);
    addDeviceCabinets(key, copies);
}

void ChangeCabinetManager::addDeviceCabinets(DeviceBaseInfo* key, const QList<CabinetInfo*>& copies)
{
    // Keeps one reference per device. Ownership has already passed to this method, so a refused
    // key and its copies are freed here.
    if (findDevice(key)) {
        qDeleteAll(copies);
        delete key;
        return;
    }
    bool rotated = false;
    for (const CabinetInfo* cabinet : copies)
        rotated = rotated || isRotated(cabinet);
    deviceRotationMap.insert(key, rotated);
    deviceCabinetMap.insert(key, copies);
}

void ChangeCabinetManager::removeDevice(DeviceBaseInfo* device)
{
    DeviceBaseInfo* key = findDevice(device);
    if (!key)
        return;
    // The entries leave both maps before the key is deleted, so no later search can compare
    // against a freed device. The offset stays, as it belongs to a separate map.
    const QList<CabinetInfo*> cabinets = deviceCabinetMap.take(key);
    deviceRotationMap.remove(key);
    delete key;
    qDeleteAll(cabinets);
}

void ChangeCabinetManager::clear()
{
    // A kept key matches itself by value, so each pass removes an entry and the loop ends.
    while (!deviceCabinetMap.isEmpty())
        removeDevice(deviceCabinetMap.firstKey());
    deviceRotationMap.clear();
}

void ChangeCabinetManager::setDeviceOffset(DeviceBaseInfo* device, int x, int y)
{
    if (!device) {
        qCWarning(lcHwBridge) << "ChangeCabinetManager: an offset needs a device; nothing stored";
        return;
    }
    for (auto it = deviceOffsetMap.begin(); it != deviceOffsetMap.end(); ++it) {
        if (*it.key() == *device) {
            delete it.value();
            DeviceBaseInfo* kept = it.key();
            // The entry is erased before its key is freed. The iterator is invalid after that, so
            // the loop must stop here, which is enough because each device has one offset at most.
            deviceOffsetMap.erase(it);
            delete kept;
            break;
        }
    }
    auto* offset = new Offset;
    offset->x = x;
    offset->y = y;
    deviceOffsetMap.insert(new DeviceBaseInfo(*device), offset);
}

void ChangeCabinetManager::setDeviceCabinetMap(QMap<DeviceBaseInfo*, QList<CabinetInfo*>> map)
{
    // A null key is skipped with a warning, and of two keys that compare equal the later one in
    // the map's order wins.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        setDeviceCabinets(it.key(), it.value());
}

bool ChangeCabinetManager::getDeviceOffset(DeviceBaseInfo* device, int* x, int* y) const
{
    if (!device)
        return false;
    for (auto it = deviceOffsetMap.cbegin(); it != deviceOffsetMap.cend(); ++it) {
        if (*it.key() == *device) {
            // Either output pointer may be null when the caller wants only one coordinate.
            if (x)
                *x = it.value()->x;
            if (y)
                *y = it.value()->y;
            return true;
        }
    }
    return false;
}
