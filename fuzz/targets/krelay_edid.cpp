// The plug-in's EDID, splice-block and bit-depth replies into the input
// records and back. The first byte picks the edits (rate, width, whether a
// write runs), then come the EDID space, the splice block and the bit-depth
// byte as a video processor would answer them, cut wherever the input ends.
// A built EDID must carry valid checksums, and a splice block read back from
// what was built must give the same block.
#include "FuzzSupport.h"

#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayEdidCodec.h"

#include <cstdlib>

using namespace krelay;

using namespace KRelayEdidCodec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const uint8_t edits = input.byte();
    const int rate = input.word();
    const int width = input.word();
    const QByteArray rest = input.rest();
    const QByteArray edid = rest.left(EdidSize);
    const QByteArray splice = rest.mid(EdidSize, SpliceBlockSize);
    const QByteArray depth = rest.mid(EdidSize + SpliceBlockSize, 1);

    InputSourceEDIDParam record;
    const bool writing = edits & 0x01;
    if (storeReadEDID(edid, &record, writing)) {
        if (edits & 0x02)
            record.setValRate(rate / 8.0);
        if (edits & 0x04)
            record.setValWidth(width - 0x8000);
        QByteArray built;
        QString detail;
        if (buildWriteEDID(edid, &record, &built, &detail) == BuildResult::Built) {
            if (built.size() != EdidSize || !checksumsValid(built))
                std::abort();
            InputSourceEDIDParam again;
            storeReadEDID(built, &again, false);
        }
    }

    InputSourceParam source;
    if (decodeSpliceBlock(splice, &source)) {
        const QByteArray block = buildSpliceBlock(source, uint8_t(edits));
        InputSourceParam back;
        if (!decodeSpliceBlock(block, &back) || buildSpliceBlock(back, uint8_t(edits)) != block)
            std::abort();
    }
    if (!depth.isEmpty()) {
        const int bits = dataBitsFromDevice(uint8_t(depth.at(0)));
        if (bits != BitDepth8 && bits != BitDepth10 && bits != BitDepth12)
            std::abort();
        source.setDataBits(bits);
        (void)dataBitsToDevice(source.getDataBits());
    }
    return 0;
}
