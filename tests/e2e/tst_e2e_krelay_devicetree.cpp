// The plug-in's device tree as the operator uses it from the main program,
// against the server program: the ports under "中文(zh-cn)" and
// "English(en)", a click on another device read once, a language change or
// rebuild that keeps the device reading nothing, a port that appears
// announced and added through the add-device dialog, and devices gone at
// the next connect; the Reconnect reads the shown device anew (a name
// changed at the device shows, and the name row's change writes nothing
// stale), and a source switch marks the switched-to source at once. The
// plug-in is reached through its widgets' meta-objects.

#include "KRelayTabsRoad.h"
#include "fixtures/RigStateDiff.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>

namespace {

void check(const char* what)
{
    qInfo("check: %s", what);
}

// A description of the models the rig's language ports carry.
QByteArray countryModel(int modelId, int country)
{
    QFile file(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Devices/VideoProcessor_6105.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QString description = QString::fromUtf8(file.readAll());
    // The shipped description's own country gives way to the one asked for.
    description.remove(QRegularExpression(QStringLiteral("\\s*<Country>[^<]*</Country>")));
    QByteArray text = description.toUtf8();
    text.replace("<ModelID>24837</ModelID>", "<ModelID>" + QByteArray::number(modelId) + "</ModelID>\n <Country>"
                                                 + QByteArray::number(country) + "</Country>");
    text.replace("<Name>KR-8 video processor</Name>", "<Name>KR-C" + QByteArray::number(country) + "</Name>");
    text.replace("<NetPortCount>8</NetPortCount>", "<NetPortCount>4</NetPortCount>");
    return text;
}

// A shipped description as the Chinese tree alone would list it (no country).
QByteArray chineseOnly(const QString& file)
{
    QFile f(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Devices/") + file);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QString description = QString::fromUtf8(f.readAll());
    description.remove(QRegularExpression(QStringLiteral("\\s*<Country>[^<]*</Country>")));
    return description.toUtf8();
}

// The entries of the tree by port.
QMap<QString, QWidget*> entries(QWidget* top)
{
    QMap<QString, QWidget*> out;
    for (QWidget* w : top ? top->findChildren<QWidget*>() : QList<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), "krelay::DrawerItemKrelay") == 0)
            out.insert(w->property("portName").toString(), w);
    }
    return out;
}

QList<QAbstractButton*> boxesOf(QWidget* entry)
{
    for (QWidget* content : entry ? entry->findChildren<QWidget*>() : QList<QWidget*>()) {
        if (qstrcmp(content->metaObject()->className(), "krelay::DrawItemContentKrelay") == 0) {
            // A collapsed entry makes its boxes when asked.
            QMetaObject::invokeMethod(content, "ensureBoxes");
            return content->findChildren<QAbstractButton*>();
        }
    }
    return {};
}

// Refreshes the rig saw per port: each begins with the protocol version read.
QMap<QString, int> refreshes()
{
    QMap<QString, int> out;
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (!e.request.isWrite() && e.request.address == 0x00000004)
            out[e.request.portName + QLatin1Char('|') + QString::number(e.request.desAddr)] += 1;
    }
    return out;
}

bool refreshEnded(const QString& port)
{
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.portName == port && e.request.tag.startsWith(QLatin1String("RedundantStatus1_4")) && e.answered())
            return true;
    }
    return false;
}

QLabel* newDeviceNotice(QWidget* top)
{
    for (QLabel* l : top ? top->findChildren<QLabel*>() : QList<QLabel*>()) {
        if (l->text() == QStringLiteral("发现新设备") || l->text() == QStringLiteral("New device found"))
            return l;
    }
    return nullptr;
}

QString text(const QMap<QString, int>& counts)
{
    QStringList out;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        out << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    return out.join(QLatin1Char(' '));
}

// Ends of the refresh in the user log (each result the status bar shows is logged).
int refreshResults()
{
    const QString log = KRelayE2E::Road::userLog();
    return log.count(QStringLiteral("operation=刷新设备-成功")) + log.count(QStringLiteral("operation=刷新设备-失败"));
}

bool arm(const char* json)
{
    return AdapterTest::armFault(json) > 0;
}

