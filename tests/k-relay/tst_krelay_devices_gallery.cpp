// Screenshots of the plug-in's device list for eyes, in Chinese and in
// English: the list pane with three ports (one partly checked) and the
// new-device notice, and the add-device dialog; saved into the gallery folder.

#include "BrowseDeviceTreeWidget.h"
#include "BrowseDeviceWidget.h"
#include "CheckBoxEx.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "DrawItemContentKrelay.h"
#include "DrawerItem.h"
#include "KRelayGlobals.h"
#include "NewTableWidget.h"
#include "addDeviceDialog.h"
#include "BrowseInfoPreviewWidget.h"
#include "Color.h"
#include "DeviceSendCardAssociateBase.h"
#include "MonitorProperty.h"
#include "infoParas.h"
#include "sendProperty.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

QString galleryPath(const QString& file)
{
    QDir().mkpath(QStringLiteral(TESSMATE_GALLERY_DIR));
    return QDir(QStringLiteral(TESSMATE_GALLERY_DIR)).filePath(file);
}

void saveShot(QWidget* widget, const QString& file)
{
    const QPixmap shot = widget->grab();
    QVERIFY2(shot.save(galleryPath(file)), qPrintable(galleryPath(file)));
    const QImage image = QImage(galleryPath(file)).convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() > 8, qPrintable(file + ": nearly flat picture"));
}

} // namespace

class tst_krelay_devices_gallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void devicePane_data();
    void devicePane();
    void addDialog_data();
    void addDialog();
    void infoPage_data();
    void infoPage();

private:
    void language(const QString& lang);

    std::vector<std::unique_ptr<DeviceCapability>> m_models;
    QTranslator m_english;
};

void tst_krelay_devices_gallery::initTestCase()
{
    const char* names[3] = {"VP-1103", "VP-1104", "VP-1107"};
    const int ids[3] = {0x1103, 0x1104, 0x1107};
    DeviceDataAdapterForKrelay::CapabilityMap caps;
    for (int i = 0; i < 3; ++i) {
        auto model = std::make_unique<DeviceCapability>();
        model->ModelID = ids[i];
        model->Name = QString::fromLatin1(names[i]);
        model->Country = 2;
        model->Version = 1.0;
        caps.insert({1.0, ids[i]}, model.get());
        m_models.push_back(std::move(model));
    }
    DeviceDataAdapterForKrelay::getInstance()->setDeviceCapabilityMap(caps);
    QVERIFY(m_english.load(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang/K-Relay_en.qm")));
}

void tst_krelay_devices_gallery::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
    DeviceDataAdapterForKrelay::deleteInstance();
    KRelayGlobals::setOnline(false);
}

void tst_krelay_devices_gallery::language(const QString& lang)
{
    QCoreApplication::removeTranslator(&m_english);
    if (lang == QLatin1String("en"))
        QCoreApplication::installTranslator(&m_english);
}

void tst_krelay_devices_gallery::devicePane_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("zh") << "zh";
    QTest::newRow("en") << "en";
}

void tst_krelay_devices_gallery::devicePane()
{
    QFETCH(QString, lang);
    language(lang);
    KRelayGlobals::setOnline(false);
    BrowseDeviceTreeWidget::DeviceMap map;
    QList<DeviceBaseInfo> devices;
    const int counts[3] = {1, 3, 2};
    for (int port = 0; port < 3; ++port) {
        for (int id = 0; id < counts[port]; ++id) {
            const DeviceBaseInfo device(m_models[size_t(port)]->ModelID, QStringLiteral("COM%1").arg(port + 3),
                                        static_cast<signed char>(id), true, 8);
            auto* record = new DeviceSendCardParas(device, false);
            record->setDeviceCapability(m_models[size_t(port)].get());
            record->setAvailable(port == 1 && id != 1);
            map[device.getCommPortName()].insert(id, record);
            devices << device;
        }
    }
    DeviceDataAdapterForKrelay::getInstance()->setDeviceList(devices);
    {
        BrowseDeviceWidget pane(map, 324, 700, nullptr);
        pane.setUpdateEnabled(true);
        pane.updateLanguage(lang == QLatin1String("en") ? QStringLiteral("English(en)") : QString::fromUtf8("中文(zh-cn)"));
        pane.slotUpdateDeviceChange(map);
        KRelayGlobals::setOnline(true);
        pane.updateWidgetUI();
        pane.slotDeviceHaveAdded(true);
        pane.resize(340, 700);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QCOMPARE(pane.deviceTree()->entries().size(), 3);
        saveShot(&pane, QStringLiteral("krelay_devicepane_%1.png").arg(lang));
    }
    KRelayGlobals::setOnline(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& port : qAsConst(map))
        qDeleteAll(port);
}

void tst_krelay_devices_gallery::addDialog_data()
{
    devicePane_data();
}

void tst_krelay_devices_gallery::addDialog()
{
    QFETCH(QString, lang);
    language(lang);
    addDeviceDialog dialog(nullptr);
    dialog.updateLanguage(lang == QLatin1String("en") ? QStringLiteral("English(en)") : QString::fromUtf8("中文(zh-cn)"));
    QMap<DeviceCapabilityKey, DeviceCapability*> caps;
    for (const auto& model : m_models)
        caps.insert({1.0, model->ModelID}, model.get());
    dialog.setDeviceList({DeviceBaseInfo(0x1103, "COM7", 2, true, 8), DeviceBaseInfo(0x1103, "COM7", 0, true, 8),
                          DeviceBaseInfo(0x1103, "COM7", 1, true, 8), DeviceBaseInfo(0x1107, "COM9", 0, true, 8)},
                         caps);
    dialog.table()->selectRow(0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    saveShot(&dialog, QStringLiteral("krelay_adddevice_%1.png").arg(lang));
}

void tst_krelay_devices_gallery::infoPage_data()
{
    devicePane_data();
}

void tst_krelay_devices_gallery::infoPage()
{
    QFETCH(QString, lang);
    language(lang);
    KRelayGlobals::setOnline(true);
    DeviceCapability model;
    model.ModelID = 0x1103;
    model.Name = QStringLiteral("VP-1103");
    model.m_monitorProperty->Temperature = true;
    model.m_monitorProperty->Voltage = true;
    model.m_color->Brightness = true;
    model.m_sendProperty->setNetCount(9);
    model.m_sendProperty->setFibreCount(2);
    DeviceSendCardParas record(DeviceBaseInfo(0x1103, "COM5", 0, true, 9), false);
    record.setDeviceCapability(&model);
    infoParas* info = record.getInfoParas();
    info->setResolutionWidth(1920);
    info->setResolutionHeight(1080);
    QMap<int, QPair<int, bool>> states;
    for (int i = 0; i < 9; ++i)
        states.insert(i, {i % 3 == 0 ? 1 : i % 3 == 1 ? 0 : 17, i == 4});
    info->setOutputPortStateMap(states);
    info->setFibrePortStateMap({{0, 1}, {1, 0}});
    info->setTemperature(85.1);
    info->setVoltage(5.0);
    info->setBrightness(80);
    BrowseInfoPreviewWidget page(nullptr);
    page.updateLanguage();
    DeviceSendCardAssociateBase handle;
    handle.setParas(&record);
    page.slotCurrentDeviceChange(&handle);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.temperatureLabel()->styleSheet().contains(QStringLiteral("color:red")));
    saveShot(&page, QStringLiteral("krelay_infopage_%1.png").arg(lang));
    KRelayGlobals::setOnline(false);
}

QTEST_MAIN(tst_krelay_devices_gallery)
#include "tst_krelay_devices_gallery.moc"
