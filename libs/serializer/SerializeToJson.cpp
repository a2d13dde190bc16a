#include "SerializeToJson.h"

#include "FileAccess.h"
#include "JsonDirectLoader.h"
#include "JsonDirectWriter.h"
#include "SerializerLogging.h"
#include "TreeLoader.h"
#include "ValueConverter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

namespace {

QJsonObject toObject(const QVariantMap& tree);

// `entry` is set for the value of a tree entry: a nested tree there becomes a
// one-element array. Trees that are list items already are not wrapped again.
QJsonValue toJson(const QVariant& value, bool entry)
{
    double number = 0;
    if (JsonDirectWriter::numberOf(value, &number))
        return number;
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return QJsonValue(QJsonValue::Null);
    case QMetaType::QVariantMap: {
        const QJsonObject object = toObject(value.toMap());
        return entry ? QJsonValue(QJsonArray{object}) : QJsonValue(object);
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QJsonArray array;
        const QVariantList items = value.toList();
        for (const QVariant& item : items)
            array.append(toJson(item, false));
        return array;
    }
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return value.toString();
    default: {
        QString text;
        if (!ValueConverter::textOf(value, &text) || text.isEmpty())
            return QJsonValue(QJsonValue::Null);
        return text;
    }
    }
}

QJsonObject toObject(const QVariantMap& tree)
{
    QJsonObject object;
    for (auto entry = tree.constBegin(); entry != tree.constEnd(); ++entry)
        object.insert(entry.key(), toJson(entry.value(), true));
    return object;
}

// The JSON text of the object; false, with a warning, for records nested
// deeper than the limit.
bool render(const QObject* object, QJsonDocument::JsonFormat format, const QString& where, QByteArray* out)
{
    // The same text, written without the tree where the record allows.
    if (format == QJsonDocument::Compact) {
        QByteArray text;
        if (JsonDirectWriter::write(object, &text)) {
            *out = text;
            return true;
        }
    }
    if (Serializer::isWithinDepth(object)) {
        const QVariantMap tree = Serializer::serializeEx(object, false, true);
        if (Serializer::isWithinDepth(tree)) {
            *out = QJsonDocument(toObject(tree)).toJson(format);
            return true;
        }
    }
    qCWarning(lcSerializer).nospace() << "saveJson: records nest deeper than " << Serializer::MaxDepth
                                      << " levels; " << where << " is not written";
    return false;
}

} // namespace

bool SerializeToJson::saveJson(const QObject* object, QByteArray& bytes, QJsonDocument::JsonFormat format)
{
    if (!object) {
        qCWarning(lcSerializer) << "saveJson: no object to save";
        return false;
    }
    QByteArray text;
    if (!render(object, format, QStringLiteral("the text"), &text))
        return false;
    bytes.append(text);
    return true;
}

bool SerializeToJson::saveJson(const QObject* object, const QString& file, QJsonDocument::JsonFormat format)
{
    if (!object) {
        qCWarning(lcSerializer) << "saveJson: no object to save into" << file;
        return false;
    }
    QByteArray text;
    return render(object, format, file, &text) && FileAccess::write(file, text);
}

bool SerializeToJson::loadJson(QObject* object, QByteArray json, const Serializer::ObjectFactory& factory)
{
    if (!object) {
        qCWarning(lcSerializer) << "loadJson: no object to load into";
        return false;
    }
    // The whole text is checked before the object is touched. Strict JSON
    // is read straight into the records; the rest (errors included) is left
    // to the toolkit's parser, which decides as it always has.
    switch (JsonDirectLoader::loadText(object, json, factory)) {
    case JsonDirectLoader::Loaded:
        return true;
    case JsonDirectLoader::NotObject:
        qCWarning(lcSerializer) << "loadJson: the JSON text is not an object";
        return false;
    case JsonDirectLoader::TooDeep:
        qCWarning(lcSerializer) << "loadJson: the JSON records nest deeper than" << Serializer::MaxDepth
                                << "levels; refused";
        return false;
    case JsonDirectLoader::Undecided:
        break;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcSerializer).noquote() << "JSON parse error:" << error.errorString() << "at offset"
                                         << error.offset;
        return false;
    }
    if (!document.isObject()) {
        qCWarning(lcSerializer) << "loadJson: the JSON text is not an object";
        return false;
    }
    // The objects are loaded straight from the document, as the value tree
    // would load them; the depth is checked on the text first.
    if (JsonDirectLoader::braceDepth(json) > Serializer::MaxDepth) {
        qCWarning(lcSerializer) << "loadJson: the JSON records nest deeper than" << Serializer::MaxDepth
                                << "levels; refused";
        return false;
    }
    JsonDirectLoader::load(object, document.object(), factory);
    return true;
}

bool SerializeToJson::loadJson(QObject* object, const QString& file, const Serializer::ObjectFactory& factory)
{
    if (!object) {
        qCWarning(lcSerializer) << "loadJson: no object to load" << file << "into";
        return false;
    }
    QByteArray json;
    if (!FileAccess::read(file, &json))
        return false;
    return loadJson(object, json, factory);
}
