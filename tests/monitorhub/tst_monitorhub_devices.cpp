// The device pictures of the sending-device pane: the rules of their ports,
// pairs and lines as tables, the five pictures as the model describes the
// device, the scene that shows one at a time, and the page that chooses.
#include "DeviceFixture.h"

#include "DevXmlserialize.h"
#include "DevicePictureRules.h"
#include "DeviceScene.h"
#include "DeviceSourceAndPortInfoWidget.h"
#include "DeviceWidget.h"
#include "GroupItem.h"
#include "LineItem.h"
#include "MonitorConfigData.h"
#include "MonitorDeviceitem.h"
#include "SignalSourceConfig.h"
#include "SignalSourceModelData.h"
#include "SignalSourceTypeConfig.h"
#include "SourceTypeDisplay.h"
#include "connectNetPortPublic.h"
#include "netportitems.h"

#include <QGraphicsView>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace monitorhub;

using namespace devicefixture;

namespace {

// Devices, links and source configurations are all made under this port name, which is what ties
// them together in the model. It also begins the expected titles, such as COM3-TS-S16F-1.
const QString Comm = QStringLiteral("COM3");

// Reduces a style sheet to the bare picture name: deviceview/portnormal.png gives portnormal, the
// 11 being the length of "deviceview/". An empty sheet or an empty url() gives none. Another sheet
// comes back whole, so a failed comparison shows what was really set.
QString imageOf(const QString& style)
{
    const int from = style.indexOf(QLatin1String("deviceview/"));
    if (from < 0)
        return style.isEmpty() || style.endsWith(QLatin1String("url()")) ? QStringLiteral("none") : style;
    const int to = style.indexOf(QLatin1String(".png"), from);
    return style.mid(from + 11, to - from - 11);
}

// Takes everything after the first "color:" up to the end of the sheet, so a colour followed by a
// semicolon or another property matches no name. An unlisted colour is returned as written and
// appears in the failed comparison.
QString colourOf(const QString& style)
{
    const int at = style.indexOf(QLatin1String("color:"));
    const QString name = style.mid(at + 6);
    if (name == QLatin1String("#999999"))
        return QStringLiteral("grey");
    if (name == QLatin1String("#2fc37b"))
        return QStringLiteral("green");
    if (name == QLatin1String("#d55f5f"))
        return QStringLiteral("red");
    if (name == QLatin1String("#e7a21c"))
        return QStringLiteral("amber");
    return name;
}

// "number colour picture" of a port whose number is below the picture.
QString lookOf(connectNetPortPublic* port)
{
    // The number sits in one of two labels, depending on the port's place in a pair. Picking the
    // label here lets upper and lower ports be compared in the same text form.
    QLabel* number = port->numberOnTop() ? port->upperNumber() : port->lowerNumber();
    return QStringLiteral("%1 %2 %3")
        .arg(number->text(), colourOf(number->styleSheet()), imageOf(port->portPicture()->styleSheet()));
}

// Keeps the order of the widgets and does not sort by number, so the expected texts also check the
// order of the ports, as in the swapped row of masterAndBackup.
QString looksOf(DeviceWidget* widget)
{
    QStringList looks;
    for (connectNetPortPublic* port : widget->portWidgets())
        looks << lookOf(port);
    return looks.join(QStringLiteral(", "));
}

// Writes a linked pair as 1/3 and a cut one as 1/9x, in the order of the pair widgets.
QString pairsOf(DeviceWidget* widget)
{
    QStringList pairs;
    for (netportitems* pair : widget->pairWidgets())
        pairs << QStringLiteral("%1/%2%3").arg(pair->upperPort()).arg(pair->lowerPort()).arg(pair->isLinked() ? "" : "x");
    return pairs.join(QLatin1Char(' '));
}

// Port indexes here count from 0, while the pictures number ports from 1: "0:0>0:2" links port 1
// to port 3. Empty parts are skipped, so an empty text gives no links and a trailing space does no
// harm. A part without ">" or ":" would fail in at().
QList<Link> parseLinks(const QString& text)
{
    QList<Link> links;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "d:p>e:q": master device d port index p to slave device e port index q
        const QStringList sides = part.split(QLatin1Char('>'));
        const QStringList m = sides.at(0).split(QLatin1Char(':'));
        const QStringList s = sides.at(1).split(QLatin1Char(':'));
        links << Link{m.at(0).toInt(), m.at(1).toInt(), s.at(0).toInt(), s.at(1).toInt()};
    }
    return links;
}

// Gives device 0 on Comm one configuration per type, alike in all but the type. The model argument
// must be that of the device shown later, or the test would describe another model's sources.
void configureSources(StatusModelController* controller, int model, const QList<int>& types)
{
    QList<SignalSourceTypeConfig*> configs;
    for (int type : types) {
        auto* config = new SignalSourceTypeConfig;
        config->setStrCommPortName(Comm);
        config->setDeviceID(0);
        config->setDevModelID(model);
        config->setSignalIndex(0);
        config->setVideoSourceType(type);
        configs << config;
    }
    controller->getMonitorConfigData()->getSignalSourceConfig()->setListSourceTypeConfig(configs, true);
    // The configurations still belong to this function, so the receiver must not hold on to these
    // pointers after the call above.
    qDeleteAll(configs);
}

} // namespace

