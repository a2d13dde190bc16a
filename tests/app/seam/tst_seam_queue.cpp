// The seam hardware queue against the in-process rig: the record bytes and
// delays, the write targets, initialise with the gamma tables read per
// target, the solidify commands with their hold, the area commands with
// their pass order and corner widening, erase, restore and back out, and
// the copies afterwards. What the cards hold is read back from the rig;
// every command ends with exactly one finished signal, also on a refused,
// failing or silent package.

#include "AdjustRectInfo.h"
#include "AdjustRectZone.h"
#include "CabinetAdjustKeeper.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustDataSentModel.h"
#include "SeamAdjustHWDataSaveModel.h"
#include "SeamAreaRecord.h"
#include "SeamDataControl.h"
#include "SendHWInfo.h"
#include "fixtures/InstantWaits.h"
#include "fixtures/ProxySettle.h"
#include "fixtures/SeamFixtures.h"

#include "LinkSettings.h"
#include "Rig.h"
#include "RigCoefficientAreas.h"
#include "RigTarget.h"
#include "fixtures/RecordingRigProxy.h"
#include "fixtures/RigRequests.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

using Seam = SeamAdjustDataInLine;

namespace {

// Both names must be spelled as in rigDescription(), since cabinets, rig targets and logged
// requests are matched by them.
const QString PortA = QStringLiteral("net/10.0.0.5,2");
const QString PortB = QStringLiteral("net/10.0.0.6,2");
// The tests poke and peek the gamma tables of a card at this address.
constexpr quint32 GammaRegister = 0x05000000;
constexpr quint32 SwitchRegister = 0x02000051;
// The longest wait for a signal or for the rig to settle, in milliseconds. A test that goes well
// does not use it up, since the waits end with their condition.
constexpr int Bound = 30000;

// Port A: one sending card, output 0 with two receiving cards, output 1
// with one. Port B: one sending card, output 0 with one receiving card.
QJsonObject rigDescription()
{
    // The count of a chain gives the card indexes: output 0 of port A has cards 0 and 1, the other
    // two chains have only card 0. Tests that address a card by RigTarget have to stay within
    // these.
    return QJsonDocument::fromJson(R"({
      "models": { "sc": { "kind": "sender", "modelId": "0x0102", "ports": 4 },
                  "rc": { "kind": "receiver", "modelId": "0x4509" } },
      "ports": [ { "name": "net/10.0.0.5,2",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 },
                                                             { "out": 1, "model": "rc", "count": 1 } ] } ] },
                 { "name": "net/10.0.0.6,2",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 1 } ] } ] } ]
    })")
        .object();
}

// A table that can be told from those of other seeds. Byte i is seed + 7 * i, wrapped at 256: seed
// 1 gives 1, 8, 15 and, at i = 37, 260 which becomes 4. Two seeds differ at each position, so a
// table read from the wrong card cannot pass.
QByteArray tableOf(char seed)
{
    QByteArray t(SeamAreaRecord::GammaTableSize, '\0');
    for (int i = 0; i < t.size(); ++i)
        t[i] = char(seed + i * 7);
    return t;
}

} // namespace

class TestSeamQueue : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before each test function and each data row, and cleanup() after it.
    // Every row therefore has a fresh rig, and no cabinets until it adds its own.
    void init();
    void cleanup();

    void recordBytes_data();
    void recordBytes();
    void coefficientsOfAnyFactor_data();
    void coefficientsOfAnyFactor();
    void delays_data();
    void delays();
    void gammaTableBytes();

    void targetsPerOutputPort();
    void initializeReadsEachTargetsGamma();
    void gammaWritesHaveTheirOwnSignal();
    void solidifyHoldsThenReports_data();
    void solidifyHoldsThenReports();
    void loadReportsWhenEveryCardAnswered();
    void failureEndsOnce_data();
    void failureEndsOnce();
    void applyOrderAndCornerWidening();
    void widening_data();
    void widening();
    void applyFillsTheCopiesAndCombines();
    void eraseSelectedAndEraseAll();
    void restoreAndBackOut();
    void unwiredCabinetsAreSkipped();
    void nothingToWriteReturnsFalse();

private:
    // The rig belongs to the proxy; the pointer is good only until cleanup() resets m_proxy.
    Rig* rig() const { return m_proxy->rig(); }
    // The requests logged since the last clearLog(), in order. The default address 0 selects all
    // of them, which tags() relies on.
    QList<RigRequest> requests(quint32 address = 0) const { return rigRequests(rig(), address); }
    QStringList tags() const
    {
        QStringList out;
        for (const RigRequest& r : requests())
            out << r.tag;
        return out;
    }
    // The sending card is index 0 throughout. The returned pointer stays valid while further
    // cabinets are added, because the vector moves the owning pointers and not the cabinets. Call
    // it before build(), which takes over the list as it is then.
    CabinetInfo* addCabinet(int w, int h, int x, int y, const QString& port, int out, int card)
    {
        m_cabinets.push_back(SeamFixtures::cabinet(w, h, x, y, port, 0, out, card));
        return m_cabinets.back().get();
    }
    // A model of the cabinets added so far, one zone each, with a control on the proxy.
    void build()
    {
        // The model gets plain pointers in the order of adding, so zone(i) is the zone of cabinet
        // i until the cabinets are split.
        QList<CabinetInfo*> list;
        for (auto& c : m_cabinets)
            list << c.get();
        m_model = std::make_unique<SeamAdjustDataModel>(list, QMap<DeviceBaseInfo*, QPoint>());
        m_model->resetRectZones();
        m_sent = std::make_unique<SeamAdjustDataSentModel>();
        m_saved = std::make_unique<SeamAdjustHWDataSaveModel>();
        // The control works on the models and the proxy through plain pointers, so all four have
        // to outlive it.
        m_control = std::make_unique<SeamDataControl>(m_model.get(), m_sent.get(), m_saved.get(), m_proxy.get());
    }
    // Reads the model's list at each call, so after a split the index counts the new zones.
    AdjustRectZone* zone(int i) const { return m_model->getRectZoneList().at(i); }
    // Runs a command to its one finished signal; the signal's ok.
    bool runs(QSignalSpy& spy, int count = 1)
    {
        (void)QTest::qWaitFor([&] { return spy.count() >= count; }, Bound);
        settled(); // nothing more may follow
        // False has two meanings here: the number of signals was not the expected one, or the last
        // signal reported a failure. The initialisation needs count 2, since it signals once after
        // the gamma reads and once at its end.
        if (spy.count() != count)
            return false;
        return spy.last().at(1).toBool();
    }
    // The rig has answered everything it was given and the answers were
    // handled, with what they queued: a later signal would have come by now.
    bool settled() { return ProxySettle::settle(m_proxy.get(), Bound); }
    // The areas as the card holds them, read out of the rig and not out of what was sent. The
    // default is the RAM image.
    QVector<RigCoefficientAreas::Area> areasOf(const QString& port, int out, int card,
                                               RigStore::Image image = RigStore::Ram) const
    {
        return RigCoefficientAreas::areas(*rig(), RigTarget::cardSpace(port, 0, out, card), image);
    }
    // One area is written "x,y wxh:coefficient", in the order the card returns them. Only the
    // first value of the matrix is shown: 2048 stands for 1.0 and 2252 for 1.1.
    static QString describe(const QVector<RigCoefficientAreas::Area>& areas)
    {
        QStringList parts;
        for (const auto& a : areas)
            parts << QStringLiteral("%1,%2 %3x%4:%5")
                         .arg(a.rect.x())
                         .arg(a.rect.y())
                         .arg(a.rect.width())
                         .arg(a.rect.height())
                         .arg(a.matrix[0]);
        return parts.join(QLatin1Char(' '));
    }

    std::unique_ptr<RecordingRigProxy> m_proxy;
    std::vector<std::unique_ptr<CabinetInfo>> m_cabinets;
    std::unique_ptr<SeamAdjustDataModel> m_model;
    std::unique_ptr<SeamAdjustDataSentModel> m_sent;
    std::unique_ptr<SeamAdjustHWDataSaveModel> m_saved;
    std::unique_ptr<SeamDataControl> m_control;
    // Takes the place of the real pauses: a wait is noted in its list instead of being slept
    // through, so the tests can compare pacing and holds as numbers of milliseconds.
    InstantWaits m_clock;
};

