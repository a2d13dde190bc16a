// The seam adjustment window end to end against the communication server
// that the device data adapter starts from the program folder: the main
// window online on the rig's screen, the device page's "亮暗线", the
// opening's reads and writes per card of the screen, a top seam picked by mouse and
// by key, its value reaching the receiving card as an area record, the
// solidify into the user copy, the export and its repeal through the restore
// dialog, the keyboard erase, and the close with the cards' gamma tables
// written back and the monitoring resumed. Then the faults of the opening,
// of a value change and of the solidify on the server, the close with the
// server gone, and the working files after a kill mid-work. Every command
// the window sends changes the rig's whole state on the screen's cards
// alone, where the outputs' other cards hold gamma tables of their own and
// a seam never solidified. Every check is listed (qInfo).

#include "fixtures/InstantWaits.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/RigStateDiff.h"
#include "fixtures/SendTestSupport.h"

#include "AdjustRectInfo.h"
#include "AdjustRectZone.h"
#include "CabinetAdjustKeeper.h"
#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "DeviceToolWidget.h"
#include "Dialog_Processing.h"
#include "KeyLineEditType.h"
#include "KvToolButton.h"
#include "LineEdit.h"
#include "MainWindowWidgets.h"
#include "MonitorServerPause.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "RigCoefficientAreas.h"
#include "RigModel.h"
#include "RigTarget.h"
#include "ScreenDataInEditZone.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustMainWidget.h"
#include "SeamAdjustRestoreDialog.h"
#include "SeamAreaRecord.h"
#include "SeamDataControl.h"
#include "SeamDataPreviewer.h"
#include "SeamDataSerializer.h"
#include "SeamDataWidget.h"
#include "SeamGraphicsView.h"
#include "SeamRectZoneItem.h"
#include "SeamRectZoneLineItem.h"
#include "SeamRectZoneViewWidget.h"
#include "SeamShortCutKeyDialog.h"
#include "SeamSlider.h"
#include "SeamSpinBox.h"
#include "SeamWindowJob.h"
#include "SeamWorkFolders.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "TableWidgetEx.h"
#include "TitleBar.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QtTest>

using sendtest::Bound;

namespace {

const QUuid ScreenId = QUuid(QStringLiteral("{5eaa0001-0000-4000-8000-0000000000e3}"));
const QString Port = QStringLiteral("COM3");

void check(const char* what)
{
    qInfo("check: %s", what);
}

int countTag(const QVector<RigLogEntry>& log, const QString& tag, int out = -1)
{
    int n = 0;
    for (const RigLogEntry& e : log)
        if (e.request.tag == tag && (out < 0 || e.request.outputPort == out))
            ++n;
    return n;
}

} // namespace

class TestEndToEndSeam : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void adjustSolidifyExportAndClose();
    void openingFaults_data();
    void openingFaults();
    void valueChangeFaults_data();
    void valueChangeFaults();
    void solidifyFailures_data();
    void solidifyFailures();
    void closingWithTheServerKilled();
    void workingFilesAfterAKill();
    void shortcutKeysReachTheConfiguration();
    void deviceRefreshAsksToClose();
    void closeRoads_data();
    void closeRoads();
    void valueRoadsWriteTheShownFactor();
    void commandsReachOnlyTheScreensCards();
    void hostileWorkingCopiesAreRefused_data();
    void hostileWorkingCopiesAreRefused();
    void reopenedWindowStartsFromTheCards();

private:
    MainWindow* onlineWindow();
    SeamAdjustMainWidget* openSeamWindow(MainWindow* window);
    bool initialised(SeamAdjustMainWidget* seam);
    bool clickTopLine(SeamAdjustMainWidget* seam, int zoneIndex);
    bool settled(SeamAdjustMainWidget* seam);
    QString areasOf(int out, int card, RigStore::Image image = RigStore::Ram);
    QByteArray gammaOf(int out, int card);
    int switchOf(int out, int card);
    bool serverBack();
    QString messageOf(SeamAdjustMainWidget* seam);
    // Opened from the device page, every control initialised, shown, the top
    // seam of the first cabinet picked by Down.
    SeamAdjustMainWidget* seamOnTopSeam(MainWindow* window);
    // The coefficients of a card's areas in RAM (or flash), one per area.
    QList<int> coefficientsOf(int out, int card, RigStore::Image image = RigStore::Ram);
    // The rig's whole state, after the server flushed it.
    RigStateDiff::Snapshot state();
    bool poke(int out, int card, quint32 address, const QByteArray& bytes);
    bool doubleClickTopLine(SeamAdjustMainWidget* seam, int zoneIndex);
    // A factor typed as a user types it: a click into the value box,
    // Ctrl+A, the digits, Enter; each key to whatever holds the focus.
    void typeFactor(SeamAdjustMainWidget* seam, const QString& factor);

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<DeviceBaseInfo> m_device;
    InstantWaits m_clock;
};

void TestEndToEndSeam::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_folder.create(AdapterTest::defaultRigText()));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    m_device = std::make_unique<DeviceBaseInfo>(0x0101, Port, 0, true, 4);
    m_device->setDevOnlineState(1);
    check("the adapter started HalvServerProvider from the program folder and registered");
}

void TestEndToEndSeam::cleanupTestCase()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    SystemConfigManager::deleteInstance();
}

void TestEndToEndSeam::init()
{
    const QJsonObject clear{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}};
    // A case that killed the server and failed before it came back.
    if (!m_adapter->isServerConnected() || AdapterTest::control(clear) != 1)
        QVERIFY(serverBack());
    QCOMPARE(AdapterTest::control(clear), 1);
    // Every case starts from the rig as described: the window starts from
    // what the cards hold.
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("reset")}}), 1);
    // Every case starts without working files of an earlier one.
    SeamWorkFolders folders;
    if (folders.prepare())
        for (const QString& folder : {folders.sendFolder(), folders.modelFolder(), folders.hwDataFolder()})
            for (const QString& file : folders.files(folder))
                QFile::remove(file);
}

bool TestEndToEndSeam::serverBack()
{
    return m_adapter->reconnectServer(m_folder.serverPath())
        && QTest::qWaitFor([this] { return m_adapter->isServerConnected(); }, Bound);
}

// The rig's screen as the hardware holds it: two cabinets of 128 x 128 on
// output 0 (cards 0 and 1) side by side, one on output 1 (card 0) below the
// first; the test pattern is high enough for its messages.
MainWindow* TestEndToEndSeam::onlineWindow()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    auto* screen = new ScreenDataInEditZone;
    screen->uuid = ScreenId;
    auto* device = new DeviceBaseInfo(*m_device);
    screen->devicePoints.insert(device, QPoint());
    const struct
    {
        int x, y, out, card;
    } cabinets[] = {{0, 0, 0, 0}, {128, 0, 0, 1}, {0, 128, 1, 0}};
    int n = 0;
    for (const auto& c : cabinets) {
        auto* cabinet = new CabinetInfo(128, 128);
        cabinet->setPositionX(double(c.x));
        cabinet->setPositionY(double(c.y));
        *cabinet->getDeviceInfo() = *m_device;
        cabinet->setPortID(static_cast<signed char>(c.out));
        cabinet->setUnConnectID(static_cast<unsigned short>(c.card));
        cabinet->setStrUuid(QStringLiteral("{5eaa0002-0000-4000-8000-00000000000%1}").arg(++n));
        screen->cabinets << cabinet;
    }
    QList<DeviceBaseInfo*> known;
    m_adapter->updateDeviceList(&known);
    QList<DeviceBaseInfo> values;
    for (const DeviceBaseInfo* d : qAsConst(known))
        values << *d;
    m_window->takeOnlineDevices(values);
    const bool opened = m_window->openOnlineScreenConfig({screen}, known);
    qDeleteAll(screen->cabinets);
    screen->cabinets.clear();
    delete screen;
    delete device;
    qDeleteAll(known);
    if (!opened || !QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
        return nullptr;
    m_window->show();
    return m_window.get();
}

SeamAdjustMainWidget* TestEndToEndSeam::openSeamWindow(MainWindow* window)
{
    KvToolButton* button = window->widgets().deviceToolWidget()->getApertureBtn();
    if (!button || !button->isEnabled() || !AdapterTest::clearRequestLog())
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    SeamAdjustMainWidget* seam = window->widgets().seamWindowJob()->window();
    if (!seam || !seam->isVisible())
        return nullptr;
    return seam;
}

bool TestEndToEndSeam::initialised(SeamAdjustMainWidget* seam)
{
    return QTest::qWaitFor(
        [seam] {
            for (int i = 0; i < seam->screenCount(); ++i)
                if (!seam->control(i) || !seam->control(i)->isInitialized() || !seam->control(i)->hasOpened())
                    return false;
            // The opening ends with the parameters saved where the switch went.
            const QVector<RigLogEntry> log = AdapterTest::requestLog();
            const int saved = countTag(log, QStringLiteral("SavaPara"));
            return saved > 0 && saved == countTag(log, QStringLiteral("OpenCorrectSwitch"));
        },
        Bound);
}

