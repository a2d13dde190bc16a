#pragma once

#include "ColorGamutInfo.h"

#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>

class BatchAdjustColorGamut;
class BatchCoefficient;
class BatchStateData;
class GunMeasurementPrecision;

// The adjustment document: the XML form of a ColorGamutInfo. One object
// serves one conversion.
class ColorGamutInfoXml
{
public:
    static const char* const Version;

    ColorGamutInfoXml();

    QString toXmlString(const ColorGamutInfo& info);
    // A new record the caller owns. Throws NullDomNodeException for a value
    // the document lacks, and also for a value that is no number or lies
    // outside its range: coefficients read from a file go to the cards.
    ColorGamutInfo* fromXmlString(const QString& text);

    static const QMap<int, QString>& gunColorNames();
    static const QMap<QString, int>& gunColorIndexes();
    static bool initGunColorNameMaps();

    // Depth-first from the element itself, names compared without case.
    static QDomElement findElement(const QDomElement& element, const QString& name);

private:
    QDomElement createChildElement(const QString& name, QDomElement& parent);
    void appendTextNode(const QString& text, QDomElement& element);
    void appendTextElement(const QString& name, const QString& text, QDomElement& parent);
    void addXmlDeclaration();
    void createRootElement();
    // <item><key><keyType>keyText</keyType></key><value/></item>; returns the value element.
    QDomElement appendDictionaryItem(const QString& keyType, const QString& keyText, QDomElement& section);
    void writeBatchColorGamut(QDomElement& root);
    void writeExtendCoefResult(QDomElement& root);
    void writeDicBatchName(QDomElement& root);
    void writeExtendCG(QDomElement& root);
    void writeBatchSData(QDomElement& root);
    void writeGamutValues(const BatchAdjustColorGamut& gamut, QDomElement& parent);

    static double getNodeDouble(const QString& name, const QDomElement& parent);
    static int getNodeInt(const QString& name, const QDomElement& parent);
    static QPoint readPoint(const QString& name, const QDomElement& parent);
    static QSize readSize(const QString& name, const QDomElement& parent);
    static int readGunColor(const QString& name, const QDomElement& parent);
    static BatchAdjustColorGamut* readColorGamut(const QDomElement& element);
    static GunMeasurementPrecision* readGunMeasurementPrecision(const QDomElement& element);
    static void readBatchColorGamut(const QDomElement& section, QMap<QString, BatchAdjustColorGamut*>& out);
    static void readExtendCoefResult(const QDomElement& section, QMap<int, BatchCoefficient*>& out);
    static void readDicBatchName(const QDomElement& section, QMap<int, QString>& out);
    static void readBatchSData(const QDomElement& section, QMap<int, BatchStateData*>& out);
    static BatchStateData* readBatchSDataItem(const QDomElement& item, int* key);

    QDomDocument m_document;
    QDomElement m_root;
    ColorGamutInfo m_info;
};

// The text of the first element of that name below (or at) the parent;
// throws NullDomNodeException when there is none.
QString getNodeText(const QString& name, const QDomElement& parent);
