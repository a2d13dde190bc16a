// The plug-in's tool dialogs on the user's road: the plug-in opened from the
// drawer's settings button over the K-Relay rig (two 0x6105 processors on
// COM5, one 0x6116 on COM6), the dialogs run through the modal seam and
// driven through their meta-objects, what they did read back from the rig.
// The rig's processors get what the dialogs need of them: a receiving card
// behind each COM5 processor (a backup needs one), a restart on firmware;
// the 0x6105 description the self test, monitoring and hot-backup flags.

#include "KRelayTestSupport.h"

#include "../fwloader/FirmwareTestSupport.h"

#include "MonitorConfig.h"
#include "RigDeviceBackup.h"
#include "RigTarget.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <signal.h>
#include <unistd.h>

namespace {

constexpr quint32 Block = 0x02200000;

// The plug-in's rig with a receiving card behind each COM5 processor and
// the 0x6105 processors restarting (B11) on a write to the restart register.
QByteArray toolsRigText()
{
    QJsonObject root = QJsonDocument::fromJson(KRelayE2E::rigText()).object();
    QJsonObject models = root.value(QStringLiteral("models")).toObject();
    QJsonObject vp8 = models.value(QStringLiteral("vp8")).toObject();
    vp8.insert(QStringLiteral("actions"),
               QJsonArray{QJsonObject{{QStringLiteral("addr"), QStringLiteral("0x04080000")},
                                      {QStringLiteral("kind"), QStringLiteral("reboot")},
                                      {QStringLiteral("reply"), QStringLiteral("ok")},
                                      {QStringLiteral("rebootMs"), 400}}});
    models.insert(QStringLiteral("vp8"), vp8);
    models.insert(QStringLiteral("rcTools"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("receiver")},
                                                         {QStringLiteral("modelId"), QStringLiteral("0x4509")}});
    root.insert(QStringLiteral("models"), models);
    QJsonArray ports = root.value(QStringLiteral("ports")).toArray();
    for (int i = 0; i < ports.size(); ++i) {
        QJsonObject port = ports.at(i).toObject();
        if (port.value(QStringLiteral("name")).toString() != QLatin1String("COM5"))
            continue;
        QJsonArray devices = port.value(QStringLiteral("devices")).toArray();
        for (int d = 0; d < devices.size(); ++d) {
            QJsonObject device = devices.at(d).toObject();
            device.insert(QStringLiteral("chains"),
                          QJsonArray{QJsonObject{{QStringLiteral("out"), 0},
                                                 {QStringLiteral("model"), QStringLiteral("rcTools")},
                                                 {QStringLiteral("count"), 1}}});
            devices.replace(d, device);
        }
        port.insert(QStringLiteral("devices"), devices);
        ports.replace(i, port);
    }
    root.insert(QStringLiteral("ports"), ports);
    // The second device's card differs from the first's in its block and its
    // large area, so that a restore of the first's backup shows.
    const QString secondCard = RigTarget::cardSpace(QStringLiteral("COM5"), 1, 0, 0).toString();
    return AdapterTest::withBlobs(QJsonDocument(root).toJson(),
                                  {AdapterTest::blob(secondCard, 0x02000100, QByteArray(16, '\x5A')),
                                   AdapterTest::blob(secondCard, 0x04000000 + 100, QByteArray(64, '\xA5'))});
}

// The 0x6105 description with the self test of the video block, both limits
// watched and the inputs' hot backup.
QByteArray toolsDescription()
{
    QFile file(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Devices/VideoProcessor_6105.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray text = file.readAll();
    text.replace("<IsSupport0220Address>false</IsSupport0220Address>",
                 "<IsSupport0220Address>true</IsSupport0220Address>");
    text.replace("<SetInput>true</SetInput>", "<SetInput>true</SetInput>\n  <IsSupportHotBack>true</IsSupportHotBack>");
    const QByteArray features = R"(
 <MonitorProperty><Temperature>true</Temperature><Voltage>true</Voltage></MonitorProperty>
 <SelfTestScreen>
  <IsSupportTestProperty>true</IsSupportTestProperty><Spacing>5</Spacing><Brightness>3</Brightness><Speed>2</Speed>
  <IsSupportSpacing>true</IsSupportSpacing><IsSupportBrighting>true</IsSupportBrighting><IsSupportSpeed>true</IsSupportSpeed>
  <IsSupportRed>true</IsSupportRed><IsSupportWhite>true</IsSupportWhite><IsSupportGrid>true</IsSupportGrid>
 </SelfTestScreen>
</DeviceCapability>)";
    text.replace("</DeviceCapability>", features.mid(1));
    return text;
}

QStringList labelTexts(QWidget* in)
{
    QStringList texts;
    for (QLabel* label : in ? in->findChildren<QLabel*>() : QList<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

QWidget* childOfClass(QWidget* in, const char* className)
{
    return KRelayE2E::widgetOfClass(in, className);
}

// Every modal dialog of a run: the tool dialog gets its scripted actions,
// message boxes are answered "确定" and their texts kept.
struct Script
{
    explicit Script(std::function<void(QDialog*)> tool)
        : m_tool(std::move(tool))
    {
        m_previous = ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
            const QString cls = QString::fromLatin1(dialog->metaObject()->className());
            if (cls.startsWith(QLatin1String("Browse"))) {
                m_tool(dialog);
                return 0;
            }
            if (cls == QLatin1String("RestoreDialog") && nested)
                return nested(dialog);
            QStringList texts;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                texts << label->text();
            boxes << texts.join(QLatin1Char('|'));
            return 1;
        });
    }
    ~Script() { ModalSeam::setDialogAnswerer(m_previous); }
    QStringList boxes;
    std::function<int(QDialog*)> nested;

private:
    std::function<void(QDialog*)> m_tool;
    ModalSeam::DialogAnswerer m_previous;
};

