// The plug-in as installed: the delivered video-processor rig and the
// delivered descriptions of the build's program folder, untouched. Opened
// from the drawer's settings button, the operator picks the 0x1103 on COM7
// (its description offers every tab, tool and the preset page), opens each
// property tab, each tool dialog of the tool bar and the preset page, makes
// one change in each, and each change is read back from the rig.

#include "KRelayTabsRoad.h"
#include "KRelayToolsRoad.h"

#include "CabinetButton.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

using namespace KRelayTabs;
using KRelayTools::Script;
using KRelayTools::call;
using KRelayTools::spinUntil;

namespace {

// The same port name picks the device in the plug-in, selects the rig memory that com7() reads and
// filters the request log in checkChange. The three have to agree, or a change is looked for on
// another device than the one written.
const QString Com7 = QStringLiteral("COM7");
// Base of the register offsets below: VideoBlock + 0x80 in the tool table is the byte that
// backupThenRestore finds as backedUp.at(0x80).
constexpr quint32 VideoBlock = KRelayTabs::Block;
// A change queued behind the previous one's chain lands later under the
// sanitizers; a restore's wait and write take longer on a busy machine.
constexpr int Landed = KRelayE2E::SlowBuild ? 180000 : 60000;

} // namespace

// One plug-in window serves all the cases, and Qt Test runs them in the order they are declared.
// What one row writes stays in the rig for the next, so a case compares with the state read just
// before its own change, not with fixed starting values.
class TestEndToEndKRelayDelivered : public QObject, protected Bench
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachTabWritesTheRig_data();
    void eachTabWritesTheRig();
    void presetPageWritesTheRig();
    void eachToolDialogWritesTheRig_data();
    void eachToolDialogWritesTheRig();
    void backupThenRestore();

private:
    // Reads the rig's memory itself rather than what the plug-in's widgets show, so a value that
    // was only displayed and not sent cannot satisfy a check.
    QByteArray com7(quint32 address, int length) const
    {
        return AdapterTest::peek(m_road.folder(), RigTarget::deviceSpace(Com7, 0), address, length);
    }
    // One change: what the operator does; where the rig must show it.
    struct Change
    {
        using Act = std::function<QByteArray(TestEndToEndKRelayDelivered*)>;
        using Held = std::function<QByteArray(const TestEndToEndKRelayDelivered*)>;
        // QMap::value() needs it: for a name missing from the table it returns a default Change,
        // whose act is empty.
        Change() = default;
        // Lets the tables write {address, length, act}, with a fourth entry only where the reading
        // differs. Without it held stays empty, and checkChange reads the address range itself.
        Change(quint32 a, int l, Act doIt, Held where = Held())
            : address(a), length(l), act(std::move(doIt)), held(std::move(where))
        {
        }
        // Address and length bound the writes that count as this change and, when held is empty,
        // also the bytes read back. The contrast row shows the difference: a write anywhere in its
        // 6 bytes counts, while its held reads one byte.
        quint32 address = 0;
        int length = 0;
        // Returns the bytes the rig must hold at the address, or empty when
        // any change of them will do.
        Act act;
        // What the rig holds where the change lands, when that is not the
        // range at the address (the EDID window lands in a bank).
        Held held;
    };
    // Built anew on each call, once for the row names and again to look a row up. The actions take
    // the test object as a parameter because a static function has none to capture.
    static QMap<QString, Change> tabChanges();
    static QMap<QString, Change> toolChanges();
    // Holds the firmware package and the backup file; QTemporaryDir removes the folder with its
    // contents when the test object goes.
    QTemporaryDir m_files;
    void checkChange(const Change& change);
};

