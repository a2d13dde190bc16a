// The program read-back of one receiving card against the simulated rig:
// the chunked reads, the package folder it writes (images that decrypt back
// byte for byte, a description the firmware loader reads), and the one end
// of a read-back that fails on the way, with nothing left on disk.

#include "ProgramReadAccessor.h"

#include "fixtures/FullDisk.h"

#include "CommandConfig.h"
#include "DataPackage.h"
#include "BeforeStartCmd.h"
#include "EndSendCmd.h"
#include "FileInfo.h"
#include "PackageDescription.h"

#include "CryptRc2.h"

#include "LinkSettings.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "Rig.h"
#include "RigTestProxy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

using Kv::NCDEFINE::en_Read_Dev_Type;
using Kv::NCDEFINE::st_updataProcess;
using Kv::ProgamRead::ProgramReadAccessor;

namespace {

constexpr int Bound = 20000;
const QString Port = QStringLiteral("COM4");
constexpr int Output = 1;
constexpr int Card = 1;
constexpr quint32 McuArea = 0x09000000;
constexpr quint32 FpgaArea = 0x08000000;
const QString StartTag = QStringLiteral("readPackData_Start");
const QString DataTag = QStringLiteral("readPackData_Temp");
const QString EndTag = QStringLiteral("readData_end");

// One sending card with two receiving cards on its output 1.
QJsonObject rigDescription()
{
    return QJsonDocument::fromJson(R"({
      "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": 4 },
                  "rc": { "kind": "receiver", "modelId": "0x4509" } },
      "ports": [ { "name": "COM4",
                   "devices": [ { "model": "sc", "chains": [ { "out": 1, "model": "rc", "count": 2 } ] } ] } ]
    })")
        .object();
}

// A program as a card holds it: the 256-byte header, then `length` data bytes.
QByteArray program(quint32 length, const QByteArray& version, const QByteArray& remark, int seed)
{
    QByteArray bytes(256, '\0');
    qToLittleEndian<quint32>(length, bytes.data());
    bytes.replace(4, 4, version);
    bytes.replace(8, qMin(remark.size(), 248), remark.left(248));
    for (quint32 i = 0; i < length; ++i)
        bytes.append(char((i * 31 + quint32(seed)) & 0xFF));
    return bytes;
}

QByteArray withCheck(const QByteArray& image)
{
    quint32 sum = 0x5555;
    for (char c : image)
        sum += quint8(c);
    QByteArray out = image;
    out.append(char(sum & 0xFF));
    out.append(char((sum >> 8) & 0xFF));
    return out;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString templatePath()
{
    return QStringLiteral(TESSMATE_BIN_DIR "/CfgTemplate/Config.xml");
}

// Refuses the read of the given ordinal (1-based), passes the others on.
class RefusingProxy : public RigTestProxy
{
public:
    int refuseRead = 0;
    bool SendRequestReadData(PackageRequestReadData* package) override
    {
        if (++m_reads == refuseRead)
            return false;
        return RigTestProxy::SendRequestReadData(package);
    }

private:
    int m_reads = 0;
};

struct Read
{
    quint32 address;
    int length;
    QString tag;
};

} // namespace

class TestScreenSendProgramRead : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void headerAndCheckBytes();
    void readsBackIntoPackage();
    void partSizes_data();
    void partSizes();
    void failureEndsOnceAndWritesNothing_data();
    void failureEndsOnceAndWritesNothing();
    void unwritablePackageReportsFalse_data();
    void unwritablePackageReportsFalse();
    void templateDecidesTheFiles_data();
    void templateDecidesTheFiles();
    void fullDiskKeepsThePackageBefore_data();
    void fullDiskKeepsThePackageBefore();

