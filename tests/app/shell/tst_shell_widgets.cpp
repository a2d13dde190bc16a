// The shell's shared widgets: start window lists, cabinet strip and library
// board, hover table, cabinet tree, exclusive buttons, shortcut key table,
// tool button row and the two forms.
#include "BackUpTableRow.h"
#include "ButtonGroupEx.h"
#include "CabinetButton.h"
#include "CustomListWidgetItem.h"
#include "CustomListWidgetMulItem.h"
#include "EquipListWidget.h"
#include "LabelEx.h"
#include "ListWidgetEx.h"
#include "ListWidgetTitle.h"
#include "MutexButtonEx.h"
#include "PushButtonWithImgEx.h"
#include "ShapeWidgetContent.h"
#include "ShortcutKeysQTableWidget.h"
#include "ShortcutKeysTableWidgetDelegate.h"
#include "TableWidgetCustom.h"
#include "ToolBtnCombinationWidget.h"
#include "TreeItem.h"
#include "TreeViewEx.h"
#include "Ui_CabinetsAlignmentDialog.h"
#include "Ui_DevicesMacthing.h"
#include "WidgetBoard.h"
#include "WidgetContent.h"
#include "WidgetControllBoard.h"

#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QApplication>
#include <QtTest>

#include <tuple>

// Drives the shared widgets the way a user would, with clicks, presses and hand-made enter and
// leave events, and compares the resulting signals, sizes, texts and visibility with fixed values.
// Qt Test runs the private slots one by one, and each builds its own widgets, so no state passes
// from one test to the next. deviceRows is the exception in form: it runs once for each row of
// deviceRows_data. Tests that depend on layout first show the widget and wait until it is exposed,
// and those that read scroll ranges also flush the posted events.
class TestShellWidgets : public QObject
{
    Q_OBJECT

private slots:
    void projectListRows();
    void deviceRows_data();
    void deviceRows();
    void equipPanelFoldsAndRemovesRows();
    void emptyRowAndGrid();
    void gridOfFiveCopies();
    void stripScrolling();
    void boardShowsOnlyWhenTheRowOverflows();
    void boardClickAndAutoHide();
    void imageButtonDrawsThePressedPicture();
    void hoverTable();
    void hoverTableClampsItsCounts();
    void treeRowsAndTickZone();
    void mutexButtons();
    void shortcutDelegateColours();
    void toolButtonRow();
    void forms();

private:
    // Declared outside the slots section, so Qt Test does not take it for a test function.
    QList<QWidget*> cabinetButtons(int count);
};

void TestShellWidgets::projectListRows()
{
    // A signal spy stores arguments as QVariants, so these pointer types must be registered before
    // the spies can record them.
    qRegisterMetaType<CustomListWidgetItem*>();
    qRegisterMetaType<ListWidgetEx*>();
    ListWidgetEx list;
    QSignalSpy paths(&list, &ListWidgetEx::signal_notifyProjectPath);
    QSignalSpy deletions(&list, &ListWidgetEx::signal_notifydeleteItem);
    CustomListWidgetItem* first = list.addProjectItem("Demo", "/p/Demo.srcx");
    CustomListWidgetItem* second = list.addProjectItem("Hall", "/p/Hall.srcx");
    QCOMPARE(list.count(), 2);
    QCOMPARE(first->toolTip(), QString("/p/Demo.srcx"));
    QCOMPARE(list.indexOfItemWidget(second), 1);

    // The right press comes first, while the count is still 0; a row that reacted to any button
    // would already fail here.
    QTest::mousePress(first, Qt::RightButton);
    QCOMPARE(paths.count(), 0);
    QTest::mousePress(first, Qt::LeftButton);
    QCOMPARE(paths.count(), 1);
    QCOMPARE(paths.first().at(1).toString(), QString("/p/Demo.srcx"));

    second->deleteButton()->click();
    QCOMPARE(deletions.count(), 1);
    // Argument 2 of the delete signal is the row's position in the list: the second row reports 1.
    QCOMPARE(deletions.first().at(2).toInt(), 1);
    list.removeItemAt(1);
    // Index 7 is past the end and must change nothing, so of the two calls only the first takes a
    // row away.
    list.removeItemAt(7);
    QCOMPARE(list.count(), 1);
    // A request from a row no longer in the list reports -1.
    CustomListWidgetItem stray;
    list.slot_notifyDeleteItem(&stray);
    QCOMPARE(deletions.last().at(2).toInt(), -1);

    list.setTextColor(QColor(1, 2, 3));
    // The colour is written as two hex digits a channel, so 1, 2, 3 becomes #010203. Both checks
    // compare literal style sheet text, so even a changed space in the sheet fails them.
    QVERIFY(list.styleSheet().contains("color:#010203;font: SimSun Arial;"));
    QVERIFY(list.styleSheet().startsWith("QListWidget{background:#f5f5f5; color:#010203"));
    list.clearItems();
    QCOMPARE(list.count(), 0);
}

