// Project archives: a project of three screens, four devices, backup pairs,
// colour settings and two cabinet types saved and opened back; the archive
// entry by entry and through an independent zip reader; broken and hostile
// archives refused with the open project unchanged; device files read by
// number; names of archives and screen files; the private working folder;
// the close question, the open mode and the start modes.

#include "fixtures/FullDisk.h"
#include "fixtures/ProjectTestSupport.h"
#include "fixtures/ScreenFileRules.h"
#include "fixtures/ShellTestSupport.h"

#include "CabinetLibraryManager.h"
#include "Dialog_Processing.h"
#include "HWBinDataBlockInfo.h"
#include "KRelaySharedFiles.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "MainWindowWidgets.h"
#include "ProjectSession.h"
#include "ProjectToolWidget.h"
#include "SafeFile.h"
#include "SceneConfig.h"
#include "ScreenDataInEditZone.h"
#include "ScreenSendJob.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include <QCloseEvent>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

using namespace projecttest;

namespace {

// Writes hostile and broken archives; python's zipfile keeps names as given.
const char* const ZipMaker = R"PY(
import sys, zipfile
mode, out = sys.argv[1], sys.argv[2]
extra = sys.argv[3] if len(sys.argv) > 3 else ''
xml = '<?xml version="1.0" encoding="UTF-8"?>\n<ProjectConfig>\n <Project>p</Project>\n</ProjectConfig>\n'
if mode == 'dotdot':
    with zipfile.ZipFile(out, 'w') as z:
        z.writestr('p.kdcfg', xml)
        z.writestr('../escape_dotdot.txt', 'x')
elif mode == 'absolute':
    with zipfile.ZipFile(out, 'w') as z:
        z.writestr('p.kdcfg', xml)
        z.writestr(zipfile.ZipInfo(extra), 'x')
elif mode == 'symlink':
    with zipfile.ZipFile(out, 'w') as z:
        z.writestr('p.kdcfg', xml)
        info = zipfile.ZipInfo('link')
        info.create_system = 3
        info.external_attr = 0o120777 << 16
        z.writestr(info, extra)
elif mode == 'huge':
    with zipfile.ZipFile(out, 'w', zipfile.ZIP_STORED) as z:
        z.writestr('p.kdcfg', xml)
    data = bytearray(open(out, 'rb').read())
    for sig, at in ((b'PK\x03\x04', 22), (b'PK\x01\x02', 24)):
        i = data.find(sig)
        data[i + at:i + at + 4] = (0x80000000).to_bytes(4, 'little')
    open(out, 'wb').write(bytes(data))
elif mode == 'record':
    with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('p.kdcfg', '<?xml version="1.0"?>\n<ProjectConfig><Project>p</Project>' + extra + '</ProjectConfig>\n')
elif mode == 'padded':
    count = int(sys.argv[4])
    with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z:
        with z.open(extra, 'w') as entry:
            entry.write(b'<?xml version="1.0"?>\n<ProjectConfig><Project>p</Project>')
            for _ in range(count // 4096):
                entry.write(b'<a/>' * 1024)
            entry.write(b'</ProjectConfig>\n')
elif mode == 'noxml':
    with zipfile.ZipFile(out, 'w') as z:
        z.writestr('SceneInfo_1.xml', '<?xml version="1.0"?>\n<SceneInfo/>\n')
elif mode == 'replace':
    name, text = sys.argv[4], sys.argv[5]
    with zipfile.ZipFile(extra) as zin, zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as zout:
        for item in zin.infolist():
            if item.filename != name:
                zout.writestr(item, zin.read(item.filename))
        zout.writestr(name, text)
elif mode == 'devices':
    import re
    count = int(sys.argv[4])
    with zipfile.ZipFile(extra) as zin, zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as zout:
        template = zin.read('Device/Device_0.xml').decode()
        for item in zin.infolist():
            if not item.filename.startswith('Device/Device_'):
                zout.writestr(item, zin.read(item.filename))
        for n in reversed(range(count)):
            text = re.sub('<PortName>[^<]*</PortName>', '<PortName>P%d</PortName>' % n, template)
            zout.writestr('Device/Device_%d.xml' % n, text)
)PY";

// Runs the script above as python3 -c, so arguments land in sys.argv from index 1 on: the mode,
// the file to write, then what that mode takes, such as a source archive, an entry name or a
// count. False when python could not be started, ran past 30 seconds or ended with a non-zero
// code; why then takes what it printed to its error stream.
bool makeZip(const QStringList& arguments, QString* why)
{
    QProcess python;
    python.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(ZipMaker)} + arguments);
    // The exit code is read only after waitForFinished succeeded, since before the process has
    // ended it says nothing.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        *why = QString::fromLocal8Bit(python.readAllStandardError());
        return false;
    }
    return true;
}

// "unzip -t", or python's zipfile where unzip is missing.
bool independentZipCheck(const QString& archive, QString* output)
{
    QProcess reader;
    // Both readers answer through the exit code. In the python form testzip returns None when the
    // entries check out, so the comparison gives False and code 0; the name of a bad entry gives
    // True and code 1.
    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        reader.start(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
    else
        reader.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys,zipfile;z=zipfile.ZipFile(sys.argv[1]);sys.exit(z.testzip() is not None)"),
                      archive});
    // The result of the wait is kept first, so that the output is handed to the caller in the
    // failing case too and can be shown as the test's message.
    const bool finished = reader.waitForFinished(60000);
    *output = QString::fromLocal8Bit(reader.readAllStandardOutput() + reader.readAllStandardError());
    // The exit status is asked beside the code because the code of a crashed process means
    // nothing.
    return finished && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
}

// The archive's XML is UTF-8 and the checks look for Chinese screen names in it, so the bytes are
// decoded as such before they are searched.
QString entryText(const QString& archive, const QString& name)
{
    return QString::fromUtf8(readEntry(archive, name));
}

} // namespace

// Each test works on a fresh m_window, while the large archive of savedArchive is built by the
// first test that asks for it and reused by the later ones. Tests that change an archive write the
// result to another path, so the shared one stays as it was saved. The usual pattern is to take a
// snapshot, act, and compare a second snapshot with the first.
class TestMainWindowProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around each data row, not just around each function, so no
    // row sees the window of the row before.
    void init();
    void cleanup();
    void cleanupTestCase();

    void roundTripKeepsTheProject();
    void archiveHoldsTheFolderPieces();
    void screenFilesKeepTheirNamingRules();
    void hostileArchivesAreRefused_data();
    void hostileArchivesAreRefused();
    void nestedRecordsHaveOneOwner_data();
    void nestedRecordsHaveOneOwner();
    void entriesBeyondTheirKindsLimitAreRefused_data();
    void entriesBeyondTheirKindsLimitAreRefused();
    void deviceFilesAreReadByNumber();
    void archiveNames_data();
    void archiveNames();
    void screenFileNames_data();
    void screenFileNames();
    void saveAsKeepsDotsAndAFailedSaveKeepsTheName();
    void failedSaveIsReportedAndKeepsTheOldArchive();
    void pluginParametersNotHandedOverAreSaid();
    void ribbonSaveOnAFullDiskNamesTheScreen();
    void saveAsOnAFullDiskSaysTheOldArchiveIsKept_data();
    void saveAsOnAFullDiskSaysTheOldArchiveIsKept();
    void workingFolderIsPrivateAndGoesAway();
    void closeQuestion_data();
    void closeQuestion();
    void desktopKeysFromAnotherTab();
    void editsBesideTheUndoStacksCountAsModified_data();
    void editsBesideTheUndoStacksCountAsModified();
    void openMode_data();
    void openMode();
    void hardwareScreensFillTheTabsAndSaveAsksOnce();
    void defaultBackupPairTouchesOnlyItsDevice();
    void refreshWithoutOnlineDevicesSaysSo();
    void receivingCardConfigurationFile();
    void openedTypesKeepTheLibrarysNamesUnique();

private:
    // A saved project of 2,500 cabinets in its first screen, built once.
    QString savedArchive();
    // A project of size x size cabinets built in w and saved into folder by
    // the ribbon's Save; the archive's path, or empty.
    static QString savedByTheRibbon(MainWindow* w, const QString& folder, const QString& name, int size);

    // Handed to freshSystemConfig for the run's system configuration; a member, so that the folder
    // lasts until the configuration manager is deleted in cleanupTestCase.
    QTemporaryDir m_config;
    // Holds the shared archive under projects and the padded archives of the size limits; removed
    // with the test object.
    QTemporaryDir m_data;
    // Empty until savedArchive has succeeded once, which is also how that method knows whether to
    // build.
    QString m_archive;
    // The state of the window that saved the shared archive. It is filled by savedArchive, so a
    // test must call that first and read this afterwards.
    QStringList m_savedSnapshot;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowProject::initTestCase()
{
    // Test mode moves the standard writable locations away from the user's own, so it has to be on
    // before anything asks for a settings or data path.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_config.isValid());
    QVERIFY(m_data.isValid());
    QVERIFY(ribbon::freshSystemConfig(m_config));
    // The capabilities are loaded before the first window or device exists, so the fixtures'
    // models are known when devices are built.
    loadFixtureCapabilities();
    QVERIFY(DeviceCapabilityCollection::getInstance());
}

void TestMainWindowProject::init()
{
    // The window is not shown here; a test that needs focus or visible tabs shows it itself.
    m_window = std::make_unique<MainWindow>(nullptr);
}