void TestSeamQueue::init()
{
    // The link settings are global to the process and are put back by cleanup(). Without the short
    // timeouts each silent card would hold up its row for the full time.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    LinkSettings::setTimeScale(0.25); // silent cards given up in a quarter of their time
    m_proxy = std::make_unique<RecordingRigProxy>();
    // The rig has to know its ports and cards before the proxy is started on it.
    QVERIFY(rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    // Starting up may leave waits and requests behind. Both lists are emptied so that the tests
    // count only their own.
    m_clock.waits.clear();
    rig()->clearLog();
}

void TestSeamQueue::cleanup()
{
    // The control goes first, as it points to the models and the proxy. The models go before the
    // cabinets they refer to, and the proxy last.
    m_control.reset();
    m_model.reset();
    m_sent.reset();
    m_saved.reset();
    m_cabinets.clear();
    m_proxy->Terminate();
    // Objects given to deleteLater() are deleted now, while the proxy still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_proxy.reset();
    LinkSettings::reset();
}

void TestSeamQueue::recordBytes_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("hex");

    const QRect r(1, 0, 126, 1);
    // The record read in order: 01, then x = 1, y = 0, width 126 (7e00) and height 1 as 16-bit
    // values with the low byte first. Three coefficients follow, 2048 = 0x0800 written 0008, with
    // zeros between and after them. The form ends with 05, the mode word and 00, in all 45 bytes.
    QTest::newRow("apply 1.0, word 1.0")
        << SeamAreaRecord::full(r, SeamAreaRecord::coefficient(1.0f), SeamAreaRecord::applyWord(1.0))
        << QByteArray("0101000000" "7e000100" "0008" "0000000000000000" "0008" "0000000000000000" "0008"
                      "00000000000000000000" "05" "0058" "00");
    // Coefficient and mode word come from different factors: 1.1f * 2048 = 2252.8 is cut to 2252 =
    // 0x08CC, while 1.2 gives 2457 = 0x999 and, with the 5 in front, the word 0x5999. Both are
    // written low byte first.
    QTest::newRow("apply 1.1f, word 1.2")
        << SeamAreaRecord::full(r, SeamAreaRecord::coefficient(1.1f), SeamAreaRecord::applyWord(1.2))
        << QByteArray("0101000000" "7e000100" "cc08" "0000000000000000" "cc08" "0000000000000000" "cc08"
                      "00000000000000000000" "05" "9959" "00");
    // The restore form ends after the zeros, at 41 bytes, without the four that carry the mode
    // word. 0.8f lies just above 0.8, so 2048 / 0.8f falls just short of 2560 and is cut to 2559 =
    // 0x09FF.
    QTest::newRow("restore of 0.8f")
        << SeamAreaRecord::restore(r, SeamAreaRecord::reciprocalCoefficient(0.8f))
        << QByteArray("0101000000" "7e000100" "ff09" "0000000000000000" "ff09" "0000000000000000" "ff09"
                      "00000000000000000000");
}

void TestSeamQueue::recordBytes()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, hex);
    QCOMPARE(record.toHex(), hex);
    // The product is cut, not rounded: 0.95 * 2048 = 1945.6 gives 1945, and 0.8 * 2048 = 1638.4
    // gives 1638.
    QCOMPARE(SeamAreaRecord::coefficient(0.95f), 1945);
    QCOMPARE(SeamAreaRecord::coefficient(0.8f), 1638);
}

// A file's factor may be anything: what does not give 1..65535 is refused
// (NoCoefficient), never converted out of range (undefined) or wrapped into
// the 16-bit field (0 writes a dark area).
void TestSeamQueue::coefficientsOfAnyFactor_data()
{
    const int no = SeamAreaRecord::NoCoefficient;
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("coefficient");
    QTest::addColumn<int>("reciprocal");
    QTest::addColumn<bool>("writable");
    QTest::newRow("1.0") << 1.0 << 2048 << 2048 << true;
    // The float is widened to double, not written as 0.8, because the reciprocal depends on it: a
    // float 0.8 gives 2559.
    QTest::newRow("0.8f") << double(0.8f) << 1638 << 2559 << true;
    QTest::newRow("1.1f") << double(1.1f) << 2252 << 1861 << true;
    // The upper edge: 31.99 * 2048 = 65515.52 still fits into 16 bits, and 2048 / 31.99 is just
    // over 64.
    QTest::newRow("just below 32") << 31.99 << 65515 << 64 << true;
    // The lower edge, set by the reciprocal: 2048 / 0.0312501 is about 65535.8 and is cut to
    // 65535, the largest value that fits.
    QTest::newRow("just above 2048 / 65536") << 0.0312501 << 64 << 65535 << true;
    // From here on one of the two values or both do not fit. One is enough to make the factor not
    // writable, since a factor that can be applied must also be possible to take back.
    QTest::newRow("32: 65536 does not fit") << 32.0 << no << 64 << false;
    QTest::newRow("2048 / 65536: its reciprocal does not fit") << 0.03125 << 64 << no << false;
    QTest::newRow("1 / 2048") << 1.0 / 2048.0 << 1 << no << false;
    // 0.0004 * 2048 = 0.8192 would be cut to 0, which is outside the range just as too large a
    // value is.
    QTest::newRow("below 1 / 2048") << 0.0004 << no << no << false;
    QTest::newRow("0") << 0.0 << no << no << false;
    QTest::newRow("negative") << -0.5 << no << no << false;
    // Refused on both sides: the product is far too large, and 2048 / 65536 = 0.03 would be cut to
    // 0.
    QTest::newRow("65536") << 65536.0 << no << no << false;
    QTest::newRow("1e30") << 1e30 << no << no << false;
    QTest::newRow("-1e30") << -1e30 << no << no << false;
    // NaN is neither below nor above a limit, so a check written only as two refusing comparisons
    // would let it through.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << no << no << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << no << no << false;
}

