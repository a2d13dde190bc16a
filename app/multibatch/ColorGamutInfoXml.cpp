/*
 * Turns a ColorGamutInfo into an XML document and back. Writing copies the record into m_info,
 * starts a fresh m_document and appends one section after another below m_root, so the write
 * methods share these three members. Reading is static apart from its entry point: it finds each
 * section by name below the root, reads every item and builds new records for the result. Both
 * directions use the same name tables, and dictionary sections share one item, key and value
 * layout. Any value that is missing or malformed ends the read with a NullDomNodeException.
 */
#include "ColorGamutInfoXml.h"

#include "BatchAdjustColorGamut.h"
#include "BatchCoefficient.h"
#include "BatchStateData.h"
#include "GunMeasurementPrecision.h"
#include "NullDomNodeException.h"

#include <cmath>
#include <memory>

// Written as the last element of the document; fromXmlString does not look at it.
const char* const ColorGamutInfoXml::Version = "1.0.1";

namespace {

// The order is the index order of GamutValues: name i belongs to value i in writeGamutValues and
// in readColorGamut. Reordering the names alone would swap values without any error, and renaming
// one makes existing documents unreadable.
const char* const GamutNames[9] = {"RedLum", "RedCx", "RedCy", "GreenLum", "GreenCx",
                                   "GreenCy", "BlueLum", "BlueCx", "BlueCy"};
// Paired by index with CoefValues in the same way, for writeExtendCoefResult and
// readExtendCoefResult.
const char* const CoefNames[9] = {"redRCoef",   "redGCoef",  "redBCoef",  "greenRCoef", "greenGCoef",
                                  "greenBCoef", "blueRCoef", "blueGCoef", "blueBCoef"};

// Fixed notation with four decimals and a point whatever the locale: 0.31271 becomes 0.3127 and
// 250 becomes 250.0000. Digits beyond the fourth do not survive a write and a read.
QString decimal(double v)
{
    return QString::number(v, 'f', 4);
}

// Children named exactly `name`, in order.
QList<QDomElement> items(const QDomElement& section, const QString& name)
{
    // Looks at direct children only, unlike findElement, so an item nested deeper is not mistaken
    // for one of the section. A null section gives an empty list, which is why a missing
    // dictionary section reads as an empty map.
    QList<QDomElement> out;
    for (QDomElement e = section.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        out.append(e);
    return out;
}

// Reports a value that is present but unusable through the same exception type as a missing one,
// so callers need a single handler. It never returns, which lets the callers go straight on with
// the valid case.
[[noreturn]] void refuse(const QString& function, const QString& what, const QString& name)
{
    throw NullDomNodeException(function, QStringLiteral("%1:%2").arg(what, name));
}

} // namespace

// The text is that of all descendants joined together, so asking for an element that only wraps
// another one yields the inner text. An element that exists but is empty is not an error here; the
// number readers refuse it later.
QString getNodeText(const QString& name, const QDomElement& parent)
{
    const QDomElement e = ColorGamutInfoXml::findElement(parent, name);
    if (e.isNull())
        throw NullDomNodeException(QStringLiteral("getNodeText"), QStringLiteral("not find node:%1").arg(name));
    return e.text();
}

ColorGamutInfoXml::ColorGamutInfoXml() = default;

// Must stay the exact inverse of gunColorIndexes: the writer takes the name from here and the
// reader looks the index up there.
const QMap<int, QString>& ColorGamutInfoXml::gunColorNames()
{
    static const QMap<int, QString> names{
        {0, QStringLiteral("Red")}, {1, QStringLiteral("Green")}, {2, QStringLiteral("Blue")}};
    return names;
}

const QMap<QString, int>& ColorGamutInfoXml::gunColorIndexes()
{
    static const QMap<QString, int> indexes{
        {QStringLiteral("Red"), 0}, {QStringLiteral("Green"), 1}, {QStringLiteral("Blue"), 2}};
    return indexes;
}

// Touches both maps so that their function-local statics are built now and not at first use. The
// result is true in every case.
bool ColorGamutInfoXml::initGunColorNameMaps()
{
    gunColorNames();
    gunColorIndexes();
    return true;
}

// Returns the first match in document order, or a null element. As the element itself is tested
// first and the whole subtree is searched, callers pass the narrowest element they have; otherwise
// a like-named element elsewhere could be found first.
QDomElement ColorGamutInfoXml::findElement(const QDomElement& element, const QString& name)
{
    if (element.isNull())
        return QDomElement();
    // Iterative pre-order walk, so a deeply nested document cannot exhaust the stack.
    QDomNode node = element;
    while (!node.isNull()) {
        if (node.isElement() && node.toElement().tagName().compare(name, Qt::CaseInsensitive) == 0)
            return node.toElement();
        if (!node.firstChild().isNull()) {
            node = node.firstChild();
            continue;
        }
        // No child to enter: climb until a node has a next sibling. In an item, after the text
        // inside key the climb passes key's child, reaches key and moves on to value.
        while (!node.isNull() && node != element && node.nextSibling().isNull())
            node = node.parentNode();
        // Back at the start element the subtree is exhausted. Stopping here keeps the walk from
        // running into the siblings of the start element.
        if (node.isNull() || node == element)
            break;
        node = node.nextSibling();
    }
    return QDomElement();
}

// The returned QDomElement is a handle to the node in the document, so whatever is appended to it
// later still lands in the tree.
QDomElement ColorGamutInfoXml::createChildElement(const QString& name, QDomElement& parent)
{
    QDomElement e = m_document.createElement(name);
    parent.appendChild(e);
    return e;
}

void ColorGamutInfoXml::appendTextNode(const QString& text, QDomElement& element)
{
    element.appendChild(m_document.createTextNode(text));
}

void ColorGamutInfoXml::appendTextElement(const QString& name, const QString& text, QDomElement& parent)
{
    QDomElement e = createChildElement(name, parent);
    appendTextNode(text, e);
}

// Has to run before createRootElement, because an XML declaration is valid only at the very start
// of a document.
void ColorGamutInfoXml::addXmlDeclaration()
{
    m_document.appendChild(
        m_document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
}

void ColorGamutInfoXml::createRootElement()
{
    m_root = m_document.createElement(QStringLiteral("ColorGamutInfo"));
    m_root.setAttribute(QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema"));
    m_root.setAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    m_document.appendChild(m_root);
}

// Serves both the entries of BatchColorGamut and the ExtendCG section, so the two have the same
// nine elements.
void ColorGamutInfoXml::writeGamutValues(const BatchAdjustColorGamut& gamut, QDomElement& parent)
{
    const GamutValues g = gamut.toValues();
    for (int i = 0; i < 9; ++i)
        appendTextElement(QLatin1String(GamutNames[i]), decimal(g[i]), parent);
}

// The key goes in before the value. The readers depend on that order: a search for the key type
// from the item meets the key first, even if the value holds an element of the same name.
QDomElement ColorGamutInfoXml::appendDictionaryItem(const QString& keyType, const QString& keyText,
                                                    QDomElement& section)
{
    QDomElement item = createChildElement(QStringLiteral("item"), section);
    QDomElement key = createChildElement(QStringLiteral("key"), item);
    appendTextElement(keyType, keyText, key);
    return createChildElement(QStringLiteral("value"), item);
}

// QMap iterates in key order, so equal records give sections in the same order on each write.
void ColorGamutInfoXml::writeBatchColorGamut(QDomElement& root)
{
    QDomElement section = createChildElement(QStringLiteral("BatchColorGamut"), root);
    for (auto it = m_info.BatchColorGamut.cbegin(); it != m_info.BatchColorGamut.cend(); ++it) {
        QDomElement value = appendDictionaryItem(QStringLiteral("string"), it.key(), section);
        QDomElement gamut = createChildElement(QStringLiteral("ColorGamut"), value);
        writeGamutValues(*it.value(), gamut);
    }
}

// Coefficients are integers and are written in full, without the rounding of decimal.
void ColorGamutInfoXml::writeExtendCoefResult(QDomElement& root)
{
    QDomElement section = createChildElement(QStringLiteral("ExtendCoefResult"), root);
    for (auto it = m_info.ExtendCoefResult.cbegin(); it != m_info.ExtendCoefResult.cend(); ++it) {
        QDomElement value = appendDictionaryItem(QStringLiteral("int"), QString::number(it.key()), section);
        QDomElement coef = createChildElement(QStringLiteral("Coefficient"), value);
        const CoefValues c = it.value()->toValues();
        for (int i = 0; i < 9; ++i)
            appendTextElement(QLatin1String(CoefNames[i]), QString::number(c[i]), coef);
    }
}

// Here the value element holds a string element directly, with no wrapper named after a type.
void ColorGamutInfoXml::writeDicBatchName(QDomElement& root)
{
    QDomElement section = createChildElement(QStringLiteral("DicBatchName"), root);
    for (auto it = m_info.DicBatchName.cbegin(); it != m_info.DicBatchName.cend(); ++it) {
        QDomElement value = appendDictionaryItem(QStringLiteral("int"), QString::number(it.key()), section);
        appendTextElement(QStringLiteral("string"), it.value(), value);
    }
}

// The only section without items: the nine values stand directly below it. m_info.ExtendCG is not
// null here, since the constructor and the assignment of ColorGamutInfo both see to that.
void ColorGamutInfoXml::writeExtendCG(QDomElement& root)
{
    QDomElement section = createChildElement(QStringLiteral("ExtendCG"), root);
    writeGamutValues(*m_info.ExtendCG, section);
}

// AllScreenSize and AllScreenStartPoint get elements of their own, because the reader looks up
// Width, Height, X and Y inside those and not in the whole item.
void ColorGamutInfoXml::writeBatchSData(QDomElement& root)
{
    QDomElement section = createChildElement(QStringLiteral("BatchSData"), root);
    for (auto it = m_info.BatchSData.cbegin(); it != m_info.BatchSData.cend(); ++it) {
        const BatchStateData& s = *it.value();
        QDomElement value = appendDictionaryItem(QStringLiteral("int"), QString::number(it.key()), section);
        QDomElement state = createChildElement(QStringLiteral("BatchStateData"), value);
        QDomElement size = createChildElement(QStringLiteral("AllScreenSize"), state);
        appendTextElement(QStringLiteral("Width"), QString::number(s.AllScreenSize.width()), size);
        appendTextElement(QStringLiteral("Height"), QString::number(s.AllScreenSize.height()), size);
        appendTextElement(QStringLiteral("SerialPort"), s.SerialPort, state);
        appendTextElement(QStringLiteral("ScreenIndex"), QString::number(s.ScreenIndex), state);
        appendTextElement(QStringLiteral("StartX"), QString::number(s.StartX), state);
        appendTextElement(QStringLiteral("StartY"), QString::number(s.StartY), state);
        appendTextElement(QStringLiteral("SelectWidth"), QString::number(s.SelectWidth), state);
        appendTextElement(QStringLiteral("SelectHeight"), QString::number(s.SelectHeight), state);
        QDomElement start = createChildElement(QStringLiteral("AllScreenStartPoint"), state);
        appendTextElement(QStringLiteral("X"), QString::number(s.AllScreenStartPoint.x()), start);
        appendTextElement(QStringLiteral("Y"), QString::number(s.AllScreenStartPoint.y()), start);
        QDomElement guns = createChildElement(QStringLiteral("GunMPrecision"), state);
        // The list may be empty, which leaves an empty GunMPrecision element and reads back as an
        // empty list.
        for (const GunMeasurementPrecision* g : s.GunMPrecision) {
            QDomElement e = createChildElement(QStringLiteral("GunMeasurementPrecision"), guns);
            appendTextElement(QStringLiteral("Color"), gunColorNames().value(g->GMPColor), e);
            appendTextElement(QStringLiteral("Lum"), decimal(double(g->Lum)), e);
            appendTextElement(QStringLiteral("Cx"), decimal(double(g->Cx)), e);
            appendTextElement(QStringLiteral("Cy"), decimal(double(g->Cy)), e);
            appendTextElement(QStringLiteral("StrVersion"), g->StrVersion, e);
        }
    }
}

// The order of the sections is free as far as fromXmlString goes, since it finds each by name;
// only the declaration and the root must come first.
QString ColorGamutInfoXml::toXmlString(const ColorGamutInfo& info)
{
    // A deep copy, so the write methods work on records that belong to this object and not to the
    // caller.
    m_info = info;
    m_document = QDomDocument();
    addXmlDeclaration();
    createRootElement();
    writeBatchColorGamut(m_root);
    writeExtendCoefResult(m_root);
    writeDicBatchName(m_root);
    writeExtendCG(m_root);
    writeBatchSData(m_root);
    appendTextElement(QStringLiteral("StrVersion"), QLatin1String(Version), m_root);
    return m_document.toString(1);
}

// Surrounding blanks are allowed. Parsing uses the C locale, matching the point that decimal
// writes.
double ColorGamutInfoXml::getNodeDouble(const QString& name, const QDomElement& parent)
{
    bool ok = false;
    const double v = getNodeText(name, parent).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        refuse(QStringLiteral("getNodeDouble"), QStringLiteral("not a number"), name);
    return v;
}

// Strictly decimal and whole: "12" passes, while "12.0", an empty text or a number too large for
// int is refused.
int ColorGamutInfoXml::getNodeInt(const QString& name, const QDomElement& parent)
{
    bool ok = false;
    const int v = getNodeText(name, parent).trimmed().toInt(&ok, 10);
    if (!ok)
        refuse(QStringLiteral("getNodeInt"), QStringLiteral("not a number"), name);
    return v;
}

// A missing element needs no test of its own: the search inside a null element finds nothing, so
// getNodeInt throws. The exception then names X and not the point.
QPoint ColorGamutInfoXml::readPoint(const QString& name, const QDomElement& parent)
{
    const QDomElement e = findElement(parent, name);
    const int x = getNodeInt(QStringLiteral("X"), e);
    return QPoint(x, getNodeInt(QStringLiteral("Y"), e));
}

// Fails in the same way as readPoint, with Width as the name reported.
QSize ColorGamutInfoXml::readSize(const QString& name, const QDomElement& parent)
{
    const QDomElement e = findElement(parent, name);
    const int width = getNodeInt(QStringLiteral("Width"), e);
    return QSize(width, getNodeInt(QStringLiteral("Height"), e));
}

// The name must match exactly, including case. A name that is not in the map counts as 0, the
// index of Red, while a missing element still throws.
int ColorGamutInfoXml::readGunColor(const QString& name, const QDomElement& parent)
{
    return gunColorIndexes().value(getNodeText(name, parent), 0);
}

// All nine values are read before the object is allocated, so a throw on any of them leaks
// nothing. The caller owns the result.
BatchAdjustColorGamut* ColorGamutInfoXml::readColorGamut(const QDomElement& element)
{
    GamutValues g;
    for (int i = 0; i < 9; ++i)
        g[i] = getNodeDouble(QLatin1String(GamutNames[i]), element);
    auto* gamut = new BatchAdjustColorGamut;
    gamut->setValues(g);
    return gamut;
}

// Each of the reads below can throw; the unique_ptr frees the half-filled record then, and release
// hands it over only when it is complete.
GunMeasurementPrecision* ColorGamutInfoXml::readGunMeasurementPrecision(const QDomElement& element)
{
    std::unique_ptr<GunMeasurementPrecision> g(new GunMeasurementPrecision);
    g->GMPColor = readGunColor(QStringLiteral("Color"), element);
    g->Lum = float(getNodeDouble(QStringLiteral("Lum"), element));
    g->Cx = float(getNodeDouble(QStringLiteral("Cx"), element));
    g->Cy = float(getNodeDouble(QStringLiteral("Cy"), element));
    g->StrVersion = getNodeText(QStringLiteral("StrVersion"), element);
    return g.release();
}

// Fills the map of a record that already has an owner, so entries inserted before a throw are
// freed with that record.
void ColorGamutInfoXml::readBatchColorGamut(const QDomElement& section, QMap<QString, BatchAdjustColorGamut*>& out)
{
    for (const QDomElement& item : items(section, QStringLiteral("item"))) {
        const QString key = getNodeText(QStringLiteral("string"), item);
        BatchAdjustColorGamut* gamut = readColorGamut(item);
        // For a repeated key the last item wins. insert would overwrite the pointer and lose the
        // earlier record, so that one is deleted first; deleting null for a new key does nothing.
        delete out.value(key, nullptr);
        out.insert(key, gamut);
    }
}

void ColorGamutInfoXml::readExtendCoefResult(const QDomElement& section, QMap<int, BatchCoefficient*>& out)
{
    for (const QDomElement& item : items(section, QStringLiteral("item"))) {
        const int key = getNodeInt(QStringLiteral("int"), item);
        CoefValues c;
        for (int i = 0; i < 9; ++i) {
            c[i] = getNodeInt(QLatin1String(CoefNames[i]), item);
            // Both ends are allowed, so 0 and CoefValues::One pass. The check stands before the
            // allocation, so a refused value leaves no object behind.
            if (c[i] < 0 || c[i] > CoefValues::One)
                refuse(QStringLiteral("readExtendCoefResult"), QStringLiteral("out of range"),
                       QLatin1String(CoefNames[i]));
        }
        auto* coef = new BatchCoefficient;
        coef->setValues(c);
        delete out.value(key, nullptr);
        out.insert(key, coef);
    }
}

// Holds plain strings, so a repeated key simply overwrites the earlier name.
void ColorGamutInfoXml::readDicBatchName(const QDomElement& section, QMap<int, QString>& out)
{
    for (const QDomElement& item : items(section, QStringLiteral("item"))) {
        // Asks for the key element itself and takes its nested text: <key><int>5</int></key> gives
        // 5.
        const int key = getNodeInt(QStringLiteral("key"), item);
        out.insert(key, getNodeText(QStringLiteral("string"), item));
    }
}

// Returns a record the caller owns and puts its key into *key, which is written before anything is
// allocated and stays set even if a later value throws.
BatchStateData* ColorGamutInfoXml::readBatchSDataItem(const QDomElement& item, int* key)
{
    *key = getNodeInt(QStringLiteral("int"), item);
    std::unique_ptr<BatchStateData> s(new BatchStateData);
    s->AllScreenSize = readSize(QStringLiteral("AllScreenSize"), item);
    s->SerialPort = getNodeText(QStringLiteral("SerialPort"), item);
    s->ScreenIndex = getNodeInt(QStringLiteral("ScreenIndex"), item);
    s->StartX = getNodeInt(QStringLiteral("StartX"), item);
    s->StartY = getNodeInt(QStringLiteral("StartY"), item);
    s->SelectWidth = getNodeInt(QStringLiteral("SelectWidth"), item);
    s->SelectHeight = getNodeInt(QStringLiteral("SelectHeight"), item);
    s->AllScreenStartPoint = readPoint(QStringLiteral("AllScreenStartPoint"), item);
    const QString gunName = QStringLiteral("GunMeasurementPrecision");
    // The first precision element is found at any depth and the rest are its siblings, so all of
    // them must share one parent. The wrapper GunMPrecision has a different name and does not
    // match.
    for (QDomElement e = findElement(item, gunName); !e.isNull(); e = e.nextSiblingElement(gunName))
        s->GunMPrecision.append(readGunMeasurementPrecision(e));
    return s.release();
}

// Ownership and repeated keys are handled as in readBatchColorGamut: the new state is read
// completely before the old one is deleted.
void ColorGamutInfoXml::readBatchSData(const QDomElement& section, QMap<int, BatchStateData*>& out)
{
    for (const QDomElement& item : items(section, QStringLiteral("item"))) {
        int key = 0;
        BatchStateData* state = readBatchSDataItem(item, &key);
        delete out.value(key, nullptr);
        out.insert(key, state);
    }
}

// The unique_ptr owns the record during the read, so an exception from any section also frees what
// the earlier sections have inserted.
ColorGamutInfo* ColorGamutInfoXml::fromXmlString(const QString& text)
{
    QDomDocument document;
    document.setContent(text, false);
    std::unique_ptr<ColorGamutInfo> info(new ColorGamutInfo);
    const QDomElement root = document.documentElement();
    // The sections are looked up as direct children of the root and with case, stricter than the
    // search inside an item. A document without this section gives an empty map.
    readBatchColorGamut(root.firstChildElement(QStringLiteral("BatchColorGamut")), info->BatchColorGamut);
    readExtendCoefResult(root.firstChildElement(QStringLiteral("ExtendCoefResult")), info->ExtendCoefResult);
    readDicBatchName(root.firstChildElement(QStringLiteral("DicBatchName")), info->DicBatchName);
    // Unlike the dictionary sections this one is mandatory: a null element makes the first
    // getNodeDouble throw, and so does a document without a root.
    BatchAdjustColorGamut* target = readColorGamut(root.firstChildElement(QStringLiteral("ExtendCG")));
    // The constructor has already allocated a default ExtendCG. It is replaced only after the read
    // has succeeded, so the pointer never refers to a deleted object.
    delete info->ExtendCG;
    info->ExtendCG = target;
    readBatchSData(root.firstChildElement(QStringLiteral("BatchSData")), info->BatchSData);
    return info.release();
}
