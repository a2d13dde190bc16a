/*
 * Turns zones or cabinet keepers into compact JSON and back, and wraps that text in the bytes of a
 * seam file. Saving runs from copies under a temporary root object to a JSON text, which
 * writeSajFile puts into a container. Reading runs the other way: readSajFile unpacks the text
 * through parseContainer, then loadRectZones or loadWorkingCopy rebuilds objects from it. Both of
 * these loaders end in rectRefusal, the common check of a factor and a rectangle. Nothing is kept
 * between calls; results travel through the caller's arguments.
 */
#include "SeamDataSerializer.h"

#include "AdjustRectInfo.h"
#include "AdjustRectZone.h"
#include "CabinetAdjustKeeper.h"
#include "SeamAdjustDataInLine.h"
#include "SeamAreaRecord.h"
#include "SeamLog.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "SerializeToJson.h"

#include <cmath>
#include "Serializer.h"

#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <memory>

namespace {

// These names tie the JSON to the classes. The loaders use them both as factory keys and in
// findChildren, so changing one stops objects in existing files from being found.
const QString ZoneName = QStringLiteral("AdjustRectZone");
const QString SeamName = QStringLiteral("AdjustSeam");
const QString CabinetName = QStringLiteral("CabinetInfo");
const QString DeviceName = QStringLiteral("DeviceBaseInfo");
const QString KeeperName = QStringLiteral("CabinetAdjustKeeper");
const QString RectName = QStringLiteral("AdjustRectInfo");

// Accepts a null target, so the functions below can report a reason without testing whether the
// caller wants it.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Writes the highest byte first on any machine: 123 becomes 00 00 00 7B.
void appendBig32(QByteArray& bytes, quint32 value)
{
    char b[4];
    qToBigEndian(value, b);
    bytes.append(b, 4);
}

// The cabinet record of a found zone or keeper: every cabinet object below
// it in search order, each followed by the device objects below that one;
// the last ones found win.
void readCabinet(const QObject* found, CabinetInfo* into)
{
    // Collected in a local and assigned once at the end. When there is no cabinet below found,
    // into is assigned a default CabinetInfo instead of keeping what it held.
    CabinetInfo working;
    for (const CabinetInfo* cabinet : found->findChildren<CabinetInfo*>(CabinetName)) {
        working = *cabinet;
        // Has to follow the assignment above, so that a device object found below the cabinet has
        // the last word.
        for (const DeviceBaseInfo* device : cabinet->findChildren<DeviceBaseInfo*>(DeviceName))
            *working.getDeviceInfo() = *device;
    }
    *into = working;
}

} // namespace

SeamDataSerializer::SeamDataSerializer(QObject* parent)
    : QObject(parent)
{
}

bool SeamDataSerializer::saveRectZones(const QList<AdjustRectZone*>& zones, QByteArray& json)
{
    json.clear();
    // Lives on the stack and becomes the parent of the copies, so its destructor deletes them when
    // the function returns.
    QObject root;
    root.setObjectName(QStringLiteral("SeamAdjustRectZone"));
    for (const AdjustRectZone* zone : zones) {
        // The steps below drop the target seams, set a name and run prepareForSave. They work on a
        // copy because the caller's zones are still in use and must not change.
        auto* copy = new AdjustRectZone();
        *copy = *zone;
        copy->clearTargetSeams();
        // loadRectZones looks zones up by exactly this object name.
        copy->setObjectName(ZoneName);
        copy->prepareForSave();
        copy->setParent(&root);
    }
    SerializeToJson::saveJson(&root, json, QJsonDocument::Compact);
    return true;
}

bool SeamDataSerializer::saveKeepers(const QList<CabinetAdjustKeeper*>& keepers, QByteArray& json)
{
    json.clear();
    QObject root;
    for (const CabinetAdjustKeeper* keeper : keepers) {
        auto* copy = new CabinetAdjustKeeper(*keeper);
        copy->prepareForSave();
        copy->setParent(&root);
    }
    SerializeToJson::saveJson(&root, json, QJsonDocument::Compact);
    return true;
}

