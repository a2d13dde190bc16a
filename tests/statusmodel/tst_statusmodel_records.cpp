// Every record's JSON against golden files written by hand, and the
// ownership rules of the list and pointer setters (run under the sanitizers,
// a wrong delete shows there).
#include "AppointRefreshModel.h"
#include "CabinetInScreenModelData.h"
#include "CabinetMonitorConfig.h"
#include "CableConnectModelData.h"
#include "OneGroupRGBStatus.h"
#include "ConfigureProperty.h"
#include "ConnectionRuleModelData.h"
#include "FirmwareVersionInfo.h"
#include "HotBackupModelData.h"
#include "MonitorConfigData.h"
#include "MonitorDataModelBase.h"
#include "MonitorRefreshResultMode.h"
#include "RGBIndexInfo.h"
#include "ScreenModelData.h"
#include "SendCardModelData.h"
#include "SmartModelData.h"
#include "StatusModelNames.h"

#include "SerializeToJson.h"

#include <QtTest>

#include <functional>

namespace {

using Builder = std::function<void(QObject* root)>;

// A record written as the serializer writes it, then taken back out.
template <typename Record>
QByteArray compactJson(Record& record)
{
    // A root of its own lets a single record go through the same writer as a whole tree. It is a
    // local, so whatever is still its child when the function returns is deleted with it.
    QObject root;
    record.prepareForSerializeData(&root);
    QByteArray bytes;
    SerializeToJson::saveJson(&root, bytes, QJsonDocument::Compact);
    // The callers pass records that live on their own stack. Left as a child of root, the record
    // would be deleted by root's destructor and then destroyed a second time by its owner, so it
    // has to be detached before the return.
    record.setParent(nullptr);
    return bytes;
}

// Makes a table entry that builds its record only when the test row runs. The record is a heap
// object handed to root, which frees it along with the rest of its children. T has to be named by
// the caller, because it cannot be deduced from a lambda passed as a std::function.
template <typename T>
Builder plain(std::function<void(T*)> fill = {})
{
    // fill is captured by value, since the builder outlives this call and runs later from the test
    // table.
    return [fill](QObject* root) {
        auto* record = new T;
        // Rows without a filler carry an empty std::function, and calling that would throw. Such
        // rows write the record just as its constructor left it.
        if (fill)
            fill(record);
        record->prepareForSerializeData(root);
    };
}

// A file that cannot be opened yields a text that no serializer output equals, so the comparison
// fails and its message names the file to add.
QByteArray golden(const QString& name)
{
    QFile file(QStringLiteral(STATUSMODEL_TEST_DATA "/") + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("missing golden file ") + name.toUtf8();
    // Trimming lets a hand-written file end in a newline, which compact JSON does not have. White
    // space inside the text still counts, so the golden files have to be compact as well.
    return file.readAll().trimmed();
}

} // namespace

// QTest stores column values as QVariants, so the builder type needs a metatype before addColumn
// and QFETCH can use it. The macro specialises a Qt template and therefore has to stand outside
// the anonymous namespace.
Q_DECLARE_METATYPE(Builder)

class TestStatusModelRecords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as test functions. A slot whose name ends in _data is not a
    // test of its own: it fills the table for the slot of the same name without the suffix, so the
    // two have to be renamed together.
    void json_data();
    void json();
    void constantsKeepTheirTexts();
    void netPortGroupingOrder();
    void listSettersTakeTheirOwnLists();
    void copyingSettersFreeTheGivenRecords();
    void pointerSettersReplaceAndRefuseNull();
    void assignmentIsDeepAndSelfSafe();
    void valuesNeverReadCopyAsDefaults();
    void cabinetConfigItemsMadeOnFirstUse();
    void copiesShareValuesUntilWritten();
    void soleSetTakesValuesInPlace_data();
    void soleSetTakesValuesInPlace();
    void rangesAreKept();
};

