/*
 * Loads and stores the XML parameter file, which holds one element per device below a common root.
 * Reading turns the bytes into a tree of Node, then into new DeviceSendCardParas records that the
 * caller owns. Writing goes the other way through Qt's property system, so a record's readable
 * properties and child objects decide what lands in the file. read() also refuses files whose
 * timings do not fit, while save() skips that check, swaps in one device's entry and writes the
 * whole file again.
 */
#include "KRelayParamFile.h"

#include "AudioParas.h"
#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayEdidCodec.h"
#include "KRelayLog.h"
#include "KRelaySharedFiles.h"
#include "MirrorFlipParas.h"
#include "MosaicParas.h"
#include "PipParas.h"
#include "ScalingParas.h"
#include "colorParas.h"
#include "inputParas.h"
#include "outputParas.h"
#include "systemParas.h"
#include "thresholdParas.h"

#include "SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <memory>
#include <vector>

namespace krelay {

namespace {

// One element of the file as read.
struct Node
{
    // Local name, without a namespace prefix.
    QString name;
    QString text;
    // Held by pointer so that a node keeps its address while the vector grows; parseTree() has raw
    // pointers to open nodes on its stack.
    std::vector<std::unique_ptr<Node>> children;

    // Finds the first direct child of that name, or null; later ones of the same name are reached
    // only by walking children.
    const Node* child(const QString& childName) const
    {
        for (const auto& c : children) {
            if (c->name == childName)
                return c.get();
        }
        return nullptr;
    }
};

// ---- writing ----------------------------------------------------------------

using Item = QPair<QString, QObject*>; // a field (no object) or a record

// Declared ahead because writeObject() and writeChildren() call each other, one level of records
// per round.
void writeObject(QXmlStreamWriter& xml, const QObject* object);

// A record's element is its class's name without the namespace, as the
// files have always been written.
QString elementName(const QObject* object)
{
    // For krelay::inputParas the last colon is at index 7, so the text from index 8 on is
    // inputParas. A name without a colon gives -1 + 1 = 0 and stays whole.
    const QString name = QString::fromLatin1(object->metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

// Fields and child records go into one list first, so that they are sorted together and not in two
// separate groups.
void writeChildren(QXmlStreamWriter& xml, const QObject* object)
{
    QList<Item> items;
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // objectName comes from QObject itself and is no parameter.
        if (qstrcmp(property.name(), "objectName") == 0 || !property.isReadable())
            continue;
        items.append(Item(QString::fromLatin1(property.name()), nullptr));
    }
    // Any QObject parented to a record becomes an element of the file, so helper objects must not
    // be hung below one.
    for (QObject* child : object->children())
        items.append(Item(elementName(child), child));
    // Code-point order of the names; records of one name keep their order.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.first < b.first; });
    for (const Item& item : qAsConst(items)) {
        if (item.second) {
            writeObject(xml, item.second);
            continue;
        }
        // A value that is empty, or has no text form, is left out. On reading, a missing element
        // leaves the property at the value the new record started with.
        const QString value = object->property(item.first.toLatin1().constData()).toString();
        if (!value.isEmpty())
            xml.writeTextElement(item.first, value);
    }
}

void writeObject(QXmlStreamWriter& xml, const QObject* object)
{
    xml.writeStartElement(elementName(object));
    writeChildren(xml, object);
    xml.writeEndElement();
}

// ---- reading ----------------------------------------------------------------

KRelayParamFile::Status parseTree(const QByteArray& bytes, Node* root)
{
    // The stack holds the currently open elements, innermost last. After any result but Ok the
    // tree may be half filled and must not be used.
    QXmlStreamReader xml(bytes);
    std::vector<Node*> stack;
    bool seenRoot = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        switch (token) {
        // A document type declaration ends the parse, so a file cannot bring its own entities.
        // Predefined ones such as the ampersand's arrive as plain characters and are unaffected.
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return KRelayParamFile::Status::NotXml;
        case QXmlStreamReader::StartElement:
            if (stack.empty()) {
                if (seenRoot)
                    return KRelayParamFile::Status::NotXml;
                seenRoot = true;
                root->name = xml.name().toString();
                stack.push_back(root);
            } else {
                // The root counts as a level, so the stack never grows beyond MaxDepth. The limit
                // also bounds the recursion when nested nodes free their children.
                if (int(stack.size()) >= KRelayParamFile::MaxDepth)
                    return KRelayParamFile::Status::TooDeep;
                auto node = std::make_unique<Node>();
                node->name = xml.name().toString();
                Node* raw = node.get();
                stack.back()->children.push_back(std::move(node));
                stack.push_back(raw);
            }
            break;
        case QXmlStreamReader::EndElement:
            // The reader reports an end only for an element that is open, so the stack has an
            // entry here.
            stack.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Blank runs are the indentation between elements. Text is appended because the reader
            // may deliver it in several pieces.
            if (!stack.empty() && !xml.isWhitespace())
                stack.back()->text += xml.text();
            break;
        default:
            break;
        }
    }
    // A file cut off in the middle ends the loop through atEnd() and is caught here as a reader
    // error.
    if (xml.hasError() || !seenRoot)
        return KRelayParamFile::Status::NotXml;
    return KRelayParamFile::Status::Ok;
}

// The field elements of node written into the record's properties; unknown
// names and texts that do not convert are passed over.
void fillFields(QObject* record, const Node& node)
{
    // entryFrom() passes the results of the record getters on without testing them.
    if (!record)
        return;
    const QMetaObject* meta = record->metaObject();
    for (const auto& child : node.children) {
        // An element with children is a nested record, which entryFrom() handles by name.
        if (!child->children.empty())
            continue;
        const int index = meta->indexOfProperty(child->name.toLatin1().constData());
        if (index < 0 || qstrcmp(meta->property(index).name(), "objectName") == 0)
            continue;
        const QMetaProperty property = meta->property(index);
        QVariant value(child->text);
        if (property.type() == QVariant::Bool) {
            // Only these two exact spellings mean true. Any other text, an empty one included,
            // writes false and is not passed over.
            value = QVariant(child->text == QLatin1String("true") || child->text == QLatin1String("1"));
        } else if (property.type() != QVariant::String) {
            bool ok = false;
            // Whole numbers also go through double, which holds every 32-bit value exactly, so
            // 12.0 or 1e3 is accepted for an integer property.
            const double number = child->text.toDouble(&ok);
            if (!ok)
                continue;
            // Integers are clamped before the cast, since casting a double outside the target's
            // range is undefined. For an unsigned property -5 becomes 0; for a signed one
            // 5000000000 becomes 2147483647. Fractions are cut, so 7.9 gives 7.
            if (property.type() == QVariant::Double)
                value = QVariant(number);
            else if (property.type() == QVariant::UInt)
                value = QVariant(uint(qBound(0.0, number, 4294967295.0)));
            else
                value = QVariant(int(qBound(-2147483648.0, number, 2147483647.0)));
        }
        property.write(record, value);
    }
}

// Stricter than fillFields(): a text such as 3.0 is no integer here and yields the fallback, as
// does a missing field.
int intField(const Node& node, const QString& name, int fallback)
{
    const Node* field = node.child(name);
    bool ok = false;
    const int value = field ? field->text.toInt(&ok) : 0;
    return ok ? value : fallback;
}

// Builds one device's records from its element; the caller owns the result. Elements with unknown
// names are passed over.
DeviceSendCardParas* entryFrom(const Node& node)
{
    DeviceBaseInfo identity;
    // Read ahead of the loop because the constructor needs the identity; without this element it
    // gets a default one.
    if (const Node* info = node.child(QStringLiteral("DeviceBaseInfo")))
        fillFields(&identity, *info);
    auto* entry = new DeviceSendCardParas(identity, true);
    fillFields(entry, node);
    for (const auto& child : node.children) {
        const QString& name = child->name;
        if (name == QLatin1String("DeviceBaseInfo")) {
            fillFields(entry->getFileDeviceBaseInfo(), *child);
        } else if (name == QLatin1String("inputParas")) {
            inputParas* input = entry->getInputParas();
            fillFields(input, *child);
            for (const auto& source : child->children) {
                if (source->name != QLatin1String("InputSourceParam"))
                    continue;
                // The number is read before the other fields because it selects the record to
                // fill. A missing or unreadable one counts as 0.
                InputSourceParam* record = input->sourceRecord(intField(*source, QStringLiteral("SourceType"), 0));
                fillFields(record, *source);
                for (const auto& timing : source->children) {
                    if (timing->name != QLatin1String("InputSourceEDIDParam"))
                        continue;
                    InputSourceEDIDParam* edid = record->edidRecord(intField(*timing, QStringLiteral("SourceType"), 0));
                    fillFields(edid, *timing);
                }
            }
        } else if (name == QLatin1String("outputParas")) {
            outputParas* output = entry->getOutputParas();
            fillFields(output, *child);
            // Nested records are looked up by name, so only the first of each kind counts here.
            if (const Node* mosaic = child->child(QStringLiteral("MosaicParas")))
                fillFields(output->getMosaicParas(), *mosaic);
            if (const Node* scaling = child->child(QStringLiteral("ScalingParas")))
                fillFields(output->getScalingParas(), *scaling);
            if (const Node* pip = child->child(QStringLiteral("PipParas")))
                fillFields(output->getPipParas(), *pip);
        } else if (name == QLatin1String("colorParas")) {
            fillFields(entry->getColorParas(), *child);
        } else if (name == QLatin1String("systemParas")) {
            fillFields(entry->getSystemParas(), *child);
        } else if (name == QLatin1String("AudioParas")) {
            fillFields(entry->getAudioParas(), *child);
        } else if (name == QLatin1String("thresholdParas")) {
            fillFields(entry->getThresholdParas(), *child);
        } else if (name == QLatin1String("MirrorFlipParas")) {
            fillFields(entry->getMirrorFlipParas(), *child);
        }
    }
    return entry;
}

// The first timing of the entries that does not fit its EDID field.
bool timingsFit(const QList<DeviceSendCardParas*>& entries, QString* detail)
{
    for (const DeviceSendCardParas* entry : entries) {
        const inputParas* input = entry->getInputParas();
        // An entry without an input record has no timings and so nothing to refuse.
        if (!input)
            continue;
        const QMap<int, InputSourceParam*> sources = input->getInputSourceParamMap();
        for (auto source = sources.cbegin(); source != sources.cend(); ++source) {
            const QMap<int, InputSourceEDIDParam*>& timings = qAsConst(*source.value()).edidMap();
            for (auto timing = timings.cbegin(); timing != timings.cend(); ++timing) {
                QString field;
                // A missing timing passes. For a refused one the two map keys and the field go
                // into detail, for example "source 1 timing 2:" and the field's name.
                if (timing.value() && !KRelayEdidCodec::timingFitsFields(*timing.value(), &field)) {
                    *detail = QStringLiteral("source %1 timing %2: %3").arg(source.key()).arg(timing.key()).arg(field);
                    return false;
                }
            }
        }
    }
    return true;
}

// Declared ahead because read() uses it before its definition. It does not check the timings,
// which is what save() relies on.
KRelayParamFile::Status readEntries(const QString& path, QList<DeviceSendCardParas*>* entries);

} // namespace

QString KRelayParamFile::defaultPath()
{
    return KRelaySharedFiles::parameterFilePath();
}

// Model, port and device ID together make the identity. The associated ID is not compared,
// although save() stores it.
bool KRelayParamFile::sameDevice(const DeviceBaseInfo& a, const DeviceBaseInfo& b)
{
    return a.getDevModelID() == b.getDevModelID() && a.getCommPortName() == b.getCommPortName()
           && a.getDeviceID() == b.getDeviceID();
}

// The identity kept for the file takes precedence; the entry's general one is used only when there
// is none.
DeviceBaseInfo KRelayParamFile::savedIdentity(const DeviceSendCardParas& entry)
{
    return entry.getFileDeviceBaseInfo() ? DeviceBaseInfo(*entry.getFileDeviceBaseInfo()) : entry.getDeviceBaseInfo();
}

// With a null list this only checks the structure. The whole tree is parsed before any record is
// made, so a failure appends nothing. Values are not checked for fit.
KRelayParamFile::Status KRelayParamFile::parse(const QByteArray& xml, QList<DeviceSendCardParas*>* entries)
{
    Node root;
    const Status status = parseTree(xml, &root);
    if (status != Status::Ok)
        return status;
    if (root.name != QLatin1String("QObject"))
        return Status::BadRoot;
    if (entries) {
        for (const auto& child : root.children) {
            // Other elements below the root are dropped, and as save() writes only from records,
            // they are gone after the next save.
            if (child->name == QLatin1String("DeviceSendCardParas"))
                entries->append(entryFrom(*child));
        }
    }
    return Status::Ok;
}

KRelayParamFile::Status KRelayParamFile::read(const QString& path, QList<DeviceSendCardParas*>* entries)
{
    // Collected in a local list so that the caller's list stays unchanged on failure. One timing
    // that does not fit refuses the whole file, not just its entry.
    QList<DeviceSendCardParas*> read;
    const Status status = readEntries(path, &read);
    QString detail;
    if (status == Status::Ok && !timingsFit(read, &detail)) {
        qCWarning(lcKRelay) << "parameter file" << path << "refused:" << detail;
        qDeleteAll(read);
        return Status::OutOfRange;
    }
    // Without a list the call serves as a check, and the records have no other owner.
    if (entries)
        entries->append(read);
    else
        qDeleteAll(read);
    return status;
}

namespace {

KRelayParamFile::Status readEntries(const QString& path, QList<DeviceSendCardParas*>* entries)
{
    using Status = KRelayParamFile::Status;
    const QFileInfo info(path);
    if (path.isEmpty())
        return Status::Missing;
    // Tested before the read, so a link whose target is gone is reported as a link and not as a
    // missing file.
    if (info.isSymLink())
        return Status::Link;
    QByteArray bytes;
    switch (SafeFile::read(path, KRelayParamFile::MaxFileBytes, &bytes)) {
    case SafeFile::ReadStatus::Ok:
        return KRelayParamFile::parse(bytes, entries);
    case SafeFile::ReadStatus::Missing:
        return Status::Missing;
    case SafeFile::ReadStatus::TooLarge:
        return Status::TooLarge;
    // Counts as bad content, so save() moves such a path aside. Unreadable, in contrast, makes
    // save() stop and touch nothing.
    case SafeFile::ReadStatus::NotRegular:
        return Status::NotXml;
    case SafeFile::ReadStatus::Unreadable:
        break;
    }
    return Status::Unreadable;
}

} // namespace

// Null entries are skipped; an empty list still gives a valid document with just the root element.
QByteArray KRelayParamFile::toXml(const QList<const DeviceSendCardParas*>& entries)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("QObject"));
    for (const DeviceSendCardParas* entry : entries) {
        if (!entry)
            continue;
        // A copy with every record below it: the live aggregate is never
        // re-parented by a save.
        std::unique_ptr<DeviceSendCardParas> copy(entry->clone());
        // writeChildren() finds records only through the QObject child list, so they must hang
        // below the copy before it is written.
        copy->setParentAll(nullptr);
        writeObject(xml, copy.get());
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// Replaces the whole file: a device that is not in the list is no longer in the file afterwards.
KRelayParamFile::Status KRelayParamFile::write(const QString& path, const QList<const DeviceSendCardParas*>& entries)
{
    if (path.isEmpty())
        return Status::NotWritable;
    if (QFileInfo(path).isSymLink())
        return Status::Link;
    return SafeFile::write(path, toXml(entries)) ? Status::Ok : Status::NotWritable;
}

KRelayParamFile::Status KRelayParamFile::save(const QString& path, const DeviceSendCardParas& current,
                                              const DeviceBaseInfo& identity)
{
    if (path.isEmpty())
        return Status::NotWritable;
    // write() tests this again, but by then the old file could already have been read or renamed.
    if (QFileInfo(path).isSymLink())
        return Status::Link;
    // The other entries go back as they are, values that would be refused
    // for use included: a save replaces this device's entry only.
    QList<DeviceSendCardParas*> entries;
    const Status readStatus = readEntries(path, &entries);
    // The other devices' entries may still be in there, and writing now would lose them.
    if (readStatus == Status::Unreadable)
        return readStatus;
    // Missing is the normal first save and goes on with an empty list.
    if (readStatus != Status::Ok && readStatus != Status::Missing) {
        // Not ours to overwrite unseen: kept aside, then a fresh file. An
        // earlier copy set aside stays.
        QString aside = path + QStringLiteral(".bad");
        // Tries .bad, then .bad.2, .bad.3 and so on. The link test is needed because exists() is
        // false for a link without a target.
        for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
            aside = path + QStringLiteral(".bad.%1").arg(n);
        // Returning here leaks nothing: a read that failed has appended no entries.
        if (!QFile::rename(path, aside))
            return Status::NotWritable;
    }
    // The identity is changed on a clone, so the caller's record stays as it is.
    std::unique_ptr<DeviceSendCardParas> saved(current.clone());
    // Starting from the stored identity keeps its remaining fields; only the four set below come
    // from the selected device.
    DeviceBaseInfo fileIdentity = current.getFileDeviceBaseInfo() ? *current.getFileDeviceBaseInfo() : DeviceBaseInfo();
    fileIdentity.setDevModelID(identity.getDevModelID());
    fileIdentity.setCommPortName(identity.getCommPortName());
    fileIdentity.setDeviceID(identity.getDeviceID());
    fileIdentity.setDeviceIDAssociate(identity.getDeviceIDAssociate());
    saved->setDeviceBaseInfo(&fileIdentity);

    QList<const DeviceSendCardParas*> out;
    bool replaced = false;
    for (DeviceSendCardParas* entry : qAsConst(entries)) {
        // The first match is replaced in place, which keeps the order of the file. Further entries
        // of the same device are written back unchanged.
        if (!replaced && sameDevice(savedIdentity(*entry), fileIdentity)) {
            out.append(saved.get());
            replaced = true;
        } else {
            out.append(entry);
        }
    }
    // A device that was not in the file yet goes to the end.
    if (!replaced)
        out.append(saved.get());
    const Status status = write(path, out);
    // Only after the write, since out holds pointers to these same entries.
    qDeleteAll(entries);
    return status;
}

QString KRelayParamFile::statusText(Status status)
{
    // There is no default branch, so compilers that check enum switches can point out a status
    // added without a text. The return after the switch covers values outside the enum.
    switch (status) {
    case Status::Ok:
        return QString();
    case Status::Missing:
        return QCoreApplication::translate("krelay::MainWindow", "参数文件不存在。");
    case Status::Link:
        return QCoreApplication::translate("krelay::MainWindow", "参数文件是一个链接，已拒绝。");
    case Status::TooLarge:
        return QCoreApplication::translate("krelay::MainWindow", "参数文件过大，已拒绝。");
    // Four different causes share one message; the log line in read() gives the detail for a
    // refused timing.
    case Status::NotXml:
    case Status::TooDeep:
    case Status::BadRoot:
    case Status::OutOfRange:
        return QCoreApplication::translate("krelay::MainWindow", "参数文件格式错误，已拒绝。");
    case Status::NotWritable:
        return QCoreApplication::translate("krelay::MainWindow", "参数文件无法写入。");
    case Status::NoDevice:
        return QCoreApplication::translate("krelay::MainWindow", "未选择设备。");
    case Status::Unreadable:
        return QCoreApplication::translate("krelay::MainWindow", "参数文件无法读取，未改动。");
    }
    return QString();
}

} // namespace krelay
