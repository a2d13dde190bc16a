// Writes the screen that the default rig's sending card holds: the
// project's own screen sender stores it in the software space of a card of
// an in-process rig, and the used part of that space (from its start to the
// last byte written) becomes the blob file that rigs/default.json places
// at the software space of the sending card on COM3.
//
//   halvrig_screenblob <blob file>...
//   halvrig_screenblob --grid <cards> <ports> <cabinets> <blob prefix>
//   halvrig_screenblob --layout <layout.json> <blob prefix>
//
// The default screen: one frame of six 128 x 128 cabinets, four on output 0
// and two below them on output 1, as the default rig's chains are wired; no
// name, so the start window lists it as screen 1 of 512x256.
//
// The grid: one screen over <cards> sending cards on COM3 (devices 0..),
// each output of each card a row of <cabinets> cabinets in chain order, the
// rows of card 0 first; the blob of card d goes to "<blob prefix><d>.bin".
// Rigs of any size for the benchmarks are wired from the same numbers.
//
// The layout: one screen on the cards of one port of any model, with the
// port's hot-backup pairs stored beside it, as the main program's backup
// editor stores them; the blob of card d goes to "<blob prefix><d>.bin".
//   { "port": "COM5", "modelId": "0x6106", "ports": 16, "devices": 1,
//     "screen": "{uuid}", "cabinets": [ [device, output, connect, column, row], ... ],
//     "backups": [ [master device, master output, backup device, backup output], ... ] }

#include "BackInfo.h"
#include "CabinetInfo.h"
#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "HWDeviceBkDataAccessor.h"
#include "HWScreenDataAccessor.h"
#include "ScreenData.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInEditZone.h"

#include "Rig.h"
#include "RigTarget.h"
#include "RigTestProxy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr quint32 SoftSpace = 0x05000000;
constexpr int SoftSpaceBytes = 0x80000;
constexpr int SendBoundMs = 60000;
constexpr int CabinetSide = 128;
const QUuid ScreenId(QStringLiteral("{7e3a51c2-4d0b-4f8e-9c61-2b5d0e8f1a01}"));

constexpr int GridLimit = 4096;

struct Placement
{
    int device;
    int port;
    int connect;
    int column;
    int row;
};
const Placement DefaultCabinets[] = {{0, 0, 0, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 2, 2, 0},
                                     {0, 0, 3, 3, 0}, {0, 1, 0, 0, 1}, {0, 1, 1, 1, 1}};

int fail(const QString& why)
{
    std::fprintf(stderr, "halvrig_screenblob: %s\n", qUtf8Printable(why));
    return 1;
}

bool parseCount(const QString& text, int limit, int* out)
{
    bool ok = false;
    *out = text.toInt(&ok);
    return ok && *out > 0 && *out <= limit;
}

struct Pair
{
    int masterDevice;
    int masterPort;
    int backupDevice;
    int backupPort;
};

// Whole numbers as JSON numbers or hex strings.
bool jsonInt(const QJsonValue& v, int* out)
{
    if (v.isDouble()) {
        *out = v.toInt();
        return double(*out) == v.toDouble();
    }
    bool ok = false;
    *out = v.toString().toInt(&ok, 0);
    return ok;
}

