// Pictures of the device panes, filled with what a refresh read from the
// rig, in Chinese and English: build/gallery/panels/.

#include "PanelsTestSupport.h"

#include "AdvancedSettingsDialog.h"
#include "CalcBandFrame.h"
#include "CanvasPropertyFrame.h"
#include "ControllorProtocolFrame.h"
#include "DevicePropertyData.h"
#include "EquipmentProperty.h"
#include "InputParamAdjustFrame.h"
#include "PhaseLockedFrame.h"
#include "RadioButtonEx.h"
#include "ScreenScaleFrame.h"
#include "SelectSourceFrame.h"
#include "fixtures/GallerySupport.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace {

// The first rule matches only a widget whose object name is "gallery", so devicePanes must give
// its page exactly that name to get the dark ground. The QFrame rule reaches the panes through the
// page, because style sheets apply to child widgets too.
const char kPaneStyle[] = "QWidget#gallery{background:rgb(48,50,56);}"
                          "QFrame{background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;}";

// A frame of fixed size holding a pane placed by its own geometry.
QWidget* boxed(QWidget* pane, int height, QWidget* parent)
{
    // The box belongs to the parent and the pane to the box, so deleting the page deletes all of
    // them. The box has no layout, so the pane keeps the geometry given here: 10 pixels of margin
    // plus 310 of width fill the 320.
    auto* box = new QWidget(parent);
    box->setFixedSize(320, height);
    pane->setParent(box);
    pane->setGeometry(10, 0, 310, height);
    return box;
}

} // namespace

// initTestCase fills m_record and m_capability once, and the picture tests then read them for each
// language row. The device goes before the rig, since members are destroyed in reverse order, and
// cleanupTestCase stops the rig while both still exist.
class TestPanelsDeviceGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test pairs this with devicePanes by the _data suffix and runs the test once for each row;
    // QFETCH there reads the row's "language" column.
    void devicePanes_data() { gallery::addLanguageRows(); }
    void devicePanes();
    void canvasPane_data() { gallery::addLanguageRows(); }
    void canvasPane();
    void advancedDialog_data() { gallery::addLanguageRows(); }
    void advancedDialog();

private:
    // Declared before m_rig, which starts on it, so the directory is removed only after the rig is
    // destroyed.
    QTemporaryDir m_capsDir;
    AdapterTest::Environment m_env;
    PanelsTest::RigFixture m_rig;
    std::unique_ptr<DeviceBaseInfo> m_device;
    DevicePropertyData m_record;
    DeviceCapability m_capability;
};

void TestPanelsDeviceGallery::initTestCase()
{
    // A failed QVERIFY leaves the function at once, and a failed initTestCase makes Qt Test skip
    // the picture tests, so no pane is drawn from a half-filled record.
    QVERIFY(m_env.setUp());
    QVERIFY(m_capsDir.isValid());
    QVERIFY(m_rig.start(m_capsDir));
    PanelsTest::fullInputCapability(&m_capability);
    m_device.reset(PanelsTest::makeDevice(0));
    // A picture set on the card, then the adapter's refresh reads it back.
    DeviceDataAdapter* adapter = m_rig.adapter();
    // The adapter gets a raw pointer while m_device keeps ownership, so the device must stay alive
    // as long as the adapter works with it.
    adapter->setListDeviceBase({m_device.get()}, {}, {});
    // The same 0x10 is used for the contrast, the crop and the later look-up in the record;
    // changing it in one place would fill one source and show another.
    QVERIFY(adapter->setSourceType(true, 0x10));
    QVERIFY(m_rig.waitForWriteTo(0x020001A5));
    m_rig.settle();
    QVERIFY(adapter->setContrast(0x10, 64, 0, 0));
    // A QRect made from two corners includes both. The crop is 1289 - 10 + 1 = 1280 by 739 - 20 +
    // 1 = 720, and the output window is also 1280 by 720, so the picture is shifted by (10, 20)
    // but not resized.
    QVERIFY(adapter->setIntercept(0x10, true, false, QRect(QPoint(10, 20), QPoint(1289, 739)),
                                  QRect(QPoint(0, 0), QPoint(1279, 719))));
    m_rig.settle();
    bool done = false;
    QObject context;
    // Connected before the refresh starts, so an early signal is not missed. The context object
    // ends the connection when this function returns, so the lambda can't write to a dead flag.
    connect(adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted, &context, [&done](void*) { done = true; });
    adapter->updateAllDevice();
    QVERIFY(QTest::qWaitFor([&done] { return done; }, PanelsTest::Bound));
    DevicePropertyData* read = adapter->findDevicePropertyData(QStringLiteral("COM3-0"));
    QVERIFY(read);
    m_record = *read;
    // What the refresh does not read of the picture is what was written.
    VideoSourceParam& dvi = m_record.sourceParam().sourceParam(0x10);
    // The values are filled in only where the refresh left scaling off, so a crop that was read
    // back is kept. The rectangles must stay equal to those given to setIntercept.
    if (!dvi.isScalingOn()) {
        dvi.setScalingOn(true);
        dvi.setInputCrop(QRect(QPoint(10, 20), QPoint(1289, 739)));
        dvi.setOutputWindow(QRect(QPoint(0, 0), QPoint(1279, 719)));
    }
    if (dvi.getContrast() == 0)
        dvi.setContrast(64);
    m_record.sourceParam().setCurrentVideoSource(0x10);
}

