// The seam restore end to end against the communication server that the
// device data adapter starts from the program folder: the main window
// online on the rig's screen, the device page's restore button, a seam file
// of cabinets on two output ports chosen in the file chooser; the restore
// and then the repeal, each with its flash save, read back from the rig's
// receiving cards (RAM and flash) and with the monitoring paused around
// them. Then the server killed during a restore: one failure message, the
// wait box gone, monitoring resumed, and the next restore works. Every
// check is listed (qInfo).

#include "RibbonTestSupport.h"
#include "SendTestSupport.h"

#include "AdjustRectInfo.h"
#include "CabinetAdjustKeeper.h"
#include "DeviceToolWidget.h"
#include "Dialog_Processing.h"
#include "KvToolButton.h"
#include "LineEditEx.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "RigCoefficientAreas.h"
#include "RigTarget.h"
#include "ScreenDataInEditZone.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustDataSentModel.h"
#include "SeamAdjustHWDataSaveModel.h"
#include "SeamAdjustRestoreDialog.h"
#include "SeamDataControl.h"
#include "SeamDataSerializer.h"
#include "SeamQueueClock.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

using sendtest::Bound;

namespace {

const QUuid ScreenId = QUuid(QStringLiteral("{5eaa0001-0000-4000-8000-0000000000e2}"));

void check(const char* what)
{
    qInfo("check: %s", what);
}

// The flash save's 14 s hold is a plain wait: run it at once.
class InstantClock : public SeamQueueClock
{
public:
    QList<int> waits;
    void wait(int ms, QObject* context, std::function<void()> then) override
    {
        waits << ms;
        QTimer::singleShot(0, context, std::move(then));
    }
};

struct FileRect
{
    int out;
    int card;
    QRect rect;
    float value;
};

} // namespace

class TestEndToEndSeamRestore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void restoreAndRepealOnTheCards();
    void serverKilledDuringARestore();
    void queueCommandsOnTheServer();

private:
    MainWindow* onlineWindow();
    SeamAdjustRestoreDialog* openDialog(MainWindow* window);
    QString writeFile(const QList<FileRect>& rects);
    // "x,y wxh:coefficient ..." of one receiving card, RAM or flash.
    QString areasOf(int out, int card, RigStore::Image image = RigStore::Ram);
    // The factory copy's rectangles, the adjust state byte and the correction switch of a card.
    QString factoryAreasOf(int out, int card);
    int adjustStateOf(int out, int card);
    int switchOf(int out, int card);
    std::unique_ptr<Rig> rigCopy(QTemporaryDir& dir);
    bool settle(SeamAdjustRestoreDialog* dialog);

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<DeviceBaseInfo> m_device;
    std::vector<std::unique_ptr<CabinetInfo>> m_cabinets;
    InstantClock m_clock;
};

void TestEndToEndSeamRestore::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_folder.create(AdapterTest::defaultRigText()));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    QVERIFY(!m_folder.servers().isEmpty());
    check("the adapter started HalvServerProvider from the program folder and registered");
    m_device = std::make_unique<DeviceBaseInfo>(0x0101, QStringLiteral("COM3"), 0, true, 4);
    m_device->setDevOnlineState(1);
}

void TestEndToEndSeamRestore::cleanupTestCase()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    SystemConfigManager::deleteInstance();
}

