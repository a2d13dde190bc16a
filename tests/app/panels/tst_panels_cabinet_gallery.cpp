// Screenshots of the cabinet pane (a wired cabinet, a group), its
// receiving-card information and the port-load drawer, in Chinese and in
// English, saved into the gallery folder of the build tree. The drawer
// shows the devices and port counts the rig reports.

#include "fixtures/AdapterTestSupport.h"
#include "fixtures/GallerySupport.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetPropertyFrame.h"
#include "DeviceBaseInfo.h"
#include "PortLoadControls.h"
#include "StyleHelper.h"

#include <QApplication>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The gallery subfolder for every picture of these tests.
const QString Area = QStringLiteral("panels");

// A sending card of the given model with one chain of chainCount receiving cards on output 0. The
// names "rc" and model have to be keys of the models object in rigText().
QJsonObject sender(const QString& model, int chainCount)
{
    return QJsonObject{{QStringLiteral("model"), model},
                       {QStringLiteral("chains"),
                        QJsonArray{QJsonObject{{QStringLiteral("out"), 0}, {QStringLiteral("model"), QStringLiteral("rc")},
                                               {QStringLiteral("count"), chainCount}}}}};
}

// COM3: a 6-port sending card; COM4: a 1-port one.
QByteArray rigText()
{
    // The keys are the names the device list refers to. The model ids have to agree with the
    // capability models in portLoads(), through which the adapter learns the port counts.
    const QJsonObject models{
        {QStringLiteral("sc6"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                            {QStringLiteral("modelId"), QStringLiteral("0x0101")},
                                            {QStringLiteral("ports"), 6}}},
        {QStringLiteral("sc1"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("sender")},
                                            {QStringLiteral("modelId"), QStringLiteral("0x0102")},
                                            {QStringLiteral("ports"), 1}}},
        {QStringLiteral("rc"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                           {QStringLiteral("modelId"), QStringLiteral("0x4101")}}},
    };
    // One sending card on each port: the 6-port card with two receiving cards, the 1-port card
    // with one.
    const QJsonArray ports{QJsonObject{{QStringLiteral("name"), QStringLiteral("COM3")},
                                       {QStringLiteral("devices"), QJsonArray{sender(QStringLiteral("sc6"), 2)}}},
                           QJsonObject{{QStringLiteral("name"), QStringLiteral("COM4")},
                                       {QStringLiteral("devices"), QJsonArray{sender(QStringLiteral("sc1"), 1)}}}};
    return QJsonDocument(QJsonObject{{QStringLiteral("models"), models}, {QStringLiteral("ports"), ports}}).toJson();
}

// The right-hand container of the main window: the given frames stacked.
std::unique_ptr<QWidget> stackFrames(const QList<QWidget*>& frames)
{
    // The host becomes the parent of the frames and would delete them with itself. A frame that
    // lives on the stack therefore has to be taken out again before the host goes.
    auto host = std::make_unique<QWidget>();
    host->setStyleSheet(QStringLiteral("QWidget{background:rgb(48,50,56);}"));
    auto* layout = new QVBoxLayout(host.get());
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 0, 0);
    int height = 0;
    for (QWidget* frame : frames) {
        layout->addWidget(frame);
        // addWidget() gives the frame a new parent, which hides it, so it is shown again
        // explicitly.
        frame->show();
        // Heights are added up once, as they are now, so a frame has to be filled and its sections
        // opened before it is stacked. Two frames of 200 and 119 give a host of 329.
        height += frame->height();
    }
    // Takes up the 10 spare pixels, which would otherwise stretch the frames.
    layout->addStretch();
    // Less the left margin of 5, this leaves the frames a width of 325.
    host->setFixedSize(330, height + 10);
    return host;
}

} // namespace

// The environment and the style sheet are set up once; shots() then runs for each language and
// calls one helper per subject. The helpers build their own panes and depend on each other for
// nothing but the installed language. Only portLoads() needs a rig and the adapter; the others are
// filled with fixed values.
class TestPanelsCabinetGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shots_data() { gallery::addLanguageRows(); }
    void shots();

