#pragma once

#include <QString>

// The key of the adjustment file (".lxy"), also its CBC vector: 8 Latin-1
// characters, default "kestrupo". The file format is only obfuscated with
// it; it protects nothing. A "multibatch.ini" in the program's folder may
// set another one ("lxy/adjustmentFileKey"); files then only open with the
// key that wrote them. The value is never logged or shown.
class AdjustmentFileSettings
{
public:
    static constexpr int KeyLength = 8;
    static const char* const FileName;

    static QString adjustmentFileKey();
    // For tests and tools; an empty key goes back to the settings.
    static void setAdjustmentFileKey(const QString& key);
};
