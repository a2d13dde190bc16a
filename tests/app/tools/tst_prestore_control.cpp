// The pre-stored picture road on the in-process rig: the requests of every
// chain by tag and payload, what the cards hold afterwards, one outcome per
// task, and the faults that end a task.

#include "PrestoreRigSupport.h"

#include "prestore/PrestoreDataControl.h"

#include <QSignalSpy>

using namespace PrestoreTest;

namespace {

// Totals since the listener was created. Assigning a fresh Outcome starts the count again without
// making new connections.
struct Outcome
{
    // Message text with its failure flag, true for a failed or refused task, in order of arrival.
    QList<QPair<QString, bool>> messages;
    int closes = 0;
    int hides = 0;
    int effectSaves = 0;
    int functionSaves = 0;
    int saveRequests = 0;
    int viewFailures = 0;
};

// Counts what the road tells the panel.
class Listener
{
public:
    // The lambdas capture this, so the connections are tied to m_context and end with the
    // listener. Several listeners can follow one control, and each counts only what is emitted
    // after its own construction.
    explicit Listener(PrestoreDataControl& control)
    {
        QObject::connect(&control, &PrestoreDataControl::signal_prestorePic, &m_context,
                         [this](const QString& text, bool failed) { out.messages.append({text, failed}); });
        QObject::connect(&control, &PrestoreDataControl::signal_closeLoadDialog, &m_context, [this] { ++out.closes; });
        QObject::connect(&control, &PrestoreDataControl::signal_hideDataWidget, &m_context, [this] { ++out.hides; });
        QObject::connect(&control, &PrestoreDataControl::signal_saveEffectParams, &m_context,
                         [this] { ++out.effectSaves; });
        QObject::connect(&control, &PrestoreDataControl::signal_saveFunParams, &m_context,
                         [this] { ++out.functionSaves; });
        QObject::connect(&control, &PrestoreDataControl::signal_sendSaveParams, &m_context,
                         [this] { ++out.saveRequests; });
        QObject::connect(&control, &PrestoreDataControl::signal_viewFailed, &m_context, [this] { ++out.viewFailures; });
    }
    // Runs the event loop until the total reaches n or Bound runs out. The list is not emptied
    // between tasks, so a test waits for 1 message after its first task and 2 after its second.
    bool waitForMessages(int n) const
    {
        return QTest::qWaitFor([&] { return out.messages.size() >= n; }, Bound);
    }
    Outcome out;

private:
    // Declared after out and therefore destroyed before it, so the connections are cut while the
    // counters still exist.
    QObject m_context;
};

} // namespace

// The tests share one pattern: makeControl() ties a control to the rig, a Listener counts its
// signals, a task is started, and the event loop runs until a message arrives or isBusy() turns
// false. Then the rig's request log and the stored bytes are compared. The control is local to the
// test, so it is gone before cleanup() stops the rig.
class TestPrestoreControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void byteConversions_data();
    void byteConversions();
    void waits_data();
    void waits();

    void viewShowsAndEndsTheStoredPicture();
    void storeRequestsByTagAndCardsAfterwards();
    void storeWritesBackAnUnusualHdMode();
    void storeFailsOnAShortOrLongHdReply();
    void storeRetriesOnTheFailedPortsOwnPartner();
    void settingsAndSaveReachEveryCard();
    void holdTimeNeverCutToItsLowByte();
    void saveOverTwoCommPortsGivesOneOutcome();
    void saveWithoutCommPortsOnlyClosesTheDialog();
    void emptyListsRefused_data();
    void emptyListsRefused();
    void faultsEndWithOneFailure_data();
    void faultsEndWithOneFailure();
    void aTaskWhileAnotherRunsIsRefused();
    void deletedDuringTheLongWait();

private:
    std::unique_ptr<PrestoreDataControl> makeControl();
    Fixture m_rig;
};

// Qt Test calls this before each test function and again for each data row, so one row's faults,
// log and stored bytes are not meant to carry over to the next.
void TestPrestoreControl::init()
{
    QVERIFY(m_rig.start());
}