void TestShellWidgets::deviceRows_data()
{
    // QFETCH in deviceRows finds the columns by these names and types, so a change here must be
    // made there too.
    QTest::addColumn<QStringList>("texts");
    // A width fixed; -1 the natural width; below -1, at least its opposite and
    // growing into the row's room (the model's name, translated).
    QTest::addColumn<QList<int>>("widths");
    // The first column is 256 wide when it stands alone, but 192 as soon as other columns follow
    // it.
    QTest::newRow("one text") << QStringList{"COM3"} << QList<int>{256};
    QTest::newRow("three texts") << QStringList{"COM3", "TS-V6", "2"} << QList<int>{192, -110, 40};
    QTest::newRow("five texts") << QStringList{"a", "b", "c", "dddd", "eeeeeeee"} << QList<int>{192, -110, 40, -1, -1};
}

void TestShellWidgets::deviceRows()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, widths);
    // The row gets one label for each text, in the same order, and its name is the first text.
    CustomListWidgetMulItem row(texts, nullptr, true);
    QCOMPARE(row.getName(), texts.first());
    const QList<LabelEx*> labels = row.getLabelList();
    QCOMPARE(labels.size(), texts.size());
    // The loop counts over the widths but indexes the labels. A failed size check above leaves the
    // function, and each data row lists as many widths as texts, so the index stays in range.
    for (int i = 0; i < widths.size(); ++i) {
        if (widths.at(i) > 0) {
            QCOMPARE(labels.at(i)->minimumWidth(), widths.at(i));
            // Equal minimum and maximum are what make a width fixed; checking one of them alone
            // would let the label shrink or grow.
            QCOMPARE(labels.at(i)->maximumWidth(), widths.at(i));
        } else if (widths.at(i) < -1) {
            QCOMPARE(labels.at(i)->minimumWidth(), -widths.at(i));
            // QWIDGETSIZE_MAX is Qt's default maximum, meaning no upper limit. For the entry -110
            // the label must therefore be at least 110 wide and free to take more.
            QCOMPARE(labels.at(i)->maximumWidth(), QWIDGETSIZE_MAX);
            QCOMPARE(labels.at(i)->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        } else {
            // Further columns keep their natural width.
            QCOMPARE(labels.at(i)->maximumWidth(), QWIDGETSIZE_MAX);
        }
    }
    QVERIFY(!row.isItemChecked());
    QSignalSpy settings(&row, &CustomListWidgetMulItem::signal_enterButtonClick);
    QSignalSpy doubles(&row, &CustomListWidgetMulItem::signal_itemDoubleClicked);
    // Both counts are read only after both actions, so a settings click that also counted as a
    // double click, or the reverse, would show up as 2.
    row.settingsButton()->click();
    QTest::mouseDClick(&row, Qt::LeftButton);
    QCOMPARE(settings.count(), 1);
    QCOMPARE(doubles.count(), 1);
}

