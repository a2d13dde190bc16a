// The whole monitoring model through the monitor connection's payloads: 16
// sending cards and N cabinets with all their values (receiving and monitor
// card, four fans, three power supplies, a cable group, a program entry)
// and a cabinet configuration each. Writes the server's answers for the
// configuration, the screens and the sending cards and reads them into a
// client controller; beside it, the same JSON tree built as a QJsonDocument
// straight from the same record copies, and parsed back into new records
// through QJsonDocument. Prints both, their ratio, and whether 10 times the
// cabinets took at most 12 times as long.
//
//   build-rel/bench/bench_monitor_model [cabinets]   (default 2500)

#include "MonitorConfigData.h"
#include "ScreenModelData.h"
#include "SendCardModelData.h"
#include "SerializeController.h"
#include "StatusModelController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaProperty>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The count is split evenly over two ports in fill, so it has to stay even, and it has to fit the
// uchar that a cabinet's device number is cast to.
constexpr int SendingCards = 16;

// Builds the cabinets first, hands them to the model as one screen, has the model set up its
// configuration and cabinet information, and adds the sending cards last. Both sides of the
// comparison later read this one model.
void fill(StatusModelController& model, int cabinets)
{
    auto* screen = new ScreenUnitModelData;
    screen->setStrScreenName(QStringLiteral("Screen 1"));
    QList<CabinetInScreenModelData*> list;
    for (int i = 0; i < cabinets; ++i) {
        auto* cabinet = new CabinetInScreenModelData;
        cabinet->setStrComName(QStringLiteral("COM%1").arg(3 + i % 2));
        // Device, net port and connection number act as the digits of i, so no two cabinets share
        // all three. Cabinet 1234 gets device 1234 % 16 = 2, net port 77 % 16 = 13 and connection
        // 1234 / 256 = 4.
        cabinet->setDeviceID(uchar(i % SendingCards));
        cabinet->setNetPortID(uchar((i / SendingCards) % 16));
        cabinet->setConnnectID(ushort(i / (SendingCards * 16)));
        cabinet->setXPos(i % 100 * 128.0);
        // The integer division comes before the multiplication by a double, so y moves in whole
        // rows of 100 cabinets: cabinet 250 lies at x = 50 * 128 = 6400 and y = 2 * 128 = 256.
        cabinet->setYPos(i / 100 * 128.0);
        cabinet->setWidth(128);
        cabinet->setHeight(128);
        cabinet->setIsOnline(true);
        for (MonitorDataModel* card : {cabinet->getMonitorDataModel()->scannerMonitorData(),
                                       cabinet->getMonitorDataModel()->monitorCardMonitorData()}) {
            card->setIsOnline(true);
            // The remainder makes neighbouring cabinets differ, here from 30.5 to 36.5, so the
            // payload is not one cabinet's text repeated.
            card->getTemperatureModelData()->setDTempearature(30.5 + i % 7);
            card->getTemperatureModelData()->setIsValid(true);
            card->getHumidityModelData()->setHumidity(40 + i % 5);
            card->getHumidityModelData()->setIsValid(true);
            card->getVoltageModelData()->setDVoltage(4.9);
            card->getVoltageModelData()->setIsValid(true);
            card->getErrorRateModelData()->setFirstErrorCount(i % 3);
            card->getGateModelData()->setIsValid(true);
            card->getSmokeModelData()->setIsValid(true);
            QList<FansModelData*> fans;
            for (int f = 0; f < 4; ++f) {
                auto* fan = new FansModelData;
                fan->setFanIndex(f);
                fan->setFanVeloty(2400 + f);
                fan->setIsValid(true);
                fans << fan;
            }
            card->setListFanInfo(fans);
            QList<VoltageExpModelData*> powers;
            for (int p = 0; p < 3; ++p) {
                auto* power = new VoltageExpModelData;
                power->setVoltageExtIndex(p);
                power->setVoltageExtValue(4.8 + p * 0.1);
                power->setIsValid(true);
                powers << power;
            }
            card->setListVoltageExp(powers);
            auto* cable = new CableConnectModelData;
            QList<OneGroupRGBStatus*> groups{new OneGroupRGBStatus, new OneGroupRGBStatus};
            cable->setLsRGBStatus(groups, true);
            QList<CableConnectModelData*> cables{cable};
            card->setListCableConnectModelData(cables);
            // Unlike the fans and power supplies, this entry lives on the stack and is gone at the
            // end of the loop body, so setListProgramInfo must not keep the pointer it is given.
            CabinetProgramModelData entry(devVersionNamed, QStringLiteral("V1.2.a.10"), QStringLiteral("RC"));
            QList<CabinetProgramModelData*> entries{&entry};
            card->getVersionModelData()->setListProgramInfo(entries);
        }
        list << cabinet;
    }
    screen->setListModelScanCardUnion(list);
    QList<ScreenUnitModelData*> screens{screen};
    model.getScreenModeData()->setListScreenUnitModelData(screens, false);
    model.initMonitorConfigData();
    model.initMonitorCabinetInfo();

    QMap<QString, SendCardPortModelData*> ports;
    // The ports are COM3 and COM4, the same two names the cabinets alternate between.
    for (int p = 0; p < 2; ++p) {
        auto* port = new SendCardPortModelData;
        port->setStrCommPortName(QStringLiteral("COM%1").arg(3 + p));
        QList<DeviceModelData*> devices;
        for (int d = 0; d < SendingCards / 2; ++d) {
            auto* device = new DeviceModelData;
            device->setStrCommPortName(port->getStrCommPortName());
            device->setDeviceId(d);
            device->setModelID(0x1103);
            // Matches the net port numbers 0 to 15 given to the cabinets and the sixteen states
            // added below.
            device->setNetportCount(16);
            QList<NetPortHotBackupStatus*> states;
            for (int n = 0; n < 16; ++n)
                states << new NetPortHotBackupStatus;
            device->setLsNetPortRedundancyStatus(states);
            devices << device;
        }
        port->setListModelSendCardUnit(devices);
        ports.insert(port->getStrCommPortName(), port);
    }
    model.getSendCardModelData()->setMapModelSendCardPort(ports, false);
}

