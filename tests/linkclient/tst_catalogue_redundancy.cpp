// Redundancy, master/slave and link status: every builder's fields and
// bytes, the master/slave byte addresses, the refused ports, and the status
// parsers on good, failed and edge replies.

#include "CatalogueTestSupport.h"

#include <limits>
#include <tuple>

namespace {

using namespace CatalogueTest;

using ListParser = std::function<bool(PackageRequestReadData*, QList<bool>&, QList<bool>&)>;

// A common reply line from which the test replies are made. Calling it with data returns a
// package; the optional arguments replace, in this order, the comm status, the package status, the
// ack value and the announced length.
const ReplyLine reply(QStringLiteral("41,COM7,0,254,3,0,0,512,30,0,read,2345,T"));

// Ways in which a reply can be bad apart from its own data length. None is also used in the
// failure table, for replies whose only defect is a wrong number of bytes.
enum class Fault { None, Ack, Comm, Pack, Announced };

// Builds a reply with one defect and leaves everything else good, so a failed parse can be traced
// to that defect. The caller owns the package and puts it in a PackageGuard.
PackageRequestReadData* faulty(const QByteArray& data, Fault fault)
{
    switch (fault) {
    case Fault::None: return reply(data);
    case Fault::Ack: return reply(data, QStringLiteral("ok"), QStringLiteral("ok"), 2);
    case Fault::Comm: return reply(data, QStringLiteral("lengthErr"));
    case Fault::Pack: return reply(data, QStringLiteral("ok"), QStringLiteral("abort"));
    case Fault::Announced:
        // Building this reply logs a warning, so the expectation is registered before the call
        // that triggers it. It belongs here because no other fault causes that message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("announces")));
        // One byte is dropped while the full length is still announced: a four-byte reply carries
        // three bytes and claims four.
        return reply(data.left(data.size() - 1), QStringLiteral("ok"), QStringLiteral("ok"), 0, data.size());
    }
    // Reached only for a value outside the enum; each listed case returns above.
    return nullptr;
}

// Turns a pattern into a list with one entry per character: "TFTF" gives true, false, true, false.
// Characters other than T count as false, and an empty string gives an empty list.
QList<bool> flags(const char* pattern)
{
    QList<bool> list;
    for (const char* c = pattern; *c; ++c)
        list.append(*c == 'T');
    return list;
}

// Single-list parsers fill the first list only.
ListParser single(bool (*parser)(PackageRequestReadData*, QList<bool>&))
{
    // The second list is accepted but never touched, so parsers() can check for both kinds of
    // parser that it holds what the row expects.
    return [parser](PackageRequestReadData* r, QList<bool>& first, QList<bool>&) { return parser(r, first); };
}

} // namespace

// Qt needs these declarations before the types can be used as table columns, and they must stand
// outside any namespace.
Q_DECLARE_METATYPE(ListParser)
Q_DECLARE_METATYPE(Fault)

class TestCatalogueRedundancy : public QObject
{
    Q_OBJECT

private slots:
    void builders_data();
    void builders();
    void refusedPorts_data();
    void refusedPorts();
    void parsers_data();
    void parsers();
    void failedReplies_data();
    void failedReplies();
    void slaveTest_data();
    void slaveTest();
};

