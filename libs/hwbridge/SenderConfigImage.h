#pragma once

#include <QByteArray>

// The register images of one sending card that a redundancy send copies
// from a master port to its backup port: the parameter block (0x02000000,
// 256 bytes, 512 with more than 8 ports), the port loads (0x03100000, 0x200
// or 0x300 bytes) and the receiving-card positions (0x03000000, 0x1000 per
// port).
struct SenderConfigImage
{
    QByteArray parameters;
    QByteArray portLoads;
    QByteArray positions;
};
