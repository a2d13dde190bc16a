// The sectioned layout of the software space, read through the container's
// own read chain from a card whose software space is the input. The first
// byte is a mode: with bit 0 set the harness writes the header, property
// block and section table checks into the image first, so that mutations
// get past them to the table text, the LZMA streams and the sections.
#include "FuzzImageProxy.h"
#include "FuzzSupport.h"

#include "DeviceBaseInfo.h"
#include "HardwareOperResultEventArgs.h"
#include "NewSoftSpaceBasicOper.h"
#include "SectionFormat.h"

#include <QtEndian>

#include <cstdlib>

namespace {

void putU16(QByteArray* image, int at, quint16 value)
{
    if (at + 2 <= image->size())
        qToLittleEndian(value, image->data() + at);
}

quint32 u32At(const QByteArray& image, int at)
{
    return at + 4 <= image.size() ? qFromLittleEndian<quint32>(image.constData() + at) : 0;
}

quint16 u16At(const QByteArray& image, int at)
{
    return at + 2 <= image.size() ? qFromLittleEndian<quint16>(image.constData() + at) : 0;
}

// The checks the reader verifies, over the bytes it will be given (zeros
// past the image's end count for nothing in a byte sum).
void fixChecks(QByteArray* image)
{
    using Oper = NewSoftSpaceBasicOper;
    if (image->size() < Oper::HeaderLength)
        image->append(Oper::HeaderLength - image->size(), '\0');
    const int propsLength = u16At(*image, 8);
    const quint32 tableLength = qMin<quint32>(u32At(*image, 12), Oper::TableRoom);
    putU16(image, 10, Oper::checkValue(image->mid(Oper::PropsOffset, propsLength ? propsLength : Oper::PropsRoom)));
    putU16(image, 20, Oper::checkValue(image->mid(Oper::TableOffset, int(tableLength))));
    putU16(image, 4, Oper::checkValue(image->left(Oper::HeaderLength), 6));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const uint8_t mode = input.byte();
    QByteArray image = input.rest();
    if (mode & 1)
        fixChecks(&image);

    FuzzImageProxy proxy(NewSoftSpaceBasicOper::BaseAddress, image);
    DeviceBaseInfo device(257, QStringLiteral("COM1"), 1, true, 4);
    {
        NewSoftSpaceBasicOper container(&proxy);
        container.setDeviceInfo(&device);
        ChainEnd outcome;
        if (container.readSoftSpace(&ChainEnd::record, &outcome)) {
            // Every started read ends with its callback.
            if (!fuzz::runUntil(outcome.done))
                std::abort();
            for (int i = 0; i < container.sectionCount(); ++i) {
                const SectionFormat* section = container.sectionAt(i);
                QByteArray bytes;
                container.getSectionData(section->getFileType(), section->getVersion(), &bytes);
            }
        }
    }
    fuzz::settle();
    return 0;
}
