/*
 * Checks the helper functions of VellCurrencyCommon: byte copying and number packing, BCD,
 * checksums, card kinds and their limits, frame rates, file access and the edition read from a
 * program folder. Small local helpers build files and byte patterns in temporary folders, and the
 * tests compare what the functions return and what they leave in their output arguments. Many
 * outputs start with a marker value, which shows whether a failing call has written to them.
 * Settings are redirected to a temporary folder before the first test, and the key setting is
 * removed after each one so that no row affects the next.
 */
#include "VellCurrencyCommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Settings entry that can replace the built-in key. It must match the name GetProgramEdition looks
// up, or the rows that store a key would have no effect.
const char KeySetting[] = "linkclient/programEditionKey";
// Key that applies when the setting is absent or unusable. The test files are written with it, so
// it has to equal the one used by GetProgramEdition.
constexpr unsigned char BuiltInKey = 0xA5;

// Creates the file or replaces its content and reports a short write as failure. The file is
// closed when the local QFile goes out of scope, so the bytes can be read by others once the
// function has returned.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Returns a marker text when the file cannot be opened, so that an unreadable file is not mistaken
// for an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Works on its own copy, so the caller's bytes stay as they were. XOR is its own inverse: the same
// call both makes an encoded file and gives the plain bytes back.
QByteArray xorBytes(QByteArray bytes, unsigned char key)
{
    for (char &b : bytes)
        b = char(quint8(b) ^ key);
    return bytes;
}

// Builds repeatable test data. Because 37 is odd, the values run through all 256 bytes before they
// repeat, so neighbours always differ and a lost or shifted byte is noticed.
QByteArray patternBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 37 + 11) & 0xFF);
    return bytes;
}

// Adds count bytes from first on and keeps the low 8 bits. The caller must keep the range inside
// the array.
int sum8(const QByteArray &bytes, int first, int count)
{
    int sum = 0;
    for (int i = first; i < first + count; ++i)
        sum += quint8(bytes.at(i));
    return sum & 0xFF;
}

// A program folder: the dictionary names four files, the fourth is the
// program, whose header carries the edition at bytes 4 to 7.
void writeProgramFolder(const QString &folder, const QByteArray &programHeader,
                        unsigned char key, const QString &sender = QStringLiteral("6106"))
{
    const QString dictionary = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Dictionary>\n"
        "  <SenderModel>%1</SenderModel>\n"
        "  <StrFileName>mcu.bin</StrFileName>\n"
        "  <StrFileName>fpga_a.bin</StrFileName>\n"
        "  <StrFileName>fpga_b.bin</StrFileName>\n"
        "  <StrFileName>program.bin</StrFileName>\n"
        "</Dictionary>\n").arg(sender);
    // QVERIFY returns only from this helper when it fails. The failure is recorded, but the
    // calling test goes on with an incomplete folder and may report more failures after it.
    QVERIFY(writeFile(folder + QStringLiteral("/VellDictionary.xml"), dictionary.toUtf8()));
    QVERIFY(writeFile(folder + QStringLiteral("/program.bin"), xorBytes(programHeader, key)));
}

// Bytes 4 to 7 are 01 0a ff 00 and read as "1.a.ff.0". The bytes around them differ, so reading at
// a wrong offset gives another text.
const QByteArray ProgramHeader = QByteArray::fromHex("00112233010aff00cafe");

} // namespace

class tst_linkclient_helpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void arrayCopy_data();
    void arrayCopy();
    void setBytesFromInt_data();
    void setBytesFromInt();
    void getVauleFromBytes_data();
    void getVauleFromBytes();
    void bcd_data();
    void bcd();
    void calculateSum_data();
    void calculateSum();
    void verInfo_data();
    void verInfo();
    void remarks();
    void cardKind_data();
    void cardKind();
    void omniLimits_data();
    void omniLimits();
    void loadProgram();
    void resolutionLimit_data();
    void resolutionLimit();
    void frameRates();
    void readFiles();
    void displayInfo();
    void saveFileTruncates();
    void saveFileNeverCreates();
    void relativePathsStartAtProgramFolder();
    void xorFile();
    void propertyFile();
    void programEdition();
    void programEditionBrokenInput();
    void programEditionKeySetting_data();
    void programEditionKeySetting();

private:
    // Holds the redirected settings files. As a member it outlives all tests and is removed
    // together with the test object.
    QTemporaryDir m_settingsDir;
};

// Runs once before the other tests. The organisation and application names are needed because the
// tests create QSettings without arguments, and the paths have to be set before the first such
// object so that it already uses the temporary folder.
void tst_linkclient_helpers::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settingsDir.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("TessmateTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_linkclient_helpers"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       m_settingsDir.filePath(QStringLiteral("system")));
    QSettings().clear();
}

