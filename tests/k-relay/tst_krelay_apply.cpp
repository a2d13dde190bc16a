// The apply road with a scripted accessor: target choice, the read-back
// after each write, the worker's FIFO, time-outs and stale ends.

#include "AdapterSettingThread.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "IKrelayAccessor.h"
#include "KRelayTimeScale.h"
#include "SendCardAccessOperation.h"
#include "colorParas.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace krelay;

namespace {

// Answers every operation from the event loop as scripted: ok, failed, or
// never (silent). Records what it was asked, with the address it had.
class ScriptedAccessor : public IKrelayAccessor
{
public:
    enum class Answer { Ok, Fail, Silent };
    struct Call
    {
        QString operation;
        enum_TagApply tag;
        int mode;
        int destination;
        int own;
        QString argument;
    };

    ScriptedAccessor() : IKrelayAccessor(nullptr) {}

    QList<Call> calls;
    QList<Answer> script; // consumed per call; Ok when empty
    QList<int> delays;    // consumed per call; delayMs when empty
    int delayMs = 0;
    int pendingAnswers = 0; // scheduled, not delivered yet

    void setVideoAllParas(unsigned char c, unsigned char a, unsigned char s, short h, int b) override
    {
        write("setVideoAllParas", QStringLiteral("%1,%2,%3,%4,%5").arg(c).arg(a).arg(s).arg(h).arg(b));
    }
    void setLeftFirstThenRight(bool leftFirst) override { write("setLeftFirstThenRight", leftFirst ? "true" : "false"); }
    void loadTemplate(int preset) override { write("loadTemplate", QString::number(preset)); }
    void saveAllParas() override { write("saveAllParas", QString()); }
    void swapWindows() override { write("swapWindows", QString()); }
    void resetDevice() override { write("resetDevice", QString()); }
    void setVolume(unsigned char volume) override { write("setVolume", QString::number(volume)); }
    void switchSourceEDID(int source) override { write("switchSourceEDID", QString::number(source)); }
    void refreshDevice(DeviceSendCardParas*) override { write("refreshDevice", QString()); }
    void readBackAll() override { readBack("readBackAll"); }
    void readBackMainPicture() override { readBack("readBackMainPicture"); }
    void readBackSecondPicture() override { readBack("readBackSecondPicture"); }
    void readBackSourceEDID() override { readBack("readBackSourceEDID"); }

    QStringList operations() const
    {
        QStringList out;
        for (const Call& c : calls)
            out << c.operation;
        return out;
    }

    // Ends the last operation now (for late completions).
    void completeNow(enum_TagApply tag, bool ok) { emit sig_compltedExcuteAdapter(tag, ok); }

private:
    Answer next() { return script.isEmpty() ? Answer::Ok : script.takeFirst(); }

    void record(const char* operation, const QString& argument)
    {
        calls.append({QString::fromLatin1(operation), m_eTagApply, m_iReadBackMode, m_deviceAddress.deviceIndex,
                      m_deviceAddress.backupDeviceIndex, argument});
    }

    void write(const char* operation, const QString& argument)
    {
        record(operation, argument);
        const Answer answer = next();
        if (answer == Answer::Silent)
            return;
        const enum_TagApply tag = m_eTagApply;
        // A cancelled operation's answer never comes, as the lane drops it.
        const quint64 generation = m_uGeneration;
        ++pendingAnswers;
        QTimer::singleShot(delays.isEmpty() ? delayMs : delays.takeFirst(), this, [this, tag, answer, generation] {
            --pendingAnswers;
            if (generation == m_uGeneration)
                emit sig_compltedExcuteAdapter(tag, answer == Answer::Ok);
        });
    }

