// The sectioned software-space layout against the simulated rig: the
// container's images and chains, the screen operator on top of it, and
// every way a card can be wrong.

#include "RefusingProxy.h"

#include "CabinetInDevice.h"
#include "DeviceBaseInfo.h"
#include "LzmaCodec.h"
#include "NewSoftSpaceBasicOper.h"
#include "NewSoftSpaceOper.h"
#include "OnePortLoadInfo.h"
#include "ScreenDataInSoftSpace.h"
#include "SectionFormat.h"

#include "LinkSettings.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "Rig.h"
#include "RigTestProxy.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QPointer>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Upper limit in milliseconds for a wait. The waiting macros go on as soon as their condition
// holds, so a large value costs time only when a test fails.
constexpr int Bound = 20000;
const QString Port = QStringLiteral("net/10.0.0.2,1");
// Start of the layout in the card's address space. The header lies at offset 0, the property block
// at 0x200, the compressed table at 0x400 and the sections from 0x2000 up to 0x65000. This leaves
// 512 bytes for the properties, 7168 for the table and 0x63000 for the sections.
constexpr quint32 Base = 0x05000000;

// Two equal cards on one port. The tests work on index 1, which leaves card 0 as a witness that
// nothing was sent to the wrong device. The model id 0x0101 is the 257 given to m_device.
QJsonObject rigDescription()
{
    return QJsonDocument::fromJson(R"({
      "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": 4 } },
      "ports": [ { "name": "net/10.0.0.2,1", "devices": [ { "model": "sc" }, { "model": "sc" } ] } ]
    })")
        .object();
}

// ---- An independent picture of the layout, for cards the tests write ------------

quint16 check(const QByteArray& bytes, int from = 0)
{
    // Adds the bytes to the seed and keeps the low 16 bits, so 01 02 03 gives 0x55AA + 6 = 0x55B0.
    // It is written out here, and not taken from the container, so that the expected values do not
    // come from the code under test.
    quint32 sum = 0x55AA;
    for (int i = from; i < bytes.size(); ++i)
        sum += quint8(bytes.at(i));
    return quint16(sum);
}

// These four helpers fix the byte order to little endian whatever the host uses. They do not check
// bounds: the array must already reach past the last byte of the value.
void putU16(QByteArray* bytes, int at, quint16 value)
{
    qToLittleEndian<quint16>(value, bytes->data() + at);
}

void putU32(QByteArray* bytes, int at, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes->data() + at);
}

quint16 u16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Header fields at 6..21 with the check at 4 recomputed.
QByteArray sealHeader(QByteArray header)
{
    // Takes the header by value, so a caller's good header stays as it is. A test that changes a
    // field must seal the header again; otherwise the read already fails on the header's check and
    // never looks at the changed field.
    putU16(&header, 4, check(header.mid(6, 16)));
    return header;
}

// Describes one section of a card the tests write. The defaults give a correct entry, and a test
// overrides a single field to make just that statement untrue.
struct Section
{
    QString type;
    QByteArray data;
    qint64 addr = -1;       // -1: right after the previous one
    qint64 destLength = -1; // -1: the compressed length
    qint64 srcLength = -1;  // -1: the data's length
    int checkDelta = 0;     // added to the true check
    // The cut is made before length and check are worked out, so the entry agrees with the stored
    // bytes and only the decompression can notice that the stream is incomplete.
    int keepBytes = -1;     // store only the first n compressed bytes
};

// The pieces are kept apart, so a test can replace the header alone before putCard writes them to
// the card.
struct Card
{
    QByteArray header;
    QByteArray props;
    QByteArray table;
    QList<QPair<quint32, QByteArray>> blobs; // absolute address, bytes
};

// A card as another writer of the layout would leave it.
Card cardWith(const QList<Section>& sections, const QByteArray& tableOverride = QByteArray())
{
    Card card;
    QByteArray lzmaProps;
    QStringList entries;
    // Sections are laid one after another from offset 0x2000. One with an address of its own moves
    // this position too, and a following section without an address is put right behind it.
    qint64 next = Base + 0x2000;
    for (const Section& s : sections) {
        QByteArray compressed;
        LzmaCodec::compress(s.data, &compressed, &lzmaProps);
        if (s.keepBytes >= 0)
            compressed = compressed.left(s.keepBytes);
        const qint64 addr = s.addr >= 0 ? s.addr : next;
        const qint64 dest = s.destLength >= 0 ? s.destLength : compressed.size();
        // A stated length of 0 means that no bytes are put on the card. A false, huge length still
        // stores the real bytes; only the table entry lies.
        if (dest > 0)
            card.blobs.append({quint32(addr), compressed});
        next = addr + compressed.size();
        entries << QStringLiteral(R"({"FileType":"%1","Addr":%2,"SrcLength":%3,"DestLength":%4,"CheckSum":%5,)"
                                  R"("Version":"1001","DecompressProps":"]\u0000\u0000\u0000\u0001"})")
                       .arg(s.type)
                       .arg(addr)
                       .arg(s.srcLength >= 0 ? s.srcLength : s.data.size())
                       .arg(dest)
                       .arg(int(check(compressed)) + s.checkDelta);
    }
    // Tested for null and not for empty: a default QByteArray means that the table is built from
    // the sections.
    const QByteArray text =
        tableOverride.isNull() ? (QStringLiteral(R"({"SectionFormat":[)") + entries.join(',') + "]}").toUtf8()
                               : tableOverride;
    LzmaCodec::compress(text, &card.table, &lzmaProps);
    // Two bytes in front of the five LZMA property bytes make a block of seven, which is the
    // length stored at offset 8 of the header.
    card.props = QByteArray::fromHex("0500") + lzmaProps;
    card.header = QByteArray(512, '\0');
    card.header.replace(0, 4, "KDSD");
    // Offset 6 holds the version, 8 and 10 the length and check of the property block, 12 and 20
    // those of the compressed table, and 16 the length of the table's text. The header's own check
    // at 4 covers all of these, so sealing comes last.
    putU16(&card.header, 6, 1001);
    putU16(&card.header, 8, quint16(card.props.size()));
    putU16(&card.header, 10, check(card.props));
    putU32(&card.header, 12, quint32(card.table.size()));
    putU32(&card.header, 16, quint32(text.size()));
    putU16(&card.header, 20, check(card.table));
    card.header = sealHeader(card.header);
    return card;
}

