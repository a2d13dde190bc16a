// The version page: its table of multi-line cells (heights as a table of
// cases), the rows made from the version entries, and the page's refresh
// road: results per answer type, a failed answer reported once, a wait that
// ends after its time-out, the earlier versions kept.
#include "CustomTableWidget.h"
#include "Dialog_Processing.h"
#include "VersionInfo.h"
#include "VersionInfoRows.h"

#include "CardBasicInformation.h"
#include "DeviceScanCardBase.h"
#include "FirmwareVersionInfo.h"
#include "LoadDeviceScanCardXml.h"
#include "ProgramModelData.h"
#include "PushButtonEx.h"
#include "StatusModelController.h"

#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

using namespace monitorhub;

// This stays outside the unnamed namespace because Q_DECLARE_METATYPE has to stand at global scope
// and name the type. The declaration lets QFETCH carry a QList<Program> from a data row.
struct Program
{
    QString name;
    QString firmware;
    QString mark;
};
Q_DECLARE_METATYPE(Program)

namespace {

// The page's own wait timer (its only one) is stopped: no time-out can
// report again.
bool waitTimerStopped(const QObject& page)
{
    // Only direct children count, so a timer inside the dialog or a table cannot disturb the
    // answer. An empty list gives false, otherwise a page without its timer would pass the check.
    const QList<QTimer*> timers = page.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    return !timers.isEmpty()
           && std::none_of(timers.cbegin(), timers.cend(), [](const QTimer* timer) { return timer->isActive(); });
}

// Makes one version entry on the heap, with a ProgramModelData for each program. The caller takes
// over the result: the row tests hold it in a unique_ptr, the page tests pass it to the
// controller. Device, net port and connect are zero-based here, while the page shows them one
// higher.
FirmwareVersionInfo* entry(int type, const QString& name, int device, const QList<Program>& programs, int model = 0,
                           int netPort = 0, int connect = 0)
{
    auto* info = new FirmwareVersionInfo;
    info->setDeviceType(type);
    info->setDeviceName(name);
    info->setStePortName(QStringLiteral("COM3"));
    info->setIDeviceID(device);
    info->setINetPortID(netPort);
    info->setIConnectID(connect);
    info->setModeID(model);
    QList<ProgramModelData*> list;
    for (const Program& p : programs)
        list << new ProgramModelData(p.name, p.firmware, p.mark);
    info->setListProgramInfo(list);
    return info;
}

// A sending device has type 0 and is shown by its name and number: "Lobby" with device 0 becomes
// "Lobby-1".
FirmwareVersionInfo* senderEntry(const QString& name, int device = 0)
{
    return entry(0, name, device, {{QStringLiteral("FPGA"), QStringLiteral("V4.1"), QStringLiteral("main")}});
}

// A receiving card has type 1 and no name of its own. Its shown name comes from the model, looked
// up in the catalogue that giveCatalogue sets.
FirmwareVersionInfo* card(int model, int device = 0)
{
    return entry(1, QString(), device, {{QStringLiteral("FPGA"), QStringLiteral("V2.0"), QString()}}, model);
}

// What the monitor link leaves in the controller before it notifies.
void deliver(StatusModelController* controller, QList<FirmwareVersionInfo*> entries)
{
    // The tests call this before the page is built or follow it with slot_receiveMPNotifyData.
    // Keep that order, since the page takes the entries up when it is built or notified.
    controller->setListFirmwareVersionInfo(entries, false);
}

// Builds a card catalogue from model id to name, so that a card of model 0x45 can show as "TS-R5".
// The card objects go to the catalogue and the catalogue to the controller; the test keeps no
// pointer to them.
void giveCatalogue(StatusModelController* controller, const QMap<int, QString>& names)
{
    auto* catalogue = new LoadDeviceScanCardXml;
    QMap<int, DeviceScanCardBase*> cards;
    for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
        auto* base = new DeviceScanCardBase;
        CardBasicInformation basic;
        basic.setName(it.value());
        base->setBasicInformation(basic);
        cards.insert(it.key(), base);
    }
    catalogue->setMapDeviceScanCardBase(cards);
    controller->setLoadDeviceScanCard(catalogue);
}

