#pragma once

#include <QString>

class CabinetInfo;

// The text that names a cabinet by its wiring, the same across screens,
// runs and files: port name, device index and output port (both as signed
// bytes) and chain position, joined by "-". An unwired cabinet gives
// "<port>-<device>--1-65535".
namespace SeamCabinetKey {
QString make(const CabinetInfo* cabinet);
// True when both give the same key (the fields it is made of are equal).
bool sameKey(const CabinetInfo* a, const CabinetInfo* b);
// True when the cabinet is wired to an output port and a chain position, so
// that its key names one receiving card.
bool isWired(const CabinetInfo* cabinet);
} // namespace SeamCabinetKey
