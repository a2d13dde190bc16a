// The rig the program starts its server with holds one screen on the
// sending card of COM3: read as the start window reads it (the software
// space of every card, merged into edit-zone screens), it is one screen of
// six cabinets, 512x256, wired as the rig's chains are.

#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DataSendRes.h"
#include "DeviceBaseInfo.h"
#include "HWScreenDataAccessor.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInEditZone.h"

#include "Rig.h"
#include "RigTestProxy.h"

#include <QtTest>

namespace {

const QString RigFile = QStringLiteral(TESSMATE_BIN_DIR "/HalvServerProvider/rigs/default.json");
constexpr int Bound = 20000;

} // namespace

class TestMainDefaultRig : public QObject
{
    Q_OBJECT

private slots:
    void storedScreenReadsBack();
};

void TestMainDefaultRig::storedScreenReadsBack()
{
    RigTestProxy proxy;
    QString error;
    QVERIFY2(proxy.rig()->load(RigFile, &error), qPrintable(error));
    proxy.Initalize();
    QVERIFY(proxy.Register(QString(), nullptr));

    DeviceBaseInfo sender(0x0101, QStringLiteral("COM3"), 0, true, 4);
    DeviceBaseInfo processor(0x1103, QStringLiteral("net/192.168.0.10,5200"), 0, true, 4);
    HWScreenDataAccessor::DeviceScreenMap read;
    auto* accessor = new HWScreenDataAccessor(&proxy, &read);
    int reports = 0;
    connect(accessor, &HWAccessorResData::notifySendBkResult, this, [&](QList<DataSendRes*>, bool) {
        ++reports;
        accessor->deleteLater();
    });
    accessor->readScreenDataFromSoftwareSpace({&sender, &processor});
    QTRY_VERIFY_WITH_TIMEOUT(reports > 0, Bound);
    QCOMPARE(reports, 1);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.firstKey()->getCommPortName(), QStringLiteral("COM3"));

    QList<ScreenDataInEditZone*> zones;
    QVERIFY(ScreenDataConvertor::getScreenDataInEditZone(&read, &zones));
    QCOMPARE(zones.size(), 1);
    ScreenDataInEditZone* zone = zones.first();
    QStringList wiring;
    for (const CabinetInfo* c : zone->cabinets)
        wiring << QStringLiteral("%1-%2@%3,%4 %5x%6")
                      .arg(int(c->getUnPortID()))
                      .arg(int(c->getUnConnectID()))
                      .arg(c->getPosX())
                      .arg(c->getPosY())
                      .arg(c->getWidth())
                      .arg(c->getHeight());
    wiring.sort();
    QCOMPARE(wiring, (QStringList{"0-0@0,0 128x128", "0-1@128,0 128x128", "0-2@256,0 128x128", "0-3@384,0 128x128",
                                  "1-0@0,128 128x128", "1-1@128,128 128x128"}));
    QPointF origin;
    QSize size;
    QVERIFY(CommonFunction::getZoneNormal(&zone->cabinets, origin, size));
    QCOMPARE(size, QSize(512, 256));
    const QString name = zone->cabinets.first()->getScreenName();
    qInfo("the start window lists \"%s %dx%d\"", qUtf8Printable(name.isEmpty() ? QStringLiteral("屏幕1") : name),
          size.width(), size.height());

    for (ScreenDataInEditZone* z : qAsConst(zones)) {
        qDeleteAll(z->cabinets);
        delete z;
    }
    ScreenDataConvertor::deleteObject(&read);
    proxy.Terminate();
}

QTEST_MAIN(TestMainDefaultRig)
#include "tst_main_defaultrig.moc"
