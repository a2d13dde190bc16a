// The plug-in's device model: the code tables, the identity, the defaults
// and deep copies of every record, the picture records' signals, the setting
// records, and a full aggregate through the serialiser and back.

#include "AudioParas.h"
#include "DeviceBaseInfo.h"
#include "DeviceSendCardParas.h"
#include "FnParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelaySourceCodes.h"
#include "MirrorFlipParas.h"
#include "MosaicParas.h"
#include "PipParas.h"
#include "ResultDataOfDeviceSender.h"
#include "ST_AdapterSetting.h"
#include "ST_OperationRes.h"
#include "ScalingParas.h"
#include "SerializeToXML.h"
#include "UDiskParas.h"
#include "colorParas.h"
#include "commuParas.h"
#include "controlParas.h"
#include "firmwareParas.h"
#include "infoParas.h"
#include "inputParas.h"
#include "outputParas.h"
#include "propertyParas.h"
#include "selfTestParas.h"
#include "selfTestParasPrylOther.h"
#include "sourceParas.h"
#include "systemParas.h"
#include "templateParas.h"
#include "thresholdParas.h"

#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace krelay;

namespace {

// The declared properties of an object, in declaration order (objectName aside).
QStringList propertyNames(const QObject* object)
{
    // The walk starts at index 0, so inherited properties are counted too and come before the
    // class's own. A property added to a shared base class would therefore change the expected
    // order of the records that derive from it.
    QStringList names;
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        if (QLatin1String(meta->property(i).name()) != QLatin1String("objectName"))
            names << QString::fromLatin1(meta->property(i).name());
    }
    return names;
}

// Reads the properties through the meta-object into a map keyed by name. Comparing two such maps
// ignores declaration order, which is why the order is checked separately through propertyNames.
QVariantMap propertyValues(const QObject* object)
{
    QVariantMap values;
    for (const QString& name : propertyNames(object))
        values.insert(name, object->property(name.toLatin1().constData()));
    return values;
}

// One row per record kind of the parameter file: how to make one (plain and
// owned), how to assign one to another, its properties in order with defaults.
struct RecordKind
{
    // Used for the test row names, and to pick out the one kind whose assignment leaves fields
    // behind.
    const char* name;
    // A null owner makes a plain record. The caller must delete the result.
    std::function<QObject*(DeviceSendCardParas*)> make;
    // Both objects must really be of the row's type, because the casts inside are unchecked.
    std::function<void(QObject*, const QObject*)> assign;
    QStringList order;
    // The type held by each value matters as well as the number, since otherValue chooses its
    // change by that type. PortCount is written as 0u so that it is held as an unsigned int.
    QVariantMap defaults;
};

// Hides the record type behind two functions taking QObject, so that one test body can serve
// unrelated classes.
template <typename Record>
RecordKind kind(const char* name, QStringList order, QVariantMap defaults)
{
    RecordKind k;
    k.name = name;
    // The constructor is chosen at compile time. A type that cannot be built from an owner pointer
    // gets its default constructor even when an owner is passed. The check accepts pointer
    // conversions, so a constructor taking a QObject parent qualifies as well.
    k.make = [](DeviceSendCardParas* owner) -> QObject* {
        if constexpr (std::is_constructible_v<Record, DeviceSendCardParas*>)
            return owner ? new Record(owner) : new Record;
        else
            return new Record;
    };
    // QObject cannot be copied, so this compiles only for a class that defines its own operator=.
    // That operator is what the copy test exercises.
    k.assign = [](QObject* target, const QObject* source) {
        *static_cast<Record*>(target) = *static_cast<const Record*>(source);
    };
    k.order = order;
    k.defaults = defaults;
    return k;
}

