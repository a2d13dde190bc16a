// The capability folder loader: the shared fixture folder, and small folders
// built per test for naming, key, skipping and lifetime cases.

#include "CapabilityMembers.h"
#include "DeviceCapability.h"
#include "DevXmlserialize.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using CapMap = QMap<DevXmlserialize::Key, DeviceCapability*>;
using Key = DevXmlserialize::Key;

namespace {

// Wraps the elements of one record in the declaration and root element. Nothing is escaped, so the
// body must be well-formed markup itself.
QString capsXml(const QString& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability>\n" + body + "\n</DeviceCapability>\n";
}

// Replaces an existing file, which the reload test relies on. Returns false if the file can't be
// opened or the write comes up short; empty content counts as success, since 0 bytes equal 0.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(content) == content.size();
}

// Lists the keys as version/model in map order, by version first and then by model id, with the id
// in decimal: 0x0101 at 4.4 gives "4.4/257". The version is printed with about six digits, so tiny
// differences don't show; tests that care compare the number itself.
QString keys(const CapMap& map)
{
    QStringList out;
    for (auto it = map.begin(); it != map.end(); ++it)
        out << QString("%1/%2").arg(it.key().first).arg(it.key().second);
    return out.join(' ');
}

// Lists the video sources as key:name in ascending key order, the key in hexadecimal without a
// prefix, so 0x10 named DVI gives "10:DVI".
QString sources(const DeviceCapability* cap)
{
    QStringList out;
    for (auto it = cap->m_videoSourceInputs.begin(); it != cap->m_videoSourceInputs.end(); ++it)
        out << QString("%1:%2").arg(it.key(), 0, 16).arg(it->name);
    return out.join(' ');
}

// Joins the pairs in list order. A pair of two empty strings still prints "=", so an empty result
// means that there are no pairs at all.
QString pairs(const ProgramProperty* program)
{
    QStringList out;
    for (const auto& p : program->ContentPairs)
        out << p.first + "=" + p.second;
    return out.join(';');
}

QString fixtureFolder()
{
    // The macro must be a string literal, because the compiler joins it with the folder name.
    return QStringLiteral(TESSMATE_FIXTURES "/Devices");
}

} // namespace

// Each test makes its own loader, fills it from a folder and looks records up by the key of
// version and model id; only singleInstance() uses the shared loader. Tests with a _data partner
// run once per row of that table. Small folders are temporary and vanish at the end of the test,
// so records are checked after their file was read, not against it.
class tst_capsxml_loader : public QObject
{
    Q_OBJECT

private slots:
    void fixtureModels_data();
    void fixtureModels();
    void fixtureFeatures();
    void everyElementRepointsItsMember();
    void equalKeysLaterFileWins_data();
    void equalKeysLaterFileWins();
    void versionKey_data();
    void versionKey();
    void modelIdOnly();
    void onlyPlainXmlFilesAreLoaded();
    void brokenEmptyAndUnreadableFilesAreSkipped();
    void missingFolderChangesNothing();
    void wrongCaseElementIgnored();
    void characterDescriptionElementIgnored();
    void sendPropertyFlagsFromFile_data();
    void sendPropertyFlagsFromFile();
    void contentPairs_data();
    void contentPairs();
    void reloadReplacesAndKeepsEarlierRecordsAlive();
    void singleInstance();
};

