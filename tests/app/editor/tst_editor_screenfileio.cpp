// The screen file's reader and writer on their own, without a scene: the
// writer gives the bytes the scene has always saved, a draft survives the
// way out and back, and every kind of broken file is refused with a reason,
// an empty draft and an untouched scene.

#include "EditorTestSupport.h"
#include "fixtures/GallerySupport.h"

#include "ScreenFileReader.h"
#include "ScreenFileWriter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <new>
#include <sys/resource.h>

// Defined only where AddressSanitizer is linked in.
extern "C" void __asan_init() __attribute__((weak));

using namespace editortest;

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a test that rests
// on a data file checks for emptiness before it compares.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The address space the process has mapped, from /proc.
qint64 mappedBytes()
{
    const QList<QByteArray> lines = readAll(QStringLiteral("/proc/self/status")).split('\n');
    for (const QByteArray& line : lines) {
        // The line carries a label, padding, a number and a unit in kB. With the seven characters
        // of "VmSize:" cut off, "  2048 kB" trims and splits to 2048, and 2048 * 1024 gives
        // 2097152 bytes.
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    }
    // No such line was found. A negative size fails the caller's "mapped > 0" check, so no limit
    // is ever computed from it.
    return -1;
}

// Two devices, a turned cabinet, an unconnected one (the file keeps no
// device for it), texts that XML must escape, a value the record's copy
// leaves out.
void fillRepresentative(ScreenFileDraft* draft)
{
    draft->screenIndex = 7;
    draft->hasScreenIndex = true;
    draft->screenName = QStringLiteral("Hall <A> & 屏幕");
    const DeviceBaseInfo com3 = device();
    const DeviceBaseInfo com4 = device(QStringLiteral("COM4"), 1, CoaxialModel);
    CabinetInfo* a = record(QPoint(0, 0), QSize(100, 100), &com3, 1, 0);
    CabinetInfo* b = record(QPoint(100, 0), QSize(100, 100), &com3, 1, 1);
    b->setCabinetVoltage(110);
    b->setGroupColor(0xFF336699u);
    CabinetInfo* c = record(QPoint(0, 200), QSize(128, 64), &com4, 0, 0);
    c->setCabinetName(QStringLiteral("<Hall & \"A\"> 屏幕\tend"));
    // An XML reader folds a literal CR LF into LF, so this text comes back whole only if the
    // writer escapes the carriage return.
    c->setStrUuid(QStringLiteral("line\r\nbreak"));
    CabinetInfo* turned = record(QPoint(1000, 1000), QSize(100, 100), &com4, 0, 1);
    turned->setProperty("Angle", 30.0);
    // The centre is the middle of the unturned cabinet: 1000 + 100 / 2 = 1050 on both axes.
    turned->setProperty("RotationCenterX", 1050.0f);
    turned->setProperty("RotationCenterY", 1050.0f);
    // These are the values unconnectedCabinetLosesItsDevice expects after a read, so a record that
    // starts with them can compare equal after a round trip.
    DeviceBaseInfo none;
    none.setDeviceID(-1);
    none.setCommPortName(QString());
    none.setDevModelID(-1);
    none.setDeviceName(QStringLiteral("NA"));
    CabinetInfo* loose = record(QPoint(400, 400), QSize(100, 100), &none, 2, Unconnected);
    loose->setGroupName(QStringLiteral("free"));
    loose->setPixelPitch(2.5f);
    // Tests pick records by their place in this list: 0 is loose, 1 turned, 2 c, 3 b and 4 a. A
    // change of order means changing those indices too.
    draft->records = {loose, turned, c, b, a};
    // A file names its screen in every cabinet too.
    for (CabinetInfo* r : qAsConst(draft->records))
        r->setScreenName(draft->screenName);
}

