// The device and port records, the capability object creators, the screen
// records of the software space and their stored JSON form.

#include "CabinetInDevice.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceCapabilityCreators.h"
#include "NewSoftSpaceOper.h"
#include "OnePortLoadInfo.h"
#include "PortInfo.h"
#include "ScreenDataInSoftSpace.h"
#include "SectionFormat.h"

#include "SerializeToJson.h"
#include "SerializeToXML.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QPointer>
#include <QtTest>

#include <functional>

using PortChange = std::function<void(PortInfo&)>;
// Lets a std::function travel in a QVariant, which addColumn and QFETCH need. It has to stand
// outside the unnamed namespace, since the macro specializes a Qt template at global scope.
Q_DECLARE_METATYPE(PortChange)

namespace {

// The index runs over inherited properties too, base class first and then in the order of
// declaration. That is why objectName from QObject has to be left out, and why a comparison with a
// key list also checks the order.
QStringList propertyNames(const QMetaObject* meta)
{
    QStringList names;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        if (name != QLatin1String("objectName"))
            names << name;
    }
    return names;
}

// Reads each declared property, objectName included, through the object's real class. Two equal
// maps therefore mean equal properties, but fields that are not properties, such as a cabinet's
// comm port name, stay unseen and need their own checks.
QVariantMap propertyValues(const QObject* object)
{
    QVariantMap values;
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
        values.insert(QString::fromLatin1(meta->property(i).name()), meta->property(i).read(object));
    return values;
}

// Both order and spelling count, "GroupHeihgt" included: the names are compared with the declared
// properties and with the keys in the JSON document.
const QStringList kCabinetKeys{
    "DevID", "NetPort", "ConnectID", "XPos", "YPos", "Width", "Height", "GroupID", "RotationCenterX",
    "RotationCenterY", "RotationAngle", "GroupName", "GroupColor", "GroupAngle", "GroupCenterX", "GroupCenterY",
    "GroupX", "GroupY", "GroupWidth", "GroupHeihgt", "cabinetsize", "cabinetHsize", "cabinetweight",
    "cabinetpower", "cabinetPointspace", "ScreenName", "CabinetFactory", "CabinetName", "CabinetConfigFilePath"};
// The rotation angle of a port load is not among these keys, so it is not part of the stored form.
const QStringList kPortLoadKeys{"LineType", "Port", "StartCabCol", "StartCabRow", "EndCabCol", "EndCabRow"};
// Holds the plain values of a screen. The two child lists are not properties; screenDocumentKeys
// adds their keys for a screen that has children.
const QStringList kScreenKeys{"UUID", "ScrType", "VirMode", "ScrX", "ScrY", "CabinetCol", "CabinetRow",
                              "PortCols", "PortRows", "DeviceID", "CabinetWidth", "CabinetHeight"};

// The comm port name and the model id are not stored keys. They are set here so that
// screenAssignmentIsDeep can tell a full copy from one that goes through the properties alone. The
// caller owns the result.
CabinetInDevice* cabinet(uint x, uint width, const QString& name)
{
    auto* c = new CabinetInDevice;
    c->setXPos(x);
    c->setWidth(width);
    c->setHeight(64);
    c->setGroupName(name);
    c->setCommPortName(QStringLiteral("COM9"));
    c->setDeviceModelId(257);
    return c;
}

// Places the cabinets side by side at XPos 0, 128, 256 and so on, named c0, c1, c2. Port load i
// gets port i and angle 90 + i, so the entries can be told apart after copying. Release the result
// with freeScreen().
ScreenDataInSoftSpace* screenWith(int cabinets, int loads)
{
    auto* s = new ScreenDataInSoftSpace;
    for (int i = 0; i < cabinets; ++i)
        s->cabinetInDeviceList.append(cabinet(uint(i) * 128, 128, QStringLiteral("c%1").arg(i)));
    for (int i = 0; i < loads; ++i) {
        auto* load = new OnePortLoadInfo;
        load->setPort(uint(i));
        load->setRotationAngle(90.0 + i);
        s->onePortLoadInfoList.append(load);
    }
    return s;
}

// The children go first, because they are reached through the lists of the screen. clearChildLists
// deletes the objects as well as emptying the lists, which screenAssignmentIsDeep checks.
void freeScreen(ScreenDataInSoftSpace* screen)
{
    screen->clearChildLists();
    delete screen;
}

} // namespace