void tst_capsxml_loader::fixtureModels_data()
{
    QTest::addColumn<double>("version");
    QTest::addColumn<int>("modelId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("videoSources");

    // This row and the next share a model id and differ only in version, so both records must
    // survive under separate keys.
    QTest::newRow("0x0101 v4.4") << 4.4 << 0x0101 << "TS-S4 sending card" << 0 << "10:DVI a0:HDMI";
    QTest::newRow("0x0101 v4.5") << 4.5 << 0x0101 << "TS-S4 sending card (rev. B)" << 0
                                 << "10:DVI a1:HDMI1 a2:HDMI2";
    QTest::newRow("0x6106") << 4.4 << 0x6106 << "TS-S16F sending card" << 0
                            << "11:DVI1 12:DVI2 13:DVI3 14:DVI4 20:HDMI2.0 30:DP1.2";
    QTest::newRow("0x1103") << 4.4 << 0x1103 << "TS-V6 video processor" << 1
                            << "0:VGA 11:DVI1 12:DVI2 21:HDMI2.01 22:HDMI2.02 70:CVBS 90:DP";
}

void tst_capsxml_loader::fixtureModels()
{
    QFETCH(double, version);
    QFETCH(int, modelId);
    QFETCH(QString, name);
    QFETCH(int, deviceType);
    QFETCH(QString, videoSources);

    // The loader must leave the working directory as it was, since relative paths elsewhere in the
    // process depend on it.
    const QString cwd = QDir::currentPath();
    DevXmlserialize loader;
    loader.loadDevicesFromXML(fixtureFolder());
    QCOMPARE(QDir::currentPath(), cwd);

    const CapMap map = loader.getDeviceCapMap();
    // The decimal ids are 0x0101 = 257, 0x1103 = 4355 and 0x6106 = 24838. The 4.5 record comes
    // last although its id is the smallest, because the version sorts first.
    QCOMPARE(keys(map), QString("4.4/257 4.4/4355 4.4/24838 4.5/257"));
    // The lookup compares doubles exactly, so it only succeeds if the loader's key is the very
    // value of the literal, such as 4.4.
    DeviceCapability* cap = map.value(Key(version, modelId));
    QVERIFY(cap);
    QCOMPARE(cap->Name, name);
    QCOMPARE(cap->DeviceType, deviceType);
    QCOMPARE(cap->modelID(), modelId);
    QVERIFY(cap->m_videoSourceInputs.isEmpty()); // built by the records' users
    // The list is empty until this call, so it has to come before sources() is read.
    cap->initDataForVideoSourceInput();
    QCOMPARE(sources(cap), videoSources);
}

void tst_capsxml_loader::fixtureFeatures()
{
    DevXmlserialize loader;
    loader.loadDevicesFromXML(fixtureFolder());
    const CapMap map = loader.getDeviceCapMap();

    const DeviceCapability* s4 = map.value(Key(4.4, 257));
    QVERIFY(s4);
    QVERIFY(s4->m_sendProperty->SupportScreen);
    // A port count in the file also switches on the matching flag; media without a count stay off.
    QCOMPARE(s4->m_sendProperty->getNetCount(), 4);
    QVERIFY(s4->m_sendProperty->EnableNet);
    QVERIFY(!s4->m_sendProperty->EnableCoaxial);
    QVERIFY(!s4->m_sendProperty->EnableFibre);
    QVERIFY(!s4->IsSupportKrelay);
    QVERIFY(!s4->IsSupport0220Address);

    const DeviceCapability* s16 = map.value(Key(4.4, 24838));
    QVERIFY(s16);
    QCOMPARE(s16->m_sendProperty->getNetCount(), 16);
    QCOMPARE(s16->m_sendProperty->getFibreCount(), 4);
    // The count is -1 when the file gives none, which differs from a given 0.
    QCOMPARE(s16->m_sendProperty->getCoaxialCount(), -1);
    QVERIFY(s16->m_sendProperty->EnableNet && s16->m_sendProperty->EnableFibre);
    QVERIFY(!s16->m_sendProperty->EnableCoaxial);
    QCOMPARE(s16->m_outputProperty->OutputCount, 16);
    QVERIFY(s16->IsSupport1300Address);

    const DeviceCapability* vp = map.value(Key(4.4, 4355));
    QVERIFY(vp);
    QVERIFY(vp->IsSupport0220Address);
    QVERIFY(vp->IsSupportKrelay);
    QVERIFY(!vp->IsSupportBackupAlone);
    QCOMPARE(vp->m_windowProperty->WindowCount, 4);
    QCOMPARE(vp->m_presetProperty->PresetCount, 16);
    QCOMPARE(vp->m_color->Sharpnessmax, 100);
    QVERIFY(vp->m_audioInputProperty->Volume);
    // The raw text is kept next to the pairs split from it: "|" separates items and "#" separates
    // name from value.
    QCOMPARE(vp->m_programProperty->Content, QString("MCU#04000000|FPGA#04100000"));
    QCOMPARE(pairs(vp->m_programProperty), QString("MCU=04000000;FPGA=04100000"));
    // Partly given records keep the defaults of what the file leaves out.
    QCOMPARE(vp->m_resolutionParam->maxWidthResolution, 4096);
    QCOMPARE(vp->m_resolutionParam->minWidthResolution, 800);
    QCOMPARE(vp->m_resolutionParam->hBlankPix, 100);
    QVERIFY(vp->m_selfTestCfg->IsSupportGrid);
    QCOMPARE(vp->m_selfTestCfg->Spacing, 4);
    QCOMPARE(vp->m_selfTestCfg->Speed, 2);
    // A sending card file has no test pattern or resolution elements at all.
    QCOMPARE(s4->m_selfTestCfg->Brightness, 2);
    QCOMPARE(s4->m_resolutionParam->maxHeightResolution, 1920);
    // A child built by the constructor has no object name, while one read from a file carries its
    // element name. The tests use this to tell the two apart.
    QVERIFY(s4->m_selfTestCfg->objectName().isEmpty());
}

// Loads a file that holds every known element, and checks that each member then refers to the
// loaded child rather than to the one built by the constructor.
void tst_capsxml_loader::everyElementRepointsItsMember()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString body = "<ModelID>9</ModelID>";
    for (const CapabilityMember& m : kCapabilityMembers) {
        if (m.element)
            body += QString("<%1/>").arg(m.element);
    }
    // An element that resembles DVIInput but has no member of its own. It must neither take over
    // m_dviInput nor add a child, which the object name and the child count below confirm.
    body += "<DVIInput2/>";
    // Works on the exact text that the loop has just written, and gives one element a value so
    // that the test can see content arrive, not just a new object.
    body.replace("<windowProperty/>", "<windowProperty><WindowCount>3</WindowCount></windowProperty>");
    QVERIFY(writeFile(dir.filePath("all.xml"), capsXml(body).toUtf8()));

    DevXmlserialize loader;
    loader.loadDevicesFromXML(dir.path());
    DeviceCapability* cap = loader.getDeviceCapMap().value(Key(4.4, 9));
    QVERIFY(cap);

    for (const CapabilityMember& m : kCapabilityMembers) {
        QObject* child = m.get(cap);
        QVERIFY2(child, m.className);
        // Comparing the class name shows that the element created the right type, and the parent
        // check below ties the child's lifetime to the record.
        QCOMPARE(child->metaObject()->className(), m.className);
        QVERIFY2(child->parent() == cap, m.className);
        QCOMPARE(child->objectName(), QString::fromLatin1(m.element ? m.element : ""));
    }
    // 33 children come from the constructor and 32 from the elements; the character description
    // has no element to load.
    QCOMPARE(cap->m_windowProperty->WindowCount, 3);
    // The constructor's children stay beside the loaded ones.
    QCOMPARE(cap->children().size(), 33 + 32);

    // Assigning to a loaded record fills the records its members refer to.
    DeviceCapability source;
    source.m_windowProperty->WindowCount = 7;
    *cap = source;
    // The value has changed but the object name is still the loaded one, so the assignment copied
    // into the existing child instead of replacing the pointer.
    QCOMPARE(cap->m_windowProperty->WindowCount, 7);
    QCOMPARE(cap->m_windowProperty->objectName(), QString("windowProperty"));
}

