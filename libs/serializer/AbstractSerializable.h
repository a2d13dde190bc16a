#pragma once

#include "serializer_export.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

// Base of records that save themselves flat: their writable properties only,
// enumerations as numbers, no child objects.
class SERIALIZER_EXPORT AbstractSerializable : public QObject
{
    Q_OBJECT
public:
    explicit AbstractSerializable(QObject* parent = nullptr);
    ~AbstractSerializable() override;

    virtual QMap<QString, QVariant> serialize() const;
    virtual bool deserialize(const QMap<QString, QVariant>& tree);
    // The key under which the record is stored and created by an object factory.
    virtual QString serializationKey() const = 0;

    static QMap<QString, QVariant> serialize(const QObject* object);
    static bool deserialize(const QMap<QString, QVariant>& tree, QObject* object);
    static QList<QVariant> serializeList(const QList<QObject*>& objects);
    static bool deserializeList(const QList<QVariant>& trees, QList<QObject*>* objects);
};
