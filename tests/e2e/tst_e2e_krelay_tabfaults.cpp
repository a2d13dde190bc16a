// The property tabs on the plug-in's road when the device fails: an apply of
// the input, overview, system, audio and output tabs with the processor
// silent, refusing or answering a failure code, then with the server killed,
// ends with one result in the status bar and leaves a usable panel with the
// operator's values. And offline: the splicing division and the input's
// custom size, then splicing off, the main picture's scaling and the source
// sync, edited in the current device, send nothing and are kept; the next
// send writes the output tab's values to the processor, read back from the
// rig.

#include "KRelayTabsRoad.h"

#include "KRelaySendExchange.h"

#include <QSignalSpy>

using namespace KRelayTabs;

namespace {

// Builds the JSON of one fault rule for the rig, limited to writes at one address of COM6|0, so
// that requests elsewhere are answered as usual. The kinds "silence" and "refuse" are passed on by
// name, while "failure code" is this test's own word and becomes a reply with ack 4.
QString faultOn(const char* kind, quint32 address)
{
    // The address is written as eight lower-case hex digits with leading zeros: 0x022000F2 gives
    // "0x022000f2".
    const QString select = QStringLiteral(R"("select":{"target":"COM6|0","addr":"0x%1","op":"write"})")
                               .arg(address, 8, 16, QLatin1Char('0'));
    if (qstrcmp(kind, "failure code") == 0)
        return QStringLiteral(R"({"reply":{"ack":4},)") + select + QStringLiteral("}");
    // The arg call binds before the plus, so it fills the %1 of the kind alone; select already has
    // its address by then.
    return QStringLiteral(R"({"kind":"%1",)").arg(QLatin1String(kind)) + select + QStringLiteral("}");
}

// A check or radio box's state, a spin box's value, a line's text.
QVariantList valuesOf(const QList<QWidget*>& controls)
{
    // One entry for each control, in the order given, so that two calls on the same list can be
    // compared whole. A control of a class not named below gives an invalid QVariant, which holds
    // no value to compare; a new kind of control in applies() needs its own branch here.
    QVariantList out;
    for (QWidget* w : controls) {
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            out << b->isChecked();
        else if (auto* s = qobject_cast<QSpinBox*>(w))
            out << s->value();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            out << e->text();
        else if (auto* l = qobject_cast<QSlider*>(w))
            out << l->value();
        else
            out << QVariant();
    }
    return out;
}

} // namespace

// Runs the same list of applies under two sorts of failure, armed faults and a killed server, with
// the offline edit and send between them. Qt Test calls the slots in the order they are declared,
// and serverKilled must stay last because it does not start the server again.
class TestEndToEndKRelayTabFaults : public QObject, protected Bench
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void applyFaults_data();
    void applyFaults();
    void offlineSplicingIsKeptForTheSend();
    void serverKilled();

private:
    // One tab's apply: the operator's edit and click; returns the page and
    // the controls whose values must stay as the operator left them.
    struct Apply
    {
        QString label; // the operation's result name
        quint32 address; // the request the fault is armed on
        // Makes the edit and triggers the apply before it returns, and fills the list with the
        // controls it left changed. A null return means that a control was missing or unusable,
        // which runApply reports as a failure. The test object is passed in because applies() is
        // static and the lambdas need its inherited showPage.
        std::function<QWidget*(TestEndToEndKRelayTabFaults*, QList<QWidget*>*)> act;
    };
    static QList<QPair<QString, Apply>> applies();
    // Runs an apply; the result expected in the status bar, within ms.
    void runApply(const Apply& apply, int ms);
};

void TestEndToEndKRelayTabFaults::initTestCase()
{
    QVERIFY(setUp());
}

void TestEndToEndKRelayTabFaults::cleanupTestCase()
{
    tearDown();
}

