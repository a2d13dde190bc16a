// The plug-in's lower pane as a user drives it from the main program, read
// back in the rig: the picture-control writes, five fast-forward clicks, the
// front USB port and a preset slot dragged onto the save target and onto
// the bin. The plug-in is reached through its widgets' meta-objects only.

#include "KRelayTabsRoad.h"

#include "CabinetButton.h"

#include <QDropEvent>
#include <QTabWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

namespace {

// Marks a passed stage in the test output. A failed QVERIFY or QCOMPARE returns from the case, so
// the line appears only if the checks before it held.
void check(const char* what)
{
    qInfo("check: %s", what);
}

// Base of the video processor's registers; the offsets added to it are the same as the indexes
// into the block that lastVideoBlock() returns.
constexpr quint32 Block = 0x02200000;

// Finds the plug-in's widgets by the class name in their meta-object, so its headers are not
// needed. The name must match in full with its namespace, and a derived class does not count. The
// first match wins; a null top gives nullptr, so lookups can be chained.
QWidget* byClass(QWidget* top, const char* className)
{
    for (QWidget* w : top ? top->findChildren<QWidget*>() : QList<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), className) == 0)
            return w;
    }
    return nullptr;
}

// The tip must be equal, not just contained. A button whose tip changes when clicked has to be
// looked up before the first click and its pointer kept.
QToolButton* byTip(QWidget* page, const QString& tip)
{
    for (QToolButton* b : page ? page->findChildren<QToolButton*>() : QList<QToolButton*>()) {
        if (b->toolTip() == tip)
            return b;
    }
    return nullptr;
}

QToolButton* byText(QWidget* page, const QString& text)
{
    for (QToolButton* b : page ? page->findChildren<QToolButton*>() : QList<QToolButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// The values the rig was given at one address of a port's first device, in order.
QList<int> writesAt(quint32 address, const QString& port = QStringLiteral("COM5"))
{
    // A request counts if it starts exactly at the address and carries one byte; a longer write
    // that passes over the register is not listed. Both 0 and 0xFF are accepted as the device
    // address, the second for writes that go to the whole port.
    QList<int> out;
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        // The plug-in writes a processor's settings to every device of its port.
        if (e.request.portName == port && (e.request.desAddr == 0 || e.request.desAddr == 0xFF) && e.request.address == address
            && e.request.data.size() == 1)
            out << quint8(e.request.data.at(0));
    }
    return out;
}

// The reply of the last answered read of the port's video block.
QByteArray lastVideoBlock(const QString& port)
{
    // Each match replaces the one before, so the latest reply remains, and the result is empty if
    // there was none. answered() is tested before the first reply is touched. Replies under 249
    // bytes are left out, so reads of single registers at the same address do not count.
    QByteArray out;
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.portName == port && e.request.address == Block && !e.request.isWrite() && e.answered()
            && e.replies.first().data.size() >= 249)
            out = e.replies.first().data;
    }
    return out;
}

// Counts the requests sent, answered or not, which is enough to show that the plug-in asked the
// rig.
int reads(const QString& port, quint32 address)
{
    int n = 0;
    for (const RigLogEntry& e : AdapterTest::requestLog())
        n += e.request.portName == port && e.request.address == address && !e.request.isWrite() ? 1 : 0;
    return n;
}

// The source buttons of the control page shown in one row (the main row's
// frame comes first), by name.
QMap<QString, QWidget*> sourceButtons(QWidget* control, bool mainRow)
{
    // Collects the parents of the source displays in the order they are found; position 0 is the
    // main row and 1 the back row.
    QList<QWidget*> frames;
    QMap<QString, QWidget*> out;
    for (QWidget* w : control->findChildren<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), "krelay::SourceTypeDisplay") != 0)
            continue;
        // Noted before the visibility test below, so a main row whose first sources are hidden
        // still keeps position 0.
        if (!frames.contains(w->parentWidget()))
            frames << w->parentWidget();
        if (frames.indexOf(w->parentWidget()) != (mainRow ? 0 : 1) || !w->isVisibleTo(control))
            continue;
        // The name comes from the CabinetButton, but the map holds the display around it, since
        // pictureOf() and clickSource() look for the other button inside that.
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (qstrcmp(b->metaObject()->className(), "CabinetButton") == 0)
                out.insert(b->text(), w);
        }
    }
    return out;
}

// The picture a source button shows (its image half's sheet).
QString pictureOf(QWidget* source)
{
    for (QToolButton* b : source ? source->findChildren<QToolButton*>() : QList<QToolButton*>()) {
        // The exact class name separates the image half from the CabinetButton half, which is
        // found as a QToolButton too because it derives from it.
        if (qstrcmp(b->metaObject()->className(), "QToolButton") == 0)
            return b->styleSheet();
    }
    return QString();
}

void clickSource(QWidget* source)
{
    // Clicks the same half that pictureOf() reads and stops there, so one call makes one click.
    for (QToolButton* b : source->findChildren<QToolButton*>()) {
        if (qstrcmp(b->metaObject()->className(), "QToolButton") == 0) {
            b->click();
            return;
        }
    }
}

