// The firmware package description records: the description file written
// and read back, the defaults, the command order of first-level packages,
// the data bytes of a command and the decrypted working copy.

#include "BeforeStartCmd.h"
#include "CommandConfig.h"
#include "DataPackage.h"
#include "DecryptedProgramFile.h"
#include "EndSendCmd.h"
#include "FileInfo.h"
#include "NCDefine.h"
#include "PackageDescription.h"

#include "CryptRc2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace Kv::NLoad;

namespace {

// The object has no parent yet; the callers here pass it straight to appendCommand. With the
// defaults it is a command with empty data and address 0.
CommandConfig* command(const QString& name, const QString& data = QString(), int address = 0)
{
    auto* c = new CommandConfig;
    c->setCmdName(name);
    c->setData(data);
    c->setAddress(address);
    return c;
}

// Keeps the order of the group, so comparing the returned list checks the sequence of the commands
// as well as which ones are there.
QStringList namesOf(const CommandGroup* group)
{
    QStringList names;
    for (const CommandConfig* c : group->commands())
        names << c->CmdName();
    return names;
}

// Reports success only if the open works and write() accepts the whole array; write() gives -1 on
// an error, which never equals a size. An empty array still creates the file and returns true,
// which the "empty file" row of brokenDescription relies on.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty bytes, the same as an empty file. Callers that
// compare two files therefore check first that the writing succeeded.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two files, the first with three commands, and both groups filled; every
// property away from its default.
void fillPackage(DataPackage* package)
{
    package->setDeviceTypes(QStringLiteral("FirstScaleDevice"));
    package->setVersion(QStringLiteral("2.0.1"));
    package->setModuleID(QStringLiteral("1a2b"));
    package->setIsSupportFromScratch(true);
    package->setStepType(3);

    auto* mcu = new FileInfo;
    mcu->setIsSupportBroadcast(true);
    mcu->setIsMCUFile(true);
    mcu->setIsFileAddrNoIncrease(true);
    mcu->setVersion(QStringLiteral("4.6.1.0"));
    // The angle brackets, ampersand and quotes have a meaning in XML, so this text comes back
    // unchanged only if saving escapes it and loading undoes that.
    mcu->setRemark(QStringLiteral("controller <main> & \"more\""));
    mcu->setFileName(QStringLiteral("B_MCU.dat"));
    mcu->setFileLabel(QStringLiteral("MCU"));
    mcu->setAddress(0x09000000);
    mcu->setExtendNum(7);
    CommandConfig* first = command(QStringLiteral("StartSpecialPack"), QStringLiteral("1-2-255"), int(0x01F00000));
    first->setIsCommonCmd(true);
    first->setWaitTime(100);
    first->setTimeOut(3000);
    first->setExecuteTimes(5);
    first->setCmdFromNoneType(2);
    first->setSpecialPackID(7);
    mcu->appendCommand(first);
    mcu->appendCommand(command(QStringLiteral("SendFileData")));
    mcu->appendCommand(command(QStringLiteral("EndSpecialPack")));
    package->appendFile(mcu);

    // Unlike the first file, this one leaves its flags, version and address alone. After a load
    // its MCU flag must read false, which would fail if values of the first file were carried over
    // to the second.
    auto* fpga = new FileInfo;
    fpga->setFileName(QStringLiteral("B_FPGA.dat"));
    fpga->setFileLabel(QStringLiteral("FPGA_A"));
    fpga->appendCommand(command(QStringLiteral("SendFileData")));
    package->appendFile(fpga);

    package->beforeStartCmd()->appendCommand(command(QStringLiteral("SenderMCUHandshake")));
    package->beforeStartCmd()->appendCommand(command(QStringLiteral("SendFileCount")));
    package->endSendCmd()->appendCommand(command(QStringLiteral("SenderForeReset"), QStringLiteral("0")));
}

} // namespace

// QtTest runs the private slots in the order they are declared and calls a slot once per row of
// the slot with the same name plus _data. A failed check leaves the current function at once, so
// later checks may build on earlier ones.
class TestFwLoaderPackage : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void descriptionRoundTrip();
    void handWrittenDescription();
    void brokenDescription_data();
    void brokenDescription();
    void copiesAreDeep();
    void dataBytes_data();
    void dataBytes();
    void firstLevelOrder();
    void workingCopy();
    void workingCopyRefusesOutsideNames_data();
    void workingCopyRefusesOutsideNames();