private:
    void putPrograms(const QByteArray& mcu, const QByteArray& fpga)
    {
        const RigTarget card = RigTarget::cardSpace(Port, 0, Output, Card);
        QVERIFY(m_proxy->rig()->poke(card, McuArea, mcu));
        QVERIFY(m_proxy->rig()->poke(card, FpgaArea, fpga));
    }
    // Starts a read-back of the card into `target` and waits for its end.
    void runReadBack(ProgramReadAccessor& accessor, const QString& target)
    {
        QObject::connect(&accessor, &ProgramReadAccessor::signal_notifyResult, &accessor,
                         [this](bool ok, en_Read_Dev_Type type) { m_results << qMakePair(ok, int(type)); });
        QObject::connect(&accessor, &ProgramReadAccessor::signal_notifyProcess, &accessor,
                         [this](st_updataProcess p) { m_progress << p; });
        Kv::NCDEFINE::load_DeviceBase device;
        device.deviceIndex = 0;
        device.portIndex = Output;
        device.scannerIndex = Card;
        device.commPortName = Port;
        device.modelId = 0x4509;
        accessor.startReadProgram(target, 0x1A2B, device, QStringLiteral("B"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_results.isEmpty(), Bound);
        // A second end could only come from what is still in flight, or
        // from its answer on its way here.
        QVERIFY(QTest::qWaitFor([&] { return !accessor.isRunning() && m_proxy->pendingRequestCount() == 0; }, Bound));
        m_proxy->flushWorker();
        QCoreApplication::processEvents();
        QCOMPARE(m_results.size(), 1);
    }
    QList<Read> cardReads() const
    {
        QList<Read> out;
        for (const RigLogEntry& e : m_proxy->rig()->log()) {
            if (e.request.isCardRequest() && !e.request.isWrite())
                out << Read{e.request.address, e.request.length, e.request.tag};
        }
        return out;
    }

    std::unique_ptr<RefusingProxy> m_proxy;
    QTemporaryDir m_dir;
    QList<QPair<bool, int>> m_results;
    QList<st_updataProcess> m_progress;
};

