// The synchronous accessor operations over a proxy that takes every request
// and never completes one: the wait ends by the request lane's time-out with
// the report the link's own time-out gives, and an accessor deleted while it
// waits lets the wait return.

#include "DeviceBase.h"
#include "IPaxServerBaseProxy.h"
#include "LinkSettings.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "ResultDataOfDevice.h"
#include "ScanBoardMsg.h"
#include "ScannerAccessor.h"
#include "SendCardAccessor.h"
#include "fixtures/StubProxy.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

class SilentProxy : public StubProxy
{
public:
    ~SilentProxy() override { qDeleteAll(held); }
    bool SendRequestReadData(PackageRequestReadData* p) override { return hold(p); }
    bool SendRequestWriteData(PackageRequestWriteData* p) override { return hold(p); }

    QList<PackageBase*> held;

private:
    bool hold(PackageBase* p)
    {
        held << p;
        return true;
    }
};

struct Report
{
    int kind = -1;
    int comm = -1;
    int pack = -1;
    bool isWrite = false;
    QList<int> flags;
};

QList<Report>* g_reports = nullptr;

void record(ResultDataBase* base)
{
    std::unique_ptr<ResultDataBase> owned(base);
    auto* r = qobject_cast<ResultDataOfDevice*>(base);
    QVERIFY(r);
    Report report;
    report.kind = r->resultType();
    report.comm = r->commResult();
    report.pack = r->packageResult();
    report.isWrite = r->isWrite();
    for (int i = 0; i < ResultOperationFlags::Count; ++i) {
        if (r->operationFlags.at(i))
            report.flags << i;
    }
    g_reports->append(report);
}

// The lane's time-out warnings seen while countTimeOuts is installed; every
// message goes on to the handler it replaced.
std::atomic<int> g_timeOuts{0};
QtMessageHandler g_passOn = nullptr;

void countTimeOuts(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("no completion in time")))
        ++g_timeOuts;
    if (g_passOn)
        g_passOn(type, context, text);
}

DeviceBase target()
{
    DeviceBase d;
    d.portName = QStringLiteral("COM7");
    return d;
}

} // namespace

class TestAccessorSilence : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sendEndsByTheLaneTimeOut_data();
    void sendEndsByTheLaneTimeOut();
    void deletedWhileItWaits_data();
    void deletedWhileItWaits();

private:
    std::unique_ptr<SilentProxy> m_proxy;
    QList<Report> m_reports;
};

void TestAccessorSilence::init()
{
    // The lane gives up after the request's 3000 ms and its own second.
    LinkSettings::setTimeoutMarginMs(0);
    m_reports.clear();
    g_reports = &m_reports;
    m_proxy = std::make_unique<SilentProxy>();
}

void TestAccessorSilence::cleanup()
{
    // The accessors' lanes free themselves once the proxy has gone: told by
    // a queued call, gone by a deferred delete.
    m_proxy.reset();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_reports = nullptr;
    LinkSettings::reset();
}

void TestAccessorSilence::sendEndsByTheLaneTimeOut_data()
{
    QTest::addColumn<bool>("scanner");
    QTest::addColumn<int>("flag");
    QTest::newRow("receiving-card brightness") << true << int(ResultOperationFlags::GlobalBrightnessWrittenIndex);
    QTest::newRow("sending-card save") << false << 18;
}

void TestAccessorSilence::sendEndsByTheLaneTimeOut()
{
    QFETCH(bool, scanner);
    QFETCH(int, flag);
    if (scanner) {
        ScannerAccessor accessor(m_proxy.get());
        connect(&accessor, &HardwareInteractBase::OnNotifyCompletedEvent, this, &record);
        accessor.setWriteDeviceList({target()});
        ScanBoardMsg set;
        set.globalBrightness = 7;
        accessor.SendGlobalBrightness(set);
        QVERIFY(!accessor.isSending());
    } else {
        SendCardAccessor accessor(m_proxy.get());
        connect(&accessor, &HardwareInteractBase::OnNotifyCompletedEvent, this, &record);
        accessor.SaveParameter({target(), target()});
    }
    // Returned with one report; nothing more was sent after the silent request.
    QCOMPARE(m_proxy->held.size(), 1);
    QCOMPARE(m_reports.size(), 1);
    QCOMPARE(m_reports.first().kind, int(ResultCommFailed));
    QCOMPARE(m_reports.first().comm, int(CommResults::timeout));
    QCOMPARE(m_reports.first().pack, int(PackageResults::ok));
    QVERIFY(m_reports.first().isWrite);
    QCOMPARE(m_reports.first().flags, QList<int>{flag});
}

void TestAccessorSilence::deletedWhileItWaits_data()
{
    QTest::addColumn<bool>("scanner");
    QTest::newRow("receiving-card send") << true;
    QTest::newRow("sending-card save") << false;
}

void TestAccessorSilence::deletedWhileItWaits()
{
    QFETCH(bool, scanner);
    QPointer<HardwareInteractBase> accessor;
    if (scanner)
        accessor = new ScannerAccessor(m_proxy.get());
    else
        accessor = new SendCardAccessor(m_proxy.get());
    connect(accessor.data(), &HardwareInteractBase::OnNotifyCompletedEvent, this, &record);
    QTimer::singleShot(20, this, [&accessor] { delete accessor.data(); });
    g_timeOuts = 0;
    g_passOn = qInstallMessageHandler(countTimeOuts);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(g_passOn); });
    if (auto* card = qobject_cast<ScannerAccessor*>(accessor.data())) {
        card->setWriteDeviceList({target()});
        card->SendGlobalBrightness(ScanBoardMsg());
    } else {
        qobject_cast<SendCardAccessor*>(accessor.data())->SaveParameter({target()});
    }
    // Back at once (before the request's time-out), without a report and
    // without touching the deleted accessor.
    QVERIFY(accessor.isNull());
    QCOMPARE(g_timeOuts.load(), 0);
    QVERIFY(m_reports.isEmpty());
    QCOMPARE(m_proxy->held.size(), 1);
}

QTEST_GUILESS_MAIN(TestAccessorSilence)
#include "tst_accessor_silence.moc"