// Gives an empty string when the drafts agree, otherwise a text naming the first mismatch, so a
// failed QCOMPARE against QString() prints where they part.
QString firstDifference(const ScreenFileDraft& a, const ScreenFileDraft& b)
{
    if (a.screenIndex != b.screenIndex || a.hasScreenIndex != b.hasScreenIndex || a.screenName != b.screenName)
        return QStringLiteral("screen record %1 \"%2\" vs %3 \"%4\"")
            .arg(a.screenIndex)
            .arg(a.screenName)
            .arg(b.screenIndex)
            .arg(b.screenName);
    // Must come before the loop, which indexes both lists with a's size.
    if (a.records.size() != b.records.size())
        return QStringLiteral("%1 vs %2 records").arg(a.records.size()).arg(b.records.size());
    for (int i = 0; i < a.records.size(); ++i) {
        const QVariantMap x = properties(a.records.at(i));
        const QVariantMap y = properties(b.records.at(i));
        for (auto it = x.constBegin(); it != x.constEnd(); ++it) {
            // A property missing from y yields an invalid QVariant and is reported as a
            // difference. The three texts go into one arg() call, so a "%3" inside a value is not
            // taken for a place marker.
            if (y.value(it.key()) != it.value())
                return QStringLiteral("record %1 %2: %3 vs %4")
                    .arg(i)
                    .arg(it.key(), it.value().toString(), y.value(it.key()).toString());
        }
    }
    return QString();
}

// Wraps the body in a root that already has a screen number. Without one the reader would refuse
// the file for that, and a test of the body would see the wrong reason.
QByteArray screenFile(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SceneInfo><ScnenIndex>1</ScnenIndex>" + body
           + "</SceneInfo>\n";
}

// One 100 x 100 cabinet on a COM3 device, with port and chain position left to the caller. The
// extra elements go in before the device record, so they are children of the cabinet and not of
// the device.
QByteArray wiredCabinet(int port, int connect, const QByteArray& extra = QByteArray())
{
    return "<CabinetInfo><Width>100</Width><Height>100</Height><Port>" + QByteArray::number(port)
           + "</Port><Connect>" + QByteArray::number(connect) + "</Connect>" + extra
           + "<DeviceBaseInfo><DeviceID>0</DeviceID><DeviceType>257</DeviceType><PortName>COM3</PortName>"
             "</DeviceBaseInfo></CabinetInfo>";
}

} // namespace

// QtTest runs initTestCase first and then the other private slots in the order declared here. A
// slot with a _data namesake runs once for each row that namesake adds.
class TestEditorScreenFileIo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void writerGivesTheSavedGoldenFile();
    void representativeDraftRoundTrips();
    void writerKeepsTheRepresentativeBytes();
    void unconnectedCabinetLosesItsDevice();
    void readingReplacesAnEarlierDraft();
    void turnedCabinetAtTheEdgeOpens();
    void otherFormsReadAlike_data();
    void otherFormsReadAlike();
    void deviceObjectNameIsNotKept();
    void numberBeyondFloatLeavesItsDefault_data();
    void numberBeyondFloatLeavesItsDefault();

    void brokenInputIsRefused_data();
    void brokenInputIsRefused();
    void reasonsReadInTheUsersLanguage_data();
    void reasonsReadInTheUsersLanguage();
    void missingFileIsRefused();
    void readAsksForWhatTheFileHolds();

private:
    // The reasons are checked in English; the user's language is tried apart.
    gallery::Language m_english;
    // Holds the device models and the files the tests write, and is deleted with its contents when
    // the test object goes.
    QTemporaryDir m_dir;
    QString m_golden;
};

// If a check fails here QtTest runs none of the test slots, so they can take the folder, the
// golden file's path and the English reasons as given.
void TestEditorScreenFileIo::initTestCase()
{
    QVERIFY(m_dir.isValid());
    loadModels(m_dir.filePath(QStringLiteral("Devices")));
    m_golden = QFINDTESTDATA("data/SceneInfo_golden.xml");
    QVERIFY(!m_golden.isEmpty());
    QVERIFY(m_english.install(QStringLiteral("en")));
}

// The golden file is what the scene saved before the file had a writer of
// its own (tst_editor_screenfile checks the scene against it still).
void TestEditorScreenFileIo::writerGivesTheSavedGoldenFile()
{
    const QByteArray golden = readAll(m_golden);
    QVERIFY(!golden.isEmpty());
    ScreenFileDraft draft;
    QString why;
    QVERIFY2(ScreenFileReader::read(golden, &draft, &why), qPrintable(why));
    // The fields are checked on the draft itself: equal bytes at the end would not show that a
    // value had landed in the right field on the way.
    QCOMPARE(draft.records.size(), 3);
    QCOMPARE(draft.screenIndex, 1);
    QCOMPARE(draft.screenName, QStringLiteral("007"));
    QCOMPARE(draft.records.at(1)->getCabinetVoltage(), 110);
    QCOMPARE(ScreenFileWriter::write(draft), golden);
}

