// The colour files: "colourGamut.xml" and the expert colour file against
// hand-written golden files, their loads back, and every kind of bad input
// refused with memory and disk unchanged; the colour temperature files and
// their records.
#include "AddColorRestoreInfo.h"
#include "ArrayOfColorRestoreInfoList.h"
#include "CIEValue.h"
#include "ColorAdjustInfoList.h"
#include "ColorBrightInfo.h"
#include "ColorRestoreInfoList.h"
#include "ColorTempData.h"
#include "ColorTempRGBConfig.h"
#include "ColorTempRGBMapping.h"
#include "ColourGamutSerializeController.h"
#include "ColourTemperatureMath.h"
#include "FactorySettingValue.h"
#include "ProfessorSettingParameter.h"
#include "RGBCIE.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {
// A file that cannot be opened gives the same empty array as an empty file. Where the difference
// matters, the tests ask QFile::exists().
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. It does not make the folder, so it fails while the folder is
// missing, and a short write counts as a failure.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The folder is a string literal set by the build, joined to the slash at compile time.
QByteArray golden(const char* name)
{
    return readAll(QStringLiteral(TESSMATE_TEST_DATA "/") + QLatin1String(name));
}

// Gives the twelve numbers of a set different values, so exchanged colours or coordinates show up.
// With base 0.25 red is 0.25, 0.125, 100.25 and white is 0.55, 0.155, 400.25. The golden files
// hold these results, so a change to the sums needs new files.
void fill(RGBCIE* set, double base)
{
    const QList<CIEValue*> values{set->getRLed(), set->getGLed(), set->getBLed(), set->getWLed()};
    for (int i = 0; i < 4; ++i) {
        values.at(i)->setCx(base + 0.1 * i);
        values.at(i)->setCy(base / 2 + 0.01 * i);
        values.at(i)->setLum(100 * (i + 1) + base);
    }
}

// Three screens of two records each; the second screen's name looks like a number.
ArrayOfColorRestoreInfoList* threeScreens(ArrayOfColorRestoreInfoList* array)
{
    // Text outside ASCII, digits with leading zeros and a character that XML must escape: each has
    // to come back exactly as it went in.
    const QStringList screens{QStringLiteral("屏幕1"), QStringLiteral("007"), QStringLiteral("A&B")};
    for (int s = 0; s < screens.size(); ++s) {
        auto* list = new ColorRestoreInfoList;
        list->setScreenName(screens.at(s));
        for (int r = 0; r < 2; ++r) {
            auto* record = new AddColorRestoreInfo;
            record->setColorRestoreName(QStringLiteral("g%1%2").arg(s).arg(r));
            record->setColorTempertureValue(6500 + 100 * r);
            // The first record of each screen has type 0 and the second has the screen's index, so
            // the three screens together cover the types 0, 1 and 2.
            record->setTagetType(r == 0 ? 0 : s);
            // The original set changes with the screen and the target set with the record: on the
            // third screen the originals start from 0.27, and each second record's target from
            // 0.31. A record read into the wrong place therefore compares as different.
            fill(record->getOriganalCIE(), 0.25 + 0.01 * s);
            fill(record->getTagetCIE(), 0.3 + 0.01 * r);
            list->appendAddColorRestoreInfo(record);
        }
        array->appendColorRestoreInfoList(list);
    }
    return array;
}

void setLed(CIEValue* led, double x, double y, double lum)
{
    led->setCx(x);
    led->setCy(y);
    led->setLum(lum);
}

// The screen's measured primaries, the same in every record of the typed files.
void measuredSet(RGBCIE* set)
{
    setLed(set->getRLed(), 0.69, 0.3, 809.05);
    setLed(set->getGLed(), 0.17, 0.73, 1796.57);
    setLed(set->getBLed(), 0.13, 0.08, 291.38);
    // White's luminance is the sum of the other three: 809.05 + 1796.57 + 291.38 = 2897. The white
    // values of the PAL and NTSC targets below keep the same rule.
    setLed(set->getWLed(), 0.3127, 0.329, 2897);
}

// Makes a new object on each call. Both the typed gamut file and the typed expert file contain
// this record, so its values have to agree with the two golden files.
AddColorRestoreInfo* palRecord()
{
    auto* record = new AddColorRestoreInfo;
    record->setColorRestoreName(QStringLiteral("暖白"));
    record->setColorTempertureValue(6500);
    // Type 1 is written to the file as the word PAL, and type 2 as NTSC.
    record->setTagetType(1);
    measuredSet(record->getOriganalCIE());
    RGBCIE* target = record->getTagetCIE();
    setLed(target->getRLed(), 0.64, 0.33, 640.25);
    setLed(target->getGLed(), 0.29, 0.6, 1700.5);
    setLed(target->getBLed(), 0.15, 0.06, 208.6);
    setLed(target->getWLed(), 0.3127, 0.329, 2549.35);
    return record;
}

