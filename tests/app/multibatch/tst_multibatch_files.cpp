// The multi-batch records and their files: text forms, the batch model,
// the adjustment document and its ".lxy" envelope, and the batch-model XML
// export and import, with the files that must be refused.

#include "AdjustmentFileSettings.h"
#include "BatchAdjustColorGamut.h"
#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "BatchTextForms.h"
#include "ColorGamutInfo.h"
#include "Colorimeter.h"
#include "ColorGamutInfoXml.h"
#include "DesCipher.h"
#include "GunMeasurementPrecision.h"
#include "MultiBatchFileIO.h"
#include "MultiBatchPreviewSettings.h"
#include "NullDomNodeException.h"
#include "OriginalValueDefalutSetting.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SingleBatchData.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Makes a document with one entry in each of its maps. The colour gamut is filed under the batch
// name, while the coefficients, the name and the state share the index 2, so a test can follow one
// batch through all sections.
ColorGamutInfo sampleInfo(const QString& name)
{
    ColorGamutInfo info;
    auto* g = new BatchAdjustColorGamut;
    g->RedLum = 1203.5;
    // More digits than the document keeps: it is written as 0.1235, which lets the round trip show
    // the rounding.
    g->RedCx = 0.123456;
    g->GreenCy = 0.64;
    info.BatchColorGamut.insert(name, g);
    auto* c = new BatchCoefficient;
    c->setValues(CoefValues::identity());
    // One value that differs from identity. It is position 3 of toValues(), and the refusal rows
    // look for its exact text to replace it.
    c->greenRCoef = 17;
    info.ExtendCoefResult.insert(2, c);
    info.DicBatchName.insert(2, name);
    info.ExtendCG->BlueLum = 300;
    info.ExtendCG->BlueCx = 0.13;
    auto* s = new BatchStateData;
    s->SerialPort = QStringLiteral("COM3");
    s->StartX = 16;
    // The negative coordinate takes the sign through the text form of a point as well.
    s->AllScreenStartPoint = QPoint(5, -7);
    auto* gun = GunMeasurementPrecision::createDefaultGunMeasurement(1);
    s->GunMPrecision.append(gun);
    info.BatchSData.insert(2, s);
    return info;
}

// Writes the bytes as they are, with no text conversion, and replaces an earlier file of that
// name. The path is returned even if the file could not be opened; the caller then finds no file
// or the old one.
QString writeText(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Adds a batch with one area, one state and an identity original coefficient to the model. The
// model keeps the record, so the returned pointer must not be deleted and is of no use once the
// batches are cleared.
SingleBatchData* addBatch(BatchModelManager& model, const QString& name)
{
    const QUuid uuid = QUuid::createUuid();
    model.addBatch(uuid);
    SingleBatchData* batch = model.getBatchData(uuid);
    batch->setBatchName(name);
    auto* area = new ScanBoardSelectedAreaInfo;
    area->getScanBoardInfo()->setPortName(QStringLiteral("COM3"));
    area->getScanBoardInfo()->setConnectIndex(2);
    area->SelectedRectInSB = {QRect(0, 0, 16, 16)};
    batch->setListAreaInfo({area});
    auto* state = new BatchStateData;
    state->setGunMPrecision({GunMeasurementPrecision::createDefaultGunMeasurement(0)});
    batch->setBatchSData({state});
    batch->getOriginalCoef()->setValues(CoefValues::identity());
    return batch;
}

} // namespace

// The tests share two process-wide things, the adjustment file key and the singleton batch model,
// and init() and cleanup() put them back around each test and each data row. The temporary folder
// is shared by all tests, so a row may meet the file an earlier row wrote.
class TestMultiBatchFiles : public QObject
{
    Q_OBJECT

private slots:
    void colorimeterList_data();
    void colorimeterList();
    void init();
    void cleanup();
    void textForms();
    void recordRules();
    void modelManager();
    void previewSettings();
    void documentRoundTrip();
    void documentReaderRules();
    void lxyRoundTrip_data();
    void lxyRoundTrip();
    void lxyRefusals_data();
    void lxyRefusals();
    void lxyKeyIsASetting();
    void batchXmlRoundTripKeepsIdentities();
    void batchXmlCheck_data();
    void batchXmlCheck();
    void batchXmlImportRepairsAndRefuses();

private:
    QTemporaryDir m_dir;
};

