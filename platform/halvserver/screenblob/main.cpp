// Writes the screen that the default rig's sending card holds: the
// project's own screen sender stores it in the software space of a card of
// an in-process rig, and the used part of that space (from its start to the
// last byte written) becomes the blob file that rigs/default.json places
// at the software space of the sending card on COM3.
//
//   halvrig_screenblob <blob file>...
//
// The screen: one frame of six 128 x 128 cabinets, four on output 0 and two
// below them on output 1, as the default rig's chains are wired; no name,
// so the start window lists it as screen 1 of 512x256.

#include "CabinetInfo.h"
#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "HWScreenDataAccessor.h"
#include "ScreenData.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInEditZone.h"

#include "Rig.h"
#include "RigTarget.h"
#include "RigTestProxy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTimer>
#include <QUuid>

#include <cstdio>
#include <memory>

namespace {

const QString Port = QStringLiteral("COM3");
constexpr int Model = 0x0101;
constexpr quint32 SoftSpace = 0x05000000;
constexpr int SoftSpaceBytes = 0x80000;
constexpr int SendBoundMs = 60000;
constexpr int CabinetSide = 128;
const QUuid ScreenId(QStringLiteral("{7e3a51c2-4d0b-4f8e-9c61-2b5d0e8f1a01}"));

struct Placement
{
    int port;
    int connect;
    int column;
    int row;
};
const Placement Cabinets[] = {{0, 0, 0, 0}, {0, 1, 1, 0}, {0, 2, 2, 0}, {0, 3, 3, 0}, {1, 0, 0, 1}, {1, 1, 1, 1}};

int fail(const QString& why)
{
    std::fprintf(stderr, "halvrig_screenblob: %s\n", qUtf8Printable(why));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList outputs = app.arguments().mid(1);
    if (outputs.isEmpty())
        return fail(QStringLiteral("usage: halvrig_screenblob <blob file>..."));

    RigTestProxy proxy;
    QString why;
    const QJsonObject rig = QJsonDocument::fromJson(R"({
      "models": { "sc4": { "kind": "sender", "modelId": "0x0101", "ports": 4 } },
      "ports": [ { "name": "COM3", "devices": [ { "model": "sc4" } ] } ]
    })").object();
    if (!proxy.rig()->load(rig, QString(), &why))
        return fail(why);
    proxy.Initalize();
    if (!proxy.Register(QString(), nullptr))
        return fail(QStringLiteral("the rig did not take the registration"));

    DeviceBaseInfo device(Model, Port, 0, true, 4);
    device.setDevOnlineState(1);
    ScreenDataInEditZone zone;
    zone.uuid = ScreenId;
    zone.devicePoints.insert(&device, QPoint(0, 0));
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;
    for (const Placement& p : Cabinets) {
        auto cabinet = std::make_unique<CabinetInfo>();
        cabinet->setDeviceinfo(&device);
        cabinet->setUnPortID(static_cast<signed char>(p.port));
        cabinet->setUnConnectID(static_cast<unsigned short>(p.connect));
        // The double overloads: the int ones set only the scene position.
        cabinet->setPositionX(double(p.column * CabinetSide));
        cabinet->setPositionY(double(p.row * CabinetSide));
        cabinet->setWidth(CabinetSide);
        cabinet->setHeight(CabinetSide);
        zone.cabinets << cabinet.get();
        cabinets.push_back(std::move(cabinet));
    }
    QList<ScreenDataInEditZone*> zones{&zone};

    ScreenDataConvertor::DeviceMap cut;
    if (!ScreenDataConvertor::getScreenDataInSoftSpace(&zones, &cut) || cut.isEmpty())
        return fail(QStringLiteral("the screen cannot be stored"));

    // The screen parameters of the card: its cabinets, from its origin (0, 0).
    HWScreenDataAccessor::ScreenParamMap params;
    std::vector<std::unique_ptr<ScreenData>> kept;
    for (DeviceBaseInfo* key : cut.keys()) {
        auto data = std::make_unique<ScreenData>();
        for (CabinetInfo* cabinet : zone.cabinets)
            data->cabinetList << cabinet;
        params.insert(key, data.get());
        kept.push_back(std::move(data));
    }

    bool sent = false;
    {
        HWScreenDataAccessor accessor(&proxy, &cut, params);
        bool ended = false;
        QObject::connect(&accessor, &HWAccessorResData::notifySendBkResult, &app,
                         [&](QList<DataSendRes*> failures, bool success) {
                             if (ended)
                                 return;
                             ended = true;
                             sent = success;
                             if (!success) {
                                 QStringList kinds;
                                 for (const DataSendRes* f : failures)
                                     kinds << QStringLiteral("%1@%2").arg(f->errorType).arg(f->portName);
                                 why = QStringLiteral("the send failed: %1").arg(kinds.join(' '));
                             }
                             app.quit();
                         });
        QTimer::singleShot(SendBoundMs, &app, [&] {
            why = QStringLiteral("the send did not end within %1 ms").arg(SendBoundMs);
            app.quit();
        });
        QTimer::singleShot(0, &accessor, [&accessor] { accessor.writeScreenDataToSoftwareSpace(); });
        app.exec();
    }
    ScreenDataConvertor::deleteObject(&cut);
    proxy.Terminate();
    if (!sent)
        return fail(why.isEmpty() ? QStringLiteral("the send did not end") : why);

    // The used part: the space starts blank, so what follows the last
    // non-zero byte was never written.
    QByteArray bytes = proxy.rig()->peek(RigTarget::deviceSpace(Port, 0), SoftSpace, SoftSpaceBytes);
    if (bytes.size() != SoftSpaceBytes || !bytes.startsWith("KDSD"))
        return fail(QStringLiteral("the software space holds no sectioned layout"));
    int used = bytes.size();
    while (used > 0 && bytes.at(used - 1) == '\0')
        --used;
    bytes.truncate(used);

    for (const QString& output : outputs) {
        QDir().mkpath(QFileInfo(output).absolutePath());
        QSaveFile file(output);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return fail(QStringLiteral("cannot write %1: %2").arg(output, file.errorString()));
    }
    return 0;
}