// Expected results are written as short texts, which the helpers above also produce from the
// widgets. The tests climb from the pure rules to single pictures, then the scene, then the page.
// The picture types recur as plain numbers: 0 input sources, 1 net ports, 2 pairs inside one
// device, 3 master and backup device, 4 hot backup. Each test builds its own data; the
// capabilities loaded in initTestCase are the shared part.
class TestMonitorhubDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sourceWidth_data();
    void sourceWidth();
    void portPairs_data();
    void portPairs();
    void backupNumbers_data();
    void backupNumbers();
    void backupKind_data();
    void backupKind();
    void portLines_data();
    void portLines();
    void groupRectangles();

    void inputSources_data();
    void inputSources();
    void dualDviSources();
    void netPorts_data();
    void netPorts();
    void pairPicture_data();
    void pairPicture();
    void masterAndBackup();
    void hotBackupRole();

    void sceneShowsOneType();
    void pageChoosesType_data();
    void pageChoosesType();
    void deviceGoneWhileShown();

private:
    // A member, so the directory lasts as long as the test object; QTemporaryDir removes it when
    // destroyed.
    QTemporaryDir m_caps;
};

// Qt Test calls this once before the first test, and a failure here keeps the others from running.
// dualDviSources depends on what it loads.
void TestMonitorhubDevices::initTestCase()
{
    // The dual-link DVI model's capability: four sub-inputs.
    QVERIFY(m_caps.isValid());
    // The name carries the model in hexadecimal and the XML in decimal: 0x1103 is 4355. Both must
    // change together.
    QFile file(m_caps.filePath(QStringLiteral("VideoProcessor_1103.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability><Version>4.4</Version>"
               "<Name>TS-V6</Name><ModelID>4355</ModelID><DeviceType>1</DeviceType>"
               "<DualDVIInput><Number>4</Number><Type>0</Type><WidthStep>1</WidthStep></DualDVIInput>"
               "</DeviceCapability>\n");
    // Closing flushes the buffered text to disk; the loader reads the file by its path straight
    // afterwards.
    file.close();
    DevXmlserialize::getInstance()->loadDevicesFromXML(m_caps.path());
}

// The rows fit 80 per source plus 32, with 506 as the least width: 5 sources would need 432 and
// stay at 506, 6 need 512, 9 need 752.
void TestMonitorhubDevices::sourceWidth_data()
{
    QTest::addColumn<int>("sources");
    QTest::addColumn<int>("width");
    QTest::newRow("none") << 0 << 506;
    QTest::newRow("5 stay at the base") << 5 << 506;
    QTest::newRow("6 fit exactly") << 6 << 512;
    QTest::newRow("9") << 9 << 752;
}

void TestMonitorhubDevices::sourceWidth()
{
    QFETCH(int, sources);
    QFETCH(int, width);
    QCOMPARE(DevicePictureRules::widthForSources(sources), width);
}

// By default a port is paired with the one half the count further on, and with an odd count the
// last port stays out: 5 ports give 1/3 and 2/4. A link that breaks two pairs joins the two ports
// left over, lower number first. With 4 ports, 1>4 breaks 1/3 and 2/4 and leaves 2/3.
void TestMonitorhubDevices::portPairs_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<QString>("links"); // port numbers from 1: "p>q"
    QTest::addColumn<QString>("pairs");
    QTest::newRow("16, none") << 16 << "" << "1/9 2/10 3/11 4/12 5/13 6/14 7/15 8/16";
    QTest::newRow("1>3 displaces 9 and 11") << 16 << "1>3" << "1/3 2/10 4/12 5/13 6/14 7/15 8/16 9/11";
    QTest::newRow("1>9 keeps the default") << 16 << "1>9" << "1/9 2/10 3/11 4/12 5/13 6/14 7/15 8/16";
    QTest::newRow("4, 1>2") << 4 << "1>2" << "1/2 3/4";
    QTest::newRow("4, 1>4 pairs the displaced") << 4 << "1>4" << "1/4 2/3";
    QTest::newRow("odd count") << 5 << "" << "1/3 2/4";
}

void TestMonitorhubDevices::portPairs()
{
    QFETCH(int, ports);
    QFETCH(QString, links);
    QFETCH(QString, pairs);
    // Links are applied one after another to the same map, so a later link works on the pairs left
    // by the earlier ones. QMap iterates by key, which is why 9/11 comes last in the expected
    // text.
    QMap<int, int> map = DevicePictureRules::defaultPairs(ports);
    for (const QString& link : links.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        DevicePictureRules::rePairPorts(link.section('>', 0, 0).toInt(), link.section('>', 1, 1).toInt(), map);
    QStringList out;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        out << QStringLiteral("%1/%2").arg(it.key()).arg(it.value());
    QCOMPARE(out.join(QLatin1Char(' ')), pairs);
}

// The result is the row of numbers to print on the backup's ports. A link puts the backup's number
// in front of its master's, so 1>2 turns 1 2 into 2 1. A master beyond the count is passed over. A
// backup named twice appears twice, and since the row keeps its length, port 4 drops out of 2 1 2
// 3.
void TestMonitorhubDevices::backupNumbers_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("numbers");
    QTest::newRow("1>2 3>4") << 4 << "1>2 3>4" << "2 1 4 3";
    QTest::newRow("none") << 4 << "" << "1 2 3 4";
    QTest::newRow("master beyond the row") << 4 << "6>1 2>3" << "1 3 2 4";
    QTest::newRow("same backup twice") << 4 << "1>2 3>2" << "2 1 2 3";
}

void TestMonitorhubDevices::backupNumbers()
{
    QFETCH(int, ports);
    QFETCH(QString, links);
    QFETCH(QString, numbers);
    QMap<int, int> map;
    // The master is the key, so the links reach the rule in order of master port, not of the text:
    // "6>1 2>3" is seen as 2 and then 6.
    for (const QString& link : links.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        map.insert(link.section('>', 0, 0).toInt(), link.section('>', 1, 1).toInt());
    QStringList out;
    for (int n : DevicePictureRules::mapBackupPorts(map, ports))
        out << QString::number(n);
    QCOMPARE(out.join(QLatin1Char(' ')), numbers);
}

// Kind 1 means the links cover the device in the standard pattern, 0 some other pattern, 2 no link
// that touches the device. taken counts the links touching it on either side, so device 1 also
// finds those in which it is the backup. One link between two devices of 2 ports is already kind
// 0, because a port is left over.
void TestMonitorhubDevices::backupKind_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("ports");
    QTest::addColumn<QString>("links");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("taken");
    QString standard;
    // Builds 0:0>0:8 up to 0:7>0:15, each port of the first half to its partner 8 further on.
    for (int p = 0; p < 8; ++p)
        standard += QStringLiteral("0:%1>0:%2 ").arg(p).arg(p + 8);
    QTest::newRow("16 ports p>p+8") << 0 << 16 << standard << 1 << 8;
    QTest::newRow("16 ports 0>9") << 0 << 16 << "0:0>0:9" << 0 << 1;
    QTest::newRow("no links") << 0 << 16 << "" << 2 << 0;
    QTest::newRow("links of others only") << 0 << 4 << "1:0>2:0" << 2 << 0;
    QTest::newRow("two devices port for port") << 1 << 2 << "0:0>1:0 0:1>1:1" << 1 << 2;
    QTest::newRow("two devices, one port short") << 0 << 2 << "0:0>1:0" << 0 << 1;
    QTest::newRow("two devices crossed") << 0 << 2 << "0:0>1:1 0:1>1:0" << 0 << 2;
}

void TestMonitorhubDevices::backupKind()
{
    QFETCH(int, device);
    QFETCH(int, ports);
    QFETCH(QString, links);
    QFETCH(int, kind);
    QFETCH(int, taken);
    QList<BackInfoModelData*> records;
    for (const Link& l : parseLinks(links))
        records << makeLink(Comm, l);
    QList<BackInfoModelData*> deviceLinks;
    QCOMPARE(int(DevicePictureRules::backupKind(records, device, ports, &deviceLinks)), kind);
    QCOMPARE(deviceLinks.size(), taken);
    // Only records is freed: deviceLinks is treated as a selection from it, not as a second set of
    // objects.
    qDeleteAll(records);
}

// The rows fit a gap of 482 / (ports + 1) with one unit for each line already drawn. For 4 ports
// the gap is 96.4, so the second line is at 2 * 96.4 + 1 = 193.8; for 16 ports the gap is 28.353.
void TestMonitorhubDevices::portLines_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<QString>("xs");
    QTest::newRow("16") << 16
                        << "28.353 57.706 87.059 116.412 145.765 175.118 204.471 233.824 263.176 292.529 321.882 "
                           "351.235 380.588 409.941 439.294 468.647";
    QTest::newRow("4") << 4 << "96.400 193.800 291.200 388.600";
}

