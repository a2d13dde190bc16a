// The property tabs of one video processor on the plug-in's road from the
// main program: the settings button opens the plug-in hosted, the tool bar's
// refresh shows the rig device's values in the tabs, each control's change
// reaches the rig once (read back there) and ends with one result, a failing
// device (silent, refusing, answering a failure code, killed) ends each apply
// with its failure and leaves the operator's values in a usable panel, and
// offline the same edits go into the saved parameters with no request at all.
// The processor on COM6 is described with every feature on, so that all six
// tabs are offered.

#include "KRelayTabsRoad.h"

using namespace KRelayTabs;

// Qt Test runs the private slots in the order declared here, and they all share the one session
// held in Bench. The later slots depend on that order: the offline test reopens the tabs with
// openTabs(false), and serverKilled goes back online with openTabs(true) before it takes the
// servers away for good, so it stays last. The online tests count the results under an operation's
// label, work the real widgets, wait for the count to grow by one and for m_rest, then read the
// rig's memory or its request log.
class TestEndToEndKRelayTabs : public QObject, protected Bench
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabsShowTheRefreshedDevice();
    void eachSettingReachesTheRig_data();
    void eachSettingReachesTheRig();
    void inputEdidReachesTheBank();
    void arrangementReachesTheSpliceBlock();
    void vgaAdjustNeedsAVgaSource();
    void applyFaults_data();
    void applyFaults();
    void offlineEditsGoIntoTheSavedParameters();
    void serverKilled();

private:
    // One row of the settings table. The address is where the write is looked up in the request
    // log; except for the colour block it is also where the expected bytes are read back.
    struct Edit
    {
        QString label; // the operation's result name in the status bar
        quint32 address;
        // Works the widgets and tells what the rig must then hold, since a toggle's result depends
        // on the state it found. A missing control is reported as the text "no control", which the
        // test checks before it waits for anything.
        std::function<QByteArray(TestEndToEndKRelayTabs*)> act; // returns the bytes expected at the address
    };
    // Builds the whole list anew on each call and touches no widget; that happens when act runs.
    // The data function and the test each call it and match rows by index, so the order must not
    // depend on anything that changes between calls.
    static QList<QPair<QString, Edit>> edits();
};

void TestEndToEndKRelayTabs::initTestCase()
{
    // When this check fails, Qt Test skips the test functions, so they can take an opened bench
    // for granted.
    QVERIFY(setUp());
}

void TestEndToEndKRelayTabs::cleanupTestCase()
{
    tearDown();
}

void TestEndToEndKRelayTabs::tabsShowTheRefreshedDevice()
{
    sendtest::Boxes boxes;
    // Results are counted over the whole session, so each check compares with a count taken just
    // before the action instead of with 1.
    const int refreshes = results(QStringLiteral("刷新设备"));
    QVERIFY(refresh());
    QTRY_COMPARE_WITH_TIMEOUT(results(QStringLiteral("刷新设备")), refreshes + 1, sendtest::Bound);
    QVERIFY2(lastResult(QStringLiteral("刷新设备")).contains(QStringLiteral("成功")),
             qPrintable(lastResult(QStringLiteral("刷新设备"))));
    // Six tabs for a model with every feature.
    auto* tabs = m_tabs->findChild<KvTabWidget*>();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 6);
    // The overview names the rig's port; the colour tab holds the rig's registers.
    QWidget* overview = panel("krelay::BrowsePropertyPriviewWidget");
    QVERIFY(byText<QLabel>(overview, QString::fromLatin1(Port)));
    // The rig's colour registers as a refresh reads them: brightness,
    // contrast, sharpness, saturation, hue (16 bits).
    const QByteArray registers = rig(Colour, 6);
    // The size is checked first because the at() calls below assert on a short reply.
    QCOMPARE(registers.size(), 6);
    QWidget* colour = showPage("krelay::BrowsePropertyColortWidget");
    const QList<QSpinBox*> spins = colour->findChildren<QSpinBox*>();
    QCOMPARE(spins.size(), 4);
    // Reads the boxes anew at each call, so the same lambda serves before and after the second
    // refresh.
    const auto shown = [&] {
        return QList<int>{spins.at(0)->value(), spins.at(1)->value(), spins.at(2)->value(), spins.at(3)->value()};
    };
    // The boxes stand in the order contrast, saturation, hue, sharpness, which is registers 1, 3,
    // 4 with 5, and 2; brightness in register 0 has no box here. Hue is a signed low-byte-first
    // word: F6 FF gives 0xFFF6, which qint16 turns into -10. The other bytes go through quint8 so
    // that values above 127 do not come out negative.
    const QList<int> expected{quint8(registers.at(1)), quint8(registers.at(3)), qint16(quint8(registers.at(4)) | quint8(registers.at(5)) << 8),
                              quint8(registers.at(2))};
    QCOMPARE(shown(), expected);
    // A value typed but not applied is replaced by the device's at the next refresh.
    spins.at(0)->setValue(spins.at(0)->value() == 50 ? 51 : 50);
    // The typed value differs from the shown one in every case (50 becomes 51, anything else
    // becomes 50), so the comparison below holds only if this refresh overwrites it.
    QVERIFY(refresh());
    QCOMPARE(shown(), expected);
    check("a refresh from the tool bar showed six tabs with the rig's port and colour registers");
}

