// One cabinet's values as a JSON text of their own: what the text holds, a
// round trip of every kind of value, several sets in one text, and texts
// that hold no set, which leave the values as they were.
#include "StatusModelDataControl.h"
#include "StatusModelNames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Every kind of value of one card: single records, the three lists and the
// program entries of the version record, each away from its default.
void fill(MonitorDataModel* card, int seed)
{
    // The seed moves some of the values, so that two cards or two sets filled with different seeds
    // can be told apart. With seed 1 the temperature is 41.5 and the last fan runs at 1201.
    card->setIsOnline(true);
    card->getTemperatureModelData()->setIsValid(true);
    card->getTemperatureModelData()->setDTempearature(40.5 + seed);
    card->getHumidityModelData()->setIsValid(true);
    card->getHumidityModelData()->setHumidity(55 + seed);
    card->getVoltageModelData()->setDVoltage(4.75);
    card->getErrorRateModelData()->setIsValid(true);
    card->getErrorRateModelData()->setFirstErrorCount(seed);
    // More than a byte can hold, so a count narrowed on its way through the text would show.
    card->getErrorRateModelData()->setFifthErrorCount(300);
    QList<CabinetProgramModelData*> programs{
        new CabinetProgramModelData(devVersionNamed, QStringLiteral("V4.6.%1").arg(seed), QStringLiteral("FPGA")),
        new CabinetProgramModelData(devVersionNamed, QStringLiteral("V1.2"), QStringLiteral("MCU"))};
    card->getVersionModelData()->setListProgramInfo(programs);
    // The version record has copied the entries, so these are still ours to free. The fans, power
    // supplies and cables below go to setters that take the objects over and must not be deleted
    // here.
    qDeleteAll(programs);
    QList<FansModelData*> fans;
    for (int i = 0; i < 3; ++i) {
        fans << new FansModelData;
        fans.last()->setFanIndex(i);
        fans.last()->setFanVeloty(1000 + 100 * i + seed);
        fans.last()->setIsValid(true);
    }
    card->setListFanInfo(fans);
    // The first entry stays at its defaults and the second is changed, so a reader that mixes up
    // the order of the list is noticed.
    QList<VoltageExpModelData*> powers{new VoltageExpModelData, new VoltageExpModelData};
    powers[1]->setVoltageExtIndex(1);
    powers[1]->setVoltageExtValue(3.3);
    powers[1]->setVoltExtState(1);
    card->setListVoltageExp(powers);
    auto* cable = new CableConnectModelData;
    cable->setBIsOEOk(true);
    cable->setBIsABCDOk(true);
    QList<OneGroupRGBStatus*> groups{new OneGroupRGBStatus, new OneGroupRGBStatus};
    groups[0]->setBIsRedOk(true);
    groups[1]->setBIsVRedOk(true);
    cable->setLsRGBStatus(groups, true);
    QList<CableConnectModelData*> cables{cable};
    card->setListCableConnectModelData(cables);
}

// The writer puts every child object into an array, single ones included.
QJsonObject only(const QJsonValue& value)
{
    // A missing key or an empty array leads to an empty object and not to a crash, so the check on
    // the value inside fails in the normal way.
    return value.toArray().first().toObject();
}

} // namespace

class TestCabinetValuesJson : public QObject
{
    Q_OBJECT

private slots:
    void newControlWritesEveryCard();
    void roundTrip();
    void laterSetWins();
    void textsWithoutASetChangeNothing_data();
    void textsWithoutASetChangeNothing();
};