QByteArray jsonOf(int cabinets)
{
    // One screen with cabinets 128 apart, so three of them have XPos 0, 128 and 256. The number of
    // cabinets is the handle for making the text longer.
    QByteArray text = R"({"ScreenDataInSoftSpace":[{"UUID":"{4a1f0c3e-0000-4000-8000-000000000001}","CabinetInDevice":[)";
    for (int i = 0; i < cabinets; ++i)
        text += (i ? "," : "") + QByteArray(R"({"Width":128,"Height":128,"XPos":)") + QByteArray::number(i * 128) + "}";
    return text + "]}]}";
}

// The seed makes the bytes the same in every run. Random bytes hardly compress, so the size asked
// for is about the size that ends up in the section.
QByteArray noise(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(seed);
    for (char& b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

QVariantMap propertiesOf(const QObject* object)
{
    QVariantMap values;
    const QMetaObject* meta = object->metaObject();
    // Starts at 1 to leave out objectName, which every QObject has at index 0 and which is not
    // part of the stored data.
    for (int i = 1; i < meta->propertyCount(); ++i)
        values.insert(QString::fromLatin1(meta->property(i).name()), meta->property(i).read(object));
    return values;
}

// What a callback reported.
struct Report
{
    int calls = 0;
    void* sender = nullptr;
    HardwareOperResultEventArgs result;
    QList<ScreenDataInSoftSpace*> screens;
    bool listed = false;
    NewSoftSpaceOper* oper = nullptr; // read the screens inside the callback, as callers do

    // The container's callback: the context is the Report itself, so it must stay alive until the
    // chain has ended. The result is copied so that a test can look at it after the callback has
    // returned. A repeated call overwrites it but still raises the count.
    static void record(void* sender, HardwareOperResultEventArgs* result, void* context)
    {
        auto* report = static_cast<Report*>(context);
        ++report->calls;
        report->sender = sender;
        report->result = *result;
        // Fetches the screens while the callback is running, which shows that the data is complete
        // before the report goes out. After a failure it does not ask, and listed stays false.
        if (report->oper && result->isSuccess)
            report->listed = report->oper->getScreenDataList(&report->screens);
    }
    ~Report()
    {
        // The screens filled in by getScreenDataList belong to the receiver of the list. Their
        // records are cleared before the screen itself is deleted.
        for (ScreenDataInSoftSpace* s : qAsConst(screens)) {
            s->clearChildLists();
            delete s;
        }
    }
};

// Filled with values that a careless round trip would damage: a negative position, a group name
// outside ASCII, an enum, a colour and fractions. The caller owns the result.
ScreenDataInSoftSpace* hallScreen()
{
    auto* screen = new ScreenDataInSoftSpace;
    screen->setScrType(ScreenDataInSoftSpace::Standard);
    screen->setVirMode(ScreenDataInSoftSpace::Led4Mode1);
    screen->setScrX(-16);
    screen->setScrY(32);
    screen->setCabinetCol(3);
    screen->setCabinetRow(1);
    screen->setPortCols(1);
    screen->setPortRows(1);
    screen->setDeviceID(1);
    screen->setCabinetWidth(128);
    screen->setCabinetHeight(256);
    for (int i = 0; i < 3; ++i) {
        auto* c = new CabinetInDevice;
        // Deliberately not the index of the card; the reader is expected to replace it with the
        // device's own index, 1.
        c->setDevID(9);
        c->setNetPort(1);
        c->setConnectID(uint(i));
        c->setXPos(uint(i) * 128);
        c->setWidth(i == 1 ? 0 : 128); // the middle one has no width
        c->setHeight(256);
        c->setGroupName(QStringLiteral("Bühne %1").arg(i));
        c->setRotationAngle(12.5);
        c->setGroupColor(0xFF00FFu);
        // Like 12.5 above, 0.25 has an exact binary form, so the value read back from the JSON
        // text can be compared for equality.
        c->setCabinetpower(0.25f);
        c->setCabinetConfigFilePath(QStringLiteral("/cabinets/a_b_128x256.rcfgx"));
        screen->cabinetInDeviceList.append(c);
    }
    for (int i = 0; i < 2; ++i) {
        auto* load = new OnePortLoadInfo;
        load->setLineType(i ? OnePortLoadInfo::RightBottom_Vertical : OnePortLoadInfo::LeftTop_Horizontal);
        load->setPort(uint(i));
        load->setEndCabCol(2);
        screen->onePortLoadInfoList.append(load);
    }
    return screen;
}

} // namespace

// Lets QList<Section> be the type of a test data column; it has to stand outside the namespace and
// before the first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(Section)

class TestSoftSpaceSectioned : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checkValues_data();
    void checkValues();
    void timeouts_data();
    void timeouts();
    void storeBuildsTheImages();
    void storesThatDoNotFitAreRefused();
    void twoScreensWrittenAndReadBackEqual();
    void readsACardOfAnotherWriter();
    void writeAfterReadKeepsTheOtherSections();
    void singleObjectReadsAsOneScreen();
    void layoutFlag_data();
    void layoutFlag();
    void screenListBeforeAnyRead();
    void badCardsFailCleanly_data();
    void badCardsFailCleanly();
    void silentCardEndsTheRead();
    void refusedSendsEndTheChain_data();
    void refusedSendsEndTheChain();
    void failedWriteStopsTheChain();
    void oneChainAtATime();

private:
    // Starts the chain and waits for its report; then nothing may be left
    // in flight that could report again.
    bool runRead(NewSoftSpaceBasicOper* container, Report* report);
    bool runWrite(NewSoftSpaceBasicOper* container, Report* report);
    // The sender of a report is the container, also when the chain was started through
    // NewSoftSpaceOper, so those tests pass the operator's container().
    void waitForTheEnd(NewSoftSpaceBasicOper* container, Report* report);
    void putCard(const Card& card, int device = 1);
    QVector<RigLogEntry> requests() const { return m_proxy->rig()->log(); }

    std::unique_ptr<RigTestProxy> m_proxy;
    // Index 1 on the port, matching the rig's second card. As a member it outlives the containers
    // that the tests create and give its address to.
    DeviceBaseInfo m_device{257, Port, 1, true, 4};
};