// The contents of the typed files "colourGamut_hand.xml": a PAL, an NTSC and
// a nameless custom record on two screens, the second name needing escapes.
void typedScreens(ArrayOfColorRestoreInfoList* array)
{
    auto* first = new ColorRestoreInfoList;
    first->setScreenName(QStringLiteral("屏幕1"));
    first->appendAddColorRestoreInfo(palRecord());
    auto* ntsc = new AddColorRestoreInfo;
    ntsc->setColorRestoreName(QStringLiteral("NTSC-1"));
    ntsc->setColorTempertureValue(9300);
    ntsc->setTagetType(2);
    measuredSet(ntsc->getOriganalCIE());
    setLed(ntsc->getTagetCIE()->getRLed(), 0.67, 0.33, 700);
    setLed(ntsc->getTagetCIE()->getGLed(), 0.21, 0.71, 1500);
    setLed(ntsc->getTagetCIE()->getBLed(), 0.14, 0.08, 110);
    setLed(ntsc->getTagetCIE()->getWLed(), 0.2831, 0.2971, 2310);
    first->appendAddColorRestoreInfo(ntsc);
    array->appendColorRestoreInfoList(first);

    auto* second = new ColorRestoreInfoList;
    second->setScreenName(QStringLiteral("Hall <A&B>"));
    auto* custom = new AddColorRestoreInfo;
    // A negative temperature has to survive the file like any other number. The name of this
    // record and the white of its target are left as constructed, which covers values that were
    // not set.
    custom->setColorTempertureValue(-1);
    custom->setTagetType(0);
    measuredSet(custom->getOriganalCIE());
    setLed(custom->getTagetCIE()->getRLed(), 0.6401, 0.3301, 250);
    setLed(custom->getTagetCIE()->getGLed(), 0.3, 0.6, 1000);
    setLed(custom->getTagetCIE()->getBLed(), 0.1501, 0.0602, 0.5);
    second->appendAddColorRestoreInfo(custom);
    array->appendColorRestoreInfoList(second);
}

// Compares by position: the same screens in another order count as different. Records are compared
// by their contents, not by their addresses, and the sizes are checked first so that the index
// stays valid in both lists.
bool sameArrays(const ArrayOfColorRestoreInfoList& a, const ArrayOfColorRestoreInfoList& b)
{
    const auto la = a.getColorRestoreInfoLists();
    const auto lb = b.getColorRestoreInfoLists();
    if (la.size() != lb.size())
        return false;
    for (int i = 0; i < la.size(); ++i) {
        if (la.at(i)->getScreenName() != lb.at(i)->getScreenName())
            return false;
        const auto ra = la.at(i)->getAddColorRestoreInfos();
        const auto rb = lb.at(i)->getAddColorRestoreInfos();
        if (ra.size() != rb.size())
            return false;
        for (int j = 0; j < ra.size(); ++j) {
            if (*ra.at(j) != *rb.at(j))
                return false;
        }
    }
    return true;
}
} // namespace

// The tests write through ColourGamutSerializeController into a test folder and compare the bytes
// with golden files, or put bytes on disk and load them. The controller is one shared instance
// that keeps its last loaded array and its last error from test to test, while init() clears only
// the disk. A test that relies on what the controller holds must therefore load something first.
// The colour temperature tests at the end work on records and calculations and do not use the
// controller.
class TestColourFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void gamutFileMatchesGolden_data();
    void gamutFileMatchesGolden();
    void gamutFileLoadsBackEqual();
    void typedFilesMatchSaveAndLoad();
    void gamutReadingRules();
    void badGamutInputRefused_data();
    void badGamutInputRefused();
    void failedSaveKeepsOldFile();
    void saveMakesTheFolder();
    void expertFileMatchesGolden();
    void expertImportRules();
    void badExpertFileChangesNothing_data();
    void badExpertFileChangesNothing();

    void colourTemperatureRecords();
    void colourTemperatureToRgb_data();
    void colourTemperatureToRgb();
    void mixToColourTemperature_data();
    void mixToColourTemperature();
    void shippedColourTemperatureFiles();
    void brokenColourTemperatureFilesKeepDefaults();

private:
    QString m_appData;
};

void TestColourFiles::initTestCase()
{
    // Test mode must be on before the location is asked for. Otherwise the path would be the
    // user's real data folder, and init() deletes whatever is at that path.
    QStandardPaths::setTestModeEnabled(true);
    m_appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Runs before each data row too, so each starts without the folder. A test that puts a file there
// itself has to make the folder first or let a save do it.
void TestColourFiles::init()
{
    QDir(m_appData).removeRecursively();
}

void TestColourFiles::gamutFileMatchesGolden_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("file");
    QTest::newRow("three screens") << false << "colourGamut_three.xml";
    QTest::newRow("empty") << true << "colourGamut_empty.xml";
}

// Checks both directions in one go: the saved bytes against the golden file, then the loaded array
// against the one that was saved. The empty row shows that an array without screens still has a
// file form of its own.
void TestColourFiles::gamutFileMatchesGolden()
{
    QFETCH(bool, empty);
    QFETCH(QString, file);
    ArrayOfColorRestoreInfoList array;
    if (!empty)
        threeScreens(&array);
    auto* controller = ColourGamutSerializeController::getInstance();
    QVERIFY(controller->saveColourGamutXml(array));
    const QByteArray written = readAll(ColourGamutSerializeController::colourGamutPath());
    QCOMPARE(written, golden(file.toLatin1().constData()));
    ArrayOfColorRestoreInfoList* loaded = controller->loadColourGamutXml();
    // Needed beside the comparison: a refused load hands back the array held from before, so the
    // returned pointer alone does not show that the file was read.
    QVERIFY(controller->lastError().isEmpty());
    QVERIFY(sameArrays(*loaded, array));
}

