// The saves that only a window drives, under one failing file call on
// their file each: the project (the ribbon's Save over a saved project) and
// the monitoring configuration (the configuration page's Save). The fault
// library is linked into this process, since the windows are driven here.
// The old file stays whole or the new one is, a failure is said (a box, the
// status line; never success), nothing else in the file's folder changes,
// and the next Save without the fault is a normal one.
#include "../../fixtures/iofault/iofault.h"
#include "ProjectTestSupport.h"
#include "shell/ShellTestSupport.h"

#include "KvTabWidget.h"
#include "MainWindowWidgets.h"
#include "MonitorConfigData.h"
#include "MonitorHub.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "ProjectToolWidget.h"
#include "StatusModelController.h"
#include "SystemConfigManager.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace projecttest;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder's entries but the archive: names, sizes and times.
QStringList listing(const QString& folder, const QString& archive)
{
    QStringList entries;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.filePath() != archive)
            entries << QStringLiteral("%1 %2 %3")
                           .arg(it.filePath())
                           .arg(it.fileInfo().size())
                           .arg(it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

bool opens(const QString& archive)
{
    MainWindow reader(nullptr);
    shelltest::ModalRecorder answers(1);
    return reader.openProject(archive);
}

} // namespace

class TestIoFaultWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void saveUnderAFault_data();
    void saveUnderAFault();
    void monitorConfigurationUnderAFault_data() { saveUnderAFault_data(); }
    void monitorConfigurationUnderAFault();

private:
    QTemporaryDir m_config;
};

void TestIoFaultWindows::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_config.isValid());
    QVERIFY(ribbon::freshSystemConfig(m_config));
    loadFixtureCapabilities();
    QVERIFY(DeviceCapabilityCollection::getInstance());
    // As the program's body does: past a file size limit a write fails
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
}

void TestIoFaultWindows::cleanupTestCase()
{
    iofault_arm(nullptr, nullptr, 0, nullptr, nullptr);
    SystemConfigManager::deleteInstance();
    DeviceCapabilityCollection::deleteInstance();
}

void TestIoFaultWindows::saveUnderAFault_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mode");
    const struct
    {
        const char* tag;
        const char* call;
        const char* code;
        const char* mode;
    } faults[] = {
        {"EIO on open", "open", "EIO", "fail"},      {"EIO on read", "read", "EIO", "fail"},
        {"EIO on write", "write", "EIO", "fail"},    {"EIO on fsync", "fsync", "EIO", "fail"},
        {"EIO on close", "close", "EIO", "fail"},    {"EIO on rename", "rename", "EIO", "fail"},
        {"ENOSPC", "write", "ENOSPC", "fail"},       {"EFBIG", "write", "EFBIG", "fail"},
        {"short write", "write", "ENOSPC", "short"}, {"SIGXFSZ", "write", "EFBIG", "sigxfsz"},
    };
    for (const auto& fault : faults)
        QTest::newRow(fault.tag) << QString::fromLatin1(fault.call) << QString::fromLatin1(fault.code)
                                 << QString::fromLatin1(fault.mode);
}

