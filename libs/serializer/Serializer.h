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

    // No file of the system nests records more than a few dozen levels deep.
    // Documents and object trees whose records nest deeper than this (the
    // record itself being level 1) are refused on load and on save, in every
    // form, rather than recursed into.
    static constexpr int MaxDepth = 256;

    // Child objects below MaxDepth are left out (with a warning); the file
    // forms refuse such an object before they get here.
    static QMap<QString, QVariant> serializeEx(const QObject* object, bool includeReadOnly, bool enumsAsNames);
    static QMap<QString, QVariant> serialize(const QObject* object, bool includeReadOnly = false);
    static void addMappedData(QMap<QString, QVariant>& tree, const QString& key, const QVariant& value);
    // Trees below MaxDepth are not loaded (with a warning).
    static void deserialize(QObject* object, const QMap<QString, QVariant>& tree, const ObjectFactory& factory);

    // Whether the object's tree, or a value tree, keeps within MaxDepth.
    static bool isWithinDepth(const QObject* object);
    static bool isWithinDepth(const QMap<QString, QVariant>& tree);
};