CustomTableRow rowOfLines(const QList<int>& linesPerCell)
{
    CustomTableRow row;
    for (int c = 0; c < linesPerCell.size(); ++c) {
        CustomTableCell cell;
        cell.column = c;
        for (int l = 0; l < linesPerCell.at(c); ++l)
            cell.lines << CustomTableLine{QStringLiteral("line %1").arg(l), QStringLiteral("tip %1").arg(l)};
        row << cell;
    }
    return row;
}

// Joins each line with its tooltip, so one comparison covers both: "V4.1|fpga mark" has a tooltip,
// "V1.0|" has an empty one. A column that the row lacks gives an empty list.
QStringList cellTexts(const CustomTableRow& row, int column)
{
    QStringList texts;
    for (const CustomTableCell& cell : row) {
        if (cell.column == column) {
            for (const CustomTableLine& line : cell.lines)
                texts << line.text + QLatin1Char('|') + line.tooltip;
        }
    }
    return texts;
}

// The first line's text of each row of a table's column.
QStringList column(CustomTableWidget* table, int c)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r) {
        const CustomTableCell* cell = table->cellAt(r, c);
        // A missing cell adds an empty text, so the list keeps one entry per table row. Taking
        // first() relies on cellAt giving null for a cell without lines, which rowHeights checks.
        texts << (cell ? cell->lines.first().text : QString());
    }
    return texts;
}

const QStringList Headers{QStringLiteral("设备"), QStringLiteral("通信口"), QStringLiteral("主版本"),
                          QStringLiteral("子版本")};

} // namespace

// The first tests build tables and rows directly, without a page. The later ones drive a
// VersionInfo page through its buttons or slots and play the answer themselves by filling the
// controller and calling its notify slot, so no device is needed.
class TestMonitorhubVersions : public QObject
{
    Q_OBJECT

private slots:
    void rowHeights_data();
    void rowHeights();
    void emptyTable();

    void sendingRow_data();
    void sendingRow();
    void receivingRow_data();
    void receivingRow();

    void answerResult_data();
    void answerResult();
    void tablesByRefreshKind();
    void failedAnswerOnce();
    void waitTimesOut();
    void noController();
    void foldTable();
    void pageDialog();
};

void TestMonitorhubVersions::rowHeights_data()
{
    QTest::addColumn<QList<int>>("linesPerCell");
    QTest::addColumn<QList<int>>("itemHeights");
    QTest::addColumn<int>("rowHeight");

    // The tallest cell decides the row (max lines × 25 + 2); a cell's lines
    // share the row. One-line rows get 25-pixel items in a 27-pixel row, not
    // 50-pixel items that the row would clip.
    QTest::newRow("one line each") << QList<int>{1, 1, 1, 1} << QList<int>{25, 25, 25, 25} << 27;
    // Three lines make the row 3 × 25 + 2 = 77. A single line takes the whole 75, and the cell
    // with three lines gives 75 / 3 = 25 to each.
    QTest::newRow("1,1,1,3") << QList<int>{1, 1, 1, 3} << QList<int>{75, 75, 75, 25} << 77;
    QTest::newRow("last cell shorter") << QList<int>{1, 1, 4, 2} << QList<int>{100, 100, 25, 50} << 102;
    // The row is 7 × 25 + 2 = 177. Three lines share 175, and whole-number division gives 58 each;
    // together they take 174 and still fit.
    QTest::newRow("three of seven") << QList<int>{7, 3} << QList<int>{25, 58} << 177;
    QTest::newRow("no lines") << QList<int>{0, 0} << QList<int>{0, 0} << 2;
}

