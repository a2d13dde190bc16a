#include "VellEnumDefine.h"

#include <QMetaEnum>
#include <QtTest>

#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<const char *, int>>;

// Key names travel in files and are looked up by name at run time, so both
// the names and the values are checked in declaration order.
const Entries CardTypes = {
    {"CorvaL", 0x0001},        {"CorvaM", 0x0101},       {"HDMICard", 0x1101},
    {"Scanner", 0x4101},       {"TVCard", 0x2101},       {"FunctionCard", 0x8101},
    {"VirtualSender", 0x3101}, {"VeloraHD", 0x6101},     {"VantaA", 0x6102},
    {"TarnB", 0x6103},         {"TarnC", 0x6104},        {"PrylA", 0x6105},
    {"PrylB", 0x6106},         {"PrylD", 0x6107},        {"TarnA", 0x6108},
    {"VelDeep", 0x6110},       {"HDMICard6P", 0x9101},   {"Emra", 0x1102},
    {"PrylC", 0x6109},         {"CorvaU", 0x1103},       {"KelpA", 0x6112},
    {"KelpB", 0x6113},         {"Dorin", 0x6114},        {"OmniA", 0x7101},
    {"OmniB", 0x7102},         {"OmniC", 0x7103},        {"TKRelay", 0x6115},
    {"D_Quill", 0x7201},       {"VantaB", 0x7105},       {"CorvaW", 0x1104},
    {"PrylF", 0x6117},         {"PrylE", 0x6116},        {"KelpC", 0x6118},
    {"KelpD", 0x6119},         {"Unknown", 0x00FF},
};

const Entries CommunicationTypes = {
    {"COMPort", 0}, {"EthernetMACDirectly", 1}, {"WanLanNet", 2}, {"UsbDevice", 3},
};

const Entries ChipTypes = {
    {"Chip_CommonBase", 0}, {"Chip_MBI5028", 1},   {"Chip_MBI5030", 2},   {"Chip_MBI5036", 3},
    {"Chip_MBI5040", 4},    {"Chip_MBI5042", 5},   {"Chip_MBI5050", 6},   {"Chip_MBI5167", 7},
    {"Chip_DM13H", 8},      {"Chip_P2518", 9},     {"Chip_SUM2017", 10},  {"Chip_P2510", 11},
    {"Chip_RFT3630", 12},   {"Chip_MBI5034", 13},  {"Chip_SUM2018", 14},  {"Chip_SUM2030", 15},
    {"Chip_MBI5037", 16},   {"Chip_MBI5039", 17},  {"Chip_MY9268", 18},   {"Chip_SCL8060", 19},
    {"Chip_MBI5224", 20},   {"Chip_MBI5051", 21},  {"Chip_MBI5052", 22},  {"Chip_MBI5053", 23},
    {"Chip_MY9266", 24},    {"Chip_MY9269", 25},   {"Chip_MBI5042B", 26}, {"Chip_MBI5045", 27},
    {"Chip_SUM2032", 28},   {"Chip_MBI5152", 29},  {"Chip_MY9221", 30},   {"Chip_MBI5124", 31},
    {"Chip_MBI5151", 32},   {"Chip_MBI5153", 33},  {"Chip_MY9163", 34},   {"Chip_MBI6030", 35},
    {"Chip_RT5924", 36},    {"Chip_MY9262", 37},   {"Chip_SM16136", 38},  {"Chip_MY9868", 39},
    {"Chip_SUM2028", 40},   {"Chip_TLC5958", 41},  {"Chip_MBI5266", 42},  {"Chip_SM16158", 43},
    {"Chip_TLC5929", 44},   {"Chip_MBI5166", 45},  {"Chip_MBI5155", 46},  {"Chip_MBI5122", 47},
    {"Chip_MBI6023", 48},   {"Chip_MBI5124A", 49}, {"Chip_MY9366", 50},   {"Chip_MBI5252", 51},
    {"Chip_MBI5043", 52},   {"Chip_MBIA043", 53},  {"Chip_MY9862", 54},   {"Chip_MBI5041B", 55},
    {"Chip_MBI5041Q", 56},  {"Chip_MBI5038", 57},  {"Chip_ICN2038", 58},  {"Chip_ICN2027", 59},
    {"Chip_SM16027", 60},   {"Chip_SM16159", 61},  {"Chip_TLS3001", 62},  {"Chip_TLC59581", 63},
    {"Chip_MBI5353", 64},   {"Chip_GW6205", 65},   {"Chip_GW6202B", 66},  {"Chip_SUM2017T", 67},
    {"Chip_SUM2033", 68},   {"Chip_MY9231", 69},   {"Chip_SUM2130", 70},  {"Chip_SUM2131", 71},
    {"Chip_MY9868A", 72},   {"Chip_MY9862A", 73},  {"Chip_ICN2038A", 74}, {"Chip_MY9263", 75},
    {"Chip_UCS9812", 76},   {"Chip_MBI5051B", 77}, {"Chip_MBI6020", 78},  {"Chip_MBI5253", 79},
    {"Chip_MBI6120", 80},   {"Chip_ICN2053", 81},  {"Chip_MY9373", 82},   {"Chip_SM16017S", 83},
    {"UnknownChip", 255},
};

} // namespace

