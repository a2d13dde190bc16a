// The last dialogs before a send, end to end against the communication
// server that the device data adapter starts from the program folder, every
// write read back from the rig: the source mapping of a device's two
// screens (typed and dragged, confirmed and sent, or cancelled) and of one
// screen through a saved and reopened project to the send, the
// parameter update of two cabinets from a chosen ".rcfgx", and an offline
// project matched to the rig's card and sent; with the faults of the update
// and of the matched send. Every check is listed (qInfo).

#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "CabinetButton.h"
#include "CabinetData.h"
#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "CabinetLibraryManager.h"
#include "CabinetPropertyFrame.h"
#include "ComboBoxEx.h"
#include "CustomMessageBox.h"
#include "DeviceControl.h"
#include "DevicesMacthing.h"
#include "Dialog_Processing.h"
#include "EditToolWidget.h"
#include "HWBinDataBlockInfo.h"
#include "MainWindowWidgets.h"
#include "MonitorServerPause.h"
#include "ParametricUpdate.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "ScannerCardFileManager.h"
#include "SceneView.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInSoftSpace.h"
#include "ScreenInfoInDevice.h"
#include "ScreenSendJob.h"
#include "SpinBoxEx.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "sourcemap/RectItem.h"
#include "sourcemap/SourceGraphicsView.h"
#include "sourcemap/SourceScene.h"
#include "sourcemap/SourceView.h"
#include "sourcemap/sourceMapDialog.h"

#include <JlCompress.h>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QToolButton>
#include <QtTest>

using sendtest::Bound;

namespace {

const QString Com3 = QStringLiteral("COM3");
const QString Com4 = QStringLiteral("COM4");
// Eight bytes that markedTypeFile writes over the start of one block of the type file. The update
// tests then look for them on the cards at that block's address, and every such read asks for
// Marker.size() bytes, so the length can be changed here alone.
const QByteArray Marker("SMAP-MRK");

void check(const char* what)
{
    qInfo("check: %s", what);
}

// Low byte first: the bytes 0x64 0x00 give 100. An array shorter than two bytes gives 0xFFFF,
// which is none of the offsets 20, 40, 50 and 100 expected below, so a short read fails the
// comparison instead of passing for a real 0.
quint16 le16(const QByteArray& bytes)
{
    return bytes.size() < 2 ? 0xFFFF : quint16(quint8(bytes.at(0)) | (quint8(bytes.at(1)) << 8));
}

// COM3: a sending card with 4 cards on output 1 and 2 on output 2; COM4:
// a second card of the same model with 4 cards on output 1.
QByteArray rigText()
{
    // The shared one-port rig text is taken apart and edited. Qt's JSON objects and arrays are
    // values, so a change to a copy reaches the text only when it is put back level by level:
    // chains into the sender, sender into the devices, devices into the port, port into the ports.
    QJsonObject root = QJsonDocument::fromJson(sendtest::rigText(4)).object();
    QJsonArray ports = root.value(QStringLiteral("ports")).toArray();
    QJsonObject first = ports.at(0).toObject();
    QJsonArray devices = first.value(QStringLiteral("devices")).toArray();
    QJsonObject sender = devices.at(0).toObject();
    QJsonArray chains = sender.value(QStringLiteral("chains")).toArray();
    // "out" counts from 0, so 1 is the second output. The tests address the same cards with
    // setUnPortID(1) on a cabinet and with 1 as the third argument of RigTarget::cardSpace.
    chains.append(QJsonObject{{QStringLiteral("out"), 1}, {QStringLiteral("model"), QStringLiteral("rc")},
                              {QStringLiteral("count"), 2}});
    sender.insert(QStringLiteral("chains"), chains);
    devices[0] = sender;
    first.insert(QStringLiteral("devices"), devices);
    ports[0] = first;
    // The second port starts as a copy of the finished first one, which gives it the same card
    // model. Its name and first serial number must then differ, and its chains are replaced as a
    // whole, or it would also inherit the two cards on the second output.
    QJsonObject second = ports.at(0).toObject();
    second.insert(QStringLiteral("name"), Com4);
    second.insert(QStringLiteral("firstSN"), QStringLiteral("SN-0101"));
    QJsonArray secondDevices = second.value(QStringLiteral("devices")).toArray();
    QJsonObject secondSender = secondDevices.at(0).toObject();
    secondSender.insert(QStringLiteral("chains"),
                        QJsonArray{QJsonObject{{QStringLiteral("out"), 0}, {QStringLiteral("model"), QStringLiteral("rc")},
                                               {QStringLiteral("count"), 4}}});
    secondDevices[0] = secondSender;
    second.insert(QStringLiteral("devices"), secondDevices);
    ports.append(second);
    root.insert(QStringLiteral("ports"), ports);
    return QJsonDocument(root).toJson();
}

// The texts of the message boxes; every other dialog goes to the handler.
class Modal
{
public:
    Modal()
    {
        // The installed answerer holds this object's address, so a Modal has to stay where it was
        // built until its destructor puts the previous answerer back. Tests keep it as a local,
        // which ends the replacement with the test on an early return from a failed check as well.
        m_previous = ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
            if (qobject_cast<CustomMessageBox*>(dialog)) {
                QString text;
                // Each label with text overwrites the one before, so the last non-empty label in
                // findChildren's order is what texts() reports for the box.
                for (const QLabel* label : dialog->findChildren<QLabel*>())
                    if (!label->text().isEmpty())
                        text = label->text();
                m_texts << text;
                // With no handler set by onBox a message box is answered with 1. The matching
                // tests set one because the question about matching needs the answer 2 to go on to
                // the matching dialog.
                return m_boxAnswer ? m_boxAnswer(text) : 1;
            }
            // Counted before the handler is asked, so a dialog that a test did not expect still
            // shows in dialogs(). Without a handler it is answered 0, which is QDialog::Rejected.
            ++m_dialogs;
            return m_dialog ? m_dialog(dialog) : 0;
        });
    }
    ~Modal() { ModalSeam::setDialogAnswerer(m_previous); }
    void onDialog(std::function<int(QDialog*)> answer) { m_dialog = std::move(answer); }
    void onBox(std::function<int(const QString&)> answer) { m_boxAnswer = std::move(answer); }
    QStringList texts() const { return m_texts; }
    int dialogs() const { return m_dialogs; }
    // Forgets what was seen and leaves both handlers in place, so a test can start a new step with
    // the same answers.
    void clear()
    {
        m_texts.clear();
        m_dialogs = 0;
    }

