/*
 * Turns the JSON description of a rig into a checked RigDescription and answers lookups on the
 * result. fromFile reads and parses the text, then hands it to fromJson, which builds a local
 * description section by section and copies it to the caller once everything has passed. Sections
 * are read in order of dependence: models first, then the ports that name them, then the blobs,
 * status values and faults that sit on top. One Reader carries the base folder, the running hash
 * and the error text through the blob-reading helpers. The hash ends up as the fingerprint, which
 * covers the JSON and the contents of the blob files it names.
 */
#include "RigDescription.h"

#include "RigJson.h"
#include "RigStatus.h"
#include "SafeFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStandardPaths>

using RigJson::fail;

namespace {

// Limits one blob read from a file; bytes given as hex are not measured against it. The error text
// in blobBytes spells out 64 MiB, so the two must change together.
constexpr int MaxBlobBytes = 64 * 1024 * 1024;
// Descriptions are a few kilobytes of text, their large blobs files beside
// them: a larger one is not a rig.
constexpr qint64 MaxDescriptionBytes = 32 * 1024 * 1024;

// What the blob helpers share during one fromJson call. Both pointers are borrowed from that call,
// so a Reader must not outlive it.
struct Reader
{
    // Folder that relative blob names start from. It may be empty, and then a relative name is
    // refused.
    QString baseDir;
    // Running fingerprint hash. It is used without a null check, so it must be set before the
    // first file blob is read.
    QCryptographicHash* hash = nullptr;
    QString* error = nullptr;

    // Gets a blob's bytes from inline hex or from a file beside the description. Just the file
    // path feeds the hash here: inline hex is part of the JSON text that fromJson has already
    // hashed, while a file shows up there by name alone.
    bool blobBytes(const QJsonObject& o, const QString& where, QByteArray* out)
    {
        const bool hasHex = o.contains(QStringLiteral("hex"));
        const bool hasFile = o.contains(QStringLiteral("file"));
        // Equal flags mean both keys or neither, so this one test refuses { "hex", "file" }
        // together as well as an entry with no data.
        if (hasHex == hasFile) {
            fail(error, QStringLiteral("%1: give either \"hex\" or \"file\"").arg(where));
            return false;
        }
        if (hasHex) {
            if (!o.value(QStringLiteral("hex")).isString()
                || !RigJson::hexBytes(o.value(QStringLiteral("hex")).toString(), out)) {
                fail(error, QStringLiteral("%1.hex: not a hex string").arg(where));
                return false;
            }
            return true;
        }
        const QString name = o.value(QStringLiteral("file")).toString();
        if (name.isEmpty()) {
            fail(error, QStringLiteral("%1.file: empty").arg(where));
            return false;
        }
        // With an empty base folder a relative name would resolve against the process's working
        // directory, and the same description could then load different bytes depending on where
        // the program was started.
        if (QFileInfo(name).isRelative() && baseDir.isEmpty()) {
            fail(error, QStringLiteral("%1.file: a relative blob file needs a description folder").arg(where));
            return false;
        }
        const QString path = QFileInfo(name).isRelative() ? QDir(baseDir).filePath(name) : name;
        QString why;
        const SafeFile::ReadStatus status = SafeFile::read(path, MaxBlobBytes, out, &why);
        if (status == SafeFile::ReadStatus::TooLarge) {
            fail(error, QStringLiteral("%1.file: %2 is larger than 64 MiB").arg(where, path));
            return false;
        }
        if (status != SafeFile::ReadStatus::Ok) {
            fail(error, QStringLiteral("%1.file: cannot read %2").arg(where, why));
            return false;
        }
        // Adding the contents makes the fingerprint change when a blob file is edited, even though
        // the JSON naming it stays the same.
        hash->addData(*out);
        return true;
    }