private:
    void wiredCabinet(const QString& suffix);
    void group(const QString& suffix);
    void advanceInfo(const QString& suffix);
    void portLoads(const QString& suffix);

    AdapterTest::Environment m_env;
    // Holds the capability files for portLoads(). As a member it lasts for all languages, and the
    // folder is removed along with the test object.
    QTemporaryDir m_capsDir;
    gallery::Language m_language;
};

void TestPanelsCabinetGallery::initTestCase()
{
    // The environment comes first, and a failure here ends the whole test before any picture is
    // taken.
    QVERIFY(m_env.setUp());
    qApp->setStyleSheet(StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css")));
}

void TestPanelsCabinetGallery::shots()
{
    QFETCH(QString, language);
    QVERIFY2(m_language.install(language), qPrintable(language));
    const QString suffix = gallery::suffixOf(language);
    // A failed check returns only from its helper, so the other pictures are still taken and the
    // language is still reset at the end.
    wiredCabinet(suffix);
    group(suffix);
    advanceInfo(suffix);
    portLoads(suffix);
    m_language.install(QString());
}

// Fills the pane as for one wired cabinet, takes the picture and then measures the mapping row,
// where longer translated texts could push controls over each other or past the edge.
void TestPanelsCabinetGallery::wiredCabinet(const QString& suffix)
{
    CabinetPropertyFrame pane;
    pane.retranslateUI();
    pane.setGroupPropertyShown(true);
    pane.setCabinetPositionXEnabled(true);
    pane.setCabinetPositionYEnabled(true);
    pane.setCabinetPositionVisible(true);
    pane.setCabinetFreeRotationVisible(true);
    pane.setManufacturerText(QStringLiteral("Tessmate"));
    pane.setCabinetTypeText(QStringLiteral("Indoor_500x500"));
    pane.setCabinetSpecInfo(1, QStringLiteral("Tessmate"), QStringLiteral("Indoor_500x500"), 7.5f, 180, 220, 128, 128,
                            500, 500, 3.9f);
    pane.setDeviceText(QStringLiteral("COM3-0"));
    pane.setCommPortText(QStringLiteral("COM3"));
    pane.setConnectInfo(0, 1, 3);
    pane.setMappingPositionX(QStringLiteral("128"));
    pane.setMappingPositionY(QStringLiteral("256"));
    pane.setCabinetPositionX(640);
    pane.setCabinetPositionY(384);
    pane.setCabinetPropertyShown(true);
    pane.setCabinetAngle(90);
    // The centre matches the position and size set above: 640 + 128 / 2 = 704 and 384 + 128 / 2 =
    // 448.
    pane.setCabinetRotationCenter(QPointF(704.0, 448.0));
    pane.hideBeacon();
    CabinetAdvanceInfoFrame* info = pane.getCabinetAdvanceInfoFrame();
    info->setProgramInfo({ScannerBoardFirmwareInfo(QStringLiteral("FPGA"), QStringLiteral("2.1.0.3"),
                                                   QStringLiteral("Release_build")),
                          ScannerBoardFirmwareInfo(QStringLiteral("MCU"), QStringLiteral("1.4.0.7"), QString())});
    info->setSerialNumber(QStringLiteral("00A1B2C3"));
    // The three parts belong to the pane and move into the host for the picture. The host is
    // declared after the pane, so it is destroyed first.
    auto host = stackFrames({pane.getCabinetPropertyWidget(), pane.getTestDisplayWidget(), info});
    gallery::saveShot(host.get(), Area, QStringLiteral("cabinet_pane_%1.png").arg(suffix));

    // The mapping row, advanced link included, fits the section with room
    // for the scroll bar the main window lays over its right edge, and no
    // control of it covers another.
    QWidget* section = pane.getCabinetPropertyWidget();
    QLabel* link = pane.getAdvancedMappingLink();
    // A label narrower than its size hint would cut its text.
    QVERIFY2(link->width() >= link->sizeHint().width(), qPrintable(suffix));
    // right() is the last pixel inside the link, x + width - 1. A link at x = 240 that is 60 wide
    // ends at 299, so the section has to be at least 315 wide.
    QVERIFY2(link->geometry().right() + 16 <= section->width(),
             qPrintable(QStringLiteral("%1: link ends at %2 of %3").arg(suffix).arg(link->geometry().right()).arg(section->width())));
    QList<QWidget*> row;
    // Only direct children, since their geometry is in the section's own coordinates, like the
    // link's.
    for (QWidget* child : section->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // A control belongs to the row if its vertical centre equals the link's. isVisible() also
        // needs every parent to be shown, so hidden alternatives drop out.
        if (child->isVisible() && child->geometry().center().y() == link->geometry().center().y())
            row << child;
    }
    // findChildren() does not return the controls from left to right, and the check below compares
    // neighbours.
    std::sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    // With fewer controls the loop below would compare little or nothing and pass all the same.
    QVERIFY(row.size() >= 6);
    // Neighbours may touch but not overlap: a control at x = 10 with a width of 20 ends at 29, and
    // the next may start at 30.
    for (int i = 1; i < row.size(); ++i)
        QVERIFY2(row.at(i - 1)->geometry().right() < row.at(i)->x(),
                 qPrintable(QStringLiteral("%1: control %2 of the mapping row covers the next").arg(suffix).arg(i - 1)));
}

// Takes two pictures of one pane, first a single group and then several groups that differ. The
// host's size was fixed for the first one, so both pictures are equally large.
void TestPanelsCabinetGallery::group(const QString& suffix)
{
    CabinetPropertyFrame pane;
    pane.retranslateUI();
    pane.setGroupPropertyShown(true);
    pane.setGroupPositionX(320);
    pane.setGroupPositionY(200);
    pane.setGroupCenterX(820.5);
    pane.setGroupCenterY(450.25);
    pane.setGroupAngle(30);
    pane.setGroupName(QStringLiteral("Group 1"));
    pane.setGroupAngleDiffer(false);
    pane.setGroupColor(QColor(230, 112, 7));
    auto host = stackFrames({pane.getGroupPropertyWidget()});
    gallery::saveShot(host.get(), Area, QStringLiteral("group_pane_%1.png").arg(suffix));

    // Several groups whose angles differ: placeholders and the angle edit.
    pane.setMultipleGroupLayout(true);
    pane.setGroupCenterXVisible(false);
    pane.setGroupCenterYVisible(false);
    pane.setGroupPositionXVisible(false);
    pane.setGroupPositionYVisible(false);
    // The single group above was drawn with this off; here the angles disagree, so there is no
    // common angle to show.
    pane.setGroupAngleDiffer(true);
    gallery::saveShot(host.get(), Area, QStringLiteral("groups_differing_%1.png").arg(suffix));
}

void TestPanelsCabinetGallery::advanceInfo(const QString& suffix)
{
    CabinetAdvanceInfoFrame info;
    info.setProgramInfo({ScannerBoardFirmwareInfo(QStringLiteral("FPGA"), QStringLiteral("2.1.0.3"),
                                                   QStringLiteral("Release_build_with_a_long_remark")),
                         ScannerBoardFirmwareInfo(QStringLiteral("MCU"), QStringLiteral("1.4.0.7"),
                                                   QStringLiteral("Factory"))});
    // Opens the program list, so that both rows and the long remark are in the picture.
    info.slot_moreContentShow();
    info.setSerialNumber(QStringLiteral("00A1B2C3"));
    // Five modules in three rows and two columns: M-0004 starts the second column and its last
    // cell stays empty.
    info.setModuleRowCount(3);
    info.setModuleColumnCount(2);
    info.setModuleInfoVisible(true);
    info.setSmartModuleSerialNumbers({{0, QStringLiteral("M-0001")},
                                      {1, QStringLiteral("M-0002")},
                                      {2, QStringLiteral("M-0003")},
                                      {3, QStringLiteral("M-0004")},
                                      {4, QStringLiteral("M-0005")}});
    // Comes after the serial numbers, without which the section would open with no table, and
    // before stackFrames(), which reads the frame's height only once.
    info.slot_flashIDContentShow();
    auto host = stackFrames({&info});
    gallery::saveShot(host.get(), Area, QStringLiteral("advance_info_%1.png").arg(suffix));
    // info lives on the stack, and the host, declared later, is destroyed first. Still its child,
    // info would be deleted by the host and then destroyed a second time.
    info.setParent(nullptr);
}

// Reads the devices from a rig through the adapter, makes up a load for each of their ports and
// draws the drawer from that. The number of bars thus follows the reported port counts, while the
// loads are fixed numbers.
void TestPanelsCabinetGallery::portLoads(const QString& suffix)
{
    AdapterTest::InProcessRig rig;
    QString error;
    QVERIFY2(rig.load(rigText(), &error), qPrintable(error));
    // The adapter takes each device's port count from its model's description.
    AdapterTest::CapabilityModel six;
    // The model id keeps its default, which has to be the 0x0101 of the 6-port card.
    six.netPorts = 6;
    AdapterTest::CapabilityModel one;
    one.modelId = 0x0102;
    one.netPorts = 1;
    DeviceDataAdapter* adapter = rig.attach(AdapterTest::loadCapabilities(m_capsDir.path(), {six, one}));
    QVERIFY(adapter);
    QList<DeviceBaseInfo*> devices;
    // Fills the list with device objects that this method has to free; it does so once the loads
    // are built.
    adapter->updateDeviceList(&devices);
    QCOMPARE(devices.size(), 2);
    // 6 + 1, compared as a sum so that the order of the two devices does not matter.
    QCOMPARE(devices.at(0)->getPortCount() + devices.at(1)->getPortCount(), 7);

    // Each port loaded with 100000 pixels more than the last; the third port
    // is over its capacity.
    constexpr double Capacity = 659722.1875;
    QStringList keys;
    PortLoadMap loads;
    // qAsConst() keeps the loop from detaching the list, that is, from copying it.
    for (const DeviceBaseInfo* device : qAsConst(devices)) {
        // The middle part is made from the port count, giving S6 and S1. The same key goes into
        // keys and loads, so each key the drawer is given has its loads.
        const QString key = PortLoadControls::makeDeviceKey(device->getCommPortName(), QStringLiteral("S%1")
                                                                .arg(device->getPortCount()),
                                                            device->getDeviceID());
        keys << key;
        QList<PortLoadData> list;
        // Ports count from 0, so port == 2 is the third: 1920 * 540 = 1036800, above the capacity.
        // The largest of the others is port 5 with 600000, which stays below it.
        for (int port = 0; port < device->getPortCount(); ++port)
            list.append(PortLoadData{port == 2 ? 1920 * 540 : 100000 * (port + 1), Capacity});
        loads.insert(key, list);
    }
    // From here on only keys and loads are used, and these hold strings and numbers, no pointers
    // to the devices.
    qDeleteAll(devices);

    QWidget panel;
    panel.setStyleSheet(QStringLiteral("QWidget{background:rgb(48,50,56);}"));
    panel.setFixedWidth(1060);
    auto* layout = new QGridLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // Created with the panel as its parent, which deletes it, so it needs no delete here.
    auto* drawer = new PortLoadControls(&panel);
    // The main window's caption word for the rows.
    drawer->setPortText(suffix == QLatin1String("zh") ? QStringLiteral("输出口") : QStringLiteral("Output"));
    drawer->setDeviceKeys(keys);
    drawer->createItems(loads);
    // The panel's 1060 less 20 leaves the drawer 1040.
    drawer->setControlsWidth(panel.width() - 20);
    layout->addWidget(drawer, 0, 0);
    // Read after the rows are created and the width is set, so that the panel is as high as the
    // filled drawer.
    panel.setFixedHeight(drawer->height());
    gallery::saveShot(&panel, Area, QStringLiteral("port_load_%1.png").arg(suffix));
    // Every language row builds a rig of its own, so this one lets go of the adapter before the
    // next is attached.
    rig.detach();
}

// Creates the QApplication on which initTestCase() sets the style sheet.
QTEST_MAIN(TestPanelsCabinetGallery)
#include "tst_panels_cabinet_gallery.moc"