// Six applies over five tabs, the audio tab having two. The data rows refer to them by index, so
// the order must be the same at each call. Each edit differs from what the control holds at that
// moment, because the rows share one panel and a failed apply leaves its value standing there.
QList<QPair<QString, TestEndToEndKRelayTabFaults::Apply>> TestEndToEndKRelayTabFaults::applies()
{
    using T = TestEndToEndKRelayTabFaults;
    QList<QPair<QString, Apply>> out;
    out << qMakePair(
        QStringLiteral("input set-EDID"),
        Apply{QStringLiteral("设置EDID"), EdidWindow, [](T* t, QList<QWidget*>* kept) {
                  QWidget* input = t->showPage("krelay::BrowsePropertyInputWidget");
                  QAbstractButton* custom = byText<QAbstractButton>(input, QStringLiteral("自定义"));
                  if (!custom)
                      return static_cast<QWidget*>(nullptr);
                  // Clicked only when not yet chosen, since an earlier row may have left it so.
                  if (!custom->isChecked())
                      custom->click();
                  QWidget* editor = KRelayE2E::widgetOfClass(input, "krelay::CustomWidget");
                  const QList<QSpinBox*> size = editor ? editor->findChildren<QSpinBox*>() : QList<QSpinBox*>();
                  // The first two spin boxes are taken as width and height, in the order
                  // findChildren returns them.
                  if (size.size() < 2)
                      return static_cast<QWidget*>(nullptr);
                  // A size the device does not hold yet, different at each row.
                  const int width = size.at(0)->value() == 1280 ? 1360 : 1280;
                  // A width of 1280 becomes 1360, and any other width becomes 1280. setValue does
                  // not emit editingFinished, which Qt sends when the operator presses Enter or
                  // leaves the box, so it is emitted by hand.
                  size.at(0)->setValue(width);
                  emit size.at(0)->editingFinished();
                  size.at(1)->setValue(768);
                  emit size.at(1)->editingFinished();
                  *kept << custom << size.at(0) << size.at(1);
                  // The custom editor may have an apply button of the same caption, so one inside
                  // it is passed over, as is one hidden on this page. If none is left, the null
                  // return below fails the row.
                  for (QAbstractButton* b : input->findChildren<QAbstractButton*>()) {
                      if (b->text() == QStringLiteral("应用") && !editor->isAncestorOf(b) && b->isVisibleTo(input)) {
                          b->click();
                          return input;
                      }
                  }
                  return static_cast<QWidget*>(nullptr);
              }});
    out << qMakePair(
        QStringLiteral("overview rename"),
        Apply{QStringLiteral("设备重命名"), NameBlock, [](T* t, QList<QWidget*>* kept) {
                  QWidget* p = t->showPage("krelay::BrowsePropertyPriviewWidget");
                  // The object name is looked up as a list because more than one line carries it;
                  // the second is the one edited here.
                  const QList<QLineEdit*> edits = p->findChildren<QLineEdit*>(QStringLiteral("LineEditWithUnderLine"));
                  QAbstractButton* change = byText<QAbstractButton>(p, QStringLiteral("更改"));
                  if (edits.size() < 2 || !change)
                      return static_cast<QWidget*>(nullptr);
                  // The text alternates, so the name is a new one at each run: 左屏 becomes 右屏, and
                  // anything else becomes 左屏.
                  edits.at(1)->setText(edits.at(1)->text() == QStringLiteral("左屏") ? QStringLiteral("右屏")
                                                                                     : QStringLiteral("左屏"));
                  *kept << edits.at(1);
                  change->click();
                  return p;
              }});
    out << qMakePair(QStringLiteral("system smart grey"),
                     Apply{QStringLiteral("设置智能灰阶"), Block + 0xF2, [](T* t, QList<QWidget*>* kept) {
                               QWidget* p = t->showPage("krelay::BrowsePropertySystemWidget");
                               QAbstractButton* grey = byText<QAbstractButton>(p, QStringLiteral("智能灰阶"));
                               if (!grey)
                                   return static_cast<QWidget*>(nullptr);
                               // A click flips the box, so each run asks for the opposite of the
                               // state the previous one left. The state after the click is the one
                               // that must survive the failure.
                               grey->click();
                               *kept << grey;
                               return p;
                           }});
    out << qMakePair(QStringLiteral("audio on"),
                     Apply{QStringLiteral("启用或者禁用音频"), Block + 0xA0, [](T* t, QList<QWidget*>* kept) {
                               QWidget* p = t->showPage("krelay::BrowsePropertyAudioWidget");
                               QAbstractButton* audio = byText<QAbstractButton>(p, QStringLiteral("启用音频输出"));
                               if (!audio)
                                   return static_cast<QWidget*>(nullptr);
                               audio->click();
                               *kept << audio;
                               return p;
                           }});
    out << qMakePair(QStringLiteral("audio volume"),
                     Apply{QStringLiteral("调节音量"), Block + 0xA1, [](T* t, QList<QWidget*>* kept) {
                               QWidget* p = t->showPage("krelay::BrowsePropertyAudioWidget");
                               const QList<QSlider*> sliders = p->findChildren<QSlider*>();
                               if (sliders.isEmpty())
                                   return static_cast<QWidget*>(nullptr);
                               QSlider* volume = sliders.first();
                               // A volume of 30 becomes 31 and any other becomes 30, so the slider
                               // moves at each run.
                               volume->setValue(volume->value() == 30 ? 31 : 30);
                               // setValue moves the slider without any mouse event; the release
                               // stands for the operator letting go of it.
                               QTest::mouseRelease(volume, Qt::LeftButton);
                               *kept << volume;
                               return p;
                           }});
    out << qMakePair(QStringLiteral("output sync"),
                     Apply{QStringLiteral("同步视频源"), Block + 0xF4, [](T* t, QList<QWidget*>* kept) {
                               QWidget* p = t->showPage("krelay::BrowsePropertyOutputWidget");
                               // Splicing switched off first: the sync box is usable only then.
                               auto* splice = byText<QAbstractButton>(p, QStringLiteral("拼接带载"));
                               if (splice && splice->isChecked())
                                   splice->click();
                               QAbstractButton* sync = byText<QAbstractButton>(p, QStringLiteral("视频源同步"));
                               // A sync box still disabled after splicing went off ends the apply
                               // here with null, rather than with a click that would do nothing.
                               if (!sync || !sync->isEnabled())
                                   return static_cast<QWidget*>(nullptr);
                               sync->click();
                               *kept << sync;
                               return p;
                           }});
    return out;
}

