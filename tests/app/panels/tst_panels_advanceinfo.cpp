// The receiving-card information panel: the program rows, the smart-module
// table filled column by column, its heights, and the relays of the pane.

#include "fixtures/GallerySupport.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetPropertyFrame.h"
#include "KvTableWidget.h"
#include "LabelEx.h"
#include "ScannerCardProtocolVersionInfo.h"
#include "ToolButtonCombine.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

QStringList column(const KvTableWidget* table, int c)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("<none>"));
    return texts;
}

} // namespace

// Each test builds a frame of its own, and most never show it. That is why they ask isHidden():
// isVisible() is false for every child of a window that is not shown, while isHidden() tells
// whether the child itself is hidden. Heights are compared exactly, since the frame works out its
// own height and reports it to the pane.
class TestPanelsAdvanceInfo : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void moduleTableFillsColumnByColumn();
    void sparseModulesKeepTheirCells();
    void moduleTableHeightIsBounded();
    void programRows();
    void programRowCaptionsWhole();
    void sectionsOpenAndClose();
    void thePaneRelaysTheRequests();
};

// With nothing set, both texts are the "----" placeholder and the three optional parts are hidden,
// so the height of 119 contains none of them.
void TestPanelsAdvanceInfo::startsEmpty()
{
    CabinetAdvanceInfoFrame frame;
    QCOMPARE(frame.programVersionText(), QStringLiteral("----"));
    QCOMPARE(frame.serialNumberText(), QStringLiteral("----"));
    QVERIFY(frame.moreButton()->isHidden());
    QVERIFY(frame.programListFrame()->isHidden());
    QVERIFY(frame.moduleTableArea()->isHidden());
    // Version caption, separator, serial caption and module button, plus 48.
    QCOMPARE(frame.height(), 20 + 1 + 20 + 30 + 48);
}

void TestPanelsAdvanceInfo::moduleTableFillsColumnByColumn()
{
    CabinetAdvanceInfoFrame frame;
    // The size of the grid is set before the serial numbers, because it is their arrival that
    // fills the table.
    frame.setModuleRowCount(3);
    frame.setModuleColumnCount(2);
    frame.setModuleInfoVisible(true);
    frame.setSmartModuleSerialNumbers(
        {{0, QStringLiteral("S0")}, {1, QStringLiteral("S1")}, {2, QStringLiteral("S2")}, {3, QStringLiteral("S3")},
         {4, QStringLiteral("S4")}});
    const KvTableWidget* table = frame.moduleTable();
    QVERIFY(table);
    QCOMPARE(table->size(), QSize(266, 126));
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 2);
    // A module's number is column * rows + row. With three rows, S3 goes to column 1, row 0 and S4
    // to column 1, row 1; number 5 has no entry, so its cell stays empty.
    QCOMPARE(column(table, 0), (QStringList{"S0", "S1", "S2"}));
    QCOMPARE(column(table, 1), (QStringList{"S3", "S4", ""}));
    // textAlignment() returns an int and QCOMPARE wants the same type on both sides, hence the
    // cast.
    QCOMPARE(table->item(1, 1)->textAlignment(), int(Qt::AlignCenter));
    QCOMPARE(table->rowHeight(0), 30);
    QCOMPARE(table->columnWidth(0), 120);
}

void TestPanelsAdvanceInfo::sparseModulesKeepTheirCells()
{
    CabinetAdvanceInfoFrame frame;
    frame.setModuleRowCount(3);
    frame.setModuleColumnCount(2);
    // Two modules answered: a fill that stopped at "index == entries" would
    // lose the second one.
    frame.setSmartModuleSerialNumbers({{0, QStringLiteral("A")}, {5, QStringLiteral("F")}});
    // The map's key decides the cell, not the order of the entries: 5 is column 1, row 2, although
    // it is only the second entry.
    QCOMPARE(column(frame.moduleTable(), 0), (QStringList{"A", "", ""}));
    QCOMPARE(column(frame.moduleTable(), 1), (QStringList{"", "", "F"}));
    // A new map rebuilds the table.
    frame.setSmartModuleSerialNumbers({{1, QStringLiteral("B")}});
    // "A" has to vanish as well; a fill that wrote only the new entries would leave it in the
    // first cell.
    QCOMPARE(column(frame.moduleTable(), 0), (QStringList{"", "B", ""}));
}