void TestShellWidgets::equipPanelFoldsAndRemovesRows()
{
    EquipListWidget panel("Devices");
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.height(), 135);
    panel.titleWidget()->foldButton()->click();
    QCOMPARE(panel.height(), 32);
    // isHidden() reads the widget's own hidden state, not whether it can be seen on the screen, so
    // it tells an explicit hide from a hidden parent.
    QVERIFY(panel.getListWidget()->isHidden());
    QVERIFY(!panel.titleWidget()->isUnfolded());
    panel.titleWidget()->foldButton()->click();
    QCOMPARE(panel.height(), 135);

    QSignalSpy doubles(&panel, &EquipListWidget::signal_itemDoubleClicked);
    QSignalSpy refresh(&panel, &EquipListWidget::signal_RefEquipInfo);
    panel.addDeviceItem({"COM3", "TS-V6", "2"}, false);
    panel.addDeviceItem({"COM4", "TS-V6", "1"}, true);
    panel.addDeviceItem({"COM5", "TS-V6", "1"}, false);
    QCOMPARE(panel.getDeviceItemList().size(), 3);
    QTest::mouseDClick(panel.getDeviceItemList().at(1), Qt::LeftButton);
    QCOMPARE(doubles.count(), 1);
    panel.titleWidget()->refreshButton()->click();
    QCOMPARE(refresh.count(), 1);

    // A removed row leaves the row list too: no dangling rows afterwards.
    CustomListWidgetMulItem* middle = panel.getDeviceItemList().at(1);
    // The pointer to the middle row was taken before the removal and is only compared afterwards,
    // never dereferenced, since the row may be deleted by then.
    panel.removeDeviceItem(1);
    QCOMPARE(panel.getDeviceItemList().size(), 2);
    QVERIFY(!panel.getDeviceItemList().contains(middle));
    // Carries out pending deleteLater() calls now. The state update that follows then walks the
    // row list with such rows really gone, and a pointer left behind in the list would be used
    // there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(panel.updateItemStates(), 2);
    // An index past the end leaves the rows as they are.
    panel.removeDeviceItem(9);
    QCOMPARE(panel.getDeviceItemList().size(), 2);

    // Stopping first puts the overlay into a known hidden state, whatever the refresh click above
    // did, so the next check sees a real change.
    panel.slot_StopRefAnimation();
    QVERIFY(panel.loadingOverlay()->isHidden());
    panel.slot_ShowRefAnimation();
    QVERIFY(!panel.loadingOverlay()->isHidden());
    panel.slot_StopRefAnimation();
    QVERIFY(panel.loadingOverlay()->isHidden());
    panel.clearDeviceItems();
    // Clearing has to empty two places, the panel's own row list and the list widget; either one
    // left filled would put them out of step.
    QCOMPARE(panel.getDeviceItemList().size(), 0);
    QCOMPARE(panel.getListWidget()->count(), 0);
}

// Makes count buttons named P0, P1 and so on. They have no parent, so their deletion is left to
// whoever takes the list.
QList<QWidget*> TestShellWidgets::cabinetButtons(int count)
{
    QList<QWidget*> buttons;
    for (int i = 0; i < count; ++i) {
        auto* button = new CabinetButton(nullptr, BtnCabinetType);
        button->setMakerName("Acme");
        button->setCabinetName(QString("P%1").arg(i));
        button->setCabinetSize(128, 128);
        // The pixel size is separate from the cabinet size of 128 x 128 set above. It is fixed so
        // that layouts cannot alter it, because the expected sizes in gridOfFiveCopies are
        // computed from 54.
        button->setFixedSize(54, 54);
        buttons << button;
    }
    return buttons;
}

