/*
 * Builds requests, numbers them and formats them as text. The card and write builders all go
 * through readData, which draws the serial number, so each built request uses exactly one. They
 * then overwrite only the fields in which they differ.
 */
#include "RigRequest.h"

#include "RigJson.h"

#include <atomic>

int RigRequest::payloadSize() const
{
    // A data write counts the bytes it really carries, whatever length says; the other kinds carry
    // no bytes here, so their announced length is used, with negatives taken as 0.
    if (operation == Write)
        return kind == Data ? data.size() : qMax(0, length);
    return qMax(0, length);
}

QString RigRequest::toString() const
{
    static const char* const kinds[] = {"data", "file", "memData"};
    QString s = QStringLiteral("#%1 client=%2 port=%3 type=%4 src=%5 des=%6 out=%7 card=%8 addr=0x%9")
                    .arg(serial)
                    .arg(clientId)
                    .arg(portName)
                    .arg(deviceType)
                    .arg(srcAddr)
                    .arg(desAddr)
                    .arg(outputPort)
                    .arg(cardIndex)
                    .arg(address, 8, 16, QLatin1Char('0'));
    s += QStringLiteral(" len=%1 %2 %3 timeout=%4 tag=%5 bc=%6 r2=%7")
             .arg(length)
             .arg(operation == Write ? QStringLiteral("write") : QStringLiteral("read"))
             .arg(QLatin1String(kinds[kind >= Data && kind <= Memory ? kind : Data]))
             .arg(timeoutMs)
             .arg(tag)
             .arg(broadcast ? QStringLiteral("true") : QStringLiteral("false"))
             .arg(reserved2);
    if (kind == File)
        s += QStringLiteral(" file=%1 offset=%2").arg(filePath).arg(fileOffset);
    if (operation == Write && kind == Data)
        s += QStringLiteral(" data=[%1]").arg(RigJson::spacedHex(data, 32));
    return s;
}

quint32 RigRequest::nextSerial()
{
    static std::atomic<quint32> counter{0};
    quint32 previous = counter.load();
    quint32 next = 0;
    do {
        // Serials run from 1 to 0x7FFFFFFF and start again at 1, so 0 is never handed out and the
        // value fits a signed 32-bit int.
        next = previous >= 0x7FFFFFFFu ? 1u : previous + 1u;
    } while (!counter.compare_exchange_weak(previous, next));
    return next;
}

RigRequest RigRequest::readData(const QString& port, quint16 device, quint32 address, int length,
                                int deviceType)
{
    RigRequest r;
    r.serial = nextSerial();
    r.portName = port;
    r.desAddr = device;
    r.deviceType = deviceType;
    r.address = address;
    r.length = length;
    return r;
}

RigRequest RigRequest::writeData(const QString& port, quint16 device, quint32 address,
                                 const QByteArray& data, int deviceType)
{
    RigRequest r = readData(port, device, address, data.size(), deviceType);
    r.operation = Write;
    r.data = data;
    return r;
}

RigRequest RigRequest::readCard(const QString& port, quint16 device, quint8 output, quint16 card,
                                quint32 address, int length)
{
    RigRequest r = readData(port, device, address, length, 1);
    r.outputPort = output;
    r.cardIndex = card;
    return r;
}

RigRequest RigRequest::writeCard(const QString& port, quint16 device, quint8 output, quint16 card,
                                 quint32 address, const QByteArray& data)
{
    RigRequest r = writeData(port, device, address, data, 1);
    r.outputPort = output;
    r.cardIndex = card;
    return r;
}