private:
    ModalSeam::DialogAnswerer m_previous;
    std::function<int(QDialog*)> m_dialog;
    std::function<int(const QString&)> m_boxAnswer;
    QStringList m_texts;
    int m_dialogs = 0;
};

// The event goes straight to the viewport and is handled before the call returns. Qt keeps two
// values apart: the button that caused the event and the buttons held after it. A press is
// therefore Left/Left, a move None/Left and a release Left/None.
void sendMouse(QWidget* viewport, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Both ends are given in scene coordinates and turned into viewport points before the press, so
// the view must not scroll or zoom during the drag. The five moves cover a fifth of the way each:
// from x = 10 to x = 60 they stop at 20, 30, 40, 50 and 60, and the last one is exactly the
// release point.
void drag(QGraphicsView* view, const QPointF& from, const QPointF& to)
{
    QWidget* viewport = view->viewport();
    const QPoint a = view->mapFromScene(from);
    const QPoint b = view->mapFromScene(to);
    sendMouse(viewport, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 5; ++i)
        sendMouse(viewport, QEvent::MouseMove, a + (b - a) * i / 5, Qt::NoButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}

// Ctrl+A selects the shown text so that the digits replace it; without it 100 would be added to
// what the box already shows. The digits come as single key clicks, so a box can pass through 3
// and 33 on its way to 333.
void typeInto(SpinBoxEx* box, int value)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(value));
}

// Finds the area of one screen by the screen's UUID and skips areas that carry no screen
// information. The result is null when the dialog has no such area, so callers check it before
// use.
RectItem* rectOf(sourceMapDialog* dialog, const QUuid& screen)
{
    for (RectItem* rect : dialog->sourceView()->rectItems()) {
        if (rect->screenInfo() && rect->screenInfo()->screenUuid == screen)
            return rect;
    }
    return nullptr;
}

// One space of the server's rig read from its state file, in one image.
QByteArray peekImage(const AdapterTest::ProgramFolder& folder, const RigTarget& target, quint32 address, int length,
                     RigStore::Image image)
{
    // The flush comes first because the bytes are then read from the state file and not asked for
    // over the link. Any step that fails returns an empty array, which does not equal Marker.
    if (AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}}) != 1)
        return QByteArray();
    // The test's own Rig is attached to a copy, which leaves the server's state file to the
    // server. The rig is declared after the folder and so is destroyed before the folder and the
    // copy are removed.
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(QStringLiteral("state.json"));
    if (!QFile::copy(folder.statePath(), copy))
        return QByteArray();
    Rig rig;
    if (!rig.load(folder.rigPath()) || !rig.attachStateFile(copy))
        return QByteArray();
    return rig.peek(target, address, length, image);
}

} // namespace

// Qt Test runs the slots in the order of their declaration, and the first three build on each
// other. mappingCancelled works on the window and the positions that mappingConfirmedAndSent
// leaves behind, and backgroundSurvivesARestart expects the grid colour chosen there. The later
// tests open a design of their own through onlineDesign or offlineDesign, so their order matters
// less, but the rig's memory carries over from one to the next.
class TestEndToEndSourceMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mappingConfirmedAndSent();
    void mappingCancelled();
    void backgroundSurvivesARestart();
    void mappedPositionIsKeptSavedAndSent();
    void parameterUpdateOfTwoCabinets();
    void parameterUpdateFaults_data();
    void parameterUpdateFaults();
    void matchedOfflineProjectIsSent();
    void matchedSendFaults_data();
    void matchedSendFaults();
    void cancelledMatchingSendsNothing();

private:
    MainWindow* onlineDesign();
    MainWindow* offlineDesign();
    // Opens the mapping from the cabinet pane's link; the dialog goes to `drive`.
    void openMapping(MainWindow* window, Modal& modal, const std::function<int(sourceMapDialog*)>& drive);
    QString markedTypeFile(QList<HWBinDataBlockInfo*>* blocks, quint32* markerRegister);
    QList<ScreenDataInSoftSpace*> readStoredScreens(const QString& port);
    // The mapping dialog's area and position boxes as it opens, then Cancel.
    QStringList shownMapping(MainWindow* window);
    // The send from the ribbon, ended with its success message.
    bool sendFromRibbon(MainWindow* window);
    static void freeScreens(QList<ScreenDataInSoftSpace*>& screens);
    bool ensureServer();

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_projects;
    QTemporaryDir m_files;
    DeviceDataAdapter* m_adapter = nullptr;
    // Owns the one design window of the moment. The plain pointers returned by onlineDesign and
    // offlineDesign point into it and end with the next call of either, or with a reset.
    std::unique_ptr<MainWindow> m_window;
    // The two screens of the mapping road and where their frames ended.
    QPoint m_first;
    QPoint m_second;
};

void TestEndToEndSourceMap::initTestCase()
{
    // The environment comes before the adapter is started. The system configuration is created in
    // m_config, the folder from which backgroundSurvivesARestart loads it a second time.
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    // The tests close and destroy the only main window several times. With Qt's default the
    // closing of the last window would ask the application to quit in the middle of the run.
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(sendtest::Bench::deliveredType());
    QVERIFY(m_folder.create(rigText()));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    QList<DeviceBaseInfo*> known;
    // The list is filled with device objects that the caller has to free, hence the qDeleteAll
    // after the count. The count of 2 stands for the two ports of rigText.
    m_adapter->updateDeviceList(&known);
    QCOMPARE(known.size(), 2);
    qDeleteAll(known);
    check("the adapter started HalvServerProvider with two sending cards of one model on COM3 and COM4");
    // One stage of a send may take 20 s before it counts as failed. That is well below the 60 s
    // for which the tests wait for the window to become idle, so a silent card ends in the
    // program's own failure message and not in the test's time-out.
    ScreenSendJob::setSendStageTimeoutMs(20000);
}

void TestEndToEndSourceMap::cleanupTestCase()
{
    // The window goes before the server and the adapter it works with. Objects passed to
    // deleteLater are destroyed by hand here, since no event loop runs between the slots to do it.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    SystemConfigManager::deleteInstance();
}

// The rows that kill the server leave the folder without one. The next design starts it again here
// and reads the device list anew, and it counts as ready when both ports are back. A server that
// is still running is left as it is.
bool TestEndToEndSourceMap::ensureServer()
{
    if (!m_folder.servers().isEmpty())
        return true;
    if (!m_adapter->reconnectServer(m_folder.serverPath()))
        return false;
    QList<DeviceBaseInfo*> known;
    m_adapter->updateDeviceList(&known);
    const bool ok = known.size() == 2;
    qDeleteAll(known);
    return ok;
}