    // Reads the address, then the bytes. The address has to be given: the range-checked read below
    // would otherwise take its default of 0 and quietly place the blob at the start of the address
    // space.
    bool blob(const QJsonObject& o, const QString& where, quint32* address, QByteArray* bytes)
    {
        qint64 a = 0;
        if (!o.contains(QStringLiteral("addr"))) {
            fail(error, QStringLiteral("%1.addr: missing").arg(where));
            return false;
        }
        if (!RigJson::integer(o, QStringLiteral("addr"), 0, 0, 0xFFFFFFFFll, &a, where, error))
            return false;
        *address = quint32(a);
        return blobBytes(o, where, bytes);
    }
};

// Builds one model by laying the entry's keys over the built-in model of its kind. The kind is
// settled first because the defaults, the allowed blob types, the actions and the status format
// depend on it. out is written once everything has passed, so a failed entry leaves it untouched.
bool readModel(Reader& r, const QString& name, const QJsonObject& o, RigModel* out)
{
    const QString where = QStringLiteral("models.%1").arg(name);
    RigJson::warnUnknownKeys(o, {QStringLiteral("kind"), QStringLiteral("modelId"), QStringLiteral("ports"),
                                 QStringLiteral("blobs"), QStringLiteral("factoryResetMs"), QStringLiteral("status"),
                                 QStringLiteral("actions"), QStringLiteral("pictureStoreMs"),
                                 QStringLiteral("presetsFromZero")},
                             where);
    RigModel::Kind kind = RigModel::Sender;
    RigModel::kindFromName(name, &kind); // a built-in's name gives its kind
    QString kindText;
    if (!RigJson::text(o, QStringLiteral("kind"), RigModel::kindName(kind), &kindText, where, r.error))
        return false;
    // With no "kind" key the text is the name of the kind chosen above, so this check matters for
    // text the description gave itself.
    if (!RigModel::kindFromName(kindText, &kind)) {
        fail(r.error, QStringLiteral("%1.kind: \"%2\" is not sender, videoProcessor or receiver").arg(where, kindText));
        return false;
    }
    // modelId and ports fall back to the built-in's values. The two millisecond settings fall back
    // to 0 and presetsFromZero to false, whatever the built-in holds.
    RigModel m = RigModel::builtIn(kind);
    m.name = name;
    qint64 n = 0;
    if (!RigJson::integer(o, QStringLiteral("modelId"), m.modelId, 0, 0xFFFF, &n, where, r.error))
        return false;
    m.modelId = quint16(n);
    if (!RigJson::integer(o, QStringLiteral("ports"), m.outputs, 0, 0xFE, &n, where, r.error))
        return false;
    // A receiver gets 0 outputs even when "ports" gives a number, though that number must still
    // pass the range check above.
    m.outputs = kind == RigModel::Receiver ? 0 : int(n);
    if (!RigJson::integer(o, QStringLiteral("factoryResetMs"), 0, 0, 3600000, &n, where, r.error))
        return false;
    m.factoryResetMs = int(n);
    if (!RigJson::integer(o, QStringLiteral("pictureStoreMs"), 0, 0, 3600000, &n, where, r.error))
        return false;
    m.pictureStoreMs = int(n);
    const QJsonValue fromZero = o.value(QStringLiteral("presetsFromZero"));
    // Checked by hand because toBool() would turn a string or a number into the default without a
    // word. A missing key is fine and reads as false.
    if (!fromZero.isUndefined() && !fromZero.isBool()) {
        fail(r.error, QStringLiteral("%1.presetsFromZero: true or false").arg(where));
        return false;
    }
    m.presetsFromZero = fromZero.toBool(false);
    const QJsonValue blobs = o.value(QStringLiteral("blobs"));
    if (!blobs.isUndefined() && !blobs.isArray()) {
        fail(r.error, QStringLiteral("%1.blobs: not a list").arg(where));
        return false;
    }
    // A missing key gives an empty array here, so the loop simply does not run. The same holds for
    // the actions further down.
    const QJsonArray list = blobs.toArray();
    for (int i = 0; i < list.size(); ++i) {
        const QString at = QStringLiteral("%1.blobs[%2]").arg(where).arg(i);
        if (!list.at(i).isObject()) {
            fail(r.error, QStringLiteral("%1: not an object").arg(at));
            return false;
        }
        const QJsonObject b = list.at(i).toObject();
        RigJson::warnUnknownKeys(b, {QStringLiteral("addr"), QStringLiteral("type"), QStringLiteral("hex"),
                                     QStringLiteral("file")},
                                 at);
        RigModel::Blob blob;
        // The default follows the kind, so an entry without "type" passes the check that follows:
        // 1 for a receiver, 0 for a sending device.
        if (!RigJson::integer(b, QStringLiteral("type"), kind == RigModel::Receiver ? 1 : 0, 0, 255, &n, at, r.error))
            return false;
        blob.deviceType = int(n);
        // Both sides must agree. A receiver with type 0 gives true against false and is refused,
        // and so is a sender with type 1; a sender with type 2 gives false on both sides and
        // passes.
        if ((kind == RigModel::Receiver) != (blob.deviceType == 1)) {
            fail(r.error, QStringLiteral("%1.type: receivers hold type 1, sending devices any other").arg(at));
            return false;
        }
        if (!r.blob(b, at, &blob.address, &blob.bytes))
            return false;
        m.blobs.append(blob);
    }
    // Write-triggered actions: restarts of sending devices.
    const QJsonValue actions = o.value(QStringLiteral("actions"));
    if (!actions.isUndefined() && !actions.isArray()) {
        fail(r.error, QStringLiteral("%1.actions: not a list").arg(where));
        return false;
    }
    const QJsonArray actionList = actions.toArray();
    for (int i = 0; i < actionList.size(); ++i) {
        const QString at = QStringLiteral("%1.actions[%2]").arg(where).arg(i);
        if (!actionList.at(i).isObject()) {
            fail(r.error, QStringLiteral("%1: not an object").arg(at));
            return false;
        }
        const QJsonObject a = actionList.at(i).toObject();
        RigJson::warnUnknownKeys(a, {QStringLiteral("addr"), QStringLiteral("kind"), QStringLiteral("reply"),
                                     QStringLiteral("rebootMs")},
                                 at);
        QString actionKind;
        if (!RigJson::text(a, QStringLiteral("kind"), QStringLiteral("reboot"), &actionKind, at, r.error))
            return false;
        // "kind" may be left out, since reboot is its default and the one action known here. A new
        // action needs its own branch before the reboot fields are read.
        if (actionKind != QLatin1String("reboot")) {
            fail(r.error, QStringLiteral("%1.kind: \"%2\" is not reboot").arg(at, actionKind));
            return false;
        }
        // Even a single action is an error for a receiver, whereas an empty "actions" list passes
        // for any kind.
        if (kind == RigModel::Receiver) {
            fail(r.error, QStringLiteral("%1: only sending devices restart").arg(at));
            return false;
        }
        RigModel::Reboot reboot;
        if (!a.contains(QStringLiteral("addr"))) {
            fail(r.error, QStringLiteral("%1.addr: missing").arg(at));
            return false;
        }
        if (!RigJson::integer(a, QStringLiteral("addr"), 0, 0, 0xFFFFFFFFll, &n, at, r.error))
            return false;
        reboot.address = quint32(n);
        QString replyText;
        if (!RigJson::text(a, QStringLiteral("reply"), QStringLiteral("ok"), &replyText, at, r.error))
            return false;
        if (replyText != QLatin1String("ok") && replyText != QLatin1String("silent")) {
            fail(r.error, QStringLiteral("%1.reply: \"%2\" is not ok or silent").arg(at, replyText));
            return false;
        }
        // The text has been narrowed to "ok" or "silent" by now, so one flag holds the choice.
        reboot.silent = replyText == QLatin1String("silent");
        // The default comes from the freshly made Reboot, so changing it there changes what a
        // description without "rebootMs" gets. The upper limit is one hour.
        if (!RigJson::integer(a, QStringLiteral("rebootMs"), reboot.rebootMs, 0, 3600000, &n, at, r.error))
            return false;
        reboot.rebootMs = int(n);
        m.reboots.append(reboot);
    }
    // Monitoring values every device of the model starts with, after its blobs.
    const QJsonValue status = o.value(QStringLiteral("status"));
    if (!status.isUndefined()) {
        QVector<RigStatus::Write> writes;
        QString why;
        // If the value is not an object, neither writer runs and why stays empty; the error branch
        // therefore picks its own text for that case.
        const bool ok = status.isObject()
                        && (kind == RigModel::Receiver ? RigStatus::cardWrites(status.toObject(), &writes, &why)
                                                       : RigStatus::deviceWrites(status.toObject(), &writes, &why));
        if (!ok) {
            fail(r.error, QStringLiteral("%1.%2").arg(where, status.isObject() ? why : QStringLiteral("status: not an object")));
            return false;
        }
        // Status values become ordinary blobs behind the listed ones, with the same types the blob
        // defaults use: 1 for a receiver, 0 otherwise. They need no hashing of their own, since
        // they come from JSON that is already in the hash.
        for (const RigStatus::Write& w : writes)
            m.blobs.append(RigModel::Blob{kind == RigModel::Receiver ? 1 : 0, w.address, w.bytes});
    }
    *out = m;
    return true;
}

// Collects a list of objects and tells a missing key from an empty list: both succeed with nothing
// added, but present is false for the first and true for the second. Callers use that to put in a
// default port or device. Items are appended without clearing out, so it should start empty.
bool objectList(const QJsonObject& o, const QString& key, const QString& where, QVector<QJsonObject>* out,
                bool* present, QString* error)
{
    const QJsonValue v = o.value(key);
    *present = !v.isUndefined();
    if (v.isUndefined())
        return true;
    if (!v.isArray()) {
        fail(error, QStringLiteral("%1.%2: not a list").arg(where, key));
        return false;
    }
    const QJsonArray a = v.toArray();
    for (int i = 0; i < a.size(); ++i) {
        if (!a.at(i).isObject()) {
            fail(error, QStringLiteral("%1.%2[%3]: not an object").arg(where, key).arg(i));
            return false;
        }
        out->append(a.at(i).toObject());
    }
    return true;
}

} // namespace

