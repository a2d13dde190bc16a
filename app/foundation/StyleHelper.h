#pragma once

#include <QString>

// Reads style sheets and other whole text files, from the resources or disk.
class StyleHelper
{
public:
    // The content decoded from UTF-8 up to the first zero byte; empty when
    // the file cannot be opened.
    static QString readStyleFile(const QString& path);
};
