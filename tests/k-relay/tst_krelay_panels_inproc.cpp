// The property pane and the PIP page over the video-processor rig in this
// process, driven as the operator drives them and checked in the rig's whole
// state: every box of the input timing editor reaches the processor's EDID,
// and shows what the EDID then carries; a size typed into the Output tab is
// one undo step of the canvas, so that Undo and Apply send a size somebody
// entered; the main picture's Apply writes the main picture alone, and "apply
// to all sources" is written as the operator ticks or unticks it; the second
// picture's crop, switched on, shows and sends the processor's crop, and its
// boxes take no number the processor cannot hold.

#include "fixtures/KRelayInProcessRig.h"
#include "fixtures/RigStateDiff.h"

#include "BrowsePropertyInputWidget.h"
#include "BrowsePropertyOutputWidget.h"
#include "BrowseViewPipBtnWidget.h"
#include "CustomWidget.h"
#include "InputMoreWidget.h"
#include "KRelayEdidCodec.h"
#include "OutPutCustomWidget.h"
#include "OutPutMainScreenWidget.h"
#include "OutPutSecondScreenWidget.h"
#include "RectItem.h"
#include "RigEdidBanks.h"
#include "SourceScene.h"

#include "CheckBoxEx.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "SpinBoxEx.h"

#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>

using namespace krelay;
using KRelayInProcess::typeInto;

namespace {

constexpr quint32 Block = 0x02200000;
constexpr quint32 ApplyAll = Block + 0x2A;
constexpr quint32 Window = Block + 0x0D; // width, height, x, y: 16 bits each
constexpr int Dvi = 0x10;

QString space(const QString& port)
{
    return RigTarget::deviceSpace(port, 0).toString();
}

QByteArray words(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
    return b;
}

// The detailed timing the processor announces for a source.
KRelayEdidCodec::DetailedTiming announced(const RigStateDiff::Snapshot& state, const QString& port, int source)
{
    KRelayEdidCodec::DetailedTiming t;
    KRelayEdidCodec::decodeTiming(RigEdidBanks::bank(state.stores.value(space(port)), source), &t);
    return t;
}

QString timingText(const KRelayEdidCodec::DetailedTiming& t)
{
    return QStringLiteral("%1x%2 blank %3/%4 porch %5/%6 sync %7/%8 polarity %9/%10 clock %11")
        .arg(t.width)
        .arg(t.height)
        .arg(t.hBlank)
        .arg(t.vBlank)
        .arg(t.hFrontPorch)
        .arg(t.vFrontPorch)
        .arg(t.hSync)
        .arg(t.vSync)
        .arg(t.hPolarity ? QLatin1Char('+') : QLatin1Char('-'))
        .arg(t.vPolarity ? QLatin1Char('+') : QLatin1Char('-'))
        .arg(t.clockWord);
}

} // namespace

class tst_krelay_panels_inproc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void timingEditorReachesTheEdid_data();
    void timingEditorReachesTheEdid();
    void typedSizeIsOneUndoStep();
    void mainApplyWritesTheMainPictureAlone_data();
    void mainApplyWritesTheMainPictureAlone();
    void secondPictureCropIsTheDevices();

private:
    KRelayInProcess::Road m_road;
};

void tst_krelay_panels_inproc::initTestCase()
{
    QVERIFY2(m_road.setUp(KRelayInProcess::krelayRig()), qPrintable(m_road.why()));
}

void tst_krelay_panels_inproc::cleanupTestCase()
{
    m_road.tearDown();
}

void tst_krelay_panels_inproc::timingEditorReachesTheEdid_data()
{
    QTest::addColumn<int>("row"); // the editor's rows top to bottom; 6 and 7 the polarities' "-"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown"); // what the box shows once typed, and the EDID must carry
    QTest::newRow("horizontal front porch") << 0 << "100" << 100;
    QTest::newRow("horizontal blanking") << 1 << "200" << 200;
    QTest::newRow("horizontal sync") << 2 << "40" << 40;
    QTest::newRow("vertical front porch") << 3 << "8" << 8;
    QTest::newRow("vertical blanking") << 4 << "30" << 30;
    QTest::newRow("vertical sync") << 5 << "6" << 6;
    // The descriptor carries 10 bits of horizontal sync and 6 of vertical
    // porch: what does not fit is not taken.
    QTest::newRow("horizontal sync beyond its field") << 2 << "2000" << 200;
    QTest::newRow("vertical front porch beyond its field") << 3 << "100" << 10;
    QTest::newRow("horizontal polarity") << 6 << QString() << 0;
    QTest::newRow("vertical polarity") << 7 << QString() << 0;
}

