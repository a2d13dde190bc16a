// Offline port items, their content frame, and the label.
#include "LabelEx.h"
#include "OfflinePortItemContentFrame.h"
#include "OfflinePortItemFrame.h"

#include "fixtures/StyleChangeCounter.h"

#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// Needed so that ItemType can be a test data column and be fetched from it.
Q_DECLARE_METATYPE(ItemType)

namespace {

QToolButton* imageButton(OfflinePortItemFrame* item)
{
    return item->findChild<QToolButton*>(QStringLiteral("toolButton"));
}

// Reads the number on display, which can differ from portIndex(); portIndexShowsNumberOnly()
// relies on that.
QString shownNumber(OfflinePortItemFrame* item)
{
    return item->findChild<QLabel*>(QStringLiteral("label_portIndex"))->text();
}

// Every picture a button sheet names, in order.
QStringList sheetImages(const QString& sheet)
{
    // Captures what stands between "url(" and the next ")". For an item in its normal state the
    // list holds the normal picture first and the hover picture second.
    QStringList images;
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    auto it = url.globalMatch(sheet);
    while (it.hasNext())
        images << it.next().captured(1);
    return images;
}

// Builds the resource path a sheet should name: "Port", "normal" and 3 end in
// btn_Port_normal_3.png. The first arg() call fills both strings at once, leaving %3 for the
// number.
QString image(const char* kind, const char* state, int n)
{
    return QStringLiteral(":/Resource/Images/globalResource/drawer/btn_%1_%2_%3.png")
        .arg(QLatin1String(kind), QLatin1String(state))
        .arg(n);
}

} // namespace

class TestControlsOffline : public QObject
{
    Q_OBJECT

private slots:
    void addPortItemLaysOutRowsOfFour_data();
    void addPortItemLaysOutRowsOfFour();
    void pressRelaysTheItem();
    void itemStates_data();
    void itemStates();
    void pressRestylesOnlyChangedPorts();
    void portIndexShowsNumberOnly();

    void labelElides_data();
    void labelElides();
    void labelSignals();
};

void TestControlsOffline::addPortItemLaysOutRowsOfFour_data()
{
    // The rows column is the count divided by four, rounded up, so 6 gives 2. A count of zero or
    // less must add nothing.
    QTest::addColumn<int>("count");
    QTest::addColumn<ItemType>("type");
    QTest::addColumn<int>("rows");
    QTest::newRow("six network ports") << 6 << PortItem << 2;
    QTest::newRow("four coaxial ports") << 4 << CoaxialItem << 1;
    QTest::newRow("three ports") << 3 << PortItem << 1;
    QTest::newRow("sixteen ports") << 16 << CoaxialItem << 4;
    QTest::newRow("none") << 0 << PortItem << 0;
    QTest::newRow("negative") << -2 << PortItem << 0;
}

void TestControlsOffline::addPortItemLaysOutRowsOfFour()
{
    QFETCH(int, count);
    QFETCH(ItemType, type);
    QFETCH(int, rows);

    OfflinePortItemContentFrame frame;
    const QSize before = frame.size();
    frame.addPortItem(count, type);

    const QList<OfflinePortItemFrame*> items = frame.lsOfflinePortItems();
    // With nothing to add the frame must also keep its size, so the size formula further down does
    // not apply to an empty frame.
    if (rows == 0) {
        QVERIFY(items.isEmpty());
        QCOMPARE(frame.size(), before);
        QVERIFY(frame.findChildren<OfflinePortItemFrame*>().isEmpty());
        return;
    }
    QCOMPARE(items.size(), count);
    // Four item widths wide whatever the count; 44 pixels per row plus 12.
    QCOMPARE(frame.size(), QSize(244, 44 * rows + 12));
    // Equal limits mean the size is fixed. Six ports take two rows, which makes 244 x 100.
    QCOMPARE(frame.minimumSize(), frame.maximumSize());

    auto* grid = frame.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    // The spelling and case are those of the picture files, not of the enum names.
    const char* kind = type == PortItem ? "Port" : "coaxial";
    for (int i = 0; i < count; ++i) {
        OfflinePortItemFrame* item = items.at(i);
        QCOMPARE(item->parent(), &frame);
        QCOMPARE(item->portIndex(), i + 1);
        QCOMPARE(shownNumber(item), QString::number(i + 1));
        // getItemPosition() writes nothing for an item that is not in the grid, so the -1 values
        // then fail the row check. Positions count from 0 and ports from 1: port 6 sits in row 1,
        // column 1.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(item), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, i / 4);
        QCOMPARE(column, i % 4);
        const QStringList images = sheetImages(imageButton(item)->styleSheet());
        QCOMPARE(images, (QStringList{image(kind, "normal", i + 1), image(kind, "hover", i + 1)}));
        // A style sheet naming a missing picture would not fail by itself, so each path is looked
        // up.
        for (const QString& path : images)
            QVERIFY2(QFile::exists(path), qPrintable(path));
    }
}