void tst_capsxml_loader::equalKeysLaterFileWins_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("winner");
    QTest::newRow("a then b") << "a.xml" << "b.xml" << "b";
    // Names sort case-sensitively: capitals come first.
    QTest::newRow("B then a") << "B.xml" << "a.xml" << "a";
}

// Two files whose versions round to the same key: 4.4000001 and 4.4 both become 4.4, so one entry
// remains and it comes from the file that sorts last.
void tst_capsxml_loader::equalKeysLaterFileWins()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, winner);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The record is named after its file in lower case. For B.xml and a.xml the names are "b" and
    // "a"; capitals sort first, so a.xml is read last and "a" wins, while sorting without case
    // would leave "b".
    QVERIFY(writeFile(dir.filePath(first),
                      capsXml("<Version>4.4000001</Version><ModelID>12</ModelID><Name>" + first.left(1).toLower()
                              + "</Name>").toUtf8()));
    QVERIFY(writeFile(dir.filePath(second),
                      capsXml("<Version>4.4</Version><ModelID>12</ModelID><Name>" + second.left(1).toLower()
                              + "</Name>").toUtf8()));

    DevXmlserialize loader;
    loader.loadDevicesFromXML(dir.path());
    const CapMap map = loader.getDeviceCapMap();
    QCOMPARE(keys(map), QString("4.4/12"));
    QCOMPARE(map.first()->Name, winner);
    // Checks the number itself, because keys() would print 4.4000001 as 4.4 too.
    QCOMPARE(map.firstKey().first, 4.4);
}

