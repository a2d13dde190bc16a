// The seam restore end to end against the communication server that the
// device data adapter starts from the program folder: the main window
// online on the rig's screen, the device page's restore button, a seam file
// of cabinets on two output ports chosen in the file chooser; the restore
// and then the repeal, each with its flash save, read back from the rig's
// receiving cards (RAM and flash) and with the monitoring paused around
// them. Then the server killed during a restore: one failure message, the
// wait box gone, monitoring resumed, and the next restore works. Each queue
// command on the server, read back from the cards, and the faults of
// initialise, apply, solidify and restore on the server (card silent,
// refused, failure code, server killed). Every check is listed (qInfo).

#include "fixtures/InstantWaits.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/RigStateDiff.h"
#include "fixtures/SendTestSupport.h"

#include "AdjustRectInfo.h"
#include "CabinetAdjustKeeper.h"
#include "DeviceToolWidget.h"
#include "Dialog_Processing.h"
#include "KvToolButton.h"
#include "LineEditEx.h"
#include "MainWindowWidgets.h"
#include "PackageRequestWriteData.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "RequestLane.h"
#include "RigCoefficientAreas.h"
#include "RigModel.h"
#include "RigTarget.h"
#include "ScreenDataInEditZone.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustDataSentModel.h"
#include "SeamAdjustHWDataSaveModel.h"
#include "SeamAdjustRestoreDialog.h"
#include "SeamAreaRecord.h"
#include "SeamDataControl.h"
#include "SeamDataSerializer.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

using sendtest::Bound;

namespace {

// One id serves two roles: it is the uuid of the screen that onlineWindow() opens, and its string,
// braces included, is the base name of the seam files. The dialog is expected to find the window's
// screen name for the same string, so both uses must stay in step.
const QUuid ScreenId = QUuid(QStringLiteral("{5eaa0001-0000-4000-8000-0000000000e2}"));

// Logs one finished step. The checking macros leave the test function on failure, so a line
// printed here means that the checks before it in that function have passed.
void check(const char* what)
{
    qInfo("check: %s", what);
}

// One rectangle to be put in a seam file, with the receiving card it belongs to. The port is not
// stored here: writeFile() copies it from m_device.
struct FileRect
{
    int out;
    int card;
    QRect rect;
    // Factor on the 2048 scale of the cards. 0.8 is read back as 1638 after a repeal, since 2048 x
    // 0.8 = 1638.4 and the fraction is cut off, while a restore puts 2048 there whatever this
    // value is.
    float value;
};

} // namespace

// Qt Test runs the slots in the order of their declaration on one object, and nothing here resets
// the rig between them. What one test writes to a card is still there for the next, so the cards
// each test picks and the strictness of its comparisons depend on this order.
class TestEndToEndSeamRestore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void restoreAndRepealOnTheCards();
    void flashOnlyOnTheFileCards();
    void serverKilledDuringARestore();
    void queueCommandsOnTheServer();
    void faultsOnTheServer_data();
    void faultsOnTheServer();
    void hostileFilesAreRefused_data();
    void hostileFilesAreRefused();

private:
    MainWindow* onlineWindow();
    SeamAdjustRestoreDialog* openDialog(MainWindow* window);
    QString writeFile(const QList<FileRect>& rects);
    // "x,y wxh:coefficient[/mode]" of one receiving card's rectangles (the
    // mode word when the record had one), in RAM, the user copy (Flash) or
    // the factory copy (Factory).
    QString areasOf(int out, int card, RigStore::Image image = RigStore::Ram);
    // The adjust state byte, the correction switch and the gamma table of a card.
    int adjustStateOf(int out, int card);
    QByteArray gammaOf(int out, int card);
    int switchOf(int out, int card);
    // Returns null when any step fails. The caller supplies the directory and declares it before
    // the rig, so that the state file the rig is attached to is removed only after the rig is
    // gone.
    std::unique_ptr<Rig> rigCopy(QTemporaryDir& dir);
    // False means that the dialog was still busy when the time ran out.
    bool settle(SeamAdjustRestoreDialog* dialog);
    RigStateDiff::Snapshot state();

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    // Null until initTestCase() has run. No test deletes it; cleanupTestCase() hands the program
    // folder to stopAdapter() instead.
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<DeviceBaseInfo> m_device;
    std::vector<std::unique_ptr<CabinetInfo>> m_cabinets;
    // Keeps a list of the waits that were asked for, so a test can check that a certain wait took
    // place.
    InstantWaits m_clock;
};

// Runs once before the tests. A failed check here keeps Qt Test from running any of them, so the
// tests can rely on a linked adapter and a device that is not null.
void TestEndToEndSeamRestore::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    // Sends QStandardPaths to its test locations, so that the run does not read or change the
    // settings of the user who starts it.
    QStandardPaths::setTestModeEnabled(true);
    // Windows are closed and built anew during the run. By default, closing the last visible one
    // would ask the application to quit.
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_folder.create(AdapterTest::defaultRigText()));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    QVERIFY(!m_folder.servers().isEmpty());
    check("the adapter started HalvServerProvider from the program folder and registered");
    // The pattern for every device in these tests: cabinets copy it, so they all carry port COM3,
    // the same port that the RigTarget addresses name when a card is read back.
    m_device = std::make_unique<DeviceBaseInfo>(0x0101, QStringLiteral("COM3"), 0, true, 4);
    m_device->setDevOnlineState(1);
}

// The window goes first, while the adapter it works with is still running, and the adapter is
// stopped after that. The empty answerers replace those the tests installed, whose captures refer
// to locals of functions that have returned.
void TestEndToEndSeamRestore::cleanupTestCase()
{
    m_window.reset();
    // Objects given to deleteLater() normally wait for an event loop. Sending their delete events
    // now gets them destroyed before the adapter stops.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    SystemConfigManager::deleteInstance();
}

