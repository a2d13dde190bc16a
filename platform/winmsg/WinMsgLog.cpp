#include "WinMsgLog.h"

Q_LOGGING_CATEGORY(lcWinMsg, "tessmate.winmsg", QtInfoMsg)
