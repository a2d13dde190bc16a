#pragma once

#include <QList>
#include <QString>

// One receiving card: communication port, sending-card index, output port
// and place in that port's chain.
struct ReceivingCardAddress
{
    QString portName;
    unsigned char sender = 0;
    unsigned char output = 0;
    unsigned short card = 0;

    bool operator==(const ReceivingCardAddress& other) const
    {
        return portName == other.portName && sender == other.sender && output == other.output && card == other.card;
    }
};