void TestEditorScreenFileIo::representativeDraftRoundTrips()
{
    ScreenFileDraft original;
    fillRepresentative(&original);
    const QByteArray bytes = ScreenFileWriter::write(original);

    ScreenFileDraft back;
    QString why;
    QVERIFY2(ScreenFileReader::read(bytes, &back, &why), qPrintable(why));
    // The reason starts empty and must still be empty after a read that succeeds.
    QVERIFY(why.isEmpty());
    QCOMPARE(firstDifference(original, back), QString());
    // The indices follow the list in fillRepresentative: 2 is c with the escaped texts, 1 is the
    // turned cabinet and 3 is b with its voltage.
    QCOMPARE(back.records.at(2)->getCabinetName(), QStringLiteral("<Hall & \"A\"> 屏幕\tend"));
    QCOMPARE(back.records.at(2)->getStrUuid(), QStringLiteral("line\r\nbreak"));
    QCOMPARE(back.records.at(1)->getRotationAngle(), 30.0);
    QCOMPARE(back.records.at(3)->getCabinetVoltage(), 110);
    // Written again, byte for byte the same.
    QCOMPARE(ScreenFileWriter::write(back), bytes);
}

// Bytes of the representative draft as the writer gave them when it built
// the file as text: every escape, the Chinese texts, an unwritable control
// character and half a surrogate pair stay as they were.
void TestEditorScreenFileIo::writerKeepsTheRepresentativeBytes()
{
    ScreenFileDraft draft;
    fillRepresentative(&draft);
    // XML 1.0 allows neither U+0007 nor a lone U+D800, so this draft is only written and compared,
    // not read back.
    draft.records.at(0)->setCabinetName(QStringLiteral("bell") + QChar(0x07));
    draft.records.at(3)->setGroupName(QStringLiteral("half ") + QChar(0xD800));
    const QString expected = QFINDTESTDATA("data/SceneInfo_representative.xml");
    QVERIFY(!expected.isEmpty());
    QCOMPARE(ScreenFileWriter::write(draft), readAll(expected));
    // A scene's writer with the corners given apart from the records.
    ScreenFileWriter writer(draft.screenIndex, draft.screenName, 1);
    // Record 2 has its own corner at (0, 200). The corner passed here must win, which the
    // ScenePosX and ScenePosY check below shows.
    writer.addCabinet(*draft.records.at(2), QPointF(12, 7));
    const QByteArray one = writer.bytes();
    QVERIFY(one.endsWith("</CabinetInfo>\n</SceneInfo>\n"));
    QVERIFY(one.contains("  <ScenePosX>12</ScenePosX>\n  <ScenePosY>7</ScenePosY>\n"));
    // Asking for the bytes must not change the writer: a second call gives the same file, and more
    // cabinets can still be added after it.
    QCOMPARE(writer.bytes(), one);
    writer.addCabinet(*draft.records.at(4));
    QCOMPARE(writer.bytes().count("<CabinetInfo>"), 2);
    // The array taken earlier must not grow with the writer. Counting "<CabinetInfo>" counts
    // cabinets, since the end tag has a slash after the bracket and does not match.
    QCOMPARE(one.count("<CabinetInfo>"), 1);
    QVERIFY(writer.bytes().endsWith("</CabinetInfo>\n</SceneInfo>\n"));
}

