#pragma once

// What the main window's runs share: a rig of sending cards whose outputs
// drive chains of receiving cards (cards in no screen where a chain has more
// cards than cabinets), an online design of the delivered cabinet type wired
// to the chains as the operator wires it (the drawer's output, the cabinets
// selected, the first pattern), the cards named as the rig names its
// targets, and the program closed by the window's title bar and started
// again over the same rig.
//
//   m_bench.attach(sequence::rigText(chains));
//   QString why = sequence::design(window, adapter, chains, projectFile, sendtest::Bound);

#include "fixtures/ParameterUpdateSupport.h"
#include "fixtures/RibbonTestSupport.h"

#include "DeviceDataAdapter.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "ScreenCreateParam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace sequence {

// One output's chain: the cards the rig has there, of which model, and the
// cabinets of the design on it.
struct Chain
{
    QString port;
    int device = 0;
    int output = 0;
    int cards = 0;
    int designed = 0;
    QString model = QStringLiteral("rc");
};

// The rig's ports: the chains on 4-output sending cards, one list of
// devices a communication port.
inline QJsonArray ports(const QList<Chain>& chains)
{
    QMap<QString, QMap<int, QJsonArray>> byDevice;
    for (const Chain& chain : chains) {
        byDevice[chain.port][chain.device].append(QJsonObject{{QStringLiteral("out"), chain.output},
                                                              {QStringLiteral("model"), chain.model},
                                                              {QStringLiteral("count"), chain.cards}});
    }
    QJsonArray out;
    for (auto port = byDevice.cbegin(); port != byDevice.cend(); ++port) {
        QJsonArray devices;
        for (const QJsonArray& deviceChains : port.value())
            devices.append(QJsonObject{{QStringLiteral("model"), QStringLiteral("sc4")},
                                       {QStringLiteral("chains"), deviceChains}});
        out.append(QJsonObject{{QStringLiteral("name"), port.key()},
                               {QStringLiteral("maxPacket"), 512},
                               {QStringLiteral("firstSN"), port.key() + QStringLiteral("-0001")},
                               {QStringLiteral("devices"), devices}});
    }
    return out;
}

// The default rig's models with the chains in place of its ports; with
// processor, the default rig's video processor on a port of its own too.
inline QByteArray rigText(const QList<Chain>& chains, bool processor = false)
{
    QJsonObject root = QJsonDocument::fromJson(AdapterTest::defaultRigText()).object();
    root.remove(QStringLiteral("blobs"));
    QJsonArray all = ports(chains);
    if (processor) {
        for (const QJsonValue& port : root.value(QStringLiteral("ports")).toArray()) {
            if (port.toObject().value(QStringLiteral("name")).toString().startsWith(QLatin1String("net/")))
                all.append(port);
        }
    }
    root.insert(QStringLiteral("ports"), all);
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

// The rig target of a cabinet's card: "port|device|output|card".
inline QString cardOf(const CabinetInfo* cabinet)
{
    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    return QStringLiteral("%1|%2|%3|%4")
        .arg(device->getCommPortName())
        .arg(int(device->getDeviceID()))
        .arg(int(cabinet->getUnPortID()))
        .arg(int(cabinet->getUnConnectID()));
}

// A new online project (its file projectFile, not saved yet) of the
// chains' cabinets in one row, each chain's cabinets wired to its output in
// order. Empty, or why not.
inline QString design(MainWindow* window, DeviceDataAdapter* adapter, const QList<Chain>& chains,
                      const QString& projectFile, int boundMs)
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
    if (!updatetest::waitFor([adapter] { return !adapter->isUpdating(); }, boundMs))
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

// The window closed by its title bar (a change since the save not saved:
// "不保存"), the program started again over the rig when restart is set,
// and a new window, given the devices and the server's state as the
// program hands them over, opens the project. Empty, or why not.
inline QString reopen(sendtest::Bench& bench, std::unique_ptr<MainWindow>& window, const QString& projectFile,
                      bool restart)
{
    {
        sendtest::Boxes boxes;
        boxes.answer([](const QString&, QDialog*) { return 1; });
        QAbstractButton* close = sendtest::titleBarClose(window.get());
        if (!close)
            return QStringLiteral("the window has no close button in its title bar");
        QTest::mouseClick(close, Qt::LeftButton);
        if (window->isVisible())
            return QStringLiteral("the window stayed: ") + boxes.texts().join(QLatin1Char('|'));
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (restart && !bench.restart())
        return QStringLiteral("the program did not start again over the rig");
    sendtest::Boxes boxes;
    window = std::make_unique<MainWindow>(nullptr);
    window->setServerConnected(true);
    window->takeOnlineDevices(AdapterTest::foundDevices(bench.adapter()));
    if (!window->openProject(projectFile))
        return QStringLiteral("the project did not open: ") + window->lastProjectError();
    return QString();
}

} // namespace sequence
