/*
 * Turns an object's property tree into an XML document and back, with nesting limits checked on
 * both ways. Saving serializes the object to a map, appendLevel() builds DOM elements from it and
 * writeDocument() writes the whole document out. The document and root of the last successful save
 * stay in m_document and m_root; the append calls extend them and write everything again, so they
 * need a saveXml() that succeeded on the same instance. Loading goes through parse() for the text,
 * treeOf() for the map and TreeLoader for the object, which is reached only when both earlier
 * steps succeeded.
 */
#include "SerializeToXML.h"

#include "DepthLimit.h"
#include "FileAccess.h"
#include "SerializerLogging.h"
#include "TreeLoader.h"
#include "ValueConverter.h"

#include <QDomNamedNodeMap>
#include <QDomText>
#include <QMetaObject>
#include <QObject>
#include <QTextCodec>
#include <QVector>

namespace {

// The object name wins over the class name. The loadXml() that creates its object looks the root
// tag up in the factory, so an object saved under a name is found there by that name, not by its
// class.
QString keyOf(const QObject* object)
{
    const QString name = object->objectName();
    return name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name;
}

// Names the elements of a plain list by the type of each item, since the file keeps only text.
// parseElement() hands the name back to ValueConverter::typedItem(). Types not listed here,
// unsigned integers among them, are written as "string".
QString itemElementName(const QVariant& item)
{
    switch (item.userType()) {
    case QMetaType::Bool:
        return QStringLiteral("bool");
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QStringLiteral("int");
    case QMetaType::Double:
        return QStringLiteral("float");
    default:
        return QStringLiteral("string");
    }
}

void warnTooDeep(const char* operation, const QString& file)
{
    qCWarning(lcSerializer).nospace() << operation << ": records nest deeper than " << Serializer::MaxDepth
                                      << " levels; " << file << " is not written";
}

// False, with a warning, for records nested deeper than the limit.
bool withinDepth(const QMap<QString, QVariant>& tree, const char* operation, const QString& file)
{
    if (Serializer::isWithinDepth(tree))
        return true;
    warnTooDeep(operation, file);
    return false;
}

// Measured on the object before serializeEx() walks it; the resulting tree is measured separately
// by the overload above.
bool withinDepth(const QObject* object, const char* operation, const QString& file)
{
    if (Serializer::isWithinDepth(object))
        return true;
    warnTooDeep(operation, file);
    return false;
}

bool writeDocument(const QDomDocument& document, const QString& file)
{
    return FileAccess::write(file, document.toByteArray(1));
}

// What an append adds to the kept root, so that a failed write can take it back.
class RootSnapshot
{
public:
    // Must be built before the append starts. QDom handles share their node, so m_root is the live
    // root and not a copy; what is kept is the position of its last child and the text of its
    // attributes.
    explicit RootSnapshot(QDomElement root)
        : m_root(root), m_lastChild(root.lastChild())
    {
        const QDomNamedNodeMap attributes = root.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            m_attributes.append({attribute.name(), attribute.value()});
        }
    }

    // Relies on an append only adding children at the end of the root and setting attributes on
    // it; a change inside an older child would not be undone.
    void restore()
    {
        // With children A and B at the snapshot and C and D appended, D goes first, then C, and
        // the loop stops at B. If the root had no children, m_lastChild is null and the loop runs
        // until the root is empty.
        while (!m_root.lastChild().isNull() && m_root.lastChild() != m_lastChild)
            m_root.removeChild(m_root.lastChild());
        const QDomNamedNodeMap attributes = m_root.attributes();
        // The attribute map is live: removing while indexing it would shift the remaining entries,
        // so the names are collected first.
        QStringList names;
        for (int i = 0; i < attributes.count(); ++i)
            names.append(attributes.item(i).toAttr().name());
        for (const QString& name : names)
            m_root.removeAttribute(name);
        // Brings back old values too, because an append overwrites an attribute of the same name.
        for (const auto& attribute : m_attributes)
            m_root.setAttribute(attribute.first, attribute.second);
    }

private:
    QDomElement m_root;
    QDomNode m_lastChild;
    QVector<QPair<QString, QString>> m_attributes;
};

} // namespace

