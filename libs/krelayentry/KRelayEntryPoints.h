#pragma once

// The video-processor plug-in's five exported C entries, as the plug-in
// declares them and the main program resolves them: both sides include this
// header, so a signature changed on one side no longer compiles on the other
// instead of failing at run time.

class QStringList;
class QWidget;

namespace KRelayEntryPoints {

// Opens the plug-in's window (or, hidden, only its link); 0 on success.
using MainEntry
    = int(int argc, QStringList* args, bool online, double width, double height, QWidget* parent, bool hidden);
// Hands the plug-in the screen's size and mode again.
using BaseInfoEntry = void(bool online, double width, double height, QWidget* parent);
using WindowIsOpenEntry = bool();
using ActiveShowEntry = void();
using ReleaseEntry = void();

// The names the main program resolves.
constexpr const char* MainName = "KRelayMainDll";
constexpr const char* BaseInfoName = "SetBaseInfoList";
constexpr const char* WindowIsOpenName = "KRelayWindowIsOpen";
constexpr const char* ActiveShowName = "SetKRelayWindowActiveShow";
constexpr const char* ReleaseName = "Release";

} // namespace KRelayEntryPoints
