// The seam file: the zone and keeper documents against golden files byte
// for byte and back, the container with the name of the file at writing,
// and the refusal, with a message, of files that are cut short, foreign,
// of another version, oversized or hostile.

#include "AdjustRectInfo.h"
#include "AdjustRectZone.h"
#include "CabinetAdjustKeeper.h"
#include "SeamAdjustDataInLine.h"
#include "SeamDataSerializer.h"
#include "fixtures/SeamFixtures.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <csignal>
#include <limits>
#include <sys/resource.h>

#include <memory>

using Seam = SeamAdjustDataInLine;

namespace {

// The braced form has 38 characters. It serves as the base name of the files written below, and
// the container stores it with a closing zero, which gives the 39 bytes that the offsets in these
// tests count on.
const QString Uuid = QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}");

// A file that cannot be opened reads as empty bytes, so a missing golden file shows up as a failed
// comparison with the written bytes.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates first, so nothing of an earlier file stays behind the new bytes. The file is flushed
// and closed when the QFile goes out of scope at the return.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The macro has to expand to a string literal, because the slash is joined to it at compile time.
QString golden(const QString& name)
{
    return QStringLiteral(TESSMATE_TEST_DATA "/") + name;
}

// These values are part of the golden files: changing a size, the port, the name or the uuid here
// means that the stored files must change too. The name is outside ASCII, so the byte comparison
// also covers the text encoding.
std::unique_ptr<CabinetInfo> goldenCabinet()
{
    auto cab = SeamFixtures::cabinet(128, 64, 256, 64, QStringLiteral("net/10.0.0.5,2"), 1, 2, 3);
    cab->setCabinetName(QStringLiteral("箱体A"));
    cab->setStrUuid(QStringLiteral("{5b1c9a55-3f57-4a0e-9ef6-2b7f4f2d1c01}"));
    return cab;
}

// The caller deletes the returned zones. Both belong to one cabinet and sit side by side, the
// second starting at X 64 where the first one's width ends.
QList<AdjustRectZone*> goldenZones(CabinetInfo* cab)
{
    auto* first = new AdjustRectZone(cab, 0, 0, 64, 32, QStringLiteral("3-1"));
    // Indexes are inclusive and leave out the corners: 0 to 61 is 62 points, the 64 of the zone's
    // width less its two corners. A corner seam is a single point, 0 to 0.
    first->appendAdjustSeams({new SeamAdjustDataInLine(Seam::TopBorder, 0, 61, 1.1f),
                              new SeamAdjustDataInLine(Seam::RightTopPos, 0, 0, 0.95f)});
    first->setSeamTarget(Seam::LeftBorder); // targets are not written
    // This zone has no seams, so the golden file also holds a zone whose seam list is empty.
    auto* second = new AdjustRectZone(cab, 64, 0, 64, 32, QStringLiteral("3-2"));
    return {first, second};
}

// The caller deletes the keeper. Its rectangles are the same seams as those of the first golden
// zone in cabinet coordinates: the top border 0 to 61 becomes X 1, width 62, and the right top
// corner becomes the point (63, 0).
QList<CabinetAdjustKeeper*> goldenKeepers(CabinetInfo* cab)
{
    auto* keeper = new CabinetAdjustKeeper(cab);
    auto* used = new AdjustRectInfo(QRect(1, 0, 62, 1), 1.1f);
    used->IsUsed = true;
    used->SeamInfoStr = QStringLiteral("working state");
    keeper->appendRects({used, new AdjustRectInfo(QRect(63, 0, 1, 1), 0.95f)});
    return {keeper};
}

} // namespace

