// The plug-in's roads to a video processor, each driven as the operator
// drives it over the rig in this process and checked in the rig's whole
// state (every device and card, RAM and flash): selecting a processor reads
// it and leaves it exactly as it was; every tab, pane and tool that writes
// changes exactly the chosen fields of exactly the chosen processor (and its
// cards where the road is meant to reach them), nothing on the other
// processors or their cards, and reports how it went.

#include "fixtures/KRelayInProcessRig.h"
#include "fixtures/RigStateDiff.h"

#include "BrowseBackupWidget.h"
#include "BrowseFnKeysWidget.h"
#include "BrowseInfoConrtolWidget.h"
#include "BrowseInfoTemplateDialogs.h"
#include "BrowseInfoTemplateWidget.h"
#include "BrowseInfoWidget.h"
#include "BrowseMirrorFlipWidget.h"
#include "BrowsePropertyAudioWidget.h"
#include "BrowsePropertyColortWidget.h"
#include "BrowsePropertyInputWidget.h"
#include "BrowsePropertyOutputWidget.h"
#include "BrowsePropertyPriviewWidget.h"
#include "BrowsePropertySystemWidget.h"
#include "BrowseRestoreWidget.h"
#include "BrowseSourceWidget.h"
#include "BrowseTestWidget.h"
#include "BrowseThresholdWidget.h"
#include "BrowseViewPipBtnWidget.h"
#include "CustomWidget.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "OutPutCustomWidget.h"
#include "OutPutMainScreenWidget.h"
#include "OutPutSecondScreenWidget.h"
#include "PreinstallWidget.h"
#include "RigEdidBanks.h"
#include "SourceTypeDisplay.h"
#include "SpliceShowWidget.h"
#include "controlParas.h"
#include "inputParas.h"

#include "CabinetButton.h"
#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "DoubleSpinBoxEx.h"
#include "LineEditEx.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"
#include "TableWidgetEx.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include <functional>

using namespace krelay;
using KRelayInProcess::typeInto;

namespace {

// Base address for most rows, which add a field's offset to it: Block + 0x2D is 0x0220002D. Fields
// written outside this range appear in the rows with their full address.
constexpr quint32 Block = 0x02200000;
// Base for the colour row, which writes one byte at Colour + 1, that is 0x13050002.
constexpr quint32 Colour = 0x13050001;

// Turns a port and an index into the text form of a processor's own address space, the key under
// which a row's expectations are stated. The index defaults to 0, the processor that most rows
// drive.
QString device(const QString& port, int index = 0)
{
    return RigTarget::deviceSpace(port, index).toString();
}

// Builds a pattern instead of a single space: cards("COM5", 1) gives "COM5|1|*|*". The port and
// the processor are fixed and the last two parts are left open, so a row can speak of the cards
// behind one processor without naming them one by one.
QString cards(const QString& port, int index = 0)
{
    return QStringLiteral("%1|%2|*|*").arg(port).arg(index);
}

// The null test comes first, so a getter's result can be passed in unchecked. isVisible() is true
// only if every parent is shown as well, so a control on a tab that is not in front counts as
// unusable: the rows show the tab before they ask. Checking before the click makes a row fail at
// the control itself and not later, at a missing difference.
bool usable(QWidget* w)
{
    return w && w->isVisible() && w->isEnabled();
}

// Clicks six pixels in from the left edge at half height instead of at the centre, QTest's
// default. A check box reacts only over its indicator and caption, so the centre of a box
// stretched much wider than its caption would miss.
void clickBox(QAbstractButton* box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

// A list run through with the keyboard, one step at a time, to the entry.
void chooseEntry(QComboBox* box, int index)
{
    // The focus has to be on the list before the keys are sent. Each key moves one entry, so going
    // from 0 to 2 passes through 1 and the list reports that entry too. The index must be one the
    // arrow keys can reach, since the loops end only when the current index arrives there; this is
    // why callers check count() first or fall back to entry 0.
    box->setFocus(Qt::TabFocusReason);
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

QAbstractButton* buttonNamed(QWidget* in, const QString& text)
{
    // Finds a button by its whole caption, so the text passed in must be exactly what the dialog
    // shows in its current language. isVisibleTo(in) skips buttons hidden in their own right,
    // without requiring that the container itself is on screen. The first match wins; null means
    // that there is none.
    for (QAbstractButton* b : in->findChildren<QAbstractButton*>()) {
        if (b->text() == text && b->isVisibleTo(in))
            return b;
    }
    return nullptr;
}

} // namespace

// A check inside a dialog's hands: the dialog is left unanswered.
#define HANDS_VERIFY(condition)                                                                                        \
    do {                                                                                                               \
        if (!QTest::qVerify(static_cast<bool>(condition), #condition, "", __FILE__, __LINE__))                         \
            return int(QDialog::Rejected);                                                                             \
    } while (false)

// The plug-in's window over the rig: the layout view and the property pane,
// the lower pane below, and the tool dialogs opened as the tool bar opens
// them; the questions the roads ask answered by the row.
class Bench
{
public:
    using Answer = std::function<int(QDialog*)>;

    // Declared before the two windows and set up before them. They show devices that come from it,
    // so it also has to be the last to go.
    KRelayInProcess::Road road;
    // Created in setUp() only once the road stands, and released by hand in tearDown(), so the
    // order of destruction does not hang on when the bench itself ends.
    std::unique_ptr<KRelayInProcess::Window> window;
    std::unique_ptr<BrowseInfoWidget> lower;
    QList<Answer> answers; // one per question, in order; then: accepted
    // One line for each dialog that came up, made of its class name and the text of its labels.
    // writeRoads() adds these lines to the message of a failed state check, which shows what the
    // plug-in asked on the way.
    QStringList questions;

    // Builds the road, then the answerer for dialogs, then the windows, and stops at the first
    // failure. The order matters: the answerer must replace the one the road installs, and it must
    // be in place before a window can ask anything. The answerer holds a pointer to this bench,
    // which therefore may not move or die while dialogs can still appear.
    bool setUp()
    {
        if (!road.setUp(KRelayInProcess::krelayRig()))
            return false;
        // After the road's: the road's answers nothing while the bench runs.
        ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
            // The question is recorded before anything decides on the answer, so a dialog that no
            // row expected is still listed in a failure message.
            QStringList texts;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            questions << QStringLiteral("%1: %2").arg(QString::fromLatin1(dialog->metaObject()->className()),
                                                      texts.join(QLatin1Char(' ')));
            // With no answer queued, a question is accepted without being shown. Rows that meet
            // only plain confirmations therefore queue nothing.
            if (answers.isEmpty())
                return int(QDialog::Accepted);
            // Shown and active, so that its boxes take the keyboard.
            dialog->show();
            dialog->activateWindow();
            // If the window does not become active in time, typed keys would go elsewhere, so the
            // dialog is refused. The queued answer stays in the list in that case; writeRoads()
            // clears the list before the next row.
            if (!QTest::qWaitForWindowActive(dialog))
                return int(QDialog::Rejected);
            // takeFirst() removes the answer before it runs. If its clicks open a further
            // question, that one gets the next answer in the list, or is accepted when the list is
            // empty, and never the same answer again.
            const int result = answers.takeFirst()(dialog);
            dialog->hide();
            return result;
        });
        window = std::make_unique<KRelayInProcess::Window>();
        lower = std::make_unique<BrowseInfoWidget>();
        lower->resize(1400, 240);
        // The pane has to be shown, because usable() and the rows' own isVisible() checks fail for
        // anything inside a hidden window.
        lower->show();
        return window->open();
    }
    void tearDown()
    {
        // Both windows go before the road, as they still hold the device handle they were last
        // given.
        lower.reset();
        window.reset();
        road.tearDown();
    }
    // Selects a device in both windows through the one handle the road gives for it. The lower
    // pane's signal is emitted for whoever is connected to it, and its slot is then called for the
    // pane itself. Callers refresh the records first, so the controls are filled from what the
    // processor holds now, and settle afterwards.
    void choose(DeviceSendCardParas* paras)
    {
        DeviceSendCardAssociateBase* handle = road.handle(paras);
        window->choose(handle);
        emit lower->sigCurrentDeviceChange(handle);
        lower->slotCurrentDeviceChange(handle);
    }
    BrowsePropertyWidget* pane() const { return window->pane(); }
    // A page of the lower pane, as its caption is clicked.
    bool showLower(QWidget* area)
    {
        // Goes through the tab bar with a real click and not through setCurrentIndex(), so a page
        // the operator could not reach makes the row fail. The result is false if the area is not
        // a page at the moment (indexOf() gives -1) or if the click did not bring it to the front.
        QTabWidget* tabs = lower->tabWidget();
        const int i = tabs->indexOf(area);
        if (i < 0)
            return false;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(i).center());
        return tabs->currentIndex() == i;
    }
    BrowseInfoConrtolWidget* control() const { return lower->controlPage(); }
    BrowseInfoTemplateWidget* presets() const { return lower->templatePage(); }
};

// A tool dialog as the tool bar opens it over the window: built, given the
// device, run through the modal seam, the row's hands on it.
template<class Dialog, class Give>
void openTool(Bench& bench, Give give, const Bench::Answer& hands)
{
    // The dialog is given its device before it runs, as the controls the hands look for depend on
    // it. It has the window as parent, which would keep it alive until the window closes, so it is
    // deleted here as soon as it has been answered.
    auto* dialog = new Dialog(bench.window.get());
    give(dialog);
    // Prepended and not appended: the tool dialog is the first to ask, and answers a row may have
    // queued are for the questions that follow. This also lets the hands cast the dialog to the
    // tool's type with static_cast.
    bench.answers.prepend(hands);
    ModalSeam::exec(dialog);
    delete dialog;
}

// One row of writeRoads(), filled by brace initialisation in the order of the members, so a new
// member belongs at the end with a default value, as writes has. The functions are stored here and
// run after writeRoads_data() has returned; their lambdas must capture by value.
struct WriteRoad
{
    QString port;
    // Together with the port it names the processor in three places: the records that are looked
    // up, the address space in the expectations, and the address checked in the request log.
    int index = 0;
    // The operator's hands on the road.
    std::function<void(Bench&, DeviceSendCardParas*)> act;
    // What the road is meant to change.
    std::function<void(RigStateDiff::Expect&)> expect;
    // The operations that end, in order.
    QList<enum_TagApply> ends;
    // Registers of the chosen device the road writes whatever they held
    // (a trigger written with what it holds leaves no difference).
    QList<quint32> writes = {};
};

// Lets a WriteRoad travel in a QVariant, which addColumn() and QFETCH need. It has to stand in the
// global namespace, after the complete type and before its first use there.
Q_DECLARE_METATYPE(WriteRoad)

class tst_krelay_writeroads : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of their declaration and takes the rows for each from
    // the slot of the same name with _data added. The rig is set up once, so what one function or
    // row writes is still there for the next. Moving a slot or a row changes the state the later
    // ones start from.
    void initTestCase();
    void cleanupTestCase();
    void readingLeavesTheProcessorAsItWas_data();
    void readingLeavesTheProcessorAsItWas();
    void writeRoads_data();
    void writeRoads();
    void timingBeyondItsFieldIsNotWritten_data();
    void timingBeyondItsFieldIsNotWritten();
    void secondPictureApplyShowsSplicingOff();

private:
    // One bench for the whole run; rows clean up only its answers, questions, log and reports, not
    // the state of the devices.
    Bench m_bench;
};

