/*
 * Defines the virtual destructor that lets operators be deleted through this interface.
 */
#include "SoftSpaceBackBase.h"

SoftSpaceBackBase::~SoftSpaceBackBase() = default;
