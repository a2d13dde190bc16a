// The panes that only show and report: the canvas pane's validator, echoes
// and bounds, the sending-device pane's link, the load frame's texts and
// colours, the phase-lock and protocol frames, and the two forms.

#include "CalcBandFrame.h"
#include "CanvasPropertyFrame.h"
#include "CheckBoxEx.h"
#include "ControllorProtocolFrame.h"
#include "EquipmentProperty.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "PhaseLockedFrame.h"
#include "ProgressBarEx.h"
#include "SpinBoxEx.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "Ui_AdvancedSettingsDialog.h"
#include "Ui_helpAboutDialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// Each test builds its own widgets on the stack, drives them through setters or simulated input,
// and checks getters, child widgets and signal counts, so the tests don't depend on each other.
// The exception is the dialog answerer in ModalSeam, which lives outside the panes and has to be
// put back by the test that changes it.
class TestPanelsFrames : public QObject
{
    Q_OBJECT

private slots:
    void canvasAfterConstruction();
    void canvasScreenName_data();
    void canvasScreenName();
    void canvasSettersEcho_data();
    void canvasSettersEcho();
    void canvasColourDialog();

    void equipmentLinkReportsTheResolution();

    void loadTexts_data();
    void loadTexts();
    void loadRowsStayInView();

    void phaseLockAndProtocol();
    void forms();
};

void TestPanelsFrames::canvasAfterConstruction()
{
    // Before the settings are loaded the button shows the default grid colour.
    CanvasPropertyFrame pane;
    QCOMPARE(pane.getGridWidth(), 5);
    QCOMPARE(pane.getGridHeight(), 5);
    QCOMPARE(pane.gridWidthBox()->value(), 5);
    // The stored colour and the button's look are separate at this point: the getter already
    // answers white while the button still shows #6a6c75.
    QCOMPARE(pane.getGridColor(), QColor(Qt::white));
    QCOMPARE(pane.colorButton()->styleSheet(),
             QStringLiteral("QToolButton{background:#6a6c75;border:1px solid rgb(99,104,118);}"));
    QVERIFY(pane.screenNameEdit()->text().isEmpty());
    QVERIFY(!pane.isDisabledCanvas());
    QCOMPARE(pane.height(), 220);
    // Qt style sheets can select a widget by its object name, so renaming one of these could
    // silently cost it its styling.
    QCOMPARE(pane.screenNameEdit()->objectName(), QStringLiteral("NoBorderLineEdit"));
    QCOMPARE(pane.disableEditingBox()->objectName(), QStringLiteral("ThirDifferSpaceCheckBox"));
}

void TestPanelsFrames::canvasScreenName_data()
{
    // "typed" is sent key by key, "shown" is what the field keeps of it, and "emitted" tells
    // whether Return then reports the name.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("emitted");
    // An empty name is not acceptable to the validator, so Return reports nothing.
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("16 characters") << "abcdefghijklmnop" << "abcdefghijklmnop" << true;
    // Only the 17th key is dropped. The 16 characters before it stay and are still a valid name,
    // so Return reports them.
    QTest::newRow("17th refused") << "abcdefghijklmnopq" << "abcdefghijklmnop" << true;
    QTest::newRow("spaces only") << "   " << "   " << true;
    QTest::newRow("letters, digits, dot") << "LED-1.main" << "LED-1.main" << true;
    // One row for each forbidden character. The key is refused, the field stays empty, and Return
    // has nothing to report.
    for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
        QTest::newRow(qPrintable(QStringLiteral("forbidden ") + c)) << QString(c) << "" << false;
    // Refusal works on single keys: "a" is taken, the backslash dropped and "b" taken, which
    // leaves "ab".
    QTest::newRow("forbidden inside") << "a\\b" << "ab" << true;
}