bool TestEndToEndSeam::settled(SeamAdjustMainWidget* seam)
{
    // The window is done, and nothing it sent is still out on the link.
    return QTest::qWaitFor([seam] { return seam->spinBox()->isEnabled() && !seam->waitDialog()->isVisible(); }, 60000)
           && AdapterTest::settleLink(m_adapter, 60000);
}

bool TestEndToEndSeam::clickTopLine(SeamAdjustMainWidget* seam, int zoneIndex)
{
    SeamRectZoneViewWidget* view = seam->zoneView(0);
    AdjustRectZone* zone = seam->model(0)->getRectZoneList().value(zoneIndex);
    SeamRectZoneItem* item = nullptr;
    for (QGraphicsItem* each : view->view()->scene()->items())
        if (auto* z = dynamic_cast<SeamRectZoneItem*>(each); z && z->getAdjustRectZone() == zone)
            item = z;
    if (!item)
        return false;
    SeamGraphicsView* graphics = view->view();
    const QRectF line = item->getTopLine()->sceneBoundingRect();
    graphics->ensureVisible(line);
    const QPoint at = graphics->mapFromScene(line.center());
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

QString TestEndToEndSeam::areasOf(int out, int card, RigStore::Image image)
{
    const AdapterTest::CardAreas held
        = AdapterTest::peekAreas(m_folder, RigTarget::cardSpace(Port, 0, out, card), 0, 0, image);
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
        if (a.mode != 0)
            part += QStringLiteral("/%1").arg(a.mode, 4, 16, QLatin1Char('0'));
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

QByteArray TestEndToEndSeam::gammaOf(int out, int card)
{
    return AdapterTest::peek(m_folder, RigTarget::cardSpace(Port, 0, out, card), RigModel::GammaTableAt,
                             RigModel::GammaTableSize);
}

int TestEndToEndSeam::switchOf(int out, int card)
{
    const QByteArray value = AdapterTest::peek(m_folder, RigTarget::cardSpace(Port, 0, out, card), 0x02000051, 1);
    return value.isEmpty() ? -1 : quint8(value.at(0));
}

QString TestEndToEndSeam::messageOf(SeamAdjustMainWidget* seam)
{
    SeamDataPreviewer* previewer = seam->previewer(0);
    if (!previewer)
        return QString();
    QLabel* label = previewer->getSeamDataWidget()->messageLabelWidget();
    return label->isHidden() ? QString() : label->text();
}

void TestEndToEndSeam::adjustSolidifyExportAndClose()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    const QByteArray gammaBefore = gammaOf(0, 0);
    QVERIFY(!gammaBefore.isEmpty());
    sendtest::clearMonitorCommand();
    sendtest::Boxes boxes;

    SeamAdjustMainWidget* seam = openSeamWindow(window);
    QVERIFY(seam);
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    QVERIFY(window->monitorPause().holds(MonitorServerPause::Holder::SeamWindow));
    QCOMPARE(seam->screenCount(), 1);
    QCOMPARE(seam->screenTabs()->count(), 1);
    QCOMPARE(seam->screenTabs()->tabText(0), window->screenNameMap().value(ScreenId.toString()));
    QVERIFY(initialised(seam));
    QVERIFY(boxes.texts().isEmpty());
    check("\"亮暗线\": monitoring paused, a tab per screen named as in the main window, every control initialised");

    // Card by card: two cards of the screen on output 0, one on output 1;
    // the outputs' other cards are not the screen's.
    const QVector<RigLogEntry> opening = AdapterTest::requestLog();
    for (int out : {0, 1}) {
        const int cards = out == 0 ? 2 : 1;
        QCOMPARE(countTag(opening, QStringLiteral("ReadGammaTable"), out), cards);
        QCOMPARE(countTag(opening, QStringLiteral("OpenCorrectSwitch"), out), cards);
        QCOMPARE(countTag(opening, QStringLiteral("SavaPara"), out), cards);
        QCOMPARE(switchOf(out, 0), 1);
    }
    for (const RigLogEntry& e : opening)
        QVERIFY2(e.request.cardIndex != 0xFFFF, qPrintable(e.request.tag));
    QCOMPARE(seam->correctionCombo()->currentIndex(), 1);
    check("the rig saw per card of the screen the gamma read, the correction switch and the save; the combo shows "
          "chroma");

    // The top seam of the first cabinet, by mouse, then again by key.
    QVERIFY(QTest::qWaitForWindowExposed(seam));
    seam->zoneView(0)->slot_Scale();
    QVERIFY(clickTopLine(seam, 0));
    AdjustRectZone* first = seam->model(0)->getRectZoneList().first();
    QVERIFY(!first->getTargetSeamList().isEmpty());
    QCOMPARE(first->getTargetSeamList().first()->Type, SeamAdjustDataInLine::TopBorder);
    seam->toolButton(QStringLiteral("eraseButton"))->click();
    QVERIFY(first->getTargetSeamList().isEmpty());
    QTest::keyClick(seam, Qt::Key_Down);
    QVERIFY(!first->getTargetSeamList().isEmpty());
    QCOMPARE(first->getTargetSeamList().first()->Type, SeamAdjustDataInLine::TopBorder);
    check("the top seam of the first cabinet picked by a click and, after clearing, by Down");

    seam->spinBox()->setValue(1.1);
    QVERIFY(!seam->spinBox()->isEnabled() || countTag(AdapterTest::requestLog(), "SetAreaAdjustMatrix") > 0);
    QVERIFY(settled(seam));
    const QString written = areasOf(0, 0);
    QVERIFY2(written.contains(QStringLiteral(" 1:2252/58cc")) || written.endsWith(QStringLiteral("x1:2252/58cc")),
             qPrintable(written));
    QVERIFY2(written.startsWith(QStringLiteral("0,0 128x1")) || written.startsWith(QStringLiteral("1,0 126x1")),
             qPrintable(written));
    QCOMPARE(areasOf(0, 1), QString());
    QCOMPARE(messageOf(seam), QString());
    QVERIFY(seam->session()->isSent(0));
    check("spin box 1.1: the card holds the top row with 2252 and the mode word 0x58cc");

    QTest::mouseClick(seam->bottomButton(QStringLiteral("solidButton")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return boxes.count(QStringLiteral("固化成功！")) == 1; }, 60000));
    QCOMPARE(boxes.texts().first(), QStringLiteral("是否固化？"));
    QCOMPARE(areasOf(0, 0, RigStore::Flash), written);
    QVERIFY(!seam->waitDialog()->isVisible());
    QVERIFY(QFile::exists(SeamWorkFolders::fileIn(seam->folders()->sendFolder(), ScreenId.toString())));
    check("\"固化\" with the test clock: \"固化成功！\", the user copy holds the rectangle, the sent file kept");

    const QString exported = m_files.filePath(QStringLiteral("export.saj"));
    ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion& q) {
        return q.filter == QLatin1String("file (*.saj)") ? exported : QString();
    });
    boxes.clear();
    QTest::mouseClick(seam->bottomButton(QStringLiteral("saveButton")), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("亮暗线调节数据保存成功。")});
    QByteArray json;
    QString name;
    QVERIFY(SeamDataSerializer::readSajFile(exported, json, name));
    QCOMPARE(name, ScreenId.toString());
    QList<CabinetAdjustKeeper*> keepers;
    QVERIFY(SeamDataSerializer::loadKeepers(json, keepers));
    QCOMPARE(keepers.size(), 1);
    const QList<AdjustRectInfo*> rects = keepers.first()->getRectList();
    QVERIFY(!rects.isEmpty());
    QRect covered;
    for (const AdjustRectInfo* rect : rects) {
        QCOMPARE(rect->AdjustValue, 1.1f);
        covered |= rect->getRect();
    }
    QCOMPARE(covered, QRect(0, 0, 128, 1));
    qDeleteAll(keepers);
    check("the export's keeper holds the top rectangle at 1.1");

    // A second seam on the second cabinet, then only the first erased by F1 twice.
    seam->toolButton(QStringLiteral("eraseButton"))->click();
    QVERIFY(clickTopLine(seam, 1));
    seam->spinBox()->setValue(0.9);
    QVERIFY(settled(seam));
    const QString second = areasOf(0, 1);
    QVERIFY2(second.contains(QStringLiteral(":1843/")), qPrintable(second));
    seam->toolButton(QStringLiteral("eraseButton"))->click();
    QVERIFY(clickTopLine(seam, 0));
    QTest::keyClick(seam, Qt::Key_F1);
    QVERIFY2(messageOf(seam).contains(QStringLiteral("F1")), qPrintable(messageOf(seam)));
    QCOMPARE(areasOf(0, 0), written);
    QTest::keyClick(seam, Qt::Key_F1);
    QVERIFY(settled(seam));
    const QString erased = areasOf(0, 0);
    QVERIFY2(erased.contains(QStringLiteral(":2048/5800")), qPrintable(erased));
    QCOMPARE(areasOf(0, 1), second);
    QVERIFY(first->getAdjustSeamList().isEmpty());
    QVERIFY(!seam->model(0)->getRectZoneList().at(1)->getAdjustSeamList().isEmpty());
    check("F1 twice: the hint names F1, then only the first seam goes back to 2048 on the card and in the model");

    // "启用Gamma" writes the straight table; closing writes each card's own back.
    seam->gammaBox()->setChecked(true);
    QVERIFY(QTest::qWaitFor([&] { return gammaOf(1, 0) == SeamAreaRecord::linearGammaTable(); }, Bound));
    QCOMPARE(gammaOf(0, 0), SeamAreaRecord::linearGammaTable());
    QVERIFY(gammaBefore != SeamAreaRecord::linearGammaTable());
    check("\"启用Gamma\": every target holds the straight gamma table");

    // Close: the second seam was sent and not solidified: close without.
    boxes.clear();
    boxes.answer([](const QString& text, QDialog*) {
        return text.contains(QStringLiteral("固化至用户区还是工厂区")) ? 0 : 1;
    });
    seam->close();
    QVERIFY(!seam->isVisible());
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("发送数据未固化，固化至用户区还是工厂区？")});
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(!window->monitorPause().holds(MonitorServerPause::Holder::SeamWindow));
    for (int out : {0, 1})
        for (int card : {0, 1})
            if (out == 0 || card == 0)
                QCOMPARE(gammaOf(out, card), gammaBefore);
    QVERIFY(seam->folders()->files(seam->folders()->sendFolder()).isEmpty());
    QVERIFY(seam->folders()->files(seam->folders()->modelFolder()).isEmpty());
    check("close: \"ResumeMonitorDataSend\", every card's gamma as read at opening, Send and Model empty");

    // The restore dialog repeals the exported file.
    boxes.clear();
    boxes.answer({});
    ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion&) { return exported; });
    QTest::mouseClick(window->widgets().deviceToolWidget()->getApertureRecoverBtn(), Qt::LeftButton);
    auto* restore = window->findChild<SeamAdjustRestoreDialog*>();
    QVERIFY(restore);
    QTest::mouseClick(restore->browseButton(), Qt::LeftButton);
    // The dialog repeals what it restored: the file's rectangles first back
    // at 1.0, then at 2048 x 1.1, each time over what the card keeps in
    // flash (the solidified 1.1; the F1 erase in RAM was never solidified).
    QTest::mouseClick(restore->restoreButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([restore] { return !restore->isBusy(); }, 60000));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("还原亮暗线成功.")});
    const QString restored = areasOf(0, 0, RigStore::Flash);
    QVERIFY2(restored.startsWith(QStringLiteral("0,0 128x1:2252/58cc ")), qPrintable(restored));
    QVERIFY2(restored.endsWith(QStringLiteral(" 1,0 126x1:2048 0,0 1x1:2048 127,0 1x1:2048")), qPrintable(restored));
    QCOMPARE(areasOf(0, 0), restored);
    boxes.clear();
    QTest::mouseClick(restore->repealButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([restore] { return !restore->isBusy(); }, 60000));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("撤销亮暗线成功.")});
    const QString repealed = areasOf(0, 0, RigStore::Flash);
    QVERIFY2(repealed.contains(QStringLiteral(":2252")), qPrintable(repealed));
    restore->close();
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    check("the restore dialog restores and repeals the exported file: back at 1.0, then 2048 x 1.1, saved");
}

