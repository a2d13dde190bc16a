// The main window's add-cabinet mode, the device frames' offsets per device
// and screen, the input resolution of a device, the export collector with
// its rule that one output port of a device lies on one screen, the five
// models of the pre-stored picture panel and the device edit mode.

#include "fixtures/RibbonTestSupport.h"
#include "fixtures/ShellTestSupport.h"

#include "cabinetlibrary/CabinetManageFrame.h"
#include "CabinetButton.h"
#include "CabinetData.h"
#include "CabinetInfo.h"
#include "CabinetControl.h"
#include "CabinetPropertyFrame.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceControl.h"
#include "DevicePlacement.h"
#include "DevicePropertyData.h"
#include "EditToolWidget.h"
#include "ExportModels.h"
#include "MainWindow.h"
#include "MonitorConfig.h"
#include "PortInfo.h"
#include "ProgramFolder.h"
#include "ProjectConfig.h"
#include "RealTimeSender.h"
#include "SceneView.h"
#include "ScreenDataInEditZone.h"
#include "ScreenScene.h"
#include "StructCabinet.h"
#include "TableWidgetEx.h"
#include "TreeViewEx.h"
#include "WidgetControllBoard.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

namespace {

constexpr int PlainModel = 257; // the fixtures' sending card: 2560 x 1536, no real-time send
// A model id the tests use as one without a known size: offline, deviceResolution answers 1920 x
// 1080 for it, where PlainModel gets 2560 x 1536.
constexpr int UnknownModel = 0x7777;

// A cabinet record on a device's output port; connect -1 leaves it unwired,
// device null leaves it without device.
CabinetInfo* cabinetOn(const DeviceBaseInfo* device, int port, int connect, int x, int y, int width = 128,
                       int height = 128)
{
    // The new record belongs to the caller. The tests hand it on to place(), which deletes it, so
    // nothing here may be kept by address after that.
    auto* cabinet = new CabinetInfo(static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (device) {
        DeviceBaseInfo copy(*device);
        cabinet->setDeviceinfo(&copy);
        // The port is set even when the cabinet stays unwired. The collector rows rely on this:
        // "0:1:-1" names port 1 of device 0, yet must not clash with a wired cabinet on that port.
        cabinet->setUnPortID(static_cast<signed char>(port));
        // The unwired mark is 0xFFFF, the largest unsigned short, so a negative connect has to be
        // mapped here. For example, connect 5 is stored as 5 and connect -1 as 65535.
        cabinet->setUnConnectID(connect < 0 ? 0xFFFF : static_cast<unsigned short>(connect));
    }
    cabinet->setPositionX(x);
    cabinet->setPositionY(y);
    return cabinet;
}

// Loads the records into the scene, as a project's screen file is; the
// scene keeps copies.
void place(ScreenScene* scene, const QList<CabinetInfo*>& records)
{
    // The screen name goes into the records before they are loaded, so that loadCabinets sees them
    // as belonging to this scene and not to a nameless screen.
    for (CabinetInfo* record : records)
        record->setScreenName(scene->getScreenName());
    scene->loadCabinets(records);
    // The pointers passed in are dead after this call. A test that needs a cabinet afterwards has
    // to ask the scene or the view for it.
    qDeleteAll(records);
}

// Turns offset entries into text of the form screen@x,y, so that a failed comparison is readable.
// An entry for 屏幕 1 at (30, 40) becomes "屏幕 1@30,40". The order of the list is kept, so the
// comparisons check the order of the screens too.
QStringList entryTexts(const QList<DevicePlacement::DeviceOffsetEntry>& entries)
{
    QStringList texts;
    for (const DevicePlacement::DeviceOffsetEntry& entry : entries)
        texts << QStringLiteral("%1@%2,%3").arg(entry.screenName).arg(entry.position.x()).arg(entry.position.y());
    return texts;
}

// Reads the monitor configuration file as it is on disk now. A file that can't be opened gives a
// null string, which would not match the marker the real-time test writes; trimming makes a
// trailing newline irrelevant.
QString monitorCommand()
{
    QFile file(MonitorConfig::getMonitorConfigFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// The caller owns the entry. The tests delete their entries right after handing them to the window
// and then go on reading the window's lists, so the window has to keep entries of its own.
CabinetData* cabinetType(const QString& name, int width, int height)
{
    auto* data = new CabinetData;
    data->setFactory(QStringLiteral("Maker A"));
    data->setCabinet(name);
    data->setWidth(width);
    data->setheight(height);
    return data;
}

} // namespace

// Tests of one main window at a time. The singletons and temporary folders are set up once for the
// whole run, while init() and cleanup() give a new window to each test function and to each data
// row, so no screen, offset or board entry carries over.
class TestMainWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void boardTakesExactlyTheChosenTypes();
    void libraryDialogAcceptedOrCancelled();
    void addMode_data();
    void addMode();
    void cancelRestoresTheBoardCursors();
    void offsetsPerDeviceAndScreen();
    void offsetsGoWithTheirScreenOrDevice();
    void resolution_data();
    void resolution();
    void resolutionAnswersTheScene();
    void paneShowsTheFirstCabinet_data();
    void paneShowsTheFirstCabinet();
    void collector_data();
    void collector();
    void collectorTruncatesFrameOrigins();
    void modelsOfTheCurrentScreen();
    void modelsAreEmptyOnAConflict();
    void exportChecks_data();
    void exportChecks();
    void editModeOfTwoScreens();
    void realTimeSendNeedsAnOnlineTarget();

private:
    // Screens named "屏幕 1" .. "屏幕 n" of a fresh window, nothing on them.
    void addScreens(int count);
    // Two records made here for the same port differ in their index alone, and the tests treat
    // them as two devices. The record is returned by value: a test keeps it in a local variable
    // for as long as it passes its address around.
    DeviceBaseInfo device(int index, const QString& port = QStringLiteral("COM3")) const
    {
        return DeviceBaseInfo(PlainModel, port, static_cast<signed char>(index), false, 4);
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_config;
    // Declared after the temporary folders, so that it would be destroyed before them if a window
    // were still alive when the test object goes.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowPlacement::initTestCase()
{
    // Test mode sends Qt's standard writable locations to separate test folders. It has to come
    // before anything asks for such a path, or the user's own files would be used.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(m_config.isValid());
    // filePath() only composes a name and creates nothing, so the program folder has to be made in
    // the next step.
    ProgramFolder::setPath(m_dir.filePath(QStringLiteral("program")));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("program"))));
    // An instance left from earlier is dropped first, so that the capabilities come from the
    // fixtures' folder. The check below stops the run if PlainModel is not among them, since the
    // size expectations depend on it.
    DeviceCapabilityCollection::deleteInstance();
    DeviceCapabilityCollection::createInstance(QStringLiteral(TESSMATE_FIXTURES "/Devices"));
    QVERIFY(DeviceCapabilityCollection::getInstance()->getDeviceCapMap().contains(PlainModel));
    // The library dialog test ticks everything it finds here and expects exactly P2 and P3 on the
    // board. Another type added to this list changes that test's result.
    shelltest::fillCabinetLibrary({{"Maker A", "P2", 128, 128}, {"Maker A", "P3", 192, 192}});
    QVERIFY(ribbon::freshSystemConfig(m_config));
}

void TestMainWindowPlacement::init()
{
    m_window = std::make_unique<MainWindow>(nullptr);
}

void TestMainWindowPlacement::cleanup()
{
    m_window.reset();
    // Objects given to deleteLater() normally wait for an event loop. Delivering the deferred
    // deletes here finishes them with the window they came from, before the next test builds its
    // own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMainWindowPlacement::cleanupTestCase()
{
    // An empty answerer takes out whatever the tests installed, so no callback into a finished
    // test remains while the singletons are deleted.
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

void TestMainWindowPlacement::addScreens(int count)
{
    // Check macros return from the function they stand in. A failure here ends this helper and
    // marks the test as failed, but the calling test continues with its next line.
    for (int i = 0; i < count; ++i)
        QVERIFY(m_window->addDefaultScreen());
    QCOMPARE(m_window->screenCount(), count);
}

// ---- add-cabinet mode -------------------------------------------------------

void TestMainWindowPlacement::boardTakesExactlyTheChosenTypes()
{
    MainWindow* w = m_window.get();
    QList<CabinetData*> first{cabinetType("A", 64, 64)};
    // The first list is there to be replaced: type A must be missing from both the board and the
    // project after the second call, which shows that a call sets the types and does not add to
    // them.
    w->on_notifyAddCabinet(first);
    QList<CabinetData*> chosen{cabinetType("P2", 128, 128), cabinetType("P3", 192, 192), cabinetType("P4", 256, 128)};
    w->on_notifyAddCabinet(chosen);
    qDeleteAll(first);
    qDeleteAll(chosen);
    // Buttons of the first list may still wait for their deferred deletion. Delivering it before
    // the board is read keeps them out of the names compared below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QStringList buttons;
    for (CabinetButton* button : w->controlBoardCabinetButtons())
        buttons << button->getCabinetName();
    QCOMPARE(buttons, (QStringList{"P2", "P3", "P4"}));
    QCOMPARE(w->widgets().controlBoard()->getCabinetDataList().size(), 3);
    QStringList stored;
    // The entries are read after the test has deleted the ones it passed in, so this also shows
    // that the project holds its own. Size is part of the text, for example "P4:256x128", to catch
    // a copy that takes the name alone.
    for (CabinetData* entry : w->widgets().projectConfig()->cabinetEntries())
        stored << entry->getCabinet() + QStringLiteral(":%1x%2").arg(entry->getWidth()).arg(entry->getheight());
    QCOMPARE(stored, (QStringList{"P2:128x128", "P3:192x192", "P4:256x128"}));

    // The project reader hands in the project's own entries.
    w->on_notifyAddCabinet(w->widgets().projectConfig()->cabinetEntries());
    // The argument was the very list the call replaces. Emptying the project's list before copying
    // from it would lose the entries or read deleted ones; three entries with P4 still last show
    // that neither happens.
    QCOMPARE(w->widgets().projectConfig()->cabinetEntries().size(), 3);
    QCOMPARE(w->widgets().projectConfig()->cabinetEntries().at(2)->getCabinet(), QStringLiteral("P4"));
}

void TestMainWindowPlacement::libraryDialogAcceptedOrCancelled()
{
    MainWindow* w = m_window.get();
    QList<CabinetData*> start{cabinetType("P2", 128, 128)};
    w->on_notifyAddCabinet(start);
    qDeleteAll(start);

    // Cancelled: the board keeps its one type.
    int shown = 0;
    {
        // The answerer lives in its own block so that it is gone before the accepting one is
        // installed. It counts library dialogs only, so that a different dialog opening instead
        // would leave the count at 0.
        ribbon::Answerer cancel([&shown](QDialog* dialog) {
            shown += qobject_cast<CabinetManageFrame*>(dialog) ? 1 : 0;
            return int(QDialog::Rejected);
        });
        w->on_addCabinetClicked();
    }
    QCOMPARE(shown, 1);
    QCOMPARE(w->controlBoardCabinetButtons().size(), 1);

    // Accepted with both library types ticked: the board has both.
    ribbon::Answerer accept([](QDialog* dialog) {
        auto* form = qobject_cast<CabinetManageFrame*>(dialog);
        if (!form)
            return 1;
        // The types are children of the top-level items, so the ticks go one level down. Both
        // types of Maker A get ticked, although P2 is already on the board.
        for (int i = 0; i < form->tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* group = form->tree()->topLevelItem(i);
            for (int j = 0; j < group->childCount(); ++j)
                group->child(j)->setCheckState(0, Qt::Checked);
        }
        // The form's own accept() has to run, since returning a number alone would skip whatever
        // the form does on acceptance. Its result is then handed back as the answer to the dialog.
        form->accept();
        return form->result();
    });
    w->on_addCabinetClicked();
    QStringList names;
    for (CabinetButton* button : w->controlBoardCabinetButtons())
        names << button->getCabinetName();
    names.sort();
    QCOMPARE(names, (QStringList{"P2", "P3"}));
    // P2 was on the board before and was ticked again. Two entries, not three, show that the
    // accepted choice replaces the old list and makes no duplicate.
    QCOMPARE(w->widgets().projectConfig()->cabinetEntries().size(), 2);
}

void TestMainWindowPlacement::addMode_data()
{
    QTest::addColumn<bool>("readBack");
    QTest::addColumn<bool>("editDisabled");
    QTest::addColumn<int>("mode");
    // The value -2 is a mark of this table and not a quota: it means that the quota must stay as
    // it was before the call. The values -1 and 1024 are compared as they stand, for a library
    // type and a read-back type.
    QTest::addColumn<int>("quota");
    QTest::newRow("library type") << false << false << int(AddCabinetMode) << -1;
    QTest::newRow("read-back type") << true << false << int(AddCabinetMode) << 1024;
    QTest::newRow("library type, editing disabled") << false << true << int(PanMode) << -2;
    QTest::newRow("read-back type, editing disabled") << true << true << int(PanMode) << -2;
}

void TestMainWindowPlacement::addMode()
{
    QFETCH(bool, readBack);
    QFETCH(bool, editDisabled);
    QFETCH(int, mode);
    QFETCH(int, quota);
    MainWindow* w = m_window.get();
    addScreens(1);
    ScreenScene* scene = w->currentScene();
    // Editing disabled is represented by a view in pan mode. It is set before the old quota is
    // read, so that the later comparison sees only what the add request changes.
    if (editDisabled)
        w->currentView()->setSceneMode(PanMode);
    const int quotaBefore = scene->getAddCabinetQuota();

    if (readBack) {
        StructCabinet port;
        port.cabinetWidth = 128;
        port.cabinetHeight = 64;
        // The count of 5 must not become the quota: the read-back row expects 1024 whatever number
        // of cabinets the port reports.
        port.cabinetCount = 5;
        w->on_notifyAddBeenTakenCabinetModel(port);
    } else {
        QList<CabinetData*> types{cabinetType("P2", 160, 96)};
        w->on_notifyAddCabinet(types);
        qDeleteAll(types);
        // The type has to be on the board before it can be chosen; index 0 is the only entry, 160
        // x 96.
        w->on_controlBoardCabinets(0);
    }
    QCOMPARE(int(scene->getMode()), mode);
    // With editing disabled the request must leave no trace, so the unchanged quota is the last
    // thing to check. The size and read-back checks below hold only once add mode has been
    // entered.
    if (quota == -2) {
        QCOMPARE(scene->getAddCabinetQuota(), quotaBefore);
        return;
    }
    QCOMPARE(scene->getAddCabinetQuota(), quota);
    QCOMPARE(scene->isAddingReadBackCabinet(), readBack);
    QCOMPARE(scene->getAddCabinetSize(), readBack ? QSize(128, 64) : QSize(160, 96));
}

void TestMainWindowPlacement::cancelRestoresTheBoardCursors()
{
    MainWindow* w = m_window.get();
    // An offline design: its drawer has an item.
    QList<CabinetData*> types{cabinetType("P2", 128, 128), cabinetType("P3", 192, 192)};
    ScreenCreateParam param;
    param.deviceModelId = PlainModel;
    param.cabinetList = types;
    param.columnCount = 2;
    param.rowCount = 1;
    param.lineDirection = 0;
    QVERIFY(w->createNewProject(param, false, false));
    qDeleteAll(types);
    QCOMPARE(w->controlBoardCabinetButtons().size(), 2);
    // The buttons get a cross cursor by hand so that the arrow found at the end must come from the
    // cancel. Without this step a button that never changed its cursor would pass as well.
    for (CabinetButton* button : w->controlBoardCabinetButtons())
        button->setCursor(Qt::CrossCursor);

    w->on_controlBoardCabinets(1);
    QCOMPARE(int(w->currentScene()->getMode()), int(AddCabinetMode));
    emit w->currentView()->cancelAddCabinetMode();
    for (CabinetButton* button : w->controlBoardCabinetButtons())
        QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
}

// ---- offsets --------------------------------------------------------------------

void TestMainWindowPlacement::offsetsPerDeviceAndScreen()
{
    MainWindow* w = m_window.get();
    addScreens(2);
    const DeviceBaseInfo d0 = device(0);
    const DeviceBaseInfo d1 = device(1);
    // Returns the cabinet it was given, so that the offset can be set inside the list passed to
    // place().
    auto withOffset = [](CabinetInfo* cabinet, int x, int y) {
        cabinet->setOffsetX(x);
        cabinet->setOffsetY(y);
        return cabinet;
    };
    // Device 0 gets a frame on both screens with different offsets, device 1 only on the first.
    // This way an offset stored per device alone, or per screen alone, would give wrong lists
    // below.
    place(w->sceneViews().at(0)->getScreenScene(),
          {withOffset(cabinetOn(&d0, 0, 0, 0, 0), 30, 40), withOffset(cabinetOn(&d1, 0, 0, 400, 0), 0, 0)});
    place(w->sceneViews().at(1)->getScreenScene(), {withOffset(cabinetOn(&d0, 1, 0, 0, 0), 10, 60)});
    QCOMPARE(entryTexts(w->placement()->deviceOffsets(d0)), (QStringList{"屏幕 1@30,40", "屏幕 2@10,60"}));
    QCOMPARE(entryTexts(w->placement()->deviceOffsets(d1)), (QStringList{"屏幕 1@0,0"}));

    // A frame reported again on its screen keeps one entry.
    DeviceControl* frame = w->sceneViews().at(0)->deviceControl(const_cast<DeviceBaseInfo*>(&d0));
    QVERIFY(frame);
    // The frame was already reported when its cabinet was loaded. Reporting it again has to meet
    // the existing entry for 屏幕 1, so the list stays at two.
    w->addedDeviceControl(frame);
    QCOMPARE(w->placement()->deviceOffsets(d0).size(), 2);

    // A frame moved: the device's list is taken again from every screen.
    frame->setMapPosition(QPoint(5, 7));
    // The signal is raised by hand after the frame has its new position, because the window reads
    // the positions when it arrives. Only 30,40 turns into 5,7; the entry of the second screen
    // comes back unchanged.
    emit w->sceneViews().at(0)->getScreenScene()->signal_deviceOffsetChange(frame);
    QCOMPARE(entryTexts(w->placement()->deviceOffsets(d0)), (QStringList{"屏幕 1@5,7", "屏幕 2@10,60"}));

    // Offline, the stored offset is not applied to a new frame.
    QVERIFY(w->addDefaultScreen());
    place(w->sceneViews().at(2)->getScreenScene(), {withOffset(cabinetOn(&d1, 1, 0, 0, 0), 3, 4)});
    QCOMPARE(entryTexts(w->placement()->deviceOffsets(d1)), (QStringList{"屏幕 1@0,0", "屏幕 3@3,4"}));

    // A renamed screen keeps its entries.
    w->widgets().screenTabWidget()->setCurrentIndex(1);
    w->slot_changeScreenName(QStringLiteral("Left"));
    QCOMPARE(entryTexts(w->placement()->deviceOffsets(d0)), (QStringList{"屏幕 1@5,7", "Left@10,60"}));
}

void TestMainWindowPlacement::offsetsGoWithTheirScreenOrDevice()
{
    MainWindow* w = m_window.get();
    addScreens(3);
    const DeviceBaseInfo d0 = device(0);
    const DeviceBaseInfo d1 = device(1);
    place(w->sceneViews().at(0)->getScreenScene(), {cabinetOn(&d0, 0, 0, 0, 0), cabinetOn(&d1, 0, 0, 300, 0)});
    place(w->sceneViews().at(1)->getScreenScene(), {cabinetOn(&d0, 1, 0, 0, 0)});
    place(w->sceneViews().at(2)->getScreenScene(), {cabinetOn(&d1, 1, 0, 0, 0)});
    // The count is one of devices and not of entries: four frames on three screens, but two
    // devices.
    QCOMPARE(w->placement()->deviceOffsetCount(), 2);

    // The frame of d0 leaves screen 2: its entry goes.
    w->slot_removeDeviceControl(QStringLiteral("屏幕 2"), d0);
    QCOMPARE(entryTexts(w->placement()->deviceOffsets(d0)), (QStringList{"屏幕 1@0,0"}));
    // The screen removed: its entries go, and d0 with its last one.
    {
        ribbon::Answerer yes([](QDialog*) { return 1; });
        // Removing a screen asks for confirmation, which the answerer gives. The tabs then move
        // up: 屏幕 3, until now at index 2, is at index 1 for the rest of this test.
        w->on_removeTable(0);
    }
    QCOMPARE(w->screenCount(), 2);
    QVERIFY(w->placement()->deviceOffsets(d0).isEmpty());
    QCOMPARE(entryTexts(w->placement()->deviceOffsets(d1)), (QStringList{"屏幕 3@0,0"}));
    // A device whose last entry goes must vanish from the store. Leaving an empty list behind
    // would still count it and give 2 here.
    QCOMPARE(w->placement()->deviceOffsetCount(), 1);
    // A device deleted from the list takes its offsets along.
    w->placement()->removeDeviceOffsets(d1);
    QCOMPARE(w->placement()->deviceOffsetCount(), 0);
    // A frame deleted by the scene itself (its last cabinet gone).
    ScreenScene* scene = w->sceneViews().at(1)->getScreenScene();
    place(scene, {cabinetOn(&d0, 2, 0, 400, 0)});
    QCOMPARE(entryTexts(w->placement()->deviceOffsets(d0)), (QStringList{"屏幕 3@0,0"}));
    // The screen is made current before its cabinets are selected and deleted, as it would be when
    // used by hand. No slot of the window is called for the frame here: the scene's own removal
    // has to reach the offset store.
    w->widgets().screenTabWidget()->setCurrentIndex(1);
    w->sceneViews().at(1)->setSelecteAll();
    w->sceneViews().at(1)->deleteSomethings();
    QVERIFY(scene->getAllCabinetInfos().isEmpty());
    QCOMPARE(w->placement()->deviceOffsetCount(), 0);
}

// ---- resolution -------------------------------------------------------------------

void TestMainWindowPlacement::resolution_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("record");     // a property record is given
    // With this false, the record still names HDMI as its current source but holds no size for it,
    // which must lead to the default of 1920 x 1080.
    QTest::addColumn<bool>("sourceKnown"); // it holds parameters of its current source
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("table"); // keys; key k has size (100 k, 10 k)
    QTest::addColumn<QSize>("expected");
    const QList<int> none;
    QTest::newRow("offline: the model's size") << PlainModel << false << false << false << 0 << none << QSize(2560, 1536);
    QTest::newRow("offline, model unknown") << UnknownModel << false << false << false << 0 << none << QSize(1920, 1080);
    // The record given here holds 1280 x 720 for its current source. Offline, the model's size
    // must win over it.
    QTest::newRow("offline, a record does not count") << PlainModel << false << true << true << 0 << none
                                                       << QSize(2560, 1536);
    QTest::newRow("online without record") << PlainModel << true << false << false << 0 << none << QSize(1920, 1080);
    QTest::newRow("online, current source unknown") << PlainModel << true << true << false << 0 << none
                                                    << QSize(1920, 1080);
    QTest::newRow("online: the source's size") << PlainModel << true << true << true << 0 << QList<int>{2}
                                               << QSize(1280, 720);
    QTest::newRow("0xA8: size under the smallest key") << PlainModel << true << true << true << 0xA8
                                                       << QList<int>{7, 3, 5} << QSize(300, 30);
    QTest::newRow("0xA8, one entry") << PlainModel << true << true << true << 0xA8 << QList<int>{9} << QSize(900, 90);
    QTest::newRow("0xA8, empty table: the source's size") << PlainModel << true << true << true << 0xA8 << none
                                                          << QSize(1280, 720);
    // The table counts in mode 0xA8 only. Were it used here as well, key 1 would give 100 x 10 in
    // place of the source's 1280 x 720; the next row checks the same for 0x8A.
    QTest::newRow("0xA7 with a table: the source's size") << PlainModel << true << true << true << 0xA7
                                                          << QList<int>{1} << QSize(1280, 720);
    QTest::newRow("0x8A with a table: the source's size") << PlainModel << true << true << true << 0x8A
                                                          << QList<int>{1} << QSize(1280, 720);
}

void TestMainWindowPlacement::resolution()
{
    QFETCH(int, model);
    QFETCH(bool, online);
    QFETCH(bool, record);
    QFETCH(bool, sourceKnown);
    QFETCH(int, mode);
    QFETCH(QList<int>, table);
    QFETCH(QSize, expected);

    DeviceBaseInfo dev(model, QStringLiteral("COM3"), 0, false, 4, 0, online ? 1 : 0);
    DevicePropertyData data;
    data.sourceParam().setCurrentVideoSource(VideoSourceHDMI);
    // Another source with a size of its own never counts.
    data.sourceParam().sourceParam(VideoSourceDVI).format().setWidth(640);
    // The mode and the table are filled in for the current source alone. The keys are inserted in
    // the row's order, so 7, 3, 5 makes sure that the smallest key is picked and not the first
    // one.
    if (sourceKnown) {
        VideoSourceParam& source = data.sourceParam().sourceParam(VideoSourceHDMI);
        source.format().setWidth(1280);
        source.format().setHeight(720);
        source.format().setSplitMode(mode);
        for (int key : table)
            source.format().setEdidSize(key, QSize(100 * key, 10 * key));
    }
    QCOMPARE(m_window->deviceResolution(&dev, record ? &data : nullptr), expected);
}

void TestMainWindowPlacement::resolutionAnswersTheScene()
{
    MainWindow* w = m_window.get();
    addScreens(1);
    const DeviceBaseInfo d0 = device(0);
    place(w->currentScene(), {cabinetOn(&d0, 0, 0, 0, 0)});
    // A new frame gets its device's resolution (offline: the model's).
    DeviceControl* frame = w->currentView()->deviceControl(const_cast<DeviceBaseInfo*>(&d0));
    QVERIFY(frame);
    QCOMPARE(frame->getResolution(), QSize(2560, 1536));

    QSignalSpy answered(w, &MainWindow::signal_setCurrResolution);
    DeviceBaseInfo unknown(UnknownModel, QStringLiteral("COM9"), 0, false, 4);
    // The scene asks by one signal and the window answers by another. The answer is counted
    // directly after the emit, with no event processing between, so both connections have to
    // deliver at once.
    emit w->currentScene()->signal_getCurrDeviceResolution(&unknown);
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.first().at(0).toSize(), QSize(1920, 1080));
}

// ---- collector ------------------------------------------------------------------

// A screen's cabinets as "device:port:connect" (device -1: none; connect -1: unwired).
void TestMainWindowPlacement::collector_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<bool>("conflict");
    // One number for each record, in screen order. The list is empty when nothing was collected,
    // and also on a conflict, where no partial result may be returned.
    QTest::addColumn<QList<int>>("counts"); // cabinets per record
    QTest::newRow("port 1 of device 0 on two screens") << QStringList{"0:1:0"} << QStringList{"0:1:1"} << true
                                                       << QList<int>{};
    QTest::newRow("the same port of two devices") << QStringList{"0:1:0"} << QStringList{"1:1:0"} << false
                                                  << QList<int>{1, 1};
    QTest::newRow("two ports of one device") << QStringList{"0:0:0", "0:0:1"} << QStringList{"0:1:0"} << false
                                             << QList<int>{2, 1};
    QTest::newRow("port split on the first screen only") << QStringList{"0:0:0", "0:1:0"} << QStringList{"0:1:1"}
                                                          << true << QList<int>{};
    // The second screen has a cabinet but no wired one, so it gets no record at all rather than an
    // empty one: the result is {1} and not {1, 0}.
    QTest::newRow("unwired and device-less cabinets are left out")
        << QStringList{"0:0:0", "0:2:-1", "-1:0:0"} << QStringList{"0:2:-1"} << false << QList<int>{1};
    QTest::newRow("an unwired cabinet on a used port is no conflict")
        << QStringList{"0:1:0"} << QStringList{"0:1:-1", "1:0:0"} << false << QList<int>{1, 1};
    QTest::newRow("nothing wired anywhere") << QStringList{"0:0:-1"} << QStringList{} << false << QList<int>{};
}