// The rig's screen as the hardware holds it: three cabinets of 128 x 128 on
// output 0 (cards 0 to 2) and two on output 1 (cards 0 and 1); card 3 of
// output 0 is a neighbour the screen does not hold.
MainWindow* TestEndToEndSeamRestore::onlineWindow()
{
    // The previous window and what it left for deferred deletion go before the new one is built,
    // so two windows never share the adapter. Its dialogs go with it as its children, which makes
    // earlier dialog pointers invalid after this call.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    // Plain input for the open call. This function keeps ownership of the screen, the device and
    // the cabinets and frees them itself below.
    ScreenDataInEditZone* screen = new ScreenDataInEditZone;
    screen->uuid = ScreenId;
    auto* device = new DeviceBaseInfo(*m_device);
    screen->devicePoints.insert(device, QPoint());
    const struct
    {
        // Left to right the cabinets cover x = 0 to 640 in steps of 128, but the wiring does not
        // follow that order: output 1 holds the third and the fifth. A mix-up of position and
        // wiring therefore ends on a different card and shows when the cards are read.
        int x, out, card;
    } cabinets[] = {{0, 0, 0}, {128, 0, 1}, {256, 1, 0}, {384, 0, 2}, {512, 1, 1}};
    for (const auto& c : cabinets) {
        auto* cabinet = new CabinetInfo(128, 128);
        cabinet->setPositionX(c.x);
        *cabinet->getDeviceInfo() = *m_device;
        cabinet->setPortID(static_cast<signed char>(c.out));
        cabinet->setUnConnectID(static_cast<unsigned short>(c.card));
        screen->cabinets << cabinet;
    }
    // The adapter fills the list with objects that this function must free, hence the qDeleteAll()
    // after the open call.
    QList<DeviceBaseInfo*> known;
    m_adapter->updateDeviceList(&known);
    // What the start window hands over: the server's devices, then its screens.
    QList<DeviceBaseInfo> values;
    for (const DeviceBaseInfo* d : qAsConst(known))
        values << *d;
    m_window->takeOnlineDevices(values);
    const bool opened = m_window->openOnlineScreenConfig({screen}, known);
    // The cabinets are deleted and their list is emptied before the screen goes, so the screen is
    // never destroyed with pointers to freed cabinets. The window has to manage without all of
    // these once openOnlineScreenConfig() has returned.
    for (CabinetInfo* cabinet : qAsConst(screen->cabinets))
        delete cabinet;
    screen->cabinets.clear();
    delete screen;
    delete device;
    qDeleteAll(known);
    // A window is handed out only when the screen opened and the adapter has finished updating its
    // devices. On failure the result is null, while m_window still holds the window until the next
    // call or the cleanup.
    if (!opened || !QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
        return nullptr;
    return m_window.get();
}

// Builds one keeper for each rectangle, turns them into JSON and writes that as a .saj file. The
// name comes from ScreenId alone, so each call replaces the file of the call before. A failed
// write is only logged and the path is returned all the same; the test then notices it in the
// dialog.
QString TestEndToEndSeamRestore::writeFile(const QList<FileRect>& rects)
{
    QList<CabinetAdjustKeeper*> keepers;
    for (const FileRect& r : rects) {
        CabinetInfo cabinet(128, 128);
        *cabinet.getDeviceInfo() = *m_device;
        cabinet.setPortID(static_cast<signed char>(r.out));
        cabinet.setUnConnectID(static_cast<unsigned short>(r.card));
        auto* keeper = new CabinetAdjustKeeper(&cabinet);
        keeper->addRect(new AdjustRectInfo(r.rect, r.value));
        keepers << keeper;
    }
    QByteArray json;
    SeamDataSerializer::saveKeepers(keepers, json);
    qDeleteAll(keepers);
    const QString path = m_files.filePath(ScreenId.toString() + QStringLiteral(".saj"));
    QString error;
    if (!SeamDataSerializer::writeSajFile(json, path, &error))
        qWarning("%s", qPrintable(error));
    return path;
}

// Puts a card's areas into one string so that a single comparison covers position, size,
// coefficient and mode word, and a failure shows them all. A record of 128 x 1 at (0, 5) with 1843
// and mode 0x5000 gives "0,5 128x1:1843/5000". Several areas are joined by spaces in the order the
// card returns them.
QString TestEndToEndSeamRestore::areasOf(int out, int card, RigStore::Image image)
{
    const AdapterTest::CardAreas held
        = AdapterTest::peekAreas(m_folder, RigTarget::cardSpace(QStringLiteral("COM3"), 0, out, card), 0, 0, image);
    // A failed read must not look like a card without areas, which gives an empty string and is a
    // result the tests compare with.
    if (!held.ok)
        return QStringLiteral("(no rig)");
    QStringList parts;
    for (const auto& a : held.areas) {
        QString part = QStringLiteral("%1,%2 %3x%4:%5")
                           .arg(a.rect.x())
                           .arg(a.rect.y())
                           .arg(a.rect.width())
                           .arg(a.rect.height())
                           .arg(a.matrix[0]);
        // Mode 0 is left out, so records written without a mode word read as plain "x,y
        // wxh:value". Others appear as four lower-case hex digits.
        if (a.mode != 0)
            part += QStringLiteral("/%1").arg(a.mode, 4, 16, QLatin1Char('0'));
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// Gives a second Rig on a copy of the state, so reading it cannot disturb the file the running
// server works with. The flush comes first because the copy can only show what the server has
// written out; exactly one server must answer it.
std::unique_ptr<Rig> TestEndToEndSeamRestore::rigCopy(QTemporaryDir& dir)
{
    if (AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}}) != 1)
        return nullptr;
    const QString copy = dir.filePath(QStringLiteral("state.json"));
    // QFile::copy() does not overwrite, so a copy left in the directory would make the next call
    // fail.
    QFile::remove(copy);
    if (!QFile::copy(m_folder.statePath(), copy))
        return nullptr;
    auto rig = std::make_unique<Rig>();
    if (!rig->load(m_folder.rigPath()) || !rig->attachStateFile(copy))
        return nullptr;
    return rig;
}

// -1 stands for "no rig could be read" and cannot be mistaken for the states the tests compare
// with, 0 and 0xAA.
int TestEndToEndSeamRestore::adjustStateOf(int out, int card)
{
    QTemporaryDir dir;
    std::unique_ptr<Rig> rig = rigCopy(dir);
    return rig ? RigCoefficientAreas::adjustState(*rig, RigTarget::cardSpace(QStringLiteral("COM3"), 0, out, card))
               : -1;
}

QByteArray TestEndToEndSeamRestore::gammaOf(int out, int card)
{
    return AdapterTest::peek(m_folder, RigTarget::cardSpace(QStringLiteral("COM3"), 0, out, card),
                             RigModel::GammaTableAt, RigModel::GammaTableSize);
}

// -1 covers both a rig that could not be read and an empty answer.
int TestEndToEndSeamRestore::switchOf(int out, int card)
{
    QTemporaryDir dir;
    std::unique_ptr<Rig> rig = rigCopy(dir);
    if (!rig)
        return -1;
    const QByteArray value = rig->peek(RigTarget::cardSpace(QStringLiteral("COM3"), 0, out, card), 0x02000051, 1);
    // The cast keeps a high byte positive. Where char is signed, 0xFF would otherwise come out as
    // -1 and look like a failed read.
    return value.isEmpty() ? -1 : quint8(value.at(0));
}