// QtTest runs the private slots in the order of declaration and calls a slot with the suffix _data
// first to get the rows of its test. No slot relies on what another one left behind: those that
// need files make their own temporary folder.
class TestSeamFile : public QObject
{
    Q_OBJECT

private slots:
    void goldenZoneFile();
    void goldenKeeperFile();
    void emptyListsAreEmptyObjects();
    void seamTypeByName();
    void workingStateIsNotRead();
    void loadReplacesTheList();
    void keepersTheWindowNeverWritesAreRefused_data();
    void keepersTheWindowNeverWritesAreRefused();
    void rectangleCheck_data();
    void rectangleCheck();
    void zonesTheWindowNeverWritesAreRefused_data();
    void zonesTheWindowNeverWritesAreRefused();
    void nameSurvivesCopying();
    void writeReplacesThroughSaveFile();
    void refusedFiles_data();
    void refusedFiles();
    void oversizedFile();
    void missingAndUnwritable();
};

// Goes the whole way round: zones to JSON, JSON to container, the golden container back to JSON,
// that JSON to new zones, and those to JSON once more. Each stage is compared by itself, so a
// failure tells which one changed.
void TestSeamFile::goldenZoneFile()
{
    auto cab = goldenCabinet();
    QList<AdjustRectZone*> zones = goldenZones(cab.get());
    QByteArray json;
    QVERIFY(SeamDataSerializer::saveRectZones(zones, json));
    // Only the golden side is trimmed, so a line end at the close of the stored file does not
    // count, while stray white space in the written JSON would.
    QCOMPARE(json, readAll(golden("zones.json")).trimmed());
    // The factor is a float that JSON writes as a double, so 1.1f appears as 1.100000023841858.
    // The keys come in alphabetical order and the type is written by name.
    QVERIFY(json.contains(R"("AdjustSeam":[{"AdjustValue":1.100000023841858,"EndIndex":61,"StartIndex":0,"Type":"TopBorder"})"));
    // The zones handed in keep their targets and seams.
    QCOMPARE(zones.first()->getTargetSeamList().size(), 1);
    QCOMPARE(zones.first()->getAdjustSeamList().size(), 2);

    QTemporaryDir dir;
    const QString path = dir.filePath(Uuid + ".saj");
    QVERIFY(SeamDataSerializer::writeSajFile(json, path));
    QCOMPARE(readAll(path), readAll(golden("zones.saj")));
    // The header is big-endian: four magic bytes, version 0x7b (123), then the name length 0x27
    // (39), which is 38 characters and the closing zero. The name therefore starts at byte 12 and
    // ends at byte 51.
    QCOMPARE(readAll(path).left(12 + 39).toHex(),
             QByteArray("a0b0c0d0" "0000007b" "00000027") + Uuid.toLatin1().toHex() + "00");

    QByteArray read;
    QString name;
    QVERIFY(SeamDataSerializer::readSajFile(golden("zones.saj"), read, name));
    // The file read is called zones.saj, so this name can only have come from inside the
    // container.
    QCOMPARE(name, Uuid);
    QList<AdjustRectZone*> back;
    QVERIFY(SeamDataSerializer::loadRectZones(read, back));
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.first()->getRectNum(), QStringLiteral("3-1"));
    QCOMPARE(back.last()->getXInCab(), 64);
    // The first zone had a target when it was saved, yet none comes back, as targets are no part
    // of the document.
    QVERIFY(back.first()->getTargetSeamList().isEmpty());
    QCOMPARE(back.first()->getAdjustSeamList().size(), 2);
    QCOMPARE(back.first()->getAdjustSeamList().last()->Type, Seam::RightTopPos);
    // QCOMPARE allows floats a small tolerance. The strict check of the factors is the byte
    // comparison of the second JSON with the first one further down.
    QCOMPARE(back.first()->getAdjustSeamList().last()->AdjustValue, 0.95f);
    QVERIFY(*back.first()->getCabinetInfo() == *cab);
    QCOMPARE(back.first()->getCabinetInfo()->getDeviceInfo()->getCommPortName(), cab->getDeviceInfo()->getCommPortName());
    QByteArray again;
    SeamDataSerializer::saveRectZones(back, again);
    // Equal bytes show that loading dropped or altered nothing that saving writes.
    QCOMPARE(again, json);
    qDeleteAll(zones);
    qDeleteAll(back);
}