// The plug-in tool bar's button of a caption (the tip holds a caption too
// wide for the button).
QWidget* toolButton(QWidget* top, const QString& caption)
{
    for (QWidget* button : top ? top->findChildren<QWidget*>() : QList<QWidget*>()) {
        if (qstrcmp(button->metaObject()->className(), "KvToolButton") != 0)
            continue;
        if (button->toolTip() == caption)
            return button;
        for (QLabel* label : button->findChildren<QLabel*>()) {
            if (label->text() == caption)
                return button;
        }
    }
    return nullptr;
}

// The name block a processor keeps its name in (UTF-16LE, zero-filled).
constexpr quint32 NameBlock = 0x0F800100;
QByteArray nameBlock(const QString& name)
{
    QByteArray block(4096, '\0');
    for (int i = 0; i < name.size(); ++i) {
        block[2 * i] = char(name.at(i).unicode() & 0xFF);
        block[2 * i + 1] = char(name.at(i).unicode() >> 8);
    }
    return block;
}

// The source buttons of the control page shown in one row (the main row's
// frame comes first), by name.
QMap<QString, QWidget*> sourceButtons(QWidget* control, bool mainRow)
{
    QList<QWidget*> frames;
    QMap<QString, QWidget*> out;
    for (QWidget* w : control ? control->findChildren<QWidget*>() : QList<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), "krelay::SourceTypeDisplay") != 0)
            continue;
        if (!frames.contains(w->parentWidget()))
            frames << w->parentWidget();
        if (frames.indexOf(w->parentWidget()) != (mainRow ? 0 : 1) || !w->isVisibleTo(control))
            continue;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (qstrcmp(b->metaObject()->className(), "CabinetButton") == 0)
                out.insert(b->text(), w);
        }
    }
    return out;
}

// The picture a source button shows, and its picture half.
QToolButton* pictureHalf(QWidget* source)
{
    for (QToolButton* b : source ? source->findChildren<QToolButton*>() : QList<QToolButton*>()) {
        if (qstrcmp(b->metaObject()->className(), "QToolButton") == 0)
            return b;
    }
    return nullptr;
}

QString pictureOf(QWidget* source)
{
    QToolButton* half = pictureHalf(source);
    return half ? half->styleSheet() : QString();
}

// The sources of a row marked current: a signal or no-signal picture.
QStringList markedSources(const QMap<QString, QWidget*>& row)
{
    QStringList out;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        const QString picture = pictureOf(it.value());
        if (picture.contains(QStringLiteral("signal."), Qt::CaseInsensitive))
            out << it.key();
    }
    return out;
}

} // namespace

class TestEndToEndKRelayDeviceTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void treeFollowsLanguageAndClicks();
    void reconnectShowsWhatTheDeviceHoldsNow();
    void switchedSourceIsMarkedAtOnce();
    void newPortIsAnnouncedAndAdded();
    void refreshFaultsOfANewlyCheckedDevice_data();
    void refreshFaultsOfANewlyCheckedDevice();
    void devicesGoneAtTheNextConnect();
    void serverKilledDuringTheRefresh();

private:
    bool setLanguage(const QString& name);
    bool click(const QString& port, int index);

    KRelayE2E::Road m_road;
    KRelayE2E::PluginFolder m_plugin;
    KRelayE2E::PluginRest m_rest;
};

void TestEndToEndKRelayDeviceTree::initTestCase()
{
    QVERIFY(m_road.setUp(KRelayE2E::devicesRigText()));
    QVERIFY(m_plugin.create({{QStringLiteral("VideoProcessor_2100.xml"), countryModel(0x2100, 0)},
                             {QStringLiteral("VideoProcessor_2101.xml"), countryModel(0x2101, 1)},
                             {QStringLiteral("VideoProcessor_2102.xml"), countryModel(0x2102, 2)},
                             {QStringLiteral("VideoProcessor_6105.xml"), chineseOnly(QStringLiteral("VideoProcessor_6105.xml"))},
                             {QStringLiteral("VideoProcessor_6116.xml"), chineseOnly(QStringLiteral("VideoProcessor_6116.xml"))}}));
    QVERIFY(m_plugin.pin());
    // COM8 is switched off until the operator looks for new devices.
    QVERIFY(arm(R"({"kind":"dead","select":{"target":"COM8|0"}})"));
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    QVERIFY(m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0));
    QVERIFY(m_road.scalePluginTime(0.05));
    QTRY_VERIFY_WITH_TIMEOUT(m_road.statusText() == QStringLiteral("刷新设备-成功"), sendtest::Bound);
    // The plug-in's own reads of the start are over.
    QVERIFY(m_rest.wait());
}