void TestMultiBatchFiles::init()
{
    AdjustmentFileSettings::setAdjustmentFileKey(QString());
}

// Also runs after a failed check, so batches or a key left by a test that returned early do not
// reach the next one.
void TestMultiBatchFiles::cleanup()
{
    BatchModelManager::getInstance()->clearBatches();
    AdjustmentFileSettings::setAdjustmentFileKey(QString());
}

void TestMultiBatchFiles::textForms()
{
    using namespace BatchTextForms;
    // A point is read with or without its parentheses, and text that holds no numbers gives (0,0)
    // rather than an error.
    QCOMPARE(textToPoint(pointToText(QPoint(12, -3))), QPoint(12, -3));
    QCOMPARE(textToPoint(QStringLiteral("(12,-3)")), QPoint(12, -3));
    QCOMPARE(textToPoint(QStringLiteral("12,3")), QPoint(12, 3));
    QCOMPARE(textToPoint(QStringLiteral("(a,b)")), QPoint(0, 0));
    // A QRect built from two points includes both corners, so (0,0) to (15,15) is 16 wide. The
    // text form stores x, y, width and height: the second rect becomes 16,0,16,8 and the single
    // pixel 0,16,1,1.
    const QList<QRect> rects{QRect(QPoint(0, 0), QPoint(15, 15)), QRect(QPoint(16, 0), QPoint(31, 7)),
                             QRect(QPoint(0, 16), QPoint(0, 16))};
    QCOMPARE(rectsToText(rects), QStringLiteral("0,0,16,16|16,0,16,8|0,16,1,1"));
    QCOMPARE(textToRects(rectsToText(rects)), rects);
    QCOMPARE(rectsToText({}), QString());
    QVERIFY(textToRects(QString()).isEmpty());
    // The first part has three numbers where four are needed and is dropped, while the complete
    // second part is still read.
    QCOMPARE(textToRects(QStringLiteral("1,2,3|4,5,6,7")).size(), 1);
}

void TestMultiBatchFiles::recordRules()
{
    ScanBoardRegionInfo region;
    // The coordinate is kept in 16 bits and wraps instead of being limited: 70000 - 65536 = 4464.
    region.setX(70000);
    QCOMPARE(region.getX(), 4464);

    SingleBatchData batch(QUuid::createUuid(), 3);
    // A batch that was given no name answers with the text of its identity.
    QCOMPARE(batch.getBatchName(), batch.getUuidStr());
    // Both configurations are for colour 1. A batch holds one per colour, so the second takes the
    // place of the first instead of being added, and the brightness read back is 1234.
    auto* green1 = GunMeasurementPrecision::createDefaultGunMeasurement(1);
    auto* green2 = GunMeasurementPrecision::createDefaultGunMeasurement(1);
    green2->Lum = 1234;
    batch.setBatchGunCfg(green1);
    batch.setBatchGunCfg(green2);
    QCOMPARE(batch.getBatchGunCfg().size(), 1);
    QCOMPARE(batch.getBatchGunCfg().first()->Lum, 1234.0f);
    auto* state = new BatchStateData;
    batch.setBatchSData({state});
    // An empty list does not clear the states: the one set before stays.
    batch.setBatchSData({});
    QCOMPARE(batch.getBatchSData().size(), 1);
    // A colour number outside the known ones gives the red default. No batch takes this object
    // over, so the test has to free it.
    const std::unique_ptr<GunMeasurementPrecision> red(GunMeasurementPrecision::createDefaultGunMeasurement(5));
    QCOMPARE(red->StrVersion, QStringLiteral("Red"));

    // A saved identity is kept; only a text that is no UUID gets a new one.
    const QUuid kept = QUuid::createUuid();
    batch.setUuidStr(kept.toString());
    QCOMPARE(batch.getUuid(), kept);
    batch.setUuidStr(QStringLiteral("not a uuid"));
    QVERIFY(!batch.getUuid().isNull());
    QVERIFY(batch.getUuid() != kept);
}

