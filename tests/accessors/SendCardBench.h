#pragma once

// Shared pieces of the sending-card accessor tests: a rig of three sending
// cards on one port (the first with a receiving card), the accessor behind
// the in-process test proxy, a recorder of its reports and the registers of
// the card as the rig keeps them.

#include "LinkSettings.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "ResultDataOfDevice.h"
#include "Rig.h"
#include "RigEdidBanks.h"
#include "RigTestProxy.h"
#include "SendCardAccessor.h"
#include "TGProtocolParser.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace SendCardTest {

// The name travels escaped: it holds "/" and ",".
inline const QString Port = QStringLiteral("net/10.0.0.7,3");
constexpr int Bound = 15000;

inline QString fixturePath()
{
    return QStringLiteral(TESSMATE_TEST_DATA "/edid_1080p60.bin");
}

// 256 bytes: 1920 x 1080, blanking 280 / 45, pixel clock 14850 (148.5 MHz).
inline QByteArray fixtureEdid()
{
    QFile file(fixturePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every sending card shows the fixture as its factory EDID for every source.
inline QByteArray rigText(const QString& edidFile = QStringLiteral("edid_1080p60.bin"))
{
    return QStringLiteral(R"({
      "clock": { "fastMissing": true, "latency": { "baseMs": 0, "bytesPerMs": 0 } },
      "models": {
        "sc": { "kind": "sender", "modelId": "0x0101", "ports": 4,
                "blobs": [ { "addr": "0x08000000", "file": "%1" } ] },
        "rc": { "kind": "receiver", "modelId": "0x4101" }
      },
      "ports": [
        { "name": "net/10.0.0.7,3", "maxPacket": 1024, "firstSN": "SN-3",
          "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 1 } ] },
                       { "model": "sc" }, { "model": "sc" } ] }
      ]
    })")
        .arg(edidFile)
        .toUtf8();
}

inline DeviceBase device(int senderIndex, int output = 0, int card = 0)
{
    DeviceBase d;
    d.portName = Port;
    d.senderIndex = uint8_t(senderIndex);
    d.portIndex = uint8_t(output);
    d.scannerIndex = uint16_t(card);
    return d;
}

inline RigTarget sender(int index = 0)
{
    return RigTarget::deviceSpace(Port, index);
}

