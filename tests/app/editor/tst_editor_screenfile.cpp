// The screen file: what saveScreenXml writes (against a golden file written
// by hand), what a file loads back into, the lines and counters rebuilt after
// a load, and files that must be refused whole.

#include "EditorTestSupport.h"

#include "SceneInfo.h"
#include "ScreenFileReader.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <iterator>

using namespace editortest;

namespace {

// A file that cannot be opened gives the same empty result as an empty one, so callers check the
// save first or compare with content that is not empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held, so rows of one test can reuse a name. A short write counts as
// failure, which keeps a test from running on half a file.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The first differing line of two texts, for a readable failure.
QString firstDifference(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> x = a.split('\n');
    const QList<QByteArray> y = b.split('\n');
    for (int i = 0; i < std::max(x.size(), y.size()); ++i) {
        const QByteArray l = x.value(i);
        const QByteArray r = y.value(i);
        // Both texts go into one arg call because that fills the places in a single pass; a
        // percent sign in the first line would otherwise be taken for a place to fill.
        if (l != r)
            return QStringLiteral("line %1: \"%2\" vs \"%3\"").arg(i + 1).arg(QString::fromUtf8(l), QString::fromUtf8(r));
    }
    return QString();
}

// A screen independent of item identity: records ordered by position, and
// lines as the positions of their two cabinets.
struct Layout
{
    // Sorted by row and then by column. The comparison below goes entry by entry, so two layouts
    // are comparable only if both were built by layout().
    QList<QVariantMap> cabinets;
    QList<QPair<QPoint, QPoint>> lines;
    bool operator==(const Layout& o) const { return cabinets == o.cabinets && lines == o.lines; }
};

// Gives (-1, -1) for a null item or one that is not a cabinet, so a line with a loose end still
// has a position to compare and shows up as a difference.
QPoint posOf(QGraphicsItem* item)
{
    const CabinetControl* c = qgraphicsitem_cast<CabinetControl*>(item);
    return c ? QPoint(c->getCabinetInfo()->getPositionX(), c->getCabinetInfo()->getPositionY()) : QPoint(-1, -1);
}

Layout layout(ScreenScene* scene)
{
    Layout l;
    QList<CabinetControl*> cabinets = scene->cabinetsInScene();
    std::sort(cabinets.begin(), cabinets.end(), [](CabinetControl* a, CabinetControl* b) {
        const QPoint p = posOf(a);
        const QPoint q = posOf(b);
        // Top row first, then left to right: a cabinet at (100, 0) comes before one at (0, 100).
        return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
    });
    for (CabinetControl* c : cabinets)
        l.cabinets << properties(c->getCabinetInfo());
    for (LineControl* line : lines(scene))
        l.lines << qMakePair(posOf(line->getStartItem()), posOf(line->getEndItem()));
    // The order in which a scene lists its lines says nothing about the screen, so they are put in
    // order of their start position.
    std::sort(l.lines.begin(), l.lines.end(), [](const QPair<QPoint, QPoint>& a, const QPair<QPoint, QPoint>& b) {
        return a.first.x() != b.first.x() ? a.first.x() < b.first.x() : a.first.y() < b.first.y();
    });
    return l;
}

// Names the first difference, or returns an empty text. Only the keys of the first layout are
// walked, and lines that differ are given as counts, so callers also compare the layouts
// themselves.
QString describe(const Layout& a, const Layout& b)
{
    // Checked first because the loop below reads both lists at the same index.
    if (a.cabinets.size() != b.cabinets.size())
        return QStringLiteral("%1 vs %2 cabinets").arg(a.cabinets.size()).arg(b.cabinets.size());
    for (int i = 0; i < a.cabinets.size(); ++i) {
        for (auto it = a.cabinets.at(i).constBegin(); it != a.cabinets.at(i).constEnd(); ++it) {
            const QVariant other = b.cabinets.at(i).value(it.key());
            if (other != it.value())
                return QStringLiteral("cabinet %1 %2: %3 vs %4").arg(i).arg(it.key(), it.value().toString(), other.toString());
        }
    }
    return a.lines == b.lines ? QString() : QStringLiteral("%1 vs %2 lines").arg(a.lines.size()).arg(b.lines.size());
}

// One cabinet element with only the given keys (a file the editor did not
// write; missing keys keep their defaults). Device keys start with "D:".
QByteArray cabinetElement(const QList<QPair<QString, QString>>& keys)
{
    // Device values and the cabinet's own are gathered apart, since the device's belong together
    // in one nested element whatever the order of the keys.
    QByteArray device;
    QByteArray own;
    for (const auto& key : keys) {
        if (key.first.startsWith(QLatin1String("D:"))) {
            // Drops the two characters of the prefix: "D:PortName" becomes a PortName element
            // inside DeviceBaseInfo. Values are inserted as they are, without escaping, so callers
            // must pass text that is valid in XML.
            const QByteArray name = key.first.mid(2).toUtf8();
            device += "<" + name + ">" + key.second.toUtf8() + "</" + name + ">";
        } else {
            own += "<" + key.first.toUtf8() + ">" + key.second.toUtf8() + "</" + key.first.toUtf8() + ">";
        }
    }
    // With no device keys the element is left out altogether, which is how a test gets a cabinet
    // that names no device.
    if (!device.isEmpty())
        own += "<DeviceBaseInfo>" + device + "</DeviceBaseInfo>";
    return "<CabinetInfo>" + own + "</CabinetInfo>";
}

// The number is an int and is written unchecked, so tests can produce files with -1 or 256 that no
// screen could hold. An empty name leaves the ScreenName element out.
QByteArray screenFile(int index, const QList<QByteArray>& cabinets, const QByteArray& name = QByteArray())
{
    // The tag is spelled ScnenIndex in saved files too, as unnamedEmptyScreen checks byte for
    // byte, so the spelling belongs to the file format.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SceneInfo><ScnenIndex>" + QByteArray::number(index)
                     + "</ScnenIndex>";
    if (!name.isEmpty())
        xml += "<ScreenName>" + name + "</ScreenName>";
    for (const QByteArray& cabinet : cabinets)
        xml += cabinet;
    return xml + "</SceneInfo>\n";
}

// A 100 x 100 cabinet at (x, 0) on device 0, with its port and its position in the chain. The port
// count is written only if given, so a file can stay silent about it or claim a number of its own.
QByteArray wired(int x, int port, int connect, const QString& portName = QStringLiteral("COM3"),
                 const QString& portCount = QString())
{
    QList<QPair<QString, QString>> keys{{QStringLiteral("ScenePosX"), QString::number(x)},
                                        {QStringLiteral("ScenePosY"), QStringLiteral("0")},
                                        {QStringLiteral("Width"), QStringLiteral("100")},
                                        {QStringLiteral("Height"), QStringLiteral("100")},
                                        {QStringLiteral("Port"), QString::number(port)},
                                        {QStringLiteral("Connect"), QString::number(connect)},
                                        {QStringLiteral("D:DeviceID"), QStringLiteral("0")},
                                        {QStringLiteral("D:DeviceType"), QString::number(NetModel)},
                                        {QStringLiteral("D:PortName"), portName}};
    if (!portCount.isEmpty())
        keys.append({QStringLiteral("D:PortCount"), portCount});
    return cabinetElement(keys);
}

} // namespace

class TestEditorScreenFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void savedFileMatchesTheGoldenFile();
    void goldenFileLoadsBackIntoTheSameScene();
    void savingTwiceWritesTheSameFile();
    void unnamedEmptyScreen();
    void unconnectedCabinetIsSavedWithoutItsDevice();
    void turnedCabinetComesBackInPlace();
    void writeFailureIsReported();

    void linesFromChainPositions_data();
    void linesFromChainPositions();
    void pseudoPortCounterAfterLoad();
    void everyCabinetNamesTheFileOfItsType();
    void textStaysText();
    void markupInTextRoundTrips();
    void noScreenNumber();
    void oneNameForTheWholeScreen();

    void brokenFileIsRefusedWhole_data();
    void brokenFileIsRefusedWhole();

private:
    // Builds the scene that the golden file describes. A change here needs the same change in that
    // file, or the comparisons both ways fail.
    std::unique_ptr<ScreenScene> goldenScene();
    // All tests share one folder, so a file stays there for the tests that follow; each test uses
    // names of its own.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_golden;
};

void TestEditorScreenFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The models get a subfolder, apart from the screen files written next to it.
    loadModels(m_dir.filePath(QStringLiteral("Devices")));
    m_golden = QFINDTESTDATA("data/SceneInfo_golden.xml");
    // The lookup gives an empty path if the file is not found. Stopping here gives a clear reason
    // instead of a difference in every line later on.
    QVERIFY(!m_golden.isEmpty());
}

// Screen 1 named "007": a chain of three cabinets on port 1 of COM3 / 0.
std::unique_ptr<ScreenScene> TestEditorScreenFile::goldenScene()
{
    auto scene = makeScene(1);
    const DeviceBaseInfo d = device();
    // The last two arguments are the port and the position in the chain, so a, b and c are
    // positions 0, 1 and 2 of one chain.
    CabinetInfo* a = record(QPoint(0, 0), QSize(100, 100), &d, 1, 0);
    CabinetInfo* b = record(QPoint(100, 0), QSize(100, 100), &d, 1, 1);
    // Differs from the 220 a new record starts with, so a voltage that is lost on saving or
    // loading would show.
    b->setCabinetVoltage(110);
    CabinetInfo* c = record(QPoint(200, 0), QSize(100, 100), &d, 1, 2);
    // Digits with leading zeros: read as a number on the way, the name would come back as 7.
    c->setCabinetName(QStringLiteral("007"));
    c->setGroupColor(0xFF336699u);
    place(scene.get(), {c, b, a}); // topmost first, as a file lists them
    scene->setScreenName(QStringLiteral("007"));
    return scene;
}

