// The catalogue frame: the reply check and its order of reasons, the byte
// helpers, the delete function and what every builder fixes.

#include "PackageBase.h"
#include "PackageRequestRead.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestReadMemData.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "PackageRequestWriteMemData.h"
#include "TGProtocolParser.h"

#include <QPointer>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>

using TG = TGProtocolParser;
using Make = std::function<PackageBase*()>;
Q_DECLARE_METATYPE(Make)

namespace {

const QString kLengthText = QString::fromUtf8("\xE5\x8C\x85\xE9\x95\xBF\xE5\xBA\xA6\xE4\xB8\x8D\xE5\x90\x8C"); // 包长度不同

// Collects the messages written while it lives.
class MessageCapture
{
public:
    MessageCapture()
    {
        s_lines = &m_lines;
        QLoggingCategory::setFilterRules(QStringLiteral("tessmate.linkclient.debug=true"));
        m_previous = qInstallMessageHandler(&MessageCapture::handler);
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    const QStringList& lines() const { return m_lines; }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (s_lines)
            s_lines->append(message);
    }

    static QStringList* s_lines;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

QStringList* MessageCapture::s_lines = nullptr;

std::unique_ptr<PackageRequestReadData> replyLine(const QString& line)
{
    std::unique_ptr<PackageRequestReadData> package(new PackageRequestReadData);
    if (!package->unPackageReply(line))
        return nullptr;
    return package;
}

std::unique_ptr<PackageRequestReadData> replyBytes(const QByteArray& bytes)
{
    QStringList values;
    for (char c : bytes)
        values << QString::number(static_cast<unsigned char>(c));
    return replyLine(QStringLiteral("12,COM3,1,254,0,1,5,512,1,0,read,3000,GB,ok,ok,0,%1,data,%1,%2")
                         .arg(bytes.size())
                         .arg(values.join(QLatin1Char('/'))));
}

} // namespace

class TestCatalogueFrame : public QObject
{
    Q_OBJECT

private slots:
    void isPackageIntegrated_data();
    void isPackageIntegrated();
    void isPackageIntegratedOnLines_data();
    void isPackageIntegratedOnLines();
    void parseData_data();
    void parseData();
    void parseBytesReplacesTheArray();
    void patchData_data();
    void patchData();
    void deletcPackage_data();
    void deletcPackage();
    void deletcPackageRefusesBaseClasses();
    void buildersMakeDistinctPackages();
    void sourceAndReservedAreFixed_data();
    void sourceAndReservedAreFixed();
};

void TestCatalogueFrame::isPackageIntegrated_data()
{
    QTest::addColumn<int>("comm");
    QTest::addColumn<uint>("ack");
    QTest::addColumn<int>("pack");
    QTest::addColumn<uint>("announced");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("reason");

    const QByteArray four = QByteArray::fromHex("01020304");
    const QByteArray three = QByteArray::fromHex("010203");
    const int ok = CommResults::ok;
    const int good = PackageResults::ok;
    const int failure = PackageResults::failure;

    QTest::newRow("good") << ok << 0u << good << 4u << four << 4 << true << QString();
    QTest::newRow("empty reply of an empty read") << ok << 0u << good << 0u << QByteArray() << 0 << true << QString();
    // The reasons in order: communication, acknowledge, package result, length.
    QTest::newRow("one byte too few") << ok << 0u << good << 3u << three << 4 << false << kLengthText;
    QTest::newRow("one byte too few, acknowledge 1")
        << ok << 1u << good << 3u << three << 4 << false << QStringLiteral("AckResults::not ok");
    QTest::newRow("everything wrong: communication first")
        << int(CommResults::timeout) << 1u << failure << 3u << three << 4 << false
        << QStringLiteral("CommResults::not ok");
    QTest::newRow("acknowledge before package result")
        << ok << 2u << failure << 3u << three << 4 << false << QStringLiteral("AckResults::not ok");
    QTest::newRow("package result before length")
        << ok << 0u << failure << 3u << three << 4 << false << QStringLiteral("PackageResults::not ok");
    QTest::newRow("package failure with the right length")
        << ok << 0u << failure << 4u << four << 4 << false << QStringLiteral("PackageResults::not ok");
    QTest::newRow("decode failure with the right length")
        << ok << 0u << int(PackageResults::parseFailure) << 4u << four << 4 << false
        << QStringLiteral("PackageResults::not ok");
    QTest::newRow("one byte too many") << ok << 0u << good << 5u << four + "\x05" << 4 << false << kLengthText;
    // The announced count and the bytes must agree, or the offset parsers
    // would read past the data.
    QTest::newRow("announced right, bytes missing") << ok << 0u << good << 4u << three.left(2) << 4 << false
                                                    << kLengthText;
    QTest::newRow("bytes right, announced wrong") << ok << 0u << good << 2u << four << 4 << false << kLengthText;
    QTest::newRow("negative length asked") << ok << 0u << good << 0u << QByteArray() << -1 << false << kLengthText;
}

void TestCatalogueFrame::isPackageIntegrated()
{
    QFETCH(int, comm);
    QFETCH(uint, ack);
    QFETCH(int, pack);
    QFETCH(uint, announced);
    QFETCH(QByteArray, bytes);
    QFETCH(int, asked);
    QFETCH(bool, passes);
    QFETCH(QString, reason);

    PackageRequestReadData reply(QStringLiteral("COM3"), 0xFE, 1, 0, 0, 0, 0x1300, 0, 0, 3000, QStringLiteral("F"),
                                 asked < 0 ? 0 : asked);
    reply.setCommResult(static_cast<CommResults>(comm));
    reply.setAckCode(ack);
    reply.setPackResult(static_cast<PackageResults>(pack));
    reply.setDataLength(announced);
    reply.setData(bytes);

    MessageCapture capture;
    const bool result = TG::IsPackageIntegrated(&reply, asked);
    const QStringList lines = capture.lines();
    QCOMPARE(result, passes);
    QCOMPARE(lines, reason.isEmpty() ? QStringList() : QStringList(reason));
}

void TestCatalogueFrame::isPackageIntegratedOnLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("reason");

