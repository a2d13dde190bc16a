#pragma once

#include <QList>

class CabinetInDevice;

// What the screen parameters of one screen are made from: its cabinets as
// the software space keeps them (the caller's), the DVI start of the
// sending card's picture and what the card should do with them.
struct ScreenDataOut
{
    QList<CabinetInDevice*> cabinetList;
    int dviStartX = 0;
    int dviStartY = 0;
    bool isSaveToFlash = false;
    bool isSupportRotation = false;
};
