// The receiving cards' program read-back as a user meets it on the default
// rig: the main window on its own program folder (the test lies in the
// build's program folder, so the window reads the delivered device support
// file as an installed program does), an online design on the rig's sending
// card, a cabinet chosen, the cabinet pane's read-back button, the file
// chooser answered. The package written there opens as a firmware package
// and holds the card's programs as the rig holds them; given back to the
// pane's upgrade button, it restores the card it came from byte for byte,
// for every kind of receiving card the delivered rigs hold.

#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "fixtures/FirmwareTestSupport.h"
#include "fixtures/RigStateDiff.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetPropertyFrame.h"
#include "DataPackage.h"
#include "FileInfo.h"
#include "FirmwareJob.h"
#include "MainWindowWidgets.h"
#include "PackageDescription.h"
#include "ProgramFolder.h"
#include "SystemConfigManager.h"

#include <QDirIterator>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

const QString Com3 = QStringLiteral("COM3");
constexpr int RigCardModel = 0x4101;
constexpr quint32 FpgaArea = 0x08000000;
constexpr quint32 McuArea = 0x09000000;
constexpr int HeaderLength = 256;

QStringList filesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

using FirmwareTest::decrypted;

// The sending cards of the delivered rigs.
QMap<int, DeviceCapability*> deliveredCapabilities(const QString& folder)
{
    AdapterTest::CapabilityModel s16;
    s16.modelId = 0x6106;
    s16.netPorts = 16;
    AdapterTest::CapabilityModel vp;
    vp.modelId = 0x1103;
    vp.deviceType = 1;
    return AdapterTest::loadCapabilities(folder, {AdapterTest::CapabilityModel(), s16, vp});
}

