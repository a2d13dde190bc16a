#pragma once

// What the catalogue tests of the sending-card options, the receiving-card
// cabinet commands and the device backup share: distinct caller values, the
// expected fields of a built package, and replies in the server's text form.

#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "TGProtocolParser.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <typeinfo>

namespace cataloguecheck {

// Distinct values, so that a swapped argument shows in some field.
inline const QString kPort = QStringLiteral("COM7");
constexpr unsigned char kDevice = 3;
constexpr unsigned char kPortIndex = 5;
constexpr unsigned short kCard = 0x0102;
constexpr int kTimeout = 2345;
inline const QString kTag = QStringLiteral("T");

enum class Kind { Read, Write };
// Arg: the builder takes a broadcast argument; None: it always writes false.
enum class Bc { Arg, None };
// S: port 0, card 0; R: the caller's port and card; All: 0xFF and 0xFFFF.
enum class Shape { S, R, All };

struct Expect
{
    Kind kind = Kind::Read;
    int deviceType = 0;
    Shape shape = Shape::S;
    Bc bc = Bc::None;
    int destination = kDevice;
    int portIndex = kPortIndex; // for shape R
    int card = kCard;           // for shape R
    quint32 address = 0;
    int length = 0;
    QByteArray payload;
};

inline Expect readAt(int deviceType, Shape shape, quint32 address, int length)
{
    Expect e;
    e.deviceType = deviceType;
    e.shape = shape;
    e.address = address;
    e.length = length;
    return e;
}

inline Expect writeAt(int deviceType, Shape shape, quint32 address, Bc bc, const QByteArray& payload)
{
    Expect e;
    e.kind = Kind::Write;
    e.deviceType = deviceType;
    e.shape = shape;
    e.bc = bc;
    e.address = address;
    e.length = payload.size();
    e.payload = payload;
    return e;
}

inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

inline QByteArray ramp(int count, int first)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>((first + i) & 0xFF));
    return bytes;
}

// Builds with the broadcast argument given (ignored by builders without one).
using Build = std::function<PackageBase*(bool broadcast)>;

struct PackageGuard
{
    PackageBase* package;
    ~PackageGuard() { TGProtocolParser::DeletcPackage(package); }
};

inline void verifyPackage(PackageBase* package, const Expect& e, bool broadcastArgument)
{
    QVERIFY(package);
    PackageGuard guard{package};
    QCOMPARE(package->getPortName(), kPort);
    QCOMPARE(int(package->getScrAddr()), 0xFE);
    QCOMPARE(int(package->getDesAddr()), e.destination);
    QCOMPARE(package->getDeviceType(), e.deviceType);
    const int port = e.shape == Shape::All ? 0xFF : e.shape == Shape::R ? e.portIndex : 0;
    const int card = e.shape == Shape::All ? 0xFFFF : e.shape == Shape::R ? e.card : 0;
    QCOMPARE(int(package->getPortAddr()), port);
    QCOMPARE(package->getScanBoardAddr(), card);
    QCOMPARE(QString::number(package->getHighAddr(), 16), QString::number(e.address >> 16, 16));
    QCOMPARE(QString::number(package->getLowAddr(), 16), QString::number(e.address & 0xFFFF, 16));
    QCOMPARE(package->getReserved2(), 0);
    QCOMPARE(package->getTimeout(), kTimeout);
    QCOMPARE(package->getTag(), kTag);
    if (e.kind == Kind::Read) {
        QVERIFY(typeid(*package) == typeid(PackageRequestReadData));
        auto* read = static_cast<PackageRequestReadData*>(package);
        QCOMPARE(read->getPackageType(), PackTypes::read);
        QCOMPARE(read->getReplyDataLength(), e.length);
        QCOMPARE(int(read->dataLength()), e.length);
        QVERIFY(!read->makePackageRequest().isEmpty());
    } else {
        QVERIFY(typeid(*package) == typeid(PackageRequestWriteData));
        auto* write = static_cast<PackageRequestWriteData*>(package);
        QCOMPARE(write->getPackageType(), PackTypes::write);
        QCOMPARE(write->bBroadcast(), e.bc == Bc::Arg ? broadcastArgument : false);
        QCOMPARE(write->dataLength(), e.length);
        QCOMPARE(write->data().toHex(' '), e.payload.toHex(' '));
        QVERIFY(!write->makePackageRequest().isEmpty());
    }
}

