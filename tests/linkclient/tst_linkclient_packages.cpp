// Request packages: serial numbers, result texts, success test, copies,
// part windows, kinds and the records that travel with them.

#include "NotifyStruct.h"
#include "PackageBase.h"
#include "PackageRequestRead.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestReadMemData.h"
#include "PackageRequestWrite.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "PackageRequestWriteMemData.h"
#include "QPartInfo.h"
#include "RecvedPackageRequestEventArgs.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <thread>
#include <vector>

namespace {

// Goes through the long value constructor, which draws a serial number, so each call advances the
// shared counter by one. The package has no parent and the caller owns it. copyAndAssignment and
// records compare these literals field by field, so a changed value here has to be changed there
// too.
PackageBase* valuePackage()
{
    return new PackageBase(QStringLiteral("COM3"), 0, 0xFE, 0, 1, 2, 3, 0x0200, 0x0001, PackTypes::read, 0, 3000,
                           QStringLiteral("GB"), CommResults::ok);
}

// Heap-allocates a read request that the caller owns and that also uses up one serial number. The
// length is the number of bytes asked for; no data is attached yet, as readDataLengths checks.
PackageRequestReadData* readData(int length)
{
    return new PackageRequestReadData(QStringLiteral("COM3"), 0xFE, 0, 1, 1, 5, 0x0200, 0x0001, 0, 3000,
                                      QStringLiteral("GB"), length);
}

// One encoded reply: serial number 12 comes first, the run "ok,ok,0" holds communication result,
// package result and ack code, and the closing "1,128" is one data byte of value 128.
// packageSuccess edits the text by searching for ",ok,ok,0,", so that run must stay present and
// occur once, or the failure rows would silently test a good reply.
const char* const kGoodReply = "12,COM3,1,254,0,1,5,512,1,0,read,3000,GB,ok,ok,0,1,data,1,128";

} // namespace

// Qt Test runs the private slots in the order they are declared and calls each slot ending in
// _data to fill the table for its namesake. The serial counter is shared by the whole process and
// carries over from slot to slot, so a test that expects exact numbers either seeds it or works
// from a number it has just read.
class TestPackages : public QObject
{
    Q_OBJECT

private slots:
    // Must stay first: it sees the counter as the library was loaded.
    void firstValuePackageAfterLoadIsOne();
    void serialNumbers();
    void serialNumbersAreUniqueAcrossThreads();
    void commResultTexts_data();
    void commResultTexts();
    void packageResultTexts_data();
    void packageResultTexts();
    void unknownResultTextsAreFailures_data();
    void unknownResultTextsAreFailures();
    void packageSuccess_data();
    void packageSuccess();
    void copyAndAssignment();
    void derivedCopies();
    void partWindow_data();
    void partWindow();
    void partSendComplete();
    void kinds_data();
    void kinds();
    void readDataLengths();
    void writeDataTakesLengthBytes();
    void writeDataRefusesShortArrays_data();
    void writeDataRefusesShortArrays();
    void writeFileLength();
    void clearDeletes();
    void completionCrossesThreads();
    void charSettersWidenWithSign();
    void records();
};

// A default-constructed package reports 0, meaning no number drawn, so the value package built
// after it still gets 1. Any value package created earlier in the process would shift that result.
void TestPackages::firstValuePackageAfterLoadIsOne()
{
    std::unique_ptr<PackageBase> plain(new PackageBase);
    QCOMPARE(plain->getSerialNum(), 0);
    std::unique_ptr<PackageBase> first(valuePackage());
    QCOMPARE(first->getSerialNum(), 1);
}

void TestPackages::serialNumbers()
{
    // The seed is the last number considered used, not the next one to hand out: after 41 the next
    // package gets 42.
    PackageBase::seedSerialCounter(41);
    std::unique_ptr<PackageRequestReadData> a(readData(1));
    // A write request draws from the same counter as the read request before it, hence 43 and not
    // a sequence of its own.
    std::unique_ptr<PackageRequestWriteData> b(new PackageRequestWriteData(
        QStringLiteral("COM3"), 0xFE, 0, 0, 0, 0, 0x0100, 0x0001, 0, 3000, QStringLiteral("x"), false,
        QByteArray(1, '\1'), 1));
    QCOMPARE(a->getSerialNum(), 42);
    QCOMPARE(b->getSerialNum(), 43);

    // Default constructors draw no number and leave the counter alone.
    std::unique_ptr<PackageRequestReadData> none(new PackageRequestReadData);
    QCOMPARE(none->getSerialNum(), 0);

    // Two steps before the wrap: the packages get 0x7FFFFFFF, then 1, then 2. The counter skips 0,
    // which marks a package without a number, and does not run into negative values.
    PackageBase::seedSerialCounter(0x7FFFFFFE);
    std::unique_ptr<PackageBase> last(valuePackage());
    std::unique_ptr<PackageBase> wrapped(valuePackage());
    std::unique_ptr<PackageBase> next(valuePackage());
    QCOMPARE(last->getSerialNum(), 0x7FFFFFFF);
    QCOMPARE(wrapped->getSerialNum(), 1);
    QCOMPARE(next->getSerialNum(), 2);
}