void tst_krelay_writeroads::initTestCase()
{
    qRegisterMetaType<WriteRoad>();
    // A failure here ends the run: Qt Test executes no test function after a failing
    // initTestCase().
    QVERIFY2(m_bench.setUp(), qPrintable(m_bench.road.why()));
}

void tst_krelay_writeroads::cleanupTestCase()
{
    m_bench.tearDown();
}

// Makes two rows for each processor, sixteen in all, named for example "COM5-1 on a link".
void tst_krelay_writeroads::readingLeavesTheProcessorAsItWas_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selection"); // the source selection before; -1 as delivered
    // Every processor of the rig: one link or four behind its DVI input, the
    // model that selects the source for every link, the one that selects
    // none, three on one port.
    const QList<QPair<QString, int>> processors{{"COM5", 0},
                                                {"COM5", 1},
                                                {"COM6", 0},
                                                {"COM7", 0},
                                                {"COM8", 0},
                                                {"COM9", 0},
                                                {"net/192.168.0.20,5200", 1},
                                                {"net/192.168.0.20,5200", 2}};
    for (const auto& p : processors) {
        // The delivered state has to come first for each processor. The second row puts a
        // selection into the rig and nothing takes it out again, so in the opposite order "as
        // delivered" would no longer be true.
        QTest::addRow("%s-%d as delivered", qPrintable(p.first), p.second) << p.first << p.second << -1;
        // A link of the input left selected, as a write of its EDID leaves it.
        QTest::addRow("%s-%d on a link", qPrintable(p.first), p.second) << p.first << p.second << 0x12;
    }
}

// Reads a processor the way a selection does and demands that not one byte of the rig differs
// afterwards. The selection poked in for half of the rows is the delicate part: reading several
// EDIDs moves the selector, and it has to be back at the value it had before.
void tst_krelay_writeroads::readingLeavesTheProcessorAsItWas()
{
    QFETCH(QString, port);
    QFETCH(int, index);
    QFETCH(int, selection);
    KRelayInProcess::Road& road = m_bench.road;
    // Written straight into the rig's memory and before the snapshot, so it belongs to the state
    // that must be kept and does not appear as a request. A selection of -1 leaves the rig alone.
    if (selection >= 0)
        QVERIFY(road.rig()->poke(RigTarget::deviceSpace(port, index), RigEdidBanks::Selector,
                                 QByteArray(1, char(selection))));
    DeviceSendCardParas* paras = road.paras(port, index);
    QVERIFY(paras);
    // Taken before refresh(), since that read is itself what is being tested; writeRoads() takes
    // its snapshot only after the read.
    const RigStateDiff::Snapshot before = RigStateDiff::take(*road.rig());
    road.rig()->clearLog();
    road.clearReports();
    // As the device tree's selection does: the device read into its records.
    QVERIFY(road.refresh(paras));
    m_bench.choose(paras);
    QVERIFY(road.settle());
    // An Expect with nothing in it allows no difference anywhere, neither on this processor nor on
    // the other devices and cards.
    const QString why = RigStateDiff::check(before, RigStateDiff::take(*road.rig()), RigStateDiff::Expect());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // Compares the list with a list of its own first entry, which holds only if there is exactly
    // one. Two reports, {a, b} against {a}, fail; so does none, because value(0) then gives an
    // empty string and the right side still has one entry.
    QCOMPARE(road.finalReports(), QStringList{road.finalReports().value(0)});
    QVERIFY2(road.reports().last().m_bSuccess, qPrintable(road.reports().last().m_strMessage));
    // The read did read the EDIDs it selects for.
    int edidReads = 0;
    // The conditional binds more loosely than &&, so the whole condition decides between 1 and 0.
    // Only reads that start exactly at the window's address are counted.
    for (const RigLogEntry& e : road.rig()->log())
        edidReads += !e.request.isWrite() && e.request.address == RigEdidBanks::Window ? 1 : 0;
    // Without this the test would also pass for a read that did nothing, as that leaves the
    // processor unchanged too.
    QVERIFY(edidReads > 0);
}

// The backup's file, where the dialog's save takes it from.
static QString backupFile(Bench& b)
{
    // Asks for the path anew at each call. The backup row deletes, writes and checks this file and
    // the restore row reads it, so both have to come to the same place: the path the accessor
    // holds, or the default one while it holds none.
    const QString path = b.road.accessor()->backupFilePath();
    return path.isEmpty() ? SendCardforKrelayAccessor::defaultBackupFilePath() : path;
}