// The same way round for keepers, without the second save. The stored name is read but not
// compared, as the container is the same for both kinds of document.
void TestSeamFile::goldenKeeperFile()
{
    auto cab = goldenCabinet();
    QList<CabinetAdjustKeeper*> keepers = goldenKeepers(cab.get());
    QByteArray json;
    QVERIFY(SeamDataSerializer::saveKeepers(keepers, json));
    QCOMPARE(json, readAll(golden("keepers.json")).trimmed());
    QTemporaryDir dir;
    const QString path = dir.filePath(Uuid + ".saj");
    QVERIFY(SeamDataSerializer::writeSajFile(json, path));
    QCOMPARE(readAll(path), readAll(golden("keepers.saj")));

    QByteArray read;
    QString name;
    QVERIFY(SeamDataSerializer::readSajFile(golden("keepers.saj"), read, name));
    QList<CabinetAdjustKeeper*> back;
    QVERIFY(SeamDataSerializer::loadKeepers(read, back));
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first()->getRectList().size(), 2);
    QCOMPARE(back.first()->getRectList().first()->getRect(), QRect(1, 0, 62, 1));
    QVERIFY(*back.first()->getCabinetInfo() == *cab);
    // A loaded keeper starts out as not processed, whatever was done with the keeper that was
    // saved.
    QVERIFY(!back.first()->isProcessed());
    qDeleteAll(keepers);
    qDeleteAll(back);
}

void TestSeamFile::emptyListsAreEmptyObjects()
{
    // The old content shows that saving replaces the buffer instead of appending to it.
    QByteArray json = "stale";
    QVERIFY(SeamDataSerializer::saveRectZones({}, json));
    QCOMPARE(json, QByteArray("{}"));
    QVERIFY(SeamDataSerializer::saveKeepers({}, json));
    QCOMPARE(json, QByteArray("{}"));
    QList<AdjustRectZone*> zones;
    QVERIFY(SeamDataSerializer::loadRectZones("{}", zones));
    QVERIFY(zones.isEmpty());
    // Text that is no JSON gives true and an empty list, just as an empty object does, so the
    // return value alone does not tell the two apart.
    QVERIFY(SeamDataSerializer::loadRectZones("not json", zones));
    QVERIFY(zones.isEmpty());
}

// The document holds the name of the seam type while the code works with the enum's number. The
// test pins RightTopPos to 5, so reordering the enum shows up here.
void TestSeamFile::seamTypeByName()
{
    const QByteArray json = R"({"AdjustRectZone":[{"AdjustSeam":[{"AdjustValue":1.5,"EndIndex":0,"StartIndex":0,"Type":"RightTopPos"}],"Height":4,"RectNum":"9","Width":5,"XInCab":1,"YInCab":2}]})";
    QList<AdjustRectZone*> zones;
    QVERIFY(SeamDataSerializer::loadRectZones(json, zones));
    QCOMPARE(zones.size(), 1);
    QCOMPARE(int(zones.first()->getAdjustSeamList().first()->Type), 5);
    // QSize takes the width first, while the JSON happens to list the height first. The values 5
    // and 4 differ so that a swap would be noticed.
    QCOMPARE(zones.first()->getSize(), QSize(5, 4));
    // A zone without a cabinet object gets a default record.
    QVERIFY(*zones.first()->getCabinetInfo() == CabinetInfo());
    qDeleteAll(zones);
}