void TestScreenSendProgramRead::init()
{
    QVERIFY(m_dir.isValid());
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RefusingProxy>();
    QVERIFY(m_proxy->rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    m_results.clear();
    m_progress.clear();
}

void TestScreenSendProgramRead::cleanup()
{
    m_proxy->Terminate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_proxy.reset();
    LinkSettings::reset();
}

void TestScreenSendProgramRead::headerAndCheckBytes()
{
    QCOMPARE(ProgramReadAccessor::checkBytes(QByteArray::fromHex("010203")), QByteArray::fromHex("5b55"));
    QCOMPARE(ProgramReadAccessor::checkBytes(QByteArray()), QByteArray::fromHex("5555"));
    // The sum wraps at 16 bits: 0x5555 + 0x200 * 0xFF = 0x25355.
    QCOMPARE(ProgramReadAccessor::checkBytes(QByteArray(0x200, char(0xFF))), QByteArray::fromHex("5553"));

    quint64 total = 0;
    QString version;
    QString remark;
    QByteArray header = program(300, QByteArray::fromHex("0a0002ff"), QByteArray(248, 'r'), 0).left(256);
    QVERIFY(ProgramReadAccessor::parseProgramHeader(header, &total, &version, &remark));
    QCOMPARE(total, quint64(556));
    QCOMPARE(version, QStringLiteral("10.0.2.255"));
    // No zero byte: the whole field.
    QCOMPARE(remark, QString(248, 'r'));

    header = program(0, QByteArray::fromHex("04060100"), "main \xe6\xa8\xa1\xe5\x9d\x97", 0);
    qToLittleEndian<quint32>(0xFFFFFFFFu, header.data());
    QVERIFY(ProgramReadAccessor::parseProgramHeader(header, &total, &version, &remark));
    QCOMPARE(total, quint64(0xFFFFFFFFu) + 256);
    QCOMPARE(version, QStringLiteral("4.6.1.0"));
    QCOMPARE(remark, QString::fromUtf8("main \xe6\xa8\xa1\xe5\x9d\x97"));

    // Too short: the outputs stay.
    QVERIFY(!ProgramReadAccessor::parseProgramHeader(header.left(255), &total, &version, &remark));
    QCOMPARE(version, QStringLiteral("4.6.1.0"));
}

void TestScreenSendProgramRead::readsBackIntoPackage()
{
    const QByteArray mcu = program(300, QByteArray::fromHex("0a0002ff"), "MCU main", 1);
    const QByteArray fpga = program(1000, QByteArray::fromHex("01000007"), "FPGA \xe5\x9b\xbe", 2);
    putPrograms(mcu, fpga);
    QVERIFY2(QFileInfo::exists(templatePath()), qPrintable(templatePath() + " is not laid out"));
    const QString target = m_dir.filePath(QStringLiteral("readBack/B"));

    ProgramReadAccessor accessor(m_proxy.get());
    accessor.setTemplatePath(templatePath());
    runReadBack(accessor, target);
    QCOMPARE(m_results.first(), qMakePair(true, 0xFFFF));

    // 256 + 300 as 256, 256 and 44; 256 + 1000 as 256, four 256 parts minus the last, 232.
    const QList<Read> reads = cardReads();
    QList<Read> expected{{McuArea, 256, StartTag}, {McuArea + 256, 256, DataTag}, {McuArea + 512, 44, EndTag},
                         {FpgaArea, 256, StartTag}, {FpgaArea + 256, 256, DataTag},
                         {FpgaArea + 512, 256, DataTag}, {FpgaArea + 768, 256, DataTag},
                         {FpgaArea + 1024, 232, EndTag}};
    QCOMPARE(reads.size(), expected.size());
    for (int i = 0; i < reads.size(); ++i) {
        QCOMPARE(reads.at(i).address, expected.at(i).address);
        QCOMPARE(reads.at(i).length, expected.at(i).length);
        QCOMPARE(reads.at(i).tag, expected.at(i).tag);
    }
    for (const RigLogEntry& e : m_proxy->rig()->log()) {
        QCOMPARE(e.request.portName, Port);
        QCOMPARE(int(e.request.desAddr), 0);
        QCOMPARE(int(e.request.outputPort), Output);
        QCOMPARE(int(e.request.cardIndex), Card);
        QCOMPARE(e.request.timeoutMs, 3000);
    }

    // Progress: two programs, the last report of each at 100 % with its code.
    QVERIFY(!m_progress.isEmpty());
    QCOMPARE(m_progress.first().fileCount, 2);
    QCOMPARE(m_progress.first().currentFileIndex, 0);
    QCOMPARE(m_progress.first().programType, 1);
    QCOMPARE(m_progress.first().percent, double(256 * 100 / 556));
    QCOMPARE(m_progress.last().currentFileIndex, 1);
    QCOMPARE(m_progress.last().programType, 6);
    QCOMPARE(m_progress.last().percent, 100.0);

    const QString folder = target + QStringLiteral("/V10.0.2.255");
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
             (QStringList{"B_FPGA.dat", "B_MCU.dat", "Config.xml"}));
    CryptRc2 rc2;
    for (const auto& file : {qMakePair(QStringLiteral("B_MCU.dat"), mcu), qMakePair(QStringLiteral("B_FPGA.dat"), fpga)}) {
        const QString plain = m_dir.filePath(file.first + ".plain");
        QVERIFY(readFile(folder + "/" + file.first) != withCheck(file.second));
        QVERIFY(rc2.ReadFileToEncryptOrDecrypt(folder + "/" + file.first, plain, CRYPT_DECRYPT, CRYPT_CBC_CHUNKED));
        QCOMPARE(readFile(plain), withCheck(file.second));
    }

    // The description is the template with the module and the program entries filled in.
    Kv::NLoad::DataPackage package;
    Kv::NLoad::DataPackage original;
    QVERIFY(Kv::NLoad::PackageDescription::loadConfig(folder + "/Config.xml", &package));
    QVERIFY(Kv::NLoad::PackageDescription::loadConfig(templatePath(), &original));
    QCOMPARE(package.ModuleID(), QStringLiteral("1a2b"));
    QCOMPARE(package.DeviceTypes(), original.DeviceTypes());
    QCOMPARE(package.Version(), original.Version());
    QCOMPARE(package.files().size(), original.files().size());
    QCOMPARE(package.beforeStartCmd()->commands().size(), original.beforeStartCmd()->commands().size());
    QCOMPARE(package.endSendCmd()->commands().size(), original.endSendCmd()->commands().size());
    int filled = 0;
    for (int i = 0; i < package.files().size(); ++i) {
        const Kv::NLoad::FileInfo* file = package.files().at(i);
        const Kv::NLoad::FileInfo* before = original.files().at(i);
        QCOMPARE(file->FileLabel(), before->FileLabel());
        QCOMPARE(file->Address(), before->Address());
        QCOMPARE(file->IsMCUFile(), before->IsMCUFile());
        QCOMPARE(file->commands().size(), before->commands().size());
        if (file->FileLabel() == QLatin1String("MCU")) {
            QCOMPARE(file->FileName(), QStringLiteral("B_MCU.dat"));
            QCOMPARE(file->Version(), QStringLiteral("10.0.2.255"));
            QCOMPARE(file->Remark(), QStringLiteral("MCU main"));
            ++filled;
        } else if (file->FileLabel() == QLatin1String("FPGA")) {
            QCOMPARE(file->FileName(), QStringLiteral("B_FPGA.dat"));
            QCOMPARE(file->Version(), QStringLiteral("1.0.0.7"));
            QCOMPARE(file->Remark(), QString::fromUtf8("FPGA \xe5\x9b\xbe"));
            ++filled;
        }
    }
    QCOMPARE(filled, 2);
}

