#include "RigFault.h"

#include "RigJson.h"
#include "RigReply.h"

#include <QStringList>

#include <limits>

namespace {

const char* const kindNames[] = {"silence", "reply", "short", "long", "countMismatch", "late",
                                 "duplicate", "refuse", "dead", "cutAfter", "backupMissing", "unregister",
                                 "disconnect", "registerError", "handshakeMiss", "serverRestart"};

bool readAt(const QJsonObject& o, qint64 now, qint64* out, QString* error)
{
    QJsonValue v = o.value(QStringLiteral("at"));
    if (v.isUndefined())
        v = o.value(QStringLiteral("from"));
    if (v.isUndefined()) {
        *out = 0;
        return true;
    }
    if (v.isString()) {
        QString t = v.toString().trimmed();
        bool relative = false;
        if (t.startsWith(QLatin1String("t+"))) {
            relative = true;
            t = t.mid(2);
        } else if (t.startsWith(QLatin1Char('+'))) {
            relative = true;
            t = t.mid(1);
        }
        qint64 n = 0;
        if (!RigJson::parseNumberText(t, &n) || n < 0) {
            RigJson::fail(error, QStringLiteral("fault.at: expected ms or \"t+ms\""));
            return false;
        }
        *out = relative ? now + n : n;
        return true;
    }
    qint64 n = 0;
    if (!RigJson::toInteger(v, &n) || n < 0) {
        RigJson::fail(error, QStringLiteral("fault.at: expected ms or \"t+ms\""));
        return false;
    }
    *out = n;
    return true;
}

bool readCode(const QJsonObject& o, const QString& key, bool comm, int* out, QString* error)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined())
        return true;
    int code = -1;
    qint64 n = 0;
    if (v.isString())
        code = comm ? RigReply::commResultFromText(v.toString()) : RigReply::packResultFromText(v.toString());
    else if (RigJson::toInteger(v, &n) && n >= 0 && n <= 255)
        code = int(n);
    if (code < 0) {
        RigJson::fail(error, QStringLiteral("fault.%1: unknown result").arg(key));
        return false;
    }
    *out = code;
    return true;
}

} // namespace

bool RigFault::take()
{
    ++matched;
    if (matched < nth || count == 0)
        return false;
    if (count > 0)
        --count;
    ++fired;
    return true;
}

QString RigFault::kindName(Kind kind)
{
    return QLatin1String(kindNames[kind]);
}

bool RigFault::kindFromName(const QString& name, Kind* out)
{
    for (int i = 0; i <= ServerRestart; ++i) {
        if (name == QLatin1String(kindNames[i])) {
            *out = Kind(i);
            return true;
        }
    }
    if (name == QLatin1String("absent")) { // an absent card answers like a dead one
        *out = Dead;
        return true;
    }
    return false;
}

RigFault RigFault::make(Kind kind, const RigSelector& select, int count)
{
    RigFault f;
    f.kind = kind;
    f.select = select;
    f.count = count;
    return f;
}

QString RigFault::toString() const
{
    QStringList parts{QStringLiteral("#%1 %2").arg(id).arg(kindName(kind))};
    if (!isServerFault() || select.client >= 0 || !select.port.isEmpty())
        parts << QStringLiteral("[%1]").arg(select.toString());
    if (kind == Reply)
        parts << QStringLiteral("comm=%1 ack=%2 pack=%3").arg(comm).arg(ack).arg(pack);
    if (kind == ShortReply || kind == LongReply || kind == CountMismatch)
        parts << (size >= 0 ? QStringLiteral("size=%1").arg(size) : QStringLiteral("by=%1").arg(by));
    if (kind == Late)
        parts << QStringLiteral("lateMs=%1").arg(lateMs);
    if (kind == CutAfter)
        parts << QStringLiteral("k=%1").arg(cutAfter);
    if (nth != 1)
        parts << QStringLiteral("nth=%1").arg(nth);
    parts << QStringLiteral("count=%1 matched=%2 fired=%3").arg(count).arg(matched).arg(fired);
    if (atMs > 0)
        parts << QStringLiteral("at=%1").arg(atMs);
    return parts.join(QLatin1Char(' '));
}