void TestStatusModelRecords::json_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QString>("file");
    // The row name is also the base name of the golden file, so a new record needs one line here
    // and one file of that name with the ending .json.
    auto row = [](const char* file, Builder build) { QTest::newRow(file) << build << QString::fromLatin1(file); };
    row("TemperatureModelData", plain<TemperatureModelData>());
    row("HumidityModelData", plain<HumidityModelData>());
    row("VoltageModelData", plain<VoltageModelData>());
    row("SmokeModelData", plain<SmokeModelData>());
    row("GateModelData", plain<GateModelData>());
    row("WorkModelData", plain<WorkModelData>());
    row("WorkTimeModelData", plain<WorkTimeModelData>());
    row("ModelIDModelData", plain<ModelIDModelData>());
    row("FansModelData", plain<FansModelData>([](FansModelData* r) {
        r->setFanIndex(2);
        r->setFanVeloty(1500);
        r->setIsValid(true);
    }));
    row("VoltageExpModelData", plain<VoltageExpModelData>([](VoltageExpModelData* r) {
        r->setVoltageExtIndex(1);
        r->setVoltageExtValue(4.5);
        r->setScannerCardVoltExtState(voltExtFault);
        r->setIsValid(true);
    }));
    row("ErrorRateModelData", plain<ErrorRateModelData>([](ErrorRateModelData* r) { r->setErrorRateList({1, 2}); }));
    row("OneGroupRGBStatus", plain<OneGroupRGBStatus>([](OneGroupRGBStatus* r) { r->setBIsGreenOk(true); }));
    row("CableConnectModelData", plain<CableConnectModelData>([](CableConnectModelData* r) {
        r->setBIsOEOk(true);
        // The list is a named variable because the setter takes it by reference and can empty it,
        // as listSettersTakeTheirOwnLists checks for the flag cleared.
        QList<OneGroupRGBStatus*> groups{new OneGroupRGBStatus, new OneGroupRGBStatus};
        r->setLsRGBStatus(groups, true);
    }));
    row("VersionModelData", plain<VersionModelData>([](VersionModelData* r) {
        // The entry lives on the stack and is gone when this lambda returns, while the record is
        // written later. That works because setListProgramInfo of the version record copies the
        // entries and leaves the given ones to the caller.
        CabinetProgramModelData entry(devVersionNamed, QStringLiteral("V1.2"), QStringLiteral("RC"));
        QList<CabinetProgramModelData*> list{&entry};
        r->setListProgramInfo(list);
    }));
    row("CabinetProgramModelData", plain<CabinetProgramModelData>());
    row("ResulutionModelData", plain<ResulutionModelData>());
    row("SignalSourceModelData", plain<SignalSourceModelData>());
    row("NetPortHotBackupStatus", plain<NetPortHotBackupStatus>());
    row("BackInfoModelData", plain<BackInfoModelData>());
    row("ProgramModelData", plain<ProgramModelData>());
    row("FirmwareVersionInfo", plain<FirmwareVersionInfo>([](FirmwareVersionInfo* r) {
        r->setDeviceVersion(deviceTypeScanner);
        r->setStePortName(QStringLiteral("COM3"));
        r->setIDeviceID(0);
        r->setINetPortID(1);
        r->setIConnectID(3);
        r->setModeID(0x1000);
        r->setListProgramInfo({new ProgramModelData(QStringLiteral("FPGA"), QStringLiteral("V1.2.a.10"), QStringLiteral("RC"))});
    }));
    row("DeviceModelData", plain<DeviceModelData>());
    row("SendCardModelData", plain<SendCardModelData>([](SendCardModelData* r) {
        // The tree is built from the inside out. setListModelSendCardUnit copies the devices it is
        // given and deletes the originals, so the device must be complete before it is handed to
        // the port, and its pointer must not be used afterwards.
        auto* port = new SendCardPortModelData;
        port->setStrCommPortName(QStringLiteral("COM3"));
        auto* link = new BackInfoModelData;
        link->setGuid(QStringLiteral("g1"));
        link->setMstComName(QStringLiteral("COM3"));
        link->setMstDevice(0);
        link->setMstPort(1);
        link->setSlvComName(QStringLiteral("COM4"));
        link->setSlvDevice(0);
        link->setSlvPort(1);
        port->setListModelSendCardRedundancy({link});
        auto* device = new DeviceModelData;
        device->setStrCommPortName(QStringLiteral("COM3"));
        device->setDeviceId(0);
        device->setModelID(0x1103);
        device->setNetportCount(4);
        device->setIWorkStatus(1);
        // The device already owns a resolution record, so its values are written in place instead
        // of setting a new one.
        device->getResulution()->setIXResulution(1920);
        device->getResulution()->setIYResulution(1080);
        device->getResulution()->setDFrequece(60);
        auto* on = new NetPortHotBackupStatus;
        on->setIsRedundant(true);
        on->setResult(portBKLinkOn);
        // One state with values and one left at its defaults, so the golden file shows both forms
        // side by side in one list.
        QList<NetPortHotBackupStatus*> states{on, new NetPortHotBackupStatus};
        device->setLsNetPortRedundancyStatus(states);
        port->setListModelSendCardUnit({device});
        // With the flag clear the map keeps this very port object instead of a copy, so the record
        // holds what was built here.
        r->setMapModelSendCardPort({{QStringLiteral("COM3"), port}}, false);
    }));
    row("MonitorStatisticsModelData", plain<MonitorStatisticsModelData>());
    row("TempretureConfigInfo", plain<TempretureConfigInfo>());
    row("HumidityConfigInfo", plain<HumidityConfigInfo>());
    row("VoltageConfigInfo", plain<VoltageConfigInfo>());
    row("FanConfigInfo", plain<FanConfigInfo>());
    row("MonitorCardConfigInfo", plain<MonitorCardConfigInfo>());
    row("SignalSourceTypeConfig", plain<SignalSourceTypeConfig>());
    row("CabinetMonitorConfig", plain<CabinetMonitorConfig>());
    row("ScreenMonitorConfig", plain<ScreenMonitorConfig>());
    row("MonitorConfigData", plain<MonitorConfigData>());
    row("ConfigureProperty", plain<ConfigureProperty>());
    row("MonitorRefreshResultMode", plain<MonitorRefreshResultMode>());
    row("AppointRefreshModel", plain<AppointRefreshModel>());
    row("RGBIndexInfo", plain<RGBIndexInfo>());
    row("ConnectionRuleModelData", plain<ConnectionRuleModelData>());
    row("SmartModelData", plain<SmartModelData>());
    row("FlashInfo", plain<FlashInfo>());
    row("MonitorDataModel", plain<MonitorDataModel>());
    // All four card-value records are written, the hub-card and smart-module
    // values with what they hold.
    row("StatusModelDataSet", plain<StatusModelDataSet>([](StatusModelDataSet* r) {
        r->hubMonitorData()->setIsOnline(true);
        r->cmartModuleMonitorData()->getTemperatureModelData()->setIsValid(true);
    }));
    row("ScreenUnitModelData", plain<ScreenUnitModelData>([](ScreenUnitModelData* r) {
        r->setStrScreenName(QStringLiteral("Screen A"));
        r->setCheckValue(7);
        QList<CabinetInScreenModelData*> cabinets{new CabinetInScreenModelData};
        r->setListModelScanCardUnion(cabinets);
        // The collect type says what the statistic counts, so the golden file pins the written
        // form of the enumeration value as well as that of the count.
        auto* online = new MonitorStatisticsModelData;
        online->setECollectType(collectOnline);
        online->setErrorData(1);
        r->setListMonitorStatisticsModelData({online}, false);
    }));
}

