/*
 * Defines the defaulted constructor and destructor; destruction leaves the package alone.
 */
#include "CompletePackageRequestEventArgs.h"

CompletePackageRequestEventArgs::CompletePackageRequestEventArgs() = default;

CompletePackageRequestEventArgs::~CompletePackageRequestEventArgs() = default;