// The rig's screen as the hardware holds it: two cabinets of 128 x 128 on
// output 0 (cards 0 and 1) and one on output 1 (card 0).
MainWindow* TestEndToEndSeamRestore::onlineWindow()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    ScreenDataInEditZone* screen = new ScreenDataInEditZone;
    screen->uuid = ScreenId;
    auto* device = new DeviceBaseInfo(*m_device);
    screen->devicePoints.insert(device, QPoint());
    const struct
    {
        int x, out, card;
    } cabinets[] = {{0, 0, 0}, {128, 0, 1}, {256, 1, 0}};
    for (const auto& c : cabinets) {
        auto* cabinet = new CabinetInfo(128, 128);
        cabinet->setPositionX(c.x);
        *cabinet->getDeviceInfo() = *m_device;
        cabinet->setPortID(static_cast<signed char>(c.out));
        cabinet->setUnConnectID(static_cast<unsigned short>(c.card));
        screen->cabinets << cabinet;
    }
    QList<DeviceBaseInfo*> known;
    m_adapter->updateDeviceList(&known);
    // What the start window hands over: the server's devices, then its screens.
    QList<DeviceBaseInfo> values;
    for (const DeviceBaseInfo* d : qAsConst(known))
        values << *d;
    m_window->takeOnlineDevices(values);
    const bool opened = m_window->openOnlineScreenConfig({screen}, known);
    for (CabinetInfo* cabinet : qAsConst(screen->cabinets))
        delete cabinet;
    screen->cabinets.clear();
    delete screen;
    delete device;
    qDeleteAll(known);
    if (!opened || !QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
        return nullptr;
    return m_window.get();
}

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

QString TestEndToEndSeamRestore::areasOf(int out, int card, RigStore::Image image)
{
    if (AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}}) != 1)
        return QStringLiteral("(no flush)");
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(QStringLiteral("state.json"));
    if (!QFile::copy(m_folder.statePath(), copy))
        return QStringLiteral("(no state)");
    Rig rig;
    if (!rig.load(m_folder.rigPath()) || !rig.attachStateFile(copy))
        return QStringLiteral("(no rig)");
    QStringList parts;
    for (const auto& a : RigCoefficientAreas::areas(rig, RigTarget::cardSpace(QStringLiteral("COM3"), 0, out, card), image))
        parts << QStringLiteral("%1,%2 %3x%4:%5")
                     .arg(a.rect.x())
                     .arg(a.rect.y())
                     .arg(a.rect.width())
                     .arg(a.rect.height())
                     .arg(a.matrix[0]);
    return parts.join(QLatin1Char(' '));
}

std::unique_ptr<Rig> TestEndToEndSeamRestore::rigCopy(QTemporaryDir& dir)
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

QString TestEndToEndSeamRestore::factoryAreasOf(int out, int card)
{
    QTemporaryDir dir;
    std::unique_ptr<Rig> rig = rigCopy(dir);
    if (!rig)
        return QStringLiteral("(no rig)");
    QStringList parts;
    for (const auto& a :
         RigCoefficientAreas::factoryCopyAreas(*rig, RigTarget::cardSpace(QStringLiteral("COM3"), 0, out, card)))
        parts << QStringLiteral("%1,%2 %3x%4:%5")
                     .arg(a.rect.x())
                     .arg(a.rect.y())
                     .arg(a.rect.width())
                     .arg(a.rect.height())
                     .arg(a.matrix[0]);
    return parts.join(QLatin1Char(' '));
}

int TestEndToEndSeamRestore::adjustStateOf(int out, int card)
{
    QTemporaryDir dir;
    std::unique_ptr<Rig> rig = rigCopy(dir);
    return rig ? RigCoefficientAreas::adjustState(*rig, RigTarget::cardSpace(QStringLiteral("COM3"), 0, out, card))
               : -1;
}

int TestEndToEndSeamRestore::switchOf(int out, int card)
{
    QTemporaryDir dir;
    std::unique_ptr<Rig> rig = rigCopy(dir);
    if (!rig)
        return -1;
    const QByteArray value = rig->peek(RigTarget::cardSpace(QStringLiteral("COM3"), 0, out, card), 0x02000051, 1);
    return value.isEmpty() ? -1 : quint8(value.at(0));
}

