// The model controller's statistics on scripted values, its alignment of
// the configuration with the screens, device states and the dispatch of
// answers; and the serialisation controller's readers and writers.
#include "CabinetMonitorConfig.h"
#include "CableConnectModelData.h"
#include "ErrorRateModelData.h"
#include "FirmwareVersionInfo.h"
#include "HotBackupModelData.h"
#include "MonitorConfigData.h"
#include "MonitorConfigDataSet.h"
#include "ScreenMonitorConfig.h"
#include "ScreenModelData.h"
#include "ScreenModelDataSet.h"
#include "SendCardModelData.h"
#include "SendCardModelDataSet.h"
#include "SerializeController.h"
#include "SocketPackageData.h"
#include "MonitorCardConfigInfo.h"
#include "MonitorFrameBuffer.h"
#include "OneGroupRGBStatus.h"
#include "StatusModelController.h"
#include "AppointRefreshModel.h"
#include "SignalSourceConfig.h"
#include "UserConfigureInfo.h"

#include "DevXmlserialize.h"
#include "DeviceCapability.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// Builds a heap record with no owner yet; loadScreen hands it to a screen. Port, device and net
// port are the same in each record made here, so within these tests the connect id alone tells two
// cabinets apart until a test changes the port name. The id is narrowed to ushort, as the record
// holds it.
CabinetInScreenModelData* cabinet(int connect, bool online = true)
{
    auto* record = new CabinetInScreenModelData;
    record->setStrComName(QStringLiteral("COM3"));
    record->setDeviceID(0);
    record->setNetPortID(0);
    record->setConnnectID(ushort(connect));
    record->setIsOnline(online);
    // Read cabinets report their monitor card.
    record->getMonitorDataModel()->monitorCardMonitorData()->setIsOnline(online);
    return record;
}

// One screen "S" of the given cabinets, configured with the defaults.
void loadScreen(StatusModelController& controller, QList<CabinetInScreenModelData*> cabinets)
{
    auto* screen = new ScreenUnitModelData;
    screen->setStrScreenName(QStringLiteral("S"));
    screen->setListModelScanCardUnion(cabinets);
    QList<ScreenUnitModelData*> screens{screen};
    // The model takes the screen over and frees the one it held.
    controller.getScreenModeData()->setListScreenUnitModelData(screens, true);
    // Both calls work from the screens just set, so they come last. After them the controller
    // holds a configuration for "S" with one entry per cabinet, which the tests fetch and edit; an
    // edit made before loadScreen would find no entry to change.
    controller.initMonitorConfigData();
    controller.initMonitorCabinetInfo();
}

// Reads the first screen only, and first() needs the list not to be empty, so a screen must have
// been loaded. The pointers are the model's own: a later loadScreen, or a reading that rebuilds
// the screen, replaces the records, and the list has to be fetched again.
QList<CabinetInScreenModelData*> cabinetsOf(StatusModelController& controller)
{
    return controller.getScreenModeData()->getListScreenUnitModelData().first()->getListModelScanCardUnion();
}

// Item -> (warning, no warning, error).
QMap<int, QVector<int>> counts(StatusModelController& controller)
{
    // The statistics are derived afresh at this call, not when a value is set. A test therefore
    // sets its readings and configuration first and calls counts last.
    controller.initMonitorStatisticsModelData();
    QMap<int, QVector<int>> out;
    for (MonitorStatisticsModelData* record :
         controller.getScreenModeData()->getListScreenUnitModelData().first()->getListMonitorStatisticsModelData())
        out.insert(record->getCollectType(), {record->getWarningData(), record->getNoWarningData(), record->getErrorData()});
    return out;
}

// Sets the voltage of the receiving card, the reading that voltageThresholds sees judged under the
// default configuration. Validity is set apart from the value, so a normal number can still be
// marked as not read.
void setVoltage(CabinetInScreenModelData* cabinet, bool valid, double value)
{
    VoltageModelData* voltage = cabinet->getMonitorDataModel()->scannerMonitorData()->getVoltageModelData();
    voltage->setIsValid(valid);
    voltage->setDVoltage(value);
}

// Takes the card rather than the cabinet, so that the receiving card, monitor card, hub card and
// smart module are filled through one function. An invalid card keeps its number, which lets a
// test show that the number is left out of the average.
void setTemperature(MonitorDataModel* card, bool valid, double value)
{
    card->getTemperatureModelData()->setIsValid(valid);
    card->getTemperatureModelData()->setDTempearature(value);
}

// The controller's user configuration: these features with these flags.
void setFeatures(StatusModelController& controller, const QList<QPair<int, bool>>& features)
{
    // The entries are deleted while info is still to be read by the controller, and info itself
    // ends with this function. Both setters are thus relied on to copy what they are given; if
    // either kept the pointers, the controller would hold freed records.
    QList<ConfigureProperty*> entries;
    for (const auto& feature : features) {
        auto* entry = new ConfigureProperty;
        entry->setConfigureType(feature.first);
        entry->setIsOpen(feature.second);
        entries.append(entry);
    }
    UserConfigureInfo info;
    info.setListConfigureProperty(entries);
    qDeleteAll(entries);
    controller.setUserConfigureInfo(&info);
}

// What the server answers to command, as one frame on the socket, read by
// the client: cut, parsed and read into client.
void answerOverTheWire(StatusModelController& server, enum_socket_cmd_Type command, StatusModelController& client)
{
    // Takes the path of a real answer without a socket: the server's model is serialised, packed
    // and framed, then cut out of the buffer, unpacked and read into the client's model.
    // packSendRequest does the packing for this direction too, and unPackageReply reads the
    // result.
    SerializeController serverSide;
    serverSide.modelController = &server;
    const QByteArray payload = serverSide.serializeServerMonitorData(command);
    MonitorFrameBuffer wire;
    wire.append(MonitorFrameBuffer::frame(SocketPackageData::forPayload(uchar(command), payload).packSendRequest(uchar(command))));
    QByteArray body;
    // QVERIFY and QCOMPARE return from this helper only, not from the test that called it. After a
    // failure here the caller runs on with a client that was never given the answer, so its own
    // comparisons may fail as well; the first failure is the one to read.
    QVERIFY(wire.take(&body) == MonitorFrameBuffer::Take::Frame);
    SocketPackageData parsed;
    QVERIFY(parsed.unPackageReply(body));
    QCOMPARE(int(parsed.OffsetCode), int(command));
    SerializeController clientSide;
    clientSide.modelController = &client;
    clientSide.monitorClientDeserializeJsonData(command, parsed.PackageData);
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds each test the rows of the slot
// named like it with "_data". The class has no fields: the tests build their own controllers, so
// they do not depend on each other's order. The process-wide DevXmlserialize instance, loaded in
// signalSourcesFromCapabilities, is deleted at the end of that test.
class TestModelController : public QObject
{
    Q_OBJECT

private slots:
    void allOffline();
    void voltageThresholds_data();
    void voltageThresholds();
    void temperatureAverage_data();
    void temperatureAverage();
    void fansBelowThreshold_data();
    void fansBelowThreshold();
    void powerSuppliesCountOnce();
    void ribbonCableFaults_data();
    void ribbonCableFaults();
    void statisticsFindTheirConfigurations_data();
    void statisticsFindTheirConfigurations();
    void configurationFollowsScreens();
    void configurationFollowsCabinets_data();
    void configurationFollowsCabinets();
    void derivedDataCurrentWhileDelivered();
    void deviceStatus_data();
    void deviceStatus();
    void signalSourcesFromCapabilities();
    void notifyDispatch();
    void screenPayloadKeepsErrorRates();
    void screenReadingInPlaceOrRebuilt_data();
    void screenReadingInPlaceOrRebuilt();
    void everyCardTravels_data();
    void everyCardTravels();
    void userConfigurationAnswer();
    void deliveredUserConfiguration();
    void refusedUserConfiguration_data();
    void refusedUserConfiguration();
    void emptyPayloadsWipeNothing();
    void appointedRefreshesAccumulateBounded();
    void firmwareMerge();
    void dataSetsRoundTrip();
};

// Offline cabinets are errors of the online item and are judged for nothing else: three of them
// give the single record (0, 0, 3), and no voltage, temperature or fan record appears beside it.
void TestModelController::allOffline()
{
    StatusModelController controller;
    loadScreen(controller, {cabinet(0, false), cabinet(1, false), cabinet(2, false)});
    const auto result = counts(controller);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.value(collectOnline), (QVector<int>{0, 0, 3}));
}