void TestStatusModelRecords::json()
{
    QFETCH(Builder, build);
    QFETCH(QString, file);
    // Root owns what the builder makes. It lives until the end of the row, so the records are
    // still there while they are written and are freed even when a check ends the function early.
    QObject root;
    build(&root);
    QByteArray bytes;
    QVERIFY(SerializeToJson::saveJson(&root, bytes, QJsonDocument::Compact));
    QCOMPARE(bytes, golden(file));
}

void TestStatusModelRecords::constantsKeepTheirTexts()
{
    // Two names share one text on purpose of this check: an object looked up by that text cannot
    // tell the two apart, and giving one of them a text of its own changes what is written.
    QCOMPARE(WORK_DATA_MODEL_NAME, FANS_DATA_MODEL_NAME);
    // The texts are compared letter by letter, unusual spelling included. Names of this kind serve
    // as object names and as keys in the JSON, so a corrected spelling would no longer match texts
    // written before.
    QCOMPARE(MONITOR_CARD_DATA_MODEL_NAME, QStringLiteral("Monitor_Catd_Data_Model_Name"));
    QCOMPARE(TEMPERATURE_DATA_MODEL_NAME, QStringLiteral("Tempetature_Data_Model_Name"));
    QCOMPARE(SIGNALSOURCE_TYPE_CONFIG_NAME, QStringLiteral("SignalSourse_Type_Config_Name"));
    QCOMPARE(APPOINT_REFRESH_NAME, QStringLiteral("APPOINT_REFRESH_NAME"));
    QCOMPARE(MONITOR_PACKAGE_END_TAG, QStringLiteral("%!!%"));
}

void TestStatusModelRecords::netPortGroupingOrder()
{
    ScreenUnitModelData screen;
    QList<CabinetInScreenModelData*> cabinets;
    // The pairs are device and connect number, given out of order. The first one spells out its
    // type because the braces of the others give the compiler nothing to deduce it from.
    for (auto [device, connect] : {std::pair<int, int>{2, 1}, {0, 2}, {12, 0}, {0, 0}, {2, 0}, {0, 1}}) {
        auto* cabinet = new CabinetInScreenModelData;
        cabinet->setDeviceID(uchar(device));
        cabinet->setNetPortID(0);
        cabinet->setConnnectID(ushort(connect));
        cabinets.append(cabinet);
    }
    screen.setListModelScanCardUnion(cabinets);
    // The setter takes the cabinets over and empties the caller's list, so no second owner is left
    // holding the pointers.
    QVERIFY(cabinets.isEmpty());
    const auto map = screen.getCabMap();
    // The keys are device and net port joined as text, and they sort as text: "12-0" comes before
    // "2-0" because '1' is less than '2'. Code that walks the map must not expect the devices in
    // numeric order.
    QCOMPARE(map.keys(), (QStringList{QStringLiteral("0-0"), QStringLiteral("12-0"), QStringLiteral("2-0")}));
    // Inside a group the order is numeric by connect number. Device 0 was given with 2, 0 and 1
    // and has to come out as 0, 1, 2, whatever the order of the list.
    QList<int> zero;
    for (const CabinetInScreenModelData* cabinet : map.value(QStringLiteral("0-0")))
        zero << cabinet->getConnnectID();
    QCOMPARE(zero, (QList<int>{0, 1, 2}));
    // A cabinet whose device and port were not set has 255 for both, so unset cabinets form a
    // group of their own and do not mix with device 0, port 0.
    QCOMPARE(CabinetInScreenModelData().getConnectKey(), QStringLiteral("255-255"));

    // A copy groups its own cabinets.
    ScreenUnitModelData copy;
    // The grouping holds plain pointers. Had the assignment taken over the source's map, the copy
    // would point at cabinets owned by the source, and those would dangle once the source is gone.
    copy = screen;
    const auto own = copy.getListModelScanCardUnion();
    for (const auto& list : copy.getCabMap()) {
        for (CabinetInScreenModelData* cabinet : list)
            QVERIFY(own.contains(cabinet));
    }
    QVERIFY(!own.contains(screen.getListModelScanCardUnion().first()));
}