// Empty lists are valid input: each container keeps a small fixed size instead of collapsing to
// nothing.
void TestShellWidgets::emptyRowAndGrid()
{
    WidgetContent row;
    row.setButtonList({});
    QCOMPARE(row.size(), QSize(10, 10));
    row.removeButton(-1);
    // With no buttons even index 0 is out of range, so this call must be ignored just like -1.
    row.removeButton(0);
    QCOMPARE(row.getButtonList().size(), 0);

    ShapeWidgetContent grid;
    grid.setButtonList({});
    QCOMPARE(grid.size(), QSize(30, 10));
    // A column count below one is raised to one rather than stored as given.
    grid.setColumnCount(0);
    QCOMPARE(grid.getColumnCount(), 1);

    WidgetControllBoard board;
    board.setCabinetDataList({});
    QCOMPARE(board.board()->size(), QSize(40, 100));
}

void TestShellWidgets::gridOfFiveCopies()
{
    ShapeWidgetContent grid;
    grid.setColumnCount(3);
    // The list is kept because a button is clicked through it after the grid has received it.
    const QList<QWidget*> buttons = cabinetButtons(5);
    grid.setButtonList(buttons);
    // Two rows of 54-pixel copies: 3 x 54 + 2 x 10 + 10 wide, 2 x 54 + 10 + 20 high.
    QCOMPARE(grid.size(), QSize(3 * 54 + 20 + 10, 2 * 54 + 10 + 20));
    QSignalSpy clicked(&grid, &ShapeWidgetContent::sigClickedIndex);
    // The cast is unchecked and relies on cabinetButtons() putting nothing but buttons in the
    // list. The grid reports positions counted from zero, so the fifth button gives 4.
    static_cast<QAbstractButton*>(buttons.at(4))->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), 4);
}

void TestShellWidgets::stripScrolling()
{
    ButtonGroupEx strip;
    // The width decides both cases below: one button of 54 fits into 230, while six need at least
    // 6 x 54 = 324 and overflow.
    strip.setFixedSize(230, 70);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QVERIFY(strip.leftButton()->isHidden());
    QVERIFY(strip.rightButton()->isHidden());

    // A row narrower than the view: no scroll button.
    auto* narrow = new WidgetContent;
    narrow->setButtonList(cabinetButtons(1));
    strip.setContentWidget(narrow);
    QVERIFY(!strip.isContentWiderThanView());
    QVERIFY(strip.rightButton()->isHidden());

    auto* wide = new WidgetContent;
    wide->setButtonList(cabinetButtons(6));
    strip.setContentWidget(wide);
    QVERIFY(strip.isContentWiderThanView());
    QVERIFY(!strip.rightButton()->isHidden());
    // The scroll area laid out for the new row.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The scroll area is found by its object name. Renaming it inside the strip makes findChild
    // return null, and this line then dereferences it.
    QScrollBar* bar = strip.findChild<QScrollArea*>("scrollArea")->horizontalScrollBar();
    const int maximum = bar->maximum();
    // A range above one step of 54 ensures that the loop below needs more than one click.
    QVERIFY(maximum > 54);
    QSignalSpy hide(&strip, &ButtonGroupEx::notifyShpeWidgetHide);
    int clicks = 0;
    // The right button hides itself at the end of the range, which ends the loop. The limit of 20
    // keeps a button that never hides from hanging the test.
    while (!strip.rightButton()->isHidden() && clicks < 20) {
        strip.rightButton()->click();
        ++clicks;
    }
    QCOMPARE(bar->value(), maximum);
    // Each click scrolls 54 pixels and the last one only what is left, so the count is the maximum
    // divided by 54, rounded up. A maximum of 110 gives (110 + 53) / 54 = 3 clicks, stopping at
    // 54, 108 and 110.
    QCOMPARE(clicks, (maximum + 53) / 54);
    QVERIFY(!strip.leftButton()->isHidden());
    // The hide notice goes out once for each scroll click.
    QCOMPARE(hide.count(), clicks);
    // One step back from the end leaves something to the right again, so the right button has to
    // return.
    strip.leftButton()->click();
    QVERIFY(!strip.rightButton()->isHidden());

    QSignalSpy add(&strip, &ButtonGroupEx::signal_addCabinetsClicked);
    QSignalSpy addRow(&strip, &ButtonGroupEx::signal_addRowCabinetsClicked);
    strip.addCabinetButton()->click();
    strip.addRowButton()->click();
    QCOMPARE(add.count(), 1);
    QCOMPARE(addRow.count(), 1);
    strip.setGroupEnabled(false);
    QVERIFY(!strip.addCabinetButton()->isEnabled());
    // Disabling the strip must reach the row it was given as well as its own add buttons.
    QVERIFY(!wide->isEnabled());
    strip.setTitleText("Cabinets");
    QCOMPARE(strip.titleLabel()->text(), QString("Cabinets"));
}

