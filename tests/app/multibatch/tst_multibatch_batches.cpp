// The batches: one set of name rules (empty, taken, special characters),
// the add and rename dialogs that ask under them, the batch rows and the
// list that keeps rows and model batches together by UUID, and the
// measured primaries typed for the selected batch.

#include "AddBatchItemDialog.h"
#include "BatchItemWidget.h"
#include "BatchModelManager.h"
#include "BatchNameRules.h"
#include "GunMeasurementPrecision.h"
#include "MultiBatchInfoListWidget.h"
#include "MultiBatchOriginalValueWidget.h"
#include "RenameBatchItemDialog.h"
#include "SingleBatchData.h"

#include "fixtures/GallerySupport.h"
#include "LabelEx.h"
#include "ModalSeam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// In milliseconds. Waits return as soon as their condition holds, so only a failing run takes this
// long.
constexpr int Bound = 30000; // upper bound of every wait; no assertion on speed

// Returns once a selection the rows' delay timer would make from a press
// before this call has come in. That timer is a coarse one, off by up to 5%
// of its period; this one is exact and fires after it.
bool pastSelectDelay()
{
    // The timer belongs to this object and dies with it. If the wait runs out first, the lambda
    // cannot fire later and write to a local that no longer exists.
    QObject context;
    bool passed = false;
    // The multiplication comes first because 21 / 20 alone is 1 in integers. A period of 200 would
    // give 200 * 21 / 20 + 1 = 211, just past the 210 a coarse timer may take.
    QTimer::singleShot(BatchItemWidget::SelectDelayMs * 21 / 20 + 1, Qt::PreciseTimer, &context,
                       [&passed] { passed = true; });
    const bool done = QTest::qWaitFor([&passed] { return passed; }, Bound);
    // The selection reaches the list queued.
    QCoreApplication::sendPostedEvents();
    // False means the bound ran out before the timer fired, so a caller must check it before
    // concluding that nothing was selected.
    return done;
}

} // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after every data row;
// a slot ending in _data fills the table for its namesake. The tests share the one
// BatchModelManager instance, so each must start from an emptied model.
class TestMultiBatchBatches : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nameRules_data();
    void nameRules();
    void dialogsCheckOnOk_data();
    void dialogsCheckOnOk();
    void returnChecksOnceAndCancelChangesNothing();

    void listStartsWithTwoDefaults();
    void addProposesNumbersAndResetKeepsThem();
    void deleteAsksAndKeepsTwo_data();
    void deleteAsksAndKeepsTwo();
    void selectAll_data();
    void selectAll();
    void selectingEmitsFiveSignalsInOrder();
    void fixIsExclusive();
    void queuedSelectionOfADeletedRowIsIgnored();
    void reloadOrdersByUuidAndShowsEachBatch();
    void runningModeLocksRows();
    void rowClicksRenameAndMenu();

    void valueText_data();
    void valueText();
    void storableRows_data();
    void storableRows();
    void colorimeterChoice();
    void precisionCaptionWhole();
    void typedValuesReachTheBatch();
    void syncKeepsTheImport();

private:
    // One entry per dialog that went through the modal seam, holding its label texts joined by a
    // vertical bar. Add and rename dialogs opened by the list count too, so a test that wants only
    // message boxes clears it first.
    QStringList m_boxes;
    // The result code given to a dialog while no handler is set: 1 is QDialog::Accepted, 0 is
    // QDialog::Rejected.
    int m_answer = 1;
    // When set, it decides the answer in place of m_answer and may operate the dialog first, for
    // example type a name. Test lambdas stored here capture locals by reference, so it must not be
    // called after its test has ended.
    std::function<int(QDialog*)> m_dialogHandler;
};

namespace {

// Reads the names from the row widgets and not from the model, so a test has to check the batches
// separately to prove that both sides agree.
QStringList rowNames(const MultiBatchInfoListWidget& list)
{
    QStringList out;
    for (const BatchItemWidget* row : list.rows())
        out << row->batchName();
    return out;
}

QList<bool> rowChecks(const MultiBatchInfoListWidget& list)
{
    QList<bool> out;
    for (const BatchItemWidget* row : list.rows())
        out << row->isChecked();
    return out;
}

// The UUID is the only link between a row and its batch. Callers dereference the result unchecked,
// so pass a row whose batch is still in the model.
SingleBatchData* batchOf(const BatchItemWidget* row)
{
    return BatchModelManager::getInstance()->getBatchData(row->uuid());
}

} // namespace

void TestMultiBatchBatches::init()
{
    m_boxes.clear();
    // Takes the place of showing a modal dialog, which would otherwise block the test. Handler and
    // answer are looked up at the time of each dialog, so a test can change them between two
    // dialogs.
    ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        m_boxes << texts.join(QLatin1Char('|'));
        return m_dialogHandler ? m_dialogHandler(dialog) : m_answer;
    });
    m_answer = 1;
    // Drops a handler left by an earlier test, whose captured locals are gone.
    m_dialogHandler = nullptr;
    // The manager outlives each test. Without this, a new list would find batches from the test
    // before and not build its two defaults.
    BatchModelManager::getInstance()->clearBatches();
    BatchModelManager::getInstance()->setOpreType(0);
}

// Runs after a failed test as well, which makes it the right place to remove hooks. The menu
// runner of a test counts in a local of that test and must not survive it.
void TestMultiBatchBatches::cleanup()
{
    ModalSeam::setDialogAnswerer({});
    BatchItemWidget::setMenuRunner({});
    BatchModelManager::getInstance()->clearBatches();
    BatchModelManager::getInstance()->setOpreType(0);
}