// Runs after each test function and each data row, also after a failed one. A key left behind
// would change how the next test decodes its program file.
void tst_linkclient_helpers::cleanup()
{
    QSettings().remove(QLatin1String(KeySetting));
}

void tst_linkclient_helpers::arrayCopy_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("sourceIndex");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("targetIndex");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("result");

    const QByteArray src = QByteArray::fromHex("0102030405");
    // Index 2 plus count 3 equals the 5 source bytes, the largest copy that still fits; the next
    // row goes one byte further, is refused and leaves the target unchanged.
    QTest::newRow("exact source length") << src << 2 << QByteArray("xyz") << 0 << 3 << true
                                         << QByteArray::fromHex("030405");
    QTest::newRow("one byte short") << src << 3 << QByteArray("xyz") << 0 << 3 << false
                                    << QByteArray("xyz");
    QTest::newRow("inside the target") << src << 0 << QByteArray("abcdef") << 2 << 2 << true
                                       << QByteArray("ab\x01\x02" "ef");
    QTest::newRow("lengthens the target") << src << 1 << QByteArray("ab") << 1 << 4 << true
                                          << QByteArray::fromHex("6102030405");
    // Writing at index 3 of a one-byte target leaves bytes 1 and 2 without a source; they must be
    // 0 and not whatever the memory held.
    QTest::newRow("gap is zero-filled") << src << 0 << QByteArray("a") << 3 << 1 << true
                                        << QByteArray::fromHex("61000001");
    // Copying nothing succeeds even though the target index lies far behind the end, and the
    // target is neither lengthened nor padded.
    QTest::newRow("count 0") << src << 5 << QByteArray("ab") << 9 << 0 << true << QByteArray("ab");
    QTest::newRow("negative source index") << src << -1 << QByteArray("ab") << 0 << 2 << false
                                           << QByteArray("ab");
    QTest::newRow("negative target index") << src << 0 << QByteArray("ab") << -1 << 2 << false
                                           << QByteArray("ab");
}

void tst_linkclient_helpers::arrayCopy()
{
    QFETCH(QByteArray, source);
    QFETCH(int, sourceIndex);
    QFETCH(QByteArray, target);
    QFETCH(int, targetIndex);
    QFETCH(int, count);
    QFETCH(bool, ok);
    QFETCH(QByteArray, result);
    QCOMPARE(VellCurrencyCommon::ArrayCopy(source, sourceIndex, &target, targetIndex, count), ok);
    QCOMPARE(target, result);
}

void tst_linkclient_helpers::setBytesFromInt_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<int>("next");
    QTest::newRow("4 at 0") << 4 << 0 << 4 << 0x11223344 << true << QByteArray::fromHex("44332211") << 4;
    // 1 + 4 exceeds the array of 4, so nothing is written. The next index is still moved on to 5:
    // a caller has to look at the result, since the index alone does not show the refusal.
    QTest::newRow("4 at 1 does not fit") << 4 << 1 << 4 << 0x11223344 << false
                                         << QByteArray(4, '\0') << 5;
    // -2 is 0xfffffffe, and its two low bytes are written low byte first as fe ff between the
    // untouched zeros.
    QTest::newRow("2 of -2") << 4 << 1 << 2 << -2 << true << QByteArray::fromHex("00feff00") << 3;
    QTest::newRow("count 0") << 4 << 0 << 0 << 7 << false << QByteArray(4, '\0') << 0;
    // The array of 8 has room, but an int has just 4 bytes, so the count itself is refused.
    QTest::newRow("count 5 refused") << 8 << 0 << 5 << 7 << false << QByteArray(8, '\0') << 5;
}

void tst_linkclient_helpers::setBytesFromInt()
{
    QFETCH(int, size);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, value);
    QFETCH(bool, ok);
    QFETCH(QByteArray, result);
    QFETCH(int, next);
    QByteArray array(size, '\0');
    // No row expects -99, so a call that does not write the next index is noticed.
    int nextIndex = -99;
    QCOMPARE(VellCurrencyCommon::setBytesFromInt(&array, index, count, value, &nextIndex), ok);
    QCOMPARE(array, result);
    QCOMPARE(nextIndex, next);
}

