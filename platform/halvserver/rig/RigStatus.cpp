#include "RigStatus.h"

#include "RigBitErrorReads.h"
#include "RigJson.h"
#include "RigProgramFlash.h"

#include <QJsonArray>
#include <QStringList>

#include <cmath>

using RigJson::fail;

namespace {

constexpr quint8 Valid = 0x80;

struct Writer
{
    QVector<RigStatus::Write>* out = nullptr;
    QString* error = nullptr;

    void put(quint32 address, const QByteArray& bytes) { out->append(RigStatus::Write{address, bytes}); }
    void put(quint32 address, quint8 byte) { put(address, QByteArray(1, char(byte))); }

    bool number(const QJsonValue& v, double* out, const QString& where)
    {
        if (v.isDouble()) {
            *out = v.toDouble();
            return true;
        }
        qint64 n = 0;
        if (RigJson::toInteger(v, &n)) {
            *out = double(n);
            return true;
        }
        fail(error, QStringLiteral("status.%1: not a number").arg(where));
        return false;
    }

    // A flag byte: validity in bit 7, the value in steps of `unit` in bits 0-6.
    bool flagByte(const QJsonValue& v, double unit, const QString& where, quint8* out)
    {
        if (v.isNull()) {
            *out = 0;
            return true;
        }
        double value = 0;
        if (!number(v, &value, where))
            return false;
        const long steps = std::lround(value / unit);
        if (steps < 0 || steps > 0x7F) {
            fail(error, QStringLiteral("status.%1: %2 does not fit in 7 bits of %3").arg(where).arg(value).arg(unit));
            return false;
        }
        *out = quint8(Valid | steps);
        return true;
    }

    // Flags (valid, sign in bit 0) then the magnitude in half degrees.
    bool temperature(const QJsonValue& v, quint32 address, const QString& where)
    {
        if (v.isNull()) {
            put(address, QByteArray(2, '\0'));
            return true;
        }
        double t = 0;
        if (!number(v, &t, where))
            return false;
        const long halves = std::lround(std::fabs(t) * 2.0);
        if (halves > 0xFF) {
            fail(error, QStringLiteral("status.%1: %2 is beyond 127.5 degrees").arg(where).arg(t));
            return false;
        }
        QByteArray b(2, '\0');
        b[0] = char(Valid | (t < 0 ? 1 : 0));
        b[1] = char(halves);
        put(address, b);
        return true;
    }

    bool flag(const QJsonObject& o, const QString& key, double unit, quint32 address, const QString& where)
    {
        if (!o.contains(key))
            return true;
        quint8 b = 0;
        if (!flagByte(o.value(key), unit, where + key, &b))
            return false;
        put(address, b);
        return true;
    }

    bool flagList(const QJsonObject& o, const QString& key, double unit, quint32 address, int count,
                  const QString& where)
    {
        if (!o.contains(key))
            return true;
        const QJsonArray list = o.value(key).toArray();
        if (!o.value(key).isArray() || list.size() > count) {
            fail(error, QStringLiteral("status.%1%2: a list of at most %3 values").arg(where, key).arg(count));
            return false;
        }
        QByteArray bytes(count, '\0');
        for (int i = 0; i < list.size(); ++i) {
            quint8 b = 0;
            if (!flagByte(list.at(i), unit, QStringLiteral("%1%2[%3]").arg(where, key).arg(i), &b))
                return false;
            bytes[i] = char(b);
        }
        put(address, bytes);
        return true;
    }

    bool program(const QJsonObject& o, quint32 address, const QString& where)
    {
        QByteArray block;
        if (!RigStatus::programBlock(o.value(QStringLiteral("version")).toString(),
                                     o.value(QStringLiteral("remark")).toString(), &block)) {
            fail(error, QStringLiteral("status.%1.version: up to four hex numbers joined by dots").arg(where));
            return false;
        }
        // Laid as an upgrade burns a program (header, data, check bytes), so
        // that the card's programs read back and burnt again are the same bytes.
        put(address, block + RigProgramFlash::checkBytes(block));
        return true;
    }
};

quint32 blockAddress(int offset)
{
    return RigStatus::StatusBlock + quint32(offset);
}

} // namespace

bool RigStatus::programBlock(const QString& version, const QString& remark, QByteArray* out)
{
    QByteArray block(256, '\0');
    const QStringList parts = version.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() > 4)
        return false;
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const uint n = parts.at(i).toUInt(&ok, 16);
        if (!ok || n > 0xFF)
            return false;
        block[4 + i] = char(n);
    }
    const QByteArray text = remark.toUtf8().left(247);
    block.replace(8, text.size(), text);
    *out = block;
    return true;
}

