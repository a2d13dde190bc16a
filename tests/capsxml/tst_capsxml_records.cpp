// Capability records on their own: property names, order and defaults (they
// are the element names of every capability file), copy assignment, the port
// count flags of sendProperty and the video source input table.

#include "CapabilityMembers.h"
#include "DeviceCapability.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Pairs a factory with an assignment for one record class, so that one test body can run over many
// classes through plain QObject pointers. The tests build records with make, change and read them
// through Qt's property system, and compare the results as name-to-value maps. Operators and
// members that the property system can't reach are exercised by tests that name the class. Each
// test builds its own records, and the table of pairs is constant, so the tests don't depend on
// each other's order.
struct RecordType
{
    // Returns a new record without a parent, so the caller owns it; the tests put it straight into
    // a unique_ptr.
    std::function<QObject*()> make;
    // The target comes first, the source second. Both must really be of the class the pair was
    // made for, because the casts behind it are unchecked.
    std::function<void(QObject*, const QObject*)> assign;
};

// Captures T in two lambdas without state. The static_cast back to T matters: assignment isn't
// virtual, so T's own operator= runs only if the static type at the call is T.
template <typename T>
RecordType recordType()
{
    return {[]() -> QObject* { return new T; },
            [](QObject* to, const QObject* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }};
}

// Maps a class name to its pair. The key must equal the name the meta-object reports, which
// propertiesAndDefaults checks. A class added here gets a copyAssignment row by itself, but its
// defaults row has to be written by hand.
const QMap<QString, RecordType>& recordTypes()
{
    // Built once, on the first call, and shared by reference afterwards. QMap iterates in key
    // order, so the copyAssignment rows come out sorted by name and not as listed here.
    static const QMap<QString, RecordType> types = {
        {"DeviceCapability", recordType<DeviceCapability>()},
        {"sendProperty", recordType<sendProperty>()},
        {"inputProperty", recordType<inputProperty>()},
        {"OutputProperty", recordType<OutputProperty>()},
        {"PresetProperty", recordType<PresetProperty>()},
        {"WindowProperty", recordType<WindowProperty>()},
        {"Osdproperty", recordType<Osdproperty>()},
        {"protocolProperty", recordType<protocolProperty>()},
        {"SystemProperty", recordType<SystemProperty>()},
        {"audioInputProperty", recordType<audioInputProperty>()},
        {"Color", recordType<Color>()},
        {"TemplateProperty", recordType<TemplateProperty>()},
        {"MonitorProperty", recordType<MonitorProperty>()},
        {"LCDProperty", recordType<LCDProperty>()},
        {"VideoProcessProperty", recordType<VideoProcessProperty>()},
        {"ProgramProperty", recordType<ProgramProperty>()},
        {"DVIInput", recordType<DVIInput>()},
        {"CVBSInput", recordType<CVBSInput>()},
        {"HDMIInput", recordType<HDMIInput>()},
        {"SDIInput", recordType<SDIInput>()},
        {"VGAInput", recordType<VGAInput>()},
        {"DualDVIInput", recordType<DualDVIInput>()},
        {"DPInput", recordType<DPInput>()},
        {"DP12Input", recordType<DP12Input>()},
        {"HDMI14Input", recordType<HDMI14Input>()},
        {"HDMI20Input", recordType<HDMI20Input>()},
        {"YPbPrInput", recordType<YPbPrInput>()},
        {"USBInput", recordType<USBInput>()},
        {"HDBaseTInput", recordType<HDBaseTInput>()},
        {"SelfTestCfg", recordType<SelfTestCfg>()},
        {"ResolutionParam", recordType<ResolutionParam>()},
        {"ChannelSwitchEffect", recordType<ChannelSwitchEffect>()},
        {"EffectType", recordType<EffectType>()},
        {"CharacterDiscription", recordType<CharacterDiscription>()},
    };
    return types;
}

// "Name:type:default" tokens; type b(ool), i(nt), d(ouble), s(tring).
QString bools(const QString& names)
{
    // Shorthand for booleans that default to false: "DMX ArtNet" becomes "DMX:b:0 ArtNet:b:0". The
    // result has no space at either end, so callers that append more tokens must supply the
    // separating space themselves.
    QStringList out;
    for (const QString& n : names.split(' ', Qt::SkipEmptyParts))
        out << n + ":b:0";
    return out.join(' ');
}

// Turns the type letter and text of a token into a QVariant of the exact type expected from the
// property. Only "1" counts as true, and a letter other than b, i or d falls through to a string,
// so a mistyped letter shows up as a type mismatch in the test.
QVariant typedValue(const QString& type, const QString& text)
{
    if (type == "b")
        return QVariant(text == "1");
    if (type == "i")
        return QVariant(text.toInt());
    if (type == "d")
        return QVariant(text.toDouble());
    return QVariant(text);
}