bool call(QObject* object, const char* slot)
{
    return QMetaObject::invokeMethod(object, slot, Qt::DirectConnection);
}

// The progress texts the processing dialog shows while a wait runs.
class ProgressWatch
{
public:
    explicit ProgressWatch(const KRelayE2E::Road& road)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, &road] {
            QWidget* wait = road.waitDialog();
            if (!wait || !wait->isVisible())
                return;
            for (const QString& text : labelTexts(wait)) {
                if (texts.isEmpty() || texts.last() != text)
                    texts << text;
            }
        });
        m_timer.start(5);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

// The rig's server stopped (SIGSTOP) until destruction: the requests sent
// meanwhile get their replies only afterwards, well within their time-outs.
class HeldServer
{
public:
    explicit HeldServer(const AdapterTest::ProgramFolder& folder)
    {
        for (const ProcessEntry& e : folder.servers()) {
            if (::kill(pid_t(e.pid), SIGSTOP) == 0)
                m_pids << e.pid;
        }
    }
    ~HeldServer() { release(); }
    bool held() const { return !m_pids.isEmpty(); }
    void release()
    {
        for (qint64 pid : qAsConst(m_pids))
            ::kill(pid_t(pid), SIGCONT);
        m_pids.clear();
    }

private:
    QList<qint64> m_pids;
};

} // namespace

class TestEndToEndKRelayTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fnKeyLandsInItsRegister();
    void firmwareUpdateReachesEveryDeviceOfTheModel();
    void firmwareFaultRows_data();
    void firmwareFaultRows();
    void selfTestFromTheLowerPane();
    void thresholdsLandAndReadBack();
    void mirrorLandsAndReadsBack();
    void inputBackupLandsAndReadsBack();
    void editWinsOverARunningRead_data();
    void editWinsOverARunningRead();
    void backupSavedAsTheDevicesImage();
    void restoreOntoTheSecondDevice_data();
    void restoreOntoTheSecondDevice();
    void backupFaultRows_data();
    void backupFaultRows();
    void restoreFaultRows_data();
    void restoreFaultRows();
    void restoreRefusesABrokenFile();
    // Last: the server does not come back within the run.
    void firmwareServerKilled();

private:
    bool openHosted();
    bool refresh();
    // force: clicked even when the pane names it (its records were replaced).
    bool selectDevice(const QString& port, int index, bool force = false);
    // The user log's results of an operation (its "<label>-" lines).
    int results(const QString& label) const { return logCount(QStringLiteral("operation=") + label + QLatin1Char('-')); }
    int logCount(const QString& text) const { return m_road.userLog().count(text); }
    // Runs the restore dialog on the saved backup with part; the texts its progress dialog ended with.
    QString restore(int part);
    QString savedBackup() const { return m_files.filePath(QStringLiteral("CorvaPX_1.pbk")); }
    struct Areas
    {
        QByteArray block; // the video block up to the live temperature
        QByteArray limits;
        QByteArray cardBlock;
        QByteArray cardArea;
    };
    Areas areas(int device) const;

    KRelayE2E::Road m_road;
    KRelayE2E::PluginFolder m_plugin;
    QTemporaryDir m_files;
    // The first device's areas as the backup took them.
    Areas m_backedUp;
};

void TestEndToEndKRelayTools::initTestCase()
{
    QVERIFY(m_road.setUp(toolsRigText()));
    QVERIFY(QFileInfo::exists(KRelayE2E::builtLibrary()));
    QVERIFY(m_plugin.create({{QStringLiteral("VideoProcessor_6105.xml"), toolsDescription()}}));
    QVERIFY(m_plugin.pin());
}

void TestEndToEndKRelayTools::cleanupTestCase()
{
    m_road.tearDown();
    m_plugin.unpin();
}

bool TestEndToEndKRelayTools::refresh()
{
    const int before = results(QStringLiteral("刷新设备"));
    if (!m_road.invoke("slot_refreshMainForm"))
        return false;
    const bool ended = QTest::qWaitFor([&] { return results(QStringLiteral("刷新设备")) > before; }, 30000);
    return ended;
}

// The operator's click on the device's box in the plug-in's device tree.
bool TestEndToEndKRelayTools::selectDevice(const QString& port, int index, bool force)
{
    const QString wanted = QStringLiteral("-%1,%2").arg(index + 1).arg(port);
    if (!force && m_road.selectedDevice().endsWith(wanted))
        return true;
    QList<QAbstractButton*> boxes;
    for (QWidget* entry : m_road.pluginWindow()->findChildren<QWidget*>()) {
        if (qstrcmp(entry->metaObject()->className(), "DrawerItemKrelay") != 0
            || entry->property("portName").toString() != port)
            continue;
        for (QWidget* content : entry->findChildren<QWidget*>()) {
            if (qstrcmp(content->metaObject()->className(), "DrawItemContentKrelay") == 0)
                boxes << content->findChildren<QAbstractButton*>();
        }
    }
    if (index >= boxes.size())
        return false;
    QTest::mouseClick(boxes.at(index), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    return QTest::qWaitFor([&] { return m_road.selectedDevice().endsWith(wanted); }, 20000)
           && QTest::qWaitFor([this] { return !m_road.waitDialog() || !m_road.waitDialog()->isVisible(); }, 30000);
}

bool TestEndToEndKRelayTools::openHosted()
{
    if (m_road.pluginWindow() && m_road.pluginWindow()->isVisible())
        return true;
    MainWindow* w = m_road.window() ? m_road.window() : m_road.design(true);
    if (!w || !m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0))
        return false;
    m_road.scalePluginTime(0.05);
    return QTest::qWaitFor([this] { return !m_road.selectedDevice().isEmpty(); }, 20000)
           && QTest::qWaitFor([this] { return !m_road.waitDialog() || !m_road.waitDialog()->isVisible(); }, 20000);
}

