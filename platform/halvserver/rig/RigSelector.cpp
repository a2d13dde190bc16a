/*
 * Decides whether a request meets a set of criteria, and converts those criteria from JSON and to
 * text. fromJson reads the object, leaving the target string to parseTarget, which splits it at
 * the bars and reads its numbers with place. An empty string or a negative number means that a
 * criterion is not applied, and matches, targetText and toString all rely on that.
 */
#include "RigSelector.h"

#include "RigJson.h"
#include "RigRequest.h"

#include <QJsonArray>
#include <QStringList>

#include <limits>

bool RigSelector::matches(const RigRequest& r) const
{
    if (!port.isEmpty() && r.portName != port)
        return false;
    // A broadcast counts as addressed to all devices, whatever desAddr holds.
    const int des = r.broadcast ? RigRequest::AllDevices : r.desAddr;
    // Wildcards work on both sides: a request to all devices meets a selector for device 3, since
    // it reaches that device too.
    if (device >= 0 && des != RigRequest::AllDevices && des != device)
        return false;
    if (deviceType >= 0 && r.deviceType != deviceType)
        return false;
    // Output and card mean something for receiving cards only, so a selector naming either refuses
    // other device types, even when deviceType is left open.
    if ((output >= 0 || card >= 0) && r.deviceType != 1)
        return false;
    if (output >= 0 && r.outputPort != RigRequest::AllOutputs && r.outputPort != output)
        return false;
    if (card >= 0 && r.cardIndex != RigRequest::AllCards && r.cardIndex != card)
        return false;
    const quint64 first = r.address;
    // Any overlap is enough: 4 bytes at 0x100 cover 0x100 to 0x103 and meet a selector starting at
    // 0x103. An empty payload counts as one byte, and 64 bits prevent a wrap.
    const quint64 last = first + quint64(qMax(1, r.payloadSize())) - 1;
    if (last < addrFirst || first > addrLast)
        return false;
    if (!tag.isEmpty() && r.tag != tag)
        return false;
    if (client >= 0 && r.clientId != client)
        return false;
    if (operation >= 0 && int(r.operation) != operation)
        return false;
    return true;
}

QString RigSelector::targetText() const
{
    const auto place = [](int v) { return v < 0 ? QStringLiteral("*") : QString::number(v); };
    QString s = (port.isEmpty() ? QStringLiteral("*") : port) + QLatin1Char('|') + place(device);
    // Card selectors are written with all four parts, so "p|2|3", parsed as output 3 with any
    // card, comes back as "p|2|3|*".
    if (deviceType == 1 || output >= 0 || card >= 0)
        return s + QLatin1Char('|') + place(output) + QLatin1Char('|') + place(card);
    if (deviceType == 0)
        return s + QStringLiteral("|sender");
    if (deviceType == 3)
        return s + QStringLiteral("|dist");
    if (deviceType > 0)
        return s + QStringLiteral("|type:%1").arg(deviceType);
    return s;
}

QString RigSelector::toString() const
{
    QStringList parts{targetText()};
    // The full address range is no restriction and is left out.
    if (addrFirst != 0 || addrLast != 0xFFFFFFFFu)
        parts << QStringLiteral("addr=0x%1..0x%2")
                     .arg(addrFirst, 8, 16, QLatin1Char('0'))
                     .arg(addrLast, 8, 16, QLatin1Char('0'));
    if (!tag.isEmpty())
        parts << QStringLiteral("tag=%1").arg(tag);
    if (client >= 0)
        parts << QStringLiteral("client=%1").arg(client);
    if (operation >= 0)
        parts << (operation == RigRequest::Write ? QStringLiteral("writes") : QStringLiteral("reads"));
    return parts.join(QLatin1Char(' '));
}

// Reads "*" as -1, or a number from 0 to max; on failure out keeps its old value.
static bool place(const QString& text, int max, int* out)
{
    if (text == QLatin1String("*")) {
        *out = -1;
        return true;
    }
    qint64 n = 0;
    if (!RigJson::parseNumberText(text, &n) || n < 0 || n > max)
        return false;
    *out = int(n);
    return true;
}