// Returns a value that differs from v. Adding the index gives integers with equal defaults
// different results: two zeros at positions 3 and 4 become 14 and 15, so a copy that swaps the two
// fields is noticed. Booleans can only be flipped and thus can't reveal such a swap.
QVariant altered(const QVariant& v, int index)
{
    switch (v.userType()) {
    case QMetaType::Bool: return !v.toBool();
    case QMetaType::Int: return v.toInt() + 11 + index;
    case QMetaType::Double: return v.toDouble() + 1.5;
    case QMetaType::QString: return QString("t%1").arg(index);
    // A property of a type not handled above stays unchanged, which copyAssignment then reports as
    // a value equal to its default. A new property type needs its own case here.
    default: return v;
    }
}

// Lists the properties in declaration order, starting after those of QObject so that objectName is
// left out. The order matters to propertiesAndDefaults, which pairs properties with tokens by
// position.
QList<QMetaProperty> ownProperties(const QObject* o)
{
    QList<QMetaProperty> list;
    const QMetaObject* mo = o->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i)
        list << mo->property(i);
    return list;
}

// Gives every property of the record a value other than the one it had
// before the first write (a port count write also sets its flag).
void alterAll(QObject* o)
{
    // All values are read before the first write. In sendProperty, writing FibreCount (-1 + 11 + 2
    // = 12) also turns EnableFibre on; flipping the flag's current value later would put it back
    // to false, its default. Flipping the value from the snapshot gives true.
    const QList<QMetaProperty> props = ownProperties(o);
    QVariantList before;
    for (const QMetaProperty& p : props)
        before << p.read(o);
    // A failed QVERIFY2 returns from this helper only. The test is marked as failed, but its body
    // carries on with a record that is partly altered.
    for (int i = 0; i < props.size(); ++i)
        QVERIFY2(props[i].write(o, altered(before[i], i)), props[i].name());
}

// Snapshot of the properties by name, for comparing two records or one record at two moments.
// Members that aren't properties, such as ContentPairs or EnableNet, don't appear in it and need
// checks of their own.
QVariantMap values(const QObject* o)
{
    QVariantMap m;
    for (const QMetaProperty& p : ownProperties(o))
        m.insert(p.name(), p.read(o));
    return m;
}

// Flattens the table to one string, in ascending key order, so that a failed QCOMPARE prints both
// tables whole. The key is written in hex without a prefix: key 0x11 with name DVI1, number 1,
// type 0 and width step 2 gives "11:DVI1:1:0:2". An empty table gives an empty string.
QString describe(const QMap<int, VideoSourceInput>& table)
{
    QStringList out;
    for (auto it = table.begin(); it != table.end(); ++it)
        out << QString("%1:%2:%3:%4:%5")
                   .arg(it.key(), 0, 16)
                   .arg(it->name)
                   .arg(it->number)
                   .arg(it->type)
                   .arg(it->widthStep);
    return out.join(' ');
}

// Finds a child record by class name through the member table and returns what the capability's
// pointer holds now. An unknown name gives nullptr, which the caller must check.
QObject* inputRecord(const DeviceCapability& cap, const QString& className)
{
    for (const CapabilityMember& m : kCapabilityMembers) {
        if (className == m.className)
            return m.get(&cap);
    }
    return nullptr;
}

