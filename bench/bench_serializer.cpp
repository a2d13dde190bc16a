// Serialiser throughput on screen-like files: one root record holding N
// cabinet records under one key, each with 35 properties of mixed types.
// Saves and loads 2,500 and 25,000 records through the XML and JSON forms,
// prints the time per record, the ratio to hand-written QDomDocument and
// QJsonDocument code over the same data, and whether each operation grew
// linearly (25,000 records in at most 12 times the time of 2,500).
//
//   build/bench/bench_serializer

#include "SerializeToJson.h"
#include "SerializeToXML.h"
#include "Serializer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSize>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

// Builds a BenchScreen that owns its BenchCabinet records as QObject children, then times saving
// and loading that tree through the serialiser and through the hand-written code in Plain. main
// calls measure once per size; measure fills the tree, runs each save before the load that reads
// its file, and returns the best times in a Timings. Each load fills a fresh BenchScreen, and its
// record count is checked. One ok flag is shared by both sizes, and main prints the table only if
// it is still true at the end.
class BenchCabinet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Index MEMBER i00)
    Q_PROPERTY(int PortIndex MEMBER i01)
    Q_PROPERTY(int ChainIndex MEMBER i02)
    Q_PROPERTY(int X MEMBER i03)
    Q_PROPERTY(int Y MEMBER i04)
    Q_PROPERTY(int Width MEMBER i05)
    Q_PROPERTY(int Height MEMBER i06)
    Q_PROPERTY(int GroupX MEMBER i07)
    Q_PROPERTY(int GroupY MEMBER i08)
    Q_PROPERTY(int GroupWidth MEMBER i09)
    Q_PROPERTY(int GroupHeihgt MEMBER i10)
    Q_PROPERTY(int Rotation MEMBER i11)
    Q_PROPERTY(uint ScannerId MEMBER u00)
    Q_PROPERTY(uint SenderId MEMBER u01)
    Q_PROPERTY(qint64 Serial MEMBER l00)
    Q_PROPERTY(double Angle MEMBER d00)
    Q_PROPERTY(double Brightness MEMBER d01)
    Q_PROPERTY(double Gamma MEMBER d02)
    Q_PROPERTY(double PixelPitch MEMBER d03)
    Q_PROPERTY(float Gain MEMBER f00)
    Q_PROPERTY(bool Selected MEMBER b00)
    Q_PROPERTY(bool Visible MEMBER b01)
    Q_PROPERTY(bool Locked MEMBER b02)
    Q_PROPERTY(bool Online MEMBER b03)
    Q_PROPERTY(QString Name MEMBER s00)
    Q_PROPERTY(QString TypeName MEMBER s01)
    Q_PROPERTY(QString PortName MEMBER s02)
    Q_PROPERTY(QString Remark MEMBER s03)
    Q_PROPERTY(QSize Size MEMBER z00)
    Q_PROPERTY(QSize ModuleSize MEMBER z01)
    Q_PROPERTY(QByteArray Parameters MEMBER a00)
    Q_PROPERTY(QDateTime Modified MEMBER t00)
    Q_PROPERTY(QList<int> Zones MEMBER n00)
    Q_PROPERTY(uchar Level MEMBER c00)
    Q_PROPERTY(Kind CabinetKind MEMBER k00)
