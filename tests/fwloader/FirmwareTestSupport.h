#pragma once

// Firmware packages made by the tests: program images in the cards' layout
// (a 256-byte header whose bytes 0-3 hold the data length, the data, two
// check bytes), encrypted with the project's RC2 file format, and a
// "Config.xml" in the description's element form.

#include "CryptRc2.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

namespace FirmwareTest {

// Header and data as a card holds its program.
inline QByteArray programImage(quint32 length, const QByteArray& version, const QByteArray& remark, int seed)
{
    QByteArray bytes(256, '\0');
    qToLittleEndian<quint32>(length, bytes.data());
    bytes.replace(4, 4, version.leftJustified(4, '\0', true));
    bytes.replace(8, qMin(remark.size(), 248), remark.left(248));
    bytes.reserve(int(256 + length));
    for (quint32 i = 0; i < length; ++i)
        bytes.append(char((i * 131 + quint32(seed) * 7 + (i >> 8)) & 0xFF));
    return bytes;
}

// The two check bytes the cards verify: 0x5555 plus the byte sum, low byte first.
inline QByteArray withCheck(const QByteArray& image)
{
    quint32 sum = 0x5555;
    for (const char c : image)
        sum += quint8(c);
    QByteArray out = image;
    out.append(char(sum & 0xFF));
    out.append(char((sum >> 8) & 0xFF));
    return out;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// plain encrypted into folder/name.
inline bool writeEncrypted(const QString& folder, const QString& name, const QByteArray& plain)
{
    const QString plainPath = folder + QStringLiteral("/.plain-") + name;
    if (!writeFile(plainPath, plain))
        return false;
    CryptRc2 rc2;
    const bool ok = rc2.ReadFileToEncryptOrDecrypt(plainPath, folder + QLatin1Char('/') + name, CRYPT_ENCRYPT,
                                                    CRYPT_CBC_CHUNKED);
    QFile::remove(plainPath);
    return ok;
}

// The plain bytes of a file encrypted with the project's RC2 file format
// (empty when it does not decrypt).
inline QByteArray decrypted(const QString& path)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    CryptRc2 rc2;
    if (!rc2.ReadFileToEncryptOrDecrypt(path, plain, CRYPT_DECRYPT, CRYPT_CBC_CHUNKED))
        return QByteArray();
    return readFile(plain);
}

struct Command
{
    QString name;
    qint64 address = 0;
    QString data;
    int waitTime = 0;
    int timeOut = 1000;
    int executeTimes = 0;
    int specialId = 0;
    bool common = false;
};

inline QString commandXml(const Command& c)
{
    return QStringLiteral("<CommandConfig><CmdName>%1</CmdName><Data>%2</Data><IsCommonCmd>%3</IsCommonCmd>"
                          "<Address>%4</Address><WaitTime>%5</WaitTime><TimeOut>%6</TimeOut>"
                          "<ExecuteTimes>%7</ExecuteTimes><CmdFromNoneType>0</CmdFromNoneType>"
                          "<SpecialPackID>%8</SpecialPackID></CommandConfig>\n")
        .arg(c.name, c.data, c.common ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(qint32(quint32(c.address)))
        .arg(c.waitTime)
        .arg(c.timeOut)
        .arg(c.executeTimes)
        .arg(c.specialId);
}

struct File
{
    QString fileName;
    QString label = QStringLiteral("FPGA_A");
    bool broadcast = false;
    bool mcu = false;
    bool addressFixed = false;
    QList<Command> commands;
};

struct Package
{
    QString deviceTypes = QStringLiteral("FirstScaleDevice");
    QString moduleId = QStringLiteral("0101");
    QString version = QStringLiteral("2.1.0");
    QList<Command> before;
    QList<File> files;
    QList<Command> end;
};

inline QString configXml(const Package& p)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DataPackage>\n"
                                 "<DeviceTypes>%1</DeviceTypes><Version>%2</Version><ModuleID>%3</ModuleID>\n"
                                 "<IsSupportFromScratch>false</IsSupportFromScratch><StepType>0</StepType>\n")
                      .arg(p.deviceTypes, p.version, p.moduleId);
    xml += QStringLiteral("<BeforeStartCmd>\n");
    for (const Command& c : p.before)
        xml += commandXml(c);
    xml += QStringLiteral("</BeforeStartCmd>\n");
    for (const File& f : p.files) {
        xml += QStringLiteral("<FileInfo><IsSupportBroadcast>%1</IsSupportBroadcast><IsMCUFile>%2</IsMCUFile>"
                              "<IsFileAddrNoIncrease>%3</IsFileAddrNoIncrease><Version>1</Version><Remark>r</Remark>"
                              "<FileName>%4</FileName><FileLabel>%5</FileLabel><Address>0</Address>"
                              "<ExtendNum>0</ExtendNum>\n")
                   .arg(f.broadcast ? QStringLiteral("true") : QStringLiteral("false"),
                        f.mcu ? QStringLiteral("true") : QStringLiteral("false"),
                        f.addressFixed ? QStringLiteral("true") : QStringLiteral("false"), f.fileName.toHtmlEscaped(),
                        f.label);
        for (const Command& c : f.commands)
            xml += commandXml(c);
        xml += QStringLiteral("</FileInfo>\n");
    }
    xml += QStringLiteral("<EndSendCmd>\n");
    for (const Command& c : p.end)
        xml += commandXml(c);
    xml += QStringLiteral("</EndSendCmd>\n</DataPackage>\n");
    return xml;
}

