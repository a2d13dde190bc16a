// The start window's screen list on the monitoring rig: two screens stored
// on two ports, neither named, so the reader names them in port order, as
// the monitor server's reader does for the monitoring window. Refreshed
// from the device list's refresh button again and again, each screen keeps
// its name and its place. The devices are listed as soon as the link has
// connected them, before their screens are read.

#include "fixtures/AdapterTestSupport.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "CustomListWidgetMulItem.h"
#include "EquipListWidget.h"
#include "LabelEx.h"
#include "ListWidgetTitle.h"
#include "ProgramFolder.h"
#include "ScreenInfPublisher.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

constexpr int Bound = 30000;
constexpr int Refreshes = 6;

// The monitoring rig as the build delivers it, enumerating quickly; its
// blobs lie beside it in the program folder's copy of the server.
QByteArray monitorRig(const QString& serverFolder)
{
    QFile file(serverFolder + QStringLiteral("/rigs/monitor.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QJsonObject rig = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject server = rig.value(QStringLiteral("server")).toObject();
    server.insert(QStringLiteral("enumerateMs"), 50);
    rig.insert(QStringLiteral("server"), server);
    return QJsonDocument(rig).toJson();
}

// "name | size" of every row of a list panel.
QStringList rowsOf(EquipListWidget* list)
{
    QStringList rows;
    for (CustomListWidgetMulItem* item : list->getDeviceItemList()) {
        QStringList texts;
        for (LabelEx* label : item->getLabelList())
            texts << label->text();
        rows << texts.join(QStringLiteral(" | "));
    }
    return rows;
}

QToolButton* refreshButton(EquipListWidget* list)
{
    ListWidgetTitle* title = list->findChild<ListWidgetTitle*>();
    for (QToolButton* button : title ? title->findChildren<QToolButton*>() : QList<QToolButton*>()) {
        if (button->styleSheet().contains(QStringLiteral("btn_refresh_guide")))
            return button;
    }
    return nullptr;
}

} // namespace

class TestShellStartScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void devicesAreListedBeforeTheScreensAreRead();
    void eachScreenKeepsItsName();

private:
    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    AppGuider* m_guider = nullptr;
};

void TestShellStartScreens::initTestCase()
{
    QVERIFY(m_env.setUp());
    qApp->setQuitOnLastWindowClosed(false);
    QVERIFY(m_folder.create());
    const QByteArray rig = monitorRig(QFileInfo(m_folder.serverPath()).path());
    QVERIFY(!rig.isEmpty());
    QVERIFY(m_folder.writeRig(rig));
    ::ProgramFolder::setPath(m_folder.path());
    // The delivered capability files: the start window lists the devices
    // of the models it has one of.
    const QString devices = m_folder.path() + AppConstants::DevicesFolder;
    QDir().mkpath(devices);
    const QDir delivered(QStringLiteral(TESSMATE_BIN_DIR) + AppConstants::DevicesFolder);
    for (const QString& name : delivered.entryList(QDir::Files))
        QVERIFY(QFile::copy(delivered.filePath(name), QDir(devices).filePath(name)));
    DeviceCapabilityCollection::deleteInstance();
    QVERIFY(DeviceCapabilityCollection::createInstance(devices));
    DeviceDataAdapter::getInstance()->setLinkWaits(AdapterTest::shortWaits());
    m_guider = new AppGuider;
    m_guider->initialize();
    m_guider->publisher()->setWaits({10000, 20000});
    m_guider->show();
}

void TestShellStartScreens::cleanupTestCase()
{
    delete m_guider;
    m_guider = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    DeviceCapabilityCollection::deleteInstance();
}

// At the start of the screen read that the device list's refresh brings,
// the list already shows the rig's three sending devices again, without its
// loading picture, while the screen list still waits for the read.
void TestShellStartScreens::devicesAreListedBeforeTheScreensAreRead()
{
    EquipListWidget* devices = m_guider->deviceListWidget();
    EquipListWidget* screens = m_guider->screenListWidget();
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(screens).size(), 2, Bound);
    const QStringList listed = rowsOf(devices);
    QCOMPARE(listed.size(), 3);

    int reads = 0;
    QStringList devicesAtRead;
    QStringList screensAtRead;
    bool loadingAtRead = true;
    const QMetaObject::Connection watch
        = connect(m_guider->publisher(), &ScreenInfPublisher::signal_readScreenData, this, [&] {
              ++reads;
              devicesAtRead = rowsOf(devices);
              screensAtRead = rowsOf(screens);
              loadingAtRead = !devices->loadingOverlay()->isHidden();
          });
    QSignalSpy changed(m_guider->publisher(), &ScreenInfPublisher::signal_DataChanged);
    QToolButton* refresh = refreshButton(devices);
    QVERIFY(refresh);
    refresh->click();
    QVERIFY(changed.wait(Bound));
    disconnect(watch);
    QCOMPARE(reads, 1);
    QCOMPARE(devicesAtRead, listed);
    QVERIFY(!loadingAtRead);
    QCOMPARE(screensAtRead, QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(screens).size(), 2, Bound);
    QCOMPARE(rowsOf(devices), listed);
}

void TestShellStartScreens::eachScreenKeepsItsName()
{
    EquipListWidget* screens = m_guider->screenListWidget();
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(screens).size(), 2, Bound);
    // COM5's screen first (the 16-port card's eight cabinets, four by two),
    // then COM6's (the pair's four, two by two), as the monitoring window
    // names them.
    const QStringList first = rowsOf(screens);
    QCOMPARE(first, (QStringList{QStringLiteral("Screen (S-1) | 512x256"), QStringLiteral("Screen (S-2) | 256x256")}));

    QToolButton* refresh = refreshButton(m_guider->deviceListWidget());
    QVERIFY(refresh);
    for (int i = 0; i < Refreshes; ++i) {
        QSignalSpy changed(m_guider->publisher(), &ScreenInfPublisher::signal_DataChanged);
        refresh->click();
        QVERIFY(changed.wait(Bound));
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(screens).size(), 2, Bound);
        QVERIFY(!m_guider->publisher()->lastCycleFailed());
        QCOMPARE(rowsOf(screens), first);
    }
}

QTEST_MAIN(TestShellStartScreens)
#include "tst_shell_startscreens.moc"