public:
    enum Kind { Kind_Standard, Kind_Corner, Kind_Irregular };
    // Registers Kind with the meta-object, so the CabinetKind property is seen as an enum at run
    // time and its key names can be looked up.
    Q_ENUM(Kind)

    explicit BenchCabinet(QObject* parent = nullptr) : QObject(parent) {}

    // Derives the values from n alone, so a record has the same content in every run and in both
    // sizes. With n = 4 the integers run from 52 to 63, Angle is 1.0 and Zones is 4, 5, 6, 7.
    void fill(int n)
    {
        // The table lets one loop reach twelve separate members. Its length must match the loop
        // bound of 12; the largest value in the 25,000-record run is 24999 * 13 + 11 = 324998,
        // well inside int.
        int* ints[] = {&i00, &i01, &i02, &i03, &i04, &i05, &i06, &i07, &i08, &i09, &i10, &i11};
        for (int k = 0; k < 12; ++k)
            *ints[k] = n * 13 + k;
        u00 = 100000u + n;
        u01 = 7;
        // Starts above the 32-bit range, so a path that narrows the value would change it. It also
        // stays below 2^53, so the JSON code can carry it in a double without loss.
        l00 = 5000000000LL + n;
        d00 = n * 0.25;
        d01 = 0.875;
        d02 = 2.2;
        d03 = 3.9;
        f00 = 0.5f;
        b00 = n % 2;
        b01 = true;
        b02 = false;
        b03 = n % 3 == 0;
        s00 = QStringLiteral("Cabinet %1").arg(n);
        s01 = QStringLiteral("P3.9-500x500");
        s02 = QStringLiteral("/dev/ttyUSB0");
        s03 = QStringLiteral("row %1").arg(n / 50);
        z00 = QSize(128, 128);
        z01 = QSize(64, 32);
        // The char cast keeps the low eight bits, so the fill byte repeats every 256 records and n
        // = 256 gives 24 zero bytes. As base64 the 24 bytes become 32 characters with no padding.
        a00 = QByteArray(24, char(n));
        // A whole second in UTC: Qt::ISODate text has no milliseconds, so this value comes back
        // unchanged from the text form.
        t00 = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
        n00 = {n, n + 1, n + 2, n + 3};
        // Wraps at 256, so n = 300 gives 44.
        c00 = uchar(n);
        // The divisor equals the number of enumerators in Kind, so the cast stays on a declared
        // value.
        k00 = Kind(n % 3);
    }

    // The initialisers matter for loading: a cabinet made by the factory or by the Plain readers
    // starts from defined values, and a field absent from the input keeps them where the reader
    // assigns only what it finds.
    int i00 = 0, i01 = 0, i02 = 0, i03 = 0, i04 = 0, i05 = 0, i06 = 0, i07 = 0, i08 = 0, i09 = 0, i10 = 0, i11 = 0;
    uint u00 = 0, u01 = 0;
    qint64 l00 = 0;
    double d00 = 0, d01 = 0, d02 = 0, d03 = 0;
    float f00 = 0;
    bool b00 = false, b01 = false, b02 = false, b03 = false;
    QString s00, s01, s02, s03;
    QSize z00, z01;
    QByteArray a00;
    QDateTime t00;
    QList<int> n00;
    uchar c00 = 0;
    Kind k00 = Kind_Standard;
};

class BenchScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int SceneIndex MEMBER m_index)
    Q_PROPERTY(QString SCreenName MEMBER m_name)
public:
    explicit BenchScreen(QObject* parent = nullptr) : QObject(parent) {}
    int m_index = 1;
    QString m_name = QStringLiteral("Screen 1");
};

namespace {

// The same data written and read by hand, element by element, as a lower bound.
struct Plain
{
    // Adds one element with a text child under parent. QDomElement is a handle to a shared node,
    // so parent is changed in place and does not have to be in the document yet.
    static void text(QDomDocument& d, QDomElement& parent, const QString& name, const QString& value)
    {
        QDomElement e = d.createElement(name);
        e.appendChild(d.createTextNode(value));
        parent.appendChild(e);
    }