void TestCatalogueRedundancy::builders_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<Expect>("expect");

    using P = TGProtocolParser;
    // The rows store lambdas that run later, in builders(), when these locals are gone. They
    // capture with [=], which copies the strings even though port and tag are references here.
    const QString& port = kPort;
    const QString& tag = kTag;
    const auto d = kDevice;
    const auto t = kTimeout;
    // On the wire the role is a whole byte per port: 80 makes the port a slave and 00 makes it the
    // master.
    const QByteArray slave = QByteArray::fromHex("80");
    const QByteArray master = QByteArray::fromHex("00");

    // The 16 ports lie in three separate banks: 0 to 3 start at 0x02000018, 4 to 7 at 0x02000098,
    // 8 to 15 at 0x02000100. Port 5 is thus 0x02000098 + 1 and port 11 is 0x02000100 + 3. The list
    // includes the first and last port of each bank, where a wrong split would show.
    const QList<QPair<int, quint32>> roles = {{0, 0x02000018}, {3, 0x0200001B}, {4, 0x02000098}, {5, 0x02000099},
                                              {7, 0x0200009B}, {8, 0x02000100}, {11, 0x02000103},
                                              {15, 0x02000107}};
    for (const auto& role : roles) {
        const int n = role.first;
        QTest::newRow(qPrintable(QStringLiteral("SetMasterOrSlave %1 slave").arg(n)))
            << Build([=](bool bc) { return P::SetMasterOrSlave(port, d, t, tag, bc, n, false); })
            << writeS(role.second, Bc::Arg, slave);
        QTest::newRow(qPrintable(QStringLiteral("SetMasterOrSlave %1 master").arg(n)))
            << Build([=](bool bc) { return P::SetMasterOrSlave(port, d, t, tag, bc, n, true); })
            << writeS(role.second, Bc::Arg, master);
    }

    // This builder writes the whole bank that contains the port, from the bank's first address and
    // with the same role in every byte. Port 9 as slave gives eight bytes of 80 at 0x02000100,
    // port 3 as master four bytes of 00 at 0x02000018.
    const QList<std::tuple<int, bool, quint32, QByteArray>> banks = {
        {9, false, 0x02000100, QByteArray(8, '\x80')}, {4, true, 0x02000098, QByteArray(4, '\0')},
        {0, false, 0x02000018, QByteArray(4, '\x80')}, {3, true, 0x02000018, QByteArray(4, '\0')},
        {7, false, 0x02000098, QByteArray(4, '\x80')}, {8, true, 0x02000100, QByteArray(8, '\0')},
        {15, false, 0x02000100, QByteArray(8, '\x80')},
        // Past the device the bank of the nearest end is written.
        {16, true, 0x02000100, QByteArray(8, '\0')}, {-1, false, 0x02000018, QByteArray(4, '\x80')}};
    for (const auto& bank : banks) {
        const int n = std::get<0>(bank);
        const bool isMaster = std::get<1>(bank);
        QTest::newRow(qPrintable(QStringLiteral("setMasterOrSlaveForDevMaster %1 %2")
                                     .arg(n)
                                     .arg(isMaster ? QStringLiteral("master") : QStringLiteral("slave"))))
            << Build([=](bool bc) { return P::setMasterOrSlaveForDevMaster(port, d, t, tag, bc, n, isMaster); })
            << writeS(std::get<2>(bank), Bc::Arg, std::get<3>(bank));
    }

    using Read = PackageRequestReadData* (*)(const QString&, unsigned char, int, const QString&);
    // Each entry gives a read's start address and byte count. The combined reads span the single
    // ones: 0x1E and 0x1F lie side by side, so two bytes do for ports 1 to 8. For ports 9 to 16
    // the two parts are at 0x120 and 0x126, so eight bytes are read.
    const QList<std::tuple<const char*, Read, quint32, int>> reads = {
        {"readsenderMasterOrSlavePort0_3", &P::readsenderMasterOrSlavePort0_3, 0x02000018, 4},
        {"readsenderMasterOrSlavePort4_7", &P::readsenderMasterOrSlavePort4_7, 0x02000098, 4},
        {"readsenderMasterOrSlavePort8_15", &P::readsenderMasterOrSlavePort8_15, 0x02000100, 8},
        {"readsenderRedundantStatus1_4", &P::readsenderRedundantStatus1_4, 0x0200001E, 1},
        {"readsenderRedundantStatus5_8", &P::readsenderRedundantStatus5_8, 0x0200009E, 1},
        {"readsenderRedundantStatus9_16", &P::readsenderRedundantStatus9_16, 0x02000120, 2},
        {"readsenderPortLinkStatus1_4", &P::readsenderPortLinkStatus1_4, 0x0200001F, 1},
        {"readsenderPortLinkStatus5_8", &P::readsenderPortLinkStatus5_8, 0x0200009F, 1},
        {"readsenderPortLinkStatus9_16", &P::readsenderPortLinkStatus9_16, 0x02000126, 2},
        {"readsenderLinkRedundantStatus1_4", &P::readsenderLinkRedundantStatus1_4, 0x0200001E, 2},
        {"readsenderLinkRedundantStatus5_8", &P::readsenderLinkRedundantStatus5_8, 0x0200009E, 2},
        {"readsenderLinkRedundantStatus9_16", &P::readsenderLinkRedundantStatus9_16, 0x02000120, 8},
        {"readOPTPortStatus", &P::readOPTPortStatus, 0x020001D7, 1},
    };
    for (const auto& read : reads) {
        // Copies the function pointer out of the tuple so that the lambda holds its own value. The
        // lambda ignores its bool because these read builders have no such parameter.
        const Read builder = std::get<1>(read);
        QTest::newRow(std::get<0>(read)) << Build([=](bool) { return builder(port, d, t, tag); })
                                         << readS(std::get<2>(read), std::get<3>(read));
    }
}