void TestShellWidgets::boardShowsOnlyWhenTheRowOverflows()
{
    WidgetControllBoard board;
    board.move(0, 0);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    board.setCabinetDataList(cabinetButtons(1));
    // The event is sent directly, so the test does not depend on where the real cursor is.
    // sendEvent() delivers at once and takes no ownership, which lets the same object on the stack
    // be used again below.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&board, &enter);
    // A single button fits the strip, so entering must not bring up the board.
    QVERIFY(board.board()->isHidden());

    board.clearCabinetDataList();
    board.setCabinetSizeItems(true);
    board.setCabinetDataList(cabinetButtons(8));
    QCOMPARE(board.copies().size(), 8);
    // The strip laid out for the new row.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(board.strip()->isContentWiderThanView());
    QApplication::sendEvent(&board, &enter);
    QVERIFY(!board.board()->isHidden());
    QVERIFY(board.board()->isDropDownButtonVisible());
    // The board has two heights, 20 folded and 100 unfolded, and the clicks below must switch
    // between them in both directions.
    QCOMPARE(board.board()->height(), 20);

    // Unfolding and folding by the drop-down button.
    board.board()->getDropDownButton()->click();
    QVERIFY(board.board()->isShapeWidgetVisible());
    QCOMPARE(board.board()->height(), 100);
    board.board()->getDropDownButton()->click();
    QVERIFY(!board.board()->isShapeWidgetVisible());
    QCOMPARE(board.board()->height(), 20);

    // A disabled board hides instead of showing.
    board.setBoardVisible(false);
    board.setBoardEnabled(false);
    QApplication::sendEvent(&board, &enter);
    QVERIFY(board.board()->isHidden());
}

void TestShellWidgets::boardClickAndAutoHide()
{
    WidgetControllBoard board;
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    board.setCabinetDataList(cabinetButtons(8));
    // The strip laid out for the new row.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&board, &enter);
    board.board()->getDropDownButton()->click();
    QVERIFY(board.board()->isShapeWidgetVisible());

    QSignalSpy clicked(&board, &WidgetControllBoard::signal_itemClicked);
    // The signal carries the clicked button's position in copies(), here 6.
    static_cast<QAbstractButton*>(board.copies().at(6))->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), 6);
    // No leave event has been sent yet, but after the click the board already treats the pointer
    // as gone and its hide timer is running.
    QVERIFY(board.isPointerLeft());
    QVERIFY(board.hideTimer()->isActive());
    // Unfolded, the board stays; the timer stops at its next tick.
    board.slot_timeout();
    QVERIFY(!board.board()->isHidden());
    QVERIFY(!board.hideTimer()->isActive());
    // Folded and left, the next tick hides it.
    board.board()->getDropDownButton()->click();
    QEvent leave(QEvent::Leave);
    // The timer was stopped by the tick above, so hiding depends on this leave event, sent once
    // the board is folded again.
    QApplication::sendEvent(&board, &leave);
    // This time the real timer has to fire. The macro keeps the event loop running and returns as
    // soon as the board is hidden; 30 seconds is only the upper limit.
    QTRY_VERIFY_WITH_TIMEOUT(board.board()->isHidden(), 30000);
    // Once the board is hidden the timer must stop as well, or it would go on ticking for nothing.
    QVERIFY(!board.hideTimer()->isActive());
}