// Builds the online project on the rig and returns it when the adapter has finished reading the
// devices, so a test starts from a quiet link. Null means that the server, the project or the
// read-back failed. The former window is destroyed first, together with its deferred deletions, so
// two designs never exist side by side here.
MainWindow* TestEndToEndSourceMap::onlineDesign()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!ensureServer())
        return nullptr;
    m_window = std::make_unique<MainWindow>(nullptr);
    MainWindow* window = m_window.get();
    // 2 x 2 cabinets of the delivered type, wired to the first output.
    ScreenCreateParam param;
    param.isOnline = true;
    param.columnCount = 2;
    param.rowCount = 2;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    // mappedPositionIsKeptSavedAndSent saves to this file and opens it again under the same name.
    param.projectFile = m_projects.filePath(QStringLiteral("map.srcx"));
    if (!window->createNewProject(param, false, true))
        return nullptr;
    if (!QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
        return nullptr;
    return window;
}

// Builds the same 2 x 2 design without a card behind it, then tells the window which devices are
// online. Unlike onlineDesign it returns without waiting for the adapter, so a test that arms a
// fault or reads the request log has to wait for idle itself.
MainWindow* TestEndToEndSourceMap::offlineDesign()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!ensureServer())
        return nullptr;
    m_window = std::make_unique<MainWindow>(nullptr);
    MainWindow* window = m_window.get();
    ScreenCreateParam param;
    // The id that readStoredScreens also gives the card on COM3, so the offline device is of the
    // same model as the rig's cards.
    param.deviceModelId = 0x0101;
    param.columnCount = 2;
    param.rowCount = 2;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    if (!window->createNewProject(param, false, false) || window->deviceList().isEmpty())
        return nullptr;
    QList<DeviceBaseInfo> online;
    // The loop ends at the first index for which getDevice returns null. The devices are copied by
    // value, so the list given to the window does not depend on how long the adapter keeps its own
    // objects.
    for (int i = 0; DeviceBaseInfo* device = m_adapter->getDevice(i); ++i)
        online << *device;
    window->takeOnlineDevices(online);
    return window;
}

void TestEndToEndSourceMap::openMapping(MainWindow* window, Modal& modal,
                                        const std::function<int(sourceMapDialog*)>& drive)
{
    // The handler holds a reference to drive, which is sound because the dialog is answered inside
    // the mouse click below and the handler is taken out again before the function returns. A
    // failed QVERIFY leaves this function alone and not the test, so tests that need proof of the
    // dialog compare modal.dialogs() with 1.
    modal.onDialog([&drive](QDialog* dialog) {
        auto* mapping = qobject_cast<sourceMapDialog*>(dialog);
        if (!mapping)
            return 0;
        // The answerer stands in for the dialog's own modal run, so the dialog has to be shown
        // here. Key clicks, mouse events and scrolling need an exposed window with its final
        // geometry. A dialog that is not exposed in time is answered 0, like a cancel.
        mapping->show();
        if (!QTest::qWaitForWindowExposed(mapping))
            return 0;
        const int result = drive(mapping);
        mapping->hide();
        return result;
    });
    QLabel* link = window->widgets().cabinetPropertyFrame()->getAdvancedMappingLink();
    QVERIFY(link);
    QCOMPARE(link->text().contains(QStringLiteral("高级")), true);
    QTest::mouseClick(link, Qt::LeftButton);
    modal.onDialog(nullptr);
}

// Reads the screens back through the program's own accessor, over the link, and not from the rig's
// state file. An empty list means either that nothing is stored or that the answer did not come
// within the bound, so callers check the size before taking the first. The screens in the list
// belong to the caller, who releases them with freeScreens.
QList<ScreenDataInSoftSpace*> TestEndToEndSourceMap::readStoredScreens(const QString& port)
{
    HWScreenDataAccessor::DeviceScreenMap map;
    QList<ScreenDataInSoftSpace*> screens;
    HWScreenDataAccessor reader(m_adapter->serverProxy(), &map);
    bool ended = false;
    QObject::connect(&reader, &HWAccessorResData::notifySendBkResult, [&](QList<DataSendRes*>, bool) { ended = true; });
    // The reader is given the address of this local, which therefore has to live until the result
    // signal has come; the wait below sees to that.
    DeviceBaseInfo card(0x0101, port, 0, true, 4);
    card.setDevOnlineState(1);
    reader.readScreenDataFromSoftwareSpace({&card});
    if (!QTest::qWaitFor([&] { return ended; }, Bound))
        return screens;
    // The reader fills a map by device, and this call sorts it into one entry for each screen. The
    // map's objects are released afterwards, since the list is what the caller gets.
    reader.getSoftSpaceMapByEveryScreen(screens);
    ScreenDataConvertor::deleteObject(&map);
    return screens;
}

void TestEndToEndSourceMap::freeScreens(QList<ScreenDataInSoftSpace*>& screens)
{
    // The child lists are cleared before the screen itself is deleted. The caller's list is
    // emptied at the end, so it holds no pointer to a deleted screen.
    for (ScreenDataInSoftSpace* screen : qAsConst(screens)) {
        screen->clearChildLists();
        delete screen;
    }
    screens.clear();
}

// ---- (a) source mapping ------------------------------------------------------------

