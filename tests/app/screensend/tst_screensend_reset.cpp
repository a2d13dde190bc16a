// The factory reset of one sending device against the simulated rig: the
// order of its steps as the proxy and the rig saw them, what the device
// holds afterwards, and the one end of every reset that fails or is refused
// on the way, with the special packet sequence closed in every case.

#include "HWResetDevice.h"

#include "DeviceBaseInfo.h"

#include "LinkSettings.h"
#include "PackageBase.h"
#include "PackageRequestWriteData.h"
#include "Rig.h"
#include "RigTestProxy.h"
#include "SpecialPackageRequest.h"
#include "fixtures/RecordingRigProxy.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Upper limit in milliseconds for each bounded wait. The waits return as soon as their condition
// holds, so a passing run does not spend this time.
constexpr int Bound = 20000;
// Has to equal the port name inside rigDescription(), because every peek, poke and request
// comparison below addresses the rig by it.
const QString Port = QStringLiteral("net/10.0.0.5,2");
constexpr quint32 SoftSpace = 0x05000000;
constexpr quint32 HotBackup = 0x05065000;
constexpr quint32 FactoryRegister = 0x01000002;
constexpr quint32 AudioRegister = 0x0200000B;
// The tags serve three ends: matching the recorded events, choosing which write the proxy refuses,
// and selecting the target of an armed fault. The fault texts in the data rows spell them out
// again, so a changed tag must be changed there too.
const QString SoftSpaceTag = QStringLiteral("ResetSoftSpaceFlag");
const QString BackupTag = QStringLiteral("ResetBackupFlag");
const QString FactoryTag = QStringLiteral("ResetDeviceFlag");

// Two sending cards on one port, each with a chain of receiving cards.
QJsonObject rigDescription()
{
    return QJsonDocument::fromJson(R"({
      "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": 4 },
                  "rc": { "kind": "receiver", "modelId": "0x4509" } },
      "ports": [ { "name": "net/10.0.0.5,2",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] },
                                { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] } ] } ]
    })")
        .object();
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Until nothing is in flight and every completion on its way has been
// handled: a second end could only come from those.
bool settled(RigTestProxy* proxy)
{
    // The wait turns the event loop, so replies are handled and follow-up steps sent while it
    // runs. A timeout is reported as false and fails the calling test.
    if (!QTest::qWaitFor([proxy] { return proxy->pendingRequestCount() == 0; }, Bound))
        return false;
    proxy->flushWorker();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Checked again because a completion handled just above may have sent another request. In that
    // case the rig is not settled and the caller has to fail.
    return proxy->pendingRequestCount() == 0;
}

} // namespace

// Every test gets a fresh proxy with its own rig. A reset is then judged from three sides: the
// completion signal, the proxy's event list (including refused writes and the open and close of
// the special sequence), and the rig's log and memory.
class TestScreenSendReset : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resetRunsItsStepsInOrder();
    void failedStepEndsOnce_data();
    void failedStepEndsOnce();
    void refusedFirstWriteEndsAtTheStart();
    void withoutTargetNothingIsSent();

private:
    QByteArray peek(int device, quint32 address, int length) const
    {
        // Reads the simulated memory directly instead of sending a read request, so the check does
        // not depend on the road under test.
        return m_proxy->rig()->peek(RigTarget::deviceSpace(Port, device), address, length);
    }
    QList<RigRequest> requests() const
    {
        QList<RigRequest> out;
        // Keeps the log's order. A write refused by the proxy is missing here although it stands
        // in the proxy's events, and the tests use that difference.
        for (const RigLogEntry& e : m_proxy->rig()->log())
            out << e.request;
        return out;
    }
    // Marks in device 1's memory that only a factory restore clears, and a
    // software space and backup table that the overwrites replace.
    void markDevice()
    {
        // The same mark goes to device 1, the target, and to device 0, its neighbour. After a
        // reset the first must read 00 and the second still 01.
        QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(Port, 1), AudioRegister, hex("01")));
        QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(Port, 0), AudioRegister, hex("01")));
        // Four bytes, as long as the "0000" that overwrites them, so a peek of four bytes shows
        // either the whole old value or the whole new one.
        QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(Port, 1), SoftSpace, QByteArray("KDSD")));
        QVERIFY(m_proxy->rig()->poke(RigTarget::deviceSpace(Port, 1), HotBackup, QByteArray("REDU")));
    }

    std::unique_ptr<RecordingRigProxy> m_proxy;
    // Device 1 of the port. The tests compare the pointer carried by the signal with the address
    // of this member, so the reset has to report the very object it was given.
    DeviceBaseInfo m_device{0x0101, Port, 1, true, 4};
};

