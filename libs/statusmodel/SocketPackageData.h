#pragma once

#include "statusmodel_export.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// One frame body of the monitor connection: a 13-byte header, the extra
// data, the JSON payload and the end tag "%!!%". The 4-byte length in front
// of a body on the socket is the connection's business (MonitorFrameBuffer).
class STATUSMODEL_EXPORT SocketPackageData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uchar PackageType MEMBER PackageType)
    Q_PROPERTY(uchar PackageACK MEMBER PackageACK)
    Q_PROPERTY(int SeriaNum MEMBER SeriaNum)
    Q_PROPERTY(uchar BaseCode MEMBER BaseCode)
    Q_PROPERTY(uchar OffsetCode MEMBER OffsetCode)
    Q_PROPERTY(uchar ExpLen MEMBER ExpLen)
    Q_PROPERTY(QByteArray ExpData MEMBER ExpData)
    Q_PROPERTY(int DataLen MEMBER DataLen)
    Q_PROPERTY(QByteArray PackageData MEMBER PackageData)
    Q_PROPERTY(QString EndTag MEMBER EndTag)

public:
    // The type of a body that is refused.
    static constexpr uchar RefusedPackageType = 1;
    // Header bytes in front of the extra data and the payload.
    static constexpr int HeaderSize = 13;

    SocketPackageData();
    SocketPackageData(const SocketPackageData& other);
    SocketPackageData& operator=(const SocketPackageData& other);

    // The packed body with command in place of OffsetCode; ExpLen and
    // DataLen are written as stored.
    QByteArray packSendRequest(unsigned char command) const;

    // Parses a body into the fields. False for a body of the refused type,
    // and for a body that does not hold together: extra data or payload
    // beyond its end, a negative payload length, or anything but the end
    // tag after the payload. Fields read before the fault keep their values.
    bool unPackageReply(QByteArray body);
    // Whether unPackageReply would take the body, without copying any of it.
    static bool holdsTogether(const QByteArray& body);

    // A body as the system builds it: the defaults, the command and the payload.
    static SocketPackageData forPayload(unsigned char command, const QByteArray& payload);

    uchar PackageType = 0;
    uchar PackageACK = 0;
    int SeriaNum = 2;
    uchar BaseCode = 0;
    uchar OffsetCode = 0;
    uchar ExpLen = 0;
    QByteArray ExpData;
    int DataLen = 0;
    QByteArray PackageData;
    QString EndTag;
};