// Opens the dialog the way a user does. It gives null when the button is missing or disabled, or
// when the click produced no dialog. findChild() takes the first match, so a window should hold
// one restore dialog at a time; the tests build a new window before they open another.
SeamAdjustRestoreDialog* TestEndToEndSeamRestore::openDialog(MainWindow* window)
{
    KvToolButton* button = window->widgets().deviceToolWidget()->getApertureRecoverBtn();
    if (!button || !button->isEnabled())
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    return window->findChild<SeamAdjustRestoreDialog*>();
}

// Keeps the event loop turning until the dialog is idle, which lets replies and timers through. It
// returns at once if the dialog is not busy, so callers check isBusy() first where the start
// itself matters.
bool TestEndToEndSeamRestore::settle(SeamAdjustRestoreDialog* dialog)
{
    return QTest::qWaitFor([dialog] { return !dialog->isBusy(); }, 60000);
}

void TestEndToEndSeamRestore::restoreAndRepealOnTheCards()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    QCOMPARE(window->onlineDeviceList().size() > 0, true);
    check("the main window is online on the rig's screen");

    // Collects the texts of the message boxes. It exists before the dialog opens, so an unexpected
    // message while the file is loaded is caught as well.
    sendtest::Boxes boxes;
    SeamAdjustRestoreDialog* dialog = openDialog(window);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    check("the device page's restore button opened the restore dialog");

    // Two cards on output 0 and one on output 1, with a top row, a bottom row and a right column
    // of a 128 x 128 cabinet. Factors on both sides of 1.0 make the repeal tell the three cards
    // apart: 1638, 2252 and 1945.
    const QString path = writeFile({{0, 0, QRect(0, 0, 128, 1), 0.8f},
                                    {0, 1, QRect(0, 127, 128, 1), 1.1f},
                                    {1, 0, QRect(127, 0, 1, 128), 0.95f}});
    QString askedFilter;
    // The answerer refers to path and askedFilter by reference and is good only as long as this
    // function runs. A test that clicks the browse button has to install its own first.
    ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion& q) {
        askedFilter = q.filter;
        return path;
    });
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    QCOMPARE(askedFilter, QStringLiteral("file (*.saj)"));
    QCOMPARE(dialog->filePathEdit()->text(), path);
    QVERIFY(!dialog->screenNameEdit()->text().isEmpty());
    QCOMPARE(dialog->screenNameEdit()->text(), window->screenNameMap().value(ScreenId.toString()));
    QVERIFY(!dialog->isMatchAreaShown());
    QVERIFY(dialog->restoreButton()->isEnabled());
    QVERIFY(boxes.texts().isEmpty());
    check("the seam file chosen through the file chooser names the window's screen and its devices");

    // Emptied so that the stop command seen after the click can only come from this restore.
    sendtest::clearMonitorCommand();
    QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
    // Checked right after the click and before settle() turns the event loop: busy state, wait box
    // and stop command have to be in place when the click handler returns.
    QVERIFY(dialog->isBusy());
    QVERIFY(dialog->processingDialog()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    check("the restore shows its wait box and paused the monitoring");
    QVERIFY(settle(dialog));
    // Comparing the whole list also proves the number of messages: one for the restore, and none
    // of its own for the save to flash.
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("还原亮暗线成功.")});
    QVERIFY(!dialog->processingDialog()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(m_clock.waits.contains(14000));
    check("one result, \"还原亮暗线成功.\", the wait box closed, monitoring resumed");
    // The file's rectangles back at 1.0 (2048) on those cards, in RAM and in
    // the user copy: the card sets what it is sent.
    QCOMPARE(areasOf(0, 0), QStringLiteral("0,0 128x1:2048"));
    QCOMPARE(areasOf(0, 1), QStringLiteral("0,127 128x1:2048"));
    QCOMPARE(areasOf(1, 0), QStringLiteral("127,0 1x128:2048"));
    QCOMPARE(areasOf(0, 0, RigStore::Flash), QStringLiteral("0,0 128x1:2048"));
    QCOMPARE(areasOf(0, 1, RigStore::Flash), QStringLiteral("0,127 128x1:2048"));
    QCOMPARE(areasOf(1, 0, RigStore::Flash), QStringLiteral("127,0 1x128:2048"));
    // Card 2 of output 0 belongs to the screen but not to the file. It has no areas yet because
    // this test runs before the one that restores it.
    QCOMPARE(areasOf(0, 2), QString());
    check("the cards hold 2048 (1.0) at the file's rectangles, in RAM and after the save in flash");

    // Clearing the list lets the next comparison see only the refusal. It is given during the
    // click, so no settle() is needed.
    boxes.clear();
    QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("请先进行撤销操作.")});
    boxes.clear();
    QTest::mouseClick(dialog->repealButton(), Qt::LeftButton);
    // The last command was the resume that ended the restore, so finding a stop here shows that
    // the repeal paused the monitoring again.
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    QVERIFY(settle(dialog));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("撤销亮暗线成功.")});
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    // The file's own factors come back with the fraction cut off: 2048 x 0.8 = 1638.4 gives 1638,
    // 2048 x 1.1 = 2252.8 gives 2252 and 2048 x 0.95 = 1945.6 gives 1945. Rounding would give 2253
    // and 1946 for the last two.
    QCOMPARE(areasOf(0, 0), QStringLiteral("0,0 128x1:1638"));
    QCOMPARE(areasOf(0, 1, RigStore::Flash), QStringLiteral("0,127 128x1:2252"));
    QCOMPARE(areasOf(1, 0, RigStore::Flash), QStringLiteral("127,0 1x128:1945"));
    check("a second restore is refused; the repeal leaves trunc(2048 x v) in RAM and flash");

    // WA_DeleteOnClose deletes through the event loop, not inside close(). The QPointer turns null
    // when that has happened, hence the wait.
    QPointer<SeamAdjustRestoreDialog> gone(dialog);
    dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(gone.isNull(), Bound);
    check("the dialog frees itself when closed");
}

RigStateDiff::Snapshot TestEndToEndSeamRestore::state()
{
    return AdapterTest::rigState(m_folder);
}