void TestEndToEndSourceMap::mappingConfirmedAndSent()
{
    MainWindow* window = onlineDesign();
    QVERIFY(window);
    ScreenScene* firstScene = window->currentScene();
    QCOMPARE(firstScene->cabinetsInScene().size(), 4);
    DeviceBaseInfo* device = window->currentDevice();
    QVERIFY(device);
    QCOMPARE(device->getCommPortName(), Com3);
    // A second screen: two cabinets of the same card on its second output.
    QList<CabinetInfo*> moved;
    const QList<CabinetInfo*> firsts = firstScene->getAllCabinetInfos();
    // The copies take type and settings from the first screen's cabinets and change what would
    // clash. They stand at (100, 100) and (228, 100), on port 1, the second output, at places 0
    // and 1 of its chain, which are the two cards the rig has there.
    for (int i = 0; i < 2; ++i) {
        auto* cabinet = new CabinetInfo;
        *cabinet = *firsts.at(i);
        cabinet->setPositionX(100 + 128 * i);
        cabinet->setPositionY(100);
        cabinet->setUnPortID(1);
        cabinet->setUnConnectID(quint16(i));
        moved.append(cabinet);
    }
    QVERIFY(window->addDefaultScreen());
    ScreenScene* secondScene = window->currentScene();
    // addDefaultScreen has made the new screen the current one, so the scene taken here is the
    // second. The list is deleted right after loading, which means that the scene must not keep
    // these pointers.
    secondScene->loadCabinets(moved);
    qDeleteAll(moved);
    QCOMPARE(window->sceneViews().size(), 2);
    check("an online design with two screens on COM3's card: 2 x 2 cabinets on output 1, two on output 2");

    Modal modal;
    QSize source;
    openMapping(window, modal, [&](sourceMapDialog* dialog) {
        RectItem* a = rectOf(dialog, firstScene->getUuid());
        RectItem* b = rectOf(dialog, secondScene->getUuid());
        if (!a || !b)
            return 0;
        source = dialog->sourceView()->sourceScene()->sceneRect().size().toSize();
        // (100, 40) typed for the first screen's area.
        QGraphicsView* view = dialog->sourceView()->graphicsView();
        // The position boxes act on the selected areas. The selection is cleared first so that the
        // typed 100 and 40 move the first area and leave the second for the drag.
        dialog->sourceView()->sourceScene()->clearSelection();
        a->setSelected(true);
        typeInto(dialog->xBox(), 100);
        typeInto(dialog->yBox(), 40);
        // (20, 300) dragged for the second one, at one to one.
        dialog->oneToOneButton()->click();
        // Scrolling is finished before drag() turns scene points into viewport points, as a later
        // scroll would shift them. At one to one a scene unit is a pixel, so the mapping loses
        // nothing to rounding and the result can be compared exactly.
        view->ensureVisible(b->sceneBoundingRect());
        view->ensureVisible(QRectF(20, 300, b->rectWidth(), b->rectHeight()));
        // The area is gripped 10, 10 inside its corner, and the end point keeps that distance.
        // With the area at (640, 0) the grip is (650, 10) and the end (30, 310), a move by (-620,
        // 300) that puts the corner on (20, 300).
        const QPointF grip = b->pos() + QPointF(10, 10);
        drag(view, grip, grip + QPointF(20, 300) - b->pos());
        if (a->pos() != QPointF(100, 40) || b->pos() != QPointF(20, 300)) {
            qWarning() << "areas at" << a->pos() << b->pos();
            return 0;
        }
        // A grid of its own colour for the background.
        dialog->backgroundChoice()->setCurrentIndex(1);
        // The colour dialog goes through the same seam as the mapping dialog. Modal's answerer is
        // replaced for this one click and put back after it, so the colour dialog is not counted
        // and modal.dialogs() stays 1.
        ModalSeam::DialogAnswerer before = ModalSeam::setDialogAnswerer([](QDialog* colour) {
            if (auto* chooser = qobject_cast<QColorDialog*>(colour))
                chooser->setCurrentColor(QColor(200, 10, 10));
            return 1;
        });
        dialog->selectButton()->click();
        ModalSeam::setDialogAnswerer(before);
        dialog->okButton()->click();
        return dialog->result();
    });
    QCOMPARE(modal.dialogs(), 1);
    QVERIFY(source.width() > 0);
    check("the cabinet pane's 高级 link opened the mapping dialog over the card's input resolution");
    // The device has a frame of its own in each screen's view, and the confirmed position of an
    // area is found on the frame of its screen.
    DeviceControl* frame1 = window->sceneViews().at(0)->deviceControl(device);
    DeviceControl* frame2 = window->sceneViews().at(1)->deviceControl(device);
    QVERIFY(frame1 && frame2);
    QCOMPARE(frame1->getMapPosition(), QPoint(100, 40));
    QCOMPARE(frame2->getMapPosition(), QPoint(20, 300));
    check("confirmed: the frames show the typed (100, 40) and the dragged (20, 300)");
    const SystemConfig* config = SystemConfigManager::getInstance()->getSystemConfig();
    QCOMPARE(config->getSourceMapBackgroundType(), 1);
    QCOMPARE(config->getSourceMapBackgroundGridColor(), QColor(200, 10, 10));

    modal.clear();
    modal.onBox([](const QString&) { return 1; });
    window->on_sendToHW();
    QVERIFY(sendtest::waitIdle(window, 60000));
    QVERIFY2(modal.texts().contains(QStringLiteral("屏体信息发送成功!")), qPrintable(modal.texts().join('|')));
    m_first = frame1->getMapPosition();
    m_second = frame2->getMapPosition();
    // The offsets may reach the card a moment after the send's message on a loaded machine.
    const RigTarget sender = RigTarget::deviceSpace(Com3, 0);
    // The card has one pair of offsets for both screens, and it holds the smaller value on each
    // axis. The frames stand at (100, 40) and (20, 300), so x is 20 from the second screen and y
    // is 40 from the first; neither frame has both.
    QTRY_COMPARE_WITH_TIMEOUT(int(le16(AdapterTest::peek(m_folder, sender, 0x02000028, 2))), 20, Bound);
    QTRY_COMPARE_WITH_TIMEOUT(int(le16(AdapterTest::peek(m_folder, sender, 0x0200002A, 2))), 40, Bound);
    check("sent: the card's DVI offsets 0x02000028 / 0x0200002A hold 20 / 40");
}

void TestEndToEndSourceMap::mappingCancelled()
{
    // Goes on in the window of mappingConfirmedAndSent, with its two screens and the positions
    // stored in m_first and m_second. Without that test before it there is no window and the check
    // below fails.
    MainWindow* window = m_window.get();
    QVERIFY(window);
    QVERIFY(window->sceneViews().size() == 2);
    DeviceBaseInfo* device = window->currentDevice();
    QVERIFY(device);
    Modal modal;
    openMapping(window, modal, [&](sourceMapDialog* dialog) {
        for (RectItem* rect : dialog->sourceView()->rectItems())
            rect->setSelected(true);
        // Both areas are selected, so the typed values move both of them. A cancel that kept
        // either change would show in one of the two frames.
        typeInto(dialog->xBox(), 333);
        typeInto(dialog->yBox(), 77);
        dialog->cancelButton()->click();
        return dialog->result();
    });
    QCOMPARE(modal.dialogs(), 1);
    QCOMPARE(window->sceneViews().at(0)->deviceControl(device)->getMapPosition(), m_first);
    QCOMPARE(window->sceneViews().at(1)->deviceControl(device)->getMapPosition(), m_second);
    const RigTarget sender = RigTarget::deviceSpace(Com3, 0);
    QCOMPARE(int(le16(AdapterTest::peek(m_folder, sender, 0x02000028, 2))), 20);
    QCOMPARE(int(le16(AdapterTest::peek(m_folder, sender, 0x0200002A, 2))), 40);
    check("cancelled after moving both areas: the frames and the card's registers are unchanged");
    // The next run starts from the areas where they were.
    QList<QPoint> at;
    openMapping(window, modal, [&](sourceMapDialog* dialog) {
        for (const RectItem* rect : dialog->sourceView()->rectItems())
            at.append(rect->pos().toPoint());
        return 0;
    });
    // The order in which the dialog lists its areas is left open: the test asks for two areas and
    // for both positions among them.
    QCOMPARE(at.size(), 2);
    QVERIFY(at.contains(m_first) && at.contains(m_second));
    check("the next run opens on the confirmed positions");
}