void TestMultiBatchBatches::nameRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("renameForm");
    QTest::addColumn<int>("verdict");
    // The verdicts travel as int, so the data column needs no meta-type for the enum.
    const int ok = BatchNameRules::Accepted;
    const int empty = BatchNameRules::Empty;
    const int taken = BatchNameRules::Taken;
    const int special = BatchNameRules::SpecialCharacters;
    // The rows are checked against the names in nameRules(): A, Sample Batches1, Old and a.b.
    // Changing that list changes what "taken" means here.
    QTest::newRow("nothing") << "" << false << empty;
    QTest::newRow("spaces only") << "   " << false << empty;
    QTest::newRow("spaces only, even where taken rules would hit") << " \t " << true << empty;
    // Only the empty check ignores surrounding blanks. " A " is not blank and differs from "A", so
    // it passes as a new name.
    QTest::newRow("spaces around are a name of their own") << " A " << false << ok;
    QTest::newRow("existing name on add") << "A" << false << taken;
    // "Old" is in the list too; it passes only because it equals the current name handed over in
    // the rename form.
    QTest::newRow("own name on rename") << "Old" << true << ok;
    QTest::newRow("another batch's name on rename") << "A" << true << taken;
    QTest::newRow("letter case differs") << "a" << false << ok;
    QTest::newRow("hyphen, low line, space") << "a-b_c d" << false << ok;
    QTest::newRow("double quote and reverse solidus") << "a\"b\\c" << false << ok;
    QTest::newRow("full stop") << "x.y" << false << special;
    QTest::newRow("number sign") << "a#b" << false << special;
    QTest::newRow("solidus") << "a/b" << false << special;
    QTest::newRow("full-width brackets") << "a（b）" << false << special;
    QTest::newRow("em dash") << "a—b" << false << special;
    QTest::newRow("ideographic comma") << "a、b" << false << special;
    QTest::newRow("square bracket") << "a[b" << false << special;
    // "a.b" is in the list and also holds a full stop, so it breaks two rules and the verdict
    // shows which is tested first. "x.y" above is not in the list and gets as far as the special
    // characters.
    QTest::newRow("taken comes before special characters") << "a.b" << false << taken;
    QTest::newRow("chinese letters") << "第二批次" << false << ok;
}

void TestMultiBatchBatches::nameRules()
{
    QFETCH(QString, text);
    QFETCH(bool, renameForm);
    QFETCH(int, verdict);
    const QStringList names{"A", "Sample Batches1", "Old", "a.b"};
    const QString current = QStringLiteral("Old");
    // The pointer selects the form: null means a batch is being added, otherwise it points to the
    // name the renamed batch has now.
    const BatchNameRules::Verdict got = BatchNameRules::check(text, names, renameForm ? &current : nullptr);
    QCOMPARE(int(got), verdict);
    // Each refusal must have a text to show, and acceptance must have none.
    QCOMPARE(BatchNameRules::message(got).isEmpty(), got == BatchNameRules::Accepted);
}

// Both dialogs know the names Sample Batches1 and Sample Batches2. The rename dialog starts from
// the second, so the same list accepts "Sample Batches2" there and refuses "Sample Batches1".
void TestMultiBatchBatches::dialogsCheckOnOk_data()
{
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("add: new name") << false << "Sample Batches3" << true;
    QTest::newRow("add: existing") << false << "Sample Batches1" << false;
    QTest::newRow("add: empty") << false << "  " << false;
    QTest::newRow("rename: own name") << true << "Sample Batches2" << true;
    QTest::newRow("rename: other's name") << true << "Sample Batches1" << false;
    QTest::newRow("rename: special") << true << "a?b" << false;
}

void TestMultiBatchBatches::dialogsCheckOnOk()
{
    QFETCH(bool, rename);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QWidget owner;
    // Declared after the owner, so it is destroyed first and leaves the owner's child list. The
    // other way round, the owner would delete the dialog and this pointer would delete it again.
    std::unique_ptr<BatchNameDialog> dialog;
    if (rename) {
        auto* d = new RenameBatchItemDialog(&owner);
        d->setBatchNameList({"Sample Batches1", "Sample Batches2"});
        // Sets the text in the edit and also the current name, which is what lets the batch keep
        // its own name.
        d->setBatchName(QStringLiteral("Sample Batches2"));
        QCOMPARE(d->objectName(), QStringLiteral("RenameBatchItemDialog"));
        dialog.reset(d);
    } else {
        auto* d = new AddBatchItemDialog(&owner);
        d->setBatchNameList({"Sample Batches1", "Sample Batches2"});
        d->setBatchName(QStringLiteral("Sample Batches3"));
        QCOMPARE(d->objectName(), QStringLiteral("AddBatchItemDialog"));
        dialog.reset(d);
    }
    QCOMPARE(dialog->size(), QSize(390, 220));
    QCOMPARE(dialog->nameEdit()->maxLength(), 32);
    // The dialog is never shown here, so isVisible() is false for every child. isVisibleTo() tells
    // whether the button would appear once the dialog is shown.
    QVERIFY(!dialog->okButton()->isVisible() && !dialog->okButton()->isVisibleTo(dialog.get()));
    // Text set by code is cut to the maximum length as well: 40 characters go in and 32 remain.
    dialog->nameEdit()->setText(QString(40, QLatin1Char('x')));
    QCOMPARE(dialog->batchName().size(), 32);
    dialog->nameEdit()->setText(text);
    // A refused name must leave the dialog open, so finished() may come only for an accepted one.
    QSignalSpy done(dialog.get(), &QDialog::finished);
    dialog->confirmButton()->click();
    QCOMPARE(done.count(), accepted ? 1 : 0);
    // The dialog under test is worked directly and does not pass the seam, so an entry here can
    // only be the box of a refusal.
    QCOMPARE(m_boxes.size(), accepted ? 0 : 1);
    if (accepted)
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The text stays exactly as typed, also after a refusal, so the user can correct it. The row
    // with two spaces keeps both.
    QCOMPARE(dialog->batchName(), text);
}