void TestCabinetValuesJson::newControlWritesEveryCard()
{
    StatusModelDataControl control;
    // One value on one card. The other three cards are not touched, and still they have to appear
    // in the text with their defaults.
    control.monitorDataSet()->hubMonitorData()->setIsOnline(true);
    const QByteArray text = control.serializeData();
    const QJsonObject set = only(QJsonDocument::fromJson(text).object().value(QStringLiteral("StatusModelDataSet")));
    QCOMPARE(QJsonDocument::fromJson(text).object().keys(), QStringList{QStringLiteral("StatusModelDataSet")});
    // QJsonObject gives its keys sorted, so this list is in alphabetical order and says nothing
    // about the order in which the cards are written.
    QCOMPARE(set.keys(), (QStringList{HUB_DATA_MODEL_NAME, MONITOR_CARD_DATA_MODEL_NAME, SCANNER_DATA_MODEL_NAME,
                                      SMART_MODULE_DATA_MODEL_NAME}));
    // The fallback given to toBool is the opposite of the expected value, here and for the scanner
    // below. A key that is missing thus fails the check instead of passing by default.
    QCOMPARE(only(set.value(HUB_DATA_MODEL_NAME)).value(QStringLiteral("IsOnline")).toBool(false), true);
    const QJsonObject scanner = only(set.value(SCANNER_DATA_MODEL_NAME));
    QCOMPARE(scanner.value(QStringLiteral("IsOnline")).toBool(true), false);
    QCOMPARE(only(scanner.value(QStringLiteral("ErrorRateModelData"))).value(QStringLiteral("FirstErrorCount")).toInt(),
             -1);
    // An empty list leaves no key at all, so a reader has to take a missing list as empty.
    QVERIFY(!scanner.contains(QStringLiteral("FansModelData")));
    // The set is the control's again, not a child of the writer's root.
    QVERIFY(!control.monitorDataSet()->parent());
}

void TestCabinetValuesJson::roundTrip()
{
    StatusModelDataControl source;
    fill(source.monitorDataSet()->scannerMonitorData(), 1);
    fill(source.monitorDataSet()->monitorCardMonitorData(), 2);
    const QByteArray text = source.serializeData();

    StatusModelDataControl target;
    // The target starts with values on two cards that the source left at their defaults. The text
    // holds these defaults too, so reading has to put them back, which the last checks on the two
    // cards confirm.
    target.monitorDataSet()->hubMonitorData()->setIsOnline(true);
    target.monitorDataSet()->cmartModuleMonitorData()->getTemperatureModelData()->setDTempearature(12.0);
    target.deserializeData(text);
    // Equal texts alone would not show a value that both the writer and the reader leave out, so
    // the values are also checked one by one below.
    QCOMPARE(target.serializeData(), text);

    const MonitorDataModel* scanner = target.monitorDataSet()->scannerMonitorData();
    QVERIFY(scanner->getIsOnline());
    QCOMPARE(scanner->getTemperatureModelData()->getDTempearature(), 41.5);
    QCOMPARE(scanner->getErrorRateModelData()->getFirstErrorCount(), 1);
    QCOMPARE(scanner->getErrorRateModelData()->getFifthErrorCount(), 300);
    QCOMPARE(scanner->getListFanInfo().size(), 3);
    // The third fan of seed 1: 1000 + 100 * 2 + 1 = 1201. Its place in the list has to survive as
    // well as its value.
    QCOMPARE(scanner->getListFanInfo().at(2)->getFanVeloty(), 1201);
    QCOMPARE(scanner->getListVoltageExp().size(), 2);
    QCOMPARE(scanner->getListVoltageExp().at(1)->getVoltageExtValue(), 3.3);
    QCOMPARE(scanner->getListVoltageExp().at(1)->getVoltExtState(), 1);
    QCOMPARE(scanner->getListCableConnectModelData().size(), 1);
    const CableConnectModelData* cable = scanner->getListCableConnectModelData().first();
    QVERIFY(cable->getBIsOEOk() && cable->getBIsABCDOk() && !cable->getBIsLatchOk());
    QCOMPARE(cable->getLsRGBStatus().size(), 2);
    QVERIFY(cable->getLsRGBStatus().at(0)->getBIsRedOk() && cable->getLsRGBStatus().at(1)->getBIsVRedOk());
    QCOMPARE(scanner->getVersionModelData()->getListProgramInfo().size(), 2);
    QCOMPARE(scanner->getVersionModelData()->getListProgramInfo().first()->getStrFrimware(), QStringLiteral("V4.6.1"));
    // Filled with seed 2, so 55 + 2 = 57. The scanner's seed would give 56 and show that the cards
    // were mixed up.
    QCOMPARE(target.monitorDataSet()->monitorCardMonitorData()->getHumidityModelData()->getHumidity(), 57.0);
    // The hub-card and smart-module values are the text's too.
    QVERIFY(!target.monitorDataSet()->hubMonitorData()->getIsOnline());
    QCOMPARE(target.monitorDataSet()->cmartModuleMonitorData()->getTemperatureModelData()->getDTempearature(), 0.0);

    // Reading the text again changes nothing: the lists are replaced, not grown.
    target.deserializeData(text);
    QCOMPARE(target.serializeData(), text);
}