SeamAdjustRestoreDialog* TestEndToEndSeamRestore::openDialog(MainWindow* window)
{
    KvToolButton* button = window->widgets().deviceToolWidget()->getApertureRecoverBtn();
    if (!button || !button->isEnabled())
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    auto* dialog = window->findChild<SeamAdjustRestoreDialog*>();
    if (dialog)
        dialog->setQueueClock(&m_clock);
    return dialog;
}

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

    sendtest::Boxes boxes;
    SeamAdjustRestoreDialog* dialog = openDialog(window);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    check("the device page's restore button opened the restore dialog");

    const QString path = writeFile({{0, 0, QRect(0, 0, 128, 1), 0.8f},
                                    {0, 1, QRect(0, 127, 128, 1), 1.1f},
                                    {1, 0, QRect(127, 0, 1, 128), 0.95f}});
    QString askedFilter;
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

    sendtest::clearMonitorCommand();
    QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
    QVERIFY(dialog->isBusy());
    QVERIFY(dialog->processingDialog()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    check("the restore shows its wait box and paused the monitoring");
    QVERIFY(settle(dialog));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("还原亮暗线成功.")});
    QVERIFY(!dialog->processingDialog()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(m_clock.waits.contains(14000));
    check("one result, \"还原亮暗线成功.\", the wait box closed, monitoring resumed");
    // trunc(2048 / v) at those rectangles of those cards, in RAM and in the user copy.
    QCOMPARE(areasOf(0, 0), QStringLiteral("0,0 128x1:2559"));
    QCOMPARE(areasOf(0, 1), QStringLiteral("0,127 128x1:1861"));
    QCOMPARE(areasOf(1, 0), QStringLiteral("127,0 1x128:2155"));
    QCOMPARE(areasOf(0, 0, RigStore::Flash), QStringLiteral("0,0 128x1:2559"));
    QCOMPARE(areasOf(0, 1, RigStore::Flash), QStringLiteral("0,127 128x1:1861"));
    QCOMPARE(areasOf(1, 0, RigStore::Flash), QStringLiteral("127,0 1x128:2155"));
    QCOMPARE(areasOf(0, 2), QString());
    check("the cards hold trunc(2048 / v) at the file's rectangles, in RAM and after the save in flash");

    boxes.clear();
    QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("请先进行撤销操作.")});
    boxes.clear();
    QTest::mouseClick(dialog->repealButton(), Qt::LeftButton);
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    QVERIFY(settle(dialog));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("撤销亮暗线成功.")});
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    QCOMPARE(areasOf(0, 0), QStringLiteral("0,0 128x1:1638"));
    QCOMPARE(areasOf(0, 1, RigStore::Flash), QStringLiteral("0,127 128x1:2252"));
    QCOMPARE(areasOf(1, 0, RigStore::Flash), QStringLiteral("127,0 1x128:1945"));
    check("a second restore is refused; the repeal leaves trunc(2048 x v) in RAM and flash");

    QPointer<SeamAdjustRestoreDialog> gone(dialog);
    dialog->close();
    QTRY_VERIFY(gone.isNull());
    check("the dialog frees itself when closed");
}

void TestEndToEndSeamRestore::serverKilledDuringARestore()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    sendtest::Boxes boxes;
    SeamAdjustRestoreDialog* dialog = openDialog(window);
    QVERIFY(dialog);
    const QString path = writeFile({{0, 2, QRect(0, 0, 128, 1), 0.9f}, {1, 1, QRect(0, 0, 128, 1), 0.9f}});
    ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion&) { return path; });
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    // The first record is never answered; the server goes while it waits.
    QVERIFY(AdapterTest::armFault(R"({"kind":"silence","select":{"tag":"RestoreAreaAdjustMatrix"}})") > 0);
    QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
    QVERIFY(dialog->isBusy());
    QTest::qWait(100);
    m_folder.killServers();
    QVERIFY(settle(dialog));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("还原亮暗线失败.")});
    QVERIFY(!dialog->processingDialog()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    QCOMPARE(dialog->restoreState(), 1);
    check("the server killed during a restore: one failure message, the wait box gone, monitoring resumed");

    // The server back, the next restore works.
    dialog->close();
    QVERIFY(m_adapter->reconnectServer(m_folder.serverPath()));
    window = onlineWindow();
    QVERIFY(window);
    dialog = openDialog(window);
    QVERIFY(dialog);
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    boxes.clear();
    QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
    QVERIFY(settle(dialog));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("还原亮暗线成功.")});
    QCOMPARE(areasOf(0, 2, RigStore::Flash), QStringLiteral("0,0 128x1:2275"));
    QCOMPARE(areasOf(1, 1, RigStore::Flash), QStringLiteral("0,0 128x1:2275"));
    check("with the server back, the next restore works");
}

