// The plug-in's property pane as a user sees it, for every delivered model
// and each of the six languages: every page the model offers and its preset
// page, checked as the main program's windows are (no text cut, no Chinese
// outside Chinese, no placeholder, no controls over each other), with a
// picture of each page in the gallery.

#include "fixtures/KRelayPanelFixtures.h"
#include "fixtures/SweepChecks.h"

#include "BrowseInfoTemplateWidget.h"
#include "BrowsePropertyInputWidget.h"
#include "BrowsePropertyOutputWidget.h"
#include "BrowsePropertyWidget.h"
#include "CheckBoxEx.h"
#include "CustomWidget.h"
#include "DevXmlserialize.h"
#include "DeviceDataAdapterForKrelay.h"
#include "InputSourceEDIDParam.h"
#include "KRelayGlobals.h"
#include "KvTabWidget.h"
#include "MosaicParas.h"
#include "RadioButtonEx.h"
#include "SpliceShowWidget.h"
#include "TemplateProperty.h"
#include "controlParas.h"
#include "inputParas.h"
#include "outputParas.h"
#include "propertyParas.h"
#include "templateParas.h"

#include "fixtures/GallerySupport.h"

#include <QScreen>
#include <QTranslator>
#include <QtTest>

using namespace krelay;

using namespace KRelayPanelFixtures;

namespace {

// The codes complete the name of the translation file and of each picture. "zh" is the exception:
// both tests run it with no translator, so no K-Relay_zh.qm is ever loaded.
const char* const Languages[] = {"zh", "en", "fr", "de", "es", "ru"};
// Indexed directly by a BrowsePropertyWidget::Page value, so the order must follow that enum. A
// page added there needs its name here too, or the lookup in pane() reads past the end.
const char* const PageNames[] = {"properties", "input", "colour", "output", "system", "audio"};

// The desktop variants' few: the pages of one processor (their tabs name the
// Windows fonts) in one language, the editors in one language.
const QHash<QString, sweep::Subset>& subsets()
{
    // Each variant maps to the rows it takes and the languages it takes them in. The row names
    // must equal what the _data functions pass to sweep::takes: the model in hex without prefix,
    // or the word "editors".
    static const QHash<QString, sweep::Subset> all{
        {QStringLiteral("seriffonts"), {{"1103", "editors"}, {"en"}}},
        {QStringLiteral("scale150"), {{"1103", "editors"}, {"en"}}},
        {QStringLiteral("1366x768"), {{"1103", "editors"}, {"en"}}},
    };
    return all;
}

} // namespace

// Runs data-driven checks of the property pane built straight from widgets and sample devices,
// without the plug-in's window. initTestCase() loads the device descriptions once, and pane()
// looks its model up in them, while editors() makes a capability of its own. Each row gathers its
// findings in one Inspector over all its pages and hands them to report() at the end, so one bad
// page does not hide the next. The tally grows over all rows and is printed in cleanupTestCase().
class tst_krelay_sweep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pane_data();
    void pane();
    void editors_data();
    void editors();

private:
    // Fails the row through QVERIFY2, which returns only from this helper and not from its caller.
    // The call therefore has to stay the last step of a test.
    void report(const QString& language, const sweep::Inspector& inspector);

    DevXmlserialize m_loader;
    sweep::Tally m_tally;
};

void tst_krelay_sweep::initTestCase()
{
    m_loader.loadDevicesFromXML(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Devices"));
    // A failure in initTestCase() makes Qt Test skip every row, so missing descriptions show up
    // once here.
    QVERIFY(!m_loader.getDeviceCapMap().isEmpty());
    KRelayGlobals::setOnline(true);
    KRelayGlobals::setScreenSize(1920, 1080);
}

void tst_krelay_sweep::cleanupTestCase()
{
    // These lines are for the log only and fail nothing; the rows have already been judged in
    // report().
    qInfo("findings per language and kind: %s", qPrintable(m_tally.summary()));
    qInfo("cuts met that tests/fixtures/known-cuts.txt lists: %d", int(sweep::knownCutsMet().size()));
    for (const QString& key : sweep::unlistedCutsMet())
        qInfo("cut not listed: %s", qPrintable(key));
    // The unreadable texts still to mend (SweepChecks.h's pending list).
    for (const QString& line : m_tally.pending())
        qInfo("pending: %s", qPrintable(line));
    DeviceDataAdapterForKrelay::deleteInstance();
}

void tst_krelay_sweep::pane_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("language");
    // Model 0x1103 in English gives the row "1103 en", the same spelling of the model that
    // subsets() uses.
    for (int model : {0x1103, 0x1104, 0x1105, 0x1107, 0x6116}) {
        for (const char* language : Languages)
            if (sweep::takes(subsets(), QString::number(model, 16), QLatin1String(language)))
                QTest::addRow("%x %s", model, language) << model << QString::fromLatin1(language);
    }
}