void TestCabinetValuesJson::laterSetWins()
{
    StatusModelDataControl first;
    fill(first.monitorDataSet()->scannerMonitorData(), 1);
    StatusModelDataControl second;
    fill(second.monitorDataSet()->scannerMonitorData(), 5);
    const QJsonObject a = only(QJsonDocument::fromJson(first.serializeData()).object().value(QStringLiteral("StatusModelDataSet")));
    const QJsonObject b = only(QJsonDocument::fromJson(second.serializeData()).object().value(QStringLiteral("StatusModelDataSet")));
    QJsonObject both;
    // The writer uses an array even for one set, so a text with two has the same form, just with a
    // longer array.
    both.insert(QStringLiteral("StatusModelDataSet"), QJsonArray{a, b});
    StatusModelDataControl target;
    target.deserializeData(QJsonDocument(both).toJson(QJsonDocument::Compact));
    // Both sets have three fans, so adding the lists together would give six. The result has to be
    // the second set alone, with nothing left over from the first.
    QCOMPARE(target.serializeData(), second.serializeData());
}

void TestCabinetValuesJson::textsWithoutASetChangeNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    StatusModelDataControl other;
    // Seed 9 differs from the seeds 3 and 4 used for the target, so a value taken from the cut-off
    // text would show.
    fill(other.monitorDataSet()->scannerMonitorData(), 9);
    const QByteArray good = other.serializeData();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blank") << QByteArray(" \n\t ");
    QTest::newRow("not JSON") << QByteArray("StatusModelDataSet=1");
    // Half of a good text starts out like a set but is not valid JSON. It must be turned down as a
    // whole and not applied up to the cut.
    QTest::newRow("truncated") << good.left(good.size() / 2);
    QTest::newRow("array") << QByteArray("[1,2,3]");
    QTest::newRow("no set") << QByteArray("{\"ScreenModelData\":{\"CheckValue\":1}}");
    // The key is there but has no card under it. This must not be read as a set in which all the
    // cards have their defaults, as that would wipe the target.
    QTest::newRow("set without cards") << QByteArray("{\"StatusModelDataSet\":{}}");
    QTest::newRow("set not an object") << QByteArray("{\"StatusModelDataSet\":7}");
    // A well-formed card under a name that belongs to none of the four, so there is no place to
    // put its values.
    QTest::newRow("cards of no source") << QByteArray(
        "{\"StatusModelDataSet\":{\"Other_Data_Model_Name\":{\"IsOnline\":false}}}");
}

void TestCabinetValuesJson::textsWithoutASetChangeNothing()
{
    QFETCH(QByteArray, text);
    StatusModelDataControl target;
    fill(target.monitorDataSet()->scannerMonitorData(), 3);
    fill(target.monitorDataSet()->monitorCardMonitorData(), 4);
    target.monitorDataSet()->hubMonitorData()->setIsOnline(true);
    const QByteArray before = target.serializeData();
    // Held across the call to show that the card's object stays as well. Replacing it by an equal
    // one would pass the comparison of the texts but break pointers already given out.
    const MonitorDataModel* scanner = target.monitorDataSet()->scannerMonitorData();
    target.deserializeData(text);
    QCOMPARE(target.serializeData(), before);
    QCOMPARE(target.monitorDataSet()->scannerMonitorData(), scanner);
    // Checked apart from the text because a reader that resets the set before parsing would lose
    // this flag first on a card that was otherwise left at its defaults.
    QVERIFY(target.monitorDataSet()->hubMonitorData()->getIsOnline());
}

QTEST_GUILESS_MAIN(TestCabinetValuesJson)
#include "tst_statusmodel_valuesjson.moc"