// Each edit: what the operator does, where the rig must hold it, what it holds.
QList<QPair<QString, TestEndToEndKRelayTabs::Edit>> TestEndToEndKRelayTabs::edits()
{
    using T = TestEndToEndKRelayTabs;
    // Builds the act of a check box: on and off are the register values for the two states. The
    // act takes a T* because edits() is static and has no this; as a lambda inside a member it may
    // still use Bench's protected members.
    const auto box = [](const char* page, const char* text, int on, int off) {
        // Captured by value, because the parameters are gone by the time the act runs. The
        // captured char pointers refer to string literals, which live as long as the program.
        return [=](T* t) {
            QAbstractButton* b = byText<QAbstractButton>(t->showPage(page), QString::fromUtf8(text));
            if (!b)
                return QByteArray("no control");
            b->click();
            // The state is read after the click, so the row works from either starting state. For
            // the zero delay with 120 and 0, a box found unchecked gives 0x78 and one found
            // checked gives 0x00.
            return QByteArray(1, char(b->isChecked() ? on : off));
        };
    };
    // Clicks the radio of the pair (or triple) that is not checked yet.
    const auto radio = [](const char* page, QList<QPair<const char*, int>> choices) {
        return [=](T* t) {
            QWidget* p = t->showPage(page);
            for (const auto& c : choices) {
                QAbstractButton* b = byText<QAbstractButton>(p, QString::fromUtf8(c.first));
                // A radio that is already checked would change nothing when clicked, and a
                // disabled one ignores the click. The first choice that is neither is taken, so
                // the order of the list decides which value is sent.
                if (b && !b->isChecked() && b->isEnabled()) {
                    b->click();
                    return QByteArray(1, char(c.second));
                }
            }
            return QByteArray("no control");
        };
    };
    // Picks a combo box by its place in findChildren's order, so adding a combo box to the page
    // ahead of it shifts the index. The register is expected to hold the item's index itself.
    const auto combo = [](const char* page, int which) {
        return [=](T* t) {
            const QList<QComboBox*> boxes = t->showPage(page)->findChildren<QComboBox*>();
            if (which >= boxes.size())
                return QByteArray("no control");
            QComboBox* c = boxes.at(which);
            // Moves on by one and wraps at the end, so the selection changes whenever there are at
            // least two items: with three items, index 2 goes to (2 + 1) % 3 = 0.
            const int next = (c->currentIndex() + 1) % c->count();
            c->setCurrentIndex(next);
            return QByteArray(1, char(next));
        };
    };
    // Builds the act of a slider drag. For the value 55 it sets 35, 45 and 55 and then releases
    // the mouse. QTest::qVerify is called directly because the QVERIFY macro has a bare return,
    // which does not fit a lambda that returns a QByteArray.
    const auto slider = [](const char* page, int which, int value) {
        return [=](T* t) {
            const QList<QSlider*> sliders = t->showPage(page)->findChildren<QSlider*>();
            if (which >= sliders.size())
                return QByteArray("no control");
            QSlider* s = sliders.at(which);
            // A drag: the values in between write nothing, the release writes once.
            for (int v : {value - 20, value - 10, value})
                s->setValue(v);
            // Whatever the values in between queued has run before the release.
            if (!QTest::qVerify(t->m_rest.wait(), "t->m_rest.wait()", "", __FILE__, __LINE__))
                return QByteArray("not at rest");
            // Since the plug-in was at rest before this, a write caused by the steps in between is
            // already in the log and would make the test's count of writes 2 instead of 1.
            QTest::mouseRelease(s, Qt::LeftButton);
            return QByteArray(1, char(value));
        };
    };
    QList<QPair<QString, Edit>> out;
    // The address is the start of the colour block, because that is where the log shows the write.
    // The expected byte is only the contrast, 70 or 0x46, so the test reads it one byte further
    // on.
    out << qMakePair(QStringLiteral("colour contrast"),
                     Edit{QStringLiteral("设置颜色"), Colour, [](T* t) {
                              QWidget* p = t->showPage("krelay::BrowsePropertyColortWidget");
                              p->findChildren<QSpinBox*>().at(0)->setValue(70);
                              if (!clickText(p, QStringLiteral("应用")))
                                  return QByteArray("no control");
                              // Written as one block at 0x13050001: the contrast is its second byte.
                              return QByteArray(1, char(70));
                          }});
    out << qMakePair(QStringLiteral("smart grey"), Edit{QStringLiteral("设置智能灰阶"), Block + 0xF2,
                                                        box("krelay::BrowsePropertySystemWidget", "智能灰阶", 1, 0)});
    out << qMakePair(QStringLiteral("de-interlace"), Edit{QStringLiteral("设置去隔行"), Block + 0xF3,
                                                          box("krelay::BrowsePropertySystemWidget", "去隔行", 1, 0)});
    out << qMakePair(QStringLiteral("LCD lock"), Edit{QStringLiteral("硬件锁屏"), Block + 0xF7,
                                                      box("krelay::BrowsePropertySystemWidget", "液晶锁定", 1, 0)});
    out << qMakePair(QStringLiteral("zero delay"), Edit{QStringLiteral("设置零帧延迟"), 0x02000074,
                                                        box("krelay::BrowsePropertySystemWidget", "零帧延迟", 120, 0)});
    out << qMakePair(QStringLiteral("3D on"), Edit{QStringLiteral("设置3D"), 0x02000039,
                                                   box("krelay::BrowsePropertySystemWidget", "启用3D", 0xA8, 0)});
    out << qMakePair(QStringLiteral("eye order"),
                     Edit{QStringLiteral("3D设置"), 0x02000041,
                          radio("krelay::BrowsePropertySystemWidget", {{"右眼优先", 0x32}, {"左眼优先", 0}})});
    // With 左右 checked the first choice, 续帧, is clicked and 24 (0x18) is expected; with 续帧 checked
    // it is 上下 and 8. 左右 is reached only when neither of the other two can be clicked.
    out << qMakePair(QStringLiteral("3D mode"),
                     Edit{QStringLiteral("设置3D模式"), 0x02000042,
                          radio("krelay::BrowsePropertySystemWidget", {{"续帧", 24}, {"上下", 8}, {"左右", 0}})});
    out << qMakePair(QStringLiteral("channel effect"), Edit{QStringLiteral("设置特效切换"), Block + 0x29,
                                                            combo("krelay::BrowsePropertySystemWidget", 0)});
    out << qMakePair(QStringLiteral("denoise"),
                     Edit{QStringLiteral("设置3D降噪"), Block + 0xF1, combo("krelay::BrowsePropertySystemWidget", 1)});
    out << qMakePair(QStringLiteral("audio on"), Edit{QStringLiteral("启用或者禁用音频"), Block + 0xA0,
                                                      box("krelay::BrowsePropertyAudioWidget", "启用音频输出", 1, 0)});
    out << qMakePair(
        QStringLiteral("audio volume at release"),
        Edit{QStringLiteral("调节音量"), Block + 0xA1, slider("krelay::BrowsePropertyAudioWidget", 0, 55)});
    out << qMakePair(QStringLiteral("audio mode"),
                     Edit{QStringLiteral("设置音频模式"), Block + 0xA2, combo("krelay::BrowsePropertyAudioWidget", 0)});
    out << qMakePair(QStringLiteral("USB sound"),
                     Edit{QStringLiteral("设置开关声音操作"), Block + 0x110,
                          box("krelay::BrowsePropertyAudioWidget", "USB源音频输出", 1, 0)});
    // The page's second slider: the drag goes 22, 32, 42, and the byte at release is 0x2A.
    out << qMakePair(QStringLiteral("USB volume at release"), Edit{QStringLiteral("设置U盘播放音量大小"), Block + 0x111,
                                                                   slider("krelay::BrowsePropertyAudioWidget", 1, 42)});
    out << qMakePair(QStringLiteral("video source sync"),
                     Edit{QStringLiteral("同步视频源"), Block + 0xF4,
                          box("krelay::BrowsePropertyOutputWidget", "视频源同步", 1, 0)});
    out << qMakePair(QStringLiteral("splicing"),
                     Edit{QStringLiteral("设置拼接参数"), Block + 0x15, [](T* t) {
                              QWidget* output = t->showPage("krelay::BrowsePropertyOutputWidget");
                              auto* splice = byText<QAbstractButton>(output, QStringLiteral("拼接带载"));
                              // Clicking a box that is already checked would switch splicing off,
                              // so it is clicked only when needed.
                              if (splice && !splice->isChecked())
                                  splice->click();
                              QWidget* p = KRelayE2E::widgetOfClass(output, "krelay::SpliceShowWidget");
                              byText<QAbstractButton>(p, QStringLiteral("不等分"))->click();
                              // The unequal mode's six boxes are numbers 5 to 10 in findChildren's
                              // order; the five before them are left alone. applyFaults relies on
                              // the same positions.
                              const QList<QSpinBox*> s = p->findChildren<QSpinBox*>();
                              // Unequal: totals, area size, start.
                              const int values[] = {3840, 2160, 1920, 1080, 640, 360};
                              for (int i = 0; i < 6; ++i)
                                  s.at(5 + i)->setValue(values[i]);
                              // Thirteen bytes are expected: the mode byte 1 and six words, low
                              // byte first. A total of 3840 x 2160 is 0x0F00 and 0x0870, so it
                              // reads 00 0F 70 08.
                              QByteArray expected(1, char(1));
                              for (int i = 0; i < 6; ++i) {
                                  // Read back from the box instead of the array, because a
                                  // QSpinBox limits what it is given to its range; the rig must
                                  // hold what the panel shows.
                                  const int v = s.at(5 + i)->value();
                                  expected.append(char(v & 0xFF)).append(char(v >> 8));
                              }
                              byText<QAbstractButton>(p, QStringLiteral("应用"))->click();
                              return expected;
                          }});
    out << qMakePair(QStringLiteral("main picture"), Edit{QStringLiteral("设置主画面参数"), Block + 0x00, [](T* t) {
                                                              QWidget* p = KRelayE2E::widgetOfClass(
                                                                  t->showPage("krelay::BrowsePropertyOutputWidget"),
                                                                  "krelay::OutPutMainScreenWidget");
                                                              if (!clickText(p, QStringLiteral("自动全屏缩放")) || !clickText(p, QStringLiteral("应用")))
                                                                  return QByteArray("no control");
                                                              // Only the first byte of the block is compared: 2
                                                              // stands for the automatic full-screen scaling
                                                              // chosen above.
                                                              return QByteArray(1, char(2));
                                                          }});
    out << qMakePair(QStringLiteral("second picture off"),
                     Edit{QStringLiteral("设置副画面参数"), Block + 0x30, [](T* t) {
                              QWidget* output = t->showPage("krelay::BrowsePropertyOutputWidget");
                              auto* second = byText<QAbstractButton>(output, QStringLiteral("副画面"));
                              if (!second)
                                  return QByteArray("no control");
                              if (second->isChecked())
                                  second->click();
                              // The section's own apply, offered while the box is unchecked.
                              for (QAbstractButton* b : output->findChildren<QAbstractButton*>()) {
                                  // The splicing and main picture sections have their own buttons
                                  // with the same caption inside nested widgets. Requiring the
                                  // page itself as parent leaves those out, and isVisibleTo leaves
                                  // out a hidden button even if the page is not on the screen.
                                  if (b->parentWidget() == output && b->text() == QStringLiteral("应用")
                                      && b->isVisibleTo(output)) {
                                      b->click();
                                      return QByteArray(1, char(0));
                                  }
                              }
                              return QByteArray("no control");
                          }});
    out << qMakePair(QStringLiteral("rename"), Edit{QStringLiteral("设备重命名"), NameBlock, [](T* t) {
                                                        QWidget* p = t->showPage("krelay::BrowsePropertyPriviewWidget");
                                                        QList<QLineEdit*> edits = p->findChildren<QLineEdit*>(
                                                            QStringLiteral("LineEditWithUnderLine"));
                                                        // The second line edit with this object name holds
                                                        // the device name, so both must be there.
                                                        if (edits.size() < 2)
                                                            return QByteArray("no control");
                                                        edits.at(1)->setText(QStringLiteral("AB中屏"));
                                                        byText<QAbstractButton>(p, QStringLiteral("更改"))->click();
                                                        // The name goes out as UTF-16 code units, low byte
                                                        // first and without a terminator in the comparison.
                                                        // "AB中屏" is 0041 0042 4E2D 5C4F, so the bytes are 41
                                                        // 00 42 00 2D 4E 4F 5C.
                                                        QByteArray name;
                                                        for (QChar c : QStringLiteral("AB中屏"))
                                                            name.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
                                                        return name;
                                                    }});
    return out;
}