// The input sets both flags to true and gives a text, and the loaded rectangle must still have
// false, false and an empty string. Only the place, size and factor are taken from the file.
void TestSeamFile::workingStateIsNotRead()
{
    const QByteArray json = R"({"CabinetAdjustKeeper":[{"AdjustRectInfo":[{"AdjustValue":1.25,"Height":1,"IsReCalCul":true,"IsUsed":true,"SeamInfoStr":"x","Width":8,"X":2,"Y":3}]}]})";
    QList<CabinetAdjustKeeper*> keepers;
    QVERIFY(SeamDataSerializer::loadKeepers(json, keepers));
    QCOMPARE(keepers.size(), 1);
    const AdjustRectInfo* rect = keepers.first()->getRectList().first();
    QVERIFY(!rect->IsUsed);
    QVERIFY(!rect->IsReCalCul);
    QVERIFY(rect->SeamInfoStr.isEmpty());
    // The corners of a QRect are inclusive, so X 2 with width 8 ends at 2 + 8 - 1 = 9, and Y 3
    // with height 1 ends at 3.
    QCOMPARE(rect->getRect(), QRect(QPoint(2, 3), QPoint(9, 3)));
    qDeleteAll(keepers);
}

// Loading into a list that is already filled deletes the zones in it, so a caller must not go on
// using pointers taken from the list before the call.
void TestSeamFile::loadReplacesTheList()
{
    auto cab = goldenCabinet();
    QList<AdjustRectZone*> zones = goldenZones(cab.get());
    // A QPointer turns null when its object is destroyed, which tells deleted zones from zones
    // that were merely taken out of the list.
    QPointer<AdjustRectZone> old = zones.first();
    // A zone that gives nothing but its number is accepted.
    QVERIFY(SeamDataSerializer::loadRectZones(R"({"AdjustRectZone":[{"RectNum":"1"}]})", zones));
    QVERIFY(old.isNull());
    QCOMPARE(zones.size(), 1);
    QCOMPARE(zones.first()->getRectNum(), QStringLiteral("1"));
    qDeleteAll(zones);
}

// The column rect holds the inner text of one JSON rectangle, and taken tells whether the document
// with it is to be loaded.
void TestSeamFile::keepersTheWindowNeverWritesAreRefused_data()
{
    QTest::addColumn<QString>("rect");
    QTest::addColumn<bool>("taken");
    QTest::newRow("as the window writes") << R"("AdjustValue":1.1,"X":1,"Y":0,"Width":62,"Height":1)" << true;
    QTest::newRow("factor 1e30") << R"("AdjustValue":1e30,"X":1,"Y":0,"Width":62,"Height":1)" << false;
    QTest::newRow("negative factor") << R"("AdjustValue":-0.5,"X":1,"Y":0,"Width":62,"Height":1)" << false;
    // 1000 + 2147483000 is 2147484000, above the largest 32-bit int of 2147483647. A sum in int
    // would overflow and could look like a small right edge.
    QTest::newRow("X plus width past the largest int")
        << R"("AdjustValue":1.1,"X":1000,"Y":0,"Width":2147483000,"Height":1)" << false;
    // Each number fits into 16 bits, but 65000 + 600 = 65600 does not, so the end has to be
    // checked and not just the start.
    QTest::newRow("past the card's positions") << R"("AdjustValue":1.1,"X":65000,"Y":0,"Width":600,"Height":1)"
                                               << false;
    QTest::newRow("negative Y") << R"("AdjustValue":1.1,"X":0,"Y":-4,"Width":6,"Height":1)" << false;
}

// The working copy of what the cards hold is read back at each opening;
// a value the window never writes would reach the cards as sent.
void TestSeamFile::keepersTheWindowNeverWritesAreRefused()
{
    QFETCH(QString, rect);
    QFETCH(bool, taken);
    // The row's rectangle goes into the first keeper, and the second one is valid in every row.
    const QByteArray json = QStringLiteral(R"({"CabinetAdjustKeeper":[{"AdjustRectInfo":[{%1}],"CabinetInfo":[{}]},)"
                                           R"({"AdjustRectInfo":[{"AdjustValue":0.9,"X":0,"Y":0,"Width":4,"Height":4}],)"
                                           R"("CabinetInfo":[{}]}]})")
                                .arg(rect)
                                .toUtf8();
    QList<CabinetAdjustKeeper*> keepers;
    if (!taken)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("never writes")));
    QCOMPARE(SeamDataSerializer::loadWorkingCopy(json, keepers), taken);
    // One bad rectangle refuses the whole document: the valid second keeper is not kept either, so
    // the count is 0 and not 1.
    QCOMPARE(keepers.size(), taken ? 2 : 0);
    qDeleteAll(keepers);
}

