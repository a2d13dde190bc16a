// The property tabs' applies while a read of the device is still running:
// the rig's server is held (SIGSTOP) with a refresh queued, the operator
// changes a tab and applies, then the server goes on. The refresh puts the
// device's old values into the device's records first; what reaches the rig
// is still the operator's.

#include "KRelayTabsRoad.h"


#include <signal.h>
#include <unistd.h>

using namespace KRelayTabs;

namespace {

// Stops the rig's servers until released (or the end of the scope).
class HeldServer
{
public:
    // Only processes whose SIGSTOP succeeded are recorded, so held() means at least one server was
    // really stopped, and release() resumes just those.
    explicit HeldServer(const AdapterTest::ProgramFolder& folder)
    {
        for (const ProcessEntry& e : folder.servers()) {
            if (::kill(pid_t(e.pid), SIGSTOP) == 0)
                m_pids << e.pid;
        }
    }
    // Leaving the scope also resumes the servers when a failed QVERIFY returns from the test
    // early, so a failure does not leave them stopped.
    ~HeldServer() { release(); }
    bool held() const { return !m_pids.isEmpty(); }
    void release()
    {
        for (qint64 pid : qAsConst(m_pids))
            ::kill(pid_t(pid), SIGCONT);
        // The emptied list makes a second release(), such as the destructor's after an explicit
        // call, send no signal.
        m_pids.clear();
    }

private:
    QList<qint64> m_pids;
};

} // namespace

// Each data row pairs an act, which edits a tab, clicks apply and returns the expected bytes, with
// a read-back that fetches the rig's bytes. The one test body runs any such pair, so a further tab
// needs only a row.
class TestEndToEndKRelayEditWins : public QObject, protected Bench
{
    Q_OBJECT

private slots:
    // When this check fails, Qt Test runs none of the rows.
    void initTestCase() { QVERIFY(setUp()); }
    void cleanupTestCase() { tearDown(); }
    void editWinsOverARunningRead_data();
    void editWinsOverARunningRead();

private:
    using Act = std::function<QByteArray(TestEndToEndKRelayEditWins*)>; // the bytes expected on the rig
    // What the rig holds where the act's bytes are expected (length: theirs).
    using ReadBack = std::function<QByteArray(const TestEndToEndKRelayEditWins*, int)>;
    // Written by the input EDID act and read by its read-back, so the act must have run first.
    // Four bytes: width, then height, low byte first.
    QByteArray m_edidExpected;
    static ReadBack at(quint32 address)
    {
        // The address is captured by value because the function is stored in the row and called
        // long after at() has returned.
        return [address](const TestEndToEndKRelayEditWins* t, int length) { return t->rig(address, length); };
    }
    static QByteArray sizeBytes(int width, int height)
    {
        QByteArray b;
        // Low byte first: 1600 x 900 (0x0640, 0x0384) gives 40 06 84 03.
        for (int v : {width, height})
            b.append(char(v & 0xFF)).append(char(v >> 8));
        return b;
    }
    // The active size of an EDID's first detailed timing.
    static QByteArray timingSize(const QByteArray& edid)
    {
        // Byte 61 is the highest one read below. A shorter block gives an empty array, which
        // cannot equal a four-byte expected size.
        if (edid.size() < 62)
            return QByteArray();
        // Through quint8, since a plain char may be signed and a byte from 0x80 up would turn
        // negative and spoil the OR.
        const auto b = [&](int i) { return int(quint8(edid.at(i))); };
        // Bytes 56 and 59 hold the low eight bits, the upper halves of 58 and 61 the high four.
        // For 1280 x 720 (0x500, 0x2D0): 0x00 with 5 << 8, and 0xD0 with 2 << 8.
        return sizeBytes(b(56) | ((b(58) >> 4) << 8), b(59) | ((b(61) >> 4) << 8));
    }
};

// Spelled out because the alias Act is private to the class. Without the declaration the type
// cannot travel through a test data column.
Q_DECLARE_METATYPE(std::function<QByteArray(TestEndToEndKRelayEditWins*)>)
// Named: the debug build's meta-type check wants a normalized type name.
using EditWinsReadBack = std::function<QByteArray(const TestEndToEndKRelayEditWins*, int)>;
Q_DECLARE_METATYPE(EditWinsReadBack)

