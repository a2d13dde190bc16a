// The device tab and its global brightness dialog: every tool becomes its
// signal, the main window's offline switch leaves the hot backup tool alone,
// the hardware switch shows the disabled pictures; the dialog shows the
// value in percent, sends nothing while the value moves, and on a release
// writes the brightness into the receiving cards of the rig and records it
// for the current screen only when it went out.
#include "fixtures/AdapterTestSupport.h"
#include "fixtures/RibbonTestSupport.h"

#include "CabinetInfo.h"
#include "ColorParamConfig.h"
#include "ComboBoxEx.h"
#include "CommomToolWidget.h"
#include "DeviceBaseInfo.h"
#include "DevicePropertyData.h"
#include "DeviceToolWidget.h"
#include "LabelEx.h"
#include "PortInfo.h"
#include "ResultDataOfDevice.h"
#include "RigLogEntry.h"
#include "ScanBoardParam.h"
#include "ScreenBrightnessAdjustDialog.h"
#include "ScreenColorParamConfig.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"
#include "TitleBar.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

constexpr int Bound = 15000; // upper bound of every wait; no assertion on speed
// The release test reads one byte at this address from the memory of several cards.
constexpr quint32 GlobalBrightnessAddress = 0x02000001;
const QString Com3 = QStringLiteral("COM3");

// One row of the tool table. The button is reached through a getter called with the tab under
// test, and the signal is kept as SIGNAL() text so that spies on different signals can be made in
// one loop.
struct Tool
{
    const char* name;
    std::function<QAbstractButton*(DeviceToolWidget*)> button;
    const char* signal;
};

// The list is built anew on each call. The data function and the test both index into it, so its
// order must be the same every time. The names are string literals and outlive the temporary list.
QList<Tool> tools()
{
    return {
        {"reconnect", &DeviceToolWidget::getReconnectBtn, SIGNAL(signal_reconnectClicked())},
        {"refresh", &DeviceToolWidget::getRefreshBtn, SIGNAL(signal_refreshClicked())},
        {"hot backup", &DeviceToolWidget::getHotBackBtn, SIGNAL(signal_hotBackClicked())},
        {"bright and dark lines", &DeviceToolWidget::getApertureBtn, SIGNAL(signal_apertureCorrectClicked())},
        {"mapping", &DeviceToolWidget::getMappingBtn, SIGNAL(signal_mappingClicked())},
        {"factory reset", &DeviceToolWidget::getToolFactoryBtn, SIGNAL(signal_toolFactoryClicked())},
        {"multi-batch", &DeviceToolWidget::getMultiBatchBtn, SIGNAL(signal_multiBatchAdjustClicked())},
    };
}

// The main window's online/offline switch, in its order.
void applyOnlineState(DeviceToolWidget* tab, bool online)
{
    // Eight buttons and two group frames are switched. A button inside a hidden frame is not seen
    // even if its own flag is on, so going back online must restore the frames as well as the
    // buttons.
    tab->setApertureBtnVisible(online);
    tab->setTestDisplayBtnVisible(online);
    tab->setReconnectBtnVisible(online);
    tab->setRefreshBtnVisible(online);
    tab->setConnectGroupVisible(online);
    tab->setMappingBtnVisible(online);
    tab->setToolFactoryBtnVisible(online);
    tab->setBrightnessAdjustBtnVisible(online);
    tab->setScreenToolGroupVisible(online);
    tab->setMultiBatchBtnVisible(online);
}

// The main window's hardware tools switch of this tab, in its order.
void applyHardwareTools(DeviceToolWidget* tab, bool enabled)
{
    // Five buttons are switched. Reconnect, refresh, mapping and test display are not touched, and
    // hardwareToolsSwitch checks that they stay enabled.
    tab->setHotBackBtnEnabled(enabled);
    tab->setToolFactoryBtnEnabled(enabled);
    tab->setApertureBtnEnabled(enabled);
    tab->setBrightnessAdjustBtnEnabled(enabled);
    tab->setMultiBatchBtnEnabled(enabled);
}

} // namespace