void TestSoftSpaceSectioned::init()
{
    // Short link timeouts keep the silent card test from waiting long. The settings are static and
    // would reach beyond this test, which is why cleanup resets them.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RigTestProxy>();
    // The rig must know its cards before the proxy is brought up and registered.
    QVERIFY(m_proxy->rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
}

void TestSoftSpaceSectioned::cleanup()
{
    m_proxy->Terminate();
    m_proxy.reset();
    LinkSettings::reset();
}

bool TestSoftSpaceSectioned::runRead(NewSoftSpaceBasicOper* container, Report* report)
{
    // A refused start returns false and no report will follow, so waiting would only run into the
    // time limit. A true result says that the chain ended, not that it succeeded; that is in the
    // report.
    if (!container->readSoftSpace(&Report::record, report))
        return false;
    waitForTheEnd(container, report);
    return true;
}

bool TestSoftSpaceSectioned::runWrite(NewSoftSpaceBasicOper* container, Report* report)
{
    if (!container->writeSoftSpace(&Report::record, report))
        return false;
    waitForTheEnd(container, report);
    return true;
}

void TestSoftSpaceSectioned::waitForTheEnd(NewSoftSpaceBasicOper* container, Report* report)
{
    QTRY_VERIFY_WITH_TIMEOUT(report->calls > 0, Bound);
    // Gives anything still posted the chance to report again before the count is compared with 1.
    // The chain must also leave no request open and the container free for the next one.
    QCoreApplication::processEvents();
    QCOMPARE(m_proxy->pendingRequestCount(), 0);
    QCOMPARE(report->calls, 1);
    QCOMPARE(report->sender, static_cast<void*>(container));
    QVERIFY(report->result.spareFlag);
    QVERIFY(!container->isBusy());
}

void TestSoftSpaceSectioned::putCard(const Card& card, int device)
{
    // poke changes the card's memory directly, without a request through the proxy. The log is
    // cleared at the end, so requests() later shows just what the container sent.
    const RigTarget target = RigTarget::deviceSpace(Port, device);
    QVERIFY(m_proxy->rig()->poke(target, Base, card.header));
    QVERIFY(m_proxy->rig()->poke(target, Base + 0x200, card.props));
    QVERIFY(m_proxy->rig()->poke(target, Base + 0x400, card.table));
    for (const auto& blob : card.blobs)
        QVERIFY(m_proxy->rig()->poke(target, blob.first, blob.second));
    m_proxy->rig()->clearLog();
}

void TestSoftSpaceSectioned::checkValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("value");
    // The seed alone is the value for zeros and for no bytes at all. 256 bytes of FF add 0xFF00,
    // and 0x55AA + 0xFF00 = 0x154AA keeps its low 16 bits, 0x54AA.
    QTest::newRow("header fields all zero") << QByteArray(16, '\0') << 0x55AA;
    QTest::newRow("01 02 03") << QByteArray::fromHex("010203") << 0x55B0;
    QTest::newRow("256 x FF wraps") << QByteArray(256, char(0xFF)) << 0x54AA;
    QTest::newRow("nothing") << QByteArray() << 0x55AA;
}

void TestSoftSpaceSectioned::checkValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, value);
    QCOMPARE(int(NewSoftSpaceBasicOper::checkValue(bytes)), value);
    // Puts six other bytes in front and starts behind them; they must not count. Six is also where
    // the checked part of the header begins.
    QCOMPARE(int(NewSoftSpaceBasicOper::checkValue(QByteArray(6, char(0x77)) + bytes, 6)), value);
}

void TestSoftSpaceSectioned::timeouts_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("ms");
    // One second for every started block of 256 bytes: 257 bytes are two blocks. The section area
    // has 0x63000 / 256 = 1584 blocks, so 1584000 ms. For 0xFFFFFFFF the product is above the
    // range of int and is held at INT_MAX, where a wrapped value could turn negative or far too
    // short.
    QTest::newRow("7") << qint64(7) << 1000;
    QTest::newRow("256") << qint64(256) << 1000;
    QTest::newRow("257") << qint64(257) << 2000;
    QTest::newRow("512") << qint64(512) << 2000;
    QTest::newRow("whole section area") << qint64(0x63000) << 1584000;
    QTest::newRow("huge") << qint64(0xFFFFFFFFll) << INT_MAX;
}

void TestSoftSpaceSectioned::timeouts()
{
    QFETCH(qint64, length);
    QFETCH(int, ms);
    QCOMPARE(NewSoftSpaceBasicOper::timeoutFor(length), ms);
}