void TestPanelsFrames::canvasScreenName()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, emitted);
    CanvasPropertyFrame pane;
    pane.retranslateUI();
    QSignalSpy renamed(&pane, &CanvasPropertyFrame::signals_changeScreenName);
    // Real key events pass through the validator one character at a time; setting the text
    // directly would bypass it.
    QTest::keyClicks(pane.screenNameEdit(), typed);
    QCOMPARE(pane.screenNameEdit()->text(), shown);
    QTest::keyClick(pane.screenNameEdit(), Qt::Key_Return);
    // A count of exactly 1 also shows that the typing itself reports nothing, only Return does.
    QCOMPARE(renamed.count(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(renamed.at(0).at(0).toString(), shown);

    // A name set by the owner is shown as it is; Return emits nothing until it is acceptable.
    renamed.clear();
    // This name has 26 characters. A QLineEdit does not validate text set by code, so the field
    // shows it whole, but Return is held back while the text is not acceptable. The zero count
    // covers the setter as well.
    pane.setScreenName(QStringLiteral("a name longer than sixteen"));
    QTest::keyClick(pane.screenNameEdit(), Qt::Key_Return);
    QCOMPARE(renamed.count(), 0);
}

void TestPanelsFrames::canvasSettersEcho_data()
{
    QTest::addColumn<int>("value");
    // "stored" is what the getters answer afterwards, "reported" the values carried by the width
    // signal, in order.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QList<int>>("reported");
    QTest::newRow("10") << 10 << 10 << QList<int>({10});
    // The box already stands at 5, and without a change of value there is no signal.
    QTest::newRow("shown already") << 5 << 5 << QList<int>();
    // The box goes from 5 to its maximum of 512. That is a change, so the signal carries 512, and
    // the getter answers 512 rather than 600.
    QTest::newRow("600 clamps to 512") << 600 << 512 << QList<int>({512});
    QTest::newRow("512") << 512 << 512 << QList<int>({512});
    // The box clamps 1 to its minimum of 5, where it already stands, so no signal follows and the
    // getter still answers the 1 it was given. Only the box is bounded here.
    QTest::newRow("1 clamps to 5") << 1 << 1 << QList<int>();
}

void TestPanelsFrames::canvasSettersEcho()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    QFETCH(QList<int>, reported);
    CanvasPropertyFrame pane;
    // The spies are attached after construction, so the initial values are not counted.
    QSignalSpy widths(&pane, &CanvasPropertyFrame::signals_notifyWidthValue);
    QSignalSpy heights(&pane, &CanvasPropertyFrame::signals_notifyHeightValue);
    pane.setGridWidth(value);
    pane.setGridHeight(value);
    QList<int> seen;
    for (const QList<QVariant>& arguments : qAsConst(widths))
        seen.append(arguments.at(0).toInt());
    QCOMPARE(seen, reported);
    // Both setters get the same value, so comparing the number of height signals is enough here.
    QCOMPARE(heights.count(), reported.size());
    QCOMPARE(pane.getGridWidth(), stored);
    QCOMPARE(pane.getGridHeight(), stored);
    QVERIFY(pane.gridWidthBox()->value() >= 5 && pane.gridWidthBox()->value() <= 512);

    QSignalSpy disabled(&pane, &CanvasPropertyFrame::signals_notifyDisabledCanvas);
    // The canvas starts enabled, so setting false changes nothing and must not be reported.
    pane.setDisabledCanvas(false);
    QCOMPARE(disabled.count(), 0);
    pane.setDisabledCanvas(true);
    QCOMPARE(disabled.count(), 1);
    QCOMPARE(disabled.at(0).at(0).toBool(), true);
    QVERIFY(pane.isDisabledCanvas());
}

