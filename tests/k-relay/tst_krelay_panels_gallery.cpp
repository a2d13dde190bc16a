// Pictures of the property tabs for eyes, in Chinese and in English: every
// tab of the fixtures "everything on", DeviceType 0, model 0x1104, SetInput
// false and no colour flags, online and offline; the Colour, System and
// Audio tabs and the preset page of the delivered descriptions; the custom
// editor with its timing rows open; the frameless frame.

#include "fixtures/KRelayPanelFixtures.h"

#include "BrowseInfoTemplateWidget.h"
#include "BrowsePropertyInputWidget.h"
#include "DevXmlserialize.h"
#include "TemplateProperty.h"
#include "templateParas.h"
#include "ComboBoxEx.h"
#include "ConfigurationSettingDialog.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "BrowsePropertyOutputWidget.h"
#include "BrowsePropertyWidget.h"
#include "CustomWidget.h"
#include "DeviceDataAdapterForKrelay.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayGlobals.h"
#include "MosaicParas.h"
#include "SpliceShowWidget.h"
#include "WindowFrame.h"
#include "WindowTitle.h"
#include "controlParas.h"
#include "outputParas.h"
#include "inputParas.h"
#include "propertyParas.h"

#include "CheckBoxEx.h"
#include "KvTabWidget.h"
#include "RadioButtonEx.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include "fixtures/GallerySupport.h"

using namespace krelay;

using namespace KRelayPanelFixtures;

namespace {
void saveShot(QWidget* widget, const QString& file)
{
    // Fixes the group argument to "k-relay", so callers pass just the picture's file name.
    gallery::saveShot(widget, QStringLiteral("k-relay"), file);
}

// Indexed by the Kind value that tabs() casts from its loop counter, so the order must follow that
// enum. A new kind needs an entry here and a higher loop bound there.
const char* const kindNames[] = {"everything", "type0", "model1104", "nosetinput", "nocolour"};
// Indexed by BrowsePropertyWidget::Page. Besides naming the pictures, these words are compared
// with the expected lists in deliveredModels(), so a changed page order must be followed here too.
const char* const pageNames[] = {"properties", "input", "colour", "output", "system", "audio"};
} // namespace

