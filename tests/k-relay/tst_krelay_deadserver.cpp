// The stand-alone window, built as the program builds it, when its folder's
// communication server is not there: missing, dying at once, or killed while
// the first device is being read. The status bar names the absent server and
// keeps naming it past its clear time; the read that met the dead server
// names the server, not the step it was at. A server killed under a
// solidify is seen from its process's end, not from the link's handshake.

#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "KRelayMainWindow.h"
#include "KvToolButton.h"
#include "MainStatusBar.h"
#include "MainToolBar.h"
#include "MainWindow.h"
#include "ModalSeam.h"
#include "PaxServerMessageProxy.h"
#include "ST_OperationRes.h"

#include <QDialog>
#include <QLabel>
#include <QSignalSpy>

#include <csignal>

using namespace KRelayTest;

namespace {

// The bound of a result's clear: the status bar's 20 s at the tests' time
// scale, with room for a loaded machine.
int clearWait()
{
    return KRelayTimeScale::scaled(MainStatusBar::ClearMs) + 30000;
}

QString rigWithSilentProtocolRead()
{
    QJsonObject root = QJsonDocument::fromJson(krelayRigText()).object();
    QJsonArray faults = root.value(QStringLiteral("faults")).toArray();
    faults.append(
        QJsonObject{{QStringLiteral("select"), QJsonObject{{QStringLiteral("addr"), QStringLiteral("0x00000004")}}},
                    {QStringLiteral("kind"), QStringLiteral("silence")}});
    root.insert(QStringLiteral("faults"), faults);
    return QString::fromUtf8(QJsonDocument(root).toJson());
}

// The running server's rig has been asked to read or write address.
bool rigSaw(quint32 address, bool write)
{
    for (const RigLogEntry& e : requestLog()) {
        if (e.request.address == address && e.request.isWrite() == write)
            return true;
    }
    return false;
}

// SIGKILL to the folder's one server.
bool killServer(const ProgramFolder& folder)
{
    const QList<ProcessEntry> servers = folder.servers();
    return servers.size() == 1 && ::kill(pid_t(servers.first().pid), SIGKILL) == 0;
}

} // namespace

class tst_krelay_deadserver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void serverNotThereStaysNamed_data();
    void serverNotThereStaysNamed();
    void serverKilledDuringTheFirstRead();
    void serverKilledDuringTheSolidify();

private:
    bool layOut(ProgramFolder& folder);
    void open();
    MainStatusBar* statusBar() const { return m_window ? m_window->findChild<MainStatusBar*>() : nullptr; }
    QString status() const { return statusBar() ? statusBar()->text() : QStringLiteral("(no status bar)"); }
    // Nothing can change the status bar any more: its clear timer does not
    // run, and no operation or request of the plug-in is under way.
    bool settled() const;

    Environment m_env;
    std::unique_ptr<KRelayMainWindow> m_window;
    QStringList m_boxes;
    ModalSeam::DialogAnswerer m_previous;
};

void tst_krelay_deadserver::initTestCase()
{
    qRegisterMetaType<ST_OperationRes>();
    QVERIFY(m_env.setUp(0.05));
    // The requests keep their real time-outs: the read met by the kill is
    // ended by the server's absence, not by its own time-out.
    LinkSettings::setTimeScale(1.0);
    // A server that is not there is given up on soon.
    LinkSettings::setRegisterPasses(10);
    m_previous = ModalSeam::setDialogAnswerer([this](QDialog* box) {
        QStringList texts;
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().trimmed().isEmpty())
                texts << label->text().trimmed();
        }
        m_boxes << texts.join(QLatin1Char(' '));
        return 1;
    });
}

void tst_krelay_deadserver::cleanup()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DeviceDataAdapterForKrelay::deleteInstance();
    MainWindow::setProgramFolder(QString());
    m_boxes.clear();
}

bool tst_krelay_deadserver::settled() const
{
    return QTest::qWaitFor(
        [this] {
            const MainStatusBar* bar = statusBar();
            const DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
            const AdapterSettingThread* worker = adapter->getSettingThread();
            const PaxServerMessageProxy* link = adapter->getServerProxy();
            return bar && !bar->isClearTimerRunning() && (!worker || (!worker->isBusy() && worker->queuedCount() == 0))
                   && (!link || link->pendingRequestCount() == 0);
        },
        30000);
}

// The program's folder with its descriptions and translations.
bool tst_krelay_deadserver::layOut(ProgramFolder& folder)
{
    return QFile::link(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Devices"),
                       folder.path() + QStringLiteral("/KRelayRC/Devices"))
           && QFile::link(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang"),
                          folder.path() + QStringLiteral("/KRelayRC/Lang"));
}

// As the stand-alone program opens: online, its folder's server restarted,
// the language of the shared file.
void tst_krelay_deadserver::open()
{
    KRelayGlobals::setOnline(true);
    m_window = std::make_unique<KRelayMainWindow>(QList<DeviceBaseInfo>(), true, nullptr);
    m_window->updateWidgetUI();
    m_window->slot_languageChanged(QStringLiteral("中文(zh-cn)"));
    m_window->show();
}

void tst_krelay_deadserver::serverNotThereStaysNamed_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::newRow("no server program") << QByteArray();
    QTest::newRow("a server that dies at once") << QByteArray("#!/bin/sh\nexit 1\n");
}

