#include "SeamDataSerializer.h"

#include "AdjustRectInfo.h"
#include "AdjustRectZone.h"
#include "CabinetAdjustKeeper.h"
#include "SeamAdjustDataInLine.h"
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

const QString ZoneName = QStringLiteral("AdjustRectZone");
const QString SeamName = QStringLiteral("AdjustSeam");
const QString CabinetName = QStringLiteral("CabinetInfo");
const QString DeviceName = QStringLiteral("DeviceBaseInfo");
const QString KeeperName = QStringLiteral("CabinetAdjustKeeper");
const QString RectName = QStringLiteral("AdjustRectInfo");

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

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
    CabinetInfo working;
    for (const CabinetInfo* cabinet : found->findChildren<CabinetInfo*>(CabinetName)) {
        working = *cabinet;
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
    QObject root;
    root.setObjectName(QStringLiteral("SeamAdjustRectZone"));
    for (const AdjustRectZone* zone : zones) {
        auto* copy = new AdjustRectZone();
        *copy = *zone;
        copy->clearTargetSeams();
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

bool SeamDataSerializer::loadRectZones(const QByteArray& json, QList<AdjustRectZone*>& zones)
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
    return true;
}

bool SeamDataSerializer::isWritableRect(float factor, qint64 x, qint64 y, qint64 width, qint64 height)
{
    // The card takes 16-bit positions and sizes, and a factor as a signed
    // 16-bit coefficient of 2048 per unit; the window's factors stay far
    // below (0.3 to 1.2 a step).
    constexpr qint64 Positions = 0x10000;
    return std::isfinite(factor) && factor >= 0.0f && double(factor) * 2048.0 < 32768.0 && x >= 0 && y >= 0
           && width >= 0 && height >= 0 && x + width <= Positions && y + height <= Positions;
}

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

bool SeamDataSerializer::loadWorkingCopy(const QByteArray& json, QList<CabinetAdjustKeeper*>& keepers)
{
    if (!loadKeepers(json, keepers))
        return false;
    for (const CabinetAdjustKeeper* keeper : qAsConst(keepers)) {
        for (const AdjustRectData& rect : keeper->rects()) {
            if (isWritableRect(rect.AdjustValue, rect.X, rect.Y, rect.Width, rect.Height))
                continue;
            qCWarning(lcSeam).nospace() << "SeamDataSerializer: working copy refused: a rectangle (" << rect.X << ", "
                                        << rect.Y << ", " << rect.Width << " x " << rect.Height << ") with the factor "
                                        << rect.AdjustValue << " that the window never writes";
            qDeleteAll(keepers);
            keepers.clear();
            return false;
        }
    }
    return true;
}

QByteArray SeamDataSerializer::container(const QString& name, const QByteArray& json)
{
    const QByteArray utf8 = name.toUtf8();
    QByteArray bytes;
    bytes.reserve(16 + utf8.size() + 1 + json.size());
    appendBig32(bytes, quint32(Magic));
    appendBig32(bytes, quint32(Version));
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
    if (nameSize > quint32(MaxNameSize)) {
        setError(error, tr("边缝数据文件中的名称无效。"));
        return false;
    }
    qint64 at = 12;
    if (at + nameSize + 4 > size) {
        setError(error, tr("边缝数据文件不完整。"));
        return false;
    }
    QByteArray rawName(bytes.constData() + at, int(nameSize));
    if (nameSize > 0) {
        // The stored name ends in its zero byte and holds no other.
        if (rawName.back() != '\0' || rawName.indexOf('\0') != rawName.size() - 1) {
            setError(error, tr("边缝数据文件中的名称无效。"));
            return false;
        }
        rawName.chop(1);
    }
    const QString decoded = QString::fromUtf8(rawName);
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
    if (!SafeFile::write(path, container(QFileInfo(path).baseName(), json), &why)) {
        qCWarning(lcSeam).noquote() << "SeamDataSerializer:" << why;
        setError(error, tr("无法写入边缝数据文件：%1").arg(why));
        return false;
    }
    return true;
}
