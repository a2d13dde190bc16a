// The plain records of the hardware accessors: result records, addressing
// records, the receiving-card parameter set, the hot-backup pair, and the
// fraction rule of the cabinet information record.

#include "BackInfo.h"
#include "DeviceBase.h"
#include "DeviceInfo.h"
#include "HardwareInteractBase.h"
#include "LinkBKinfo.h"
#include "ResultDataOfDevice.h"
#include "ScanBoardMsg.h"
#include "ScannerAccessor.h"
#include "enumDevMStypeReult.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cstddef>

// Qt Test runs a slot ending in _data first to fill the table for the slot of the same name. The
// class needs its own meta-object code, which the .moc include at the end supplies.
class TestAccessorRecords : public QObject
{
    Q_OBJECT

private slots:
    void resultFlagsKeepTheirOrder_data();
    void resultFlagsKeepTheirOrder();
    void freshResultIsAllZero();
    void kindFollowsTheAppliedResults_data();
    void kindFollowsTheAppliedResults();
    void resultCopySharesTheRemark();
    void notifyEmitsAtOnce();
    void interactBaseCopiesProxyAndNoConnections();
    void deviceInfoWord();
    void scanBoardDefaults();
    void setDefaultSendValueKeepsValuesAndParts();
    void scanBoardCopyIsIndependent();
    void backInfoFieldsAreSignedAndIndependent();
    void backupEnumsHaveTheirValues();
    void fractionCodes_data();
    void fractionCodes();
};

void TestAccessorRecords::resultFlagsKeepTheirOrder_data()
{
    // A sample of the flags is enough to catch a shift: a field inserted before index 7 moves
    // deviceInfoRead and the rows after it by one. The last row, at 33, sits on the final one of
    // the 34 bytes.
    QTest::addColumn<int>("index");
    QTest::addColumn<size_t>("offset");
    // The main program reads the flags by index.
    QTest::newRow("edidWritten") << 0 << offsetof(ResultOperationFlags, edidWritten);
    QTest::newRow("deviceInfoRead") << 7 << offsetof(ResultOperationFlags, deviceInfoRead);
    QTest::newRow("dviOffsetYWritten") << 10 << offsetof(ResultOperationFlags, dviOffsetYWritten);
    QTest::newRow("globalBrightnessWritten") << 11 << offsetof(ResultOperationFlags, globalBrightnessWritten);
    QTest::newRow("gammaWritten") << 16 << offsetof(ResultOperationFlags, gammaWritten);
    QTest::newRow("senderParamsSaved") << 18 << offsetof(ResultOperationFlags, senderParamsSaved);
    QTest::newRow("scannerParamsSaved") << 19 << offsetof(ResultOperationFlags, scannerParamsSaved);
    QTest::newRow("mappingWritten") << 21 << offsetof(ResultOperationFlags, mappingWritten);
    QTest::newRow("crispViewWritten") << 23 << offsetof(ResultOperationFlags, crispViewWritten);
    QTest::newRow("scannerMappingOpened") << 26 << offsetof(ResultOperationFlags, scannerMappingOpened);
    QTest::newRow("colorTempRedWritten") << 30 << offsetof(ResultOperationFlags, colorTempRedWritten);
    QTest::newRow("colorTempBlueWritten") << 33 << offsetof(ResultOperationFlags, colorTempBlueWritten);
}

void TestAccessorRecords::resultFlagsKeepTheirOrder()
{
    QFETCH(int, index);
    QFETCH(size_t, offset);
    // One byte per flag and no padding. This is what lets an index equal a field's byte offset.
    QCOMPARE(sizeof(ResultOperationFlags), size_t(34));
    QCOMPARE(offset, size_t(index));
    // By-index access reaches the same byte as the named field.
    ResultOperationFlags flags;
    // Written through the index and then read back through the index and as a raw byte at the
    // named field's offset, so the three views have to agree.
    flags[index] = true;
    QVERIFY(flags.at(index));
    QCOMPARE(reinterpret_cast<const char*>(&flags)[offset], char(1));
    // Also proves that a new record starts with its flags cleared and that setting one leaves its
    // neighbours alone.
    for (int i = 0; i < ResultOperationFlags::Count; ++i)
        QCOMPARE(flags.at(i), i == index);
}

