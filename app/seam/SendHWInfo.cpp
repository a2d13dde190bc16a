/*
 * Carries the four values of a write target and compares targets.
 */
#include "SendHWInfo.h"

SendHWInfo::SendHWInfo(const QString& portName, quint8 outPort, quint8 senderIndex, quint16 firstCard)
    : portName(portName)
    , outPort(outPort)
    , senderIndex(senderIndex)
    , firstCard(firstCard)
{
}

// QObject cannot be copied, so the copy starts with a fresh base: no parent and no connections.
SendHWInfo::SendHWInfo(const SendHWInfo& other)
    : QObject()
{
    *this = other;
}

SendHWInfo& SendHWInfo::operator=(const SendHWInfo& other)
{
    portName = other.portName;
    outPort = other.outPort;
    senderIndex = other.senderIndex;
    firstCard = other.firstCard;
    return *this;
}

// firstCard takes no part in the comparison.
bool SendHWInfo::sameTarget(const QString& name, quint8 port, quint8 sender) const
{
    return senderIndex == sender && portName == name && outPort == port;
}
