// Pictures of the sending-device pane and the version page for eyes, in
// Chinese and in English: the pane's overview with ports of every kind and
// devices in every status, its detail, collapsed, and the version page
// filled with sending devices and receiving cards.
#include "DeviceFixture.h"

#include "ButtonWithLine.h"
#include "CardBasicInformation.h"
#include "DeviceMonitorInfoWidget.h"
#include "DeviceMonitorWidget.h"
#include "DeviceScanCardBase.h"
#include "FirmwareVersionInfo.h"
#include "LoadDeviceScanCardXml.h"
#include "MonitorHubStyle.h"
#include "PaintPushButton.h"
#include "ProgramModelData.h"
#include "VersionInfo.h"
#include "fixtures/GallerySupport.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace monitorhub;

using namespace devicefixture;

namespace {

// Three comm ports: serial, USB and network, with devices in status 0-3.
void deliverPane(StatusModelController* controller)
{
    SendCardModelData model;
    QMap<QString, SendCardPortModelData*> map;
    const QList<QPair<QString, QList<int>>> ports{{QStringLiteral("COM3"), {0, 1, 3}},
                                                  {QStringLiteral("USB1"), {2}},
                                                  {QStringLiteral("192.168.0.10"), {0, 0}}};
    for (const auto& p : ports) {
        auto* port = new SendCardPortModelData;
        port->setStrCommPortName(p.first);
        QList<DeviceModelData*> records;
        // The index restarts at 0 on every port, so a device is known only by port name and index
        // together. The lists hold 3, 1 and 2 devices, and devicePane() counts on that total of 6.
        for (int i = 0; i < p.second.size(); ++i) {
            Device d{i, 0x6106, 4, 255, {1, 1, 1, 1}, {}};
            DeviceModelData* device = makeDevice(p.first, d);
            device->setDeviceStatusValue(p.second.at(i));
            records << device;
        }
        port->setListModelSendCardUnit(records);
        map.insert(p.first, port);
    }
    model.setMapModelSendCardPort(map, false);
    controller->setSendCardModelData(&model);
}

// Builds one version entry. Each program needs at least a name and a version, since at(0) and
// at(1) must exist. The third text may be left out, because value(2) then gives an empty string.
FirmwareVersionInfo* version(int type, const QString& name, int device, int model, int port, int connect,
                             const QList<QStringList>& programs)
{
    auto* info = new FirmwareVersionInfo;
    info->setDeviceType(type);
    info->setDeviceName(name);
    info->setStePortName(QStringLiteral("COM3"));
    info->setIDeviceID(device);
    info->setINetPortID(port);
    info->setIConnectID(connect);
    info->setModeID(model);
    QList<ProgramModelData*> list;
    for (const QStringList& p : programs)
        list << new ProgramModelData(p.at(0), p.at(1), p.value(2));
    info->setListProgramInfo(list);
    return info;
}

void deliverVersions(StatusModelController* controller)
{
    auto* catalogue = new LoadDeviceScanCardXml;
    auto* base = new DeviceScanCardBase;
    CardBasicInformation basic;
    basic.setName(QStringLiteral("TS-R5"));
    base->setBasicInformation(basic);
    // The only model in the catalogue is 0x45. An entry with another model finds no name here,
    // which the last card below uses.
    catalogue->setMapDeviceScanCardBase({{0x45, base}});
    controller->setLoadDeviceScanCard(catalogue);

    QList<FirmwareVersionInfo*> entries;
    // The three sending devices have three programs, one and none, so the picture shows rows of
    // different heights of content, the empty list included.
    entries << version(0, QStringLiteral("Lobby"), 0, 0x6106, 0, 0,
                       {{"FPGA", "V4.1", "main FPGA"}, {"MCU", "V1.0", "controller"}, {"Bootloader", "V0.9"}});
    entries << version(0, QStringLiteral("Hall"), 1, 0x6106, 0, 0, {{"FPGA", "V4.2"}});
    entries << version(0, QStringLiteral("Stage"), 2, 0x6106, 0, 0, {});
    // Six cards over two ports: i / 3 gives port 0, 0, 0, 1, 1, 1 and i % 3 gives connection 0, 1,
    // 2, 0, 1, 2. Only the last, port 1 and connection 2, has model 0x1234.
    for (int i = 0; i < 6; ++i)
        entries << version(1, QString(), 0, i == 5 ? 0x1234 : 0x45, i / 3, i % 3, {{"FPGA", "V2.0"}, {"MCU", "V1.3"}});
    controller->setListFirmwareVersionInfo(entries, false);
}

} // namespace

