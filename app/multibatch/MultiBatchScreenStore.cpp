/*
 * Answers queries about the cabinets of all screens by walking a screen list it holds by pointer.
 * Nothing is cached, so each answer reflects the list as it is at the call, and each call costs a
 * full walk or a search. Null screens are passed over, and without a list the queries return empty
 * results or a null point.
 */
#include "MultiBatchScreenStore.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "ScreenDataInEditZone.h"

MultiBatchScreenStore* MultiBatchScreenStore::s_instance = nullptr;

MultiBatchScreenStore* MultiBatchScreenStore::getInstance()
{
    if (!s_instance)
        s_instance = new MultiBatchScreenStore;
    return s_instance;
}

void MultiBatchScreenStore::releaseInstance()
{
    delete s_instance;
    // Cleared so that the next getInstance() builds a new store instead of returning the deleted
    // one.
    s_instance = nullptr;
}

MultiBatchScreenStore::MultiBatchScreenStore() = default;

MultiBatchScreenStore::~MultiBatchScreenStore() = default;

// The pointers are the screens' own, in screen order. Null entries in a screen's list are passed
// on, so callers must check for them.
QList<CabinetInfo*> MultiBatchScreenStore::getAllCabinets() const
{
    QList<CabinetInfo*> out;
    if (!m_screens)
        return out;
    for (const ScreenDataInEditZone* screen : *m_screens)
        if (screen)
            out += screen->cabinets;
    return out;
}

// A port is known by comm port name, device id and port index together: two cabinets on port 1 of
// device 0 give one entry, but the same numbers under another comm port name give a second.
// Entries keep the order in which they are first met.
QList<PortInfo> MultiBatchScreenStore::getAllPorts() const
{
    QList<PortInfo> ports;
    if (!m_screens)
        return ports;
    for (const ScreenDataInEditZone* screen : *m_screens) {
        if (!screen)
            continue;
        for (const CabinetInfo* cabinet : screen->cabinets) {
            const DeviceBaseInfo* device = cabinet ? cabinet->getDeviceInfo() : nullptr;
            if (!device)
                continue;
            // Narrowed to an unsigned byte so that an id held as -1 also equals 0xFF in the test
            // below.
            const auto deviceId = static_cast<unsigned char>(device->getDeviceID());
            const auto portIndex = static_cast<unsigned char>(cabinet->getUnPortID());
            if (deviceId == 0xFF || portIndex == 0xFF)
                continue;
            const QString commPort = device->getCommPortName();
            bool known = false;
            for (const PortInfo& port : ports) {
                if (static_cast<unsigned char>(port.getDeviceID()) == deviceId && port.getPortIndex() == portIndex
                    && port.getCommPortName() == commPort) {
                    known = true;
                    break;
                }
            }
            if (known)
                continue;
            PortInfo port;
            port.setCommPortName(commPort);
            port.setDeviceID(device->getDeviceID());
            port.setPortIndex(portIndex);
            ports.append(port);
        }
    }
    return ports;
}

QList<ReceivingCardAddress> MultiBatchScreenStore::getAllCards() const
{
    QList<ReceivingCardAddress> cards;
    if (!m_screens)
        return cards;
    for (const ScreenDataInEditZone* screen : *m_screens) {
        if (!screen)
            continue;
        for (const CabinetInfo* cabinet : screen->cabinets) {
            const DeviceBaseInfo* device = cabinet ? cabinet->getDeviceInfo() : nullptr;
            if (!device)
                continue;
            ReceivingCardAddress card;
            card.portName = device->getCommPortName();
            card.sender = static_cast<unsigned char>(device->getDeviceID());
            card.output = static_cast<unsigned char>(cabinet->getUnPortID());
            card.card = cabinet->getUnConnectID();
            // An address with 0xFF or 0xFFFF in its field is left out, and so is one already
            // listed. contains() compares with the == of ReceivingCardAddress, which therefore
            // decides what counts as a duplicate.
            if (card.sender == 0xFF || card.output == 0xFF || card.card == 0xFFFF || cards.contains(card))
                continue;
            cards.append(card);
        }
    }
    return cards;
}

QPoint MultiBatchScreenStore::getCabinetDevicePoint(CabinetInfo* cabinet) const
{
    if (!m_screens || !cabinet || !cabinet->getDeviceInfo())
        return QPoint();
    const DeviceBaseInfo& device = *cabinet->getDeviceInfo();
    // The cabinet's screen is found by name, taken from each screen's first cabinet, so a screen
    // whose first entry is null is not considered.
    for (const ScreenDataInEditZone* screen : *m_screens) {
        if (!screen || screen->cabinets.isEmpty() || !screen->cabinets.first()
            || screen->cabinets.first()->getScreenName() != cabinet->getScreenName())
            continue;
        // Compares devices by value, not by address. If this screen has no entry for the device,
        // the search goes on to further screens of the same name.
        for (auto it = screen->devicePoints.cbegin(); it != screen->devicePoints.cend(); ++it)
            if (it.key() && *it.key() == device)
                return it.value();
    }
    // Not found reads as (0, 0), which a caller cannot tell from a device point really at (0, 0).
    return QPoint();
}