// Each test builds its own tab or dialog. Those that need cards call attachRig() first, and
// cleanup() takes the rig and the adapter away again, so no test may count on a link left by the
// one before.
class TestMainWindowDeviceTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void toolsBecomeSignals_data();
    void toolsBecomeSignals();
    void offlineShowsOnlyHotBackup();
    void hardwareToolsSwitch();
    void brightnessButtonShowsTheDialogFirst();

    void percentTable_data();
    void percentTable();
    void controlsMoveTogetherAndSendNothing();
    void releaseWritesTheCards_data();
    void releaseWritesTheCards();
    void failedSendRecordsNothing();
    void readBackBrightnessIsShown();
    void deletedTargetsDropOut();

private:
    DeviceDataAdapter* attachRig();

    AdapterTest::Environment m_env;
    QTemporaryDir m_capsDir;
    QTemporaryDir m_configFolder;
    std::unique_ptr<AdapterTest::InProcessRig> m_rig;
};

void TestMainWindowDeviceTab::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(ribbon::freshSystemConfig(m_configFolder));
}

// Runs after every test function and data row, also when a QVERIFY returned early.
// failedSendRecordsNothing depends on this: it needs an adapter that no earlier test has linked to
// a rig.
void TestMainWindowDeviceTab::cleanup()
{
    m_rig.reset();
    DeviceDataAdapter::deleteInstance();
}

// Loads the rig, attaches the adapter to it, has the adapter read its device list and then empties
// the rig's log. A failed load or attach gives null, so callers must check the result before they
// go on. The rig stays in m_rig until cleanup().
DeviceDataAdapter* TestMainWindowDeviceTab::attachRig()
{
    m_rig = std::make_unique<AdapterTest::InProcessRig>();
    // The build's rig without its stored screen pictures (files beside a description).
    QJsonObject rig = QJsonDocument::fromJson(AdapterTest::defaultRigText()).object();
    rig.remove(QStringLiteral("blobs"));
    if (!m_rig->load(QJsonDocument(rig).toJson()))
        return nullptr;
    DeviceDataAdapter* adapter = m_rig->attach(AdapterTest::loadCapabilities(m_capsDir.path()));
    if (!adapter)
        return nullptr;
    // The list is wanted only for what the call does to the adapter. The objects it hands back
    // belong to this function, so they are deleted at once.
    QList<DeviceBaseInfo*> known;
    adapter->updateDeviceList(&known);
    qDeleteAll(known);
    // Attaching and listing leave traffic in the log. With it cleared, an empty log later in a
    // test means that nothing was sent since this point.
    m_rig->rig()->clearLog();
    return adapter;
}

void TestMainWindowDeviceTab::toolsBecomeSignals_data()
{
    // Only the index travels in the row, so Tool needs no registration as a meta type. The test
    // looks the entry up again in tools().
    QTest::addColumn<int>("index");
    for (int i = 0; i < tools().size(); ++i)
        QTest::newRow(tools().at(i).name) << i;
}

void TestMainWindowDeviceTab::toolsBecomeSignals()
{
    QFETCH(int, index);
    DeviceToolWidget tab;
    // A QSignalSpy cannot be copied, so the list holds shared pointers. All spies are in place
    // before the click, which lets the test see a wrong signal as well as a missing one.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (const Tool& tool : tools())
        spies.append(std::make_shared<QSignalSpy>(&tab, tool.signal));
    QSignalSpy recover(&tab, SIGNAL(signal_apertureRecoverClicked()));
    QSignalSpy beacon(&tab, SIGNAL(signal_beaconClicked()));
    // click() does nothing on a disabled button, so this also needs every tool to be enabled on a
    // fresh tab. For index 2 the hot backup button is clicked: the spy at 2 must count 1 and the
    // other six 0.
    tools().at(index).button(&tab)->click();
    for (int i = 0; i < spies.size(); ++i)
        QCOMPARE(spies.at(i)->count(), i == index ? 1 : 0);
    // No control of the tab sends these two.
    QCOMPARE(recover.count() + beacon.count(), 0);
}