void TestEndToEndKRelayTabs::eachSettingReachesTheRig_data()
{
    // The table carries just the index; the test looks up the action in a fresh list.
    QTest::addColumn<int>("row");
    const auto all = edits();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all.at(i).first)) << i;
}

void TestEndToEndKRelayTabs::eachSettingReachesTheRig()
{
    QFETCH(int, row);
    const Edit edit = edits().at(row).second;
    sendtest::Boxes boxes;
    // Emptied before the action, so that writes() finds only what this row sends, even where rows
    // share a tab.
    QVERIFY(AdapterTest::clearRequestLog());
    const int before = results(edit.label);
    const QByteArray expected = edit.act(this);
    QVERIFY2(expected != "no control", "the control is on its tab");
    // The register is written and the operation ends with one result.
    QTRY_VERIFY2_WITH_TIMEOUT(!writes(edit.address).isEmpty(), qPrintable(m_road.statusText()), sendtest::Bound);
    QTRY_VERIFY2_WITH_TIMEOUT(results(edit.label) == before + 1, qPrintable(m_road.statusText()), sendtest::Bound);
    // A second result or write would have come once the plug-in is at rest.
    QVERIFY(m_rest.wait());
    // The wait above ends as soon as the count is right. Comparing again at rest catches a second
    // result that came later.
    QCOMPARE(results(edit.label), before + 1);
    QVERIFY2(lastResult(edit.label).contains(QStringLiteral("成功")), qPrintable(lastResult(edit.label)));
    const QVector<RigLogEntry> sent = writes(edit.address);
    QVERIFY2(!sent.isEmpty(), "the setting was written to its register");
    if (edit.label != QStringLiteral("设置主画面参数")) // the picture chain writes the register twice by design
        QCOMPARE(sent.size(), 1);
    const quint32 at = edit.address == Colour ? Colour + 1 : edit.address;
    // The length of the expected bytes decides how much is read. Compared as hex, so a mismatch is
    // readable in the test output.
    QCOMPARE(rig(at, expected.size()).toHex(), expected.toHex());
    // A rename sends more than the name: GlyphFile has to be written as well, exactly once.
    if (edit.address == NameBlock)
        QCOMPARE(writes(GlyphFile).size(), 1);
    qInfo("check: %s reached the rig at 0x%08x once (%s), one result: %s", QTest::currentDataTag(), edit.address,
          expected.toHex().constData(), qPrintable(lastResult(edit.label)));
}

