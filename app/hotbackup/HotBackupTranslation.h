#pragma once

#include "enumDevMStypeReult.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

class BackInfo;
class DeviceBaseInfo;

// The graphical editor's translation between the main window's backup
// entries (pairs per communication port) and the canvas's notions (device
// groups, port links, roles), over plain data so that it runs without a
// window. The editor's members of the same names call these.
namespace HotBackupTranslation {

using DeviceGroups = QMap<DeviceBaseInfo*, DeviceBaseInfo*>;
using RoleMap = QMap<DeviceBaseInfo*, enumDevMStypeReult>;

// Port name -> its devices, in the order of devices.
QMap<QString, QList<DeviceBaseInfo*>> groupDevicesByPort(const QList<DeviceBaseInfo*>& devices);

// The first device whose index, as a signed byte, equals index; null when none.
DeviceBaseInfo* findDeviceById(const QList<DeviceBaseInfo*>& devices, int index);

// The devices named by an entry of their own port (within the port's device
// count): their strips start unavailable.
QSet<DeviceBaseInfo*> markUsedDeviceStrips(const QList<DeviceBaseInfo*>& devices,
                                           const QMap<QString, QList<DeviceBaseInfo*>>& devicesByPort,
                                           const QMap<QString, QList<BackInfo*>>& entries);

struct Derived
{
    DeviceGroups deviceGroups;
    QSet<DeviceBaseInfo*> linkedDevices;
    // The entries that are not part of a group, per port; shared records.
    QMap<QString, QList<BackInfo*>> remaining;
};

// A group is a pair of devices of one port where the master's every output u
// is backed up by the slave's output u, counted with the master's own port
// count. Entries of a pair whose devices cannot both be found, or whose
// master is grouped already, stay port links: nothing is dropped.
Derived deriveBackupStructures(const QMap<QString, QList<DeviceBaseInfo*>>& devicesByPort,
                               const QMap<QString, QList<BackInfo*>>& entries);

struct Card
{
    DeviceBaseInfo* device = nullptr;
    enumDevMStypeReult role = devNone;
};

struct Applied
{
    // New lists of new records; they belong to the receiver.
    QMap<QString, QList<BackInfo*>*> backup;
    RoleMap roles;
};

// The map handed out on apply: group entries first, then the links, once
// each, per master port. Every port that had entries (previousPorts) or
// has a card is present, with an empty list where nothing remains, so that
// removed links also leave the cards. kept are entries the editor could not
// draw; they go back unchanged.
Applied applyBackupData(const DeviceGroups& groups, const QList<BackInfo>& links, const QList<Card>& cards,
                        const QStringList& previousPorts, const QList<BackInfo>& kept = {});

bool sameEntry(const BackInfo& a, const BackInfo& b);

} // namespace HotBackupTranslation