// Performs one apply and checks that it ends in exactly one failure, with the page enabled and the
// values untouched. The QVERIFY macros return from this method only, so a caller that goes on to
// further applies must ask QTest::currentTestFailed() itself.
void TestEndToEndKRelayTabFaults::runApply(const Apply& apply, int ms)
{
    // Counted before the edit, because a result could arrive while act is still running.
    const int before = results(apply.label);
    QList<QWidget*> kept;
    QWidget* p = apply.act(this, &kept);
    QVERIFY2(p, "the control is on its tab");
    // Read after the operator's edit and before the result, so the comparison at the end shows
    // whether the failure made the panel put back an older value.
    const QVariantList typed = valuesOf(kept);
    // The panel waits for nothing.
    QVERIFY(p->isEnabled());
    // Running out of time does not fail the test at once: the port's requests and the end of the
    // user log are printed first, and the count below then fails.
    if (!QTest::qWaitFor([&] { return results(apply.label) > before; }, ms)) {
        for (const RigLogEntry& e : AdapterTest::requestLog())
            if (e.request.portName == QLatin1String(Port))
                qWarning("  %s answered %d faults %s", qPrintable(e.request.toString()), int(e.answered()),
                         qPrintable(e.faults.join(",")));
        qWarning("log %s", qPrintable(KRelayE2E::Road::userLog().right(400)));
    }
    // A late second report would have come once the plug-in is at rest.
    QVERIFY(m_rest.wait());
    // Exactly one more: with 2 results before, 3 passes, while 2 means that no report came and 4
    // that the failure was reported twice.
    QCOMPARE(results(apply.label), before + 1);
    QVERIFY2(lastResult(apply.label).contains(QStringLiteral("失败")), qPrintable(lastResult(apply.label)));
    QVERIFY(p->isEnabled());
    for (QWidget* w : qAsConst(kept))
        QVERIFY(w->isEnabled());
    QCOMPARE(valuesOf(kept), typed);
}