void tst_capsxml_loader::versionKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("key");
    QTest::newRow("4.4000001") << "4.4000001" << 4.4;
    QTest::newRow("4.5") << "4.5" << 4.5;
    // Rounding goes to the nearest value and doesn't cut off: 12.3456789 becomes 12.3457, not
    // 12.3456.
    QTest::newRow("12.3456789") << "12.3456789" << 12.3457;
    QTest::newRow("integer text") << "5" << 5.0;
}

void tst_capsxml_loader::versionKey()
{
    QFETCH(QString, text);
    QFETCH(double, key);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("v.xml"),
                      capsXml("<Version>" + text + "</Version><ModelID>3</ModelID>").toUtf8()));
    DevXmlserialize loader;
    loader.loadDevicesFromXML(dir.path());
    const CapMap map = loader.getDeviceCapMap();
    // The map must hold its one entry before firstKey() and first() are used, as neither may be
    // called on an empty map.
    QCOMPARE(map.size(), 1);
    QCOMPARE(map.firstKey().first, key);
    QCOMPARE(map.firstKey().second, 3);
    QCOMPARE(map.first()->Version, text.toDouble()); // the record keeps the exact value
}

void tst_capsxml_loader::modelIdOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("seven.xml"), capsXml("<ModelID>7</ModelID>").toUtf8()));
    DevXmlserialize loader;
    loader.loadDevicesFromXML(dir.path());
    // A file without a version is filed under 4.4, which is why most small folders here are looked
    // up with that key.
    QCOMPARE(keys(loader.getDeviceCapMap()), QString("4.4/7"));
}

// Each file has its own model id, so the key list shows exactly which ones were read. Only 1 may
// appear: 2 has a capital suffix, 3 is hidden, 4 and 5 end differently, and 6 lies in a subfolder
// whose own name ends in .xml.
void tst_capsxml_loader::onlyPlainXmlFilesAreLoaded()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir d(dir.path());
    QVERIFY(writeFile(d.filePath("good.xml"), capsXml("<ModelID>1</ModelID>").toUtf8()));
    QVERIFY(writeFile(d.filePath("model.XML"), capsXml("<ModelID>2</ModelID>").toUtf8()));
    QVERIFY(writeFile(d.filePath(".hidden.xml"), capsXml("<ModelID>3</ModelID>").toUtf8()));
    QVERIFY(writeFile(d.filePath("notes.txt"), capsXml("<ModelID>4</ModelID>").toUtf8()));
    QVERIFY(writeFile(d.filePath("good.xml.bak"), capsXml("<ModelID>5</ModelID>").toUtf8()));
    QVERIFY(d.mkdir("sub.xml"));
    QVERIFY(writeFile(d.filePath("sub.xml/inner.xml"), capsXml("<ModelID>6</ModelID>").toUtf8()));

    DevXmlserialize loader;
    loader.loadDevicesFromXML(dir.path());
    QCOMPARE(keys(loader.getDeviceCapMap()), QString("4.4/1"));
}

