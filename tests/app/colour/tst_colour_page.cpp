// The main window's Colour page without hardware: the correction type's
// values and combo items, and the page heights through the online and
// offline switch, the custom colour temperature and CrispView.
#include "fixtures/ProjectTestSupport.h"
#include "fixtures/ShellTestSupport.h"

#include "AdjustRecvingParam.h"
#include "CabinetControl.h"
#include "CabinetPropertyFrame.h"
#include "PortInfo.h"
#include "TableWidgetEx.h"
#include "CheckBoxEx.h"
#include "ColorAdjustFrame.h"
#include "ColorParamConfig.h"
#include "ColourPage.h"
#include "ComboBoxEx.h"
#include "CustomAdjustBrightness.h"
#include "CustomAdjustGain.h"
#include "DevicePropertyData.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "ScreenColorParamConfig.h"
#include "ScreenSendJob.h"
#include "SliderEx.h"
#include "SystemConfigManager.h"
#include "ToolButtonCombine.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

class TestColourPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void correctionTable_data();
    void correctionTable();
    void heights();
    void readBackWithoutGain();
    void cabinetPaneTargetsCoverTheSelection();
    void namelessScreenRecordByTabText();
    void pendingParametersTakeOnlyUserValues();

private:
    // Holds the configuration that initTestCase() loads. The directory is removed with the test
    // object, after the last test has used it.
    QTemporaryDir m_config;
};

void TestColourPage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    // If this fails, Qt Test skips the tests, so none of them builds a MainWindow on a
    // configuration that was not loaded.
    QVERIFY(SystemConfigManager::getInstance()->loadSystemConfig(QStringLiteral("config.cfg"), m_config.path()));
}

void TestColourPage::correctionTable_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("item");
    QTest::newRow("off") << 0 << 0;
    QTest::newRow("chroma") << 1 << 1;
    // State and combo item are different numberings: the states 0, 1 and 3 belong to the items 0,
    // 1 and 2. State 2 has no item and falls back to off.
    QTest::newRow("state 2 is off") << 2 << 0;
    QTest::newRow("brightness") << 3 << 2;
    // The whole byte is compared, not its low bits: 0x41 ends in 1 and would otherwise show as
    // chroma.
    QTest::newRow("0x41") << 0x41 << 0;
}

void TestColourPage::correctionTable()
{
    QFETCH(int, state);
    QFETCH(int, item);
    QCOMPARE(ColourPage::correctionIndex(state), item);
    QCOMPARE(ColourPage::correctionValue(0), 0);
    QCOMPARE(ColourPage::correctionValue(1), 1);
    // "亮度校正" is the byte 3, not 2.
    QCOMPARE(ColourPage::correctionValue(2), 3);
    // Item 3 lies beyond the combo's three entries and gives -1, which no state uses.
    QCOMPARE(ColourPage::correctionValue(3), -1);
}

