#include "TGProtocolParser.h"

#include "LinkClientLog.h"

#include <QDebug>

#include <cmath>
#include <limits>

// Byte tables of the per-port and per-cabinet commands. All numbers are
// little-endian; coordinates travel as whole ten-thousandths, angles as whole
// hundredths, both truncated toward zero.

namespace {

constexpr int kPortRecordSize = 9;
constexpr int kSizeEntrySize = 4;
constexpr int kRotateEntrySize = 32;
constexpr int kTablePorts = 16;
constexpr int kOffsetEntrySize = 12;

void append16(QByteArray& out, quint32 value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

void append32(QByteArray& out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Truncates toward zero into the 32-bit range; a value the card cannot hold
// is saturated rather than left to an undefined conversion.
qint32 truncated(double value)
{
    if (std::isnan(value))
        return 0;
    const double whole = std::trunc(value);
    if (whole >= static_cast<double>(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (whole <= static_cast<double>(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(whole);
}

void appendCoordinate(QByteArray& out, double value)
{
    append32(out, static_cast<quint32>(truncated(value * 10000.0)));
}

void appendAngle(QByteArray& out, float angle)
{
    // The product is formed in float, as the angle is a float.
    append16(out, static_cast<quint32>(truncated(static_cast<double>(angle * 100.0f))));
}

void appendSize(QByteArray& out, const QSize& size)
{
    append16(out, static_cast<quint32>(size.width()));
    append16(out, static_cast<quint32>(size.height()));
}

} // namespace

bool TGProtocolParser::PortInfoToPortData(QList<TGProtocolParser::PortInfo*>* ports, QByteArray* out)
{
    if (!ports || !out)
        return false;
    for (const PortInfo* port : *ports) {
        if (!port) {
            qCWarning(lcLinkClient) << "catalogue: PortInfoToPortData refused a list with a null port record";
            return false;
        }
    }
    QByteArray records;
    records.reserve(ports->size() * kPortRecordSize);
    for (const PortInfo* port : *ports) {
        records.append(static_cast<char>(port->enabled ? 0 : 1));
        append16(records, port->width);
        append16(records, port->height);
        append16(records, port->x);
        append16(records, port->y);
    }
    out->append(records);
    return true;
}

bool TGProtocolParser::CombinePortSizeData(QByteArray* out, QList<QSize*>* sizes)
{
    if (!out || !sizes)
        return false;
    for (const QSize* size : *sizes) {
        if (!size) {
            qCWarning(lcLinkClient) << "catalogue: CombinePortSizeData refused a list with a null size";
            return false;
        }
    }
    QByteArray table;
    table.reserve(sizes->size() * kSizeEntrySize);
    for (const QSize* size : *sizes)
        appendSize(table, *size);
    *out = table;
    return true;
}

bool TGProtocolParser::CombineCabRotateData(QByteArray* out, QList<float>* angles, QList<QPointF*>* firstPoints,
                                            QList<QPointF*>* secondPoints, QList<QSize*>* sizes)
{
    if (!out || !firstPoints)
        return false;
    const int count = firstPoints->size();
    // Every entry takes element i of all four lists; a short list would leave
    // a cabinet with invented values, so the table is refused instead.
    if (count > 0
        && (!angles || !secondPoints || !sizes || angles->size() < count || secondPoints->size() < count
            || sizes->size() < count)) {
        qCWarning(lcLinkClient) << "catalogue: CombineCabRotateData refused: a list holds fewer entries than the"
                                << count << "first points";
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!firstPoints->at(i) || !secondPoints->at(i) || !sizes->at(i)) {
            qCWarning(lcLinkClient) << "catalogue: CombineCabRotateData refused a null entry at" << i;
            return false;
        }
    }
    QByteArray table;
    table.reserve(count * kRotateEntrySize);
    for (int i = 0; i < count; ++i) {
        appendAngle(table, angles->at(i));
        appendCoordinate(table, firstPoints->at(i)->x());
        appendCoordinate(table, firstPoints->at(i)->y());
        appendCoordinate(table, secondPoints->at(i)->x());
        appendCoordinate(table, secondPoints->at(i)->y());
        appendSize(table, *sizes->at(i));
        table.append(QByteArray(10, '\0'));
    }
    *out = table;
    return true;
}

bool TGProtocolParser::CombinePortZoneCountData(QByteArray* out, QMap<unsigned char, unsigned short> counts)
{
    if (!out || counts.isEmpty())
        return false;
    QByteArray table;
    table.reserve(kTablePorts * 2);
    for (int port = 0; port < kTablePorts; ++port)
        append16(table, counts.value(static_cast<unsigned char>(port), 0));
    *out = table;
    return true;
}

bool TGProtocolParser::CombinePortOffsetData(QByteArray* out, QMap<unsigned char, QPointF*> offsets,
                                             QMap<unsigned char, QSize*> sizes)
{
    if (!out || offsets.isEmpty())
        return false;
    for (auto it = offsets.cbegin(); it != offsets.cend(); ++it) {
        if (it.key() >= kTablePorts)
            continue; // outside the table; the card has no entry for it
        if (!it.value() || !sizes.value(it.key(), nullptr)) {
            qCWarning(lcLinkClient) << "catalogue: CombinePortOffsetData refused: port" << it.key()
                                    << "has no offset or no size";
            return false;
        }
    }
    QByteArray table;
    table.reserve(kTablePorts * kOffsetEntrySize);
    for (int port = 0; port < kTablePorts; ++port) {
        const QPointF* offset = offsets.value(static_cast<unsigned char>(port), nullptr);
        if (!offset) {
            table.append(QByteArray(kOffsetEntrySize, '\0'));
            continue;
        }
        appendSize(table, *sizes.value(static_cast<unsigned char>(port)));
        appendCoordinate(table, offset->x());
        appendCoordinate(table, offset->y());
    }
    *out = table;
    return true;
}
