// Pictures of the cabinet page and the wait dialog for eyes, in Chinese and
// in English: the page with every panel (tiles with a hover panel open,
// fans, supplies read through either card, ribbon cables, lamp panels), a
// full cabinet hover panel, and the wait dialog with and without cancel.
#include "CabinetFixture.h"
#include "CabinetMonitorWidget.h"
#include "CabinetsItemToolTipWidget.h"
#include "Dialog_Processing.h"
#include "FanMonitorWidget.h"
#include "MonitorHubStyle.h"
#include "PowerMonitorWidget.h"
#include "PowerScannerCardWidget.h"
#include "ScrollWidgetContent.h"
#include "ScrollWidgetContentItem.h"
#include "ScrollWidgetItemToolTip.h"
#include "fixtures/GallerySupport.h"

#include <QtTest>

using namespace monitorhub;

using cabinetfixture::Cabinet;

// Renders the cabinet page, the cabinet hover panel and the wait dialog from made-up readings and
// saves a picture of each. Every test installs its row's language before it builds a widget,
// because texts set while a widget is built or filled are translated at that moment. It then feeds
// the widget, checks the few states and sizes the picture depends on, and hands the widget to
// gallery::saveShot. Rows share no state: each builds its own translation, data and widgets.
class TestMonitorGallery : public QObject
{
    Q_OBJECT
private slots:
    void cabinetPage_data();
    void cabinetPage();
    void cabinetToolTip_data();
    void cabinetToolTip();
    void waitDialog_data();
    void waitDialog();
};

// Gives one cable's data in which every flag set here is good except the two a caller can spoil:
// the latch line and the blue of the first colour set. The group and its sets are allocated here
// and handed on as raw pointers.
static CableConnectModelData* cableGroup(bool latch, int colourSets, bool blueOk)
{
    auto* group = new CableConnectModelData;
    group->setBIsABCDOk(true);
    group->setBIsCtrlOk(true);
    group->setBIsDCLKOk(true);
    group->setBIsLatchOk(latch);
    group->setBIsOEOk(true);
    QList<OneGroupRGBStatus*> sets;
    for (int k = 0; k < colourSets; ++k) {
        auto* set = new OneGroupRGBStatus;
        set->setBIsRedOk(true);
        set->setBIsGreenOk(true);
        // Limits a bad blue to the first set: with blueOk false and two sets, set 0 gets false and
        // set 1 gets true because k > 0. The picture thus has a good and a bad blue within one
        // cable.
        set->setBIsBlueOk(blueOk || k > 0);
        set->setBIsVRedOk(true);
        sets << set;
    }
    group->setLsRGBStatus(sets, false);
    return group;
}

void TestMonitorGallery::cabinetPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("powerSource");
    QTest::addColumn<QString>("name");
    // Two languages by two supply sources make four rows. The source travels as an int and is cast
    // back to its enum in the test, so the column needs no metatype for the enum.
    for (const auto& language : {QString(), QStringLiteral("en")}) {
        const QString suffix = gallery::suffixOf(language);
        QTest::newRow(qPrintable(QStringLiteral("monitor card supplies ") + suffix))
            << language << int(sourceMonitorCard) << QStringLiteral("cabinet_page_%1.png").arg(suffix);
        QTest::newRow(qPrintable(QStringLiteral("receiving card supplies ") + suffix))
            << language << int(sourceReceivingCard) << QStringLiteral("cabinet_page_scanner_%1.png").arg(suffix);
    }
}

void TestMonitorGallery::cabinetPage()
{
    QFETCH(QString, language);
    QFETCH(int, powerSource);
    QFETCH(QString, name);
    gallery::Language translation;
    QVERIFY(translation.install(language));

    Cabinet cabinet;
    // With the threshold of 1000 set on the next line, 2400 and 3000 lie above it and 900 below,
    // so the picture holds both kinds of fan next to the one that reads 0.
    cabinet.setFans({2400, 900, 0, 3000}, 2);
    cabinet.screen()->setThresholdPaulsNum(1000);
    VoltageConfigInfo* supplies = cabinet.cabinetConfig()->getVoltageExConfigInfo();
    supplies->setDataSource(enum_collection_data_source(powerSource));
    // The monitor card's supplies are chosen around these limits: 4.5 is below the error value
    // 4.6, 5.6 is above the warning maximum 5.5, and 5.1 and 5.0 lie between 4.7 and 5.5.
    supplies->setThresholdErrorValue(4.6);
    supplies->setThresholdWarningValMin(4.7);
    supplies->setThresholdWarningValMax(5.5);
    if (powerSource == sourceMonitorCard)
        cabinet.setSupplies(cabinet.monitorCard(), {5.1, 4.5, 0, 5.6, 5.0});
    else
        cabinet.setSupplies(cabinet.scanner(), {5, 5, 5, 5}, {0, 1, 0, 0});
    // The middle cable alone is faulty, with a bad latch and a bad blue in its first colour set;
    // the good ones on both sides are there for comparison.
    QList<CableConnectModelData*> groups{cableGroup(true, 2, true), cableGroup(false, 2, false),
                                         cableGroup(true, 2, true)};
    cabinet.monitorCard()->setListCableConnectModelData(groups);
    Cabinet::setTemperature(cabinet.scanner(), 70);
    Cabinet::setTemperature(cabinet.monitorCard(), 45.5);
    Cabinet::setHumidity(cabinet.monitorCard(), 55);
    cabinet.monitorCard()->getGateModelData()->setStatusGate(true);

    CabinetMonitorWidget page(&cabinet.controller, nullptr);
    page.resize(1500, 720);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The data comes after the window is exposed, so the page is filled at its real size of 1500
    // by 720. The events processed next let layout and painting catch up before the alarm steps.
    page.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QApplication::processEvents();
    // Two blink steps: the abnormal channels in their alarm colours.
    for (int tick = 0; tick < 2; ++tick) {
        // The timeout slots are called directly, so the blink phase does not depend on how long
        // the test has run. Both supply widgets are stepped in every row, whichever card is the
        // source.
        page.fanWidget()->slot_warningTimeOut();
        page.powerWidget()->slot_warningTimeOut();
        page.scannerPowerWidget()->slot_warningTimeOut();
    }
    // With the receiving card's supplies, the temperature tile's hover panel
    // open as the pointer on the tile shows it (it covers the panel below).
    if (powerSource == sourceReceivingCard) {
        ScrollWidgetContentItem* tile = page.statusTiles()->tile(ScrollWidgetContent::TemperatureTile);
        QEvent enter(QEvent::Enter);
        // sendEvent delivers at once, so the event may live on the stack and the hover panel must
        // be open when the call returns. The real pointer is not moved.
        QApplication::sendEvent(tile, &enter);
        QVERIFY(tile->itemToolTip()->isVisible());
    }
    gallery::saveShot(&page, QStringLiteral("monitorhub"), name);
}