// What a rectangle of a file must be before it goes to a card: a factor
// with a coefficient of 1..65535 both ways, a size, and a place inside its
// cabinet (the card's 16-bit range bounds it when no cabinet is given).
void TestSeamFile::rectangleCheck_data()
{
    // The values of a row must have exactly the type of their column, so the limits are held or
    // written as qint64 throughout.
    const qint64 card = SeamDataSerializer::CardPositions;
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<qint64>("cabinetWidth");
    QTest::addColumn<qint64>("cabinetHeight");
    QTest::addColumn<QString>("reason"); // empty: writable
    QTest::newRow("a top line") << 1.1 << QRect(1, 0, 126, 1) << qint64(128) << qint64(64) << QString();
    QTest::newRow("the whole cabinet") << 0.95 << QRect(0, 0, 128, 64) << qint64(128) << qint64(64) << QString();
    // 127 + 1 = 128 is equal to the width and still fits, so the end of a rectangle is exclusive.
    // The next row ends at 129 and is refused.
    QTest::newRow("the last point") << 0.95 << QRect(127, 63, 1, 1) << qint64(128) << qint64(64) << QString();
    QTest::newRow("one past the right edge")
        << 0.95 << QRect(127, 0, 2, 1) << qint64(128) << qint64(64) << "调节区域 (127, 0, 2 × 1) 超出箱体 (128 × 64)";
    QTest::newRow("one past the bottom edge")
        << 0.95 << QRect(0, 63, 1, 2) << qint64(128) << qint64(64) << "调节区域 (0, 63, 1 × 2) 超出箱体 (128 × 64)";
    QTest::newRow("X 60000 in a 128-wide cabinet") << 0.95 << QRect(60000, 0, 10, 1) << qint64(128) << qint64(64)
                                                   << "调节区域 (60000, 0, 10 × 1) 超出箱体 (128 × 64)";
    // The same rectangle as in the row above passes here, as 60000 + 10 is inside the card's
    // range. Which limits are handed in decides the outcome.
    QTest::newRow("X 60000 on the card alone") << 0.95 << QRect(60000, 0, 10, 1) << card << card << QString();
    // Against the card's own limits the message speaks of the card's range and not of a cabinet,
    // so both the outcome and the wording depend on the limits given.
    QTest::newRow("past the card's positions")
        << 0.95 << QRect(65535, 0, 2, 1) << card << card << "调节区域 (65535, 0, 2 × 1) 超出接收卡的范围";
    QTest::newRow("negative X") << 0.95 << QRect(-1, 0, 2, 1) << qint64(128) << qint64(64) << "超出箱体";
    QTest::newRow("zero width") << 0.95 << QRect(5, 0, 0, 1) << qint64(128) << qint64(64)
                                << "调节区域 (5, 0, 0 × 1) 的大小无效";
    QTest::newRow("zero height") << 0.95 << QRect(5, 0, 1, 0) << qint64(128) << qint64(64) << "的大小无效";
    // A cabinet of 0 × 0 leaves no room for any rectangle. It does not stand for a missing limit.
    QTest::newRow("a cabinet of no size") << 0.95 << QRect(0, 0, 1, 1) << qint64(0) << qint64(0) << "超出箱体 (0 × 0)";
    QTest::newRow("factor 0") << 0.0 << QRect(0, 0, 1, 1) << qint64(128) << qint64(64) << "调节系数 0 超出范围";
    QTest::newRow("factor 1e30") << 1e30 << QRect(0, 0, 1, 1) << qint64(128) << qint64(64) << "调节系数 1e+30 超出范围";
    // Every ordered comparison with NaN is false, so a check that only asks whether the factor is
    // too small or too large would let it through.
    QTest::newRow("factor NaN") << std::numeric_limits<double>::quiet_NaN() << QRect(0, 0, 1, 1) << qint64(128)
                                << qint64(64) << "调节系数 nan 超出范围";
    QTest::newRow("negative factor") << -0.5 << QRect(0, 0, 1, 1) << qint64(128) << qint64(64) << "调节系数 -0.5";
    QTest::newRow("factor 32") << 32.0 << QRect(0, 0, 1, 1) << qint64(128) << qint64(64) << "调节系数 32";
    // Together with the row above this places the upper limit: 16 is still allowed and 32 is not.
    QTest::newRow("factor 16, signed no more") << 16.0 << QRect(0, 0, 1, 1) << qint64(128) << qint64(64) << QString();
}