QByteArray deliveredRig(const QString& name)
{
    QFile file(AdapterTest::builtServerFolder() + QStringLiteral("/rigs/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestEndToEndReadBackDefaultRig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readBackButtonWritesTheCardsPackage();
    void readBackPackageRestoresItsCard_data();
    void readBackPackageRestoresItsCard();

private:
    // Presses a button of the cabinet pane with the file chooser answering
    // path; the status line once the job has ended.
    QString pressPaneButton(const QString& button, const QString& path);

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

void TestEndToEndReadBackDefaultRig::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    // The program folder is the one this test runs from, as the build lays it out.
    QCOMPARE(QDir(QCoreApplication::applicationDirPath()).canonicalPath(),
             QDir(QStringLiteral(TESSMATE_BIN_DIR)).canonicalPath());
    QVERIFY(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/deciveSupport/deviceSupport.xml")));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(sendtest::Bench::deliveredType());
    QVERIFY(m_folder.create(AdapterTest::defaultRigText()));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    QVERIFY(AdapterTest::waitForDevices(m_adapter, 2, sendtest::Bound));
}

void TestEndToEndReadBackDefaultRig::cleanupTestCase()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

void TestEndToEndReadBackDefaultRig::readBackButtonWritesTheCardsPackage()
{
    // An online design of two cabinets on the rig's sending card.
    m_window = std::make_unique<MainWindow>(nullptr);
    ScreenCreateParam param;
    param.isOnline = true;
    param.columnCount = 2;
    param.rowCount = 1;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    param.projectFile = m_files.filePath(QStringLiteral("readback.srcx"));
    QVERIFY(m_window->createNewProject(param, false, true));
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, sendtest::Bound));
    m_window->show();

    // The cabinet on the second card: named after the card the refresh read back.
    ScreenScene* scene = m_window->currentScene();
    CabinetControl* chosen = nullptr;
    for (CabinetControl* item : scene->cabinetsInScene()) {
        const CabinetInfo* info = item->getCabinetInfo();
        if (info->getDeviceInfo() && info->getDeviceInfo()->getCommPortName() == Com3 && info->getUnConnectID() == 1)
            chosen = item;
    }
    QVERIFY(chosen);
    QTRY_COMPARE_WITH_TIMEOUT(chosen->getCabinetInfo()->getModelId() & 0xFFFF, RigCardModel, sendtest::Bound);
    scene->clearSelection();
    chosen->setSelected(true);
    QCoreApplication::processEvents();

    const QString saved = m_files.filePath(QStringLiteral("card-programs"));
    QList<ModalSeam::FileKind> questions;
    const ModalSeam::FileAnswerer previous = ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion& q) {
        questions << q.kind;
        return saved;
    });
    CabinetAdvanceInfoFrame* frame = m_window->widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame();
    auto* button = frame->findChild<QPushButton*>(QStringLiteral("rightTabDownloadBtn"));
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([this] { return !m_window->firmwareJob()->isBusy(); }, sendtest::Bound));
    ModalSeam::setFileAnswerer(previous);
    QCOMPARE(questions, QList<ModalSeam::FileKind>{ModalSeam::FileKind::Save});
    QCOMPARE(m_window->statusText(), QStringLiteral("接收卡固件程序回读成功"));

    // The package: a description and the two encrypted programs in one folder.
    const QStringList files = filesUnder(saved);
    QCOMPARE(files.size(), 3);
    const QString folder = saved + QLatin1Char('/') + QFileInfo(files.first()).path();
    Kv::NLoad::DataPackage package;
    QString error;
    QVERIFY2(Kv::NLoad::PackageDescription::loadConfig(folder + QStringLiteral("/Config.xml"), &package, &error),
             qPrintable(error));
    QCOMPARE(package.ModuleID(), QString::number(RigCardModel, 16));
    const RigTarget card = RigTarget::cardSpace(Com3, 0, quint8(chosen->getCabinetInfo()->getUnPortID()), 1);
    // Each program as the rig's card holds it (header and data, here the
    // header alone), with the check bytes the cards verify; versions and
    // remarks as the rig describes the card.
    const QMap<QString, QPair<quint32, QByteArray>> expected{
        {QStringLiteral("FPGA"), {FpgaArea, QByteArray::fromHex("01000007")}},
        {QStringLiteral("MCU"), {McuArea, QByteArray::fromHex("04060100")}}};
    const QMap<QString, QString> remarks{{QStringLiteral("FPGA"), QStringLiteral("RC")},
                                         {QStringLiteral("MCU"), QStringLiteral("RC MCU")}};
    QStringList labels;
    for (const Kv::NLoad::FileInfo* file : package.files()) {
        if (!expected.contains(file->FileLabel()))
            continue;
        labels << file->FileLabel();
        const QString path = folder + QLatin1Char('/') + file->FileName();
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const QByteArray onCard = AdapterTest::peek(m_folder, card, expected.value(file->FileLabel()).first, HeaderLength);
        QCOMPARE(onCard.size(), HeaderLength);
        QCOMPARE(onCard.mid(4, 4).toHex(), expected.value(file->FileLabel()).second.toHex());
        QCOMPARE(decrypted(path).toHex(), FirmwareTest::withCheck(onCard).toHex());
        QCOMPARE(file->Remark(), remarks.value(file->FileLabel()));
        QVERIFY(!file->Version().isEmpty());
    }
    labels.sort();
    QCOMPARE(labels, (QStringList{QStringLiteral("FPGA"), QStringLiteral("MCU")}));
}

QString TestEndToEndReadBackDefaultRig::pressPaneButton(const QString& button, const QString& path)
{
    const ModalSeam::FileAnswerer previous
        = ModalSeam::setFileAnswerer([&path](const ModalSeam::FileQuestion&) { return path; });
    CabinetAdvanceInfoFrame* frame = m_window->widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame();
    auto* pressed = frame->findChild<QPushButton*>(button);
    if (!pressed || !pressed->isEnabled()) {
        ModalSeam::setFileAnswerer(previous);
        return QStringLiteral("no button %1").arg(button);
    }
    QTest::mouseClick(pressed, Qt::LeftButton);
    const bool ended = QTest::qWaitFor([this] { return !m_window->firmwareJob()->isBusy(); }, sendtest::Bound);
    ModalSeam::setFileAnswerer(previous);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ended ? m_window->statusText() : QStringLiteral("%1: the job did not end").arg(button);
}

