/*
 * Sends made-up mouse, wheel, key and focus events to SliderEx, SliderExMouse and SpinBoxEx and
 * checks the values, texts and signals that result. Tests that must hit a handle or a button show
 * the widget first and ask its style where that part lies; the others leave it hidden. Rules with
 * several cases are tables: a _data slot fills the rows, and QtTest runs the slot of the same name
 * without the suffix once for each row.
 */
#include <QtTest>

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>

#include "SliderEx.h"
#include "SliderExMouse.h"
#include "SpinBoxEx.h"

namespace {

// initStyleOption is protected in QSlider, so it takes a subclass to get the option that tells the
// style the slider's present range, value and size.
class ProbeSlider : public SliderEx
{
public:
    QRect handleRect()
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    }
};

class ProbeSpinBox : public SpinBoxEx
{
public:
    // Takes the sub-control as an argument so that one helper serves the up button, the down
    // button and the edit field.
    QRect controlRect(QStyle::SubControl control)
    {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_SpinBox, &option, control, this);
    }
};

void sendWheel(QWidget* widget)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // One notch of a common wheel: an angle delta of 120 eighths of a degree, with an empty pixel
    // delta. sendEvent delivers it before it returns, so the caller can read the value at once.
    QWheelEvent wheel(at, widget->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// Sends a release with no press before it. The position is a QPointF because QTest's mouse helpers
// take whole pixels, and the 199.6 in the jump table needs its fraction. The held buttons are
// NoButton, since a released button no longer counts as held.
void sendRelease(QWidget* widget, const QPointF& at, Qt::MouseButton button)
{
    QMouseEvent release(QEvent::MouseButtonRelease, at, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

} // namespace

// Lets addColumn and QFETCH carry a mouse button through the meta-type system.
Q_DECLARE_METATYPE(Qt::MouseButton)



class TestControlsSlider : public QObject
{
    Q_OBJECT
private slots:
    void wheelIsIgnoredUntilEnabled();
    void releaseIsAnnouncedBeforeTheDragEnds();
    void jumpSliderSetsReleasePoint_data();
    void jumpSliderSetsReleasePoint();
    void jumpSliderIgnoresKeys();
    void spinBoxTextRules_data();
    void spinBoxTextRules();
    void spinBoxStepDirection_data();
    void spinBoxStepDirection();
    void spinBoxFocusOut_data();
    void spinBoxFocusOut();
};

void TestControlsSlider::wheelIsIgnoredUntilEnabled()
{
    SliderEx slider;
    slider.resize(200, 20);
    slider.setRange(0, 100);
    slider.setValue(50);
    // QSlider's constructor without an orientation makes a vertical slider, so this pins that
    // SliderEx chooses horizontal.
    QCOMPARE(slider.orientation(), Qt::Horizontal);

    sendWheel(&slider);
    QCOMPARE(slider.value(), 50);

    slider.setWheelEventEffective(true);
    sendWheel(&slider);
    // How far one notch moves the value depends on the desktop's scroll settings, so the test asks
    // for a change and not for a number.
    QVERIFY(slider.value() != 50);
}

void TestControlsSlider::releaseIsAnnouncedBeforeTheDragEnds()
{
    ProbeSlider slider;
    slider.resize(200, 20);
    slider.setRange(0, 100);
    slider.setValue(50);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));

    // Holds isSliderDown() as it was at the moment of each signal; a look after the release would
    // come too late to show the order.
    QList<bool> downAtSignal;
    connect(&slider, &SliderEx::sliderMouseRealse, &slider,
            [&] { downAtSignal.append(slider.isSliderDown()); });

    // A press on the groove may page the slider instead of grabbing it, so the press has to land
    // on the handle.
    const QPoint handle = slider.handleRect().center();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, handle);
    QVERIFY(slider.isSliderDown());
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, handle);
    // The owner hears of the release while the base slider still holds the handle.
    QCOMPARE(downAtSignal, QList<bool>{true});
    QVERIFY(!slider.isSliderDown());

    // Every release counts, also one that changed nothing.
    sendRelease(&slider, QPointF(5, 5), Qt::RightButton);
    QCOMPARE(downAtSignal.size(), 2);
    QCOMPARE(slider.value(), 50);
}