void TestEndToEndKRelayTabs::vgaAdjustNeedsAVgaSource()
{
    // The rig's processor shows no VGA source: the two VGA commands are offered
    // but cannot be pressed, and nothing reaches the device.
    QWidget* system = showPage("krelay::BrowsePropertySystemWidget");
    QVERIFY(AdapterTest::clearRequestLog());
    for (const QString& text : {QStringLiteral("VGA自动调整"), QStringLiteral("ADC校准")}) {
        QAbstractButton* b = byText<QAbstractButton>(system, text);
        QVERIFY(b);
        QVERIFY(b->isVisibleTo(system));
        QVERIFY(!b->isEnabled());
        // QAbstractButton::click() does nothing on a disabled button, so the log must stay without
        // either command. The wait below gives a late write the time to show up.
        b->click();
    }
    QVERIFY(m_rest.wait());
    QVERIFY(writes(Block + 0xEF).isEmpty());
    QVERIFY(writes(Block + 0xF0).isEmpty());
    check("without a VGA source the VGA adjustment and ADC calibration are shown disabled and send nothing");
}

// The detailed timing (bytes 54-71) of a bank: active width and height.
static QSize timingOf(const QByteArray& edid)
{
    // The highest byte read below is 61, but a bank that ends before the timing descriptor does
    // counts as having no size.
    if (edid.size() < 72)
        return QSize();
    const auto at = [&](int i) { return int(quint8(edid.at(i))); };
    // The low eight bits have a byte of their own and the upper four sit in the high half of
    // another. 1280 x 720 is 0x500 x 0x2D0: byte 56 is 00 and byte 58 starts with 5, byte 59 is D0
    // and byte 61 starts with 2.
    return QSize(at(56) | ((at(58) >> 4) << 8), at(59) | ((at(61) >> 4) << 8));
}

