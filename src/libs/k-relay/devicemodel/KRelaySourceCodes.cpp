#include "KRelaySourceCodes.h"

#include <array>

namespace krelay {

namespace {

constexpr unsigned char NoInput = 0x58;

struct KindRow
{
    unsigned char sourceKind;
    unsigned char deviceKind;
};

// Source kind -> device kind of the input backup table; n = 0..4 is added to both.
constexpr KindRow kBackupKinds[] = {
    {0x00, 0x20}, {0x10, 0x00}, {0x20, 0xA0}, {0x30, 0x90}, {0x40, 0x30}, {0x50, 0x50},
    {0x60, 0x60}, {0x70, 0x40}, {0x80, 0x80}, {0x90, 0x70}, {0xA0, 0x10},
};

struct Tables
{
    std::array<unsigned char, 256> forward{};
    // Indexed by device code - 1.
    std::array<unsigned char, 164> backward{};

    Tables()
    {
        forward.fill(NoInput);
        backward.fill(0x10);
        for (const KindRow& row : kBackupKinds) {
            for (int n = 0; n <= 4; ++n) {
                const int type = row.sourceKind + n;
                const int code = row.deviceKind + n;
                forward[size_t(type)] = static_cast<unsigned char>(code);
                if (code >= 1 && code - 1 < int(backward.size()))
                    backward[size_t(code - 1)] = static_cast<unsigned char>(type);
            }
        }
        forward[0xFF] = 0xFF;
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

} // namespace

unsigned char deviceCodeFromSourceType(unsigned char type)
{
    return tables().forward[type];
}

unsigned char sourceTypeFromDeviceCode(unsigned char code)
{
    const unsigned char index = static_cast<unsigned char>(code - 1);
    if (index > 163)
        return 0x10;
    return tables().backward[index];
}

unsigned char dviSelectCodeFromSourceType(int type)
{
    switch (type) {
    case 0x10: return 0x58;
    case 0x20:
    case 0x60:
    case 0xA0: return 0x05;
    case 0x30:
    case 0x90: return 0x5F;
    case 0x40: return 0x01;
    case 0x50: return 0x61;
    case 0xC0: return 0x3F;
    case 0xFF: return 0xFF;
    default: return 0x58;
    }
}

unsigned char sourceTypeFromDviSelectCode(unsigned char code)
{
    switch (code) {
    case 0x58: return 0x10;
    case 0x05: return 0xA0;
    case 0x5F: return 0x90;
    case 0x01: return 0x40;
    case 0x61: return 0x50;
    case 0x3F: return 0xC0;
    default: return 0x10;
    }
}

int selfTestPictureToDevice(int testType, int picture)
{
    if (testType < 0 || testType > 3)
        return 301;
    return picture - testType * 100;
}

int selfTestPictureFromDevice(int testType, int picture)
{
    if (testType < 0 || testType > 3)
        return 301;
    return picture + testType * 100;
}

} // namespace krelay