// The pointer leads into models and holds only as long as that container is not changed. fromJson
// therefore looks models up after the last one has been inserted.
const RigModel* RigDescription::model(const QString& name) const
{
    const auto it = models.constFind(name);
    return it == models.constEnd() ? nullptr : &it.value();
}

// Tells whether a device or card exists in the description, so that blobs and status values cannot
// be aimed at nothing. Dead devices and cards count as existing, because neither dead flags nor
// cutAfter are looked at.
bool RigDescription::hasTarget(const RigTarget& target) const
{
    const int p = portIndex(target.port);
    if (p < 0 || target.device < 0 || target.device >= ports.at(p).devices.size())
        return false;
    if (!target.isCard())
        return true;
    for (const Chain& chain : ports.at(p).devices.at(target.device).chains) {
        // A card is found through its chain's main output; the backup output is not consulted.
        // With output 2 and count 3, cards 0 to 2 on output 2 match and card 3 does not.
        if (chain.output == target.output && target.card >= 0 && target.card < chain.count)
            return true;
    }
    return false;
}

// Gives the place of the port with exactly this name, upper and lower case being different, or -1.
// fromJson refuses duplicate names, so there the first match is the sole one.
int RigDescription::portIndex(const QString& name) const
{
    for (int i = 0; i < ports.size(); ++i) {
        if (ports.at(i).name == name)
            return i;
    }
    return -1;
}