void TestMonitorhubVersions::rowHeights()
{
    QFETCH(QList<int>, linesPerCell);
    QFETCH(QList<int>, itemHeights);
    QFETCH(int, rowHeight);

    CustomTableWidget table({rowOfLines(linesPerCell)}, Headers);
    table.resize(1200, 400);
    table.show();
    // The tooltip checks below use positions in the laid-out table, so it has to be on screen at
    // its size first.
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.rowHeight(0), rowHeight);
    // The static height function must agree with the height the widget has really set.
    QCOMPARE(CustomTableWidget::rowHeightFor(CustomTableWidget::lineCount(rowOfLines(linesPerCell))), rowHeight);
    for (int c = 0; c < linesPerCell.size(); ++c) {
        const CustomTableCell* cell = table.cellAt(0, c);
        // A cell without lines is reported as null, and this check keeps the code below from
        // reading its lines.
        if (linesPerCell.at(c) == 0) {
            QVERIFY(!cell);
            continue;
        }
        QVERIFY(cell);
        QCOMPARE(cell->lines.size(), linesPerCell.at(c));
        const int item = CustomTableWidget::itemHeightFor(table.lineCountOfRow(0), cell->lines.size());
        QCOMPARE(item, itemHeights.at(c));
        // No cell is taller than its row.
        QVERIFY(cell->lines.size() * item <= rowHeight);
        // Each line shows its own tooltip, in its share of the row.
        const QRect rect = table.visualRect(table.model()->index(0, c));
        for (int l = 0; l < cell->lines.size(); ++l) {
            const QPoint inLine(rect.left() + 30, rect.top() + l * item + item / 2);
            QCOMPARE(table.lineToolTipAt(inLine), QStringLiteral("tip %1").arg(l));
        }
    }
}

void TestMonitorhubVersions::emptyTable()
{
    // The second row has a single cell of three lines, so it is 77 high although its other columns
    // are empty. This also shows that rows may have fewer cells than there are headers.
    CustomTableWidget table({rowOfLines({1, 2}), rowOfLines({3})}, Headers);
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.rowHeight(1), 77);
    // Clearing the data must take away the rows only. The four columns, their titles and the
    // header's settings have to survive.
    table.setTableData({});
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.columnCount(), 4);
    QCOMPARE(table.horizontalHeaderItem(3)->text(), QStringLiteral("子版本"));
    QHeaderView* header = table.horizontalHeader();
    QCOMPARE(header->objectName(), QStringLiteral("customTableWidgetHeader"));
    QCOMPARE(header->minimumHeight(), 40);
    QCOMPARE(header->minimumWidth(), 1000);
    QVERIFY(!header->isEnabled());
    QVERIFY(table.verticalHeader()->isHidden());
}

void TestMonitorhubVersions::sendingRow_data()
{
    QTest::addColumn<QList<Program>>("programs");
    QTest::addColumn<int>("longest");
    QTest::addColumn<QStringList>("main");
    QTest::addColumn<QStringList>("subs");

    // Names are padded to the longest name plus four. With 4 the firmware starts at position 8:
    // "FPGA" gets four spaces and "MCU" five. With 7 in the next case it starts at position 11.
    QTest::newRow("FPGA and MCU")
        << QList<Program>{{"FPGA", "V4.1", "fpga mark"}, {"MCU", "V1.0", ""}} << 4 << QStringList{"V4.1|fpga mark"}
        << QStringList{"FPGA    V4.1|fpga mark", "MCU     V1.0|"};
    // The longest name of all entries sets the column.
    QTest::newRow("longer name elsewhere")
        << QList<Program>{{"FPGA", "V4.1", ""}} << 7 << QStringList{"V4.1|"} << QStringList{"FPGA       V4.1|"};
    // Without programs both version cells still get one line, with dashes as text and as tooltip,
    // so the row keeps a normal height.
    QTest::newRow("no programs") << QList<Program>{} << 0 << QStringList{"---|---"} << QStringList{"---|---"};
}

