#pragma once

// The property tabs of one video processor on the plug-in's road from the
// main program: the settings button opens the plug-in hosted on the rig, and
// the operator picks the processor on COM6 in the device tree. That
// processor is described with every feature on, so that all six tabs are
// offered. A test class derives from Bench and calls setUp() first. The
// watch of the plug-in at rest below serves the plug-in's other roads too.

#include "KRelayTestSupport.h"

#include "CheckBoxEx.h"
#include "KvTabWidget.h"
#include "RadioButtonEx.h"

#include "PaxServerMessageProxy.h"
#include "RequestLane.h"
#include "RigEdidBanks.h"
#include "RigLogEntry.h"
#include "RigTarget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace KRelayE2E {

// The hosted plug-in at rest, watched from outside (it is not linked here):
// its apply worker, which runs one setting at a time under a time-out timer
// of its own; its link to the server; and the step timer that hands the
// worker its next setting. They are known by their classes as their events
// pass the application, so a watch made before the plug-in opens knows them
// all. At rest the worker runs nothing, the link has nothing in flight and a
// step has found the worker idle since the plug-in last did anything:
// whatever it queued or sent has reported, written and read by then.
//
//   KRelayE2E::PluginRest m_rest;        // a member, made before the plug-in opens
//   QVERIFY(m_rest.wait());              // before a check that nothing more comes
class PluginRest : public QObject
{
public:
    PluginRest() { qApp->installEventFilter(this); }
    ~PluginRest() override { qApp->removeEventFilter(this); }