void TestMainWindowPlacement::collector()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(bool, conflict);
    QFETCH(QList<int>, counts);
    MainWindow* w = m_window.get();
    addScreens(2);
    // The records point at elements of this list while they are built, so it must not change until
    // the screens are filled.
    const QList<DeviceBaseInfo> devices{device(0), device(1)};
    const QStringList screens[] = {first, second};
    for (int s = 0; s < 2; ++s) {
        QList<CabinetInfo*> records;
        int x = 0;
        for (const QString& text : screens[s]) {
            const QStringList parts = text.split(QLatin1Char(':'));
            const int d = parts.at(0).toInt();
            records << cabinetOn(d < 0 ? nullptr : &devices.at(d), parts.at(1).toInt(), parts.at(2).toInt(), x, 0);
            // A step of 200 keeps the 128 wide cabinets apart, so that overlapping positions play
            // no part in the result.
            x += 200;
        }
        place(w->sceneViews().at(s)->getScreenScene(), records);
    }
    QList<DeviceBaseInfo*> given;
    for (const DeviceBaseInfo& d : devices)
        given << const_cast<DeviceBaseInfo*>(&d);

    bool found = false;
    QList<ScreenDataInEditZone*> records = w->collectScreenCabinets(given, found);
    QCOMPARE(found, conflict);
    QList<int> sizes;
    // The cabinets inside a record are the scene's own, so they are only read here. A cabinet has
    // to have both a device and a wiring place to be collected.
    for (const ScreenDataInEditZone* record : records) {
        sizes << record->cabinets.size();
        QVERIFY(!record->uuid.isNull());
        for (const CabinetInfo* cabinet : record->cabinets)
            QVERIFY(cabinet->isBelongDevice() && cabinet->isConnected());
    }
    QCOMPARE(sizes, counts);
    if (records.size() == 2) {
        QCOMPARE(records.at(0)->uuid, w->sceneViews().at(0)->getScreenScene()->getUuid());
        QCOMPARE(records.at(1)->uuid, w->sceneViews().at(1)->getScreenScene()->getUuid());
    }
    // The caller has to release the records. This comes before the last check on purpose: if
    // releasing them deleted cabinets too, the first scene would no longer hold all of its own.
    ExportModels::releaseScreenRecords(records);
    // The scenes still hold every cabinet: the records never owned them.
    QCOMPARE(w->sceneViews().at(0)->getScreenScene()->getAllCabinetInfos().size(), first.size());
}