void TestEditorScreenFile::savedFileMatchesTheGoldenFile()
{
    auto scene = goldenScene();
    // Three cabinets in one chain are joined by two lines; without them the scene would not be the
    // one the golden file stands for.
    QCOMPARE(lines(scene.get()).size(), 2);
    const QString out = path(QStringLiteral("SceneInfo_1.xml"));
    QVERIFY(scene->saveScreenXml(out));
    const QByteArray written = readAll(out);
    const QByteArray golden = readAll(m_golden);
    QCOMPARE(firstDifference(written, golden), QString());
    // The bytes are compared as well, since the line comparison does not see a missing newline at
    // the very end.
    QCOMPARE(written, golden);
}

void TestEditorScreenFile::goldenFileLoadsBackIntoTheSameScene()
{
    auto original = goldenScene();
    // Opened as screen 9 on purpose: the number in the file takes its place, so the index checked
    // below is 1.
    ScreenScene loaded(9, m_golden);
    QVERIFY(loaded.lastLoadError().isEmpty());
    QCOMPARE(loaded.getScreenIndex(), quint8(1));
    QCOMPARE(loaded.getScreenName(), QStringLiteral("007"));
    QCOMPARE(loaded.getSceneInfo()->getScreenName(), QStringLiteral("007"));
    // Loading is not a step of its own, so the user cannot undo back to a screen before the file.
    QCOMPARE(loaded.getUndoStack()->count(), 0);
    QCOMPARE(describe(layout(original.get()), layout(&loaded)), QString());
    QVERIFY(layout(original.get()) == layout(&loaded));

    // Closes the circle: saving what was loaded must give the golden text again, which catches
    // values that are read but changed on the way.
    const QString out = path(QStringLiteral("again.xml"));
    QVERIFY(loaded.saveScreenXml(out));
    QCOMPARE(firstDifference(readAll(out), readAll(m_golden)), QString());
}

void TestEditorScreenFile::savingTwiceWritesTheSameFile()
{
    auto scene = goldenScene();
    // Taken before the first save, so the comparison at the end covers any side effect of either
    // one.
    const Snapshot before = snapshot(scene.get());
    QVERIFY(scene->saveScreenXml(path(QStringLiteral("first.xml"))));
    QVERIFY(scene->saveScreenXml(path(QStringLiteral("second.xml"))));
    QCOMPARE(readAll(path(QStringLiteral("first.xml"))), readAll(path(QStringLiteral("second.xml"))));
    QCOMPARE(difference(before, snapshot(scene.get())), QString());
}

void TestEditorScreenFile::unnamedEmptyScreen()
{
    auto scene = makeScene(3);
    const QString out = path(QStringLiteral("SceneInfo_3.xml"));
    QVERIFY(scene->saveScreenXml(out));
    // Compared as a whole, so it also fixes the indent of one space, the final newline and the
    // absence of a ScreenName element for a screen without a name.
    QCOMPARE(readAll(out), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SceneInfo>\n"
                                      " <ScnenIndex>3</ScnenIndex>\n</SceneInfo>\n"));
}

void TestEditorScreenFile::unconnectedCabinetIsSavedWithoutItsDevice()
{
    auto scene = makeScene();
    const DeviceBaseInfo d = device();
    // The record does get a device, but its chain position says that it is not connected; that
    // alone decides what is written.
    CabinetControl* cabinet =
        place(scene.get(), {record(QPoint(0, 0), QSize(100, 100), &d, 1, Unconnected)}).first();
    const QString out = path(QStringLiteral("unconnected.xml"));
    QVERIFY(scene->saveScreenXml(out));
    QDomDocument document;
    QVERIFY(document.setContent(readAll(out)));
    const QDomElement device = document.documentElement().firstChildElement(QStringLiteral("CabinetInfo"))
                                   .firstChildElement(QStringLiteral("DeviceBaseInfo"));
    QCOMPARE(device.firstChildElement(QStringLiteral("DeviceID")).text(), QStringLiteral("-1"));
    QCOMPARE(device.firstChildElement(QStringLiteral("DeviceName")).text(), QStringLiteral("NA"));
    QCOMPARE(device.firstChildElement(QStringLiteral("DeviceType")).text(), QStringLiteral("-1"));
    // The element must be there and be empty. Both are checked because text() of an element that
    // does not exist is empty too.
    QVERIFY(!device.firstChildElement(QStringLiteral("PortName")).isNull());
    QVERIFY(device.firstChildElement(QStringLiteral("PortName")).text().isEmpty());
    // The item keeps its device.
    QCOMPARE(cabinet->getCabinetInfo()->getDeviceInfo()->getCommPortName(), QStringLiteral("COM3"));
    QCOMPARE(int(cabinet->getCabinetInfo()->getDeviceInfo()->getDeviceID()), 0);
}

