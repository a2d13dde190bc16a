// The old fixed layout of the software space, read through the operator's
// own read chain from a card whose software space is the input. The first
// byte is a mode: with bit 0 set the harness writes the parameter, screen
// and total checksums into the image first, so that mutations reach the
// screen record parser.
#include "FuzzImageProxy.h"
#include "FuzzSupport.h"

#include "DeviceBaseInfo.h"
#include "HardwareOperResultEventArgs.h"
#include "OldSoftspaceOper.h"
#include "ScreenDataInSoftSpace.h"

#include <QList>
#include <QtEndian>

#include <cstdlib>

namespace {

using Oper = OldSoftspaceOper;

quint32 u32At(const QByteArray& image, qint64 at)
{
    return at >= 0 && at + 4 <= image.size() ? qFromLittleEndian<quint32>(image.constData() + at) : 0;
}

quint16 u16At(const QByteArray& image, qint64 at)
{
    return at >= 0 && at + 2 <= image.size() ? qFromLittleEndian<quint16>(image.constData() + at) : 0;
}

void putU16(QByteArray* image, qint64 at, quint16 value)
{
    if (at >= 0 && at + 2 <= image->size())
        qToLittleEndian(value, image->data() + at);
}

// The bytes the card answers for a read: the image's, zeros past its end.
QByteArray span(const QByteArray& image, qint64 from, qint64 length)
{
    QByteArray bytes(int(qBound<qint64>(0, length, Oper::SoftSpaceLength)), '\0');
    if (from >= 0 && from < image.size()) {
        const QByteArray part = image.mid(int(from), bytes.size());
        bytes.replace(0, part.size(), part);
    }
    return bytes;
}

// The same ranges the reader sums, in the order that keeps each sum
// independent of the checks written after it.
void fixChecks(QByteArray* image)
{
    if (image->size() < Oper::ScreenHeadOffset + Oper::ScreenHeadReadLength)
        image->append(Oper::ScreenHeadOffset + Oper::ScreenHeadReadLength - image->size(), '\0');
    const quint32 screensLength = u32At(*image, 10);
    const quint16 paramLength = u16At(*image, 14);
    const qint64 paramAt = Oper::ScreenHeadOffset + qint64(screensLength);
    putU16(image, paramAt + 2, Oper::byteSum(span(*image, paramAt, paramLength), 4));

    const int count = static_cast<signed char>(image->at(Oper::ScreenHeadOffset + 132));
    const int headLength = Oper::ScreenHeadFixedLength + 4 * qMax(count, 0);
    quint32 recordsSum = 0;
    qint64 at = Oper::ScreenHeadOffset + headLength;
    for (int i = 0; i < count && at <= Oper::SoftSpaceLength; ++i) {
        const quint32 length = u32At(*image, Oper::ScreenHeadOffset + Oper::ScreenHeadFixedLength + 4 * i);
        recordsSum += Oper::byteSum(span(*image, at, length));
        at += length;
    }
    const int screenHeadLength = qMin(headLength, Oper::ScreenHeadReadLength);
    putU16(image, Oper::ScreenHeadOffset + 2,
           quint16(Oper::byteSum(image->mid(Oper::ScreenHeadOffset, screenHeadLength), 4) + recordsSum));
    putU16(image, 4,
           quint16(Oper::byteSum(image->left(Oper::HeadLength), 6)
                   + Oper::byteSum(image->mid(Oper::DviOffset, Oper::DviBlockLength))
                   + Oper::byteSum(image->mid(Oper::ScreenHeadOffset, screenHeadLength)) + recordsSum));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const uint8_t mode = input.byte();
    QByteArray image = input.rest();
    if ((mode & 1) && image.size() >= Oper::HeadLength)
        fixChecks(&image);

    FuzzImageProxy proxy(0x05000000, image);
    DeviceBaseInfo device(257, QStringLiteral("COM1"), 1, true, 4);
    {
        Oper oper(&proxy);
        oper.setDeviceInfo(&device);
        ChainEnd outcome;
        if (oper.readScreenData(&ChainEnd::record, &outcome)) {
            // Every started read ends with its callback.
            if (!fuzz::runUntil(outcome.done))
                std::abort();
            QList<ScreenDataInSoftSpace*> screens;
            oper.getScreenDataList(&screens);
            for (ScreenDataInSoftSpace* screen : qAsConst(screens)) {
                screen->clearChildLists();
                delete screen;
            }
        }
    }
    fuzz::settle();
    return 0;
}