void TestPrestoreControl::cleanup()
{
    m_rig.stop();
}

std::unique_ptr<PrestoreDataControl> TestPrestoreControl::makeControl()
{
    auto control = std::make_unique<PrestoreDataControl>();
    // The provider keeps a plain pointer to a proxy that the fixture owns. The rig must therefore
    // be started before this call and must outlive the control.
    RecordingRigProxy* proxy = m_rig.proxy.get();
    control->setServerProxyProvider([proxy]() -> IPaxServerBaseProxy* { return proxy; });
    control->setBackInfoList(m_rig.backups);
    control->setSettleMs(10);
    return control;
}

// The kind column selects the conversion in byteConversions(); a and b are its inputs, and b
// matters only for the mode rows.
void TestPrestoreControl::byteConversions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QByteArray>("bytes");
    // 180 is 0xB4. As a signed char that byte would be negative, so it also guards against sign
    // trouble.
    QTest::newRow("hold 180") << "int" << 180 << 0 << QByteArray("\xB4", 1);
    QTest::newRow("hold 0") << "int" << 0 << 0 << QByteArray(1, '\0');
    // The low byte goes first: 0x1234 becomes 34 12.
    QTest::newRow("two bytes") << "int2" << 0x1234 << 0 << QByteArray("\x34\x12", 2);
    // The expected bytes fit a + 4 * b: 2 + 4 * 1 = 6 here, and 1 + 4 * 2 = 9 in the next row. A
    // mode of 3 counts as 0, so 3/3 gives 0 and not 15.
    QTest::newRow("modes 2/1") << "mode" << 2 << 1 << QByteArray("\x06", 1);
    QTest::newRow("modes 1/2") << "mode" << 1 << 2 << QByteArray("\x09", 1);
    QTest::newRow("modes 0/0") << "mode" << 0 << 0 << QByteArray(1, '\0');
    QTest::newRow("mode 3 adds nothing") << "mode" << 3 << 3 << QByteArray(1, '\0');
    QTest::newRow("read 0xFF back") << "roundtrip" << 0xFF << 0 << QByteArray("\xFF", 1);
    QTest::newRow("read 0x02 back") << "roundtrip" << 0x02 << 0 << QByteArray("\x02", 1);
}

void TestPrestoreControl::byteConversions()
{
    QFETCH(QString, kind);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QByteArray, bytes);
    PrestoreDataControl control;
    if (kind == QLatin1String("int")) {
        QCOMPARE(control.intToByteArray(1, a), bytes);
    } else if (kind == QLatin1String("int2")) {
        QCOMPARE(control.intToByteArray(2, a), bytes);
        int value = 0;
        // The return value is the number of bytes read, and the number itself comes back through
        // the second argument.
        QCOMPARE(PrestoreDataControl::byteArrayToInt(bytes, value), 2);
        QCOMPARE(value, a);
    } else if (kind == QLatin1String("mode")) {
        QCOMPARE(control.noSignalModeToByteArray(1, a, b), bytes);
    } else {
        // The HD byte read from a card goes back to it unchanged.
        int value = 0;
        QCOMPARE(PrestoreDataControl::byteArrayToInt(QByteArray(1, char(a)), value), 1);
        QCOMPARE(control.intToByteArray(1, value), bytes);
    }
    // An empty array reads no bytes and still overwrites the output: the 7 must become 0, so a
    // caller does not go on with an old value.
    int empty = 7;
    QCOMPARE(PrestoreDataControl::byteArrayToInt(QByteArray(), empty), 0);
    QCOMPARE(empty, 0);
}

void TestPrestoreControl::waits_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("ms");
    // The wait is base * area / 1024 in milliseconds: 154 * 65536 / 1024 = 9856. The division
    // drops the remainder, so 62 * 1000 / 1024 = 60.5 gives 60, and a negative area gives 0 rather
    // than a negative wait.
    QTest::newRow("154 x 65536") << 154 << 65536 << 9856;
    QTest::newRow("area 0") << 154 << 0 << 0;
    QTest::newRow("negative") << 62 << -1024 << 0;
    QTest::newRow("truncated") << 62 << 1000 << 60;
}