void TestIoFaultWindows::saveUnderAFault()
{
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto w = std::make_unique<MainWindow>(nullptr);
    shelltest::ModalRecorder answers(1);
    QString why;
    QVERIFY2(buildProject(w.get(), folder.path(), QStringLiteral("hall"), 10, 10, &why, 1), qPrintable(why));
    w->widgets().projectToolWidget()->getSaveBtn()->click();
    const QString archive = folder.filePath(QStringLiteral("hall.srcx"));
    const QByteArray before = bytesOf(archive);
    QVERIFY(before.startsWith("PK"));
    const QStringList listed = listing(folder.path(), archive);

    w->currentScene()->getUndoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    answers.clear();
    // The archive and its temporary file beside it (".hall.srcx.XXXXXX").
    const QByteArray pattern = QFile::encodeName(folder.path() + QStringLiteral("/*hall.srcx*"));
    iofault_arm(pattern.constData(), qPrintable(call), 1, qPrintable(code), qPrintable(mode));
    w->widgets().projectToolWidget()->getSaveBtn()->click();
    const bool played = iofault_played();
    iofault_arm(nullptr, nullptr, 0, nullptr, nullptr);
    const QString shown = answers.texts().join(QLatin1Char('/'));
    QVERIFY2(played, qPrintable(QStringLiteral("the fault was not met: ") + shown));

    // Saved (the archive may hold the same bytes: its times are to the
    // second) or refused with a box and the old archive whole.
    const bool saved = !w->isProjectModified();
    if (saved) {
        QVERIFY2(!answers.saw(QStringLiteral("失败")), qPrintable(shown));
        QVERIFY2(bytesOf(archive).startsWith("PK") && opens(archive), qPrintable(shown));
    } else {
        QVERIFY2(answers.saw(QStringLiteral("保存工程失败")), qPrintable(shown));
        QVERIFY(bytesOf(archive) == before);
    }
    QCOMPARE(listing(folder.path(), archive), listed);

    // The next Save, without the fault, is a normal one.
    answers.clear();
    w->currentScene()->getUndoStack()->push(new QUndoCommand(QStringLiteral("edit again")));
    w->widgets().projectToolWidget()->getSaveBtn()->click();
    QVERIFY2(!answers.saw(QStringLiteral("失败")), qPrintable(answers.texts().join(QLatin1Char('/'))));
    QVERIFY(!w->isProjectModified());
    QVERIFY(opens(archive));
    QCOMPARE(listing(folder.path(), archive), listed);
    w.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The configuration page's Save button, reached by the ribbon's button.
static QPushButton* monitorSaveButton(MainWindow* w)
{
    w->widgets().toolTabWidget()->setCurrentIndex(w->widgets().toolTabWidget()->indexOf(w->widgets().monitorWidget()));
    monitorhub::MonitorHub* hub = w->widgets().monitorHub();
    if (!hub)
        return nullptr;
    w->slot_monitorConfigureClicked();
    for (QPushButton* button : hub->configurationPage()->findChildren<QPushButton*>()) {
        if (button->property("class").toString() == QLatin1String("RefreshPushBtnActive")
            && button->text() == QStringLiteral("保存"))
            return button;
    }
    return nullptr;
}

static int savedRefreshCycle(const QByteArray& text)
{
    const QJsonObject record = QJsonDocument::fromJson(text)
                                   .object()
                                   .value(QStringLiteral("Monitor_Config_Data_Name"))
                                   .toArray()
                                   .at(0)
                                   .toObject();
    return record.value(QStringLiteral("RefreshCycle")).toInt(-1);
}

void TestIoFaultWindows::monitorConfigurationUnderAFault()
{
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    MainWindow window(nullptr);
    window.resize(1600, 1000);
    window.show();
    QPushButton* save = monitorSaveButton(&window);
    QVERIFY(save);
    const QString path = MainWindow::monitorConfigFilePath();
    const QString folder = QFileInfo(path).path();
    MonitorConfigData* config = window.monitorService()->modelController()->getMonitorConfigData();
    config->setRefreshCycle(7000);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(window.statusText(), QStringLiteral("监控配置信息保存成功！"));
    const QByteArray before = bytesOf(path);
    QCOMPARE(savedRefreshCycle(before), 7000);
    const QStringList listed = listing(folder, path);

    const QByteArray pattern = QFile::encodeName(path + QLatin1Char('*'));
    if (call == QLatin1String("read")) {
        // The save reads nothing; the next window's load does: it keeps the
        // defaults over what it could not read, leaves the file, and reads
        // it at the next load.
        MainWindow next(nullptr);
        MonitorConfigData* loaded = next.monitorService()->modelController()->getMonitorConfigData();
        iofault_arm(pattern.constData(), "read", 1, qPrintable(code), qPrintable(mode));
        next.loadMonitorConfig();
        const bool played = iofault_played();
        iofault_arm(nullptr, nullptr, 0, nullptr, nullptr);
        QVERIFY(played);
        QCOMPARE(loaded->getRefreshCycle(), 60000);
        QVERIFY(bytesOf(path) == before);
        next.loadMonitorConfig();
        QCOMPARE(loaded->getRefreshCycle(), 7000);
        return;
    }
    config->setRefreshCycle(9000);
    iofault_arm(pattern.constData(), qPrintable(call), 1, qPrintable(code), qPrintable(mode));
    QTest::mouseClick(save, Qt::LeftButton);
    const bool played = iofault_played();
    iofault_arm(nullptr, nullptr, 0, nullptr, nullptr);
    const QString said = window.statusText();
    QVERIFY2(played, qPrintable(QStringLiteral("the fault was not met: ") + said));
    if (said == QStringLiteral("监控配置信息保存成功！")) {
        QCOMPARE(savedRefreshCycle(bytesOf(path)), 9000);
    } else {
        QVERIFY2(said.startsWith(QStringLiteral("监控配置信息保存失败！ ")), qPrintable(said));
        QVERIFY(bytesOf(path) == before);
    }
    QCOMPARE(listing(folder, path), listed);

    // The next Save, without the fault, is a normal one.
    config->setRefreshCycle(11000);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(window.statusText(), QStringLiteral("监控配置信息保存成功！"));
    QCOMPARE(savedRefreshCycle(bytesOf(path)), 11000);
    QCOMPARE(listing(folder, path), listed);
}

QTEST_MAIN(TestIoFaultWindows)
#include "tst_iofault_windows.moc"