void TestColourPage::heights()
{
    MainWindow window(nullptr);
    ColourPage* page = window.widgets().colourPage();
    QCOMPARE(window.widgets().correctionTypeCombo()->count(), 3);
    window.setOnlineMode(true);
    // 269 is the colour temperature section; 319 is the sum of the three other online sections,
    // 105 + 81 + 133.
    QCOMPARE(page->contentHeight(), 269 + 319);
    QCOMPARE(window.widgets().colourTabContent()->height(), 269 + 319);
    page->colorAdjustFrame()->customColorTempButton()->click();
    // The window is not shown in this test, so isVisible() would be false for each section;
    // isHidden() tells the section's own state.
    QVERIFY(!page->customAdjustBrightness()->isHidden());
    QVERIFY(!page->customAdjustGain()->isHidden());
    // Opening the custom area adds 144 for the brightness section and 187 for the gain section,
    // which makes 919.
    const int open = 269 + 144 + 187 + 105 + 81 + 133;
    QCOMPARE(page->contentHeight(), open);
    // CrispView on and off twice leaves the height as it was.
    for (int i = 0; i < 2; ++i) {
        page->adjustRecvingParam()->crispViewBox()->setChecked(true);
        // CrispView adds 36. The second round would reveal a height that is added to on each
        // switch instead of being worked out anew.
        QCOMPARE(page->contentHeight(), open + 36);
        page->adjustRecvingParam()->crispViewBox()->setChecked(false);
        QCOMPARE(page->contentHeight(), open);
    }
    // Closes the custom area again, so the offline heights start from the plain page.
    page->colorAdjustFrame()->customColorTempButton()->click();
    QCOMPARE(page->contentHeight(), 269 + 319);
    // Offline: the colour temperature section alone, the box locked.
    window.setOnlineMode(false);
    QCOMPARE(page->contentHeight(), 269);
    QVERIFY(page->adjustRecvingParam()->isHidden());
    QVERIFY(page->correctionTypeRow()->isHidden());
    QVERIFY(page->colorAdjustFrame()->isScreenAdjust());
    QVERIFY(!page->colorAdjustFrame()->isScreenAdjustEnabled());
    // Offline the gain section stays hidden with the custom area open.
    page->colorAdjustFrame()->customColorTempButton()->click();
    QVERIFY(!page->customAdjustBrightness()->isHidden());
    QVERIFY(page->customAdjustGain()->isHidden());
    // 269 + 144 = 413: the brightness section opens offline too, while the gain section's 187 is
    // left out.
    QCOMPARE(page->contentHeight(), 269 + 144);
}

void TestColourPage::readBackWithoutGain()
{
    MainWindow window(nullptr);
    ColourPage* page = window.widgets().colourPage();
    window.setOnlineMode(true);
    // The custom area is opened before the parameters arrive, so the read has to hide a gain
    // section that is already counted in the height.
    page->colorAdjustFrame()->customColorTempButton()->click();
    DevicePropertyData record;
    ScanBoardParam param;
    // In this test chip type 0 is one without gain, as gainSupported() confirms after the read.
    param.setChipType(0);
    param.setGlobalBrightness(77);
    record.setScanBoardParam(QStringLiteral("1-2"), param);
    page->showCabinetParameters(record, QStringLiteral("1-2"));
    QVERIFY(!page->gainSupported());
    QVERIFY(page->customAdjustGain()->isHidden());
    // Without gain the height is every other section, whatever the custom area says.
    QCOMPARE(page->contentHeight(), 269 + 144 + 105 + 81 + 133);
    QCOMPARE(page->colorAdjustFrame()->globalBrightnessValue(), 77);
    // An absent key changes nothing.
    page->showCabinetParameters(record, QStringLiteral("9-9"));
    QCOMPARE(page->colorAdjustFrame()->globalBrightnessValue(), 77);
}