void TestMainWindowProject::cleanup()
{
    // A test may have reset the window already, as nestedRecordsHaveOneOwner does; a second reset
    // does nothing.
    m_window.reset();
    // deleteLater leaves objects waiting for an event loop that may not run between two rows.
    // Delivering the deferred deletes here ends them before the next window is built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMainWindowProject::cleanupTestCase()
{
    // The singletons go last: cleanup has already destroyed the final window, so nothing of it can
    // still ask them.
    SystemConfigManager::deleteInstance();
    DeviceCapabilityCollection::deleteInstance();
}

// Builds 50 x 50 = 2,500 cabinets in a window of its own, saves them and remembers the path and
// the snapshot. An empty string means the build or the save failed, with the reason logged as a
// warning. Since m_archive is set last, a failed attempt is not remembered and the next caller
// tries again.
QString TestMainWindowProject::savedArchive()
{
    if (!m_archive.isEmpty())
        return m_archive;
    // A local window, so that building the fixture leaves the calling test's m_window as it is.
    MainWindow builder(nullptr);
    // Modal boxes that come up while the recorder lives are recorded and answered with the number
    // given, so none waits for an operator.
    shelltest::ModalRecorder answers(1);
    QString why;
    const QString folder = m_data.path() + QStringLiteral("/projects");
    QDir().mkpath(folder);
    if (!buildProject(&builder, folder, QStringLiteral("my.project"), 50, 50, &why)) {
        qWarning() << "project not built:" << why;
        return QString();
    }
    if (!builder.saveProjectFile()) {
        qWarning() << "project not saved:" << builder.lastProjectError();
        return QString();
    }
    // Taken after the save, so it describes the state from which the archive was written and also
    // holds whatever saving itself changed.
    m_savedSnapshot = snapshot(&builder);
    m_archive = folder + QStringLiteral("/my.project.srcx");
    return m_archive;
}

// Goes through the Save button instead of saveProjectFile, so the button's own handling is covered
// too. The last argument of buildProject differs from the one savedArchive leaves to its default.
// A null-length result tells the caller that the build or the save failed.
QString TestMainWindowProject::savedByTheRibbon(MainWindow* w, const QString& folder, const QString& name, int size)
{
    QString why;
    if (!buildProject(w, folder, name, size, size, &why, 1)) {
        qWarning() << "project not built:" << why;
        return QString();
    }
    w->widgets().projectToolWidget()->getSaveBtn()->click();
    const QString archive = folder + QLatin1Char('/') + name + QStringLiteral(".srcx");
    // A click returns nothing, so the file is the proof: a zip archive with entries begins with
    // the letters PK. A file that is absent or holds something else gives the empty path.
    return FullDisk::bytesOf(archive).startsWith("PK") ? archive : QString();
}

// Compares text snapshots of the window that saved and the window that opened, so a difference in
// screens, cabinets, devices or colours shows up as a differing line. The archive is then saved
// from the opened window and read by a third one, which would reveal a loss that appears only on
// the second pass.
void TestMainWindowProject::roundTripKeepsTheProject()
{
    const QString archive = savedArchive();
    QVERIFY(!archive.isEmpty());
    QVERIFY(QFileInfo(archive).isFile());
    const QStringList before = m_savedSnapshot;
    // The fixture is what the checks below expect.
    QVERIFY2(before.contains(QStringLiteral("screen 屏幕 1 '屏幕 1' number 1 cabinets 2500")), qPrintable(before.join('\n')));
    QCOMPARE(before.filter(QRegularExpression(QStringLiteral("^device "))).size(), 4);

    MainWindow* w = m_window.get();
    shelltest::ModalRecorder answers(1);
    QVERIFY2(w->openProject(archive), qPrintable(w->lastProjectError()));
    QCOMPARE(snapshot(w), before);
    QCOMPARE(w->getProjectName(), QStringLiteral("my.project"));
    // The title begins with the project's name and a hyphen; section 0 is the part before the
    // first hyphen, here the name with its dot.
    QCOMPARE(w->windowTitle().section(QLatin1Char('-'), 0, 0), QStringLiteral("my.project"));
    QVERIFY(!w->isProjectModified());
    // Opening leaves the project's colour settings marked as still to be sent.
    QVERIFY(w->sendJob()->isColorParamsPending());
    // Offline project: no question was asked.
    QCOMPARE(answers.count(), 0);
    // The recent list names the archive, once.
    const QMap<QString, QDateTime> recent = SystemConfigManager::getInstance()->getSystemConfig()->recentProjects();
    QVERIFY(recent.contains(QFileInfo(archive).absoluteFilePath()));
    // filter matches parts of a string, so a second spelling of the path to the same archive would
    // make this count 2.
    QCOMPARE(recent.keys().filter(QStringLiteral("my.project.srcx")).size(), 1);

    // Saved again and opened once more: still the same.
    QVERIFY(w->saveProjectFile());
    // A second window beside m_window, reading through loadProjectArchive directly instead of
    // openProject.
    MainWindow again(nullptr);
    QVERIFY(again.loadProjectArchive(archive));
    QCOMPARE(snapshot(&again), before);
}

// Checks the saved file from the outside: first with a foreign zip reader, then the exact set of
// entry names, then the text of single entries. An extra entry fails the test just as an absent
// one does.
void TestMainWindowProject::archiveHoldsTheFolderPieces()
{
    const QString archive = savedArchive();
    QVERIFY(!archive.isEmpty());
    QString output;
    QVERIFY2(independentZipCheck(archive, &output), qPrintable(output));

    const QStringList names = entryNames(archive);
    // The number of devices comes from the snapshot, whose device lines begin with that word. Four
    // lines give the expected names Device_0.xml to Device_3.xml.
    const int devices = m_savedSnapshot.filter(QRegularExpression(QStringLiteral("^device "))).size();
    QStringList expected{QStringLiteral("BackInfo.xml"),
                         QStringLiteral("Cabinets/"),
                         QStringLiteral("Cabinets/panel.rcfgx"),
                         QStringLiteral("Cabinets/panel_2.rcfgx"),
                         QStringLiteral("Device/"),
                         QStringLiteral("SceneInfo_1.xml"),
                         QStringLiteral("SceneInfo_2.xml"),
                         QStringLiteral("SceneInfo_3.xml"),
                         QStringLiteral("SceneInfo_大厅%2F东R.xml"),
                         QStringLiteral("colorcfg.xml"),
                         QStringLiteral("my.project.kdcfg")};
    for (int n = 0; n < devices; ++n)
        expected << QStringLiteral("Device/Device_%1.xml").arg(n);
    // The device names were appended at the end, so the expected list has to be sorted to stand in
    // the order in which entryNames gives the archive's.
    expected.sort();
    QCOMPARE(names, expected);

    // The project XML: properties, the two types, the screens in number order.
    const QString xml = entryText(archive, QStringLiteral("my.project.kdcfg"));
    QVERIFY2(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProjectConfig>\n")),
             qPrintable(xml.left(400)));
    QVERIFY(xml.contains(QStringLiteral("\n <Project>my.project</Project>\n")));
    QStringList screens;
    // The groups are captured in the order in which the elements are written: removed, renamed,
    // path. Below they are put together as path, removed, renamed, so the removed second screen
    // reads "SceneInfo_2.xml true false".
    const QRegularExpression screen(QStringLiteral("<SceneConfig>\\s*<IsRemoved>(\\w+)</IsRemoved>\\s*<IsRenamed>(\\w+)</IsRenamed>\\s*<Path>([^<]+)</Path>"));
    for (auto it = screen.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        screens << m.captured(3) + QLatin1Char(' ') + m.captured(1) + QLatin1Char(' ') + m.captured(2);
    }
    // The parentheses round the list are needed: the preprocessor would otherwise take the commas
    // between the braces as further macro arguments.
    QCOMPARE(screens, (QStringList{"SceneInfo_大厅%2F东R.xml false true", "SceneInfo_1.xml false false",
                                   "SceneInfo_2.xml true false", "SceneInfo_3.xml false false"}));
    // Two types were stored; the one whose file name was already taken points to panel_2.rcfgx, so
    // the record and the renamed file agree.
    QCOMPARE(xml.count(QStringLiteral("<CabinetData>")), 2);
    QVERIFY(xml.contains(QStringLiteral("/panel_2.rcfgx</FilePath>")));
    // The two type files sharing a name are kept apart.
    QCOMPARE(readEntry(archive, QStringLiteral("Cabinets/panel.rcfgx")), QByteArray("type file of MakerA"));
    QCOMPARE(readEntry(archive, QStringLiteral("Cabinets/panel_2.rcfgx")), QByteArray("type file of MakerB"));

    // The placeholder is an empty screen with its number.
    const QString placeholder = entryText(archive, QStringLiteral("SceneInfo_2.xml"));
    QVERIFY(placeholder.contains(QStringLiteral("2</ScnenIndex>")) || placeholder.contains(QStringLiteral(">2<")));
    // A removed screen still has an entry in the archive, but no cabinet record in it.
    QVERIFY(!placeholder.contains(QStringLiteral("<CabinetInfo>")));

    // Backup pairs: the byte 200 written as -56, the key as MapKey.
    const QString backup = entryText(archive, QStringLiteral("BackInfo.xml"));
    QVERIFY(backup.contains(QStringLiteral("<BackConfig>")));
    QCOMPARE(backup.count(QStringLiteral("<BackInfoConfig>")), 2);
    // As a signed byte 200 is 200 - 256 = -56; a reader has to bring it back to the same byte.
    QVERIFY(backup.contains(QStringLiteral("<MSTDevice>-56</MSTDevice>")));
    QVERIFY(backup.contains(QStringLiteral("<MapKey>A1</MapKey>")));

    const QString colours = entryText(archive, QStringLiteral("colorcfg.xml"));
    QVERIFY(colours.contains(QStringLiteral("<ScreenColorParamConfig>")));
    // One record per screen that was current, the two of the fixture among them.
    QCOMPARE(colours.count(QStringLiteral("<ColorParamConfig>")),
             m_savedSnapshot.filter(QRegularExpression(QStringLiteral("^colour "))).size());
    QVERIFY(m_savedSnapshot.contains(QStringLiteral("colour 屏幕 1: 10 11 12 13 14 keyed 1")));
    QVERIFY(colours.contains(QStringLiteral("<ScreenName>大厅/东</ScreenName>")));

    // Device files in list order, A5 and A6 the third and fourth.
    QVERIFY(entryText(archive, QStringLiteral("Device/Device_2.xml")).contains(QStringLiteral("<PortName>A5</PortName>")));
    QVERIFY(entryText(archive, QStringLiteral("Device/Device_3.xml")).contains(QStringLiteral("<PortName>A6</PortName>")));
    QVERIFY(entryText(archive, QStringLiteral("Device/Device_0.xml")).startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceConfig>")));
}

// Screen 1 and 3 under their default titles are unnamed files, the renamed
// screen a named one; none mixes the two.
void TestMainWindowProject::screenFilesKeepTheirNamingRules()
{
    const QString archive = savedArchive();
    QVERIFY(!archive.isEmpty());
    // breaches lists the naming rules the archive breaks. Comparing with an empty list prints the
    // broken ones on a failure, where a plain bool would not.
    QCOMPARE(screenfilerules::breaches(archive), QStringList());
}

// The mode selects how the test makes the bad archive; the reason is a part of the message the
// operator must see, so the rows also tell apart the check that refused.
void TestMainWindowProject::hostileArchivesAreRefused_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("reason");
    QTest::newRow("truncated zip") << "truncated" << "文件不存在或不是有效的压缩文件";
    // A truncated archive and a plain text file get the same reason, since neither can be read as
    // a zip.
    QTest::newRow("not a zip") << "notzip" << "文件不存在或不是有效的压缩文件";
    QTest::newRow("no project XML") << "noxml" << ".kdcfg";
    QTest::newRow("screen file does not parse") << "badscreen" << "屏幕文件无法读取";
    QTest::newRow("entry ../x") << "dotdot" << "目标文件夹以外";
    QTest::newRow("absolute entry") << "absolute" << "目标文件夹以外";
    QTest::newRow("symbolic link entry") << "symlink" << "符号链接";
    // The script writes a small archive and then overwrites the uncompressed size in the local
    // header and in the central directory with 0x80000000, which is 2,147,483,648 bytes. The
    // refusal therefore has to come from the declared size, as there is no such amount of data.
    QTest::newRow("2 GB declared") << "huge" << "过大";
    QTest::newRow("screen path leaves the folder") << "screenpath" << "屏幕文件名无效";
}

// First opens the good archive, so there is something to lose, then tries the bad one and checks
// four things: the call fails with the reason, the operator is told once, the open project with
// its unsaved edit is unchanged, and no file is left behind.
void TestMainWindowProject::hostileArchivesAreRefused()
{
    QFETCH(QString, mode);
    QFETCH(QString, reason);
    const QString good = savedArchive();
    QVERIFY(!good.isEmpty());
    MainWindow* w = m_window.get();
    shelltest::ModalRecorder answers(1);
    QVERIFY(w->loadProjectArchive(good));
    // An unsaved change must survive the refused open too.
    w->currentScene()->getUndoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    // Taken after the edit, so the comparison at the end covers the project with that edit.
    const QStringList before = snapshot(w);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString bad = scratch.path() + QStringLiteral("/hostile.srcx");
    // A path beside the archive that the test itself does not create. The absolute entry lies
    // below it and the symbolic link points to it, so its existence afterwards means an entry got
    // out of the working folder.
    const QString outside = scratch.path() + QStringLiteral("/outside");
    QString why;
    if (mode == QLatin1String("truncated")) {
        QFile in(good);
        QVERIFY(in.open(QIODevice::ReadOnly));
        // A zip's central directory stands at its end, so the first half of the file has the
        // entries' start but no index.
        QVERIFY(writeFile(bad, in.read(in.size() / 2)));
    } else if (mode == QLatin1String("notzip")) {
        QVERIFY(writeFile(bad, "this is no archive\n"));
    } else if (mode == QLatin1String("badscreen")) {
        // The replacement ends inside a tag, so the XML of this screen cannot be parsed although
        // the archive around it is sound.
        QVERIFY2(makeZip({"replace", bad, good, "SceneInfo_1.xml", "<SceneInfo><CabinetInfo"}, &why), qPrintable(why));
    } else if (mode == QLatin1String("screenpath")) {
        QString xml = entryText(good, QStringLiteral("my.project.kdcfg"));
        // Only the path in the project record is changed. SceneInfo_3.xml itself stays in the
        // archive, so the refusal is about the name and not about a file that is absent.
        xml.replace(QStringLiteral("<Path>SceneInfo_3.xml</Path>"), QStringLiteral("<Path>../../SceneInfo_3.xml</Path>"));
        QVERIFY2(makeZip({"replace", bad, good, "my.project.kdcfg", xml}, &why), qPrintable(why));
    } else if (mode == QLatin1String("absolute")) {
        // The third argument becomes the entry's name, kept by the script as an absolute path.
        QVERIFY2(makeZip({mode, bad, outside + QStringLiteral("/absolute.txt")}, &why), qPrintable(why));
    } else if (mode == QLatin1String("symlink")) {
        // Here the third argument is the content of the link entry, that is, the target of the
        // link.
        QVERIFY2(makeZip({mode, bad, outside}, &why), qPrintable(why));
    } else {
        QVERIFY2(makeZip({mode, bad}, &why), qPrintable(why));
    }

    // Boxes shown while the good archive was opened are left out of the count of the refusal.
    const int asked = answers.count();
    QVERIFY(!w->loadProjectArchive(bad));
    QVERIFY2(w->lastProjectError().contains(reason), qPrintable(w->lastProjectError()));
    QVERIFY(w->lastProjectError().contains(QStringLiteral("工程文件无法打开")));
    // Told, once, with the reason.
    QCOMPARE(answers.count(), asked + 1);
    QVERIFY(answers.texts().last().contains(reason));
    QCOMPARE(snapshot(w), before);
    // The refused open must not reset the modified state either, or closing would lose the edit
    // without a question.
    QVERIFY(w->isProjectModified());
    // Nothing outside the working folder, and the working folder is gone.
    QVERIFY(!QFileInfo::exists(outside));
    // From the working folder, one step up leads to the temporary area, so this is where the
    // dot-dot entry would have been written.
    QVERIFY(!QFileInfo::exists(w->projectSession()->projectTempArea() + QStringLiteral("/escape_dotdot.txt")));
    // The working folder takes the archive's base name, hence hostile.
    QVERIFY(!QFileInfo::exists(w->projectSession()->projectWorkFolder(QStringLiteral("hostile"))));
}

// A record nested in another, where the project file has none, is no
// entry of the project: each record is freed once, when the open is
// refused and when the project it opened is closed.
void TestMainWindowProject::nestedRecordsHaveOneOwner_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("reason"); // empty: the archive opens
    QTest::addColumn<QStringList>("cabinets");
    QTest::addColumn<QStringList>("screens");
    // The record of a removed screen. The archives of these rows contain no screen files, so an
    // ordinary record would be refused for its absent file, while a removed one opens; that allows
    // screen records without any file.
    const QString placeholder = QStringLiteral("<Path>SceneInfo_%1.xml</Path><IsRemoved>true</IsRemoved>");
    // The outer type is expected alone: the inner one must neither join the project's list nor be
    // freed a second time through its parent.
    QTest::newRow("cabinet type in a cabinet type")
        << "<CabinetData><Cabinet>outer</Cabinet><CabinetData><Cabinet>inner</Cabinet></CabinetData></CabinetData>"
        << QString() << QStringList{"outer"} << QStringList();
    QTest::newRow("screen in a cabinet type")
        << "<CabinetData><Cabinet>outer</Cabinet><SceneConfig>" + placeholder.arg(1) + "</SceneConfig></CabinetData>"
        << QString() << QStringList{"outer"} << QStringList();
    QTest::newRow("screen in a screen")
        << "<SceneConfig>" + placeholder.arg(1) + "<SceneConfig>" + placeholder.arg(2) + "</SceneConfig></SceneConfig>"
        << QString() << QStringList() << QStringList{"SceneInfo_1.xml"};
    // The nested pair is read before the third record is refused for its absent file, so this row
    // covers releasing records that were already read when the open gives up.
    QTest::newRow("screen in a screen, then a refused screen")
        << "<SceneConfig>" + placeholder.arg(1) + "<SceneConfig>" + placeholder.arg(2) +
               "</SceneConfig></SceneConfig><SceneConfig><Path>SceneInfo_3.xml</Path></SceneConfig>"
        << "屏幕文件不存在" << QStringList() << QStringList();
    // The refusal comes from the path here, which leaves the folder, and the record read before it
    // has a screen nested in a cabinet type.
    QTest::newRow("cabinet type with a screen, then a refused screen")
        << "<CabinetData><Cabinet>outer</Cabinet><SceneConfig>" + placeholder.arg(1) +
               "</SceneConfig></CabinetData><SceneConfig><Path>../x.xml</Path></SceneConfig>"
        << "屏幕文件名无效" << QStringList() << QStringList();
}