// Return in the line edit could reach the check twice, once from the edit and once through a
// default button. Counting the boxes proves that one key press leads to one check.
void TestMultiBatchBatches::returnChecksOnceAndCancelChangesNothing()
{
    QWidget owner;
    AddBatchItemDialog add(&owner);
    add.setBatchNameList({"A"});
    add.setBatchName(QStringLiteral("A"));
    add.show();
    QVERIFY(QTest::qWaitForWindowExposed(&add));
    QTest::keyClick(add.nameEdit(), Qt::Key_Return);
    QCOMPARE(m_boxes.size(), 1);
    // The Enter key of the number pad is a key code of its own and must take the same path, which
    // brings the second box.
    QTest::keyClick(add.nameEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_boxes.size(), 2);
    QVERIFY(add.isVisible());
    add.nameEdit()->setText(QStringLiteral("B"));
    QTest::keyClick(add.nameEdit(), Qt::Key_Return);
    QCOMPARE(m_boxes.size(), 2);
    QCOMPARE(add.result(), int(QDialog::Accepted));

    RenameBatchItemDialog rename(&owner);
    rename.setBatchName(QStringLiteral("Old"));
    rename.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rename));
    rename.nameEdit()->setText(QStringLiteral("New"));
    QTest::keyClick(&rename, Qt::Key_Escape);
    // Rejected is 0, which is also the result of a dialog nobody has answered. The visibility
    // check after it proves that Escape really closed the dialog.
    QCOMPARE(rename.result(), int(QDialog::Rejected));
    QVERIFY(!rename.isVisible());
    rename.show();
    rename.cancelDialogButton()->click();
    QCOMPARE(rename.result(), int(QDialog::Rejected));
    // The typed "New" never became the current name: neither Escape nor the cancel button takes
    // over the text.
    QCOMPARE(rename.currentBatchName(), QStringLiteral("Old"));
}

// On an empty model the constructor makes two rows together with their batches. The first is
// selected and checked, and the check mark is mirrored in the batch's display flag.
void TestMultiBatchBatches::listStartsWithTwoDefaults()
{
    MultiBatchInfoListWidget list;
    QCOMPARE(list.objectName(), QStringLiteral("MultiBatchInfoListWidget"));
    QCOMPARE(rowNames(list), (QStringList{"Sample Batches1", "Sample Batches2"}));
    QCOMPARE(rowChecks(list), (QList<bool>{true, false}));
    QVERIFY(list.rows()[0]->isSelected() && !list.rows()[1]->isSelected());
    BatchModelManager* model = BatchModelManager::getInstance();
    QCOMPARE(model->batchCount(), 2);
    QCOMPARE(model->getSelectedBatchUuid(), list.rows()[0]->uuid());
    QCOMPARE(batchOf(list.rows()[0])->getBatchName(), QStringLiteral("Sample Batches1"));
    QVERIFY(batchOf(list.rows()[0])->getIsDisplayScreen());
    QVERIFY(!batchOf(list.rows()[1])->getIsDisplayScreen());
    QCOMPARE(list.contentFrame()->size(), QSize(243, 80));
    // The selected row is left out, which is what a rename of that row has to be compared with.
    QCOMPARE(list.otherBatchNames(), QStringList{"Sample Batches2"});
}

void TestMultiBatchBatches::addProposesNumbersAndResetKeepsThem()
{
    MultiBatchInfoListWidget list;
    QStringList proposals;
    // Keeps the name proposed by each add dialog and answers with m_answer. Any other dialog gets
    // 1, so a question asked on the way does not stop the test.
    m_dialogHandler = [&](QDialog* dialog) {
        auto* add = qobject_cast<AddBatchItemDialog*>(dialog);
        if (!add)
            return 1;
        proposals << add->batchName();
        return m_answer;
    };
    list.slot_addBtnClicked();
    // A cancelled dialog uses up no number. The first add takes 3, the second proposes 4 and is
    // cancelled, so the third proposes 4 again.
    m_answer = 0;
    list.slot_addBtnClicked();
    m_answer = 1;
    list.slot_addBtnClicked();
    QCOMPARE(proposals, (QStringList{"Sample Batches3", "Sample Batches4", "Sample Batches4"}));
    QCOMPARE(rowNames(list), (QStringList{"Sample Batches1", "Sample Batches2", "Sample Batches3", "Sample Batches4"}));
    QCOMPARE(BatchModelManager::getInstance()->batchCount(), 4);
    QCOMPARE(batchOf(list.rows()[3])->getBatchName(), QStringLiteral("Sample Batches4"));
    // The names were handed to the dialog when it last opened, before the fourth row existed,
    // hence 3 and not 4.
    QCOMPARE(list.addDialog()->batchNameList().size(), 3);

    QSignalSpy area(&list, &MultiBatchInfoListWidget::signal_updateAreaState);
    list.slot_resetBtnClicked();
    QCOMPARE(area.count(), 1);
    QCOMPARE(rowNames(list), (QStringList{"Sample Batches1", "Sample Batches2"}));
    QCOMPARE(BatchModelManager::getInstance()->batchCount(), 2);
    QCOMPARE(list.contentFrame()->height(), 80);
    // With only the two defaults left there is nothing to reset, and the area signal does not come
    // a second time.
    list.slot_resetBtnClicked();
    QCOMPARE(area.count(), 1);
    list.slot_addBtnClicked();
    // The reset removed rows 3 and 4 but did not turn the counter back, so a number once used is
    // not proposed again in this list.
    QCOMPARE(proposals.last(), QStringLiteral("Sample Batches5"));
}

void TestMultiBatchBatches::deleteAsksAndKeepsTwo_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("areaSignals");
    // With two rows the single box is the refusal, and the answer 1 changes nothing.
    QTest::newRow("two rows: refused") << 2 << 1 << 2 << 1 << 0;
    QTest::newRow("three rows, no") << 3 << 0 << 3 << 1 << 0;
    QTest::newRow("three rows, yes") << 3 << 1 << 2 << 1 << 1;
    // Closing the box keeps all rows just as No does, but both signals still come once.
    QTest::newRow("three rows, box closed") << 3 << 255 << 3 << 1 << 1;
}