void TestScreenSendProgramRead::partSizes_data()
{
    QTest::addColumn<quint32>("length");
    QTest::addColumn<QList<int>>("parts");
    QTest::addColumn<QStringList>("tags");
    // A read of nothing never completes: a program ends when every byte is in.
    QTest::newRow("header only") << 0u << QList<int>{256} << QStringList{StartTag};
    QTest::newRow("100 more") << 100u << QList<int>{256, 100} << QStringList{StartTag, DataTag};
    QTest::newRow("one part more") << 256u << QList<int>{256, 256} << QStringList{StartTag, DataTag};
    QTest::newRow("300 more") << 300u << QList<int>{256, 256, 44} << QStringList{StartTag, DataTag, EndTag};
    QTest::newRow("two parts more") << 512u << QList<int>{256, 256, 256} << QStringList{StartTag, DataTag, EndTag};
}

void TestScreenSendProgramRead::partSizes()
{
    QFETCH(quint32, length);
    QFETCH(QList<int>, parts);
    QFETCH(QStringList, tags);
    const QByteArray mcu = program(length, QByteArray::fromHex("04060100"), "m", 3);
    putPrograms(mcu, program(0, QByteArray::fromHex("01020304"), "f", 4));

    ProgramReadAccessor accessor(m_proxy.get());
    accessor.setTemplatePath(templatePath());
    const QString target = m_dir.filePath(QStringLiteral("parts-%1").arg(length));
    runReadBack(accessor, target);
    QCOMPARE(m_results.first(), qMakePair(true, 0xFFFF));

    QList<int> seenParts;
    QStringList seenTags;
    quint32 next = McuArea;
    for (const Read& r : cardReads()) {
        if (r.address < McuArea)
            continue;
        QCOMPARE(r.address, next);
        next += quint32(r.length);
        seenParts << r.length;
        seenTags << r.tag;
    }
    QCOMPARE(seenParts, parts);
    QCOMPARE(seenTags, tags);

    const QString plain = m_dir.filePath(QStringLiteral("parts.plain"));
    QVERIFY(CryptRc2().ReadFileToEncryptOrDecrypt(target + "/V4.6.1.0/B_MCU.dat", plain, CRYPT_DECRYPT,
                                                  CRYPT_CBC_CHUNKED));
    QCOMPARE(readFile(plain), withCheck(mcu));
}

void TestScreenSendProgramRead::failureEndsOnceAndWritesNothing_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("refuseRead");
    QTest::addColumn<quint32>("mcuLength");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("reads");

    // MCU 256 + 300 takes reads 1-3; the FPGA start is read 4.
    QTest::newRow("FPGA start read fails")
        << QByteArray(R"({"kind":"reply","ack":3,"select":{"tag":"readPackData_Start"},"nth":2})") << 0 << 300u << 1
        << 4;
    QTest::newRow("MCU data read times out")
        << QByteArray(R"({"kind":"reply","comm":5,"select":{"tag":"readPackData_Temp"}})") << 0 << 300u << 0 << 2;
    QTest::newRow("MCU end read short")
        << QByteArray(R"({"kind":"short","by":4,"select":{"tag":"readData_end"}})") << 0 << 300u << 0 << 3;
    QTest::newRow("MCU start reply short")
        << QByteArray(R"({"kind":"short","by":1,"select":{"tag":"readPackData_Start"}})") << 0 << 300u << 0 << 1;
    QTest::newRow("MCU data read refused") << QByteArray() << 2 << 300u << 0 << 1;
    QTest::newRow("FPGA start read refused") << QByteArray() << 4 << 300u << 1 << 3;
    // Longer than a program area: not a header.
    QTest::newRow("MCU length beyond the flash") << QByteArray() << 0 << 0xFFFFFF00u << 0 << 1;
}