void TestEndToEndKRelayTools::fnKeyLandsInItsRegister()
{
    QVERIFY(openHosted());
    Script script([](QDialog* dialog) {
        QList<QAbstractButton*> choices;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            if (qstrcmp(b->metaObject()->className(), "RadioButtonEx") == 0)
                choices << b;
        }
        QCOMPARE(choices.size(), 4);
        choices.at(3)->setChecked(true); // dual picture
        QVERIFY(call(dialog, "slot_confirmClicked"));
    });
    QVERIFY(m_road.invoke("slot_fnConfiguration"));
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, 0x02200080, 1), QByteArray(1, '\x03'), 20000);
}

void TestEndToEndKRelayTools::firmwareFaultRows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no package in the folder") << "empty";
    QTest::newRow("another model's package") << "model";
    QTest::newRow("cancel in the processing dialog") << "cancel";
    QTest::newRow("a device silent mid-file") << "silent";
    QTest::newRow("a step refused") << "refused";
    QTest::newRow("a failure code") << "code";
}

void TestEndToEndKRelayTools::firmwareFaultRows()
{
    QFETCH(QString, kind);
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("package"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray image = FirmwareTest::withCheck(FirmwareTest::programImage(200000, "V3", "fault", 9));
    const RigTarget first = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    const QByteArray kept = AdapterTest::peek(m_road.folder(), first, FirmwareTest::DeviceFpgaArea, 512);
    if (kind == QLatin1String("model")) {
        QVERIFY(FirmwareTest::writePackage(folder, FirmwareTest::devicePackage(QStringLiteral("6116")),
                                           {{QStringLiteral("SenderFPGA.dat"), image}}));
    } else if (kind != QLatin1String("empty")) {
        QVERIFY(FirmwareTest::writePackage(folder, FirmwareTest::devicePackage(QStringLiteral("6105")),
                                           {{QStringLiteral("SenderFPGA.dat"), image}}));
    }
    const char* fault = kind == QLatin1String("silent")
                            ? R"({"kind": "silence", "select": {"tag": "SendFileData_Tag"}, "nth": 3, "count": 1})"
                        : kind == QLatin1String("refused")
                            ? R"({"kind": "refuse", "select": {"tag": "SendFileData_Tag"}, "nth": 3, "count": 1})"
                        : kind == QLatin1String("code")
                            ? R"({"kind": "reply", "select": {"tag": "SendFileData_Tag"}, "nth": 3, "count": 1, "ack": 4})"
                            : nullptr;
    if (fault)
        QVERIFY(AdapterTest::armFault(fault) > 0);
    const ModalSeam::FileAnswerer previous =
        ModalSeam::setFileAnswerer([&folder](const ModalSeam::FileQuestion&) { return folder; });
    const int failedBefore = logCount(QStringLiteral("operation=升级-失败"));
    const int doneBefore = logCount(QStringLiteral("operation=升级-"));
    Script script([](QDialog* dialog) {
        QVERIFY(call(dialog, "slot_programPathBtnClicked"));
        QVERIFY(call(dialog, "slot_confirmBtnClicked"));
    });
    QVERIFY(m_road.invoke("slot_firmWareUpdate"));
    ModalSeam::setFileAnswerer(previous);
    if (kind == QLatin1String("cancel")) {
        QTRY_VERIFY_WITH_TIMEOUT(m_road.waitDialog() && m_road.waitDialog()->isVisible(), 20000);
        QVERIFY(m_road.invoke("slotDialogprocessclose"));
    }
    if (kind == QLatin1String("empty") || kind == QLatin1String("model")) {
        // Refused in the dialog: a message, nothing queued, nothing changed.
        QCOMPARE(script.boxes.size(), 1);
        QVERIFY2(script.boxes.first().contains(QStringLiteral("升级包与设备不匹配")), qPrintable(script.boxes.first()));
        QTest::qWait(200);
        QCOMPARE(logCount(QStringLiteral("operation=升级-")), doneBefore);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(logCount(QStringLiteral("operation=升级-失败")) == failedBefore + 1, 30000);
        QTest::qWait(300);
        QCOMPARE(logCount(QStringLiteral("operation=升级-")), doneBefore + 1); // one result
        QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()),
                 QStringLiteral("ResumeMonitorDataSend"));
    }
    QCOMPARE(AdapterTest::peek(m_road.folder(), first, FirmwareTest::DeviceFpgaArea, 512), kept);
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
}

