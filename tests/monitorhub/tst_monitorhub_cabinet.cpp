// The cabinet page of the monitoring window and its wait dialog: the status
// rules as tables, the hover panels' sizes, the tiles, the channel panels
// with their blinking, the ribbon cable and lamp panel checks, and the page.
#include "CabinetFixture.h"
#include "CabinetMonitorWidget.h"
#include "CabinetsItemToolTipWidget.h"
#include "Dialog_Processing.h"
#include "FanMonitorWidget.h"
#include "LampPanelMonitorItem.h"
#include "LampPanelMonitorWidget.h"
#include "MonitorHubStyle.h"
#include "MonitorRules.h"
#include "PowerMonitorWidget.h"
#include "PowerScannerCardWidget.h"
#include "ProgressBarItem.h"
#include "PushButtonEx.h"
#include "ScrollWidget.h"
#include "ScrollWidgetContent.h"
#include "ScrollWidgetContentItem.h"
#include "ScrollWidgetItemToolTip.h"
#include "WindingMonitorWidget.h"
#include "fixtures/GallerySupport.h"
#include "fixtures/WaitDialogChecks.h"

#include <ModalSeam.h>

#include <QFrame>
#include <QImageReader>
#include <QRegularExpression>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace monitorhub;

// Qt Test calls the private slots in the order they are declared. A slot named with the suffix
// _data fills a table, and the slot without the suffix then runs once for each row, reading the
// columns by name with QFETCH. A new test must be a private slot to be run, and its column names
// and types must match between the pair. Tests build their cabinet, strip, panel or page as local
// objects, so a row never sees what the row before it changed.
class TestMonitorCabinet : public QObject
{
    Q_OBJECT
private slots:
    void styleSheetParses();
    void namedPicturesExist();
    void dialogSizes_data();
    void dialogSizes();
    void dialogOutlastsEscapeAndClose();
    void dialogValues();
    void dialogCancel_data();
    void dialogCancel();

    void voltageStatus_data();
    void voltageStatus();
    void thresholds_data();
    void thresholds();
    void fanSpeed_data();
    void fanSpeed();
    void powerKind_data();
    void powerKind();
    void blinkClasses_data();
    void blinkClasses();

    void cabinetToolTipHeights_data();
    void cabinetToolTipHeights();
    void cabinetToolTipWidths();
    void tileToolTipRows();

    void temperatureTile_data();
    void temperatureTile();
    void averageTile_data();
    void averageTile();
    void humidityTile_data();
    void humidityTile();
    void voltageTile_data();
    void voltageTile();
    void smokeAndDoorTiles();
    void tilesWithoutController();
    void stripFreesEachPartOnce_data();
    void stripFreesEachPartOnce();

    void fanPanel_data();
    void fanPanel();
    void fanPanelWithoutMonitorCard();
    void powerPanel_data();
    void powerPanel();
    void scannerPowerPanel();
    void panelGuardsAndLanguage();
    void fanSpeedInTheUsersLanguage();
    void channelRowsApartInRussian();
    void panelsKeepNoRecord();
    void panelsFreeEachPartOnce();

    void windingRows();
    void windingCollection();
    void lampPanelShowsNoInventedPanels();
    void lampPanelItemPaint();

    void pageCardIcons();
    void pagePowerSource_data();
    void pagePowerSource();
    void pageFeatures();
    void pageFreesEachWidgetOnce_data();
    void pageFreesEachWidgetOnce();
    void pageOutlivesItsItem();
    void stripStepping();
};

using cabinetfixture::Cabinet;

// What a tile's picture shows: the running animation's file, else the still
// picture's object name.
static QString pictureOf(const ScrollWidgetContent& strip, ScrollWidgetContent::Tile tile)
{
    if (strip.animation(tile)->state() == QMovie::Running)
        return QFileInfo(strip.animation(tile)->fileName()).fileName();
    return strip.tile(tile)->imageLabel()->objectName();
}

// Kept outside the test because a message handler is a plain function pointer: a lambda converts
// to one only without captures, so it cannot reach a local list.
static QStringList g_styleWarnings;

void TestMonitorCabinet::styleSheetParses()
{
    // Qt reports a style sheet it cannot parse through a warning message and not through a return
    // value. The test therefore collects the messages while a label takes on the sheet, and
    // expects none.
    const QString sheet = MonitorHubStyle::readSheet();
    QVERIFY(sheet.contains(QLatin1String("ProgressWarningBar")));
    g_styleWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { g_styleWarnings << message; });
    QLabel label;
    // The object name picks the rule in the sheet. With another name the label would get no
    // picture and the pixel check at the end would fail.
    label.setObjectName(QStringLiteral("TempNormalImage"));
    label.setFixedSize(52, 52);
    label.setStyleSheet(sheet);
    // Polishing applies the sheet at once, without the label being shown. This and the grab have
    // to stay between installing and restoring the handler, or their warnings would be missed.
    label.ensurePolished();
    const QImage picture = label.grab().toImage();
    // Put back before the first check that follows: a failing QVERIFY2 returns from the function
    // at once and would leave the collecting handler in place for the later tests.
    qInstallMessageHandler(previous);
    QVERIFY2(g_styleWarnings.isEmpty(), qPrintable(g_styleWarnings.join(QLatin1Char('\n'))));
    // The still picture comes from the sheet's border image.
    QCOMPARE(QColor(picture.pixel(23, 12)), QColor(140, 208, 73));
}

void TestMonitorCabinet::namedPicturesExist()
{
    // Every picture the sheet or the widgets name, readable as an image.
    QStringList files;
    const QString sheet = MonitorHubStyle::readSheet();
    // The group catches what stands between the quotes and begins with a colon, so
    // url(":/a/b.png") yields ":/a/b.png". A path written without quotes is not found by this
    // pattern.
    QRegularExpression url(QStringLiteral("url\\(\"(:[^\"]+)\"\\)"));
    for (auto match = url.globalMatch(sheet); match.hasNext();)
        files << match.next().captured(1);
    // Guards the loop below against passing on nothing. If the sheet's way of writing its paths
    // changed and the pattern stopped matching, the list would be almost empty and every remaining
    // check would still succeed.
    QVERIFY(files.size() > 30);
    for (const char* gif : {"icon_tempWarning@2x.gif", "icon_humidityWarning@2x.gif", "icon_voltWarning@2x.gif",
                            "icon_voltError@2x.gif", "icon_fogWarning@2x.gif", "icon_doorWarning@2x.gif"})
        files << QStringLiteral(":/resource/image/main/") + QLatin1String(gif);
    files << QStringLiteral(":/Resource/Images/process/wait.gif");
    for (const QString& file : qAsConst(files)) {
        // canRead() looks at the format only, so read() follows to decode the picture as well. For
        // a GIF, at least two frames are asked for, since one frame would stand still in a QMovie.
        QImageReader reader(file);
        QVERIFY2(reader.canRead(), qPrintable(file));
        QVERIFY2(!reader.read().isNull(), qPrintable(file));
        if (file.endsWith(QLatin1String(".gif")))
            QVERIFY2(reader.imageCount() >= 2, qPrintable(file));
    }
}

void TestMonitorCabinet::dialogSizes_data()
{
    QTest::addColumn<bool>("showCancel");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("frameVisible");
    // The height grows by 40, from 100 to 140, to make room for the button. The frame starts at y
    // 100, exactly below the base area, and is 30 high, which leaves 10 px under it; 180 + 70 =
    // 250 leaves the same 10 px at the right.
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
    // The dialog is shown before the frame is checked, because isVisible() is false for any child
    // of a hidden window, whatever the child's own flag says.
    dialog.show();
    dialog.setShowOrHideCancelButtonFormSize(showCancel);
    QCOMPARE(dialog.size(), size);
    QCOMPARE(dialog.buttonFrame()->isVisible(), frameVisible);
    if (showCancel) {
        QCOMPARE(dialog.buttonFrame()->geometry(), QRect(180, 100, 70, 30));
        QCOMPARE(dialog.cancelButton()->geometry(), QRect(0, 0, 70, 30));
        // A second call finds the flag set and changes nothing.
        dialog.resize(300, 140);
        // The width of 300 is the tell-tale: a call that did its work again would bring the dialog
        // back to 260 x 140. The plain resize below then restores the size that the rest of the
        // test starts from.
        dialog.setShowOrHideCancelButtonFormSize(true);
        QCOMPARE(dialog.size(), QSize(300, 140));
        dialog.resize(260, 140);
    }
    // hide() always returns to the base height, so the next show grows again.
    dialog.hide();
    QCOMPARE(dialog.size(), QSize(260, 100));
    QVERIFY(!dialog.isCancelShown());
    // isHidden() reads the frame's own flag. isVisible() would be false here in any case, as the
    // dialog itself is hidden, and so would prove nothing.
    QVERIFY(dialog.buttonFrame()->isHidden());
    dialog.setShowOrHideCancelButtonFormSize(true);
    QCOMPARE(dialog.size(), QSize(260, 140));
    // Shrinking works while the dialog is hidden, too: the call before it set the size to 140 and
    // this one takes it back to 100.
    dialog.setShowOrHideCancelButtonFormSize(false);
    QCOMPARE(dialog.size(), QSize(260, 100));
}

void TestMonitorCabinet::dialogOutlastsEscapeAndClose()
{
    WAIT_DIALOG_OUTLASTS_ESCAPE_AND_CLOSE(Dialog_Processing);
}

