// The monitoring road end to end: the real main window offscreen against the
// communication server and its rig and the monitor server of a program
// folder copy, started by the window itself. Checks, in order:
//  1. the Monitor tab makes the monitoring window once; the ribbon's
//     real-time button starts nothing;
//  2. the hint starts the monitor server once;
//  3. commands 13, 0, 9 and then 2 bring the rig's screen as a tab, with as
//     many cabinets as the rig has, every one online and normal;
//  4. the error-rate button opens its page with the screen; a check of it
//     ends with one green status-bar result;
//  5. the version button opens its page;
//  6. the language switch relabels the monitoring window;
//  7. the monitor server killed: the next check ends red within its
//     time-out and the canvas keeps its cabinets;
//  8. offline hides the monitoring window.
#include "StatusHostTestSupport.h"

#include "CabinetBaseItem.h"
#include "CabinetInScreenModelData.h"
#include "GallerySupport.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "LabelEx.h"
#include "MainWindow.h"
#include "MonitorHub.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "ProcessInitiation.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "RibbonTestSupport.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "StatusModelController.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

using namespace StatusHostTest;

class TestE2eMonitoring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void monitoringRoad();

private:
    QList<ProcessEntry> programFolderServers() const
    {
        return ProcessControl::findByNameUnder(ProcessControl::executableName(QStringLiteral("statushost")),
                                               m_folder.path());
    }

    QTemporaryDir m_data;
    QTemporaryDir m_config;
    Environment m_env;
    ServerLink::ServerProcess m_server;
    HostFolder m_folder;
};

namespace {

QObject* pageOf(MonitorHub* hub, const char* className)
{
    for (QFrame* frame : hub->findChildren<QFrame*>()) {
        if (QLatin1String(frame->metaObject()->className()) == QLatin1String(className))
            return frame;
    }
    return nullptr;
}

QList<CabinetBaseItem*> cabinetItemsOf(QWidget* page)
{
    QList<CabinetBaseItem*> items;
    for (QGraphicsView* view : page->findChildren<QGraphicsView*>()) {
        if (!view->scene() || !view->isVisibleTo(page))
            continue;
        for (QGraphicsItem* item : view->scene()->items()) {
            if (auto* cabinet = dynamic_cast<CabinetBaseItem*>(item))
                items << cabinet;
        }
    }
    return items;
}

PushButtonEx* refreshButtonOf(QWidget* page)
{
    for (PushButtonEx* button : page->findChildren<PushButtonEx*>()) {
        if (button->property("class").toString() == QLatin1String("RefreshPushBtnActive"))
            return button;
    }
    return nullptr;
}

} // namespace

void TestE2eMonitoring::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_config.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_env.setUp());
    QVERIFY(m_folder.create());
    ProgramFolder::setPath(m_folder.path());
    QVERIFY(programFolderServers().isEmpty());
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
}

void TestE2eMonitoring::cleanupTestCase()
{
    for (const ProcessEntry& entry : programFolderServers())
        ProcessControl::terminate(entry.pid, 3000);
    m_server.kill();
    ProgramFolder::setPath(QString());
    SystemConfigManager::deleteInstance();
    ProcessInitiation::deleteInstance();
}

