#pragma once

// The rig of the hot-backup tests: three 4-port sending cards on COM3, and
// an 8-port, a 12-port and a 16-port card on COM4, COM5 and COM6 (the rig
// keeps one model per port), chains on some outputs.

#include "DeviceBaseInfo.h"
#include "Rig.h"
#include "RigLogEntry.h"
#include "RigTarget.h"
#include "RigTestProxy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace HotBackupTest {

inline const QString Com3 = QStringLiteral("COM3");

inline QJsonObject senderModel(const char* id, int ports)
{
    return QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                       {QStringLiteral("modelId"), QLatin1String(id)},
                       {QStringLiteral("ports"), ports}};
}

inline QJsonObject chain(int out, int count = 1)
{
    return QJsonObject{{QStringLiteral("out"), out}, {QStringLiteral("model"), QStringLiteral("rc")},
                       {QStringLiteral("count"), count}};
}

// Chains on outputs 0 and 1 of every card, and on 9 and 13 of the 16-port card.
inline QByteArray rigText()
{
    const QJsonObject models{{QStringLiteral("sc4"), senderModel("0x0101", 4)},
                             {QStringLiteral("sc8"), senderModel("0x0801", 8)},
                             {QStringLiteral("sc12"), senderModel("0x0C01", 12)},
                             {QStringLiteral("sc16"), senderModel("0x6106", 16)},
                             {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                                                {QStringLiteral("modelId"), QStringLiteral("0x4101")}}}};
    const auto device = [](const char* model, QJsonArray chains) {
        return QJsonObject{{QStringLiteral("model"), QLatin1String(model)}, {QStringLiteral("chains"), chains}};
    };
    const auto port = [](const QString& name, QJsonArray devices) {
        return QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("devices"), devices}};
    };
    const QJsonArray ports{
        port(Com3, {device("sc4", {chain(0), chain(1)}), device("sc4", {chain(0), chain(1)}),
                    device("sc4", {chain(0), chain(1)})}),
        port(QStringLiteral("COM4"), {device("sc8", {chain(0), chain(1)})}),
        port(QStringLiteral("COM5"), {device("sc12", {chain(0), chain(1)})}),
        port(QStringLiteral("COM6"), {device("sc16", {chain(0), chain(1), chain(9), chain(13)})})};
    return QJsonDocument(QJsonObject{{QStringLiteral("clock"), QJsonObject{{QStringLiteral("fastMissing"), true}}},
                                     {QStringLiteral("models"), models},
                                     {QStringLiteral("ports"), ports}})
        .toJson();
}

// The bench's devices 0-5: where they are and how many ports they have.
struct Place
{
    const char* port;
    int device;
    int ports;
};
inline const Place Places[6] = {{"COM3", 0, 4}, {"COM3", 1, 4}, {"COM3", 2, 4},
                                {"COM4", 0, 8}, {"COM5", 0, 12}, {"COM6", 0, 16}};

// A registered proxy over the rig, and the devices of its description.
struct Bench
{
    RigTestProxy proxy;
    std::vector<std::unique_ptr<DeviceBaseInfo>> devices;

    bool start(QString* error)
    {
        if (!proxy.rig()->load(QJsonDocument::fromJson(rigText()).object(), QString(), error))
            return false;
        proxy.Initalize();
        if (!proxy.Register(QString(), nullptr))
            return false;
        for (const Place& p : Places)
            devices.emplace_back(new DeviceBaseInfo(0x0101, QLatin1String(p.port), static_cast<signed char>(p.device),
                                                    true, static_cast<unsigned char>(p.ports)));
        return true;
    }
    ~Bench() { proxy.Terminate(); }

    DeviceBaseInfo* device(int i) const { return devices.at(size_t(i)).get(); }
    QByteArray peek(int device, quint32 address, int length) const
    {
        return proxy.rig()->peek(target(device), address, length);
    }
    void poke(int device, quint32 address, const QByteArray& bytes)
    {
        proxy.rig()->poke(target(device), address, bytes);
    }
    static RigTarget target(int device)
    {
        return RigTarget::deviceSpace(QLatin1String(Places[device].port), Places[device].device);
    }
    // "port|device" of a bench device, as the requests name it.
    static QString name(int device)
    {
        return QStringLiteral("%1|%2").arg(QLatin1String(Places[device].port)).arg(Places[device].device);
    }
    // "port|device op address length data tag timeout" per request, in order.
    QStringList requests() const
    {
        QStringList out;
        for (const RigLogEntry& e : proxy.rig()->log()) {
            const RigRequest& r = e.request;
            out << QStringLiteral("%1|%2 %3 %4 %5 %6 %7 %8")
                       .arg(r.portName)
                       .arg(r.desAddr)
                       .arg(r.isWrite() ? QStringLiteral("W") : QStringLiteral("R"))
                       .arg(r.address, 8, 16, QLatin1Char('0'))
                       .arg(r.length)
                       .arg(QString::fromLatin1(r.data.toHex()))
                       .arg(r.tag)
                       .arg(r.timeoutMs);
        }
        return out;
    }
};

} // namespace HotBackupTest