void TestEditorScreenFileIo::unconnectedCabinetLosesItsDevice()
{
    ScreenFileDraft draft;
    draft.screenIndex = 2;
    const DeviceBaseInfo com3 = device();
    // The record has a real device but the chain position Unconnected. It is the chain position
    // that makes the writer leave the device out.
    draft.records = {record(QPoint(0, 0), QSize(100, 100), &com3, 1, Unconnected)};
    ScreenFileDraft back;
    QString why;
    QVERIFY2(ScreenFileReader::read(ScreenFileWriter::write(draft), &back, &why), qPrintable(why));
    QCOMPARE(back.records.size(), 1);
    const DeviceBaseInfo* written = back.records.first()->getDeviceInfo();
    // The cast makes both sides int, as QCOMPARE needs two values of one type.
    QCOMPARE(int(written->getDeviceID()), -1);
    QCOMPARE(written->getDevModelID(), -1);
    QCOMPARE(written->getDeviceName(), QStringLiteral("NA"));
    QVERIFY(written->getCommPortName().isEmpty());
    // The record handed in keeps its device.
    QCOMPARE(draft.records.first()->getDeviceInfo()->getCommPortName(), QStringLiteral("COM3"));
}

void TestEditorScreenFileIo::readingReplacesAnEarlierDraft()
{
    ScreenFileDraft draft;
    QString why;
    QVERIFY(ScreenFileReader::read(readAll(m_golden), &draft, &why));
    QCOMPARE(draft.records.size(), 3);
    // The same draft is used again. The golden file left three records and the name "007" in it,
    // while this one has a single cabinet and no ScreenName, so anything left over would show.
    QVERIFY(ScreenFileReader::read(screenFile(wiredCabinet(0, 0)), &draft, &why));
    QCOMPARE(draft.records.size(), 1);
    QVERIFY(draft.screenName.isEmpty());
    // Both cabinets claim chain position 0 of port 0, so the file is refused. The refusal must
    // also clear what the earlier read left, including the mark that a screen number is known.
    QVERIFY(!ScreenFileReader::read(screenFile(wiredCabinet(0, 0) + wiredCabinet(0, 0)), &draft, &why));
    QVERIFY(draft.records.isEmpty());
    QVERIFY(!draft.hasScreenIndex);
}

// A wide cabinet turned upright at the canvas's left edge: the file keeps
// its corner with the turn undone, left of the canvas, and it still opens.
void TestEditorScreenFileIo::turnedCabinetAtTheEdgeOpens()
{
    ScreenFileDraft draft;
    QString why;
    // The unturned cabinet has its centre at x = -64 + 256 / 2 = 64 and y = 100 + 128 / 2 = 164.
    // Turned by 90 degrees it is 128 wide and 256 high around that point, so it covers x from 0 to
    // 128 and y from 36 to 292, all on the canvas.
    QVERIFY2(ScreenFileReader::read(screenFile("<CabinetInfo><ScenePosX>-64</ScenePosX><ScenePosY>100</ScenePosY>"
                                               "<Width>256</Width><Height>128</Height><Angle>90</Angle>"
                                               "<RotationCenterX>64</RotationCenterX><RotationCenterY>164</RotationCenterY>"
                                               "</CabinetInfo>"),
                                    &draft, &why),
             qPrintable(why));
    QCOMPARE(draft.records.size(), 1);
    QCOMPARE(draft.records.first()->getPositionX(), -64);
}

// The editor's own form is scanned in place; a file in any other form XML
// allows (hand-edited, another program's) gives the same records.
void TestEditorScreenFileIo::otherFormsReadAlike_data()
{
    ScreenFileDraft draft;
    fillRepresentative(&draft);
    const QByteArray plain = ScreenFileWriter::write(draft);
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("other");
    // XML folds each literal CR LF back to LF, so the values do not change.
    QTest::newRow("carriage returns") << plain << QByteArray(plain).replace("\n", "\r\n");
    QTest::newRow("a comment after the root") << plain << plain + "<!-- saved -->\n";
    // The second comment is empty and sits inside the value, ahead of its digits, so the reader
    // must still take the text after it as the whole width.
    QTest::newRow("comments in a record") << plain << QByteArray(plain).replace("<Width>", "<!-- w --><Width><!---->");
    // The references spell the same letters: hex 48 is "H", decimal 108 is "l" and decimal 67 is
    // "C".
    QTest::newRow("character references")
        << plain << QByteArray(plain).replace("Hall", "&#x48;a&#108;l").replace("COM", "&#67;OM");
    // XML allows white space before the closing bracket of a start tag and of an end tag.
    QTest::newRow("white space in tags")
        << plain << QByteArray(plain).replace("<Height>", "<Height >").replace("</Port>", "</Port\t>");
    // An empty CDATA section must read like an empty element, and a number inside one like the
    // plain number.
    QTest::newRow("CDATA") << plain
                           << QByteArray(plain)
                                  .replace("<Factory/>", "<Factory><![CDATA[]]></Factory>")
                                  .replace(">100<", "><![CDATA[100]]><");
    // Drops everything up to the first line break, which is the declaration. XML without one is
    // taken as UTF-8, so the Chinese texts still read the same.
    QTest::newRow("no declaration") << plain << plain.mid(plain.indexOf('\n') + 1);
    // The stray "x" stands between two elements of a record and belongs to no value, so it must be
    // passed over.
    QTest::newRow("text between elements") << plain << QByteArray(plain).replace("</Width>", "</Width>x");
}