// The package folder: Config.xml and every file of files (name -> plain
// bytes) encrypted beside it.
inline bool writePackage(const QString& folder, const Package& package, const QMap<QString, QByteArray>& files)
{
    if (!QDir().mkpath(folder))
        return false;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!writeEncrypted(folder, it.key(), it.value()))
            return false;
    }
    return writeFile(folder + QStringLiteral("/Config.xml"), configXml(package).toUtf8());
}

// Special packet id of the sample packages and the registers of the rig's
// program areas and program-save register.
constexpr int SpecialId = 8;
constexpr quint32 CardFpgaArea = 0x08000000;
constexpr quint32 CardMcuArea = 0x09000000;
constexpr quint32 DeviceFpgaArea = 0x04100000;
constexpr quint32 SaveRegister = 0x01000030;
constexpr quint32 LengthRegister = 0x01F00000;
constexpr quint32 CountRegister = 0x01F00010;
constexpr quint32 RestartRegister = 0x04080000;

// The receiving-card sample package: FPGA then MCU, each sent and saved,
// in one special packet sequence, the MCU restarted at the end.
inline Package cardPackage(const QString& moduleId = QStringLiteral("4509"))
{
    Package p;
    p.deviceTypes = QStringLiteral("Scanner");
    p.moduleId = moduleId;
    p.before = {Command{QStringLiteral("StartSpecialPack"), 0, QString(), 5, 3000, 0, SpecialId}};
    File fpga{QStringLiteral("FPGA.dat"), QStringLiteral("FPGA_A"), true, false, false, {}};
    fpga.commands = {Command{QStringLiteral("SendFileData"), CardFpgaArea, QString(), 0, 3000, 0, SpecialId},
                     Command{QStringLiteral("ScannerFPGASave"), SaveRegister, QStringLiteral("0"), 5, 3000, 0,
                             SpecialId}};
    File mcu{QStringLiteral("MCU.dat"), QStringLiteral("MCU"), true, true, false, {}};
    mcu.commands = {Command{QStringLiteral("SendFileData"), CardMcuArea, QString(), 0, 3000, 0, SpecialId},
                    Command{QStringLiteral("ScannerMCUSave"), SaveRegister, QStringLiteral("1"), 5, 3000, 0,
                            SpecialId}};
    p.files = {fpga, mcu};
    p.end = {Command{QStringLiteral("EndSpecialPack"), 0, QString(), 0, 3000, 0, SpecialId},
             Command{QStringLiteral("ScannerMCURestart"), 0x01000032, QStringLiteral("0"), 5, 3000, 0, 0}};
    return p;
}

// The sending-card sample package: one FPGA image per device with its
// count and lengths, saved, then a restart and the reconnect handshake.
inline Package devicePackage(const QString& moduleId = QStringLiteral("0101"))
{
    Package p;
    p.moduleId = moduleId;
    File fpga{QStringLiteral("SenderFPGA.dat"), QStringLiteral("FPGA_A"), false, false, false, {}};
    fpga.commands = {
        Command{QStringLiteral("StartSpecialPack"), 0, QString(), 5, 3000, 0, SpecialId},
        Command{QStringLiteral("EndSpecialPack"), 0, QString(), 0, 3000, 0, SpecialId},
        Command{QStringLiteral("SendFileCount"), CountRegister, QString(), 0, 3000, 0, SpecialId},
        Command{QStringLiteral("SendFileLength"), LengthRegister, QString(), 0, 3000, 0, SpecialId},
        Command{QStringLiteral("SendFileData"), DeviceFpgaArea, QString(), 0, 3000, 0, SpecialId},
        Command{QStringLiteral("ProgramSave"), SaveRegister, QStringLiteral("0"), 5, 3000, 0, SpecialId, true},
    };
    p.files = {fpga};
    p.end = {Command{QStringLiteral("SenderRestart"), RestartRegister, QStringLiteral("0"), 5, 1000, 0, 0},
             Command{QStringLiteral("SoftWareHandshake"), 0, QString(), 20, 1000, 2, 0}};
    return p;
}

} // namespace FirmwareTest
