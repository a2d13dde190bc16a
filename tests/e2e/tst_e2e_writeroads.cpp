// Every road of the main window that writes to the hardware, driven as an
// operator drives it (the ribbon's buttons, the dialog's box, the right
// panel's slider), against the communication server started as a process.
// The screen has three cabinets on two outputs of COM3's sending card; the
// same chains hold three cards that are not on it, two outputs are unused,
// and the video processor on the network port carries a card of its own.
// Each row takes the rig's whole state before and after and holds the
// difference against what the operator's action is meant to change.

#include "fixtures/ColourCardSupport.h"
#include "fixtures/InstantWaits.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/RigStateDiff.h"
#include "fixtures/SendTestSupport.h"

#include "CabinetControl.h"
#include "CabinetPropertyFrame.h"
#include "CheckBoxEx.h"
#include "ColorAdjustFrame.h"
#include "ColourPage.h"
#include "ComboBoxEx.h"
#include "ComboboxItem.h"
#include "DeviceToolWidget.h"
#include "DoubleSpinBoxEx.h"
#include "EditToolWidget.h"
#include "KvTabWidget.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "ScreenBrightnessAdjustDialog.h"
#include "ScreenDataInEditZone.h"
#include "ScreenSendJob.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"
#include "SystemConfigManager.h"
#include "prestore/PrestorePictureSettingFrame.h"

#include <QApplication>
#include <QtTest>

#include <functional>
#include <memory>

using sendtest::Bound;
using namespace ColourCards;

namespace {

const QUuid ScreenId = QUuid(QStringLiteral("{c0102001-0000-4000-8000-0000000000e3}"));
const QString Processor = QStringLiteral("net/192.168.0.10,5200");
// The receiving cards' self-test pattern and mapping display.
constexpr quint32 PatternRegister = 0x02000101;
constexpr quint32 MappingRegister = 0x01000088;
// The pre-stored picture's hold time (sending card) and what a card shows without a signal.
constexpr quint32 HoldTimeRegister = 0x02000021;
constexpr quint32 NoSignalRegister = 0x02000053;
// Maintenance mode and locating.
constexpr quint32 BeaconRegister = 0x0100009B;

QString card(const Place& p)
{
    return RigTarget::cardSpace(Port, 0, p.out, p.card).toString();
}

QString device()
{
    return RigTarget::deviceSpace(Port, 0).toString();
}

// A row's action as the operator takes it; false when the window did not get there.
using Road = std::function<bool(MainWindow*)>;
// What the action is meant to change.
using Expectation = std::function<void(RigStateDiff::Expect&)>;

} // namespace

Q_DECLARE_METATYPE(Road)
Q_DECLARE_METATYPE(Expectation)

class TestEndToEndWriteRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void roads_data();
    void roads();

private:
    MainWindow* onlineWindow();
    RigStateDiff::Snapshot snapshot() const;
    // Waits until the rig has handled everything the window asked: nothing
    // runs, nothing is out on the link or queued at the rig, and one more
    // settle of the link brings the rig no new request (a late write, sent
    // on another's answer, is not missed).
    void settle() const;

    InstantWaits m_instantWaits;
    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<DeviceBaseInfo> m_device;
};

void TestEndToEndWriteRoads::initTestCase()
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
    ScreenSendJob::setSendStageTimeoutMs(20000);
}

void TestEndToEndWriteRoads::cleanupTestCase()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

void TestEndToEndWriteRoads::init()
{
    // Every row starts from the rig as described, but for changes another
    // session left unsaved in RAM on cards and devices that are not the
    // row's: a save that reaches them shows in their flash.
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("reset")}}), 1);
    const QList<RigTarget> others{RigTarget::cardSpace(Port, 0, 0, 2), RigTarget::cardSpace(Port, 0, 1, 1),
                                  RigTarget::cardSpace(Processor, 0, 0, 0), RigTarget::deviceSpace(Processor, 0)};
    for (const RigTarget& t : others) {
        QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("poke")},
                                                  {QStringLiteral("target"), t.toString()},
                                                  {QStringLiteral("addr"), QStringLiteral("0x020000F0")},
                                                  {QStringLiteral("hex"), QStringLiteral("5a")}}),
                 1);
    }
}