// Writes the three values through the property system, as all the input records have the same
// property names but are reached here only as QObject.
void setInput(DeviceCapability& cap, const QString& className, int number, int type, int widthStep)
{
    QObject* input = inputRecord(cap, className);
    // Leaves the helper before the null pointer is used; the calling test still goes on, with the
    // input at its defaults.
    QVERIFY2(input, qPrintable(className));
    input->setProperty("Number", number);
    input->setProperty("Type", type);
    input->setProperty("WidthStep", widthStep);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot with a partner named with _data
// runs once for each row that the partner adds, and the partner isn't run as a test itself.
class tst_capsxml_records : public QObject
{
    Q_OBJECT

private slots:
    void propertiesAndDefaults_data();
    void propertiesAndDefaults();
    void copyAssignment_data();
    void copyAssignment();
    void constructionChildren();
    void destructionFreesLoadedAndOriginalChildren();
    void modelIdKeepsLow16Bits_data();
    void modelIdKeepsLow16Bits();
    void capabilityAssignment();
    void capabilitySelfAssignment();
    void programPropertyCopiesPairs();
    void characterDescriptionSetters();
    void sendPropertyMethods();
    void sendPropertyCountFlags_data();
    void sendPropertyCountFlags();
    void sendPropertySetterAlwaysSignals();
    void sendPropertyCopyKeepsFlagsAndIsSilent();
    void videoSources_data();
    void videoSources();
    void videoSourcesRebuild();
    void videoSourcesSpillIntoNextBlock();
};

// Each row holds the complete property list of one class as "Name:type:default" tokens. The tokens
// must follow the order of declaration, since the test compares the name lists as sequences:
// adding, renaming or moving a property means editing its row here.
void tst_capsxml_records::propertiesAndDefaults_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("expected");

    // A token that ends in a colon, such as "Name:s:", stands for an empty string default.
    QTest::newRow("DeviceCapability") << "DeviceCapability"
        << "Version:d:4.4 Name:s: ModelID:i:0 DeviceType:i:0 Country:i:0 RestoreFactoryTime:i:6 "
           "IsSupportNameSetting:b:0 IsSupportSetLanguage:b:0 IsSupport0220Address:b:0 "
           "IsSupportUSBAddress:b:0 IsSupportBackupAlone:b:1 IsSupport1300Address:b:0 "
           "IsSupportKrelay:b:1 IsSupportOfflineKrelay:b:1 IsSupportHWVersionFlag:b:0";
    QTest::newRow("sendProperty") << "sendProperty"
        << "SupportScreen:b:0 CoaxialCount:i:-1 FibreCount:i:-1 NetPortCount:i:-1 Rotate:b:0 "
           "Width:i:0 Height:i:0 SendScreenAndSave:b:0 VideoSourceSync:b:0 IsSupportDeviceSplice:b:0 "
           "IsSupportTakeMode:b:0 IsSupportInputSync:b:0 IsSupportLog:b:0 IsSupportOSD:b:0 "
           "IsSupportTakeEffect:b:0 IsCutInputEffect:b:0 EnableFibre:b:0 RealTime:b:0 "
           "SupportTakeEffectType:s: SupportInputEffectType:s:";
    // The leading space in the second literal separates it from the last token that bools returns;
    // without it the two tokens would run together. The + binds tighter than <<, so the joined
    // text is streamed as a single cell.
    QTest::newRow("inputProperty") << "inputProperty"
        << bools("IsSupportEDIDMore IsSupportHotBack AutoSwitchInput ManualSwitchInput SetInput "
                 "Databit8 Databit10 Databit12")
               + " SupportInputSwitch:b:1 IsSupportImageQuality:b:1";
    QTest::newRow("OutputProperty") << "OutputProperty"
        << "OutputCount:i:0 DualDVICount:i:0 " + bools("IsSupportDualDVI IsSupportImageQuality SyncAdjustResolution");
    // The thirteen input records share the same three properties and defaults, so one loop writes
    // their rows. WidthStep starts at 1, not 0.
    for (const char* input : {"DVIInput", "CVBSInput", "HDMIInput", "SDIInput", "VGAInput", "DualDVIInput",
                              "DPInput", "DP12Input", "HDMI14Input", "HDMI20Input", "YPbPrInput", "USBInput",
                              "HDBaseTInput"})
        QTest::newRow(input) << input << "Number:i:0 Type:i:0 WidthStep:i:1";
    QTest::newRow("PresetProperty") << "PresetProperty"
        << "PresetCount:i:0 IsSupportOutputSplice:b:0 IsSupportAutoPlay:b:0";
    QTest::newRow("WindowProperty") << "WindowProperty"
        << "WindowCount:i:0 " + bools("IsImageQuality IsRotation IsTransparent IsLockSync")
               + " IsWindowCountOfDP:i:0 " + bools("IsInputSwitch IsInputCut IsBorder");
    QTest::newRow("Osdproperty") << "Osdproperty" << "OSDTotalCount:i:0 IsSupportEditAgainOfText:b:0";
    QTest::newRow("protocolProperty") << "protocolProperty" << bools("DMX ArtNet IPSetting");
    QTest::newRow("SystemProperty") << "SystemProperty"
        << bools("GenLock SmartGrey DeInterlace Denoise3D ADCAuto VGAAuto Display3D LeftFirst3D "
                 "ZeroFrameDelay MirrorMode");
    QTest::newRow("audioInputProperty") << "audioInputProperty"
        << bools("AudioInput HDMIAudio OutlineAudio EnableDisable Volume");
    QTest::newRow("Color") << "Color"
        << bools("Brightness Hue Saturation Contrast Sharpness")
               + " Sharpnessmin:i:0 Sharpnessmax:i:0 Sharpnessdefault:i:0";
    QTest::newRow("TemplateProperty") << "TemplateProperty" << "IsSupport:b:0 Number:i:0";
    QTest::newRow("MonitorProperty") << "MonitorProperty" << bools("Temperature Voltage");
    QTest::newRow("LCDProperty") << "LCDProperty" << bools("BrightnessAdjust Lock ReturnTime");
    QTest::newRow("VideoProcessProperty") << "VideoProcessProperty"
        << bools("AChannel ApplyMainSetToAllInput BChannel ABLayout ABSwap ChannelBOpacity Mosaic "
                 "ChannelSwitchEffect AverageMosaic");
    QTest::newRow("ProgramProperty") << "ProgramProperty" << "Content:s:";
    QTest::newRow("SelfTestCfg") << "SelfTestCfg"
        << "IsSupportTestProperty:b:0 Spacing:i:4 Brightness:i:2 Speed:i:2 "
               + bools("IsSupportSpacing IsSupportBrighting IsSupportSpeed IsSupportBlack IsSupportRed "
                       "IsSupportGreen IsSupportBlue IsSupportWhite IsSupportMorecolor_H IsSupportMorecolor_V "
                       "IsSupportBlack_white IsSupportRedgradient_H IsSupportGreengradient_H "
                       "IsSupportBluegradient_H IsSupportWhitegradient_H IsSupportRedgradient_V "
                       "IsSupportGreengradient_V IsSupportBluegradient_V IsSupportWhitegradient_V "
                       "IsSupportLine_H IsSupportLine_V IsSupportSlash_L IsSupportSlash_R IsSupportGrid "
                       "IsSupportGridoblique IsSupportlock");
    QTest::newRow("ResolutionParam") << "ResolutionParam"
        << "Resolution:s: RefresRate:s: hBlankPix:i:100 vBlankPix:i:40 minWidthResolution:i:800 "
           "minHeightResolution:i:600 maxWidthResolution:i:3840 maxHeightResolution:i:1920";
    QTest::newRow("ChannelSwitchEffect") << "ChannelSwitchEffect"
        << bools("IsSupportChannel_Off IsSupportChannel_Cut IsSupportChannel_Fade IsSupportChannel_Popup "
                 "IsSupportChannel_CenterMin IsSupportChannel_CenterMax IsSupportChannel_LeftMin "
                 "IsSupportChannel_LeftMax");
    {
        // These are integers that default to 0, so bools can't be used and the tokens are put
        // together here.
        QStringList effects;
        for (const char* e : {"FadeInFadeOut", "UpperLeftFlyIn", "LeftFlyIn", "DownLeftFlyIn", "BottomFlyIn",
                              "TopFlyIn", "DownRightFlyIn", "UpperRightFlyIn", "RightFlyIn", "LeftRightExtension",
                              "UpDownExtension", "ZoomIn", "UpperLeftCutIn", "LeftCutIn", "DownLeftCutIn",
                              "BottomCutIn", "TopCutIn", "DownRightCutIn", "UpperRightCutIn", "RightCutIn",
                              "CutIn", "windowShade"})
            effects << QString(e) + ":i:0";
        QTest::newRow("EffectType") << "EffectType" << effects.join(' ');
    }
    QTest::newRow("CharacterDiscription") << "CharacterDiscription"
        << "threshold:i:10 nameFontPointSize:i:9 charWidth:i:14 charHeight:i:24 charByteSequenceType:i:4 "
           "highLowBitsType:i:3 byteDataType:i:0";
}