void TestSoftSpaceSectioned::storeBuildsTheImages()
{
    // Needs no proxy: sections are compressed and the images built in memory when they are added.
    // The images are then checked against the offsets and checks written out at the top.
    NewSoftSpaceBasicOper container(nullptr);
    // A section without data is refused, so the store is still empty for the next call.
    QVERIFY(!container.addSection("A", "1001", QByteArray()));
    QVERIFY(container.addSection("A", "1001", jsonOf(8).leftJustified(1000, ' ')));

    const QByteArray header = container.headerImage();
    QCOMPARE(header.size(), 512);
    QCOMPARE(header.left(4), QByteArray("KDSD"));
    QCOMPARE(u16(header, 6), quint16(1001));
    QCOMPARE(u16(header, 8), quint16(7));
    QCOMPARE(u16(header, 4), check(header.mid(6, 16)));
    QCOMPARE(header.mid(22), QByteArray(490, '\0'));
    QCOMPARE(container.propsImage(), QByteArray::fromHex("05005D00000001"));
    QCOMPARE(u16(header, 10), check(container.propsImage()));
    QCOMPARE(u32(header, 12), quint32(container.tableImage().size()));
    QCOMPARE(u16(header, 20), check(container.tableImage()));
    QCOMPARE(container.propsBytes(), QByteArray::fromHex("5D00000001"));

    // The table is the descriptors' JSON, compressed.
    QByteArray text;
    // The table can be unpacked only with the text length from offset 16 of the header, so this
    // also proves that field.
    QVERIFY(LzmaCodec::uncompress(container.tableImage(), container.propsBytes(), int(u32(header, 16)), &text));
    const QJsonObject table = QJsonDocument::fromJson(text).object();
    QCOMPARE(table.keys(), QStringList{"SectionFormat"});
    const QJsonObject first = table.value("SectionFormat").toArray().first().toObject();
    QCOMPARE(first.value("FileType").toString(), QStringLiteral("A"));
    QCOMPARE(first.value("Addr").toInt(), 0x05002000);
    QCOMPARE(first.value("SrcLength").toInt(), 1000);
    QCOMPARE(first.value("DestLength").toInt(), container.compressedSection("A").size());
    QCOMPARE(first.value("CheckSum").toInt(), int(check(container.compressedSection("A"))));
    QCOMPARE(first.value("DecompressProps").toString().toLatin1(), QByteArray::fromHex("5D00000001"));

    // A second section follows the first; the header stays 512 bytes.
    QVERIFY(container.addSection("B", "abc", noise(300, 1)));
    QCOMPARE(container.headerImage().size(), 512);
    QCOMPARE(u16(container.headerImage(), 6), quint16(0));
    QCOMPARE(container.sectionCount(), 2);
    QCOMPARE(int(container.sectionAt(1)->getAddr()), 0x05002000 + container.compressedSection("A").size());

    // Updating keeps the order and moves what follows.
    QVERIFY(container.updateSection("A", "1001", QByteArray(5000, 'a')));
    QCOMPARE(container.sectionAt(0)->getFileType(), QStringLiteral("A"));
    QCOMPARE(int(container.sectionAt(0)->getSrcLength()), 5000);
    QCOMPARE(int(container.sectionAt(1)->getAddr()), 0x05002000 + container.compressedSection("A").size());
    // An update needs a stored section with the same type and version. addSection goes by the type
    // alone and replaces a section of another version, as the end of this test shows.
    QVERIFY(!container.updateSection("C", "1001", QByteArray("x")));
    QVERIFY(!container.updateSection("A", "1002", QByteArray("x")));

    // Before any read the container knows the descriptor only.
    QByteArray out;
    // Until a section's data has come from a card, the call succeeds with a text made from the
    // descriptor, which begins with the type and ends with the property bytes. An unknown section
    // fails and leaves the output as it was.
    QVERIFY(container.getSectionData("A", "1001", &out));
    QVERIFY(out.startsWith("A"));
    QVERIFY(out.endsWith(QByteArray::fromHex("5D00000001")));
    QByteArray untouched = "untouched";
    QVERIFY(!container.getSectionData("Z", "1001", &untouched));
    QCOMPARE(untouched, QByteArray("untouched"));

    // One section per type: adding it with another version replaces it in place.
    QVERIFY(container.addSection("A", "2000", QByteArray("new")));
    QCOMPARE(container.sectionCount(), 2);
    QCOMPARE(container.sectionAt(0)->getVersion(), QStringLiteral("2000"));
}

void TestSoftSpaceSectioned::storesThatDoNotFitAreRefused()
{
    NewSoftSpaceBasicOper container(nullptr);
    QVERIFY(container.addSection("small", "1001", QByteArray("keep me")));
    const QByteArray header = container.headerImage();

    // Incompressible data beyond the section area (up to the hot-backup table).
    QVERIFY(!container.addSection("big", "1001", noise(0x63001, 2)));
    // Type names that the table cannot hold in its 7168 bytes.
    QString name;
    QRandomGenerator generator(3);
    // The letters must be random. One of 26 carries about 4.7 bits, so 16000 of them need some
    // 9400 bytes even when well compressed, more than the 7168 of the table. A repeated letter
    // would shrink to almost nothing and be accepted.
    for (int i = 0; i < 16000; ++i)
        name += QChar('a' + generator.bounded(26));
    QVERIFY(!container.addSection(name, "1001", QByteArray("x")));

    // A refused add must change nothing: same count, same header bytes, same first section.
    QCOMPARE(container.sectionCount(), 1);
    QCOMPARE(container.headerImage(), header);
    QCOMPARE(container.sectionAt(0)->getFileType(), QStringLiteral("small"));

    // A large section that compresses well is taken.
    QVERIFY(container.addSection("fits", "1001", QByteArray(200000, 'z')));
    QCOMPARE(container.sectionCount(), 2);
}

void TestSoftSpaceSectioned::twoScreensWrittenAndReadBackEqual()
{
    QList<ScreenDataInSoftSpace*> screens{hallScreen(), new ScreenDataInSoftSpace};
    screens.last()->setScrType(ScreenDataInSoftSpace::Simply);
    NewSoftSpaceOper writer(m_proxy.get());
    writer.setDeviceInfo(&m_device);
    // Before any screens are set there is nothing to write, so the call is refused and the null
    // context is never used.
    QVERIFY(!writer.writeScreenData(&Report::record, nullptr));
    QVERIFY(writer.setScreenDataList(&screens));
    Report written;
    QVERIFY(writer.writeScreenData(&Report::record, &written));
    QTRY_VERIFY_WITH_TIMEOUT(written.calls > 0, Bound);
    QVERIFY(written.result.isSuccess);
    QCOMPARE(written.result.commResult, 1);
    QCOMPARE(written.sender, static_cast<void*>(writer.container()));

    // On the card: the images of the container at device 1, nothing at device 0.
    Rig* rig = m_proxy->rig();
    const RigTarget one = RigTarget::deviceSpace(Port, 1);
    // Reads the card's memory directly, so the comparison does not depend on the container's own
    // reading.
    const QByteArray header = rig->peek(one, Base, 512);
    QCOMPARE(header.left(4), QByteArray("KDSD"));
    QCOMPARE(u16(header, 6), quint16(1001));
    QCOMPARE(u16(header, 8), quint16(7));
    QCOMPARE(header, writer.container()->headerImage());
    QCOMPARE(rig->peek(one, Base + 0x200, 7), QByteArray::fromHex("05005D00000001"));
    const QByteArray section = writer.container()->compressedSection("ScreenDataType");
    QCOMPARE(rig->peek(one, 0x05002000, section.size()), section);
    QCOMPARE(rig->peek(RigTarget::deviceSpace(Port, 0), Base, 512), QByteArray(512, '\0'));
    for (const RigLogEntry& e : requests())
        QCOMPARE(e.request.desAddr, quint16(1));

    m_proxy->rig()->clearLog();
    NewSoftSpaceOper reader(m_proxy.get());
    reader.setDeviceInfo(&m_device);
    Report read;
    // Makes the callback fetch the screens; read.listed tells afterwards whether that worked.
    read.oper = &reader;
    QVERIFY(reader.readScreenData(&Report::record, &read));
    waitForTheEnd(reader.container(), &read);
    QVERIFY(read.result.isSuccess);
    QVERIFY(read.listed);
    for (const RigLogEntry& e : requests())
        QVERIFY(!e.request.isWrite());

    QCOMPARE(read.screens.size(), 2);
    for (int s = 0; s < 2; ++s) {
        QCOMPARE(propertiesOf(read.screens.at(s)), propertiesOf(screens.at(s)));
        // Compared separately, because propertiesOf covers the Qt properties and not this plain
        // member.
        QCOMPARE(read.screens.at(s)->uuid, screens.at(s)->uuid);
    }
    // The cabinet without width is gone; DevID is the device's index.
    const auto& cabinets = read.screens.first()->cabinetInDeviceList;
    QCOMPARE(cabinets.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // The middle cabinet was dropped, so the two that were read are the written ones at 0 and
        // 2, hence i * 2. The written DevID of 9 is replaced by 1 in the expectation.
        QVariantMap expected = propertiesOf(screens.first()->cabinetInDeviceList.at(i * 2));
        expected.insert("DevID", 1u);
        QCOMPARE(propertiesOf(cabinets.at(i)), expected);
    }
    const auto& loads = read.screens.first()->onePortLoadInfoList;
    QCOMPARE(loads.size(), 2);
    QCOMPARE(propertiesOf(loads.at(1)), propertiesOf(screens.first()->onePortLoadInfoList.at(1)));
    QVERIFY(read.screens.last()->cabinetInDeviceList.isEmpty());

    // setScreenDataList leaves the screens with the caller, so the test frees its originals
    // itself; the ones that were read are freed by the Report.
    for (ScreenDataInSoftSpace* s : qAsConst(screens)) {
        s->clearChildLists();
        delete s;
    }
}