class TestMonitorhubPaneGallery : public QObject
{
    Q_OBJECT
private slots:
    void devicePane_data();
    void devicePane();
    void versionPage_data();
    void versionPage();
};

void TestMonitorhubPaneGallery::devicePane_data()
{
    gallery::addLanguageRows();
}

void TestMonitorhubPaneGallery::devicePane()
{
    QFETCH(QString, language);
    gallery::Language translation;
    QVERIFY(translation.install(language));
    const QString suffix = gallery::suffixOf(language);

    // Declared before the window because locals are destroyed in reverse order: the window and the
    // pane it owns go first, while the controller they point to still exists.
    StatusModelController controller;
    deliverPane(&controller);
    QWidget window;
    window.setStyleSheet(MonitorHubStyle::readSheet());
    window.resize(1200, 340);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pane = new DeviceMonitorWidget(&controller, &window);
    layout->addWidget(pane);
    pane->updateLanguage();
    pane->rebuild();
    gallery::saveShot(&window, QStringLiteral("monitorhub"), QStringLiteral("pane_overview_%1.png").arg(suffix));
    // 3 on COM3, 1 on USB1 and 2 on the network port. A port or device lost in the rebuild fails
    // here, not only in the picture.
    QCOMPARE(pane->deviceRows()->deviceButtons().size(), 6);

    pane->slot_buttonWithLineClicked(QStringLiteral("COM3"), 0);
    QVERIFY(pane->isDetailShown());
    gallery::saveShot(&window, QStringLiteral("monitorhub"), QStringLiteral("pane_detail_%1.png").arg(suffix));
    pane->inputSourceButton()->click();
    gallery::saveShot(&window, QStringLiteral("monitorhub"), QStringLiteral("pane_sources_%1.png").arg(suffix));

    pane->shrinkButton()->click();
    QVERIFY(pane->isCollapsed());
    // The collapse changes the pane's height limits, but the window learns of them only through
    // its layout. Activating it at once lets the following resize go down to 30 instead of
    // stopping at the old minimum.
    window.layout()->activate();
    window.resize(1200, 30);
    QCOMPARE(pane->height(), 30);
    gallery::saveShot(&window, QStringLiteral("monitorhub"), QStringLiteral("pane_collapsed_%1.png").arg(suffix));
}

void TestMonitorhubPaneGallery::versionPage_data()
{
    gallery::addLanguageRows();
}

void TestMonitorhubPaneGallery::versionPage()
{
    QFETCH(QString, language);
    gallery::Language translation;
    QVERIFY(translation.install(language));

    StatusModelController controller;
    // The controller is filled before the page is made, and no notification is sent afterwards, so
    // what the picture shows comes from the data already there.
    deliverVersions(&controller);
    QWidget window;
    window.setStyleSheet(MonitorHubStyle::readSheet());
    window.resize(1300, 900);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new VersionInfo(&controller, &window);
    layout->addWidget(page);
    page->updateLanguage();
    gallery::saveShot(&window, QStringLiteral("monitorhub"),
                      QStringLiteral("versions_%1.png").arg(gallery::suffixOf(language)));
}

// Supplies main() with an application object, which widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestMonitorhubPaneGallery)
#include "tst_monitorhub_panegallery.moc"