// Two threads build 20000 packages each and the test then looks for duplicates. From this seed
// 5000 numbers remain up to 0x7FFFFFFF, and the other 35000 run from 1 upwards, so the two ranges
// cannot overlap and a repeated number can come only from a race in the counter.
void TestPackages::serialNumbersAreUniqueAcrossThreads()
{
    // Start near the wrap so the racing threads also cross it.
    PackageBase::seedSerialCounter(0x7FFFFFFF - 5000);
    constexpr int perThread = 20000;
    std::vector<int> first;
    std::vector<int> second;
    // Each thread writes to its own vector, so the serial counter is what the two threads contend
    // for. The results are read after both joins, which also keeps the Qt Test checks on the main
    // thread.
    auto build = [](std::vector<int>* out) {
        out->reserve(perThread);
        for (int i = 0; i < perThread; ++i) {
            PackageBase package(QStringLiteral("p"), 0, 0xFE, 0, 0, 0, 0, 0, 0, PackTypes::read, 0, 3000,
                                QString(), CommResults::ok);
            out->push_back(package.getSerialNum());
        }
    };
    std::thread one(build, &first);
    std::thread two(build, &second);
    one.join();
    two.join();

    QSet<int> seen;
    for (int n : first)
        seen.insert(n);
    for (int n : second)
        seen.insert(n);
    // A set drops duplicates, so a size of 40000 means that every draw was distinct. The checks
    // for 0x7FFFFFFF and 1 prove that the run really crossed the wrap, and the check for 0 that
    // the wrap skipped the reserved value.
    QCOMPARE(seen.size(), 2 * perThread);
    QVERIFY(!seen.contains(0));
    QVERIFY(seen.contains(0x7FFFFFFF));
    QVERIFY(seen.contains(1));
}

// Pins the number and the exact spelling of each result. The texts appear inside encoded replies
// such as kGoodReply, so renaming one changes what a reply must contain to be understood.
void TestPackages::commResultTexts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("pending") << 0 << "pending";
    QTest::newRow("ok") << 1 << "ok";
    QTest::newRow("crcErr") << 2 << "crcErr";
    QTest::newRow("lengthErr") << 3 << "lengthErr";
    QTest::newRow("portErr") << 4 << "portErr";
    QTest::newRow("timeout") << 5 << "timeout";
    QTest::newRow("codeErr") << 6 << "codeErr";
    QTest::newRow("forcedCancel") << 7 << "forcedCancel";
}

// Checks both directions, so a text added to one lookup but forgotten in the other fails here.
void TestPackages::commResultTexts()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(PackageBase::GetCommResultsToStr(static_cast<CommResults>(value)), text);
    QCOMPARE(int(PackageBase::GetCommResults(text)), value);
}

// The values form two blocks, 0 to 10 and 245 to 255, with nothing between them. Each array lists
// its block in numeric order, so the position in the array gives the value.
void TestPackages::packageResultTexts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    const char* const low[] = {"ok", "fileErr", "memErr", "fileDeleteErr", "directoryCreateErr", "invalidPort",
                               "parseFailure", "messageDisconnect", "forceCancel", "sendError",
                               "parsePackAddrFailure"};
    for (int i = 0; i <= 10; ++i)
        QTest::newRow(low[i]) << i << QString::fromLatin1(low[i]);
    const char* const high[] = {"failure", "disConnect", "fileNoExist", "fileReadFailure", "fileCreatFailure",
                                "fileWriteFailure", "deviceSpaceNoEnough", "cancelWait", "cancel", "abort",
                                "timeOut"};
    // Index 0 maps to 245 for "failure" and index 10 to 255 for "timeOut". That spelling differs
    // from "timeout" in the communication results, and the lookups are case-sensitive, so the two
    // texts are not interchangeable.
    for (int i = 0; i <= 10; ++i)
        QTest::newRow(high[i]) << 245 + i << QString::fromLatin1(high[i]);
}

void TestPackages::packageResultTexts()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(PackageBase::GetPackageResultsToStr(static_cast<PackageResults>(value)), text);
    QCOMPARE(int(PackageBase::GetPackageResultsStr(text)), value);
}

