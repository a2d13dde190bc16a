// Writing a screen file from records, straight into text.
#include "ScreenFileWriter.h"

#include "DeviceBaseInfo.h"
#include "SceneInfo.h"

#include <QHash>
#include <QLocale>
#include <QMetaProperty>
#include <QSaveFile>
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

const QVector<QMetaProperty>& fileProperties(const QMetaObject* meta)
{
    static QHash<const QMetaObject*, QVector<QMetaProperty>> cache;
    auto it = cache.find(meta);
    if (it == cache.end()) {
        QVector<QMetaProperty> properties;
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.isReadable() && property.isWritable() && qstrcmp(property.name(), "objectName") != 0) {
                properties.append(property);
            }
        }
        std::sort(properties.begin(), properties.end(), [](const QMetaProperty& a, const QMetaProperty& b) {
            return QString::fromLatin1(a.name()) < QString::fromLatin1(b.name());
        });
        it = cache.insert(meta, properties);
    }
    return it.value();
}

// Text content as XML requires it. Characters XML 1.0 cannot carry at all
// (controls other than tab and line breaks) would make the whole file
// unreadable; they become U+FFFD.
void appendEscaped(QString& out, const QString& text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '\r':
            out += QLatin1String("&#xd;");
            break;
        default:
            if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n')) {
                out += QChar(0xFFFD);
            } else {
                out += c;
            }
            break;
        }
    }
}

QString childKey(const QObject* child)
{
    const QString name = child->objectName();
    return name.isEmpty() ? QString::fromLatin1(child->metaObject()->className()) : name;
}

} // namespace

void ScreenFileWriter::writeRecord(QString& out, const QObject* record, bool skipEmpty, int depth)
{
    const QString indent(depth, QLatin1Char(' '));
    const QVector<QMetaProperty>& properties = fileProperties(record->metaObject());
    QList<QPair<QString, const QObject*>> children;
    for (const QObject* child : record->children()) {
        children.append({childKey(child), child});
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    int nextChild = 0;
    const auto writeChildrenBefore = [&](const QString* key) {
        while (nextChild < children.size() && (!key || children.at(nextChild).first < *key)) {
            const QString& name = children.at(nextChild).first;
            out += indent + QLatin1Char('<') + name + QLatin1String(">\n");
            writeRecord(out, children.at(nextChild).second, skipEmpty, depth + 1);
            out += indent + QLatin1String("</") + name + QLatin1String(">\n");
            ++nextChild;
        }
    };
    for (const QMetaProperty& property : properties) {
        const QString key = QString::fromLatin1(property.name());
        writeChildrenBefore(&key);
        const QString value = valueText(property.read(record));
        if (value.isEmpty()) {
            if (!skipEmpty) {
                out += indent + QLatin1Char('<') + key + QLatin1String("/>\n");
            }
            continue;
        }
        out += indent + QLatin1Char('<') + key + QLatin1Char('>');
        appendEscaped(out, value);
        out += QLatin1String("</") + key + QLatin1String(">\n");
    }
    writeChildrenBefore(nullptr);
}

ScreenFileWriter::ScreenFileWriter(int screenIndex, const QString& screenName, int expectedCabinets)
    : m_screenName(screenName)
{
    m_text.reserve(int(std::min<qint64>(qint64(expectedCabinets) * 1500 + 256, 64 * 1024 * 1024)));
    m_text += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SceneInfo>\n");
    // The screen record: an empty name is left out.
    SceneInfo screen;
    screen.setScnenIndex(screenIndex);
    screen.setScreenName(screenName);
    writeRecord(m_text, &screen, true, 1);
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
    m_text += QLatin1String(" <CabinetInfo>\n");
    writeRecord(m_text, &copy, false, 2);
    m_text += QLatin1String(" </CabinetInfo>\n");
}

QByteArray ScreenFileWriter::bytes() const
{
    return (m_text + QLatin1String("</SceneInfo>\n")).toUtf8();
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
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        *why = out.errorString();
        return false;
    }
    if (out.write(bytes) != bytes.size() || !out.commit()) {
        *why = out.errorString();
        out.cancelWriting();
        return false;
    }
    return true;
}