// The rows run from top to bottom on one rig and several build on what an earlier one left: a
// preset is saved, loaded and deleted, a frozen picture is set back to normal, a backup is
// restored. Most pick a value other than the one held, since writing the same value would leave no
// difference to check. In the expectations, must names a range that has to differ and may one that
// is allowed to; a difference anywhere else fails the row.
void tst_krelay_writeroads::writeRoads_data()
{
    QTest::addColumn<WriteRoad>("road");
    const QString com5 = QStringLiteral("COM5");
    const QString com7 = QStringLiteral("COM7");
    const QString com8 = QStringLiteral("COM8");
    const QString com9 = QStringLiteral("COM9");
    const QString net = QStringLiteral("net/192.168.0.20,5200");

    // ---- the property tabs ----
    QTest::newRow("colour: contrast typed, Apply")
        << WriteRoad{net,
                     1,
                     [](Bench& b, DeviceSendCardParas*) {
                         // QVERIFY inside such a function returns only from the function itself.
                         // The failure is recorded, and writeRoads() looks for it once the act is
                         // over.
                         QVERIFY(b.window->showTab(BrowsePropertyWidget::Colour));
                         BrowsePropertyColortWidget* colour = b.pane()->colourWidget();
                         // Typing 40 over a held 40 would change nothing, so 41 is typed then. The
                         // other typed values alternate in the same way, as 30 and 31 or 60 and
                         // 61.
                         typeInto(colour->spinBox(0), QString::number(colour->spinBox(0)->value() == 40 ? 41 : 40));
                         QTest::mouseClick(colour->applyButton(), Qt::LeftButton);
                     },
                     [net](RigStateDiff::Expect& e) { e.must(device(net, 1), Colour + 1, 1); },
                     {Tag_SetColor}};
    QTest::newRow("audio: volume typed") << WriteRoad{
        com9,
        0,
        [](Bench& b, DeviceSendCardParas*) {
            QVERIFY(b.window->showTab(BrowsePropertyWidget::Audio));
            SpinBoxEx* volume = b.pane()->audioWidget()->volumeSpinBox();
            QVERIFY(usable(volume));
            // No Apply follows: finishing the entry in the box has to start the write by itself.
            typeInto(volume, QString::number(volume->value() == 30 ? 31 : 30));
        },
        [com9](RigStateDiff::Expect& e) { e.must(device(com9), Block + 0xA1, 1); },
        {Tag_SetVolume}};
    QTest::newRow("audio: sound on") << WriteRoad{
        com9,
        0,
        [](Bench& b, DeviceSendCardParas*) {
            QVERIFY(b.window->showTab(BrowsePropertyWidget::Audio));
            QVERIFY(usable(b.pane()->audioWidget()->audioBox()));
            clickBox(b.pane()->audioWidget()->audioBox());
        },
        [com9](RigStateDiff::Expect& e) { e.must(device(com9), Block + 0xA0, 1); },
        {Tag_SetAudioOpen}};
    QTest::newRow("audio: voice mode") << WriteRoad{
        com7,
        0,
        [](Bench& b, DeviceSendCardParas*) {
            QVERIFY(b.window->showTab(BrowsePropertyWidget::Audio));
            QComboBox* mode = b.pane()->audioWidget()->modeBox();
            // More than one entry is required because chooseEntry() may be sent to index 1, which
            // it could never reach in a list of one.
            QVERIFY(usable(mode) && mode->count() > 1);
            chooseEntry(mode, mode->currentIndex() == 0 ? 1 : 0);
        },
        [com7](RigStateDiff::Expect& e) { e.must(device(com7), Block + 0xA2, 1); },
        {Tag_SetVoiceMode}};
    // Five check boxes that differ only in their getter, address, operation and port, turned into
    // rows by the loop below. Each names its own port, always with processor 0, because the rig's
    // models do not all offer the same boxes. The getter is a pointer to a member function, so its
    // return type has to match exactly; the combo boxes therefore need a table of their own.
    const struct
    {
        const char* name;
        CheckBoxEx* (BrowsePropertySystemWidget::*box)() const;
        quint32 address;
        enum_TagApply tag;
        QString port;
    } ticks[] = {
        {"system: 3D", &BrowsePropertySystemWidget::threeDBox, 0x02000039, Tag_Set3D, com8},
        {"system: front-panel lock", &BrowsePropertySystemWidget::lcdLockBox, Block + 0xF7, Tag_HardwareLCDLock, com8},
        {"system: smart grey", &BrowsePropertySystemWidget::greyBox, Block + 0xF2, Tag_SetSmartGrey, com8},
        {"system: de-interlace", &BrowsePropertySystemWidget::deinterlaceBox, Block + 0xF3, Tag_SetDeInterlace, com7},
        {"system: zero delay", &BrowsePropertySystemWidget::zeroDelayBox, 0x02000074, Tag_SetZeroDelay, net}};
    for (const auto& t : ticks) {
        // Copied out so that the lambdas can capture these values. The table is local and is gone
        // by the time the row runs, so a captured reference to t would dangle.
        const auto box = t.box;
        const quint32 address = t.address;
        const QString port = t.port;
        QTest::newRow(t.name) << WriteRoad{
            port,
            0,
            [box](Bench& b, DeviceSendCardParas*) {
                QVERIFY(b.window->showTab(BrowsePropertyWidget::System));
                // Calls the getter on the tab of the moment: for "system: 3D" this is threeDBox().
                // The widget is looked up when the row runs, not when the table is built.
                CheckBoxEx* tick = (b.pane()->systemWidget()->*box)();
                QVERIFY(usable(tick));
                // A click toggles the box, so there is a difference to find whichever way it
                // stood. The write starts without an Apply.
                clickBox(tick);
            },
            [port, address](RigStateDiff::Expect& e) { e.must(device(port), address, 1); },
            {t.tag}};
    }
    // The same scheme for two lists on COM8. Entry 1 is chosen if entry 0 is current, and entry 0
    // otherwise.
    const struct
    {
        const char* name;
        QComboBox* (BrowsePropertySystemWidget::*box)() const;
        quint32 address;
        enum_TagApply tag;
    } lists[] = {{"system: switch effect", &BrowsePropertySystemWidget::effectBox, Block + 0x29, Tag_SetChannelEffect},
                 {"system: 3D denoise", &BrowsePropertySystemWidget::denoiseBox, Block + 0xF1, Tag_Set3DDenoise}};
    for (const auto& l : lists) {
        const auto box = l.box;
        const quint32 address = l.address;
        QTest::newRow(l.name) << WriteRoad{
            com8,
            0,
            [box](Bench& b, DeviceSendCardParas*) {
                QVERIFY(b.window->showTab(BrowsePropertyWidget::System));
                QComboBox* list = (b.pane()->systemWidget()->*box)();
                QVERIFY(usable(list) && list->count() > 1);
                chooseEntry(list, list->currentIndex() == 0 ? 1 : 0);
            },
            [com8, address](RigStateDiff::Expect& e) { e.must(device(com8), address, 1); },
            {l.tag}};
    }
    QTest::newRow("output: main picture full screen, Apply")
        << WriteRoad{com9,
                     0,
                     [](Bench& b, DeviceSendCardParas*) {
                         QVERIFY(b.window->showTab(BrowsePropertyWidget::Output));
                         OutPutMainScreenWidget* main = b.pane()->outputWidget()->mainScreenWidget();
                         // The mode is fixed here and not picked against the current one. As the
                         // expectation demands a change at Block, the processor must be in another
                         // mode when this row starts.
                         QTest::mouseClick(main->modeRadio(OutPutMainScreenWidget::ScalingFull), Qt::LeftButton);
                         QTest::mouseClick(main->applyButton(), Qt::LeftButton);
                     },
                     [com9](RigStateDiff::Expect& e) { e.must(device(com9), Block, 1); },
                     {Tag_SetScalingParas}};
    // A fixed width of 1280 is typed, so the processor must hold another one beforehand. It is
    // 0x0500 and needs the two bytes at Block + 0x0D. The mode byte at Block is only allowed to
    // change, as the custom mode may have been set already.
    QTest::newRow("output: main window typed, Apply") << WriteRoad{
        net,
        2,
        [](Bench& b, DeviceSendCardParas*) {
            QVERIFY(b.window->showTab(BrowsePropertyWidget::Output));
            OutPutMainScreenWidget* main = b.pane()->outputWidget()->mainScreenWidget();
            QTest::mouseClick(main->modeRadio(OutPutMainScreenWidget::ScalingCustom), Qt::LeftButton);
            auto* custom = main->findChild<OutPutCustomWidget*>();
            // Asked after the click on the custom mode, because the size boxes have to be open to
            // typing by then.
            QVERIFY(usable(custom->widthBox()));
            typeInto(custom->widthBox(), QStringLiteral("1280"));
            QTest::mouseClick(main->applyButton(), Qt::LeftButton);
        },
        [net](RigStateDiff::Expect& e) { e.must(device(net, 2), Block + 0x0D, 2).may(device(net, 2), Block, 1); },
        {Tag_SetScalingParas}};
    QTest::newRow("output: second picture opacity typed, Apply") << WriteRoad{
        com8,
        0,
        [](Bench& b, DeviceSendCardParas*) {
            QVERIFY(b.window->showTab(BrowsePropertyWidget::Output));
            BrowsePropertyOutputWidget* output = b.pane()->outputWidget();
            // Clicked only if it is clear, since a click on a ticked box would switch the second
            // picture off. That is also why Block + 0x30, its switch, is only allowed to differ:
            // it changes just when the box was clear.
            if (!output->secondBox()->isChecked())
                clickBox(output->secondBox());
            OutPutSecondScreenWidget* second = output->secondScreenWidget();
            QVERIFY(usable(second->opacityBox()));
            typeInto(second->opacityBox(), QString::number(second->opacityBox()->value() == 60 ? 61 : 60));
            // The Apply may stand on the second picture's own page or on the output tab around it;
            // the one the operator could press is taken.
            QPushButton* apply = usable(second->applyButton()) ? second->applyButton() : output->secondApplyButton();
            QVERIFY(usable(apply));
            QTest::mouseClick(apply, Qt::LeftButton);
        },
        [com8](RigStateDiff::Expect& e) { e.must(device(com8), Block + 0x32, 1).may(device(com8), Block + 0x30, 1); },
        {Tag_SetPipParas}};
    QTest::newRow("input: data bits") << WriteRoad{
        com9,
        0,
        [](Bench& b, DeviceSendCardParas*) {
            QVERIFY(b.window->showTab(BrowsePropertyWidget::Input));
            QComboBox* bits = b.pane()->inputWidget()->dataBitsBox();
            QVERIFY(usable(bits) && bits->count() > 1);
            chooseEntry(bits, bits->currentIndex() == 0 ? 1 : 0);
            // Choosing an entry in this list is not enough, the Apply sends it. The change goes
            // out as a whole EDID write, so besides the one byte that must differ, the EDID
            // window, the five banks from 0x10 to 0x14, their five presence entries and the
            // selector are allowed to.
            QTest::mouseClick(b.pane()->inputWidget()->applyButton(), Qt::LeftButton);
        },
        [com9](RigStateDiff::Expect& e) {
            e.must(device(com9), 0x03100109, 1)
                .may(device(com9), RigEdidBanks::Window, RigEdidBanks::Size)
                .may(device(com9), RigEdidBanks::bankAddress(0x10), RigEdidBanks::Size * 5)
                .may(device(com9), RigEdidBanks::PresenceTable + 0x10, 5)
                .may(device(com9), RigEdidBanks::Selector, 1);
        },
        {Tag_SetEDID}};
    QTest::newRow("properties: device name typed, change")
        << WriteRoad{com5,
                     1,
                     [](Bench& b, DeviceSendCardParas*) {
                         QVERIFY(b.window->showTab(BrowsePropertyWidget::Properties));
                         BrowsePropertyPriviewWidget* info = b.pane()->priviewWidget();
                         QVERIFY(usable(info->nameEdit()));
                         // With the focus set and the old name selected, the first typed letter
                         // replaces it; otherwise the new name would be added to the old one.
                         info->nameEdit()->setFocus(Qt::MouseFocusReason);
                         info->nameEdit()->selectAll();
                         QTest::keyClicks(info->nameEdit(), QStringLiteral("Hall"));
                         QTest::mouseClick(info->changeButton(), Qt::LeftButton);
                     },
                     [com5](RigStateDiff::Expect& e) {
                         // The eight bytes that must differ lie inside a wider range that may.
                         // That range ends at 0x0F8010FF and the next starts at 0x0F801000 and
                         // runs for 12288 bytes, so together they leave no gap from 0x0F800100 to
                         // 0x0F803FFF.
                         e.must(device(com5, 1), 0x0F800100, 8)
                             .may(device(com5, 1), 0x0F800000, 2)
                             .may(device(com5, 1), 0x0F800100, 0x1000)
                             .may(device(com5, 1), 0x0F801000, 12288)
                             .may(device(com5, 1), 0x0FF00001, 1);
                     },
                     {Tag_RenameDevice}};

    QTest::newRow("system: 3D right eye first")
        << WriteRoad{com8,
                     0,
                     [](Bench& b, DeviceSendCardParas*) {
                         QVERIFY(b.window->showTab(BrowsePropertyWidget::System));
                         BrowsePropertySystemWidget* system = b.pane()->systemWidget();
                         // Takes the radio button that is not checked, since a click on the
                         // checked one changes nothing and would write nothing.
                         RadioButtonEx* eye = system->eyeRadio(system->eyeRadio(1)->isChecked() ? 0 : 1);
                         QVERIFY(usable(eye));
                         QTest::mouseClick(eye, Qt::LeftButton);
                     },
                     [com8](RigStateDiff::Expect& e) { e.must(device(com8), 0x02000041, 1); },
                     {Tag_Set3DSettings}};
    QTest::newRow("system: 3D mode") << WriteRoad{
        com8,
        0,
        [](Bench& b, DeviceSendCardParas*) {
            QVERIFY(b.window->showTab(BrowsePropertyWidget::System));
            BrowsePropertySystemWidget* system = b.pane()->systemWidget();
            // From mode 1 it goes to mode 2, and from any other mode to mode 1, so the click
            // always lands on an unchecked button.
            RadioButtonEx* mode = system->modeRadio(system->modeRadio(1)->isChecked() ? 2 : 1);
            QVERIFY(usable(mode));
            QTest::mouseClick(mode, Qt::LeftButton);
        },
        [com8](RigStateDiff::Expect& e) { e.must(device(com8), 0x02000042, 1); },
        {Tag_Set3DMode}};
    QTest::newRow("output: apply to all sources")
        << WriteRoad{com8,
                     0,
                     [](Bench& b, DeviceSendCardParas*) {
                         QVERIFY(b.window->showTab(BrowsePropertyWidget::Output));
                         CheckBoxEx* all = b.pane()->outputWidget()->mainScreenWidget()->applyAllBox();
                         QVERIFY(usable(all));
                         // A toggle, so the byte at Block + 0x2A changes from either state, again
                         // without an Apply.
                         clickBox(all);
                     },
                     [com8](RigStateDiff::Expect& e) { e.must(device(com8), Block + 0x2A, 1); },
                     {Tag_SetScalingParasToOthers}};
    QTest::newRow("output: splice typed, Apply")
        << WriteRoad{com8,
                     0,
                     [](Bench& b, DeviceSendCardParas*) {
                         QVERIFY(b.window->showTab(BrowsePropertyWidget::Output));
                         BrowsePropertyOutputWidget* output = b.pane()->outputWidget();
                         QVERIFY(usable(output->spliceBox()));
                         // Splicing has to be on before its page and its Apply can be used; an
                         // extra click on a ticked box would turn it off.
                         if (!output->spliceBox()->isChecked())
                             clickBox(output->spliceBox());
                         SpliceShowWidget* splice = output->spliceWidget();
                         QVERIFY(usable(splice->applyButton()));
                         SpinBoxEx* first = nullptr;
                         // Keeps the first spin box that is usable, in the order findChildren()
                         // gives them, and passes over those that are hidden or disabled.
                         for (SpinBoxEx* box : splice->findChildren<SpinBoxEx*>())
                             first = first ? first : (usable(box) ? box : nullptr);
                         QVERIFY(first);
                         // Tab leaves the box, which completes the typed entry before the Apply is
                         // clicked. The thirteen bytes expected run from Block + 0x15 to Block +
                         // 0x21.
                         typeInto(first, QString::number(first->value() == 2 ? 3 : 2), Qt::Key_Tab);
                         QTest::mouseClick(splice->applyButton(), Qt::LeftButton);
                     },
                     [com8](RigStateDiff::Expect& e) { e.must(device(com8), Block + 0x15, 13); },
                     {Tag_SetMosaicParas}};
    QTest::newRow("input: source chosen")
        << WriteRoad{com8,
                     0,
                     [](Bench& b, DeviceSendCardParas*) {
                         QVERIFY(b.window->showTab(BrowsePropertyWidget::Input));
                         QComboBox* source = b.pane()->inputWidget()->sourceBox();
                         QVERIFY(usable(source) && source->count() > 1);
                         // From entry 1 it goes to entry 0, otherwise to entry 1. Unlike the EDID
                         // rows, this one allows a change of the selector byte alone: switching
                         // the source must not rewrite an EDID.
                         chooseEntry(source, source->currentIndex() == 1 ? 0 : 1);
                     },
                     [com8](RigStateDiff::Expect& e) { e.must(device(com8), RigEdidBanks::Selector, 1); },
                     {Tag_SwitchEDID}};
    QTest::newRow("input: preset resolution, Apply")
        << WriteRoad{com7,
                     0,
                     [](Bench& b, DeviceSendCardParas*) {
                         QVERIFY(b.window->showTab(BrowsePropertyWidget::Input));
                         BrowsePropertyInputWidget* input = b.pane()->inputWidget();
                         QTest::mouseClick(input->presetRadio(), Qt::LeftButton);
                         QComboBox* resolution = input->presetWidget()->resolutionBox();
                         QVERIFY(usable(resolution) && resolution->count() > 1);
                         // Only the start of the entry is matched, so that whatever follows the
                         // size in its text does not matter. findText() gives -1 if there is no
                         // such entry, and entry 0 is taken instead, as chooseEntry() could not
                         // end on -1.
                         const int hd = resolution->findText(QStringLiteral("1280x720"), Qt::MatchStartsWith);
                         chooseEntry(resolution, hd >= 0 ? hd : 0);
                         QTest::mouseClick(input->applyButton(), Qt::LeftButton);
                     },
                     [com7](RigStateDiff::Expect& e) {
                         // The first detailed timing descriptor of an EDID is 18 bytes long and
                         // starts at byte 54, so it covers bytes 54 to 71. A new resolution must
                         // show up there; the rest of the EDID, its banks, presence entries and
                         // the selector may follow.
                         e.must(device(com7), RigEdidBanks::Window + 54, 18)
                             .may(device(com7), RigEdidBanks::Window, RigEdidBanks::Size)
                             .may(device(com7), RigEdidBanks::bankAddress(0x10), RigEdidBanks::Size * 5)
                             .may(device(com7), RigEdidBanks::PresenceTable + 0x10, 5)
                             .may(device(com7), RigEdidBanks::Selector, 1);
                     },
                     {Tag_SetEDID}};

    // ---- the lower pane ----
    QTest::newRow("lower pane: blank (cards of the older form)")
        << WriteRoad{com5,
                     1,
                     [](Bench& b, DeviceSendCardParas*) {
                         QVERIFY(b.showLower(b.lower->controlArea()));
                         QVERIFY(usable(b.control()->blankButton()));
                         QTest::mouseClick(b.control()->blankButton(), Qt::LeftButton);
                     },
                     [com5](RigStateDiff::Expect& e) { e.must(cards(com5, 1), 0x02000100, 1); },
                     {Tag_SetDisplayMode}};
    QTest::newRow("lower pane: freeze") << WriteRoad{
        com7,
        0,
        [](Bench& b, DeviceSendCardParas*) {
            QVERIFY(b.showLower(b.lower->controlArea()));
            QVERIFY(usable(b.control()->freezeButton()));
            QTest::mouseClick(b.control()->freezeButton(), Qt::LeftButton);
        },
        [com7](RigStateDiff::Expect& e) { e.must(device(com7), Block + 0x50, 1); },
        {Tag_SetDisplayMode}};
    QTest::newRow("lower pane: main source")
        << WriteRoad{com8,
                     0,
                     [](Bench& b, DeviceSendCardParas* paras) {
                         QVERIFY(b.showLower(b.lower->controlArea()));
                         SourceTypeDisplay* other = nullptr;
                         // The records were refreshed just before the act, so this is the source
                         // the processor really shows. Picking the button of another source is
                         // what makes the click a change.
                         const int current = paras->getControlParas()->getMainScreenSource();
                         for (SourceTypeDisplay* s : b.control()->shownMainButtons()) {
                             // Takes the first visible button whose source code differs from the
                             // current one. The row needs at least two sources on show; with
                             // fewer, other stays null and the check below stops it.
                             if (!other && s->getUserData().toInt() != current && s->isVisible())
                                 other = s;
                         }
                         QVERIFY(other);
                         QTest::mouseClick(other->imageButton(), Qt::LeftButton);
                     },
                     [com8](RigStateDiff::Expect& e) { e.must(device(com8), Block + 0x2D, 1); },
                     {Tag_SwitchMainSource}};
    QTest::newRow("lower pane: back source")
        << WriteRoad{com8,
                     0,
                     [](Bench& b, DeviceSendCardParas* paras) {
                         QVERIFY(b.showLower(b.lower->controlArea()));
                         SourceTypeDisplay* other = nullptr;
                         // The same search as for the main source, but against the back picture's
                         // source and among its own buttons. Only Block + 0x31 may differ, so the
                         // main source at Block + 0x2D has to stay.
                         const int current = paras->getControlParas()->getBackScreenSource();
                         for (SourceTypeDisplay* s : b.control()->shownBackButtons()) {
                             if (!other && s->getUserData().toInt() != current && s->isVisible())
                                 other = s;
                         }
                         QVERIFY(other);
                         QTest::mouseClick(other->imageButton(), Qt::LeftButton);
                     },
                     [com8](RigStateDiff::Expect& e) { e.must(device(com8), Block + 0x31, 1); },
                     {Tag_SwitchBackSource}};
    QTest::newRow("lower pane: preset saved")
        << WriteRoad{net,
                     2,
                     [](Bench& b, DeviceSendCardParas*) {
                         QVERIFY(b.showLower(b.lower->templateArea()));
                         BrowseInfoTemplateWidget* presets = b.presets();
                         QVERIFY(usable(presets->saveTarget()->button()));
                         // Queued before the click, because the click opens the dialog and does
                         // not return until it has been answered.
                         b.answers << [](QDialog* dialog) {
                             // If some other dialog comes up first it is refused, nothing is
                             // saved, and the row fails on the missing operation and bytes.
                             auto* save = qobject_cast<BrowseInfoTemplateSaveDialog*>(dialog);
                             if (!save)
                                 return int(QDialog::Rejected);
                             // Index 2 is the third entry. The two preset rows further down load
                             // and delete this same position, so the index has to be kept in step
                             // in all three.
                             chooseEntry(save->templateList(), 2);
                             QTest::mouseClick(save->confirmButton(), Qt::LeftButton);
                             return dialog->result();
                         };
                         QTest::mouseClick(presets->saveTarget()->button(), Qt::LeftButton);
                     },
                     [net](RigStateDiff::Expect& e) {
                         e.must(device(net, 2), Block + 0x71, 1)
                             .may(device(net, 2), Block + 0x74, 1)
                             .must(device(net, 2), Block + 0x78, 2);
                     },
                     {Tag_SaveTemplate}};
    QTest::newRow("lower pane: USB as main source, then play")
        << WriteRoad{QStringLiteral("COM6"),
                     0,
                     [](Bench& b, DeviceSendCardParas*) {
                         QVERIFY(b.showLower(b.lower->controlArea()));
                         SourceTypeDisplay* usb = nullptr;
                         for (SourceTypeDisplay* s : b.control()->shownMainButtons())
                             usb = s->getUserData().toInt() == 0xB0 ? s : usb;
                         QVERIFY(usb && usb->isVisible());
                         QTest::mouseClick(usb->imageButton(), Qt::LeftButton);
                         // The play button depends on USB being the main source, so the first
                         // write has to end before the button is looked at. It also fixes the
                         // order of the two operations the row expects.
                         QVERIFY(b.road.settle());
                         QVERIFY(usable(b.control()->playButton()));
                         QTest::mouseClick(b.control()->playButton(), Qt::LeftButton);
                     },
                     [](RigStateDiff::Expect& e) {
                         e.must(device(QStringLiteral("COM6")), Block + 0x2D, 1)
                             .must(device(QStringLiteral("COM6")), Block + 0x100, 2)
                             .may(device(QStringLiteral("COM6")), Block + 0x116, 1);
                     },
                     {Tag_SwitchMainSource, Tag_SetPlayOperation}};
    QTest::newRow("lower pane: freeze (cards of the older form)") << WriteRoad{
        com5,
        0,
        [](Bench& b, DeviceSendCardParas*) {
            QVERIFY(b.showLower(b.lower->controlArea()));
            // Freezing must change 0x02000102 on the cards, and the row after this one sets the
            // same processor back to normal. That change back is only visible because this row ran
            // first, so the two belong together in this order.
            QVERIFY(usable(b.control()->freezeButton()));
            QTest::mouseClick(b.control()->freezeButton(), Qt::LeftButton);
        },
        [com5](RigStateDiff::Expect& e) { e.must(cards(com5, 0), 0x02000102, 1).may(cards(com5, 0), 0x02000100, 1); },
        {Tag_SetDisplayMode}};
    QTest::newRow("lower pane: normal (cards of the older form)") << WriteRoad{
        com5,
        0,
        [](Bench& b, DeviceSendCardParas*) {
            QVERIFY(b.showLower(b.lower->controlArea()));
            QVERIFY(usable(b.control()->normalButton()));
            QTest::mouseClick(b.control()->normalButton(), Qt::LeftButton);
        },
        [com5](RigStateDiff::Expect& e) { e.must(cards(com5, 0), 0x02000102, 1).may(cards(com5, 0), 0x02000100, 2); },
        {Tag_SetDisplayMode}};
    QTest::newRow("lower pane: preset loaded") << WriteRoad{
        net,
        2,
        [](Bench& b, DeviceSendCardParas*) {
            QVERIFY(b.showLower(b.lower->templateArea()));
            const QList<CabinetButton*> presetButtons = b.presets()->templateButtons();
            // The preset must exist, which the saving row above sees to. The size is tested first,
            // so at(2) is never asked of a shorter list.
            QVERIFY(presetButtons.size() > 2 && presetButtons.at(2)->getIsHasData());
            // Loading may put back just what the processor already has, so no byte is required to
            // differ. What proves the load is the write to Block + 0x70, listed as the row's last
            // member and looked up in the request log.
            QTest::mouseClick(presetButtons.at(2), Qt::LeftButton);
        },
        [net](RigStateDiff::Expect& e) { e.may(device(net, 2), Block + 0x70, 1).may(device(net, 2), Block + 0x73, 1); },
        {Tag_LoadTemplate},
        {Block + 0x70}};
    QTest::newRow("lower pane: preset deleted")
        << WriteRoad{net,
                     2,
                     [](Bench& b, DeviceSendCardParas*) {
                         QVERIFY(b.showLower(b.lower->templateArea()));
                         QVERIFY(usable(b.presets()->deleteTarget()->button()));
                         b.answers << [](QDialog* dialog) {
                             auto* drop = qobject_cast<BrowseInfoTemplateDeleteDialog*>(dialog);
                             // A failure here is recorded and the dialog is refused, so the row
                             // ends by itself instead of waiting on an open dialog.
                             HANDS_VERIFY(drop);
                             chooseEntry(drop->templateList(), 2);
                             QTest::mouseClick(drop->confirmButton(), Qt::LeftButton);
                             return dialog->result();
                         };
                         QTest::mouseClick(b.presets()->deleteTarget()->button(), Qt::LeftButton);
                     },
                     [net](RigStateDiff::Expect& e) {
                         // Block + 0x78 and the byte after it must change here as they did when
                         // the preset was saved; a preset that was not there could not bring that
                         // about.
                         e.must(device(net, 2), Block + 0x72, 1)
                             .may(device(net, 2), Block + 0x75, 1)
                             .must(device(net, 2), Block + 0x78, 2);
                     },
                     {Tag_DeleteTemplate}};

    // ---- the PIP page ----
    QTest::newRow("PIP page: top-left layout") << WriteRoad{
        com8,
        0,
        [](Bench& b, DeviceSendCardParas*) {
            // The PIP tool bar sits on the canvas, so this page has to be in front or its buttons
            // do not count as usable.
            b.window->view()->tabWidget()->setCurrentWidget(b.window->canvas());
            QPushButton* lay = b.window->canvas()->toolBar()->button(BrowseViewPipBtnWidget::LeftTopLay);
            QVERIFY(usable(lay));
            QTest::mouseClick(lay, Qt::LeftButton);
        },
        [com8](RigStateDiff::Expect& e) {
            e.must(device(com8), Block + 0x44, 1).may(device(com8), Block + 0x33, 8).may(device(com8), Block + 0x30, 1);
        },
        {Tag_SetPIPLayout}};
    QTest::newRow("PIP page: exchange") << WriteRoad{
        com8,
        0,
        [](Bench& b, DeviceSendCardParas*) {
            b.window->view()->tabWidget()->setCurrentWidget(b.window->canvas());
            // Starts from the layout the row above left on this processor. The eight bytes from
            // Block + 0x0D to Block + 0x14 must differ; the sources and the eight bytes from Block
            // + 0x33 may, depending on what the two pictures held.
            QPushButton* swap = b.window->canvas()->toolBar()->button(BrowseViewPipBtnWidget::Exchange);
            QVERIFY(usable(swap));
            QTest::mouseClick(swap, Qt::LeftButton);
        },
        [com8](RigStateDiff::Expect& e) {
            e.may(device(com8), Block + 0xEE, 1)
                .may(device(com8), Block + 0x2D, 1)
                .may(device(com8), Block + 0x31, 1)
                .must(device(com8), Block + 0x0D, 8)
                .may(device(com8), Block + 0x33, 8);
        },
        {Tag_SwapMainBack}};

    // ---- the tool dialogs ----
    QTest::newRow("tools: Fn key") << WriteRoad{
        net,
        1,
        [](Bench& b, DeviceSendCardParas* paras) {
            openTool<BrowseFnKeysWidget>(
                b,
                [paras](BrowseFnKeysWidget* d) {
                    // The language is set before the device is given and before the hands run, as
                    // they look for the button by its caption.
                    d->updateLanguage();
                    d->setCurrentDevice(paras);
                },
                [](QDialog* dialog) {
                    auto* fn = static_cast<BrowseFnKeysWidget*>(dialog);
                    // Chooses code 1 if 3 is checked and 3 otherwise, so the confirmation always
                    // has something new to write.
                    QTest::mouseClick(fn->choiceButton(fn->checkedCode() == 3 ? 1 : 3), Qt::LeftButton);
                    QTest::mouseClick(buttonNamed(dialog, QStringLiteral("确定")), Qt::LeftButton);
                    return dialog->result();
                });
        },
        [net](RigStateDiff::Expect& e) { e.must(device(net, 1), Block + 0x80, 1); },
        {Tag_SetFnKey}};
    QTest::newRow("tools: thresholds") << WriteRoad{
        net,
        1,
        [](Bench& b, DeviceSendCardParas* paras) {
            openTool<BrowseThresholdWidget>(
                b,
                [paras](BrowseThresholdWidget* d) {
                    d->updateLanguage();
                    d->setCurrentDevice(paras->getDeviceCapability(), paras);
                },
                [](QDialog* dialog) {
                    auto* limits = static_cast<BrowseThresholdWidget*>(dialog);
                    HANDS_VERIFY(usable(limits->maxTemperatureBox()));
                    // Tab ends the entry here. Enter could press the dialog's default button and
                    // close it before the confirm button is clicked.
                    typeInto(limits->maxTemperatureBox(),
                             QString::number(limits->maxTemperatureBox()->value() == 70 ? 71 : 70), Qt::Key_Tab);
                    QTest::mouseClick(buttonNamed(dialog, QStringLiteral("确定")), Qt::LeftButton);
                    return dialog->result();
                });
        },
        [net](RigStateDiff::Expect& e) {
            // The two bytes of the field that was changed must differ. The six that follow are
            // allowed to, which makes eight in all, from Block + 0xE4 to Block + 0xEB.
            e.must(device(net, 1), Block + 0xE4, 2).may(device(net, 1), Block + 0xE6, 6);
        },
        {Tag_SetThreshold}};
    QTest::newRow("tools: mirror and flip, all ports") << WriteRoad{
        net,
        2,
        [](Bench& b, DeviceSendCardParas* paras) {
            openTool<BrowseMirrorFlipWidget>(
                b,
                [paras](BrowseMirrorFlipWidget* d) {
                    d->retranslateUi();
                    d->setDeviceParas(paras->getDeviceCapability(), paras);
                },
                [](QDialog* dialog) {
                    auto* mirror = static_cast<BrowseMirrorFlipWidget*>(dialog);
                    // The radio button comes first: it decides whether the one list for all ports
                    // or the rows for single ports are applied.
                    QTest::mouseClick(mirror->allRadio(), Qt::LeftButton);
                    ComboBoxEx* choice = mirror->allPortWidget()->comboBox();
                    HANDS_VERIFY(choice->count() > 1);
                    choice->setCurrentIndex(choice->currentIndex() == 1 ? 2 : 1);
                    QTest::mouseClick(buttonNamed(dialog, QStringLiteral("确定")), Qt::LeftButton);
                    return dialog->result();
                });
        },
        [net](RigStateDiff::Expect& e) { e.must(device(net, 2), 0x0200003A, 1).may(device(net, 2), 0x02000087, 1); },
        {Tag_SetMirrorFlip}};
    QTest::newRow("tools: mirror and flip, port 2 alone") << WriteRoad{
        com7,
        0,
        [](Bench& b, DeviceSendCardParas* paras) {
            openTool<BrowseMirrorFlipWidget>(
                b,
                [paras](BrowseMirrorFlipWidget* d) {
                    d->retranslateUi();
                    d->setDeviceParas(paras->getDeviceCapability(), paras);
                },
                [](QDialog* dialog) {
                    auto* mirror = static_cast<BrowseMirrorFlipWidget*>(dialog);
                    QTest::mouseClick(mirror->customRadio(), Qt::LeftButton);
                    // A second row must be in use before its list is taken; the pointer is checked
                    // as well before anything is chosen on it.
                    HANDS_VERIFY(mirror->customPortWidget()->rowsInUse() >= 2);
                    ComboBoxEx* port2 = mirror->customPortWidget()->rowComboBox(2);
                    HANDS_VERIFY(port2 && port2->count() > 1);
                    // Goes to entry 2 from entry 1, and to entry 1 from any other. The same byte
                    // at 0x0200003A has to change as in the row for all ports, here for the one
                    // port that was touched.
                    port2->setCurrentIndex(port2->currentIndex() == 1 ? 2 : 1);
                    QTest::mouseClick(buttonNamed(dialog, QStringLiteral("确定")), Qt::LeftButton);
                    return dialog->result();
                });
        },
        // Port 4 is in use: its group byte goes as the dialog shows it, marked.
        [com7](RigStateDiff::Expect& e) { e.must(device(com7), 0x0200003A, 1).may(device(com7), 0x02000087, 1); },
        {Tag_SetMirrorFlip}};
    QTest::newRow("tools: self test") << WriteRoad{
        net,
        1,
        [](Bench& b, DeviceSendCardParas* paras) {
            openTool<BrowseTestWidget>(
                b,
                [paras](BrowseTestWidget* d) {
                    d->updateLanguage();
                    d->setCurrentDevice(paras->getDeviceCapability(), paras);
                },
                [](QDialog* dialog) {
                    auto* test = static_cast<BrowseTestWidget*>(dialog);
                    HANDS_VERIFY(test->pictureList()->count() > 1);
                    test->pictureList()->setCurrentIndex(1);
                    QTest::mouseClick(buttonNamed(dialog, QStringLiteral("确定")), Qt::LeftButton);
                    // The row does not depend on how this dialog closes. It is judged by the
                    // operation that ends and by the bytes written, which writeRoads() waits for
                    // after the act.
                    return int(QDialog::Rejected);
                });
        },
        [net](RigStateDiff::Expect& e) {
            e.must(device(net, 1), Block + 0x50, 1).may(device(net, 1), Block + 0x51, 5);
        },
        {Tag_SetSelfTest}};
    QTest::newRow("tools: self test, normal display")
        << WriteRoad{net,
                     1,
                     [](Bench& b, DeviceSendCardParas* paras) {
                         openTool<BrowseTestWidget>(
                             b,
                             [paras](BrowseTestWidget* d) {
                                 d->updateLanguage();
                                 d->setCurrentDevice(paras->getDeviceCapability(), paras);
                             },
                             [](QDialog* dialog) {
                                 // Needs the self test of the row above on the same processor:
                                 // that one moved Block + 0x50 away from the normal display, and
                                 // this one must move it again.
                                 QTest::mouseClick(buttonNamed(dialog, QStringLiteral("正常显示")), Qt::LeftButton);
                                 return int(QDialog::Rejected);
                             });
                     },
                     [net](RigStateDiff::Expect& e) { e.must(device(net, 1), Block + 0x50, 1); },
                     {Tag_SetDisplayMode}};
    QTest::newRow("tools: self test of the older form (cards)")
        << WriteRoad{com5,
                     1,
                     [](Bench& b, DeviceSendCardParas* paras) {
                         openTool<BrowseTestWidget>(
                             b,
                             [paras](BrowseTestWidget* d) {
                                 d->updateLanguage();
                                 d->setCurrentDevice(paras->getDeviceCapability(), paras);
                             },
                             [](QDialog* dialog) {
                                 auto* test = static_cast<BrowseTestWidget*>(dialog);
                                 HANDS_VERIFY(test->pictureList()->count() > 1);
                                 test->pictureList()->setCurrentIndex(1);
                                 QTest::mouseClick(buttonNamed(dialog, QStringLiteral("确定")), Qt::LeftButton);
                                 return int(QDialog::Rejected);
                             });
                     },
                     [com5](RigStateDiff::Expect& e) { e.must(cards(com5, 1), 0x02000101, 1); },
                     {Tag_SetSelfTestOther}};
    QTest::newRow("tools: input backup") << WriteRoad{
        com7,
        0,
        [](Bench& b, DeviceSendCardParas* paras) {
            openTool<BrowseSourceWidget>(
                b,
                [paras](BrowseSourceWidget* d) {
                    d->retranslateUi();
                    d->setDeviceData(paras->getDeviceCapability(), paras);
                },
                [](QDialog* dialog) {
                    auto* backup = static_cast<BrowseSourceWidget*>(dialog);
                    HANDS_VERIFY(!backup->rows().isEmpty());
                    // The backup is switched on only if it is off, as a click would otherwise turn
                    // it off.
                    if (!backup->enableBox()->isChecked())
                        clickBox(backup->enableBox());
                    QComboBox* first = backup->rows().first()->comboBox();
                    HANDS_VERIFY(first->count() > 1);
                    // The first row moves from entry 1 to 0, or from anything else to 1. The
                    // settings are expected in the 256 bytes at 0x13120000.
                    chooseEntry(first, first->currentIndex() == 1 ? 0 : 1);
                    QTest::mouseClick(buttonNamed(dialog, QStringLiteral("确定")), Qt::LeftButton);
                    return dialog->result();
                });
        },
        [com7](RigStateDiff::Expect& e) { e.must(device(com7), 0x13120000, 256); },
        {Tag_SetBackupSource}};
    QTest::newRow("tools: backup") << WriteRoad{
        com5,
        0,
        [](Bench& b, DeviceSendCardParas* paras) {
            // A file from an earlier run would satisfy the size check below. With it gone, a file
            // that is not empty can only have come from this backup.
            QFile::remove(backupFile(b));
            openTool<BrowseBackupWidget>(
                b, [paras](BrowseBackupWidget* d) { d->setDeviceParas(paras->getDeviceCapability(), paras); },
                [&b](QDialog* dialog) {
                    // The backup has to end while the dialog is still there, since openTool()
                    // deletes it as soon as the hands return. Only then is it closed.
                    HANDS_VERIFY(b.road.settle());
                    dialog->reject();
                    return dialog->result();
                });
            // The file is what this road is about. On the processor nothing has to change, only
            // the 0x200 bytes at 0x1A000000 are allowed to.
            QVERIFY(QFileInfo(backupFile(b)).size() > 0);
        },
        [com5](RigStateDiff::Expect& e) { e.may(device(com5), 0x1A000000, 0x200); },
        {Tag_OneKeyBackup}};
    QTest::newRow("tools: restore onto the port's other processor") << WriteRoad{
        com5,
        1,
        [](Bench& b, DeviceSendCardParas* paras) {
            // Depends on the backup row, which wrote the file from processor 0 of this port;
            // without it there is nothing to restore.
            QVERIFY(QFileInfo(backupFile(b)).size() > 0);
            openTool<BrowseRestoreWidget>(
                b, [paras](BrowseRestoreWidget* d) { d->setDeviceParas(paras->getDeviceCapability(), paras); },
                [&b](QDialog* dialog) {
                    auto* restore = static_cast<BrowseRestoreWidget*>(dialog);
                    QTest::mouseClick(restore->partButton(0), Qt::LeftButton);
                    restore->pathEdit()->setFocus(Qt::MouseFocusReason);
                    QTest::keyClicks(restore->pathEdit(), backupFile(b));
                    // The processor takes its time to apply the file: the
                    // plug-in's wait for it, at the harness's own scale (a
                    // smaller one would shorten every request's time-out too,
                    // which a loaded machine then misses).
                    KRelayTimeScale::setModelledWaits(true);
                    QTest::mouseClick(buttonNamed(dialog, QStringLiteral("还原")), Qt::LeftButton);
                    const bool settled = b.road.settle();
                    // Switched back before the result is tested. HANDS_VERIFY returns at once on a
                    // failure, and the changed waiting times would otherwise stay on for the rows
                    // that follow.
                    KRelayTimeScale::setModelledWaits(false);
                    HANDS_VERIFY(settled);
                    dialog->reject();
                    return dialog->result();
                });
        },
        // The blank and the older form's self test above left this
        // processor's card apart from the first one's: the file
        // brings it back; the processor's own block is the same.
        [com5](RigStateDiff::Expect& e) {
            // The first two ranges are the 0x200 bytes the backup may touch as well, here with the
            // first byte required to change. On the cards the two bytes from 0x02000100 must
            // differ: the blank changed the first and the self test the second.
            e.must(device(com5, 1), 0x1A000000, 1)
                .may(device(com5, 1), 0x1A000001, 0x1FF)
                .may(device(com5, 1), Block, 0x200)
                .must(cards(com5, 1), 0x02000100, 2)
                .may(cards(com5, 1), 0x02000000, 0x200, RigStateDiff::Both)
                .may(cards(com5, 1), 0x04000000, 0x10000, RigStateDiff::Both);
        },
        {Tag_RestoreSystemConfig}};
    QTest::newRow("lower pane: loop mode")
        << WriteRoad{QStringLiteral("COM6"),
                     0,
                     [](Bench& b, DeviceSendCardParas*) {
                         QVERIFY(b.showLower(b.lower->controlArea()));
                         // An earlier row left this processor with USB as its main source, and the
                         // play controls are used in that state.
                         QVERIFY(usable(b.control()->loopButton()));
                         QTest::mouseClick(b.control()->loopButton(), Qt::LeftButton);
                     },
                     [](RigStateDiff::Expect& e) { e.must(device(QStringLiteral("COM6")), Block + 0x114, 1); },
                     {Tag_SetLoopMode}};
    QTest::newRow("lower pane: front USB port")
        << WriteRoad{QStringLiteral("COM6"),
                     0,
                     [](Bench& b, DeviceSendCardParas*) {
                         QVERIFY(b.showLower(b.lower->controlArea()));
                         // Runs on the same processor as the loop row. Each of the two must change
                         // its own byte, Block + 0x115 here and Block + 0x114 there, and leave the
                         // other one alone.
                         QVERIFY(usable(b.control()->frontUsbButton()));
                         QTest::mouseClick(b.control()->frontUsbButton(), Qt::LeftButton);
                     },
                     [](RigStateDiff::Expect& e) { e.must(device(QStringLiteral("COM6")), Block + 0x115, 1); },
                     {Tag_SetUDiskPort}};
}

