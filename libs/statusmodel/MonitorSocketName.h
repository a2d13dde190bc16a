#pragma once

#include "statusmodel_export.h"

#include <QString>

// Where the monitor server listens: "vellCareSver2.0" in the user's runtime
// folder, which must be a folder of mode 0700 owned by the user, so that
// no other local user can reach the socket or stand in for the server.
class STATUSMODEL_EXPORT MonitorSocketName
{
public:
    static const QString ServerName; // "vellCareSver2.0"

    // The full socket path; empty when the runtime folder is missing or
    // not private (nothing then listens or connects). Where that path is too
    // long for a local socket, one in the short private folder
    // "/tmp/tessmate-sockets-<uid>", named after it.
    static QString path();
};
