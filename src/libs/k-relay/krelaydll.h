#pragma once

#include "k-relay_export.h"

#include <QStringList>

class InitSystemCfgFile;
class KRelayMainWindow;
class QWidget;

// The plug-in's entry points, resolved by name by the main program.
extern "C" {
KRELAY_EXPORT int KRelayMainDll(int argc, QStringList* args, bool online, double width, double height, QWidget* parent,
                                bool hidden);
KRELAY_EXPORT void SetBaseInfoList(bool online, double width, double height, QWidget* parent);
KRELAY_EXPORT bool KRelayWindowIsOpen();
KRELAY_EXPORT void SetKRelayWindowActiveShow();
KRELAY_EXPORT void Release();
}

// The plug-in's own view of what the entries hold (tests, the stand-alone start).
namespace KRelayEntry {
KRELAY_EXPORT KRelayMainWindow* mainWindow();
KRELAY_EXPORT InitSystemCfgFile* settingsFiles();
// The log of both starts: the user's data folder, "k_relay.log", three days kept.
KRELAY_EXPORT bool initLog();
KRELAY_EXPORT void logArguments(const QStringList& args, const char* source, const char* function);
} // namespace KRelayEntry
