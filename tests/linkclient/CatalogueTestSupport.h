#pragma once

// Scaffolding of the catalogue builder and parser tests: the caller's
// argument values, the field check of a built package and the reply lines
// as the server sends them.

#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "TGProtocolParser.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <typeinfo>
#include <utility>

namespace CatalogueTest {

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

using Build = std::function<PackageBase*(bool broadcast)>;

inline QByteArray ramp(int count, int first)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>((first + i) & 0xFF));
    return bytes;
}

struct PackageGuard
{
    PackageBase* package;
    ~PackageGuard() { TGProtocolParser::DeletcPackage(package); }
};

// Every field a built package must carry.
struct PackageFields
{
    Kind kind = Kind::Read;
    int destination = kDevice;
    int deviceType = 0;
    int portIndex = 0;
    int card = 0;
    quint32 address = 0;
    int length = 0;
    int timeout = kTimeout;
    bool broadcast = false;
    QByteArray payload;
};

inline PackageFields packageFields(Kind kind, quint32 address, int length, const QByteArray& payload, bool broadcast)
{
    PackageFields f;
    f.kind = kind;
    f.address = address;
    f.length = length;
    f.payload = payload;
    f.broadcast = broadcast;
    return f;
}

// Extra checks a group asks of its packages.
enum PackageCheck {
    // The address halves compare as hex text, so a failure shows the address.
    AddressAsHex = 0x1,
    // Both kinds of request render to non-empty bytes.
    RequestNotEmpty = 0x2,
    // A read request carries no data of its own.
    ReadDataEmpty = 0x4,
};

// Takes ownership of package.
inline void verifyFields(PackageBase* package, const PackageFields& f, int checks)
{
    QVERIFY(package);
    PackageGuard guard{package};
    QCOMPARE(package->getPortName(), kPort);
    QCOMPARE(int(package->getScrAddr()), 0xFE);
    QCOMPARE(int(package->getDesAddr()), f.destination);
    QCOMPARE(package->getDeviceType(), f.deviceType);
    QCOMPARE(int(package->getPortAddr()), f.portIndex);
    QCOMPARE(package->getScanBoardAddr(), f.card);
    if (checks & AddressAsHex) {
        QCOMPARE(QString::number(package->getHighAddr(), 16), QString::number(f.address >> 16, 16));
        QCOMPARE(QString::number(package->getLowAddr(), 16), QString::number(f.address & 0xFFFF, 16));
    } else {
        QCOMPARE(int(package->getHighAddr()), int(f.address >> 16));
        QCOMPARE(int(package->getLowAddr()), int(f.address & 0xFFFF));
    }
    QCOMPARE(package->getReserved2(), 0);
    QCOMPARE(package->getTimeout(), f.timeout);
    QCOMPARE(package->getTag(), kTag);
    if (f.kind == Kind::Read) {
        QVERIFY(typeid(*package) == typeid(PackageRequestReadData));
        auto* read = static_cast<PackageRequestReadData*>(package);
        QCOMPARE(read->getPackageType(), PackTypes::read);
        QCOMPARE(read->getReplyDataLength(), f.length);
        QCOMPARE(int(read->dataLength()), f.length);
        if (checks & RequestNotEmpty)
            QVERIFY(!read->makePackageRequest().isEmpty());
        if (checks & ReadDataEmpty)
            QVERIFY(read->data().isEmpty());
    } else {
        QVERIFY(typeid(*package) == typeid(PackageRequestWriteData));
        auto* write = static_cast<PackageRequestWriteData*>(package);
        QCOMPARE(write->getPackageType(), PackTypes::write);
        QCOMPARE(write->bBroadcast(), f.broadcast);
        QCOMPARE(write->dataLength(), f.length);
        QCOMPARE(write->data().toHex(' '), f.payload.toHex(' '));
        if (checks & RequestNotEmpty)
            QVERIFY(!write->makePackageRequest().isEmpty());
    }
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

// A reply as the server sends it, after the group's head fields (up to the
// tag): results, acknowledge code and the bytes.
class ReplyLine
{
public:
    explicit ReplyLine(QString head)
        : m_head(std::move(head))
    {
    }

    PackageRequestReadData* operator()(const QByteArray& data, const QString& comm = QStringLiteral("ok"),
                                       const QString& pack = QStringLiteral("ok"), int ack = 0,
                                       int announced = -1) const
    {
        QStringList bytes;
        for (char c : data)
            bytes << QString::number(static_cast<quint8>(c));
        const int count = announced < 0 ? data.size() : announced;
        const QString line = QString(m_head + QStringLiteral(",%1,%2,%3,%4,data,%4,%5"))
                                 .arg(comm, pack)
                                 .arg(ack)
                                 .arg(count)
                                 .arg(bytes.join(QLatin1Char('/')));
        auto* package = new PackageRequestReadData;
        package->unPackageReply(line);
        return package;
    }

    PackageRequestReadData* bad(const BadReply& bad) const
    {
        if (bad.announced >= 0 && bad.announced != bad.data.size())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("announces")));
        return (*this)(bad.data, bad.comm, bad.pack, bad.ack, bad.announced);
    }

private:
    QString m_head;
};

} // namespace CatalogueTest
