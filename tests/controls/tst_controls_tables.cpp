/*
 * Moves a made-up pointer over NewTableWidget and KvTableWidget and reads the result back from the
 * background brushes of their items, not from pixels. Both classes go through the same hover test;
 * the read-only set-up and the check box column are tested on NewTableWidget, the reset after a
 * double click on KvTableWidget. The hover steps build on each other, since each move also has to
 * restore the row painted by the one before, so their order matters.
 */
#include <QtTest>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

#include "KvTableWidget.h"
#include "NewTableWidget.h"

namespace {

// The colours both tables are expected to use unless told otherwise; hoverColoursAreSettable
// checks them against the getters.
const QColor normalRow(41, 42, 48);
const QColor hoverRow(77, 80, 87);

// A 6 x 4 table of text cells, shown so that the pointer can be moved over it.
QTableWidget* makeTable(const QString& kind)
{
    // Any name but "NewTableWidget" gives a KvTableWidget, so the static_casts in the tests hold
    // only while they pass the matching name. The table has no parent and belongs to the caller.
    QTableWidget* table = nullptr;
    if (kind == QLatin1String("NewTableWidget"))
        table = new NewTableWidget();
    else
        table = new KvTableWidget();
    table->setRowCount(6);
    table->setColumnCount(4);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 4; ++column)
            table->setItem(row, column, new QTableWidgetItem(QStringLiteral("r%1c%2").arg(row).arg(column)));
    table->resize(400, 300);
    return table;
}

// The cell must have an item, as its rectangle is looked up through it. The move goes to the
// viewport, where an item view takes its mouse events. Qt drops a move with no button down for a
// widget that does not track the mouse, so the hover tests rely on tracking too.
void movePointerTo(QTableWidget* table, int row, int column)
{
    const QPoint at = table->visualItemRect(table->item(row, column)).center();
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &move);
}

// Works out the cell's rectangle from its row and column, for a cell whose item was taken out and
// which movePointerTo therefore cannot find.
void movePointerToCellAt(QTableWidget* table, int row, int column)
{
    const QRect cell(table->columnViewportPosition(column), table->rowViewportPosition(row),
                     table->columnWidth(column), table->rowHeight(row));
    QMouseEvent move(QEvent::MouseMove, cell.center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &move);
}

// A pointer that goes out through the viewport leaves the table as well, so both get an event of
// their own, the inner widget first.
void pointerLeaves(QTableWidget* table)
{
    QEvent leaveViewport(QEvent::Leave);
    QApplication::sendEvent(table->viewport(), &leaveViewport);
    QEvent leaveTable(QEvent::Leave);
    QApplication::sendEvent(table, &leaveTable);
}

// The painted colour of a cell, or an invalid colour when it was never painted.
QColor cellColour(QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    // The brush of an untouched item has no style but still holds a valid colour, black. Without
    // this check "never painted" would look like painted black.
    if (!item || item->background().style() == Qt::NoBrush)
        return QColor();
    return item->background().color();
}

// The search stays with direct children because the row boxes are cell widgets, which sit deeper,
// under the viewport. Gives null when the table has no header box.
QCheckBox* headerBox(QTableWidget* table)
{
    const auto boxes = table->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
    return boxes.isEmpty() ? nullptr : boxes.first();
}

// Rows without a check box in column 0 are skipped, so the list can be shorter than the row count
// and its index is then not the row number.
QList<bool> rowBoxes(QTableWidget* table)
{
    QList<bool> states;
    for (int row = 0; row < table->rowCount(); ++row) {
        auto* box = qobject_cast<QCheckBox*>(table->cellWidget(row, 0));
        if (box)
            states << box->isChecked();
    }
    return states;
}

} // namespace

class TestControlsTables : public QObject
{
    Q_OBJECT
private slots:
    void hoverRows_data();
    void hoverRows();
    void hoverColoursAreSettable();
    void resetAfterDoubleClick();
    void readOnlyRowSetUp();
    void checkBoxColumn();
    void checkBoxColumnOff();
};

void TestControlsTables::hoverRows_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"NewTableWidget", "KvTableWidget"}) {
        QTest::addRow("%s", kind) << QString::fromLatin1(kind);
    }
}