void TestEditorScreenFile::turnedCabinetComesBackInPlace()
{
    const QString in = path(QStringLiteral("turned.xml"));
    // The file holds the corner of the cabinet before turning, (1000, 1000), together with the
    // angle and the centre it turns about.
    QVERIFY(writeAll(in, screenFile(2, {cabinetElement({{QStringLiteral("ScenePosX"), QStringLiteral("1000")},
                                                         {QStringLiteral("ScenePosY"), QStringLiteral("1000")},
                                                         {QStringLiteral("Width"), QStringLiteral("100")},
                                                         {QStringLiteral("Height"), QStringLiteral("100")},
                                                         {QStringLiteral("Angle"), QStringLiteral("30")},
                                                         {QStringLiteral("RotationCenterX"), QStringLiteral("1050")},
                                                         {QStringLiteral("RotationCenterY"), QStringLiteral("1050")}})})));
    ScreenScene scene(2, in);
    QCOMPARE(scene.cabinetsInScene().size(), 1);
    CabinetControl* cabinet = scene.cabinetsInScene().first();
    QCOMPARE(cabinet->rotation(), 30.0);
    // The record holds the turned item's corner.
    const QPointF corner = cabinet->mapToScene(QPointF(0, 0));
    QVERIFY(std::abs(cabinet->getCabinetInfo()->getPosX() - corner.x()) < 1e-6);
    QVERIFY(std::abs(cabinet->getCabinetInfo()->getPosY() - corner.y()) < 1e-6);
    // Here the corner is about 31.7 off. Without this check the two above would also pass for a
    // cabinet that was never turned.
    QVERIFY(std::abs(corner.x() - 1000.0) > 10.0);
    // The centre did not move.
    QVERIFY((cabinet->mapToScene(QPointF(50, 50)) - QPointF(1050, 1050)).manhattanLength() < 1e-6);

    const QString out = path(QStringLiteral("turned_out.xml"));
    QVERIFY(scene.saveScreenXml(out));
    QDomDocument document;
    QVERIFY(document.setContent(readAll(out)));
    const QDomElement saved = document.documentElement().firstChildElement(QStringLiteral("CabinetInfo"));
    // Saving turns the corner back, from about (1031.7, 981.7) to the 1000 the file started with.
    // Writing the record's position as it is would make the cabinet wander with every save and
    // load.
    QCOMPARE(saved.firstChildElement(QStringLiteral("ScenePosX")).text(), QStringLiteral("1000"));
    QCOMPARE(saved.firstChildElement(QStringLiteral("ScenePosY")).text(), QStringLiteral("1000"));
    QCOMPARE(saved.firstChildElement(QStringLiteral("Angle")).text(), QStringLiteral("30"));
}

void TestEditorScreenFile::writeFailureIsReported()
{
    auto scene = goldenScene();
    const QString blocker = path(QStringLiteral("not_a_folder"));
    // A plain file stands where the path below needs a folder, so opening the target must fail on
    // any platform.
    QVERIFY(writeAll(blocker, "x"));
    QVERIFY(!scene->saveScreenXml(blocker + QStringLiteral("/SceneInfo_1.xml")));
    // Saving does not create missing folders; it reports failure instead.
    QVERIFY(!scene->saveScreenXml(path(QStringLiteral("missing/deeper/SceneInfo_1.xml"))));
    // A failed write leaves an earlier file as it was.
    const QString kept = path(QStringLiteral("kept.xml"));
    QVERIFY(writeAll(kept, "old"));
    // Without write permission on the folder no new file can be created in it, while a file
    // already there may still be writable.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool written = scene->saveScreenXml(kept);
    // Given back before anything else is checked, because a failing check returns at once and
    // would leave the folder locked for the tests after this one.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner));
    // Whether the save gets through depends on the platform and the user's rights, so only the
    // case of a failure has something to check: the old content.
    if (!written)
        QCOMPARE(readAll(kept), QByteArray("old"));
}

void TestEditorScreenFile::linesFromChainPositions_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("expectedLines");
    QTest::newRow("0, 1, 2") << QList<int>{0, 1, 2} << 2;
    // Position 2 is missing, so 0 and 1 are joined and 3 stays on its own, even though its cabinet
    // is loaded.
    QTest::newRow("0, 1, 3: ends at the gap") << QList<int>{0, 1, 3} << 1;
    // Cabinets at x = 0, 100 and 200 hold positions 2, 0 and 1, so the lines run from 100 to 200
    // and from there to 0.
    QTest::newRow("stored out of order") << QList<int>{2, 0, 1} << 2;
    // 65535 is the position of a cabinet outside any chain. Two cabinets sharing it are neither
    // joined nor refused as duplicates.
    QTest::newRow("unconnected") << QList<int>{65535, 65535} << 0;
    // A chain need not start at 0: positions 1 and 2 still follow each other and get their line.
    QTest::newRow("no head") << QList<int>{1, 2} << 1;
}

