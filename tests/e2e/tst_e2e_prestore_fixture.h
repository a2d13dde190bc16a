// What the pre-stored picture's end-to-end programs share: the main window
// online, against the communication server that the device data adapter
// starts from the program folder, on a wired screen of two sending cards
// with a backup pair; the rig read back from a copy of its state; and the
// fault rows of the view, store and settings-and-save chains (card silent,
// refused hand-over, failure code, special sequence refused, server killed):
// one red status message, the wait dialog closed, the output window
// hidden, the monitoring resumed, the configuration unchanged, and the next
// run works. Each program runs the rows of some chains, so that each stays
// short.

#pragma once

#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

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
#include <QTimer>
#include <QtEndian>
#include <QtTest>

using sendtest::Bound;

namespace {

const QUuid ScreenId = QUuid(QStringLiteral("{5eaa0001-0000-4000-8000-0000000000f5}"));
const QString Port = QStringLiteral("COM3");
// HdMode appears again as text in the blobs of rigText and in a "store" row of addFaultRows, so a
// change here has to be made in those places too.
constexpr quint32 SelfTest = 0x02000101;
constexpr quint32 HdMode = 0x03100109;
constexpr quint32 HoldTime = 0x02000021;
constexpr quint32 NoSignal = 0x02000053;
// rigText seeds both sending cards with this value as hex "02". The store test expects the same
// byte back once the store is over, so the two must stay equal.
constexpr char InitialHd = 0x02;

// Logs a step and asserts nothing itself. QVERIFY and QCOMPARE return from the function on
// failure, so a line in the output means that the checks above it in that function passed.
void check(const char* what)
{
    qInfo("check: %s", what);
}

// The address of one receiving card: sending card, output port, and zero-based place in that
// port's chain. The same three numbers select the card in the rig and place its cabinet in
// onlineWindow.
struct Card
{
    int device, out, place;
};

// Device 0: output 0 with two cards (backup cable from device 1 output 0)
// and output 1 with one; device 1: output 1 with two.
const QList<Card>& cards()
{
    // Has to match the chains in rigText: counts 2 and 1 on device 0 and 2 on device 1 give these
    // five entries. The order counts as well, because generations() returns its values by index in
    // this order.
    static const QList<Card> all{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 1, 0}, {1, 1, 1}};
    return all;
}

QByteArray rigText()
{
    // Starts from the default rig and replaces only the picture store time, the ports and the
    // blobs. QJsonObject hands out copies, so the changed "rc" has to be put back into "models",
    // and "models" into the root, or the change is lost.
    QJsonObject root = QJsonDocument::fromJson(AdapterTest::defaultRigText()).object();
    QJsonObject models = root.value(QStringLiteral("models")).toObject();
    QJsonObject rc = models.value(QStringLiteral("rc")).toObject();
    rc.insert(QStringLiteral("pictureStoreMs"), 200);
    models.insert(QStringLiteral("rc"), rc);
    root.insert(QStringLiteral("models"), models);
    // The backup cable ends on device 1's output 0, where device1 below has no chain of its own.
    // The BackInfo made in setUp describes the same cable from the program's side, so both must
    // name the same ports.
    const QJsonObject backup{{"device", 1}, {"out", 0}};
    const QJsonObject device0{{"model", "sc4"},
                              {"chains", QJsonArray{QJsonObject{{"out", 0}, {"model", "rc"}, {"count", 2}, {"backup", backup}},
                                                    QJsonObject{{"out", 1}, {"model", "rc"}, {"count", 1}}}}};
    const QJsonObject device1{{"model", "sc4"},
                              {"chains", QJsonArray{QJsonObject{{"out", 1}, {"model", "rc"}, {"count", 2}}}}};
    root.insert(QStringLiteral("ports"),
                QJsonArray{QJsonObject{{"name", Port}, {"maxPacket", 512}, {"devices", QJsonArray{device0, device1}}}});
    // Gives HD mode a known start value on both sending cards, so that a test can tell the byte
    // restored after a store from the 5 written during it.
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
    // The format is named because a buffer has no file suffix from which Qt could derive it.
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Base of the test programs. Its methods are not slots, so Qt Test does not run them by itself;
// each program calls them from its own private slots. Server, folder and configuration live for
// the whole program, while the window is rebuilt by each call of onlineWindow.
class PrestoreEndToEnd : public QObject
{
protected:
    void setUp();
    void tearDown();
    void addFaultRows(const QStringList& groups);
    // One row of addFaultRows.
    void runFault();

    // The screen holds the cabinets of `placed`; the rig's other cards are in no screen.
    MainWindow* onlineWindow(const QList<Card>& placed = cards());
    PrestorePictureSettingFrame* advancedPanel(MainWindow* window);
    // Returns null when the state cannot be flushed, copied or loaded. The callers declare `dir`
    // before the rig, so the copied file outlasts the rig that was attached to it.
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
    // Owned here and deleted in tearDown. The window is given the address of this list, so the
    // list and its records must stay in place while a window exists.
    QList<BackInfo*> m_backups;
};

// Runs from initTestCase, so a failed check here makes Qt Test skip the test functions. The
// configuration and the rig are prepared before the adapter starts, because the server is started
// on that rig.
inline void PrestoreEndToEnd::setUp()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    // Windows are destroyed and rebuilt between tests; by default Qt would quit the application
    // when the last one closes.
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    SystemConfig* config = ribbon::freshSystemConfig(m_config);
    QVERIFY(config);
    // Shorter waits after the store and the save: 10 x 16384 / 1024 = 160 ms.
    config->getPrestorePicture()->setSavePicTimeBase(10);
    config->getPrestorePicture()->setSolidifyParmTimeBase(10);
    // Written to disk at once, because configText and the tests compare the file and not the
    // record in memory.
    QVERIFY(SystemConfigManager::getInstance()->saveSystemConfig());
    QVERIFY(m_folder.create(rigText()));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    check("the adapter started HalvServerProvider from the program folder and registered");
    // Master is device 0 output 0, slave is device 1 output 0: the one backup cable that rigText
    // lays.
    auto* pair = new BackInfo;
    pair->MSTComName = Port;
    pair->MSTDevice = 0;
    pair->MSTPort = 0;
    pair->SLVComName = Port;
    pair->SLVDevice = 1;
    pair->SLVPort = 0;
    m_backups = {pair};
}

