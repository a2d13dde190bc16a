#include "VellCurrencyCommon.h"

#include "LinkClientLog.h"
#include "PackageBase.h"

#include "SafeFile.h"
#include "StoredSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QtGlobal>

#include <climits>
#include <cmath>
#include <cstring>

namespace {

QString lineContent(const QString &line)
{
    const int open = line.indexOf(QLatin1Char('>'));
    if (open < 0)
        return QString();
    const int close = line.indexOf(QLatin1Char('<'), open + 1);
    if (close < 0)
        return QString();
    return line.mid(open + 1, close - open - 1);
}

int hexOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    return ok ? value : 0;
}

// Installations may change the key, so it lives in the settings; it only
// hides the program files' bytes from casual reading.
unsigned char programEditionKey()
{
    return static_cast<unsigned char>(StoredSettings::byte(StoredSettings::ProgramEditionKey));
}

bool isOmniBOrC(VellEnumDefine::KDCardType type)
{
    return type == VellEnumDefine::OmniB || type == VellEnumDefine::OmniC;
}

const int FrameRates[] = {24, 25, 30, 48, 50, 60, 72, 85, 100, 120};
constexpr int FrameRateCount = int(sizeof(FrameRates) / sizeof(FrameRates[0]));

} // namespace

VellCurrencyCommon::VellCurrencyCommon() = default;

bool VellCurrencyCommon::ArrayCopy(QByteArray source, int sourceIndex, QByteArray *target,
                                   int targetIndex, int count)
{
    if (qint64(source.size()) < qint64(sourceIndex) + count)
        return false;
    if (count <= 0)
        return true;
    if (!target || sourceIndex < 0 || targetIndex < 0)
        return false;
    const qint64 end = qint64(targetIndex) + count;
    if (end > INT_MAX)
        return false;
    const int oldSize = target->size();
    if (end > oldSize) {
        // A gap between the old end and the target index is zero-filled
        // rather than left uninitialised.
        target->resize(int(end));
        std::memset(target->data() + oldSize, 0, size_t(end - oldSize));
    }
    std::memcpy(target->data() + targetIndex, source.constData() + sourceIndex, size_t(count));
    return true;
}

bool VellCurrencyCommon::setBytesFromInt(QByteArray *array, int index, int count, int value,
                                         int *nextIndex)
{
    if (nextIndex)
        *nextIndex = index + count;
    // More than four bytes of an int have no meaning; refuse them.
    if (!array || count <= 0 || count > 4 || index < 0
        || qint64(array->size()) < qint64(index) + count)
        return false;
    const quint32 bits = quint32(value);
    for (int k = 0; k < count; ++k)
        (*array)[index + k] = char((bits >> (8 * k)) & 0xFF);
    return true;
}

int VellCurrencyCommon::getVauleFromBytes(QByteArray array, int index, int count, int *nextIndex)
{
    if (index < 0 || qint64(array.size()) < qint64(index) + count)
        return 0;
    if (nextIndex)
        *nextIndex = index + count;
    if (count <= 0 || count > 4)
        return 0;
    quint32 bits = 0;
    for (int k = 0; k < count; ++k)
        bits |= quint32(quint8(array.at(index + k))) << (8 * k);
    return int(bits);
}

int VellCurrencyCommon::DectoBCD(int number)
{
    if (number > 99 || number < 0)
        return -1;
    return ((number / 10) << 4) + number % 10;
}

int VellCurrencyCommon::BCDtoDec(int code)
{
    return (code & 0xF) + ((code >> 4) & 0xF) * 10;
}

bool VellCurrencyCommon::CalculateSum(QByteArray *block)
{
    if (!block || block->size() < 128)
        return false;
    const auto closeBlock = [block](int first) {
        unsigned sum = 0;
        for (int i = first; i < first + 127; ++i)
            sum += quint8(block->at(i));
        (*block)[first + 127] = char((0x100 - (sum & 0xFF)) & 0xFF);
    };
    closeBlock(0);
    if (block->size() >= 256)
        closeBlock(128);
    return true;
}

QString VellCurrencyCommon::GetVerInfo(QByteArray bytes)
{
    QStringList parts;
    parts.reserve(bytes.size());
    for (const char byte : qAsConst(bytes))
        parts << QString::number(quint8(byte), 16);
    return parts.join(QLatin1Char('.'));
}