void TestMainWindowProject::nestedRecordsHaveOneOwner()
{
    QFETCH(QString, records);
    QFETCH(QString, reason);
    QFETCH(QStringList, cabinets);
    QFETCH(QStringList, screens);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString bad = scratch.path() + QStringLiteral("/hostile.srcx");
    QString why;
    // The record mode places the text inside ProjectConfig, behind the project's name, in an
    // archive whose single entry is p.kdcfg.
    QVERIFY2(makeZip({"record", bad, records}, &why), qPrintable(why));

    MainWindow* w = m_window.get();
    shelltest::ModalRecorder answers(1);
    const bool opened = w->loadProjectArchive(bad);
    if (!reason.isEmpty()) {
        QVERIFY(!opened);
        QVERIFY2(w->lastProjectError().contains(reason), qPrintable(w->lastProjectError()));
    } else {
        QVERIFY2(opened, qPrintable(w->lastProjectError()));
        // The names are gathered in the order of the entries, so the comparison covers both the
        // number of records and their order.
        QStringList names;
        for (const CabinetData* cabinet : w->widgets().projectConfig()->cabinetEntries())
            names << cabinet->getCabinet();
        QCOMPARE(names, cabinets);
        QStringList paths;
        for (const SceneConfig* screen : w->widgets().projectConfig()->screenEntries())
            paths << screen->getPath();
        QCOMPARE(paths, screens);
    }
    // Closing the window frees the project it opened.
    m_window.reset();
}