void tst_capsxml_loader::brokenEmptyAndUnreadableFilesAreSkipped()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir d(dir.path());
    // A real model 0 first; every bad file after it sorts later and would
    // have displaced it under the default key.
    QVERIFY(writeFile(d.filePath("a_real.xml"), capsXml("<ModelID>0</ModelID><Name>model zero</Name>").toUtf8()));
    // The root element is never closed. Model id and name can be read before the error appears, so
    // this checks that a half-read record is dropped rather than stored over model 0.
    QVERIFY(writeFile(d.filePath("b_broken.xml"), "<DeviceCapability><ModelID>0</ModelID><Name>x</Name>"));
    QVERIFY(writeFile(d.filePath("c_empty.xml"), ""));
    QVERIFY(writeFile(d.filePath("d_garbage.xml"), "not xml at all\n"));
    // Sorts after three of the bad files, so its presence in the map shows that the loader carries
    // on after a failure.
    QVERIFY(writeFile(d.filePath("e_other.xml"), capsXml("<ModelID>44</ModelID>").toUtf8()));

    const QString locked = d.filePath("f_locked.xml");
    QVERIFY(writeFile(locked, capsXml("<ModelID>0</ModelID><Name>locked</Name>").toUtf8()));
    // Leaves write permission only, so opening the file for reading fails for an ordinary user.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    // Tries the open instead of trusting the mode, since a privileged user can read the file
    // anyway. In that case it is removed, as it would load as model 0 and replace the real one.
    const bool lockedReadable = QFile(locked).open(QIODevice::ReadOnly);
    if (lockedReadable)
        QVERIFY(QFile::remove(locked)); // running with privileges that ignore file modes

    const QStringList bad = lockedReadable ? QStringList{"b_broken.xml", "c_empty.xml", "d_garbage.xml"}
                                           : QStringList{"b_broken.xml", "c_empty.xml", "d_garbage.xml", "f_locked.xml"};
    // Each expected warning must really appear, or Qt Test fails the case, so this also checks
    // that every bad file is reported. The path is escaped because its dots would otherwise match
    // any character.
    for (const QString& name : bad)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("skipping .*" + QRegularExpression::escape(d.filePath(name))));

    const QString cwd = QDir::currentPath();
    DevXmlserialize loader;
    loader.loadDevicesFromXML(dir.path());
    QCOMPARE(QDir::currentPath(), cwd);

    const CapMap map = loader.getDeviceCapMap();
    QCOMPARE(keys(map), QString("4.4/0 4.4/44"));
    // The right key alone proves little, as a bad file could have taken the same one; the name
    // shows that the first record is still there.
    QCOMPARE(map.value(Key(4.4, 0))->Name, QString("model zero"));
    if (lockedReadable)
        qInfo("file modes are not enforced for this user: the unreadable file case was left out");
}

// A failed load must keep the records of the earlier one, so the folder is loaded properly first
// and its key is checked at the end.
void tst_capsxml_loader::missingFolderChangesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("one.xml"), capsXml("<ModelID>1</ModelID>").toUtf8()));
    DevXmlserialize loader;
    loader.loadDevicesFromXML(dir.path());

    const QString cwd = QDir::currentPath();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("capability folder not found"));
    loader.loadDevicesFromXML(dir.filePath("no-such-folder"));
    // One ignoreMessage() call covers one message, so it is repeated before the second load.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("capability folder not found"));
    loader.loadDevicesFromXML(dir.filePath("one.xml")); // a file, not a folder
    QCOMPARE(QDir::currentPath(), cwd);
    QCOMPARE(keys(loader.getDeviceCapMap()), QString("4.4/1"));
}