void TestMultiBatchFiles::modelManager()
{
    // A local model, apart from the singleton the windows and the file code work on, so its
    // starting values can be checked whatever ran before.
    BatchModelManager model;
    QCOMPARE(model.getColorMiterPrecision(), 0.003);
    QVERIFY(model.getIsAdjustNomal());
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid();
    model.addBatch(a);
    // Adding an identity the model already has changes nothing, so the count stays at 1.
    model.addBatch(a);
    QCOMPARE(model.batchCount(), 1);
    // In the starting mode a new batch comes with three gun configurations. In the colorimeter
    // mode set next it comes with none, as b shows.
    QCOMPARE(model.getBatchData(a)->getBatchGunCfg().size(), 3);
    model.setOpreType(BatchModelManager::WithColorimeter);
    model.addBatch(b);
    model.addBatch(c);
    QVERIFY(model.getBatchData(b)->getBatchGunCfg().isEmpty());
    // The index is the position at which the batch was added: a is 0, b is 1 and c is 2.
    QCOMPARE(model.getBatchData(c)->getBatchIndex(), 2);
    model.setSelectedBatchUuid(b);
    // Removing the selected batch leaves the selection on its identity, and looking that identity
    // up gives null. Code that goes from the selection to the record has to check for this.
    model.removeBatch(b.toString());
    QCOMPARE(model.getSelectedBatchUuid(), b);
    QVERIFY(!model.getBatchData(b));
    const QStringList keys = model.getBatchUuidList();
    // The remaining batches are numbered anew without a gap. Without that step c would still carry
    // index 2 among two batches.
    QCOMPARE(model.getBatchData(keys.at(0))->getBatchIndex(), 0);
    QCOMPARE(model.getBatchData(keys.at(1))->getBatchIndex(), 1);
    QVERIFY(model.renameBatch(a, QStringLiteral("批次A")));
    // b was removed above, and renaming an identity the model does not hold reports false.
    QVERIFY(!model.renameBatch(b, QStringLiteral("x")));
    // An empty list is ignored and does not empty the model; clearBatches() is the way to do that.
    model.setBatchList({});
    QCOMPARE(model.batchCount(), 2);
    // A duplicate key replaces (and frees, under ASan) the earlier record.
    const QUuid d = QUuid::createUuid();
    model.setBatchList({new SingleBatchData(d, 0), new SingleBatchData(d, 1)});
    // The new list takes the place of the two batches from before, and its two entries share one
    // key, so a single record is left, the later one with index 1.
    QCOMPARE(model.batchCount(), 1);
    QCOMPARE(model.getBatchData(d)->getBatchIndex(), 1);
    QVERIFY(!model.getScannerBoardInfo(nullptr));
}

void TestMultiBatchFiles::previewSettings()
{
    MultiBatchPreviewSettings* s = MultiBatchPreviewSettings::getInstance();
    QCOMPARE(s->getColor(), 7);
    QVERIFY(!s->isAutoSwitch());
    QCOMPARE(s->getCycle(), 3);
    QCOMPARE(s->getBrightness(), 127);
    // The setter does no range check: 99 is taken as it is and handed back.
    QCOMPARE(s->setColor(99), 99);
    QCOMPARE(MultiBatchPreviewSettings::getInstance(), s);
    // After the release, getInstance() starts from the defaults again, so the colour is 7 and not
    // 99. The pointer s is not used beyond this line. The second release leaves later tests with
    // fresh defaults too.
    MultiBatchPreviewSettings::releaseInstance();
    QCOMPARE(MultiBatchPreviewSettings::getInstance()->getColor(), 7);
    MultiBatchPreviewSettings::releaseInstance();
}