void TestMainWindowPlacement::collectorTruncatesFrameOrigins()
{
    MainWindow* w = m_window.get();
    addScreens(1);
    const DeviceBaseInfo d0 = device(0);
    const DeviceBaseInfo d1 = device(1);
    place(w->currentScene(), {cabinetOn(&d0, 0, 0, 0, 0), cabinetOn(&d1, 0, -1, 300, 0)});
    DeviceControl* frame = w->currentView()->deviceControl(const_cast<DeviceBaseInfo*>(&d0));
    QVERIFY(frame);
    frame->setMapPosition(QPoint(0, 0));
    // Fractions on both sides of zero are chosen to tell the roundings apart. The map position is
    // put to zero first, so that the origin is exactly this point.
    frame->setDevicePosition(QPointF(10.7, -3.2));
    QCOMPARE(frame->getOriginPoint(), QPointF(10.7, -3.2));
    bool conflict = false;
    QList<DeviceBaseInfo*> given{const_cast<DeviceBaseInfo*>(&d0), const_cast<DeviceBaseInfo*>(&d1)};
    QList<ScreenDataInEditZone*> records = w->collectScreenCabinets(given, conflict);
    QCOMPARE(records.size(), 1);
    // The fraction is cut off toward zero: 10.7 becomes 10, where rounding would give 11, and -3.2
    // becomes -3, where rounding down would give -4.
    QCOMPARE(records.first()->devicePoints.value(given.at(0)), QPoint(10, -3));
    // d1's frame holds only an unwired cabinet: still a frame of the screen.
    QCOMPARE(records.first()->devicePoints.size(), w->currentView()->deviceControl(given.at(1)) ? 2 : 1);
    ExportModels::releaseScreenRecords(records);
}