void TestSeamQueue::coefficientsOfAnyFactor()
{
    QFETCH(double, factor);
    QFETCH(int, coefficient);
    QFETCH(int, reciprocal);
    QFETCH(bool, writable);
    QCOMPARE(SeamAreaRecord::coefficient(factor), coefficient);
    QCOMPARE(SeamAreaRecord::reciprocalCoefficient(factor), reciprocal);
    QCOMPARE(SeamAreaRecord::isWritableFactor(factor), writable);
    // The mode word keeps its 0x5 and takes 1.0 for a value it cannot code.
    const quint16 word = SeamAreaRecord::applyWord(factor);
    // The factor sits in the low 12 bits of the word. The top four must stay 5 whatever the factor
    // is; 0x5800 is that 5 with 0x800 = 2048, thus 1.0.
    QCOMPARE(word >> 12, 0x5);
    if (coefficient == SeamAreaRecord::NoCoefficient)
        QCOMPARE(word, quint16(0x5800));
}

void TestSeamQueue::delays_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("ms");

    // The time grows with the points of the rectangle, a little under 0.18 ms each, cut to whole
    // milliseconds: 64 * 64 = 4096 points give 737 and 1000 points give 179.
    QTest::newRow("4096 points") << SeamAreaRecord::full(QRect(0, 0, 64, 64), 2048, 0x5800) << 737;
    QTest::newRow("1000 points") << SeamAreaRecord::full(QRect(0, 0, 1000, 1), 2048, 0x5800) << 179;
    // Fifty points would come to less than 10 ms; 10 is the least, and it holds for an empty
    // rectangle too.
    QTest::newRow("50 points") << SeamAreaRecord::full(QRect(0, 0, 50, 1), 2048, 0x5800) << 10;
    QTest::newRow("no points") << SeamAreaRecord::full(QRect(0, 0, 0, 0), 2048, 0x5800) << 10;
    // The restore form takes the least delay whatever its size, here with a million points.
    QTest::newRow("restore form") << SeamAreaRecord::restore(QRect(0, 0, 1000, 1000), 2048) << 10;
}

void TestSeamQueue::delays()
{
    QFETCH(QByteArray, record);
    QFETCH(int, ms);
    QCOMPARE(SeamAreaRecord::delayMs(record), ms);
}

void TestSeamQueue::gammaTableBytes()
{
    const QByteArray table = SeamAreaRecord::linearGammaTable();
    QCOMPARE(table.size(), 1024);
    // 512 entries of 16 bits with the high byte first, unlike the values in the area records:
    // entry 0 is 0000 and entry 1 is 0001. Entry 254 at byte 508 is 00fe; entry 255 and the rest,
    // 514 bytes, are all FF.
    QCOMPARE(table.mid(0, 4).toHex(), QByteArray("00000001"));
    QCOMPARE(table.mid(508, 2).toHex(), QByteArray("00fe"));
    QCOMPARE(table.mid(510), QByteArray(514, char(0xFF)));
}

void TestSeamQueue::targetsPerOutputPort()
{
    addCabinet(64, 32, 0, 0, PortA, 0, 0);
    addCabinet(64, 32, 64, 0, PortA, 0, 1); // same output: no second target
    addCabinet(64, 32, 128, 0, PortA, 1, 0);
    addCabinet(64, 32, 192, 0, PortB, 0, 0); // same output number, other sending card
    build();
    // A spy counts only what is sent after it was made, so in these tests it stands before the
    // command.
    QSignalSpy init(m_control.get(), &SeamDataControl::signal_initializeFinished);
    QVERIFY(m_control->initialize());
    QVERIFY(runs(init, 2));
    QStringList targets;
    for (const SendHWInfo* t : m_control->sendTargets())
        targets << QStringLiteral("%1/%2/%3").arg(t->portName).arg(t->senderIndex).arg(t->outPort);
    // Four cabinets make three targets. A target is told apart by port, sending card and output
    // together, so output 0 of port B is not merged with output 0 of port A.
    QCOMPARE(targets, (QStringList{PortA + "/0/0", PortA + "/0/1", PortB + "/0/0"}));
}

void TestSeamQueue::initializeReadsEachTargetsGamma()
{
    // Card 1 is the only one of its output that a cabinet names. The table must come from that
    // card, not from card 0 of the same output.
    addCabinet(64, 32, 0, 0, PortA, 0, 1);
    addCabinet(64, 32, 64, 0, PortA, 1, 0);
    addCabinet(64, 32, 128, 0, PortB, 0, 0);
    build();
    QVERIFY(rig()->poke(RigTarget::cardSpace(PortA, 0, 0, 1), GammaRegister, tableOf(1)));
    QVERIFY(rig()->poke(RigTarget::cardSpace(PortA, 0, 1, 0), GammaRegister, tableOf(2)));
    QVERIFY(rig()->poke(RigTarget::cardSpace(PortB, 0, 0, 0), GammaRegister, tableOf(3)));
    QSignalSpy init(m_control.get(), &SeamDataControl::signal_initializeFinished);
    QVERIFY(m_control->initialize());
    QVERIFY(runs(init, 2));
    QCOMPARE(init.first().at(1).toBool(), true);
    // The tables are kept in the order of the targets, and recoverInitialize() depends on each one
    // staying with its own target.
    QCOMPARE(m_control->readGammaTables(), (QList<QByteArray>{tableOf(1), tableOf(2), tableOf(3)}));
    // The work goes in three rounds over all targets, not target by target: all reads, then all
    // switches, then all saves.
    QCOMPARE(tags(), (QStringList{"ReadGammaTable", "ReadGammaTable", "ReadGammaTable", "OpenCorrectSwitch",
                                  "OpenCorrectSwitch", "OpenCorrectSwitch", "SavaPara", "SavaPara", "SavaPara"}));
    // The cabinets' cards have the switch on; card 0 of output 0, which no
    // cabinet names, is neither switched nor saved.
    for (const auto& card : {RigTarget::cardSpace(PortA, 0, 0, 1), RigTarget::cardSpace(PortA, 0, 1, 0),
                             RigTarget::cardSpace(PortB, 0, 0, 0)})
        QCOMPARE(rig()->peek(card, SwitchRegister, 1).toHex(), QByteArray("01"));
    QCOMPARE(rig()->peek(RigTarget::cardSpace(PortA, 0, 0, 0), SwitchRegister, 1).toHex(), QByteArray("00"));
    QCOMPARE(requests(0x01000011).first().data.toHex(), QByteArray("01"));
    // Each package names one card; the index 0xFFFF must not turn up in any of them.
    for (const RigRequest& r : requests())
        QVERIFY2(r.cardIndex != 0xFFFF, qPrintable(r.tag));
}