inline void PrestoreEndToEnd::tearDown()
{
    // The window goes first, since it was given the address of m_backups and works with the
    // settings that are deleted last. No event loop runs here, so objects waiting in deleteLater
    // are removed by sending those events explicitly.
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
inline MainWindow* PrestoreEndToEnd::onlineWindow(const QList<Card>& placed)
{
    // The old window and its deferred deletions are finished before a new one is built, so two
    // windows never work on the one adapter and configuration at the same time.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    // updateDeviceList fills the list with objects that this method has to free, on the early
    // return as well. The rig has exactly two sending cards; with any other number the screen
    // cannot be built and the caller gets null.
    QList<DeviceBaseInfo*> known;
    m_adapter->updateDeviceList(&known);
    if (known.size() != 2) {
        qDeleteAll(known);
        return nullptr;
    }
    auto* screen = new ScreenDataInEditZone;
    screen->uuid = ScreenId;
    QList<DeviceBaseInfo*> keys;
    // The index is taken as the device number. Device 1's part starts at 384 because device 0 has
    // three cabinets of 128 in cards(): 3 x 128 = 384.
    for (int i = 0; i < 2; ++i) {
        auto* device = new DeviceBaseInfo(*known.at(i));
        keys << device;
        screen->devicePoints.insert(device, QPoint(i == 0 ? 0 : 384, 0));
    }
    int x = 0;
    // Cabinets stand side by side in list order, so cards() gives x = 0, 128, 256, 384 and 512.
    // Device 0's cards have to come first for device 1's first cabinet to land on its starting
    // point of 384.
    for (const Card& c : placed) {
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
    // Everything built for the call is freed before its result is looked at, so the failure return
    // below leaks nothing. The cabinets go before the screen, because the list of them is read
    // from it.
    qDeleteAll(screen->cabinets);
    delete screen;
    qDeleteAll(keys);
    qDeleteAll(known);
    if (!opened || !QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
        return nullptr;
    // The backup records are handed over only once the adapter has stopped updating, and they are
    // set for the port before they are distributed.
    m_window->setBackupRecordsOfPort(Port, &m_backups);
    m_window->distributeBackupRecords();
    return m_window.get();
}

inline PrestorePictureSettingFrame* PrestoreEndToEnd::advancedPanel(MainWindow* window)
{
    KvTabWidget* tabs = window->widgets().rightTabWidget();
    tabs->setCurrentWidget(window->widgets().advanceScrollArea());
    // The cast gives null if the scroll area holds some other widget, so callers have to check the
    // result.
    auto* panel = qobject_cast<PrestorePictureSettingFrame*>(window->widgets().advanceScrollArea()->widget());
    // The interval belongs to the panel, so it has to be set again for every new window. At 40 ms
    // a step the countdown, which opens at 10, ends quickly.
    if (panel)
        panel->setCountdownIntervalMs(40);
    return panel;
}

inline std::unique_ptr<Rig> PrestoreEndToEnd::rigCopy(QTemporaryDir& dir)
{
    // The server is told to write its state out first; otherwise the copy could miss its latest
    // changes. Any answer other than 1 counts as failure.
    if (AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}}) != 1)
        return nullptr;
    const QString copy = dir.filePath(QStringLiteral("state.json"));
    // QFile::copy does not overwrite, so a copy left from before would make it fail.
    QFile::remove(copy);
    if (!QFile::copy(m_folder.statePath(), copy))
        return nullptr;
    auto rig = std::make_unique<Rig>();
    // The rig description is loaded before the state is attached. Reading through a private copy
    // keeps the test away from the file that the running server writes.
    if (!rig->load(m_folder.rigPath()) || !rig->attachStateFile(copy))
        return nullptr;
    return rig;
}

