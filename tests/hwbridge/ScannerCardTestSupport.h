#pragma once

// Shared helpers of the receiving-card accessor tests: the test rig, the
// device, port and cabinet records that address it, a recorder of every
// signal the accessor emits (in the order emitted), and the rig's request
// log in a comparable form.

#include "RefusingProxy.h"

#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "HWBinDataBlockInfo.h"
#include "PortInfo.h"
#include "ScannerCardFileAccessor.h"

#include "Rig.h"
#include "RigTestProxy.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QThread>
#include <QtTest>

#include <memory>

namespace ScannerCardTest {

// Holds "/" and ",", which travel escaped.
inline const QString Port = QStringLiteral("net/10.0.0.9,3");
constexpr int Bound = 20000;
constexpr int SenderModel = 0x0101;

// Device 0 (two outputs): two cards on output 0, one on output 1. Device 1
// (two outputs): two cards on each output, the hot-backup partners of
// device 0's output 0 in the correction tests. Every card is of model 0x4509, the
// one whose cabinet base information the receiving-card reader decodes.
inline QByteArray rigText()
{
    return QByteArrayLiteral(R"({
      "server": { "enumerateMs": 20 },
      "models": {
        "sc": { "kind": "sender", "modelId": "0x0101", "ports": 2 },
        "rck": { "kind": "receiver", "modelId": "0x4509" }
      },
      "ports": [ { "name": "net/10.0.0.9,3", "firstSN": "SN-31",
        "devices": [
          { "model": "sc", "chains": [ { "out": 0, "model": "rck", "count": 2 },
                                       { "out": 1, "model": "rck", "count": 1 } ] },
          { "model": "sc", "chains": [ { "out": 0, "model": "rck", "count": 2 },
                                       { "out": 1, "model": "rck", "count": 2 } ] } ] } ]
    })");
}

inline QJsonObject rigDescription()
{
    return QJsonDocument::fromJson(rigText()).object();
}

inline RigTarget cardAt(int device, int output, int card)
{
    return RigTarget::cardSpace(Port, device, output, card);
}

inline QJsonObject json(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

// The records of the screen model that address the rig.
struct Records
{
    Records()
    {
        for (int d = 0; d < 2; ++d) {
            devices.append(std::make_shared<DeviceBaseInfo>(SenderModel, Port, static_cast<signed char>(d), true, 2));
            for (int p = 0; p < 2; ++p)
                ports.append(std::make_shared<PortInfo>(SenderModel, Port, static_cast<signed char>(d), true, 2,
                                                        static_cast<unsigned char>(p)));
        }
    }

    DeviceBaseInfo* device(int d) { return devices.at(d).get(); }
    PortInfo* port(int d, int p) { return ports.at(d * 2 + p).get(); }

    // A cabinet wired to a card; owned by the records.
    CabinetInfo* cabinet(int d, int output, int card, uchar angle = 0)
    {
        auto* c = new CabinetInfo(&owner);
        c->setDeviceinfo(device(d));
        c->setUnPortID(static_cast<signed char>(output));
        c->setUnConnectID(static_cast<unsigned short>(card));
        c->setScannerAngle(angle);
        return c;
    }

    QList<std::shared_ptr<DeviceBaseInfo>> devices;
    QList<std::shared_ptr<PortInfo>> ports;
    QObject owner;
};

// One emitted signal: its short name, its success flag and what else it carried.
struct Emitted
{
    QString name;
    bool ok = false;
    QVariantList values;
    QString text() const { return name + (ok ? QStringLiteral(" true") : QStringLiteral(" false")); }
};

class Recorder : public QObject
{
public:
    explicit Recorder(ScannerCardFileAccessor* accessor) : m_accessor(accessor)
    {
        using A = ScannerCardFileAccessor;
        connect(accessor, &A::sendScannerBinDataToRegisterAddrComplete, this, [this](bool ok) { add("send", ok); });
        connect(accessor, &A::signal_completedReadScannerModeID, this,
                [this](bool ok, const int& id) { add("modelId", ok, {id}); });
        connect(accessor, &A::signal_completedReadScannerSerialNumber, this,
                [this](bool ok, const int& serial, CabinetInfo* cabinet) {
                    add("serial", ok, {serial, QVariant::fromValue(static_cast<void*>(cabinet))});
                });
        connect(accessor, &A::signal_completedReadScannerSmartLedEnable, this,
                [this](bool ok, const bool& on) { add("smartEnabled", ok, {on}); });
        connect(accessor, &A::signal_completedReadScannerSmartLedNumber, this,
                [this](bool ok, const int& rows, const int& columns) { add("layout", ok, {rows, columns}); });
        connect(accessor, &A::signal_completedReadScannerSmartLedSerialNumber, this,
                [this](bool ok, QMap<int, QString> serials) {
                    QVariantList texts;
                    for (auto it = serials.cbegin(); it != serials.cend(); ++it)
                        texts << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
                    add("modules", ok, texts);
                });
        connect(accessor, &A::signal_completedReadScannerCfgFile, this,
                [this](bool ok, QList<HWBinDataBlockInfo*> blocks) {
                    // The blocks stay the accessor's: keep copies.
                    blocksRead.clear();
                    for (const HWBinDataBlockInfo* block : blocks)
                        blocksRead.append(std::shared_ptr<HWBinDataBlockInfo>(block->clone()));
                    add("cfgRead", ok, {int(blocks.size())});
                });
        connect(accessor, &A::signal_completedReadScannerBoardAngle, this,
                [this](bool ok, const int& angle) { add("angle", ok, {angle}); });
        connect(accessor, &A::signal_completedSendScannerBoardAngle, this, [this](bool ok) { add("angleSent", ok); });
        connect(accessor, &A::signal_completeWriteAllScannerBeaconStatus, this, [this](void* sender, bool ok) {
            add("allBeacon", ok, {sender == m_accessor});
        });
        connect(accessor, &A::signal_completeWriteScannerBeaconStatus, this,
                [this](void* sender, bool ok) { add("beacon", ok, {sender == m_accessor}); });
        connect(accessor, &A::signal_completeReadProgramInfo, this,
                [this](bool ok, CabinetInfo* cabinet, const QString& version, const QString& remarks) {
                    add("program", ok, {QVariant::fromValue(static_cast<void*>(cabinet)), version, remarks});
                });
        connect(accessor, &A::signal_completeWriteCainetBaseInfo, this,
                [this](void* sender, bool ok) { add("baseInfo", ok, {sender == m_accessor}); });
        connect(accessor, QOverload<void*, bool>::of(&A::signal_completedCabinetCorrectionOn), this,
                [this](void* sender, bool ok) { add("correctionSet", ok, {sender == m_accessor}); });
        connect(accessor, QOverload<bool, const int&>::of(&A::signal_completedCabinetCorrectionOn), this,
                [this](bool ok, const int& type) { add("correction", ok, {type}); });
    }

    int count(const QString& name) const
    {
        int n = 0;
        for (const Emitted& e : all)
            n += e.name == name ? 1 : 0;
        return n;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const Emitted& e : all)
            out << e.text();
        return out;
    }
    Emitted last(const QString& name) const
    {
        for (int i = all.size() - 1; i >= 0; --i) {
            if (all.at(i).name == name)
                return all.at(i);
        }
        return Emitted();
    }

    QList<Emitted> all;
    QList<std::shared_ptr<HWBinDataBlockInfo>> blocksRead;

private:
    void add(const char* name, bool ok, const QVariantList& values = {})
    {
        // Every signal reaches the accessor's own thread.
        QCOMPARE(QThread::currentThread(), m_accessor->thread());
        all.append(Emitted{QString::fromLatin1(name), ok, values});
    }

    ScannerCardFileAccessor* m_accessor;
};

