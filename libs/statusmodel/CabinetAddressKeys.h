#pragma once

#include <QHash>
#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

// Equal texts, compared in place: the library's comparison is a call per
// pair, and a full screen compares its connection names once per cabinet.
inline bool sameText(const QString& a, const QString& b)
{
    return a.size() == b.size()
           && (a.constData() == b.constData()
               || std::memcmp(a.constData(), b.constData(), std::size_t(a.size()) * sizeof(QChar)) == 0);
}

// A cabinet's address as one number for sorted arrays in place of text keys:
// the connection name numbered as met, then device, net port and connect id.
class CabinetAddressKeys
{
public:
    void clear()
    {
        m_names.clear();
        m_last.clear();
        m_lastId = -1;
    }

    // -1 for a name never met when add is false. Most screens have one or a
    // few names, so the last one asked is tried first; copies of one name
    // share their characters and are compared by address first.
    int nameId(const QString& name, bool add) const
    {
        if (m_lastId >= 0 && sameText(name, m_last))
            return m_lastId;
        auto found = m_names.constFind(name);
        if (found == m_names.constEnd()) {
            if (!add)
                return -1;
            found = m_names.insert(name, m_names.size());
        }
        m_last = name;
        m_lastId = found.value();
        return m_lastId;
    }

    static quint64 key(int name, unsigned char device, unsigned char netPort, unsigned short connect)
    {
        return (quint64(quint32(name)) << 32) | (quint64(device) << 24) | (quint64(netPort) << 16) | quint64(connect);
    }

private:
    mutable QHash<QString, int> m_names;
    mutable QString m_last;
    mutable int m_lastId = -1;
};

// The value of the key in entries sorted by key (each with key and value):
// first the entry at the expected position at (-1 for none), else a search;
// null when it is not there.
template <typename Entry>
auto findAddressKey(const std::vector<Entry>& entries, quint64 wanted, int at) -> decltype(entries.front().value)
{
    if (at >= 0 && std::size_t(at) < entries.size() && entries[std::size_t(at)].key == wanted)
        return entries[std::size_t(at)].value;
    const auto it = std::lower_bound(entries.cbegin(), entries.cend(), wanted,
                                     [](const Entry& entry, quint64 k) { return entry.key < k; });
    return it != entries.cend() && it->key == wanted ? it->value : nullptr;
}
