// The receiving-card type catalogue loaded from a folder: the shipped card
// files, name order and replacement, the lower-case ending, partial files,
// and files that are broken or of another kind, which add nothing.
#include "LoadDeviceScanCardXml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The macro must expand to a string literal, since QStringLiteral builds the string at compile
// time.
const QString kShipped = QStringLiteral(STATUSMODEL_CARD_FILES);

// False if the file cannot be opened or is written short. An empty text succeeds, as 0 bytes
// written equals its size, which the "empty" row relies on. The file is closed when the object
// goes out of scope, before a catalogue reads it.
bool write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Gives an empty array if the file cannot be read, so a caller has to check for that where it
// matters.
QByteArray shipped(const QString& name)
{
    QFile file(kShipped + QLatin1Char('/') + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The 23 flags in declaration order, as a bit string.
QString flags(const DeviceScanCardParas* p)
{
    // The position in this list is the position in the expected strings, counted from 0: smart
    // module is 0, mapping 16, HDR 21. Moving an entry changes the meaning of each expected string
    // below.
    const bool all[] = {p->getIsSupportSmartModule(), p->getIsSupportTemperatureMonitoring(),
                        p->getIsSupportVoltageMonitoring(), p->getIsSupportNetworkStatusMonitoring(),
                        p->getIsSupportPreStorePicture(), p->getIsSupportConfigFileReadBack(),
                        p->getIsSupportLightChromaCorrection(), p->getIsSupportLoopBackup(),
                        p->getIsSupportDualCardBackup(), p->getIsSupportDualPowerBackup(),
                        p->getIsSupportProgramBackupReadBack(), p->getIsSupportRCFGBackupReadBack(),
                        p->getIsSupportDoubleBackupOfCorrectionFactor(),
                        p->getIsSupportFLASHCorrectionFactorOfLampBoard(), p->getIsSupportAutoCorrection(),
                        p->getIsSupportNinetyDegreeMultipleRotation(), p->getIsSupportMapping(),
                        p->getIsSupportAboveEighteenBit(), p->getIsSupportCrispView(),
                        p->getIsSupportRotationAtArbitraryAngles(), p->getIsSupportLowDelay(), p->getIsSupportHDR(),
                        p->getIsSupportImageEnhancement()};
    QString bits;
    for (bool b : all)
        bits += b ? QLatin1Char('1') : QLatin1Char('0');
    return bits;
}

} // namespace

class TestScanCardCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void shippedCards();
    void nameOrderEndingsAndPartialFiles();
    void badFilesAddNothing_data();
    void badFilesAddNothing();
};

void TestScanCardCatalogue::shippedCards()
{
    const QString before = QDir::currentPath();
    LoadDeviceScanCardXml catalogue;
    catalogue.loadDevicesFromXML(kShipped);
    // Loading must leave the working directory alone, because it belongs to the whole process and
    // relative paths elsewhere depend on it.
    QCOMPARE(QDir::currentPath(), before);
    const QMap<int, DeviceScanCardBase*> cards = catalogue.getMapDeviceScanCardBase();
    // QMap returns its keys in ascending order, so this comparison does not depend on the order in
    // which files were read.
    QCOMPARE(cards.keys(), (QList<int>{4096, 4113}));
    const CardBasicInformation* m4 = cards.value(4096)->basicInformation();
    QCOMPARE(m4->getName(), QStringLiteral("RC-M4"));
    QCOMPARE(m4->getLoadPixel(), QStringLiteral("256x256"));
    QCOMPARE(m4->getRemarks(), QStringLiteral("Standard receiving card"));
    // Positions 1 to 5, 7 and 15 are set.
    QCOMPARE(flags(cards.value(4096)->cardParas()), QStringLiteral("01111101000000010000000"));
    QCOMPARE(cards.value(4113)->basicInformation()->getName(), QStringLiteral("RC-S8"));
    // Positions 0 to 9 and 19 to 21 are set.
    QCOMPARE(flags(cards.value(4113)->cardParas()), QStringLiteral("11111111110000000001110"));
    // The loaded elements are not kept below the card: it holds its two parts.
    QCOMPARE(cards.value(4096)->children().size(), 0);
}