void TestStatusModelRecords::listSettersTakeTheirOwnLists()
{
    // Lists handed back from the record's own getters: nothing is freed
    // before it has been copied, nothing twice.
    ScreenModelData screens;
    QList<ScreenUnitModelData*> list{new ScreenUnitModelData, new ScreenUnitModelData};
    screens.setListScreenUnitModelData(list, false);
    // This list is a separate one but holds the same pointers as the record. A setter that first
    // deletes its old units and then reads the given ones would read freed memory here.
    QList<ScreenUnitModelData*> again = screens.getListScreenUnitModelData();
    screens.setListScreenUnitModelData(again, true);
    QCOMPARE(screens.getListScreenUnitModelData().size(), 2);

    ScreenUnitModelData unit;
    QList<CabinetInScreenModelData*> cabinets{new CabinetInScreenModelData};
    unit.setListModelScanCardUnion(cabinets);
    QList<CabinetInScreenModelData*> own = unit.getListModelScanCardUnion();
    // The record's own cabinets come back in a list that the setter takes over. The count has to
    // stay 1: the cabinet is neither dropped as an old entry nor added a second time.
    unit.setListModelScanCardUnion(own);
    QCOMPARE(unit.getListModelScanCardUnion().size(), 1);

    MonitorDataModel values;
    QList<FansModelData*> fans{new FansModelData, new FansModelData};
    values.setListFanInfo(fans);
    QList<FansModelData*> sameFans = values.getListFanInfo();
    values.setListFanInfo(sameFans);
    // The fan setter keeps the given objects instead of copying them, so the same pointers have to
    // be in the record afterwards. Those found in the new list must therefore not be deleted as
    // old ones.
    QCOMPARE(values.getListFanInfo(), sameFans);

    VersionModelData version;
    QList<CabinetProgramModelData*> entries{new CabinetProgramModelData};
    version.setListProgramInfo(entries);
    // The version record made copies, so the originals remain the caller's to delete. The pointers
    // fetched next are those copies, and setting them again means copying them before they are
    // freed.
    qDeleteAll(entries);
    QList<CabinetProgramModelData*> held = version.getListProgramInfo();
    version.setListProgramInfo(held);
    QCOMPARE(version.getListProgramInfo().size(), 1);

    CableConnectModelData cable;
    QList<OneGroupRGBStatus*> groups{new OneGroupRGBStatus};
    cable.setLsRGBStatus(groups, true);
    QList<OneGroupRGBStatus*> heldGroups = cable.getLsRGBStatus();
    // The groups were set with the flag on and are now given back with it off. In this mode the
    // caller's list is emptied, which the last check on heldGroups shows, while the record still
    // ends up with one group.
    cable.setLsRGBStatus(heldGroups, false);
    QCOMPARE(cable.getLsRGBStatus().size(), 1);
    QVERIFY(heldGroups.isEmpty());

    DeviceModelData device;
    QList<NetPortHotBackupStatus*> states{new NetPortHotBackupStatus};
    device.setLsNetPortRedundancyStatus(states);
    QList<NetPortHotBackupStatus*> heldStates = device.getLsNetPortRedundancyStatus();
    device.setLsNetPortRedundancyStatus(heldStates);
    // As with the fans, the port states are kept as the objects given, so the record still holds
    // the pointer from the first call.
    QCOMPARE(device.getLsNetPortRedundancyStatus(), states);
}

void TestStatusModelRecords::copyingSettersFreeTheGivenRecords()
{
    SendCardPortModelData port;
    // Three devices go in first so that the next call has something to replace. With two given
    // then, a count of 2 shows that the old ones went, where appending would give 5.
    port.setListModelSendCardUnit({new DeviceModelData, new DeviceModelData, new DeviceModelData});
    auto* a = new DeviceModelData;
    a->setDeviceId(4);
    auto* b = new DeviceModelData;
    // A QPointer turns null when its object is destroyed, so the deletion of the given device can
    // be seen without touching freed memory. The raw pointers a and b must not be used after the
    // setter.
    QPointer<DeviceModelData> watchA(a);
    port.setListModelSendCardUnit({a, b});
    QVERIFY(watchA.isNull());
    QCOMPARE(port.getListModelSendCardUnit().size(), 2);
    QCOMPARE(port.getListModelSendCardUnit().first()->getDeviceId(), 4);

    SendCardModelData sendCards;
    auto* given = new SendCardPortModelData;
    given->setStrCommPortName(QStringLiteral("COM9"));
    QPointer<SendCardPortModelData> watchGiven(given);
    // With the flag set the port is copied and the given one freed. The name read back below comes
    // from the copy, which the record owns.
    sendCards.setMapModelSendCardPort({{QStringLiteral("COM9"), given}}, true);
    QVERIFY(watchGiven.isNull());
    QCOMPARE(sendCards.getMapModelSendCardPort().value(QStringLiteral("COM9"))->getStrCommPortName(),
             QStringLiteral("COM9"));
    // The flag clear stores the map as given; the held ports stay the caller's.
    SendCardPortModelData* heldBefore = sendCards.getMapModelSendCardPort().value(QStringLiteral("COM9"));
    // taken becomes the record's object. The pointer to the port held before was fetched in
    // advance, because the map gives no way to reach it after the call.
    auto* taken = new SendCardPortModelData;
    sendCards.setMapModelSendCardPort({{QStringLiteral("COM1"), taken}}, false);
    QCOMPARE(sendCards.getMapModelSendCardPort().value(QStringLiteral("COM1")), taken);
    QCOMPARE(heldBefore->getStrCommPortName(), QStringLiteral("COM9"));
    // Storing a map with the flag clear does not free the ports held until then. Without this
    // delete the old port would leak, and the sanitizer run would report it.
    delete heldBefore;

    HotBackupModelData hotBackup;
    // This setter copies too but leaves the given record alone, unlike the device list above. The
    // link is on the stack, so a setter that freed it would delete memory that never came from
    // new.
    BackInfoModelData link;
    link.setGuid(QStringLiteral("kept"));
    hotBackup.setListModelSendCardRedundancy({&link});
    QCOMPARE(link.getGuid(), QStringLiteral("kept"));
    QVERIFY(hotBackup.getListModelSendCardRedundancy().first() != &link);
}

