// The information page over a real record: the resolution, the ports shown
// and their pictures, the limits in red (NaN too), the fibre ports of a
// model without any, the page sizes online and offline.

#include "BrowseInfoPreviewWidget.h"
#include "Color.h"
#include "DeviceCapability.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "MonitorProperty.h"
#include "infoParas.h"
#include "sendProperty.h"
#include "thresholdParas.h"

#include <QLabel>
#include <QtTest>

#include <limits>

using namespace krelay;

// The tests share one model and one record, both filled by bind(); each test makes its own page
// and hands it over.
class tst_krelay_infopage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void onlineNinePorts();
    void temperatureLimits_data();
    void temperatureLimits();
    void offlineShowsTheHostScreen();
    void noDeviceDisables();

private:
    void bind(BrowseInfoPreviewWidget& page, double temperature);

    DeviceCapability m_model;
    // Holds a pointer to m_model, which is declared before it and so outlives it. Being a member,
    // it also stays alive after bind() returns.
    std::unique_ptr<DeviceSendCardParas> m_record;
};

// Runs after the test function has returned, when its page is already destroyed, so no page is
// left looking at a record that is gone.
void tst_krelay_infopage::cleanup()
{
    KRelayGlobals::setOnline(false);
    m_record.reset();
}

// The online flag has to be set before this call, because the page reads it while taking over the
// device. Only the temperature varies between callers.
void tst_krelay_infopage::bind(BrowseInfoPreviewWidget& page, double temperature)
{
    m_model.ModelID = 0x1103;
    m_model.Name = QStringLiteral("M");
    m_model.m_monitorProperty->Temperature = true;
    m_model.m_monitorProperty->Voltage = true;
    m_model.m_color->Brightness = true;
    m_model.m_sendProperty->setNetCount(9);
    m_model.m_sendProperty->setFibreCount(-1);
    m_record = std::make_unique<DeviceSendCardParas>(DeviceBaseInfo(0x1103, "COM5", 0, true, 9), false);
    m_record->setDeviceCapability(&m_model);
    infoParas* info = m_record->getInfoParas();
    info->setResolutionWidth(1920);
    info->setResolutionHeight(1080);
    QMap<int, QPair<int, bool>> states;
    // Port 2 gets state 17 and the others 1; port 1 alone has its flag set. Index 3 is then
    // overwritten with state 5, so the nine ports cover four cases.
    for (int i = 0; i < 9; ++i)
        states.insert(i, {i == 2 ? 17 : 1, i == 1});
    states.insert(3, {5, false});
    info->setOutputPortStateMap(states);
    info->setTemperature(temperature);
    info->setVoltage(5.0);
    info->setBrightness(80);
    // The handle ends with this function while the page lives on, so a page may keep the record
    // but not the handle.
    DeviceSendCardAssociateBase handle;
    handle.setParas(m_record.get());
    page.slotCurrentDeviceChange(&handle);
}

void tst_krelay_infopage::onlineNinePorts()
{
    KRelayGlobals::setOnline(true);
    BrowseInfoPreviewWidget page(nullptr);
    bind(page, 40.0);
    QCOMPARE(page.resolutionLabel()->text(), QStringLiteral("1920x1080"));
    QCOMPARE(page.portFrame()->size(), QSize(1080, 80));
    int shown = 0;
    for (PortTypeListDispLay* port : page.ports())
        shown += port->isVisibleTo(&page) ? 1 : 0;
    QCOMPARE(shown, 9);
    // State 1 gives the plain port, 1 with the flag set the backup picture, and 17 the hot backup
    // one. State 5 has no picture, which leaves the path empty.
    QCOMPARE(page.ports().at(0)->picture(), QStringLiteral(":/resource/image/info/icon_port.png"));
    QCOMPARE(page.ports().at(1)->picture(), QStringLiteral(":/resource/image/info/icon_backSucess.png"));
    QCOMPARE(page.ports().at(2)->picture(), QStringLiteral(":/resource/image/info/icon_hotBackPort.png"));
    QCOMPARE(page.ports().at(3)->picture(), QString());
    QCOMPARE(page.ports().at(8)->text(), QString::fromUtf8("网口 9"));
    // No fibre port (-1): a frame of no width.
    QCOMPARE(page.opticalFrame()->size(), QSize(0, 30));
    // The height is the sum of the parts, 80 + 30 + 30 + 110 = 250. The fibre frame keeps its 30
    // even with no width.
    QCOMPARE(page.size(), QSize(1130, 80 + 30 + 30 + 110));
    QCOMPARE(page.voltageLabel()->text(), QStringLiteral("5V"));
    QCOMPARE(page.brightnessLabel()->text(), QStringLiteral("80"));
    QVERIFY(page.temperatureFrame()->isVisibleTo(&page));
}

void tst_krelay_infopage::temperatureLimits_data()
{
    QTest::addColumn<double>("temperature");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");
    // The limit itself still counts as allowed; 85.0 stays normal and 85.1 turns red.
    QTest::newRow("at the limit") << 85.0 << QString::fromUtf8("85℃") << false;
    QTest::newRow("0.1 above") << 85.1 << QString::fromUtf8("85.1℃") << true;
    QTest::newRow("below the lower") << -20.5 << QString::fromUtf8("-20.5℃") << true;
    // Every ordering comparison with NaN is false, so a check that only asks whether the value is
    // above or below a limit would leave it unmarked. It has to be red as well.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << QString::fromUtf8("nan℃") << true;
}

void tst_krelay_infopage::temperatureLimits()
{
    QFETCH(double, temperature);
    QFETCH(QString, text);
    QFETCH(bool, red);
    KRelayGlobals::setOnline(true);
    BrowseInfoPreviewWidget page(nullptr);
    bind(page, temperature);
    QCOMPARE(page.temperatureLabel()->text(), text);
    QCOMPARE(page.temperatureLabel()->styleSheet().contains(QStringLiteral("color:red")), red);
}

// The flag is left off here. The size then comes from the host screen and not from the 1920x1080
// of the record, rounded to whole pixels: 1280.4 to 1280 and 719.6 to 720.
void tst_krelay_infopage::offlineShowsTheHostScreen()
{
    KRelayGlobals::setScreenSize(1280.4, 719.6);
    BrowseInfoPreviewWidget page(nullptr);
    bind(page, 40.0);
    QCOMPARE(page.resolutionLabel()->text(), QStringLiteral("1280x720"));
    QVERIFY(!page.temperatureFrame()->isVisibleTo(&page));
    // 80 + 30 + 90 = 200, against 250 online.
    QCOMPARE(page.size().height(), 80 + 30 + 90);
    // The screen size is global, so it is set again for the tests that follow.
    KRelayGlobals::setScreenSize(128, 128);
}

void tst_krelay_infopage::noDeviceDisables()
{
    BrowseInfoPreviewWidget page(nullptr);
    // Bound to a real record first, so the null that follows has a device to take away.
    bind(page, 40.0);
    page.slotCurrentDeviceChange(nullptr);
    QVERIFY(!page.isEnabled());
    // A handle that was never given a record has to be treated like no device at all.
    DeviceSendCardAssociateBase empty;
    page.slotCurrentDeviceChange(&empty);
    QVERIFY(!page.isEnabled());
}

QTEST_MAIN(tst_krelay_infopage)
#include "tst_krelay_infopage.moc"