void TestMonitorhubDevices::portLines()
{
    QFETCH(int, ports);
    QFETCH(QString, xs);
    // Through the group itself: it takes the height from the upper picture.
    DeviceWidget upperPicture(nullptr, 3);
    DeviceWidget lowerPicture(nullptr, 3);
    MonitorDeviceitem upper(&upperPicture);
    MonitorDeviceitem lower(&lowerPicture);
    // A position other than the origin is needed to tell local from scene coordinates in the
    // checks below.
    upper.setPos(195, 5);
    GroupItem group;
    group.setPortCount(ports);
    group.bindItems(&upper, &lower);
    QCOMPARE(group.lineItems().size(), ports);
    QStringList out;
    const QList<QLineF> lines = group.lineGeometry();
    for (int i = 0; i < ports; ++i) {
        out << QString::number(lines.at(i).x1(), 'f', 3);
        // lineGeometry() is relative to the upper picture: 127 is that picture's height, and the
        // lines run from 3 to 27 below it. The line items carry the same points moved by the
        // picture's position, here 195, 5.
        QCOMPARE(lines.at(i).y1(), 127.0 + 3);
        QCOMPARE(lines.at(i).y2(), 127.0 + 27);
        QCOMPARE(group.lineItems().at(i)->line().p1(), lines.at(i).p1() + QPointF(195, 5));
        QCOMPARE(group.lineItems().at(i)->type(), 65569);
    }
    QCOMPARE(out.join(QLatin1Char(' ')), xs);
    // No scene has taken the lines, so they are freed here.
    qDeleteAll(group.lineItems());
    // A proxy deletes the widget it embeds. These two live on the stack and are destroyed after
    // the items, so they must be released first or they would be deleted twice.
    upper.proxy()->setWidget(nullptr);
    lower.proxy()->setWidget(nullptr);
}