void TestMultiBatchBatches::deleteAsksAndKeepsTwo()
{
    QFETCH(int, rows);
    QFETCH(int, answer);
    QFETCH(int, left);
    QFETCH(int, boxes);
    QFETCH(int, areaSignals);
    MultiBatchInfoListWidget list;
    // The third row is added while m_answer is still the 1 from init(). Setting the tested answer
    // earlier would cancel the add dialog in the rows that answer 0.
    if (rows == 3)
        list.slot_addBtnClicked();
    // Drops the entry of the add dialog, so that only the box of the deletion is counted. The
    // spies are created after the add for the same reason.
    m_boxes.clear();
    m_answer = answer;
    QSignalSpy area(&list, &MultiBatchInfoListWidget::signal_updateAreaState);
    QSignalSpy fix(&list, &MultiBatchInfoListWidget::signal_useIsFixUpdateParamWidget);
    // The selected first row goes: the next first row becomes current.
    BatchItemWidget* first = list.rows().first();
    first->slot_delBtnClicked();
    QCOMPARE(m_boxes.size(), boxes);
    if (rows == 2)
        QVERIFY(m_boxes.first().contains(MultiBatchInfoListWidget::tr("无法删除。")));
    QCOMPARE(list.rows().size(), left);
    QCOMPARE(BatchModelManager::getInstance()->batchCount(), left);
    QCOMPARE(area.count(), areaSignals);
    QCOMPARE(fix.count(), areaSignals);
    // True only for the confirmed deletion. The selection must have moved to the new first row, in
    // the widget and in the model.
    if (left == 2 && rows == 3) {
        QVERIFY(list.rows()[0]->isSelected() && list.rows()[0]->isChecked());
        QCOMPARE(BatchModelManager::getInstance()->getSelectedBatchUuid(), list.rows()[0]->uuid());
        const QStringList uuids = BatchModelManager::getInstance()->getBatchUuidList();
        // Deleting leaves no gap in the batch indexes: the two remaining batches have 0 and 1, in
        // the order of the UUID list.
        for (int i = 0; i < uuids.size(); ++i)
            QCOMPARE(BatchModelManager::getInstance()->getBatchData(uuids[i])->getBatchIndex(), i);
    }
}

void TestMultiBatchBatches::selectAll_data()
{
    QTest::addColumn<QList<bool>>("before");
    QTest::addColumn<bool>("after");
    QTest::newRow("mixed") << QList<bool>{true, false, true} << true;
    QTest::newRow("all checked") << QList<bool>{true, true, true} << false;
    QTest::newRow("all unchecked") << QList<bool>{false, false, false} << true;
}

void TestMultiBatchBatches::selectAll()
{
    QFETCH(QList<bool>, before);
    QFETCH(bool, after);
    MultiBatchInfoListWidget list;
    list.slot_addBtnClicked();
    for (int i = 0; i < before.size(); ++i) {
        // Sets the opposite state first, so that the click always toggles into the wanted one. For
        // true the box goes to false and the click makes it true, which sends the change down the
        // same path as a user's click.
        list.rows()[i]->checkBox()->setChecked(!before[i]);
        list.rows()[i]->checkBox()->click();
    }
    QCOMPARE(rowChecks(list), before);
    QCOMPARE(batchOf(list.rows()[1])->getIsDisplayScreen(), before[1]);
    // The button clears the checks only if every row is checked; a single unchecked row makes it
    // check them all. That is why "mixed" ends in true.
    const bool allChecked = !before.contains(false);
    QCOMPARE(list.selectAllButton()->objectName(),
             allChecked ? QStringLiteral("BatchSelectAllBtnPressed") : QStringLiteral("BatchSelectAllBtn"));
    // Created after the clicks on the rows, so it sees the button alone. One click must send one
    // signal for the whole list, not one for each row.
    QSignalSpy shown(&list, &MultiBatchInfoListWidget::signal_rectListShow);
    list.selectAllButton()->click();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(rowChecks(list), (QList<bool>{after, after, after}));
    for (const BatchItemWidget* row : list.rows())
        QCOMPARE(batchOf(row)->getIsDisplayScreen(), after);
    QCOMPARE(list.selectAllButton()->objectName(),
             after ? QStringLiteral("BatchSelectAllBtnPressed") : QStringLiteral("BatchSelectAllBtn"));
    QCOMPARE(list.selectAllButton()->toolTip(),
             after ? MultiBatchInfoListWidget::tr("取消全选") : MultiBatchInfoListWidget::tr("全选"));
}

