// The sending-device pane: its rows of comm ports and devices (sizes, port
// looks, status looks by device key), the painted tab buttons, and the pane's
// overview, detail and collapsed states.
#include "DeviceFixture.h"

#include "ButtonWithLine.h"
#include "DeviceMonitorInfoWidget.h"
#include "DeviceMonitorWidget.h"
#include "DeviceSourceAndPortInfoWidget.h"
#include "PaintPushButton.h"

#include "PushButtonEx.h"

#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace monitorhub;

using namespace devicefixture;

namespace {

// Checks the sending-device pane from its rows of buttons up to the complete pane. Most tests
// describe comm ports and devices with this struct, turn them into the controller's model through
// deliverPorts, and then call a build or update method, since the widgets follow a new model only
// when told to. Delivering again replaces the whole model, which is how the tests show that
// buttons and clicks go by port name and device id and not by old records or positions. The
// painted tab buttons are tested alone, without a controller.
struct PortDevices
{
    QString comm;
    QList<int> ids; // device ids in list order
    QList<int> statuses; // one per device; missing ones 0
};

// Replaces the controller's sending-card model with the given comm ports.
void deliverPorts(StatusModelController* controller, const QList<PortDevices>& ports)
{
    // The model is local, so setSendCardModelData has to take over what it needs before this
    // function returns.
    SendCardModelData model;
    // A QMap is ordered by key, so ports come out sorted by name and not in the order they were
    // passed: COM10 would come before COM2. A name given twice would keep only its last entry.
    QMap<QString, SendCardPortModelData*> map;
    for (const PortDevices& p : ports) {
        auto* port = new SendCardPortModelData;
        port->setStrCommPortName(p.comm);
        QList<DeviceModelData*> records;
        for (int i = 0; i < p.ids.size(); ++i) {
            Device d;
            d.index = p.ids.at(i);
            d.ports = 4;
            DeviceModelData* device = makeDevice(p.comm, d);
            // A short status list is filled up with 0: ids {0, 1} with no statuses give two
            // devices of status 0.
            device->setDeviceStatusValue(i < p.statuses.size() ? p.statuses.at(i) : 0);
            records << device;
        }
        port->setListModelSendCardUnit(records);
        map.insert(p.comm, port);
    }
    model.setMapModelSendCardPort(map, false);
    controller->setSendCardModelData(&model);
}

// Reads the dynamic property that the style sheet's class selectors match. A widget that never had
// one gives an empty string, which the test of an unknown status relies on.
QString classOf(QWidget* widget)
{
    return widget->property("class").toString();
}

// Pixels of the image whose colour is within a few steps of the given one.
int pixelsNear(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may differ by at most 7, so 200 matches 193 to 207. This lets smoothed
            // edges of text and pictures count without matching the background.
            if (qAbs(c.red() - colour.red()) < 8 && qAbs(c.green() - colour.green()) < 8
                && qAbs(c.blue() - colour.blue()) < 8)
                ++count;
        }
    }
    return count;
}

} // namespace

// Holds only test slots. Qt Test pairs each slot with the one of the same name ending in _data and
// runs it once per row, so the two names must change together.
class TestMonitorhubPane : public QObject
{
    Q_OBJECT

private slots:
    void initialSize();
    void rowSizes_data();
    void rowSizes();
    void portLook_data();
    void portLook();
    void deviceStatusLook_data();
    void deviceStatusLook();
    void statusColours();
    void emptyModelKeepsFrame();
    void statusFollowsDeviceKey();
    void clickCarriesKey();

    void paintedIcon_data();
    void paintedIcon();
    void paintedIconFollowsSize();
    void elidedText();

    void openDeviceOnBackupPage();
    void clickAfterModelReplaced();
    void collapseKeepsState();
    void rebuildInDetail_data();
    void rebuildInDetail();
    void lockButtonDoesNothing();
    void refreshButtonSignals();
};

