// The seam window's slider and spin box: the wheel is dropped, the arrow
// keys go to the seam view with the value kept, the spin box writes and
// reads "." whatever the locale and shows "---" without a value, and the
// slider's style sheet follows its fields.

#include "SeamSlider.h"
#include "SeamSpinBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// Drives fresh SeamSlider and SeamSpinBox widgets with synthetic Qt events and checks what comes
// out: value, signal count, text or style sheet. Data slots fill the rows, QFETCH reads them and a
// QSignalSpy counts emissions; this pointer type is made known to QVariant here and registered in
// initTestCase before a spy starts. No widget outlives its test. The default locale is the one
// piece of shared state, and cleanup puts it back.
Q_DECLARE_METATYPE(QKeyEvent*)

class TestSeamControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QKeyEvent*>(); }
    void cleanup();
    void sliderKeys_data();
    void sliderKeys();
    void sliderWheelIgnored();
    void sliderReleaseSignal();
    void sliderStyleSheet();
    void spinKeys_data();
    void spinKeys();
    void spinText_data();
    void spinText();
};

void TestSeamControls::cleanup()
{
    // Runs after every data row, also when a check fails or spinText returns early, so a German
    // default locale cannot leak into the next row.
    QLocale::setDefault(QLocale::c());
}

void TestSeamControls::sliderKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    // An arrow the slider handled itself would move it by the single step of 10, to 1010 or 990;
    // an unchanged 1000 shows it did not. Page Up adds the page step: 1000 + 100 = 1100.
    QTest::newRow("Up keeps the value") << int(Qt::Key_Up) << 1000;
    QTest::newRow("Left keeps the value") << int(Qt::Key_Left) << 1000;
    QTest::newRow("Down keeps the value") << int(Qt::Key_Down) << 1000;
    QTest::newRow("Page Up steps") << int(Qt::Key_PageUp) << 1100;
    QTest::newRow("End goes to the end") << int(Qt::Key_End) << 1200;
}

void TestSeamControls::sliderKeys()
{
    QFETCH(int, key);
    QFETCH(int, value);
    SeamSlider slider(nullptr, Qt::Horizontal);
    slider.setRange(300, 1200);
    slider.setValue(1000);
    slider.setSingleStep(10);
    slider.setPageStep(100);
    QSignalSpy focus(&slider, &SeamSlider::signal_setViewSceneFocus);
    QTest::keyClick(&slider, Qt::Key(key));
    QCOMPARE(focus.count(), 1);
    QCOMPARE(slider.value(), value);
}

void TestSeamControls::sliderWheelIgnored()
{
    SeamSlider slider(nullptr, Qt::Horizontal);
    slider.setRange(300, 1200);
    slider.setValue(1000);
    slider.resize(200, 20);
    auto turn = [&slider]() {
        // An angle delta of 120 is one notch of a common mouse wheel. sendEvent delivers at once,
        // so the event can live on the stack and the value can be read right after.
        QWheelEvent wheel(QPointF(100, 10), QPointF(100, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&slider, &wheel);
    };
    QVERIFY(!slider.isWheelEnabled());
    turn();
    QCOMPARE(slider.value(), 1000);
    // The same turn with the wheel enabled must move the slider. This shows the event is one it
    // would act on, so the check above cannot pass by accident.
    slider.setWheelEnabled(true);
    turn();
    QVERIFY(slider.value() != 1000);
}

void TestSeamControls::sliderReleaseSignal()
{
    SeamSlider slider(nullptr, Qt::Horizontal);
    slider.resize(200, 20);
    QSignalSpy released(&slider, &SeamSlider::sliderMouseRealse);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    QCOMPARE(released.count(), 1);
}

void TestSeamControls::sliderStyleSheet()
{
    SeamSlider horizontal(nullptr, Qt::Horizontal);
    QVERIFY(horizontal.styleSheet().startsWith(
        "QSlider::add-page:Horizontal{background-color:#1f1f1f;border:1px solid #1f1f1f;height:4px;"));
    QVERIFY(horizontal.styleSheet().contains("QSlider::groove:Horizontal{border:1px solid #7d8591;height:4px;"));
    horizontal.setGrooveHeight(6);
    // QColor takes red, green, blue, alpha, while the sheet writes alpha first: (1, 2, 3, 4)
    // becomes #04010203.
    horizontal.setHandleHoverColor(QColor(1, 2, 3, 4));
    QVERIFY(horizontal.styleSheet().contains("groove:Horizontal{border:1px solid #7d8591;height:6px;"));
    QVERIFY(horizontal.styleSheet().contains("handle:Horizontal:hover{border:1px;background:#04010203;"));

    SeamSlider vertical(nullptr, Qt::Vertical);
    vertical.setGrooveHeight(9);
    const QString sheet = vertical.styleSheet();
    QVERIFY(sheet.contains("QSlider::groove:vertical{border:1px solid #7d8591;width:4px;border-radius: 2px;}"));
    QVERIFY(sheet.contains("QSlider::handle:vertical{border:1px;background:#7d8591;width:14px;height:14px;margin:0 -1px;"));
    QVERIFY(sheet.contains("QSlider::handle:vertical:pressed{border:1px;background:rgb(84,98,120);"));
    QVERIFY(sheet.contains("QSlider::add-page:vertical:disabled{background-color:rgb(31,31,31);height:4px;"));
    // The groove height of 9 must appear nowhere in a vertical sheet, whose groove keeps its width
    // of 4px.
    QVERIFY(!sheet.contains("9px"));
}

void TestSeamControls::spinKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<double>("value");
    QTest::newRow("Up forwarded") << int(Qt::Key_Up) << 1 << 1.0;
    QTest::newRow("Down forwarded") << int(Qt::Key_Down) << 1 << 1.0;
    QTest::newRow("Right forwarded") << int(Qt::Key_Right) << 1 << 1.0;
    // Page Up is ten single steps in a Qt spin box: 1.0 + 10 * 0.01 = 1.1, still under the maximum
    // of 1.2.
    QTest::newRow("Page Up edits") << int(Qt::Key_PageUp) << 0 << 1.1;
}

