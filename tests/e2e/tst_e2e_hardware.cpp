// The device data adapter's hardware results end to end: the adapter starts
// HalvServerProvider from a program folder of the test's own, faults are
// aimed at one request through the server's control window, and what
// reached the cards is read back from the running server (its request log
// and its registers). A card that did not save reaches the user; a setter
// given while an EDID chain runs waits for it; a failed mode read ends the
// source-type chain as that chain's failure; a program read-back whose
// template takes no program reads nothing.

#include "fixtures/InstantWaits.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "DeviceCapability.h"
#include "DualDVIInput.h"
#include "HWScreenDataAccessor.h"
#include "ProgramFolder.h"
#include "ProgramReadAccessor.h"
#include "ResultDataOfDevice.h"
#include "RigLogEntry.h"
#include "ScreenSendJob.h"
#include "SourceFormatParam.h"
#include "SystemConfigManager.h"
#include "inputProperty.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <memory>

using sendtest::Bound;
using Kv::ProgamRead::ProgramReadAccessor;

namespace {

const QString Com3 = QStringLiteral("COM3");
constexpr quint32 EdidArea = 0x08000000;
constexpr quint32 AudioRegister = 0x0200000B;
constexpr quint32 SourceTypeRegister = 0x020001A5;
constexpr quint32 HdEnableRegister = 0x03100109;
constexpr quint32 FpgaArea = 0x08000000;
constexpr quint32 McuArea = 0x09000000;

// COM3: device 0 (4 outputs, six cards of model 0x4509 on output 0), device
// 1 (one card); the default rig's sending-card model with its EDID.
QByteArray rigText()
{
    QJsonObject root = QJsonDocument::fromJson(sendtest::rigText(6)).object();
    QJsonArray ports = root.value(QStringLiteral("ports")).toArray();
    QJsonObject com3 = ports.at(0).toObject();
    QJsonArray devices = com3.value(QStringLiteral("devices")).toArray();
    devices.append(QJsonObject{{QStringLiteral("model"), QStringLiteral("sc4")},
                               {QStringLiteral("chains"),
                                QJsonArray{QJsonObject{{QStringLiteral("out"), 0},
                                                       {QStringLiteral("model"), QStringLiteral("rc")},
                                                       {QStringLiteral("count"), 1}}}}});
    com3.insert(QStringLiteral("devices"), devices);
    ports.replace(0, com3);
    root.insert(QStringLiteral("ports"), ports);
    return QJsonDocument(root).toJson();
}

struct Outcome
{
    bool ok = false;
    bool isWrite = false;
    QList<int> flags;
};

SourceFormatParam format12Bit(int width, int height, int rate)
{
    SourceFormatParam format;
    format.setWidth(width);
    format.setHeight(height);
    format.setRefreshRate(rate);
    format.setBitDepth(SourceFormatParam::BitDepth12);
    return format;
}

QString faultAt(quint32 address, const char* reply)
{
    return QStringLiteral(R"({"select":{"addr":"0x%1"},%2})").arg(address, 8, 16, QLatin1Char('0')).arg(QLatin1String(reply));
}

} // namespace

class TestEndToEndHardware : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void failedCardSaveReachesTheUser_data();
    void failedCardSaveReachesTheUser();
    void setterDuringAnEdidChainWaitsForIt_data();
    void setterDuringAnEdidChainWaitsForIt();
    void failedModeReadEndsTheSourceTypeChain();
    void edidWriteAfterASourceTypeFailsAsItself();
    void programReadBackWithoutProgramsReadsNothing();

private:
    // The cards' flash write after a solidify is not sat out.
    InstantWaits m_instantWaits;
    MainWindow* newDesign();
    DeviceBaseInfo* device(int index);
    QByteArray peekDevice(int index, quint32 address, int length) const
    {
        return AdapterTest::peek(m_folder, RigTarget::deviceSpace(Com3, index), address, length);
    }
    // The server's log entries at one address, in the order the rig took them.
    static QVector<RigLogEntry> requestsTo(quint32 address, bool writes = true);
    Outcome nextResult(int before);

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
    QList<DeviceBaseInfo*> m_owned;
    QObject* m_context = nullptr;
    QList<Outcome> m_results;
};

