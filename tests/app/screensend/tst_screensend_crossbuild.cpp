// Screens written by the library build of the screen roads (a program of
// its own, crossbuild_writer) through the server program, read back by the
// main program's build of HWScreenDataAccessor over the process-wide link
// that the device data adapter opened, into the same cabinets and names.

#include "fixtures/AdapterTestSupport.h"

#include "CabinetInfo.h"
#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "HWScreenDataAccessor.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInEditZone.h"
#include "ScreenDataInSoftSpace.h"

#include <QPointer>
#include <QProcess>

namespace {

const QString Port = QStringLiteral("net/10.0.0.2,1");
constexpr int Model = 0x0101;
constexpr int Bound = 30000;
const QUuid Arena = QUuid(QStringLiteral("{6d1c1f4e-3a0b-4a51-9a35-0c8f3b1f0a01}"));
const QUuid Unnamed = QUuid(QStringLiteral("{6d1c1f4e-3a0b-4a51-9a35-0c8f3b1f0a02}"));

// One port with two 4-port sending cards.
QByteArray rigText()
{
    return QByteArrayLiteral(R"({
      "server": { "version": "1.0.0", "enumerateMs": 20, "byteFormQuery": 0, "optionQuery": 0 },
      "models": { "sc4": { "kind": "sender", "modelId": "0x0101", "ports": 4 } },
      "ports": [ { "name": "net/10.0.0.2,1", "maxPacket": 1024, "firstSN": "SN-X",
                   "devices": [ { "model": "sc4" }, { "model": "sc4" } ] } ]
    })");
}

struct Cabinet
{
    int device;
    int port;
    int connect;
    int x;
    int y;
    int width;
    int height;
    QString screen;
};

// "Arena" spans both cards; the second screen, without a name, lies on card 1 only.
const QList<Cabinet> ArenaCabinets{{0, 0, 0, 1000, 200, 256, 128, QStringLiteral("Arena")},
                                   {0, 0, 1, 1256, 200, 256, 128, QStringLiteral("Arena")},
                                   {1, 0, 0, 1512, 200, 256, 128, QStringLiteral("Arena")}};
const QList<Cabinet> UnnamedCabinets{{1, 1, 0, 0, 600, 128, 128, QString()},
                                     {1, 1, 1, 128, 600, 128, 128, QString()}};

QJsonObject screenJson(const QUuid& id, const QJsonObject& origins, const QList<Cabinet>& cabinets)
{
    QJsonArray list;
    for (const Cabinet& c : cabinets) {
        list.append(QJsonObject{{"device", c.device},
                                {"port", c.port},
                                {"connect", c.connect},
                                {"x", c.x},
                                {"y", c.y},
                                {"width", c.width},
                                {"height", c.height},
                                {"screen", c.screen},
                                {"name", QStringLiteral("P3.9 outdoor")}});
    }
    return QJsonObject{{"uuid", id.toString()}, {"origins", origins}, {"cabinets", list}};
}

// "device:port-connect@x,y wxh 'screen name' cabinet name" of a cabinet.
QString describe(int device, int port, int connect, double x, double y, uint width, uint height,
                 const QString& screen, const QString& name)
{
    return QStringLiteral("%1:%2-%3@%4,%5 %6x%7 '%8' %9")
        .arg(device)
        .arg(port)
        .arg(connect)
        .arg(x)
        .arg(y)
        .arg(width)
        .arg(height)
        .arg(screen, name);
}

QStringList expected(const QList<Cabinet>& cabinets, const QString& name)
{
    QStringList out;
    for (const Cabinet& c : cabinets)
        out << describe(c.device, c.port, c.connect, c.x, c.y, uint(c.width), uint(c.height), name,
                        QStringLiteral("P3.9 outdoor"));
    out.sort();
    return out;
}

QStringList describeZone(const ScreenDataInEditZone* zone)
{
    QStringList out;
    for (const CabinetInfo* c : zone->cabinets) {
        out << describe(int(c->getDeviceInfo()->getDeviceID()), int(c->getUnPortID()), int(c->getUnConnectID()),
                        c->getPosX(), c->getPosY(), c->getWidth(), c->getHeight(), c->getScreenName(),
                        c->getCabinetName());
    }
    out.sort();
    return out;
}

} // namespace

class TestScreenSendCrossBuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void libraryWritesMainBuildReads();

private:
    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_files;
};

void TestScreenSendCrossBuild::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_files.isValid());
    QVERIFY(QFileInfo(QStringLiteral(CROSSBUILD_WRITER)).isExecutable());
    QVERIFY(m_folder.create(rigText()));
    const QMap<int, DeviceCapability*> caps = AdapterTest::loadCapabilities(m_files.filePath(QStringLiteral("caps")));
    bool linked = false;
    AdapterTest::startAdapter(m_folder, caps, &linked);
    QVERIFY(linked);
}

void TestScreenSendCrossBuild::cleanupTestCase()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    DeviceCapabilityCollection::deleteInstance();
}

