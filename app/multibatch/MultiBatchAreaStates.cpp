#include "MultiBatchAreaStates.h"

#include "MultiBatchAreaRules.h"
#include "MultiBatchGraphicsItem.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

uint qHash(const MultiBatchAreaStates::CardKey& key, uint seed)
{
    // The numbers packed and mixed as one: neighbouring cards and outputs
    // must not fall into the same buckets.
    const quint64 numbers = (quint64(quint16(key.sender)) << 32) | (quint64(quint16(key.output)) << 16)
                            | quint64(quint16(key.card));
    uint h = qHash(numbers, seed);
    h ^= qHash(key.port, seed) + 0x9e3779b9u + (h << 6) + (h >> 2);
    h ^= qHash(key.screen, seed) + 0x9e3779b9u + (h << 6) + (h >> 2);
    return h;
}

// The same fields, cast the same way, as the area rules' card keys.
bool MultiBatchAreaStates::keyOf(const CabinetInfo& cabinet, CardKey* key)
{
    const DeviceBaseInfo* d = cabinet.getDeviceInfo();
    if (!d)
        return false;
    key->port = d->getCommPortName();
    key->screen = cabinet.getScreenName();
    key->sender = qint16(d->getDeviceID());
    key->output = qint16(cabinet.getUnPortID());
    key->card = cabinet.getUnConnectID();
    return true;
}

void MultiBatchAreaStates::sync(const QList<MultiBatchGraphicsItem*>& items)
{
    if (items == m_items && int(m_itemSlots.size()) == items.size())
        return;
    m_items = items;
    m_slots.clear();
    m_slots.reserve(items.size());
    m_itemSlots.assign(size_t(items.size()), -1);
    m_slotCount = 0;
    CardKey key;
    for (int i = 0; i < items.size(); ++i) {
        const CabinetInfo* cabinet = items.at(i)->getCabinetInfo();
        if (!cabinet || !keyOf(*cabinet, &key))
            continue;
        auto it = m_slots.find(key);
        if (it == m_slots.end())
            it = m_slots.insert(key, m_slotCount++);
        m_itemSlots[size_t(i)] = it.value();
    }
}

int MultiBatchAreaStates::slotOf(const ScanBoardSelectedAreaInfo& area) const
{
    const ScanBoardRegionInfo* r = area.getScanBoardInfo();
    if (!r)
        return -1;
    CardKey key;
    key.port = r->getPortName();
    key.screen = r->getScreenName();
    key.sender = qint16(r->getSenderIndex());
    key.output = qint16(r->getPortIndex());
    key.card = quint16(r->getConnectIndex());
    return m_slots.value(key, -1);
}

QRect MultiBatchAreaStates::drawnRect(const ScanBoardSelectedAreaInfo& area)
{
    const QRect r = MultiBatchAreaRules::firstRect(area);
    const ScanBoardRegionInfo* region = area.getScanBoardInfo();
    if (region && r.width() >= region->getWidth() && r.height() >= region->getHeight())
        return QRect(0, 0, r.width(), r.height());
    return r;
}

bool MultiBatchAreaStates::same(const QList<QRect>& list, const QRect* rects, int count)
{
    if (list.size() != count)
        return false;
    for (int i = 0; i < count; ++i)
        if (list.at(i) != rects[i])
            return false;
    return true;
}

QList<QRect> MultiBatchAreaStates::toList(const QRect* rects, int count)
{
    QList<QRect> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(rects[i]);
    return out;
}

void MultiBatchAreaStates::Gather::reset(int channels, int slotTotal)
{
    m_channels = channels;
    m_slots = slotTotal;
    m_entries.clear();
}

void MultiBatchAreaStates::Gather::add(int channel, int slot, const QRect& rect)
{
    if (slot >= 0 && slot < m_slots && channel >= 0 && channel < m_channels)
        m_entries.push_back({channel * m_slots + slot, rect});
}

void MultiBatchAreaStates::Gather::finish()
{
    // A stable counting sort: each key's rectangles keep the order of add().
    const size_t keys = size_t(m_channels) * size_t(m_slots);
    m_start.assign(keys + 1, 0);
    for (const Entry& e : m_entries)
        ++m_start[size_t(e.key) + 1];
    for (size_t k = 0; k < keys; ++k)
        m_start[k + 1] += m_start[k];
    m_sorted.resize(m_entries.size());
    std::vector<int> next(m_start.begin(), m_start.end() - 1);
    for (const Entry& e : m_entries)
        m_sorted[size_t(next[size_t(e.key)]++)] = e.rect;
}

const QRect* MultiBatchAreaStates::Gather::rects(int channel, int slot, int* count) const
{
    if (slot < 0 || slot >= m_slots || channel < 0 || channel >= m_channels || m_start.empty()) {
        *count = 0;
        return nullptr;
    }
    const size_t k = size_t(channel) * size_t(m_slots) + size_t(slot);
    *count = m_start[k + 1] - m_start[k];
    return m_sorted.data() + m_start[k];
}
