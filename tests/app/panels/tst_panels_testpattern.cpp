// The cabinet pane's test patterns reach the receiving cards: every choice
// is read back from the cards of the rig (the in-process rig for the code
// table, the server program through the real link for one end to end).

#include "fixtures/AdapterTestSupport.h"

#include "CabinetInfo.h"
#include "CabinetPropertyFrame.h"
#include "ComboBoxEx.h"
#include "DeviceBaseInfo.h"
#include "PortInfo.h"
#include "RigLogEntry.h"

#include <memory>

namespace {

constexpr int Bound = 15000; // upper bound of every wait; no assertion on speed
constexpr quint32 SelfTestAddress = 0x02000100; // second mark, pattern, third mark
const QString Com3 = QStringLiteral("COM3");
const QByteArray Untouched = QByteArray::fromHex("EEEEEE");

QJsonObject chain(int out, int count)
{
    return QJsonObject{{QStringLiteral("out"), out}, {QStringLiteral("model"), QStringLiteral("rc")},
                       {QStringLiteral("count"), count}};
}

// COM3: one 4-port sending card with two cards on output 0 and one on output 1.
QByteArray rigText()
{
    const QJsonObject models{
        {QStringLiteral("sc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x0101")},
                                           {QStringLiteral("ports"), 4}}},
        {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x4101")}}},
    };
    const QJsonArray ports{QJsonObject{
        {QStringLiteral("name"), Com3},
        {QStringLiteral("devices"),
         QJsonArray{QJsonObject{{QStringLiteral("model"), QStringLiteral("sc")},
                                {QStringLiteral("chains"), QJsonArray{chain(0, 2), chain(1, 1)}}}}}}};
    return QJsonDocument(QJsonObject{{QStringLiteral("models"), models}, {QStringLiteral("ports"), ports}}).toJson();
}

// The three cards of the rig, as (output, card).
const QList<QPair<int, int>> Cards{{0, 0}, {0, 1}, {1, 0}};

QByteArray selfTestBytes(int code)
{
    return QByteArray::fromHex("00") + QByteArray(1, char(code)) + QByteArray::fromHex("00");
}

} // namespace

class TestPanelsTestPattern : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void patternCodesReachTheCards_data();
    void patternCodesReachTheCards();
    void theSameEntryTwiceIsSentTwice();
    void aCabinetTargetReachesOnlyItsCard();
    void nothingIsSentWithoutTargetOrFlag();
    void endToEndThroughTheServer();

private:
    QByteArray peekCard(int output, int card) const
    {
        return m_rig->rig()->peek(RigTarget::cardSpace(Com3, 0, output, card), SelfTestAddress, 3);
    }
    int selfTestWrites() const;
    void markCards();
    // Waits until results replies have come back.
    bool waitForResults(int results);
    // Until the rig has answered everything sent to it and the answers have
    // been handled, also what that handling sent.
    bool settled() const;

    AdapterTest::Environment m_env;
    QTemporaryDir m_capsDir;
    std::unique_ptr<AdapterTest::InProcessRig> m_rig;
    std::unique_ptr<AdapterTest::ResultSink> m_sink;
    std::unique_ptr<CabinetPropertyFrame> m_pane;
    std::unique_ptr<DeviceBaseInfo> m_device;
};

void TestPanelsTestPattern::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_capsDir.isValid());
}

void TestPanelsTestPattern::init()
{
    m_rig = std::make_unique<AdapterTest::InProcessRig>();
    QString error;
    QVERIFY2(m_rig->load(rigText(), &error), qPrintable(error));
    DeviceDataAdapter* adapter = m_rig->attach(AdapterTest::loadCapabilities(m_capsDir.path()));
    QVERIFY(adapter);
    QList<DeviceBaseInfo*> known;
    adapter->updateDeviceList(&known);
    qDeleteAll(known);
    m_sink = std::make_unique<AdapterTest::ResultSink>(adapter);
    m_device = std::make_unique<DeviceBaseInfo>(0x0101, Com3, static_cast<signed char>(0), false, 4, 1, 1);
    m_pane = std::make_unique<CabinetPropertyFrame>();
    markCards();
    m_rig->rig()->clearLog();
}