    static QByteArray xml(const BenchScreen& screen)
    {
        QDomDocument d;
        d.appendChild(d.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
        QDomElement root = d.createElement("BenchScreen");
        d.appendChild(root);
        for (const QObject* o : screen.children()) {
            // The cast is unchecked, so every child of the screen must be a BenchCabinet.
            // Parenting another kind of object to it would make this undefined behaviour.
            const auto* c = static_cast<const BenchCabinet*>(o);
            QDomElement e = d.createElement("BenchCabinet");
            const int ints[] = {c->i00, c->i01, c->i02, c->i03, c->i04, c->i05, c->i06, c->i07, c->i08, c->i09, c->i10, c->i11};
            // Writes the integers as I0 to I11 in ascending order. readXml depends on that order,
            // because it assigns them by position.
            for (int k = 0; k < 12; ++k)
                text(d, e, QStringLiteral("I%1").arg(k), QString::number(ints[k]));
            text(d, e, "ScannerId", QString::number(c->u00));
            text(d, e, "SenderId", QString::number(c->u01));
            text(d, e, "Serial", QString::number(c->l00));
            // FloatingPointShortest picks the fewest digits that still read back as the same
            // double, so 2.2 is written as 2.2 and not as a long decimal expansion.
            text(d, e, "Angle", QString::number(c->d00, 'g', QLocale::FloatingPointShortest));
            text(d, e, "Brightness", QString::number(c->d01, 'g', QLocale::FloatingPointShortest));
            text(d, e, "Gamma", QString::number(c->d02, 'g', QLocale::FloatingPointShortest));
            text(d, e, "PixelPitch", QString::number(c->d03, 'g', QLocale::FloatingPointShortest));
            text(d, e, "Gain", QString::number(double(c->f00), 'g', QLocale::FloatingPointShortest));
            text(d, e, "Selected", c->b00 ? "true" : "false");
            text(d, e, "Visible", c->b01 ? "true" : "false");
            text(d, e, "Locked", c->b02 ? "true" : "false");
            text(d, e, "Online", c->b03 ? "true" : "false");
            text(d, e, "Name", c->s00);
            text(d, e, "TypeName", c->s01);
            text(d, e, "PortName", c->s02);
            text(d, e, "Remark", c->s03);
            text(d, e, "Size", QStringLiteral("%1*%2").arg(c->z00.width()).arg(c->z00.height()));
            text(d, e, "ModuleSize", QStringLiteral("%1*%2").arg(c->z01.width()).arg(c->z01.height()));
            text(d, e, "Parameters", QString::fromLatin1(c->a00.toBase64()));
            text(d, e, "Modified", c->t00.toString(Qt::ISODate));
            // The list becomes one nested element per number, since joined text would lose the
            // borders between them.
            QDomElement zones = d.createElement("Zones");
            for (int z : c->n00)
                text(d, zones, "int", QString::number(z));
            e.appendChild(zones);
            // A uchar is promoted to int here, so the text is a number such as 44 and not a
            // character.
            text(d, e, "Level", QString::number(c->c00));
            text(d, e, "CabinetKind", QString::number(int(c->k00)));
            root.appendChild(e);
        }
        return d.toByteArray(1);
    }

    // Returns the number of cabinets created as children of screen, or 0 when the bytes do not
    // parse. The caller compares it with the expected count, so a parse error shows up as a failed
    // load.
    static int readXml(const QByteArray& bytes, BenchScreen* screen)
    {
        QDomDocument d;
        if (!d.setContent(bytes))
            return 0;
        int n = 0;
        for (QDomElement e = d.documentElement().firstChildElement("BenchCabinet"); !e.isNull();
             e = e.nextSiblingElement("BenchCabinet")) {
            auto* c = new BenchCabinet(screen);
            int* ints[] = {&c->i00, &c->i01, &c->i02, &c->i03, &c->i04, &c->i05, &c->i06, &c->i07, &c->i08, &c->i09, &c->i10, &c->i11};
            int k = 0;
            for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement()) {
                const QString name = f.tagName();
                const QString t = f.text();
                // Fills the twelve integers in the order they arrive and ignores the number in the
                // tag. This works because xml writes them in order and gives no other direct child
                // of a cabinet a name starting with a capital I.
                if (k < 12 && name.startsWith('I')) *ints[k++] = t.toInt();
                else if (name == "ScannerId") c->u00 = t.toUInt();
                else if (name == "SenderId") c->u01 = t.toUInt();
                else if (name == "Serial") c->l00 = t.toLongLong();
                else if (name == "Angle") c->d00 = t.toDouble();
                else if (name == "Brightness") c->d01 = t.toDouble();
                else if (name == "Gamma") c->d02 = t.toDouble();
                else if (name == "PixelPitch") c->d03 = t.toDouble();
                else if (name == "Gain") c->f00 = t.toFloat();
                else if (name == "Selected") c->b00 = t == "true";
                else if (name == "Visible") c->b01 = t == "true";
                else if (name == "Locked") c->b02 = t == "true";
                else if (name == "Online") c->b03 = t == "true";
                else if (name == "Name") c->s00 = t;
                else if (name == "TypeName") c->s01 = t;
                else if (name == "PortName") c->s02 = t;
                else if (name == "Remark") c->s03 = t;
                else if (name == "Size") c->z00 = QSize(t.section('*', 0, 0).toInt(), t.section('*', 1, 1).toInt());
                else if (name == "ModuleSize") c->z01 = QSize(t.section('*', 0, 0).toInt(), t.section('*', 1, 1).toInt());
                else if (name == "Parameters") c->a00 = QByteArray::fromBase64(t.toLatin1());
                else if (name == "Modified") c->t00 = QDateTime::fromString(t, Qt::ISODate);
                else if (name == "Zones") {
                    // Reads the child elements one by one and not t, which for 5, 6, 7, 8 would be
                    // the joined text 5678. Clearing first means a repeated Zones element replaces
                    // the list and does not extend it.
                    c->n00.clear();
                    for (QDomElement z = f.firstChildElement(); !z.isNull(); z = z.nextSiblingElement())
                        c->n00.append(z.text().toInt());
                }
                else if (name == "Level") c->c00 = uchar(t.toUInt());
                else if (name == "CabinetKind") c->k00 = BenchCabinet::Kind(t.toInt());
            }
            ++n;
        }
        return n;
    }

