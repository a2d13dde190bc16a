#include "ResultDataOfDevice.h"

#include <QtGlobal>

namespace {
using Flag = bool ResultOperationFlags::*;
const Flag kFlags[ResultOperationFlags::Count] = {
    &ResultOperationFlags::edidWritten,
    &ResultOperationFlags::sourceTypeSet,
    &ResultOperationFlags::audioControlSet,
    &ResultOperationFlags::hueSet,
    &ResultOperationFlags::saturationSet,
    &ResultOperationFlags::contrastSet,
    &ResultOperationFlags::scalingWritten,
    &ResultOperationFlags::deviceInfoRead,
    &ResultOperationFlags::edidRead,
    &ResultOperationFlags::dviOffsetXWritten,
    &ResultOperationFlags::dviOffsetYWritten,
    &ResultOperationFlags::globalBrightnessWritten,
    &ResultOperationFlags::redBrightnessWritten,
    &ResultOperationFlags::greenBrightnessWritten,
    &ResultOperationFlags::blueBrightnessWritten,
    &ResultOperationFlags::gainWritten,
    &ResultOperationFlags::gammaWritten,
    &ResultOperationFlags::spare17,
    &ResultOperationFlags::senderParamsSaved,
    &ResultOperationFlags::scannerParamsSaved,
    &ResultOperationFlags::selfTestWritten,
    &ResultOperationFlags::mappingWritten,
    &ResultOperationFlags::bitModeWritten,
    &ResultOperationFlags::crispViewWritten,
    &ResultOperationFlags::frontMappingSolidified,
    &ResultOperationFlags::scannerMappingClosed,
    &ResultOperationFlags::scannerMappingOpened,
    &ResultOperationFlags::spare27,
    &ResultOperationFlags::spare28,
    &ResultOperationFlags::spare29,
    &ResultOperationFlags::colorTempRedWritten,
    &ResultOperationFlags::colorTempVRedWritten,
    &ResultOperationFlags::colorTempGreenWritten,
    &ResultOperationFlags::colorTempBlueWritten,
};
}

bool ResultOperationFlags::at(int index) const
{
    if (index < 0 || index >= Count)
        return false;
    return this->*kFlags[index];
}

bool& ResultOperationFlags::operator[](int index)
{
    Q_ASSERT(index >= 0 && index < Count);
    return this->*kFlags[qBound(0, index, Count - 1)];
}

ResultDataOfDevice::ResultDataOfDevice() = default;

ResultDataOfDevice::~ResultDataOfDevice() = default;