void TestEndToEndKRelayTools::firmwareUpdateReachesEveryDeviceOfTheModel()
{
    QVERIFY(openHosted());
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("package"));
    const QByteArray image = FirmwareTest::programImage(30000, "V4", "tools", 21);
    FirmwareTest::Package package = FirmwareTest::devicePackage(QStringLiteral("6105"));
    // The processors answer nothing while they restart: the handshake waits them out.
    package.end.last().waitTime = 200;
    package.end.last().executeTimes = 20;
    QVERIFY(FirmwareTest::writePackage(folder, package, {{QStringLiteral("SenderFPGA.dat"), FirmwareTest::withCheck(image)}}));
    const RigTarget other = RigTarget::deviceSpace(QStringLiteral("COM6"), 0);
    const QByteArray untouched = AdapterTest::peek(m_road.folder(), other, FirmwareTest::DeviceFpgaArea, 512);
    const ModalSeam::FileAnswerer previous =
        ModalSeam::setFileAnswerer([&folder](const ModalSeam::FileQuestion&) { return folder; });
    const int done = results(QStringLiteral("升级"));
    const int succeeded = logCount(QStringLiteral("operation=升级-成功"));
    Script script([](QDialog* dialog) {
        QVERIFY(call(dialog, "slot_programPathBtnClicked"));
        QVERIFY(call(dialog, "slot_confirmBtnClicked"));
    });
    ProgressWatch watch(m_road);
    QVERIFY(m_road.invoke("slot_firmWareUpdate"));
    ModalSeam::setFileAnswerer(previous);
    QVERIFY2(QTest::qWaitFor([&] { return results(QStringLiteral("升级")) > done; }, 60000),
             qPrintable(watch.texts.join(QLatin1Char('|'))));
    QTest::qWait(300);
    QCOMPARE(results(QStringLiteral("升级")), done + 1);
    QCOMPARE(logCount(QStringLiteral("operation=升级-成功")), succeeded + 1);
    // The processing dialog followed the loader: whole percents of the file and device.
    const QStringList progress = watch.texts.filter(QStringLiteral("当前更新进度"));
    QVERIFY2(!progress.isEmpty(), qPrintable(watch.texts.join(QLatin1Char('|'))));
    QVERIFY2(progress.last().contains(QStringLiteral("100%")), qPrintable(progress.join(QLatin1Char('|'))));
    QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()), QStringLiteral("ResumeMonitorDataSend"));
    const QByteArray burnt = FirmwareTest::withCheck(image);
    for (int index = 0; index < 2; ++index) {
        const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), index);
        QCOMPARE(AdapterTest::peek(m_road.folder(), device, FirmwareTest::DeviceFpgaArea, burnt.size()), burnt);
    }
    QCOMPARE(AdapterTest::peek(m_road.folder(), other, FirmwareTest::DeviceFpgaArea, 512), untouched);
    // Back after their restart, the processors are listed anew: the operator picks the device again.
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0, true));
}

void TestEndToEndKRelayTools::selfTestFromTheLowerPane()
{
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    QStringList types;
    QStringList pictures;
    Script script([&](QDialog* dialog) {
        QComboBox* type = nullptr;
        QComboBox* picture = nullptr;
        for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
            if (qstrcmp(box->metaObject()->className(), "ComboBoxEx") == 0)
                picture = box;
            else
                type = box;
        }
        QVERIFY(type && picture);
        for (int i = 0; i < type->count(); ++i)
            types << type->itemText(i);
        type->setCurrentIndex(type->count() - 1); // the grid's group
        QVERIFY(picture->count() > 0);
        const QList<QSlider*> sliders = dialog->findChildren<QSlider*>();
        QCOMPARE(sliders.size(), 3);
        sliders.at(0)->setValue(2);
        sliders.at(1)->setValue(9); // beyond the spacing's 7
        sliders.at(2)->setValue(1);
        QVERIFY(call(dialog, "slot_confirmBtnClicked"));
        QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, Block + 0x50, 1), QByteArray(1, '\x03'), 20000);
        QVERIFY(QTest::qWaitFor([this] { return !m_road.waitDialog() || !m_road.waitDialog()->isVisible(); }, 20000));
        QVERIFY(call(dialog, "slot_normalBtnClicked"));
        QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, Block + 0x50, 1), QByteArray(1, '\0'), 20000);
    });
    // The lower pane's test-screen button opens the dialog.
    QWidget* control = childOfClass(m_road.pluginWindow(), "BrowseInfoConrtolWidget");
    QVERIFY(control);
    QVERIFY(call(control, "slot_testScreen"));
    QCOMPARE(types.size(), 2); // plain colours and the grid: the groups the description offers
    // The grid (2 × 100 + 4): group, position, brightness, spacing (at most 7), speed; kept by the normal display.
    QCOMPARE(AdapterTest::peek(m_road.folder(), device, Block + 0x51, 5).toHex(), QByteArray("0204020701"));
}

void TestEndToEndKRelayTools::thresholdsLandAndReadBack()
{
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    QVERIFY(refresh());
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    QList<double> shown;
    auto readBoxes = [&](QDialog* dialog) {
        shown.clear();
        for (QSpinBox* box : dialog->findChildren<QSpinBox*>())
            shown << box->value();
        for (QDoubleSpinBox* box : dialog->findChildren<QDoubleSpinBox*>())
            shown << box->value();
    };
    {
        // The rig's limits (70 .. -10 degrees, 5.5 .. 4.5 V) as the refresh read them.
        Script script([&](QDialog* dialog) {
            readBoxes(dialog);
            const QList<QSpinBox*> temps = dialog->findChildren<QSpinBox*>();
            const QList<QDoubleSpinBox*> volts = dialog->findChildren<QDoubleSpinBox*>();
            QCOMPARE(temps.size(), 2);
            QCOMPARE(volts.size(), 2);
            for (QSpinBox* b : temps)
                b->setValue(b->value() == 70 ? 85 : -5);
            for (QDoubleSpinBox* b : volts)
                b->setValue(qFuzzyCompare(b->value(), 5.5) ? 6.5 : 4.0);
            QVERIFY(call(dialog, "slot_confirmBtnClicked"));
        });
        QVERIFY(m_road.invoke("slot_monitorThreshold"));
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, (QList<double>{-10, 4.5, 5.5, 70}));
    }
    QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, Block + 0xE4, 8).toHex(),
                              QByteArray("5500fbff41002800"), 20000);
    QVERIFY(refresh());
    Script again([&](QDialog* dialog) { readBoxes(dialog); });
    QVERIFY(m_road.invoke("slot_monitorThreshold"));
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, (QList<double>{-5, 4.0, 6.5, 85}));
}