// Each test builds its device first, then a property pane, and hands the device over by emitting
// the pane's own sigCurrentDeviceChange. KRelayGlobals and the device adapter are shared by the
// whole process and keep their values between rows, so a test sets the ones it depends on itself.
class tst_krelay_panels_gallery : public QObject
{
    Q_OBJECT

private slots:
    // The adapter is a singleton used across rows and tests, so it is released once, after the
    // last of them.
    void cleanupTestCase() { DeviceDataAdapterForKrelay::deleteInstance(); }
    void tabs_data();
    void tabs();
    void deliveredModels_data();
    void deliveredModels();
    void customEditorAndFrame_data();
    void customEditorAndFrame();
    void arrangement_data() { customEditorAndFrame_data(); }
    void arrangement();

private:
    // An empty language means the untranslated Chinese texts and succeeds without loading
    // anything; "en" loads K-Relay_en.qm. False means that the file could not be loaded, and the
    // caller's QVERIFY then ends the row.
    bool install(QTranslator& translator, const QString& language)
    {
        if (language.isEmpty())
            return true;
        if (!translator.load(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang/K-Relay_%1.qm").arg(language)))
            return false;
        // Qt does not take ownership: the translator belongs to the caller and must live as long
        // as its texts are wanted. This comes before the widgets are built and updateLanguage() is
        // called.
        QCoreApplication::installTranslator(&translator);
        return true;
    }
};

void tst_krelay_panels_gallery::tabs_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("online");
    // Two languages by two states give four rows, from "zh online" to "en offline". The empty
    // string stands for Chinese and is replaced by "zh" in the row name alone.
    for (const char* language : {"", "en"})
        for (bool online : {true, false})
            QTest::addRow("%s %s", *language ? language : "zh", online ? "online" : "offline") << QString::fromLatin1(language) << online;
}

void tst_krelay_panels_gallery::tabs()
{
    QFETCH(QString, language);
    QFETCH(bool, online);
    QTranslator translator;
    QVERIFY(install(translator, language));
    KRelayGlobals::setOnline(online);
    KRelayGlobals::setScreenSize(1920, 1080);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->setDeviceList({DeviceBaseInfo(0x1107, QStringLiteral("COM3"), 0, false, 1)});
    const QString lang = language.isEmpty() ? QStringLiteral("zh") : language;
    for (int k = 0; k < 5; ++k) {
        auto cap = capability(static_cast<Kind>(k));
        Device device(cap.get());
        fillDevice(device.paras);
        // The adapter keeps a current record of its own, which may be null. It gets the same
        // capability and values as the device in the signal, so both sources describe one device.
        if (DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas()) {
            current->setDeviceCapability(cap.get());
            fillDevice(*current);
        }
        BrowsePropertyWidget container;
        container.resize(400, 720);
        container.updateLanguage();
        container.updateWidgetUI();
        // The signal carries a pointer to the local device. The container is declared after the
        // device and so is destroyed before it.
        emit container.sigCurrentDeviceChange(&device.handle);
        // Asked after the device is announced, since the set of pages depends on the device. Kinds
        // that hide a page simply yield fewer pictures.
        for (BrowsePropertyWidget::Page page : container.visiblePages()) {
            container.tabWidget()->setCurrentWidget(container.page(page));
            // For k = 1, the input page, offline and English, the name is
            // krelay_type0_input_offline_en.png.
            saveShot(&container, QStringLiteral("krelay_%1_%2_%3_%4.png")
                                     .arg(QLatin1String(kindNames[k]), QLatin1String(pageNames[page]),
                                          online ? QStringLiteral("online") : QStringLiteral("offline"), lang));
        }
        device.paras.setDeviceCapability(nullptr);
        // The capability dies at the end of this pass while the adapter lives on, so its pointer
        // must be cleared here or it would dangle.
        if (DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas())
            current->setDeviceCapability(nullptr);
    }
    QCoreApplication::removeTranslator(&translator);
}

void tst_krelay_panels_gallery::deliveredModels_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("tabs"); // the pages the model's description offers
    // The order matters: the test compares this list with the visible pages as a sequence, not as
    // a set.
    const QStringList all{"properties", "input", "colour", "output", "system", "audio"};
    for (const char* language : {"", "en"}) {
        const char* name = *language ? language : "zh";
        QTest::addRow("%s 0x1103", name) << QString::fromLatin1(language) << 0x1103 << all;
        QTest::addRow("%s 0x1104", name) << QString::fromLatin1(language) << 0x1104 << all;
        QTest::addRow("%s 0x1105", name) << QString::fromLatin1(language) << 0x1105 << all;
        QTest::addRow("%s 0x1107", name) << QString::fromLatin1(language) << 0x1107
                                         << QStringList{"properties", "input", "colour", "output", "system"};
        // Neither of these two pages is among those photographed, so for this model the tab loop
        // checks the list and saves no picture.
        QTest::addRow("%s 0x6116", name) << QString::fromLatin1(language) << 0x6116
                                         << QStringList{"properties", "input"};
    }
}

