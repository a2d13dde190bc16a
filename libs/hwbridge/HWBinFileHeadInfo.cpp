#include "HWBinFileHeadInfo.h"
