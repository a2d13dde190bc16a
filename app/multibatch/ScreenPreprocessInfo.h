#pragma once

#include "CabinetInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What the correction pre-processing saved of one screen. The values are
// kept per receiving card (communication port, sending card, output port,
// card: its gamma, brightness, correction switch and red gamma table) and
// per sending card (3D and HD), so that every card gets its own settings
// back, not those of another card of its port. The single fields are those
// of the screen's first cabinet.
class ScreenPreprocessInfo
{
public:
    struct CardTarget
    {
        QString portName;
        unsigned char sender = 0;
        unsigned char output = 0;
        unsigned short card = 0;
        unsigned char gamma = 0;
        unsigned char globalBrightness = 255;
        // Byte 0x51 of the parameter block (register 0x02000051).
        unsigned char correctionSwitch = 1;
        QByteArray redGammaTable;
    };
    struct SenderTarget
    {
        QString portName;
        unsigned char sender = 0;
        int modelId = 0;
        bool has3D = false;
        bool enable3D = false;
        int hdEnable = 5;
    };

    QString screenName;
    QList<CabinetInfo> cabinets;
    bool enterSucceeded = false;
    QByteArray redGammaTable;
    int hdEnable = 5;
    unsigned char gamma = 0;
    unsigned char globalBrightness = 255;
    bool exitSucceeded = false;
    bool parametersRead = false;
    bool enable3D = false;

    QList<CardTarget> cardTargets;
    QList<SenderTarget> senderTargets;
};
