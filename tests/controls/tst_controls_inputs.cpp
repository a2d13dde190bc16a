// Push button, double spin box, scroll container, line edit, radio button and check box.
#include "CheckBoxEx.h"
#include "DoubleSpinBoxEx.h"
#include "LineEditEx.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "WidgetWithScrollEx.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

namespace {

// A caption at least `pixels` wide in `font`.
QString captionOfWidth(const QFont& font, int pixels)
{
    // Appends one letter at a time until the measured width reaches the request, so the result may
    // overshoot by up to about one letter. Tests that need an exact answer measure the caption
    // again. A request of zero or less gives an empty string.
    const QFontMetrics metrics(font);
    QString text;
    while (metrics.horizontalAdvance(text) < pixels)
        text += QLatin1Char('n');
    return text;
}

// Looks the frame up by object name, then takes a tool button beneath it. The frame name must
// exist in the box, because the result of the first lookup is dereferenced at once.
QToolButton* arrow(WidgetWithScrollEx& box, const char* frame)
{
    return box.findChild<QFrame*>(QLatin1String(frame))->findChild<QToolButton*>();
}

// Same lookup as arrow(), but for the label in the frame. The scroll tests expect exactly one of
// the two to be visible at a time.
QLabel* cover(WidgetWithScrollEx& box, const char* frame)
{
    return box.findChild<QFrame*>(QLatin1String(frame))->findChild<QLabel*>();
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus _data. Every test builds its own widgets, so the tool tip, which belongs to the whole
// application, is the state that could leak between them.
class TestControlsInputs : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row. A tool tip left over from one row would
    // break the next row's check that none is visible. Hiding may take effect only after a short
    // delay, hence the retrying check.
    void cleanup()
    {
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void pushButtonElides_data();
    void pushButtonElides();

    void doubleSpinBoxText();

    void scrollContainerNarrowContentHasNoArrows();
    void scrollContainerSteps_data();
    void scrollContainerSteps();

    void lineEditWarning_data();
    void lineEditWarning();
    void lineEditWarningIsOneShot();
    void lineEditTimerSparesForeignToolTips();

    void radioButtonElidesBesideIndicator_data();
    void radioButtonElidesBesideIndicator();
    void captionFollowsItsWidth_data();
    void captionFollowsItsWidth();
    void pushButtonFollowsFontAndWidth();
};

void TestControlsInputs::pushButtonElides_data()
{
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<int>("captionWidth");
    QTest::newRow("wider caption is cut") << 64 << 100;
    QTest::newRow("narrow caption whole") << 64 << 40;
}

void TestControlsInputs::pushButtonElides()
{
    QFETCH(int, buttonWidth);
    QFETCH(int, captionWidth);
    PushButtonEx button;
    // The width is set before the text because the caption is cut to the width the button has at
    // that moment.
    button.setFixedWidth(buttonWidth);
    const QString caption = captionOfWidth(button.font(), captionWidth);
    button.setText(caption);

    const QFontMetrics metrics(button.font());
    // Worked out from the measured caption, not from the requested width, since captionOfWidth may
    // overshoot. A caption exactly as wide as the button counts as fitting.
    const bool cut = metrics.horizontalAdvance(caption) > buttonWidth;
    QCOMPARE(button.text(), caption);
    // The class's own text() gives back the whole caption, while the qualified base call reads
    // what is displayed. Mixing up the two would hide a missing or a wrong cut.
    QCOMPARE(button.QPushButton::text(), metrics.elidedText(caption, Qt::ElideRight, buttonWidth));
    QCOMPARE(button.toolTip(), cut ? caption : QString());
    QCOMPARE(button.QPushButton::text() != caption, cut);

    // A fitting caption afterwards clears the old tool tip.
    button.setText(QStringLiteral("a"));
    QVERIFY(button.toolTip().isEmpty());
}

void TestControlsInputs::doubleSpinBoxText()
{
    DoubleSpinBoxEx box;
    QCOMPARE(box.contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!box.testAttribute(Qt::WA_MacShowFocusRect));

    // The range has to be widened first: a QDoubleSpinBox stops at 99.99 by default and would
    // clamp 12345.5.
    box.setRange(-100000, 100000);
    box.setDecimals(2);
    box.setValue(3.14159);
    QCOMPARE(box.text(), QStringLiteral("3.14"));
    box.setValue(12345.5);
    QCOMPARE(box.text(), QStringLiteral("12345.50")); // no group separators
    // valueFromText only converts and leaves the box's value alone, which is why 12345.50 can
    // still be expected at the end of the test. Text that is no number converts to 0.
    QCOMPARE(box.valueFromText(QStringLiteral("7.25")), 7.25);
    QCOMPARE(box.valueFromText(QStringLiteral("abc")), 0.0);

    // The shown text carries prefix and suffix; the number is read through them.
    box.setPrefix(QStringLiteral("x"));
    box.setSuffix(QStringLiteral(" mm"));
    QCOMPARE(box.valueFromText(QStringLiteral("x7.25 mm")), 7.25);
    // Prefix and suffix are removed again so that the comparisons below see the bare text.
    box.setPrefix(QString());
    box.setSuffix(QString());

    // With the value hidden, both directions of the conversion are switched off: any number is
    // shown as dashes, and even readable text such as 42.5 converts to 0.
    box.setShowValue(false);
    QVERIFY(!box.showValue());
    QCOMPARE(box.text(), QStringLiteral("---"));
    QCOMPARE(box.valueFromText(QStringLiteral("42.5")), 0.0);
    QCOMPARE(box.textFromValue(1.0), QStringLiteral("---"));

    // The stored number must survive the hidden phase, so showing it again brings back 12345.50
    // and not the 0 that the conversion returned meanwhile.
    box.setShowValue(true);
    QCOMPARE(box.text(), QStringLiteral("12345.50"));
}

void TestControlsInputs::scrollContainerNarrowContentHasNoArrows()
{
    WidgetWithScrollEx box;
    auto* content = new QWidget;
    content->resize(120, 60);
    box.addWidget(content);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // The scroll area takes the content's size plus a fixed surplus: 120 + 18 = 138 wide and 60 +
    // 9 = 69 high.
    QCOMPARE(box.findChild<QScrollArea*>(QStringLiteral("scrollArea"))->size(), QSize(138, 69));
    QVERIFY(!arrow(box, "leftBtnFrame")->isVisible());
    QVERIFY(!arrow(box, "rightBtnFrame")->isVisible());
    QVERIFY(cover(box, "leftBtnFrame")->isVisible());
    QVERIFY(cover(box, "rightBtnFrame")->isVisible());

    // The content goes away with removeWidget.
    QPointer<QWidget> guard(content);
    // removeWidget destroys the content, and does so at once: no event loop runs before the check,
    // so a deferred deletion would fail here. Callers must not use their pointer afterwards.
    box.removeWidget();
    QVERIFY(guard.isNull());
}

void TestControlsInputs::scrollContainerSteps_data()
{
    // The three per-click columns are read with the same index as clicks, so a row needs one
    // position and one digit in each string for every click.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("clicks");     // R = right arrow, L = left arrow
    QTest::addColumn<QList<int>>("positions"); // slider position after each click
    QTest::addColumn<QString>("rightShown"); // 1 = right arrow visible after the click
    QTest::addColumn<QString>("leftShown");

    // Steps are clamped to the slider's range of 0 to 262. With step 74 the fourth click would
    // reach 296 and stops at 262, which hides the right arrow; one step back gives 188 and shows
    // it again. With step 100 the last left click goes from 62 to 0, not to -38, and hides the
    // left arrow.
    QTest::newRow("default step to the end and back")
        << 74 << "RRRRL" << QList<int>{74, 148, 222, 262, 188} << "11101" << "11111";
    QTest::newRow("larger step") << 100 << "RRRLLL" << QList<int>{100, 200, 262, 162, 62, 0}
                                 << "110111" << "111110";
}

void TestControlsInputs::scrollContainerSteps()
{
    QFETCH(int, step);
    QFETCH(QString, clicks);
    QFETCH(QList<int>, positions);
    QFETCH(QString, rightShown);
    QFETCH(QString, leftShown);

    WidgetWithScrollEx box;
    QCOMPARE(box.scrollSingleStepValue(), 74);
    box.setScrollSingleStepValue(step);
    QCOMPARE(box.scrollSingleStepValue(), step);
    auto* content = new QWidget;
    content->resize(400, 60);
    box.addWidget(content);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QScrollBar* bar = box.findChild<QScrollArea*>(QStringLiteral("scrollArea"))->horizontalScrollBar();
    // The maximum is the content width less the visible width, 400 - 138 = 262. It is awaited
    // because the layout may settle only after the window is shown.
    QTRY_COMPARE(bar->maximum(), 262);
    QCOMPARE(bar->minimum(), 0);
    // A wide row starts at its left end with only the right arrow.
    QVERIFY(!arrow(box, "leftBtnFrame")->isVisible());
    QVERIFY(arrow(box, "rightBtnFrame")->isVisible());
    QVERIFY(!cover(box, "rightBtnFrame")->isVisible());

    for (int i = 0; i < clicks.size(); ++i) {
        QToolButton* button = arrow(box, clicks.at(i) == QLatin1Char('R') ? "rightBtnFrame" : "leftBtnFrame");
        // Stops the row with the index of the click if a data row asks for an arrow that is hidden
        // at that point.
        QVERIFY2(button->isVisible(), qPrintable(QStringLiteral("click %1 on a hidden arrow").arg(i)));
        QTest::mouseClick(button, Qt::LeftButton);
        // Read directly after the click, without waiting, so the slider has to jump to its new
        // position; an animated scroll would fail here.
        QCOMPARE(bar->value(), positions.at(i));
        const bool right = rightShown.at(i) == QLatin1Char('1');
        const bool left = leftShown.at(i) == QLatin1Char('1');
        QCOMPARE(arrow(box, "rightBtnFrame")->isVisible(), right);
        // The cover fills the place of a hidden arrow, so its visibility must be the exact
        // opposite on both sides after each click.
        QCOMPARE(cover(box, "rightBtnFrame")->isVisible(), !right);
        QCOMPARE(arrow(box, "leftBtnFrame")->isVisible(), left);
        QCOMPARE(cover(box, "leftBtnFrame")->isVisible(), !left);
    }
}

void TestControlsInputs::lineEditWarning_data()
{
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<bool>("warns");

    // Nine characters count as forbidden. The last row types one of them with no warning text set,
    // which shows that the character alone does not raise a tool tip or start the timer.
    const QString warning = QString::fromUtf8("名称不能包含特殊字符");
    for (QChar c : QStringLiteral("\"*/:<>?\\|"))
        QTest::newRow(qPrintable(QStringLiteral("forbidden %1").arg(c))) << warning << c << true;
    for (QChar c : QStringLiteral("a.-_ 9"))
        QTest::newRow(qPrintable(QStringLiteral("allowed '%1'").arg(c))) << warning << c << false;
    QTest::newRow("warning off") << QString() << QChar(QLatin1Char(':')) << false;
}

void TestControlsInputs::lineEditWarning()
{
    QFETCH(QString, warning);
    QFETCH(QChar, typed);
    QFETCH(bool, warns);

    LineEditEx edit;
    QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!edit.testAttribute(Qt::WA_MacShowFocusRect));
    edit.setStrToolTips(warning);
    edit.show();
    // The edit must be the active window before keys are sent, so the test waits for that instead
    // of typing straight after show().
    QApplication::setActiveWindow(&edit);
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    // Harmless letters first: they prove that ordinary typing raises no tip, and they give the
    // text to which the tested character is appended.
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    QVERIFY(!QToolTip::isVisible());

    QTest::keyClick(&edit, typed.toLatin1());
    // The character is typed in every case.
    QCOMPARE(edit.text(), QStringLiteral("ab") + typed);
    QCOMPARE(QToolTip::isVisible(), warns);
    if (warns)
        QCOMPARE(QToolTip::text(), warning);
    // The timer is found as a child of the edit, so it must keep the edit as its parent and exist
    // even when no warning has been shown. It runs only after a warning, for 3000 ms.
    QTimer* timer = edit.findChild<QTimer*>();
    QVERIFY(timer);
    QCOMPARE(timer->isActive(), warns);
    if (warns)
        QCOMPARE(timer->interval(), 3000);
}

void TestControlsInputs::lineEditWarningIsOneShot()
{
    LineEditEx edit;
    edit.setStrToolTips(QStringLiteral("no colons"));
    edit.show();
    QApplication::setActiveWindow(&edit);
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QTimer* timer = edit.findChild<QTimer*>();

    QTest::keyClick(&edit, ':');
    QVERIFY(QToolTip::isVisible());
    // A second forbidden key restarts the period rather than adding one.
    timer->stop();
    QTest::keyClick(&edit, '?');
    // The timer was stopped by hand just before, so it can be active here only because the second
    // key started it.
    QVERIFY(timer->isActive());

    QSignalSpy fired(timer, &QTimer::timeout);
    // Waits for the real 3000 ms period; the 10000 ms limit leaves slack for a slow machine.
    QVERIFY(fired.wait(10000));
    QTRY_VERIFY(!QToolTip::isVisible());
    // Fired once, then silent: it must not keep hiding later tool tips.
    QVERIFY(!timer->isActive());
    QCOMPARE(fired.count(), 1);
}

void TestControlsInputs::lineEditTimerSparesForeignToolTips()
{
    LineEditEx edit;
    edit.setStrToolTips(QStringLiteral("no colons"));
    QLabel other(QStringLiteral("other"));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    edit.show();
    QApplication::setActiveWindow(&edit);
    QVERIFY(QTest::qWaitForWindowActive(&edit));

    QTest::keyClick(&edit, ':');
    QToolTip::showText(other.mapToGlobal(QPoint(2, 2)), QStringLiteral("someone else's tip"), &other);
    // The timer's slot is called directly to avoid the real wait. By now another widget's tip has
    // replaced the edit's own, and the slot must leave it standing.
    edit.slot_timerUpDate();
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("someone else's tip"));