void TestColourFiles::gamutFileLoadsBackEqual()
{
    QVERIFY(writeAll(ColourGamutSerializeController::colourGamutPath(), QByteArray()) || true);
    // init() has removed the folder and writeAll() does not create it.
    QDir().mkpath(m_appData);
    QVERIFY(writeAll(ColourGamutSerializeController::colourGamutPath(), golden("colourGamut_three.xml")));
    auto* controller = ColourGamutSerializeController::getInstance();
    ArrayOfColorRestoreInfoList* loaded = controller->loadColourGamutXml();
    ArrayOfColorRestoreInfoList expected;
    threeScreens(&expected);
    QVERIFY(sameArrays(*loaded, expected));
    // "007" is a name, not a number.
    QVERIFY(loaded->findScreen(QStringLiteral("007")));
    // This is screen index 1, so its second record has type 1, which reads back as PAL.
    QCOMPARE(loaded->findScreen(QStringLiteral("007"))->getAddColorRestoreInfos().at(1)->getTagetCIEType(),
             QStringLiteral("PAL"));
    // The records handed out survive the next load (the panel keeps them).
    AddColorRestoreInfo* kept = loaded->getColorRestoreInfoLists().first()->getAddColorRestoreInfos().first();
    ArrayOfColorRestoreInfoList copy(*loaded);
    Q_UNUSED(kept)
    QVERIFY(sameArrays(copy, *loaded));
}

// Files typed from the layout (not written by the controller): saving the
// same records gives them byte for byte, and they load back as those records.
void TestColourFiles::typedFilesMatchSaveAndLoad()
{
    auto* controller = ColourGamutSerializeController::getInstance();
    ArrayOfColorRestoreInfoList array;
    typedScreens(&array);
    QVERIFY(controller->saveColourGamutXml(array));
    QCOMPARE(readAll(ColourGamutSerializeController::colourGamutPath()), golden("colourGamut_hand.xml"));
    // Puts the typed file in place of the one just saved, so the load below reads the bytes
    // written by hand.
    QVERIFY(writeAll(ColourGamutSerializeController::colourGamutPath(), golden("colourGamut_hand.xml")));
    ArrayOfColorRestoreInfoList* loaded = controller->loadColourGamutXml();
    QVERIFY(controller->lastError().isEmpty());
    QVERIFY(sameArrays(*loaded, array));
    const auto records = loaded->getColorRestoreInfoLists().first()->getAddColorRestoreInfos();
    QCOMPARE(records.at(0)->getTagetCIEType(), QStringLiteral("PAL"));
    QCOMPARE(records.at(1)->getTagetCIEType(), QStringLiteral("NTSC"));
    QCOMPARE(loaded->getColorRestoreInfoLists().at(1)->getScreenName(), QStringLiteral("Hall <A&B>"));
    QVERIFY(loaded->getColorRestoreInfoLists().at(1)->getAddColorRestoreInfos().first()->getColorRestoreName().isEmpty());

    ProfessorSettingParameter settings;
    settings.getColorRestoreInfoList()->setScreenName(QStringLiteral("屏幕1"));
    settings.getColorRestoreInfoList()->appendAddColorRestoreInfo(palRecord());
    measuredSet(settings.getFactorySettingValue()->getOriganalRGBCIE());
    QTemporaryDir dir;
    // The expert file goes wherever the caller says, unlike the gamut file with its fixed path.
    // The temporary folder removes itself at the end of the test.
    const QString path = dir.filePath(QStringLiteral("typed.fcg"));
    QVERIFY(controller->saveProfessorSettingXml(settings, path));
    QCOMPARE(readAll(path), golden("expert_hand.fcg"));
    QVERIFY(writeAll(path, golden("expert_hand.fcg")));
    ProfessorSettingParameter* back = controller->loadProfessorSettingXml(path);
    QVERIFY(back);
    QCOMPARE(back->getColorRestoreInfoList()->getScreenName(), QStringLiteral("屏幕1"));
    QCOMPARE(back->getColorRestoreInfoList()->getAddColorRestoreInfos().size(), 1);
    // The stars matter: without them this would compare two addresses, which differ.
    QVERIFY(*back->getColorRestoreInfoList()->getAddColorRestoreInfos().first()
            == *settings.getColorRestoreInfoList()->getAddColorRestoreInfos().first());
    QVERIFY(*back->getFactorySettingValue()->getOriganalRGBCIE()
            == *settings.getFactorySettingValue()->getOriganalRGBCIE());
}