// The constructor must give fixed sizes without reading a model, and a build without a controller
// must leave them as they are.
void TestMonitorhubPane::initialSize()
{
    StatusModelController controller;
    DeviceMonitorInfoWidget rows(&controller);
    QCOMPARE(rows.size(), QSize(658, 150));
    QCOMPARE(rows.rowFrame()->size(), QSize(400, 140));
    // isHidden reports the widget's own state. isVisible would be false for every child here,
    // because the parent window is never shown.
    QVERIFY(rows.leftConnector()->isHidden());
    QVERIFY(rows.rightConnector()->isHidden());
    // No sending-card data: nothing changes.
    DeviceMonitorInfoWidget none(nullptr);
    none.buildDeviceRows();
    QCOMPARE(none.size(), QSize(658, 150));
}

void TestMonitorhubPane::rowSizes_data()
{
    QTest::addColumn<QList<int>>("devicesPerPort");
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<int>("rightConnector");

    // Height 52·n − 20; width of the widest row 45 + 280 + 120·(k − 1).
    QTest::newRow("one port, one device") << QList<int>{1} << 325 << 1;
    QTest::newRow("one port without devices") << QList<int>{0} << 45 << 1;
    // The widest row decides the width and not the sum of rows: three devices give 45 + 280 +
    // 2·120 = 565. The height is 2·52 − 20 = 84, and the right connector spans the 52 between the
    // two rows.
    QTest::newRow("two ports 2 and 3") << QList<int>{2, 3} << 565 << 52;
    QTest::newRow("three ports 3, 0, 1") << QList<int>{3, 0, 1} << 565 << 104;
    QTest::newRow("five ports") << QList<int>{1, 1, 1, 1, 2} << 445 << 208;
}

// Builds rows for the given device counts, compares every size with the formulas, and then builds
// a second time to check that nothing piles up.
void TestMonitorhubPane::rowSizes()
{
    QFETCH(QList<int>, devicesPerPort);
    QFETCH(int, frameWidth);
    QFETCH(int, rightConnector);

    StatusModelController controller;
    QList<PortDevices> ports;
    int total = 0;
    for (int p = 0; p < devicesPerPort.size(); ++p) {
        // Names the ports COM1, COM2 and so on, so their sorted order equals the order of the
        // counts, and numbers the devices from 0 within each port.
        PortDevices port{QStringLiteral("COM%1").arg(p + 1), {}, {}};
        for (int k = 0; k < devicesPerPort.at(p); ++k)
            port.ids << k;
        total += devicesPerPort.at(p);
        ports << port;
    }
    deliverPorts(&controller, ports);
    DeviceMonitorInfoWidget rows(&controller);
    rows.buildDeviceRows();

    const int n = devicesPerPort.size();
    QCOMPARE(rows.rowFrame()->height(), 52 * n - 20);
    QCOMPARE(rows.rowFrame()->width(), frameWidth);
    // The connector is 52·(n − 1) high, but 1 for a single port, where that product would be 0.
    QCOMPARE(rows.rightConnector()->height(), rightConnector);
    QVERIFY(!rows.leftConnector()->isHidden());
    QVERIFY(!rows.rightConnector()->isHidden());
    // The parts beside the frame add up to 258, so a frame of 325 gives a widget 583 wide.
    QCOMPARE(rows.width(), 160 + 37 + 1 + frameWidth + 40 + 20);
    // The height has a floor: up to three ports the frame stays at or below 136 and the widget is
    // 150 high. From four ports on the rows decide; five give 240 + 10 = 250.
    QCOMPARE(rows.height(), qMax(140, 52 * n - 20) + 10);
    QCOMPARE(rows.deviceButtons().size(), total);
    QCOMPARE(rows.allButtons().size(), total + n);
    // Built again: the old buttons are gone, not added to.
    rows.buildDeviceRows();
    QCOMPARE(rows.allButtons().size(), total + n);
    // Searches the children as well as the list. No events run between the build and this line, so
    // the old buttons must leave the widget during the build itself; deleteLater alone would still
    // leave them to be found here.
    QCOMPARE(rows.findChildren<ButtonWithLine*>().size(), total + n);
}

void TestMonitorhubPane::portLook_data()
{
    QTest::addColumn<QString>("comm");
    QTest::addColumn<QString>("look");
    QTest::addColumn<QSize>("size");

    // "COM" is tested first, and case-sensitively.
    QTest::newRow("USB-COM3 serial") << "USB-COM3" << "ComLabel" << QSize(30, 16);
    QTest::newRow("COM1 serial") << "COM1" << "ComLabel" << QSize(30, 16);
    QTest::newRow("USB2 usb") << "USB2" << "USBLabel" << QSize(29, 12);
    QTest::newRow("com1 network") << "com1" << "IPLabel" << QSize(28, 22);
    QTest::newRow("address network") << "192.168.0.10" << "IPLabel" << QSize(28, 22);
}