// Checks the records that describe devices, ports, cabinets and screens: their declared
// properties, defaults, narrowing on write, copying and comparison, and the JSON made from them.
// The key lists and the small builders above are shared by the screen tests. Tests that need model
// names load the fixture devices into DeviceCapabilityCollection, a single instance which
// cleanup() removes again.
class TestHwRecords : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void deviceRecordDeclaresItsFileKeys();
    void deviceRecordDefaults();
    void devicePropertiesKeepTheirBytes_data();
    void devicePropertiesKeepTheirBytes();
    void deviceEqualityIsTheAddress();
    void deviceCopiesKeepTheirName();
    void loadingADeviceKeepsTheStoredName();
    void modelIdNamesTheDevice_data();
    void modelIdNamesTheDevice();

    void portRecordsCopyTheDevice();
    void portRecordsCompareEveryField_data();
    void portRecordsCompareEveryField();

    void capabilityCreatorsMakeDefaultRecords();

    void screenRecordsDeclareTheStoredKeys();
    void screenRecordDefaults();
    void propertyWritesKeepTheMemberWidth_data();
    void propertyWritesKeepTheMemberWidth();
    void screenAssignmentIsDeep();
    void screenAssignmentParsesTheIdentity();
    void screenDocumentKeys();
    void sectionDescriptorPropsRoundTripThroughJson();
};

// Qt Test calls this after each test function and after each data row. Without it a loaded
// collection would live on into the next row, and "nothing loaded" in modelIdNamesTheDevice would
// find a name for model 257.
void TestHwRecords::cleanup()
{
    DeviceCapabilityCollection::deleteInstance();
}

void TestHwRecords::deviceRecordDeclaresItsFileKeys()
{
    QCOMPARE(propertyNames(&DeviceBaseInfo::staticMetaObject),
             (QStringList{"PortName", "DeviceID", "HasChildPort", "PortCount", "DeviceName", "DeviceType",
                          "ConnectCount", "OnlineState"}));
    // A port is stored as a device record.
    PortInfo port;
    // PortInfo shares the meta object of its base, so it declares no properties of its own, and
    // its port index is not among the stored keys.
    QCOMPARE(port.metaObject(), &DeviceBaseInfo::staticMetaObject);
}

// The device ID is a signed byte whose start value is -1. The property has to read -1 as well, not
// 255. The name starts as "NA", unlike a record built with an unknown model id, whose name is
// empty.
void TestHwRecords::deviceRecordDefaults()
{
    const DeviceBaseInfo d;
    QCOMPARE(d.getDevModelID(), -1);
    QCOMPARE(d.getDeviceID(), static_cast<signed char>(-1));
    QVERIFY(d.getCommPortName().isEmpty());
    QVERIFY(d.isHasChildPort());
    QCOMPARE(d.getPortCount(), uchar(0));
    QCOMPARE(d.getDeviceName(), QStringLiteral("NA"));
    QCOMPARE(d.getRefreshValue(), 60.0);
    QCOMPARE(d.getWidthActive(), 1920);
    QCOMPARE(d.getHeightActive(), 1080);
    QVERIFY(d.getIsEnabled8BitLoad());
    QVERIFY(!d.getBIsLowLatency());
    QVERIFY(!d.getBIs3DSwitch());
    QCOMPARE(d.property("DeviceID").toInt(), -1);
}

// Values are cut to one byte on writing. DeviceID and OnlineState are signed: 255 becomes -1, and
// 300 - 256 = 44. The counts are unsigned: 260 - 256 = 4, while 200 stays 200 although it would
// not fit a signed byte.
void TestHwRecords::devicePropertiesKeepTheirBytes_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("readBack");
    QTest::newRow("DeviceID 255 reads -1") << "DeviceID" << QVariant(255) << QVariant(-1);
    QTest::newRow("DeviceID 300 keeps 44") << "DeviceID" << QVariant(300) << QVariant(44);
    QTest::newRow("OnlineState 0xFF reads -1") << "OnlineState" << QVariant(0xFF) << QVariant(-1);
    QTest::newRow("PortCount 260 keeps 4") << "PortCount" << QVariant(260u) << QVariant(4u);
    QTest::newRow("ConnectCount 200") << "ConnectCount" << QVariant(200u) << QVariant(200u);
}

