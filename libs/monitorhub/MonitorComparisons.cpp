#include "MonitorComparisons.h"

#include "CabinetInScreenModelData.h"
#include "DeviceModelData.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"

#include <algorithm>
#include <cmath>

namespace {

// The single-precision value nearest 1e-6 lies just below it.
const double LayoutTolerance = double(1e-6f);
const double ErrorRateTolerance = 0.000001;

bool near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

bool placedAlike(const CabinetInScreenModelData* a, const CabinetInScreenModelData* b, double tolerance)
{
    return near(a->getRotationAngle(), b->getRotationAngle(), tolerance)
        && near(a->getRotationCenterX(), b->getRotationCenterX(), tolerance)
        && near(a->getRotationCenterY(), b->getRotationCenterY(), tolerance)
        && near(a->getXPos(), b->getXPos(), tolerance) && near(a->getYPos(), b->getYPos(), tolerance);
}

bool sameKeys(const CabinetInScreenModelData* a, const CabinetInScreenModelData* b)
{
    return a->getConnnectID() == b->getConnnectID() && a->getDeviceID() == b->getDeviceID()
        && a->getNetPortID() == b->getNetPortID() && a->getStrComName() == b->getStrComName()
        && a->getWidth() == b->getWidth() && a->getHeight() == b->getHeight();
}

} // namespace

bool MonitorComparisons::cabinetsEqual(const CabinetInScreenModelData* a, const CabinetInScreenModelData* b)
{
    if (!a || !b)
        return a == b;
    return sameKeys(a, b) && placedAlike(a, b, LayoutTolerance);
}

bool MonitorComparisons::screenLayoutChanged(const ScreenModelData* last, const ScreenModelData* now)
{
    if (!last || !now)
        return true;
    const QList<ScreenUnitModelData*> newUnits = now->getListScreenUnitModelData();
    const QList<ScreenUnitModelData*> oldUnits = last->getListScreenUnitModelData();
    if (newUnits.size() != oldUnits.size() || newUnits.isEmpty())
        return true;
    for (const ScreenUnitModelData* unit : newUnits) {
        if (!unit)
            return true;
        bool named = false;
        for (const ScreenUnitModelData* old : oldUnits) {
            if (!old || old->getStrScreenName() != unit->getStrScreenName())
                continue;
            named = true;
            const QList<CabinetInScreenModelData*> cabinets = unit->getListModelScanCardUnion();
            QList<CabinetInScreenModelData*> unmatched = old->getListModelScanCardUnion();
            if (cabinets.size() != unmatched.size())
                return true;
            for (const CabinetInScreenModelData* cabinet : cabinets) {
                auto match = std::find_if(unmatched.begin(), unmatched.end(), [cabinet](const CabinetInScreenModelData* other) {
                    return cabinetsEqual(cabinet, other);
                });
                if (match == unmatched.end())
                    return true;
                unmatched.erase(match);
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

bool MonitorComparisons::cabinetListDiffers(const QList<CabinetInScreenModelData*>& a,
                                            const QList<CabinetInScreenModelData*>& b)
{
    for (const CabinetInScreenModelData* cabinet : a) {
        if (!cabinet)
            continue;
        const bool found = std::any_of(b.begin(), b.end(), [cabinet](const CabinetInScreenModelData* other) {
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
    if (!a || !b)
        return b != nullptr && a == nullptr;
    return static_cast<unsigned short>(a->getConnnectID()) < static_cast<unsigned short>(b->getConnnectID());
}

QList<CabinetInScreenModelData*> MonitorComparisons::sortedByConnectId(QList<CabinetInScreenModelData*> cabinets)
{
    std::stable_sort(cabinets.begin(), cabinets.end(), &MonitorComparisons::lessByConnectId);
    return cabinets;
}