// An EDID block is valid when its 128 bytes add up to a multiple of 256: if the first 127 add up
// to 1000, the last must be 24. A bank full of zeros passes too, so the caller checks the timing
// as well.
static bool checksumsHold(const QByteArray& edid)
{
    if (edid.size() < 256)
        return false;
    int first = 0;
    int second = 0;
    for (int i = 0; i < 128; ++i) {
        first += quint8(edid.at(i));
        second += quint8(edid.at(128 + i));
    }
    return first % 256 == 0 && second % 256 == 0;
}

void TestEndToEndKRelayTabs::inputEdidReachesTheBank()
{
    sendtest::Boxes boxes;
    QVERIFY(AdapterTest::clearRequestLog());
    QWidget* input = showPage("krelay::BrowsePropertyInputWidget");
    QAbstractButton* custom = byText<QAbstractButton>(input, QStringLiteral("自定义"));
    QVERIFY(custom);
    if (!custom->isChecked())
        custom->click();
    QWidget* editor = KRelayE2E::widgetOfClass(input, "krelay::CustomWidget");
    QVERIFY(editor);
    const QList<QSpinBox*> size = editor->findChildren<QSpinBox*>();
    QVERIFY(size.size() >= 2);
    size.at(0)->setValue(1280);
    // setValue() emits valueChanged but not editingFinished, which Qt sends when typing ends. It
    // is emitted by hand so that the editor sees a completed entry.
    emit size.at(0)->editingFinished();
    size.at(1)->setValue(720);
    emit size.at(1)->editingFinished();
    const int before = results(QStringLiteral("设置EDID"));
    QAbstractButton* apply = nullptr;
    for (QAbstractButton* b : input->findChildren<QAbstractButton*>()) {
        // Apply buttons inside the custom editor are passed over; the one wanted belongs to the
        // tab around it.
        if (b->text() == QStringLiteral("应用") && !editor->isAncestorOf(b))
            apply = b;
    }
    QVERIFY(apply);
    apply->click();
    const auto bankHolds = [this] {
        // The test does not assume which bank the plug-in picks, so it looks through the sixteen
        // from 0x10 to 0x1F. Size and both checksums must hold in the same bank, which rules out a
        // half-written one.
        for (int bank = 0x10; bank < 0x20; ++bank) {
            const QByteArray edid = rig(RigEdidBanks::bankAddress(bank), 256);
            if (timingOf(edid) == QSize(1280, 720) && checksumsHold(edid))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!writes(EdidWindow).isEmpty(), sendtest::Bound);
    bool found = false;
    // The macro evaluates this again and again until it is true; the assignment keeps the last
    // outcome for the check after the result has arrived.
    QTRY_VERIFY_WITH_TIMEOUT((found = bankHolds()), sendtest::Bound);
    QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("设置EDID")) == before + 1, sendtest::Bound);
    QVERIFY(m_rest.wait());
    QCOMPARE(results(QStringLiteral("设置EDID")), before + 1);
    QVERIFY2(lastResult(QStringLiteral("设置EDID")).contains(QStringLiteral("成功")),
             qPrintable(lastResult(QStringLiteral("设置EDID"))));
    QVERIFY2(found, qPrintable(lastResult(QStringLiteral("设置EDID"))));
    QCOMPARE(size.at(0)->value(), 1280);
    qInfo("check: the custom 1280x720 of the input tab is in the rig's EDID bank with both checksums (%s)",
          qPrintable(lastResult(QStringLiteral("设置EDID"))));
}

// Packs each value as 16 bits, low byte first, the way the rig's blocks hold them: {3840, 2160}
// becomes 00 0F 70 08. Bits above the sixteenth are dropped.
static QByteArray littleWords(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values) {
        b.append(char(v & 0xFF));
        b.append(char((v >> 8) & 0xFF));
    }
    return b;
}