// A check that fails in here makes Qt Test skip the cases, which all need the open window and the
// selected port.
void TestEndToEndKRelayDelivered::initTestCase()
{
    // The delivered rig, the plug-in's own folder: nothing replaced.
    QVERIFY(m_road.setUp());
    // Fails at once when the plug-in library has not been built, before a window is waited for.
    QVERIFY(QFileInfo::exists(KRelayE2E::builtLibrary()));
    // Created before the window opens and kept in a member, so it is in place from the opening to
    // the last case.
    m_boxes = std::make_unique<sendtest::Boxes>();
    QVERIFY(openTabs(true));
    QVERIFY(selectPort(Com7));
    QVERIFY(m_road.selectedDevice().endsWith(QStringLiteral("-1,COM7")));
}

void TestEndToEndKRelayDelivered::cleanupTestCase()
{
    tearDown();
}

// Runs one change from start to end: wait, clear the log, read the old bytes, act, wait for the
// write, wait for the new bytes. A failed QVERIFY leaves only this function and not its caller, so
// callers keep it as their last statement.
void TestEndToEndKRelayDelivered::checkChange(const Change& change)
{
    // The plug-in takes the operator's next change once its wait dialog is gone.
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), Landed);
    // Cleared after the wait and before the action, so that writes of the previous change cannot
    // pass for this one.
    QVERIFY(AdapterTest::clearRequestLog());
    const auto held = [&] { return change.held ? change.held(this) : com7(change.address, change.length); };
    // Has to be read before the action: rows without expected bytes are judged only by a
    // difference from it. An empty read is refused, since anything read later would then count as
    // a change.
    const QByteArray before = held();
    QVERIFY(!before.isEmpty());
    // The action answers in one of three ways: the bytes to expect, nothing when any difference
    // will do, or the text "no control" when a widget it needs was not found.
    const QByteArray expected = change.act(this);
    QVERIFY2(expected != "no control", "the control is offered");
    // The operator's change was written to the processor ...
    const auto written = [&] {
        // Only the start address of a write is tested, against address up to but not including
        // address + length. For the 6 bytes of the colour block a write starting at offset 5
        // counts and one starting at offset 6 does not.
        for (const RigLogEntry& e : AdapterTest::requestLog()) {
            if (e.request.portName == Com7 && e.request.isWrite() && e.request.address >= change.address
                && e.request.address < change.address + quint32(change.length))
                return true;
        }
        return false;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(written(), qPrintable(m_road.statusText()), Landed);
    // ... and the rig holds it.
    if (expected.isEmpty())
        QTRY_VERIFY2_WITH_TIMEOUT(held() != before, qPrintable(m_road.statusText()), Landed);
    else
        QTRY_COMPARE_WITH_TIMEOUT(held().left(expected.size()).toHex(), expected.toHex(), Landed);
    // Cut to 16 bytes for the log line, because the EDID row's reader returns 4096.
    qInfo("check: %s was written to COM7 at 0x%08x, the rig holds %s", QTest::currentDataTag(), change.address,
          held().left(16).toHex().constData());
}

// ---- the property tabs ------------------------------------------------------------

