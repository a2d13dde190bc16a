#pragma once

#include <QLoggingCategory>

// The cipher layer's one logging category: "tessmate.cipherkit".
// Never log key material through it.
Q_DECLARE_LOGGING_CATEGORY(lcCipherKit)
