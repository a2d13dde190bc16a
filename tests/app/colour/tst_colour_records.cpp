// The gamut records: rounding setters against raw property writes,
// tolerant equality, the target kind's text form, and copies that own their
// parts.
#include "AddColorRestoreInfo.h"
#include "ArrayOfColorRestoreInfoList.h"
#include "CIEValue.h"
#include "ColorAdjustInfoList.h"
#include "ColorBrightInfo.h"
#include "ColorRestoreInfo.h"
#include "ColorRestoreInfoList.h"
#include "ColorTempSegmentList.h"
#include "ColorTempTable.h"
#include "ColourRecordFactory.h"
#include "FactorySettingValue.h"
#include "ProfessorSettingParameter.h"
#include "RGBCIE.h"
#include "SerializeToXML.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Checks the colour record classes in memory, with no rig or adapter; one test also writes XML to
// a temporary directory. The records form trees that own their parts, so the tests compare both
// values and addresses: a copy must be equal and yet consist of other objects. Values enter a
// record by three ways that must be kept apart, the rounding setters, the storing calls and the
// property writes. Further tests pin the fields an assignment leaves alone, the handing over of
// parts to a setter, and the factories that create records by name.
class TestColourRecords : public QObject
{
    Q_OBJECT

private slots:
    void setterRounding_data();
    void setterRounding();
    void propertyWriteKeepsValue();
    void equality_data();
    void equality();
    void targetKindText_data();
    void targetKindText();
    void newBrightInfoAndAssignment();
    void listAssignmentCopiesEntries();
    void assignmentsLeaveTheirExceptions();
    void setterAdoptsAndFreesOld();
    void treeSerializesNamedChildren();
    void factoriesKnowTheirNames();
};

void TestColourRecords::setterRounding_data()
{
    // Picks the setter: 0 for Cx, 1 for Cy, anything else for Lum. Coordinates keep four decimals
    // and luminance two, so 0.123456 is stored as 0.1235 and 409.9329 as 409.93.
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("stored");
    QTest::newRow("x to four") << 0 << 0.67891 << 0.6789;
    QTest::newRow("y to four") << 1 << 0.123456 << 0.1235;
    QTest::newRow("lum to two") << 2 << 1378.727 << 1378.73;
    QTest::newRow("lum 409.9329") << 2 << 409.9329 << 409.93;
    // Rounds to zero from below. The comparison takes either sign of zero, but its tolerance is
    // relative, so a remainder of -0.00004 would fail against zero.
    QTest::newRow("negative x") << 0 << -0.00004 << -0.0;
}

void TestColourRecords::setterRounding()
{
    QFETCH(int, field);
    QFETCH(double, given);
    QFETCH(double, stored);
    CIEValue value;
    if (field == 0)
        value.setCx(given);
    else if (field == 1)
        value.setCy(given);
    else
        value.setLum(given);
    const double got = field == 0 ? value.Cx() : field == 1 ? value.Cy() : value.Lum();
    QCOMPARE(got, stored);
}

void TestColourRecords::propertyWriteKeepsValue()
{
    CIEValue value;
    // setProperty returns true only for a declared property, so this also proves that the names Cx
    // and Y exist. Y is the luminance. Its 1378.727 stays whole, where setLum would keep 1378.73.
    QVERIFY(value.setProperty("Cx", 0.67891));
    QVERIFY(value.setProperty("Y", 1378.727));
    QCOMPARE(value.Cx(), 0.67891);
    QCOMPARE(value.Lum(), 1378.727);
}

void TestColourRecords::equality_data()
{
    QTest::addColumn<double>("delta");
    QTest::addColumn<bool>("equal");
    // The limit for equal lies between these two distances.
    QTest::newRow("0.0000005 apart") << 0.0000005 << true;
    QTest::newRow("0.000002 apart") << 0.000002 << false;
    QTest::newRow("same") << 0.0 << true;
}

void TestColourRecords::equality()
{
    QFETCH(double, delta);
    QFETCH(bool, equal);
    CIEValue a;
    // The storing calls keep the full value. setCx would round 0.3127 + 0.000002 back to 0.3127,
    // and the unequal row could not differ.
    a.storeCx(0.3127);
    a.storeCy(0.329);
    a.storeLum(600);
    CIEValue b(a);
    b.storeCx(0.3127 + delta);
    QCOMPARE(a == b, equal);
    RGBCIE setA;
    RGBCIE setB;
    *setA.getWLed() = a;
    *setB.getWLed() = b;
    QCOMPARE(setA == setB, equal);
}

