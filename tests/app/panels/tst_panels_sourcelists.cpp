// The fixed choice lists of a sending device's input settings.

#include "DataListGet.h"

#include "DeviceCapability.h"
#include "audioInputProperty.h"
#include "inputProperty.h"

#include <QSignalSpy>
#include <QtTest>

// Checks the names, codes and signals that DataListGet provides for input settings. The
// name-to-code maps and the fixed lists work without a device, while the data-bit and audio lists
// are derived from the flags of a DeviceCapability handed in with setDeviceCapability(). Signal
// spies record what a list call reports while it runs. Every test builds its own DataListGet, so
// the tests share no state and can run in any order.
class TestPanelsSourceLists : public QObject
{
    Q_OBJECT

private slots:
    void maps();
    void fixedLists();
    void withoutCapabilityNothingIsListed();
    void dataBitList_data();
    void dataBitList();
    void audioAndCurrentSourceFollowTheCapability();
    void reverseLookup();
};

void TestPanelsSourceLists::maps()
{
    DataListGet lists;
    const QMap<QString, enumVideoSource> video = lists.getVideoSourceMap();
    // QMap returns its keys sorted by character code, not in insertion order: DVI comes before
    // DualLinkDVI because a capital V sorts before a small u.
    QCOMPARE(video.keys(), QStringList({"DP", "DVI", "DualLinkDVI", "HDMI", "SDI"}));
    QCOMPARE(int(video.value("SDI")), 64);
    QCOMPARE(int(video.value("HDMI")), 160);
    QCOMPARE(int(video.value("DVI")), 16);
    QCOMPARE(int(video.value("DP")), 144);
    QCOMPARE(int(video.value("DualLinkDVI")), 80);
    QCOMPARE(lists.getDataBitMap().value("12"), 120);
    QCOMPARE(lists.getDataBitMap().value("8"), 5);
    // The key is spelled this way in the map, and reverseLookup() expects the same spelling back
    // for code 255.
    QCOMPARE(lists.getArrangementMap().value("unknow"), 255);
    QCOMPARE(lists.getArrangementMap().value("3X1"), 6);
    QCOMPARE(lists.getAudioSourceMap().value("HDMI"), 0);
    QCOMPARE(lists.getAudioSourceMap().value(QStringLiteral("外部音频")), 1);
}

void TestPanelsSourceLists::fixedLists()
{
    DataListGet lists;
    const QStringList resolutions = lists.getResolutionList();
    QCOMPARE(resolutions.size(), 21);
    QCOMPARE(resolutions.first(), QStringLiteral("800x600"));
    QCOMPARE(resolutions.at(14), QStringLiteral("1920x540"));
    QCOMPARE(resolutions.last(), QStringLiteral("3840x2160"));
    // A second call gives the same list, not a doubled one.
    QCOMPARE(lists.getResolutionList(), resolutions);
    QCOMPARE(lists.getRefreshRateList(),
             QStringList({"24", "30", "48", "50", "60", "72", "75", "85", "100", "120"}));
    QCOMPARE(lists.getRefreshRateList().size(), 10);
    QVERIFY(lists.getVideoSourceList().isEmpty());
    QVERIFY(lists.getArrangementList(QStringLiteral("DualLinkDVI")).isEmpty());
}

void TestPanelsSourceLists::withoutCapabilityNothingIsListed()
{
    DataListGet lists;
    // Without a capability the calls must stay silent as well as return empty lists, so both
    // signals are watched.
    QSignalSpy bits(&lists, &DataListGet::signals_notifyEnabledDataBit);
    QSignalSpy current(&lists, &DataListGet::signals_notifyVisivbleCurrentSource);
    QVERIFY(lists.getDataBitList().isEmpty());
    QVERIFY(lists.getAudioSourceList().isEmpty());
    QVERIFY(lists.getCurrentSourceList(QStringLiteral("DVI")).isEmpty());
    QCOMPARE(bits.count(), 0);
    QCOMPARE(current.count(), 0);
}

void TestPanelsSourceLists::dataBitList_data()
{
    QTest::addColumn<bool>("databit8");
    QTest::addColumn<bool>("databit12");
    QTest::addColumn<QStringList>("list");
    // The expected signal arguments in order. There is one emission per listed entry, and its
    // value follows databit12: 8 alone reports false, while both together report true twice.
    QTest::addColumn<QList<bool>>("reported");
    QTest::newRow("none") << false << false << QStringList() << QList<bool>();
    QTest::newRow("8 only") << true << false << QStringList({"8"}) << QList<bool>({false});
    QTest::newRow("12 only") << false << true << QStringList({"12"}) << QList<bool>({true});
    QTest::newRow("both") << true << true << QStringList({"8", "12"}) << QList<bool>({true, true});
}

void TestPanelsSourceLists::dataBitList()
{
    QFETCH(bool, databit8);
    QFETCH(bool, databit12);
    QFETCH(QStringList, list);
    QFETCH(QList<bool>, reported);
    DeviceCapability capability;
    capability.m_inputProperty->Databit8 = databit8;
    capability.m_inputProperty->Databit12 = databit12;
    DataListGet lists;
    lists.setDeviceCapability(&capability);
    // Connected before the first getDataBitList(), which emits while it builds the list.
    QSignalSpy spy(&lists, &DataListGet::signals_notifyEnabledDataBit);
    QCOMPARE(lists.getDataBitList(), list);
    QList<bool> seen;
    for (const QList<QVariant>& arguments : qAsConst(spy))
        seen.append(arguments.at(0).toBool());
    QCOMPARE(seen, reported);
    // A repeated call must not append to the earlier result. Its own signals are not compared, as
    // seen was filled before it.
    QCOMPARE(lists.getDataBitList(), list);
}

void TestPanelsSourceLists::audioAndCurrentSourceFollowTheCapability()
{
    DeviceCapability capability;
    DataListGet lists;
    // The capability is declared before lists, so it is destroyed after it and stays valid for as
    // long as lists may read it.
    lists.setDeviceCapability(&capability);
    QVERIFY(lists.getAudioSourceList().isEmpty());
    // The flag changes after setDeviceCapability() and the next call must already show it, so the
    // list has to be worked out from the live capability on each call, not when it is set.
    capability.m_audioInputProperty->HDMIAudio = true;
    // The external audio entry is never offered.
    QCOMPARE(lists.getAudioSourceList(), QStringList({"HDMI"}));

    QSignalSpy current(&lists, &DataListGet::signals_notifyVisivbleCurrentSource);
    // An empty source name gives a list with one empty entry, not an empty list, and the signal
    // reports false once.
    QCOMPARE(lists.getCurrentSourceList(QString()), QStringList({QString()}));
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.at(0).at(0).toBool(), false);
    QVERIFY(lists.getVideoSourceList().isEmpty());
}

void TestPanelsSourceLists::reverseLookup()
{
    DataListGet lists;
    QCOMPARE(DataListGet::nameOfVideoSource(lists.getVideoSourceMap(), 144), QStringLiteral("DP"));
    // No video source has code 0, so the lookup gives an empty string instead of some default
    // name.
    QCOMPARE(DataListGet::nameOfVideoSource(lists.getVideoSourceMap(), 0), QString());
    QCOMPARE(DataListGet::nameOfCode(lists.getArrangementMap(), 255), QStringLiteral("unknow"));
    // A copy has the maps but no current-source list of its own.
    DataListGet copy(lists);
    QCOMPARE(copy.getVideoSourceMap(), lists.getVideoSourceMap());
}

// No widgets are created here, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestPanelsSourceLists)
#include "tst_panels_sourcelists.moc"