void TestPanelsFrames::canvasColourDialog()
{
    CanvasPropertyFrame pane;
    // Set before the spy exists, so the counts below come from the dialog alone.
    pane.setGridColor(QColor(1, 2, 3));
    QSignalSpy colour(&pane, &CanvasPropertyFrame::signals_notifyGridColor);
    QColor opened;
    // The answerer stands in for the user when the pane opens its modal dialog, and its return
    // value is the dialog's result. This one notes the colour the chooser opened with and then
    // cancels, which must leave the grid colour unreported.
    const ModalSeam::DialogAnswerer previous = ModalSeam::setDialogAnswerer([&opened](QDialog* dialog) {
        auto* chooser = qobject_cast<QColorDialog*>(dialog);
        opened = chooser->currentColor();
        return int(QDialog::Rejected);
    });
    pane.colorButton()->click();
    QCOMPARE(opened, QColor(1, 2, 3));
    QCOMPARE(colour.count(), 0);

    // The second answerer picks a colour and accepts. The returned previous answerer is not kept
    // here, since the one to restore was saved by the first call.
    ModalSeam::setDialogAnswerer([](QDialog* dialog) {
        auto* chooser = qobject_cast<QColorDialog*>(dialog);
        chooser->setCurrentColor(QColor(200, 10, 20));
        chooser->accept();
        return chooser->result();
    });
    pane.colorButton()->click();
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // this answerer installed for later tests.
    ModalSeam::setDialogAnswerer(previous);
    QCOMPARE(colour.count(), 1);
    QCOMPARE(colour.at(0).at(0).value<QColor>(), QColor(200, 10, 20));
    QCOMPARE(pane.getGridColor(), QColor(200, 10, 20));
    // The button's colour is the chosen one in hex: 200 is c8, 10 is 0a and 20 is 14.
    QCOMPARE(pane.colorButton()->styleSheet(),
             QStringLiteral("QToolButton{background:#c80a14;border:1px solid rgb(99,104,118);}"));
}

void TestPanelsFrames::equipmentLinkReportsTheResolution()
{
    EquipmentProperty pane;
    QSignalSpy mapping(&pane, &EquipmentProperty::signals_advancedMapping);
    // The label must not open the link itself; the click is to reach the owner as a signal.
    QVERIFY(!pane.advancedLink()->openExternalLinks());
    QTest::mouseClick(pane.advancedLink(), Qt::LeftButton);
    QCOMPARE(mapping.count(), 1);
    // Before any resolution is set, the pane reports 1920 by 1080.
    QCOMPARE(mapping.at(0).at(0).toInt(), 1920);
    QCOMPARE(mapping.at(0).at(1).toInt(), 1080);
    pane.setResolutionWidth(3840);
    pane.setResolutionHeight(2160);
    pane.setMappingX(7);
    // A double click: press, release, double click, release. The first
    // release reports, the last finds no press before it.
    QTest::mousePress(pane.advancedLink(), Qt::LeftButton);
    QTest::mouseRelease(pane.advancedLink(), Qt::LeftButton);
    // Built and sent by hand, so that the test decides exactly which presses and releases surround
    // it. The total becomes 2: one report from the first click and one from this whole sequence.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pane.advancedLink(), &doubleClick);
    QTest::mouseRelease(pane.advancedLink(), Qt::LeftButton);
    QCOMPARE(mapping.count(), 2);
    QCOMPARE(mapping.at(1).at(0).toInt(), 3840);
    QCOMPARE(mapping.at(1).at(1).toInt(), 2160);
    pane.setModelText(QStringLiteral("M-1"));
    QCOMPARE(pane.modelValue()->text(), QStringLiteral("M-1"));
    // The model text can be read back although its label is hidden.
    QVERIFY(pane.modelValue()->isHidden());
    // Changing the language must keep the values already shown.
    pane.retranslateUI();
    QCOMPARE(pane.widthValue()->text(), QStringLiteral("3840"));
}

void TestPanelsFrames::loadTexts_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("load");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // "value" is the bar's position, counted in load units and held at the capacity; it is not a
    // percentage.
    QTest::addColumn<int>("value");
    // A load of 150 on 100 gives the true 150.0% in the text, while the bar stops at 100. The
    // overload colour needs a load above the capacity, so the next row, 100 of 100, keeps the
    // normal one.
    QTest::newRow("overload") << 100 << 150 << "150.0%" << QColor(240, 70, 70) << 100;
    QTest::newRow("full") << 100 << 100 << "100.0%" << QColor(66, 145, 240) << 100;
    // 1 of 3 is 33.3% in the text, but the bar stands at 1.
    QTest::newRow("a third") << 3 << 1 << "33.3%" << QColor(66, 145, 240) << 1;
    QTest::newRow("no capacity") << 0 << 0 << "0.0%" << QColor(66, 145, 240) << 0;
    // With no capacity there is nothing to divide by, so the text stays at 0.0%. The colour
    // compares load with capacity, and 5 is above 0, so it still warns.
    QTest::newRow("no capacity, a load") << 0 << 5 << "0.0%" << QColor(240, 70, 70) << 0;
}