    // QJsonObject and QJsonArray are values, unlike the DOM handles in xml, so each inner object
    // or array must be complete before it is inserted into its container. Later changes to e or
    // zones would not reach root.
    static QByteArray json(const BenchScreen& screen)
    {
        QJsonObject root;
        root.insert("SceneIndex", screen.m_index);
        root.insert("SCreenName", screen.m_name);
        QJsonArray cabinets;
        for (const QObject* o : screen.children()) {
            const auto* c = static_cast<const BenchCabinet*>(o);
            QJsonObject e;
            const int ints[] = {c->i00, c->i01, c->i02, c->i03, c->i04, c->i05, c->i06, c->i07, c->i08, c->i09, c->i10, c->i11};
            for (int k = 0; k < 12; ++k)
                e.insert(QStringLiteral("I%1").arg(k), ints[k]);
            // QJsonValue has no unsigned constructor, so the value goes through double, which
            // holds every 32-bit integer exactly.
            e.insert("ScannerId", double(c->u00));
            e.insert("SenderId", double(c->u01));
            e.insert("Serial", double(c->l00));
            e.insert("Angle", c->d00);
            e.insert("Brightness", c->d01);
            e.insert("Gamma", c->d02);
            e.insert("PixelPitch", c->d03);
            e.insert("Gain", double(c->f00));
            e.insert("Selected", c->b00);
            e.insert("Visible", c->b01);
            e.insert("Locked", c->b02);
            e.insert("Online", c->b03);
            e.insert("Name", c->s00);
            e.insert("TypeName", c->s01);
            e.insert("PortName", c->s02);
            e.insert("Remark", c->s03);
            e.insert("Size", QStringLiteral("%1*%2").arg(c->z00.width()).arg(c->z00.height()));
            e.insert("ModuleSize", QStringLiteral("%1*%2").arg(c->z01.width()).arg(c->z01.height()));
            e.insert("Parameters", QString::fromLatin1(c->a00.toBase64()));
            e.insert("Modified", c->t00.toString(Qt::ISODate));
            QJsonArray zones;
            for (int z : c->n00)
                zones.append(z);
            e.insert("Zones", zones);
            e.insert("Level", int(c->c00));
            e.insert("CabinetKind", int(c->k00));
            cabinets.append(e);
        }
        root.insert("BenchCabinet", cabinets);
        return QJsonDocument(root).toJson(QJsonDocument::Compact);
    }