void TestEndToEndKRelayTabs::arrangementReachesTheSpliceBlock()
{
    // The 4-output processor on COM8: its DVI source joins four inputs.
    const QString com8 = QStringLiteral("COM8");
    QVERIFY(selectPort(com8));
    sendtest::Boxes boxes;
    QWidget* input = showPage("krelay::BrowsePropertyInputWidget");
    QComboBox* sources = nullptr;
    for (QComboBox* c : input->findChildren<QComboBox*>()) {
        // Object name and content are both needed to find the source list, as the page may have
        // other combo boxes with the same style name.
        if (c->objectName() == QLatin1String("DifferListViewComBox") && c->findText(QStringLiteral("DVI")) >= 0)
            sources = c;
    }
    QVERIFY(sources);
    const int dvi = sources->findText(QStringLiteral("DVI"));
    if (sources->currentIndex() != dvi) {
        const int switches = results(QStringLiteral("切换EDID"));
        sources->setCurrentIndex(dvi);
        // A change from code does not emit activated, which Qt reserves for the user's choice, so
        // it is sent by hand. The wait below lets the switch end before the arrangement is opened.
        emit sources->activated(dvi);
        QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("切换EDID")) > switches, sendtest::Bound);
    }
    QAbstractButton* arrange = byText<QAbstractButton>(input, QStringLiteral("排布设置"));
    QVERIFY(arrange);
    QVERIFY(arrange->isVisibleTo(input));
    // The operator picks 2x2 and gives each of the four parts 1920 x 1080.
    int offered = 0;
    int parts = 0;
    // Installed before the click that opens the dialog, because it has to act while that dialog is
    // up. Its return values follow QDialog's codes: 1 accepts an unrelated dialog, 0 rejects one
    // whose controls are not as expected, and otherwise the dialog's own result is passed on.
    boxes.answer([&](const QString&, QDialog* d) {
        if (qstrcmp(d->metaObject()->className(), "krelay::ConfigurationSettingDialog") != 0)
            return 1;
        QComboBox* layout = nullptr;
        QComboBox* part = nullptr;
        for (QComboBox* c : d->findChildren<QComboBox*>()) {
            if (qstrcmp(c->metaObject()->className(), "ComboBoxEx") == 0)
                layout = c;
            else
                part = c;
        }
        const QList<QSpinBox*> sizes = d->findChildren<QSpinBox*>();
        if (!layout || !part || sizes.size() != 2)
            return 0;
        offered = layout->count();
        layout->setCurrentIndex(0); // "2x2", the first of "2x2", "4x1", "1x4"
        // Counted after the layout is chosen, since the number of parts belongs to the layout: 2x2
        // must give four.
        parts = part->count();
        // The two size boxes serve all the parts, so a part has to be selected before its width
        // and height are entered.
        for (int k = 0; k < part->count(); ++k) {
            part->setCurrentIndex(k);
            sizes.at(0)->setValue(1920);
            sizes.at(1)->setValue(1080);
        }
        clickText(d, QStringLiteral("确定"));
        return d->result();
    });
    arrange->click();
    // The handler refers to local variables of this test, so it is replaced before they go. Had
    // the dialog never appeared, offered and parts would still be 0 and the next two checks would
    // fail.
    boxes.answer({});
    QCOMPARE(offered, 3);
    QCOMPARE(parts, 4);
    const RigTarget space = RigTarget::deviceSpace(com8, 0);
    // The block must not begin with the expected total yet, or finding it there later would prove
    // nothing.
    QVERIFY(AdapterTest::peek(m_road.folder(), space, 0x02000178, 4) != littleWords({3840, 2160}));
    // Apply sends the source's EDID with its splice block.
    const int before = results(QStringLiteral("设置EDID"));
    QAbstractButton* apply = nullptr;
    QWidget* editor = KRelayE2E::widgetOfClass(input, "krelay::CustomWidget");
    for (QAbstractButton* b : input->findChildren<QAbstractButton*>()) {
        if (b->text() == QStringLiteral("应用") && !(editor && editor->isAncestorOf(b)))
            apply = b;
    }
    QVERIFY(apply);
    apply->click();
    QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("设置EDID")) == before + 1, 30000);
    QVERIFY2(lastResult(QStringLiteral("设置EDID")).contains(QStringLiteral("成功")),
             qPrintable(lastResult(QStringLiteral("设置EDID"))));
    // The total size takes bytes 0 to 3, four records of 10 bytes follow from byte 4, and the
    // arrangement is at 4 + 4 * 10 = 44. In a record the position is at offset 0 and the size at
    // offset 4; its last two bytes are not compared.
    const QByteArray block = AdapterTest::peek(m_road.folder(), space, 0x02000178, 47);
    QCOMPARE(block.size(), 47);
    QCOMPARE(block.left(4).toHex(), littleWords({3840, 2160}).toHex());
    // The parts run row by row. The third one starts at byte 4 + 10 * 2 = 24 with x 0 and y 1080,
    // which is 00 00 38 04.
    const QList<QPoint> places{{0, 0}, {1920, 0}, {0, 1080}, {1920, 1080}};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(block.mid(4 + 10 * i, 4).toHex(), littleWords({places.at(i).x(), places.at(i).y()}).toHex());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(block.mid(8 + 10 * i, 4).toHex(), littleWords({1920, 1080}).toHex());
    QCOMPARE(int(quint8(block.at(44))), 0); // the arrangement "2x2"
    qInfo("check: 2x2 of 1920x1080 chosen in the input tab's arrangement dialog is COM8's splice block (%s)",
          qPrintable(lastResult(QStringLiteral("设置EDID"))));
    // The other rows work on COM6.
    QVERIFY(selectPort(QString::fromLatin1(Port)));
}