void TestScreenSendProgramRead::failureEndsOnceAndWritesNothing()
{
    QFETCH(QByteArray, fault);
    QFETCH(int, refuseRead);
    QFETCH(quint32, mcuLength);
    QFETCH(int, type);
    QFETCH(int, reads);

    QByteArray mcu = program(mcuLength > 4096 ? 0 : mcuLength, QByteArray::fromHex("04060100"), "m", 5);
    qToLittleEndian<quint32>(mcuLength, mcu.data());
    putPrograms(mcu, program(300, QByteArray::fromHex("01020304"), "f", 6));
    if (!fault.isEmpty()) {
        QString error;
        QVERIFY2(m_proxy->rig()->armFault(QJsonDocument::fromJson(fault).object(), &error) > 0, qPrintable(error));
    }
    m_proxy->refuseRead = refuseRead;

    ProgramReadAccessor accessor(m_proxy.get());
    accessor.setTemplatePath(templatePath());
    const QString target = m_dir.filePath(QStringLiteral("failed-%1").arg(QTest::currentDataTag()));
    runReadBack(accessor, target);
    QCOMPARE(m_results.first(), qMakePair(false, type));
    QVERIFY(!accessor.isRunning());
    // Nothing is asked after the failing read, and nothing is written.
    QCOMPARE(cardReads().size(), reads);
    QVERIFY(!QFileInfo::exists(target));
}

void TestScreenSendProgramRead::unwritablePackageReportsFalse_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QStringList>("left");
    // A file where the target folder should be: nothing can be made.
    QTest::newRow("target is a file") << QStringLiteral("T") << QStringList{"T"};
    // A file where the package folder should be.
    QTest::newRow("package folder is a file") << QStringLiteral("T/V4.6.1.0") << QStringList{"T/", "T/V4.6.1.0"};
    // A folder where the FPGA file should be: its encryption fails, and the
    // MCU file and the plain image written before go again.
    QTest::newRow("FPGA file cannot be written")
        << QStringLiteral("T/V4.6.1.0/B_FPGA.dat/") << QStringList{"T/", "T/V4.6.1.0/", "T/V4.6.1.0/B_FPGA.dat/"};
}

void TestScreenSendProgramRead::unwritablePackageReportsFalse()
{
    QFETCH(QString, blocker);
    QFETCH(QStringList, left);
    putPrograms(program(10, QByteArray::fromHex("04060100"), "m", 7), program(20, QByteArray::fromHex("01020304"), "f", 8));

    const QString base = m_dir.filePath(QStringLiteral("blocked-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(base));
    const QString blockerPath = base + "/" + blocker;
    if (blocker.endsWith('/')) {
        QVERIFY(QDir().mkpath(blockerPath));
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(blockerPath).path()));
        QVERIFY(writeFile(blockerPath, "in the way"));
    }

    ProgramReadAccessor accessor(m_proxy.get());
    accessor.setTemplatePath(templatePath());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    runReadBack(accessor, base + QStringLiteral("/T"));
    QCOMPARE(m_results.first(), qMakePair(false, 0xFFFF));

    QStringList entries;
    QDirIterator it(base, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries << QDir(base).relativeFilePath(path) + (it.fileInfo().isDir() ? "/" : "");
    }
    entries.sort();
    QCOMPARE(entries, left);
    if (!blocker.endsWith('/'))
        QCOMPARE(readFile(blockerPath), QByteArray("in the way"));
}

void TestScreenSendProgramRead::templateDecidesTheFiles_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("ok");

    // A template that takes none of the programs would give a package
    // without a program: the read-back fails before it reads anything.
    QTest::newRow("no template") << QByteArray() << QStringList{} << QStringList{} << false;
    QTest::newRow("no program labels")
        << QByteArray("<DataPackage><DeviceTypes>Scanner</DeviceTypes>"
                      "<FileInfo><FileName>lib.dat</FileName><FileLabel>ImageLib</FileLabel></FileInfo></DataPackage>")
        << QStringList{} << QStringList{} << false;
    QTest::newRow("two MCU entries")
        << QByteArray("<DataPackage><FileInfo><FileName>a</FileName><FileLabel>MCU</FileLabel></FileInfo>"
                      "<FileInfo><FileName>b</FileName><FileLabel>FPGA_A</FileLabel></FileInfo>"
                      "<FileInfo><FileName>c</FileName><FileLabel>MCU</FileLabel></FileInfo></DataPackage>")
        << QStringList{"B_MCU.dat", "Config.xml"} << QStringList{"B_MCU.dat", "b", "B_MCU.dat"} << true;
}

