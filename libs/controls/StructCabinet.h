#pragma once

#include "tessmatecontrols_export.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

// One cabinet type or one output port as it travels between the cabinet
// buttons, the drawer, the main window and the screen scene. Plain record:
// copies are independent, nothing is shared or owned.
struct TESSMATECONTROLS_EXPORT StructCabinet
{
    int cabinetWidth = -1;
    int cabinetHeight = -1;
    int cabinetCount = 0;
    QString deviceName;
    QString portName;
    int deviceType = 0;
    int deviceIndex = 0;
    int portIndex = 0;
    int intValue1 = 0;
    int intValue2 = 0;
    QString textValue1;
    QString textValue2;
    int onlineState = 0;
    int intValue3 = 0;
    float cabinetweight = 0.0f;
    int cabinetpower = 0;
    int cabinetVoltage = 0;
    float cabinetsize = 0.0f;
    float cabinetHsize = 0.0f;
    float cabinetPointspace = 0.0f;

    // Value form of the record for the "CabinetInfo" drag data: every field,
    // behind a tag and a version, so a drop handler never trusts raw memory.
    static QByteArray encodeCabinetInfo(const StructCabinet& cabinet);
    // Reads a payload made by encodeCabinetInfo. A short, foreign or padded
    // payload returns false and leaves *cabinet untouched.
    static bool decodeCabinetInfo(const QByteArray& data, StructCabinet* cabinet);
};

Q_DECLARE_METATYPE(StructCabinet)