void TestMonitorhubPane::portLook()
{
    QFETCH(QString, comm);
    QFETCH(QString, look);
    QFETCH(QSize, size);

    StatusModelController controller;
    deliverPorts(&controller, {{comm, {0}, {}}});
    DeviceMonitorInfoWidget rows(&controller);
    rows.buildDeviceRows();
    // The port button comes before its devices in the list of all buttons.
    ButtonWithLine* port = rows.allButtons().first();
    QCOMPARE(classOf(port->toolButton()), look);
    QCOMPARE(port->toolButton()->size(), size);
    // The button keeps a width of 45 for every look, so the device rows start at the same x; only
    // its height follows the picture.
    QCOMPARE(port->size(), QSize(45, size.height()));
    // Missing device data is what tells a port button from a device button.
    QVERIFY(!port->getDeviceModelData());
    QVERIFY(port->toolButton()->text().isEmpty());
    // The first device's line names the port.
    QCOMPARE(rows.deviceButtons().first()->lineTextLabel()->text(), comm);
}

void TestMonitorhubPane::deviceStatusLook_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("toolTip");

    // Each tooltip ends with this line. Statuses 1 to 3 put their reasons before it, separated by
    // blank lines, and status 2 carries both reasons.
    const QString details = QStringLiteral("单击查看详情");
    QTest::newRow("0 normal") << 0 << "DeviceNormalStatus" << details;
    QTest::newRow("1 redundancy") << 1 << "DeviceWarning" << QStringLiteral("冗余生效\n\n") + details;
    QTest::newRow("2 redundancy, no signal")
        << 2 << "DeviceWarning" << QStringLiteral("冗余生效\n\n信号源无信号\n\n") + details;
    QTest::newRow("3 no signal") << 3 << "DeviceWarning" << QStringLiteral("信号源无信号\n\n") + details;
    // An unknown status sets no class on a new button and leaves only the common tooltip line.
    QTest::newRow("5 unknown") << 5 << "" << details;
}

void TestMonitorhubPane::deviceStatusLook()
{
    QFETCH(int, status);
    QFETCH(QString, look);
    QFETCH(QString, toolTip);

    StatusModelController controller;
    deliverPorts(&controller, {{QStringLiteral("COM3"), {0, 1}, {status, status}}});
    DeviceMonitorInfoWidget rows(&controller);
    rows.buildDeviceRows();
    QCOMPARE(rows.deviceButtons().size(), 2);
    ButtonWithLine* first = rows.deviceButtons().at(0);
    QCOMPARE(classOf(first->toolButton()), look);
    QCOMPARE(first->toolButton()->toolTip(), toolTip);
    // Index 0 is labelled -1.
    QCOMPARE(first->toolButton()->text(), QStringLiteral("TS-S16F-1"));
    QCOMPARE(rows.deviceButtons().at(1)->toolButton()->text(), QStringLiteral("TS-S16F-2"));
    // The first button of a row is 160 wider than the others because its line also carries the
    // port name. These widths are the 280 and 120 of the row width formula.
    QCOMPARE(first->size(), QSize(280, 32));
    QCOMPARE(rows.deviceButtons().at(1)->size(), QSize(120, 32));
    QCOMPARE(first->toolButton()->size(), QSize(100, 32));
    QVERIFY(rows.deviceButtons().at(1)->lineTextLabel()->text().isEmpty());

    // An unknown status later keeps the class the button had.
    deliverPorts(&controller, {{QStringLiteral("COM3"), {0, 1}, {1, 1}}});
    rows.updateDeviceStatus();
    deliverPorts(&controller, {{QStringLiteral("COM3"), {0, 1}, {7, 7}}});
    rows.updateDeviceStatus();
    QCOMPARE(classOf(first->toolButton()), QStringLiteral("DeviceWarning"));
    QCOMPARE(first->toolButton()->toolTip(), QStringLiteral("单击查看详情"));
}