void TestStatusModelRecords::pointerSettersReplaceAndRefuseNull()
{
    DeviceModelData device;
    ResulutionModelData* before = device.getResulution();
    // Null is refused and the old record stays, so callers can use the result of getResulution
    // without a check, even after such a call.
    device.setResulution(nullptr);
    QCOMPARE(device.getResulution(), before);
    auto* replacement = new ResulutionModelData;
    device.setResulution(replacement);
    QCOMPARE(device.getResulution(), replacement);
    // Setting the record already held must do nothing. A setter that deletes the old one without
    // comparing first would free the very object it goes on to keep.
    device.setResulution(replacement);
    QCOMPARE(device.getResulution(), replacement);

    ScreenMonitorConfig screen;
    screen.setVoltageConfigInfo(nullptr);
    QVERIFY(screen.getVoltageConfigInfo());
    // The name is part of what the setter does: the replacement has to answer to the same object
    // name as the record it replaces, or it would be written under another key.
    screen.setVoltageConfigInfo(new VoltageConfigInfo);
    QCOMPARE(screen.getVoltageConfigInfo()->objectName(), VOLTAGE_CONFIG_NAME);

    StatusModelDataSet set;
    // The same type serves the scanner, the hub card, the monitor card and the smart module. A
    // bare MonitorDataModel cannot know which it is for, so the name comes from the place it is
    // set into.
    set.setScannerMonitorData(new MonitorDataModel);
    QCOMPARE(set.scannerMonitorData()->objectName(), SCANNER_DATA_MODEL_NAME);

    MonitorDataModelBase base(nullptr);
    base.setModelScreenData(nullptr);
    QVERIFY(base.getModelScreenData());
}

void TestStatusModelRecords::assignmentIsDeepAndSelfSafe()
{
    MonitorDataModel source;
    QList<FansModelData*> three{new FansModelData, new FansModelData, new FansModelData};
    source.setListFanInfo(three);
    source.getErrorRateModelData()->setFirstErrorCount(9);
    source.getErrorRateModelData()->setErrorRateList({1, 2, 3});
    MonitorDataModel target;
    QList<FansModelData*> five;
    for (int i = 0; i < 5; ++i)
        five << new FansModelData;
    target.setListFanInfo(five);
    // Source and target differ in the number of fans, in the first count and in the list of error
    // rates, so that each of the checks after the assignment can tell the two apart.
    target.getErrorRateModelData()->setErrorRateList({7});
    target = source;
    QCOMPARE(target.getListFanInfo().size(), 3);
    // The fan setter leaves the caller's list filled, so three.first() is still the source's own
    // fan. Finding it in the target would mean two records own the same object.
    QVERIFY(!target.getListFanInfo().contains(three.first()));
    QCOMPARE(target.getErrorRateModelData()->getFirstErrorCount(), 9);
    // The assignment copies the counts but not the list of error rates: the target keeps its 7 and
    // does not take over 1, 2, 3. Code that needs the list has to set it separately.
    QCOMPARE(target.getErrorRateModelData()->getErrorRateList(), QList<int>{7});
    // qAsConst gives a const reference to the same object, so this is a true self-assignment. An
    // operator that cleared its fans before copying would end up with none instead of 3.
    target = qAsConst(target);
    QCOMPARE(target.getListFanInfo().size(), 3);

    ScreenMonitorConfig screen;
    // The key name is the one value here that assignment leaves alone. The screen name and the
    // cabinets come from the other record, the cabinets as copies with objects of their own.
    screen.setStrKeyName(QStringLiteral("mine"));
    ScreenMonitorConfig other;
    other.setStrKeyName(QStringLiteral("theirs"));
    other.setStrScreenName(QStringLiteral("S"));
    QList<CabinetMonitorConfig*> cabinets{new CabinetMonitorConfig};
    other.setListCabinetsInScreen(cabinets, false);
    screen = other;
    QCOMPARE(screen.getStrKeyName(), QStringLiteral("mine"));
    QCOMPARE(screen.getStrScreenName(), QStringLiteral("S"));
    QCOMPARE(screen.getListCabinetsInScreen().size(), 1);
    QVERIFY(screen.getListCabinetsInScreen().first() != cabinets.first());

    MonitorDataModelBase base(nullptr);
    MonitorDataModelBase copy(base);
    QVERIFY(copy.getModelScreenData() != base.getModelScreenData());
}

// Values that were never read are made only when needed; a copy must read,
// write and serialise as if they had been there all along, and a child the
// target already handed out keeps its object through an assignment.
void TestStatusModelRecords::valuesNeverReadCopyAsDefaults()
{
    const auto json = [](CabinetInScreenModelData& record) { return compactJson(record); };
    CabinetInScreenModelData fresh;
    CabinetInScreenModelData copy(fresh);
    CabinetInScreenModelData read;
    // Reading through these getters makes the children asked for. The four records thus reach the
    // serializer in different states: unread, copied unread, partly read, and assigned from a
    // partly read one.
    read.getMonitorDataModel()->scannerMonitorData()->getVersionModelData();
    read.getMonitorDataModel()->hubMonitorData()->getGateModelData();
    CabinetInScreenModelData readCopy;
    readCopy = read;
    const QByteArray expected = json(fresh);
    // Guards the comparisons below. Without it, four texts that all lacked the unread values would
    // be equal too.
    QVERIFY(expected.contains("Scanner_Data_Model_Name") && expected.contains("ErrorRateModelData"));
    QCOMPARE(json(copy), expected);
    QCOMPARE(json(read), expected);
    QCOMPARE(json(readCopy), expected);

    // The source changes after the copy: the copy keeps the defaults.
    CabinetInScreenModelData source;
    CabinetInScreenModelData kept(source);
    // The copy was taken while the source had no values yet. It must not look them up in the
    // source later, so its count stays at the default of -1 while the source has 5.
    source.getMonitorDataModel()->monitorCardMonitorData()->getErrorRateModelData()->setFirstErrorCount(5);
    QCOMPARE(kept.getMonitorDataModel()->monitorCardMonitorData()->getErrorRateModelData()->getFirstErrorCount(), -1);
    QCOMPARE(kept.getMonitorDataModel()->monitorCardMonitorData()->objectName(), MONITOR_CARD_DATA_MODEL_NAME);

    // Defaults assigned over read values reset them in the same objects.
    CabinetInScreenModelData target;
    // These pointers are held across the assignment, as a caller might hold them. They have to
    // stay valid and show the new values, so the assignment must reset the objects and not replace
    // them.
    MonitorDataModel* scanner = target.getMonitorDataModel()->scannerMonitorData();
    ErrorRateModelData* counts = scanner->getErrorRateModelData();
    counts->setFirstErrorCount(9);
    counts->setErrorRateList({4, 5});
    scanner->setIsOnline(true);
    QList<FansModelData*> fans{new FansModelData};
    scanner->setListFanInfo(fans);
    target = fresh;
    QCOMPARE(target.getMonitorDataModel()->scannerMonitorData(), scanner);
    QCOMPARE(scanner->getErrorRateModelData(), counts);
    QCOMPARE(counts->getFirstErrorCount(), -1);
    // The list of error rates stays through this assignment as well, although the count beside it
    // goes back from 9 to -1.
    QCOMPARE(counts->getErrorRateList(), (QList<int>{4, 5}));
    QVERIFY(!scanner->getIsOnline());
    QVERIFY(scanner->getListFanInfo().isEmpty());
    QCOMPARE(scanner->objectName(), SCANNER_DATA_MODEL_NAME);
}