void TestHwRecords::devicePropertiesKeepTheirBytes()
{
    QFETCH(QString, property);
    QFETCH(QVariant, written);
    QFETCH(QVariant, readBack);
    DeviceBaseInfo d;
    // setProperty returns false for a name that is not declared and adds a dynamic property
    // instead. The check keeps a misspelled row from reading back its own value.
    QVERIFY(d.setProperty(property.toLatin1().constData(), written));
    QCOMPARE(d.property(property.toLatin1().constData()), readBack);
}

void TestHwRecords::deviceEqualityIsTheAddress()
{
    DeviceBaseInfo a(257, QStringLiteral("COM3"), 2, true, 4, 1, 1);
    // Agrees with `a` in model id, comm port name and device ID, and differs in the values after
    // them and in the name. Those three fields decide the comparison; changing the device ID or
    // the model id is enough to break it.
    DeviceBaseInfo b(257, QStringLiteral("COM3"), 2, false, 16, 3, 0);
    b.setDeviceName(QStringLiteral("other"));
    QVERIFY(a == b);
    b.setDeviceID(3);
    QVERIFY(a != b);
    DeviceBaseInfo c(258, QStringLiteral("COM3"), 2, true, 4);
    QVERIFY(a != c);
}

void TestHwRecords::deviceCopiesKeepTheirName()
{
    // With the fixtures loaded, model 257 has a name of its own. A copy that took its name from
    // the model id would read "TS-S4 sending card (rev. B)" instead of "Stage left", so loading
    // them is what gives this test its force.
    QVERIFY(DeviceCapabilityCollection::createInstance(QStringLiteral(TESSMATE_FIXTURES "/Devices")));
    DeviceBaseInfo source(257, QStringLiteral("COM3"), 1, true, 4);
    source.setDeviceName(QStringLiteral("Stage left"));
    source.setRefreshValue(50.0);
    source.setWidthActive(3840);

    const DeviceBaseInfo copy(source);
    QCOMPARE(copy.getDeviceName(), QStringLiteral("Stage left"));
    QCOMPARE(copy.getRefreshValue(), 50.0);
    QCOMPARE(copy.getWidthActive(), 3840);
    QCOMPARE(copy.getPortCount(), uchar(4));

    // Starts from the default record, named "NA" and without a model id, so the values checked
    // below can only come from the assignment.
    DeviceBaseInfo assigned;
    assigned = source;
    QCOMPARE(assigned.getDeviceName(), QStringLiteral("Stage left"));
    QCOMPARE(assigned.getDevModelID(), 257);
    QCOMPARE(assigned.getCommPortName(), QStringLiteral("COM3"));
}

void TestHwRecords::loadingADeviceKeepsTheStoredName()
{
    QVERIFY(DeviceCapabilityCollection::createInstance(QStringLiteral(TESSMATE_FIXTURES "/Devices")));
    // DeviceName stands before DeviceType here. The model id thus arrives after the name, and
    // setting it must not replace "Hall A" with the name the fixtures give model 257.
    const QByteArray xml = "<DeviceBaseInfo><PortName>COM4</PortName><DeviceID>-1</DeviceID>"
                           "<DeviceName>Hall A</DeviceName><DeviceType>257</DeviceType></DeviceBaseInfo>";
    DeviceBaseInfo d;
    SerializeToXML reader;
    // The record has no child objects, so an empty factory is enough.
    QVERIFY(reader.loadXml(&d, xml, Serializer::ObjectFactory()));
    QCOMPARE(d.getDevModelID(), 257);
    QCOMPARE(d.getDeviceName(), QStringLiteral("Hall A"));
    QCOMPARE(d.getDeviceID(), static_cast<signed char>(-1));
    QCOMPARE(d.getCommPortName(), QStringLiteral("COM4"));
}

void TestHwRecords::modelIdNamesTheDevice_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("modelId");
    QTest::addColumn<QString>("name");
    // Two fixture files describe model 257; the later one in name order holds.
    QTest::newRow("257") << true << 257 << "TS-S4 sending card (rev. B)";
    QTest::newRow("24838") << true << 24838 << "TS-S16F sending card";
    // A model id without an entry gives an empty name, not the "NA" of a default record, and the
    // id itself is kept.
    QTest::newRow("unknown model") << true << 4242 << "";
    // The same id as in the first row, so the difference comes from the missing collection alone.
    QTest::newRow("nothing loaded") << false << 257 << "";
}