void TestPrestoreControl::waits()
{
    QFETCH(int, base);
    QFETCH(int, area);
    QFETCH(int, ms);
    QCOMPARE(PrestoreDataControl::waitMs(base, area), ms);
}

void TestPrestoreControl::viewShowsAndEndsTheStoredPicture()
{
    auto control = makeControl();
    Listener listener(*control);
    // With a single output the group has one request, and that one already carries the Complete
    // tag. The Slv request to the partner output follows it.
    QList<PortInfo*> first{m_rig.ports.first()};
    QVERIFY(control->checkHWPicture(m_rig.devices, first, true));
    // A view that goes well sends no message, so the end of the task is seen through isBusy().
    QVERIFY(QTest::qWaitFor([&] { return !control->isBusy(); }, Bound));
    QCOMPARE(m_rig.tags(), QStringList({"SendCheckHWPicComplete", "SendCheckHWPicCompleteSlv"}));
    const QList<RigRequest> shown = m_rig.requestsTo(SelfTest);
    // The first request went to output (0, 0), so the second has to address its partner: device 1,
    // output 0.
    QCOMPARE(shown.at(1).desAddr, quint16(1));
    QCOMPARE(shown.at(1).outputPort, quint8(0));
    for (int place = 0; place < 2; ++place)
        QCOMPARE(m_rig.card(0, 0, place, SelfTest), QByteArray("\x10", 1));
    // An empty log makes the next tag list belong to the switch-off alone. It sends the same two
    // requests, this time leaving 0 in the cards.
    m_rig.rig()->clearLog();
    QVERIFY(control->checkHWPicture(m_rig.devices, first, false));
    QVERIFY(QTest::qWaitFor([&] { return !control->isBusy(); }, Bound));
    QCOMPARE(m_rig.tags(), QStringList({"SendCheckHWPicComplete", "SendCheckHWPicCompleteSlv"}));
    for (int place = 0; place < 2; ++place)
        QCOMPARE(m_rig.card(0, 0, place, SelfTest), QByteArray(1, '\0'));
    // A view reports nothing when it went well.
    QVERIFY(listener.out.messages.isEmpty());
    QCOMPARE(listener.out.closes, 0);
}

void TestPrestoreControl::storeRequestsByTagAndCardsAfterwards()
{
    auto control = makeControl();
    Listener listener(*control);
    QVERIFY(control->savePictureToHW(m_rig.devices, m_rig.ports));
    QVERIFY(listener.waitForMessages(1));
    QCOMPARE(listener.out.messages.first(), qMakePair(QStringLiteral("保存图片成功！"), false));
    QCOMPARE(listener.out.closes, 1);
    QCOMPARE(listener.out.hides, 1);
    QCOMPARE(listener.out.effectSaves, 1);
    // Device 0's partner is device 1; output (0, 0)'s is (1, 0).
    QCOMPARE(m_rig.tags(), QStringList({"SendReadHDMode", "SendSetHDMode", "SendSetHDModeComplete", "SavePicture",
                                        "SavePicture", "SavePictureComplete", "SendResetHDMode",
                                        "SendResetHDModeComplete", "SendResetHDModeSlv"}));
    // Entry 0 is the read. Entries 1 and 2 set the mode to 5 on the two devices, and from entry 3
    // on the value that was read is written back.
    const QList<RigRequest> hd = m_rig.requestsTo(HdMode);
    QCOMPARE(hd.at(1).data, QByteArray("\x05", 1));
    QCOMPARE(hd.at(2).data, QByteArray("\x05", 1));
    for (int i = 3; i < hd.size(); ++i)
        QCOMPARE(hd.at(i).data, QByteArray(1, InitialHdMode));
    for (int device = 0; device < 2; ++device)
        QCOMPARE(m_rig.sender(device, HdMode), QByteArray(1, InitialHdMode));
    for (const Chain& chain : chains()) {
        // The count rises with each store, so 1 means that the card took the picture exactly once,
        // although its chain can be reached from two ends.
        for (int place = 0; place < chain.count; ++place)
            QCOMPARE(m_rig.generation(chain.device, chain.output, place), 1u);
    }
    // The log is cleared so that the count of partner requests below covers the second run only. A
    // request left over from the first run would make it 2.
    m_rig.rig()->clearLog();
    // A second run sends no partner request of the first.
    QVERIFY(control->savePictureToHW(m_rig.devices, m_rig.ports));
    QVERIFY(listener.waitForMessages(2));
    QCOMPARE(m_rig.tags().count(QStringLiteral("SendResetHDModeSlv")), 1);
    QCOMPARE(m_rig.generation(0, 0, 1), 2u);
}

