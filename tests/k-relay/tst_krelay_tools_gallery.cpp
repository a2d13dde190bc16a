// Pictures of the tool dialogs for eyes, in Chinese and in English: every
// dialog, the self test in both modes, the mirror dialog for all ports and
// for six, the backup running, done and failed, the restore progress waiting,
// writing and done, and the input backup's duplicate message.

#include "fixtures/GallerySupport.h"

#include "BrowseBackupWidget.h"
#include "BrowseFirmwareWidget.h"
#include "BrowseFnKeysWidget.h"
#include "BrowseMirrorFlipWidget.h"
#include "BrowseRestoreWidget.h"
#include "BrowseSourceWidget.h"
#include "BrowseTestWidget.h"
#include "BrowseThresholdWidget.h"
#include "ComboBoxEx.h"
#include "RadioButtonEx.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "ModalSeam.h"
#include "MonitorProperty.h"
#include "SelfTestCfg.h"
#include "SystemProperty.h"
#include "VideoSourceInput.h"
#include "inputProperty.h"
#include "sendProperty.h"
#include "sourceParas.h"

#include <QAbstractItemView>
#include <QTranslator>
#include <QtTest>

using namespace krelay;

namespace {

// The model the dialogs are opened on, built in memory so that no hardware is needed. Both members
// refer to one device: paras is given the address of capability, so a Device has to stay where it
// was built, and a copy would still point at the first one's capability.
struct Device
{
    // Switches on the features the dialogs ask about before any dialog sees the model. Both halves
    // carry the same model number, 0x6105.
    Device()
        : paras(DeviceBaseInfo(0x6105, QStringLiteral("COM5"), 0, true, 4), false)
    {
        capability.setModelID(0x6105);
        capability.Name = QStringLiteral("CorvaPX");
        capability.m_sendProperty->setNetCount(6);
        capability.m_systemProperty->MirrorMode = true;
        capability.m_monitorProperty->Temperature = true;
        capability.m_monitorProperty->Voltage = true;
        capability.m_inputProperty->IsSupportHotBack = true;
        SelfTestCfg* cfg = capability.m_selfTestCfg;
        cfg->IsSupportRed = cfg->IsSupportWhite = cfg->IsSupportGrid = cfg->IsSupportRedgradient_H = true;
        cfg->IsSupportBrighting = cfg->IsSupportSpacing = cfg->IsSupportSpeed = true;
        const char* names[] = {"DVI", "HDMI", "VGA", "DP"};
        for (int i = 0; i < 4; ++i) {
            VideoSourceInput input;
            input.name = QString::fromLatin1(names[i]);
            // Inputs are numbered from 1, so DVI is 1, HDMI 2, VGA 3 and DP 4. The backup pairs
            // set further down use these numbers.
            capability.m_videoSourceInputs.insert(i + 1, input);
        }
        paras.setDeviceCapability(&capability);
    }
    // Declared before paras, so it is built first and destroyed last, and the pointer paras was
    // given stays valid for the whole life of paras.
    DeviceCapability capability;
    DeviceSendCardParas paras;
};

const QString Area = QStringLiteral("k-relay-tools");

} // namespace

// One test function, run once for each language row of the gallery fixture. It opens the dialogs
// one after another on the same Device and saves a picture of each state, so a change made to the
// device for one dialog is still there for the next.
class tst_krelay_tools_gallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KRelayGlobals::setOnline(true); }
    void dialogs_data() { gallery::addLanguageRows(); }
    void dialogs();
};