void tst_krelay_panels_gallery::deliveredModels()
{
    QFETCH(QString, language);
    QFETCH(int, model);
    QFETCH(QStringList, tabs);
    QTranslator translator;
    QVERIFY(install(translator, language));
    KRelayGlobals::setOnline(true);
    KRelayGlobals::setScreenSize(1920, 1080);
    DevXmlserialize loader;
    loader.loadDevicesFromXML(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Devices"));
    // A plain pointer obtained from the loader and not released here. Null, for a model not found
    // among the loaded descriptions, ends the row at the next line.
    DeviceCapability* cap = deliveredCapability(loader, model);
    QVERIFY(cap);
    Device device(cap);
    shareSampleDevice(cap, device);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    const QString lang = language.isEmpty() ? QStringLiteral("zh") : language;
    // Base 16 without a prefix: 0x1103 gives "1103" in the file name, not 4355.
    const QString hex = QString::number(model, 16);
    BrowsePropertyWidget container;
    container.resize(400, 720);
    container.updateLanguage();
    container.updateWidgetUI();
    emit container.sigCurrentDeviceChange(&device.handle);
    QStringList shown;
    for (BrowsePropertyWidget::Page page : container.visiblePages()) {
        // Recorded before the filter below, so the comparison after the loop covers the pages that
        // get no picture as well.
        shown << QLatin1String(pageNames[page]);
        if (page != BrowsePropertyWidget::Colour && page != BrowsePropertyWidget::System
            && page != BrowsePropertyWidget::Audio)
            continue;
        container.tabWidget()->setCurrentWidget(container.page(page));
        saveShot(&container, QStringLiteral("krelay_delivered_%1_%2_%3.png").arg(hex, QLatin1String(pageNames[page]), lang));
    }
    QCOMPARE(shown, tabs);

    // The property can be null as well as switched off, so both are tested. Slots 0, 3, 6 and so
    // on get the value 1 and the others 0, before the page is told of the device.
    if (cap->m_templateProperty && cap->m_templateProperty->IsSupport) {
        // The preset page with a few slots saved.
        for (int i = 0; i < cap->m_templateProperty->Number; ++i)
            device.paras.getTemplateParas()->setTemplateValue(i, i % 3 == 0 ? 1 : 0);
        // This page stands outside the property pane, so it gets the device through a direct call
        // of its slot, not through the container's signal.
        BrowseInfoTemplateWidget presets(nullptr);
        presets.updateLanguage();
        presets.slotCurrentDeviceChange(&device.handle);
        presets.resize(700, 200);
        presets.show();
        QVERIFY(QTest::qWaitForWindowExposed(&presets));
        saveShot(&presets, QStringLiteral("krelay_delivered_%1_presets_%2.png").arg(hex, lang));
    }
    device.paras.setDeviceCapability(nullptr);
    if (DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas())
        current->setDeviceCapability(nullptr);
    QCoreApplication::removeTranslator(&translator);
}

void tst_krelay_panels_gallery::customEditorAndFrame_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("zh") << QString();
    QTest::newRow("en") << QStringLiteral("en");
}

void tst_krelay_panels_gallery::customEditorAndFrame()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(install(translator, language));
    const QString lang = language.isEmpty() ? QStringLiteral("zh") : language;
    KRelayGlobals::setOnline(true);
    auto cap = capability(Kind::Everything);
    Device device(cap.get());
    fillDevice(device.paras);
    // The 1000 by 700 size must be in place before the device is announced: the pane is then
    // expected to come up with its custom radio checked, which is verified below.
    InputSourceEDIDParam* edid = device.paras.getInputParas()->sourceRecord(16)->edidRecord(16);
    edid->setValWidth(1000);
    edid->setValHeight(700);
    BrowsePropertyWidget container;
    container.resize(400, 900);
    container.updateLanguage();
    container.updateWidgetUI();
    emit container.sigCurrentDeviceChange(&device.handle);
    container.tabWidget()->setCurrentWidget(container.page(BrowsePropertyWidget::Input));
    QVERIFY(container.inputWidget()->customRadio()->isChecked());
    container.inputWidget()->customWidget()->setTimingRowsOpen(true);
    // Opening the rows changes the height the page asks for; adjustSize() applies it before the
    // picture is taken.
    container.inputWidget()->adjustSize();
    saveShot(&container, QStringLiteral("krelay_custom_timing_%1.png").arg(lang));

    // The splicing editor open, in both divisions, and the second picture's editor.
    // The second picture on: its editor in place of the apply.
    spliceSample(device.paras);
    // The splice values were written straight into the parameters, so the same device is announced
    // again to make the panes take them up.
    emit container.sigCurrentDeviceChange(&device.handle);
    container.tabWidget()->setCurrentWidget(container.page(BrowsePropertyWidget::Output));
    BrowsePropertyOutputWidget* output = container.outputWidget();
    QVERIFY(output->spliceBox()->isChecked());
    QVERIFY(output->spliceWidget()->equalRadio()->isChecked());
    saveShot(&container, QStringLiteral("krelay_splice_equal_%1.png").arg(lang));
    // The sample starts in the equal division, as just verified; a click switches to the unequal
    // one the way an operator would.
    output->spliceWidget()->unequalRadio()->click();
    saveShot(&container, QStringLiteral("krelay_splice_unequal_%1.png").arg(lang));

    WindowFrame frame(QSizeF(480, 300), QSizeF(640, 400), QSizeF(128, 64));
    frame.getTitleWidget()->setTitleText(QStringLiteral("PIP 1"));
    saveShot(&frame, QStringLiteral("krelay_windowframe_max_%1.png").arg(lang));
    // Called on the frame as constructed, this slot restores it: the size becomes 128 by 64, the
    // third size given to the constructor, and the state reads as normal.
    frame.slot_showMaximized();
    QCOMPARE(frame.size(), QSize(128, 64));
    QVERIFY(frame.isNormalState());
    saveShot(&frame, QStringLiteral("krelay_windowframe_restored_%1.png").arg(lang));
    QCoreApplication::removeTranslator(&translator);
}