// The list must own its zones: they are deleted and replaced, even when the new text is then
// refused. Parsed objects belong to the local root and die with it, so each is copied field by
// field into a zone made with new, which the caller has to delete.
bool SeamDataSerializer::loadRectZones(const QByteArray& json, QList<AdjustRectZone*>& zones, QString* why)
{
    Serializer::ObjectFactory factory;
    factory.insert(ZoneName, [] { return new AdjustRectZone(); });
    factory.insert(CabinetName, [] { return new CabinetInfo(); });
    factory.insert(SeamName, [] { return new SeamAdjustDataInLine(); });
    factory.insert(DeviceName, [] { return new DeviceBaseInfo(); });
    QObject root;
    SerializeToJson::loadJson(&root, json, factory);
    qDeleteAll(zones);
    zones.clear();
    for (const AdjustRectZone* found : root.findChildren<AdjustRectZone*>(ZoneName)) {
        auto* zone = new AdjustRectZone();
        zone->RectNum = found->RectNum;
        zone->XInCab = found->XInCab;
        zone->YInCab = found->YInCab;
        zone->Width = found->Width;
        zone->Height = found->Height;
        readCabinet(found, zone->getCabinetInfo());
        QList<SeamAdjustDataInLine*> seams;
        for (const SeamAdjustDataInLine* seam : found->findChildren<SeamAdjustDataInLine*>(SeamName))
            seams.append(new SeamAdjustDataInLine(seam->Type, seam->StartIndex, seam->EndIndex, seam->AdjustValue));
        zone->appendAdjustSeams(seams);
        zones.append(zone);
    }
    // Every seam goes to a card as it stands once the window sends.
    for (const AdjustRectZone* zone : qAsConst(zones)) {
        for (const SeamAdjustDataInLine* seam : zone->getAdjustSeamList()) {
            const QString refused = seamRefusal(*zone, *seam);
            if (refused.isEmpty())
                continue;
            qCWarning(lcSeam).noquote() << "SeamDataSerializer: zones refused, zone" << zone->RectNum
                                        << "has a seam the window never writes:" << refused;
            // The two-argument form of arg fills both places in one pass, so a percent sign with a
            // digit inside RectNum is not taken for a place marker.
            setError(why, tr("调节分区 %1：%2").arg(zone->RectNum, refused));
            // One refused seam drops the whole list, so a caller never gets part of a file's
            // zones.
            qDeleteAll(zones);
            zones.clear();
            return false;
        }
    }
    return true;
}

QString SeamDataSerializer::rectRefusal(double factor, qint64 x, qint64 y, qint64 width, qint64 height,
                                        qint64 cabinetWidth, qint64 cabinetHeight)
{
    // The factor is judged first; if the rectangle is bad as well, only the factor is reported.
    if (!SeamAreaRecord::isWritableFactor(factor))
        return tr("调节系数 %1 超出范围：换算后的系数须为 %2 至 %3。")
            .arg(factor)
            .arg(SeamAreaRecord::MinCoefficient)
            .arg(SeamAreaRecord::MaxCoefficient);
    const QString area = QStringLiteral("(%1, %2, %3 × %4)").arg(x).arg(y).arg(width).arg(height);
    if (width < 1 || height < 1)
        return tr("调节区域 %1 的大小无效。").arg(area);
    // The card's fields bound any cabinet.
    const qint64 right = qMin(cabinetWidth, CardPositions);
    const qint64 bottom = qMin(cabinetHeight, CardPositions);
    // The far edge is exclusive. In a cabinet 128 wide, x = 64 with width 64 ends at 128 and
    // passes, while x = 65 ends at 129 and is refused.
    if (x < 0 || y < 0 || x + width > right || y + height > bottom) {
        // With both sides at CardPositions or more, the limit that was hit is the card's own, so
        // the text names no cabinet size. Calls with the default limits end up here.
        if (cabinetWidth >= CardPositions && cabinetHeight >= CardPositions)
            return tr("调节区域 %1 超出接收卡的范围。").arg(area);
        return tr("调节区域 %1 超出箱体 (%2 × %3)。").arg(area).arg(cabinetWidth).arg(cabinetHeight);
    }
    return QString();
}