bool RigFault::fromJson(const QJsonObject& o, qint64 now, RigFault* out, QString* error)
{
    const QString where = QStringLiteral("fault");
    RigJson::warnUnknownKeys(o,
                             {QStringLiteral("kind"), QStringLiteral("select"), QStringLiteral("nth"),
                              QStringLiteral("count"), QStringLiteral("at"), QStringLiteral("from"),
                              QStringLiteral("comm"), QStringLiteral("ack"), QStringLiteral("pack"),
                              QStringLiteral("reply"), QStringLiteral("by"), QStringLiteral("size"),
                              QStringLiteral("lateMs"), QStringLiteral("k")},
                             where);
    RigFault f;
    QString kind;
    if (!RigJson::text(o, QStringLiteral("kind"), QString(), &kind, where, error))
        return false;
    if (kind.isEmpty() && o.value(QStringLiteral("reply")).isObject()) {
        f.kind = Reply;
    } else if (!kindFromName(kind, &f.kind)) {
        RigJson::fail(error, QStringLiteral("fault.kind: unknown kind \"%1\"").arg(kind));
        return false;
    }
    const QJsonValue select = o.value(QStringLiteral("select"));
    if (!select.isUndefined()) {
        if (!select.isObject()) {
            RigJson::fail(error, QStringLiteral("fault.select: not an object"));
            return false;
        }
        if (!RigSelector::fromJson(select.toObject(), &f.select, error))
            return false;
    }
    qint64 n = 0;
    if (!RigJson::integer(o, QStringLiteral("nth"), 1, 1, std::numeric_limits<int>::max(), &n, where, error))
        return false;
    f.nth = int(n);
    const qint64 defaultCount = (o.contains(QStringLiteral("nth")) || (f.isServerFault())) ? 1 : -1;
    if (!RigJson::integer(o, QStringLiteral("count"), defaultCount, -1, std::numeric_limits<int>::max(), &n,
                          where, error))
        return false;
    f.count = int(n);
    if (!readAt(o, now, &f.atMs, error))
        return false;

    QJsonObject codes = o;
    if (o.value(QStringLiteral("reply")).isObject())
        codes = o.value(QStringLiteral("reply")).toObject();
    if (!readCode(codes, QStringLiteral("comm"), true, &f.comm, error)
        || !readCode(codes, QStringLiteral("pack"), false, &f.pack, error))
        return false;
    if (!RigJson::integer(codes, QStringLiteral("ack"), -1, -1, 0xFFFFFFFFll, &f.ack, where, error))
        return false;
    if (!RigJson::integer(o, QStringLiteral("by"), 1, -0x100000, 0x100000, &n, where, error))
        return false;
    f.by = int(n);
    if (!RigJson::integer(o, QStringLiteral("size"), -1, -1, 0x4000000, &n, where, error))
        return false;
    f.size = int(n);
    if (!RigJson::integer(o, QStringLiteral("lateMs"), 50, 0, 3600000, &n, where, error))
        return false;
    f.lateMs = int(n);
    if (!RigJson::integer(o, QStringLiteral("k"), 0, 0, 0xFFFE, &n, where, error))
        return false;
    f.cutAfter = int(n);

    if (f.kind == Reply && f.comm < 0 && f.ack < 0 && f.pack < 0) {
        RigJson::fail(error, QStringLiteral("fault: a reply fault needs comm, ack or pack"));
        return false;
    }
    if (f.isTopologyFault()) {
        if (f.select.port.isEmpty() || f.select.device < 0) {
            RigJson::fail(error, QStringLiteral("fault: %1 needs a target with port and device").arg(kind));
            return false;
        }
        if (f.kind != Dead && f.select.output < 0) {
            RigJson::fail(error, QStringLiteral("fault: %1 needs a chain target port|device|output").arg(kind));
            return false;
        }
        if (f.kind == Dead && f.select.deviceType == 1 && (f.select.output < 0 || f.select.card < 0)) {
            RigJson::fail(error, QStringLiteral("fault: dead needs port|device or port|device|output|card"));
            return false;
        }
    }
    *out = f;
    return true;
}