void TestEndToEndSeam::openingFaults_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::newRow("gamma read silent") << QByteArray(R"({"kind":"silence","select":{"tag":"ReadGammaTable"}})");
    QTest::newRow("switch refused") << QByteArray(R"({"kind":"refuse","select":{"tag":"OpenCorrectSwitch"}})");
    QTest::newRow("failure code") << QByteArray(R"({"kind":"reply","ack":1,"select":{"tag":"ReadGammaTable"}})");
}

void TestEndToEndSeam::openingFaults()
{
    QFETCH(QByteArray, fault);
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    sendtest::Boxes boxes;
    QVERIFY(AdapterTest::armFault(fault) > 0);
    SeamAdjustMainWidget* seam = openSeamWindow(window);
    QVERIFY(seam);
    QVERIFY(QTest::qWaitFor([&] { return boxes.count(QStringLiteral("初始化失败！")) >= 1; }, Bound));
    // Nothing more follows: the failed step ended the opening, and nothing
    // of it is left out on the link.
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    QCOMPARE(boxes.count(QStringLiteral("初始化失败！")), 1);
    QVERIFY(seam->isVisible());
    boxes.answer([](const QString&, QDialog*) { return 0; });
    seam->close();
    QVERIFY(!window->monitorPause().holds(MonitorServerPause::Holder::SeamWindow));
    check("a failed opening: \"初始化失败！\" once, the window stays open, closing releases the pause");
}

void TestEndToEndSeam::valueChangeFaults_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("kill");
    const QByteArray select = R"("select":{"tag":"SetAreaAdjustMatrix"})";
    QTest::newRow("silent") << QByteArray(R"({"kind":"silence",)" + select + "}") << false;
    QTest::newRow("refused") << QByteArray(R"({"kind":"refuse",)" + select + "}") << false;
    QTest::newRow("failure code") << QByteArray(R"({"kind":"reply","ack":1,)" + select + "}") << false;
    QTest::newRow("server killed") << QByteArray(R"({"kind":"silence",)" + select + "}") << true;
}

void TestEndToEndSeam::valueChangeFaults()
{
    QFETCH(QByteArray, fault);
    QFETCH(bool, kill);
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    sendtest::Boxes boxes;
    SeamAdjustMainWidget* seam = openSeamWindow(window);
    QVERIFY(seam);
    QVERIFY(initialised(seam));
    QVERIFY(QTest::qWaitForWindowExposed(seam));
    QVERIFY(AdapterTest::clearRequestLog());
    QVERIFY(AdapterTest::armFault(fault) > 0);
    QTest::keyClick(seam, Qt::Key_Down);
    QVERIFY(seam->hasTargetSeams());
    seam->spinBox()->setValue(1.05);
    if (kill) {
        QVERIFY(QTest::qWaitFor([] { return countTag(AdapterTest::requestLog(), "SetAreaAdjustMatrix") > 0; },
                                Bound));
        m_folder.killServers();
    }
    QVERIFY(settled(seam));
    QCOMPARE(messageOf(seam), QStringLiteral("提示：发送失败。"));
    QVERIFY(seam->slider()->isEnabled());
    QVERIFY(seam->toolButton(QStringLiteral("brushButton"))->isEnabled());
    QByteArray json;
    QString name;
    QVERIFY(SeamDataSerializer::readSajFile(
        SeamWorkFolders::fileIn(seam->folders()->modelFolder(), ScreenId.toString()), json, name));
    QList<AdjustRectZone*> zones;
    QVERIFY(SeamDataSerializer::loadRectZones(json, zones));
    QCOMPARE(zones.size(), 3);
    QVERIFY(!zones.first()->getAdjustSeamList().isEmpty());
    for (const SeamAdjustDataInLine* line : zones.first()->getAdjustSeamList())
        QCOMPARE(line->AdjustValue, 1.05f);
    qDeleteAll(zones);
    QVERIFY(boxes.texts().isEmpty());
    check("a failed value change: \"提示：发送失败。\" on the LED screen, value controls enabled, zone file intact");
    boxes.answer([](const QString&, QDialog*) { return 0; });
    QElapsedTimer closing;
    closing.start();
    seam->close();
    qInfo("measured: the close took %lld ms; its write-back waits at most %d ms", closing.elapsed(),
          SeamAdjustMainWidget::GammaWriteBackTimeoutMs);
    QVERIFY(!window->monitorPause().holds(MonitorServerPause::Holder::SeamWindow));
    if (kill)
        QVERIFY(serverBack());
}

void TestEndToEndSeam::solidifyFailures_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("saves");
    QTest::addColumn<int>("asked");
    // Failing at its second card: "固化失败。" at once, no third package.
    QTest::newRow("second card refuses") << QByteArray(
        R"({"kind":"reply","ack":1,"nth":2,"select":{"tag":"SaveToFlash"}})")
                                         << QStringLiteral("固化失败。") << 2 << 0;
    // The save goes to each card of the screen and passes over one that does
    // not answer: the second card of output 0 dead at the save fails it by
    // name once each card was asked, the third card saved all the same.
    QTest::newRow("a card dead at the save") << QByteArray(R"({"kind":"dead","select":{"target":"COM3|0|0|1"}})")
                                             << QStringLiteral("固化失败：1张接收卡未应答（COM3 1-1-2）") << 3 << 3;
}

