// The cabinet page of the monitoring window and its wait dialog: the status
// rules as tables, the hover panels' sizes, the tiles, the channel panels
// with their blinking, the ribbon cable and lamp panel checks, and the page.
#include "Dialog_Processing.h"

#include <ModalSeam.h>

#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestMonitorCabinet : public QObject
{
    Q_OBJECT
private slots:
    void dialogSizes_data();
    void dialogSizes();
    void dialogValues();
    void dialogCancel_data();
    void dialogCancel();
};

void TestMonitorCabinet::dialogSizes_data()
{
    QTest::addColumn<bool>("showCancel");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("frameVisible");
    QTest::newRow("without cancel") << false << QSize(260, 100) << false;
    QTest::newRow("with cancel") << true << QSize(260, 140) << true;
}

void TestMonitorCabinet::dialogSizes()
{
    QFETCH(bool, showCancel);
    QFETCH(QSize, size);
    QFETCH(bool, frameVisible);
    Dialog_Processing dialog;
    QCOMPARE(dialog.size(), QSize(260, 100));
    dialog.show();
    dialog.setShowOrHideCancelButtonFormSize(showCancel);
    QCOMPARE(dialog.size(), size);
    QCOMPARE(dialog.buttonFrame()->isVisible(), frameVisible);
    if (showCancel) {
        QCOMPARE(dialog.buttonFrame()->geometry(), QRect(180, 100, 70, 30));
        QCOMPARE(dialog.cancelButton()->geometry(), QRect(0, 0, 70, 30));
        // A second call finds the flag set and changes nothing.
        dialog.resize(300, 140);
        dialog.setShowOrHideCancelButtonFormSize(true);
        QCOMPARE(dialog.size(), QSize(300, 140));
        dialog.resize(260, 140);
    }
    // hide() always returns to the base height, so the next show grows again.
    dialog.hide();
    QCOMPARE(dialog.size(), QSize(260, 100));
    QVERIFY(!dialog.isCancelShown());
    QVERIFY(dialog.buttonFrame()->isHidden());
    dialog.setShowOrHideCancelButtonFormSize(true);
    QCOMPARE(dialog.size(), QSize(260, 140));
    dialog.setShowOrHideCancelButtonFormSize(false);
    QCOMPARE(dialog.size(), QSize(260, 100));
}

void TestMonitorCabinet::dialogValues()
{
    Dialog_Processing dialog;
    QCOMPARE(dialog.processValue(), 0.0);
    dialog.setProcessValue(45, false);
    QCOMPARE(dialog.text(), QStringLiteral("45%"));
    QCOMPARE(dialog.processValue(), 45.0);
    dialog.setProcessValue(45, QStringLiteral("Reading"), false);
    QCOMPARE(dialog.text(), QStringLiteral("Reading (45%)"));
    dialog.setProcessValue(QStringLiteral("Other"), false);
    dialog.setTextLabelValue(QStringLiteral("Still other"), false);
    QCOMPARE(dialog.text(), QStringLiteral("Still other"));
    QCOMPARE(dialog.processValue(), 45.0);
    // The wait animation is the library's own and runs from construction on.
    auto* movie = dialog.findChild<QLabel*>() ? dialog.findChildren<QLabel*>().first()->movie() : nullptr;
    QVERIFY(movie);
    QCOMPARE(movie->fileName(), QStringLiteral(":/resource/image/process/wait.gif"));
    QVERIFY(movie->isValid());
    QCOMPARE(movie->state(), QMovie::Running);
    QCOMPARE(dialog.cancelButton()->property("class").toString(), QStringLiteral("Active"));
}

void TestMonitorCabinet::dialogCancel_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("emitted");
    QTest::newRow("confirmed") << 1 << 1;
    QTest::newRow("declined") << 0 << 0;
    QTest::newRow("closed") << 255 << 0;
}

void TestMonitorCabinet::dialogCancel()
{
    QFETCH(int, answer);
    QFETCH(int, emitted);
    Dialog_Processing dialog;
    dialog.show();
    dialog.setShowOrHideCancelButtonFormSize(true);
    QSignalSpy cancelled(&dialog, &Dialog_Processing::cancelClicked);
    const auto previous = ModalSeam::setDialogAnswerer([answer](QDialog*) { return answer; });
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    ModalSeam::setDialogAnswerer(previous);
    QCOMPARE(cancelled.count(), emitted);
    // The dialog itself neither hides nor stops anything.
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isCancelShown());
}

QTEST_MAIN(TestMonitorCabinet)
#include "tst_monitorhub_cabinet.moc"
