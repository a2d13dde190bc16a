// Pictures of the plug-in's windows in Chinese and English: the window
// hosted on the rig (online tool bar, the processor selected) and offline
// (Save instead of the device commands), the stand-alone window, the wait
// and about dialogs and the version tip.

#include "fixtures/KRelayRigSupport.h"

#include "fixtures/GallerySupport.h"

#include "BrowseDeviceTreeWidget.h"
#include "BrowseDeviceWidget.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "Dialog_Processing.h"
#include "KRelayGlobals.h"
#include "KRelayMainWindow.h"
#include "MainBrowseWidget.h"
#include "MainWindow.h"

#include "dialogs/helpAbout.h"
#include <QMovie>

using namespace krelay;

namespace {

// The plug-in's files of the build (descriptions, translations) in the test's
// program folder, which the plug-in uses while the scope lasts.
class ProgramFolderScope
{
public:
    explicit ProgramFolderScope(const QString& folder)
    {
        for (const QString& name : {QStringLiteral("Devices"), QStringLiteral("Lang")})
            QFile::link(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/") + name, folder + QStringLiteral("/KRelayRC/") + name);
        MainWindow::setProgramFolder(folder);
    }
    ~ProgramFolderScope() { MainWindow::setProgramFolder(QString()); }
    Q_DISABLE_COPY(ProgramFolderScope)
};

QList<DeviceBaseInfo> named()
{
    return {DeviceBaseInfo(0x6105, QStringLiteral("COM5"), 0, true, 8)};
}

QString label(const QString& language)
{
    return language.isEmpty() ? QStringLiteral("中文(zh-cn)") : QStringLiteral("English(en)");
}

} // namespace

class TestKRelayGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windows_data();
    void windows();
    void dialogs_data();
    void dialogs();

private:
    KRelayTest::Environment m_env;
    KRelayTest::ProgramFolder m_folder;
};

void TestKRelayGallery::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_folder.create(KRelayTest::krelayRigText()));
    QVERIFY(m_folder.startServer());
}

void TestKRelayGallery::cleanupTestCase()
{
    DeviceDataAdapterForKrelay::deleteInstance();
    m_folder.killServers();
}

void TestKRelayGallery::windows_data()
{
    gallery::addLanguageRows();
}

void TestKRelayGallery::windows()
{
    QFETCH(QString, language);
    const QString suffix = gallery::suffixOf(language);
    {
        KRelayGlobals::setOnline(true);
        KRelayGlobals::setScreenSize(1920, 1080);
        KRelayMainWindow window(named(), false, nullptr);
        window.updateWidgetUI();
        window.slot_languageChanged(label(language));
        // The built descriptions are offered under every language.
        MainBrowseWidget* browse = window.centralWindow()->getBrowseWidget();
        QTRY_VERIFY_WITH_TIMEOUT(!browse->currentDeviceText().isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.centralWindow()->processingDialog()->isVisible(), 20000);
        window.showNormal();
        window.resize(1280, 760);
        gallery::saveShot(&window, QStringLiteral("k-relay"), QStringLiteral("hosted_online_%1.png").arg(suffix));

        // The version tip of a device whose program is too old.
        QMetaObject::invokeMethod(window.centralWindow()->getBrowseWidget(), "slot_versionError",
                                  Q_ARG(QList<qreal>, (QList<qreal>{double(1.7f)})), Q_ARG(bool, false));
        QVERIFY(window.centralWindow()->getBrowseWidget()->tipFrame()->isVisible());
        gallery::saveShot(&window, QStringLiteral("k-relay"), QStringLiteral("version_tip_%1.png").arg(suffix));
    }
    {
        KRelayGlobals::setOnline(false);
        KRelayMainWindow window(named(), false, nullptr);
        window.updateWidgetUI();
        window.slot_languageChanged(label(language));
        window.showNormal();
        window.resize(1280, 760);
        gallery::saveShot(&window, QStringLiteral("k-relay"), QStringLiteral("hosted_offline_%1.png").arg(suffix));
    }
    {
        // Stand-alone the window restarts its folder's server: the test's
        // own folder, so that one server of the rig answers.
        KRelayGlobals::setOnline(true);
        const ProgramFolderScope scope(m_folder.path());
        KRelayMainWindow window({}, true, nullptr);
        window.updateWidgetUI();
        window.slot_languageChanged(label(language));
        BrowseDeviceTreeWidget* tree = window.centralWindow()->getBrowseWidget()->deviceWidget()->deviceTree();
        QTRY_VERIFY_WITH_TIMEOUT(!tree->entries().isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.centralWindow()->processingDialog()->isVisible(), 20000);
        window.showNormal();
        window.resize(1280, 760);
        gallery::saveShot(&window, QStringLiteral("k-relay"), QStringLiteral("standalone_%1.png").arg(suffix));
    }
    // The server the stand-alone window restarted goes with the row; the
    // next row starts the folder's server again.
    DeviceDataAdapterForKrelay::deleteInstance();
    m_folder.killServers();
    QVERIFY(m_folder.startServer());
}

void TestKRelayGallery::dialogs_data()
{
    gallery::addLanguageRows();
}

void TestKRelayGallery::dialogs()
{
    QFETCH(QString, language);
    const QString suffix = gallery::suffixOf(language);
    KRelayGlobals::setOnline(true);
    KRelayMainWindow window(named(), false, nullptr);
    window.slot_languageChanged(label(language));
    QTRY_VERIFY_WITH_TIMEOUT(!window.centralWindow()->processingDialog()->isVisible(), 20000);
    // The window's own wait dialog, as the plug-in sizes it.
    Dialog_Processing& wait = *window.centralWindow()->processingDialog();
    ST_OperationRes report;
    report.m_eTag = Tag_RefreshDevice;
    report.m_bInProgress = true;
    wait.setProcessValue(QCoreApplication::translate("krelay::MainWindow", "正在刷新设备，请稍候。"), false);
    gallery::saveShot(&wait, QStringLiteral("k-relay"), QStringLiteral("wait_%1.png").arg(suffix));
    QCOMPARE(wait.size(), QSize(450, 130));
    QCOMPARE(wait.movie()->state(), QMovie::Running);
    wait.hide();
    QCOMPARE(wait.movie()->state(), QMovie::NotRunning);
    helpAbout about(&window);
    gallery::saveShot(&about, QStringLiteral("k-relay"), QStringLiteral("about_%1.png").arg(suffix));
}

QTEST_MAIN(TestKRelayGallery)
#include "tst_krelay_gallery.moc"