void TestAccessorRecords::freshResultIsAllZero()
{
    // Declared without an initialiser on purpose: the values checked below must come from the
    // record's own construction.
    ResultDataOfDevice result;
    QCOMPARE(result.resultType(), ResultSuccess);
    QCOMPARE(result.ackResult(), 0u);
    // Zero is not the good communication result. A fresh record still reads as success because the
    // kind changes when a setter is called; setting this same 0 explicitly turns it into a
    // failure, as the "comm pending" row shows.
    QCOMPARE(int(result.commResult()), 0);
    QCOMPARE(result.packageResult(), PackageResults::ok);
    QVERIFY(!result.isWrite());
    QVERIFY(!result.remark());
    QVERIFY(!result.partnerFailed);
    for (int i = 0; i < ResultOperationFlags::Count; ++i)
        QVERIFY2(!result.operationFlags.at(i), qPrintable(QString::number(i)));
    // Minus one and 34 are the first indexes beyond either end; at() has to answer false for them
    // and not read outside the record.
    QVERIFY(!result.operationFlags.at(-1));
    QVERIFY(!result.operationFlags.at(34));
}

void TestAccessorRecords::kindFollowsTheAppliedResults_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<uint>("ack");
    QTest::addColumn<int>("comm");
    QTest::addColumn<int>("pack");
    QTest::addColumn<int>("kind");
    // Applied in the order ack, comm, package: the last failing one decides.
    QTest::newRow("ack3 comm5 pkg255") << 6 << 3u << 5 << 255 << 3;
    // Acknowledge 3 makes the kind 1; the good communication result 1 and package result 0 then
    // leave it, so 1 remains.
    QTest::newRow("ack3 comm1 pkg0") << 6 << 3u << 1 << 0 << 1;
    // The good acknowledge leaves 6, communication result 5 makes it 2, and the good package
    // result does not undo that.
    QTest::newRow("ack0 comm5 pkg0") << 6 << 0u << 5 << 0 << 2;
    // Only the package result fails, which gives kind 3 whatever the starting kind was.
    QTest::newRow("ack0 comm1 pkg9") << 6 << 0u << 1 << 9 << 3;
    // The starting 6 is none of the failure kinds, so its survival shows that good results never
    // reset the kind to success. A record that is reused keeps its earlier failure until
    // setResultType is called.
    QTest::newRow("all good keeps the starting kind") << 6 << 0u << 1 << 0 << 6;
    QTest::newRow("all good on a fresh record") << 0 << 0u << 1 << 0 << 0;
    // Communication result 0 is not the good value 1, so applying it yields kind 2 even on a fresh
    // record.
    QTest::newRow("comm pending counts as a failure") << 0 << 0u << 0 << 0 << 2;
}

void TestAccessorRecords::kindFollowsTheAppliedResults()
{
    QFETCH(int, start);
    QFETCH(uint, ack);
    QFETCH(int, comm);
    QFETCH(int, pack);
    QFETCH(int, kind);
    ResultDataOfDevice result;
    // The starting kind has to be set first, since the setters below may replace it. Their order
    // is the one the rows were worked out for; swapping two would change the first row's answer.
    result.setResultType(EResultType(start));
    result.setAckResult(ack);
    result.setCommResult(CommResults(comm));
    result.setPackageResult(PackageResults(pack));
    QCOMPARE(int(result.resultType()), kind);
    // The raw values are kept even when another result decided the kind.
    QCOMPARE(result.ackResult(), ack);
    QCOMPARE(int(result.commResult()), comm);
    QCOMPARE(int(result.packageResult()), pack);
}

void TestAccessorRecords::resultCopySharesTheRemark()
{
    // The remark lives on the stack, so a record that deleted it would be wrong at once. The
    // QPointer turns null if the object is destroyed.
    QObject remark;
    QPointer<QObject> alive(&remark);
    ResultDataBase original;
    original.setRemark(&remark);
    original.setIsWrite(true);
    // Setting a timeout also moves the kind to ResultCommFailed, which the copies must then carry
    // without having the setter called on them.
    original.setCommResult(CommResults::timeout);
    {
        ResultDataBase copy(original);
        QCOMPARE(copy.remark(), &remark);
        QVERIFY(copy.isWrite());
        QCOMPARE(copy.resultType(), ResultCommFailed);
        QCOMPARE(copy.commResult(), CommResults::timeout);
        ResultDataBase assigned;
        assigned = original;
        QCOMPARE(assigned.remark(), &remark);
        QCOMPARE(assigned.resultType(), ResultCommFailed);
    }
    // Both copies were destroyed at the brace above. The remark is still alive, so records share
    // the pointer and do not own the object; its owner must outlive them.
    QVERIFY(!alive.isNull());
}

