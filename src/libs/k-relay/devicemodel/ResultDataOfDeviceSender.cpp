#include "ResultDataOfDeviceSender.h"

namespace krelay {

ResultDataOfDeviceSender::ResultDataOfDeviceSender() = default;

ResultDataOfDeviceSender::~ResultDataOfDeviceSender() = default;

} // namespace krelay