void tst_capsxml_records::propertiesAndDefaults()
{
    QFETCH(QString, className);
    QFETCH(QString, expected);

    QVERIFY(recordTypes().contains(className));
    std::unique_ptr<QObject> record(recordTypes().value(className).make());
    QCOMPARE(record->metaObject()->className(), className.toLatin1().constData());
    // Direct derivation from QObject is required: with a class in between, ownProperties would
    // list that class's properties as well.
    QCOMPARE(record->metaObject()->superClass(), &QObject::staticMetaObject);
    QVERIFY(record->objectName().isEmpty());
    QVERIFY(!record->parent());

    const QStringList tokens = expected.split(' ', Qt::SkipEmptyParts);
    const QList<QMetaProperty> props = ownProperties(record.get());
    QStringList actualNames, expectedNames;
    for (const QMetaProperty& p : props)
        actualNames << p.name();
    for (const QString& t : tokens)
        expectedNames << t.section(':', 0, 0);
    // Besides checking the names, this makes the loop below sound: once the lists are equal,
    // props[i] exists for each token and belongs to it.
    QCOMPARE(actualNames, expectedNames);

    for (int i = 0; i < tokens.size(); ++i) {
        // Section 1 is the type letter and everything from section 2 on is the default, so
        // "Version:d:4.4" is read as the double 4.4.
        const QVariant want = typedValue(tokens[i].section(':', 1, 1), tokens[i].section(':', 2));
        const QVariant got = props[i].read(record.get());
        QVERIFY2(props[i].isWritable(), props[i].name());
        // The type is compared on its own first, because QVariant equality may convert between
        // number types and let an int 0 pass for a double 0.
        QVERIFY2(got.userType() == want.userType(), props[i].name());
        QVERIFY2(got == want, qPrintable(QString("%1: %2 != %3").arg(props[i].name(), got.toString(), want.toString())));
    }
}

// Takes the rows from the type table. DeviceCapability is left out because its assignment also
// involves child records and the video source table; capabilityAssignment covers it.
void tst_capsxml_records::copyAssignment_data()
{
    QTest::addColumn<QString>("className");
    for (auto it = recordTypes().begin(); it != recordTypes().end(); ++it) {
        if (it.key() != "DeviceCapability")
            QTest::newRow(qPrintable(it.key())) << it.key();
    }
}