void TestEndToEndKRelayTabs::applyFaults_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("label");
    QTest::addColumn<quint32>("address");
    // A failure code is reported once: "不支持" with a box.
    QTest::addColumn<int>("reports");
    // Limits a fault to writes at one address of COM6, so reads and other registers still get
    // their normal answers. The address is padded to eight hex digits, as in 0x02000039.
    const auto select = [](quint32 address) {
        return QStringLiteral(R"("select":{"target":"COM6|0","addr":"0x%1","op":"write"})").arg(address, 8, 16, QLatin1Char('0'));
    };
    // Three operations times three faults make nine rows. The main picture's fault sits on Block +
    // 0x15, the splicing register, and not on the Block + 0x00 that the settings table checks; its
    // apply has to write there as well for the row to end in a failure.
    for (const auto& tab : QList<QPair<QString, quint32>>{{QStringLiteral("设置颜色"), Colour},
                                                           {QStringLiteral("设置拼接参数"), Block + 0x15},
                                                           {QStringLiteral("设置主画面参数"), Block + 0x15}}) {
        QTest::newRow(qPrintable(tab.first + QStringLiteral(" silent")))
            << (QStringLiteral(R"({"kind":"silence",)") + select(tab.second) + QStringLiteral("}")).toUtf8()
            << tab.first << tab.second << 1;
        QTest::newRow(qPrintable(tab.first + QStringLiteral(" refused")))
            << (QStringLiteral(R"({"kind":"refuse",)") + select(tab.second) + QStringLiteral("}")).toUtf8()
            << tab.first << tab.second << 1;
        QTest::newRow(qPrintable(tab.first + QStringLiteral(" failure code")))
            << (QStringLiteral(R"({"reply":{"ack":4},)") + select(tab.second) + QStringLiteral("}")).toUtf8()
            << tab.first << tab.second << 1;
    }
}

void TestEndToEndKRelayTabs::applyFaults()
{
    QFETCH(QByteArray, fault);
    QFETCH(QString, label);
    QFETCH(int, reports);
    sendtest::Boxes boxes;
    // A row that fails halfway returns before its own clean-up at the end, so faults left over
    // from it are removed here.
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    QVERIFY2(AdapterTest::armFault(fault) > 0, fault.constData());
    QVERIFY(AdapterTest::clearRequestLog());
    const int before = results(label);
    QWidget* p = nullptr;
    QList<QSpinBox*> spins;
    QList<int> typed;
    if (label == QStringLiteral("设置颜色")) {
        p = showPage("krelay::BrowsePropertyColortWidget");
        spins = p->findChildren<QSpinBox*>();
        spins.at(0)->setValue(33);
        spins.at(1)->setValue(44);
    } else if (label == QStringLiteral("设置拼接参数")) {
        p = KRelayE2E::widgetOfClass(showPage("krelay::BrowsePropertyOutputWidget"), "krelay::SpliceShowWidget");
        // The same six unequal-mode boxes as in the settings table; within them, 2 and 3 are the
        // width and height of the area.
        spins = p->findChildren<QSpinBox*>().mid(5, 6);
        spins.at(2)->setValue(1280);
        spins.at(3)->setValue(720);
    } else {
        p = KRelayE2E::widgetOfClass(showPage("krelay::BrowsePropertyOutputWidget"), "krelay::OutPutMainScreenWidget");
        byText<QAbstractButton>(p, QStringLiteral("自定义缩放"))->click();
    }
    // Noted after the edits and before the apply, and for all the boxes, so that a failure which
    // resets an untouched value is noticed too. The main picture row has no boxes here and is
    // checked by its radio button instead.
    for (QSpinBox* s : qAsConst(spins))
        typed << s->value();
    QVERIFY(p);
    byText<QAbstractButton>(p, QStringLiteral("应用"))->click();
    // The panel waits for nothing.
    QVERIFY(p->isEnabled());
    // A plain wait instead of a QTRY macro, so that the rig's log and the user log can be printed
    // before the comparison below fails the test.
    if (!QTest::qWaitFor([&] { return results(label) == before + reports; }, sendtest::Bound)) {
        for (const RigLogEntry& e : AdapterTest::requestLog())
            if (e.request.portName == QLatin1String(Port))
                qWarning("  %s answered %d faults %s", qPrintable(e.request.toString()), int(e.answered()), qPrintable(e.faults.join(",")));
        qWarning("log %s", qPrintable(KRelayE2E::Road::userLog().right(400)));
    }
    // A late second report would have come once the plug-in is at rest.
    QVERIFY(m_rest.wait());
    QCOMPARE(results(label), before + reports);
    QVERIFY2(lastResult(label).contains(QStringLiteral("失败")), qPrintable(lastResult(label)));
    // Only an answered failure code carries a reason, so the text in the user log is checked for
    // those rows alone.
    if (QByteArray(QTest::currentDataTag()).endsWith("failure code"))
        QVERIFY(KRelayE2E::Road::userLog().contains(QStringLiteral("operation=") + label + QStringLiteral("-失败-不支持")));
    QVERIFY(p->isEnabled());
    for (int i = 0; i < spins.size(); ++i)
        QCOMPARE(spins.at(i)->value(), typed.at(i));
    if (label == QStringLiteral("设置主画面参数"))
        QVERIFY(byText<QAbstractButton>(p, QStringLiteral("自定义缩放"))->isChecked());
    // Disarmed again so that the tests after this one meet a device that answers normally.
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    qInfo("check: %s ended with one result \"%s\", the panel usable with the operator's values", QTest::currentDataTag(),
          qPrintable(lastResult(label)));
}