// A neighbour on output 0 that the file does not name holds a seam in RAM
// (a session closed with "Close only"); restore and repeal, from the device
// page, change the rig's whole state on the file's three cards alone, the
// neighbour's seam staying out of flash.
void TestEndToEndSeamRestore::flashOnlyOnTheFileCards()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    {
        // The lane is a child of this owner and ends with the block, so the hand-made write has
        // its own lane and that lane is gone before the dialog opens.
        QObject owner;
        auto* lane = new RequestLane(m_adapter->serverProxy(), &owner);
        // 1843 is 2048 x 0.9 with the fraction cut off. The value and the mode 0x5000 differ from
        // what restore and repeal write for the file, so the neighbour's seam can be recognised
        // afterwards.
        const QByteArray record = SeamAreaRecord::full(QRect(0, 5, 128, 1), 1843, 0x5000);
        bool answered = false;
        bool taken = false;
        lane->send(new PackageRequestWriteData(QStringLiteral("COM3"), 0xFE, 0, 1, 0, 3, 0x0100, 0x0024, 0, 2000,
                                               QStringLiteral("UnsavedSeam"), false, record, record.size()),
                   [&](const RequestReply& reply) {
                       answered = true;
                       taken = reply.succeeded();
                   });
        // The reply arrives through the event loop. The wait must end inside this block because
        // the callback writes to its locals.
        QVERIFY(QTest::qWaitFor([&] { return answered; }, Bound));
        QVERIFY(taken);
    }
    // The starting point the test depends on: the seam is in RAM and not in flash. A save that
    // reached this card would carry it over and show at the end.
    QCOMPARE(areasOf(0, 3), QStringLiteral("0,5 128x1:1843/5000"));
    QCOMPARE(areasOf(0, 3, RigStore::Flash), QString());
    check("a neighbour the file does not name holds a seam in RAM only");

    sendtest::Boxes boxes;
    SeamAdjustRestoreDialog* dialog = openDialog(window);
    QVERIFY(dialog);
    const QString path = writeFile(
        {{0, 0, QRect(0, 0, 128, 1), 0.8f}, {0, 1, QRect(0, 127, 128, 1), 1.1f}, {1, 0, QRect(127, 0, 1, 128), 0.95f}});
    ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion&) { return path; });
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    QVERIFY(dialog->restoreButton()->isEnabled());
    // The coefficient area of the three file cards must change in both images; the listed
    // registers may change. A change anywhere else in the rig, card 3 of output 0 included, is
    // reported.
    RigStateDiff::Expect expect;
    for (const auto& card : {QPair<int, int>(0, 0), QPair<int, int>(0, 1), QPair<int, int>(1, 0)}) {
        const QString target = RigTarget::cardSpace(QStringLiteral("COM3"), 0, card.first, card.second).toString();
        expect.must(target, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize, RigStateDiff::Both);
        expect.may(target, RigCoefficientAreas::AreaRegister, 64);
        expect.may(target, RigCoefficientAreas::StoreRegister, 1);
        expect.may(target, RigCoefficientAreas::AdjustStateAt, 1);
    }
    // The order matters, as a repeal needs a restore before it. Each round changes the data for
    // certain: card 0 of output 0 goes to 2048 with the restore and to 1638 with the repeal, so
    // the required change is there both times.
    for (PushButtonEx* button : {dialog->restoreButton(), dialog->repealButton()}) {
        // Taken anew for each button, so the repeal is compared with the state the restore left
        // and not with the start of the test.
        const RigStateDiff::Snapshot before = state();
        QVERIFY2(before.ok, qPrintable(before.why));
        boxes.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(settle(dialog));
        QCOMPARE(boxes.texts().size(), 1);
        // The two success messages differ only in front of this ending, so one check serves both
        // rounds.
        QVERIFY2(boxes.texts().first().endsWith(QStringLiteral("成功.")), qPrintable(boxes.texts().first()));
        const QString why = RigStateDiff::check(before, state(), expect);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    QCOMPARE(areasOf(0, 3, RigStore::Flash), QString());
    QCOMPARE(areasOf(0, 3), QStringLiteral("0,5 128x1:1843/5000"));
    check("restore and repeal changed the file's cards alone; the neighbour's seam is not in flash");
    dialog->close();
}

void TestEndToEndSeamRestore::serverKilledDuringARestore()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    sendtest::Boxes boxes;
    SeamAdjustRestoreDialog* dialog = openDialog(window);
    QVERIFY(dialog);
    // Cards that the earlier tests left without areas. The exact comparison at the end relies on
    // it: each card must hold the one rectangle of this file and nothing more.
    const QString path = writeFile({{0, 2, QRect(0, 0, 128, 1), 0.9f}, {1, 1, QRect(0, 0, 128, 1), 0.9f}});
    ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion&) { return path; });
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    // The first record is never answered; the server goes while it waits.
    QVERIFY(AdapterTest::armFault(R"({"kind":"silence","select":{"tag":"RestoreAreaAdjustMatrix"}})") > 0);
    QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
    QVERIFY(dialog->isBusy());
    // Waits until the log shows the record together with the fault applied to it. Only then has
    // the server taken the request and kept silent, so the kill falls into the wait for the reply
    // and not before the sending.
    QVERIFY(QTest::qWaitFor(
        [] {
            for (const RigLogEntry& e : AdapterTest::requestLog()) {
                if (e.request.tag == QLatin1String("RestoreAreaAdjustMatrix") && !e.faults.isEmpty())
                    return true;
            }
            return false;
        },
        Bound));
    m_folder.killServers();
    QVERIFY(settle(dialog));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("还原亮暗线失败.")});
    QVERIFY(!dialog->processingDialog()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    // 1 is the state in which a restore can still be started. The record was never answered, so
    // the dialog must not count it as restored and offer a repeal.
    QCOMPARE(dialog->restoreState(), 1);
    check("the server killed during a restore: one failure message, the wait box gone, monitoring resumed");

    // The server back, the next restore works.
    dialog->close();
    // The link has to be back before onlineWindow() asks the adapter for its devices. No
    // clearFaults is sent: the next restore uses the same tag and must succeed, so the fault has
    // to be gone with the killed server.
    QVERIFY(m_adapter->reconnectServer(m_folder.serverPath()));
    window = onlineWindow();
    QVERIFY(window);
    dialog = openDialog(window);
    QVERIFY(dialog);
    // The file answerer from the first half is still installed and path is still in scope, so the
    // same file is chosen again.
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    boxes.clear();
    QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
    QVERIFY(settle(dialog));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("还原亮暗线成功.")});
    QCOMPARE(areasOf(0, 2, RigStore::Flash), QStringLiteral("0,0 128x1:2048"));
    QCOMPARE(areasOf(1, 1, RigStore::Flash), QStringLiteral("0,0 128x1:2048"));
    check("with the server back, the next restore works");
}

