// The offline devices dialog: "A<n>" port names, cascade counts 1 to 20,
// at most 200 devices in all, and the rows handed back.
#include "AddOffLineDevicesDialog.h"
#include "NewTableWidget.h"
#include "fixtures/ShellTestSupport.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QtTest>

using shelltest::ModalRecorder;

class TestOfflineDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void portNamesContinueTheCounter();
    void addsInSelectionOrderWithTheCountsShown();
    void cascadeInput_data();
    void cascadeInput();
    void totalLimit_data();
    void totalLimit();
    void rowsHandedBack();

private:
    void selectRows(NewTableWidget* table, const QList<int>& rows);
    void addRows(AddOffLineDevicesDialog& dialog, const QList<int>& rows);
    QTemporaryDir m_dir;
};

void TestOfflineDevices::initTestCase()
{
    QVERIFY(m_dir.isValid());
    ProgramFolder::setPath(m_dir.path());
    shelltest::loadCapabilities(m_dir.filePath("Devices"),
                                {{0x1103, "TS-V6"}, {0x0101, "Sender A"}, {0x6106, "Sender C"}});
}

void TestOfflineDevices::selectRows(NewTableWidget* table, const QList<int>& rows)
{
    table->clearSelection();
    for (int row : rows) {
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void TestOfflineDevices::addRows(AddOffLineDevicesDialog& dialog, const QList<int>& rows)
{
    selectRows(dialog.availableTable(), rows);
    dialog.on_addDevice();
}

void TestOfflineDevices::portNamesContinueTheCounter()
{
    {
        // Existing ports A1 to A4: the next ones are A5 and A6.
        AddOffLineDevicesDialog::setDeviceNameIndex(4);
        AddOffLineDevicesDialog dialog;
        addRows(dialog, {0});
        addRows(dialog, {1});
        QCOMPARE(dialog.chosenTable()->item(0, 0)->text(), QString("A5"));
        QCOMPARE(dialog.chosenTable()->item(1, 0)->text(), QString("A6"));
        // Removing A6 does not hand its name back.
        selectRows(dialog.chosenTable(), {1});
        dialog.on_removeDevice();
        QCOMPARE(dialog.chosenTable()->rowCount(), 1);
        addRows(dialog, {0});
        QCOMPARE(dialog.chosenTable()->item(1, 0)->text(), QString("A7"));
    }
    {
        // The counter belongs to the class: a new dialog goes on counting.
        AddOffLineDevicesDialog dialog;
        addRows(dialog, {2});
        QCOMPARE(dialog.chosenTable()->item(0, 0)->text(), QString("A8"));
    }
    {
        AddOffLineDevicesDialog::setDeviceNameIndex(0);
        AddOffLineDevicesDialog dialog;
        addRows(dialog, {0});
        QCOMPARE(dialog.chosenTable()->item(0, 0)->text(), QString("A1"));
        // The same model twice: two ports, one model id.
        addRows(dialog, {0});
        const QList<QStringList> rows = dialog.getTableRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1).at(0), QString("A2"));
        QCOMPARE(rows.at(0).at(2), rows.at(1).at(2));
    }
}

void TestOfflineDevices::addsInSelectionOrderWithTheCountsShown()
{
    AddOffLineDevicesDialog::setDeviceNameIndex(0);
    AddOffLineDevicesDialog dialog;
    NewTableWidget* available = dialog.availableTable();
    QCOMPARE(available->rowCount(), 3);
    available->item(1, 1)->setText("4");
    available->item(2, 1)->setText("7");
    addRows(dialog, {2, 0, 1});
    QCOMPARE(dialog.chosenTable()->rowCount(), 3);
    QCOMPARE(dialog.chosenTable()->item(0, 1)->text(), QString("Sender C"));
    QCOMPARE(dialog.chosenTable()->item(0, 2)->text(), QString("7"));
    QCOMPARE(dialog.chosenTable()->item(1, 1)->text(), QString("TS-V6"));
    QCOMPARE(dialog.chosenTable()->item(2, 2)->text(), QString("4"));
    QCOMPARE(dialog.chosenTable()->rowHeight(0), 40);
    // Later edits of the offer leave the rows already added alone.
    available->item(2, 1)->setText("9");
    QCOMPARE(dialog.chosenTable()->item(0, 2)->text(), QString("7"));
    // An empty selection adds nothing.
    available->clearSelection();
    dialog.on_addDevice();
    QCOMPARE(dialog.chosenTable()->rowCount(), 3);
}