void TestSeamQueue::gammaWritesHaveTheirOwnSignal()
{
    addCabinet(64, 32, 0, 0, PortA, 0, 0);
    addCabinet(64, 32, 64, 0, PortB, 0, 0);
    build();
    QVERIFY(rig()->poke(RigTarget::cardSpace(PortA, 0, 0, 0), GammaRegister, tableOf(5)));
    QVERIFY(rig()->poke(RigTarget::cardSpace(PortB, 0, 0, 0), GammaRegister, tableOf(9)));
    QSignalSpy init(m_control.get(), &SeamDataControl::signal_initializeFinished);
    QVERIFY(m_control->initialize());
    QVERIFY(runs(init, 2));
    // Emptied so that the two checks for a count of 0 below prove that neither the gamma writes
    // nor the recovery use the signal of the initialisation.
    init.clear();

    QSignalSpy gamma(m_control.get(), &SeamDataControl::signal_writeGammaTableFinished);
    // This puts the linear table on both targets. The tables read by initialize() are not replaced
    // by it, as the recovery further down shows.
    QVERIFY(m_control->writeGammaTable(true));
    QVERIFY(runs(gamma));
    QCOMPARE(rig()->peek(RigTarget::cardSpace(PortA, 0, 0, 0), GammaRegister, 1024), SeamAreaRecord::linearGammaTable());
    QCOMPARE(rig()->peek(RigTarget::cardSpace(PortB, 0, 0, 0), GammaRegister, 1024), SeamAreaRecord::linearGammaTable());

    // A failing default write says so on its own signal, not as a failed initialisation.
    QVERIFY(rig()->armFault(QJsonDocument::fromJson(R"({"kind":"reply","comm":2,"select":{"tag":"WriteGammaTable"},"count":1})")
                                .object()) > 0);
    gamma.clear();
    QVERIFY(m_control->writeGammaTable(true));
    QVERIFY(!runs(gamma));
    QCOMPARE(init.count(), 0);

    // Each target gets its own table back.
    QSignalSpy recovered(m_control.get(), &SeamDataControl::signal_recoverInitializeFinished);
    QVERIFY(m_control->recoverInitialize());
    QVERIFY(runs(recovered));
    // Different seeds per card show that the tables were not swapped: 5 goes back to port A and 9
    // to port B.
    QCOMPARE(rig()->peek(RigTarget::cardSpace(PortA, 0, 0, 0), GammaRegister, 1024), tableOf(5));
    QCOMPARE(rig()->peek(RigTarget::cardSpace(PortB, 0, 0, 0), GammaRegister, 1024), tableOf(9));
    QCOMPARE(init.count(), 0);
}

void TestSeamQueue::solidifyHoldsThenReports_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("value");

    // Three of the four commands write to the same address and differ only in the byte they send,
    // so the value is what tells them apart.
    QTest::newRow("save to flash") << "saveToFlash" << "SaveToFlash" << 0x01000004u << QByteArray("a2");
    QTest::newRow("save to factory") << "saveToFactory" << "SaveToFactory" << 0x01000004u << QByteArray("a1");
    QTest::newRow("close adjust") << "closeAdjust" << "CloseAdjust" << 0x01000004u << QByteArray("aa");
    // The byte is chosen by the caller here: the test passes 03 to correctionOn() and expects the
    // same byte at the card.
    QTest::newRow("brightness correction") << "correctionOn" << "CorrectionOn" << SwitchRegister << QByteArray("03");
}

void TestSeamQueue::solidifyHoldsThenReports()
{
    QFETCH(QString, command);
    QFETCH(QString, tag);
    QFETCH(quint32, address);
    QFETCH(QByteArray, value);
    addCabinet(64, 32, 0, 0, PortA, 0, 0);
    addCabinet(64, 32, 64, 0, PortA, 1, 0);
    addCabinet(64, 32, 128, 0, PortB, 0, 0);
    build();
    QSignalSpy init(m_control.get(), &SeamDataControl::signal_initializeFinished);
    QVERIFY(m_control->initialize());
    QVERIFY(runs(init, 2));
    // The initialisation has left its own packages and waits; the comparisons below are for the
    // command alone.
    rig()->clearLog();
    m_clock.waits.clear();

    std::unique_ptr<QSignalSpy> spy;
    bool started = false;
    // Each command reports on its own signal, so the spy has to be set on the matching one before
    // the command starts.
    if (command == "saveToFlash") {
        spy = std::make_unique<QSignalSpy>(m_control.get(), &SeamDataControl::signal_saveToFlashFinished);
        started = m_control->saveToFlash();
    } else if (command == "saveToFactory") {
        spy = std::make_unique<QSignalSpy>(m_control.get(), &SeamDataControl::signal_saveToFactoryFinished);
        started = m_control->saveToFactory();
    } else if (command == "closeAdjust") {
        spy = std::make_unique<QSignalSpy>(m_control.get(), &SeamDataControl::signal_closeAdjustFinished);
        started = m_control->closeAdjust();
    } else {
        spy = std::make_unique<QSignalSpy>(m_control.get(), &SeamDataControl::signal_correctionOnFinished);
        started = m_control->correctionOn(QByteArray(1, char(0x03)));
    }
    QVERIFY(started);
    QVERIFY(runs(*spy));
    QCOMPARE(tags(), (QStringList{tag, tag, tag}));
    // To each cabinet's own card, never to every card of its output.
    QStringList cards;
    for (const RigRequest& r : requests()) {
        QCOMPARE(r.address, address);
        QCOMPARE(r.data.toHex(), value);
        cards << QStringLiteral("%1/%2/%3").arg(r.portName).arg(r.outputPort).arg(r.cardIndex);
    }
    QCOMPARE(cards, (QStringList{PortA + "/0/0", PortA + "/1/0", PortB + "/0/0"}));
    // One hold for the whole command, not one for each of the three cards.
    QCOMPARE(m_clock.waits, QList<int>{SeamDataControl::HoldMs});
}