void tst_krelay_panels_inproc::timingEditorReachesTheEdid()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, shown);
    const QString port = QStringLiteral("COM9");
    DeviceSendCardParas* device = m_road.paras(port);
    QVERIFY(m_road.refresh(device));
    KRelayInProcess::Window window;
    QVERIFY(window.open());
    window.choose(m_road.handle(device));
    QVERIFY(window.showTab(BrowsePropertyWidget::Input));
    BrowsePropertyInputWidget* input = window.pane()->inputWidget();
    QCOMPARE(input->currentSource(), Dvi);
    input->customRadio()->click();
    QToolButton* more = nullptr;
    for (QToolButton* b : input->customWidget()->findChildren<QToolButton*>())
        more = b->text() == QStringLiteral("更多") ? b : more;
    QVERIFY(more);
    more->click();
    InputMoreWidget* editor = input->customWidget()->timingRows();
    QVERIFY(editor->isVisible());

    const RigStateDiff::Snapshot before = RigStateDiff::take(*m_road.rig());
    KRelayEdidCodec::DetailedTiming want = announced(before, port, Dvi);
    QCOMPARE(want.width, 1920);
    if (row < InputMoreWidget::FieldCount) {
        SpinBoxEx* box = editor->spinBox(InputMoreWidget::Field(row));
        QVERIFY(box->isVisible());
        typeInto(box, typed);
        QCOMPARE(box->value(), shown);
        int* fields[] = {&want.hFrontPorch, &want.hBlank, &want.hSync, &want.vFrontPorch, &want.vBlank, &want.vSync};
        *fields[row] = shown;
    } else {
        const bool horizontal = row == InputMoreWidget::FieldCount;
        QTest::mouseClick(editor->polarity(horizontal, false), Qt::LeftButton);
        (horizontal ? want.hPolarity : want.vPolarity) = false;
    }
    // The refresh rate stays: the clock follows the totals.
    want.clockWord = (want.width + want.hBlank) * (want.height + want.vBlank) * 60 / 10000;
    m_road.clearReports();
    QTest::mouseClick(input->applyButton(), Qt::LeftButton);
    QVERIFY(m_road.settle());
    QCOMPARE(m_road.finalTags(), QList<enum_TagApply>{Tag_SetEDID});
    QVERIFY2(m_road.reports().last().m_bSuccess, qPrintable(m_road.reports().last().m_strMessage));

    const RigStateDiff::Snapshot after = RigStateDiff::take(*m_road.rig());
    QCOMPARE(timingText(announced(after, port, Dvi)), timingText(want));
    // Nothing but the source's EDID: the window, the banks of the source and
    // its links, their presence.
    RigStateDiff::Expect expect;
    expect.must(space(port), RigEdidBanks::Window + 54, 18)
        .may(space(port), RigEdidBanks::Window, RigEdidBanks::Size)
        .may(space(port), RigEdidBanks::bankAddress(Dvi), RigEdidBanks::Size * (RigEdidBanks::LinksPerSource + 1))
        .may(space(port), RigEdidBanks::PresenceTable + Dvi, RigEdidBanks::LinksPerSource + 1);
    const QString why = RigStateDiff::check(before, after, expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void tst_krelay_panels_inproc::typedSizeIsOneUndoStep()
{
    const QString port = QStringLiteral("COM9");
    DeviceSendCardParas* device = m_road.paras(port);
    QVERIFY(m_road.refresh(device));
    KRelayInProcess::Window window;
    QVERIFY(window.open());
    window.choose(m_road.handle(device));
    QVERIFY(window.showTab(BrowsePropertyWidget::Output));
    OutPutMainScreenWidget* main = window.pane()->outputWidget()->mainScreenWidget();
    QTest::mouseClick(main->modeRadio(OutPutMainScreenWidget::ScalingCustom), Qt::LeftButton);
    auto* custom = main->findChild<OutPutCustomWidget*>();
    QVERIFY(custom && custom->isVisible());
    QCOMPARE(m_road.rig()->peek(RigTarget::deviceSpace(port, 0), Window, 8), words({1920, 1080, 0, 0}));
    QCOMPARE(custom->widthBox()->value(), 1920);
    QCOMPARE(custom->heightBox()->value(), 1080);
    BrowseViewPipWidget* canvas = window.canvas();
    const int steps = canvas->scene()->undoStack()->count();

    typeInto(custom->widthBox(), QStringLiteral("1280"), Qt::Key_Tab);
    typeInto(custom->heightBox(), QStringLiteral("720"));
    QCOMPARE(canvas->mainItem()->width(), 1280.0);
    QCOMPARE(canvas->mainItem()->height(), 720.0);
    QCOMPARE(canvas->scene()->undoStack()->count(), steps + 2);
    QTest::mouseClick(main->applyButton(), Qt::LeftButton);
    QVERIFY(m_road.settle());
    QCOMPARE(m_road.rig()->peek(RigTarget::deviceSpace(port, 0), Window, 8), words({1280, 720, 0, 0}));

    // Undo takes back the last entry whole: the height as it was before it.
    QPushButton* undo = canvas->toolBar()->button(BrowseViewPipBtnWidget::Undo);
    QVERIFY(undo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(custom->widthBox()->value(), 1280);
    QCOMPARE(custom->heightBox()->value(), 1080);
    QCOMPARE(canvas->mainItem()->height(), 1080.0);
    RigStateDiff::Snapshot before = RigStateDiff::take(*m_road.rig());
    QTest::mouseClick(main->applyButton(), Qt::LeftButton);
    QVERIFY(m_road.settle());
    RigStateDiff::Expect height;
    height.must(space(port), Window + 2, 2);
    QString why = RigStateDiff::check(before, RigStateDiff::take(*m_road.rig()), height);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(m_road.rig()->peek(RigTarget::deviceSpace(port, 0), Window, 8), words({1280, 1080, 0, 0}));

    // And the entry before it: the width.
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(custom->widthBox()->value(), 1920);
    QCOMPARE(custom->heightBox()->value(), 1080);
    before = RigStateDiff::take(*m_road.rig());
    QTest::mouseClick(main->applyButton(), Qt::LeftButton);
    QVERIFY(m_road.settle());
    RigStateDiff::Expect width;
    width.must(space(port), Window, 2);
    why = RigStateDiff::check(before, RigStateDiff::take(*m_road.rig()), width);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void tst_krelay_panels_inproc::mainApplyWritesTheMainPictureAlone_data()
{
    QTest::addColumn<bool>("deviceApplies"); // the device's "apply to all sources" before
    QTest::addColumn<bool>("clickBox"); // the operator clicks the box
    QTest::addColumn<bool>("pressApply"); // the operator chooses full screen and applies
    QTest::addColumn<bool>("deviceAppliesAfter");
    QTest::addColumn<QList<int>>("reports"); // the operations that end, in order
    QTest::newRow("unticked, Apply") << false << false << true << false << QList<int>{Tag_SetScalingParas};
    QTest::newRow("ticked, Apply") << true << false << true << true << QList<int>{Tag_SetScalingParas};
    QTest::newRow("ticking the box") << false << true << false << true << QList<int>{Tag_SetScalingParasToOthers};
    QTest::newRow("unticking the box") << true << true << false << false << QList<int>{Tag_SetScalingParasToOthers};
}

void tst_krelay_panels_inproc::mainApplyWritesTheMainPictureAlone()
{
    QFETCH(bool, deviceApplies);
    QFETCH(bool, clickBox);
    QFETCH(bool, pressApply);
    QFETCH(bool, deviceAppliesAfter);
    QFETCH(QList<int>, reports);
    // The model whose main picture offers "apply to all sources".
    const QString port = QStringLiteral("COM8");
    const RigTarget target = RigTarget::deviceSpace(port, 0);
    QVERIFY(m_road.rig()->poke(target, Block, QByteArray(1, '\x01')));
    QVERIFY(m_road.rig()->poke(target, ApplyAll, QByteArray(1, deviceApplies ? '\x01' : '\x00')));
    DeviceSendCardParas* device = m_road.paras(port);
    QVERIFY(m_road.refresh(device));
    KRelayInProcess::Window window;
    QVERIFY(window.open());
    window.choose(m_road.handle(device));
    QVERIFY(window.showTab(BrowsePropertyWidget::Output));
    OutPutMainScreenWidget* main = window.pane()->outputWidget()->mainScreenWidget();
    QVERIFY(main->applyAllBox()->isVisible());
    QCOMPARE(main->applyAllBox()->isChecked(), deviceApplies);

    const RigStateDiff::Snapshot before = RigStateDiff::take(*m_road.rig());
    m_road.rig()->clearLog();
    m_road.clearReports();
    if (clickBox)
        QTest::mouseClick(main->applyAllBox(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, main->applyAllBox()->height() / 2));
    if (pressApply) {
        QTest::mouseClick(main->modeRadio(OutPutMainScreenWidget::ScalingFull), Qt::LeftButton);
        QTest::mouseClick(main->applyButton(), Qt::LeftButton);
    }
    QVERIFY(m_road.settle());
    QList<int> ended;
    for (enum_TagApply tag : m_road.finalTags())
        ended << int(tag);
    QCOMPARE(ended, reports);
    for (const ST_OperationRes& r : m_road.reports())
        QVERIFY2(r.m_bSuccess, qPrintable(r.m_strMessage));
    int writesOfTheBox = 0;
    for (const RigLogEntry& e : m_road.rig()->log())
        writesOfTheBox += e.request.isWrite() && e.request.address == ApplyAll ? 1 : 0;
    QCOMPARE(writesOfTheBox, clickBox ? 1 : 0);

    RigStateDiff::Expect expect;
    if (pressApply)
        expect.must(space(port), Block, 1).may(space(port), Block + 1, 0x28);
    if (deviceApplies != deviceAppliesAfter)
        expect.must(space(port), ApplyAll, 1);
    const QString why = RigStateDiff::check(before, RigStateDiff::take(*m_road.rig()), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(m_road.rig()->peek(target, ApplyAll, 1), QByteArray(1, deviceAppliesAfter ? '\x01' : '\x00'));
}

void tst_krelay_panels_inproc::secondPictureCropIsTheDevices()
{
    // The second picture shown, its crop off but kept by the processor.
    const QString port = QStringLiteral("COM8");
    const RigTarget target = RigTarget::deviceSpace(port, 0);
    QVERIFY(m_road.rig()->poke(target, Block + 0x30, QByteArray(1, '\x01')));
    QVERIFY(m_road.rig()->poke(target, Block + 0x3B, QByteArray(1, '\x00') + words({640, 360, 100, 50})));
    DeviceSendCardParas* device = m_road.paras(port);
    // Another processor shown first: what the boxes keep of it must not go out.
    DeviceSendCardParas* other = m_road.paras(QStringLiteral("COM7"));
    QVERIFY(m_road.refresh(other));
    KRelayInProcess::Window window;
    QVERIFY(window.open());
    window.choose(m_road.handle(other));
    QVERIFY(m_road.refresh(device));
    window.choose(m_road.handle(device));
    QVERIFY(window.showTab(BrowsePropertyWidget::Output));
    OutPutSecondScreenWidget* second = window.pane()->outputWidget()->secondScreenWidget();
    QVERIFY(second->isVisible());
    QVERIFY(!second->cutSwitch()->isChecked());

    QTest::mouseClick(second->cutSwitch(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, second->cutSwitch()->height() / 2));
    QVERIFY(second->cutXBox()->isVisible());
    QCOMPARE(QList<int>({second->cutWidthBox()->value(), second->cutHeightBox()->value(), second->cutXBox()->value(),
                         second->cutYBox()->value()}),
             QList<int>({640, 360, 100, 50}));
    RigStateDiff::Snapshot before = RigStateDiff::take(*m_road.rig());
    QTest::mouseClick(second->applyButton(), Qt::LeftButton);
    QVERIFY(m_road.settle());
    RigStateDiff::Expect cropOn;
    cropOn.must(space(port), Block + 0x3B, 1);
    QString why = RigStateDiff::check(before, RigStateDiff::take(*m_road.rig()), cropOn);
    QVERIFY2(why.isEmpty(), qPrintable(why));

    // A crop offset is 16 bits: a longer number is not taken.
    QVERIFY(second->cutXBox()->maximum() <= 0xFFFF);
    typeInto(second->cutXBox(), QStringLiteral("99999"));
    const int shown = second->cutXBox()->value();
    before = RigStateDiff::take(*m_road.rig());
    QTest::mouseClick(second->applyButton(), Qt::LeftButton);
    QVERIFY(m_road.settle());
    QCOMPARE(m_road.rig()->peek(target, Block + 0x40, 2), words({shown}));
    RigStateDiff::Expect offset;
    offset.may(space(port), Block + 0x40, 2);
    why = RigStateDiff::check(before, RigStateDiff::take(*m_road.rig()), offset);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

QTEST_MAIN(tst_krelay_panels_inproc)
#include "tst_krelay_panels_inproc.moc"
