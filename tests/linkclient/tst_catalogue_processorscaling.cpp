// Video-processor output geometry: scaling mode, screen offset, input cut,
// output window, mosaic and apply-to-all. Every builder's fields and bytes,
// every parser on good and bad replies.

#include "CatalogueTestSupport.h"

#include <QLoggingCategory>

using namespace CatalogueTest;

namespace {

// The cast does no range check, which lets the scaling row below pass 0x1C3, a value wider than
// one byte, and expect just C3 in the data.
TG::ScalingMode scaling(int value)
{
    return static_cast<TG::ScalingMode>(value);
}

TG::MosaicMode mosaic(int value)
{
    return static_cast<TG::MosaicMode>(value);
}

// Adapts a parser with two output words to the ProcessorParse shape, so that the shared parser and
// bad-reply checks can compare its results as a list of ints.
ProcessorParse mosaicTotalParser()
{
    return [](PackageRequestReadData* r, QList<int>& out) {
        // Both words start at the sentinel, so one that the parser fails to write shows up as the
        // sentinel instead of as a plausible size.
        unsigned short width = kWordSentinel;
        unsigned short height = kWordSentinel;
        const bool ok = TG::pryl_parsereadsenderVideoMosaicTotalWidthAndHeight(r, width, height);
        // The list is filled whatever the parser returned. The bad-reply rows depend on this: they
        // expect the sentinels back, which shows that a failed parse left its outputs alone.
        out = {width, height};
        return ok;
    };
}

// Does the same for four output words. The list order is width, height, x, y, matching the order
// of the words in the reply, and the expected lists below must keep it.
ProcessorParse mosaicAreaParser()
{
    return [](PackageRequestReadData* r, QList<int>& out) {
        unsigned short width = kWordSentinel;
        unsigned short height = kWordSentinel;
        unsigned short x = kWordSentinel;
        unsigned short y = kWordSentinel;
        const bool ok = TG::pryl_parsereadsenderVideoMosaicAreaRect(r, width, height, x, y);
        out = {width, height, x, y};
        return ok;
    };
}

// The three read builders are named because each serves three tables: the builder rows check the
// request itself, while the parser and bad-reply rows pass it along with the parser for that
// request's replies.
const Make readMosaicMode = [] { return TG::pryl_readsenderVideosMosaicModel(S_ARGS); };
const Make readMosaicTotal = [] { return TG::pryl_readsenderVideoMosaicTotalWidthAndHeight(S_ARGS); };
const Make readMosaicArea = [] { return TG::pryl_readsenderVideoMosaicAreaRect(S_ARGS); };

} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name ending in
// _data. The _data slot fills a table and the test then runs once per row, so a new case normally
// needs just a new row.
class TestCatalogueProcessorScaling : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name, once, before the first test.
    void initTestCase();
    void builders_data();
    void builders();
    void parsers_data();
    void parsers();
    void badReplies_data();
    void badReplies();
};