void TestE2eMonitoring::monitoringRoad()
{
    MainWindow window(nullptr);
    window.resize(1600, 1000);
    window.show();
    window.setOnlineMode(true);
    QSignalSpy started(&window, &MainWindow::signal_monitorServiceStarted);

    // 1.
    window.widgets().monitorWidget()->getRealTimeMonitorBtn()->click();
    QVERIFY(!window.widgets().monitorHub());
    window.widgets().toolTabWidget()->setCurrentIndex(window.widgets().toolTabWidget()->indexOf(window.widgets().monitorWidget()));
    MonitorHub* hub = window.widgets().monitorHub();
    QVERIFY(hub);
    QVERIFY(!window.monitorService()->isStarted());
    QObject* realTime = pageOf(hub, "RealTimeMonitor");
    QObject* errorRate = pageOf(hub, "ErrorRateCheck");
    QVERIFY(realTime && errorRate);

    // 2.
    LabelEx* hint = nullptr;
    for (LabelEx* label : hub->findChildren<LabelEx*>()) {
        if (label->text().contains(QStringLiteral("获取监控数据")))
            hint = label;
    }
    QVERIFY(hint);
    emit hint->signal_mouseclicked();
    QVERIFY(started.wait(MonitorServiceController::ServerStartBoundMs + 5000));
    QCOMPARE(programFolderServers().size(), 1);

    // 3.
    StatusModelController* model = window.monitorService()->modelController();
    auto rigScreens = [model] {
        ScreenModelData* screens = model->getScreenModeData();
        return screens ? screens->getListScreenUnitModelData() : QList<ScreenUnitModelData*>();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!rigScreens().isEmpty(), 30000);
    auto* tabs = hub->realTimePage()->findChild<QTabBar*>(QStringLiteral("TabBarRd"));
    QVERIFY(tabs);
    QTRY_COMPARE_WITH_TIMEOUT(tabs->count(), rigScreens().size(), 10000);
    QCOMPARE(tabs->tabText(0), rigScreens().first()->getStrScreenName());
    const int rigCabinets = rigScreens().first()->getListModelScanCardUnion().size();
    QVERIFY(rigCabinets > 0);
    QTRY_COMPARE_WITH_TIMEOUT(cabinetItemsOf(hub->realTimePage()).size(), rigCabinets, 10000);
    for (CabinetBaseItem* item : cabinetItemsOf(hub->realTimePage())) {
        QVERIFY(!item->getIsDrawOffline());
        QCOMPARE(item->cabinetBackGroundColor(), QColor(91, 177, 74));
    }
    QTRY_COMPARE_WITH_TIMEOUT(window.statusText(), QStringLiteral("实时监控刷新成功!"), 10000);
    QCOMPARE(programFolderServers().size(), 1);

    // 4.
    KvToolButton* errorRateButton = window.widgets().monitorWidget()->getErrorRateTestBtn();
    QVERIFY(errorRateButton->isEnabled());
    errorRateButton->click();
    QVERIFY(hub->errorRatePage()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(cabinetItemsOf(hub->errorRatePage()).size(), rigCabinets, 10000);
    PushButtonEx* check = refreshButtonOf(hub->errorRatePage());
    QVERIFY(check);
    window.setStatusBarMsg(QString(), false);
    check->click();
    QTRY_COMPARE_WITH_TIMEOUT(window.statusText(), QStringLiteral("误码率信息刷新成功！"), 30000);
    QCOMPARE(window.statusColor(), QColor(230, 230, 230));

    // 5.
    window.widgets().monitorWidget()->getVersionInfoBtn()->click();
    QVERIFY(hub->versionPage()->isVisible());
    QVERIFY(!hub->errorRatePage()->isVisible());

    // 6.
    {
        gallery::Language english;
        QVERIFY(english.install(QStringLiteral("en")));
        window.updateLanguage();
        QCOMPARE(check->text(), QStringLiteral("Refresh"));
    }
    window.updateLanguage();
    QCOMPARE(check->text(), QStringLiteral("刷新"));

    // 7.
    errorRate->setProperty("waitTimeout", 3000);
    for (const ProcessEntry& entry : programFolderServers())
        ProcessControl::terminate(entry.pid, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(programFolderServers().isEmpty(), 10000);
    window.widgets().monitorWidget()->getErrorRateTestBtn()->click();
    window.setStatusBarMsg(QString(), false);
    check->click();
    QTRY_COMPARE_WITH_TIMEOUT(window.statusText(), QStringLiteral("误码率信息刷新失败！"), 10000);
    QCOMPARE(window.statusColor(), QColor(240, 70, 70));
    QCOMPARE(cabinetItemsOf(hub->errorRatePage()).size(), rigCabinets);
    QObject* dialog = errorRate->property("processingDialog").value<QObject*>();
    QVERIFY(dialog);
    QVERIFY(!qobject_cast<QWidget*>(dialog)->isVisible());

    // 8.
    window.setOnlineMode(false);
    QVERIFY(hub->isHidden());
}

QTEST_MAIN(TestE2eMonitoring)
#include "tst_e2e_monitoring.moc"