MainWindow* TestEndToEndWriteRoads::onlineWindow()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    if (!ColourCards::openScreen(m_window.get(), m_adapter, *m_device, ScreenId, Bound))
        return nullptr;
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return m_window.get();
}

RigStateDiff::Snapshot TestEndToEndWriteRoads::snapshot() const
{
    return AdapterTest::rigState(m_folder);
}

void TestEndToEndWriteRoads::settle() const
{
    int seen = -1;
    const bool quiet = QTest::qWaitFor(
        [this, &seen] {
            if ((m_window && m_window->sendJob()->isSendRunning()) || m_adapter->isUpdating()
                || !AdapterTest::settleLink(m_adapter, Bound))
                return false;
            const int now = AdapterTest::requestLog().size();
            const bool still
                = now == seen
                  && AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("waiting")}}) == 0;
            seen = now;
            return still;
        },
        Bound);
    if (!quiet)
        qWarning("the rig did not come to rest");
    if (m_window)
        sendtest::waitIdle(m_window.get());
}

void TestEndToEndWriteRoads::roads_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<Expectation>("expect");

    // Device ▸ Brightness: the value typed into the dialog's box, Return.
    QTest::newRow("Device > Brightness") << Road([](MainWindow* w) {
        DeviceToolWidget* tab = w->widgets().deviceToolWidget();
        QTest::mouseClick(tab->getBrightnessAdjustBtn(), Qt::LeftButton);
        ScreenBrightnessAdjustDialog* dialog = tab->getBrightnessDialog();
        if (!QTest::qWaitFor([dialog] { return dialog->isVisible(); }, Bound))
            return false;
        SpinBoxEx* box = dialog->brightnessSpinBox();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("200"));
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    }) << Expectation([](RigStateDiff::Expect& e) {
        for (const Place& p : OnScreen)
            e.must(card(p), Block + 1, 1);
    });

    // The right panel's Colour page: the brightness slider let go at 150,
    // nothing selected (the whole screen).
    QTest::newRow("Colour page > brightness") << Road([](MainWindow* w) {
        w->currentScene()->clearSelection();
        ColorAdjustFrame* frame = w->widgets().colourPage()->colorAdjustFrame();
        frame->brightnessSlider()->setValue(150);
        emit frame->brightnessSlider()->sliderMouseRealse();
        return true;
    }) << Expectation([](RigStateDiff::Expect& e) {
        for (const Place& p : OnScreen)
            e.must(card(p), Block + 1, 1);
    });

    // The Colour page with one cabinet of the second output selected.
    QTest::newRow("Colour page > gamma, one cabinet") << Road([](MainWindow* w) {
        ScreenScene* scene = w->currentScene();
        scene->clearSelection();
        for (CabinetControl* item : scene->cabinetsInScene()) {
            if (item->getCabinetInfo()->getUnPortID() == 1)
                item->setSelected(true);
        }
        ColorAdjustFrame* frame = w->widgets().colourPage()->colorAdjustFrame();
        // "全屏调节" off, as the operator unticks it for a selection.
        if (frame->isScreenAdjust())
            QTest::mouseClick(frame->screenAdjustBox(), Qt::LeftButton);
        if (frame->isScreenAdjust())
            return false;
        DoubleSpinBoxEx* gamma = frame->gammaSpinBox();
        gamma->setFocus();
        gamma->selectAll();
        QTest::keyClicks(gamma, QStringLiteral("2.6"));
        QTest::keyClick(gamma, Qt::Key_Return);
        return true;
    }) << Expectation([](RigStateDiff::Expect& e) {
        // The value and the card's grey curve computed from it.
        e.must(card({1, 0}), Block, 1).may(card({1, 0}), 0x05000000, 512);
    });

    // Device ▸ Patterns: the pattern list's third entry clicked.
    QTest::newRow("Device > Patterns") << Road([](MainWindow* w) {
        DeviceToolWidget* tab = w->widgets().deviceToolWidget();
        QTest::mouseClick(tab->getTestDisplayBtn(), Qt::LeftButton);
        QList<ComboboxItem*> entries;
        if (!QTest::qWaitFor(
                [&] {
                    entries = tab->getTestDisplayComboBox()->findChildren<ComboboxItem*>();
                    return entries.size() > 2 && entries.at(2)->isVisible();
                },
                Bound))
            return false;
        QTest::mouseClick(entries.at(2), Qt::LeftButton);
        return true;
    }) << Expectation([](RigStateDiff::Expect& e) {
        // A pattern is the devices' of the design: every card behind each
        // shows it, with the mapping display off first.
        for (const Place& p : OnScreen + OffScreen)
            e.must(card(p), PatternRegister, 1).may(card(p), MappingRegister, 1);
        e.must(RigTarget::cardSpace(Processor, 0, 0, 0).toString(), PatternRegister, 1);
        e.may(RigTarget::cardSpace(Processor, 0, 0, 0).toString(), MappingRegister, 1);
    });

    // Device ▸ Mapping switches the cards' mapping display on.
    QTest::newRow("Device > Mapping") << Road([](MainWindow* w) {
        QTest::mouseClick(w->widgets().deviceToolWidget()->getMappingBtn(), Qt::LeftButton);
        return true;
    }) << Expectation([](RigStateDiff::Expect& e) {
        for (const Place& p : OnScreen + OffScreen)
            e.must(card(p), MappingRegister, 1);
        e.must(RigTarget::cardSpace(Processor, 0, 0, 0).toString(), MappingRegister, 1);
    });

    // The right panel's Advanced page: the pre-stored picture's settings
    // (hold 180 s) applied and made permanent.
    QTest::newRow("Advanced > pre-stored picture settings") << Road([](MainWindow* w) {
        KvTabWidget* tabs = w->widgets().rightTabWidget();
        tabs->setCurrentWidget(w->widgets().advanceScrollArea());
        auto* panel = qobject_cast<PrestorePictureSettingFrame*>(w->widgets().advanceScrollArea()->widget());
        if (!panel)
            return false;
        // The start-up picture on, then its hold time.
        if (!panel->widgets().startupBox->isChecked())
            QTest::mouseClick(panel->widgets().startupBox, Qt::LeftButton);
        SpinBoxEx* hold = panel->widgets().timeBox;
        if (!hold->isEnabled())
            return false;
        hold->setFocus();
        hold->selectAll();
        QTest::keyClicks(hold, QStringLiteral("180"));
        QTest::keyClick(hold, Qt::Key_Return);
        QTest::mouseClick(panel->widgets().applySettings, Qt::LeftButton);
        return QTest::qWaitFor([w] { return w->statusText() == QStringLiteral("保存到硬件成功！"); }, Bound);
    }) << Expectation([](RigStateDiff::Expect& e) {
        e.must(device(), HoldTimeRegister, 1, RigStateDiff::Both);
        // The picture's settings are the ports': every card on the screen's
        // outputs takes them and is saved whole.
        for (const Place& p : OnScreen + OffScreen)
            e.may(card(p), NoSignalRegister, 1).may(card(p), 0, 0xFFFFFFFF, RigStateDiff::FlashOnly);
    });

    // The cabinet pane's locate button with two cabinets on two outputs
    // selected: every card of the device goes into maintenance mode, the
    // chosen two locate.
    QTest::newRow("Cabinet pane > locate") << Road([](MainWindow* w) {
        ScreenScene* scene = w->currentScene();
        scene->clearSelection();
        for (CabinetControl* item : scene->cabinetsInScene()) {
            const CabinetInfo* c = item->getCabinetInfo();
            if ((c->getUnPortID() == 0 && c->getUnConnectID() == 1) || c->getUnPortID() == 1)
                item->setSelected(true);
        }
        QToolButton* locate = w->widgets().cabinetPropertyFrame()->controls().beacon;
        if (!locate || !locate->isEnabled())
            return false;
        QTest::mouseClick(locate, Qt::LeftButton);
        return true;
    }) << Expectation([](RigStateDiff::Expect& e) {
        for (const Place& p : OnScreen + OffScreen)
            e.must(card(p), BeaconRegister, 1);
    });

    // Edit ▸ Send.
    QTest::newRow("Edit > Send") << Road([](MainWindow* w) {
        sendtest::Boxes boxes;
        QTest::mouseClick(w->widgets().editToolWidget()->getSendBtn(), Qt::LeftButton);
        return sendtest::waitIdle(w, 60000) && boxes.texts() == QStringList{QStringLiteral("屏体信息发送成功!")};
    }) << Expectation([](RigStateDiff::Expect& e) {
        // The screen parameters, the ports' loads and the software space
        // with the screen, on the sending card alone: the cabinets' type
        // has no configuration file of its own.
        e.must(device(), 0x02000000, 0x00200000).must(device(), 0x03000000, 0x00200000);
        e.must(device(), 0x05000000, 0x01000000);
    });

    // Edit ▸ Send, then Solidify: what was sent is saved, nothing else.
    QTest::newRow("Edit > Send, Solidify") << Road([](MainWindow* w) {
        sendtest::Boxes boxes;
        QTest::mouseClick(w->widgets().editToolWidget()->getSendBtn(), Qt::LeftButton);
        if (!sendtest::waitIdle(w, 60000))
            return false;
        // What the Colour page gave the screen's cards, not yet saved.
        for (const Place& p : OnScreen) {
            if (AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("poke")},
                                                 {QStringLiteral("target"), card(p)},
                                                 {QStringLiteral("addr"), QStringLiteral("0x020000F0")},
                                                 {QStringLiteral("hex"), QStringLiteral("33")}})
                != 1)
                return false;
        }
        QTest::mouseClick(w->widgets().editToolWidget()->getSolidifyBtn(), Qt::LeftButton);
        return sendtest::waitIdle(w, 60000)
               && boxes.texts() == QStringList({QStringLiteral("屏体信息发送成功!"), QStringLiteral("固化成功！")});
    }) << Expectation([](RigStateDiff::Expect& e) {
        e.must(device(), 0x02000000, 0x00200000, RigStateDiff::Both)
            .must(device(), 0x03000000, 0x00200000, RigStateDiff::Both)
            .must(device(), 0x05000000, 0x01000000, RigStateDiff::Both);
        // The screen's cards are saved whole (what the Colour page gave
        // them is kept); the other cards of the chains, and the processor
        // the design did not change, keep their flash.
        for (const Place& p : OnScreen)
            e.must(card(p), 0x020000F0, 1, RigStateDiff::Both).may(card(p), 0, 0xFFFFFFFF, RigStateDiff::FlashOnly);
    });

    // Device ▸ Defaults on the drawer's device, after a send, answered yes;
    // last, since the device starts again after it.
    QTest::newRow("Device > Defaults") << Road([](MainWindow* w) {
        sendtest::Boxes boxes;
        QTest::mouseClick(w->widgets().editToolWidget()->getSendBtn(), Qt::LeftButton);
        if (!sendtest::waitIdle(w, 60000))
            return false;
        QTest::mouseClick(w->widgets().deviceToolWidget()->getToolFactoryBtn(), Qt::LeftButton);
        return QTest::qWaitFor([&] { return boxes.count(QStringLiteral("返回出厂设置成功!")) == 1; }, Bound)
               && QTest::qWaitFor([w] { return !w->isReconnecting(); }, Bound);
    }) << Expectation([](RigStateDiff::Expect& e) {
        // The device and every card behind it back as they left the factory.
        e.may(device(), 0, 0xFFFFFFFF, RigStateDiff::Both);
        for (const Place& p : OnScreen + OffScreen)
            e.may(card(p), 0, 0xFFFFFFFF, RigStateDiff::Both);
    });
}