    bool wait(int boundMs = sendtest::Bound)
    {
        const QDeadlineTimer bound(boundMs);
        // A setting queued before now is handed over at the next step.
        m_quietFrom = m_steps;
        for (;;) {
            if (!QTest::qWaitFor([this] { return quiet(); }, left(bound)))
                return false;
            // A completion leaves the link's list before the link's thread
            // emits it: a call queued there after it runs once it has been.
            const QList<QPointer<PaxServerMessageProxy>> links = m_links;
            for (const QPointer<PaxServerMessageProxy>& link : links) {
                if (!isPluginLink(link))
                    continue;
                auto passed = std::make_shared<std::atomic<bool>>(false);
                QMetaObject::invokeMethod(
                    link, [passed] { passed->store(true); }, Qt::QueuedConnection);
                if (!QTest::qWaitFor([passed] { return passed->load(); }, left(bound)))
                    return false;
            }
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            if (quiet())
                return true;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
            // The worker's time-out timer: a setting handed over.
            if (isClass(watched, "krelay::AdapterSettingThread")) {
                m_worker = watched;
                m_quietFrom = m_steps;
            }
            break;
        case QEvent::ThreadChange:
            if (auto* link = qobject_cast<PaxServerMessageProxy*>(watched))
                remember(link);
            break;
        case QEvent::Timer:
            if (auto* timer = qobject_cast<QTimer*>(watched)) {
                QObject* owner = timer->parent();
                if (isClass(owner, "krelay::DeviceDataAdapterForKrelay") && !timer->isSingleShot()) {
                    // Only a step that finds the worker idle hands it what was queued.
                    ++m_steps;
                    if (busy())
                        m_quietFrom = m_steps;
                } else if (isPlugin(owner)) {
                    // A delayed call of the plug-in runs.
                    if (isClass(owner, "krelay::AdapterSettingThread"))
                        m_worker = owner;
                    m_quietFrom = m_steps;
                }
            }
            break;
        case QEvent::MetaCall:
            if (isPlugin(watched)) {
                m_quietFrom = m_steps;
            } else if (auto* lane = qobject_cast<RequestLane*>(watched)) {
                // A reply handed to one of the plug-in's accessors.
                auto* link = qobject_cast<PaxServerMessageProxy*>(lane->proxy());
                if (isPluginLink(link)) {
                    remember(link);
                    m_quietFrom = m_steps;
                }
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool isClass(const QObject* object, const char* name)
    {
        return object && qstrcmp(object->metaObject()->className(), name) == 0;
    }
    static bool isPlugin(const QObject* object)
    {
        return object && qstrncmp(object->metaObject()->className(), "krelay::", 8) == 0;
    }
    static bool isPluginLink(const PaxServerMessageProxy* link)
    {
        return link && link->thread() && link->thread()->objectName() == QLatin1String("K-Relay link");
    }
    static int left(const QDeadlineTimer& bound) { return int(qMax<qint64>(0, bound.remainingTime())); }
    void remember(PaxServerMessageProxy* link)
    {
        m_links.removeAll(nullptr);
        if (!m_links.contains(link))
            m_links << link;
    }
    bool busy() const
    {
        for (QTimer* t :
             m_worker ? m_worker->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly) : QList<QTimer*>()) {
            if (t->isActive())
                return true;
        }
        for (const QPointer<PaxServerMessageProxy>& link : m_links) {
            if (isPluginLink(link) && link->pendingRequestCount() > 0)
                return true;
        }
        return false;
    }
    bool quiet()
    {
        if (busy())
            m_quietFrom = m_steps;
        return m_steps > m_quietFrom;
    }

    QPointer<QObject> m_worker;
    QList<QPointer<PaxServerMessageProxy>> m_links;
    int m_steps = 0;
    int m_quietFrom = 0;
};

} // namespace KRelayE2E

namespace KRelayTabs {

constexpr quint32 Block = 0x02200000;
constexpr quint32 EdidWindow = 0x08000000;
constexpr quint32 Colour = 0x13050001;
constexpr quint32 NameBlock = 0x0F800100;
constexpr quint32 GlyphFile = 0x0F801000;
constexpr const char* Port = "COM6";

inline void check(const char* what)
{
    qInfo("check: %s", what);
}

// The 16-port processor with every tab's feature on.
inline QByteArray everythingOn()
{
    QFile file(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Devices/VideoProcessor_6116.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray text = file.readAll();
    text.replace("<DeviceType>0</DeviceType>", "<DeviceType>1</DeviceType>");
    text.replace("<SupportScreen>true</SupportScreen>",
                 "<SupportScreen>true</SupportScreen>\n  <VideoSourceSync>true</VideoSourceSync>");
    const QByteArray features = R"(
 <SystemProperty>
  <GenLock>true</GenLock><SmartGrey>true</SmartGrey><DeInterlace>true</DeInterlace><Denoise3D>true</Denoise3D>
  <ADCAuto>true</ADCAuto><VGAAuto>true</VGAAuto><Display3D>true</Display3D><LeftFirst3D>true</LeftFirst3D>
  <ZeroFrameDelay>true</ZeroFrameDelay><MirrorMode>true</MirrorMode>
 </SystemProperty>
 <LCDProperty><Lock>true</Lock></LCDProperty>
 <VideoProcessProperty>
  <AChannel>true</AChannel><BChannel>true</BChannel><ApplyMainSetToAllInput>true</ApplyMainSetToAllInput><Mosaic>true</Mosaic>
  <ChannelSwitchEffect>true</ChannelSwitchEffect><AverageMosaic>true</AverageMosaic>
 </VideoProcessProperty>
 <SwitchEffect>
  <IsSupportChannel_Off>true</IsSupportChannel_Off><IsSupportChannel_Cut>true</IsSupportChannel_Cut>
  <IsSupportChannel_Fade>true</IsSupportChannel_Fade><IsSupportChannel_Popup>true</IsSupportChannel_Popup>
  <IsSupportChannel_CenterMin>true</IsSupportChannel_CenterMin><IsSupportChannel_CenterMax>true</IsSupportChannel_CenterMax>
  <IsSupportChannel_LeftMin>true</IsSupportChannel_LeftMin><IsSupportChannel_LeftMax>true</IsSupportChannel_LeftMax>
 </SwitchEffect>
 <audioInputProperty>
  <AudioInput>true</AudioInput><HDMIAudio>true</HDMIAudio><OutlineAudio>true</OutlineAudio>
  <EnableDisable>true</EnableDisable><Volume>true</Volume>
 </audioInputProperty>
 <Color>
  <Brightness>true</Brightness><Hue>true</Hue><Saturation>true</Saturation><Contrast>true</Contrast>
  <Sharpness>true</Sharpness><Sharpnessmin>0</Sharpnessmin><Sharpnessmax>24</Sharpnessmax><Sharpnessdefault>12</Sharpnessdefault>
 </Color>
 <ResolutionParam>
  <Resolution>1024*768|1280*720|1920*1080</Resolution><RefresRate>50|60</RefresRate>
  <hBlankPix>100</hBlankPix><vBlankPix>40</vBlankPix>
 </ResolutionParam>
</DeviceCapability>)";
    text.replace("</DeviceCapability>", features.mid(1));
    return text;
}

// Clicks the button with the text; false when the page has none.
inline bool clickText(QWidget* in, const QString& text);

// The caption the operator reads: the kit's check and radio boxes keep their
// full text apart from the (possibly elided) one they paint.
template <class T> QString captionOf(T* w)
{
    if (auto* radio = qobject_cast<RadioButtonEx*>(w))
        return radio->text();
    if (auto* box = qobject_cast<CheckBoxEx*>(w))
        return box->text();
    return w->text();
}

template <class T> T* byText(QWidget* in, const QString& text)
{
    for (T* w : in ? in->findChildren<T*>() : QList<T*>()) {
        if (captionOf(w) == text)
            return w;
    }
    return nullptr;
}

inline bool clickText(QWidget* in, const QString& text)
{
    auto* b = byText<QAbstractButton>(in, text);
    if (!b) {
        qWarning("no button \"%s\" on %s", qPrintable(text), in ? in->metaObject()->className() : "no page");
        return false;
    }
    if (!b->isEnabled() || !b->isVisibleTo(in))
        qWarning("button \"%s\" enabled %d visible %d", qPrintable(text), int(b->isEnabled()), int(b->isVisibleTo(in)));
    b->click();
    return true;
}

class Bench
{
public:
    // The rig, the plug-in's folder with the description, the tabs open online.
    bool setUp()
    {
        if (!m_road.setUp())
            return false;
        m_boxes = std::make_unique<sendtest::Boxes>();
        return m_plugin.create({{QStringLiteral("VideoProcessor_6116.xml"), everythingOn()}}) && m_plugin.pin()
               && openTabs(true);
    }
    void tearDown()
    {
        m_road.tearDown();
        m_boxes.reset();
        m_plugin.unpin();
    }

