// Video-processor output geometry: scaling mode, screen offset, input cut,
// output window, mosaic and apply-to-all. Every builder's fields and bytes,
// every parser on good and bad replies.

#include "ProcessorCatalogueTest.h"

#include <QLoggingCategory>

using namespace proctest;

namespace {

TG::ScalingMode scaling(int value)
{
    return static_cast<TG::ScalingMode>(value);
}

TG::MosaicMode mosaic(int value)
{
    return static_cast<TG::MosaicMode>(value);
}

Parse mosaicTotalParser()
{
    return [](PackageRequestReadData* r, QList<int>& out) {
        unsigned short width = kWordSentinel;
        unsigned short height = kWordSentinel;
        const bool ok = TG::pryl_parsereadsenderVideoMosaicTotalWidthAndHeight(r, width, height);
        out = {width, height};
        return ok;
    };
}

Parse mosaicAreaParser()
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

const Build readMosaicMode = [] { return TG::pryl_readsenderVideosMosaicModel(S_ARGS); };
const Build readMosaicTotal = [] { return TG::pryl_readsenderVideoMosaicTotalWidthAndHeight(S_ARGS); };
const Build readMosaicArea = [] { return TG::pryl_readsenderVideoMosaicAreaRect(S_ARGS); };

} // namespace

class TestCatalogueProcessorScaling : public QObject
{
    Q_OBJECT

private slots:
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
    builderColumns();

    // The low 8 bits of the mode travel.
    addWrite("pryl_writesenderVideoscalingmode",
             [] { return TG::pryl_writesenderVideoscalingmode(S_ARGS, scaling(0x1C3)); }, block(0x00), hex("C3"));

    // Screen offset, signed.
    addWrite("pryl_writesenderVideoscreenoffsetX", [] { return TG::pryl_writesenderVideoscreenoffsetX(S_ARGS, -2); },
             block(0x01), hex("FEFF"));
    addWrite("pryl_writesenderVideoscreenoffsetY",
             [] { return TG::pryl_writesenderVideoscreenoffsetY(S_ARGS, 0x0304); }, block(0x03), hex("0403"));
    addWrite("pryl_writesenderVideoscreenoffsetX_Y -1 2",
             [] { return TG::pryl_writesenderVideoscreenoffsetX_Y(S_ARGS, -1, 2); }, block(0x01), hex("FFFF0200"));
    addWrite("pryl_writesenderVideoscreenoffsetX_Y 0x0102 -3",
             [] { return TG::pryl_writesenderVideoscreenoffsetX_Y(S_ARGS, 0x0102, -3); }, block(0x01),
             hex("0201FDFF"));

    // Input cut, unsigned.
    addWrite("pryl_writesenderVideoinputcutWidth",
             [] { return TG::pryl_writesenderVideoinputcutWidth(S_ARGS, 0x0506); }, block(0x05), hex("0605"));
    addWrite("pryl_writesenderVideoinputcutHeight",
             [] { return TG::pryl_writesenderVideoinputcutHeight(S_ARGS, 0x0708); }, block(0x07), hex("0807"));
    addWrite("pryl_writesenderVideoinputcutOffsetX",
             [] { return TG::pryl_writesenderVideoinputcutOffsetX(S_ARGS, 0x090A); }, block(0x09), hex("0A09"));
    addWrite("pryl_writesenderVideoinputcutOffsetY",
             [] { return TG::pryl_writesenderVideoinputcutOffsetY(S_ARGS, 0xFB0C); }, block(0x0B), hex("0CFB"));
    addWrite("pryl_writesenderVideoinputcutRect",
             [] { return TG::pryl_writesenderVideoinputcutRect(S_ARGS, 0x1122, 0x3344, 0x5566, 0x7788); },
             block(0x05), hex("2211443366558877"));

    // Output window: unsigned size, signed offset.
    addWrite("pryl_writesenderVideoWindowWidth",
             [] { return TG::pryl_writesenderVideoWindowWidth(S_ARGS, 0xA1B2); }, block(0x0D), hex("B2A1"));
    addWrite("pryl_writesenderVideoWindowHeight",
             [] { return TG::pryl_writesenderVideoWindowHeight(S_ARGS, 0xC3D4); }, block(0x0F), hex("D4C3"));
    addWrite("pryl_writesenderVideoWindowOffsetX",
             [] { return TG::pryl_writesenderVideoWindowOffsetX(S_ARGS, -256); }, block(0x11), hex("00FF"));
    addWrite("pryl_writesenderVideoWindowOffsetY",
             [] { return TG::pryl_writesenderVideoWindowOffsetY(S_ARGS, -32768); }, block(0x13), hex("0080"));
    addWrite("pryl_writesenderVideoWindowRect",
             [] { return TG::pryl_writesenderVideoWindowRect(S_ARGS, 1920, 1080, -5, 300); }, block(0x0D),
             hex("80073804FBFF2C01"));