void TestEndToEndSeam::solidifyFailures()
{
    QFETCH(QByteArray, fault);
    QFETCH(QString, message);
    QFETCH(int, saves);
    QFETCH(int, asked);
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    sendtest::Boxes boxes;
    SeamAdjustMainWidget* seam = openSeamWindow(window);
    QVERIFY(seam);
    QVERIFY(initialised(seam));
    QVERIFY(AdapterTest::clearRequestLog());
    QVERIFY(AdapterTest::armFault(fault) > 0);
    const int waitsBefore = m_clock.waits.size();
    QTest::mouseClick(seam->bottomButton(QStringLiteral("solidButton")), Qt::LeftButton);
    QVERIFY2(QTest::qWaitFor([&] { return boxes.count(message) == 1; }, Bound), qPrintable(boxes.texts().join('|')));
    // A card's failure ends the save at once, without the hold that follows
    // saves the cards took (a dead card is only found after that hold).
    if (asked == 0)
        QVERIFY(!m_clock.waits.mid(waitsBefore).contains(SeamDataControl::HoldMs));
    QCOMPARE(boxes.count(QStringLiteral("固化成功！")), 0);
    // A save that does not count leaves the screen unsolidified: closing
    // still asks about it.
    QVERIFY(!seam->session()->isSolidified(0));
    // Read back: the packages the save sent, and the cards asked after it.
    const QVector<RigLogEntry> log = AdapterTest::requestLog();
    QCOMPARE(countTag(log, QStringLiteral("SaveToFlash")), saves);
    QCOMPARE(countTag(log, QStringLiteral("CardAnswerCheckTag")), asked);
    QVERIFY(!seam->waitDialog()->isVisible());
    check("a failing solidify: one failure, no success, the wait box gone");
    boxes.answer([](const QString&, QDialog*) { return 0; });
    seam->close();
}

void TestEndToEndSeam::closingWithTheServerKilled()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    sendtest::Boxes boxes;
    SeamAdjustMainWidget* seam = openSeamWindow(window);
    QVERIFY(seam);
    QVERIFY(initialised(seam));
    m_folder.killServers();
    sendtest::clearMonitorCommand();
    QElapsedTimer closing;
    closing.start();
    seam->close();
    QVERIFY(!seam->isVisible());
    qInfo("measured: the close took %lld ms; its write-back waits at most %d ms", closing.elapsed(),
          SeamAdjustMainWidget::GammaWriteBackTimeoutMs);
    QVERIFY(!window->monitorPause().holds(MonitorServerPause::Holder::SeamWindow));
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    check("closing with the server killed: in time, the pause released");
    QVERIFY(serverBack());
}

void TestEndToEndSeam::workingFilesAfterAKill()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    sendtest::Boxes boxes;
    SeamAdjustMainWidget* seam = openSeamWindow(window);
    QVERIFY(seam);
    QVERIFY(initialised(seam));
    QVERIFY(QTest::qWaitForWindowExposed(seam));
    QTest::keyClick(seam, Qt::Key_Down);
    seam->spinBox()->setValue(1.08);
    QVERIFY(settled(seam));
    const QString zoneFile = SeamWorkFolders::fileIn(seam->folders()->modelFolder(), ScreenId.toString());
    QVERIFY(QFile::exists(zoneFile));
    // The program "killed": its window goes without closing.
    QByteArray kept;
    {
        QFile file(zoneFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        kept = file.readAll();
    }
    window = onlineWindow();
    QVERIFY(window);
    QVERIFY(QFile::exists(zoneFile));
    boxes.clear();
    seam = openSeamWindow(window);
    QVERIFY(seam);
    QCOMPARE(boxes.texts().value(0), QStringLiteral("本地包含屏体亮暗线数据文件，是否加载？"));
    AdjustRectZone* first = seam->model(0)->getRectZoneList().first();
    QVERIFY(!first->getAdjustSeamList().isEmpty());
    for (const SeamAdjustDataInLine* line : first->getAdjustSeamList())
        QCOMPARE(line->AdjustValue, 1.08f);
    QCOMPARE(first->getCabinetInfo()->getUnConnectID(), 0);
    check("after a kill mid-work the reopened window offers the working copy and loads it");
    boxes.answer([](const QString&, QDialog*) { return 0; });
    seam->close();

    // A zone file of cabinets this screen does not have: planted, or of another layout.
    QList<AdjustRectZone*> foreign;
    {
        CabinetInfo stranger(128, 128);
        *stranger.getDeviceInfo() = *m_device;
        stranger.setPortID(3);
        stranger.setUnConnectID(7);
        stranger.setStrUuid(QStringLiteral("{5eaa0002-0000-4000-8000-0000000000ff}"));
        auto* zone = new AdjustRectZone(&stranger, 0, 0, 128, 128, QStringLiteral("1"));
        zone->setSeamTarget(SeamAdjustDataInLine::TopBorder);
        zone->applyValueToTargets(0.5f);
        foreign << zone;
        QByteArray json;
        QVERIFY(SeamDataSerializer::saveRectZones(foreign, json));
        QVERIFY(SeamDataSerializer::writeSajFile(json, zoneFile));
        qDeleteAll(foreign);
    }
    window = onlineWindow();
    QVERIFY(window);
    QVERIFY(AdapterTest::clearRequestLog());
    boxes.clear();
    boxes.answer({});
    seam = openSeamWindow(window);
    QVERIFY(seam);
    QVERIFY(initialised(seam));
    QCOMPARE(seam->model(0)->getRectZoneList().size(), 3);
    // The zones hold what the cards hold (the 1.08 of the first run), not
    // the file's 0.5.
    for (const AdjustRectZone* zone : seam->model(0)->getRectZoneList())
        for (const SeamAdjustDataInLine* line : zone->getAdjustSeamList())
            QCOMPARE(line->AdjustValue, 1.08f);
    seam->spinBox()->setValue(0.5);
    // Whatever the change sent would be in the rig's log once nothing is left on the link.
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    QCOMPARE(countTag(AdapterTest::requestLog(), "SetAreaAdjustMatrix"), 0);
    check("a foreign zone file is dropped: one zone per cabinet, nothing written");
    boxes.answer([](const QString&, QDialog*) { return 0; });
    seam->close();
}

// Keys changed in the key dialog reach the window at once and
// "config.cfg" when the configuration is saved.
void TestEndToEndSeam::shortcutKeysReachTheConfiguration()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    sendtest::Boxes boxes;
    SeamAdjustMainWidget* seam = openSeamWindow(window);
    QVERIFY(seam);
    QVERIFY(initialised(seam));
    boxes.answer([](const QString&, QDialog* dialog) {
        auto* keys = qobject_cast<SeamShortCutKeyDialog*>(dialog);
        if (!keys)
            return 1;
        QTest::keyClick(keys->keyField(KeyClearSelectedSeam), Qt::Key_F5);
        keys->slot_ok();
        return keys->result();
    });
    QTest::mouseClick(seam->toolButton(QStringLiteral("shortCutKeyButton")), Qt::LeftButton);
    QCOMPARE(seam->shortcutKeys().value(KeyClearSelectedSeam).value(0), QList<int>{Qt::Key_F5});
    QCOMPARE(SystemConfigManager::getInstance()->getSystemConfig()->getEraseSelectedSide(), QStringLiteral("F5"));
    QVERIFY(SystemConfigManager::getInstance()->saveSystemConfig());
    QFile file(m_config.filePath(QStringLiteral("config.cfg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY2(saved.contains("<EraseSelectedSide>F5</EraseSelectedSide>"), saved.constData());
    check("a key set in the key dialog is in force in the window and kept in \"config.cfg\"");
    SystemConfigManager::getInstance()->getSystemConfig()->setEraseSelectedSide(QStringLiteral("F1"));
    boxes.answer([](const QString&, QDialog*) { return 0; });
    seam->close();
}

// A device refresh with the window shown asks whether to close it: "否"
// keeps it (and its pause), "是" closes it.
void TestEndToEndSeam::deviceRefreshAsksToClose()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    sendtest::Boxes boxes;
    SeamAdjustMainWidget* seam = openSeamWindow(window);
    QVERIFY(seam);
    QVERIFY(initialised(seam));
    const QString question = QStringLiteral("显示屏已变更，是否关闭当前调节界面？");
    for (int answer : {0, 1}) {
        boxes.clear();
        boxes.answer([answer, question](const QString& text, QDialog*) { return text == question ? answer : 1; });
        QSignalSpy refreshed(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted);
        window->widgets().deviceToolWidget()->getRefreshBtn()->click();
        QVERIFY(refreshed.wait(Bound));
        QVERIFY(QTest::qWaitFor([&] { return boxes.count(question) == 1; }, Bound));
        // The refresh and the answer's handling are over: nothing left running, nothing out on the link.
        QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
        QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
        if (answer == 0) {
            QVERIFY(seam->isVisible());
            QVERIFY(window->monitorPause().holds(MonitorServerPause::Holder::SeamWindow));
            QVERIFY(!window->monitorPause().holds(MonitorServerPause::Holder::Refresh));
        } else {
            QVERIFY(!seam->isVisible());
            QVERIFY(!window->monitorPause().isPaused());
        }
    }
    check("a device refresh asks about the shown window: \"否\" keeps it and its pause, \"是\" closes it");
}

SeamAdjustMainWidget* TestEndToEndSeam::seamOnTopSeam(MainWindow* window)
{
    SeamAdjustMainWidget* seam = openSeamWindow(window);
    if (!seam || !initialised(seam) || !QTest::qWaitForWindowExposed(seam))
        return nullptr;
    QTest::keyClick(seam, Qt::Key_Down);
    // A step starts from what the card holds on the seam, read now.
    if (!seam->hasTargetSeams() || !QTest::qWaitFor([seam] { return !seam->isReadingSelection(); }, Bound))
        return nullptr;
    return seam;
}

QList<int> TestEndToEndSeam::coefficientsOf(int out, int card, RigStore::Image image)
{
    const AdapterTest::CardAreas held
        = AdapterTest::peekAreas(m_folder, RigTarget::cardSpace(Port, 0, out, card), 0, 0, image);
    QList<int> values;
    for (const auto& a : held.areas)
        values << a.matrix[0];
    return values;
}

// Every road that closes the window runs its close: the question about
// the unsolidified seam, every card's gamma table back, the working files
// gone, the test pattern gone and the monitoring resumed. Escape is no
// road out of this window.
void TestEndToEndSeam::closeRoads_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("title bar close") << QStringLiteral("close");
    QTest::newRow("program quit") << QStringLiteral("quit");
}