// The frame starts one unit left of and above the origin, and the bounding rectangle adds 10 on
// each side: 194 - 10 = 184, 4 - 10 = -6, 550 + 20 = 570, 285 + 20 = 305.
void TestMonitorhubDevices::groupRectangles()
{
    GroupItem group;
    QCOMPARE(group.type(), 65568);
    group.setOrigin(195, 5);
    QCOMPARE(group.boundingRect(), QRectF(184, -6, 570, 305));
    QCOMPARE(DevicePictureRules::groupFrame(195, 5), QRectF(194, 4, 550, 285));
    // Not a device item: no port lines hang from it.
    QGraphicsRectItem plain;
    group.bindItems(&plain, nullptr);
    QVERIFY(group.lineItems().isEmpty());

    // On the heap, unlike the pictures in portLines, because here the proxy keeps the widget and
    // deletes it.
    auto* picture = new DeviceWidget(nullptr, 0);
    MonitorDeviceitem item(picture);
    QCOMPARE(item.type(), 65570);
    QCOMPARE(item.proxy()->type(), 71092);
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 506, 127));
    picture->setFixedSize(752, 127);
    // Item and proxy must both take the new size; if one lagged behind, part of a wide picture
    // would be cut off or left unpainted.
    item.fitToWidget(picture);
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 752, 127));
    QCOMPARE(item.proxy()->boundingRect(), QRectF(0, 0, 752, 127));
}

// The status picks the picture of the active source: 0 no signal, 1 signal, 2 red, 3 plain, and
// another value an empty path. The widths are those of sourceWidth for the same counts.
void TestMonitorhubDevices::inputSources_data()
{
    QTest::addColumn<int>("sources");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("width");
    QTest::newRow("9 sources, no signal") << 9 << 0 << "DVI_noSignal" << 752;
    QTest::newRow("5 sources, signal") << 5 << 1 << "DVI_signal" << 506;
    QTest::newRow("red") << 2 << 2 << "DVI_red" << 506;
    QTest::newRow("plain") << 2 << 3 << "DVI" << 506;
    QTest::newRow("unknown status: no picture") << 2 << 4 << "" << 506;
}

void TestMonitorhubDevices::inputSources()
{
    QFETCH(int, sources);
    QFETCH(int, status);
    QFETCH(QString, picture);
    QFETCH(int, width);
    StatusModelController controller;
    // 16 comes first so that every row includes the DVI source under test, and 0 second so that
    // every row with more than one source has VGA to compare with.
    const QList<int> all{16, 0, 32, 48, 64, 96, 112, 128, 144, 160, 176, 192};
    configureSources(&controller, 0x6106, all.mid(0, sources));
    std::unique_ptr<DeviceModelData> device(makeDevice(Comm, Device{}));
    // Makes type 16 the active source, so the status below must change its picture alone.
    device->getSignalSource()->setSignalTypeValue(16);
    device->getSignalSource()->setStatusType(status);
    DeviceWidget widget(&controller, 0);
    widget.showInputSources(device.get());
    QCOMPARE(widget.titleText(), QStringLiteral("COM3-TS-S16F-1"));
    QCOMPARE(widget.sourceDisplays().size(), sources);
    QCOMPARE(widget.width(), width);
    QCOMPARE(widget.titleFrame()->width(), width - 12);
    QCOMPARE(widget.bodyFrame()->width(), width - 12);
    SourceTypeDisplay* dvi = widget.sourceDisplays().value(16);
    QVERIFY(dvi);
    QCOMPARE(dvi->name(), QStringLiteral("DVI"));
    QCOMPARE(dvi->image(), picture.isEmpty() ? QString() : QStringLiteral(":/resource/image/source/%1.png").arg(picture));
    // The path being right is not enough: the picture must also exist in the resources and load.
    if (!picture.isEmpty())
        QVERIFY(!QPixmap(dvi->image()).isNull());
    // Another source keeps its plain picture.
    if (sources > 1)
        QCOMPARE(widget.sourceDisplays().value(0)->image(), QStringLiteral(":/resource/image/source/VGA.png"));
}