// The rows stand on both sides of each limit. Below 3.4 is an error; from 3.4 up to and including
// 3.8 a warning; between 3.8 and 5.5 normal; from 5.5 on a warning again. So 3.39 is an error
// while 3.4 is only a warning, and both warning limits belong to the warning side.
void TestModelController::voltageThresholds_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::addColumn<QVector<int>>("expected"); // warning, no warning, error
    // 5.0 lies in the normal band, so the warning can only come from the reading being invalid.
    QTest::newRow("invalid") << false << 5.0 << QVector<int>{1, 0, 0};
    QTest::newRow("below error") << true << 3.39 << QVector<int>{0, 0, 1};
    QTest::newRow("at error") << true << 3.4 << QVector<int>{1, 0, 0};
    QTest::newRow("at warning min") << true << 3.8 << QVector<int>{1, 0, 0};
    QTest::newRow("above warning min") << true << 3.81 << QVector<int>{0, 1, 0};
    QTest::newRow("below warning max") << true << 5.49 << QVector<int>{0, 1, 0};
    QTest::newRow("at warning max") << true << 5.5 << QVector<int>{1, 0, 0};
}

// With one cabinet loaded, the three counts add up to one: a row says which of the three the
// cabinet falls into, and a cabinet counted twice would fail the comparison.
void TestModelController::voltageThresholds()
{
    QFETCH(bool, valid);
    QFETCH(double, value);
    QFETCH(QVector<int>, expected);
    StatusModelController controller;
    loadScreen(controller, {cabinet(0)});
    setVoltage(cabinetsOf(controller).first(), valid, value);
    QCOMPARE(counts(controller).value(collectVoltage), expected);
}

// Source 0 judges the average of the valid cards, source 1 the receiving card alone. The warning
// needs a value above 66: 60.0 and 72.0 average 66.0 and give none, 60.0 and 72.2 average 66.1 and
// give one.
void TestModelController::temperatureAverage_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("scannerValid");
    QTest::addColumn<bool>("monitorValid");
    QTest::addColumn<double>("scanner");
    QTest::addColumn<double>("monitor");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<double>("average");
    // With no valid card there is nothing to divide by; the average is then defined as 0.0, and
    // the cabinet still counts as a warning although 0.0 is below the limit.
    QTest::newRow("average, no valid value") << 0 << false << false << 0.0 << 0.0 << 1 << 0.0;
    QTest::newRow("average at threshold") << 0 << true << true << 60.0 << 72.0 << 0 << 66.0;
    QTest::newRow("average above") << 0 << true << true << 60.0 << 72.2 << 1 << 66.1;
    // The monitor card's 10.0 is invalid and stays out. Had it counted, the average would be 40.0
    // and there would be no warning.
    QTest::newRow("receiving card only valid") << 0 << true << false << 70.0 << 10.0 << 1 << 70.0;
    // The source steers the warning but not the average: the receiving card's 66.0 is judged and
    // is not above the limit, while getTempAvergeValue still gives (66.0 + 99.0) / 2 = 82.5.
    QTest::newRow("receiving card at threshold") << 1 << true << true << 66.0 << 99.0 << 0 << 82.5;
    // An invalid receiving card is a warning under source 1 even though the monitor card is valid
    // and cool. The average falls back on the one valid card, 20.0.
    QTest::newRow("receiving card invalid") << 1 << false << true << 20.0 << 20.0 << 1 << 20.0;
}

void TestModelController::temperatureAverage()
{
    QFETCH(int, source);
    QFETCH(bool, scannerValid);
    QFETCH(bool, monitorValid);
    QFETCH(double, scanner);
    QFETCH(double, monitor);
    QFETCH(int, warnings);
    QFETCH(double, average);
    StatusModelController controller;
    loadScreen(controller, {cabinet(0)});
    // The source is an edit of the screen's configuration, which exists only once loadScreen has
    // run, and it must be in place before counts derives the statistics.
    controller.getMonitorConfigData()->getLsScreenConfigData().first()->getTempretureConfigInfo()->setCollectType(source);
    CabinetInScreenModelData* one = cabinetsOf(controller).first();
    setTemperature(one->getMonitorDataModel()->scannerMonitorData(), scannerValid, scanner);
    setTemperature(one->getMonitorDataModel()->monitorCardMonitorData(), monitorValid, monitor);
    // Hub values count only with their feature switched on.
    setTemperature(one->getMonitorDataModel()->hubMonitorData(), true, 1000.0);
    QCOMPARE(counts(controller).value(collectTemperature).at(0), warnings);
    const double got = controller.getTempAvergeValue(one, collectTemperature);
    // A NaN would fail the comparison below too, since comparing with NaN is false; checked by
    // itself, the failure shows that an average was taken over no values.
    QVERIFY(!qIsNaN(got));
    // The average of 60.0 and 72.2 need not be exactly the double 66.1, hence a tolerance and not
    // QCOMPARE against the row.
    QVERIFY(qAbs(got - average) < 1e-9);
}

// The speed is divided by the configured number before it is held against 1000, and only a result
// below 1000 warns: 1998 / 2 = 999 warns, 1000 / 1 does not. A divisor of 0 is taken as 1, so 1000
// stays 1000 instead of dividing by zero.
void TestModelController::fansBelowThreshold_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("pauls");
    QTest::addColumn<int>("warnings");
    QTest::newRow("at threshold") << 1000 << 1 << 0;
    QTest::newRow("one below") << 999 << 1 << 1;
    QTest::newRow("divided below") << 1998 << 2 << 1;
    QTest::newRow("divisor 0 taken as 1") << 1000 << 0 << 0;
}

void TestModelController::fansBelowThreshold()
{
    QFETCH(int, speed);
    QFETCH(int, pauls);
    QFETCH(int, warnings);
    StatusModelController controller;
    loadScreen(controller, {cabinet(0)});
    // The divisor belongs to the cabinet's own configuration, not to the screen's, so it is set on
    // the entry that loadScreen made for this cabinet.
    controller.getMonitorConfigData()->getLsScreenConfigData().first()->getListCabinetsInScreen().first()
        ->getFanConfigInfo()->setPaulsNum(pauls);
    // Only the fan at index 2 has the row's speed. The others turn at 5000, which even halved is
    // 2500 and above the limit, so a warning can only come from that fan. It stands neither first
    // nor last, so a check of just the ends of the list would miss it.
    QList<FansModelData*> fans;
    for (int i = 0; i < 4; ++i) {
        auto* fan = new FansModelData;
        fan->setFanIndex(i);
        fan->setIsValid(true);
        fan->setFanVeloty(i == 2 ? speed : 5000);
        fans << fan;
    }
    cabinetsOf(controller).first()->getMonitorDataModel()->monitorCardMonitorData()->setListFanInfo(fans);
    QCOMPARE(counts(controller).value(collectFans).at(0), warnings);
}

// A cabinet enters the power-supply record once, under its worst channel. Cabinet 0 has two bad
// channels, 3.0 and 6.0, and is one error and no warning; cabinet 1 has 5.6 and is one warning.
// The counts (1, 0, 1) add up to the two cabinets, not to the three bad channels.
void TestModelController::powerSuppliesCountOnce()
{
    StatusModelController controller;
    loadScreen(controller, {cabinet(0), cabinet(1)});
    // Cabinet 0: one channel below the error value and one out of range:
    // an error, once. Cabinet 1: one channel out of range: a warning.
    const QList<QVector<double>> values{{3.0, 6.0, 4.5}, {4.5, 5.6, 4.5}};
    // The records are taken from the controller after loading, so that the channels are set on the
    // objects the statistics will read.
    const auto list = cabinetsOf(controller);
    for (int c = 0; c < 2; ++c) {
        QList<VoltageExpModelData*> channels;
        for (int i = 0; i < 3; ++i) {
            auto* channel = new VoltageExpModelData;
            channel->setVoltageExtIndex(i);
            channel->setIsValid(true);
            channel->setVoltageExtValue(values.at(c).at(i));
            channels << channel;
        }
        list.at(c)->getMonitorDataModel()->monitorCardMonitorData()->setListVoltageExp(channels);
    }
    QCOMPARE(counts(controller).value(collectPowerSupply), (QVector<int>{1, 0, 1}));
}