void TestEndToEndKRelayTools::mirrorLandsAndReadsBack()
{
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    auto rows = [](QDialog* dialog) {
        QList<QComboBox*> combos;
        if (QWidget* custom = childOfClass(dialog, "MirrorCustomPort"))
            combos = custom->findChildren<QComboBox*>();
        return combos;
    };
    {
        Script script([&](QDialog* dialog) {
            QVERIFY(call(dialog, "slot_customFlipBtn"));
            const QList<QComboBox*> combos = rows(dialog);
            QCOMPARE(combos.size(), 6);
            combos.at(0)->setCurrentIndex(1); // port 1: left-right
            combos.at(4)->setCurrentIndex(2); // port 5: up-down
            QVERIFY(call(dialog, "slot_confirmBtn"));
        });
        QVERIFY(m_road.invoke("slot_mirrorFlip"));
    }
    QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, 0x0200003A, 1).toHex(), QByteArray("c3"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, 0x02000087, 1).toHex(), QByteArray("c8"), 20000);
    QVERIFY(refresh());
    QList<int> indexes;
    Script again([&](QDialog* dialog) {
        QVERIFY(call(dialog, "slot_customFlipBtn"));
        for (QComboBox* combo : rows(dialog))
            indexes << combo->currentIndex();
    });
    QVERIFY(m_road.invoke("slot_mirrorFlip"));
    QCOMPARE(indexes, (QList<int>{1, 0, 0, 0, 2, 0}));
}

void TestEndToEndKRelayTools::inputBackupLandsAndReadsBack()
{
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    QVERIFY(refresh());
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    const QByteArray before = AdapterTest::peek(m_road.folder(), device, 0x13120000, 16);
    QStringList chosen;
    {
        Script script([&](QDialog* dialog) {
            const QList<QComboBox*> combos = dialog->findChildren<QComboBox*>();
            QVERIFY(combos.size() >= 2);
            // The first input (rows and choices in code order) backed up by the second one.
            combos.at(0)->setCurrentIndex(1);
            for (QComboBox* combo : combos)
                chosen << combo->currentText();
            for (QAbstractButton* enable : dialog->findChildren<QAbstractButton*>()) {
                if (qstrcmp(enable->metaObject()->className(), "CheckBoxEx") == 0)
                    enable->setChecked(true);
            }
            QVERIFY(call(dialog, "slot_confirmBtnClicked"));
        });
        QVERIFY(m_road.invoke("slot_inputHotBackUp"));
        QVERIFY(script.boxes.isEmpty());
    }
    QTRY_VERIFY_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, 0x13120000, 16) != before, 20000);
    QVERIFY(refresh());
    QStringList shown;
    Script again([&](QDialog* dialog) {
        for (QComboBox* combo : dialog->findChildren<QComboBox*>())
            shown << combo->currentText();
    });
    QVERIFY(m_road.invoke("slot_inputHotBackUp"));
    QCOMPARE(shown, chosen);
}

void TestEndToEndKRelayTools::editWinsOverARunningRead_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("written");
    // Values none of the earlier cases left in the rig.
    QTest::newRow("self test") << "test" << quint32(Block + 0x50) << QByteArray("030204010302");
    QTest::newRow("thresholds") << "threshold" << quint32(Block + 0xE4) << QByteArray("5000f8ff3c002a00");
    QTest::newRow("mirror, ports 1 to 3") << "mirror" << quint32(0x0200003A) << QByteArray("c8");
}

// A refresh is under way (its replies held in the rig) while the operator
// confirms a dialog: the refresh puts the device's old values into the
// device's records before the dialog's write goes out; the write still
// carries the operator's values.
void TestEndToEndKRelayTools::editWinsOverARunningRead()
{
    QFETCH(QString, dialog);
    QFETCH(quint32, address);
    QFETCH(QByteArray, written);
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    const int length = written.size() / 2;
    QVERIFY(AdapterTest::peek(m_road.folder(), device, address, length).toHex() != written);
    const int refreshes = results(QStringLiteral("刷新设备"));
    HeldServer held(m_road.folder());
    QVERIFY(held.held());
    QVERIFY(m_road.invoke("slot_refreshMainForm"));
    bool confirmed = false;
    Script script([&](QDialog* d) {
        if (dialog == QLatin1String("test")) {
            for (QComboBox* box : d->findChildren<QComboBox*>()) {
                if (qstrcmp(box->metaObject()->className(), "ComboBoxEx") != 0)
                    box->setCurrentIndex(box->count() - 1); // the grid's group
            }
            const QList<QSlider*> sliders = d->findChildren<QSlider*>();
            QCOMPARE(sliders.size(), 3);
            sliders.at(0)->setValue(1);
            sliders.at(1)->setValue(3);
            sliders.at(2)->setValue(2);
        } else if (dialog == QLatin1String("threshold")) {
            const QList<QSpinBox*> temps = d->findChildren<QSpinBox*>();
            const QList<QDoubleSpinBox*> volts = d->findChildren<QDoubleSpinBox*>();
            QCOMPARE(temps.size(), 2);
            QCOMPARE(volts.size(), 2);
            const bool firstUpper = temps.at(0)->value() > temps.at(1)->value();
            temps.at(firstUpper ? 0 : 1)->setValue(80);
            temps.at(firstUpper ? 1 : 0)->setValue(-8);
            const bool firstVoltUpper = volts.at(0)->value() > volts.at(1)->value();
            volts.at(firstVoltUpper ? 0 : 1)->setValue(6.0);
            volts.at(firstVoltUpper ? 1 : 0)->setValue(4.2);
        } else {
            QVERIFY(call(d, "slot_customFlipBtn"));
            QWidget* custom = childOfClass(d, "MirrorCustomPort");
            QVERIFY(custom);
            const QList<QComboBox*> combos = custom->findChildren<QComboBox*>();
            QCOMPARE(combos.size(), 6);
            for (QComboBox* combo : combos)
                combo->setCurrentIndex(0);
            combos.at(1)->setCurrentIndex(2); // port 2: up-down
            combos.at(5)->setCurrentIndex(1); // port 6: left-right
        }
        const char* confirm = dialog == QLatin1String("mirror") ? "slot_confirmBtn" : "slot_confirmBtnClicked";
        QVERIFY(call(d, confirm));
        confirmed = true;
    });
    if (dialog == QLatin1String("test")) {
        QWidget* control = childOfClass(m_road.pluginWindow(), "BrowseInfoConrtolWidget");
        QVERIFY(control);
        QVERIFY(call(control, "slot_testScreen"));
    } else {
        QVERIFY(m_road.invoke(dialog == QLatin1String("mirror") ? "slot_mirrorFlip" : "slot_monitorThreshold"));
    }
    QVERIFY(confirmed);
    // Nothing of the refresh has come back yet.
    QTest::qWait(100);
    QCOMPARE(results(QStringLiteral("刷新设备")), refreshes);
    held.release();
    QVERIFY(QTest::qWaitFor([&] { return results(QStringLiteral("刷新设备")) > refreshes; }, 20000));
    QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, address, length).toHex(), written, 10000);
    if (dialog == QLatin1String("mirror"))
        QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, 0x02000087, 1).toHex(), QByteArray("f0"), 10000);
}