    void readBack(const char* operation)
    {
        record(operation, QString());
        const Answer answer = next();
        if (answer == Answer::Silent)
            return;
        const enum_TagApply tag = m_eTagApply;
        ++pendingAnswers;
        QTimer::singleShot(delayMs, this, [this, tag, answer] {
            --pendingAnswers;
            emit sig_compltedExcuteAdapterRollback(tag, answer == Answer::Ok);
        });
    }
};

QList<DeviceBaseInfo> portOf(const QString& port, int count, int model = 0x6105)
{
    QList<DeviceBaseInfo> devices;
    for (int i = 0; i < count; ++i)
        devices.append(DeviceBaseInfo(model, port, static_cast<signed char>(i), true, 8));
    return devices;
}

DeviceBaseInfo deviceWith(int index, QList<signed char> associated, const QString& port = QStringLiteral("COM5"))
{
    return DeviceBaseInfo(0x6105, port, static_cast<signed char>(index), true, 8, associated);
}

ST_AdapterSetting settingOf(enum_TagApply tag, enum_RollbackType kind, const DeviceBaseInfo& device, int value = 0)
{
    ST_AdapterSetting s;
    s.m_eTagApply = tag;
    s.m_eRollbackType = kind;
    s.m_device = device;
    s.m_iValue = value;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(QList<signed char>)

class tst_krelay_apply : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void targets_data();
    void targets();
    void associatedDevicesOneByOne();
    void allOfThePortAtOnce();
    void readBackAfterEachWrite();
    void factoryResetWaits();
    void arguments_data();
    void arguments();
    void unsupportedEndsOnce();
    void foreignTagFails();

    void fifoAppliesEverySettingInOrder();
    void noneIsRefused();
    void failureClearsTheQueue();
    void timeoutEndsOnceAndLateEndsAreDropped();
    void timeouts_data();
    void timeouts();
    void switchEdidIsARollbackOk();
    void startReportReceiverMayQueue();

private:
    // Nothing can end a setting any more: none runs or waits, the operation
    // holds none, and no answer or delayed step of the accessor is pending.
    bool quiet() const;

    std::unique_ptr<ScriptedAccessor> m_accessor;
    std::unique_ptr<AdapterSettingThread> m_worker;
};

void tst_krelay_apply::initTestCase()
{
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<ST_AdapterSetting>();
    // A one-device time-out of 900 ms: far above a scripted answer, also on a loaded machine.
    KRelayTimeScale::setFactor(0.03);
}

void tst_krelay_apply::init()
{
    m_accessor = std::make_unique<ScriptedAccessor>();
    m_worker = std::make_unique<AdapterSettingThread>();
    m_worker->setParas(m_accessor.get(), {}, portOf(QStringLiteral("COM5"), 5));
}

void tst_krelay_apply::cleanup()
{
    m_worker.reset();
    SendCardAccessOperation::releaseInstance();
    m_accessor.reset();
}

bool tst_krelay_apply::quiet() const
{
    return QTest::qWaitFor(
        [this] {
            if (m_worker->isBusy() || m_worker->queuedCount() > 0 || SendCardAccessOperation::getInstance()->isRunning()
                || m_accessor->pendingAnswers > 0)
                return false;
            for (const QTimer* timer : m_accessor->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (timer->isActive())
                    return false;
            }
            return true;
        },
        30000);
}

void tst_krelay_apply::targets_data()
{
    QTest::addColumn<QList<signed char>>("associated");
    QTest::addColumn<int>("onPort");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QList<signed char>>("targets");
    QTest::newRow("alone") << QList<signed char>{} << 5 << int(Tag_SetColor) << QList<signed char>{2};
    QTest::newRow("alone on an empty list: never all of the port")
        << QList<signed char>{} << 0 << int(Tag_SetColor) << QList<signed char>{2};
    QTest::newRow("three of five, in list order")
        << QList<signed char>{4, 1, 3} << 5 << int(Tag_SetColor) << QList<signed char>{4, 1, 3};
    QTest::newRow("all five at once") << QList<signed char>{0, 1, 2, 3, 4} << 5 << int(Tag_SetColor) << QList<signed char>{-1};
    QTest::newRow("as many, but others: one by one")
        << QList<signed char>{0, 1, 2, 3, 7} << 5 << int(Tag_SetColor) << QList<signed char>{0, 1, 2, 3, 7};
    QTest::newRow("stale list of another port") << QList<signed char>{0, 1} << 0 << int(Tag_SetColor) << QList<signed char>{0, 1};
    QTest::newRow("preset load: the device alone")
        << QList<signed char>{0, 1, 2, 3, 4} << 5 << int(Tag_LoadTemplate) << QList<signed char>{2};
    QTest::newRow("refresh: the device alone") << QList<signed char>{1, 3} << 5 << int(Tag_RefreshDevice) << QList<signed char>{2};
}

void tst_krelay_apply::targets()
{
    QFETCH(QList<signed char>, associated);
    QFETCH(int, onPort);
    QFETCH(int, tag);
    QFETCH(QList<signed char>, targets);
    QCOMPARE(SendCardAccessOperation::chooseTargets(deviceWith(2, associated), portOf(QStringLiteral("COM5"), onPort),
                                                    enum_TagApply(tag)),
             targets);
}

void tst_krelay_apply::associatedDevicesOneByOne()
{
    QSignalSpy ends(m_worker.get(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    const ST_AdapterSetting s = settingOf(Tag_Solidify, Rollback_None, deviceWith(2, {1, 3, 4}));
    QCOMPARE(m_worker->timeoutFor(s), 90000);
    QVERIFY(m_worker->addAdapterSetting(s));
    m_worker->runAdapterSetting();
    QVERIFY(ends.wait(5000));
    QCOMPARE(ends.count(), 1);
    QVERIFY(ends.first().at(1).toBool());
    QCOMPARE(m_accessor->operations(), (QStringList{"saveAllParas", "saveAllParas", "saveAllParas"}));
    QCOMPARE(m_accessor->calls.at(0).destination, 1);
    QCOMPARE(m_accessor->calls.at(1).destination, 3);
    QCOMPARE(m_accessor->calls.at(2).destination, 4);
    for (const ScriptedAccessor::Call& c : qAsConst(m_accessor->calls)) {
        QCOMPARE(c.tag, Tag_Solidify);
        QCOMPARE(c.mode, int(Rollback_None));
    }
}

void tst_krelay_apply::allOfThePortAtOnce()
{
    QSignalSpy ends(m_worker.get(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    const ST_AdapterSetting s = settingOf(Tag_SwapMainBack, Rollback_None, deviceWith(2, {0, 1, 2, 3, 4}));
    QCOMPARE(m_worker->timeoutFor(s), 30000);
    QVERIFY(m_worker->addAdapterSetting(s));
    m_worker->runAdapterSetting();
    QVERIFY(ends.wait(5000));
    QCOMPARE(m_accessor->calls.size(), 1);
    QCOMPARE(m_accessor->calls.first().destination, 255);
    QCOMPARE(m_accessor->calls.first().own, 2);
}

void tst_krelay_apply::readBackAfterEachWrite()
{
    QSignalSpy ends(m_worker.get(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_SwapMainBack, Rollback_ReadMainPicture, deviceWith(2, {1, 3}))));
    QElapsedTimer clock;
    clock.start();
    m_worker->runAdapterSetting();
    QVERIFY(ends.wait(5000));
    QVERIFY(ends.first().at(1).toBool());
    QCOMPARE(m_accessor->operations(),
             (QStringList{"swapWindows", "readBackMainPicture", "swapWindows", "readBackMainPicture"}));
    // The read-back reads the device itself, also after writing another.
    QCOMPARE(m_accessor->calls.at(1).destination, 2);
    QCOMPARE(m_accessor->calls.at(3).destination, 2);
    QCOMPARE(m_accessor->calls.at(2).destination, 3);
    QVERIFY(clock.elapsed() >= 2 * KRelayTimeScale::scaled(3000) - 10);
}

void tst_krelay_apply::factoryResetWaits()
{
    SendCardAccessOperation* operation = SendCardAccessOperation::getInstance();
    DeviceCapability slow;
    slow.RestoreFactoryTime = 30;
    DeviceSendCardParas paras(deviceWith(2, {}), true);
    paras.setDeviceCapability(&slow);
    SendCardAccessOperation::ParasMap map;
    map[QStringLiteral("COM5")].insert(2, &paras);
    operation->setParas(m_accessor.get(), map, portOf(QStringLiteral("COM5"), 5));
    QVERIFY(operation->excuteAdapterSetting(settingOf(Tag_FactoryReset, Rollback_FactoryReset, deviceWith(2, {}))));
    QCOMPARE(operation->rollbackDelayMs(Rollback_FactoryReset), 30000);
    operation->cancel();
    QVERIFY(operation->excuteAdapterSetting(settingOf(Tag_FactoryReset, Rollback_FactoryReset, deviceWith(1, {}))));
    QCOMPARE(operation->rollbackDelayMs(Rollback_FactoryReset), 5000);
    QCOMPARE(operation->rollbackDelayMs(Rollback_ReadAll), 5000);
    QCOMPARE(operation->rollbackDelayMs(Rollback_ReadEDID), 3000);
    QCOMPARE(operation->rollbackDelayMs(Rollback_SwitchEDID), -1);
    QCOMPARE(operation->rollbackDelayMs(Rollback_None), -1);
    operation->cancel();
}

void tst_krelay_apply::arguments_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("argument");
    QTest::newRow("3D frame order 50: left first") << int(Tag_Set3DSettings) << 50 << "setLeftFirstThenRight" << "true";
    QTest::newRow("3D frame order 32") << int(Tag_Set3DSettings) << 32 << "setLeftFirstThenRight" << "false";
    QTest::newRow("volume: the low byte") << int(Tag_SetVolume) << 300 << "setVolume" << "44";
    QTest::newRow("preset") << int(Tag_LoadTemplate) << 7 << "loadTemplate" << "7";
    QTest::newRow("EDID switch") << int(Tag_SwitchEDID) << 0x11 << "switchSourceEDID" << "17";
}

void tst_krelay_apply::arguments()
{
    QFETCH(int, tag);
    QFETCH(int, value);
    QFETCH(QString, operation);
    QFETCH(QString, argument);
    QSignalSpy ends(m_worker.get(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    QVERIFY(m_worker->addAdapterSetting(settingOf(enum_TagApply(tag), Rollback_None, deviceWith(2, {}), value)));
    m_worker->runAdapterSetting();
    QVERIFY(ends.wait(5000));
    QCOMPARE(m_accessor->calls.size(), 1);
    QCOMPARE(m_accessor->calls.first().operation, operation);
    QCOMPARE(m_accessor->calls.first().argument, argument);
}

void tst_krelay_apply::unsupportedEndsOnce()
{
    // The Fn key has no write: it fails as not offered, never as a success.
    QSignalSpy ends(m_worker.get(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    QSignalSpy reports(m_accessor.get(), &IKrelayAccessor::signal_NotifyCompletedApply);
    QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_SetFnKey, Rollback_None, deviceWith(2, {}), 1)));
    m_worker->runAdapterSetting();
    QVERIFY(ends.wait(5000));
    QVERIFY(quiet());
    QCOMPARE(ends.count(), 1);
    QVERIFY(!ends.first().at(1).toBool());
    QCOMPARE(reports.count(), 1);
    QVERIFY(!m_worker->isBusy());

    // A colour setting whose record is gone fails the same way, with its brightness otherwise sent.
    colorParas colour;
    colour.setBrightness(9);
    ST_AdapterSetting s = settingOf(Tag_SetColor, Rollback_None, deviceWith(2, {}));
    s.m_pColorParas = &colour;
    QVERIFY(m_worker->addAdapterSetting(s));
    m_worker->runAdapterSetting();
    QVERIFY(ends.wait(5000));
    QCOMPARE(m_accessor->calls.last().argument, QStringLiteral("50,12,50,0,9"));
}

void tst_krelay_apply::foreignTagFails()
{
    m_accessor->script = {ScriptedAccessor::Answer::Silent};
    QSignalSpy ends(m_worker.get(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_Solidify, Rollback_None, deviceWith(2, {}))));
    m_worker->runAdapterSetting();
    m_accessor->completeNow(Tag_SetVolume, true);
    QCOMPARE(ends.count(), 1);
    QVERIFY(!ends.first().at(1).toBool());
}

void tst_krelay_apply::fifoAppliesEverySettingInOrder()
{
    m_accessor->delayMs = 5;
    QSignalSpy ends(m_worker.get(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_SetVolume, Rollback_None, deviceWith(2, {}), 10)));
    m_worker->runAdapterSetting();
    // Offered while the first runs, for another device: queued, and the running one keeps its device.
    QVERIFY(m_worker->isBusy());
    m_worker->setCurrentDevice(deviceWith(4, {}));
    QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_SetVolume, Rollback_None, deviceWith(4, {}), 20)));
    QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_SetVolume, Rollback_None, deviceWith(4, {}), 30)));
    m_worker->runAdapterSetting(); // nothing while busy
    QCOMPARE(m_accessor->calls.size(), 1);
    QTRY_COMPARE(ends.count(), 1);
    m_worker->runAdapterSetting();
    QTRY_COMPARE(ends.count(), 2);
    m_worker->runAdapterSetting();
    QTRY_COMPARE(ends.count(), 3);
    QCOMPARE(m_accessor->calls.size(), 3);
    QCOMPARE(m_accessor->calls.at(0).argument, QStringLiteral("10"));
    QCOMPARE(m_accessor->calls.at(0).destination, 2);
    QCOMPARE(m_accessor->calls.at(1).argument, QStringLiteral("20"));
    QCOMPARE(m_accessor->calls.at(1).destination, 4);
    QCOMPARE(m_accessor->calls.at(2).argument, QStringLiteral("30"));
}