// Three cabinets with monitor cards, each with two ribbon cables of two
// colour groups, every flag good but the row's one fault (cabinet, cable,
// group -1 for the cable's own flags or the colour group); cabinet 0 has no
// cables in "no cables" and no monitor card in "no card".
void TestModelController::ribbonCableFaults_data()
{
    // A fault is empty for none, or the three numbers cabinet, cable and group, counted from 0.
    // {1, 1, -1} is the second cable of the second cabinet, its own flag; {2, 1, 1} is the last
    // group of the last cable of the last cabinet, reached only if the search runs to the end of
    // each list.
    QTest::addColumn<QVector<int>>("fault");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("all good") << QVector<int>{} << QString() << QVector<int>{0, 3, 0};
    QTest::newRow("second cable's own flag") << QVector<int>{1, 1, -1} << QString() << QVector<int>{1, 2, 0};
    QTest::newRow("last colour group") << QVector<int>{2, 1, 1} << QString() << QVector<int>{1, 2, 0};
    // A cabinet without cables counts as normal and does not end the search: the fault in cabinet
    // 2 is still found, giving one warning and two normal cabinets.
    QTest::newRow("no cables, another faulty") << QVector<int>{2, 0, 0} << QStringLiteral("no cables") << QVector<int>{1, 2, 0};
    // The fault lies in the cabinet whose configuration says it has no monitor card, so its cables
    // are not judged and it counts as normal.
    QTest::newRow("fault without a card") << QVector<int>{0, 1, 0} << QStringLiteral("no card") << QVector<int>{0, 3, 0};
}

void TestModelController::ribbonCableFaults()
{
    QFETCH(QVector<int>, fault);
    QFETCH(QString, variant);
    QFETCH(QVector<int>, expected);
    StatusModelController controller;
    loadScreen(controller, {cabinet(0), cabinet(1), cabinet(2)});
    const auto cabinets = cabinetsOf(controller);
    const auto configs = controller.getMonitorConfigData()->getLsScreenConfigData().first()->getListCabinetsInScreen();
    // The loop below indexes the configurations with the cabinets' numbers; this stops the test
    // before an index could run past the end of a shorter list.
    QCOMPARE(configs.size(), 3);
    for (int c = 0; c < 3; ++c) {
        // The card count in the configuration decides whether the cables are judged. The record
        // itself is still filled with cables, so in "no card" there is a fault present to be
        // ignored.
        configs.at(c)->getMonitorCardConfigInfo()->setMonitorCardCount(c == 0 && variant == QLatin1String("no card") ? 0 : 1);
        QList<CableConnectModelData*> cables;
        for (int k = 0; k < 2 && !(c == 0 && variant == QLatin1String("no cables")); ++k) {
            // The size is tested first because "all good" has an empty fault, which must not be
            // indexed. The uses of fault[2] below stand behind this flag for the same reason.
            const bool here = fault.size() == 3 && fault[0] == c && fault[1] == k;
            auto* cable = new CableConnectModelData;
            cable->setBIsABCDOk(true);
            cable->setBIsCtrlOk(true);
            cable->setBIsDCLKOk(true);
            cable->setBIsLatchOk(true);
            // Group -1 puts the fault on one of the cable's own flags. With any other group this
            // flag stays good and the fault goes to the blue flag of that colour group, so a row
            // carries exactly one bad flag.
            cable->setBIsOEOk(!(here && fault[2] == -1));
            QList<OneGroupRGBStatus*> groups;
            for (int g = 0; g < 2; ++g) {
                auto* group = new OneGroupRGBStatus;
                group->setBIsRedOk(true);
                group->setBIsGreenOk(true);
                group->setBIsBlueOk(!(here && fault[2] == g));
                group->setBIsVRedOk(true);
                groups << group;
            }
            cable->setLsRGBStatus(groups, true);
            cables << cable;
        }
        cabinets.at(c)->getMonitorDataModel()->monitorCardMonitorData()->setListCableConnectModelData(cables);
    }
    QCOMPARE(counts(controller).value(collectCable), expected);
}

using ConfigRows = QVector<QPair<QString, QPair<int, int>>>; // port, (connect, monitor cards)

// Each row is the configuration list of the screen in the order given, set against the cabinets 0
// to 3 on COM3; "counted" is the number of cabinets that find an entry with a monitor card.
void TestModelController::statisticsFindTheirConfigurations_data()
{
    QTest::addColumn<ConfigRows>("configs");
    QTest::addColumn<int>("counted");
    const QString com3 = QStringLiteral("COM3");
    // Shortens a row to what varies on COM3: the connect id and the number of monitor cards.
    // Device and net port are 0 in every entry the test makes.
    auto row = [&](int connect, int cards) { return qMakePair(com3, qMakePair(connect, cards)); };
    QTest::newRow("in order") << ConfigRows{row(0, 1), row(1, 1), row(2, 1), row(3, 1)} << 4;
    QTest::newRow("reversed") << ConfigRows{row(3, 1), row(2, 1), row(1, 1), row(0, 1)} << 4;
    QTest::newRow("one missing") << ConfigRows{row(0, 1), row(1, 1), row(3, 1)} << 3;
    QTest::newRow("one without a card") << ConfigRows{row(0, 1), row(1, 0), row(2, 1), row(3, 1)} << 3;
    // Connect id 1 occurs twice, first without a card and then with one. The later entry holds, so
    // the cabinet counts and the total is 4; the next row turns the two around and gets 3.
    QTest::newRow("twice, the later with a card") << ConfigRows{row(0, 1), row(1, 0), row(2, 1), row(3, 1), row(1, 1)} << 4;
    QTest::newRow("twice, the later without") << ConfigRows{row(0, 1), row(1, 1), row(2, 1), row(3, 1), row(1, 0)} << 3;
    // The entry for connect id 2 names COM4 while the cabinet is on COM3. The id alone is no
    // match, so that cabinet is left without a configuration and 3 remain.
    QTest::newRow("another port")
        << ConfigRows{row(0, 1), row(1, 1), qMakePair(QStringLiteral("COM4"), qMakePair(2, 1)), row(3, 1)} << 3;
    QTest::newRow("none") << ConfigRows{} << 0;
}

// A cabinet counts with the configuration of its port, device, net port and
// connect id wherever it stands in the list; of two, the later one.
void TestModelController::statisticsFindTheirConfigurations()
{
    // Shows the lookup through its effect: every cabinet's monitor-card voltage is made invalid,
    // so a cabinet that finds its entry with a card becomes a warning, and one that finds none, or
    // one without a card, counts as normal.
    QFETCH(ConfigRows, configs);
    QFETCH(int, counted);
    StatusModelController controller;
    loadScreen(controller, {cabinet(0), cabinet(1), cabinet(2), cabinet(3)});
    for (CabinetInScreenModelData* one : cabinetsOf(controller))
        one->getMonitorDataModel()->monitorCardMonitorData()->getVoltageModelData()->setIsValid(false);
    ScreenMonitorConfig* screen = controller.getScreenMonitorConfig(QStringLiteral("S"));
    QVERIFY(screen);
    // With the monitor card as the source, the voltage depends on the card count in the cabinet's
    // entry. Left on the receiving card, the row's entries would not decide the result.
    screen->getVoltageConfigInfo()->setDataSource(sourceMonitorCard);
    QList<CabinetMonitorConfig*> entries;
    for (const auto& config : configs) {
        auto* entry = new CabinetMonitorConfig;
        entry->setStrCommPortName(config.first);
        entry->setDeviceID(0);
        entry->setNetportID(0);
        entry->setConnectID(ushort(config.second.first));
        entry->getMonitorCardConfigInfo()->setMonitorCardCount(uchar(config.second.second));
        entries << entry;
    }
    // The row's entries take the place of those loadScreen made. They are deleted right after, so
    // the setter is relied on to keep copies. counts does not bring the missing ones back: "one
    // missing" still counts 3.
    screen->setListCabinetsInScreen(entries, true);
    qDeleteAll(entries);
    // An invalid reading of a counted cabinet is a warning; the others count as normal.
    QCOMPARE(counts(controller).value(collectVoltage), (QVector<int>{counted, 4 - counted, 0}));
}

// Screen configurations come and go with the screens of the model: loading "S" creates one with an
// entry per cabinet, and a model without screens leaves none.
void TestModelController::configurationFollowsScreens()
{
    StatusModelController controller;
    loadScreen(controller, {cabinet(0), cabinet(300)});
    ScreenMonitorConfig* config = controller.getScreenMonitorConfig(QStringLiteral("S"));
    QVERIFY(config);
    QCOMPARE(config->getListCabinetsInScreen().size(), 2);
    QVERIFY(controller.getCabinetMonitorConfig(cabinetsOf(controller).at(1)));
    // 300 does not fit into a byte. A connect id cut to 8 bits anywhere on the way would come out
    // as 44, or find no entry at all.
    QCOMPARE(controller.getCabinetMonitorConfig(cabinetsOf(controller).at(1))->getConnectID(), 300);

    // A screen model without screens drops every screen configuration.
    QList<ScreenUnitModelData*> none;
    // The empty model must be set before initMonitorConfigData runs, as that call compares the
    // configurations with the screens then held.
    controller.getScreenModeData()->setListScreenUnitModelData(none, true);
    controller.initMonitorConfigData();
    QVERIFY(controller.getMonitorConfigData()->getLsScreenConfigData().isEmpty());
}