// Drives one row: brings the records and the windows up to date, takes the rig's state, lets the
// row act, waits, and takes the state again. It then checks the listed register writes, the
// differences, the operations that ended with their order, and that every report was a success.
void tst_krelay_writeroads::writeRoads()
{
    QFETCH(WriteRoad, road);
    KRelayInProcess::Road& rig = m_bench.road;
    DeviceSendCardParas* paras = rig.paras(road.port, road.index);
    QVERIFY(paras);
    QVERIFY(rig.refresh(paras));
    m_bench.choose(paras);
    // Answers a failed row left unused would otherwise be given to this row's dialogs, and its
    // questions would show up in this row's messages.
    m_bench.answers.clear();
    m_bench.questions.clear();
    // Whatever the selection itself started has to be over before the snapshot, or its requests
    // would be counted as the row's doing.
    QVERIFY(rig.settle());

    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig.rig());
    rig.rig()->clearLog();
    rig.clearReports();
    road.act(m_bench, paras);
    // A check that failed inside the act has only left that function. Going on would add a second,
    // misleading failure for bytes that were never written.
    if (QTest::currentTestFailed())
        return;
    // A click may return long before its requests are through, so the second snapshot has to wait
    // for them.
    QVERIFY(rig.settle());
    const RigStateDiff::Snapshot after = RigStateDiff::take(*rig.rig());
    // For registers that may be written with the value they hold, the difference says nothing and
    // the log has to show the write. It counts only if it starts at that address, goes to the
    // processor itself and not to a card, is no broadcast, and carries the row's port and index.
    for (quint32 address : road.writes) {
        bool written = false;
        for (const RigLogEntry& e : rig.rig()->log()) {
            const RigRequest& q = e.request;
            written = written
                      || (q.isWrite() && q.address == address && q.deviceType == 0 && !q.broadcast
                          && q.portName == road.port && q.desAddr == road.index);
        }
        // The address is printed as eight hex digits: Block + 0x70 reads 0x02200070.
        QVERIFY2(written, qPrintable(QStringLiteral("0x%1 was not written").arg(address, 8, 16, QLatin1Char('0'))));
    }

    RigStateDiff::Expect expect;
    road.expect(expect);
    const QString why = RigStateDiff::check(before, after, expect);
    QVERIFY2(why.isEmpty(),
             qPrintable(why + QStringLiteral("\nquestions: ") + m_bench.questions.join(QLatin1String(" | "))));
    // Both lists are turned into numbers as text, so that a mismatch can be printed. The
    // comparison covers order and count: the USB row needs its two operations one after the other,
    // and an extra one fails as much as a missing one.
    QStringList ended;
    for (enum_TagApply tag : rig.finalTags())
        ended << QString::number(int(tag));
    QStringList meant;
    for (enum_TagApply tag : road.ends)
        meant << QString::number(int(tag));
    QVERIFY2(ended == meant,
             qPrintable(QStringLiteral("ended %1 (%2), meant %3")
                            .arg(ended.join(QLatin1Char(' ')), rig.finalReports().join(QLatin1Char(' ')),
                                 meant.join(QLatin1Char(' ')))));
    // Goes through every report and not only the final ones, so a failure on the way is found even
    // if the operation went on to end.
    for (const ST_OperationRes& r : rig.reports()) {
        if (!r.m_bSuccess) {
            const auto log = rig.rig()->log();
            // Prints at most the last six requests, each cut to 300 characters. With 20 in the log
            // it starts at 14; with four, qMax() keeps the start at 0.
            for (int i = qMax(0, log.size() - 6); i < log.size(); ++i)
                qDebug().noquote() << log.at(i).toString().left(300);
        }
        QVERIFY2(r.m_bSuccess, qPrintable(r.m_strMessage));
    }
}