void TestPrestoreControl::storeWritesBackAnUnusualHdMode()
{
    // Only device 0 is given 0xFF, a value with the top bit set. The byte read there is the one
    // written back, so device 1 ends up with 0xFF as well.
    QVERIFY(m_rig.rig()->poke(RigTarget::deviceSpace(port(), 0), HdMode, QByteArray("\xFF", 1)));
    auto control = makeControl();
    Listener listener(*control);
    QVERIFY(control->savePictureToHW(m_rig.devices, m_rig.ports));
    QVERIFY(listener.waitForMessages(1));
    QCOMPARE(listener.out.messages.first().second, false);
    QCOMPARE(m_rig.requestsTo(HdMode).last().data, QByteArray("\xFF", 1));
    QCOMPARE(m_rig.sender(1, HdMode), QByteArray("\xFF", 1));
}

void TestPrestoreControl::storeFailsOnAShortOrLongHdReply()
{
    for (const QString& kind : {QStringLiteral("long"), QStringLiteral("short")}) {
        // Both turns use the same rig, so the previous fault and log entries are removed first.
        // Otherwise the second turn would see the first one's read request.
        m_rig.rig()->clearFaults();
        m_rig.rig()->clearLog();
        QVERIFY(m_rig.rig()->armFault(QJsonObject{{"kind", kind}, {"select", QJsonObject{{"tag", "SendReadHDMode"}}}}));
        auto control = makeControl();
        Listener listener(*control);
        QVERIFY(control->savePictureToHW(m_rig.devices, m_rig.ports));
        QVERIFY(listener.waitForMessages(1));
        QCOMPARE(listener.out.messages, (QList<QPair<QString, bool>>{{QStringLiteral("保存图片失败！请重试！"), true}}));
        QCOMPARE(listener.out.closes, 1);
        QCOMPARE(listener.out.hides, 1);
        // A reply of the wrong length ends the store at the read. With no valid mode to put back
        // later, neither the HD mode nor a picture is written.
        QCOMPARE(m_rig.tags(), QStringList({"SendReadHDMode"}));
    }
}

void TestPrestoreControl::storeRetriesOnTheFailedPortsOwnPartner()
{
    // The first output fails; the card behind it is reached over the backup cable.
    QVERIFY(m_rig.rig()->armFault(QJsonObject{{"reply", QJsonObject{{"comm", "timeout"}}},
                                              {"select", QJsonObject{{"tag", "SavePicture"}}},
                                              {"nth", 1},
                                              {"count", 1}}));
    auto control = makeControl();
    Listener listener(*control);
    QVERIFY(control->savePictureToHW(m_rig.devices, m_rig.ports));
    QVERIFY(listener.waitForMessages(1));
    QCOMPARE(listener.out.messages.first(), qMakePair(QStringLiteral("保存图片成功！"), false));
    // This check keeps the loop below meaningful: without a partner request in the log, the loop
    // would pass without comparing anything.
    QVERIFY(m_rig.tags().contains(QStringLiteral("SavePictureSlv")));
    for (const RigLogEntry& e : m_rig.rig()->log()) {
        if (e.request.tag == QLatin1String("SavePictureSlv")) {
            // The failed output is (0, 0), so the retry has to go to device 1, output 0, and not
            // to the partner of one of the other outputs.
            QCOMPARE(e.request.desAddr, quint16(1));
            QCOMPARE(e.request.outputPort, quint8(0));
        }
    }
    QCOMPARE(m_rig.generation(0, 0, 0), 1u);
}

