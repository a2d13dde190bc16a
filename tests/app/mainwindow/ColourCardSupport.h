#pragma once

// The colour tests' screen on the build's default rig: three cabinets on
// two outputs of COM3's sending card, beside cards of the same chains that
// are not on it; a colour setting is read back from the receiving cards.

#include "AdapterTestSupport.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "MainWindow.h"
#include "RigTarget.h"
#include "ScreenDataInEditZone.h"

#include <QUuid>

#include <QDebug>
#include <QList>
#include <QtTest>

namespace ColourCards {

const QString Port = QStringLiteral("COM3");
// The receiving cards' colour block.
constexpr quint32 Block = 0x02000000;

struct Place
{
    int out;
    int card;
};
// The screen's cabinets, and the cards of the same chains that are not on it.
const QList<Place> OnScreen{{0, 0}, {0, 1}, {1, 0}};
const QList<Place> OffScreen{{0, 2}, {0, 3}, {1, 1}};

inline QByteArray held(const AdapterTest::ProgramFolder& folder, const Place& place, quint32 address, int length)
{
    return AdapterTest::peek(folder, RigTarget::cardSpace(Port, 0, place.out, place.card), address, length);
}

// Within bound ms every target holds bytes at address, and no other card of
// the chains does.
inline bool onTargetsOnly(const AdapterTest::ProgramFolder& folder, quint32 address, const QByteArray& bytes,
                          const QList<Place>& targets, int bound)
{
    const auto isTarget = [&targets](const Place& p) {
        for (const Place& t : targets) {
            if (t.out == p.out && t.card == p.card)
                return true;
        }
        return false;
    };
    const bool reached = QTest::qWaitFor(
        [&] {
            for (const Place& p : targets) {
                if (held(folder, p, address, bytes.size()) != bytes)
                    return false;
            }
            return true;
        },
        bound);
    if (!reached) {
        qWarning() << "not on the targets:" << bytes.toHex() << "at" << Qt::hex << address;
        return false;
    }
    for (const Place& p : OnScreen + OffScreen) {
        if (!isTarget(p) && held(folder, p, address, bytes.size()) == bytes) {
            qWarning() << "also on card" << p.out << p.card;
            return false;
        }
    }
    return true;
}

// Opens the colour tests' screen on the window: the three cabinets of
// OnScreen, side by side, on COM3's sending card as the adapter lists the
// rig's devices; true once the window has read the devices back.
inline bool openScreen(MainWindow* window, DeviceDataAdapter* adapter, const DeviceBaseInfo& card, const QUuid& id,
                       int bound)
{
    auto* screen = new ScreenDataInEditZone;
    screen->uuid = id;
    auto* device = new DeviceBaseInfo(card);
    screen->devicePoints.insert(device, QPoint());
    int x = 0;
    for (const Place& p : OnScreen) {
        auto* cabinet = new CabinetInfo(128, 128);
        cabinet->setPositionX(x);
        x += 128;
        *cabinet->getDeviceInfo() = card;
        cabinet->setPortID(static_cast<signed char>(p.out));
        cabinet->setUnConnectID(static_cast<unsigned short>(p.card));
        screen->cabinets << cabinet;
    }
    QList<DeviceBaseInfo*> known;
    adapter->updateDeviceList(&known);
    QList<DeviceBaseInfo> values;
    for (const DeviceBaseInfo* d : qAsConst(known))
        values << *d;
    window->takeOnlineDevices(values);
    const bool opened = window->openOnlineScreenConfig({screen}, known);
    qDeleteAll(screen->cabinets);
    screen->cabinets.clear();
    delete screen;
    delete device;
    qDeleteAll(known);
    return opened && QTest::qWaitFor([adapter] { return !adapter->isUpdating(); }, bound);
}

} // namespace ColourCards