// ---- the cabinet pane -----------------------------------------------------------

void TestMainWindowPlacement::paneShowsTheFirstCabinet_data()
{
    QTest::addColumn<bool>("anglesDiffer");
    QTest::addColumn<bool>("empty");
    // The point (1, 2) is what the test writes into the pane beforehand, so those rows expect an
    // untouched pane. The point (10, 20) is the cabinet's 10.7, 20.6 without its fractions.
    QTest::addColumn<QPoint>("shown");
    QTest::newRow("same angles") << false << false << QPoint(10, 20);
    QTest::newRow("angles differ") << true << false << QPoint(1, 2);
    QTest::newRow("nothing selected") << false << true << QPoint(1, 2);
}

// The pane shows the first cabinet's whole scene position and raises no
// change of its own: the cabinet would be moved back onto the shown value.
void TestMainWindowPlacement::paneShowsTheFirstCabinet()
{
    QFETCH(bool, anglesDiffer);
    QFETCH(bool, empty);
    QFETCH(QPoint, shown);
    MainWindow* w = m_window.get();
    addScreens(1);
    const DeviceBaseInfo d0 = device(0);
    place(w->currentScene(), {cabinetOn(&d0, 0, 0, 0, 0), cabinetOn(&d0, 0, 1, 128, 0)});
    QList<CabinetControl*> cabinets = w->currentScene()->cabinetsInScene();
    QCOMPARE(cabinets.size(), 2);
    cabinets.first()->setPos(10.7, 20.6);
    const QPointF before = cabinets.first()->pos();
    CabinetPropertyFrame* pane = w->widgets().cabinetPropertyFrame();
    QVERIFY(pane);
    pane->setCabinetPositionX(1);
    pane->setCabinetPositionY(2);
    // The pane's X field being disabled is what marks differing angles, so the test sets up that
    // state by disabling it. The next line checks that the pane reads it this way.
    pane->setCabinetPositionXEnabled(!anglesDiffer);
    QCOMPARE(pane->isCabinetAngleDiffer(), anglesDiffer);
    // The spy starts after the values above are set, so that only changes raised while the pane is
    // being filled are counted.
    QSignalSpy changed(pane, &CabinetPropertyFrame::signals_mappingPositionXValueChanged);
    w->on_notifyCabinetPropertyData(empty ? QList<CabinetControl*>() : cabinets);
    QCOMPARE(QPoint(pane->getCabinetPositionX(), pane->getCabinetPositionY()), shown);
    // The cabinet must keep its fractions. If showing 10 raised a change, the cabinet would be
    // moved from 10.7 to 10, and this comparison would catch it.
    QCOMPARE(cabinets.first()->pos(), before);
    QCOMPARE(changed.count(), 0);
    pane->setCabinetPositionXEnabled(true);
}

