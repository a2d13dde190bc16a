/*
 * Copies a chip's description by hand, because QObject itself cannot be copied; a copy starts with
 * no parent and no connections.
 */
#include "ChipInfo.h"

ChipInfo::ChipInfo(int type, bool supportsGain)
    : QObject(nullptr)
    , chipType(type)
    , supportsGain(supportsGain)
{
}

ChipInfo::ChipInfo(int type, bool supportsGain, const CurrentGainStepInfo& stepInfo)
    : QObject(nullptr)
    , chipType(type)
    , supportsGain(supportsGain)
    , stepInfo(stepInfo)
{
}

ChipInfo::ChipInfo(const ChipInfo& other)
    : QObject(nullptr)
    , chipType(other.chipType)
    , supportsGain(other.supportsGain)
    , stepInfo(other.stepInfo)
{
}

// Only the three data fields change; this object's own parent and connections stay.
ChipInfo& ChipInfo::operator=(const ChipInfo& other)
{
    if (this != &other) {
        chipType = other.chipType;
        supportsGain = other.supportsGain;
        stepInfo = other.stepInfo;
    }
    return *this;
}

ChipInfo::~ChipInfo() = default;
