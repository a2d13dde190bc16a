#pragma once

#include "halvrig_export.h"

#include <QByteArray>
#include <QString>

// One request package as the server decoded it from a client's line. Plain
// fields only: the server program and the in-process test proxy convert from
// and to their own package classes.
struct HALVRIG_EXPORT RigRequest
{
    enum Operation { Read = 0, Write = 1 };
    enum Kind { Data = 0, File = 1, Memory = 2 };

    static constexpr quint16 AllDevices = 0xFF;
    static constexpr quint8 AllOutputs = 0xFF;
    static constexpr quint16 AllCards = 0xFFFF;

    qint64 clientId = 0;
    quint32 serial = 0;
    QString portName;       // unescaped
    int deviceType = 0;     // 0 sending device, 1 receiving card, 3 port-distribution space
    quint8 srcAddr = 0xFE;
    quint16 desAddr = 0;    // device index on the port, AllDevices for every device
    quint8 outputPort = 0;  // receiving cards only
    quint16 cardIndex = 0;  // place in the output's chain, receiving cards only
    quint32 address = 0;
    int length = 0;         // bytes asked for (reads) or announced (writes)
    Operation operation = Read;
    Kind kind = Data;
    QByteArray data;        // bytes of a data write
    QString filePath;       // local file of the file kinds
    qint64 fileOffset = 0;  // where a file write starts in the local file; the memory kinds' offset
    int timeoutMs = 3000;
    QString tag;
    bool broadcast = false; // widens desAddr to every device of the port
    int reserved2 = 0;

    bool isWrite() const { return operation == Write; }
    bool isCardRequest() const { return deviceType == 1; }
    // Bytes that travel on the wire, for the latency model and range matching.
    int payloadSize() const;
    QString toString() const;

    // Short builders for tests and tools; each draws a fresh serial number.
    static RigRequest readData(const QString& port, quint16 device, quint32 address, int length,
                               int deviceType = 0);
    static RigRequest writeData(const QString& port, quint16 device, quint32 address,
                                const QByteArray& data, int deviceType = 0);
    static RigRequest readCard(const QString& port, quint16 device, quint8 output, quint16 card,
                               quint32 address, int length);
    static RigRequest writeCard(const QString& port, quint16 device, quint8 output, quint16 card,
                                quint32 address, const QByteArray& data);
    static quint32 nextSerial();
};
