#include "BackInfo.h"

BackInfo::BackInfo(const BackInfo& other) = default;

BackInfo& BackInfo::operator=(const BackInfo& other) = default;

BackInfo::~BackInfo() = default;