// Rows of n whole numbers, each within 0..limits[i].
bool jsonRows(const QJsonValue& v, const QVector<int>& limits, QVector<QVector<int>>* out)
{
    if (!v.isUndefined() && !v.isArray())
        return false;
    for (const QJsonValue row : v.toArray()) {
        const QJsonArray cells = row.toArray();
        if (cells.size() != limits.size())
            return false;
        QVector<int> numbers;
        for (int i = 0; i < cells.size(); ++i) {
            int n = 0;
            if (!jsonInt(cells.at(i), &n) || n < 0 || n > limits.at(i))
                return false;
            numbers.append(n);
        }
        out->append(numbers);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty())
        return fail(QStringLiteral("usage: halvrig_screenblob <blob file>... | --grid <cards> <ports> <cabinets> <prefix>"));

    QList<Placement> placements;
    QList<Pair> pairs;
    QString port = QStringLiteral("COM3");
    QUuid screenId = ScreenId;
    int model = 0x0101;
    int devices = 1;
    int ports = 4;
    // Per device, the files its blob goes to.
    QList<QStringList> outputs;
    if (arguments.first() == QLatin1String("--grid")) {
        int perPort = 0;
        if (arguments.size() != 5 || !parseCount(arguments.at(1), 16, &devices) || !parseCount(arguments.at(2), 16, &ports)
            || !parseCount(arguments.at(3), GridLimit, &perPort))
            return fail(QStringLiteral("usage: halvrig_screenblob --grid <cards 1-16> <ports 1-16> <cabinets> <prefix>"));
        for (int d = 0; d < devices; ++d) {
            for (int p = 0; p < ports; ++p) {
                for (int i = 0; i < perPort; ++i)
                    placements.append({d, p, i, i, d * ports + p});
            }
            outputs.append({arguments.at(4) + QString::number(d) + QStringLiteral(".bin")});
        }
    } else if (arguments.first() == QLatin1String("--layout")) {
        if (arguments.size() != 3)
            return fail(QStringLiteral("usage: halvrig_screenblob --layout <layout.json> <prefix>"));
        QFile file(arguments.at(1));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1: %2").arg(arguments.at(1), file.errorString()));
        QJsonParseError error;
        const QJsonObject layout = QJsonDocument::fromJson(file.readAll(), &error).object();
        if (error.error != QJsonParseError::NoError)
            return fail(QStringLiteral("%1: %2").arg(arguments.at(1), error.errorString()));
        port = layout.value(QStringLiteral("port")).toString(port);
        if (layout.contains(QStringLiteral("screen")))
            screenId = QUuid(layout.value(QStringLiteral("screen")).toString());
        if (screenId.isNull())
            return fail(QStringLiteral("%1: screen is not a uuid").arg(arguments.at(1)));
        QVector<QVector<int>> cabinetRows;
        QVector<QVector<int>> pairRows;
        if ((layout.contains(QStringLiteral("modelId")) && !jsonInt(layout.value(QStringLiteral("modelId")), &model))
            || (layout.contains(QStringLiteral("ports")) && !jsonInt(layout.value(QStringLiteral("ports")), &ports))
            || (layout.contains(QStringLiteral("devices")) && !jsonInt(layout.value(QStringLiteral("devices")), &devices))
            || ports < 1 || ports > 16 || devices < 1 || devices > 16 || model <= 0 || model > 0xFFFF)
            return fail(QStringLiteral("%1: modelId, ports 1-16 and devices 1-16").arg(arguments.at(1)));
        if (!jsonRows(layout.value(QStringLiteral("cabinets")), {devices - 1, ports - 1, GridLimit, GridLimit, GridLimit},
                      &cabinetRows)
            || !jsonRows(layout.value(QStringLiteral("backups")), {devices - 1, ports - 1, devices - 1, ports - 1},
                         &pairRows)
            || cabinetRows.isEmpty())
            return fail(QStringLiteral("%1: cabinets [device, output, connect, column, row] within the card, "
                                       "backups [device, output, device, output]").arg(arguments.at(1)));
        for (const QVector<int>& c : qAsConst(cabinetRows))
            placements.append({c.at(0), c.at(1), c.at(2), c.at(3), c.at(4)});
        for (const QVector<int>& b : qAsConst(pairRows))
            pairs.append({b.at(0), b.at(1), b.at(2), b.at(3)});
        // A card without cabinets holds no screen, and gets no blob.
        for (int d = 0; d < devices; ++d) {
            const bool holds = std::any_of(placements.cbegin(), placements.cend(),
                                           [d](const Placement& p) { return p.device == d; });
            outputs.append(holds ? QStringList{arguments.at(2) + QString::number(d) + QStringLiteral(".bin")}
                                 : QStringList());
        }
    } else {
        for (const Placement& p : DefaultCabinets)
            placements.append(p);
        outputs.append(arguments);
    }

    RigTestProxy proxy;
    QString why;
    QJsonArray rigDevices;
    for (int d = 0; d < devices; ++d)
        rigDevices.append(QJsonObject{{QStringLiteral("model"), QStringLiteral("sc")}});
    const QJsonObject rig{
        {QStringLiteral("models"),
         QJsonObject{{QStringLiteral("sc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                                        {QStringLiteral("modelId"), model},
                                                        {QStringLiteral("ports"), qMax(ports, 4)}}}}},
        {QStringLiteral("ports"),
         QJsonArray{QJsonObject{{QStringLiteral("name"), port}, {QStringLiteral("devices"), rigDevices}}}}};
    if (!proxy.rig()->load(rig, QString(), &why))
        return fail(why);
    proxy.Initalize();
    if (!proxy.Register(QString(), nullptr))
        return fail(QStringLiteral("the rig did not take the registration"));

    ScreenDataInEditZone zone;
    zone.uuid = screenId;
    // Each card from the first row of its cabinets.
    std::vector<std::unique_ptr<DeviceBaseInfo>> cards;
    for (int d = 0; d < devices; ++d) {
        cards.push_back(std::make_unique<DeviceBaseInfo>(model, port, static_cast<signed char>(d), true,
                                                         static_cast<unsigned char>(qMax(ports, 4))));
        cards.back()->setDevOnlineState(1);
        zone.devicePoints.insert(cards.back().get(), QPoint(0, d * ports * CabinetSide));
    }
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;
    for (const Placement& p : qAsConst(placements)) {
        auto cabinet = std::make_unique<CabinetInfo>();
        cabinet->setDeviceinfo(cards.at(std::size_t(p.device)).get());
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

    // The screen parameters of each card: its own cabinets.
    HWScreenDataAccessor::ScreenParamMap params;
    std::vector<std::unique_ptr<ScreenData>> kept;
    for (DeviceBaseInfo* key : cut.keys()) {
        auto data = std::make_unique<ScreenData>();
        for (CabinetInfo* cabinet : zone.cabinets) {
            if (*cabinet->getDeviceInfo() == *key)
                data->cabinetList << cabinet;
        }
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
    if (!sent)
        return fail(why.isEmpty() ? QStringLiteral("the send did not end") : why);

    // The port's hot-backup pairs, kept in the software space of its first card.
    if (!pairs.isEmpty()) {
        QList<BackInfo*> table;
        for (const Pair& p : qAsConst(pairs)) {
            auto* info = new BackInfo;
            info->GUID = screenId.toString();
            info->MSTComName = port;
            info->MSTDevice = qint8(p.masterDevice);
            info->MSTPort = qint8(p.masterPort);
            info->SLVComName = port;
            info->SLVDevice = qint8(p.backupDevice);
            info->SLVPort = qint8(p.backupPort);
            table.append(info);
        }
        QMap<QString, QList<BackInfo*>*> backupMap{{port, &table}};
        bool stored = false;
        {
            HWDeviceBkDataAccessor accessor(&proxy, {{port, cards.front().get()}}, &backupMap);
            bool ended = false;
            QObject::connect(&accessor, &HWAccessorResData::notifySendBkResult, &app,
                             [&](QList<DataSendRes*>, bool success) {
                                 if (ended)
                                     return;
                                 ended = true;
                                 stored = success;
                                 app.quit();
                             });
            QTimer::singleShot(SendBoundMs, &app, [&] { app.quit(); });
            QTimer::singleShot(0, &accessor, [&accessor, &port, &app] {
                if (!accessor.writeDeviceBkToSoftwareSpace(port))
                    app.quit();
            });
            app.exec();
        }
        qDeleteAll(table);
        if (!stored)
            return fail(QStringLiteral("the backup pairs of %1 could not be stored").arg(port));
    }

    proxy.Terminate();

    for (int d = 0; d < devices; ++d) {
        if (outputs.at(d).isEmpty())
            continue;
        // The used part: the space starts blank, so what follows the last
        // non-zero byte was never written.
        QByteArray bytes = proxy.rig()->peek(RigTarget::deviceSpace(port, d), SoftSpace, SoftSpaceBytes);
        if (bytes.size() != SoftSpaceBytes || !bytes.startsWith("KDSD"))
            return fail(QStringLiteral("the software space of card %1 holds no sectioned layout").arg(d));
        int used = bytes.size();
        while (used > 0 && bytes.at(used - 1) == '\0')
            --used;
        bytes.truncate(used);

        for (const QString& output : outputs.at(d)) {
            QDir().mkpath(QFileInfo(output).absolutePath());
            QSaveFile file(output);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
                return fail(QStringLiteral("cannot write %1: %2").arg(output, file.errorString()));
        }
    }
    return 0;
}
