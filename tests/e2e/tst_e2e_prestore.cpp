// The pre-stored pictures end to end against the communication server that
// the device data adapter starts from the program folder: the main window
// online on a wired screen of two sending cards with a backup pair; on the
// Advanced tab the panel shows what the cards keep for its countdown,
// stores a chosen picture (HD mode 5 while storing, the read byte after),
// sends hold 180 with modes 2 and 1 and makes them permanent; then the
// configuration file holds the settings. Every check reads the rig. Then
// the view, store and settings-and-save chains under faults on the server
// (card silent, refused hand-over, failure code, server killed): one red
// status message, the wait dialog closed, the output window hidden, the
// monitoring resumed, the configuration unchanged, and the next run works.

#include "RibbonTestSupport.h"
#include "SendTestSupport.h"

#include "BackInfo.h"
#include "CheckBoxEx.h"
#include "KvTabWidget.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "PrestorePicture.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "RigStorePicture.h"
#include "RigTarget.h"
#include "ScreenDataInEditZone.h"
#include "SpinBoxEx.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "prestore/PrestorePicDataWidget.h"
#include "prestore/PrestorePictureSettingFrame.h"

#include <QApplication>
#include <QBuffer>
#include <QScrollArea>
#include <QtEndian>
#include <QtTest>

using sendtest::Bound;

namespace {

const QUuid ScreenId = QUuid(QStringLiteral("{5eaa0001-0000-4000-8000-0000000000f5}"));
const QString Port = QStringLiteral("COM3");
constexpr quint32 SelfTest = 0x02000101;
constexpr quint32 HdMode = 0x03100109;
constexpr quint32 HoldTime = 0x02000021;
constexpr quint32 NoSignal = 0x02000053;
constexpr char InitialHd = 0x02;

void check(const char* what)
{
    qInfo("check: %s", what);
}

struct Card
{
    int device, out, place;
};

// Device 0: output 0 with two cards (backup cable from device 1 output 0)
// and output 1 with one; device 1: output 1 with two.
const QList<Card>& cards()
{
    static const QList<Card> all{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 1, 0}, {1, 1, 1}};
    return all;
}

QByteArray rigText()
{
    QJsonObject root = QJsonDocument::fromJson(AdapterTest::defaultRigText()).object();
    QJsonObject models = root.value(QStringLiteral("models")).toObject();
    QJsonObject rc = models.value(QStringLiteral("rc")).toObject();
    rc.insert(QStringLiteral("pictureStoreMs"), 200);
    models.insert(QStringLiteral("rc"), rc);
    root.insert(QStringLiteral("models"), models);
    const QJsonObject backup{{"device", 1}, {"out", 0}};
    const QJsonObject device0{{"model", "sc4"},
                              {"chains", QJsonArray{QJsonObject{{"out", 0}, {"model", "rc"}, {"count", 2}, {"backup", backup}},
                                                    QJsonObject{{"out", 1}, {"model", "rc"}, {"count", 1}}}}};
    const QJsonObject device1{{"model", "sc4"},
                              {"chains", QJsonArray{QJsonObject{{"out", 1}, {"model", "rc"}, {"count", 2}}}}};
    root.insert(QStringLiteral("ports"),
                QJsonArray{QJsonObject{{"name", Port}, {"maxPacket", 512}, {"devices", QJsonArray{device0, device1}}}});
    root.insert(QStringLiteral("blobs"),
                QJsonArray{QJsonObject{{"target", "COM3|0"}, {"addr", "0x03100109"}, {"hex", "02"}},
                           QJsonObject{{"target", "COM3|1"}, {"addr", "0x03100109"}, {"hex", "02"}}});
    return QJsonDocument(root).toJson();
}