// The sheet's class selectors reach the tool buttons: the colours as drawn.
void TestMonitorhubPane::statusColours()
{
    StatusModelController controller;
    deliverPorts(&controller, {{QStringLiteral("COM3"), {0, 1, 2}, {0, 1, 3}}});
    DeviceMonitorInfoWidget rows(&controller);
    // The widget has no parent and the test sets no sheet on it, so the colours checked below have
    // to come with the widget itself.
    rows.buildDeviceRows();
    rows.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rows));
    // Statuses 1 and 3 share one warning colour; only their tooltips tell them apart.
    const QList<QColor> expected{QColor(91, 177, 74), QColor(223, 187, 62), QColor(223, 187, 62)};
    for (int i = 0; i < 3; ++i) {
        const QImage shot = rows.deviceButtons().at(i)->toolButton()->grab().toImage();
        // Samples near the left edge at mid-height and compares exactly, so the point has to hit
        // the button's plain fill and not its label.
        QCOMPARE(shot.pixelColor(4, shot.height() / 2), expected.at(i));
    }
    // The port picture is drawn: the port button is not empty.
    const QImage port = rows.allButtons().first()->toolButton()->grab().toImage();
    QVERIFY(pixelsNear(port, QColor(200, 204, 210)) > 10);
}

void TestMonitorhubPane::emptyModelKeepsFrame()
{
    StatusModelController controller;
    deliverPorts(&controller, {{QStringLiteral("COM1"), {0, 1}, {}}, {QStringLiteral("COM2"), {0}, {}}});
    DeviceMonitorInfoWidget rows(&controller);
    rows.buildDeviceRows();
    const QSize frame = rows.rowFrame()->size();
    // The wider port has two devices, 45 + 280 + 120 = 445, and two rows give 84.
    QCOMPARE(frame, QSize(445, 84));

    // A model without ports removes the buttons, but the frame keeps its last size and the
    // connectors stay shown, so the pane does not jump when data is briefly gone.
    deliverPorts(&controller, {});
    rows.buildDeviceRows();
    QVERIFY(rows.allButtons().isEmpty());
    QVERIFY(rows.findChildren<ButtonWithLine*>().isEmpty());
    QCOMPARE(rows.rowFrame()->size(), frame);
    QVERIFY(!rows.leftConnector()->isHidden());
    QVERIFY(!rows.rightConnector()->isHidden());

    // And the rows come back on the next delivery.
    deliverPorts(&controller, {{QStringLiteral("COM1"), {0}, {}}});
    rows.buildDeviceRows();
    QCOMPARE(rows.deviceButtons().size(), 1);
    // The kept size is not a minimum: one port with one device shrinks the frame to 325 by 32.
    QCOMPARE(rows.rowFrame()->size(), QSize(325, 32));
}

void TestMonitorhubPane::statusFollowsDeviceKey()
{
    StatusModelController controller;
    deliverPorts(&controller, {{QStringLiteral("COM1"), {0, 1}, {0, 0}}, {QStringLiteral("COM2"), {0, 1}, {0, 0}}});
    DeviceMonitorInfoWidget rows(&controller);
    rows.buildDeviceRows();

    // Same devices, new statuses: the third button is the first device of
    // the second port.
    deliverPorts(&controller, {{QStringLiteral("COM1"), {0, 1}, {0, 0}}, {QStringLiteral("COM2"), {0, 1}, {3, 0}}});
    rows.updateDeviceStatus();
    ButtonWithLine* third = rows.deviceButtons().at(2);
    QCOMPARE(third->getDeviceModelData()->getStrCommPortName(), QStringLiteral("COM2"));
    QCOMPARE(third->getDeviceModelData()->getDeviceId(), 0);
    QCOMPARE(classOf(third->toolButton()), QStringLiteral("DeviceWarning"));

    // The devices of a port come in the other order: each button keeps its
    // own device's status, not the one at its position.
    deliverPorts(&controller, {{QStringLiteral("COM1"), {1, 0}, {1, 0}}, {QStringLiteral("COM2"), {0, 1}, {0, 0}}});
    rows.updateDeviceStatus();
    QCOMPARE(rows.deviceButtons().at(0)->toolButton()->text(), QStringLiteral("TS-S16F-1"));
    QCOMPARE(rows.deviceButtons().at(0)->getDeviceModelData()->getDeviceId(), 0);
    QCOMPARE(classOf(rows.deviceButtons().at(0)->toolButton()), QStringLiteral("DeviceNormalStatus"));
    QCOMPARE(rows.deviceButtons().at(1)->getDeviceModelData()->getDeviceId(), 1);
    QCOMPARE(classOf(rows.deviceButtons().at(1)->toolButton()), QStringLiteral("DeviceWarning"));
    QCOMPARE(rows.deviceButtons().at(1)->toolButton()->toolTip(), QStringLiteral("冗余生效\n\n单击查看详情"));
    // COM2's device 0 went back to status 0 in the same delivery, so the earlier warning has to be
    // cleared as well.
    QCOMPARE(classOf(third->toolButton()), QStringLiteral("DeviceNormalStatus"));
}

