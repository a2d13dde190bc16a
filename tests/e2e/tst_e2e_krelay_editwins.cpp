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

} // namespace

class TestEndToEndKRelayEditWins : public QObject, protected Bench
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(setUp()); }
    void cleanupTestCase() { tearDown(); }
    void editWinsOverARunningRead_data();
    void editWinsOverARunningRead();

private:
    using Act = std::function<QByteArray(TestEndToEndKRelayEditWins*)>; // the bytes expected at the address
};

Q_DECLARE_METATYPE(std::function<QByteArray(TestEndToEndKRelayEditWins*)>)

void TestEndToEndKRelayEditWins::editWinsOverARunningRead_data()
{
    using T = TestEndToEndKRelayEditWins;
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<Act>("act");
    QTest::newRow("colour") << QByteArray("BrowsePropertyColortWidget") << QStringLiteral("设置颜色") << quint32(Colour + 1) << Act([](T* t) {
        QWidget* p = t->showPage("BrowsePropertyColortWidget");
        QSpinBox* contrast = p->findChildren<QSpinBox*>().value(0);
        if (!contrast)
            return QByteArray("no control");
        // Another value than the one shown (the device's): the held server
        // cannot be read now.
        const int value = contrast->value() == 73 ? 74 : 73;
        contrast->setValue(value);
        if (!clickText(p, QStringLiteral("应用")))
            return QByteArray("no control");
        return QByteArray(1, char(value));
    });
    QTest::newRow("splicing") << QByteArray("BrowsePropertyOutputWidget") << QStringLiteral("设置拼接参数") << quint32(Block + 0x15) << Act([](T* t) {
        QWidget* output = t->showPage("BrowsePropertyOutputWidget");
        auto* splice = byText<QAbstractButton>(output, QStringLiteral("拼接带载"));
        if (splice && !splice->isChecked())
            splice->click();
        QWidget* p = KRelayE2E::widgetOfClass(output, "SpliceShowWidget");
        auto* unequal = p ? byText<QAbstractButton>(p, QStringLiteral("不等分")) : nullptr;
        if (!unequal)
            return QByteArray("no control");
        unequal->click();
        const QList<QSpinBox*> s = p->findChildren<QSpinBox*>();
        const int values[] = {3840, 2160, 1600, 900, 480, 270};
        for (int i = 0; i < 6; ++i)
            s.at(5 + i)->setValue(values[i]);
        QByteArray expected(1, char(1));
        for (int i = 0; i < 6; ++i) {
            const int v = s.at(5 + i)->value();
            expected.append(char(v & 0xFF)).append(char(v >> 8));
        }
        byText<QAbstractButton>(p, QStringLiteral("应用"))->click();
        return expected;
    });
    QTest::newRow("main picture scaling") << QByteArray("BrowsePropertyOutputWidget") << QStringLiteral("设置主画面参数") << quint32(Block + 0x00) << Act([](T* t) {
        QWidget* p = KRelayE2E::widgetOfClass(t->showPage("BrowsePropertyOutputWidget"), "OutPutMainScreenWidget");
        if (!clickText(p, QStringLiteral("自动全屏缩放")) || !clickText(p, QStringLiteral("应用")))
            return QByteArray("no control");
        return QByteArray(1, char(2));
    });
    QTest::newRow("rename") << QByteArray("BrowsePropertyPriviewWidget") << QStringLiteral("设备重命名") << quint32(NameBlock) << Act([](T* t) {
        QWidget* p = t->showPage("BrowsePropertyPriviewWidget");
        QList<QLineEdit*> edits = p->findChildren<QLineEdit*>(QStringLiteral("LineEditWithUnderLine"));
        if (edits.size() < 2)
            return QByteArray("no control");
        const QString name = QStringLiteral("CD右屏");
        edits.at(1)->setText(name);
        byText<QAbstractButton>(p, QStringLiteral("更改"))->click();
        QByteArray bytes;
        for (QChar c : name)
            bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        return bytes;
    });
}

void TestEndToEndKRelayEditWins::editWinsOverARunningRead()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, label);
    QFETCH(quint32, address);
    QFETCH(Act, act);
    const int refreshes = results(QStringLiteral("刷新设备"));
    const int before = results(label);
    QVERIFY(showPage(page.constData()));
    QTest::qWait(200);
    // The held requests must not time out while the operator edits.
    QVERIFY(m_road.scalePluginTime(1.0));
    QByteArray expected;
    {
        HeldServer held(m_road.folder());
        QVERIFY(held.held());
        QVERIFY(m_road.invoke("slot_refreshMainForm"));
        expected = act(this);
        QVERIFY2(expected != "no control", "the control is on its tab");
        // Nothing of the refresh has come back yet.
        QTest::qWait(100);
        QCOMPARE(results(QStringLiteral("刷新设备")), refreshes);
    }
    m_road.scalePluginTime(0.05);
    QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("刷新设备")) > refreshes, 20000);
    QTRY_VERIFY2_WITH_TIMEOUT(results(label) > before, qPrintable(m_road.statusText()), 20000);
    QVERIFY2(lastResult(label).contains(QStringLiteral("成功")), qPrintable(lastResult(label)));
    QCOMPARE(rig(address, expected.size()).toHex(), expected.toHex());
}

QTEST_MAIN(TestEndToEndKRelayEditWins)
#include "tst_e2e_krelay_editwins.moc"
