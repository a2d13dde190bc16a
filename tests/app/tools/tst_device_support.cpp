// The device support lists read from "deviceSupport.xml".

#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "DeviceSupportRealTime.h"
#include "DevicesSurpportRotation.h"
#include "ScannerFirmwareSurpportRead.h"
#include "ScannerSurpportRotation.h"
#include "SendcardSurpportCoaxial.h"

#include "fixtures/DeviceSupportTestFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Writes small device lists to a temporary file, loads them through DeviceSupportConfig and asks
// the four "supported" questions that the lists answer. The slots run in the order they are
// declared, and DeviceSupportControl is one instance shared by the whole process, so the check of
// the state before any load has to stay first. The later slots cover a missing file, both
// spellings of an ID, file order, copying, nested entries and finally the installed file.
class TestDeviceSupport : public QObject
{
    Q_OBJECT

private slots:
    void beforeLoadingEveryQuestionAnswersNo()
    {
        // The control must hand out a usable configuration even though nothing has been loaded
        // yet, hence the null check before the four questions.
        DeviceSupportConfig* config = DeviceSupportControl::getInstance()->getDeviceSupportConfig();
        QVERIFY(config);
        QVERIFY(!config->isDeviceRotationSupported(5));
        QVERIFY(!config->isScannerRotationSupported(5));
        QVERIFY(!config->isScannerFirmwareReadSupported(5));
        QVERIFY(!config->isSendcardCoaxialSupported(5));
    }

    void missingFileReadsNothing()
    {
        DeviceSupportConfig config;
        // A path that cannot be opened must leave the lists empty and the object usable, so
        // callers need not test for the file first.
        config.loadDeviceSupportFile(QStringLiteral("/nonexistent/deciveSupport/deviceSupport.xml"));
        QVERIFY(config.getDevicesSurpportRotationList().isEmpty());
        QVERIFY(config.getDeviceSupportRealTimeList().isEmpty());
        QVERIFY(!config.isDeviceRotationSupported(5));
    }

    void oneRotationEntry_data()
    {
        // The ID may stand in a child element or in an attribute; both rows must give the same
        // single entry with ID 5.
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("child element") << QByteArray("<Devices_Surpport_Rotation><DeviceID>5</DeviceID></Devices_Surpport_Rotation>\n");
        QTest::newRow("attribute") << QByteArray("<Devices_Surpport_Rotation DeviceID=\"5\"/>\n");
    }
    void oneRotationEntry()
    {
        QFETCH(QByteArray, body);
        QTemporaryDir dir;
        DeviceSupportConfig config;
        // The folder lives until dir goes out of scope, so the file is still there while it is
        // being read.
        config.loadDeviceSupportFile(writeDeviceSupportFile(dir, body));
        QCOMPARE(config.getDevicesSurpportRotationList().size(), 1);
        QVERIFY(config.isDeviceRotationSupported(5));
        // The neighbouring ID 6 shows that the match is on the exact number, and the next three
        // checks show that an entry in one list does not answer for another.
        QVERIFY(!config.isDeviceRotationSupported(6));
        QVERIFY(!config.isScannerRotationSupported(5));
        QVERIFY(!config.isScannerFirmwareReadSupported(5));
        QVERIFY(!config.isSendcardCoaxialSupported(5));
        // The loaded configuration is the process's one until it goes away.
        QCOMPARE(DeviceSupportControl::getInstance()->getDeviceSupportConfig(), &config);
    }

    void everyListInFileOrder()
    {
        QTemporaryDir dir;
        // Created on the heap so that it can be deleted halfway through, while the copy made from
        // it lives on.
        DeviceSupportConfig* config = new DeviceSupportConfig;
        // The scanner entries 3, 1 and 2 are neither sorted nor adjacent, so the expected order
        // can only come from the file. Every other element has an ID of its own, which makes an
        // entry that lands in the wrong list show up.
        config->loadDeviceSupportFile(writeDeviceSupportFile(dir,
            "<Scanner_Surpport_Rotation><DeviceID>3</DeviceID></Scanner_Surpport_Rotation>\n"
            "<Sendcard_Surpport_Coaxial><DeviceID>9</DeviceID><LargeLoad>true</LargeLoad></Sendcard_Surpport_Coaxial>\n"
            "<Scanner_Surpport_Rotation><DeviceID>1</DeviceID></Scanner_Surpport_Rotation>\n"
            "<Device_Support_Config><DeviceID>7</DeviceID></Device_Support_Config>\n"
            "<Unknown_List><DeviceID>8</DeviceID></Unknown_List>\n"
            "<Scanner_Firmware_Surpport_Read><DeviceID>4</DeviceID></Scanner_Firmware_Surpport_Read>\n"
            "<Scanner_Surpport_Rotation><DeviceID>2</DeviceID></Scanner_Surpport_Rotation>\n"
            "<Device_Support_RealTime><DeviceID>6</DeviceID></Device_Support_RealTime>\n"
            "<Devices_Surpport_Rotation>12</Devices_Surpport_Rotation>\n"));
        // The list holds plain pointers to entries of config, so it must not be used after the
        // delete below.
        const QList<ScannerSurpportRotation*> scanners = config->getScannerSurpportRotationList();
        QCOMPARE(scanners.size(), 3);
        QCOMPARE(scanners.at(0)->getDeviceID(), 3);
        QCOMPARE(scanners.at(1)->getDeviceID(), 1);
        QCOMPARE(scanners.at(2)->getDeviceID(), 2);
        QCOMPARE(config->getSendcardSurpportCoaxialList().size(), 1);
        QCOMPARE(config->getSendcardSurpportCoaxialList().first()->getLargeLoad(), true);
        QVERIFY(config->isSendcardCoaxialSupported(9));
        QVERIFY(config->isScannerFirmwareReadSupported(4));
        QCOMPARE(config->getDeviceSupportRealTimeList().size(), 1);
        // Device 6 is listed for real time only, which must not count as rotation support.
        QVERIFY(!config->isDeviceRotationSupported(6));
        // A text-only entry and elements outside the table make no entry.
        QVERIFY(config->getDevicesSurpportRotationList().isEmpty());
        // ID 7 stands under Device_Support_Config, while 12 is bare text with no DeviceID.
        QVERIFY(!config->isDeviceRotationSupported(7));
        QVERIFY(!config->isDeviceRotationSupported(12));

        // A copy owns entries of its own.
        DeviceSupportConfig copy(*config);
        // The original goes first, so the checks on the copy would fail or crash if the two shared
        // entries.
        delete config;
        QCOMPARE(copy.getScannerSurpportRotationList().size(), 3);
        QVERIFY(copy.isScannerRotationSupported(2));
        // With the copy as QObject parent, the entry is destroyed together with the copy.
        QCOMPARE(copy.getScannerSurpportRotationList().first()->parent(), &copy);
        // The process's control no longer points at the deleted configuration.
        QVERIFY(DeviceSupportControl::getInstance()->getDeviceSupportConfig() != config);
    }