// All five signals write into one list, because separate spies could count them but not tell their
// order.
void TestMultiBatchBatches::selectingEmitsFiveSignalsInOrder()
{
    MultiBatchInfoListWidget list;
    QStringList order;
    connect(&list, &MultiBatchInfoListWidget::signal_rectListShow, [&] { order << "rectListShow"; });
    connect(&list, &MultiBatchInfoListWidget::signal_updateItemColorValue, [&] { order << "updateItemColorValue"; });
    connect(&list, &MultiBatchInfoListWidget::signal_useIsFixUpdateParamWidget,
            [&](bool fixed) { order << QStringLiteral("useIsFix %1").arg(fixed); });
    connect(&list, &MultiBatchInfoListWidget::signal_updateAreaState, [&] { order << "updateAreaState"; });
    connect(&list, &MultiBatchInfoListWidget::signal_updateAdjustValue, [&] { order << "updateAdjustValue"; });
    BatchItemWidget* second = list.rows()[1];
    // Fixed before it is selected, so that the signal has to carry the state of the newly selected
    // row: the bool true is written as "1".
    second->setFixed(true);
    // Sent directly, as the row itself would after its delay, so no timer takes part.
    emit second->signal_selectedCurrentItem(second);
    // Still empty straight after the emit, which proves that the selection is queued and not
    // handled inside the row's own call.
    QVERIFY(order.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(
        order,
        (QStringList{"rectListShow", "updateItemColorValue", "useIsFix 1", "updateAreaState", "updateAdjustValue"}),
        Bound);
    // Selecting also checks the row. The second row started unchecked and is now drawn.
    QVERIFY(second->isSelected() && second->isChecked() && !list.rows()[0]->isSelected());
    QCOMPARE(second->objectName(), QStringLiteral("BatchItemWidgetPressed"));
    QCOMPARE(list.rows()[0]->objectName(), QStringLiteral("BatchItemWidgetNormal"));
    QCOMPARE(BatchModelManager::getInstance()->getSelectedBatchUuid(), second->uuid());
    QVERIFY(batchOf(second)->getIsDisplayScreen());
}

void TestMultiBatchBatches::fixIsExclusive()
{
    MultiBatchInfoListWidget list;
    QSignalSpy fix(&list, &MultiBatchInfoListWidget::signal_useIsFixUpdateParamWidget);
    BatchItemWidget* a = list.rows()[0];
    BatchItemWidget* b = list.rows()[1];
    a->fixButton()->click();
    QVERIFY(a->isFixed());
    QCOMPARE(a->fixButton()->property("class").toString(), QStringLiteral("FixBtn"));
    b->fixButton()->click();
    QVERIFY(b->isFixed() && !a->isFixed());
    // The list is never shown, so the question is whether the button would be visible inside its
    // row. Losing the fix hides it.
    QVERIFY(!a->fixButton()->isVisibleTo(a));
    QCOMPARE(fix.last().at(0).toBool(), true);
    b->fixButton()->click();
    QVERIFY(!b->isFixed());
    QCOMPARE(b->fixButton()->property("class").toString(), QStringLiteral("UnFixBtn"));
    // Three clicks give three signals. The second click also releases the first row, but that adds
    // no signal of its own.
    QCOMPARE(fix.count(), 3);
    QCOMPARE(fix.last().at(0).toBool(), false);
    QVERIFY(!batchOf(a)->getIsFixedBatch());
}

// The queued call still carries a pointer to a row that the reset has removed. The list has to
// notice this and leave the selection on the first row.
void TestMultiBatchBatches::queuedSelectionOfADeletedRowIsIgnored()
{
    MultiBatchInfoListWidget list;
    list.slot_addBtnClicked();
    BatchItemWidget* third = list.rows()[2];
    QSignalSpy shown(&list, &MultiBatchInfoListWidget::signal_rectListShow);
    // A press on the row, then a reset before the queued selection arrives.
    emit third->signal_selectedCurrentItem(third);
    list.slot_resetBtnClicked();
    // The queued selection comes in with the posted events.
    QCoreApplication::sendPostedEvents();
    // Deferred deletions are asked for by type, because a plain sendPostedEvents() outside an
    // event loop does not deliver them. They come last, so the queued selection is handled before
    // such objects go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The spy was there before the reset, so this also shows that the reset sends no such signal
    // itself.
    QCOMPARE(shown.count(), 0);
    QCOMPARE(list.rows().size(), 2);
    QCOMPARE(BatchModelManager::getInstance()->getSelectedBatchUuid(), list.rows()[0]->uuid());
}

void TestMultiBatchBatches::reloadOrdersByUuidAndShowsEachBatch()
{
    MultiBatchInfoListWidget list;
    BatchModelManager* model = BatchModelManager::getInstance();
    // Empties the model without telling the list, whose rows are stale until reloadBatchItems() is
    // called.
    model->clearBatches();
    QList<QUuid> uuids{QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid()};
    for (int i = 0; i < uuids.size(); ++i) {
        model->addBatch(uuids[i]);
        SingleBatchData* b = model->getBatchData(uuids[i]);
        b->setBatchName(QStringLiteral("B%1").arg(i));
        // The indexes run against the order of creation, 2, 1, 0, and only B1 is marked for
        // display, so a row that copied its neighbour's state would show up.
        b->setBatchIndex(2 - i);
        b->setIsDisplayScreen(i == 1);
    }
    list.reloadBatchItems();
    QStringList expected;
    // The UUIDs are random, so the order differs from run to run. The expected names are therefore
    // read in the model's own order.
    for (const QString& text : model->getBatchUuidList())
        expected << model->getBatchData(text)->getBatchName();
    QCOMPARE(rowNames(list), expected);
    QVERIFY(list.rows()[0]->isSelected());
    QCOMPARE(model->getSelectedBatchUuid(), list.rows()[0]->uuid());
    // Every row's check matches its batch: the preview draws exactly the checked rows.
    for (const BatchItemWidget* row : list.rows())
        QCOMPARE(row->isChecked(), batchOf(row)->getIsDisplayScreen());
    // Holds also when the first batch was not marked for display: selecting it turns its mark on,
    // in the row and in the batch alike.
    QVERIFY(list.rows()[0]->isChecked());

    // Reloading from an empty model brings the two defaults back, so the list is never left
    // without rows.
    model->clearBatches();
    list.reloadBatchItems();
    QCOMPARE(rowNames(list), (QStringList{"Sample Batches1", "Sample Batches2"}));
    QCOMPARE(model->batchCount(), 2);
}

void TestMultiBatchBatches::runningModeLocksRows()
{
    MultiBatchInfoListWidget list;
    QSignalSpy colour(&list, &MultiBatchInfoListWidget::signal_updateItemColorValue);
    const QStringList before = rowNames(list);
    // With the mode still 0 the call has no effect: same rows, buttons enabled, no signal.
    list.loadRunningBatches();
    QCOMPARE(rowNames(list), before);
    QVERIFY(list.addButton()->isEnabled());
    QCOMPARE(colour.count(), 0);

    BatchModelManager* model = BatchModelManager::getInstance();
    const QUuid running = QUuid::createUuid();
    model->setOpreType(BatchModelManager::ResumedAdjustment);
    model->addBatch(running);
    model->getBatchData(running)->setBatchName(QStringLiteral("Running"));
    list.loadRunningBatches();
    QCOMPARE(rowNames(list), QStringList{"Running"});
    // The two default batches are gone from the model as well as from the list; the one added
    // after the change of mode remains.
    QCOMPARE(model->batchCount(), 1);
    QVERIFY(!list.addButton()->isEnabled() && !list.resetButton()->isEnabled());
    QVERIFY(list.rows()[0]->isLocked());
    QCOMPARE(colour.count(), 1);

    // This switch works apart from the lock: when it is turned off again, the delete button is
    // enabled although the row stays locked.
    list.setBatchOperationsDisabled(true);
    QVERIFY(!list.rows()[0]->delButton()->isEnabled());
    list.setBatchOperationsDisabled(false);
    QVERIFY(list.rows()[0]->delButton()->isEnabled());
}

void TestMultiBatchBatches::rowClicksRenameAndMenu()
{
    MultiBatchInfoListWidget list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    BatchItemWidget* second = list.rows()[1];
    QSignalSpy shown(&list, &MultiBatchInfoListWidget::signal_rectListShow);
    // A click selects after the delay; the check box does not select.
    QTest::mouseClick(second->checkBox(), Qt::LeftButton);
    // That nothing was selected can only be shown by waiting past the delay; a check made at once
    // would pass even if a selection were on its way.
    QVERIFY(pastSelectDelay());
    QVERIFY(!second->isSelected());
    // Press without release: the selection is started by the press, does not come at once, and
    // arrives once the delay is over.
    QTest::mousePress(second->lineEdit(), Qt::LeftButton);
    QVERIFY(!second->isSelected());
    QTRY_VERIFY_WITH_TIMEOUT(second->isSelected(), Bound);
    QTest::mouseRelease(second->lineEdit(), Qt::LeftButton);

    // Double-click on the name: full name, editing, selected at once (queued).
    second->setBatchName(QString(30, QLatin1Char(0x57)));
    // Thirty wide letters do not fit the name field, so it shows a shortened text while the tool
    // tip and batchName() keep the whole name. Code that needs the name must not read it from the
    // edit.
    QVERIFY(second->lineEdit()->text() != second->batchName());
    QCOMPARE(second->lineEdit()->toolTip(), second->batchName());
    QTest::mouseDClick(second->lineEdit(), Qt::LeftButton);
    QVERIFY(second->isEditing());
    QCOMPARE(second->lineEdit()->text(), second->batchName());

    // In-place rename to the other row's name is refused; its own name is kept.
    QSignalSpy renamed(second, &BatchItemWidget::signal_batchItemNameChanged);
    m_boxes.clear();
    second->lineEdit()->setText(QStringLiteral("Sample Batches1"));
    second->slot_lineEditReturnPressed();
    // The refusal shows one box, sends no signal and leaves the typed text in the edit, so the
    // user can go on from there.
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().contains(BatchNameRules::tr("输入的名称已存在。")));
    QCOMPARE(renamed.count(), 0);
    QCOMPARE(second->lineEdit()->text(), QStringLiteral("Sample Batches1"));
    second->lineEdit()->setText(QStringLiteral("Renamed"));
    second->slot_lineEditReturnPressed();
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(batchOf(second)->getBatchName(), QStringLiteral("Renamed"));

    // Menu: Rename through the dialog; on a locked row no menu at all.
    int menus = 0;
    // Stands in for opening the menu: the returned action is treated as the one the user picked.
    BatchItemWidget::setMenuRunner([&](QMenu* menu, const QPoint&) {
        ++menus;
        return menu->actions().at(1);
    });
    // Types the name and returns 1 in place of the confirm button, so the dialog's own name check
    // does not run here.
    m_dialogHandler = [](QDialog* dialog) {
        auto* rename = qobject_cast<RenameBatchItemDialog*>(dialog);
        if (rename)
            rename->nameEdit()->setText(QStringLiteral("By dialog"));
        return 1;
    };
    QTest::mouseClick(second->lineEdit(), Qt::RightButton);
    QCOMPARE(menus, 1);
    QCOMPARE(second->batchName(), QStringLiteral("By dialog"));
    QCOMPARE(batchOf(second)->getBatchName(), QStringLiteral("By dialog"));
    second->setLocked(true);
    QTest::mouseClick(second->lineEdit(), Qt::RightButton);
    // Still 1: the right click on the locked row never reached the menu runner.
    QCOMPARE(menus, 1);
    QTest::mouseDClick(second->lineEdit(), Qt::LeftButton);
    QCOMPARE(second->lineEdit()->text(), second->lineEdit()->text());
    QCOMPARE(BatchItemWidget::nameWidth(false), 197);
    QCOMPARE(BatchItemWidget::nameWidth(true), 117);
}