void tst_krelay_apply::noneIsRefused()
{
    QVERIFY(!m_worker->addAdapterSetting(ST_AdapterSetting()));
    QCOMPARE(m_worker->queuedCount(), 0);
    for (int i = 0; i < AdapterSettingThread::MaxQueued; ++i)
        QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_Solidify, Rollback_None, deviceWith(2, {}))));
    QVERIFY(!m_worker->addAdapterSetting(settingOf(Tag_Solidify, Rollback_None, deviceWith(2, {}))));
}

void tst_krelay_apply::failureClearsTheQueue()
{
    m_accessor->script = {ScriptedAccessor::Answer::Fail};
    QSignalSpy ends(m_worker.get(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_Solidify, Rollback_None, deviceWith(2, {}))));
    QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_SwapMainBack, Rollback_None, deviceWith(2, {}))));
    m_worker->runAdapterSetting();
    QVERIFY(ends.wait(5000));
    QVERIFY(!ends.first().at(1).toBool());
    QCOMPARE(m_worker->queuedCount(), 0);
    m_worker->runAdapterSetting();
    QVERIFY(quiet());
    QCOMPARE(m_accessor->operations(), QStringList{"saveAllParas"});
}

void tst_krelay_apply::timeoutEndsOnceAndLateEndsAreDropped()
{
    // Answered long after the time-out (900 ms at this scale).
    m_accessor->delays = {2000};
    QSignalSpy ends(m_worker.get(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    QSignalSpy reports(m_worker.get(), &AdapterSettingThread::signal_NotifyCompletedApply);
    QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_Solidify, Rollback_None, deviceWith(2, {}))));
    QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_SwapMainBack, Rollback_None, deviceWith(2, {}))));
    m_worker->runAdapterSetting();
    QVERIFY(ends.wait(5000));
    QCOMPARE(ends.count(), 1);
    QVERIFY(!ends.first().at(1).toBool());
    QCOMPARE(reports.count(), 2);
    const ST_OperationRes timedOut = reports.last().first().value<ST_OperationRes>();
    QCOMPARE(timedOut.m_eTag, Tag_Solidify);
    QVERIFY(!timedOut.m_bSuccess && !timedOut.m_bInProgress);
    QCOMPARE(timedOut.m_strMessage, QStringLiteral("超时"));
    QCOMPARE(m_worker->queuedCount(), 0);
    QVERIFY(!m_worker->isBusy());

    // The next setting of the same tag is not ended by the old one's late answer.
    m_accessor->delays = {100};
    QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_Solidify, Rollback_None, deviceWith(2, {}))));
    m_worker->runAdapterSetting();
    QVERIFY(ends.wait(5000));
    QCOMPARE(ends.count(), 2);
    QVERIFY(ends.last().at(1).toBool());
    // The first setting's late answer has come, and ended nothing.
    QVERIFY(quiet());
    QCOMPARE(ends.count(), 2);
}

