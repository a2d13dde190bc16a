#include "RecvedPackageRequestEventArgs.h"

RecvedPackageRequestEventArgs::RecvedPackageRequestEventArgs() = default;

RecvedPackageRequestEventArgs::~RecvedPackageRequestEventArgs() = default;