// The files the open parses whole are held to what the program writes in
// them, with room: beyond it the archive is refused before anything is
// parsed, naming the entry; the open project stays as it was.
void TestMainWindowProject::entriesBeyondTheirKindsLimitAreRefused_data()
{
    // bytes is the amount of padding asked for. The script writes it in whole blocks of 1,024
    // empty elements of 4 bytes, so 4,096 bytes each, and the root element adds a little more. The
    // padding compresses to almost nothing, so what is measured must be the unpacked size.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("limit"); // empty: the archive opens
    const qint64 KiB = 1024;
    QTest::newRow("project record within") << "p.kdcfg" << 1000 * KiB << QString();
    QTest::newRow("project record beyond") << "p.kdcfg" << 1100 * KiB << "1024 KB";
    // 250 KB are 256,000 bytes and give 62 whole blocks, or 253,952 bytes; with the root element
    // that stays below the limit of 262,144.
    QTest::newRow("device file within") << "Device/Device_0.xml" << 250 * KiB << QString();
    // 300 KB give 75 blocks, or 307,200 bytes, which is past the same limit.
    QTest::newRow("device file beyond") << "Device/Device_0.xml" << 300 * KiB << "256 KB";
    QTest::newRow("backup file beyond") << "BackInfo.xml" << 2100 * KiB << "2048 KB";
    QTest::newRow("colour file beyond") << "colorcfg.xml" << 300 * KiB << "256 KB";
}

void TestMainWindowProject::entriesBeyondTheirKindsLimitAreRefused()
{
    QFETCH(QString, entry);
    QFETCH(qint64, bytes);
    QFETCH(QString, limit);
    // The same file name serves each row; the script opens it for writing and so replaces the
    // archive of the row before.
    const QString archive = m_data.filePath(QStringLiteral("padded.srcx"));
    QString why;
    QVERIFY2(makeZip({"padded", archive, entry, QString::number(bytes)}, &why), qPrintable(why));
    // An archive with just the padded entry has no project record and would be refused for that
    // reason instead. The second step copies it with a small p.kdcfg added, so that the entry's
    // size is what decides.
    if (entry != QLatin1String("p.kdcfg"))
        QVERIFY2(makeZip({"replace", archive + ".srcx", archive, "p.kdcfg",
                          "<?xml version=\"1.0\"?>\n<ProjectConfig><Project>p</Project></ProjectConfig>\n"},
                         &why),
                 qPrintable(why));
    // The padded project record is opened as it was made; for the other entries it is the copy
    // with the added record.
    const QString path = entry == QLatin1String("p.kdcfg") ? archive : archive + ".srcx";

    MainWindow* w = m_window.get();
    shelltest::ModalRecorder answers(1);
    const QStringList before = snapshot(w);
    // The two outcomes are checked in one comparison: an empty limit expects true, a named limit
    // expects false.
    QCOMPARE(w->loadProjectArchive(path), limit.isEmpty());
    if (limit.isEmpty())
        return;
    const QString error = w->lastProjectError();
    // The message has to name the entry, say that it is too large and give the limit, so the
    // operator can tell which file is meant.
    QVERIFY2(error.contains(entry) && error.contains(QStringLiteral("过大")) && error.contains(limit),
             qPrintable(error));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(snapshot(w), before);
}

// The script writes twelve device files from Device_11 down to Device_0, each with its number in
// the port name. Reading in archive order would start with P11, and sorting the names as text
// would put Device_10 before Device_2; the expected P0 to P11 comes out only when the files are
// taken by number.
void TestMainWindowProject::deviceFilesAreReadByNumber()
{
    const QString good = savedArchive();
    QVERIFY(!good.isEmpty());
    QTemporaryDir scratch;
    const QString many = scratch.path() + QStringLiteral("/many.srcx");
    QString why;
    QVERIFY2(makeZip({"devices", many, good, "12"}, &why), qPrintable(why));
    MainWindow* w = m_window.get();
    shelltest::ModalRecorder answers(1);
    QVERIFY2(w->loadProjectArchive(many), qPrintable(w->lastProjectError()));
    QStringList ports;
    for (const DeviceBaseInfo* device : w->deviceList())
        ports << device->getCommPortName();
    QStringList expected;
    for (int n = 0; n < 12; ++n)
        expected << QStringLiteral("P%1").arg(n);
    QCOMPARE(ports, expected);
}

void TestMainWindowProject::archiveNames_data()
{
    // For each path the rows give the project name taken from it and whether that name may be used
    // for a project.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("project");
    QTest::addColumn<bool>("usable");
    QTest::newRow("plain") << "/d/hall.srcx" << "hall" << true;
    QTest::newRow("dots kept") << "/d/my.project.srcx" << "my.project" << true;
    // The suffix is recognised whatever its case, and only the suffix goes: x.y keeps its own dot.
    QTest::newRow("upper-case suffix") << "/d/x.y.SRCX" << "x.y" << true;
    QTest::newRow("no suffix") << "/d/hall" << "hall" << true;
    QTest::newRow("only the suffix") << "/d/.srcx" << "" << false;
    // Taking .srcx from "...srcx" leaves two dots, the name of the parent folder, which must not
    // become a working folder.
    QTest::newRow("dot dot") << "/d/...srcx" << ".." << false;
}

void TestMainWindowProject::archiveNames()
{
    QFETCH(QString, path);
    QFETCH(QString, project);
    QFETCH(bool, usable);
    QCOMPARE(ProjectSession::projectNameOfArchive(path), project);
    QCOMPARE(ProjectSession::isUsableProjectName(project), usable);
    // An unusable name yields an empty path instead of a folder. A working folder is emptied
    // before use and removed afterwards, so a name such as dot dot must not lead to one.
    if (!usable)
        QVERIFY(m_window->projectSession()->projectWorkFolder(project).isEmpty());
}

void TestMainWindowProject::screenFileNames_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("file");
    // The number read back from the file name; 0 stands for a named file, which carries none.
    QTest::addColumn<int>("key");
    QTest::newRow("unnamed") << 7 << "" << false << "SceneInfo_7.xml" << 7;
    QTest::newRow("named") << 2 << "Hall" << true << "SceneInfo_HallR.xml" << 0;
    // The R behind the name keeps a screen called 5 apart from the unnamed screen with number 5,
    // whose file is SceneInfo_5.xml.
    QTest::newRow("name of digits") << 2 << "5" << true << "SceneInfo_5R.xml" << 0;
    // Each slash becomes %2F, so the dots left in the name have no separator beside them and the
    // path cannot climb out of the folder.
    QTest::newRow("slashes stay in the folder") << 2 << "../../etc/x" << true << "SceneInfo_..%2F..%2Fetc%2FxR.xml" << 0;
    // The name is a\b%c. The percent sign is escaped as well, as %25, so a name that already
    // contains something like %2F stays distinct from one with a real slash.
    QTest::newRow("backslash and escape") << 2 << "a\\b%c" << true << "SceneInfo_a%5Cb%25cR.xml" << 0;
    QTest::newRow("chinese") << 2 << "大厅" << true << "SceneInfo_大厅R.xml" << 0;
}

void TestMainWindowProject::screenFileNames()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(bool, named);
    QFETCH(QString, file);
    QFETCH(int, key);
    const QString made = ProjectSession::screenFileName(number, name, named);
    QCOMPARE(made, file);
    QVERIFY(!made.contains(QLatin1Char('/')));
    // The way back from the file name, so that writing and reading follow the same rule.
    QCOMPARE(ProjectSession::screenEntryNumber(made), key);
}