const QList<RecordKind>& recordKinds()
{
    // Built once on first use and not changed afterwards. The data function hands out indexes into
    // this list and the test looks them up again, so both must see the same order.
    static const QList<RecordKind> kinds{
        kind<DeviceBaseInfo>("DeviceBaseInfo",
                             {"PortName", "DeviceID", "HasChildPort", "PortCount", "DeviceName", "DeviceType"},
                             {{"PortName", QString()}, {"DeviceID", -1}, {"HasChildPort", true}, {"PortCount", 0u},
                              {"DeviceName", QStringLiteral("NA")}, {"DeviceType", -1}}),
        kind<colorParas>("colorParas", {"Hue", "Contrast", "Saturation", "Acutance", "Brightness", "IsNeedToSend"},
                         {{"Hue", 0}, {"Contrast", 50}, {"Saturation", 50}, {"Acutance", 12}, {"Brightness", 0},
                          {"IsNeedToSend", false}}),
        kind<systemParas>("systemParas",
                          {"ChannelEffect", "LeftFirstThenRightType", "The3DMode", "SmartGrey", "DeInterlace",
                           "HardwareLCDLock", "GenLock", "Is3DOpen", "ZeroDelay", "Denoise", "IsNeedToSend"},
                          {{"ChannelEffect", 0}, {"LeftFirstThenRightType", 32}, {"The3DMode", 8},
                           {"SmartGrey", false}, {"DeInterlace", false}, {"HardwareLCDLock", false},
                           {"GenLock", false}, {"Is3DOpen", false}, {"ZeroDelay", 0}, {"Denoise", 0},
                           {"IsNeedToSend", false}}),
        kind<thresholdParas>("thresholdParas",
                             {"TemperatureUpperLimit", "TemperatureLowerLimit", "VoltageUpperLimit", "VoltageLowerLimit",
                              "IsNeedToSend"},
                             {{"TemperatureUpperLimit", 85.0}, {"TemperatureLowerLimit", -20.0},
                              {"VoltageUpperLimit", 7.5}, {"VoltageLowerLimit", 3.5}, {"IsNeedToSend", false}}),
        kind<AudioParas>("AudioParas", {"Volume", "VoiceMode", "IsAudioOpen", "IsNeedToSend"},
                         {{"Volume", 10}, {"VoiceMode", 0}, {"IsAudioOpen", false}, {"IsNeedToSend", false}}),
        kind<MirrorFlipParas>("MirrorFlipParas", {"MirroVal1_3", "MirroVal4_6", "IsNeedToSend"},
                              {{"MirroVal1_3", 192}, {"MirroVal4_6", 192}, {"IsNeedToSend", false}}),
        kind<inputParas>("inputParas", {"IsNeedToSend", "SourceType"}, {{"IsNeedToSend", false}, {"SourceType", 16}}),
        kind<InputSourceParam>("InputSourceParam", {"Splices", "DataBits", "SourceType"},
                               {{"Splices", 0}, {"DataBits", 5}, {"SourceType", 16}}),
        kind<InputSourceEDIDParam>("InputSourceEDIDParam",
                                   {"ValHBlank", "ValVBlank", "ValWidth", "ValHeight", "ValRate", "ValHFrontProch",
                                    "ValHTotal", "ValHSync", "ValVFrontProch", "ValVTotal", "ValVSync", "HPolarity",
                                    "VPolarity", "SourceType"},
                                   {{"ValHBlank", 0}, {"ValVBlank", 0}, {"ValWidth", 1920}, {"ValHeight", 1080},
                                    {"ValRate", 60}, {"ValHFrontProch", 0}, {"ValHTotal", 1920}, {"ValHSync", 0},
                                    {"ValVFrontProch", 0}, {"ValVTotal", 1080}, {"ValVSync", 0}, {"HPolarity", true},
                                    {"VPolarity", true}, {"SourceType", 16}}),
        kind<outputParas>("outputParas", {"PIPLayoutValue", "ShowPipParas", "Sync", "HorOffset", "VerOffset", "IsNeedToSend"},
                          {{"PIPLayoutValue", 0}, {"ShowPipParas", false}, {"Sync", false}, {"HorOffset", 0},
                           {"VerOffset", 0}, {"IsNeedToSend", false}}),
        kind<MosaicParas>("MosaicParas",
                          {"MosaicMode", "MosaicTotalWidth", "MosaicTotalHeight", "MosaicAreaWidth", "MosaicAreaHeight",
                           "MosaicAreaOffsetX", "MosaicAreaOffsetY"},
                          {{"MosaicMode", 0}, {"MosaicTotalWidth", 128}, {"MosaicTotalHeight", 128},
                           {"MosaicAreaWidth", 128}, {"MosaicAreaHeight", 64}, {"MosaicAreaOffsetX", 0},
                           {"MosaicAreaOffsetY", 0}}),
        kind<ScalingParas>("ScalingParas",
                           {"ScalingMode", "m_iScreenOffsetX", "m_iScreenOffsetY", "m_iInputCutWidth", "m_iInputCutHeight",
                            "m_iInputCutOffsetX", "m_iInputCutOffsetY", "m_iWindowWidth", "m_iWindowHeight",
                            "m_iWindowOffsetX", "m_iWindowOffsetY", "IsApplyOtherOpen"},
                           {{"ScalingMode", 1}, {"m_iScreenOffsetX", 0}, {"m_iScreenOffsetY", 0}, {"m_iInputCutWidth", 64},
                            {"m_iInputCutHeight", 48}, {"m_iInputCutOffsetX", 0}, {"m_iInputCutOffsetY", 0},
                            {"m_iWindowWidth", 128}, {"m_iWindowHeight", 128}, {"m_iWindowOffsetX", 0},
                            {"m_iWindowOffsetY", 0}, {"IsApplyOtherOpen", false}}),
        kind<PipParas>("PipParas",
                       {"ShowPipParas", "ipTransparency", "IPWindowWidth", "IPWindowHeight", "IPWindowOffsetX",
                        "IPWindowOffsetY", "PIPCropDisabl", "PIPCropWidth", "PIPCropHeight", "PIPCropOffsetX",
                        "PIPCropOffsetY"},
                       {{"ShowPipParas", false}, {"ipTransparency", 0}, {"IPWindowWidth", 128}, {"IPWindowHeight", 128},
                        {"IPWindowOffsetX", 0}, {"IPWindowOffsetY", 0}, {"PIPCropDisabl", false}, {"PIPCropWidth", 64},
                        {"PIPCropHeight", 48}, {"PIPCropOffsetX", 0}, {"PIPCropOffsetY", 0}}),
    };
    return kinds;
}

