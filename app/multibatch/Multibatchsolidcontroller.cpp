/*
 * Reduces the loaded cabinets to their distinct communication ports and sends each port one
 * broadcast write that stores the coefficients. setCabinets() must come first, as the save works
 * on the list it leaves. The replies share one counter, and the last of them reports the combined
 * result.
 */
#include "Multibatchsolidcontroller.h"

#include "MultiBatchLog.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include <QTimer>

#include <algorithm>

#include <memory>

Multibatchsolidcontroller::Multibatchsolidcontroller(IPaxServerBaseProxy* proxy)
    : HardwareInteractBase(proxy), m_lane(new RequestLane(proxy, this))
{
}

Multibatchsolidcontroller::~Multibatchsolidcontroller() = default;

void Multibatchsolidcontroller::setCabinets(const QList<CabinetInfo*>& cabinets)
{
    m_devices.clear();
    for (const CabinetInfo* cabinet : cabinets) {
        if (!cabinet || !cabinet->getDeviceInfo())
            continue;
        DeviceBase device;
        device.portName = cabinet->getDeviceInfo()->getCommPortName();
        device.senderIndex = AllSenders;
        device.portIndex = AllPorts;
        device.scannerIndex = AllCards;
        // The other three fields hold the same broadcast values in every entry, so the port name
        // decides: two cabinets on one port give a single write.
        const bool known = std::any_of(m_devices.cbegin(), m_devices.cend(), [&](const DeviceBase& d) {
            return d.portName == device.portName && d.senderIndex == device.senderIndex
                   && d.scannerIndex == device.scannerIndex && d.portIndex == device.portIndex;
        });
        if (!known)
            m_devices.append(device);
    }
}

// The return value is true in either case and says nothing about the store itself; the result
// comes with the signal.
bool Multibatchsolidcontroller::saveCoefficientToSpiFlash()
{
    if (m_devices.isEmpty()) {
        // Nothing was stored; the waiting window still needs its end.
        QTimer::singleShot(0, this, [this] { emit signal_completedSaveScanBoardParameters(this, false); });
        return true;
    }
    struct Run
    {
        int pending = 0;
        bool ok = true;
    };
    // Shared by the reply handlers, which run after this method has returned; the last one to go
    // frees it.
    auto run = std::make_shared<Run>();
    // The full count is set before the first send, so an early reply cannot bring it to zero while
    // others are still to be queued. With three ports and one failure it runs 3, 2, 1, 0 and the
    // signal carries false.
    run->pending = m_devices.size();
    const QByteArray data(1, '\0');
    for (int i = 0; i < m_devices.size(); ++i) {
        const DeviceBase& d = m_devices.at(i);
        const QString tag = i + 1 == m_devices.size() ? m_finalTag : m_intermediateTag;
        PackageRequestWriteData* package = TGProtocolParser::saveCoefficientToSpiFlash(
            d.portName, d.senderIndex, d.portIndex, d.scannerIndex, RequestTimeout, tag, data);
        m_lane->send(package, [this, run, tag](const RequestReply& reply) {
            if (!reply.succeeded()) {
                run->ok = false;
                qCWarning(lcMultiBatch).noquote() << "Multibatchsolidcontroller: the flash store failed," << tag;
            }
            if (--run->pending == 0)
                emit signal_completedSaveScanBoardParameters(this, run->ok);
        });
    }
    return true;
}
