#pragma once

// Shared pieces of the rig tests: the standard test rig, JSON from text, and
// a thread-safe reply collector (declare it before the Rig so that it
// outlives the rig's callbacks).

#include "Rig.h"

#include <QJsonDocument>
#include <QMutex>
#include <QThread>
#include <QtTest>

namespace RigTest {

// Port names travel escaped: one of them holds "/" and ",".
inline const QString PortA = QStringLiteral("net/10.0.0.2,1");
inline const QString PortB = QStringLiteral("COM7");

inline QJsonObject json(const QByteArray& text)
{
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(text, &e);
    if (e.error != QJsonParseError::NoError)
        qFatal("test JSON broken at %d: %s", e.offset, qPrintable(e.errorString()));
    return d.object();
}

// Port A: two cascaded sending cards. Device 0 drives a chain of 4 cards on
// output 0 (backup route from device 1, output 1) and 2 cards on output 2;
// device 1 drives 3 cards on output 0. Port B: one video processor with one card.
// chain0Extra is spliced into the first chain's object, faults is a JSON list.
inline QByteArray standardText(const QByteArray& chain0Extra = QByteArray(),
                               const QByteArray& faults = QByteArrayLiteral("[]"))
{
    QByteArray extra = chain0Extra.isEmpty() ? QByteArray() : QByteArray(", ") + chain0Extra;
    return QByteArray(R"({
      "models": {
        "sc": { "kind": "sender", "modelId": "0x0101", "ports": 4 },
        "rc": { "kind": "receiver", "modelId": "0x4101" }
      },
      "ports": [
        { "name": "net/10.0.0.2,1", "firstSN": "SN-1",
          "devices": [
            { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 4,
                                           "backup": { "device": 1, "out": 1 } )")
           + extra + QByteArray(R"( },
                                         { "out": 2, "model": "rc", "count": 2 } ] },
            { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 3 } ] } ] },
        { "name": "COM7", "maxPacket": 1024,
          "devices": [ { "model": "videoProcessor", "chains": [ { "out": 0, "count": 1 } ] } ] }
      ],
      "faults": )") + faults + QByteArray("}");
}

inline QJsonObject standard(const QByteArray& chain0Extra = QByteArray(),
                            const QByteArray& faults = QByteArrayLiteral("[]"))
{
    return json(standardText(chain0Extra, faults));
}

struct Collector
{
    mutable QMutex mutex;
    QVector<RigReply> replies;
    QVector<QThread*> threads;

    Rig::Callback callback()
    {
        return [this](const RigReply& r) {
            QMutexLocker lock(&mutex);
            replies.append(r);
            threads.append(QThread::currentThread());
        };
    }
    int count() const
    {
        QMutexLocker lock(&mutex);
        return replies.size();
    }
    QVector<RigReply> all() const
    {
        QMutexLocker lock(&mutex);
        return replies;
    }
    QVector<quint32> serials() const
    {
        QMutexLocker lock(&mutex);
        QVector<quint32> s;
        for (const RigReply& r : replies)
            s.append(r.serial);
        return s;
    }
    bool has(quint32 serial) const { return serials().contains(serial); }
};

} // namespace RigTest