private:
    // One folder serves the whole run and is removed with the test object. The tests keep apart by
    // using names of their own below it: round, broken-, package with plain.bin, and inner.
    QTemporaryDir m_dir;
};

// Later tests compare against these values: "0" as the module ID and empty lists are what a failed
// load must leave behind and what an absent element must give.
void TestFwLoaderPackage::defaults()
{
    DataPackage package;
    QCOMPARE(package.objectName(), QStringLiteral("DataPackage"));
    QCOMPARE(package.ModuleID(), QStringLiteral("0"));
    QVERIFY(package.DeviceTypes().isEmpty());
    QVERIFY(package.files().isEmpty());
    // Both groups must exist from construction on, because the other tests and fillPackage use the
    // two pointers without checking them.
    QVERIFY(package.beforeStartCmd() && package.endSendCmd());
    QCOMPARE(package.beforeStartCmd()->objectName(), QStringLiteral("BeforeStartCmd"));
    QCOMPARE(package.endSendCmd()->objectName(), QStringLiteral("EndSendCmd"));
    QCOMPARE(FileInfo().objectName(), QStringLiteral("FileInfo"));
    const CommandConfig c;
    QCOMPARE(c.objectName(), QStringLiteral("CommandConfig"));
    QCOMPARE(c.Address(), 0);
    QVERIFY(!c.IsCommonCmd());

    // A device on which nothing was set. The casts to int give both sides of each comparison the
    // same type and make a failure print as a number.
    const Kv::NCDEFINE::load_DeviceBase device;
    QCOMPARE(int(device.deviceIndex), 0xFF);
    QCOMPARE(int(device.portIndex), 0xFF);
    QCOMPARE(int(device.scannerIndex), 0xFFFF);
    QCOMPARE(device.modelId, 0);

    // The factory maps a class name to a function that makes an object of that class; the loop
    // makes one of each kind.
    const Serializer::ObjectFactory factory = PackageDescription::objectFactory();
    for (const QString& name : {QStringLiteral("DataPackage"), QStringLiteral("EndSendCmd"),
                                QStringLiteral("BeforeStartCmd"), QStringLiteral("FileInfo"),
                                QStringLiteral("CommandConfig")}) {
        // Checked before the call below, since looking up a name that is not there would give an
        // empty function that cannot be called.
        QVERIFY2(factory.contains(name), qPrintable(name));
        // Nothing else owns the new object here, so the unique_ptr deletes it at the end of each
        // pass.
        std::unique_ptr<QObject> made(factory.value(name)());
        // The meta-object gives the name with its namespaces, for example Kv::NLoad::FileInfo. It
        // would be the name of a base class if the class had no meta-object of its own.
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), QStringLiteral("Kv::NLoad::") + name);
    }
}

