// The batch names: one set of rules (empty, taken, special characters) and
// the add and rename dialogs that ask for a name under them.

#include "AddBatchItemDialog.h"
#include "BatchNameRules.h"
#include "RenameBatchItemDialog.h"

#include "ModalSeam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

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

private:
    QStringList m_boxes;
};

void TestMultiBatchBatches::init()
{
    m_boxes.clear();
    ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        m_boxes << texts.join(QLatin1Char('|'));
        return 1;
    });
}

void TestMultiBatchBatches::cleanup()
{
    ModalSeam::setDialogAnswerer({});
}

void TestMultiBatchBatches::nameRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("renameForm");
    QTest::addColumn<int>("verdict");
    const int ok = BatchNameRules::Accepted;
    const int empty = BatchNameRules::Empty;
    const int taken = BatchNameRules::Taken;
    const int special = BatchNameRules::SpecialCharacters;
    QTest::newRow("nothing") << "" << false << empty;
    QTest::newRow("spaces only") << "   " << false << empty;
    QTest::newRow("spaces only, even where taken rules would hit") << " \t " << true << empty;
    QTest::newRow("spaces around are a name of their own") << " A " << false << ok;
    QTest::newRow("existing name on add") << "A" << false << taken;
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
    const BatchNameRules::Verdict got = BatchNameRules::check(text, names, renameForm ? &current : nullptr);
    QCOMPARE(int(got), verdict);
    QCOMPARE(BatchNameRules::message(got).isEmpty(), got == BatchNameRules::Accepted);
}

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
    std::unique_ptr<BatchNameDialog> dialog;
    if (rename) {
        auto* d = new RenameBatchItemDialog(&owner);
        d->setBatchNameList({"Sample Batches1", "Sample Batches2"});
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
    QVERIFY(!dialog->okButton()->isVisible() && !dialog->okButton()->isVisibleTo(dialog.get()));
    dialog->nameEdit()->setText(QString(40, QLatin1Char('x')));
    QCOMPARE(dialog->batchName().size(), 32);
    dialog->nameEdit()->setText(text);
    QSignalSpy done(dialog.get(), &QDialog::finished);
    dialog->confirmButton()->click();
    QCOMPARE(done.count(), accepted ? 1 : 0);
    QCOMPARE(m_boxes.size(), accepted ? 0 : 1);
    if (accepted)
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->batchName(), text);
}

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
    QCOMPARE(rename.result(), int(QDialog::Rejected));
    QVERIFY(!rename.isVisible());
    rename.show();
    rename.cancelDialogButton()->click();
    QCOMPARE(rename.result(), int(QDialog::Rejected));
    QCOMPARE(rename.currentBatchName(), QStringLiteral("Old"));
}

QTEST_MAIN(TestMultiBatchBatches)
#include "tst_multibatch_batches.moc"