// "next" lists the connect ids of the following screen record, which starts from cabinets 0, 1 and
// 2; "port" is the name those later cabinets carry.
void TestModelController::configurationFollowsCabinets_data()
{
    QTest::addColumn<QVector<int>>("next");
    QTest::addColumn<QString>("port");
    const QString same = QStringLiteral("COM3");
    QTest::newRow("unchanged") << QVector<int>{0, 1, 2} << same;
    QTest::newRow("reordered") << QVector<int>{2, 0, 1} << same;
    QTest::newRow("one gone") << QVector<int>{0, 2} << same;
    QTest::newRow("one more") << QVector<int>{0, 1, 2, 3} << same;
    // Cabinet 2 gives way to cabinet 5 with the number of cabinets unchanged, so comparing sizes
    // is not enough to notice the difference.
    QTest::newRow("one replaced") << QVector<int>{0, 1, 5} << same;
    QTest::newRow("none left") << QVector<int>{} << same;
    // Names read anew from each answer: equal texts in other storage.
    QTest::newRow("same port, read anew") << QVector<int>{0, 1, 2} << QStringLiteral("COM3 ").trimmed();
    QTest::newRow("other port") << QVector<int>{0, 1, 2} << QStringLiteral("COM4 ").trimmed();
    // COM31 begins with COM3, so a comparison that stopped at the shorter name's length would take
    // the two ports for one.
    QTest::newRow("other port, longer") << QVector<int>{0, 1, 2} << QStringLiteral("COM31");
}

// Each later screen record keeps the configurations of the cabinets it still
// holds (the same records, edits and all), drops the others and gives new
// cabinets one each.
void TestModelController::configurationFollowsCabinets()
{
    QFETCH(QVector<int>, next);
    QFETCH(QString, port);
    StatusModelController controller;
    loadScreen(controller, {cabinet(0), cabinet(1), cabinet(2)});
    // Remembers the configuration objects themselves by connect id. The pointers of cabinets that
    // go away may be freed later, so they are only compared as addresses, and only for ids that
    // are still present.
    QMap<int, CabinetMonitorConfig*> before;
    for (CabinetMonitorConfig* config : controller.getScreenMonitorConfig(QStringLiteral("S"))->getListCabinetsInScreen())
        before.insert(config->getConnectID(), config);
    QCOMPARE(before.size(), 3);

    // Twice: the second record finds the configurations as the first left them.
    for (int round = 0; round < 2; ++round) {
        QList<CabinetInScreenModelData*> cabinets;
        for (int connect : next) {
            cabinets << cabinet(connect);
            // Constructing the string from its characters gives each cabinet its own copy of the
            // text. The match must rest on equal text, not on two names sharing one buffer.
            cabinets.last()->setStrComName(QString(port.constData(), port.size()));
        }
        loadScreen(controller, cabinets);
    }
    const bool samePort = port == QLatin1String("COM3");

    QMap<int, CabinetMonitorConfig*> after;
    // insert would silently replace an earlier entry of the same id, so a duplicate has to be
    // caught before it goes into the map.
    for (CabinetMonitorConfig* config : controller.getScreenMonitorConfig(QStringLiteral("S"))->getListCabinetsInScreen()) {
        QVERIFY2(!after.contains(config->getConnectID()), "one configuration per cabinet");
        after.insert(config->getConnectID(), config);
    }
    // A QMap gives its keys in ascending order, so the expected ids are sorted to match: the row
    // {2, 0, 1} is compared as {0, 1, 2}. The order of the configuration list itself is not
    // asserted here.
    QCOMPARE(after.keys().toVector(), [&] {
        QVector<int> sorted = next;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }());
    // The lookup by cabinet must lead to the very records found in the screen's list; an index
    // left over from the first round would give another pointer or none.
    for (CabinetInScreenModelData* one : cabinetsOf(controller))
        QCOMPARE(controller.getCabinetMonitorConfig(one), after.value(one->getConnnectID()));
    for (int connect : next) {
        QCOMPARE(after.value(connect)->getStrCommPortName(), port);
        // On the same port, the address must be the one from before both reloads, which means that
        // edits made to that configuration live on. When the port differs, only the new name is
        // checked above: a new object could by chance reuse a freed address, so a difference would
        // prove nothing.
        if (samePort && before.contains(connect))
            QCOMPARE(after.value(connect), before.value(connect));
    }
}

// derivedDataCurrent holds only while listeners are told of screen data. They can then use the
// statistics already derived, whereas outside that time they must not rely on them.
void TestModelController::derivedDataCurrentWhileDelivered()
{
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    StatusModelController controller;
    loadScreen(controller, {cabinet(0)});
    QVector<bool> seen;
    // Sender and receiver live in one thread, so the lambda runs inside the emission. That is the
    // only moment at which the flag can be seen set; a queued call would come after it had been
    // cleared.
    connect(&controller, &StatusModelController::signal_realTimeModelNotifyData, this,
            [&] { seen << controller.derivedDataCurrent(); });
    controller.slot_receiveMPNotifyData(true, Cmd_ScreenData);
    QVERIFY(!controller.derivedDataCurrent());
    // Reported as screen data, but nothing was derived for it.
    controller.slot_receiveMPNotifyData(true, Cmd_SendCardData);
    // The failed screen answer sees the flag set as well: what counts is the command, not the
    // success. The three calls thus leave true, false, true.
    controller.slot_receiveMPNotifyData(false, Cmd_ScreenData);
    QCOMPARE(seen, (QVector<bool>{true, false, true}));
}

// The device begins with the status for no signal, and the rows show what initDeviceStatus makes
// of it. Without a signal, a redundant port leads to 2 when hot-backup collection is on, but to 3
// when it is off, so redundancy is looked at only under that switch. With a signal, redundancy
// decides between 1 and 0.
void TestModelController::deviceStatus_data()
{
    QTest::addColumn<bool>("hotBackup");
    QTest::addColumn<bool>("redundant");
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("status");
    QTest::newRow("redundant, no signal") << true << true << 0 << 2;
    QTest::newRow("redundant, signal") << true << true << 1 << 1;
    QTest::newRow("no hot-backup collection, no signal") << false << true << 0 << 3;
    QTest::newRow("signal back") << true << false << 1 << 0;
}

void TestModelController::deviceStatus()
{
    QFETCH(bool, hotBackup);
    QFETCH(bool, redundant);
    QFETCH(int, signal);
    QFETCH(int, status);
    StatusModelController controller;
    // The switch is read when the status is derived, so the configuration, the signal and the
    // redundancy states are all in place before initDeviceStatus is called.
    controller.getMonitorConfigData()->setIsCollectHotbackupStatus(hotBackup);
    auto* device = new DeviceModelData;
    // Starting from no signal makes "signal back" meaningful: its 0 must come from the status
    // being worked out anew, not from a value left as it was.
    device->setDeviceStatus(deviceStatusNoSignal);
    device->getSignalSource()->setStatusType(signal);
    auto* state = new NetPortHotBackupStatus;
    state->setIsRedundant(redundant);
    QList<NetPortHotBackupStatus*> states{state};
    device->setLsNetPortRedundancyStatus(states);
    auto* port = new SendCardPortModelData;
    port->setListModelSendCardUnit({device});
    controller.getSendCardModelData()->setMapModelSendCardPort({{QStringLiteral("COM3"), port}}, false);
    controller.initDeviceStatus();
    QCOMPARE(controller.getSendCardModelData()->getMapModelSendCardPort().first()->getListModelSendCardUnit().first()
                 ->getDeviceStatusValue(),
             status);
}