bool SeamDataSerializer::isWritableRect(float factor, qint64 x, qint64 y, qint64 width, qint64 height,
                                        qint64 cabinetWidth, qint64 cabinetHeight)
{
    // Goes through rectRefusal so that the yes or no answer and the message cannot drift apart.
    return rectRefusal(double(factor), x, y, width, height, cabinetWidth, cabinetHeight).isEmpty();
}

// Border indices leave out the corner cells, so index 0 lies one cell past the corner. In a 64 ×
// 64 zone at (64, 0), a left border from 0 to 61 gives x = 64, y = 1, width 1 and height 62; rows
// 0 and 63 belong to the corner types. An end before the start gives a height or width below 1,
// which rectRefusal turns down.
bool SeamDataSerializer::seamArea(const AdjustRectZone& zone, const SeamAdjustDataInLine& seam, qint64* x, qint64* y,
                                  qint64* width, qint64* height)
{
    // As the queue makes the rectangle of a seam.
    const qint64 x0 = zone.XInCab;
    const qint64 y0 = zone.YInCab;
    const qint64 w = zone.Width;
    const qint64 h = zone.Height;
    const qint64 s = seam.StartIndex;
    const qint64 e = seam.EndIndex;
    *width = 1;
    *height = 1;
    switch (seam.Type) {
    case SeamAdjustDataInLine::LeftBorder:
        *x = x0;
        *y = y0 + s + 1;
        *height = e - s + 1;
        return true;
    case SeamAdjustDataInLine::TopBorder:
        *x = x0 + s + 1;
        *y = y0;
        *width = e - s + 1;
        return true;
    case SeamAdjustDataInLine::RightBorder:
        *x = x0 + w - 1;
        *y = y0 + s + 1;
        *height = e - s + 1;
        return true;
    case SeamAdjustDataInLine::BottomBorder:
        *x = x0 + s + 1;
        *y = y0 + h - 1;
        *width = e - s + 1;
        return true;
    case SeamAdjustDataInLine::LeftTopPos:
        *x = x0;
        *y = y0;
        return true;
    case SeamAdjustDataInLine::RightTopPos:
        *x = x0 + w - 1;
        *y = y0;
        return true;
    case SeamAdjustDataInLine::LeftBottomPos:
        *x = x0;
        *y = y0 + h - 1;
        return true;
    case SeamAdjustDataInLine::RightBottomPos:
        *x = x0 + w - 1;
        *y = y0 + h - 1;
        return true;
    }
    // Reached when a type number matches no case. x and y have not been written then, so the
    // caller must not use them.
    return false;
}

QString SeamDataSerializer::seamRefusal(const AdjustRectZone& zone, const SeamAdjustDataInLine& seam,
                                        qint64 cabinetWidth, qint64 cabinetHeight)
{
    qint64 x = 0;
    qint64 y = 0;
    qint64 width = 0;
    qint64 height = 0;
    // Has to come before the range check, since an unknown type has no rectangle to judge.
    if (!seamArea(zone, seam, &x, &y, &width, &height))
        return tr("边缝类型 %1 无效。").arg(int(seam.Type));
    return rectRefusal(double(seam.AdjustValue), x, y, width, height, cabinetWidth, cabinetHeight);
}

QString SeamDataSerializer::zoneRefusal(const AdjustRectZone& zone, qint64 cabinetWidth, qint64 cabinetHeight)
{
    // Widened to 64 bits before the additions below, so that large 32-bit values from a file do
    // not wrap around and slip under the limit.
    const qint64 x = zone.XInCab;
    const qint64 y = zone.YInCab;
    const qint64 width = zone.Width;
    const qint64 height = zone.Height;
    const QString place = QStringLiteral("%1 (%2, %3, %4 × %5)").arg(zone.RectNum).arg(x).arg(y).arg(width).arg(height);
    if (width < 1 || height < 1)
        return tr("调节分区 %1 的大小无效。").arg(place);
    if (x < 0 || y < 0 || x + width > cabinetWidth || y + height > cabinetHeight)
        return tr("调节分区 %1 超出箱体 (%2 × %3)。").arg(place).arg(cabinetWidth).arg(cabinetHeight);
    // Looked at only after the zone itself has passed. The first refused seam ends the search, and
    // its reason is prefixed with the zone's RectNum.
    for (const SeamAdjustDataInLine* seam : zone.getAdjustSeamList()) {
        const QString refused = seamRefusal(zone, *seam, cabinetWidth, cabinetHeight);
        if (!refused.isEmpty())
            return tr("调节分区 %1：%2").arg(zone.RectNum, refused);
    }
    return QString();
}