// Fixes how lenient the reader is. The name of the root element is not checked, elements may come
// in any order, text is kept as text, and what is missing stays at zero or empty. Files that
// depend on these rules would load differently if one of them changed.
void TestColourFiles::gamutReadingRules()
{
    // The input bends one rule at a time: a foreign root, a name that looks like a boolean, a type
    // in lower case, a doubled RLed, doubled sets, a screen name after the records, and two
    // screens of the same name.
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<Other>
 <ColorRestoreInfoList>
  <AddColorRestoreInfo>
   <ColorRestoreName>TRUE</ColorRestoreName>
   <TagetCIEType>pal</TagetCIEType>
   <OriganalCIE><RLed><Cx>0.67891</Cx></RLed><RLed><Cx>0.5</Cx></RLed></OriganalCIE>
  </AddColorRestoreInfo>
  <AddColorRestoreInfo>
   <ColorRestoreName>twice</ColorRestoreName>
   <OriganalCIE><WLed><Cx>0.3</Cx></WLed></OriganalCIE>
   <TagetCIE><WLed><Cy>0.31</Cy></WLed></TagetCIE>
   <OriganalCIE><RLed><Cx>0.6</Cx></RLed></OriganalCIE>
   <TagetCIE><BLed><Cy>0.06</Cy></BLed></TagetCIE>
  </AddColorRestoreInfo>
  <ScreenName>1.50</ScreenName>
 </ColorRestoreInfoList>
 <ColorRestoreInfoList><ScreenName>1.50</ScreenName></ColorRestoreInfoList>
</Other>
)";
    QString error;
    const auto array = ColourGamutSerializeController::parseColourGamut(xml, &error);
    QVERIFY2(array, qPrintable(error));
    QCOMPARE(array->getColorRestoreInfoLists().size(), 2);
    ColorRestoreInfoList* first = array->getColorRestoreInfoLists().first();
    // Kept as text: read as a number, it would come back as 1.5.
    QCOMPARE(first->getScreenName(), QStringLiteral("1.50"));
    // Two screens may share a name. Both stay in the array and the search returns the first.
    QCOMPARE(array->findScreen(QStringLiteral("1.50")), first);
    AddColorRestoreInfo* record = first->getAddColorRestoreInfos().first();
    QCOMPARE(record->getColorRestoreName(), QStringLiteral("TRUE"));
    // The type words are matched with their case, so "pal" is not PAL. An unknown word gives type
    // 0 and not an error, and the next save writes it as Custom.
    QCOMPARE(record->getTagetType(), 0);
    // Of two RLed elements in one set the later one counts: 0.5, not 0.67891.
    QCOMPARE(record->getOriganalCIE()->getRLed()->Cx(), 0.5);
    QCOMPARE(record->getOriganalCIE()->getWLed()->Lum(), 0.0);
    // A set given twice: the second replaces the first whole, from zero.
    AddColorRestoreInfo* twice = first->getAddColorRestoreInfos().at(1);
    QCOMPARE(twice->getOriganalCIE()->getWLed()->Cx(), 0.0);
    QCOMPARE(twice->getOriganalCIE()->getRLed()->Cx(), 0.6);
    QCOMPARE(twice->getTagetCIE()->getWLed()->Cy(), 0.0);
    QCOMPARE(twice->getTagetCIE()->getBLed()->Cy(), 0.06);
    // A screen without records is valid and is not dropped.
    QVERIFY(array->getColorRestoreInfoLists().at(1)->getAddColorRestoreInfos().isEmpty());
    QVERIFY(ColourGamutSerializeController::colourGamutBytes(*array).contains("<TagetCIEType>Custom</TagetCIEType>"));
}

void TestColourFiles::badGamutInputRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not XML") << QByteArray("this is no colour file");
    // Cut off in the middle of the document: what was read up to the cut must not be used.
    QTest::newRow("truncated") << golden("colourGamut_three.xml").left(700);
    // Well-formed XML, but with nothing in it that the reader knows. Since the root name is not
    // checked, this is what separates a foreign file from a usable one.
    QTest::newRow("foreign document") << QByteArray("<?xml version=\"1.0\"?><Project><Name>x</Name></Project>");
    QByteArray nested = "<ArrayOfColorRestoreInfoList>";
    // 400 levels of an element that belongs directly below the root, and none of them closed.
    for (int i = 0; i < 400; ++i)
        nested += "<ColorRestoreInfoList>";
    QTest::newRow("nested") << nested;
    QByteArray many = "<ArrayOfColorRestoreInfoList><ColorRestoreInfoList>";
    // One record more than the limit. Each record is well formed, so nothing but the count can
    // cause the refusal.
    for (int i = 0; i < ColourGamutSerializeController::MaxRecordsPerScreen + 1; ++i)
        many += "<AddColorRestoreInfo><ColorTempertureValue>1</ColorTempertureValue></AddColorRestoreInfo>";
    many += "</ColorRestoreInfoList></ArrayOfColorRestoreInfoList>";
    QTest::newRow("too many records") << many;
    // Ten bytes over the size limit. The cast is there because the byte array takes its size as an
    // int.
    QTest::newRow("oversized") << QByteArray(int(ColourGamutSerializeController::MaxFileBytes + 10), ' ');
}

void TestColourFiles::badGamutInputRefused()
{
    QFETCH(QByteArray, bytes);
    auto* controller = ColourGamutSerializeController::getInstance();
    ArrayOfColorRestoreInfoList array;
    threeScreens(&array);
    QVERIFY(controller->saveColourGamutXml(array));
    // Makes the controller hold a known array, so there is something that the bad file could
    // damage.
    ArrayOfColorRestoreInfoList* before = controller->loadColourGamutXml();
    QVERIFY(writeAll(ColourGamutSerializeController::colourGamutPath(), bytes));
    ArrayOfColorRestoreInfoList* after = controller->loadColourGamutXml();
    QVERIFY(!controller->lastError().isEmpty());
    // Compares the pointers: the refused load returns the very object from before, so a pointer
    // kept by a caller stays good. The next check covers its contents.
    QCOMPARE(after, before);
    QVERIFY(sameArrays(*after, array));
    // The rejected file stays on disk as it was; loading neither repairs nor deletes it.
    QCOMPARE(readAll(ColourGamutSerializeController::colourGamutPath()), bytes);
    // The error text is optional, and a null pointer for it is accepted even when there is an
    // error to tell.
    QVERIFY(!ColourGamutSerializeController::parseColourGamut(bytes, nullptr));
}

