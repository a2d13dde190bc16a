/*
 * Turns the XML of one colour restore record into a ColorRestoreInfo. The size is checked before
 * parsing and the nesting before the recursive searches run, so both are bounded when the values
 * are read. Everything is gathered in a local record and copied to the caller's at the very end,
 * which is why a refusal leaves that one unchanged.
 */
#include "ColourGamutDefaultData.h"

#include "AddColorRestoreInfo.h"
#include "CIEValue.h"
#include "ColorRestoreInfo.h"
#include "RGBCIE.h"

#include <QDomDocument>

#include <cmath>

namespace ColourGamutDefaultData {

namespace {
// The root counts as depth 0 and text nodes count as levels too. The walk stops at the first node
// on level 17, so tooDeep() itself does not recurse further than that.
constexpr int MaxDepth = 16;

bool tooDeep(const QDomNode& node, int depth)
{
    if (depth > MaxDepth)
        return true;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (tooDeep(child, depth + 1))
            return true;
    }
    return false;
}

// Depth first, in document order.
QDomElement firstDescendant(const QDomElement& from, const QString& name)
{
    for (QDomElement child = from.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == name)
            return child;
        const QDomElement inner = firstDescendant(child, name);
        if (!inner.isNull())
            return inner;
    }
    return {};
}

// A missing child element is accepted and reads as 0; one that is present but empty, not a number
// or out of range is refused. The limits themselves are allowed, so a chromaticity of exactly 0 or
// 1 passes.
bool readNumber(const QDomElement& value, const QString& name, double lo, double hi, double* out, QString* error)
{
    const QDomElement e = value.firstChildElement(name);
    if (e.isNull()) {
        *out = 0;
        return true;
    }
    bool ok = false;
    const double v = e.text().trimmed().toDouble(&ok);
    // The text "nan" can convert successfully and fails neither range comparison, so finiteness is
    // tested on its own.
    if (!ok || !std::isfinite(v) || v < lo || v > hi) {
        *error = QStringLiteral("%1 of %2 is not a usable value").arg(name, value.tagName());
        return false;
    }
    *out = v;
    return true;
}

bool readGamut(const QDomElement& root, const QString& name, RGBCIE* gamut, QString* error)
{
    // A set that is absent is no error: the gamut keeps the values it was constructed with, and so
    // does a primary that is not found.
    const QDomElement set = firstDescendant(root, name);
    if (set.isNull())
        return true;
    const struct
    {
        const char* name;
        CIEValue* (RGBCIE::*get)() const;
    } primaries[] = {{"BLed", &RGBCIE::getBLed}, {"GLed", &RGBCIE::getGLed}, {"RLed", &RGBCIE::getRLed},
                     {"WLed", &RGBCIE::getWLed}};
    for (const auto& p : primaries) {
        const QDomElement value = firstDescendant(set, QString::fromLatin1(p.name));
        if (value.isNull())
            continue;
        // All three numbers are read before the first is stored, so a primary is taken over whole
        // or not at all.
        double x = 0, y = 0, lum = 0;
        if (!readNumber(value, QStringLiteral("Cx"), 0, 1, &x, error)
            || !readNumber(value, QStringLiteral("Cy"), 0, 1, &y, error)
            || !readNumber(value, QStringLiteral("Y"), 0, 1e9, &lum, error))
            return false;
        CIEValue* target = (gamut->*p.get)();
        target->storeCx(x);
        target->storeCy(y);
        target->storeLum(lum);
    }
    return true;
}
} // namespace

bool read(const QByteArray& xml, ColorRestoreInfo* into, QString* error)
{
    // Gives the messages a place to go when the caller passes no error string.
    QString scratch;
    QString& why = error ? *error : scratch;
    if (xml.size() > MaxFileBytes) {
        why = QStringLiteral("the file is larger than default colour data can be");
        return false;
    }
    QDomDocument doc(QStringLiteral("ColorRestoreInfo"));
    QString parseError;
    int line = 0;
    if (!doc.setContent(xml, &parseError, &line)) {
        why = QStringLiteral("not an XML document (%1, line %2)").arg(parseError).arg(line);
        return false;
    }
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("ColorRestoreInfo")) {
        why = QStringLiteral("the root is <%1>, not <ColorRestoreInfo>").arg(root.tagName());
        return false;
    }
    if (tooDeep(root, 0)) {
        why = QStringLiteral("the document is nested deeper than default colour data");
        return false;
    }
    ColorRestoreInfo read;
    const QString typeText = root.firstChildElement(QStringLiteral("TagetCIEType")).text();
    read.setTagetCIEType(typeText);
    // Exactly the three names; anything else leaves the custom kind.
    const int kind = AddColorRestoreInfo::kindOf(typeText);
    read.setTagetType(typeText == QLatin1String("Custom") ? 0 : kind);
    if (!readGamut(root, QStringLiteral("OriganalCIE"), read.getOriganalCIE(), &why)
        || !readGamut(root, QStringLiteral("TagetCIE"), read.getTagetCIE(), &why))
        return false;

    // The second pass: the words of the root's last child.
    QList<quint16> words;
    const QDomNode last = root.lastChild();
    for (QDomNode group = last.firstChild(); !group.isNull(); group = group.nextSibling()) {
        for (QDomNode word = group.firstChild(); !word.isNull(); word = word.nextSibling()) {
            if (words.size() >= MaxWords) {
                why = QStringLiteral("more coefficient words than a record holds");
                return false;
            }
            // Text that is not an integer converts to 0 and still takes up a word, so the later
            // words keep their positions. Only the low 16 bits stay: -256 becomes 0xFF00 and 65792
            // (0x10100) becomes 0x0100.
            const qlonglong value = word.toElement().text().trimmed().toLongLong();
            words.append(quint16(quint64(value) & 0xFFFF));
        }
    }
    read.setCoefficientWords(words);
    read.setDataValid(true);
    *into = read;
    into->setTagetCIEType(typeText);
    return true;
}

} // namespace ColourGamutDefaultData