void TestPanelsAdvanceInfo::moduleTableHeightIsBounded()
{
    // Three rows of 30 take 90 of the 126. Twenty rows would need 600 for the rows alone, so there
    // the limit of 350 applies.
    QCOMPARE(CabinetAdvanceInfoFrame::moduleTableHeight(3), 126);
    QCOMPARE(CabinetAdvanceInfoFrame::moduleTableHeight(20), 350);
    CabinetAdvanceInfoFrame frame;
    frame.setModuleRowCount(20);
    frame.setModuleColumnCount(1);
    // Number 19 is the last row of a single column of twenty, so the table has its full row count
    // while its height stays at the limit.
    frame.setSmartModuleSerialNumbers({{19, QStringLiteral("last")}});
    QCOMPARE(frame.moduleTable()->height(), 350);
}

// Two programs give two rows in the order of the list. The frame grows from 119 to 169, by 30 for
// the button and 20 for its spacing, and not by the rows, which sit in the closed list.
void TestPanelsAdvanceInfo::programRows()
{
    CabinetAdvanceInfoFrame frame;
    // Connected before the first change, so that no height signal is missed.
    QSignalSpy heights(&frame, &CabinetAdvanceInfoFrame::signal_cabinetAdvanceHeight);
    frame.setProgramInfo({ScannerBoardFirmwareInfo(QStringLiteral("FPGA"), QStringLiteral("2.1.0.3"),
                                                   QStringLiteral("A_B_C")),
                          ScannerBoardFirmwareInfo(QStringLiteral("MCU"), QStringLiteral("1.4.0.7"), QString())});
    // The version shown at the top is that of the MCU entry, not of the FPGA entry that comes
    // first.
    QCOMPARE(frame.programVersionText(), QStringLiteral("1.4.0.7"));
    QCOMPARE(frame.programRows().size(), 2);
    QCOMPARE(frame.programRows().at(0)->programName(), QStringLiteral("FPGA"));
    // Underscores in a remark are shown as spaces.
    QCOMPARE(frame.programRows().at(0)->remark(), QStringLiteral("A B C"));
    QCOMPARE(frame.programRows().at(1)->version(), QStringLiteral("1.4.0.7"));
    QVERIFY(!frame.moreButton()->isHidden());
    // The More button and its spacing join the height; the list stays closed.
    QCOMPARE(frame.height(), 20 + 1 + 20 + 30 + 48 + 30 + 20);
    // Only the last signal counts: whoever follows the signal has to end up with the frame's final
    // height.
    QCOMPARE(heights.last().at(0).toInt(), frame.height());

    // An empty list removes the rows and keeps the version and the button.
    frame.setProgramInfo({});
    QVERIFY(frame.programRows().isEmpty());
    QCOMPARE(frame.programVersionText(), QStringLiteral("1.4.0.7"));
    QVERIFY(!frame.moreButton()->isHidden());
}

// In German ("Version", "Bemerkung") a program row's captions are whole and
// its version and its remark start in one column.
void TestPanelsAdvanceInfo::programRowCaptionsWhole()
{
    // Installed before the frame is built, so its captions come out in German, and declared first,
    // so it outlives the frame.
    gallery::Language german;
    QVERIFY(german.install(QStringLiteral("de")));
    CabinetAdvanceInfoFrame frame;
    frame.setProgramInfo(
        {ScannerBoardFirmwareInfo(QStringLiteral("FPGA"), QStringLiteral("2.1.0.3"), QStringLiteral("A_B_C"))});
    // Label widths and positions hold only after the layout has run, so this frame has to be
    // shown.
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    ScannerCardProtocolVersionInfo* row = frame.programRows().first();
    QLabel* version = nullptr;
    QStringList captions;
    for (LabelEx* label : row->findChildren<LabelEx*>()) {
        if (label->text() == QLatin1String("2.1.0.3"))
            version = label;
        if (label->text() != QLatin1String("Version") && label->text() != QLatin1String("Bemerkung"))
            continue;
        captions << label->text();
        // A caption is whole when it carries no tooltip and its text, measured in the label's own
        // font, fits the contents rectangle.
        QVERIFY2(label->toolTip().isEmpty(), qPrintable(label->text()));
        QVERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text()),
                 qPrintable(label->text()));
    }
    // Keeps the loop from passing without having checked anything: if the translation were
    // missing, no label would match and the list would be empty.
    QCOMPARE(captions.size(), 2);
    QVERIFY(version);
    QLabel* remark = nullptr;
    for (QLabel* label : row->findChildren<QLabel*>()) {
        // The remark is found by a dynamic property instead of its text. On a label without the
        // property the value is invalid and toBool() gives false.
        if (label->property("ProgramVersionValueLabel").toBool())
            remark = label;
    }
    QVERIFY(remark);
    QCOMPARE(remark->x(), version->x());
}

