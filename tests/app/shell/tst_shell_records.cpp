// The main program's record creators and project records, the shared
// constants and the shell helpers.

#include "AppConstants.h"
#include "BackInfoConfig.h"
#include "CabinetData.h"
#include "CabinetInfo.h"
#include "CabinetInDevice.h"
#include "ColorParamConfig.h"
#include "DeviceBaseInfo.h"
#include "DeviceConfig.h"
#include "DirHelper.h"
#include "NullDomNodeException.h"
#include "ObjectCreators.h"
#include "ProjectConfig.h"
#include "SceneConfig.h"
#include "SceneInfo.h"
#include "ScreenColorParamConfig.h"
#include "ScreenDataInSoftSpace.h"
#include "SectionFormat.h"
#include "SerializeToXML.h"
#include "StyleHelper.h"

#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// Returns true when the file opened and QFile accepted the whole array; a short write counts as
// failure. WriteOnly truncates an existing file but creates no folders, so the parent must already
// exist. The file closes as the QFile goes out of scope, so the code under test can read it
// straight after.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unknown name gives an invalid QVariant rather than an error. factoryEntries relies on that to
// tell a property that does not exist from one with a wrong default.
QVariant valueOf(const QObject* object, const char* name)
{
    return object->property(name);
}

} // namespace

