// The monitoring settings of the real main window over a stored
// configuration, on the monitoring rig (two stored screens), with the monitor
// server started by the window from a program folder copy. The stored
// configuration gives the rig's two screens different thresholds, fan
// settings and error-rate read counts. Checks:
//  1. the settings, opened with the ribbon's button, show the first
//     screen's values (its fan collected) and write nothing;
//  2. on either screen alone, "全选" (clicked until every screen is
//     ticked, as a user does from the half state) keeps that screen's values
//     on the page;
//  3. the error-rate page, opened with the ribbon's button, offers each
//     screen's stored read count on its tab.
#include "fixtures/RigFileSupport.h"
#include "fixtures/StatusHostTestSupport.h"

#include "CheckBoxEx.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "LabelEx.h"
#include "MainWindow.h"
#include "MonitorConfigData.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "ProcessInitiation.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "ScreenModelData.h"
#include "ScreenMonitorConfig.h"
#include "ScreenUnitModelData.h"
#include "SerializeController.h"
#include "StatusModelController.h"
#include "TempretureConfigInfo.h"
#include "fixtures/RibbonTestSupport.h"

#include "ErrorRateCheck.h"
#include "KvTabBar.h"
#include "MonitorConfigWidget.h"
#include "MonitorContentDataItemWidget.h"
#include "MonitorHub.h"
#include "ScreenBoxSelecte.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace monitorhub;
using namespace StatusHostTest;

namespace {

// What one screen's stored configuration holds, and what the page shows of it.
struct Stored
{
    QString name;
    bool fan;
    int fanThreshold;
    int errorRate;
    double temperature;
    int readCount;
};

// The reader names the rig's unnamed stored screens in port order.
const QList<Stored> Screens{{QStringLiteral("Screen (S-1)"), true, 3000, 10, 50, 3},
                            {QStringLiteral("Screen (S-2)"), false, 2000, 60, 70, 4}};

QByteArray storedConfig()
{
    StatusModelController model;
    QList<ScreenMonitorConfig*> screens;
    for (const Stored& s : Screens) {
        auto* screen = new ScreenMonitorConfig;
        screen->setStrScreenName(s.name);
        screen->setStrKeyName(s.name);
        // Fans are read from the monitor cards: both screens collect them.
        screen->setIsCollectMonitorCardInfo(true);
        screen->setIsCollectFan(s.fan);
        screen->setCheckErrorRateNum(s.readCount);
        screen->setThresholdPaulsNum(s.fanThreshold);
        screen->setThresholdErrorRate(s.errorRate);
        screen->getTempretureConfigInfo()->setThresholdVal(s.temperature);
        screens << screen;
    }
    model.getMonitorConfigData()->setLsScreenConfigData(screens, false);
    SerializeController serializer;
    serializer.modelController = &model;
    return serializer.serializeConfigData();
}

QString firstLabel(MonitorConfigWidget* page, int row)
{
    const QList<QLabel*> labels = page->rowControl(row)->labelCombination()->findChildren<QLabel*>();
    return labels.isEmpty() ? QString() : labels.first()->text();
}

// The values the page shows, as the stored record of a screen reads on it.
QStringList shown(MonitorConfigWidget* page)
{
    QCheckBox* fan = page->rowCheckBox(MonitorConfigWidget::RowFan);
    return {QStringLiteral("fan %1%2").arg(fan->isChecked() ? "on" : "off", fan->isEnabled() ? "" : " (disabled)"),
            firstLabel(page, MonitorConfigWidget::RowFan), firstLabel(page, MonitorConfigWidget::RowErrorRate),
            firstLabel(page, MonitorConfigWidget::RowTemperature)};
}

QStringList expected(const Stored& s)
{
    return {QStringLiteral("fan %1").arg(s.fan ? "on" : "off"), QStringLiteral("%1 转/分").arg(s.fanThreshold),
            QStringLiteral("%1 个").arg(s.errorRate), QStringLiteral("%1 °C").arg(s.temperature)};
}

QStringList ticked(MonitorConfigWidget* page)
{
    QStringList names;
    for (QCheckBox* box : page->screenSelector()->screenBoxes()) {
        if (box->isChecked())
            names << box->property("checkBoxData").toString();
    }
    return names;
}

} // namespace