    QWidget* panel(const char* className) const { return KRelayE2E::widgetOfClass(m_tabs, className); }
    QWidget* showPage(const char* className);
    QByteArray rig(quint32 address, int length) const
    {
        return AdapterTest::peek(m_road.folder(), RigTarget::deviceSpace(QString::fromLatin1(Port), 0), address, length);
    }
    static QVector<RigLogEntry> writes(quint32 address)
    {
        QVector<RigLogEntry> out;
        for (const RigLogEntry& e : AdapterTest::requestLog()) {
            if (e.request.portName == QLatin1String(Port) && e.request.isWrite() && e.request.address == address)
                out << e;
        }
        return out;
    }
    static int results(const QString& label)
    {
        return KRelayE2E::Road::userLog().count(QStringLiteral("operation=") + label + QStringLiteral("-"));
    }
    QString lastResult(const QString& label) const
    {
        const QString log = KRelayE2E::Road::userLog();
        const int at = log.lastIndexOf(QStringLiteral("operation=") + label + QStringLiteral("-"));
        return at < 0 ? QString() : log.mid(at, log.indexOf(QLatin1Char('\r'), at) - at);
    }
    bool refresh();
    static bool readEnded(const QString& port);
    // Opens the plug-in on COM6 of a new design (online or as an offline design holds it) with the tabs hosted.
    bool openTabs(bool online);
    bool selectPort(const QString& port, bool online = true);

protected:
    KRelayE2E::Road m_road;
    KRelayE2E::PluginFolder m_plugin;
    // Every end of an operation shows a box: answered all along.
    std::unique_ptr<sendtest::Boxes> m_boxes;
    QWidget* m_tabs = nullptr;
    KRelayE2E::PluginRest m_rest;
};

// Whether a read of the whole device on the port has reached its last request.
inline bool Bench::readEnded(const QString& port)
{
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.portName == port && e.request.tag.startsWith(QLatin1String("RedundantStatus5")) && e.answered())
            return true;
    }
    return false;
}

