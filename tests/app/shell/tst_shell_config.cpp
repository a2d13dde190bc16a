// The user configuration "config.cfg": defaults, the stored form, the recent
// projects, damaged files and failed writes.

#include "AppConstants.h"
#include "CopyRightInfo.h"
#include "PrestorePicture.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every value different from its default, as the golden file holds them.
void setAllValues(SystemConfig* config)
{
    config->setAutoLine(true);
    config->setEnableScnee(true);
    config->setOnlineStates(false);
    config->setShowGird(false);
    config->setSnapGird(true);
    config->setSnapCabinet(false);
    config->setSendInfo(false);
    config->setReciveInfo(false);
    config->setNetInfo(false);
    config->setFrontMode(false);
    config->setFirstLoad(false);
    config->setSceneType(SystemConfig::Millim);
    config->setGridColol(QColor(0x10, 0x20, 0x30));
    config->setImage(QStringLiteral("/pictures/grid.png"));
    config->setManagePath(QStringLiteral("/data/Datas"));
    config->setManageFile(QStringLiteral("Library.xml"));
    config->setStackCount(30);
    config->setHistoryCount(12);
    config->setMoveStep(5);
    config->setLangType(QString::fromUtf8("中文(zh-cn)"));
    config->setMaxCabinetNum(3000);
    config->setSourceMapBackgroundType(2);
    config->setSourceMapBackgroundGridColor(QColor(0x40, 0x50, 0x60, 0x80));
    config->setSourceMapBackgroundImagePath(QStringLiteral("/pictures/map.png"));
    config->setHotBackUpGuiderWidgetVisible(false);
    config->setVersion(QStringLiteral("1.2.3"));
    config->setModeSelect(QStringLiteral("1"));
    config->setSideSelected(QStringLiteral("W,S,A,D"));
    config->setSideRegulate(QStringLiteral("2+Up,2+Down"));
    config->setEraseSelectedSide(QStringLiteral("F2"));
    config->setEraseAllSide(QStringLiteral("F11"));
    config->setMoveWidth(7);
    config->setMoveHeight(8);
    config->setGlobalBrightnessValue(200);
    config->setGlobalGammaValue(22);

    PrestorePicture* picture = config->getPrestorePicture();
    picture->setSolidifyParmTimeBase(70);
    picture->setSavePicTimeBase(160);
    picture->setPicPath(QStringLiteral("/pictures/start.png"));
    picture->setIsOpenPic(true);
    picture->setOpenTime(5);
    picture->setPreEffectSet(1);
    picture->setPreScreenSelect(2);
    picture->setPreCabinetSelect(3);
    picture->setOfflineDisplay(1);
    picture->setNoDviDisplay(1);

    QMap<QString, QDateTime> recent;
    recent.insert(QStringLiteral("/projects/b.srcx"), QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)));
    recent.insert(QStringLiteral("/projects/a.srcx"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    config->setRecentProjects(recent);
}

QVariantMap propertiesOf(const QObject* object)
{
    QVariantMap values;
    const QMetaObject* meta = object->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        values.insert(QString::fromLatin1(meta->property(i).name()), meta->property(i).read(object));
    return values;
}

struct ProjectInfoLine
{
    QString path;
    QDateTime when;
};

ProjectInfoLine recentLine(const QString& path, const QDateTime& when)
{
    return {path, when};
}

QByteArray configWithRecent(const QList<ProjectInfoLine>& lines)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SystemConfig>\n <MoveStep>3</MoveStep>\n";
    for (const ProjectInfoLine& line : lines) {
        xml += " <ProjectInfo>\n  <ProjectPath>" + line.path.toUtf8() + "</ProjectPath>\n  <UpdateTime>"
            + line.when.toString(Qt::ISODate).toUtf8() + "</UpdateTime>\n </ProjectInfo>\n";
    }
    return xml + "</SystemConfig>\n";
}

} // namespace