void TestMonitorCabinet::dialogValues()
{
    Dialog_Processing dialog;
    QCOMPARE(dialog.processValue(), 0.0);
    dialog.setProcessValue(45, false);
    QCOMPARE(dialog.text(), QStringLiteral("45%"));
    QCOMPARE(dialog.processValue(), 45.0);
    // The number and the text are held apart. With a text the number goes into brackets behind it,
    // without one it stands alone, and both forms store 45 as the value.
    dialog.setProcessValue(45, QStringLiteral("Reading"), false);
    QCOMPARE(dialog.text(), QStringLiteral("Reading (45%)"));
    // The two setters that take a text alone replace the label and leave the number as it was,
    // which is why processValue() still returns 45 after both.
    dialog.setProcessValue(QStringLiteral("Other"), false);
    dialog.setTextLabelValue(QStringLiteral("Still other"), false);
    QCOMPARE(dialog.text(), QStringLiteral("Still other"));
    QCOMPARE(dialog.processValue(), 45.0);
    // The wait animation is the widget kit's and runs while the dialog is shown.
    auto* movie = dialog.findChild<QLabel*>() ? dialog.findChildren<QLabel*>().first()->movie() : nullptr;
    // The movie is taken from the first label that the dialog has as a child. A label created
    // ahead of it in the dialog would be found instead, have no movie, and fail here.
    QVERIFY(movie);
    QCOMPARE(movie->fileName(), QStringLiteral(":/Resource/Images/process/wait.gif"));
    QVERIFY(movie->isValid());
    QCOMPARE(movie->state(), QMovie::NotRunning);
    // show() starts the animation and hide() stops it, so a dialog that is kept for later use does
    // not go on decoding frames while nobody sees it.
    dialog.show();
    QCOMPARE(movie->state(), QMovie::Running);
    dialog.hide();
    QCOMPARE(movie->state(), QMovie::NotRunning);
    QCOMPARE(dialog.cancelButton()->property("class").toString(), QStringLiteral("Active"));
}

void TestMonitorCabinet::dialogCancel_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("emitted");
    // The number is the result of the question that a click on the button raises. Just 1 counts as
    // consent: the value 255 is there to show that testing for anything other than 0 would not be
    // enough.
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
    // The answerer replies in the user's place, so the click returns with the row's number and no
    // one has to press a button. It captures the number by value. The earlier answerer comes back
    // before the comparison, because a failing QCOMPARE leaves the function and would let this one
    // answer in later tests.
    const auto previous = ModalSeam::setDialogAnswerer([answer](QDialog*) { return answer; });
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    ModalSeam::setDialogAnswerer(previous);
    QCOMPARE(cancelled.count(), emitted);
    // The dialog itself neither hides nor stops anything.
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isCancelShown());
}

void TestMonitorCabinet::voltageStatus_data()
{
    QTest::addColumn<double>("volts");
    QTest::addColumn<int>("status");
    // Default thresholds: error below 3.4, warning at or below 3.8 and at or above 5.5.
    QTest::newRow("3.3 error") << 3.3 << int(MonitorRules::VoltageError);
    QTest::newRow("3.4 warning") << 3.4 << int(MonitorRules::VoltageWarning);
    QTest::newRow("3.8 warning") << 3.8 << int(MonitorRules::VoltageWarning);
    QTest::newRow("3.9 normal") << 3.9 << int(MonitorRules::VoltageNormal);
    QTest::newRow("5.5 warning") << 5.5 << int(MonitorRules::VoltageWarning);
}

void TestMonitorCabinet::voltageStatus()
{
    QFETCH(double, volts);
    QFETCH(int, status);
    // The limits are written with the same literals as in the table, so the values lying on a
    // limit are equal as doubles and no rounding blurs the edge. 3.4 is not below 3.4 and so falls
    // to the warning, while 3.3 is an error.
    QCOMPARE(MonitorRules::voltageStatus(volts, 3.4, 3.8, 5.5), status);
}

void TestMonitorCabinet::thresholds_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("warns");
    QTest::addColumn<int>("averageRow");
    QTest::addColumn<bool>("averageRowWarns");
    // A value on the threshold does not warn; it has to be above it. The row's number is cut to a
    // whole one before the comparison, so 66.9 warns as it is, but becomes 66 in the row and does
    // not. At 67.2 the row holds 67 and both warn.
    QTest::newRow("66.0 at the threshold") << 66.0 << false << 66 << false;
    QTest::newRow("66.5 above it") << 66.5 << true << 66 << false;
    // The average as data source warns (66.9 > 66); its row shows 66, which does not.
    QTest::newRow("average 66.9") << 66.9 << true << 66 << false;
    QTest::newRow("67.2") << 67.2 << true << 67 << true;
    // Cutting goes towards zero, so -3.5 becomes -3. Rounding down would give -4.
    QTest::newRow("-3.5 cut towards zero") << -3.5 << false << -3 << false;
}

void TestMonitorCabinet::thresholds()
{
    QFETCH(double, value);
    QFETCH(bool, warns);
    QFETCH(int, averageRow);
    QFETCH(bool, averageRowWarns);
    QCOMPARE(MonitorRules::isAboveThreshold(value, 66.0), warns);
    QCOMPARE(MonitorRules::averageRowValue(value), averageRow);
    QCOMPARE(MonitorRules::isAboveThreshold(MonitorRules::averageRowValue(value), 66.0), averageRowWarns);
    // These checks do not depend on the row and simply repeat with each one. Humidity has a fixed
    // limit of 100, and like the threshold it must be exceeded: 100.0 passes and 100.5 warns.
    QVERIFY(!MonitorRules::humidityTileWarns(100.0));
    QVERIFY(MonitorRules::humidityTileWarns(100.5));
    // Values are written with at most six significant digits and no trailing zeros: 40 has no
    // decimal point, and 1234567 turns to the exponent form, rounded to 1.23457e+06.
    QCOMPARE(MonitorRules::valueText(35.5), QStringLiteral("35.5"));
    QCOMPARE(MonitorRules::valueText(40), QStringLiteral("40"));
    QCOMPARE(MonitorRules::valueText(1234567), QStringLiteral("1.23457e+06"));
}

void TestMonitorCabinet::fanSpeed_data()
{
    QTest::addColumn<int>("velocity");
    QTest::addColumn<int>("pulses");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("hasSpeed");
    QTest::addColumn<int>("rpm");
    QTest::addColumn<int>("kind");
    // The speed is the count divided by the pulses in whole numbers: 2999 / 2 = 1499, which lies
    // below 1500 and warns, while 3000 / 2 = 1500 meets the threshold and is normal. A speed of 0
    // has a kind of its own that is chosen ahead of the warning, although 0 is below the threshold
    // as well.
    QTest::newRow("2999/2 against 1500") << 2999 << 2 << 1500 << true << 1499 << int(MonitorRules::FanWarning);
    QTest::newRow("3000/2 against 1500") << 3000 << 2 << 1500 << true << 1500 << int(MonitorRules::FanNormal);
    QTest::newRow("2400/2") << 2400 << 2 << 1000 << true << 1200 << int(MonitorRules::FanNormal);
    QTest::newRow("900/2") << 900 << 2 << 1000 << true << 450 << int(MonitorRules::FanWarning);
    QTest::newRow("0/2") << 0 << 2 << 1000 << true << 0 << int(MonitorRules::FanNoValue);
    // No speed without pulses: nothing is divided.
    QTest::newRow("pulses 0") << 2400 << 0 << 1000 << false << 0 << -1;
    QTest::newRow("pulses -1") << 2400 << -1 << 1000 << false << 0 << -1;
}

void TestMonitorCabinet::fanSpeed()
{
    QFETCH(int, velocity);
    QFETCH(int, pulses);
    QFETCH(int, threshold);
    QFETCH(bool, hasSpeed);
    QFETCH(int, rpm);
    QFETCH(int, kind);
    int speed = 0;
    QCOMPARE(MonitorRules::fanSpeed(velocity, pulses, &speed), hasSpeed);
    // Without a speed neither the output nor the kind is looked at; the 0 and -1 in those rows
    // just fill the columns. Callers have to check the return value in the same way before they
    // use the speed.
    if (hasSpeed) {
        QCOMPARE(speed, rpm);
        QCOMPARE(MonitorRules::fanKind(speed, threshold), kind);
    }
}

void TestMonitorCabinet::powerKind_data()
{
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("errorValue");
    QTest::addColumn<int>("kind");
    // A supply is in error below E, so a value equal to E is not. Both warning limits belong to
    // the warning range, and a reading of 0 counts as no value even though it is below E, so that
    // case has to be decided before the error.
    QTest::newRow("at E") << 3.4 << 3.4 << int(MonitorRules::PowerWarning);
    QTest::newRow("at Wmin") << 3.8 << 3.4 << int(MonitorRules::PowerWarning);
    QTest::newRow("at Wmax") << 5.5 << 3.4 << int(MonitorRules::PowerWarning);
    QTest::newRow("between") << 5.0 << 3.4 << int(MonitorRules::PowerNormal);
    QTest::newRow("0 below E") << 0.0 << 3.4 << int(MonitorRules::PowerNoValue);
    QTest::newRow("4.5 below E 4.6") << 4.5 << 4.6 << int(MonitorRules::PowerError);
    QTest::newRow("E exactly is no error") << 4.6 << 4.6 << int(MonitorRules::PowerNormal);
}