void TestSoftSpaceSectioned::readsACardOfAnotherWriter()
{
    // Sections with a gap between them, an empty one, and one at the very
    // end of the area.
    const QByteArray a = jsonOf(3);
    const QByteArray b = noise(700, 4);
    // The explicit address leaves a gap behind A, so a reader that took B to follow directly would
    // fetch the wrong bytes.
    Section second{"B", b};
    second.addr = Base + 0x30000;
    // With length 0 the address 0 is no error, although it lies outside the section area: there is
    // nothing to fetch there.
    Section empty{"E", QByteArray("ignored")};
    empty.destLength = 0;
    empty.srcLength = 0;
    empty.addr = 0;
    putCard(cardWith({{"A", a}, second, empty}));

    NewSoftSpaceBasicOper container(m_proxy.get());
    container.setDeviceInfo(&m_device);
    Report report;
    QVERIFY(runRead(&container, &report));
    QVERIFY(report.result.isSuccess);
    QCOMPARE(container.sectionCount(), 3);
    QByteArray out;
    QVERIFY(container.getSectionData("A", "1001", &out));
    QCOMPARE(out, a);
    QVERIFY(container.getSectionData("B", "1001", &out));
    QCOMPARE(out, b);
    QVERIFY(container.getSectionData("E", "1001", &out));
    // A section without bytes is listed but has no data, so the call falls back on the descriptor
    // text that begins with the type.
    QVERIFY(out.startsWith("E"));
    // No read of 0 bytes for the empty section; exactly the five reads.
    const QVector<RigLogEntry> log = requests();
    // Header, property block, table, A and B. The section reads follow the table's order and use
    // its addresses.
    QCOMPARE(log.size(), 5);
    QCOMPARE(log.at(3).request.address, Base + 0x2000);
    QCOMPARE(log.at(4).request.address, Base + 0x30000);
    QCOMPARE(log.at(4).request.length, container.compressedSection("B").size());
    // A read alone gives nothing to write.
    QVERIFY(!container.writeSoftSpace(&Report::record, &report));

    // A new version of A replaces the one the card had.
    QVERIFY(container.addSection("A", "2000", QByteArray("new")));
    QCOMPARE(container.sectionCount(), 3);
    QVERIFY(!container.getSectionData("A", "1001", &out));
    QVERIFY(container.getSectionData("A", "2000", &out));
    // The new A has not been read from a card, so the answer is its descriptor text and no longer
    // the data read before.
    QVERIFY(out != a);
    QVERIFY(out.startsWith("A"));

    // The write puts back what the read found; the empty section has no bytes to write.
    m_proxy->rig()->clearLog();
    Report written;
    QVERIFY(runWrite(&container, &written));
    QVERIFY(written.result.isSuccess);
    QStringList writes;
    for (const RigLogEntry& e : requests())
        writes << QStringLiteral("%1:%2").arg(e.request.address - Base, 0, 16).arg(e.request.length);
    QCOMPARE(writes, (QStringList{"0:512", "200:7", QStringLiteral("400:%1").arg(container.tableImage().size()),
                                  QStringLiteral("2000:%1").arg(container.compressedSection("A").size()),
                                  QStringLiteral("%1:%2")
                                      .arg(container.sectionAt(1)->getAddr() - Base, 0, 16)
                                      .arg(container.compressedSection("B").size())}));
    QCOMPARE(m_proxy->rig()->peek(RigTarget::deviceSpace(Port, 1), container.sectionAt(1)->getAddr(),
                                  container.compressedSection("B").size()),
             container.compressedSection("B"));
}

void TestSoftSpaceSectioned::writeAfterReadKeepsTheOtherSections()
{
    NewSoftSpaceBasicOper other(m_proxy.get());
    other.setDeviceInfo(&m_device);
    // Stands for data that the screen operator knows nothing about and has to carry through its
    // own write unchanged.
    const QByteArray backup = noise(900, 5);
    QVERIFY(other.addSection("BackupData", "1", backup));
    Report first;
    QVERIFY(runWrite(&other, &first));
    QVERIFY(first.result.isSuccess);

    // The screen operator reads the card, then writes its screens twice.
    NewSoftSpaceOper oper(m_proxy.get());
    oper.setDeviceInfo(&m_device);
    Report read;
    // The read makes the container take in BackupData. The table is written as a whole, so it must
    // list that section along with the screens.
    QVERIFY(oper.readScreenData(&Report::record, &read));
    waitForTheEnd(oper.container(), &read);
    QVERIFY(read.result.isSuccess);
    QList<ScreenDataInSoftSpace*> screens{hallScreen()};
    QVERIFY(oper.setScreenDataList(&screens));
    // The second call must replace the screen section and not add another one; the count below
    // stays at 2.
    QVERIFY(oper.setScreenDataList(&screens));
    QCOMPARE(oper.container()->sectionCount(), 2);
    Report written;
    QVERIFY(oper.writeScreenData(&Report::record, &written));
    waitForTheEnd(oper.container(), &written);
    QVERIFY(written.result.isSuccess);

    NewSoftSpaceBasicOper check(m_proxy.get());
    check.setDeviceInfo(&m_device);
    Report again;
    QVERIFY(runRead(&check, &again));
    QVERIFY(again.result.isSuccess);
    QCOMPARE(check.sectionCount(), 2);
    // The section that was on the card first keeps its place, and the screens are added behind it.
    QCOMPARE(check.sectionAt(0)->getFileType(), QStringLiteral("BackupData"));
    QByteArray out;
    QVERIFY(check.getSectionData("BackupData", "1", &out));
    QCOMPARE(out, backup);
    QVERIFY(check.getSectionData("ScreenDataType", "1001", &out));
    QCOMPARE(out, oper.screenJson());

    screens.first()->clearChildLists();
    delete screens.first();
}