QString VellCurrencyCommon::GetRemarks(QByteArray bytes)
{
    if (bytes.isNull())
        return QString();
    int length = bytes.indexOf('\0');
    if (length < 0)
        length = bytes.size();
    const QString text = QString::fromUtf8(bytes.constData(), length);
    return text.isNull() ? QString(QLatin1String("")) : text;
}

VellEnumDefine::KDCardType VellCurrencyCommon::modelIdToKDCarType(int modelId)
{
    const quint16 kind = quint16(quint32(modelId) & 0xFFFF);
    switch (kind) {
    case VellEnumDefine::CorvaM:
    case VellEnumDefine::HDMICard:
    case VellEnumDefine::TVCard:
    case VellEnumDefine::VirtualSender:
    case VellEnumDefine::Scanner:
    case VellEnumDefine::VeloraHD:
    case VellEnumDefine::VantaA:
    case VellEnumDefine::TarnB:
    case VellEnumDefine::TarnC:
    case VellEnumDefine::PrylA:
    case VellEnumDefine::PrylB:
    case VellEnumDefine::PrylD:
    case VellEnumDefine::TarnA:
    case VellEnumDefine::VelDeep:
    case VellEnumDefine::PrylE:
    case VellEnumDefine::PrylF:
    case VellEnumDefine::KelpC:
    case VellEnumDefine::KelpD:
    case VellEnumDefine::OmniB:
    case VellEnumDefine::OmniC:
    case VellEnumDefine::FunctionCard:
    case VellEnumDefine::HDMICard6P:
        return VellEnumDefine::KDCardType(kind);
    default:
        return VellEnumDefine::CorvaL;
    }
}

bool VellCurrencyCommon::IsOmniCardType(int modelId)
{
    return isOmniBOrC(modelIdToKDCarType(modelId));
}

bool VellCurrencyCommon::isSupportInputSource(VellEnumDefine::KDCardType type)
{
    return isOmniBOrC(type);
}

int VellCurrencyCommon::getOmniCInputSourceCount(VellEnumDefine::KDCardType type)
{
    return isOmniBOrC(type) ? 8 : 0;
}

int VellCurrencyCommon::getOmniCMaxWindowsCount(VellEnumDefine::KDCardType type)
{
    return isOmniBOrC(type) ? 3 : 10000;
}

int VellCurrencyCommon::getOmniCMaxOuputCount(VellEnumDefine::KDCardType type)
{
    if (type == VellEnumDefine::OmniB)
        return 2;
    if (type == VellEnumDefine::OmniC)
        return 3;
    return 4;
}

int VellCurrencyCommon::getOmniCMaxScreenCount(VellEnumDefine::KDCardType type)
{
    if (type == VellEnumDefine::OmniB)
        return 2;
    if (type == VellEnumDefine::OmniC)
        return 3;
    return 225;
}

QString VellCurrencyCommon::getOmniCOupputNameByIndex(int)
{
    return QString(QLatin1String(""));
}

bool VellCurrencyCommon::IsSupportLoadProgram(VellEnumDefine::KDCardType type,
                                              ProgramType programType)
{
    return type == VellEnumDefine::OmniB
           && (programType == 0 || programType == 2 || programType == 6);
}

bool VellCurrencyCommon::IsSupportThisRelution(double frameRate, int width, int height,
                                               int widthAddition, int heightAddition, int limit)
{
    // The pixel count wraps as the card's 32-bit arithmetic does.
    const quint32 w = quint32(width) + quint32(widthAddition);
    const quint32 h = quint32(height) + quint32(heightAddition);
    const qint32 pixels = qint32(w * h);
    const double rate = std::trunc(double(pixels) * frameRate / 10000.0);
    if (std::isnan(rate) || rate < 0)
        return false;
    // Whole millions of pixels per second; clamped before the integer
    // conversion so that absurd rates cannot overflow it.
    const qint64 r = rate > 1e18 ? qint64(1e18) : qint64(rate);
    return r / 100 < limit;
}

double VellCurrencyCommon::GetInputFrequencyValue(EquipFreType type)
{
    const int index = int(type);
    if (index < 0 || index >= FrameRateCount)
        return -1.0;
    return FrameRates[index];
}