void tst_krelay_apply::timeouts_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("ms");
    QTest::newRow("one device") << int(Tag_SetColor) << 30000;
    QTest::newRow("preset load") << int(Tag_LoadTemplate) << 30000;
    QTest::newRow("factory reset") << int(Tag_FactoryReset) << AdapterSettingThread::FactoryResetTimeoutMs;
    QTest::newRow("firmware") << int(Tag_FirmwareUpgrade) << AdapterSettingThread::FirmwareSilenceMs;
}

void tst_krelay_apply::timeouts()
{
    QFETCH(int, tag);
    QFETCH(int, ms);
    QCOMPARE(m_worker->timeoutFor(settingOf(enum_TagApply(tag), Rollback_None, deviceWith(2, {1, 3}))),
             tag == Tag_SetColor ? 2 * ms : ms);
}

void tst_krelay_apply::switchEdidIsARollbackOk()
{
    QSignalSpy ok(m_worker.get(), &AdapterSettingThread::signal_RollbackOK);
    QSignalSpy ends(m_worker.get(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_SwitchEDID, Rollback_SwitchEDID, deviceWith(2, {}), 0x10)));
    m_worker->runAdapterSetting();
    QVERIFY(ends.wait(5000));
    QCOMPARE(ok.count(), 1);
    QCOMPARE(m_accessor->operations(), QStringList{"switchSourceEDID"});
}

void tst_krelay_apply::startReportReceiverMayQueue()
{
    QSignalSpy ends(m_worker.get(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    bool queued = false;
    connect(m_worker.get(), &AdapterSettingThread::signal_NotifyCompletedApply, this, [&](ST_OperationRes r) {
        if (r.m_bInProgress && !queued) {
            queued = true;
            QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_SwapMainBack, Rollback_None, deviceWith(2, {}))));
            m_worker->runAdapterSetting();
        }
    });
    QVERIFY(m_worker->addAdapterSetting(settingOf(Tag_SetCommParas, Rollback_None, deviceWith(2, {}))));
    m_worker->runAdapterSetting();
    QTRY_COMPARE(ends.count(), 1);
    m_worker->runAdapterSetting();
    QTRY_COMPARE(ends.count(), 2);
    QVERIFY(ends.at(0).at(1).toBool());
    QCOMPARE(m_accessor->operations(), QStringList{"swapWindows"});
}

QTEST_MAIN(tst_krelay_apply)
#include "tst_krelay_apply.moc"
