// The main window's handling of the adapter's results (the operation table,
// the solidify with its two save halves and its wait), and the device
// matching questions and rows before an offline send. No hardware: the
// results are handed in as the adapter would.

#include "fixtures/GallerySupport.h"
#include "fixtures/InstantWaits.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "DeviceBaseInfo.h"
#include "DeviceMatching.h"
#include "Dialog_Processing.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "MainWindow.h"
#include "ResultDataOfDevice.h"
#include "ScreenSendJob.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <QtTest>

#include <memory>

namespace {

// The flag list gives indices into operationFlags and each named one is set. An empty list leaves
// the flags as the constructor made them, which is how the unknown operation cases are built.
ResultDataOfDevice* resultOf(const QList<int>& flags, EResultType kind)
{
    auto* result = new ResultDataOfDevice;
    for (int flag : flags)
        result->operationFlags[flag] = true;
    result->setResultType(kind);
    return result;
}

// The caller owns the returned device. The default model 0x0101 is 257 in decimal, the number the
// row tests write in their text columns. The index is narrowed to a signed char, so it has to stay
// within that range.
DeviceBaseInfo* device(const QString& port, int index, bool online, int model = 0x0101)
{
    auto* d = new DeviceBaseInfo(model, port, static_cast<signed char>(index), false, 4);
    d->setDevOnlineState(online ? 1 : 0);
    return d;
}

} // namespace

using Flags = QList<int>;
Q_DECLARE_METATYPE(Flags)

class TestMainWindowSendCompletion : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds these slots by name: initTestCase and cleanupTestCase run once, init and
    // cleanup run around every data row, and a slot ending in _data fills the table for the slot
    // without that ending. Renaming one half of a pair breaks the link.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void operationTable_data();
    void operationTable();
    void operationTableInEnglish();
    void solidify_data();
    void solidify();
    void solidifyWithoutOnlineDevice();
    void matchingQuestion_data();
    void matchingQuestion();
    void fileDeviceRows_data();
    void fileDeviceRows();
    void matchingPortRows_data();
    void matchingPortRows();

private:
    AdapterTest::Environment m_env;
    // Holds the configuration directory for the whole run, because QTemporaryDir removes its
    // directory when it is destroyed.
    QTemporaryDir m_config;
    // Built anew for each data row, so no drawer entry or half-done solidify in the window carries
    // over to the next one.
    std::unique_ptr<MainWindow> m_window;
    // Lengths in milliseconds of the waits asked for since init, in order.
    QList<int> m_waits;
    std::unique_ptr<InstantWaits> m_instantWaits;
};

void TestMainWindowSendCompletion::initTestCase()
{
    QVERIFY(m_env.setUp());
    // Sends QStandardPaths lookups to test locations, away from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    // Windows are closed and destroyed between rows. Without this, closing the last visible one
    // would ask the application to quit in the middle of the run.
    qApp->setQuitOnLastWindowClosed(false);
    QVERIFY(ribbon::freshSystemConfig(m_config));
    // The solidify's settling wait is recorded, not sat out.
    m_instantWaits = std::make_unique<InstantWaits>();
    m_instantWaits->onWait = [this](int ms) { m_waits << ms; };
}

void TestMainWindowSendCompletion::cleanupTestCase()
{
    // The wait hook goes first because its callback writes into this object. The singletons can go
    // now, since cleanup has already destroyed the last window.
    m_instantWaits.reset();
    DeviceDataAdapter::deleteInstance();
    SystemConfigManager::deleteInstance();
}

// The window is built before the recordings are cleared, so a wait or monitor command caused by
// its construction is not counted against the test.
void TestMainWindowSendCompletion::init()
{
    m_window = std::make_unique<MainWindow>(nullptr);
    m_waits.clear();
    sendtest::clearMonitorCommand();
}

// QtTest runs this after a failed row too, so the window is gone before the next init and before
// the singletons are deleted.
void TestMainWindowSendCompletion::cleanup()
{
    m_window.reset();
}

