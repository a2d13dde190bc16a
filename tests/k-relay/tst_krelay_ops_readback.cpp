// Every setting that changes what a video processor holds, read back: the
// setting is queued as the program queues it, the rig's memory must hold
// what was written, and a refresh into a fresh aggregate of the same device
// must find the same values there. The processor on COM6 is described with
// colour, 3D, zero frame delay, mirror, hot backup and optical ports on, so
// that the refresh reads all of them.

#include "KRelayAdapterRest.h"
#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "AudioParas.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "FnParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayEdidCodec.h"
#include "KRelayGlobals.h"
#include "MirrorFlipParas.h"
#include "MosaicParas.h"
#include "PaxServerMessageProxy.h"
#include "PipParas.h"
#include "ScalingParas.h"
#include "SendCardAccessorEDID.h"
#include "SendCardforKrelayAccessor.h"
#include "SourceBackup.h"
#include "UDiskParas.h"
#include "colorParas.h"
#include "controlParas.h"
#include "inputParas.h"
#include "outputParas.h"
#include "propertyParas.h"
#include "selfTestParas.h"
#include "sourceParas.h"
#include "systemParas.h"
#include "templateParas.h"
#include "thresholdParas.h"

#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>

using namespace krelay;

using namespace KRelayTest;

namespace {

constexpr quint32 Block = 0x02200000;
constexpr quint32 EdidWindow = 0x08000000;
// The two devices the rows run on: Vp is the port with the extended description, Old the one for
// the rows marked as the older form.
const QString Vp = QStringLiteral("COM6");
const QString Old = QStringLiteral("COM5");

using Prepare = std::function<void(ST_AdapterSetting&, DeviceSendCardParas*)>;
using Reading = std::function<QString(DeviceSendCardParas*)>;

// Turns mixed values into one comparable text by QVariant's own conversion: a bool becomes true or
// false, a whole double loses its fraction. join({true, 33, 0}) is "true,33,0" and join({75.0,
// -5.0}) is "75,-5".
QString join(std::initializer_list<QVariant> values)
{
    QStringList out;
    for (const QVariant& v : values)
        out.append(v.toString());
    return out.join(QLatin1Char(','));
}

// The shipped 16-port description with the features whose state the refresh reads.
QString describedFolder(const QTemporaryDir& dir)
{
    // Copies the XML descriptions into dir and extends one of them by plain text replacement. An
    // empty string means a file could not be read or fully written. A marker that is missing from
    // the text changes nothing and raises no error, so initTestCase() checks the parsed capability
    // afterwards.
    QDir source(descriptionFolder());
    for (const QString& name : source.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        QFile in(source.filePath(name));
        if (!in.open(QIODevice::ReadOnly))
            return QString();
        QByteArray text = in.readAll();
        if (name == QLatin1String("VideoProcessor_6116.xml")) {
            text.replace("<NetPortCount>16</NetPortCount>", "<NetPortCount>16</NetPortCount>\n  <FibreCount>2</FibreCount>");
            text.replace("<SetInput>true</SetInput>", "<SetInput>true</SetInput>\n  <IsSupportHotBack>true</IsSupportHotBack>");
            text.replace("</DeviceCapability>", R"(
 <SystemProperty>
  <SmartGrey>true</SmartGrey><DeInterlace>true</DeInterlace><Denoise3D>true</Denoise3D>
  <Display3D>true</Display3D><LeftFirst3D>true</LeftFirst3D><ZeroFrameDelay>true</ZeroFrameDelay>
  <MirrorMode>true</MirrorMode>
 </SystemProperty>
 <VideoProcessProperty><ChannelSwitchEffect>true</ChannelSwitchEffect></VideoProcessProperty>
 <Color>
  <Brightness>true</Brightness><Hue>true</Hue><Saturation>true</Saturation><Contrast>true</Contrast>
  <Sharpness>true</Sharpness>
 </Color>
</DeviceCapability>)");
        }
        QFile out(dir.filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            return QString();
    }
    return dir.path();
}

// One setting and its two checks. prepare fills the setting, and often the device's aggregate,
// before it is queued; address and bytes are compared with the rig's memory; read turns an
// aggregate into text that must equal expected after a refresh. Empty bytes mean that a write
// beginning at address is enough.
struct Row
{
    const char* name;
    QString port;
    enum_TagApply tag;
    Prepare prepare;
    Reading read;
    QString expected;
    quint32 address; // the rig must hold `bytes` there
    QByteArray bytes;
};

} // namespace

Q_DECLARE_METATYPE(Prepare)
Q_DECLARE_METATYPE(Reading)

class tst_krelay_ops_readback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void writtenThenReadIntoAFreshAggregate_data();
    void writtenThenReadIntoAFreshAggregate();
    void applyThenReadIntoAFreshAggregate();

private:
    DeviceSendCardParas* paras(const QString& port) const { return m_map.value(port).value(0); }
    // Queues one setting; the worker's ends.
    QList<bool> queue(const QString& port, enum_TagApply tag, DeviceSendCardParas* target, const Prepare& prepare);
    DeviceSendCardParas* refreshedCopy(const QString& port);
    // Nothing more can come: no setting queued or running, no delayed step of
    // the accessors, no EDID operation, no request out on the link.
    bool idle() const;