void TestScreenSendReset::init()
{
    // The signal spy stores its arguments as QVariant, and value<DeviceBaseInfo*>() can read them
    // back only when the pointer type is known to the meta-type system.
    qRegisterMetaType<DeviceBaseInfo*>();
    // These settings are static and outlive the test, which is why cleanup() resets them. Small
    // values keep the waits for failing replies short.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RecordingRigProxy>();
    QVERIFY(m_proxy->rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    markDevice();
    // Emptied after the marks are set, so that requests() holds just what the test itself causes.
    m_proxy->rig()->clearLog();
}

void TestScreenSendReset::cleanup()
{
    // The order matters: the link stops first, then objects waiting for deleteLater() are
    // destroyed while the proxy still exists, and the proxy goes last.
    m_proxy->Terminate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_proxy.reset();
    LinkSettings::reset();
}

void TestScreenSendReset::resetRunsItsStepsInOrder()
{
    HWResetDevice reset(m_proxy.get());
    // The spy is connected before the start, so a completion emitted during startReset() would be
    // counted as well.
    QSignalSpy done(&reset, &HWResetDevice::signal_resetComplete);
    reset.setTargetDevices(&m_device);
    QVERIFY(reset.startReset());
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, Bound);
    QVERIFY(settled(m_proxy.get()));
    // The count is taken a second time after settling. The wait above stops at the first signal
    // and would miss a second one that arrives with a late completion.
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).toBool(), true);
    QCOMPARE(done.first().at(1).value<DeviceBaseInfo*>(), &m_device);

    // Both overwrites come before the special sequence is opened, and the factory write stands
    // alone between open and close.
    QCOMPARE(m_proxy->events, (QStringList{"write " + SoftSpaceTag, "write " + BackupTag, "open 7/5",
                                           "write " + FactoryTag, "close 7/5"}));
    const QList<RigRequest> sent = requests();
    // Three log entries against five events: opening and closing the special sequence leave no
    // request in the rig's log.
    QCOMPARE(sent.size(), 3);
    struct Expected
    {
        quint32 address;
        QByteArray data;
        int timeout;
        QString tag;
    };
    // The overwrites send four ASCII characters '0', not zero bytes, while the factory command
    // sends the single byte 0x01 with a longer timeout.
    const QList<Expected> expected{{SoftSpace, "0000", 5000, SoftSpaceTag},
                                   {HotBackup, "0000", 5000, BackupTag},
                                   {FactoryRegister, hex("01"), 12000, FactoryTag}};
    for (int i = 0; i < expected.size(); ++i) {
        const RigRequest& r = sent.at(i);
        QVERIFY(r.isWrite());
        QCOMPARE(r.portName, Port);
        QCOMPARE(int(r.desAddr), 1);
        QCOMPARE(r.deviceType, 0);
        QVERIFY(!r.broadcast);
        QCOMPARE(r.address, expected.at(i).address);
        QCOMPARE(r.data, expected.at(i).data);
        QCOMPARE(r.timeoutMs, expected.at(i).timeout);
        QCOMPARE(r.tag, expected.at(i).tag);
    }
    // The plain overwrite carries 0 here, the factory write 7, the same number that stands first
    // in "open 7/5".
    QCOMPARE(sent.at(0).reserved2, 0);
    QCOMPARE(int(sent.at(2).outputPort), 0xFF);
    QCOMPARE(int(sent.at(2).cardIndex), 0xFFFF);
    QCOMPARE(sent.at(2).reserved2, 7);

    // The factory restore cleared the target only, and the special mode is free again.
    QCOMPARE(peek(1, AudioRegister, 1), hex("00"));
    QCOMPARE(peek(0, AudioRegister, 1), hex("01"));
    QVERIFY(!m_proxy->rig()->specialMode().open);
}