void TestEndToEndHardware::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(sendtest::Bench::deliveredType());
    QVERIFY(m_folder.create(rigText()));
    // The sending card takes a source of its own (set input), two dual-link
    // inputs, and the 12-bit HD enable.
    AdapterTest::CapabilityModel model;
    model.setInput = true;
    model.dualDviInputs = 2;
    QMap<int, DeviceCapability*> caps = AdapterTest::loadCapabilities(m_caps.path(), {model});
    QVERIFY(caps.value(0x0101));
    caps.value(0x0101)->m_inputProperty->Databit12 = true;
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, caps, &linked);
    QVERIFY(linked);
    QVERIFY(!m_folder.servers().isEmpty());
    QVERIFY(AdapterTest::waitForDevices(m_adapter, 2, Bound));
    ScreenSendJob::setSendStageTimeoutMs(20000);
}

void TestEndToEndHardware::init()
{
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}), 1);
    m_results.clear();
    m_context = new QObject;
    connect(m_adapter, &DeviceDataAdapter::signals_NotifyCompletedEvent, m_context,
            [this](void*, ResultDataOfDevice* result) {
                Outcome o;
                o.ok = result->resultType() == ResultSuccess;
                o.isWrite = result->isWrite();
                for (int i = 0; i < ResultOperationFlags::Count; ++i) {
                    if (result->operationFlags.at(i))
                        o.flags.append(i);
                }
                m_results.append(o);
            });
}

void TestEndToEndHardware::cleanup()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_context;
    m_context = nullptr;
    qDeleteAll(m_owned);
    m_owned.clear();
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
}

void TestEndToEndHardware::cleanupTestCase()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

MainWindow* TestEndToEndHardware::newDesign()
{
    m_window = std::make_unique<MainWindow>(nullptr);
    ScreenCreateParam param;
    param.isOnline = true;
    param.columnCount = 3;
    param.rowCount = 2;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    param.projectFile = m_files.filePath(QStringLiteral("hardware.srcx"));
    if (!m_window->createNewProject(param, false, true))
        return nullptr;
    if (!QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
        return nullptr;
    return m_window.get();
}

DeviceBaseInfo* TestEndToEndHardware::device(int index)
{
    auto* d = new DeviceBaseInfo(0x0101, Com3, static_cast<signed char>(index), false, 4, 1, 1);
    m_owned.append(d);
    return d;
}

QVector<RigLogEntry> TestEndToEndHardware::requestsTo(quint32 address, bool writes)
{
    QVector<RigLogEntry> out;
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.isWrite() == writes && e.request.address == address && e.request.deviceType == 0)
            out.append(e);
    }
    return out;
}

Outcome TestEndToEndHardware::nextResult(int before)
{
    if (!QTest::qWaitFor([&]() { return m_results.size() > before; }, Bound))
        return Outcome();
    return m_results.at(before);
}

// ---- a card that did not save reaches the user --------------------------------------

void TestEndToEndHardware::failedCardSaveReachesTheUser_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("duringSolidify");
    QTest::newRow("flash save refused by the card") << "save" << faultAt(0x01000001, R"("reply":{"ack":4})") << false;
    QTest::newRow("flash save refused by the server")
        << "save" << QStringLiteral(R"({"kind":"refuse","select":{"addr":"0x01000001"}})") << false;
    QTest::newRow("sync control block refused by the card")
        << "sync" << faultAt(0x020000D4, R"("reply":{"ack":4})") << false;
    QTest::newRow("sync control block unanswered")
        << "sync" << QStringLiteral(R"({"kind":"silence","select":{"addr":"0x020000D4"}})") << false;
    QTest::newRow("sync control block refused while solidifying")
        << "sync" << faultAt(0x020000D4, R"("reply":{"ack":4})") << true;
}