// The queue's commands through the adapter's proxy, each checked in the rig.
void TestEndToEndSeamRestore::queueCommandsOnTheServer()
{
    // The vector owns the cabinets and the list lends them to the model. It is declared first and
    // therefore destroyed last, after the model and the control that work with them.
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;
    QList<CabinetInfo*> list;
    for (int i = 0; i < 2; ++i) {
        // Two cabinets of 64 x 32 side by side, on card 0 of output 0 and card 0 of output 1. A
        // command that reaches only one output port shows up in the other card.
        auto cabinet = std::make_unique<CabinetInfo>(64, 32);
        *cabinet->getDeviceInfo() = *m_device;
        cabinet->setPositionX(i * 64);
        cabinet->setPortID(static_cast<signed char>(i));
        cabinet->setUnConnectID(0);
        list << cabinet.get();
        cabinets.push_back(std::move(cabinet));
    }
    SeamAdjustDataModel model(list, {});
    // The zones picked with getRectZoneList() further down are set up here.
    model.resetRectZones();
    SeamAdjustDataSentModel sent;
    SeamAdjustHWDataSaveModel saved;
    SeamDataControl control(&model, &sent, &saved, m_adapter->serverProxy());
    // Runs one command and tells whether it ended as it should. The spy is connected before the
    // start, so an ending sent during the start is counted too. After the expected number of
    // endings the link is drained and the count is compared again, so one ending too many fails as
    // well. Argument 1 of the last signal is the success flag.
    auto runs = [this, &control](auto signal, auto start, int endings = 1) {
        QSignalSpy spy(&control, signal);
        if (!start())
            return false;
        if (!QTest::qWaitFor([&spy, endings] { return spy.count() >= endings; }, 60000))
            return false;
        // Another ending could only come from a reply still out on the link.
        if (!AdapterTest::settleLink(m_adapter, 60000))
            return false;
        return spy.count() == endings && spy.last().at(1).toBool();
    };
    // The cards start with the rig's non-linear curve, not the queue's straight line.
    QVERIFY(RigModel::defaultGammaTable() != SeamAreaRecord::linearGammaTable());
    // The starting table has to differ from the linear one, or the write and the way back could
    // not be told apart below.
    QCOMPARE(gammaOf(0, 0), RigModel::defaultGammaTable());
    // An initialisation reports twice, once for the table reads and once for the switch, hence 2
    // endings.
    QVERIFY(runs(&SeamDataControl::signal_initializeFinished, [&] { return control.initialize(); }, 2));
    QCOMPARE(control.readGammaTables(),
             (QList<QByteArray>{RigModel::defaultGammaTable(), RigModel::defaultGammaTable()}));
    QCOMPARE(switchOf(0, 0), 1);
    QCOMPARE(switchOf(1, 0), 1);
    check("initialise read each target's (non-linear) gamma table and switched the correction on, in the rig");

    // This has to follow the initialisation: recoverInitialize() brings back the tables that were
    // read there.
    QVERIFY(runs(&SeamDataControl::signal_writeGammaTableFinished, [&] { return control.writeGammaTable(true); }));
    QCOMPARE(gammaOf(0, 0), SeamAreaRecord::linearGammaTable());
    QCOMPARE(gammaOf(1, 0), SeamAreaRecord::linearGammaTable());
    QVERIFY(runs(&SeamDataControl::signal_recoverInitializeFinished, [&] { return control.recoverInitialize(); }));
    QCOMPARE(gammaOf(0, 0), RigModel::defaultGammaTable());
    QCOMPARE(gammaOf(1, 0), RigModel::defaultGammaTable());
    check("the linear table written, then each card's own table written back");

    model.getRectZoneList().at(0)->setSeamTarget(SeamAdjustDataInLine::RightBorder);
    model.applyValueToTargets(1.1f);
    // The factor goes in twice. The model's value gives the coefficient, 2048 x 1.1 = 2252, while
    // the control's value shows in the low 12 bits of the mode word: 2252 is 0x8cc, so 0x5000
    // becomes 0x58cc.
    control.setCurrentAdjustValue(1.1);
    QVERIFY(runs(&SeamDataControl::signal_applyFinished, [&] { return control.applySelectedSeamData(); }));
    // Kept as the reference for the rest of the test: each later load from flash or factory has to
    // bring back exactly this string.
    const QString applied = areasOf(0, 0);
    // 0x5000 + (2252 AND 0x0FFF): the card keeps the 45-byte form's mode word.
    QVERIFY2(applied.endsWith(QStringLiteral(":2252/58cc")), qPrintable(applied));
    check("apply wrote the right seam of cabinet 1 with 2048 x 1.1 and its mode word");

    // Both copies are filled before anything is erased. The erases then change RAM alone, so each
    // load has something to bring back that RAM no longer holds.
    QVERIFY(runs(&SeamDataControl::signal_saveToFlashFinished, [&] { return control.saveSentDataToFlash(); }));
    QCOMPARE(areasOf(0, 0, RigStore::Flash), applied);
    QVERIFY(runs(&SeamDataControl::signal_saveToFactoryFinished, [&] { return control.saveToFactory(); }));
    QCOMPARE(areasOf(0, 0, RigStore::Factory), applied);
    check("solidify into the user and the factory copy: both hold the rectangle");

    // Erase selected: the seam still marked goes back to 1.0 with its own mode word.
    QVERIFY(runs(&SeamDataControl::signal_eraseSelectSeamEffectFinished,
                 [&] { return control.eraseSelectedSeamEffect(); }));
    const QString selectedErased = areasOf(0, 0);
    QVERIFY2(selectedErased.endsWith(QStringLiteral(":2048/5800")), qPrintable(selectedErased));
    // The factory copy must survive the erase. Otherwise the load that follows would prove
    // nothing.
    QCOMPARE(areasOf(0, 0, RigStore::Factory), applied);
    QVERIFY(runs(&SeamDataControl::signal_recoverToFactoryFinished, [&] { return control.recoverToFactory(); }));
    QCOMPARE(areasOf(0, 0), applied);
    check("erase selected put 2048 back; loading the factory copy brought the rectangle back");

    QVERIFY(runs(&SeamDataControl::signal_eraseSeamEffectFinished, [&] { return control.eraseAllSeamEffect(); }));
    // Erase all writes the same 2048 as erase selected but under another mode word, 0xf800 in
    // place of 0x5800, so the two commands can be told apart on the card.
    const QString erased = areasOf(0, 0);
    QVERIFY2(erased.endsWith(QStringLiteral(":2048/f800")), qPrintable(erased));
    QVERIFY(runs(&SeamDataControl::signal_recoverToUserFinished, [&] { return control.recoverToUser(); }));
    QCOMPARE(areasOf(0, 0), applied);
    check("erase all put 2048 back; loading the user copy brought the rectangle back");

    QVERIFY(runs(&SeamDataControl::signal_closeAdjustFinished, [&] { return control.closeAdjust(); }));
    // The targets are those of the last solidify of the sent copy: output 0 only.
    QCOMPARE(adjustStateOf(0, 0), 0xAA);
    QCOMPARE(adjustStateOf(1, 0), 0);
    check("close adjust left the closed state on the target cards");
}