// On a model with four sub-inputs, type 80 is replaced by 81 to 84, so two configured types give
// five displays. With the flag 0x14 the first and third sub-input show a signal and the other two
// none.
void TestMonitorhubDevices::dualDviSources()
{
    StatusModelController controller;
    configureSources(&controller, 0x1103, {16, 80});
    Device d;
    d.model = 0x1103;
    std::unique_ptr<DeviceModelData> device(makeDevice(Comm, d));
    device->getSignalSource()->setSignalTypeValue(80);
    device->getSignalSource()->setIDviFlagFor4K(0x14);
    DeviceWidget widget(&controller, 0);
    for (int fill = 0; fill < 3; ++fill) { // the sub-inputs of a fill go with the next
        widget.showInputSources(device.get());
        const QMap<int, SourceTypeDisplay*> shown = widget.sourceDisplays();
        QCOMPARE(shown.keys(), (QList<int>{16, 81, 82, 83, 84}));
        QCOMPARE(widget.sourceCount(), 5);
        QCOMPARE(shown.value(81)->image(), QStringLiteral(":/resource/image/source/DVI_signal.png"));
        QCOMPARE(shown.value(82)->image(), QStringLiteral(":/resource/image/source/DVI_noSignal.png"));
        QCOMPARE(shown.value(83)->image(), QStringLiteral(":/resource/image/source/DVI_signal.png"));
        QCOMPARE(shown.value(84)->image(), QStringLiteral(":/resource/image/source/DVI_noSignal.png"));
        QCOMPARE(shown.value(84)->name(), QStringLiteral("DualDVI4"));
    }
    // An ordinary model with the same configuration keeps type 80 whole.
    configureSources(&controller, 0x6106, {80});
    std::unique_ptr<DeviceModelData> plain(makeDevice(Comm, Device{}));
    widget.showInputSources(plain.get());
    QCOMPARE(widget.sourceDisplays().keys(), QList<int>{80});
}

// Results 0 and 255 are both grey, 1 is green and anything else amber. Numbers follow the
// position, from 1. Model 0x7302 uses the same states with its own _sola pictures.
void TestMonitorhubDevices::netPorts_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("looks");
    QTest::newRow("results") << 0x6106 << "0 1 255 7"
                             << "1 grey portnormal, 2 green portonline, 3 grey portnormal, 4 amber portunknown";
    QTest::newRow("unknown first") << 0x6106 << "9 1" << "1 amber portunknown, 2 green portonline";
    QTest::newRow("_sola") << 0x7302 << "0 1 5"
                           << "1 grey portnormal_sola, 2 green portonline_sola, 3 amber portunknown_sola";
}

void TestMonitorhubDevices::netPorts()
{
    QFETCH(int, model);
    QFETCH(QString, results);
    QFETCH(QString, looks);
    Device d;
    d.model = model;
    for (const QString& r : results.split(QLatin1Char(' ')))
        d.results << r.toInt();
    // The port count follows the results, so each result has one port to appear on.
    d.ports = d.results.size();
    std::unique_ptr<DeviceModelData> device(makeDevice(Comm, d));
    DeviceWidget widget(nullptr, 1);
    widget.showNetPorts(device.get());
    QCOMPARE(looksOf(&widget), looks);
    QVERIFY(!QPixmap(DeviceWidget::unknownPortImageFor(model)).isNull());
    for (const QString& image : DeviceWidget::portImagesFor(model))
        QVERIFY2(!QPixmap(image).isNull(), qPrintable(image));
}

// Links are indexes from 0, pairs and redundant ports numbers from 1: 0:0>0:2 shows as 1/3. In a
// cut pair the lower port keeps the ordinary pictures; once linked it uses the backup ones.
// Redundant port 3 turns its master, port 1, red and itself to icon_backSucess. An unknown result
// is amber on both sides, and an empty results text shows online ports.
void TestMonitorhubDevices::pairPicture_data()
{
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("redundant");
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QString>("first");
    QTest::newRow("no links: all cut") << "" << "" << "" << "1/9x 2/10x 3/11x 4/12x 5/13x 6/14x 7/15x 8/16x"
                                       << "1 green portonline | 9 green portonline";
    QTest::newRow("0>2: 1/3 linked") << "0:0>0:2" << "" << "" << "1/3 2/10x 4/12x 5/13x 6/14x 7/15x 8/16x 9/11x"
                                     << "1 green portonline | 3 green backPortEnable";
    QTest::newRow("linked and redundant") << "0:0>0:2" << "" << "3" << "1/3 2/10x 4/12x 5/13x 6/14x 7/15x 8/16x 9/11x"
                                          << "1 red offLinePort | 3 green icon_backSucess";
    QTest::newRow("offline ports") << "0:0>0:8" << "0 1 1 1 1 1 1 1 255" << ""
                                   << "1/9 2/10x 3/11x 4/12x 5/13x 6/14x 7/15x 8/16x"
                                   << "1 grey portnormal | 9 grey netportBackupNormal";
    QTest::newRow("unknown results") << "0:0>0:8" << "4 1 1 1 1 1 1 1 6" << ""
                                     << "1/9 2/10x 3/11x 4/12x 5/13x 6/14x 7/15x 8/16x"
                                     << "1 amber portunknown | 9 amber portunknown";
}