QMap<QString, TestEndToEndKRelayDelivered::Change> TestEndToEndKRelayDelivered::tabChanges()
{
    using T = TestEndToEndKRelayDelivered;
    // Makes an action that clicks a check box and expects the state it ends in: an unticked box
    // gives 1, a ticked one 0. The row therefore works from either starting state. The text
    // pointers are captured by value and point to literals, so they outlive this function.
    const auto box = [](const char* page, const char* text) {
        return [=](T* t) {
            QAbstractButton* b = byText<QAbstractButton>(t->showPage(page), QString::fromUtf8(text));
            if (!b)
                return QByteArray("no control");
            b->click();
            return QByteArray(1, char(b->isChecked() ? 1 : 0));
        };
    };
    QMap<QString, Change> out;
    out.insert(QStringLiteral("properties: name"),
               {KRelayTabs::NameBlock, 8, [](T* t) {
                    QWidget* p = t->showPage("krelay::BrowsePropertyPriviewWidget");
                    const QList<QLineEdit*> edits
                        = p->findChildren<QLineEdit*>(QStringLiteral("LineEditWithUnderLine"));
                    QAbstractButton* change = byText<QAbstractButton>(p, QStringLiteral("更改"));
                    if (edits.size() < 2 || !change)
                        return QByteArray("no control");
                    // The name is expected as UTF-16 with the low byte first: 左 is U+5DE6, giving
                    // e6 5d, and 屏 is U+5C4F, giving 4f 5c. Those 4 bytes are compared with the
                    // start of the 8 read.
                    edits.at(1)->setText(QStringLiteral("左屏"));
                    change->click();
                    return QByteArray::fromHex("e65d4f5c");
                }});
    out.insert(QStringLiteral("input: custom EDID"),
               {KRelayTabs::EdidWindow, 16,
                [](T* t) {
                    QWidget* input = t->showPage("krelay::BrowsePropertyInputWidget");
                    QAbstractButton* custom = byText<QAbstractButton>(input, QStringLiteral("自定义"));
                    QWidget* editor = KRelayE2E::widgetOfClass(input, "krelay::CustomWidget");
                    if (!custom || !editor)
                        return QByteArray("no control");
                    // Clicked only while it is off, as a click on a checked button might switch it
                    // off again.
                    if (!custom->isChecked())
                        custom->click();
                    const QList<QSpinBox*> size = editor->findChildren<QSpinBox*>();
                    if (size.size() < 2)
                        return QByteArray("no control");
                    // Picks a size that differs from the one shown: 1280 becomes 1024, anything
                    // else becomes 1280, and the height goes between 720 and 768 likewise. The row
                    // is judged by a difference in the banks, so writing the same size again would
                    // not do.
                    size.at(0)->setValue(size.at(0)->value() == 1280 ? 1024 : 1280);
                    // setValue() does not send editingFinished, which Qt sends on Enter or when
                    // the focus leaves; it is sent by hand to complete the edit as a user would.
                    emit size.at(0)->editingFinished();
                    size.at(1)->setValue(size.at(1)->value() == 720 ? 768 : 720);
                    emit size.at(1)->editingFinished();
                    // The apply button wanted is the page's own, so one with the same text inside
                    // the custom editor is passed over.
                    for (QAbstractButton* b : input->findChildren<QAbstractButton*>()) {
                        if (b->text() == QStringLiteral("应用") && !editor->isAncestorOf(b)) {
                            b->click();
                            return QByteArray();
                        }
                    }
                    return QByteArray("no control");
                },
                [](const T* t) {
                    // Joins banks 0x10 to 0x1F, 16 times 256 or 4096 bytes, so that a change is
                    // seen whichever of these banks it lands in. Writes are still looked for at
                    // the EDID window.
                    QByteArray banks;
                    for (int bank = 0x10; bank < 0x20; ++bank)
                        banks += t->com7(RigEdidBanks::bankAddress(bank), 256);
                    return banks;
                }});
    // Written as one block at 0x13050001: the contrast is its second byte.
    out.insert(QStringLiteral("colour: contrast"),
               {KRelayTabs::Colour, 6,
                [](T* t) {
                    QWidget* p = t->showPage("krelay::BrowsePropertyColortWidget");
                    // The first spin box found on the page is taken for the contrast, so a control
                    // added ahead of it would move the target. A page that is missing gives an
                    // empty list and ends as "no control".
                    const QList<QSpinBox*> spins = p ? p->findChildren<QSpinBox*>() : QList<QSpinBox*>();
                    if (spins.isEmpty())
                        return QByteArray("no control");
                    spins.at(0)->setValue(70);
                    // 70 is the single byte 0x46. It is expected at the block's second register,
                    // the one this row's held reads.
                    return clickText(p, QStringLiteral("应用")) ? QByteArray(1, char(70)) : QByteArray("no control");
                },
                [](const T* t) { return t->com7(KRelayTabs::Colour + 1, 1); }});
    // The picture chain writes the video block's first registers; its mode is the first byte.
    out.insert(QStringLiteral("output: main picture"),
               {VideoBlock, 0x20,
                [](T* t) {
                    QWidget* p = KRelayE2E::widgetOfClass(t->showPage("krelay::BrowsePropertyOutputWidget"),
                                                          "krelay::OutPutMainScreenWidget");
                    // The order matters: the scaling mode is chosen first and then applied, and
                    // the || stops before the apply button when the mode is missing.
                    if (!clickText(p, QStringLiteral("自动全屏缩放")) || !clickText(p, QStringLiteral("应用")))
                        return QByteArray("no control");
                    return QByteArray(1, char(2));
                },
                [](const T* t) { return t->com7(VideoBlock, 1); }});
    // A single register toggled by its box, so the row needs no reader of its own: the byte at the
    // address is the box's state, 1 or 0.
    out.insert(QStringLiteral("system: de-interlace"),
               {VideoBlock + 0xF3, 1, box("krelay::BrowsePropertySystemWidget", "去隔行")});
    out.insert(QStringLiteral("audio: output on"),
               {VideoBlock + 0xA0, 1, box("krelay::BrowsePropertyAudioWidget", "启用音频输出")});
    return out;
}