void TestShellWidgets::imageButtonDrawsThePressedPicture()
{
    const QString normal = ":/Resource/Images/globalResource/dropDown/dropDown.png";
    // The pressed picture names a resource that does not exist, so a pressed button has to look
    // different from one showing the normal picture.
    PushButtonWithImgEx button(normal, ":/no/such/picture.png");
    button.resize(40, 20);
    // grab() renders the widget into a pixmap without it being shown, so no window is needed here.
    const QImage shown = button.grab().toImage();
    QTest::mousePress(&button, Qt::LeftButton);
    QVERIFY(button.isImagePressed());
    // Taken between press and release, because the release puts the normal picture back.
    const QImage pressed = button.grab().toImage();
    QTest::mouseRelease(&button, Qt::LeftButton);
    QVERIFY(!button.isImagePressed());
    QVERIFY(shown != pressed);
    // The path is kept as given even though no picture can be loaded from it.
    QCOMPARE(button.getPressedImage(), QString(":/no/such/picture.png"));
}

void TestShellWidgets::hoverTable()
{
    QList<BackUpTableRow> rows;
    for (int i = 0; i < 3; ++i) {
        BackUpTableRow row;
        row.mainSender = QString("M%1").arg(i);
        row.mainPort = "1";
        row.backupSender = QString("S%1").arg(i);
        row.backupPort = "2";
        // Set to true on every record so that the check on rowRecords() below proves the table
        // resets it.
        row.flag = true;
        rows << row;
    }
    TableWidgetCustom table(rows, {"a", "b", "c"}, 3, 3);
    // 301 does not divide evenly by three columns: in whole numbers each gets 100 and the odd
    // pixel is left over.
    table.resize(301, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(table.columnWidth(column), 100);
    }
    QCOMPARE(table.rowHeight(2), 40);
    QCOMPARE(table.item(1, 2)->text(), QString("S1"));
    QCOMPARE(table.item(1, 2)->textAlignment(), int(Qt::AlignCenter));
    for (const BackUpTableRow& row : table.rowRecords()) {
        QVERIFY(!row.flag);
    }
    table.setHoverToolTip(QString::fromUtf8("双击编辑"));
    // The slot is called directly, so no cursor has to move; the tip is put on the item when it is
    // entered.
    table.on_itemEntered(table.item(0, 0));
    QCOMPARE(table.item(0, 0)->toolTip(), QString::fromUtf8("双击编辑"));

    BackUpTableRow extra;
    extra.mainSender = "M3";
    // Raising the row count and then appending adds one row between them: the table ends at 4
    // rows, not 5, with the new record in row 3.
    table.setRowNum(4);
    table.appendRowData(extra);
    QCOMPARE(table.rowCount(), 4);
    QCOMPARE(table.item(3, 0)->text(), QString("M3"));
    QCOMPARE(table.rowHeight(3), 40);
}

void TestShellWidgets::hoverTableClampsItsCounts()
{
    BackUpTableRow row;
    row.mainSender = "only";
    // More rows than records and no columns: clamped, no crash, no division by zero.
    TableWidgetCustom table({row}, {}, 5, 0);
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.getColumnNum(), 1);
    // Nothing is compared after these two calls; resizing and aligning only have to work on a
    // table whose counts were clamped.
    table.resize(200, 100);
    table.setItemsAlignCenter();
    // An empty record list takes the table down to no rows, although one record needed a row
    // before.
    table.setTableData({});
    QCOMPARE(table.rowCount(), 0);
}