// Saves twice under a chosen name: once where a cut at the first dot would give the wrong file,
// and once into a folder that does not exist. The second must leave name and path as the first set
// them.
void TestMainWindowProject::saveAsKeepsDotsAndAFailedSaveKeepsTheName()
{
    MainWindow* w = m_window.get();
    shelltest::ModalRecorder answers(1);
    QString why;
    QTemporaryDir folder;
    QVERIFY2(buildProject(w, folder.path(), QStringLiteral("first"), 4, 4, &why, 1), qPrintable(why));
    QString chosen = folder.path() + QStringLiteral("/a.b.srcx");
    // chosen is captured by reference, so assigning another path further down changes the answer
    // without installing the answerer again.
    const auto previous = ModalSeam::setFileAnswerer([&chosen](const ModalSeam::FileQuestion&) { return chosen; });
    w->slot_fileSaveasAction();
    QCOMPARE(w->getProjectName(), QStringLiteral("a.b"));
    QVERIFY(QFileInfo(chosen).isFile());
    // This file would exist if the name had been cut at its first dot.
    QVERIFY(!QFileInfo::exists(folder.path() + QStringLiteral("/a.srcx")));
    // A folder that is gone: the save fails, is reported, and the record keeps
    // the name it had.
    chosen = folder.path() + QStringLiteral("/gone/c.srcx");
    const int asked = answers.count();
    w->slot_fileSaveasAction();
    QCOMPARE(answers.count(), asked + 1);
    QCOMPARE(w->getProjectName(), QStringLiteral("a.b"));
    QCOMPARE(w->getProjectPath(), folder.path());
    // The answerer is shared by the whole program and refers to a local string, so the previous
    // one is put back before that string ends.
    ModalSeam::setFileAnswerer(previous);
}

// Saves once and then makes four further saves fail, by an unusable name, a folder in the target's
// place, a read-only archive and a full disk. After the last three the archive is compared with
// the bytes read here at the start.
void TestMainWindowProject::failedSaveIsReportedAndKeepsTheOldArchive()
{
    MainWindow* w = m_window.get();
    shelltest::ModalRecorder answers(1);
    QString why;
    QTemporaryDir folder;
    QVERIFY2(buildProject(w, folder.path(), QStringLiteral("kept"), 4, 4, &why, 1), qPrintable(why));
    QVERIFY(w->saveProjectFile());
    const QString archive = folder.path() + QStringLiteral("/kept.srcx");
    QFile in(archive);
    QVERIFY(in.open(QIODevice::ReadOnly));
    // The reference for the later comparisons, read before anything is made to fail.
    const QByteArray saved = in.readAll();
    in.close();
    // A name that is no file name: refused and reported.
    w->widgets().projectConfig()->setProject(QStringLiteral("../kept"));
    const int asked = answers.count();
    QVERIFY(!w->saveProjectFile());
    QCOMPARE(answers.count(), asked + 1);
    QVERIFY(!w->lastProjectError().isEmpty());
    // Replacing fails when the target is a folder: reported, nothing lost.
    w->widgets().projectConfig()->setProject(QStringLiteral("blocked"));
    // The folder is given content, since a file cannot be put in the place of a folder that is not
    // empty.
    QVERIFY(QDir().mkpath(folder.path() + QStringLiteral("/blocked.srcx/inside")));
    QVERIFY(!w->saveProjectFile());
    QVERIFY(w->lastProjectError().contains(QStringLiteral("blocked.srcx")));
    QVERIFY(QFileInfo(folder.path() + QStringLiteral("/blocked.srcx/inside")).isDir());
    // A save that fails must also remove its hidden temporary file, whose name begins with a dot
    // and the archive's name.
    QVERIFY(QDir(folder.path()).entryList({QStringLiteral(".blocked.srcx.*")}, QDir::Hidden | QDir::Files).isEmpty());
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), saved);
    in.close();
    // The operator made the archive read-only: refused and reported, the
    // file and its mode unchanged.
    w->widgets().projectConfig()->setProject(QStringLiteral("kept"));
    // The earlier save left the project unmodified; the new edit makes it possible to see that a
    // failed save does not clear the modified state.
    w->currentScene()->getUndoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // The mode bits: the "user" ones tell what this user may, and root may write.
    const auto mode = [&archive] { return QFile::permissions(archive) & QFile::Permissions(0x7077); };
    QVERIFY(QFile::setPermissions(archive, readOnly));
    QVERIFY(!w->saveProjectFile());
    QVERIFY(w->lastProjectError().contains(QStringLiteral("kept.srcx")));
    QVERIFY(w->isProjectModified());
    // The mask leaves out Qt's user bits, 0x0700. Owner, group and others with read permission
    // remain as 0x4044, the same value for an ordinary user and for root.
    QCOMPARE(mode(), readOnly);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), saved);
    in.close();
    QVERIFY(QDir(folder.path()).entryList({QStringLiteral(".kept.srcx.*")}, QDir::Hidden | QDir::Files).isEmpty());
    // The owner may write again, so the next failure has to come from the disk and not from the
    // permissions.
    QVERIFY(QFile::setPermissions(archive, readOnly | QFile::WriteOwner));
    // A full disk (the working folder's files and the archive alike):
    // refused and reported, the archive byte for byte as it was.
    bool fullSaved = true;
    // fullSaved starts as true, so the check below fails as well if the save was never run.
    QVERIFY(FullDisk::whileWritesFail([&] { fullSaved = w->saveProjectFile(); }));
    QVERIFY(!fullSaved);
    QVERIFY(!w->lastProjectError().isEmpty());
    QVERIFY(w->isProjectModified());
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), saved);
    in.close();
    QVERIFY(QDir(folder.path()).entryList({QStringLiteral(".kept.srcx.*")}, QDir::Hidden | QDir::Files).isEmpty());
}

// A project that brings the plug-in's parameters, opened from the start
// window while the shared folder's disk is full: the project opens, the
// status line says the parameters were not handed over, and the shared
// file is byte for byte what it was.
void TestMainWindowProject::pluginParametersNotHandedOverAreSaid()
{
    // Declared before the guard that removes the link, so by the reverse order of destruction the
    // link goes first and the disk after it.
    FullDisk disk;
    QVERIFY(disk.isValid());
    // The shared folder's parent on that disk (the folder itself is a real one).
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The real folder has to make way, because a link cannot be created under a name that is
    // taken.
    QVERIFY(QDir(data + QStringLiteral("/Tessmate")).removeRecursively());
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QDir().mkpath(disk.filePath(QStringLiteral("Tessmate/Application"))));
    // From here on a path through Tessmate in the data location leads to the test's disk, so
    // filling that disk makes writes to the shared file fail and leaves the other folders usable.
    QVERIFY(QFile::link(disk.filePath(QStringLiteral("Tessmate")), data + QStringLiteral("/Tessmate")));
    const auto unlink = qScopeGuard([&data] { QFile::remove(data + QStringLiteral("/Tessmate")); });
    const QString shared = KRelaySharedFiles::parameterFilePath();
    QVERIFY(shared.startsWith(data));
    // These parameters lie in the shared folder while the project is saved, so the project takes
    // them along. They are replaced with others before it is opened, which makes the two states
    // distinguishable.
    QVERIFY(SafeFile::write(shared, "<K-Relay project=\"opened\"/>" + QByteArray(3000, ' ')));

    shelltest::ModalRecorder answers(1);
    QTemporaryDir folder;
    const QString archive = savedByTheRibbon(m_window.get(), folder.path(), QStringLiteral("brings"), 2);
    QVERIFY(!archive.isEmpty());
    const QByteArray before = "<K-Relay project=\"before\"/>" + QByteArray(2000, ' ');
    QVERIFY(SafeFile::write(shared, before));

    MainWindow opened(nullptr);
    // The disk is full just for the open. Saving the project and writing the earlier parameters
    // need room and are done by now.
    disk.fill();
    const bool open = opened.openProject(archive);
    // Room is given back before the result is checked, since a failing check returns from the
    // function at once.
    disk.release();
    QVERIFY2(open, qPrintable(opened.lastProjectError()));
    QVERIFY2(opened.statusText().startsWith(QStringLiteral("K-Relay参数交接失败：")), qPrintable(opened.statusText()));
    QVERIFY2(opened.statusText().contains(QDir::toNativeSeparators(shared)), qPrintable(opened.statusText()));
    QCOMPARE(FullDisk::bytesOf(shared), before);
    // An interrupted write must not leave a partial file beside the shared one either.
    QCOMPARE(disk.leftovers(QFileInfo(shared).path()), QStringList());
}

// Project ▸ Save by the ribbon's button while every write fails: the box
// names the screen whose file could not be written, and the archive saved
// before is byte for byte kept.
void TestMainWindowProject::ribbonSaveOnAFullDiskNamesTheScreen()
{
    MainWindow* w = m_window.get();
    shelltest::ModalRecorder answers(1);
    QTemporaryDir folder;
    const QString archive = savedByTheRibbon(w, folder.path(), QStringLiteral("ribbon"), 2);
    QVERIFY(!archive.isEmpty());
    const QByteArray before = FullDisk::bytesOf(archive);
    // Fetched beforehand, so that the click is the one thing done while writes fail.
    KvToolButton* save = w->widgets().projectToolWidget()->getSaveBtn();
    w->currentScene()->getUndoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    // Drops the boxes of the first, successful save; what is seen afterwards belongs to the
    // failing one.
    answers.clear();
    QVERIFY(FullDisk::whileWritesFail([save] { save->click(); }));
    // Two texts are asked for: that saving failed, and the line that introduces the screen's name.
    QVERIFY2(answers.saw(QStringLiteral("保存工程失败。")) && answers.saw(QStringLiteral("屏幕无法保存：")),
             qPrintable(answers.texts().join(QLatin1Char('/'))));
    QCOMPARE(w->statusText(), QStringLiteral("保存工程失败。"));
    QVERIFY(w->isProjectModified());
    QCOMPARE(FullDisk::bytesOf(archive), before);
    QVERIFY(QDir(folder.path()).entryList({QStringLiteral(".ribbon.srcx.*")}, QDir::Hidden | QDir::Files).isEmpty());
}

