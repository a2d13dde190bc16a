#pragma once

#include "serializer_export.h"

#include "Serializer.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QObject;

// Writes records to XML files and reads them back. Keeps the document it saved
// last so that further records can be appended to the same file.
// The write operations return true when the file was written; on failure the
// file keeps its earlier content. Records nested deeper than
// Serializer::MaxDepth are refused on save and on load.
class SERIALIZER_EXPORT SerializeToXML
{
public:
    // Also makes UTF-8 the process-wide default text codec.
    SerializeToXML();
    ~SerializeToXML();

    bool saveXml(const QObject* object, const QString& file, const QStringList& attributeNames = {},
                 bool allAttributes = false, bool skipEmpty = true);
    // The object's entries under the root of the document saved last.
    bool appendXml(const QObject* object, const QString& file, const QStringList& attributeNames = {},
                   bool allAttributes = false, bool skipEmpty = true);
    // The object as one element, named by its objectName or class name, under that root.
    bool appendXmlNamed(const QObject* object, const QString& file, const QStringList& attributeNames = {},
                        bool allAttributes = false, bool skipEmpty = true);
    void appendXml(QDomDocument& document, QDomElement& element, const QMap<QString, QVariant>& tree,
                   const QStringList& attributeNames, bool allAttributes, bool skipEmpty);

    // False, with the object untouched, when the file cannot be read, is
    // not well-formed XML, or nests records deeper than Serializer::MaxDepth.
    bool loadXml(QObject* object, const QString& file, const Serializer::ObjectFactory& factory);
    bool loadXml(QObject* object, const QByteArray& xml, const Serializer::ObjectFactory& factory);
    QMap<QString, QVariant> parseXml(const QDomElement& element, const Serializer::ObjectFactory& factory);
    // A new object, created by the factory entry named like the root element,
    // that belongs to the caller; null when there is none.
    QObject* loadXml(const QString& file, const Serializer::ObjectFactory& factory);

private:
    bool appendTree(const QMap<QString, QVariant>& tree, const QString& file, const QStringList& attributeNames,
                    bool allAttributes, bool skipEmpty);
    bool parse(const QByteArray& xml, QDomDocument* document, QDomElement* root) const;
    // The load tree of a parsed document; false for one nested too deep.
    static bool treeOf(const QDomElement& root, QMap<QString, QVariant>* tree);
    static void appendLevel(QDomDocument& document, QDomElement& element, const QMap<QString, QVariant>& tree,
                            const QStringList& attributeNames, bool allAttributes, bool skipEmpty, int level);
    // `markText` keeps element text apart from attribute values for the load.
    static QMap<QString, QVariant> parseElement(const QDomElement& element, bool markText);

    QDomDocument m_document;
    QDomElement m_root;
};