void TestMonitorhubPane::clickCarriesKey()
{
    StatusModelController controller;
    deliverPorts(&controller, {{QStringLiteral("COM1"), {0}, {}}, {QStringLiteral("COM2"), {0, 1}, {}}});
    DeviceMonitorInfoWidget rows(&controller);
    rows.buildDeviceRows();
    QSignalSpy clicked(&rows, &DeviceMonitorInfoWidget::signal_buttonWithLineClicked);

    // Counted across ports, index 0 is COM1's device 0 and indexes 1 and 2 are COM2's devices 0
    // and 1, hence the expected pair of COM2 and 1.
    rows.deviceButtons().at(2)->toolButton()->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toString(), QStringLiteral("COM2"));
    QCOMPARE(clicked.first().at(1).toInt(), 1);

    // A port button emits nothing.
    rows.allButtons().first()->toolButton()->click();
    QCOMPARE(clicked.count(), 1);

    // Each button holds its own copy: the model's records may go.
    deliverPorts(&controller, {});
    // The model has been emptied without a rebuild, so this reads the button's own copy.
    QCOMPARE(rows.deviceButtons().at(2)->getDeviceModelData()->getDeviceId(), 1);
}

void TestMonitorhubPane::paintedIcon_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QColor>("text");

    // Clockwise uses the painter's own pen: black, whatever the text colour.
    QTest::newRow("clockwise") << true << QColor(Qt::black);
    QTest::newRow("counter-clockwise") << false << QColor(230, 230, 230);
}

// Checks a tab button that draws its label into an icon: the moment the icon appears, its size,
// the background, and the text colour for each direction.
void TestMonitorhubPane::paintedIcon()
{
    QFETCH(bool, clockwise);
    QFETCH(QColor, text);

    PaintPushButton button;
    button.resize(30, 120);
    button.setButtonText(QStringLiteral("输入源 IIII"));
    button.setClockwise(clockwise);
    // Text and direction alone draw nothing; the icon is first made when painting is switched on,
    // at the button's current size.
    QVERIFY(button.icon().isNull());
    button.setPaintEnabled(true);
    QVERIFY(!button.icon().isNull());
    QCOMPARE(button.iconSize(), QSize(30, 120));
    // The label exists only in the picture. If it were also the button's text, Qt would draw it a
    // second time beside the icon.
    QVERIFY(button.text().isEmpty());
    const QImage image = button.icon().pixmap(QSize(30, 120)).toImage();
    QCOMPARE(image.size(), QSize(30, 120));
    QCOMPARE(image.pixelColor(0, 0), QColor(48, 50, 56));
    QVERIFY(pixelsNear(image, text) > 5);
    // The label runs along the height: rows near both ends stay background.
    const QImage vertical = image.copy(0, 0, 30, 8);
    // All 240 pixels of the top eight rows must be background.
    QCOMPARE(pixelsNear(vertical, QColor(48, 50, 56)), 30 * 8);
}

