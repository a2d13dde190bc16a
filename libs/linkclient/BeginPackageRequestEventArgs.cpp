#include "BeginPackageRequestEventArgs.h"

BeginPackageRequestEventArgs::BeginPackageRequestEventArgs() = default;

BeginPackageRequestEventArgs::~BeginPackageRequestEventArgs() = default;