bool RigStatus::cardWrites(const QJsonObject& s, QVector<Write>* out, QString* error)
{
    RigJson::warnUnknownKeys(s, {QStringLiteral("temperature"), QStringLiteral("humidity"), QStringLiteral("voltage"),
                                 QStringLiteral("monitorCard"), QStringLiteral("supplyStates"),
                                 QStringLiteral("bitErrors"), QStringLiteral("fpga"), QStringLiteral("mcu")},
                             QStringLiteral("status"));
    Writer w{out, error};
    if (s.contains(QStringLiteral("temperature"))
        && !w.temperature(s.value(QStringLiteral("temperature")), blockAddress(0), QStringLiteral("temperature")))
        return false;
    if (!w.flag(s, QStringLiteral("humidity"), 1.0, blockAddress(2), QString())
        || !w.flag(s, QStringLiteral("voltage"), 0.1, blockAddress(3), QString()))
        return false;

    const QJsonValue monitor = s.value(QStringLiteral("monitorCard"));
    if (monitor.isBool()) {
        w.put(blockAddress(32), quint8(monitor.toBool() ? 0xFF : 0x00));
    } else if (monitor.isObject()) {
        const QJsonObject m = monitor.toObject();
        const QString where = QStringLiteral("monitorCard.");
        RigJson::warnUnknownKeys(m, {QStringLiteral("temperature"), QStringLiteral("humidity"),
                                     QStringLiteral("voltage"), QStringLiteral("smoke"), QStringLiteral("fans"),
                                     QStringLiteral("supplies"), QStringLiteral("door")},
                                 QStringLiteral("status.monitorCard"));
        w.put(blockAddress(32), quint8(0xFF));
        if (m.contains(QStringLiteral("temperature"))
            && !w.temperature(m.value(QStringLiteral("temperature")), blockAddress(39), where + QStringLiteral("temperature")))
            return false;
        if (!w.flag(m, QStringLiteral("humidity"), 1.0, blockAddress(41), where)
            || !w.flag(m, QStringLiteral("voltage"), 0.1, blockAddress(47), where)
            || !w.flagList(m, QStringLiteral("fans"), 50.0, blockAddress(43), 4, where)
            || !w.flagList(m, QStringLiteral("supplies"), 0.1, blockAddress(48), 8, where))
            return false;
        if (m.contains(QStringLiteral("smoke"))) {
            const QJsonValue smoke = m.value(QStringLiteral("smoke"));
            w.put(blockAddress(42), quint8(smoke.isNull() ? 0 : (Valid | (smoke.toBool() ? 1 : 0))));
        }
        if (m.contains(QStringLiteral("door")))
            w.put(blockAddress(65), quint8(m.value(QStringLiteral("door")).toBool() ? 1 : 0));
    } else if (!monitor.isUndefined()) {
        fail(error, QStringLiteral("status.monitorCard: true, false or an object"));
        return false;
    }

    if (s.contains(QStringLiteral("supplyStates"))) {
        const QJsonArray states = s.value(QStringLiteral("supplyStates")).toArray();
        if (states.size() != 4) {
            fail(error, QStringLiteral("status.supplyStates: four bytes"));
            return false;
        }
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i) {
            qint64 n = 0;
            if (!RigJson::toInteger(states.at(i), &n) || n < 0 || n > 0xFF) {
                fail(error, QStringLiteral("status.supplyStates[%1]: a byte").arg(i));
                return false;
            }
            b[i] = char(n);
        }
        w.put(SupplyStates, b);
    }
    if (s.contains(QStringLiteral("bitErrors"))) {
        // One value, or a list of values the card answers one per read.
        const QJsonValue v = s.value(QStringLiteral("bitErrors"));
        const QJsonArray list = v.isArray() ? v.toArray() : QJsonArray{v};
        if (list.isEmpty() || list.size() > RigBitErrorReads::MaxValues) {
            fail(error, QStringLiteral("status.bitErrors: a value or a list of 1 to %1").arg(RigBitErrorReads::MaxValues));
            return false;
        }
        QVector<quint16> values;
        for (int i = 0; i < list.size(); ++i) {
            qint64 n = 0;
            if (!RigJson::toInteger(list.at(i), &n) || n < 0 || n > 0xFFFF) {
                fail(error, v.isArray() ? QStringLiteral("status.bitErrors[%1]: 0 to 65535").arg(i)
                                        : QStringLiteral("status.bitErrors: 0 to 65535"));
                return false;
            }
            values.append(quint16(n));
        }
        QByteArray b(2, '\0');
        b[0] = char(values.first() & 0xFF);
        b[1] = char(values.first() >> 8);
        w.put(BitErrors, b);
        // A plain value ends a list given before.
        w.put(RigBitErrorReads::ListAt, RigBitErrorReads::listBytes(v.isArray() ? values : QVector<quint16>()));
    }
    if (s.contains(QStringLiteral("fpga")) && !w.program(s.value(QStringLiteral("fpga")).toObject(), FpgaInfo, QStringLiteral("fpga")))
        return false;
    if (s.contains(QStringLiteral("mcu")) && !w.program(s.value(QStringLiteral("mcu")).toObject(), McuInfo, QStringLiteral("mcu")))
        return false;
    return true;
}