void TestSeamQueue::loadReportsWhenEveryCardAnswered()
{
    addCabinet(64, 32, 0, 0, PortA, 0, 0);
    addCabinet(64, 32, 64, 0, PortB, 0, 0);
    build();
    QSignalSpy init(m_control.get(), &SeamDataControl::signal_initializeFinished);
    QVERIFY(m_control->initialize());
    QVERIFY(runs(init, 2));
    // The proxy notes events in order, so with the list emptied here the next entries are those of
    // the load command.
    m_proxy->events.clear();
    QSignalSpy loaded(m_control.get(), &SeamDataControl::signal_recoverToFactoryFinished);
    QVERIFY(m_control->recoverToFactory());
    // Both handed over at once, before any answer.
    QCOMPARE(m_proxy->events, (QStringList{"write RecoverToFactory", "write RecoverToFactory"}));
    QVERIFY(runs(loaded));

    // One of the two cards fails. The other one's good answer must not turn the report into a
    // success.
    QVERIFY(rig()->armFault(QJsonDocument::fromJson(R"({"kind":"reply","comm":2,"select":{"tag":"RecoverToUser"},"count":1})")
                                .object()) > 0);
    QSignalSpy user(m_control.get(), &SeamDataControl::signal_recoverToUserFinished);
    QVERIFY(m_control->recoverToUser());
    QVERIFY(!runs(user));
}

void TestSeamQueue::failureEndsOnce_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("refuse");
    // Stops the proxy while the second package is still unanswered.
    QTest::addColumn<bool>("stopServer");
    QTest::addColumn<bool>("returns");
    // How many packages must have reached the rig at the command's address by the end, the failing
    // one included.
    QTest::addColumn<int>("sent");
    QTest::addColumn<bool>("endsWell");

    // Each command sends three packages when all goes well.
    const struct
    {
        const char* command;
        const char* tag;
        quint32 address;
    } commands[] = {{"solidify", "SaveToFlash", 0x01000004u},
                    {"initialise", "OpenCorrectSwitch", SwitchRegister},
                    {"apply", "SetAreaAdjustMatrix", RigCoefficientAreas::AreaRegister},
                    {"restore", "RestoreAreaAdjustMatrix", RigCoefficientAreas::AreaRegister}};
    for (const auto& c : commands) {
        const QByteArray tag(c.tag);
        // A refused first package makes a command return false at once, with no signal. The
        // initialisation has its gamma reads under way before the first switch package, so it has
        // already returned true and reports the refusal by signal.
        const bool firstRefusalReturnsFalse = QByteArray(c.command) != "initialise";
        // The solidify and the switch go to every card of the screen: a card
        // that does not answer is passed over (the answer check names it),
        // the others still get theirs; only when none answers it fails.
        const bool screenWide = QByteArray(c.command) == "solidify" || QByteArray(c.command) == "initialise";
        QTest::newRow(QByteArray(c.command) + ", first refused")
            << c.command << QByteArray() << QString(tag) << false << !firstRefusalReturnsFalse << 0 << false;
        // The fault hits the second package only. Two are sent and the third is held back, because
        // the commands wait for one answer before they send the next package.
        QTest::newRow(QByteArray(c.command) + ", second fails")
            << c.command << QByteArray(R"({"kind":"reply","comm":2,"select":{"tag":")" + tag + R"("},"nth":2})")
            << QString() << false << true << 2 << false;
        // The same end by another way: the reply arrives in order but carries a failure code.
        QTest::newRow(QByteArray(c.command) + ", second has a failure code")
            << c.command << QByteArray(R"({"kind":"reply","ack":1,"select":{"tag":")" + tag + R"("},"nth":2})")
            << QString() << false << true << 2 << false;
        // Silence parts the commands. A screen-wide one passes over the card, sends all three and
        // ends well; an area command stops at two and ends as failed.
        QTest::newRow(QByteArray(c.command) + ", second silent")
            << c.command << QByteArray(R"({"kind":"silence","select":{"tag":")" + tag + R"("},"nth":2})") << QString()
            << false << true << (screenWide ? 3 : 2) << screenWide;
        // Without "nth" the fault holds for each package with the tag, so no card answers.
        if (QByteArray(c.command) == "solidify")
            QTest::newRow(QByteArray(c.command) + ", every card silent")
                << c.command << QByteArray(R"({"kind":"silence","select":{"tag":")" + tag + R"("}})") << QString()
                << false << true << 3 << false;
        // The silence keeps the second package open, so that the server can be stopped at a known
        // point, with exactly two sent.
        QTest::newRow(QByteArray(c.command) + ", server stopped")
            << c.command << QByteArray(R"({"kind":"silence","select":{"tag":")" + tag + R"("},"nth":2})") << QString()
            << true << true << 2 << false;
    }
}