void TestControlsSlider::jumpSliderSetsReleasePoint_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("start");
    QTest::addColumn<double>("x");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("emitted");

    // The position's share of the width is laid over the range: 50 / 200 * 100 + 0 = 25.
    QTest::newRow("quarter") << 0 << 100 << 200 << 0 << 50.0 << Qt::LeftButton << 25 << 1;
    // The position is rounded to 200 first, which gives 100; 199.6 itself would give 99.8, cut to
    // 99.
    QTest::newRow("rounded to the right end") << 0 << 100 << 200 << 0 << 199.6 << Qt::LeftButton << 100 << 1;
    QTest::newRow("negative range") << -50 << 50 << 100 << 0 << 25.0 << Qt::LeftButton << -25 << 1;
    QTest::newRow("at the current position") << -50 << 50 << 100 << -25 << 25.0 << Qt::LeftButton << -25 << 0;
    // 1 / 300 * 100 - 50 is about -49.67. Dropping the fraction gives -49, where rounding or
    // flooring the value would give -50.
    QTest::newRow("truncated toward zero") << -50 << 50 << 300 << 0 << 1.0 << Qt::LeftButton << -49 << 1;
    QTest::newRow("right button") << 0 << 100 << 200 << 10 << 50.0 << Qt::RightButton << 10 << 0;
    // 400 / 200 * 100 = 200 lies past the maximum and is held at 100. The slider already stands
    // there, so no signal is due; in the next row it starts at 30, and the same release counts as
    // a change.
    QTest::newRow("beyond the end at the end") << 0 << 100 << 200 << 100 << 400.0 << Qt::LeftButton << 100 << 0;
    QTest::newRow("beyond the end") << 0 << 100 << 200 << 30 << 400.0 << Qt::LeftButton << 100 << 1;
}

void TestControlsSlider::jumpSliderSetsReleasePoint()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, width);
    QFETCH(int, start);
    QFETCH(double, x);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, expected);
    QFETCH(int, emitted);

    SliderExMouse slider;
    slider.resize(width, 20);
    slider.setRange(minimum, maximum);
    slider.setValue(start);
    // The subclass declares a signal of the same name as its base, so the two spies watch
    // different signals, each picked by the class in the member pointer.
    QSignalSpy own(&slider, &SliderExMouse::sliderMouseRealse);
    QSignalSpy base(&slider, &SliderEx::sliderMouseRealse);

    sendRelease(&slider, QPointF(x, 10), button);

    QCOMPARE(slider.value(), expected);
    QCOMPARE(own.count(), emitted);
    // The release is handled here alone; the base announcement never fires.
    QCOMPARE(base.count(), 0);
}

void TestControlsSlider::jumpSliderIgnoresKeys()
{
    SliderExMouse slider;
    slider.resize(200, 20);
    slider.setRange(0, 100);
    slider.setValue(40);
    // With QSlider's default steps these keys would lead from 40 to 41, 51 and 50. Right and Left
    // alone would cancel out and hide a slider that obeys keys.
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_PageUp);
    QTest::keyClick(&slider, Qt::Key_Left);
    QCOMPARE(slider.value(), 40);
}

void TestControlsSlider::spinBoxTextRules_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("read");

    QTest::newRow("shown number") << true << 42 << "42" << "17" << 17;
    QTest::newRow("shown negative") << true << -7 << "-7" << "-3" << -3;
    QTest::newRow("shown, not a number") << true << 5 << "5" << "abc" << 0;
    QTest::newRow("hidden") << false << 42 << "---" << "17" << 0;
    QTest::newRow("hidden dashes") << false << 3 << "---" << "---" << 0;
}