void TestMainWindowDeviceTab::offlineShowsOnlyHotBackup()
{
    DeviceToolWidget tab;
    // The order matters, since the results are compared by position. The hot backup button is
    // third, which is why the offline list has its single true in third place.
    const QList<QWidget*> everything{tab.getReconnectBtn(), tab.getRefreshBtn(),   tab.getHotBackBtn(),
                                     tab.getApertureBtn(),  tab.getMappingBtn(),   tab.getTestDisplayBtn(),
                                     tab.getToolFactoryBtn(), tab.getBrightnessAdjustBtn(), tab.getMultiBatchBtn()};
    auto shown = [&]() {
        QList<bool> out;
        for (QWidget* w : everything) {
            // Shown on the tab: itself and every frame up to the tab.
            bool visible = w->isVisibleTo(&tab);
            out.append(visible);
        }
        return out;
    };
    tab.resize(1200, 90);
    tab.show();
    // The tab has to be really on screen: isVisible(), used below for the backup group and the
    // captions, is false for any child of a hidden window, whereas isVisibleTo() is not bound to
    // that.
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QCOMPARE(shown(), QList<bool>({true, true, true, true, true, true, true, true, true}));
    applyOnlineState(&tab, false);
    QCOMPARE(shown(), QList<bool>({false, false, true, false, false, false, false, false, false}));
    QVERIFY(tab.getBackupGroup()->isVisible());
    QVERIFY(!tab.getConnectGroup()->isVisibleTo(&tab));
    QVERIFY(!tab.getScreenToolGroup()->isVisibleTo(&tab));
    // The hot backup tool sits at the left of the tab in its group.
    QTRY_VERIFY_WITH_TIMEOUT(tab.getBackupGroup()->x() < 20, Bound);
    // Going back online must bring all nine back, which fails if the switch leaves either group
    // frame hidden.
    applyOnlineState(&tab, true);
    QCOMPARE(shown(), QList<bool>({true, true, true, true, true, true, true, true, true}));
    // No group frame shows a caption or a line.
    for (CommomToolWidget* group : {tab.getConnectGroup(), tab.getBackupGroup(), tab.getScreenToolGroup()}) {
        QVERIFY(!group->captionLabel()->isVisible());
        QVERIFY(!group->hLine()->isVisible());
        QVERIFY(!group->vLine()->isVisible());
    }
}

void TestMainWindowDeviceTab::hardwareToolsSwitch()
{
    DeviceToolWidget tab;
    QSignalSpy hotBack(&tab, SIGNAL(signal_hotBackClicked()));
    QSignalSpy multiBatch(&tab, SIGNAL(signal_multiBatchAdjustClicked()));
    QSignalSpy refresh(&tab, SIGNAL(signal_refreshClicked()));
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // The tab starts enabled, so the pictures checked next come from this call and not from the
    // initial state.
    applyHardwareTools(&tab, false);
    const QList<QPair<KvToolButton*, QString>> switched{
        {tab.getHotBackBtn(), QStringLiteral(":/Resource/Image/deviceTab/btn_HotBack_disableDouble.png")},
        {tab.getToolFactoryBtn(), QStringLiteral(":/Resource/Image/deviceTab/btn_RestoreFactory_disableDouble.png")},
        {tab.getApertureBtn(),
         QStringLiteral(":/Resource/Image/deviceTab/ApertureCorrection/btn_ApertureCorrection_disableDouble.png")},
        {tab.getBrightnessAdjustBtn(), QStringLiteral(":/Resource/Image/deviceTab/btn_brightnessAdjust_disableDouble.png")},
        {tab.getMultiBatchBtn(), QStringLiteral(":/Resource/Image/deviceTab/btn_multiBatch_disableDouble.png")},
    };
    for (const auto& entry : switched) {
        QCOMPARE(ribbon::shownImage(entry.first), entry.second);
        // A real mouse event is sent because click() would return early on a disabled button and
        // prove nothing about how the widget handles the mouse.
        QTest::mouseClick(entry.first, Qt::LeftButton);
    }
    // Hot backup and multi-batch are checked by their signals, brightness by its dialog staying
    // closed. For the other two buttons only the picture is compared.
    QCOMPARE(hotBack.count() + multiBatch.count(), 0);
    QVERIFY(!tab.getBrightnessDialog()->isVisible());
    // Reconnect, refresh, mapping and test display stay usable.
    QTest::mouseClick(tab.getRefreshBtn(), Qt::LeftButton);
    QCOMPARE(refresh.count(), 1);
    QVERIFY(tab.getReconnectBtn()->isEnabled() && tab.getMappingBtn()->isEnabled() && tab.getTestDisplayBtn()->isEnabled());

    applyHardwareTools(&tab, true);
    for (const auto& entry : switched)
        QVERIFY(ribbon::shownImage(entry.first).endsWith(QLatin1String("_normalDouble.png")));
    // Around a refresh of all devices.
    tab.setRefreshBtnEnabled(false);
    QCOMPARE(ribbon::shownImage(tab.getRefreshBtn()), QStringLiteral(":/Resource/Image/deviceTab/btn_Refresh_disableDouble.png"));
    QTest::mouseClick(tab.getRefreshBtn(), Qt::LeftButton);
    QCOMPARE(refresh.count(), 1);
    tab.setRefreshBtnEnabled(true);
    QTest::mouseClick(tab.getRefreshBtn(), Qt::LeftButton);
    QCOMPARE(refresh.count(), 2);

    // The test display button opens the pattern list.
    tab.getTestDisplayComboBox()->addImageItem(QStringLiteral(":/Resource/Image/deviceTab/testImage/0.png"),
                                               QStringLiteral("normal"));
    QTest::mouseClick(tab.getTestDisplayBtn(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), Bound);
    // The popup is closed by hand so that it does not stay open while the tab is destroyed.
    tab.getTestDisplayComboBox()->hidePopup();
}