void TestPrestoreControl::settingsAndSaveReachEveryCard()
{
    auto control = makeControl();
    Listener listener(*control);
    // The test plays the panel's part: when the control asks for a save after the settings are
    // sent, it starts that save. This is why one call leads to two messages but only one close, at
    // the end of the save.
    QObject::connect(control.get(), &PrestoreDataControl::signal_sendSaveParams, control.get(),
                     [&] { control->settingSaveToHW({port()}); });
    QVERIFY(control->sendPrestoreParams(m_rig.devices, m_rig.ports, true, 180, 2, 1));
    QVERIFY(listener.waitForMessages(2));
    QCOMPARE(listener.out.messages.at(0), qMakePair(QStringLiteral("发送成功！"), false));
    QCOMPARE(listener.out.messages.at(1), qMakePair(QStringLiteral("保存到硬件成功！"), false));
    QCOMPARE(listener.out.functionSaves, 1);
    QCOMPARE(listener.out.closes, 1);
    QCOMPARE(m_rig.tags(),
             QStringList({"SendHoldTime", "SendHoldTimeComplete", "SendHoldTimeSlv", "SendNosignalMode",
                          "SendNosignalMode", "SendNosignalModeComplete", "SendNosignalModeSlv", "SaveSenderParams",
                          "SaveScanbdParams"}));
    for (int device = 0; device < 2; ++device) {
        // 180 arrives as 0xB4, and modes 2 and 1 as 2 + 4 * 1 = 0x06. Each value is looked up a
        // second time in Flash, which shows that it was saved and not only set.
        QCOMPARE(m_rig.sender(device, HoldTime), QByteArray("\xB4", 1));
        QCOMPARE(m_rig.sender(device, HoldTime, 1, RigStore::Flash), QByteArray("\xB4", 1));
    }
    for (const Chain& chain : chains()) {
        for (int place = 0; place < chain.count; ++place) {
            QCOMPARE(m_rig.card(chain.device, chain.output, place, NoSignal), QByteArray("\x06", 1));
            QCOMPARE(m_rig.card(chain.device, chain.output, place, NoSignal, 1, RigStore::Flash),
                     QByteArray("\x06", 1));
        }
    }
    // The save requests carry the number of the special sequence opened for them, both those to
    // the sending devices and those to the cards.
    for (const RigRequest& save : m_rig.requestsTo(SaveCards) + m_rig.requestsTo(SaveSender))
        QCOMPARE(save.reserved2, PrestoreDataControl::SpecialId);
    // The special sequence is closed again.
    QCOMPARE(m_rig.proxy->events.last(), QStringLiteral("close 6/3"));
}

void TestPrestoreControl::holdTimeNeverCutToItsLowByte()
{
    auto control = makeControl();
    Listener listener(*control);
    QVERIFY(control->sendPrestoreParams(m_rig.devices, m_rig.ports, true, 300, 0, 0));
    QVERIFY(listener.waitForMessages(1));
    // 300 is 0x12C, whose low byte alone would be 0x2C, or 44. The request has to carry 180 (0xB4)
    // instead, the value that a too long time is held to.
    QCOMPARE(m_rig.requestsTo(HoldTime).first().data, QByteArray("\xB4", 1));
    m_rig.rig()->clearLog();
    QVERIFY(control->sendPrestoreParams(m_rig.devices, m_rig.ports, false, 120, 0, 0));
    QVERIFY(listener.waitForMessages(2));
    // With the switch off the time sent is 0, whatever the time argument says; here it is 120.
    QCOMPARE(m_rig.requestsTo(HoldTime).first().data, QByteArray(1, '\0'));
    QCOMPARE(m_rig.requestsTo(NoSignal).first().data, QByteArray(1, '\0'));
}