void TestEndToEndSeam::closeRoads()
{
    QFETCH(QString, road);
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    QList<QByteArray> gammaBefore;
    for (int out : {0, 1})
        gammaBefore << gammaOf(out, 0);
    QVERIFY(!gammaBefore.first().isEmpty());
    sendtest::clearMonitorCommand();
    sendtest::Boxes boxes;
    SeamAdjustMainWidget* seam = seamOnTopSeam(window);
    QVERIFY(seam);
    seam->spinBox()->setValue(1.1);
    QVERIFY(settled(seam));
    const QString written = areasOf(0, 0);
    QVERIFY2(written.contains(QStringLiteral(":2252/")), qPrintable(written));
    seam->gammaBox()->setChecked(true);
    QVERIFY(QTest::qWaitFor([&] { return gammaOf(1, 0) == SeamAreaRecord::linearGammaTable(); }, Bound));
    QWidget* pattern = seam->previewer(0)->getSeamDataWidget();
    QVERIFY(pattern->isVisible());

    QTest::keyClick(seam, Qt::Key_Escape);
    QVERIFY(seam->isVisible());
    QCOMPARE(boxes.texts(), QStringList());
    check("Escape leaves the window open and asks nothing");

    boxes.answer([](const QString& text, QDialog*) {
        return text.contains(QStringLiteral("固化至用户区还是工厂区")) ? 0 : 1;
    });
    if (road == QLatin1String("close"))
        QTest::mouseClick(seam->titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton), Qt::LeftButton);
    else
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    QVERIFY(!seam->isVisible());
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("发送数据未固化，固化至用户区还是工厂区？")});
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(!window->monitorPause().holds(MonitorServerPause::Holder::SeamWindow));
    QCOMPARE(gammaOf(0, 0), gammaBefore.at(0));
    QCOMPARE(gammaOf(0, 1), gammaBefore.at(0));
    QCOMPARE(gammaOf(1, 0), gammaBefore.at(1));
    QVERIFY(seam->folders()->files(seam->folders()->sendFolder()).isEmpty());
    QVERIFY(seam->folders()->files(seam->folders()->modelFolder()).isEmpty());
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<SeamDataWidget*>(top) || !top->isVisible());
    // Closing without solidifying leaves the sent seam in RAM, not in flash.
    QCOMPARE(areasOf(0, 0), written);
    QCOMPARE(switchOf(0, 0), 1);
    check("the road ran the close: the question, each card's gamma back, working files and test pattern gone, "
          "\"ResumeMonitorDataSend\"");
}

// Whatever road sets the value (the spin box's arrow, the 1+Up keys, the
// slider), the card holds the factor the window shows, and so do the
// solidified flash and the exported file.
void TestEndToEndSeam::valueRoadsWriteTheShownFactor()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    sendtest::Boxes boxes;
    SeamAdjustMainWidget* seam = seamOnTopSeam(window);
    QVERIFY(seam);
    SeamSpinBox* spin = seam->spinBox();
    const auto holdsShown = [&](const char* road) {
        const int shown = SeamAreaRecord::coefficient(float(spin->value()));
        const QList<int> held = coefficientsOf(0, 0);
        qInfo("%s: shown %.3f (%d), card %s", road, spin->value(), shown,
              qPrintable(areasOf(0, 0)));
        return !held.isEmpty() && std::all_of(held.cbegin(), held.cend(), [shown](int v) { return v == shown; });
    };

    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.buttonSymbols = spin->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = spin->hasFrame();
    const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, up.center());
    QVERIFY(settled(seam));
    QCOMPARE(spin->text(), QStringLiteral("1.005"));
    QVERIFY(holdsShown("the spin box's up arrow"));

    for (const char* shown : {"1.010", "1.015"}) {
        QTest::keyPress(seam, Qt::Key_1);
        QTest::keyPress(seam, Qt::Key_Up);
        QTest::keyRelease(seam, Qt::Key_Up);
        QTest::keyRelease(seam, Qt::Key_1);
        QVERIFY(settled(seam));
        QCOMPARE(spin->text(), QString::fromLatin1(shown));
        QVERIFY(holdsShown("1+Up"));
    }

    // A drag ends where the slider stands; the release sends.
    SeamSlider* slider = seam->slider();
    QTest::mousePress(slider, Qt::LeftButton);
    slider->setValue(977);
    QTest::mouseRelease(slider, Qt::LeftButton);
    QVERIFY(settled(seam));
    QCOMPARE(spin->text(), QStringLiteral("0.977"));
    QVERIFY(holdsShown("the slider"));
    check("spin box, keys and slider: every area of the seam holds the factor shown");

    QTest::mouseClick(seam->bottomButton(QStringLiteral("solidButton")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return boxes.count(QStringLiteral("固化成功！")) == 1; }, 60000));
    QCOMPARE(coefficientsOf(0, 0, RigStore::Flash), coefficientsOf(0, 0));
    const QString exported = m_files.filePath(QStringLiteral("roads.saj"));
    ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion&) { return exported; });
    QTest::mouseClick(seam->bottomButton(QStringLiteral("saveButton")), Qt::LeftButton);
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    QByteArray json;
    QString name;
    QVERIFY(SeamDataSerializer::readSajFile(exported, json, name));
    QList<CabinetAdjustKeeper*> keepers;
    QVERIFY(SeamDataSerializer::loadKeepers(json, keepers));
    QCOMPARE(keepers.size(), 1);
    for (const AdjustRectInfo* rect : keepers.first()->getRectList())
        QCOMPARE(rect->AdjustValue, 0.977f);
    qDeleteAll(keepers);
    check("the solidified flash and the exported file hold 0.977 too");
    boxes.answer([](const QString&, QDialog*) { return 0; });
    seam->close();
}

RigStateDiff::Snapshot TestEndToEndSeam::state()
{
    return AdapterTest::rigState(m_folder);
}