// The input entries of each device come from its model's capability: one per
// input of the video-input table in code order, numbered from 0 per device.
void TestModelController::signalSourcesFromCapabilities()
{
    // As the main program does at start: load, then build each input table.
    DevXmlserialize::getInstance()->loadDevicesFromXML(QStringLiteral(TESSMATE_FIXTURES "/Devices"));
    for (DeviceCapability* capability : DevXmlserialize::getInstance()->getDeviceCapMap())
        capability->initDataForVideoSourceInput();
    // Makes a sending device from the three things an input entry carries besides its index and
    // code: the device id, the model that selects the capability, and the port name.
    const auto device = [](int id, int model, const QString& port) {
        auto* record = new DeviceModelData;
        record->setDeviceId(id);
        record->setModelID(model);
        record->setStrCommPortName(port);
        return record;
    };
    auto* com3 = new SendCardPortModelData;
    // Two known models and an unknown one share a port. Each known device starts again at input 0,
    // and model 9999 adds no entries while the devices around it are still served.
    com3->setListModelSendCardUnit({device(0, 4355, QStringLiteral("COM3")), device(1, 24838, QStringLiteral("COM3")),
                                    device(2, 9999, QStringLiteral("COM3"))});
    auto* com4 = new SendCardPortModelData;
    com4->setListModelSendCardUnit({device(0, 4355, QStringLiteral("COM4"))});
    StatusModelController controller;
    // COM4 is given first, yet the expected list starts with COM3: the entries follow the order of
    // the port names, not the order in which the ports were put in.
    controller.getSendCardModelData()->setMapModelSendCardPort(
        {{QStringLiteral("COM4"), com4}, {QStringLiteral("COM3"), com3}}, false);
    controller.initSignalSourceModel();

    // Flattens an entry to port/device/model:index=code, the code as two hex digits, so one list
    // comparison covers content and order and a failure prints readable text.
    QStringList got;
    for (SignalSourceTypeConfig* entry : controller.getMonitorConfigData()->getSignalSourceConfig()->getListSourceTypeConfig())
        got << QStringLiteral("%1/%2/%3:%4=0x%5")
                   .arg(entry->getStrCommPortName())
                   .arg(entry->getDeviceID())
                   .arg(entry->getDevModelID())
                   .arg(entry->getSignalIndex())
                   .arg(entry->getVideoSourceType(), 2, 16, QLatin1Char('0'));
    // 4355: VGA, DVI1-2, HDMI2.0 1-2, CVBS (two inputs of one kind: one
    // entry), DP. 24838: DVI1-4, HDMI2.0, DP1.2. 9999 has no capability.
    const QStringList processor{QStringLiteral("0/4355:0=0x00"), QStringLiteral("0/4355:1=0x11"),
                                QStringLiteral("0/4355:2=0x12"), QStringLiteral("0/4355:3=0x21"),
                                QStringLiteral("0/4355:4=0x22"), QStringLiteral("0/4355:5=0x70"),
                                QStringLiteral("0/4355:6=0x90")};
    // The full list has 20 entries: 7 for the first device on COM3, 6 for the second, none for the
    // third, and 7 again for the device on COM4.
    QStringList expected;
    for (const QString& e : processor)
        expected << QStringLiteral("COM3/") + e;
    expected << QStringLiteral("COM3/1/24838:0=0x11") << QStringLiteral("COM3/1/24838:1=0x12")
             << QStringLiteral("COM3/1/24838:2=0x13") << QStringLiteral("COM3/1/24838:3=0x14")
             << QStringLiteral("COM3/1/24838:4=0x20") << QStringLiteral("COM3/1/24838:5=0x30");
    for (const QString& e : processor)
        expected << QStringLiteral("COM4/") + e;
    QCOMPARE(got, expected);

    // Entries already there are kept as they are.
    com4->setListModelSendCardUnit({device(0, 24838, QStringLiteral("COM4"))});
    // The device on COM4 is now of the model with 6 inputs. Replacing its entries would give 19
    // and adding to them 26; staying at 20 shows that a device already entered is left alone, so
    // the choices made for it are not lost.
    controller.initSignalSourceModel();
    QCOMPARE(controller.getMonitorConfigData()->getSignalSourceConfig()->getListSourceTypeConfig().size(), 20);
    // The instance is shared by the whole process. It goes only after the last
    // initSignalSourceModel, which looks the models up in it, and the following tests do not find
    // these fixtures loaded.
    DevXmlserialize::deleteInstance();
}

// One entry point sorts the answers onto two signals. Sending-card data go out on the real-time
// signal under the screen-data command, so its listeners have one case to handle; versions have a
// signal of their own.
void TestModelController::notifyDispatch()
{
    // QSignalSpy keeps the arguments as QVariants and the test reads the command back from one,
    // which requires the enum to be registered as a metatype.
    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");
    StatusModelController controller;
    QSignalSpy realTime(&controller, &StatusModelController::signal_realTimeModelNotifyData);
    QSignalSpy versions(&controller, &StatusModelController::signal_versionInfoModelNotifyData);
    controller.slot_receiveMPNotifyData(true, Cmd_SendCardData);
    QCOMPARE(realTime.size(), 1);
    QCOMPARE(realTime.first().at(1).value<enum_socket_cmd_Type>(), Cmd_ScreenData);
    controller.slot_receiveMPNotifyData(false, Cmd_ScannerVersion);
    QCOMPARE(versions.size(), 1);
    // A failed answer is still announced, with the failure as the first argument, so that whoever
    // waits for the versions learns that the request has ended.
    QCOMPARE(versions.first().at(0).toBool(), false);
}

// An ordinary refresh must not overwrite the error rates the client got from an error-rate check.
// The server's payload says 50 and the client holds 7: read as screen data, the online cabinet
// keeps 7; read as error-rate data, the same bytes bring 50.
void TestModelController::screenPayloadKeepsErrorRates()
{
    StatusModelController server;
    loadScreen(server, {cabinet(0, true), cabinet(1, false)});
    for (CabinetInScreenModelData* one : cabinetsOf(server))
        one->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData()->setFirstErrorCount(50);
    SerializeController serverSide;
    serverSide.modelController = &server;
    const QByteArray payload = serverSide.serializeServerMonitorData(Cmd_ScreenData);

    StatusModelController client;
    // The client still believes both cabinets online, while the payload reports cabinet 1 as
    // offline. That change is what takes its old rate away below.
    loadScreen(client, {cabinet(0, true), cabinet(1, true)});
    for (CabinetInScreenModelData* one : cabinetsOf(client))
        one->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData()->setFirstErrorCount(7);
    SerializeController clientSide;
    clientSide.modelController = &client;
    clientSide.monitorClientDeserializeJsonData(Cmd_ScreenData, payload);
    auto list = cabinetsOf(client);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0)->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData()->getFirstErrorCount(), 7);
    // The rate of a cabinet that has gone offline is not carried over: it becomes -1, neither the
    // 7 held before nor the 50 in the payload.
    QCOMPARE(list.at(1)->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData()->getFirstErrorCount(), -1);

    // The payload is the one used above; only the command differs. The list is then fetched again,
    // because a reading may have replaced the records.
    clientSide.monitorClientDeserializeJsonData(Cmd_ErrorRateData, payload);
    list = cabinetsOf(client);
    QCOMPARE(list.at(0)->getMonitorDataModel()->scannerMonitorData()->getErrorRateModelData()->getFirstErrorCount(), 50);
    QCOMPARE(list.at(1)->getIsOnline(), false);
}

// A reading is taken in place only when it has the same cabinets with the same card models as the
// model held. The client always starts with cabinets 0 and 1.
void TestModelController::screenReadingInPlaceOrRebuilt_data()
{
    QTest::addColumn<QVector<int>>("connects"); // the next reading's cabinets
    QTest::addColumn<int>("changedModel");      // a card model for the second cabinet, -1 none
    QTest::addColumn<bool>("truncated");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("same shape") << QVector<int>{0, 1} << -1 << false << true;
    QTest::newRow("a cabinet more") << QVector<int>{0, 1, 2} << -1 << false << false;
    QTest::newRow("a cabinet less") << QVector<int>{0} << -1 << false << false;
    // The number of cabinets is the same but the second has another connect id, so counting them
    // does not suffice to choose the way in place.
    QTest::newRow("another cabinet") << QVector<int>{0, 5} << -1 << false << false;
    QTest::newRow("a changed kind") << QVector<int>{0, 1} << 0x45 << false << false;
    // The ids equal those held, because the refused reading leaves the old cabinets and the ids
    // are compared in this case too.
    QTest::newRow("truncated") << QVector<int>{0, 1} << -1 << true << false;
}