void TestEndToEndKRelayEditWins::editWinsOverARunningRead_data()
{
    using T = TestEndToEndKRelayEditWins;
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<ReadBack>("readBack");
    QTest::addColumn<Act>("act");
    QTest::newRow("colour") << QByteArray("krelay::BrowsePropertyColortWidget") << QStringLiteral("设置颜色")
                            << at(quint32(Colour + 1)) << Act([](T* t) {
                                   QWidget* p = t->showPage("krelay::BrowsePropertyColortWidget");
                                   // value(0) gives null for an empty list, so a missing box ends
                                   // in the "no control" answer the test body checks for.
                                   QSpinBox* contrast = p->findChildren<QSpinBox*>().value(0);
                                   if (!contrast)
                                       return QByteArray("no control");
                                   // Another value than the one shown (the device's): the held server
                                   // cannot be read now.
                                   const int value = contrast->value() == 73 ? 74 : 73;
                                   contrast->setValue(value);
                                   if (!clickText(p, QStringLiteral("应用")))
                                       return QByteArray("no control");
                                   // One byte, and its count is also the length the test reads
                                   // back.
                                   return QByteArray(1, char(value));
                               });
    QTest::newRow("splicing") << QByteArray("krelay::BrowsePropertyOutputWidget") << QStringLiteral("设置拼接参数")
                              << at(quint32(Block + 0x15)) << Act([](T* t) {
                                     QWidget* output = t->showPage("krelay::BrowsePropertyOutputWidget");
                                     auto* splice = byText<QAbstractButton>(output, QStringLiteral("拼接带载"));
                                     if (splice && !splice->isChecked())
                                         splice->click();
                                     QWidget* p = KRelayE2E::widgetOfClass(output, "krelay::SpliceShowWidget");
                                     auto* unequal = p ? byText<QAbstractButton>(p, QStringLiteral("不等分")) : nullptr;
                                     if (!unequal)
                                         return QByteArray("no control");
                                     unequal->click();
                                     const QList<QSpinBox*> s = p->findChildren<QSpinBox*>();
                                     const int values[] = {3840, 2160, 1600, 900, 480, 270};
                                     // Boxes 5 to 10 are used, so the tab must hold at least
                                     // eleven spin boxes in this order; at() does not tolerate a
                                     // missing one.
                                     for (int i = 0; i < 6; ++i)
                                         s.at(5 + i)->setValue(values[i]);
                                     // The expected block is this byte and six 16-bit words, 13
                                     // bytes from Block + 0x15.
                                     QByteArray expected(1, char(1));
                                     for (int i = 0; i < 6; ++i) {
                                         // Taken from the box, not from values[], because a spin
                                         // box clamps what it is given to its range. 3840 (0x0F00)
                                         // becomes 00 0F.
                                         const int v = s.at(5 + i)->value();
                                         expected.append(char(v & 0xFF)).append(char(v >> 8));
                                     }
                                     byText<QAbstractButton>(p, QStringLiteral("应用"))->click();
                                     return expected;
                                 });
    QTest::newRow("main picture scaling")
        << QByteArray("krelay::BrowsePropertyOutputWidget") << QStringLiteral("设置主画面参数")
        << at(quint32(Block + 0x00)) << Act([](T* t) {
               QWidget* p = KRelayE2E::widgetOfClass(t->showPage("krelay::BrowsePropertyOutputWidget"),
                                                     "krelay::OutPutMainScreenWidget");
               // The || stops at the first missing button, so apply is not clicked unless the
               // scaling mode was.
               if (!clickText(p, QStringLiteral("自动全屏缩放")) || !clickText(p, QStringLiteral("应用")))
                   return QByteArray("no control");
               return QByteArray(1, char(2));
           });
    QTest::newRow("rename") << QByteArray("krelay::BrowsePropertyPriviewWidget") << QStringLiteral("设备重命名")
                            << at(quint32(NameBlock)) << Act([](T* t) {
                                   QWidget* p = t->showPage("krelay::BrowsePropertyPriviewWidget");
                                   QList<QLineEdit*> edits
                                       = p->findChildren<QLineEdit*>(QStringLiteral("LineEditWithUnderLine"));
                                   if (edits.size() < 2)
                                       return QByteArray("no control");
                                   // Latin and Chinese characters together give both zero and
                                   // non-zero high bytes.
                                   const QString name = QStringLiteral("CD右屏");
                                   edits.at(1)->setText(name);
                                   byText<QAbstractButton>(p, QStringLiteral("更改"))->click();
                                   QByteArray bytes;
                                   // UTF-16 units, low byte first: C is 43 00 and 右 (U+53F3) is F3
                                   // 53, eight bytes for the four characters.
                                   for (QChar c : name)
                                       bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
                                   return bytes;
                               });
    // The input's EDID: the size edited in the custom timing, read back
    // from the rig's EDID bank the write reached (the selected source's, or
    // one of its links').
    QTest::newRow("input EDID") << QByteArray("krelay::BrowsePropertyInputWidget") << QStringLiteral("设置EDID")
                                << ReadBack([](const T* t, int) {
                                       // All 256 banks are fetched in one read and cut up locally;
                                       // the length argument is not needed here.
                                       const QByteArray banks
                                           = t->rig(RigEdidBanks::bankAddress(0), 256 * RigEdidBanks::Size);
                                       for (int bank = 0; bank < 256; ++bank) {
                                           const QByteArray size
                                               = timingSize(banks.mid(bank * RigEdidBanks::Size, RigEdidBanks::Size));
                                           if (size == t->m_edidExpected)
                                               return size;
                                       }
                                       // No bank matched: the size in the selected bank is
                                       // returned, so the failing comparison shows what the device
                                       // holds there. An empty selector read falls back to bank 0.
                                       const QByteArray selector = t->rig(RigEdidBanks::Selector, 1);
                                       const int selected = selector.isEmpty() ? 0 : quint8(selector.at(0));
                                       return timingSize(banks.mid(selected * RigEdidBanks::Size, RigEdidBanks::Size));
                                   })
                                << Act([](T* t) {
                                       QWidget* input = t->showPage("krelay::BrowsePropertyInputWidget");
                                       auto* custom = byText<QAbstractButton>(input, QStringLiteral("自定义"));
                                       QWidget* editor = KRelayE2E::widgetOfClass(input, "krelay::CustomWidget");
                                       if (!custom || !editor)
                                           return QByteArray("no control");
                                       if (!custom->isChecked())
                                           custom->click();
                                       const QList<QSpinBox*> size = editor->findChildren<QSpinBox*>();
                                       if (size.size() < 2)
                                           return QByteArray("no control");
                                       // Another size than the one shown (the device's).
                                       const bool hd = size.at(0)->value() == 1280;
                                       size.at(0)->setValue(hd ? 1600 : 1280);
                                       // setValue() does not emit editingFinished, which a user's
                                       // typing would, so it is sent by hand after each value.
                                       emit size.at(0)->editingFinished();
                                       size.at(1)->setValue(hd ? 900 : 720);
                                       emit size.at(1)->editingFinished();
                                       QAbstractButton* apply = nullptr;
                                       for (QAbstractButton* b : input->findChildren<QAbstractButton*>()) {
                                           // The editor's own descendants are skipped, so a button
                                           // with the same text inside it is not taken for the
                                           // tab's apply.
                                           if (b->text() == QStringLiteral("应用") && !editor->isAncestorOf(b))
                                               apply = b;
                                       }
                                       if (!apply)
                                           return QByteArray("no control");
                                       apply->click();
                                       // Read from the boxes after any clamping, and kept for the
                                       // read-back, which searches the banks for it.
                                       t->m_edidExpected = sizeBytes(size.at(0)->value(), size.at(1)->value());
                                       return t->m_edidExpected;
                                   });
}