// The list must own its keepers. It is emptied before the text is parsed, so it is also empty when
// the result is false. Factors and rectangles are taken over unchecked; loadWorkingCopy adds the
// checks.
bool SeamDataSerializer::loadKeepers(const QByteArray& json, QList<CabinetAdjustKeeper*>& keepers)
{
    Serializer::ObjectFactory factory;
    factory.insert(KeeperName, [] { return new CabinetAdjustKeeper(); });
    factory.insert(RectName, [] { return new AdjustRectInfo(); });
    factory.insert(CabinetName, [] { return new CabinetInfo(); });
    factory.insert(DeviceName, [] { return new DeviceBaseInfo(); });
    QObject root;
    qDeleteAll(keepers);
    keepers.clear();
    // A text that is no JSON object is no seam data, not an empty one.
    if (!SerializeToJson::loadJson(&root, json, factory))
        return false;
    for (const CabinetAdjustKeeper* found : root.findChildren<CabinetAdjustKeeper*>(KeeperName)) {
        auto* keeper = new CabinetAdjustKeeper();
        readCabinet(found, keeper->getCabinetInfo());
        CabinetAdjustKeeper::Rects rects;
        for (const AdjustRectInfo* rect : found->findChildren<AdjustRectInfo*>(RectName)) {
            AdjustRectInfo copy;
            copy.AdjustValue = rect->AdjustValue;
            copy.setGeometry(rect->X, rect->Y, rect->Width, rect->Height);
            rects.append(copy.data());
        }
        keeper->appendRectData(rects);
        keepers.append(keeper);
    }
    return true;
}

bool SeamDataSerializer::loadWorkingCopy(const QByteArray& json, QList<CabinetAdjustKeeper*>& keepers, QString* why)
{
    if (!loadKeepers(json, keepers)) {
        setError(why, tr("文件中没有边缝数据。"));
        return false;
    }
    for (const CabinetAdjustKeeper* keeper : qAsConst(keepers)) {
        for (const AdjustRectData& rect : keeper->rects()) {
            // Uses the default limits, so a rectangle is measured against the card's range of
            // 65536 and not against the size of the keeper's own cabinet.
            const QString refused = rectRefusal(double(rect.AdjustValue), rect.X, rect.Y, rect.Width, rect.Height);
            if (refused.isEmpty())
                continue;
            qCWarning(lcSeam).nospace() << "SeamDataSerializer: working copy refused: a rectangle (" << rect.X << ", "
                                        << rect.Y << ", " << rect.Width << " x " << rect.Height << ") with the factor "
                                        << rect.AdjustValue << " that the window never writes";
            setError(why, refused);
            qDeleteAll(keepers);
            keepers.clear();
            return false;
        }
    }
    return true;
}

// The name "wall" with the text "{}" gives 23 bytes: 12 for magic, version and name length, 5 for
// the name with its zero byte, 4 for the text length and 2 for the text.
QByteArray SeamDataSerializer::container(const QString& name, const QByteArray& json)
{
    const QByteArray utf8 = name.toUtf8();
    QByteArray bytes;
    bytes.reserve(16 + utf8.size() + 1 + json.size());
    appendBig32(bytes, quint32(Magic));
    appendBig32(bytes, quint32(Version));
    // The stored length counts the zero byte; parseContainer expects it as the last byte of the
    // name.
    appendBig32(bytes, quint32(utf8.size() + 1));
    bytes.append(utf8);
    bytes.append('\0');
    appendBig32(bytes, quint32(json.size()));
    bytes.append(json);
    return bytes;
}