void TestPanelsAdvanceInfo::sectionsOpenAndClose()
{
    CabinetAdvanceInfoFrame frame;
    frame.setProgramInfo({ScannerBoardFirmwareInfo(QStringLiteral("MCU"), QStringLiteral("1.0"), QStringLiteral("x"))});
    // Taken after the program info, so it already includes the More button; every later height is
    // compared with this one.
    const int closed = frame.height();
    frame.slot_moreContentShow();
    QVERIFY(frame.isProgramListShown());
    QVERIFY(frame.programListFrame()->height() > 0);
    QCOMPARE(frame.height(), closed + frame.programListFrame()->height());
    // The arrow's object name changes with the state, and the second call of the same slot closes
    // the list again.
    QCOMPARE(frame.moreButton()->getLeftImageLabel()->objectName(), QStringLiteral("MoreToolBtnOpenImageLabel"));
    frame.slot_moreContentShow();
    QCOMPARE(frame.height(), closed);

    // The module section opens its table only once serial numbers came.
    frame.setModuleRowCount(3);
    frame.setModuleColumnCount(2);
    // Opening without serial numbers sets the state but shows no table and adds no height.
    frame.slot_flashIDContentShow();
    QVERIFY(frame.isMoreContentShown());
    QVERIFY(frame.moduleTableArea()->isHidden());
    QCOMPARE(frame.height(), closed);
    // The slot toggles, so this call closes the section; the call after the serial numbers then
    // opens it afresh.
    frame.slot_flashIDContentShow();
    frame.setModuleInfoVisible(true);
    frame.setSmartModuleSerialNumbers({{0, QStringLiteral("S0")}});
    frame.slot_flashIDContentShow();
    QVERIFY(!frame.moduleTableArea()->isHidden());
    QCOMPARE(frame.moduleTableArea()->size(), QSize(296, 126));
    // The open table area adds exactly its 126, and hiding it has to give back the same amount.
    QCOMPARE(frame.height(), closed + 126);
    frame.hideModuleInfoTable();
    QCOMPARE(frame.height(), closed);
}

void TestPanelsAdvanceInfo::thePaneRelaysTheRequests()
{
    CabinetPropertyFrame pane;
    CabinetAdvanceInfoFrame* frame = pane.getCabinetAdvanceInfoFrame();
    QVERIFY(frame);
    QCOMPARE(frame->parent(), &pane);
    // The spies sit on the pane's signals and not on the frame's, so a count proves that the
    // request was passed on.
    QSignalSpy firmware(&pane, &CabinetPropertyFrame::signal_readFirmWareInfo);
    QSignalSpy download(&pane, &CabinetPropertyFrame::signal_readScannerFirmware);
    QSignalSpy upload(&pane, &CabinetPropertyFrame::signal_writeScannerFirmware);
    QSignalSpy flash(&pane, &CabinetPropertyFrame::signal_readFlashInfo);
    QSignalSpy height(&pane, &CabinetPropertyFrame::signal_cabinetAdvanceHeight);
    const QList<QPushButton*> buttons = frame->findChildren<QPushButton*>();
    QStringList names;
    for (QPushButton* button : buttons) {
        names << button->objectName();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Two buttons share the name "rightTabRefreshBtn": the first reads the firmware info, the last
    // the flash info. The name alone can't tell them apart, so the whole sequence is compared.
    QCOMPARE(names, (QStringList{"rightTabRefreshBtn", "rightTabDownloadBtn", "rightTabUploadBtn",
                                 "rightTabRefreshBtn"}));
    // One click on each button and one signal of each kind: no request is lost, doubled or sent by
    // a second button.
    QCOMPARE(firmware.count(), 1);
    QCOMPARE(download.count(), 1);
    QCOMPARE(upload.count(), 1);
    QCOMPARE(flash.count(), 1);
    frame->setProgramInfo({ScannerBoardFirmwareInfo(QStringLiteral("MCU"), QStringLiteral("1"), QString())});
    // The spy was there during the clicks too, so a count of 1 also shows that none of them
    // changed the height.
    QCOMPARE(height.count(), 1);
    QCOMPARE(height.at(0).at(0).toInt(), frame->height());
}

// The frames are widgets and need the QApplication that this macro creates.
QTEST_MAIN(TestPanelsAdvanceInfo)
#include "tst_panels_advanceinfo.moc"