// A value of the property's type that differs from its default.
QVariant otherValue(const QVariant& value)
{
    // For example 50 becomes 57, true becomes false, 7.5 becomes 9.0 and "NA" becomes "NAx". The
    // steps are small, so the defaults held in narrow fields do not wrap: 192 becomes 199, which
    // still fits in eight bits.
    switch (value.userType()) {
    case QMetaType::Bool: return !value.toBool();
    case QMetaType::Double: return value.toDouble() + 1.5;
    case QMetaType::UInt: return value.toUInt() + 3;
    case QMetaType::QString: return value.toString() + QStringLiteral("x");
    // Anything not listed above is treated as an int, so a record with a property of another type
    // needs its own case here.
    default: return value.toInt() + 7;
    }
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot named without that ending. The class has no fields, so no test depends on what
// another one left behind.
class tst_krelay_model : public QObject
{
    Q_OBJECT

private slots:
    void toDeviceCode_data();
    void toDeviceCode();
    void fromDeviceCode_data();
    void fromDeviceCode();
    void dviSelect_data();
    void dviSelect();
    void selfTestPicture_data();
    void selfTestPicture();

    void identityComparesWhatAddresses();
    void recordDefaultsAndCopies_data();
    void recordDefaultsAndCopies();
    void recordsWithoutFileKeys();
    void narrowPropertiesKeepTheirLowBits();

    void inputAssignmentIsDeep();
    void edidAssignmentKeepsTheDevicesBlanking();
    void outputAssignmentKeepsItsRecords();
    void scalingSignalsOnlyChanges();
    void pipSignalsAlways();
    void showPipSignals();
    void aggregateKindsAndCopies();
    void settingRecords();

    void aggregateThroughTheSerialiser();
};

void tst_krelay_model::toDeviceCode_data()
{
    // The columns are int because the type streamed into a row must match its column, and the
    // plain literals below are ints. The test itself narrows the value to quint8.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::newRow("DVI2") << 0x12 << 0x02;
    QTest::newRow("DVI kind") << 0x10 << 0x00;
    QTest::newRow("VGA1") << 0x01 << 0x21;
    QTest::newRow("HDMI4") << 0xA4 << 0x14;
    QTest::newRow("DP") << 0x93 << 0x73;
    QTest::newRow("CVBS2") << 0x72 << 0x42;
    // A type without an entry gives 0x58, whether its whole kind is absent (0xB1, 0xC0) or just
    // its number (0x15). The value 0xFF is not treated that way and maps to itself.
    QTest::newRow("USB1 unlisted") << 0xB1 << 0x58;
    QTest::newRow("DVI5 unlisted") << 0x15 << 0x58;
    QTest::newRow("HDBaseT unlisted") << 0xC0 << 0x58;
    QTest::newRow("none") << 0xFF << 0xFF;
}

void tst_krelay_model::toDeviceCode()
{
    QFETCH(int, type);
    QFETCH(int, code);
    QCOMPARE(int(deviceCodeFromSourceType(quint8(type))), code);
}

void tst_krelay_model::fromDeviceCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type");
    QTest::newRow("DVI2") << 0x02 << 0x12;
    // Together with the row 0x10 to 0x00 of the other direction this closes a round trip, so code
    // 0 is a real entry here and not a mark for "nothing".
    QTest::newRow("DVI kind, code 0") << 0x00 << 0x10;
    QTest::newRow("HDMI1") << 0x11 << 0xA1;
    // The same number means different things in the two directions. As a source type 0xA4 becomes
    // code 0x14, but as a device code 0xA4 becomes type 0x24, so the two must not be mixed up.
    QTest::newRow("HDMI2.0 4") << 0xA4 << 0x24;
    // The code 0xA4 still has an entry, and one step higher the answer is the fallback 0x10. A gap
    // inside the table, such as 0x0F, gives the same fallback, so a result of 0x10 does not prove
    // that the code was known.
    QTest::newRow("above the table") << 0xA5 << 0x10;
    QTest::newRow("USB-like code") << 0xB1 << 0x10;
    QTest::newRow("unlisted inside") << 0x0F << 0x10;
}

void tst_krelay_model::fromDeviceCode()
{
    QFETCH(int, code);
    QFETCH(int, type);
    QCOMPARE(int(sourceTypeFromDeviceCode(quint8(code))), type);
}

void tst_krelay_model::dviSelect_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    // The way back needs its own column because several kinds share a code. Both 0x60 and 0x20
    // become 0x05, which reads back as 0xA0, and 0x30 becomes 0x5F, which reads back as 0x90.
    QTest::addColumn<int>("readBack");
    QTest::newRow("DVI") << 0x10 << 0x58 << 0x10;
    QTest::newRow("HDMI1.4 reads back as HDMI") << 0x60 << 0x05 << 0xA0;
    QTest::newRow("HDMI2.0") << 0x20 << 0x05 << 0xA0;
    QTest::newRow("DP1.2") << 0x30 << 0x5F << 0x90;
    QTest::newRow("SDI") << 0x40 << 0x01 << 0x40;
    QTest::newRow("DualDVI") << 0x50 << 0x61 << 0x50;
    QTest::newRow("HDBaseT") << 0xC0 << 0x3F << 0xC0;
    // Unlike the other rows, 0xFF is sent through unchanged but does not survive the way back: it
    // reads as 0x10, just as 0x58 does.
    QTest::newRow("none") << 0xFF << 0xFF << 0x10;
    QTest::newRow("VGA, other") << 0x00 << 0x58 << 0x10;
}

void tst_krelay_model::dviSelect()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(int, readBack);
    QCOMPARE(int(dviSelectCodeFromSourceType(kind)), code);
    QCOMPARE(int(sourceTypeFromDviSelectCode(quint8(code))), readBack);
}

void tst_krelay_model::selfTestPicture_data()
{
    QTest::addColumn<int>("testType");
    // The stored number carries the test type in its hundreds and the device number is what
    // remains. Type 2 with stored 205 gives 205 - 200 = 5, and the way back adds the 200 again.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("device");
    QTest::newRow("type 0") << 0 << 7 << 7;
    QTest::newRow("type 1") << 1 << 103 << 3;
    QTest::newRow("type 2") << 2 << 205 << 5;
    QTest::newRow("type 3") << 3 << 301 << 1;
}