void TestEndToEndSourceMap::backgroundSurvivesARestart()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Saved first, then the manager is deleted and a new one loads the file from m_config. The
    // values compared below can thus come from the file alone and not from memory. The window is
    // gone before that, so it does not outlive the configuration it was working with.
    QVERIFY(SystemConfigManager::getInstance()->saveSystemConfig());
    SystemConfigManager::deleteInstance();
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    QVERIFY(manager->loadSystemConfig(QStringLiteral("config.cfg"), m_config.path()));
    QCOMPARE(manager->getSystemConfig()->getSourceMapBackgroundType(), 1);
    QCOMPARE(manager->getSystemConfig()->getSourceMapBackgroundGridColor(), QColor(200, 10, 10));
    // The next mapping starts on the stored grid.
    MainWindow* window = onlineDesign();
    QVERIFY(window);
    Modal modal;
    int type = -1;
    QColor colour;
    openMapping(window, modal, [&](sourceMapDialog* dialog) {
        type = dialog->backgroundChoice()->currentIndex();
        colour = dialog->gridColor();
        return 0;
    });
    QCOMPARE(type, 1);
    QCOMPARE(colour, QColor(200, 10, 10));
    check("the background settings survive a restart in the system configuration");
}

// Lists the areas first and the boxes last, so one screen at 100, 50 gives "area 100,50" and
// "boxes 100,50". The dialog is left through Cancel, so looking at the mapping does not change it.
QStringList TestEndToEndSourceMap::shownMapping(MainWindow* window)
{
    Modal modal;
    QStringList shown;
    openMapping(window, modal, [&](sourceMapDialog* dialog) {
        for (const RectItem* rect : dialog->sourceView()->rectItems())
            shown << QStringLiteral("area %1,%2").arg(rect->pos().x()).arg(rect->pos().y());
        shown << QStringLiteral("boxes %1,%2").arg(dialog->xBox()->value()).arg(dialog->yBox()->value());
        dialog->cancelButton()->click();
        return dialog->result();
    });
    return shown;
}

bool TestEndToEndSourceMap::sendFromRibbon(MainWindow* window)
{
    sendtest::Boxes boxes;
    QTest::mouseClick(window->widgets().editToolWidget()->getSendBtn(), Qt::LeftButton);
    // Idle means that the window has finished its send; settleLink then waits for what is still
    // out on the link. Callers take a snapshot of the rig or read its registers next, and a late
    // write would otherwise fall into the wrong comparison.
    if (!sendtest::waitIdle(window, 60000) || !AdapterTest::settleLink(m_adapter, 60000))
        return false;
    // The list has to hold the success message and nothing else, so a second message or a question
    // before it counts as a failure too.
    if (boxes.texts() != QStringList{QStringLiteral("屏体信息发送成功!")}) {
        qWarning() << "send messages:" << boxes.texts();
        return false;
    }
    return true;
}