void TestShellWidgets::treeRowsAndTickZone()
{
    TreeViewEx tree;
    tree.resize(300, 300);
    auto* group = new QTreeWidgetItem(QStringList{"Acme"});
    tree.addTopLevelItem(group);
    // A null group is accepted and its cabinet does not end up under another group, as the child
    // count of 1 below shows.
    tree.addCabinetItem(nullptr, "lost", 1, 1, nullptr, 0);
    tree.addCabinetItem(group, "P3", 500, 500, nullptr, 2);
    QCOMPARE(group->childCount(), 1);
    QTreeWidgetItem* item = group->child(0);
    QCOMPARE(item->checkState(0), Qt::Checked);
    TreeItem* row = tree.treeItemOf(item);
    QVERIFY(row);
    QCOMPARE(row->getName(), QString("P3"));
    QCOMPARE(row->getCabinetSize(), QSize(500, 500));
    // The size text is expected in the second label found, so adding or reordering labels in the
    // row widget breaks this check.
    QVERIFY(row->findChildren<QLabel*>().at(1)->text() == "500x500");
    // A child of a collapsed group has no visible rectangle, so the tree must be expanded before
    // visualItemRect() is asked for one.
    tree.expandAll();
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));

    const QRect rect = tree.visualItemRect(item);
    // 31 pixels right of the row's left edge: outside the tick zone.
    QCursor::setPos(tree.viewport()->mapToGlobal(QPoint(rect.left() + 31, rect.center().y())));
    // The slot gets an item and a column but no position, which is why the real cursor is placed
    // before each call.
    tree.on_itemClicked(item, 0);
    QCOMPARE(item->checkState(0), Qt::Checked);
    // Where the cursor cannot be moved, the tick check below would prove nothing. The skip leaves
    // the function, so the removal check at the end is not run there either.
    if (QCursor::pos() != tree.viewport()->mapToGlobal(QPoint(rect.left() + 31, rect.center().y()))) {
        QSKIP("this platform cannot place the cursor");
    }
    QCursor::setPos(tree.viewport()->mapToGlobal(QPoint(rect.left() + 10, rect.center().y())));
    tree.on_itemClicked(item, 0);
    // Ten pixels from the left edge is inside the tick zone, so the click turns Checked into
    // Unchecked.
    QCOMPARE(item->checkState(0), Qt::Unchecked);
    tree.removeAllItems();
    QCOMPARE(tree.topLevelItemCount(), 0);
}

void TestShellWidgets::mutexButtons()
{
    MutexButtonEx frame;
    auto* a = new QToolButton;
    auto* b = new QToolButton;
    frame.addButton(a);
    frame.addButton(b);
    QCOMPARE(a->geometry(), QRect(0, 0, 38, 26));
    QCOMPARE(b->geometry(), QRect(38, 0, 38, 26));
    // The buttons lie edge to edge, the second starting at x = 38; the frame is two pixels wider
    // than both together, 2 x 38 + 2 = 78.
    QCOMPARE(frame.size(), QSize(78, 26));
    a->click();
    // A new QToolButton is not checkable, so this passes only if addButton() has made it so.
    QVERIFY(a->isChecked());
    b->click();
    QVERIFY(b->isChecked());
    // Checking one button must clear the other; testing b alone would also pass for two
    // independent buttons.
    QVERIFY(!a->isChecked());
}