class TestE2eMonitorSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void theSettingsShowTheFirstScreen();
    void selectAllKeepsTheScreenShown_data();
    void selectAllKeepsTheScreenShown();
    void errorRateReadCountIsStored();

private:
    QList<ProcessEntry> programFolderServers() const
    {
        return ProcessControl::findByNameUnder(ProcessControl::executableName(QStringLiteral("statushost")),
                                               m_folder.path());
    }
    MonitorConfigWidget* openSettings();
    QByteArray liveConfig() const;

    QTemporaryDir m_data;
    QTemporaryDir m_config;
    Environment m_env;
    ServerLink::ServerProcess m_server;
    HostFolder m_folder;
    std::unique_ptr<MainWindow> m_window;
    StatusModelController* m_model = nullptr;
};

void TestE2eMonitorSettings::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_config.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_env.setUp());
    QVERIFY(m_env.writeRig(RigFileSupport::textWithBlobPaths(
        QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/rigs/"), QStringLiteral("monitor.json"), 50)));
    QVERIFY(m_folder.create());
    ProgramFolder::setPath(m_folder.path());
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));

    const QString path = MainWindow::monitorConfigFilePath();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(storedConfig()) > 0);
    file.close();

    m_window = std::make_unique<MainWindow>(nullptr);
    m_window->resize(1600, 1000);
    m_window->show();
    m_window->setOnlineMode(true);
    QSignalSpy started(m_window.get(), &MainWindow::signal_monitorServiceStarted);
    KvTabWidget* tabs = m_window->widgets().toolTabWidget();
    tabs->setCurrentIndex(tabs->indexOf(m_window->widgets().monitorWidget()));
    MonitorHub* hub = m_window->widgets().monitorHub();
    QVERIFY(hub);
    LabelEx* hint = nullptr;
    for (LabelEx* label : hub->findChildren<LabelEx*>()) {
        if (label->text().contains(QStringLiteral("获取监控数据")))
            hint = label;
    }
    QVERIFY(hint);
    emit hint->signal_mouseclicked();
    QVERIFY(started.wait(MonitorServiceController::ServerStartBoundMs + 5000));
    m_model = m_window->monitorService()->modelController();
    auto names = [this] {
        QStringList out;
        for (ScreenUnitModelData* screen : m_model->getScreenModeData()->getListScreenUnitModelData())
            out << screen->getStrScreenName();
        return out;
    };
    QTRY_COMPARE_WITH_TIMEOUT(names(), (QStringList{Screens.at(0).name, Screens.at(1).name}), 30000);
    // The screens' cabinets arrive after their names, and each adds its own
    // configuration: the settings are looked at once every cabinet has one.
    auto configured = [this] {
        const QList<ScreenUnitModelData*> screens = m_model->getScreenModeData()->getListScreenUnitModelData();
        const QList<ScreenMonitorConfig*> configs = m_model->getMonitorConfigData()->getLsScreenConfigData();
        for (ScreenUnitModelData* screen : screens) {
            const int cabinets = screen->getListModelScanCardUnion().size();
            auto config = std::find_if(configs.begin(), configs.end(), [screen](ScreenMonitorConfig* c) {
                return c->getStrScreenName() == screen->getStrScreenName();
            });
            if (cabinets == 0 || config == configs.end() || (*config)->getListCabinetsInScreen().size() != cabinets)
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(configured(), 30000);
    QVERIFY(m_window->widgets().monitorWidget()->getMonitorConfigureBtn()->isEnabled());
}

void TestE2eMonitorSettings::cleanupTestCase()
{
    m_window.reset();
    for (const ProcessEntry& entry : programFolderServers())
        ProcessControl::terminate(entry.pid, 3000);
    m_server.kill();
    ProgramFolder::setPath(QString());
    SystemConfigManager::deleteInstance();
    ProcessInitiation::deleteInstance();
}

MonitorConfigWidget* TestE2eMonitorSettings::openSettings()
{
    m_window->widgets().monitorWidget()->getMonitorConfigureBtn()->click();
    MonitorHub* hub = m_window->widgets().monitorHub();
    // The library's hidden classes are read through their inline accessors.
    if (!hub->configurationPage()->inherits("monitorhub::MonitorConfigWidget"))
        return nullptr;
    auto* page = static_cast<MonitorConfigWidget*>(hub->configurationPage());
    const bool loaded = QTest::qWaitFor(
        [page] {
            return page->isVisible() && !page->isUpdating() && page->screenSelector()->screenBoxes().size() == 2;
        },
        10000);
    return loaded ? page : nullptr;
}

// The live configuration as JSON, written from a copy: the writer also
// stores what it writes as the saved configuration.
QByteArray TestE2eMonitorSettings::liveConfig() const
{
    StatusModelController copy;
    copy.setMonitorConfigData(m_model->getMonitorConfigData());
    SerializeController writer;
    writer.modelController = &copy;
    return writer.serializeConfigData();
}

void TestE2eMonitorSettings::theSettingsShowTheFirstScreen()
{
    const QByteArray before = liveConfig();
    MonitorConfigWidget* page = openSettings();
    QVERIFY(page);
    QCOMPARE(ticked(page), (QStringList{Screens.at(0).name, Screens.at(1).name}));
    QCOMPARE(shown(page), expected(Screens.at(0)));
    QVERIFY(page->monitorCardBox()->isChecked());
    QVERIFY(page->rowButton(MonitorConfigWidget::RowFan)->isEnabled());
    // Showing is no edit.
    QCOMPARE(liveConfig(), before);
}

void TestE2eMonitorSettings::selectAllKeepsTheScreenShown_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("on the first screen") << 0;
    QTest::newRow("on the second screen") << 1;
}

