// Catalogue commands end to end: built by the catalogue, carried by the client
// proxy to HalvServerProvider, answered by the rig, parsed by the catalogue.

#include "fixtures/ServerLinkSupport.h"

#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"
#include "TGProtocolParser.h"

#include <QPointF>
#include <QSize>

#include <functional>
#include <memory>

using namespace ServerLink;

namespace {

// Blanks only separate the bytes for reading: "58 05" gives the two bytes 0x58 and 0x05.
QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

} // namespace

// Each test runs against its own server process and its own registered proxy, so no register value
// carries over from one to the next. The tests write through exchange() and then read the same
// place back with a second request, so that builder, link and parser have to agree.
class TestServerLinkCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void receivingCardBrightnessWriteAndReadBack();
    void dviBlockWriteAndReadBack();
    void rotationRecordLandsAtItsAddress();
    void softwareSpaceWriteAndReadBack();
    void hardwareScreenConfigReadBack();
    void videoProcessorWindowWriteAndReadBack();

private:
    // Sends one package and waits for its completion; `inspect` sees the reply
    // package (freed afterwards) and says whether it was what the test wanted.
    bool exchange(PackageBase* request, const std::function<bool(PackageBase*)>& inspect);
    // Checks only that the reply reports success; what really landed is left to the read that
    // follows.
    bool write(PackageRequestWriteData* request);

    // Set up once for the whole run, while the server and the proxy below are replaced for every
    // test.
    Environment m_env;
    ServerProcess m_server;
    std::unique_ptr<PaxServerMessageProxy> m_proxy;
};

void TestServerLinkCatalogue::initTestCase()
{
    QVERIFY(m_env.setUp());
}

void TestServerLinkCatalogue::init()
{
    // The server has to be up before the proxy registers, and requests go out only after
    // Register() has succeeded.
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    m_proxy = std::make_unique<PaxServerMessageProxy>();
    m_proxy->Initalize();
    QString version;
    QVERIFY(m_proxy->Register(QString(), &version));
}

void TestServerLinkCatalogue::cleanup()
{
    // init() creates the proxy only after the server has started, so the pointer may still be
    // empty. The client goes down before the server, so it never sees its server vanish.
    if (m_proxy)
        m_proxy->Terminate();
    m_proxy.reset();
    m_server.kill();
}

// Turns the asynchronous completion into a plain result. False covers a null request, a refused
// send, a failed reply, an unwelcome answer and a wait that ran out.
bool TestServerLinkCatalogue::exchange(PackageBase* request, const std::function<bool(PackageBase*)>& inspect)
{
    if (!request)
        return false;
    bool done = false;
    bool good = false;
    // Destroyed on return, before the two flags declared above it, which breaks the connection: a
    // completion after the wait has run out cannot write to dead locals.
    QObject context;
    connect(request, &PackageBase::CompleteRequestEvent, &context, [&](void*, PackageBase* reply) {
        // A failed reply never reaches `inspect`. Since the package is deleted right after,
        // `inspect` has to copy out whatever the test needs later.
        good = reply->isPackageSuccess() && inspect(reply);
        done = true;
        TGProtocolParser::DeletcPackage(reply);
    });
    // Stays false for a package that is neither a read nor a write, which then ends in the branch
    // for unsent ones.
    bool sent = false;
    if (auto* read = dynamic_cast<PackageRequestReadData*>(request))
        sent = m_proxy->SendRequestReadData(read);
    else if (auto* written = dynamic_cast<PackageRequestWriteData*>(request))
        sent = m_proxy->SendRequestWriteData(written);
    // No wait for a package that was not sent: it is freed here instead of in the completion
    // handler.
    if (!sent) {
        TGProtocolParser::DeletcPackage(request);
        return false;
    }
    // The wait runs the event loop, which lets the completion arrive. Its 15 s exceed the 3000 ms
    // the requests here are given, so an unanswered request can end through its own timeout first.
    return QTest::qWaitFor([&] { return done; }, 15000) && good;
}

bool TestServerLinkCatalogue::write(PackageRequestWriteData* request)
{
    return exchange(request, [](PackageBase*) { return true; });
}