void TestPanelsFrames::loadTexts()
{
    QFETCH(int, capacity);
    QFETCH(int, load);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(int, value);
    CalcBandFrame frame;
    frame.updatePortLoad(0, capacity, load); // no rows yet: nothing
    frame.addPortRow(QStringLiteral("A"), 0, 3, 1);
    // A newly added row shows 1 of 3 with four decimals; updatePortLoad writes one decimal from
    // then on.
    QCOMPARE(frame.getPercentLabelList().at(0)->text(), QStringLiteral("33.3333%"));
    frame.updatePortLoad(0, capacity, load);
    frame.updatePortLoad(1, capacity, load); // outside the rows: ignored
    frame.updatePortLoad(-1, capacity, load);
    QCOMPARE(frame.getPercentLabelList().at(0)->text(), text);
    ProgressBarEx* bar = frame.getLoadBarList().at(0);
    QCOMPARE(bar->barColor(), colour);
    QCOMPARE(bar->value(), value);
    // The colour is held both as the bar's property and in its style sheet, and the two have to
    // agree.
    QVERIFY(bar->styleSheet().contains(ProgressBarEx::colorName(colour)));
    // With the first two numbers equal the range is empty, and the result is 0.0% instead of a
    // division by zero.
    QCOMPARE(CalcBandFrame::addedPercentText(5, 5, 1), QStringLiteral("0.0%"));
}

void TestPanelsFrames::loadRowsStayInView()
{
    CalcBandFrame frame;
    // The height is kept small so that twelve rows can't fit and the area has to scroll.
    frame.resize(302, 160);
    frame.show();
    // Layout and scroll range settle only once the window is really shown, so the rows are added
    // after that.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    for (int i = 0; i < 12; ++i)
        frame.addPortRow(QStringLiteral("p%1").arg(i), 0, 100, i * 10);
    frame.setLastRowText(QStringLiteral("last"));
    // Laid out, fitted and scrolled to the newest row.
    QScrollBar* bar = frame.scrollArea()->verticalScrollBar();
    // Scrolling follows the layout, which runs later from the event loop, so the state is polled
    // instead of read once. The maximum must be above 0, or a bar with no range would pass at
    // once.
    QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0 && bar->value() == bar->maximum(), 30000);
    // Events still waiting are delivered here, so that a late layout which moved the bar away from
    // the end would be caught by the checks below.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The area ends inside the frame and scrolls to the newest row.
    const QRect area = frame.scrollArea()->geometry();
    // QRect::bottom() is the last row of pixels inside the rectangle, so it must be strictly less
    // than the frame's height.
    QVERIFY(area.bottom() < frame.height());
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    QLabel* newest = frame.getNameLabelList().last();
    QCOMPARE(newest->text(), QStringLiteral("last"));
    // A bar at its maximum doesn't prove that the row is visible, so the label's lowest pixel row,
    // height - 1, is mapped into the viewport and looked for there.
    const QPoint bottom = newest->mapTo(frame.scrollArea()->viewport(), QPoint(0, newest->height() - 1));
    QVERIFY(frame.scrollArea()->viewport()->rect().contains(bottom));
    frame.retranslateUI();
    // Retranslating numbers the rows from 1 and replaces the names they had: "p0" becomes number
    // 1, and "last", the twelfth row, becomes number 12.
    QCOMPARE(frame.getNameLabelList().first()->text(), QStringLiteral("网口1"));
    QCOMPARE(frame.getNameLabelList().last()->text(), QStringLiteral("网口12"));
}