void TestEndToEndHardware::failedCardSaveReachesTheUser()
{
    QFETCH(QString, command);
    QFETCH(QString, fault);
    QFETCH(bool, duringSolidify);
    MainWindow* window = newDesign();
    QVERIFY(window);
    sendtest::Boxes boxes;
    if (!duringSolidify) {
        // A solidify that works first: the window hears the adapter from then on.
        window->on_saveToHW();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts().value(0), QStringLiteral("固化成功！"), Bound);
        QVERIFY(sendtest::waitIdle(window));
        boxes.clear();
    }
    QVERIFY(AdapterTest::clearRequestLog());
    QVERIFY(AdapterTest::armFault(fault.toLatin1()) > 0);
    window->setStatusBarMsg(QStringLiteral("before"), false);
    DeviceBaseInfo* sender = device(0);
    // What the screen data accessor forwards to the device data adapter.
    QVERIFY(command == QLatin1String("save") ? HWScreenDataAccessor::sendSaveFlashCommand(sender)
                                             : HWScreenDataAccessor::sendSyncControlInfo(sender, false, 0x80, 0x80));
    if (duringSolidify) {
        window->on_saveToHW();
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts().isEmpty(), Bound);
        QCOMPARE(boxes.texts().first(), QStringLiteral("固化失败！"));
        QVERIFY(!boxes.texts().contains(QStringLiteral("固化成功！")));
    } else {
        // The card's reply, or the proxy's time-out of a silent card.
        QTRY_COMPARE_WITH_TIMEOUT(window->statusText(), QStringLiteral("设置发送卡保存命令-失败！"), Bound);
        QCOMPARE(window->statusColor(), QColor(240, 70, 70));
        QVERIFY(boxes.texts().isEmpty());
    }
    // Read back from the server: the card was asked, and its fault fired there.
    const quint32 address = command == QLatin1String("save") ? 0x01000001u : 0x020000D4u;
    const QVector<RigLogEntry> asked = requestsTo(address);
    QVERIFY(!asked.isEmpty());
    QCOMPARE(int(asked.first().request.desAddr), 0);
    QVERIFY(!asked.first().faults.isEmpty());
    QVERIFY(sendtest::waitIdle(window));
}

// ---- a setter while an EDID chain runs waits for it ---------------------------------

void TestEndToEndHardware::setterDuringAnEdidChainWaitsForIt_data()
{
    QTest::addColumn<int>("secondDevice");
    QTest::newRow("same card") << 0;
    QTest::newRow("another card") << 1;
}

