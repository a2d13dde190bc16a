// The main window's device lists and drawer: port counts of the models,
// drawer heights, offline devices with their "A<n>" ports, the cabinets'
// online rule, and the road against the communication server: the drawer
// filled from the rig, a new online design on the rig's first sending card,
// cabinets online exactly where the rig has a card, and a reconnect after
// the server was killed.

#include "DeviceRigSupport.h"
#include "fixtures/AdapterTestSupport.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/ShellTestSupport.h"
#include "fixtures/StyleChangeCounter.h"

#include "AddOffLineDevicesDialog.h"
#include "BackInfo.h"
#include "CabinetButton.h"
#include "CabinetControl.h"
#include "CabinetData.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "DeviceLists.h"
#include "DeviceRefresh.h"
#include "DeviceToolWidget.h"
#include "Dialog_Processing.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "DrawerItemContent.h"
#include "KvToolButton.h"
#include "MainWindow.h"
#include "NewTableWidget.h"
#include "OfflinePortItemContentFrame.h"
#include "ProgramFolder.h"
#include "RowLineItem.h"
#include "SceneView.h"
#include "ScreenInfPublisher.h"
#include "ScreenScene.h"

#include <QApplication>
#include <QGraphicsView>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

using namespace devicerig;

constexpr int Bound = 30000; // upper bound of every wait; no assertion on speed

// Builds a cabinet on the heap and hands ownership to the caller; onlineStateRules() puts it in a
// unique_ptr. The casts match the setters: a connect of 0xFFFF survives the unsigned short cast
// unchanged, and the data rows use that value for an unwired cabinet.
CabinetInfo* cabinet(int port, int connect, int width = 128, int height = 128)
{
    auto* info = new CabinetInfo;
    info->setWidth(width);
    info->setHeight(height);
    info->setUnPortID(static_cast<signed char>(port));
    info->setUnConnectID(static_cast<unsigned short>(connect));
    return info;
}

// Takes its arguments in the same order as cabinet(), so one row layout of the data tables feeds
// both. The port is stored in the card and is also the map key under which onlineStateRules()
// files it.
ReadBackCabinetInfo card(int port, int connect, int width = 128, int height = 128)
{
    ReadBackCabinetInfo info;
    info.setPortIndex(port);
    info.setScannerIndex(connect);
    info.setWidth(width);
    info.setHeight(height);
    return info;
}

// Gives -1 when the item holds no DrawerItemContent, which tells an item without port rows from
// one with an empty row list (0). qobject_cast accepts null, so an item whose getItem() is null is
// allowed too.
int rowCount(const DrawerItem* item)
{
    auto* content = qobject_cast<DrawerItemContent*>(item->getItem());
    return content ? content->lsRowLineItems().size() : -1;
}

// Runs the event loop while it polls, so timers, queued signals and link traffic go on during the
// wait. It returns as soon as the condition holds, and false once ms has passed; callers wrap it
// in QVERIFY so that a timeout fails the test.
bool waitFor(const std::function<bool()>& ready, int ms)
{
    return QTest::qWaitFor(ready, ms);
}

} // namespace

using CabinetCase = QList<QList<int>>; // port, connect, width, height
using CardCase = QList<QList<int>>;    // port, connect, width, height

// Qt Test runs the private slots in the order they are declared, and this class relies on it. The
// slots up to the backup pairs work on m_window, which has no publisher.
// rigFillsTheDrawerAndOnlineDesign() then starts the adapter and builds m_online, and the four
// slots after it go on from the state the one before left: the same design, the reordered device
// list, the grown rig. Run alone, those four stop at their check for m_online.
class TestMainWindowDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void portCountsOfModels_data();
    void portCountsOfModels();
    void drawerHeights_data();
    void drawerHeights();
    void onlineStateRules_data();
    void onlineStateRules();
    void refreshRequestsAreCoalesced();
    void offlineDevicesAreNamedAddedAndDeleted();
    void mergeKeepsOneRecordPerDevice();
    void unknownModelAndIdleRefresh();
    void portSelectionFollowsTheDrawer();
    void matchingMovesDevicesToTheOnlinePort();
    void backupModelPairsTouchOnlyTheirDevice();
    void rigFillsTheDrawerAndOnlineDesign();
    void undoKeepsTheOnlineMarksTrue();
    void leavingTheViewOverAFrameKeepsNoHand();
    void reconnectAfterTheServerWasKilled();
    void reconnectWithoutAnswerEndsOnce();

private:
    // The flags come back in order of connect index, and places is refilled in that same order, so
    // entry i of both describes one cabinet.
    QList<bool> onlineStates(ScreenScene* scene, QList<QList<int>>* places) const;
    // Needs a running server, because it reads the cards through it, and takes the places exactly
    // as onlineStates() wrote them.
    QList<bool> expectedFromRig(const QList<QList<int>>& places) const;

    AdapterTest::Environment m_env;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    // Holds the rig text the server works from. The tests also use it to list the servers, to kill
    // them, and to read card memory behind the window's back.
    AdapterTest::ProgramFolder m_folder;
    // The window without a publisher, shared by the slots that need no server. Each of them
    // empties the drawer or the device list at its end so that the next starts without devices.
    std::unique_ptr<MainWindow> m_window;
    // The road against the server.
    std::unique_ptr<ScreenInfPublisher> m_publisher;
    // Built with a raw pointer to m_publisher, so it has to be destroyed before the publisher;
    // cleanupTestCase() resets the two in that order.
    std::unique_ptr<MainWindow> m_online;
    std::unique_ptr<AdapterTest::ResultSink> m_sink;
};

// The order counts: folder, capabilities and configuration are in place before the first
// MainWindow is built. Each step is verified, so a broken environment stops here and not in some
// later slot.
void TestMainWindowDevices::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    // Tests close windows and dialogs. Without this, closing the last visible one would ask the
    // application to quit, and that also ends the nested event loops the waits run in.
    qApp->setQuitOnLastWindowClosed(false);
    QVERIFY(m_caps.isValid());
    // Starts with three cards on the first output. The 2 x 2 design needs four, which leaves one
    // cabinet offline until the reconnect test writes the rig with four.
    QVERIFY(m_folder.create(devicerig::rigText(3)));
    ProgramFolder::setPath(m_folder.path());
    // Port counts, port kinds and device records of a model depend on these capabilities. A model
    // left out of them yields -1 and null records, as the MissingModel row expects.
    QVERIFY(!AdapterTest::loadCapabilities(m_caps.path(), models()).isEmpty());
    QVERIFY(ribbon::freshSystemConfig(m_config));
    m_window = std::make_unique<MainWindow>(nullptr);
}

// Tears down from user to used: windows before the publisher, the sink before the adapter it was
// built on, and the singletons last.
void TestMainWindowDevices::cleanupTestCase()
{
    // Puts an empty answerer in the seam first, so that no handler of a finished test is called
    // while the windows go down.
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    m_window.reset();
    m_online.reset();
    m_publisher.reset();
    m_sink.reset();
    AdapterTest::stopAdapter(m_folder);
    // Objects handed to deleteLater() wait for an event loop that no longer runs here. They are
    // deleted now, while the capability collection and the configuration still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

// Separates two answers that are easily mixed up: a known model without ports gives 255, while a
// model without capability gives -1 for count and kind.
void TestMainWindowDevices::portCountsOfModels_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("projectPorts"); // a project device of the model with these ports, 0 none
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("kind");
    // Port count expected in the records that createOfflineDevice() and createDevice() make; -1
    // stands for no record at all.
    QTest::addColumn<int>("recordPorts");

    QTest::newRow("ethernet") << Sender8 << 0 << 8 << 0 << 8;
    QTest::newRow("coaxial") << BackupModel << 0 << 2 << 1 << 2;
    // The capability says 2 ports, as the row above shows, but the project's device of this model
    // has 6, and that count wins for the lookup and for new records. The Sender8 row below gives
    // the same 6 and still expects 8.
    QTest::newRow("backup model takes the project's count") << BackupModel << 6 << 6 << 1 << 6;
    QTest::newRow("ethernet ignores a project device") << Sender8 << 6 << 8 << 0 << 8;
    QTest::newRow("fibre") << FibreModel << 0 << 3 << 2 << 3;
    QTest::newRow("no ports") << NoPortModel << 0 << 255 << 3 << 255;
    QTest::newRow("no capability") << MissingModel << 0 << -1 << -1 << -1;
}