// A cabinet's configuration makes its monitor-card, fan and power-supply
// items on first use: read before, it gives the values a made item starts
// with, and copies, assignments and the serializer see no difference.
void TestStatusModelRecords::cabinetConfigItemsMadeOnFirstUse()
{
    const auto json = [](CabinetMonitorConfig& record) { return compactJson(record); };
    CabinetMonitorConfig unread;
    CabinetMonitorConfig read;
    // The short accessors are for reading and return const pointers. For an item not yet made they
    // give a default shared by the records, which is why the other record below yields the same
    // addresses.
    const VoltageConfigInfo* power = read.voltageEx();
    const FanConfigInfo* fans = read.fans();
    const MonitorCardConfigInfo* cards = read.monitorCard();
    // Reading made nothing: another record reads the same defaults.
    CabinetMonitorConfig other;
    QCOMPARE(other.voltageEx(), power);
    QCOMPARE(other.fans(), fans);
    QCOMPARE(other.monitorCard(), cards);
    CabinetMonitorConfig made;
    // The longer getters return an item that can be written, so they have to make one for this
    // record. Otherwise a write would change the shared default under all the other records.
    VoltageConfigInfo* madePower = made.getVoltageExConfigInfo();
    FanConfigInfo* madeFans = made.getFanConfigInfo();
    MonitorCardConfigInfo* madeCards = made.getMonitorCardConfigInfo();
    QCOMPARE(madePower->getDataSource(), sourceMonitorCard);
    // The power-supply item starts with the monitor card as its source. The shared default has to
    // agree with a made item in this, or a value would change merely because someone asked for the
    // item.
    QCOMPARE(power->getDataSource(), sourceMonitorCard);
    QCOMPARE(power->getPowerSupplyCount(), madePower->getPowerSupplyCount());
    QCOMPARE(fans->getFanCount(), madeFans->getFanCount());
    QCOMPARE(fans->getPaulsNum(), madeFans->getPaulsNum());
    QCOMPARE(cards->getMonitorCardCount(), madeCards->getMonitorCardCount());
    QCOMPARE(madePower->objectName(), VOLTAGEEX_CONFIG_NAME);
    QCOMPARE(madeFans->objectName(), FAN_CONFIG_NAME);
    QCOMPARE(madeCards->objectName(), MONITORCARD_CONFIG_NAME);
    // Once an item is made, the reading accessors have to return it and no longer the shared
    // default, or writes would not be seen.
    QCOMPARE(made.voltageEx(), madePower);
    QCOMPARE(made.fans(), madeFans);
    QCOMPARE(made.monitorCard(), madeCards);

    // Copied before unread is written for the first time, so the copy starts from a record on
    // which nothing has been called yet.
    CabinetMonitorConfig copy(unread);
    const QByteArray expected = json(made);
    QVERIFY(expected.contains("VoltageEx_Config_Name") && expected.contains("Fan_Config_Name"));
    QCOMPARE(json(unread), expected);
    QCOMPARE(json(copy), expected);

    // Values written come along in copies; defaults assigned over them reset
    // them in the objects already handed out.
    CabinetMonitorConfig source;
    source.getFanConfigInfo()->setPaulsNum(4);
    source.getVoltageExConfigInfo()->setDataSource(sourceReceivingCard);
    source.getMonitorCardConfigInfo()->setMonitorCardCount(2);
    CabinetMonitorConfig target(source);
    QCOMPARE(target.fans()->getPaulsNum(), 4);
    QCOMPARE(target.voltageEx()->getDataSource(), sourceReceivingCard);
    QCOMPARE(target.monitorCard()->getMonitorCardCount(), 2);
    // Fetched before the assignment. As unread has defaults to give, the target could simply drop
    // its items, but that would leave these two pointers dangling.
    FanConfigInfo* handedOut = target.getFanConfigInfo();
    VoltageConfigInfo* handedOutPower = target.getVoltageExConfigInfo();
    target = unread;
    QCOMPARE(target.getFanConfigInfo(), handedOut);
    // The 4 written above is gone, and the value is compared with the shared default so that the
    // check does not depend on a number of its own.
    QCOMPARE(handedOut->getPaulsNum(), fans->getPaulsNum());
    QCOMPARE(target.getVoltageExConfigInfo(), handedOutPower);
    QCOMPARE(handedOutPower->getDataSource(), sourceMonitorCard);
    QCOMPARE(handedOutPower->objectName(), VOLTAGEEX_CONFIG_NAME);
    QCOMPARE(target.monitorCard()->getMonitorCardCount(), cards->getMonitorCardCount());
    QCOMPARE(json(target), expected);
}

