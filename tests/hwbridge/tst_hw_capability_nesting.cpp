// The collection's capability records when a file nests a group inside
// another group: the stray group stays that group's child, every member is
// one of the record's own children, and the collection is destroyed with
// nothing freed twice (checked under the sanitizers).

#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// Each row writes one small XML file, loads it and inspects the QObject tree of the resulting
// record. Parent links matter because a QObject deletes its children, so ownership of each group
// must be unambiguous.
class TestHwCapabilityNesting : public QObject
{
    Q_OBJECT

private slots:
    void strayGroupsStayInside_data();
    void strayGroupsStayInside();
};

void TestHwCapabilityNesting::strayGroupsStayInside_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("stray");

    QTest::newRow("input record inside the input group")
        << QByteArray("<DeviceCapability><inputProperty><HDMI20Input></HDMI20Input></inputProperty></DeviceCapability>")
        << "inputProperty" << "HDMI20Input";
    QTest::newRow("input group inside the send group")
        << QByteArray("<DeviceCapability><sendProperty><inputProperty><HDMI20Input/></inputProperty></sendProperty>"
                      "</DeviceCapability>")
        << "sendProperty" << "inputProperty";
}

void TestHwCapabilityNesting::strayGroupsStayInside()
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

    // Built directly instead of through createInstance, so the test owns the collection and can
    // delete it itself at the end.
    auto* collection = new DeviceCapabilityCollection;
    collection->loadDevicesFromXML(folder.path());
    const auto map = collection->getDeviceCapMap();
    QCOMPARE(map.size(), 1);
    // The XML carries no ModelID, so the record is taken by position and not by key. It belongs to
    // the collection and is valid only until the delete below.
    const DeviceCapability* c = map.first();

    const QList<QObject*> members{c->m_sendProperty, c->m_inputProperty, c->m_protocolProperty,
                                  c->m_systemProperty, c->m_audioInputProperty, c->m_hdmiInput,
                                  c->m_hdmi14Input, c->m_hdmi20Input, c->m_dviInput, c->m_programProperty};
    for (QObject* member : members)
        QCOMPARE(member->parent(), static_cast<const QObject*>(c));
    // A set drops duplicates, so equal sizes prove that no two members point to the same object.
    QCOMPARE(QSet<QObject*>(members.begin(), members.end()).size(), members.size());

    // findChild searches recursively by default. Limiting it to direct children makes sure the
    // outer group is the record's own and not a nested object of the same name.
    QObject* outerGroup = c->findChild<QObject*>(outer, Qt::FindDirectChildrenOnly);
    QVERIFY(outerGroup);
    QObject* strayGroup = outerGroup->findChild<QObject*>(stray);
    QVERIFY(strayGroup);
    QVERIFY(!members.contains(strayGroup));

    delete collection;
}

QTEST_GUILESS_MAIN(TestHwCapabilityNesting)
#include "tst_hw_capability_nesting.moc"