// Compares the lookup by model with the two factories, which have to agree on the port count for a
// known model.
void TestMainWindowDevices::portCountsOfModels()
{
    QFETCH(int, model);
    QFETCH(int, projectPorts);
    QFETCH(int, count);
    QFETCH(int, kind);
    QFETCH(int, recordPorts);
    MainWindow* w = m_window.get();
    w->setOnlineMode(false);
    QList<DeviceBaseInfo*> project;
    if (projectPorts > 0)
        project << new DeviceBaseInfo(model, QStringLiteral("A1"), 0, true, uchar(projectPorts), 1, 0);
    w->setProjectDevices(project);
    // The records are deleted before any count is asked, so the 6 of the backup row can only come
    // from what the window kept for itself.
    qDeleteAll(project);

    QCOMPARE(w->modelPortCount(model), count);
    QCOMPARE(w->portKindOfModel(model), kind);
    // Both factories return null or a record the caller owns, hence the unique_ptr. The offline
    // one is expected to be named A1 even in the rows whose project already holds an A1; free
    // names are given out on the road through the add dialog.
    std::unique_ptr<DeviceBaseInfo> offline(w->createOfflineDevice(ushort(model)));
    std::unique_ptr<DeviceBaseInfo> device(w->createDevice(ushort(model), QStringLiteral("COM7"), 2, 1));
    // For the missing model both results are checked for null and nothing is read from them.
    if (recordPorts < 0) {
        QVERIFY(!offline);
        QVERIFY(!device);
    } else {
        QVERIFY(offline && device);
        QCOMPARE(int(offline->getPortCount()), recordPorts);
        QCOMPARE(offline->getCommPortName(), QStringLiteral("A1"));
        QCOMPARE(int(offline->getDeviceID()), 0);
        QCOMPARE(int(offline->getDevOnlineState()), 0);
        QCOMPARE(int(offline->getDevConnectCount()), 1);
        QVERIFY(offline->isHasChildPort());
        QCOMPARE(int(device->getPortCount()), recordPorts);
        QCOMPARE(device->getCommPortName(), QStringLiteral("COM7"));
        QCOMPARE(int(device->getDeviceID()), 2);
        QCOMPARE(int(device->getDevOnlineState()), 1);
    }
    // Takes the project device away again; otherwise its count of 6 could carry over into a later
    // row of the backup model.
    w->setProjectDevices({});
}

void TestMainWindowDevices::drawerHeights_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("rows");         // port rows online, port entries offline
    // Offline rows carry -1 because the height there is that of the item's own frame, which the
    // test reads at run time.
    QTest::addColumn<int>("scrollHeight"); // of the item's port area; -1 not checked
    QTest::addColumn<int>("drawerHeight");

    // Online: 74 px per row, at most four rows shown; the drawer is sized
    // for at most four rows and 52 px per item.
    QTest::newRow("online three ports") << true << 0x0301 << 3 << 222 << 3 * 74 + 52;
    QTest::newRow("online four ports") << true << Sender4 << 4 << 296 << 4 * 74 + 52;
    // Five rows would need 5 * 74 = 370 px. The area stops at four rows, 4 * 74 = 296, and the
    // drawer at 296 + 52 = 348, the same as for four and for eight ports.
    QTest::newRow("online five ports scroll") << true << 0x0501 << 5 << 296 << 4 * 74 + 52;
    QTest::newRow("online eight ports scroll") << true << Sender8 << 8 << 296 << 4 * 74 + 52;
    QTest::newRow("online fibre sized for no ports") << true << FibreModel << 3 << 222 << 52;
    QTest::newRow("online no ports") << true << NoPortModel << 0 << 0 << 52;
    // Offline: port entries in rows of four; 52 px per row of entries and item.
    QTest::newRow("offline eight ports") << false << Sender8 << 8 << -1 << 52 * (2 + 1) + 12;
    // Three entries fill one row of four, so 52 * (1 + 1) + 12 = 116 px; the eight entries above
    // take two rows and give 52 * 3 + 12 = 168.
    QTest::newRow("offline three ports") << false << 0x0301 << 3 << -1 << 52 * (1 + 1) + 12;
}

// Builds a drawer of one device per data row and measures it. The mode is set before the rebuild,
// because it decides whether the item gets port rows or a frame of port entries.
void TestMainWindowDevices::drawerHeights()
{
    QFETCH(bool, online);
    QFETCH(int, model);
    QFETCH(int, rows);
    QFETCH(int, scrollHeight);
    QFETCH(int, drawerHeight);
    MainWindow* w = m_window.get();
    w->setOnlineMode(online);
    std::unique_ptr<DeviceBaseInfo> device(w->createDevice(ushort(model), QStringLiteral("COM9"), 0, 1));
    QVERIFY(device);
    w->rebuildDeviceDrawer({device.get()});
    // The list is taken after the rebuild, since a rebuild makes new items and pointers from
    // before it must not be used again.
    const QList<DrawerItem*> items = w->widgets().deviceDrawer()->drawerItemList();
    QCOMPARE(items.size(), 1);
    DrawerItem* item = items.first();
    if (online) {
        QCOMPARE(rowCount(item), rows);
        QCOMPARE(item->scrollArea()->maximumHeight(), scrollHeight);
    } else {
        // Offline the content is another widget class, so rowCount() would give -1; the entries
        // are counted on the frame itself.
        auto* frame = qobject_cast<OfflinePortItemContentFrame*>(item->getItem());
        QVERIFY(frame);
        QCOMPARE(frame->lsOfflinePortItems().size(), rows);
        QCOMPARE(item->scrollArea()->maximumHeight(), frame->height());
    }
    QCOMPARE(w->widgets().deviceDrawer()->maximumHeight(), drawerHeight);
    // The only item is the last one, and a rebuild selects the last item.
    QCOMPARE(w->widgets().deviceDrawer()->getSelectItem(), 0);
    // Empties the drawer while the device still lives; the unique_ptr deletes it at the end of
    // this slot.
    w->rebuildDeviceDrawer({});
}

// The rules are tested as a pure function of two lists, without window or server. Cabinets and
// cards share the layout port, connect, width, height.
void TestMainWindowDevices::onlineStateRules_data()
{
    QTest::addColumn<CabinetCase>("cabinets");
    QTest::addColumn<CardCase>("cards");
    // Positions in the cabinets list, not connect indexes: {1} means the second cabinet given.
    QTest::addColumn<QList<int>>("online");

    // Both cabinets fit the single card on port 1. Connect index 3 comes before 5, so the cabinet
    // at position 0 gets the card and the other stays offline.
    QTest::newRow("one card serves the lower connect index")
        << CabinetCase{{1, 3, 128, 128}, {1, 5, 128, 128}} << CardCase{{1, 3, 128, 128}} << QList<int>{0};
    // The cabinet with connect index 3 stands at position 1 and is served first. The card sits at
    // connect index 9, which neither cabinet has, so a card needs the right port and size but not
    // the same connect index.
    QTest::newRow("order by connect index, not by list")
        << CabinetCase{{1, 5, 128, 128}, {1, 3, 128, 128}} << CardCase{{1, 9, 128, 128}} << QList<int>{1};
    QTest::newRow("size differs from every card")
        << CabinetCase{{1, 3, 256, 128}} << CardCase{{1, 3, 128, 128}} << QList<int>{};
    QTest::newRow("a card of another port never serves")
        << CabinetCase{{2, 0, 128, 128}} << CardCase{{1, 0, 128, 128}} << QList<int>{};
    // The size and port fit and the card is free, so only the connect index 0xFFFF keeps this
    // cabinet from being served.
    QTest::newRow("an unwired cabinet stays offline")
        << CabinetCase{{1, 0xFFFF, 128, 128}} << CardCase{{1, 0, 128, 128}} << QList<int>{};
    QTest::newRow("each card serves once")
        << CabinetCase{{0, 0, 128, 128}, {0, 1, 128, 128}, {0, 2, 128, 128}}
        << CardCase{{0, 0, 128, 128}, {0, 1, 128, 128}} << QList<int>{0, 1};
    // The same card reported twice counts once. Without that rule the duplicate at port 0, connect
    // 0 would put the second cabinet online as well.
    QTest::newRow("one card per port and connect key")
        << CabinetCase{{0, 0, 128, 128}, {0, 1, 128, 128}} << CardCase{{0, 0, 128, 128}, {0, 0, 128, 128}}
        << QList<int>{0};
    // The cabinet at connect 0 is 256 wide and takes the card at connect 1; the 128 wide one takes
    // the card at connect 0. A matching that paired equal connect indexes first would find no card
    // for either.
    QTest::newRow("mixed sizes find their own cards")
        << CabinetCase{{0, 0, 256, 128}, {0, 1, 128, 128}} << CardCase{{0, 0, 128, 128}, {0, 1, 256, 128}}
        << QList<int>{0, 1};
    QTest::newRow("no cards") << CabinetCase{{0, 0, 128, 128}} << CardCase{} << QList<int>{};
}

