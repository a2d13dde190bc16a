// A device backup file as the restore reads it. The first byte picks the
// expected model's low byte; the rest is the file. A file that is read must
// describe itself: its records lie inside the receiving cards' space, the
// large area's pieces cover it exactly, and writing its parts again gives
// the same file but for the records' two unused bytes.
#include "FuzzSupport.h"

#include "KRelayPbk.h"

#include <cstdlib>

using namespace krelay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const uint8_t modelLow = input.byte();
    const QByteArray bytes = input.rest();
    KRelayPbk::File file;
    const int model = modelLow == 0xFF ? -1 : (0x6100 | modelLow);
    if (KRelayPbk::parse(bytes, model, &file) != KRelayPbk::Error::None)
        return 0;
    for (const KRelayPbk::Record& r : qAsConst(file.records)) {
        if (quint64(r.address) + quint64(r.data.size()) > KRelayPbk::AddressLimit)
            std::abort();
        if (r.address == KRelayPbk::LargeArea) {
            qint64 covered = 0;
            for (const auto& piece : KRelayPbk::areaPieces(r))
                covered += piece.second.size();
            if (covered != r.data.size())
                std::abort();
        }
    }
    // The two bytes between a record's address and its length are not used
    // by the restore (only each record's data goes to its address), so they
    // are not carried back: the parts written again give the section with
    // those bytes zero.
    QByteArray expected = file.receiveSection;
    int at = 0;
    for (const KRelayPbk::Record& r : qAsConst(file.records)) {
        if (at + 10 > expected.size())
            std::abort();
        expected[at + 4] = '\0';
        expected[at + 5] = '\0';
        at += 10 + r.data.size();
    }
    if (KRelayPbk::recordBytes(file.records) != expected)
        std::abort();
    return 0;
}
