// The seam window's working copy of what the cards hold ("hwdata"): read
// back at each opening of the window the way the window reads it (the seam
// container, then the keepers), then turned into the area records a restore
// or a back-out sends. The first byte picks the form: odd, the rest is the
// keepers' JSON put into a sound container; even, the file as it lies on
// disk. Whatever the reader takes must reach the send without undefined
// behaviour and inside the card's 16-bit fields.
#include "FuzzSupport.h"

#include "CabinetAdjustKeeper.h"
#include "SeamAreaRecord.h"
#include "SeamDataSerializer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const bool contained = input.byte() & 1;
    const QByteArray rest = input.rest();
    const QByteArray bytes = contained ? SeamDataSerializer::container(QStringLiteral("screen1"), rest) : rest;
    const QString path = fuzz::writeInputFile(QStringLiteral("screen1.saj"), bytes);
    QByteArray json;
    QString name;
    QString error;
    if (!SeamDataSerializer::readSajFile(path, json, name, &error))
        return 0;
    QList<CabinetAdjustKeeper*> keepers;
    if (!SeamDataSerializer::loadKeepers(json, keepers)) {
        if (!keepers.isEmpty())
            std::abort();
        return 0;
    }
    for (const CabinetAdjustKeeper* keeper : qAsConst(keepers)) {
        for (const AdjustRectData& rect : keeper->rects()) {
            if (!SeamDataSerializer::isWritableRect(rect.AdjustValue, rect.X, rect.Y, rect.Width, rect.Height))
                std::abort();
            // As a restore and a back-out send it.
            const int backOut = SeamAreaRecord::coefficient(rect.AdjustValue);
            const int restore = SeamAreaRecord::reciprocalCoefficient(rect.AdjustValue);
            if (SeamAreaRecord::full(rect.area, backOut, SeamAreaRecord::applyWord(rect.AdjustValue)).size()
                    != SeamAreaRecord::FullSize
                || SeamAreaRecord::restore(rect.area, restore).size() != SeamAreaRecord::RestoreSize)
                std::abort();
            if (rect.area.right() - qint64(rect.area.left()) + 1 != rect.Width && rect.Width > 0)
                std::abort();
        }
    }
    qDeleteAll(keepers);
    return 0;
}
