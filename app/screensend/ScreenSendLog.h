#pragma once

#include <QLoggingCategory>

// The device data adapter and the screen-sending roads of the main program.
Q_DECLARE_LOGGING_CATEGORY(lcScreenSend)