void TestMonitorhubVersions::sendingRow()
{
    QFETCH(QList<Program>, programs);
    QFETCH(int, longest);
    QFETCH(QStringList, main);
    QFETCH(QStringList, subs);

    std::unique_ptr<FirmwareVersionInfo> info(entry(0, QStringLiteral("Lobby"), 0, programs));
    const CustomTableRow row = VersionInfoRows::sendingRow(*info, longest);
    QCOMPARE(cellTexts(row, 0), QStringList{"Lobby-1|"});
    QCOMPARE(cellTexts(row, 1), QStringList{"COM3|"});
    QCOMPARE(cellTexts(row, 2), main);
    QCOMPARE(cellTexts(row, 3), subs);
    // Only the data row with two programs can show that the firmware texts line up. It also checks
    // that longestVersionName finds the 4 that the row was given.
    if (programs.size() == 2) {
        QCOMPARE(VersionInfoRows::longestVersionName({info.get()}), 4);
        // Both firmware texts start at position 8.
        QCOMPARE(cellTexts(row, 3).at(0).indexOf(QLatin1String("V4.1")), 8);
        QCOMPARE(cellTexts(row, 3).at(1).indexOf(QLatin1String("V1.0")), 8);
    }
}

void TestMonitorhubVersions::receivingRow_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");

    QTest::newRow("known type") << 0x45 << "TS-R5";
    // Not named: the model id as the cards' files write it, not as a decimal number.
    QTest::newRow("model missing") << 0x4101 << "0x4101";
    // Model 0x46 is in the names, but with an empty text. It must fall back to the id like a model
    // that is not there, filled up to four hex digits.
    QTest::newRow("empty name") << 0x46 << "0x0046";
}

void TestMonitorhubVersions::receivingRow()
{
    QFETCH(int, model);
    QFETCH(QString, name);

    // Device 0, net port 1 and connect 2 are each shown one higher, hence "COM3 1-2-3".
    std::unique_ptr<FirmwareVersionInfo> info(
        entry(1, QString(), 0, {{"FPGA", "V4.1", "m"}, {"MCU", "V1.0", ""}}, model, 1, 2));
    const QMap<int, QString> names{{0x45, QStringLiteral("TS-R5")}, {0x46, QString()}};
    const CustomTableRow row = VersionInfoRows::receivingRow(*info, names);
    QCOMPARE(cellTexts(row, 0), QStringList{name + "|"});
    QCOMPARE(cellTexts(row, 1), QStringList{"COM3 1-2-3|"});
    QCOMPARE(cellTexts(row, 2), QStringList{"V4.1|m"});
    // Receiving rows put one space between name and firmware and do not line the firmware up as
    // sending rows do.
    QCOMPARE(cellTexts(row, 3), (QStringList{"FPGA V4.1|m", "MCU V1.0|"}));
}

void TestMonitorhubVersions::answerResult_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("senders");
    QTest::addColumn<int>("cards");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    // A result counts as good only if the answer holds entries of the kind asked for. Three cards
    // do not help request 4, and one sending device does not help request 5.
    QTest::newRow("4 with senders") << 4 << 2 << 0 << true << "发送卡版本信息刷新成功！";
    QTest::newRow("4 without") << 4 << 0 << 3 << false << "发送卡版本信息刷新失败！";
    QTest::newRow("5 with cards") << 5 << 0 << 3 << true << "接收卡版本信息刷新成功！";
    QTest::newRow("5 without") << 5 << 1 << 0 << false << "接收卡版本信息刷新失败！";
    QTest::newRow("6 with both") << 6 << 1 << 1 << true << "版本信息刷新成功！";
    // Receiving cards but no sending devices: the sending table decides.
    QTest::newRow("6 cards only") << 6 << 0 << 2 << false << "版本信息刷新失败！";
}