bool TestEndToEndSeam::poke(int out, int card, quint32 address, const QByteArray& bytes)
{
    return AdapterTest::control(
               QJsonObject{{QStringLiteral("cmd"), QStringLiteral("poke")},
                           {QStringLiteral("target"), RigTarget::cardSpace(Port, 0, out, card).toString()},
                           {QStringLiteral("addr"), QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'))},
                           {QStringLiteral("hex"), QString::fromLatin1(bytes.toHex())},
                           {QStringLiteral("image"), QStringLiteral("ram")}})
           == 1;
}

// The screen holds cards 0 and 1 of output 0 and card 0 of output 1; the
// rig's outputs also have cards 2 and 3 (output 0) and 1 (output 1), which
// no cabinet of the screen names. Card 3 holds a seam in RAM that another
// session never solidified, and cards 0|1, 0|2 and 1|1 gamma tables of their
// own. Through every command of the window as an operator gives it (the
// opening, a value by keys, "启用Gamma", "固化", the administrator's "固化至工厂区",
// "清除所有边缝效果", "加载用户区" and "加载工厂区", the title bar's close) the rig's
// whole state changes on the screen's cards alone, where the command
// writes; the neighbour's seam stays out of flash, in its RAM, and every
// card ends with its own gamma table.
void TestEndToEndSeam::commandsReachOnlyTheScreensCards()
{
    // The rig as described before and after: the cases after this one
    // expect every card's gamma table alike.
    const auto reset = [] {
        return AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("reset")}});
    };
    QCOMPARE(reset(), 1);
    const auto resetAfter = qScopeGuard([&reset] { reset(); });
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    QByteArray record(RigCoefficientAreas::RecordSize, '\0');
    record[4] = char(128); // 0,5 128x1 at 1843 (0.9)
    record[2] = 5;
    record[6] = 1;
    for (int k : {0, 4, 8}) {
        record[8 + 2 * k] = char(1843 & 0xFF);
        record[9 + 2 * k] = char(1843 >> 8);
    }
    QVERIFY(poke(0, 3, RigCoefficientAreas::CountAt, QByteArray::fromHex("0100")));
    QVERIFY(poke(0, 3, RigCoefficientAreas::RecordsAt, record));
    QCOMPARE(areasOf(0, 3), QStringLiteral("0,5 128x1:1843"));
    QCOMPARE(areasOf(0, 3, RigStore::Flash), QString());
    const auto tableOf = [](char seed) {
        QByteArray t(RigModel::GammaTableSize, '\0');
        for (int i = 0; i < t.size(); ++i)
            t[i] = char(seed + i * 3);
        return t;
    };
    QVERIFY(poke(0, 1, RigModel::GammaTableAt, tableOf(11)));
    QVERIFY(poke(0, 2, RigModel::GammaTableAt, tableOf(22)));
    QVERIFY(poke(1, 1, RigModel::GammaTableAt, tableOf(33)));
    const QList<QPair<int, int>> screen{{0, 0}, {0, 1}, {1, 0}};
    const QList<QPair<int, int>> all{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}};
    QMap<QPair<int, int>, QByteArray> gammaBefore;
    for (const auto& card : all)
        gammaBefore.insert(card, gammaOf(card.first, card.second));
    QCOMPARE(gammaBefore.value({0, 1}), tableOf(11));
    const auto text
        = [](const QPair<int, int>& card) { return RigTarget::cardSpace(Port, 0, card.first, card.second).toString(); };
    check("neighbours on both outputs: card 0|3 holds a seam in RAM only; cards 0|1, 0|2, 1|1 own gamma tables");

    // Each step: what the screen's cards may change (and, for `must`, the
    // cards that have to), nothing anywhere else.
    QStringList problems;
    RigStateDiff::Snapshot before;
    const auto mark = [&] {
        before = state();
        return before.ok;
    };
    const auto judge = [&](const QString& step, const RigStateDiff::Expect& expect) {
        const RigStateDiff::Snapshot after = state();
        const QString why = RigStateDiff::check(before, after, expect);
        if (!why.isEmpty()) {
            // The first runs of each step: the message names every step that failed.
            const QStringList lines = why.split(QLatin1Char('\n'));
            problems << step + QStringLiteral(":\n  ") + lines.mid(0, 3).join(QStringLiteral("\n  "))
                            + (lines.size() > 3 ? QStringLiteral("\n  (%1 more)").arg(lines.size() - 3) : QString());
        }
        check(qPrintable(step));
    };
    using Rule = std::function<void(RigStateDiff::Expect&, const QString&)>;
    const auto onScreen = [&](const Rule& rule) {
        RigStateDiff::Expect expect;
        for (const auto& card : screen)
            rule(expect, text(card));
        return expect;
    };
    constexpr quint32 SwitchAt = 0x02000051;
    constexpr quint32 SaveParametersAt = 0x01000011;
    const quint32 stored = RigCoefficientAreas::StoredSize;
    sendtest::Boxes boxes;

    QVERIFY(mark());
    SeamAdjustMainWidget* seam = openSeamWindow(window);
    QVERIFY(seam);
    QVERIFY(initialised(seam));
    QVERIFY(QTest::qWaitForWindowExposed(seam));
    // The switch on in RAM; nothing goes into flash (the byte the window
    // writes to the save register is no save command), and nothing of what
    // the cards hold is read back before a seam is selected.
    judge(QStringLiteral("the opening"), onScreen([&](RigStateDiff::Expect& e, const QString& card) {
              e.may(card, SwitchAt, 1);
              e.may(card, SaveParametersAt, 1);
          }));

    QVERIFY(mark());
    QTest::keyClick(seam, Qt::Key_Down);
    QVERIFY(seam->hasTargetSeams());
    QVERIFY(QTest::qWaitFor([seam] { return !seam->isReadingSelection(); }, Bound));
    QTest::keyPress(seam, Qt::Key_1);
    QTest::keyPress(seam, Qt::Key_Up);
    QTest::keyRelease(seam, Qt::Key_Up);
    QTest::keyRelease(seam, Qt::Key_1);
    QVERIFY(settled(seam));
    QCOMPARE(seam->spinBox()->text(), QStringLiteral("1.005"));
    RigStateDiff::Expect value;
    value.must(text({0, 0}), RigCoefficientAreas::BaseAt, stored);
    value.may(text({0, 0}), RigCoefficientAreas::AreaRegister, 64);
    value.may(text({0, 0}), RigCoefficientAreas::AdjustStateAt, 1);
    // Its area averaged for the read of what the card held.
    value.may(text({0, 0}), RigCoefficientAreas::AverageAt, RigCoefficientAreas::AverageSize);
    judge(QStringLiteral("a value by 1+Up on the top seam of cabinet 0|0"), value);

    QVERIFY(mark());
    QTest::mouseClick(seam->gammaBox(), Qt::LeftButton);
    QVERIFY(seam->gammaBox()->isChecked());
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const auto& card : screen)
                if (gammaOf(card.first, card.second) != SeamAreaRecord::linearGammaTable())
                    return false;
            return true;
        },
        Bound));
    judge(QStringLiteral("\"启用Gamma\""), onScreen([&](RigStateDiff::Expect& e, const QString& card) {
              e.must(card, RigModel::GammaTableAt, RigModel::GammaTableSize);
          }));

    QVERIFY(mark());
    boxes.clear();
    QTest::mouseClick(seam->bottomButton(QStringLiteral("solidButton")), Qt::LeftButton);
    QVERIFY2(QTest::qWaitFor([&] { return boxes.count(QStringLiteral("固化成功！")) == 1; }, 60000),
             qPrintable(boxes.texts().join('|')));
    RigStateDiff::Expect solid = onScreen([&](RigStateDiff::Expect& e, const QString& card) {
        e.may(card, RigCoefficientAreas::BaseAt, stored, RigStateDiff::FlashOnly);
        e.may(card, RigCoefficientAreas::StoreRegister, 1);
    });
    solid.must(text({0, 0}), RigCoefficientAreas::BaseAt, stored, RigStateDiff::FlashOnly);
    judge(QStringLiteral("\"固化\""), solid);

    QVERIFY(mark());
    for (QChar letter : QStringLiteral("QORVY"))
        QTest::keyClick(seam, Qt::Key(letter.unicode()));
    QVERIFY(seam->isAdministratorMode());
    boxes.clear();
    QTest::mouseClick(seam->bottomButton(QStringLiteral("solidToFactoryButton")), Qt::LeftButton);
    QVERIFY2(QTest::qWaitFor([&] { return boxes.count(QStringLiteral("固化至工厂区成功！")) == 1; }, 60000),
             qPrintable(boxes.texts().join('|')));
    RigStateDiff::Expect factory = onScreen([&](RigStateDiff::Expect& e, const QString& card) {
        e.may(card, RigCoefficientAreas::FactoryCopyAt, stored, RigStateDiff::FlashOnly);
        e.may(card, RigCoefficientAreas::StoreRegister, 1);
    });
    factory.must(text({0, 0}), RigCoefficientAreas::FactoryCopyAt, stored, RigStateDiff::FlashOnly);
    judge(QStringLiteral("\"固化至工厂区\""), factory);

    QVERIFY(mark());
    boxes.clear();
    QTest::mouseClick(seam->toolButton(QStringLiteral("brushButton")), Qt::LeftButton);
    QVERIFY(boxes.count(QStringLiteral("是否清除所有边缝效果？")) == 1);
    QVERIFY(settled(seam));
    judge(QStringLiteral("\"清除所有边缝效果\""), onScreen([&](RigStateDiff::Expect& e, const QString& card) {
              e.must(card, RigCoefficientAreas::BaseAt, stored);
              e.may(card, RigCoefficientAreas::AreaRegister, 64);
              e.may(card, RigCoefficientAreas::AdjustStateAt, 1);
          }));
    QVERIFY2(areasOf(0, 1).endsWith(QStringLiteral("0,0 128x128:2048/f800")), qPrintable(areasOf(0, 1)));

    for (const bool user : {true, false}) {
        QVERIFY(mark());
        boxes.clear();
        QTest::mouseClick(
            seam->bottomButton(user ? QStringLiteral("recoverToUserButton") : QStringLiteral("recoverToFactoryButton")),
            Qt::LeftButton);
        const QString done = user ? QStringLiteral("加载用户区成功！") : QStringLiteral("加载工厂区成功！");
        QVERIFY2(QTest::qWaitFor([&] { return boxes.count(done) == 1; }, Bound), qPrintable(boxes.texts().join('|')));
        judge(user ? QStringLiteral("\"加载用户区\"") : QStringLiteral("\"加载工厂区\""),
              onScreen([&](RigStateDiff::Expect& e, const QString& card) {
                  e.may(card, RigCoefficientAreas::BaseAt, stored);
                  e.may(card, RigCoefficientAreas::ReloadRegister, 1);
              }));
    }

    QVERIFY(mark());
    boxes.clear();
    boxes.answer(
        [](const QString& text, QDialog*) { return text.contains(QStringLiteral("固化至用户区还是工厂区")) ? 0 : 1; });
    QTest::mouseClick(seam->titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton), Qt::LeftButton);
    QVERIFY(!seam->isVisible());
    judge(QStringLiteral("the title bar's close"), onScreen([&](RigStateDiff::Expect& e, const QString& card) {
              e.must(card, RigModel::GammaTableAt, RigModel::GammaTableSize);
          }));
    for (const auto& card : all)
        if (gammaOf(card.first, card.second) != gammaBefore.value(card))
            problems << QStringLiteral("card %1 does not hold its own gamma table after the close").arg(text(card));
    if (areasOf(0, 3) != QStringLiteral("0,5 128x1:1843") || !areasOf(0, 3, RigStore::Flash).isEmpty())
        problems << QStringLiteral("the neighbour's seam: RAM %1, flash %2")
                        .arg(areasOf(0, 3), areasOf(0, 3, RigStore::Flash));
    for (const QString& problem : qAsConst(problems))
        qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    check("every card holds its own gamma table; the neighbour's seam is in its RAM and not in flash");
}