void tst_krelay_writeroads::timingBeyondItsFieldIsNotWritten_data()
{
    // The name is passed to setProperty() as it stands, so it must be spelled exactly as the
    // record declares it.
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<int>("value");
    // A porch of -1 went out as 1023, a sync of 64 as 0.
    QTest::newRow("front porch -1") << QByteArray("ValHFrontProch") << -1;
    // The vertical sync width has six bits in an EDID timing. 64 is binary 1000000, so its low six
    // bits are 0. The horizontal front porch has ten bits, in which -1 reads as 1023.
    QTest::newRow("vertical sync 64") << QByteArray("ValVSync") << 64;
}

// The editor's boxes keep each timing value within its EDID field, but the
// records also take what a parameter file holds. The operator's Apply of a
// preset resolution then builds the EDID with that value: it is refused with
// the value named, and nothing of the processor changes.
void tst_krelay_writeroads::timingBeyondItsFieldIsNotWritten()
{
    QFETCH(QByteArray, member);
    QFETCH(int, value);
    KRelayInProcess::Road& rig = m_bench.road;
    const QString com7 = QStringLiteral("COM7");
    DeviceSendCardParas* paras = rig.paras(com7);
    QVERIFY(paras);
    QVERIFY(rig.refresh(paras));
    m_bench.choose(paras);
    m_bench.answers.clear();
    QVERIFY(rig.settle());
    const QMap<int, InputSourceParam*> sources = paras->getInputParas()->getInputSourceParamMap();
    for (InputSourceParam* source : sources) {
        // The value goes into every timing of every source, so it does not matter which one the
        // chosen resolution uses. Only the plug-in's records are changed, not the rig.
        // setProperty() returns false for a name the class does not declare, so a misspelt member
        // stops the test here.
        for (InputSourceEDIDParam* timing : source->edidMap())
            QVERIFY(timing->setProperty(member.constData(), value));
    }

    // Taken after the records were altered and before the tab is touched, so it holds the
    // processor as the Apply finds it.
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig.rig());
    rig.rig()->clearLog();
    rig.clearReports();
    QVERIFY(m_bench.window->showTab(BrowsePropertyWidget::Input));
    BrowsePropertyInputWidget* input = m_bench.pane()->inputWidget();
    QTest::mouseClick(input->presetRadio(), Qt::LeftButton);
    QComboBox* resolution = input->presetWidget()->resolutionBox();
    QVERIFY(usable(resolution) && resolution->count() > 1);
    const int hd = resolution->findText(QStringLiteral("1280x720"), Qt::MatchStartsWith);
    chooseEntry(resolution, hd >= 0 ? hd : 0);
    QTest::mouseClick(input->applyButton(), Qt::LeftButton);
    QVERIFY(rig.settle());

    // The source selection the write makes may stay; no EDID, no other byte.
    RigStateDiff::Expect expect;
    // Allowed but not required: the selector may have moved before the value was refused.
    expect.may(device(com7), RigEdidBanks::Selector, 1);
    const QString why = RigStateDiff::check(before, RigStateDiff::take(*rig.rig()), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // An EDID written with the bytes already there would leave no difference, so the log is
    // searched as well for a write starting at the window.
    for (const RigLogEntry& e : rig.rig()->log())
        QVERIFY2(!(e.request.isWrite() && e.request.address == RigEdidBanks::Window), "an EDID went out");
    // A refusal still has to end the operation, once and under its own tag, so that the operator
    // is told about it.
    QCOMPARE(rig.finalTags(), QList<enum_TagApply>{Tag_SetEDID});
    const ST_OperationRes end = rig.reports().last();
    QVERIFY(!end.m_bSuccess);
    // For the first row this is "ValHFrontProch=-1". The message must contain it, so a general
    // failure for some other reason does not pass.
    const QString named = QStringLiteral("%1=%2").arg(QString::fromLatin1(member)).arg(value);
    QVERIFY2(end.m_strMessage.contains(named), qPrintable(end.m_strMessage));
}

