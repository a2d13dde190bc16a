#include "DeviceBase.h"