// Asks both functions about the same rectangle, one for the reason and one for yes or no, so that
// the two cannot drift apart.
void TestSeamFile::rectangleCheck()
{
    QFETCH(double, factor);
    QFETCH(QRect, rect);
    QFETCH(qint64, cabinetWidth);
    QFETCH(qint64, cabinetHeight);
    QFETCH(QString, reason);
    const QString refused = SeamDataSerializer::rectRefusal(factor, rect.x(), rect.y(), rect.width(), rect.height(),
                                                            cabinetWidth, cabinetHeight);
    // An empty reason needs its own branch: every string contains the empty string, so the check
    // below would pass for a rectangle that was wrongly refused.
    if (reason.isEmpty())
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
    else
        QVERIFY2(refused.contains(reason), qPrintable(refused));
    QCOMPARE(SeamDataSerializer::isWritableRect(float(factor), rect.x(), rect.y(), rect.width(), rect.height(),
                                                cabinetWidth, cabinetHeight),
             reason.isEmpty());
}

// The zone reader takes no seam the window would not write, whatever the
// zone's place (that is checked against the screen's cabinets).
void TestSeamFile::zonesTheWindowNeverWritesAreRefused_data()
{
    QTest::addColumn<QString>("seam");
    QTest::addColumn<QString>("reason"); // empty: taken
    QTest::newRow("as the window writes")
        << R"("AdjustValue":1.1,"Type":"TopBorder","StartIndex":0,"EndIndex":61)" << QString();
    // The message begins with the number of the zone, here 3-1, so the user can tell which zone of
    // the file was refused.
    QTest::newRow("factor 1e30") << R"("AdjustValue":1e30,"Type":"TopBorder","StartIndex":0,"EndIndex":61)"
                                 << "调节分区 3-1：调节系数 1e+30";
    // JSON has no number for NaN, so it comes as a string. The expected message shows that the
    // string is read as a number and then refused.
    QTest::newRow("factor NaN") << R"("AdjustValue":"nan","Type":"LeftBorder","StartIndex":0,"EndIndex":29)"
                                << "调节系数 nan";
    QTest::newRow("factor 0") << R"("AdjustValue":0,"Type":"RightTopPos","StartIndex":0,"EndIndex":0)"
                              << "调节系数 0";
    QTest::newRow("factor 65536") << R"("AdjustValue":65536,"Type":"TopBorder","StartIndex":0,"EndIndex":61)"
                                  << "调节系数 65536";
    // The length is end - start + 1, here 6 - 7 + 1 = 0. The message gives the place in the
    // cabinet: X 8 is index 7 moved past the corner, and Y 31 is the last row of a zone 32 high.
    QTest::newRow("of zero size") << R"("AdjustValue":0.9,"Type":"BottomBorder","StartIndex":7,"EndIndex":6)"
                                  << "调节区域 (8, 31, 0 × 1) 的大小无效";
    // With the same step past the corner the seam starts at 2147483001 and is 647 long. Its end is
    // 2147483648, one more than a 32-bit int can hold.
    QTest::newRow("past the card's positions")
        << R"("AdjustValue":0.9,"Type":"RightBorder","StartIndex":2147483000,"EndIndex":2147483646)"
        << "超出接收卡的范围";
}

