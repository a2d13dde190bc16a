#include "ScannerCardFileManager.h"

#include "HWBinDataBlockInfo.h"
#include "HWBinFileHeadInfo.h"
#include "HwBridgeLog.h"
#include "SerializerCfg.h"

#include "PackageBase.h"
#include "SerializeToXML.h"

#include "SafeFile.h"

#include <QFile>

#include <climits>

namespace {
// A card configuration file holds a few blocks: far below this.
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
} // namespace

namespace {

const QByteArray kTag = QByteArrayLiteral("RCCB");
const QByteArray kVersion = QByteArrayLiteral("1.0");
const QString kBlockName = QStringLiteral("HWBinDataBlockInfo");
const QString kHolderName = QStringLiteral("SerializerCfg");

// Byte i of `bytes`, 0 past either end.
quint8 byteAt(const QByteArray& bytes, qint64 i)
{
    return i >= 0 && i < bytes.size() ? quint8(bytes.at(int(i))) : 0;
}

// The data bytes a block puts into the file.
QByteArray writtenData(const HWBinDataBlockInfo& block)
{
    return block.Data.left(qMax(block.RealDataLength, 0));
}

struct StandardEntry
{
    int reg;
    int length;
    int timeout;
    int preset; // -1: read from the card
};

// The order is the order of the writes on the card.
const StandardEntry kStandardList[] = {
    {0x02000101, 1, 25, 0x20},    {0x03000800, 2048, 0, -1}, {0x02000104, 1, 0, 0x00},
    {0x02000000, 83, 0, -1},      {0x02000054, 70, 0, -1},   {0x0200009B, 100, 0, -1},
    {0x02000130, 34, 0, -1},      {0x0E000000, 256, 0, -1},  {0x0F000000, 256, 0, -1},
    {0x10000000, 256, 0, -1},     {0x03000000, 160, 0, -1},  {0x04000000, 2048, 0, -1},
    {0x05000000, 1024, 0, -1},    {0x01000019, 11, 0, -1},   {0x01000019, 11, 0, -1},
    {0x0100005E, 11, 0, -1},      {0x0100005E, 11, 0, -1},   {0x0200016B, 1, 0, 0x00},
    {0x03002000, 32, 0, -1},      {0x03000780, 68, 0, -1},   {0x02000100, 1, 0, 0x00},
    {0x02000102, 1, 0, 0x00},     {0x02000101, 1, 0, 0x00},  {0x02000101, 1, 0, 0x01},
    {0x01000012, 1, 2000, 0x00},  {0x02000165, 1, 0, 0x00},  {0x02000166, 1, 0, 0x00},
};

} // namespace

// ---- Numbers ------------------------------------------------------------------------

quint16 ScannerCardFileManager::calculateCheckCode(const QByteArray& bytes, int start, int count)
{
    quint32 sum = CheckCodeBase;
    for (qint64 i = 0; i < count; ++i)
        sum += byteAt(bytes, qint64(start) + i);
    return quint16(sum);
}

int ScannerCardFileManager::convertArrayToInt(const QByteArray& bytes, int start, int count)
{
    quint32 value = 0;
    for (int i = qMin(count, 4) - 1; i >= 0; --i)
        value = (value << 8) | byteAt(bytes, qint64(start) + i);
    return int(value);
}

QByteArray ScannerCardFileManager::convertIntToArray(int value, int count)
{
    QByteArray bytes;
    const quint32 bits = quint32(value);
    for (int i = 0; i < count; ++i)
        bytes.append(char(i < 4 ? (bits >> (8 * i)) & 0xFF : 0));
    return bytes;
}

// ---- Writing ------------------------------------------------------------------------

bool ScannerCardFileManager::parseByteToData(const HWBinDataBlockInfo* block, QByteArray& bytes)
{
    bytes.clear();
    if (!block)
        return false;
    const QByteArray data = writtenData(*block);
    bytes.append(convertIntToArray(HWBinDataBlockInfo::HeaderLength + data.size(), 4));
    bytes.append(convertIntToArray(block->Type, 2));
    bytes.append(convertIntToArray(block->Register, 4));
    bytes.append(convertIntToArray(data.size(), 4));
    bytes.append(convertIntToArray(block->Timeout, 2));
    bytes.append(QByteArray(16, '\0'));
    bytes.append(data);
    return true;
}