    // The counterpart: typing again puts the edit's own tip back on screen, and the same slot call
    // must now hide it.
    QTest::keyClick(&edit, ':');
    QCOMPARE(QToolTip::text(), QStringLiteral("no colons"));
    edit.slot_timerUpDate();
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestControlsInputs::radioButtonElidesBesideIndicator_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("indicator");
    QTest::addColumn<int>("room");
    // The room for the caption is width - space - indicator, for example 120 - 8 - 16 = 96 or 120
    // - 4 - 30 = 86. When nothing would remain, as with 20 or 24 against 8 + 16 = 24, the whole
    // width is used instead.
    QTest::newRow("room beside indicator") << 120 << 8 << 16 << 96;
    QTest::newRow("too narrow: whole width") << 20 << 8 << 16 << 20;
    QTest::newRow("sum equal to width: whole width") << 24 << 8 << 16 << 24;
    QTest::newRow("wider indicator") << 120 << 4 << 30 << 86;
}

void TestControlsInputs::radioButtonElidesBesideIndicator()
{
    QFETCH(int, width);
    QFETCH(int, space);
    QFETCH(int, indicator);
    QFETCH(int, room);

    RadioButtonEx button;
    QCOMPARE(button.space(), 8);
    QCOMPARE(button.indicatorWidth(), 16);
    // Width, space and indicator are set before the text, because changing the last two does not
    // cut the caption again by itself.
    button.setFixedWidth(width);
    button.setSpace(space);
    button.setIndicatorWidth(indicator);

    const QFontMetrics metrics(button.font());
    // Thirty pixels more than the room, so the caption is too wide in each row and must be cut.
    const QString longCaption = captionOfWidth(button.font(), room + 30);
    button.setText(longCaption);
    QCOMPARE(button.text(), longCaption);
    QCOMPARE(button.QRadioButton::text(), metrics.elidedText(longCaption, Qt::ElideRight, room));
    QCOMPARE(button.toolTip(), longCaption);

    // A caption that fits the room is shown whole, without tool tip.
    QString fitting = QStringLiteral("n");
    // Grows the caption while it stays at least 4 pixels under the room, so that it is clearly on
    // the fitting side of the limit.
    while (metrics.horizontalAdvance(fitting + QLatin1Char('n')) <= room - 4)
        fitting += QLatin1Char('n');
    button.setText(fitting);
    QCOMPARE(button.QRadioButton::text(), fitting);
    QVERIFY(button.toolTip().isEmpty());

    // The accessors alone do not re-elide.
    button.setText(longCaption);
    const QString shown = button.QRadioButton::text();
    // With both at 0 the room would grow to the whole width, so an unchanged display shows that no
    // new cut took place.
    button.setSpace(0);
    button.setIndicatorWidth(0);
    QCOMPARE(button.QRadioButton::text(), shown);
}