// A screen reading of the cabinets already held goes into their records,
// which keep their objects (a fan record too); any other shape replaces them,
// and a reading that cannot be loaded leaves the model as it was.
void TestModelController::screenReadingInPlaceOrRebuilt()
{
    QFETCH(QVector<int>, connects);
    QFETCH(int, changedModel);
    QFETCH(bool, truncated);
    QFETCH(bool, inPlace);
    // Produces the bytes a server would send, from a model that lives only during the call. The
    // cabinet at position n gets the temperature plus n, and each has a fan at ten times the base:
    // 40 gives temperatures 40 and 41 and fan speed 400, 70 gives 70, 71 and so on with 700.
    const auto reading = [](const QVector<int>& ids, double temperature, int model) {
        StatusModelController server;
        QList<CabinetInScreenModelData*> cabinets;
        for (int id : ids)
            cabinets << cabinet(id);
        loadScreen(server, cabinets);
        int n = 0;
        for (CabinetInScreenModelData* one : cabinetsOf(server)) {
            MonitorDataModel* card = one->getMonitorDataModel()->scannerMonitorData();
            setTemperature(card, true, temperature + n);
            QList<FansModelData*> fans{new FansModelData};
            fans.first()->setFanVeloty(int(temperature) * 10);
            card->setListFanInfo(fans);
            // The changed model goes to the second cabinet only, so the first alone does not show
            // that the shapes differ: a comparison has to go through the whole list.
            if (n == 1 && model >= 0)
                one->setDeviceModelId(model);
            ++n;
        }
        SerializeController writer;
        writer.modelController = &server;
        return writer.serializeServerMonitorData(Cmd_ScreenData);
    };
    const auto temperatures = [](StatusModelController& controller) {
        QVector<double> out;
        for (CabinetInScreenModelData* one : cabinetsOf(controller))
            out << one->monitorData()->scannerData()->temperature()->getDTempearature();
        return out;
    };

    StatusModelController client;
    SerializeController reader;
    reader.modelController = &client;
    // The first reading meets a model without screens and has to build the records. The pointers
    // taken next are to those records.
    reader.monitorClientDeserializeJsonData(Cmd_ScreenData, reading({0, 1}, 40, -1));
    QCOMPARE(temperatures(client), (QVector<double>{40, 41}));
    ScreenUnitModelData* screen = client.getScreenModeData()->getListScreenUnitModelData().first();
    // A QPointer turns null when its object is destroyed. A plain pointer could not tell a kept
    // record from a new one that happened to be built at the same address.
    const QPointer<ScreenUnitModelData> heldScreen(screen);
    const QPointer<CabinetInScreenModelData> heldCabinet(cabinetsOf(client).first());
    const QPointer<FansModelData> heldFan(heldCabinet->monitorData()->scannerData()->getListFanInfo().first());
    SerializeController writer;
    writer.modelController = &client;
    // The state as text, taken before the second reading, so that a refused one can be shown to
    // have changed nothing at all, not just nothing in the values picked out below.
    const QByteArray before = writer.serializeScreenData();

    QByteArray next = reading(connects, 70, changedModel);
    if (truncated)
        next.chop(next.size() / 2);
    reader.monitorClientDeserializeJsonData(Cmd_ScreenData, next);

    // After a truncated reading the old values from 40 up must stand, otherwise the new ones from
    // 70 up. A mixture would mean that the reading was applied before it was known to be complete.
    QVector<double> expected;
    for (int i = 0; i < connects.size(); ++i)
        expected << (truncated ? 40.0 + i : 70.0 + i);
    QCOMPARE(temperatures(client), expected);
    QVector<int> ids;
    for (CabinetInScreenModelData* one : cabinetsOf(client))
        ids << one->getConnnectID();
    QCOMPARE(ids, connects);
    QCOMPARE(cabinetsOf(client).first()->monitorData()->scannerData()->getListFanInfo().first()->getFanVeloty(),
             truncated ? 400 : 700);
    // Kept objects in place or untouched; all of them new when rebuilt.
    const bool kept = inPlace || truncated;
    // The pointers are checked at screen, cabinet and fan level: keeping the cabinets but renewing
    // the fan list would still leave listeners of a fan with a dead object.
    QCOMPARE(!heldScreen.isNull(), kept);
    QCOMPARE(!heldCabinet.isNull(), kept);
    QCOMPARE(!heldFan.isNull(), kept);
    if (kept) {
        QCOMPARE(client.getScreenModeData()->getListScreenUnitModelData().first(), heldScreen.data());
        QCOMPARE(cabinetsOf(client).first(), heldCabinet.data());
    }
    // In place or not, the model writes what a fresh one given the reading
    // writes; a refused reading changed nothing.
    if (truncated) {
        QCOMPARE(writer.serializeScreenData(), before);
    } else {
        // Updating in place could leave behind old values that the reading does not mention. The
        // same bytes are therefore read into an empty model, and both must serialise to the same
        // text.
        StatusModelController copy;
        SerializeController copyReader;
        copyReader.modelController = &copy;
        copyReader.monitorClientDeserializeJsonData(Cmd_ScreenData, next);
        SerializeController copyWriter;
        copyWriter.modelController = &copy;
        QCOMPARE(writer.serializeScreenData(), copyWriter.serializeScreenData());
    }
}

// Both commands bring the cabinets' card values, so the hub card and smart module have to arrive
// by either of them.
void TestModelController::everyCardTravels_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("full refresh 2") << int(Cmd_ScreenData);
    QTest::newRow("error-rate check 3") << int(Cmd_ErrorRateData);
}

// The hub-card and smart-module values reach the client as the receiving-
// and monitor-card values do, and count in its averages when their features
// are on.
void TestModelController::everyCardTravels()
{
    QFETCH(int, command);
    StatusModelController server;
    loadScreen(server, {cabinet(0)});
    StatusModelDataSet* values = cabinetsOf(server).first()->getMonitorDataModel();
    setTemperature(values->scannerMonitorData(), true, 40.0);
    setTemperature(values->monitorCardMonitorData(), true, 44.0);
    setTemperature(values->hubMonitorData(), true, 30.0);
    values->hubMonitorData()->setIsOnline(true);
    setTemperature(values->cmartModuleMonitorData(), true, 50.0);
    values->cmartModuleMonitorData()->getHumidityModelData()->setIsValid(true);
    values->cmartModuleMonitorData()->getHumidityModelData()->setHumidity(45.0);

    StatusModelController client;
    loadScreen(client, {cabinet(0)});
    // The features are switched on at the client, since getTempAvergeValue goes by the
    // configuration of the controller it is called on. Without them, the hub and module values
    // would arrive but stay out of the average.
    setFeatures(client, {{userConfigHubCard, true}, {userConfigSmartModule, true}});
    answerOverTheWire(server, enum_socket_cmd_Type(command), client);

    // Fetched after the answer has been read, as the reading may have replaced the cabinet loaded
    // above.
    CabinetInScreenModelData* read = cabinetsOf(client).first();
    const StatusModelDataSet* got = read->getMonitorDataModel();
    QVERIFY(got->hubMonitorData()->getIsOnline());
    QCOMPARE(got->hubMonitorData()->getTemperatureModelData()->getDTempearature(), 30.0);
    QVERIFY(got->cmartModuleMonitorData()->getTemperatureModelData()->getIsValid());
    QCOMPARE(got->cmartModuleMonitorData()->getHumidityModelData()->getHumidity(), 45.0);
    QCOMPARE(got->scannerMonitorData()->getTemperatureModelData()->getDTempearature(), 40.0);
    // (40 + 44 + 30 + 50) / 4 = 41. Leaving out the hub card, the module or both would give about
    // 44.7, 38 or 42, so each omission shows.
    QCOMPARE(client.getTempAvergeValue(read, collectTemperature), (40.0 + 44.0 + 30.0 + 50.0) / 4);

    // The whole-model data set keeps them too.
    ScreenModelDataSet saved;
    *saved.screenData() = *server.getScreenModeData();
    ScreenModelDataSet back;
    back.deserializeData(saved.serializeData());
    const StatusModelDataSet* kept =
        back.screenData()->getListScreenUnitModelData().first()->getListModelScanCardUnion().first()->getMonitorDataModel();
    QCOMPARE(kept->hubMonitorData()->getTemperatureModelData()->getDTempearature(), 30.0);
    QCOMPARE(kept->cmartModuleMonitorData()->getHumidityModelData()->getHumidity(), 45.0);
}

// Command 13 is answered with the server's user configuration, its feature
// switches in order; the controller's own record stays as it was.
void TestModelController::userConfigurationAnswer()
{
    StatusModelController server;
    // The smart module is put before the hub card and the two flags differ, so a changed order or
    // swapped flags in the answer would be noticed.
    setFeatures(server, {{userConfigSmartModule, true}, {userConfigHubCard, false}});
    SerializeController serializer;
    serializer.modelController = &server;
    const QByteArray payload = serializer.serializeServerMonitorData(Cmd_UserConfigure);
    const QJsonObject top = QJsonDocument::fromJson(payload).object();
    QCOMPARE(top.keys(), QStringList{QStringLiteral("User_Configure_Name")});
    const QJsonArray configs = top.value(QStringLiteral("User_Configure_Name")).toArray();
    QCOMPARE(configs.size(), 1);
    const QJsonArray entries = configs.first().toObject().value(QStringLiteral("Configure_Property_Name")).toArray();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).toObject().value(QStringLiteral("configureType")).toInt(), int(userConfigSmartModule));
    QCOMPARE(entries.at(0).toObject().value(QStringLiteral("isOpen")).toBool(), true);
    QCOMPARE(entries.at(1).toObject().value(QStringLiteral("configureType")).toInt(), int(userConfigHubCard));
    QCOMPARE(entries.at(1).toObject().value(QStringLiteral("isOpen")).toBool(), false);
    // A QObject deletes its children. Were the record still the child of something the writer made
    // for the occasion, it would be deleted with it and the controller left with a dangling
    // pointer.
    QVERIFY(!server.getUserConfigureInfo()->parent());
    QCOMPARE(server.getUserConfigureInfo()->getListConfigureProperty().size(), 2);
    QVERIFY(server.getIsSupportType(userConfigSmartModule));

    // Without switches the answer is still the (empty) configuration.
    StatusModelController bare;
    serializer.modelController = &bare;
    // The answer is one empty configuration object, not an empty list, so the client still finds a
    // record to read. The bytes are compared exactly.
    QCOMPARE(serializer.serializeServerMonitorData(Cmd_UserConfigure), QByteArray("{\"User_Configure_Name\":[{}]}"));
}

