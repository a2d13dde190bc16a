/*
 * Declares the one logging category that including sources write to.
 */
#pragma once

#include <QLoggingCategory>

namespace krelay {

Q_DECLARE_LOGGING_CATEGORY(lcKRelay)

} // namespace krelay