void tst_krelay_panels_gallery::arrangement()
{
    // A source of four joined inputs: the input tab with its arrangement
    // button, then the arrangement dialog opened from it.
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(install(translator, language));
    const QString lang = language.isEmpty() ? QStringLiteral("zh") : language;
    KRelayGlobals::setOnline(true);
    auto cap = capability(Kind::Everything);
    // Must agree with the four rectangles and the four numbers passed to setSpliceBlock() below.
    cap->m_videoSourceInputs[16].number = 4;
    Device device(cap.get());
    fillDevice(device.paras);
    device.paras.getControlParas()->setMainSourceSignal(true);
    InputSourceParam* source = device.paras.getInputParas()->sourceRecord(16);
    InputSourceEDIDParam* first = source->edidRecord(17);
    first->setValWidth(1920);
    first->setValHeight(1080);
    first->setValRate(60);
    const QRect part(0, 0, 1920, 1080);
    // Four parts of 1920 by 1080 make up 3840 by 2160, two across and two down. Each rectangle
    // starts at 0,0, so the parts are told apart by their numbers 1 to 4.
    source->setSpliceBlock(3840, 2160, {part, part, part, part}, {1, 2, 3, 4});
    source->setSplices(0);
    BrowsePropertyWidget container;
    container.resize(400, 720);
    container.updateLanguage();
    container.updateWidgetUI();
    emit container.sigCurrentDeviceChange(&device.handle);
    container.tabWidget()->setCurrentWidget(container.page(BrowsePropertyWidget::Input));
    BrowsePropertyInputWidget* input = container.inputWidget();
    // The container has not been shown yet, so isVisible() would be false whatever the button's
    // state; isVisibleTo() asks whether it would appear along with the page.
    QVERIFY(input->configurationButton()->isVisibleTo(input));
    saveShot(&container, QStringLiteral("krelay_input_arrangement_button_%1.png").arg(lang));
    // Carries the result out of the lambda below, where QVERIFY cannot be used because it returns
    // without a value. It stays false if the dialog never comes.
    bool shot = false;
    // The answerer stands in for the operator when a modal dialog is asked for. It captures locals
    // by reference, so it must not remain installed after this test.
    const auto previous = ModalSeam::setDialogAnswerer([&](QDialog* d) {
        auto* dialog = qobject_cast<ConfigurationSettingDialog*>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->show();
        const bool exposed = QTest::qWaitForWindowExposed(dialog);
        QCoreApplication::processEvents();
        saveShot(dialog, QStringLiteral("krelay_input_arrangement_dialog_%1.png").arg(lang));
        // Passes only if the window really appeared and the layout box offers three entries for
        // the four inputs.
        shot = exposed && dialog->layoutBox()->count() == 3;
        dialog->reject();
        return int(QDialog::Rejected);
    });
    input->configurationButton()->click();
    // Put back before the check, because a failing QVERIFY leaves the function at once.
    ModalSeam::setDialogAnswerer(previous);
    QVERIFY(shot);
    device.paras.setDeviceCapability(nullptr);
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(tst_krelay_panels_gallery)
#include "tst_krelay_panels_gallery.moc"