// Sends a preset slot's drag and drop without a mouse. The number is the one the operator sees,
// counted from 1, while the rig counts from 0: "3" ends as a 2 in the save trigger. The data may
// live on the stack, since both events are handled before sendEvent() returns.
void dropSlot(QWidget* target, const QString& number)
{
    QMimeData mime;
    mime.setText(number);
    mime.setData(CabinetButton::krelaySlotMimeFormat(), number.toUtf8());
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// The 0x1103 as the lower pane's cases need it: input switching over DVI,
// two DualDVI inputs, HDMI and USB playback, temperature and voltage, presets.
QByteArray richCorvaU()
{
    // Starts from the description in the build's program folder and changes only what the cases
    // need. An unreadable file gives an empty result.
    QFile file(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Devices/VideoProcessor_1103.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray text = file.readAll();
    // replace() changes nothing when the text is not found, so these patterns have to match the
    // file to the letter, including the line break and the two spaces of indentation.
    text.replace("<IsSupportUSBAddress>false</IsSupportUSBAddress>", "<IsSupportUSBAddress>true</IsSupportUSBAddress>");
    text.replace("<SetInput>true</SetInput>", "<SetInput>true</SetInput>\n  <SupportInputSwitch>true</SupportInputSwitch>");
    // With two inputs the source buttons are numbered, which is why the case below looks for
    // DualDVI1.
    text.replace("<DualDVIInput>\n  <Number>1</Number>", "<DualDVIInput>\n  <Number>2</Number>");
    const QByteArray more = R"(
 <HDMIInput><Number>1</Number><Type>0</Type><WidthStep>1</WidthStep></HDMIInput>
 <USBInput><Number>1</Number><Type>0</Type><WidthStep>1</WidthStep></USBInput>
 <MonitorProperty><Temperature>true</Temperature><Voltage>true</Voltage></MonitorProperty>
 <Color><Brightness>true</Brightness></Color>
 <TemplateProperty><IsSupport>true</IsSupport><Number>16</Number></TemplateProperty>
</DeviceCapability>)";
    // The added text ends with its own closing tag and takes the place of the file's, so the new
    // elements land inside the root. mid(1) drops the line break the raw string begins with.
    text.replace("</DeviceCapability>", more.mid(1));
    return text;
}

// The devices rig with COM7's processor holding a 1920 x 1080 screen, its
// first output in the backup role and a temperature limit of 30 degrees
// (the rig's processors run at 35).
QByteArray devicesRig()
{
    QJsonObject root = QJsonDocument::fromJson(KRelayE2E::devicesRigText()).object();
    // toArray() returns a copy, so the extended array has to be put back into the root before the
    // text is made.
    QJsonArray blobs = root.value(QStringLiteral("blobs")).toArray();
    // Adds one piece of memory for COM7's device. The address is padded to 8 hex digits:
    // 0x02000026 is written as "0x02000026" and not "0x2000026".
    const auto blob = [&blobs](quint32 address, const char* hex) {
        blobs.append(QJsonObject{{QStringLiteral("target"), QStringLiteral("COM7|0")},
                                 {QStringLiteral("addr"), QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'))},
                                 {QStringLiteral("hex"), QString::fromLatin1(hex)}});
    };
    // The low byte comes first: 38 04 is 0x0438 or 1080, the height, and 80 07 in the next entry
    // is 0x0780 or 1920, the width.
    blob(0x02000026, "3804");
    blob(0x0200002C, "8007");
    blob(0x02000018, "80");
    // 1e 00 is 30, the limit that the information page compares with the rig's temperature.
    blob(Block + 0xE4, "1e00");
    root.insert(QStringLiteral("blobs"), blobs);
    return QJsonDocument(root).toJson();
}

// Final results of an operation in the plug-in's user log (each one the status bar showed).
// The operation's lines of the user log, for a failure's message.
QString resultLines(const QString& label)
{
    QStringList out;
    for (const QString& line : KRelayE2E::Road::userLog().split(QLatin1Char('\n'))) {
        // The dash after the label ends the name, so an operation whose name merely begins with
        // this label is not included.
        if (line.contains(QStringLiteral("operation=") + label + QLatin1Char('-')))
            out << line.trimmed();
    }
    // Callers cut the lines apart again at this same separator, so the two have to change
    // together.
    return out.join(QStringLiteral(" | "));
}

int results(const QString& label)
{
    // Successes and failures are counted in one copy of the log, so a line written between the two
    // counts cannot be missed in one and seen in the other.
    const QString log = KRelayE2E::Road::userLog();
    return log.count(QStringLiteral("operation=") + label + QStringLiteral("-成功"))
         + log.count(QStringLiteral("operation=") + label + QStringLiteral("-失败"));
}

// The operation's next result after `before` of them, from the user log (the
// status bar's clear timer may empty the bar before it is read); its line.
QString nextResult(const QString& label, int before)
{
    // The caller counts the results before it acts and passes that number in, so a quick result is
    // not lost and an old one is not taken. On a time-out the text is empty, which the callers'
    // search for the success text then rejects.
    if (!QTest::qWaitFor([&] { return results(label) > before; }, sendtest::Bound))
        return QString();
    return resultLines(label).split(QStringLiteral(" | ")).last();
}

} // namespace

// The cases build on each other and have to run in the declared order: the refused switch starts
// from DVI as the case before it left it, and the failing load needs slot 5 to be stored by then.
class TestEndToEndKRelayDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lowerPaneReachesTheRig();
    void corvaUReadsBackFromTheRig();
    void corvaUSwitchRefusedEndsOnce();
    void corvaUPresetNeverReadyEndsOnce();
    void offlineShowsRecordsOnly();

private:
    KRelayE2E::Road m_road;
    KRelayE2E::PluginFolder m_plugin;
    KRelayE2E::PluginRest m_rest;
};