void tst_krelay_model::selfTestPicture()
{
    QFETCH(int, testType);
    QFETCH(int, stored);
    QFETCH(int, device);
    QCOMPARE(selfTestPictureToDevice(testType, stored), device);
    QCOMPARE(selfTestPictureFromDevice(testType, device), stored);
    // Unknown test types have one answer both ways.
    QCOMPARE(selfTestPictureToDevice(4, stored), 301);
    QCOMPARE(selfTestPictureFromDevice(7, device), 301);
    // The record keeps the stored number and converts it on demand with its own test type, so its
    // answer must agree with the free function for the same pair.
    selfTestParas record;
    record.setTestType(testType);
    record.setTestPicture(stored);
    QCOMPARE(record.getDevicePicture(), device);
}

void tst_krelay_model::identityComparesWhatAddresses()
{
    QVERIFY(DeviceBaseInfo() == DeviceBaseInfo());
    DeviceBaseInfo a(0x6105, QStringLiteral("COM5"), 1, true, 8, {2, 3});
    DeviceBaseInfo b = a;
    // Name, port count and the child port flag describe a device but do not identify it, so
    // changing the three together leaves the two equal.
    b.setDeviceName(QStringLiteral("other"));
    b.setPortCount(16);
    b.setHasChildPort(false);
    QVERIFY(a == b);
    // The list of associated IDs does count: {2} against {2, 3} makes the identities differ.
    b.setDeviceIDAssociate({2});
    QVERIFY(a != b);
    // Starts again from a, so that the port name is the only difference left and the next check
    // cannot pass because of the shortened list.
    b = a;
    b.setCommPortName(QStringLiteral("COM6"));
    QVERIFY(a != b);

    // The protocol flag stays out of both kinds of copy. The copy constructor leaves it false even
    // though the source has true.
    a.setProtolVersionOK(true);
    const DeviceBaseInfo copy(a);
    QVERIFY(!copy.getProtolVersionOK());
    DeviceBaseInfo target;
    // Set to true while copy holds false, so an assignment that carried the flag over would clear
    // it and be noticed.
    target.setProtolVersionOK(true);
    target = copy;
    QVERIFY(target.getProtolVersionOK());
    QCOMPARE(target.getDeviceIDAssociate(), (QList<signed char>{2, 3}));
    // The reference makes this a self-assignment that compilers do not flag. The port name must
    // come through it intact.
    DeviceBaseInfo& self = target;
    target = self;
    QCOMPARE(target.getCommPortName(), QStringLiteral("COM5"));
}

void tst_krelay_model::recordDefaultsAndCopies_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("owned");
    for (int i = 0; i < recordKinds().size(); ++i) {
        // Two rows per kind, one plain and one owned. The name is built in a temporary, which is
        // enough because newRow takes its own copy of the text.
        QTest::newRow(QByteArray(recordKinds().at(i).name).append(" plain").constData()) << i << false;
        QTest::newRow(QByteArray(recordKinds().at(i).name).append(" owned").constData()) << i << true;
    }
}

void tst_krelay_model::recordDefaultsAndCopies()
{
    QFETCH(int, index);
    QFETCH(bool, owned);
    const RecordKind& k = recordKinds().at(index);
    // Declared before the record so that it is destroyed after it. An owned record refers to its
    // owner and must not outlive it.
    DeviceSendCardParas owner(DeviceBaseInfo(0x6105, QStringLiteral("COM5"), 0, true, 8), true);
    std::unique_ptr<QObject> record(k.make(owned ? &owner : nullptr));
    // The file keys, letter for letter and in order, with their defaults.
    QCOMPARE(propertyNames(record.get()), k.order);
    // This must run before the loop below, which overwrites the defaults.
    QCOMPARE(propertyValues(record.get()), k.defaults);

    // A copy takes every value (an EDID record keeps its blanking, tested apart).
    const bool keepsBlanking = QLatin1String(k.name) == QLatin1String("InputSourceEDIDParam");
    // Every listed property is moved off its default first. If an operator= forgot Contrast, the
    // copy would still show 50 where the record has 57.
    for (const QString& name : k.order)
        record->setProperty(name.toLatin1().constData(), otherValue(k.defaults.value(name)));
    // The target is plain even in the owned rows, so the assignment must also work when the source
    // has a lock and the target has none.
    std::unique_ptr<QObject> copy(k.make(nullptr));
    k.assign(copy.get(), record.get());
    // The expected values are read back from the record and not taken from otherValue, so a setter
    // that narrows or adjusts its input does not count as a copy error.
    QVariantMap expected = propertyValues(record.get());
    if (keepsBlanking) {
        // The target was newly made, so the blanking it keeps is its own default of 0 and not the
        // 7 written into the source.
        expected.insert(QStringLiteral("ValHBlank"), 0);
        expected.insert(QStringLiteral("ValVBlank"), 0);
    }
    QCOMPARE(propertyValues(copy.get()), expected);
    // Self-assignment changes nothing.
    const QVariantMap before = propertyValues(record.get());
    k.assign(record.get(), record.get());
    QCOMPARE(propertyValues(record.get()), before);
    // Kinds that do not derive from ParasRecordBase have no owner or lock to ask about, and the
    // cast skips them.
    if (auto* base = qobject_cast<ParasRecordBase*>(record.get())) {
        QCOMPARE(base->getOwner(), owned ? &owner : nullptr);
        QCOMPARE(base->getLock() != nullptr, owned);
    }
}