// As with the keepers, a valid second zone follows the one under test, and a refusal must leave
// the list empty instead of half filled. After a successful load the text for the reason stays
// empty.
void TestSeamFile::zonesTheWindowNeverWritesAreRefused()
{
    QFETCH(QString, seam);
    QFETCH(QString, reason);
    const QByteArray json = QStringLiteral(R"({"AdjustRectZone":[{"AdjustSeam":[{%1}],"Height":32,"RectNum":"3-1",)"
                                           R"("Width":64,"XInCab":0,"YInCab":0},{"AdjustSeam":[{"AdjustValue":0.9,)"
                                           R"("Type":"LeftBorder","StartIndex":0,"EndIndex":29}],"Height":32,)"
                                           R"("RectNum":"3-2","Width":64,"XInCab":64,"YInCab":0}]})")
                                .arg(seam)
                                .toUtf8();
    QList<AdjustRectZone*> zones;
    QString why;
    if (!reason.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("never writes")));
    QCOMPARE(SeamDataSerializer::loadRectZones(json, zones, &why), reason.isEmpty());
    QCOMPARE(zones.size(), reason.isEmpty() ? 2 : 0);
    QVERIFY2(reason.isEmpty() ? why.isEmpty() : why.contains(reason), qPrintable(why));
    qDeleteAll(zones);
}

void TestSeamFile::nameSurvivesCopying()
{
    QTemporaryDir dir;
    // QFile::copy does not create folders, so the target folder has to exist first.
    QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
    const QString path = dir.filePath(Uuid + ".saj");
    QVERIFY(SeamDataSerializer::writeSajFile("{}", path));
    // Both the folder and the file name change, and neither may show in the name that is read
    // back.
    const QString copy = dir.filePath("elsewhere/exported.seam.saj");
    QVERIFY(QFile::copy(path, copy));
    QByteArray json;
    QString name = QStringLiteral("kept ");
    QVERIFY(SeamDataSerializer::readSajFile(copy, json, name));
    QCOMPARE(name, "kept " + Uuid); // appended
    QCOMPARE(json, QByteArray("{}"));
    // The base name is everything before the first dot.
    const QString dotted = dir.filePath("screen.v2.saj");
    QVERIFY(SeamDataSerializer::writeSajFile("{}", dotted));
    // The reader appends to the name, so without this the result would still begin with the text
    // of the first read.
    name.clear();
    QVERIFY(SeamDataSerializer::readSajFile(dotted, json, name));
    QCOMPARE(name, QStringLiteral("screen"));
}

void TestSeamFile::writeReplacesThroughSaveFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(Uuid + ".saj");
    // The old file is much longer than the new one, so any bytes left over from it would show in
    // the comparison below.
    QVERIFY(writeAll(path, QByteArray(4096, 'x')));
    QVERIFY(SeamDataSerializer::writeSajFile("{}", path));
    QCOMPARE(readAll(path), SeamDataSerializer::container(Uuid, "{}"));
    // A failed write leaves the old file whole. The write fails on the file
    // size limit, which holds for every user, root included.
    const QByteArray big = "{\"AdjustRectZone\":[],\"pad\":\"" + QByteArray(64 * 1024, 'p') + "\"}";
    struct rlimit before;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ ends the process. With the signal ignored, the write returns an error
    // that the serializer can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = before;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    tight.rlim_cur = 16 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
    QString error;
    // The result is only stored here. A failed QVERIFY returns from the function at once, which
    // would leave the limit and the signal handler changed for the tests that follow.
    const bool written = SeamDataSerializer::writeSajFile(big, path, &error);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), SeamDataSerializer::container(Uuid, "{}"));
}

