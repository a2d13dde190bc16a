#pragma once

#include <QString>

// Folder creation and recursive deletion for the project files and the
// cabinet library.
class DirHelper
{
public:
    // True only when the folder did not exist and was created now; only the
    // last level is created (its parent must exist).
    static bool createDir(const QString& path);
    // Removes the folder with everything in it, read-only and hidden entries
    // included, as far as it can; true when it is gone and nothing stayed.
    // Symbolic links are removed, never followed.
    static bool deleteDir(const QString& path);
};