// One screen on COM3's output 1; output 2's cards are in no screen and COM4
// has a card of its own. The position typed for the area is what the dialog
// shows again, what the project keeps, and what the send writes.
void TestEndToEndSourceMap::mappedPositionIsKeptSavedAndSent()
{
    MainWindow* window = onlineDesign();
    QVERIFY(window);
    DeviceBaseInfo* device = window->currentDevice();
    QVERIFY(device);
    QCOMPARE(device->getCommPortName(), Com3);
    QVERIFY(sendFromRibbon(window));
    // The state that every later comparison of this test starts from. It is taken after the first
    // send, so the differences found later come from the mapping, the reopening and the second
    // send.
    const RigStateDiff::Snapshot sent = AdapterTest::rigState(m_folder);
    QVERIFY2(sent.ok, qPrintable(sent.why));
    // The frame starts where the card's offsets stand (an earlier road may have moved them).
    const RigTarget sender = RigTarget::deviceSpace(Com3, 0);
    const QPoint start = window->sceneViews().first()->deviceControl(device)->getMapPosition();
    QCOMPARE(int(le16(AdapterTest::peek(m_folder, sender, 0x02000028, 2))), start.x());
    QCOMPARE(int(le16(AdapterTest::peek(m_folder, sender, 0x0200002A, 2))), start.y());
    // If the frame already stood at the target, the checks for 100, 50 would pass without the
    // dialog having moved anything.
    QVERIFY(start != QPoint(100, 50));
    check("a first send: the screen on the rig, COM3's DVI offsets those of the device's frame");

    Modal modal;
    openMapping(window, modal, [&](sourceMapDialog* dialog) {
        const QList<RectItem*> rects = dialog->sourceView()->rectItems();
        if (rects.size() != 1)
            return 0;
        dialog->sourceView()->sourceScene()->clearSelection();
        rects.first()->setSelected(true);
        typeInto(dialog->xBox(), 100);
        typeInto(dialog->yBox(), 50);
        dialog->okButton()->click();
        return dialog->result();
    });
    QCOMPARE(modal.dialogs(), 1);
    QCOMPARE(window->sceneViews().first()->deviceControl(device)->getMapPosition(), QPoint(100, 50));
    const QStringList mapped{QStringLiteral("area 100,50"), QStringLiteral("boxes 100,50")};
    QCOMPARE(shownMapping(window), mapped);
    // An empty Expect allows no change at all: confirming the dialog must leave the rig's memory
    // untouched until the next send.
    QString why = RigStateDiff::check(sent, AdapterTest::rigState(m_folder), RigStateDiff::Expect());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    check("typed 100, 50 and OK: the dialog opens on 100, 50 again; nothing went to the rig");

    // Saved, closed and opened again.
    QVERIFY2(window->saveProjectFile(), qPrintable(window->lastProjectError()));
    // The first window is closed and destroyed with its deferred deletions, so the reopened design
    // can take the position from the project file and not from objects still in memory.
    window->close();
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    window = m_window.get();
    // This window is made without a publisher, so the test itself hands it the connection state
    // and the online devices. Both are set before the project is opened, since an online project
    // looks for its card among them.
    window->setServerConnected(true);
    QList<DeviceBaseInfo> online;
    for (int i = 0; DeviceBaseInfo* known = m_adapter->getDevice(i); ++i)
        online << *known;
    window->takeOnlineDevices(online);
    QVERIFY2(window->openProject(m_projects.filePath(QStringLiteral("map.srcx"))),
             qPrintable(window->lastProjectError()));
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    device = window->currentDevice();
    QVERIFY(device);
    QCOMPARE(device->getCommPortName(), Com3);
    QCOMPARE(window->sceneViews().first()->deviceControl(device)->getMapPosition(), QPoint(100, 50));
    for (const CabinetInfo* cabinet : window->currentScene()->getAllCabinetInfos())
        QCOMPARE(QPoint(cabinet->getOffsetX(), cabinet->getOffsetY()), QPoint(100, 50));
    QCOMPARE(shownMapping(window), mapped);
    // Opening an online project reads the cards' base information, which
    // the cards' flag announces; nothing else is written.
    RigStateDiff::Expect reading;
    reading.may(QStringLiteral("*|*|*|*"), 0x0100009D, 1);
    why = RigStateDiff::check(sent, AdapterTest::rigState(m_folder), reading);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    check("saved, closed and reopened: the project's cabinets and the dialog hold 100, 50");

    QVERIFY(sendFromRibbon(window));
    QCOMPARE(int(le16(AdapterTest::peek(m_folder, sender, 0x02000028, 2))), 100);
    QCOMPARE(int(le16(AdapterTest::peek(m_folder, sender, 0x0200002A, 2))), 50);
    QList<ScreenDataInSoftSpace*> screens = readStoredScreens(Com3);
    QCOMPARE(screens.size(), 1);
    QCOMPARE(screens.first()->cabinetInDeviceList.size(), 4);
    for (const CabinetInDevice* cabinet : qAsConst(screens.first()->cabinetInDeviceList))
        QCOMPARE(QPoint(cabinet->getScreenOffsetX(), cabinet->getScreenOffsetY()), QPoint(100, 50));
    freeScreens(screens);
    // Against the first send: the DVI offsets, the stored screen in the
    // card's software space and the screen's colour values on its four
    // cards; output 2's cards and COM4 as they were, nothing in flash.
    RigStateDiff::Expect resent;
    // A must() range has to differ from the first send, a may() range is allowed to, and a change
    // elsewhere is reported. The four bytes from 0x02000028 cover both offsets, two bytes each.
    // The target COM3|0|0|* stands for the cards on output 1, so the same change on output 2 would
    // be an error.
    resent.must(sender.toString(), 0x02000028, 4)
        .may(sender.toString(), 0x05000000, 0x10000)
        .may(QStringLiteral("COM3|0|0|*"), 0x02000002, 3)
        .may(QStringLiteral("*|*|*|*"), 0x0100009D, 1);
    why = RigStateDiff::check(sent, AdapterTest::rigState(m_folder), resent);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    check("sent: DVI offsets 100 / 50, the stored screen's cabinets at offset 100, 50, nothing else changed");
}

// ---- (b) parameter update ----------------------------------------------------------

// A copy of the delivered type's file whose first large block carries the marker.
QString TestEndToEndSourceMap::markedTypeFile(QList<HWBinDataBlockInfo*>* blocks, quint32* markerRegister)
{
    // Unpacks the delivered type's archive, marks one block and packs the result as a new archive
    // in m_files. The blocks loaded on the way are handed to the caller, who deletes them. An
    // empty string means that unpacking or packing failed.
    CabinetData* type = sendtest::Bench::deliveredType();
    const QStringList again = CabinetLibraryManager::getInstance()->extractToTempFolder(type->getFilePath());
    if (again.isEmpty())
        return QString();
    const QString binary = CabinetLibraryManager::findFileBySuffix(again, QStringLiteral(".bin"));
    const QString description = CabinetLibraryManager::findFileBySuffix(again, QStringLiteral(".xml"));
    ScannerCardFileManager::loadScannerCardFile(binary, *blocks);
    *markerRegister = 0;
    for (HWBinDataBlockInfo* block : qAsConst(*blocks)) {
        const quint32 reg = quint32(block->Register);
        // Takes the first block in the address range that has room for the whole marker; the last
        // condition stops at that one. When no block fits, the register stays 0. The marker
        // replaces as many bytes as it has, so the block keeps its length.
        if (reg >= 0x03000000 && reg < 0x11000000 && block->RealDataLength >= Marker.size() && !*markerRegister) {
            block->Data.replace(0, Marker.size(), Marker);
            *markerRegister = reg;
        }
    }
    const QString folder = m_files.filePath(QStringLiteral("Marked"));
    QDir().mkpath(folder);
    QFile::copy(description, folder + QStringLiteral("/Marked.xml"));
    ScannerCardFileManager::creatScannerCardFile(folder + QStringLiteral("/Marked.bin"), *blocks);
    // The unpacked files are removed only now, as the binary has been read and the description
    // copied out of that folder.
    QDir(QFileInfo(again.first()).absolutePath()).removeRecursively();
    const QString archive = m_files.filePath(QStringLiteral("Marked.rcfgx"));
    // The fault rows call this function again in the same folder, so the archive of the call
    // before is deleted before the new one is packed.
    QFile::remove(archive);
    if (!JlCompress::compressDir(archive, folder))
        return QString();
    return archive;
}