void TestServerLinkCatalogue::receivingCardBrightnessWriteAndReadBack()
{
    QVERIFY(write(TGProtocolParser::writeGlobalBrightness(PortA, 0, 0, 1, 3000, QStringLiteral("WGB"), false, 200)));

    // Starts at a value no brightness byte can have, so a parser that leaves it untouched is
    // noticed.
    int card1 = -1;
    QVERIFY(exchange(TGProtocolParser::readGlobalBrightness(PortA, 0, 0, 1, 3000, QStringLiteral("RGB")),
                     [&](PackageBase* reply) {
                         return TGProtocolParser::parseGlobalBrightness(static_cast<PackageRequestReadData*>(reply),
                                                                        &card1);
                     }));
    QCOMPARE(card1, 200);

    // The neighbouring card keeps its own block (pre-filled 1E FF 80 40).
    int card2 = -1;
    QVERIFY(exchange(TGProtocolParser::readGlobalBrightness(PortA, 0, 0, 2, 3000, QStringLiteral("RGB2")),
                     [&](PackageBase* reply) {
                         return TGProtocolParser::parseGlobalBrightness(static_cast<PackageRequestReadData*>(reply),
                                                                        &card2);
                     }));
    // 255 is the second byte of the pre-filled block; a write to card 1 that spilled over would
    // have changed it.
    QCOMPARE(card2, 0xFF);
}

void TestServerLinkCatalogue::dviBlockWriteAndReadBack()
{
    // 1366 is chosen because it does not survive the rounding, so the rounded and the true width
    // can be told apart.
    QVERIFY(write(TGProtocolParser::writeDVIInfo(PortA, 0, 3000, QStringLiteral("WDVI"), false, 1366, 768, 4, 2)));

    unsigned short width = 0, height = 0, offsetX = 0, offsetY = 0;
    QVERIFY(exchange(TGProtocolParser::readDVIInfo(PortA, 0, 3000, QStringLiteral("RDVI")), [&](PackageBase* reply) {
        return TGProtocolParser::parseDVIInfo(static_cast<PackageRequestReadData*>(reply), width, height, offsetX,
                                              offsetY);
    }));
    // The parser has to give back the true width, not the 1368 that leads the block.
    QCOMPARE(width, ushort(1366));
    QCOMPARE(height, ushort(768));
    QCOMPARE(offsetX, ushort(4));
    QCOMPARE(offsetY, ushort(2));

    // The whole block as the card holds it: the rounded width comes first.
    QByteArray block;
    QVERIFY(exchange(TGProtocolParser::ReadSenderRegisterAddressData(PortA, 0, 0x02000024, 3000,
                                                                     QStringLiteral("RRAW"), 10),
                     [&](PackageBase* reply) {
                         return TGProtocolParser::parseSenderRegisterAddressData(
                             static_cast<PackageRequestReadData*>(reply), 10, &block);
                     }));
    // Little-endian words: 0x0558 = 1368, 0x0300 = 768, the offsets 4 and 2, then 0x0556 = 1366,
    // the width as asked for.
    QCOMPARE(block, hex("58 05 00 03 04 00 02 00 56 05"));
}

void TestServerLinkCatalogue::rotationRecordLandsAtItsAddress()
{
    // The lists run in parallel, one entry per record. Those of points and sizes hold pointers to
    // these locals, which must outlive the call that builds the package.
    QList<float> angles{90.5f};
    QPointF first(1.5, 2.0);
    QPointF second(0.0, -0.25);
    QSize size(64, 32);
    QList<QPointF*> firstPoints{&first};
    QList<QPointF*> secondPoints{&second};
    QList<QSize*> sizes{&size};
    // Output 1, place 2: 0x02701000 + 0x2000 + 2 * 32.
    QVERIFY(write(TGProtocolParser::writeEthernetPortScannerBoardRotate(
        PortA, 0, 1, &angles, &firstPoints, &secondPoints, &sizes, 3000, QStringLiteral("WROT"), false, 2)));

    QByteArray record;
    // The sum above gives 0x02703040. Reading by raw address checks the placement without relying
    // on the builder's own arithmetic.
    QVERIFY(exchange(TGProtocolParser::ReadSenderRegisterAddressData(PortA, 0, 0x02703040, 3000,
                                                                     QStringLiteral("RROT"), 32),
                     [&](PackageBase* reply) {
                         return TGProtocolParser::parseSenderRegisterAddressData(
                             static_cast<PackageRequestReadData*>(reply), 32, &record);
                     }));
    // The angle is in hundredths (90.5 is 9050, 0x235A), the points in ten-thousandths as signed
    // 32-bit values (1.5 is 15000, -0.25 is -2500, 0xFFFFF63C), then 64 and 32 as words. Ten zero
    // bytes fill the record to 32.
    QCOMPARE(record, hex("5A 23 98 3A 00 00 20 4E 00 00 00 00 00 00 3C F6 FF FF 40 00 20 00") + QByteArray(10, '\0'));
}