void TestEndToEndKRelayDelivered::eachTabWritesTheRig_data()
{
    QTest::addColumn<QString>("change");
    // QMap hands its keys out sorted, so the rows run from "audio: output on" to "system:
    // de-interlace" and not in the order of insertion. The row carries only the name, which the
    // test uses as the key to fetch the Change.
    for (const QString& name : tabChanges().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TestEndToEndKRelayDelivered::eachTabWritesTheRig()
{
    QFETCH(QString, change);
    // Every tab of the model is offered.
    auto* tabs = m_tabs->findChild<KvTabWidget*>();
    QVERIFY(tabs);
    // Six tabs, and tabChanges() has six rows, one for each property page; a new tab needs a new
    // row as well as a new count.
    QCOMPARE(tabs->count(), 6);
    checkChange(tabChanges().value(change));
}

// ---- the preset page --------------------------------------------------------------

void TestEndToEndKRelayDelivered::presetPageWritesTheRig()
{
    QWidget* presets = KRelayE2E::widgetOfClass(m_road.pluginWindow(), "krelay::BrowseInfoTemplateWidget");
    QVERIFY(presets);
    QWidget* save = KRelayE2E::widgetOfClass(presets, "krelay::BrowseInfoTemplateLeftSave");
    QVERIFY(save);
    // The drop is sent straight to the save box, so nothing else would hold it back until the page
    // is ready.
    QTRY_VERIFY_WITH_TIMEOUT(presets->isEnabled(), 20000);
    // Slot 3 dragged onto the save box: its preset number (2, counted from
    // zero) written to the save trigger, the save's state ends at done (2)
    // and slot 3's presence bit is set; the bytes between keep what they held.
    const Change change{VideoBlock + 0x71, 8, [save](TestEndToEndKRelayDelivered* t) {
                            // Taken before the drop, so that the bytes the save leaves alone are
                            // expected with their present values. The size check guards the fixed
                            // indexes below.
                            QByteArray expected = t->com7(VideoBlock + 0x71, 8);
                            if (expected.size() != 8)
                                return QByteArray("no control");
                            // An index plus 0x71 is the register offset: 0 is the save trigger at
                            // 0x71, 3 the save state at 0x74 and 7 the presence bits at 0x78.
                            expected[0] = char(2);
                            expected[3] = char(2);
                            // Slot 3 is bit 2, or 0x04. It is added with OR to keep the other
                            // slots: 0x10, with slot 5 stored, becomes 0x14.
                            expected[7] = char(quint8(expected.at(7)) | 0x04);
                            // The events hold only a pointer to this object. It may live on the
                            // stack because sendEvent() returns after the widget has handled the
                            // event.
                            QMimeData mime;
                            mime.setText(QStringLiteral("3"));
                            mime.setData(CabinetButton::krelaySlotMimeFormat(), "3");
                            QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
                            QApplication::sendEvent(save, &enter);
                            QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
                            QApplication::sendEvent(save, &drop);
                            return expected;
                        }};
    checkChange(change);
}

// ---- the tool dialogs -------------------------------------------------------------

QMap<QString, TestEndToEndKRelayDelivered::Change> TestEndToEndKRelayDelivered::toolChanges()
{
    using T = TestEndToEndKRelayDelivered;
    // The tool bar's slot with the dialog's script.
    const auto tool = [](const char* slot, std::function<void(QDialog*)> script, QByteArray expected = QByteArray()) {
        // Makes an action that opens a dialog through a tool bar slot. The script has to exist
        // before invoke(), since the dialog is worked while that call runs, and it goes out of
        // scope with the action.
        return [=](T* t) {
            Script run(script);
            return t->m_road.invoke(slot) ? expected : QByteArray("no control");
        };
    };
    QMap<QString, Change> out;
    out.insert(QStringLiteral("Fn key"), {VideoBlock + 0x80, 1,
                                          tool(
                                              "slot_fnConfiguration",
                                              [](QDialog* dialog) {
                                                  const QList<QAbstractButton*> choices
                                                      = KRelayTools::radioChoices(dialog);
                                                  // A check that fails in a script returns from the
                                                  // script alone; Qt Test still marks the row as
                                                  // failed.
                                                  QCOMPARE(choices.size(), 4);
                                                  // The position among the choices is the value
                                                  // stored: the fourth, index 3, is expected as the
                                                  // byte 0x03.
                                                  choices.at(3)->setChecked(true);
                                                  QVERIFY(call(dialog, "slot_confirmClicked"));
                                              },
                                              QByteArray(1, '\x03'))});
    out.insert(QStringLiteral("limits"), {VideoBlock + 0xE4, 8, tool("slot_monitorThreshold", [](QDialog* dialog) {
                   const QList<QSpinBox*> temps = dialog->findChildren<QSpinBox*>();
                   const QList<QDoubleSpinBox*> volts = dialog->findChildren<QDoubleSpinBox*>();
                   QCOMPARE(temps.size(), 2);
                   QCOMPARE(volts.size(), 2);
                   // Steps from the present values instead of fixed numbers, so the limits differ
                   // from what the rig holds as long as the boxes' ranges leave room; setValue()
                   // stops at their ends.
                   for (QSpinBox* b : temps)
                       b->setValue(b->value() + 3);
                   for (QDoubleSpinBox* b : volts)
                       b->setValue(b->value() - 0.5);
                   QVERIFY(call(dialog, "slot_confirmBtnClicked"));
               })});
    out.insert(QStringLiteral("mirror"), {0x0200003A, 1, tool("slot_mirrorFlip", [](QDialog* dialog) {
                   // The custom mode comes first; the port lists are looked up only after it has
                   // been chosen.
                   QVERIFY(call(dialog, "slot_customFlipBtn"));
                   QWidget* custom = KRelayE2E::widgetOfClass(dialog, "krelay::MirrorCustomPort");
                   const QList<QComboBox*> ports = custom ? custom->findChildren<QComboBox*>() : QList<QComboBox*>();
                   QVERIFY(!ports.isEmpty());
                   // Goes to the next entry and wraps from the last to the first: with 4 entries,
                   // index 3 becomes 0. A list of two or more thus ends on a different entry.
                   ports.at(0)->setCurrentIndex((ports.at(0)->currentIndex() + 1) % ports.at(0)->count());
                   QVERIFY(call(dialog, "slot_confirmBtn"));
               })});
    out.insert(QStringLiteral("input backup"), {0x13120000, 16, tool("slot_inputHotBackUp", [](QDialog* dialog) {
                   const QList<QComboBox*> combos = dialog->findChildren<QComboBox*>();
                   QVERIFY(combos.size() >= 2);
                   combos.at(0)->setCurrentIndex(1);
                   // The boxes are recognised by their class name. setChecked(true) leaves a
                   // ticked box as it is, where a click would clear it.
                   for (QAbstractButton* enable : dialog->findChildren<QAbstractButton*>()) {
                       if (qstrcmp(enable->metaObject()->className(), "CheckBoxEx") == 0)
                           enable->setChecked(true);
                   }
                   QVERIFY(call(dialog, "slot_confirmBtnClicked"));
               })});
    out.insert(QStringLiteral("self test"), {VideoBlock + 0x50, 6, tool("slot_test", [](QDialog* dialog) {
                   ComboBoxEx* list = nullptr;
                   // isVisibleTo() leaves out lists the dialog keeps hidden. The loop does not
                   // stop at a match, so the last visible list is the one used.
                   for (ComboBoxEx* box : dialog->findChildren<ComboBoxEx*>()) {
                       if (box->isVisibleTo(dialog))
                           list = box;
                   }
                   QVERIFY(list && list->count() > 2);
                   list->setCurrentIndex(2);
                   QVERIFY(call(dialog, "slot_confirmBtnClicked"));
               })});
    // A firmware package of the model, loaded into the processor's FPGA area.
    out.insert(QStringLiteral("upgrade"), {FirmwareTest::DeviceFpgaArea, 512, [](T* t) {
                   const QString folder = t->m_files.filePath(QStringLiteral("package"));
                   // The same bytes go into the package and serve as the expected result, so the
                   // image only has to be built once and no second copy can differ.
                   const QByteArray burnt = FirmwareTest::withCheck(FirmwareTest::programImage(3000, "V5", "delivered", 5));
                   if (!FirmwareTest::writePackage(folder, FirmwareTest::devicePackage(QStringLiteral("1103")),
                                                   {{QStringLiteral("SenderFPGA.dat"), burnt}}))
                       return QByteArray("no control");
                   // The answerer returns the package folder for the dialog's file question. It
                   // refers to the local folder variable, so the previous one has to be put back
                   // before this action returns.
                   const ModalSeam::FileAnswerer previous =
                       ModalSeam::setFileAnswerer([&folder](const ModalSeam::FileQuestion&) { return folder; });
                   // Counted before the dialog opens; the upgrade has ended once the count is
                   // higher. An older result in the log cannot be taken for this one.
                   const int done = t->results(QStringLiteral("升级"));
                   Script script([](QDialog* dialog) {
                       // The path has to be chosen before the confirmation, which acts on the
                       // chosen package.
                       QVERIFY(call(dialog, "slot_programPathBtnClicked"));
                       QVERIFY(call(dialog, "slot_confirmBtnClicked"));
                   });
                   const bool opened = t->m_road.invoke("slot_firmWareUpdate");
                   ModalSeam::setFileAnswerer(previous);
                   const bool ended = spinUntil([&] { return t->results(QStringLiteral("升级")) > done; }, 60000);
                   // The higher count tells only that the upgrade ended. That the image arrived is
                   // shown by its first 512 bytes, which checkChange compares with the FPGA area.
                   return opened && ended ? burnt.left(512) : QByteArray("no control");
               }});
    return out;
}

void TestEndToEndKRelayDelivered::eachToolDialogWritesTheRig_data()
{
    QTest::addColumn<QString>("change");
    // Sorted by character code, a capital comes before the small letters: "Fn key" runs first and
    // "upgrade" last.
    for (const QString& name : toolChanges().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TestEndToEndKRelayDelivered::eachToolDialogWritesTheRig()
{
    QFETCH(QString, change);
    // The tools work on the selected device, so a selection lost in an earlier row is reported
    // here and not as a write that went missing.
    QVERIFY(m_road.selectedDevice().endsWith(QStringLiteral("-1,COM7")));
    checkChange(toolChanges().value(change));
}

// ---- backup and restore ----------------------------------------------------------

// The tool bar's backup saved as a file, the Fn key changed on the processor,
// then the whole backup restored from the restore dialog: the rig holds the
// backed-up block again.
void TestEndToEndKRelayDelivered::backupThenRestore()
{
    QVERIFY(m_road.selectedDevice().endsWith(QStringLiteral("-1,COM7")));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), Landed);
    const QString saved = m_files.filePath(QStringLiteral("delivered.pbk"));
    // One answer serves both file questions, the save after the backup and the choice of file for
    // the restore, so it stays set until the restore has run.
    const ModalSeam::FileAnswerer previous
        = ModalSeam::setFileAnswerer([&saved](const ModalSeam::FileQuestion&) { return saved; });
    // Waits until the dialog's labels show success or failure and leaves the last texts in *texts.
    // It returns true for both endings, so the caller has to look into the texts to tell them
    // apart; false means the time ran out.
    const auto ends = [](QWidget* dialog, const char* done, const char* failed, QString* texts) {
        return spinUntil(
            [&] {
                *texts = KRelayTools::labelTexts(dialog).join(QLatin1Char('|'));
                return texts->contains(QString::fromUtf8(done)) || texts->contains(QString::fromUtf8(failed));
            },
            Landed);
    };
    QString ended;
    {
        // The inner block ends this script before the next dialog gets its own.
        Script script([&](QDialog* dialog) {
            if (ends(dialog, "备份成功", "备份失败", &ended) && ended.contains(QStringLiteral("备份成功")))
                call(dialog, "slot_saveBtnClicked");
        });
        QVERIFY(m_road.invoke("slot_backup"));
    }
    QVERIFY2(ended.contains(QStringLiteral("备份成功")), qPrintable(ended));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The block is taken from the file at offset 256, 0xE0 or 224 bytes long. The comparison with
    // the rig that follows confirms the offset before anything is changed; a file that is too
    // short gives fewer bytes and fails there.
    const QByteArray backedUp = file.readAll().mid(256, 0xE0);
    QCOMPARE(backedUp.toHex(), com7(VideoBlock, 0xE0).toHex());

    // The Fn key changed after the backup ...
    const char fn = char((quint8(backedUp.at(0x80)) + 1) % 4);
    {
        // fn is the backed-up choice plus one, modulo 4: 1 becomes 2 and 3 becomes 0. It is
        // therefore a valid index for the four choices and differs from the backup.
        Script script([fn](QDialog* dialog) {
            const QList<QAbstractButton*> choices = KRelayTools::radioChoices(dialog);
            QCOMPARE(choices.size(), 4);
            choices.at(fn)->setChecked(true);
            QVERIFY(call(dialog, "slot_confirmClicked"));
        });
        QVERIFY(m_road.invoke("slot_fnConfiguration"));
    }
    // The rig must hold the changed byte before the restore starts. Otherwise the last comparison
    // could succeed without anything having been restored.
    QTRY_COMPARE_WITH_TIMEOUT(com7(VideoBlock + 0x80, 1), QByteArray(1, fn), Landed);
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), Landed);

    // ... and the whole system restored: the block is the backed-up one again.
    {
        Script script([](QDialog* dialog) {
            const QList<QAbstractButton*> parts = KRelayTools::radioChoices(dialog);
            QCOMPARE(parts.size(), 3);
            parts.at(0)->click();
            QVERIFY(call(dialog, "slot_filePathBtnClicked"));
            QVERIFY(call(dialog, "slot_restoreBtnClicked"));
        });
        // The restore opens its progress as a second dialog from within the first; this handler
        // waits there for the ending text.
        script.nested = [&](QDialog* progress) { return ends(progress, "还原完成", "还原失败", &ended) ? 1 : 0; };
        // The outcome is read from the texts and not from the return value. What the backup left
        // in them cannot pass, as it does not contain the restore's success text.
        m_road.invoke("slot_restore");
    }
    // Put back before the outcome is checked, because a failed check would leave the function at
    // once.
    ModalSeam::setFileAnswerer(previous);
    QVERIFY2(ended.contains(QStringLiteral("还原完成")), qPrintable(ended));
    QTRY_COMPARE_WITH_TIMEOUT(com7(VideoBlock, 0xE0).toHex(), backedUp.toHex(), Landed);
}

QTEST_MAIN(TestEndToEndKRelayDelivered)
#include "tst_e2e_krelay_delivered.moc"
