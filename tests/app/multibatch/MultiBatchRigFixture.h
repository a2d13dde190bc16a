#pragma once

// The simulated rig of the multi-batch runs and what the tests read back.
// Port A: a sending card of the 3D model, two outputs with three and one
// receiving cards. Port B: a sending card without 3D, one output with two.

#include "RigTarget.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QVector>

namespace MultiBatchRigFixture {

inline constexpr int Bound = 20000;
inline const QString PortA = QStringLiteral("net/10.0.0.5,2");
inline const QString PortB = QStringLiteral("net/10.0.0.6,2");
inline constexpr quint32 CorrectionRegister = 0x02000051;
inline constexpr quint32 ParameterBlock = 0x02000000;
inline constexpr quint32 RedGammaTable = 0x05000000;
inline constexpr quint32 Switch3D = 0x02000039;
inline constexpr quint32 HdEnable = 0x03100109;

inline QJsonObject rigDescription()
{
    return QJsonDocument::fromJson(R"({
      "models": { "sc3d": { "kind": "sender", "modelId": "0x0101", "ports": 4 },
                  "sc": { "kind": "sender", "modelId": "0x0102", "ports": 4 },
                  "rc": { "kind": "receiver", "modelId": "0x4509" } },
      "ports": [ { "name": "net/10.0.0.5,2",
                   "devices": [ { "model": "sc3d", "chains": [ { "out": 0, "model": "rc", "count": 3 },
                                                                { "out": 1, "model": "rc", "count": 1 } ] } ] },
                 { "name": "net/10.0.0.6,2",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] } ] } ]
    })")
        .object();
}

struct CardPlace
{
    QString port;
    int output;
    int card;
    RigTarget target() const { return RigTarget::cardSpace(port, 0, output, card); }
};

// 16-bit words, little-endian.
inline QByteArray words(const QVector<quint16>& values)
{
    QByteArray out;
    for (quint16 v : values) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
    }
    return out;
}

} // namespace MultiBatchRigFixture