void TestMultiBatchFiles::documentRoundTrip()
{
    const ColorGamutInfo info = sampleInfo(QStringLiteral("批次一"));
    ColorGamutInfoXml writer;
    const QString text = writer.toXmlString(info);
    QVERIFY(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    // Decimal values are written with four places, rounded: 0.123456 becomes 0.1235, and 1203.5 is
    // filled up to 1203.5000.
    QVERIFY(text.contains(QStringLiteral("<RedCx>0.1235</RedCx>")));
    QVERIFY(text.contains(QStringLiteral("<GreenCy>0.6400</GreenCy>")));
    QVERIFY(text.contains(QStringLiteral("<RedLum>1203.5000</RedLum>")));
    QVERIFY(text.contains(QStringLiteral("\n <BatchColorGamut>")));
    QDomDocument doc;
    QVERIFY(doc.setContent(text));
    // Collects the sections in document order. The comparison fixes that order as part of the
    // format, along with the names.
    QStringList sections;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        sections << e.tagName();
    QCOMPARE(sections, (QStringList{"BatchColorGamut", "ExtendCoefResult", "DicBatchName", "ExtendCG", "BatchSData",
                                    "StrVersion"}));

    ColorGamutInfoXml reader;
    // The reader returns a new object that the caller has to free.
    std::unique_ptr<ColorGamutInfo> back(reader.fromXmlString(text));
    QCOMPARE(back->BatchColorGamut.keys(), QStringList{QStringLiteral("批次一")});
    // What comes back is the rounded value, so a document does not return the input digit for
    // digit.
    QCOMPARE(back->BatchColorGamut.first()->RedCx, 0.1235);
    QCOMPARE(back->ExtendCoefResult.value(2)->greenRCoef, 17);
    QCOMPARE(back->DicBatchName.value(2), QStringLiteral("批次一"));
    QCOMPARE(back->ExtendCG->BlueCx, 0.13);
    const BatchStateData* state = back->BatchSData.value(2);
    // The size was not set in the sample. The invalid default of (-1,-1) passes through the file
    // unchanged rather than turning into 0.
    QCOMPARE(state->AllScreenSize, QSize(-1, -1));
    QCOMPARE(state->AllScreenStartPoint, QPoint(5, -7));
    QCOMPARE(state->GunMPrecision.size(), 1);
    QCOMPARE(state->GunMPrecision.first()->GMPColor, 1);

    // A document with nothing in its maps still has to be readable, and gives empty maps instead
    // of a missing node error.
    ColorGamutInfo empty;
    ColorGamutInfoXml w2, r2;
    std::unique_ptr<ColorGamutInfo> emptyBack(r2.fromXmlString(w2.toXmlString(empty)));
    QVERIFY(emptyBack->BatchColorGamut.isEmpty() && emptyBack->BatchSData.isEmpty());
}

void TestMultiBatchFiles::documentReaderRules()
{
    // Values are found without regard to case; a later item wins; an
    // unknown colour reads as red.
    const QString text = QStringLiteral(
        "<ColorGamutInfo><DicBatchName><item><key><int>3</int></key><value><string>a</string></value></item>"
        "<item><key><int>3</int></key><value><string>b</string></value></item>"
        "<Item><key><int>4</int></key><value><string>c</string></value></Item></DicBatchName>"
        "<ExtendCG><redlum>1</redlum><RedCx>2</RedCx><RedCy>3</RedCy><GreenLum>4</GreenLum><GreenCx>5</GreenCx>"
        "<GreenCy>6</GreenCy><BlueLum>7</BlueLum><BlueCx>8</BlueCx><BlueCy>9</BlueCy></ExtendCG></ColorGamutInfo>");
    ColorGamutInfoXml reader;
    std::unique_ptr<ColorGamutInfo> info(reader.fromXmlString(text));
    // Key 3 appears twice and ends as b. Key 4 is absent because its element is spelled Item: the
    // loose spelling holds for values such as redlum, not for the item elements.
    QCOMPARE(info->DicBatchName, (QMap<int, QString>{{3, QStringLiteral("b")}}));
    QCOMPARE(info->ExtendCG->RedLum, 1.0);

    ColorGamutInfo withGun = sampleInfo(QStringLiteral("x"));
    // The writer has no name for colour 5 and leaves the element empty. XML allows two spellings
    // of an empty element, so the check takes either; reading it gives colour 0.
    withGun.BatchSData.value(2)->GunMPrecision.first()->GMPColor = 5;
    ColorGamutInfoXml w;
    const QString gunText = w.toXmlString(withGun);
    QVERIFY(gunText.contains(QStringLiteral("<Color></Color>")) || gunText.contains(QStringLiteral("<Color/>")));
    ColorGamutInfoXml r;
    std::unique_ptr<ColorGamutInfo> gunBack(r.fromXmlString(gunText));
    QCOMPARE(gunBack->BatchSData.value(2)->GunMPrecision.first()->GMPColor, 0);

    QString noSize = gunText;
    // The replacement changes the opening and the closing tag alike, so the document stays well
    // formed and lacks just the size.
    noSize.replace(QStringLiteral("AllScreenSize"), QStringLiteral("Other"));
    try {
        ColorGamutInfoXml r3;
        // If no exception comes, the result is freed and QFAIL ends the test. With one, the
        // message has to name Width, the first node looked for inside the missing size.
        delete r3.fromXmlString(noSize);
        QFAIL("no exception");
    } catch (const NullDomNodeException& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("NullDomNodeException: func: getNodeText(); error: not find node:Width"));
    }
}

