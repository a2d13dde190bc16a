#pragma once

#include <QByteArray>
#include <QString>

class RigTopology;

// The rig's memory across server restarts: RAM, flash and factory images of
// every space, tied to the description's fingerprint so that a changed
// description starts from the description again.
class RigStateFile
{
public:
    static QByteArray serialise(const QByteArray& fingerprint, const RigTopology& topology);
    static bool write(const QString& path, const QByteArray& content, QString* error);
    // Applies the file to the topology only when all of it reads and the
    // fingerprint matches; otherwise the topology is left as it was.
    static bool read(const QString& path, const QByteArray& fingerprint, RigTopology* topology, QString* error);
};
