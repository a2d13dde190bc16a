/*
 * Collects program data per target and burns it into RAM and flash only when the save register is
 * written. holdsWrite picks the writes that belong to a program, and written passes them to
 * receive, which joins them into runs of adjoining bytes. A write to the save register hands the
 * target's buffer to burn, which judges each run as one image, and the buffer is then dropped. The
 * device kind given to the constructor decides which program areas count.
 */
#include "RigProgramFlash.h"

#include "HalvRigLog.h"
#include "RigBehaviourContext.h"
#include "RigModel.h"
#include "RigRequest.h"
#include "RigStore.h"

#include <QtEndian>

#include <algorithm>
#include <iterator>

namespace {

struct Area
{
    quint32 first;
    quint32 last;
};

const Area CardAreas[] = {{0x08000000, 0x09FFFFFF}};
const Area DeviceAreas[] = {{0x04000000, 0x0407FFFF}, {0x04100000, 0x04FFFFFF}, {0x06000000, 0x06FFFFFF}};

} // namespace

RigProgramFlash::RigProgramFlash(Devices devices)
    : RigBehaviour(devices == ReceivingCards ? QStringLiteral("programFlashCards")
                                             : QStringLiteral("programFlashDevices"),
                   devices == ReceivingCards ? int(RigModel::Receiver) : int(RigModel::SendingDevices),
                   devices == ReceivingCards ? 1 : 0, SaveRegister, 0x09FFFFFF)
    , m_devices(devices)
{
}

bool RigProgramFlash::inProgramArea(quint32 address, int length) const
{
    // 64-bit sums keep a range at the top of the address space from wrapping: 2 bytes at
    // 0xFFFFFFFF end at 0x100000000, not at 0. An empty write counts as one byte.
    const quint64 first = address;
    const quint64 last = first + quint64(qMax(1, length)) - 1;
    // The whole range must fit in a single area; 2 bytes at 0x0407FFFF end at 0x04080000 and are
    // refused.
    const auto inside = [&](const Area& a) { return first >= a.first && last <= a.last; };
    if (m_devices == ReceivingCards)
        return std::any_of(std::begin(CardAreas), std::end(CardAreas), inside);
    return std::any_of(std::begin(DeviceAreas), std::end(DeviceAreas), inside);
}

QByteArray RigProgramFlash::checkBytes(const QByteArray& image)
{
    quint32 sum = CheckSeed;
    // The cast keeps bytes from 0x80 up from counting as negative where char is signed. Bytes that
    // add up to 0x100 give 0x5555 + 0x100 = 0x5655, stored as 0x55, 0x56.
    for (const char c : image)
        sum += quint8(c);
    QByteArray check(CheckLength, '\0');
    check[0] = char(sum & 0xFF);
    check[1] = char((sum >> 8) & 0xFF);
    return check;
}

bool RigProgramFlash::holdsWrite(RigBehaviourContext& context)
{
    const RigRequest& r = context.request();
    return r.reserved2 != 0 && r.kind == RigRequest::Data && inProgramArea(r.address, r.data.size());
}

void RigProgramFlash::written(RigBehaviourContext& context)
{
    const RigRequest& r = context.request();
    const QString key = context.target().toString();
    if (r.address == SaveRegister) {
        const auto it = m_buffers.find(key);
        if (it != m_buffers.end()) {
            burn(context, *it);
            // Erased whether or not burn stored anything, so the next transfer starts with an
            // empty, unspoilt buffer.
            m_buffers.erase(it);
        }
        return;
    }
    if (holdsWrite(context))
        receive(m_buffers[key], r.address, r.data);
}

void RigProgramFlash::receive(Buffer& buffer, quint32 address, const QByteArray& data)
{
    if (buffer.spoilt || data.isEmpty())
        return;
    for (Run& run : buffer.runs) {
        const qint64 offset = qint64(address) - qint64(run.base);
        // An offset equal to the run's size appends to it; a larger one would leave a gap, so that
        // write goes on to another run.
        if (offset < 0 || offset > run.bytes.size())
            continue;
        // Only bytes past the run's end count: 40 bytes at offset 80 of a 100-byte run overwrite
        // 20 and grow it by 20.
        const qint64 grow = qMax<qint64>(0, offset + data.size() - run.bytes.size());
        if (buffer.size + grow > MaxBuffered) {
            buffer.spoilt = true;
            return;
        }
        if (grow > 0)
            run.bytes.resize(int(offset + data.size()));
        run.bytes.replace(int(offset), data.size(), data);
        buffer.size += grow;
        return;
    }
    if (buffer.size + data.size() > MaxBuffered) {
        buffer.spoilt = true;
        return;
    }
    buffer.runs.append(Run{address, data});
    buffer.size += data.size();
}

void RigProgramFlash::burn(RigBehaviourContext& context, Buffer& buffer)
{
    RigStore* store = context.store();
    if (!store || buffer.spoilt)
        return;
    for (const Run& run : qAsConst(buffer.runs)) {
        const QByteArray& bytes = run.bytes;
        if (bytes.size() < HeaderLength + CheckLength) {
            qCInfo(lcHalvRig).noquote() << context.target().toString() << "drops a program of" << bytes.size()
                                        << "bytes at" << QString::number(run.base, 16) << ": no whole header";
            continue;
        }
        // Held in 64 bits so that adding header and check bytes to a length near 0xFFFFFFFF cannot
        // overflow. A length of 10 makes whole 256 + 10 + 2 = 268.
        const qint64 length = qFromLittleEndian<quint32>(bytes.constData());
        const qint64 whole = HeaderLength + length + CheckLength;
        if (whole > bytes.size()) {
            qCInfo(lcHalvRig).noquote() << context.target().toString() << "drops an incomplete program at"
                                        << QString::number(run.base, 16) << ":" << bytes.size() << "of" << whole
                                        << "bytes";
            continue;
        }
        // The int casts from here on rely on the test above, which bounds whole by the run's size.
        const QByteArray image = bytes.left(int(HeaderLength + length));
        if (bytes.mid(image.size(), CheckLength) != checkBytes(image)) {
            qCInfo(lcHalvRig).noquote() << context.target().toString() << "drops a program at"
                                        << QString::number(run.base, 16) << "that does not check";
            continue;
        }
        // Bytes received after the check bytes are left out.
        const QByteArray burnt = bytes.left(int(whole));
        store->ram.write(run.base, burnt);
        store->flash.write(run.base, burnt);
    }
}