void TestMonitorhubDevices::pairPicture()
{
    QFETCH(QString, links);
    QFETCH(QString, results);
    QFETCH(QString, redundant);
    QFETCH(QString, pairs);
    QFETCH(QString, first);
    Device d;
    for (const QString& r : results.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        d.results << r.toInt();
    for (const QString& r : redundant.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        d.redundant << r.toInt();
    std::unique_ptr<DeviceModelData> device(makeDevice(Comm, d));
    QList<BackInfoModelData*> records;
    for (const Link& l : parseLinks(links))
        records << makeLink(Comm, l);
    DeviceWidget widget(nullptr, 2);
    // The links go in before the device is shown, because the pairs are drawn from them.
    widget.setBackupLinks(records);
    qDeleteAll(records); // the picture keeps its own copies
    widget.showPortPairs(device.get());
    QCOMPARE(pairsOf(&widget), pairs);
    netportitems* pair = widget.pairWidgets().first();
    QCOMPARE(lookOf(pair->upperWidget()) + QStringLiteral(" | ") + lookOf(pair->lowerWidget()), first);
    // The line between the two ports must agree with the linked state, in cut pairs as well.
    QCOMPARE(pair->linkLineVisible(), pair->isLinked());
}

// The links join master port 1 to backup port 2 and 3 to 4, so the backup's row is numbered 2 1 4
// 3. Results and redundancy stay with the place in the row: the third place has result 255 and
// redundant 3, and appears as number 4 with icon_backSucess. Its master, port 3, is red although
// its own result is 1.
void TestMonitorhubDevices::masterAndBackup()
{
    StatusModelController controller;
    Device master{0, 0x6106, 4, 255, {1, 0, 1, 1}, {}};
    Device backup{1, 0x6106, 4, 255, {1, 1, 255, 1}, {3}};
    deliver(&controller, Comm, {master, backup}, parseLinks("0:0>1:1 0:2>1:3"));
    DeviceWidget upper(&controller, 3);
    DeviceWidget lower(&controller, 3);
    upper.showPairDevice(deviceOf(&controller, Comm, 0), deviceOf(&controller, Comm, 1), true);
    lower.showPairDevice(deviceOf(&controller, Comm, 1), deviceOf(&controller, Comm, 0), false);
    QCOMPARE(looksOf(&upper), QStringLiteral("1 green portonline, 2 grey portnormal, 3 red offLinePort, 4 green portonline"));
    QCOMPARE(looksOf(&lower),
             QStringLiteral("2 green backPortEnable, 1 green portonline, 4 green icon_backSucess, 3 green portonline"));
    // The model changes under the pictures: they hold no record of it.
    deliver(&controller, Comm, {}, {});
    QVERIFY(!upper.grab().isNull());
}

// One widget goes through three roles in turn, so nothing of the earlier role may remain. Role 0
// uses the master pictures and role 1 the backup ones for the same results. Role 255 is neither:
// the ports turn grey whatever their results, and the role button is disabled but keeps the backup
// picture.
void TestMonitorhubDevices::hotBackupRole()
{
    DeviceWidget widget(nullptr, 4);
    Device d{0, 0x6106, 3, 0, {1, 0, 1}, {3}};
    std::unique_ptr<DeviceModelData> master(makeDevice(Comm, d));
    widget.showHotBackupDevice(master.get());
    QVERIFY(widget.roleButton()->styleSheet().contains(QLatin1String("mainDevice_normal")));
    QCOMPARE(looksOf(&widget), QStringLiteral("1 green portonline, 2 grey portnormal, 3 red offLinePort"));
    d.role = 1;
    std::unique_ptr<DeviceModelData> backup(makeDevice(Comm, d));
    widget.showHotBackupDevice(backup.get());
    QVERIFY(widget.roleButton()->styleSheet().contains(QLatin1String("backDevice_normal")));
    QCOMPARE(looksOf(&widget),
             QStringLiteral("1 green backPortEnable, 2 grey netportBackupNormal, 3 green icon_backSucess"));
    d.role = 255;
    std::unique_ptr<DeviceModelData> none(makeDevice(Comm, d));
    widget.showHotBackupDevice(none.get());
    QVERIFY(widget.roleButton()->styleSheet().contains(QLatin1String("backDevice_normal")));
    QCOMPARE(looksOf(&widget), QStringLiteral("1 grey portnormal, 2 grey portnormal, 3 grey portnormal"));
    QVERIFY(!widget.roleButton()->isEnabled());
    widget.updateLanguage();
    QVERIFY(!widget.roleButton()->toolTip().isEmpty());
}

void TestMonitorhubDevices::sceneShowsOneType()
{
    StatusModelController controller;
    Device master{0, 0x6106, 4, 255, {}, {}};
    Device backup{1, 0x6106, 4, 255, {}, {}};
    deliver(&controller, Comm, {master, backup}, parseLinks("0:0>1:0 0:3>1:3"));
    DeviceScene scene(&controller);
    scene.initItems();
    scene.setSceneRect(0, 0, 600, 400);
    // Type 3 draws two devices, but showDevice takes one; the partner has to be set beforehand.
    scene.setSlaveDevice(deviceOf(&controller, Comm, 1));
    // items() also returns hidden items, so this counts what is seen, while countOf below counts
    // what exists.
    auto visibleOf = [&scene](int type) {
        int n = 0;
        for (QGraphicsItem* item : scene.items()) {
            if (item->type() == type && item->isVisible())
                ++n;
        }
        return n;
    };
    auto countOf = [&scene](int type) {
        int n = 0;
        for (QGraphicsItem* item : scene.items())
            n += item->type() == type;
        return n;
    };
    // Shown twice so that lines or groups left over from the first call would double the counts
    // below.
    for (int round = 0; round < 2; ++round)
        scene.showDevice(3, deviceOf(&controller, Comm, 0));
    QCOMPARE(countOf(GroupItem::Type), 1);
    QCOMPARE(countOf(LineItem::Type), 4);
    QCOMPARE(visibleOf(MonitorDeviceitem::Type), 2);
    const QList<LineItem*> lines = scene.groupItem()->lineItems();
    QCOMPARE(lines.at(0)->isVisible(), true);
    // A line exists for each of the 4 ports, but only linked ones are visible: the links use port
    // indexes 0 and 3.
    QCOMPARE(lines.at(1)->isVisible(), false);
    QCOMPARE(lines.at(3)->isVisible(), true);
    // The lower picture stands 30 under the upper one, which leaves room for the port lines: 5 +
    // 127 + 30 = 162.
    QCOMPARE(scene.lowerItem()->pos(), QPointF(195, 5 + 127 + 30));
    QCOMPARE(scene.sceneRect().height(), 300.0);

    scene.showDevice(1, deviceOf(&controller, Comm, 0));
    QCOMPARE(visibleOf(MonitorDeviceitem::Type), 1);
    QVERIFY(scene.item(1)->isVisible());
    QCOMPARE(visibleOf(GroupItem::Type) + visibleOf(LineItem::Type), 0);

    // 5 is not a picture type, so everything is hidden and nothing takes its place.
    scene.showDevice(5, deviceOf(&controller, Comm, 0));
    QCOMPARE(visibleOf(MonitorDeviceitem::Type), 0);

    // A picture wider than the scene widens it; a narrower one leaves it.
    configureSources(&controller, 0x6106, {0, 1, 2, 3, 4, 16, 17, 18, 19});
    scene.setSceneRect(0, 0, 600, 400);
    scene.showDevice(0, deviceOf(&controller, Comm, 0));
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 752, 400));
    QCOMPARE(scene.item(0)->boundingRect().width(), 752.0);
    configureSources(&controller, 0x6106, {0});
    scene.showDevice(0, deviceOf(&controller, Comm, 0));
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 752, 400));
}