void TestMonitorhubVersions::answerResult()
{
    QFETCH(int, request);
    QFETCH(int, senders);
    QFETCH(int, cards);
    QFETCH(bool, ok);
    QFETCH(QString, text);

    StatusModelController controller;
    giveCatalogue(&controller, {{0x45, QStringLiteral("TS-R5")}});
    QWidget window;
    window.resize(1400, 800);
    VersionInfo page(&controller, &window);
    QSignalSpy results(&page, &VersionInfo::signal_refreshNotifyResult);
    QSignalSpy statusBar(&page, &VersionInfo::signal_notifyProcessToStatusBar);

    // The clicks go through the real buttons, so a button wired to the wrong request shows up in
    // lastRefreshCommand below.
    if (request == 4)
        page.sendingRefreshButton()->click();
    else if (request == 5)
        page.receivingRefreshButton()->click();
    else
        page.refreshAllButton()->click();
    QCOMPARE(int(controller.lastRefreshCommand()), request);
    QVERIFY(page.processingDialog()->isVisible());
    // Only the refresh of the receiving cards sends its progress to the status bar as well; the
    // other two must stay silent there.
    QCOMPARE(statusBar.count(), request == 5 ? 1 : 0);
    if (request != 4)
        QCOMPARE(page.processingDialog()->text(),
                 request == 5 ? QStringLiteral("正在刷新接收卡版本信息...") : QStringLiteral("正在刷新版本信息..."));

    QList<FirmwareVersionInfo*> entries;
    for (int i = 0; i < senders; ++i)
        entries << senderEntry(QStringLiteral("Lobby"), i);
    for (int i = 0; i < cards; ++i)
        entries << card(0x45, i);
    // The entries must be in place before the notification, because the page judges the answer by
    // what the controller holds at that moment.
    deliver(&controller, entries);
    controller.slot_receiveMPNotifyData(true, enum_socket_cmd_Type(request));

    QCOMPARE(results.count(), 1);
    QCOMPARE(results.first().at(0).toBool(), ok);
    QCOMPARE(results.first().at(1).toString(), text);
    QVERIFY(!page.processingDialog()->isVisible());
    QVERIFY(!page.isWaiting());
    // Only a table that this request refreshes is compared. In "5 without" the answer has a
    // sending device, but nothing is asked of the sending table.
    if (senders && request != 5)
        QCOMPARE(column(page.sendingTable(), 0).first(), QStringLiteral("Lobby-1"));
    if (cards && request != 4)
        QCOMPARE(column(page.receivingTable(), 0).first(), QStringLiteral("TS-R5"));
}

void TestMonitorhubVersions::tablesByRefreshKind()
{
    StatusModelController controller;
    giveCatalogue(&controller, {{0x45, QStringLiteral("TS-R5")}});
    // Delivered before the page exists and never notified, so the rows checked below can only come
    // from the constructor.
    deliver(&controller, {senderEntry(QStringLiteral("Lobby")), senderEntry(QStringLiteral("Hall"), 1), card(0x45)});
    QWidget window;
    window.resize(1400, 800);
    VersionInfo page(&controller, &window);
    // Filled at construction from what the controller holds.
    QCOMPARE(column(page.sendingTable(), 0), (QStringList{"Lobby-1", "Hall-2"}));
    QCOMPARE(page.receivingTable()->rowCount(), 1);
    QCOMPARE(column(page.sendingTable(), 3).first(), QStringLiteral("FPGA    V4.1"));
    // Measured with one receiving row. The second row has one line and adds 1 × 25 + 2 = 27 to the
    // frame.
    const int frameHeight = page.contentFrame()->height();

    // A receiving-card answer with cards only: the sending rows stay.
    page.slot_refreshReceiveCardInfo();
    deliver(&controller, {card(0x45), card(0x45, 1)});
    controller.slot_receiveMPNotifyData(true, Cmd_ScannerVersion);
    QCOMPARE(page.sendingTable()->rowCount(), 2);
    QCOMPARE(page.receivingTable()->rowCount(), 2);
    QCOMPARE(page.contentFrame()->height(), frameHeight + 27);

    // A sending-device answer with none: the sending table ends up empty.
    page.slot_refreshDeviceInfo();
    // Starting the refresh empties the sending table at once, before any answer. The controller
    // still holds the two cards from above, so the answer brings no sending device and the table
    // stays empty. The receiving rows must not be touched by this.
    QCOMPARE(page.sendingTable()->rowCount(), 0);
    controller.slot_receiveMPNotifyData(true, Cmd_SenderVersion);
    QCOMPARE(page.sendingTable()->rowCount(), 0);
    QCOMPARE(page.receivingTable()->rowCount(), 2);

    // Resizing keeps the rows and fits the tables to the page.
    window.show();
    window.resize(1000, 700);
    page.resize(1000, 700);
    QCOMPARE(page.receivingTable()->rowCount(), 2);
    // The table is 80 pixels narrower than the frame, also after the new size.
    QCOMPARE(page.receivingTable()->width(), page.contentFrame()->width() - 80);
}

