#pragma once

#include "serializer_export.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

class QObject;

// Turns an object's declared properties and its child objects into an
// ordered value tree and loads such a tree back. Stateless.
class SERIALIZER_EXPORT Serializer
{
public:
    // Creates a parentless object for the key under which a nested record is
    // stored (its objectName when saved, or its class name).
    typedef QMap<QString, std::function<QObject*()>> ObjectFactory;

    static QMap<QString, QVariant> serializeEx(const QObject* object, bool includeReadOnly, bool enumsAsNames);
    static QMap<QString, QVariant> serialize(const QObject* object, bool includeReadOnly = false);
    static void addMappedData(QMap<QString, QVariant>& tree, const QString& key, const QVariant& value);
    static void deserialize(QObject* object, const QMap<QString, QVariant>& tree, const ObjectFactory& factory);
};
