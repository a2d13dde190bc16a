#pragma once

// The tool dialogs' road: the plug-in opened from the drawer's settings button
// over the K-Relay rig (two 0x6105 processors on COM5, one 0x6116 on COM6),
// the dialogs run through the modal seam and driven through their
// meta-objects, what they did read back from the rig. The rig's processors get
// what the dialogs need of them: a receiving card behind each COM5 processor
// (a backup needs one; the second device's differs from the first's), a
// restart on firmware; the 0x6105 description the self test, monitoring and
// hot-backup flags.

#include "KRelayTabsRoad.h"
#include "KRelayTestSupport.h"

#include "fixtures/FirmwareTestSupport.h"

#include "MonitorConfig.h"
#include "RigDeviceBackup.h"
#include "RigTarget.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

#include <signal.h>
#include <unistd.h>

namespace KRelayTools {

constexpr quint32 Block = 0x02200000;

// The plug-in's rig with a receiving card behind each COM5 processor and
// the 0x6105 processors restarting (B11) on a write to the restart register.
inline QByteArray toolsRigText()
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

// The tools test's rig on top: the 0x6116 on COM6 drives three receiving
// cards (two on its first output, one on its second; the last one's lock on),
// which its simple self test writes all at once.
inline QByteArray simpleTestRigText(const QByteArray& rig)
{
    QJsonObject root = QJsonDocument::fromJson(rig).object();
    QJsonArray ports = root.value(QStringLiteral("ports")).toArray();
    for (int i = 0; i < ports.size(); ++i) {
        QJsonObject port = ports.at(i).toObject();
        if (port.value(QStringLiteral("name")).toString() != QLatin1String("COM6"))
            continue;
        QJsonArray devices = port.value(QStringLiteral("devices")).toArray();
        QJsonObject device = devices.at(0).toObject();
        device.insert(QStringLiteral("chains"),
                      QJsonArray{QJsonObject{{QStringLiteral("out"), 0},
                                             {QStringLiteral("model"), QStringLiteral("rcTools")},
                                             {QStringLiteral("count"), 2}},
                                 QJsonObject{{QStringLiteral("out"), 1},
                                             {QStringLiteral("model"), QStringLiteral("rcTools")},
                                             {QStringLiteral("count"), 1}}});
        devices.replace(0, device);
        port.insert(QStringLiteral("devices"), devices);
        ports.replace(i, port);
    }
    root.insert(QStringLiteral("ports"), ports);
    const QString locked = RigTarget::cardSpace(QStringLiteral("COM6"), 0, 1, 0).toString();
    return AdapterTest::withBlobs(QJsonDocument(root).toJson(),
                                  {AdapterTest::blob(locked, 0x02000102, QByteArray(1, '\xFF'))});
}

// The 0x6116 described without the video block's registers: its self test is
// the simple one, ten fixed screens on the receiving cards.
inline QByteArray simpleTestDescription()
{
    QFile file(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Devices/VideoProcessor_6116.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray text = file.readAll();
    text.replace("<IsSupport0220Address>true</IsSupport0220Address>",
                 "<IsSupport0220Address>false</IsSupport0220Address>");
    return text;
}

// The 0x6105 description with the self test of the video block, both limits
// watched and the inputs' hot backup.
inline QByteArray toolsDescription()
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

// The rig's own backup of a COM5 processor (its video block, its first
// card's block and large area) to compare a saved backup with: the block's
// live temperature (0xE0..0xE3), which drifts, taken from saved.
// The file a backup of this process (the hosted plug-in's) goes to before
// it is saved: in the user's private folder under the temporary one.
inline QString temporaryBackupPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
        .filePath(QStringLiteral("tessmate-%1/CorvaPX-%2.pbk")
                      .arg(uint(::geteuid()))
                      .arg(QCoreApplication::applicationPid()));
}

inline QByteArray rigBackupImage(const AdapterTest::ProgramFolder& folder, int device, const QByteArray& saved)
{
    QByteArray video = AdapterTest::peek(folder, RigTarget::deviceSpace(QStringLiteral("COM5"), device), Block, 512);
    if (video.size() != 512 || saved.size() < 256 + 0xE4)
        return QByteArray();
    video.replace(0xE0, 4, saved.mid(256 + 0xE0, 4));
    const RigTarget card = RigTarget::cardSpace(QStringLiteral("COM5"), device, 0, 0);
    return RigDeviceBackup::image(video, AdapterTest::peek(folder, card, 0x02000000, 512),
                                  AdapterTest::peek(folder, card, 0x04000000, RigDeviceBackup::LargeAreaBytes), 0x6105);
}

// The dialog's choices (the kit's radio buttons), in their order.
inline QList<QAbstractButton*> radioChoices(QWidget* dialog)
{
    QList<QAbstractButton*> choices;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        if (qstrcmp(b->metaObject()->className(), "RadioButtonEx") == 0)
            choices << b;
    }
    return choices;
}