void TestEndToEndKRelayDevices::initTestCase()
{
    // The model is described twice: here for the rig's set-up, and in the plug-in's folder by the
    // enriched description. Both name 0x1103 and have to stay in step.
    AdapterTest::CapabilityModel corvaU;
    corvaU.modelId = 0x1103;
    corvaU.deviceType = 1;
    corvaU.support0220 = true;
    QVERIFY(m_road.setUp(devicesRig(), {corvaU}));
    QVERIFY(m_plugin.create({{QStringLiteral("VideoProcessor_1103.xml"), richCorvaU()}}));
    QVERIFY(m_plugin.pin());
}

void TestEndToEndKRelayDevices::cleanupTestCase()
{
    // The road comes down first; the plug-in's folder stays pinned until that is done.
    m_road.tearDown();
    m_plugin.unpin();
}

void TestEndToEndKRelayDevices::lowerPaneReachesTheRig()
{
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    QVERIFY(m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0));
    QVERIFY(m_road.scalePluginTime(0.05));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.selectedDevice().isEmpty(), sendtest::Bound);
    // The wait dialog may not exist at all or may exist hidden; both mean the plug-in has
    // finished.
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), sendtest::Bound);
    QWidget* top = m_road.pluginWindow();
    QWidget* control = byClass(top, "krelay::BrowseInfoConrtolWidget");
    QWidget* presets = byClass(top, "krelay::BrowseInfoTemplateWidget");
    QVERIFY(control && presets);
    // The pages are found before they can be used. click() does nothing on a disabled button, so
    // the writes would simply be missing without this wait.
    QTRY_VERIFY_WITH_TIMEOUT(control->isEnabled() && presets->isEnabled(), sendtest::Bound);
    check("the lower pane follows the device the plug-in selected");

    AdapterTest::requestLog(true);
    for (const char* tip : {"画面黑屏", "画面冻结", "正常显示"}) {
        QToolButton* button = byTip(control, QString::fromUtf8(tip));
        QVERIFY2(button, tip);
        button->click();
    }
    // This model takes the older form: the receiving cards' kill (0x02000100)
    // and lock (0x02000102) registers.
    QTRY_COMPARE_WITH_TIMEOUT(writesAt(0x02000100), QList<int>({0xFF, 0, 0}), sendtest::Bound);
    // The two lists are read side by side, one column to a click: blank gives 0xFF and 0, freeze 0
    // and 0xFF, normal 0 and 0. A click that set one register without clearing the other would
    // show here.
    QCOMPARE(writesAt(0x02000102), QList<int>({0, 0xFF, 0}));
    check("blank, freeze and normal reached the rig in this order (kill, lock, both off)");

    // Looked up once, since the first click already changes the tip by which it is found.
    QToolButton* fastForward = byTip(control, QString::fromUtf8("快进"));
    QVERIFY(fastForward);
    QStringList tips;
    for (int i = 0; i < 5; ++i) {
        fastForward->click();
        tips << fastForward->toolTip();
    }
    // Four speeds, then the plain tip again: the fifth click completes the round, so a sixth would
    // show X2.
    QCOMPARE(tips, QStringList({QString::fromUtf8("快进X2"), QString::fromUtf8("快进X4"), QString::fromUtf8("快进X8"),
                                QString::fromUtf8("快进X16"), QString::fromUtf8("快进")}));
    // The register receives 3 at any speed; the speed itself shows only in the tip.
    QTRY_COMPARE_WITH_TIMEOUT(writesAt(Block + 0x100), QList<int>({3, 3, 3, 3, 3}), sendtest::Bound);
    QCOMPARE(quint8(AdapterTest::peek(m_road.folder(), RigTarget::deviceSpace(QStringLiteral("COM5"), 0),
                                      Block + 0x101, 1)
                        .at(0)),
             quint8(3));
    check("five fast-forward clicks wrote 3 five times; the rig plays fast");

    QToolButton* front = byText(control, QString::fromUtf8("前USB"));
    QVERIFY(front);
    front->click();
    QTRY_COMPARE_WITH_TIMEOUT(writesAt(Block + 0x115), QList<int>({1}), sendtest::Bound);
    check("前USB wrote 1 at 0x02200115");

    QWidget* save = byClass(presets, "krelay::BrowseInfoTemplateLeftSave");
    QWidget* bin = byClass(presets, "krelay::BrowseInfoTemplateLeftDelete");
    QVERIFY(save && bin);
    const RigTarget vp = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    dropSlot(save, QStringLiteral("3"));
    QTRY_COMPARE_WITH_TIMEOUT(writesAt(Block + 0x71), QList<int>({2}), sendtest::Bound);
    // Slot 3 has index 2, so its presence bit is 1 << 2, or 0x04. The trigger alone does not prove
    // the save; this bit does.
    QTRY_VERIFY_WITH_TIMEOUT(quint8(AdapterTest::peek(m_road.folder(), vp, Block + 0x78, 1).at(0)) & 0x04,
                             sendtest::Bound);
    QList<CabinetButton*> slotButtons;
    // The cast is allowed because the class name was compared first. The class is looked for
    // through QToolButton, from which it derives.
    for (QToolButton* b : presets->findChildren<QToolButton*>()) {
        if (qstrcmp(b->metaObject()->className(), "CabinetButton") == 0)
            slotButtons << static_cast<CabinetButton*>(b);
    }
    // The 16 slots come from the number in richCorvaU(). The list counts from 0, so at(2) is slot
    // 3.
    QCOMPARE(slotButtons.size(), 16);
    QTRY_VERIFY_WITH_TIMEOUT(slotButtons.at(2)->styleSheet().contains(QStringLiteral("template_normal")),
                             sendtest::Bound);
    check("slot 3 dropped on save set the rig's presence bit of index 2 and took the preset look");
    dropSlot(bin, QStringLiteral("3"));
    // The rig's bit is awaited before the button's look, so a failure tells whether the delete or
    // the display went wrong.
    QTRY_VERIFY_WITH_TIMEOUT(!(quint8(AdapterTest::peek(m_road.folder(), vp, Block + 0x78, 1).at(0)) & 0x04),
                             sendtest::Bound);
    QTRY_VERIFY_WITH_TIMEOUT(!slotButtons.at(2)->styleSheet().contains(QStringLiteral("template_normal")),
                             sendtest::Bound);
    check("the bin cleared it again");
}

