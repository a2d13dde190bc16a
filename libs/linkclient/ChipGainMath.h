#ifndef CHIPGAINMATH_H
#define CHIPGAINMATH_H

#include "linkclient_export.h"

#include <QtGlobal>

class CurrentGainStepInfo;

// The gain panel's view of one driver chip: gain registers, gain steps and
// LED currents of the three colours.
struct ChipGainRecord
{
    qint32 chipType = 0;
    qint32 redGain = 0;
    qint32 greenGain = 0;
    qint32 blueGain = 0;
    qint32 redStep = 0;
    qint32 greenStep = 0;
    qint32 blueStep = 0;
    qint32 stepCount = 0;
    float redCurrent = 0.0f;
    float greenCurrent = 0.0f;
    float blueCurrent = 0.0f;
};

// Gain conversions of the driver chips, from the chips' own register
// configurations; values only, no link.
//
// The two gain calculations return false when a step has no gain in the
// chip's table: that colour keeps its gain and current (the record is not
// valid for sending), and when the chip has no gain to convert (the record
// stays as it was).
class LINKCLIENT_EXPORT ChipGainMath
{
public:
    static bool isChipSupportGain(int chipType);
    static void calcCurrentByGain(ChipGainRecord& record);
    static bool calcGainByCurrent(ChipGainRecord& record);
    static bool calcAllGainByCurrent(ChipGainRecord& record);
    // The gain of step in table, with its current; -1 (current untouched)
    // when the table has no such step.
    static int lookupGainStep(int step, const CurrentGainStepInfo& table, float& current);
};

#endif // CHIPGAINMATH_H