bool SeamDataSerializer::parseContainer(const QByteArray& bytes, QByteArray& json, QString& name, QString* error)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    // The size test must stay on the left: it guarantees the eight bytes that this read and the
    // version read below need.
    if (size < 8 || qFromBigEndian<qint32>(data) != Magic) {
        setError(error, tr("不是边缝数据文件。"));
        return false;
    }
    const qint32 version = qFromBigEndian<qint32>(data + 4);
    if (version != Version) {
        setError(error, tr("边缝数据文件的版本 %1 不受支持。").arg(version));
        return false;
    }
    if (size < 12) {
        setError(error, tr("边缝数据文件不完整。"));
        return false;
    }
    const quint32 nameSize = qFromBigEndian<quint32>(data + 8);
    // The limit includes the closing zero byte, so the name itself can have at most 1023 bytes of
    // UTF-8.
    if (nameSize > quint32(MaxNameSize)) {
        setError(error, tr("边缝数据文件中的名称无效。"));
        return false;
    }
    qint64 at = 12;
    // The extra 4 stands for the text length behind the name, which makes the later read of
    // textSize stay inside the data. The sum is 64-bit and cannot wrap.
    if (at + nameSize + 4 > size) {
        setError(error, tr("边缝数据文件不完整。"));
        return false;
    }
    QByteArray rawName(bytes.constData() + at, int(nameSize));
    // A length of 0 passes as an empty name, and so does a length of 1 that holds just the zero
    // byte.
    if (nameSize > 0) {
        // The stored name ends in its zero byte and holds no other.
        if (rawName.back() != '\0' || rawName.indexOf('\0') != rawName.size() - 1) {
            setError(error, tr("边缝数据文件中的名称无效。"));
            return false;
        }
        rawName.chop(1);
    }
    const QString decoded = QString::fromUtf8(rawName);
    // The decoded text is checked because bytes that are not valid UTF-8 turn into the replacement
    // character there. Refusing both slashes keeps path separators out of the name.
    for (const QChar c : decoded) {
        if (c.category() == QChar::Other_Control || c == QLatin1Char('/') || c == QLatin1Char('\\')
            || c == QChar::ReplacementCharacter) {
            setError(error, tr("边缝数据文件中的名称无效。"));
            return false;
        }
    }
    at += nameSize;
    const quint32 textSize = qFromBigEndian<quint32>(data + at);
    at += 4;
    QByteArray text;
    // All bits set is how QDataStream marks a null QByteArray: no bytes follow, and text stays
    // null.
    if (textSize != 0xFFFFFFFFu) {
        if (at + qint64(textSize) > size) {
            setError(error, tr("边缝数据文件不完整。"));
            return false;
        }
        text = bytes.mid(int(at), int(textSize));
        at += textSize;
    }
    if (at != size) {
        setError(error, tr("边缝数据文件末尾有多余的数据。"));
        return false;
    }
    // The outputs are touched only after every check has passed, so a refusal leaves both as they
    // were. Since name is appended to, pass an empty string to get the stored name alone.
    json = text;
    name.append(decoded);
    return true;
}

bool SeamDataSerializer::readSajFile(const QString& path, QByteArray& json, QString& name, QString* error)
{
    QByteArray bytes;
    QString refused;
    switch (SafeFile::read(path, MaxFileSize, &bytes, &refused)) {
    case SafeFile::ReadStatus::Ok:
        break;
    case SafeFile::ReadStatus::Missing:
        setError(error, tr("边缝数据文件不存在：%1").arg(path));
        return false;
    case SafeFile::ReadStatus::TooLarge:
        setError(error, tr("边缝数据文件过大。"));
        return false;
    case SafeFile::ReadStatus::NotRegular:
    case SafeFile::ReadStatus::Unreadable:
        setError(error, tr("无法打开边缝数据文件：%1").arg(refused));
        return false;
    }
    // A local text, so that the log line has the reason even when the caller passed no error.
    QString why;
    if (!parseContainer(bytes, json, name, &why)) {
        qCWarning(lcSeam).noquote() << "SeamDataSerializer:" << path << "refused:" << why;
        setError(error, why);
        return false;
    }
    return true;
}

bool SeamDataSerializer::writeSajFile(const QByteArray& json, const QString& path, QString* error)
{
    QString why;
    // baseName stops at the first dot, so a path ending in "wall.v2.saj" stores the name "wall".
    if (!SafeFile::write(path, container(QFileInfo(path).baseName(), json), &why)) {
        qCWarning(lcSeam).noquote() << "SeamDataSerializer:" << why;
        setError(error, tr("无法写入边缝数据文件：%1").arg(why));
        return false;
    }
    return true;
}