void TestMainWindowProject::saveAsOnAFullDiskSaysTheOldArchiveIsKept_data()
{
    // Crosses two targets with two amounts of room, so four rows: over the existing archive and
    // under a new name, each with no room at all and with 4,096 bytes less than the archive needs.
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("lacking"); // the room left: the archive's size less this; -1: none
    for (const int lack : {-1, 4096}) {
        const QByteArray room
            = lack < 0 ? QByteArray("no room") : "room for all but " + QByteArray::number(lack) + " bytes";
        QTest::addRow("over the saved archive, %s", room.constData()) << QStringLiteral("hall.srcx") << lack;
        QTest::addRow("under a new name, %s", room.constData()) << QStringLiteral("other.srcx") << lack;
    }
}

// Project ▸ Save As onto a full disk (no room, or room for half the
// archive): the box
// says the file could not be written, not that an archive is damaged, and
// that the old file is unchanged; the archive saved before is byte for
// byte kept and nothing else is left on the disk.
void TestMainWindowProject::saveAsOnAFullDiskSaysTheOldArchiveIsKept()
{
    QFETCH(QString, target);
    QFETCH(int, lacking);
    FullDisk disk;
    QVERIFY(disk.isValid());
    // On a tmpfs the room can be limited for this folder alone; the other way of producing a full
    // disk would make the save fail earlier, at the screens' files, and the archive's own write
    // would not be reached.
    if (!disk.isTmpfs())
        QSKIP("a file size limit would also fail the working folder's files");
    MainWindow* w = m_window.get();
    shelltest::ModalRecorder answers(1);
    // 30 x 30 = 900 cabinets, so that the archive is larger than the 16,384 bytes asked for below.
    const QString archive = savedByTheRibbon(w, disk.path(), QStringLiteral("hall"), 30);
    QVERIFY(!archive.isEmpty());
    const QByteArray before = FullDisk::bytesOf(archive);
    const QString chosen = disk.filePath(target);
    // The disk's entries: names, sizes and times.
    const auto listing = [&disk] {
        QStringList entries;
        QDirIterator it(disk.path(), QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            // The file that takes up the room is the test's own and is left out. Hidden files are
            // listed, as the temporary file of a save is one; the time of change would betray an
            // archive that was rewritten with equal bytes.
            if (it.fileName() != QLatin1String(".filler"))
                entries << QStringLiteral("%1 %2 %3")
                               .arg(it.filePath())
                               .arg(it.fileInfo().size())
                               .arg(it.fileInfo().lastModified().toMSecsSinceEpoch());
        }
        entries.sort();
        return entries.join(QLatin1Char('\n'));
    };
    // Taken before the disk is filled and compared once the filler has been released.
    const QString listed = listing();
    const auto previous = ModalSeam::setFileAnswerer([&chosen](const ModalSeam::FileQuestion&) { return chosen; });
    // A guard instead of a call at the end, because each check below may leave the function early
    // while the answerer still refers to chosen.
    const auto restore = qScopeGuard([&previous] { ModalSeam::setFileAnswerer(previous); });
    w->currentScene()->getUndoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    answers.clear();
    // Past the first pages the archive's writes fail part-way.
    QVERIFY2(before.size() > 4 * 4096, QByteArray::number(before.size()).constData());
    // With 4,096 bytes lacking, an archive of 20,480 bytes would find room for 16,384: the write
    // starts well and breaks off near its end.
    if (lacking >= 0)
        disk.fillLeaving(before.size() - lacking);
    else
        disk.fill();
    w->widgets().projectToolWidget()->getSaveasBtn()->click();
    disk.release();
    const QString shown = answers.texts().join(QLatin1Char('/'));
    QVERIFY2(answers.saw(QStringLiteral("保存工程失败。")) && answers.saw(QStringLiteral("文件无法写入。")),
             qPrintable(shown));
    QVERIFY2(!answers.saw(QStringLiteral("压缩文件已损坏。")), qPrintable(shown));
    // Under a new name there is no earlier file, so the sentence about the unchanged original is
    // asked for just when the target is the saved archive.
    if (chosen == archive)
        QVERIFY2(answers.saw(QStringLiteral("原文件未改变。")), qPrintable(shown));
    QVERIFY(w->isProjectModified());
    // The project keeps its old name even when another one was chosen, since that save did not
    // come about.
    QCOMPARE(w->getProjectName(), QStringLiteral("hall"));
    QCOMPARE(FullDisk::bytesOf(archive), before);
    QCOMPARE(listing(), listed);
}

void TestMainWindowProject::workingFolderIsPrivateAndGoesAway()
{
    MainWindow* w = m_window.get();
    const QString area = w->projectSession()->projectTempArea();
    QVERIFY(!area.isEmpty());
    // The area must not sit at a fixed place directly in /tmp, where another user could have
    // created the folder first.
    QVERIFY(!area.startsWith(QStringLiteral("/tmp/TessmateTemp")));
    QVERIFY(area.endsWith(QStringLiteral("/TessmateTemp")));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(area).absolutePath()).constData(), &info), 0);
    // The folder that contains the area gives rights to its owner alone, and the next check makes
    // sure that the owner is this user. With 0700 on the parent, the area inside cannot be reached
    // by others whatever its own mode.
    QCOMPARE(int(info.st_mode & 0777), 0700);
    QCOMPARE(int(info.st_uid), int(::getuid()));
    // A stale working folder of the same name is emptied first, and the
    // working folder is gone after save and open.
    const QString stale =
        w->projectSession()->projectWorkFolder(QStringLiteral("my.project")) + QStringLiteral("/Device/Device_9.xml");
    // The archive has Device_0 to Device_3, so extracting does not overwrite Device_9.xml. If the
    // folder were not emptied, the file would be read as one more device with the port name STALE.
    QVERIFY(writeFile(stale, "<DeviceConfig><DeviceBaseInfo><PortName>STALE</PortName></DeviceBaseInfo></DeviceConfig>"));
    shelltest::ModalRecorder answers(1);
    QVERIFY(w->loadProjectArchive(savedArchive()));
    for (const DeviceBaseInfo* device : w->deviceList())
        QVERIFY(device->getCommPortName() != QLatin1String("STALE"));
    QVERIFY(!QFileInfo::exists(w->projectSession()->projectWorkFolder(QStringLiteral("my.project"))));
    // Not just this project's folder: the whole area is empty once the open has finished.
    QVERIFY(QDir(area).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestMainWindowProject::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("saved");
    // The recorder gives the answer as the box's result: 2 saves and closes, 1 closes without
    // saving, 0 stays. 255 is what the box yields when it is closed without a choice and has to
    // count as cancel.
    QTest::newRow("save") << 2 << true << true;
    QTest::newRow("do not save") << 1 << true << false;
    QTest::newRow("cancel") << 0 << false << false;
    QTest::newRow("question closed") << 255 << false << false;
}

void TestMainWindowProject::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, accepted);
    QFETCH(bool, saved);
    MainWindow* w = m_window.get();
    shelltest::ModalRecorder answers(answer);
    QString why;
    QTemporaryDir folder;
    QVERIFY2(buildProject(w, folder.path(), QStringLiteral("closing"), 4, 4, &why, 1), qPrintable(why));
    // Makes the project modified, which is what brings up the question.
    w->currentScene()->getUndoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    QSignalSpy closed(w, &MainWindow::signal_close);
    QCloseEvent event;
    // sendEvent delivers directly and returns after the window has handled the event, so the local
    // event can be read right away. A QCloseEvent starts out accepted; for a refusal the window
    // has to ignore it.
    QApplication::sendEvent(w, &event);
    QCOMPARE(event.isAccepted(), accepted);
    QCOMPARE(closed.count(), accepted ? 1 : 0);
    QVERIFY(answers.saw(QStringLiteral("是否保存当前项目？")));
    // The project was built and not saved, so the archive exists here only if the answer saved it.
    QCOMPARE(QFileInfo::exists(folder.path() + QStringLiteral("/closing.srcx")), saved);
}

// Ctrl+S saves and Ctrl+Q closes (with the question) while another tab of
// the ribbon is shown; Ctrl+S does nothing while Save cannot be pressed.
void TestMainWindowProject::desktopKeysFromAnotherTab()
{
    MainWindow* w = m_window.get();
    shelltest::ModalRecorder answers(1);
    QString why;
    QTemporaryDir folder;
    QVERIFY2(buildProject(w, folder.path(), QStringLiteral("keys"), 4, 4, &why, 1), qPrintable(why));
    w->show();
    w->activateWindow();
    // Key shortcuts act in the active window, so the test waits until the window system has made
    // it active.
    QVERIFY(QTest::qWaitForWindowActive(w));
    KvTabWidget* tabs = w->widgets().toolTabWidget();
    QVERIFY(tabs->count() > 1);
    // The last tab is shown, which hides the project tools; the check after it makes sure that the
    // Save button is out of sight when the keys are pressed.
    tabs->setCurrentIndex(tabs->count() - 1);
    QVERIFY(!w->widgets().projectToolWidget()->isVisible());
    const QString archive = folder.path() + QStringLiteral("/keys.srcx");

    KvToolButton* save = w->widgets().projectToolWidget()->getSaveBtn();
    // The key has to follow the button's state: while the button is disabled no archive may
    // appear, and once it is enabled again the same key writes it.
    save->setEnabled(false);
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!QFileInfo::exists(archive));
    save->setEnabled(true);
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo::exists(archive));
    QVERIFY(!w->isProjectModified());

    w->currentScene()->getUndoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    QSignalSpy closed(w, &MainWindow::signal_close);
    QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    // The recorder answers 1, do not save, so the question is shown and the window closes all the
    // same, once.
    QVERIFY(answers.saw(QStringLiteral("是否保存当前项目？")));
    QCOMPARE(closed.count(), 1);
}