EquipFreType VellCurrencyCommon::GetInputFrequencyEnum(int frameRate, bool *found)
{
    for (int i = 0; i < FrameRateCount; ++i) {
        if (FrameRates[i] == frameRate) {
            if (found)
                *found = true;
            return EquipFreType(i);
        }
    }
    if (found)
        *found = false;
    return EquipFre_60Hz;
}

bool VellCurrencyCommon::GetFileValue(QString path, QByteArray *content)
{
    QFile file(PackageBase::localFilePath(path));
    if (!content || !file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    *content = file.readAll();
    return true;
}

bool VellCurrencyCommon::OpenFile(QString path, QByteArray *content)
{
    QFile file(PackageBase::localFilePath(path));
    if (!content || !file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 Piece = 2048;
    QByteArray all;
    qint64 offset = 0;
    for (;;) {
        if (!file.seek(offset))
            break;
        const QByteArray piece = file.read(Piece);
        if (piece.isEmpty())
            break;
        all.append(piece);
        offset += piece.size();
    }
    *content = all;
    return true;
}

bool VellCurrencyCommon::GetDisplayInfo(QByteArray &content, QString path)
{
    if (path.isEmpty())
        return false;
    QFile file(PackageBase::localFilePath(path));
    if (!file.exists())
        return false;
    content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return true;
}

bool VellCurrencyCommon::SaveFile(QString path, QByteArray data)
{
    const QString target = PackageBase::localFilePath(path);
    // Only a file that is there and may be written is replaced.
    const QFileInfo probe(target);
    if (!probe.exists() || !probe.isWritable())
        return false;
    // The new content replaces the old one whole (a shorter content leaves
    // no stale tail), and a failed write keeps the old file.
    QString why;
    if (!SafeFile::write(target, data, &why)) {
        qCWarning(lcLinkClient, "VellCurrencyCommon::SaveFile: cannot write %s", qPrintable(why));
        return false;
    }
    return true;
}

bool VellCurrencyCommon::EncryptionOrDecryption(QString path, unsigned char key,
                                                QByteArray *result)
{
    QByteArray bytes;
    if (!result || !OpenFile(path, &bytes))
        return false;
    char *data = bytes.data();
    for (int i = 0; i < bytes.size(); ++i)
        data[i] = char(quint8(data[i]) ^ key);
    *result = bytes;
    return true;
}

bool VellCurrencyCommon::GetPropertyFileValue(QString path, int *modelValue,
                                              QList<QString> *fileNames)
{
    QFile file(PackageBase::localFilePath(path));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QString line;
    while (stream.readLineInto(&line)) {
        if (line.contains(QLatin1String("SenderModel"))) {
            const QString content = lineContent(line);
            if (modelValue)
                *modelValue = hexOrZero(content.left(2)) * 256 + hexOrZero(content.right(2));
        } else if (line.contains(QLatin1String("StrFileName"))) {
            if (fileNames)
                fileNames->append(lineContent(line));
        }
    }
    return true;
}

bool VellCurrencyCommon::GetProgramEdition(QString folder, QString *edition, int *modelValue)
{
    if (!edition)
        return false;
    const QString base = folder.isEmpty() ? QCoreApplication::applicationDirPath()
                                          : PackageBase::localFilePath(folder);
    QList<QString> names;
    if (!GetPropertyFileValue(base + QLatin1String("/VellDictionary.xml"), modelValue, &names))
        return false;
    if (names.size() < 4) {
        qCWarning(lcLinkClient, "VellCurrencyCommon::GetProgramEdition: the dictionary in %s names %d files, "
                                "the program file is the fourth",
                                qPrintable(base), int(names.size()));
        return false;
    }
    const QString programPath = base + QLatin1Char('/') + names.at(3);
    QByteArray program;
    if (!EncryptionOrDecryption(programPath, programEditionKey(), &program))
        return false;
    // The edition sits at bytes 4 to 7 of the program header.
    if (program.size() < 8) {
        qCWarning(lcLinkClient, "VellCurrencyCommon::GetProgramEdition: %s holds %d bytes, too short for its "
                                "8-byte header",
                                qPrintable(programPath), int(program.size()));
        return false;
    }
    *edition = GetVerInfo(program.mid(4, 4));
    return true;
}