// Each row is one command with one fault on the package it depends on. Four commands with silence,
// refusal and failure code make 12 rows, and the killed server adds one for each command but
// restore, which makes 15.
void TestEndToEndSeamRestore::faultsOnTheServer_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("kill");
    const struct
    {
        const char* command;
        const char* tag;
    } commands[] = {{"initialise", "ReadGammaTable"},
                    {"apply", "SetAreaAdjustMatrix"},
                    {"solidify", "SaveToFlash"},
                    {"restore", "RestoreAreaAdjustMatrix"}};
    for (const auto& c : commands) {
        // The part of the fault that picks the package. Put behind the kind it gives, for example,
        // {"kind":"silence","select":{"tag":"SaveToFlash"}}.
        const QByteArray select = QByteArray(R"("select":{"tag":")") + c.tag + R"("})";
        const QByteArray name(c.command);
        QTest::newRow(name + ", card silent") << c.command << QByteArray(R"({"kind":"silence",)" + select + "}")
                                              << false;
        QTest::newRow(name + ", refused") << c.command << QByteArray(R"({"kind":"refuse",)" + select + "}") << false;
        QTest::newRow(name + ", failure code")
            << c.command << QByteArray(R"({"kind":"reply","ack":1,)" + select + "}") << false;
        // The restore's own killed row is serverKilledDuringARestore.
        if (name != "restore")
            QTest::newRow(name + ", server killed")
                << c.command << QByteArray(R"({"kind":"silence",)" + select + "}") << true;
    }
}