void TestSeamQueue::failureEndsOnce()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, fault);
    QFETCH(QString, refuse);
    QFETCH(bool, stopServer);
    QFETCH(bool, returns);
    QFETCH(int, sent);
    QFETCH(bool, endsWell);
    addCabinet(20, 10, 0, 0, PortA, 0, 0);
    addCabinet(20, 10, 20, 0, PortA, 1, 0);
    addCabinet(20, 10, 40, 0, PortB, 0, 0);
    build();
    QSignalSpy init(m_control.get(), &SeamDataControl::signal_initializeFinished);
    // The other commands need the targets that a finished initialisation leaves behind. For the
    // initialisation itself the test starts from nothing.
    if (command != "initialise") {
        QVERIFY(m_control->initialize());
        QVERIFY(runs(init, 2));
        init.clear();
    }
    // The targets are what the apply sends and the keepers below are what the restore sends. Both
    // are set up for every command, so the rows differ only in the command and its fault.
    for (int i = 0; i < 3; ++i)
        zone(i)->setSeamTarget(Seam::TopBorder);
    m_model->applyValueToTargets(1.1f);
    for (int i = 0; i < 3; ++i) {
        auto* keeper = new CabinetAdjustKeeper(zone(i)->getCabinetInfo(), m_sent.get());
        keeper->addRect(new AdjustRectInfo(QRect(1, 0, 18, 1), 0.8f));
        m_sent->insertKeeper(keeper);
    }
    rig()->clearLog();
    // Armed only after the preparing initialisation, so that "nth" counts the packages of the
    // tested command.
    if (!fault.isEmpty())
        QVERIFY(rig()->armFault(QJsonDocument::fromJson(fault).object()) > 0);
    m_proxy->refuseTag = refuse;
    const quint32 address = command == "solidify"     ? 0x01000004u
                            : command == "initialise" ? SwitchRegister
                                                      : RigCoefficientAreas::AreaRegister;

    using Start = std::function<bool()>;
    // The start is kept as a function because the same command is run again at the end, when the
    // fault is gone.
    std::unique_ptr<QSignalSpy> done;
    Start start;
    if (command == "solidify") {
        done = std::make_unique<QSignalSpy>(m_control.get(), &SeamDataControl::signal_saveToFlashFinished);
        start = [this] { return m_control->saveToFlash(); };
    } else if (command == "initialise") {
        done = std::make_unique<QSignalSpy>(m_control.get(), &SeamDataControl::signal_initializeFinished);
        start = [this] { return m_control->initialize(); };
    } else if (command == "apply") {
        done = std::make_unique<QSignalSpy>(m_control.get(), &SeamDataControl::signal_applyFinished);
        start = [this] { return m_control->applySelectedSeamData(); };
    } else {
        done = std::make_unique<QSignalSpy>(m_control.get(), &SeamDataControl::signal_restoreFinished);
        start = [this] { return m_control->restore(); };
    }
    m_clock.waits.clear();
    QCOMPARE(start(), returns);
    if (stopServer) {
        // The stop must come after the second package has reached the rig, otherwise the count of
        // sent packages would depend on timing.
        QTRY_COMPARE_WITH_TIMEOUT(requests(address).size(), sent, Bound);
        m_proxy->Terminate();
    }
    // The initialisation reports the gamma reads first (true) once its
    // switch packages are under way, then the failure.
    const int endings = command == "initialise" && refuse.isEmpty() ? 2 : 1;
    if (returns) {
        QCOMPARE(runs(*done, endings), endsWell);
        if (endings == 2)
            QCOMPARE(done->first().at(1).toBool(), true);
    } else {
        // A command that returned false has promised no signal, so after settling there must be
        // none.
        QVERIFY(settled());
        QCOMPARE(done->count(), 0);
    }
    QCOMPARE(requests(address).size(), sent); // after a failure the third never goes out
    // The saved copy follows the writes that ended well. It has been empty since build(), so one
    // entry here would mean that a failed run was recorded.
    QCOMPARE(m_saved->getKeeperList().size(), 0); // a failed write changes no copy

    // The next run works.
    if (stopServer) {
        // A stopped proxy has to be started and registered again before it takes packages.
        m_proxy->Initalize();
        QVERIFY(m_proxy->Register(QString(), nullptr));
    }
    m_proxy->refuseTag.clear();
    rig()->clearFaults();
    done->clear();
    // A failed command must leave nothing behind that blocks the next one, after a stopped server
    // too.
    QVERIFY(start());
    QVERIFY(runs(*done, command == "initialise" ? 2 : 1));
}

void TestSeamQueue::applyOrderAndCornerWidening()
{
    // Cabinet A (output 0, card 0) before B (output 0, card 1) by key text.
    addCabinet(20, 10, 0, 0, PortA, 0, 0);
    addCabinet(20, 10, 20, 0, PortA, 0, 1);
    build();
    AdjustRectZone* a = zone(0);
    AdjustRectZone* b = zone(1);
    a->setSeamTarget(Seam::TopBorder);
    a->setSeamTarget(Seam::LeftTopPos);
    a->setSeamTarget(Seam::RightTopPos);
    a->setSeamTarget(Seam::LeftBorder);
    a->setSeamTarget(Seam::RightBorder);
    a->setSeamTarget(Seam::RightBottomPos); // other row: widens nothing, never sent alone
    b->setSeamTarget(Seam::BottomBorder);
    m_model->applyValueToTargets(1.1f);
    // This value goes only into the mode word (1.2 gives 0x5999). The coefficients come from the
    // value applied to the targets, 1.1f.
    m_control->setCurrentAdjustValue(1.2);

    QSignalSpy done(m_control.get(), &SeamDataControl::signal_applyFinished);
    QVERIFY(m_control->applySelectedSeamData());
    QVERIFY(runs(done));
    QStringList order;
    for (const RigRequest& r : requests(RigCoefficientAreas::AreaRegister)) {
        QCOMPARE(r.data.size(), 45);
        // Bytes 41 to 44 are the part that the restore form does not have.
        QCOMPARE(r.data.mid(41).toHex(), QByteArray("05995900"));
        // The low bytes of x, y, width and height stand at 1, 3, 5 and 7, which is enough for a
        // 20x10 cabinet. The cast to quint8 keeps a byte from being read as a negative char.
        order << QStringLiteral("%1:%2,%3 %4x%5")
                     .arg(r.cardIndex)
                     .arg(quint8(r.data[1]))
                     .arg(quint8(r.data[3]))
                     .arg(quint8(r.data[5]))
                     .arg(quint8(r.data[7]));
    }
    // A1, B1, A2, A3: the top line takes in both top corners.
    QCOMPARE(order, (QStringList{"0:0,0 20x1", "1:1,9 18x1", "0:0,1 1x8", "0:19,1 1x8"}));
    QCOMPARE(describe(areasOf(PortA, 0, 0)), QStringLiteral("0,0 20x1:2252 0,1 1x8:2252 19,1 1x8:2252"));
    QCOMPARE(describe(areasOf(PortA, 0, 1)), QStringLiteral("1,9 18x1:2252"));
    // Paced by the delay of each record that succeeded (all small: 10 ms).
    QCOMPARE(m_clock.waits, (QList<int>{10, 10, 10}));
}

void TestSeamQueue::widening_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    // "zone:type" targets, in order.
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("records");

    const QString top = QString::number(int(Seam::TopBorder));
    const QString leftTop = QString::number(int(Seam::LeftTopPos));
    const QString rightTop = QString::number(int(Seam::RightTopPos));
    const QString leftBottom = QString::number(int(Seam::LeftBottomPos));
    // Width 8 in two columns gives zones at 0..3 and 4..7. The top line of zone 1 is 5..6, and the
    // corner of zone 0 lies at 3, with 4 between them.
    QTest::newRow("a point two before the line is no neighbour")
        << 8 << 2 << QStringList{"0:" + rightTop, "1:" + top} << QStringList{"5,0 2x1"};
    // The corner at 4 touches the line, which becomes 4..6. The point at 3 now adjoins the widened
    // line but is still left out, so one side takes in one point at most.
    QTest::newRow("the next zone's corner adjoins")
        << 8 << 2 << QStringList{"0:" + rightTop, "1:" + top, "1:" + leftTop} << QStringList{"4,0 3x1"};
    // The line is 1..8 in row 0 and the corner is in row 9, so it neither widens the line nor gets
    // a record.
    QTest::newRow("a bottom corner leaves the top line")
        << 10 << 1 << QStringList{"0:" + top, "0:" + leftBottom} << QStringList{"1,0 8x1"};
    // No record at all, not even for the corner by itself, so the command has to return false.
    QTest::newRow("a zone 3 wide has no top line to write")
        << 3 << 1 << QStringList{"0:" + top, "0:" + leftTop} << QStringList{};
}