void TestEndToEndHardware::setterDuringAnEdidChainWaitsForIt()
{
    QFETCH(int, secondDevice);
    const int otherDevice = secondDevice == 0 ? 1 : 0;
    // Both cards' audio off to begin with.
    m_adapter->setListDeviceBase({device(otherDevice)}, {}, {});
    QVERIFY(m_adapter->setAudioControlMode(0));
    QVERIFY(nextResult(0).ok);
    m_adapter->setListDeviceBase({device(secondDevice)}, {}, {});
    QVERIFY(m_adapter->setAudioControlMode(0));
    QVERIFY(nextResult(1).ok);
    m_results.clear();
    QVERIFY(AdapterTest::clearRequestLog());

    m_adapter->setListDeviceBase({device(0)}, {}, {});
    // 1280 x 720: timing bytes 56 (0x00), 58 (high nibble 5), 59 (0xD0), 61 (high nibble 2).
    QVERIFY(m_adapter->setEDID(0x10, format12Bit(1280, 720, 60)));
    // A second setter while the chain still reads and writes, maybe for another card.
    m_adapter->setListDeviceBase({device(secondDevice)}, {}, {});
    QVERIFY(m_adapter->setAudioControlMode(1));

    const Outcome edid = nextResult(0);
    const Outcome audio = nextResult(1);
    QVERIFY(edid.ok);
    QCOMPARE(edid.flags, QList<int>({ResultOperationFlags::EdidWrittenIndex}));
    QVERIFY(audio.ok);
    QCOMPARE(audio.flags, QList<int>({ResultOperationFlags::AudioControlSetIndex}));

    // Read back from the server: the chain kept its card and its format.
    const QVector<RigLogEntry> edidWrites = requestsTo(EdidArea);
    QCOMPARE(edidWrites.size(), 1);
    QCOMPARE(int(edidWrites.first().request.desAddr), 0);
    const QByteArray written = edidWrites.first().request.data;
    QCOMPARE(quint8(written.at(56)), 0x00);
    QCOMPARE(quint8(written.at(58)) >> 4, 5);
    QCOMPARE(quint8(written.at(59)), 0xD0);
    QCOMPARE(quint8(written.at(61)) >> 4, 2);
    QCOMPARE(peekDevice(0, EdidArea + 56, 6).toHex(), written.mid(56, 6).toHex());
    QCOMPARE(peekDevice(0, SourceTypeRegister, 1).toHex(), QByteArray("10"));
    QCOMPARE(peekDevice(0, HdEnableRegister, 1).toHex(), QByteArray("78"));
    if (secondDevice != 0)
        QVERIFY(requestsTo(EdidArea, false).size() >= 1 && requestsTo(EdidArea, false).first().request.desAddr == 0);
    // The second setter went to its own card only, after the chain's last write.
    QCOMPARE(peekDevice(secondDevice, AudioRegister, 1).toHex(), QByteArray("01"));
    QCOMPARE(peekDevice(otherDevice, AudioRegister, 1).toHex(), QByteArray("00"));
    const QVector<RigLogEntry> audioWrites = requestsTo(AudioRegister);
    QCOMPARE(audioWrites.size(), 1);
    QCOMPARE(int(audioWrites.first().request.desAddr), secondDevice);
    int edidAt = -1;
    int audioAt = -1;
    const QVector<RigLogEntry> log = AdapterTest::requestLog();
    for (int i = 0; i < log.size(); ++i) {
        const RigRequest& r = log.at(i).request;
        if (r.isWrite() && r.deviceType == 0 && r.address == EdidArea)
            edidAt = i;
        if (r.isWrite() && r.deviceType == 0 && r.address == AudioRegister)
            audioAt = i;
    }
    QVERIFY(edidAt >= 0 && audioAt > edidAt);
    // No third result: nothing is left out on the link to bring one.
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    QCOMPARE(m_results.size(), 2);
}

// ---- a failed mode read ends the source-type chain ----------------------------------

void TestEndToEndHardware::failedModeReadEndsTheSourceTypeChain()
{
    m_adapter->setListDeviceBase({device(0)}, {}, {});
    QVERIFY(AdapterTest::clearRequestLog());
    // The dual-link source reads the card's mode first; the card fails that read.
    QVERIFY(AdapterTest::armFault(R"({"kind":"reply","select":{"tag":"m_Read4KMode"},"ack":1})") > 0);
    QVERIFY(m_adapter->setSourceType(true, 0x50));
    // A setter given meanwhile waits for the chain's end.
    QVERIFY(m_adapter->setAudioControlMode(1));

    const Outcome source = nextResult(0);
    QVERIFY(!source.ok);
    QVERIFY(source.isWrite);
    QCOMPARE(source.flags, QList<int>({ResultOperationFlags::SourceTypeSetIndex}));
    // The chain's failure let the waiting setter go at once, not after the chain's bound.
    const Outcome audio = nextResult(1);
    QVERIFY(audio.ok);
    QCOMPARE(audio.flags, QList<int>({ResultOperationFlags::AudioControlSetIndex}));

    // Read back from the server: the mode read met its fault, nothing of the
    // EDID was read or written after it, and the audio write came last.
    QStringList seen;
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.deviceType == 0)
            seen << e.request.tag + (e.faults.isEmpty() ? QString() : QStringLiteral(" (fault)"));
    }
    QVERIFY2(seen.contains(QStringLiteral("m_Read4KMode (fault)")), qPrintable(seen.join(", ")));
    QVERIFY2(seen.last().contains(QStringLiteral("Audio"), Qt::CaseInsensitive), qPrintable(seen.join(", ")));
    QVERIFY(requestsTo(EdidArea).isEmpty());
    QVERIFY(requestsTo(EdidArea, false).isEmpty());
    QCOMPARE(peekDevice(0, AudioRegister, 1).toHex(), QByteArray("01"));
    // No third result: nothing is left out on the link to bring one.
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    QCOMPARE(m_results.size(), 2);
}