// Runs a builder row with both broadcast arguments.
inline void verifyBuilder(const Build& build, const Expect& expect)
{
    for (bool broadcast : {true, false}) {
        verifyPackage(build(broadcast), expect, broadcast);
        if (QTest::currentTestFailed()) {
            qWarning() << "with broadcast argument" << broadcast;
            return;
        }
    }
}

// Two packages that differ in nothing but their serial numbers.
inline void verifySameFields(PackageBase* first, PackageBase* second)
{
    PackageGuard a{first};
    PackageGuard b{second};
    QVERIFY(first);
    QVERIFY(second);
    QVERIFY(typeid(*first) == typeid(*second));
    QVERIFY(first->getSerialNum() != second->getSerialNum());
    // The text form carries every field; the serial number leads it.
    auto withoutSerial = [](PackageBase* p) {
        QString line;
        if (auto* read = dynamic_cast<PackageRequestReadData*>(p))
            line = read->makePackageRequest();
        else if (auto* write = dynamic_cast<PackageRequestWriteData*>(p))
            line = write->makePackageRequest();
        return line.mid(line.indexOf(QLatin1Char(',')));
    };
    const QString left = withoutSerial(first);
    QVERIFY(!left.isEmpty());
    QCOMPARE(left, withoutSerial(second));
}

// The warning every refused builder gives.
inline void expectRefusal()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^catalogue: .*refused")));
}

// A reply as the server sends it: results, acknowledge code and the bytes.
inline PackageRequestReadData* reply(const QByteArray& data, const QString& comm = QStringLiteral("ok"),
                                     const QString& pack = QStringLiteral("ok"), int ack = 0, int announced = -1)
{
    QStringList bytes;
    for (char c : data)
        bytes << QString::number(static_cast<quint8>(c));
    const int count = announced < 0 ? data.size() : announced;
    const QString line = QStringLiteral("63,COM7,0,254,3,0,0,512,0,0,read,2345,T,%1,%2,%3,%4,data,%4,%5")
                             .arg(comm, pack)
                             .arg(ack)
                             .arg(count)
                             .arg(bytes.join(QLatin1Char('/')));
    auto* package = new PackageRequestReadData;
    package->unPackageReply(line);
    return package;
}

struct BadReply
{
    const char* name;
    QByteArray data;
    QString comm;
    QString pack;
    int ack;
    int announced;
};

// Replies every parser must refuse, for a command of n bytes.
inline QList<BadReply> badReplies(int n)
{
    const QString ok = QStringLiteral("ok");
    return {
        {"one short", ramp(n - 1, 0x40), ok, ok, 0, -1},
        {"one long", ramp(n + 1, 0x40), ok, ok, 0, -1},
        {"empty", QByteArray(), ok, ok, 0, -1},
        {"ack 2", ramp(n, 0x40), ok, ok, 2, -1},
        {"comm portErr", ramp(n, 0x40), QStringLiteral("portErr"), ok, 0, -1},
        {"package abort", ramp(n, 0x40), ok, QStringLiteral("abort"), 0, -1},
        {"announces n carries n-1", ramp(n - 1, 0x40), ok, ok, 0, n},
    };
}

inline PackageRequestReadData* badReply(const BadReply& bad)
{
    if (bad.announced >= 0 && bad.announced != bad.data.size())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("announces")));
    return reply(bad.data, bad.comm, bad.pack, bad.ack, bad.announced);
}

// A request that no reply has answered yet.
inline PackageRequestReadData* unanswered(int length)
{
    return new PackageRequestReadData(kPort, 0xFE, kDevice, 0, 0, 0, 0x0200, 0x0000, 0, kTimeout, kTag, length);
}

} // namespace cataloguecheck

Q_DECLARE_METATYPE(cataloguecheck::Build)
Q_DECLARE_METATYPE(cataloguecheck::Expect)