void TestEndToEndSourceMap::parameterUpdateOfTwoCabinets()
{
    MainWindow* window = onlineDesign();
    QVERIFY(window);
    QList<HWBinDataBlockInfo*> blocks;
    quint32 reg = 0;
    const QString archive = markedTypeFile(&blocks, &reg);
    qDeleteAll(blocks);
    QVERIFY(!archive.isEmpty());
    QVERIFY(reg != 0);
    // Cards 1 and 2 of the chain, whose type has no file in the library.
    QList<CabinetInfo*> chosen;
    for (CabinetInfo* cabinet : window->currentScene()->getAllCabinetInfos()) {
        // Places in the chain count from 0, so these are the second and third cards. The first and
        // the fourth stay out of the choice and show later that the update keeps to the chosen
        // ones.
        if (cabinet->getUnConnectID() == 1 || cabinet->getUnConnectID() == 2) {
            cabinet->setCabinetConfigPath(QString());
            chosen.append(cabinet);
        }
    }
    QCOMPARE(chosen.size(), 2);
    const ModalSeam::FileAnswerer previousFiles
        = ModalSeam::setFileAnswerer([&archive](const ModalSeam::FileQuestion&) { return archive; });
    Modal modal;
    bool dialogShown = false;
    modal.onDialog([&](QDialog* dialog) {
        auto* update = qobject_cast<ParametricUpdate*>(dialog);
        if (!update)
            return 0;
        dialogShown = true;
        update->show();
        update->browseButton()->click();
        update->okButton()->click();
        // The dialog closes itself when the update has ended, so the test waits for it to
        // disappear while the events run. A dialog still open after 60 s is answered -1, which is
        // neither accepted nor rejected.
        const bool closed = QTest::qWaitFor([update] { return !update->isVisible(); }, 60000);
        return closed ? update->result() : -1;
    });
    window->on_setCabinetsPara(chosen);
    ModalSeam::setFileAnswerer(previousFiles);
    QVERIFY(dialogShown);
    QCOMPARE(modal.texts(), QStringList{QStringLiteral("更新参数成功。")});
    QVERIFY(!window->sendJob()->parametricUpdate());
    // The devices are read again after the update.
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    QTRY_VERIFY_WITH_TIMEOUT(!window->processingDialog()->isVisible(), Bound);
    QVERIFY(!window->monitorPause().isPaused());
    check("the update dialog took the fixture file and closed with \"更新参数成功。\"");
    for (int card = 0; card < 4; ++card) {
        const RigTarget target = RigTarget::cardSpace(Com3, 0, 0, card);
        const QByteArray ram = peekImage(m_folder, target, reg, Marker.size(), RigStore::Ram);
        const QByteArray flash = peekImage(m_folder, target, reg, Marker.size(), RigStore::Flash);
        const bool updated = card == 1 || card == 2;
        // Compared in both directions: cards 1 and 2 must hold the marker, cards 0 and 3 must not.
        // The flash is then compared with the RAM on all four, so a marker kept in one of the two
        // memories alone is found on any of them.
        QCOMPARE(ram == Marker, updated);
        QCOMPARE(flash, ram);
    }
    for (int card = 0; card < 2; ++card)
        QVERIFY(AdapterTest::peek(m_folder, RigTarget::cardSpace(Com3, 0, 1, card), reg, Marker.size()) != Marker);
    check("cards 1 and 2, and no other, hold the marker bytes, and their flash equals their RAM");
}

void TestEndToEndSourceMap::parameterUpdateFaults_data()
{
    // A fault that begins with a brace is a rule armed at the rig; the words "kill" and "text" are
    // carried out by the test itself. The target COM3|0|*|* stands for the cards behind the
    // sending card, so the rules meet the writes of the update.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    const QString failed = QStringLiteral("更新参数失败！");
    QTest::newRow("cards silent") << R"({"kind":"silence","select":{"target":"COM3|0|*|*","op":"write"}})" << failed;
    QTest::newRow("hand-over refused") << R"({"kind":"refuse","select":{"target":"COM3|0|*|*","op":"write"}})"
                                       << failed;
    QTest::newRow("failure code") << R"({"select":{"target":"COM3|0|*|*","op":"write"},"reply":{"ack":4}})" << failed;
    QTest::newRow("server killed") << "kill" << failed;
    QTest::newRow("no rcfgx") << "text" << QStringLiteral("文件不合法，请选择rcfgx文件！");
}

void TestEndToEndSourceMap::parameterUpdateFaults()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    MainWindow* window = onlineDesign();
    QVERIFY(window);
    QList<HWBinDataBlockInfo*> blocks;
    quint32 reg = 0;
    QString file = markedTypeFile(&blocks, &reg);
    qDeleteAll(blocks);
    // The file has the right suffix and the wrong content, so the refusal has to come from reading
    // it and not from its name.
    if (fault == QLatin1String("text")) {
        file = m_files.filePath(QStringLiteral("notes.rcfgx"));
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just some notes\n");
    }
    QList<CabinetInfo*> chosen = window->currentScene()->getAllCabinetInfos().mid(0, 2);
    for (CabinetInfo* cabinet : chosen)
        cabinet->setCabinetConfigPath(QString());
    int armed = 0;
    if (fault.startsWith(QLatin1Char('{'))) {
        // A positive number means that the rule was taken. It is kept to decide on the clean-up at
        // the end: a rule left armed would also meet the writes of the following rows.
        armed = int(AdapterTest::armFault(fault.toLatin1()));
        QVERIFY(armed > 0);
    }
    const ModalSeam::FileAnswerer previousFiles
        = ModalSeam::setFileAnswerer([&file](const ModalSeam::FileQuestion&) { return file; });
    Modal modal;
    modal.onDialog([&](QDialog* dialog) {
        auto* update = qobject_cast<ParametricUpdate*>(dialog);
        if (!update)
            return 0;
        update->show();
        update->browseButton()->click();
        update->okButton()->click();
        // The kill comes after the click on OK, when the update has been started, so it meets an
        // update under way and not a dialog that never began.
        if (fault == QLatin1String("kill"))
            m_folder.killServers();
        // An unusable file leaves the dialog for another choice: the user cancels.
        if (fault == QLatin1String("text") && update->isVisible())
            update->cancelButton()->click();
        const bool closed = QTest::qWaitFor([update] { return !update->isVisible(); }, 60000);
        return closed ? update->result() : -1;
    });
    window->on_setCabinetsPara(chosen);
    ModalSeam::setFileAnswerer(previousFiles);
    QVERIFY(QTest::qWaitFor([&] { return !window->sendJob()->isSendRunning(); }, Bound));
    // A second message could only come from the adapter's read-back or a
    // reply still out on the link.
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    // The whole list is compared, so a failure reported twice, or a success message beside it,
    // fails the row.
    QCOMPARE(modal.texts(), QStringList{message});
    QVERIFY(!window->sendJob()->parametricUpdate());
    QVERIFY(!window->processingDialog()->isVisible());
    QVERIFY(!window->monitorPause().isPaused());
    QVERIFY(!modal.texts().contains(QStringLiteral("更新参数成功。")));
    if (armed > 0)
        AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
    check("one message, the wait and update dialogs closed, the monitoring pause lifted, nothing reported as done");
}

// ---- (c) matching ------------------------------------------------------------------