void TestMainWindowSendCompletion::operationTable_data()
{
    QTest::addColumn<Flags>("flags");
    QTest::addColumn<QString>("text"); // empty: no status message
    // The position in this list is the flag number, so adding or removing an entry in the middle
    // shifts every later row. For example, index 11 is the global brightness text and index 16 is
    // Gamma.
    const QStringList texts{QStringLiteral("发送EDID"),         QStringLiteral("切换源"),
                            QStringLiteral("设置音频源"),       QStringLiteral("设置色调"),
                            QStringLiteral("设置饱和度"),       QStringLiteral("设置对比度"),
                            QStringLiteral("设置截取缩放"),     QStringLiteral("读取发送卡参数"),
                            QStringLiteral("读取EDID"),         QString(),
                            QString(),                          QStringLiteral("设置全局亮度"),
                            QStringLiteral("设置红色亮度"),     QStringLiteral("设置绿色亮度"),
                            QStringLiteral("设置蓝色亮度"),     QStringLiteral("设置电流增益"),
                            QStringLiteral("设置Gamma"),        QStringLiteral("设置读取接收卡参数"),
                            QStringLiteral("设置发送卡保存命令"), QStringLiteral("设置接收卡保存命令"),
                            QStringLiteral("设置测试画面"),     QStringLiteral("设置Mapping"),
                            QStringLiteral("设置18位模式"),     QStringLiteral("设置CrispView")};
    // Rows 1 to 24: flags 0 to 23; the DVI offsets (rows 10, 11) stay out of the status bar.
    for (int flag = 0; flag < texts.size(); ++flag)
        QTest::addRow("row %d", flag + 1) << Flags{flag} << texts.at(flag);
    // Colour temperature is one operation spread over four flags, and it is reported only when all
    // of 30 to 33 are set. The next row leaves out 32 and falls through to the unknown operation.
    QTest::newRow("row 25 colour temperature, all four") << Flags{30, 31, 32, 33} << QStringLiteral("设置色温");
    QTest::newRow("colour temperature, three of four") << Flags{30, 31, 33} << QStringLiteral("未知操作");
    QTest::newRow("no flag") << Flags{} << QStringLiteral("未知操作");
    QTest::newRow("first flag wins") << Flags{11, 18} << QStringLiteral("设置全局亮度");
    // Flag 9 is met first and is silent. The search stops there, so the Gamma text of flag 16 must
    // not appear.
    QTest::newRow("DVI offset before gamma") << Flags{9, 16} << QString();
}

void TestMainWindowSendCompletion::operationTable()
{
    QFETCH(Flags, flags);
    QFETCH(QString, text);
    for (const EResultType kind : {ResultSuccess, ResultCommFailed}) {
        // A known text is put in the status bar first, so a silent operation can be told apart
        // from one that wrote an empty message. It also clears what the previous kind left behind.
        m_window->setStatusBarMsg(QStringLiteral("before"), false);
        m_window->on_notifyfyCompletedEvent(nullptr, resultOf(flags, kind));
        if (text.isEmpty()) {
            QCOMPARE(m_window->statusText(), QStringLiteral("before"));
            continue;
        }
        const bool ok = kind == ResultSuccess;
        // The message is operation, hyphen, outcome. Flag 8 with a failed result gives 读取EDID-失败！
        // in red, and with success 读取EDID-成功！ in light grey.
        QCOMPARE(m_window->statusText(), text + QStringLiteral("-") + (ok ? QStringLiteral("成功！") : QStringLiteral("失败！")));
        QCOMPARE(m_window->statusColor(), ok ? QColor(230, 230, 230) : QColor(240, 70, 70));
    }
    // Outside a solidify nothing is asked or shown.
    QVERIFY(m_waits.isEmpty());
}

// The line the English operator reads: one sentence, no untranslated word.
void TestMainWindowSendCompletion::operationTableInEnglish()
{
    struct Case
    {
        Flags flags;
        bool ok;
        const char* text;
    };
    const Case cases[] = {{{7}, true, "Read sending card parameters succeeded!"},
                          {{8}, true, "Read EDID succeeded!"},
                          {{8}, false, "Read EDID failed!"},
                          {{}, true, "Unknown operation succeeded!"}};
    // The window already exists when the language is installed, so this also checks that the
    // status text is translated when the result arrives. The English line drops the hyphen that
    // the Chinese one has between operation and outcome.
    gallery::Language english;
    QVERIFY(english.install(QStringLiteral("en")));
    for (const Case& c : cases) {
        m_window->on_notifyfyCompletedEvent(nullptr, resultOf(c.flags, c.ok ? ResultSuccess : ResultCommFailed));
        QCOMPARE(m_window->statusText(), QString::fromLatin1(c.text));
    }
}

