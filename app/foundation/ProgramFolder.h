#pragma once

#include <QString>

// The folder of the running program, from which the shell's dialogs read the
// pictures and settings files delivered with the program. Tests point it at a
// folder of their own.
class ProgramFolder
{
public:
    // The executable's folder unless a test has set another one.
    static QString path();
    // An empty path goes back to the executable's folder.
    static void setPath(const QString& path);
    // path() + "/" + relative.
    static QString filePath(const QString& relative);

    // The boolean "IsSupportQUEN" of "ManufactureSupport.ini" in the folder;
    // false when the file or the key is missing.
    static bool isSupportQuen();

private:
    static QString& overridePath();
};
