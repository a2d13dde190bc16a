// Pictures of the screen page and the device pictures for eyes, in Chinese
// and in English: cabinets in every state, the statistics column shut and
// open, a hover panel with every line, and the five device pictures.
#include "DeviceFixture.h"
#include "ScreenFixture.h"

#include "CabinetBaseItem.h"
#include "CabinetsItemToolTipWidget.h"
#include "DeviceScene.h"
#include "DeviceSourceAndPortInfoWidget.h"
#include "MonitorConfigData.h"
#include "MonitorHubStyle.h"
#include "MonitorRules.h"
#include "ScreenCanvasView.h"
#include "ScreenMonitorWidget.h"
#include "SignalSourceConfig.h"
#include "SignalSourceModelData.h"
#include "SignalSourceTypeConfig.h"
#include "fixtures/GallerySupport.h"

#include <QGraphicsView>
#include <QtTest>

using namespace monitorhub;

// Each test runs once per row of its _data slot and saves pictures under the monitorhub name. The
// few checks only make sure that the page is in the wanted state before a picture is taken.
class TestMonitorhubScreenGallery : public QObject
{
    Q_OBJECT
private slots:
    void screenPage_data();
    void screenPage();
    void devicePictures_data();
    void devicePictures();
};

void TestMonitorhubScreenGallery::screenPage_data()
{
    gallery::addLanguageRows();
}

void TestMonitorhubScreenGallery::screenPage()
{
    using namespace screenfixture;
    QFETCH(QString, language);
    gallery::Language translation;
    QVERIFY(translation.install(language));

    // Four rows of four: normal, warning, error and offline cabinets, and
    // one cabinet with everything wrong at once.
    QList<Cabinet> cabinets;
    // Case 0 is left out on purpose: cabinets 0, 4, 8 and 12 keep the defaults of Cabinet and
    // stand for the normal state.
    for (int i = 0; i < 16; ++i) {
        Cabinet c;
        switch (i % 4) {
        case 1:
            c.temperature = 70.0;
            break;
        case 2:
            c.supplies = {4.5, 4.9};
            break;
        case 3:
            c.online = false;
            break;
        }
        cabinets << c;
    }
    // Cabinet 5 was made warm by the loop (5 % 4 = 1), and 71.5 replaces its 70.0. The reference
    // points into the list, so add no cabinets while it is in use.
    Cabinet& all = cabinets[5];
    all.temperature = 71.5;
    all.voltage = 3.2;
    all.fans = {0, 2400};
    all.supplies = {4.5, 4.9};
    all.doorOpen = true;
    all.smoke = true;
    all.cableOk = false;
    StatusModelController controller;
    deliver(&controller, cabinets);

    // The controller and the window are declared before the page, so the page is destroyed first.
    // With the window gone first, it would delete its child page, which lives on the stack.
    QWidget window;
    window.setStyleSheet(MonitorHubStyle::readSheet());
    window.resize(1100, 700);
    ScreenMonitorWidget page(&controller, &window);
    page.setGeometry(0, 0, 1100, 700);
    page.setScreenName(Screen);
    page.updateData(Screen);
    page.setShrink(true);
    const QString suffix = gallery::suffixOf(language);
    gallery::saveShot(&window, QStringLiteral("monitorhub"), QStringLiteral("screen_shut_%1.png").arg(suffix));
    page.setShrink(false);
    gallery::saveShot(&window, QStringLiteral("monitorhub"), QStringLiteral("screen_open_%1.png").arg(suffix));

    // The hover panel of the cabinet with every line.
    for (CabinetBaseItem* item : page.cabinetItems()) {
        if (item->getCabinetInfo()->getNetPortID() == 1 && item->getCabinetInfo()->getConnnectID() == 1) {
            // Emitting the item's own signal opens the panel without moving a real mouse, so the
            // picture does not depend on the pointer. The panel must be visible at once, as no
            // event loop runs before the check.
            emit item->signal_itemHoverEnter(item->sceneBoundingRect().center());
            QVERIFY(page.hoverPanel() && page.hoverPanel()->isVisible());
            QCOMPARE(page.hoverPanel()->height(), MonitorRules::toolTipHeight(8));
        }
    }
    gallery::saveShot(&window, QStringLiteral("monitorhub"), QStringLiteral("screen_hover_%1.png").arg(suffix));
}