void TestPrestoreControl::saveOverTwoCommPortsGivesOneOutcome()
{
    auto control = makeControl();
    Listener listener(*control);
    // The same port given twice stands for two ports. Each gets a sender save and a card save,
    // four writes in all, inside a single open and close.
    QVERIFY(control->settingSaveToHW({port(), port()}));
    QVERIFY(listener.waitForMessages(1));
    // The task is over and the rig has answered all of it: a second outcome
    // would have come by now.
    QVERIFY(QTest::qWaitFor([&] { return !control->isBusy(); }, Bound));
    m_rig.settle();
    QCOMPARE(listener.out.messages.size(), 1);
    QCOMPARE(listener.out.closes, 1);
    QCOMPARE(m_rig.proxy->events,
             QStringList({"open 6/3", "write SaveSenderParams", "write SaveScanbdParams", "write SaveSenderParams",
                          "write SaveScanbdParams", "close 6/3"}));
    const QList<RigRequest> saves = m_rig.requestsTo(SaveCards) + m_rig.requestsTo(SaveSender);
    QCOMPARE(saves.size(), 4);
    // This is the same 6 that the open and close events name.
    for (const RigRequest& save : saves)
        QCOMPARE(save.reserved2, 6);
}

void TestPrestoreControl::saveWithoutCommPortsOnlyClosesTheDialog()
{
    auto control = makeControl();
    Listener listener(*control);
    // An empty port list is turned down before the special sequence is opened, so the proxy
    // records no event. The dialog is still closed, but no message is sent.
    QVERIFY(!control->settingSaveToHW({}));
    QCOMPARE(listener.out.closes, 1);
    QVERIFY(listener.out.messages.isEmpty());
    QVERIFY(m_rig.proxy->events.isEmpty());
}

void TestPrestoreControl::emptyListsRefused_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("closes");
    // Task numbers are 0 for view, 1 for store and 2 for settings. A refused view leaves the
    // dialog alone, while the other two close it.
    QTest::newRow("view") << 0 << "当前没有屏体数据，查看预存画面失败！" << 0;
    QTest::newRow("store") << 1 << "当前没有屏体数据，保存图片失败！" << 1;
    QTest::newRow("settings") << 2 << "当前没有屏体数据，保存参数失败！" << 1;
}

void TestPrestoreControl::emptyListsRefused()
{
    QFETCH(int, task);
    QFETCH(QString, message);
    QFETCH(int, closes);
    auto control = makeControl();
    Listener listener(*control);
    bool sent = true;
    if (task == 0)
        sent = control->checkHWPicture(m_rig.devices, {}, true);
    else if (task == 1)
        sent = control->savePictureToHW({}, m_rig.ports);
    else
        sent = control->sendPrestoreParams(m_rig.devices, {}, true, 5, 0, 0);
    QVERIFY(!sent);
    // There is no wait before this check: the refusal must be reported before the call returns.
    // The empty log shows that no request went out.
    QCOMPARE(listener.out.messages, (QList<QPair<QString, bool>>{{message, true}}));
    QCOMPARE(listener.out.closes, closes);
    QVERIFY(m_rig.rig()->log().isEmpty());
}

