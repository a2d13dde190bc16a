// The batch-add dialog: the column and row limits of its screen-size page
// (30000 pixels each way, 2500 cabinets in all) and the record it hands
// back on OK.
#include "AddCabinetsDialog.h"
#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "CabinetSelectionFrame.h"
#include "ComboBoxEx.h"
#include "CreateScreenSizeFrame.h"
#include "ProgramFolder.h"
#include "SpinBoxEx.h"
#include "fixtures/ShellTestSupport.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <tuple>

namespace {


// Runs "cols=N", "rows=N", "size=WxH" or "both=CxR" (both boxes set with
// their signals blocked, as if another page had filled them) in order.
void run(CreateScreenSizeFrame& frame, const QString& steps)
{
    // Order matters: a step works on the counts that the steps before it left, so the same steps
    // swapped can end in other numbers.
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        const QString name = step.section('=', 0, 0);
        const QString value = step.section('=', 1);
        if (name == "cols") {
            frame.getColumnsSpinBox()->setValue(value.toInt());
        } else if (name == "rows") {
            frame.getRowsSpinBox()->setValue(value.toInt());
        } else if (name == "size") {
            frame.slot_setScreenSize(QSize(value.section('x', 0, 0).toInt(), value.section('x', 1).toInt()));
        } else if (name == "both") {
            // The blockers last to the end of this branch, so neither box reports its new value
            // and a pair over the limits, such as 60 x 60, stands until a later size step.
            const QSignalBlocker columns(frame.getColumnsSpinBox());
            const QSignalBlocker rows(frame.getRowsSpinBox());
            frame.getColumnsSpinBox()->setValue(value.section('x', 0, 0).toInt());
            frame.getRowsSpinBox()->setValue(value.section('x', 1).toInt());
        } else {
            // QFAIL marks the test as failed but returns only from this helper; limits() still
            // goes on to its compares.
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

ComboBoxEx* typeBox(AddCabinetsDialog& dialog)
{
    return dialog.getSelectionFrame()->findChild<ComboBoxEx*>();
}

QComboBox* makerBox(AddCabinetsDialog& dialog)
{
    // A search for QComboBox also finds its subclasses, so the type box has to be filtered out;
    // the first plain combo box left is the maker's.
    for (QComboBox* box : dialog.getSelectionFrame()->findChildren<QComboBox*>()) {
        if (!qobject_cast<ComboBoxEx*>(box)) {
            return box;
        }
    }
    return nullptr;
}

} // namespace

// Tests the limits on the bare size frame and the returned record on the whole dialog. The limit
// cases are a table of step strings that run() plays on a fresh frame. The dialog tests refill the
// shared cabinet library themselves before building a dialog, so they do not depend on which test
// ran before.
class TestAddCabinets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void limits_data();
    void limits();
    void acceptReturnsTheChosenTypeAndCounts();
    void emptyLibraryGivesNoType();

private:
    // Serves as the program folder and is deleted together with the test object, after the last
    // test.
    QTemporaryDir m_dir;
};

void TestAddCabinets::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    ProgramFolder::setPath(m_dir.path());
}

