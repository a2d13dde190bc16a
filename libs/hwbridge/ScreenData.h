#pragma once

#include <QList>

class CabinetInfo;

// The screen parameters of the devices of one screen, as the screen data
// sender takes them: the cabinets, the DVI start of the sending card's
// picture, whether the card keeps them over a power cycle and whether it
// rotates cabinets.
struct ScreenData
{
    QList<CabinetInfo*> cabinetList;
    int dviStartX = 0;
    int dviStartY = 0;
    bool isSaveToFlash = false;
    bool isSupportRotation = false;
};
