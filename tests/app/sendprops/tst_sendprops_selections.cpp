// The parameter update held to its property over random selections: after
// each update from the cabinet menu the rig differs from before in exactly
// the cards of the selected cabinets (those the hardware has), in the type
// file's registers, and in nothing else. The rig has cards on some outputs only, and outputs whose
// chain runs past the design (cards no cabinet stands for); the selections
// span outputs, sending cards and communication ports, from a single
// cabinet to everything. The rig is set back to its description before each
// selection. The seed is fixed (TESSMATE_PROPERTY_SEED gives another) and
// printed with every failure, with the selection that failed.

#include "fixtures/InstantWaits.h"
#include "fixtures/ParameterUpdateSupport.h"
#include "fixtures/RibbonTestSupport.h"

#include "DeviceDataAdapter.h"
#include "ProgramFolder.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

using sendtest::Bound;

namespace {

constexpr int Sequences = 200;
constexpr quint32 DefaultSeed = 0x5E1EC7u;

// One output's chain: the cards the rig has and the cabinets of the design on it.
struct Chain
{
    QString port;
    int device = 0;
    int output = 0;
    int cards = 0;
    int designed = 0;
};

// COM3: two 4-output sending cards, two outputs each with cards; COM4: one,
// with all its cards in the design. Two chains run past the design (cards
// no cabinet stands for); on COM4's second output the design runs past the
// chain (cabinets no card stands for), with as many cabinets as COM4's card
// drives cards.
const QList<Chain>& chains()
{
    static const QList<Chain> all = {
        {QStringLiteral("COM3"), 0, 0, 4, 3}, {QStringLiteral("COM3"), 0, 2, 3, 3},
        {QStringLiteral("COM3"), 1, 1, 2, 2}, {QStringLiteral("COM3"), 1, 3, 5, 4},
        {QStringLiteral("COM4"), 0, 0, 2, 2}, {QStringLiteral("COM4"), 0, 1, 1, 4},
    };
    return all;
}

// Whether the hardware has the cabinet's card.
bool hasCard(const CabinetInfo* cabinet)
{
    for (const Chain& chain : chains()) {
        if (chain.port == cabinet->getDeviceInfo()->getCommPortName()
            && chain.device == cabinet->getDeviceInfo()->getDeviceID() && chain.output == cabinet->getUnPortID())
            return int(cabinet->getUnConnectID()) < chain.cards;
    }
    return false;
}

QByteArray rigText()
{
    QJsonObject root = QJsonDocument::fromJson(AdapterTest::defaultRigText()).object();
    root.remove(QStringLiteral("blobs"));
    QMap<QString, QMap<int, QJsonArray>> byDevice;
    for (const Chain& chain : chains()) {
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
    root.insert(QStringLiteral("ports"), ports);
    return QJsonDocument(root).toJson();
}

QString cardOf(const CabinetInfo* cabinet)
{
    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    return QStringLiteral("%1|%2|%3|%4")
        .arg(device->getCommPortName())
        .arg(int(device->getDeviceID()))
        .arg(int(cabinet->getUnPortID()))
        .arg(int(cabinet->getUnConnectID()));
}

} // namespace

class TestSendPropsSelections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void updateChangesExactlyTheSelectedCards();

private:
    // Random selections of one of five kinds: any cabinets, whole outputs,
    // a whole sending card, everything, or a single cabinet. The cabinets no
    // card stands for come only with their whole output: alone they are
    // written as cards, which the hardware does not have.
    QList<CabinetControl*> pick(QRandomGenerator& random, QString* kind) const;

    InstantWaits m_instantWaits;
    AdapterTest::Environment m_env;
    QTemporaryDir m_config;
    sendtest::Bench m_bench;
    // Cabinets of the design by their output ("COM3|0|2").
    QMap<QString, QList<CabinetControl*>> m_byOutput;
};

void TestSendPropsSelections::initTestCase()
{
    // The rig answers at once; only the cards' save settle is waited out.
    QVERIFY(sendtest::setUpProgram(m_env, m_config, QStringLiteral(TESSMATE_BIN_DIR), 0.01));
}