void TestEndToEndKRelayDevices::corvaUReadsBackFromTheRig()
{
    // Lives through the whole case, so the question asked before the preset loads is met by it and
    // can be counted.
    sendtest::Boxes boxes;
    const QString port = QStringLiteral("COM7");
    const RigTarget vp = RigTarget::deviceSpace(port, 0);
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    // Cleared before the window opens, so the block examined below comes from this refresh and not
    // from the case before.
    AdapterTest::clearRequestLog();
    // Taken before the opening, because the plug-in refreshes on its own when it opens and may be
    // done before the next line runs.
    const int opened = results(QStringLiteral("刷新设备"));
    QVERIFY(m_road.openFromSettingsButton(w, port, 0));
    QVERIFY(m_road.scalePluginTime(0.05));
    const QString first = nextResult(QStringLiteral("刷新设备"), opened);
    QVERIFY2(first.contains(QStringLiteral("刷新设备-成功")), qPrintable(first));
    QVERIFY(m_road.selectedDevice().endsWith(QStringLiteral(",COM7")));
    check("the 0x1103 the main program named ends its refresh on the rig");

    // The information page against the block the refresh read.
    QWidget* top = m_road.pluginWindow();
    QWidget* info = byClass(top, "krelay::BrowseInfoPreviewWidget");
    QVERIFY(info);
    const QByteArray block = lastVideoBlock(port);
    // The full block; the port states at 0x60 and the limit bytes up to 0xE5 used below lie well
    // inside it.
    QCOMPARE(block.size(), 498);
    const QByteArray height = AdapterTest::peek(m_road.folder(), vp, 0x02000026, 2);
    const QByteArray width = AdapterTest::peek(m_road.folder(), vp, 0x0200002C, 2);
    QVERIFY(height.size() == 2 && width.size() == 2);
    // Each value is low byte plus high byte times 256: 0x80 and 0x07 give 1920, 0x38 and 0x04 give
    // 1080. The << binds tighter than the |.
    const QString resolution = QStringLiteral("%1x%2").arg(quint8(width.at(0)) | quint8(width.at(1)) << 8)
                                   .arg(quint8(height.at(0)) | quint8(height.at(1)) << 8);
    // Confirms first that the rig holds the screen it was given, so a mismatch with the labels
    // below is the page's.
    QCOMPARE(resolution, QStringLiteral("1920x1080"));
    QVERIFY2(!info->findChildren<QLabel*>().isEmpty(), "labels");
    bool shown = false;
    for (QLabel* l : info->findChildren<QLabel*>())
        shown = shown || l->text() == resolution;
    QVERIFY2(shown, qPrintable(resolution));
    QStringList pictures;
    QList<int> states;
    // Inside this loop port is a widget and hides the port name declared above. Only the outputs
    // that the page shows are collected.
    for (QWidget* port : info->findChildren<QWidget*>()) {
        if (qstrcmp(port->metaObject()->className(), "krelay::PortTypeListDispLay") == 0 && port->isVisibleTo(info)) {
            for (QLabel* l : port->findChildren<QLabel*>()) {
                // Takes the file name out of the sheet: the part after the last slash, then up to
                // the closing bracket. A sheet ending in "/icon_portDisEnable.png)" gives
                // "icon_portDisEnable.png".
                if (l->styleSheet().contains(QStringLiteral("border-image")))
                    pictures << l->styleSheet().section(QLatin1Char('/'), -1).section(QLatin1Char(')'), 0, 0);
            }
        }
    }
    for (int i = 0; i < 4; ++i)
        states << quint8(block.at(0x60 + i));
    // Output 1 reads 0x10 for its backup role and the others 0. The pictures below are expected in
    // the same order, so the special icon has to be the first.
    QCOMPARE(states, QList<int>({0x10, 0, 0, 0}));
    QCOMPARE(pictures, QStringList({QStringLiteral("icon_hotbackPortDisEnable.png"), QStringLiteral("icon_portDisEnable.png"),
                                    QStringLiteral("icon_portDisEnable.png"), QStringLiteral("icon_portDisEnable.png")}));
    // Built as a signed 16-bit number from the low and the high byte, so values below zero come
    // out right as well.
    const qint16 temperature = qint16(quint8(block.at(0xE0)) | quint8(block.at(0xE1)) << 8);
    const qint16 upper = qint16(quint8(block.at(0xE4)) | quint8(block.at(0xE5)) << 8);
    // The red colour is due only above the limit; here 35 against 30. Without this the colour
    // check below would test nothing.
    QVERIFY(temperature > upper);
    QLabel* temperatureLabel = nullptr;
    for (QLabel* l : info->findChildren<QLabel*>()) {
        if (l->text() == QString::number(temperature) + QString::fromUtf8("℃"))
            temperatureLabel = l;
    }
    QVERIFY2(temperatureLabel, qPrintable(QString::number(temperature)));
    QVERIFY(temperatureLabel->styleSheet().contains(QStringLiteral("color:red")));
    check("the information page shows the rig's resolution, port states (output 1 in the backup role) and its "
          "temperature above the rig's limit in red");

    // Source buttons: each click reaches the rig, the highlight follows what the rig reads back.
    QWidget* control = byClass(top, "krelay::BrowseInfoConrtolWidget");
    QVERIFY(control);
    // The maps hold pointers to the displays, so they are built once and reused through the
    // switches below.
    QMap<QString, QWidget*> mainRow = sourceButtons(control, true);
    QMap<QString, QWidget*> backRow = sourceButtons(control, false);
    QVERIFY2(mainRow.contains(QStringLiteral("HDMI")) && mainRow.contains(QStringLiteral("DualDVI1")),
             qPrintable(QStringList(mainRow.keys()).join(QLatin1Char(' '))));
    QVERIFY2(backRow.contains(QStringLiteral("HDMI")), qPrintable(QStringList(backRow.keys()).join(QLatin1Char(' '))));
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("status")},
                                             {QStringLiteral("target"), QStringLiteral("COM7|0")},
                                             {QStringLiteral("status"),
                                              QJsonObject{{QStringLiteral("videoBlock"),
                                                           QJsonObject{{QStringLiteral("source"), 0x10},
                                                                       {QStringLiteral("signal"), true},
                                                                       {QStringLiteral("backup"), false}}}}}})
            == 1);
    // Only the coming click's write may be in the list compared below, which expects exactly one
    // value.
    AdapterTest::clearRequestLog();
    const int mainSwitches = results(QStringLiteral("切换主通道源"));
    clickSource(mainRow.value(QStringLiteral("HDMI")));
    QTRY_COMPARE_WITH_TIMEOUT(writesAt(Block + 0x2D, port), QList<int>({0xA0}), sendtest::Bound);
    // The write alone does not end the switch: the plug-in reads back afterwards and reports its
    // result then.
    const QString mainSwitch = nextResult(QStringLiteral("切换主通道源"), mainSwitches);
    QVERIFY2(mainSwitch.contains(QStringLiteral("切换主通道源-成功")), qPrintable(mainSwitch));
    QCOMPARE(quint8(AdapterTest::peek(m_road.folder(), vp, Block + 0x2D, 1).at(0)), quint8(0xA0));
    QTRY_VERIFY_WITH_TIMEOUT(
        pictureOf(mainRow.value(QStringLiteral("HDMI"))).contains(QStringLiteral("HDMI_signal.png")), sendtest::Bound);
    // The source left behind must lose its signal picture, or two buttons would look active at
    // once.
    QVERIFY(!pictureOf(mainRow.value(QStringLiteral("DVI"))).contains(QStringLiteral("_signal")));
    check("HDMI in the main row wrote 0xA0 at 0x0220002D; the rig reads it back with a signal: HDMI lit");

    const int backSwitches = results(QStringLiteral("切换副通道源"));
    clickSource(backRow.value(QStringLiteral("HDMI")));
    QTRY_COMPARE_WITH_TIMEOUT(writesAt(Block + 0x31, port), QList<int>({0xA0}), sendtest::Bound);
    // The switch's read-back ends before the rig is changed and read again:
    // a refresh asked for meanwhile would meet the running switch.
    const QString backSwitch = nextResult(QStringLiteral("切换副通道源"), backSwitches);
    QVERIFY2(backSwitch.contains(QStringLiteral("切换副通道源-成功")), qPrintable(backSwitch));
    QCOMPARE(quint8(AdapterTest::peek(m_road.folder(), vp, Block + 0x31, 1).at(0)), quint8(0xA0));
    // The rig's second picture has no signal: the back button shows it so (or red when the PIP is off).
    QTRY_VERIFY_WITH_TIMEOUT(pictureOf(backRow.value(QStringLiteral("HDMI"))).contains(QStringLiteral("HDMI_noSignal.png"))
                                 || pictureOf(backRow.value(QStringLiteral("HDMI"))).contains(QStringLiteral("HDMI_red.png")),
                             20000);
    check("HDMI in the back row wrote 0xA0 at 0x02200031 and shows the rig's missing signal");

    // The rig's main picture changes under the plug-in (DVI, no signal; the
    // second picture on HDMI with its signal): a refresh shows the rig's state.
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("status")},
                                             {QStringLiteral("target"), QStringLiteral("COM7|0")},
                                             {QStringLiteral("status"),
                                              QJsonObject{{QStringLiteral("videoBlock"),
                                                           QJsonObject{{QStringLiteral("source"), 0x10},
                                                                       {QStringLiteral("signal"), false},
                                                                       {QStringLiteral("backup"), true},
                                                                       {QStringLiteral("backSource"), 0xA0}}}}}})
            == 1);
    // Cleared so that the reads counted below belong to this refresh.
    AdapterTest::clearRequestLog();
    const int refreshed = results(QStringLiteral("刷新设备"));
    QVERIFY(m_road.invoke("slot_refreshMainForm"));
    const QString refresh = nextResult(QStringLiteral("刷新设备"), refreshed);
    // A success line by itself could come without any traffic; the reads at 0x0200001E show that
    // the refresh asked the rig.
    QVERIFY2(reads(port, 0x0200001E) > 0 && refresh.contains(QStringLiteral("刷新设备-成功")),
             qPrintable(QStringLiteral("%1 reads, result \"%2\"").arg(reads(port, 0x0200001E)).arg(refresh)));
    QTRY_VERIFY_WITH_TIMEOUT(
        pictureOf(mainRow.value(QStringLiteral("DVI"))).contains(QStringLiteral("DVI_noSignal.png")), sendtest::Bound);
    // The slash ties the match to the whole file name: HDMI_signal.png and HDMI_noSignal.png do
    // not contain "/HDMI.png".
    QVERIFY(pictureOf(mainRow.value(QStringLiteral("HDMI"))).contains(QStringLiteral("/HDMI.png")));
    const QString back = pictureOf(backRow.value(QStringLiteral("HDMI")));
    QVERIFY2(back.contains(QStringLiteral("HDMI_signal.png")) || back.contains(QStringLiteral("HDMI_red.png")), qPrintable(back));
    check("the rig's main picture on DVI without signal: after a refresh DVI is lit without signal, HDMI plain; the back HDMI has its signal");

    // A stored slot loads: the load trigger, then the state polled to its end.
    QWidget* presets = byClass(top, "krelay::BrowseInfoTemplateWidget");
    QVERIFY(presets);
    QWidget* save = byClass(presets, "krelay::BrowseInfoTemplateLeftSave");
    QVERIFY(save);
    dropSlot(save, QStringLiteral("5"));
    // Slot 5 has index 4, so its bit is 1 << 4, or 0x10.
    QTRY_VERIFY_WITH_TIMEOUT(quint8(AdapterTest::peek(m_road.folder(), vp, Block + 0x78, 1).at(0)) & 0x10,
                             sendtest::Bound);
    QList<CabinetButton*> slotButtons;
    for (QToolButton* b : presets->findChildren<QToolButton*>()) {
        if (qstrcmp(b->metaObject()->className(), "CabinetButton") == 0)
            slotButtons << static_cast<CabinetButton*>(b);
    }
    QCOMPARE(slotButtons.size(), 16);
    // The button has to look stored before it is clicked, which shows that the plug-in has taken
    // in the save.
    QTRY_VERIFY_WITH_TIMEOUT(slotButtons.at(4)->styleSheet().contains(QStringLiteral("template_normal")),
                             sendtest::Bound);
    AdapterTest::clearRequestLog();
    // Emptied before the click, so that the single text counted at the end is the question of this
    // load.
    boxes.clear();
    const int loads = results(QStringLiteral("加载模板"));
    slotButtons.at(4)->click();
    // The load trigger receives the index, 4 for slot 5, as the save trigger does.
    QTRY_COMPARE_WITH_TIMEOUT(writesAt(Block + 0x70, port), QList<int>({4}), sendtest::Bound);
    const QString load = nextResult(QStringLiteral("加载模板"), loads);
    QVERIFY2(load.contains(QStringLiteral("加载模板-成功")), qPrintable(load));
    QVERIFY(reads(port, Block + 0x73) >= 1);
    QCOMPARE(boxes.texts().size(), 1);
    check("stored slot 5 loads: 4 at 0x02200070 after the operator's yes, the state polled at 0x02200073 to its end");
}
// Continues on the 0x1103 of the case above (its main picture on DVI, slot 5 stored).
void TestEndToEndKRelayDevices::corvaUSwitchRefusedEndsOnce()
{
    sendtest::Boxes boxes;
    const QString port = QStringLiteral("COM7");
    const RigTarget vp = RigTarget::deviceSpace(port, 0);
    QWidget* top = m_road.pluginWindow();
    QWidget* control = byClass(top, "krelay::BrowseInfoConrtolWidget");
    QWidget* presets = byClass(top, "krelay::BrowseInfoTemplateWidget");
    QVERIFY(control && presets && m_road.selectedDevice().endsWith(QStringLiteral(",COM7")));
    QMap<QString, QWidget*> mainRow = sourceButtons(control, true);
    // Checks the state left by the case before, since the refused switch is expected to come back
    // to exactly this picture.
    QVERIFY(pictureOf(mainRow.value(QStringLiteral("DVI"))).contains(QStringLiteral("DVI_noSignal.png")));

    // The switch refused by the device (ack 4): one failure, the old source shown again.
    const int switches = results(QStringLiteral("切换主通道源"));
    // The fault is limited to writes at the main source register of this one device; reads and
    // other writes are answered as usual, so the plug-in can still read the old source back.
    QVERIFY(AdapterTest::armFault(R"({"reply":{"ack":4},"select":{"target":"COM7|0","addr":"0x0220002D","op":"write"}})") > 0);
    AdapterTest::clearRequestLog();
    clickSource(mainRow.value(QStringLiteral("HDMI")));
    // Waits for more than the old count and not for one more exactly; a second result arriving
    // early would otherwise make the wait run out instead of failing at the count below.
    QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("切换主通道源")) > switches, sendtest::Bound);
    // A second result would have come once the plug-in is at rest.
    QVERIFY(m_rest.wait());
    QVERIFY2(results(QStringLiteral("切换主通道源")) == switches + 1, qPrintable(resultLines(QStringLiteral("切换主通道源"))));
    QVERIFY(resultLines(QStringLiteral("切换主通道源")).section(QStringLiteral(" | "), -1).contains(QStringLiteral("-失败")));
    // The refused write left no trace: the rig still holds 0x10, the source set in the case
    // before.
    QCOMPARE(quint8(AdapterTest::peek(m_road.folder(), vp, Block + 0x2D, 1).at(0)), quint8(0x10));
    QTRY_VERIFY_WITH_TIMEOUT(
        pictureOf(mainRow.value(QStringLiteral("DVI"))).contains(QStringLiteral("DVI_noSignal.png")), sendtest::Bound);
    QVERIFY(pictureOf(mainRow.value(QStringLiteral("HDMI"))).contains(QStringLiteral("/HDMI.png")));
    QVERIFY(m_road.selectedDevice().endsWith(QStringLiteral(",COM7")) && control->isEnabled());
    QVERIFY(!m_road.waitDialog() || !m_road.waitDialog()->isVisible());
    // The fault must be gone before the next click, which repeats the same switch and is expected
    // to succeed.
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    clickSource(mainRow.value(QStringLiteral("HDMI")));
    QTRY_COMPARE_WITH_TIMEOUT(quint8(AdapterTest::peek(m_road.folder(), vp, Block + 0x2D, 1).at(0)), quint8(0xA0),
                              sendtest::Bound);
    QTRY_VERIFY_WITH_TIMEOUT(resultLines(QStringLiteral("切换主通道源"))
                                 .section(QStringLiteral(" | "), -1)
                                 .contains(QStringLiteral("-成功")),
                             sendtest::Bound);
    check("a switch answered ack 4: one failure, DVI shown again as the rig keeps it; the next switch works");
}