void tst_linkclient_helpers::getVauleFromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("next");
    const QByteArray ones = QByteArray::fromHex("ffffffff");
    // Four bytes of ff fill the whole int and give -1. Two of them in the next row give 65535, so
    // shorter reads are not sign-extended.
    QTest::newRow("4 of FF") << ones << 0 << 4 << -1 << 4;
    QTest::newRow("2 of FF") << ones << 0 << 2 << 65535 << 2;
    QTest::newRow("little-endian") << QByteArray::fromHex("aa0102") << 1 << 2 << 0x0201 << 3;
    // 2 + 3 goes past the 4 bytes. The result is 0, which is also a valid value, and the next
    // index keeps its old content; setBytesFromInt, in contrast, moves its index on when it
    // refuses.
    QTest::newRow("too short, next untouched") << ones << 2 << 3 << 0 << -99;
    QTest::newRow("count 0") << ones << 1 << 0 << 0 << 1;
}

void tst_linkclient_helpers::getVauleFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, value);
    QFETCH(int, next);
    int nextIndex = -99;
    QCOMPARE(VellCurrencyCommon::getVauleFromBytes(bytes, index, count, &nextIndex), value);
    QCOMPARE(nextIndex, next);
}

void tst_linkclient_helpers::bcd_data()
{
    QTest::addColumn<bool>("toBcd");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("output");
    QTest::newRow("DectoBCD 0") << true << 0 << 0x00;
    QTest::newRow("DectoBCD 9") << true << 9 << 0x09;
    QTest::newRow("DectoBCD 10") << true << 10 << 0x10;
    // The tens go into the high half of the byte and the ones into the low half: 4 * 16 + 7 =
    // 0x47. Two digits are all that fit, so 100 and -1 give -1.
    QTest::newRow("DectoBCD 47") << true << 47 << 0x47;
    QTest::newRow("DectoBCD 99") << true << 99 << 0x99;
    QTest::newRow("DectoBCD 100") << true << 100 << -1;
    QTest::newRow("DectoBCD -1") << true << -1 << -1;
    QTest::newRow("BCDtoDec 0x99") << false << 0x99 << 99;
    QTest::newRow("BCDtoDec 0x47") << false << 0x47 << 47;
    // The low half is not checked to be a decimal digit: 1 * 10 + 15 = 25.
    QTest::newRow("BCDtoDec 0x1F") << false << 0x1F << 25;
    // Only the low byte 0x23 counts; the third digit is dropped and not reported.
    QTest::newRow("BCDtoDec 0x123 uses two digits") << false << 0x123 << 23;
}

void tst_linkclient_helpers::bcd()
{
    QFETCH(bool, toBcd);
    QFETCH(int, input);
    QFETCH(int, output);
    QCOMPARE(toBcd ? VellCurrencyCommon::DectoBCD(input) : VellCurrencyCommon::BCDtoDec(input),
             output);
}

void tst_linkclient_helpers::calculateSum_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("ok");
    // Lists the positions that may change, the last byte of each whole 128-byte block. In 300
    // bytes these are 127 and 255, and the remaining 44 bytes have no check byte. With 127 bytes
    // there is no whole block, so the call fails and nothing changes.
    QTest::addColumn<QVector<int>>("changed");
    QTest::newRow("127 bytes") << 127 << false << QVector<int>{};
    QTest::newRow("200 bytes") << 200 << true << QVector<int>{127};
    QTest::newRow("256 bytes") << 256 << true << QVector<int>{127, 255};
    QTest::newRow("300 bytes") << 300 << true << QVector<int>{127, 255};
}

void tst_linkclient_helpers::calculateSum()
{
    QFETCH(int, size);
    QFETCH(bool, ok);
    QFETCH(QVector<int>, changed);
    const QByteArray before = patternBytes(size);
    QByteArray block = before;
    QCOMPARE(VellCurrencyCommon::CalculateSum(&block), ok);
    QCOMPARE(block.size(), size);
    for (int i = 0; i < size; ++i) {
        if (!changed.contains(i))
            QVERIFY2(block[i] == before[i], qPrintable(QString::number(i)));
    }
    for (int i : changed) {
        // The pattern does not already hold the right check byte at these places, so an unchanged
        // byte means that the function skipped the block.
        QVERIFY(block[i] != before[i]);
        // The check byte makes the 128 bytes of its block, itself included, add up to 0 in the low
        // 8 bits.
        QCOMPARE(sum8(block, i - 127, 128), 0);
    }
}

void tst_linkclient_helpers::verInfo_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Each byte becomes lower-case hex without a leading zero, joined by dots, so 0a is written as
    // "a" and not as "0a".
    QTest::newRow("01 0A FF") << QByteArray::fromHex("010aff") << QStringLiteral("1.a.ff");
    QTest::newRow("zero") << QByteArray(1, '\0') << QStringLiteral("0");
    QTest::newRow("01 02 0A 10") << QByteArray::fromHex("01020a10") << QStringLiteral("1.2.a.10");
    QTest::newRow("empty") << QByteArray() << QString();
}

