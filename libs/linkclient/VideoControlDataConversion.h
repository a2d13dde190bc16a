#ifndef VIDEOCONTROLDATACONVERSION_H
#define VIDEOCONTROLDATACONVERSION_H

#include "linkclient_export.h"

#include <QByteArray>

// Little-endian packing of integer fields into byte sequences, as the
// hardware accessors and the byte form of the request packages use it.
// Static and stateless.
class LINKCLIENT_EXPORT VideoControlDataConversion
{
public:
    // Writes the `count` low bytes of `value`, least significant first, at
    // `start` when they all lie inside the array (false otherwise, nothing
    // written). A value has four bytes; further ones are written as 0.
    // `*next` becomes start + count in every case.
    static bool SetBytesFromInt(QByteArray* data, int start, int count, int value, int* next);
    // Reads bytes start .. start + count - 1 as an unsigned little-endian
    // number (bytes past the fourth do not fit and add nothing). When they
    // are not all inside the array the result is 0 and `*next` is left as it
    // was; otherwise `*next` becomes start + count, and a count of 0 or less
    // gives 0.
    static int GetVauleFromBytes(QByteArray data, int start, int count, int* next);
};

#endif // VIDEOCONTROLDATACONVERSION_H
