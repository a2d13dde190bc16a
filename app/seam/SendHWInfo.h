#pragma once

#include <QObject>
#include <QString>

// One write target: an output port of a sending card that cabinets of the
// screen are wired to. The commands go to those cabinets' cards one by one,
// never to every card of the port (card index 0xFFFF). firstCard is the
// chain position of the first wired cabinet on it.
class SendHWInfo : public QObject
{
    Q_OBJECT

public:
    SendHWInfo() = default;
    SendHWInfo(const QString& portName, quint8 outPort, quint8 senderIndex, quint16 firstCard = 0);
    SendHWInfo(const SendHWInfo& other);
    SendHWInfo& operator=(const SendHWInfo& other);

    bool sameTarget(const QString& portName, quint8 outPort, quint8 senderIndex) const;

    QString portName;
    quint8 outPort = 0;
    quint8 senderIndex = 0;
    quint16 firstCard = 0;
};