bool ScannerCardFileManager::ParseAllBlockDataToBytes(const QList<HWBinDataBlockInfo*>& blocks, QByteArray& bytes)
{
    QByteArray one;
    for (const HWBinDataBlockInfo* block : blocks) {
        if (parseByteToData(block, one))
            bytes.append(one);
    }
    return true;
}

bool ScannerCardFileManager::creatScannerCardFile(const QString& path, const QList<HWBinDataBlockInfo*>& blocks)
{
    QByteArray body;
    ParseAllBlockDataToBytes(blocks, body);
    if (body.size() > INT_MAX - FileHeaderLength) {
        qCWarning(lcHwBridge) << "ScannerCardFileManager: configuration of" << body.size() << "bytes is too large for"
                              << path;
        return false;
    }

    QByteArray file = kTag;
    file.append(convertIntToArray(FileHeaderLength + body.size(), 4));
    file.append(convertIntToArray(calculateCheckCode(body, 0, body.size()), 2));
    file.append(kVersion);
    file.append(QByteArray(FileHeaderLength - file.size(), '\0'));
    file.append(body);

    QString why;
    if (!SafeFile::write(PackageBase::localFilePath(path), file, &why)) {
        qCWarning(lcHwBridge).noquote() << "ScannerCardFileManager: cannot write" << why;
        return false;
    }
    return true;
}

// ---- Reading ------------------------------------------------------------------------

bool ScannerCardFileManager::checkFileHeaderInfo(const QByteArray& bytes, HWBinFileHeadInfo& head)
{
    // The tag is read as text up to its first zero byte.
    QByteArray tag = bytes.left(4);
    const int zero = tag.indexOf('\0');
    if (zero >= 0)
        tag.truncate(zero);
    if (tag != kTag) {
        qCWarning(lcHwBridge) << "ScannerCardFileManager: not a receiving-card configuration, the tag is" << tag;
        return false;
    }
    head.fileLength = convertArrayToInt(bytes, 4, 4);
    head.checkCode = quint16(convertArrayToInt(bytes, 8, 2));
    QByteArray version = bytes.mid(10, 3);
    const int end = version.indexOf('\0');
    if (end >= 0)
        version.truncate(end);
    head.version = QString::fromLatin1(version);

    const int bodyLength = qMax(bytes.size() - FileHeaderLength, 0);
    const quint16 expected = calculateCheckCode(bytes, FileHeaderLength, bodyLength);
    if (head.checkCode != expected) {
        qCWarning(lcHwBridge, "ScannerCardFileManager: check code 0x%04X, the blocks give 0x%04X", head.checkCode,
                  expected);
        return false;
    }
    return true;
}

bool ScannerCardFileManager::parseBlockData(const QByteArray& bytes, int offset, HWBinDataBlockInfo* block)
{
    if (!block || offset < 0)
        return false;
    block->BlockTotal = convertArrayToInt(bytes, offset, 4);
    block->Type = uchar(byteAt(bytes, qint64(offset) + 4));
    block->Register = convertArrayToInt(bytes, offset + 6, 4);
    block->RealDataLength = convertArrayToInt(bytes, offset + 10, 4);
    block->Timeout = convertArrayToInt(bytes, offset + 14, 2);
    block->Data.clear();

    const qint64 room = qint64(bytes.size()) - offset;
    if (block->BlockTotal < HWBinDataBlockInfo::HeaderLength || block->BlockTotal > room) {
        qCWarning(lcHwBridge, "ScannerCardFileManager: the block at %d claims %d bytes, %lld are left", offset,
                  block->BlockTotal, room);
        return false;
    }
    if (block->RealDataLength < 0 || block->RealDataLength > block->BlockTotal - HWBinDataBlockInfo::HeaderLength) {
        qCWarning(lcHwBridge, "ScannerCardFileManager: the block at %d claims %d data bytes in a block of %d", offset,
                  block->RealDataLength, block->BlockTotal);
        return false;
    }
    block->Data = bytes.mid(offset + HWBinDataBlockInfo::HeaderLength, block->RealDataLength);
    return true;
}