void TestPanelsTestPattern::cleanup()
{
    m_pane.reset();
    m_sink.reset();
    m_rig.reset();
    m_device.reset();
    DeviceDataAdapter::deleteInstance();
}

void TestPanelsTestPattern::markCards()
{
    for (const auto& card : Cards)
        QVERIFY(m_rig->rig()->poke(RigTarget::cardSpace(Com3, 0, card.first, card.second), SelfTestAddress,
                                   Untouched));
}

int TestPanelsTestPattern::selfTestWrites() const
{
    int writes = 0;
    for (const RigLogEntry& entry : m_rig->rig()->log()) {
        if (entry.request.isWrite() && entry.request.address == SelfTestAddress)
            ++writes;
    }
    return writes;
}

bool TestPanelsTestPattern::waitForResults(int results)
{
    return QTest::qWaitFor([&] { return m_sink->results.size() >= results; }, Bound);
}

bool TestPanelsTestPattern::settled() const
{
    return m_rig->settle(Bound);
}

void TestPanelsTestPattern::patternCodesReachTheCards_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("code");
    const int codes[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int entry = 0; entry < 10; ++entry)
        QTest::addRow("entry %d", entry) << entry << codes[entry];
    QTest::newRow("beyond the list") << 10 << 255;
    QTest::newRow("negative") << -1 << 255;
}

void TestPanelsTestPattern::patternCodesReachTheCards()
{
    QFETCH(int, entry);
    QFETCH(int, code);
    QCOMPARE(CabinetPropertyFrame::testPatternCode(entry), code);
    m_pane->setTestDisplayEnabled(true);
    m_pane->setDeviceList({m_device.get()});
    if (entry >= 0 && entry < 10)
        m_pane->controls().testPatterns->setCurrentIndex(entry);
    else
        QVERIFY(QMetaObject::invokeMethod(m_pane.get(), "on_testDisplayCurrentIndeClicked", Q_ARG(int, entry)));
    QVERIFY(waitForResults(1));
    QCOMPARE(m_sink->results.size(), 1);
    // The device target reaches every card behind the device.
    for (const auto& card : Cards)
        QCOMPARE(peekCard(card.first, card.second).toHex(), selfTestBytes(code).toHex());
    QCOMPARE(m_pane->controls().testPatterns->currentIndex(), qMax(0, entry < 10 ? entry : 0));
}

void TestPanelsTestPattern::theSameEntryTwiceIsSentTwice()
{
    m_pane->setTestDisplayEnabled(true);
    m_pane->setDeviceList({m_device.get()});
    ComboBoxEx* box = m_pane->controls().testPatterns;
    box->setCurrentIndex(1);
    QVERIFY(waitForResults(1));
    QCOMPARE(peekCard(1, 0).toHex(), selfTestBytes(2).toHex());
    markCards();
    // Picking the entry already shown in the popup sends it again.
    box->onShowContent(QPixmap(), QStringLiteral("red"), 1);
    QVERIFY(waitForResults(2));
    QCOMPARE(selfTestWrites(), 2);
    QCOMPARE(peekCard(1, 0).toHex(), selfTestBytes(2).toHex());
}