void TestCatalogueRedundancy::builders()
{
    QFETCH(Build, build);
    QFETCH(Expect, expect);
    verifyBuilder(build, expect, AddressAsHex);
}

// A port the sending card does not have would change another port's role.
void TestCatalogueRedundancy::refusedPorts_data()
{
    // -1 and 16 lie just outside the valid 0 to 15, and INT_MIN checks that a huge negative port
    // is caught before it is used to work out an address.
    QTest::addColumn<int>("port");
    QTest::newRow("-1") << -1;
    QTest::newRow("16") << 16;
    QTest::newRow("100") << 100;
    QTest::newRow("INT_MIN") << std::numeric_limits<int>::min();
}

void TestCatalogueRedundancy::refusedPorts()
{
    QFETCH(int, port);
    // Both roles are tried, since the refusal must depend on the port alone.
    for (bool master : {true, false}) {
        // One expectation covers one message, so it is registered again on each pass and before
        // the builder is called.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("SetMasterOrSlave.*refused")));
        PackageRequestWriteData* package =
            TGProtocolParser::SetMasterOrSlave(kPort, kDevice, kTimeout, kTag, false, port, master);
        // The guard is in place before QVERIFY, which returns at once on failure and would
        // otherwise leak a package built by mistake.
        PackageGuard guard{package};
        QVERIFY(!package);
    }
}