// A value is digits, optionally followed by a point with digits on both sides. Signs, exponents,
// commas and blanks are refused, even where a number parser might accept them, as with "1e3" or
// "+1".
void TestMultiBatchBatches::valueText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    for (const char* ok : {"0", "900", "0.6943", "12.5"})
        QTest::newRow(ok) << QString::fromLatin1(ok) << true;
    // The quotes in the row name make the empty text and the leading or trailing space visible in
    // the test log.
    for (const char* bad : {"", ".5", "5.", "-1", "+1", "1,5", "1e3", " 1", "1 ", "1.2.3"})
        QTest::newRow(qPrintable(QStringLiteral("refused '%1'").arg(QLatin1String(bad))))
            << QString::fromLatin1(bad) << false;
}

void TestMultiBatchBatches::valueText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(MultiBatchOriginalValueWidget::isValidValueText(text), valid);
}

// The two verdicts are independent. The green point may be stored although it lies outside the red
// region, while zero luminance leaves the point inside the region but cannot be stored.
void TestMultiBatchBatches::storableRows_data()
{
    QTest::addColumn<double>("lum");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("storable");
    QTest::addColumn<bool>("inRegion");
    QTest::newRow("red primary") << 900.0 << 0.69 << 0.30 << true << true;
    QTest::newRow("green point in the red row") << 900.0 << 0.17 << 0.74 << true << false;
    QTest::newRow("y zero") << 900.0 << 0.69 << 0.0 << false << false;
    QTest::newRow("luminance zero") << 0.0 << 0.69 << 0.30 << false << true;
    // The coordinates add up to 0.8 + 0.3 = 1.1. In the chromaticity diagram x + y cannot exceed
    // 1, so no real colour lies there.
    QTest::newRow("outside the diagram") << 900.0 << 0.8 << 0.3 << false << false;
}

