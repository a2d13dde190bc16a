// The PIP page and the output panels of one video processor on the plug-in's
// road from the main program: the settings button opens the plug-in, the
// device tree selects the processor, and what the operator does on the
// canvas, its tool bar and the output tab is read back from the rig: a drag
// of the second window with the second-screen Apply, a custom-panel edit
// with the main picture's Apply, a preset layout and the exchange (the
// canvas shows the rig's windows as one undo step), an undo. Failing
// devices end each operation with one result, nothing written after the
// failing step, the operator's values kept, and the monitoring never paused.
// Offline the canvas is the handed screen cut to whole pixels and the edits
// go into the current aggregate without a request.
// The 8-port processor is described as one with a PIP page; its output is
// 1920 x 1080 with the PIP on.

#include "KRelayTabsRoad.h"

#include "MonitorServerPause.h"

#include "RigLogEntry.h"
#include "RigTarget.h"

#include <QAbstractButton>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

constexpr quint32 Block = 0x02200000;
const char* const Port = "COM5";

void check(const char* what)
{
    qInfo("check: %s", what);
}

QByteArray words(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
    return b;
}

// The plug-in's rig with the first 8-port processor's output at 1920 x 1080
// (height 0x02000026, width 0x0200002C); the 8-port model's video block
// with the PIP on and SDI sources.
QByteArray layoutRig()
{
    QJsonObject root = QJsonDocument::fromJson(KRelayE2E::rigText()).object();
    QJsonObject models = root.value(QStringLiteral("models")).toObject();
    QJsonObject vp8 = models.value(QStringLiteral("vp8")).toObject();
    QJsonArray blobs = vp8.value(QStringLiteral("blobs")).toArray();
    for (int i = 0; i < blobs.size(); ++i) {
        QJsonObject b = blobs.at(i).toObject();
        if (b.value(QStringLiteral("addr")).toString() != QLatin1String("0x02200000"))
            continue;
        QByteArray video = QByteArray::fromHex(b.value(QStringLiteral("hex")).toString().toLatin1());
        video[0x2D] = char(0x41);
        video[0x30] = char(0x01);
        video[0x31] = char(0x42);
        b.insert(QStringLiteral("hex"), QString::fromLatin1(video.toHex()));
        blobs[i] = b;
    }
    vp8.insert(QStringLiteral("blobs"), blobs);
    models.insert(QStringLiteral("vp8"), vp8);
    root.insert(QStringLiteral("models"), models);
    const QString target = QStringLiteral("COM5|0");
    return AdapterTest::withBlobs(QJsonDocument(root).toJson(), {AdapterTest::blob(target, 0x02000026, words({1080})),
                                                                 AdapterTest::blob(target, 0x0200002C, words({1920}))});
}

