#pragma once

#include "KRelayEntryPoints.h"
#include "k-relay_export.h"

#include <QStringList>

class QWidget;

namespace krelay {
class InitSystemCfgFile;
class KRelayMainWindow;
} // namespace krelay

// The plug-in's entry points, resolved by name by the main program; their
// types are the loader's own (KRelayEntryPoints).
extern "C" {
KRELAY_EXPORT KRelayEntryPoints::MainEntry KRelayMainDll;
KRELAY_EXPORT KRelayEntryPoints::BaseInfoEntry SetBaseInfoList;
KRELAY_EXPORT KRelayEntryPoints::WindowIsOpenEntry KRelayWindowIsOpen;
KRELAY_EXPORT KRelayEntryPoints::ActiveShowEntry SetKRelayWindowActiveShow;
KRELAY_EXPORT KRelayEntryPoints::ReleaseEntry Release;
}

namespace krelay {

// The plug-in's own view of what the entries hold (tests, the stand-alone start).
namespace KRelayEntry {
KRELAY_EXPORT KRelayMainWindow* mainWindow();
KRELAY_EXPORT InitSystemCfgFile* settingsFiles();
// The log of both starts: the user's data folder, "k_relay.log", three days kept.
KRELAY_EXPORT bool initLog();
KRELAY_EXPORT void logArguments(const QStringList& args, const char* source, const char* function);
} // namespace KRelayEntry

} // namespace krelay