// A rename, a screen added or removed and the devices of the drawer are no
// undo steps: they still must not be lost without the close question.
void TestMainWindowProject::editsBesideTheUndoStacksCountAsModified_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("screen renamed") << "rename";
    QTest::newRow("screen added") << "add";
    QTest::newRow("screen removed") << "remove";
    QTest::newRow("offline device added") << "device";
    QTest::newRow("offline devices cleared") << "clear";
}

void TestMainWindowProject::editsBesideTheUndoStacksCountAsModified()
{
    QFETCH(QString, edit);
    MainWindow* w = m_window.get();
    shelltest::ModalRecorder answers(1);
    QString why;
    QTemporaryDir folder;
    QVERIFY2(buildProject(w, folder.path(), QStringLiteral("edits"), 4, 4, &why, 1), qPrintable(why));
    // Saving first gives a clean start, so a modified state found later can only come from the
    // edit of this row.
    QVERIFY2(w->saveProjectFile(), qPrintable(w->lastProjectError()));
    QVERIFY(!w->isProjectModified());
    const int devices = w->deviceList().size();
    if (edit == QLatin1String("rename")) {
        w->slot_changeScreenName(QStringLiteral("renamed"));
    } else if (edit == QLatin1String("add")) {
        // The tab bar's "+".
        w->on_notifyAddTable(w->widgets().screenTabWidget()->count());
        // The built project shows three tabs: one added makes 4, and one removed, in the row
        // below, makes 2.
        QCOMPARE(w->widgets().screenTabWidget()->count(), 4);
    } else if (edit == QLatin1String("remove")) {
        // Index 2 is the last of the three tabs.
        w->on_removeTable(2);
        QCOMPARE(w->widgets().screenTabWidget()->count(), 2);
    } else if (edit == QLatin1String("device")) {
        w->addOfflineDevicesFromRows({{QStringLiteral("A7"), QString(), QString::number(OfflineModel), QStringLiteral("1")}});
        QCOMPARE(w->deviceList().size(), devices + 1);
    } else {
        w->slot_clearOfflineDevices();
        QVERIFY(w->deviceList().size() < devices);
    }
    // These edits push nothing on an undo stack, so the modified state has to be noted apart from
    // the stacks. The save after it shows that the note is cleared again.
    QVERIFY(w->isProjectModified());
    QVERIFY(w->saveProjectFile());
    QVERIFY(!w->isProjectModified());
}

void TestMainWindowProject::openMode_data()
{
    // The mode saved in the project, the server's state and the presence of devices go in; the
    // mode after opening and the text shown come out, empty when no box may appear.
    QTest::addColumn<bool>("savedOnline");
    QTest::addColumn<bool>("serverConnected");
    QTest::addColumn<bool>("withDevices");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("told");
    QTest::newRow("offline project") << false << true << true << false << "";
    // A project saved online opens offline when the server is not connected, and the operator is
    // told.
    QTest::newRow("server away") << true << false << true << false << "底层通讯服务未正常连接";
    // With no devices in the project none can be offline, so it opens in the mode it was saved in;
    // in the next row devices exist, none is online, and it opens offline without a box.
    QTest::newRow("no devices") << true << true << false << true << "";
    QTest::newRow("none of the devices online") << true << true << true << false << "";
}

void TestMainWindowProject::openMode()
{
    QFETCH(bool, savedOnline);
    QFETCH(bool, serverConnected);
    QFETCH(bool, withDevices);
    QFETCH(bool, online);
    QFETCH(QString, told);
    QTemporaryDir folder;
    shelltest::ModalRecorder answers(1);
    {
        // The builder lives in a block of its own and is gone before m_window opens what it saved.
        MainWindow builder(nullptr);
        QString why;
        QVERIFY2(buildProject(&builder, folder.path(), QStringLiteral("mode"), 4, 4, &why, 1), qPrintable(why));
        builder.widgets().projectConfig()->setisOnline(savedOnline);
        QVERIFY(builder.saveProjectFile());
    }
    QString archive = folder.path() + QStringLiteral("/mode.srcx");
    // With a count of 0 the script copies the archive without its device files and writes no new
    // ones.
    if (!withDevices) {
        QString why;
        const QString bare = folder.path() + QStringLiteral("/bare.srcx");
        QVERIFY2(makeZip({"devices", bare, archive, "0"}, &why), qPrintable(why));
        archive = bare;
    }
    MainWindow* w = m_window.get();
    // Set before the open, because that is when the mode is decided.
    w->setServerConnected(serverConnected);
    QVERIFY2(w->loadProjectArchive(archive), qPrintable(w->lastProjectError()));
    QCOMPARE(w->isOnline(), online);
    // The record follows the mode that was reached, not the one that was saved: with the server
    // away a project saved online now says offline.
    QCOMPARE(w->widgets().projectConfig()->getisOnline(), online);
    if (told.isEmpty())
        QCOMPARE(answers.count(), 0);
    else
        QVERIFY(answers.saw(told));
    for (const DeviceBaseInfo* device : w->deviceList())
        QCOMPARE(int(device->getDevOnlineState()), 0);
}

// Hands the window two screens as read from hardware and checks the tabs made from them, then
// saves twice. Such a project has no file yet, so the first save asks for one; after that it is an
// ordinary project and the second save asks nothing.
void TestMainWindowProject::hardwareScreensFillTheTabsAndSaveAsksOnce()
{
    MainWindow* w = m_window.get();
    shelltest::ModalRecorder answers(1);
    QList<ScreenDataInEditZone*> screens;
    QList<CabinetInfo*> owned;
    // The second screen has no name, so its tab has to get the default title with its number, 屏幕
    // 2.
    for (const QString& name : {QStringLiteral("Stage"), QString()}) {
        auto* screen = new ScreenDataInEditZone;
        screen->uuid = QUuid::createUuid();
        for (CabinetInfo* cabinet : cabinetRow(3, 64, 0)) {
            cabinet->setScreenName(name);
            screen->cabinets << cabinet;
            // The cabinets are listed a second time because the test frees them itself, separately
            // from the screens that hold the pointers.
            owned << cabinet;
        }
        screens << screen;
    }
    DeviceBaseInfo device(OfflineModel, QStringLiteral("COM3"), 0, false, 4);
    QVERIFY(w->openOnlineScreenConfig(screens, {&device}));
    QVERIFY(w->isOnline());
    QVERIFY(w->projectSession()->isHardwareProject());
    // Not the fresh record's placeholder: the title says what is open.
    QCOMPARE(w->getProjectName(), QStringLiteral("硬件屏幕"));
    QVERIFY2(w->windowTitle().startsWith(QStringLiteral("硬件屏幕-")), qPrintable(w->windowTitle()));
    QCOMPARE(w->screenCount(), 2);
    QCOMPARE(w->widgets().screenTabWidget()->tabText(0), QStringLiteral("Stage"));
    QCOMPARE(w->widgets().screenTabWidget()->tabText(1), QStringLiteral("屏幕 2"));
    QCOMPARE(w->sceneViews().at(0)->getScreenScene()->getUuid(), screens.at(0)->uuid);
    QCOMPARE(w->sceneViews().at(1)->getScreenScene()->cabinetsInScene().size(), 3);
    QCOMPARE(w->deviceList().size(), 1);
    // The source objects are freed before the project is saved, so the window has to work with
    // cabinets of its own from here on.
    qDeleteAll(owned);
    qDeleteAll(screens);

    // Online, first save of screens from the hardware: asked once for a file.
    QTemporaryDir folder;
    int asked = 0;
    const QString chosen = folder.path() + QStringLiteral("/from.hardware.srcx");
    // Answers with a path only when the dialog is the one for saving; for another caption the
    // empty string means that nothing was chosen.
    const auto previous = ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion& question) {
        ++asked;
        return question.caption == QStringLiteral("保存") ? chosen : QString();
    });
    w->slot_fileSaveAction();
    QCOMPARE(asked, 1);
    QVERIFY(QFileInfo(chosen).isFile());
    QCOMPARE(w->getProjectName(), QStringLiteral("from.hardware"));
    QVERIFY(!w->projectSession()->isHardwareProject());
    w->slot_fileSaveAction();
    QCOMPARE(asked, 1);
    ModalSeam::setFileAnswerer(previous);
}

// The model of dual gets a default pair, the other model none. The call is made twice for dual to
// show that an existing pair of that device is not added again.
void TestMainWindowProject::defaultBackupPairTouchesOnlyItsDevice()
{
    MainWindow* w = m_window.get();
    auto& backups = w->backup()->records();
    auto* pairs = new QList<BackInfo*>;
    auto* other = new BackInfo;
    // A pair on the same port name but of device 1. It must neither be changed nor be taken for
    // the pair that device 0 still needs.
    other->MSTComName = QStringLiteral("A1");
    other->MSTDevice = 1;
    other->SLVComName = QStringLiteral("A1");
    other->SLVDevice = 1;
    other->SLVPort = 2;
    pairs->append(other);
    backups.insert(QStringLiteral("A1"), pairs);

    const DeviceBaseInfo dual(0x7302, QStringLiteral("A1"), 0, false, 2);
    const DeviceBaseInfo plain(OfflineModel, QStringLiteral("A2"), 0, false, 4);
    w->addDefaultBackupPair(&dual);
    w->addDefaultBackupPair(&dual);
    w->addDefaultBackupPair(&plain);
    // No list was created for A2, so the call for the plain device left nothing behind, not even
    // an empty entry.
    QCOMPARE(backups.keys(), QStringList{QStringLiteral("A1")});
    // The pair put in by hand and one new one; a third would mean that the repeated call was not
    // recognised.
    QCOMPARE(backups.value(QStringLiteral("A1"))->size(), 2);
    QCOMPARE(backups.value(QStringLiteral("A1"))->first(), other);
    const BackInfo* added = backups.value(QStringLiteral("A1"))->last();
    // The new pair stays within device 0: its port 0 is the main one and its port 1 the backup.
    QCOMPARE(int(added->MSTDevice), 0);
    QCOMPARE(int(added->MSTPort), 0);
    QCOMPARE(int(added->SLVDevice), 0);
    QCOMPARE(int(added->SLVPort), 1);
}