// Continues on the same 0x1103 (slot 5 stored).
void TestEndToEndKRelayDevices::corvaUPresetNeverReadyEndsOnce()
{
    sendtest::Boxes boxes;
    const QString port = QStringLiteral("COM7");
    const RigTarget vp = RigTarget::deviceSpace(port, 0);
    QWidget* top = m_road.pluginWindow();
    QWidget* presets = byClass(top, "krelay::BrowseInfoTemplateWidget");
    QVERIFY(presets && m_road.selectedDevice().endsWith(QStringLiteral(",COM7")));
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);

    // The rig loses its presets behind the plug-in: slot 5 still looks stored,
    // its load never reaches state 2.
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("reset")}}) == 1);
    // Confirms that the rig has lost slot 5. The plug-in is not told, and the look checked further
    // down shows that it still believes the slot is stored.
    QCOMPARE(quint8(AdapterTest::peek(m_road.folder(), vp, Block + 0x78, 1).at(0)) & 0x10, 0);
    QList<CabinetButton*> slotButtons;
    for (QToolButton* b : presets->findChildren<QToolButton*>()) {
        if (qstrcmp(b->metaObject()->className(), "CabinetButton") == 0)
            slotButtons << static_cast<CabinetButton*>(b);
    }
    QCOMPARE(slotButtons.size(), 16);
    QVERIFY(slotButtons.at(4)->styleSheet().contains(QStringLiteral("template_normal")));
    const int loads = results(QStringLiteral("加载模板"));
    AdapterTest::clearRequestLog();
    slotButtons.at(4)->click();
    QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("加载模板")) > loads, sendtest::Bound);
    // A second result would have come once the plug-in is at rest.
    QVERIFY(m_rest.wait());
    // Counted only when the plug-in is at rest, so a failure reported twice, for example by the
    // poll and again by its end, would show as two.
    QVERIFY2(results(QStringLiteral("加载模板")) == loads + 1, qPrintable(resultLines(QStringLiteral("加载模板"))));
    QVERIFY2(resultLines(QStringLiteral("加载模板")).section(QStringLiteral(" | "), -1).contains(QStringLiteral("operation=加载模板-失败")),
             qPrintable(m_road.statusText() + QStringLiteral(" / ") + resultLines(QStringLiteral("加载模板"))));
    // At least one read of the load state shows that the failure came from polling and not from a
    // load that was never started.
    QVERIFY(reads(port, Block + 0x73) >= 1);
    QVERIFY(!m_road.waitDialog() || !m_road.waitDialog()->isVisible());
    QVERIFY(m_road.selectedDevice().endsWith(QStringLiteral(",COM7")) && presets->isEnabled());
    // The panes still work: a save reaches the rig.
    QWidget* save = byClass(presets, "krelay::BrowseInfoTemplateLeftSave");
    QVERIFY(save);
    // Slot 2 has index 1, so the bit awaited is 0x02. The reset emptied the rig's presets, so the
    // bit can only come from this save.
    dropSlot(save, QStringLiteral("2"));
    QTRY_VERIFY_WITH_TIMEOUT(quint8(AdapterTest::peek(m_road.folder(), vp, Block + 0x78, 1).at(0)) & 0x02,
                             sendtest::Bound);
    check("a load whose state never reaches 2: one failure, no wait left open; the next save works");
}