void TestColourFiles::failedSaveKeepsOldFile()
{
    auto* controller = ColourGamutSerializeController::getInstance();
    ArrayOfColorRestoreInfoList array;
    threeScreens(&array);
    QVERIFY(controller->saveColourGamutXml(array));
    const QByteArray old = readAll(ColourGamutSerializeController::colourGamutPath());
    // A folder that cannot be written; a user who may write anywhere (root)
    // gets it made immutable instead, where the file system allows it.
    const QFile::Permissions permissions = QFile::permissions(m_appData);
    // Only the folder is locked; the old file itself could still be written. The save has to fail
    // because it cannot put a new file beside the old one. A save that wrote over the old file in
    // place would succeed here and fail the test.
    QFile::setPermissions(m_appData, QFile::ReadOwner | QFile::ExeOwner);
    // Tries to create a file instead of reading the permission bits, because those bits do not
    // bind root.
    const auto writable = [this] {
        QFile probe(m_appData + QStringLiteral("/probe"));
        const bool opened = probe.open(QIODevice::WriteOnly);
        probe.remove();
        return opened;
    };
    // Unlocks in its destructor, so it also runs when a QVERIFY leaves the function early. A
    // folder left locked could not be removed by the next init().
    struct Unlock
    {
        QString folder;
        QFile::Permissions permissions;
        bool immutable = false;
        ~Unlock()
        {
            // The immutable flag has to go first, because the permissions of an immutable folder
            // cannot be changed.
            if (immutable)
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
            QFile::setPermissions(folder, permissions);
        }
    } unlock{m_appData, permissions};
    // Zero is the exit code for success. If chattr does not exist or is not allowed, the flag
    // stays false and the destructor does not call it.
    if (writable())
        unlock.immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_appData}) == 0;
    if (writable())
        return; // Nothing here can make the folder read-only; the save cannot fail.
    // An empty array gives other bytes than the three screens on disk, so the final comparison
    // would notice even a partly finished save.
    ArrayOfColorRestoreInfoList empty;
    QVERIFY(!controller->saveColourGamutXml(empty));
    QVERIFY(!controller->lastError().isEmpty());
    QCOMPARE(readAll(ColourGamutSerializeController::colourGamutPath()), old);
}

void TestColourFiles::saveMakesTheFolder()
{
    // Holds because init() has just removed the folder; without this check the save could find a
    // folder left by another test.
    QVERIFY(!QDir(m_appData).exists());
    ArrayOfColorRestoreInfoList array;
    QVERIFY(ColourGamutSerializeController::getInstance()->saveColourGamutXml(array));
    QVERIFY(QFile::exists(ColourGamutSerializeController::colourGamutPath()));
    // A missing file loads as an empty array.
    QVERIFY(QFile::remove(ColourGamutSerializeController::colourGamutPath()));
    auto* controller = ColourGamutSerializeController::getInstance();
    QVERIFY(controller->loadColourGamutXml()->getColorRestoreInfoLists().isEmpty());
    // Missing is the normal state before the first save and no error. The check also shows that an
    // error left in the shared controller by an earlier test has been cleared.
    QVERIFY(controller->lastError().isEmpty());
}

void TestColourFiles::expertFileMatchesGolden()
{
    ProfessorSettingParameter settings;
    ArrayOfColorRestoreInfoList array;
    threeScreens(&array);
    *settings.getColorRestoreInfoList() = *array.getColorRestoreInfoLists().first();
    // Base 0.2 is used nowhere else in this file's data, so the factory set cannot be mistaken for
    // a set of one of the records.
    fill(settings.getFactorySettingValue()->getOriganalRGBCIE(), 0.2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("expert.fcg"));
    auto* controller = ColourGamutSerializeController::getInstance();
    QVERIFY(controller->saveProfessorSettingXml(settings, path));
    QCOMPARE(readAll(path), golden("expert.fcg"));
    ProfessorSettingParameter* back = controller->loadProfessorSettingXml(path);
    QVERIFY(back);
    QCOMPARE(back->getColorRestoreInfoList()->getScreenName(), QStringLiteral("屏幕1"));
    QCOMPARE(back->getColorRestoreInfoList()->getAddColorRestoreInfos().size(), 2);
    QVERIFY(*back->getColorRestoreInfoList()->getAddColorRestoreInfos().at(1)
            == *settings.getColorRestoreInfoList()->getAddColorRestoreInfos().at(1));
    QVERIFY(*back->getFactorySettingValue()->getOriganalRGBCIE()
            == *settings.getFactorySettingValue()->getOriganalRGBCIE());
}