void tst_krelay_model::recordsWithoutFileKeys()
{
    // The false asks for the full set of records. With true the template, firmware and other
    // self-test records would be null and the calls below would dereference them.
    DeviceSendCardParas owner(DeviceBaseInfo(0x6105, QStringLiteral("COM5"), 0, true, 8), false);
    QCOMPARE(owner.getPropertyParas()->getDeviceNumber(), 1);
    QCOMPARE(owner.getPropertyParas()->getCommPortName(), QStringLiteral("COM5"));
    QCOMPARE(owner.getSelfTestParasPrylOther()->getTestPicture(), 255);
    QCOMPARE(owner.getTemplateParas()->getTemplateValue(3), 0);
    // Index 15 can be stored and read, while 16 and -1 lie outside and read as 0. The 0 therefore
    // cannot tell a bad index from a value that was not set.
    QCOMPARE(owner.getTemplateParas()->getTemplateValue(16), 0);
    QCOMPARE(owner.getTemplateParas()->getTemplateValue(-1), 0);
    owner.getTemplateParas()->setTemplateValue(15, 9);
    QCOMPARE(owner.getTemplateParas()->getTemplateValue(15), 9);
    QCOMPARE(owner.getSourceParas()->getBackupState(), sourceParas::BackupOff);
    QVERIFY(owner.getSourceParas()->getBackupSources().isEmpty());
    QCOMPARE(owner.getFirmwareParas()->getProgramPath(), QString());
    // Plain records work without a lock.
    colorParas plain;
    plain.setContrast(70);
    QCOMPARE(plain.getContrast(), 70);
    QVERIFY(!plain.getLock());
}

void tst_krelay_model::narrowPropertiesKeepTheirLowBits()
{
    AudioParas audio;
    // The property takes an int but the field holds eight bits: 300 - 256 = 44. The property and
    // the getter must both show the narrowed number.
    audio.setProperty("Volume", 300);
    QCOMPARE(audio.property("Volume").toInt(), 44);
    QCOMPARE(int(audio.getVolume()), 44);
    MirrorFlipParas mirror;
    // Only the low byte stays, so 0x1C1 becomes 0xC1.
    mirror.setProperty("MirroVal4_6", 0x1C1);
    QCOMPARE(int(mirror.getMirroVal4_6()), 0xC1);
    DeviceBaseInfo identity;
    // The low byte is 0xFF, and as the field is signed it reads as -1, which is also the default
    // ID.
    identity.setProperty("DeviceID", 0x1FF);
    QCOMPARE(int(identity.getDeviceID()), -1);
    // The count wraps in the same way: 260 - 256 = 4.
    identity.setProperty("PortCount", 260u);
    QCOMPARE(int(identity.getPortCount()), 4);
    InputSourceEDIDParam edid;
    edid.setProperty("ValRate", 59);
    QCOMPARE(edid.property("ValRate").toInt(), 59);
    // A fractional rate is rounded and not cut off. Cutting 59.94 would give 59, the value already
    // stored, so this input tells the two apart.
    edid.setValRate(59.94);
    QCOMPARE(edid.getValRate(), 60);
    QCOMPARE(edid.property("ValRate").toInt(), 60);
    // A new record holds 5 in DataBits, which counts as eight bits.
    InputSourceParam eight;
    QCOMPARE(eight.bitDepth(), 8);
    eight.setDataBits(0x5A);
    QCOMPARE(eight.bitDepth(), 10);
}

void tst_krelay_model::inputAssignmentIsDeep()
{
    inputParas two;
    two.setSourceType(0x21);
    for (int type : {0x10, 0x21}) {
        // Asking sourceRecord for a type gives a record to write into, and that type then appears
        // as a key in the map.
        InputSourceParam* source = two.sourceRecord(type);
        source->setSplices(type);
        // The numbers differ per source so that mixed-up copies show: type 0x10 gets EDID key 0x11
        // and width 1016, type 0x21 gets key 0x22 and width 1033.
        source->edidRecord(type + 1)->setValWidth(1000 + type);
    }
    inputParas three;
    // A QPointer turns null when its object is destroyed, so the test can see the deletion without
    // touching freed memory.
    QList<QPointer<InputSourceParam>> old;
    for (int type : {0x10, 0x30, 0x40})
        old.append(three.sourceRecord(type));
    // The old records must be deleted during the assignment itself. No event loop runs before the
    // next check, so a deleteLater would leave the pointers set.
    three = two;
    for (const QPointer<InputSourceParam>& record : old)
        QVERIFY(record.isNull());
    // The keys 0x30 and 0x40 are gone, so assignment replaces the map and does not merge into it.
    QCOMPARE(three.getInputSourceParamMap().keys(), (QList<int>{0x10, 0x21}));
    QCOMPARE(three.getSourceType(), 0x21);
    for (int type : {0x10, 0x21}) {
        InputSourceParam* mine = three.sourceParam(type);
        InputSourceParam* theirs = two.sourceParam(type);
        QVERIFY(mine != theirs);
        // The new records are children of the target, so their lifetime follows it and not the
        // object they were copied from.
        QCOMPARE(mine->parent(), &three);
        QCOMPARE(mine->getSplices(), type);
        QVERIFY(mine->edidMap().value(type + 1) != theirs->edidMap().value(type + 1));
        QCOMPARE(mine->edidMap().value(type + 1)->getValWidth(), 1000 + type);
    }
}

void tst_krelay_model::edidAssignmentKeepsTheDevicesBlanking()
{
    InputSourceEDIDParam edited;
    edited.setValWidth(1280);
    edited.setValHBlank(370);
    edited.setValVBlank(30);
    InputSourceEDIDParam device;
    // These differ from both the edited values and the default of 0, so the checks show that the
    // target's own blanking was kept and neither overwritten nor reset.
    device.setValHBlank(280);
    device.setValVBlank(45);
    device = edited;
    QCOMPARE(device.getValWidth(), 1280);
    QCOMPARE(device.getValHBlank(), 280);
    QCOMPARE(device.getValVBlank(), 45);
    // The deep copy of a source record loses nothing.
    InputSourceParam source;
    // copyAllFrom takes the blanking too, where the assignment operator leaves it alone. Copying a
    // source record must go the same way: with the plain operator a newly made EDID record would
    // keep 0 instead of 370.
    source.edidRecord(0x11)->copyAllFrom(edited);
    InputSourceParam copy;
    copy = source;
    QCOMPARE(copy.edidMap().value(0x11)->getValHBlank(), 370);
}