void TestEndToEndKRelayDeviceTree::cleanupTestCase()
{
    m_road.tearDown();
    m_plugin.unpin();
}

bool TestEndToEndKRelayDeviceTree::setLanguage(const QString& name)
{
    ComboBoxEx* box = m_road.languageBox();
    for (int i = 0; box && i < box->count(); ++i) {
        if (box->getItemText(i) == name) {
            box->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

// The operator's plain click on a device's box; true once its refresh ended.
bool TestEndToEndKRelayDeviceTree::click(const QString& port, int index)
{
    const QList<QAbstractButton*> boxes = boxesOf(entries(m_road.pluginWindow()).value(port));
    if (index >= boxes.size())
        return false;
    QTest::mouseClick(boxes.at(index), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    const bool ended = QTest::qWaitFor(
        [&] {
            return refreshEnded(port)
                && m_road.selectedDevice().endsWith(QStringLiteral("-%1,%2").arg(index + 1).arg(port));
        },
        sendtest::Bound);
    if (!ended)
        qWarning().noquote() << "no refresh of" << port << index << "ended:" << refreshEnded(port) << refreshes()
                             << m_road.statusText() << m_road.selectedDevice()
                             << "\nthe plug-in's log:\n" + KRelayE2E::Road::pluginLogTail();
    return ended;
}

void TestEndToEndKRelayDeviceTree::treeFollowsLanguageAndClicks()
{
    QWidget* top = m_road.pluginWindow();
    QMap<QString, QWidget*> shown = entries(top);
    // Country 0 (and models described without one) and 2 under Chinese; a
    // port whose model has no description is no entry.
    QVERIFY(shown.contains(QStringLiteral("COM10")) && shown.contains(QStringLiteral("COM12")));
    QVERIFY(shown.contains(QStringLiteral("COM5")));
    QVERIFY(!shown.contains(QStringLiteral("COM11")) && !shown.contains(QStringLiteral("COM13")));
    QVERIFY(!shown.contains(QStringLiteral("COM8")));
    // The start's connect all ends before the list is built from it: nothing new.
    QVERIFY(newDeviceNotice(top) && !newDeviceNotice(top)->isVisible());
    check("中文(zh-cn): the ports of Country 0 and 2, not Country 1 nor the model without description; no "
          "新设备 notice at the start");

    AdapterTest::clearRequestLog();
    QVERIFY(click(QStringLiteral("COM12"), 0));
    QVERIFY(m_rest.wait());
    QVERIFY2(refreshes() == (QMap<QString, int>{{QStringLiteral("COM12|0"), 1}}), qPrintable(text(refreshes())));
    QVERIFY(m_road.selectedDevice().endsWith(QStringLiteral("-1,COM12")));
    check("a click on COM12's device makes it current after one refresh, of it alone");

    AdapterTest::clearRequestLog();
    QVERIFY(setLanguage(QStringLiteral("English(en)")));
    QTRY_VERIFY_WITH_TIMEOUT(entries(top).contains(QStringLiteral("COM11"))
                                 && !entries(top).contains(QStringLiteral("COM10")),
                             sendtest::Bound);
    shown = entries(top);
    QVERIFY(shown.contains(QStringLiteral("COM12")));
    QVERIFY(!shown.contains(QStringLiteral("COM5")));
    QCOMPARE(boxesOf(shown.value(QStringLiteral("COM11"))).size(), 3);
    // A refresh the change queued would have been read by the time the plug-in is at rest.
    QVERIFY(m_rest.wait());
    QVERIFY2(refreshes().isEmpty(), qPrintable(text(refreshes())));
    QVERIFY(m_road.selectedDevice().endsWith(QStringLiteral("-1,COM12")));
    check("English(en): Country 1 and 2; the current COM12 stays, and the change queued no refresh");

    AdapterTest::clearRequestLog();
    QVERIFY(click(QStringLiteral("COM11"), 2));
    QVERIFY(m_rest.wait());
    QVERIFY2(refreshes() == (QMap<QString, int>{{QStringLiteral("COM11|2"), 1}}), qPrintable(text(refreshes())));
    QVERIFY(m_road.selectedDevice().endsWith(QStringLiteral("-3,COM11")));
    QVERIFY(!boxesOf(entries(top).value(QStringLiteral("COM12"))).first()->isChecked());
    check("a click on COM11's third device: one refresh of it; COM12's box released");

    AdapterTest::clearRequestLog();
    QVERIFY(click(QStringLiteral("COM12"), 0));
    AdapterTest::clearRequestLog();
    QVERIFY(setLanguage(QStringLiteral("中文(zh-cn)")));
    QTRY_VERIFY_WITH_TIMEOUT(entries(top).contains(QStringLiteral("COM10"))
                                 && !entries(top).contains(QStringLiteral("COM11")),
                             sendtest::Bound);
    QVERIFY(m_rest.wait());
    QVERIFY2(refreshes().isEmpty(), qPrintable(text(refreshes())));
    QVERIFY(m_road.selectedDevice().endsWith(QStringLiteral("-1,COM12")));
    check("back to 中文(zh-cn) with COM12 current: no refresh");
}

// The device is renamed at the device itself while the plug-in shows it;
// the operator's Reconnect reads it anew: the name row shows the new name,
// and its change writes that name, not the one read before.
void TestEndToEndKRelayDeviceTree::reconnectShowsWhatTheDeviceHoldsNow()
{
    sendtest::Boxes boxes;
    QVERIFY(click(QStringLiteral("COM5"), 0));
    QWidget* tabs = KRelayE2E::hostPropertyTabs(m_road);
    QWidget* overview = KRelayE2E::widgetOfClass(tabs, "krelay::BrowsePropertyPriviewWidget");
    QVERIFY(overview);
    // The name row's edit (the model's beside it is not editable).
    QLineEdit* name = nullptr;
    for (QLineEdit* edit : overview->findChildren<QLineEdit*>()) {
        if (edit->isEnabled())
            name = edit;
    }
    QVERIFY(name);
    // A read with the description known reads the name too.
    QWidget* refresh = toolButton(m_road.pluginWindow(), QStringLiteral("刷新"));
    QVERIFY(refresh);
    const int refreshed = KRelayE2E::results(QStringLiteral("刷新设备-"));
    QTest::mouseClick(refresh, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(KRelayE2E::results(QStringLiteral("刷新设备-")) > refreshed, sendtest::Bound);
    const QString before = name->text();
    const QString renamed = QStringLiteral("Stage-Left");
    QVERIFY2(!before.isEmpty() && before != renamed, qPrintable(before));
    QCOMPARE(
        AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("poke")},
                                         {QStringLiteral("target"), QStringLiteral("COM5|0")},
                                         {QStringLiteral("addr"), double(NameBlock)},
                                         {QStringLiteral("hex"), QString::fromLatin1(nameBlock(renamed).toHex())}}),
        qint64(1));
    qInfo("check: COM5's first processor, shown as \"%s\", renamed at the device", qPrintable(before));

    QWidget* reconnect = toolButton(m_road.pluginWindow(), QStringLiteral("重连设备"));
    QVERIFY(reconnect);
    const int reconnects = KRelayE2E::results(QStringLiteral("重连设备-"));
    AdapterTest::clearRequestLog();
    QTest::mouseClick(reconnect, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(KRelayE2E::results(QStringLiteral("重连设备-")) > reconnects,
                              qPrintable(m_road.statusText()), 60000);
    QVERIFY2(KRelayE2E::lastResult(QStringLiteral("重连设备-")).contains(QStringLiteral("成功")),
             qPrintable(KRelayE2E::lastResult(QStringLiteral("重连设备-"))));
    QTRY_VERIFY2_WITH_TIMEOUT(
        refreshEnded(QStringLiteral("COM5")) && name->text() == renamed,
        qPrintable(QStringLiteral("name \"%1\", refreshes %2").arg(name->text(), text(refreshes()))), sendtest::Bound);
    QVERIFY(m_road.selectedDevice().endsWith(QStringLiteral("-1,COM5")));
    check("after the Reconnect the shown processor was read again: the name row shows \"Stage-Left\"");

    // The name row's change: the device keeps the name it holds, and nothing
    // else but the name's switches and glyphs is written (the reads before
    // it over).
    QVERIFY(m_rest.wait());
    const RigStateDiff::Snapshot held = AdapterTest::rigState(m_road.folder());
    QVERIFY2(held.ok, qPrintable(held.why));
    QAbstractButton* change = nullptr;
    for (QAbstractButton* b : overview->findChildren<QAbstractButton*>()) {
        if (b->text() == QStringLiteral("更改"))
            change = b;
    }
    QVERIFY(change && change->isVisibleTo(overview));
    const int renames = KRelayE2E::results(QStringLiteral("设备重命名-"));
    QTest::mouseClick(change, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(KRelayE2E::results(QStringLiteral("设备重命名-")) > renames, sendtest::Bound);
    QVERIFY2(KRelayE2E::lastResult(QStringLiteral("设备重命名-")).contains(QStringLiteral("成功")),
             qPrintable(KRelayE2E::lastResult(QStringLiteral("设备重命名-"))));
    const RigStateDiff::Snapshot after = AdapterTest::rigState(m_road.folder());
    RigStateDiff::Expect expect;
    const QString device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0).toString();
    expect.may(device, 0x0F800000, 2).may(device, 0x0F801000, 0x3000).may(device, 0x0FF00001, 1);
    const QString why = RigStateDiff::check(held, after, expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(KRelayE2E::Road::userLog().count(QStringLiteral("operation=设备重命名-")), renames + 1);
    check("the name row's change wrote \"Stage-Left\" as the device holds it: its name block is unchanged, only "
          "the rename's switches and glyphs written");
}

// A switch to HDBaseT on COM6's processor: once the device confirmed it,
// HDBaseT is the marked source, read back from the device.
void TestEndToEndKRelayDeviceTree::switchedSourceIsMarkedAtOnce()
{
    sendtest::Boxes boxes;
    QVERIFY(click(QStringLiteral("COM6"), 0));
    QWidget* control = KRelayE2E::widgetOfClass(m_road.pluginWindow(), "krelay::BrowseInfoConrtolWidget");
    QVERIFY(control);
    const QMap<QString, QWidget*> main = sourceButtons(control, true);
    QVERIFY2(main.contains(QStringLiteral("HDBaseT")) && main.contains(QStringLiteral("HDMI1")),
             qPrintable(QStringList(main.keys()).join(QLatin1Char(' '))));
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM6"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(markedSources(main).size(), 1, sendtest::Bound);
    for (const QString& source : {QStringLiteral("HDBaseT"), QStringLiteral("HDMI1")}) {
        const int switches = KRelayE2E::results(QStringLiteral("切换主通道源-"));
        const RigStateDiff::Snapshot before = AdapterTest::rigState(m_road.folder());
        QVERIFY2(before.ok, qPrintable(before.why));
        QToolButton* half = pictureHalf(main.value(source));
        QVERIFY(half);
        QTest::mouseClick(half, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(KRelayE2E::results(QStringLiteral("切换主通道源-")) > switches, sendtest::Bound);
        QVERIFY2(KRelayE2E::lastResult(QStringLiteral("切换主通道源-")).contains(QStringLiteral("成功")),
                 qPrintable(KRelayE2E::lastResult(QStringLiteral("切换主通道源-"))));
        QCOMPARE(markedSources(main), QStringList{source});
        const RigStateDiff::Snapshot after = AdapterTest::rigState(m_road.folder());
        RigStateDiff::Expect expect;
        expect.must(device.toString(), 0x0220002D, 1);
        // The source's EDID follows it (a source with one; HDBaseT has none).
        if (source != QLatin1String("HDBaseT"))
            expect.may(device.toString(), 0x020001A5, 1);
        const QString why = RigStateDiff::check(before, after, expect);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(AdapterTest::peek(m_road.folder(), device, 0x0220002D, 1).toHex(),
                 QByteArray::number(source == QLatin1String("HDBaseT") ? 0xC0 : 0xA1, 16));
        qInfo("check: %s switched: the rig holds it at 0x0220002D and it alone is marked, without a refresh",
              qPrintable(source));
    }
}

void TestEndToEndKRelayDeviceTree::newPortIsAnnouncedAndAdded()
{
    QWidget* top = m_road.pluginWindow();
    QLabel* notice = newDeviceNotice(top);
    QVERIFY(notice);
    QVERIFY(!notice->isVisible());
    // COM8 comes on; the operator looks for devices again.
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    const QString shownPort = m_road.selectedDevice().section(QLatin1Char(','), 1);
    AdapterTest::clearRequestLog();
    QVERIFY(m_road.invoke("slot_reconnectMainForm"));
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), sendtest::Bound);
    QVERIFY(!entries(top).contains(QStringLiteral("COM8")));
    // The reconnection reads the device shown anew; it ends before the
    // operator goes on.
    QTRY_VERIFY2_WITH_TIMEOUT(refreshEnded(shownPort), qPrintable(shownPort + QLatin1Char(' ') + text(refreshes())),
                              sendtest::Bound);
    check("a port that appeared lights 发现新设备 and is not yet in the tree");

    QStringList offered;
    bool answered = false;
    ModalSeam::setDialogAnswerer([&](QDialog* dialog) {
        if (qstrcmp(dialog->metaObject()->className(), "krelay::addDeviceDialog") != 0)
            return 1;
        answered = true;
        QTableWidget* table = dialog->findChild<QTableWidget*>();
        for (int row = 0; table && row < table->rowCount(); ++row) {
            offered << table->item(row, 0)->text();
            if (table->item(row, 0)->text() == QStringLiteral("COM8"))
                table->selectRow(row);
        }
        QMetaObject::invokeMethod(dialog, "accept");
        return int(QDialog::Accepted);
    });
    AdapterTest::clearRequestLog();
    QAbstractButton* add = m_road.pluginWindow()->findChild<QAbstractButton*>(QStringLiteral("AddDeviceToolBtn"));
    QVERIFY(add);
    add->click();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    QVERIFY(answered);
    QVERIFY2(offered.contains(QStringLiteral("COM8")) && offered.contains(QStringLiteral("COM12"))
                 && !offered.contains(QStringLiteral("COM11")),
             qPrintable(offered.join(QLatin1Char(' '))));
    QTRY_VERIFY_WITH_TIMEOUT(entries(top).contains(QStringLiteral("COM8")), sendtest::Bound);
    QCOMPARE(boxesOf(entries(top).value(QStringLiteral("COM8"))).size(), 1);
    // The added port's devices are the new selection: read once, and no other
    // device. The reconnection's auto update rebuilds the tree during that
    // read; restoring the selection must not queue the read again.
    QTRY_VERIFY2_WITH_TIMEOUT(
        refreshEnded(QStringLiteral("COM8")) && m_road.selectedDevice().endsWith(QStringLiteral("-1,COM8")),
        qPrintable(QStringLiteral("selected \"%1\", refreshes %2, status \"%3\"; the plug-in's log:\n%4")
                       .arg(m_road.selectedDevice(), text(refreshes()), m_road.statusText(),
                            KRelayE2E::Road::pluginLogTail())),
        sendtest::Bound);
    QVERIFY(m_rest.wait());
    QVERIFY2(refreshes() == (QMap<QString, int>{{QStringLiteral("COM8|0"), 1}}), qPrintable(text(refreshes())));
    QVERIFY(!notice->isVisible());
    check("the add-device dialog offers the language's ports; COM8 chosen is added and made current; the "
          "notice goes out");
}

void TestEndToEndKRelayDeviceTree::refreshFaultsOfANewlyCheckedDevice_data()
{
    QTest::addColumn<QByteArray>("fault");
    const char* at = R"("select":{"target":"COM10|0","addr":"0x00000004","op":"read"})";
    QTest::newRow("silent") << QByteArray(R"({"kind":"silence",)") + at + "}";
    QTest::newRow("refused") << QByteArray(R"({"kind":"refuse",)") + at + "}";
    QTest::newRow("failure code") << QByteArray(R"({"reply":{"comm":3},)") + at + "}";
}

// The operator checks COM10's device while its refresh fails: one result,
// the panes and the adapter stay with the device shown before, and the next
// click reads COM10 after all.
void TestEndToEndKRelayDeviceTree::refreshFaultsOfANewlyCheckedDevice()
{
    QFETCH(QByteArray, fault);
    QWidget* top = m_road.pluginWindow();
    QTRY_VERIFY_WITH_TIMEOUT(entries(top).contains(QStringLiteral("COM10")), sendtest::Bound);
    const QString before = m_road.selectedDevice();
    QVERIFY(!before.isEmpty() && !before.endsWith(QStringLiteral(",COM10")));
    const QString beforePort = before.section(QLatin1Char(','), 1);
    QVERIFY(m_rest.wait());
    const int results = refreshResults();
    QVERIFY(arm(fault.constData()));
    AdapterTest::clearRequestLog();
    QList<QAbstractButton*> boxes = boxesOf(entries(top).value(QStringLiteral("COM10")));
    QVERIFY(!boxes.isEmpty());
    QTest::mouseClick(boxes.first(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QTRY_VERIFY_WITH_TIMEOUT(refreshResults() > results, sendtest::Bound);
    // A second result would have come once the plug-in is at rest.
    QVERIFY(m_rest.wait());
    QCOMPARE(refreshResults(), results + 1);
    QVERIFY2(KRelayE2E::Road::userLog().trimmed().endsWith(QStringLiteral("失败")) || 
                 KRelayE2E::Road::userLog().contains(QStringLiteral("operation=刷新设备-失败")),
             "the result is a failure");
    QCOMPARE(m_road.selectedDevice(), before);
    QVERIFY(!m_road.waitDialog() || !m_road.waitDialog()->isVisible());
    boxes = boxesOf(entries(top).value(QStringLiteral("COM10")));
    QVERIFY(!boxes.first()->isChecked());
    bool shownChecked = false;
    for (QAbstractButton* b : boxesOf(entries(top).value(beforePort)))
        shownChecked = shownChecked || b->isChecked();
    QVERIFY(shownChecked);
    // The adapter's current device is the one shown: a refresh from the tool bar reads it.
    AdapterTest::clearRequestLog();
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    // The silent card's request stays with the link until the link's own
    // time-out, longer than the plug-in's shortened one: a refresh asked
    // meanwhile can end in the plug-in's time-out on a loaded machine. The
    // operator asks again.
    bool readShown = false;
    for (int attempt = 0; attempt < 4 && !readShown; ++attempt) {
        const int asked = refreshResults();
        QVERIFY(m_road.invoke("slot_refreshMainForm"));
        QVERIFY(QTest::qWaitFor([&] { return refreshResults() > asked; }, sendtest::Bound));
        readShown = refreshEnded(beforePort);
    }
    QVERIFY(readShown);
    QCOMPARE(refreshes().keys().size(), 1);
    QVERIFY(refreshes().keys().first().startsWith(beforePort + QLatin1Char('|')));
    AdapterTest::clearRequestLog();
    QVERIFY(click(QStringLiteral("COM10"), 0));
    QVERIFY(m_rest.wait());
    QVERIFY2(refreshes() == (QMap<QString, int>{{QStringLiteral("COM10|0"), 1}}), qPrintable(text(refreshes())));
    // Back to the device of before, for the next row.
    QVERIFY(click(beforePort, before.section(QLatin1Char(','), 0, 0).section(QLatin1Char('-'), -1).toInt() - 1));
    qInfo("check: %s: one failed refresh, %s still shown and current, the next click reads COM10", QTest::currentDataTag(),
          qPrintable(before));
}

void TestEndToEndKRelayDeviceTree::serverKilledDuringTheRefresh()
{
    QWidget* top = m_road.pluginWindow();
    QVERIFY(m_rest.wait());
    const QString before = m_road.selectedDevice();
    QVERIFY(!before.isEmpty());
    const QString target = before.endsWith(QStringLiteral(",COM10")) ? QStringLiteral("COM9") : QStringLiteral("COM10");
    QTRY_VERIFY_WITH_TIMEOUT(entries(top).contains(target), sendtest::Bound);
    const int results = refreshResults();
    QVERIFY(arm(QStringLiteral(R"({"kind":"silence","select":{"target":"%1|0","addr":"0x00000004","op":"read"}})")
                    .arg(target)
                    .toUtf8()
                    .constData()));
    QList<QAbstractButton*> boxes = boxesOf(entries(top).value(target));
    QVERIFY(!boxes.isEmpty());
    AdapterTest::clearRequestLog();
    QTest::mouseClick(boxes.first(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    // The kill meets the refresh under way: its first read held silent at the rig.
    QTRY_VERIFY_WITH_TIMEOUT(refreshes().contains(target + QStringLiteral("|0")), sendtest::Bound);
    m_road.folder().killServers();
    QTRY_VERIFY_WITH_TIMEOUT(refreshResults() > results, sendtest::Bound);
    QVERIFY(m_rest.wait());
    QCOMPARE(refreshResults(), results + 1);
    QCOMPARE(m_road.selectedDevice(), before);
    QVERIFY(!m_road.waitDialog() || !m_road.waitDialog()->isVisible());
    QVERIFY(!boxesOf(entries(top).value(target)).first()->isChecked());
    check("the server killed during the refresh of a newly checked device: one failure, the device of before shown");
}

void TestEndToEndKRelayDeviceTree::devicesGoneAtTheNextConnect()
{
    QWidget* top = m_road.pluginWindow();
    QVERIFY(setLanguage(QStringLiteral("English(en)")));
    QTRY_VERIFY_WITH_TIMEOUT(entries(top).contains(QStringLiteral("COM11"))
                                 && !entries(top).contains(QStringLiteral("COM10")),
                             sendtest::Bound);
    AdapterTest::clearRequestLog();
    QVERIFY(click(QStringLiteral("COM11"), 2));
    // The current device goes, then a whole port.
    QVERIFY(arm(R"({"kind":"dead","select":{"target":"COM11|2"}})"));
    QVERIFY(m_road.invoke("slot_reconnectMainForm"));
    QTRY_COMPARE_WITH_TIMEOUT(boxesOf(entries(top).value(QStringLiteral("COM11"))).size(), 2, sendtest::Bound);
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.selectedDevice().endsWith(QStringLiteral("-3,COM11")), sendtest::Bound);
    check("COM11's third device gone at the next connect: two boxes left, it is no longer shown as current");

    QVERIFY(arm(R"({"kind":"dead","select":{"target":"COM12|0"}})"));
    QVERIFY(m_road.invoke("slot_reconnectMainForm"));
    QTRY_VERIFY_WITH_TIMEOUT(!entries(top).contains(QStringLiteral("COM12")), sendtest::Bound);
    // The reconnection's reads and the tree's own selection are over.
    QVERIFY(m_rest.wait());
    AdapterTest::clearRequestLog();
    QVERIFY(click(QStringLiteral("COM11"), 0));
    QVERIFY(m_road.selectedDevice().endsWith(QStringLiteral("-1,COM11")));
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    QVERIFY(setLanguage(QStringLiteral("中文(zh-cn)")));
    QTRY_VERIFY_WITH_TIMEOUT(entries(top).contains(QStringLiteral("COM10"))
                                 && !entries(top).contains(QStringLiteral("COM11")),
                             sendtest::Bound);
    // COM11 is hidden here: the tree chooses a shown device of its own.
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.selectedDevice().endsWith(QStringLiteral(",COM11")), sendtest::Bound);
    QVERIFY(m_rest.wait());
    check("COM12 gone at the next connect leaves the tree; the next click works");
}

QTEST_MAIN(TestEndToEndKRelayDeviceTree)
#include "tst_e2e_krelay_devicetree.moc"
