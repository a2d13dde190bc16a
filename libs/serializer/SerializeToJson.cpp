#include "SerializeToJson.h"

#include "FileAccess.h"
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
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    // One-byte values as numbers, not as a character.
    case QMetaType::UChar:
        return double(value.value<uchar>());
    case QMetaType::Char:
        return double(value.value<char>());
    case QMetaType::SChar:
        return double(value.value<signed char>());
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

// `level` is the record level of the object being read; past the limit the
// reading stops and `tooDeep` is set.
QVariantMap toTree(const QJsonObject& object, int level, bool* tooDeep);

QVariant fromJson(const QJsonValue& value, int level, bool* tooDeep)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        // A list is no level of its own: its records sit where it sits.
        const QJsonArray array = value.toArray();
        QVariantList list;
        list.reserve(array.size());
        for (const QJsonValue& item : array) {
            list.append(fromJson(item, level, tooDeep));
            if (*tooDeep)
                break;
        }
        return list;
    }
    case QJsonValue::Object:
        return toTree(value.toObject(), level, tooDeep);
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QVariant();
}

QVariantMap toTree(const QJsonObject& object, int level, bool* tooDeep)
{
    QVariantMap tree;
    if (level > Serializer::MaxDepth) {
        *tooDeep = true;
        return tree;
    }
    for (auto member = object.constBegin(); member != object.constEnd() && !*tooDeep; ++member)
        tree.insert(member.key(), fromJson(member.value(), level + 1, tooDeep));
    return tree;
}

// The JSON text of the object; false, with a warning, for records nested
// deeper than the limit.
bool render(const QObject* object, QJsonDocument::JsonFormat format, const QString& where, QByteArray* out)
{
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
    // The whole text is parsed before the object is touched.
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
    bool tooDeep = false;
    const QVariantMap tree = toTree(document.object(), 1, &tooDeep);
    if (tooDeep) {
        qCWarning(lcSerializer) << "loadJson: the JSON records nest deeper than" << Serializer::MaxDepth
                                << "levels; refused";
        return false;
    }
    TreeLoader::load(object, tree, factory);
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
