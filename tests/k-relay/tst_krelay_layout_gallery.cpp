// Pictures of the centre view and the output panels for eyes, in Chinese and
// in English: the PIP page (1920 x 1080, a normal and a full-screen main
// picture, presets hidden, the refusal message), the overview (0x1101 and an
// unknown model), the second-screen panel online and offline with the cut on
// and off, the custom panel, the arrangement dialog (4 parts, 1 part), the
// program version views and an input backup row.

#include "fixtures/KRelayPanelFixtures.h"

#include "BrowseViewPipWidget.h"
#include "BrowseViewPreviewWidget.h"
#include "BrowseViewWidget.h"
#include "ConfigurationSettingDialog.h"
#include "DeviceDataAdapterForKrelay.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceOnceWidget.h"
#include "InputSourceParam.h"
#include "KRelayGlobals.h"
#include "OutPutCustomWidget.h"
#include "OutPutSecondScreenWidget.h"
#include "PipParas.h"
#include "PropertyPriviewProtocolVersion.h"
#include "ScalingParas.h"
#include "controlParas.h"
#include "infoParas.h"
#include "inputParas.h"
#include "outputParas.h"

#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "ModalSeam.h"

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QTabWidget>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include "fixtures/GallerySupport.h"

using namespace krelay;

using namespace KRelayPanelFixtures;

namespace {
// Puts every picture of this test in the "k-relay" set. The calls below lower minColours for
// sparse pictures: 2 for the message box and the input row, 0 for the overview of the unknown
// model.
void saveShot(QWidget* widget, const QString& file, int minColours = 8)
{
    gallery::saveShot(widget, QStringLiteral("k-relay"), file, minColours);
}

// Gives a device record known values, so that the pictures don't depend on a real device. The two
// windows overlap on purpose of the numbers: the main picture covers x 80 to 1360 and y 60 to 780,
// the second one x 1100 to 1740 and y 500 to 860, so they share 260 x 280 and both stay inside
// 1920 x 1080.
void fillLayoutDevice(DeviceSendCardParas& paras)
{
    paras.getInfoParas()->setResolutionWidth(1920);
    paras.getInfoParas()->setResolutionHeight(1080);
    paras.getControlParas()->setMainScreenSource(0x41);
    paras.getControlParas()->setBackScreenSource(0xA1);
    // The key must equal the back screen source set above; it picks the source record and then the
    // EDID record within it.
    InputSourceEDIDParam* edid = paras.getInputParas()->sourceRecord(0xA1)->edidRecord(0xA1);
    edid->setValWidth(1920);
    edid->setValHeight(1080);
    ScalingParas* s = paras.getOutputParas()->getScalingParas();
    s->setScalingMode(nullptr, 1);
    s->setWindowRect(nullptr, QRectF(80, 60, 1280, 720));
    PipParas* p = paras.getOutputParas()->getPipParas();
    p->setIPWindowRect(nullptr, QRectF(1100, 500, 640, 360));
    p->setIpTransparency(nullptr, 3);
    // Despite the name, true turns the cut on: the loop over cut in pictures() passes true for the
    // "cut" picture. The cut of 960 x 540 has the same 16:9 shape as the 640 x 360 window.
    p->setPIPCropDisabl(nullptr, true);
    p->setPIPCropWidth(nullptr, 960);
    p->setPIPCropHeight(nullptr, 540);
    paras.getOutputParas()->setShowPipParas(nullptr, true);
}
} // namespace

// Runs pictures() once per language. The adapter is a singleton that lives on from the first row
// to the second and is deleted only in cleanupTestCase().
class tst_krelay_layout_gallery : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase()
    {
        ModalSeam::setDialogAnswerer({});
        DeviceDataAdapterForKrelay::deleteInstance();
    }
    void pictures_data();
    void pictures();

private:
    // An empty language installs nothing and counts as success, which leaves the source texts in
    // place; false means that the .qm file did not load. The application does not take ownership
    // of the translator, so the caller must keep it alive while pictures are taken.
    bool install(QTranslator& translator, const QString& language)
    {
        if (language.isEmpty())
            return true;
        if (!translator.load(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang/K-Relay_%1.qm").arg(language)))
            return false;
        QCoreApplication::installTranslator(&translator);
        return true;
    }
};

void tst_krelay_layout_gallery::pictures_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("zh") << QString();
    QTest::newRow("en") << QStringLiteral("en");
}

