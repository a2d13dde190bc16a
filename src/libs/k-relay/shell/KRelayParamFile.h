#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"

#include <QList>
#include <QString>

namespace krelay {

class DeviceSendCardParas;

// The offline parameter file: the parameters prepared without connected
// devices, one "DeviceSendCardParas" element per device below the root
// "QObject". Inside an element the fields (empty ones left out) and the
// records follow in code-point order of their names; every record is an
// element of its own, so neither two devices nor two input sources share one.
// Reading refuses a link, a file above MaxFileBytes, one that is not
// well-formed XML, carries a document type or nests deeper than MaxDepth,
// and another root: the file is then left as it is. Reading for use also
// refuses a timing value that does not fit its EDID field (OutOfRange): it
// would reach the processor cut to its low bits. Writes replace the file
// whole (SafeFile) or not at all.
class KRELAY_EXPORT KRelayParamFile
{
public:
    enum class Status {
        Ok,
        Missing,
        Link,
        TooLarge,
        NotXml,
        TooDeep,
        BadRoot,
        NotWritable,
        NoDevice,
        Unreadable,
        OutOfRange
    };

    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
    static constexpr int MaxDepth = 32;

    // The shared file of the two programs (empty when its folder is refused).
    static QString defaultPath();

    // The entries of the file, new aggregates the caller owns (reduced, with
    // the saved identity in their file identity record).
    static Status read(const QString& path, QList<DeviceSendCardParas*>* entries);
    static Status parse(const QByteArray& xml, QList<DeviceSendCardParas*>* entries);
    static QByteArray toXml(const QList<const DeviceSendCardParas*>& entries);
    static Status write(const QString& path, const QList<const DeviceSendCardParas*>& entries);

    // Puts the values of current under the identity into the file: the entry
    // of that device (model, port and index equal) is replaced, any other
    // entry kept, a new device appended. A file that cannot be read as ours
    // is kept aside as <file>.bad (numbered when that name is taken) before the
    // new one is written; a link is refused, and a file that exists but cannot
    // be read is left as it is (its other entries would be lost).
    static Status save(const QString& path, const DeviceSendCardParas& current, const DeviceBaseInfo& identity);

    // Model, port (case-sensitive) and index equal.
    static bool sameDevice(const DeviceBaseInfo& a, const DeviceBaseInfo& b);
    static DeviceBaseInfo savedIdentity(const DeviceSendCardParas& entry);
    static QString statusText(Status status);
};

} // namespace krelay