// The 8-port processor described as a device with a PIP page and the video
// block at 0x02200000.
QByteArray withPipPage()
{
    QFile file(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Devices/VideoProcessor_6105.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray text = file.readAll();
    text.replace("<DeviceType>0</DeviceType>", "<DeviceType>1</DeviceType>");
    text.replace("<IsSupport0220Address>false</IsSupport0220Address>", "<IsSupport0220Address>true</IsSupport0220Address>");
    return text;
}

template <class T> T* byText(QWidget* in, const QString& text)
{
    for (T* w : in ? in->findChildren<T*>() : QList<T*>()) {
        if (w->text() == text)
            return w;
    }
    return nullptr;
}

QPushButton* toolButton(QWidget* in, const QString& tip)
{
    for (QPushButton* b : in ? in->findChildren<QPushButton*>() : QList<QPushButton*>()) {
        if (b->toolTip() == tip)
            return b;
    }
    return nullptr;
}

// A window rectangle of the canvas as the operator sees it: position and size.
QRect windowOf(const QGraphicsItem* item)
{
    return item ? QRectF(item->pos(), item->shape().boundingRect().size()).toRect() : QRect();
}

// The screen size the main program hands the plug-in, set again in the
// plug-in (the design's cabinets give whole sizes only).
bool handScreen(double width, double height)
{
    void* handle = dlopen(QFile::encodeName(KRelayE2E::builtLibrary()).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    using SetSize = void (*)(double, double);
    auto set = reinterpret_cast<SetSize>(dlsym(handle, "_ZN6krelay13KRelayGlobals13setScreenSizeEdd"));
    if (set)
        set(width, height);
    dlclose(handle);
    return set != nullptr;
}

// The plug-in's own monitor pause (the tool dialogs' long transfers): 1 held,
// 0 not, -1 when the plug-in does not say.
int pluginPause()
{
    void* handle = dlopen(QFile::encodeName(KRelayE2E::builtLibrary()).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return -1;
    using IsHeld = bool (*)();
    auto isHeld = reinterpret_cast<IsHeld>(dlsym(handle, "_ZN6krelay15ToolDialogApply12MonitorPause6isHeldEv"));
    const int held = isHeld ? int(isHeld()) : -1;
    dlclose(handle);
    return held;
}

} // namespace

class TestEndToEndKRelayLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void centreFollowsTheDeviceType();
    void dragAndSecondScreenApply();
    void customPanelAndMainApply();
    void presetLayoutReadBack();
    void exchangeAndUndo();
    void pictureApplyFaults_data();
    void pictureApplyFaults();
    void presetAnsweredFailure();
    void offlineEditsTheCurrentAggregate();

private:
    QWidget* part(const char* className) const { return KRelayE2E::widgetOfClass(m_road.pluginWindow(), className); }
    QGraphicsView* canvas() const { return qobject_cast<QGraphicsView*>(part("krelay::BroseGraphicsView")); }
    // The main window (z 0.5) and the second one (raised above it).
    QGraphicsItem* window(bool second) const;
    QStringList centreTabs() const;
    QList<QSpinBox*> boxes(const char* className) const
    {
        QWidget* p = part(className);
        return p ? p->findChildren<QSpinBox*>() : QList<QSpinBox*>();
    }
    QByteArray rig(quint32 address, int length) const
    {
        return AdapterTest::peek(m_road.folder(), RigTarget::deviceSpace(QString::fromLatin1(Port), 0), address, length);
    }
    static QVector<RigLogEntry> portWrites()
    {
        QVector<RigLogEntry> out;
        for (const RigLogEntry& e : AdapterTest::requestLog()) {
            if (e.request.portName == QLatin1String(Port) && e.request.desAddr == 0 && e.request.isWrite())
                out << e;
        }
        return out;
    }
    static int results(const QString& label)
    {
        return KRelayE2E::Road::userLog().count(QStringLiteral("operation=") + label + QStringLiteral("-"));
    }
    static QString lastResult(const QString& label)
    {
        const QString log = KRelayE2E::Road::userLog();
        const int at = log.lastIndexOf(QStringLiteral("operation=") + label + QStringLiteral("-"));
        return at < 0 ? QString() : log.mid(at, log.indexOf(QLatin1Char('\r'), at) - at);
    }
    // Waits for one more result of the operation, then for the plug-in at
    // rest (a second result would have come by then); its text.
    QString waitForResult(const QString& label, int before, int ms = sendtest::Bound);
    static bool readEnded(const QString& port, int device);
    bool selectInTree(const QString& port, int index);
    void showOutputTab() const;
    void drag(QGraphicsItem* item, const QPoint& by) const;

    KRelayE2E::Road m_road;
    KRelayE2E::PluginFolder m_plugin;
    std::unique_ptr<sendtest::Boxes> m_boxes;
    QWidget* m_tabs = nullptr;
    KRelayE2E::PluginRest m_rest;
};

void TestEndToEndKRelayLayout::initTestCase()
{
    QVERIFY(m_road.setUp(layoutRig()));
    m_boxes = std::make_unique<sendtest::Boxes>();
    QVERIFY(m_plugin.create({{QStringLiteral("VideoProcessor_6105.xml"), withPipPage()}}));
    QVERIFY(m_plugin.pin());
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    QVERIFY(m_road.openFromSettingsButton(w, QString::fromLatin1(Port), 0));
    m_road.scalePluginTime(0.05);
    QVERIFY(QTest::qWaitFor([this] { return !m_road.selectedDevice().isEmpty(); }, sendtest::Bound));
    QVERIFY(QTest::qWaitFor([] { return readEnded(QString::fromLatin1(Port), 0); }, 40000));
    QVERIFY(m_rest.wait());
    m_tabs = KRelayE2E::hostPropertyTabs(m_road);
    QVERIFY(m_tabs);
    QVERIFY(m_road.pluginWindow()->isVisible());
    m_road.pluginWindow()->resize(1600, 900);
    QVERIFY2(m_road.selectedDevice().endsWith(QStringLiteral("-1,COM5")), qPrintable(m_road.selectedDevice()));
}

void TestEndToEndKRelayLayout::cleanupTestCase()
{
    m_road.tearDown();
    m_boxes.reset();
    m_plugin.unpin();
}

QGraphicsItem* TestEndToEndKRelayLayout::window(bool second) const
{
    QGraphicsView* view = canvas();
    if (!view || !view->scene())
        return nullptr;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (!item->parentItem() && (item->zValue() > 0.75) == second)
            return item;
    }
    return nullptr;
}

