/*
 * Owns port records in a map by name and looks after their ownership through copying, handing over
 * and deletion. Copies are finished before the held records are deleted, since the given map may
 * name those same records. Null entries are dropped on the way in.
 */
#include "SendCardModelData.h"

#include "StatusModelNames.h"

#include "RecordLists.h"

SendCardModelData::SendCardModelData()
    : QObject(nullptr)
{
    setObjectName(SENDCARD_DATA_MODEL_NAME);
}

SendCardModelData::SendCardModelData(const SendCardModelData& other)
    : QObject(nullptr)
{
    *this = other;
}

SendCardModelData::~SendCardModelData()
{
    deleteMapSenderCard();
}

SendCardModelData& SendCardModelData::operator=(const SendCardModelData& other)
{
    if (this == &other)
        return *this;
    QMap<QString, SendCardPortModelData*> fresh;
    for (auto it = other.m_ports.cbegin(); it != other.m_ports.cend(); ++it) {
        if (!it.value())
            continue;
        auto* port = new SendCardPortModelData;
        *port = *it.value();
        fresh.insert(it.key(), port);
    }
    deleteMapSenderCard();
    m_ports = fresh;
    return *this;
}

void SendCardModelData::prepareForSerializeData(QObject* parent)
{
    setParent(parent);
    // No null check is needed: assignment and setMapModelSendCardPort both keep null values out of
    // m_ports.
    for (SendCardPortModelData* port : qAsConst(m_ports))
        port->prepareForSerializeData(this);
}

void SendCardModelData::setMapModelSendCardPort(QMap<QString, SendCardPortModelData*> map, bool copy)
{
    if (!copy) {
        // Clears only the map; the records stay alive, as the given map may hold the same ones.
        m_ports.clear();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.value())
                m_ports.insert(it.key(), it.value());
        }
        return;
    }
    QMap<QString, SendCardPortModelData*> fresh;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!it.value())
            continue;
        auto* port = new SendCardPortModelData;
        *port = *it.value();
        fresh.insert(it.key(), port);
    }
    const QList<SendCardPortModelData*> held = m_ports.values();
    // Noted before the deletion empties m_ports: given records that were held are deleted there
    // and must not be deleted again below.
    const QSet<SendCardPortModelData*> old(held.cbegin(), held.cend());
    deleteMapSenderCard();
    QSet<SendCardPortModelData*> done;
    // With p1 held and p1, p2, p2 given under three keys, three copies are made, p1 goes with the
    // held records and p2 is deleted once.
    for (SendCardPortModelData* given : qAsConst(map)) {
        if (given && !old.contains(given) && !done.contains(given)) {
            done.insert(given);
            delete given;
        }
    }
    m_ports = fresh;
}

void SendCardModelData::deleteMapSenderCard()
{
    qDeleteAll(m_ports);
    m_ports.clear();
}