// The queue's commands through the adapter's proxy, each checked in the rig.
void TestEndToEndSeamRestore::queueCommandsOnTheServer()
{
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;
    QList<CabinetInfo*> list;
    for (int i = 0; i < 2; ++i) {
        auto cabinet = std::make_unique<CabinetInfo>(64, 32);
        *cabinet->getDeviceInfo() = *m_device;
        cabinet->setPositionX(i * 64);
        cabinet->setPortID(static_cast<signed char>(i));
        cabinet->setUnConnectID(0);
        list << cabinet.get();
        cabinets.push_back(std::move(cabinet));
    }
    SeamAdjustDataModel model(list, {});
    model.resetRectZones();
    SeamAdjustDataSentModel sent;
    SeamAdjustHWDataSaveModel saved;
    SeamDataControl control(&model, &sent, &saved, m_adapter->serverProxy());
    control.setClock(&m_clock);
    auto runs = [&control](auto signal, auto start, int endings = 1) {
        QSignalSpy spy(&control, signal);
        if (!start())
            return false;
        if (!QTest::qWaitFor([&spy, endings] { return spy.count() >= endings; }, 60000))
            return false;
        QTest::qWait(50);
        return spy.count() == endings && spy.last().at(1).toBool();
    };
    QVERIFY(runs(&SeamDataControl::signal_initializeFinished, [&] { return control.initialize(); }, 2));
    QCOMPARE(control.readGammaTables().size(), 2);
    QCOMPARE(switchOf(0, 0), 1);
    QCOMPARE(switchOf(1, 0), 1);
    check("initialise read each target's gamma table and switched the correction on, in the rig");

    model.getRectZoneList().at(0)->setSeamTarget(SeamAdjustDataInLine::RightBorder);
    model.applyValueToTargets(1.1f);
    QVERIFY(runs(&SeamDataControl::signal_applyFinished, [&] { return control.applySelectedSeamData(); }));
    const QString applied = areasOf(0, 0);
    QVERIFY2(applied.endsWith(QStringLiteral(":2252")), qPrintable(applied));
    check("apply wrote the right seam of cabinet 1 with 2048 x 1.1");

    QVERIFY(runs(&SeamDataControl::signal_saveToFlashFinished, [&] { return control.saveSentDataToFlash(); }));
    QCOMPARE(areasOf(0, 0, RigStore::Flash), applied);
    QVERIFY(runs(&SeamDataControl::signal_saveToFactoryFinished, [&] { return control.saveToFactory(); }));
    QCOMPARE(factoryAreasOf(0, 0), applied);
    check("solidify into the user and the factory copy: both hold the rectangle");

    QVERIFY(runs(&SeamDataControl::signal_eraseSeamEffectFinished, [&] { return control.eraseAllSeamEffect(); }));
    const QString erased = areasOf(0, 0);
    QVERIFY2(erased.endsWith(QStringLiteral(":2048")), qPrintable(erased));
    QVERIFY(runs(&SeamDataControl::signal_recoverToUserFinished, [&] { return control.recoverToUser(); }));
    QCOMPARE(areasOf(0, 0), applied);
    check("erase all put 2048 back; loading the user copy brought the rectangle back");

    QVERIFY(runs(&SeamDataControl::signal_closeAdjustFinished, [&] { return control.closeAdjust(); }));
    // The targets are those of the last solidify of the sent copy: output 0 only.
    QCOMPARE(adjustStateOf(0, 0), 0xAA);
    QCOMPARE(adjustStateOf(1, 0), 0);
    check("close adjust left the closed state on the target cards");
}

QTEST_MAIN(TestEndToEndSeamRestore)
#include "tst_e2e_seamrestore.moc"