void TestHwRecords::modelIdNamesTheDevice()
{
    QFETCH(bool, loaded);
    QFETCH(int, modelId);
    QFETCH(QString, name);
    if (loaded)
        QVERIFY(DeviceCapabilityCollection::createInstance(QStringLiteral(TESSMATE_FIXTURES "/Devices")));
    const DeviceBaseInfo d(modelId, QStringLiteral("COM3"), 0, true, 4);
    QCOMPARE(d.getDeviceName(), name);
    QCOMPARE(d.getDevModelID(), modelId);
    // The port record hands its model id to the device part and must come out with the same name.
    // The last argument is the port index.
    const PortInfo p(modelId, QStringLiteral("COM3"), 0, true, 4, 2);
    QCOMPARE(p.getDeviceName(), name);
}

void TestHwRecords::portRecordsCopyTheDevice()
{
    PortInfo source(257, QStringLiteral("net/10.0.0.2,1"), 3, false, 16, 7);
    source.setDeviceName(QStringLiteral("Left wing"));
    source.setDevOnlineState(1);

    const PortInfo copy(source);
    QCOMPARE(copy.getPortIndex(), uchar(7));
    QCOMPARE(copy.getCommPortName(), QStringLiteral("net/10.0.0.2,1"));
    QCOMPARE(copy.getDeviceID(), static_cast<signed char>(3));
    QCOMPARE(copy.getDevModelID(), 257);
    QCOMPARE(copy.getPortCount(), uchar(16));
    QCOMPARE(copy.getDeviceName(), QStringLiteral("Left wing"));
    QVERIFY(copy == source);

    // Starts with other values for model, comm port, device ID, child ports, port count and index,
    // so a field that the assignment forgot would show.
    PortInfo assigned(4355, QStringLiteral("COM1"), 0, true, 4, 1);
    assigned = source;
    QCOMPARE(assigned.getPortIndex(), uchar(7));
    QCOMPARE(assigned.getCommPortName(), QStringLiteral("net/10.0.0.2,1"));
    QCOMPARE(assigned.getDevModelID(), 257);
    QVERIFY(!assigned.isHasChildPort());
    QVERIFY(assigned == source);

    // The list stores copies and indexOf uses operator==, so finding `source` at 1 relies on the
    // copy constructor and the comparison together.
    QList<PortInfo> ports{PortInfo(257, QStringLiteral("COM1"), 0, false, 4, 0), source};
    QCOMPARE(ports.indexOf(source), 1);
}

// Each row changes one field of a copy. The new value must differ from the one in
// portRecordsCompareEveryField, for example index 2 against 3, count 8 against 4, or refresh 50
// against the default 60; an equal value would make the row fail. A field that joins the
// comparison needs a row here.
void TestHwRecords::portRecordsCompareEveryField_data()
{
    QTest::addColumn<PortChange>("change");
    QTest::newRow("port index") << PortChange([](PortInfo& p) { p.setPortIndex(2); });
    QTest::newRow("port name") << PortChange([](PortInfo& p) { p.setCommPortName("COM2"); });
    QTest::newRow("device index") << PortChange([](PortInfo& p) { p.setDeviceID(5); });
    QTest::newRow("model id") << PortChange([](PortInfo& p) { p.setDevModelID(258); });
    QTest::newRow("port count") << PortChange([](PortInfo& p) { p.setPortCount(8); });
    QTest::newRow("child ports") << PortChange([](PortInfo& p) { p.setHasChildPort(true); });
    QTest::newRow("name") << PortChange([](PortInfo& p) { p.setDeviceName("x"); });
    QTest::newRow("online") << PortChange([](PortInfo& p) { p.setDevOnlineState(1); });
    QTest::newRow("refresh") << PortChange([](PortInfo& p) { p.setRefreshValue(50); });
}