    // Mosaic.
    addRead("pryl_readsenderVideosMosaicModel", readMosaicMode, block(0x15), 1);
    addWrite("pryl_writesenderVideoMosaicModel", [] { return TG::pryl_writesenderVideoMosaicModel(S_ARGS, mosaic(2)); },
             block(0x15), hex("02"));
    addRead("pryl_readsenderVideoMosaicTotalWidthAndHeight", readMosaicTotal, block(0x16), 4);
    addWrite("pryl_writesenderVideoMosaicTotalWidthAndHeight",
             [] { return TG::pryl_writesenderVideoMosaicTotalWidthAndHeight(S_ARGS, 3840, 2160); }, block(0x16),
             hex("000F7008"));
    addWrite("pryl_writesenderVideoMosaicTotalWidth",
             [] { return TG::pryl_writesenderVideoMosaicTotalWidth(S_ARGS, 0x0102); }, block(0x16), hex("0201"));
    addWrite("pryl_writesenderVideoMosaicTotalHeight",
             [] { return TG::pryl_writesenderVideoMosaicTotalHeight(S_ARGS, 0x0304); }, block(0x18), hex("0403"));
    addRead("pryl_readsenderVideoMosaicAreaRect", readMosaicArea, block(0x1A), 8);
    addWrite("pryl_writesenderVideoMosaicAreaRect",
             [] { return TG::pryl_writesenderVideoMosaicAreaRect(S_ARGS, 0x0102, 0x0304, 0x0506, 0x0708); },
             block(0x1A), hex("0201040306050807"));
    addWrite("pryl_writesenderVideoMosaicAreaWidth",
             [] { return TG::pryl_writesenderVideoMosaicAreaWidth(S_ARGS, 0x1112); }, block(0x1A), hex("1211"));
    addWrite("pryl_writesenderVideoMosaicAreaHeight",
             [] { return TG::pryl_writesenderVideoMosaicAreaHeight(S_ARGS, 0x1314); }, block(0x1C), hex("1413"));
    addWrite("pryl_writesenderVideoMosaicAreaOffsetX",
             [] { return TG::pryl_writesenderVideoMosaicAreaOffsetX(S_ARGS, 0x1516); }, block(0x1E), hex("1615"));
    addWrite("pryl_writesenderVideoMosaicAreaOffsetY",
             [] { return TG::pryl_writesenderVideoMosaicAreaOffsetY(S_ARGS, 0x1718); }, block(0x20), hex("1817"));
    addWrite("pryl_writesenderVideoMosaicAllParas 3840x2160, 1920x1080 at 1920,0",
             [] { return TG::pryl_writesenderVideoMosaicAllParas(S_ARGS, mosaic(1), 3840, 2160, 1920, 1080, 1920, 0); },
             block(0x15), hex("01" "000F" "7008" "8007" "3804" "8007" "0000"));
    addWrite("pryl_writesenderVideoMosaicAllParas distinct values",
             [] {
                 return TG::pryl_writesenderVideoMosaicAllParas(S_ARGS, mosaic(2), 0x0102, 0x0304, 0x0506, 0x0708,
                                                                0x090A, 0x0B0C);
             },
             block(0x15), hex("02" "0201" "0403" "0605" "0807" "0A09" "0C0B"));

    // Apply to all.
    addWrite("pryl_writesenderApplyAll true", [] { return TG::pryl_writesenderApplyAll(S_ARGS, true); }, block(0x2A),
             hex("01"));
    addWrite("pryl_writesenderApplyAll false", [] { return TG::pryl_writesenderApplyAll(S_ARGS, false); },
             block(0x2A), hex("00"));
    addWrite("pryl_writesenderApplytoALL", [] { return TG::pryl_writesenderApplytoALL(S_ARGS); }, block(0x2A),
             hex("00"));
}

void TestCatalogueProcessorScaling::builders()
{
    checkBuilder();
}

void TestCatalogueProcessorScaling::parsers_data()
{
    parserColumns();

    const Parse mode = enumParser(&TG::pryl_parsereadsenderVideoMosaicModel);
    addParse("mosaic mode 0", mode, readMosaicMode, hex("00"), {0});
    addParse("mosaic mode 1", mode, readMosaicMode, hex("01"), {1});
    addParse("mosaic mode 2", mode, readMosaicMode, hex("02"), {2});
    addParse("mosaic mode 3 is out of range", mode, readMosaicMode, hex("03"), {255});
    addParse("mosaic mode FF is out of range", mode, readMosaicMode, hex("FF"), {255});

    addParse("mosaic total 3840x2160", mosaicTotalParser(), readMosaicTotal, hex("000F7008"), {3840, 2160});
    addParse("mosaic total unsigned", mosaicTotalParser(), readMosaicTotal, hex("FFFF0100"), {65535, 1});

    addParse("mosaic area 1920x1080", mosaicAreaParser(), readMosaicArea, hex("8007380400000000"),
             {1920, 1080, 0, 0});
    addParse("mosaic area byte order", mosaicAreaParser(), readMosaicArea, hex("0102030405060708"),
             {0x0201, 0x0403, 0x0605, 0x0807});
}

void TestCatalogueProcessorScaling::parsers()
{
    checkParser();
}

void TestCatalogueProcessorScaling::badReplies_data()
{
    badReplyColumns();
    addBadReplies("pryl_parsereadsenderVideoMosaicModel", enumParser(&TG::pryl_parsereadsenderVideoMosaicModel),
                  readMosaicMode, {kEnumSentinel});
    addBadReplies("pryl_parsereadsenderVideoMosaicTotalWidthAndHeight", mosaicTotalParser(), readMosaicTotal,
                  {kWordSentinel, kWordSentinel});
    addBadReplies("pryl_parsereadsenderVideoMosaicAreaRect", mosaicAreaParser(), readMosaicArea,
                  {kWordSentinel, kWordSentinel, kWordSentinel, kWordSentinel});
}

void TestCatalogueProcessorScaling::badReplies()
{
    checkBadReply();
}

QTEST_GUILESS_MAIN(TestCatalogueProcessorScaling)
#include "tst_catalogue_processorscaling.moc"