void TestSoftSpaceSectioned::singleObjectReadsAsOneScreen()
{
    // A lone screen and a lone cabinet stand here as objects and not as arrays with one element;
    // both must be read as lists of one. The DevID of 3 gives way to the card's index, 1.
    const QByteArray json = R"({"ScreenDataInSoftSpace":{"UUID":"{00000000-0000-4000-8000-0000000000aa}",)"
                            R"("ScrType":1,"CabinetInDevice":{"Width":10,"Height":20,"XPos":5,"DevID":3}}})";
    putCard(cardWith({{"ScreenDataType", json}}));
    NewSoftSpaceOper oper(m_proxy.get());
    DeviceBaseInfo device(257, Port, 1, true, 4);
    oper.setDeviceInfo(&device);
    Report report;
    report.oper = &oper;
    QVERIFY(oper.readScreenData(&Report::record, &report));
    waitForTheEnd(oper.container(), &report);
    QVERIFY(report.listed);
    QCOMPARE(report.screens.size(), 1);
    const ScreenDataInSoftSpace* screen = report.screens.first();
    QCOMPARE(screen->getScrType(), ScreenDataInSoftSpace::Standard);
    QCOMPARE(screen->uuid, QUuid("{00000000-0000-4000-8000-0000000000aa}"));
    QCOMPARE(screen->cabinetInDeviceList.size(), 1);
    QCOMPARE(screen->cabinetInDeviceList.first()->getXPos(), 5u);
    QCOMPARE(screen->cabinetInDeviceList.first()->getDevID(), 1u);
}

void TestSoftSpaceSectioned::layoutFlag_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sectioned");
    // The first four bytes decide. Bytes after them are ignored, and fewer than four can never
    // match, so a short or empty reply counts as not sectioned.
    QTest::newRow("magic") << QByteArray("KDSD") << true;
    QTest::newRow("magic and more") << QByteArray("KDSD\x01\x02", 6) << true;
    QTest::newRow("three bytes") << QByteArray("KDS") << false;
    QTest::newRow("last byte differs") << QByteArray("KDSE") << false;
    QTest::newRow("old layout") << QByteArray("DSCI") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestSoftSpaceSectioned::layoutFlag()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, sectioned);
    QCOMPARE(NewSoftSpaceOper::isNewLayoutFlag(bytes), sectioned);
}

void TestSoftSpaceSectioned::screenListBeforeAnyRead()
{
    NewSoftSpaceOper oper(m_proxy.get());
    // The guarded pointer turns null if the object is deleted, which shows whether
    // getScreenDataList freed what was in the list.
    QPointer<ScreenDataInSoftSpace> held(new ScreenDataInSoftSpace);
    QList<ScreenDataInSoftSpace*> list{held.data()};
    // A failed call leaves the list alone, so the old entry is still in it. A null list is refused
    // as well.
    QVERIFY(!oper.getScreenDataList(&list));
    QCOMPARE(list.size(), 1);
    QVERIFY(!oper.getScreenDataList(nullptr));

    // A card with a screen section: the list is emptied, not freed, and refilled.
    putCard(cardWith({{"ScreenDataType", jsonOf(2)}}));
    oper.setDeviceInfo(&m_device);
    Report report;
    QVERIFY(oper.readScreenData(&Report::record, &report));
    waitForTheEnd(oper.container(), &report);
    QVERIFY(oper.getScreenDataList(&list));
    QVERIFY(!held.isNull());
    QCOMPARE(list.size(), 1);
    QVERIFY(list.first() != held.data());
    QCOMPARE(list.first()->cabinetInDeviceList.size(), 2);
    list.first()->clearChildLists();
    delete list.first();
    // The list was emptied without deleting its old entry, so that screen still belongs to the
    // test.
    delete held.data();
}

