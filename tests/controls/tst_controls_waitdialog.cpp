// The one wait dialog's ways of giving a wait up, as a user meets them:
// Escape (ignored unless the owner lets Escape cancel), the confirmed
// cancel button and the corner's close button (at once, no question); and
// its width, which follows its text alone, the first time as every time.
#include "Dialog_Processing.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"

#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class TestControlsWaitDialog : public QObject
{
    Q_OBJECT

private slots:
    void givingUp_data();
    void givingUp();
    void widthFollowsTheTextAlone();
};

void TestControlsWaitDialog::givingUp_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("escapeCancels");
    QTest::addColumn<int>("answer"); // to the cancel button's question
    QTest::addColumn<int>("cancelled");
    QTest::addColumn<bool>("stillShown");
    QTest::newRow("Escape, kept") << "escape" << false << 0 << 0 << true;
    QTest::newRow("Escape, cancels") << "escape" << true << 0 << 1 << false;
    QTest::newRow("cancel, confirmed") << "cancel" << false << 1 << 1 << true;
    QTest::newRow("cancel, declined") << "cancel" << false << 0 << 0 << true;
    QTest::newRow("close button") << "close" << false << 0 << 1 << false;
}

void TestControlsWaitDialog::givingUp()
{
    QFETCH(QString, action);
    QFETCH(bool, escapeCancels);
    QFETCH(int, answer);
    QFETCH(int, cancelled);
    QFETCH(bool, stillShown);
    QWidget owner;
    owner.show();
    Dialog_Processing dialog(&owner);
    dialog.setEscapeCancels(escapeCancels);
    dialog.setProcessValue(QStringLiteral("Waiting"), action == QLatin1String("cancel"));
    QVERIFY(!dialog.isCloseButtonShown());
    dialog.setCloseButtonVisible(action == QLatin1String("close"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy spy(&dialog, &Dialog_Processing::cancelClicked);
    const auto previous = ModalSeam::setDialogAnswerer([answer](QDialog*) { return answer; });
    if (action == QLatin1String("escape")) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else if (action == QLatin1String("cancel")) {
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    } else {
        QVERIFY(dialog.isCloseButtonShown());
        auto* close = dialog.findChild<QToolButton*>();
        QVERIFY(close);
        // In the top right corner, inside the dialog.
        QVERIFY(dialog.rect().contains(close->geometry()));
        QVERIFY(close->geometry().right() > dialog.width() - 20);
        QTest::mouseClick(close, Qt::LeftButton);
    }
    ModalSeam::setDialogAnswerer(previous);
    QCOMPARE(spy.count(), cancelled);
    QCOMPARE(dialog.isVisible(), stillShown);
}

// The animation's label is laid out only once the dialog is shown: a width
// taken from it made the first wait of a run narrower than every later one.
void TestControlsWaitDialog::widthFollowsTheTextAlone()
{
    QWidget owner;
    owner.show();
    Dialog_Processing dialog(&owner);
    const QString text = QStringLiteral("Solidifying, please wait.");
    dialog.setTextLabelValue(text, false);
    const int first = dialog.width();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.width(), first);
    dialog.hide();
    dialog.setTextLabelValue(text, false);
    QCOMPARE(dialog.width(), first);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.width(), first);
    // The text and the room beside it, whatever the animation measures.
    const QLabel* label = nullptr;
    for (const QLabel* each : dialog.findChildren<QLabel*>())
        label = each->text() == text ? each : label;
    QVERIFY(label);
    QCOMPARE(first, QFontMetrics(label->font()).horizontalAdvance(text) + 209);
    QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(text));
}

QTEST_MAIN(TestControlsWaitDialog)
#include "tst_controls_waitdialog.moc"
