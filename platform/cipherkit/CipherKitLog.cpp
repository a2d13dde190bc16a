#include "CipherKitLog.h"

Q_LOGGING_CATEGORY(lcCipherKit, "tessmate.cipherkit", QtInfoMsg)