void TestMonitorhubScreenGallery::devicePictures_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("type");
    // Five types in two languages give ten rows, tagged from "chinese 0" to "english 4".
    for (int type = 0; type <= 4; ++type) {
        QTest::newRow(qPrintable(QStringLiteral("chinese %1").arg(type))) << QString() << type;
        QTest::newRow(qPrintable(QStringLiteral("english %1").arg(type))) << QStringLiteral("en") << type;
    }
}

void TestMonitorhubScreenGallery::devicePictures()
{
    using namespace devicefixture;
    QFETCH(QString, language);
    QFETCH(int, type);
    gallery::Language translation;
    QVERIFY(translation.install(language));
    const QString comm = QStringLiteral("COM3");

    StatusModelController controller;
    // The port list holds 16 values, as many as the port count before it. Ports 2 and 9 are 0 and
    // port 4 is 255, so the picture shows more than one port state.
    Device first{0, 0x6106, 16, type == 4 ? 0 : 255, {1, 1, 0, 1, 255, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1}, {}};
    Device second{1, 0x6106, 16, 255, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {}};
    QList<Link> links;
    if (type == 2) {
        first.redundant = {2};
        links = {{0, 0, 0, 8}, {0, 1, 0, 9}, {0, 2, 0, 4}};
    } else if (type == 3) {
        second.redundant = {2};
        // Every second port of device 0 is linked to the same port of device 1: 0, 2, up to 14,
        // which makes eight links between two devices. Type 2 keeps its links inside device 0.
        for (int p = 0; p < 16; p += 2)
            links << Link{0, p, 1, p};
    } else if (type == 4) {
        first.redundant = {4};
    }
    deliver(&controller, comm, {first, second}, links);
    DeviceModelData* device = deviceOf(&controller, comm, 0);
    // Only type 0 needs source types. The test deletes its config objects right after handing them
    // over, so configs must not be used below this block.
    if (type == 0) {
        QList<SignalSourceTypeConfig*> configs;
        for (int source : {0, 16, 32, 48, 64, 144, 160, 192}) {
            auto* config = new SignalSourceTypeConfig;
            config->setStrCommPortName(comm);
            config->setDeviceID(0);
            config->setDevModelID(0x6106);
            config->setVideoSourceType(source);
            configs << config;
        }
        controller.getMonitorConfigData()->getSignalSourceConfig()->setListSourceTypeConfig(configs, true);
        qDeleteAll(configs);
        device->getSignalSource()->setSignalTypeValue(16);
        device->getSignalSource()->setStatusType(1);
    }

    QWidget window;
    window.setStyleSheet(MonitorHubStyle::readSheet());
    // Type 0 gets 1100 x 180, type 3 gets 900 x 340 and the others 900 x 180.
    window.resize(type == 0 ? 1100 : 900, type == 3 ? 340 : 180);
    DeviceSourceAndPortInfoWidget page(&controller, &window);
    page.setGeometry(0, 0, window.width(), window.height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    page.setDeviceModelData(device);
    page.setInputSourcePage(true);
    // Types 1 to 4 all take the same road through the backup button, so the delivered redundant
    // ports and links alone must lead the page to the right type. Type 1 is the case with neither.
    if (type == 0)
        page.updateDeviceInfo();
    else
        page.slot_backUpBtnClicked();
    QCOMPARE(page.displayType(), type);
    page.updateLanguage();
    gallery::saveShot(&window, QStringLiteral("monitorhub"),
                      QStringLiteral("device_type%1_%2.png").arg(type).arg(gallery::suffixOf(language)));
}

QTEST_MAIN(TestMonitorhubScreenGallery)
#include "tst_monitorhub_screengallery.moc"
