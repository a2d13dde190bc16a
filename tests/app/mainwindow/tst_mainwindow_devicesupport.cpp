// The device support file installed beside the program: the main window
// reads it while it is built, so the features it lists (rotation, coaxial
// output ports, real-time send) are offered for those models only.
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "fixtures/RibbonTestSupport.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestMainWindowDeviceSupport : public QObject
{
    Q_OBJECT

private slots:
    void windowReadsTheInstalledFile();
};

void TestMainWindowDeviceSupport::windowReadsTheInstalledFile()
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir program;
    QTemporaryDir config;
    QVERIFY(program.isValid() && config.isValid());
    ProgramFolder::setPath(program.path());
    QVERIFY(ribbon::freshSystemConfig(config));
    // The file as the build installs it, where the program looks for it.
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/deciveSupport");
    const bool made = !QFileInfo::exists(installed);
    QVERIFY(QDir().mkpath(installed));
    const QString file = installed + QStringLiteral("/deviceSupport.xml");
    QFile::remove(file);
    QVERIFY(QFile::copy(QStringLiteral(TESSMATE_BIN_DIR "/deciveSupport/deviceSupport.xml"),
                        file));
    const DeviceSupportConfig* support = DeviceSupportControl::getInstance()->getDeviceSupportConfig();
    QVERIFY(support);
    QVERIFY(support->getDevicesSurpportRotationList().isEmpty());
    {
        MainWindow window(nullptr);
        // What the installed file lists, and nothing it does not.
        QVERIFY(support->isDeviceRotationSupported(24838));
        QVERIFY(support->isDeviceRotationSupported(4356));
        QVERIFY(support->isSendcardCoaxialSupported(24838));
        QVERIFY(!support->isDeviceRotationSupported(1));
    }
    QFile::remove(file);
    if (made)
        QDir().rmdir(installed);
}

QTEST_MAIN(TestMainWindowDeviceSupport)
#include "tst_mainwindow_devicesupport.moc"