void TestEndToEndKRelayTabs::offlineEditsGoIntoTheSavedParameters()
{
    sendtest::Boxes boxes;
    QVERIFY(openTabs(false));
    // With an older file gone, the values found below can only come from the save in this test.
    QFile::remove(KRelaySharedFiles::parameterFilePath());
    QVERIFY(AdapterTest::clearRequestLog());
    QWidget* colour = showPage("krelay::BrowsePropertyColortWidget");
    QVERIFY(colour);
    // No apply is pressed here: offline, the changed value alone must reach the parameters that
    // are saved.
    colour->findChildren<QSpinBox*>().at(0)->setValue(77);
    QAbstractButton* grey
        = byText<QAbstractButton>(showPage("krelay::BrowsePropertySystemWidget"), QStringLiteral("智能灰阶"));
    QVERIFY(grey);
    grey->click();
    // The starting state is not assumed; whatever the click led to is what the file must hold.
    const bool greyOn = grey->isChecked();
    QAbstractButton* audio
        = byText<QAbstractButton>(showPage("krelay::BrowsePropertyAudioWidget"), QStringLiteral("启用音频输出"));
    QVERIFY(audio);
    audio->click();
    const bool audioOn = audio->isChecked();
    QVERIFY(m_rest.wait());
    int requests = 0;
    // Any request to COM6 counts here, reads included, while requests to other ports are left out.
    for (const RigLogEntry& e : AdapterTest::requestLog())
        requests += e.request.portName == QLatin1String(Port) ? 1 : 0;
    QCOMPARE(requests, 0);
    check("offline, the colour, system and audio edits sent no request to the rig's processor");
    QVERIFY(m_road.invoke("slot_saveMainForm"));
    QTRY_COMPARE_WITH_TIMEOUT(m_road.statusText(), QStringLiteral("文件保存成功"), sendtest::Bound);
    const QByteArray saved = KRelayE2E::commandText(KRelaySharedFiles::parameterFilePath()).toUtf8();
    QVERIFY(saved.contains("<DeviceSendCardParas>"));
    QVERIFY2(saved.contains("<Contrast>77</Contrast>"), saved.left(400).constData());
    QVERIFY(saved.contains(greyOn ? "<SmartGrey>true</SmartGrey>" : "<SmartGrey>false</SmartGrey>"));
    QVERIFY(saved.contains(audioOn ? "<IsAudioOpen>true</IsAudioOpen>" : "<IsAudioOpen>false</IsAudioOpen>"));
    check("the offline edits are in the current aggregate, as the saved parameter file shows");
}

void TestEndToEndKRelayTabs::serverKilled()
{
    sendtest::Boxes boxes;
    QVERIFY(openTabs(true));
    m_road.folder().killServers();
    // A negative answer means the server can no longer be reached. Waiting for it makes sure the
    // apply below does not still meet a living server.
    QTRY_VERIFY_WITH_TIMEOUT(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clients")}}) < 0,
                             sendtest::Bound);
    QWidget* colour = showPage("krelay::BrowsePropertyColortWidget");
    const int before = results(QStringLiteral("设置颜色"));
    colour->findChildren<QSpinBox*>().at(0)->setValue(21);
    byText<QAbstractButton>(colour, QStringLiteral("应用"))->click();
    QVERIFY(colour->isEnabled());
    QTRY_VERIFY2_WITH_TIMEOUT(results(QStringLiteral("设置颜色")) == before + 1, qPrintable(m_road.statusText()), 30000);
    QVERIFY(m_rest.wait());
    QCOMPARE(results(QStringLiteral("设置颜色")), before + 1);
    QVERIFY2(lastResult(QStringLiteral("设置颜色")).contains(QStringLiteral("失败")),
             qPrintable(lastResult(QStringLiteral("设置颜色"))));
    // The failed apply must not put the device's old value back into the box.
    QCOMPARE(colour->findChildren<QSpinBox*>().at(0)->value(), 21);
    // The system tab's next change ends as well, the panel still usable.
    QWidget* system = showPage("krelay::BrowsePropertySystemWidget");
    QAbstractButton* grey = byText<QAbstractButton>(system, QStringLiteral("智能灰阶"));
    const bool was = grey->isChecked();
    const int greyBefore = results(QStringLiteral("设置智能灰阶"));
    grey->click();
    QVERIFY(system->isEnabled());
    // The box stays as the operator set it even though the change cannot reach the device; the
    // failure is shown through the result alone.
    QCOMPARE(grey->isChecked(), !was);
    QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("设置智能灰阶")) == greyBefore + 1, 30000);
    QVERIFY(m_rest.wait());
    QCOMPARE(results(QStringLiteral("设置智能灰阶")), greyBefore + 1);
    QVERIFY2(lastResult(QStringLiteral("设置智能灰阶")).contains(QStringLiteral("失败")),
             qPrintable(lastResult(QStringLiteral("设置智能灰阶"))));
    check("with the server killed, an apply ends with a failure shown and the panels keep the operator's values");
}

// Supplies main() with the application object the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestEndToEndKRelayTabs)
#include "tst_e2e_krelay_tabs.moc"