void TestColourRecords::targetKindText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::newRow("NTSC") << "NTSC" << 2;
    QTest::newRow("PAL") << "PAL" << 1;
    QTest::newRow("lower case") << "ntsc" << 0;
    QTest::newRow("padded") << " PAL" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestColourRecords::targetKindText()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    AddColorRestoreInfo entry;
    // Starts from a kind that has no name of its own and reads as Custom. Since it is not 0, the
    // rows that expect 0 show that unknown text really resets the kind; matching is exact in case
    // and spaces.
    entry.setTagetType(5);
    QCOMPARE(entry.getTagetCIEType(), QStringLiteral("Custom"));
    QVERIFY(entry.setProperty("TagetCIEType", text));
    QCOMPARE(entry.getTagetType(), kind);
}

void TestColourRecords::newBrightInfoAndAssignment()
{
    const ColorBrightInfo fresh;
    const QList<int> values{fresh.getBrightValue(), fresh.getRedGain(),     fresh.getGreenGain(), fresh.getBlueGain(),
                            fresh.getRedBright(),   fresh.getGreenBright(), fresh.getBlueBright()};
    // A new record has brightness and gains at 0 but the three channel brightnesses at 255.
    QCOMPARE(values, (QList<int>{0, 0, 0, 0, 255, 255, 255}));

    ColorBrightInfo source;
    // Seven different values, so that a field left out or swapped by the assignment shows up.
    source.setBrightValue(1);
    source.setRedGain(2);
    source.setGreenGain(3);
    source.setBlueGain(4);
    source.setRedBright(5);
    source.setGreenBright(6);
    source.setBlueBright(7);
    ColorBrightInfo target;
    target = source;
    QCOMPARE((QList<int>{target.getBrightValue(), target.getRedGain(), target.getGreenGain(), target.getBlueGain(),
                         target.getRedBright(), target.getGreenBright(), target.getBlueBright()}),
             (QList<int>{1, 2, 3, 4, 5, 6, 7}));
}

void TestColourRecords::listAssignmentCopiesEntries()
{
    ColorRestoreInfoList source;
    source.setScreenName(QStringLiteral("屏幕1"));
    for (int i = 0; i < 2; ++i) {
        auto* entry = new AddColorRestoreInfo;
        // The entries differ in name and red coordinate, so a copy in the wrong order would not
        // compare equal.
        entry->setColorRestoreName(QStringLiteral("g%1").arg(i));
        entry->getTagetCIE()->getRLed()->setCx(0.6 + i * 0.01);
        source.appendAddColorRestoreInfo(entry);
    }
    ColorRestoreInfoList target;
    // The target starts with an entry of its own. Two entries after the assignment, not three,
    // show that the old one was replaced.
    target.appendAddColorRestoreInfo(new AddColorRestoreInfo);
    target = source;
    QCOMPARE(target.getScreenName(), source.getScreenName());
    QCOMPARE(target.getAddColorRestoreInfos().size(), 2);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(target.getAddColorRestoreInfos().at(i) != source.getAddColorRestoreInfos().at(i));
        QVERIFY(*target.getAddColorRestoreInfos().at(i) == *source.getAddColorRestoreInfos().at(i));
    }
    // Changing the copy must leave the source at g0, which fails if the two lists share entries.
    target.getAddColorRestoreInfos().at(0)->setColorRestoreName(QStringLiteral("changed"));
    QCOMPARE(source.getAddColorRestoreInfos().at(0)->getColorRestoreName(), QStringLiteral("g0"));
    // Self-assignment keeps the entries.
    target = *&target;
    // An assignment that cleared the target before copying would leave nothing here.
    QCOMPARE(target.getAddColorRestoreInfos().size(), 2);

    ArrayOfColorRestoreInfoList array;
    array.appendColorRestoreInfoList(new ColorRestoreInfoList(source));
    ArrayOfColorRestoreInfoList copy(array);
    QCOMPARE(copy.getColorRestoreInfoLists().size(), 1);
    // The copy constructor goes deep as well: the inner list is another object, yet it can be
    // found by the same screen name.
    QVERIFY(copy.getColorRestoreInfoLists().first() != array.getColorRestoreInfoLists().first());
    QVERIFY(copy.findScreen(QStringLiteral("屏幕1")));
    QVERIFY(!copy.findScreen(QStringLiteral("屏幕2")));
}

