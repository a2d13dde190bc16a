#include "RigDeviceBackup.h"

#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigRequest.h"
#include "RigStore.h"

namespace {

QString key(const RigTarget& t)
{
    return t.port + QLatin1Char('|') + QString::number(t.device);
}

quint16 check(const QByteArray& b)
{
    quint32 sum = 0x5555;
    for (char c : b)
        sum += quint8(c);
    return quint16(sum);
}

void put32(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

QByteArray record(quint32 address, const QByteArray& data)
{
    QByteArray head(10, '\0');
    put32(head, 0, address);
    put32(head, 6, quint32(data.size()));
    return head + data;
}

QByteArray trailer(quint32 length)
{
    QByteArray t(64, '\0');
    t[0] = char(0x55);
    t[1] = char(0xAA);
    t[2] = char(0xCC);
    t[3] = char(0x33);
    put32(t, 4, length);
    return t;
}

constexpr quint32 VideoBlock = 0x02200000;
constexpr int VideoBlockSize = 512;
constexpr quint32 CardBlock = 0x02000000;
constexpr int CardBlockSize = 512;
constexpr quint32 LargeArea = 0x04000000;

} // namespace

RigDeviceBackup::RigDeviceBackup()
    : RigBehaviour(QStringLiteral("deviceBackup"), RigModel::VideoProcessor, 0, Start, Header + 0xFF)
{
}

QByteArray RigDeviceBackup::image(const QByteArray& videoBlock, const QByteArray& cardBlock,
                                  const QByteArray& cardArea, quint16 modelId)
{
    const QByteArray receive =
        cardBlock.isEmpty() ? QByteArray() : record(CardBlock, cardBlock) + record(LargeArea, cardArea);
    QByteArray header(256, '\0');
    header[0] = char(modelId & 0xFF);
    header[1] = char(modelId >> 8);
    put32(header, 2, quint32(videoBlock.size() + receive.size() + 128));
    const quint16 sc = check(videoBlock);
    const quint16 rc = check(receive);
    header[6] = char(sc & 0xFF);
    header[7] = char(sc >> 8);
    header[130] = char(rc & 0xFF);
    header[131] = char(rc >> 8);
    return header + videoBlock + receive + trailer(quint32(videoBlock.size())) + trailer(quint32(receive.size()));
}

bool RigDeviceBackup::holdsWrite(RigBehaviourContext& context)
{
    const RigRequest& r = context.request();
    return r.address == Header || r.address == Stream;
}

void RigDeviceBackup::written(RigBehaviourContext& context)
{
    const RigRequest& r = context.request();
    RigStore* store = context.store();
    if (!store)
        return;
    Session& s = m_sessions[key(context.target())];
    if (r.address == Start && !r.data.isEmpty()) {
        const quint8 op = quint8(r.data.at(0));
        if (op == 0x9A) {
            const QVector<RigStore*> cards = context.cardsBehind();
            s = Session();
            s.noCards = cards.isEmpty();
            const QByteArray cardBlock = s.noCards ? QByteArray() : cards.first()->ram.read(CardBlock, CardBlockSize);
            // The large area as far as the card holds it, at least LargeAreaBytes.
            int areaBytes = LargeAreaBytes;
            if (!s.noCards) {
                for (const auto& run : cards.first()->ram.runs()) {
                    if (run.first == LargeArea)
                        areaBytes = qBound(LargeAreaBytes, run.second.size(), MaxLargeAreaBytes);
                }
            }
            const QByteArray area = s.noCards ? QByteArray() : cards.first()->ram.read(LargeArea, areaBytes);
            s.image = image(store->ram.read(VideoBlock, VideoBlockSize), cardBlock, area, context.model().modelId);
            s.readyAt = context.now() + BackupDelayMs;
            store->ram.write(State, QByteArray(1, '\0'));
        } else if (op == 0xBA) {
            s = Session();
            store->ram.write(Finish, QByteArray(1, '\0'));
            store->ram.write(RestoreState, QByteArray(1, '\0'));
        }
        return;
    }
    if (r.address == Header) {
        s.header = r.data.left(256);
        s.data.clear();
        return;
    }
    if (r.address == Stream) {
        s.data += r.data;
        return;
    }
    if (r.address == Finish && !r.data.isEmpty() && quint8(r.data.at(0)) == 0x78) {
        // The sending part is the section and the first trailer.
        const QByteArray section = s.data.left(qMax(0, s.data.size() - 64));
        const QByteArray t1 = s.data.right(64);
        const quint32 l1 = t1.size() == 64 ? quint32(quint8(t1.at(4)) | (quint8(t1.at(5)) << 8)
                                                     | (quint8(t1.at(6)) << 16) | (quint8(t1.at(7)) << 24))
                                           : 0;
        const quint16 stored = s.header.size() >= 8 ? quint16(quint8(s.header.at(6)) | (quint8(s.header.at(7)) << 8)) : 0;
        s.accepted = s.header.size() == 256 && t1.startsWith(QByteArray::fromHex("55aacc33"))
                     && l1 == quint32(section.size()) && check(section) == stored;
        store->ram.write(Finish, QByteArray(1, s.accepted ? char(0x80) : char(0x81)));
        if (s.accepted) {
            s.finishing = true;
            s.readyAt = context.now() + RestoreDelayMs;
            store->ram.write(RestoreState, QByteArray(1, '\0'));
        }
    }
}

void RigDeviceBackup::reading(RigBehaviourContext& context, QByteArray& data)
{
    const RigRequest& r = context.request();
    auto it = m_sessions.find(key(context.target()));
    if (it == m_sessions.end())
        return;
    Session& s = it.value();
    RigStore* store = context.store();
    if (r.address == State && !data.isEmpty() && !s.image.isEmpty() && context.now() >= s.readyAt) {
        data[0] = char(s.noCards ? 0x59 : 0x58);
        if (store)
            store->ram.write(State, data.left(1));
    } else if (r.address == Header && !s.image.isEmpty()) {
        data = s.image.left(256).leftJustified(data.size(), '\0', true);
    } else if (r.address == Stream && !s.image.isEmpty()) {
        const QByteArray part = s.image.mid(s.readAt, data.size());
        s.readAt += part.size();
        data = part; // a read past the image's end answers short
    } else if (r.address == RestoreState && s.finishing && context.now() >= s.readyAt && store) {
        // The device takes its sending-card section once the wait is over.
        store->ram.write(VideoBlock, s.data.left(qMax(0, s.data.size() - 64)).left(VideoBlockSize));
        store->ram.write(RestoreState, QByteArray(1, char(0x64)));
        s.finishing = false;
        if (!data.isEmpty())
            data[0] = char(0x64);
    }
}