class TestShellConfig : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    SystemConfigManager* manager()
    {
        SystemConfigManager::deleteInstance();
        return SystemConfigManager::getInstance();
    }
    QString folder() const { return m_dir.filePath(QStringLiteral("Datas")); }
    QString configPath() const { return folder() + QStringLiteral("/config.cfg"); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        QDir(folder()).removeRecursively();
    }

    void cleanup()
    {
        SystemConfigManager::deleteInstance();
    }

    void noFileGivesTheDefaults()
    {
        SystemConfigManager* m = manager();
        QVERIFY(!m->getSystemConfig());
        QVERIFY(m->loadSystemConfig(AppConstants::ConfigFile, folder()));
        QVERIFY(QDir(folder()).exists());
        SystemConfig* config = m->getSystemConfig();
        QVERIFY(config);

        const QVariantMap expected{
            {"AutoLine", false},
            {"EnableScnee", false},
            {"OnlineStates", true},
            {"ShowGird", true},
            {"SnapGird", false},
            {"SnapCabinet", true},
            {"SendInfo", true},
            {"ReciveInfo", true},
            {"NetInfo", true},
            {"FrontMode", true},
            {"FirstLoad", true},
            {"SceneType", int(SystemConfig::Pix)},
            {"GridColol", QColor(106, 108, 117, 255)},
            {"Image", QString()},
            {"ManagePath", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Datas"},
            {"ManageFile", "VellManageCabinets.xml"},
            {"StackCount", 20},
            {"HistoryCount", 10},
            {"MoveStep", 10},
            {"LangType", "English(en)"},
            {"MaxCabinetNum", 2500},
            {"SourceMapBackgroundType", 0},
            {"SourceMapBackgroundGridColor", QColor(126, 126, 126, 255)},
            {"SourceMapBackgroundImagePath", QString()},
            {"HotBackUpGuiderWidgetVisible", true},
            {"Version", QString()},
            {"ModeSelect", "2"},
            {"SideSelected", "Up,Down,Left,Right"},
            {"SideRegulate", "1+Up,1+Down"},
            {"EraseSelectedSide", "F1"},
            {"EraseAllSide", "F12"},
            {"MoveWidth", 10},
            {"MoveHeight", 10},
            {"GlobalBrightnessValue", 128},
            {"GlobalGammaValue", 24},
        };
        const QVariantMap actual = propertiesOf(config);
        QCOMPARE(actual.size(), 35);
        QCOMPARE(expected.size(), 35);
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
            QVERIFY2(actual.contains(it.key()), qPrintable(it.key()));
            QVariant value = actual.value(it.key());
            if (it.key() == QLatin1String("SceneType"))
                value = value.toInt();
            QVERIFY2(value == it.value(), qPrintable(it.key() + " = " + value.toString()));
        }

        const PrestorePicture* picture = config->getPrestorePicture();
        QCOMPARE(picture->getSolidifyParmTimeBase(), 62);
        QCOMPARE(picture->getSavePicTimeBase(), 154);
        QCOMPARE(picture->getPicPath(), QStringLiteral("N/A"));
        QCOMPARE(picture->getIsOpenPic(), false);
        QCOMPARE(picture->getOpenTime(), 2);
        QCOMPARE(picture->getPreEffectSet(), 0);
        QCOMPARE(picture->getPreScreenSelect(), 1);
        QCOMPARE(picture->getPreCabinetSelect(), 1);
        QCOMPARE(picture->getOfflineDisplay(), 0);
        QCOMPARE(picture->getNoDviDisplay(), 0);
        QVERIFY(config->recentProjects().isEmpty());
        QVERIFY(!QFile::exists(configPath()));
    }

    // The stored form, byte for byte, then everything back from it.
    void writeMatchesTheGoldenFileAndReadsBack()
    {
        SystemConfigManager* m = manager();
        QVERIFY(m->loadSystemConfig(AppConstants::ConfigFile, folder()));
        setAllValues(m->getSystemConfig());
        const QString cwd = QDir::currentPath();
        QVERIFY(m->saveSystemConfig());
        QCOMPARE(QDir::currentPath(), cwd);
        const QByteArray written = readAll(configPath());
        const QByteArray golden = readAll(QStringLiteral(TESSMATE_TEST_DATA "/config_all_set.cfg"));
        QVERIFY(!golden.isEmpty());
        QCOMPARE(QString::fromUtf8(written), QString::fromUtf8(golden));

        SystemConfig expected;
        setAllValues(&expected);
        SystemConfigManager* again = manager();
        QVERIFY(again->loadSystemConfig(AppConstants::ConfigFile, folder()));
        QCOMPARE(QDir::currentPath(), cwd);
        QCOMPARE(propertiesOf(again->getSystemConfig()), propertiesOf(&expected));
        QCOMPARE(propertiesOf(again->getSystemConfig()->getPrestorePicture()),
                 propertiesOf(expected.getPrestorePicture()));
        // Both recent entries of the golden file are far older than 60 days.
        QVERIFY(again->getSystemConfig()->recentProjects().isEmpty());
    }

    void emptyTextsAreLeftOutAndStayEmpty()
    {
        SystemConfigManager* m = manager();
        QVERIFY(m->loadSystemConfig(AppConstants::ConfigFile, folder()));
        QVERIFY(m->saveSystemConfig());
        const QByteArray written = readAll(configPath());
        QVERIFY(!written.contains("<Image"));
        QVERIFY(!written.contains("<Version"));
        QVERIFY(!written.contains("<SourceMapBackgroundImagePath"));
        SystemConfigManager* again = manager();
        QVERIFY(again->loadSystemConfig(AppConstants::ConfigFile, folder()));
        QVERIFY(again->getSystemConfig()->getImage().isEmpty());
        QVERIFY(again->getSystemConfig()->getVersion().isEmpty());
    }

    void recentProjectsWriteAndReload()
    {
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime recentTime = now.addDays(-3).addMSecs(-now.time().msec());
        SystemConfigManager* m = manager();
        QVERIFY(m->loadSystemConfig(AppConstants::ConfigFile, folder()));
        m->getSystemConfig()->addRecentProject(QStringLiteral("/p/z.srcx"), recentTime);
        m->getSystemConfig()->addRecentProject(QStringLiteral("/p/a.srcx"), recentTime.addSecs(-60));
        QVERIFY(m->saveSystemConfig());
        const QByteArray written = readAll(configPath());
        QVERIFY(written.indexOf("/p/a.srcx") < written.indexOf("/p/z.srcx"));
        // The entries follow the record's own elements, at the end of the root.
        QVERIFY(written.indexOf("<ProjectInfo>") > written.indexOf("</StackCount>"));

        SystemConfigManager* again = manager();
        QVERIFY(again->loadSystemConfig(AppConstants::ConfigFile, folder()));
        const QMap<QString, QDateTime> recent = again->getSystemConfig()->recentProjects();
        QCOMPARE(recent.keys(), (QStringList{"/p/a.srcx", "/p/z.srcx"}));
        QCOMPARE(recent.value("/p/z.srcx"), recentTime);
        QVERIFY(again->getSystemConfig()->findChildren<QObject*>(QStringLiteral("ProjectInfo")).isEmpty());
    }

    void recentProjectRules_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QDateTime>("firstTime");

        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime day60 = now.addDays(-60);
        const QDateTime day61 = now.addDays(-61);
        const QDateTime future = now.addDays(5);
        QTest::newRow("60 days kept, 61 dropped")
            << configWithRecent({recentLine("/p/kept.srcx", day60), recentLine("/p/old.srcx", day61)})
            << QStringList{"/p/kept.srcx"} << QDateTime::fromString(day60.toString(Qt::ISODate), Qt::ISODate);
        QTest::newRow("first entry of a path wins")
            << configWithRecent({recentLine("/p/x.srcx", day60), recentLine("/p/x.srcx", now)})
            << QStringList{"/p/x.srcx"} << QDateTime::fromString(day60.toString(Qt::ISODate), Qt::ISODate);
        QTest::newRow("a dropped entry does not hide a later one")
            << configWithRecent({recentLine("/p/x.srcx", day61), recentLine("/p/x.srcx", now)})
            << QStringList{"/p/x.srcx"} << QDateTime::fromString(now.toString(Qt::ISODate), Qt::ISODate);
        QTest::newRow("an entry without a valid time is dropped")
            << configWithRecent({recentLine("/p/k.srcx", now)})
                   .replace("<ProjectInfo>", "<ProjectInfo><ProjectPath>/p/t.srcx</ProjectPath>"
                                             "<UpdateTime>2026-13-01T25:00:00</UpdateTime></ProjectInfo><ProjectInfo>")
            << QStringList{"/p/k.srcx"} << QDateTime::fromString(now.toString(Qt::ISODate), Qt::ISODate);
        QTest::newRow("future kept")
            << configWithRecent({recentLine("/p/f.srcx", future)}) << QStringList{"/p/f.srcx"}
            << QDateTime::fromString(future.toString(Qt::ISODate), Qt::ISODate);
    }
    void recentProjectRules()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, paths);
        QFETCH(QDateTime, firstTime);
        QVERIFY(QDir().mkpath(folder()));
        QVERIFY(writeAll(configPath(), file));
        SystemConfigManager* m = manager();
        QVERIFY(m->loadSystemConfig(AppConstants::ConfigFile, folder()));
        const QMap<QString, QDateTime> recent = m->getSystemConfig()->recentProjects();
        QCOMPARE(recent.keys(), paths);
        if (!paths.isEmpty())
            QCOMPARE(recent.first(), firstTime);
        QCOMPARE(m->getSystemConfig()->getMoveStep(), 3);
        // The picture settings were absent: they keep their defaults.
        QCOMPARE(m->getSystemConfig()->getPrestorePicture()->getPicPath(), QStringLiteral("N/A"));
        QCOMPARE(m->getSystemConfig()->getPrestorePicture()->getSavePicTimeBase(), 154);
    }

    // Records are read where the file has them: a picture record or a
    // recent entry nested in another is no record of the settings, and
    // every loaded record is freed once.
    void nestedRecordsAreNoRecords_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("picture");
        const QByteArray now = QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8();
        const QByteArray a = "<ProjectPath>/p/a.srcx</ProjectPath><UpdateTime>" + now + "</UpdateTime>";
        const QByteArray b = "<ProjectPath>/p/b.srcx</ProjectPath><UpdateTime>" + now + "</UpdateTime>";
        QTest::newRow("picture in the picture")
            << QByteArray("<PrestorePicture><PicPath>/a.png</PicPath>"
                          "<PrestorePicture><PicPath>/b.png</PicPath></PrestorePicture></PrestorePicture>")
            << QStringList() << "/a.png";
        QTest::newRow("pictures three deep")
            << QByteArray("<PrestorePicture><PicPath>/a.png</PicPath><PrestorePicture><PicPath>/b.png</PicPath>"
                          "<PrestorePicture><PicPath>/c.png</PicPath></PrestorePicture></PrestorePicture>"
                          "</PrestorePicture>")
            << QStringList() << "/a.png";
        QTest::newRow("recent entry in a recent entry")
            << "<ProjectInfo>" + a + "<ProjectInfo>" + b + "</ProjectInfo></ProjectInfo>" << QStringList{"/p/a.srcx"}
            << "N/A";
        QTest::newRow("picture in a recent entry")
            << "<ProjectInfo>" + a + "<PrestorePicture><PicPath>/b.png</PicPath></PrestorePicture></ProjectInfo>"
            << QStringList{"/p/a.srcx"} << "N/A";
        QTest::newRow("recent entry in the picture")
            << "<PrestorePicture><PicPath>/a.png</PicPath><ProjectInfo>" + b + "</ProjectInfo></PrestorePicture>"
            << QStringList() << "/a.png";
    }
    void nestedRecordsAreNoRecords()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, paths);
        QFETCH(QString, picture);
        QVERIFY(QDir().mkpath(folder()));
        QVERIFY(writeAll(configPath(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SystemConfig>" + body +
                                           "</SystemConfig>\n"));
        SystemConfigManager* m = manager();
        QVERIFY(m->loadSystemConfig(AppConstants::ConfigFile, folder()));
        SystemConfig* config = m->getSystemConfig();
        QCOMPARE(config->recentProjects().keys(), paths);
        QCOMPARE(config->getPrestorePicture()->getPicPath(), picture);
        // Only the settings' own picture record is left of the loaded objects.
        QCOMPARE(config->children(), QObjectList{config->getPrestorePicture()});
        QVERIFY(config->getPrestorePicture()->children().isEmpty());
        QVERIFY(m->saveSystemConfig());
        QVERIFY(!readAll(configPath()).contains("b.png"));
    }

    // A damaged file loads as the defaults and is kept aside, never overwritten.
    void damagedFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray golden = readAll(QStringLiteral(TESSMATE_TEST_DATA "/config_all_set.cfg"));
        QTest::newRow("truncated") << golden.left(golden.size() / 2);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x01\x02not xml at all", 16);
        QTest::newRow("other root") << QByteArray("<?xml version=\"1.0\"?><Project><MoveStep>3</MoveStep></Project>");
    }
    void damagedFileIsKeptAside()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(QDir().mkpath(folder()));
        QVERIFY(writeAll(configPath(), bytes));
        SystemConfigManager* m = manager();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read"));
        QVERIFY(m->loadSystemConfig(AppConstants::ConfigFile, folder()));
        QCOMPARE(m->getSystemConfig()->getMoveStep(), 10);
        QCOMPARE(m->getSystemConfig()->getLangType(), AppConstants::LangEn);
        QVERIFY(!QFile::exists(configPath()));
        QCOMPARE(readAll(configPath() + ".bad"), bytes);

        // A second damaged file does not replace the first one kept aside.
        QVERIFY(writeAll(configPath(), "<broken"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read"));
        QVERIFY(manager()->loadSystemConfig(AppConstants::ConfigFile, folder()));
        QCOMPARE(readAll(configPath() + ".bad"), bytes);
        QCOMPARE(readAll(configPath() + ".bad.2"), QByteArray("<broken"));
    }

    void failedWritesAreReported()
    {
        SystemConfigManager* m = manager();
        // Before any load there is no place to write to.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("never loaded"));
        QVERIFY(!m->saveSystemConfig());

        QVERIFY(m->loadSystemConfig(AppConstants::ConfigFile, folder()));
        // A folder that cannot be created: its parent is a file.
        const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
        QVERIFY(writeAll(blocker, "x"));
        QVERIFY(!m->loadSystemConfig(AppConstants::ConfigFile, blocker + "/Datas"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no folder"));
        QVERIFY(!m->writeSystemConfig(AppConstants::ConfigFile, blocker + "/Datas"));
        // The file name is a folder: the file cannot be replaced.
        QVERIFY(QDir().mkpath(folder() + "/taken.cfg"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not written"));
        QVERIFY(!m->writeSystemConfig(QStringLiteral("taken.cfg"), folder()));
        // The failed load did not change where a save goes.
        QCOMPARE(m->configPath(), folder());
        QVERIFY(m->saveSystemConfig());
    }

    void copyRightInfoFromTheFirstXmlFile()
    {
        QTemporaryDir resource;
        SystemConfigManager* m = manager();
        QVERIFY(!m->loadCopyRightInfo(resource.path()));
        QVERIFY(m->getCopyRightInfo());
        QCOMPARE(m->getCopyRightInfo()->getISCustom(), false);
        QVERIFY(writeAll(resource.filePath("b.xml"), "<CopyRightInfo><SoftName>B</SoftName></CopyRightInfo>"));
        QVERIFY(writeAll(resource.filePath("A.xml"),
                         "<CopyRightInfo><ISCustom>true</ISCustom><SoftName>Alpha</SoftName>"
                         "<Versioin>2.0</Versioin></CopyRightInfo>"));
        QVERIFY(writeAll(resource.filePath("c.XML"), "<CopyRightInfo><SoftName>C</SoftName></CopyRightInfo>"));
        QVERIFY(m->loadCopyRightInfo(resource.path()));
        QCOMPARE(m->getCopyRightInfo()->getSoftName(), QStringLiteral("Alpha"));
        QCOMPARE(m->getCopyRightInfo()->getVersioin(), QStringLiteral("2.0"));
        QVERIFY(m->getCopyRightInfo()->getISCustom());
    }
};

QTEST_GUILESS_MAIN(TestShellConfig)
#include "tst_shell_config.moc"