// Each of the six applies meets three kinds of fault, which makes 18 rows with names such as
// "audio volume refuse".
void TestEndToEndKRelayTabFaults::applyFaults_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("fault");
    const auto all = applies();
    // The row carries the index and not the Apply itself, whose std::function is no plain table
    // value; applyFaults looks it up again.
    for (int i = 0; i < all.size(); ++i) {
        for (const char* kind : {"silence", "refuse", "failure code"})
            QTest::newRow(qPrintable(all.at(i).first + QLatin1Char(' ') + QLatin1String(kind)))
                << i << faultOn(kind, all.at(i).second.address);
    }
}

void TestEndToEndKRelayTabFaults::applyFaults()
{
    QFETCH(int, row);
    QFETCH(QString, fault);
    const Apply apply = applies().at(row).second;
    sendtest::Boxes boxes;
    // A row that returned early may have left its fault armed, so each row begins by clearing
    // them.
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    QVERIFY2(AdapterTest::armFault(fault.toUtf8()) > 0, qPrintable(fault));
    // Emptied after the fault is armed, so that the requests printed on a timeout belong to this
    // row alone.
    QVERIFY(AdapterTest::clearRequestLog());
    runApply(apply, sendtest::Bound);
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    qInfo("check: %s ended with one result \"%s\", the panel usable with the operator's values",
          QTest::currentDataTag(), qPrintable(lastResult(apply.label)));
}

