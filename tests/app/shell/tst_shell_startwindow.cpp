// The start window before any server is involved: the program's version from
// "Ver.ini" against the one the configuration remembers (a new version puts
// the cabinet limit back to its default), and dragging the frameless window.

#include "fixtures/AdapterTestSupport.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "ProgramFolder.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The location is looked up at every call, since Qt derives it from the application name and the
// environment in force at that moment.
QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + AppConstants::DatasFolder;
}

// The configuration a previous run left: its version and its cabinet limit.
bool writeConfig(const QString& version, int maxCabinets)
{
    // Drops whatever an earlier row or guider left in the singleton, so the load below starts from
    // a new instance.
    SystemConfigManager::deleteInstance();
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    if (!manager->loadSystemConfig(AppConstants::ConfigFile, configFolder()))
        return false;
    manager->getSystemConfig()->setVersion(version);
    manager->getSystemConfig()->setMaxCabinetNum(maxCabinets);
    // The result is held in a variable because the instance must go before returning: the next
    // AppGuider then has to take its values from the file, not from memory.
    const bool written = manager->writeSystemConfig(AppConstants::ConfigFile, configFolder());
    SystemConfigManager::deleteInstance();
    return written;
}

} // namespace

class TestShellStartWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_env.setUp());
        QVERIFY(m_program.isValid());
        // Must precede the first AppGuider; versionOfTheProgram() puts its "Ver.ini" into this
        // same folder.
        ProgramFolder::setPath(m_program.path());
    }

    void versionOfTheProgram_data()
    {
        QTest::addColumn<QByteArray>("verIni");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("maxCabinets");
        // Each row starts with a stored limit of 900, so 900 afterwards means kept and 2500 means
        // reset.
        QTest::newRow("same version keeps the limit") << QByteArray("[General]\nVer=2.1.0\n") << "2.1.0" << "2.1.0" << 900;
        QTest::newRow("new version resets the limit") << QByteArray("[General]\nVer=2.2.0\n") << "2.1.0" << "2.2.0" << 2500;
        // The empty array means that no file is written at all, and the remembered "2.1.0" gives
        // way to an empty version.
        QTest::newRow("no Ver.ini resets a known version") << QByteArray() << "2.1.0" << "" << 2500;
    }
    void versionOfTheProgram()
    {
        QFETCH(QByteArray, verIni);
        QFETCH(QString, remembered);
        QFETCH(QString, version);
        QFETCH(int, maxCabinets);
        const QString iniPath = m_program.filePath(AppConstants::VerIni);
        // The rows share one folder: without this, the last row would still find the 2.2.0 file of
        // the row before.
        QFile::remove(iniPath);
        if (!verIni.isEmpty()) {
            QFile ini(iniPath);
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(verIni);
        }
        QVERIFY(writeConfig(remembered, 900));

        // Construction alone has to bring the configuration up to date; neither initialize() nor
        // show() is called before the checks.
        AppGuider guider;
        const SystemConfig* config = SystemConfigManager::getInstance()->getSystemConfig();
        QCOMPARE(config->getVersion(), version);
        QCOMPARE(config->getMaxCabinetNum(), maxCabinets);
    }

    void draggingMovesTheWindow()
    {
        AppGuider guider;
        guider.move(100, 100);
        guider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&guider));
        // Read back once exposed, as a window manager may place the window elsewhere than at 100,
        // 100.
        const QPoint start = guider.pos();
        // Without a press on the window (a button held since elsewhere) it stays.
        QMouseEvent hover(QEvent::MouseMove, QPointF(20, 20), guider.mapToGlobal(QPoint(20, 20)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&guider, &hover);
        QCOMPARE(guider.pos(), start);

        QTest::mousePress(&guider, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QMouseEvent drag(QEvent::MouseMove, QPointF(60, 40), guider.mapToGlobal(QPoint(60, 40)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&guider, &drag);
        // Pressed at 10, 10 and dragged to 60, 40: a window at 100, 100 lands at 150, 130.
        QCOMPARE(guider.pos(), start + QPoint(50, 30));
        QTest::mouseRelease(&guider, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));

        // After the release a move with the button held (pressed elsewhere) does not drag.
        const QPoint dropped = guider.pos();
        // Were the drag still active, this move would shift the window by 80, 80, counted from the
        // old press at 10, 10.
        QMouseEvent stray(QEvent::MouseMove, QPointF(90, 90), guider.mapToGlobal(QPoint(90, 90)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&guider, &stray);
        QCOMPARE(guider.pos(), dropped);
    }

private:
    AdapterTest::Environment m_env;
    QTemporaryDir m_program;
};

QTEST_MAIN(TestShellStartWindow)
#include "tst_shell_startwindow.moc"