// Each fault ends its command once: the control's one false signal, or in
// the restore dialog one failure message with the wait box hidden and the
// monitoring resumed; the cards hold what they held; the next run works.
void TestEndToEndSeamRestore::faultsOnTheServer()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, fault);
    QFETCH(bool, kill);
    // Solidify and restore are tested through the dialog, because a click on its restore button
    // runs both: first the writes, then the save. Initialise and apply are called on the control
    // directly.
    const bool inDialog = command == QLatin1String("solidify") || command == QLatin1String("restore");
    // The rows share the server, so a fault or a log entry of the row before would still count. An
    // old entry would let logged() answer true before this row has sent anything.
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    QVERIFY(AdapterTest::clearRequestLog());
    auto logged = [](const QString& tag) {
        for (const RigLogEntry& e : AdapterTest::requestLog())
            if (e.request.tag == tag)
                return true;
        return false;
    };
    // Reconnecting alone is not enough: the next command needs the adapter to report the link as
    // up.
    auto serverBack = [this] {
        return m_adapter->reconnectServer(m_folder.serverPath())
               && QTest::qWaitFor([this] { return m_adapter->isServerConnected(); }, Bound);
    };

    if (inDialog) {
        // Read before the dialog is opened and kept as text. Earlier tests have left areas on
        // these cards, so the check is "same as before" and not "empty".
        const QString ramBefore = areasOf(1, 0) + QLatin1Char('|') + areasOf(1, 1);
        const QString flashBefore
            = areasOf(1, 0, RigStore::Flash) + QLatin1Char('|') + areasOf(1, 1, RigStore::Flash);
        MainWindow* window = onlineWindow();
        QVERIFY(window);
        sendtest::Boxes boxes;
        SeamAdjustRestoreDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        const QString path = writeFile({{1, 0, QRect(0, 0, 128, 1), 0.9f}, {1, 1, QRect(0, 2, 128, 1), 0.9f}});
        ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion&) { return path; });
        QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
        // Armed only after the file has been chosen, so opening the window and loading the file
        // run without faults and the restore is what meets it.
        QVERIFY(AdapterTest::armFault(fault) > 0);
        sendtest::clearMonitorCommand();
        QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
        QVERIFY(dialog->isBusy());
        if (kill) {
            // Killed while the silent package waits.
            const QString tag = command == QLatin1String("solidify") ? QStringLiteral("SaveToFlash")
                                                                      : QStringLiteral("RestoreAreaAdjustMatrix");
            QVERIFY(QTest::qWaitFor([&] { return logged(tag); }, Bound));
            m_folder.killServers();
        }
        QVERIFY(settle(dialog));
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("还原亮暗线失败.")});
        QVERIFY(!dialog->processingDialog()->isVisible());
        QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
        // Failed writes leave the dialog where it was; a failed save after
        // good writes leaves it restored (the cards' RAM holds the restore).
        const int stateAfter = command == QLatin1String("restore") ? 1 : 0;
        // With restore as the faulty command no write counts and the state stays 1. With solidify
        // the writes went through and only the save failed, so the state is 0 and the repeal is
        // what can run next.
        QCOMPARE(dialog->restoreState(), stateAfter);
        // After a kill the window is built anew and its dialog starts without a restore, so the
        // file must be chosen again. Without a kill the same dialog is kept, because its restored
        // state is what the repeal works from.
        if (kill) {
            dialog->close();
            QVERIFY(serverBack());
            window = onlineWindow();
            QVERIFY(window);
            dialog = openDialog(window);
            QVERIFY(dialog);
            QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
        } else {
            QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
        }
        QCOMPARE(areasOf(1, 0, RigStore::Flash) + QLatin1Char('|') + areasOf(1, 1, RigStore::Flash), flashBefore);
        // RAM is compared only when the writes failed. After a failed save it rightly holds the
        // restored 2048 and differs from the start.
        if (stateAfter == 1)
            QCOMPARE(areasOf(1, 0) + QLatin1Char('|') + areasOf(1, 1), ramBefore);
        check("a failed restore or save: one failure message, wait box hidden, monitoring resumed, flash unchanged");

        // The next run works: a restore where nothing was restored, else the repeal.
        boxes.clear();
        // A failed save without a kill leaves the dialog restored and goes to the repeal. A failed
        // restore, or a new dialog after a kill, starts with a restore.
        if (stateAfter == 1 || kill) {
            QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
            QVERIFY(settle(dialog));
            QCOMPARE(boxes.texts(), QStringList{QStringLiteral("还原亮暗线成功.")});
            const QString flash = areasOf(1, 1, RigStore::Flash);
            // Only the end of the string is compared, since this card may still hold areas of
            // earlier tests, such as the row at (0, 0) from the test with the killed server. The
            // row of this file is at (0, 2).
            QVERIFY2(flash.endsWith(QStringLiteral("0,2 128x1:2048")), qPrintable(flash));
        } else {
            QTest::mouseClick(dialog->repealButton(), Qt::LeftButton);
            QVERIFY(settle(dialog));
            QCOMPARE(boxes.texts(), QStringList{QStringLiteral("撤销亮暗线成功.")});
            const QString flash = areasOf(1, 1, RigStore::Flash);
            // The repeal puts back the file's 0.9, and 2048 x 0.9 = 1843.2 is cut to 1843.
            QVERIFY2(flash.endsWith(QStringLiteral("0,2 128x1:1843")), qPrintable(flash));
        }
        QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
        dialog->close();
        check("the next run works");
        // The rest of the function is for initialise and apply, which need no window.
        return;
    }

    // The control on its own (the seam window's road), two output ports.
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;
    QList<CabinetInfo*> list;
    for (int i = 0; i < 2; ++i) {
        auto cabinet = std::make_unique<CabinetInfo>(64, 32);
        *cabinet->getDeviceInfo() = *m_device;
        // Both cabinets are on output 1, cards 0 and 1, the cards that the checks below read.
        cabinet->setPositionX(i * 64);
        cabinet->setPortID(1);
        cabinet->setUnConnectID(static_cast<unsigned short>(i));
        list << cabinet.get();
        cabinets.push_back(std::move(cabinet));
    }
    auto model = std::make_unique<SeamAdjustDataModel>(list, QMap<DeviceBaseInfo*, QPoint>());
    model->resetRectZones();
    // Zone 1 lies on the second cabinet, so the result is read from card 1.
    model->getRectZoneList().at(1)->setSeamTarget(SeamAdjustDataInLine::BottomBorder);
    model->applyValueToTargets(0.95f);
    SeamAdjustDataSentModel sent;
    SeamAdjustHWDataSaveModel saved;
    // Held by pointer because a kill needs this control destroyed and another one built in the
    // same place. The lambdas below refer to the pointer and not to the object, so they go on
    // working with the new one.
    auto control = std::make_unique<SeamDataControl>(model.get(), &sent, &saved, m_adapter->serverProxy());
    const bool initialise = command == QLatin1String("initialise");
    // As in queueCommandsOnTheServer(): true only for exactly the expected number of endings, the
    // last one successful.
    auto runs = [this, &control](auto signal, auto start, int endings = 1) {
        QSignalSpy spy(control.get(), signal);
        if (!start() || !QTest::qWaitFor([&spy, endings] { return spy.count() >= endings; }, 60000))
            return false;
        // Another ending could only come from a reply still out on the link.
        if (!AdapterTest::settleLink(m_adapter, 60000))
            return false;
        return spy.count() == endings && spy.last().at(1).toBool();
    };
    const QString tag = initialise ? QStringLiteral("ReadGammaTable") : QStringLiteral("SetAreaAdjustMatrix");
    // The results of one run, to its end: an initialisation that read its
    // tables ends twice (the reads, then the switch), anything else once.
    auto ran = [&] {
        // Connected before the start, so an ending sent while the command is still being started
        // is in the list.
        QSignalSpy spy(control.get(), initialise ? &SeamDataControl::signal_initializeFinished
                                                 : &SeamDataControl::signal_applyFinished);
        QList<bool> results;
        // A command that does not start gives an empty list. This matches neither the one false of
        // a failed run nor the results of a good one.
        if (!(initialise ? control->initialize() : control->applySelectedSeamData()))
            return results;
        // Read anew at each call, since the lambda refers to the fetched variable. It is set to
        // false before the last run, so that run leaves the server alone.
        if (kill) {
            if (!QTest::qWaitFor([&] { return logged(tag); }, Bound))
                return results;
            m_folder.killServers();
        }
        // A run that does not end shows as fewer results.
        const bool ended = QTest::qWaitFor(
            [&] { return !spy.isEmpty() && (!spy.last().at(1).toBool() || !initialise || spy.count() >= 2); }, 60000);
        // Nothing more may follow: nothing is left out on the link to bring it.
        if (ended)
            (void)AdapterTest::settleLink(m_adapter, 60000);
        // Collected only after the link has been drained. A second signal for the same failure
        // would make the list {false, false} and fail the comparison with {false}.
        for (const QList<QVariant>& args : qAsConst(spy))
            results << args.at(1).toBool();
        return results;
    };
    // The gamma tables read; for the initialisation the switch turned off
    // so that one it writes would show.
    QVERIFY(runs(&SeamDataControl::signal_initializeFinished, [&] { return control->initialize(); }, 2));
    // openCorrectSwitch() reports through the same signal but only once, hence the default of one
    // ending. With the switch at 0, a failed initialisation that still wrote it would show as 1.
    if (initialise) {
        QVERIFY(runs(&SeamDataControl::signal_initializeFinished, [&] { return control->openCorrectSwitch(false, false); }));
        QCOMPARE(switchOf(1, 1), 0);
    }
    // The reference values are taken after the preparation, so the switch written there counts as
    // the state before the fault.
    const QString ramBefore = areasOf(1, 0) + QLatin1Char('|') + areasOf(1, 1);
    const QString flashBefore = areasOf(1, 0, RigStore::Flash) + QLatin1Char('|') + areasOf(1, 1, RigStore::Flash);
    const int switchBefore = switchOf(1, 1);
    auto unchanged = [&] {
        return areasOf(1, 0) + QLatin1Char('|') + areasOf(1, 1) == ramBefore
               && areasOf(1, 0, RigStore::Flash) + QLatin1Char('|') + areasOf(1, 1, RigStore::Flash) == flashBefore
               && switchOf(1, 1) == switchBefore;
    };
    QVERIFY(AdapterTest::armFault(fault) > 0);
    QCOMPARE(ran(), QList<bool>{false});
    // A failed apply must leave nothing among the sent data kept for saving, or a later save would
    // take in an area the card never accepted.
    QVERIFY(saved.getKeeperList().isEmpty());
    // The old control goes before the reconnect, and the new one asks the adapter for its proxy
    // after it. Model, sent data and saved data are kept. For apply the new control first has to
    // read the gamma tables again, as the first one did.
    if (kill) {
        control.reset();
        QVERIFY(serverBack());
        control = std::make_unique<SeamDataControl>(model.get(), &sent, &saved, m_adapter->serverProxy());
        if (!initialise)
            QVERIFY(runs(&SeamDataControl::signal_initializeFinished, [&] { return control->initialize(); }, 2));
    } else {
        QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    }
    // This also holds after a kill. For apply the switch was already 1 and the repeated
    // initialisation writes 1 again; for initialise nothing has run since the failure, so it must
    // still be 0.
    QVERIFY(unchanged());
    check(initialise ? "a failed initialise: one false signal, no switch written"
                     : "a failed apply: one false signal, the cards and the copies unchanged");

    // The next run works, in the rig.
    kill = false;
    const QList<bool> next = ran();
    if (initialise) {
        QCOMPARE(next, (QList<bool>{true, true}));
        QCOMPARE(switchOf(1, 1), 1);
    } else {
        QCOMPARE(next, QList<bool>{true});
        const QString written = areasOf(1, 1);
        // 2048 x 0.95 = 1945.6 is cut to 1945. The mode word is 0x5800 and not 0x5799, because its
        // low bits follow the control's own adjust value, which this test does not set, unlike
        // queueCommandsOnTheServer().
        QVERIFY2(written.endsWith(QStringLiteral(":1945/5800")), qPrintable(written));
    }
    check("the next run works");
}