void TestEndToEndWriteRoads::roads()
{
    QFETCH(Road, road);
    QFETCH(Expectation, expect);
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    settle();
    const RigStateDiff::Snapshot before = snapshot();
    QVERIFY2(before.ok, qPrintable(before.why));
    QVERIFY(AdapterTest::clearRequestLog());
    QVERIFY(road(window));
    settle();
    const RigStateDiff::Snapshot after = snapshot();
    RigStateDiff::Expect expected;
    expect(expected);
    const QString why = RigStateDiff::check(before, after, expected);
    qInfo("changed: %s",
          qPrintable(RigStateDiff::changedTargets(RigStateDiff::diff(before, after)).join(QStringLiteral(", "))));
    if (qEnvironmentVariableIsSet("ROADS_DEBUG"))
        for (const RigStateDiff::Change& c : RigStateDiff::diff(before, after))
            qInfo("run: %s", qPrintable(c.text()));
    if (!why.isEmpty()) {
        // The writes that made the difference, as the rig took them.
        for (const RigLogEntry& e : AdapterTest::requestLog()) {
            if (e.request.isWrite())
                qInfo("write: %s", qPrintable(e.toString()));
        }
    }
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

QTEST_MAIN(TestEndToEndWriteRoads)
#include "tst_e2e_writeroads.moc"