void TestScreenSendReset::failedStepEndsOnce_data()
{
    // The values of each row below are streamed in the order of these columns. QTest matches them
    // by position, so a new column needs a value in every row.
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("refuse");
    QTest::addColumn<bool>("specialBusy");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("rigTags");
    // Software space and backup table as the device holds them afterwards.
    QTest::addColumn<QByteArray>("softSpace");
    QTest::addColumn<QByteArray>("backup");

    const QString soft = "write " + SoftSpaceTag;
    const QString backup = "write " + BackupTag;
    const QString factory = "write " + FactoryTag;
    // The first write is answered with an error, so nothing after it is sent and both marks
    // survive. The close is recorded even though no open came before it.
    QTest::newRow("software space not acknowledged")
        << QByteArray(R"({"kind":"reply","ack":3,"select":{"tag":"ResetSoftSpaceFlag"}})") << QString() << false
        << QStringList{soft, "close 7/5"} << QStringList{SoftSpaceTag} << QByteArray("KDSD") << QByteArray("REDU");
    QTest::newRow("backup write fails")
        << QByteArray(R"({"kind":"reply","comm":2,"select":{"tag":"ResetBackupFlag"}})") << QString() << false
        << QStringList{soft, backup, "close 7/5"} << QStringList{SoftSpaceTag, BackupTag} << QByteArray("0000")
        << QByteArray("REDU");
    // Same events as the failing backup write, but the rig's log lacks the backup tag: a refused
    // write is handed back before it reaches the rig.
    QTest::newRow("backup write refused")
        << QByteArray() << BackupTag << false << QStringList{soft, backup, "close 7/5"} << QStringList{SoftSpaceTag}
        << QByteArray("0000") << QByteArray("REDU");
    // Both overwrites have landed by the time the opening is turned down, so the memory reads
    // "0000" twice while the factory write is missing from the events.
    QTest::newRow("special sequence busy")
        << QByteArray() << QString() << true << QStringList{soft, backup, "open 7/5", "close 7/5"}
        << QStringList{SoftSpaceTag, BackupTag} << QByteArray("0000") << QByteArray("0000");
    QTest::newRow("factory command not acknowledged")
        << QByteArray(R"({"kind":"reply","ack":3,"select":{"tag":"ResetDeviceFlag"}})") << QString() << false
        << QStringList{soft, backup, "open 7/5", factory, "close 7/5"}
        << QStringList{SoftSpaceTag, BackupTag, FactoryTag} << QByteArray("0000") << QByteArray("0000");
    QTest::newRow("factory command refused")
        << QByteArray() << FactoryTag << false << QStringList{soft, backup, "open 7/5", factory, "close 7/5"}
        << QStringList{SoftSpaceTag, BackupTag} << QByteArray("0000") << QByteArray("0000");
}