void TestMonitorCabinet::powerKind()
{
    QFETCH(double, volts);
    QFETCH(double, errorValue);
    QFETCH(int, kind);
    // The lower warning limit follows from E. For E = 3.4 it is max(3.8, 2.4) = 3.8, so 3.4 itself
    // warns. For E = 4.6 it is max(3.8, 3.6) = 3.8, so 4.6 is already above it and normal, while
    // 4.5 is below E and an error.
    QCOMPARE(MonitorRules::powerKind(volts, errorValue, qMax(3.8, errorValue - 1), 5.5), kind);
}

void TestMonitorCabinet::blinkClasses_data()
{
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("on");
    // The number of a kind has a meaning only together with its member: 2 is "no value" for a fan,
    // an error for a power supply and a fault for a receiving card. The off and on columns are the
    // classes of the two blink phases, and equal entries mean a steady bar.
    QTest::newRow("fan normal") << int(MonitorRules::FanMember) << 0 << "ProgressNormalBar" << "ProgressNormalBar";
    QTest::newRow("fan warning") << int(MonitorRules::FanMember) << 1 << "ProgressNormalBar" << "ProgressWarningBar";
    // NormalValueProgressBar, ProgressNormalBar and NormalProgressBar are three different classes
    // despite their likeness. They are compared letter by letter, so swapping two of them fails
    // here.
    QTest::newRow("fan no value") << int(MonitorRules::FanMember) << 2 << "NormalValueProgressBar"
                                  << "NoValueProgressBar";
    QTest::newRow("power warning") << int(MonitorRules::PowerMember) << 1 << "ProgressNormalBar"
                                   << "ProgressWarningBar";
    QTest::newRow("power error") << int(MonitorRules::PowerMember) << 2 << "ProgressNormalBar" << "ProgressErrorBar";
    QTest::newRow("power no value") << int(MonitorRules::PowerMember) << 3 << "NormalValueProgressBar"
                                    << "NoValueVoltProgressBar";
    QTest::newRow("receiving card fault") << int(MonitorRules::ScannerPowerMember) << 2 << "NormalProgressBar"
                                          << "NoValueVoltProgressBar";
    QTest::newRow("receiving card normal") << int(MonitorRules::ScannerPowerMember) << 0
                                           << "NormalValueProgressBar" << "NormalValueProgressBar";
    // A kind the rules do not know gets an empty class in both phases, and therefore does not
    // blink.
    QTest::newRow("receiving card other") << int(MonitorRules::ScannerPowerMember) << -1 << "" << "";
}

void TestMonitorCabinet::blinkClasses()
{
    QFETCH(int, member);
    QFETCH(int, kind);
    QFETCH(QString, off);
    QFETCH(QString, on);
    QCOMPARE(MonitorRules::blinkClass(MonitorRules::Member(member), kind, false), off);
    QCOMPARE(MonitorRules::blinkClass(MonitorRules::Member(member), kind, true), on);
    // Ties the two functions together: a kind blinks exactly if its two phases have different
    // classes. Someone adding a kind to one function must keep the other in step.
    QCOMPARE(MonitorRules::kindBlinks(MonitorRules::Member(member), kind), off != on);
}

// The callers' fill protocol: count 10, the hint, nine setters, the separator.
static void fillToolTip(CabinetsItemToolTipWidget& tip, const QStringList& texts, bool hint)
{
    // The count starts at the full ten, for the hint and nine lines, and each line with an empty
    // text takes one away: a fill with no texts ends at 1. It has to be set anew for each fill, or
    // the lines missing last time would be taken off again.
    tip.setRowCount(10);
    tip.setTipVisible(hint);
    // value() returns an empty string past the end of the list, so a short list means that the
    // remaining lines are empty. The order of the texts is the order of the panel's lines.
    tip.setConnectText(texts.value(0));
    tip.setTemperatureText(texts.value(1));
    tip.setHumidityText(texts.value(2));
    tip.setVoltageText(texts.value(3));
    tip.setFanText(texts.value(4));
    tip.setPowerText(texts.value(5));
    tip.setDoorText(texts.value(6));
    tip.setSmokeText(texts.value(7));
    tip.setCableText(texts.value(8));
    tip.setLineVisible(true);
}

void TestMonitorCabinet::cabinetToolTipHeights_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("rows");
    // The height is 23 px for each row and 23 px more: 1 row gives 46, 2 rows give 69 and 10 rows
    // give 253.
    QTest::newRow("hint only") << QStringList() << 46 << 1;
    QTest::newRow("one line") << QStringList{QString(), QStringLiteral("70°C")} << 69 << 2;
    QStringList all;
    for (int i = 0; i < 9; ++i)
        all << QStringLiteral("x");
    QTest::newRow("all nine") << all << 253 << 10;
}

void TestMonitorCabinet::cabinetToolTipHeights()
{
    QFETCH(QStringList, texts);
    QFETCH(int, height);
    QFETCH(int, rows);
    // The rule is checked by itself first and then through a filled panel, so a failure shows
    // whether the formula or the counting of rows has gone astray.
    QCOMPARE(MonitorRules::toolTipHeight(rows), height);
    CabinetsItemToolTipWidget tip(nullptr);
    fillToolTip(tip, texts, true);
    QCOMPARE(tip.getRowCount(), rows);
    QCOMPARE(tip.height(), height);
    QVERIFY(tip.width() >= 110);
    QCOMPARE(tip.titleLabel(CabinetsItemToolTipWidget::Cable)->text(), QStringLiteral("排线: "));
    // A line disappears by its text alone: each value label must be hidden exactly where the list
    // has no text for it.
    for (int line = 0; line < CabinetsItemToolTipWidget::LineCount; ++line)
        QCOMPARE(tip.valueLabel(CabinetsItemToolTipWidget::Line(line))->isHidden(), texts.value(line).isEmpty());
}

void TestMonitorCabinet::cabinetToolTipWidths()
{
    // The connection line needs its text width plus 8, but at least the minimum: 90 + 8 = 98 stays
    // at 110, and 103 + 8 = 111 goes over it.
    QCOMPARE(MonitorRules::toolTipConnectWidth(90, 110), 110);
    QCOMPARE(MonitorRules::toolTipConnectWidth(103, 110), 111);
    // A later line takes the largest of its text width plus 8, the minimum and the width passed as
    // third argument: 102 + 8 = 110 just fits, 200 + 8 = 208 widens, and for a text of 10 the 130
    // passed in wins.
    QCOMPARE(MonitorRules::toolTipLineWidth(50, 110, 90), 110);
    QCOMPARE(MonitorRules::toolTipLineWidth(102, 110, 90), 110);
    QCOMPARE(MonitorRules::toolTipLineWidth(200, 110, 90), 208);
    QCOMPARE(MonitorRules::toolTipLineWidth(10, 110, 130), 130);

    CabinetsItemToolTipWidget tip(nullptr);
    // Sixty wide letters go beyond 110 px in any usual font. The test asks for "more than 110" and
    // not for a number, since the exact width depends on the fonts of the machine.
    const QString longText(60, QLatin1Char('W'));
    fillToolTip(tip, {longText}, true);
    const int wide = tip.width();
    QVERIFY(wide > 110);
    QCOMPARE(tip.panelWidth(), wide);
    // The kept width holds for later fills with short texts.
    fillToolTip(tip, {QStringLiteral("1-1-1")}, true);
    QCOMPARE(tip.width(), wide);
    // A long temperature widens the panel for the rest of that fill: a
    // shorter line after it must not cut it off. The next fill starts anew.
    CabinetsItemToolTipWidget other(nullptr);
    // This panel is filled by hand and stopped after the temperature, so that its width can be
    // read between two lines of one fill. fillToolTip() would run through to the end.
    other.setRowCount(10);
    other.setConnectText(QStringLiteral("1-1-1"));
    other.setTemperatureText(longText);
    const int widened = other.width();
    QVERIFY(widened > 110);
    QVERIFY(widened >= other.valueLabel(CabinetsItemToolTipWidget::Temperature)->sizeHint().width()
                           + other.titleLabel(CabinetsItemToolTipWidget::Temperature)->sizeHint().width() + 16);
    other.setHumidityText(QStringLiteral("1%"));
    QCOMPARE(other.width(), widened);
    fillToolTip(other, {QStringLiteral("1-1-1"), QStringLiteral("1%")}, true);
    // With short texts in all lines the width comes back to what the panel now calculates, and 110
    // remains the floor. The wide temperature of the earlier fill has left no trace.
    QCOMPARE(other.width(), qMax(110, other.calcTipWidth()));
    QVERIFY(other.width() >= other.calcTipWidth());
}