void TestAddCabinets::limits_data()
{
    // The column names and types must match the QFETCH lines in limits().
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // 30000 / 128 = 234.4, so 234 columns fit; with 5 rows that is 1170 cabinets, well below 2500.
    QTest::newRow("300 columns of 128") << "size=128x128 cols=300" << 234 << 5;
    QTest::newRow("beyond the spin box range") << "size=128x128 cols=1500" << 234 << 5;
    // The height limits the rows in the same way: 30000 / 256 gives 117.
    QTest::newRow("rows of 256 pixels") << "size=64x256 rows=200" << 5 << 117;
    // The count set last gives way: 2500 / 60 leaves 41 columns here, while in the next row 2500 /
    // 50 leaves 50 rows.
    QTest::newRow("50 columns at 60 rows") << "size=128x128 rows=60 cols=50" << 41 << 60;
    QTest::newRow("60 rows at 50 columns") << "size=128x128 cols=50 rows=60" << 50 << 50;
    // 100 x 10 is allowed at 128 pixels; the larger size then cuts the columns to 30000 / 500 =
    // 60.
    QTest::newRow("500 type after 100 x 10") << "size=128x128 cols=100 rows=10 size=500x500" << 60 << 10;
    // With both counts already in place, the new size cuts the rows here, to 2500 / 60 = 41, but
    // the columns in the next case, to 2500 / 20 = 125.
    QTest::newRow("new size at 60 x 60") << "both=60x60 size=128x128" << 60 << 41;
    QTest::newRow("new size at 200 x 20") << "both=200x20 size=128x128" << 125 << 20;
    // Both limits are inclusive: 250 * 120 is exactly 30000 pixels and 250 * 10 exactly 2500
    // cabinets.
    QTest::newRow("at the limits") << "size=120x120 cols=250 rows=10" << 250 << 10;
    // A size of zero is ignored: the former size still limits.
    QTest::newRow("zero width") << "size=100x100 size=0x128 cols=400" << 300 << 5;
    QTest::newRow("zero height") << "size=100x100 size=128x0 rows=400" << 5 << 300;
}

void TestAddCabinets::limits()
{
    QFETCH(QString, steps);
    QFETCH(int, columns);
    QFETCH(int, rows);
    CreateScreenSizeFrame frame;
    // The table relies on this start: a case that touches one box expects 5 in the other.
    QCOMPARE(frame.getColumnCount(), 5);
    QCOMPARE(frame.getRowCount(), 5);
    run(frame, steps);
    QCOMPARE(frame.getColumnCount(), columns);
    QCOMPARE(frame.getRowCount(), rows);
}

