// The video processor's replies as the plug-in decodes them. The first byte
// picks the reply: the video block (249 or 498 bytes), the name block, the
// input backup table, a program information block or a preset state. The
// decoders must take any bytes: a short block stores nothing, a name is at
// most 32 code units, every decoded field is in its range.
#include "FuzzSupport.h"

#include "DeviceSendCardParas.h"
#include "MosaicParas.h"
#include "PackageRequestReadData.h"
#include "ScalingParas.h"
#include "SendCardforKrelayAccessor.h"
#include "TGProtocolParser.h"
#include "outputParas.h"

#include <cstdlib>

using namespace krelay;

namespace {

PackageRequestReadData* reply(const QByteArray& bytes)
{
    auto* p = new PackageRequestReadData(QStringLiteral("COM1"), 0xFE, 0, 0, 0, 0, 0, 0, 0, 3000, QString(), bytes.size());
    p->setData(bytes);
    p->setAckCode(0);
    p->setCommResult(CommResults::ok);
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const uint8_t kind = input.byte();
    const QByteArray bytes = input.rest();
    switch (kind % 5) {
    case 0: {
        DeviceSendCardParas paras(DeviceBaseInfo(), false);
        SendCardforKrelayAccessor accessor(nullptr);
        accessor.setCurrentDevice(&paras);
        const bool stored = accessor.decodeAllParameters(bytes);
        if (stored && bytes.size() < 249)
            std::abort();
        if (stored) {
            const int mode = paras.getOutputParas()->getScalingParas()->getScalingMode();
            const int mosaic = paras.getOutputParas()->getMosaicParas()->getMosaicMode();
            if ((mode > 3 && mode != 0xFF) || mosaic < 0 || mosaic > 3)
                std::abort();
        }
        break;
    }
    case 1: {
        const QString name = SendCardforKrelayAccessor::decodeDeviceName(bytes);
        if (name.isEmpty() || name.size() > 32)
            std::abort();
        break;
    }
    case 2: {
        PackageRequestReadData* p = reply(bytes);
        bool on = false;
        unsigned char count = 0;
        QList<unsigned char> first;
        QList<unsigned char> second;
        if (TGProtocolParser::parseInputSourceSave(p, on, count, first, second)
            && (first.size() != count || second.size() != count))
            std::abort();
        delete p;
        break;
    }
    case 3: {
        PackageRequestReadData* p = reply(bytes);
        QByteArray edition;
        QString remark;
        if (TGProtocolParser::ParseSender_ProgramInfo(p, edition, remark) && edition.size() > 4)
            std::abort();
        delete p;
        break;
    }
    default: {
        PackageRequestReadData* p = reply(bytes);
        unsigned short version = 0;
        TGProtocolParser::parsereadsenderCommunicationProtocol(p, version);
        delete p;
        break;
    }
    }
    return 0;
}