// The operator's click on the processor's box in the device tree: online it
// is read and shown in the tabs.
inline bool Bench::selectPort(const QString& port, bool online)
{
    QAbstractButton* box = nullptr;
    for (QWidget* entry : m_road.pluginWindow()->findChildren<QWidget*>()) {
        if (qstrcmp(entry->metaObject()->className(), "krelay::DrawerItemKrelay") != 0
            || entry->property("portName").toString() != port)
            continue;
        for (QWidget* content : entry->findChildren<QWidget*>()) {
            if (qstrcmp(content->metaObject()->className(), "krelay::DrawItemContentKrelay") == 0) {
                // A collapsed entry makes its boxes when asked.
                QMetaObject::invokeMethod(content, "ensureBoxes");
                const QList<QAbstractButton*> boxes = content->findChildren<QAbstractButton*>();
                if (!boxes.isEmpty())
                    box = boxes.first();
            }
        }
    }
    if (!box) {
        qWarning("no box for %s in the device tree", qPrintable(port));
        return false;
    }
    AdapterTest::clearRequestLog();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QWidget* overview = panel("krelay::BrowsePropertyPriviewWidget");
    // Offline the selection is answered at once from the aggregate the main program handed over.
    if (!online)
        return QTest::qWaitFor([&] { return m_road.selectedDevice().endsWith(QLatin1Char(',') + port); },
                               sendtest::Bound);
    if (port == QLatin1String(Port))
        return QTest::qWaitFor([&] { return readEnded(port) && byText<QLabel>(overview, port); }, sendtest::Bound);
    // Another model ends its read with its own status block: a status read,
    // then the plug-in at rest with the read shown.
    const auto statusRead = [&port] {
        for (const RigLogEntry& e : AdapterTest::requestLog()) {
            if (e.request.portName == port && e.request.tag.startsWith(QLatin1String("RedundantStatus"))
                && e.answered())
                return true;
        }
        return false;
    };
    const bool quiet = QTest::qWaitFor([&] { return statusRead() && byText<QLabel>(overview, port); }, sendtest::Bound)
                       && m_rest.wait();
    if (quiet)
        return true;
    QStringList tags;
    for (const RigLogEntry& e : AdapterTest::requestLog())
        if (e.request.portName == port)
            tags << e.request.tag;
    qWarning("selecting %s: read ended %d, overview shows it %d, selected \"%s\", requests %s", qPrintable(port),
             int(readEnded(port)), int(byText<QLabel>(overview, port) != nullptr), qPrintable(m_road.selectedDevice()),
             qPrintable(tags.mid(qMax(0, tags.size() - 5)).join(QLatin1Char(' '))));
    return false;
}

inline bool Bench::refresh()
{
    AdapterTest::clearRequestLog();
    if (!m_road.invoke("slot_refreshMainForm"))
        return false;
    // The read's last request answered, then its result handled.
    return QTest::qWaitFor([&] { return readEnded(QString::fromLatin1(Port)); }, sendtest::Bound) && m_rest.wait();
}

inline QWidget* Bench::showPage(const char* className)
{
    QWidget* p = panel(className);
    auto* tabs = m_tabs ? m_tabs->findChild<KvTabWidget*>() : nullptr;
    for (int i = 0; p && tabs && i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(p) || tabs->widget(i) == p)
            tabs->setCurrentIndex(i);
    }
    return p;
}

inline bool Bench::openTabs(bool online)
{
    const auto failed = [this](int step) {
        qWarning("opening the tabs failed at step %d, status \"%s\" log %s", step, qPrintable(m_road.statusText()), qPrintable(KRelayE2E::Road::userLog().right(600)));
        return false;
    };
    m_tabs = nullptr;
    MainWindow* w = m_road.design(true);
    DeviceBaseInfo* d = w ? m_road.device(w, QString::fromLatin1(Port), 0) : nullptr;
    if (!d)
        return failed(1);
    if (online) {
        // Opened from the first processor (the plug-in selects it first), then the operator picks COM6.
        if (!m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0))
            return failed(2);
    } else {
        d->setDevOnlineState(0);
        w->openKRelayDevice(d);
        d->setDevOnlineState(1);
        if (!m_road.waitForWindow())
            return failed(3);
    }
    // The opening's reads and refreshes get a fifth of their real time-outs:
    // on a loaded machine a refresh of nine processors can outlast the 1.5 s
    // that the fault rows' scale leaves it.
    m_road.scalePluginTime(0.2);
    // The plug-in's first selection and its read end first.
    if (!QTest::qWaitFor([this] { return !m_road.selectedDevice().isEmpty(); }, sendtest::Bound)
        || (online && !QTest::qWaitFor([&] { return readEnded(QStringLiteral("COM5")); }, 40000)) || !m_rest.wait())
        return failed(4);
    m_tabs = KRelayE2E::hostPropertyTabs(m_road);
    if (!m_tabs)
        return failed(5);
    if (!selectPort(QString::fromLatin1(Port), online))
        return failed(7);
    if (!m_road.selectedDevice().endsWith(QStringLiteral("-1,COM6")))
        return failed(10);
    m_road.scalePluginTime(0.05);
    return true;
}

} // namespace KRelayTabs