bool RigStatus::deviceWrites(const QJsonObject& s, QVector<Write>* out, QString* error)
{
    RigJson::warnUnknownKeys(s, {QStringLiteral("backupRole"), QStringLiteral("redundant"), QStringLiteral("hwFlag"),
                                 QStringLiteral("signal"), QStringLiteral("selected"), QStringLiteral("signals"),
                                 QStringLiteral("videoBlock"), QStringLiteral("programs")},
                             QStringLiteral("status"));
    Writer w{out, error};
    qint64 n = 0;
    if (s.contains(QStringLiteral("backupRole"))) {
        const QString role = s.value(QStringLiteral("backupRole")).toString();
        if (role == QLatin1String("master"))
            w.put(BackupRole, quint8(0x5A));
        else if (role == QLatin1String("slave"))
            w.put(BackupRole, quint8(0xA5));
        else if (role == QLatin1String("none"))
            w.put(BackupRole, quint8(0x00));
        else {
            fail(error, QStringLiteral("status.backupRole: master, slave or none"));
            return false;
        }
    }
    if (s.contains(QStringLiteral("redundant"))) {
        // Two bits per output, value 2 = redundant: outputs 0-3, 4-7, 8-11, 12-15.
        QByteArray fields(4, '\0');
        for (const QJsonValue v : s.value(QStringLiteral("redundant")).toArray()) {
            if (!RigJson::toInteger(v, &n) || n < 0 || n > 15) {
                fail(error, QStringLiteral("status.redundant: outputs 0 to 15"));
                return false;
            }
            fields[int(n / 4)] = char(quint8(fields.at(int(n / 4))) | (2 << (2 * (n % 4))));
        }
        w.put(0x0200001E, fields.mid(0, 1));
        w.put(0x0200009E, fields.mid(1, 1));
        w.put(0x02000120, fields.mid(2, 2));
    }
    if (s.contains(QStringLiteral("hwFlag"))) {
        if (!RigJson::toInteger(s.value(QStringLiteral("hwFlag")), &n) || n < 0 || n > 0xFF) {
            fail(error, QStringLiteral("status.hwFlag: a byte"));
            return false;
        }
        w.put(HwFlag, quint8(n));
    }
    if (s.contains(QStringLiteral("signal")))
        w.put(SignalFlag, quint8(s.value(QStringLiteral("signal")).toBool() ? 1 : 0));
    if (s.contains(QStringLiteral("selected"))) {
        const QJsonValue v = s.value(QStringLiteral("selected"));
        QByteArray b(2, '\0');
        if (!v.isNull()) {
            if (!RigJson::toInteger(v, &n) || n < 0 || n > 0xFF) {
                fail(error, QStringLiteral("status.selected: an input code or null"));
                return false;
            }
            b[0] = char(0x5A);
            b[1] = char(n);
        }
        w.put(SourceBlock + 2, b);
    }
    if (s.contains(QStringLiteral("signals"))) {
        quint8 bits = 0;
        for (const QJsonValue v : s.value(QStringLiteral("signals")).toArray()) {
            RigJson::toInteger(v, &n);
            switch (n) {
            case 0x01: bits |= 0x01; break;
            case 0x05: bits |= 0x02; break;
            case 0x61: bits |= 0x04; break;
            case 0x5F: bits |= 0x40; break;
            default:
                fail(error, QStringLiteral("status.signals: input codes 0x01, 0x05, 0x61 or 0x5F"));
                return false;
            }
        }
        w.put(SignalBits, bits);
    }
    if (s.contains(QStringLiteral("videoBlock"))) {
        const QJsonObject v = s.value(QStringLiteral("videoBlock")).toObject();
        if (!RigJson::integer(v, QStringLiteral("source"), 0, 0, 0xFF, &n, QStringLiteral("status.videoBlock"), error))
            return false;
        w.put(VideoBlock + 45, quint8(n));
        w.put(VideoBlock + 236, quint8(v.value(QStringLiteral("signal")).toBool() ? 1 : 0));
        w.put(VideoBlock + 237, quint8(v.value(QStringLiteral("backup")).toBool() ? 1 : 0));
        if (v.contains(QStringLiteral("backSource"))) {
            if (!RigJson::integer(v, QStringLiteral("backSource"), 0, 0, 0xFF, &n, QStringLiteral("status.videoBlock"),
                                  error))
                return false;
            w.put(VideoBlock + 49, quint8(n));
        }
    }
    const QJsonArray programs = s.value(QStringLiteral("programs")).toArray();
    for (int i = 0; i < programs.size(); ++i) {
        const QJsonObject p = programs.at(i).toObject();
        const QString where = QStringLiteral("programs[%1]").arg(i);
        if (!RigJson::integer(p, QStringLiteral("addr"), 0, 4, 0xFFFFFFFFll, &n, QStringLiteral("status.") + where, error))
            return false;
        if (!w.program(p, quint32(n) - 4, where))
            return false;
    }
    return true;
}