QByteArray pngBytes()
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(QColor(20, 160, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestEndToEndPrestore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void viewStoreSendAndSaveOnTheCards();
    void faultsEndWithOneFailure_data();
    void faultsEndWithOneFailure();

private:
    MainWindow* onlineWindow();
    PrestorePictureSettingFrame* advancedPanel(MainWindow* window);
    std::unique_ptr<Rig> rigCopy(QTemporaryDir& dir);
    QByteArray cardByte(const Card& card, quint32 address, RigStore::Image image = RigStore::Ram);
    QByteArray senderByte(int device, quint32 address, RigStore::Image image = RigStore::Ram);
    QList<quint32> generations();
    QString configText() const;
    bool waitForStatus(MainWindow* window, const QString& text);

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
    QList<BackInfo*> m_backups;
};

void TestEndToEndPrestore::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    SystemConfig* config = ribbon::freshSystemConfig(m_config);
    QVERIFY(config);
    // Shorter waits after the store and the save: 10 x 16384 / 1024 = 160 ms.
    config->getPrestorePicture()->setSavePicTimeBase(10);
    config->getPrestorePicture()->setSolidifyParmTimeBase(10);
    QVERIFY(SystemConfigManager::getInstance()->saveSystemConfig());
    QVERIFY(m_folder.create(rigText()));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    check("the adapter started HalvServerProvider from the program folder and registered");
    auto* pair = new BackInfo;
    pair->MSTComName = Port;
    pair->MSTDevice = 0;
    pair->MSTPort = 0;
    pair->SLVComName = Port;
    pair->SLVDevice = 1;
    pair->SLVPort = 0;
    m_backups = {pair};
}

void TestEndToEndPrestore::cleanupTestCase()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    qDeleteAll(m_backups);
    SystemConfigManager::deleteInstance();
}

// The rig's screen: 128 x 128 cabinets on device 0 outputs 0 (two) and 1
// (one), and on device 1 output 1 (two), device 1's part beside device 0's.
MainWindow* TestEndToEndPrestore::onlineWindow()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    QList<DeviceBaseInfo*> known;
    m_adapter->updateDeviceList(&known);
    if (known.size() != 2) {
        qDeleteAll(known);
        return nullptr;
    }
    auto* screen = new ScreenDataInEditZone;
    screen->uuid = ScreenId;
    QList<DeviceBaseInfo*> keys;
    for (int i = 0; i < 2; ++i) {
        auto* device = new DeviceBaseInfo(*known.at(i));
        keys << device;
        screen->devicePoints.insert(device, QPoint(i == 0 ? 0 : 384, 0));
    }
    int x = 0;
    for (const Card& c : cards()) {
        auto* cabinet = new CabinetInfo(128, 128);
        cabinet->setPositionX(x);
        x += 128;
        *cabinet->getDeviceInfo() = *known.at(c.device);
        cabinet->setPortID(static_cast<signed char>(c.out));
        cabinet->setUnConnectID(static_cast<unsigned short>(c.place));
        screen->cabinets << cabinet;
    }
    QList<DeviceBaseInfo> values;
    for (const DeviceBaseInfo* d : qAsConst(known))
        values << *d;
    m_window->takeOnlineDevices(values);
    const bool opened = m_window->openOnlineScreenConfig({screen}, known);
    qDeleteAll(screen->cabinets);
    delete screen;
    qDeleteAll(keys);
    qDeleteAll(known);
    if (!opened || !QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
        return nullptr;
    m_window->setBackupRecordsOfPort(Port, &m_backups);
    m_window->distributeBackupRecords();
    return m_window.get();
}

PrestorePictureSettingFrame* TestEndToEndPrestore::advancedPanel(MainWindow* window)
{
    KvTabWidget* tabs = window->widgets().rightTabWidget();
    tabs->setCurrentWidget(window->widgets().advanceScrollArea());
    auto* panel = qobject_cast<PrestorePictureSettingFrame*>(window->widgets().advanceScrollArea()->widget());
    if (panel)
        panel->setCountdownIntervalMs(40);
    return panel;
}

std::unique_ptr<Rig> TestEndToEndPrestore::rigCopy(QTemporaryDir& dir)
{
    if (AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}}) != 1)
        return nullptr;
    const QString copy = dir.filePath(QStringLiteral("state.json"));
    QFile::remove(copy);
    if (!QFile::copy(m_folder.statePath(), copy))
        return nullptr;
    auto rig = std::make_unique<Rig>();
    if (!rig->load(m_folder.rigPath()) || !rig->attachStateFile(copy))
        return nullptr;
    return rig;
}

QByteArray TestEndToEndPrestore::cardByte(const Card& c, quint32 address, RigStore::Image image)
{
    QTemporaryDir dir;
    std::unique_ptr<Rig> rig = rigCopy(dir);
    return rig ? rig->peek(RigTarget::cardSpace(Port, c.device, c.out, c.place), address, 1, image) : QByteArray();
}