void TestEndToEndKRelayEditWins::editWinsOverARunningRead()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, label);
    QFETCH(ReadBack, readBack);
    QFETCH(Act, act);
    // The log keeps the entries of earlier rows, so these counts are taken before anything is
    // triggered and later checks wait for them to rise.
    const int refreshes = results(QStringLiteral("刷新设备"));
    const int started = KRelayE2E::Road::userLog().count(QStringLiteral("operation=正在刷新设备"));
    const int before = results(label);
    QVERIFY(showPage(page.constData()));
    // The row before is over before the server is held.
    QVERIFY(m_rest.wait());
    // The held requests must not time out while the operator edits.
    QVERIFY(m_road.scalePluginTime(1.0));
    QByteArray expected;
    {
        HeldServer held(m_road.folder());
        // Without a stopped server the refresh could finish before the edit, and the row would
        // prove nothing.
        QVERIFY(held.held());
        // The refresh is asked for before the edit, so its read of the old values is pending when
        // the operator applies.
        QVERIFY(m_road.invoke("slot_refreshMainForm"));
        expected = act(this);
        QVERIFY2(expected != "no control", "the control is on its tab");
        // The refresh under way, nothing of it come back yet.
        QTRY_VERIFY_WITH_TIMEOUT(KRelayE2E::Road::userLog().count(QStringLiteral("operation=正在刷新设备")) > started,
                                 sendtest::Bound);
        // Still no refresh result: the edit and its apply both fell within the running read. The
        // servers go on at the end of this scope.
        QCOMPARE(results(QStringLiteral("刷新设备")), refreshes);
    }
    m_road.scalePluginTime(0.05);
    QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("刷新设备")) > refreshes, sendtest::Bound);
    // The refresh's result has come by now, so the apply is judged after the old values were read.
    QTRY_VERIFY2_WITH_TIMEOUT(results(label) > before, qPrintable(m_road.statusText()), sendtest::Bound);
    QVERIFY2(lastResult(label).contains(QStringLiteral("成功")), qPrintable(lastResult(label)));
    // The success text alone is not enough; the rig's own bytes must be the operator's. Hex keeps
    // a mismatch readable.
    QCOMPARE(readBack(this, expected.size()).toHex(), expected.toHex());
}

QTEST_MAIN(TestEndToEndKRelayEditWins)
#include "tst_e2e_krelay_editwins.moc"
