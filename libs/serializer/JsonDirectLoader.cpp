#include "JsonDirectLoader.h"

#include "TreeLoader.h"
#include "ValueConverter.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QVector>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

// The tree value of a JSON value that is not loaded as a record, as
// SerializeToJson's tree has it.
QVariant variantOf(const QJsonValue& value);

QVariantMap mapOf(const QJsonObject& object)
{
    QVariantMap map;
    for (auto member = object.constBegin(); member != object.constEnd(); ++member)
        map.insert(member.key(), variantOf(member.value()));
    return map;
}

QVariant variantOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        QVariantList list;
        list.reserve(array.size());
        for (const QJsonValue& item : array)
            list.append(variantOf(item));
        return list;
    }
    case QJsonValue::Object:
        return mapOf(value.toObject());
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QVariant();
}

class Loader
{
public:
    explicit Loader(const Serializer::ObjectFactory& factory) : m_factory(factory) {}
    void load(QObject* object, const QJsonObject& json);

private:
    struct ClassInfo
    {
        QHash<QString, int> properties; // key -> property index, -1 for none
        int setup = -1;
    };
    ClassInfo& infoOf(const QMetaObject* meta);

    const Serializer::ObjectFactory& m_factory;
    // Node-based: an entry stays where it is while others are added.
    std::unordered_map<const QMetaObject*, ClassInfo> m_classes;
};

Loader::ClassInfo& Loader::infoOf(const QMetaObject* meta)
{
    auto found = m_classes.find(meta);
    if (found != m_classes.end())
        return found->second;
    ClassInfo info;
    info.setup = meta->indexOfMethod("setup()");
    return m_classes.emplace(meta, std::move(info)).first->second;
}

void Loader::load(QObject* object, const QJsonObject& json)
{
    if (!object)
        return;
    const QMetaObject* meta = object->metaObject();

    // The entries in the tree's order: sorted by key, the last of equal keys.
    QVector<QPair<QString, QJsonValue>> entries;
    entries.reserve(json.size());
    bool sorted = true;
    for (auto member = json.constBegin(); member != json.constEnd(); ++member) {
        entries.append(qMakePair(member.key(), member.value()));
        if (entries.size() > 1 && !(entries.at(entries.size() - 2).first < entries.last().first))
            sorted = false;
    }
    if (!sorted) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const QPair<QString, QJsonValue>& a, const QPair<QString, QJsonValue>& b) {
                             return a.first < b.first;
                         });
        QVector<QPair<QString, QJsonValue>> unique;
        for (int i = 0; i < entries.size(); ++i) {
            if (i + 1 < entries.size() && entries.at(i + 1).first == entries.at(i).first)
                continue;
            unique.append(entries.at(i));
        }
        entries.swap(unique);
    }

    for (const auto& entry : qAsConst(entries)) {
        const QString& key = entry.first;
        const QJsonValue& value = entry.second;

        if (value.isObject()) {
            // An empty key would match every unnamed child.
            if (key.isEmpty())
                continue;
            QObject* target = TreeLoader::findDescendant(object, key);
            if (!target)
                target = TreeLoader::create(object, key, m_factory);
            if (target)
                load(target, value.toObject());
            continue;
        }

        if (value.isArray()) {
            // Records in a list always become new objects, in list order.
            bool hadRecord = false;
            const QJsonArray items = value.toArray();
            for (const QJsonValue& item : items) {
                if (!item.isObject())
                    continue;
                hadRecord = true;
                if (QObject* child = TreeLoader::create(object, key, m_factory))
                    load(child, item.toObject());
            }
            if (hadRecord)
                continue;
        }

        ClassInfo& info = infoOf(meta);
        auto known = info.properties.constFind(key);
        if (known == info.properties.constEnd())
            known = info.properties.insert(key, meta->indexOfProperty(key.toLatin1().constData()));
        if (known.value() < 0)
            continue;
        const QMetaProperty property = meta->property(known.value());
        if (property.isReadable())
            ValueConverter::writeProperty(object, property, variantOf(value));
    }

    const int setup = infoOf(meta).setup;
    if (setup >= 0)
        meta->method(setup).invoke(object, Qt::DirectConnection);
}

} // namespace

void JsonDirectLoader::load(QObject* object, const QJsonObject& json, const Serializer::ObjectFactory& factory)
{
    Loader loader(factory);
    loader.load(object, json);
}

int JsonDirectLoader::braceDepth(const QByteArray& json)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    const char* p = json.constData();
    const char* const end = p + json.size();
    for (; p < end; ++p) {
        const char c = *p;
        if (inString) {
            if (c == '\\')
                ++p; // the escaped character
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{') {
            deepest = qMax(deepest, ++depth);
            if (deepest > Serializer::MaxDepth)
                return deepest;
        } else if (c == '}') {
            --depth;
        }
    }
    return deepest;
}