void TestMultiBatchFiles::lxyRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ascii") << QStringLiteral("Batch A");
    QTest::newRow("chinese") << QStringLiteral("第二批次");
}

void TestMultiBatchFiles::lxyRoundTrip()
{
    QFETCH(QString, name);
    const QString path = m_dir.filePath(QStringLiteral("adjust.lxy"));
    // Saved twice to the same path, so the read below also proves that the second save replaced
    // the first and left none of its content.
    QVERIFY(MultiBatchFileIO::saveLxyFile(path, sampleInfo(QStringLiteral("older"))));
    QVERIFY(MultiBatchFileIO::saveLxyFile(path, sampleInfo(name)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The Base64 text is one single line, which the exact length check below depends on.
    QVERIFY(!bytes.contains('\n'));
    ColorGamutInfoXml codec;
    const int n = codec.toXmlString(sampleInfo(name)).toUtf8().size();
    // The cipher fills up to whole blocks of 8 bytes and adds a full block when the text already
    // fits: n = 16 gives 24 bytes, and Base64 turns those into 4 * (26 / 3) = 32 characters. n
    // counts UTF-8 bytes, not characters, which matters for the Chinese name.
    QCOMPARE(bytes.size(), 4 * ((8 * (n / 8 + 1) + 2) / 3));
    std::unique_ptr<ColorGamutInfo> back(MultiBatchFileIO::loadLxyFile(path));
    QVERIFY(back);
    QCOMPARE(back->BatchColorGamut.keys(), QStringList{name});
    QCOMPARE(back->ExtendCoefResult.value(2)->toValues()[3], 17);
}

// The first four rows give the raw content of the file. The last three leave it empty and pass a
// damaged document in the second column instead, which the test encrypts before it writes the
// file.
void TestMultiBatchFiles::lxyRefusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    ColorGamutInfoXml codec;
    const QString document = codec.toXmlString(sampleInfo(QStringLiteral("x")));
    const DesCipher other(QStringLiteral("otherkey"), QStringLiteral("otherkey"), true);
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("plain xml") << document.toUtf8() << QString();
    QTest::newRow("not base64") << QByteArray("!!!! ???? ####") << QString();
    // A sound document in a sound envelope, but made with another key, so the refusal comes from
    // the key alone.
    QTest::newRow("foreign key") << other.encryptToBase64(document).toLatin1() << QString();
    QString badNumber = document;
    // The search text must match the writer's output exactly, down to the four decimals. If the
    // number format changed, nothing would be replaced, the document would load, and the row would
    // fail.
    badNumber.replace(QStringLiteral("<RedCx>0.1235</RedCx>"), QStringLiteral("<RedCx>zero</RedCx>"));
    QTest::newRow("not a number") << QByteArray() << badNumber;
    QString tooLarge = document;
    // 4096 above and -1 below both lie outside the range a coefficient may have, and the reader
    // refuses the whole document instead of limiting the value.
    tooLarge.replace(QStringLiteral("<greenRCoef>17</greenRCoef>"), QStringLiteral("<greenRCoef>4096</greenRCoef>"));
    QTest::newRow("coefficient out of range") << QByteArray() << tooLarge;
    QString negative = document;
    negative.replace(QStringLiteral("<greenRCoef>17</greenRCoef>"), QStringLiteral("<greenRCoef>-1</greenRCoef>"));
    QTest::newRow("negative coefficient") << QByteArray() << negative;
}

void TestMultiBatchFiles::lxyRefusals()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key); // a document to encrypt with the file key, when given
    if (!key.isEmpty())
        content = MultiBatchFileIO::encryptText(key).toLatin1();
    const QString path = writeText(m_dir, QStringLiteral("refused.lxy"), content);
    QString error;
    // A refusal gives null and fills in the error text. The error argument may be left out, as the
    // call for the missing file does.
    std::unique_ptr<ColorGamutInfo> info(MultiBatchFileIO::loadLxyFile(path, &error));
    QVERIFY(!info);
    QVERIFY(!error.isEmpty());
    QVERIFY(!MultiBatchFileIO::loadLxyFile(m_dir.filePath(QStringLiteral("missing.lxy"))));
    // Saving does not create folders: a path into one that does not exist reports false.
    QVERIFY(!MultiBatchFileIO::saveLxyFile(m_dir.filePath(QStringLiteral("no/such/folder.lxy")), ColorGamutInfo()));
}