namespace {

// The ids a refused file must leave off. A feature added to the enum has to be added here too, or
// refusedUserConfiguration will not ask about it.
const int AllFeatures[] = {userConfigTemperature, userConfigSmoke,   userConfigHumidity, userConfigFan,
                           userConfigVoltage,     userConfigPowerSupply, userConfigDoor, userConfigErrorRate,
                           userConfigCable,       userConfigSmartModule, userConfigHubCard};

QByteArray deliveredUserConfigure()
{
    QFile file(QStringLiteral(STATUSMODEL_USER_CONFIGURE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Id and flag are put in as they are, without escaping; this lets the rows pass nested elements or
// an entity reference in place of plain text.
QByteArray switchEntry(const QByteArray& id, const QByteArray& open)
{
    return " <Configure_Property_Name>\n  <configureType>" + id + "</configureType>\n  <isOpen>" + open
        + "</isOpen>\n </Configure_Property_Name>\n";
}

// Adds the XML declaration and the expected root. Rows that need a wrong root or a document type
// write their text out in full instead.
QByteArray switchFile(const QByteArray& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<User_Configure_Name>\n" + entries + "</User_Configure_Name>\n";
}

} // namespace

// The program folder's file, as delivered: the items the monitor cards
// report are on; ribbon cables (no poller fills them), the smart module
// with its lamp panels and the hub card (none polled) are off.
void TestModelController::deliveredUserConfiguration()
{
    // Compares the switches as a list, which fixes their order and number, and then asks the
    // controller for each feature, so both the stored record and the lookup built on it are
    // covered.
    StatusModelController controller;
    SerializeController serializer;
    serializer.modelController = &controller;
    serializer.deserializeUserConfigureInfo(QStringLiteral(STATUSMODEL_USER_CONFIGURE));
    QList<QPair<int, bool>> read;
    for (const ConfigureProperty* entry : controller.getUserConfigureInfo()->getListConfigureProperty())
        read.append({entry->getConfigureType(), entry->getIsOpen()});
    const QList<QPair<int, bool>> expected = {
        {userConfigTemperature, true}, {userConfigSmoke, true},        {userConfigHumidity, true},
        {userConfigFan, true},         {userConfigVoltage, true},      {userConfigPowerSupply, true},
        {userConfigDoor, true},        {userConfigErrorRate, true},    {userConfigCable, false},
        {userConfigSmartModule, false}, {userConfigHubCard, false}};
    QCOMPARE(read, expected);
    for (const auto& feature : expected)
        QCOMPARE(controller.getIsSupportType(enum_userConfigure_type(feature.first)), feature.second);
}

// A file that is not exactly a list of switches switches nothing on, not
// even the entries before the fault, and replaces what the controller held.
void TestModelController::refusedUserConfiguration_data()
{
    QTest::addColumn<QByteArray>("text"); // empty: no file at all
    const QByteArray golden = deliveredUserConfigure();
    // The delivered file is read as empty when it cannot be opened, and rows cut from it would
    // then be empty and mean "no file". Stopping here keeps those rows from passing for the wrong
    // reason.
    QVERIFY(golden.contains("<configureType>1000</configureType>"));
    const QByteArray good = switchEntry("1000", "true");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("truncated") << golden.left(golden.size() / 2);
    // The cut falls in front of the last flag's closing tag, so all earlier switches are complete.
    // They must be dropped too, which rules out switching features on while still reading.
    QTest::newRow("cut inside the last switch") << golden.left(golden.lastIndexOf("</isOpen>"));
    // 5000 levels take only 15,000 bytes, far fewer than the row "huge", so this row is about
    // depth and unclosed elements rather than size.
    QTest::newRow("nested deep") << switchFile(good + QByteArray("<a>").repeated(5000));
    QTest::newRow("nested value") << switchFile(switchEntry("<x>1000</x>", "true"));
    QTest::newRow("switch inside a switch")
        << switchFile(" <Configure_Property_Name>" + good + "</Configure_Property_Name>\n");
    // The file is well formed and has one good switch followed by 71,680 spaces: its size alone is
    // the reason to refuse it.
    QTest::newRow("huge") << switchFile(good + QByteArray(70 * 1024, ' '));
    // 300 entries of 117 bytes come to 35,100, about half the padding of the row above, so it is
    // the number of switches that is refused here.
    QTest::newRow("too many switches") << switchFile(good.repeated(300));
    // The good entry stands before the bad one on purpose: temperature must stay off although its
    // own switch could be read.
    QTest::newRow("id not a number") << switchFile(good + switchEntry("temperature", "true"));
    QTest::newRow("id a fraction") << switchFile(switchEntry("1000.5", "true"));
    // 99999999999 is a whole number but above 2147483647, the greatest 32-bit int; it must be
    // refused rather than wrapped into some other id.
    QTest::newRow("id beyond int") << switchFile(switchEntry("99999999999", "true"));
    QTest::newRow("flag not a bool") << switchFile(good + switchEntry("1003", "yes"));
    QTest::newRow("flag missing")
        << switchFile(" <Configure_Property_Name>\n  <configureType>1000</configureType>\n </Configure_Property_Name>\n");
    QTest::newRow("id missing")
        << switchFile(" <Configure_Property_Name>\n  <isOpen>true</isOpen>\n </Configure_Property_Name>\n");
    QTest::newRow("flag twice")
        << switchFile(" <Configure_Property_Name><configureType>1000</configureType><isOpen>false</isOpen>"
                      "<isOpen>true</isOpen></Configure_Property_Name>\n");
    QTest::newRow("attributes") << switchFile(" <Configure_Property_Name configureType=\"1000\" isOpen=\"true\"/>\n");
    QTest::newRow("unknown element") << switchFile(good + " <Extra>1</Extra>\n");
    QTest::newRow("wrong root") << QByteArray("<User_Configure>" + good + "</User_Configure>");
    // This is well-formed XML in which the entity would expand to "true". It is refused all the
    // same: a document type is not part of a list of switches.
    QTest::newRow("entity")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE User_Configure_Name [<!ENTITY on \"true\">]>\n"
                      "<User_Configure_Name>" + switchEntry("1000", "&on;") + "</User_Configure_Name>");
    QTest::newRow("not XML") << QByteArray("\xff\xfe\x00garbage");
    QTest::newRow("two roots") << switchFile(good) + switchFile(good);
}

void TestModelController::refusedUserConfiguration()
{
    QFETCH(QByteArray, text);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("userConfigure.xml"));
    if (!text.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), qint64(text.size()));
    }
    StatusModelController controller;
    // The controller starts with two features on. Without them the empty list below would also
    // result from a reader that simply returned and left the old configuration in force.
    setFeatures(controller, {{userConfigTemperature, true}, {userConfigFan, true}});
    SerializeController serializer;
    serializer.modelController = &controller;
    // Has to be set before the call that warns. Qt Test fails a test whose ignored message does
    // not come, so this also asserts that the refusal is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("the user configuration .* is not used")));
    serializer.deserializeUserConfigureInfo(path);
    QVERIFY(controller.getUserConfigureInfo()->getListConfigureProperty().isEmpty());
    for (int feature : AllFeatures)
        QVERIFY2(!controller.getIsSupportType(enum_userConfigure_type(feature)), qPrintable(QString::number(feature)));
}

// A payload that cannot be read leaves the model as it was. One record of each kind is put in
// first, so that a reader which cleared its list before parsing would be caught.
void TestModelController::emptyPayloadsWipeNothing()
{
    StatusModelController controller;
    auto* link = new BackInfoModelData;
    controller.getHotBackupModelData()->setListModelSendCardRedundancy({link});
    // The link is deleted at once, so the list must hold a copy of it; the count checked at the
    // end is of that copy.
    delete link;
    QList<FirmwareVersionInfo*> firmware{new FirmwareVersionInfo};
    controller.setListFirmwareVersionInfo(firmware, false);
    loadScreen(controller, {cabinet(0)});
    SerializeController serializer;
    serializer.modelController = &controller;
    // Three ways to be unusable: nothing at all, text that is not JSON, and valid JSON whose top
    // is an array where an object is expected. The last one gets past the parser and has to be
    // refused by its shape.
    for (const QByteArray& bad : {QByteArray(), QByteArray("not json"), QByteArray("[1,2]")}) {
        serializer.deserializeServerMonitorData(Cmd_HotBackupData, bad);
        serializer.monitorClientDeserializeJsonData(Cmd_AllVersion, bad);
        serializer.monitorClientDeserializeJsonData(Cmd_ScreenData, bad);
        serializer.monitorClientDeserializeJsonData(Cmd_MonitorConfig, bad);
    }
    QCOMPARE(controller.getHotBackupModelData()->getListModelSendCardRedundancy().size(), 1);
    QCOMPARE(controller.getListFirmwareVersionInfo().size(), 1);
    QCOMPARE(cabinetsOf(controller).size(), 1);
    QCOMPARE(controller.getMonitorConfigData()->getLsScreenConfigData().size(), 1);
}