void TestHwRecords::portRecordsCompareEveryField()
{
    QFETCH(PortChange, change);
    // Records without child ports compare like any other.
    const PortInfo a(257, QStringLiteral("COM1"), 1, false, 4, 3);
    PortInfo b(a);
    // Equal before the change, so the difference found afterwards comes from that one field.
    QVERIFY(a == b);
    change(b);
    QVERIFY(a != b);
}

void TestHwRecords::capabilityCreatorsMakeDefaultRecords()
{
    const auto entries = DeviceCapabilityCreators::entries();
    QStringList keys;
    QStringList classes;
    for (const auto& entry : entries) {
        keys << entry.first;
        // The creator hands over ownership and sets neither parent nor object name; the caller
        // takes care of both.
        std::unique_ptr<QObject> made(entry.second());
        QVERIFY(made);
        QVERIFY(!made->parent());
        QVERIFY(made->objectName().isEmpty());
        classes << QString::fromLatin1(made->metaObject()->className());
        // Nothing but the class's own defaults: a second one reads the same.
        std::unique_ptr<QObject> other(entry.second());
        // Two calls must give two objects. A creator returning a shared one would also have it
        // deleted twice here.
        QVERIFY(made.get() != other.get());
        QCOMPARE(propertyValues(made.get()), propertyValues(other.get()));
    }
    const QStringList expectedKeys{"audioInputProperty", "inputProperty", "protocolProperty", "sendProperty",
                                   "SystemProperty", "Color", "TemplateProperty", "MonitorProperty", "LCDProperty",
                                   "VideoProcessProperty", "ProgramProperty", "DVIInput", "CVBSInput", "HDMIInput",
                                   "SDIInput", "VGAInput", "DualDVIInput", "DPInput", "DP12Input", "HDMI14Input",
                                   "HDMI20Input", "YPbPrInput", "USBInput", "SelfTestScreen", "ResolutionParam",
                                   "SwitchEffect"};
    QCOMPARE(keys, expectedKeys);
    QStringList expectedClasses = expectedKeys;
    // Key and class name are the same except for two entries: index 23, "SelfTestScreen", makes a
    // SelfTestCfg, and index 25, "SwitchEffect", makes a ChannelSwitchEffect. A key inserted
    // before them shifts both indexes.
    expectedClasses[23] = QStringLiteral("SelfTestCfg");
    expectedClasses[25] = QStringLiteral("ChannelSwitchEffect");
    QCOMPARE(classes, expectedClasses);
    // As many keys as entries, so no entry is lost when the list becomes a factory.
    QCOMPARE(DeviceCapabilityCreators::factory().size(), 26);
}

void TestHwRecords::screenRecordsDeclareTheStoredKeys()
{
    // Compared in declaration order, which is stricter than the JSON checks in screenDocumentKeys,
    // where the keys are sorted first.
    QCOMPARE(propertyNames(&ScreenDataInSoftSpace::staticMetaObject), kScreenKeys);
    QCOMPARE(propertyNames(&OnePortLoadInfo::staticMetaObject), kPortLoadKeys);
    QCOMPARE(propertyNames(&CabinetInDevice::staticMetaObject), kCabinetKeys);
    QCOMPARE(propertyNames(&SectionFormat::staticMetaObject),
             (QStringList{"FileType", "Addr", "SrcLength", "DestLength", "CheckSum", "Version", "DecompressProps"}));
}

void TestHwRecords::screenRecordDefaults()
{
    const ScreenDataInSoftSpace a;
    const ScreenDataInSoftSpace b;
    QCOMPARE(a.getScrType(), ScreenDataInSoftSpace::Complex);
    QCOMPARE(a.getVirMode(), ScreenDataInSoftSpace::Disable);
    // 32 hex digits, 4 hyphens and 2 braces make 38 characters.
    QCOMPARE(a.getUUID().size(), 38);
    QVERIFY(a.getUUID().startsWith('{') && a.getUUID().endsWith('}'));
    // The identity is held twice, as text and as a QUuid, and the two must agree from the start.
    // Each new record gets its own.
    QCOMPARE(QUuid(a.getUUID()), a.uuid);
    QVERIFY(a.getUUID() != b.getUUID());
    QVERIFY(a.cabinetInDeviceList.isEmpty() && a.onePortLoadInfoList.isEmpty());
    QCOMPARE(a.checkValue, 0);

    const CabinetInDevice c;
    QCOMPARE(c.property("cabinetsize"), QVariant(50));
    QCOMPARE(c.property("cabinetHsize"), QVariant(50));
    QCOMPARE(c.property("cabinetweight"), QVariant(5));
    // Written as a float, because the double 0.01 is a slightly different number.
    QCOMPARE(c.property("cabinetpower"), QVariant(0.01f));
    QCOMPARE(c.property("cabinetPointspace"), QVariant(1));
    QCOMPARE(c.getWidth(), 0u);
    QCOMPARE(c.getCabinetVoltage(), 220);
    const OnePortLoadInfo p;
    QCOMPARE(p.getLineType(), OnePortLoadInfo::LeftTop_Horizontal);

    const SectionFormat s;
    QCOMPARE(s.getFileType(), QStringLiteral("Type1"));
    QCOMPARE(s.getVersion(), QStringLiteral("1001"));
    // Five digit characters, not five zero bytes.
    QCOMPARE(s.getDecompressProps(), QStringLiteral("00000"));
    QCOMPARE(s.getCheckSum(), 0x55AA);
}