void TestMultiBatchFiles::lxyKeyIsASetting()
{
    QCOMPARE(AdjustmentFileSettings::adjustmentFileKey(), QStringLiteral("kestrupo"));
    const QString path = m_dir.filePath(QStringLiteral("keyed.lxy"));
    // The key is looked up at the time of each save and load, so the file written and read under
    // this setting opens.
    AdjustmentFileSettings::setAdjustmentFileKey(QStringLiteral("abcdefgh"));
    QVERIFY(MultiBatchFileIO::saveLxyFile(path, sampleInfo(QStringLiteral("k"))));
    QVERIFY(std::unique_ptr<ColorGamutInfo>(MultiBatchFileIO::loadLxyFile(path)));
    AdjustmentFileSettings::setAdjustmentFileKey(QString());
    // The same file no longer opens once the setting has changed. It carries no hint of its key,
    // so files saved under an earlier key need that key set again.
    QVERIFY(!std::unique_ptr<ColorGamutInfo>(MultiBatchFileIO::loadLxyFile(path)));
}

void TestMultiBatchFiles::batchXmlRoundTripKeepsIdentities()
{
    BatchModelManager* model = BatchModelManager::getInstance();
    model->setOpreType(BatchModelManager::WithColorimeter);
    SingleBatchData* first = addBatch(*model, QStringLiteral("甲"));
    // The second batch has no name, to see what export and import make of that.
    SingleBatchData* second = addBatch(*model, QString());
    second->getResultBatchCoef()->setValues(CoefValues::identity());
    model->setSelectedBatchUuid(first->getUuid());
    // Copied out because clearBatches() below takes the records away, after which first and second
    // must not be used.
    const QUuid firstUuid = first->getUuid(), secondUuid = second->getUuid();
    const QString path = m_dir.filePath(QStringLiteral("batches.xml"));
    QVERIFY(MultiBatchFileIO::exportBatchXml(path, model));
    QVERIFY(MultiBatchFileIO::checkBatchXmlFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    QVERIFY(xml.contains("<BatchModelManager_BatchList>"));
    // Elements follow a fixed order, with the index ahead of the display flag.
    QVERIFY(xml.indexOf("<BatchIndex>") < xml.indexOf("<IsDisplayScreen>"));

    model->clearBatches();
    QVERIFY(MultiBatchFileIO::loadBatchXml(path, model));
    QCOMPARE(model->batchCount(), 2);
    QVERIFY(model->getBatchData(firstUuid));
    QVERIFY(model->getBatchData(secondUuid));
    // The selection is saved as an identity and found again among the loaded batches, which works
    // because import keeps the identities.
    QCOMPARE(model->getBatchData(model->getSelectedBatchUuid()), model->getBatchData(firstUuid));
    SingleBatchData* loaded = model->getBatchData(firstUuid);
    QCOMPARE(loaded->getBatchName(), QStringLiteral("甲"));
    // The missing name comes back as the text of a null UUID, not as the batch's own identity.
    QCOMPARE(model->getBatchData(secondUuid)->getBatchName(), QUuid().toString());
    QCOMPARE(loaded->getListAreaInfo().size(), 1);
    QCOMPARE(loaded->getListAreaInfo().first()->getScanBoardInfo()->getPortName(), QStringLiteral("COM3"));
    QCOMPARE(loaded->getListAreaInfo().first()->SelectedRectInSB, (QList<QRect>{QRect(0, 0, 16, 16)}));
    QCOMPARE(loaded->getBatchSData().first()->GunMPrecision.size(), 1);
    QCOMPARE(loaded->getOriginalCoef()->toValues(), CoefValues::identity());
    QCOMPARE(model->getBatchData(secondUuid)->getResultBatchCoef()->toValues(), CoefValues::identity());
    // Exported again, the same file (the empty name came back as the
    // import's placeholder text: emptied again).
    model->getBatchData(secondUuid)->setBatchName(QString());
    const QString again = m_dir.filePath(QStringLiteral("again.xml"));
    QVERIFY(MultiBatchFileIO::exportBatchXml(again, model));
    QFile againFile(again);
    QVERIFY(againFile.open(QIODevice::ReadOnly));
    // Compared byte by byte, so the batches, their elements and the number formats must come out
    // in the same way each time, and the file can hold nothing that depends on when it was
    // written.
    QCOMPARE(againFile.readAll(), xml);
}

// A file is accepted when the root has the expected name, each of the four settings occurs once
// and there are two batches. Each refused row breaks one of these rules or the XML itself.
void TestMultiBatchFiles::batchXmlCheck_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("accepted");
    const QByteArray settings = "<ColorMiterPrecision>0.003</ColorMiterPrecision><IsAdjustNomal>true</IsAdjustNomal>"
                                "<OpreType>3</OpreType><SelectedBatch>{00000000-0000-0000-0000-000000000000}</SelectedBatch>";
    const QByteArray batch = "<BatchModelManager_BatchList><BatchIndex>0</BatchIndex></BatchModelManager_BatchList>";
    QTest::newRow("two batches") << "<BatchModelManager>" + batch + batch + settings + "</BatchModelManager>" << true;
    // The order of the elements does not matter, and an unknown element between them is passed
    // over.
    QTest::newRow("other order") << "<BatchModelManager>" + settings + batch + "<Extra/>" + batch + "</BatchModelManager>"
                                 << true;
    // One batch is not enough: the check wants at least two.
    QTest::newRow("one batch") << "<BatchModelManager>" + batch + settings + "</BatchModelManager>" << false;
    QTest::newRow("no batch") << "<BatchModelManager>" + settings + "</BatchModelManager>" << false;
    // A setting given twice is refused instead of letting one of the two values win.
    QTest::newRow("two OpreType") << "<BatchModelManager>" + batch + batch + settings + "<OpreType>0</OpreType></BatchModelManager>"
                                  << false;
    QTest::newRow("other root") << "<Model>" + batch + batch + settings + "</Model>" << false;
    QTest::newRow("broken") << "<BatchModelManager>" + batch << false;
}