void TestControlsTables::hoverRows()
{
    QFETCH(QString, kind);
    QScopedPointer<QTableWidget> table(makeTable(kind));
    table->item(3, 1)->setText(QString());
    // takeItem hands the item over to the caller, who has to delete it. Cell (4, 1) is now without
    // an item, while (3, 1) above still has one with empty text.
    delete table->takeItem(4, 1);
    table->show();
    QVERIFY(QTest::qWaitForWindowExposed(table.data()));

    // From row 2 to row 5: row 2 back to normal, row 5 under the pointer.
    movePointerTo(table.data(), 2, 0);
    // The pointer is in column 0 and the check in column 3: the whole row is coloured, not the
    // cell alone.
    QCOMPARE(cellColour(table.data(), 2, 3), hoverRow);
    movePointerTo(table.data(), 5, 2);
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(cellColour(table.data(), 2, column), normalRow);
        QCOMPARE(cellColour(table.data(), 5, column), hoverRow);
    }

    // A cell without text restores the previous row and paints nothing.
    movePointerTo(table.data(), 3, 1);
    QCOMPARE(cellColour(table.data(), 5, 0), normalRow);
    QCOMPARE(cellColour(table.data(), 3, 0), QColor());

    // A row with a missing item is painted up to that item only.
    movePointerTo(table.data(), 4, 0);
    QCOMPARE(cellColour(table.data(), 4, 0), hoverRow);
    // Columns 2 and 3 do have items, so an invalid colour here means that painting stopped at the
    // gap in column 1.
    QCOMPARE(cellColour(table.data(), 4, 2), QColor());
    QCOMPARE(cellColour(table.data(), 4, 3), QColor());

    // Over the missing item itself: nothing is painted, the previous row is restored.
    movePointerToCellAt(table.data(), 4, 1);
    QCOMPARE(cellColour(table.data(), 4, 0), normalRow);

    // A selected row keeps the selection colour, the previous row is still restored.
    movePointerTo(table.data(), 2, 0);
    QCOMPARE(cellColour(table.data(), 2, 0), hoverRow);
    table->selectRow(1);
    movePointerTo(table.data(), 1, 2);
    QCOMPARE(cellColour(table.data(), 2, 0), normalRow);
    QCOMPARE(cellColour(table.data(), 1, 0), QColor());

    // Leaving restores the row; coming back paints it again.
    table->clearSelection();
    movePointerTo(table.data(), 0, 0);
    QCOMPARE(cellColour(table.data(), 0, 1), hoverRow);
    pointerLeaves(table.data());
    QCOMPARE(cellColour(table.data(), 0, 1), normalRow);
    // The same row as before the leave. A table that still took row 0 for the hovered one would
    // see no change and leave it in the normal colour.
    movePointerTo(table.data(), 0, 0);
    QCOMPARE(cellColour(table.data(), 0, 1), hoverRow);
}

void TestControlsTables::hoverColoursAreSettable()
{
    QScopedPointer<QTableWidget> table(makeTable(QStringLiteral("NewTableWidget")));
    auto* rows = static_cast<NewTableWidget*>(table.data());
    QCOMPARE(rows->getDefaultBgColor(), normalRow);
    QCOMPARE(rows->getHoverBgColor(), hoverRow);
    const QColor calm(10, 20, 30);
    const QColor bright(200, 100, 0);
    // Both colours differ from the defaults, so a fixed colour left in either the painting or the
    // restoring step would show up below.
    rows->setDefaultBgColor(calm);
    rows->setHoverBgColor(bright);
    table->show();
    QVERIFY(QTest::qWaitForWindowExposed(table.data()));

    movePointerTo(table.data(), 1, 1);
    QCOMPARE(cellColour(table.data(), 1, 3), bright);
    movePointerTo(table.data(), 2, 1);
    QCOMPARE(cellColour(table.data(), 1, 3), calm);
}

void TestControlsTables::resetAfterDoubleClick()
{
    QScopedPointer<QTableWidget> table(makeTable(QStringLiteral("KvTableWidget")));
    auto* rows = static_cast<KvTableWidget*>(table.data());
    table->show();
    QVERIFY(QTest::qWaitForWindowExposed(table.data()));
    QVERIFY(table->hasMouseTracking());

    movePointerTo(table.data(), 3, 2);
    QCOMPARE(cellColour(table.data(), 3, 0), hoverRow);
    // No pointer event comes between the hover and this call, so the reset itself has to restore
    // the row.
    rows->resetDoubleClickedTableColor();
    QCOMPARE(cellColour(table.data(), 3, 0), normalRow);
}