void TestSeamControls::spinKeys()
{
    QFETCH(int, key);
    QFETCH(int, emitted);
    QFETCH(double, value);
    SeamSpinBox spin(nullptr);
    spin.setRange(0.3, 1.2);
    spin.setDecimals(3);
    spin.setSingleStep(0.01);
    spin.setValue(1.0);
    QSignalSpy focus(&spin, &SeamSpinBox::signal_setViewSceneFocus);
    QTest::keyClick(&spin, Qt::Key(key));
    QCOMPARE(focus.count(), emitted);
    QVERIFY(qAbs(spin.value() - value) < 1e-9);
    QCOMPARE(spin.contextMenuPolicy(), Qt::NoContextMenu);
}

void TestSeamControls::spinText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("show");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("read");
    QTest::newRow("C locale") << "C" << true << "1.000" << "0.85" << 0.85;
    QTest::newRow("comma locale") << "de_DE" << true << "1.000" << "0.85" << 0.85;
    // With the point as separator 0,85 is no number, so it reads as 0.0, a value outside the range
    // of 0.3 to 1.2.
    QTest::newRow("comma locale, comma typed") << "de_DE" << true << "1.000" << "0,85" << 0.0;
    QTest::newRow("no value") << "de_DE" << false << "---" << "0.85" << 0.0;
}

void TestSeamControls::spinText()
{
    QFETCH(QString, locale);
    QFETCH(bool, show);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(double, read);
    // Both the default locale and the widget's own are set, so reliance on either one would show.
    QLocale::setDefault(QLocale(locale));
    SeamSpinBox spin(nullptr);
    spin.setLocale(QLocale(locale));
    spin.setRange(0.3, 1.2);
    spin.setDecimals(3);
    spin.setShowValue(show);
    spin.setValue(1.0);
    QCOMPARE(spin.textFromValue(1.0), text);
    QCOMPARE(spin.valueFromText(typed), read);
    if (!show)
        return;
    QCOMPARE(spin.text(), text);
    // Typing digits edits the box and emits nothing towards the view.
    QSignalSpy focus(&spin, &SeamSpinBox::signal_setViewSceneFocus);
    // Selecting all lets the first key replace 1.000 instead of adding to it; Return then commits
    // the text.
    spin.findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(&spin, QStringLiteral("0.9"));
    QTest::keyClick(&spin, Qt::Key_Return);
    QCOMPARE(focus.count(), 0);
    QVERIFY(qAbs(spin.value() - 0.9) < 1e-9);
}

QTEST_MAIN(TestSeamControls)
#include "tst_seam_controls.moc"