void tst_krelay_tools_gallery::dialogs()
{
    QFETCH(QString, language);
    const QString suffix = gallery::suffixOf(language);
    // Lives longer than the dialogs below, which are built after it is installed. With an empty
    // language nothing is loaded and the dialogs show their source texts.
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang/K-Relay_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // Saves the widget under its name and the language suffix, then hides it so that it is not
    // left open under the next picture.
    auto shot = [&suffix](QWidget* w, const QString& name) {
        gallery::saveShot(w, Area, QStringLiteral("%1_%2.png").arg(name, suffix));
        w->hide();
    };
    Device device;
    {
        // Each dialog has a block of its own and is destroyed at its end, before the next one is
        // built.
        BrowseFirmwareWidget d;
        d.updateLanguage();
        d.setCurrentDevice(&device.paras);
        shot(&d, QStringLiteral("firmware"));
    }
    {
        BrowseThresholdWidget d;
        d.updateLanguage();
        d.setCurrentDevice(&device.capability, &device.paras);
        shot(&d, QStringLiteral("threshold"));
    }
    {
        BrowseFnKeysWidget d;
        d.updateLanguage();
        d.setCurrentDevice(&device.paras);
        shot(&d, QStringLiteral("fnkey"));
    }
    {
        BrowseTestWidget d;
        d.updateLanguage();
        // Has to be set before setCurrentDevice, which is handed the capability. The same flag is
        // turned off below for a second, new dialog, and the two give the two self test pictures.
        device.capability.IsSupport0220Address = true;
        d.setCurrentDevice(&device.capability, &device.paras);
        shot(&d, QStringLiteral("selftest_pattern"));
        // The screens the operator picks from: the picture list open over the dialog.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.pictureList()->showPopup();
        // The list is drawn in a window of its own, not inside the dialog, so that window is what
        // gets waited for and grabbed.
        QWidget* popup = d.pictureList()->view()->window();
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // The list lays its rows out and paints from the event loop.
        QTRY_VERIFY(!d.pictureList()->view()->visualRect(d.pictureList()->model()->index(0, 0)).isEmpty());
        QCoreApplication::processEvents();
        const QPixmap screens = popup->grab();
        QVERIFY(screens.save(gallery::path(Area, QStringLiteral("selftest_screens_%1.png").arg(suffix))));
        // A list grabbed before it was painted would be nearly one colour. More than eight colours
        // show that the rows really were drawn.
        QVERIFY(gallery::distinctColours(screens) > 8);
        d.pictureList()->hidePopup();
        d.hide();
        BrowseTestWidget simple;
        simple.updateLanguage();
        device.capability.IsSupport0220Address = false;
        simple.setCurrentDevice(&device.capability, &device.paras);
        shot(&simple, QStringLiteral("selftest_simple"));
    }
    {
        BrowseMirrorFlipWidget d;
        d.retranslateUi();
        d.setDeviceParas(&device.capability, &device.paras);
        shot(&d, QStringLiteral("mirror_ports"));
        // The slot is called directly after the radio is checked, so the picture does not depend
        // on a simulated mouse click.
        d.allRadio()->setChecked(true);
        d.slot_allFlipBtn();
        shot(&d, QStringLiteral("mirror_all"));
    }
    {
        BrowseBackupWidget d;
        // The slot takes progress as text: a percentage while running, 100 for done and -1 for
        // failed.
        d.slot_updateUI(QStringLiteral("37"));
        shot(&d, QStringLiteral("backup_running"));
        d.slot_updateUI(QStringLiteral("100"));
        shot(&d, QStringLiteral("backup_done"));
        // A new dialog, so that nothing of the finished run carries over. It goes to 60 first and
        // then to -1, which shows a failure in the middle of a run.
        BrowseBackupWidget failed;
        failed.slot_updateUI(QStringLiteral("60"));
        failed.slot_updateUI(QStringLiteral("-1"));
        shot(&failed, QStringLiteral("backup_failed"));
    }
    {
        BrowseRestoreWidget d;
        d.setDeviceParas(&device.capability, &device.paras);
        shot(&d, QStringLiteral("restore"));
        RestoreDialog progress;
        // The picture is taken before any progress arrives, which is the waiting state. The calls
        // after it follow the order of a real run: 80, then finish, then 100.
        progress.setRestoreType(0);
        shot(&progress, QStringLiteral("restore_waiting"));
        progress.updateProgress(QStringLiteral("80"));
        // Busy while the hardware writes: the bar's moving indicator, no
        // percentage beside it.
        progress.updateProgress(QStringLiteral("finish"));
        shot(&progress, QStringLiteral("restore_finish"));
        progress.updateProgress(QStringLiteral("100"));
        shot(&progress, QStringLiteral("restore_done"));
    }
    {
        BrowseSourceWidget d;
        d.retranslateUi();
        int boxes = 0;
        // Answers the message box in place of a user, since a modal box would otherwise hold the
        // test. It takes the picture, counts the box and returns 1 as the answer.
        const ModalSeam::DialogAnswerer previous = ModalSeam::setDialogAnswerer([&](QDialog* box) {
            gallery::saveShot(box, Area, QStringLiteral("source_duplicate_%1.png").arg(suffix));
            ++boxes;
            return 1;
        });
        // Inputs 1 and 2 both name input 3 as their backup, and this clash is what brings up the
        // duplicate message while setDeviceData runs.
        device.paras.getSourceParas()->setBackupSources({SourceBackup(1, 3), SourceBackup(2, 3)});
        d.setDeviceData(&device.capability, &device.paras);
        // Put back before the check below. A failed QCOMPARE leaves the function at once, and the
        // answerer holds references to locals that would then be gone.
        ModalSeam::setDialogAnswerer(previous);
        QCOMPARE(boxes, 1);
        shot(&d, QStringLiteral("source"));
    }
    // The next language row must start without this translation. If a check fails earlier, the
    // translator's destructor takes it out of the application instead.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(tst_krelay_tools_gallery)
#include "tst_krelay_tools_gallery.moc"