// Follows the offline values along their whole way: edited in the tabs, saved to the parameter
// file, then written to the processor by a send. A second round does the same with splicing off,
// so that the first round's values have to be replaced.
void TestEndToEndKRelayTabFaults::offlineSplicingIsKeptForTheSend()
{
    sendtest::Boxes boxes;
    QVERIFY(openTabs(false));
    // With the old file gone, what is read back further down can only come from this test's own
    // save.
    QFile::remove(KRelaySharedFiles::parameterFilePath());
    // Emptied once the tabs are open, so the count of requests below covers the edits alone.
    QVERIFY(AdapterTest::clearRequestLog());
    QWidget* output = showPage("krelay::BrowsePropertyOutputWidget");
    QVERIFY(output && output->isEnabled());
    auto* splice = byText<QAbstractButton>(output, QStringLiteral("拼接带载"));
    QVERIFY(splice);
    if (!splice->isChecked())
        splice->click();
    QWidget* editor = KRelayE2E::widgetOfClass(output, "krelay::SpliceShowWidget");
    QVERIFY(editor && editor->isVisibleTo(output));
    // Equal division: 3840 x 2160 in 2 rows and 3 columns, this processor loads area 5.
    QAbstractButton* equal = byText<QAbstractButton>(editor, QStringLiteral("等分"));
    QVERIFY(equal);
    QVERIFY2(equal->isEnabled() && equal->isVisibleTo(output), "the division radios can be used offline");
    equal->click();
    const QList<QSpinBox*> s = editor->findChildren<QSpinBox*>();
    QVERIFY(s.size() >= 5);
    // In the order of the spin boxes: total width, total height, rows, columns, area. The saved
    // file holds the last three as MosaicAreaWidth 2, MosaicAreaHeight 3 and MosaicAreaOffsetX 5.
    const int values[] = {3840, 2160, 2, 3, 5};
    for (int i = 0; i < 5; ++i) {
        QVERIFY2(s.at(i)->isEnabled() && s.at(i)->isVisibleTo(output), qPrintable(QString::number(i)));
        s.at(i)->setValue(values[i]);
        emit s.at(i)->editingFinished();
    }
    // The input's custom size, kept in the current device's record of the shown source.
    QWidget* input = showPage("krelay::BrowsePropertyInputWidget");
    QAbstractButton* custom = byText<QAbstractButton>(input, QStringLiteral("自定义"));
    QVERIFY(custom && custom->isEnabled());
    if (!custom->isChecked())
        custom->click();
    QWidget* customEditor = KRelayE2E::widgetOfClass(input, "krelay::CustomWidget");
    QVERIFY(customEditor);
    const QList<QSpinBox*> size = customEditor->findChildren<QSpinBox*>();
    QVERIFY(size.size() >= 2);
    size.at(0)->setValue(1336);
    emit size.at(0)->editingFinished();
    size.at(1)->setValue(712);
    emit size.at(1)->editingFinished();
    // Taken from the boxes and not from the numbers typed, since a spin box limits a value to its
    // range.
    const QByteArray width = "<ValWidth>" + QByteArray::number(size.at(0)->value()) + "</ValWidth>";
    const QByteArray height = "<ValHeight>" + QByteArray::number(size.at(1)->value()) + "</ValHeight>";
    // A request sent with a delay would be missed by counting at once, so the plug-in is first
    // left to come to rest.
    QVERIFY(m_rest.wait());
    int requests = 0;
    for (const RigLogEntry& e : AdapterTest::requestLog())
        requests += e.request.portName == QLatin1String(Port) ? 1 : 0;
    QCOMPARE(requests, 0);
    check("offline, the equal division and the input's custom size sent no request to the rig's processor");
    QVERIFY(m_road.invoke("slot_saveMainForm"));
    QTRY_COMPARE_WITH_TIMEOUT(m_road.statusText(), QStringLiteral("文件保存成功"), sendtest::Bound);
    const QByteArray saved = KRelayE2E::commandText(KRelaySharedFiles::parameterFilePath()).toUtf8();
    for (const char* field : {"<MosaicMode>2</MosaicMode>", "<MosaicTotalWidth>3840</MosaicTotalWidth>",
                              "<MosaicTotalHeight>2160</MosaicTotalHeight>", "<MosaicAreaWidth>2</MosaicAreaWidth>",
                              "<MosaicAreaHeight>3</MosaicAreaHeight>", "<MosaicAreaOffsetX>5</MosaicAreaOffsetX>"})
        QVERIFY2(saved.contains(field), field);
    QVERIFY2(saved.contains(width) && saved.contains(height), width + height);
    check("the division and the custom size are in the current aggregate, as the saved parameter file shows");

    // The main program's next send names this processor; the plug-in writes the saved values.
    QFile::remove(TessmateConfig::getTessmateConfigFilePath());
    QVERIFY(AdapterTest::clearRequestLog());
    KRelaySendExchange exchange;
    // The spy is set up before the question, so that an answer given during ask() is recorded too.
    QSignalSpy answered(&exchange, &KRelaySendExchange::answered);
    // The model number is written in decimal: 0x6116 becomes 24854, followed by the port's name.
    QVERIFY(exchange.ask(QStringLiteral("[%1,%2]").arg(0x6116).arg(QLatin1String(Port))));
    // wait() sees only a signal that comes after it starts and returns false for one already
    // recorded; the count covers that case.
    QVERIFY(answered.wait(30000) || answered.count() == 1);
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.first().first().value<uchar>(), uchar(0));
    // One mode byte, then five 16-bit values with the low byte first. 3840 is 0x0F00 and gives 00
    // 0f, 2160 is 0x0870 and gives 70 08, so the eleven bytes are 02 000f 7008 0200 0300 0500.
    QByteArray expected(1, char(2));
    for (int v : {3840, 2160, 2, 3, 5})
        expected.append(char(v & 0xFF)).append(char(v >> 8));
    // The rig's memory alone would not tell a new write from a value it held before, so a write is
    // required as well.
    QVERIFY(!writes(Block + 0x15).isEmpty());
    QCOMPARE(rig(Block + 0x15, 11).toHex(), expected.toHex());
    qInfo("check: the send wrote the offline division to COM6 at 0x02200015 (%s), held by the rig",
          rig(Block + 0x15, 13).toHex().constData());

    // Splicing off, the main picture at full screen and the source sync
    // switched: kept offline, written at the next send.
    QVERIFY(AdapterTest::clearRequestLog());
    splice->click();
    QVERIFY(!splice->isChecked());
    QWidget* picture = KRelayE2E::widgetOfClass(output, "krelay::OutPutMainScreenWidget");
    QVERIFY(clickText(picture, QStringLiteral("自动全屏缩放")));
    QAbstractButton* sync = byText<QAbstractButton>(output, QStringLiteral("视频源同步"));
    QVERIFY(sync && sync->isEnabled());
    sync->click();
    // The box's earlier state is not known here, so the state after the click decides whether 01
    // or 00 is expected from the rig.
    const bool synced = sync->isChecked();
    QVERIFY(m_rest.wait());
    for (const RigLogEntry& e : AdapterTest::requestLog())
        QVERIFY2(e.request.portName != QLatin1String(Port), qPrintable(e.request.toString()));
    QVERIFY(m_road.invoke("slot_saveMainForm"));
    QTRY_COMPARE_WITH_TIMEOUT(m_road.statusText(), QStringLiteral("文件保存成功"), sendtest::Bound);
    QFile::remove(TessmateConfig::getTessmateConfigFilePath());
    // Emptied so that the count of one and the first answer below belong to the second send.
    answered.clear();
    QVERIFY(exchange.ask(QStringLiteral("[%1,%2]").arg(0x6116).arg(QLatin1String(Port))));
    QVERIFY(answered.wait(30000) || answered.count() == 1);
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.first().first().value<uchar>(), uchar(0));
    // Splicing off is mode byte 0, where the first send had left 2; the full-screen scaling is
    // expected as 02 at the start of the block.
    QCOMPARE(rig(Block + 0x15, 1).toHex(), QByteArray("00"));
    QCOMPARE(rig(Block + 0x00, 1).toHex(), QByteArray("02"));
    QCOMPARE(rig(Block + 0xF4, 1).toHex(), QByteArray(synced ? "01" : "00"));
    QVERIFY(!writes(Block + 0x00).isEmpty());
    QVERIFY(!writes(Block + 0xF4).isEmpty());
    check("splicing off, full-screen scaling and the source sync edited offline were written by the next send");
}

// Runs the applies with no fault armed, as no server is left to answer. They share one test
// function, so the log line before each one names it.
void TestEndToEndKRelayTabFaults::serverKilled()
{
    sendtest::Boxes boxes;
    QVERIFY(openTabs(true));
    m_road.folder().killServers();
    // The kill may take a moment to show; a control command that returns a negative number is the
    // sign that nothing answers any more, and the applies start only then.
    QTRY_VERIFY_WITH_TIMEOUT(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clients")}}) < 0,
                             sendtest::Bound);
    for (const auto& apply : applies()) {
        qInfo("server killed: %s", qPrintable(apply.first));
        runApply(apply.second, 30000);
        // Stops at the first failed apply, since the next would start from a panel in an unknown
        // state.
        if (QTest::currentTestFailed())
            return;
    }
    check("with the server killed, each tab's apply ended with one failure and the panels kept the operator's values");
}

QTEST_MAIN(TestEndToEndKRelayTabFaults)
#include "tst_e2e_krelay_tabfaults.moc"