void TestMonitorGallery::cabinetToolTip_data()
{
    gallery::addLanguageRows();
}

void TestMonitorGallery::cabinetToolTip()
{
    QFETCH(QString, language);
    gallery::Language translation;
    QVERIFY(translation.install(language));
    QWidget canvas;
    canvas.setObjectName(QStringLiteral("canvas"));
    canvas.setAttribute(Qt::WA_StyledBackground);
    // The selector names the canvas by its object name, so this background does not spread to the
    // hover panel, which is its child.
    canvas.setStyleSheet(QStringLiteral("QWidget#canvas { background: rgb(91,96,106); }"));
    canvas.resize(360, 320);
    auto* tip = new CabinetsItemToolTipWidget(&canvas);
    tip->setStyleSheet(MonitorHubStyle::readSheet());
    // The class is set before the panel is first shown. Qt matches class selectors when it
    // polishes a widget, and a property changed after that does not restyle it by itself.
    tip->setProperty("class", QStringLiteral("CabinetsItemToolTipWidget"));
    tip->setRowCount(10);
    tip->setTipVisible(true);
    // A row without a language name gets the Chinese texts. The texts are written out here rather
    // than translated, as the panel only receives finished strings.
    const bool english = !language.isEmpty();
    tip->setConnectText(QStringLiteral("1-2-3"));
    tip->setTemperatureText(english ? QStringLiteral("Warning 70°C") : QStringLiteral("告警 70°C"));
    tip->setHumidityText(QStringLiteral("55%"));
    tip->setVoltageText(QStringLiteral("5V"));
    tip->setFanText(english ? QStringLiteral("Warning") : QStringLiteral("告警"));
    tip->setPowerText(english ? QStringLiteral("Error") : QStringLiteral("故障"));
    tip->setDoorText(english ? QStringLiteral("Open") : QStringLiteral("开启"));
    tip->setSmokeText(english ? QStringLiteral("Normal") : QStringLiteral("正常"));
    tip->setCableText(english ? QStringLiteral("Error") : QStringLiteral("故障"));
    tip->setLineVisible(true);
    // Pins the height for ten rows with the line visible. Placed at y 30, the panel ends at 283
    // and so fits the canvas height of 320.
    QCOMPARE(tip->height(), 253);
    tip->move(40, 30);
    tip->show();
    gallery::saveShot(&canvas, QStringLiteral("monitorhub"),
                      QStringLiteral("cabinet_tooltip_%1.png").arg(gallery::suffixOf(language)));
}

void TestMonitorGallery::waitDialog_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("cancel");
    for (const auto& language : {QString(), QStringLiteral("en")}) {
        const QString suffix = gallery::suffixOf(language);
        QTest::newRow(qPrintable(QStringLiteral("without cancel ") + suffix)) << language << false;
        QTest::newRow(qPrintable(QStringLiteral("with cancel ") + suffix)) << language << true;
    }
}

void TestMonitorGallery::waitDialog()
{
    QFETCH(QString, language);
    QFETCH(bool, cancel);
    gallery::Language translation;
    QVERIFY(translation.install(language));
    // The page's window carries the library's sheet; the dialog its own.
    QWidget window;
    window.setStyleSheet(MonitorHubStyle::readSheet());
    // Declared after its parent window, so it is destroyed first. In the other order the window
    // would delete a child that lives on the stack.
    Dialog_Processing dialog(&window);
    dialog.show();
    dialog.setTextLabelValue(language.isEmpty() ? QStringLiteral("正在刷新数据...")
                                                : QStringLiteral("Refreshing data..."),
                             cancel);
    // The cancel variant must be 40 pixels taller. The text and the flag are set after the dialog
    // is shown, so this also checks that an open dialog changes its height.
    QCOMPARE(dialog.height(), cancel ? 140 : 100);
    gallery::saveShot(&dialog, QStringLiteral("monitorhub"),
                      QStringLiteral("wait_dialog_%1_%2.png")
                          .arg(QLatin1String(cancel ? "cancel" : "plain"), gallery::suffixOf(language)));
}

// Creates the application object the widgets need and runs the slots. The moc include below is
// required because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMonitorGallery)
#include "tst_monitorhub_gallery.moc"