void TestAddCabinets::acceptReturnsTheChosenTypeAndCounts()
{
    // A maker and name are one type of the library: the second size has a name of its own.
    shelltest::fillCabinetLibrary({{"Bolt", "P4", 128, 128},
                 {"Acme", "P3", 192, 192},
                 {"Acme", "P3L", 256, 128},
                 {"Acme", "Wide", 500, 500}});
    // Indexes follow the fill order, not the makers' text order: 0 is P4, 1 P3, 2 P3L and 3 Wide.
    // The compares below are on these pointers.
    const QList<CabinetData*> library = CabinetLibraryManager::getInstance()->getCabinetList();
    AddCabinetsDialog dialog;
    QCOMPARE(dialog.size(), QSize(500, 340));
    QCOMPARE(dialog.windowTitle(), QString("批量添加"));
    // Makers in text order; their types in library order.
    QCOMPARE(makerBox(dialog)->count(), 2);
    QCOMPARE(makerBox(dialog)->currentText(), QString("Acme"));
    QCOMPARE(typeBox(dialog)->count(), 3);
    QCOMPARE(dialog.getSelectionFrame()->getCabinetType(), QString("P3(192,192)"));

    // Every field passes through; only the type and the counts are set.
    ScreenCreateParam given;
    given.projectFile = "/tmp/screen.srcx";
    given.isOnline = true;
    given.isNormalMode = false;
    given.deviceModelId = 0x1101;
    // Neither entry is the P3 chosen in the dialog, so a list that accept() failed to replace
    // would show.
    given.cabinetList = {library.at(0), library.at(3)};
    given.maxLoadWidth = 3840;
    given.maxLoadHeight = 2160;
    given.manufacturer = "Old";
    given.cabinetType = "Old(1,1)";
    given.hasLineDirection = true;
    given.lineDirection = 6;
    dialog.setAddParam(given);
    QCOMPARE(dialog.getAddParam().cabinetList, given.cabinetList);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    ScreenCreateParam taken = dialog.getAddParam();
    QCOMPARE(taken.cabinetList, QList<CabinetData*>{library.at(1)});
    // The counts were not set in the given record; these come from the untouched boxes. The casts
    // give QCOMPARE two operands of one type.
    QCOMPARE(int(taken.columnCount), 5);
    QCOMPARE(int(taken.rowCount), 5);
    QCOMPARE(taken.projectFile, given.projectFile);
    QCOMPARE(taken.isOnline, true);
    QCOMPARE(taken.isNormalMode, false);
    QCOMPARE(int(taken.deviceModelId), 0x1101);
    QCOMPARE(taken.maxLoadWidth, 3840);
    QCOMPARE(taken.maxLoadHeight, 2160);
    QCOMPARE(taken.manufacturer, QString("Old"));
    QCOMPARE(taken.cabinetType, QString("Old(1,1)"));
    QCOMPARE(taken.hasLineDirection, true);
    QCOMPARE(taken.lineDirection, 6);

    // The second type gives its own record.
    typeBox(dialog)->setCurrentIndex(1);
    QCOMPARE(dialog.getSelectionFrame()->getCabinetType(), QString("P3L(256,128)"));
    QCOMPARE(dialog.getSelectionFrame()->getCabinetWidth(), 256);
    dialog.accept();
    QCOMPARE(dialog.getAddParam().cabinetList, QList<CabinetData*>{library.at(2)});

    // Choosing a type limits the counts by its size.
    dialog.getScreenSizeFrame()->getColumnsSpinBox()->setValue(100);
    dialog.getScreenSizeFrame()->getRowsSpinBox()->setValue(10);
    // 100 x 10 still fits the P3L chosen before (100 * 256 = 25600 pixels), so the cut to 60
    // columns comes from this switch to the 500 pixel type.
    typeBox(dialog)->setCurrentIndex(2);
    QCOMPARE(dialog.getScreenSizeFrame()->getColumnCount(), 60);
    QCOMPARE(dialog.getScreenSizeFrame()->getRowCount(), 10);
    dialog.accept();
    taken = dialog.getAddParam();
    QCOMPARE(taken.cabinetList, QList<CabinetData*>{library.at(3)});
    QCOMPARE(int(taken.columnCount), 60);
    QCOMPARE(int(taken.rowCount), 10);

    // Another maker, then a reload that brings a new one.
    makerBox(dialog)->setCurrentIndex(1);
    // Changing the maker also selects a type of that maker, without a touch on the type box.
    QCOMPARE(dialog.getSelectionFrame()->getCabinetType(), QString("P4(128,128)"));
    dialog.accept();
    QCOMPARE(dialog.getAddParam().cabinetList, QList<CabinetData*>{library.at(0)});
    shelltest::fillCabinetLibrary({{"Zeta", "Z1", 64, 32}, {"Bolt", "P4", 128, 128}});
    dialog.updateCabinetList();
    QCOMPARE(makerBox(dialog)->count(), 2);
    QCOMPARE(dialog.getSelectionFrame()->getCabinetType(), QString("P4(128,128)"));
    // Index 1 was Bolt before the reload and is Zeta now, since Acme is gone and Bolt has moved up
    // to 0.
    makerBox(dialog)->setCurrentIndex(1);
    dialog.accept();
    // Fetched again because the refill changed the list; Z1 was filled first and so is at 0,
    // although its maker comes second in the box.
    const QList<CabinetData*> reloaded = CabinetLibraryManager::getInstance()->getCabinetList();
    QCOMPARE(dialog.getAddParam().cabinetList, QList<CabinetData*>{reloaded.at(0)});
    QCOMPARE(dialog.getSelectionFrame()->getCabinetWidth(), 64);
    QCOMPARE(dialog.getSelectionFrame()->getCabinetHeight(), 32);
}

void TestAddCabinets::emptyLibraryGivesNoType()
{
    shelltest::fillCabinetLibrary({});
    AddCabinetsDialog dialog;
    QCOMPARE(typeBox(dialog)->count(), 0);
    ScreenCreateParam given;
    // A list with one null entry is not empty, so the check after accept() proves that it was
    // replaced and not passed through.
    given.cabinetList = {nullptr};
    dialog.setAddParam(given);
    dialog.accept();
    QVERIFY(dialog.getAddParam().cabinetList.isEmpty());
    // The counts are returned even when there is no type to go with them.
    QCOMPARE(int(dialog.getAddParam().columnCount), 5);
    QCOMPARE(int(dialog.getAddParam().rowCount), 5);
}

QTEST_MAIN(TestAddCabinets)
#include "tst_editor_addcabinets.moc"