void TestEndToEndReadBackDefaultRig::readBackPackageRestoresItsCard_data()
{
    QTest::addColumn<QString>("rig");
    QTest::addColumn<int>("devices"); // sending devices the rig lists
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("senderModel");
    QTest::addColumn<int>("senderPorts");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("card");

    QTest::newRow("default rig, second card of the first output")
        << QStringLiteral("default.json") << 2 << Com3 << 0x0101 << 4 << 0 << 1;
    QTest::newRow("monitoring rig, a card with a monitor card")
        << QStringLiteral("monitor.json") << 4 << QStringLiteral("COM5") << 0x6106 << 16 << 3 << 0;
    QTest::newRow("monitoring rig, a plain card behind a backed-up output")
        << QStringLiteral("monitor.json") << 4 << QStringLiteral("COM6") << 0x0101 << 4 << 1 << 1;
}

void TestEndToEndReadBackDefaultRig::readBackPackageRestoresItsCard()
{
    QFETCH(QString, rig);
    QFETCH(int, devices);
    QFETCH(QString, port);
    QFETCH(int, senderModel);
    QFETCH(int, senderPorts);
    QFETCH(int, output);
    QFETCH(int, card);

    // The server on the delivered rig, as it starts.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    QVERIFY(m_folder.writeRig(deliveredRig(rig)));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, deliveredCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    QVERIFY(AdapterTest::waitForDevices(m_adapter, devices, sendtest::Bound));

    // An online screen of one cabinet on the card, its model as the
    // hardware's read-back gives it.
    m_window = std::make_unique<MainWindow>(nullptr);
    m_window->setOnlineMode(true);
    QVERIFY(m_window->addDefaultScreen());
    ScreenScene* scene = m_window->currentScene();
    auto* record = new CabinetInfo(128, 128);
    DeviceBaseInfo sender(senderModel, port, 0, true, senderPorts);
    sender.setDevOnlineState(1);
    record->setDeviceinfo(&sender);
    record->setUnPortID(static_cast<signed char>(output));
    record->setUnConnectID(quint16(card));
    record->setToOnLine(true);
    scene->loadCabinets({record});
    scene->updateScreenData();
    delete record;
    QCOMPARE(scene->cabinetsInScene().size(), 1);
    CabinetControl* chosen = scene->cabinetsInScene().first();
    chosen->getCabinetInfo()->setModelId(RigCardModel);
    m_window->show();
    scene->clearSelection();
    chosen->setSelected(true);
    QCoreApplication::processEvents();

    const RigStateDiff::Snapshot before = AdapterTest::rigState(m_folder);
    QVERIFY2(before.ok, qPrintable(before.why));
    const QString saved = m_files.filePath(QStringLiteral("round-trip-%1").arg(QTest::currentDataTag()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    QCOMPARE(pressPaneButton(QStringLiteral("rightTabDownloadBtn"), saved), QStringLiteral("接收卡固件程序回读成功"));
    QString package;
    for (const QString& file : filesUnder(saved)) {
        if (QFileInfo(file).fileName() == QLatin1String("Config.xml"))
            package = saved + QLatin1Char('/') + QFileInfo(file).path();
    }
    QVERIFY2(!package.isEmpty(), qPrintable(filesUnder(saved).join(QLatin1Char(' '))));

    const QString text = pressPaneButton(QStringLiteral("rightTabUploadBtn"), package);
    QVERIFY2(text.startsWith(QStringLiteral("接收卡固件程序更新成功")), qPrintable(text));

    // The card holds what it held, RAM and flash; only the program-save and
    // restart registers took their commands.
    const QString target = QStringLiteral("%1|0|%2|%3").arg(port).arg(output).arg(card);
    RigStateDiff::Expect expect;
    expect.may(target, FirmwareTest::SaveRegister, 4);
    const RigStateDiff::Snapshot after = AdapterTest::rigState(m_folder);
    QVERIFY2(after.ok, qPrintable(after.why));
    const QString why = RigStateDiff::check(before, after, expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));

    // And it takes its own package again: its model is still its own.
    QVERIFY2(pressPaneButton(QStringLiteral("rightTabUploadBtn"), package)
                 .startsWith(QStringLiteral("接收卡固件程序更新成功")),
             qPrintable(m_window->statusText()));
    const QString again = RigStateDiff::check(before, AdapterTest::rigState(m_folder), expect);
    QVERIFY2(again.isEmpty(), qPrintable(again));
}

QTEST_MAIN(TestEndToEndReadBackDefaultRig)
#include "tst_e2e_readback_defaultrig.moc"