void TestEditorScreenFileIo::otherFormsReadAlike()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, other);
    // QByteArray::replace leaves the array alone when it finds no match. Without this check a row
    // whose search text had gone from the writer's output would compare the file with itself and
    // pass.
    QVERIFY(other != plain);
    ScreenFileDraft expected;
    ScreenFileDraft draft;
    QString why;
    QVERIFY2(ScreenFileReader::read(plain, &expected, &why), qPrintable(why));
    QVERIFY2(ScreenFileReader::read(other, &draft, &why), qPrintable(why));
    QCOMPARE(firstDifference(expected, draft), QString());
    // Only the records count: once written again, the file is back in the editor's own form.
    QCOMPARE(ScreenFileWriter::write(draft), plain);
}

// The writer names a child record's element by its object name.
void TestEditorScreenFileIo::deviceObjectNameIsNotKept()
{
    ScreenFileDraft draft;
    QString why;
    // Both the cabinet and its device are given an object name here. The cabinet's must be kept
    // and the device's dropped; otherwise the writer would use "dev" as the element name and the
    // last check would find no <DeviceBaseInfo>.
    QVERIFY2(ScreenFileReader::read(screenFile(wiredCabinet(0, 0, "<objectName>cabinet</objectName>")
                                                   .replace("<DeviceID>", "<objectName>dev</objectName><DeviceID>")),
                                    &draft, &why),
             qPrintable(why));
    QCOMPARE(draft.records.size(), 1);
    QCOMPARE(draft.records.first()->objectName(), QStringLiteral("cabinet"));
    QVERIFY(draft.records.first()->getDeviceInfo()->objectName().isEmpty());
    QCOMPARE(draft.records.first()->getDeviceInfo()->getCommPortName(), QStringLiteral("COM3"));
    QVERIFY(ScreenFileWriter::write(draft).contains("<DeviceBaseInfo>"));
}

void TestEditorScreenFileIo::numberBeyondFloatLeavesItsDefault_data()
{
    QTest::addColumn<QByteArray>("pitch");
    QTest::addColumn<QByteArray>("after");
    // The largest float is about 3.4028e38, so 3.5e38 lies just beyond it and the 3.4e38 of the
    // last row just within.
    QTest::newRow("beyond the range") << QByteArray("3.5e38") << QByteArray();
    QTest::newRow("beyond the range, negative") << QByteArray("-1e39") << QByteArray();
    // The comment after the root changes no value, but it takes the file out of the editor's own
    // form, so the other way of reading must apply the same rule.
    QTest::newRow("beyond the range, read by the streaming reader") << QByteArray("3.5e38") << QByteArray("<!---->");
    QTest::newRow("the largest float") << QByteArray("3.4e38") << QByteArray();
}

// A value a float cannot hold is one the type cannot take: saved as it was
// read, it would come back as "inf", which no reader takes.
void TestEditorScreenFileIo::numberBeyondFloatLeavesItsDefault()
{
    QFETCH(QByteArray, pitch);
    QFETCH(QByteArray, after);
    ScreenFileDraft draft;
    QString why;
    QVERIFY2(ScreenFileReader::read(screenFile(wiredCabinet(0, 0, "<PixelPitch>" + pitch + "</PixelPitch>")) + after,
                                    &draft, &why),
             qPrintable(why));
    QCOMPARE(draft.records.size(), 1);
    const float read = draft.records.first()->getPixelPitch();
    QVERIFY(std::isfinite(read));
    const float fits = pitch.toFloat();
    // toFloat gives infinity for 3.5e38 and -1e39, and then the pitch of a fresh CabinetInfo is
    // expected. For 3.4e38 it gives a finite number, which must be read as it stands.
    QCOMPARE(read, std::isfinite(fits) ? fits : CabinetInfo().getPixelPitch());
    const QByteArray saved = ScreenFileWriter::write(draft);
    ScreenFileDraft again;
    QVERIFY2(ScreenFileReader::read(saved, &again, &why), qPrintable(why));
    QCOMPARE(firstDifference(draft, again), QString());
}