void TestAccessorRecords::notifyEmitsAtOnce()
{
    HardwareInteractBase base;
    ResultDataOfDevice result;
    ResultDataBase* seen = nullptr;
    // Sender and receiver live in the same thread, so the connection is direct and the lambda runs
    // inside the NotifyCompletedEvent call.
    connect(&base, &HardwareInteractBase::OnNotifyCompletedEvent, this, [&](ResultDataBase* r) { seen = r; });
    base.NotifyCompletedEvent(&result);
    // No event loop has run in between, and the receiver gets the sender's own pointer and not a
    // copy. A queued delivery would leave seen null here.
    QCOMPARE(seen, &result);
}

void TestAccessorRecords::interactBaseCopiesProxyAndNoConnections()
{
    // A made-up address that the test merely compares. No real proxy stands behind it, so nothing
    // called here may dereference it.
    auto* proxy = reinterpret_cast<IPaxServerBaseProxy*>(quintptr(0x1000));
    HardwareInteractBase original(proxy);
    QCOMPARE(original.serverProxy(), proxy);
    QVERIFY(!HardwareInteractBase().serverProxy());
    int calls = 0;
    connect(&original, &HardwareInteractBase::OnNotifyCompletedEvent, this, [&](ResultDataBase*) { ++calls; });
    // QObject itself cannot be copied, so the class supplies its own copy: the proxy pointer is
    // taken over, while parent and connections are not.
    HardwareInteractBase copy(original);
    QCOMPARE(copy.serverProxy(), proxy);
    QVERIFY(!copy.parent());
    // The lambda is connected to the original, so a signal from the copy must not reach it and the
    // counter stays 0.
    copy.NotifyCompletedEvent(nullptr);
    QCOMPARE(calls, 0);
    HardwareInteractBase assigned;
    assigned = original;
    QCOMPARE(assigned.serverProxy(), proxy);
}

void TestAccessorRecords::deviceInfoWord()
{
    // 16 ports on device 3 pack to 0x00030010: the port count sits in the lowest byte and the
    // device index starts at bit 16.
    const DeviceInfo info(16, 3);
    QCOMPARE(info.toWord(), 0x00030010u);
    // The reverse direction uses different numbers: 0x00020004 gives 4 ports on device 2, so
    // swapped halves would show.
    const DeviceInfo back = DeviceInfo::fromWord(0x00020004u);
    QCOMPARE(back.portCount, uint8_t(4));
    QCOMPARE(back.deviceIndex, uint8_t(2));

    ScannerAccessor accessor;
    accessor.setDeviceMsg(info);
    QCOMPARE(accessor.DeviceMsg(), 0x00030010u);

    DeviceBase device;
    device.portName = QStringLiteral("COM3");
    device.spare0 = 7;
    device.spare1 = 9;
    // The largest 16-bit value; a copy that narrowed the index to a byte would return 0xFF.
    device.scannerIndex = 0xFFFF;
    device.readAllScanners = true;
    const DeviceBase copy = device;
    QCOMPARE(copy.portName, device.portName);
    QCOMPARE(copy.spare0, uint8_t(7));
    QCOMPARE(copy.spare1, uint8_t(9));
    QCOMPARE(copy.scannerIndex, uint16_t(0xFFFF));
    QVERIFY(copy.readAllScanners);
}