// ---- the pre-stored picture panel's models ----------------------------------------

void TestMainWindowPlacement::modelsOfTheCurrentScreen()
{
    MainWindow* w = m_window.get();
    // An offline design gives the window its devices (two cards on one port).
    QList<CabinetData*> types{cabinetType("P2", 128, 128)};
    ScreenCreateParam param;
    param.deviceModelId = PlainModel;
    param.cabinetList = types;
    param.columnCount = 5;
    param.rowCount = 1;
    param.lineDirection = 0;
    // A load limit of the size of one cabinet, with five cabinets in a row, makes the design need
    // more than one sending card. The check on the device list below stops the test if it got
    // fewer than two.
    param.maxLoadWidth = 128;
    param.maxLoadHeight = 128;
    QVERIFY(w->createNewProject(param, false, false));
    qDeleteAll(types);
    const QList<DeviceBaseInfo*> devices = w->deviceList();
    QVERIFY2(devices.size() >= 2, qPrintable(QString::number(devices.size())));
    const DeviceBaseInfo* d0 = devices.at(0);
    const DeviceBaseInfo* d1 = devices.at(1);
    QCOMPARE(d0->getCommPortName(), d1->getCommPortName());

    // Screen 1 keeps what the design placed there; screen 2 gets our own.
    QVERIFY(w->addDefaultScreen());
    // The design's cabinets are wired to the same devices used below. Left on screen 1, they could
    // share an output port with those on screen 2, and such a conflict leaves all the models
    // empty.
    w->sceneViews().at(0)->setSelecteAll();
    w->sceneViews().at(0)->deleteSomethings();
    QVERIFY(w->sceneViews().at(0)->getScreenScene()->getAllCabinetInfos().isEmpty());
    ScreenScene* second = w->sceneViews().at(1)->getScreenScene();
    place(second, {cabinetOn(d0, 2, 0, 0, 0), cabinetOn(d0, 2, 1, 128, 0), cabinetOn(d0, 3, 0, 0, 128, 256, 128),
                   cabinetOn(d1, 2, 0, 600, 0, 64, 64), cabinetOn(nullptr, 0, 0, 900, 0, 512, 512)});
    w->widgets().screenTabWidget()->setCurrentIndex(1);
    QCOMPARE(w->currentScene(), second);

    w->slot_getPortInfoModel();
    QStringList ports;
    for (const PortInfo* port : w->exportModels()->portInfoModel())
        ports << QStringLiteral("%1-%2-%3").arg(port->getCommPortName()).arg(port->getDeviceID()).arg(port->getPortIndex());
    ports.sort();
    const QString p = d0->getCommPortName();
    // Three ports for four wired cabinets: port 2 of the first device holds two and must be listed
    // once. Port 2 of the second device is a port of its own. Both lists are sorted, as the order
    // is not part of the rule.
    QStringList expectedPorts{QStringLiteral("%1-%2-2").arg(p).arg(d0->getDeviceID()),
                              QStringLiteral("%1-%2-3").arg(p).arg(d0->getDeviceID()),
                              QStringLiteral("%1-%2-2").arg(p).arg(d1->getDeviceID())};
    expectedPorts.sort();
    QCOMPARE(ports, expectedPorts);

    w->slot_getDeviceInfoModel();
    QCOMPARE(w->exportModels()->deviceInfoModel().size(), 2);
    QVERIFY(w->exportModels()->deviceInfoModel().contains(devices.at(0)) && w->exportModels()->deviceInfoModel().contains(devices.at(1)));

    w->slot_getCommPortInfoModel();
    QCOMPARE(w->exportModels()->commPortInfoModel(), QStringList{p});

    w->slot_getMaxScanCardAreaValue();
    // The largest wired cabinet is 256 x 128, which is 32768. The 512 x 512 one is larger but has
    // no device, so it must not count.
    QCOMPARE(w->exportModels()->maxScanCardAreaValue(), 256 * 128);

    w->slot_getScreenDataModel();
    ScreenDataInEditZone* model = w->exportModels()->screenDataModel();
    QVERIFY(model);
    QCOMPARE(model->uuid, second->getUuid());
    // Four of the five cabinets placed: the one without a device is left out.
    QCOMPARE(model->cabinets.size(), 4);
    // The panel's record holds copies: removing the screen leaves it whole.
    {
        ribbon::Answerer yes([](QDialog*) { return 1; });
        w->on_removeTable(1);
    }
    QCOMPARE(w->screenCount(), 1);
    // Removing the screen must not replace or drop the model. The widths are read from it after
    // the scene is gone, which works only if its cabinets don't belong to the scene.
    QCOMPARE(w->exportModels()->screenDataModel(), model);
    QList<unsigned> widths;
    for (const CabinetInfo* cabinet : model->cabinets)
        widths << cabinet->getWidth();
    std::sort(widths.begin(), widths.end());
    QCOMPARE(widths, (QList<unsigned>{64, 128, 128, 256}));
}