void TestEditorScreenFile::linesFromChainPositions()
{
    QFETCH(QList<int>, positions);
    QFETCH(int, expectedLines);
    QList<QByteArray> cabinets;
    // The index sets x, so no two cabinets overlap and the order in the file is the order of the
    // row's positions.
    for (int i = 0; i < positions.size(); ++i)
        cabinets << wired(i * 100, 0, positions.at(i));
    const QString in = path(QStringLiteral("chain.xml"));
    QVERIFY(writeAll(in, screenFile(1, cabinets)));
    ScreenScene scene(1, in);
    QCOMPARE(scene.cabinetsInScene().size(), positions.size());
    const QList<LineControl*> links = lines(&scene);
    QCOMPARE(links.size(), expectedLines);
    for (LineControl* line : links) {
        const auto* start = qgraphicsitem_cast<CabinetControl*>(line->getStartItem());
        const auto* end = qgraphicsitem_cast<CabinetControl*>(line->getEndItem());
        QVERIFY(start && end);
        // Checks the direction too: a line always leaves position n and enters n + 1.
        QCOMPARE(int(end->getCabinetInfo()->getUnConnectID()), int(start->getCabinetInfo()->getUnConnectID()) + 1);
        // The line knows its ends and each end must know the line; a link set on one side only
        // would pass the check above.
        QCOMPARE(start->getOutLineItem(), line);
        QCOMPARE(end->getInLineItem(), line);
    }
    // Loading records nothing to undo and changes no chain position.
    QCOMPARE(scene.getUndoStack()->count(), 0);
    QList<int> loaded;
    // The loaded cabinets are compared in the order of the file, so the row 2, 0, 1 fails if
    // loading sorts them or numbers them anew.
    for (CabinetControl* cabinet : scene.getLoadedCabinets())
        loaded << cabinet->getCabinetInfo()->getUnConnectID();
    QCOMPARE(loaded, positions);
}

void TestEditorScreenFile::pseudoPortCounterAfterLoad()
{
    // A cabinet with port -1 and position 65535 is on no device and in no chain.
    const QByteArray loose = cabinetElement({{QStringLiteral("Port"), QStringLiteral("-1")},
                                             {QStringLiteral("Connect"), QStringLiteral("65535")}});
    const QString in = path(QStringLiteral("counter.xml"));
    QVERIFY(writeAll(in, screenFile(1, {wired(0, 2, 0), loose, loose})));
    ScreenScene scene(1, in);
    QCOMPARE(scene.cabinetsInScene().size(), 3);
    // The two loose cabinets account for the 2; the wired one adds nothing to the counter.
    QCOMPARE(scene.getChainCounter(), 2);
}

// Types follow one another in any order; each cabinet names its own type's
// file, a type whose name could leave the cabinet folder none.
void TestEditorScreenFile::everyCabinetNamesTheFileOfItsType()
{
    // One cabinet of the file together with the path expected for it, which is empty if its
    // factory or name must not become part of a path.
    struct Type
    {
        const char* factory;
        const char* name;
        int width;
        int height;
        const char* file;
    };
    // Each next to ones that differ from it in one part (loaded from the
    // last up, as from the first down).
    const Type types[] = {
        {"M", "X", 100, 100, "/Cabinets/M_X_100x100.rcfgx"},
        {"M", "X", 100, 100, "/Cabinets/M_X_100x100.rcfgx"},
        {"M", "X", 100, 64, "/Cabinets/M_X_100x64.rcfgx"},
        {"M", "X", 64, 64, "/Cabinets/M_X_64x64.rcfgx"},
        {"N", "X", 64, 64, "/Cabinets/N_X_64x64.rcfgx"},
        {"N", "Y", 64, 64, "/Cabinets/N_Y_64x64.rcfgx"},
        {"a/b", "Y", 64, 64, ""},
        {"N", "Y", 64, 64, "/Cabinets/N_Y_64x64.rcfgx"},
        {"N", "..", 64, 64, ""},
        {"N", "Y", 64, 64, "/Cabinets/N_Y_64x64.rcfgx"},
        {"M", "X", 100, 100, "/Cabinets/M_X_100x100.rcfgx"},
    };
    QList<QByteArray> cabinets;
    int x = 0;
    for (const Type& type : types) {
        cabinets << cabinetElement({{QStringLiteral("ScenePosX"), QString::number(x)},
                                    {QStringLiteral("Factory"), QString::fromLatin1(type.factory)},
                                    {QStringLiteral("Name"), QString::fromLatin1(type.name)},
                                    {QStringLiteral("Width"), QString::number(type.width)},
                                    {QStringLiteral("Height"), QString::number(type.height)}});
        // Steps of 200 keep the cabinets apart and make x usable as a key: x = 600 belongs to
        // entry 3 of the table.
        x += 200;
    }
    const QString in = path(QStringLiteral("types.xml"));
    QVERIFY(writeAll(in, screenFile(1, cabinets)));
    ScreenScene scene(1, in);
    // Also makes sure that a type without a file still gives a cabinet; only its path stays empty.
    QCOMPARE(scene.cabinetsInScene().size(), int(std::size(types)));
    for (const CabinetControl* cabinet : scene.cabinetsInScene()) {
        const CabinetInfo* info = cabinet->getCabinetInfo();
        // Found through the position because the scene may list its cabinets in another order than
        // the table.
        const Type& type = types[info->getPositionX() / 200];
        QCOMPARE(info->getFactory(), QString::fromLatin1(type.factory));
        QCOMPARE(int(info->getHeight()), type.height);
        QCOMPARE(info->getCabinetConfigPath(), QString::fromLatin1(type.file));
    }
}