void TestMainWindowSendCompletion::solidify_data()
{
    // Results and successes run in parallel: entry i of one belongs to entry i of the other, so
    // both lists need the same length.
    QTest::addColumn<QList<Flags>>("results");
    QTest::addColumn<QList<bool>>("successes");
    QTest::addColumn<QString>("message"); // empty: the solidify goes on
    QTest::addColumn<bool>("waited");
    const int send = ResultOperationFlags::SenderParamsSavedIndex;
    const int receive = ResultOperationFlags::ScannerParamsSavedIndex;
    QTest::newRow("sending cards, then receiving cards")
        << QList<Flags>{{send}, {receive}} << QList<bool>{true, true} << QStringLiteral("固化成功！") << true;
    // The two save halves may arrive in either order; the solidify is complete once both have been
    // seen.
    QTest::newRow("receiving cards, then sending cards")
        << QList<Flags>{{receive}, {send}} << QList<bool>{true, true} << QStringLiteral("固化成功！") << true;
    QTest::newRow("one record with both") << QList<Flags>{{send, receive}} << QList<bool>{true}
                                          << QStringLiteral("固化成功！") << true;
    QTest::newRow("only the sending cards so far") << QList<Flags>{{send}} << QList<bool>{true} << QString() << false;
    QTest::newRow("an unrelated result between")
        << QList<Flags>{{send}, {11}, {receive}} << QList<bool>{true, true, true} << QStringLiteral("固化成功！")
        << true;
    // A failed half ends the solidify at once, without waiting for the other half and without the
    // settling wait.
    QTest::newRow("sending cards failed") << QList<Flags>{{send}} << QList<bool>{false} << QStringLiteral("固化失败！")
                                          << false;
    QTest::newRow("receiving cards failed after the sending cards")
        << QList<Flags>{{send}, {receive}} << QList<bool>{true, false} << QStringLiteral("固化失败！") << false;
}

void TestMainWindowSendCompletion::solidify()
{
    QFETCH(QList<Flags>, results);
    QFETCH(QList<bool>, successes);
    QFETCH(QString, message);
    QFETCH(bool, waited);
    // Online mode and at least one online device are both needed before a save starts. The test
    // after this one covers what happens when either is missing.
    m_window->setOnlineMode(true);
    std::unique_ptr<DeviceBaseInfo> card(device(QStringLiteral("COM3"), 0, true));
    m_window->takeOnlineDevices({*card});
    // The box recorder has to be in place before the save starts, since the closing message
    // appears while a result is being handled.
    sendtest::Boxes boxes;
    m_window->on_saveToHW();
    QVERIFY(m_window->processingDialog()->isVisible());
    QCOMPARE(m_window->processingDialog()->text(), QStringLiteral("正在保存硬件信息，请稍后..."));
    // Monitoring is paused for as long as the save runs, and the resume command is expected only
    // after the solidify has ended.
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    for (int i = 0; i < results.size(); ++i)
        m_window->on_notifyfyCompletedEvent(nullptr, resultOf(results.at(i), successes.at(i) ? ResultSuccess : ResultCommFailed));
    // With one half done the solidify is still open: no message, the progress dialog stays up and
    // monitoring stays paused.
    if (message.isEmpty()) {
        QVERIFY(boxes.texts().isEmpty());
        QVERIFY(m_window->processingDialog()->isVisible());
        QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
        // A second result of the same half does not finish it either.
        m_window->on_notifyfyCompletedEvent(nullptr, resultOf(results.last(), ResultSuccess));
        QVERIFY(boxes.texts().isEmpty());
        return;
    }
    QCOMPARE(boxes.texts(), QStringList{message});
    // Success asks for exactly one wait of 4000 ms. After a failure no wait is recorded.
    QCOMPARE(m_waits, waited ? QList<int>{4000} : QList<int>{});
    QVERIFY(!m_window->processingDialog()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    // A late duplicate does not report the solidify again.
    m_window->on_notifyfyCompletedEvent(nullptr, resultOf(results.first(), ResultSuccess));
    QCOMPARE(boxes.texts().size(), 1);
}

void TestMainWindowSendCompletion::solidifyWithoutOnlineDevice()
{
    sendtest::Boxes boxes;
    // Offline: nothing at all.
    m_window->setOnlineMode(false);
    m_window->on_saveToHW();
    QVERIFY(boxes.texts().isEmpty());
    m_window->setOnlineMode(true);
    m_window->on_saveToHW();
    // Online mode without a device is refused with a message. No progress dialog opens and no
    // monitor command is sent, so there is nothing to resume.
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("无在线设备，不允许固化!")});
    QVERIFY(!m_window->processingDialog()->isVisible());
    QVERIFY(sendtest::monitorCommand().isEmpty());
}