// Waits until nothing is left in flight and every completion already on its
// way has been delivered: after this, a sequence can report no more.
inline void settle(RigTestProxy* proxy)
{
    QTRY_COMPARE_WITH_TIMEOUT(proxy->pendingRequestCount(), 0, Bound);
    proxy->flushWorker();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The rig's requests as "R|W address device/output/card length [data] tag".
inline QString describe(const RigRequest& r, bool withData)
{
    QString text = QStringLiteral("%1 %2 %3/%4/%5 %6")
                       .arg(r.isWrite() ? QLatin1Char('W') : QLatin1Char('R'))
                       .arg(r.address, 8, 16, QLatin1Char('0'))
                       .arg(r.desAddr)
                       .arg(r.outputPort)
                       .arg(r.cardIndex)
                       .arg(r.length);
    if (withData && r.isWrite())
        text += QStringLiteral(" [%1]").arg(QString::fromLatin1(r.data.toHex()));
    return text + QLatin1Char(' ') + r.tag;
}

inline QStringList requests(Rig* rig, bool withData = true)
{
    QStringList out;
    for (const RigLogEntry& e : rig->log())
        out << describe(e.request, withData);
    return out;
}

inline int writeCount(Rig* rig)
{
    int n = 0;
    for (const RigLogEntry& e : rig->log())
        n += e.request.isWrite() ? 1 : 0;
    return n;
}

// A smart-module block as a card stores it: the text, the 16-bit sum of the
// 240 payload bytes, then 5A A5 (or the markers given).
inline QByteArray moduleBlock(const QByteArray& text, quint8 first = 0x5A, quint8 second = 0xA5)
{
    QByteArray block(ScannerCardFileAccessor::ModuleBlockSize, '\0');
    block.replace(0, text.size(), text);
    quint32 sum = 0;
    for (int i = 0; i < 240; ++i)
        sum += quint8(block.at(i));
    block[240] = char(sum & 0xFF);
    block[241] = char((sum >> 8) & 0xFF);
    block[242] = char(first);
    block[243] = char(second);
    return block;
}

} // namespace ScannerCardTest
