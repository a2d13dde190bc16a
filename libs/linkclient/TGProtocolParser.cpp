/*
 * Checks a reply before its payload is used, converts payload bytes to and from little-endian
 * numbers, and deletes finished packages. ParseData and ParseBytes do not run the check
 * themselves, so a caller passes the reply through IsPackageIntegrated first. No state is kept
 * between calls.
 */
#include "TGProtocolParser.h"
#include "LinkClientLog.h"

#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestReadMemData.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "PackageRequestWriteMemData.h"


TGProtocolParser::TGProtocolParser() = default;
TGProtocolParser::~TGProtocolParser() = default;

bool TGProtocolParser::IsPackageIntegrated(PackageRequestReadData* reply, int length)
{
    if (!reply)
        return false;
    if (reply->getCommResult() != CommResults::ok) {
        qCDebug(lcLinkClient) << "CommResults::not ok";
        return false;
    }
    if (reply->getAckCode() != 0) {
        qCDebug(lcLinkClient) << "AckResults::not ok";
        return false;
    }
    // A reply whose bytes do not match its announced count, or that the
    // device reported as failed, must never reach the offset parsers.
    if (reply->getPackResult() != PackageResults::ok) {
        qCDebug(lcLinkClient) << "PackageResults::not ok";
        return false;
    }
    // The sign test comes first because -1 cast to unsigned would become 4294967295. Announced
    // length and received byte count must both match.
    if (length < 0 || reply->dataLength() != static_cast<unsigned int>(length)
        || reply->data().size() != length) {
        qCDebug(lcLinkClient) << "包长度不同";
        return false;
    }
    return true;
}

unsigned int TGProtocolParser::ParseData(PackageRequestReadData* reply, int* value)
{
    if (value)
        *value = 0;
    if (!reply)
        return 0;
    const QByteArray bytes = reply->data();
    // Up to four bytes form the little-endian number; more could not fit.
    const int count = qMin(bytes.size(), 4);
    quint32 number = 0;
    // Byte i lands at bit 8 x i: 34 12 gives 0x1234. The unsigned char cast stops bytes from 0x80
    // up from sign-extending over the others.
    for (int i = 0; i < count; ++i)
        number |= static_cast<quint32>(static_cast<unsigned char>(bytes.at(i))) << (8 * i);
    if (value)
        *value = static_cast<int>(number);
    // The announced length is returned, also when it exceeds the four bytes decoded.
    return reply->dataLength();
}

unsigned int TGProtocolParser::ParseBytes(PackageRequestReadData* reply, QByteArray* out)
{
    if (!reply)
        return 0;
    if (out)
        *out = reply->data();
    return reply->dataLength();
}

void TGProtocolParser::PatchDataWithoutUnLockCodes(QByteArray* data, int count, int value)
{
    if (!data || count < 0)
        return;
    // Value 300 with count 2 becomes 2C 01; a count of 6 is cut to 4.
    count = qMin(count, 4);
    data->resize(count);
    for (int i = 0; i < count; ++i)
        (*data)[i] = static_cast<char>((static_cast<quint32>(value) >> (8 * i)) & 0xFF);
}

bool TGProtocolParser::DeletcPackage(PackageBase* package)
{
    if (!package)
        return false;
    // A package of another type is left alive and stays with the caller.
    if (dynamic_cast<PackageRequestReadData*>(package) || dynamic_cast<PackageRequestReadFile*>(package)
        || dynamic_cast<PackageRequestReadMemData*>(package) || dynamic_cast<PackageRequestWriteData*>(package)
        || dynamic_cast<PackageRequestWriteFile*>(package) || dynamic_cast<PackageRequestWriteMemData*>(package)) {
        delete package;
        return true;
    }
    return false;
}