void tst_linkclient_helpers::verInfo()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(VellCurrencyCommon::GetVerInfo(bytes), text);
}

void tst_linkclient_helpers::remarks()
{
    // The length is passed because the literal holds a zero byte, at which the one-argument
    // constructor would stop. The text then has to end at that zero byte although more bytes
    // follow.
    QCOMPARE(VellCurrencyCommon::GetRemarks(QByteArray("abc\0def", 7)), QStringLiteral("abc"));
    QCOMPARE(VellCurrencyCommon::GetRemarks(QByteArray("no terminator")),
             QStringLiteral("no terminator"));
    // The six bytes before the zero are two UTF-8 characters. The ff behind it is not valid UTF-8
    // and must not reach the decoder.
    QCOMPARE(VellCurrencyCommon::GetRemarks(QByteArray("\xe5\xb1\x8f\xe5\xb9\x95\0\xff", 8)),
             QString::fromUtf8("\xe5\xb1\x8f\xe5\xb9\x95"));
    // A null array gives a null string, while an array that is empty but not null, or that starts
    // with a zero byte, gives an empty string that is not null. Callers can thus tell "no data"
    // from "no text".
    QVERIFY(VellCurrencyCommon::GetRemarks(QByteArray()).isNull());
    const QString empty = VellCurrencyCommon::GetRemarks(QByteArray(""));
    QVERIFY(empty.isEmpty() && !empty.isNull());
    const QString leadingNul = VellCurrencyCommon::GetRemarks(QByteArray("\0abc", 4));
    QVERIFY(leadingNul.isEmpty() && !leadingNul.isNull());
}

void tst_linkclient_helpers::cardKind_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<int>("kind");
    using E = VellEnumDefine;
    // Kinds that map to themselves.
    for (E::KDCardType k : {E::CorvaM, E::HDMICard, E::TVCard, E::VirtualSender, E::Scanner,
                            E::VeloraHD, E::VantaA, E::TarnB, E::TarnC, E::PrylA, E::PrylB,
                            E::PrylD, E::TarnA, E::VelDeep, E::PrylE, E::PrylF, E::KelpC,
                            E::KelpD, E::OmniB, E::OmniC, E::FunctionCard, E::HDMICard6P})
        QTest::addRow("kind %04x", int(k)) << int(k) << int(k);
    // Kinds that fall back to CorvaL.
    for (E::KDCardType k : {E::CorvaL, E::Emra, E::CorvaU, E::CorvaW, E::PrylC, E::KelpA,
                            E::KelpB, E::Dorin, E::OmniA, E::VantaB, E::TKRelay, E::D_Quill,
                            E::Unknown})
        QTest::addRow("corval %04x", int(k)) << int(k) << int(E::CorvaL);
    // Only the low 16 bits, 0x6106, select the kind. The next row does the same with a negative
    // id, whose upper bits are all set.
    QTest::newRow("high bits ignored") << 0x12346106 << int(E::PrylB);
    QTest::newRow("negative id, low bits FunctionCard") << int(0xFFFF8101u) << int(E::FunctionCard);
    QTest::newRow("0xFFFF") << 0xFFFF << int(E::CorvaL);
    QTest::newRow("0") << 0 << int(E::CorvaL);
}

void tst_linkclient_helpers::cardKind()
{
    QFETCH(int, modelId);
    QFETCH(int, kind);
    QCOMPARE(int(VellCurrencyCommon::modelIdToKDCarType(modelId)), kind);
    // The expected answer follows from the mapped kind, not from the id. OmniA therefore counts as
    // no Omni card here: it falls back to CorvaL.
    const bool omni = kind == VellEnumDefine::OmniB || kind == VellEnumDefine::OmniC;
    QCOMPARE(VellCurrencyCommon::IsOmniCardType(modelId), omni);
}

void tst_linkclient_helpers::omniLimits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("inputSource");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<int>("screens");
    // OmniA gets the same limits as PrylB, the general values for kinds without input sources; the
    // special limits belong to OmniB and OmniC.
    QTest::newRow("OmniA") << int(VellEnumDefine::OmniA) << false << 0 << 10000 << 4 << 225;
    QTest::newRow("OmniB") << int(VellEnumDefine::OmniB) << true << 8 << 3 << 2 << 2;
    QTest::newRow("OmniC") << int(VellEnumDefine::OmniC) << true << 8 << 3 << 3 << 3;
    QTest::newRow("PrylB") << int(VellEnumDefine::PrylB) << false << 0 << 10000 << 4 << 225;
}