// Splicing on, as another road left it. The second picture's Apply writes
// the picture chain, which switches splicing off first: the processor's
// splicing ends off, and the output tab says so.
void tst_krelay_writeroads::secondPictureApplyShowsSplicingOff()
{
    KRelayInProcess::Road& rig = m_bench.road;
    const QString com8 = QStringLiteral("COM8");
    DeviceSendCardParas* paras = rig.paras(com8);
    QVERIFY(paras);
    // Put into the rig before the refresh, so that the records and the tab learn of it by reading,
    // as they would after someone else had switched splicing on.
    QVERIFY(rig.rig()->poke(RigTarget::deviceSpace(com8, 0), Block + 0x15, QByteArray(1, '\x01')));
    QVERIFY(rig.refresh(paras));
    m_bench.choose(paras);
    m_bench.answers.clear();
    QVERIFY(rig.settle());
    QVERIFY(m_bench.window->showTab(BrowsePropertyWidget::Output));
    BrowsePropertyOutputWidget* output = m_bench.pane()->outputWidget();
    QVERIFY(usable(output->spliceBox()));
    // Confirms that the tab shows splicing as on at the start. Without this, the check at the end
    // would also pass for a box that was never ticked.
    QVERIFY(output->spliceBox()->isChecked());

    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig.rig());
    rig.rig()->clearLog();
    rig.clearReports();
    // The second picture is switched off if it was on, so the Apply that follows is for a picture
    // that is off; Block + 0x30 may therefore differ or not, depending on how the box stood.
    if (output->secondBox()->isChecked())
        clickBox(output->secondBox());
    QVERIFY(usable(output->secondApplyButton()));
    QTest::mouseClick(output->secondApplyButton(), Qt::LeftButton);
    QVERIFY(rig.settle());

    // Splicing and the second picture off, the layout the chain starts from;
    // the rest of the chain writes what the processor holds.
    RigStateDiff::Expect expect;
    // The byte poked to 1 above must change. The two others depend on what earlier rows left on
    // this processor and are only allowed to.
    expect.must(device(com8), Block + 0x15, 1).may(device(com8), Block + 0x30, 1).may(device(com8), Block + 0x44, 1);
    const QString why = RigStateDiff::check(before, RigStateDiff::take(*rig.rig()), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(rig.finalTags(), QList<enum_TagApply>{Tag_SetPipParas});
    QVERIFY2(rig.reports().last().m_bSuccess, qPrintable(rig.reports().last().m_strMessage));
    // Checked before any new read: the tab has to follow the write on its own, with the box clear
    // and the splicing page gone.
    QVERIFY(!output->spliceBox()->isChecked());
    QVERIFY(!output->spliceWidget()->isVisible());
    // As a new selection reads it.
    QVERIFY(rig.refresh(paras));
    m_bench.choose(paras);
    // The same answer after a fresh read, which shows that the tab agrees with the processor and
    // had not just cleared its own box.
    QVERIFY(!output->spliceBox()->isChecked());
}

// Supplies main() with a QApplication, which the widgets need. The .moc file has to be included
// below because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_krelay_writeroads)
#include "tst_krelay_writeroads.moc"