QByteArray TestEndToEndPrestore::senderByte(int device, quint32 address, RigStore::Image image)
{
    QTemporaryDir dir;
    std::unique_ptr<Rig> rig = rigCopy(dir);
    return rig ? rig->peek(RigTarget::deviceSpace(Port, device), address, 1, image) : QByteArray();
}

QList<quint32> TestEndToEndPrestore::generations()
{
    QTemporaryDir dir;
    std::unique_ptr<Rig> rig = rigCopy(dir);
    QList<quint32> out;
    for (const Card& c : cards()) {
        const QByteArray bytes = rig ? rig->peek(RigTarget::cardSpace(Port, c.device, c.out, c.place),
                                                 RigStorePicture::GenerationAddress, 4, RigStore::Flash)
                                     : QByteArray();
        out << (bytes.size() == 4 ? qFromLittleEndian<quint32>(bytes.constData()) : 0xFFFFFFFFu);
    }
    return out;
}

QString TestEndToEndPrestore::configText() const
{
    QFile file(m_config.filePath(QStringLiteral("config.cfg")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool TestEndToEndPrestore::waitForStatus(MainWindow* window, const QString& text)
{
    return QTest::qWaitFor([&] { return window->statusText() == text; }, 60000);
}

void TestEndToEndPrestore::viewStoreSendAndSaveOnTheCards()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    PrestorePictureSettingFrame* panel = advancedPanel(window);
    QVERIFY(panel);
    QCOMPARE(window->widgets().rightTabWidget()->currentWidget(), window->widgets().advanceScrollArea());
    check("the main window is online on the rig's screen; the Advanced tab holds the panel");
    sendtest::Boxes boxes;

    // View: the stored picture on every card for the countdown, then the normal display.
    AdapterTest::clearRequestLog();
    QTest::mouseClick(panel->widgets().viewButton, Qt::LeftButton);
    QCOMPARE(panel->widgets().viewButton->text(), QStringLiteral("关闭(10)"));
    // Three ports and the backup partner of device 0's output 0.
    QVERIFY(QTest::qWaitFor(
        [&] {
            int views = 0;
            for (const RigLogEntry& e : AdapterTest::requestLog())
                views += e.request.address == SelfTest && !e.replies.isEmpty() ? 1 : 0;
            return views == 4;
        },
        Bound));
    for (const Card& c : cards())
        QCOMPARE(cardByte(c, SelfTest), QByteArray("\x10", 1));
    check("the view set self test 0x10 on every card of the screen's ports and over the partner");
    QVERIFY(QTest::qWaitFor([&] { return panel->widgets().viewButton->text() == QStringLiteral("开启"); }, Bound));
    QVERIFY(QTest::qWaitFor([&] { return cardByte(cards().last(), SelfTest) == QByteArray(1, '\0'); }, Bound));
    for (const Card& c : cards())
        QCOMPARE(cardByte(c, SelfTest), QByteArray(1, '\0'));
    QVERIFY(!panel->widgets().previewBox->isChecked());
    check("after the countdown the button reads 开启 and every card is back at 0x00");

    // Store: the picture chosen through the file chooser.
    const QString path = m_files.filePath(QStringLiteral("logo.png"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngBytes());
    }
    ModalSeam::setFileAnswerer([path](const ModalSeam::FileQuestion&) { return path; });
    QTest::mouseClick(panel->widgets().browseButton, Qt::LeftButton);
    const QList<quint32> before = generations();
    AdapterTest::clearRequestLog();
    sendtest::clearMonitorCommand();
    QTest::mouseClick(panel->widgets().applyPicture, Qt::LeftButton);
    QVERIFY(panel->waitDialog()->isWaitShown());
    QVERIFY(panel->getPreviewWidget()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    QVERIFY(waitForStatus(window, QStringLiteral("保存图片成功！")));
    QVERIFY(!panel->waitDialog()->isWaitShown());
    QVERIFY(!panel->getPreviewWidget()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    check("the store ran inside the monitoring pause: 保存图片成功！, dialog and output window gone");
    QList<QByteArray> hdWrites;
    QStringList storeTags;
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.isWrite() && e.request.address == HdMode)
            hdWrites << e.request.data;
        if (e.request.address == RigStorePicture::Register)
            storeTags << e.request.tag;
    }
    QCOMPARE(hdWrites.mid(0, 2), (QList<QByteArray>{"\x05", "\x05"}));
    for (const QByteArray& restored : hdWrites.mid(2))
        QCOMPARE(restored, QByteArray(1, InitialHd));
    QCOMPARE(storeTags, QStringList({"SavePicture", "SavePicture", "SavePictureComplete"}));
    for (int device = 0; device < 2; ++device)
        QCOMPARE(senderByte(device, HdMode), QByteArray(1, InitialHd));
    const QList<quint32> after = generations();
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(after.at(i), before.at(i) + 1);
    const PrestorePicture* saved = SystemConfigManager::getInstance()->getSystemConfig()->getPrestorePicture();
    QCOMPARE(saved->getPicPath(), path);
    QVERIFY(configText().contains(path));
    check("HD mode 5 during the store and the read byte after it; every card's picture generation + 1; the path kept");

    // Settings: hold 180, broken cable shows the pre-stored picture, no DVI the last frame.
    panel->widgets().startupBox->setChecked(true);
    panel->slot_bootScreenEnabled();
    panel->widgets().timeBox->setValue(180);
    QTest::mouseClick(panel->widgets().offline[2], Qt::LeftButton);
    QTest::mouseClick(panel->widgets().noDvi[1], Qt::LeftButton);
    AdapterTest::clearRequestLog();
    sendtest::clearMonitorCommand();
    QTest::mouseClick(panel->widgets().applySettings, Qt::LeftButton);
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    QVERIFY(waitForStatus(window, QStringLiteral("保存到硬件成功！")));
    QVERIFY(!panel->waitDialog()->isWaitShown());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    for (int device = 0; device < 2; ++device) {
        QCOMPARE(senderByte(device, HoldTime), QByteArray("\xB4", 1));
        QCOMPARE(senderByte(device, HoldTime, RigStore::Flash), QByteArray("\xB4", 1));
    }
    for (const Card& c : cards()) {
        QCOMPARE(cardByte(c, NoSignal), QByteArray("\x06", 1));
        QCOMPARE(cardByte(c, NoSignal, RigStore::Flash), QByteArray("\x06", 1));
    }
    int saves = 0;
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.address == 0x01000001 || e.request.address == 0x01000011) {
            QCOMPARE(e.request.reserved2, 6);
            ++saves;
        }
    }
    QCOMPARE(saves, 2);
    check("SC 0x02000021 = 0xB4 and RC 0x02000053 = 0x06 in RAM and, after the save, in flash");
    const QString text = configText();
    QVERIFY(text.contains(QStringLiteral("180")));
    {
        // The file read back on its own, as the next start reads it; the
        // window goes first, it holds the settings record.
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTemporaryDir other;
        QVERIFY(QFile::copy(m_config.filePath(QStringLiteral("config.cfg")), other.filePath(QStringLiteral("config.cfg"))));
        SystemConfigManager::deleteInstance();
        QVERIFY(SystemConfigManager::getInstance()->loadSystemConfig(QStringLiteral("config.cfg"), other.path()));
        const PrestorePicture* loaded = SystemConfigManager::getInstance()->getSystemConfig()->getPrestorePicture();
        QCOMPARE(loaded->getOpenTime(), 180);
        QVERIFY(loaded->getIsOpenPic());
        QCOMPARE(loaded->getOfflineDisplay(), 2);
        QCOMPARE(loaded->getNoDviDisplay(), 1);
        QCOMPARE(loaded->getPicPath(), path);
        SystemConfigManager::deleteInstance();
        QVERIFY(ribbon::freshSystemConfig(m_config));
    }
    check("config.cfg holds the picture and the function settings");
    QVERIFY(boxes.texts().isEmpty());
}

