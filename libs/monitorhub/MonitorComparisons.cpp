/*
 * Answers whether screens, cabinets or sender ports differ between two states, and sorts cabinets
 * by connect ID. IDs, names and sizes must agree exactly, while positions and angles may differ by
 * a small tolerance. For the layout check, layoutOf() reduces a record to plain values and
 * keptLayoutChanged() holds the current record against them, so a kept layout does not depend on
 * the old record staying alive. The error-rate check compares two live records directly and also
 * looks at the online state.
 */
#include "MonitorComparisons.h"

#include "CabinetAddressKeys.h"
#include "CabinetInScreenModelData.h"
#include "DeviceModelData.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"

#include <algorithm>
#include <cmath>

namespace monitorhub {

namespace {

// The single-precision value nearest 1e-6 lies just below it.
const double LayoutTolerance = double(1e-6f);
// A trace looser than LayoutTolerance: a difference of exactly this size still counts as equal
// here, but as a move in the layout check.
const double ErrorRateTolerance = 0.000001;

bool near(double a, double b, double tolerance)
{
    // The limit itself counts as near. NaN is near nothing, not even NaN, so a cabinet with such a
    // coordinate reads as changed each time.
    return std::fabs(a - b) <= tolerance;
}

// Each of the five values must hold the tolerance by itself. Angles are compared as plain numbers,
// so 0 and 360 differ. Both pointers must be non-null; the callers check that.
bool placedAlike(const CabinetInScreenModelData* a, const CabinetInScreenModelData* b, double tolerance)
{
    return near(a->getRotationAngle(), b->getRotationAngle(), tolerance)
        && near(a->getRotationCenterX(), b->getRotationCenterX(), tolerance)
        && near(a->getRotationCenterY(), b->getRotationCenterY(), tolerance)
        && near(a->getXPos(), b->getXPos(), tolerance) && near(a->getYPos(), b->getYPos(), tolerance);
}

// The exact part of the comparison. The online state is left out, so cabinetsEqual() ignores it
// and cabinetListDiffers() tests it separately.
bool sameKeys(const CabinetInScreenModelData* a, const CabinetInScreenModelData* b)
{
    return a->getConnnectID() == b->getConnnectID() && a->getDeviceID() == b->getDeviceID()
        && a->getNetPortID() == b->getNetPortID() && a->getStrComName() == b->getStrComName()
        && a->getWidth() == b->getWidth() && a->getHeight() == b->getHeight();
}

} // namespace

bool MonitorComparisons::cabinetsEqual(const CabinetInScreenModelData* a, const CabinetInScreenModelData* b)
{
    // Two null pointers are equal, a null and a cabinet are not.
    if (!a || !b)
        return a == b;
    return sameKeys(a, b) && placedAlike(a, b, LayoutTolerance);
}

bool MonitorComparisons::screenLayoutChanged(const ScreenModelData* last, const ScreenModelData* now)
{
    if (!last)
        return true;
    const MonitorScreenLayout layout = layoutOf(last);
    // Goes through the kept form so that both kinds of caller get the same rules; a null current
    // record is handled there.
    return keptLayoutChanged(&layout, now);
}

MonitorScreenLayout MonitorComparisons::layoutOf(const ScreenModelData* screens)
{
    // As a copy of the record would hold them: without empty entries.
    MonitorScreenLayout layout;
    // The empty layout returned here makes keptLayoutChanged() report a change whatever it is
    // compared with.
    if (!screens)
        return layout;
    const QList<ScreenUnitModelData*> units = screens->getListScreenUnitModelData();
    layout.screens.reserve(std::size_t(units.size()));
    for (const ScreenUnitModelData* unit : units) {
        if (!unit)
            continue;
        // The entry is appended first and filled in place. The reference stays good because
        // nothing else is added to the list until the next round.
        layout.screens.emplace_back();
        MonitorScreenLayout::Screen& screen = layout.screens.back();
        screen.name = unit->getStrScreenName();
        const QList<CabinetInScreenModelData*> cabinets = unit->getListModelScanCardUnion();
        screen.cabinets.reserve(std::size_t(cabinets.size()));
        for (const CabinetInScreenModelData* cabinet : cabinets) {
            if (!cabinet)
                continue;
            MonitorScreenLayout::Cabinet entry;
            entry.comm = cabinet->getStrComName();
            entry.device = cabinet->getDeviceID();
            entry.netPort = cabinet->getNetPortID();
            entry.connect = cabinet->getConnnectID();
            entry.width = cabinet->getWidth();
            entry.height = cabinet->getHeight();
            entry.angle = cabinet->getRotationAngle();
            entry.centreX = cabinet->getRotationCenterX();
            entry.centreY = cabinet->getRotationCenterY();
            entry.x = cabinet->getXPos();
            entry.y = cabinet->getYPos();
            screen.cabinets.push_back(std::move(entry));
        }
    }
    return layout;
}

namespace {

// cabinetsEqual against a kept layout entry.
bool matches(const CabinetInScreenModelData* cabinet, const MonitorScreenLayout::Cabinet& kept)
{
    if (!cabinet)
        return false;
    // The numbers come first and the text last, so the strings are compared only for a cabinet
    // that agrees in everything else.
    return cabinet->getConnnectID() == kept.connect && cabinet->getDeviceID() == kept.device
        && cabinet->getNetPortID() == kept.netPort && cabinet->getWidth() == kept.width
        && cabinet->getHeight() == kept.height && near(cabinet->getRotationAngle(), kept.angle, LayoutTolerance)
        && near(cabinet->getRotationCenterX(), kept.centreX, LayoutTolerance)
        && near(cabinet->getRotationCenterY(), kept.centreY, LayoutTolerance)
        && near(cabinet->getXPos(), kept.x, LayoutTolerance) && near(cabinet->getYPos(), kept.y, LayoutTolerance)
        && sameText(cabinet->getStrComName(), kept.comm);
}

} // namespace

// Neither the order of the screens nor that of the cabinets matters: screens are found by name,
// cabinets by their values.
bool MonitorComparisons::keptLayoutChanged(const MonitorScreenLayout* last, const ScreenModelData* now)
{
    if (!last || !now)
        return true;
    const QList<ScreenUnitModelData*> newUnits = now->getListScreenUnitModelData();
    const std::vector<MonitorScreenLayout::Screen>& oldUnits = last->screens;
    // No screens at all counts as a change, even if the kept layout is empty too.
    if (std::size_t(newUnits.size()) != oldUnits.size() || newUnits.isEmpty())
        return true;
    std::vector<char> taken;
    for (const ScreenUnitModelData* unit : newUnits) {
        if (!unit)
            return true;
        bool named = false;
        const QString name = unit->getStrScreenName();
        // The search does not stop at the first hit: if a name occurs more than once, the cabinets
        // must fit every kept screen of that name.
        for (const MonitorScreenLayout::Screen& old : oldUnits) {
            if (old.name != name)
                continue;
            named = true;
            const QList<CabinetInScreenModelData*> cabinets = unit->getListModelScanCardUnion();
            if (std::size_t(cabinets.size()) != old.cabinets.size())
                return true;
            // Each kept cabinet matches once, the first one still free; in
            // the usual case (same order) the first free one is the next.
            taken.assign(old.cabinets.size(), 0);
            std::size_t firstFree = 0;
            for (const CabinetInScreenModelData* cabinet : cabinets) {
                std::size_t at = firstFree;
                // Kept A, B, C against current B, A, C: B takes place 1 and firstFree stays 0, A
                // takes place 0 and firstFree moves on to 2, where C is found at once. As the
                // counts are equal, a full run pairs all cabinets one to one. A null cabinet
                // matches nothing and ends as a change.
                while (at < old.cabinets.size() && (taken[at] || !matches(cabinet, old.cabinets[at])))
                    ++at;
                if (at == old.cabinets.size())
                    return true;
                taken[at] = 1;
                while (firstFree < taken.size() && taken[firstFree])
                    ++firstFree;
            }
        }
        if (!named)
            return true;
    }
    return false;
}

bool MonitorComparisons::sendDevicesChanged(const SendCardModelData* last, const SendCardModelData* now)
{
    if (!last || !now)
        return true;
    const QMap<QString, SendCardPortModelData*> newPorts = now->getMapModelSendCardPort();
    const QMap<QString, SendCardPortModelData*> oldPorts = last->getMapModelSendCardPort();
    // With equal counts, finding each current key among the old ones proves that both maps have
    // the same keys; no search the other way is needed.
    if (newPorts.size() != oldPorts.size())
        return true;
    for (auto it = newPorts.constBegin(); it != newPorts.constEnd(); ++it) {
        if (!oldPorts.contains(it.key()))
            return true;
        const SendCardPortModelData* oldPort = oldPorts.value(it.key());
        if (!it.value() || !oldPort)
            return it.value() != oldPort;
        const QList<DeviceModelData*> devices = it.value()->getListModelSendCardUnit();
        const QList<DeviceModelData*> oldDevices = oldPort->getListModelSendCardUnit();
        if (devices.size() != oldDevices.size())
            return true;
        for (const DeviceModelData* device : devices) {
            // A device is the same when port name, device ID and model ID all agree, wherever it
            // stands in the list. A null device counts as not found.
            const bool found = device && std::any_of(oldDevices.begin(), oldDevices.end(), [device](const DeviceModelData* old) {
                return old && old->getStrCommPortName() == device->getStrCommPortName()
                    && old->getDeviceId() == device->getDeviceId() && old->getModelID() == device->getModelID();
            });
            if (!found)
                return true;
        }
    }
    return false;
}

// Looks one way only, from a to b, and skips null entries of a. A cabinet that is only in b goes
// unnoticed here, so errorRateScreensChanged() compares the sizes first.
bool MonitorComparisons::cabinetListDiffers(const QList<CabinetInScreenModelData*>& a,
                                            const QList<CabinetInScreenModelData*>& b)
{
    for (const CabinetInScreenModelData* cabinet : a) {
        if (!cabinet)
            continue;
        const bool found = std::any_of(b.begin(), b.end(), [cabinet](const CabinetInScreenModelData* other) {
            // A cabinet that merely went online or offline is a difference here.
            return other && sameKeys(cabinet, other) && cabinet->getIsOnline() == other->getIsOnline()
                && placedAlike(cabinet, other, ErrorRateTolerance);
        });
        if (!found)
            return true;
    }
    return false;
}

bool MonitorComparisons::errorRateScreensChanged(const ScreenModelData* stored, const ScreenModelData* now)
{
    if (!stored || !now)
        return true;
    const QList<ScreenUnitModelData*> newUnits = now->getListScreenUnitModelData();
    const QList<ScreenUnitModelData*> oldUnits = stored->getListScreenUnitModelData();
    if (newUnits.size() != oldUnits.size() || newUnits.isEmpty())
        return true;
    for (const ScreenUnitModelData* unit : newUnits) {
        // A null screen is passed over here, whereas keptLayoutChanged() takes it for a change.
        if (!unit)
            continue;
        const auto old = std::find_if(oldUnits.begin(), oldUnits.end(), [unit](const ScreenUnitModelData* o) {
            return o && o->getStrScreenName() == unit->getStrScreenName();
        });
        if (old == oldUnits.end())
            return true;
        const QList<CabinetInScreenModelData*> cabinets = unit->getListModelScanCardUnion();
        const QList<CabinetInScreenModelData*> oldCabinets = (*old)->getListModelScanCardUnion();
        if (cabinets.size() != oldCabinets.size() || cabinetListDiffers(cabinets, oldCabinets))
            return true;
    }
    return false;
}

bool MonitorComparisons::lessByConnectId(const CabinetInScreenModelData* a, const CabinetInScreenModelData* b)
{
    // Nulls sort ahead of all cabinets, and two nulls rank equal, which keeps this a valid
    // ordering for the sort.
    if (!a || !b)
        return b != nullptr && a == nullptr;
    // Compared as unsigned 16-bit numbers, so an ID of -1 would rank as 65535, behind all smaller
    // ones.
    return static_cast<unsigned short>(a->getConnnectID()) < static_cast<unsigned short>(b->getConnnectID());
}

QList<CabinetInScreenModelData*> MonitorComparisons::sortedByConnectId(QList<CabinetInScreenModelData*> cabinets)
{
    // The stable sort keeps cabinets with equal IDs in their given order. The list came by value,
    // so the caller's own order is untouched, though both lists point to the same cabinets.
    std::stable_sort(cabinets.begin(), cabinets.end(), &MonitorComparisons::lessByConnectId);
    return cabinets;
}

} // namespace monitorhub