    Environment m_env;
    QTemporaryDir m_descriptionDir;
    Descriptions m_descriptions;
    ProgramFolder m_folder;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    DeviceDataAdapterForKrelay::ParasMap m_map;
    // The fresh aggregates live as long as the accessor may point at them.
    std::vector<std::unique_ptr<DeviceSendCardParas>> m_fresh;
};

void tst_krelay_ops_readback::initTestCase()
{
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<ST_AdapterSetting>();
    QVERIFY(m_env.setUp(0.05));
    const QString folder = describedFolder(m_descriptionDir);
    QVERIFY(!folder.isEmpty());
    const auto capabilities = m_descriptions.load(folder);
    QVERIFY(m_folder.create(krelayRigText()));
    KRelayGlobals::setOnline(true);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(capabilities);
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    // startServer() is not called in this program; the link is set up with true as its second
    // argument. The spy is created first because the connection may complete inside the call.
    m_adapter->initServerLink(m_folder.serverPath(), true);
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    m_adapter->getDeviceSendCardParasMap(m_map);
    for (const QString& port : {Vp, Old})
        QVERIFY2(paras(port) && paras(port)->getDeviceCapability(), qPrintable(port));
    const DeviceCapability* cap = paras(Vp)->getDeviceCapability();
    // Proves that the text added by describedFolder() was found and parsed. Without this a marker
    // that no longer matches would show up much later, as rows whose values the refresh did not
    // read.
    QVERIFY(cap->m_systemProperty && cap->m_systemProperty->MirrorMode && cap->m_color && cap->m_inputProperty
            && cap->m_inputProperty->IsSupportHotBack);
}

void tst_krelay_ops_readback::cleanupTestCase()
{
    // The adapter goes first, since it may still point at a refreshed aggregate; then the fresh
    // ones and the aggregates of the map are freed, and the server is stopped.
    DeviceDataAdapterForKrelay::deleteInstance();
    m_fresh.clear();
    for (auto& port : m_map)
        qDeleteAll(port);
    m_folder.killServers();
}

void tst_krelay_ops_readback::cleanup()
{
    clearFaults();
}

bool tst_krelay_ops_readback::idle() const
{
    return KRelayTest::adapterAtRest(m_adapter);
}