void TestSeamQueue::widening()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, records);
    addCabinet(width, 10, 0, 0, PortA, 0, 0);
    build();
    // The split comes before the targets, because the zone numbers in the rows count the zones
    // after it.
    m_model->splitAllCabinets(columns, 1);
    for (const QString& target : targets) {
        const QStringList f = target.split(QLatin1Char(':'));
        zone(f[0].toInt())->setSeamTarget(static_cast<Seam::SeamType>(f[1].toInt()));
    }
    m_model->applyValueToTargets(1.1f);
    QSignalSpy done(m_control.get(), &SeamDataControl::signal_applyFinished);
    // With nothing to write the command returns false and no signal is awaited.
    QCOMPARE(m_control->applySelectedSeamData(), !records.isEmpty());
    if (!records.isEmpty())
        QVERIFY(runs(done));
    QStringList got;
    for (const RigRequest& r : requests(RigCoefficientAreas::AreaRegister))
        got << QStringLiteral("%1,%2 %3x%4").arg(quint8(r.data[1])).arg(quint8(r.data[3])).arg(quint8(r.data[5])).arg(
            quint8(r.data[7]));
    QCOMPARE(got, records);
}

void TestSeamQueue::applyFillsTheCopiesAndCombines()
{
    addCabinet(20, 40, 0, 0, PortA, 0, 0);
    build();
    // The seam is given directly by its ends, 0 to 29 along the left edge, and not through a
    // target type of the whole zone.
    zone(0)->appendTargetSeams({new SeamAdjustDataInLine(Seam::LeftBorder, 0, 29, 1.1f)});
    QSignalSpy done(m_control.get(), &SeamDataControl::signal_applyFinished);
    QVERIFY(m_control->applySelectedSeamData());
    QVERIFY(runs(done));
    QCOMPARE(m_saved->getKeeperList().size(), 1);
    QCOMPARE(m_sent->getKeeperList().size(), 1);

    // A second, overlapping seam of the same cabinet: the saved rectangle is
    // cut with it and the whole cabinet is rewritten, the overlap with the
    // new factor (the card sets it; a product would compound).
    zone(0)->clearTargetSeams();
    // The new seam runs from 20 to 37, so it shares 20..29 with the first. The cut gives three
    // pieces: 0..19 at 1.1, 20..29 and 30..37 at 0.9.
    zone(0)->appendTargetSeams({new SeamAdjustDataInLine(Seam::LeftBorder, 20, 39 - 2, 0.9f)});
    rig()->clearLog();
    done.clear();
    QVERIFY(m_control->applySelectedSeamData());
    QVERIFY(runs(done));
    const RigTarget card = RigTarget::cardSpace(PortA, 0, 0, 0);
    QCOMPARE(RigCoefficientAreas::matrixAt(*rig(), card, 0, 5).first(), quint16(2252));
    // The overlap has 0.9f * 2048 = 1843. A product with the earlier 1.1 would be about 0.99, near
    // 2027.
    QCOMPARE(RigCoefficientAreas::matrixAt(*rig(), card, 0, 25).first(), quint16(1843));
    QCOMPARE(RigCoefficientAreas::matrixAt(*rig(), card, 0, 35).first(), quint16(1843));
    QCOMPARE(RigCoefficientAreas::matrixAt(*rig(), card, 0, 39).first(), quint16(2047)); // untouched
    // The remainder of the first seam is written again together with the two new pieces.
    QCOMPARE(requests(RigCoefficientAreas::AreaRegister).size(), 3);
    // The copies hold what the card holds, once, not multiplied again.
    const QList<CabinetAdjustKeeper*> saved = m_saved->getKeeperList();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first()->getRectList().size(), 3);
    QCOMPARE(m_sent->getKeeperList().first()->getRectList().size(), 3);
    // The first rectangle in the sent copy has the new factor; the remainder of the first seam
    // does not lead the list.
    QCOMPARE(double(m_sent->getKeeperList().first()->getRectList().first()->AdjustValue), double(0.9f));
}

void TestSeamQueue::eraseSelectedAndEraseAll()
{
    addCabinet(20, 10, 0, 0, PortA, 0, 0);
    addCabinet(20, 10, 20, 0, PortA, 0, 1);
    addCabinet(30, 10, 40, 0, PortA, 1, 0);
    addCabinet(20, 10, 70, 0, PortB, 0, 0);
    build();
    for (int i = 0; i < 4; ++i)
        zone(i)->setSeamTarget(Seam::TopBorder);
    m_model->applyValueToTargets(1.1f);
    m_control->setCurrentAdjustValue(1.1);
    QSignalSpy applied(m_control.get(), &SeamDataControl::signal_applyFinished);
    QVERIFY(m_control->applySelectedSeamData());
    QVERIFY(runs(applied));
    QCOMPARE(m_saved->getKeeperList().size(), 4);

    // The targets of the apply are cleared first, so that the erase below covers only the seam of
    // zone 0.
    m_model->cancelAllTarget(false);
    zone(0)->setSeamTarget(Seam::TopBorder);
    QSignalSpy erased(m_control.get(), &SeamDataControl::signal_eraseSelectSeamEffectFinished);
    QVERIFY(m_control->eraseSelectedSeamEffect());
    QVERIFY(runs(erased));
    // The erase writes the same rectangle at 1.0. The area stays in the card's list, now with
    // 2048.
    QCOMPARE(describe(areasOf(PortA, 0, 0)), QStringLiteral("1,0 18x1:2048"));
    QCOMPARE(requests(RigCoefficientAreas::AreaRegister).last().data.mid(42, 2).toHex(), QByteArray("0058"));
    // The card keeps each rectangle's mode word: erase selected, then the apply's.
    QCOMPARE(areasOf(PortA, 0, 0).last().mode, quint16(0x5800));
    // 2252 is 0x8CC, so this word is 0x58CC. Card 1 was not selected and still has what the apply
    // wrote.
    QCOMPARE(areasOf(PortA, 0, 1).last().mode, quint16(0x5000 + (2252 & 0x0FFF)));
    // The erased cabinet leaves the saved copy; the other three stay in it.
    QCOMPARE(m_saved->getKeeperList().size(), 3);

    rig()->clearLog();
    m_clock.waits.clear();
    QSignalSpy all(m_control.get(), &SeamDataControl::signal_eraseSeamEffectFinished);
    QVERIFY(m_control->eraseAllSeamEffect());
    QVERIFY(runs(all));
    // One whole-cabinet record per card, output port by output port, each
    // to its own card.
    QStringList records;
    for (const RigRequest& r : requests(RigCoefficientAreas::AreaRegister))
        records << QStringLiteral("%1/%2/%3 %4x%5 %6")
                       .arg(r.portName)
                       .arg(r.outputPort)
                       .arg(r.cardIndex)
                       .arg(quint8(r.data[5]))
                       .arg(quint8(r.data[7]))
                       .arg(QString::fromLatin1(r.data.mid(42, 2).toHex()));
    // The records cover whole cabinets, so the width follows the cabinet, 30 on output 1. The
    // bytes 00f8 are the word 0xF800, where the selected erase sends 0x5800.
    QCOMPARE(records, (QStringList{PortA + "/0/0 20x10 00f8", PortA + "/0/1 20x10 00f8", PortA + "/1/0 30x10 00f8",
                                   PortB + "/0/0 20x10 00f8"}));
    // The record for the whole cabinet replaces the seam's rectangle in the card, so one area is
    // left.
    QCOMPARE(describe(areasOf(PortA, 0, 1)), QStringLiteral("0,0 20x10:2048"));
    QCOMPARE(describe(areasOf(PortB, 0, 0)), QStringLiteral("0,0 20x10:2048"));
    QCOMPARE(areasOf(PortB, 0, 0).last().mode, quint16(0xF800));
    // The cards of one output wait once, after the last of them, as a
    // record to all of them did.
    QCOMPARE(m_clock.waits, (QList<int>{35, 53}));
    QVERIFY(m_saved->getKeeperList().isEmpty());
    QVERIFY(m_sent->getKeeperList().isEmpty());
}