void TestEndToEndKRelayDevices::offlineShowsRecordsOnly()
{
    // The plug-in of the case before sends nothing more once the new design releases it.
    if (m_road.pluginWindow())
        QVERIFY(m_rest.wait());
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    DeviceBaseInfo* d = m_road.device(w, QStringLiteral("COM7"), 0);
    QVERIFY(d);
    // Offline only for the opening call and set back right after it. The window is still expected
    // to show the offline view, so the state has to be the one at the time of the call.
    d->setDevOnlineState(0);
    // Cleared last before the opening, so that the requests counted at the end belong to the
    // opening alone.
    AdapterTest::clearRequestLog();
    w->openKRelayDevice(d);
    d->setDevOnlineState(1);
    QVERIFY(m_road.waitForWindow());
    QTRY_VERIFY_WITH_TIMEOUT(m_road.selectedDevice().endsWith(QStringLiteral("-1,COM7")), sendtest::Bound);
    // The opening is over: a request it would send has reached the rig by then.
    QVERIFY(m_rest.wait());
    QWidget* top = m_road.pluginWindow();
    QWidget* control = byClass(top, "krelay::BrowseInfoConrtolWidget");
    QWidget* info = byClass(top, "krelay::BrowseInfoWidget");
    QVERIFY(control && info);
    QToolButton* blank = byTip(control, QString::fromUtf8("画面黑屏"));
    QVERIFY(blank);
    // The button exists but is hidden. Finding it first keeps a changed tip from passing for a
    // hidden control.
    QVERIFY(!blank->isVisibleTo(control));
    auto* tabs = info->findChild<QTabWidget*>();
    QVERIFY(tabs);
    QStringList names;
    // A hidden tab still counts in count() and keeps its text, so only the visible ones are
    // collected.
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->isTabVisible(i))
            names << tabs->tabText(i);
    }
    QVERIFY2(!names.contains(QStringLiteral("模板")) && names.contains(QStringLiteral("信息")),
             qPrintable(names.join(QLatin1Char(' '))));
    // Counts reads and writes alike, to any device of the port: offline, not even a query may go
    // out.
    int plugin = 0;
    for (const RigLogEntry& e : AdapterTest::requestLog())
        plugin += e.request.portName == QLatin1String("COM7") ? 1 : 0;
    QCOMPARE(plugin, 0);
    check("offline: the named device's records, no request to the rig, no picture control and no preset tab");
}

QTEST_MAIN(TestEndToEndKRelayDevices)
#include "tst_e2e_krelay_devices.moc"