void tst_capsxml_records::copyAssignment()
{
    QFETCH(QString, className);
    const RecordType type = recordTypes().value(className);
    std::unique_ptr<QObject> source(type.make());
    std::unique_ptr<QObject> target(type.make());
    const QVariantMap defaults = values(target.get());

    alterAll(source.get());
    const QVariantMap changed = values(source.get());
    // Makes sure the source differs from the defaults in every property. Otherwise a property that
    // operator= forgets could still look equal afterwards.
    for (auto it = changed.begin(); it != changed.end(); ++it)
        QVERIFY2(it.value() != defaults.value(it.key()), qPrintable(it.key()));

    // The target must take on all the values while the source keeps its own.
    type.assign(target.get(), source.get());
    QCOMPARE(values(target.get()), changed);
    QCOMPARE(values(source.get()), changed);

    // Self-assignment must leave the record as it was.
    type.assign(source.get(), source.get());
    QCOMPARE(values(source.get()), changed);
}

// Ties the constructor to kCapabilityMembers: a new capability has one child per entry, in the
// order of the table, and each entry's getter returns that same child. A member added to the class
// but not to the table, or created in another order, fails here.
void tst_capsxml_records::constructionChildren()
{
    DeviceCapability cap;
    const QObjectList children = cap.children();
    QCOMPARE(children.size(), int(std::size(kCapabilityMembers)));
    for (int i = 0; i < children.size(); ++i) {
        const CapabilityMember& m = kCapabilityMembers[i];
        QCOMPARE(children[i]->metaObject()->className(), m.className);
        // Records made by the constructor carry no object name, unlike the loaded child that the
        // destruction test below names after its class.
        QVERIFY2(children[i]->objectName().isEmpty(), m.className);
        QVERIFY2(m.get(&cap) == children[i], m.className);
    }
    // The table stays empty until initDataForVideoSourceInput is called.
    QVERIFY(cap.m_videoSourceInputs.isEmpty());
}

// Plays through the replacement of a child by a loaded one. The member pointer moves to the new
// record, but the old one remains a child of the capability, so both must go with it, each exactly
// once.
void tst_capsxml_records::destructionFreesLoadedAndOriginalChildren()
{
    auto* cap = new DeviceCapability;
    // QPointer turns null when its object is destroyed, so the check after the delete doesn't
    // touch freed memory.
    QPointer<QObject> original = cap->m_dviInput;
    auto* loaded = new DVIInput;
    loaded->setObjectName("DVIInput");
    // The parent is what gives the capability ownership; storing the pointer in m_dviInput alone
    // wouldn't.
    loaded->setParent(cap);
    cap->m_dviInput = loaded;
    QPointer<QObject> loadedGuard = loaded;

    delete cap; // ASan reports a double free if the loaded child is freed twice
    QVERIFY(original.isNull());
    QVERIFY(loadedGuard.isNull());
}

// A written model ID is reduced modulo 65536: 70000 - 65536 = 4464, 65536 gives 0, and -1 gives
// 65535.
void tst_capsxml_records::modelIdKeepsLow16Bits_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("read");
    QTest::newRow("70000") << 70000 << 4464;
    QTest::newRow("65535") << 65535 << 65535;
    QTest::newRow("65536") << 65536 << 0;
    QTest::newRow("0x6106") << 0x6106 << 24838;
    QTest::newRow("-1") << -1 << 65535;
}

void tst_capsxml_records::modelIdKeepsLow16Bits()
{
    QFETCH(int, written);
    QFETCH(int, read);
    DeviceCapability cap;
    QVERIFY(cap.setProperty("ModelID", written));
    const QVariant v = cap.property("ModelID");
    // The property still reads back as an int, and the value is never negative, as the -1 row
    // shows.
    QCOMPARE(v.userType(), int(QMetaType::Int));
    QCOMPARE(v.toInt(), read);
    QCOMPARE(int(cap.ModelID), read);
}

