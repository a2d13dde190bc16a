// Screens sent and read back end to end: the real server proxy on a thread
// of its own, HalvServerProvider as a process of its own.

#include "fixtures/ServerLinkSupport.h"

#include "CabinetInDevice.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "HWScreenDataAccessor.h"
#include "OnePortLoadInfo.h"
#include "ScreenDataInSoftSpace.h"

#include <QMetaProperty>

using namespace ServerLink;

namespace {

// Flattens an object's meta-properties into one comparable string such as "a=1,b=2". The loop
// starts at 1 because property 0 is QObject's own objectName. A property whose value does not
// convert to a string appears as an empty value, so a difference in it would go unnoticed.
QString describe(const QObject* object)
{
    QStringList fields;
    for (int i = 1; i < object->metaObject()->propertyCount(); ++i) {
        const QMetaProperty p = object->metaObject()->property(i);
        fields << QString::fromLatin1(p.name()) + '=' + p.read(object).toString();
    }
    return fields.join(',');
}

// Filled in by the completion lambdas and then polled by the test. Counting the reports, not just
// flagging one, lets the test catch a completion that fires twice.
struct SendReport
{
    int reports = 0;
    bool success = false;
    QThread* thread = nullptr;
};

} // namespace

class TestHwScreenE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void screensSentAndReadBack();

private:
    Environment m_env;
    ServerProcess m_server;
    ServerLink::ProxyOnThread m_link;
};

void TestHwScreenE2e::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_server.start(m_env, {QStringLiteral("--reset")}));
    QVERIFY(m_link.start());
}

// Accessors still waiting on deleteLater are destroyed first, while the proxy they were given is
// still running. The link then stops before its server goes away.
void TestHwScreenE2e::cleanupTestCase()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_link.stop();
    m_server.kill();
}

void TestHwScreenE2e::screensSentAndReadBack()
{
    auto* screen = new ScreenDataInSoftSpace;
    screen->setScrX(1920);
    screen->setVirMode(ScreenDataInSoftSpace::Led31);
    for (int i = 0; i < 3; ++i) {
        auto* cabinet = new CabinetInDevice;
        // The three cabinets get port/connection 0/0, 0/1 and 1/0 at x = 0, 256 and 512, so both a
        // second cabinet on one port and a second port are covered.
        cabinet->setNetPort(uint(i / 2));
        cabinet->setConnectID(uint(i % 2));
        cabinet->setXPos(uint(i) * 256);
        cabinet->setWidth(256);
        cabinet->setHeight(128);
        cabinet->setScreenName(QStringLiteral("Arena"));
        screen->cabinetInDeviceList.append(cabinet);
    }
    QList<ScreenDataInSoftSpace*> screens{screen};
    DeviceBaseInfo device(257, PortA, 0, true, 4);

    auto* params = new ScreenData;
    params->isSaveToFlash = true;
    // The same geometry is handed over a second time in CabinetInfo form; each entry is built from
    // its counterpart so that the two lists agree.
    for (const CabinetInDevice* c : qAsConst(screen->cabinetInDeviceList)) {
        auto* info = new CabinetInfo;
        info->setUnPortID(static_cast<signed char>(c->getNetPort()));
        info->setUnConnectID(static_cast<unsigned short>(c->getConnectID()));
        info->setPositionX(double(c->getXPos()));
        info->setWidth(c->getWidth());
        info->setHeight(c->getHeight());
        params->cabinetList << info;
    }
    // The map holds the addresses of the locals device and screens, so both have to outlive the
    // send.
    HWScreenDataAccessor::DeviceScreenMap sendMap{{&device, &screens}};

    auto* sender = new HWScreenDataAccessor(m_link.proxy(), &sendMap, {{&device, params}});
    SendReport sent;
    // With sender as context object the lambda runs in the thread the accessor lives in. The
    // accessor is still inside its own signal here, hence deleteLater.
    connect(sender, &HWAccessorResData::notifySendBkResult, sender, [&sent, sender](QList<DataSendRes*>, bool ok) {
        ++sent.reports;
        sent.success = ok;
        sent.thread = QThread::currentThread();
        sender->deleteLater();
    });
    sender->writeScreenDataToSoftwareSpace();
    QTRY_VERIFY_WITH_TIMEOUT(sent.reports > 0, 8000);
    QVERIFY(sent.success);
    // The result has to arrive in the test's thread although the proxy works on another one.
    QCOMPARE(sent.thread, QThread::currentThread());

    // As the monitor server's poller reads them.
    HWScreenDataAccessor::DeviceScreenMap readMap;
    auto* reader = new HWScreenDataAccessor(m_link.proxy(), &readMap);
    SendReport read;
    QList<ScreenDataInSoftSpace*> back;
    connect(reader, &HWAccessorResData::notifySendBkResult, reader, [&](QList<DataSendRes*>, bool ok) {
        ++read.reports;
        read.success = ok;
        if (ok)
            reader->getSoftSpaceMapByEveryScreen(back);
        // The screens are fetched into back before the map is dropped. They are compared and
        // deleted further down, so from here on they belong to the test.
        reader->deleteSoftSpaceMap();
        delete reader;
    });
    reader->setReadSoftSpaceInfo(257, PortA, 1);
    reader->beginReadScreenDataFromSoftSpace();
    QTRY_VERIFY_WITH_TIMEOUT(read.reports > 0, 8000);
    // One more pass through the event queue gives a late second report the chance to be counted
    // before both counters are compared with 1.
    QCoreApplication::processEvents();
    QCOMPARE(sent.reports, 1);
    QCOMPARE(read.reports, 1);
    QVERIFY(read.success);

    QCOMPARE(back.size(), 1);
    QCOMPARE(describe(back.first()), describe(screen));
    QCOMPARE(back.first()->cabinetInDeviceList.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(describe(back.first()->cabinetInDeviceList.at(i)), describe(screen->cabinetInDeviceList.at(i)));
        // The test sets no port name on the cabinets it sends; those read back must name the port
        // they came from.
        QCOMPARE(back.first()->cabinetInDeviceList.at(i)->getCommPortName(), PortA);
    }
    QVERIFY(back.first()->checkValue > 0);

    // Frees the screens read back as well as the one sent; the test owns both.
    for (ScreenDataInSoftSpace* s : qAsConst(back) + screens) {
        s->clearChildLists();
        delete s;
    }
    qDeleteAll(params->cabinetList);
    delete params;
}

QTEST_GUILESS_MAIN(TestHwScreenE2e)
#include "tst_hwscreen_e2e.moc"