void TestMainWindowDevices::onlineStateRules()
{
    QFETCH(CabinetCase, cabinets);
    QFETCH(CardCase, cards);
    QFETCH(QList<int>, online);
    QList<const CabinetInfo*> infos;
    // Keeps the cabinets alive until the comparison is done, because infos holds plain pointers
    // into it.
    std::vector<std::unique_ptr<CabinetInfo>> owned;
    for (const QList<int>& c : cabinets) {
        owned.emplace_back(cabinet(c.at(0), c.at(1), c.at(2), c.at(3)));
        infos << owned.back().get();
    }
    // Grouped by port, the form the matcher expects. A port without cards has no entry, and the
    // row without cards passes an empty map.
    QMap<int, QList<ReadBackCabinetInfo>> readBack;
    for (const QList<int>& c : cards)
        readBack[c.at(0)].append(card(c.at(0), c.at(1), c.at(2), c.at(3)));
    // Compares the lists element by element, so the order of the returned positions is part of
    // what is expected.
    QCOMPARE(DeviceRefresh::matchReadBackCabinets(infos, readBack), online);
}

// A request only marks the cabinet refresh as pending; the next tick runs it and clears the mark.
// Many changes between two ticks therefore cost one refresh.
void TestMainWindowDevices::refreshRequestsAreCoalesced()
{
    MainWindow* w = m_window.get();
    // The tick that consumes a request is the timer's; stop it so that the
    // test drives the ticks.
    w->widgets().cabinetUpdateTimer()->stop();
    // Counts from here, because building the window and earlier slots may already have caused
    // refreshes.
    const int before = w->deviceRefresh()->cabinetRefreshCount();
    // Five requests and two ticks have to give one run: the first tick serves them together, the
    // second finds nothing pending.
    for (int i = 0; i < 5; ++i)
        w->deviceRefresh()->requestCabinetRefresh();
    w->on_timerUpdateCanbinet();
    w->on_timerUpdateCanbinet();
    QCOMPARE(w->deviceRefresh()->cabinetRefreshCount(), before + 1);
    QVERIFY(!w->deviceRefresh()->isCabinetRefreshPending());
    // The running timer serves a request by itself.
    w->widgets().cabinetUpdateTimer()->start();
    QCOMPARE(w->widgets().cabinetUpdateTimer()->interval(), 100);
    w->deviceRefresh()->requestCabinetRefresh();
    // before + 2 is the run above and one more. With a single request outstanding the counter
    // comes to rest there, so testing for equality is enough.
    QVERIFY(waitFor([w, before] { return w->deviceRefresh()->cabinetRefreshCount() == before + 2; }, Bound));
}