// Fills one package, saves it, loads the file into a second package and compares property by
// property. Since fillPackage moves the properties of the first file and its first command off
// their defaults, a property lost on the way shows up as a default value here.
void TestFwLoaderPackage::descriptionRoundTrip()
{
    DataPackage written;
    fillPackage(&written);
    const QString path = m_dir.filePath(QStringLiteral("round/Config.xml"));
    // Made here so that the test does not depend on whether saveConfig creates a folder that does
    // not exist.
    QDir().mkpath(QFileInfo(path).path());
    QString error;
    QVERIFY2(PackageDescription::saveConfig(&written, path, &error), qPrintable(error));

    DataPackage read;
    QVERIFY2(PackageDescription::loadConfig(path, &read, &error), qPrintable(error));
    QCOMPARE(read.DeviceTypes(), QStringLiteral("FirstScaleDevice"));
    QCOMPARE(read.Version(), QStringLiteral("2.0.1"));
    QCOMPARE(read.ModuleID(), QStringLiteral("1a2b"));
    QCOMPARE(read.IsSupportFromScratch(), true);
    QCOMPARE(read.StepType(), 3);

    QCOMPARE(read.files().size(), 2);
    const FileInfo* mcu = read.files().at(0);
    QCOMPARE(mcu->FileName(), QStringLiteral("B_MCU.dat"));
    QCOMPARE(mcu->FileLabel(), QStringLiteral("MCU"));
    QCOMPARE(mcu->Version(), QStringLiteral("4.6.1.0"));
    QCOMPARE(mcu->Remark(), QStringLiteral("controller <main> & \"more\""));
    QVERIFY(mcu->IsSupportBroadcast() && mcu->IsMCUFile() && mcu->IsFileAddrNoIncrease());
    QCOMPARE(mcu->Address(), 0x09000000);
    QCOMPARE(mcu->ExtendNum(), 7);
    // The order in the file must be the order of the commands, since it decides what is sent
    // first.
    QCOMPARE(namesOf(mcu), (QStringList{"StartSpecialPack", "SendFileData", "EndSpecialPack"}));
    const CommandConfig* first = mcu->commands().first();
    QCOMPARE(first->Data(), QStringLiteral("1-2-255"));
    QCOMPARE(first->Address(), int(0x01F00000));
    QVERIFY(first->IsCommonCmd());
    QCOMPARE(first->WaitTime(), 100);
    QCOMPARE(first->TimeOut(), 3000);
    QCOMPARE(first->ExecuteTimes(), 5);
    QCOMPARE(first->CmdFromNoneType(), 2);
    QCOMPARE(first->SpecialPackID(), 7);

    const FileInfo* fpga = read.files().at(1);
    QCOMPARE(fpga->FileName(), QStringLiteral("B_FPGA.dat"));
    QVERIFY(!fpga->IsMCUFile());
    QCOMPARE(namesOf(fpga), QStringList{"SendFileData"});

    // Each group's commands land in that group only.
    QCOMPARE(namesOf(read.beforeStartCmd()), (QStringList{"SenderMCUHandshake", "SendFileCount"}));
    QCOMPARE(namesOf(read.endSendCmd()), QStringList{"SenderForeReset"});
    // The data is kept as text, so "0" must not turn into an empty string.
    QCOMPARE(read.endSendCmd()->commands().first()->Data(), QStringLiteral("0"));

    // Saving again after a load gives the same file.
    const QString again = m_dir.filePath(QStringLiteral("round/Again.xml"));
    QVERIFY(PackageDescription::saveConfig(&read, again));
    // Compared byte for byte, so the order of the elements and their formatting must not depend on
    // how the package came to be filled.
    QCOMPARE(readFile(again), readFile(path));
}

void TestFwLoaderPackage::handWrittenDescription()
{
    // As a package maker writes it: plain texts, no ModuleID, a file without
    // commands, no end group, and an unknown element.
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<Package>
  <DeviceTypes>Scanner</DeviceTypes>
  <Version>1.0</Version>
  <Unknown><Deep>1</Deep></Unknown>
  <BeforeStartCmd>
    <CommandConfig><CmdName>StartSpecialPack</CmdName><SpecialPackID>7</SpecialPackID></CommandConfig>
  </BeforeStartCmd>
  <FileInfo>
    <FileName>a.dat</FileName><FileLabel>FPGA_A</FileLabel><IsMCUFile>false</IsMCUFile>
    <CommandConfig><CmdName>StartSpecialPack</CmdName></CommandConfig>
    <CommandConfig><CmdName>EndSpecialPack</CmdName><TimeOut>2000</TimeOut></CommandConfig>
    <CommandConfig><CmdName>SendFileData</CmdName><Data>0-0-0-1</Data></CommandConfig>
  </FileInfo>
  <FileInfo>
    <FileName>b.dat</FileName><IsMCUFile>true</IsMCUFile><Address>16</Address>
  </FileInfo>
</Package>)";
    DataPackage package;
    // This overload takes the XML itself instead of a path. The root element is Package, not the
    // class name DataPackage, and the load must accept it all the same.
    QVERIFY(PackageDescription::loadConfig(xml, &package));
    // The device type text "Scanner" is what makes this a package for receiving cards;
    // adjustCommandOrder below depends on it.
    QVERIFY(package.isForReceivingCards());
    QCOMPARE(package.ModuleID(), QStringLiteral("0"));
    QCOMPARE(namesOf(package.beforeStartCmd()), QStringList{"StartSpecialPack"});
    QCOMPARE(package.beforeStartCmd()->commands().first()->SpecialPackID(), 7);
    QVERIFY(package.endSendCmd()->commands().isEmpty());
    // The unknown element and the one nested in it must be passed over without ending the load or
    // adding a file.
    QCOMPARE(package.files().size(), 2);
    QCOMPARE(package.files().at(0)->FileName(), QStringLiteral("a.dat"));
    QCOMPARE(namesOf(package.files().at(0)), (QStringList{"StartSpecialPack", "EndSpecialPack", "SendFileData"}));
    QCOMPARE(package.files().at(0)->commands().at(1)->TimeOut(), 2000);
    // The pieces between the dashes become one byte each, so 0-0-0-1 gives 00 00 00 01.
    QCOMPARE(package.files().at(0)->commands().at(2)->dataBytes(), QByteArray::fromHex("00000001"));
    // A file without commands is kept.
    QCOMPARE(package.files().at(1)->FileName(), QStringLiteral("b.dat"));
    QVERIFY(package.files().at(1)->IsMCUFile());
    // The address is written in decimal: 16 means 16, not 0x16.
    QCOMPARE(package.files().at(1)->Address(), 16);
    QVERIFY(package.files().at(1)->commands().isEmpty());
    // A receiving-card package keeps the written order.
    package.adjustCommandOrder();
    QCOMPARE(namesOf(package.files().at(0)), (QStringList{"StartSpecialPack", "EndSpecialPack", "SendFileData"}));
}

