#pragma once

// Cabinet records for the seam tests: size, scene position and wiring;
// the in-process rig behind the test proxy, and a queue clock without
// waits.

#include "../../fixtures/InstantWaits.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "RecordingRigProxy.h"
#include "Rig.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace SeamFixtures {

inline std::unique_ptr<CabinetInfo> cabinet(int width, int height, int x = 0, int y = 0,
                                            const QString& port = QStringLiteral("COM3"), int device = 0,
                                            int outPort = 0, int connect = 0)
{
    auto cab = std::make_unique<CabinetInfo>(uint(width), uint(height));
    cab->setPositionX(x);
    cab->setPositionY(y);
    cab->getDeviceInfo()->setCommPortName(port);
    cab->getDeviceInfo()->setDeviceID(static_cast<signed char>(device));
    cab->setPortID(static_cast<signed char>(outPort));
    cab->setUnConnectID(static_cast<unsigned short>(connect));
    return cab;
}

// One sending card (four outputs) on port, with chains[out] receiving
// cards on each output named.
inline QJsonObject senderRig(const QString& port, const QMap<int, int>& chains)
{
    QJsonArray outputs;
    for (auto it = chains.cbegin(); it != chains.cend(); ++it)
        outputs.append(QJsonObject{{"out", it.key()}, {"model", "rc"}, {"count", it.value()}});
    const QJsonObject sender{{"model", "sc"}, {"chains", outputs}};
    return QJsonObject{
        {"models", QJsonObject{{"sc", QJsonObject{{"kind", "sender"}, {"modelId", "0x0102"}, {"ports", 4}}},
                               {"rc", QJsonObject{{"kind", "receiver"}, {"modelId", "0x4509"}}}}},
        {"ports", QJsonArray{QJsonObject{{"name", port}, {"devices", QJsonArray{sender}}}}}};
}

// The test proxy on a rig of that description, registered; null when the
// rig does not load.
inline std::unique_ptr<RecordingRigProxy> rigProxy(const QJsonObject& description)
{
    auto proxy = std::make_unique<RecordingRigProxy>();
    if (!proxy->rig()->load(description))
        return nullptr;
    proxy->Initalize();
    if (!proxy->Register(QString(), nullptr))
        return nullptr;
    return proxy;
}

} // namespace SeamFixtures