// Follows an offline project through the buttons of the window: naming, adding by dialog, deleting
// one item, clearing, and starting from nothing. After a deletion the test fetches the items again
// or leaves the old pointers alone.
void TestMainWindowDevices::offlineDevicesAreNamedAddedAndDeleted()
{
    MainWindow* w = m_window.get();
    w->setOnlineMode(false);
    QVERIFY(w->widgets().addOfflineDevicesButton()->isEnabled());
    // A4 as the only name in use shows that numbering goes on from the highest group: the next is
    // A5, although A1 to A3 are free.
    DeviceBaseInfo existing(Sender4, QStringLiteral("A4"), 0, true, 4, 1, 0);
    w->loadProjectDevices(false, {&existing});
    QCOMPARE(w->widgets().deviceDrawer()->drawerItemList().size(), 1);

    // Answers the modal dialogs in place of a user. 1 is the standing answer; a handler, when set,
    // decides for each dialog.
    shelltest::ModalRecorder modal(1);
    int dialogs = 0;
    modal.setHandler([&](QDialog* dialog) {
        auto* add = qobject_cast<AddOffLineDevicesDialog*>(dialog);
        // Dialogs of another kind, such as questions, are simply agreed to, and they do not count
        // in dialogs.
        if (!add)
            return 1;
        ++dialogs;
        // Two groups of the 4-port model: 3 and 2 cascaded devices.
        NewTableWidget* available = add->availableTable();
        int row = -1;
        for (int r = 0; r < available->rowCount(); ++r) {
            // Looks the model up by the id kept in the first column's item data, so the test
            // depends neither on the row order of the table nor on the shown name.
            if (available->item(r, 0)->data(AddOffLineDevicesDialog::kModelIdRole).toInt() == Sender4)
                row = r;
        }
        if (row < 0)
            return 0;
        for (int count : {3, 2}) {
            // The selection is made anew for each pass, so that both additions take the same
            // single row whatever the first one left selected.
            available->clearSelection();
            available->selectRow(row);
            add->on_addDevice();
            // Column 2 of the chosen table holds the number of cascaded devices. The row just
            // added is the last one, hence rowCount() - 1.
            add->chosenTable()->item(add->chosenTable()->rowCount() - 1, 2)->setText(QString::number(count));
        }
        add->accept();
        return add->result();
    });
    w->widgets().addOfflineDevicesButton()->click();
    QCOMPARE(dialogs, 1);
    QStringList ports;
    for (const DeviceBaseInfo* device : w->deviceList())
        ports << device->getCommPortName() + QLatin1Char('/') + QString::number(device->getDeviceID());
    // The group of 3 becomes A5 with device indexes 0 to 2, the group of 2 becomes A6 with 0 and
    // 1. The existing A4 keeps its name and its first place.
    QCOMPARE(ports, QStringList({"A4/0", "A5/0", "A5/1", "A5/2", "A6/0", "A6/1"}));
    QList<DrawerItem*> items = w->widgets().deviceDrawer()->drawerItemList();
    QCOMPARE(items.size(), 6);
    QCOMPARE(w->widgets().deviceDrawer()->getSelectItem(), 5);
    // The number behind the dash is the device index plus one: A6 with index 1 is shown as -2.
    QCOMPARE(items.at(5)->getDeviceName(), QStringLiteral("model 0101-2"));
    // The last item's first port is the wiring target.
    QCOMPARE(w->currentPortInfo().portName, QStringLiteral("A6"));
    QCOMPARE(w->currentPortInfo().deviceIndex, 1);
    QCOMPARE(w->currentPortInfo().portIndex, 0);

    // Deleting item 2 of six selects item 1; deleting item 0 the new last.
    modal.setAnswer(1);
    // Removes the handler, which refers to locals of the adding step, so the questions below get
    // the fixed answer.
    modal.setHandler(nullptr);
    // Emits what the item itself sends on a delete request, so the window's own connection is
    // tested. The item may be released by deleteLater(), which is why the deferred deletes are
    // flushed next.
    emit items.at(2)->signal_deleteItem(items.at(2));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w->deviceList().size(), 5);
    QCOMPARE(w->widgets().deviceDrawer()->getSelectItem(), 1);
    items = w->widgets().deviceDrawer()->drawerItemList();
    w->deleteOfflineDevice(items.at(0));
    // Five items less one leaves four, so the new last has index 3. With A4 gone the list starts
    // at A5.
    QCOMPARE(w->widgets().deviceDrawer()->getSelectItem(), 3);
    QCOMPARE(w->deviceList().first()->getCommPortName(), QStringLiteral("A5"));

    // "否" keeps them all; "是" clears them and no screen keeps a port.
    modal.setAnswer(0);
    w->widgets().clearOfflineDevicesButton()->click();
    QCOMPARE(w->deviceList().size(), 4);
    modal.setAnswer(1);
    w->widgets().clearOfflineDevicesButton()->click();
    QCOMPARE(w->deviceList().size(), 0);
    QCOMPARE(w->widgets().deviceDrawer()->drawerItemList().size(), 0);
    // With no device left the wiring target is cleared to -1 for port and device. A stale index
    // would let new cabinets be wired to a device that is gone.
    QCOMPARE(w->currentPortInfo().portIndex, -1);
    QCOMPARE(w->currentPortInfo().deviceIndex, -1);
    // One add dialog, one question for the emitted delete and two for the clear button. The direct
    // call of deleteOfflineDevice() asks nothing, so the question belongs to the road through the
    // signal.
    QCOMPARE(modal.count(), 4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A project without devices names its first group A1.
    modal.setHandler([&](QDialog* dialog) {
        auto* add = qobject_cast<AddOffLineDevicesDialog*>(dialog);
        if (!add)
            return 1;
        add->availableTable()->selectRow(0);
        // The count cell is left as the dialog fills it, which gives a single device.
        add->on_addDevice();
        add->accept();
        return add->result();
    });
    w->widgets().addOfflineDevicesButton()->click();
    QCOMPARE(w->deviceList().size(), 1);
    QCOMPARE(w->deviceList().first()->getCommPortName(), QStringLiteral("A1"));
    w->deleteAllOfflineDevices();
    QCOMPARE(w->deviceList().size(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Merging matches records by comm port and device index. A match keeps the existing record and
// puts it online, a record not in the new list goes offline, and an unknown one is appended.
void TestMainWindowDevices::mergeKeepsOneRecordPerDevice()
{
    MainWindow* w = m_window.get();
    DeviceBaseInfo a(Sender4, QStringLiteral("COM3"), 0, true, 4, 2, 1);
    DeviceBaseInfo b(Sender4, QStringLiteral("COM3"), 1, true, 4, 2, 1);
    w->setProjectDevices({&a, &b});
    // Kept to compare the address after the merge: the record has to be the same object, because
    // other parts hold pointers to it.
    const DeviceBaseInfo* first = w->deviceList().first();
    DeviceBaseInfo again(Sender4, QStringLiteral("COM3"), 0, true, 4, 2, 1);
    DeviceBaseInfo fresh(Sender8, QStringLiteral("COM4"), 0, true, 8, 1, 1);
    w->mergeProjectDevices({&again, &fresh});
    QCOMPARE(w->deviceList().size(), 3);
    QCOMPARE(w->deviceList().first(), first);
    // COM3/0 is in the merged list and stays online. COM3/1 was built as online but is missing
    // from it, so it drops to 0. COM4/0 is new and comes in as online.
    QCOMPARE(int(w->deviceList().at(0)->getDevOnlineState()), 1);
    QCOMPARE(int(w->deviceList().at(1)->getDevOnlineState()), 0);
    QCOMPARE(int(w->deviceList().at(2)->getDevOnlineState()), 1);
    // The merge works on the project's devices; the separate list of online devices is still
    // without this one.
    QCOMPARE(w->indexOfOnlineDevice(&again), -1);
    w->setProjectDevices({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Port selection lives in several places at once: the drawer's item, the window's current port and
// the current scene. The slot drives it from the drawer, from an item, from the editor and by a
// change of screen, and checks that they agree.
void TestMainWindowDevices::portSelectionFollowsTheDrawer()
{
    MainWindow* w = m_window.get();
    w->setOnlineMode(true);
    // A scene is needed to receive the port. addDefaultScreen() may decline, which is fine as long
    // as a screen is there already.
    QVERIFY(w->addDefaultScreen() || w->screenCount() > 0);
    DeviceBaseInfo a(Sender4, QStringLiteral("COM3"), 0, true, 4, 2, 1);
    DeviceBaseInfo b(Sender8, QStringLiteral("COM4"), 0, true, 8, 1, 1);
    w->rebuildDeviceDrawer({&a, &b});
    const QList<DrawerItem*> items = w->widgets().deviceDrawer()->drawerItemList();
    QCOMPARE(items.size(), 2);
    // The last item is selected with its first port.
    QCOMPARE(w->widgets().deviceDrawer()->getSelectItem(), 1);
    QCOMPARE(w->currentPortInfo().portName, QStringLiteral("COM4"));
    QCOMPARE(w->currentPortInfo().portIndex, 0);

    // A port pressed in the drawer is the wiring target of the screen.
    w->pressPortItem(1, 5);
    QCOMPARE(w->currentPortInfo().portIndex, 5);
    QCOMPARE(w->currentPortIndex(), 5);
    QCOMPARE(int(w->currentScene()->getCurrentPortIndex()), 5);
    // The selected device again keeps its port; another one takes its first.
    emit items.at(1)->signals_selectedCurrentItem(items.at(1));
    QCOMPARE(w->currentPortInfo().portIndex, 5);
    emit items.at(0)->signals_selectedCurrentItem(items.at(0));
    QCOMPARE(w->currentPortInfo().portName, QStringLiteral("COM3"));
    QCOMPARE(w->currentPortInfo().portIndex, 0);
    QCOMPARE(w->currentDevice()->getCommPortName(), QStringLiteral("COM3"));
    // Out-of-range presses change nothing, and no click changes the mode.
    w->pressPortItem(0, 4);
    w->pressPortItem(2, 0);
    w->pressPortItem(-1, 0);
    QCOMPARE(w->currentPortInfo().portIndex, 0);
    QVERIFY(w->isOnline());

    // The editor asks for a port: the drawer follows.
    StructCabinet wanted;
    wanted.deviceType = Sender8;
    wanted.portName = QStringLiteral("COM4");
    wanted.deviceIndex = 0;
    wanted.portIndex = 3;
    w->slot_selectPortChanged(wanted);
    QCOMPARE(w->currentPortInfo().portName, QStringLiteral("COM4"));
    QCOMPARE(w->currentPortInfo().portIndex, 3);
    // No device sits on COM9, so the request is dropped and the selection on COM4 stays as it was.
    wanted.portName = QStringLiteral("COM9");
    w->slot_selectPortChanged(wanted);
    QCOMPARE(w->currentPortInfo().portName, QStringLiteral("COM4"));
    // A screen that becomes current wires to the same port.
    QVERIFY(w->addDefaultScreen());
    w->pressPortItem(1, 6);
    // Makes the first screen current after the press. Its scene has to take over port 6 and not
    // keep the port it had when it was last current.
    w->on_currentTableChanged(0);
    QCOMPARE(int(w->sceneViews().first()->getScreenScene()->getCurrentPortIndex()), 6);
    w->rebuildDeviceDrawer({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A project file knows four cascaded devices on A1 while the hardware shows two on COM3. Matching
// the groups moves the whole group to the real port name.
void TestMainWindowDevices::matchingMovesDevicesToTheOnlinePort()
{
    MainWindow* w = m_window.get();
    w->setOnlineMode(false);
    QList<DeviceBaseInfo*> file;
    for (int i = 0; i < 4; ++i)
        file << new DeviceBaseInfo(Sender4, QStringLiteral("A1"), static_cast<signed char>(i), true, 4, 4, 0);
    w->loadProjectDevices(false, file);
    // Can go at once, because the window works on its own records after the load; the online
    // devices below are passed by value.
    qDeleteAll(file);
    DeviceBaseInfo online0(Sender4, QStringLiteral("COM3"), 0, true, 4, 2, 1);
    DeviceBaseInfo online1(Sender4, QStringLiteral("COM3"), 1, true, 4, 2, 1);
    w->takeOnlineDevices({online0, online1});
    // Both sides of the match carry the device name, so it is taken from the loaded record and not
    // written out here.
    const QString name = w->deviceList().first()->getDeviceName();
    QVERIFY(!name.isEmpty());

    // Each side is given as port name, device name, model and number of devices: A1 with 4 against
    // COM3 with 2. The call also switches the window to online mode.
    w->applyDeviceMatching({{QStringLiteral("A1"), name, Sender4, 4}}, {{QStringLiteral("COM3"), name, Sender4, 2}});
    QVERIFY(w->isOnline());
    QStringList devices;
    for (const DeviceBaseInfo* device : w->deviceList())
        devices << QStringLiteral("%1/%2/%3/%4")
                       .arg(device->getCommPortName())
                       .arg(int(device->getDeviceID()))
                       .arg(int(device->getDevOnlineState()))
                       .arg(int(device->getDevConnectCount()));
    // Reads as port/device index/online state/connect count. The two devices the hardware has are
    // online; the other two move to COM3 as well but stay offline. All four take over the
    // hardware's count of 2.
    QCOMPARE(devices, QStringList({"COM3/0/1/2", "COM3/1/1/2", "COM3/2/0/2", "COM3/3/0/2"}));
    const QList<DrawerItem*> items = w->widgets().deviceDrawer()->drawerItemList();
    QCOMPARE(items.size(), 4);
    QCOMPARE(QList<bool>({items.at(0)->getBOnline(), items.at(1)->getBOnline(), items.at(2)->getBOnline(),
                          items.at(3)->getBOnline()}),
             QList<bool>({true, true, false, false}));
    for (const DrawerItem* item : items) {
        QCOMPARE(item->getDevicePortName(), QStringLiteral("COM3"));
        // In online mode a device that is offline still gets port rows, so its cabinets can be
        // wired; rowCount() would give -1 for the offline frame.
        QCOMPARE(rowCount(item), 4);
    }
    w->rebuildDeviceDrawer({});
    w->takeOnlineDevices({});
    // Puts the shared window back to offline mode with no drawer items and no online devices.
    w->setOnlineMode(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Two cascaded devices of the backup model on COM5; the model's second
// port backs its first up when its coaxial ports say so.
void TestMainWindowDevices::backupModelPairsTouchOnlyTheirDevice()
{
    // A small rig of its own, with a two-port sender and one receiver model, served inside this
    // process so that its memory can be changed and faults set between two refreshes.
    const QJsonObject models{
        {QStringLiteral("cx"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x7302")},
                                           {QStringLiteral("ports"), 2}}},
        {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x4101")}}}};
    // Used twice in the rig below, so both cascaded devices have the same layout and differ only
    // in their index on COM5.
    const QJsonObject device{{QStringLiteral("model"), QStringLiteral("cx")},
                             {QStringLiteral("chains"), QJsonArray{QJsonObject{{QStringLiteral("out"), 0},
                                                                               {QStringLiteral("model"), QStringLiteral("rc")},
                                                                               {QStringLiteral("count"), 1}}}}};
    QJsonArray blobs;
    for (const char* sender : {"COM5|0", "COM5|1"}) {
        blobs.append(AdapterTest::blob(QLatin1String(sender), 0x02000000, baseBlock()));
        blobs.append(AdapterTest::blob(QLatin1String(sender), 0x08000000, edid()));
        // This byte decides the pairing in this test: with 0x58 port 1 backs up port 0, and with
        // the zero written further down the pair is gone.
        blobs.append(AdapterTest::blob(QLatin1String(sender), 0x02200116, QByteArray(1, char(0x58))));
    }
    const QJsonObject rig{{QStringLiteral("clock"), QJsonObject{{QStringLiteral("fastMissing"), true}}},
                          {QStringLiteral("models"), models},
                          {QStringLiteral("ports"), QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("COM5")},
                                                                           {QStringLiteral("devices"), QJsonArray{device, device}}}}},
                          {QStringLiteral("blobs"), blobs}};
    // Only this test's window listens to the in-process adapter.
    m_window.reset();
    AdapterTest::InProcessRig inProcess;
    QVERIFY(inProcess.load(QJsonDocument(rig).toJson()));
    DeviceDataAdapter* adapter = inProcess.attach(DeviceCapabilityCollection::getInstance()->getDeviceCapMap());
    QVERIFY(adapter);
    AdapterTest::ResultSink sink(adapter);
    // updateDeviceList() fills the list with heap records that this test has to delete; the values
    // are copied out first.
    QList<DeviceBaseInfo*> known;
    adapter->updateDeviceList(&known);
    QCOMPARE(known.size(), 2);

    auto w = std::make_unique<MainWindow>(nullptr);
    w->setOnlineMode(true);
    QList<DeviceBaseInfo> online;
    for (const DeviceBaseInfo* d : qAsConst(known))
        online << *d;
    qDeleteAll(known);
    // The online devices are handed over before the project is loaded. The project is empty, so
    // the two entries expected next come from the online list.
    w->takeOnlineDevices(online);
    w->loadProjectDevices(true, {});
    QCOMPARE(w->deviceList().size(), 2);
    QSignalSpy refreshed(adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    const auto refresh = [&] {
        // Drops completions of earlier refreshes, so that the result tells about the refresh
        // started on the next line.
        refreshed.clear();
        w->refreshAllDevices();
        return refreshed.wait(20000);
    };
    const auto pairs = [&w] {
        QStringList text;
        for (const BackInfo& pair : w->deviceLists()->backupPairsOfPort(QStringLiteral("COM5")))
            text << QStringLiteral("%1:%2>%3:%4")
                        .arg(int(pair.MSTDevice))
                        .arg(int(pair.MSTPort))
                        .arg(int(pair.SLVDevice))
                        .arg(int(pair.SLVPort));
        // Sorted, because the expected text should not depend on which device was read first.
        std::sort(text.begin(), text.end());
        return text;
    };
    // Both devices keep their own pair, read once or twice.
    QVERIFY(refresh());
    QCOMPARE(pairs(), QStringList({"0:0>0:1", "1:0>1:1"}));
    QVERIFY(refresh());
    // The second read has to replace the pairs of the first. If it appended them, each pair would
    // be listed twice.
    QCOMPARE(pairs(), QStringList({"0:0>0:1", "1:0>1:1"}));
    // The backup port is not offered for wiring.
    w->selectDeviceByIndex(0);
    // With port 0 switched off by hand and port 1 being the backup, nothing is left to wire, hence
    // -1. updateBackupPortItems() then works the state out again from the pairs: port 0 comes
    // back, port 1 stays disabled.
    w->setPortItemDisabled(0, 0, true);
    QCOMPARE(w->firstEnabledPortIndex(), -1);
    w->updateBackupPortItems();
    QCOMPARE(w->firstEnabledPortIndex(), 0);
    QVERIFY(!w->widgets().deviceDrawer()->drawerItemList().at(0)->getItem()->findChildren<RowLineItem*>().at(1)->getItemIsEnabled());

    // The first device's ports are no longer paired; the second's read fails.
    QVERIFY(inProcess.rig()->poke(RigTarget::deviceSpace(QStringLiteral("COM5"), 0), 0x02200116, QByteArray(1, '\0')));
    // The fault hits a single read of the second device's base block and is then used up.
    // armFault() gives a positive value when the fault was accepted.
    QVERIFY(inProcess.rig()->armFault(QJsonDocument::fromJson(
                R"({"reply":{"comm":"crcErr"},"select":{"target":"COM5|1|sender","addr":"0x02000000","op":"read"},"count":1})")
                .object()) > 0);
    QVERIFY(refresh());
    // The two missing answers mean different things. Device 0 was read and reported no pairing, so
    // its pair is removed; device 1 could not be read, so the pair known from before is kept.
    QCOMPARE(pairs(), QStringList({"1:0>1:1"}));
    // The message counts devices from one, so device index 1 appears as number 2.
    QCOMPARE(w->statusText(), QStringLiteral("刷新设备数据失败！ COM5 设备2：设备基本信息未读到"));

    // A device that goes takes its pairs and nothing else with it.
    w->forgetDevice(w->deviceList().at(1));
    QCOMPARE(pairs(), QStringList());
    QCOMPARE(w->deviceList().size(), 1);
    w->forgetDevice(w->deviceList().at(0));
    // The window goes before the adapter is detached, and its deferred deletes are run in between,
    // so nothing of it is left when the adapter goes.
    w.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    inProcess.detach();
    // Puts back the shared window that was removed at the start of this slot.
    m_window = std::make_unique<MainWindow>(nullptr);
}

void TestMainWindowDevices::unknownModelAndIdleRefresh()
{
    MainWindow* w = m_window.get();
    w->setOnlineMode(true);
    // A model without a capability is listed as a dash and its number, and
    // gets no port rows.
    DeviceBaseInfo unknown(MissingModel, QStringLiteral("COM8"), 2, true, 4, 3, 1);
    w->rebuildDeviceDrawer({&unknown});
    const QList<DrawerItem*> items = w->widgets().deviceDrawer()->drawerItemList();
    QCOMPARE(items.size(), 1);
    // Device index 2 is shown as 3, after an empty model name and the dash.
    QCOMPARE(items.first()->getDeviceName(), QStringLiteral("-3"));
    QVERIFY(!items.first()->getItem());
    QCOMPARE(w->portKindOfModel(MissingModel), -1);

    // Without online devices a refresh starts nothing and keeps the button.
    QVERIFY(w->onlineDeviceList().isEmpty());
    w->widgets().deviceToolWidget()->getRefreshBtn()->click();
    QVERIFY(w->widgets().deviceToolWidget()->getRefreshBtn()->isEnabled());
    // A waiting dialog opened here would stay up, since no completion would come to close it.
    QVERIFY(!w->processingDialog()->isVisible());
    w->rebuildDeviceDrawer({});
    w->setOnlineMode(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Place (port, connect, width, height, device index, comm port is COM3) of
// every cabinet of the scene, with its online flag.
QList<bool> TestMainWindowDevices::onlineStates(ScreenScene* scene, QList<QList<int>>* places) const
{
    QList<CabinetControl*> cabinets = scene->cabinetsInScene();
    // The scene gives its cabinets in no order a test should rely on. The connect index is a
    // stable key here, as the design puts all its cabinets on one output.
    std::sort(cabinets.begin(), cabinets.end(), [](CabinetControl* a, CabinetControl* b) {
        return a->getCabinetInfo()->getUnConnectID() < b->getCabinetInfo()->getUnConnectID();
    });
    QList<bool> states;
    places->clear();
    for (CabinetControl* c : qAsConst(cabinets)) {
        const CabinetInfo* info = c->getCabinetInfo();
        // May be null for a cabinet without a device. Its place then holds -1 as device index and
        // 0 for the comm port test.
        const DeviceBaseInfo* device = info->getDeviceInfo();
        *places << QList<int>{int(info->getUnPortID()), int(info->getUnConnectID()), int(info->getWidth()),
                              int(info->getHeight()), device ? int(device->getDeviceID()) : -1,
                              device && device->getCommPortName() == QLatin1String("COM3") ? 1 : 0};
        states << c->isOnline();
    }
    return states;
}

// Online exactly where the running server's rig holds a card of that size.
QList<bool> TestMainWindowDevices::expectedFromRig(const QList<QList<int>>& places) const
{
    QList<bool> expected;
    for (const QList<int>& p : places) {
        // Asks the server directly for the first 32 bytes of the card's block, past the window and
        // its cached read-back, so the expectation is independent of the code under test.
        const QByteArray block = AdapterTest::peek(
            m_folder, RigTarget::cardSpace(QStringLiteral("COM3"), p.at(4), p.at(0), p.at(1)), 0x02000000, 32);
        // The width is stored low byte first: 0x80 and 0x00 give 128, 0x00 and 0x01 give 256. The
        // quint8 cast keeps 0x80 from turning negative. A short answer means no card and gives -1,
        // which equals no cabinet's size.
        const int width = block.size() == 32 ? int(quint8(block.at(23))) | int(quint8(block.at(24))) << 8 : -1;
        const int height = block.size() == 32 ? int(quint8(block.at(25))) | int(quint8(block.at(26))) << 8 : -1;
        // A cabinet off COM3 or without a device is expected offline whatever was read, because
        // the comm port flag is part of the condition.
        expected << (p.at(5) == 1 && width == p.at(2) && height == p.at(3));
    }
    return expected;
}

// Builds the whole road in order: adapter and server, publisher, window, design. m_sink,
// m_publisher and m_online stay in the class, because the slots that follow work on them.
void TestMainWindowDevices::rigFillsTheDrawerAndOnlineDesign()
{
    bool linked = false;
    DeviceDataAdapter* adapter =
        AdapterTest::startAdapter(m_folder, DeviceCapabilityCollection::getInstance()->getDeviceCapMap(), &linked);
    QVERIFY(linked);
    m_sink = std::make_unique<AdapterTest::ResultSink>(adapter);
    m_publisher = std::make_unique<ScreenInfPublisher>(nullptr);
    ScreenInfPublisher::Waits waits;
    waits.connectMs = 10000;
    waits.readMs = 20000;
    m_publisher->setWaits(waits);
    // Set up before the refresh is started, so the announcement cannot slip by between the call
    // and the wait.
    QSignalSpy announced(m_publisher.get(), &ScreenInfPublisher::signal_DataChanged);
    m_publisher->refreshScreenInfo(nullptr);
    QVERIFY(announced.wait(30000));
    QCOMPARE(m_publisher->getDeviceList().size(), 3);

    m_online = std::make_unique<MainWindow>(m_publisher.get());
    MainWindow* w = m_online.get();
    w->setServerConnected(true);
    QVERIFY(w->failedConnections().isEmpty());

    // A new online design of 2 x 2 cabinets, wired by the first pattern.
    CabinetData type;
    type.setFactory(QStringLiteral("Maker A"));
    type.setCabinet(QStringLiteral("P2"));
    type.setWidth(128);
    type.setheight(128);
    ScreenCreateParam param;
    param.isOnline = true;
    // The parameter holds a pointer to the local type, which therefore has to live until
    // createNewProject() is done.
    param.cabinetList = {&type};
    // 2 x 2 gives four cabinets, one more than the cards on the output, so both outcomes of the
    // online rule show in one design.
    param.columnCount = 2;
    param.rowCount = 2;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    // Creating the design starts a device read, so the spy stands ready before it.
    QSignalSpy refreshed(DeviceDataAdapter::getInstance(), &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    // Every port row's style changes, counted from the application's side.
    struct RowStyles : StyleChangeCounter
    {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (qobject_cast<RowLineItem*>(watched))
                StyleChangeCounter::eventFilter(watched, event);
            return false;
        }
    } rowStyles;
    qApp->installEventFilter(&rowStyles);
    QVERIFY(w->createNewProject(param, true, true));
    QVERIFY(w->isOnline());
    QVERIFY(refreshed.wait(30000));
    // Lets work queued by the end of the read finish, such as slots behind queued connections,
    // before the drawer is examined.
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&rowStyles);

    // The drawer holds the rig's three sending cards in server order, each
    // with a row per output port; the read-back gives cabinet buttons.
    QStringList keys;
    for (const DeviceBaseInfo* device : w->onlineDeviceList())
        keys << device->getCommPortName() + QLatin1Char('/') + QString::number(device->getDeviceID());
    QCOMPARE(keys, QStringList({"COM3/0", "COM3/1", "COM4/0"}));
    keys.clear();
    for (const DeviceBaseInfo* device : w->deviceList())
        keys << device->getCommPortName() + QLatin1Char('/') + QString::number(device->getDeviceID());
    QCOMPARE(keys, QStringList({"COM3/0", "COM3/1", "COM4/0"}));
    const QList<DrawerItem*> items = w->widgets().deviceDrawer()->drawerItemList();
    QCOMPARE(items.size(), 3);
    QCOMPARE(QList<int>({rowCount(items.at(0)), rowCount(items.at(1)), rowCount(items.at(2))}),
             QList<int>({4, 4, 8}));
    for (const DrawerItem* item : items) {
        QVERIFY(item->getBOnline());
        // 4 * 74 = 296 for all three: it is the full height of the 4-port items and the cap for
        // the one with eight ports.
        QCOMPARE(item->scrollArea()->maximumHeight(), 296);
    }
    // The rows are made in the drawer: none is restyled as its rows move in.
    for (const DrawerItem* item : items) {
        for (RowLineItem* row : qobject_cast<DrawerItemContent*>(item->getItem())->lsRowLineItems())
            QCOMPARE(rowStyles.count(row), 0);
    }
    QCOMPARE(items.at(2)->getDeviceName(), QStringLiteral("model 0801-1"));
    const auto buttons = [](const DrawerItem* item, int port) {
        auto* content = qobject_cast<DrawerItemContent*>(item->getItem());
        return content ? content->lsRowLineItems().at(port)->cabinetButtonList().size() : -1;
    };
    // The first output has three cards and still shows one button, so the buttons do not count
    // cards. Outputs without cards show none.
    QCOMPARE(QList<int>({buttons(items.at(0), 0), buttons(items.at(0), 1), buttons(items.at(0), 2),
                         buttons(items.at(2), 2), buttons(items.at(2), 0)}),
             QList<int>({1, 1, 0, 1, 0}));
    QCOMPARE(w->deviceRefresh()->devicePropertyList().size(), 3);
    QVERIFY(w->widgets().deviceToolWidget()->getRefreshBtn()->isEnabled());
    // The end of the refresh presses the remembered port again.
    QCOMPARE(w->widgets().deviceDrawer()->getSelectItem(), 0);
    QVERIFY(qobject_cast<DrawerItemContent*>(items.at(0)->getItem())->lsRowLineItems().at(0)->bPressed());
    QCOMPARE(w->currentPortInfo().portName, QStringLiteral("COM3"));
    QCOMPARE(w->currentPortInfo().deviceIndex, 0);
    QCOMPARE(w->currentPortInfo().portIndex, 0);

    // Every cabinet of the design sits on the rig's first sending card.
    ScreenScene* scene = w->currentScene();
    QVERIFY(scene);
    QCOMPARE(scene->cabinetsInScene().size(), 4);
    QList<QList<int>> places;
    // Called for the places alone; the online flags are looked at further down, once the cabinet
    // refresh has run.
    onlineStates(scene, &places);
    // In each place, entry 5 says the comm port is COM3, entry 4 is the device index and entry 0
    // the port.
    for (const QList<int>& p : qAsConst(places)) {
        QCOMPARE(p.at(5), 1);
        QCOMPARE(p.at(4), 0);
        QCOMPARE(p.at(0), 0);
    }

    // The rig has three cards on that output: the fourth cabinet is offline.
    QVERIFY(waitFor(
        [w] { return w->deviceRefresh()->cabinetRefreshCount() > 0 && !w->deviceRefresh()->isCabinetRefreshPending(); },
        Bound));
    const QList<bool> states = onlineStates(scene, &places);
    QCOMPARE(states, expectedFromRig(places));
    QCOMPARE(states.count(true), 3);

    // The project's own order, with an offline device first: the read-back
    // records are found by the device, not by its place in the list.
    {
        QList<DeviceBaseInfo*> reordered;
        DeviceBaseInfo offline(Sender4, QStringLiteral("A1"), 0, true, 4, 1, 0);
        reordered << &offline;
        // Walks backwards, which gives A1/0, COM4/0, COM3/1, COM3/0. The device that carries the
        // design moves from first to last place.
        for (int i = w->deviceList().size() - 1; i >= 0; --i)
            reordered << w->deviceList().at(i);
        // Copies by value, because the pointers in reordered belong to the window's current list,
        // which the load is about to replace.
        const QList<DeviceBaseInfo> copies = [&reordered] {
            QList<DeviceBaseInfo> list;
            for (const DeviceBaseInfo* d : reordered)
                list << *d;
            return list;
        }();
        QList<DeviceBaseInfo*> pointers;
        for (const DeviceBaseInfo& d : copies)
            pointers << const_cast<DeviceBaseInfo*>(&d);
        w->loadProjectDevices(true, pointers);
    }
    QCOMPARE(w->deviceList().first()->getCommPortName(), QStringLiteral("A1"));
    QCOMPARE(w->deviceList().last()->getCommPortName(), QStringLiteral("COM3"));
    // The drawer follows the list's order.
    for (int i = 0; i < w->deviceList().size(); ++i)
        QCOMPARE(w->projectDeviceOfDrawerItem(w->widgets().deviceDrawer()->drawerItemList().at(i)), w->deviceList().at(i));
    const int runs = w->deviceRefresh()->cabinetRefreshCount();
    w->deviceRefresh()->requestCabinetRefresh();
    QVERIFY(waitFor([w, runs] { return w->deviceRefresh()->cabinetRefreshCount() > runs; }, Bound));
    // The same marks as before although the device is now at index 3 and not 0. A lookup by
    // position would read the cards of another sender.
    QCOMPARE(onlineStates(scene, &places), states);

    // A refresh by the ribbon reads the devices again and ends.
    refreshed.clear();
    w->widgets().deviceToolWidget()->getRefreshBtn()->click();
    // The button is locked while the read runs, so a second click cannot start another one over
    // it; it is free again when the completion arrives.
    QVERIFY(!w->widgets().deviceToolWidget()->getRefreshBtn()->isEnabled());
    QVERIFY(refreshed.wait(30000));
    QVERIFY(w->widgets().deviceToolWidget()->getRefreshBtn()->isEnabled());
    // The offline device stays beside the three online ones.
    QCOMPARE(w->widgets().deviceDrawer()->drawerItemList().size(), 4);
    QVERIFY(!w->widgets().deviceDrawer()->drawerItemList().first()->getBOnline());
}

// The window at a working size, the screen fitted into the view by its tool button.
static void showWholeScreen(MainWindow* w)
{
    // Large enough for the fitted screen to give cabinets and frames a clickable size. A QVERIFY
    // that fails in here leaves only this helper, so the callers check their own target points as
    // well.
    w->resize(1600, 1000);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->currentView()->findChild<QToolButton*>(QStringLiteral("ZoomTofitToolButton")), Qt::LeftButton);
    QCoreApplication::processEvents();
}

// Delete an online cabinet from the view's tool bar, then undo: the three
// cards of the output serve three cabinets again, not four.
void TestMainWindowDevices::undoKeepsTheOnlineMarksTrue()
{
    MainWindow* w = m_online.get();
    QVERIFY(w);
    ScreenScene* scene = w->currentScene();
    auto* graphics = w->currentView()->findChild<QGraphicsView*>();
    QVERIFY(graphics);
    CabinetControl* online = nullptr;
    for (CabinetControl* c : scene->cabinetsInScene()) {
        // The cabinet at connect index 0 is first in line for a card, so deleting it frees one for
        // the cabinet that had none.
        if (c->isOnline() && c->getCabinetInfo()->getUnConnectID() == 0)
            online = c;
    }
    QVERIFY(online);
    showWholeScreen(w);
    // Beside the centre handle, which takes a click of its own.
    const QRectF area = online->sceneBoundingRect();
    // A quarter of the size right of and below the centre is still well inside the cabinet.
    const QPoint at = graphics->mapFromScene(area.center() + QPointF(area.width() / 4, area.height() / 4));
    // A click outside the viewport would hit nothing and fail later with a less clear message, so
    // the point is printed here.
    QVERIFY2(graphics->viewport()->rect().contains(at), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    // A click on empty canvas first ends the selection left by the design.
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTRY_VERIFY_WITH_TIMEOUT(scene->selectedItems().isEmpty(), Bound);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY_WITH_TIMEOUT(online->isSelected(), Bound);
    QCOMPARE(scene->selectedItems().size(), 1);
    // Takes the count from before the action and waits for a run beyond it with nothing pending.
    // Looking at the pending mark alone could succeed before the action has even asked for a
    // refresh.
    const auto settled = [w](int runs) {
        return waitFor(
            [w, runs] {
                return w->deviceRefresh()->cabinetRefreshCount() > runs
                       && !w->deviceRefresh()->isCabinetRefreshPending();
            },
            Bound);
    };
    int runs = w->deviceRefresh()->cabinetRefreshCount();
    QTest::mouseClick(w->currentView()->findChild<QToolButton*>(QStringLiteral("DeleteToolButton")), Qt::LeftButton);
    QCOMPARE(scene->cabinetsInScene().size(), 3);
    QVERIFY(settled(runs));
    QList<QList<int>> places;
    // Three cabinets and three cards: the one that was offline has moved up and taken the card set
    // free.
    QCOMPARE(onlineStates(scene, &places).count(true), 3);

    runs = w->deviceRefresh()->cabinetRefreshCount();
    QTest::mouseClick(w->currentView()->findChild<QToolButton*>(QStringLiteral("UndoToolButton")), Qt::LeftButton);
    QCOMPARE(scene->cabinetsInScene().size(), 4);
    QVERIFY(settled(runs));
    const QList<bool> states = onlineStates(scene, &places);
    QCOMPARE(states, expectedFromRig(places));
    // The deleted cabinet was online when it went, and the three left behind are online too.
    // Bringing it back with its old mark would show four, so the marks have to be worked out again
    // after the undo.
    QCOMPARE(states.count(true), 3);
}

// The pointer leaves the view over a device frame's band: the view is
// left with its own arrow, not the frame's hand.
void TestMainWindowDevices::leavingTheViewOverAFrameKeepsNoHand()
{
    MainWindow* w = m_online.get();
    QVERIFY(w);
    ScreenScene* scene = w->currentScene();
    // The frame of the drawer's current device is shown.
    DeviceControl* frame = nullptr;
    for (DeviceControl* f : scene->getDeviceControls()) {
        if (f->isVisible())
            frame = f;
    }
    QVERIFY(frame);
    auto* graphics = w->currentView()->findChild<QGraphicsView*>();
    QVERIFY(graphics);
    showWholeScreen(w);
    // The frame's rectangle is in the item's own coordinates and goes through the scene to the
    // viewport, where the mouse works.
    const QRectF rect = frame->mapRectToScene(frame->getFrameRect());
    // The band lies above the frame's top edge. Half its thickness up is its middle, and 50 to the
    // right keeps clear of the corner.
    const QPoint band = graphics->mapFromScene(QPointF(rect.left() + 50, rect.top() - frame->getBandThickness() / 2));
    QVERIFY(graphics->viewport()->rect().contains(band));
    QTest::mouseMove(graphics->viewport(), band);
    // The hand has to be there first, or the arrow checked at the end would prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(graphics->viewport()->cursor().shape(), Qt::OpenHandCursor, Bound);
    QEvent leave(QEvent::Leave);
    // Sent by hand, since a simulated move cannot take the pointer out of the window. sendEvent()
    // delivers at once, so the cursor can be compared without a wait.
    QApplication::sendEvent(graphics->viewport(), &leave);
    QCOMPARE(graphics->viewport()->cursor().shape(), Qt::ArrowCursor);
}

void TestMainWindowDevices::reconnectAfterTheServerWasKilled()
{
    MainWindow* w = m_online.get();
    QVERIFY(w);
    // The server goes; the rig gets a fourth card on the first output.
    m_folder.killServers();
    // The rig is rewritten after the old server is gone, so the one started by the reconnect is
    // the one that serves the fourth card.
    QVERIFY(waitFor([this] { return m_folder.servers().isEmpty(); }, Bound));
    QVERIFY(m_folder.writeRig(devicerig::rigText(4)));
    w->setServerConnected(false);

    QSignalSpy refreshed(DeviceDataAdapter::getInstance(), &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    // The shown window offers the hardware's screens; declined, the edited
    // screens stay and the devices are read again.
    shelltest::ModalRecorder answers(0);
    w->widgets().deviceToolWidget()->getReconnectBtn()->click();
    // The reconnect may be over very quickly, so signs of its progress are accepted too: a
    // finished read or a new server.
    QVERIFY(w->isReconnecting() || refreshed.count() > 0 || !m_folder.servers().isEmpty());
    // Longer than the guard of 40 s, so a reconnect without answer would also end within this
    // wait. The status text on the next line is what tells success from that failure.
    QVERIFY(waitFor([w] { return !w->isReconnecting(); }, 45000));
    QVERIFY2(w->statusText() == QStringLiteral("重新连接设备成功。"), qPrintable(w->statusText()));
    QCOMPARE(answers.count(), 1);
    QVERIFY(answers.saw(QStringLiteral("是否要更新硬件中的屏体数据到编辑区?")));
    QVERIFY(refreshed.wait(30000));
    QCoreApplication::processEvents();
    QVERIFY(!m_folder.servers().isEmpty());

    const QList<DrawerItem*> items = w->widgets().deviceDrawer()->drawerItemList();
    QCOMPARE(items.size(), 4);
    // The order set up by the design test has been kept: the offline A1 first, then COM4/0 with 8
    // rows, COM3/1 and COM3/0 with 4 each.
    QCOMPARE(QList<bool>({items.at(0)->getBOnline(), items.at(1)->getBOnline(), items.at(2)->getBOnline(),
                          items.at(3)->getBOnline()}),
             QList<bool>({false, true, true, true}));
    QCOMPARE(QList<int>({rowCount(items.at(1)), rowCount(items.at(2)), rowCount(items.at(3))}),
             QList<int>({8, 4, 4}));
    QVERIFY(waitFor([w] { return !w->deviceRefresh()->isCabinetRefreshPending(); }, Bound));
    // What the read set going (the backup tables) is over, and the
    // cabinet refresh it may have asked for has run.
    QVERIFY(AdapterTest::settleLink(DeviceDataAdapter::getInstance(), Bound));
    QVERIFY(waitFor([w] { return !w->deviceRefresh()->isCabinetRefreshPending(); }, Bound));
    QList<QList<int>> places;
    const QList<bool> states = onlineStates(w->currentScene(), &places);
    QCOMPARE(states, expectedFromRig(places));
    // Four cards now stand against four cabinets, so the one that was offline since the design was
    // made is online as well.
    QCOMPARE(states.count(true), 4);
}

// A reconnect that gets no answer ends at its guard with one message; the
// late answer adds nothing.
void TestMainWindowDevices::reconnectWithoutAnswerEndsOnce()
{
    MainWindow* w = m_online.get();
    QVERIFY(w);
    // Watches for the publisher's late answer, which still arrives after the guard has given up.
    QSignalSpy announced(m_publisher.get(), &ScreenInfPublisher::signal_DataChanged);
    // The question the successful reconnect below asks is declined.
    shelltest::ModalRecorder answers(0);
    w->beginReconnect();
    QVERIFY(w->isReconnecting());
    QVERIFY(w->deviceRefresh()->reconnectTimer()->isActive());
    QCOMPARE(w->deviceRefresh()->reconnectTimer()->interval(), 40000);
    QVERIFY(w->processingDialog()->isVisible());
    // Fires the guard by hand instead of waiting 40 s. The direct connection type runs it inside
    // this call, so its effects can be checked on the next line. The timer itself has not run out,
    // so the handler has to stop it.
    QVERIFY(QMetaObject::invokeMethod(w->deviceRefresh()->reconnectTimer(), "timeout", Qt::DirectConnection));
    QVERIFY(!w->isReconnecting());
    QVERIFY(!w->deviceRefresh()->reconnectTimer()->isActive());
    QVERIFY(!w->processingDialog()->isVisible());
    QCOMPARE(w->statusText(), QStringLiteral("重新连接设备失败！"));
    QVERIFY(announced.wait(30000));
    QCoreApplication::processEvents();
    // The late answer has been handled by now. It must not turn the reported failure into a
    // success, nor open the question about the screens.
    QCOMPARE(w->statusText(), QStringLiteral("重新连接设备失败！"));
    // A new reconnect can start again; it ends with a read of the devices.
    QSignalSpy refreshed(DeviceDataAdapter::getInstance(), &DeviceDataAdapter::signals_updateAllDeviceCompleted);
    w->beginReconnect();
    QVERIFY(w->isReconnecting());
    QVERIFY(waitFor([w] { return !w->isReconnecting(); }, 45000));
    QCOMPARE(w->statusText(), QStringLiteral("重新连接设备成功。"));
    // The read may complete before or after the reconnect is marked as over, so a signal already
    // recorded counts too.
    QVERIFY(refreshed.count() > 0 || refreshed.wait(30000));
    // The late answer asked nothing; the second reconnect asked once.
    QCOMPARE(answers.count(), 1);
}

// Supplies main() with the application object the widgets need and runs the slots. The moc output
// is included below it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestMainWindowDevices)
#include "tst_mainwindow_devices.moc"