// While painting is on, each resize redraws the icon with the current colours; once it is off, the
// last icon stays.
void TestMonitorhubPane::paintedIconFollowsSize()
{
    PaintPushButton button;
    button.setButtonText(QStringLiteral("热备份"));
    button.setTextColor(QColor(230, 112, 7));
    button.setBackgroundColor(QColor(36, 36, 43));
    QVERIFY(button.icon().isNull());
    QCOMPARE(button.textColor(), QColor(230, 112, 7));
    button.setClockwise(false);
    button.setPaintEnabled(true);
    // Shown before the resize, because Qt holds back the resize event of a hidden widget until it
    // is shown, and the icon is redrawn on that event.
    button.show();
    button.resize(30, 200);
    QCOMPARE(button.iconSize(), QSize(30, 200));
    const QImage image = button.icon().pixmap(QSize(30, 200)).toImage();
    // The last pixel of a 30 by 200 picture proves that the background was filled over the whole
    // new area and not over the earlier size.
    QCOMPARE(image.pixelColor(29, 199), QColor(36, 36, 43));
    QVERIFY(pixelsNear(image, QColor(230, 112, 7)) > 5);
    // Painting off leaves the last icon.
    button.setPaintEnabled(false);
    button.resize(30, 80);
    QCOMPARE(button.iconSize(), QSize(30, 200));
}

void TestMonitorhubPane::elidedText()
{
    PaintPushButton button;
    button.resize(30, 60);
    const QFontMetrics metrics(button.font());
    QString text = QStringLiteral("输入源");
    // The text grows until it is wider than 80 pixels in the button's own font, so it is too long
    // for the limit of 60 whatever font the machine has.
    while (metrics.horizontalAdvance(text) <= 80)
        text += QStringLiteral("源");
    button.setElidedText(text);
    QCOMPARE(button.toolTip(), text);
    QVERIFY(button.text() != text);
    // The limit is the button's height of 60 and not its width of 30, since the label runs along
    // the height.
    QVERIFY(metrics.horizontalAdvance(button.text()) <= 60);
    // A short text must also clear the tooltip, or the long text set before would remain on it.
    button.setElidedText(QStringLiteral("A"));
    QVERIFY(button.toolTip().isEmpty());
    QCOMPARE(button.text(), QStringLiteral("A"));
}

// Goes once through the pane's states: rows, a device's backup page, its input source page, and
// back to the rows.
void TestMonitorhubPane::openDeviceOnBackupPage()
{
    StatusModelController controller;
    deliverPorts(&controller, {{QStringLiteral("COM3"), {0, 1}, {}}});
    DeviceMonitorWidget pane(&controller);
    pane.resize(900, 300);
    pane.show();
    pane.rebuild();
    QVERIFY(!pane.rowsScrollArea()->isHidden());
    QVERIFY(pane.returnButton()->isHidden());
    QVERIFY(pane.detailPages()->isHidden());
    QCOMPARE(pane.deviceRows()->objectName(), QStringLiteral("DeviceMonitorInfoWidget"));

    pane.deviceRows()->deviceButtons().at(1)->toolButton()->click();
    // Queued: nothing opens within the click.
    QVERIFY(!pane.isDetailShown());
    // Keeps the event loop running until the queued call has opened the detail, so no fixed wait
    // is needed.
    QTRY_VERIFY(pane.isDetailShown());
    QVERIFY(pane.rowsScrollArea()->isHidden());
    QVERIFY(!pane.detailPages()->isHidden());
    QVERIFY(!pane.returnButton()->isHidden());
    QCOMPARE(pane.detailPages()->currentDevice()->getDeviceId(), 1);
    QVERIFY(!pane.detailPages()->isInputSourcePage());
    // The tab of the current page has orange text on the lighter background and the other one grey
    // text on the darker. The colours are set per button, so a page change has to update both.
    QCOMPARE(pane.backUpButton()->textColor(), QColor(230, 112, 7));
    QCOMPARE(pane.backUpButton()->backgroundColor(), QColor(48, 50, 56));
    QCOMPARE(pane.inputSourceButton()->textColor(), QColor(230, 230, 230));
    QCOMPARE(pane.inputSourceButton()->backgroundColor(), QColor(36, 36, 43));

    pane.inputSourceButton()->click();
    QVERIFY(pane.detailPages()->isInputSourcePage());
    QCOMPARE(pane.inputSourceButton()->textColor(), QColor(230, 112, 7));
    QCOMPARE(pane.backUpButton()->textColor(), QColor(230, 230, 230));

    pane.returnButton()->click();
    QVERIFY(!pane.isDetailShown());
    QVERIFY(!pane.rowsScrollArea()->isHidden());
    QVERIFY(pane.detailPages()->isHidden());
    QCOMPARE(pane.deviceRows()->deviceButtons().size(), 2);
}