void tst_krelay_model::outputAssignmentKeepsItsRecords()
{
    outputParas target;
    // These pointers are taken before the assignment and read after it. Code that holds a nested
    // record, or is connected to its signals, stays valid only while the assignment copies values
    // into the existing objects.
    MosaicParas* mosaic = target.getMosaicParas();
    ScalingParas* scaling = target.getScalingParas();
    PipParas* pip = target.getPipParas();
    outputParas source;
    source.getMosaicParas()->setMosaicAreaWidth(640);
    // The first argument names the sender of the change, and null is accepted.
    source.getScalingParas()->setWindowWidth(nullptr, 999);
    source.getPipParas()->setIpTransparency(nullptr, 40);
    source.setHorOffset(12);
    target = source;
    QCOMPARE(target.getMosaicParas(), mosaic);
    QCOMPARE(target.getScalingParas(), scaling);
    QCOMPARE(target.getPipParas(), pip);
    QCOMPARE(mosaic->getMosaicAreaWidth(), 640);
    QCOMPARE(scaling->getWindowWidth(), 999);
    QCOMPARE(pip->getIpTransparency(), 40);
    QCOMPARE(target.getHorOffset(), 12);
}

void tst_krelay_model::scalingSignalsOnlyChanges()
{
    ScalingParas scaling;
    QSignalSpy paras(&scaling, &ScalingParas::sigParasChanged);
    QSignalSpy pip(&scaling, &ScalingParas::sigPIPParasChanged);
    int sender = 0;
    // The window is written back as it is and its width is already 128, so neither call may send a
    // signal.
    scaling.setWindowRect(&sender, scaling.getWindowRect());
    scaling.setWindowWidth(&sender, 128);
    QCOMPARE(pip.count(), 0);
    // Four values change in one call and one signal is sent. The fractions are dropped, so 10.7
    // becomes 10 and 300.9 becomes 300.
    scaling.setWindowRect(&sender, QRectF(10.7, 5.2, 300.9, 200));
    QCOMPARE(pip.count(), 1);
    // The signal carries the sender's address, which lets a receiver recognise its own change. It
    // serves only as an identity, so the address of an int will do here.
    QCOMPARE(pip.first().first().value<void*>(), static_cast<void*>(&sender));
    QCOMPARE(scaling.getWindowOffsetX(), 10);
    QCOMPARE(scaling.getWindowWidth(), 300);
    // A change of mode sends both signals, where the window change above sent only the picture
    // one.
    scaling.setScalingMode(&sender, 2);
    QCOMPARE(paras.count(), 1);
    QCOMPARE(pip.count(), 2);
    // The input cut width is 64 by default, so this is no change and the count stays at 1.
    scaling.setInputCutWidth(&sender, 64);
    QCOMPARE(paras.count(), 1);
}

void tst_krelay_model::pipSignalsAlways()
{
    PipParas pip;
    QSignalSpy window(&pip, &PipParas::sigPIPParasChanged);
    QSignalSpy crop(&pip, &PipParas::sigParasChanged);
    // Unlike the scaling record, this one signals even when the value is the same. The rectangle
    // counts once and not once per field, so with the width that makes two window signals, and the
    // crop width gives one of the other kind.
    pip.setIPWindowRect(nullptr, pip.getIPWindowRect());
    pip.setIPWindowWidth(nullptr, 128);
    pip.setPIPCropWidth(nullptr, 64);
    QCOMPARE(window.count(), 2);
    QCOMPARE(crop.count(), 1);
}

void tst_krelay_model::showPipSignals()
{
    outputParas output;
    PipParas* pip = output.getPipParas();
    QSignalSpy paras(pip, &PipParas::sigParasChanged);
    QSignalSpy window(pip, &PipParas::sigPIPParasChanged);
    int other = 0;
    // When the sender is not the output record itself, the picture record sends sigParasChanged
    // and names itself as the sender, not the caller.
    output.setShowPipParas(&other, true);
    QCOMPARE(paras.count(), 1);
    QCOMPARE(paras.first().first().value<void*>(), static_cast<void*>(pip));
    QCOMPARE(window.count(), 0);
    QVERIFY(output.isShowPipParas());
    // When the output record itself is the sender, the other signal is used and it carries the
    // output record's address.
    output.setShowPipParas(&output, false);
    QCOMPARE(window.count(), 1);
    QCOMPARE(window.first().first().value<void*>(), static_cast<void*>(&output));
}

