#include "ResultDataOfDeviceSender.h"

ResultDataOfDeviceSender::ResultDataOfDeviceSender() = default;

ResultDataOfDeviceSender::~ResultDataOfDeviceSender() = default;