void TestCatalogueRedundancy::parsers_data()
{
    // Each row holds a parser, the reply bytes and the flags that must be added to the first and
    // second list. For single-list parsers the last column is empty.
    QTest::addColumn<ListParser>("parser");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<bool>>("first");
    QTest::addColumn<QList<bool>>("second");

    using P = TGProtocolParser;
    const ListParser roles0 = single(&P::parsereadsenderMasterOrSlavePort0_3);
    const ListParser roles4 = single(&P::parsereadsenderMasterOrSlavePort4_7);
    const ListParser roles8 = single(&P::parsereadsenderMasterOrSlavePort8_15);
    const ListParser redundancy1 = single(&P::parsereadsenderRedundantStatus1_4);
    const ListParser redundancy5 = single(&P::parsereadsenderRedundantStatus5_8);
    const ListParser redundancy9 = single(&P::parsereadsenderRedundantStatus9_16);
    const ListParser link1 = single(&P::parsereadsenderPortLinkStatus1_4);
    const ListParser link5 = single(&P::parsereadsenderPortLinkStatus5_8);
    const ListParser link9 = single(&P::parsereadsenderPortLinkStatus9_16);
    // The combined parsers already take two lists, so they fit ListParser without the single()
    // wrapper.
    const ListParser combined1 = &P::parsereadsenderLinkRedundantStatus1_4;
    const ListParser combined5 = &P::parsereadsenderLinkRedundantStatus5_8;
    const ListParser combined9 = &P::parsereadsenderLinkRedundantStatus9_16;

    auto hex = [](const char* text) { return QByteArray::fromHex(text); };
    // One byte per port, and bit 7 alone decides: 80 and FF are slaves, 00 and 7F are not.
    QTest::newRow("MasterOrSlave0_3 80 00 FF 7F") << roles0 << hex("8000FF7F") << flags("TFTF") << flags("");
    QTest::newRow("MasterOrSlave4_7 80 00 FF 7F") << roles4 << hex("8000FF7F") << flags("TFTF") << flags("");
    // Ports with stray low bits: 81 and C0 have bit 7 set and count as slaves, 01 and 40 do not.
    QTest::newRow("MasterOrSlave4_7 01 81 C0 40") << roles4 << hex("0181C040") << flags("FTTF") << flags("");
    QTest::newRow("MasterOrSlave8_15") << roles8 << hex("8000FF7F0181C040") << flags("TFTFFTTF") << flags("");
    // Fields low bits first: 0x86 is 2, 1, 0, 2.
    QTest::newRow("RedundantStatus1_4 86") << redundancy1 << hex("86") << flags("TFFT") << flags("");
    // Each two-bit field is 3 here, and the result is still false. Only a field of exactly 2
    // counts, so testing the upper bit alone would be wrong.
    QTest::newRow("RedundantStatus1_4 FF") << redundancy1 << hex("FF") << flags("FFFF") << flags("");
    QTest::newRow("RedundantStatus1_4 AA") << redundancy1 << hex("AA") << flags("TTTT") << flags("");
    QTest::newRow("RedundantStatus5_8 86") << redundancy5 << hex("86") << flags("TFFT") << flags("");
    // 0x24 is 00 10 01 00 in binary. Read from the low end the fields are 0, 1, 2, 0, so just the
    // third flag is true.
    QTest::newRow("RedundantStatus5_8 24") << redundancy5 << hex("24") << flags("FFTF") << flags("");
    // The second byte continues the list: 0x28 holds 0, 2, 2, 0 from the low end and adds F T T F
    // after the first byte's four flags.
    QTest::newRow("RedundantStatus9_16 86 28") << redundancy9 << hex("8628") << flags("TFFTFTTF") << flags("");
    // Link status uses one bit per port in the low half of the byte, bit 0 first: 5 is 0101 and
    // gives T F T F. The high half is set to F to show that it is ignored.
    QTest::newRow("PortLinkStatus1_4 F5") << link1 << hex("F5") << flags("TFTF") << flags("");
    QTest::newRow("PortLinkStatus1_4 0F") << link1 << hex("0F") << flags("TTTT") << flags("");
    QTest::newRow("PortLinkStatus5_8 F5") << link5 << hex("F5") << flags("TFTF") << flags("");
    QTest::newRow("PortLinkStatus5_8 F8") << link5 << hex("F8") << flags("FFFT") << flags("");
    // Each byte supplies four ports, not eight: F5 gives T F T F and 0C gives F F T T.
    QTest::newRow("PortLinkStatus9_16 F5 0C") << link9 << hex("F50C") << flags("TFTFFFTT") << flags("");
    // The first byte holds the two-bit redundancy fields and goes to the first list; the second
    // holds the link bits and goes to the second list.
    QTest::newRow("LinkRedundantStatus1_4") << combined1 << hex("86F5") << flags("TFFT") << flags("TFTF");
    QTest::newRow("LinkRedundantStatus5_8") << combined5 << hex("0803") << flags("FTFF") << flags("TTFF");
    // Bytes 0 and 1 (02 20) set the first and seventh redundancy flags; bytes 6 and 7 (01 08) set
    // the first and eighth link flags.
    QTest::newRow("LinkRedundantStatus9_16 example")
        << combined9 << hex("0220000000000108") << flags("TFFFFFTF") << flags("TFFFFFFT");
    // Bytes 2 to 5 are not status; only bytes 0-1 and 6-7 count.
    QTest::newRow("LinkRedundantStatus9_16 middle ignored")
        << combined9 << hex("0000AAAA0F0F0000") << flags("FFFFFFFF") << flags("FFFFFFFF");
}

void TestCatalogueRedundancy::parsers()
{
    QFETCH(ListParser, parser);
    QFETCH(QByteArray, data);
    QFETCH(QList<bool>, first);
    QFETCH(QList<bool>, second);

    PackageRequestReadData* package = reply(data);
    PackageGuard guard{package};
    // The lists keep what they held; the new flags follow.
    QList<bool> a{true, false};
    // The two lists start with different contents, so results added to the wrong list, or a list
    // that was cleared first, would show in the comparisons.
    QList<bool> b{false};
    QVERIFY(parser(package, a, b));
    QCOMPARE(a, QList<bool>({true, false}) + first);
    // For the single-list parsers second is empty, so this checks that b still holds just its one
    // starting entry.
    QCOMPARE(b, QList<bool>({false}) + second);
}