void TestControlsInputs::captionFollowsItsWidth_data()
{
    QTest::addColumn<bool>("radio");
    QTest::newRow("radio button") << true;
    QTest::newRow("check box") << false;
}

// In a layout the button asks for its whole caption, shows it where the
// window has the room, and cuts it (whole in the tool tip) only while the
// window is too narrow.
void TestControlsInputs::captionFollowsItsWidth()
{
    QFETCH(bool, radio);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    // setText and text are not virtual in QAbstractButton. The caption is therefore set through
    // the concrete class, which does the cutting, while text() through this base pointer reads the
    // displayed caption.
    QAbstractButton* button = radio ? static_cast<QAbstractButton*>(new RadioButtonEx(&window))
                                    : static_cast<QAbstractButton*>(new CheckBoxEx(&window));
    layout->addWidget(button);
    // The stretch takes the surplus width, so the button gets the size it asks for and not the
    // whole row.
    layout->addStretch();
    const QString caption = captionOfWidth(button->font(), 300);
    if (radio)
        static_cast<RadioButtonEx*>(button)->setText(caption);
    else
        static_cast<CheckBoxEx*>(button)->setText(caption);
    // The size hint must come from the whole caption. If it followed the displayed text, a button
    // that was once cut would go on asking for too little and could not grow back.
    QVERIFY(button->sizeHint().width() > 300);
    const int roomy = button->sizeHint().width() + 60;
    window.resize(roomy, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(button->text(), caption);
    QVERIFY(button->toolTip().isEmpty());

    window.resize(150, 40);
    // This also needs a small minimum width: a layout does not let its window shrink below its
    // minimum, so a button insisting on its whole caption would keep the window wide. U+2026 in
    // the next check is the ellipsis that marks the cut.
    QTRY_VERIFY(button->width() < 150);
    QVERIFY(button->text().endsWith(QChar(0x2026)));
    QCOMPARE(button->toolTip(), caption);

    window.resize(roomy, 40);
    QTRY_COMPARE(button->text(), caption);
    QVERIFY(button->toolTip().isEmpty());
}

// A style sheet's font comes when the button is polished, after its text:
// the caption is cut again at the new font, and at a new width.
void TestControlsInputs::pushButtonFollowsFontAndWidth()
{
    PushButtonEx button;
    button.setFixedWidth(80);
    QFont small = button.font();
    small.setPixelSize(10);
    QFont big = small;
    big.setPixelSize(30);
    // At 10 pixels the caption is a little over 60 wide and fits the 80 of the button; at 30
    // pixels it is about three times as wide and must be cut.
    const QString caption = captionOfWidth(small, 60);
    button.setFont(big);
    button.setText(caption);
    QVERIFY(button.QPushButton::text() != caption);
    QCOMPARE(button.toolTip(), caption);

    // Only the font changes here. That alone has to bring the whole caption back and clear the
    // tool tip, without another setText.
    button.setFont(small);
    QCOMPARE(button.QPushButton::text(), caption);
    QVERIFY(button.toolTip().isEmpty());

    // A hidden widget gets its resize when it is shown.
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    button.setFixedWidth(30);
    QTRY_VERIFY(button.QPushButton::text() != caption);
    QCOMPARE(button.toolTip(), caption);
    QCOMPARE(button.text(), caption);
}

// Supplies a main() with a QApplication, which widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestControlsInputs)
#include "tst_controls_inputs.moc"