// Near misses: the lookup neither trims, nor folds case, nor accepts the numeric form. "Timeout"
// matches neither "timeout" nor "timeOut".
void TestPackages::unknownResultTextsAreFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("case matters") << "Timeout";
    QTest::newRow("upper ok") << "OK";
    QTest::newRow("empty") << "";
    QTest::newRow("number") << "1";
    QTest::newRow("padded") << " ok";
}

void TestPackages::unknownResultTextsAreFailures()
{
    QFETCH(QString, text);
    // Unknown text must come out as an error code and not as ok or pending, so a garbled reply
    // cannot pass for a success.
    QCOMPARE(PackageBase::GetCommResults(text), CommResults::codeErr);
    QCOMPARE(PackageBase::GetPackageResultsStr(text), PackageResults::parseFailure);

    // Out-of-table values have no text, in both enumerations.
    QCOMPARE(PackageBase::GetCommResultsToStr(static_cast<CommResults>(8)), QString());
    QCOMPARE(PackageBase::GetCommResultsToStr(static_cast<CommResults>(-1)), QString());
    // 11 and 244 are the two edges of the gap between the blocks, and 256 is one past the last
    // value. QString treats null and empty as equal here, so the comparison accepts either.
    QCOMPARE(PackageBase::GetPackageResultsToStr(static_cast<PackageResults>(11)), QString());
    QCOMPARE(PackageBase::GetPackageResultsToStr(static_cast<PackageResults>(244)), QString());
    QCOMPARE(PackageBase::GetPackageResultsToStr(static_cast<PackageResults>(256)), QString());
}

// The setup text is parsed by packageSuccess: the leading word picks the branch and the ending
// picks the change made to the reply. A new row therefore needs wording that the branches there
// recognise.
void TestPackages::packageSuccess_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("success");
    QTest::newRow("default, never answered") << "default" << false;
    QTest::newRow("fresh request, never answered") << "request" << false;
    QTest::newRow("good reply") << "reply" << true;
    QTest::newRow("reply with ack 254") << "reply ack254" << false;
    QTest::newRow("reply with comm timeout") << "reply timeout" << false;
    QTest::newRow("reply with package failure") << "reply failure" << false;
    QTest::newRow("outcome set by setters") << "setters ok" << true;
    QTest::newRow("ack set alone") << "setter ack254" << false;
}

// Success takes an answer as well as good codes. A package that was never answered already holds
// ok, ok and 0, so judging by the codes alone would report success for a request still waiting.
void TestPackages::packageSuccess()
{
    QFETCH(QString, setup);
    QFETCH(bool, success);
    std::unique_ptr<PackageRequestReadData> package;
    if (setup == QLatin1String("request")) {
        package.reset(readData(1));
    } else {
        package.reset(new PackageRequestReadData);
    }
    QString reply = QString::fromLatin1(kGoodReply);
    if (setup.startsWith(QLatin1String("reply"))) {
        // Each replacement spoils one of the three codes and leaves the others good, so each code
        // is shown to be able to veto success alone. For the timeout row the run becomes
        // ",timeout,ok,0,". The plain "reply" row matches none of the endings and keeps the text
        // unchanged.
        if (setup.endsWith(QLatin1String("ack254")))
            reply.replace(QLatin1String(",ok,ok,0,"), QLatin1String(",ok,ok,254,"));
        if (setup.endsWith(QLatin1String("timeout")))
            reply.replace(QLatin1String(",ok,ok,0,"), QLatin1String(",timeout,ok,0,"));
        if (setup.endsWith(QLatin1String("failure")))
            reply.replace(QLatin1String(",ok,ok,0,"), QLatin1String(",ok,failure,0,"));
        // Parsing returns true even for the replies that carry an error: the return value says
        // that the text was decoded, not that the request succeeded.
        QVERIFY(package->unPackageReply(reply));
    } else if (setup == QLatin1String("setters ok")) {
        package->setCommResult(CommResults::ok);
        package->setPackageResults(PackageResults::ok);
        package->setAckCode(0);
    } else if (setup == QLatin1String("setter ack254")) {
        package->setAckCode(254);
    }
    // The stored codes of an unanswered package keep their initial values.
    if (setup == QLatin1String("default") || setup == QLatin1String("request")) {
        QCOMPARE(package->getCommResult(), CommResults::ok);
        QCOMPARE(package->getPackResult(), PackageResults::ok);
        QCOMPARE(package->getAckCode(), 0u);
        QVERIFY(!package->isAnswered());
    }
    QCOMPARE(package->isPackageSuccess(), success);
}

