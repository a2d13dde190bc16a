// The plug-in's offline parameter file as it lies in the shared folder: read
// into aggregates, written again and read back. Whatever is refused yields no
// entry; a file that was read writes out to one that reads back to as many
// entries, with the same identities.
#include "FuzzSupport.h"

#include "DeviceSendCardParas.h"
#include "KRelayParamFile.h"

#include <cstdlib>

using namespace krelay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QList<DeviceSendCardParas*> entries;
    const KRelayParamFile::Status status = KRelayParamFile::parse(bytes, &entries);
    if (status != KRelayParamFile::Status::Ok && !entries.isEmpty())
        std::abort();
    if (status == KRelayParamFile::Status::Ok) {
        QList<const DeviceSendCardParas*> out;
        for (const DeviceSendCardParas* entry : qAsConst(entries))
            out << entry;
        QList<DeviceSendCardParas*> again;
        if (KRelayParamFile::parse(KRelayParamFile::toXml(out), &again) != KRelayParamFile::Status::Ok
            || again.size() != entries.size())
            std::abort();
        for (int i = 0; i < again.size(); ++i) {
            if (!KRelayParamFile::sameDevice(KRelayParamFile::savedIdentity(*again.at(i)),
                                             KRelayParamFile::savedIdentity(*entries.at(i))))
                std::abort();
        }
        qDeleteAll(again);
    }
    qDeleteAll(entries);
    return 0;
}
