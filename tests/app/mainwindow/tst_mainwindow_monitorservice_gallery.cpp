// Screenshots of the monitoring tab of an online design for eyes: the
// real-time button usable, the other tools still disabled, a refresh step of
// the monitor server in the status bar, and the failed save of the
// monitoring configuration in red; in Chinese and in English.
#include "fixtures/GallerySupport.h"
#include "fixtures/RibbonTestSupport.h"

#include "KvTabWidget.h"
#include "MainWindow.h"
#include "MonitorRefreshResultMode.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "StatusModelController.h"
#include "StyleHelper.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

const QString Area = QStringLiteral("mainwindow");

} // namespace

class TestMainWindowMonitorServiceGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void monitoringTab_data() { gallery::addLanguageRows(); }
    void monitoringTab();

private:
    gallery::Language m_language;
    QTemporaryDir m_config;
    QTemporaryDir m_data;
};

void TestMainWindowMonitorServiceGallery::initTestCase()
{
    QVERIFY(m_config.isValid());
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    qApp->setQuitOnLastWindowClosed(false);
    qApp->setStyleSheet(StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css")));
    QVERIFY(ribbon::freshSystemConfig(m_config));
}

void TestMainWindowMonitorServiceGallery::cleanupTestCase()
{
    SystemConfigManager::deleteInstance();
}

void TestMainWindowMonitorServiceGallery::monitoringTab()
{
    QFETCH(QString, language);
    const QString suffix = gallery::suffixOf(language);
    QVERIFY2(m_language.install(language), qPrintable(language));

    MainWindow window(nullptr);
    window.setOnlineMode(true);
    QVERIFY(window.addDefaultScreen());
    window.updateLanguage();
    const int monitorTab = window.widgets().toolTabWidget()->indexOf(window.widgets().monitorWidget());
    QVERIFY(monitorTab >= 0);
    window.widgets().toolTabWidget()->setCurrentIndex(monitorTab);
    QVERIFY(window.widgets().monitorWidget()->getRealTimeMonitorBtn()->isEnabled());
    // The size of a usual desktop rather than the offscreen screen's.
    window.setWindowState(Qt::WindowNoState);
    window.resize(1366, 768);

    MonitorRefreshResultMode* step = window.monitorService()->modelController()->getRefreshResult();
    step->setCurrentTypes(1);
    step->setStrComName(QStringLiteral("COM3"));
    step->setDeviceId(0);
    step->setNetIndex(1);
    step->setConnectIndex(4);
    window.slot_notiftyMonitorDataProcess(Cmd_RefreshResult);
    QCoreApplication::processEvents();
    gallery::saveShot(&window, Area, QStringLiteral("monitor_refresh_progress_%1.png").arg(suffix));

    // A folder where the file should be: the save fails.
    QVERIFY(QDir().mkpath(MainWindow::monitorConfigFilePath()));
    window.slot_saveMonitorConfigXML();
    QDir().rmdir(MainWindow::monitorConfigFilePath());
    QCoreApplication::processEvents();
    gallery::saveShot(&window, Area, QStringLiteral("monitor_config_save_failed_%1.png").arg(suffix));
    m_language.install(QString());
}

QTEST_MAIN(TestMainWindowMonitorServiceGallery)
#include "tst_mainwindow_monitorservice_gallery.moc"