// Each property accepts a wider number than its member holds and keeps the low bits. One byte: 300
// - 256 = 44 and 257 - 256 = 1. Two bytes: 65537 - 65536 = 1 and 70000 - 65536 = 4464, and 0x155AA
// loses its top digit. Width keeps 70000 whole, unlike XPos in the same record.
void TestHwRecords::propertyWritesKeepTheMemberWidth_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("property");
    QTest::addColumn<uint>("written");
    QTest::addColumn<uint>("kept");
    QTest::newRow("Port 300") << "port" << "Port" << 300u << 44u;
    QTest::newRow("StartCabCol 65537") << "port" << "StartCabCol" << 65537u << 1u;
    QTest::newRow("DeviceID 256") << "screen" << "DeviceID" << 256u << 0u;
    QTest::newRow("CabinetCol 70000") << "screen" << "CabinetCol" << 70000u << 4464u;
    QTest::newRow("XPos 70000") << "cabinet" << "XPos" << 70000u << 4464u;
    QTest::newRow("GroupID 257") << "cabinet" << "GroupID" << 257u << 1u;
    QTest::newRow("Width 70000 fits") << "cabinet" << "Width" << 70000u << 70000u;
    QTest::newRow("CheckSum 0x155AA") << "section" << "CheckSum" << 0x155AAu << 0x55AAu;
}

void TestHwRecords::propertyWritesKeepTheMemberWidth()
{
    QFETCH(QString, record);
    QFETCH(QString, property);
    QFETCH(uint, written);
    QFETCH(uint, kept);
    std::unique_ptr<QObject> object;
    // The text in the row picks the class. Whatever is not "port", "screen" or "cabinet" ends as a
    // SectionFormat, so a misspelled record name would fail later, at the property lookup.
    if (record == "port")
        object = std::make_unique<OnePortLoadInfo>();
    else if (record == "screen")
        object = std::make_unique<ScreenDataInSoftSpace>();
    else if (record == "cabinet")
        object = std::make_unique<CabinetInDevice>();
    else
        object = std::make_unique<SectionFormat>();
    const QByteArray name = property.toLatin1();
    // The value is written as int or unsigned to match the declared type, so the narrowing seen
    // below happens in the property's setter and not in a QVariant conversion.
    const int type = object->metaObject()->property(object->metaObject()->indexOfProperty(name)).userType();
    QVERIFY(object->setProperty(name, type == QMetaType::Int ? QVariant(int(written)) : QVariant(written)));
    QCOMPARE(object->property(name).toUInt(), kept);
}