void TestControlsSlider::spinBoxTextRules()
{
    QFETCH(bool, show);
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(int, read);

    SpinBoxEx spin;
    spin.setRange(-100, 100);
    // Start from another value, so that setValue(value) below is a real change made with the show
    // flag already set.
    spin.setValue(value == 0 ? 1 : 0);
    spin.setShowValue(show);
    spin.setValue(value);
    QCOMPARE(spin.text(), shown);
    QCOMPARE(spin.textFromValue(value), shown);

    QLoggingCategory::setFilterRules(QStringLiteral("tessmate.controls.debug=true"));
    // ignoreMessage fails the test when the message does not come, so this also checks that
    // valueFromText logs "text=17" for a typed "17". The filter rule above makes sure the
    // category's debug output is on.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("text=") + typed));
    QCOMPARE(spin.valueFromText(typed), read);
}

void TestControlsSlider::spinBoxStepDirection_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("wrapping");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("direction");

    const int up = QStyle::SC_SpinBoxUp;
    const int down = QStyle::SC_SpinBoxDown;
    const int text = QStyle::SC_SpinBoxEditField;
    // The direction follows the step, not the size of the numbers: 359 to 0 is a step up although
    // the value falls.
    QTest::newRow("wrap up past 359") << 359 << true << 359 << up << 0 << 1;
    QTest::newRow("wrap down below 0") << 359 << true << 0 << down << 359 << -1;
    QTest::newRow("up") << 100 << false << 5 << up << 6 << 1;
    QTest::newRow("down") << 100 << false << 5 << down << 4 << -1;
    // A click that changes nothing reports -1 too, as does the up button at the maximum below. A
    // receiver cannot tell from -1 alone that the value went down.
    QTest::newRow("click into the text") << 100 << false << 5 << text << 5 << -1;
    QTest::newRow("up at the top") << 100 << false << 100 << up << 100 << -1;
}

void TestControlsSlider::spinBoxStepDirection()
{
    QFETCH(int, maximum);
    QFETCH(bool, wrapping);
    QFETCH(int, start);
    QFETCH(int, control);
    QFETCH(int, after);
    QFETCH(int, direction);

    ProbeSpinBox spin;
    spin.resize(120, 30);
    spin.setRange(0, maximum);
    spin.setWrapping(wrapping);
    spin.setValue(start);
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    // Made after the set-up, so that it counts what the click causes and nothing from setValue.
    QSignalSpy spy(&spin, &SpinBoxEx::signal_valueChanged);

    const QRect target = spin.controlRect(QStyle::SubControl(control));
    QVERIFY(!target.isEmpty());
    QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, target.center());

    QCOMPARE(spin.value(), after);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), direction);

    // A release without a press of its own reports nothing.
    sendRelease(&spin, target.center(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

void TestControlsSlider::spinBoxFocusOut_data()
{
    QTest::addColumn<bool>("handled");
    QTest::addColumn<int>("value");
    QTest::addColumn<Qt::FocusPolicy>("policy");

    QTest::newRow("handled") << true << 42 << Qt::WheelFocus;
    QTest::newRow("refused") << false << 5 << Qt::NoFocus;
}

void TestControlsSlider::spinBoxFocusOut()
{
    QFETCH(bool, handled);
    QFETCH(int, value);
    QFETCH(Qt::FocusPolicy, policy);

    SpinBoxEx spin;
    QCOMPARE(spin.contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!spin.testAttribute(Qt::WA_MacShowFocusRect));

    spin.setRange(0, 100);
    spin.setValue(5);
    // With tracking off, typed digits stay pending until they are committed. That lets the two
    // rows differ: 42 is taken over on focus out, or 5 is kept.
    spin.setKeyboardTracking(false);
    spin.setFocusPolicy(Qt::WheelFocus);
    spin.setFocusOutEvent(handled);
    QCOMPARE(spin.focusOutEvent(), handled);

    // Typing replaces the selected 5; without the selection the digits would join it.
    spin.selectAll();
    QTest::keyClicks(&spin, QStringLiteral("42"));
    QCOMPARE(spin.text(), QStringLiteral("42"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&spin, &out);

    QCOMPARE(spin.value(), value);
    QCOMPARE(spin.focusPolicy(), policy);
}

QTEST_MAIN(TestControlsSlider)
#include "tst_controls_slider.moc"