// The same tree as the serialiser writes, built as QJsonObjects.
QJsonObject treeOf(const QObject* object)
{
    QJsonObject json;
    const QMetaObject* meta = object->metaObject();
    // Property 0 of a QObject is objectName. It is skipped here because the name serves as the key
    // in the parent's object instead.
    for (int i = 1; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        json.insert(QLatin1String(property.name()), QJsonValue::fromVariant(property.read(object)));
    }
    // Children are gathered by key first, since inserting them one at a time would let a later
    // child replace an earlier one of the same name.
    QMap<QString, QJsonArray> groups;
    for (const QObject* child : object->children()) {
        const QString key = child->objectName().isEmpty() ? QLatin1String(child->metaObject()->className())
                                                          : child->objectName();
        groups[key].append(treeOf(child));
    }
    // Even a single child is written as an array, which is how recordsOf tells child records from
    // plain values.
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

// Parsed back into new records by key: plain QObjects with dynamic
// properties, the least a reader that makes records can do.
void recordsOf(const QJsonObject& json, QObject* into)
{
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        if (it.value().isArray()) {
            const QJsonArray array = it.value().toArray();
            for (const QJsonValue& item : array) {
                // The parent owns the child, so destroying the topmost object frees the whole
                // tree.
                auto* child = new QObject(into);
                child->setObjectName(it.key());
                recordsOf(item.toObject(), child);
            }
        } else {
            // A plain QObject declares no property of this name, so setProperty adds a dynamic
            // one.
            into->setProperty(it.key().toLatin1().constData(), it.value().toVariant());
        }
    }
}