// Assignment between capabilities must copy values into the child records the target already has.
// Its child pointers, their parent and their number stay the same, so pointers held by others
// remain valid.
void tst_capsxml_records::capabilityAssignment()
{
    DeviceCapability source;
    alterAll(&source);
    source.setProperty("ModelID", 0x1103);
    for (const CapabilityMember& m : kCapabilityMembers)
        alterAll(m.get(&source));
    // ContentPairs isn't a property, so alterAll didn't touch it. The same holds for EnableNet,
    // which the setter on the next line turns on.
    source.m_programProperty->ContentPairs = {{"MCU", "04000000"}};
    source.m_sendProperty->setNetCount(4);
    // Two inputs of type 0 are known to produce table entries, so the source table can't be empty
    // and the comparison below has something to compare.
    source.m_dviInput->Number = 2;
    source.m_dviInput->Type = 0;
    source.initDataForVideoSourceInput();
    QVERIFY(!source.m_videoSourceInputs.isEmpty());

    DeviceCapability target;
    // Values unlike both the defaults and the source (alterAll gave it "t1" and 14), so an
    // assignment that skips these fields is seen.
    target.Name = "kept?";
    target.DeviceType = 9;
    // Remembers the child pointers before the assignment, to show afterwards that they weren't
    // replaced.
    QList<QObject*> ownChildren;
    for (const CapabilityMember& m : kCapabilityMembers)
        ownChildren << m.get(&target);

    target = source;

    QCOMPARE(values(&target), values(&source));
    QCOMPARE(target.Name, source.Name);
    QCOMPARE(target.DeviceType, source.DeviceType);
    QCOMPARE(target.modelID(), 0x1103);
    QCOMPARE(describe(target.m_videoSourceInputs), describe(source.m_videoSourceInputs));
    QCOMPARE(target.children().size(), int(std::size(kCapabilityMembers)));
    for (int i = 0; i < int(std::size(kCapabilityMembers)); ++i) {
        const CapabilityMember& m = kCapabilityMembers[i];
        QObject* child = m.get(&target);
        QVERIFY2(child == ownChildren[i], m.className);
        QVERIFY2(child->parent() == &target, m.className);
        QVERIFY2(values(child) == values(m.get(&source)), m.className);
    }
    // The values comparison above doesn't see the pairs or EnableNet, so they are compared
    // directly.
    QCOMPARE(target.m_programProperty->ContentPairs, source.m_programProperty->ContentPairs);
    QVERIFY(target.m_sendProperty->EnableNet);
    QCOMPARE(target.m_sendProperty->getNetCount(), 4);
}

void tst_capsxml_records::capabilitySelfAssignment()
{
    DeviceCapability cap;
    alterAll(&cap);
    alterAll(cap.m_hdmiInput);
    cap.initDataForVideoSourceInput();
    const QVariantMap before = values(&cap);
    const QVariantMap hdmiBefore = values(cap.m_hdmiInput);
    const QString tableBefore = describe(cap.m_videoSourceInputs);
    QObject* hdmi = cap.m_hdmiInput;

    // Assigning through a reference hands operator= the object's own address as its source. Own
    // values, child values, the child pointer and the source table must all survive it, which an
    // operator= that cleared before copying would break.
    DeviceCapability& self = cap;
    cap = self;

    QCOMPARE(values(&cap), before);
    QVERIFY(cap.m_hdmiInput == hdmi);
    QCOMPARE(values(cap.m_hdmiInput), hdmiBefore);
    QCOMPARE(describe(cap.m_videoSourceInputs), tableBefore);
}

void tst_capsxml_records::programPropertyCopiesPairs()
{
    ProgramProperty source;
    source.Content = "MCU#04000000|FPGA#04100000";
    source.ContentPairs = {{"MCU", "04000000"}, {"FPGA", "04100000"}};
    ProgramProperty target;
    // An entry that must disappear: the copy replaces the target's pairs and doesn't merge into
    // them.
    target.ContentPairs = {{"old", "pair"}};
    target = source;
    QCOMPARE(target.Content, source.Content);
    QCOMPARE(target.ContentPairs, source.ContentPairs);
}

void tst_capsxml_records::characterDescriptionSetters()
{
    CharacterDiscription c;
    c.setCharByteSequenceType(1);
    c.setHighLowBitsType(2);
    c.setByteDataType(5);
    // The property and the setter reach the same field, so this write replaces the 5 set just
    // before.
    QVERIFY(c.setProperty("byteDataType", 6));
    QCOMPARE(c.charByteSequenceType, 1);
    QCOMPARE(c.highLowBitsType, 2);
    QCOMPARE(c.byteDataType, 6);
}

// Fixes the names and order of the signals and slots. Starting at methodOffset leaves out those
// inherited from QObject; the three signals come first, so the first slot is at offset 3.
void tst_capsxml_records::sendPropertyMethods()
{
    const QMetaObject& mo = sendProperty::staticMetaObject;
    QStringList methods;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        methods << QString::fromLatin1(mo.method(i).methodSignature());
    QCOMPARE(methods, QStringList({"NetCountChanged()", "CoaxialCountChanged()", "FibreCountChanged()",
                                   "slotNetCount()", "slotCoaxialCount()", "slotFibreCount()"}));
    QCOMPARE(mo.method(mo.methodOffset()).methodType(), QMetaMethod::Signal);
    QCOMPARE(mo.method(mo.methodOffset() + 3).methodType(), QMetaMethod::Slot);

    const auto notifyOf = [&](const char* name) {
        return QString::fromLatin1(mo.property(mo.indexOfProperty(name)).notifySignal().name());
    };
    // The property is called NetPortCount, while its signal and accessors say NetCount; code that
    // connects by name has to use the right one.
    QCOMPARE(notifyOf("NetPortCount"), QString("NetCountChanged"));
    QCOMPARE(notifyOf("CoaxialCount"), QString("CoaxialCountChanged"));
    QCOMPARE(notifyOf("FibreCount"), QString("FibreCountChanged"));
}