// Each row pairs a file's content with a part of the English reason. The rows also serve
// reasonsReadInTheUsersLanguage, so a new row is tried there as well.
void TestEditorScreenFileIo::brokenInputIsRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const QByteArray golden = readAll(QFINDTESTDATA("data/SceneInfo_golden.xml"));
    QTest::newRow("empty") << QByteArray() << QStringLiteral("not a well-formed screen file");
    QTest::newRow("not XML") << QByteArray("SceneInfo 1") << QStringLiteral("not a well-formed screen file");
    QTest::newRow("truncated") << golden.left(golden.size() / 2) << QStringLiteral("not a well-formed screen file");
    QTest::newRow("a second root") << golden + "<SceneInfo/>" << QStringLiteral("not a well-formed screen file");
    QTest::newRow("text after the root") << golden + "x" << QStringLiteral("not a well-formed screen file");
    QTest::newRow("an element left open")
        << screenFile("<CabinetInfo><Name>a</Name>") << QStringLiteral("not a well-formed screen file");
    // The misspelt end tag is what breaks this file, so it has to stay misspelt.
    QTest::newRow("an end tag of another name") << screenFile("<CabinetInfo><Width>100</Widht></CabinetInfo>")
                                                << QStringLiteral("not a well-formed screen file");
    // Value texts XML does not allow.
    const QList<QPair<const char*, QByteArray>> values = {
        {"an undeclared entity", "a&copy;"},    {"a control character", "a\x01"},
        {"a byte UTF-8 has not", "a\xff"},      {"a reference to no character", "&#0;"},
        {"the end of a CDATA section", "a]]>"},
    };
    // Each text goes into a Name whose tags are whole, so only the text itself can be the cause of
    // the refusal.
    for (const auto& value : values) {
        QTest::newRow(value.first) << screenFile("<CabinetInfo><Name>" + value.second + "</Name></CabinetInfo>")
                                   << QStringLiteral("not a well-formed screen file");
    }
    QTest::newRow("an undeclared prefix") << screenFile("<CabinetInfo><x:Name>a</x:Name></CabinetInfo>")
                                          << QStringLiteral("not a well-formed screen file");
    // The search text matches the start tag and the end tag alike, so the file stays well-formed
    // and fails on its root name alone.
    QTest::newRow("wrong root") << QByteArray(golden).replace("SceneInfo>", "ProjectInfo>")
                                << QStringLiteral("the root element is <ProjectInfo>");
    QTest::newRow("no screen number") << QByteArray("<SceneInfo><ScnenIndex>-1</ScnenIndex></SceneInfo>")
                                      << QStringLiteral("the screen has no number");
    // The scene's screen number is a quint8, in which 256 would wrap round to 0.
    QTest::newRow("screen number beyond 255") << QByteArray("<SceneInfo><ScnenIndex>256</ScnenIndex></SceneInfo>")
                                              << QStringLiteral("impossible screen number \"256\"");
    QTest::newRow("zero width") << screenFile("<CabinetInfo><Width>0</Width></CabinetInfo>")
                                << QStringLiteral("impossible cabinet width \"0\"");
    QTest::newRow("height beyond the canvas") << screenFile("<CabinetInfo><Height>30001</Height></CabinetInfo>")
                                              << QStringLiteral("impossible cabinet height \"30001\"");
    QTest::newRow("width not a number") << screenFile("<CabinetInfo><Width>wide</Width></CabinetInfo>")
                                        << QStringLiteral("impossible cabinet width \"wide\"");
    // Without an angle even -1 is refused, unlike the turned cabinet at -64 in
    // turnedCabinetAtTheEdgeOpens. The cabinet number in the reason counts from 1.
    QTest::newRow("position left of the canvas") << screenFile("<CabinetInfo><ScenePosX>-1</ScenePosX></CabinetInfo>")
                                                 << QStringLiteral("cabinet 1: position (-1, 0) lies off the canvas");
    QTest::newRow("position below the canvas") << screenFile("<CabinetInfo><ScenePosY>30001</ScenePosY></CabinetInfo>")
                                               << QStringLiteral("cabinet 1: position (0, 30001) lies off the canvas");
    // The far edge counts and not only the corner: 29900 + 200 = 30100.
    QTest::newRow("cabinet reaching past the canvas")
        << screenFile("<CabinetInfo><ScenePosX>29900</ScenePosX><Width>200</Width></CabinetInfo>")
        << QStringLiteral("cabinet 1: position (29900, 0) lies off the canvas");
    // This value is refused on its own, with no cabinet number in the reason, whereas 30001 above
    // is refused as part of a cabinet's position.
    QTest::newRow("position far beyond the canvas") << screenFile("<CabinetInfo><ScenePosX>90000</ScenePosX></CabinetInfo>")
                                                    << QStringLiteral("impossible cabinet position \"90000\"");
    // 65536 is the first number that 16 bits cannot hold.
    QTest::newRow("chain position beyond 16 bits") << screenFile(wiredCabinet(0, 65536))
                                                   << QStringLiteral("impossible chain position \"65536\"");
    QTest::newRow("port below none") << screenFile(wiredCabinet(-2, 0)) << QStringLiteral("impossible output port \"-2\"");
    QTest::newRow("port beyond the device") << screenFile(wiredCabinet(4, 0))
                                            << QStringLiteral("cabinet 1: output port 4 is beyond its device");
    // The chain positions are 0, 1 and 1, so the third cabinet is the one that meets a taken
    // place.
    QTest::newRow("a ring of chain positions") << screenFile(wiredCabinet(0, 0) + wiredCabinet(0, 1) + wiredCabinet(0, 1))
                                               << QStringLiteral("cabinet 3: chain position 1 of port 0 is taken twice");
    QTest::newRow("a value holding elements") << screenFile("<CabinetInfo><Angle><x>1</x></Angle></CabinetInfo>")
                                              << QStringLiteral("element <Angle> nests deeper");
    QTest::newRow("a screen value holding elements") << screenFile("<ScreenName><b>x</b></ScreenName>")
                                                     << QStringLiteral("element <ScreenName> nests deeper");
    QTest::newRow("two device records")
        << screenFile("<CabinetInfo><DeviceBaseInfo/><DeviceBaseInfo/></CabinetInfo>")
        << QStringLiteral("a cabinet holds two <DeviceBaseInfo> elements");
    // One record more than allowed. The reason spells the number out, so a change of
    // MaxCabinetRecords means changing this text too.
    QTest::newRow("more cabinets than a screen holds")
        << screenFile(QByteArray("<CabinetInfo/>").repeated(ScreenFileReader::MaxCabinetRecords + 1))
        << QStringLiteral("more than 65535 cabinets");
}