void tst_linkclient_helpers::omniLimits()
{
    QFETCH(int, kind);
    QFETCH(bool, inputSource);
    QFETCH(int, inputs);
    QFETCH(int, windows);
    QFETCH(int, outputs);
    QFETCH(int, screens);
    const auto type = VellEnumDefine::KDCardType(kind);
    QCOMPARE(VellCurrencyCommon::isSupportInputSource(type), inputSource);
    QCOMPARE(VellCurrencyCommon::getOmniCInputSourceCount(type), inputs);
    QCOMPARE(VellCurrencyCommon::getOmniCMaxWindowsCount(type), windows);
    QCOMPARE(VellCurrencyCommon::getOmniCMaxOuputCount(type), outputs);
    QCOMPARE(VellCurrencyCommon::getOmniCMaxScreenCount(type), screens);
    // The remainder just supplies varying indexes from 0 to 4. The name is expected to be empty
    // but not null for each of them.
    const QString name = VellCurrencyCommon::getOmniCOupputNameByIndex(kind % 5);
    QVERIFY(name.isEmpty() && !name.isNull());
}

void tst_linkclient_helpers::loadProgram()
{
    // Starts below and ends above the accepted program types 0, 2 and 6, so values between and
    // around them are seen to be refused. For OmniC and PrylB no type is accepted at all.
    for (int type = -1; type <= 8; ++type) {
        const bool expected = type == 0 || type == 2 || type == 6;
        QCOMPARE(VellCurrencyCommon::IsSupportLoadProgram(VellEnumDefine::OmniB, ProgramType(type)),
                 expected);
        QVERIFY(!VellCurrencyCommon::IsSupportLoadProgram(VellEnumDefine::OmniC, ProgramType(type)));
        QVERIFY(!VellCurrencyCommon::IsSupportLoadProgram(VellEnumDefine::PrylB, ProgramType(type)));
    }
}

void tst_linkclient_helpers::resolutionLimit_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("widthAdd");
    QTest::addColumn<int>("heightAdd");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("supported");
    // 1920 x 1080 at 60 Hz: r = 12441, 124 whole units.
    QTest::newRow("1080p60 under 125") << 60.0 << 1920 << 1080 << 0 << 0 << 125 << true;
    QTest::newRow("1080p60 not under 124") << 60.0 << 1920 << 1080 << 0 << 0 << 124 << false;
    // (1900 + 20) x (1000 + 80) is the same picture.
    QTest::newRow("additions count") << 60.0 << 1900 << 1000 << 20 << 80 << 124 << false;
    // A negative product would lie below any positive limit, so a negative rate needs a refusal of
    // its own.
    QTest::newRow("negative rate") << -60.0 << 1920 << 1080 << 0 << 0 << 1000 << false;
    QTest::newRow("empty picture") << 60.0 << 0 << 0 << 0 << 0 << 1 << true;
    QTest::newRow("limit 0") << 60.0 << 0 << 0 << 0 << 0 << 0 << false;
}

void tst_linkclient_helpers::resolutionLimit()
{
    QFETCH(double, rate);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, widthAdd);
    QFETCH(int, heightAdd);
    QFETCH(int, limit);
    QFETCH(bool, supported);
    QCOMPARE(VellCurrencyCommon::IsSupportThisRelution(rate, width, height, widthAdd, heightAdd,
                                                       limit),
             supported);
}

void tst_linkclient_helpers::frameRates()
{
    // The position in this list is the number of the enum value, so the loop checks both
    // directions of the mapping against one order.
    const int rates[] = {24, 25, 30, 48, 50, 60, 72, 85, 100, 120};
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(VellCurrencyCommon::GetInputFrequencyValue(EquipFreType(i)), double(rates[i]));
        bool found = false;
        QCOMPARE(int(VellCurrencyCommon::GetInputFrequencyEnum(rates[i], &found)), i);
        QVERIFY(found);
    }
    QCOMPARE(VellCurrencyCommon::GetInputFrequencyValue(EquipFreType(10)), -1.0);
    QCOMPARE(VellCurrencyCommon::GetInputFrequencyValue(EquipFreType(-1)), -1.0);
    // A rate that is not in the list, even the close 59, gives 5, the entry for 60 Hz. The flag
    // starts as true to show that the call really clears it; without it the caller could not tell
    // this fallback from a genuine 60.
    for (int rate : {59, 0, -24, 240}) {
        bool found = true;
        QCOMPARE(int(VellCurrencyCommon::GetInputFrequencyEnum(rate, &found)), 5);
        QVERIFY(!found);
    }
    // The flag is optional, so a caller that accepts the fallback may pass a null pointer.
    QCOMPARE(int(VellCurrencyCommon::GetInputFrequencyEnum(61, nullptr)), 5);
}