// The click carries only the port name and the device id. The pane looks the device up when the
// queued call arrives, so records freed in between are never touched.
void TestMonitorhubPane::clickAfterModelReplaced()
{
    StatusModelController controller;
    deliverPorts(&controller, {{QStringLiteral("COM3"), {0, 1}, {0, 0}}});
    DeviceMonitorWidget pane(&controller);
    pane.rebuild();

    // A sending-card answer between the click and its delivery frees every
    // record the click saw; the pane opens the device as the model now has it.
    pane.deviceRows()->deviceButtons().at(0)->toolButton()->click();
    // Order and statuses change together: device 0 is now second and has status 3. Finding id 0
    // with status 3 shows that both the lookup and the data come from the new model.
    deliverPorts(&controller, {{QStringLiteral("COM3"), {1, 0}, {0, 3}}});
    QTRY_VERIFY(pane.isDetailShown());
    QCOMPARE(pane.detailPages()->currentDevice()->getDeviceId(), 0);
    QCOMPARE(pane.detailPages()->currentDevice()->getDeviceStatusValue(), 3);

    // A device the model no longer has opens nothing.
    pane.slot_returnBtnClicked();
    // The rows now follow the second delivery, in which device 1 comes first, so the next click is
    // on device 1. The delivery after that click leaves only device 0.
    QCOMPARE(pane.deviceRows()->deviceButtons().at(0)->getDeviceModelData()->getDeviceId(), 1);
    pane.deviceRows()->deviceButtons().at(0)->toolButton()->click();
    deliverPorts(&controller, {{QStringLiteral("COM3"), {0}, {}}});
    // The click's queued call has run.
    QCoreApplication::sendPostedEvents(&pane, QEvent::MetaCall);
    QVERIFY(!pane.isDetailShown());
    QVERIFY(!pane.rowsScrollArea()->isHidden());
}

// Collapsing hides the content but must remember whether the detail or the rows were open, and a
// rebuild may change that choice while nothing of it is visible.
void TestMonitorhubPane::collapseKeepsState()
{
    StatusModelController controller;
    deliverPorts(&controller, {{QStringLiteral("COM3"), {0}, {}}});
    DeviceMonitorWidget pane(&controller);
    pane.show();
    pane.rebuild();
    QCOMPARE(pane.minimumHeight(), 200);
    QCOMPARE(pane.maximumHeight(), 340);
    QCOMPARE(pane.shrinkButton()->objectName(), QStringLiteral("BottomNoShrinkBtn"));
    // Called directly, the slot opens the detail at once; only the way through a button click is
    // queued.
    pane.slot_buttonWithLineClicked(QStringLiteral("COM3"), 0);
    QVERIFY(pane.isDetailShown());

    QSignalSpy shrunk(&pane, &DeviceMonitorWidget::signal_shrinkBtnClicked);
    pane.shrinkButton()->click();
    QCOMPARE(shrunk.count(), 1);
    QCOMPARE(shrunk.last().at(0).toBool(), true);
    QVERIFY(pane.isCollapsed());
    // Collapsing lowers the minimum from 200 to 30 and sets the height to match, while the maximum
    // stays at 340.
    QCOMPARE(pane.minimumHeight(), 30);
    QCOMPARE(pane.height(), 30);
    QCOMPARE(pane.maximumHeight(), 340);
    QCOMPARE(pane.shrinkButton()->objectName(), QStringLiteral("BottomShrinkBtn"));
    // The look is chosen by object name, so the button's sheet has to name the new one, or its
    // selector would no longer match.
    QVERIFY(pane.shrinkButton()->styleSheet().contains(QLatin1String("BottomShrinkBtn")));
    QVERIFY(pane.rowsScrollArea()->isHidden());
    QVERIFY(pane.detailPages()->isHidden());
    QVERIFY(pane.returnButton()->isHidden());
    QVERIFY(!pane.shrinkButton()->isHidden());
    QVERIFY(!pane.refreshButton()->isHidden());
    // The refresh button fits the strip.
    QVERIFY(pane.refreshButton()->parentWidget()->layout()->minimumSize().height() <= 30);

    // A rebuild without ports while collapsed goes back to the overview and
    // stays collapsed.
    pane.shrinkButton()->click();
    QCOMPARE(shrunk.last().at(0).toBool(), false);
    QCOMPARE(pane.minimumHeight(), 200);
    QCOMPARE(pane.height(), 200);
    // Expanding brings back the detail and not the rows, so the state from before the collapse was
    // kept.
    QVERIFY(!pane.detailPages()->isHidden());
    QVERIFY(pane.rowsScrollArea()->isHidden());
    pane.shrinkButton()->click();
    deliverPorts(&controller, {});
    pane.rebuild();
    QVERIFY(!pane.isDetailShown());
    // The detail is given up because its device is gone, yet the rows stay hidden as the pane is
    // still collapsed. They appear only with the next click on the shrink button.
    QVERIFY(pane.rowsScrollArea()->isHidden());
    pane.shrinkButton()->click();
    QVERIFY(!pane.rowsScrollArea()->isHidden());
    QVERIFY(pane.detailPages()->isHidden());
}