bool ScannerCardFileManager::ParseAllBlockData(const QByteArray& bytes, QList<HWBinDataBlockInfo*>& blocks)
{
    QList<HWBinDataBlockInfo*> parsed;
    int offset = FileHeaderLength;
    while (offset < bytes.size()) {
        auto* block = new HWBinDataBlockInfo;
        if (!parseBlockData(bytes, offset, block)) {
            delete block;
            qDeleteAll(parsed);
            return false;
        }
        // Every sound block is at least a header long, so the walk ends.
        offset += block->BlockTotal;
        if (block->RealDataLength == 0)
            delete block;
        else
            parsed.append(block);
    }
    blocks.append(parsed);
    return true;
}

bool ScannerCardFileManager::loadScannerCardData(const QByteArray& bytes, QList<HWBinDataBlockInfo*>& blocks)
{
    HWBinFileHeadInfo head;
    if (!checkFileHeaderInfo(bytes, head))
        return false;
    return ParseAllBlockData(bytes, blocks);
}

bool ScannerCardFileManager::loadScannerCardFile(const QString& path, QList<HWBinDataBlockInfo*>& blocks)
{
    QFile in(PackageBase::localFilePath(path));
    if (!in.exists()) {
        qCWarning(lcHwBridge).noquote() << "ScannerCardFileManager: no file" << path;
        return false;
    }
    QString refused;
    if (SafeFile::check(in.fileName(), MaxFileBytes, &refused) != SafeFile::ReadStatus::Ok) {
        qCWarning(lcHwBridge).noquote() << "ScannerCardFileManager: refused" << refused;
        return false;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        qCWarning(lcHwBridge).noquote() << "ScannerCardFileManager: cannot read" << path << ":" << in.errorString();
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        qCWarning(lcHwBridge).noquote() << "ScannerCardFileManager: reading" << path << "failed:" << in.errorString();
        return false;
    }
    if (!loadScannerCardData(bytes, blocks)) {
        qCWarning(lcHwBridge).noquote() << "ScannerCardFileManager: not loaded:" << path;
        return false;
    }
    return true;
}

// ---- XML description ----------------------------------------------------------------

void ScannerCardFileManager::SerializerToXml(const QString& path, const QList<HWBinDataBlockInfo*>& blocks)
{
    SerializerCfg holder;
    for (const HWBinDataBlockInfo* block : blocks) {
        if (block)
            holder.addBlock(block->clone());
    }
    SerializeToXML writer;
    if (!writer.saveXml(&holder, PackageBase::localFilePath(path), QStringList(), false, true))
        qCWarning(lcHwBridge).noquote() << "ScannerCardFileManager: the block description was not written to" << path;
}

void ScannerCardFileManager::SerializerFormXml(const QString& path, QList<HWBinDataBlockInfo*>& blocks)
{
    Serializer::ObjectFactory factory;
    factory.insert(kBlockName, []() -> QObject* { return new HWBinDataBlockInfo; });
    factory.insert(kHolderName, []() -> QObject* { return new SerializerCfg; });

    SerializerCfg holder;
    SerializeToXML reader;
    if (!reader.loadXml(&holder, PackageBase::localFilePath(path), factory)) {
        qCWarning(lcHwBridge).noquote() << "ScannerCardFileManager: no block description read from" << path;
        return;
    }
    const QList<QObject*> found = holder.findChildren<QObject*>(kBlockName, Qt::FindChildrenRecursively);
    for (const QObject* object : found) {
        if (const auto* block = qobject_cast<const HWBinDataBlockInfo*>(object)) {
            blocks.append(block->clone());
            continue;
        }
        // Another class under the block's name: take the five values it has.
        auto* copy = new HWBinDataBlockInfo;
        copy->BlockTotal = object->property("BlockTotal").toInt();
        copy->Type = uchar(object->property("Type").toUInt());
        copy->Register = object->property("Register").toInt();
        copy->RealDataLength = object->property("RealDataLength").toInt();
        const QVariant timeout = object->property("Timeout");
        if (timeout.isValid())
            copy->Timeout = timeout.toInt();
        blocks.append(copy);
    }
}

// ---- Standard list ------------------------------------------------------------------

QList<HWBinDataBlockInfo*> ScannerCardFileManager::standardBlockList()
{
    QList<HWBinDataBlockInfo*> blocks;
    for (const StandardEntry& entry : kStandardList) {
        QByteArray data;
        if (entry.preset >= 0)
            data = QByteArray(1, char(entry.preset));
        blocks.append(new HWBinDataBlockInfo(HWBinDataBlockInfo::HeaderLength + entry.length, 1, entry.reg,
                                             entry.length, entry.timeout, data));
    }
    return blocks;
}
