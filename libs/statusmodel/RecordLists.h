#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>

// Ownership helpers of the record lists. Every helper is safe when the given
// list names records that the holder already holds (a list taken from the
// holder's own getter): nothing is deleted before it has been copied, and
// nothing is deleted twice. Internal to the library.
namespace RecordLists {

// A new record per given one (default construction, then assignment), in
// order; null entries are skipped.
template <typename T>
QList<T*> copies(const QList<T*>& given)
{
    QList<T*> fresh;
    fresh.reserve(given.size());
    for (const T* record : given) {
        if (!record)
            continue;
        T* copy = new T;
        *copy = *record;
        fresh.append(copy);
    }
    return fresh;
}

// held becomes copies of given; the records held before are deleted.
template <typename T>
void assignCopies(QList<T*>& held, const QList<T*>& given)
{
    QList<T*> fresh = copies(given);
    qDeleteAll(held);
    held = fresh;
}

// As assignCopies, but a list of the same length takes the values into the
// records it holds: a reading of the same shape every notification then
// allocates and frees nothing. Used for leaf lists, whose records nobody
// keys by identity. Falls back to fresh copies when the lengths differ, a
// given entry is null or the lists share a record (values would be
// overwritten before they are read).
template <typename T>
void assignInPlace(QList<T*>& held, const QList<T*>& given)
{
    const int n = held.size();
    bool same = n == given.size();
    for (int i = 0; same && i < n; ++i) {
        const T* record = given.at(i);
        if (!record)
            same = false;
        for (int j = 0; same && j < n; ++j)
            same = held.at(j) != record || i == j;
    }
    if (!same) {
        assignCopies(held, given);
        return;
    }
    for (int i = 0; i < n; ++i)
        *held[i] = *given.at(i);
}

// As assignCopies, and the given records are deleted too (those that were
// not held, which are gone already).
template <typename T>
void assignCopiesConsuming(QList<T*>& held, const QList<T*>& given)
{
    QList<T*> fresh = copies(given);
    const QSet<T*> old(held.cbegin(), held.cend());
    qDeleteAll(held);
    QSet<T*> done;
    for (T* record : given) {
        if (record && !old.contains(record) && !done.contains(record)) {
            done.insert(record);
            delete record;
        }
    }
    held = fresh;
}

// held takes over the given pointers; the records held before that are not
// among them are deleted. Null entries are dropped.
template <typename T>
void takeOver(QList<T*>& held, const QList<T*>& given)
{
    QList<T*> kept;
    kept.reserve(given.size());
    QSet<T*> seen;
    for (T* record : given) {
        if (record && !seen.contains(record)) {
            seen.insert(record);
            kept.append(record);
        }
    }
    for (T* record : held) {
        if (!seen.contains(record))
            delete record;
    }
    held = kept;
}

// held takes over the given pointers and the records held before stay with
// the caller, who is in charge of them. Null entries and repeats are dropped,
// so that no record is owned twice.
template <typename T>
void storeShared(QList<T*>& held, const QList<T*>& given)
{
    if (&held == &given)
        return;
    QList<T*> kept;
    kept.reserve(given.size());
    QSet<T*> seen;
    for (T* record : given) {
        if (record && !seen.contains(record)) {
            seen.insert(record);
            kept.append(record);
        }
    }
    held = kept;
}

// Replaces an owned single child by a given one: the old one is deleted
// unless it is the same; null is refused (the owner keeps its child).
template <typename T>
bool replaceOwned(T*& held, T* given)
{
    if (!given || given == held)
        return false;
    delete held;
    held = given;
    return true;
}

// A single child made on first use: until then its holder stands for a child
// with default values, which spares building whole trees of defaults.
template <typename T>
T* ensure(T*& held)
{
    if (!held)
        held = new T;
    return held;
}

// A lazily made child for reading: the held one, else one shared record of
// default values, so that a read makes nothing (the default is never written).
template <typename T>
const T* orDefaults(const T* held)
{
    if (held)
        return held;
    static const T defaults;
    return &defaults;
}

// Assignment of a lazily made child: held takes the values of given, where a
// null given stands for default values. A child already made keeps its object
// (callers may hold its pointer); one not made yet stays unmade for defaults.
template <typename T>
void assignLazy(T*& held, const T* given)
{
    if (given) {
        *ensure(held) = *given;
    } else if (held) {
        const T defaults;
        *held = defaults;
    }
}

// Every record of the list prepared below parent, in list order.
template <typename T>
void prepareAll(const QList<T*>& list, QObject* parent)
{
    for (T* record : list)
        record->prepareForSerializeData(parent);
}

// Every record of the list re-parented to parent, in list order.
template <typename T>
void reparentAll(const QList<T*>& list, QObject* parent)
{
    for (T* record : list)
        record->setParent(parent);
}

} // namespace RecordLists