void TestMultiBatchFiles::batchXmlCheck()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, accepted);
    QCOMPARE(MultiBatchFileIO::checkBatchXmlFile(writeText(m_dir, QStringLiteral("check.xml"), xml)), accepted);
}

void TestMultiBatchFiles::batchXmlImportRepairsAndRefuses()
{
    BatchModelManager* model = BatchModelManager::getInstance();
    model->setOpreType(BatchModelManager::WithoutColorimeter);
    const QByteArray settings = "<ColorMiterPrecision>0.003</ColorMiterPrecision><IsAdjustNomal>true</IsAdjustNomal>"
                                "<OpreType>1000</OpreType><SelectedBatch>{00000000-0000-0000-0000-000000000000}</SelectedBatch>";
    // Used twice in the file, so both batches arrive with the same identity and with index 4.
    const QByteArray twin = "<BatchModelManager_BatchList><BatchIndex>4</BatchIndex>"
                            "<UuidStr>{11111111-2222-3333-4444-555555555555}</UuidStr></BatchModelManager_BatchList>";
    // Repeated identity and index: the second gets a new identity, both new indices;
    // the resumed mode of the file is not taken.
    QVERIFY(MultiBatchFileIO::loadBatchXml(
        writeText(m_dir, QStringLiteral("twins.xml"), "<BatchModelManager>" + twin + twin + settings + "</BatchModelManager>"),
        model));
    QCOMPARE(model->batchCount(), 2);
    QCOMPARE(model->getOpreType(), int(BatchModelManager::WithoutColorimeter));
    // A set would fold equal indices into one entry, so comparing it with 0 and 1 proves that the
    // two are distinct and numbered from the start.
    QSet<int> indices;
    for (SingleBatchData* b : model->getBatchMap())
        indices.insert(b->getBatchIndex());
    QCOMPARE(indices, (QSet<int>{0, 1}));
    // The first of the twins keeps the identity from the file; it can be looked up by its text as
    // well.
    QVERIFY(model->getBatchData(QStringLiteral("{11111111-2222-3333-4444-555555555555}")));

    // A coefficient no card may get refuses the file and keeps the model.
    const QByteArray bad = "<BatchModelManager_BatchList><BatchIndex>0</BatchIndex>"
                           "<SingleBatchData_OriginalCoef><redRCoef>70000</redRCoef></SingleBatchData_OriginalCoef>"
                           "</BatchModelManager_BatchList>";
    QString error;
    QVERIFY(!MultiBatchFileIO::loadBatchXml(
        writeText(m_dir, QStringLiteral("bad.xml"), "<BatchModelManager>" + bad + twin + settings + "</BatchModelManager>"),
        model, &error));
    QVERIFY(error.contains(QStringLiteral("OriginalCoef")));
    QCOMPARE(model->batchCount(), 2);
    QVERIFY(!MultiBatchFileIO::loadBatchXml(m_dir.filePath(QStringLiteral("missing.xml")), model));
    // A file cut off in the middle of a tag fails in the same way as a missing one, and the
    // batches loaded before stay in the model.
    QVERIFY(!MultiBatchFileIO::loadBatchXml(writeText(m_dir, QStringLiteral("broken.xml"), "<Batch"), model));
    QCOMPARE(model->batchCount(), 2);
}