void TestScanCardCatalogue::nameOrderEndingsAndPartialFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString d = dir.path() + QLatin1Char('/');
    QByteArray first = shipped(QStringLiteral("RC_4096.xml"));
    // Stops here if the shipped file could not be read, since the copies made from it would
    // otherwise be empty.
    QVERIFY(!first.isEmpty());
    QByteArray later = first;
    // Same model id under another name, so the name tells which of the two files won.
    later.replace("RC-M4", "RC-M4 rev B");
    QVERIFY(write(d + QStringLiteral("a_4096.xml"), first));
    QVERIFY(write(d + QStringLiteral("b_4096.xml"), later));
    QVERIFY(write(d + QStringLiteral("c_4113.XML"), shipped(QStringLiteral("RC_4113.xml"))));
    // A valid card, so only its ending keeps it out. It sorts after b_4096.xml: if it were loaded,
    // model 4096 would be named RC-M4 again and the name check below would fail.
    QVERIFY(write(d + QStringLiteral("notes.txt"), first));
    // A file that gives only the id, the name and three flags; the id as an
    // attribute of its element.
    QVERIFY(write(d + QStringLiteral("d_77.xml"),
                  "<Card><CardBasicInformation ModelID=\"77\"><Name>Tiny</Name><Remarks/></CardBasicInformation>"
                  "<DeviceScanCardParas><IsSupportHDR>true</IsSupportHDR><IsSupportMapping>true</IsSupportMapping>"
                  "<IsSupportSmartModule>true</IsSupportSmartModule><Unknown>true</Unknown></DeviceScanCardParas>"
                  "</Card>"));
    // A folder whose name ends like a card file must not add an entry.
    QVERIFY(QDir(d).mkdir(QStringLiteral("e_folder.xml")));

    LoadDeviceScanCardXml catalogue;
    // Put into the catalogue before loading, to show that loading adds to the present cards and
    // does not start from an empty map.
    auto* kept = new DeviceScanCardBase;
    kept->basicInformation()->setModelID(5);
    catalogue.setMapDeviceScanCardBase({{5, kept}});
    catalogue.loadDevicesFromXML(dir.path());
    const QMap<int, DeviceScanCardBase*> cards = catalogue.getMapDeviceScanCardBase();
    // 4113 is absent because its only file ends in upper-case .XML.
    QCOMPARE(cards.keys(), (QList<int>{5, 77, 4096}));
    QCOMPARE(cards.value(5), kept);
    QCOMPARE(cards.value(4096)->basicInformation()->getName(), QStringLiteral("RC-M4 rev B"));
    const CardBasicInformation* tiny = cards.value(77)->basicInformation();
    QCOMPARE(tiny->getName(), QStringLiteral("Tiny"));
    // An element that is missing and one that is present but empty both give an empty string.
    QVERIFY(tiny->getLoadPixel().isEmpty() && tiny->getRemarks().isEmpty());
    // Positions 0, 16 and 21, the three flags given in the file. Their order there does not
    // matter, and the Unknown element sets nothing.
    QCOMPARE(flags(cards.value(77)->cardParas()), QStringLiteral("10000000000000001000010"));

    // A folder that does not exist leaves the catalogue as it was.
    catalogue.loadDevicesFromXML(d + QStringLiteral("missing"));
    // Compares the card pointers as well as the keys, so the cards must be the same objects and
    // not equal ones built anew.
    QCOMPARE(catalogue.getMapDeviceScanCardBase(), cards);
}

void TestScanCardCatalogue::badFilesAddNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray good = shipped(QStringLiteral("RC_4113.xml"));
    // Cut inside the basic information, so the reader fails after it has already seen part of a
    // card. What it read up to there must not be kept.
    QTest::newRow("truncated") << good.left(good.indexOf("</CardBasicInformation>"));
    QTest::newRow("not XML") << QByteArray("ModelID=4113\nName=RC-S8\n");
    QTest::newRow("empty") << QByteArray();
    // The size is given because the data starts with a zero byte: taken as a C string it would be
    // empty and repeat the row above.
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe<\x00", 6);
    // Another kind of description with a model id of its own.
    QTest::newRow("device capability")
        << QByteArray("<?xml version=\"1.0\"?><DeviceCapability><Version>4.4</Version><ModelID>257</ModelID>"
                      "<Name>TS-S4 sending card</Name><DVIInput><Number>1</Number></DVIInput></DeviceCapability>");
    // Without basic information there is no model id, so a card made from this would land under
    // key 0.
    QTest::newRow("card without basic information")
        << QByteArray("<DeviceScanCardBase><DeviceScanCardParas><IsSupportHDR>true</IsSupportHDR>"
                      "</DeviceScanCardParas></DeviceScanCardBase>");
}

// Each bad file sorts after a good card of the same model: it neither
// replaces that card nor enters a card of model 0.
void TestScanCardCatalogue::badFilesAddNothing()
{
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(write(dir.path() + QStringLiteral("/RC_4113.xml"), shipped(QStringLiteral("RC_4113.xml"))));
    // The dot sorts before the underscore, which puts this file second.
    QVERIFY(write(dir.path() + QStringLiteral("/RC_4113_z.xml"), text));
    LoadDeviceScanCardXml catalogue;
    catalogue.loadDevicesFromXML(dir.path());
    const QMap<int, DeviceScanCardBase*> cards = catalogue.getMapDeviceScanCardBase();
    // Catches an added card, such as one under 257 or 0. The two checks after it catch a replaced
    // one, whose name or flags would differ.
    QCOMPARE(cards.keys(), QList<int>{4113});
    QCOMPARE(cards.value(4113)->basicInformation()->getName(), QStringLiteral("RC-S8"));
    QCOMPARE(flags(cards.value(4113)->cardParas()), QStringLiteral("11111111110000000001110"));
}

QTEST_GUILESS_MAIN(TestScanCardCatalogue)
#include "tst_statusmodel_catalogue.moc"