SerializeToXML::SerializeToXML()
{
    // This setting belongs to the whole process, not to this instance: creating a serializer
    // changes the locale codec for all code that uses it.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

SerializeToXML::~SerializeToXML() = default;

bool SerializeToXML::saveXml(const QObject* object, const QString& file, const QStringList& attributeNames,
                             bool allAttributes, bool skipEmpty)
{
    if (!object) {
        qCWarning(lcSerializer) << "saveXml: no object to save into" << file;
        return false;
    }
    if (!withinDepth(object, "saveXml", file))
        return false;
    const QVariantMap tree = Serializer::serializeEx(object, false, false);
    if (!withinDepth(tree, "saveXml", file))
        return false;
    QDomDocument document;
    document.appendChild(
        document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(keyOf(object));
    document.appendChild(root);
    appendXml(document, root, tree, attributeNames, allAttributes, skipEmpty);
    if (!writeDocument(document, file))
        return false;
    // Taken over only after the write succeeded, so a failed save leaves the previously saved
    // document as the one later appends extend.
    m_document = document;
    m_root = root;
    return true;
}

// Puts the object's own entries directly under the root, without an element around them;
// appendXmlNamed() is the variant that adds one.
bool SerializeToXML::appendXml(const QObject* object, const QString& file, const QStringList& attributeNames,
                               bool allAttributes, bool skipEmpty)
{
    if (!object) {
        qCWarning(lcSerializer) << "appendXml: no object to append to" << file;
        return false;
    }
    if (!withinDepth(object, "appendXml", file))
        return false;
    return appendTree(Serializer::serializeEx(object, false, false), file, attributeNames, allAttributes,
                      skipEmpty);
}

bool SerializeToXML::appendXmlNamed(const QObject* object, const QString& file, const QStringList& attributeNames,
                                    bool allAttributes, bool skipEmpty)
{
    if (!object) {
        qCWarning(lcSerializer) << "appendXmlNamed: no object to append to" << file;
        return false;
    }
    if (!withinDepth(object, "appendXmlNamed", file))
        return false;
    // The one-entry map makes appendLevel() write an element named after the object with its
    // entries inside. That adds a level, which appendTree() counts when it measures the wrapped
    // tree.
    QVariantMap tree;
    tree.insert(keyOf(object), Serializer::serializeEx(object, false, false));
    return appendTree(tree, file, attributeNames, allAttributes, skipEmpty);
}

bool SerializeToXML::appendTree(const QMap<QString, QVariant>& tree, const QString& file,
                                const QStringList& attributeNames, bool allAttributes, bool skipEmpty)
{
    // Without a document saved first the file would be rewritten empty.
    if (m_document.isNull() || m_root.isNull()) {
        qCWarning(lcSerializer) << "appendXml: nothing saved yet to append to;" << file << "left as it is";
        return false;
    }
    if (!withinDepth(tree, "appendXml", file))
        return false;
    // The tree is added to the kept document before the write is tried, so without the snapshot a
    // failed write would leave entries in memory that turn up in the file at the next successful
    // append.
    RootSnapshot snapshot(m_root);
    appendXml(m_document, m_root, tree, attributeNames, allAttributes, skipEmpty);
    if (!writeDocument(m_document, file)) {
        snapshot.restore();
        return false;
    }
    return true;
}

void SerializeToXML::appendXml(QDomDocument& document, QDomElement& element, const QMap<QString, QVariant>& tree,
                               const QStringList& attributeNames, bool allAttributes, bool skipEmpty)
{
    appendLevel(document, element, tree, attributeNames, allAttributes, skipEmpty, 1);
}

void SerializeToXML::appendLevel(QDomDocument& document, QDomElement& element, const QMap<QString, QVariant>& tree,
                                 const QStringList& attributeNames, bool allAttributes, bool skipEmpty, int level)
{
    // Level MaxDepth itself is still written. The caller has already attached the element for the
    // level refused here, so that element stays without content.
    if (level > Serializer::MaxDepth) {
        qCWarning(lcSerializer) << "appendXml: records nest deeper than" << Serializer::MaxDepth
                                << "levels; the rest is left out";
        return;
    }
    // The map iterates in key order, so entries are written sorted by key and not in the order of
    // the object's properties.
    for (auto entry = tree.constBegin(); entry != tree.constEnd(); ++entry) {
        const QString& key = entry.key();
        const QVariant& value = entry.value();

        if (ValueConverter::isTree(value)) {
            QDomElement child = document.createElement(key);
            element.appendChild(child);
            appendLevel(document, child, value.toMap(), attributeNames, allAttributes, skipEmpty, level + 1);
            continue;
        }

        if (ValueConverter::isList(value)) {
            const QVariantList items = value.toList();
            // One tree among the items is enough to treat the list as records. An empty list has
            // none and takes the other branch, which writes one empty element whatever skipEmpty
            // says.
            bool ofTrees = false;
            for (const QVariant& item : items)
                ofTrees = ofTrees || ValueConverter::isTree(item);
            if (ofTrees) {
                // Records: one element each. A plain value among them (which no
                // record produces) becomes an element of its own with its text.
                for (const QVariant& item : items) {
                    QDomElement child = document.createElement(key);
                    QString text;
                    if (ValueConverter::isTree(item)) {
                        element.appendChild(child);
                        appendLevel(document, child, item.toMap(), attributeNames, allAttributes, skipEmpty,
                                    level + 1);
                    } else if (ValueConverter::textOf(item, &text)) {
                        if (!text.isEmpty())
                            child.appendChild(document.createTextNode(text));
                        element.appendChild(child);
                    }
                }
            } else {
                // Plain values share one element: 1 and 2 under the key "n" become an "n" element
                // holding two "int" elements, while two records under "r" become two sibling "r"
                // elements.
                QDomElement list = document.createElement(key);
                for (const QVariant& item : items) {
                    QString text;
                    // An item without a text form is left out, so the written list can be shorter
                    // than the one in the tree.
                    if (!ValueConverter::textOf(item, &text))
                        continue;
                    QDomElement itemElement = document.createElement(itemElementName(item));
                    if (!text.isEmpty())
                        itemElement.appendChild(document.createTextNode(text));
                    list.appendChild(itemElement);
                }
                element.appendChild(list);
            }
            continue;
        }

        QString text;
        if (!ValueConverter::textOf(value, &text))
            continue;
        if (text.isEmpty() && skipEmpty)
            continue;
        // Only plain values get this far; a tree or list stays an element even when its key is in
        // attributeNames or allAttributes is set.
        if (allAttributes || attributeNames.contains(key)) {
            element.setAttribute(key, text);
        } else {
            QDomElement child = document.createElement(key);
            if (!text.isEmpty())
                child.appendChild(document.createTextNode(text));
            element.appendChild(child);
        }
    }
}

bool SerializeToXML::parse(const QByteArray& xml, QDomDocument* document, QDomElement* root) const
{
    // Measured on the text first, so that a deep document is never built.
    if (DepthLimit::elementDepth(xml) > DepthLimit::maxElementDepth()) {
        qCWarning(lcSerializer) << "the XML text nests deeper than" << Serializer::MaxDepth << "levels; refused";
        return false;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!document->setContent(xml, &message, &line, &column)) {
        qCWarning(lcSerializer).noquote() << "setContent error:" << message << "on line:" << line
                                         << "column:" << column;
        return false;
    }
    *root = document->firstChildElement();
    if (root->isNull()) {
        qCWarning(lcSerializer) << "the XML text has no root element";
        return false;
    }
    // Entities can expand into elements that the text does not show.
    if (DepthLimit::elementDepth(*root) > DepthLimit::maxElementDepth()) {
        qCWarning(lcSerializer) << "the XML document nests deeper than" << Serializer::MaxDepth << "levels; refused";
        return false;
    }
    return true;
}

// The nesting of the converted tree is measured as well as that of the elements. Element texts are
// marked here, because the tree goes on to TreeLoader.
bool SerializeToXML::treeOf(const QDomElement& root, QMap<QString, QVariant>* tree)
{
    *tree = parseElement(root, true);
    if (Serializer::isWithinDepth(*tree))
        return true;
    qCWarning(lcSerializer) << "the XML records nest deeper than" << Serializer::MaxDepth << "levels; refused";
    return false;
}

bool SerializeToXML::loadXml(QObject* object, const QString& file, const Serializer::ObjectFactory& factory)
{
    if (!object) {
        qCWarning(lcSerializer) << "loadXml: no object to load" << file << "into";
        return false;
    }
    QByteArray xml;
    return FileAccess::read(file, &xml) && loadXml(object, xml, factory);
}

bool SerializeToXML::loadXml(QObject* object, const QByteArray& xml, const Serializer::ObjectFactory& factory)
{
    if (!object) {
        qCWarning(lcSerializer) << "loadXml: no object to load into";
        return false;
    }
    // The whole text is parsed before the object is touched.
    QDomDocument document;
    QDomElement root;
    QVariantMap tree;
    // Everything that can refuse the text happens here, so on false the object has not been
    // changed.
    if (!parse(xml, &document, &root) || !treeOf(root, &tree))
        return false;
    TreeLoader::load(object, tree, factory);
    return true;
}

// Gives plain values without the ElementText mark. A refused element yields an empty map, which
// looks the same as an element without content; only the warning tells them apart.
QMap<QString, QVariant> SerializeToXML::parseXml(const QDomElement& element, const Serializer::ObjectFactory&)
{
    if (DepthLimit::elementDepth(element) > DepthLimit::maxElementDepth()) {
        qCWarning(lcSerializer) << "parseXml: the element nests deeper than" << Serializer::MaxDepth
                                << "levels; refused";
        return {};
    }
    return parseElement(element, false);
}

// Recurses without a limit of its own, so callers measure the element depth first. The tag of the
// element passed in is not part of the result, only its attributes and child elements are.
QMap<QString, QVariant> SerializeToXML::parseElement(const QDomElement& element, bool markText)
{
    QVariantMap tree;
    // Attribute values are texts, never recognised as numbers or booleans.
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        tree.insert(attribute.name(), attribute.value());
    }

    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // Comments and text standing between child elements are skipped.
        if (!node.isElement())
            continue;
        const QDomElement child = node.toElement();
        const QDomNode only = child.firstChild();
        const QString name = child.tagName();
        // Only a child whose sole content is one text node counts as a value. An element without
        // content, which is also how appendLevel() writes an empty text, takes the other branch
        // and becomes an empty tree.
        if (!only.isNull() && only.nextSibling().isNull() && only.isText()) {
            // Element text stays text: the property it loads into decides its
            // type. Typed list items carry their type in their name.
            QVariant value = ValueConverter::typedItem(name, only.nodeValue());
            // The mark sets element text apart from attribute values, which stay plain strings. An
            // element called "string" already states its type and is not marked.
            if (markText && value.userType() == QMetaType::QString && name != QLatin1String("string"))
                value = QVariant::fromValue(ValueConverter::ElementText{value.toString()});
            Serializer::addMappedData(tree, name, value);
        } else {
            Serializer::addMappedData(tree, name, parseElement(child, markText));
        }
    }
    return tree;
}

// The object is created only after the text has passed all checks, so a refused file leaves
// nothing to clean up. The caller receives the pointer the factory returned; null means failure.
QObject* SerializeToXML::loadXml(const QString& file, const Serializer::ObjectFactory& factory)
{
    QByteArray xml;
    if (!FileAccess::read(file, &xml))
        return nullptr;
    QDomDocument document;
    QDomElement root;
    QVariantMap tree;
    if (!parse(xml, &document, &root) || !treeOf(root, &tree))
        return nullptr;
    const auto creator = factory.constFind(root.tagName());
    // An entry whose creator is empty is refused like a missing one, because it is called just
    // below.
    if (creator == factory.constEnd() || !*creator) {
        qCWarning(lcSerializer) << "loadXml:" << file << "holds a" << root.tagName() << "which the factory does not create";
        return nullptr;
    }
    QObject* object = (*creator)();
    if (!object) {
        qCWarning(lcSerializer) << "loadXml: the factory created no" << root.tagName();
        return nullptr;
    }
    TreeLoader::load(object, tree, factory);
    return object;
}