QStringList TestEndToEndKRelayLayout::centreTabs() const
{
    QWidget* centre = part("krelay::BrowseViewWidget");
    auto* tabs = centre ? centre->findChild<QTabWidget*>() : nullptr;
    QStringList out;
    for (int i = 0; tabs && i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

QString TestEndToEndKRelayLayout::waitForResult(const QString& label, int before, int ms)
{
    if (!QTest::qWaitFor([&] { return results(label) > before; }, ms))
        qWarning("no result of %s; status \"%s\"", qPrintable(label), qPrintable(m_road.statusText()));
    else
        QTest::qVerify(m_rest.wait(), "m_rest.wait()", "the plug-in at rest after the result", __FILE__, __LINE__);
    return lastResult(label);
}

// Whether a read of the device has reached its last request.
bool TestEndToEndKRelayLayout::readEnded(const QString& port, int device)
{
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.portName == port && e.request.desAddr == quint32(device)
            && e.request.tag.startsWith(QLatin1String("RedundantStatus5")) && e.answered())
            return true;
    }
    return false;
}

// The operator's click on a device's box in the plug-in's device tree; its read ends.
bool TestEndToEndKRelayLayout::selectInTree(const QString& port, int index)
{
    QAbstractButton* box = nullptr;
    for (QWidget* entry : m_road.pluginWindow()->findChildren<QWidget*>()) {
        if (qstrcmp(entry->metaObject()->className(), "krelay::DrawerItemKrelay") != 0
            || entry->property("portName").toString() != port)
            continue;
        int seen = 0;
        for (QWidget* content : entry->findChildren<QWidget*>()) {
            if (qstrcmp(content->metaObject()->className(), "krelay::DrawItemContentKrelay") != 0)
                continue;
            // A collapsed entry makes its boxes when asked.
            QMetaObject::invokeMethod(content, "ensureBoxes");
            const QList<QAbstractButton*> buttons = content->findChildren<QAbstractButton*>();
            if (!buttons.isEmpty() && seen++ == index)
                box = buttons.first();
        }
    }
    if (!box)
        return false;
    AdapterTest::clearRequestLog();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    // The read's last request answered, then its result handled.
    return QTest::qWaitFor([&] { return readEnded(port, index); }, sendtest::Bound) && m_rest.wait();
}

void TestEndToEndKRelayLayout::showOutputTab() const
{
    QWidget* output = part("krelay::BrowsePropertyOutputWidget");
    auto* tabs = m_tabs ? m_tabs->findChild<QTabWidget*>() : nullptr;
    for (int i = 0; output && tabs && i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(output) || tabs->widget(i) == output)
            tabs->setCurrentIndex(i);
    }
}