void tst_krelay_model::aggregateKindsAndCopies()
{
    const DeviceBaseInfo identity(0x6116, QStringLiteral("COM6"), 0, true, 16);
    DeviceSendCardParas full(identity, false);
    // The second constructor argument picks the kind: true leaves out the seven records checked as
    // null below, so callers must test those getters before using them.
    DeviceSendCardParas reduced(DeviceBaseInfo(0x1105, QStringLiteral("COM9"), 2, true, 4), true);
    QVERIFY(full.getTemplateParas() && full.getCommuParas() && full.getFirmwareParas() && full.getFnParas()
            && full.getSelfTestParas() && full.getSelfTestParasPrylOther() && full.getUDiskParas());
    QVERIFY(!reduced.getTemplateParas() && !reduced.getCommuParas() && !reduced.getFirmwareParas()
            && !reduced.getFnParas() && !reduced.getSelfTestParas() && !reduced.getSelfTestParasPrylOther()
            && !reduced.getUDiskParas());
    QCOMPARE(full.getVersion(), QStringLiteral("1.0"));
    QVERIFY(full.isProtocolVersionOK());
    QVERIFY(!full.isAvailable());
    // The default constructor makes no records at all, which is the state the load test starts
    // from.
    const DeviceSendCardParas plain;
    QVERIFY(!plain.getInfoParas() && !plain.getInputParas());

    full.getColorParas()->setHue(33);
    full.getSystemParas()->setZeroDelay(4);
    full.getAudioParas()->setVolume(77);
    full.getThresholdParas()->setVoltageUpperLimit(6.0);
    full.getMirrorFlipParas()->setMirroVal1_3(3);
    full.getOutputParas()->getMosaicParas()->setMosaicMode(2);
    full.getInputParas()->sourceRecord(0x10)->setSplices(0xA8);
    // The flags are first made to differ, available on the source and protocol not OK on the
    // target. An assignment that copied either one would show up in the last checks.
    full.setAvailable(true);
    reduced.setProtocolVersionOK(false);
    // The source has records that are null in the target, so the assignment has to cope with a
    // missing one on either side.
    reduced = full;
    QCOMPARE(reduced.getColorParas()->getHue(), 33);
    QCOMPARE(reduced.getSystemParas()->getZeroDelay(), 4);
    QCOMPARE(int(reduced.getAudioParas()->getVolume()), 77);
    QCOMPARE(reduced.getThresholdParas()->getVoltageUpperLimit(), 6.0);
    QCOMPARE(int(reduced.getMirrorFlipParas()->getMirroVal1_3()), 3);
    QCOMPARE(reduced.getOutputParas()->getMosaicParas()->getMosaicMode(), 2);
    QCOMPARE(reduced.getInputParas()->sourceParam(0x10)->getSplices(), 0xA8);
    // Equal values are not enough: a shared record would let an edit on one device change the
    // other.
    QVERIFY(reduced.getInputParas()->sourceParam(0x10) != full.getInputParas()->sourceParam(0x10));
    // Its own identity and flags stay.
    QCOMPARE(reduced.getDeviceBaseInfo().getCommPortName(), QStringLiteral("COM9"));
    QVERIFY(!reduced.isAvailable());
    QVERIFY(!reduced.isProtocolVersionOK());
}

void tst_krelay_model::settingRecords()
{
    // A const object without an initialiser compiles only while the type supplies its own starting
    // values, so the defaults below cannot be left to chance.
    const ST_AdapterSetting fresh;
    QCOMPARE(fresh.m_eTagApply, Tag_None);
    QCOMPARE(fresh.m_eRollbackType, Rollback_None);
    QVERIFY(!fresh.m_pDeviceParas && !fresh.m_pPipParas && !fresh.m_pMosaicParas && !fresh.m_pScalingParas);
    QVERIFY(fresh.m_listSourceBackup.isEmpty());
    // The source record is held by value, so it is there from the start with its usual default,
    // unlike the pointers above.
    QCOMPARE(fresh.m_inputSourceParam.getDataBits(), 5);
    QCOMPARE(fresh.m_iValue, 0);
    QVERIFY(!fresh.m_bValue);

    ST_AdapterSetting setting;
    setting.m_inputSourceParam.setSplices(3);
    setting.m_listSourceBackup.append(SourceBackup(0x10, 0x20));
    ST_AdapterSetting copy = setting;
    QCOMPARE(copy.m_inputSourceParam.getSplices(), 3);
    // The copied setting has its own list: it grows to two entries while the original stays at
    // one.
    copy.m_listSourceBackup.append(SourceBackup(0x30, 0x40));
    QCOMPARE(setting.m_listSourceBackup.size(), 1);
    // A record freed while a setting holds it reads as null.
    auto* colour = new colorParas;
    setting.m_pColorParas = colour;
    delete colour;
    QVERIFY(!setting.m_pColorParas);

    const ST_OperationRes result;
    QCOMPARE(result.m_eTag, Tag_None);
    // An untouched result counts as a quiet success, so code that reports a failure has to clear
    // m_bSuccess itself.
    QVERIFY(result.m_bSuccess && !result.m_bInProgress && result.m_bQuiet && !result.m_bUpdateProgress);
    QVERIFY(result.m_strMessage.isEmpty() && result.m_strDevice.isEmpty());

    const ResultDataOfDeviceSender sender;
    for (bool done : sender.m_bStepDone)
        QVERIFY(!done);
    QCOMPARE(int(sender.m_bStepDone.size()), 63);
    QCOMPARE(int(sender.m_eTagResult), 0);
}