    const QString base = QStringLiteral("12,COM3,1,254,0,1,5,512,1,0,read,3000,GB,%1,%2,%3,1,data,1,128");
    QTest::newRow("example reply") << base.arg("ok", "ok", "0") << 1 << true << QString();
    QTest::newRow("example reply, two asked") << base.arg("ok", "ok", "0") << 2 << false << kLengthText;
    QTest::newRow("time-out") << base.arg("timeout", "ok", "0") << 1 << false << QStringLiteral("CommResults::not ok");
    QTest::newRow("refused") << base.arg("ok", "ok", "1") << 1 << false << QStringLiteral("AckResults::not ok");
    QTest::newRow("device failure") << base.arg("ok", "failure", "0") << 1 << false
                                    << QStringLiteral("PackageResults::not ok");
}

void TestCatalogueFrame::isPackageIntegratedOnLines()
{
    QFETCH(QString, line);
    QFETCH(int, asked);
    QFETCH(bool, passes);
    QFETCH(QString, reason);

    auto reply = replyLine(line);
    QVERIFY(reply);
    MessageCapture capture;
    const bool result = TG::IsPackageIntegrated(reply.get(), asked);
    const QStringList lines = capture.lines();
    QCOMPARE(result, passes);
    QCOMPARE(lines, reason.isEmpty() ? QStringList() : QStringList(reason));

    // The request itself announces the length but holds no bytes: it is
    // never taken for its own reply.
    std::unique_ptr<PackageRequestReadData> request(
        TG::Read_VideoControlSwitchTimeData(QStringLiteral("COM3"), 1, 0, 0, 3000, QStringLiteral("GB")));
    QVERIFY(request);
    QVERIFY(!TG::IsPackageIntegrated(request.get(), 2));
    QVERIFY(!TG::IsPackageIntegrated(nullptr, 0));
}

void TestCatalogueFrame::parseData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("value");
    QTest::newRow("C8") << QByteArray::fromHex("C8") << 200;
    QTest::newRow("80 01") << QByteArray::fromHex("8001") << 0x0180;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("four bytes") << QByteArray::fromHex("78563412") << 0x12345678;
    QTest::newRow("all ones") << QByteArray::fromHex("FFFFFFFF") << -1;
}

void TestCatalogueFrame::parseData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, value);
    auto reply = replyBytes(bytes);
    QVERIFY(reply);
    int got = 77;
    QCOMPARE(TG::ParseData(reply.get(), &got), uint(bytes.size()));
    QCOMPARE(got, value);
    QCOMPARE(TG::ParseData(reply.get(), nullptr), uint(bytes.size()));
}

void TestCatalogueFrame::parseBytesReplacesTheArray()
{
    auto reply = replyBytes(QByteArray::fromHex("0A0B0C"));
    QVERIFY(reply);
    for (const QByteArray& before : {QByteArray("longer than the reply"), QByteArray("x"), QByteArray()}) {
        QByteArray out = before;
        QCOMPARE(TG::ParseBytes(reply.get(), &out), 3u);
        QCOMPARE(out.toHex(' '), QByteArray("0a 0b 0c"));
    }
}

void TestCatalogueFrame::patchData_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("1 byte of 0x1FF") << 1 << 0x1FF << QByteArray() << QByteArray::fromHex("FF");
    QTest::newRow("2 bytes of -1") << 2 << -1 << QByteArray() << QByteArray::fromHex("FFFF");
    QTest::newRow("2 bytes of 0x1234") << 2 << 0x1234 << QByteArray("abc") << QByteArray::fromHex("3412");
    QTest::newRow("4 bytes into a longer array") << 4 << 0x12345678 << QByteArray("abcdef")
                                                 << QByteArray::fromHex("78563412");
}