void tst_krelay_sweep::pane()
{
    QFETCH(int, model);
    QFETCH(QString, language);
    QTranslator translator;
    if (language != QLatin1String("zh")) {
        // Checked before the install, so a missing file fails the row instead of showing
        // untranslated texts as findings.
        QVERIFY(translator.load(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang/K-Relay_%1.qm").arg(language)));
        // Installed before any widget exists, so that texts set in constructors are translated as
        // well. Should a later check return early, the translator's destructor takes it out of the
        // application.
        QCoreApplication::installTranslator(&translator);
    }
    DeviceCapability* cap = deliveredCapability(m_loader, model);
    QVERIFY(cap);
    Device device(cap);
    shareSampleDevice(cap, device);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();

    sweep::Inspector inspector(language == QLatin1String("zh"));
    const QString hex = QString::number(model, 16);
    {
        BrowsePropertyWidget container;
        container.resize(400, 720);
        container.updateLanguage();
        container.updateWidgetUI();
        // Stands in for a choice in the device tree. The list of visible pages is read only after
        // it, when the pane knows its device.
        emit container.sigCurrentDeviceChange(&device.handle);
        for (BrowsePropertyWidget::Page page : container.visiblePages()) {
            // The user's click on the page's tab.
            container.tabWidget()->setCurrentWidget(container.page(page));
            gallery::saveShot(&container, QStringLiteral("sweep"),
                              QStringLiteral("krelay_%1_%2_%3.png").arg(hex, QLatin1String(PageNames[page]), language));
            inspector.inspect(&container);
            sweep::checkRoom(&container, &inspector.findings);
        }
    }
    // A model may have no preset description at all, hence the null test before IsSupport.
    if (cap->m_templateProperty && cap->m_templateProperty->IsSupport) {
        BrowseInfoTemplateWidget presets(nullptr);
        presets.updateLanguage();
        presets.slotCurrentDeviceChange(&device.handle);
        presets.resize(700, 200);
        gallery::saveShot(&presets, QStringLiteral("sweep"),
                          QStringLiteral("krelay_%1_presets_%2.png").arg(hex, language));
        inspector.inspect(&presets);
        sweep::checkRoom(&presets, &inspector.findings);
    }
    // Done once both widgets are gone and before the local device ends. The description came from
    // m_loader, which is asked for the same model again in the next language's row.
    device.paras.setDeviceCapability(nullptr);
    if (DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas())
        current->setDeviceCapability(nullptr);
    // For Chinese nothing was installed, and removing it then does nothing.
    QCoreApplication::removeTranslator(&translator);

    report(language, inspector);
}

void tst_krelay_sweep::report(const QString& language, const sweep::Inspector& inspector)
{
    const QStringList lines = m_tally.add(language, inspector.findings);
    for (const QString& line : inspector.toolTipped)
        qInfo("whole in its tool tip: %s", qPrintable(line));
    // One line: a run's log summary keeps only the first line of a failure.
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QStringLiteral(" | "))));
}

void tst_krelay_sweep::editors_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : Languages)
        if (sweep::takes(subsets(), QStringLiteral("editors"), QLatin1String(language)))
            QTest::newRow(language) << QString::fromLatin1(language);
}

// The editors a user opens inside the pages: the custom timing rows of the
// input page, the splicing editor of the output page in both divisions.
void tst_krelay_sweep::editors()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (language != QLatin1String("zh")) {
        QVERIFY(translator.load(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang/K-Relay_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // Owned by this function and declared before the device that is given its raw pointer, so it
    // is destroyed after it.
    auto cap = capability(Kind::Everything);
    Device device(cap.get());
    fillDevice(device.paras);
    InputSourceEDIDParam* edid = device.paras.getInputParas()->sourceRecord(16)->edidRecord(16);
    edid->setValWidth(1000);
    edid->setValHeight(700);
    sweep::Inspector inspector(language == QLatin1String("zh"));
    {
        BrowsePropertyWidget container;
        // The pane as tall as the plug-in window gives it, no taller than the screen.
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Each side is limited on its own: with 1366 x 768 available the pane becomes 400 x 768,
        // with 1920 x 1080 it stays 400 x 900.
        container.resize(QSize(400, 900).boundedTo(screen ? screen->availableGeometry().size() : QSize(400, 900)));
        container.updateLanguage();
        container.updateWidgetUI();
        emit container.sigCurrentDeviceChange(&device.handle);
        container.tabWidget()->setCurrentWidget(container.page(BrowsePropertyWidget::Input));
        // Guards the sample data: the rows opened next belong to the custom choice. A failure here
        // leaves the function before report(), so findings gathered so far are not printed.
        QVERIFY(container.inputWidget()->customRadio()->isChecked());
        container.inputWidget()->customWidget()->setTimingRowsOpen(true);
        // The opened rows change the height the page needs, so it is sized anew before the
        // picture.
        container.inputWidget()->adjustSize();
        gallery::saveShot(&container, QStringLiteral("sweep"),
                          QStringLiteral("krelay_custom_timing_%1.png").arg(language));
        inspector.inspect(&container);
        sweep::checkRoom(&container, &inspector.findings);

        spliceSample(device.paras);
        // The splice was written into the device's data behind the pane's back; announcing the
        // same device again makes the pane take it up.
        emit container.sigCurrentDeviceChange(&device.handle);
        container.tabWidget()->setCurrentWidget(container.page(BrowsePropertyWidget::Output));
        BrowsePropertyOutputWidget* output = container.outputWidget();
        QVERIFY(output->spliceBox()->isChecked());
        gallery::saveShot(&container, QStringLiteral("sweep"),
                          QStringLiteral("krelay_splice_equal_%1.png").arg(language));
        inspector.inspect(&container);
        sweep::checkRoom(&container, &inspector.findings);
        // A real click, which also emits clicked(), where setChecked() would not. It comes after
        // the equal division has been pictured and inspected.
        output->spliceWidget()->unequalRadio()->click();
        gallery::saveShot(&container, QStringLiteral("sweep"),
                          QStringLiteral("krelay_splice_unequal_%1.png").arg(language));
        inspector.inspect(&container);
        sweep::checkRoom(&container, &inspector.findings);
    }
    QCoreApplication::removeTranslator(&translator);
    report(language, inspector);
}

// The class is declared in this .cpp with Q_OBJECT, so its moc output has to be included below.
QTEST_MAIN(tst_krelay_sweep)
#include "tst_krelay_sweep.moc"