void TestOfflineDevices::cascadeInput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString digits = QString::fromUtf8("只能输入数字!");
    const QString over = QString::fromUtf8("设备级联个数不能超过20!");
    QTest::newRow("20") << "20" << QString();
    QTest::newRow("007") << "007" << QString();
    QTest::newRow("twelve digits of 5") << "000000000005" << QString();
    QTest::newRow("21") << "21" << over;
    QTest::newRow("twelve digits over 20") << "100000000000" << over;
    QTest::newRow("0") << "0" << digits;
    QTest::newRow("00") << "00" << digits;
    QTest::newRow("1a") << "1a" << digits;
    QTest::newRow("empty") << "" << digits;
    QTest::newRow("negative") << "-3" << digits;
}

void TestOfflineDevices::cascadeInput()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    AddOffLineDevicesDialog dialog;
    QTableWidgetItem* cell = dialog.availableTable()->item(0, 1);
    QCOMPARE(cell->text(), QString("1"));
    // The user double-clicks "3" and types over it.
    cell->setText("3");
    dialog.on_cellDoubleClicked(0, 1);
    ModalRecorder boxes;
    cell->setText(typed);
    if (message.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(cell->text(), typed);
    } else {
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.saw(message), qPrintable(boxes.texts().join("|")));
        QCOMPARE(cell->text(), QString("3"));
    }
}

void TestOfflineDevices::totalLimit_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("190 + 5 + 5") << 190 << QList<int>{5, 5} << true;
    QTest::newRow("191 + 5 + 5") << 191 << QList<int>{5, 5} << false;
    QTest::newRow("nothing chosen") << 0 << QList<int>{} << true;
    QTest::newRow("200 already, nothing chosen") << 200 << QList<int>{} << true;
    QTest::newRow("201 already, nothing chosen") << 201 << QList<int>{} << false;
    QTest::newRow("ten ports of 20") << 0 << QList<int>{20, 20, 20, 20, 20, 20, 20, 20, 20, 20} << true;
    QTest::newRow("eleven ports of 20") << 0 << QList<int>{20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20} << false;
}

void TestOfflineDevices::totalLimit()
{
    QFETCH(int, existing);
    QFETCH(QList<int>, counts);
    QFETCH(bool, accepted);
    AddOffLineDevicesDialog dialog;
    dialog.setExistingDeviceCount(existing);
    QCOMPARE(dialog.getExistingDeviceCount(), existing);
    for (int count : counts) {
        dialog.availableTable()->item(0, 1)->setText(QString::number(count));
        addRows(dialog, {0});
    }
    ModalRecorder boxes;
    dialog.accept();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(boxes.saw(QString::fromUtf8("设备数目不能超过200个！")), !accepted);
    QCOMPARE(dialog.chosenTable()->rowCount(), counts.size());
}

void TestOfflineDevices::rowsHandedBack()
{
    AddOffLineDevicesDialog::setDeviceNameIndex(2);
    AddOffLineDevicesDialog dialog;
    dialog.availableTable()->item(0, 1)->setText("2");
    addRows(dialog, {0});
    const QList<QStringList> rows = dialog.getTableRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first(), QStringList({"A3", "TS-V6", QString::number(0x1103), "2"}));
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("添加设备"));
    QCOMPARE(dialog.size(), QSize(720, 430));
    // OK and Cancel of the base close the dialog as accepted and rejected.
    ModalRecorder boxes;
    dialog.cancelButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    dialog.okButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestOfflineDevices)
#include "tst_shell_offlinedevices.moc"