// A count of -1 means the port kind is absent and its flag is false. Zero still sets the flag, as
// the "net 0" row shows, and a count affects only the flag of its own kind.
void tst_capsxml_records::sendPropertyCountFlags_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("net");
    QTest::addColumn<bool>("coaxial");
    QTest::addColumn<bool>("fibre");
    QTest::newRow("net 4") << "NetPortCount" << 4 << true << false << false;
    QTest::newRow("net 0") << "NetPortCount" << 0 << true << false << false;
    QTest::newRow("net -1") << "NetPortCount" << -1 << false << false << false;
    QTest::newRow("coaxial 2") << "CoaxialCount" << 2 << false << true << false;
    QTest::newRow("fibre 4") << "FibreCount" << 4 << false << false << true;
    QTest::newRow("fibre -1") << "FibreCount" << -1 << false << false << false;
}

void tst_capsxml_records::sendPropertyCountFlags()
{
    QFETCH(QString, count);
    QFETCH(int, value);
    QFETCH(bool, net);
    QFETCH(bool, coaxial);
    QFETCH(bool, fibre);

    sendProperty send;
    QVERIFY(!send.EnableNet && !send.EnableCoaxial && !send.EnableFibre);
    // Writing by name must go through the setter, since that is where the flag is updated; a
    // property bound straight to the field would leave it false.
    QVERIFY(send.setProperty(count.toLatin1().constData(), value));
    QCOMPARE(send.property(count.toLatin1().constData()).toInt(), value);
    QCOMPARE(send.EnableNet, net);
    QCOMPARE(send.EnableCoaxial, coaxial);
    QCOMPARE(send.EnableFibre, fibre);

    // A count that falls back to -1 clears its flag again.
    QVERIFY(send.setProperty(count.toLatin1().constData(), -1));
    QVERIFY(!send.EnableNet && !send.EnableCoaxial && !send.EnableFibre);

    // The flag written on its own stays until the next count write.
    send.setProperty("EnableFibre", true);
    QVERIFY(send.EnableFibre);
    send.setFibreCount(-1);
    QVERIFY(!send.EnableFibre);
}

// The setters signal on each call, even if the value is the same. The usual early return for an
// unchanged value would break this test.
void tst_capsxml_records::sendPropertySetterAlwaysSignals()
{
    sendProperty send;
    QSignalSpy net(&send, &sendProperty::NetCountChanged);
    QSignalSpy coaxial(&send, &sendProperty::CoaxialCountChanged);
    QSignalSpy fibre(&send, &sendProperty::FibreCountChanged);

    send.setCoaxialCount(-1); // unchanged value
    send.setCoaxialCount(-1);
    QCOMPARE(coaxial.count(), 2);
    send.setNetCount(4);
    send.setNetCount(4);
    QCOMPARE(net.count(), 2);
    // A write through the property system signals as well, here with the value the count already
    // had.
    QVERIFY(send.setProperty("FibreCount", -1));
    QCOMPARE(fibre.count(), 1);
    QCOMPARE(coaxial.count(), 2);
}

// The source holds combinations that the setters wouldn't leave behind: a fibre count of 2 with
// its flag off and a coaxial count of -1 with its flag on. An operator= built on the setters would
// change both flags and emit signals.
void tst_capsxml_records::sendPropertyCopyKeepsFlagsAndIsSilent()
{
    sendProperty source;
    source.setNetCount(8);
    source.setFibreCount(2);
    source.EnableFibre = false; // flags are copied as they stand, not recomputed
    source.EnableCoaxial = true;

    sendProperty target;
    QSignalSpy net(&target, &sendProperty::NetCountChanged);
    QSignalSpy coaxial(&target, &sendProperty::CoaxialCountChanged);
    QSignalSpy fibre(&target, &sendProperty::FibreCountChanged);
    target = source;

    // The spies were attached before the assignment, and counts can't be negative, so a zero sum
    // means that none of the three signals fired.
    QCOMPARE(net.count() + coaxial.count() + fibre.count(), 0);
    QCOMPARE(target.getNetCount(), 8);
    QCOMPARE(target.getFibreCount(), 2);
    QCOMPARE(target.getCoaxialCount(), -1);
    QVERIFY(target.EnableNet);
    QVERIFY(target.EnableCoaxial);
    QVERIFY(!target.EnableFibre);
}