// QObject itself cannot be copied, so the package's own copy operations must carry each field over
// by hand. A field added to the class but left out of them would be lost silently, which is why
// the getters are compared one by one.
void TestPackages::copyAndAssignment()
{
    std::unique_ptr<PackageBase> original(valuePackage());
    // The user token is an opaque pointer. Copies share the pointer and not the pointed-to value,
    // so the target must outlive every copy that is going to use it.
    int token = 7;
    original->setUserToken(&token);
    original->setPartCount(4);
    original->setCurPartIndex(2);
    original->setMaxPartSize(512);
    original->setAckCode(9);
    original->setPackResult(PackageResults::abort);
    original->setObjectName(QStringLiteral("not a field"));

    int emitted = 0;
    connect(original.get(), &PackageBase::CompleteRequestEvent, this, [&emitted] { ++emitted; });

    PackageBase copy(*original);
    QCOMPARE(copy.getSerialNum(), original->getSerialNum());
    QCOMPARE(copy.getUserToken(), static_cast<void*>(&token));
    QCOMPARE(copy.getPortName(), QStringLiteral("COM3"));
    QCOMPARE(copy.getTag(), QStringLiteral("GB"));
    QCOMPARE(copy.getScrAddr(), static_cast<unsigned char>(0xFE));
    QCOMPARE(copy.getDeviceType(), 1);
    QCOMPARE(copy.getPortAddr(), static_cast<unsigned char>(2));
    QCOMPARE(copy.getScanBoardAddr(), 3);
    QCOMPARE(copy.getHighAddr(), static_cast<unsigned short>(0x0200));
    QCOMPARE(copy.getLowAddr(), static_cast<unsigned short>(0x0001));
    QCOMPARE(copy.getTimeout(), 3000);
    QCOMPARE(copy.getPartCount(), 4);
    QCOMPARE(copy.getCurPartIndex(), 2);
    QCOMPARE(copy.getMaxPartSize(), 512);
    QCOMPARE(copy.getAckCode(), 9u);
    QCOMPARE(copy.getPackResult(), PackageResults::abort);
    // Nothing here decoded a reply; setting the outcome through the setters was enough to mark the
    // package answered, and the copy takes over that mark.
    QCOMPARE(copy.isAnswered(), true);
    // The object name belongs to the QObject part, which each copy starts afresh, so the name
    // given to the original does not follow.
    QCOMPARE(copy.objectName(), QString());

    // Connections stay with the original.
    emit copy.CompleteRequestEvent(nullptr, &copy);
    QCOMPARE(emitted, 0);

    PackageBase assigned;
    assigned = *original;
    QCOMPARE(assigned.getSerialNum(), original->getSerialNum());
    QCOMPARE(assigned.getUserToken(), static_cast<void*>(&token));
    QCOMPARE(assigned.getPackResult(), PackageResults::abort);

    // Copying draws no number: the next package continues the sequence.
    const int before = original->getSerialNum();
    std::unique_ptr<PackageBase> later(valuePackage());
    // The expected number is derived from the original's own, so the test does not depend on where
    // earlier tests left the counter. The conditional covers an original that happened to get the
    // last number before the wrap.
    QCOMPARE(later->getSerialNum(), before == 0x7FFFFFFF ? 1 : before + 1);
}

void TestPackages::derivedCopies()
{
    std::unique_ptr<PackageRequestReadData> read(new PackageRequestReadData);
    QVERIFY(read->unPackageReply(QString::fromLatin1(kGoodReply)));
    PackageRequestReadData readCopy(*read);
    // The value 128 does not fit a signed char, but the comparison is on the raw byte 0x80, so the
    // result does not depend on the sign of char.
    QCOMPARE(readCopy.data(), QByteArray(1, char(128)));
    QCOMPARE(readCopy.dataLength(), 1u);
    QCOMPARE(readCopy.getReplyDataLength(), 1);
    // This number comes from the reply text. Decoding overwrites the 0 of the default-constructed
    // package, which lets an answer be matched to its request.
    QCOMPARE(readCopy.getSerialNum(), 12);
    QVERIFY(readCopy.isPackageSuccess());

    std::unique_ptr<PackageRequestWriteData> write(new PackageRequestWriteData(
        QStringLiteral("COM3"), 0xFE, 0, 0, 0, 0, 0x0100, 0x0001, 0, 3000, QStringLiteral("w"), true,
        QByteArray("\x01\x02\x03", 3), 3));
    PackageRequestWriteData writeAssigned;
    // The target starts as a default-constructed package, so all that is checked below must come
    // from the assignment, including the fields held by the write classes and not just those of
    // PackageBase.
    writeAssigned = *write;
    QCOMPARE(writeAssigned.data(), QByteArray("\x01\x02\x03", 3));
    QCOMPARE(writeAssigned.dataLength(), 3);
    QCOMPARE(writeAssigned.bBroadcast(), true);
    QCOMPARE(writeAssigned.writeType(), WriteTypes::data);
    QCOMPARE(writeAssigned.getPackageType(), PackTypes::write);
    QCOMPARE(writeAssigned.getSerialNum(), write->getSerialNum());
}