void TestPanelsTestPattern::aCabinetTargetReachesOnlyItsCard()
{
    CabinetInfo cabinet;
    cabinet.setDeviceinfo(m_device.get());
    cabinet.setUnPortID(static_cast<signed char>(0));
    cabinet.setUnConnectID(1);
    m_pane->setTestDisplayEnabled(true);
    m_pane->setCabinetList({&cabinet});
    m_pane->controls().testPatterns->setCurrentIndex(3);
    QVERIFY(waitForResults(1));
    QCOMPARE(peekCard(0, 1).toHex(), selfTestBytes(4).toHex());
    QCOMPARE(peekCard(0, 0).toHex(), Untouched.toHex());
    QCOMPARE(peekCard(1, 0).toHex(), Untouched.toHex());

    // A port target reaches the cards of that port only.
    markCards();
    PortInfo port(0x0101, Com3, 0, false, 4, 1);
    m_pane->setCabinetList({});
    m_pane->setPortList({&port});
    m_pane->controls().testPatterns->setCurrentIndex(4);
    QVERIFY(waitForResults(2));
    QCOMPARE(peekCard(1, 0).toHex(), selfTestBytes(5).toHex());
    QCOMPARE(peekCard(0, 0).toHex(), Untouched.toHex());
}

void TestPanelsTestPattern::nothingIsSentWithoutTargetOrFlag()
{
    // The flag is clear after construction: choosing sends nothing.
    m_pane->setDeviceList({m_device.get()});
    m_pane->controls().testPatterns->setCurrentIndex(2);
    // With the flag set but nothing selected, an earlier command's targets
    // are not reused.
    DeviceDataAdapter::getInstance()->setListDeviceBase({m_device.get()}, {}, {});
    m_pane->setDeviceList({});
    m_pane->setTestDisplayEnabled(true);
    m_pane->controls().testPatterns->setCurrentIndex(5);
    // Whatever the choices sent has been answered and handled.
    QVERIFY(settled());
    QCOMPARE(selfTestWrites(), 0);
    QVERIFY(m_sink->results.isEmpty());
    for (const auto& card : Cards)
        QCOMPARE(peekCard(card.first, card.second).toHex(), Untouched.toHex());

    // The records handed over are copies: the caller's may go at once.
    auto device = std::make_unique<DeviceBaseInfo>(*m_device);
    m_pane->setDeviceList({device.get()});
    device.reset();
    m_pane->controls().testPatterns->setCurrentIndex(6);
    QVERIFY(waitForResults(1));
    QCOMPARE(peekCard(0, 0).toHex(), selfTestBytes(7).toHex());
}

void TestPanelsTestPattern::endToEndThroughTheServer()
{
    // This case runs the server program; the in-process rig of init() stays idle.
    m_pane.reset();
    m_sink.reset();
    m_rig.reset();
    DeviceDataAdapter::deleteInstance();

    AdapterTest::ProgramFolder folder;
    QVERIFY(folder.create(rigText()));
    bool linked = false;
    DeviceDataAdapter* adapter =
        AdapterTest::startAdapter(folder, AdapterTest::loadCapabilities(m_capsDir.path()), &linked);
    QVERIFY(linked);
    QList<DeviceBaseInfo*> known;
    QVERIFY(QTest::qWaitFor(
        [&] {
            qDeleteAll(known);
            known.clear();
            adapter->updateDeviceList(&known);
            return !known.isEmpty();
        },
        Bound));
    qDeleteAll(known);
    AdapterTest::ResultSink sink(adapter);

    CabinetPropertyFrame pane;
    pane.setTestDisplayEnabled(true);
    pane.setDeviceList({m_device.get()});
    pane.controls().testPatterns->setCurrentIndex(8);
    QVERIFY(QTest::qWaitFor([&] { return !sink.results.isEmpty(); }, Bound));
    for (const auto& card : Cards) {
        const QByteArray bytes =
            AdapterTest::peek(folder, RigTarget::cardSpace(Com3, 0, card.first, card.second), SelfTestAddress, 3);
        QCOMPARE(bytes.toHex(), selfTestBytes(9).toHex());
    }
    AdapterTest::stopAdapter(folder);
}

QTEST_MAIN(TestPanelsTestPattern)
#include "tst_panels_testpattern.moc"