void TestMonitorCabinet::tileToolTipRows()
{
    QWidget window;
    // The window is the parent and deletes the panel, so the test must not do it as well.
    auto* tip = new ScrollWidgetItemToolTip(&window);
    QCOMPARE(tip->size(), QSize(200, 210));
    QCOMPARE(tip->objectName(), QStringLiteral("LineChartWidget"));
    QVERIFY(!tip->styleSheet().isEmpty());
    window.resize(400, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    tip->show();
    // Taken before any row is hidden: it is the place that the first remaining row has to move up
    // to.
    const int firstTop = tip->scannerNameLabel()->geometry().top();
    tip->setRowVisible(tip->scannerNameLabel(), false);
    tip->setRowVisible(tip->hubNameLabel(), false);
    // Hiding a row only posts a request for a new layout. Without handling the events here, the
    // labels would still have their old positions and the next comparison would fail. The panel's
    // own size stays at 200 x 210 however many rows it shows.
    QApplication::processEvents();
    // The remaining rows stack from the top without a gap.
    QCOMPARE(tip->monitorCardNameLabel()->geometry().top(), firstTop);
    QCOMPARE(tip->size(), QSize(200, 210));
    QVERIFY(!tip->isRowShown(tip->hubNameLabel()));
    QVERIFY(tip->isRowShown(tip->averageNameLabel()));
    QVERIFY(tip->averageBar()->isTextVisible() == false);
    QCOMPARE(tip->averageBar()->height(), 15);
}

void TestMonitorCabinet::temperatureTile_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("barClass");
    QTest::addColumn<int>("bar");
    // The text keeps the decimals while the bar takes a whole number cut towards zero, so 66.5
    // shows "66.5°C" with the bar at 66, and -3.5 puts the bar at -3.
    QTest::newRow("66.0 at the threshold") << 66.0 << true << "66°C" << "TempNormalImage" << "ProgressNormalBar" << 66;
    QTest::newRow("66.5 above") << 66.5 << true << "66.5°C" << "icon_tempWarning@2x.gif" << "ProgressWarningBar"
                                << 66;
    QTest::newRow("35.5") << 35.5 << true << "35.5°C" << "TempNormalImage" << "ProgressNormalBar" << 35;
    QTest::newRow("-3.5") << -3.5 << true << "-3.5°C" << "TempNormalImage" << "ProgressNormalBar" << -3;
    // Validity is looked at before the value: the 20.0 is well under the threshold, yet the tile
    // warns and shows "N/A". The bar goes to -19, the lower end of its range, so it is empty.
    QTest::newRow("invalid") << 20.0 << false << "N/A" << "icon_tempWarning@2x.gif" << "ProgressWarningBar" << -19;
}

void TestMonitorCabinet::temperatureTile()
{
    QFETCH(double, value);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    QFETCH(QString, picture);
    QFETCH(QString, barClass);
    QFETCH(int, bar);
    Cabinet cabinet;
    Cabinet::setTemperature(cabinet.scanner(), value, valid);
    ScrollWidgetContent strip(&cabinet.controller, nullptr);
    strip.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    ScrollWidgetContentItem* tile = strip.tile(ScrollWidgetContent::TemperatureTile);
    QCOMPARE(tile->valueLabel()->text(), text);
    QCOMPARE(pictureOf(strip, ScrollWidgetContent::TemperatureTile), picture);
    ScrollWidgetItemToolTip* tip = tile->itemToolTip();
    QCOMPARE(tip->scannerValueLabel()->text(), text);
    QCOMPARE(tip->scannerBar()->property("class").toString(), barClass);
    QCOMPARE(tip->scannerBar()->value(), bar);
    QCOMPARE(tip->scannerBar()->minimum(), -19);
    QCOMPARE(tip->scannerBar()->maximum(), 79);
    QVERIFY(!tip->isRowShown(tip->monitorCardNameLabel()));
    QVERIFY(tile->isToolTipEnabled());
    // Without the hub and lamp panel rows the panel has nothing to add.
    cabinet.setSwitch(1013, false);
    cabinet.setSwitch(1014, false);
    strip.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QVERIFY(!tile->isToolTipEnabled());
}

void TestMonitorCabinet::averageTile_data()
{
    QTest::addColumn<double>("scanner");
    QTest::addColumn<double>("monitorCard");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("tileText");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("rowClass");
    // Both cards hold 66.9, so their average is 66.9 as well. The tile compares this number and
    // warns; the panel's row cuts it to 66 first and stays normal. The tile and its own row may
    // therefore differ, and that is intended here.
    QTest::newRow("average 66.9") << 66.9 << 66.9 << true << "66.9°C" << "icon_tempWarning@2x.gif" << "66°C"
                                  << "ProgressNormalBar";
    // The two cards have different values, 40 and 60, so the 50 can only be their average and not
    // the reading of either.
    QTest::newRow("average 50") << 40.0 << 60.0 << true << "50°C" << "TempNormalImage" << "50°C"
                                << "ProgressNormalBar";
    // No card has a valid value: the controller's average is 0 then, which
    // is no temperature.
    QTest::newRow("no valid card") << 10.0 << 10.0 << false << "N/A" << "icon_tempWarning@2x.gif" << "N/A"
                                   << "ProgressWarningBar";
}

void TestMonitorCabinet::averageTile()
{
    QFETCH(double, scanner);
    QFETCH(double, monitorCard);
    QFETCH(bool, valid);
    QFETCH(QString, tileText);
    QFETCH(QString, picture);
    QFETCH(QString, rowText);
    QFETCH(QString, rowClass);
    Cabinet cabinet;
    cabinet.setSwitch(1013, false);
    cabinet.setSwitch(1014, false);
    // The data source selects what the tile shows. It is read on each fill, so it must be set
    // before setCabinetData().
    cabinet.screen()->getTempretureConfigInfo()->setDataSource(sourceAverage);
    Cabinet::setTemperature(cabinet.scanner(), scanner, valid);
    Cabinet::setTemperature(cabinet.monitorCard(), monitorCard, valid);
    ScrollWidgetContent strip(&cabinet.controller, nullptr);
    strip.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    ScrollWidgetContentItem* tile = strip.tile(ScrollWidgetContent::TemperatureTile);
    QCOMPARE(tile->valueLabel()->text(), tileText);
    QCOMPARE(pictureOf(strip, ScrollWidgetContent::TemperatureTile), picture);
    QCOMPARE(tile->itemToolTip()->averageValueLabel()->text(), rowText);
    QCOMPARE(tile->itemToolTip()->averageBar()->property("class").toString(), rowClass);
    // Humidity over the same cards: no valid card is no humidity either.
    Cabinet::setHumidity(cabinet.monitorCard(), 55, valid);
    // Humidity has a data source of its own, separate from that of the temperature. The strip is
    // filled once more because the change alone does not reach the tile.
    cabinet.screen()->getHumidityConfigInfo()->setDataSource(sourceAverage);
    strip.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QCOMPARE(strip.tile(ScrollWidgetContent::HumidityTile)->valueLabel()->text(),
             valid ? QStringLiteral("55%") : QStringLiteral("N/A"));
}

void TestMonitorCabinet::humidityTile_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("rowClass");
    // The tile's limit is 100 %; the rows follow the threshold (90 here).
    QTest::newRow("100") << 100.0 << true << "HumNormalImage" << "ProgressWarningBar";
    QTest::newRow("100.5") << 100.5 << true << "icon_humidityWarning@2x.gif" << "ProgressWarningBar";
    QTest::newRow("80") << 80.0 << true << "HumNormalImage" << "ProgressNormalBar";
    // An invalid humidity keeps the tile's normal picture although the stored 120 is above 100;
    // the text turns to "N/A" and the row warns. The temperature tile is different: there an
    // invalid value starts the warning animation.
    QTest::newRow("invalid") << 120.0 << false << "HumNormalImage" << "ProgressWarningBar";
}

void TestMonitorCabinet::humidityTile()
{
    QFETCH(double, value);
    QFETCH(bool, valid);
    QFETCH(QString, picture);
    QFETCH(QString, rowClass);
    Cabinet cabinet;
    cabinet.screen()->getHumidityConfigInfo()->setThresholdVal(90);
    Cabinet::setHumidity(cabinet.monitorCard(), value, valid);
    ScrollWidgetContent strip(&cabinet.controller, nullptr);
    strip.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    ScrollWidgetContentItem* tile = strip.tile(ScrollWidgetContent::HumidityTile);
    QCOMPARE(pictureOf(strip, ScrollWidgetContent::HumidityTile), picture);
    QCOMPARE(tile->valueLabel()->text(), valid ? MonitorRules::valueText(value) + QStringLiteral("%")
                                               : QStringLiteral("N/A"));
    ScrollWidgetItemToolTip* tip = tile->itemToolTip();
    // The receiving card's row is left out of the humidity panel and the monitor card's row takes
    // its place, which is why the class is read from the monitor card's bar.
    QVERIFY(!tip->isRowShown(tip->scannerNameLabel()));
    QVERIFY(tip->isRowShown(tip->monitorCardNameLabel()));
    QCOMPARE(tip->monitorCardBar()->property("class").toString(), rowClass);
    QVERIFY(tile->isToolTipEnabled());
}

void TestMonitorCabinet::voltageTile_data()
{
    QTest::addColumn<double>("volts");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("rowClass");
    // Tile and row follow the same status, so picture and class change together at each limit:
    // error at 3.3, warning from 3.4 up to 3.8, normal at 3.9 and warning again at 5.5.
    QTest::newRow("3.3") << 3.3 << true << "icon_voltError@2x.gif" << "ProgressErrorBar";
    QTest::newRow("3.4") << 3.4 << true << "icon_voltWarning@2x.gif" << "ProgressWarningBar";
    QTest::newRow("3.8") << 3.8 << true << "icon_voltWarning@2x.gif" << "ProgressWarningBar";
    QTest::newRow("3.9") << 3.9 << true << "VolNormalImage" << "ProgressNormalBar";
    QTest::newRow("5.5") << 5.5 << true << "icon_voltWarning@2x.gif" << "ProgressWarningBar";
    // The 5.0 would be normal if it were valid. An invalid voltage is treated as an error and not
    // as a warning, unlike an invalid temperature.
    QTest::newRow("invalid") << 5.0 << false << "icon_voltError@2x.gif" << "ProgressErrorBar";
}