void TestEditorScreenFileIo::brokenInputIsRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    ScreenFileDraft draft;
    QString why;
    QVERIFY(!ScreenFileReader::read(content, &draft, &why));
    // The expected text need only be a part of the reason, which may say more around it.
    QVERIFY2(why.contains(reason), qPrintable(why));
    QVERIFY(draft.records.isEmpty());
    QVERIFY(draft.screenName.isEmpty());
    QVERIFY(!draft.hasScreenIndex);

    // No part of it reaches a scene.
    const QString path = m_dir.filePath(QStringLiteral("broken.xml"));
    QFile file(path);
    // Every row writes to the same path. Truncating keeps the tail of a longer earlier file from
    // ending up behind a shorter one.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
    // Closing flushes the buffered bytes, so the scene finds the whole file when it opens the
    // path.
    file.close();
    // The number 6 differs from the 1 that screenFile writes, so a scene that had taken over a
    // refused file's number would show it.
    auto scene = makeScene(6);
    const int itemCount = scene->items().size();
    QVERIFY(!scene->loadScreenXml(path));
    QVERIFY2(scene->lastLoadError().contains(reason), qPrintable(scene->lastLoadError()));
    QVERIFY(scene->cabinetsInScene().isEmpty());
    QCOMPARE(scene->items().size(), itemCount);
    QCOMPARE(scene->getScreenIndex(), quint8(6));
}