void TestControlsTables::readOnlyRowSetUp()
{
    NewTableWidget table;
    QVERIFY(table.hasMouseTracking());
    QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table.selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(table.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table.focusPolicy(), Qt::NoFocus);
    QVERIFY(table.verticalHeader()->isHidden());
    QVERIFY(table.horizontalHeader()->stretchLastSection());
    // A disabled header takes no mouse input, so columns cannot be resized or selected through it.
    QVERIFY(!table.horizontalHeader()->isEnabled());
    QCOMPARE(table.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(table.frameShape(), QFrame::NoFrame);
    // Both scroll bars carry one object name, by which a style sheet rule can pick them; a rename
    // would cut such a rule off.
    QCOMPARE(table.horizontalScrollBar()->objectName(), QStringLiteral("TableWidgetScrollBar"));
    QCOMPARE(table.verticalScrollBar()->objectName(), QStringLiteral("TableWidgetScrollBar"));
}

void TestControlsTables::checkBoxColumn()
{
    NewTableWidget table;
    table.setRowCount(3);
    table.setColumnCount(2);
    table.resize(300, 200);
    table.setAddCheckBoxVisible(true);
    // Shown twice: still one column and one header box.
    table.setAddCheckBoxVisible(true);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    // The two columns asked for plus the one for the boxes; a second insertion would make four.
    QCOMPARE(table.columnCount(), 3);
    QCOMPARE(table.columnWidth(0), 30);
    QCOMPARE(table.findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QCheckBox* header = headerBox(&table);
    QVERIFY(header);
    QCOMPARE(rowBoxes(&table), (QList<bool>{false, false, false}));
    QCOMPARE(header->size(), QSize(26, 26));
    QCOMPARE(header->y(), 10);
    // The two boxes have different parents, so the row box's origin is mapped into the table's
    // coordinates before the comparison. Its place is settled once the table has been shown and
    // laid out.
    QCOMPARE(header->x(), table.cellWidget(0, 0)->mapTo(&table, QPoint(0, 0)).x());

    QTest::mouseClick(header, Qt::LeftButton);
    QVERIFY(header->isChecked());
    QCOMPARE(rowBoxes(&table), (QList<bool>{true, true, true}));

    // One box is switched off by hand so that the rows are mixed. If the partial state below were
    // passed on as checked or unchecked, all three would come out alike.
    auto* middle = qobject_cast<QCheckBox*>(table.cellWidget(1, 0));
    middle->setChecked(false);
    header->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(rowBoxes(&table), (QList<bool>{true, false, true}));

    header->setCheckState(Qt::Unchecked);
    QCOMPARE(rowBoxes(&table), (QList<bool>{false, false, false}));

    // Rows added later get no box from the table.
    table.insertRow(3);
    QVERIFY(!table.cellWidget(3, 0));
    header->setCheckState(Qt::Checked);
    // Three states for four rows: row 3 has no box, so rowBoxes leaves it out, and the header's
    // change has to pass over it.
    QCOMPARE(rowBoxes(&table), (QList<bool>{true, true, true}));
}

void TestControlsTables::checkBoxColumnOff()
{
    NewTableWidget table;
    table.setRowCount(2);
    table.setColumnCount(1);
    // A host's own column-0 widgets survive a switch-off of a column never shown.
    auto* own = new QLabel(QStringLiteral("mine"));
    // The table takes ownership of the label, so the test does not delete it.
    table.setCellWidget(0, 0, own);
    table.setAddCheckBoxVisible(false);
    QCOMPARE(table.cellWidget(0, 0), own);

    table.setAddCheckBoxVisible(true);
    // The box column goes in at the front, 1 + 1 = 2, and pushes the host's column from 0 to 1,
    // where the label is looked for at the end.
    QCOMPARE(table.columnCount(), 2);
    QVERIFY(headerBox(&table));
    QVERIFY(qobject_cast<QCheckBox*>(table.cellWidget(1, 0)));

    table.setAddCheckBoxVisible(false);
    QVERIFY(!headerBox(&table));
    // Switching off removes the header box and the row boxes but leaves the column in place, so
    // the count stays 2 and the host's cells do not move back to column 0.
    QCOMPARE(table.columnCount(), 2);
    QVERIFY(!table.cellWidget(0, 0));
    QVERIFY(!table.cellWidget(1, 0));
    QCOMPARE(table.cellWidget(0, 1), own);
    // A resize with no header box moves nothing and does not crash.
    table.resize(250, 120);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
}

QTEST_MAIN(TestControlsTables)
#include "tst_controls_tables.moc"