// Requests for an appointed refresh queue up at the server, and the queue has an upper limit, so a
// client that keeps asking cannot make it grow without end.
void TestModelController::appointedRefreshesAccumulateBounded()
{
    StatusModelController controller;
    SerializeController serializer;
    serializer.modelController = &controller;
    controller.getAppointRefreshModel()->setScreenName(QStringLiteral("A"));
    const QByteArray payload = serializer.monitorClientPackSendRequest(Cmd_ErrorRateData);
    serializer.deserializeServerMonitorData(Cmd_ErrorRateData, payload);
    serializer.deserializeServerMonitorData(Cmd_ErrorRateData, payload);
    // The same payload sent twice makes two entries: equal requests are not merged.
    QCOMPARE(controller.getAppointRefreshList().size(), 2);
    QCOMPARE(controller.getAppointRefreshList().last()->screenName(), QStringLiteral("A"));
    // With the two above, this makes MaxAppointRefreshes + 12 requests in total; the list must
    // stop at the maximum exactly.
    for (int i = 0; i < StatusModelController::MaxAppointRefreshes + 10; ++i)
        serializer.deserializeServerMonitorData(Cmd_ErrorRateData, payload);
    QCOMPARE(controller.getAppointRefreshList().size(), StatusModelController::MaxAppointRefreshes);
}

// Entries are matched by device type, port and connect id. A new id adds an entry, while a known
// one updates the entry in place, so repeated version answers do not pile up.
void TestModelController::firmwareMerge()
{
    StatusModelController controller;
    SerializeController serializer;
    serializer.modelController = &controller;
    FirmwareVersionInfo card;
    card.setDeviceVersion(deviceTypeScanner);
    card.setStePortName(QStringLiteral("COM3"));
    card.setIConnectID(1);
    serializer.getInfoVaild(&card);
    // The same object is changed and passed again, and a second entry is expected. That works only
    // if getInfoVaild keeps copies; a stored pointer would have changed its id along with this one
    // and matched itself.
    card.setIConnectID(2);
    serializer.getInfoVaild(&card);
    QCOMPARE(controller.getListFirmwareVersionInfo().size(), 2);
    // The name is not part of the match: the entry with id 2 takes the new name and the list stays
    // at two.
    card.setDeviceName(QStringLiteral("again"));
    serializer.getInfoVaild(&card);
    QCOMPARE(controller.getListFirmwareVersionInfo().size(), 2);
    QCOMPARE(controller.getListFirmwareVersionInfo().last()->getDeviceName(), QStringLiteral("again"));

    // The writer lends the entries and gives them back without a parent.
    const QByteArray payload = serializer.serializeDeviceInfo();
    // An entry left with a parent would be deleted together with it while the controller's list
    // still pointed to it.
    for (FirmwareVersionInfo* entry : controller.getListFirmwareVersionInfo())
        QVERIFY(!entry->parent());
    StatusModelController other;
    SerializeController reader;
    reader.modelController = &other;
    reader.monitorClientDeserializeJsonData(Cmd_AllVersion, payload);
    QCOMPARE(other.getListFirmwareVersionInfo().size(), 2);
    QCOMPARE(other.getListFirmwareVersionInfo().last()->getIConnectID(), 2);
}

// Each data set is written, read into a fresh one and written again; equal texts show that nothing
// written is lost or altered by reading. A field the writer leaves out would not be noticed this
// way, which is why some values are also read back directly.
void TestModelController::dataSetsRoundTrip()
{
    // Screens: two units, cabinets with values, statistics.
    StatusModelController controller;
    loadScreen(controller, {cabinet(0), cabinet(1, false)});
    CabinetInScreenModelData* first = cabinetsOf(controller).first();
    setTemperature(first->getMonitorDataModel()->monitorCardMonitorData(), true, 41.5);
    QList<FansModelData*> fans{new FansModelData, new FansModelData};
    fans.last()->setFanIndex(1);
    first->getMonitorDataModel()->monitorCardMonitorData()->setListFanInfo(fans);
    auto* cable = new CableConnectModelData;
    QList<OneGroupRGBStatus*> groups{new OneGroupRGBStatus};
    groups.first()->setBIsBlueOk(true);
    cable->setLsRGBStatus(groups, true);
    QList<CableConnectModelData*> cables{cable};
    first->getMonitorDataModel()->scannerMonitorData()->setListCableConnectModelData(cables);
    // The statistics are derived before the model is copied into the data set, so that their
    // records are part of the text.
    controller.initMonitorStatisticsModelData();
    ScreenModelDataSet screens;
    *screens.screenData() = *controller.getScreenModeData();
    const QByteArray text = screens.serializeData();
    ScreenModelDataSet back;
    back.deserializeData(text);
    QCOMPARE(back.serializeData(), text);
    const auto cabinets = back.screenData()->getListScreenUnitModelData().first()->getListModelScanCardUnion();
    QCOMPARE(cabinets.size(), 2);
    QCOMPARE(cabinets.first()->getMonitorDataModel()->monitorCardMonitorData()->getListFanInfo().size(), 2);
    QCOMPARE(cabinets.first()->getMonitorDataModel()->scannerMonitorData()->getListCableConnectModelData().first()
                 ->getLsRGBStatus().first()->getBIsBlueOk(), true);
    // Here an empty text does clear the data set, unlike an empty payload given to
    // SerializeController, which leaves the controller's model alone.
    back.deserializeData(QByteArray());
    QVERIFY(back.screenData()->getListScreenUnitModelData().isEmpty());

    // Configuration with a source-type entry and cabinet items.
    MonitorConfigDataSet config;
    *config.configData() = *controller.getMonitorConfigData();
    QList<SignalSourceTypeConfig*> entries{new SignalSourceTypeConfig};
    entries.first()->setStrCommPortName(QStringLiteral("COM3"));
    config.configData()->getSignalSourceConfig()->setListSourceTypeConfig(entries, false);
    // The fan count is set so that a nested cabinet item differs from a freshly made one and has
    // to travel through the text.
    config.configData()->getLsScreenConfigData().first()->getListCabinetsInScreen().first()->getFanConfigInfo()->setFanCount(6);
    const QByteArray configText = config.serializeData();
    MonitorConfigDataSet configBack;
    configBack.deserializeData(configText);
    QCOMPARE(configBack.serializeData(), configText);

    // Sending devices: two ports of one name, the later wins.
    SendCardModelDataSet sendCards;
    auto* port = new SendCardPortModelData;
    port->setStrCommPortName(QStringLiteral("COM3"));
    port->setListModelSendCardUnit({new DeviceModelData});
    sendCards.sendCardModelData()->setMapModelSendCardPort({{QStringLiteral("COM3"), port}}, false);
    const QByteArray cardText = sendCards.serializeData();
    SendCardModelDataSet cardsBack;
    cardsBack.deserializeData(cardText);
    QCOMPARE(cardsBack.serializeData(), cardText);
    // A writer fed from a map cannot give two ports of one name, so the text is made by hand from
    // the single-port one.
    QByteArray twice = cardText;
    const int at = twice.indexOf("[{\"CommPortName\"");
    // Starts behind the opening bracket of the port list and leaves off the last four bytes, which
    // close what surrounds the port object; what remains is that object alone.
    const QByteArray portText = twice.mid(at + 1, twice.size() - at - 5);
    // The copy, with device id 7, goes in front of the untouched original, so the text has two
    // ports named COM3 that differ in their device. Read back, they must leave one port in the
    // map.
    twice.insert(at + 1, QByteArray(portText).replace("\"DeviceID\":255", "\"DeviceID\":7") + ",");
    cardsBack.deserializeData(twice);
    QCOMPARE(cardsBack.sendCardModelData()->getMapModelSendCardPort().size(), 1);
}

// Runs the tests under a QCoreApplication: they use no widgets and need no display.
QTEST_GUILESS_MAIN(TestModelController)
#include "tst_model_controller.moc"
