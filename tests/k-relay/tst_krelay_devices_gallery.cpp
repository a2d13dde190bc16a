// Screenshots of the plug-in's device list and lower pane for eyes, in
// Chinese and in English: the list pane with three ports (one partly checked)
// and the new-device notice, the add-device dialog, the information page, the
// control page, the preset page and its two dialogs, the lower pane's tabs;
// saved into the gallery's k-relay folder.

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
#include "BrowseInfoConrtolWidget.h"
#include "BrowseInfoPreviewWidget.h"
#include "BrowseInfoTemplateDialogs.h"
#include "BrowseInfoTemplateWidget.h"
#include "BrowseInfoWidget.h"
#include "CabinetButton.h"
#include "DualDVIInput.h"
#include "TableWidgetEx.h"
#include "TemplateProperty.h"
#include "UDiskParas.h"
#include "controlParas.h"
#include "inputProperty.h"
#include "outputParas.h"
#include "templateParas.h"
#include <QComboBox>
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

using namespace krelay;

namespace {

// Builds device models and records by hand, feeds them to one widget at a time, and saves a grab
// of the shown widget as a PNG. The tests are data driven: a row names the language, language()
// swaps the translator before the widget is built, and the row's language goes into the file name.
// The checks on a picture are light, namely that it was written and is not nearly flat; a few
// tests also check a widget state first. The models registered in initTestCase() are shared with
// the adapter by raw pointer and stay alive until it is deleted in cleanupTestCase().
QString galleryPath(const QString& file)
{
    // The folder macro is joined to the suffix by the compiler, so it has to be defined as a
    // string literal.
    const QString folder = QStringLiteral(TESSMATE_GALLERY_DIR "/k-relay");
    // mkpath() creates missing parents and also succeeds when the folder exists, so it can run for
    // each picture.
    QDir().mkpath(folder);
    return QDir(folder).filePath(file);
}

// Checks the file read back from disk, not the grabbed pixmap, so an unreadable picture fails as
// well: a null image has no pixels and yields no colours. A failed check returns from this
// function alone; the calling test runs on to its own clean-up and is still marked as failed.
void saveShot(QWidget* widget, const QString& file)
{
    const QPixmap shot = widget->grab();
    QVERIFY2(shot.save(galleryPath(file)), qPrintable(galleryPath(file)));
    // A fixed format without alpha makes pixels comparable as plain colours.
    const QImage image = QImage(galleryPath(file)).convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    // Every second row and column is enough to judge the picture and reads about a quarter of the
    // pixels.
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
    void controlPage_data();
    void controlPage();
    void templatePage_data();
    void templatePage();
    void templateDialogs_data();
    void templateDialogs();
    void lowerPane_data();
    void lowerPane();

private:
    void language(const QString& lang);

    // Owns the models; the adapter, the records and the dialog's map hold plain pointers to them.
    std::vector<std::unique_ptr<DeviceCapability>> m_models;
    QTranslator m_english;
};

void tst_krelay_devices_gallery::initTestCase()
{
    const char* names[3] = {"VP-1103", "VP-1104", "VP-1107"};
    // Runs parallel to names: entry i of both arrays describes model i.
    const int ids[3] = {0x1103, 0x1104, 0x1107};
    DeviceDataAdapterForKrelay::CapabilityMap caps;
    for (int i = 0; i < 3; ++i) {
        auto model = std::make_unique<DeviceCapability>();
        model->ModelID = ids[i];
        model->Name = QString::fromLatin1(names[i]);
        // A model with Country 2 is listed under Chinese and under English alike, so both pictures
        // show the same devices.
        model->Country = 2;
        model->Version = 1.0;
        // The raw pointer is taken before the move, which leaves the local pointer null. The
        // object itself does not move, so the pointer in the map stays valid.
        caps.insert({1.0, ids[i]}, model.get());
        m_models.push_back(std::move(model));
    }
    DeviceDataAdapterForKrelay::getInstance()->setDeviceCapabilityMap(caps);
    // If the translation cannot be loaded, initTestCase() fails and Qt Test runs none of the
    // picture tests, so no untranslated picture is saved under an English name.
    QVERIFY(m_english.load(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang/K-Relay_en.qm")));
}

void tst_krelay_devices_gallery::cleanupTestCase()
{
    // The adapter is deleted while m_models still exists; the models go later, with the test
    // object.
    QCoreApplication::removeTranslator(&m_english);
    DeviceDataAdapterForKrelay::deleteInstance();
    KRelayGlobals::setOnline(false);
}

void tst_krelay_devices_gallery::language(const QString& lang)
{
    // Removing first makes the call repeatable: the translator is not installed twice, and
    // removing one that is not installed does nothing. For any language but "en" the source texts
    // stay.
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
    // Gives COM3 one device, COM4 three and COM5 two, since the port number is the loop index plus
    // 3.
    const int counts[3] = {1, 3, 2};
    for (int port = 0; port < 3; ++port) {
        for (int id = 0; id < counts[port]; ++id) {
            const DeviceBaseInfo device(m_models[size_t(port)]->ModelID, QStringLiteral("COM%1").arg(port + 3),
                                        static_cast<signed char>(id), true, 8);
            auto* record = new DeviceSendCardParas(device, false);
            record->setDeviceCapability(m_models[size_t(port)].get());
            // Marks indexes 0 and 2 on COM4 alone, which gives the partly checked port.
            record->setAvailable(port == 1 && id != 1);
            map[device.getCommPortName()].insert(id, record);
            devices << device;
        }
    }
    DeviceDataAdapterForKrelay::getInstance()->setDeviceList(devices);
    {
        // The inner block destroys the pane before the records it points to are deleted below.
        BrowseDeviceWidget pane(map, 324, 700, nullptr);
        // Until this is set, the pane ignores slotUpdateDeviceChange() and the tree would stay
        // empty.
        pane.setUpdateEnabled(true);
        pane.updateLanguage(lang == QLatin1String("en") ? QStringLiteral("English(en)") : QString::fromUtf8("中文(zh-cn)"));
        pane.slotUpdateDeviceChange(map);
        // Switched on after the tree is built: offline a selection is answered at once, while the
        // add button and the notice are shown online.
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
    // Runs widget deletions still pending before the records go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& port : qAsConst(map))
        qDeleteAll(port);
}

void tst_krelay_devices_gallery::addDialog_data()
{
    // The rows land in the table of the test that is being prepared, so the language rows can be
    // shared by a direct call.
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
    // The three COM7 devices come in the order 2, 0, 1 and make one row with the count 3; COM9
    // makes the second row.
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
    // Spreads three states over nine ports: 1, 0, 17, 1, 0, 17, 1, 0, 17. The flag is set on port
    // 4 alone.
    for (int i = 0; i < 9; ++i)
        states.insert(i, {i % 3 == 0 ? 1 : i % 3 == 1 ? 0 : 17, i == 4});
    info->setOutputPortStateMap(states);
    info->setFibrePortStateMap({{0, 1}, {1, 0}});
    // Chosen so that the page shows the temperature in red, which is checked below before the
    // picture is taken.
    info->setTemperature(85.1);
    info->setVoltage(5.0);
    info->setBrightness(80);
    // Declared after the model and the record, so the page is destroyed before both.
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

namespace {

// A 0x1103 with DualDVI (three inputs), HDMI, VGA, SDI and USB, a second
// picture, playback and sixteen preset slots.
std::unique_ptr<DeviceCapability> fullModel()
{
    auto model = std::make_unique<DeviceCapability>();
    model->ModelID = 0x1103;
    model->Name = QStringLiteral("VP-1103");
    model->DeviceType = 1;
    model->m_inputProperty->SupportInputSwitch = true;
    model->m_dualDviInput->Number = 3;
    model->m_templateProperty->IsSupport = true;
    model->m_templateProperty->Number = 16;
    model->m_monitorProperty->Temperature = true;
    model->m_monitorProperty->Voltage = true;
    model->m_sendProperty->setNetCount(9);
    // The keys are the source codes the records use: controlPage() sets 80 (DualDVI) as the main
    // source and 176 (USB) as the back one, lowerPane() sets 160 (HDMI).
    model->m_videoSourceInputs.insert(0, {QStringLiteral("VGA"), 1, 0, 1});
    model->m_videoSourceInputs.insert(64, {QStringLiteral("SDI"), 1, 0, 1});
    model->m_videoSourceInputs.insert(80, {QStringLiteral("DualDVI"), 3, 0, 8});
    model->m_videoSourceInputs.insert(160, {QStringLiteral("HDMI"), 1, 0, 1});
    model->m_videoSourceInputs.insert(176, {QStringLiteral("USB"), 1, 0, 1});
    return model;
}

} // namespace

void tst_krelay_devices_gallery::controlPage_data()
{
    devicePane_data();
}

void tst_krelay_devices_gallery::controlPage()
{
    QFETCH(QString, lang);
    language(lang);
    KRelayGlobals::setOnline(true);
    auto model = fullModel();
    DeviceSendCardParas record(DeviceBaseInfo(0x1103, "COM5", 0, true, 9), false);
    record.setDeviceCapability(model.get());
    record.getControlParas()->setMainScreenSource(80);
    record.getControlParas()->setMainSourceSignal(true);
    record.getControlParas()->setBackScreenSource(176);
    record.getOutputParas()->setShowPipParas(nullptr, true);
    record.getUDiskParas()->setPlayStatus(3);
    record.getUDiskParas()->setUDiskState(1);
    record.getUDiskParas()->setUDiskPort(1);
    record.getUDiskParas()->setLoopMode(1);
    BrowseInfoConrtolWidget page(nullptr);
    page.updateLanguage();
    page.updateWidgetUI();
    DeviceSendCardAssociateBase handle;
    handle.setParas(&record);
    page.slotCurrentDeviceChange(&handle);
    // Asked before the page is shown, so isVisible() would be false in any case; isHidden() tells
    // whether the frame itself was hidden.
    QVERIFY(!page.playFrame()->isHidden());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    saveShot(&page, QStringLiteral("krelay_controlpage_%1.png").arg(lang));
    KRelayGlobals::setOnline(false);
}

void tst_krelay_devices_gallery::templatePage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("look");
    // The look serves as part of the row name, as the switch for the slot states and as part of
    // the file name. Three looks in two languages give six pictures.
    for (const char* look : {"empty", "presets", "mixed"}) {
        QTest::newRow(qPrintable(QStringLiteral("zh %1").arg(QLatin1String(look)))) << "zh" << look;
        QTest::newRow(qPrintable(QStringLiteral("en %1").arg(QLatin1String(look)))) << "en" << look;
    }
}

void tst_krelay_devices_gallery::templatePage()
{
    QFETCH(QString, lang);
    QFETCH(QString, look);
    language(lang);
    auto model = fullModel();
    DeviceSendCardParas record(DeviceBaseInfo(0x1103, "COM5", 0, true, 9), false);
    record.setDeviceCapability(model.get());
    // "presets" sets all sixteen slots to 1 and "empty" leaves them at 0. "mixed" gives 1 to slots
    // 0, 5, 10 and 15, 2 to slots 3, 8 and 13, and 0 to the others.
    for (int i = 0; i < 16; ++i) {
        int state = 0;
        if (look == QLatin1String("presets"))
            state = 1;
        else if (look == QLatin1String("mixed"))
            state = i % 5 == 0 ? 1 : i % 5 == 3 ? 2 : 0;
        record.getTemplateParas()->setTemplateValue(i, state);
    }
    BrowseInfoTemplateWidget page(nullptr);
    page.updateLanguage();
    DeviceSendCardAssociateBase handle;
    handle.setParas(&record);
    page.slotCurrentDeviceChange(&handle);
    page.resize(700, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    saveShot(&page, QStringLiteral("krelay_templatepage_%1_%2.png").arg(look, lang));
}

void tst_krelay_devices_gallery::templateDialogs_data()
{
    devicePane_data();
}

void tst_krelay_devices_gallery::templateDialogs()
{
    QFETCH(QString, lang);
    language(lang);
    BrowseInfoTemplateSaveDialog save(nullptr);
    save.updateLanguage();
    // Comes before the choice of index 2, which needs a filled list.
    save.setTemplateCount(16);
    save.templateList()->setCurrentIndex(2);
    save.show();
    QVERIFY(QTest::qWaitForWindowExposed(&save));
    saveShot(&save, QStringLiteral("krelay_templatesave_%1.png").arg(lang));
    BrowseInfoTemplateDeleteDialog remove(nullptr);
    remove.updateLanguage();
    remove.setTemplateCount(8);
    remove.show();
    QVERIFY(QTest::qWaitForWindowExposed(&remove));
    saveShot(&remove, QStringLiteral("krelay_templatedelete_%1.png").arg(lang));
}

void tst_krelay_devices_gallery::lowerPane_data()
{
    devicePane_data();
}

void tst_krelay_devices_gallery::lowerPane()
{
    QFETCH(QString, lang);
    language(lang);
    KRelayGlobals::setOnline(true);
    auto model = fullModel();
    DeviceSendCardParas record(DeviceBaseInfo(0x1103, "COM5", 0, true, 9), false);
    record.setDeviceCapability(model.get());
    record.getControlParas()->setMainScreenSource(160);
    BrowseInfoWidget pane(nullptr);
    pane.updateLanguage();
    pane.updateWidgetUI();
    DeviceSendCardAssociateBase handle;
    handle.setParas(&record);
    // Hands the record over through the pane's own signal, where the page tests call a page's slot
    // directly.
    emit pane.sigCurrentDeviceChange(&handle);
    pane.tabWidget()->setCurrentIndex(1);
    pane.resize(1100, 240);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QCOMPARE(pane.tabWidget()->count(), 3);
    saveShot(&pane, QStringLiteral("krelay_lowerpane_%1.png").arg(lang));
    KRelayGlobals::setOnline(false);
}

QTEST_MAIN(tst_krelay_devices_gallery)
#include "tst_krelay_devices_gallery.moc"