void TestMonitorCabinet::voltageTile()
{
    QFETCH(double, volts);
    QFETCH(bool, valid);
    QFETCH(QString, picture);
    QFETCH(QString, rowClass);
    Cabinet cabinet;
    Cabinet::setVoltage(cabinet.scanner(), volts, valid);
    ScrollWidgetContent strip(&cabinet.controller, nullptr);
    strip.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QCOMPARE(pictureOf(strip, ScrollWidgetContent::VoltageTile), picture);
    ScrollWidgetItemToolTip* tip = strip.tile(ScrollWidgetContent::VoltageTile)->itemToolTip();
    QCOMPARE(tip->scannerBar()->property("class").toString(), rowClass);
    QCOMPARE(tip->scannerBar()->maximum(), 12);
    QVERIFY(!tip->isRowShown(tip->averageNameLabel()));
    // A tile on the average is never touched, not even hidden.
    cabinet.screen()->getVoltageConfigInfo()->setDataSource(sourceAverage);
    // The switch is turned off to make the check tell something: with the average as source the
    // tile has to stay visible regardless, and to keep the picture from the fill before.
    cabinet.setSwitch(1004, false);
    strip.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QVERIFY(!strip.tile(ScrollWidgetContent::VoltageTile)->isHidden());
    QCOMPARE(pictureOf(strip, ScrollWidgetContent::VoltageTile), picture);
}

void TestMonitorCabinet::smokeAndDoorTiles()
{
    Cabinet cabinet;
    ScrollWidgetContent strip(&cabinet.controller, nullptr);
    // The steps below share one cabinet and one strip, and each starts from the state the last one
    // left. Moving or removing a step changes what the later ones see.
    ScrollWidgetContentItem* smoke = strip.tile(ScrollWidgetContent::SmokeTile);
    ScrollWidgetContentItem* door = strip.tile(ScrollWidgetContent::DoorTile);
    QVERIFY(!smoke->isToolTipEnabled());
    QVERIFY(!door->isToolTipEnabled());
    strip.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QCOMPARE(smoke->valueLabel()->text(), QStringLiteral("正常"));
    QCOMPARE(door->valueLabel()->text(), QStringLiteral("关闭"));
    QCOMPARE(pictureOf(strip, ScrollWidgetContent::DoorTile), QStringLiteral("DoorNormalImage"));
    // Open door, invalid smoke record: alarm and open, both animated.
    cabinet.monitorCard()->getGateModelData()->setStatusGate(true);
    cabinet.monitorCard()->getSmokeModelData()->setIsValid(false);
    strip.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QCOMPARE(smoke->valueLabel()->text(), QStringLiteral("告警"));
    QCOMPARE(pictureOf(strip, ScrollWidgetContent::SmokeTile), QStringLiteral("icon_fogWarning@2x.gif"));
    QCOMPARE(door->valueLabel()->text(), QStringLiteral("开启"));
    QCOMPARE(pictureOf(strip, ScrollWidgetContent::DoorTile), QStringLiteral("icon_doorWarning@2x.gif"));
    // Door status not collected: disabled, with the open-door picture.
    cabinet.screen()->setIsCollectGateStatus(false);
    strip.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QVERIFY(!door->isEnabled());
    QCOMPARE(pictureOf(strip, ScrollWidgetContent::DoorTile), QStringLiteral("DoorOpenDisableImage"));
    // No monitor card: "N/A"; smoke switched off hides its tile.
    cabinet.screen()->setIsCollectGateStatus(true);
    cabinet.cabinetConfig()->getMonitorCardConfigInfo()->setMonitorCardCount(0);
    cabinet.setSwitch(1001, false);
    strip.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QCOMPARE(door->valueLabel()->text(), QStringLiteral("N/A"));
    QCOMPARE(pictureOf(strip, ScrollWidgetContent::DoorTile), QStringLiteral("DoorNormalImage"));
    QVERIFY(smoke->isHidden());
    // A language change keeps "N/A": it names no state.
    strip.updateLanguage();
    QCOMPARE(door->valueLabel()->text(), QStringLiteral("N/A"));
}

void TestMonitorCabinet::tilesWithoutController()
{
    Cabinet cabinet;
    // With no controller the strip cannot look up the screen, so the fill must stop early and
    // leave the tiles as they were built, all on "N/A".
    ScrollWidgetContent strip(nullptr, nullptr);
    strip.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    for (int tile = 0; tile < ScrollWidgetContent::TileCount; ++tile)
        QCOMPARE(strip.tile(ScrollWidgetContent::Tile(tile))->valueLabel()->text(), QStringLiteral("N/A"));
    // An unknown screen changes nothing either.
    ScrollWidgetContent other(&cabinet.controller, nullptr);
    other.setCabinetData(QStringLiteral("no such screen"), cabinet.item.get());
    QCOMPARE(other.tile(ScrollWidgetContent::TemperatureTile)->valueLabel()->text(), QStringLiteral("N/A"));
    QCOMPARE(pictureOf(other, ScrollWidgetContent::TemperatureTile), QStringLiteral("TempNormalImage"));
    // The strip's width is five tiles of 265 px each: 5 x 265 = 1325.
    QCOMPARE(other.width(), 1325);
}

void TestMonitorCabinet::stripFreesEachPartOnce_data()
{
    QTest::addColumn<bool>("released");
    // Both ways to the end are tried: releaseWidgets() and then delete, or delete alone. The parts
    // must be gone once in either case, so the destructor has to cope with parts that were
    // released earlier.
    QTest::newRow("released first") << true;
    QTest::newRow("deleted in its tree") << false;
}

void TestMonitorCabinet::stripFreesEachPartOnce()
{
    QFETCH(bool, released);
    QWidget page;
    auto* strip = new ScrollWidgetContent(nullptr, &page);
    int destroyed = 0;
    for (int tile = 0; tile < ScrollWidgetContent::TileCount; ++tile) {
        ScrollWidgetContentItem* item = strip->tile(ScrollWidgetContent::Tile(tile));
        // The counter is a local that the lambda holds by reference. That works because the strip
        // is deleted before the function returns, so no signal can arrive later.
        for (QObject* part : QList<QObject*>{item, item->titleLabel(), item->imageLabel(), item->valueLabel()})
            connect(part, &QObject::destroyed, this, [&destroyed] { ++destroyed; });
    }
    if (released)
        strip->releaseWidgets();
    delete strip;
    // Five tiles with four objects each, the tile and its three labels, make 20. A part left alive
    // lowers the number and a part freed twice would raise it or crash.
    QCOMPARE(destroyed, 20);
}

// The classes of the panel's bars after each of n ticks.
static QList<QStringList> ticks(MonitorChannelPanel& panel, int rows, int n)
{
    // The slot is called directly in place of waiting for the timer. No events are handled between
    // the calls, so the real timer cannot slip in a tick of its own and the phases stay countable.
    // The first entry is the off phase, the second the on phase, if the panel was just filled.
    QList<QStringList> out;
    for (int t = 0; t < n; ++t) {
        panel.slot_warningTimeOut();
        QStringList classes;
        for (int i = 0; i < rows; ++i)
            classes << panel.rows().at(i)->progressBar()->property("class").toString();
        out << classes;
    }
    return out;
}

void TestMonitorCabinet::fanPanel_data()
{
    QTest::addColumn<bool>("fans");
    QTest::addColumn<bool>("monitorCards");
    QTest::addColumn<bool>("collect");
    QTest::newRow("collected") << true << true << true;
    QTest::newRow("not collected") << false << true << false;
    // A saved configuration's defaults: fans on, the monitor cards they are
    // read from off; the configuration page shows the fan row off.
    QTest::newRow("screen without monitor cards") << true << false << false;
}

void TestMonitorCabinet::fanPanel()
{
    QFETCH(bool, fans);
    QFETCH(bool, monitorCards);
    QFETCH(bool, collect);
    Cabinet cabinet;
    // With 2 pulses the three counts give 1200, 450 and 0 turns. Against the threshold of 1000
    // that is one normal fan, one warning and one without a value, so each kind of fan occurs
    // once.
    cabinet.setFans({2400, 900, 0}, 2);
    cabinet.screen()->setThresholdPaulsNum(1000);
    cabinet.screen()->setIsCollectFan(fans);
    cabinet.screen()->setIsCollectMonitorCardInfo(monitorCards);
    FanMonitorWidget panel(&cabinet.controller, nullptr);
    QCOMPARE(panel.rows().size(), 8);
    panel.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    QVERIFY(panel.blinkTimer()->isActive());
    QCOMPARE(panel.blinkTimer()->interval(), 500);
    // Fans count as collected when both settings are on, because the fan values come through the
    // monitor card. One of them switched off greys the panel.
    QCOMPARE(panel.isEnabled(), collect);
    const QStringList texts{QStringLiteral("1200 转/分"), QStringLiteral("450 转/分"), QStringLiteral("0 转/分")};
    for (int i = 0; i < 8; ++i) {
        // The panel builds eight rows once and hides those it has no fan for; they are not created
        // or deleted with the data.
        QCOMPARE(panel.rows().at(i)->isHidden(), i >= 3);
        if (i < 3) {
            QCOMPARE(panel.rows().at(i)->valueLabel()->text(), texts[i]);
            QCOMPARE(panel.rows().at(i)->progressBar()->value(), QList<int>({1200, 450, 0})[i]);
        }
    }
    if (!collect) {
        // Without collection the texts and bar values are still filled in, as checked above, but
        // no bar is registered for blinking and the disabled class outlasts a tick.
        QVERIFY(panel.blinkKinds().isEmpty());
        QCOMPARE(ticks(panel, 3, 1).first(),
                 QStringList({"ProgressDisableBar", "ProgressDisableBar", "ProgressDisableBar"}));
        return;
    }
    QCOMPARE(panel.blinkKinds().size(), 3);
    QCOMPARE(panel.blinkKinds().value(panel.rows().at(0)->progressBar()), 0);
    QCOMPARE(panel.blinkKinds().value(panel.rows().at(1)->progressBar()), 1);
    QCOMPARE(panel.blinkKinds().value(panel.rows().at(2)->progressBar()), 2);
    // Three ticks cover off, on and off again. The normal fan keeps one class throughout; the
    // other two change in step, as a single phase serves the whole panel.
    const QList<QStringList> seen = ticks(panel, 3, 3);
    QCOMPARE(seen[0], QStringList({"ProgressNormalBar", "ProgressNormalBar", "NormalValueProgressBar"}));
    QCOMPARE(seen[1], QStringList({"ProgressNormalBar", "ProgressWarningBar", "NoValueProgressBar"}));
    QCOMPARE(seen[2], seen[0]);
    // A new refresh starts the blink again from its off phase.
    ticks(panel, 3, 1);
    panel.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    QCOMPARE(ticks(panel, 3, 1).first(), seen[0]);
}