    // Malformed input gives an empty object, so the result is 0 cabinets, with the index set to 0
    // and the name emptied. A missing key falls back to the default of its conversion, such as 0,
    // false or an empty string.
    static int readJson(const QByteArray& bytes, BenchScreen* screen)
    {
        const QJsonObject root = QJsonDocument::fromJson(bytes).object();
        screen->m_index = root.value("SceneIndex").toInt();
        screen->m_name = root.value("SCreenName").toString();
        int n = 0;
        for (const QJsonValue& v : root.value("BenchCabinet").toArray()) {
            const QJsonObject e = v.toObject();
            auto* c = new BenchCabinet(screen);
            int* ints[] = {&c->i00, &c->i01, &c->i02, &c->i03, &c->i04, &c->i05, &c->i06, &c->i07, &c->i08, &c->i09, &c->i10, &c->i11};
            // Looks each integer up by key, so the order of the members in the text does not
            // matter here.
            for (int k = 0; k < 12; ++k)
                *ints[k] = e.value(QStringLiteral("I%1").arg(k)).toInt();
            c->u00 = uint(e.value("ScannerId").toDouble());
            c->u01 = uint(e.value("SenderId").toDouble());
            c->l00 = qint64(e.value("Serial").toDouble());
            c->d00 = e.value("Angle").toDouble();
            c->d01 = e.value("Brightness").toDouble();
            c->d02 = e.value("Gamma").toDouble();
            c->d03 = e.value("PixelPitch").toDouble();
            c->f00 = float(e.value("Gain").toDouble());
            c->b00 = e.value("Selected").toBool();
            c->b01 = e.value("Visible").toBool();
            c->b02 = e.value("Locked").toBool();
            c->b03 = e.value("Online").toBool();
            c->s00 = e.value("Name").toString();
            c->s01 = e.value("TypeName").toString();
            c->s02 = e.value("PortName").toString();
            c->s03 = e.value("Remark").toString();
            // The text is width, star, height: 128*128 splits into section 0 for the width and
            // section 1 for the height.
            const QString size = e.value("Size").toString();
            c->z00 = QSize(size.section('*', 0, 0).toInt(), size.section('*', 1, 1).toInt());
            const QString module = e.value("ModuleSize").toString();
            c->z01 = QSize(module.section('*', 0, 0).toInt(), module.section('*', 1, 1).toInt());
            c->a00 = QByteArray::fromBase64(e.value("Parameters").toString().toLatin1());
            c->t00 = QDateTime::fromString(e.value("Modified").toString(), Qt::ISODate);
            c->n00.clear();
            for (const QJsonValue& z : e.value("Zones").toArray())
                c->n00.append(z.toInt());
            c->c00 = uchar(e.value("Level").toInt());
            c->k00 = BenchCabinet::Kind(e.value("CabinetKind").toInt());
            ++n;
        }
        return n;
    }
};

// True only if the file opened and write accepted every byte. WriteOnly truncates, so each round
// replaces the file of the one before, and the destructor closes it inside the timed call.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that can't be opened gives an empty array, from which both Plain readers return 0, so the
// record count check fails.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Best of `rounds` runs, in milliseconds.
double best(int rounds, const std::function<void()>& run)
{
    // Larger than any real time, so the first round always replaces it. The minimum is kept
    // because interruptions and cold caches can only add time.
    double result = 1e300;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        result = std::min(result, timer.nsecsElapsed() / 1e6);
    }
    return result;
}

// Best times in milliseconds. The index is the operation, and the names array in main has to
// follow the same order.
struct Timings
{
    double serializer[4];   // XML save, XML load, JSON save, JSON load
    double plain[4];
};