bool TestEndToEndSeam::doubleClickTopLine(SeamAdjustMainWidget* seam, int zoneIndex)
{
    SeamRectZoneViewWidget* view = seam->zoneView(0);
    AdjustRectZone* zone = seam->model(0)->getRectZoneList().value(zoneIndex);
    SeamRectZoneItem* item = nullptr;
    for (QGraphicsItem* each : view->view()->scene()->items())
        if (auto* z = dynamic_cast<SeamRectZoneItem*>(each); z && z->getAdjustRectZone() == zone)
            item = z;
    if (!item)
        return false;
    SeamGraphicsView* graphics = view->view();
    const QRectF line = item->getTopLine()->sceneBoundingRect();
    graphics->ensureVisible(line);
    QTest::mouseDClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->mapFromScene(line.center()));
    return true;
}

// Working copies an earlier run (or someone else) left, loaded as the
// operator does: the device page's "亮暗线", "是" to the offer of the local
// files. The first cabinet's top seam holds the value under test; a copy
// that fails a check is refused whole with a message naming what is wrong,
// so a double click on that seam and "是" to applying it to every edge
// writes nothing (the rig's whole state as it was). The sound copy shows
// that this road writes what it loaded.
void TestEndToEndSeam::hostileWorkingCopiesAreRefused_data()
{
    QTest::addColumn<QString>("factor"); // the seam's factor as the file spells it
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("zoneX");
    QTest::addColumn<QString>("cabinet"); // the zone's cabinet identity
    QTest::addColumn<QString>("keeper"); // "", "saved at 60000", "sent factor 0", "saved on card 3"
    QTest::addColumn<QString>("reason"); // empty: the copy is sound
    const QString first = QStringLiteral("{5eaa0002-0000-4000-8000-000000000001}");
    QTest::newRow("sound") << "0.9" << 0 << 125 << 0 << first << ""
                           << "";
    QTest::newRow("factor 1e30") << "1e30" << 0 << 125 << 0 << first << ""
                                 << "调节系数 1e+30 超出范围";
    QTest::newRow("factor NaN") << "\"nan\"" << 0 << 125 << 0 << first << ""
                                << "调节系数 nan 超出范围";
    QTest::newRow("factor 0") << "0" << 0 << 125 << 0 << first << ""
                              << "调节系数 0 超出范围";
    QTest::newRow("negative factor") << "-0.5" << 0 << 125 << 0 << first << ""
                                     << "调节系数 -0.5 超出范围";
    QTest::newRow("factor 65536") << "65536" << 0 << 125 << 0 << first << ""
                                  << "调节系数 65536 超出范围";
    QTest::newRow("seam outside its cabinet") << "0.9" << 120 << 140 << 0 << first << ""
                                              << "调节区域 (121, 0, 21 × 1) 超出箱体 (128 × 128)";
    QTest::newRow("seam at X 60000") << "0.9" << 59999 << 60008 << 0 << first << ""
                                     << "调节区域 (60000, 0, 10 × 1) 超出箱体 (128 × 128)";
    QTest::newRow("seam of zero size") << "0.9" << 10 << 9 << 0 << first << ""
                                       << "调节区域 (11, 0, 0 × 1) 的大小无效";
    QTest::newRow("zone outside its cabinet") << "0.9" << 0 << 125 << 100 << first << ""
                                              << "调节分区 1 (100, 0, 128 × 128) 超出箱体 (128 × 128)";
    QTest::newRow("a cabinet the screen does not have")
        << "0.9" << 0 << 125 << 0 << QStringLiteral("{5eaa0002-0000-4000-8000-0000000000ff}") << ""
        << "的箱体 {5eaa0002-0000-4000-8000-0000000000ff} 不在该屏上";
    QTest::newRow("saved copy at X 60000") << "0.9" << 0 << 125 << 0 << first << "saved at 60000"
                                           << "调节区域 (60000, 5, 10 × 1) 超出箱体 (128 × 128)";
    QTest::newRow("sent copy with factor 0") << "0.9" << 0 << 125 << 0 << first << "sent factor 0"
                                             << "调节系数 0 超出范围";
    QTest::newRow("saved copy of a card the screen does not have")
        << "0.9" << 0 << 125 << 0 << first << "saved on card 3"
        << "箱体 COM3-0-0-3 不在该屏上";
}

void TestEndToEndSeam::hostileWorkingCopiesAreRefused()
{
    QFETCH(QString, factor);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, zoneX);
    QFETCH(QString, cabinet);
    QFETCH(QString, keeper);
    QFETCH(QString, reason);
    MainWindow* window = onlineWindow();
    QVERIFY(window);

    // The copies as the window writes them, the value under test spliced in.
    SeamWorkFolders folders;
    QVERIFY(folders.prepare());
    CabinetInfo wired(128, 128);
    *wired.getDeviceInfo() = *m_device;
    wired.setPortID(0);
    wired.setUnConnectID(0);
    wired.setStrUuid(cabinet);
    {
        AdjustRectZone zone(&wired, zoneX, 0, 128, 128, QStringLiteral("1"));
        QVERIFY(zone.setSeamTarget(SeamAdjustDataInLine::TopBorder));
        QVERIFY(zone.applyValueToTargets(0.5f));
        zone.getAdjustSeamList().first()->StartIndex = start;
        zone.getAdjustSeamList().first()->EndIndex = end;
        QByteArray json;
        QVERIFY(SeamDataSerializer::saveRectZones({&zone}, json));
        const QByteArray spliced = QString::fromUtf8(json)
                                       .replace(QRegularExpression(QStringLiteral(R"("AdjustValue":[^,}]+)")),
                                                QStringLiteral("\"AdjustValue\":") + factor)
                                       .toUtf8();
        QVERIFY(spliced != json);
        QVERIFY(SeamDataSerializer::writeSajFile(spliced,
                                                 SeamWorkFolders::fileIn(folders.modelFolder(), ScreenId.toString())));
    }
    if (!keeper.isEmpty()) {
        if (keeper == QLatin1String("saved on card 3"))
            wired.setUnConnectID(3);
        CabinetAdjustKeeper copy(&wired);
        copy.addRect(
            new AdjustRectInfo(keeper == QLatin1String("saved at 60000") ? QRect(60000, 5, 10, 1) : QRect(0, 5, 128, 1),
                               keeper == QLatin1String("sent factor 0") ? 0.0f : 0.9f));
        QByteArray json;
        QVERIFY(SeamDataSerializer::saveKeepers({&copy}, json));
        const QString folder = keeper == QLatin1String("sent factor 0") ? folders.sendFolder() : folders.hwDataFolder();
        QVERIFY(SeamDataSerializer::writeSajFile(json, SeamWorkFolders::fileIn(folder, ScreenId.toString())));
    }

    sendtest::Boxes boxes;
    SeamAdjustMainWidget* seam = openSeamWindow(window);
    QVERIFY(seam);
    QVERIFY(initialised(seam));
    QVERIFY(QTest::qWaitForWindowExposed(seam));
    QCOMPARE(boxes.texts().value(0), QStringLiteral("本地包含屏体亮暗线数据文件，是否加载？"));
    const QString told = boxes.texts().value(1);
    int adjusted = 0;
    for (const AdjustRectZone* zone : seam->model(0)->getRectZoneList())
        adjusted += zone->getAdjustSeamList().size();
    if (reason.isEmpty()) {
        QCOMPARE(boxes.texts().size(), 1);
        QCOMPARE(adjusted, 1);
    } else {
        QCOMPARE(boxes.texts().size(), 2);
        QVERIFY2(told.startsWith(QStringLiteral("本地屏体亮暗线数据文件有误，未加载：")), qPrintable(told));
        QVERIFY2(told.contains(reason), qPrintable(told));
        QCOMPARE(adjusted, 0);
        QCOMPARE(seam->model(0)->getRectZoneList().size(), 3);
    }
    // The opening's writes are through before the rig is read.
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));

    // The loaded seam applied to every edge: a double click on it, "是".
    const RigStateDiff::Snapshot before = state();
    QVERIFY2(before.ok, qPrintable(before.why));
    // Also a write of what the cards already hold, which leaves no difference.
    QVERIFY(AdapterTest::clearRequestLog());
    boxes.clear();
    QVERIFY(doubleClickTopLine(seam, 0));
    QVERIFY(settled(seam));
    RigStateDiff::Expect expect;
    if (reason.isEmpty()) {
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("是否应用到所有箱体的边？")});
        // The seam's cabinet takes it; the screen's other cards may see
        // records of the edges selected with it.
        expect.must(RigTarget::cardSpace(Port, 0, 0, 0).toString(), RigCoefficientAreas::BaseAt,
                    RigCoefficientAreas::StoredSize);
        for (const auto& card : {QPair<int, int>(0, 0), QPair<int, int>(0, 1), QPair<int, int>(1, 0)}) {
            const QString target = RigTarget::cardSpace(Port, 0, card.first, card.second).toString();
            expect.may(target, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
            expect.may(target, RigCoefficientAreas::AreaRegister, 64);
            expect.may(target, RigCoefficientAreas::AdjustStateAt, 1);
        }
    } else {
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('|'))));
    }
    const QString why = RigStateDiff::check(before, state(), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(countTag(AdapterTest::requestLog(), QStringLiteral("SetAreaAdjustMatrix")) > 0, reason.isEmpty());
    check(reason.isEmpty() ? "a sound working copy loads and its seam reaches the card"
                           : "a hostile working copy is refused with its reason; nothing reaches the cards");
    boxes.answer([](const QString&, QDialog*) { return 0; });
    seam->close();
}