// T needs a default constructor, assignment and prepareForSerializeData. The preparation works on
// a copy, leaving the server's record for the next round. The caller deletes the returned root,
// whose children are what treeOf walks.
template <typename T>
QObject* preparedCopy(const T* record)
{
    auto* root = new QObject;
    auto* copy = new T;
    *copy = *record;
    copy->prepareForSerializeData(root);
    return root;
}

// Returns the fastest of three rounds in milliseconds, which keeps out most disturbance by other
// processes. Objects local to run are destroyed before the clock is read, so freeing the records
// counts as well.
double best(const std::function<void()>& run)
{
    double fastest = 1e30;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

struct Figures
{
    // Both times are in milliseconds and cover writing plus reading.
    double ours = 0;
    double direct = 0;
    qint64 bytes = 0;
};

// The serialiser objects hold plain pointers to their controllers, so each controller is declared
// first and outlives its user.
Figures measure(int cabinets)
{
    StatusModelController server;
    fill(server, cabinets);
    SerializeController serverSide;
    serverSide.modelController = &server;
    const QList<enum_socket_cmd_Type> commands{Cmd_MonitorConfig, Cmd_ScreenData, Cmd_SendCardData};
    // This pass is not timed. It supplies the payload sizes and runs the serialiser once before
    // the first measured round.
    QList<QByteArray> payloads;
    for (enum_socket_cmd_Type command : commands)
        payloads << serverSide.serializeServerMonitorData(command);

    Figures figures;
    for (const QByteArray& payload : payloads)
        figures.bytes += payload.size();
    figures.ours = best([&] {
        QList<QByteArray> written;
        for (enum_socket_cmd_Type command : commands)
            written << serverSide.serializeServerMonitorData(command);
        // A new client in every round means reading starts from an empty model each time, not from
        // records left by the round before.
        StatusModelController client;
        SerializeController clientSide;
        clientSide.modelController = &client;
        // Answers are paired with their commands by index, so both lists must keep the same order.
        for (int i = 0; i < commands.size(); ++i)
            clientSide.monitorClientDeserializeJsonData(commands.at(i), written.at(i));
    });
    figures.direct = best([&] {
        QList<QByteArray> written;
        // Copying and preparing the records is inside the timed part, so it counts towards the
        // QJsonDocument figure.
        QObject* roots[] = {preparedCopy(server.getMonitorConfigData()), preparedCopy(server.getScreenModeData()),
                            preparedCopy(server.getSendCardModelData())};
        for (QObject* root : roots) {
            written << QJsonDocument(treeOf(root)).toJson(QJsonDocument::Compact);
            delete root;
        }
        for (const QByteArray& text : qAsConst(written)) {
            // Declared inside the loop so that each payload's records are freed before the next is
            // parsed, still within the measured time.
            QObject parsed;
            recordsOf(QJsonDocument::fromJson(text).object(), &parsed);
        }
    });
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // Text that is not a number gives 0 from atoi and is raised to 1. Ten times the count must
    // still fit an int.
    const int cabinets = argc > 1 ? std::max(1, atoi(argv[1])) : 2500;
    const Figures small = measure(cabinets);
    const Figures large = measure(cabinets * 10);
    std::printf("monitor model, %d sending cards, payloads of config + screens + sending cards\n", SendingCards);
    for (const auto& [count, f] : {std::pair<int, Figures>{cabinets, small}, {cabinets * 10, large}}) {
        // A ratio above 1 means the serialiser was slower: 30 ms against 20 ms prints 1.50.
        std::printf("%7d cabinets  %9.1f KiB  ours %9.1f ms  QJsonDocument %9.1f ms  ratio %.2f\n", count,
                    f.bytes / 1024.0, f.ours, f.direct, f.ours / f.direct);
    }
    // Growth from 50 ms to 550 ms prints 11.00x, within the goal. The goals are only printed
    // beside the figures and do not affect the exit code.
    std::printf("growth for 10x cabinets: ours %.2fx, QJsonDocument %.2fx (goal: ours <= 12x, ratio <= 2)\n",
                large.ours / small.ours, large.direct / small.direct);
    return 0;
}