Q_DECLARE_METATYPE(Entries)

class tst_linkclient_enums : public QObject
{
    Q_OBJECT

private slots:
    void keyTable_data();
    void keyTable();
    void lookupByName();
};

void tst_linkclient_enums::keyTable_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<Entries>("entries");
    QTest::newRow("KDCardType") << QByteArray("KDCardType") << CardTypes;
    QTest::newRow("EquipmentCommunicationType") << QByteArray("EquipmentCommunicationType")
                                                << CommunicationTypes;
    QTest::newRow("ChipType") << QByteArray("ChipType") << ChipTypes;
}

void tst_linkclient_enums::keyTable()
{
    QFETCH(QByteArray, name);
    QFETCH(Entries, entries);
    const QMetaObject &meta = VellEnumDefine::staticMetaObject;
    const QMetaEnum metaEnum = meta.enumerator(meta.indexOfEnumerator(name.constData()));
    QVERIFY(metaEnum.isValid());
    QCOMPARE(QByteArray(metaEnum.scope()), QByteArray("VellEnumDefine"));
    QVERIFY(!metaEnum.isFlag());
    QCOMPARE(metaEnum.keyCount(), int(entries.size()));
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        QCOMPARE(QByteArray(metaEnum.key(i)), QByteArray(entries[i].first));
        QCOMPARE(metaEnum.value(i), entries[i].second);
    }
}

void tst_linkclient_enums::lookupByName()
{
    const QMetaObject &meta = VellEnumDefine::staticMetaObject;
    QCOMPARE(QByteArray(meta.className()), QByteArray("VellEnumDefine"));
    QCOMPARE(meta.enumeratorCount() - meta.enumeratorOffset(), 3);
    // Registered with the meta-object, so the type alone finds its keys.
    QCOMPARE(QByteArray(QMetaEnum::fromType<VellEnumDefine::KDCardType>().name()),
             QByteArray("KDCardType"));
    QCOMPARE(QByteArray(QMetaEnum::fromType<VellEnumDefine::EquipmentCommunicationType>().name()),
             QByteArray("EquipmentCommunicationType"));
    QCOMPARE(QByteArray(QMetaEnum::fromType<VellEnumDefine::ChipType>().valueToKey(
                 VellEnumDefine::Chip_SM16017S)),
             QByteArray("Chip_SM16017S"));

    const QMetaEnum cards = meta.enumerator(meta.indexOfEnumerator("KDCardType"));
    bool ok = false;
    QCOMPARE(cards.keyToValue("PrylB", &ok), 0x6106);
    QVERIFY(ok);
    QCOMPARE(QByteArray(cards.valueToKey(0x00FF)), QByteArray("Unknown"));
    QCOMPARE(cards.valueToKey(0x6111), nullptr);

    const QMetaEnum chips = meta.enumerator(meta.indexOfEnumerator("ChipType"));
    // Dense from 0 to 83, then nothing before UnknownChip.
    for (int v = 0; v <= 83; ++v)
        QVERIFY2(chips.valueToKey(v) != nullptr, qPrintable(QString::number(v)));
    for (int v = 84; v < 255; ++v)
        QCOMPARE(chips.valueToKey(v), nullptr);
    QCOMPARE(QByteArray(chips.valueToKey(255)), QByteArray("UnknownChip"));
}

QTEST_GUILESS_MAIN(tst_linkclient_enums)
#include "tst_linkclient_enums.moc"