// Every selected cabinet is reached once: by its whole device, its whole
// port, or as itself; nothing unselected is reached.
void TestColourPage::cabinetPaneTargetsCoverTheSelection()
{
    QTemporaryDir folder;
    MainWindow window(nullptr);
    // Answers the boxes raised while the project is built, which would otherwise wait for a user.
    shelltest::ModalRecorder answers(1);
    QString why;
    QVERIFY2(projecttest::buildProject(&window, folder.path(), QStringLiteral("pane"), 10, 10, &why, 1), qPrintable(why));
    window.widgets().screenTabWidget()->setCurrentIndex(0);
    ScreenScene* scene = window.currentScene();
    ColourPage* page = window.widgets().colourPage();
    CabinetPropertyFrame* pane = window.widgets().cabinetPropertyFrame();
    // Counts how many targets of the pane would reach a cabinet: itself, its port and its device
    // each add one. A cabinet covered twice gives 2 and fails just like one left out. Cabinets
    // match by pointer or by device, port, connection and position, so a copy in the list counts
    // as well.
    const auto reached = [pane](const CabinetInfo* cabinet) {
        const DeviceBaseInfo* device = cabinet->getDeviceInfo();
        int count = 0;
        for (const CabinetInfo* c : pane->getCabinetList())
            count += c == cabinet
                             || (*c->getDeviceInfo() == *device && c->getUnPortID() == cabinet->getUnPortID()
                                 && c->getUnConnectID() == cabinet->getUnConnectID() && c->getPositionX() == cabinet->getPositionX()
                                 && c->getPositionY() == cabinet->getPositionY())
                         ? 1
                         : 0;
        for (const DeviceBaseInfo* d : pane->getDeviceList())
            count += *d == *device ? 1 : 0;
        for (const PortInfo* p : pane->getPortList())
            count += p->getCommPortName() == device->getCommPortName() && p->getDeviceID() == device->getDeviceID()
                             && p->getPortIndex() == quint8(cabinet->getUnPortID())
                         ? 1
                         : 0;
        return count;
    };
    const QList<CabinetControl*> items = scene->cabinetsInScene();
    QVERIFY(items.size() >= 100);
    // Pass 0 selects all cabinets, pass 1 only number 7 and pass 2 none. In pass 1 a whole port or
    // device as target would also reach the neighbours of number 7, whose count must stay 0.
    for (int pass = 0; pass < 3; ++pass) {
        {
            // Keeps the scene from reporting each of a hundred or more selection changes. The
            // blocker ends with its block, and the targets are then worked out once, by hand, for
            // the finished selection.
            const QSignalBlocker quiet(scene);
            for (int i = 0; i < items.size(); ++i)
                items.at(i)->setSelected(pass == 0 || (pass == 1 && i == 7));
        }
        page->updateCabinetPanelTargets();
        for (CabinetControl* item : items) {
            // A cabinet without device info cannot be a target, and reached() would follow its
            // null device pointer.
            if (!item->getCabinetInfo()->getDeviceInfo())
                continue;
            QCOMPARE(reached(item->getCabinetInfo()), item->isSelected() ? 1 : 0);
        }
    }
    // One cabinet alone is a cabinet target; no selection reaches nothing.
    QVERIFY(pane->getDeviceList().isEmpty() && pane->getPortList().isEmpty() && pane->getCabinetList().isEmpty());
}

namespace {
// Finds a screen's colour record by the screen's uuid, which still works when the screen has no
// name. Gives null if there is no configuration or no match; the record stays the configuration's,
// so the caller does not delete it.
ColorParamConfig* recordOf(MainWindow& window, const ScreenScene* scene)
{
    ScreenColorParamConfig* config = window.screenColorParamConfig();
    if (!config)
        return nullptr;
    for (ColorParamConfig* record : config->getColorParams()) {
        if (record && record->screenUuid() == scene->getUuid().toString())
            return record;
    }
    return nullptr;
}
} // namespace

void TestColourPage::namelessScreenRecordByTabText()
{
    QTemporaryDir folder;
    MainWindow window(nullptr);
    shelltest::ModalRecorder answers(1);
    QString why;
    QVERIFY2(projecttest::buildProject(&window, folder.path(), QStringLiteral("nameless"), 2, 2, &why, 1),
             qPrintable(why));
    window.widgets().screenTabWidget()->setCurrentIndex(0);
    ScreenScene* scene = window.currentScene();
    // With the name gone, the tab's text is the only one left to store, and it has to survive the
    // clearing, as checked below.
    scene->setScreenName(QString());
    ColourPage* page = window.widgets().colourPage();
    page->syncScreenColorParams(true);
    const QString tab = window.widgets().screenTabWidget()->tabText(0);
    QVERIFY(!tab.isEmpty());
    ColorParamConfig* record = recordOf(window, scene);
    QVERIFY(record);
    QCOMPARE(record->getScreenName(), tab);
    // A record added for it is new: zero brightness and gamma, 254 a channel.
    window.screenColorParamConfig()->clearColorParams();
    page->addScreenColorParams();
    // The old pointer belongs to the list just cleared, so the record has to be looked up again
    // before it is used.
    record = recordOf(window, scene);
    QVERIFY(record);
    QCOMPARE(record->getScreenName(), tab);
    QCOMPARE(record->getGlobalBrightness(), 0);
    QCOMPARE(record->getRBrightness(), 254);
}