// Each row gives a start address in two 16-bit halves and expects the window of one part. The
// start is the joined 32-bit address plus index times part size; the length is the part size or
// what is left of the data, whichever is smaller.
void TestPackages::partWindow_data()
{
    QTest::addColumn<int>("highAddr");
    QTest::addColumn<int>("lowAddr");
    QTest::addColumn<int>("maxPartSize");
    QTest::addColumn<int>("dataLength");
    QTest::addColumn<int>("partCount");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("partHigh");
    QTest::addColumn<int>("partLow");
    QTest::addColumn<int>("partLength");

    // 0x0200F000 plus 3 * 2048 (0x1800) is 0x02010800, so the carry must reach the high half.
    // Adding to the low half alone would leave the high half at 0x0200.
    QTest::newRow("carry into the high half") << 0x0200 << 0xF000 << 2048 << 10000 << 5 << 3 << 0x0201 << 0x0800
                                              << 2048;
    QTest::newRow("first part") << 0x0200 << 0x0000 << 2048 << 5000 << 3 << 0 << 0x0200 << 0x0000 << 2048;
    // Two full parts cover 4096 of 5000 bytes, which leaves 904 for index 2.
    QTest::newRow("last part is the remainder") << 0x0200 << 0x0000 << 2048 << 5000 << 3 << 2 << 0x0200 << 0x1000
                                                << 904;
    // The data divides evenly, so the last part is a full 2048 bytes. Taking the plain remainder
    // of 4096 by 2048 would give an empty part.
    QTest::newRow("exact last part") << 0x0500 << 0x0000 << 2048 << 4096 << 2 << 1 << 0x0500 << 0x0800 << 2048;
    // 0xFFFFF800 plus 0x800 overflows 32 bits and continues at address 0.
    QTest::newRow("address wraps at 32 bits") << 0xFFFF << 0xF800 << 2048 << 8192 << 4 << 1 << 0x0000 << 0x0000
                                              << 2048;
    // The offset is 2 * 256 = 512, or 0x200, which added to 0x0010 gives 0x0210; 600 - 512 leaves
    // 88 bytes.
    QTest::newRow("small parts") << 0x0000 << 0x0010 << 256 << 600 << 3 << 2 << 0x0000 << 0x0210 << 88;
}

void TestPackages::partWindow()
{
    QFETCH(int, highAddr);
    QFETCH(int, lowAddr);
    QFETCH(int, maxPartSize);
    QFETCH(int, dataLength);
    QFETCH(int, partCount);
    QFETCH(int, index);
    QFETCH(int, partHigh);
    QFETCH(int, partLow);
    QFETCH(int, partLength);

    std::unique_ptr<PackageRequestReadData> package(new PackageRequestReadData(
        QStringLiteral("COM3"), 0xFE, 0, 1, 0, 0, static_cast<unsigned short>(highAddr),
        static_cast<unsigned short>(lowAddr), 0, 3000, QStringLiteral("t"), dataLength));
    package->setMaxPartSize(maxPartSize);
    package->setPartCount(partCount);
    QPartInfo info;
    // The index is the input and must be set before the call; getPartInfo reads it from the record
    // and fills in address and length. A null record is refused with false.
    info.setPartIndex(index);
    QVERIFY(package->getPartInfo(&info));
    QCOMPARE(info.partIndex(), index);
    QCOMPARE(info.partHighAddr(), partHigh);
    QCOMPARE(info.partLowAddr(), partLow);
    QCOMPARE(info.partLength(), partLength);

    QVERIFY(!package->getPartInfo(nullptr));
    // The argument-less form is the base's data length.
    QCOMPARE(package->getPartInfo(), 0);
}

// The argument is compared with the part count, and completion starts at equality: with three
// parts, 2 is not yet complete and 3 is. A value beyond the count still counts as complete.
void TestPackages::partSendComplete()
{
    PackageBase package;
    package.setPartCount(3);
    QVERIFY(!package.partSendComplete(2));
    QVERIFY(package.partSendComplete(3));
    QVERIFY(package.partSendComplete(4));
}

// The expected class names come from Qt's meta-object, which reports the nearest class in the
// hierarchy that declares Q_OBJECT. The read requests therefore show up as PackageRequestRead and
// the write requests as plain PackageBase. Adding Q_OBJECT to one of the derived classes would
// change these names and fail the rows.
void TestPackages::kinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("packageType");
    QTest::addColumn<int>("subType");
    QTest::newRow("read data") << "readData" << "PackageRequestRead" << 0 << 0;
    QTest::newRow("read file") << "readFile" << "PackageRequestRead" << 0 << 1;
    QTest::newRow("read memory") << "readMem" << "PackageRequestRead" << 0 << 2;
    QTest::newRow("write data") << "writeData" << "PackageBase" << 1 << 0;
    QTest::newRow("write file") << "writeFile" << "PackageBase" << 1 << 1;
    QTest::newRow("write memory") << "writeMem" << "PackageBase" << 1 << 2;
}