void TestSeamFile::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The layout that the rows cut and patch is 12 bytes of header, 39 bytes of name with its
    // zero, 4 bytes of text length, then the text.
    const QByteArray good = SeamDataSerializer::container(Uuid, R"({"AdjustRectZone":[{"RectNum":"1"}]})");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("magic only") << good.left(4);
    // 20 bytes are the header and 8 of the 39 name bytes it announces.
    QTest::newRow("cut in the name") << good.left(20);
    // Stops after two of the four bytes of the text length, so even the length cannot be read
    // whole.
    QTest::newRow("cut before the text length") << good.left(12 + 39 + 2);
    QTest::newRow("cut in the text") << good.left(good.size() - 3);
    QByteArray foreign = good;
    foreign[0] = 'P';
    QTest::newRow("foreign") << foreign;
    QTest::newRow("zip") << QByteArray("PK\x03\x04", 4) + good.mid(4);
    QByteArray version = good;
    // The version sits at byte 4, behind the magic. One above the 123 that is written must be
    // refused as well, not read as nearly the same.
    qToBigEndian<qint32>(124, version.data() + 4);
    QTest::newRow("version 124") << version;
    QByteArray hugeName = good;
    // As a signed 32-bit number this is -16, which would pass a plain check that the name ends
    // before the file does.
    qToBigEndian<quint32>(0xFFFFFFF0u, hugeName.data() + 8);
    QTest::newRow("name length beyond the file") << hugeName;
    QByteArray hugeText = good;
    // The text length sits at byte 51. This is the largest signed 32-bit number, so adding any
    // offset to it in int would overflow.
    qToBigEndian<quint32>(0x7FFFFFFFu, hugeText.data() + 12 + 39);
    QTest::newRow("text length beyond the file") << hugeText;
    // The zero is swapped for a letter, so the name keeps its 39 bytes and all lengths still
    // agree. Only the missing end of the name is left to refuse.
    QTest::newRow("name without its zero")
        << SeamDataSerializer::container(Uuid, "{}").replace(QByteArray(Uuid.toLatin1() + '\0'), Uuid.toLatin1() + 'x');
    // This container and the next one are well formed, so the refusal has to come from the
    // characters of the name.
    QTest::newRow("name with a path") << SeamDataSerializer::container(QStringLiteral("../../etc/passwd"), "{}");
    QTest::newRow("name with a control") << SeamDataSerializer::container(QStringLiteral("a\x1b[2Jb"), "{}");
    // The file has to end where the text ends; even zero bytes after it are refused.
    QTest::newRow("trailing bytes") << good + QByteArray(16, '\0');
}

void TestSeamFile::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("input.saj");
    QVERIFY(writeAll(path, bytes));
    // Both results are filled beforehand to show that a refused file changes neither of them,
    // though a name that is read gets appended.
    QByteArray json = "kept";
    QString name = QStringLiteral("kept");
    QString error;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
    QVERIFY(!SeamDataSerializer::readSajFile(path, json, name, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(json, QByteArray("kept"));
    QCOMPARE(name, QStringLiteral("kept"));
}

void TestSeamFile::oversizedFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.saj");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file starts as a complete container, so its magic, version and lengths give no cause for
    // a refusal.
    file.write(SeamDataSerializer::container(Uuid, "{}"));
    QVERIFY(file.resize(SeamDataSerializer::MaxFileSize + 1)); // sparse
    file.close();
    QByteArray json;
    QString name;
    QString error;
    QVERIFY(!SeamDataSerializer::readSajFile(path, json, name, &error));
    QVERIFY(!error.isEmpty());
}

void TestSeamFile::missingAndUnwritable()
{
    QTemporaryDir dir;
    QByteArray json;
    QString name;
    QString error;
    QVERIFY(!SeamDataSerializer::readSajFile(dir.filePath("none.saj"), json, name, &error));
    QVERIFY(!error.isEmpty());
    // Cleared so that the check below proves a message of the failed write and not the one left
    // from the read.
    error.clear();
    // Writing does not create missing folders; it fails and says so.
    QVERIFY(!SeamDataSerializer::writeSajFile("{}", dir.filePath("no/such/folder/x.saj"), &error));
    QVERIFY(!error.isEmpty());
}

// The tests use no windows, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(TestSeamFile)
#include "tst_seam_file.moc"
