/*
 * Renders a log entry as one line of text, and carries it to JSON and back. toJson and fromJson
 * have to agree on every key name, because reading reports no missing key: it just yields 0, false
 * or an empty value. readLogFile expects one JSON array and passes each element through fromJson,
 * keeping the order of the file.
 */
#include "RigLogEntry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

QString RigLogEntry::toString() const
{
    // An unanswered request that arrived at 120 and is due at 1120 reads "[120] request -> (no
    // reply) due 1120".
    QString s = QStringLiteral("[%1] %2 -> ").arg(atMs).arg(request.toString());
    // Refused is tested before the empty replies, so that a request turned away does not show as
    // one left unanswered.
    if (refused)
        s += QStringLiteral("(refused)");
    else if (replies.isEmpty())
        s += QStringLiteral("(no reply)");
    else
        s += replies.first().toString();
    // Only the first reply is printed in full; two replies add " x2", even if their contents
    // differ.
    if (replies.size() > 1)
        s += QStringLiteral(" x%1").arg(replies.size());
    if (cancelled)
        s += QStringLiteral(" cancelled");
    if (!faults.isEmpty())
        s += QStringLiteral(" faults: %1").arg(faults.join(QStringLiteral(", ")));
    // The due time appears only when it differs from the arrival time, which keeps immediate
    // replies short.
    if (replyAtMs != atMs)
        s += QStringLiteral(" due %1").arg(replyAtMs);
    return s;
}

QJsonObject RigLogEntry::toJson() const
{
    const RigRequest& r = request;
    QJsonArray answers;
    // The ack code is widened to qint64 because an int would turn values from 0x80000000 up
    // negative. The reply's serial is not written, as it is the request's own.
    for (const RigReply& rp : replies)
        answers.append(QJsonObject{{QStringLiteral("comm"), rp.commResult},
                                   {QStringLiteral("pack"), rp.packResult},
                                   {QStringLiteral("ack"), qint64(rp.ackCode)},
                                   {QStringLiteral("data"), QString::fromLatin1(rp.data.toHex())},
                                   {QStringLiteral("length"), rp.replyLength},
                                   {QStringLiteral("dataLength"), rp.dataLength}});
    // Serial and address are widened for the same reason as the ack code; the 8-bit and 16-bit
    // fields fit an int. The operation is written as a word, but the kind as its number.
    return QJsonObject{{QStringLiteral("client"), r.clientId},
                       {QStringLiteral("serial"), qint64(r.serial)},
                       {QStringLiteral("port"), r.portName},
                       {QStringLiteral("type"), r.deviceType},
                       {QStringLiteral("dest"), int(r.desAddr)},
                       {QStringLiteral("out"), int(r.outputPort)},
                       {QStringLiteral("card"), int(r.cardIndex)},
                       {QStringLiteral("addr"), qint64(r.address)},
                       {QStringLiteral("len"), r.length},
                       {QStringLiteral("op"), r.isWrite() ? QStringLiteral("write") : QStringLiteral("read")},
                       {QStringLiteral("kind"), int(r.kind)},
                       {QStringLiteral("data"), QString::fromLatin1(r.data.toHex())},
                       {QStringLiteral("tag"), r.tag},
                       {QStringLiteral("timeout"), r.timeoutMs},
                       {QStringLiteral("broadcast"), r.broadcast},
                       {QStringLiteral("reserved2"), r.reserved2},
                       {QStringLiteral("file"), r.filePath},
                       {QStringLiteral("at"), atMs},
                       {QStringLiteral("due"), replyAtMs},
                       {QStringLiteral("cancelled"), cancelled},
                       {QStringLiteral("refused"), refused},
                       {QStringLiteral("faults"), QJsonArray::fromStringList(faults)},
                       {QStringLiteral("replies"), answers}};
}

RigLogEntry RigLogEntry::fromJson(const QJsonObject& o)
{
    RigLogEntry e;
    RigRequest& r = e.request;
    r.clientId = qint64(o.value(QStringLiteral("client")).toDouble());
    r.serial = quint32(o.value(QStringLiteral("serial")).toDouble());
    r.portName = o.value(QStringLiteral("port")).toString();
    r.deviceType = o.value(QStringLiteral("type")).toInt();
    r.desAddr = quint16(o.value(QStringLiteral("dest")).toInt());
    r.outputPort = quint8(o.value(QStringLiteral("out")).toInt());
    r.cardIndex = quint16(o.value(QStringLiteral("card")).toInt());
    r.address = quint32(o.value(QStringLiteral("addr")).toDouble());
    r.length = o.value(QStringLiteral("len")).toInt();
    // Anything but the exact word "write", a missing key included, is taken as a read.
    r.operation = o.value(QStringLiteral("op")).toString() == QLatin1String("write") ? RigRequest::Write
                                                                                     : RigRequest::Read;
    // The number is cast straight back, so renumbering RigRequest::Kind changes the meaning of
    // logs already written.
    r.kind = RigRequest::Kind(o.value(QStringLiteral("kind")).toInt());
    r.data = QByteArray::fromHex(o.value(QStringLiteral("data")).toString().toLatin1());
    r.tag = o.value(QStringLiteral("tag")).toString();
    r.timeoutMs = o.value(QStringLiteral("timeout")).toInt();
    r.broadcast = o.value(QStringLiteral("broadcast")).toBool();
    r.reserved2 = o.value(QStringLiteral("reserved2")).toInt();
    r.filePath = o.value(QStringLiteral("file")).toString();
    e.atMs = qint64(o.value(QStringLiteral("at")).toDouble());
    e.replyAtMs = qint64(o.value(QStringLiteral("due")).toDouble());
    e.cancelled = o.value(QStringLiteral("cancelled")).toBool();
    e.refused = o.value(QStringLiteral("refused")).toBool();
    for (const QJsonValue& f : o.value(QStringLiteral("faults")).toArray())
        e.faults.append(f.toString());
    for (const QJsonValue& v : o.value(QStringLiteral("replies")).toArray()) {
        const QJsonObject a = v.toObject();
        RigReply rp;
        // Taken from the request, so the request's serial has to be read before this loop.
        rp.serial = r.serial;
        rp.commResult = a.value(QStringLiteral("comm")).toInt();
        rp.packResult = a.value(QStringLiteral("pack")).toInt();
        rp.ackCode = quint32(a.value(QStringLiteral("ack")).toDouble());
        rp.data = QByteArray::fromHex(a.value(QStringLiteral("data")).toString().toLatin1());
        rp.replyLength = a.value(QStringLiteral("length")).toInt();
        rp.dataLength = a.value(QStringLiteral("dataLength")).toInt();
        e.replies.append(rp);
    }
    return e;
}

QVector<RigLogEntry> RigLogEntry::readLogFile(const QString& path)
{
    QFile file(path);
    // An empty list can mean an unreadable file, text that is not valid JSON, a document that is
    // not an array, or a log without entries; callers cannot tell these apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QVector<RigLogEntry> out;
    // An element that is not an object still adds an entry, with all its keys treated as absent.
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).array())
        out.append(fromJson(v.toObject()));
    return out;
}
