// The plug-in for a processor of an offline design, as the operator reaches
// it: a new offline design wired to devices of the 16-port processor model,
// the settings button of the device drawer's entry, the plug-in opened
// offline for that processor, an edit, and its Save: the parameter file
// where the main program's Send takes it, and nothing written to the rig.
// The plug-in is reached through its widgets' meta-objects.

#include "KRelayTabsRoad.h"

#include "fixtures/RigStateDiff.h"

namespace {

// Prints one progress line. The Qt Test macros return from the test function on failure, so a line
// in the log means that the assertions above it held.
void check(const char* what)
{
    qInfo("check: %s", what);
}

// The plug-in tool bar's button of a caption (the tip holds a caption too
// wide for the button).
QWidget* toolButton(QWidget* top, const QString& caption)
{
    // A null top gives an empty list and so a null result, which lets callers pass a window that
    // was not found and assert on the result.
    for (QWidget* button : top ? top->findChildren<QWidget*>() : QList<QWidget*>()) {
        // className() gives the exact class of the object, so a button of a derived class would
        // not match here.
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

QToolButton* settingsButton(DrawerItem* item)
{
    // The entry's tool buttons are told apart by the image their style sheet names. A null item
    // falls through to the null result.
    for (QToolButton* button : item ? item->findChildren<QToolButton*>() : QList<QToolButton*>()) {
        if (button->styleSheet().contains(QStringLiteral("btn_settings")))
            return button;
    }
    return nullptr;
}

} // namespace

// Each test creates its own design and ends with m_road.release(), so that the next one opens the
// plug-in afresh. The rig folder and the parameter file are shared by all tests, which is why the
// tests remove or overwrite the file before they open the plug-in offline and compare the rig only
// between two snapshots of their own.
class TestEndToEndKRelayOffline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void offlineProcessorOpensFromItsSettingsButton();
    void openPluginTakesTheOfflineProcessor();
    void savedParametersShownWhenReopened_data();
    void savedParametersShownWhenReopened();
    void brokenParameterFileToldAndKept_data();
    void brokenParameterFileToldAndKept();

private:
    // Returns null on any failed step instead of asserting: QVERIFY returns without a value, so it
    // cannot be used in a function that returns a pointer. Callers assert on the result.
    QWidget* openOffline(DrawerItem* item);
    QSpinBox* outputWidthBox(QWidget* tabs) const;

    KRelayE2E::Road m_road;
    KRelayE2E::PluginFolder m_plugin;
};

void TestEndToEndKRelayOffline::initTestCase()
{
    QVERIFY(m_road.setUp());
    // The plug-in folder has to be created before it can be pinned; cleanupTestCase unpins it only
    // after the road is torn down.
    QVERIFY(m_plugin.create({{QStringLiteral("VideoProcessor_6116.xml"), KRelayTabs::everythingOn()}}));
    QVERIFY(m_plugin.pin());
}

void TestEndToEndKRelayOffline::cleanupTestCase()
{
    m_road.tearDown();
    m_plugin.unpin();
}

void TestEndToEndKRelayOffline::offlineProcessorOpensFromItsSettingsButton()
{
    sendtest::Boxes boxes;
    // A file left by an earlier run could already hold the expected text. With it gone, what is
    // read back below can come only from this Save.
    QFile::remove(KRelaySharedFiles::parameterFilePath());
    MainWindow* w = m_road.design(false, 0x6116, 0);
    QVERIFY(w);
    QVERIFY(!w->isOnline());
    QVERIFY(!w->deviceList().isEmpty());
    DeviceBaseInfo* device = w->deviceList().first();
    QCOMPARE(device->getDevModelID(), 0x6116);
    QVERIFY(device->getDevOnlineState() != 1);
    const QList<DrawerItem*> items = w->widgets().deviceDrawer()->drawerItemList();
    // One entry for each device lets the first entry stand for the first device. As the device
    // list is not empty, this also guards items.first() against an empty list.
    QCOMPARE(items.size(), w->deviceList().size());
    QToolButton* settings = settingsButton(items.first());
    QVERIFY(settings);
    // isVisibleTo asks whether the button would show along with the window, so the answer does not
    // depend on the window itself being shown yet.
    QVERIFY2(settings->isVisibleTo(w), "the offline processor's entry offers no settings button");
    check("the offline design's processor entry shows its settings button");
    // The operator's pointer comes into the row over the settings button:
    // what is under it then is still the settings button.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The point is in the window's coordinates, as both the mouse moves and childAt need. The
    // pointer first stops one button height above it, so the second move arrives from outside the
    // button and sets off whatever the row does on hover. A widget raised over the button at that
    // moment would be what childAt finds.
    const QPoint aim = settings->mapTo(w, settings->rect().center());
    QTest::mouseMove(w, aim - QPoint(0, settings->height()));
    QTest::mouseMove(w, aim);
    QCoreApplication::processEvents();
    QWidget* under = w->childAt(aim);
    QVERIFY2(under == settings, under ? under->metaObject()->className() : "nothing");

    // Taken after the design is made and just before the click, so only what the plug-in's
    // opening, the edit and the Save do can show up as a difference.
    const RigStateDiff::Snapshot before = AdapterTest::rigState(m_road.folder());
    QVERIFY2(before.ok, qPrintable(before.why));
    QTest::mouseClick(settings, Qt::LeftButton);
    QVERIFY(m_road.waitForWindow());
    QWidget* top = m_road.pluginWindow();
    QWidget* save = toolButton(top, QStringLiteral("保存"));
    QWidget* refresh = toolButton(top, QStringLiteral("刷新"));
    QVERIFY(save && refresh);
    QTRY_VERIFY_WITH_TIMEOUT(save->isVisibleTo(top), 5000);
    QVERIFY(!refresh->isVisibleTo(top));
    const QString port = device->getCommPortName();
    // Only the end of the text is compared: for a port COM3 it has to be "-1,COM3". What stands
    // before that is left open.
    QTRY_VERIFY2_WITH_TIMEOUT(m_road.selectedDevice().endsWith(QStringLiteral("-1,") + port),
                              qPrintable(m_road.selectedDevice()), 20000);
    check("the plug-in opened offline for it: Save offered, the hardware tools not; the processor is its device");

    QWidget* tabs = KRelayE2E::hostPropertyTabs(m_road);
    QWidget* colour = KRelayE2E::widgetOfClass(tabs, "krelay::BrowsePropertyColortWidget");
    QVERIFY(colour);
    auto* pages = tabs->findChild<KvTabWidget*>();
    // The page with the colour widget is brought to the front so that its spin box can take focus
    // and keys. isAncestorOf is false for the widget itself, hence the second test for the case
    // where the widget is the page.
    for (int i = 0; pages && i < pages->count(); ++i) {
        if (pages->widget(i)->isAncestorOf(colour) || pages->widget(i) == colour)
            pages->setCurrentIndex(i);
    }
    // The first spin box found is taken as the contrast; the Contrast element checked in the saved
    // file confirms the choice.
    QSpinBox* contrast = colour->findChildren<QSpinBox*>().value(0);
    QVERIFY(contrast && contrast->isEnabled());
    contrast->setFocus();
    // Selecting all makes the digits replace the old value. Without it, 77 typed into a box
    // showing 50 would be added to the 50. Return then commits the entry.
    QTest::keyClick(contrast, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(contrast, QStringLiteral("77"));
    QTest::keyClick(contrast, Qt::Key_Return);
    QCOMPARE(contrast->value(), 77);
    QTest::mouseClick(save, Qt::LeftButton);
    // The file is read only after the success message, so the read cannot run ahead of the write.
    QTRY_COMPARE_WITH_TIMEOUT(m_road.statusText(), QStringLiteral("文件保存成功"), 5000);
    const QString path = KRelaySharedFiles::parameterFilePath();
    QVERIFY(path.endsWith(QStringLiteral("/Tessmate/Application/K-RelayConfigFile.xml")));
    const QByteArray saved = KRelayE2E::commandText(path).toUtf8();
    QVERIFY2(saved.contains("<DeviceSendCardParas>"), saved.left(400).constData());
    // The file holds the model in decimal: 0x6116 is 6*4096 + 1*256 + 1*16 + 6 = 24854.
    QVERIFY2(saved.contains("<DeviceType>24854</DeviceType>"), saved.left(600).constData());
    QVERIFY2(saved.contains("<PortName>" + port.toUtf8() + "</PortName>"), saved.left(600).constData());
    QVERIFY2(saved.contains("<Contrast>77</Contrast>"), saved.left(600).constData());
    qInfo("check: Save wrote %s with the processor (model 0x6116 on %s) and the contrast typed", qPrintable(path),
          qPrintable(port));

    // The comparison returns a text describing what differs, so an empty text is the pass. The
    // default Expect names no change as expected.
    const RigStateDiff::Snapshot after = AdapterTest::rigState(m_road.folder());
    const QString why = RigStateDiff::check(before, after, RigStateDiff::Expect());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    check("offline, nothing was written to the rig");
    m_road.release();
}

// The plug-in still open from an online design's processor when the
// operator starts an offline design in the same main window and presses its
// processor's settings button: the running window goes offline and shows
// that processor.
void TestEndToEndKRelayOffline::openPluginTakesTheOfflineProcessor()
{
    sendtest::Boxes boxes;
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    QVERIFY(m_road.openFromSettingsButton(w, QStringLiteral("COM6"), 0));
    // Either port is accepted. The wait matters more than the port: the plug-in must have settled
    // on an online device before the offline design replaces it, or the switch would not be
    // tested.
    QTRY_VERIFY_WITH_TIMEOUT(m_road.selectedDevice().endsWith(QStringLiteral(",COM5"))
                                 || m_road.selectedDevice().endsWith(QStringLiteral(",COM6")),
                             30000);
    QWidget* top = m_road.pluginWindow();
    QWidget* save = toolButton(top, QStringLiteral("保存"));
    // Save being hidden online is what makes its appearance further down proof of the switch to
    // offline.
    QVERIFY(save && !save->isVisibleTo(top));
    check("the plug-in runs online for the online design's processor");

    // The project is created in the same main window w, with the plug-in left open. It is 2
    // columns by 1 row.
    ScreenCreateParam param;
    param.isOnline = false;
    param.columnCount = 2;
    param.rowCount = 1;
    param.lineDirection = 0;
    param.deviceModelId = 0x6116;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    QVERIFY(w->createNewProject(param, false, false));
    QVERIFY(!w->deviceList().isEmpty());
    // Device and drawer entry are fetched again, since those of the online design do not belong to
    // the new project. value(0) gives null for an empty list, which settingsButton accepts.
    const QString port = w->deviceList().first()->getCommPortName();
    QToolButton* settings = settingsButton(w->widgets().deviceDrawer()->drawerItemList().value(0));
    QVERIFY(settings);
    // The new entry shows once the event loop is back.
    QTRY_VERIFY_WITH_TIMEOUT(settings->isVisibleTo(w), 5000);
    // Taken only now, so that whatever the online phase did to the rig is not counted against the
    // offline switch.
    const RigStateDiff::Snapshot before = AdapterTest::rigState(m_road.folder());
    QTest::mouseClick(settings, Qt::LeftButton);
    // save and top are still the widgets found while online. Their state changing shows that the
    // running window switched, not that a second one opened.
    QTRY_VERIFY_WITH_TIMEOUT(save->isVisibleTo(top), 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(m_road.selectedDevice().endsWith(QStringLiteral("-1,") + port),
                              qPrintable(m_road.selectedDevice()), 20000);
    QVERIFY(top->isVisible());
    const RigStateDiff::Snapshot after = AdapterTest::rigState(m_road.folder());
    const QString why = RigStateDiff::check(before, after, RigStateDiff::Expect());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    check("the running plug-in went offline and shows the offline design's processor; nothing written to the rig");
    m_road.release();
}

// The plug-in opened offline for the design's processor from its settings
// button, with the property tabs of its window.
QWidget* TestEndToEndKRelayOffline::openOffline(DrawerItem* item)
{
    // The null test comes first because the waiting lambda dereferences the button. The wait is
    // needed since a new entry may show only after the event loop has run.
    QToolButton* settings = settingsButton(item);
    if (!settings || !QTest::qWaitFor([&] { return settings->isVisible(); }, sendtest::Bound))
        return nullptr;
    QTest::mouseClick(settings, Qt::LeftButton);
    // The window alone is not enough: the tabs are looked up only once the plug-in names a
    // selected device. Running out of time in either wait gives null.
    if (!m_road.waitForWindow()
        || !QTest::qWaitFor([this] { return !m_road.selectedDevice().isEmpty(); }, sendtest::Bound))
        return nullptr;
    return KRelayE2E::hostPropertyTabs(m_road);
}

// The main picture's custom output width box of the output tab, the tab shown.
QSpinBox* TestEndToEndKRelayOffline::outputWidthBox(QWidget* tabs) const
{
    QWidget* output = KRelayE2E::widgetOfClass(tabs, "krelay::BrowsePropertyOutputWidget");
    auto* pages = tabs ? tabs->findChild<KvTabWidget*>() : nullptr;
    // If the output widget or the tab widget is missing, the loop does not run and the page stays
    // as it is; the result then depends on the lookup of the custom widget below.
    for (int i = 0; output && pages && i < pages->count(); ++i) {
        if (pages->widget(i)->isAncestorOf(output))
            pages->setCurrentIndex(i);
    }
    QWidget* custom = KRelayE2E::widgetOfClass(tabs, "krelay::OutPutCustomWidget");
    // Indexes 0 to 3 are the cut and 4 to 7 the output window, so index 4 is the output width. The
    // count must be exactly 8: with another layout the caller gets null rather than a wrong box.
    const QList<QSpinBox*> boxes = custom ? custom->findChildren<QSpinBox*>() : QList<QSpinBox*>();
    // Cut W H X Y, then the output window's W H X Y.
    return boxes.size() == 8 ? boxes.at(4) : nullptr;
}

void TestEndToEndKRelayOffline::savedParametersShownWhenReopened_data()
{
    // The test runs once per row. With false the plug-in is only closed by its own button; with
    // true it is also released before it is opened again, so both ways of coming back must load
    // the file.
    QTest::addColumn<bool>("released");
    QTest::newRow("its window closed from the title bar") << false;
    QTest::newRow("the plug-in released by the main program") << true;
}

// Output W typed and saved offline, then edited without a save, the window
// closed, the processor's settings button pressed again: the panel shows
// what the file holds.
void TestEndToEndKRelayOffline::savedParametersShownWhenReopened()
{
    QFETCH(bool, released);
    sendtest::Boxes boxes;
    const QString path = KRelaySharedFiles::parameterFilePath();
    QFile::remove(path);
    MainWindow* w = m_road.design(false, 0x6116, 0);
    QVERIFY(w);
    DrawerItem* item = w->widgets().deviceDrawer()->drawerItemList().value(0);
    const RigStateDiff::Snapshot before = AdapterTest::rigState(m_road.folder());
    QVERIFY2(before.ok, qPrintable(before.why));
    QWidget* tabs = openOffline(item);
    QVERIFY(tabs);
    QSpinBox* width = outputWidthBox(tabs);
    QVERIFY(width);
    const int shown = width->value();
    // The three values must differ, or the last check could not tell them apart. A box showing 200
    // gets 160 typed; one showing 128 gets 200; 240 stays for the edit that is not saved.
    const int typed = shown == 200 ? 160 : 200;
    const int unsaved = 240;
    // A maximum of at least 240 covers both typed values, and a minimum no higher than the smaller
    // one covers 240 too. Outside its range the spin box would not take the digits as typed.
    QVERIFY2(width->maximum() >= unsaved && width->minimum() <= typed && shown != unsaved,
             qPrintable(QStringLiteral("%1..%2").arg(width->minimum()).arg(width->maximum())));
    // The lambda keeps a copy of the pointer to the present box. It must not be used after the
    // reopening, when width is pointed at a newly found one.
    const auto type = [width](int value) {
        width->setFocus();
        QTest::keyClick(width, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(width, QString::number(value));
        QTest::keyClick(width, Qt::Key_Return);
    };
    QAbstractButton* custom = nullptr;
    // The button is found by its caption; with no match custom stays null and the assertion below
    // stops the test.
    for (QAbstractButton* b :
         KRelayE2E::widgetOfClass(tabs, "krelay::OutPutMainScreenWidget")->findChildren<QAbstractButton*>())
        custom = b->text() == QStringLiteral("自定义缩放") ? b : custom;
    QVERIFY(custom);
    custom->click();
    // The width box shows once custom scaling is on, and it must be visible before it can take
    // focus and keys.
    QTRY_VERIFY_WITH_TIMEOUT(width->isVisible(), sendtest::Bound);
    type(typed);
    QCOMPARE(width->value(), typed);
    QWidget* top = m_road.pluginWindow();
    QTest::mouseClick(toolButton(top, QStringLiteral("保存")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_road.statusText(), QStringLiteral("文件保存成功"), sendtest::Bound);
    // Kept whole, not just searched, because the file is compared with it again after the
    // reopening.
    const QByteArray saved = KRelayE2E::commandText(path).toUtf8();
    QVERIFY2(saved.contains("<m_iWindowWidth>" + QByteArray::number(typed) + "</m_iWindowWidth>"),
             saved.left(400).constData());
    qInfo("check: offline, Output W %d (shown %d) typed and saved into the parameter file", typed, shown);
    // A later edit is not saved: the reopened window shows the file, not the edit.
    type(unsaved);
    // Panel and file now disagree: the box holds 240, the file the typed width.
    QCOMPARE(width->value(), unsaved);

    QAbstractButton* close = nullptr;
    // The object name is matched letter for letter, so its spelling here has to stay that of the
    // title bar.
    for (QAbstractButton* b :
         top->findChild<QWidget*>(QStringLiteral("MainTiltleBar"))->findChildren<QAbstractButton*>())
        close = b->toolTip() == QStringLiteral("关闭") ? b : close;
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    // Without this wait, openOffline could be satisfied by the window that is still closing.
    QTRY_VERIFY_WITH_TIMEOUT(!top->isVisible(), sendtest::Bound);
    if (released)
        m_road.release();
    // Tabs and box are looked up anew, since the earlier pointers may not outlive the release.
    tabs = openOffline(item);
    QVERIFY(tabs);
    width = outputWidthBox(tabs);
    QVERIFY(width);
    // Only the typed width passes: 240 would mean that the unsaved edit survived, and the value
    // first shown that the file was not loaded.
    QTRY_COMPARE_WITH_TIMEOUT(width->value(), typed, sendtest::Bound);
    check("reopened, the output pane shows the width the parameter file holds");
    // Opening the plug-in again must only read the file, never rewrite it.
    QCOMPARE(KRelayE2E::commandText(path).toUtf8(), saved);
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('|'))));
    const QString why = RigStateDiff::check(before, AdapterTest::rigState(m_road.folder()), RigStateDiff::Expect());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    check("the file as saved, no message, nothing written to the rig");
    m_road.release();
}

void TestEndToEndKRelayOffline::brokenParameterFileToldAndKept_data()
{
    QTest::addColumn<QByteArray>("content");
    // Not well-formed: the text ends inside the open outputParas element.
    QTest::newRow("cut off") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QObject>\n <DeviceSendCardParas>\n  <outputParas>");
    // Well-formed, but with Project as its root where the row above has QObject. Its width of 200
    // is a marker: the test requires the panel not to show it.
    QTest::newRow("another root") << QByteArray(
        "<?xml version=\"1.0\"?>\n<Project><m_iWindowWidth>200</m_iWindowWidth></Project>\n");
}

// A parameter file that cannot be read: opened offline, the plug-in says so,
// shows its own values and leaves the file as it is.
void TestEndToEndKRelayOffline::brokenParameterFileToldAndKept()
{
    QFETCH(QByteArray, content);
    sendtest::Boxes boxes;
    const QString path = KRelaySharedFiles::parameterFilePath();
    // The folder may not exist yet on a fresh machine; mkpath also succeeds when it is already
    // there.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    {
        // The block ends the life of the QFile, which flushes and closes it before the plug-in
        // opens the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // QCOMPARE needs both sides to be of one type, hence the cast of the size to the qint64
        // that write returns. A short write fails here.
        QCOMPARE(file.write(content), qint64(content.size()));
    }
    MainWindow* w = m_road.design(false, 0x6116, 0);
    QVERIFY(w);
    const RigStateDiff::Snapshot before = AdapterTest::rigState(m_road.folder());
    QVERIFY2(before.ok, qPrintable(before.why));
    QWidget* tabs = openOffline(w->widgets().deviceDrawer()->drawerItemList().value(0));
    QVERIFY(tabs);
    // The message must come exactly once and hold the path with the platform's own separators, on
    // a line after the reason.
    QTRY_VERIFY2_WITH_TIMEOUT(
        boxes.count(QStringLiteral("参数文件未载入-参数文件格式错误，已拒绝。\n") + QDir::toNativeSeparators(path))
            == 1,
        qPrintable(boxes.texts().join(QLatin1Char('|'))), sendtest::Bound);
    check("opened offline on a broken parameter file, the plug-in said it was not loaded, and where it lies");
    QSpinBox* width = outputWidthBox(tabs);
    QVERIFY(width);
    // 200 is the width in the row with the other root, so showing it would mean that a rejected
    // file had still been read in part.
    QVERIFY(width->value() != 200);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    // A rejected file must not be copied or renamed beside the original, so no name containing
    // ".bad" may appear in its folder.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList({QStringLiteral("*.bad*")}, QDir::Files), QStringList());
    const QString why = RigStateDiff::check(before, AdapterTest::rigState(m_road.folder()), RigStateDiff::Expect());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    check("the file kept byte for byte, nothing set aside, nothing written to the rig");
    // The path is shared, so the broken file is taken away before anything else opens the plug-in
    // on it.
    QFile::remove(path);
    m_road.release();
}

// QTEST_MAIN supplies the application object that the widgets need. The moc output is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestEndToEndKRelayOffline)
#include "tst_e2e_krelay_offline.moc"