void tst_capsxml_records::videoSources_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");

    // With type 0 and more than one input, each gets an entry of its own with number 1, counted
    // from base + 1: for DVI at 0x10 these are 0x11 to 0x13. The base code itself stays unused.
    QTest::newRow("DVI 3 separate") << "DVIInput" << 3 << 0 << "11:DVI1:1:0:2 12:DVI2:1:0:2 13:DVI3:1:0:2";
    // A single input takes the base code and the bare name, without a digit.
    QTest::newRow("DVI 1, type 0") << "DVIInput" << 1 << 0 << "10:DVI:1:0:2";
    QTest::newRow("DVI 1, type 2") << "DVIInput" << 1 << 2 << "10:DVI:1:2:2";
    // Type 1 gives one entry at the base code that carries the count itself, even when the count
    // is 0.
    QTest::newRow("HDMI type 1, none") << "HDMIInput" << 0 << 1 << "a0:HDMI:0:1:2";
    QTest::newRow("HDMI type 1, 4") << "HDMIInput" << 4 << 1 << "a0:HDMI:4:1:2";
    // Type 2 with several inputs adds nothing, though a single input of type 2 does get an entry,
    // as the DVI row above shows.
    QTest::newRow("type 2, 3") << "SDIInput" << 3 << 2 << "";
    QTest::newRow("type 0, none") << "SDIInput" << 0 << 0 << "";
    QTest::newRow("VGA 2") << "VGAInput" << 2 << 0 << "1:VGA1:1:0:2 2:VGA2:1:0:2";
    // The index is appended directly to the name, so the first DP1.2 input reads "DP1.21".
    QTest::newRow("DP1.2 2") << "DP12Input" << 2 << 0 << "31:DP1.21:1:0:2 32:DP1.22:1:0:2";
    // One source of every kind sits at the kind's base code.
    const QList<QPair<QString, QString>> kinds = {
        {"DVIInput", "10:DVI"},        {"CVBSInput", "70:CVBS"},     {"HDMIInput", "a0:HDMI"},
        {"SDIInput", "40:SDI"},        {"VGAInput", "0:VGA"},        {"DualDVIInput", "50:DualDVI"},
        {"DPInput", "90:DP"},          {"DP12Input", "30:DP1.2"},    {"HDMI14Input", "60:HDMI1.4"},
        {"HDMI20Input", "20:HDMI2.0"}, {"YPbPrInput", "80:YPbPr"},   {"USBInput", "b0:USB"},
        {"HDBaseTInput", "c0:HDBaseT"}};
    // Number 1, type 1 and the test's fixed width step of 2 complete the expected text, for
    // example "10:DVI" + ":1:1:2".
    for (const auto& k : kinds)
        QTest::newRow(qPrintable("base " + k.first)) << k.first << 1 << 1 << k.second + ":1:1:2";
}

void tst_capsxml_records::videoSources()
{
    QFETCH(QString, input);
    QFETCH(int, number);
    QFETCH(int, type);
    QFETCH(QString, expected);

    DeviceCapability cap;
    setInput(cap, input, number, type, 2);
    cap.initDataForVideoSourceInput();
    QCOMPARE(describe(cap.m_videoSourceInputs), expected);
    // A second call with unchanged inputs must give the same table. The other input records stay
    // at number 0 and type 0, which add nothing, so only the chosen input shows up.
    cap.initDataForVideoSourceInput();
    QCOMPARE(describe(cap.m_videoSourceInputs), expected);
}

// The table isn't cleared between calls: after going from three DVI inputs to one, the new entry
// at 0x10 joins those still held at 0x11 to 0x13. Code that lowers a count can't expect the
// earlier entries to vanish.
void tst_capsxml_records::videoSourcesRebuild()
{
    DeviceCapability cap;
    setInput(cap, "DVIInput", 3, 0, 1);
    cap.initDataForVideoSourceInput();
    setInput(cap, "DVIInput", 1, 0, 1);
    cap.initDataForVideoSourceInput();
    QCOMPARE(describe(cap.m_videoSourceInputs), QString("10:DVI:1:0:1 11:DVI1:1:0:1 12:DVI2:1:0:1 13:DVI3:1:0:1"));
}

// Blocks are 16 codes wide but not enforced. Seventeen DVI inputs take 0x11 to 0x21 (0x10 + 17),
// which runs over HDMI2.0's base code 0x20, where DVI16 is overwritten. That leaves 16 DVI entries
// and one HDMI2.0, 17 in all.
void tst_capsxml_records::videoSourcesSpillIntoNextBlock()
{
    DeviceCapability cap;
    setInput(cap, "DVIInput", 17, 0, 1);
    setInput(cap, "HDMI20Input", 1, 1, 4);
    cap.initDataForVideoSourceInput();
    QCOMPARE(cap.m_videoSourceInputs.size(), 17);
    QCOMPARE(cap.m_videoSourceInputs.value(0x1F).name, QString("DVI15"));
    QCOMPARE(cap.m_videoSourceInputs.value(0x20).name, QString("HDMI2.0")); // visited later, wins
    QCOMPARE(cap.m_videoSourceInputs.value(0x21).name, QString("DVI17"));
}

// Supplies a main that needs no display. The moc include after it is required because the test
// class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(tst_capsxml_records)
#include "tst_capsxml_records.moc"