void TestEndToEndHardware::edidWriteAfterASourceTypeFailsAsItself()
{
    m_adapter->setListDeviceBase({device(0)}, {}, {});
    QVERIFY(m_adapter->setSourceType(true, 0x10));
    const Outcome source = nextResult(0);
    QVERIFY(source.ok);
    QCOMPARE(source.flags, QList<int>({ResultOperationFlags::SourceTypeSetIndex}));
    QVERIFY(AdapterTest::clearRequestLog());
    // The EDID write of a card that takes a source of its own chooses the
    // source first; the card fails that write.
    QVERIFY(AdapterTest::armFault(R"({"kind":"reply","select":{"tag":"writesenderSourceType"},"ack":1})") > 0);
    QVERIFY(m_adapter->setEDID(0x10, format12Bit(1280, 720, 60)));
    const Outcome edid = nextResult(1);
    QVERIFY(!edid.ok);
    QVERIFY(edid.isWrite);
    QCOMPARE(edid.flags, QList<int>({ResultOperationFlags::EdidWrittenIndex}));
    // Read back from the server: the source write met its fault, no EDID went out.
    const QVector<RigLogEntry> sourceWrites = requestsTo(SourceTypeRegister);
    QCOMPARE(sourceWrites.size(), 1);
    QVERIFY(!sourceWrites.first().faults.isEmpty());
    QVERIFY(requestsTo(EdidArea).isEmpty());
    // No third result: nothing is left out on the link to bring one.
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    QCOMPARE(m_results.size(), 2);
}

// ---- program read-back without programs ---------------------------------------------

void TestEndToEndHardware::programReadBackWithoutProgramsReadsNothing()
{
    // The template lists a library only: a package of it would hold no program.
    const QString cfg = m_files.filePath(QStringLiteral("Config.xml"));
    QFile file(cfg);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<DataPackage><DeviceTypes>Scanner</DeviceTypes>"
               "<FileInfo><FileName>lib.dat</FileName><FileLabel>ImageLib</FileLabel></FileInfo></DataPackage>");
    file.close();
    QVERIFY(AdapterTest::clearRequestLog());

    ProgramReadAccessor accessor(m_adapter->serverProxy());
    accessor.setTemplatePath(cfg);
    QList<bool> results;
    connect(&accessor, &ProgramReadAccessor::signal_notifyResult, &accessor,
            [&results](bool ok, Kv::NCDEFINE::en_Read_Dev_Type) { results << ok; });
    Kv::NCDEFINE::load_DeviceBase card;
    card.deviceIndex = 0;
    card.portIndex = 0;
    card.scannerIndex = 1;
    card.commPortName = Com3;
    card.modelId = 0x4509;
    const QString target = m_files.filePath(QStringLiteral("readback"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lists no file for the programs")));
    accessor.startReadProgram(target, 0x1A2B, card, QStringLiteral("B"));
    QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty(), Bound);
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    QCOMPARE(results, QList<bool>{false});
    QVERIFY(!QFileInfo::exists(target));
    // Read back from the server: no program area of the card was asked for.
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (!e.request.isCardRequest())
            continue;
        QVERIFY2(e.request.address < FpgaArea || e.request.address >= McuArea + ProgramReadAccessor::ProgramAreaSize,
                 qPrintable(e.toString()));
    }
}

QTEST_MAIN(TestEndToEndHardware)
#include "tst_e2e_hardware.moc"
