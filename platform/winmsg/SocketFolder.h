#pragma once

#include "WinMsg.h"

#include <QString>

namespace winmsg {

// The user's private folder of window sockets and where each window's files
// lie in it: "<handle>.win" is the window's listening socket, "<handle>.title"
// holds its title in UTF-8 while it has one.
class SocketFolder
{
public:
    // Resolved and checked once per process; empty when refused.
    static QString path();

    static QString socketPath(HWND window);
    // What keeps the programs of this user from reaching each other through
    // the socket folder (refused, or its path too long for a socket), naming
    // the folder; empty when nothing does.
    static QString problem();
    static QString titlePath(HWND window);

    // The handle in a title file's name, 0 when the name is none of ours.
    static HWND handleOfTitleFile(const QString& fileName);

    // Drops the files of a window whose program ended without closing it.
    static void removeStale(HWND window);

private:
    static QString resolve();
};

} // namespace winmsg