void TestEditorScreenFile::textStaysText()
{
    const QString in = path(QStringLiteral("text.xml"));
    // Every text here would pass for a number and come back changed if it were treated as one: 007
    // as 7, 1e3 as 1000.
    QVERIFY(writeAll(in, screenFile(4,
                                    {cabinetElement({{QStringLiteral("Name"), QStringLiteral("007")},
                                                     {QStringLiteral("Factory"), QStringLiteral("1e3")},
                                                     {QStringLiteral("SCreenName"), QStringLiteral("007")},
                                                     {QStringLiteral("Uuid"), QStringLiteral("-12")}})},
                                    "007")));
    ScreenScene scene(4, in);
    QCOMPARE(scene.getScreenName(), QStringLiteral("007"));
    QCOMPARE(scene.cabinetsInScene().size(), 1);
    const CabinetInfo* info = scene.cabinetsInScene().first()->getCabinetInfo();
    QCOMPARE(info->getCabinetName(), QStringLiteral("007"));
    QCOMPARE(info->getFactory(), QStringLiteral("1e3"));
    QCOMPARE(info->getScreenName(), QStringLiteral("007"));
    QCOMPARE(info->getStrUuid(), QStringLiteral("-12"));
    // Missing keys keep the defaults of a new record.
    QCOMPARE(info->getWidth(), 128u);
    QCOMPARE(info->getCabinetVoltage(), 220);
}

// Texts that XML must escape come back unchanged; a control character that
// XML 1.0 cannot hold at all must not make the whole file unreadable.
void TestEditorScreenFile::markupInTextRoundTrips()
{
    auto scene = makeScene(2);
    CabinetInfo* r = record(QPoint(0, 0), QSize(100, 100));
    // Angle brackets, an ampersand, both kinds of quotes, a tab and characters outside Latin, all
    // in one value.
    r->setCabinetName(QStringLiteral("<Hall & \"A\"> 屏幕 'x'\tend"));
    // An XML parser turns a raw carriage return and line feed into a single line feed, so the
    // carriage return survives only if it is written as a character reference.
    r->setStrUuid(QStringLiteral("line\r\nbreak"));
    // The bell character is not allowed in XML 1.0, not even as a reference. It comes back as the
    // replacement character U+FFFD, and the rest of the text is kept.
    r->setGroupName(QStringLiteral("bell\x07"));
    place(scene.get(), {r});
    // Written without escaping, this name would close the root element early and make the file
    // unreadable.
    scene->setScreenName(QStringLiteral("</SceneInfo>"));
    const QString out = path(QStringLiteral("markup.xml"));
    QVERIFY(scene->saveScreenXml(out));
    ScreenScene loaded(2, out);
    QVERIFY2(loaded.lastLoadError().isEmpty(), qPrintable(loaded.lastLoadError()));
    QCOMPARE(loaded.getSceneInfo()->getScreenName(), QStringLiteral("</SceneInfo>"));
    QCOMPARE(loaded.cabinetsInScene().size(), 1);
    const CabinetInfo* info = loaded.cabinetsInScene().first()->getCabinetInfo();
    QCOMPARE(info->getCabinetName(), QStringLiteral("<Hall & \"A\"> 屏幕 'x'\tend"));
    QCOMPARE(info->getStrUuid(), QStringLiteral("line\r\nbreak"));
    QCOMPARE(info->getGroupName(), QStringLiteral("bell\uFFFD"));
}