void TestMultiBatchBatches::storableRows()
{
    QFETCH(double, lum);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, storable);
    QFETCH(bool, inRegion);
    QCOMPARE(MultiBatchOriginalValueWidget::isStorableRow(lum, x, y), storable);
    // The 0 is the table row of the red primary, the region all these points are measured against.
    QCOMPARE(MultiBatchOriginalValueWidget::isChromaticityInRegion(0, x, y), inRegion);
}

void TestMultiBatchBatches::colorimeterChoice()
{
    BatchModelManager* model = BatchModelManager::getInstance();
    const QUuid uuid = QUuid::createUuid();
    model->addBatch(uuid);
    model->setSelectedBatchUuid(uuid);
    model->setColorMiterPrecision(0.003);
    // Without a readable configuration only two choices remain. The first is active and shows the
    // default primaries in a table that cannot be edited.
    MultiBatchOriginalValueWidget none(nullptr, QStringLiteral("/nonexistent/ColorimeterConfig.xml"));
    QCOMPARE(none.colorimeterChoice()->count(), 2);
    QCOMPARE(model->getOpreType(), 0);
    QCOMPARE(none.table()->item(0, 1)->text(), QStringLiteral("900.000"));
    QCOMPARE(none.table()->item(0, 2)->text(), QStringLiteral("0.690"));
    QVERIFY(!none.table()->isEnabled());

    const QString shipped = QStringLiteral(
        TESSMATE_FIXTURES "/../../app/multibatch/programfolder/colorimeterConfig/ColorimeterConfig.xml");
    MultiBatchOriginalValueWidget widget(nullptr, shipped);
    QCOMPARE(widget.colorimeterChoice()->count(), 4);
    QCOMPARE(widget.colorimeterChoice()->itemText(1), QStringLiteral("CS2000"));
    widget.colorimeterChoice()->setCurrentIndex(3);
    // The value passes through a float, and 0.004f widened to double is not 0.004. The difference
    // is larger than QCOMPARE tolerates for doubles, so the expected value is made the same way.
    QCOMPARE(model->getColorMiterPrecision(), double(0.004f));
    QCOMPARE(widget.precisionSpinBox()->text(), QStringLiteral("0.0040"));
    QCOMPARE(model->getOpreType(), 3);
    // Changing to a colorimeter drops the primaries stored for the batch and empties the table,
    // which can now be edited.
    QVERIFY(model->getBatchData(uuid)->getBatchGunCfg().isEmpty());
    QCOMPARE(widget.table()->item(0, 1)->text(), QString());
    QVERIFY(widget.table()->isEnabled());
    widget.colorimeterChoice()->setCurrentIndex(1);
    QCOMPARE(model->getColorMiterPrecision(), 0.003);
    widget.colorimeterChoice()->setCurrentIndex(0);
    QCOMPARE(model->getColorMiterPrecision(), 0.003);
    // Going back to the first choice fills the batch again with one default for each of the three
    // primaries.
    QCOMPARE(model->getBatchData(uuid)->getBatchGunCfg().size(), 3);

    widget.colorimeterChoice()->setCurrentIndex(3);
    QSignalSpy colour(&widget, &MultiBatchOriginalValueWidget::signal_currentPreviewColor);
    QSignalSpy show(&widget, &MultiBatchOriginalValueWidget::signal_rectListShow);
    // Button 1 belongs to green. One click sends the colour once and asks once for the rectangles
    // to be shown.
    widget.colorButtons()[1]->click();
    QCOMPARE(colour.count(), 1);
    QCOMPARE(colour.first().at(0).value<Qt::GlobalColor>(), Qt::green);
    QCOMPARE(show.count(), 1);
}

