#pragma once

// The hot-backup runs for the end-to-end test, in plain types: the test
// itself sees the monitoring model's headers, whose port-state enumeration
// shares its name with the link library's.

#include <QList>
#include <QMap>
#include <QString>

class DeviceBaseInfo;
class GraphicalHotBackup;
class IPaxServerBaseProxy;
class MainWindow;

namespace HotBackupRuns {

// Waits up to boundMs for *ends to count a final signal, then a little for a second.
void waitForEnd(int* ends, int boundMs);

struct PortState
{
    int result = 0;
    bool redundant = false;
};
using States = QMap<DeviceBaseInfo*, QMap<int, PortState>>;

// Each waits up to boundMs for the run's final signal; *ends counts them
// (a second would come within a short wait after the first).
States readStates(IPaxServerBaseProxy* proxy, const QList<DeviceBaseInfo*>& devices, int* ends, int boundMs);
// Roles as enumDevMStypeReult values.
QMap<DeviceBaseInfo*, int> readRoles(IPaxServerBaseProxy* proxy, const QList<DeviceBaseInfo*>& devices, int* ends,
                                     int boundMs);
QMap<DeviceBaseInfo*, bool> writeRoles(IPaxServerBaseProxy* proxy, const QMap<DeviceBaseInfo*, int>& roles, int* ends,
                                       int boundMs);
// The main window's role write (MainWindow::writeDeviceRoles) of these
// roles; its one result, as the window's backup records report it.
QMap<DeviceBaseInfo*, bool> windowWriteRoles(MainWindow* window, const QMap<DeviceBaseInfo*, int>& roles, int* ends,
                                             int boundMs);

// The main window's hot-backup windows as the road sees them.
struct Windows
{
    bool guideVisible = false;
    bool editorVisible = false;
    bool pauseHeld = false;
};
Windows windows(MainWindow* window);
// Pages through the open guide, ticks "下次不再提示" and closes it; false
// when no guide is open.
bool passGuide(MainWindow* window);
void closeEditor(MainWindow* window);
// The roles the editor's cards show, by "port|device index".
QMap<QString, int> editorRoles(GraphicalHotBackup* editor);
// Clicks the splice button of the device's card (its outputs' second half
// backs up the first); false when the card or its shown button is missing.
bool clickSplice(GraphicalHotBackup* editor, const QString& port, int device);

} // namespace HotBackupRuns