// Checks text under one of two rule sets after the shared list of forbidden pieces. A port name
// must not be empty, be "*" or hold "|", but may hold a comma; other text may be empty but must
// not hold a comma. So "COM1,2" passes as a port name and fails as a firstSN.
bool RigDescription::isCleanName(const QString& text, bool portName)
{
    static const QStringList bad{QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("\n"),
                                 QStringLiteral("\r"), QStringLiteral("#*#"), QStringLiteral("*#*")};
    for (const QString& b : bad) {
        if (text.contains(b))
            return false;
    }
    // "*" is refused only as the whole name: "A*" passes, "*" does not.
    if (portName)
        return !text.isEmpty() && !text.contains(QLatin1Char('|')) && text != QLatin1String("*");
    return !text.contains(QLatin1Char(','));
}

// Loads a description from disk and puts the file's path in front of errors from parsing and
// checking. out changes only on success.
bool RigDescription::fromFile(const QString& path, RigDescription* out, QString* error)
{
    // Read as the programs read their own files: a FIFO, a device or a huge
    // file in the rig's place is refused before it can hold or fill the server.
    QByteArray bytes;
    QString why;
    if (SafeFile::read(path, MaxDescriptionBytes, &bytes, &why) != SafeFile::ReadStatus::Ok) {
        fail(error, QStringLiteral("cannot read the rig description %1").arg(why));
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        fail(error, QStringLiteral("%1: broken JSON at offset %2: %3")
                        .arg(path)
                        .arg(parseError.offset)
                        .arg(parseError.errorString()));
        return false;
    }
    if (!doc.isObject()) {
        fail(error, QStringLiteral("%1: the description must be a JSON object").arg(path));
        return false;
    }
    RigDescription d;
    // absolutePath() is the folder without the file name, which makes relative blob and state
    // files start beside the description. Errors go to why first so that the path can be added.
    if (!fromJson(doc.object(), QFileInfo(path).absolutePath(), &d, &why)) {
        fail(error, QStringLiteral("%1: %2").arg(path, why));
        return false;
    }
    // Set here because fromJson knows the folder but not the file; a description built straight
    // from JSON keeps its default path.
    d.path = QFileInfo(path).absoluteFilePath();
    *out = d;
    return true;
}