inline QJsonObject json(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

// One report as the receiver saw it; the record itself is freed on arrival.
struct Report
{
    int kind = -1;
    uint ack = 0;
    int comm = -1;
    int result = -1;
    bool isWrite = false;
    QList<int> flags; // indices of the flags that are set

    bool ok() const { return kind == ResultSuccess; }
};

struct Reports
{
    QVector<Report> all;

    int count() const { return all.size(); }
    const Report& last() const { return all.last(); }

    void take(ResultDataBase* result)
    {
        Report r;
        r.kind = result->resultType();
        r.ack = result->ackResult();
        r.comm = result->commResult();
        r.result = result->packageResult();
        r.isWrite = result->isWrite();
        if (auto* device = qobject_cast<ResultDataOfDevice*>(result)) {
            for (int i = 0; i < ResultOperationFlags::Count; ++i) {
                if (device->operationFlags.at(i))
                    r.flags << i;
            }
        }
        all.append(r);
        delete result;
    }
};

// Flag indices of the result record.
enum FlagIndex {
    EdidWritten = 0,
    SourceTypeSet = 1,
    AudioControlSet = 2,
    HueSet = 3,
    SaturationSet = 4,
    ContrastSet = 5,
    ScalingWritten = 6,
    DeviceInfoRead = 7,
    EdidRead = 8,
    DviOffsetXWritten = 9,
    DviOffsetYWritten = 10,
    SenderParamsSaved = 18,
    FrontMappingSolidified = 24
};

class Bench
{
public:
    Bench() = default;
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    ~Bench()
    {
        if (m_proxy)
            m_proxy->Terminate();
        m_accessor.reset();
        m_proxy.reset();
        LinkSettings::reset();
    }

    bool start()
    {
        // Refused and overdue requests end quickly.
        LinkSettings::setTimeoutFloorMs(50);
        LinkSettings::setTimeoutMarginMs(500);
        m_proxy = std::make_unique<RigTestProxy>();
        QString error;
        if (!m_proxy->rig()->load(json(rigText()), QStringLiteral(TESSMATE_TEST_DATA), &error)) {
            qWarning().noquote() << error;
            return false;
        }
        m_proxy->Initalize();
        if (!m_proxy->Register(QString(), nullptr))
            return false;
        m_accessor = std::make_unique<SendCardAccessor>(m_proxy.get());
        m_accessor->setWriteDevice(device(0));
        QObject::connect(m_accessor.get(), &HardwareInteractBase::OnNotifyCompletedEvent, &m_context,
                         [this](ResultDataBase* result) { reports.take(result); });
        return true;
    }

    SendCardAccessor& accessor() { return *m_accessor; }
    RigTestProxy& proxy() { return *m_proxy; }
    Rig& rig() { return *m_proxy->rig(); }

    QByteArray peek(quint32 address, int length, int index = 0)
    {
        return rig().peek(sender(index), address, length);
    }
    bool poke(quint32 address, const QByteArray& bytes, int index = 0)
    {
        return rig().poke(sender(index), address, bytes);
    }
    // What the card shows through its EDID window for a source type.
    QByteArray edidBank(int bank, int index = 0)
    {
        const QByteArray flag = peek(RigEdidBanks::PresenceTable + quint32(bank), 1, index);
        return flag.at(0) ? peek(RigEdidBanks::bankAddress(bank), RigEdidBanks::Size, index)
                          : rig().peek(sender(index), RigEdidBanks::Window, RigEdidBanks::Size, RigStore::Factory);
    }
    bool setEdidBank(int bank, const QByteArray& edid, int index = 0)
    {
        return poke(RigEdidBanks::bankAddress(bank), edid, index)
               && poke(RigEdidBanks::PresenceTable + quint32(bank), QByteArray(1, '\x01'), index);
    }

    bool waitReports(int n)
    {
        return QTest::qWaitFor([&] { return reports.count() >= n; }, Bound);
    }

    // Every completion due before now has reached the accessor and nothing
    // is in flight: a read sent now on the same port completes after all
    // earlier requests of the port, and its queued completion is delivered
    // after theirs.
    bool settle()
    {
        bool seen = false;
        PackageRequestReadData* probe =
            TGProtocolParser::readHDEnable(Port, 0, 3000, QStringLiteral("settleProbe"));
        QObject::connect(probe, &PackageBase::CompleteRequestEvent, &m_context, [&seen](void*, PackageBase* reply) {
            seen = true;
            PackageBase::clear(reply);
        });
        if (!m_proxy->SendRequestReadData(probe)) {
            PackageBase::clear(probe);
            return m_proxy->pendingRequestCount() == 0;
        }
        if (!QTest::qWaitFor([&] { return seen; }, Bound))
            return false;
        QCoreApplication::sendPostedEvents();
        return m_proxy->pendingRequestCount() == 0;
    }

    // The accessor's requests as the rig handled them, in order: "tag" or
    // "tag@address" with the written bytes in hex.
    QStringList tags() const
    {
        QStringList out;
        for (const RigLogEntry& e : m_proxy->rig()->log()) {
            if (e.request.tag != QLatin1String("settleProbe"))
                out << e.request.tag;
        }
        return out;
    }
    QVector<RigRequest> requests() const
    {
        QVector<RigRequest> out;
        for (const RigLogEntry& e : m_proxy->rig()->log()) {
            if (e.request.tag != QLatin1String("settleProbe"))
                out << e.request;
        }
        return out;
    }
    void clearLog() { m_proxy->rig()->clearLog(); }

    Reports reports;

private:
    std::unique_ptr<RigTestProxy> m_proxy;
    std::unique_ptr<SendCardAccessor> m_accessor;
    QObject m_context;
};

} // namespace SendCardTest