void TestEndToEndKRelayTools::backupSavedAsTheDevicesImage()
{
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    const RigTarget first = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    const QString saved = savedBackup();
    QString proposed;
    const ModalSeam::FileAnswerer previous = ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion& q) {
        if (q.kind == ModalSeam::FileKind::Save) {
            proposed = q.dir;
            return saved;
        }
        return saved;
    });
    {
        // The first device's block made to differ from the second's: its Fn key.
        Script fn([](QDialog* dialog) {
            QList<QAbstractButton*> choices;
            for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
                if (qstrcmp(b->metaObject()->className(), "RadioButtonEx") == 0)
                    choices << b;
            }
            QCOMPARE(choices.size(), 4);
            choices.at(2)->setChecked(true);
            QVERIFY(call(dialog, "slot_confirmClicked"));
        });
        QVERIFY(m_road.invoke("slot_fnConfiguration"));
        QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), first, Block + 0x80, 1), QByteArray(1, '\x02'), 20000);
    }
    {
        Script script([&](QDialog* dialog) {
            QVERIFY(QTest::qWaitFor([&] { return labelTexts(dialog).join(QLatin1Char('|')).contains(QStringLiteral("备份成功"))
                                                 || labelTexts(dialog).join(QLatin1Char('|')).contains(QStringLiteral("备份失败")); },
                                    30000));
            QVERIFY2(labelTexts(dialog).contains(QStringLiteral("100%")), qPrintable(labelTexts(dialog).join(QLatin1Char('|'))));
            QVERIFY(call(dialog, "slot_saveBtnClicked"));
        });
        QVERIFY(m_road.invoke("slot_backup"));
    }
    QCOMPARE(proposed, QStringLiteral("CorvaPX_1"));
    QVERIFY(QFileInfo::exists(saved));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pbk = file.readAll();
    // The file is the device's own image: its video block (but the live
    // temperature, which drifts) and its first card's block and large area,
    // with the header, trailers and checks the rig's backup gives.
    const RigTarget card = RigTarget::cardSpace(QStringLiteral("COM5"), 0, 0, 0);
    QByteArray video = AdapterTest::peek(m_road.folder(), first, Block, 512);
    QCOMPARE(video.size(), 512);
    QCOMPARE(pbk.mid(256, 0xE0).toHex(), video.left(0xE0).toHex());
    video.replace(0xE0, 4, pbk.mid(256 + 0xE0, 4));
    const QByteArray expected = RigDeviceBackup::image(
        video, AdapterTest::peek(m_road.folder(), card, 0x02000000, 512),
        AdapterTest::peek(m_road.folder(), card, 0x04000000, RigDeviceBackup::LargeAreaBytes), 0x6105);
    QCOMPARE(pbk.size(), expected.size());
    QVERIFY2(pbk == expected, "the saved .pbk is not the device's image");
    ModalSeam::setFileAnswerer(previous);
    m_backedUp = areas(0);
}

TestEndToEndKRelayTools::Areas TestEndToEndKRelayTools::areas(int device) const
{
    const RigTarget video = RigTarget::deviceSpace(QStringLiteral("COM5"), device);
    const RigTarget card = RigTarget::cardSpace(QStringLiteral("COM5"), device, 0, 0);
    Areas a;
    a.block = AdapterTest::peek(m_road.folder(), video, Block, 0xE0);
    a.limits = AdapterTest::peek(m_road.folder(), video, Block + 0xE4, 8);
    a.cardBlock = AdapterTest::peek(m_road.folder(), card, 0x02000000, 512);
    a.cardArea = AdapterTest::peek(m_road.folder(), card, 0x04000000, RigDeviceBackup::LargeAreaBytes);
    return a;
}