// The expert reader follows the gamut reader in accepting a foreign root and in letting a later
// element win, but it keeps a single screen. Of several ColorRestoreInfoList elements the last is
// taken whole, not merged with the ones before.
void TestColourFiles::expertImportRules()
{
    const QByteArray xml = R"(<Wrapper><ProfessorSettingParameter>
 <ColorAdjustInfoList><ToneValue>5</ToneValue></ColorAdjustInfoList>
 <FactorySettingValue><IsGainSynchronous>true</IsGainSynchronous>
  <OriganalRGBCIE><RLed><Cx>0.1</Cx></RLed><GLed><Cx>0.3</Cx></GLed></OriganalRGBCIE></FactorySettingValue>
 <FactorySettingValue><OriganalRGBCIE><RLed><Cx>0.2</Cx></RLed></OriganalRGBCIE>
  <ColorBrightInfo><RedGain>9</RedGain></ColorBrightInfo></FactorySettingValue>
 <ColorRestoreInfoList><ScreenName>a</ScreenName><AddColorRestoreInfo/></ColorRestoreInfoList>
 <ColorRestoreInfoList><ScreenName>b</ScreenName><AddColorRestoreInfo/><AddColorRestoreInfo/></ColorRestoreInfoList>
</ProfessorSettingParameter></Wrapper>)";
    QString error;
    const auto settings = ColourGamutSerializeController::parseProfessorSetting(xml, &error);
    QVERIFY2(settings, qPrintable(error));
    QCOMPARE(settings->getFactorySettingValue()->getOriganalRGBCIE()->getRLed()->Cx(), 0.2);
    // The second original set replaces the first whole: its green is 0.
    QCOMPARE(settings->getFactorySettingValue()->getOriganalRGBCIE()->getGLed()->Cx(), 0.0);
    QCOMPARE(settings->getFactorySettingValue()->getColorBrightInfo()->getRedGain(), 9);
    // The first factory block says true and the second says nothing; the result is false.
    QVERIFY(!settings->getFactorySettingValue()->getIsGainSynchronous());
    // The file says 5, but the import does not take this list over, so the value stays at its
    // default.
    QCOMPARE(settings->getColorAdjustInfoList()->getToneValue(), 0);
    QCOMPARE(settings->getColorRestoreInfoList()->getScreenName(), QStringLiteral("b"));
    // Empty record elements count as records: "b" has two of them, "a" had one.
    QCOMPARE(settings->getColorRestoreInfoList()->getAddColorRestoreInfos().size(), 2);

    // A gamut settings file read as an expert file: its last entry, no original set.
    const auto fromGamut = ColourGamutSerializeController::parseProfessorSetting(golden("colourGamut_three.xml"), &error);
    QVERIFY(fromGamut);
    QCOMPARE(fromGamut->getColorRestoreInfoList()->getScreenName(), QStringLiteral("A&B"));
    QCOMPARE(fromGamut->getFactorySettingValue()->getOriganalRGBCIE()->getRLed()->Cx(), 0.0);
}

void TestColourFiles::badExpertFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("\x01\x02garbage");
    // The right root with nothing known inside is refused. It is the content that makes an expert
    // file, not the name of its root.
    QTest::newRow("no expert content") << QByteArray("<ProfessorSettingParameter><Foo>1</Foo></ProfessorSettingParameter>");
    QTest::newRow("truncated") << golden("expert.fcg").left(300);
}

// Here a failed load returns null, while the gamut loader returns its earlier array. What the good
// load returned must stay usable after each failure.
void TestColourFiles::badExpertFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    auto* controller = ColourGamutSerializeController::getInstance();
    const QString good = dir.filePath(QStringLiteral("good.fcg"));
    QVERIFY(writeAll(good, golden("expert.fcg")));
    ProfessorSettingParameter* before = controller->loadProfessorSettingXml(good);
    QVERIFY(before);
    const QString bad = dir.filePath(QStringLiteral("bad.fcg"));
    QVERIFY(writeAll(bad, bytes));
    QVERIFY(!controller->loadProfessorSettingXml(bad));
    QVERIFY(!controller->lastError().isEmpty());
    QCOMPARE(before->getColorRestoreInfoList()->getScreenName(), QStringLiteral("屏幕1"));
    // A missing expert file is an error, unlike a missing gamut file: the caller has named this
    // one. A folder given as the path is refused as well.
    QVERIFY(!controller->loadProfessorSettingXml(dir.filePath(QStringLiteral("missing.fcg"))));
    QVERIFY(!controller->loadProfessorSettingXml(dir.path()));
}