// Role 0 or 1 decides before the links are looked at; with 255 the links choose. None gives type
// 1, links inside the device type 2 whatever their pattern, links to another device type 3. In the
// last row the partner, device 4, is not delivered, so the page reports type 3 but the scene falls
// back to picture 1.
void TestMonitorhubDevices::pageChoosesType_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("links");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("shown"); // which picture shows; 5 the lower pair picture
    QString standard;
    for (int p = 0; p < 8; ++p)
        standard += QStringLiteral("0:%1>0:%2 ").arg(p).arg(p + 8);
    QTest::newRow("role 0") << 0 << 0 << standard << 4 << 4;
    QTest::newRow("role 1") << 0 << 1 << "" << 4 << 4;
    QTest::newRow("no links") << 0 << 255 << "" << 1 << 1;
    QTest::newRow("standard in-device") << 0 << 255 << standard << 2 << 2;
    QTest::newRow("custom in-device") << 0 << 255 << "0:0>0:9" << 2 << 2;
    QTest::newRow("main of a pair") << 0 << 255 << "0:0>1:0" << 3 << 3;
    QTest::newRow("backup of a pair") << 1 << 255 << "0:0>1:0" << 3 << 3;
    QTest::newRow("partner missing") << 0 << 255 << "0:0>4:0" << 3 << 1;
}