// Copies of a cabinet share its values until one side asks for them to
// write: neither side then sees the other's writes, a set handed out is never
// shared again, and the read-only road neither copies nor lets writes through.
void TestStatusModelRecords::copiesShareValuesUntilWritten()
{
    const auto temperature = [](const CabinetInScreenModelData& record) {
        // Goes through monitorData, the reading accessor. Asking with getMonitorDataModel would
        // give the record a set of its own and end the sharing that the test is about to check.
        return record.monitorData()->scannerMonitorData()->getTemperatureModelData()->getDTempearature();
    };
    CabinetInScreenModelData source;
    // The values are prepared in a separate set and given by the setter. Filling them through
    // source.getMonitorDataModel would hand out the source's set, and a set handed out is no
    // longer shared with copies.
    StatusModelDataSet values;
    values.scannerMonitorData()->getTemperatureModelData()->setDTempearature(40);
    QList<FansModelData*> fans{new FansModelData};
    values.scannerMonitorData()->setListFanInfo(fans);
    source.setMonitorDataModel(&values);

    // Copies of a record never handed out share one set, also for reading.
    CabinetInScreenModelData copy(source);
    CabinetInScreenModelData second;
    second = copy;
    // Equal addresses prove the sharing, which equal values could not. second was assigned from
    // copy and not from source, so the set passes on through a chain of copies.
    QCOMPARE(copy.monitorData(), source.monitorData());
    QCOMPARE(second.monitorData(), source.monitorData());
    QCOMPARE(temperature(second), 40.0);
    QCOMPARE(second.monitorData()->scannerMonitorData()->getListFanInfo().size(), 1);

    // A write through the copy stays with the copy.
    copy.getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->setDTempearature(70);
    // Asking for the set to write is what separates the copy, before the value is changed. The 70
    // must therefore show up in neither of the two records that still share the 40.
    QVERIFY(copy.monitorData() != source.monitorData());
    QCOMPARE(temperature(copy), 70.0);
    QCOMPARE(temperature(source), 40.0);
    QCOMPARE(temperature(second), 40.0);

    // A write through the source stays with the source.
    StatusModelDataSet* handed = source.getMonitorDataModel();
    handed->scannerMonitorData()->getTemperatureModelData()->setDTempearature(55);
    QCOMPARE(temperature(second), 40.0);
    QCOMPARE(temperature(source), 55.0);

    // A set handed out is copied, not shared: later writes through the pointer
    // reach neither copy.
    CabinetInScreenModelData fromHanded(source);
    // The caller still holds handed and can write through it at any time without the record
    // noticing. That is why this copy gets its own set at once: it keeps 55 when the source goes
    // on to 60.
    QVERIFY(fromHanded.monitorData() != source.monitorData());
    handed->scannerMonitorData()->getTemperatureModelData()->setDTempearature(60);
    QCOMPARE(temperature(fromHanded), 55.0);
    QCOMPARE(source.getMonitorDataModel(), handed);

    // Assigned over, the handed-out set keeps its object and takes the values.
    source = second;
    // second could be shared here but for the pointer handed out earlier. The values are copied
    // into that object instead, since sharing would let a write through handed change second too.
    QCOMPARE(source.getMonitorDataModel(), handed);
    QCOMPARE(temperature(source), 40.0);
    QVERIFY(source.monitorData() != second.monitorData());

    // The setter copies into a set of the record's own.
    CabinetInScreenModelData set(second);
    StatusModelDataSet other;
    other.scannerMonitorData()->getTemperatureModelData()->setDTempearature(20);
    set.setMonitorDataModel(&other);
    QCOMPARE(temperature(set), 20.0);
    QCOMPARE(temperature(second), 40.0);

    // Shared or not, every copy serialises as the source does.
    const auto json = [](CabinetInScreenModelData& record) { return compactJson(record); };
    // Built by writing straight into the record, so it holds the same values without any sharing
    // and gives the text to compare with.
    CabinetInScreenModelData deep;
    deep.getMonitorDataModel()->scannerMonitorData()->getTemperatureModelData()->setDTempearature(40);
    QList<FansModelData*> deepFans{new FansModelData};
    deep.getMonitorDataModel()->scannerMonitorData()->setListFanInfo(deepFans);
    CabinetInScreenModelData shared(second);
    QCOMPARE(json(shared), json(deep));
    // Writing shared to JSON must not disturb the record it shares its set with.
    QCOMPARE(temperature(second), 40.0);
}

void TestStatusModelRecords::soleSetTakesValuesInPlace_data()
{
    QTest::addColumn<int>("fans");   // fans of the values assigned over
    QTest::addColumn<int>("cables"); // cable groups, each with two colour groups
    QTest::addColumn<bool>("kept");  // the first fan and cable records keep their objects
    // The record assigned over starts with 2 fans and 1 cable group. These rows give it as many
    // fans, more, and none, while the number of cable groups stays the same.
    QTest::newRow("same shape") << 2 << 1 << true;
    QTest::newRow("a fan more") << 3 << 1 << false;
    QTest::newRow("no fans") << 0 << 1 << false;
}