void TestServerLinkCatalogue::softwareSpaceWriteAndReadBack()
{
    // The step of 7 makes all 200 bytes differ (3, 10, 17 and so on, wrapping from 255 to 6), so a
    // shifted or swapped piece cannot pass.
    QByteArray block;
    for (int i = 0; i < 200; ++i)
        block.append(char((i * 7 + 3) & 0xFF));
    QVERIFY(write(TGProtocolParser::writeSoftwareSpace(PortA, 0, 3000, QStringLiteral("WSS"), false, 0x1000, 200,
                                                       block)));

    QByteArray back;
    QVERIFY(exchange(TGProtocolParser::readSoftwareSpace(PortA, 0, 3000, QStringLiteral("RSS"), 0x1000, 200),
                     [&](PackageBase* reply) {
                         auto* read = static_cast<PackageRequestReadData*>(reply);
                         // The length is checked before the bytes are taken, so a short reply
                         // fails the exchange.
                         if (!TGProtocolParser::IsPackageIntegrated(read, 200))
                             return false;
                         TGProtocolParser::ParseBytes(read, &back);
                         return true;
                     }));
    QCOMPARE(back, block);
}

void TestServerLinkCatalogue::hardwareScreenConfigReadBack()
{
    // The block is laid down byte by byte through a raw register write, so the parser is tested
    // against a fixed layout and not against a matching builder.
    QVERIFY(write(TGProtocolParser::WriteSenderRegisterAddressData(PortA, 0, 0x02100000, 3000,
                                                                   QStringLiteral("WHSC"),
                                                                   hex("01 55 00 00 10 00 80 00 40 00 03 04 02 0C 00"))));

    unsigned char state = 0, marker = 0, wiring = 0;
    // x starts at 1 because 0 is expected; the others start at 0 and expect something else. Each
    // field therefore shows whether the parser set it.
    unsigned short x = 1, y = 0, cabinetWidth = 0, cabinetHeight = 0, columns = 0, rows = 0, perPort = 0;
    QVERIFY(exchange(TGProtocolParser::readHardwareScreenConfig(PortA, 0, 3000, QStringLiteral("RHSC")),
                     [&](PackageBase* reply) {
                         return TGProtocolParser::parseHardwareScreenConfig(
                             static_cast<PackageRequestReadData*>(reply), &state, &marker, &x, &y, &cabinetWidth,
                             &cabinetHeight, &columns, &rows, &perPort, &wiring);
                     }));
    QCOMPARE(state, uchar(1));
    QCOMPARE(marker, uchar(0x55));
    QCOMPARE(x, ushort(0));
    QCOMPARE(y, ushort(16));
    QCOMPARE(cabinetWidth, ushort(128));
    QCOMPARE(cabinetHeight, ushort(64));
    // The rows come before the columns in the block (03 04), and both are single bytes although
    // the parser returns them as words.
    QCOMPARE(columns, ushort(4));
    QCOMPARE(rows, ushort(3));
    QCOMPARE(perPort, ushort(12));
    QCOMPARE(wiring, uchar(2));
}

void TestServerLinkCatalogue::videoProcessorWindowWriteAndReadBack()
{
    QVERIFY(write(TGProtocolParser::pryl_writesenderVideoWindowRect(PortB, 0, 3000, QStringLiteral("WVW"), 1920, 1080,
                                                                    -16, 8)));

    QByteArray window;
    QVERIFY(exchange(TGProtocolParser::readsenderVideowindowrect(PortB, 0, 3000, QStringLiteral("RVW")),
                     [&](PackageBase* reply) {
                         return TGProtocolParser::parsereadsenderVideowindowrect(
                             static_cast<PackageRequestReadData*>(reply), &window);
                     }));
    // Little-endian words: 1920 is 0x0780, 1080 is 0x0438, -16 is 0xFFF0 in two's complement, and
    // 8.
    QCOMPARE(window, hex("80 07 38 04 F0 FF 08 00"));
}

QTEST_GUILESS_MAIN(TestServerLinkCatalogue)
#include "tst_serverlink_catalogue.moc"
