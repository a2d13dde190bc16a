// Screenshots of the firmware actions for eyes: the wait dialog with the
// progress of an upgrade, and the window after a version read of the rig's
// receiving card (the cabinet pane with both programs, the status bar),
// and the status bar of an upgrade that cards did not answer; in Chinese
// and in English.
#include "fixtures/FirmwareWindowSupport.h"
#include "fixtures/GallerySupport.h"
#include "fixtures/RibbonTestSupport.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetPropertyFrame.h"
#include "Dialog_Processing.h"
#include "FirmwareJob.h"
#include "FirmwareTexts.h"
#include "KvTabWidget.h"
#include "MainWindow.h"
#include "NCDefine.h"
#include "StyleHelper.h"
#include "ToolButtonCombine.h"

#include <QApplication>
#include <QScrollArea>

using namespace FirmwareWindow;

namespace {

const QString Area = QStringLiteral("mainwindow");

} // namespace

class TestMainWindowFirmwareGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firmware_data() { gallery::addLanguageRows(); }
    void firmware();

private:
    gallery::Language m_language;
    AdapterTest::Environment m_env;
    AdapterTest::InProcessRig m_rig;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    DeviceSupportConfig* m_support = nullptr;
};

void TestMainWindowFirmwareGallery::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    qApp->setStyleSheet(StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css")));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_rig.load(rigText()));
    QVERIFY(m_rig.attach(capabilities(m_caps.path())));
    m_support = installReadBackSupport();
}

void TestMainWindowFirmwareGallery::cleanupTestCase()
{
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(nullptr);
    delete m_support;
    m_rig.detach();
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

void TestMainWindowFirmwareGallery::firmware()
{
    QFETCH(QString, language);
    const QString suffix = gallery::suffixOf(language);
    QVERIFY2(m_language.install(language), qPrintable(language));

    MainWindow window(nullptr);
    window.setOnlineMode(true);
    QVERIFY(window.addDefaultScreen());
    const QList<CabinetControl*> items = placeScreen(window.currentScene());
    window.updateLanguage();
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.zoomAllViewsToFit();

    // The wait dialog as an upgrade shows its progress.
    Kv::NCDEFINE::st_updataProcess progress;
    progress.fileCount = 2;
    progress.currentFileIndex = 1;
    progress.percent = 49.9;
    const QString line = FirmwareTexts::upgradeProgressText(progress);
    QCOMPARE(line, language.isEmpty() ? QStringLiteral("固件程序共2个文件，当前升级第2个，升级进度：49%")
                                      : QStringLiteral("Firmware of 2 files: upgrading file 2, progress 49%"));
    window.showProgressText(line);
    gallery::saveShot(window.processingDialog(), Area, QStringLiteral("firmware_upgrade_progress_%1.png").arg(suffix));
    // Over the middle of the window, not in the screen's corner over the title bar.
    const QPoint middle = window.frameGeometry().center();
    QVERIFY2((window.processingDialog()->frameGeometry().center() - middle).manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(window.processingDialog()->x()).arg(window.processingDialog()->y())));
    window.processingDialog()->hide();

    // A version read of card 1, then the cabinet pane with both programs.
    select(window.currentScene(), {items.at(1)});
    window.widgets().rightTabWidget()->setCurrentIndex(0);
    CabinetAdvanceInfoFrame* frame = window.widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame();
    frame->slot_refreshBtnClicked();
    QVERIFY(QTest::qWaitFor([&] { return !window.firmwareJob()->isBusy(); }, 15000));
    QCOMPARE(items.at(1)->getCabinetInfo()->getFirmwareInfo().size(), 2);
    if (!frame->isProgramListShown())
        frame->slot_moreContentShow();
    QCoreApplication::processEvents();
    for (QWidget* w = frame->parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            area->ensureWidgetVisible(frame, 0, 0);
            break;
        }
    }
    QCoreApplication::processEvents();
    gallery::saveShot(&window, Area, QStringLiteral("firmware_versions_read_%1.png").arg(suffix));
    gallery::saveShot(frame, Area, QStringLiteral("firmware_versions_frame_%1.png").arg(suffix));

    // An upgrade that two cards did not answer: the status bar names them.
    window.setStatusBarMsg(
        FirmwareJob::unansweredCardsText({items.at(0)->getCabinetInfo(), items.at(1)->getCabinetInfo()}), true);
    QCoreApplication::processEvents();
    gallery::saveShot(&window, Area, QStringLiteral("firmware_upgrade_unanswered_%1.png").arg(suffix));
}

QTEST_MAIN(TestMainWindowFirmwareGallery)
#include "tst_mainwindow_firmware_gallery.moc"