void tst_linkclient_helpers::readFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // More than two 2048-byte pieces, with a short last one.
    const QByteArray content = patternBytes(2 * 2048 + 905);
    const QString path = dir.filePath(QStringLiteral("block.bin"));
    QVERIFY(writeFile(path, content));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("empty.bin")), QByteArray()));

    using Reader = bool (*)(QString, QByteArray *);
    // Both functions have to keep the same contract, so they run through the same checks by
    // pointer. The Reader type also selects the overload with this signature.
    for (Reader read : {Reader(&VellCurrencyCommon::GetFileValue), Reader(&VellCurrencyCommon::OpenFile)}) {
        QByteArray out("untouched");
        QVERIFY(read(path, &out));
        QCOMPARE(out, content);
        // An empty file is a success and empties the output; a missing file is a failure and
        // leaves the output alone. Callers can therefore rely on the result and not on the size.
        QVERIFY(read(dir.filePath(QStringLiteral("empty.bin")), &out));
        QVERIFY(out.isEmpty());

        out = "untouched";
        QVERIFY(!read(dir.filePath(QStringLiteral("missing.bin")), &out));
        QVERIFY(!read(dir.path(), &out)); // exists, but cannot be opened as a file
        QCOMPARE(out, QByteArray("untouched"));
    }
}

void tst_linkclient_helpers::displayInfo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("display.bin"));
    QVERIFY(writeFile(path, "display"));

    QByteArray out("untouched");
    // An empty path and a missing file both give false and keep the old bytes, unlike the folder
    // further down, which gives true and clears them.
    QVERIFY(!VellCurrencyCommon::GetDisplayInfo(out, QString()));
    QVERIFY(!VellCurrencyCommon::GetDisplayInfo(out, dir.filePath(QStringLiteral("missing"))));
    QCOMPARE(out, QByteArray("untouched"));
    QVERIFY(VellCurrencyCommon::GetDisplayInfo(out, path));
    QCOMPARE(out, QByteArray("display"));
    // It exists, so the result is true, but nothing can be read from it.
    QVERIFY(VellCurrencyCommon::GetDisplayInfo(out, dir.path()));
    QVERIFY(out.isEmpty());
}

void tst_linkclient_helpers::saveFileTruncates()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("screen.dat"));
    QVERIFY(writeFile(path, "a much longer old content"));

    // The new content is shorter than the old, so any rest of the old text behind it would show
    // that the file was overwritten without being cut.
    QVERIFY(VellCurrencyCommon::SaveFile(path, "new"));
    QCOMPARE(readFile(path), QByteArray("new"));
    QVERIFY(VellCurrencyCommon::SaveFile(path, QByteArray()));
    QCOMPARE(QFileInfo(path).size(), qint64(0));
    QVERIFY(VellCurrencyCommon::SaveFile(path, patternBytes(5000)));
    QCOMPARE(readFile(path), patternBytes(5000));
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("screen.dat")});
}

void tst_linkclient_helpers::saveFileNeverCreates()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("missing.dat"));
    // SaveFile only replaces files that exist. A wrong path therefore gives false and leaves no
    // new file behind, hidden ones included.
    QVERIFY(!VellCurrencyCommon::SaveFile(path, "data"));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(!VellCurrencyCommon::SaveFile(dir.path(), "data"));
}

void tst_linkclient_helpers::relativePathsStartAtProgramFolder()
{
    // A folder beside the executable, and a current directory elsewhere
    // holding a decoy of the same relative name.
    QTemporaryDir programSide(QCoreApplication::applicationDirPath()
                              + QStringLiteral("/tst_helpers_rel-XXXXXX"));
    QTemporaryDir elsewhere;
    QVERIFY(programSide.isValid() && elsewhere.isValid());
    const QString relativeFolder = QFileInfo(programSide.path()).fileName();
    QVERIFY(QDir(elsewhere.path()).mkdir(relativeFolder));
    const QString relative = relativeFolder + QStringLiteral("/file.bin");
    QVERIFY(writeFile(programSide.filePath(QStringLiteral("file.bin")), "beside the program"));
    QVERIFY(writeFile(elsewhere.filePath(relative), "current directory"));
    // The program folder exists only beside the executable, so GetProgramEdition can succeed below
    // only if it resolves the relative name from there.
    writeProgramFolder(programSide.path(), ProgramHeader, BuiltInKey);

    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    // The results are collected first and checked after the old directory is restored. A failing
    // QVERIFY returns at once and would otherwise leave the remaining tests in the wrong current
    // directory.
    QByteArray out;
    const bool read = VellCurrencyCommon::GetFileValue(relative, &out);
    const bool saved = VellCurrencyCommon::SaveFile(relative, "saved");
    QString edition;
    int model = 0;
    const bool editionRead = VellCurrencyCommon::GetProgramEdition(relativeFolder, &edition, &model);
    QVERIFY(QDir::setCurrent(previous));

    QVERIFY(read);
    QCOMPARE(out, QByteArray("beside the program"));
    QVERIFY(saved);
    QCOMPARE(readFile(programSide.filePath(QStringLiteral("file.bin"))), QByteArray("saved"));
    // The decoy must still have its first content, which shows that saving did not go through the
    // current directory either.
    QCOMPARE(readFile(elsewhere.filePath(relative)), QByteArray("current directory"));
    QVERIFY(editionRead);
    QCOMPARE(edition, QStringLiteral("1.a.ff.0"));
}