void TestMainWindowDeviceTab::brightnessButtonShowsTheDialogFirst()
{
    DeviceToolWidget tab;
    ScreenBrightnessAdjustDialog* dialog = tab.getBrightnessDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    bool shownAtSignal = false;
    // The lambda runs inside the emit, as sender and receiver live in the same thread. It
    // therefore records whether the dialog was up at the very moment of the signal; a check after
    // click() could not tell which came first.
    connect(&tab, &DeviceToolWidget::signal_setScreenBrightnessSenderObject, this,
            [&]() { shownAtSignal = dialog->isVisible(); });
    // click() returns while the dialog is still open, so the dialog must be modal without a
    // blocking exec(). With one, the checks below would not be reached until somebody closed it.
    tab.getBrightnessAdjustBtn()->click();
    QVERIFY(shownAtSignal);
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->size(), QSize(400, 180));
    // No confirm step: the OK and Cancel buttons stay hidden.
    QVERIFY(!dialog->okButton()->isVisibleTo(dialog));
    QVERIFY(!dialog->cancelButton()->isVisibleTo(dialog));
    dialog->titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton)->click();
    QVERIFY(!dialog->isVisible());
}

// The share of 255 is rounded to the nearest whole percent: 254 gives 99.6 and shows 100%, 128
// gives 50.2 and shows 50%, 2 gives 0.78 and shows 1%, and 1 gives 0.39 and shows 0%. Cutting off
// the fraction would fail the rows for 254 and 2.
void TestMainWindowDeviceTab::percentTable_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("percent");
    QTest::newRow("255") << 255 << QStringLiteral("100%");
    QTest::newRow("254 rounds up") << 254 << QStringLiteral("100%");
    QTest::newRow("128") << 128 << QStringLiteral("50%");
    QTest::newRow("2") << 2 << QStringLiteral("1%");
    QTest::newRow("1 rounds down") << 1 << QStringLiteral("0%");
    QTest::newRow("0") << 0 << QStringLiteral("0%");
}

void TestMainWindowDeviceTab::percentTable()
{
    QFETCH(int, value);
    QFETCH(QString, percent);
    // The same row is tried twice, first on the static conversion and then through the spin box,
    // so a right formula that is not wired to the label still fails.
    QCOMPARE(ScreenBrightnessAdjustDialog::percentText(value, 255), percent);
    ScreenBrightnessAdjustDialog dialog;
    QCOMPARE(dialog.percentLabel()->text(), QStringLiteral("0%"));
    dialog.brightnessSpinBox()->setValue(value);
    QCOMPARE(dialog.percentLabel()->text(), percent);
}