void TestFwLoaderPackage::brokenDescription_data()
{
    QTest::addColumn<QByteArray>("xml");
    // Tells the first two rows apart: both have empty contents, but only one of them has a file on
    // the disk.
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray() << true;
    // The module ID 12 is complete before the text breaks off, so a loader that kept what it had
    // read so far would leave 12 instead of the default "0".
    QTest::newRow("cut off") << QByteArray("<DataPackage><ModuleID>12</ModuleID><FileInfo><FileName>a") << true;
    // The length is given because the text starts with a zero byte, where the constructor without
    // a length would stop and make an empty array.
    QTest::newRow("not xml") << QByteArray("\x00\xff garbage", 10) << true;
}

void TestFwLoaderPackage::brokenDescription()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, exists);
    // The file name is taken from the row, with spaces replaced: "cut off" becomes
    // broken-cut_off.xml.
    const QString path = m_dir.filePath(QStringLiteral("broken-%1.xml").arg(QTest::currentDataTag()).replace(' ', '_'));
    QFile::remove(path);
    if (exists)
        QVERIFY(writeFile(path, xml));

    // A target that held a package before: the failed load leaves the defaults.
    DataPackage package;
    fillPackage(&package);
    QString error;
    // Must stand before the call that warns. It swallows one matching warning, and the test fails
    // if none comes, so the load has to report the failure in the log too.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!PackageDescription::loadConfig(path, &package, &error));
    // The message must name the file, so that a user can tell which description could not be read.
    QVERIFY2(error.contains(path), qPrintable(error));
    QCOMPARE(package.ModuleID(), QStringLiteral("0"));
    QVERIFY(package.DeviceTypes().isEmpty());
    QVERIFY(package.files().isEmpty());
    QVERIFY(package.beforeStartCmd()->commands().isEmpty());
    QVERIFY(package.endSendCmd()->commands().isEmpty());
}

// The source lives on the heap so that it can be deleted before the checks. A copy that shared
// files, groups or commands with it would then point to deleted objects.
void TestFwLoaderPackage::copiesAreDeep()
{
    auto* source = new DataPackage;
    fillPackage(source);
    DataPackage copy;
    copy.appendFile(new FileInfo); // replaced, not kept
    copy = *source;
    FileInfo fileCopy;
    fileCopy = *source->files().first();
    // Goes through the copy constructor, while the package and the file above go through
    // assignment.
    CommandConfig commandCopy(*source->files().first()->commands().first());
    delete source;

    QCOMPARE(copy.files().size(), 2);
    QCOMPARE(copy.ModuleID(), QStringLiteral("1a2b"));
    QCOMPARE(namesOf(copy.files().first()), (QStringList{"StartSpecialPack", "SendFileData", "EndSpecialPack"}));
    QCOMPARE(namesOf(copy.beforeStartCmd()), (QStringList{"SenderMCUHandshake", "SendFileCount"}));
    // The copied files must be children of the copy, so that they live and die with it and not
    // with the source.
    QCOMPARE(copy.files().first()->parent(), &copy);
    QCOMPARE(fileCopy.FileName(), QStringLiteral("B_MCU.dat"));
    QCOMPARE(fileCopy.commands().size(), 3);
    QCOMPARE(commandCopy.SpecialPackID(), 7);
    // The parent is not copied: the new command stands alone and belongs to its own scope.
    QCOMPARE(commandCopy.parent(), nullptr);

    // Self-assignment keeps everything.
    DataPackage& same = copy;
    // Assignment replaces the old contents, so one that cleared the target before reading the
    // source would lose both files here.
    copy = same;
    QCOMPARE(copy.files().size(), 2);
}