inline QByteArray PrestoreEndToEnd::cardByte(const Card& c, quint32 address, RigStore::Image image)
{
    // Each call flushes, copies and loads afresh, so it can be polled until a card changes. A
    // failed read gives an empty array, which never equals the one-byte values that the tests
    // expect.
    QTemporaryDir dir;
    std::unique_ptr<Rig> rig = rigCopy(dir);
    return rig ? rig->peek(RigTarget::cardSpace(Port, c.device, c.out, c.place), address, 1, image) : QByteArray();
}

inline QByteArray PrestoreEndToEnd::senderByte(int device, quint32 address, RigStore::Image image)
{
    QTemporaryDir dir;
    std::unique_ptr<Rig> rig = rigCopy(dir);
    return rig ? rig->peek(RigTarget::deviceSpace(Port, device), address, 1, image) : QByteArray();
}

inline QList<quint32> PrestoreEndToEnd::generations()
{
    QTemporaryDir dir;
    // One copy serves all cards, so the values belong to the same moment. They are read from
    // flash, which shows that the picture was kept and not just held in RAM.
    std::unique_ptr<Rig> rig = rigCopy(dir);
    QList<quint32> out;
    for (const Card& c : cards()) {
        const QByteArray bytes = rig ? rig->peek(RigTarget::cardSpace(Port, c.device, c.out, c.place),
                                                 RigStorePicture::GenerationAddress, 4, RigStore::Flash)
                                     : QByteArray();
        // The four bytes are little-endian: 02 00 00 00 is 2. 0xFFFFFFFF marks a failed read; if
        // both reads fail, the "+ 1" comparison still fails, since 0xFFFFFFFF + 1 wraps to 0.
        out << (bytes.size() == 4 ? qFromLittleEndian<quint32>(bytes.constData()) : 0xFFFFFFFFu);
    }
    return out;
}

