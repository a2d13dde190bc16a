#pragma once

#include "winmsg_export.h"

#include <QString>

namespace winmsg {

// A folder of the current user that no other user may enter: "<leaf>" in the
// user's runtime folder ($XDG_RUNTIME_DIR), or "/tmp/<leaf>-<uid>" without
// one; when another user holds that name in /tmp, "<leaf>" in
// "tessmate-runtime" of the user's cache folder ($XDG_CACHE_HOME or
// ~/.cache). Sockets and shared command files of the user's programs live
// there.
class WINMSG_EXPORT PrivateFolder
{
public:
    // Creates the folder with mode 0700 when it is missing and checks it: a
    // folder (not a link), owned by this user, closed to everybody else.
    // The path, or an empty text when the folder is refused (the reason
    // goes to the log, which names the folder as `what`).
    static QString resolve(const QString& leaf, const char* what = "private folder");
    // The same for the folder `folderName` in `base`, made and checked alike.
    static QString resolveIn(const QString& base, const QString& folderName, const char* what = "private folder");
    // Why the last resolve() of the process refused its folder (what and
    // where); empty when it took it.
    static QString problem();
};

} // namespace winmsg