void TestShellWidgets::shortcutDelegateColours()
{
    ShortcutKeysQTableWidget table;
    table.setRowCount(3);
    table.setColumnCount(2);
    for (int row = 0; row < 3; ++row) {
        // Only column 0 gets items. The press further down lands in column 1, so it also covers a
        // cell that has no item.
        table.setItem(row, 0, new QTableWidgetItem(QString("action %1").arg(row)));
    }
    ShortcutKeysTableWidgetDelegate* delegate = table.getItemDelegate();
    const QColor dark(23, 23, 25);
    const QColor hover(70, 80, 87);
    const QColor plain(41, 42, 48);
    delegate->setHoverRow(1);
    QCOMPARE(delegate->rowColor(1, QStyle::State_Enabled), hover);
    // The hover colour needs the enabled state: the same row without it falls back to the plain
    // colour.
    QCOMPARE(delegate->rowColor(1, QStyle::State_None), plain);
    // With select mode on, the row given here is painted dark, while a row neither selected nor
    // hovered stays plain.
    delegate->setSelectedRow(2, true);
    QCOMPARE(delegate->rowColor(2, QStyle::State_Enabled), dark);
    QCOMPARE(delegate->rowColor(0, QStyle::State_Enabled), plain);

    table.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QSignalSpy pressed(&table, &ShortcutKeysQTableWidget::signal_tableWidgetPressRow);
    // Goes through the model index because this cell has no item to ask. The rectangle is in
    // viewport coordinates, which is why the press is sent to the viewport.
    const QRect cell = table.visualRect(table.model()->index(0, 1));
    QTest::mousePress(table.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first().first().toInt(), 0);
    // A press clears select mode: the pressed row is the dark one now.
    QVERIFY(!delegate->isSelectMode());
    QCOMPARE(delegate->rowColor(0, QStyle::State_Enabled), dark);
    QCOMPARE(delegate->rowColor(2, QStyle::State_Enabled), plain);
    // Below the last row the hover colour goes.
    const QPoint below(10, table.viewport()->height() - 2);
    // Built by hand and sent straight to the viewport, so the check works without moving the real
    // cursor.
    QMouseEvent move(QEvent::MouseMove, QPointF(below), QPointF(table.viewport()->mapToGlobal(below)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table.viewport(), &move);
    // -1 is the delegate's value for no hovered row; the table has to set it when the pointer is
    // over empty space.
    QCOMPARE(delegate->hoverRow(), -1);
}

void TestShellWidgets::toolButtonRow()
{
    ToolBtnCombinationWidget row;
    QList<QToolButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        buttons << new QToolButton;
        row.addButton(buttons.last());
    }
    QList<QLabel*> separators = row.findChildren<QLabel*>();
    // Separators are found as the row's labels and lie between buttons only, so three buttons give
    // two. Any other label in the row would upset this count.
    QCOMPARE(separators.size(), 2);
    for (QLabel* separator : separators) {
        QCOMPARE(separator->size(), QSize(1, 20));
    }
    QSignalSpy clicked(&row, &ToolBtnCombinationWidget::signal_btnIndexClicked);
    buttons.at(2)->click();
    QCOMPARE(clicked.first().first().toInt(), 2);
    QCOMPARE(row.getButtonList().size(), 3);
}

void TestShellWidgets::forms()
{
    QDialog align;
    Ui_CabinetsAlignmentDialog alignForm;
    alignForm.setupUi(&align);
    QCOMPARE(align.objectName(), QString("CabinetsAlignmentDialog"));
    QCOMPARE(align.maximumSize(), QSize(321, 86));
    QCOMPARE(align.minimumSize(), QSize(304, 86));
    QCOMPARE(alignForm.pushButton_top->size(), QSize(34, 34));
    // setupUi() leaves the title at its default text, so the code using the form has to set the
    // real one.
    QCOMPARE(alignForm.lbTitle->text(), QString("TextLabel"));
    // Asks for more than the maximum in both directions. The width stops at 321, and the height
    // cannot change at all because its minimum and maximum are both 86.
    align.resize(500, 300);
    QCOMPARE(align.size(), QSize(321, 86));

    QDialog named;
    // The name is set before setupUi(), which fills in its own name only when the dialog has none.
    named.setObjectName("Mine");
    Ui_CabinetsAlignmentDialog again;
    again.setupUi(&named);
    QCOMPARE(named.objectName(), QString("Mine"));

    QWidget matching;
    Ui_DevicesMacthing matchForm;
    matchForm.setupUi(&matching);
    QCOMPARE(matching.objectName(), QString("DevicesMacthing"));
    QCOMPARE(matching.windowTitle(), QString::fromUtf8("匹配设备"));
    QCOMPARE(matchForm.label->text(), QString::fromUtf8("离线设备"));
    QCOMPARE(matchForm.label_2->text(), QString::fromUtf8("在线设备"));
    QCOMPARE(matchForm.verticalLayout_addContent->spacing(), 18);
    QCOMPARE(matchForm.verticalLayout_addContent->count(), 1);
}

// Supplies a main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestShellWidgets)
#include "tst_shell_widgets.moc"