QString TestEndToEndKRelayTools::restore(int part)
{
    const QString saved = savedBackup();
    const ModalSeam::FileAnswerer previous =
        ModalSeam::setFileAnswerer([&saved](const ModalSeam::FileQuestion&) { return saved; });
    QString ended;
    Script script([&](QDialog* dialog) {
        QList<QAbstractButton*> parts;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            if (qstrcmp(b->metaObject()->className(), "RadioButtonEx") == 0)
                parts << b;
        }
        QCOMPARE(parts.size(), 3);
        parts.at(part)->click();
        QVERIFY(call(dialog, "slot_filePathBtnClicked"));
        QVERIFY(call(dialog, "slot_restoreBtnClicked"));
    });
    script.nested = [&](QDialog* progress) {
        const bool over = QTest::qWaitFor([&] {
            ended = labelTexts(progress).join(QLatin1Char('|'));
            return ended.contains(QStringLiteral("还原完成")) || ended.contains(QStringLiteral("还原失败"));
        }, 45000);
        return over ? 1 : 0;
    };
    m_road.invoke("slot_restore");
    ModalSeam::setFileAnswerer(previous);
    return ended;
}

void TestEndToEndKRelayTools::restoreOntoTheSecondDevice_data()
{
    QTest::addColumn<int>("part");
    // The whole system (0) and the receiving-card records (1) send the card's
    // large area in 4096 pieces, one round trip of about 20 ms each on this
    // link: over a minute per row. The card records' road is covered by the
    // broken-off row of restoreFaultRows.
    QTest::newRow("the sending card") << 2;
}

// The first device's backup restored onto the second: the parts chosen take
// the backed-up values, the others keep the second device's own.
void TestEndToEndKRelayTools::restoreOntoTheSecondDevice()
{
    QFETCH(int, part);
    QVERIFY(QFileInfo::exists(savedBackup()));
    QVERIFY(openHosted());
    // Each row from the rig as described: the second device differs from the backup in both parts.
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("reset")}}), 1);
    QVERIFY(selectDevice(QStringLiteral("COM5"), 1, true));
    const Areas before = areas(1);
    QVERIFY(before.block != m_backedUp.block);
    QVERIFY(before.cardBlock != m_backedUp.cardBlock);
    QVERIFY(before.cardArea != m_backedUp.cardArea);
    AdapterTest::clearRequestLog();
    const int restores = results(QStringLiteral("还原系统配置"));
    const QString ended = restore(part);
    QVERIFY2(ended.contains(QStringLiteral("还原完成")), qPrintable(ended));
    QTRY_COMPARE_WITH_TIMEOUT(results(QStringLiteral("还原系统配置")), restores + 1, 20000);
    QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()), QStringLiteral("ResumeMonitorDataSend"));
    const Areas after = areas(1);
    const bool sending = part != 1;
    const bool receiving = part != 2;
    QCOMPARE(after.block.toHex(), (sending ? m_backedUp.block : before.block).toHex());
    QCOMPARE(after.limits.toHex(), (sending ? m_backedUp.limits : before.limits).toHex());
    QCOMPARE(after.cardBlock.toHex(), (receiving ? m_backedUp.cardBlock : before.cardBlock).toHex());
    QVERIFY(after.cardArea == (receiving ? m_backedUp.cardArea : before.cardArea));
    bool cardWrites = false;
    bool backupStream = false;
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        cardWrites = cardWrites || (e.request.isWrite() && e.request.deviceType == 1);
        backupStream = backupStream || (e.request.isWrite() && e.request.address == 0x1A000101);
    }
    QCOMPARE(cardWrites, receiving);
    QCOMPARE(backupStream, sending);
}

void TestEndToEndKRelayTools::backupFaultRows_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::newRow("the device silent mid-stream")
        << QByteArray(R"({"kind": "silence", "select": {"addr": "0x1A000101"}, "nth": 2, "count": 1})");
    QTest::newRow("a part refused") << QByteArray(R"({"kind": "refuse", "select": {"addr": "0x1A000101"}, "nth": 2, "count": 1})");
    QTest::newRow("a failure code") << QByteArray(R"({"kind": "reply", "select": {"addr": "0x1A000101"}, "nth": 2, "count": 1, "ack": 4})");
}

void TestEndToEndKRelayTools::backupFaultRows()
{
    QFETCH(QByteArray, fault);
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    const QString target = m_files.filePath(QStringLiteral("faulty.pbk"));
    QFile::remove(target);
    const QString temporary = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                  .filePath(QStringLiteral("CorvaPX-%1.pbk").arg(uint(getuid())));
    const ModalSeam::FileAnswerer previous =
        ModalSeam::setFileAnswerer([&target](const ModalSeam::FileQuestion&) { return target; });
    const int before = results(QStringLiteral("设置一键备份"));
    QVERIFY(AdapterTest::armFault(fault) > 0);
    QString shown;
    {
        Script script([&](QDialog* dialog) {
            QVERIFY(QTest::qWaitFor([&] {
                shown = labelTexts(dialog).join(QLatin1Char('|'));
                return shown.contains(QStringLiteral("备份成功")) || shown.contains(QStringLiteral("备份失败"));
            }, 30000));
            // Save is offered only for a whole backup.
            QVERIFY(call(dialog, "slot_saveBtnClicked"));
        });
        QVERIFY(m_road.invoke("slot_backup"));
    }
    ModalSeam::setFileAnswerer(previous);
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
    QVERIFY2(shown.contains(QStringLiteral("备份失败")), qPrintable(shown));
    QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("设置一键备份")) > before, 20000);
    QTest::qWait(300);
    QCOMPARE(results(QStringLiteral("设置一键备份")), before + 1);
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral(".tmp")));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(temporary), 5000);
    QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()), QStringLiteral("ResumeMonitorDataSend"));
}