void TestCatalogueProcessorScaling::initTestCase()
{
    // The reply check's reasons are asserted in the frame test.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestCatalogueProcessorScaling::builders_data()
{
    // The columns have to exist before the first row is added, so this call must stay ahead of the
    // rows.
    builderRowColumns();

    // The low 8 bits of the mode travel.
    addWriteNoBc("pryl_writesenderVideoscalingmode",
             [] { return TG::pryl_writesenderVideoscalingmode(S_ARGS, scaling(0x1C3)); }, kSender, block(0x00),
             hex("C3"));

    // Screen offset, signed.
    addWriteNoBc("pryl_writesenderVideoscreenoffsetX",
                 [] { return TG::pryl_writesenderVideoscreenoffsetX(S_ARGS, -2); }, kSender,
             block(0x01), hex("FEFF"));
    // Y starts two bytes after X because each offset is a 16-bit word. Words travel low byte
    // first: 0x0304 is sent as 04 03.
    addWriteNoBc("pryl_writesenderVideoscreenoffsetY",
             [] { return TG::pryl_writesenderVideoscreenoffsetY(S_ARGS, 0x0304); }, kSender, block(0x03), hex("0403"));
    // One write covers both offsets from the X address on: -1 is 0xFFFF and gives FF FF, 2 gives
    // 02 00.
    addWriteNoBc("pryl_writesenderVideoscreenoffsetX_Y -1 2",
             [] { return TG::pryl_writesenderVideoscreenoffsetX_Y(S_ARGS, -1, 2); }, kSender, block(0x01),
             hex("FFFF0200"));
    // Here the second value is the negative one, so sign handling is checked in both positions: -3
    // is 0xFFFD and gives FD FF.
    addWriteNoBc("pryl_writesenderVideoscreenoffsetX_Y 0x0102 -3",
             [] { return TG::pryl_writesenderVideoscreenoffsetX_Y(S_ARGS, 0x0102, -3); }, kSender, block(0x01),
             hex("0201FDFF"));

    // Input cut, unsigned.
    addWriteNoBc("pryl_writesenderVideoinputcutWidth",
             [] { return TG::pryl_writesenderVideoinputcutWidth(S_ARGS, 0x0506); }, kSender, block(0x05), hex("0605"));
    addWriteNoBc("pryl_writesenderVideoinputcutHeight",
             [] { return TG::pryl_writesenderVideoinputcutHeight(S_ARGS, 0x0708); }, kSender, block(0x07), hex("0807"));
    addWriteNoBc("pryl_writesenderVideoinputcutOffsetX",
             [] { return TG::pryl_writesenderVideoinputcutOffsetX(S_ARGS, 0x090A); }, kSender, block(0x09),
             hex("0A09"));
    // 0xFB0C has its top bit set, which checks that a large unsigned offset passes through
    // unchanged: 0C FB.
    addWriteNoBc("pryl_writesenderVideoinputcutOffsetY",
             [] { return TG::pryl_writesenderVideoinputcutOffsetY(S_ARGS, 0xFB0C); }, kSender, block(0x0B),
             hex("0CFB"));
    // The rectangle is the four single registers 0x05, 0x07, 0x09 and 0x0B written in one go. All
    // eight bytes differ, so swapped words or swapped bytes would show.
    addWriteNoBc("pryl_writesenderVideoinputcutRect",
             [] { return TG::pryl_writesenderVideoinputcutRect(S_ARGS, 0x1122, 0x3344, 0x5566, 0x7788); }, kSender,
             block(0x05), hex("2211443366558877"));

    // Output window: unsigned size, signed offset.
    addWriteNoBc("pryl_writesenderVideoWindowWidth",
             [] { return TG::pryl_writesenderVideoWindowWidth(S_ARGS, 0xA1B2); }, kSender, block(0x0D), hex("B2A1"));
    addWriteNoBc("pryl_writesenderVideoWindowHeight",
             [] { return TG::pryl_writesenderVideoWindowHeight(S_ARGS, 0xC3D4); }, kSender, block(0x0F), hex("D4C3"));
    // -256 is 0xFF00 in two's complement, so the low byte 00 comes first and FF second.
    addWriteNoBc("pryl_writesenderVideoWindowOffsetX",
             [] { return TG::pryl_writesenderVideoWindowOffsetX(S_ARGS, -256); }, kSender, block(0x11), hex("00FF"));
    // This is the lowest signed 16-bit value, 0x8000, sent as 00 80.
    addWriteNoBc("pryl_writesenderVideoWindowOffsetY",
             [] { return TG::pryl_writesenderVideoWindowOffsetY(S_ARGS, -32768); }, kSender, block(0x13), hex("0080"));
    // Size and offset share one write: 1920 is 0x0780 (80 07), 1080 is 0x0438 (38 04), -5 is
    // 0xFFFB (FB FF) and 300 is 0x012C (2C 01).
    addWriteNoBc("pryl_writesenderVideoWindowRect",
             [] { return TG::pryl_writesenderVideoWindowRect(S_ARGS, 1920, 1080, -5, 300); }, kSender, block(0x0D),
             hex("80073804FBFF2C01"));

    // Mosaic.
    addRead("pryl_readsenderVideosMosaicModel", readMosaicMode, kSender, block(0x15), 1);
    addWriteNoBc("pryl_writesenderVideoMosaicModel",
                 [] { return TG::pryl_writesenderVideoMosaicModel(S_ARGS, mosaic(2)); }, kSender,
             block(0x15), hex("02"));
    // Four bytes from 0x16 take in the width word and the height word at 0x18, and end just before
    // the area rectangle at 0x1A.
    addRead("pryl_readsenderVideoMosaicTotalWidthAndHeight", readMosaicTotal, kSender, block(0x16), 4);
    // 3840 is 0x0F00 and 2160 is 0x0870, hence 00 0F 70 08.
    addWriteNoBc("pryl_writesenderVideoMosaicTotalWidthAndHeight",
             [] { return TG::pryl_writesenderVideoMosaicTotalWidthAndHeight(S_ARGS, 3840, 2160); }, kSender,
             block(0x16),
             hex("000F7008"));
    addWriteNoBc("pryl_writesenderVideoMosaicTotalWidth",
             [] { return TG::pryl_writesenderVideoMosaicTotalWidth(S_ARGS, 0x0102); }, kSender, block(0x16),
             hex("0201"));
    addWriteNoBc("pryl_writesenderVideoMosaicTotalHeight",
             [] { return TG::pryl_writesenderVideoMosaicTotalHeight(S_ARGS, 0x0304); }, kSender, block(0x18),
             hex("0403"));
    // Eight bytes cover the width, height, X and Y words at 0x1A, 0x1C, 0x1E and 0x20, which the
    // single writes below address one by one.
    addRead("pryl_readsenderVideoMosaicAreaRect", readMosaicArea, kSender, block(0x1A), 8);
    addWriteNoBc("pryl_writesenderVideoMosaicAreaRect",
             [] { return TG::pryl_writesenderVideoMosaicAreaRect(S_ARGS, 0x0102, 0x0304, 0x0506, 0x0708); }, kSender,
             block(0x1A), hex("0201040306050807"));
    addWriteNoBc("pryl_writesenderVideoMosaicAreaWidth",
             [] { return TG::pryl_writesenderVideoMosaicAreaWidth(S_ARGS, 0x1112); }, kSender, block(0x1A),
             hex("1211"));
    addWriteNoBc("pryl_writesenderVideoMosaicAreaHeight",
             [] { return TG::pryl_writesenderVideoMosaicAreaHeight(S_ARGS, 0x1314); }, kSender, block(0x1C),
             hex("1413"));
    addWriteNoBc("pryl_writesenderVideoMosaicAreaOffsetX",
             [] { return TG::pryl_writesenderVideoMosaicAreaOffsetX(S_ARGS, 0x1516); }, kSender, block(0x1E),
             hex("1615"));
    addWriteNoBc("pryl_writesenderVideoMosaicAreaOffsetY",
             [] { return TG::pryl_writesenderVideoMosaicAreaOffsetY(S_ARGS, 0x1718); }, kSender, block(0x20),
             hex("1817"));
    // One mode byte and six words make 13 bytes, running without a gap from the mode at 0x15
    // through the area's Y offset at 0x20 and 0x21.
    addWriteNoBc("pryl_writesenderVideoMosaicAllParas 3840x2160, 1920x1080 at 1920,0",
             [] {
                 return TG::pryl_writesenderVideoMosaicAllParas(S_ARGS, mosaic(1), 3840, 2160, 1920, 1080, 1920, 0);
             },
             kSender, block(0x15), hex("01" "000F" "7008" "8007" "3804" "8007" "0000"));
    // The row above uses 1920 for both the area width and its X offset, so exchanging those two
    // would go unnoticed there. With six different words any exchange changes the bytes.
    addWriteNoBc("pryl_writesenderVideoMosaicAllParas distinct values",
             [] {
                 return TG::pryl_writesenderVideoMosaicAllParas(S_ARGS, mosaic(2), 0x0102, 0x0304, 0x0506, 0x0708,
                                                                0x090A, 0x0B0C);
             }, kSender,
             block(0x15), hex("02" "0201" "0403" "0605" "0807" "0A09" "0C0B"));

    // Apply to all.
    addWriteNoBc("pryl_writesenderApplyAll true", [] { return TG::pryl_writesenderApplyAll(S_ARGS, true); }, kSender,
                 block(0x2A),
             hex("01"));
    addWriteNoBc("pryl_writesenderApplyAll false", [] { return TG::pryl_writesenderApplyAll(S_ARGS, false); }, kSender,
             block(0x2A), hex("00"));
    // This builder takes no flag, and the row expects the same address and the same zero byte as
    // the call with false above.
    addWriteNoBc("pryl_writesenderApplytoALL", [] { return TG::pryl_writesenderApplytoALL(S_ARGS); }, kSender,
                 block(0x2A),
             hex("00"));
}

void TestCatalogueProcessorScaling::builders()
{
    verifyBuilderRow(Unsent);
}

void TestCatalogueProcessorScaling::parsers_data()
{
    processorParserColumns();

    // One wrapped parser serves the five mode rows; the enum result is compared as an int.
    const ProcessorParse mode = enumParser(&TG::pryl_parsereadsenderVideoMosaicModel);
    addProcessorParse("mosaic mode 0", mode, readMosaicMode, hex("00"), {0});
    addProcessorParse("mosaic mode 1", mode, readMosaicMode, hex("01"), {1});
    addProcessorParse("mosaic mode 2", mode, readMosaicMode, hex("02"), {2});
    // 3 is the first value past the known modes and must read as 255 instead of the raw byte. The
    // FF row alone could not prove that, because there the raw byte is 255 as well.
    addProcessorParse("mosaic mode 3 is out of range", mode, readMosaicMode, hex("03"), {255});
    addProcessorParse("mosaic mode FF is out of range", mode, readMosaicMode, hex("FF"), {255});

    addProcessorParse("mosaic total 3840x2160", mosaicTotalParser(), readMosaicTotal, hex("000F7008"), {3840, 2160});
    // FF FF has to come back as 65535 and not as -1, so the words must be read as unsigned.
    addProcessorParse("mosaic total unsigned", mosaicTotalParser(), readMosaicTotal, hex("FFFF0100"), {65535, 1});

    addProcessorParse("mosaic area 1920x1080", mosaicAreaParser(), readMosaicArea, hex("8007380400000000"),
             {1920, 1080, 0, 0});
    // Each pair of bytes differs, so a parser that took the high byte first would return 0x0102
    // instead of 0x0201.
    addProcessorParse("mosaic area byte order", mosaicAreaParser(), readMosaicArea, hex("0102030405060708"),
             {0x0201, 0x0403, 0x0605, 0x0807});
}

void TestCatalogueProcessorScaling::parsers()
{
    checkProcessorParser();
}

void TestCatalogueProcessorScaling::badReplies_data()
{
    processorBadReplyColumns();
    // The last argument lists what the outputs must hold after a rejected reply: the sentinel,
    // meaning that the parser wrote nothing.
    addProcessorBadReplies("pryl_parsereadsenderVideoMosaicModel",
                           enumParser(&TG::pryl_parsereadsenderVideoMosaicModel),
                  readMosaicMode, {kEnumSentinel});
    addProcessorBadReplies("pryl_parsereadsenderVideoMosaicTotalWidthAndHeight", mosaicTotalParser(), readMosaicTotal,
                  {kWordSentinel, kWordSentinel});
    // There is one sentinel per output word, so a parser that stored the width before finding the
    // reply bad would fail.
    addProcessorBadReplies("pryl_parsereadsenderVideoMosaicAreaRect", mosaicAreaParser(), readMosaicArea,
                  {kWordSentinel, kWordSentinel, kWordSentinel, kWordSentinel});
}

void TestCatalogueProcessorScaling::badReplies()
{
    checkProcessorBadReply();
}

// Generates a main() with a QCoreApplication, so no display is needed. The moc file is included
// after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCatalogueProcessorScaling)
#include "tst_catalogue_processorscaling.moc"