void TestFwLoaderPackage::dataBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("three") << "1-2-255" << QByteArray::fromHex("0102ff");
    // 300 is 0x12C, and the low eight bits of it are 0x2C.
    QTest::newRow("low 8 bits") << "300" << QByteArray::fromHex("2c");
    // Splitting an empty text gives one empty piece, and an empty piece counts as 0, so the result
    // is one zero byte and not an empty array.
    QTest::newRow("empty") << "" << QByteArray::fromHex("00");
    QTest::newRow("empty piece") << "1--2" << QByteArray::fromHex("010002");
    QTest::newRow("four") << "0-0-0-1" << QByteArray::fromHex("00000001");
    // The numbers are read as decimal; "x" and "0x10" are not decimal numbers and become 0, while
    // the 7 between them is kept.
    QTest::newRow("not a number") << "x-7-0x10" << QByteArray::fromHex("000700");
    // A dash is a separator and not a sign: the text splits into an empty piece and "1", which
    // gives 00 01.
    QTest::newRow("leading dash") << "-1" << QByteArray::fromHex("0001");
}

void TestFwLoaderPackage::dataBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    CommandConfig c;
    c.setData(text);
    QCOMPARE(c.dataBytes(), bytes);
}

// Runs adjustCommandOrder on the same three commands for a file that is not an MCU file, for an
// MCU file and for a package of another device type, to show that only the first case is
// reordered.
void TestFwLoaderPackage::firstLevelOrder()
{
    DataPackage package;
    package.setDeviceTypes(QStringLiteral("FirstScaleDevice"));
    const QStringList written{"StartSpecialPack", "EndSpecialPack", "SendFileData"};
    // The file at index 0 is not an MCU file, the one at index 1 is.
    for (bool mcu : {false, true}) {
        auto* file = new FileInfo;
        file->setIsMCUFile(mcu);
        for (const QString& name : written)
            file->appendCommand(command(name));
        package.appendFile(file);
    }
    package.adjustCommandOrder();
    // EndSpecialPack moves behind SendFileData, so that the data goes out before the special
    // packet sequence is closed.
    QCOMPARE(namesOf(package.files().at(0)), (QStringList{"StartSpecialPack", "SendFileData", "EndSpecialPack"}));
    QCOMPARE(namesOf(package.files().at(1)), written);

    DataPackage scanner;
    scanner = package;
    scanner.setDeviceTypes(DataPackage::ScannerDeviceTypes);
    // File 0 was already reordered above. Taking the commands of file 1, which kept the written
    // order, gives the next call something it could change.
    scanner.files().at(0)->copyCommandsFrom(*package.files().at(1));
    scanner.adjustCommandOrder();
    QCOMPARE(namesOf(scanner.files().at(0)), written);
}