void TestMainWindowDeviceTab::controlsMoveTogetherAndSendNothing()
{
    QVERIFY(attachRig());
    ScreenBrightnessAdjustDialog dialog;
    // The dialog gets a real target on an attached rig. Without one, the empty log at the end
    // could simply mean that there was nobody to send to.
    std::unique_ptr<DeviceBaseInfo> device(new DeviceBaseInfo(0x0101, Com3, 0, false, 4, 1, 1));
    dialog.setDeviceList({device.get()});
    dialog.brightnessSlider()->setValue(77);
    QCOMPARE(dialog.brightnessSpinBox()->value(), 77);
    // Stepping 77 by 3 gives 80, and 80 of 255 is 31.4, shown as 31%. The slider is set first and
    // the spin box second, so both directions of the coupling are covered.
    dialog.brightnessSpinBox()->stepBy(3);
    QCOMPARE(dialog.brightnessSlider()->value(), 80);
    QCOMPARE(dialog.percentLabel()->text(), QStringLiteral("31%"));
    // Keys on the slider move it without a release.
    dialog.show();
    // The slider can take the keyboard focus only in a window that is shown. One press of the
    // right key moves it by a single step, from 80 to 81.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.brightnessSlider()->setFocus();
    QTest::keyClick(dialog.brightnessSlider(), Qt::Key_Right);
    QCOMPARE(dialog.brightnessSpinBox()->value(), 81);
    dialog.hide();
    // Settling comes before the look at the log, so a write still under way would be seen and not
    // missed.
    QVERIFY(m_rig->settle());
    QVERIFY(m_rig->rig()->log().isEmpty());
}

void TestMainWindowDeviceTab::releaseWritesTheCards_data()
{
    QTest::addColumn<bool>("byMouse"); // slider release, or the end of an entry in the spin box
    QTest::newRow("slider released") << true;
    QTest::newRow("entry finished") << false;
}

void TestMainWindowDeviceTab::releaseWritesTheCards()
{
    QFETCH(bool, byMouse);
    DeviceDataAdapter* adapter = attachRig();
    QVERIFY(adapter);
    // The sink listens before anything is sent, so the result of the write cannot slip by.
    AdapterTest::ResultSink results(adapter);
    ScreenBrightnessAdjustDialog dialog;
    std::unique_ptr<DeviceBaseInfo> device(new DeviceBaseInfo(0x0101, Com3, 0, false, 4, 1, 1));
    dialog.setDeviceList({device.get()});
    ScreenColorParamConfig colours;
    // The order of the entries is part of the test: one of another screen, then two with the same
    // uuid. It shows that the search skips a foreign entry and stops at the first match.
    for (const QString& uuid : {QStringLiteral("{other}"), QStringLiteral("{screen}"), QStringLiteral("{screen}")}) {
        auto* entry = new ColorParamConfig;
        entry->setScreenUuid(uuid);
        entry->setGlobalBrightness(255);
        colours.addColorParam(entry);
    }
    dialog.setScreenColorParamConfig(&colours);
    dialog.setScreenId(QStringLiteral("{screen}"));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // 0xC8 is 200. Setting it sends nothing yet, and the slider follows the spin box, so both ways
    // of finishing below carry the same value.
    dialog.brightnessSpinBox()->setValue(0xC8);
    if (byMouse) {
        // A release without a press is enough, as the dialog acts on the release. The value was
        // already set through the spin box.
        QTest::mouseRelease(dialog.brightnessSlider(), Qt::LeftButton, {}, QPoint(10, 10));
    } else {
        dialog.brightnessSpinBox()->setFocus();
        QTest::keyClick(dialog.brightnessSpinBox(), Qt::Key_Return);
    }
    // The answer comes back through the event loop, so the count is polled. The cards' memory may
    // be read only after this.
    QTRY_COMPARE_WITH_TIMEOUT(results.results.size(), 1, Bound);
    QCOMPARE(results.results.first().type, int(ResultSuccess));
    dialog.hide();
    // Every receiving card behind the device holds the value.
    for (const QPair<int, int>& card : {qMakePair(0, 0), qMakePair(0, 3), qMakePair(1, 0), qMakePair(1, 1)}) {
        // This looks into the rig's memory, not its log, so it shows what each card ended up
        // holding. The byte is compared as hex text, c8 for 200.
        const QByteArray held = m_rig->rig()->peek(RigTarget::cardSpace(Com3, 0, card.first, card.second),
                                                  GlobalBrightnessAddress, 1);
        QCOMPARE(held.toHex(), QByteArray("c8"));
    }
    // Recorded for the current screen's first entry only.
    const QList<ColorParamConfig*> entries = colours.getColorParams();
    // The foreign entry stays at 255, the first match becomes 200 and its duplicate stays at 255.
    QCOMPARE(QList<int>({entries.at(0)->getGlobalBrightness(), entries.at(1)->getGlobalBrightness(),
                         entries.at(2)->getGlobalBrightness()}),
             QList<int>({255, 0xC8, 255}));
}

