// Capability files whose groups sit where no group belongs: a group nested
// inside another group must stay that group's child and never become the
// record's own. The loader is destroyed in every case, so that a record
// freed twice shows under the sanitizers.

#include "DeviceCapability.h"
#include "DevXmlserialize.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every group member of a record, for checks that hold for each of them.
QList<QObject*> groupMembers(const DeviceCapability* c)
{
    return {c->m_sendProperty, c->m_inputProperty, c->m_outputProperty, c->m_presetProperty, c->m_windowProperty,
            c->m_osdProperty, c->m_protocolProperty, c->m_systemProperty, c->m_audioInputProperty, c->m_color,
            c->m_templateProperty, c->m_monitorProperty, c->m_lcdProperty, c->m_videoProcessProperty,
            c->m_programProperty, c->m_dviInput, c->m_cvbsInput, c->m_hdmiInput, c->m_sdiInput, c->m_vgaInput,
            c->m_dualDviInput, c->m_dpInput, c->m_hdmi14Input, c->m_hdmi20Input, c->m_yPbPrInput, c->m_dp12Input,
            c->m_usbInput, c->m_hdBaseTInput, c->m_selfTestCfg, c->m_resolutionParam, c->m_channelSwitchEffect,
            c->m_effectType, c->m_characterDiscription};
}

} // namespace

class TestCapsxmlNesting : public QObject
{
    Q_OBJECT

private slots:
    void strayGroupsAreNeverAliased_data();
    void strayGroupsAreNeverAliased();
    void groupsInTheirPlaceStillLoad();
};

void TestCapsxmlNesting::strayGroupsAreNeverAliased_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("stray");

    // The file that freed HDMI20Input twice when the loader went.
    QTest::newRow("input record inside the input group")
        << QByteArray("<DeviceCapability><inputProperty><HDMI20Input></HDMI20Input></inputProperty></DeviceCapability>")
        << "inputProperty" << "HDMI20Input";
    QTest::newRow("input group inside the send group")
        << QByteArray("<DeviceCapability><ModelID>7</ModelID><sendProperty><inputProperty><HDMI20Input>"
                      "<Number>3</Number></HDMI20Input></inputProperty></sendProperty></DeviceCapability>")
        << "sendProperty" << "inputProperty";
    QTest::newRow("group inside an input record")
        << QByteArray("<DeviceCapability><DVIInput><Color><DVIInput/></Color></DVIInput></DeviceCapability>")
        << "DVIInput" << "Color";
}

void TestCapsxmlNesting::strayGroupsAreNeverAliased()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, outer);
    QFETCH(QString, stray);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("Stray.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(xml), qint64(xml.size()));
    file.close();

    auto* loader = new DevXmlserialize;
    loader->loadDevicesFromXML(folder.path());
    const auto map = loader->getDeviceCapMap();
    QCOMPARE(map.size(), 1);
    const DeviceCapability* record = map.first();

    // Every member is one of the record's own children, each a different one.
    const QList<QObject*> members = groupMembers(record);
    for (QObject* member : members) {
        QVERIFY(member);
        QCOMPARE(member->parent(), static_cast<const QObject*>(record));
    }
    QCOMPARE(QSet<QObject*>(members.begin(), members.end()).size(), members.size());

    // The file's outer group is the record's; the stray one stays inside it.
    QObject* outerGroup = record->findChild<QObject*>(outer, Qt::FindDirectChildrenOnly);
    QVERIFY(outerGroup);
    QVERIFY(members.contains(outerGroup));
    QObject* strayGroup = outerGroup->findChild<QObject*>(stray);
    QVERIFY(strayGroup);
    QVERIFY(!members.contains(strayGroup));

    delete loader;
}

void TestCapsxmlNesting::groupsInTheirPlaceStillLoad()
{
    // A stray record and the record's own of the same kind in one file.
    const QByteArray xml("<DeviceCapability><ModelID>9</ModelID><HDMI20Input><Number>2</Number></HDMI20Input>"
                         "<inputProperty><IsSupportHotBack>true</IsSupportHotBack><HDMI20Input><Number>5</Number>"
                         "</HDMI20Input></inputProperty></DeviceCapability>");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("Both.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(xml);
    file.close();

    DevXmlserialize loader;
    loader.loadDevicesFromXML(folder.path());
    const auto map = loader.getDeviceCapMap();
    QCOMPARE(map.size(), 1);
    const DeviceCapability* record = map.first();
    QCOMPARE(record->modelID(), 9);
    QCOMPARE(record->m_hdmi20Input->Number, 2);
    QCOMPARE(record->m_hdmi20Input->parent(), static_cast<const QObject*>(record));
    QVERIFY(record->m_inputProperty->IsSupportHotBack);
    QCOMPARE(record->m_inputProperty->parent(), static_cast<const QObject*>(record));
}

QTEST_GUILESS_MAIN(TestCapsxmlNesting)
#include "tst_capsxml_nesting.moc"