// A drag on the canvas with the mouse, from the window's centre, in ten moves.
void TestEndToEndKRelayLayout::drag(QGraphicsItem* item, const QPoint& by) const
{
    QGraphicsView* view = canvas();
    const QRect r = windowOf(item);
    view->centerOn(r.center());
    QWidget* port = view->viewport();
    const QPoint from = view->mapFromScene(QPointF(r.center()));
    const auto send = [port](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, port->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(port, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i)
        send(QEvent::MouseMove, from + by * i / 10, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
    QCoreApplication::processEvents();
}

void TestEndToEndKRelayLayout::centreFollowsTheDeviceType()
{
    QCOMPARE(centreTabs(), (QStringList{QStringLiteral("PIP"), QStringLiteral("概览")}));
    QGraphicsView* view = canvas();
    QVERIFY(view && view->scene());
    QCOMPARE(view->scene()->sceneRect(), QRectF(0, 0, 1920, 1080));
    QVERIFY(window(true) && window(true)->isVisible());
    // The rig's PIP window (0x02200033: 640 x 360 at 0, 0).
    QCOMPARE(windowOf(window(true)), QRect(0, 0, 640, 360));
    // The 16-port processor is no PIP device: the overview alone.
    QVERIFY(selectInTree(QStringLiteral("COM6"), 0));
    QTRY_COMPARE_WITH_TIMEOUT(centreTabs(), QStringList{QStringLiteral("概览")}, sendtest::Bound);
    QVERIFY(selectInTree(QString::fromLatin1(Port), 0));
    QTRY_COMPARE_WITH_TIMEOUT(centreTabs(), (QStringList{QStringLiteral("PIP"), QStringLiteral("概览")}),
                              sendtest::Bound);
    QVERIFY(m_road.selectedDevice().endsWith(QStringLiteral("-1,COM5")));
    check("the centre shows PIP and the overview for the PIP device, the overview alone for the other");
}

void TestEndToEndKRelayLayout::dragAndSecondScreenApply()
{
    showOutputTab();
    const QList<QSpinBox*> second = boxes("krelay::OutPutSecondScreenWidget");
    QCOMPARE(second.size(), 9); // cut W H X Y, window W H X Y, opacity
    QGraphicsItem* item = window(true);
    const QRect before = windowOf(item);
    drag(item, QPoint(200, 100));
    const QRect moved = windowOf(item);
    QCOMPARE(moved, before.translated(200, 100));
    // The panel follows the drag.
    QCOMPARE(second.at(6)->value(), moved.x());
    QCOMPARE(second.at(7)->value(), moved.y());
    // The cut on at 960 x 540.
    QWidget* panel = part("krelay::OutPutSecondScreenWidget");
    QAbstractButton* cut = byText<QAbstractButton>(panel, QStringLiteral("截取"));
    QVERIFY(cut);
    if (!cut->isChecked())
        cut->click();
    second.at(0)->setValue(960);
    second.at(1)->setValue(540);
    QVERIFY(AdapterTest::clearRequestLog());
    const int before2 = results(QStringLiteral("设置副画面参数"));
    byText<QAbstractButton>(panel, QStringLiteral("应用"))->click();
    QVERIFY2(waitForResult(QStringLiteral("设置副画面参数"), before2).contains(QStringLiteral("成功")),
             qPrintable(lastResult(QStringLiteral("设置副画面参数"))));
    QCOMPARE(results(QStringLiteral("设置副画面参数")), before2 + 1);
    QCOMPARE(rig(Block + 0x33, 8).toHex(), words({moved.width(), moved.height(), moved.x(), moved.y()}).toHex());
    QCOMPARE(rig(Block + 0x3B, 9).toHex(),
             (QByteArray(1, '\x01') + words({960, 540, second.at(2)->value(), second.at(3)->value()})).toHex());
    QCOMPARE(quint8(rig(Block + 0x32, 1).at(0)), quint8(second.at(8)->value()));
    check("a drag of the second window and the second-screen Apply: window, cut and transparency in the rig");
}

void TestEndToEndKRelayLayout::customPanelAndMainApply()
{
    showOutputTab();
    QWidget* main = part("krelay::OutPutMainScreenWidget");
    QVERIFY(main);
    QAbstractButton* custom = byText<QAbstractButton>(main, QStringLiteral("自定义缩放"));
    QVERIFY(custom);
    custom->click();
    const QList<QSpinBox*> c = boxes("krelay::OutPutCustomWidget");
    QCOMPARE(c.size(), 8);
    QAbstractButton* undo = toolButton(part("krelay::BrowseViewPipBtnWidget"), QStringLiteral("撤销"));
    QVERIFY(undo);
    // Window 1280 x 720 at 320, 180 (the position at 0 first: the size's range
    // leaves room for it), cut 1600 x 900.
    c.at(6)->setValue(0);
    c.at(7)->setValue(0);
    c.at(4)->setValue(1280);
    c.at(5)->setValue(720);
    c.at(6)->setValue(320);
    c.at(7)->setValue(180);
    c.at(0)->setValue(1600);
    c.at(1)->setValue(900);
    // The canvas follows the panel, each change one step.
    QCOMPARE(windowOf(window(false)), QRect(320, 180, 1280, 720));
    QVERIFY(undo->isEnabled());
    QVERIFY(AdapterTest::clearRequestLog());
    const int before = results(QStringLiteral("设置主画面参数"));
    byText<QAbstractButton>(main, QStringLiteral("应用"))->click();
    QVERIFY2(waitForResult(QStringLiteral("设置主画面参数"), before).contains(QStringLiteral("成功")),
             qPrintable(lastResult(QStringLiteral("设置主画面参数"))));
    QCOMPARE(results(QStringLiteral("设置主画面参数")), before + 1);
    QCOMPARE(rig(Block + 0x05, 8).toHex(), words({1600, 900, c.at(2)->value(), c.at(3)->value()}).toHex());
    QCOMPARE(rig(Block + 0x0D, 8).toHex(), words({1280, 720, 320, 180}).toHex());
    check("a custom-panel edit shows on the canvas; the main picture's Apply lands at the cut and the window");
}

void TestEndToEndKRelayLayout::presetLayoutReadBack()
{
    QWidget* bar = part("krelay::BrowseViewPipBtnWidget");
    QPushButton* preset = toolButton(bar, QStringLiteral("右下分布"));
    QVERIFY(preset && preset->isEnabled());
    const QRect before = windowOf(window(true));
    const QList<QSpinBox*> second = boxes("krelay::OutPutSecondScreenWidget");
    const int results0 = results(QStringLiteral("设置PIP布局"));
    preset->click();
    QVERIFY2(waitForResult(QStringLiteral("设置PIP布局"), results0, 40000).contains(QStringLiteral("成功")),
             qPrintable(lastResult(QStringLiteral("设置PIP布局"))));
    QCOMPARE(results(QStringLiteral("设置PIP布局")), results0 + 1);
    QCOMPARE(quint8(rig(Block + 0x44, 1).at(0)), quint8(4));
    // The rig's bottom-right quarter, on canvas and panel.
    QCOMPARE(rig(Block + 0x33, 8).toHex(), words({960, 540, 960, 540}).toHex());
    QTRY_COMPARE_WITH_TIMEOUT(windowOf(window(true)), QRect(960, 540, 960, 540), sendtest::Bound);
    QCOMPARE(second.at(6)->value(), 960);
    QCOMPARE(second.at(4)->value(), 960);
    // One step: one undo shows the window before the preset, one redo the rig's.
    QPushButton* undo = toolButton(bar, QStringLiteral("撤销"));
    QPushButton* redo = toolButton(bar, QStringLiteral("恢复"));
    undo->click();
    QCOMPARE(windowOf(window(true)), before);
    QCOMPARE(second.at(6)->value(), before.x());
    redo->click();
    QCOMPARE(windowOf(window(true)), QRect(960, 540, 960, 540));
    QCOMPARE(second.at(6)->value(), 960);
    check("a preset layout writes 4 at 0x02200044; the rig's new window shows on the canvas as one undo step");
}

void TestEndToEndKRelayLayout::exchangeAndUndo()
{
    QWidget* bar = part("krelay::BrowseViewPipBtnWidget");
    QPushButton* exchange = toolButton(bar, QStringLiteral("主副交换"));
    QVERIFY(exchange && exchange->isEnabled());
    const QRect mainBefore = windowOf(window(false));
    const QRect secondBefore = windowOf(window(true));
    const QList<QSpinBox*> second = boxes("krelay::OutPutSecondScreenWidget");
    const int before = results(QStringLiteral("主副画面交换"));
    exchange->click();
    QVERIFY2(waitForResult(QStringLiteral("主副画面交换"), before, 40000).contains(QStringLiteral("成功")),
             qPrintable(lastResult(QStringLiteral("主副画面交换"))));
    QCOMPARE(results(QStringLiteral("主副画面交换")), before + 1);
    // The rig exchanged the windows; canvas and panel show them.
    QCOMPARE(rig(Block + 0x33, 8).toHex(),
             words({mainBefore.width(), mainBefore.height(), mainBefore.x(), mainBefore.y()}).toHex());
    QTRY_COMPARE_WITH_TIMEOUT(windowOf(window(true)), mainBefore, sendtest::Bound);
    QCOMPARE(windowOf(window(false)), secondBefore);
    QCOMPARE(second.at(4)->value(), mainBefore.width());
    // Undo restores the records: the panel shows the window before the
    // exchange and its Apply sends it.
    toolButton(bar, QStringLiteral("撤销"))->click();
    QCOMPARE(windowOf(window(true)), secondBefore);
    QCOMPARE(second.at(4)->value(), secondBefore.width());
    QCOMPARE(second.at(6)->value(), secondBefore.x());
    const int applies = results(QStringLiteral("设置副画面参数"));
    byText<QAbstractButton>(part("krelay::OutPutSecondScreenWidget"), QStringLiteral("应用"))->click();
    QVERIFY2(waitForResult(QStringLiteral("设置副画面参数"), applies).contains(QStringLiteral("成功")),
             qPrintable(lastResult(QStringLiteral("设置副画面参数"))));
    QCOMPARE(rig(Block + 0x33, 8).toHex(),
             words({secondBefore.width(), secondBefore.height(), secondBefore.x(), secondBefore.y()}).toHex());
    check("the exchange swaps the windows in the rig and on the canvas; undo restores the records, sent again");
}

void TestEndToEndKRelayLayout::pictureApplyFaults_data()
{
    QTest::addColumn<QByteArray>("fault");
    // The chain's third write is the PIP window at 0x02200033.
    const QByteArray select = R"("select":{"target":"COM5|0","addr":"0x02200033","op":"write"})";
    QTest::newRow("silent at the third write") << QByteArray(R"({"kind":"silence",)" + select + "}");
    QTest::newRow("refused") << QByteArray(R"({"kind":"refuse",)" + select + "}");
    QTest::newRow("failure code") << QByteArray(R"({"reply":{"ack":4},)" + select + "}");
}

void TestEndToEndKRelayLayout::pictureApplyFaults()
{
    QFETCH(QByteArray, fault);
    showOutputTab();
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    QVERIFY2(AdapterTest::armFault(fault) > 0, fault.constData());
    QWidget* panel = part("krelay::OutPutSecondScreenWidget");
    const QList<QSpinBox*> second = boxes("krelay::OutPutSecondScreenWidget");
    const int x = second.at(6)->value() == 500 ? 400 : 500;
    second.at(6)->setValue(x);
    QCOMPARE(windowOf(window(true)).x(), x);
    QVERIFY(AdapterTest::clearRequestLog());
    const int before = results(QStringLiteral("设置副画面参数"));
    byText<QAbstractButton>(panel, QStringLiteral("应用"))->click();
    QVERIFY(panel->isEnabled());
    // No monitoring pause while the chain runs: its first write has reached the rig.
    QTRY_VERIFY_WITH_TIMEOUT(!portWrites().isEmpty(), sendtest::Bound);
    QVERIFY(!m_road.window()->monitorPause().isPaused());
    QCOMPARE(pluginPause(), 0);
    const QString result = waitForResult(QStringLiteral("设置副画面参数"), before, 30000);
    QVERIFY2(result.contains(QStringLiteral("失败")), qPrintable(result));
    QCOMPARE(results(QStringLiteral("设置副画面参数")), before + 1);
    // Nothing written after the failing step.
    bool reached = false;
    for (const RigLogEntry& e : portWrites()) {
        QVERIFY2(!reached, qPrintable(QString::number(e.request.address, 16)));
        reached = e.request.address == Block + 0x33;
    }
    QVERIFY(reached);
    QVERIFY(panel->isEnabled());
    QCOMPARE(second.at(6)->value(), x);
    QCOMPARE(windowOf(window(true)).x(), x);
    QVERIFY(!m_road.window()->monitorPause().isPaused());
    QCOMPARE(pluginPause(), 0);
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    qInfo("check: %s ended with one result \"%s\", the operator's x %d kept, no monitoring pause",
          QTest::currentDataTag(), qPrintable(result), x);
}

void TestEndToEndKRelayLayout::presetAnsweredFailure()
{
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    QVERIFY(AdapterTest::armFault(R"({"reply":{"ack":4},"select":{"target":"COM5|0","addr":"0x02200044","op":"write"}})") > 0);
    QWidget* bar = part("krelay::BrowseViewPipBtnWidget");
    const QRect before = windowOf(window(true));
    const QList<QSpinBox*> second = boxes("krelay::OutPutSecondScreenWidget");
    const int x = second.at(6)->value();
    QVERIFY(AdapterTest::clearRequestLog());
    const int results0 = results(QStringLiteral("设置PIP布局"));
    toolButton(bar, QStringLiteral("居中"))->click();
    const QString result = waitForResult(QStringLiteral("设置PIP布局"), results0, 30000);
    QVERIFY2(result.contains(QStringLiteral("失败")), qPrintable(result));
    QCOMPARE(results(QStringLiteral("设置PIP布局")), results0 + 1);
    QCOMPARE(windowOf(window(true)), before);
    QCOMPARE(second.at(6)->value(), x);
    bool reached = false;
    for (const RigLogEntry& e : portWrites()) {
        QVERIFY2(!reached, qPrintable(QString::number(e.request.address, 16)));
        reached = e.request.address == Block + 0x44;
    }
    QVERIFY(reached);
    QVERIFY(!m_road.window()->monitorPause().isPaused());
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    qInfo("check: a preset answered ack 4 ended with one result \"%s\", the canvas unchanged", qPrintable(result));
}

void TestEndToEndKRelayLayout::offlineEditsTheCurrentAggregate()
{
    // The processor opened offline from a new design.
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    DeviceBaseInfo* d = m_road.device(w, QString::fromLatin1(Port), 0);
    QVERIFY(d);
    d->setDevOnlineState(0);
    w->openKRelayDevice(d);
    d->setDevOnlineState(1);
    QVERIFY(m_road.waitForWindow());
    m_road.scalePluginTime(0.05);
    QVERIFY(QTest::qWaitFor([this] { return !m_road.selectedDevice().isEmpty(); }, sendtest::Bound));
    m_tabs = KRelayE2E::hostPropertyTabs(m_road);
    QVERIFY(m_tabs);
    // A screen of 1920.5 x 1080 handed over; canvas and panels take it at
    // their next load, the scaling mode's change.
    QVERIFY(handScreen(1920.5, 1080));
    QVERIFY(AdapterTest::clearRequestLog());
    showOutputTab();
    QWidget* main = part("krelay::OutPutMainScreenWidget");
    QVERIFY(main);
    byText<QAbstractButton>(main, QStringLiteral("禁用缩放"))->click();
    byText<QAbstractButton>(main, QStringLiteral("自定义缩放"))->click();
    QCOMPARE(canvas()->scene()->sceneRect(), QRectF(0, 0, 1920, 1080));
    // The custom panel's edits show on the canvas and go into the current aggregate.
    const QList<QSpinBox*> c = boxes("krelay::OutPutCustomWidget");
    QCOMPARE(c.size(), 8);
    QCOMPARE(c.at(4)->maximum(), 1920);
    c.at(6)->setValue(0);
    c.at(4)->setValue(1000);
    c.at(5)->setValue(600);
    c.at(6)->setValue(920);
    c.at(7)->setValue(480);
    QCOMPARE(c.at(6)->maximum(), 920);
    QCOMPARE(windowOf(window(false)), QRect(920, 480, 1000, 600));
    QVERIFY(m_rest.wait());
    int requests = 0;
    for (const RigLogEntry& e : AdapterTest::requestLog())
        requests += e.request.portName == QLatin1String(Port) ? 1 : 0;
    QCOMPARE(requests, 0);
    QFile::remove(KRelaySharedFiles::parameterFilePath());
    QVERIFY(m_road.invoke("slot_saveMainForm"));
    QTRY_COMPARE_WITH_TIMEOUT(m_road.statusText(), QStringLiteral("文件保存成功"), sendtest::Bound);
    const QByteArray saved = KRelayE2E::commandText(KRelaySharedFiles::parameterFilePath()).toUtf8();
    for (const QByteArray& field : {QByteArray("<m_iWindowWidth>1000</m_iWindowWidth>"), QByteArray("<m_iWindowHeight>600</m_iWindowHeight>"),
                                    QByteArray("<m_iWindowOffsetX>920</m_iWindowOffsetX>"),
                                    QByteArray("<m_iWindowOffsetY>480</m_iWindowOffsetY>")})
        QVERIFY2(saved.contains(field), field.constData());
    check("offline: a 1920 x 1080 canvas for a 1920.5 x 1080 screen, the custom window in the saved aggregate, no request");
}

QTEST_MAIN(TestEndToEndKRelayLayout)
#include "tst_e2e_krelay_layout.moc"