void TestMainWindowDeviceTab::failedSendRecordsNothing()
{
    // An adapter without a server link: the equipment table is empty.
    ScreenBrightnessAdjustDialog dialog;
    ScreenColorParamConfig colours;
    auto* entry = new ColorParamConfig;
    entry->setScreenUuid(QStringLiteral("{screen}"));
    entry->setGlobalBrightness(255);
    colours.addColorParam(entry);
    dialog.setScreenColorParamConfig(&colours);
    dialog.setScreenId(QStringLiteral("{screen}"));
    // Moving the slider only sets up a value that differs from the recorded 255. If the failed
    // send were recorded, the entry would read 40 at the end.
    dialog.brightnessSlider()->setValue(40);
    QString told;
    // The answerer must exist before the signal is emitted, because the message box appears inside
    // the emit. It gathers the text of all labels in the box and answers with 1, so the test does
    // not hang on a box nobody closes.
    ribbon::Answerer answerer([&](QDialog* box) {
        for (QLabel* label : box->findChildren<QLabel*>())
            told += label->text();
        return 1;
    });
    // The slider's release signal is emitted directly, so the dialog need not be shown. The box
    // has been answered by the time the emit returns, which is why the count is checked without
    // waiting.
    emit dialog.brightnessSlider()->sliderMouseRealse();
    QCOMPARE(answerer.asked, 1);
    QVERIFY2(told.contains(QStringLiteral("亮度发送失败")), qPrintable(told));
    QCOMPARE(entry->getGlobalBrightness(), 255);
}

void TestMainWindowDeviceTab::readBackBrightnessIsShown()
{
    QVERIFY(attachRig());
    DeviceToolWidget tab;
    ScreenBrightnessAdjustDialog* dialog = tab.getBrightnessDialog();
    DevicePropertyData record;
    ScanBoardParam card;
    card.setGlobalBrightness(128);
    // The record keeps card data under a text key. The tab is later given the same key to pick the
    // card, so the two must match exactly.
    record.setScanBoardParam(QStringLiteral("1-0"), card);
    tab.setBrightnessData(QStringLiteral("1-0"), record);
    QCOMPARE(dialog->brightnessSlider()->value(), 128);
    QCOMPARE(dialog->brightnessSpinBox()->value(), 128);
    QCOMPARE(dialog->percentLabel()->text(), QStringLiteral("50%"));
    // A card never read back leaves the controls alone.
    tab.setBrightnessData(QStringLiteral("3-7"), record);
    // The key 3-7 is not in the record. The controls must keep 128 and not jump to the default of
    // an empty card.
    QCOMPARE(dialog->brightnessSlider()->value(), 128);
    // Showing a value that was read back moves the slider and spin box too, but it must not be
    // sent to the cards again as a write.
    QVERIFY(m_rig->settle());
    QVERIFY(m_rig->rig()->log().isEmpty());

    tab.setScreenUuid(QStringLiteral("{uuid}"));
    QCOMPARE(dialog->screenId(), QStringLiteral("{uuid}"));
}

void TestMainWindowDeviceTab::deletedTargetsDropOut()
{
    DeviceToolWidget tab;
    // The targets are created with new because the test deletes them while the tab still points at
    // them. The tab does not own them: the last two are deleted here as well.
    auto* kept = new DeviceBaseInfo(0x0101, Com3, 0, false, 4, 1, 1);
    auto* gone = new DeviceBaseInfo(0x0101, Com3, 1, false, 4, 1, 1);
    auto* port = new PortInfo(0x0101, Com3, 0, false, 4, 2);
    auto* cabinet = new CabinetInfo();
    tab.setBrightnessTargets({kept, gone}, {port}, {cabinet});
    ScreenBrightnessAdjustDialog* dialog = tab.getBrightnessDialog();
    QCOMPARE(dialog->deviceList().size(), 2);
    delete gone;
    delete cabinet;
    // Nothing is called on the dialog between the deletes and this check, so it must notice by
    // itself that a target is gone. A dangling pointer left in a list would be used at the next
    // release.
    QCOMPARE(dialog->deviceList(), QList<DeviceBaseInfo*>({kept}));
    QCOMPARE(dialog->portList(), QList<PortInfo*>({port}));
    QVERIFY(dialog->cabinetList().isEmpty());
    delete kept;
    delete port;
}

QTEST_MAIN(TestMainWindowDeviceTab)
#include "tst_mainwindow_devicetab.moc"