void TestPanelsDeviceGallery::cleanupTestCase()
{
    m_rig.settle();
    m_rig.stop();
}

void TestPanelsDeviceGallery::devicePanes()
{
    QFETCH(QString, language);
    gallery::Language translation;
    // Installed before any pane is built, and declared before the page so that it outlives the
    // widgets.
    QVERIFY(translation.install(language));

    QWidget page;
    page.setObjectName(QStringLiteral("gallery"));
    page.setStyleSheet(QString::fromLatin1(kPaneStyle));
    auto* column = new QVBoxLayout(&page);
    column->setSpacing(0);

    // Only the mapping widget moves into a box. The pane object itself stays a child of the page,
    // which deletes it.
    auto* device = new EquipmentProperty(&page);
    device->retranslateUI();
    device->setModelText(QStringLiteral("0x0101"));
    device->setPortText(PanelsTest::port());
    device->setNetPortCount(4);
    device->setFirmwareText(m_record.getProgramVersion());
    device->setResolutionWidth(m_record.getSourceParam().getSourceParam(0x10).getFormat().getWidth());
    device->setResolutionHeight(m_record.getSourceParam().getSourceParam(0x10).getFormat().getHeight());
    column->addWidget(boxed(device->getMappingWidget(), 100, &page));

    auto* source = new SelectSourceFrame;
    source->setDeviceCapability(&m_capability);
    source->setVideoSourceList(DataListGet().getVideoSourceNames());
    source->setAudioSourceList(DataListGet().getAudioSourceNames());
    // The capability and both name lists are already in place when the record is applied.
    source->setVideoSourceParam(&m_record);
    source->retranslateUI();
    column->addWidget(boxed(source, 165, &page));

    auto* scale = new ScreenScaleFrame;
    scale->setVideoSourceParam(m_record);
    scale->retranslateUI();
    column->addWidget(boxed(scale, 255, &page));

    auto* adjust = new InputParamAdjustFrame;
    adjust->setVideoSourceParam(m_record);
    adjust->retranslateUI();
    column->addWidget(boxed(adjust, 95, &page));

    auto* load = new CalcBandFrame;
    // Rows come first, because updatePortLoad ignores an index that has no row.
    load->addPortRow(QStringLiteral("1"), 0, 100, 0);
    load->addPortRow(QStringLiteral("2"), 0, 100, 0);
    load->addPortRow(QStringLiteral("3"), 0, 100, 0);
    load->retranslateUI();
    // The capacity comes before the load: 524288 of 655360 is 80%, 786432 is 120% and so shows the
    // overload colour, and 0 is an idle port.
    load->updatePortLoad(0, 655360, 524288);
    load->updatePortLoad(1, 655360, 786432);
    load->updatePortLoad(2, 655360, 0);
    column->addWidget(boxed(load, 150, &page));

    auto* phase = new PhaseLockedFrame;
    phase->retranslateUI();
    column->addWidget(boxed(phase, 92, &page));
    auto* protocol = new ControllorProtocolFrame;
    protocol->retranslateUI();
    column->addWidget(boxed(protocol, 130, &page));

    // The language suffix keeps one row's picture from overwriting the other's.
    gallery::saveShot(&page, QStringLiteral("panels"),
                      QStringLiteral("device_panes_%1.png").arg(gallery::suffixOf(language)));
}

void TestPanelsDeviceGallery::canvasPane()
{
    QFETCH(QString, language);
    gallery::Language translation;
    QVERIFY(translation.install(language));
    CanvasPropertyFrame pane;
    pane.retranslateUI();
    pane.setFixedWidth(320);
    pane.setGridWidth(10);
    pane.setGridHeight(10);
    pane.setScreenName(QStringLiteral("Screen 1"));
    gallery::saveShot(&pane, QStringLiteral("panels"),
                      QStringLiteral("canvas_pane_%1.png").arg(gallery::suffixOf(language)));
}

void TestPanelsDeviceGallery::advancedDialog()
{
    QFETCH(QString, language);
    gallery::Language translation;
    QVERIFY(translation.install(language));
    AdvancedSettingsDialog dialog;
    // With both settings off, showing the dialog blocks no other window.
    dialog.setWindowModality(Qt::NonModal);
    dialog.setAttribute(Qt::WA_ShowModal, false);
    dialog.setDeviceCapability(&m_capability);
    dialog.setSourceTypeList(DataListGet().getVideoSourceNames());
    dialog.setArrangementList(DataListGet().getArrangementNames());
    dialog.setWriteEnabled(true);
    // The dialog gets the address of the shared record, so whatever it changed there would also be
    // seen by the next language row.
    dialog.setDevicePropertyData(&m_record);
    dialog.retranslateTexts();
    gallery::saveShot(&dialog, QStringLiteral("panels"),
                      QStringLiteral("advanced_dialog_%1.png").arg(gallery::suffixOf(language)));
    // A click goes through the button's signals as a user's would, so the second picture shows the
    // dialog's own reaction to the choice.
    dialog.customRadio()->click();
    gallery::saveShot(&dialog, QStringLiteral("panels"),
                      QStringLiteral("advanced_dialog_custom_%1.png").arg(gallery::suffixOf(language)));
}

QTEST_MAIN(TestPanelsDeviceGallery)
#include "tst_panels_device_gallery.moc"
