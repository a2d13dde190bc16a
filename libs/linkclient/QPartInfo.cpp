#include "QPartInfo.h"

QPartInfo::QPartInfo() = default;

QPartInfo::~QPartInfo() = default;
