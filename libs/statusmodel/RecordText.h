#pragma once

#include "SerializeToJson.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// The JSON text of a record with the tree below it, and the reading back of
// one, as the whole-model data sets and the serialise controller do it.
// Internal to the library.
namespace RecordText {

// The compact JSON of what hangs below root.
inline QByteArray compact(const QObject* root)
{
    QByteArray bytes;
    SerializeToJson::saveJson(root, bytes, QJsonDocument::Compact);
    return bytes;
}

// A new record named name: the top key it is written under.
template <typename T>
T* named(const QString& name)
{
    T* record = new T;
    record->setObjectName(name);
    return record;
}

// The JSON of record, lent to a root of its own for the writing and taken
// back from it.
template <typename T>
QByteArray lent(T* record)
{
    QObject root;
    record->prepareForSerializeData(&root);
    const QByteArray bytes = compact(&root);
    record->setParent(nullptr);
    return bytes;
}

// held takes the values of a record read from text with factory; relink(T*)
// first moves what the reading left in the object tree into the record.
template <typename T, typename Relink>
void read(T* held, const QByteArray& text, const Serializer::ObjectFactory& factory, Relink relink)
{
    T reading;
    SerializeToJson::loadJson(&reading, text, factory);
    relink(&reading);
    *held = reading;
}

} // namespace RecordText