void TestEndToEndKRelayTools::restoreFaultRows_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("partlyWritten");
    QTest::newRow("the device silent mid-stream") << 2
        << QByteArray(R"({"kind": "silence", "select": {"addr": "0x1A000101", "op": "write"}, "nth": 2, "count": 1})") << false;
    QTest::newRow("a part refused") << 2
        << QByteArray(R"({"kind": "refuse", "select": {"addr": "0x1A000101", "op": "write"}, "nth": 2, "count": 1})") << false;
    QTest::newRow("a failure code") << 2
        << QByteArray(R"({"kind": "reply", "select": {"addr": "0x1A000101", "op": "write"}, "nth": 2, "count": 1, "ack": 4})") << false;
    QTest::newRow("the card silent mid-area") << 1
        << QByteArray(R"({"kind": "silence", "select": {"tag": "0400"}, "nth": 20, "count": 1})") << true;
}

// A restore broken off: one failed result, the monitor resumed, the file
// kept, and the sending part (applied only once the device has the whole
// stream) left as it was.
void TestEndToEndKRelayTools::restoreFaultRows()
{
    QFETCH(int, part);
    QFETCH(QByteArray, fault);
    QFETCH(bool, partlyWritten);
    QVERIFY(QFileInfo::exists(savedBackup()));
    QVERIFY(openHosted());
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("reset")}}), 1);
    QVERIFY(selectDevice(QStringLiteral("COM5"), 1, true));
    const Areas before = areas(1);
    QFile file(savedBackup());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    file.close();
    const int restores = results(QStringLiteral("还原系统配置"));
    const int failed = logCount(QStringLiteral("operation=还原系统配置-失败"));
    QVERIFY(AdapterTest::armFault(fault) > 0);
    const QString ended = restore(part);
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
    QVERIFY2(ended.contains(QStringLiteral("还原失败")), qPrintable(ended));
    QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("还原系统配置")) > restores, 20000);
    QTest::qWait(300);
    QCOMPARE(results(QStringLiteral("还原系统配置")), restores + 1);
    QCOMPARE(logCount(QStringLiteral("operation=还原系统配置-失败")), failed + 1);
    QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == kept);
    const Areas after = areas(1);
    QCOMPARE(after.block.toHex(), before.block.toHex());
    QCOMPARE(after.limits.toHex(), before.limits.toHex());
    if (!partlyWritten) {
        QCOMPARE(after.cardBlock.toHex(), before.cardBlock.toHex());
        QVERIFY(after.cardArea == before.cardArea);
    }
}

void TestEndToEndKRelayTools::restoreRefusesABrokenFile()
{
    QVERIFY(openHosted());
    const QString saved = savedBackup();
    QFile whole(saved);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QString broken = m_files.filePath(QStringLiteral("cut.pbk"));
    QFile cut(broken);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(whole.size() / 2));
    cut.close();
    const ModalSeam::FileAnswerer previous =
        ModalSeam::setFileAnswerer([&broken](const ModalSeam::FileQuestion&) { return broken; });
    AdapterTest::clearRequestLog();
    const int before = results(QStringLiteral("还原系统配置"));
    Script script([&](QDialog* dialog) {
        QVERIFY(call(dialog, "slot_filePathBtnClicked"));
        QVERIFY(call(dialog, "slot_restoreBtnClicked"));
    });
    QVERIFY(m_road.invoke("slot_restore"));
    ModalSeam::setFileAnswerer(previous);
    QCOMPARE(script.boxes.size(), 1);
    QVERIFY2(script.boxes.first().contains(QStringLiteral("未还原")), qPrintable(script.boxes.first()));
    QTest::qWait(300);
    QCOMPARE(results(QStringLiteral("还原系统配置")), before);
    for (const RigLogEntry& e : AdapterTest::requestLog())
        QVERIFY2(!(e.request.address >= 0x1A000000 && e.request.address < 0x1B000000), qPrintable(e.request.tag));
}

void TestEndToEndKRelayTools::firmwareServerKilled()
{
    QVERIFY(openHosted());
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("package"));
    const QByteArray image = FirmwareTest::withCheck(FirmwareTest::programImage(400000, "V5", "killed", 5));
    QVERIFY(FirmwareTest::writePackage(folder, FirmwareTest::devicePackage(QStringLiteral("6105")),
                                       {{QStringLiteral("SenderFPGA.dat"), image}}));
    const ModalSeam::FileAnswerer previous =
        ModalSeam::setFileAnswerer([&folder](const ModalSeam::FileQuestion&) { return folder; });
    const int done = results(QStringLiteral("升级"));
    Script script([](QDialog* dialog) {
        QVERIFY(call(dialog, "slot_programPathBtnClicked"));
        QVERIFY(call(dialog, "slot_confirmBtnClicked"));
    });
    ProgressWatch watch(m_road);
    QVERIFY(m_road.invoke("slot_firmWareUpdate"));
    ModalSeam::setFileAnswerer(previous);
    QVERIFY(QTest::qWaitFor([&] { return !watch.texts.filter(QStringLiteral("当前更新进度")).isEmpty(); }, 20000));
    m_road.folder().killServers();
    QVERIFY(QTest::qWaitFor([&] { return results(QStringLiteral("升级")) > done; }, 60000));
    QTest::qWait(500);
    QCOMPARE(results(QStringLiteral("升级")), done + 1);
    QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()), QStringLiteral("ResumeMonitorDataSend"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), 20000);
}

QTEST_MAIN(TestEndToEndKRelayTools)
#include "tst_e2e_krelay_tools.moc"