// Table-driven cases over the record classes and helpers. Qt Test runs each private slot once, or
// once for each row of the slot with the same name plus _data. The class has no members, so every
// case builds its own records and none depends on what another left behind.
class TestShellRecords : public QObject
{
    Q_OBJECT

private slots:
    // Must run before a case asks for a location: test mode points application folders such as
    // AppDataLocation at separate test folders, away from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every key creates its class with the defaults it is read with.
    void factoryEntries_data()
    {
        // The defaults map names the properties to compare, not the whole record. A row with an
        // empty map checks just that the key exists and creates the right class.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QVariantMap>("defaults");

        QTest::newRow("SystemConfig") << "SystemConfig" << "SystemConfig"
                                      << QVariantMap{{"MaxCabinetNum", 2500}, {"LangType", "English(en)"}, {"MoveStep", 10}};
        QTest::newRow("ProjectInfo") << "ProjectInfo" << "ProjectInfo" << QVariantMap{{"ProjectPath", QString()}};
        QTest::newRow("PrestorePicture") << "PrestorePicture" << "PrestorePicture"
                                         << QVariantMap{{"SolidifyParmTimeBase", 62}, {"SavePicTimeBase", 154},
                                                        {"PicPath", "N/A"}, {"IsOpenPic", false}, {"OpenTime", 2},
                                                        {"PreEffectSet", 0}, {"PreScreenSelect", 1},
                                                        {"PreCabinetSelect", 1}, {"OfflineDisplay", 0},
                                                        {"NoDviDisplay", 0}};
        // Property names are matched exactly, so Versioin here, like deviceMoudelID and ScnenIndex
        // in later rows, has to stay spelled as the record declares it. Another spelling would
        // give an invalid variant and fail the row.
        QTest::newRow("CopyRightInfo") << "CopyRightInfo" << "CopyRightInfo"
                                       << QVariantMap{{"ISCustom", false}, {"SoftName", QString()}, {"Versioin", QString()},
                                                      {"Company", QString()}, {"CopyRight", QString()}, {"Url", QString()}};
        QTest::newRow("SceneConfig") << "SceneConfig" << "SceneConfig"
                                     << QVariantMap{{"Path", QString()}, {"IsRemoved", false}, {"IsRenamed", false}};
        QTest::newRow("CabinetData") << "CabinetData" << "CabinetData"
                                     << QVariantMap{{"FilePath", QString()}, {"UUID", QString()}, {"Factory", QString()},
                                                    {"Cabinet", QString()}, {"Width", -1}, {"height", -1},
                                                    {"cabinetsize", 500.0f}, {"cabinetHsize", 500.0f},
                                                    {"cabinetweight", 5.0f}, {"cabinetpower", 10},
                                                    {"cabinetPointspace", 1.0f}, {"cabinetVoltage", 220}};
        // Nothing to compare by property here; the nested device record this creator makes is
        // checked in creatorDetails.
        QTest::newRow("DeviceConfig") << "DeviceConfig" << "DeviceConfig" << QVariantMap{};
        QTest::newRow("DeviceBaseInfo") << "DeviceBaseInfo" << "DeviceBaseInfo"
                                        << QVariantMap{{"DeviceType", -1}, {"PortName", QString()}};
        QTest::newRow("DeviceCabinetConfig") << "DeviceCabinetConfig" << "DeviceCabinetConfig"
                                             << QVariantMap{{"cabinetSizeWidth", 0}, {"cabinetSizeHeight", 0},
                                                            {"cabinetCount", 0}, {"senderType", QString()},
                                                            {"portName", QString()}, {"deviceMoudelID", 0},
                                                            {"senderIndex", 0}, {"portIndex", 0},
                                                            {"scanBoardIndex", 0}, {"deviceListIndex", 0},
                                                            {"mapKey", 0}, {"uuid", QString()}, {"filePath", QString()}};
        QTest::newRow("BackInfoConfig") << "BackInfoConfig" << "BackInfoConfig"
                                        << QVariantMap{{"GUID", QString()}, {"MSTComName", QString()},
                                                       {"SLVComName", QString()}, {"MapKey", QString()},
                                                       {"MSTDevice", 0}, {"MSTPort", 0}, {"SLVDevice", 0}, {"SLVPort", 0}};
        QTest::newRow("ScreenColorParamConfig") << "ScreenColorParamConfig" << "ScreenColorParamConfig" << QVariantMap{};
        // The three 254 values are what a colour record keeps when its XML lacks the element, as
        // projectRecordsReadWithoutElementsKeepDefaults shows.
        QTest::newRow("ColorParamConfig") << "ColorParamConfig" << "ColorParamConfig"
                                          << QVariantMap{{"GlobalBrightness", 0}, {"Gamma", 0}, {"RBrightness", 254},
                                                         {"GBrightness", 254}, {"BBrightness", 254},
                                                         {"ScreenName", QString()}};
        QTest::newRow("SceneInfo") << "SceneInfo" << "SceneInfo"
                                   << QVariantMap{{"ScnenIndex", -1}, {"ScreenName", QString()}};
        QTest::newRow("CabinetInfo") << "CabinetInfo" << "CabinetInfo" << QVariantMap{};
        // The one row whose key and class name differ. The key is what the factory is asked for,
        // so neither string can be derived from the other.
        QTest::newRow("CabinetsTimeToFile") << "CabinetsTimeToFile" << "CabinetsManageToFile" << QVariantMap{};
        QTest::newRow("SectionFormat") << "SectionFormat" << "SectionFormat"
                                       << QVariantMap{{"FileType", "Type1"}, {"Version", "1001"},
                                                      {"DecompressProps", "00000"}, {"CheckSum", 21930u},
                                                      {"Addr", 0u}, {"SrcLength", 0u}, {"DestLength", 0u}};
        QTest::newRow("ScreenDataInSoftSpace") << "ScreenDataInSoftSpace" << "ScreenDataInSoftSpace"
                                               << QVariantMap{{"ScrType", 2}, {"VirMode", 0}, {"ScrX", 0}, {"ScrY", 0},
                                                              {"CabinetCol", 0u}, {"DeviceID", 0u}};
        QTest::newRow("OnePortLoadInfo") << "OnePortLoadInfo" << "OnePortLoadInfo"
                                         << QVariantMap{{"LineType", 0}, {"Port", 0u}, {"StartCabCol", 0u},
                                                        {"EndCabRow", 0u}};
        // A cabinet read from a device starts at 128 by 128, while CabinetData starts at -1 by -1,
        // so the two records cannot share one set of expected values.
        QTest::newRow("CabinetInDevice") << "CabinetInDevice" << "CabinetInDevice"
                                         << QVariantMap{{"Width", 128u}, {"Height", 128u}, {"cabinetsize", 500.0f},
                                                        {"cabinetHsize", 500.0f}, {"cabinetweight", 5.0f},
                                                        {"cabinetpower", 10}, {"cabinetPointspace", 1.0f},
                                                        {"cabinetVoltage", 220}, {"ScreenName", QString()},
                                                        {"DevID", 0u}, {"RotationAngle", 0.0}};
    }
    void factoryEntries()
    {
        QFETCH(QString, key);
        QFETCH(QString, className);
        QFETCH(QVariantMap, defaults);
        const Serializer::ObjectFactory factory = mainProgramFactory();
        // The table has 19 rows with different keys, so this count together with the contains
        // check below proves that it covers the whole factory. Adding a creator means adding a row
        // and raising this number.
        QCOMPARE(factory.size(), 19);
        QVERIFY(factory.contains(key));
        std::unique_ptr<QObject> record(factory.value(key)());
        QVERIFY(record);
        // A record comes without a parent, so whoever called the creator owns it; here that is the
        // unique_ptr.
        QVERIFY(!record->parent());
        QCOMPARE(QString::fromLatin1(record->metaObject()->className()), className);
        for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it) {
            // Keeps the Latin-1 bytes alive in a local, because the property lookups and the
            // failure message below all use a pointer into them.
            const QByteArray name = it.key().toLatin1();
            QVariant actual = valueOf(record.get(), name.constData());
            // Checked before the value, so that a missing property is reported by its name and not
            // as a wrong default.
            QVERIFY2(actual.isValid(), name.constData());
            // The table gives enum defaults as plain integers, so an enum-typed value is turned
            // into an int before the comparison. A name the meta-object does not know has index
            // -1, which yields an invalid QMetaProperty that is no enum, so the value is left as
            // it is.
            if (record->metaObject()->property(record->metaObject()->indexOfProperty(name)).isEnumType())
                actual = actual.toInt();
            QVERIFY2(actual == it.value(), qPrintable(it.key() + " = " + actual.toString()));
        }
    }

    // Covers what the table cannot hold: values that change on each run, nested objects and object
    // names.
    void creatorDetails()
    {
        std::unique_ptr<QObject> projectInfo(createProjectInfo());
        // The creation time is the current time, so it is compared with some slack: a difference
        // of 4 whole seconds passes and 5 fails. qAbs also refuses a time too far in the future.
        QVERIFY(qAbs(projectInfo->property("UpdateTime").toDateTime().secsTo(QDateTime::currentDateTime())) < 5);

        // The creator returns a plain QObject pointer, as the factory needs. The static_cast is
        // not checked at run time and holds only because this creator makes exactly this class,
        // which the table row proves.
        std::unique_ptr<DeviceConfig> device(static_cast<DeviceConfig*>(createDeviceConfig()));
        QVERIFY(device->getDeviceBaseInfo());
        // As a child, the device info is deleted along with its DeviceConfig, so it must not be
        // deleted separately.
        QCOMPARE(device->getDeviceBaseInfo()->parent(), device.get());
        QCOMPARE(device->getDeviceBaseInfo()->getDevModelID(), -1);
        QVERIFY(device->getRecords().isEmpty());

        std::unique_ptr<ScreenDataInSoftSpace> a(static_cast<ScreenDataInSoftSpace*>(createScreenDataInSoftSpace()));
        std::unique_ptr<ScreenDataInSoftSpace> b(static_cast<ScreenDataInSoftSpace*>(createScreenDataInSoftSpace()));
        QVERIFY(!QUuid(a->getUUID()).isNull());
        // Needed besides the null check, since QUuid also parses an id without braces. The stored
        // text has to carry them.
        QVERIFY(a->getUUID().startsWith('{'));
        QVERIFY(a->getUUID() != b->getUUID());

        std::unique_ptr<QObject> colours(createScreenColorParamConfig());
        QCOMPARE(colours->objectName(), QStringLiteral("ScreenColorParamConfig"));
        std::unique_ptr<QObject> colour(createColorParamConfig());
        QCOMPARE(colour->objectName(), QStringLiteral("ColorParamConfig"));
    }

    // The main program's cabinet record rounds the integer position.
    void cabinetPositionRounds_data()
    {
        QTest::addColumn<double>("exact");
        QTest::addColumn<int>("rounded");
        QTest::newRow("2.5") << 2.5 << 3;
        QTest::newRow("10.5") << 10.5 << 11;
        // Tells this rounding from the usual one, which would give -2. All three rows fit adding
        // 0.5 and cutting off the fraction: 2.5 becomes 3.0 and gives 3, 10.5 becomes 11.0 and
        // gives 11, -1.7 becomes -1.2 and gives -1.
        QTest::newRow("-1.7") << -1.7 << -1;
    }
    // One setter feeds two views of the position: getPosX and getPosY return the exact double,
    // getPositionX and getPositionY the rounded integer. The ScenePosX property follows the
    // rounded one, so a reader of that property loses the fraction.
    void cabinetPositionRounds()
    {
        QFETCH(double, exact);
        QFETCH(int, rounded);
        CabinetInfo cabinet;
        cabinet.setPositionX(exact);
        cabinet.setPositionY(exact);
        QCOMPARE(cabinet.getPositionX(), rounded);
        QCOMPARE(cabinet.getPositionY(), rounded);
        QCOMPARE(cabinet.getPosX(), exact);
        QCOMPARE(cabinet.getPosY(), exact);
        QCOMPARE(cabinet.property("ScenePosX").toInt(), rounded);
    }

    void cabinetTexts_data()
    {
        QTest::addColumn<bool>("wired");
        QTest::addColumn<bool>("prefixed");
        QTest::addColumn<QString>("send");
        QTest::addColumn<QString>("receive");
        QTest::addColumn<QString>("port");
        // Wired: device 0, port 0, chain position 0. No translator is
        // installed, so the no-master text is the source text.
        const QString noMaster = QString::fromUtf8("无主设备");
        // Stored numbers count from 0 and the texts from 1, so device 0, port 0 and chain position
        // 0 read C-1, P-1 and RV-1.
        QTest::newRow("wired, prefixed") << true << true << "C-1" << "RV-1" << "P-1";
        QTest::newRow("wired, plain") << true << false << "1" << "1" << "1";
        // The prefix flag changes nothing on an unwired cabinet: the sender stays a bare -1, and
        // the other two texts are fixed words.
        QTest::newRow("default record, prefixed") << false << true << "-1" << "NC" << noMaster;
        QTest::newRow("default record, plain") << false << false << "-1" << "NC" << noMaster;
    }
    void cabinetTexts()
    {
        QFETCH(bool, wired);
        QFETCH(bool, prefixed);
        QFETCH(QString, send);
        QFETCH(QString, receive);
        QFETCH(QString, port);
        CabinetInfo cabinet;
        if (wired) {
            // Zero is a real number for device, port and chain position, so a default record must
            // hold something else to count as unwired. That is why all three are set here.
            cabinet.getDeviceInfo()->setDeviceID(0);
            cabinet.setUnPortID(0);
            cabinet.setUnConnectID(0);
        }
        QCOMPARE(cabinet.sendInfo(prefixed), send);
        QCOMPARE(cabinet.receiveInfo(prefixed), receive);
        QCOMPARE(cabinet.portInfo(prefixed), port);
    }

    // Copies leave out voltage, model id, online flag and port name (the
    // screen file puts them back itself); the screen offsets are copied.
    void cabinetCopies()
    {
        CabinetInfo original;
        original.setCabinetVoltage(110);
        original.setModelId(7);
        original.setToOnLine(true);
        original.setStrCommPortName(QStringLiteral("COM1"));
        original.setScreenOffsetX(64);
        original.setScreenOffsetY(-32);
        original.setPositionX(2.5);
        original.getDeviceInfo()->setDeviceID(3);

        CabinetInfo copy(original);
        // A field the copy constructor leaves out starts at its default, not at the original's
        // value: 220 although the original has 110, and model id 65535 although it has 7.
        QCOMPARE(copy.getCabinetVoltage(), 220);
        QCOMPARE(copy.property("cabinetVoltage").toInt(), 220);
        QCOMPARE(copy.getModelId(), 65535);
        QVERIFY(!copy.isOnline());
        QVERIFY(copy.getStrCommPortName().isEmpty());
        QCOMPARE(copy.getScreenOffsetX(), 64);
        QCOMPARE(copy.getScreenOffsetY(), -32);
        QCOMPARE(copy.getPosX(), 2.5);
        QCOMPARE(copy.getPositionX(), 3);
        QCOMPARE(int(copy.getDeviceInfo()->getDeviceID()), 3);
        // The device info is copied as an object of its own, with the same device id 3. Sharing it
        // would let a change to one cabinet show up in the other.
        QVERIFY(copy.getDeviceInfo() != original.getDeviceInfo());
        // Holds although voltage, model id, online flag and port name differ at this point, so
        // equality does not look at those four.
        QVERIFY(copy == original);

        // Assignment treats the left-out fields differently from the copy constructor: the target
        // keeps what it had, here voltage 48 and model id 9, and is not reset to 220 and 65535.
        CabinetInfo target;
        target.setCabinetVoltage(48);
        target.setModelId(9);
        target = original;
        QCOMPARE(target.getCabinetVoltage(), 48);
        QCOMPARE(target.getModelId(), 9);
        QCOMPARE(target.getScreenOffsetX(), 64);
        QVERIFY(target == original);

        // Screen offsets take part in equality; in this build a NaN equals nothing.
        target.setScreenOffsetY(0);
        QVERIFY(target != original);
        // Puts the offset back so that the two records are equal again; otherwise the last check
        // would pass on the offset alone and say nothing about NaN.
        target.setScreenOffsetY(-32);
        target.setRotationAngle(std::numeric_limits<float>::quiet_NaN());
        original.setRotationAngle(std::numeric_limits<float>::quiet_NaN());
        QVERIFY(target != original);
    }

    void projectRecordsReadWithoutElementsKeepDefaults()
    {
        SerializeToXML xml;
        SceneConfig scene;
        scene.setIsRemoved(true);
        QVERIFY(xml.loadXml(&scene, QByteArray("<SceneConfig><Path>s.xml</Path></SceneConfig>"), mainProgramFactory()));
        QCOMPARE(scene.getPath(), QStringLiteral("s.xml"));
        // The defaults are checked on a record nobody has touched, unlike the scene above, whose
        // flag was set by hand before loading.
        SceneConfig fresh;
        QVERIFY(xml.loadXml(&fresh, QByteArray("<SceneConfig><Path>s.xml</Path></SceneConfig>"), mainProgramFactory()));
        QCOMPARE(fresh.getIsRemoved(), false);
        QCOMPARE(fresh.getIsRenamed(), false);

        ColorParamConfig colour;
        // Just one of the three brightness elements is present: green becomes 10, while red and
        // blue stay at 254 instead of falling to 0.
        QVERIFY(xml.loadXml(&colour, QByteArray("<ColorParamConfig><GBrightness>10</GBrightness></ColorParamConfig>"),
                            mainProgramFactory()));
        QCOMPARE(colour.getRBrightness(), 254);
        QCOMPARE(colour.getGBrightness(), 10);
        QCOMPARE(colour.getBBrightness(), 254);
        QCOMPARE(colour.getGamma(), 0);

        SceneInfo info;
        QVERIFY(xml.loadXml(&info, QByteArray("<SceneInfo><ScreenName>S1</ScreenName></SceneInfo>"), mainProgramFactory()));
        QCOMPARE(info.getScnenIndex(), -1);
    }

    // The QPointers turn null by themselves when their objects are deleted, so they can still be
    // tested after the project is gone.
    void projectConfigDefaultsAndOwnership()
    {
        QPointer<CabinetData> cabinet;
        QPointer<SceneConfig> scene;
        QPointer<DeviceConfig> device;
        // Lives on the stack and outside the inner block, so it outlives the project. If the
        // project deleted its otherEntries as it does the other three lists, this would be a
        // delete of a stack object.
        QObject notOwned;
        {
            ProjectConfig project;
            QCOMPARE(project.getProject(), QStringLiteral("VellTessmate"));
            QCOMPARE(project.getPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
            QCOMPARE(project.getisOnline(), false);
            cabinet = new CabinetData;
            // Reachable both from the parent's child list and from screenEntries. A QObject leaves
            // its parent's child list when it is destroyed, so deleting it through the entries
            // first keeps the parent from deleting it again.
            scene = new SceneConfig(&project); // also a child: deleted once
            device = new DeviceConfig;
            project.cabinetEntries().append(cabinet);
            project.screenEntries().append(scene);
            project.deviceEntries().append(device);
            project.otherEntries().append(&notOwned);
        }
        QVERIFY(!cabinet);
        QVERIFY(!scene);
        QVERIFY(!device);
    }

    void screenColourCopies()
    {
        ScreenColorParamConfig source;
        for (int i = 0; i < 2; ++i) {
            ColorParamConfig* param = new ColorParamConfig;
            param->setScreenName(QStringLiteral("S%1").arg(i));
            param->setGamma(20 + i);
            param->setScreenUuid(QStringLiteral("uuid%1").arg(i));
            source.addColorParam(param);
        }
        ScreenColorParamConfig target;
        // Gives the target an entry beforehand, to show that assignment replaces the list:
        // appending would leave 3 entries, not 2.
        target.addColorParam(new ColorParamConfig);
        target = source;
        QCOMPARE(target.getColorParams().size(), 2);
        // The second source entry has gamma 20 + 1 = 21, so this also shows that the order is
        // kept.
        QCOMPARE(target.getColorParams().at(1)->getGamma(), 21);
        QCOMPARE(target.getColorParams().at(1)->getScreenName(), QStringLiteral("S1"));
        QCOMPARE(target.getColorParams().at(1)->objectName(), QStringLiteral("ColorParamConfig"));
        // The entries are copied one by one, not shared, so clearing or editing the target leaves
        // the source's objects alone.
        QVERIFY(target.getColorParams().at(1) != source.getColorParams().at(1));
        // The copy drops the screen uuid: the source entry holds uuid1 and its copy holds an empty
        // text. Code that needs the uuid has to set it again after an assignment.
        QVERIFY(target.getColorParams().at(1)->screenUuid().isEmpty());
        target.clearColorParams();
        QVERIFY(target.getColorParams().isEmpty());
    }

    void constants()
    {
        const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // DatasFolder brings its own leading slash and no trailing one, so it is appended directly
        // to a location and a slash is added before the file name.
        QCOMPARE(location + AppConstants::DatasFolder + "/" + AppConstants::ConfigFile, location + "/Datas/config.cfg");
        // The comparison includes the order. The English entry has the same text as the LangType
        // default in the SystemConfig row, so the two have to change together.
        QCOMPARE(AppConstants::languageNames(),
                 (QStringList{QString::fromUtf8("中文(zh-cn)"), "English(en)", QString::fromUtf8("français(fr)"),
                              "Deutsch(de)", QString::fromUtf8("español(es)"), QString::fromUtf8("русский(ru)")}));
        // Eleven is also the length of the Russian entry above: seven letters and the four
        // characters of (ru).
        QCOMPARE(AppConstants::LangRu.size(), 11);
        QCOMPARE(AppConstants::SingleBatchKeys.size(), 18);
        QCOMPARE(AppConstants::ColourGamutKeys.size(), 7);
        QCOMPARE(AppConstants::BatchModelKeys.size(), 6);
        QVERIFY(!AppConstants::tempFolder().isEmpty());
    }

    void dirHelper()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("made");
        QVERIFY(DirHelper::createDir(folder));
        // A folder that already exists gives false, so callers cannot read false as meaning that
        // the folder is absent.
        QVERIFY(!DirHelper::createDir(folder));
        // One level is created at a time: with the parent missing the call fails, and the next
        // check shows that it leaves no half-made path behind.
        QVERIFY(!DirHelper::createDir(dir.filePath("missing/parent")));
        QVERIFY(!QDir(dir.filePath("missing")).exists());

        // Deleting what does not exist counts as success, so callers need not test for the folder
        // first.
        QVERIFY(DirHelper::deleteDir(dir.filePath("never-there")));

        QVERIFY(QDir().mkpath(folder + "/sub/deeper"));
        // Qt's directory listings skip hidden entries unless asked for them. One left behind would
        // keep the folder from being empty, and so from being removed.
        QVERIFY(writeAll(folder + "/.hidden", "h"));
        QVERIFY(writeAll(folder + "/sub/deeper/readonly", "r"));
        QFile::setPermissions(folder + "/sub/deeper/readonly", QFile::ReadOwner);
        QVERIFY(writeAll(dir.filePath("outside"), "o"));
        // Points at a file beside the folder, not inside it, so that its survival can be checked
        // once the folder is gone.
        QVERIFY(QFile::link(dir.filePath("outside"), folder + "/link"));
        QVERIFY(DirHelper::deleteDir(folder));
        QVERIFY(!QDir(folder).exists());
        // A link is removed, never followed.
        QVERIFY(QFile::exists(dir.filePath("outside")));

        QVERIFY(QDir().mkpath(folder + "/x"));
        QVERIFY(DirHelper::deleteDir(QDir::fromNativeSeparators(folder)));
        QVERIFY(!QDir(folder).exists());
    }

    void styleHelper()
    {
        QTemporaryDir dir;
        QCOMPARE(StyleHelper::readStyleFile(dir.filePath("missing.css")), QString());
        // The length is given because a QByteArray made from a plain literal would stop at the
        // zero byte: 17 bytes of style text, the zero and the 5 bytes of after make 23.
        QVERIFY(writeAll(dir.filePath("zero.css"), QByteArray("QLabel{color:red}\0after", 23)));
        // Reading ends at the first zero byte, so just the 17 characters before it come back.
        QCOMPARE(StyleHelper::readStyleFile(dir.filePath("zero.css")), QStringLiteral("QLabel{color:red}"));
        QVERIFY(writeAll(dir.filePath("utf8.css"), QString::fromUtf8("/* 中文 */").toUtf8()));
        QCOMPARE(StyleHelper::readStyleFile(dir.filePath("utf8.css")), QString::fromUtf8("/* 中文 */"));
    }

    void nullDomNodeException()
    {
        try {
            throw NullDomNodeException(QStringLiteral("readBatch"), QStringLiteral("no node Batch"));
        } catch (const std::exception& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("NullDomNodeException: func: readBatch(); error: no node Batch"));
        }
    }
};

// Runs the cases under a QCoreApplication, without a display, so a case here must not create
// widgets. The moc include after it is needed because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_GUILESS_MAIN(TestShellRecords)
#include "tst_shell_records.moc"
