#pragma once

// What the panel tests share: a rig of two sending cards on one port, the
// process's adapter over it (in-process, behind the test proxy), and the
// writes the rig received, which the tests read back.

#include "fixtures/AdapterTestSupport.h"

#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DualDVIInput.h"
#include "RigLogEntry.h"
#include "audioInputProperty.h"
#include "inputProperty.h"

#include <QtTest>

#include <memory>

namespace PanelsTest {

inline const QString& port()
{
    static const QString name = QStringLiteral("COM3");
    return name;
}

constexpr int Bound = 15000; // upper bound of every wait; no assertion on speed

// An EDID whose first detailed timing is 1920 x 1080 at 60 Hz.
inline QByteArray factoryEdid()
{
    QByteArray edid(256, '\0');
    const char header[] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    edid.replace(0, 8, QByteArray(header, 8));
    const char timing[] = {0x02, 0x3A, char(0x80), 0x18, 0x71, 0x38, 0x2D, 0x40};
    edid.replace(54, 8, QByteArray(timing, 8));
    return edid;
}

// COM3: two 4-port sending cards 0x0101, each with one receiving card,
// each with the factory EDID.
inline QByteArray rigText()
{
    const QJsonObject models{
        {QStringLiteral("sc"),
         QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                     {QStringLiteral("modelId"), QStringLiteral("0x0101")},
                     {QStringLiteral("ports"), 4},
                     {QStringLiteral("blobs"),
                      QJsonArray{QJsonObject{{QStringLiteral("addr"), QStringLiteral("0x08000000")},
                                             {QStringLiteral("hex"), QString::fromLatin1(factoryEdid().toHex())}}}}}},
        {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x4101")}}},
    };
    const QJsonObject sender{{QStringLiteral("model"), QStringLiteral("sc")},
                             {QStringLiteral("chains"),
                              QJsonArray{QJsonObject{{QStringLiteral("out"), 0},
                                                     {QStringLiteral("model"), QStringLiteral("rc")},
                                                     {QStringLiteral("count"), 1}}}}};
    const QJsonArray ports{QJsonObject{{QStringLiteral("name"), port()},
                                       {QStringLiteral("devices"), QJsonArray{sender, sender}}}};
    return QJsonDocument(QJsonObject{{QStringLiteral("models"), models}, {QStringLiteral("ports"), ports}}).toJson();
}

// The capability of model 0x0101 as the panes need it: every input choice
// on, 8 and 12 bits, two dual-link inputs.
inline void fullInputCapability(DeviceCapability* capability)
{
    capability->m_inputProperty->AutoSwitchInput = true;
    capability->m_inputProperty->ManualSwitchInput = true;
    capability->m_inputProperty->SetInput = true;
    capability->m_inputProperty->Databit8 = true;
    capability->m_inputProperty->Databit12 = true;
    capability->m_audioInputProperty->AudioInput = true;
    capability->m_audioInputProperty->HDMIAudio = true;
    if (capability->m_dualDviInput)
        capability->m_dualDviInput->Number = 2;
}

inline DeviceBaseInfo* makeDevice(int index, int online = 1)
{
    return new DeviceBaseInfo(0x0101, port(), static_cast<signed char>(index), false, 4, 1, quint8(online));
}

// The adapter over the in-process rig of rigText(), its device list read.
class RigFixture
{
public:
    bool start(QTemporaryDir& capsDir)
    {
        m_rig = std::make_unique<AdapterTest::InProcessRig>();
        QString error;
        if (!m_rig->load(rigText(), &error)) {
            qWarning() << "rig:" << error;
            return false;
        }
        AdapterTest::CapabilityModel model;
        model.setInput = true;
        QMap<int, DeviceCapability*> caps = AdapterTest::loadCapabilities(capsDir.path(), {model});
        if (DeviceCapability* cap = caps.value(0x0101))
            fullInputCapability(cap);
        m_adapter = m_rig->attach(caps);
        if (!m_adapter)
            return false;
        // In the program the main window takes and frees the adapter's results.
        m_results = std::make_unique<AdapterTest::ResultSink>(m_adapter);
        QList<DeviceBaseInfo*> known;
        m_adapter->updateDeviceList(&known);
        qDeleteAll(known);
        m_rig->rig()->clearLog();
        return true;
    }

    void stop()
    {
        m_rig.reset();
        m_adapter = nullptr;
        DeviceDataAdapter::deleteInstance();
        m_results.reset();
    }

    DeviceDataAdapter* adapter() const { return m_adapter; }
    ::Rig* rig() const { return m_rig->rig(); }

    QByteArray peek(int device, quint32 address, int length) const
    {
        return m_rig->rig()->peek(RigTarget::deviceSpace(port(), device), address, length);
    }

    // The writes the rig received, in order: (device, address, bytes).
    struct Write
    {
        int device = 0;
        quint32 address = 0;
        QByteArray data;
    };
    QList<Write> writes() const
    {
        QList<Write> out;
        for (const RigLogEntry& e : m_rig->rig()->log()) {
            if (e.request.isWrite())
                out.append(Write{int(e.request.desAddr), e.request.address, e.request.data});
        }
        return out;
    }
    QList<Write> writesTo(quint32 address) const
    {
        QList<Write> out;
        for (const Write& w : writes()) {
            if (w.address == address)
                out.append(w);
        }
        return out;
    }
    // Waits until the rig has answered everything sent to it and the answers
    // have been handled, also the later steps of a chain, which go out only
    // as the answers before them are handled here: done once handling them
    // sent nothing more.
    void settle() const
    {
        if (!m_rig)
            return;
        const auto idle = [this] { return m_rig->proxy()->pendingRequestCount() == 0; };
        QDeadlineTimer bound(Bound);
        for (;;) {
            if (!QTest::qWaitFor(idle, int(qMax<qint64>(0, bound.remainingTime())))) {
                qWarning("the rig did not answer everything in time");
                return;
            }
            const int seen = m_rig->rig()->log().size();
            // An answer leaves the pending count before the worker emits it;
            // its handler runs here from a queued call.
            m_rig->proxy()->flushWorker();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (idle() && m_rig->rig()->log().size() == seen)
                return;
            if (bound.hasExpired()) {
                qWarning("the rig did not come to rest in time");
                return;
            }
        }
    }
    bool waitForWriteTo(quint32 address, int count = 1) const
    {
        return QTest::qWaitFor([&] { return writesTo(address).size() >= count; }, Bound);
    }
    void clearLog() { m_rig->rig()->clearLog(); }

private:
    std::unique_ptr<AdapterTest::InProcessRig> m_rig;
    std::unique_ptr<AdapterTest::ResultSink> m_results;
    DeviceDataAdapter* m_adapter = nullptr;
};

} // namespace PanelsTest
