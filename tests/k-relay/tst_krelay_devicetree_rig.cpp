// The device tree online against the server program: the rig's video
// processors under the language, a click on another device queuing one
// read of it (the adapter's selection follows), and a rebuild that keeps the
// device queuing none.

#include "fixtures/KRelayRigSupport.h"

#include "BrowseDeviceTreeWidget.h"
#include "AdapterSettingThread.h"
#include "CheckBoxEx.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "DrawItemContentKrelay.h"
#include "DrawerItemKrelay.h"
#include "KRelayGlobals.h"
#include "PaxServerMessageProxy.h"

#include <QSignalSpy>

using namespace krelay;

using namespace KRelayTest;

// Runs the device tree widget against an adapter connected to the rig's server and checks that a
// click moves the adapter's selection and queues one read. startAdapter() connects, fills m_map
// with the device records and builds the tree from them; the click test then compares
// pendingReads() before and after. Tree and test work on the same records, and the test deletes
// them, so cleanup() takes down the tree first, then the adapter, then the records.
class tst_krelay_devicetree_rig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void clickQueuesOneRead();

private:
    void startAdapter();
    DrawItemContentKrelay* contentOf(const QString& port) const;

    Environment m_env;
    Descriptions m_descriptions;
    QMap<QPair<double, int>, DeviceCapability*> m_capabilities;
    ProgramFolder m_folder;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    DeviceDataAdapterForKrelay::ParasMap m_map;
    BrowseDeviceTreeWidget* m_tree = nullptr;
    QList<DeviceSendCardParas*> m_announced;
};

void tst_krelay_devicetree_rig::initTestCase()
{
    qRegisterMetaType<ST_OperationRes>();
    QVERIFY(m_env.setUp(0.05));
    m_capabilities = m_descriptions.load();
    QVERIFY(m_folder.create(krelayRigText()));
}

void tst_krelay_devicetree_rig::cleanupTestCase()
{
    m_folder.killServers();
}

void tst_krelay_devicetree_rig::cleanup()
{
    delete m_tree;
    m_tree = nullptr;
    // Carries out pending deleteLater() calls now, while the adapter and the device records still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DeviceDataAdapterForKrelay::deleteInstance();
    m_adapter = nullptr;
    for (auto& port : m_map)
        qDeleteAll(port);
    m_map.clear();
    m_announced.clear();
    KRelayGlobals::setOnline(false);
}

void tst_krelay_devicetree_rig::startAdapter()
{
    QVERIFY(m_folder.startServer());
    KRelayGlobals::setOnline(true);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(m_capabilities);
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    m_adapter->initServerLink(m_folder.serverPath(), false);
    QVERIFY(m_adapter->isRegistered());
    // The signal may already have come during initServerLink(), and wait() notices only a later
    // one, so the count is looked at first.
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    m_adapter->getDeviceSendCardParasMap(m_map);
    QVERIFY(m_map.contains(QStringLiteral("COM5")));
    QCOMPARE(m_map.value(QStringLiteral("COM5")).size(), 2);
    m_tree = new BrowseDeviceTreeWidget(307, 600, nullptr);
    // With the tree as context object the connection ends when cleanup() deletes the tree. A
    // change to no device is recorded as a null entry.
    connect(m_tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange, m_tree,
            [this](DeviceSendCardAssociateBase* handle) { m_announced << (handle ? handle->getParas() : nullptr); });
    m_tree->updateLanguage(QString::fromUtf8("中文(zh-cn)"));
    m_tree->setDeviceMap(m_map);
    m_tree->show();
    // The first build chose the first port (all of its devices): its read.
    QCOMPARE(m_adapter->getSelectedParas(), m_map.value(QStringLiteral("COM5")).value(1));
    // The worker may or may not have taken the read off the queue by now, so either state counts
    // as queued.
    QVERIFY(m_adapter->getSettingThread()->isBusy() || m_adapter->getSettingThread()->queuedCount() == 1);
}

// Gives null for a port that has no entry, which the caller must check before using the content.
DrawItemContentKrelay* tst_krelay_devicetree_rig::contentOf(const QString& port) const
{
    for (DrawerItem* entry : m_tree->entries()) {
        if (qobject_cast<DrawerItemKrelay*>(entry)->portName() == port)
            return qobject_cast<DrawItemContentKrelay*>(entry->widgetContent());
    }
    return nullptr;
}

// Counts a setting once whether it waits or runs, so the worker picking it up does not change the
// sum. A comparison over time assumes that the earlier read has not ended in between.
int pendingReads(const DeviceDataAdapterForKrelay* adapter)
{
    const AdapterSettingThread* thread = adapter->getSettingThread();
    return thread->queuedCount() + (thread->isBusy() ? 1 : 0);
}

void tst_krelay_devicetree_rig::clickQueuesOneRead()
{
    startAdapter();
    QStringList ports;
    for (DrawerItem* entry : m_tree->entries())
        ports << qobject_cast<DrawerItemKrelay*>(entry)->portName();
    // QMap keys come sorted, so this checks the order of the entries as well as their number.
    QCOMPARE(ports, m_map.keys());

    // Building the tree has already queued a read of COM5, so the test looks at the growth from
    // here and not at the total.
    const int before = pendingReads(m_adapter);
    DrawItemContentKrelay* content = contentOf(QStringLiteral("COM6"));
    QVERIFY(content);
    QTest::mouseClick(content->checkBoxes().at(0), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    DeviceSendCardParas* clicked = m_map.value(QStringLiteral("COM6")).value(0);
    QCOMPARE(m_adapter->getSelectedParas(), clicked);
    QCOMPARE(pendingReads(m_adapter), before + 1);
    // The other port's devices are released: no hidden selection stays.
    for (DeviceSendCardParas* record : m_map.value(QStringLiteral("COM5")))
        QVERIFY(!record->isAvailable());
    QVERIFY(clicked->isAvailable());
    // A plain click on the only checked device unchecks it and asks nothing.
    QTest::mouseClick(content->checkBoxes().at(0), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    // Still one above the start: the read from the first click, and none from the second.
    QCOMPARE(pendingReads(m_adapter), before + 1);
}

QTEST_MAIN(tst_krelay_devicetree_rig)
#include "tst_krelay_devicetree_rig.moc"
