#pragma once

#include "halvrig_export.h"

#include <QByteArray>
#include <QString>

// The rig's answer to one request, with the result codes the client library
// knows (communication result, package result, acknowledge code).
struct HALVRIG_EXPORT RigReply
{
    enum CommResult {
        CommPending = 0,
        CommOk = 1,
        CommCrcErr = 2,
        CommLengthErr = 3,
        CommPortErr = 4,
        CommTimeout = 5,
        CommCodeErr = 6,
        CommForcedCancel = 7
    };
    enum PackResult {
        PackOk = 0,
        PackFileErr = 1,
        PackMemErr = 2,
        PackFileDeleteErr = 3,
        PackDirectoryCreateErr = 4,
        PackInvalidPort = 5,
        PackParseFailure = 6,
        PackMessageDisconnect = 7,
        PackForceCancel = 8,
        PackSendError = 9,
        PackParsePackAddrFailure = 10,
        PackFailure = 245,
        PackDisConnect = 246,
        PackFileNoExist = 247,
        PackFileReadFailure = 248,
        PackFileCreatFailure = 249,
        PackFileWriteFailure = 250,
        PackDeviceSpaceNoEnough = 251,
        PackCancelWait = 252,
        PackCancel = 253,
        PackAbort = 254,
        PackTimeOut = 255
    };

    quint32 serial = 0;
    int commResult = CommOk;
    int packResult = PackOk;
    quint32 ackCode = 0;
    QByteArray data;        // bytes read (data reads) or echoed (data writes)
    int replyLength = 0;    // bytes the request asked for or wrote
    int dataLength = 0;     // byte count announced with data; differs from data.size() only by a fault
    QString filePath;       // file kinds

    bool isSuccess() const { return commResult == CommOk && packResult == PackOk && ackCode == 0; }
    QString toString() const;

    // Texts of the codes as the request lines carry them; empty outside the tables.
    static QString commResultText(int value);
    static QString packResultText(int value);
    // A code from its text or its number; -1 when neither.
    static int commResultFromText(const QString& text);
    static int packResultFromText(const QString& text);
};