void TestE2eMonitorSettings::selectAllKeepsTheScreenShown()
{
    QFETCH(int, screen);
    MonitorConfigWidget* page = openSettings();
    QVERIFY(page);
    const QList<QCheckBox*> boxes = page->screenSelector()->screenBoxes();
    QCheckBox* selectAll = page->screenSelector()->selectAllBox();
    // Both ticked, as the settings open.
    for (QCheckBox* box : boxes) {
        if (!box->isChecked())
            box->click();
    }
    const QByteArray before = liveConfig();
    boxes.at(1 - screen)->click();
    QCOMPARE(ticked(page), QStringList{Screens.at(screen).name});
    QCOMPARE(shown(page), expected(Screens.at(screen)));

    // From the half state the first click clears every box, the next ticks
    // them all.
    for (int clicks = 0; clicks < 2 && ticked(page).size() < 2; ++clicks)
        selectAll->click();
    QCOMPARE(ticked(page), (QStringList{Screens.at(0).name, Screens.at(1).name}));
    QCOMPARE(page->selectedScreens(), (QList<QString>{Screens.at(0).name, Screens.at(1).name}));
    QCOMPARE(shown(page), expected(Screens.at(screen)));
    QCOMPARE(liveConfig(), before);
}

void TestE2eMonitorSettings::errorRateReadCountIsStored()
{
    m_window->widgets().monitorWidget()->getErrorRateTestBtn()->click();
    MonitorHub* hub = m_window->widgets().monitorHub();
    QVERIFY(hub->errorRatePage()->inherits("monitorhub::ErrorRateCheck"));
    auto* page = static_cast<ErrorRateCheck*>(hub->errorRatePage());
    QTRY_VERIFY_WITH_TIMEOUT(page->isVisible() && page->tabWidget()->count() == 2, 10000);
    QTabBar* bar = page->tabWidget()->getTabBar()->getTabBar();
    for (int click = 0; click < 2; ++click) {
        const QString title = bar->tabText(bar->currentIndex());
        const auto stored
            = std::find_if(Screens.begin(), Screens.end(), [&](const Stored& s) { return s.name == title; });
        QVERIFY2(stored != Screens.end(), qPrintable(title));
        QCOMPARE(page->readCountBox()->value(), stored->readCount);
        // The other screen's tab.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1 - bar->currentIndex()).center());
        QVERIFY(bar->tabText(bar->currentIndex()) != title);
    }
}

QTEST_MAIN(TestE2eMonitorSettings)
#include "tst_e2e_monitorsettings.moc"