// Takes all pictures of one language in sequence. The blocks share device, cap and the global
// online state, so a block that changes one of them for its own picture puts it back for the next.
void tst_krelay_layout_gallery::pictures()
{
    QFETCH(QString, language);
    // Local to the row: its destructor removes it from the application, so no translation carries
    // over into another row.
    QTranslator translator;
    QVERIFY(install(translator, language));
    const QString lang = language.isEmpty() ? QStringLiteral("zh") : language;
    // Builds the file name from subject and language: name("pip") in the Chinese row gives
    // "krelay_layout_pip_zh.png".
    auto name = [&](const char* what) { return QStringLiteral("krelay_layout_%1_%2.png").arg(QLatin1String(what), lang); };
    KRelayGlobals::setOnline(true);
    KRelayGlobals::setScreenSize(1920, 1080);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->setDeviceList({DeviceBaseInfo(0x1107, QStringLiteral("COM3"), 0, false, 1)});

    // Device is handed only a raw pointer, so cap is declared first and thus destroyed after
    // device.
    auto cap = capability(Kind::Everything);
    cap->setModelID(0x1101);
    Device device(cap.get());
    fillLayoutDevice(device.paras);

    // The centre view with its tabs, the PIP page shown.
    {
        BrowseViewWidget view;
        view.resize(900, 600);
        emit view.sigCurrentDeviceChange(&device.handle);
        view.pipPage()->slotZoomOut(50);
        view.retranslateUi();
        saveShot(&view, name("pip"));
        // Mode 2 is the full-screen main picture, 1 the normal one. The record is changed
        // directly, so the page is told by the call below before the shot.
        device.paras.getOutputParas()->getScalingParas()->setScalingMode(nullptr, 2);
        view.pipPage()->slotViewParasChanged(nullptr);
        saveShot(&view, name("pip_fullscreen"));
        device.paras.getOutputParas()->getScalingParas()->setScalingMode(nullptr, 1);
        view.tabWidget()->setCurrentIndex(1);
        saveShot(&view, name("overview_1101"));
    }
    {
        // The capability is shared with the later blocks, so the flag is set back once the picture
        // without presets is taken.
        cap->m_videoProcessProperty->ABLayout = false;
        BrowseViewPipWidget pip(800, 500);
        pip.resize(800, 500);
        pip.slotCurrentDeviceChange(&device.handle);
        pip.slotZoomOut(55);
        saveShot(&pip, name("pip_nolayouts"));
        cap->m_videoProcessProperty->ABLayout = true;
    }
    // The refusal before any device: the message box itself.
    ModalSeam::setDialogAnswerer([&](QDialog* dialog) {
        // The shot is taken from inside the answerer, while the box is still up; returning 0 then
        // declines it. The lambda holds this function's locals by reference, so it must be taken
        // out again before they go.
        dialog->adjustSize();
        saveShot(dialog, name("pip_refusal"), 2);
        return 0;
    });
    {
        // This page is never given a device, so asking for a preset brings up the refusal.
        BrowseViewPipWidget pip(800, 500);
        pip.slotHorizontalLay();
    }
    ModalSeam::setDialogAnswerer({});
    {
        auto unknown = capability(Kind::Everything);
        unknown->setModelID(0x7777);
        Device other(unknown.get());
        fillLayoutDevice(other.paras);
        BrowseViewPreviewWidget preview;
        preview.resize(700, 600);
        preview.slotCurrentDeviceChange(&other.handle);
        saveShot(&preview, name("overview_unknown"), 0);
    }
    // The output panels.
    for (bool online : {true, false}) {
        KRelayGlobals::setOnline(online);
        // The adapter may have no current device. If it has one, it gets the same capability and
        // values as the local device.
        if (DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas()) {
            current->setDeviceCapability(cap.get());
            fillLayoutDevice(*current);
        }
        for (bool cut : {true, false}) {
            // The cut is set in both records, so the panel's own device and the adapter's current
            // one agree. Two states online and two offline make four pictures per language.
            device.paras.getOutputParas()->getPipParas()->setPIPCropDisabl(nullptr, cut);
            if (DeviceSendCardParas* current = adapter->getCurrentDeviceSendCardParas())
                current->getOutputParas()->getPipParas()->setPIPCropDisabl(nullptr, cut);
            QFrame host;
            host.setStyleSheet(QStringLiteral("QFrame{background:rgb(48,50,56);color:rgb(230,230,230);}"));
            auto* layout = new QVBoxLayout(&host);
            auto* panel = new OutPutSecondScreenWidget(&host);
            layout->addWidget(panel);
            layout->addStretch();
            panel->setDeviceParas(&device.paras);
            panel->updateWidgetUI();
            // The height is read after updateWidgetUI(), so the host fits the panel as it stands
            // for this state.
            host.resize(400, panel->height() + 30);
            saveShot(&host, QStringLiteral("krelay_layout_second_%1_%2_%3.png")
                                .arg(online ? QStringLiteral("online") : QStringLiteral("offline"),
                                     cut ? QStringLiteral("cut") : QStringLiteral("nocut"), lang));
        }
    }
    // The loop above ends offline.
    KRelayGlobals::setOnline(true);
    {
        QFrame host;
        host.setStyleSheet(QStringLiteral("QFrame{background:rgb(48,50,56);color:rgb(230,230,230);}"));
        auto* layout = new QVBoxLayout(&host);
        auto* panel = new OutPutCustomWidget(&host);
        layout->addWidget(panel);
        panel->setDeviceParas(&device.paras);
        host.resize(400, 180);
        saveShot(&host, name("custom"));
    }
    // The arrangement dialog for a source of 4 parts and of 1 part.
    cap->m_videoSourceInputs.insert(80, {QStringLiteral("DualDVI"), 4, 0, 8});
    const QRect part(0, 0, 1920, 1080);
    // Four equal parts, all at the origin, with an empty last list. Only source 80 gets them; key
    // 16 below is the source with one part.
    device.paras.getInputParas()->sourceRecord(80)->setSpliceBlock(0, 0, {part, part, part, part}, {});
    for (int key : {80, 16}) {
        ConfigurationSettingDialog dialog;
        dialog.setInputSourceParas(device.paras.getInputParas(), key, cap.get(), device.paras.getInfoParas());
        saveShot(&dialog, key == 80 ? name("splice_4") : name("splice_1"));
    }
    {
        QFrame host;
        host.setStyleSheet(QStringLiteral("QFrame{background:rgb(48,50,56);color:rgb(230,230,230);}"));
        auto* layout = new QVBoxLayout(&host);
        // A short entry, one with a long name and a remark that must wrap and contains markup
        // characters, and one with empty texts. Each needs three strings, as the loop reads
        // indexes 0 to 2.
        const QList<QStringList> entries = {{"MCU", "4.0.0.4", "main_controller"},
                                            {"FPGA firmware of the processor", "4.1.0.4", "long_remark_that_wraps_over_lines_<b>x</b>"},
                                            {"Empty", "", ""}};
        for (const QStringList& e : entries) {
            auto* view = new PropertyPriviewProtocolVersion(&host);
            view->setFixedHeight(PropertyPriviewProtocolVersion::EntryHeight);
            view->setEntry(e.at(0), e.at(1), e.at(2));
            layout->addWidget(view);
        }
        host.resize(380, 300);
        saveShot(&host, name("versions"));
    }
    {
        QFrame host;
        host.setStyleSheet(QStringLiteral("QFrame{background:rgb(48,50,56);}"));
        auto* layout = new QVBoxLayout(&host);
        auto* row = new InputSourceOnceWidget(&host);
        // The list is filled before a text is chosen, so "HDMI1" is already one of its entries.
        row->setComboBoxItems({QStringLiteral(" "), QStringLiteral("HDMI1"), QStringLiteral("DVI1")});
        row->setLineEditText(QStringLiteral("DVI2"));
        row->setComboBoxText(QStringLiteral("HDMI1"));
        layout->addWidget(row);
        host.resize(520, 60);
        saveShot(&host, name("inputrow"), 2);
    }
}

QTEST_MAIN(tst_krelay_layout_gallery)
#include "tst_krelay_layout_gallery.moc"