// Builds one package of each kind and examines it through a PackageBase pointer. The final else
// takes any kind text not matched before it, so a misspelt row would be built as a memory write.
void TestPackages::kinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, className);
    QFETCH(int, packageType);
    QFETCH(int, subType);

    const QString port = QStringLiteral("COM3");
    const QString tag = QStringLiteral("k");
    std::unique_ptr<PackageBase> package;
    if (kind == QLatin1String("readData"))
        package.reset(new PackageRequestReadData(port, 0xFE, 0, 1, 0, 0, 0, 0, 0, 3000, tag, 4));
    else if (kind == QLatin1String("readFile"))
        package.reset(new PackageRequestReadFile(port, 0xFE, 0, 1, 0, 0, 0, 0, 0, 3000, tag, 4,
                                                 QStringLiteral("/tmp/x")));
    else if (kind == QLatin1String("readMem"))
        package.reset(new PackageRequestReadMemData(port, 0xFE, 0, 1, 0, 0, 0, 0, 0, 3000, tag, 4, 16L));
    else if (kind == QLatin1String("writeData"))
        package.reset(new PackageRequestWriteData(port, 0xFE, 0, 1, 0, 0, 0, 0, 0, 3000, tag, false,
                                                  QByteArray(4, 'a'), 4));
    else if (kind == QLatin1String("writeFile"))
        package.reset(new PackageRequestWriteFile(port, 0xFE, 0, 1, 0, 0, 0, 0, 0, 3000, tag, false,
                                                  QStringLiteral("/tmp/x"), 0));
    else
        package.reset(new PackageRequestWriteMemData(port, 0xFE, 0, 1, 0, 0, 0, 0, 0, 3000, tag, false, 16L, 4));

    QCOMPARE(QString::fromLatin1(package->metaObject()->className()), className);
    QCOMPARE(int(package->getPackageType()), packageType);
    // dynamic_cast works from the C++ type and is unaffected by missing meta-objects. qobject_cast
    // could not single out the write requests, since their meta-object is that of PackageBase.
    if (auto* read = dynamic_cast<PackageRequestRead*>(package.get()))
        QCOMPARE(int(read->getReadType()), subType);
    else if (auto* write = dynamic_cast<PackageRequestWrite*>(package.get()))
        QCOMPARE(int(write->writeType()), subType);
    else
        QFAIL("not a request class");
    QCOMPARE(package->getAckCode(), 0u);
    QCOMPARE(package->getCommResult(), CommResults::ok);
    QVERIFY(package->getSerialNum() > 0);

    // Default-constructed packages know no kind until a decoder sets one.
    PackageRequestReadFile readFile;
    QCOMPARE(readFile.getReadType(), ReadTypes::data);
    PackageRequestWriteMemData writeMem;
    QCOMPARE(writeMem.writeType(), WriteTypes::data);
}

void TestPackages::readDataLengths()
{
    // Before any reply, the three length getters report the number of bytes requested while the
    // data array is still empty.
    std::unique_ptr<PackageRequestReadData> package(readData(256));
    QCOMPARE(package->getReplyDataLength(), 256);
    QCOMPARE(package->getPackageDataLength(), 256);
    QCOMPARE(package->dataLength(), 256u);
    QVERIFY(package->data().isEmpty());

    std::unique_ptr<PackageRequestReadData> five(readData(5));
    // Storing data leaves the length alone: it stays at the 5 bytes requested although 3 are held.
    // A loop over the array must therefore be bounded by data().size(), not by dataLength().
    five->setData(QByteArray(3, 'x'));
    QCOMPARE(five->dataLength(), 5u);
    QCOMPARE(five->data().size(), 3);

    // The long form takes the caller's communication result.
    PackageRequestReadData longForm(QStringLiteral("COM3"), 0xFE, 0, 1, 0, 0, 0, 0, 0, 3000, QStringLiteral("t"),
                                    CommResults::pending, 8);
    QCOMPARE(longForm.getCommResult(), CommResults::pending);
    QCOMPARE(longForm.getReplyDataLength(), 8);
}