void TestColourRecords::assignmentsLeaveTheirExceptions()
{
    FactorySettingValue factorySource;
    factorySource.setIsGainSynchronous(true);
    factorySource.getOriganalRGBCIE()->getGLed()->setCy(0.71);
    FactorySettingValue factory;
    factory = factorySource;
    // The gain sync flag stays with the target while the colour set is copied.
    QVERIFY(!factory.getIsGainSynchronous());
    QCOMPARE(factory.getOriganalRGBCIE()->getGLed()->Cy(), 0.71);

    ProfessorSettingParameter settingSource;
    settingSource.getColorAdjustInfoList()->setToneValue(5);
    ProfessorSettingParameter setting;
    // The address is taken before the assignment to show that the target keeps its own segment
    // list object, and that pointers to it stay good.
    ColorTempSegmentList* segments = setting.getColorTempTable()->getColorTempSegmentList();
    setting = settingSource;
    QCOMPARE(setting.getColorAdjustInfoList()->getToneValue(), 5);
    QCOMPARE(setting.getColorTempTable()->getColorTempSegmentList(), segments);

    ColorRestoreInfo infoSource;
    infoSource.setTagetCIEType(QStringLiteral("NTSC"));
    infoSource.setTagetType(2);
    infoSource.setDataValid(true);
    infoSource.setCoefficientWords({256, 0, 0, 0});
    ColorRestoreInfo info;
    info.setTagetCIEType(QStringLiteral("PAL"));
    info = infoSource;
    // The text of the kind stays PAL although the number 2 is taken over. Equality passes over
    // that text too, as the last check finds the two records equal.
    QCOMPARE(info.getTagetCIEType(), QStringLiteral("PAL"));
    QCOMPARE(info.getTagetType(), 2);
    QVERIFY(info.isDataValid());
    QCOMPARE(info.getCoefficientWords(), (QList<quint16>{256, 0, 0, 0}));
    QVERIFY(info == infoSource);
}

void TestColourRecords::setterAdoptsAndFreesOld()
{
    RGBCIE set;
    // A QPointer turns null when its object is destroyed, which shows that the replaced part is
    // freed within the setter and not left to a later event loop.
    QPointer<CIEValue> old = set.getRLed();
    auto* adopted = new CIEValue;
    adopted->setCx(0.64);
    set.setRLed(adopted);
    QVERIFY(old.isNull());
    QCOMPARE(set.getRLed(), adopted);
    QCOMPARE(adopted->objectName(), QStringLiteral("RLed"));
    // Setting the part it already has must not free it, and a null pointer is ignored, so a set is
    // not left without its red part.
    set.setRLed(adopted);
    QCOMPARE(set.getRLed()->Cx(), 0.64);
    set.setRLed(nullptr);
    QCOMPARE(set.getRLed(), adopted);

    ColorRestoreInfo info;
    QPointer<RGBCIE> oldSet = info.getOriganalCIE();
    info.setOriganalCIE(new RGBCIE);
    QVERIFY(oldSet.isNull());
}

void TestColourRecords::treeSerializesNamedChildren()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString before = dir.filePath(QStringLiteral("before.xml"));
    const QString after = dir.filePath(QStringLiteral("after.xml"));
    QObject parent;
    // Has no owner until attachTo puts it under parent, which then deletes it. The same set is
    // saved before and after: its parts are missing from the first file and appear by name in the
    // second.
    auto* set = new RGBCIE;
    SerializeToXML().saveXml(set, before);
    set->attachTo(&parent);
    SerializeToXML().saveXml(set, after);
    QFile beforeFile(before);
    QVERIFY(beforeFile.open(QIODevice::ReadOnly));
    QVERIFY(!beforeFile.readAll().contains("RLed"));
    QFile afterFile(after);
    QVERIFY(afterFile.open(QIODevice::ReadOnly));
    const QByteArray written = afterFile.readAll();
    for (const char* name : {"<RLed>", "<GLed>", "<BLed>", "<WLed>", "<Cx>0</Cx>"})
        QVERIFY2(written.contains(name), name);
}

void TestColourRecords::factoriesKnowTheirNames()
{
    const auto gamut = ColourRecordFactory::gamutFile();
    // The sizes are fixed on purpose: whoever adds or removes a record name has to adjust the
    // number here.
    QCOMPARE(gamut.size(), 9);
    const auto expert = ColourRecordFactory::expertFile();
    QCOMPARE(expert.size(), 15);
    // The table holds creating functions, hence the second pair of brackets. The caller owns the
    // object made; the name OriganalRGBCIE yields a plain RGBCIE.
    std::unique_ptr<QObject> made(expert.value(QStringLiteral("OriganalRGBCIE"))());
    QVERIFY(qobject_cast<RGBCIE*>(made.get()));
    std::unique_ptr<QObject> info(ColourRecordFactory::defaultData().value(QStringLiteral("ColorRestoreInfo"))());
    QVERIFY(qobject_cast<ColorRestoreInfo*>(info.get()));
}

// The records need no window system, so this main function creates just a core application and the
// test can run without a display.
QTEST_GUILESS_MAIN(TestColourRecords)
#include "tst_colour_records.moc"
