#include "RigSpace.h"

#include "RigJson.h"

#include <algorithm>
#include <cstring>

namespace {

// The rig's state is written out after every change and read back by every
// check: its pages are compared in blocks, not byte by byte.
constexpr int Block = 64;
const char zeroBlock[Block] = {};

bool isZero(const char* bytes, int size)
{
    int done = 0;
    for (; done + Block <= size; done += Block) {
        if (std::memcmp(bytes + done, zeroBlock, Block) != 0)
            return false;
    }
    return std::memcmp(bytes + done, zeroBlock, size_t(size - done)) == 0;
}

bool isZero(const QByteArray& bytes)
{
    return isZero(bytes.constData(), bytes.size());
}

// The length without the trailing zeros.
int usedLength(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    int used = bytes.size();
    while (used >= Block && isZero(data + used - Block, Block))
        used -= Block;
    while (used > 0 && data[used - 1] == 0)
        --used;
    return used;
}

} // namespace

QByteArray RigSpace::read(quint32 address, int length) const
{
    QByteArray out(qMax(0, length), '\0');
    int done = 0;
    while (done < out.size()) {
        const quint32 at = address + quint32(done); // wraps by design
        const quint32 page = at / PageSize;
        const quint32 offset = at % PageSize;
        const int chunk = qMin<int>(out.size() - done, int(PageSize - offset));
        const auto it = m_pages.constFind(page);
        if (it != m_pages.constEnd())
            std::memcpy(out.data() + done, it.value().constData() + offset, size_t(chunk));
        done += chunk;
    }
    return out;
}

void RigSpace::write(quint32 address, const QByteArray& bytes)
{
    int done = 0;
    while (done < bytes.size()) {
        const quint32 at = address + quint32(done);
        const quint32 page = at / PageSize;
        const quint32 offset = at % PageSize;
        const int chunk = qMin<int>(bytes.size() - done, int(PageSize - offset));
        auto it = m_pages.find(page);
        if (it == m_pages.end())
            it = m_pages.insert(page, QByteArray(int(PageSize), '\0'));
        std::memcpy(it.value().data() + offset, bytes.constData() + done, size_t(chunk));
        done += chunk;
    }
}

bool RigSpace::isBlank() const
{
    for (const QByteArray& page : m_pages) {
        if (!isZero(page))
            return false;
    }
    return true;
}

QVector<QPair<quint32, QByteArray>> RigSpace::runs() const
{
    QVector<QPair<quint32, QByteArray>> out;
    bool open = false;
    quint64 expected = 0;
    for (auto it = m_pages.constBegin(); it != m_pages.constEnd(); ++it) {
        const QByteArray& page = it.value();
        const char* data = page.constData();
        const int size = page.size();
        const quint64 base = quint64(it.key()) * PageSize;
        if (open && base != expected)
            open = false;
        for (int i = 0; i < size;) {
            if (data[i] == 0) {
                open = false;
                ++i;
                continue;
            }
            int end = i + 1;
            while (end < size && data[end] != 0)
                ++end;
            if (!open) {
                out.append(qMakePair(quint32(base + quint64(i)), QByteArray()));
                open = true;
            }
            out.last().second.append(data + i, end - i);
            i = end;
        }
        expected = base + PageSize;
    }
    return out;
}

QVector<QPair<quint32, QByteArray>> RigSpace::differences(const RigSpace& base) const
{
    QList<quint32> pages = m_pages.keys();
    for (auto it = base.m_pages.constBegin(); it != base.m_pages.constEnd(); ++it) {
        if (!m_pages.contains(it.key()))
            pages.append(it.key());
    }
    std::sort(pages.begin(), pages.end());
    const QByteArray zeros(int(PageSize), '\0');
    QVector<QPair<quint32, QByteArray>> out;
    quint64 next = 0; // the address right after the last run
    for (const quint32 index : qAsConst(pages)) {
        const QByteArray mine = m_pages.value(index, zeros);
        const QByteArray theirs = base.m_pages.value(index, zeros);
        if (mine == theirs)
            continue;
        const quint64 pageBase = quint64(index) * PageSize;
        const char* a = mine.constData();
        const char* b = theirs.constData();
        const int size = qMin(mine.size(), theirs.size());
        for (int i = 0; i < size;) {
            if (a[i] == b[i]) {
                ++i;
                continue;
            }
            int end = i + 1;
            while (end < size && a[end] != b[end])
                ++end;
            const quint64 address = pageBase + quint64(i);
            if (out.isEmpty() || address != next)
                out.append(qMakePair(quint32(address), QByteArray()));
            out.last().second.append(a + i, end - i);
            next = pageBase + quint64(end);
            i = end;
        }
    }
    return out;
}

QJsonObject RigSpace::toJson() const
{
    QJsonObject object;
    for (auto it = m_pages.constBegin(); it != m_pages.constEnd(); ++it) {
        const QByteArray& page = it.value();
        const int used = usedLength(page);
        if (used == 0)
            continue;
        const QString key = QStringLiteral("%1").arg(quint64(it.key()) * PageSize, 8, 16, QLatin1Char('0'));
        object.insert(key, QString::fromLatin1(page.left(used).toHex()));
    }
    return object;
}

bool RigSpace::fromJson(const QJsonObject& object, RigSpace* out, QString* error)
{
    RigSpace space;
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool ok = false;
        const quint64 address = it.key().toULongLong(&ok, 16);
        QByteArray bytes;
        if (!ok || address > 0xFFFFFFFFull || address % PageSize != 0 || !it.value().isString()
            || !RigJson::hexBytes(it.value().toString(), &bytes) || bytes.size() > int(PageSize)) {
            RigJson::fail(error, QStringLiteral("bad page \"%1\"").arg(it.key()));
            return false;
        }
        space.write(quint32(address), bytes);
    }
    *out = space;
    return true;
}

bool RigSpace::operator==(const RigSpace& other) const
{
    auto a = m_pages.constBegin();
    auto b = other.m_pages.constBegin();
    const auto aEnd = m_pages.constEnd();
    const auto bEnd = other.m_pages.constEnd();
    while (a != aEnd || b != bEnd) {
        if (a != aEnd && isZero(a.value())) {
            ++a;
            continue;
        }
        if (b != bEnd && isZero(b.value())) {
            ++b;
            continue;
        }
        if (a == aEnd || b == bEnd || a.key() != b.key() || a.value() != b.value())
            return false;
        ++a;
        ++b;
    }
    return true;
}
