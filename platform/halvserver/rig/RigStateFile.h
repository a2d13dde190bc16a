#pragma once

#include "RigStore.h"
#include "RigTarget.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

class RigTopology;

// The rig's memory across server restarts: RAM, flash and factory images of
// every space, tied to the description's fingerprint so that a changed
// description starts from the description again.
class RigStateFile
{
public:
    // The stores of every target; their pages are shared, so taking one is cheap.
    using Snapshot = QVector<QPair<RigTarget, RigStore>>;
    // Far beyond the state of any rig description; a larger file is not ours.
    static constexpr qint64 MaxBytes = 512 * 1024 * 1024;

    static Snapshot snapshot(const RigTopology& topology);
    static QByteArray serialise(const QByteArray& fingerprint, const Snapshot& stores);
    // Replaces the file only when all of content reached the disk.
    static bool write(const QString& path, const QByteArray& content, QString* error);
    // Applies the file to the topology only when all of it reads and the
    // fingerprint matches; otherwise the topology is left as it was.
    // *unreadable tells a file that is there but could not be read (no
    // access, a read error) from one that is broken: it may hold a state.
    static bool read(const QString& path, const QByteArray& fingerprint, RigTopology* topology, QString* error,
                     bool* unreadable = nullptr);
};