// Runs the operations for one size and clears *ok on any failure, never setting it. The saves must
// come before the loads, which read the files they leave in dir.
Timings measure(int records, const QString& dir, bool* ok)
{
    BenchScreen screen;
    for (int i = 0; i < records; ++i)
        (new BenchCabinet(&screen))->fill(i);

    Serializer::ObjectFactory factory;
    // The factory returns a cabinet without a parent, so the children().size() checks below pass
    // only if loading has attached each one to the loaded screen.
    factory.insert("BenchCabinet", [] { return new BenchCabinet; });
    const QString xmlFile = dir + QStringLiteral("/screen_%1.xml").arg(records);
    const QString jsonFile = dir + QStringLiteral("/screen_%1.json").arg(records);
    const QString plainXml = dir + QStringLiteral("/plain_%1.xml").arg(records);
    const QString plainJson = dir + QStringLiteral("/plain_%1.json").arg(records);
    // The large size gets 2 rounds and the small one 4, which limits the total run time.
    const int rounds = records > 5000 ? 2 : 4;

    Timings t{};
    // The &= operator does not short-circuit, so the operation runs and is timed even after an
    // earlier failure, and that failure stays recorded.
    t.serializer[0] = best(rounds, [&] { *ok &= SerializeToXML().saveXml(&screen, xmlFile); });
    t.serializer[1] = best(rounds, [&] {
        // Declared inside the lambda so each round loads into an empty screen. Its destruction,
        // with all its cabinets, is therefore part of the measured time, as it is in the plain
        // loads.
        BenchScreen loaded;
        *ok &= SerializeToXML().loadXml(&loaded, xmlFile, factory) && loaded.children().size() == records;
    });
    t.serializer[2] = best(rounds, [&] { *ok &= SerializeToJson::saveJson(&screen, jsonFile); });
    t.serializer[3] = best(rounds, [&] {
        BenchScreen loaded;
        *ok &= SerializeToJson::loadJson(&loaded, jsonFile, factory) && loaded.children().size() == records;
    });
    // File access is timed here too, so the ratio compares whole saves to disk and not just the
    // building of the text.
    t.plain[0] = best(rounds, [&] { *ok &= writeFile(plainXml, Plain::xml(screen)); });
    t.plain[1] = best(rounds, [&] {
        BenchScreen loaded;
        *ok &= Plain::readXml(readFile(plainXml), &loaded) == records;
    });
    t.plain[2] = best(rounds, [&] { *ok &= writeFile(plainJson, Plain::json(screen)); });
    t.plain[3] = best(rounds, [&] {
        BenchScreen loaded;
        *ok &= Plain::readJson(readFile(plainJson), &loaded) == records;
    });
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Turns off debug messages of this category, whose output would otherwise count in the
    // measured times.
    QLoggingCategory::setFilterRules(QStringLiteral("tessmate.serializer.debug=false"));
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }

    const char* names[] = {"XML save", "XML load", "JSON save", "JSON load"};
    const int small = 2500;
    const int large = 25000;
    bool ok = true;
    // Both sizes share the folder without clashing, because the record count is part of each file
    // name.
    const Timings a = measure(small, dir.path(), &ok);
    const Timings b = measure(large, dir.path(), &ok);
    if (!ok) {
        std::fprintf(stderr, "a save or load failed\n");
        return 1;
    }

    std::printf("%-10s %8s %14s %14s %10s %10s  %s\n", "operation", "records", "us/record", "plain us/rec",
                "ratio", "growth", "linear");
    bool allLinear = true;
    for (int op = 0; op < 4; ++op) {
        // Ten times the records should take about ten times as long, and the limit of 12 leaves
        // room for noise. Going from 40 ms to 440 ms is 11.0 and passes, while 500 ms is 12.5 and
        // does not.
        const double growth = b.serializer[op] / a.serializer[op];
        const bool linear = growth <= 12.0;
        allLinear = allLinear && linear;
        // Milliseconds * 1000 / records gives microseconds per record: 50 ms over 2,500 records is
        // 20. The last two columns stay blank in this row, since growth is a figure of both sizes
        // together and goes in the next one.
        std::printf("%-10s %8d %14.2f %14.2f %10.2f %10s  %s\n", names[op], small, a.serializer[op] * 1000 / small,
                    a.plain[op] * 1000 / small, a.serializer[op] / a.plain[op], "", "");
        std::printf("%-10s %8d %14.2f %14.2f %10.2f %9.2fx  %s\n", names[op], large, b.serializer[op] * 1000 / large,
                    b.plain[op] * 1000 / large, b.serializer[op] / b.plain[op], growth,
                    linear ? "yes (<= 12x)" : "NO (> 12x)");
    }
    std::printf("linear growth for all four operations: %s\n", allLinear ? "yes" : "no");
    // The linearity verdict is only printed and does not affect the exit code. A non-zero exit
    // means the temporary folder, a save or a load failed.
    return 0;
}

#include "bench_serializer.moc"