void TestControlsOffline::pressRelaysTheItem()
{
    OfflinePortItemContentFrame frame;
    frame.addPortItem(6, PortItem);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    OfflinePortItemFrame* fifth = frame.lsOfflinePortItems().at(4);

    QSignalSpy own(fifth, &OfflinePortItemFrame::signal_portItemPressed);
    QSignalSpy relayed(&frame, &OfflinePortItemContentFrame::signal_portItemPressed);

    // The signal belongs to the press, not to a full click: it is counted before the button is
    // released, and the release must not add another.
    QTest::mousePress(imageButton(fifth), Qt::LeftButton);
    QCOMPARE(own.count(), 1);
    QCOMPARE(own.at(0).at(0).value<OfflinePortItemFrame*>(), fifth);
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.at(0).at(0).value<OfflinePortItemFrame*>(), fifth);
    QTest::mouseRelease(imageButton(fifth), Qt::LeftButton);
    QCOMPARE(relayed.count(), 1);

    // A disabled item's button reports nothing.
    fifth->setItemDisabled(true);
    // Qt gives a disabled button no mouse presses, so neither the item nor the frame has anything
    // to pass on.
    QTest::mousePress(imageButton(fifth), Qt::LeftButton);
    QCOMPARE(relayed.count(), 1);
}

void TestControlsOffline::itemStates_data()
{
    // Each letter is one call on the item, carried out from left to right. "DP" checks that a
    // press cannot replace the disabled picture, "DEP" that it works again after enabling.
    QTest::addColumn<QString>("steps");  // D disable, E enable, P press, R release
    QTest::addColumn<QString>("state");  // the one picture expected afterwards
    QTest::addColumn<bool>("enabled");
    QTest::newRow("pressed") << "P" << "pressed" << true;
    QTest::newRow("pressed then released") << "PR" << "normal" << true;
    QTest::newRow("disabled") << "D" << "disabled" << false;
    QTest::newRow("press keeps disabled picture") << "DP" << "disabled" << false;
    QTest::newRow("release keeps disabled picture") << "DPR" << "disabled" << false;
    QTest::newRow("enabled again") << "DE" << "normal" << true;
    QTest::newRow("enabled, then pressed") << "DEP" << "pressed" << true;
}

void TestControlsOffline::itemStates()
{
    QFETCH(QString, steps);
    QFETCH(QString, state);
    QFETCH(bool, enabled);

    OfflinePortItemContentFrame frame;
    frame.addPortItem(4, PortItem);
    OfflinePortItemFrame* second = frame.lsOfflinePortItems().at(1);
    for (QChar step : steps) {
        switch (step.toLatin1()) {
        case 'D': second->setItemDisabled(true); break;
        case 'E': second->setItemDisabled(false); break;
        case 'P': second->setItemPressed(); break;
        case 'R': second->setItemReleased(); break;
        }
    }
    // The item's own flag and the enabled state of its button must agree.
    QCOMPARE(second->getItemIsEnabled(), enabled);
    QCOMPARE(imageButton(second)->isEnabled(), enabled);
    const QStringList images = sheetImages(imageButton(second)->styleSheet());
    // value(0) gives an empty string when the sheet names no picture, so the comparison fails
    // instead of reading past the end.
    QCOMPARE(images.value(0), image("Port", state.toLatin1().constData(), 2));
    // Only the normal state has a second picture, the one for hovering.
    QCOMPARE(images.size(), state == QLatin1String("normal") ? 2 : 1);
    // The others are untouched: items do not release each other.
    QCOMPARE(sheetImages(imageButton(frame.lsOfflinePortItems().at(0))->styleSheet()).value(0),
             image("Port", "normal", 1));

    // A new number on a disabled item keeps the disabled picture.
    if (!enabled) {
        second->setLineItemType(9, CoaxialItem);
        QCOMPARE(sheetImages(imageButton(second)->styleSheet()),
                 QStringList{image("coaxial", "disabled", 9)});
    }
}