void TestMainWindowPlacement::modelsAreEmptyOnAConflict()
{
    MainWindow* w = m_window.get();
    QList<CabinetData*> types{cabinetType("P2", 128, 128)};
    ScreenCreateParam param;
    param.deviceModelId = PlainModel;
    param.cabinetList = types;
    param.columnCount = 2;
    param.rowCount = 1;
    param.lineDirection = 0;
    QVERIFY(w->createNewProject(param, false, false));
    qDeleteAll(types);
    const DeviceBaseInfo* d0 = w->deviceList().first();
    // The design wired port 0 of the first device on screen 1; screen 2
    // takes a card on the same port.
    QVERIFY(w->addDefaultScreen());
    // Connect 5 is well away from the places the two-cabinet design uses, so that the shared port
    // alone, and not a doubled place on it, makes the conflict.
    place(w->sceneViews().at(1)->getScreenScene(), {cabinetOn(d0, 0, 5, 0, 0)});
    w->widgets().screenTabWidget()->setCurrentIndex(1);

    // The slots are called one by one because each model is fetched by its own request, and each
    // of them has to notice the conflict.
    w->slot_getPortInfoModel();
    w->slot_getDeviceInfoModel();
    w->slot_getCommPortInfoModel();
    w->slot_getMaxScanCardAreaValue();
    w->slot_getScreenDataModel();
    QVERIFY(w->exportModels()->portInfoModel().isEmpty());
    QVERIFY(w->exportModels()->deviceInfoModel().isEmpty());
    QVERIFY(w->exportModels()->commPortInfoModel().isEmpty());
    QCOMPARE(w->exportModels()->maxScanCardAreaValue(), 0);
    QVERIFY(!w->exportModels()->screenDataModel());
}