void TestMainWindowProject::refreshWithoutOnlineDevicesSaysSo()
{
    MainWindow* w = m_window.get();
    shelltest::ModalRecorder answers(1);
    QString why;
    QTemporaryDir folder;
    QVERIFY2(buildProject(w, folder.path(), QStringLiteral("refresh"), 4, 4, &why, 1), qPrintable(why));
    const QStringList before = snapshot(w);
    // The built project's devices are offline, so the refresh ends with one box and leaves the
    // project as it was.
    w->checkOnlineDevicesAndUpdate();
    QCOMPARE(answers.count(), 1);
    QVERIFY(answers.saw(QStringLiteral("无在线设备.")));
    QCOMPARE(snapshot(w), before);
}

void TestMainWindowProject::receivingCardConfigurationFile()
{
    MainWindow* w = m_window.get();
    QTemporaryDir folder;
    CabinetInfo cabinet(128, 128);
    // The extension chosen is dropped: the base name ends at the first dot.
    const QString chosen = folder.path() + QStringLiteral("/Panel.v2.bin");
    const auto previous = ModalSeam::setFileAnswerer([&chosen](const ModalSeam::FileQuestion&) { return chosen; });
    w->slot_readScannerConfigFile(&cabinet);
    ModalSeam::setFileAnswerer(previous);
    // Panel.v2.bin becomes Panel: the dots after the first are dropped as well, and the writer
    // adds the extension later.
    QCOMPARE(w->scannerConfigTarget(), folder.path() + QStringLiteral("/Panel"));

    // No card answers for a cabinet of no device: the read fails at once,
    // leaves no file, says so and closes the wait.
    QCOMPARE(w->statusText(), QStringLiteral("读取参数失败"));
    QVERIFY(!QFileInfo::exists(folder.path() + QStringLiteral("/Panel.rcfgx")));
    // Either there is no progress dialog at all or it is hidden again; one left open would block
    // the window.
    QVERIFY(!w->processingDialog() || !w->processingDialog()->isVisible());

    // A completion that no read waits for writes nothing.
    HWBinDataBlockInfo block;
    block.BlockTotal = 1;
    block.Register = 0x100;
    block.RealDataLength = 4;
    // The completion claims success and brings a valid block, yet nothing was asked for, so
    // neither a file nor a new status text may come of it.
    w->getCabinetConfigFileComplete(true, {&block});
    QCOMPARE(w->statusText(), QStringLiteral("读取参数失败"));
    QVERIFY(!QFileInfo::exists(folder.path() + QStringLiteral("/Panel.rcfgx")));

    // The file of a read that succeeded (the read from a card is covered
    // against the rig).
    QVERIFY(MainWindow::writeScannerConfigFile({&block}, 128, 128, folder.path() + QStringLiteral("/Panel")));
    const QString archive = folder.path() + QStringLiteral("/Panel.rcfgx");
    // The two files inside take their names from the archive's base name.
    QCOMPARE(entryNames(archive), (QStringList{"Panel.bin", "Panel.xml"}));
    QVERIFY(readEntry(archive, QStringLiteral("Panel.bin")).startsWith("RCCB"));
    const QString size = QString::fromUtf8(readEntry(archive, QStringLiteral("Panel.xml")));
    QVERIFY2(size.contains(QStringLiteral("<Width>128</Width>")) && size.contains(QStringLiteral("<Height>128</Height>")),
             qPrintable(size));
    // And the library's reader takes it back through the archive checks.
    QTemporaryDir data;
    QTemporaryDir program;
    // Built on two temporary folders instead of taken from getInstance, so the program's own
    // library is not touched.
    CabinetLibraryManager library(data.path(), program.path());
    const QStringList files = library.extractToTempFolder(archive);
    QCOMPARE(files.size(), 2);
}

// An opened project's types join the library without a second type of a
// maker and name it holds: the same size is that type, another size stays
// the project's own with its file beside the library's.
namespace {
// A file that cannot be opened gives an empty array. The callers compare with text that is not
// empty, so an absent file fails the comparison.
QByteArray readEntryFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Puts one type in the library and offers it four project records: the same size, another size, a
// new type and that new type once more. Each file has its own content, so the checks at the end
// can tell which file a record points to.
void TestMainWindowProject::openedTypesKeepTheLibrarysNamesUnique()
{
    CabinetLibraryManager* library = CabinetLibraryManager::getInstance();
    const QString libraryPath = library->getLibraryPath();
    QDir().mkpath(libraryPath);
    // The library outlives a run: an earlier run's types would answer for this one's.
    QList<CabinetData*> earlier;
    // The matches are gathered first and deleted in one call, so the list is not changed while it
    // is being walked.
    for (CabinetData* entry : library->getCabinetList()) {
        if (entry->getFactory() == QLatin1String("Uniq"))
            earlier << entry;
    }
    library->deleteCabinets(earlier);
    // True only when the file could be opened and took all the bytes; a short write counts as a
    // failure.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // The types are square, so the one number sets width and height. Each gets a fresh identifier,
    // which makes an equal one later a sign that the record was matched to the library's.
    const auto makeType = [](const QString& name, int width, const QString& path) {
        auto* type = new CabinetData;
        type->setFactory(QStringLiteral("Uniq"));
        type->setCabinet(name);
        type->setWidth(width);
        type->setheight(width);
        type->setUUID(QUuid::createUuid());
        type->setFilePath(path);
        return type;
    };
    // The name is joined without a slash, so getLibraryPath has to end with one. The test keeps
    // ownership of this record and uses the one appendCabinets returns for the comparisons.
    const std::unique_ptr<CabinetData> known(
        makeType(QStringLiteral("Panel"), 64, libraryPath + QStringLiteral("Uniq_Panel_64x64.rcfgx")));
    QVERIFY(write(known->getFilePath(), "library's"));
    const QList<CabinetData*> stored = library->appendCabinets({known.get()});
    QCOMPARE(stored.size(), 1);

    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Cabinets")));
    const QString files = folder.filePath(QStringLiteral("Cabinets/"));
    QVERIFY(write(files + QStringLiteral("Uniq_Panel_64x64.rcfgx"), "project's of the same size"));
    QVERIFY(write(files + QStringLiteral("Uniq_Panel_32x32.rcfgx"), "project's of another size"));
    QVERIFY(write(files + QStringLiteral("Uniq_New_8x8.rcfgx"), "new type"));
    QList<CabinetData*> project{
        makeType(QStringLiteral("Panel"), 64, QStringLiteral("/Cabinets/Uniq_Panel_64x64.rcfgx")),
        makeType(QStringLiteral("Panel"), 32, QStringLiteral("/Cabinets/Uniq_Panel_32x32.rcfgx")),
        makeType(QStringLiteral("New"), 8, QStringLiteral("/Cabinets/Uniq_New_8x8.rcfgx")),
        // The project's own second record of that type.
        makeType(QStringLiteral("New"), 8, QStringLiteral("/Cabinets/Uniq_New_8x8.rcfgx")),
    };
    // More than silence: Qt Test fails the function if a warning matching this text is not given,
    // so the type of another size has to be reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("another size")));
    // The records in project are changed in place; identifiers and file paths are compared below.
    ProjectSession::copyCabinetFilesToLibrary(folder.path(), project);

    QMap<QString, int> entries;
    CabinetData* added = nullptr;
    for (CabinetData* entry : library->getCabinetList()) {
        if (entry->getFactory() == QLatin1String("Uniq"))
            ++entries[entry->getCabinet()];
        if (entry->getCabinet() == QLatin1String("New"))
            added = entry;
    }
    // One entry for each name: the 32 x 32 panel did not become a second Panel of this maker, and
    // the doubled New was added once.
    QCOMPARE(entries, (QMap<QString, int>{{QStringLiteral("New"), 1}, {QStringLiteral("Panel"), 1}}));
    QVERIFY(added);
    // The same size is the library's type: its identity and its file.
    QCOMPARE(project.at(0)->getUUID(), stored.first()->getUUID());
    QCOMPARE(project.at(0)->getFilePath(), stored.first()->getFilePath());
    // The project brought a different file for the same size; the library's content has to win and
    // stay as it was.
    QCOMPARE(readEntryFile(stored.first()->getFilePath()), QByteArray("library's"));
    // Another size keeps its own file, beside the library's.
    QVERIFY(project.at(1)->getFilePath().startsWith(libraryPath));
    QCOMPARE(readEntryFile(project.at(1)->getFilePath()), QByteArray("project's of another size"));
    // The new type and the project's second record of it are the one library type.
    QCOMPARE(project.at(2)->getUUID(), added->getUUID());
    QCOMPARE(project.at(3)->getUUID(), added->getUUID());
    QCOMPARE(readEntryFile(added->getFilePath()), QByteArray("new type"));
    // The library lasts beyond this run, so its two entries are taken out again. The 32 x 32 file
    // has no entry there and is removed by hand, while project.at(1) still knows its path.
    library->deleteCabinets({stored.first(), added});
    QFile::remove(project.at(1)->getFilePath());
    qDeleteAll(project);
}

// Supplies main with the application object and runs the slots. The moc output is included after
// it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestMainWindowProject)
#include "tst_mainwindow_project.moc"
