// The device model lists of the new project and offline devices dialogs:
// five preferred models first, the rest by model id, and model 0x1108 only
// with the customer switch of "ManufactureSupport.ini".
#include "AddOffLineDevicesDialog.h"
#include "CreateProjectForm.h"
#include "NewTableWidget.h"
#include "fixtures/ShellTestSupport.h"

#include <QComboBox>
#include <QStandardPaths>
#include <QTableWidgetItem>
#include <QtTest>

class TestDeviceLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void order_data();
    void order();

private:
    QTemporaryDir m_dir;
};

void TestDeviceLists::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    ProgramFolder::setPath(m_dir.path());
    // Names sort the other way round from the ids, so that order by name
    // would show up; 0x6101 has no description and is left out.
    shelltest::loadCapabilities(m_dir.filePath("Devices"),
                                {{0x0101, "z-0101"}, {0x1104, "y-1104"}, {0x1108, "x-1108"}, {0x6107, "w-6107"},
                                 {0x1101, "v-1101"}, {0x1103, "u-1103"}, {0x6106, "t-6106"}, {0x0202, "s-0202"}});
}

void TestDeviceLists::order_data()
{
    QTest::addColumn<int>("quen");
    QTest::addColumn<QStringList>("names");
    const QStringList preferred = {"u-1103", "v-1101", "w-6107", "y-1104"};
    QTest::newRow("no ini file") << -1 << preferred + QStringList{"z-0101", "s-0202", "t-6106"};
    QTest::newRow("switch off") << 0 << preferred + QStringList{"z-0101", "s-0202", "t-6106"};
    QTest::newRow("switch on") << 1 << preferred + QStringList{"z-0101", "s-0202", "x-1108", "t-6106"};
}

void TestDeviceLists::order()
{
    QFETCH(int, quen);
    QFETCH(QStringList, names);
    shelltest::setQuenSupport(m_dir.path(), quen);

    CreateProjectForm form;
    auto* list = form.findChild<QComboBox*>();
    QVERIFY(list);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) {
        shown << list->itemText(i);
    }
    QCOMPARE(shown, names);

    AddOffLineDevicesDialog dialog;
    QStringList offered;
    for (int row = 0; row < dialog.availableTable()->rowCount(); ++row) {
        offered << dialog.availableTable()->item(row, 0)->text();
        QCOMPARE(dialog.availableTable()->item(row, 1)->text(), QString("1"));
    }
    QCOMPARE(offered, names);
    QCOMPARE(dialog.availableTable()->item(0, 0)->data(AddOffLineDevicesDialog::kModelIdRole).toInt(), 0x1103);
}

QTEST_MAIN(TestDeviceLists)
#include "tst_shell_devicelists.moc"
