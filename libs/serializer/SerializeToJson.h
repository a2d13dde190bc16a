#pragma once

#include "serializer_export.h"

#include "Serializer.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

class QObject;

// Writes a record as one JSON object and reads it back. Every nested record
// is an array of objects; the saved object's own enumerations are key names.
// The operations return true when they were carried out; records nested
// deeper than Serializer::MaxDepth are refused on save and on load.
class SERIALIZER_EXPORT SerializeToJson
{
public:
    // Appends the object's JSON text to `bytes`.
    static bool saveJson(const QObject* object, QByteArray& bytes,
                         QJsonDocument::JsonFormat format = QJsonDocument::Compact);
    static bool saveJson(const QObject* object, const QString& file,
                         QJsonDocument::JsonFormat format = QJsonDocument::Compact);
    // False, with the object untouched, when the text is not a JSON object.
    static bool loadJson(QObject* object, QByteArray json, const Serializer::ObjectFactory& factory);
    static bool loadJson(QObject* object, const QString& file, const Serializer::ObjectFactory& factory);
};