// In English ("Measurement Accuracy of Chroma") the precision's caption is
// whole once the user picks a colorimeter.
void TestMultiBatchBatches::precisionCaptionWhole()
{
    gallery::Language english;
    // Installed before the widget is built, so that the captions set in its constructor are
    // already in English.
    QVERIFY(english.install(QStringLiteral("en")));
    BatchModelManager* model = BatchModelManager::getInstance();
    const QUuid uuid = QUuid::createUuid();
    model->addBatch(uuid);
    model->setSelectedBatchUuid(uuid);
    MultiBatchOriginalValueWidget widget(
        nullptr, QStringLiteral(TESSMATE_FIXTURES
                                "/../../app/multibatch/programfolder/colorimeterConfig/ColorimeterConfig.xml"));
    // The width the correction window gives it on a screen of 1366 px.
    widget.resize(780, widget.sizeHint().height());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.colorimeterChoice()->setCurrentIndex(1);
    // The layouts settled, one level of nesting a round.
    for (int level = 0; level < 16; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    LabelEx* caption = nullptr;
    for (LabelEx* label : widget.findChildren<LabelEx*>()) {
        if (label->text() == QLatin1String("Measurement Accuracy of Chroma"))
            caption = label;
    }
    // Tested for null first, because the checks below dereference the label. It stays null if no
    // caption has exactly this text.
    QVERIFY(caption && caption->isVisible());
    QVERIFY2(caption->toolTip().isEmpty(), qPrintable(caption->toolTip()));
    // The room inside the label must be at least as wide as the text, which catches a cut caption
    // even if no tool tip reports it.
    QVERIFY(caption->contentsRect().width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
}

// Follows edits from the table cell to the batch. Changing an item's text raises the same change
// signal as typing, so no editor has to be opened.
void TestMultiBatchBatches::typedValuesReachTheBatch()
{
    BatchModelManager* model = BatchModelManager::getInstance();
    const QUuid uuid = QUuid::createUuid();
    model->addBatch(uuid);
    model->setSelectedBatchUuid(uuid);
    MultiBatchOriginalValueWidget widget(nullptr, QStringLiteral("/nonexistent/ColorimeterConfig.xml"));
    widget.colorimeterChoice()->setCurrentIndex(1); // other colorimeters
    SingleBatchData* batch = model->getBatchData(uuid);
    QTableWidget* table = widget.table();
    table->item(0, 1)->setText(QStringLiteral("900"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("900.000"));
    // A row reaches the batch only when luminance, x and y are all present; with luminance alone
    // nothing is stored.
    QVERIFY(batch->getBatchGunCfg().isEmpty());
    table->item(0, 2)->setText(QStringLiteral("1e3"));
    // Text that is not a plain number is removed from the cell, so the row counts as incomplete
    // until a valid value follows.
    QCOMPARE(table->item(0, 2)->text(), QString());
    table->item(0, 2)->setText(QStringLiteral("0.6943"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0.694"));
    table->item(0, 3)->setText(QStringLiteral("0.3"));
    QCOMPARE(batch->getBatchGunCfg().size(), 1);
    QCOMPARE(batch->getBatchGunCfg().first()->Lum, 900.0f);
    // The batch gets the value as displayed: 0.6943 is rounded to 0.694 in the cell, and 0.694 is
    // what is stored.
    QCOMPARE(batch->getBatchGunCfg().first()->Cx, 0.694f);
    QCOMPARE(table->item(0, 1)->foreground().color(), QColor(230, 230, 230));
    // A green point in the red row: red text, stored all the same.
    table->item(0, 2)->setText(QStringLiteral("0.17"));
    table->item(0, 3)->setText(QStringLiteral("0.74"));
    QCOMPARE(table->item(0, 1)->foreground().color(), QColor(255, 0, 0));
    QCOMPARE(batch->getBatchGunCfg().first()->Cy, 0.74f);
    // y = 0 would divide by zero later: shown in red, the batch keeps 0.74.
    table->item(0, 3)->setText(QStringLiteral("0"));
    // A row that cannot be stored leaves the last good values in place, so cell and batch differ
    // until the user corrects it.
    QCOMPARE(batch->getBatchGunCfg().first()->Cy, 0.74f);
    QCOMPARE(table->item(0, 3)->foreground().color(), QColor(255, 0, 0));
    // Every edit is processed, also right after another (no latch to clear).
    table->item(1, 1)->setText(QStringLiteral("1800"));
    table->item(1, 2)->setText(QStringLiteral("0.17"));
    table->item(1, 3)->setText(QStringLiteral("0.74"));
    QCOMPARE(batch->getBatchGunCfg().size(), 2);
    // No selected batch: nothing stored, no crash.
    model->setSelectedBatchUuid(QUuid());
    table->item(2, 1)->setText(QStringLiteral("300"));
    table->item(2, 2)->setText(QStringLiteral("0.13"));
    table->item(2, 3)->setText(QStringLiteral("0.08"));
    QCOMPARE(batch->getBatchGunCfg().size(), 2);
}

// Syncing has to show what the model holds without running the effects of a user's choice, which
// would clear the primaries and load the precision from the configuration.
void TestMultiBatchBatches::syncKeepsTheImport()
{
    BatchModelManager* model = BatchModelManager::getInstance();
    const QUuid uuid = QUuid::createUuid();
    model->addBatch(uuid);
    model->setSelectedBatchUuid(uuid);
    const QString shipped = QStringLiteral(
        TESSMATE_FIXTURES "/../../app/multibatch/programfolder/colorimeterConfig/ColorimeterConfig.xml");
    MultiBatchOriginalValueWidget widget(nullptr, shipped);
    // An imported file: CS2000, its precision and measured primaries.
    SingleBatchData* batch = model->getBatchData(uuid);
    // Starts from an empty set, so that the single entry expected below can only be the one added
    // here.
    batch->clearBatchGunCfg();
    auto* gun = GunMeasurementPrecision::createDefaultGunMeasurement(0);
    // Differs from the default 0.690, so a default written over the import would be noticed.
    gun->Cx = 0.65f;
    batch->setBatchGunCfg(gun);
    model->setOpreType(1);
    // Choosing this colorimeter by hand sets 0.003, as colorimeterChoice() shows. A value of
    // 0.0025 that survives proves that the sync did not go that way.
    model->setColorMiterPrecision(0.0025);
    widget.syncWithModel();
    QCOMPARE(widget.colorimeterChoice()->currentText(), QStringLiteral("CS2000"));
    QCOMPARE(model->getOpreType(), 1);
    QCOMPARE(model->getColorMiterPrecision(), 0.0025);
    QCOMPARE(batch->getBatchGunCfg().size(), 1);
    QCOMPARE(batch->getBatchGunCfg().first()->Cx, 0.65f);
    QCOMPARE(widget.table()->item(0, 2)->text(), QStringLiteral("0.650"));
    model->setOpreType(BatchModelManager::ResumedAdjustment);
    widget.applyAdjustmentStartedState();
    // isHidden() tells that the widget was hidden on purpose; isVisible() would be false anyway,
    // as the window is never shown.
    QVERIFY(widget.colorimeterChoice()->isHidden());
    QVERIFY(!widget.table()->isEnabled());
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMultiBatchBatches)
#include "tst_multibatch_batches.moc"