void TestMonitorhubPane::rebuildInDetail_data()
{
    QTest::addColumn<bool>("withPorts");
    QTest::addColumn<bool>("detail");

    QTest::newRow("ports: stays in the detail") << true << true;
    QTest::newRow("no ports: back to the overview") << false << false;
}

// A rebuild with the detail open keeps it as long as the model has ports, and otherwise returns to
// the rows.
void TestMonitorhubPane::rebuildInDetail()
{
    QFETCH(bool, withPorts);
    QFETCH(bool, detail);

    StatusModelController controller;
    deliverPorts(&controller, {{QStringLiteral("COM3"), {0}, {}}});
    DeviceMonitorWidget pane(&controller);
    pane.show();
    pane.rebuild();
    pane.slot_buttonWithLineClicked(QStringLiteral("COM3"), 0);
    QVERIFY(pane.isDetailShown());

    if (withPorts)
        deliverPorts(&controller, {{QStringLiteral("COM3"), {0}, {1}}});
    else
        deliverPorts(&controller, {});
    pane.rebuild();
    QCOMPARE(pane.isDetailShown(), detail);
    QCOMPARE(pane.detailPages()->isHidden(), !detail);
    QCOMPARE(pane.rowsScrollArea()->isHidden(), detail);
    // The model was replaced with status 1 for the same device, so the open detail has to show the
    // new record and not the one it was opened with.
    if (detail)
        QCOMPARE(pane.detailPages()->currentDevice()->getDeviceStatusValue(), 1);
}

void TestMonitorhubPane::lockButtonDoesNothing()
{
    StatusModelController controller;
    DeviceMonitorWidget pane(&controller);
    pane.show();
    QVERIFY(pane.lockButton()->isHidden());
    QCOMPARE(pane.lockButton()->objectName(), QStringLiteral("LockBtn"));
    // The pane keeps this button hidden; the test shows it only to click it. The click must leave
    // the collapse state, the detail and the minimum height alone.
    pane.lockButton()->show();
    pane.lockButton()->click();
    QVERIFY(!pane.isCollapsed());
    QVERIFY(!pane.isDetailShown());
    QCOMPARE(pane.minimumHeight(), 200);
}

void TestMonitorhubPane::refreshButtonSignals()
{
    // The pane has to work without a controller: its refresh button still only signals, and the
    // owner decides what to fetch.
    DeviceMonitorWidget pane(nullptr);
    QSignalSpy refresh(&pane, &DeviceMonitorWidget::signal_refreshRealTimeData);
    QCOMPARE(pane.refreshButton()->size(), QSize(70, 30));
    QCOMPARE(pane.refreshButton()->property("class").toString(), QStringLiteral("RefreshPushBtnActive"));
    pane.refreshButton()->click();
    QCOMPARE(refresh.count(), 1);
    // Without a controller the rebuild only rebuilds the rows.
    pane.rebuild();
    // With no model to read, the rows keep the size they were constructed with.
    QCOMPARE(pane.deviceRows()->size(), QSize(658, 150));
}

QTEST_MAIN(TestMonitorhubPane)
#include "tst_monitorhub_pane.moc"