void TestSeamQueue::restoreAndBackOut()
{
    // Card 1 on port A, so a record sent to the first card of the output would be noticed.
    CabinetInfo* a = addCabinet(20, 10, 0, 0, PortA, 0, 1);
    CabinetInfo* b = addCabinet(20, 10, 20, 0, PortB, 0, 0);
    build();
    // The sent copy as a seam file gives it.
    auto* ka = new CabinetAdjustKeeper(a, m_sent.get());
    // One factor below 1.0 and one above it, so that a restore which only cut or only raised the
    // values would not pass.
    ka->addRect(new AdjustRectInfo(QRect(1, 0, 18, 1), 0.8f));
    ka->addRect(new AdjustRectInfo(QRect(0, 0, 1, 1), 1.25f));
    auto* kb = new CabinetAdjustKeeper(b, m_sent.get());
    kb->addRect(new AdjustRectInfo(QRect(0, 1, 1, 8), 1.1f));
    m_sent->insertKeeper(ka);
    m_sent->insertKeeper(kb);

    QSignalSpy restored(m_control.get(), &SeamDataControl::signal_restoreFinished);
    QVERIFY(m_control->restore());
    QVERIFY(runs(restored));
    for (const RigRequest& r : requests(RigCoefficientAreas::AreaRegister))
        QCOMPARE(r.data.size(), 41);
    // The rectangles back at 1.0: the card sets what it is sent.
    QCOMPARE(describe(areasOf(PortA, 0, 1)), QStringLiteral("1,0 18x1:2048 0,0 1x1:2048"));
    QCOMPARE(describe(areasOf(PortB, 0, 0)), QStringLiteral("0,1 1x8:2048"));
    // The restore form carries no mode word.
    QCOMPARE(areasOf(PortB, 0, 0).last().mode, quint16(0));
    QCOMPARE(m_clock.waits, (QList<int>{10, 10}));

    QSignalSpy backedOut(m_control.get(), &SeamDataControl::signal_backOutRestoreFinished);
    // The back out writes the factors of the sent copy as they are: 0.8f gives 1638, 1.25f gives
    // 2560 and 1.1f gives 2252, over the 2048 that the restore has just set.
    QVERIFY(m_control->backOutRestore());
    QVERIFY(runs(backedOut));
    QCOMPARE(describe(areasOf(PortA, 0, 1)), QStringLiteral("1,0 18x1:1638 0,0 1x1:2560"));
    QCOMPARE(describe(areasOf(PortB, 0, 0)), QStringLiteral("0,1 1x8:2252"));
    // The sent copy, which both read, is unchanged; the saved copy holds what was written last.
    QCOMPARE(double(m_sent->getKeeperList().first()->getRectList().first()->AdjustValue), double(0.8f));
    QCOMPARE(double(m_saved->getKeeperList().first()->getRectList().first()->AdjustValue), double(0.8f));
}

void TestSeamQueue::unwiredCabinetsAreSkipped()
{
    addCabinet(20, 10, 0, 0, PortA, 0, 0);
    // Output -1 and card 65535 are what a cabinet without wiring has here.
    addCabinet(20, 10, 20, 0, PortA, -1, 65535);
    build();
    zone(0)->setSeamTarget(Seam::TopBorder);
    zone(1)->setSeamTarget(Seam::TopBorder);
    m_model->applyValueToTargets(1.1f);
    // The warning is expected: QtTest fails the test if no message matches the pattern, so the
    // skip may not go silent.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not wired.*area records"));
    QSignalSpy done(m_control.get(), &SeamDataControl::signal_applyFinished);
    QVERIFY(m_control->applySelectedSeamData());
    QVERIFY(runs(done));
    const QList<RigRequest> writes = requests(RigCoefficientAreas::AreaRegister);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.first().outputPort, quint8(0));
    // Only the cabinet that was written enters the saved copy.
    QCOMPARE(m_saved->getKeeperList().size(), 1);
}

void TestSeamQueue::nothingToWriteReturnsFalse()
{
    // A model without cabinets, with its own control on the shared proxy; the members are not
    // built until further down.
    SeamAdjustDataModel empty;
    SeamAdjustDataSentModel sent;
    SeamAdjustHWDataSaveModel saved;
    SeamDataControl control(&empty, &sent, &saved, m_proxy.get());
    QVERIFY(!control.initialize());
    QVERIFY(!control.saveToFlash());
    QVERIFY(!control.applyAllSeamData());
    QVERIFY(!control.eraseAllSeamEffect());
    QVERIFY(!control.restore());
    QVERIFY(!control.backOutRestore());
    QVERIFY(!control.writeGammaTable(true));

    addCabinet(20, 10, 0, 0, PortA, 0, 0);
    build();
    // Here cabinet and zone exist but nothing is selected, which must end in the same way.
    QVERIFY(!m_control->applySelectedSeamData()); // zones without targets
    QVERIFY(settled());
    // False must also mean that nothing was sent, so the log is still as empty as init() left it.
    QVERIFY(requests().isEmpty());
}

// The queue uses no widgets, so a core application with its event loop is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestSeamQueue)
#include "tst_seam_queue.moc"
