// Pictures of the hub's pages for eyes, in Chinese and in English: the
// real-time page with its first-use hint and then with two screens above the
// device pane, and the error-rate page with a cabinet's chart and with an
// offline cabinet's fault note.
#include "DeviceFixture.h"
#include "ScreenFixture.h"

#include "AppointRefreshModel.h"
#include "CabinetBaseItem.h"
#include "ErrorRateCheck.h"
#include "ErrorRateModelData.h"
#include "MonitorHub.h"
#include "MonitorHubStyle.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "ScreenMonitorWidget.h"
#include "fixtures/GallerySupport.h"

#include <QTabBar>
#include <QtTest>

using namespace monitorhub;

// Fills a controller with fixture data, drives the real-time and error-rate pages as a running
// program would, and saves pictures at chosen moments. The order matters throughout: language
// first, then the model data, then the signal or update call that makes a page read it, and the
// picture last. Each row has its own controller, declared before the page that points to it, so
// the page is destroyed first.
class TestMonitorHubPagesGallery : public QObject
{
    Q_OBJECT
private slots:
    void realTimePage_data() { gallery::addLanguageRows(); }
    void realTimePage();
    void errorRatePage_data() { gallery::addLanguageRows(); }
    void errorRatePage();
};

void TestMonitorHubPagesGallery::realTimePage()
{
    QFETCH(QString, language);
    gallery::Language translation;
    QVERIFY(translation.install(language));
    const QString suffix = gallery::suffixOf(language);
    StatusModelController controller;
    MonitorHub hub(&controller);
    hub.resize(1400, 860);
    hub.setCurrentMonitorType(MonitorType_RealTime);
    hub.updateLanguage();
    hub.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hub));
    // Taken before any data is delivered, since the hint belongs to the empty page.
    gallery::saveShot(&hub, QStringLiteral("monitorhub"), QStringLiteral("hub_hint_%1.png").arg(suffix));

    using screenfixture::Cabinet;
    QList<Cabinet> cabinets;
    // Of twelve cabinets three stand out: index 1 is hot at 75.0, index 6 has the supply values
    // 4.5 and 4.9, and index 11 is offline. The others keep the fixture's defaults.
    for (int i = 0; i < 12; ++i) {
        Cabinet c;
        if (i == 1)
            c.temperature = 75.0;
        if (i == 6)
            c.supplies = {4.5, 4.9};
        if (i == 11)
            c.online = false;
        cabinets << c;
    }
    screenfixture::deliver(&controller, cabinets);
    screenfixture::addScreen(controller, QStringLiteral("Hall"));
    devicefixture::Device first;
    devicefixture::Device second;
    second.index = 1;
    second.redundant = {2};
    devicefixture::deliver(&controller, QStringLiteral("COM3"), {first, second}, {});
    // The test emits the controller's own signals in place of a device's answer. The models are
    // filled before this, because the page reads them when notified; screens are announced before
    // sending cards.
    emit controller.signal_realTimeModelNotifyData(true, Cmd_ScreenData);
    emit controller.signal_realTimeModelNotifyData(true, Cmd_SendCardRefresh);
    QCOMPARE(hub.screenPage()->getScreenName(), screenfixture::Screen);
    // The newest tab is current; the configured screen is the first.
    hub.realTimePage()->findChild<QTabBar*>(QStringLiteral("TabBarRd"))->setCurrentIndex(0);
    // The tab change's layout and repaint, done before the picture.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    gallery::saveShot(&hub, QStringLiteral("monitorhub"), QStringLiteral("hub_screens_%1.png").arg(suffix));
}

void TestMonitorHubPagesGallery::errorRatePage()
{
    QFETCH(QString, language);
    gallery::Language translation;
    QVERIFY(translation.install(language));
    const QString suffix = gallery::suffixOf(language);
    using screenfixture::Cabinet;
    QList<Cabinet> cabinets;
    for (int i = 0; i < 8; ++i) {
        Cabinet c;
        // Index 5 is the only offline cabinet; it is the one hovered for the fault picture.
        c.online = i != 5;
        cabinets << c;
    }
    StatusModelController controller;
    screenfixture::deliver(&controller, cabinets);
    // Five checks, matching the five counts filled into each record below.
    controller.getAppointRefreshModel()->setCheckErrorRateNum(5);
    const QList<CabinetInScreenModelData*> records =
        controller.getScreenModeData()->getListScreenUnitModelData().first()->getListModelScanCardUnion();
    for (int i = 0; i < records.size(); ++i) {
        ErrorRateModelData* record = records.at(i)->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData();
        record->setIsValid(true);
        // Cabinet 2 gets clearly higher counts, up to 255, while the others stay between 8 and 14.
        // Cabinet 5 has a valid record too, so its fault note comes from being offline and not
        // from missing counts.
        const bool high = i == 2;
        record->setFirstErrorCount(high ? 100 : 10);
        record->setSecondErrorCount(high ? 60 : 12);
        record->setThirdErrorCount(high ? 255 : 8);
        record->setFourthErrorCount(high ? 40 : 14);
        record->setFifthErrorCount(high ? 52 : 10);
    }
    QWidget window;
    window.setStyleSheet(MonitorHubStyle::readSheet());
    window.resize(1100, 720);
    ErrorRateCheck page(&controller, &window);
    MonitorHubStyle::setStyleClass(&page, QStringLiteral("centralFrame"));
    page.setGeometry(0, 0, 1100, 720);
    // Builds the page's content from the delivered model. It has to run before the views are read
    // below, as first() needs a list that is not empty.
    page.updateErrorRateData();
    page.updateLanguage();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<CabinetBaseItem*> items = page.views().first()->scene()->cabinetItems();
    // Emits the hover signal of the cabinet with this running index instead of moving the pointer.
    // The index is port times 4 plus position, so 2 is port 0, position 2, and 5 is port 1,
    // position 1. If no item matches, nothing is emitted.
    auto hover = [&](int index) {
        for (CabinetBaseItem* item : items) {
            const CabinetInScreenModelData* cabinet = item->getCabinetInfo();
            if (cabinet->getNetPortID() * 4 + cabinet->getConnnectID() == index)
                emit item->signal_itemHoverEnter(item->sceneBoundingRect().center());
        }
    };
    hover(2);
    gallery::saveShot(&window, QStringLiteral("monitorhub"), QStringLiteral("errorrate_chart_%1.png").arg(suffix));
    hover(5);
    gallery::saveShot(&window, QStringLiteral("monitorhub"), QStringLiteral("errorrate_fault_%1.png").arg(suffix));
}

QTEST_MAIN(TestMonitorHubPagesGallery)
#include "tst_monitorhub_pagesgallery.moc"
