#pragma once

// The rigs and the design of the sequence families that work on the edit
// tab's design: sending cards with chains of receiving cards on some
// outputs only (cards in no screen where a chain has more cards than
// cabinets), and one row of the delivered cabinets wired chain by chain.
//
//   m_bench.attach(sequencedesign::rigText(chains));
//   QString why = sequencedesign::create(window, projectFile, chains);

#include "ParameterUpdateSupport.h"
#include "RibbonTestSupport.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceDataAdapter.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "ScreenCreateParam.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QApplication>
#include <QList>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QString>

#include <algorithm>

namespace sequencedesign {

// One output's chain: the cards the rig has and the cabinets of the design on it.
struct Chain
{
    QString port;
    int device = 0;
    int output = 0;
    int cards = 0;
    int designed = 0;
};

// The default rig's models with the chains in place of its ports; with
// processor, the default rig's video processor on a port of its own too.
inline QByteArray rigText(const QList<Chain>& chains, bool processor = false)
{
    QJsonObject root = QJsonDocument::fromJson(AdapterTest::defaultRigText()).object();
    root.remove(QStringLiteral("blobs"));
    QMap<QString, QMap<int, QJsonArray>> byDevice;
    for (const Chain& chain : chains) {
        byDevice[chain.port][chain.device].append(QJsonObject{{QStringLiteral("out"), chain.output},
                                                              {QStringLiteral("model"), QStringLiteral("rc")},
                                                              {QStringLiteral("count"), chain.cards}});
    }
    QJsonArray ports;
    for (auto port = byDevice.cbegin(); port != byDevice.cend(); ++port) {
        QJsonArray devices;
        for (const QJsonArray& deviceChains : port.value())
            devices.append(QJsonObject{{QStringLiteral("model"), QStringLiteral("sc4")},
                                       {QStringLiteral("chains"), deviceChains}});
        ports.append(QJsonObject{{QStringLiteral("name"), port.key()},
                                 {QStringLiteral("maxPacket"), 512},
                                 {QStringLiteral("firstSN"), port.key() + QStringLiteral("-0001")},
                                 {QStringLiteral("devices"), devices}});
    }
    if (processor) {
        for (const QJsonValue& port :
             QJsonDocument::fromJson(AdapterTest::defaultRigText()).object().value(QStringLiteral("ports")).toArray()) {
            if (port.toObject().value(QStringLiteral("name")).toString().startsWith(QLatin1String("net/")))
                ports.append(port);
        }
    }
    root.insert(QStringLiteral("ports"), ports);
    return QJsonDocument(root).toJson();
}

// The program of a family's runs: the adapter's environment, a rig that
// answers at once (only the cards' save settle is waited out), a fresh
// system configuration in config, the program folder of the build.
inline bool setUpProgram(AdapterTest::Environment& env, QTemporaryDir& config)
{
    if (!env.setUp())
        return false;
    AdapterTest::shortTimeouts(0.01);
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    return config.isValid() && ribbon::freshSystemConfig(config) && sendtest::Bench::deliveredType();
}

// A cabinet's card as the rig names it: "port|device|output|card".
inline QString cardOf(const CabinetInfo* cabinet)
{
    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    return QStringLiteral("%1|%2|%3|%4")
        .arg(device->getCommPortName())
        .arg(int(device->getDeviceID()))
        .arg(int(cabinet->getUnPortID()))
        .arg(int(cabinet->getUnConnectID()));
}

// A new online design in the window: one row of the delivered cabinets, as
// many as the chains design, wired to them in the chains' order. Empty, or
// why it failed.
inline QString create(MainWindow* window, const QString& projectFile, const QList<Chain>& chains)
{
    int designed = 0;
    for (const Chain& chain : chains)
        designed += chain.designed;
    ScreenCreateParam param;
    param.projectFile = projectFile;
    param.isOnline = true;
    param.columnCount = quint16(designed);
    param.rowCount = 1;
    param.hasLineDirection = false;
    param.lineDirection = -1;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    if (!param.cabinetList.first() || !window->createNewProject(param, false, true))
        return QStringLiteral("the design was refused");
    window->show();
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    if (!updatetest::waitFor([adapter] { return !adapter->isUpdating(); }, sendtest::Bound))
        return QStringLiteral("the window's device reads did not end");
    QList<CabinetControl*> cabinets = window->currentScene()->cabinetsInScene();
    if (cabinets.size() != designed)
        return QStringLiteral("%1 cabinets, not %2").arg(cabinets.size()).arg(designed);
    std::sort(cabinets.begin(), cabinets.end(), [](CabinetControl* a, CabinetControl* b) {
        return a->getCabinetInfo()->getPositionX() < b->getCabinetInfo()->getPositionX();
    });
    int next = 0;
    for (const Chain& chain : chains) {
        if (chain.designed == 0)
            continue;
        const DeviceBaseInfo* device = nullptr;
        for (const DeviceBaseInfo* d : window->deviceList()) {
            if (d->getCommPortName() == chain.port && d->getDeviceID() == chain.device)
                device = d;
        }
        if (!device)
            return QStringLiteral("no device %1|%2 in the drawer").arg(chain.port).arg(chain.device);
        const QList<CabinetControl*> group = cabinets.mid(next, chain.designed);
        next += chain.designed;
        if (!updatetest::wireTo(window, group, device, chain.output))
            return QStringLiteral("the cabinets did not take %1|%2 output %3")
                .arg(chain.port)
                .arg(chain.device)
                .arg(chain.output);
    }
    return QString();
}

} // namespace sequencedesign