void TestEndToEndPrestore::faultsEndWithOneFailure_data()
{
    QTest::addColumn<QString>("chain");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("message");
    const QString view = QStringLiteral("查看预存画面失败！请重试！");
    const QString store = QStringLiteral("保存图片失败！请重试！");
    const QString hold = QStringLiteral("发送开机时间失败！请重试！");
    const QString save = QStringLiteral("保存到硬件失败！请重试！");
    QTest::newRow("view, card silent") << "view" << QByteArray(R"({"kind":"silence","select":{"tag":"SendCheckHWPic"},"nth":1,"count":1})") << view;
    QTest::newRow("view, refused") << "view" << QByteArray(R"({"kind":"refuse","select":{"tag":"SendCheckHWPicComplete"},"nth":1,"count":1})") << view;
    QTest::newRow("view, server killed") << "view" << QByteArray("kill:SendCheckHWPicComplete") << view;
    QTest::newRow("store, card silent") << "store" << QByteArray(R"({"kind":"silence","select":{"target":"COM3|1|1|0","addr":"0x01000015"}})") << store;
    QTest::newRow("store, refused") << "store" << QByteArray(R"({"kind":"refuse","select":{"target":"COM3|1","addr":"0x03100109","op":"write"}})") << store;
    QTest::newRow("store, failure code") << "store" << QByteArray(R"({"reply":{"ack":3},"select":{"tag":"SavePicture"}})") << store;
    QTest::newRow("store, server killed") << "store" << QByteArray("kill:SavePictureComplete") << store;
    QTest::newRow("settings, card silent") << "settings" << QByteArray(R"({"kind":"silence","select":{"tag":"SendHoldTimeComplete"}})") << hold;
    QTest::newRow("settings, failure code") << "settings" << QByteArray(R"({"reply":{"ack":3},"select":{"tag":"SendHoldTime"}})") << hold;
    QTest::newRow("save, refused") << "settings" << QByteArray(R"({"kind":"refuse","select":{"tag":"SaveScanbdParams"}})") << save;
    QTest::newRow("save, failure code") << "settings" << QByteArray(R"({"reply":{"ack":3},"select":{"tag":"SaveSenderParams"}})") << save;
    QTest::newRow("save, server killed") << "settings" << QByteArray("kill:SaveScanbdParams") << save;
    // Another program holds the server's special packet sequence.
    QTest::newRow("save, special sequence refused") << "settings" << QByteArray("special")
                                                    << QStringLiteral("服务正在处理其他请求，请稍候再试。");
}