void TestSendPropsSelections::cleanupTestCase()
{
    m_bench.detach();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

QList<CabinetControl*> TestSendPropsSelections::pick(QRandomGenerator& random, QString* kind) const
{
    QList<CabinetControl*> chosen;
    const QStringList outputs = m_byOutput.keys();
    switch (random.bounded(5)) {
    case 0: {
        *kind = QStringLiteral("any");
        const int percent = 10 + random.bounded(90);
        for (const QList<CabinetControl*>& output : m_byOutput) {
            for (CabinetControl* item : output) {
                if (hasCard(item->getCabinetInfo()) && random.bounded(100) < percent)
                    chosen << item;
            }
        }
        break;
    }
    case 1:
        *kind = QStringLiteral("outputs");
        for (const QString& output : outputs) {
            if (random.bounded(2))
                chosen << m_byOutput.value(output);
        }
        break;
    case 2: {
        *kind = QStringLiteral("sending card");
        const QStringList parts = outputs.at(random.bounded(outputs.size())).split(QLatin1Char('|'));
        const QString device = parts.at(0) + QLatin1Char('|') + parts.at(1) + QLatin1Char('|');
        for (const QString& output : outputs) {
            if (output.startsWith(device))
                chosen << m_byOutput.value(output);
        }
        break;
    }
    case 3:
        *kind = QStringLiteral("everything");
        for (const QList<CabinetControl*>& output : m_byOutput)
            chosen << output;
        break;
    default: {
        *kind = QStringLiteral("one");
        const QList<CabinetControl*> output = m_byOutput.value(outputs.at(random.bounded(outputs.size())));
        CabinetControl* item = output.at(random.bounded(output.size()));
        if (hasCard(item->getCabinetInfo()))
            chosen << item;
        break;
    }
    }
    if (chosen.isEmpty())
        chosen << m_byOutput.first().first();
    return chosen;
}

void TestSendPropsSelections::updateChangesExactlyTheSelectedCards()
{
    bool seeded = false;
    const quint32 seed = quint32(qEnvironmentVariableIntValue("TESSMATE_PROPERTY_SEED", &seeded));
    const quint32 used = seeded ? seed : DefaultSeed;
    QRandomGenerator random(used);

    QVERIFY(m_bench.attach(rigText()));
    int designed = 0;
    for (const Chain& chain : chains())
        designed += chain.designed;
    MainWindow* window = m_bench.design(designed, 1, -1);
    QVERIFY(window);
    QList<CabinetControl*> cabinets = window->currentScene()->cabinetsInScene();
    QCOMPARE(cabinets.size(), designed);
    std::sort(cabinets.begin(), cabinets.end(), [](CabinetControl* a, CabinetControl* b) {
        return a->getCabinetInfo()->getPositionX() < b->getCabinetInfo()->getPositionX();
    });
    int next = 0;
    for (const Chain& chain : chains()) {
        const DeviceBaseInfo* device = nullptr;
        for (const DeviceBaseInfo* d : window->deviceList()) {
            if (d->getCommPortName() == chain.port && d->getDeviceID() == chain.device)
                device = d;
        }
        QVERIFY(device);
        const QList<CabinetControl*> group = cabinets.mid(next, chain.designed);
        next += chain.designed;
        QVERIFY(updatetest::wireTo(window, group, device, chain.output));
        m_byOutput.insert(QStringLiteral("%1|%2|%3").arg(chain.port).arg(chain.device).arg(chain.output), group);
    }
    QVERIFY(QTest::qWaitFor([this] { return !m_bench.adapter()->isUpdating(); }, Bound));
    const QList<HWBinDataBlockInfo*> blocks
        = updatetest::blocksOfFile(updatetest::typeFileOf(cabinets.first()->getCabinetInfo()));
    QVERIFY(!blocks.isEmpty());
    const auto freeBlocks = qScopeGuard([&blocks] { qDeleteAll(blocks); });

    bool counted = false;
    const int runs = qEnvironmentVariableIntValue("TESSMATE_PROPERTY_RUNS", &counted);
    const int sequences = counted && runs > 0 ? runs : Sequences;
    QElapsedTimer clock;
    clock.start();
    for (int run = 0; run < sequences; ++run) {
        QString kind;
        const QList<CabinetControl*> chosen = pick(random, &kind);
        QStringList cards;
        for (CabinetControl* item : chosen) {
            if (hasCard(item->getCabinetInfo()))
                cards << cardOf(item->getCabinetInfo());
        }
        cards.sort();
        const QString where = QStringLiteral("seed 0x%1, selection %2 (%3): %4")
                                  .arg(used, 0, 16)
                                  .arg(run)
                                  .arg(kind, cards.join(QLatin1Char(' ')));
        m_bench.rig()->reset();
        const RigStateDiff::Snapshot before = RigStateDiff::take(*m_bench.rig());

        QVERIFY2(updatetest::pressDrawerPortOf(window, chosen.first()), qPrintable(where));
        updatetest::select(window, chosen);
        sendtest::Boxes boxes;
        QString why;
        QVERIFY2(updatetest::chooseFromCabinetMenu(window, chosen.first(), QStringLiteral("更新参数"), &why),
                 qPrintable(where + QStringLiteral(": ") + why));
        QVERIFY2(updatetest::waitFor([&] { return !boxes.texts().isEmpty(); }, Bound), qPrintable(where));
        QVERIFY2(updatetest::waitFor([this] { return !m_bench.adapter()->isUpdating(); }, Bound), qPrintable(where));
        // Cabinets of the design without their card are told, with the count written.
        const int absent = int(chosen.size()) - int(cards.size());
        const QString expected = absent == 0 ? QStringLiteral("更新参数成功。")
                                             : QStringLiteral("更新参数未完成：已写入%1张接收卡，%2张接收卡未应答（")
                                                   .arg(cards.size())
                                                   .arg(absent);
        QVERIFY2(boxes.texts().size() == 1 && boxes.texts().first().startsWith(expected),
                 qPrintable(where + QStringLiteral(": ") + boxes.texts().join(QLatin1Char('|'))));
        why = RigStateDiff::check(before, RigStateDiff::take(*m_bench.rig()),
                                  updatetest::cardsTakeBlocks(cards, blocks));
        QVERIFY2(why.isEmpty(), qPrintable(where + QLatin1Char('\n') + why));
    }
    qInfo("%d selections in %lld ms", sequences, clock.elapsed());
}

QTEST_MAIN(TestSendPropsSelections)
#include "tst_sendprops_selections.moc"