void tst_krelay_deadserver::serverNotThereStaysNamed()
{
    QFETCH(QByteArray, program);
    ProgramFolder folder;
    QVERIFY(folder.create(krelayRigText()));
    QVERIFY(layOut(folder));
    QVERIFY(QFile::remove(folder.serverPath()));
    if (!program.isEmpty()) {
        QFile file(folder.serverPath());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(program) == program.size());
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }
    MainWindow::setProgramFolder(folder.path());
    open();
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("服务未连接"), 30000);
    QCOMPARE(statusBar()->textColor(), QStringLiteral("#f04646"));
    // Nothing is left to clear it: it stays.
    QVERIFY(settled());
    QCOMPARE(status(), QStringLiteral("服务未连接"));
    qInfo("check: the status bar names the absent server in red and keeps it past its clear time");

    // The operator's Reconnect fails; its result shows, then the absence again.
    QSignalSpy reports(DeviceDataAdapterForKrelay::getInstance(),
                       &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    QTest::mouseClick(m_window->centralWindow()->getToolBar()->reconnectButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty() && !reports.last().first().value<ST_OperationRes>().m_bInProgress,
                             30000);
    QVERIFY(!reports.last().first().value<ST_OperationRes>().m_bSuccess);
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("服务未连接"), clearWait());
    QVERIFY(settled());
    QCOMPARE(status(), QStringLiteral("服务未连接"));
    qInfo("check: a failed Reconnect shows its result, and the absent server is named again after it");
}

// The rig's processors are listed, the first one's read waits on its
// protocol version, and the server is killed: the read fails naming the
// server, and the status bar keeps saying so.
void tst_krelay_deadserver::serverKilledDuringTheFirstRead()
{
    ProgramFolder folder;
    QVERIFY(folder.create(rigWithSilentProtocolRead().toUtf8()));
    QVERIFY(layOut(folder));
    MainWindow::setProgramFolder(folder.path());
    QList<ST_OperationRes> ends;
    open();
    connect(DeviceDataAdapterForKrelay::getInstance(), &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply, this,
            [&ends](ST_OperationRes r) {
                if (r.m_eTag == Tag_RefreshDevice && !r.m_bInProgress)
                    ends.append(r);
            });
    // The read reached the protocol version, which the rig leaves unanswered.
    QTRY_VERIFY_WITH_TIMEOUT(rigSaw(0x00000004, false), 30000);
    QVERIFY(ends.isEmpty());
    QVERIFY(killServer(folder));
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 30000);
    QVERIFY(!ends.first().m_bSuccess);
    QCOMPARE(ends.first().m_strMessage, QStringLiteral("服务退出"));
    qInfo("check: the read ended failed, naming the server (\"%s\"), not the protocol version's read",
          qPrintable(ends.first().m_strMessage));
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("服务退出"), clearWait());
    QVERIFY(settled());
    QCOMPARE(status(), QStringLiteral("服务退出"));
    QCOMPARE(statusBar()->textColor(), QStringLiteral("#f04646"));
    QCOMPARE(ends.size(), 1);
    qInfo("check: the status bar keeps naming the exited server past its clear time");
}

// The device read, the operator's solidify under way (its save left
// unanswered), the server killed outright: the solidify fails naming the
// server, nothing says it succeeded, and the status bar names the exited
// server from then on. The link's handshake is far beyond the test's
// bounds: only the watch of the server's process can have told.
void tst_krelay_deadserver::serverKilledDuringTheSolidify()
{
    LinkSettings::setHandshakeMs(600000);
    const auto handshake = qScopeGuard([] { LinkSettings::setHandshakeMs(250); });
    ProgramFolder folder;
    QVERIFY(folder.create(krelayRigText()));
    QVERIFY(layOut(folder));
    MainWindow::setProgramFolder(folder.path());
    QList<ST_OperationRes> refreshes;
    QList<ST_OperationRes> solidifies;
    open();
    connect(DeviceDataAdapterForKrelay::getInstance(), &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply, this,
            [&](ST_OperationRes r) {
                if (r.m_eTag == Tag_RefreshDevice && !r.m_bInProgress)
                    refreshes.append(r);
                if (r.m_eTag == Tag_Solidify && !r.m_bInProgress)
                    solidifies.append(r);
            });
    QTRY_VERIFY_WITH_TIMEOUT(!refreshes.isEmpty(), 60000);
    QVERIFY2(refreshes.first().m_bSuccess, qPrintable(refreshes.first().m_strMessage));
    QVERIFY(settled());
    QVERIFY(DeviceDataAdapterForKrelay::getInstance()->getSelectedParas());

    QVERIFY(armFault(R"({"kind": "silence", "select": {"addr": "0x01000001"}, "nth": 1, "count": 1})") > 0);
    QVERIFY(clearRequestLog());
    m_boxes.clear();
    QTest::mouseClick(m_window->centralWindow()->getToolBar()->solidifyButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(rigSaw(0x01000001, true), 30000);
    QVERIFY(solidifies.isEmpty());
    QVERIFY(killServer(folder));
    QTRY_COMPARE_WITH_TIMEOUT(solidifies.size(), 1, 30000);
    QVERIFY(!solidifies.first().m_bSuccess);
    QCOMPARE(solidifies.first().m_strMessage, QStringLiteral("服务退出"));
    QCOMPARE(DeviceDataAdapterForKrelay::getInstance()->linkFailure(), DeviceDataAdapterForKrelay::LinkFailure::Exited);
    qInfo("check: the solidify ended failed, naming the server; the link is down as exited");
    QVERIFY(settled());
    QCOMPARE(status(), QStringLiteral("服务退出"));
    QCOMPARE(solidifies.size(), 1);
    for (const QString& box : qAsConst(m_boxes))
        QVERIFY2(!box.contains(QStringLiteral("成功")), qPrintable(box));
    qInfo("check: no box said the solidify succeeded; the status bar keeps naming the exited server");
}

QTEST_MAIN(tst_krelay_deadserver)
#include "tst_krelay_deadserver.moc"