void TestScreenSendCrossBuild::libraryWritesMainBuildReads()
{
    // What the editor would send: the library build cuts and writes it.
    const QJsonObject description{
        {"port", Port},
        {"model", Model},
        {"devices", 2},
        {"screens",
         QJsonArray{screenJson(Arena, QJsonObject{{"0", QJsonArray{1000, 200}}, {"1", QJsonArray{1512, 200}}},
                               ArenaCabinets),
                    screenJson(Unnamed, QJsonObject{{"1", QJsonArray{0, 600}}}, UnnamedCabinets)}}};
    const QString screensFile = m_files.filePath(QStringLiteral("screens.json"));
    {
        QFile file(screensFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QJsonDocument(description).toJson()) > 0);
    }

    // The writer finds this test's server through the private socket folder and title.
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TESSMATE_SERVER_TITLE"), AdapterTest::serverTitle());
    writer.setProcessEnvironment(environment);
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QStringLiteral(CROSSBUILD_WRITER), {screensFile});
    QVERIFY(writer.waitForStarted(10000));
    QVERIFY2(writer.waitForFinished(90000), "the writer did not end");
    const QByteArray said = writer.readAllStandardOutput();
    QVERIFY2(writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0, said.constData());
    QVERIFY(said.contains("sent"));

    // On the cards: the sectioned software space, the hardware screen
    // configuration marked as replaced by it, and the picture the screen
    // data sender gave each card (width rounded to 8, height, offset X and
    // Y, exact width): card 0 drives 512 x 128, card 1 256 x 128.
    const QList<QByteArray> pictures{"00028000000000000002", "00018000000000000001"};
    for (int device : {0, 1}) {
        const RigTarget card = RigTarget::deviceSpace(Port, device);
        QCOMPARE(AdapterTest::peek(m_folder, card, 0x05000000, 4), QByteArray("KDSD"));
        QCOMPARE(AdapterTest::peek(m_folder, card, 0x02100000, 2).toHex(), QByteArray("5500"));
        QCOMPARE(AdapterTest::peek(m_folder, card, 0x02000024, 10).toHex(), pictures.at(device));
    }

    // Read back by the main build over the adapter's link.
    DeviceBaseInfo card0(Model, Port, 0, true, 4);
    DeviceBaseInfo card1(Model, Port, 1, true, 4);
    HWScreenDataAccessor::DeviceScreenMap read;
    auto* accessor = new HWScreenDataAccessor(&read);
    QPointer<HWScreenDataAccessor> alive(accessor);
    int reports = 0;
    bool success = false;
    QList<int> failures;
    connect(accessor, &HWAccessorResData::notifySendBkResult, this,
            [&](QList<DataSendRes*> list, bool ok) {
                ++reports;
                success = ok;
                for (const DataSendRes* f : list)
                    failures << f->errorType;
                accessor->deleteLater();
            });
    accessor->readScreenDataFromSoftwareSpace({&card0, &card1});
    // Gone after its first report: it can give no second one.
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), Bound);
    QCOMPARE(reports, 1);
    QCOMPARE(failures, QList<int>());
    QVERIFY(success);
    QCOMPARE(read.size(), 2);

    QList<ScreenDataInEditZone*> zones;
    QVERIFY(ScreenDataConvertor::getScreenDataInEditZone(&read, &zones));
    QCOMPARE(zones.size(), 2);
    QMap<QUuid, ScreenDataInEditZone*> byId;
    for (ScreenDataInEditZone* zone : qAsConst(zones))
        byId.insert(zone->uuid, zone);
    QVERIFY(byId.contains(Arena) && byId.contains(Unnamed));
    QCOMPARE(describeZone(byId.value(Arena)), expected(ArenaCabinets, QStringLiteral("Arena")));
    QCOMPARE(describeZone(byId.value(Unnamed)), expected(UnnamedCabinets, QStringLiteral("Screen (S-1)")));
    // One origin per screen: that of the device of its first cabinet.
    const ScreenDataInEditZone* arena = byId.value(Arena);
    QCOMPARE(arena->devicePoints.size(), 1);
    const int firstDevice = int(arena->devicePoints.firstKey()->getDeviceID());
    QCOMPARE(arena->devicePoints.first(), firstDevice == 0 ? QPoint(1000, 200) : QPoint(1512, 200));
    QCOMPARE(byId.value(Unnamed)->devicePoints.value(byId.value(Unnamed)->devicePoints.firstKey()), QPoint(0, 600));
    for (const CabinetInfo* c : byId.value(Arena)->cabinets)
        QCOMPARE(c->getDeviceInfo()->getCommPortName(), Port);

    for (ScreenDataInEditZone* zone : qAsConst(zones)) {
        qDeleteAll(zone->cabinets);
        delete zone;
    }
    ScreenDataConvertor::deleteObject(&read);
}

QTEST_MAIN(TestScreenSendCrossBuild)
#include "tst_screensend_crossbuild.moc"