void TestAccessorRecords::scanBoardDefaults()
{
    const ScanBoardMsg set;
    QVERIFY(!set.parent());
    // The chip type is the odd one out among these defaults, starting at 255 and not at 0.
    QCOMPARE(set.chipType, 255u);
    QVERIFY(set.gammaTable.isEmpty());
    QVERIFY(set.device.portName.isEmpty());
    // The flags are listed by hand, so a new one in the record is covered once it is added here.
    const bool flags[] = {set.sendGlobalBrightness, set.sendGamma,       set.sendColorTemp,    set.sendRedBrightness,
                          set.sendGreenBrightness,  set.sendBlueBrightness, set.sendAllBrightness, set.sendGain,
                          set.spareFlag,            set.sendSave,        set.sendSelfTestCmd,  set.sendLockMode,
                          set.sendKillMode,         set.sendSelfTestMode, set.sendMapping,      set.mappingOn,
                          set.sendBitMode,          set.bitMode18,       set.sendCrispView,    set.crispViewOn,
                          set.simpleGammaCurve,     set.gammaCurveOption1, set.gammaCurveOption2, set.colorRestoreOn};
    for (const bool flag : flags)
        QVERIFY(!flag);
    QCOMPARE(set.basePointSpace, 0.0f);
    QCOMPARE(set.modelId, 0u);
}

void TestAccessorRecords::setDefaultSendValueKeepsValuesAndParts()
{
    ScanBoardMsg set;
    // The flags set in these four lines are the ones SetDefaultSendValue clears; the three set
    // after them must survive it.
    set.sendGlobalBrightness = set.sendGamma = set.sendColorTemp = set.sendRedBrightness = true;
    set.sendGreenBrightness = set.sendBlueBrightness = set.sendAllBrightness = set.sendGain = true;
    set.spareFlag = set.sendSave = set.sendSelfTestCmd = set.sendMapping = true;
    set.sendBitMode = set.sendCrispView = true;
    set.sendLockMode = set.sendKillMode = set.sendSelfTestMode = true;
    set.lockModeValue = 0xFF;
    set.globalBrightness = 200;
    set.mappingOn = true;
    set.crispViewLevel = -3;

    // Resets the requests to send, not the values to be sent.
    set.SetDefaultSendValue();
    const bool cleared[] = {set.sendGlobalBrightness, set.sendGamma,      set.sendColorTemp,
                            set.sendRedBrightness,    set.sendGreenBrightness, set.sendBlueBrightness,
                            set.sendAllBrightness,    set.sendGain,       set.spareFlag,
                            set.sendSave,             set.sendSelfTestCmd, set.sendMapping,
                            set.sendBitMode,          set.sendCrispView};
    for (const bool flag : cleared)
        QVERIFY(!flag);
    // These three stay set across the call, so code that reuses a record has to clear them itself
    // if they are not to be sent again.
    QVERIFY(set.sendLockMode && set.sendKillMode && set.sendSelfTestMode);
    QCOMPARE(set.lockModeValue, uint8_t(0xFF));
    QCOMPARE(set.globalBrightness, uint8_t(200));
    // The sendMapping request was cleared above, but the setting it would send is kept.
    QVERIFY(set.mappingOn);
    QCOMPARE(set.crispViewLevel, -3);
}

void TestAccessorRecords::scanBoardCopyIsIndependent()
{
    // The fields get different values, so a copy that mixes up two of them fails on a specific
    // line.
    ScanBoardMsg read;
    read.gammaTable = QByteArray(512, '\x11');
    read.modelId = 0x4509;
    read.basePointSpace = 3.5f;
    read.baseWordAt10 = 10;
    read.baseWordAt12 = 220;
    read.baseWeight = 12.25f;
    read.basePower = 300.5f;
    read.baseValueAt26 = 0.01f;
    read.device.portName = QStringLiteral("COM3");
    read.spareDevice.scannerIndex = 5;
    read.spareValue = 77;
    read.sendKillMode = true;

    ScanBoardMsg copy(read);
    QCOMPARE(copy.modelId, 0x4509u);
    QCOMPARE(copy.basePointSpace, 3.5f);
    QCOMPARE(copy.baseWordAt10, 10u);
    QCOMPARE(copy.baseWordAt12, 220u);
    QCOMPARE(copy.baseWeight, 12.25f);
    QCOMPARE(copy.basePower, 300.5f);
    QCOMPARE(copy.baseValueAt26, 0.01f);
    QCOMPARE(copy.device.portName, QStringLiteral("COM3"));
    QCOMPARE(copy.spareDevice.scannerIndex, uint16_t(5));
    QCOMPARE(copy.spareValue, 77u);
    QVERIFY(copy.sendKillMode);
    // The copy is a separate object without a parent, so whoever makes it is responsible for
    // deleting it.
    QVERIFY(!copy.parent());

    // QByteArray shares its data until it is written to. This write detaches the copy, and the
    // original must keep 0x11.
    copy.gammaTable[0] = '\x22';
    QCOMPARE(read.gammaTable.at(0), '\x11');

    ScanBoardMsg assigned;
    assigned = read;
    // Self-assignment must leave the record intact; going through a const reference keeps
    // compilers from warning about it.
    assigned = qAsConst(assigned);
    QCOMPARE(assigned.gammaTable, read.gammaTable);
    QCOMPARE(assigned.baseWeight, 12.25f);
}