void TestPrestoreControl::faultsEndWithOneFailure_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    const QString viewFailed = QStringLiteral("查看预存画面失败！请重试！");
    const QString storeFailed = QStringLiteral("保存图片失败！请重试！");
    const QString holdFailed = QStringLiteral("发送开机时间失败！请重试！");
    const QString noSignalFailed = QStringLiteral("发送无信号画面模式失败！请重试！");
    const QString saveFailed = QStringLiteral("保存到硬件失败！请重试！");
    // A fault is written as kind:tag. With refuse the proxy turns the request down, with silence
    // the rig gives no answer, and with ack the rig answers with code 3. The tag picks the step
    // that fails, so the rows hit the start, middle and end of the chains.
    QTest::newRow("view silent") << 0 << "silence:SendCheckHWPic" << viewFailed;
    QTest::newRow("view refused") << 0 << "refuse:SendCheckHWPicComplete" << viewFailed;
    QTest::newRow("store refused read") << 1 << "refuse:SendReadHDMode" << storeFailed;
    QTest::newRow("store code on set") << 1 << "ack:SendSetHDModeComplete" << storeFailed;
    QTest::newRow("store silent card") << 1 << "silence:SavePicture" << storeFailed;
    QTest::newRow("store code last") << 1 << "ack:SavePictureComplete" << storeFailed;
    QTest::newRow("hold refused") << 2 << "refuse:SendHoldTime" << holdFailed;
    QTest::newRow("hold code") << 2 << "ack:SendHoldTimeComplete" << holdFailed;
    // The hold time has gone through by then, so the message has to name the no-signal step and
    // not the hold time.
    QTest::newRow("no signal silent") << 2 << "silence:SendNosignalModeComplete" << noSignalFailed;
    QTest::newRow("save code") << 3 << "ack:SaveSenderParams" << saveFailed;
    QTest::newRow("save refused") << 3 << "refuse:SaveScanbdParams" << saveFailed;
    // This row has no colon, so its tag is empty and the last branch of the fault setup is taken.
    // Its message differs from the other save failures because the special sequence could not be
    // opened.
    QTest::newRow("special refused") << 3 << "special" << QStringLiteral("服务正在处理其他请求，请稍候再试。");
}

void TestPrestoreControl::faultsEndWithOneFailure()
{
    QFETCH(int, task);
    QFETCH(QString, fault);
    QFETCH(QString, message);
    const QString kind = fault.section(QLatin1Char(':'), 0, 0);
    const QString tag = fault.section(QLatin1Char(':'), 1);
    const QJsonObject select{{"tag", tag}};
    if (kind == QLatin1String("refuse"))
        m_rig.proxy->refuseTag = tag;
    else if (kind == QLatin1String("silence"))
        QVERIFY(m_rig.rig()->armFault(QJsonObject{{"kind", "silence"}, {"select", select}}));
    else if (kind == QLatin1String("ack"))
        QVERIFY(m_rig.rig()->armFault(QJsonObject{{"reply", QJsonObject{{"ack", 3}}}, {"select", select}}));
    else
        QCOMPARE(m_rig.rig()->startSpecialMode(m_rig.proxy->clientId() + 1000, 7, 0), 1);
    auto control = makeControl();
    Listener listener(*control);
    // The return values are not checked here, because a fault may strike within the call or only
    // later. The message is the common sign of failure.
    if (task == 0)
        control->checkHWPicture(m_rig.devices, m_rig.ports, true);
    else if (task == 1)
        control->savePictureToHW(m_rig.devices, m_rig.ports);
    else if (task == 2)
        control->sendPrestoreParams(m_rig.devices, m_rig.ports, true, 10, 1, 1);
    else
        control->settingSaveToHW({port()});
    QVERIFY(listener.waitForMessages(1));
    QVERIFY(QTest::qWaitFor([&] { return !control->isBusy(); }, Bound));
    // The rig has answered all of it: a second message would have come by now.
    m_rig.settle();
    QCOMPARE(listener.out.messages, (QList<QPair<QString, bool>>{{message, true}}));
    QCOMPARE(listener.out.closes, task == 0 ? 0 : 1);
    QCOMPARE(listener.out.hides, task == 1 ? 1 : 0);
    // These three signals belong to success. A failed settings task in particular must not ask for
    // a save, or values that were only partly sent would be stored.
    QCOMPARE(listener.out.effectSaves + listener.out.functionSaves + listener.out.saveRequests, 0);
    if (task == 0) {
        // The failed view is over: the cards that took the stored picture
        // show the normal display again, without a second message.
        QCOMPARE(listener.out.viewFailures, 1);
        for (const Chain& chain : chains()) {
            for (int place = 0; place < chain.count; ++place)
                QCOMPARE(m_rig.card(chain.device, chain.output, place, SelfTest), QByteArray(1, '\0'));
        }
    }
    if (task == 1) {
        // The HD mode is back on every card that was given 5.
        for (int device = 0; device < 2; ++device)
            QCOMPARE(m_rig.sender(device, HdMode), QByteArray(1, InitialHdMode));
    }
    // The next run works.
    m_rig.proxy->refuseTag.clear();
    m_rig.rig()->clearFaults();
    if (kind == QLatin1String("special"))
        m_rig.rig()->endSpecialMode(m_rig.proxy->clientId() + 1000, 7);
    m_rig.settle();
    // A new listener starts from zero, so the failure message already counted by the first does
    // not hide the result of this run.
    Listener again(*control);
    // The switch-off view has no success message, so it is judged by the end of the busy state and
    // an empty message list.
    if (task == 0) {
        QVERIFY(control->checkHWPicture(m_rig.devices, m_rig.ports, false));
        QVERIFY(QTest::qWaitFor([&] { return !control->isBusy(); }, Bound));
        QVERIFY(again.out.messages.isEmpty());
    } else {
        if (task == 1)
            control->savePictureToHW(m_rig.devices, m_rig.ports);
        else if (task == 2)
            control->sendPrestoreParams(m_rig.devices, m_rig.ports, true, 10, 1, 1);
        else
            control->settingSaveToHW({port()});
        QVERIFY(again.waitForMessages(1));
        QCOMPARE(again.out.messages.first().second, false);
    }
}