void TestEditorScreenFileIo::reasonsReadInTheUsersLanguage_data()
{
    // Adds the same rows for this test, which fetches only the content column.
    brokenInputIsRefused_data();
}

// Without a translation the user reads the editor's own language throughout:
// no English words after the Chinese prefix, only the file's own element
// names and values.
void TestEditorScreenFileIo::reasonsReadInTheUsersLanguage()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath(QStringLiteral("broken.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
    file.close();
    QVERIFY(m_english.install(QString()));
    auto scene = makeScene(6);
    // The result and the message are stored and checked later. A failed QVERIFY returns at once,
    // and here that would leave English switched off for the tests that follow.
    const bool loaded = scene->loadScreenXml(path);
    QString shown = scene->lastLoadError();
    QVERIFY(m_english.install(QStringLiteral("en")));
    QVERIFY(!loaded);
    QVERIFY(!shown.isEmpty());
    // Takes out element names in angle brackets and values in straight or curly quotes, which may
    // be Latin. Two Latin letters in a row in what remains count as an untranslated word; a single
    // letter is let through.
    shown.remove(QRegularExpression(QStringLiteral("<[^>]*>|\"[^\"]*\"|“[^”]*”")));
    QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))), qPrintable(scene->lastLoadError()));
}

void TestEditorScreenFileIo::missingFileIsRefused()
{
    ScreenFileDraft draft;
    QString why;
    const QString path = m_dir.filePath(QStringLiteral("none.xml"));
    QVERIFY(!ScreenFileReader::readFile(path, &draft, &why));
    // Only the start is fixed, up to and including the path; what follows it is left open.
    QVERIFY2(why.startsWith(QStringLiteral("cannot open ") + path), qPrintable(why));
    QVERIFY(draft.records.isEmpty());
}

// A small file is read with far less memory than the reader's limit: the
// read asks for the file's size, not for the limit.
void TestEditorScreenFileIo::readAsksForWhatTheFileHolds()
{
    // The symbol is declared weak, so its address is null unless the sanitizer is linked in.
    if (__asan_init)
        QSKIP("AddressSanitizer maps more address space than a tight limit leaves");
    const qint64 mapped = mappedBytes();
    QVERIFY(mapped > 0);
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_AS, &old), 0);
    // The copy keeps the hard limit. Only the soft one is lowered, and a process may raise that
    // again up to the hard limit without special rights.
    rlimit tight = old;
    // Leaves 64 MiB above what is mapped now. A single request for more than that fails, which
    // shows up as std::bad_alloc.
    tight.rlim_cur = rlim_t(mapped + 64 * 1024 * 1024);
    // A soft limit already below the tight one would be loosened rather than tightened by the call
    // further down.
    if (old.rlim_cur != RLIM_INFINITY && old.rlim_cur < tight.rlim_cur)
        QSKIP("the address space is limited already");
    ScreenFileDraft draft;
    QString why;
    bool read = false;
    bool outOfMemory = false;
    QCOMPARE(setrlimit(RLIMIT_AS, &tight), 0);
    // Only the read runs under the tight limit. Catching the exception makes sure the old limit is
    // put back, and a QVERIFY in here could return before that happened.
    try {
        read = ScreenFileReader::readFile(m_golden, &draft, &why);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    }
    QCOMPARE(setrlimit(RLIMIT_AS, &old), 0);
    // Checked before the result, because a read that ran out of memory leaves it false with no
    // reason to show.
    QVERIFY(!outOfMemory);
    QVERIFY2(read, qPrintable(why));
    QVERIFY(!draft.records.isEmpty());
}

// The class is declared in a .cpp file, so its moc output is included below; without it the
// members Q_OBJECT declares would be undefined at link time.
QTEST_MAIN(TestEditorScreenFileIo)
#include "tst_editor_screenfileio.moc"