// The length argument decides how much of the array is taken: from three bytes with length 2 the
// package keeps 0A 0B and drops 0C.
void TestPackages::writeDataTakesLengthBytes()
{
    const QByteArray bytes("\x0A\x0B\x0C", 3);
    PackageRequestWriteData two(QStringLiteral("COM3"), 0xFE, 0, 0, 0, 0, 0x0100, 0x0001, 0, 3000,
                                QStringLiteral("w"), true, bytes, 2);
    QCOMPARE(two.data(), QByteArray("\x0A\x0B", 2));
    QCOMPARE(two.dataLength(), 2);
    QCOMPARE(two.getPackageDataLength(), 2);
    QCOMPARE(two.getPackResult(), PackageResults::ok);

    // Zero bytes from an empty array is a valid request that still encodes to text, unlike the
    // refused packages below, whose length is -1 and whose encoding is empty.
    PackageRequestWriteData none(QStringLiteral("COM3"), 0xFE, 0, 0, 0, 0, 0x0100, 0x0001, 0, 3000,
                                 QStringLiteral("w"), false, QByteArray(), 0);
    QCOMPARE(none.dataLength(), 0);
    QVERIFY(!none.makePackageRequest().isEmpty());
}

// The first row asks for 4 bytes from an array of 3, just past the limit; the others cover an
// empty source and a length below zero.
void TestPackages::writeDataRefusesShortArrays_data()
{
    QTest::addColumn<int>("arraySize");
    QTest::addColumn<int>("length");
    QTest::newRow("one byte too many") << 3 << 4;
    QTest::newRow("empty array") << 0 << 256;
    QTest::newRow("negative length") << 3 << -1;
}

void TestPackages::writeDataRefusesShortArrays()
{
    QFETCH(int, arraySize);
    QFETCH(int, length);
    // The constructor itself logs the warning, so the expectation has to be registered before the
    // package is built. Qt Test fails the function if the announced message does not arrive.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refusing package .* bytes from an array")));
    PackageRequestWriteData package(QStringLiteral("COM3"), 0xFE, 0, 0, 0, 0, 0x0800, 0x0000, 0, 3000,
                                    QStringLiteral("edid"), false, QByteArray(arraySize, 'e'), length);
    // A refused package keeps none of the bytes, not even those that were available, and its
    // length becomes -1 whatever length was asked for. The constructor has no return value, so the
    // negative length and memErr are how a caller learns of the refusal.
    QVERIFY(package.data().isEmpty());
    QCOMPARE(package.dataLength(), -1);
    // A negative data length is what the proxy refuses to send.
    QVERIFY(package.getPackageDataLength() < 0);
    QCOMPARE(package.getPackResult(), PackageResults::memErr);
    QVERIFY(!package.isPackageSuccess());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refusing to encode package")));
    QCOMPARE(package.makePackageRequest(), QString());
}

void TestPackages::writeFileLength()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("table.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(10000, '\x5A')), qint64(10000));
    // Closing flushes the buffered bytes, so the size found on disk below is the full 10000.
    file.close();

    PackageRequestWriteFile package(QStringLiteral("COM3"), 0xFE, 0, 1, 0, 0, 0x0E00, 0x0000, 0, 3000,
                                    QStringLiteral("g"), false, path, 2048);
    // The length is that of the whole file: the offset of 2048 is stored beside it and not
    // subtracted, which would give 7952.
    QCOMPARE(package.getPackageDataLength(), 10000);
    QCOMPARE(package.FileNameWithPaht(), path);
    QCOMPARE(package.Offset(), 2048);

    package.setFileNameWithPaht(dir.filePath(QStringLiteral("missing.bin")));
    // A missing file and, below, a directory both give 0 and not a negative length, so a 0 from
    // this class does not prove that an empty file exists.
    QCOMPARE(package.getPackageDataLength(), 0);
    package.setFileNameWithPaht(dir.path());
    QCOMPARE(package.getPackageDataLength(), 0);

    // A relative name means a file beside the program, never one in the
    // current folder.
    const QString previous = QDir::currentPath();
    // The current folder belongs to the whole process. It now holds a table.bin of 10000 bytes, so
    // resolving the name against it would show up as 10000 where 0 is expected.
    QVERIFY(QDir::setCurrent(dir.path()));
    package.setFileNameWithPaht(QStringLiteral("table.bin"));
    // The result is kept and compared after the folder is restored, because a failing QCOMPARE
    // returns at once and would leave later tests running in the temporary folder.
    const int relativeLength = package.getPackageDataLength();
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(relativeLength, 0);
}

// Null is accepted and does nothing. For a real package the deletion happens within the call: no
// event loop runs here, so a deferred delete would leave the QPointer set.
void TestPackages::clearDeletes()
{
    PackageBase::clear(nullptr);

    QPointer<PackageBase> package(valuePackage());
    int completions = 0;
    connect(package.data(), &PackageBase::CompleteRequestEvent, this, [&completions] { ++completions; });
    QSignalSpy destroyed(package.data(), &QObject::destroyed);
    PackageBase::clear(package.data());
    QVERIFY(package.isNull());
    QCOMPARE(destroyed.count(), 1);
    // Deleting an unanswered package does not announce a completion, so a receiver waiting for
    // CompleteRequestEvent gets no call from clear.
    QCOMPARE(completions, 0);
}