void TestHwRecords::screenAssignmentIsDeep()
{
    ScreenDataInSoftSpace* source = screenWith(3, 2);
    source->setScrX(-40);
    source->setVirMode(ScreenDataInSoftSpace::Led4Mode1);
    source->checkValue = 77;
    // More cabinets but fewer port loads than the source, so one list has to shrink and the other
    // to grow.
    ScreenDataInSoftSpace* target = screenWith(5, 1);
    // A QPointer turns null when its object is deleted. The pointers are gathered before the
    // assignment, because afterwards the lists no longer lead to the old children.
    QList<QPointer<QObject>> old;
    for (auto* c : qAsConst(target->cabinetInDeviceList))
        old << QPointer<QObject>(c);
    old << QPointer<QObject>(target->onePortLoadInfoList.first());

    *target = *source;
    // The assignment has to delete the children it replaces; dropping them from the lists alone
    // would leak them.
    for (const auto& p : qAsConst(old))
        QVERIFY(p.isNull());
    QCOMPARE(target->cabinetInDeviceList.size(), 3);
    QCOMPARE(target->onePortLoadInfoList.size(), 2);
    QCOMPARE(target->getUUID(), source->getUUID());
    QCOMPARE(target->uuid, source->uuid);
    QCOMPARE(target->getScrX(), -40);
    QCOMPARE(target->getVirMode(), ScreenDataInSoftSpace::Led4Mode1);
    for (int i = 0; i < 3; ++i) {
        const CabinetInDevice* a = source->cabinetInDeviceList.at(i);
        const CabinetInDevice* b = target->cabinetInDeviceList.at(i);
        QVERIFY(a != b);
        // Covers the declared properties. The comm port name and the model id are not among them
        // and are compared one by one below.
        QCOMPARE(propertyValues(b), propertyValues(a));
        QCOMPARE(b->getCommPortName(), QStringLiteral("COM9"));
        QCOMPARE(b->getDeviceModelId(), 257);
    }
    // The second port load was built with 90 + 1. The angle is not a property, so it shows that
    // fields outside the stored form are copied too.
    QCOMPARE(target->onePortLoadInfoList.at(1)->getRotationAngle(), 91.0);
    QVERIFY(target->onePortLoadInfoList.at(1) != source->onePortLoadInfoList.at(1));

    // The copy constructor must go as deep as the assignment: same identity and values, but
    // children of its own, since source and copy are freed separately.
    ScreenDataInSoftSpace* copy = new ScreenDataInSoftSpace(*source);
    QCOMPARE(copy->cabinetInDeviceList.size(), 3);
    QCOMPARE(copy->getUUID(), source->getUUID());
    QCOMPARE(propertyValues(copy), propertyValues(source));
    QVERIFY(copy->cabinetInDeviceList.first() != source->cabinetInDeviceList.first());

    QPointer<QObject> child(copy->cabinetInDeviceList.first());
    copy->clearChildLists();
    QVERIFY(child.isNull());
    QVERIFY(copy->cabinetInDeviceList.isEmpty() && copy->onePortLoadInfoList.isEmpty());
    delete copy;
    freeScreen(source);
    freeScreen(target);
}

void TestHwRecords::screenAssignmentParsesTheIdentity()
{
    ScreenDataInSoftSpace source;
    source.setUUID(QStringLiteral("not-a-uuid"));
    ScreenDataInSoftSpace target;
    target = source;
    // The text is copied as it stands, while uuid ends up null, which is what QUuid gives for text
    // it cannot parse.
    QCOMPARE(target.getUUID(), QStringLiteral("not-a-uuid"));
    QVERIFY(target.uuid.isNull());
}