// Element names are matched with case: the member is read from outputProperty, so OutputProperty
// is skipped, its count of 8 is lost and the default 0 stays.
void tst_capsxml_loader::wrongCaseElementIgnored()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("x.xml"),
                      capsXml("<ModelID>5</ModelID><OutputProperty><OutputCount>8</OutputCount></OutputProperty>")
                          .toUtf8()));
    DevXmlserialize loader;
    loader.loadDevicesFromXML(dir.path());
    DeviceCapability* cap = loader.getDeviceCapMap().value(Key(4.4, 5));
    QVERIFY(cap);
    QCOMPARE(cap->m_outputProperty->OutputCount, 0);
    QVERIFY(cap->m_outputProperty->objectName().isEmpty());
    QVERIFY(!cap->findChild<QObject*>("OutputProperty"));
    // Only the constructor's children are there, so the unknown element did not leave an unused
    // object behind.
    QCOMPARE(cap->children().size(), 33);
}

void tst_capsxml_loader::characterDescriptionElementIgnored()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("x.xml"),
                      capsXml("<ModelID>5</ModelID><CharacterDiscription><threshold>99</threshold>"
                              "<charWidth>8</charWidth></CharacterDiscription>")
                          .toUtf8()));
    DevXmlserialize loader;
    loader.loadDevicesFromXML(dir.path());
    DeviceCapability* cap = loader.getDeviceCapMap().value(Key(4.4, 5));
    QVERIFY(cap);
    // The defaults 10 and 14 remain, not the file's 99 and 8, so this record can't be set from a
    // capability file.
    QCOMPARE(cap->m_characterDiscription->threshold, 10);
    QCOMPARE(cap->m_characterDiscription->charWidth, 14);
    QVERIFY(cap->m_characterDiscription->objectName().isEmpty());
}

// A given count decides the flag, wherever the flag stands: -1 turns it off and other values turn
// it on, even 0. The flag element only matters when there is no count. The two fibre rows put flag
// and count in opposite order to show that the order has no effect.
void tst_capsxml_loader::sendPropertyFlagsFromFile_data()
{
    QTest::addColumn<QString>("send");
    QTest::addColumn<bool>("net");
    QTest::addColumn<bool>("coaxial");
    QTest::addColumn<bool>("fibre");
    QTest::addColumn<int>("fibreCount");

    QTest::newRow("net 4 only") << "<NetPortCount>4</NetPortCount>" << true << false << false << -1;
    QTest::newRow("fibre -1 beats flag") << "<EnableFibre>true</EnableFibre><FibreCount>-1</FibreCount>"
                                         << false << false << false << -1;
    QTest::newRow("fibre count beats flag") << "<FibreCount>2</FibreCount><EnableFibre>false</EnableFibre>"
                                            << false << false << true << 2;
    QTest::newRow("flag alone") << "<EnableFibre>true</EnableFibre>" << false << false << true << -1;
    QTest::newRow("coaxial 0") << "<CoaxialCount>0</CoaxialCount>" << false << true << false << -1;
}

void tst_capsxml_loader::sendPropertyFlagsFromFile()
{
    QFETCH(QString, send);
    QFETCH(bool, net);
    QFETCH(bool, coaxial);
    QFETCH(bool, fibre);
    QFETCH(int, fibreCount);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("s.xml"),
                      capsXml("<ModelID>2</ModelID><sendProperty>" + send + "</sendProperty>").toUtf8()));
    DevXmlserialize loader;
    loader.loadDevicesFromXML(dir.path());
    DeviceCapability* cap = loader.getDeviceCapMap().value(Key(4.4, 2));
    QVERIFY(cap);
    // Confirms that the element was read, so that flags which are expected to be off aren't just
    // the constructor's defaults.
    QCOMPARE(cap->m_sendProperty->objectName(), QString("sendProperty"));
    QCOMPARE(cap->m_sendProperty->EnableNet, net);
    QCOMPARE(cap->m_sendProperty->EnableCoaxial, coaxial);
    QCOMPARE(cap->m_sendProperty->EnableFibre, fibre);
    QCOMPARE(cap->m_sendProperty->getFibreCount(), fibreCount);
}