void TestMonitorhubVersions::failedAnswerOnce()
{
    StatusModelController controller;
    deliver(&controller, {senderEntry(QStringLiteral("Lobby"))});
    QWidget window;
    VersionInfo page(&controller, &window);
    // The wait is short, yet it cannot run out before the answer: the test sends the answer
    // without returning to the event loop, where a timer would fire.
    page.setWaitTimeout(30);
    QSignalSpy results(&page, &VersionInfo::signal_refreshNotifyResult);

    page.slot_refreshVersionInfo();
    QCOMPARE(page.sendingTable()->rowCount(), 0);
    QVERIFY(page.processingDialog()->isVisible());
    // The answer marked failed: the controller frees its list and notifies.
    controller.deleteListFirmwareVersionInfo();
    controller.slot_receiveMPNotifyData(false, Cmd_AllVersion);
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.first().at(0).toBool(), false);
    QCOMPARE(results.first().at(1).toString(), QStringLiteral("版本信息刷新失败！"));
    QVERIFY(!page.processingDialog()->isVisible());
    // The earlier versions are back, drawn from the page's own copies.
    QCOMPARE(column(page.sendingTable(), 0), QStringList{"Lobby-1"});
    // No second result: the time-out that could bring one is stopped.
    QVERIFY(!page.isWaiting());
    // A stopped timer proves that no second result can follow, without the test having to sit
    // through the wait.
    QVERIFY(waitTimerStopped(page));
    QCOMPARE(results.count(), 1);
}

void TestMonitorhubVersions::waitTimesOut()
{
    StatusModelController controller;
    deliver(&controller, {senderEntry(QStringLiteral("Lobby"))});
    QWidget window;
    VersionInfo page(&controller, &window);
    // The default is checked before the test shortens it to 30 ms, so that the test does not have
    // to wait the full time.
    QCOMPARE(page.waitTimeout(), VersionInfo::defaultWaitTimeoutMs);
    page.setWaitTimeout(30);
    QSignalSpy results(&page, &VersionInfo::signal_refreshNotifyResult);

    page.slot_refreshDeviceInfo();
    QVERIFY(page.isWaiting());
    // QTRY_COMPARE runs the event loop until the count is right. A plain QCOMPARE would still see
    // 0, as the timer had no chance to fire.
    QTRY_COMPARE(results.count(), 1);
    QCOMPARE(results.first().at(0).toBool(), false);
    QCOMPARE(results.first().at(1).toString(), QStringLiteral("发送卡版本信息刷新失败！"));
    QVERIFY(!page.processingDialog()->isVisible());
    QVERIFY(!page.isWaiting());
    QCOMPARE(column(page.sendingTable(), 0), QStringList{"Lobby-1"});

    // The answer after the time-out fills the tables and reports nothing.
    deliver(&controller, {senderEntry(QStringLiteral("Hall"))});
    controller.slot_receiveMPNotifyData(true, Cmd_SenderVersion);
    QCOMPARE(results.count(), 1);
    QCOMPARE(column(page.sendingTable(), 0), QStringList{"Hall-1"});

    // The next refresh works.
    page.slot_refreshDeviceInfo();
    controller.slot_receiveMPNotifyData(true, Cmd_SenderVersion);
    QCOMPARE(results.count(), 2);
    QCOMPARE(results.last().at(0).toBool(), true);
}