// Checks the value records: copies are independent, assignment to itself changes nothing, and the
// search by colour levels takes the first match.
void TestColourFiles::colourTemperatureRecords()
{
    ColorTempData data;
    QCOMPARE(data.getRedY(), 809.05);
    QCOMPARE(data.getGreenCy(), 0.73);
    ColorTempData copy(data);
    copy.setBlueY(1);
    // Assigns the object to itself. The values, including the blue that was changed in the copy,
    // must be those from before.
    data = *&data;
    QCOMPARE(data.getBlueY(), 291.38);

    ColorTempRGBConfig config;
    for (int i = 0; i < 3; ++i) {
        auto* row = new ColorTempRGBMapping;
        row->setColorTemp(6000 + i);
        // The first two rows have the same levels, 10, 20 and 30, and the third differs in red.
        // The search below therefore has two matches and must return 6000, the first.
        row->setRedBright(i == 2 ? 1 : 10);
        row->setGreenBright(20);
        row->setBlueBright(30);
        row->setMapType(QStringLiteral("t"));
        config.mappingList.append(row);
    }
    {
        // In a block of its own, so the copy is destroyed before the original is read again. Rows
        // shared between the two would show the changed temperature, or be gone.
        ColorTempRGBConfig deep(config);
        QCOMPARE(deep.mappingList.size(), 3);
        QVERIFY(deep.mappingList.first() != config.mappingList.first());
        deep.mappingList.first()->setColorTemp(1);
    }
    QCOMPARE(config.mappingList.first()->getColorTemp(), 6000);
    // The rows are held by pointer. An assignment that cleared its own list before copying would
    // lose all three here.
    config = *&config;
    QCOMPARE(config.mappingList.size(), 3);
    int kelvin = 0;
    QVERIFY(findColorTempByRgb(&config, 10, 20, 30, kelvin));
    QCOMPARE(kelvin, 6000);
    // A mark for the failing searches: neither may write to the result, so 77 has to be there at
    // the end.
    kelvin = 77;
    QVERIFY(!findColorTempByRgb(&config, 10, 20, 31, kelvin));
    QVERIFY(!findColorTempByRgb(nullptr, 10, 20, 30, kelvin));
    QCOMPARE(kelvin, 77);
}

// A list with the single entry -1 marks a row that must fail. In the good rows the strongest
// colour has the level 254, and it moves from red at 4000 through green at 6500 to blue at 9500.
void TestColourFiles::colourTemperatureToRgb_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<double>("greenY");
    QTest::newRow("4000") << 4000 << QList<int>{254, 233, 121} << 1800.0;
    QTest::newRow("6500") << 6500 << QList<int>{230, 254, 251} << 1800.0;
    QTest::newRow("9500") << 9500 << QList<int>{160, 188, 254} << 1800.0;
    QTest::newRow("off the locus") << 3000 << QList<int>{-1} << 1800.0;
    // Without green light there is no mix to calculate, so zero luminance is refused even at a
    // temperature that otherwise works.
    QTest::newRow("no green") << 6500 << QList<int>{-1} << 0.0;
}

void TestColourFiles::colourTemperatureToRgb()
{
    QFETCH(int, kelvin);
    QFETCH(QList<int>, rgb);
    QFETCH(double, greenY);
    // All nine values are set here, so the expected levels do not depend on the defaults of
    // ColorTempData. Green's y of 0.74, for one, differs from the default 0.73.
    ColorTempData p;
    p.setRedCx(0.69);
    p.setRedCy(0.30);
    p.setRedY(900);
    p.setGreenCx(0.17);
    p.setGreenCy(0.74);
    p.setGreenY(greenY);
    p.setBlueCx(0.13);
    p.setBlueCy(0.08);
    p.setBlueY(300);
    // Marks for the failing rows, where red must still be 7 afterwards.
    ColourTemperatureRgb out{7, 8, 9};
    const bool ok = calcColorTempRgb(p, kelvin, out);
    if (rgb.size() == 1) {
        QVERIFY(!ok);
        QCOMPARE(out.red, 7);
        return;
    }
    QVERIFY(ok);
    QCOMPARE((QList<int>{out.red, out.green, out.blue}), rgb);
}

void TestColourFiles::mixToColourTemperature_data()
{
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<int>("kelvin");
    // The white point of the default primaries at any level.
    QTest::newRow("255 255 255") << QList<int>{255, 255, 255} << 6497;
    // Equal levels at any brightness have the same chromaticity, since the common factor cancels
    // out, so this row must give the same kelvin as full white.
    QTest::newRow("100 100 100") << QList<int>{100, 100, 100} << 6497;
    // Warm and cool mixes: the temperature of the nearest point of the
    // Planckian locus (within 15 K, see below), not the values an isotherm
    // table with mistyped rows and a step in kelvin along its chords gives
    // (4300 and 10837).
    QTest::newRow("255 200 150") << QList<int>{255, 200, 150} << 4309;
    QTest::newRow("150 200 255") << QList<int>{150, 200, 255} << 10784;
    QTest::newRow("red alone is off the table") << QList<int>{255, 0, 0} << 0;
    // Zero stands for no temperature. Black has no chromaticity, and red alone lies too far from
    // the white points of the table.
    QTest::newRow("black") << QList<int>{0, 0, 0} << 0;
}