void TestEditorScreenFile::noScreenNumber()
{
    const QString in = path(QStringLiteral("minus.xml"));
    // The cabinet in it is a valid one, so the number -1 is the only reason to refuse the file.
    QVERIFY(writeAll(in, screenFile(-1, {wired(0, 0, 0)}, "Named")));
    auto scene = makeScene(5);
    QVERIFY(!scene->loadScreenXml(in));
    // Refused before anything is taken over: the scene keeps its name.
    QVERIFY(scene->getScreenName() != QStringLiteral("Named"));
    QVERIFY(!scene->lastLoadError().isEmpty());
    QVERIFY(scene->cabinetsInScene().isEmpty());
    QCOMPARE(scene->getScreenIndex(), quint8(5));
    // An empty path is refused in the same way, by the return value.
    QVERIFY(!scene->loadScreenXml(QString()));
}

// A screen has one name: the scene, its screen record and every cabinet
// agree, whether the cabinets came without a name (a new design's block),
// from a file that disagreed with itself, or the file is written under a
// name of its own choosing.
void TestEditorScreenFile::oneNameForTheWholeScreen()
{
    // Reads a file without a scene and gives the screen name of each cabinet. If reading fails,
    // the list holds just the reason and screenName is left as it was, so for a file of two
    // cabinets a size of 1 means failure.
    const auto namesIn = [](const QString& file, QString* screenName) {
        ScreenFileDraft draft;
        QString why;
        QStringList names;
        if (!ScreenFileReader::readFile(file, &draft, &why))
            return QStringList{why};
        *screenName = draft.screenName;
        for (const CabinetInfo* r : qAsConst(draft.records))
            names << r->getScreenName();
        return names;
    };
    const QString title = QStringLiteral("屏幕 1");
    auto scene = makeScene(1);
    scene->setScreenName(title);
    const DeviceBaseInfo d = device();
    // Neither record is given a screen name, as in a block that comes from a new design.
    QList<CabinetInfo*> block{record(QPoint(0, 0), QSize(100, 100), &d, 1, 0),
                              record(QPoint(100, 0), QSize(100, 100), &d, 1, 1)};
    scene->loadCabinets(block);
    // The block still belongs to the test after loading, and the scene is used further below, so
    // it must not depend on these records.
    qDeleteAll(block);
    QCOMPARE(scene->getScreenName(), title);
    QCOMPARE(scene->getSceneInfo()->getScreenName(), title);
    QString stored;
    QCOMPARE(namesIn(path(QStringLiteral("own.xml")), &stored).size(), 1); // not written yet: the reason
    QVERIFY(scene->saveScreenXml(path(QStringLiteral("own.xml"))));
    QCOMPARE(namesIn(path(QStringLiteral("own.xml")), &stored), (QStringList{title, title}));
    QCOMPARE(stored, title);
    // An empty name passed on purpose is not the same as passing none: the call above writes the
    // screen's own title, this one writes no name for the screen or its cabinets.
    QVERIFY(scene->saveScreenXml(path(QStringLiteral("unnamed.xml")), QString()));
    QCOMPARE(namesIn(path(QStringLiteral("unnamed.xml")), &stored), (QStringList{QString(), QString()}));
    QVERIFY(stored.isEmpty());
    QVERIFY(scene->saveScreenXml(path(QStringLiteral("hall.xml")), QStringLiteral("Hall")));
    QCOMPARE(namesIn(path(QStringLiteral("hall.xml")), &stored), (QStringList{"Hall", "Hall"}));
    QCOMPARE(stored, QStringLiteral("Hall"));
    // Saving under another name changes nothing of the screen.
    QCOMPARE(scene->getScreenName(), title);
    QCOMPARE(scene->getAllCabinetInfos().first()->getScreenName(), title);

    // A file whose screen record and cabinets disagree opens as one screen.
    const QString mixed = path(QStringLiteral("mixed.xml"));
    // Only the screen element has a name here; the two cabinets come without one.
    QVERIFY(writeAll(mixed, screenFile(1, {wired(0, 1, 0), wired(100, 1, 1)}, "Screen 1")));
    ScreenScene opened(2, mixed);
    QVERIFY2(opened.lastLoadError().isEmpty(), qPrintable(opened.lastLoadError()));
    // The checks ask for agreement between scene, record and cabinets and do not fix which name is
    // taken.
    QCOMPARE(opened.getSceneInfo()->getScreenName(), opened.getScreenName());
    for (const CabinetInfo* r : opened.getAllCabinetInfos())
        QCOMPARE(r->getScreenName(), opened.getScreenName());
}

