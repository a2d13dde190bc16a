#pragma once

#include <QList>
#include <QMap>
#include <QString>

class BackInfo;
class DeviceBaseInfo;

// The hot-backup entries as plain data: what the graphical
// editor cannot draw, and the mirror modes a written set of links moves.
namespace HotBackupEntries {

// Some entry names another port's end, or a device or output the project
// lacks: the editor cannot draw it.
bool hasNonGraphical(const QList<DeviceBaseInfo*>& devices, const QMap<QString, QList<BackInfo*>*>& records);

// The mirror bytes to write after a write: each master port's mode on its
// backup port, removed links' backup ports to 0.
QMap<QString, QMap<quint8, QList<quint8>>> mirrorTransfer(QMap<QString, QMap<quint8, QList<quint8>>> data,
                                                          const QMap<QString, QList<BackInfo*>*>& written,
                                                          const QMap<QString, QList<BackInfo*>*>& snapshot);

} // namespace HotBackupEntries