void TestSoftSpaceSectioned::badCardsFailCleanly_data()
{
    // A non-empty header replaces the built one, a non-null table replaces the table's text, and
    // fault is armed on the rig. comm, pack and ack are the expected parts of the result. In reads
    // the offsets and lengths are decimal, and "*" stands for any length: 8192 is the first
    // section at 0x2000.
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QList<Section>>("sections");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("comm");
    QTest::addColumn<int>("pack");
    QTest::addColumn<int>("ack");
    QTest::addColumn<QString>("reads"); // "offset:length ..." of the reads that went out

    const QByteArray none;
    const QList<Section> one{{"A", jsonOf(2)}};
    // The rows with a changed header start from this card and pass the same sections on, so apart
    // from the changed field the header fits the card that the test builds.
    const Card good = cardWith(one);
    const int tableLength = good.table.size();
    const QString firstReads = QStringLiteral("0:512 512:7 1024:%1").arg(tableLength);

    QByteArray header = good.header;
    header[4] = char(header.at(4) + 1);
    QTest::newRow("bad header check") << header << none << one << none << 1 << 0 << 0 << "0:512";
    QTest::newRow("blank card") << QByteArray(512, '\0') << none << one << none << 1 << 0 << 0 << "0:512";

    header = good.header;
    // A stated length of 0 does not stop the chain at the header: a read for the whole 512 bytes
    // of the block's room goes out before it fails. A length of 600 is refused at once.
    putU16(&header, 8, 0);
    QTest::newRow("property block length 0") << sealHeader(header) << none << one << none << 3 << 0 << 0
                                             << "0:512 512:512";
    header = good.header;
    putU16(&header, 8, 600);
    QTest::newRow("property block beyond its room") << sealHeader(header) << none << one << none << 3 << 0 << 0
                                                    << "0:512";
    header = good.header;
    putU32(&header, 12, 0xFFFFFFFFu);
    QTest::newRow("table length huge") << sealHeader(header) << none << one << none << 3 << 0 << 0 << "0:512";
    header = good.header;
    // One more than the 7168 bytes between 0x400 and 0x2000. The refusal comes before a read for
    // the table, and also before the one for the property block.
    putU32(&header, 12, 7169);
    QTest::newRow("table beyond its room") << sealHeader(header) << none << one << none << 3 << 0 << 0 << "0:512";
    header = good.header;
    putU32(&header, 16, 0x7FFFFFFFu);
    QTest::newRow("table text length huge") << sealHeader(header) << none << one << none << 3 << 0 << 0 << "0:512";
    header = good.header;
    // All lengths are within their limits here, so the mistake only shows when the unpacked table
    // ends ten bytes early. That is why all three reads are expected.
    putU32(&header, 16, u32(header, 16) + 10);
    QTest::newRow("table text longer than the table") << sealHeader(header) << none << one << none << 1 << 6 << 0
                                                      << firstReads;

    QTest::newRow("table lists nothing") << QByteArray() << QByteArray("{}") << one << none << 1 << 0 << 0
                                         << "0:512 512:7 1024:*";
    QTest::newRow("table is no JSON") << QByteArray() << QByteArray("not json at all") << one << none << 1 << 0 << 0
                                      << "0:512 512:7 1024:*";
    QTest::newRow("table lists a type twice") << QByteArray() << none << QList<Section>{{"A", "a"}, {"A", "b"}}
                                              << none << 3 << 0 << 0 << "0:512 512:7 1024:*";

    Section s{"A", jsonOf(2)};
    // In the rows on section lengths and addresses the table itself is valid. The entry must be
    // refused before its read goes out, so the expected reads end with the table.
    s.destLength = 0x7FFFFFFF;
    QTest::newRow("section length huge") << QByteArray() << none << QList<Section>{s} << none << 3 << 0 << 0
                                         << "0:512 512:7 1024:*";
    s = Section{"A", jsonOf(2)};
    // Starts ten bytes before the end of the section area, so the start address is allowed and
    // only the end is not. A check of the address alone would let it through.
    s.addr = Base + 0x65000 - 10;
    QTest::newRow("section into the backup table") << QByteArray() << none << QList<Section>{s} << none << 3 << 0
                                                   << 0 << "0:512 512:7 1024:*";
    s = Section{"A", jsonOf(2)};
    s.addr = Base + 0x1000;
    QTest::newRow("section over the table") << QByteArray() << none << QList<Section>{s} << none << 3 << 0 << 0
                                            << "0:512 512:7 1024:*";
    s = Section{"A", jsonOf(2)};
    s.srcLength = 0x7FFFFFFF;
    QTest::newRow("section data length huge") << QByteArray() << none << QList<Section>{s} << none << 3 << 0 << 0
                                              << "0:512 512:7 1024:*";
    s = Section{"A", jsonOf(40)};
    // Length and check match the 60 stored bytes, so the section is read and passes its check, and
    // then fails in the decompression.
    s.keepBytes = 60;
    QTest::newRow("truncated section stream") << QByteArray() << none << QList<Section>{s} << none << 1 << 6 << 0
                                              << "0:512 512:7 1024:* 8192:60";
    s = Section{"A", jsonOf(2)};
    // The stored bytes are good and only the check in the table is one too high, so the result
    // shows no decompression error in pack, unlike the rows before and after it.
    s.checkDelta = 1;
    QTest::newRow("section check") << QByteArray() << none << QList<Section>{s} << none << 1 << 0 << 0
                                   << "0:512 512:7 1024:* 8192:*";
    s = Section{"A", jsonOf(2)};
    s.srcLength = jsonOf(2).size() + 1;
    QTest::newRow("section shorter than stated") << QByteArray() << none << QList<Section>{s} << none << 1 << 6 << 0
                                                 << "0:512 512:7 1024:* 8192:*";

    QTest::newRow("short header reply") << QByteArray() << none << one
                                        << QByteArray(R"({"kind":"short","by":12,"select":{"addr":"0x05000000"}})")
                                        << 3 << 0 << 0 << "0:512";
    // The selector names the operation as well as the address, so only the read of the table is
    // hit. The card's own code must come through in ack.
    QTest::newRow("refused table read")
        << QByteArray() << none << one
        << QByteArray(R"({"kind":"reply","ack":3,"select":{"addr":"0x05000400","op":"read"}})") << 1 << 0 << 3
        << firstReads;
    QTest::newRow("failing section read")
        << QByteArray() << none << one
        << QByteArray(R"({"kind":"reply","pack":255,"select":{"addr":"0x05002000","op":"read"}})") << 1 << 255 << 0
        << "0:512 512:7 1024:* 8192:*";
}

void TestSoftSpaceSectioned::badCardsFailCleanly()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, table);
    QFETCH(QList<Section>, sections);
    QFETCH(QByteArray, fault);
    QFETCH(int, comm);
    QFETCH(int, pack);
    QFETCH(int, ack);
    QFETCH(QString, reads);

    Card card = cardWith(sections, table);
    if (!header.isEmpty())
        card.header = header;
    putCard(card);
    if (!fault.isEmpty())
        QVERIFY(m_proxy->rig()->armFault(QJsonDocument::fromJson(fault).object()) > 0);

    // What the container holds must survive the failed read.
    NewSoftSpaceBasicOper container(m_proxy.get());
    container.setDeviceInfo(&m_device);
    // Gives the container something to lose. A read has to collect the card's data aside and take
    // it over only at the very end; otherwise a failure halfway would leave a mix of both.
    QVERIFY(container.addSection("Mine", "7", QByteArray("kept")));
    const QByteArray image = container.headerImage();

    Report report;
    QVERIFY(runRead(&container, &report));
    QVERIFY(!report.result.isSuccess);
    QCOMPARE(report.result.commResult, comm);
    QCOMPARE(report.result.packageResult, pack);
    QCOMPARE(report.result.ackCode, ack);

    QStringList sent;
    for (const RigLogEntry& e : requests()) {
        // A failed read must not try to repair the card, so no write is allowed among the
        // requests.
        QVERIFY(!e.request.isWrite());
        sent << QStringLiteral("%1:%2").arg(e.request.address - Base).arg(e.request.length);
    }
    QStringList expected = reads.split(' ');
    QCOMPARE(sent.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        // Compressed lengths depend on the data, so rows ending in ":*" fix the offset only. The
        // number of requests has been compared before, which keeps the index within both lists.
        if (expected.at(i).endsWith(":*"))
            QCOMPARE(sent.at(i).section(':', 0, 0), expected.at(i).section(':', 0, 0));
        else
            QCOMPARE(sent.at(i), expected.at(i));
    }

    QCOMPARE(container.sectionCount(), 1);
    QCOMPARE(container.sectionAt(0)->getFileType(), QStringLiteral("Mine"));
    QCOMPARE(container.headerImage(), image);
    QByteArray out;
    // The card's section must not be visible even where it was already fetched before the failure.
    QVERIFY(!container.getSectionData("A", "1001", &out));
}