void TestScreenSendReset::failedStepEndsOnce()
{
    QFETCH(QByteArray, fault);
    QFETCH(QString, refuse);
    QFETCH(bool, specialBusy);
    QFETCH(QStringList, events);
    QFETCH(QStringList, rigTags);
    QFETCH(QByteArray, softSpace);
    QFETCH(QByteArray, backup);

    if (!fault.isEmpty()) {
        QString error;
        // A fault that matches nothing would let the reset succeed and hide the mistake in the
        // row, so the result of arming is checked first.
        QVERIFY2(m_proxy->rig()->armFault(QJsonDocument::fromJson(fault).object(), &error) > 0, qPrintable(error));
    }
    m_proxy->refuseTag = refuse;
    // Another client holds a special mode of its own.
    const qint64 other = m_proxy->clientId() + 1000;
    // The foreign mode uses the number 9, the reset uses 7. That lets the check at the end tell
    // whose mode is still open.
    if (specialBusy)
        QCOMPARE(m_proxy->rig()->startSpecialMode(other, 9, 5), 1);

    HWResetDevice reset(m_proxy.get());
    QSignalSpy done(&reset, &HWResetDevice::signal_resetComplete);
    reset.setTargetDevices(&m_device);
    // The start succeeds in all rows, since the first write is accepted in each of them. The
    // failure arrives later through the signal.
    QVERIFY(reset.startReset());
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, Bound);
    QVERIFY(settled(m_proxy.get()));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).toBool(), false);
    QCOMPARE(done.first().at(1).value<DeviceBaseInfo*>(), &m_device);

    QCOMPARE(m_proxy->events, events);
    QStringList seen;
    for (const RigRequest& r : requests())
        seen << r.tag;
    QCOMPARE(seen, rigTags);

    // Without the factory restore the device keeps its parameters.
    QCOMPARE(peek(1, AudioRegister, 1), hex("01"));
    QCOMPARE(peek(1, SoftSpace, 4), softSpace);
    QCOMPARE(peek(1, HotBackup, 4), backup);
    // The reset records its close in this case too, and that close must leave the other client's
    // mode 9 open.
    if (specialBusy) {
        QVERIFY(m_proxy->rig()->specialMode().open);
        QCOMPARE(m_proxy->rig()->specialMode().id, 9);
    } else {
        QVERIFY(!m_proxy->rig()->specialMode().open);
    }
}

void TestScreenSendReset::refusedFirstWriteEndsAtTheStart()
{
    m_proxy->refuseTag = SoftSpaceTag;
    HWResetDevice reset(m_proxy.get());
    QSignalSpy done(&reset, &HWResetDevice::signal_resetComplete);
    reset.setTargetDevices(&m_device);
    // The refusal is the result: the caller reports it, no signal follows.
    QVERIFY(!reset.startReset());
    QVERIFY(settled(m_proxy.get()));
    QCOMPARE(done.count(), 0);
    // The close belongs to this path as well, although the refusal came before any open.
    QCOMPARE(m_proxy->events, (QStringList{"write " + SoftSpaceTag, "close 7/5"}));
    QVERIFY(requests().isEmpty());
    QCOMPARE(peek(1, SoftSpace, 4), QByteArray("KDSD"));

    // A later start runs the whole reset.
    m_proxy->refuseTag.clear();
    // The proxy's event list grows over the whole test, so it is emptied to let the count below
    // cover the second start alone.
    m_proxy->events.clear();
    QVERIFY(reset.startReset());
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, Bound);
    QCOMPARE(done.first().at(0).toBool(), true);
    // Two overwrites, the open, the factory write and the close make five events.
    QCOMPARE(m_proxy->events.size(), 5);
}

void TestScreenSendReset::withoutTargetNothingIsSent()
{
    HWResetDevice reset(m_proxy.get());
    QSignalSpy done(&reset, &HWResetDevice::signal_resetComplete);
    QVERIFY(!reset.startReset());
    QVERIFY(settled(m_proxy.get()));
    QCOMPARE(done.count(), 0);
    // Without a target the start returns before any step, so not even the close of the refused
    // first write is recorded.
    QVERIFY(m_proxy->events.isEmpty());
    QVERIFY(requests().isEmpty());
}

// No window is needed, but the core application object is: the waits and the deferred deletions
// depend on its event processing.
QTEST_GUILESS_MAIN(TestScreenSendReset)
#include "tst_screensend_reset.moc"