// The classified codes seen here are 0 for all entries online, 1 for entries without project
// devices, 2 for a project device that is offline and 3 for an empty drawer. Only code 2 leads to
// the question; codes 1 and 3 show the no-device message, and code 0 shows no box.
void TestMainWindowSendCompletion::matchingQuestion_data()
{
    QTest::addColumn<QList<bool>>("drawer");      // online state of each drawer entry
    QTest::addColumn<bool>("projectDevices");     // the entries are project devices
    QTest::addColumn<int>("answer");              // of the question, when asked
    QTest::addColumn<int>("classified");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("box");
    const QString question = QStringLiteral("是否进行设备匹配?");
    const QString none = QStringLiteral("未检测到接入设备，终止发送!");
    QTest::newRow("no entry, no device") << QList<bool>{} << false << 1 << 3 << 2 << none;
    QTest::newRow("offline entry, no project device") << QList<bool>{false} << false << 1 << 1 << 2 << none;
    QTest::newRow("all online") << QList<bool>{true, true} << true << 1 << 0 << 1 << QString();
    // Answer and result use different numbers. Answer 2 (是) gives 0, answer 1 (否) gives 1, and
    // both 0 (取消) and 255 (closed) give 2. Result 1 also comes back without a question when all
    // entries are online, and result 2 when no device was found.
    QTest::newRow("one offline, 是") << QList<bool>{true, false} << true << 2 << 2 << 0 << question;
    QTest::newRow("one offline, 否") << QList<bool>{false} << true << 1 << 2 << 1 << question;
    QTest::newRow("one offline, 取消") << QList<bool>{false} << true << 0 << 2 << 2 << question;
    QTest::newRow("one offline, closed") << QList<bool>{false} << true << 255 << 2 << 2 << question;
}

void TestMainWindowSendCompletion::matchingQuestion()
{
    QFETCH(QList<bool>, drawer);
    QFETCH(bool, projectDevices);
    QFETCH(int, answer);
    QFETCH(int, classified);
    QFETCH(int, asked);
    QFETCH(QString, box);
    // Keeps a device that is not a project device alive while the drawer is in use. It holds just
    // one, so a row without project devices may have at most one entry; a second would delete the
    // first.
    std::unique_ptr<DeviceBaseInfo> loose;
    QList<DeviceBaseInfo*> entries;
    for (int i = 0; i < drawer.size(); ++i) {
        DeviceBaseInfo* d = device(QStringLiteral("A%1").arg(i + 1), 0, drawer.at(i));
        if (projectDevices) {
            entries << d;
        } else {
            m_window->addDeviceDrawerItem(m_window->widgets().deviceDrawer(), d, false, false);
            loose.reset(d);
        }
    }
    if (projectDevices)
        m_window->rebuildDeviceDrawer(entries);
    // The project devices are deleted before the classification, so the checks below cannot rely
    // on these pointers. For loose entries the list is empty and nothing happens.
    qDeleteAll(entries);
    // Classifying comes before the box recorder is set up, because it is expected to decide
    // without asking anything.
    QCOMPARE(m_window->classifyDeviceMatching(), classified);
    sendtest::Boxes boxes;
    // The same answer is given to whichever box appears, so the no-device rows also show that the
    // answer does not change their result of 2.
    boxes.answer([answer](const QString&, QDialog*) { return answer; });
    QCOMPARE(m_window->askDeviceMatching(), asked);
    QCOMPARE(boxes.texts(), box.isEmpty() ? QStringList{} : QStringList{box});
}