// Seam files as testers made them, chosen through the device page's restore
// button and the file chooser: each is refused with a message naming what
// is wrong, the restore offers nothing, and the rig's whole state is as it
// was before the dialog opened. The file's own cabinet record may claim
// any size: the screen's cabinet of that wiring bounds the rectangles.
void TestEndToEndSeamRestore::hostileFilesAreRefused_data()
{
    // Text and not a number, because it is put into the JSON as it stands. This allows spellings
    // such as 1e30, and "nan" with its quotes, as JSON has no number for it.
    QTest::addColumn<QString>("factor"); // as the file spells it
    QTest::addColumn<QRect>("rect");
    // Where this is larger than 128 x 128, the rectangle fits the size the file claims but not the
    // cabinet of the screen. (200, 0) with width 20 ends at 220: inside 256, outside 128.
    QTest::addColumn<QSize>("claimed"); // the file's cabinet record
    QTest::addColumn<int>("card"); // on output 0
    QTest::addColumn<QString>("reason");
    const QRect row(0, 0, 128, 1);
    const QSize size(128, 128);
    QTest::newRow("factor 1e30") << "1e30" << row << size << 0 << "调节系数 1e+30 超出范围";
    QTest::newRow("factor NaN") << "\"nan\"" << row << size << 0 << "调节系数 nan 超出范围";
    QTest::newRow("factor 0") << "0" << row << size << 0 << "调节系数 0 超出范围";
    QTest::newRow("negative factor") << "-0.5" << row << size << 0 << "调节系数 -0.5 超出范围";
    QTest::newRow("factor 65536") << "65536" << row << size << 0 << "调节系数 65536 超出范围";
    QTest::newRow("rectangle outside its cabinet")
        << "0.9" << QRect(200, 0, 20, 1) << QSize(256, 256) << 0 << "调节区域 (200, 0, 20 × 1) 超出箱体 (128 × 128)";
    QTest::newRow("rectangle at X 60000") << "0.9" << QRect(60000, 0, 10, 1) << QSize(65535, 128) << 0
                                          << "调节区域 (60000, 0, 10 × 1) 超出箱体 (128 × 128)";
    QTest::newRow("rectangle of zero size") << "0.9" << QRect(0, 0, 0, 1) << size << 0 << "的大小无效";
    // Card 3 of output 0 exists in the rig but is not part of the screen, so the refusal has to
    // come from the screen's wiring and not from a silent card.
    QTest::newRow("a cabinet the screen does not have") << "0.9" << row << size << 3 << "箱体 COM3-0-0-3 不在该屏上";
}

void TestEndToEndSeamRestore::hostileFilesAreRefused()
{
    QFETCH(QString, factor);
    QFETCH(QRect, rect);
    QFETCH(QSize, claimed);
    QFETCH(int, card);
    QFETCH(QString, reason);
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    QString path;
    {
        // The file is first made in the normal way with a valid factor of 0.5, so that apart from
        // the factor, the rectangle, the size and the card it is built like any other seam file.
        CabinetInfo cabinet(uint(claimed.width()), uint(claimed.height()));
        *cabinet.getDeviceInfo() = *m_device;
        cabinet.setPortID(0);
        cabinet.setUnConnectID(static_cast<unsigned short>(card));
        CabinetAdjustKeeper keeper(&cabinet);
        keeper.addRect(new AdjustRectInfo(rect, 0.5f));
        QByteArray json;
        QVERIFY(SeamDataSerializer::saveKeepers({&keeper}, json));
        // Replaces everything between the key and the next comma or closing brace with the row's
        // spelling. The serializer takes a float and could not produce these texts itself.
        const QByteArray spliced = QString::fromUtf8(json)
                                       .replace(QRegularExpression(QStringLiteral(R"("AdjustValue":[^,}]+)")),
                                                QStringLiteral("\"AdjustValue\":") + factor)
                                       .toUtf8();
        // If the pattern stopped matching, the file would keep its valid 0.5 and the factor rows
        // would no longer test what they name.
        QVERIFY(spliced != json);
        path = m_files.filePath(ScreenId.toString() + QStringLiteral(".saj"));
        QVERIFY(SeamDataSerializer::writeSajFile(spliced, path));
    }
    // Taken before the dialog opens, so anything sent while the file is chosen and examined would
    // show as well.
    const RigStateDiff::Snapshot before = state();
    QVERIFY2(before.ok, qPrintable(before.why));

    sendtest::Boxes boxes;
    SeamAdjustRestoreDialog* dialog = openDialog(window);
    QVERIFY(dialog);
    ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion&) { return path; });
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    // Removed as soon as the choice is made, since it refers to the local path.
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    // One message for one file: the general request for a correct file comes first and the reason
    // for this row follows in the same text.
    QCOMPARE(boxes.texts().size(), 1);
    const QString told = boxes.texts().first();
    QVERIFY2(told.startsWith(QStringLiteral("请选择正确的亮暗线调节文件.")), qPrintable(told));
    QVERIFY2(told.contains(reason), qPrintable(told));
    QVERIFY(!dialog->restoreButton()->isEnabled());
    QVERIFY(!dialog->repealButton()->isEnabled());
    QVERIFY(dialog->keepers().isEmpty());
    // Both buttons are disabled, so the clicks must start nothing. The comparison of the rig below
    // covers them too.
    QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
    QTest::mouseClick(dialog->repealButton(), Qt::LeftButton);
    // Whatever a click had sent would be through before the rig is read.
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    QVERIFY(!dialog->isBusy());
    // With an empty Expect no change is allowed anywhere in the rig, neither in RAM nor in flash.
    const QString why = RigStateDiff::check(before, state(), RigStateDiff::Expect());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    check("a hostile seam file is refused with its reason; the rig's whole state is unchanged");
    dialog->close();
}

QTEST_MAIN(TestEndToEndSeamRestore)
#include "tst_e2e_seamrestore.moc"
