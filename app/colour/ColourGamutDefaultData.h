#pragma once

#include <QByteArray>
#include <QString>

class ColorRestoreInfo;

// The reader of "DefaultRGBCIE.bin", the default colour restore data shipped
// beside the program: the serializer's XML of one ColorRestoreInfo. The
// target type text, the first "OriganalCIE" and "TagetCIE" below the root
// (each primary looked up on its own), and, from a second pass, the words:
// the integer texts of the children of the children of the root's last
// child element, each kept as its low 16 bits.
namespace ColourGamutDefaultData {

constexpr qint64 MaxFileBytes = 1024 * 1024;
constexpr int MaxWords = 256;

// False, with error and into unchanged, for a file that is not such a
// document or carries a value that cannot be a gamut's (not finite, or
// outside 0..1 for a chromaticity, negative for a luminance).
bool read(const QByteArray& xml, ColorRestoreInfo* into, QString* error);

} // namespace ColourGamutDefaultData