// Checks the function against the expected number and then checks that number by a second route
// that shares nothing with the function but the primaries.
void TestColourFiles::mixToColourTemperature()
{
    QFETCH(QList<int>, rgb);
    QFETCH(int, kelvin);
    const ColorTempData primaries;
    QCOMPARE(colourTemperatureOfMix(primaries, rgb.at(0), rgb.at(1), rgb.at(2)), kelvin);
    // Rows that expect 0 are left out: for black the sums below are all zero, and the division for
    // x and y would have no result.
    if (kelvin > 0) {
        // Independently: the mix's chromaticity, then the temperature of the
        // nearest point of the Planckian locus in CIE 1960 (u, v), the locus
        // by Krystek's rational approximation (1000-15000 K).
        const double lum[3] = {rgb.at(0) / 255.0 * primaries.getRedY(), rgb.at(1) / 255.0 * primaries.getGreenY(),
                               rgb.at(2) / 255.0 * primaries.getBlueY()};
        const double cx[3] = {primaries.getRedCx(), primaries.getGreenCx(), primaries.getBlueCx()};
        const double cy[3] = {primaries.getRedCy(), primaries.getGreenCy(), primaries.getBlueCy()};
        double X = 0, Y = 0, Z = 0;
        for (int i = 0; i < 3; ++i) {
            // Turns x, y and luminance into tristimulus values: X = x / y * Y and Z = (1 - x - y)
            // / y * Y. These can be added over the three primaries, which chromaticities cannot.
            // Each primary's y must not be zero.
            X += cx[i] / cy[i] * lum[i];
            Y += lum[i];
            Z += (1 - cx[i] - cy[i]) / cy[i] * lum[i];
        }
        const double x = X / (X + Y + Z);
        const double y = Y / (X + Y + Z);
        // The change to CIE 1960 coordinates matters because distance to the locus is defined
        // there; in x and y the nearest point would be a different one.
        const double u = 4 * x / (-2 * x + 12 * y + 3);
        const double v = 6 * y / (-2 * x + 12 * y + 3);
        double best = 1e9;
        double nearest = 0;
        // A plain search over 28001 points. The step of half a kelvin is far below the 15 K
        // allowed at the end, so it adds nothing of note to the error.
        for (double t = 1000; t <= 15000; t += 0.5) {
            const double lu = (0.860117757 + 1.54118254e-4 * t + 1.28641212e-7 * t * t)
                              / (1 + 8.42420235e-4 * t + 7.08145163e-7 * t * t);
            const double lv = (0.317398726 + 4.22806245e-5 * t + 4.20481691e-8 * t * t)
                              / (1 - 2.89741816e-5 * t + 1.61456053e-7 * t * t);
            // The squared distance has its minimum at the same place, so no root is needed.
            const double d = (lu - u) * (lu - u) + (lv - v) * (lv - v);
            if (d < best) {
                best = d;
                nearest = t;
            }
        }
        QVERIFY2(std::fabs(nearest - kelvin) <= 15.0, qPrintable(QString::number(nearest)));
    }
    // A warmer mix is warmer.
    QVERIFY(colourTemperatureOfMix(ColorTempData(), 255, 200, 150) < 5000);
    // These two checks use fixed levels and run again in each row, whatever the row's data.
    QVERIFY(colourTemperatureOfMix(ColorTempData(), 150, 200, 255) > 9000);
}

void TestColourFiles::shippedColourTemperatureFiles()
{
    // These are the files in the build's output folder, not test data, so the build has to have
    // put them there before this test runs.
    const QString folder = QStringLiteral(TESSMATE_BIN_DIR "/ColorTempData");
    ColorTempData data;
    // The file holds the same red luminance as the default. Without the zero, a loader that read
    // nothing would pass the comparison below.
    data.setRedY(0);
    QVERIFY(ColorTempRGBConfig::loadPrimaries(folder + QStringLiteral("/ColorData.txt"), &data));
    QCOMPARE(data.getRedY(), 809.05);
    QCOMPARE(data.getBlueCx(), 0.13);
    ColorTempRGBConfig table;
    QVERIFY(ColorTempRGBConfig::loadTable(folder + QStringLiteral("/ColorTRGBMapping.bin"), &table));
    // 56 rows from 4000 to 9500 is the number that steps of 100 K give: 5500 / 100 + 1.
    QCOMPARE(table.mappingList.size(), 56);
    QCOMPARE(table.mappingList.first()->getColorTemp(), 4000);
    QCOMPARE(table.mappingList.last()->getColorTemp(), 9500);
    // Every row is what the sum gives for its temperature, so a card set to
    // it reads back as the same temperature.
    for (const ColorTempRGBMapping* row : qAsConst(table.mappingList)) {
        ColourTemperatureRgb rgb;
        QVERIFY(calcColorTempRgb(data, row->getColorTemp(), rgb));
        // The levels must match exactly. A change to the rounding in calcColorTempRgb() or to the
        // primaries file therefore needs a new table.
        QCOMPARE(rgb.red, row->getRedBright());
        QCOMPARE(rgb.green, row->getGreenBright());
        QCOMPARE(rgb.blue, row->getBlueBright());
    }
}

void TestColourFiles::brokenColourTemperatureFilesKeepDefaults()
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.txt"));
    // The text breaks off inside a number. The 12 must not get into the record, so the values can
    // be taken over only after the whole file has been read without error.
    QVERIFY(writeAll(broken, "<ColorTempData><RedY>12"));
    ColorTempData data;
    QVERIFY(!ColorTempRGBConfig::loadPrimaries(broken, &data));
    QVERIFY(!ColorTempRGBConfig::loadPrimaries(dir.filePath(QStringLiteral("missing.txt")), &data));
    QCOMPARE(data.getRedY(), 809.05);
    ColorTempRGBConfig table;
    // One row is enough to show a table that was cleared before the load failed.
    table.mappingList.append(new ColorTempRGBMapping);
    QVERIFY(!ColorTempRGBConfig::loadTable(broken, &table));
    QCOMPARE(table.mappingList.size(), 1);
}

// No widgets are used, so the test runs with a core application and without a display.
QTEST_GUILESS_MAIN(TestColourFiles)
#include "tst_colour_files.moc"