void TestScreenSendProgramRead::templateDecidesTheFiles()
{
    QFETCH(QByteArray, description);
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);
    QFETCH(bool, ok);
    const QByteArray mcu = program(40, QByteArray::fromHex("04060100"), "m", 9);
    putPrograms(mcu, program(20, QByteArray::fromHex("01020304"), "f", 10));

    const QString cfg = m_dir.filePath(QStringLiteral("template-%1.xml").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))));
    QFile::remove(cfg);
    if (!description.isEmpty())
        QVERIFY(writeFile(cfg, description));
    if (!ok)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lists no file for the programs")));

    ProgramReadAccessor accessor(m_proxy.get());
    accessor.setTemplatePath(cfg);
    const QString target = m_dir.filePath(QStringLiteral("template-out-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))));
    runReadBack(accessor, target);
    QCOMPARE(m_results.first(), qMakePair(ok, 0xFFFF));
    if (!ok) {
        QVERIFY(cardReads().isEmpty());
        QVERIFY(!QFileInfo::exists(target));
        return;
    }

    const QString folder = target + "/V4.6.1.0";
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), files);
    Kv::NLoad::DataPackage package;
    QVERIFY(Kv::NLoad::PackageDescription::loadConfig(folder + "/Config.xml", &package));
    QCOMPARE(package.ModuleID(), QStringLiteral("1a2b"));
    QStringList seen;
    for (const Kv::NLoad::FileInfo* file : package.files())
        seen << file->FileName();
    QCOMPARE(seen, names);
    if (files.contains(QStringLiteral("B_MCU.dat"))) {
        const QString plain = m_dir.filePath(QStringLiteral("template.plain"));
        QVERIFY(CryptRc2().ReadFileToEncryptOrDecrypt(folder + "/B_MCU.dat", plain, CRYPT_DECRYPT, CRYPT_CBC_CHUNKED));
        QCOMPARE(readFile(plain), withCheck(mcu));
    }
}

void TestScreenSendProgramRead::fullDiskKeepsThePackageBefore_data()
{
    QTest::addColumn<bool>("roomForTheFirst");
    QTest::newRow("no room") << false;
    // The small MCU image fits, the FPGA image does not.
    QTest::newRow("room for the first image only") << true;
}

// A read-back again into the same package on a full disk: it ends in one
// failure, and every file of the package before is byte for byte kept.
void TestScreenSendProgramRead::fullDiskKeepsThePackageBefore()
{
    QFETCH(bool, roomForTheFirst);
    FullDisk disk;
    QVERIFY(disk.isValid());
    putPrograms(program(300, QByteArray::fromHex("04060100"), "m", 3),
                program(40000, QByteArray::fromHex("01020304"), "f", 4));
    const QString target = disk.filePath(QStringLiteral("T"));
    const auto snapshot = [&target] {
        QMap<QString, QByteArray> files;
        QDirIterator it(target, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(QDir(target).relativeFilePath(path), readFile(path));
        }
        return files;
    };
    {
        ProgramReadAccessor accessor(m_proxy.get());
        accessor.setTemplatePath(templatePath());
        runReadBack(accessor, target);
        QCOMPARE(m_results.first(), qMakePair(true, 0xFFFF));
    }
    const QMap<QString, QByteArray> before = snapshot();
    QVERIFY(before.size() >= 2);

    putPrograms(program(300, QByteArray::fromHex("04060100"), "n", 5),
                program(40000, QByteArray::fromHex("01020304"), "g", 6));
    m_results.clear();
    ProgramReadAccessor accessor(m_proxy.get());
    accessor.setTemplatePath(templatePath());
    if (roomForTheFirst) {
        // Files of up to 16 KiB are written, larger ones fail.
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 16 * 1024;
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &small);
        runReadBack(accessor, target);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, handler);
    } else {
        disk.fill();
        runReadBack(accessor, target);
        disk.release();
    }
    QCOMPARE(m_results.first(), qMakePair(false, 0xFFFF));
    QCOMPARE(snapshot(), before);
}

QTEST_GUILESS_MAIN(TestScreenSendProgramRead)
#include "tst_screensend_programread.moc"