inline QStringList labelTexts(QWidget* in)
{
    QStringList texts;
    for (QLabel* label : in ? in->findChildren<QLabel*>() : QList<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

inline QWidget* childOfClass(QWidget* in, const char* className)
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
            if (cls.startsWith(QLatin1String("krelay::Browse"))) {
                m_tool(dialog);
                return 0;
            }
            if (cls == QLatin1String("krelay::RestoreDialog") && nested)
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

// Waits as the running program does: QTest::qWaitFor sleeps 10 ms between its
// event passes, which a transfer of thousands of round trips, each needing the
// main thread once, would pay thousands of times.
inline bool spinUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(200);
    }
    return true;
}

inline bool call(QObject* object, const char* slot)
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


// The road's state and steps both tool tests share.
class KRelayToolsFixture
{
protected:
    // simpleTest: the COM6 processor with its cards and the simple self test.
    bool setUpRoad(bool simpleTest = false)
    {
        QMap<QString, QByteArray> descriptions{{QStringLiteral("VideoProcessor_6105.xml"), toolsDescription()}};
        if (simpleTest)
            descriptions.insert(QStringLiteral("VideoProcessor_6116.xml"), simpleTestDescription());
        return m_road.setUp(simpleTest ? simpleTestRigText(toolsRigText()) : toolsRigText())
               && QFileInfo::exists(KRelayE2E::builtLibrary()) && m_plugin.create(descriptions) && m_plugin.pin();
    }
    void tearDownRoad()
    {
        m_road.tearDown();
        m_plugin.unpin();
    }
    bool openHosted();
    bool refresh();
    // force: clicked even when the pane names it (its records were replaced).
    bool selectDevice(const QString& port, int index, bool force = false);
    // The user log's results of an operation (its "<label>-" lines).
    int results(const QString& label) const { return logCount(QStringLiteral("operation=") + label + QLatin1Char('-')); }
    int logCount(const QString& text) const { return m_road.userLog().count(text); }
    // The last result line of an operation.
    QString lastResult(const QString& label) const
    {
        const QString log = m_road.userLog();
        const int at = log.lastIndexOf(QStringLiteral("operation=") + label + QLatin1Char('-'));
        return at < 0 ? QString() : log.mid(at, log.indexOf(QLatin1Char('\r'), at) - at);
    }

    KRelayE2E::Road m_road;
    KRelayE2E::PluginFolder m_plugin;
    QTemporaryDir m_files;
    KRelayE2E::PluginRest m_rest;
};

inline bool KRelayToolsFixture::refresh()
{
    const int before = results(QStringLiteral("刷新设备"));
    if (!m_road.invoke("slot_refreshMainForm"))
        return false;
    return spinUntil([&] { return results(QStringLiteral("刷新设备")) > before; }, sendtest::Bound);
}

// The operator's click on the device's box in the plug-in's device tree.
inline bool KRelayToolsFixture::selectDevice(const QString& port, int index, bool force)
{
    const QString wanted = QStringLiteral("-%1,%2").arg(index + 1).arg(port);
    if (!force && m_road.selectedDevice().endsWith(wanted))
        return true;
    QList<QAbstractButton*> boxes;
    for (QWidget* entry : m_road.pluginWindow()->findChildren<QWidget*>()) {
        if (qstrcmp(entry->metaObject()->className(), "krelay::DrawerItemKrelay") != 0
            || entry->property("portName").toString() != port)
            continue;
        for (QWidget* content : entry->findChildren<QWidget*>()) {
            if (qstrcmp(content->metaObject()->className(), "krelay::DrawItemContentKrelay") == 0) {
                // A collapsed entry makes its boxes when asked.
                QMetaObject::invokeMethod(content, "ensureBoxes");
                boxes << content->findChildren<QAbstractButton*>();
            }
        }
    }
    if (index >= boxes.size())
        return false;
    QTest::mouseClick(boxes.at(index), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    return spinUntil([&] { return m_road.selectedDevice().endsWith(wanted); }, sendtest::Bound)
           && spinUntil([this] { return !m_road.waitDialog() || !m_road.waitDialog()->isVisible(); }, sendtest::Bound);
}

inline bool KRelayToolsFixture::openHosted()
{
    if (m_road.pluginWindow() && m_road.pluginWindow()->isVisible())
        return true;
    MainWindow* w = m_road.window() ? m_road.window() : m_road.design(true);
    if (!w || !m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0))
        return false;
    m_road.scalePluginTime(0.05);
    return spinUntil([this] { return !m_road.selectedDevice().isEmpty(); }, sendtest::Bound)
           && spinUntil([this] { return !m_road.waitDialog() || !m_road.waitDialog()->isVisible(); }, sendtest::Bound);
}

} // namespace KRelayTools
