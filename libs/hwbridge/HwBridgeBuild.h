#pragma once

// Two builds of one source set. The main program compiles the sources of
// this folder into itself with TESSMATE_MAIN_BUILD defined and does not link
// the hwbridge library; the library (linked by the monitor server and its
// pollers) is built without it. The stored forms stay interchangeable: a
// reader of either build ignores keys it does not declare and converts
// numbers to its own property types. Never link both builds into one binary:
// their classes share names.
//
// Where the builds differ, each in one #ifdef block of the record concerned:
// - DeviceBaseInfo: the main build declares a ninth property, Enabled8BitLoad;
// - CabinetInDevice: the main build declares ScreenOffsetX, ScreenOffsetY and
//   cabinetVoltage, keeps the cabinet type data cabinetsize, cabinetHsize,
//   cabinetweight and cabinetPointspace as float and cabinetpower as int, and
//   has its own defaults for a new cabinet;
// - SectionFormat: the main build declares Addr, SrcLength, DestLength and
//   CheckSum unsigned.

namespace HwBridgeBuild {
#ifdef TESSMATE_MAIN_BUILD
constexpr bool isMainBuild = true;
#else
constexpr bool isMainBuild = false;
#endif
} // namespace HwBridgeBuild