// With a null controller nothing could ever answer. Each of the three refresh slots must therefore
// return without opening the dialog, starting a wait or reporting a result.
void TestMonitorhubVersions::noController()
{
    QWidget window;
    VersionInfo page(nullptr, &window);
    QSignalSpy results(&page, &VersionInfo::signal_refreshNotifyResult);
    page.slot_refreshVersionInfo();
    page.slot_refreshReceiveCardInfo();
    page.slot_refreshDeviceInfo();
    QVERIFY(!page.processingDialog()->isVisible());
    QVERIFY(!page.isWaiting());
    QCOMPARE(results.count(), 0);
    QCOMPARE(page.sendingTable()->rowCount(), 0);
}

void TestMonitorhubVersions::foldTable()
{
    QWidget window;
    VersionInfo page(nullptr, &window);
    window.show();
    // Taken while both tables are open. Folding hides the table but must leave the frame at this
    // height.
    const int frameHeight = page.contentFrame()->height();
    QCOMPARE(page.sendingFoldButton()->property("class").toString(), QStringLiteral("OpenDeployToolButton"));
    page.sendingFoldButton()->click();
    // isHidden tells whether the table itself was hidden, while isVisible would also depend on its
    // parents being shown.
    QVERIFY(page.sendingTable()->isHidden());
    QCOMPARE(page.sendingFoldButton()->property("class").toString(), QStringLiteral("CloseDeployToolButton"));
    // Qt does not restyle a widget by itself when a dynamic property changes. The style sheet text
    // is checked too, since the new class value alone would not show that the button's look was
    // switched.
    QVERIFY(page.sendingFoldButton()->styleSheet().contains(QLatin1String("CloseDeployToolButton")));
    QCOMPARE(page.contentFrame()->height(), frameHeight);
    page.sendingFoldButton()->click();
    QVERIFY(!page.sendingTable()->isHidden());
    QCOMPARE(page.sendingFoldButton()->property("class").toString(), QStringLiteral("OpenDeployToolButton"));
    // The two fold buttons work apart: folding the receiving table must leave the sending table
    // open.
    page.receivingFoldButton()->click();
    QVERIFY(page.receivingTable()->isHidden());
    QVERIFY(!page.sendingTable()->isHidden());
}

void TestMonitorhubVersions::pageDialog()
{
    QWidget window;
    // The holder puts one level between page and window. Without it the page's parent and its
    // top-level window would be the same, and the check of the dialog's parent could not tell them
    // apart.
    auto* holder = new QWidget(&window);
    VersionInfo page(nullptr, holder);
    // The library's own wait dialog, on the page's top-level window.
    QCOMPARE(page.processingDialog()->parentWidget(), &window);
    // indexOfSlot gives -1 for an unknown slot. The signature must be written just as Qt
    // normalizes it, without spaces.
    QVERIFY(page.processingDialog()->metaObject()->indexOfSlot("slot_pushButton_Cancel_clicked()") >= 0);
    QCOMPARE(page.refreshAllButton()->size(), QSize(75, 30));
    QCOMPARE(page.contentFrame()->objectName(), QStringLiteral("VersionFrame"));
    QCOMPARE(page.sendingTable()->objectName(), QStringLiteral("deviceVersionTableWidget"));
    QCOMPARE(page.sendingTable()->horizontalHeaderItem(1)->text(), QStringLiteral("通信口"));
    QCOMPARE(page.receivingTable()->horizontalHeaderItem(0)->text(), QStringLiteral("接收卡"));
}

// The test class is defined in this source file, so the moc file has to be included after it;
// without that the Q_OBJECT parts would have no definition at link time.
QTEST_MAIN(TestMonitorhubVersions)
#include "tst_monitorhub_versions.moc"