// Checks the whole description and stops at the first error, leaving out as it was. baseDir may be
// empty as long as the description names no relative files.
bool RigDescription::fromJson(const QJsonObject& root, const QString& baseDir, RigDescription* out,
                              QString* error)
{
    RigJson::warnUnknownKeys(root, {QStringLiteral("server"), QStringLiteral("clock"), QStringLiteral("stateFile"), QStringLiteral("models"),
                                    QStringLiteral("ports"), QStringLiteral("blobs"), QStringLiteral("status"),
                                    QStringLiteral("faults")},
                             QStringLiteral("description"));
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Hashes the parsed object rather than the file's text. QJsonObject keeps its keys sorted, so
    // new spacing or another key order gives the same fingerprint, while any changed value, a
    // clock setting included, gives a new one.
    hash.addData(QJsonDocument(root).toJson(QJsonDocument::Compact));
    Reader r;
    r.baseDir = baseDir;
    r.hash = &hash;
    r.error = error;
    RigDescription d;
    // The built-ins go in first so that ports can name them without a "models" section and an
    // entry of the same name can replace them.
    for (const RigModel::Kind k : {RigModel::Sender, RigModel::VideoProcessor, RigModel::Receiver})
        d.models.insert(RigModel::kindName(k), RigModel::builtIn(k));

    // server
    const QJsonValue serverValue = root.value(QStringLiteral("server"));
    if (!serverValue.isUndefined() && !serverValue.isObject()) {
        fail(error, QStringLiteral("server: not an object"));
        return false;
    }
    const QJsonObject server = serverValue.toObject();
    const QString serverWhere = QStringLiteral("server");
    RigJson::warnUnknownKeys(server, {QStringLiteral("version"), QStringLiteral("enumerateMs"),
                                      QStringLiteral("byteFormQuery"), QStringLiteral("optionQuery")},
                             serverWhere);
    if (!RigJson::text(server, QStringLiteral("version"), d.server.version, &d.server.version, serverWhere, error))
        return false;
    if (d.server.version.contains(QLatin1Char(',')) || d.server.version.contains(QLatin1Char('\n'))) {
        fail(error, QStringLiteral("server.version: must not hold a comma or a line feed"));
        return false;
    }
    qint64 serverNumber = 0;
    if (!RigJson::integer(server, QStringLiteral("enumerateMs"), d.server.enumerateMs, 0, 3600000, &serverNumber,
                          serverWhere, error))
        return false;
    d.server.enumerateMs = int(serverNumber);
    // The limits are those of a 32-bit int, negative values included, so the cast below loses
    // nothing.
    if (!RigJson::integer(server, QStringLiteral("byteFormQuery"), 0, -0x80000000ll, 0x7FFFFFFF, &serverNumber,
                          serverWhere, error))
        return false;
    d.server.byteFormQuery = int(serverNumber);
    if (!RigJson::integer(server, QStringLiteral("optionQuery"), 0, -0x80000000ll, 0x7FFFFFFF, &serverNumber,
                          serverWhere, error))
        return false;
    d.server.optionQuery = int(serverNumber);

    // clock
    const QJsonValue clockValue = root.value(QStringLiteral("clock"));
    if (!clockValue.isUndefined() && !clockValue.isObject()) {
        fail(error, QStringLiteral("clock: not an object"));
        return false;
    }
    const QJsonObject clock = clockValue.toObject();
    RigJson::warnUnknownKeys(clock, {QStringLiteral("scale"), QStringLiteral("fastMissing"), QStringLiteral("latency")},
                             QStringLiteral("clock"));
    const QJsonValue scale = clock.value(QStringLiteral("scale"));
    if (!scale.isUndefined()) {
        if (!scale.isDouble() || scale.toDouble() < 0.001 || scale.toDouble() > 1000.0) {
            fail(error, QStringLiteral("clock.scale: a number from 0.001 to 1000"));
            return false;
        }
        d.clockScale = scale.toDouble();
    }
    if (!RigJson::boolean(clock, QStringLiteral("fastMissing"), true, &d.fastMissing, QStringLiteral("clock"), error))
        return false;
    const QJsonObject latency = clock.value(QStringLiteral("latency")).toObject();
    RigJson::warnUnknownKeys(latency, {QStringLiteral("baseMs"), QStringLiteral("bytesPerMs")},
                             QStringLiteral("clock.latency"));
    // Both keys share one check, and the conditional at the end of the loop picks the field to
    // fill. A key that is missing leaves its field at the default.
    for (const auto& key : {QStringLiteral("baseMs"), QStringLiteral("bytesPerMs")}) {
        const QJsonValue v = latency.value(key);
        if (v.isUndefined())
            continue;
        if (!v.isDouble() || v.toDouble() < 0.0 || v.toDouble() > 3600000.0) {
            fail(error, QStringLiteral("clock.latency.%1: a number from 0").arg(key));
            return false;
        }
        (key == QLatin1String("baseMs") ? d.latencyBaseMs : d.bytesPerMs) = v.toDouble();
    }

    // models
    const QJsonValue modelsValue = root.value(QStringLiteral("models"));
    if (!modelsValue.isUndefined() && !modelsValue.isObject()) {
        fail(error, QStringLiteral("models: not an object"));
        return false;
    }
    const QJsonObject models = modelsValue.toObject();
    for (auto it = models.begin(); it != models.end(); ++it) {
        if (!it.value().isObject()) {
            fail(error, QStringLiteral("models.%1: not an object").arg(it.key()));
            return false;
        }
        RigModel m;
        if (!readModel(r, it.key(), it.value().toObject(), &m))
            return false;
        // Replaces a model of the same name. An entry called "sender" with its own "ports" thus
        // also changes the devices that name no model, since "sender" is their default.
        d.models.insert(it.key(), m);
    }

    // ports
    QVector<QJsonObject> ports;
    bool present = false;
    if (!objectList(root, QStringLiteral("ports"), QStringLiteral("description"), &ports, &present, error))
        return false;
    // Without a "ports" key one empty entry is read with defaults: port COM1, maxPacket 512 and
    // one "sender" device. An explicit empty list gives a rig with no ports instead.
    if (!present)
        ports.append(QJsonObject());
    QSet<QString> names;
    for (int p = 0; p < ports.size(); ++p) {
        const QJsonObject po = ports.at(p);
        const QString where = QStringLiteral("ports[%1]").arg(p);
        RigJson::warnUnknownKeys(po, {QStringLiteral("name"), QStringLiteral("maxPacket"), QStringLiteral("firstSN"),
                                      QStringLiteral("devices")},
                                 where);
        Port port;
        // The default name follows the place in the list, so the third port is COM3. It can clash
        // with a given name: if the first port is called COM2 and the second has no name, the
        // second is refused as a duplicate.
        if (!RigJson::text(po, QStringLiteral("name"), QStringLiteral("COM%1").arg(p + 1), &port.name, where, error))
            return false;
        if (!isCleanName(port.name, true)) {
            fail(error, QStringLiteral("%1.name: \"%2\" is empty, \"*\" or holds one of < > | #*# *#* or a line break")
                            .arg(where, port.name));
            return false;
        }
        // portIndex() returns the first match, so a second port of the same name could not be
        // reached by name.
        if (names.contains(port.name)) {
            fail(error, QStringLiteral("%1.name: port \"%2\" given twice").arg(where, port.name));
            return false;
        }
        names.insert(port.name);
        qint64 n = 0;
        if (!RigJson::integer(po, QStringLiteral("maxPacket"), 512, 0, 0x7FFFFFFF, &n, where, error))
            return false;
        port.maxPacket = int(n);
        if (!RigJson::text(po, QStringLiteral("firstSN"), QString(), &port.firstSN, where, error))
            return false;
        if (!isCleanName(port.firstSN, false)) {
            fail(error, QStringLiteral("%1.firstSN: holds one of < > , or a line break").arg(where));
            return false;
        }
        QVector<QJsonObject> devices;
        if (!objectList(po, QStringLiteral("devices"), where, &devices, &present, error))
            return false;
        // As with ports, a missing list means one default device, and an empty list means none.
        if (!present)
            devices.append(QJsonObject());
        if (devices.size() > 0xFE) {
            fail(error, QStringLiteral("%1.devices: at most 254 devices").arg(where));
            return false;
        }
        for (int dv = 0; dv < devices.size(); ++dv) {
            const QJsonObject dvo = devices.at(dv);
            const QString dwhere = QStringLiteral("%1.devices[%2]").arg(where).arg(dv);
            RigJson::warnUnknownKeys(dvo, {QStringLiteral("model"), QStringLiteral("dead"), QStringLiteral("chains")},
                                     dwhere);
            Device device;
            if (!RigJson::text(dvo, QStringLiteral("model"), QStringLiteral("sender"), &device.model, dwhere, error)
                || !RigJson::boolean(dvo, QStringLiteral("dead"), false, &device.dead, dwhere, error))
                return false;
            // The pointer stays good for the rest of the function, as models is not changed again
            // after the section above.
            const RigModel* model = d.model(device.model);
            if (!model || !model->isSendingDevice()) {
                fail(error, QStringLiteral("%1.model: \"%2\" is no sending-device model").arg(dwhere, device.model));
                return false;
            }
            // Cards of several models may share a port (8- and 16-port
            // sending cards in one chain); the equipment table names the
            // first device's model, as the link does. Kinds never mix.
            const RigModel* first = dv > 0 ? d.model(port.devices.first().model) : model;
            // For the port's first device both pointers are the same and this passes. Later ones
            // are compared with the first, whose model was found when it was accepted, so the
            // lookup cannot give null.
            if (first->kind != model->kind) {
                fail(error, QStringLiteral("%1.model: every device of a port has the kind of the port's model \"%2\"")
                                .arg(dwhere, port.devices.first().model));
                return false;
            }
            QVector<QJsonObject> chains;
            if (!objectList(dvo, QStringLiteral("chains"), dwhere, &chains, &present, error))
                return false;
            // Unlike ports and devices, chains get no default entry: a device without the key
            // simply has no chains.
            for (int c = 0; c < chains.size(); ++c) {
                const QJsonObject co = chains.at(c);
                const QString cwhere = QStringLiteral("%1.chains[%2]").arg(dwhere).arg(c);
                RigJson::warnUnknownKeys(co, {QStringLiteral("out"), QStringLiteral("model"), QStringLiteral("count"),
                                              QStringLiteral("backup"), QStringLiteral("cutAfter"),
                                              QStringLiteral("dead")},
                                         cwhere);
                Chain chain;
                // Without "out" a chain takes the output of its place in the list, so the third
                // chain sits on output 2.
                if (!RigJson::integer(co, QStringLiteral("out"), c, 0, 0xFE, &n, cwhere, error))
                    return false;
                chain.output = int(n);
                // Outputs count from 0: a model with 4 outputs takes 0 to 3.
                if (chain.output >= model->outputs) {
                    fail(error, QStringLiteral("%1.out: model \"%2\" has %3 outputs")
                                    .arg(cwhere, model->name)
                                    .arg(model->outputs));
                    return false;
                }
                if (!RigJson::text(co, QStringLiteral("model"), QStringLiteral("receiver"), &chain.model, cwhere, error))
                    return false;
                const RigModel* cardModel = d.model(chain.model);
                if (!cardModel || cardModel->kind != RigModel::Receiver) {
                    fail(error, QStringLiteral("%1.model: \"%2\" is no receiver model").arg(cwhere, chain.model));
                    return false;
                }
                // A count of 0 is allowed and gives a chain without cards. It has to be read
                // before "dead", whose places are checked against it.
                if (!RigJson::integer(co, QStringLiteral("count"), 1, 0, 0xFFFE, &n, cwhere, error))
                    return false;
                chain.count = int(n);
                if (!RigJson::integer(co, QStringLiteral("cutAfter"), -1, -1, 0xFFFE, &n, cwhere, error))
                    return false;
                chain.cutAfter = int(n);
                const QJsonValue deadValue = co.value(QStringLiteral("dead"));
                if (!deadValue.isUndefined() && !deadValue.isArray()) {
                    fail(error, QStringLiteral("%1.dead: a list of places").arg(cwhere));
                    return false;
                }
                for (const QJsonValue v : deadValue.toArray()) {
                    qint64 place = 0;
                    // place is compared only after the conversion has succeeded. With count 3 the
                    // places 0 to 2 pass; with count 0 no place does.
                    if (!RigJson::toInteger(v, &place) || place < 0 || place >= chain.count) {
                        fail(error, QStringLiteral("%1.dead: places from 0 to %2").arg(cwhere).arg(chain.count - 1));
                        return false;
                    }
                    chain.dead.append(int(place));
                }
                const QJsonValue backup = co.value(QStringLiteral("backup"));
                if (!backup.isUndefined()) {
                    const QJsonObject bo = backup.toObject();
                    const QString bwhere = cwhere + QStringLiteral(".backup");
                    RigJson::warnUnknownKeys(bo, {QStringLiteral("port"), QStringLiteral("device"), QStringLiteral("out")},
                                             bwhere);
                    // "out" is demanded here because the integer read further down would otherwise
                    // fall back to output 0 without notice.
                    if (!backup.isObject() || !bo.contains(QStringLiteral("out"))) {
                        fail(error, QStringLiteral("%1: needs \"out\"").arg(bwhere));
                        return false;
                    }
                    chain.hasBackup = true;
                    if (!RigJson::text(bo, QStringLiteral("port"), QString(), &chain.backupPort, bwhere, error))
                        return false;
                    // A backup that names its own port is stored like one that names none. From
                    // here on an empty backupPort means this port, and the checks below rely on
                    // it.
                    if (chain.backupPort == port.name)
                        chain.backupPort.clear();
                    // A partner on another port is checked once every port is known.
                    const bool here = chain.backupPort.isEmpty();
                    // On the same port the limit comes from the raw device list, because
                    // port.devices holds just the devices read so far and device 0 may name device
                    // 1 as its partner. For another port this is a loose bound, and the pass after
                    // the ports loop does the real check.
                    if (!RigJson::integer(bo, QStringLiteral("device"), here ? dv : 0, 0, here ? devices.size() - 1 : 0xFE,
                                          &n, bwhere, error))
                        return false;
                    chain.backupDevice = int(n);
                    if (!RigJson::integer(bo, QStringLiteral("out"), 0, 0, here ? model->outputs - 1 : 0xFE, &n, bwhere,
                                          error))
                        return false;
                    chain.backupOutput = int(n);
                }
                device.chains.append(chain);
            }
            port.devices.append(device);
        }
        // One cable per output: a chain's main or backup end.
        QSet<QPair<int, int>> used;
        // Runs once the port's devices are complete, since a backup may lead to a later device.
        // Example: a chain on output 0 with its backup on output 1 of device 0 enters (0,0) and
        // (0,1); a second chain on output 1 then finds (0,1) taken and is refused. So is a chain
        // whose backup is its own main output.
        for (int dv = 0; dv < port.devices.size(); ++dv) {
            for (const Chain& chain : port.devices.at(dv).chains) {
                QVector<QPair<int, int>> ends{qMakePair(dv, chain.output)};
                if (chain.hasBackup && chain.backupPort.isEmpty())
                    ends.append(qMakePair(chain.backupDevice, chain.backupOutput));
                for (const auto& end : ends) {
                    if (used.contains(end)) {
                        fail(error, QStringLiteral("%1: output %2 of device %3 carries two chain ends")
                                        .arg(where)
                                        .arg(end.second)
                                        .arg(end.first));
                        return false;
                    }
                    used.insert(end);
                }
            }
        }
        d.ports.append(port);
    }

    // backup routes from a partner on another port
    for (const Port& port : qAsConst(d.ports)) {
        // A second pass over the finished ports, because a partner may sit on a port listed
        // further down. Backups on the chain's own port were checked while it was read and are
        // skipped.
        for (const Device& device : port.devices) {
            for (const Chain& chain : device.chains) {
                if (!chain.hasBackup || chain.backupPort.isEmpty())
                    continue;
                const int bp = d.portIndex(chain.backupPort);
                // The order of the tests matters: an unknown port gives -1, which must be caught
                // before it is used as an index, and the device number before its model is looked
                // up.
                const RigModel* partner = bp < 0 || chain.backupDevice >= d.ports.at(bp).devices.size()
                                              ? nullptr
                                              : d.model(d.ports.at(bp).devices.at(chain.backupDevice).model);
                if (!partner || chain.backupOutput >= partner->outputs) {
                    fail(error, QStringLiteral("port %1: the backup of output %2 names %3|%4 output %5, which the rig "
                                               "does not have")
                                    .arg(port.name)
                                    .arg(chain.output)
                                    .arg(chain.backupPort)
                                    .arg(chain.backupDevice)
                                    .arg(chain.backupOutput));
                    return false;
                }
            }
        }
    }

    // per-target blobs
    QVector<QJsonObject> blobs;
    if (!objectList(root, QStringLiteral("blobs"), QStringLiteral("description"), &blobs, &present, error))
        return false;
    for (int i = 0; i < blobs.size(); ++i) {
        const QJsonObject bo = blobs.at(i);
        const QString where = QStringLiteral("blobs[%1]").arg(i);
        RigJson::warnUnknownKeys(bo, {QStringLiteral("target"), QStringLiteral("addr"), QStringLiteral("hex"),
                                      QStringLiteral("file")},
                                 where);
        Blob blob;
        QString why;
        if (!RigTarget::parse(bo.value(QStringLiteral("target")).toString(), &blob.target, &why)) {
            fail(error, QStringLiteral("%1: %2").arg(where, why));
            return false;
        }
        // Possible only now that the ports are in place; a target outside the rig is an error
        // rather than an entry nobody uses.
        if (!d.hasTarget(blob.target)) {
            fail(error, QStringLiteral("%1: no target %2 in the rig").arg(where, blob.target.toString()));
            return false;
        }
        if (!r.blob(bo, where, &blob.address, &blob.bytes))
            return false;
        d.blobs.append(blob);
    }

    // monitoring values per target, after the blobs: { "target": ..., <RigStatus fields> }
    QVector<QJsonObject> statuses;
    if (!objectList(root, QStringLiteral("status"), QStringLiteral("description"), &statuses, &present, error))
        return false;
    for (int i = 0; i < statuses.size(); ++i) {
        // A copy rather than a const reference, because take() below removes "target" from it.
        // What remains is just the status fields that RigStatus turns into writes.
        QJsonObject so = statuses.at(i);
        const QString where = QStringLiteral("status[%1]").arg(i);
        RigTarget target;
        QString why;
        if (!RigTarget::parse(so.take(QStringLiteral("target")).toString(), &target, &why)) {
            fail(error, QStringLiteral("%1: %2").arg(where, why));
            return false;
        }
        if (!d.hasTarget(target)) {
            fail(error, QStringLiteral("%1: no target %2 in the rig").arg(where, target.toString()));
            return false;
        }
        QVector<RigStatus::Write> writes;
        // Cards and devices have separate status formats, the same split readModel makes by kind.
        if (!(target.isCard() ? RigStatus::cardWrites(so, &writes, &why) : RigStatus::deviceWrites(so, &writes, &why))) {
            fail(error, QStringLiteral("%1.%2").arg(where, why));
            return false;
        }
        // Going into the same list as the blobs keeps status values behind them, wherever the two
        // sections stand in the JSON.
        for (const RigStatus::Write& w : writes)
            d.blobs.append(Blob{target, w.address, w.bytes});
    }

    // faults, armed at rig time 0
    QVector<QJsonObject> faults;
    if (!objectList(root, QStringLiteral("faults"), QStringLiteral("description"), &faults, &present, error))
        return false;
    for (int i = 0; i < faults.size(); ++i) {
        RigFault f;
        QString why;
        // The error text gets the fault's place in the list, so the third entry is reported as
        // faults[2].
        if (!RigFault::fromJson(faults.at(i), 0, &f, &why)) {
            fail(error, QStringLiteral("faults[%1]: %2").arg(i).arg(why));
            return false;
        }
        d.faults.append(f);
    }

    // state file
    QString state;
    if (!RigJson::text(root, QStringLiteral("stateFile"), QString(), &state, QStringLiteral("description"), error))
        return false;
    // "auto" is a keyword, not a file name; a file really called auto can be given as "./auto".
    // The location depends on the application's name in Qt, so programs with different names get
    // different state files. With no text at all, stateFile keeps its default.
    if (state == QLatin1String("auto")) {
        d.stateFile = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                          .filePath(QStringLiteral("rig.state.json"));
    } else if (!state.isEmpty()) {
        if (QFileInfo(state).isRelative() && baseDir.isEmpty()) {
            fail(error, QStringLiteral("stateFile: a relative path needs a description folder"));
            return false;
        }
        d.stateFile = QFileInfo(state).isRelative() ? QDir(baseDir).filePath(state) : state;
    }

    // Must come after the last blob file has been read, or that file's contents would be missing
    // from the fingerprint. A SHA-1 in hex is 40 characters long.
    d.fingerprint = hash.result().toHex();
    *out = d;
    return true;
}