void TestEndToEndPrestore::faultsEndWithOneFailure()
{
    QFETCH(QString, chain);
    QFETCH(QByteArray, fault);
    QFETCH(QString, message);
    if (m_folder.servers().isEmpty())
        QVERIFY(m_adapter->reconnectServer(m_folder.serverPath()));
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    PrestorePictureSettingFrame* panel = advancedPanel(window);
    QVERIFY(panel);
    const QString path = m_files.filePath(QStringLiteral("fault.png"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngBytes());
    }
    ModalSeam::setFileAnswerer([path](const ModalSeam::FileQuestion&) { return path; });
    QTest::mouseClick(panel->widgets().browseButton, Qt::LeftButton);
    sendtest::Boxes boxes;
    const QString configBefore = configText();
    const bool kill = fault.startsWith("kill:");
    const bool special = fault == "special";
    const QString killTag = kill ? QString::fromLatin1(fault.mid(5)) : QString();
    const QJsonObject holdSpecial{{QStringLiteral("cmd"), QStringLiteral("special")}, {QStringLiteral("id"), 9}};
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
    if (kill) {
        QVERIFY(AdapterTest::armFault(QStringLiteral(R"({"kind":"silence","select":{"tag":"%1"}})").arg(killTag).toUtf8()) > 0);
    } else if (special) {
        QJsonObject open = holdSpecial;
        open.insert(QStringLiteral("open"), true);
        QCOMPARE(AdapterTest::control(open), qint64(1));
    } else {
        QVERIFY(AdapterTest::armFault(fault) > 0);
    }
    sendtest::clearMonitorCommand();
    AdapterTest::clearRequestLog();
    QStringList statuses;
    connect(panel, &PrestorePictureSettingFrame::signal_prestorePic, window,
            [&](const QString& text, bool failed) { statuses << text + (failed ? QStringLiteral(" (red)") : QString()); });
    PushButtonEx* button = chain == QLatin1String("view")    ? panel->widgets().viewButton
                           : chain == QLatin1String("store") ? panel->widgets().applyPicture
                                                             : panel->widgets().applySettings;
    QTest::mouseClick(button, Qt::LeftButton);
    if (kill) {
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const RigLogEntry& e : AdapterTest::requestLog()) {
                    if (e.request.tag == killTag)
                        return true;
                }
                return false;
            },
            Bound));
        m_folder.killServers();
    }
    QVERIFY(QTest::qWaitFor([&] { return !statuses.isEmpty(); }, 60000));
    QVERIFY(QTest::qWaitFor([&] { return !panel->hardwareRoad()->isBusy(); }, 60000));
    QTest::qWait(100);
    if (chain == QLatin1String("view")) {
        // The failed view is over: no countdown left to switch the cards back
        // with a second failure (ten ticks of 40 ms).
        QCOMPARE(panel->widgets().viewButton->text(), QStringLiteral("开启"));
        QTest::qWait(600);
        QVERIFY(QTest::qWaitFor([&] { return !panel->hardwareRoad()->isBusy(); }, 60000));
    }
    const QStringList failures = statuses.filter(QStringLiteral("(red)"));
    if (failures.size() != 1)
        qWarning() << "statuses:" << statuses;
    QCOMPARE(failures, QStringList{message + QStringLiteral(" (red)")});
    QCOMPARE(window->statusText(), message);
    QCOMPARE(window->statusColor(), QColor(240, 70, 70));
    QVERIFY(!panel->waitDialog()->isWaitShown());
    QVERIFY(!panel->getPreviewWidget()->isVisible());
    if (chain != QLatin1String("view"))
        QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    QCOMPARE(configText(), configBefore);
    QVERIFY(boxes.texts().isEmpty());
    check("one red status message, the wait dialog closed, the output window hidden, monitoring resumed, "
          "config.cfg unchanged");

    if (special) {
        // Refused before anything of the save went out; the settings reached the cards.
        for (const RigLogEntry& e : AdapterTest::requestLog())
            QVERIFY2(!e.request.tag.startsWith(QLatin1String("Save")), qPrintable(e.request.tag));
        const int hold = panel->widgets().startupBox->isChecked() ? panel->widgets().timeBox->value() : 0;
        QCOMPARE(senderByte(0, HoldTime), QByteArray(1, char(hold)));
        QCOMPARE(AdapterTest::control(holdSpecial), qint64(1));
    }

    // The next run works.
    if (kill)
        QVERIFY(m_adapter->reconnectServer(m_folder.serverPath()));
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
    if (kill) {
        window = onlineWindow();
        QVERIFY(window);
        panel = advancedPanel(window);
        QVERIFY(panel);
        QTest::mouseClick(panel->widgets().browseButton, Qt::LeftButton);
    }
    statuses.clear();
    connect(panel, &PrestorePictureSettingFrame::signal_prestorePic, window,
            [&](const QString& text, bool failed) { statuses << text + (failed ? QStringLiteral(" (red)") : QString()); });
    button = chain == QLatin1String("view")    ? panel->widgets().viewButton
             : chain == QLatin1String("store") ? panel->widgets().applyPicture
                                               : panel->widgets().applySettings;
    if (chain == QLatin1String("view") && panel->widgets().viewButton->text() != QStringLiteral("开启"))
        QVERIFY(QTest::qWaitFor([&] { return panel->widgets().viewButton->text() == QStringLiteral("开启"); }, Bound));
    QTest::mouseClick(button, Qt::LeftButton);
    if (chain == QLatin1String("view")) {
        QVERIFY(QTest::qWaitFor([&] { return cardByte(cards().first(), SelfTest) == QByteArray("\x10", 1); }, Bound));
        QVERIFY(QTest::qWaitFor([&] { return panel->widgets().viewButton->text() == QStringLiteral("开启"); }, Bound));
        QVERIFY(QTest::qWaitFor([&] { return !panel->hardwareRoad()->isBusy(); }, Bound));
        QVERIFY(statuses.filter(QStringLiteral("(red)")).isEmpty());
    } else {
        const QString success =
            chain == QLatin1String("store") ? QStringLiteral("保存图片成功！") : QStringLiteral("保存到硬件成功！");
        QVERIFY(waitForStatus(window, success));
        QVERIFY(statuses.filter(QStringLiteral("(red)")).isEmpty());
    }
    check("the next run works");
}

QTEST_MAIN(TestEndToEndPrestore)
#include "tst_e2e_prestore.moc"