// A record alone with its value set takes the values of a record assigned
// over it into that set, down to the fans and cable groups when their lists
// are as long: pointers into it stay valid and read the new values. A set
// still shared with a copy is never written through.
void TestStatusModelRecords::soleSetTakesValuesInPlace()
{
    QFETCH(int, fans);
    QFETCH(int, cables);
    QFETCH(bool, kept);
    // Builds a record that is the only holder of its set and has not handed it out, which is the
    // state under test. The temperature also marks the other values: at 40 the fans run at 400 and
    // 401 with the cable flags off, at 70 they start from 700 with the flags on.
    const auto values = [](double temperature, int fanCount, int cableCount) {
        StatusModelDataSet set;
        MonitorDataModel* card = set.scannerMonitorData();
        card->getTemperatureModelData()->setDTempearature(temperature);
        QList<FansModelData*> list;
        for (int i = 0; i < fanCount; ++i) {
            list << new FansModelData;
            list.last()->setFanVeloty(int(temperature) * 10 + i);
        }
        card->setListFanInfo(list);
        QList<CableConnectModelData*> groups;
        for (int i = 0; i < cableCount; ++i) {
            auto* cable = new CableConnectModelData;
            cable->setBIsOEOk(temperature > 50);
            QList<OneGroupRGBStatus*> colours{new OneGroupRGBStatus, new OneGroupRGBStatus};
            colours.last()->setBIsRedOk(temperature > 50);
            cable->setLsRGBStatus(colours, false);
            groups << cable;
        }
        card->setListCableConnectModelData(groups);
        CabinetInScreenModelData record;
        record.setMonitorDataModel(&set);
        return record;
    };
    // The const accessors keep the reads from splitting a shared set or counting as handing it
    // out.
    const auto scanner = [](const CabinetInScreenModelData& record) { return record.monitorData()->scannerData(); };

    CabinetInScreenModelData own = values(40, 2, 1);
    const StatusModelDataSet* set = own.monitorData();
    // QPointers and not plain addresses, because a record freed and made anew could land on the
    // same address and pass for the old one.
    const QPointer<FansModelData> fan(scanner(own)->getListFanInfo().first());
    const QPointer<CableConnectModelData> cable(scanner(own)->getListCableConnectModelData().first());
    const QPointer<OneGroupRGBStatus> colour(cable->getLsRGBStatus().last());

    // Kept in a variable of its own so that it still holds its set after the assignment, and the
    // check that the two sets differ means something.
    const CabinetInScreenModelData next = values(70, fans, cables);
    own = next;
    QCOMPARE(own.monitorData(), set);
    QVERIFY(own.monitorData() != next.monitorData());
    QCOMPARE(scanner(own)->temperature()->getDTempearature(), 70.0);
    QCOMPARE(scanner(own)->getListFanInfo().size(), fans);
    for (int i = 0; i < fans; ++i)
        QCOMPARE(scanner(own)->getListFanInfo().at(i)->getFanVeloty(), 700 + i);
    QVERIFY(scanner(own)->getListCableConnectModelData().first()->getBIsOEOk());
    QVERIFY(scanner(own)->getListCableConnectModelData().first()->getLsRGBStatus().last()->getBIsRedOk());
    // The lists are treated one by one. With 3 or 0 fans against the 2 held, the fan records are
    // replaced and the watched one is gone, while the cable list is still 1 long, so the cable and
    // its colour group survive in all the rows.
    QCOMPARE(!fan.isNull(), kept);
    QVERIFY(!cable.isNull());
    QVERIFY(!colour.isNull());
    if (kept)
        QCOMPARE(scanner(own)->getListFanInfo().first(), fan.data());
    QCOMPARE(scanner(own)->getListCableConnectModelData().first(), cable.data());

    // Shared with a copy, the set is left to the copy.
    CabinetInScreenModelData copy(own);
    QCOMPARE(copy.monitorData(), own.monitorData());
    own = values(20, fans, cables);
    QCOMPARE(scanner(own)->temperature()->getDTempearature(), 20.0);
    QCOMPARE(scanner(copy)->temperature()->getDTempearature(), 70.0);
    QCOMPARE(copy.monitorData(), set);
}

void TestStatusModelRecords::rangesAreKept()
{
    AppointRefreshModel appoint;
    // The value goes in through the property system as an int and is kept in 8 bits, so 300 comes
    // back as 300 - 256 = 44. setProperty returns true just for a declared property, which guards
    // the name as well.
    QVERIFY(appoint.setProperty("DeviceId", 300));
    QCOMPARE(appoint.property("DeviceId").toInt(), 44);

    MonitorConfigData config;
    config.setRefreshCycle(0);
    QCOMPARE(config.getRefreshCycle(), MonitorConfigData::MinRefreshCycle);
    // The property has to take the same way as the setter. If it wrote the member directly, a
    // value read from JSON or set by name could bring a cycle below the minimum.
    QVERIFY(config.setProperty("RefreshCycle", -5));
    QCOMPARE(config.getRefreshCycle(), MonitorConfigData::MinRefreshCycle);
    config.setRefreshCycle(5000);
    QCOMPARE(config.getRefreshCycle(), 5000);

    FanConfigInfo fan;
    // A count of 0 is raised to 1, the smallest value this setter stores.
    fan.setPaulsNum(0);
    QCOMPARE(fan.getPaulsNum(), 1);
}

// The tests need no window system, so a core application is enough. The include of the .moc file
// after this has to stay, because the class with Q_OBJECT is declared in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestStatusModelRecords)
#include "tst_statusmodel_records.moc"
