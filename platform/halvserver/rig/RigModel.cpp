/*
 * Maps model kinds to their description names and back, and supplies the built-in models and the
 * starting gamma table.
 */
#include "RigModel.h"

#include <cmath>

QString RigModel::kindName(Kind kind)
{
    switch (kind) {
    case VideoProcessor:
        return QStringLiteral("videoProcessor");
    case Receiver:
        return QStringLiteral("receiver");
    case Sender:
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enum.
        break;
    }
    return QStringLiteral("sender");
}

bool RigModel::kindFromName(const QString& name, Kind* out)
{
    // Compares against kindName, so the spelling lives in one place, but a new kind must be added
    // to this list. The match is case-sensitive.
    for (const Kind k : {Sender, VideoProcessor, Receiver}) {
        if (name == kindName(k)) {
            *out = k;
            return true;
        }
    }
    return false;
}

RigModel RigModel::builtIn(Kind kind)
{
    RigModel m;
    m.name = kindName(kind);
    m.kind = kind;
    switch (kind) {
    case Sender:
        m.modelId = 0x0101;
        m.outputs = 4;
        break;
    case VideoProcessor:
        m.modelId = 0x1103;
        m.outputs = 4;
        break;
    case Receiver:
        m.modelId = 0x4101;
        m.outputs = 0;
        break;
    }
    return m;
}

QByteArray RigModel::defaultGammaTable()
{
    QByteArray table(GammaTableSize, '\0');
    const int entries = GammaTableSize / 2;
    for (int i = 0; i < entries; ++i) {
        // Dividing by entries - 1 makes the last entry exactly 65535. Entry 256 gives 14324,
        // 0x37F4, stored as F4 37.
        const auto v = quint16(std::lround(65535.0 * std::pow(double(i) / (entries - 1), 2.2)));
        table[2 * i] = char(v & 0xFF);
        table[2 * i + 1] = char(v >> 8);
    }
    return table;
}
