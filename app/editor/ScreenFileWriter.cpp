// Writing a screen file from records, straight into text.
#include "ScreenFileWriter.h"

#include "DeviceBaseInfo.h"
#include "SceneInfo.h"

#include "SafeFile.h"

#include <QHash>
#include <QLocale>
#include <QMetaProperty>
#include <QVector>

#include <algorithm>

namespace {

constexpr quint16 UnconnectedChain = 0xFFFF;

// The serialiser's form of a record, written straight into the stream (a
// document tree of thousands of cabinets costs more than the file itself):
// the writable properties but objectName and the child records, in the
// order of their keys (character codes), each value as its text.
QString valueText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Float:
        return QString::number(double(value.toFloat()), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

// A written property with its element name, in both forms the writer needs.
struct FileProperty
{
    QMetaProperty property;
    QString key;       // ordered against the child records' keys
    QByteArray markup; // the element name as written
};

const QVector<FileProperty>& fileProperties(const QMetaObject* meta)
{
    static QHash<const QMetaObject*, QVector<FileProperty>> cache;
    auto it = cache.find(meta);
    if (it == cache.end()) {
        QVector<FileProperty> properties;
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.isReadable() && property.isWritable() && qstrcmp(property.name(), "objectName") != 0) {
                properties.append({property, QString::fromLatin1(property.name()), QByteArray(property.name())});
            }
        }
        std::sort(properties.begin(), properties.end(),
                  [](const FileProperty& a, const FileProperty& b) { return a.key < b.key; });
        it = cache.insert(meta, properties);
    }
    return it.value();
}

// Text content as XML requires it, in UTF-8. Characters XML 1.0 cannot carry
// at all (controls other than tab and line breaks) would make the whole file
// unreadable; they become U+FFFD. Plain ASCII, nearly every value, is copied
// as it stands.
void appendEscaped(QByteArray& out, const QString& text)
{
    bool plain = true;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u >= 0x80 || u < 0x20 || u == '<' || u == '>' || u == '&') {
            plain = false;
            break;
        }
    }
    if (plain) {
        const int at = out.size();
        out.resize(at + text.size());
        char* to = out.data() + at;
        for (const QChar c : text) {
            *to++ = char(c.unicode());
        }
        return;
    }
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '<':
            escaped += QLatin1String("&lt;");
            break;
        case '>':
            escaped += QLatin1String("&gt;");
            break;
        case '&':
            escaped += QLatin1String("&amp;");
            break;
        case '\r':
            escaped += QLatin1String("&#xd;");
            break;
        default:
            if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n')) {
                escaped += QChar(0xFFFD);
            } else {
                escaped += c;
            }
            break;
        }
    }
    // A value converts on its own as within the whole text: markup, ASCII,
    // lies on both sides, so a surrogate pair is never split.
    out += escaped.toUtf8();
}

void appendIndent(QByteArray& out, int depth)
{
    out.append(depth, ' ');
}

QString childKey(const QObject* child)
{
    const QString name = child->objectName();
    return name.isEmpty() ? QString::fromLatin1(child->metaObject()->className()) : name;
}

const char* const Closing = "</SceneInfo>\n";
const int ClosingLength = int(qstrlen(Closing));

} // namespace

void ScreenFileWriter::writeRecord(QByteArray& out, const QObject* record, bool skipEmpty, int depth)
{
    const QVector<FileProperty>& properties = fileProperties(record->metaObject());
    QList<QPair<QString, const QObject*>> children;
    for (const QObject* child : record->children()) {
        children.append({childKey(child), child});
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    int nextChild = 0;
    const auto writeChildrenBefore = [&](const QString* key) {
        while (nextChild < children.size() && (!key || children.at(nextChild).first < *key)) {
            const QByteArray name = children.at(nextChild).first.toUtf8();
            appendIndent(out, depth);
            out += '<' + name + ">\n";
            writeRecord(out, children.at(nextChild).second, skipEmpty, depth + 1);
            appendIndent(out, depth);
            out += "</" + name + ">\n";
            ++nextChild;
        }
    };
    for (const FileProperty& file : properties) {
        if (nextChild < children.size()) {
            writeChildrenBefore(&file.key);
        }
        const QString value = valueText(file.property.read(record));
        if (value.isEmpty()) {
            if (!skipEmpty) {
                appendIndent(out, depth);
                out += '<';
                out += file.markup;
                out += "/>\n";
            }
            continue;
        }
        appendIndent(out, depth);
        out += '<';
        out += file.markup;
        out += '>';
        appendEscaped(out, value);
        out += "</";
        out += file.markup;
        out += ">\n";
    }
    writeChildrenBefore(nullptr);
}

ScreenFileWriter::ScreenFileWriter(int screenIndex, const QString& screenName, int expectedCabinets)
    : m_screenName(screenName)
{
    m_text.reserve(int(std::min<qint64>(qint64(expectedCabinets) * 1500 + 256, 64 * 1024 * 1024)));
    m_text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SceneInfo>\n";
    // The screen record: an empty name is left out.
    SceneInfo screen;
    screen.setScnenIndex(screenIndex);
    screen.setScreenName(screenName);
    writeRecord(m_text, &screen, true, 1);
    // The text always ends as a whole file: bytes() hands it out uncopied.
    m_text += Closing;
}

void ScreenFileWriter::addCabinet(const CabinetInfo& record)
{
    append(record, nullptr);
}

void ScreenFileWriter::addCabinet(const CabinetInfo& record, const QPointF& position)
{
    append(record, &position);
}

void ScreenFileWriter::append(const CabinetInfo& record, const QPointF* position)
{
    // Empty values are written.
    CabinetInfo copy(record);
    ScreenFileDraft::copyUncopiedFields(&copy, &record);
    copy.setScreenName(m_screenName);
    if (copy.getUnConnectID() == UnconnectedChain) {
        DeviceBaseInfo none;
        none.setDeviceID(-1);
        none.setCommPortName(QString());
        none.setDevModelID(-1);
        none.setDeviceName(QStringLiteral("NA"));
        copy.setDeviceinfo(&none);
    }
    if (position) {
        copy.setPositionX(position->x());
        copy.setPositionY(position->y());
    }
    m_text.chop(ClosingLength);
    m_text += " <CabinetInfo>\n";
    writeRecord(m_text, &copy, false, 2);
    m_text += " </CabinetInfo>\n";
    m_text += Closing;
}

QByteArray ScreenFileWriter::bytes() const
{
    return m_text;
}

QByteArray ScreenFileWriter::write(const ScreenFileDraft& draft)
{
    ScreenFileWriter writer(draft.screenIndex, draft.screenName, draft.records.size());
    for (const CabinetInfo* record : draft.records) {
        if (record) {
            writer.addCabinet(*record);
        }
    }
    return writer.bytes();
}

bool ScreenFileWriter::saveFile(const QString& path, const QByteArray& bytes, QString* why)
{
    return SafeFile::write(path, bytes, why);
}
