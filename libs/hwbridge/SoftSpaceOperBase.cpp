#include "SoftSpaceOperBase.h"

SoftSpaceOperBase::~SoftSpaceOperBase() = default;