// Follows one DecryptedProgramFile through success, replacement, failure, reuse and destruction,
// and checks after each step what is left on the disk.
void TestFwLoaderPackage::workingCopy()
{
    const QString folder = m_dir.filePath(QStringLiteral("package"));
    QVERIFY(QDir().mkpath(folder));
    QByteArray plain;
    for (int i = 0; i < 3000; ++i)
        plain.append(char(i * 7));
    const QString plainPath = m_dir.filePath(QStringLiteral("plain.bin"));
    QVERIFY(writeFile(plainPath, plain));
    CryptRc2 rc2;
    QVERIFY(rc2.ReadFileToEncryptOrDecrypt(plainPath, folder + "/a.dat", CRYPT_ENCRYPT, CRYPT_CBC_CHUNKED));
    QVERIFY(rc2.ReadFileToEncryptOrDecrypt(plainPath, folder + "/b.dat", CRYPT_ENCRYPT, CRYPT_CBC_CHUNKED));
    // Kept to show later that decrypting does not touch the package's own file.
    const QByteArray encrypted = readFile(folder + "/a.dat");
    // If the encrypted file equalled the plain one, the comparisons with the working copy below
    // would prove nothing.
    QVERIFY(encrypted != plain);

    // Declared outside the block because the folder is looked up again after its holder is gone.
    QString privateFolder;
    {
        DecryptedProgramFile copy;
        QVERIFY(copy.decrypt(folder, QStringLiteral("a.dat")));
        // In a private folder of its own, never beside the package.
        QCOMPARE(QFileInfo(copy.path()).fileName(), QStringLiteral("a.dat_dn"));
        privateFolder = QFileInfo(copy.path()).absolutePath();
        QVERIFY(privateFolder != QFileInfo(folder).absoluteFilePath());
        // The group and other bits asked for here must all be clear, so the decrypted image is
        // neither readable nor reachable for other users.
        QCOMPARE(QFile::permissions(privateFolder) & (QFileDevice::ReadGroup | QFileDevice::ReadOther
                                                      | QFileDevice::ExeGroup | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
        QVERIFY(!QFileInfo::exists(folder + "/a.dat_dn"));
        QCOMPARE(readFile(copy.path()), plain);
        // The next file replaces the copy of the previous one.
        const QString first = copy.path();
        QVERIFY(copy.decrypt(folder, QStringLiteral("b.dat")));
        QVERIFY(!QFileInfo::exists(first));
        QCOMPARE(readFile(copy.path()), plain);
        QCOMPARE(readFile(folder + "/a.dat"), encrypted);

        // A file that does not decrypt leaves no copy and no folder behind.
        const QString second = QFileInfo(copy.path()).absolutePath();
        QVERIFY(writeFile(folder + "/bad.dat", QByteArray("not a chunked file")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        QString error;
        QVERIFY(!copy.decrypt(folder, QStringLiteral("bad.dat"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(copy.path().isEmpty());
        QVERIFY(!QFileInfo::exists(second));
        QVERIFY(!QFileInfo::exists(folder + "/bad.dat_dn"));

        // The same holder must work again after a failed call.
        QVERIFY(copy.decrypt(folder, QStringLiteral("a.dat")));
        // Noted again, since the check after the block must look at the folder that the holder has
        // when it is destroyed.
        privateFolder = QFileInfo(copy.path()).absolutePath();
    }
    // The copy and its folder go with their holder.
    QVERIFY(!QFileInfo::exists(privateFolder));
    QVERIFY(QDir(folder).entryList({QStringLiteral("*_dn")}).isEmpty());
}

void TestFwLoaderPackage::workingCopyRefusesOutsideNames_data()
{
    QTest::addColumn<QString>("name");
    // From inner/package this leads to inner/outside.dat, the file that the test writes.
    QTest::newRow("parent") << "../outside.dat";
    QTest::newRow("dots") << "..";
    QTest::newRow("folder") << "sub/a.dat";
    QTest::newRow("backslash") << "sub\\a.dat";
    QTest::newRow("absolute") << "/tmp/a.dat";
    QTest::newRow("empty") << "";
    // A plain name that stays inside the folder, but no such file is there.
    QTest::newRow("missing") << "none.dat";
}

void TestFwLoaderPackage::workingCopyRefusesOutsideNames()
{
    QFETCH(QString, name);
    // The package folder is nested one level deeper so that the parent of it still lies inside the
    // temporary folder of the test.
    const QString folder = m_dir.filePath(QStringLiteral("inner/package"));
    QVERIFY(QDir().mkpath(folder));
    const QString outside = m_dir.filePath(QStringLiteral("inner/outside.dat"));
    QVERIFY(writeFile(outside, QByteArray(16, 'x')));
    DecryptedProgramFile copy;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!copy.decrypt(folder, name));
    QVERIFY(copy.path().isEmpty());
    // A working copy beside the outside file would mean that the name had been followed out of the
    // folder.
    QVERIFY(!QFileInfo::exists(outside + DecryptedProgramFile::Suffix));
}

// Runs with a QCoreApplication, so no display is needed. The include below it is required because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestFwLoaderPackage)
#include "tst_fwloader_package.moc"
