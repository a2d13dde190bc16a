// The plug-in's lower pane as a user drives it from the main program, read
// back in the rig: the picture-control writes, five fast-forward clicks, the
// front USB port and a preset slot dragged onto the save target and onto
// the bin. The plug-in is reached through its widgets' meta-objects only.

#include "KRelayTestSupport.h"

#include "CabinetButton.h"

#include <QDropEvent>
#include <QMimeData>

namespace {

void check(const char* what)
{
    qInfo("check: %s", what);
}

constexpr quint32 Block = 0x02200000;

QWidget* byClass(QWidget* top, const char* className)
{
    for (QWidget* w : top ? top->findChildren<QWidget*>() : QList<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), className) == 0)
            return w;
    }
    return nullptr;
}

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

// The values the rig was given at one address of COM5's first device, in order.
QList<int> writesAt(quint32 address)
{
    QList<int> out;
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.portName == QLatin1String("COM5") && e.request.desAddr == 0 && e.request.address == address
            && e.request.data.size() == 1)
            out << quint8(e.request.data.at(0));
    }
    return out;
}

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

} // namespace

class TestEndToEndKRelayDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lowerPaneReachesTheRig();

private:
    KRelayE2E::Road m_road;
};

void TestEndToEndKRelayDevices::initTestCase()
{
    QVERIFY(m_road.setUp(KRelayE2E::devicesRigText()));
}

void TestEndToEndKRelayDevices::cleanupTestCase()
{
    m_road.tearDown();
}

void TestEndToEndKRelayDevices::lowerPaneReachesTheRig()
{
    MainWindow* w = m_road.design(true);
    QVERIFY(w);
    QVERIFY(m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0));
    QVERIFY(m_road.scalePluginTime(0.05));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.selectedDevice().isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), 20000);
    QWidget* top = m_road.pluginWindow();
    QWidget* control = byClass(top, "BrowseInfoConrtolWidget");
    QWidget* presets = byClass(top, "BrowseInfoTemplateWidget");
    QVERIFY(control && presets);
    QTRY_VERIFY_WITH_TIMEOUT(control->isEnabled() && presets->isEnabled(), 20000);
    check("the lower pane follows the device the plug-in selected");

    AdapterTest::requestLog(true);
    for (const char* tip : {"画面黑屏", "画面冻结", "正常显示"}) {
        QToolButton* button = byTip(control, QString::fromUtf8(tip));
        QVERIFY2(button, tip);
        button->click();
    }
    // This model takes the older form: the receiving cards' kill (0x02000100)
    // and lock (0x02000102) registers.
    QTRY_COMPARE_WITH_TIMEOUT(writesAt(0x02000100), QList<int>({0xFF, 0, 0}), 20000);
    QCOMPARE(writesAt(0x02000102), QList<int>({0, 0xFF, 0}));
    check("blank, freeze and normal reached the rig in this order (kill, lock, both off)");

    QToolButton* fastForward = byTip(control, QString::fromUtf8("快进"));
    QVERIFY(fastForward);
    QStringList tips;
    for (int i = 0; i < 5; ++i) {
        fastForward->click();
        tips << fastForward->toolTip();
    }
    QCOMPARE(tips, QStringList({QString::fromUtf8("快进X2"), QString::fromUtf8("快进X4"), QString::fromUtf8("快进X8"),
                                QString::fromUtf8("快进X16"), QString::fromUtf8("快进")}));
    QTRY_COMPARE_WITH_TIMEOUT(writesAt(Block + 0x100), QList<int>({3, 3, 3, 3, 3}), 20000);
    QCOMPARE(quint8(AdapterTest::peek(m_road.folder(), RigTarget::deviceSpace(QStringLiteral("COM5"), 0),
                                      Block + 0x101, 1)
                        .at(0)),
             quint8(3));
    check("five fast-forward clicks wrote 3 five times; the rig plays fast");

    QToolButton* front = byText(control, QString::fromUtf8("前USB"));
    QVERIFY(front);
    front->click();
    QTRY_COMPARE_WITH_TIMEOUT(writesAt(Block + 0x115), QList<int>({1}), 20000);
    check("前USB wrote 1 at 0x02200115");

    QWidget* save = byClass(presets, "BrowseInfoTemplateLeftSave");
    QWidget* bin = byClass(presets, "BrowseInfoTemplateLeftDelete");
    QVERIFY(save && bin);
    const RigTarget vp = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    dropSlot(save, QStringLiteral("3"));
    QTRY_COMPARE_WITH_TIMEOUT(writesAt(Block + 0x71), QList<int>({2}), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(quint8(AdapterTest::peek(m_road.folder(), vp, Block + 0x78, 1).at(0)) & 0x04, 20000);
    QList<CabinetButton*> slotButtons;
    for (QToolButton* b : presets->findChildren<QToolButton*>()) {
        if (qstrcmp(b->metaObject()->className(), "CabinetButton") == 0)
            slotButtons << static_cast<CabinetButton*>(b);
    }
    QCOMPARE(slotButtons.size(), 16);
    QTRY_VERIFY_WITH_TIMEOUT(slotButtons.at(2)->styleSheet().contains(QStringLiteral("template_normal")), 20000);
    check("slot 3 dropped on save set the rig's presence bit of index 2 and took the preset look");
    dropSlot(bin, QStringLiteral("3"));
    QTRY_VERIFY_WITH_TIMEOUT(!(quint8(AdapterTest::peek(m_road.folder(), vp, Block + 0x78, 1).at(0)) & 0x04), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!slotButtons.at(2)->styleSheet().contains(QStringLiteral("template_normal")), 20000);
    check("the bin cleared it again");
}

QTEST_MAIN(TestEndToEndKRelayDevices)
#include "tst_e2e_krelay_devices.moc"