inline QString PrestoreEndToEnd::configText() const
{
    QFile file(m_config.filePath(QStringLiteral("config.cfg")));
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline bool PrestoreEndToEnd::waitForStatus(MainWindow* window, const QString& text)
{
    // Looks at the current text only, so a message that is quickly replaced can be missed, and one
    // left from an earlier run matches at once. Wait for a text that the window does not already
    // show.
    return QTest::qWaitFor([&] { return window->statusText() == text; }, 60000);
}

// The fault rows of the given groups: "view", "store", "settings" and
// "save" (the last two the one chain of the settings and their save).
inline void PrestoreEndToEnd::addFaultRows(const QStringList& groups)
{
    QTest::addColumn<QString>("chain");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("message");
    const QString view = QStringLiteral("查看预存画面失败！请重试！");
    const QString store = QStringLiteral("保存图片失败！请重试！");
    const QString hold = QStringLiteral("发送开机时间失败！请重试！");
    const QString save = QStringLiteral("保存到硬件失败！请重试！");
    struct Row
    {
        // The part before the comma is the group that addFaultRows selects by; `chain` decides
        // which button runFault clicks. They differ for the "save" rows, which run the "settings"
        // chain and fail in its later part.
        const char* name;
        const char* chain;
        // Takes three forms: JSON that is armed as it stands, "kill:" with the tag of the request
        // at which the server is killed, or "special" for the occupied packet sequence.
        QByteArray fault;
        QString message;
    };
    const QList<Row> rows{
        {"view, card silent", "view", QByteArray(R"({"kind":"silence","select":{"tag":"SendCheckHWPic"},"nth":1,"count":1})"), view},
        {"view, refused", "view", QByteArray(R"({"kind":"refuse","select":{"tag":"SendCheckHWPicComplete"},"nth":1,"count":1})"), view},
        {"view, failure code", "view", QByteArray(R"({"reply":{"ack":3},"select":{"tag":"SendCheckHWPicComplete"},"nth":1,"count":1})"), view},
        {"view, server killed", "view", QByteArray("kill:SendCheckHWPicComplete"), view},
        {"store, card silent", "store", QByteArray(R"({"kind":"silence","select":{"target":"COM3|1|1|0","addr":"0x01000015"}})"), store},
        {"store, refused", "store", QByteArray(R"({"kind":"refuse","select":{"target":"COM3|1","addr":"0x03100109","op":"write"}})"), store},
        {"store, failure code", "store", QByteArray(R"({"reply":{"ack":3},"select":{"tag":"SavePicture"}})"), store},
        {"store, server killed", "store", QByteArray("kill:SavePictureComplete"), store},
        {"settings, card silent", "settings", QByteArray(R"({"kind":"silence","select":{"tag":"SendHoldTimeComplete"}})"), hold},
        {"settings, refused", "settings", QByteArray(R"({"kind":"refuse","select":{"tag":"SendHoldTime"}})"), hold},
        {"settings, failure code", "settings", QByteArray(R"({"reply":{"ack":3},"select":{"tag":"SendHoldTime"}})"), hold},
        {"settings, server killed", "settings", QByteArray("kill:SendHoldTimeComplete"), hold},
        {"save, refused", "settings", QByteArray(R"({"kind":"refuse","select":{"tag":"SaveScanbdParams"}})"), save},
        {"save, failure code", "settings", QByteArray(R"({"reply":{"ack":3},"select":{"tag":"SaveSenderParams"}})"), save},
        {"save, server killed", "settings", QByteArray("kill:SaveScanbdParams"), save},
        // Another program holds the server's special packet sequence.
        {"save, special sequence refused", "settings", QByteArray("special"), QStringLiteral("服务正在处理其他请求，请稍候再试。")},
    };
    for (const Row& row : rows) {
        // "save, refused" gives "save", so it runs in a program that asks for "save" even though
        // its chain is "settings".
        if (groups.contains(QString::fromLatin1(row.name).section(QLatin1Char(','), 0, 0)))
            QTest::newRow(row.name) << QString::fromLatin1(row.chain) << row.fault << row.message;
    }
}

inline void PrestoreEndToEnd::runFault()
{
    QFETCH(QString, chain);
    QFETCH(QByteArray, fault);
    QFETCH(QString, message);
    // A row that killed the server and then failed a check never reached its own reconnect.
    // Starting the server here keeps that failure from spoiling the following rows.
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
    // Read after the picture was chosen, so the later comparison covers only what the faulted run
    // does to the file.
    const QString configBefore = configText();
    const bool kill = fault.startsWith("kill:");
    const bool special = fault == "special";
    // Cuts off the five characters of "kill:", so "kill:SavePictureComplete" leaves
    // "SavePictureComplete".
    const QString killTag = kill ? QString::fromLatin1(fault.mid(5)) : QString();
    const QJsonObject holdSpecial{{QStringLiteral("cmd"), QStringLiteral("special")}, {QStringLiteral("id"), 9}};
    // Removes faults left by an earlier row, and has to come before this row's own fault is armed.
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
    if (kill) {
        // The request is silenced first, so it stays unanswered and the chain is still waiting for
        // it when the server is killed.
        QVERIFY(AdapterTest::armFault(QStringLiteral(R"({"kind":"silence","select":{"tag":"%1"}})").arg(killTag).toUtf8()) > 0);
    } else if (special) {
        // Opens the special sequence under id 9. The unchanged holdSpecial, without "open",
        // releases it later, so both must carry the same id.
        QJsonObject open = holdSpecial;
        open.insert(QStringLiteral("open"), true);
        QCOMPARE(AdapterTest::control(open), qint64(1));
    } else {
        QVERIFY(AdapterTest::armFault(fault) > 0);
    }
    sendtest::clearMonitorCommand();
    AdapterTest::clearRequestLog();
    QStringList statuses;
    // Collects every message, because the status text shows just the latest one and a second
    // failure would go unseen. The suffix lets the red ones be filtered out later.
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
    // The waits go from the first message to an idle panel to a quiet link. Counting failures any
    // earlier could miss a second one.
    QVERIFY(QTest::qWaitFor([&] { return !statuses.isEmpty(); }, 60000));
    QVERIFY(QTest::qWaitFor([&] { return !panel->hardwareRoad()->isBusy(); }, 60000));
    // A second failure could only come from a reply still out on the link.
    QVERIFY(AdapterTest::settleLink(m_adapter, 60000));
    if (chain == QLatin1String("view")) {
        // The failed view is over: no countdown left (its timer stopped) to
        // switch the cards back with a second failure.
        QCOMPARE(panel->widgets().viewButton->text(), QStringLiteral("开启"));
        for (const QTimer* timer : panel->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY(!timer->isActive());
        QVERIFY(!panel->hardwareRoad()->isBusy());
    }
    const QStringList failures = statuses.filter(QStringLiteral("(red)"));
    if (failures.size() != 1)
        qWarning() << "statuses:" << statuses;
    // Exactly one failure with exactly this text: a chain that reports both its own failure and
    // that of a later step does not pass.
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
        // An unticked startup box means a hold time of 0. The value is compared as a single byte,
        // so 180 would be 0xB4.
        const int hold = panel->widgets().startupBox->isChecked() ? panel->widgets().timeBox->value() : 0;
        QCOMPARE(senderByte(0, HoldTime), QByteArray(1, char(hold)));
        // Releases the sequence; while it is held, the next run's save would be refused too.
        QCOMPARE(AdapterTest::control(holdSpecial), qint64(1));
    }

    // The next run works.
    if (kill)
        QVERIFY(m_adapter->reconnectServer(m_folder.serverPath()));
    // Comes after the reconnect, because the command needs a running server. Without it the row's
    // fault could strike the next run as well.
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
    if (kill) {
        // After a kill the run starts from a new window, whose panel has had no picture chosen.
        // The file answerer is still set, so the click picks the same path again.
        window = onlineWindow();
        QVERIFY(window);
        panel = advancedPanel(window);
        QVERIFY(panel);
        QTest::mouseClick(panel->widgets().browseButton, Qt::LeftButton);
    }
    statuses.clear();
    // After a kill this is the new panel's first connection. In the other rows the earlier one
    // still stands and each message is listed twice, so the checks below ask only whether a red
    // one exists and do not count.
    connect(panel, &PrestorePictureSettingFrame::signal_prestorePic, window,
            [&](const QString& text, bool failed) { statuses << text + (failed ? QStringLiteral(" (red)") : QString()); });
    button = chain == QLatin1String("view")    ? panel->widgets().viewButton
             : chain == QLatin1String("store") ? panel->widgets().applyPicture
                                               : panel->widgets().applySettings;
    // While the countdown runs, the same button closes the view, so a click then would end a view
    // and not start one.
    if (chain == QLatin1String("view") && panel->widgets().viewButton->text() != QStringLiteral("开启"))
        QVERIFY(QTest::qWaitFor([&] { return panel->widgets().viewButton->text() == QStringLiteral("开启"); }, Bound));
    QTest::mouseClick(button, Qt::LeftButton);
    if (chain == QLatin1String("view")) {
        // One card showing 0x10 proves that the view went out. Waiting for the button and the idle
        // panel then lets the switch back finish before the row ends.
        QVERIFY(QTest::qWaitFor([&] { return cardByte(cards().first(), SelfTest) == QByteArray("\x10", 1); }, Bound));
        QVERIFY(QTest::qWaitFor([&] { return panel->widgets().viewButton->text() == QStringLiteral("开启"); }, Bound));
        QVERIFY(QTest::qWaitFor([&] { return !panel->hardwareRoad()->isBusy(); }, Bound));
        QVERIFY(statuses.filter(QStringLiteral("(red)")).isEmpty());
    } else {
        // Settings and save are one chain, so its success message is the one of the save.
        const QString success =
            chain == QLatin1String("store") ? QStringLiteral("保存图片成功！") : QStringLiteral("保存到硬件成功！");
        QVERIFY(waitForStatus(window, success));
        QVERIFY(statuses.filter(QStringLiteral("(red)")).isEmpty());
    }
    check("the next run works");
}