// Queues one setting and returns the success flag of each end the worker reports. An empty list
// stands for a refused setting, no end within 30 seconds, or a worker that did not come to rest,
// so comparing with {true} catches those as well as a failed or a doubled end.
QList<bool> tst_krelay_ops_readback::queue(const QString& port, enum_TagApply tag, DeviceSendCardParas* target,
                                           const Prepare& prepare)
{
    DeviceSendCardParas* p = paras(port);
    ST_AdapterSetting setting;
    setting.m_eTagApply = tag;
    setting.m_eRollbackType = Rollback_None;
    // The operation is given target, while prepare gets the port's own aggregate p. For a write
    // both are the same; a refresh passes a fresh target, with the device's base information still
    // taken from p.
    setting.m_pDeviceParas = target;
    setting.m_device = p->getDeviceBaseInfo();
    if (prepare)
        prepare(setting, p);
    QList<bool> ends;
    clearRequestLog();
    QSignalSpy spy(m_adapter->getSettingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    if (!m_adapter->queueAdapterSetting(setting) || !spy.wait(30000))
        return ends;
    // The first end ended the wait above; resting before the list is built lets a second one be
    // recorded too.
    if (!idle()) {
        qWarning("the setting never came to rest");
        return ends;
    }
    for (const QList<QVariant>& e : qAsConst(spy))
        ends.append(e.at(1).toBool());
    return ends;
}

void tst_krelay_ops_readback::writtenThenReadIntoAFreshAggregate_data()
{
    // The rows share the devices and run in this order, and some build on the ones before. The
    // main source is set to 0x20 = 32, then the sub source to 0x30 = 48, so that row expects 32,48
    // and the swap after it 48,32. A new row that changes such a value belongs where later ones do
    // not rely on it.
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("tag");
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<Reading>("read");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("bytes");

    // The helpers capture by value because the rows run after this function has returned; a
    // reference to a local would dangle by then. value() fills m_iValue alone, flag() m_bValue
    // alone.
    const auto value = [](int v) { return Prepare([v](ST_AdapterSetting& s, DeviceSendCardParas*) { s.m_iValue = v; }); };
    const auto flag = [](bool v) { return Prepare([v](ST_AdapterSetting& s, DeviceSendCardParas*) { s.m_bValue = v; }); };
    const auto b = [](const char* hex) { return QByteArray::fromHex(hex); };
    using Field = std::function<QVariant(DeviceSendCardParas*)>;
    const auto field = [](Field f) { return Reading([f](DeviceSendCardParas* p) { return f(p).toString(); }); };
    // get is a plain function pointer, so the lambdas passed in the rows must not capture
    // anything. The result is text by way of QVariant, so true is compared as "true" and 3 as "3".
    const auto sys = [field](QVariant (*get)(const systemParas*)) {
        return field([get](DeviceSendCardParas* p) { return get(p->getSystemParas()); });
    };
    const auto usb = [field](QVariant (*get)(const UDiskParas*)) {
        return field([get](DeviceSendCardParas* p) { return get(p->getUDiskParas()); });
    };
    const Reading sources = [](DeviceSendCardParas* p) {
        return join({p->getControlParas()->getMainScreenSource(), p->getControlParas()->getBackScreenSource()});
    };
    // Decimal text, so 0x10 is expected as 16. The older form need not read back the number
    // queued: DVI select queues 0x01, leaves 5a01 in the register and is read as 64.
    const Reading main = [](DeviceSendCardParas* p) { return QString::number(p->getControlParas()->getMainScreenSource()); };
    const Reading audio = [](DeviceSendCardParas* p) {
        return join({p->getAudioParas()->isAudioOpen(), int(p->getAudioParas()->getVolume()), p->getAudioParas()->getVoiceMode()});
    };
    // Mode, input cut, window, then the apply-to-others flag. The row that sets this flag expects
    // the nine values of the picture row before it, unchanged, with true at the end.
    const Reading scaling = [](DeviceSendCardParas* p) {
        const ScalingParas* s = p->getOutputParas()->getScalingParas();
        return join({s->getScalingMode(), s->getInputCutWidth(), s->getInputCutHeight(), s->getInputCutOffsetX(),
                     s->getInputCutOffsetY(), s->getWindowWidth(), s->getWindowHeight(), s->getWindowOffsetX(),
                     s->getWindowOffsetY(), s->isApplyOtherOpen()});
    };
    // The show flag comes first, then transparency, window and crop. The layout row expects the
    // values of the picture with a new window, 960 by 540 at 960,0: it must leave transparency and
    // crop as they were.
    const Reading pip = [](DeviceSendCardParas* p) {
        const PipParas* s = p->getOutputParas()->getPipParas();
        return join({p->getOutputParas()->isShowPipParas(), s->getIpTransparency(), s->getIPWindowWidth(),
                     s->getIPWindowHeight(), s->getIPWindowOffsetX(), s->getIPWindowOffsetY(), s->getPIPCropDisabl(),
                     s->getPIPCropWidth(), s->getPIPCropHeight(), s->getPIPCropOffsetX(), s->getPIPCropOffsetY()});
    };
    const Reading mosaic = [](DeviceSendCardParas* p) {
        const MosaicParas* m = p->getOutputParas()->getMosaicParas();
        return join({m->getMosaicMode(), m->getMosaicTotalWidth(), m->getMosaicTotalHeight(), m->getMosaicAreaWidth(),
                     m->getMosaicAreaHeight(), m->getMosaicAreaOffsetX(), m->getMosaicAreaOffsetY()});
    };
    // One digit per preset, index 0 on the left, so saving preset 12 puts the 1 in the thirteenth
    // place. In the rig's memory 12 is bit 4 of a byte, 12 - 8 = 4, hence 0x10 at Block + 0x79.
    const Reading presets = [](DeviceSendCardParas* p) {
        QString bits;
        for (int i = 0; i < 16; ++i)
            bits.append(QString::number(p->getTemplateParas()->getTemplateValue(i)));
        return bits;
    };
    // An aggregate may have no record for the source. The text returned then cannot equal a
    // number, so the row fails with a readable reason instead of a null access.
    const Reading dvi = [](DeviceSendCardParas* p) {
        const InputSourceParam* in = p->getInputParas()->sourceParam(0x10);
        return in ? join({in->getDataBits()}) : QStringLiteral("no DVI record");
    };
    // Parameters for both picture rows, written into the device's aggregate. setProperty() accepts
    // a name the class does not declare by adding a dynamic property, without an error; a misspelt
    // name would leave the real field as it was and surface as a wrong value later.
    const Prepare picture = [](ST_AdapterSetting& s, DeviceSendCardParas* p) {
        outputParas* o = p->getOutputParas();
        for (const char* name : {"MosaicTotalWidth", "MosaicAreaWidth"})
            o->getMosaicParas()->setProperty(name, 1920);
        for (const char* name : {"MosaicTotalHeight", "MosaicAreaHeight"})
            o->getMosaicParas()->setProperty(name, 1080);
        PipParas* q = o->getPipParas();
        // Window numbers as the PIP row finds them in memory, 16 bits each with the low byte
        // first: 640 = 0x0280 is 8002, 360 is 6801, 10 is 0a00, 20 is 1400.
        const QList<QPair<const char*, int>> pipFields{{"IPWindowWidth", 640}, {"IPWindowHeight", 360}, {"IPWindowOffsetX", 10},
                                                       {"IPWindowOffsetY", 20}, {"PIPCropWidth", 320}, {"PIPCropHeight", 180},
                                                       {"PIPCropOffsetX", 1}, {"PIPCropOffsetY", 2}, {"ipTransparency", 7}};
        for (const auto& f : pipFields)
            q->setProperty(f.first, f.second);
        q->setProperty("PIPCropDisabl", true);
        q->setProperty("ShowPipParas", true);
        ScalingParas* sc = o->getScalingParas();
        // The scaling row checks the window part in memory: 1600 is 4006, 900 is 8403, and the
        // offset -8 is f8ff in two's complement. The input cut is judged by the refresh alone.
        const QList<QPair<const char*, int>> scalingFields{{"m_iInputCutWidth", 1280}, {"m_iInputCutHeight", 720},
                                                           {"m_iInputCutOffsetX", 4}, {"m_iInputCutOffsetY", 6},
                                                           {"m_iWindowWidth", 1600}, {"m_iWindowHeight", 900},
                                                           {"m_iWindowOffsetX", -8}, {"m_iWindowOffsetY", 12}};
        for (const auto& f : scalingFields)
            sc->setProperty(f.first, f.second);
        sc->setProperty("ScalingMode", 2);
        s.m_pScalingParas = sc;
        s.m_pPipParas = q;
    };

    const QList<Row> rows{
        {"0 colour", Vp, Tag_SetColor,
         [](ST_AdapterSetting& s, DeviceSendCardParas* p) {
             // Expected as 00 0a 14 1e feff: after a zero byte, contrast 10, acutance 20 and
             // saturation 30 take a byte each and hue -2 takes two, low byte first. The negative
             // hue also shows whether the sign survives both ways.
             colorParas* c = p->getColorParas();
             c->setContrast(10);
             c->setAcutance(20);
             c->setSaturation(30);
             c->setHue(-2);
             s.m_pColorParas = c;
         },
         [](DeviceSendCardParas* p) {
             const colorParas* c = p->getColorParas();
             return join({c->getContrast(), c->getAcutance(), c->getSaturation(), c->getHue()});
         },
         "10,20,30,-2", 0x13050001, b("000a141efeff")},
        // The main source first on DVI: the refresh reads the EDID of the main source.
        {"2 main source DVI", Vp, Tag_SwitchMainSource, value(0x10), main, "16", Block + 0x2D, b("10")},
        {"26 data bits of the main source", Vp, Tag_SetDataBits, value(KRelayEdidCodec::BitDepth10), dvi,
         QString::number(KRelayEdidCodec::BitDepth10), 0x03100109, QByteArray(1, char(KRelayEdidCodec::BitDepth10))},
        {"49 rename", Vp, Tag_RenameDevice,
         [](ST_AdapterSetting& s, DeviceSendCardParas* p) {
             // The setting points at the property aggregate, so the name must be there before
             // queueing. "AB" is held as UTF-16, low byte first, 4100 4200, and the two zero bytes
             // after it are checked too.
             p->getPropertyParas()->setNewName(QStringLiteral("AB"));
             s.m_pRenameParas = p->getPropertyParas();
         },
         [](DeviceSendCardParas* p) { return p->getPropertyParas()->getNewName(); }, "AB", 0x0F800100,
         b("410042000000")},
        {"2 main source", Vp, Tag_SwitchMainSource, value(0x20), main, "32", Block + 0x2D, b("20")},
        {"3 sub source", Vp, Tag_SwitchBackSource, value(0x30), sources, "32,48", Block + 0x31, b("30")},
        {"43 window swap: the rig exchanges the sources", Vp, Tag_SwapMainBack, value(0), sources, "48,32",
         Block + 0x2D, b("30")},
        {"2 main source, older form", Old, Tag_SwitchMainSource, value(0x50), main, "80", 0x02000022, b("5a61")},
        {"27 DVI select, older form", Old, Tag_SetSourceType, value(0x01), main, "64", 0x02000022, b("5a01")},
        {"4 display control", Vp, Tag_SetDisplayMode, value(2),
         [](DeviceSendCardParas* p) { return QString::number(p->getControlParas()->getDisplayMode()); }, "2",
         Block + 0x50, b("02")},
        {"36 test pattern", Vp, Tag_SetSelfTest,
         [](ST_AdapterSetting& s, DeviceSendCardParas* p) {
             selfTestParas* t = p->getSelfTestParas();
             t->setTestType(2);
             // 205 is held as 05 beside type 2 and must come back as 205. In order the bytes are
             // display mode 03, type 02, picture 05, brightness c8 = 200, spacing 04, speed 09.
             t->setTestPicture(205);
             t->setBrightness(200);
             t->setSpacing(4);
             t->setSpeed(9);
             s.m_pSelfTestParas = t;
         },
         [](DeviceSendCardParas* p) {
             const selfTestParas* t = p->getSelfTestParas();
             // The display mode is not set by this row: the one before left 2, so the 3 expected
             // here shows that starting a test pattern switches the mode as well.
             return join({p->getControlParas()->getDisplayMode(), t->getTestType(), t->getTestPicture(), t->getBrightness(),
                          t->getSpacing(), t->getSpeed()});
         },
         "3,2,205,200,4,9", Block + 0x50, b("030205c80409")},
        {"6 preset save", Vp, Tag_SaveTemplate, value(12), presets, "0000000000001000", Block + 0x79, b("10")},
        {"7 preset delete", Vp, Tag_DeleteTemplate, value(12), presets, "0000000000000000", Block + 0x79, b("00")},
        {"9 Fn key", Vp, Tag_SetFnKey, value(3),
         [](DeviceSendCardParas* p) { return QString::number(p->getFnParas()->getFnFunction()); }, "3", Block + 0x80,
         b("03")},
        {"8 thresholds", Vp, Tag_SetThreshold,
         [](ST_AdapterSetting& s, DeviceSendCardParas* p) {
             thresholdParas* t = p->getThresholdParas();
             t->setTemperatureUpperLimit(75);
             t->setTemperatureLowerLimit(-5);
             // Voltages are held in tenths: 5.6 is 56 = 0x38 and 4.4 is 44 = 0x2C. The
             // temperatures are whole degrees, 75 as 4b00 and -5 as fbff.
             t->setVoltageUpperLimit(5.6);
             t->setVoltageLowerLimit(4.4);
             s.m_pThresholdParas = t;
         },
         [](DeviceSendCardParas* p) {
             const thresholdParas* t = p->getThresholdParas();
             // One decimal is forced for the voltages, so a rounding error of the double cannot
             // spoil the text comparison.
             return join({t->getTemperatureUpperLimit(), t->getTemperatureLowerLimit(),
                          QString::number(t->getVoltageUpperLimit(), 'f', 1), QString::number(t->getVoltageLowerLimit(), 'f', 1)});
         },
         "75,-5,5.6,4.4", Block + 0xE4, b("4b00fbff38002c00")},
        {"10 hot backup table", Vp, Tag_SetBackupSource,
         [](ST_AdapterSetting& s, DeviceSendCardParas* p) {
             // State 0x5B is read back as 91, and the memory check covers it and the 01 after it.
             // The pair 0x10, 0x20 itself is judged by the refresh, as 16>32.
             p->getSourceParas()->setBackupState(0x5B);
             s.m_listSourceBackup = {SourceBackup(0x10, 0x20)};
         },
         [](DeviceSendCardParas* p) {
             QStringList pairs;
             for (const SourceBackup& e : p->getSourceParas()->getBackupSources())
                 pairs.append(QStringLiteral("%1>%2").arg(e.getFirstSource()).arg(e.getSecondSource()));
             return QStringLiteral("%1:%2").arg(p->getSourceParas()->getBackupState()).arg(pairs.join(QLatin1Char(' ')));
         },
         "91:16>32", 0x13120000, b("5b01")},
        {"13 de-interlace", Vp, Tag_SetDeInterlace, flag(true),
         sys([](const systemParas* r) { return QVariant(r->getDeInterlace()); }), "true", Block + 0xF3, b("01")},
        {"14 smart grey", Vp, Tag_SetSmartGrey, flag(true),
         sys([](const systemParas* r) { return QVariant(r->getSmartGrey()); }), "true", Block + 0xF2, b("01")},
        {"15 3D denoise", Vp, Tag_Set3DDenoise, value(3),
         sys([](const systemParas* r) { return QVariant(r->getDenoise()); }), "3", Block + 0xF1, b("03")},
        {"16 3D mode", Vp, Tag_Set3DMode, value(24),
         sys([](const systemParas* r) { return QVariant(r->getThe3DMode()); }), "24", 0x02000042, b("18")},
        {"17 3D left first", Vp, Tag_Set3DSettings, value(50),
         sys([](const systemParas* r) { return QVariant(r->getLeftFirstThenRightType()); }), "50", 0x02000041, b("32")},
        {"18 channel effect", Vp, Tag_SetChannelEffect, value(4),
         sys([](const systemParas* r) { return QVariant(r->getChannelEffect()); }), "4", Block + 0x29, b("04")},
        {"19 LCD lock", Vp, Tag_HardwareLCDLock, flag(true),
         sys([](const systemParas* r) { return QVariant(r->getHardwareLCDLock()); }), "true", Block + 0xF7, b("01")},
        {"20 zero delay", Vp, Tag_SetZeroDelay, value(0x78),
         sys([](const systemParas* r) { return QVariant(r->getZeroDelay()); }), "120", 0x02000074, b("78")},
        {"35 3D on", Vp, Tag_Set3D, flag(true), sys([](const systemParas* r) { return QVariant(r->getIs3DOpen()); }),
         "true", 0x02000039, b("a8")},
        {"21 mosaic", Vp, Tag_SetMosaicParas,
         [](ST_AdapterSetting& s, DeviceSendCardParas* p) {
             // The right half of a picture 3840 wide: area 1920 at offset 1920. In memory the mode
             // takes one byte and the sizes two each, low byte first: 3840 = 0x0F00 is 000f, 1080
             // is 3804, 1920 is 8007.
             MosaicParas* m = p->getOutputParas()->getMosaicParas();
             m->setMosaicMode(2);
             m->setProperty("MosaicTotalWidth", 3840);
             m->setProperty("MosaicTotalHeight", 1080);
             m->setProperty("MosaicAreaWidth", 1920);
             m->setProperty("MosaicAreaHeight", 1080);
             m->setProperty("MosaicAreaOffsetX", 1920);
             m->setProperty("MosaicAreaOffsetY", 0);
             s.m_pMosaicParas = m;
         },
         mosaic, "2,3840,1080,1920,1080,1920,0", Block + 0x15, b("02000f38048007380480070000")},
        {"22 scaling: the picture chain", Vp, Tag_SetScalingParas, picture, scaling,
         "2,1280,720,4,6,1600,900,-8,12,false", Block + 0x0D, b("40068403f8ff0c00")},
        {"23 scaling to others", Vp, Tag_SetScalingParasToOthers, flag(true), scaling,
         "2,1280,720,4,6,1600,900,-8,12,true", Block + 0x2A, b("01")},
        {"24 PIP: the picture chain", Vp, Tag_SetPipParas, picture, pip, "true,7,640,360,10,20,true,320,180,1,2",
         Block + 0x33, b("800268010a001400")},
        // A preset layout: the rig puts the window where the layout says, the refresh finds it there.
        {"34 PIP layout", Vp, Tag_SetPIPLayout, value(3), pip, "true,7,960,540,960,0,true,320,180,1,2", Block + 0x33,
         b("c0031c02c0030000")},
        {"30 volume, then voice mode", Vp, Tag_SetVolume,
         [](ST_AdapterSetting& s, DeviceSendCardParas* p) {
             // The setting carries the volume and the aggregate the voice mode; both must arrive,
             // 40 as 0x28 at Block + 0xA1 and the mode 1 in the byte after it.
             p->getAudioParas()->setVoiceMode(1);
             s.m_iValue = 40;
         },
         field([](DeviceSendCardParas* p) {
             return join({int(p->getAudioParas()->getVolume()), p->getAudioParas()->getVoiceMode()});
         }),
         "40,1", Block + 0xA1, b("2801")},
        {"31 audio on", Vp, Tag_SetAudioOpen,
         [](ST_AdapterSetting& s, DeviceSendCardParas* p) {
             // Switching audio on also sends volume and voice mode from the aggregate, so these
             // are changed first: 01, 33 = 0x21, 00 from Block + 0xA0 on. The next row relies on
             // the 33.
             p->getAudioParas()->setVolume(33);
             p->getAudioParas()->setVoiceMode(0);
             s.m_bValue = true;
         },
         audio, "true,33,0", Block + 0xA0, b("012100")},
        {"32 voice mode", Vp, Tag_SetVoiceMode, value(1), audio, "true,33,1", Block + 0xA2, b("01")},
        {"32 voice mode, older form", Old, Tag_SetVoiceMode, value(1), field([](DeviceSendCardParas* p) {
             return join({p->getAudioParas()->isAudioOpen(), p->getAudioParas()->getVoiceMode()});
         }),
         "true,1", 0x0200000B, b("01")},
        {"33 sync", Vp, Tag_SyncSource, flag(true),
         [](DeviceSendCardParas* p) { return join({p->getOutputParas()->isSync()}); }, "true", Block + 0xF4, b("01")},
        {"44 U-disk stop", Vp, Tag_SetPlayOperation, value(2),
         usb([](const UDiskParas* r) { return QVariant(r->getPlayStatus()); }), "2", Block + 0x100, b("0202")},
        {"45 U-disk sound", Vp, Tag_SetSoundSwitch, flag(true),
         usb([](const UDiskParas* r) { return QVariant(r->getSoundSwitch()); }), "true", Block + 0x110, b("01")},
        {"46 U-disk volume", Vp, Tag_SetUDiskVolume, value(77),
         usb([](const UDiskParas* r) { return QVariant(int(r->getUDiskVolume())); }), "77", Block + 0x111, b("4d")},
        {"47 U-disk loop", Vp, Tag_SetLoopMode, value(2),
         usb([](const UDiskParas* r) { return QVariant(r->getLoopMode()); }), "2", Block + 0x114, b("02")},
        {"48 U-disk port", Vp, Tag_SetUDiskPort, value(1),
         usb([](const UDiskParas* r) { return QVariant(int(r->getUDiskPort())); }), "1", Block + 0x115, b("01")},
        {"50 mirror: both groups", Vp, Tag_SetMirrorFlip,
         [](ST_AdapterSetting& s, DeviceSendCardParas* p) {
             // Both groups go out in one setting. The memory check covers the second, 0x2A, and
             // the refresh both: 0x15 reads as 21 and 0x2A as 42.
             p->getMirrorFlipParas()->setProperty("MirroVal1_3", 0x15);
             p->getMirrorFlipParas()->setProperty("MirroVal4_6", 0x2A);
             s.m_pMirrorFlipParas = p->getMirrorFlipParas();
         },
         [](DeviceSendCardParas* p) {
             return join({int(p->getMirrorFlipParas()->getMirroVal1_3()), int(p->getMirrorFlipParas()->getMirroVal4_6())});
         },
         "21,42", 0x02000087, b("2a")},
        // Last: the links of the main source, read back with it.
        {"2 main source DVI again", Vp, Tag_SwitchMainSource, value(0x10), main, "16", Block + 0x2D, b("10")},
        {"28 custom timing of the main source", Vp, Tag_SetEDID,
         [](ST_AdapterSetting& s, DeviceSendCardParas* p) {
             // The first of the four links: each has an EDID of its own.
             InputSourceEDIDParam* t = p->getInputParas()->sourceRecord(0x10)->edidRecord(0x11);
             t->setValWidth(1280);
             t->setValHeight(720);
             t->setValHBlank(160);
             t->setValVBlank(30);
             t->setValRate(60.0);
             // The setting names the source, 0x10, not the link 0x11 whose timing was changed. The
             // row before made 0x10 the main source, whose EDID the refresh reads.
             s.m_iValue = 0x10;
         },
         [](DeviceSendCardParas* p) {
             InputSourceParam* in = p->getInputParas()->sourceParam(0x10);
             // Either record may be absent in a fresh aggregate, and read is called on it once
             // before the refresh.
             InputSourceEDIDParam* t = in ? in->edidRecord(0x11) : nullptr;
             return t ? join({t->getValWidth(), t->getValHeight()}) : QStringLiteral("no DVI record");
         },
         "1280,720", EdidWindow, QByteArray()},
        {"25 DVI cascade", Vp, Tag_SetSplices, value(1),
         [](DeviceSendCardParas* p) {
             const InputSourceParam* in = p->getInputParas()->sourceParam(0x10);
             return in ? QString::number(in->getSplices()) : QStringLiteral("no DVI record");
         },
         "1", 0x020001A4, b("01")},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.port << int(r.tag) << r.prepare << r.read << QString(r.expected) << r.address << r.bytes;
}

void tst_krelay_ops_readback::writtenThenReadIntoAFreshAggregate()
{
    QFETCH(QString, port);
    QFETCH(int, tag);
    QFETCH(Prepare, prepare);
    QFETCH(Reading, read);
    QFETCH(QString, expected);
    QFETCH(quint32, address);
    QFETCH(QByteArray, bytes);

    DeviceSendCardParas* p = paras(port);
    QCOMPARE(queue(port, enum_TagApply(tag), p, prepare), QList<bool>{true});
    // The rig is the judge: its memory holds what the setting wrote (a
    // window such as the EDID's is judged by the write it took).
    if (bytes.isEmpty()) {
        bool written = false;
        for (const RigLogEntry& e : requestsOf(port))
            written = written || (e.request.isWrite() && e.request.address == address);
        QVERIFY(written);
    } else {
        QCOMPARE(peek(m_folder, RigTarget::deviceSpace(port, 0), address, bytes.size()).toHex(), bytes.toHex());
    }

    // The refresh fills a new aggregate instead of p, which already holds the values the setting
    // was made from and would pass even if the refresh read nothing.
    m_fresh.push_back(std::make_unique<DeviceSendCardParas>(p->getDeviceBaseInfo(), false));
    DeviceSendCardParas* fresh = m_fresh.back().get();
    fresh->setDeviceCapability(p->getDeviceCapability());
    // Spoiled where the defaults would read as the device: the presets all present.
    for (int i = 0; i < 16; ++i)
        fresh->getTemplateParas()->setTemplateValue(i, 1);
    // Read before the refresh, to be compared at the end. The preset delete row shows the need for
    // the loop above: it expects sixteen zeros, which an untouched aggregate might already give.
    const QString before = read(fresh);
    QCOMPARE(queue(port, Tag_RefreshDevice, fresh, nullptr), QList<bool>{true});
    QCOMPARE(read(fresh), expected);
    // What the fresh aggregate holds came from the device, not from its defaults.
    QVERIFY2(before != expected, qPrintable(before));
}

// A new aggregate filled by a refresh, or null unless the refresh ended once and well. m_fresh
// keeps ownership in both cases, so the caller must not delete it.
DeviceSendCardParas* tst_krelay_ops_readback::refreshedCopy(const QString& port)
{
    DeviceSendCardParas* p = paras(port);
    m_fresh.push_back(std::make_unique<DeviceSendCardParas>(p->getDeviceBaseInfo(), false));
    DeviceSendCardParas* fresh = m_fresh.back().get();
    fresh->setDeviceCapability(p->getDeviceCapability());
    return queue(port, Tag_RefreshDevice, fresh, nullptr) == QList<bool>{true} ? fresh : nullptr;
}

void tst_krelay_ops_readback::applyThenReadIntoAFreshAggregate()
{
    // The offline parameters of one device applied at once (tag 53).
    DeviceSendCardParas* p = paras(Vp);
    // The values differ from what the rows before left (contrast 10, effect 4, smart grey on,
    // denoise 3, limits 75 and -5), so a part the apply skipped would be seen as an old value in
    // memory.
    p->getColorParas()->setContrast(61);
    p->getColorParas()->setAcutance(7);
    p->getColorParas()->setSaturation(52);
    p->getColorParas()->setHue(9);
    p->getSystemParas()->setChannelEffect(6);
    p->getSystemParas()->setSmartGrey(false);
    p->getSystemParas()->setDenoise(5);
    p->getThresholdParas()->setTemperatureUpperLimit(82);
    p->getThresholdParas()->setTemperatureLowerLimit(-12);
    QList<bool> ends;
    QSignalSpy spy(m_adapter->getSettingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    QVERIFY(m_adapter->applyDevices({p}));
    QVERIFY(spy.wait(30000));
    QVERIFY(idle());
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.first().at(1).toBool());

    const RigTarget device = RigTarget::deviceSpace(Vp, 0);
    // The same layout as in the colour row: 61 = 0x3D, 7, 52 = 0x34, then hue 9 as 0900.
    QCOMPARE(peek(m_folder, device, 0x13050001, 6).toHex(), QByteArray("003d07340900"));
    QCOMPARE(peek(m_folder, device, Block + 0x29, 1).toHex(), QByteArray("06"));
    QCOMPARE(peek(m_folder, device, Block + 0xF1, 2).toHex(), QByteArray("0500"));
    // 82 = 0x52 and -12 as f4ff; the voltages after them were not changed here and are not looked
    // at.
    QCOMPARE(peek(m_folder, device, Block + 0xE4, 4).toHex(), QByteArray("5200f4ff"));

    DeviceSendCardParas* fresh = refreshedCopy(Vp);
    QVERIFY(fresh);
    const colorParas* c = fresh->getColorParas();
    QCOMPARE(join({c->getContrast(), c->getAcutance(), c->getSaturation(), c->getHue()}), QStringLiteral("61,7,52,9"));
    QCOMPARE(fresh->getSystemParas()->getChannelEffect(), 6);
    QCOMPARE(fresh->getSystemParas()->getDenoise(), 5);
    QCOMPARE(fresh->getSystemParas()->getSmartGrey(), false);
    QCOMPARE(fresh->getThresholdParas()->getTemperatureUpperLimit(), 82.0);
    QCOMPARE(fresh->getThresholdParas()->getTemperatureLowerLimit(), -12.0);
}

QTEST_MAIN(tst_krelay_ops_readback)
#include "tst_krelay_ops_readback.moc"