void TestCatalogueRedundancy::failedReplies_data()
{
    QTest::addColumn<ListParser>("parser");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Fault>("fault");

    using P = TGProtocolParser;
    // The number is the exact reply length that the parser needs; the rows below derive the short
    // and the long reply from it.
    const QList<std::tuple<const char*, ListParser, int>> parsers = {
        {"MasterOrSlave0_3", single(&P::parsereadsenderMasterOrSlavePort0_3), 4},
        {"MasterOrSlave4_7", single(&P::parsereadsenderMasterOrSlavePort4_7), 4},
        {"MasterOrSlave8_15", single(&P::parsereadsenderMasterOrSlavePort8_15), 8},
        {"RedundantStatus1_4", single(&P::parsereadsenderRedundantStatus1_4), 1},
        {"RedundantStatus5_8", single(&P::parsereadsenderRedundantStatus5_8), 1},
        {"RedundantStatus9_16", single(&P::parsereadsenderRedundantStatus9_16), 2},
        {"PortLinkStatus1_4", single(&P::parsereadsenderPortLinkStatus1_4), 1},
        {"PortLinkStatus5_8", single(&P::parsereadsenderPortLinkStatus5_8), 1},
        {"PortLinkStatus9_16", single(&P::parsereadsenderPortLinkStatus9_16), 2},
        {"LinkRedundantStatus1_4", ListParser(&P::parsereadsenderLinkRedundantStatus1_4), 2},
        {"LinkRedundantStatus5_8", ListParser(&P::parsereadsenderLinkRedundantStatus5_8), 2},
        {"LinkRedundantStatus9_16", ListParser(&P::parsereadsenderLinkRedundantStatus9_16), 8},
    };
    for (const auto& parser : parsers) {
        const QString name = QLatin1String(std::get<0>(parser));
        const int n = std::get<2>(parser);
        // The filler forms a well-formed reply for each of these parsers, so a failure has to come
        // from the length or the fault and not from the contents.
        const QByteArray good(n, '\x86');
        // Adds a row named after parser and defect, with the parser column already filled, and
        // returns it so that the data and fault can be streamed in. For one-byte parsers the short
        // reply is empty. The long one has a byte too many, so the length must match exactly.
        auto row = [&](const char* what) {
            return &(QTest::newRow(qPrintable(name + QLatin1Char(' ') + QLatin1String(what))) << std::get<1>(parser));
        };
        *row("one short") << good.left(n - 1) << Fault::None;
        *row("one long") << good + QByteArray(1, '\x86') << Fault::None;
        *row("ack 2") << good << Fault::Ack;
        *row("comm lengthErr") << good << Fault::Comm;
        *row("package abort") << good << Fault::Pack;
        *row("announces more than it carries") << good << Fault::Announced;
    }
}

void TestCatalogueRedundancy::failedReplies()
{
    QFETCH(ListParser, parser);
    QFETCH(QByteArray, data);
    QFETCH(Fault, fault);

    PackageRequestReadData* package = faulty(data, fault);
    PackageGuard guard{package};
    // The lists start filled, and with different sizes, to show that a failed parse neither clears
    // nor extends them.
    QList<bool> a{true};
    QList<bool> b{true, true};
    QVERIFY(!parser(package, a, b));
    QCOMPARE(a, QList<bool>({true}));
    QCOMPARE(b, QList<bool>({true, true}));
    // A null package must give false as well, without adding to the list.
    QVERIFY(!parser(nullptr, a, b));
    QCOMPARE(a.size(), 1);
}

void TestCatalogueRedundancy::slaveTest_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("slave");
    // Only bit 7 matters: 0x80 is a slave by that bit alone, while 0x7F has all the others set and
    // is not.
    QTest::newRow("80") << 0x80 << true;
    QTest::newRow("7F") << 0x7F << false;
    QTest::newRow("FF") << 0xFF << true;
    QTest::newRow("00") << 0x00 << false;
}

void TestCatalogueRedundancy::slaveTest()
{
    QFETCH(int, value);
    QFETCH(bool, slave);
    // The column is an int, so the value is narrowed to the unsigned byte that the function works
    // on; the rows stay within 0x00 to 0xFF and lose nothing.
    QCOMPARE(TGProtocolParser::GetIsSalve(static_cast<unsigned char>(value)), slave);
}

QTEST_GUILESS_MAIN(TestCatalogueRedundancy)
#include "tst_catalogue_redundancy.moc"