void TestHwRecords::screenDocumentKeys()
{
    // One screen with children and one without, to show both shapes of the stored object.
    QList<ScreenDataInSoftSpace*> screens{screenWith(2, 1), screenWith(0, 0)};
    screens.first()->setVirMode(ScreenDataInSoftSpace::Led4Mode1);
    NewSoftSpaceOper oper(nullptr);
    QVERIFY(oper.setScreenDataList(&screens));
    const QJsonObject top = QJsonDocument::fromJson(oper.screenJson()).object();
    QCOMPARE(top.keys(), QStringList{"ScreenDataInSoftSpace"});
    const QJsonArray array = top.value("ScreenDataInSoftSpace").toArray();
    QCOMPARE(array.size(), 2);

    const QJsonObject first = array.at(0).toObject();
    QStringList keys = kScreenKeys;
    keys << "CabinetInDevice" << "OnePortLoadInfo";
    // QJsonObject returns its keys sorted, so the expected list has to be sorted as well.
    keys.sort();
    QCOMPARE(first.keys(), keys);
    // Enumerations are stored as numbers: the default type Complex as 2 and Led4Mode1 as 135.
    QCOMPARE(first.value("ScrType"), QJsonValue(2));
    QCOMPARE(first.value("VirMode"), QJsonValue(135));
    QCOMPARE(first.value("UUID").toString(), screens.first()->getUUID());
    const QJsonArray cabinets = first.value("CabinetInDevice").toArray();
    QCOMPARE(cabinets.size(), 2);
    QStringList cabinetKeys = kCabinetKeys;
    cabinetKeys.sort();
    QCOMPARE(cabinets.at(0).toObject().keys(), cabinetKeys);
    QCOMPARE(cabinets.at(1).toObject().value("XPos"), QJsonValue(128));
    QCOMPARE(cabinets.at(0).toObject().value("GroupName"), QJsonValue("c0"));
    const QJsonArray loads = first.value("OnePortLoadInfo").toArray();
    QCOMPARE(loads.size(), 1);
    QStringList loadKeys = kPortLoadKeys;
    loadKeys.sort();
    QCOMPARE(loads.at(0).toObject().keys(), loadKeys);
    QCOMPARE(loads.at(0).toObject().value("LineType"), QJsonValue(0));

    // Empty child lists leave no key at all, rather than an empty array.
    QStringList bare = kScreenKeys;
    bare.sort();
    QCOMPARE(array.at(1).toObject().keys(), bare);

    // The caller's records are not touched.
    QCOMPARE(screens.first()->cabinetInDeviceList.size(), 2);
    // Writing must not leave the children with a parent. They still belong to the caller, who
    // frees them at the end.
    QVERIFY(!screens.first()->cabinetInDeviceList.first()->parent());

    // Borrows the last record, which is still freed just once, through `screens`. A single screen
    // is stored as an array of one, so a reader meets the same shape for any number of screens.
    QList<ScreenDataInSoftSpace*> single{screens.last()};
    NewSoftSpaceOper one(nullptr);
    QVERIFY(one.setScreenDataList(&single));
    QCOMPARE(QJsonDocument::fromJson(one.screenJson()).object().value("ScreenDataInSoftSpace").toArray().size(), 1);

    QList<ScreenDataInSoftSpace*> none;
    // An empty list and a null pointer are both refused.
    QVERIFY(!one.setScreenDataList(&none));
    QVERIFY(!one.setScreenDataList(nullptr));
    for (auto* s : qAsConst(screens))
        freeScreen(s);
}

void TestHwRecords::sectionDescriptorPropsRoundTripThroughJson()
{
    const QByteArray props = QByteArray::fromHex("5D00000001");
    SectionFormat s;
    // propsText turns each byte into one character, so 5D 00 00 00 01 becomes five characters,
    // three of them U+0000. Code that stops at the first zero would keep just the 5D.
    s.setDecompressProps(SectionFormat::propsText(props));
    QCOMPARE(s.getDecompressProps().size(), 5);
    QCOMPARE(s.decompressPropsBytes(), props);

    QObject parent;
    auto* child = new SectionFormat;
    child->copyFrom(s);
    // The parent owns the heap copy from here on and deletes it. saveJson is given the parent and
    // writes the section as its child.
    child->setParent(&parent);
    QByteArray json;
    QVERIFY(SerializeToJson::saveJson(&parent, json));
    // JSON cannot hold a raw zero character, so it has to appear as an escape. The doubled
    // backslash is C++ spelling for a single one.
    QVERIFY(json.contains("\\u0000"));

    QObject root;
    Serializer::ObjectFactory factory;
    // Links the key in the JSON to a creator, so the loader can build the child object.
    factory.insert("SectionFormat", [] { return static_cast<QObject*>(new SectionFormat); });
    QVERIFY(SerializeToJson::loadJson(&root, json, factory));
    // Searches by object name as well as by type, so the loader must have named the new child
    // after its key.
    const auto loaded = root.findChildren<SectionFormat*>("SectionFormat");
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.first()->decompressPropsBytes(), props);

    // Characters beyond Latin-1 and a short text give zero bytes.
    s.setDecompressProps(QString(QChar(0x5D)) + QChar(0x263A));
    // 0x5D is kept. 0x263A does not fit a byte and gives 00 rather than its low byte 3A, and the
    // three missing characters are filled with 00, so the result still has five bytes.
    QCOMPARE(s.decompressPropsBytes(), QByteArray::fromHex("5D00000000"));
}

// Supplies a main() with a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestHwRecords)
#include "tst_hw_records.moc"
