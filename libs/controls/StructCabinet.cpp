/*
 * Turns a cabinet record into a tagged, versioned byte array and back. Both directions configure
 * their stream through prepare() and handle the fields in the same order, which together define
 * the format. Decoding checks the tag, then the version, then the length, and logs a warning for
 * each refusal.
 */
#include "StructCabinet.h"

#include "ControlsLog.h"

#include <QDataStream>
#include <QtDebug>

namespace {

const quint32 kPayloadTag = 0x54534342; // "TSCB"
const quint16 kPayloadVersion = 1;

// Signals and queued connections carry the record by value.
const int kStructCabinetTypeId = qRegisterMetaType<StructCabinet>("StructCabinet");

// Writer and reader must agree on all three settings. Single precision keeps each float at 4
// bytes, where the stream's default would write 8.
void prepare(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_5_15);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

} // namespace

QByteArray StructCabinet::encodeCabinetInfo(const StructCabinet& c)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    prepare(out);
    // The payload carries no field names, so the order here is the layout. A change to it needs
    // the same change in decodeCabinetInfo and a new kPayloadVersion.
    out << kPayloadTag << kPayloadVersion
        << qint32(c.cabinetWidth) << qint32(c.cabinetHeight) << qint32(c.cabinetCount)
        << c.deviceName << c.portName
        << qint32(c.deviceType) << qint32(c.deviceIndex) << qint32(c.portIndex)
        << qint32(c.intValue1) << qint32(c.intValue2)
        << c.textValue1 << c.textValue2
        << qint32(c.onlineState) << qint32(c.intValue3)
        << c.cabinetweight << qint32(c.cabinetpower) << qint32(c.cabinetVoltage)
        << c.cabinetsize << c.cabinetHsize << c.cabinetPointspace;
    return data;
}

bool StructCabinet::decodeCabinetInfo(const QByteArray& data, StructCabinet* cabinet)
{
    if (!cabinet) {
        qCWarning(lcControls, "StructCabinet: no record to decode the cabinet payload into");
        return false;
    }
    QDataStream in(data);
    prepare(in);
    quint32 tag = 0;
    quint16 version = 0;
    in >> tag >> version;
    // The first read past the end sets the status, so a payload shorter than the 6 bytes of tag
    // and version stops here.
    if (in.status() != QDataStream::Ok || tag != kPayloadTag) {
        qCWarning(lcControls, "StructCabinet: the payload is not a cabinet record (%d bytes)", int(data.size()));
        return false;
    }
    if (version != kPayloadVersion) {
        qCWarning(lcControls, "StructCabinet: cabinet payload version %u is not supported", unsigned(version));
        return false;
    }

    // Fields are read into a local record, and the caller's is assigned only once everything has
    // passed.
    StructCabinet c;
    qint32 width, height, count, type, index, port, v1, v2, online, v3, power, voltage;
    in >> width >> height >> count >> c.deviceName >> c.portName >> type >> index >> port
       >> v1 >> v2 >> c.textValue1 >> c.textValue2 >> online >> v3
       >> c.cabinetweight >> power >> voltage
       >> c.cabinetsize >> c.cabinetHsize >> c.cabinetPointspace;
    // A stream keeps its first error, so one check covers all the reads above. Bytes left over
    // mean a different layout and are refused too.
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        qCWarning(lcControls, "StructCabinet: the cabinet payload is truncated or has trailing bytes");
        return false;
    }
    c.cabinetWidth = width;
    c.cabinetHeight = height;
    c.cabinetCount = count;
    c.deviceType = type;
    c.deviceIndex = index;
    c.portIndex = port;
    c.intValue1 = v1;
    c.intValue2 = v2;
    c.onlineState = online;
    c.intValue3 = v3;
    c.cabinetpower = power;
    c.cabinetVoltage = voltage;
    *cabinet = c;
    return true;
}