// While a just-opened project's colour parameters wait for a screen send,
// a target change stores what the user set on the panels, and never what
// the panels merely show.
void TestColourPage::pendingParametersTakeOnlyUserValues()
{
    QTemporaryDir folder;
    MainWindow window(nullptr);
    shelltest::ModalRecorder answers(1);
    QString why;
    QVERIFY2(projecttest::buildProject(&window, folder.path(), QStringLiteral("pending"), 2, 2, &why, 1),
             qPrintable(why));
    window.widgets().screenTabWidget()->setCurrentIndex(0);
    ScreenScene* scene = window.currentScene();
    ColourPage* page = window.widgets().colourPage();
    page->syncScreenColorParams(false);
    ColorParamConfig* record = recordOf(window, scene);
    QVERIFY(record);
    // These values differ from those put on the panels later, so each comparison tells which side
    // a stored number came from.
    record->setGlobalBrightness(77);
    record->setGamma(22);
    record->setRBrightness(11);
    record->setGBrightness(22);
    record->setBBrightness(33);
    // Only while this flag is set does a target change write the user's values into the record;
    // the end of the test clears it and checks the other case.
    window.sendJob()->setColorParamsPending(true);
    // Captures the pointer, not the numbers, so each call reads the record as it stands at that
    // moment.
    const auto values = [record] {
        return QList<int>{record->getGlobalBrightness(), record->getGamma(), record->getRBrightness(),
                          record->getGBrightness(), record->getBBrightness()};
    };

    // Shown, not set: the project's values stay.
    ColorAdjustFrame* frame = page->colorAdjustFrame();
    // A slider moved by setValue() alone only shows a value. The signal for the released mouse,
    // emitted further down, is what marks it as the user's.
    frame->brightnessSlider()->setValue(200);
    page->customAdjustBrightness()->setBrightnessValues(1, 2, 3);
    page->on_isScreenAdjust(true, false);
    QCOMPARE(values(), (QList<int>{77, 22, 11, 22, 33}));

    // The user's brightness, and a colour temperature's channels relayed.
    frame->brightnessSlider()->setValue(150);
    emit frame->brightnessSlider()->sliderMouseRealse();
    page->slot_rgbBrightnessValue(100, 110, 120);
    page->on_isScreenAdjust(true, false);
    // Brightness and channels are taken over, but gamma stays at the project's 22 because the user
    // did not touch it.
    QCOMPARE(values(), (QList<int>{150, 22, 100, 110, 120}));

    // A card's values shown afterwards are not the user's.
    DevicePropertyData shown;
    ScanBoardParam param;
    param.setGlobalBrightness(9);
    param.setGamma(30);
    param.setRedBrightness(5);
    param.setGreenBrightness(6);
    param.setBlueBrightness(7);
    shown.setScanBoardParam(QStringLiteral("0-0"), param);
    // This puts 9, 30, 5, 6 and 7 on the panels. None of them may reach the record, and the user's
    // values stored before must not be lost either.
    page->showCabinetParameters(shown, QStringLiteral("0-0"));
    page->on_isScreenAdjust(true, false);
    QCOMPARE(values(), (QList<int>{150, 22, 100, 110, 120}));

    // Once the parameters went out, nothing relayed is stored.
    window.sendJob()->setColorParamsPending(false);
    page->slot_rgbBrightnessValue(40, 50, 60);
    page->on_isScreenAdjust(true, false);
    QCOMPARE(values(), (QList<int>{150, 22, 100, 110, 120}));
}

QTEST_MAIN(TestColourPage)
#include "tst_colour_page.moc"