void TestPackages::completionCrossesThreads()
{
    // The plug-in's proxy completes on a thread of its own; the receiver
    // lives on this one and gets the signal queued.
    std::unique_ptr<PackageRequestReadData> request(readData(1));
    std::unique_ptr<PackageRequestReadData> reply(new PackageRequestReadData);
    int proxy = 0;
    void* seenSender = nullptr;
    PackageBase* seenReply = nullptr;
    int calls = 0;
    // A queued call stores the two pointers, not the objects behind them. Sender and reply must
    // therefore stay alive until delivery, which holds here because both outlive sendPostedEvents.
    connect(request.get(), &PackageBase::CompleteRequestEvent, this,
            [&](void* sender, PackageBase* package) {
                seenSender = sender;
                seenReply = package;
                ++calls;
            },
            Qt::QueuedConnection);
    std::thread worker([&] { emit request->CompleteRequestEvent(&proxy, reply.get()); });
    worker.join();
    // The worker has finished and the signal was emitted, yet the count is still 0, since join
    // does not process events. A direct connection would already have run the lambda on the worker
    // thread.
    QCOMPARE(calls, 0);
    // Delivers the events posted to this receiver without starting an event loop, so the lambda
    // runs here on the test's own thread.
    QCoreApplication::sendPostedEvents(this);
    QCOMPARE(calls, 1);
    QCOMPARE(seenSender, static_cast<void*>(&proxy));
    QCOMPARE(seenReply, static_cast<PackageBase*>(reply.get()));
}

// A negative char is sign-extended to the width of the field: -1 becomes 0xFFFF in the 16-bit
// address, not 0x00FF, and -2 stays -2 in the int. In the one-byte fields the same bits read back
// as 0xFF and 0xFE. Positive values such as 5 are unchanged.
void TestPackages::charSettersWidenWithSign()
{
    PackageBase package;
    package.setDesAddr(char(-1));
    QCOMPARE(package.getDesAddr(), static_cast<unsigned short>(0xFFFF));
    package.setDesAddr(char(5));
    QCOMPARE(package.getDesAddr(), static_cast<unsigned short>(5));
    package.SetScanBoardAddr(char(-2));
    QCOMPARE(package.getScanBoardAddr(), -2);
    package.setPortAddr(char(-1));
    QCOMPARE(package.getPortAddr(), static_cast<unsigned char>(0xFF));
    package.setScrAddr(char(-2));
    QCOMPARE(package.getScrAddr(), static_cast<unsigned char>(0xFE));
}

void TestPackages::records()
{
    // A queued record points at its package but never owns it.
    QPointer<PackageBase> package(valuePackage());
    QString firstUuid;
    {
        NotifyStruct record;
        firstUuid = record.uuid();
        record.setPackage(package.data());
        record.setMessageId(MessageIDs::readData);
        QCOMPARE(int(record.messageId()), 7);
        QCOMPARE(record.spare(), 0);
        NotifyStruct other;
        QVERIFY(other.uuid() != firstUuid);
    }
    QVERIFY(!package.isNull());
    // The identifier is in braces, with lower-case hex digits in groups of 8-4-4-4-12. Each record
    // gets its own on construction, as the comparison with the second record shows.
    QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                .match(firstUuid)
                .hasMatch());

    // The received-package record keeps a copy of its own.
    RecvedPackageRequestEventArgs args;
    QCOMPARE(args.package().getSerialNum(), 0);
    // The package is passed by reference but stored by value, so the later tag change on the
    // original does not reach the record. The copy also keeps the original's serial number and
    // draws no new one.
    args.setPackage(*package);
    package->setTag(QStringLiteral("changed"));
    QCOMPARE(args.package().getTag(), QStringLiteral("GB"));
    QCOMPARE(args.package().getSerialNum(), package->getSerialNum());
    // Neither record took ownership, so the test has to delete the package itself. The QPointer
    // would not do it.
    PackageBase::clear(package.data());

    QPartInfo info;
    QCOMPARE(info.partHighAddr(), 0);
    QCOMPARE(info.partIndex(), 0);
    QCOMPARE(info.partLowAddr(), 0);
    QCOMPARE(info.partLength(), 0);
}

// Creates a QCoreApplication without any GUI, so the tests run without a display while posted
// events can still be delivered. The moc include after it is required because the Q_OBJECT class
// is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestPackages)
#include "tst_linkclient_packages.moc"
