#pragma once

#include <QLoggingCategory>

// The simulated rig's one logging category: "tessmate.halvrig".
Q_DECLARE_LOGGING_CATEGORY(lcHalvRig)