void TestMonitorhubDevices::pageChoosesType()
{
    QFETCH(int, current);
    QFETCH(int, role);
    QFETCH(QString, links);
    QFETCH(int, type);
    QFETCH(int, shown);
    StatusModelController controller;
    // Only the device being shown gets the row's role; the other stays at 255.
    Device a{0, 0x6106, 16, current == 0 ? role : 255, {}, {}};
    Device b{1, 0x6106, 16, current == 1 ? role : 255, {}, {}};
    deliver(&controller, Comm, {a, b}, parseLinks(links));
    DeviceSourceAndPortInfoWidget page(&controller);
    page.resize(800, 500);
    page.show();
    page.setDeviceModelData(deviceOf(&controller, Comm, current));
    // Starting from the input sources makes the backup button a real change of page.
    page.setInputSourcePage(true);
    page.slot_backUpBtnClicked();
    QCOMPARE(page.displayType(), type);
    QVERIFY(page.scene()->item(shown)->isVisible());
    if (shown == 3) {
        QVERIFY(page.scene()->lowerItem()->isVisible());
        // The main device is always the upper picture.
        QCOMPARE(page.scene()->picture(3)->titleText(), QStringLiteral("COM3-TS-S16F-1"));
        QCOMPARE(page.scene()->lowerPicture()->titleText(), QStringLiteral("COM3-TS-S16F-2"));
    }
    if (type == 3) {
        page.resize(900, 500);
        // Lets the layout hand the new size to the view before the scene rectangle is compared
        // with it. The scene follows the view's width less 30, while its height stays 300 for type
        // 3.
        QCoreApplication::processEvents();
        QCOMPARE(page.scene()->sceneRect().height(), 300.0);
        QCOMPARE(page.scene()->sceneRect().width(), page.view()->width() - 30.0);
    }
    // The input-source button while that page shows does nothing.
    page.slot_inputSourceBtnClicked();
    QCOMPARE(page.displayType(), 0);
    const QRectF rect = page.scene()->sceneRect();
    page.slot_inputSourceBtnClicked();
    QCOMPARE(page.scene()->sceneRect(), rect);
}

// Takes the page through loss and return of its device. Each grab() forces a full repaint, so a
// picture still pointing at a replaced model record would be used at that moment, not just kept.
void TestMonitorhubDevices::deviceGoneWhileShown()
{
    StatusModelController controller;
    Device master{0, 0x6106, 4, 255, {1, 1, 1, 1}, {}};
    Device backup{1, 0x6106, 4, 255, {1, 1, 1, 1}, {}};
    deliver(&controller, Comm, {master, backup}, parseLinks("0:0>1:0 0:1>1:1 0:2>1:2 0:3>1:3"));
    DeviceSourceAndPortInfoWidget page(&controller);
    page.resize(800, 500);
    page.show();
    page.setDeviceModelData(deviceOf(&controller, Comm, 0));
    page.setInputSourcePage(true);
    page.slot_backUpBtnClicked();
    QCOMPARE(page.displayType(), 3);
    QVERIFY(!page.view()->grab().isNull());

    // A notification without the device, then one without the comm port:
    // the page keeps its copy, draws from nothing freed.
    deliver(&controller, Comm, {backup}, {});
    page.updateDeviceInfo();
    QVERIFY(!page.view()->grab().isNull());
    deliver(&controller, QStringLiteral("COM9"), {}, {});
    page.updateDeviceInfo();
    // Switching pages rebuilds the pictures from the device the page holds, now that the model has
    // none under this port.
    page.slot_inputSourceBtnClicked();
    page.slot_backUpBtnClicked();
    QVERIFY(!page.view()->grab().isNull());
    QCOMPARE(page.currentDevice()->getDeviceId(), 0);

    // The device comes back with port 2 redundant: the next update shows it.
    master.redundant = {2};
    backup.redundant = {2};
    deliver(&controller, Comm, {master, backup}, parseLinks("0:0>1:0 0:1>1:1 0:2>1:2 0:3>1:3"));
    page.updateDeviceInfo();
    QCOMPARE(page.displayType(), 3);
    // Index 1 is port 2. Each port is linked to the same port of the partner, so the lower row
    // keeps its plain order and both pictures show number 2.
    QCOMPARE(lookOf(page.scene()->picture(3)->portWidgets().at(1)), QStringLiteral("2 red offLinePort"));
    QCOMPARE(lookOf(page.scene()->lowerPicture()->portWidgets().at(1)), QStringLiteral("2 green icon_backSucess"));
}

// Makes a main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a .cpp, not in a header.
QTEST_MAIN(TestMonitorhubDevices)
#include "tst_monitorhub_devices.moc"