    // An entry nested in another, where the file has none, is no entry:
    // each entry is freed once, by the assignment and by the destructor.
    void nestedEntriesAreNoEntries_data()
    {
        // Each row puts ID 3 at the top level and ID 4 inside it, once in the same list and once
        // in another; the last row nests 5 one level deeper and then returns to the top level with
        // 6.
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("same list") << QByteArray(
            "<Scanner_Surpport_Rotation><DeviceID>3</DeviceID>"
            "<Scanner_Surpport_Rotation><DeviceID>4</DeviceID></Scanner_Surpport_Rotation>"
            "</Scanner_Surpport_Rotation>\n");
        QTest::newRow("other list") << QByteArray(
            "<Scanner_Surpport_Rotation><DeviceID>3</DeviceID>"
            "<Devices_Surpport_Rotation><DeviceID>4</DeviceID></Devices_Surpport_Rotation>"
            "</Scanner_Surpport_Rotation>\n");
        QTest::newRow("three deep") << QByteArray(
            "<Scanner_Surpport_Rotation><DeviceID>3</DeviceID><Scanner_Surpport_Rotation><DeviceID>4</DeviceID>"
            "<Scanner_Surpport_Rotation><DeviceID>5</DeviceID></Scanner_Surpport_Rotation>"
            "</Scanner_Surpport_Rotation></Scanner_Surpport_Rotation>\n"
            "<Scanner_Surpport_Rotation><DeviceID>6</DeviceID></Scanner_Surpport_Rotation>\n");
    }
    // The same checks serve all rows, so some of the IDs asked for do not occur in a given row: 5
    // is only in "three deep", and 4 is under the device rotation element only in "other list".
    void nestedEntriesAreNoEntries()
    {
        QFETCH(QByteArray, body);
        QTemporaryDir dir;
        DeviceSupportConfig config;
        config.loadDeviceSupportFile(writeDeviceSupportFile(dir, body));
        QVERIFY(config.isScannerRotationSupported(3));
        QVERIFY(!config.isScannerRotationSupported(4));
        QVERIFY(!config.isScannerRotationSupported(5));
        QVERIFY(!config.isDeviceRotationSupported(4));
        // Each entry has to hang directly on the configuration. One that was a child of another
        // entry would be deleted by that parent and again through the list.
        for (const ScannerSurpportRotation* entry : config.getScannerSurpportRotationList())
            QCOMPARE(entry->parent(), &config);

        // Taken before the assignment below, so that it can prove the old entries were duplicated
        // and not shared.
        const DeviceSupportConfig copy(config);
        QCOMPARE(copy.getScannerSurpportRotationList().size(), config.getScannerSurpportRotationList().size());
        // Assigning an empty configuration has to release the entries held so far and leave the
        // list empty, while the copy still answers for ID 3.
        config = DeviceSupportConfig();
        QVERIFY(config.getScannerSurpportRotationList().isEmpty());
        QVERIFY(copy.isScannerRotationSupported(3));
    }

    void shippedFileListsTheShippedModels()
    {
        DeviceSupportConfig config;
        // TESSMATE_BIN_DIR is a string literal set by the build and joined to the rest at compile
        // time. The folder name has to be spelled exactly as it is on disk.
        config.loadDeviceSupportFile(QStringLiteral(TESSMATE_BIN_DIR "/deciveSupport/deviceSupport.xml"));
        // The same ID, 24838, has to be found in two lists, rotation and coaxial; 257 must be
        // absent from the rotation list.
        QVERIFY(config.isDeviceRotationSupported(24838));
        QVERIFY(!config.isDeviceRotationSupported(257));
        QVERIFY(config.isSendcardCoaxialSupported(24838));
        // The rigs' receiving card, so that its programs can be read back.
        QVERIFY(config.isScannerFirmwareReadSupported(0x4101));
        // An exact count, so adding or removing a real time entry in the installed file means
        // changing this number too.
        QCOMPARE(config.getDeviceSupportRealTimeList().size(), 3);
    }
};

// No widgets are used, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestDeviceSupport)
#include "tst_device_support.moc"