void TestSoftSpaceSectioned::silentCardEndsTheRead()
{
    putCard(cardWith({{"A", jsonOf(1)}}));
    // The header is answered and the property block at 0x200 is not, so the chain is under way
    // when it falls silent. It must still end with a report, and that report must say timeout.
    QVERIFY(m_proxy->rig()->armFault(
                QJsonDocument::fromJson(R"({"kind":"silence","select":{"addr":"0x05000200"}})").object())
            > 0);
    NewSoftSpaceBasicOper container(m_proxy.get());
    container.setDeviceInfo(&m_device);
    Report report;
    QVERIFY(runRead(&container, &report));
    QVERIFY(!report.result.isSuccess);
    QCOMPARE(report.result.commResult, int(CommResults::timeout));
}

void TestSoftSpaceSectioned::refusedSendsEndTheChain_data()
{
    QTest::addColumn<bool>("write");
    // Counts the sends of a chain: 1 is the header, 2 the property block, 3 the table and 4 the
    // first section, for reading and writing alike.
    QTest::addColumn<int>("refuseAt");
    QTest::addColumn<bool>("started");
    QTest::newRow("read: header") << false << 1 << false;
    QTest::newRow("read: property block") << false << 2 << true;
    QTest::newRow("read: section") << false << 4 << true;
    QTest::newRow("write: header") << true << 1 << false;
    QTest::newRow("write: table") << true << 3 << true;
    QTest::newRow("write: section") << true << 4 << true;
}

void TestSoftSpaceSectioned::refusedSendsEndTheChain()
{
    QFETCH(bool, write);
    QFETCH(int, refuseAt);
    QFETCH(bool, started);
    putCard(cardWith({{"A", jsonOf(1)}}));
    RefusingProxy proxy(m_proxy.get(), refuseAt);
    NewSoftSpaceBasicOper container(&proxy);
    container.setDeviceInfo(&m_device);
    QVERIFY(container.addSection("B", "1001", QByteArray("to the card")));
    Report report;
    const bool sent = write ? container.writeSoftSpace(&Report::record, &report)
                            : container.readSoftSpace(&Report::record, &report);
    // A refusal of the first send is told by the return value alone, and the callback never comes.
    // Once the first request is out the call has returned true, and a later refusal arrives
    // through the callback as sendError. A caller therefore hears of a failure exactly once.
    QCOMPARE(sent, started);
    if (!started) {
        QCoreApplication::processEvents();
        QCOMPARE(report.calls, 0);
        QVERIFY(!container.isBusy());
        QCOMPARE(requests().size(), 0);
        return;
    }
    waitForTheEnd(&container, &report);
    QVERIFY(!report.result.isSuccess);
    QCOMPARE(report.result.packageResult, int(PackageResults::sendError));
    // The refused send did not reach the rig and nothing was sent after it: refused at 4, the log
    // holds 3 requests.
    QCOMPARE(requests().size(), refuseAt - 1);
}

void TestSoftSpaceSectioned::failedWriteStopsTheChain()
{
    NewSoftSpaceBasicOper container(m_proxy.get());
    container.setDeviceInfo(&m_device);
    Report none;
    // With no section stored there are no images, so the write is refused before any request goes
    // out.
    QVERIFY(!container.writeSoftSpace(&Report::record, &none));
    QCOMPARE(requests().size(), 0);

    QVERIFY(container.addSection("A", "1001", jsonOf(5)));
    QVERIFY(m_proxy->rig()->armFault(
                QJsonDocument::fromJson(R"({"kind":"reply","ack":3,"select":{"addr":"0x05000400","op":"write"}})")
                    .object())
            > 0);
    Report report;
    QVERIFY(runWrite(&container, &report));
    QVERIFY(!report.result.isSuccess);
    QCOMPARE(report.result.ackCode, 3);
    const QVector<RigLogEntry> log = requests();
    // Header, property block and the refused table. The section must not follow, since the table
    // that describes it was not taken by the card.
    QCOMPARE(log.size(), 3);
    QCOMPARE(log.last().request.address, Base + 0x400);
    // The images stay for another try.
    QVERIFY(!container.headerImage().isEmpty());
}

void TestSoftSpaceSectioned::oneChainAtATime()
{
    putCard(cardWith({{"A", jsonOf(1)}}));
    NewSoftSpaceBasicOper container(m_proxy.get());
    container.setDeviceInfo(&m_device);
    Report report;
    QVERIFY(container.readSoftSpace(&Report::record, &report));
    Report second;
    // While a chain runs, the container refuses another read, a write and a change of its
    // sections, as all of them would touch the state the chain works on. Refused calls never
    // report, so the second Report stays at 0 calls.
    QVERIFY(!container.readSoftSpace(&Report::record, &second));
    QVERIFY(!container.writeSoftSpace(&Report::record, &second));
    QVERIFY(!container.addSection("B", "1001", QByteArray("x")));
    waitForTheEnd(&container, &report);
    QVERIFY(report.result.isSuccess);
    QCOMPARE(second.calls, 0);
    // The same add that was refused above works as soon as the chain has reported.
    QVERIFY(container.addSection("B", "1001", QByteArray("x")));
}

// Runs the tests under a QCoreApplication, which supplies the event loop for requests and timeouts
// without needing a display. The moc file is included below because the Q_OBJECT class is defined
// in this source file.
QTEST_GUILESS_MAIN(TestSoftSpaceSectioned)
#include "tst_softspace_sectioned.moc"