void tst_krelay_model::aggregateThroughTheSerialiser()
{
    DeviceSendCardParas full(DeviceBaseInfo(0x6116, QStringLiteral("COM6"), 0, true, 16), false);
    // The sections get values away from their defaults, so one that is lost in the file comes back
    // as a default and fails its comparison.
    full.getColorParas()->setContrast(71);
    full.getColorParas()->setNeedToSend(true);
    full.getSystemParas()->setLeftFirstThenRightType(50);
    full.getAudioParas()->setVolume(33);
    full.getThresholdParas()->setTemperatureLowerLimit(-5.5);
    full.getMirrorFlipParas()->setMirroVal4_6(1);
    full.getOutputParas()->setHorOffset(-20);
    full.getOutputParas()->getScalingParas()->setWindowWidth(nullptr, 1919);
    full.getOutputParas()->getPipParas()->setPIPCropDisabl(nullptr, true);
    full.getOutputParas()->getMosaicParas()->setMosaicTotalWidth(3840);
    InputSourceParam* dvi = full.getInputParas()->sourceRecord(0x10);
    dvi->setSplices(0xA8);
    dvi->setDataBits(0x78);
    dvi->edidRecord(0x11)->setValWidth(3840);
    dvi->edidRecord(0x11)->setValHBlank(160);
    full.getInputParas()->setSourceType(0x10);
    DeviceBaseInfo file(0x6116, QStringLiteral("COM6"), 0, true, 16);
    // Sets the identity that getFileDeviceBaseInfo returns, which is compared after loading.
    full.setDeviceBaseInfo(&file);

    QObject holder;
    full.setParentAll(&holder);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("K-RelayConfigFile.xml"));
    SerializeToXML writer;
    QVERIFY(writer.saveXml(&full, path, {}, false, true));
    // The parent must be removed again. Both objects live on the stack and holder is destroyed
    // first, so it would otherwise delete full as its child.
    full.setParent(nullptr);

    // Gives the reader a way to make an object from a class name. The names come from the
    // meta-objects and not from typed text, so renaming a class cannot leave a stale key here.
    Serializer::ObjectFactory factory;
    factory.insert(QString::fromLatin1(DeviceSendCardParas::staticMetaObject.className()),
                   [] { return new DeviceSendCardParas; });
    factory.insert(QString::fromLatin1(DeviceBaseInfo::staticMetaObject.className()),
                   [] { return new DeviceBaseInfo; });
    factory.insert(QString::fromLatin1(colorParas::staticMetaObject.className()), [] { return new colorParas; });
    factory.insert(QString::fromLatin1(systemParas::staticMetaObject.className()), [] { return new systemParas; });
    factory.insert(QString::fromLatin1(AudioParas::staticMetaObject.className()), [] { return new AudioParas; });
    factory.insert(QString::fromLatin1(thresholdParas::staticMetaObject.className()),
                   [] { return new thresholdParas; });
    factory.insert(QString::fromLatin1(MirrorFlipParas::staticMetaObject.className()),
                   [] { return new MirrorFlipParas; });
    factory.insert(QString::fromLatin1(inputParas::staticMetaObject.className()), [] { return new inputParas; });
    factory.insert(QString::fromLatin1(InputSourceParam::staticMetaObject.className()),
                   [] { return new InputSourceParam; });
    factory.insert(QString::fromLatin1(InputSourceEDIDParam::staticMetaObject.className()),
                   [] { return new InputSourceEDIDParam; });
    factory.insert(QString::fromLatin1(outputParas::staticMetaObject.className()), [] { return new outputParas; });
    factory.insert(QString::fromLatin1(MosaicParas::staticMetaObject.className()), [] { return new MosaicParas; });
    factory.insert(QString::fromLatin1(ScalingParas::staticMetaObject.className()), [] { return new ScalingParas; });
    factory.insert(QString::fromLatin1(PipParas::staticMetaObject.className()), [] { return new PipParas; });
    // Starts without any records, so whatever is found in it afterwards was made from the file.
    DeviceSendCardParas loaded;
    SerializeToXML reader;
    QVERIFY(reader.loadXml(&loaded, path, factory));
    // Carries out pending deleteLater calls now, as no event loop runs in this test. If the loaded
    // aggregate still pointed at an object the reader had discarded, the checks below would run
    // into it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(loaded.getVersion(), QStringLiteral("1.0"));
    QVERIFY(loaded.getColorParas() && loaded.getInputParas() && loaded.getOutputParas());
    // The comparison covers IsNeedToSend as well, which was set to true above, so that flag has to
    // survive the file too.
    QCOMPARE(propertyValues(loaded.getColorParas()), propertyValues(full.getColorParas()));
    QCOMPARE(propertyValues(loaded.getSystemParas()), propertyValues(full.getSystemParas()));
    QCOMPARE(propertyValues(loaded.getAudioParas()), propertyValues(full.getAudioParas()));
    QCOMPARE(propertyValues(loaded.getThresholdParas()), propertyValues(full.getThresholdParas()));
    QCOMPARE(propertyValues(loaded.getMirrorFlipParas()), propertyValues(full.getMirrorFlipParas()));
    QCOMPARE(propertyValues(loaded.getOutputParas()), propertyValues(full.getOutputParas()));
    // The output record's own properties do not include its three nested records, so these are
    // compared one by one.
    QCOMPARE(propertyValues(loaded.getOutputParas()->getScalingParas()),
             propertyValues(full.getOutputParas()->getScalingParas()));
    QCOMPARE(propertyValues(loaded.getOutputParas()->getPipParas()), propertyValues(full.getOutputParas()->getPipParas()));
    QCOMPARE(propertyValues(loaded.getOutputParas()->getMosaicParas()),
             propertyValues(full.getOutputParas()->getMosaicParas()));
    QCOMPARE(propertyValues(loaded.getFileDeviceBaseInfo()), propertyValues(full.getFileDeviceBaseInfo()));
    InputSourceParam* back = loaded.getInputParas()->sourceParam(0x10);
    // Stops the test before a missing record is dereferenced.
    QVERIFY(back);
    QCOMPARE(propertyValues(back), propertyValues(dvi));
    QVERIFY(back->edidMap().value(0x11));
    // This includes the horizontal blanking of 160. Loading must therefore restore the blanking,
    // although assigning one EDID record to another does not.
    QCOMPARE(propertyValues(back->edidMap().value(0x11)), propertyValues(dvi->edidMap().value(0x11)));
}

// Supplies main and the application object. The moc output is included below because the class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_krelay_model)
#include "tst_krelay_model.moc"