void TestEditorScreenFile::brokenFileIsRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("content");
    // Several rows are made from this good file by one change each.
    const QByteArray golden = readAll(QFINDTESTDATA("data/SceneInfo_golden.xml"));
    QTest::newRow("truncated") << golden.left(golden.size() / 2);
    QTest::newRow("not XML") << QByteArray("SceneInfo 1");
    QTest::newRow("empty") << QByteArray();
    // The text with its closing bracket occurs in the opening and in the closing tag, so both
    // change and the file stays well-formed; only the root is wrong.
    QTest::newRow("wrong root") << QByteArray(golden).replace("SceneInfo>", "ProjectInfo>");
    // The second and third cabinet both claim position 1 on port 0, so the chain has no single
    // order.
    QTest::newRow("a ring of chain positions") << screenFile(1, {wired(0, 0, 0), wired(100, 0, 1), wired(200, 0, 1)});
    QTest::newRow("negative width") << screenFile(1, {cabinetElement({{QStringLiteral("Width"), QStringLiteral("-128")}})});
    QTest::newRow("negative height") << screenFile(1, {cabinetElement({{QStringLiteral("Height"), QStringLiteral("-128")}})});
    QTest::newRow("zero height") << screenFile(1, {cabinetElement({{QStringLiteral("Height"), QStringLiteral("0")}})});
    QTest::newRow("larger than the canvas") << screenFile(1, {cabinetElement({{QStringLiteral("Width"), QStringLiteral("30001")}})});
    QTest::newRow("port beyond the device") << screenFile(1, {wired(0, 4, 0)});
    // The file claims 16 ports, yet port 8 is refused: the loaded model decides how many there
    // are, not the file.
    QTest::newRow("port beyond the model, the file claiming more") << screenFile(1, {wired(0, 8, 0, QStringLiteral("COM3"), QStringLiteral("16"))});
    QTest::newRow("no screen number") << screenFile(-1, {wired(0, 0, 0)}, "Named");
    // -1 stands for no port, so -2 is the first value below that has no meaning.
    QTest::newRow("port below none") << screenFile(1, {wired(0, -2, 0)});
    // Cut down to 16 bits, 65536 would become 0, and the cabinet would silently turn into the head
    // of a chain.
    QTest::newRow("chain position beyond 16 bits") << screenFile(1, {wired(0, 0, 65536)});
    // Cut down to a byte, 300 would become 44, an index that looks valid but names another device.
    QTest::newRow("device index beyond a byte") << screenFile(1, {cabinetElement({{QStringLiteral("D:DeviceID"), QStringLiteral("300")}})});
    // The file has no cabinets, so only the number can be the reason; in a byte 256 would become
    // 0.
    QTest::newRow("screen number beyond 255") << screenFile(256, {});
    QTest::newRow("a value holding elements") << screenFile(1, {QByteArray("<CabinetInfo><Angle><x>1</x></Angle></CabinetInfo>")});
    QTest::newRow("nested deeper than a device") << screenFile(1, {QByteArray("<CabinetInfo><DeviceBaseInfo><PortName><x/></PortName></DeviceBaseInfo></CabinetInfo>")});
    // Taking either of the two would be a guess, so the file is refused.
    QTest::newRow("two device records") << screenFile(1, {QByteArray("<CabinetInfo><DeviceBaseInfo><DeviceID>1</DeviceID></DeviceBaseInfo><DeviceBaseInfo><DeviceID>2</DeviceID></DeviceBaseInfo></CabinetInfo>")});
    // A cabinet inside an unknown element would be lost without notice if the element were just
    // skipped.
    QTest::newRow("unknown nested element at the root") << screenFile(1, {QByteArray("<Extra><CabinetInfo/></Extra>")});
}

void TestEditorScreenFile::brokenFileIsRefusedWhole()
{
    QFETCH(QByteArray, content);
    auto scene = makeScene(6);
    const DeviceBaseInfo d = device();
    // The scene starts with cabinets, a device and a name of its own, so anything cleared or taken
    // over before the refusal shows in the checks below.
    placeRow(scene.get(), 2, QSize(100, 100), QPoint(500, 500), &d, 0);
    scene->setScreenName(QStringLiteral("Before"));
    const Snapshot before = snapshot(scene.get());
    // Counts every item, so helper items that a broken load left behind are noticed as well as
    // cabinets.
    const int itemCount = scene->items().size();

    const QString in = path(QStringLiteral("broken.xml"));
    QVERIFY(writeAll(in, content));
    // Attached after the setup, so it hears only what the load reports.
    QSignalSpy messages(scene.get(), &ScreenScene::updateStatusBarMessage);
    QVERIFY(!scene->loadScreenXml(in));
    QVERIFY(!scene->lastLoadError().isEmpty());
    // A refusal is told once, with the second argument set to true; a second message would replace
    // the first in the status bar.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().at(1).toBool(), true);
    QCOMPARE(difference(before, snapshot(scene.get())), QString());
    QCOMPARE(scene->items().size(), itemCount);
    QCOMPARE(scene->getScreenName(), QStringLiteral("Before"));
    // The row with screen number 256 and the one with -1 come through here too, and neither may
    // change the number.
    QCOMPARE(scene->getScreenIndex(), quint8(6));

    // Opened as a screen, the file gives an empty one that says why.
    ScreenScene opened(6, in);
    QVERIFY(opened.cabinetsInScene().isEmpty());
    QVERIFY(!opened.lastLoadError().isEmpty());
}

QTEST_MAIN(TestEditorScreenFile)
#include "tst_editor_screenfile.moc"