void tst_linkclient_helpers::xorFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray plain = patternBytes(3000);
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    QVERIFY(writeFile(path, plain));

    QByteArray once;
    // The call returns the changed bytes and leaves the file itself to the caller. The result is
    // therefore written back by hand before the second pass, which has to restore the plain data.
    QVERIFY(VellCurrencyCommon::EncryptionOrDecryption(path, 0x3C, &once));
    QCOMPARE(once, xorBytes(plain, 0x3C));
    QVERIFY(writeFile(path, once));
    QByteArray twice;
    QVERIFY(VellCurrencyCommon::EncryptionOrDecryption(path, 0x3C, &twice));
    QCOMPARE(twice, plain);

    QByteArray out("untouched");
    QVERIFY(!VellCurrencyCommon::EncryptionOrDecryption(dir.filePath(QStringLiteral("none")), 1, &out));
    QCOMPARE(out, QByteArray("untouched"));
}

void tst_linkclient_helpers::propertyFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("dictionary.xml"));
    QVERIFY(writeFile(path, "<?xml version=\"1.0\"?>\n"
                            "<Dictionary>\n"
                            "  <SenderModel>7102</SenderModel>\n"
                            "  <StrFileName>first.bin</StrFileName>\n"
                            "  <Other>ignored.bin</Other>\n"
                            "  <StrFileName>\xe5\xb1\x8f.bin</StrFileName>\n"
                            "  <SenderModel>6106</SenderModel>\n"
                            "  <SenderModelStrFileName>6199</SenderModelStrFileName>\n"
                            "</Dictionary>\n"));
    int model = -1;
    // The list starts with an entry to show that names are appended. A caller that uses the same
    // list again has to clear it, as this test does before the next file.
    QList<QString> names{QStringLiteral("kept")};
    QVERIFY(VellCurrencyCommon::GetPropertyFileValue(path, &model, &names));
    // The last SenderModel line wins, and a line naming both is no file name.
    QCOMPARE(model, 0x6199);
    QCOMPARE(names, (QList<QString>{QStringLiteral("kept"), QStringLiteral("first.bin"),
                                    QString::fromUtf8("\xe5\xb1\x8f.bin")}));

    QVERIFY(writeFile(path, "<SenderModel>zz05</SenderModel>\n<StrFileName>only</StrFileName>\n"));
    names.clear();
    QVERIFY(VellCurrencyCommon::GetPropertyFileValue(path, &model, &names));
    // "zz05" is expected to give 5: letters that are not hex digits do not make the call fail.
    QCOMPARE(model, 5);
    QCOMPARE(names, QList<QString>{QStringLiteral("only")});

    QVERIFY(writeFile(path, "no model here\n"));
    // A file without a model line still counts as read. The model then keeps the caller's value,
    // so the caller should set it to something recognisable first.
    model = 42;
    QVERIFY(VellCurrencyCommon::GetPropertyFileValue(path, &model, &names));
    QCOMPARE(model, 42);

    QVERIFY(!VellCurrencyCommon::GetPropertyFileValue(dir.filePath(QStringLiteral("none.xml")),
                                                      &model, &names));
}

void tst_linkclient_helpers::programEdition()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeProgramFolder(dir.path(), ProgramHeader, BuiltInKey);
    QString edition;
    int model = 0;
    // The path goes from the dictionary to the fourth file name, then through the XOR with the key
    // to the edition bytes; the model comes from the sender text "6106", read as hex.
    QVERIFY(VellCurrencyCommon::GetProgramEdition(dir.path(), &edition, &model));
    QCOMPARE(edition, QStringLiteral("1.a.ff.0"));
    QCOMPARE(model, 0x6106);
}

