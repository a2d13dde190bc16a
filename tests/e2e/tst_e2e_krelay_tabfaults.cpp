// The property tabs on the plug-in's road when the device fails: an apply of
// the input, overview, system, audio and output tabs with the processor
// silent, refusing or answering a failure code, then with the server killed,
// ends with one result in the status bar and leaves a usable panel with the
// operator's values.

#include "KRelayTabsRoad.h"

using namespace KRelayTabs;

namespace {

QString faultOn(const char* kind, quint32 address)
{
    const QString select = QStringLiteral(R"("select":{"target":"COM6|0","addr":"0x%1","op":"write"})")
                               .arg(address, 8, 16, QLatin1Char('0'));
    if (qstrcmp(kind, "failure code") == 0)
        return QStringLiteral(R"({"reply":{"ack":4},)") + select + QStringLiteral("}");
    return QStringLiteral(R"({"kind":"%1",)").arg(QLatin1String(kind)) + select + QStringLiteral("}");
}

// A check or radio box's state, a spin box's value, a line's text.
QVariantList valuesOf(const QList<QWidget*>& controls)
{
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

class TestEndToEndKRelayTabFaults : public QObject, protected Bench
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void applyFaults_data();
    void applyFaults();
    void serverKilled();

private:
    // One tab's apply: the operator's edit and click; returns the page and
    // the controls whose values must stay as the operator left them.
    struct Apply
    {
        QString label; // the operation's result name
        quint32 address; // the request the fault is armed on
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

QList<QPair<QString, TestEndToEndKRelayTabFaults::Apply>> TestEndToEndKRelayTabFaults::applies()
{
    using T = TestEndToEndKRelayTabFaults;
    QList<QPair<QString, Apply>> out;
    out << qMakePair(
        QStringLiteral("input set-EDID"),
        Apply{QStringLiteral("设置EDID"), EdidWindow, [](T* t, QList<QWidget*>* kept) {
                  QWidget* input = t->showPage("BrowsePropertyInputWidget");
                  QAbstractButton* custom = byText<QAbstractButton>(input, QStringLiteral("自定义"));
                  if (!custom)
                      return static_cast<QWidget*>(nullptr);
                  if (!custom->isChecked())
                      custom->click();
                  QWidget* editor = KRelayE2E::widgetOfClass(input, "CustomWidget");
                  const QList<QSpinBox*> size = editor ? editor->findChildren<QSpinBox*>() : QList<QSpinBox*>();
                  if (size.size() < 2)
                      return static_cast<QWidget*>(nullptr);
                  // A size the device does not hold yet, different at each row.
                  const int width = size.at(0)->value() == 1280 ? 1360 : 1280;
                  size.at(0)->setValue(width);
                  emit size.at(0)->editingFinished();
                  size.at(1)->setValue(768);
                  emit size.at(1)->editingFinished();
                  *kept << custom << size.at(0) << size.at(1);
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
                  QWidget* p = t->showPage("BrowsePropertyPriviewWidget");
                  const QList<QLineEdit*> edits = p->findChildren<QLineEdit*>(QStringLiteral("LineEditWithUnderLine"));
                  QAbstractButton* change = byText<QAbstractButton>(p, QStringLiteral("更改"));
                  if (edits.size() < 2 || !change)
                      return static_cast<QWidget*>(nullptr);
                  edits.at(1)->setText(edits.at(1)->text() == QStringLiteral("左屏") ? QStringLiteral("右屏")
                                                                                     : QStringLiteral("左屏"));
                  *kept << edits.at(1);
                  change->click();
                  return p;
              }});
    out << qMakePair(QStringLiteral("system smart grey"),
                     Apply{QStringLiteral("设置智能灰阶"), Block + 0xF2, [](T* t, QList<QWidget*>* kept) {
                               QWidget* p = t->showPage("BrowsePropertySystemWidget");
                               QAbstractButton* grey = byText<QAbstractButton>(p, QStringLiteral("智能灰阶"));
                               if (!grey)
                                   return static_cast<QWidget*>(nullptr);
                               grey->click();
                               *kept << grey;
                               return p;
                           }});
    out << qMakePair(QStringLiteral("audio on"),
                     Apply{QStringLiteral("启用或者禁用音频"), Block + 0xA0, [](T* t, QList<QWidget*>* kept) {
                               QWidget* p = t->showPage("BrowsePropertyAudioWidget");
                               QAbstractButton* audio = byText<QAbstractButton>(p, QStringLiteral("启用音频输出"));
                               if (!audio)
                                   return static_cast<QWidget*>(nullptr);
                               audio->click();
                               *kept << audio;
                               return p;
                           }});
    out << qMakePair(QStringLiteral("audio volume"),
                     Apply{QStringLiteral("调节音量"), Block + 0xA1, [](T* t, QList<QWidget*>* kept) {
                               QWidget* p = t->showPage("BrowsePropertyAudioWidget");
                               const QList<QSlider*> sliders = p->findChildren<QSlider*>();
                               if (sliders.isEmpty())
                                   return static_cast<QWidget*>(nullptr);
                               QSlider* volume = sliders.first();
                               volume->setValue(volume->value() == 30 ? 31 : 30);
                               QTest::mouseRelease(volume, Qt::LeftButton);
                               *kept << volume;
                               return p;
                           }});
    out << qMakePair(QStringLiteral("output sync"),
                     Apply{QStringLiteral("同步视频源"), Block + 0xF4, [](T* t, QList<QWidget*>* kept) {
                               QWidget* p = t->showPage("BrowsePropertyOutputWidget");
                               // Splicing switched off first: the sync box is usable only then.
                               auto* splice = byText<QAbstractButton>(p, QStringLiteral("拼接带载"));
                               if (splice && splice->isChecked())
                                   splice->click();
                               QAbstractButton* sync = byText<QAbstractButton>(p, QStringLiteral("视频源同步"));
                               if (!sync || !sync->isEnabled())
                                   return static_cast<QWidget*>(nullptr);
                               sync->click();
                               *kept << sync;
                               return p;
                           }});
    return out;
}

void TestEndToEndKRelayTabFaults::runApply(const Apply& apply, int ms)
{
    const int before = results(apply.label);
    QList<QWidget*> kept;
    QWidget* p = apply.act(this, &kept);
    QVERIFY2(p, "the control is on its tab");
    const QVariantList typed = valuesOf(kept);
    // The panel waits for nothing.
    QVERIFY(p->isEnabled());
    if (!QTest::qWaitFor([&] { return results(apply.label) > before; }, ms)) {
        for (const RigLogEntry& e : AdapterTest::requestLog())
            if (e.request.portName == QLatin1String(Port))
                qWarning("  %s answered %d faults %s", qPrintable(e.request.toString()), int(e.answered()),
                         qPrintable(e.faults.join(",")));
        qWarning("log %s", qPrintable(KRelayE2E::Road::userLog().right(400)));
    }
    // Late second reports would come within this.
    QTest::qWait(500);
    QCOMPARE(results(apply.label), before + 1);
    QVERIFY2(lastResult(apply.label).contains(QStringLiteral("失败")), qPrintable(lastResult(apply.label)));
    QVERIFY(p->isEnabled());
    for (QWidget* w : qAsConst(kept))
        QVERIFY(w->isEnabled());
    QCOMPARE(valuesOf(kept), typed);
}

void TestEndToEndKRelayTabFaults::applyFaults_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("fault");
    const auto all = applies();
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
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    QVERIFY2(AdapterTest::armFault(fault.toUtf8()) > 0, qPrintable(fault));
    QVERIFY(AdapterTest::clearRequestLog());
    runApply(apply, 20000);
    QVERIFY(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}) == 1);
    qInfo("check: %s ended with one result \"%s\", the panel usable with the operator's values",
          QTest::currentDataTag(), qPrintable(lastResult(apply.label)));
}

void TestEndToEndKRelayTabFaults::serverKilled()
{
    sendtest::Boxes boxes;
    QVERIFY(openTabs(true));
    m_road.folder().killServers();
    QTest::qWait(500);
    for (const auto& apply : applies()) {
        qInfo("server killed: %s", qPrintable(apply.first));
        runApply(apply.second, 30000);
        if (QTest::currentTestFailed())
            return;
    }
    check("with the server killed, each tab's apply ended with one failure and the panels kept the operator's values");
}

QTEST_MAIN(TestEndToEndKRelayTabFaults)
#include "tst_e2e_krelay_tabfaults.moc"
