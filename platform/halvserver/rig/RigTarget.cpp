#include "RigTarget.h"

#include "RigJson.h"

#include <QStringList>

RigTarget RigTarget::deviceSpace(const QString& port, int device, int deviceType)
{
    RigTarget t;
    t.port = port;
    t.device = device;
    t.deviceType = deviceType;
    return t;
}

RigTarget RigTarget::cardSpace(const QString& port, int device, int output, int card)
{
    RigTarget t;
    t.port = port;
    t.device = device;
    t.deviceType = 1;
    t.output = output;
    t.card = card;
    return t;
}

QString RigTarget::toString() const
{
    if (isCard())
        return QStringLiteral("%1|%2|%3|%4").arg(port).arg(device).arg(output).arg(card);
    if (deviceType == 0)
        return QStringLiteral("%1|%2|sender").arg(port).arg(device);
    if (deviceType == 3)
        return QStringLiteral("%1|%2|dist").arg(port).arg(device);
    return QStringLiteral("%1|%2|type:%3").arg(port).arg(device).arg(deviceType);
}

QString RigTarget::deviceKey() const
{
    return QStringLiteral("%1|%2").arg(port).arg(device);
}

QString RigTarget::chainKey() const
{
    return QStringLiteral("%1|%2|%3").arg(port).arg(device).arg(output);
}

static bool smallNumber(const QString& text, int max, int* out)
{
    qint64 n = 0;
    if (!RigJson::parseNumberText(text, &n) || n < 0 || n > max)
        return false;
    *out = int(n);
    return true;
}

bool RigTarget::parse(const QString& text, RigTarget* out, QString* error)
{
    const QStringList parts = text.split(QLatin1Char('|'));
    RigTarget t;
    if (parts.size() < 2 || parts.size() > 4 || parts.at(0).isEmpty()) {
        RigJson::fail(error, QStringLiteral("target \"%1\": expected port|device[|space] or port|device|output|card").arg(text));
        return false;
    }
    t.port = parts.at(0);
    if (!smallNumber(parts.at(1), 0xFE, &t.device)) {
        RigJson::fail(error, QStringLiteral("target \"%1\": bad device index").arg(text));
        return false;
    }
    if (parts.size() == 3) {
        const QString space = parts.at(2);
        int type = 0;
        if (space == QLatin1String("sender") || space == QLatin1String("vp") || space == QLatin1String("device")) {
            t.deviceType = 0;
        } else if (space == QLatin1String("dist")) {
            t.deviceType = 3;
        } else if (space.startsWith(QLatin1String("type:")) && smallNumber(space.mid(5), 255, &type) && type != 1) {
            t.deviceType = type;
        } else {
            RigJson::fail(error, QStringLiteral("target \"%1\": unknown space \"%2\"").arg(text, space));
            return false;
        }
    } else if (parts.size() == 4) {
        t.deviceType = 1;
        if (!smallNumber(parts.at(2), 0xFE, &t.output) || !smallNumber(parts.at(3), 0xFFFE, &t.card)) {
            RigJson::fail(error, QStringLiteral("target \"%1\": bad output or card index").arg(text));
            return false;
        }
    }
    *out = t;
    return true;
}

bool RigTarget::operator==(const RigTarget& other) const
{
    if (port != other.port || device != other.device || deviceType != other.deviceType)
        return false;
    return !isCard() || (output == other.output && card == other.card);
}