void tst_linkclient_helpers::programEditionBrokenInput()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString edition = QStringLiteral("untouched");
    int model = 0;

    // The folder is still empty, so the call already fails at the missing dictionary.
    QVERIFY(!VellCurrencyCommon::GetProgramEdition(dir.path(), &edition, &model));

    // Only three names in the dictionary.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("VellDictionary.xml")),
                      "<StrFileName>a</StrFileName>\n<StrFileName>b</StrFileName>\n"
                      "<StrFileName>c</StrFileName>\n"));
    // The expected warning has to be announced before the call that prints it. The test also fails
    // when the warning does not come, so the message text is part of what is checked.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("names 3 files")));
    QVERIFY(!VellCurrencyCommon::GetProgramEdition(dir.path(), &edition, &model));

    // The program file is named but missing.
    writeProgramFolder(dir.path(), ProgramHeader, BuiltInKey);
    // Only the program file is removed; the dictionary stays valid, so the call gets as far as
    // opening the fourth file and fails there.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("program.bin"))));
    QVERIFY(!VellCurrencyCommon::GetProgramEdition(dir.path(), &edition, &model));

    // A program file shorter than its header is refused, not over-read.
    for (int size : {0, 4, 7}) {
        writeProgramFolder(dir.path(), ProgramHeader.left(size), BuiltInKey);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too short")));
        QVERIFY(!VellCurrencyCommon::GetProgramEdition(dir.path(), &edition, &model));
    }
    // One check at the end covers all the failures above, because the text was set once and must
    // have survived each of them.
    QCOMPARE(edition, QStringLiteral("untouched"));

    // Exactly 8 bytes are enough, which fixes the limit from the other side.
    writeProgramFolder(dir.path(), ProgramHeader.left(8), BuiltInKey);
    QVERIFY(VellCurrencyCommon::GetProgramEdition(dir.path(), &edition, &model));
    QCOMPARE(edition, QStringLiteral("1.a.ff.0"));
}

void tst_linkclient_helpers::programEditionKeySetting_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("fileKey");
    // Tells whether the stored setting is unusable, in which case each call falls back to the
    // built-in key and prints a warning.
    QTest::addColumn<bool>("warns");
    QTest::newRow("absent: built-in key") << QVariant() << int(BuiltInKey) << false;
    QTest::newRow("number") << QVariant(0x3C) << 0x3C << false;
    QTest::newRow("hex text") << QVariant(QStringLiteral("0x7e")) << 0x7E << false;
    QTest::newRow("decimal text") << QVariant(QStringLiteral("200")) << 200 << false;
    // Zero is a valid key and must not be taken for "not set". XOR with 0 changes nothing, so the
    // program file then holds the plain header.
    QTest::newRow("zero") << QVariant(0) << 0 << false;
    // 300 does not fit into a byte. It has to be refused as a whole; cutting it to its low 8 bits
    // would give 44 and decode the file wrongly.
    QTest::newRow("too large: built-in key") << QVariant(300) << int(BuiltInKey) << true;
    QTest::newRow("not a number: built-in key") << QVariant(QStringLiteral("key")) << int(BuiltInKey)
                                                << true;
}

void tst_linkclient_helpers::programEditionKeySetting()
{
    QFETCH(QVariant, setting);
    QFETCH(int, fileKey);
    QFETCH(bool, warns);
    // An invalid QVariant stands for "not set", so nothing is stored and the lookup finds no
    // entry. The stored value is removed again in cleanup().
    if (setting.isValid())
        QSettings().setValue(QLatin1String(KeySetting), setting);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeProgramFolder(dir.path(), ProgramHeader, static_cast<unsigned char>(fileKey));
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a byte value")));
    QString edition;
    int model = 0;
    QVERIFY(VellCurrencyCommon::GetProgramEdition(dir.path(), &edition, &model));
    QCOMPARE(edition, QStringLiteral("1.a.ff.0"));

    // A file made with another key reads as other bytes.
    writeProgramFolder(dir.path(), ProgramHeader, static_cast<unsigned char>(fileKey ^ 0x01));
    // An announcement covers one message, and the second call reads the setting and warns again,
    // so it has to be repeated.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a byte value")));
    QVERIFY(VellCurrencyCommon::GetProgramEdition(dir.path(), &edition, &model));
    QCOMPARE(edition, QStringLiteral("0.b.fe.1"));
}

QTEST_GUILESS_MAIN(tst_linkclient_helpers)
#include "tst_linkclient_helpers.moc"
