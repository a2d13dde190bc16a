// The cabinet alignment dialog: the value each button sends, disabled
// buttons, closing, dragging by a free spot, and the texts in English.
#include "fixtures/GallerySupport.h"

#include "CabinetsAlignmentDialog.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

namespace {

// The six alignment buttons from left to right.
QList<QPushButton*> buttonsLeftToRight(CabinetsAlignmentDialog& dialog)
{
    // The close button is a QToolButton, so this search does not return it. The result follows the
    // object tree and not the screen, hence the sort by x in window coordinates.
    QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton* a, QPushButton* b) { return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x(); });
    return buttons;
}

// Turns the recorded signals into plain numbers, in the order they were sent, so that a test can
// compare them with a list.
QList<int> sent(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& call : spy)
        values << int(call.at(0).value<CabinetAlignMentType>());
    return values;
}

// Sends the event straight to the widget and returns after it is handled. The global position is
// worked out from where the widget is at that moment, which matters once a drag has moved it. For
// a move, button is none and buttons holds what is pressed.
void mouse(QWidget* widget, QEvent::Type type, const QPoint& local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestAlignmentDialog : public QObject
{
    Q_OBJECT

private slots:
    void buttonsSendTheirValues();
    void disabledButtonsSendNothing();
    void closeHidesAndRemembers();
    void dragsByAFreeSpot();
    void textsFollowTheLanguage();
};

void TestAlignmentDialog::buttonsSendTheirValues()
{
    CabinetsAlignmentDialog dialog;
    QCOMPARE(dialog.size(), QSize(304, 100));
    QSignalSpy spy(&dialog, &CabinetsAlignmentDialog::signals_alignmentType);
    const QList<QPushButton*> buttons = buttonsLeftToRight(dialog);
    QCOMPARE(buttons.size(), 6);
    for (QPushButton* button : buttons) {
        QCOMPARE(button->size(), QSize(34, 34));
        button->click();
    }
    // The values belong to the buttons and do not rise from left to right: the leftmost, top
    // alignment, sends 2 and the rightmost sends 1.
    QCOMPARE(sent(spy), (QList<int>{2, 4, 3, 0, 5, 1}));
    QCOMPARE(buttons.first()->objectName(), QStringLiteral("TopAlignPushBtn"));
}

void TestAlignmentDialog::disabledButtonsSendNothing()
{
    CabinetsAlignmentDialog dialog;
    QSignalSpy spy(&dialog, &CabinetsAlignmentDialog::signals_alignmentType);
    dialog.setButtonsEnabled(false);
    for (QPushButton* button : buttonsLeftToRight(dialog)) {
        QVERIFY(!button->isEnabled());
        // A simulated mouse press and release, so the disabled state is tried the way a user would
        // meet it.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(spy.count(), 0);
    QToolButton* close = dialog.findChild<QToolButton*>(QStringLiteral("CloseAlignToolBtn"));
    // Disabling covers the alignment buttons alone; the dialog can still be closed.
    QVERIFY(close && close->isEnabled());
    dialog.setButtonsEnabled(true);
    buttonsLeftToRight(dialog).last()->click();
    // The list holds just this one value, so the earlier clicks were dropped and not kept for
    // later.
    QCOMPARE(sent(spy), QList<int>{1});
}

void TestAlignmentDialog::closeHidesAndRemembers()
{
    CabinetsAlignmentDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.isClosedByUser());
    dialog.findChild<QToolButton*>(QStringLiteral("CloseAlignToolBtn"))->click();
    QVERIFY(dialog.isHidden());
    QVERIFY(dialog.isClosedByUser());
    // The mark stays until it is cleared by this call.
    dialog.setClosedByUser(false);
    QVERIFY(!dialog.isClosedByUser());
}

void TestAlignmentDialog::dragsByAFreeSpot()
{
    CabinetsAlignmentDialog dialog;
    dialog.move(200, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Read once the window is on screen, because the window system may not have put it exactly
    // where it was asked to go.
    const QPoint start = dialog.pos();
    // Below the button row: a free spot of the surface.
    const QPoint grab(150, 95);
    mouse(&dialog, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    mouse(&dialog, QEvent::MouseMove, grab + QPoint(40, 25), Qt::NoButton, Qt::LeftButton);
    // The window follows the pointer by the same distance, 40 across and 25 down.
    QCOMPARE(dialog.pos(), start + QPoint(40, 25));
    mouse(&dialog, QEvent::MouseButtonRelease, grab + QPoint(40, 25), Qt::LeftButton, Qt::NoButton);
    // Once released, a move with the button held again moves nothing.
    const QPoint after = dialog.pos();
    mouse(&dialog, QEvent::MouseMove, grab + QPoint(90, 90), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dialog.pos(), after);
}

void TestAlignmentDialog::textsFollowTheLanguage()
{
    CabinetsAlignmentDialog dialog;
    QPushButton* top = dialog.findChild<QPushButton*>(QStringLiteral("TopAlignPushBtn"));
    QLabel* title = dialog.findChild<QLabel*>(QStringLiteral("CabinetsAlignmentLabel"));
    QVERIFY(top && title);
    // No translator is installed yet, so these are the source texts.
    QCOMPARE(top->toolTip(), QStringLiteral("顶端对齐"));
    QCOMPARE(title->text(), QStringLiteral("对齐方式"));
    gallery::Language english;
    QVERIFY(english.install(QStringLiteral("en")));
    // The dialog is told to reload its texts after the translator is in place; the reverse order
    // would load the source texts again.
    dialog.retranslate();
    // Only a changed, non-empty text is asked for, so the English wording may be edited without
    // touching this test.
    QVERIFY(top->toolTip() != QStringLiteral("顶端对齐") && !top->toolTip().isEmpty());
    QVERIFY(title->text() != QStringLiteral("对齐方式") && !title->text().isEmpty());
}

QTEST_MAIN(TestAlignmentDialog)
#include "tst_editor_alignmentdialog.moc"