void tst_capsxml_loader::contentPairs_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");
    // Only items with exactly one "#" become pairs: a#b and g#h stay, while c has none, d#e#f has
    // two and the item between the double bars is empty.
    QTest::newRow("mixed items") << "<ProgramProperty><Content>a#b|c|d#e#f||g#h</Content></ProgramProperty>"
                                 << "a=b;g=h";
    // One "#" with nothing around it is still a pair, of two empty strings.
    QTest::newRow("lone separator") << "<ProgramProperty><Content>#</Content></ProgramProperty>" << "=";
    QTest::newRow("no content") << "<ProgramProperty><Content></Content></ProgramProperty>" << "";
    QTest::newRow("no element") << "" << "";
}

void tst_capsxml_loader::contentPairs()
{
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("p.xml"), capsXml("<ModelID>3</ModelID>" + program).toUtf8()));
    DevXmlserialize loader;
    loader.loadDevicesFromXML(dir.path());
    DeviceCapability* cap = loader.getDeviceCapMap().value(Key(4.4, 3));
    QVERIFY(cap);
    QCOMPARE(pairs(cap->m_programProperty), expected);
    if (expected == "=")
        QCOMPARE(cap->m_programProperty->ContentPairs.size(), 1);
}

// Loads the same folder twice and checks both sides: the loader hands out new records, and the
// pointers in the map copied before the second load stay valid.
void tst_capsxml_loader::reloadReplacesAndKeepsEarlierRecordsAlive()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("one.xml"), capsXml("<ModelID>1</ModelID><Name>first</Name>").toUtf8()));
    QVERIFY(writeFile(dir.filePath("two.xml"), capsXml("<ModelID>2</ModelID><Name>second</Name>").toUtf8()));

    DevXmlserialize loader;
    // A new loader starts without records; nothing is read until a folder is given.
    QVERIFY(loader.getDeviceCapMap().isEmpty());
    loader.loadDevicesFromXML(dir.path());
    const CapMap before = loader.getDeviceCapMap();
    QCOMPARE(keys(before), QString("4.4/1 4.4/2"));

    // Only one.xml changes, yet both records must be new objects afterwards, so a reload builds
    // everything again and doesn't reuse records of unchanged files.
    QVERIFY(writeFile(dir.filePath("one.xml"), capsXml("<ModelID>1</ModelID><Name>first again</Name>").toUtf8()));
    loader.loadDevicesFromXML(dir.path());
    const CapMap after = loader.getDeviceCapMap();
    QCOMPARE(keys(after), QString("4.4/1 4.4/2"));
    QCOMPARE(after.value(Key(4.4, 1))->Name, QString("first again"));
    for (const Key& k : after.keys())
        QVERIFY(after.value(k) != before.value(k));

    // Holders of the earlier copy still read their records (ASan guards this).
    QCOMPARE(before.value(Key(4.4, 1))->Name, QString("first"));
    QCOMPARE(before.value(Key(4.4, 2))->Name, QString("second"));
    // Reads through a child of the old record too, so the children must live as long as the
    // record.
    QCOMPARE(before.value(Key(4.4, 2))->m_sendProperty->getNetCount(), -1);
}

void tst_capsxml_loader::singleInstance()
{
    // Works on the process-wide loader, so it has to be deleted at the end or its records would
    // reach later users. The first check for an empty map also relies on no other test having
    // filled it.
    DevXmlserialize* first = DevXmlserialize::getInstance();
    QVERIFY(first);
    QCOMPARE(DevXmlserialize::getInstance(), first);
    QVERIFY(first->getDeviceCapMap().isEmpty());
    first->loadDevicesFromXML(fixtureFolder());
    QCOMPARE(first->getDeviceCapMap().size(), 4);

    DevXmlserialize::deleteInstance();
    DevXmlserialize::deleteInstance(); // harmless without an instance
    DevXmlserialize* second = DevXmlserialize::getInstance();
    QVERIFY(second);
    // Emptiness proves that this is a new loader. Comparing it with the first pointer would not,
    // since a new object may get the freed address.
    QVERIFY(second->getDeviceCapMap().isEmpty());
    DevXmlserialize::deleteInstance();
}

// The loader needs no windows, so the test runs with a QCoreApplication and no display.
QTEST_GUILESS_MAIN(tst_capsxml_loader)
#include "tst_capsxml_loader.moc"