void TestEndToEndSourceMap::matchedOfflineProjectIsSent()
{
    MainWindow* window = offlineDesign();
    QVERIFY(window);
    Modal modal;
    int rows = 0;
    QStringList offered;
    // The answer 2 to the question about matching leads to the matching dialog. Other boxes, such
    // as the result of the send, get 1.
    modal.onBox([](const QString& text) { return text == QStringLiteral("是否进行设备匹配?") ? 2 : 1; });
    modal.onDialog([&](QDialog* dialog) {
        auto* matching = qobject_cast<DevicesMacthing*>(dialog);
        if (!matching)
            return 0;
        rows = matching->rowCount();
        ComboBoxEx* choice = matching->rowChoice(0);
        for (int i = 0; i < choice->count(); ++i)
            offered << choice->itemText(i);
        // COM4 is the second online entry; COM3 the first.
        choice->setCurrentIndex(1);
        matching->okButton()->click();
        return matching->result();
    });
    window->on_sendToHW();
    QVERIFY(sendtest::waitIdle(window, 60000));
    QCOMPARE(rows, 1);
    // Two online cards give three choices: index 0 comes before the cards, COM3 is index 1 and
    // COM4 index 2. The next check confirms this order by the text at index 1.
    QCOMPARE(offered.size(), 3);
    QVERIFY2(offered.at(1).startsWith(Com3 + QStringLiteral(" - ")), qPrintable(offered.join('|')));
    QVERIFY2(modal.texts().contains(QStringLiteral("屏体信息发送成功!")), qPrintable(modal.texts().join('|')));
    check("the offline device was matched to COM3's card in the matching dialog and sent");
    QList<ScreenDataInSoftSpace*> screens = readStoredScreens(Com3);
    QCOMPARE(screens.size(), 1);
    // The UUID ties the stored screen to this design. The software space may hold a screen from an
    // earlier test, and a count of one screen with four cabinets would fit that one as well.
    QCOMPARE(screens.first()->getUUID(), window->currentScene()->getUuid().toString());
    QCOMPARE(screens.first()->cabinetInDeviceList.size(), 4);
    freeScreens(screens);
    check("the card's software space holds the screen: its UUID and its four cabinets");
}

void TestEndToEndSourceMap::matchedSendFaults_data()
{
    QTest::addColumn<QString>("fault");
    // COM3|0 without further parts is the sending card itself, where the update faults above aim
    // at the cards behind it.
    QTest::newRow("card silent") << R"({"kind":"silence","select":{"target":"COM3|0","op":"write"}})";
    QTest::newRow("hand-over refused") << R"({"kind":"refuse","select":{"target":"COM3|0","op":"write"}})";
    QTest::newRow("failure code") << R"({"select":{"target":"COM3|0","op":"write"},"reply":{"ack":4}})";
    QTest::newRow("server killed") << "kill";
}

void TestEndToEndSourceMap::matchedSendFaults()
{
    QFETCH(QString, fault);
    MainWindow* window = offlineDesign();
    QVERIFY(window);
    // The adapter's first read-back must not meet the fault: only the send is under test.
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    int armed = 0;
    if (fault.startsWith(QLatin1Char('{'))) {
        armed = int(AdapterTest::armFault(fault.toLatin1()));
        QVERIFY(armed > 0);
    }
    Modal modal;
    modal.onBox([](const QString& text) { return text == QStringLiteral("是否进行设备匹配?") ? 2 : 1; });
    modal.onDialog([&](QDialog* dialog) {
        auto* matching = qobject_cast<DevicesMacthing*>(dialog);
        if (!matching)
            return 0;
        matching->rowChoice(0)->setCurrentIndex(1);
        matching->okButton()->click();
        return matching->result();
    });
    window->on_sendToHW();
    // on_sendToHW has returned with the matching answered, so the server dies while the send is
    // under way.
    if (fault == QLatin1String("kill"))
        m_folder.killServers();
    QVERIFY(sendtest::waitIdle(window, 60000));
    // The failed send's read-back may still be meeting the fault: its wait
    // ends too, and then nothing is left out on the link to report again.
    QVERIFY(QTest::qWaitFor(
        [this, window] { return !window->processingDialog()->isVisible() && !m_adapter->isUpdating(); }, 60000));
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    QStringList results;
    // The two questions belong to the normal course of a send and are left out. What remains are
    // results, and there has to be exactly one.
    for (const QString& text : modal.texts()) {
        if (text != QStringLiteral("是否进行设备匹配?") && text != QStringLiteral("是否发送接收卡配置文件？"))
            results << text;
    }
    QCOMPARE(results, QStringList{QStringLiteral("屏体信息发送失败!")});
    QVERIFY(!window->processingDialog()->isVisible());
    QVERIFY(!window->monitorPause().isPaused());
    if (armed > 0)
        AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
    check("the matched send ends with one failure message, the wait dialog closed, monitoring resumed");
}

void TestEndToEndSourceMap::cancelledMatchingSendsNothing()
{
    MainWindow* window = offlineDesign();
    QVERIFY(window);
    // What the new window and an earlier row's read-back still do lands
    // first, outside the log: the adapter idle, nothing out on the link.
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    QVERIFY(AdapterTest::clearRequestLog());
    Modal modal;
    modal.onBox([](const QString& text) { return text == QStringLiteral("是否进行设备匹配?") ? 2 : 1; });
    modal.onDialog([](QDialog* dialog) {
        auto* matching = qobject_cast<DevicesMacthing*>(dialog);
        if (!matching)
            return 0;
        matching->rowChoice(0)->setCurrentIndex(1);
        matching->cancelButton()->click();
        return matching->result();
    });
    window->on_sendToHW();
    QVERIFY(sendtest::waitIdle(window, 30000));
    // Whatever went out would be in the rig's log once nothing is left on the link.
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    QStringList writes;
    // Reads are allowed, since looking at the devices changes nothing on them. A write is listed
    // with its tag and its address in eight hex digits, for instance 0x02000028, which makes a
    // failure readable.
    for (const RigLogEntry& entry : AdapterTest::requestLog()) {
        if (entry.request.isWrite())
            writes << QStringLiteral("%1 0x%2").arg(entry.request.tag).arg(entry.request.address, 8, 16, QLatin1Char('0'));
    }
    QVERIFY2(writes.isEmpty(), qPrintable(writes.join(QStringLiteral(", "))));
    QCOMPARE(modal.texts(), QStringList{QStringLiteral("是否进行设备匹配?")});
    // The choice of COM3 was made in the dialog before the cancel, so a matching applied too early
    // would show here as the device's new port.
    QVERIFY(window->deviceList().first()->getCommPortName() != Com3);
    check("a cancelled matching sends nothing and moves no device");
}

QTEST_MAIN(TestEndToEndSourceMap)
#include "tst_e2e_sourcemap.moc"
