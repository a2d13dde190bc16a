/*
 * Destroying a record empties its containers but deletes no cabinet or device.
 */
#include "ScreenDataInEditZone.h"

ScreenDataInEditZone::ScreenDataInEditZone() = default;

ScreenDataInEditZone::~ScreenDataInEditZone() = default;