void TestEndToEndSeam::typeFactor(SeamAdjustMainWidget* seam, const QString& factor)
{
    SeamSpinBox* box = seam->spinBox();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center() - QPoint(box->width() / 4, 0));
    const auto type = [](int key, Qt::KeyboardModifiers modifiers, bool press, bool release) {
        if (press)
            QTest::keyPress(QApplication::focusWidget(), Qt::Key(key), modifiers);
        if (release)
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key(key), modifiers);
    };
    type(Qt::Key_Control, Qt::ControlModifier, true, false);
    type(Qt::Key_A, Qt::ControlModifier, true, true);
    type(Qt::Key_Control, Qt::NoModifier, false, true);
    for (QChar c : factor)
        type(c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_0 + c.digitValue(), Qt::NoModifier, true, true);
    type(Qt::Key_Return, Qt::NoModifier, true, true);
}

// What an earlier road left on the cards is where the next one starts, and
// no opening makes RAM permanent. The top seam of cabinet 0|0 typed to
// 0.898 and solidified; the window reopened shows 0.898 on it (read back
// from the card), 1+Up writes 0.903; closed by the title bar with "关闭不固化";
// the next opening leaves the declined 0.903 in RAM only, 0.898 in flash,
// and shows 0.903. The rig's whole state after every step: exactly the
// chosen change on the chosen cards (the outputs' other cards belong to no
// screen), nothing in flash but the solidify.
void TestEndToEndSeam::reopenedWindowStartsFromTheCards()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    const QList<QPair<int, int>> screen{{0, 0}, {0, 1}, {1, 0}};
    const auto text
        = [](const QPair<int, int>& card) { return RigTarget::cardSpace(Port, 0, card.first, card.second).toString(); };
    const QString first = text({0, 0});
    RigStateDiff::Snapshot before;
    const auto mark = [&] {
        before = state();
        return before.ok;
    };
    const auto judge = [&](const RigStateDiff::Expect& expect) { return RigStateDiff::check(before, state(), expect); };
    // The opening and the top seam selected: the switch on, in RAM, and
    // that seam's area averaged on its own card alone for the read back.
    RigStateDiff::Expect opening;
    for (const auto& card : screen) {
        opening.may(text(card), 0x02000051, 1);
        opening.may(text(card), 0x01000011, 1);
    }
    opening.may(first, RigCoefficientAreas::AreaRegister, 64);
    opening.may(first, RigCoefficientAreas::AverageAt, RigCoefficientAreas::AverageSize);
    // A value on the top seam of cabinet 0|0: its card's RAM alone.
    RigStateDiff::Expect value;
    value.must(first, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
    value.may(first, RigCoefficientAreas::AreaRegister, 64);
    value.may(first, RigCoefficientAreas::AdjustStateAt, 1);
    // A close: every card of the screen gets the gamma table read at opening.
    RigStateDiff::Expect closing;
    for (const auto& card : screen)
        closing.may(text(card), RigModel::GammaTableAt, RigModel::GammaTableSize);
    const auto topRow = [&](RigStore::Image image) {
        QList<int> row;
        for (const auto& a : AdapterTest::peekAreas(m_folder, RigTarget::cardSpace(Port, 0, 0, 0), 0, 0, image).areas)
            if (a.rect.top() == 0 && a.rect.height() == 1)
                row << a.matrix[0];
        return row;
    };
    sendtest::Boxes boxes;
    boxes.answer(
        [](const QString& text, QDialog*) { return text.contains(QStringLiteral("固化至用户区还是工厂区")) ? 0 : 1; });

    QVERIFY(mark());
    SeamAdjustMainWidget* seam = seamOnTopSeam(window);
    QVERIFY(seam);
    QCOMPARE(seam->spinBox()->text(), QStringLiteral("1.000"));
    QString why = judge(opening);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    check("the first opening: RAM of the screen's cards only; the top seam of a fresh card shows 1.000");

    QVERIFY(mark());
    typeFactor(seam, QStringLiteral("0.898"));
    QVERIFY(settled(seam));
    QCOMPARE(seam->spinBox()->text(), QStringLiteral("0.898"));
    QCOMPARE(topRow(RigStore::Ram), QList<int>{1839});
    why = judge(value);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    check("0.898 typed into the box: the top row of card 0|0 holds 1839 in RAM, nothing else changed");

    QVERIFY(mark());
    QTest::mouseClick(seam->bottomButton(QStringLiteral("solidButton")), Qt::LeftButton);
    QVERIFY2(QTest::qWaitFor([&] { return boxes.count(QStringLiteral("固化成功！")) == 1; }, 60000),
             qPrintable(boxes.texts().join('|')));
    RigStateDiff::Expect solid;
    for (const auto& card : screen) {
        solid.may(text(card), RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize, RigStateDiff::FlashOnly);
        solid.may(text(card), RigCoefficientAreas::StoreRegister, 1);
    }
    solid.must(first, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize, RigStateDiff::FlashOnly);
    why = judge(solid);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(topRow(RigStore::Flash), QList<int>{1839});
    check("\"固化\": 0.898 (1839) in the flash of card 0|0");

    QVERIFY(mark());
    boxes.clear();
    QTest::mouseClick(seam->titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton), Qt::LeftButton);
    QVERIFY(!seam->isVisible());
    QCOMPARE(boxes.texts(), QStringList());
    why = judge(closing);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    check("the title bar's close after the solidify asks nothing and changes nothing");

    QVERIFY(mark());
    seam = seamOnTopSeam(window);
    QVERIFY(seam);
    why = judge(opening);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(seam->spinBox()->text(), QStringLiteral("0.898"));
    check("reopened: the top seam shows the card's 0.898, the opening changed RAM only");

    QVERIFY(mark());
    QTest::keyPress(seam, Qt::Key_1);
    QTest::keyPress(seam, Qt::Key_Up);
    QTest::keyRelease(seam, Qt::Key_Up);
    QTest::keyRelease(seam, Qt::Key_1);
    QVERIFY(settled(seam));
    QCOMPARE(seam->spinBox()->text(), QStringLiteral("0.903"));
    QCOMPARE(topRow(RigStore::Ram), QList<int>{1849});
    QCOMPARE(topRow(RigStore::Flash), QList<int>{1839});
    why = judge(value);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    check("1+Up steps from the card's value: 0.903 (1849) in RAM, the flash keeps 0.898");

    QVERIFY(mark());
    boxes.clear();
    QTest::mouseClick(seam->titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton), Qt::LeftButton);
    QVERIFY(!seam->isVisible());
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("发送数据未固化，固化至用户区还是工厂区？")});
    why = judge(closing);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    check("the title bar's close, \"关闭不固化\": no flash change");

    QVERIFY(mark());
    seam = seamOnTopSeam(window);
    QVERIFY(seam);
    why = judge(opening);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(topRow(RigStore::Ram), QList<int>{1849});
    QCOMPARE(topRow(RigStore::Flash), QList<int>{1839});
    QCOMPARE(seam->spinBox()->text(), QStringLiteral("0.903"));
    check("opened again: the declined 0.903 stays in RAM only, 0.898 in flash; the window shows 0.903");

    QVERIFY(mark());
    boxes.clear();
    QTest::mouseClick(seam->titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton), Qt::LeftButton);
    QVERIFY(!seam->isVisible());
    QCOMPARE(boxes.texts(), QStringList());
    why = judge(closing);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

QTEST_MAIN(TestEndToEndSeam)
#include "tst_e2e_seam.moc"