void TestCatalogueFrame::patchData()
{
    QFETCH(int, count);
    QFETCH(int, value);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QByteArray data = before;
    TG::PatchDataWithoutUnLockCodes(&data, count, value);
    QCOMPARE(data.toHex(' '), after.toHex(' '));
}

void TestCatalogueFrame::deletcPackage_data()
{
    QTest::addColumn<Make>("make");
    QTest::newRow("read data") << Make([] { return new PackageRequestReadData; });
    QTest::newRow("read file") << Make([] { return new PackageRequestReadFile; });
    QTest::newRow("read memory") << Make([] { return new PackageRequestReadMemData; });
    QTest::newRow("write data") << Make([] { return new PackageRequestWriteData; });
    QTest::newRow("write file") << Make([] { return new PackageRequestWriteFile; });
    QTest::newRow("write memory") << Make([] { return new PackageRequestWriteMemData; });
    QTest::newRow("built write") << Make([]() -> PackageBase* {
        return TG::Set_VideoControlEffectData(QStringLiteral("COM3"), 1, 2, 3, 3000, QStringLiteral("D"), false,
                                              QByteArray(1, '\1'));
    });
}

void TestCatalogueFrame::deletcPackage()
{
    QFETCH(Make, make);
    QPointer<PackageBase> package(make());
    QVERIFY(package);
    QVERIFY(TG::DeletcPackage(package.data()));
    QVERIFY(package.isNull());
}

void TestCatalogueFrame::deletcPackageRefusesBaseClasses()
{
    QVERIFY(!TG::DeletcPackage(nullptr));
    // Not one of the six request classes: the caller still owns it.
    std::unique_ptr<PackageBase> base(new PackageBase);
    QPointer<PackageBase> guard(base.get());
    QVERIFY(!TG::DeletcPackage(base.get()));
    QVERIFY(!guard.isNull());
    std::unique_ptr<PackageRequestRead> read(new PackageRequestRead);
    QVERIFY(!TG::DeletcPackage(read.get()));
}

void TestCatalogueFrame::buildersMakeDistinctPackages()
{
    auto build = [] {
        return TG::Set_VideoControlFrmData(QStringLiteral("COM4"), 6, 7, 0x0809, 1500, QStringLiteral("twice"), true,
                                           QByteArray::fromHex("0102"));
    };
    std::unique_ptr<PackageRequestWriteData> first(build());
    std::unique_ptr<PackageRequestWriteData> second(build());
    QVERIFY(first && second);
    QVERIFY(first.get() != second.get());
    QVERIFY(first->getSerialNum() != second->getSerialNum());
    // Apart from the serial numbers the two lines are the same.
    const QString a = first->makePackageRequest();
    const QString b = second->makePackageRequest();
    QVERIFY(!a.isEmpty());
    QCOMPARE(a.section(QLatin1Char(','), 1), b.section(QLatin1Char(','), 1));
    QCOMPARE(a.section(QLatin1Char(','), 0, 0), QString::number(first->getSerialNum()));
}

void TestCatalogueFrame::sourceAndReservedAreFixed_data()
{
    QTest::addColumn<Make>("make");
    QTest::newRow("shape R, device 0xFE") << Make([]() -> PackageBase* {
        return TG::Read_VideoControlResolutionData(QStringLiteral("a"), 0xFE, 0xFE, 0xFEFE, 0, QString());
    });
    QTest::newRow("shape R, all zero") << Make([]() -> PackageBase* {
        return TG::Read_VideoControlCommunicationData(QString(), 0, 0, 0, 0, QString());
    });
    QTest::newRow("shape S, device 0xFF") << Make([]() -> PackageBase* {
        return TG::Set_VideoHueData(QStringLiteral("b"), 0xFF, -1, QStringLiteral("x"), true, QByteArray(2, '\xFF'));
    });
    QTest::newRow("all ports") << Make([]() -> PackageBase* {
        return TG::SetSender_InputBackupInfo(QStringLiteral("c"), 9, 100, QStringLiteral("y"), QByteArray(256, '\0'));
    });
}

void TestCatalogueFrame::sourceAndReservedAreFixed()
{
    QFETCH(Make, make);
    std::unique_ptr<PackageBase> package(make());
    QVERIFY(package);
    QCOMPARE(int(package->getScrAddr()), 0xFE);
    QCOMPARE(package->getReserved2(), 0);
}

QTEST_GUILESS_MAIN(TestCatalogueFrame)
#include "tst_catalogue_frame.moc"