void TestPrestoreControl::aTaskWhileAnotherRunsIsRefused()
{
    QVERIFY(m_rig.rig()->load(rigDescription(300), QString()));
    auto control = makeControl();
    Listener listener(*control);
    QVERIFY(control->savePictureToHW(m_rig.devices, m_rig.ports));
    QVERIFY(!control->sendPrestoreParams(m_rig.devices, m_rig.ports, true, 10, 0, 0));
    // The refusal is reported at once, before the store has ended, and it closes the dialog. The
    // running store is not disturbed and delivers its own success as the second message.
    QCOMPARE(listener.out.messages.size(), 1);
    QCOMPARE(listener.out.messages.first().second, true);
    QCOMPARE(listener.out.closes, 1);
    QVERIFY(listener.waitForMessages(2));
    QCOMPARE(listener.out.messages.at(1), qMakePair(QStringLiteral("保存图片成功！"), false));
    // A store asked for during a view waits for the view.
    listener.out = Outcome();
    m_rig.rig()->clearLog();
    QVERIFY(control->checkHWPicture(m_rig.devices, m_rig.ports, false));
    QVERIFY(control->savePictureToHW(m_rig.devices, m_rig.ports));
    QVERIFY(listener.waitForMessages(1));
    QCOMPARE(listener.out.messages.first(), qMakePair(QStringLiteral("保存图片成功！"), false));
    // The view sends three output requests and one to a partner, entries 0 to 3. The store's first
    // read at index 4 shows that it began only after the view had sent everything.
    QCOMPARE(m_rig.tags().indexOf(QStringLiteral("SendReadHDMode")), 4);
}

void TestPrestoreControl::deletedDuringTheLongWait()
{
    auto control = makeControl();
    // By the rule in waits(), an area of 65536 gives 64 ms for each unit of the base, so the wait
    // is long enough for the control to be deleted in the middle of it.
    control->setMaxScanCardAreaValue(65536);
    QSignalSpy hides(control.get(), &PrestoreDataControl::signal_hideDataWidget);
    QVERIFY(control->savePictureToHW(m_rig.devices, m_rig.ports));
    QVERIFY(QTest::qWaitFor([&] { return m_rig.tags().contains(QStringLiteral("SendResetHDModeComplete")); }, Bound));
    // Its answer handled: the long wait runs.
    m_rig.settle();
    // A store emits this signal when it ends, so 0 proves that the task is still open at the
    // moment of deletion.
    QCOMPARE(hides.count(), 0);
    control.reset();
    // Nothing of the deleted control is left to run.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // There is nothing left to compare. The test passes if late timers and rig answers no longer
    // reach the deleted control.
    m_rig.settle();
}

QTEST_MAIN(TestPrestoreControl)
#include "tst_prestore_control.moc"