void TestAccessorRecords::backInfoFieldsAreSignedAndIndependent()
{
    BackInfo pair;
    pair.GUID = QStringLiteral("g");
    pair.MSTComName = QStringLiteral("COM3");
    // 255 does not fit a signed byte and is stored as -1. Code that compares the field with 255
    // after widening to int gets no match.
    pair.MSTDevice = qint8(quint8(255));
    pair.MSTPort = 2;
    pair.SLVComName = QStringLiteral("COM3");
    pair.SLVDevice = 1;
    pair.SLVPort = 3;
    QCOMPARE(int(pair.MSTDevice), -1);

    BackInfo copy(pair);
    // Both strings are changed in the copy and then read from the original, which must not follow.
    copy.SLVComName = QStringLiteral("COM4");
    copy.GUID.clear();
    QCOMPARE(pair.SLVComName, QStringLiteral("COM3"));
    QCOMPARE(pair.GUID, QStringLiteral("g"));
    QCOMPARE(int(copy.MSTDevice), -1);
    QCOMPARE(int(copy.SLVPort), 3);
}

void TestAccessorRecords::backupEnumsHaveTheirValues()
{
    QCOMPARE(int(devMaster), 0);
    QCOMPARE(int(devSlave), 1);
    // The numbers are not consecutive: none is 255, while 0 already means master, so a zeroed
    // value does not read as none.
    QCOMPARE(int(devNone), 255);
    QCOMPARE(sizeof(enumDevMStypeReult), size_t(4));
    const LinkBKinfo none;
    // The result of a fresh record starts at 0 and not at 255.
    QCOMPARE(int(none.Result), 0);
    QVERIFY(!none.IsRedundant);
    QCOMPARE(sizeof(enum_portBK_type_reult), size_t(4));
}

void TestAccessorRecords::fractionCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<float>("fraction");
    // Codes below 100 count hundredths and codes from 100 up count thousandths. So 99 gives 0.99
    // but 100 drops to 0.1, the same fraction as code 10, and the largest byte, 255, gives 0.255.
    QTest::newRow("0 adds nothing") << 0 << 0.0f;
    QTest::newRow("5 hundredths") << 5 << 0.05f;
    QTest::newRow("9 hundredths") << 9 << 0.09f;
    QTest::newRow("50 hundredths") << 0x32 << 0.5f;
    QTest::newRow("10 hundredths") << 10 << 0.1f;
    QTest::newRow("25 hundredths") << 0x19 << 0.25f;
    QTest::newRow("99 hundredths") << 99 << 0.99f;
    QTest::newRow("100 thousandths") << 100 << 0.1f;
    QTest::newRow("255 thousandths") << 255 << 0.255f;
}

void TestAccessorRecords::fractionCodes()
{
    QFETCH(int, code);
    QFETCH(float, fraction);
    // The table holds int and the function takes one byte, so codes must stay within 0 to 255.
    // QCOMPARE on floats allows for rounding, which the decimal fractions need.
    QCOMPARE(ScannerAccessor::convertInttoFloat(uchar(code)), fraction);
    // Integer part 3 with the fraction: 03 00 32 gives 3.5, 03 00 05 gives
    // 3.05 (not 3.5: the writer stores hundredths), 03 00 19 gives 3.25.
    if (code == 0x32)
        QCOMPARE(3.0f + ScannerAccessor::convertInttoFloat(uchar(code)), 3.5f);
    if (code == 5)
        QCOMPARE(3.0f + ScannerAccessor::convertInttoFloat(uchar(code)), 3.05f);
    if (code == 0x19)
        QCOMPARE(3.0f + ScannerAccessor::convertInttoFloat(uchar(code)), 3.25f);
}

// Starts a QCoreApplication, so no display is needed. The .moc include has to follow the class
// definition it refers to.
QTEST_GUILESS_MAIN(TestAccessorRecords)
#include "tst_accessor_records.moc"