void TestMainWindowPlacement::exportChecks_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("message");
    QTest::newRow("one port on two screens") << "split" << "设备同一网口下的接收卡，不能设置在不同的显示屏中!";
    QTest::newRow("nothing wired") << "unwired" << "请配置显示屏";
    // An empty message stands for an export that is let through. The test then expects one dialog
    // without the complaint about a missing screen.
    QTest::newRow("a screen to export") << "fine" << "";
}

void TestMainWindowPlacement::exportChecks()
{
    QFETCH(QString, layout);
    QFETCH(QString, message);
    MainWindow* w = m_window.get();
    addScreens(2);
    const DeviceBaseInfo d0 = device(0);
    if (layout == QLatin1String("split")) {
        place(w->sceneViews().at(0)->getScreenScene(), {cabinetOn(&d0, 1, 0, 0, 0)});
        place(w->sceneViews().at(1)->getScreenScene(), {cabinetOn(&d0, 1, 1, 0, 0)});
    } else if (layout == QLatin1String("unwired")) {
        place(w->sceneViews().at(0)->getScreenScene(), {cabinetOn(&d0, 1, -1, 0, 0)});
    } else {
        // The second screen stays empty here. A screen without cabinets must not stop the export
        // of one that is wired.
        place(w->sceneViews().at(0)->getScreenScene(), {cabinetOn(&d0, 1, 0, 0, 0)});
    }
    // The recorder has to exist before the export starts, since the action opens its dialog inside
    // the call.
    shelltest::ModalRecorder modal(1);
    w->slot_fileExportAction();
    if (message.isEmpty()) {
        // No message: the export dialog itself is what opens.
        QCOMPARE(modal.count(), 1);
        QVERIFY(!modal.saw(QStringLiteral("请配置显示屏")));
        return;
    }
    QCOMPARE(modal.count(), 1);
    QVERIFY2(modal.saw(message), qPrintable(modal.texts().join(QLatin1Char('|'))));
}