namespace {

// Global because a Qt message handler is a plain function pointer and can capture nothing.
QStringList g_warnings;

// Keeps the warnings of the one logging category and drops every other message while it is
// installed, so warnings from Qt or other modules do not disturb the count.
void keepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && QByteArray(context.category) == "tessmate.multibatch")
        g_warnings << message;
}

} // namespace

void TestMultiBatchFiles::colorimeterList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("warnings");
    // Reads the configuration from the source tree, so a change that breaks that file shows up
    // here. If it cannot be opened, the check ends this function before any row is added.
    QFile shipped(QStringLiteral(TESSMATE_FIXTURES "/../../app/multibatch/programfolder/colorimeterConfig/ColorimeterConfig.xml"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QTest::newRow("shipped file") << shipped.readAll() << QStringList{"CS2000", "CS100A"} << 0;
    // Empty content tells the test to create no file at all.
    QTest::newRow("missing") << QByteArray() << QStringList{} << 1;
    QTest::newRow("broken") << QByteArray("<OriginalValueDefalutSetting><Colorimeter><ColorimeterName>CS2000</Colo")
                            << QStringList{} << 1;
    // Well formed XML of a little over 300 KB of blanks, so that its size is the one thing to
    // refuse it for.
    QTest::newRow("oversized") << QByteArray("<a>") + QByteArray(300 * 1024, ' ') + QByteArray("</a>") << QStringList{}
                               << 1;
    // Entries are found under any root and at any depth, and are listed in document order and not
    // by name, hence B before A.
    QTest::newRow("any root, nested setting, document order")
        << QByteArray("<Root><Colorimeter><ColorimeterName>B</ColorimeterName><PrecisionValue>0.002</PrecisionValue>"
                      "</Colorimeter><OriginalValueDefalutSetting><Colorimeter><ColorimeterName>A</ColorimeterName>"
                      "<PrecisionValue>0.005</PrecisionValue></Colorimeter></OriginalValueDefalutSetting></Root>")
        << QStringList{"B", "A"} << 0;
    // The precision 3 costs just its own entry and one warning; the entry with 0.01 after it is
    // still taken.
    QTest::newRow("precision out of range left out")
        << QByteArray("<r><Colorimeter><ColorimeterName>X</ColorimeterName><PrecisionValue>3</PrecisionValue>"
                      "</Colorimeter><Colorimeter><ColorimeterName>Y</ColorimeterName><PrecisionValue>0.01"
                      "</PrecisionValue></Colorimeter></r>")
        << QStringList{"Y"} << 1;
}

void TestMultiBatchFiles::colorimeterList()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, names);
    QFETCH(int, warnings);
    const QString path = m_dir.filePath(QStringLiteral("ColorimeterConfig.xml"));
    // An earlier row may have left its file at this path. Without the removal, the row for the
    // missing file would read that one.
    QFile::remove(path);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    g_warnings.clear();
    // The handler is in place just for the load and is put back before the first comparison. A
    // failed comparison returns at once and would otherwise leave it installed for the tests that
    // follow.
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    OriginalValueDefalutSetting setting;
    setting.load(path);
    qInstallMessageHandler(previous);
    QStringList got;
    for (const Colorimeter* c : setting.getColorimeterList())
        got << c->getColorimeterName();
    QCOMPARE(got, names);
    QCOMPARE(g_warnings.size(), warnings);
    // Holds for the row with the shipped file, whose first entry must carry the same 0.003 that a
    // new batch model starts with.
    if (names.contains(QStringLiteral("CS2000")))
        QCOMPARE(setting.getColorimeterList().first()->getPrecisionValue(), 0.003);
}

QTEST_MAIN(TestMultiBatchFiles)
#include "tst_multibatch_files.moc"