// The drawer presses a port by releasing every port and pressing the one:
// only the ports whose picture changes get their sheet again.
void TestControlsOffline::pressRestylesOnlyChangedPorts()
{
    OfflinePortItemContentFrame frame;
    frame.addPortItem(16, PortItem);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    const QList<OfflinePortItemFrame*> items = frame.lsOfflinePortItems();
    // Set up once the frame is on screen, so style changes caused by the first showing are not
    // counted.
    StyleChangeCounter restyled;
    for (OfflinePortItemFrame* item : items)
        restyled.watch(imageButton(item));
    // The counts are cleared first, so they cover a single press. Every item is released, and only
    // then is one pressed, since items do not release each other.
    const auto press = [&](int index) {
        restyled.reset();
        for (OfflinePortItemFrame* item : items)
            item->setItemReleased();
        items.at(index)->setItemPressed();
    };

    press(4);
    // The total equals the count of one button, so no other button was restyled. Comparing the two
    // avoids fixing how many style changes one new sheet causes.
    QCOMPARE(restyled.total(), restyled.count(imageButton(items.at(4))));
    QVERIFY(restyled.count(imageButton(items.at(4))) > 0);
    press(6);
    QVERIFY(restyled.count(imageButton(items.at(4))) > 0);
    QVERIFY(restyled.count(imageButton(items.at(6))) > 0);
    // Two buttons change here: port 5 returns to normal and port 7 becomes pressed.
    QCOMPARE(restyled.total(), restyled.count(imageButton(items.at(4))) + restyled.count(imageButton(items.at(6))));
    // The pressed port again: released and pressed, the others untouched.
    press(6);
    QCOMPARE(restyled.total(), restyled.count(imageButton(items.at(6))));
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(sheetImages(imageButton(items.at(i))->styleSheet()).value(0),
                 image("Port", i == 6 ? "pressed" : "normal", i + 1));
    }
}

void TestControlsOffline::portIndexShowsNumberOnly()
{
    OfflinePortItemFrame item;
    QCOMPARE(item.portIndex(), -1);
    item.setLineItemType(3, PortItem);
    // Counts from zero and changes only the label, so 0 shows "1" while portIndex() stays 3.
    item.setPortIndex(0);
    QCOMPARE(shownNumber(&item), QStringLiteral("1"));
    QCOMPARE(item.portIndex(), 3);

    // An unknown kind leaves the picture as it was.
    const QString sheet = imageButton(&item)->styleSheet();
    // 7 is neither of the two kinds used here. The number is still taken over, only the picture is
    // not.
    item.setLineItemType(4, static_cast<ItemType>(7));
    QCOMPARE(imageButton(&item)->styleSheet(), sheet);
    QCOMPARE(item.portIndex(), 4);
}

void TestControlsOffline::labelElides_data()
{
    QTest::addColumn<int>("labelWidth");
    QTest::addColumn<int>("repeat");
    QTest::newRow("long text") << 80 << 40;
    QTest::newRow("fitting text") << 300 << 3;
}

void TestControlsOffline::labelElides()
{
    QFETCH(int, labelWidth);
    QFETCH(int, repeat);

    LabelEx label;
    QCOMPARE(label.property("isLabelEx").toBool(), true);
    // Has to come before setText(), because the text is cut to the width the label has at that
    // moment.
    label.setFixedWidth(labelWidth);
    const QString text = QString::fromUtf8("端口").repeated(repeat);
    label.setText(text);

    const QFontMetrics metrics(label.font());
    const bool cut = metrics.horizontalAdvance(text) > labelWidth;
    // Guards the test data: with the font in use, the long row must really overflow and the short
    // one fit, or the checks below would prove nothing.
    QCOMPARE(cut, repeat > 10);
    QCOMPARE(label.text(), text);
    // text() returns the full string, while the base class holds the shortened one that is
    // painted. The tool tip carries the full text only when something was cut.
    QCOMPARE(label.QLabel::text(), metrics.elidedText(text, Qt::ElideRight, labelWidth));
    QCOMPARE(label.QLabel::text().endsWith(QChar(0x2026)), cut);
    QCOMPARE(label.toolTip(), cut ? text : QString());

    // Widening later keeps the earlier elision until the text is set again.
    const QString shown = label.QLabel::text();
    label.setFixedWidth(2000);
    QCOMPARE(label.QLabel::text(), shown);
    // The same string again must not be skipped as unchanged, since setting it is what fits the
    // text to the new width.
    label.setText(text);
    QCOMPARE(label.QLabel::text(), text);
    QVERIFY(label.toolTip().isEmpty());
}

void TestControlsOffline::labelSignals()
{
    LabelEx label;
    label.setText(QStringLiteral("click me"));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QSignalSpy clicked(&label, &LabelEx::signal_mouseclicked);
    QSignalSpy entered(&label, &LabelEx::signal_mouseenter);
    QSignalSpy left(&label, &LabelEx::signal_mouseleave);

    QTest::mousePress(&label, Qt::RightButton);
    QTest::mouseRelease(&label, Qt::RightButton);
    QTest::mousePress(&label, Qt::MiddleButton);
    QTest::mouseRelease(&label, Qt::MiddleButton);
    QCOMPARE(clicked.count(), 0);
    // The click is reported on the press, and for the left button only.
    QTest::mousePress(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QTest::mouseRelease(&label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);

    // Enter and leave are sent directly, so the test does not depend on where the real cursor is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&label, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
}

QTEST_MAIN(TestControlsOffline)
#include "tst_controls_offline.moc"