void TestPanelsFrames::phaseLockAndProtocol()
{
    PhaseLockedFrame phase;
    QSignalSpy latency(&phase, &PhaseLockedFrame::signals_lowLatencyStateChanged);
    phase.lowLatencyBox()->setChecked(true);
    phase.lowLatencyBox()->setChecked(false);
    phase.retranslateUI();
    // Still 2 after retranslateUI, so changing the language reports no state.
    QCOMPARE(latency.count(), 2);
    // The signal carries Qt's check state: 2 is Qt::Checked and 0 is Qt::Unchecked.
    QCOMPARE(latency.at(0).at(0).toInt(), 2);
    QCOMPARE(latency.at(1).at(0).toInt(), 0);
    QCOMPARE(phase.lowLatencyBox()->objectName(), QStringLiteral("SecDifferSpaceCheckBox"));

    ControllorProtocolFrame protocol;
    // The protocol list is empty right after construction; retranslateUI has not been called here.
    QCOMPARE(protocol.protocolBox()->count(), 0);
    QCOMPARE(protocol.startAddressBox()->minimum(), 0);
    QCOMPARE(protocol.startAddressBox()->maximum(), 99);
    // The caption stands beside its spin box.
    QCOMPARE(protocol.startAddressCaption()->geometry().center().y(),
             protocol.startAddressBox()->geometry().center().y());
}

void TestPanelsFrames::forms()
{
    QDialog unnamed;
    Ui_AdvancedSettingsDialog form;
    form.setupUi(&unnamed);
    QCOMPARE(unnamed.objectName(), QStringLiteral("AdvancedSettingsDialog"));
    QCOMPARE(unnamed.size(), QSize(512, 332));
    QCOMPARE(unnamed.windowTitle(), QStringLiteral("高级"));
    // The frames are looked up by object name, and the name is passed on as the failure message,
    // so a failing run tells which one is absent.
    for (const char* name : {"frame_normal", "frame_custom", "frame_labelSourceType", "frame_comboBoxSourceType",
                             "frame_labelArrangement", "frame_comboBoxArrangement", "frame_labelCurrentSource",
                             "frame_comBoxCurrentSource", "frame_labelResolution", "frame_ComboBoxResolution",
                             "frame_resoution", "frame_labelRefresh", "frame_comboBoxRefresh", "frame_labelAdeep",
                             "frame_comboBoxAdeep", "frame_ok", "frame_cancel", "frame_top", "frame_bottom"})
        QVERIFY2(unnamed.findChild<QFrame*>(QString::fromLatin1(name)), name);
    // Geometry is relative to the parent widget, so these positions count from the enclosing frame
    // and not from the dialog's corner.
    QCOMPARE(form.frame_comboBoxArrangement->geometry(), QRect(352, 4, 136, 31));
    QCOMPARE(form.frame_labelAdeep->geometry(), QRect(30, 6, 91, 31));
    QCOMPARE(form.frame_ok->geometry(), QRect(306, 12, 70, 30));

    QDialog named;
    // setupUi names the dialog only if it has no name yet: the unnamed one above took the form's
    // name, this one keeps "mine".
    named.setObjectName(QStringLiteral("mine"));
    Ui_helpAboutDialog about;
    about.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("mine"));
    QCOMPARE(named.size(), QSize(510, 380));
    QCOMPARE(about.nameLabel->text(), QStringLiteral("Tessmate"));
    QCOMPARE(about.versionLabel->text(), QStringLiteral("3.0版"));
    QCOMPARE(about.closeBtn->objectName(), QStringLiteral("closeBtn"));
    // The layout widget is one pixel larger each way than the 510 by 380 dialog.
    QCOMPARE(about.layoutWidget->geometry(), QRect(0, 0, 511, 381));
    QVERIFY(!about.CopyrightLabel->text().isEmpty());
}

// Qt Test runs the private slots in the order they are declared. The class with Q_OBJECT is
// defined in a source file, so the moc output has to be included after it.
QTEST_MAIN(TestPanelsFrames)
#include "tst_panels_frames.moc"