void TestMonitorCabinet::fanPanelWithoutMonitorCard()
{
    Cabinet cabinet;
    cabinet.setFans({2400, 900, 0}, 2);
    cabinet.cabinetConfig()->getMonitorCardConfigInfo()->setMonitorCardCount(0);
    FanMonitorWidget panel(&cabinet.controller, nullptr);
    panel.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    for (int i = 0; i < 3; ++i) {
        // With no monitor card the texts become "N/A" and the bars 0, although the fan records are
        // still there.
        QCOMPARE(panel.rows().at(i)->valueLabel()->text(), QStringLiteral("N/A"));
        QCOMPARE(panel.rows().at(i)->progressBar()->value(), 0);
    }
    // The valid records are still classified and blink.
    QCOMPARE(panel.blinkKinds().size(), 3);
    // Index 1 is the second tick and so the on phase, the one in which the three kinds can be told
    // apart.
    QCOMPARE(ticks(panel, 3, 2)[1], QStringList({"ProgressNormalBar", "ProgressWarningBar", "NoValueProgressBar"}));
}

void TestMonitorCabinet::powerPanel_data()
{
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("errorValue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("on");
    // Thresholds Wmin 4.6 (at or above E), Wmax 5.5.
    QTest::newRow("at E") << 4.6 << 4.6 << "4.6V" << 4 << "ProgressNormalBar" << "ProgressWarningBar";
    QTest::newRow("at Wmax") << 5.5 << 4.6 << "5.5V" << 5 << "ProgressNormalBar" << "ProgressWarningBar";
    QTest::newRow("between") << 5.12 << 4.6 << "5.12V" << 5 << "ProgressNormalBar" << "ProgressNormalBar";
    QTest::newRow("0") << 0.0 << 4.6 << "0V" << 0 << "NormalValueProgressBar" << "NoValueVoltProgressBar";
    QTest::newRow("4.5 below E 4.6") << 4.5 << 4.6 << "4.5V" << 4 << "ProgressNormalBar" << "ProgressErrorBar";
}

void TestMonitorCabinet::powerPanel()
{
    QFETCH(double, volts);
    QFETCH(double, errorValue);
    QFETCH(QString, text);
    QFETCH(int, bar);
    QFETCH(QString, off);
    QFETCH(QString, on);
    Cabinet cabinet;
    VoltageConfigInfo* supplies = cabinet.cabinetConfig()->getVoltageExConfigInfo();
    // The three limits are stored with the cabinet's supply settings and are set before the fill,
    // since the panel sorts the voltages into kinds at that moment.
    supplies->setThresholdErrorValue(errorValue);
    supplies->setThresholdWarningValMin(4.6);
    supplies->setThresholdWarningValMax(5.5);
    cabinet.setSupplies(cabinet.monitorCard(), {volts});
    PowerMonitorWidget panel(&cabinet.controller, nullptr);
    panel.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    ProgressBarItem* row = panel.rows().first();
    QCOMPARE(row->valueLabel()->text(), text);
    QCOMPARE(row->progressBar()->value(), bar);
    QCOMPARE(row->progressBar()->maximum(), 12);
    // The label's class stays the normal one in all rows, the error included: the state is shown
    // by the bar alone.
    QCOMPARE(row->valueLabel()->property("class").toString(), QStringLiteral("valueLabelNormal"));
    const QList<QStringList> seen = ticks(panel, 1, 2);
    QCOMPARE(seen[0].first(), off);
    QCOMPARE(seen[1].first(), on);
}

void TestMonitorCabinet::scannerPowerPanel()
{
    Cabinet cabinet;
    // All four supplies have 5 volts and differ only in the second list, where the second entry is
    // set. So it is this flag, not the voltage, that makes a supply of the receiving card blink.
    cabinet.setSupplies(cabinet.scanner(), {5, 5, 5, 5}, {0, 1, 0, 0});
    PowerScannerCardWidget panel(&cabinet.controller, nullptr);
    QCOMPARE(panel.rows().size(), 4);
    QVERIFY(panel.rows().first()->valueLabel()->isHidden());
    panel.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    const QList<QStringList> seen = ticks(panel, 4, 2);
    QCOMPARE(seen[0], QStringList({"NormalValueProgressBar", "NormalProgressBar", "NormalValueProgressBar",
                                   "NormalValueProgressBar"}));
    QCOMPARE(seen[1], QStringList({"NormalValueProgressBar", "NoValueVoltProgressBar", "NormalValueProgressBar",
                                   "NormalValueProgressBar"}));
    // The receiving card's panel shows a state and no amount: its value labels are hidden and the
    // bars remain at 0, with the class carrying the information.
    for (ProgressBarItem* row : panel.rows())
        QCOMPARE(row->progressBar()->value(), 0);
}

void TestMonitorCabinet::panelGuardsAndLanguage()
{
    Cabinet cabinet;
    cabinet.setFans({2400, 900}, 2);
    FanMonitorWidget panel(&cabinet.controller, nullptr);
    panel.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    QVERIFY(panel.blinkTimer()->isActive());
    // A refresh that stops at a guard leaves the rows and stops the blinking.
    CabinetBaseItem empty(nullptr);
    panel.updateMonitorData(cabinetfixture::ScreenName, &empty);
    QVERIFY(!panel.blinkTimer()->isActive());
    QVERIFY(panel.blinkKinds().isEmpty());
    QCOMPARE(panel.rows().at(0)->valueLabel()->text(), QStringLiteral("1200 转/分"));
    panel.updateMonitorData(QStringLiteral("no such screen"), cabinet.item.get());
    QVERIFY(!panel.blinkTimer()->isActive());
    QCOMPARE(panel.titleLabel()->text(), QStringLiteral("风扇监控"));
    QCOMPARE(panel.rows().at(0)->nameLabel()->text(), QStringLiteral("第一路"));
}

// The fan rows of a French program: the speed in French, also when the
// language changes while the panel is open.
void TestMonitorCabinet::fanSpeedInTheUsersLanguage()
{
    Cabinet cabinet;
    cabinet.setFans({2400, 900}, 2);
    gallery::Language french;
    QVERIFY(french.install(QStringLiteral("fr")));
    FanMonitorWidget panel(&cabinet.controller, nullptr);
    // updateLanguage() renews the fixed texts, while the speeds are put together when the data is
    // filled in. Both calls are needed, here and after the second change, before the rows are
    // wholly in the new language.
    panel.updateLanguage();
    panel.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    QCOMPARE(panel.rows().at(0)->valueLabel()->text(), QStringLiteral("1200 tr/min"));
    QCOMPARE(panel.rows().at(1)->valueLabel()->text(), QStringLiteral("450 tr/min"));
    gallery::Language russian;
    QVERIFY(russian.install(QStringLiteral("ru")));
    panel.updateLanguage();
    panel.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    QCOMPARE(panel.rows().at(0)->valueLabel()->text(), QString::fromUtf8("1200 об/мин"));
}

// Each channel's name, its value and its bar whole and apart, in the
// language with the longest of them ("Канал 1", "1500 об/мин"), at the
// narrowest the panel is laid out.
void TestMonitorCabinet::channelRowsApartInRussian()
{
    gallery::Language russian;
    QVERIFY(russian.install(QStringLiteral("ru")));
    Cabinet cabinet;
    cabinet.setFans({3000, 3000}, 2);
    FanMonitorWidget panel(&cabinet.controller, nullptr);
    panel.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    // The width is the larger of the minimum size hint and the minimum size, so the panel is
    // tested as narrow as a layout may make it. The height of 400 plays no part in the gaps.
    panel.resize(panel.minimumSizeHint().expandedTo(panel.minimumSize()).width(), 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    for (int i = 0; i < 2; ++i) {
        const ProgressBarItem* row = panel.rows().at(i);
        const QLabel* name = row->nameLabel();
        const QLabel* value = row->valueLabel();
        QCOMPARE(value->text(), QString::fromUtf8("1500 об/мин"));
        QVERIFY2(name->toolTip().isEmpty(), qPrintable(name->toolTip()));
        // Measured from the text and not from the label's edge, because a label may be wider than
        // what it shows. Two labels side by side could have room between their texts or none, and
        // their geometry alone would not tell.
        const int nameEnd = name->x() + name->fontMetrics().horizontalAdvance(name->text());
        const int valueEnd = value->x() + value->fontMetrics().horizontalAdvance(value->text());
        QVERIFY2(
            value->x() - nameEnd >= 4,
            qPrintable(
                QStringLiteral("%1 | %2: %3 px apart").arg(name->text(), value->text()).arg(value->x() - nameEnd)));
        // The value must end within its own label, or its last letters would be cut off; after
        // that it needs at least 4 px to the bar.
        QVERIFY2(valueEnd <= value->x() + value->contentsRect().width(), qPrintable(value->text()));
        QVERIFY(row->progressBar()->x() - valueEnd >= 4);
        // The lines' descenders ("у", "р") within the row.
        QVERIFY(name->height() >= name->fontMetrics().height());
    }
}

void TestMonitorCabinet::panelsKeepNoRecord()
{
    Cabinet cabinet;
    cabinet.setFans({2400, 900}, 2);
    cabinet.setSupplies(cabinet.monitorCard(), {4.5, 5.0});
    FanMonitorWidget fans(&cabinet.controller, nullptr);
    PowerMonitorWidget power(&cabinet.controller, nullptr);
    fans.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    power.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    // New data replace (and free) the records the panels were filled from;
    // their blinking and language change go on from what they hold.
    cabinet.setFans({3000, 3000}, 2);
    cabinet.setSupplies(cabinet.monitorCard(), {5.0, 5.0});
    ticks(fans, 2, 2);
    ticks(power, 2, 2);
    fans.updateLanguage();
    // The old 900 / 2 = 450 is still there although the record now says 3000: neither a tick nor a
    // language change reads the data again. The next fill brings 3000 / 2 = 1500.
    QCOMPARE(fans.rows().at(1)->valueLabel()->text(), QStringLiteral("450 转/分"));
    fans.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    QCOMPARE(fans.rows().at(1)->valueLabel()->text(), QStringLiteral("1500 转/分"));
}

void TestMonitorCabinet::panelsFreeEachPartOnce()
{
    // The first pass releases the parts ahead of the delete, the second leaves everything to the
    // delete. Panel and counter are new in each pass.
    for (bool released : {true, false}) {
        QWidget page;
        auto* panel = new PowerMonitorWidget(nullptr, &page);
        int destroyed = 0;
        for (ProgressBarItem* row : panel->rows()) {
            for (QObject* part : QList<QObject*>{row, row->nameLabel(), row->valueLabel(), row->progressBar()})
                connect(part, &QObject::destroyed, this, [&destroyed] { ++destroyed; });
        }
        connect(panel->blinkTimer(), &QObject::destroyed, this, [&destroyed] { ++destroyed; });
        if (released)
            panel->releaseParts();
        delete panel;
        // Eight rows of four objects, the row, its two labels and its bar, and the one timer: 33
        // in all.
        QCOMPARE(destroyed, 8 * 4 + 1);
    }
}

// The marks of a cable row, text and colour class in order.
static QStringList marksOf(QFrame* row)
{
    // A cable row is a sequence of label pairs: a text label without a class, then a picture label
    // whose class gives the state. The text is remembered until its picture follows, so "Latch"
    // and a picture of another class than NormalImageLabel become "Latch-". This relies on the row
    // creating each text before its picture.
    QStringList out;
    QLabel* text = nullptr;
    for (QLabel* label : row->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString cls = label->property("class").toString();
        if (cls.isEmpty()) {
            text = label;
        } else if (text) {
            out << text->text() + QLatin1Char(cls == QLatin1String("NormalImageLabel") ? '+' : '-');
        }
    }
    return out;
}

static CableConnectModelData* cableGroup(bool latch, const QList<QList<bool>>& colourSets)
{
    // Builds one cable with its control lines all good except the latch, which the caller chooses.
    // Each inner list needs four entries, in the order red, green, blue and VRed, since they are
    // read by index without a check of the length.
    auto* group = new CableConnectModelData;
    group->setBIsABCDOk(true);
    group->setBIsCtrlOk(true);
    group->setBIsDCLKOk(true);
    group->setBIsLatchOk(latch);
    group->setBIsOEOk(true);
    QList<OneGroupRGBStatus*> sets;
    for (const QList<bool>& colours : colourSets) {
        auto* set = new OneGroupRGBStatus;
        set->setBIsRedOk(colours[0]);
        set->setBIsGreenOk(colours[1]);
        set->setBIsBlueOk(colours[2]);
        set->setBIsVRedOk(colours[3]);
        sets << set;
    }
    group->setLsRGBStatus(sets, false);
    return group;
}

void TestMonitorCabinet::windingRows()
{
    Cabinet cabinet;
    WindingMonitorWidget panel(&cabinet.controller, nullptr);
    // Eight placeholder rows with R1 G1 B1 R2 G2 B2.
    QCOMPARE(panel.rows().size(), 8);
    // Before any data arrives the rows carry six marks without control lines or VR. The first fill
    // throws these rows away and does not add to them.
    QCOMPARE(marksOf(panel.rows().first()), QStringList({"R1+", "G1+", "B1+", "R2+", "G2+", "B2+"}));
    QCOMPARE(panel.content()->height(), 256);

    // The first cable has two colour sets and so numbers 1 and 2 in its marks; the second has one
    // set. Its latch and its blue are bad, so exactly "Latch-" and "B1-" must turn, which shows
    // that no state slips to a neighbouring mark.
    QList<CableConnectModelData*> groups{cableGroup(true, {{true, true, true, true}, {true, true, true, true}}),
                                         cableGroup(false, {{true, true, false, true}})};
    cabinet.monitorCard()->setListCableConnectModelData(groups);
    panel.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    const QList<QFrame*> rows = panel.rows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(marksOf(rows[0]), QStringList({"ABCD+", "Ctrl+", "DCLK+", "Latch+", "OE+", "R1+", "G1+", "B1+", "VR1+",
                                            "R2+", "G2+", "B2+", "VR2+"}));
    QCOMPARE(marksOf(rows[1]),
             QStringList({"ABCD+", "Ctrl+", "DCLK+", "Latch-", "OE+", "R1+", "G1+", "B1-", "VR1+"}));
    // Each row takes 32 px: 8 rows make 256, 2 make 64 and none 0. The content's height must
    // follow the rows, as the scroll range depends on it.
    QCOMPARE(panel.content()->height(), 64);

    // An empty list is a result and not a missing one: the rows are cleared, where a fill with the
    // collection switched off leaves them.
    QList<CableConnectModelData*> none;
    cabinet.monitorCard()->setListCableConnectModelData(none);
    panel.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    QVERIFY(panel.rows().isEmpty());
    QCOMPARE(panel.content()->height(), 0);
}

void TestMonitorCabinet::windingCollection()
{
    Cabinet cabinet;
    // A group without colour sets still gives a row, with the five control marks alone.
    QList<CableConnectModelData*> groups{cableGroup(true, {})};
    cabinet.monitorCard()->setListCableConnectModelData(groups);
    cabinet.screen()->setIsCollectCableStatus(false);
    WindingMonitorWidget panel(&cabinet.controller, nullptr);
    panel.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    // Greyed, with the rows it had.
    QVERIFY(!panel.isEnabled());
    // The data already holds one cable, so eight rows mean that the fill did not look at it and
    // kept the placeholders.
    QCOMPARE(panel.rows().size(), 8);
    cabinet.screen()->setIsCollectCableStatus(true);
    panel.updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    QVERIFY(panel.isEnabled());
    QCOMPARE(panel.rows().size(), 1);
    QCOMPARE(marksOf(panel.rows().first()), QStringList({"ABCD+", "Ctrl+", "DCLK+", "Latch+", "OE+"}));
    QCOMPARE(panel.titleLabel()->text(), QStringLiteral("排线检测"));
    // Freed once, released or not.
    QWidget page;
    auto* other = new WindingMonitorWidget(nullptr, &page);
    other->releaseParts();
    delete other;
}

void TestMonitorCabinet::lampPanelShowsNoInventedPanels()
{
    Cabinet cabinet;
    QWidget page;
    auto* widget = new LampPanelMonitorWidget(&page);
    widget->updateMonitorData(cabinetfixture::ScreenName, cabinet.item.get());
    // No record carries lamp panel states: no panels, and "N/A" in their place.
    QVERIFY(widget->panels().isEmpty());
    bool noData = false;
    // The scene hands out its items by their base class, so the cast picks the text items and
    // skips whatever else is in the scene.
    for (QGraphicsItem* item : widget->scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            noData = text->text() == QLatin1String("N/A");
    }
    QVERIFY(noData);
    page.resize(400, 400);
    page.show();
    widget->resize(320, 300);
    // The resize reaches the view through events, so they are handled before the scene's size is
    // compared. The scene is 12 px smaller than the view in both directions.
    QApplication::processEvents();
    QCOMPARE(widget->scene()->sceneRect(),
             QRectF(0, 0, widget->view()->width() - 12, widget->view()->height() - 12));
    widget->releaseParts();
    delete widget;
}

void TestMonitorCabinet::lampPanelItemPaint()
{
    QGraphicsScene scene;
    auto* panel = new LampPanelMonitorItem(50, 50);
    // The scene owns the item from here on and deletes it, so the test does not.
    scene.addItem(panel);
    QCOMPARE(panel->boundingRect(), QRectF(0, 0, 50, 50));
    // The shape used for hits is one pixel smaller than the bounding rectangle in each direction,
    // 49 against 50.
    QCOMPARE(panel->shape().boundingRect(), QRectF(0, 0, 49, 49));
    panel->setSelected(true);
    QImage image(50, 50, QImage::Format_ARGB32);
    // Filled with a colour that none of the checks expects, so a pixel that paint() missed cannot
    // pass by chance.
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // paint() is called directly, without a view, so the pixels are those of the item alone. The
    // painter must be ended before the image is read.
    panel->paint(&painter, &option, nullptr);
    painter.end();
    // Selected in state 0: the green border and the lighter fill; a dot at (1,1).
    QCOMPARE(QColor(image.pixel(0, 20)), QColor(48, 172, 19));
    QCOMPARE(QColor(image.pixel(3, 20)), QColor(107, 215, 88));
    QCOMPARE(QColor(image.pixel(1, 1)), QColor(110, 178, 99));
    panel->setState(1);
    QCOMPARE(panel->getState(), 1);
}

void TestMonitorCabinet::pageCardIcons()
{
    Cabinet cabinet;
    cabinet.record()->setIsRedundancyEffect(true);
    CabinetMonitorWidget page(&cabinet.controller, nullptr);
    page.resize(1200, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QCOMPARE(page.receivingCardIcon()->property("class").toString(), QStringLiteral("RedundancyCard"));
    QCOMPARE(page.receivingCardIcon()->toolTip(), QStringLiteral("接收卡冗余生效"));
    // The title bar shows the back button, the monitor card's text and icon only.
    QVERIFY(!page.receivingCardIcon()->isVisible());
    QVERIFY(page.returnButton()->isVisible());
    QVERIFY(page.monitorCardText()->isVisible());
    QCOMPARE(page.monitorCardIcon()->property("class").toString(), QStringLiteral("NormalMonitorCard"));
    QCOMPARE(page.monitorCardIcon()->toolTip(), QStringLiteral("监控卡正常"));
    // A card that exists but is offline gets another class than a cabinet without a card. The
    // count is set to 0 only afterwards, and then outweighs the offline state.
    cabinet.monitorCard()->setIsOnline(false);
    page.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QCOMPARE(page.monitorCardIcon()->property("class").toString(), QStringLiteral("RedundancyMonitorCard"));
    // Collected, but the cabinet has no monitor card.
    cabinet.cabinetConfig()->getMonitorCardConfigInfo()->setMonitorCardCount(0);
    page.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QCOMPARE(page.monitorCardIcon()->property("class").toString(), QStringLiteral("DisableMonitorCard"));
    QVERIFY(page.monitorCardIcon()->toolTip().isEmpty());
    page.updateLanguage();
    QCOMPARE(page.monitorCardIcon()->toolTip(), QStringLiteral("监控卡异常"));
    QSignalSpy back(&page, &CabinetMonitorWidget::signal_returnToolBtnClicked);
    page.returnButton()->click();
    QCOMPARE(back.count(), 1);
}

void TestMonitorCabinet::pagePowerSource_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("power");
    QTest::addColumn<bool>("scanner");
    QTest::newRow("monitor card") << 2 << true << false;
    QTest::newRow("receiving card") << 1 << false << true;
    QTest::newRow("no source") << 5 << false << false;
    // Another source leaves what the monitor card showed before.
    QTest::newRow("hub card") << 3 << true << false;
}

void TestMonitorCabinet::pagePowerSource()
{
    QFETCH(int, source);
    QFETCH(bool, power);
    QFETCH(bool, scanner);
    Cabinet cabinet;
    CabinetMonitorWidget page(&cabinet.controller, nullptr);
    cabinet.cabinetConfig()->getVoltageExConfigInfo()->setDataSource(sourceMonitorCard);
    page.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    cabinet.cabinetConfig()->getVoltageExConfigInfo()->setCollectType(source);
    page.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    // The page is never shown in this test, so isVisible() would be false for both panels.
    // isHidden() gives the flag that the page itself has set.
    QCOMPARE(!page.powerWidget()->isHidden(), power);
    QCOMPARE(!page.scannerPowerWidget()->isHidden(), scanner);
}

void TestMonitorCabinet::pageFeatures()
{
    Cabinet cabinet;
    // With one pulse per turn the count is the speed: 2400 / 1 = 2400.
    cabinet.setFans({2400}, 1);
    CabinetMonitorWidget page(&cabinet.controller, nullptr);
    page.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QVERIFY(!page.fanWidget()->isHidden());
    QCOMPARE(page.fanWidget()->rows().first()->valueLabel()->text(), QStringLiteral("2400 转/分"));
    QVERIFY(!page.windingWidget()->isHidden());
    QVERIFY(!page.lampPanelWidget()->isHidden());
    QCOMPARE(page.statusTiles()->tile(ScrollWidgetContent::TemperatureTile)->valueLabel()->text(),
             QStringLiteral("40°C"));
    // Four switches take away all the panels beneath the tiles. As before, the page notices them
    // with the next fill and not when they are changed.
    for (int id : {1003, 1005, 1010, 1013})
        cabinet.setSwitch(id, false);
    page.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QVERIFY(page.fanWidget()->isHidden());
    QVERIFY(page.powerWidget()->isHidden());
    QVERIFY(page.scannerPowerWidget()->isHidden());
    QVERIFY(page.windingWidget()->isHidden());
    QVERIFY(page.lampPanelWidget()->isHidden());
    QCOMPARE(page.statusTiles()->objectName(), QStringLiteral("ScrollWidgetContent"));
    // One step is the width of one tile, so that an arrow moves the strip by whole tiles; a change
    // of the tile's width has to be made here, too.
    QCOMPARE(page.tileStrip()->getStep(), 265);
    QCOMPARE(page.tileStrip()->height(), 110);
}

void TestMonitorCabinet::pageFreesEachWidgetOnce_data()
{
    QTest::addColumn<bool>("released");
    QTest::newRow("released first") << true;
    QTest::newRow("deleted in its tree") << false;
}

void TestMonitorCabinet::pageFreesEachWidgetOnce()
{
    QFETCH(bool, released);
    Cabinet cabinet;
    QWidget host;
    auto* page = new CabinetMonitorWidget(&cabinet.controller, &host);
    page->setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    // The list is collected while the page is alive, and its length gives the expected number at
    // the end. A widget added to it is counted without any other change.
    const QList<QObject*> members{page->returnButton(), page->tileStrip(), page->statusTiles(), page->fanWidget(),
                                  page->powerWidget(), page->scannerPowerWidget(), page->windingWidget(),
                                  page->lampPanelWidget(), page->configurationFrame(), page->scrollArea()};
    int destroyed = 0;
    for (QObject* member : members)
        connect(member, &QObject::destroyed, this, [&destroyed] { ++destroyed; });
    // As for the strip, the page must bear both orders: parts released ahead of the delete, and
    // parts left for the delete to free.
    if (released)
        page->releaseWidgets();
    delete page;
    QCOMPARE(destroyed, members.size());
}

void TestMonitorCabinet::pageOutlivesItsItem()
{
    Cabinet cabinet;
    CabinetMonitorWidget page(&cabinet.controller, nullptr);
    {
        // The item lives in this inner block alone and is destroyed at its end, while the page was
        // last filled from it. The calls after the block would follow a stale pointer if the page
        // had kept one.
        CabinetBaseItem item(cabinet.record());
        page.setCabinetData(cabinetfixture::ScreenName, &item);
    }
    // The canvas was rebuilt: the page holds no dangling item or record.
    page.updateLanguage();
    page.setCabinetData(cabinetfixture::ScreenName, cabinet.item.get());
    QCOMPARE(page.statusTiles()->tile(ScrollWidgetContent::VoltageTile)->valueLabel()->text(), QStringLiteral("5V"));
}

void TestMonitorCabinet::stripStepping()
{
    ScrollWidget strip(nullptr);
    auto* content = new QWidget;
    content->setFixedSize(1325, 100);
    strip.setStep(265);
    strip.setWidget(content);
    // 1600 px leave more room than the 1325 of the content, so both arrows must be off.
    strip.resize(1600, 110);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QApplication::processEvents();
    // Narrower content: nothing to step.
    QVERIFY(!strip.leftButton()->isEnabled());
    QVERIFY(!strip.rightButton()->isEnabled());

    strip.resize(1000, 110);
    QApplication::processEvents();
    QScrollBar* bar = strip.scrollArea()->horizontalScrollBar();
    const int maximum = bar->maximum();
    // At a width of 1000 at least 1325 - 1000 = 325 px are out of sight, so more than one step
    // remains. The check ahead of the stepping makes sure that the first step is a full one and
    // does not already run into the end.
    QVERIFY(maximum > 265);
    QVERIFY(!strip.leftButton()->isEnabled());
    QVERIFY(strip.rightButton()->isEnabled());
    strip.slot_nextStep();
    QCOMPARE(bar->value(), 265);
    QVERIFY(strip.leftButton()->isEnabled());
    // 265 or less left: to the end, and the right arrow is off.
    while (strip.rightButton()->isEnabled())
        strip.slot_nextStep();
    QCOMPARE(bar->value(), maximum);
    strip.slot_lastStep();
    // A step back counts from where the bar stands, not from multiples of 265. With a maximum of
    // 400, say, the stops are 0, 265, 400 on the way out and 135, 0 on the way back, the last step
    // again shortened to what is left.
    QCOMPARE(bar->value(), maximum - 265);
    while (strip.leftButton()->isEnabled())
        strip.slot_lastStep();
    QCOMPARE(bar->value(), 0);
}

// Supplies main() with a QApplication, which the widgets need before they can be created. The
// generated file is included below because the class with Q_OBJECT is declared in a source file
// and not in a header.
QTEST_MAIN(TestMonitorCabinet)
#include "tst_monitorhub_cabinet.moc"