void TestMainWindowSendCompletion::fileDeviceRows_data()
{
    QTest::addColumn<QStringList>("devices"); // "port model online", one per device
    QTest::addColumn<QStringList>("rows");    // "port name model count"
    // Offline devices with the same port and model collapse into one row with a count: three A5
    // entries become one row with 3. The online COM3 device adds no row.
    QTest::newRow("offline groups A5 (three) and A6 (two)")
        << QStringList{"A5 257 0", "A5 257 0", "A5 257 0", "A6 257 0", "A6 257 0", "COM3 257 1"}
        << QStringList{"A5 %1 257 3", "A6 %1 257 2"};
    QTest::newRow("same port, other model: two rows")
        << QStringList{"A1 257 0", "A1 258 0"} << QStringList{"A1 %1 257 1", "A1 %2 258 1"};
    // Ports are compared as text, character by character. "COM10" and "COM2" first differ at 1
    // against 2, so COM10 comes first although it was added second.
    QTest::newRow("text order: COM10 before COM2")
        << QStringList{"COM2 257 0", "COM10 257 0"} << QStringList{"COM10 %1 257 1", "COM2 %1 257 1"};
    QTest::newRow("online devices never become rows") << QStringList{"COM3 257 1"} << QStringList{};
}

void TestMainWindowSendCompletion::fileDeviceRows()
{
    QFETCH(QStringList, devices);
    QFETCH(QStringList, rows);
    QStringList names;
    QList<DeviceBaseInfo*> project;
    for (const QString& text : qAsConst(devices)) {
        const QStringList parts = text.split(QLatin1Char(' '));
        DeviceBaseInfo* d = device(parts.at(0), 0, parts.at(2) == QLatin1String("1"), parts.at(1).toInt());
        // Names are gathered from the devices themselves, once each and in order of first
        // appearance, so the table does not have to spell them out.
        if (!names.contains(d->getDeviceName()))
            names << d->getDeviceName();
        project << d;
    }
    m_window->setProjectDevices(project);
    // The originals are deleted before the rows are collected, so the collection has to work from
    // what the window kept.
    qDeleteAll(project);
    m_window->collectFileDeviceRows();
    QStringList got;
    for (const MainWindow::MatchDeviceRow& row : m_window->deviceMatching()->fileDeviceRows())
        got << QStringLiteral("%1 %2 %3 %4").arg(row.portName, row.deviceName).arg(row.modelId).arg(row.deviceCount);
    QStringList expected;
    for (const QString& row : qAsConst(rows))
        expected << (row.contains(QLatin1String("%2")) ? row.arg(names.value(0), names.value(1)) : row.arg(names.value(0)));
    // The lists are compared entry by entry, so the order of the rows is checked along with their
    // content.
    QCOMPARE(got, expected);
}

void TestMainWindowSendCompletion::matchingPortRows_data()
{
    QTest::addColumn<QStringList>("online"); // "port index connect-count"
    QTest::addColumn<QStringList>("rows");   // "port count"
    // A row shows the connect count a device reports, not a sum or a number of records. The two
    // COM3 records each say 4, and the row says 4 rather than 8 or 2.
    QTest::newRow("four devices on two ports: two rows")
        << QStringList{"COM3 0 4", "COM3 1 4", "COM4 0 2", "COM4 1 2"} << QStringList{"COM3 4", "COM4 2"};
    // Only neighbouring records of the same port are merged. COM3, COM4, COM3 gives three rows, so
    // the result depends on the order in which the devices are listed.
    QTest::newRow("a port again after another: a second row")
        << QStringList{"COM3 0 1", "COM4 0 1", "COM3 1 1"} << QStringList{"COM3 1", "COM4 1", "COM3 1"};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void TestMainWindowSendCompletion::matchingPortRows()
{
    QFETCH(QStringList, online);
    QFETCH(QStringList, rows);
    QList<DeviceBaseInfo> devices;
    for (const QString& text : qAsConst(online)) {
        const QStringList parts = text.split(QLatin1Char(' '));
        std::unique_ptr<DeviceBaseInfo> d(device(parts.at(0), parts.at(1).toInt(), true));
        // The count is held in an unsigned char, so the table can use values from 0 to 255.
        d->setDevConnectCount(static_cast<unsigned char>(parts.at(2).toInt()));
        // The list stores a copy, so the device made for this entry can be freed at the end of
        // each pass.
        devices << *d;
    }
    m_window->takeOnlineDevices(devices);
    QStringList got;
    for (const MainWindow::MatchDeviceRow& row : m_window->buildMatchingPortRows())
        got << QStringLiteral("%1 %2").arg(row.portName).arg(row.deviceCount);
    QCOMPARE(got, rows);
}

// The main window is a widget and needs a QApplication, which this macro creates before running
// the slots. The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be
// included after it.
QTEST_MAIN(TestMainWindowSendCompletion)
#include "tst_mainwindow_send_completion.moc"