// ---- device edit mode and the real-time send -----------------------------------------

void TestMainWindowPlacement::editModeOfTwoScreens()
{
    MainWindow* w = m_window.get();
    addScreens(2);
    const DeviceBaseInfo d0 = device(0);
    const DeviceBaseInfo d1 = device(1);
    place(w->sceneViews().at(0)->getScreenScene(), {cabinetOn(&d0, 0, 0, 0, 0)});
    place(w->sceneViews().at(1)->getScreenScene(), {cabinetOn(&d1, 0, 0, 0, 0)});
    ScreenScene* first = w->sceneViews().at(0)->getScreenScene();
    ScreenScene* second = w->sceneViews().at(1)->getScreenScene();
    DeviceControl* f0 = w->sceneViews().at(0)->deviceControl(const_cast<DeviceBaseInfo*>(&d0));
    DeviceControl* f1 = w->sceneViews().at(1)->deviceControl(const_cast<DeviceBaseInfo*>(&d1));
    QVERIFY(f0 && f1);
    QVERIFY(w->placement()->hardwareToolsEnabled());

    first->applyDeviceEditMode(f0, true);
    QVERIFY(!w->placement()->hardwareToolsEnabled());
    QVERIFY(!w->widgets().lineButtons().first()->isEnabled());
    second->applyDeviceEditMode(f1, true);
    // The first frame leaves edit mode while the second is still in it. The tools must stay
    // disabled until the last frame has left, so following the most recent call alone would enable
    // them too early here.
    first->applyDeviceEditMode(f0, false);
    QVERIFY(!w->placement()->hardwareToolsEnabled());
    second->applyDeviceEditMode(f1, false);
    QVERIFY(w->placement()->hardwareToolsEnabled());
    QVERIFY(w->widgets().lineButtons().first()->isEnabled());
}

void TestMainWindowPlacement::realTimeSendNeedsAnOnlineTarget()
{
    MainWindow* w = m_window.get();
    // A known text is put into the monitor configuration file first. Finding it unchanged at the
    // end shows that no command for the monitor server was written over it.
    QVERIFY(MonitorConfig::writeMonitorConfig(MonitorConfig::getMonitorConfigFilePath(), QStringLiteral("marker")));
    QList<CabinetData*> types{cabinetType("P2", 128, 128)};
    ScreenCreateParam param;
    param.deviceModelId = PlainModel;
    param.cabinetList = types;
    param.columnCount = 2;
    param.rowCount = 1;
    param.lineDirection = 0;
    QVERIFY(w->createNewProject(param, false, false));
    qDeleteAll(types);

    // Offline: a layout change sends nothing.
    emit w->currentScene()->signal_screenDataChanged();
    QCOMPARE(w->realTimeSender()->realTimeSendsRunning(), 0);
    // Online, but no device is online and the model takes no real-time
    // data: still nothing, and the monitor server is not paused.
    w->setOnlineMode(true);
    // The same layout change is raised again, now in online mode. The design was created offline,
    // so the mode alone changes between the two attempts, and it must not be enough to start a
    // send.
    emit w->currentScene()->signal_screenDataChanged();
    QCOMPARE(w->realTimeSender()->realTimeSendsRunning(), 0);
    QCOMPARE(monitorCommand(), QStringLiteral("marker"));
    QCOMPARE(w->statusText(), QString());
}

// The macro supplies a main() with an application object, which the widgets need. The include
// after it brings in the generated meta-object code, required because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_MAIN(TestMainWindowPlacement)
#include "tst_mainwindow_placement.moc"