bool RigSelector::parseTarget(const QString& text, RigSelector* s, QString* error)
{
    const QStringList parts = text.split(QLatin1Char('|'));
    const auto bad = [&](const QString& why) {
        RigJson::fail(error, QStringLiteral("target \"%1\": %2").arg(text, why));
        return false;
    };
    // split returns at least one part even for an empty text, so at(0) is valid here.
    if (parts.size() > 4 || parts.at(0).isEmpty())
        return bad(QStringLiteral("expected port|device|output|card"));
    s->port = parts.at(0) == QLatin1String("*") ? QString() : parts.at(0);
    // Parts missing from the text stay at -1, so "p" alone selects every device and space of port
    // p.
    s->device = -1;
    s->deviceType = -1;
    s->output = -1;
    s->card = -1;
    // The limit stops at 0xFE because 0xFF is the all-devices address; a selector expresses that
    // with "*".
    if (parts.size() >= 2 && !place(parts.at(1), 0xFE, &s->device))
        return bad(QStringLiteral("bad device index"));
    if (parts.size() == 3) {
        const QString space = parts.at(2);
        // "type:2" gives 2. "type:*" makes place return -1, which the type >= 0 test refuses.
        int type = 0;
        if (space == QLatin1String("*")) {
            s->deviceType = -1;
        } else if (space == QLatin1String("sender") || space == QLatin1String("vp")
                   || space == QLatin1String("device")) {
            s->deviceType = 0;
        } else if (space == QLatin1String("dist")) {
            s->deviceType = 3;
        } else if (space.startsWith(QLatin1String("type:")) && place(space.mid(5), 255, &type) && type >= 0) {
            s->deviceType = type;
        } else if (place(space, 0xFE, &s->output) && s->output >= 0) {
            s->deviceType = 1; // "port|device|output": the whole chain
        } else {
            return bad(QStringLiteral("unknown space \"%1\"").arg(space));
        }
    } else if (parts.size() == 4) {
        // Four parts mean a receiving card even when output and card are both "*". Their limits
        // leave out 0xFF and 0xFFFF, the all-outputs and all-cards values.
        s->deviceType = 1;
        if (!place(parts.at(2), 0xFE, &s->output) || !place(parts.at(3), 0xFFFE, &s->card))
            return bad(QStringLiteral("bad output or card index"));
    }
    return true;
}

bool RigSelector::fromJson(const QJsonObject& o, RigSelector* out, QString* error)
{
    RigJson::warnUnknownKeys(o, {QStringLiteral("target"), QStringLiteral("addr"), QStringLiteral("tag"),
                                 QStringLiteral("client"), QStringLiteral("op")},
                             QStringLiteral("select"));
    // Filled locally and copied to out only at the end, so a failed parse leaves the caller's
    // selector unchanged.
    RigSelector s;
    const QString where = QStringLiteral("select");
    QString target;
    if (!RigJson::text(o, QStringLiteral("target"), QString(), &target, where, error))
        return false;
    if (!target.isEmpty() && !parseTarget(target, &s, error))
        return false;
    const QJsonValue addr = o.value(QStringLiteral("addr"));
    // Signed 64-bit values let negative numbers and those above 0xFFFFFFFF be refused before the
    // narrowing to quint32.
    qint64 a = 0;
    qint64 b = 0;
    if (addr.isArray()) {
        const QJsonArray pair = addr.toArray();
        // Both ends are included: [256, 511] selects 0x100 to 0x1FF, and equal ends select a
        // single address.
        if (pair.size() != 2 || !RigJson::toInteger(pair.at(0), &a) || !RigJson::toInteger(pair.at(1), &b)
            || a < 0 || b < a || b > 0xFFFFFFFFll) {
            RigJson::fail(error, QStringLiteral("select.addr: expected [first, last]"));
            return false;
        }
        s.addrFirst = quint32(a);
        s.addrLast = quint32(b);
    } else if (!addr.isUndefined()) {
        if (!RigJson::toInteger(addr, &a) || a < 0 || a > 0xFFFFFFFFll) {
            RigJson::fail(error, QStringLiteral("select.addr: not an address"));
            return false;
        }
        // A single address meets every request whose range covers it, not just those starting
        // there.
        s.addrFirst = s.addrLast = quint32(a);
    }
    if (!RigJson::text(o, QStringLiteral("tag"), QString(), &s.tag, where, error))
        return false;
    // "*" becomes the empty tag, which matches does not test.
    if (s.tag == QLatin1String("*"))
        s.tag.clear();
    // Without the key, client is -1, which accepts every client.
    if (!RigJson::integer(o, QStringLiteral("client"), -1, -1, std::numeric_limits<qint64>::max(),
                          &s.client, where, error))
        return false;
    QString op;
    if (!RigJson::text(o, QStringLiteral("op"), QString(), &op, where, error))
        return false;
    if (op == QLatin1String("read")) {
        s.operation = RigRequest::Read;
    } else if (op == QLatin1String("write")) {
        s.operation = RigRequest::Write;
    } else if (!op.isEmpty() && op != QLatin1String("*")) {
        // An absent op, an empty one and "*" all leave operation as it was; any other word is an
        // error.
        RigJson::fail(error, QStringLiteral("select.op: \"read\" or \"write\""));
        return false;
    }
    *out = s;
    return true;
}
