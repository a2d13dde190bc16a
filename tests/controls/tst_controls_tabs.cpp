/*
 * Drives the tab controls through their public calls and simulated mouse clicks: TableWidgetEx,
 * the bar TabBarRd, the row KvTabBar that holds such a bar, and KvTabWidget, which pairs a
 * KvTabBar with a stack of pages. A test builds its own widgets, so no state passes from one test
 * to the next. Tests that click or grab pixels first show the widget and wait until it is exposed.
 * Text lengths are derived from font metrics at run time, and the helpers below turn titles,
 * widths and close buttons into values that can be compared.
 */
#include <QtTest>

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include "KvTabBar.h"
#include "KvTabWidget.h"
#include "TabBarRd.h"
#include "TableWidgetEx.h"

namespace {

// Shortest run of 'x' wider than the given number of pixels.
QString textWiderThan(const QFontMetrics& metrics, int pixels)
{
    // The empty text has an advance of 0, so a bound of 0 or more gives at least one character and
    // a negative bound gives the empty text.
    QString text;
    // Stops at the first advance strictly above the bound, so the result overshoots by about one
    // character at most. The tooltip tests rely on this to stay below the next larger limit.
    while (metrics.horizontalAdvance(text) <= pixels)
        text.append(QLatin1Char('x'));
    return text;
}

// tabText() is not virtual in QTabWidget, so through this reference the titles are read from the
// toolkit's own tabs, also when the caller passes a TableWidgetEx.
QStringList tabTitles(const QTabWidget& tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs.count(); ++i)
        titles << tabs.tabText(i);
    return titles;
}

// Reads the widths from the laid-out tab rectangles rather than from size hints, so a wrong
// distribution of the bar's width shows up here.
QList<int> tabWidths(const QTabBar& bar)
{
    QList<int> widths;
    for (int i = 0; i < bar.count(); ++i)
        widths << bar.tabRect(i).width();
    return widths;
}

// The style decides which side of a tab carries the close button, so the side is asked for and not
// assumed. Returns null when the tab has no button on that side or the widget there is not a
// QAbstractButton; callers check this before the first click.
QAbstractButton* closeButton(QTabBar* bar, int index)
{
    const auto side = QTabBar::ButtonPosition(
        bar->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
    return qobject_cast<QAbstractButton*>(bar->tabButton(index, side));
}

} // namespace

// Lets QList<bool> travel through a test data column. The macro must stand at global scope and
// ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(QList<bool>)

class TestControlsTabs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order of declaration. A slot ending in _data is no test of
    // its own: it fills the table for the slot of the same name, which then runs once per row.
    void numberedTitles_data();
    void numberedTitles();
    void addButtonAsksOwner();
    void closeAsksOwner();
    void plainTypeHasNoAddButton();
    void titleToolTipRoom_data();
    void titleToolTipRoom();
    void addButtonFollowsLastTab();

    void equalWidthShares_data();
    void equalWidthShares();
    void naturalWidthIsToolkitWidth();
    void barRowForwardsAndFills();
    void barInsertMakesLastCurrent();
    void barSideWidgets();

    void tabWidgetPagesFollowTabs();
    void tabWidgetClose();
    void tabWidgetTitleAndToolTip();
    void tabWidgetPageColour();
    void tabWidgetWidthLimits();
};

// A row holds the starting counter, the flag passed to addTable() for each new tab, the titles
// expected and the counter left at the end.
void TestControlsTabs::numberedTitles_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<QList<bool>>("firsts");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("counterAfter");

    // From 0, the first tab takes number 1 and moves the counter to 1; the next takes 2 and leaves
    // the counter at 2.
    QTest::newRow("first then next") << 0 << QList<bool>{true, false}
                                     << QStringList{"Screen 1", "Screen 2"} << 2;
    // The flag true forces the number 1 into the title, yet the counter still goes up by one from
    // where it stood, from 5 to 6.
    QTest::newRow("first restarts the number only") << 5 << QList<bool>{true}
                                                     << QStringList{"Screen 1"} << 6;
    // Without the flag the number is the raised counter: 5 becomes 6 for the first tab and 7 for
    // the second.
    QTest::newRow("owner set counter") << 5 << QList<bool>{false, false}
                                       << QStringList{"Screen 6", "Screen 7"} << 7;
}

void TestControlsTabs::numberedTitles()
{
    QFETCH(int, counter);
    QFETCH(QList<bool>, firsts);
    QFETCH(QStringList, titles);
    QFETCH(int, counterAfter);

    TableWidgetEx tabs(nullptr, NumberedTabs, QStringLiteral("Screen"));
    tabs.setIndex(counter);
    // The current tab is checked inside the loop, because a check after it would miss an earlier
    // addition that did not select its new tab.
    for (bool first : firsts) {
        tabs.addTable(first);
        QCOMPARE(tabs.currentIndex(), tabs.count() - 1);
    }
    QCOMPARE(tabTitles(tabs), titles);
    QCOMPARE(tabs.index(), counterAfter);
}

void TestControlsTabs::addButtonAsksOwner()
{
    TableWidgetEx tabs(nullptr, NumberedTabs, QStringLiteral("Screen"));
    tabs.resize(600, 300);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));

    // The add button is reached through the corner slot of the toolkit, which also proves that it
    // was installed there.
    auto* add = qobject_cast<QToolButton*>(tabs.cornerWidget(Qt::TopRightCorner));
    QVERIFY(add);
    QCOMPARE(add->objectName(), QStringLiteral("TabWidgetAddBtn"));
    QCOMPARE(add->size(), QSize(20, 20));
    QSignalSpy spy(&tabs, &TableWidgetEx::notifyAddTable);

    // While there are no tabs, a click on the button reports nothing.
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(spy.count(), 0);

    tabs.addTable(true);
    tabs.addTable(false);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // With two tabs added, count() and the running counter both stand at 2, and the reported value
    // agrees with either.
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    // The owner adds; the widget only asks.
    QCOMPARE(tabs.count(), 2);

    tabs.setIsShowAddButton(false);
    // isHidden() tells the button's own explicit state. The same pointer is used for both checks,
    // so the button is hidden and shown again, not replaced.
    QVERIFY(add->isHidden());
    tabs.setIsShowAddButton(true);
    QVERIFY(!add->isHidden());
}

// A click on a close button reports the tab's index and leaves the tab in place; removing it is up
// to whoever receives the signal.
void TestControlsTabs::closeAsksOwner()
{
    TableWidgetEx tabs(nullptr, NumberedTabs, QStringLiteral("Screen"));
    tabs.resize(600, 300);
    tabs.addTable(true);
    tabs.addTable(false);
    tabs.addTable(false);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QSignalSpy spy(&tabs, &TableWidgetEx::signals_removeTable);

    QAbstractButton* close = closeButton(tabs.tabBar(), 1);
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(tabs.count(), 3);

    // A repeated set-up does not add a second button or a second report.
    tabs.setIsLoadCornerWidget(true);
    // One more click may add one more report. If the repeated set-up had connected the signal
    // twice, the count would be 3 instead of 2.
    QTest::mouseClick(closeButton(tabs.tabBar(), 0), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(tabs.findChildren<QToolButton*>(QStringLiteral("TabWidgetAddBtn")).size(), 1);
}

void TestControlsTabs::plainTypeHasNoAddButton()
{
    // The type argument alone makes the difference here: PlainTabs brings no corner button and no
    // close buttons, and long titles are cut at the right.
    TableWidgetEx tabs(nullptr, PlainTabs, QString());
    QVERIFY(!tabs.cornerWidget(Qt::TopRightCorner));
    QVERIFY(!tabs.tabsClosable());
    QCOMPARE(tabs.tabBar()->elideMode(), Qt::ElideRight);
    QCOMPARE(tabs.addTab(new QWidget(), QStringLiteral("a")), 0);
    tabs.customAddTab(QStringLiteral("b"));
    QCOMPARE(tabTitles(tabs), (QStringList{"a", "b"}));
    // Its counter only counts numbered tabs.
    QCOMPARE(tabs.index(), 0);
}

// The room for a title is the panel's extent along the bar, less 20 when tabs are closable: 100 or
// 80 for tabs on top, 28 or 8 for tabs on the west side. A tooltip is expected once the title is
// wider than that.
void TestControlsTabs::titleToolTipRoom_data()
{
    QTest::addColumn<bool>("closable");
    QTest::addColumn<bool>("west");
    QTest::addColumn<int>("widerThan");
    QTest::addColumn<bool>("tip");

    // Panel 100 x 28; a closable tab keeps 20 pixels for its button.
    QTest::newRow("closable, over 80") << true << false << 80 << true;
    // The title is wider than 80 but at most 100 pixels, so it fits as long as nothing is held
    // back for a button.
    QTest::newRow("not closable, over 80") << false << false << 80 << false;
    QTest::newRow("closable, short") << true << false << 30 << false;
    QTest::newRow("west uses the height") << false << true << 30 << true;
    // A title of 9 to 28 pixels would fit the full height of 28, so the tip appears here because
    // of the 20 pixels held back.
    QTest::newRow("west closable, over 8") << true << true << 8 << true;
}

void TestControlsTabs::titleToolTipRoom()
{
    QFETCH(bool, closable);
    QFETCH(bool, west);
    QFETCH(int, widerThan);
    QFETCH(bool, tip);

    TableWidgetEx tabs(nullptr, PlainTabs, QString());
    tabs.setTabsClosable(closable);
    if (west)
        tabs.setTabPosition(QTabWidget::West);
    tabs.addTab(new QWidget(), QStringLiteral("x"));

    // The widget's own font is measured, so the generated title matches the row's bound whatever
    // font the platform picks.
    const QFontMetrics metrics(tabs.font());
    const QString text = textWiderThan(metrics, widerThan);
    // The shortest such text stays within a character of the bound.
    QVERIFY(metrics.horizontalAdvance(text) <= widerThan + 20);
    // The tab starts with a title that fits; setTabText() has to decide about the tooltip afresh.
    // The title itself is stored in full, and the tooltip is either that same text or empty.
    tabs.setTabText(0, text);

    QCOMPARE(tabs.tabText(0), text);
    QCOMPARE(tabs.tabToolTip(0), tip ? text : QString());
}

// The add button sits behind the last tab. Its x is the number of tabs times (tab width + left
// margin + 1), plus 8, and it is centred in the height of the bar.
void TestControlsTabs::addButtonFollowsLastTab()
{
    TableWidgetEx tabs(nullptr, NumberedTabs, QStringLiteral("Screen"));
    tabs.setBMovedCornerButton(true);
    tabs.resize(800, 300);
    for (int i = 0; i < 3; ++i)
        tabs.addTable(i == 0);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));

    QWidget* add = tabs.cornerWidget(Qt::TopRightCorner);
    // repaint() paints at once instead of queueing, so the position read next already reflects a
    // finished paint.
    tabs.repaint();
    // Three tabs without a margin give 3 * 101 + 8 = 311, and a button of 20 in a bar of 28 starts
    // at y = 4.
    QCOMPARE(add->pos(), QPoint(3 * (100 + 0 + 1) + 8, (28 - 20) / 2));

    tabs.setLeftMargin(10);
    tabs.repaint();
    // A margin of 10 counts once per tab: 3 * 111 + 8 = 341.
    QCOMPARE(add->x(), 3 * (100 + 10 + 1) + 8);

    // Too narrow for the computed place: the button keeps where it is.
    tabs.resize(320, 300);
    // The computed x of 341 lies beyond a width of 320. Pending layout work is finished first, so
    // that the position remembered below is not shifted by the resize itself.
    QCoreApplication::processEvents();
    const int before = add->x();
    tabs.repaint();
    QCOMPARE(add->x(), before);
}

// A share is the width divided by the number of tabs, rounded down, and the last tab takes what is
// left over. So 301 over 3 gives 100, 100 and 101, and 302 over 5 gives four times 60 and then 62.
void TestControlsTabs::equalWidthShares_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QList<int>>("widths");

    QTest::newRow("301 over 3") << 301 << 3 << QList<int>{100, 100, 101};
    QTest::newRow("400 over 4") << 400 << 4 << QList<int>{100, 100, 100, 100};
    QTest::newRow("one tab") << 250 << 1 << QList<int>{250};
    QTest::newRow("rest of 4") << 302 << 5 << QList<int>{60, 60, 60, 60, 62};
}

void TestControlsTabs::equalWidthShares()
{
    QFETCH(int, width);
    QFETCH(int, tabs);
    QFETCH(QList<int>, widths);

    TabBarRd bar;
    bar.setTabBarType(TabBarRd::EqualWidth);
    for (int i = 0; i < tabs; ++i)
        bar.addTab(QStringLiteral("Tab %1").arg(i));
    bar.resize(width, 30);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    QCOMPARE(tabWidths(bar), widths);
    for (int i = 0; i < tabs; ++i)
        QCOMPARE(bar.tabRect(i).height(), bar.height());

    // The shares follow the width.
    bar.resize(width + 7, 30);
    // right() is the last pixel inside the rectangle, hence the - 1. The wait gives the event loop
    // time to lay the tabs out again after the resize.
    QTRY_COMPARE(bar.tabRect(tabs - 1).right(), width + 7 - 1);
}

// A plain QTabBar with the same titles serves as the reference, so no pixel widths have to be
// written down for a particular style or font.
void TestControlsTabs::naturalWidthIsToolkitWidth()
{
    TabBarRd bar;
    QTabBar plain;
    const QStringList titles{"a", "a much longer title", "mid"};
    for (const QString& title : titles) {
        bar.addTab(title);
        plain.addTab(title);
    }
    // Values other than 1 are kept but behave as the natural width.
    bar.setTabBarType(TabBarRd::TabBarType(7));
    QCOMPARE(int(bar.getTabBarType()), 7);
    QCOMPARE(tabWidths(bar), tabWidths(plain));
    // Makes sure that the titles really lead to different widths; with equal ones the comparison
    // above could not tell natural from equal sharing.
    QVERIFY(tabWidths(bar).at(1) > tabWidths(bar).at(0));
}

// KvTabBar passes settings on to its inner bar and repeats the bar's signals as its own, so the
// checks look at both the row and getTabBar().
void TestControlsTabs::barRowForwardsAndFills()
{
    KvTabBar row;
    row.setTabBarType(TabBarRd::EqualWidth);
    QCOMPARE(row.getTabBarType(), TabBarRd::EqualWidth);
    QCOMPARE(row.getTabBar()->getTabBarType(), TabBarRd::EqualWidth);
    for (int i = 0; i < 4; ++i)
        row.addTab(QStringLiteral("t%1").arg(i));
    row.setTabsClosable(true);
    row.resize(400, 30);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));

    // The inner bar expands over the whole row and shares it.
    QTRY_COMPARE(row.getTabBar()->width(), 400);
    QCOMPARE(tabWidths(*row.getTabBar()), (QList<int>{100, 100, 100, 100}));

    // The spies start after the tabs were added, since adding tabs also moves the current index
    // and would be counted.
    QSignalSpy current(&row, &KvTabBar::currentChanged);
    QSignalSpy close(&row, &KvTabBar::tabCloseRequested);
    row.setCurrentIndex(1);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.at(0).at(0).toInt(), 1);
    // Selecting the tab that is already current must not emit again.
    row.setCurrentIndex(1);
    QCOMPARE(current.count(), 1);

    QAbstractButton* button = closeButton(row.getTabBar(), 2);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(close.count(), 1);
    QCOMPARE(close.at(0).at(0).toInt(), 2);

    row.setTabMaxWidth(300);
    QCOMPARE(row.getTabBar()->maximumWidth(), 300);
    // A negative maximum is ignored: the row, the inner bar and the widget limit all keep 300.
    row.setTabMaxWidth(-5);
    QCOMPARE(row.getTabMaxWidth(), 300);
    QCOMPARE(row.getTabBar()->getTabMaxWidth(), 300);
    QCOMPARE(row.getTabBar()->maximumWidth(), 300);
    row.setTabMinWidth(50);
    QCOMPARE(row.getTabBar()->minimumWidth(), 50);
    row.setUsesScrollButtons(true);
    QVERIFY(row.usesScrollButtons());
    QVERIFY(row.getTabBar()->usesScrollButtons());
}

void TestControlsTabs::barInsertMakesLastCurrent()
{
    KvTabBar row;
    QCOMPARE(row.addTab(QStringLiteral("a")), 0);
    QCOMPARE(row.addTab(QStringLiteral("b")), 1);
    QCOMPARE(row.addTab(QIcon(), QStringLiteral("c")), 2);
    QCOMPARE(row.currentIndex(), 2);
    // Moves the selection away from the end, so the index 3 seen later must come from the
    // insertion. A selection that merely stayed with its tab "a" would end up at 1.
    row.setCurrentIndex(0);

    QCOMPARE(row.insertTab(0, QStringLiteral("new")), 0);
    QCOMPARE(row.count(), 4);
    // After an insertion the last tab becomes current, not the new one: of 4 tabs that is index 3,
    // still titled "c".
    QCOMPARE(row.currentIndex(), 3);
    QCOMPARE(row.tabText(3), QStringLiteral("c"));
    QCOMPARE(row.tabText(0), QStringLiteral("new"));
}

void TestControlsTabs::barSideWidgets()
{
    KvTabBar row;
    row.addTab(QStringLiteral("a"));
    auto* left = new QLabel(QStringLiteral("L"));
    auto* centre = new QLabel(QStringLiteral("C"));
    auto* second = new QLabel(QStringLiteral("C2"));
    auto* right = new QLabel(QStringLiteral("R"));
    // Adding a widget makes the row its parent, so accepted labels are destroyed with the row.
    // There is one centre place, and the first widget keeps it.
    row.addLeftWidget(left);
    row.addCenterWidget(centre);
    row.addCenterWidget(second);
    row.addRightWidget(right);
    row.resize(500, 30);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));

    QCOMPARE(left->parentWidget(), &row);
    QCOMPARE(centre->parentWidget(), &row);
    QCOMPARE(right->parentWidget(), &row);
    // The second centre widget was refused and never joined the row.
    QVERIFY(!second->parentWidget());
    // The refused label has no parent, so nothing else would free it.
    delete second;

    const QRect bar = row.getTabBar()->geometry();
    QVERIFY(left->geometry().right() < bar.left());
    QVERIFY(centre->geometry().left() > bar.right() - 1);
    QVERIFY(right->geometry().left() > centre->geometry().right());
    // The spacer pushes the right group to the far end.
    QCOMPARE(right->geometry().right(), row.width() - 1);
}

void TestControlsTabs::tabWidgetPagesFollowTabs()
{
    KvTabWidget tabs;
    auto* a = new QWidget();
    auto* b = new QWidget();
    auto* c = new QWidget();
    QCOMPARE(tabs.addTab(a, QStringLiteral("A")), 0);
    QCOMPARE(tabs.addTab(b, QIcon(), QStringLiteral("B")), 1);
    QCOMPARE(tabs.currentWidget(), b);
    QCOMPARE(tabs.getStackWidget()->currentWidget(), b);

    // The order becomes c, a, b. The last tab is current again, so b is still shown although c was
    // just inserted.
    QCOMPARE(tabs.insertTab(0, c, QStringLiteral("C")), 0);
    QCOMPARE(tabs.count(), 3);
    QCOMPARE(tabs.currentIndex(), 2);
    QCOMPARE(tabs.getStackWidget()->currentWidget(), b);
    QCOMPARE(tabs.indexOf(c), 0);
    QCOMPARE(tabs.tabText(0), QStringLiteral("C"));

    tabs.setCurrentWidget(c);
    QCOMPARE(tabs.currentIndex(), 0);
    QCOMPARE(tabs.getStackWidget()->currentWidget(), c);
    tabs.setCurrentIndex(1);
    QCOMPARE(tabs.currentWidget(), a);
    QCOMPARE(tabs.getStackWidget()->currentWidget(), a);

    // Removes a and leaves c and b. The tab's title and its page must go together, or the indexes
    // of the bar and the stack would no longer match.
    tabs.removeTab(1);
    QCOMPARE(tabs.count(), 2);
    QCOMPARE(tabs.indexOf(a), -1);
    QCOMPARE(tabs.tabText(0), QStringLiteral("C"));
    QCOMPARE(tabs.tabText(1), QStringLiteral("B"));
    QCOMPARE(tabs.getStackWidget()->currentWidget(), tabs.currentWidget());
    // An index past the end gives an empty string.
    QCOMPARE(tabs.tabText(7), QString());
    // Taking a tab out does not destroy its page, so the test deletes it.
    delete a;
}

void TestControlsTabs::tabWidgetClose()
{
    KvTabWidget tabs;
    tabs.setTabsClosable(true);
    // A QPointer turns null when its object is destroyed, which lets the test tell a removed page
    // from a deleted one.
    QPointer<QWidget> only = new QWidget();
    tabs.addTab(only, QStringLiteral("only"));
    tabs.resize(400, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    // The first call gives the KvTabBar row, the second its inner bar, which carries the close
    // buttons.
    QTabBar* bar = tabs.getTabBar()->getTabBar();

    // The last tab cannot be closed.
    QVERIFY(closeButton(bar, 0));
    QTest::mouseClick(closeButton(bar, 0), Qt::LeftButton);
    QCOMPARE(tabs.count(), 1);
    QCOMPARE(tabs.widget(0), only.data());

    QPointer<QWidget> second = new QWidget();
    QPointer<QWidget> third = new QWidget();
    tabs.addTab(second, QStringLiteral("second"));
    tabs.addTab(third, QStringLiteral("third"));
    QCOMPARE(tabs.currentWidget(), third.data());

    // Closing a tab in front of the current one: tab and page go, the page lives on,
    // and the page shown is still the one of the current tab.
    QAbstractButton* button = closeButton(bar, 0);
    QVERIFY(button);
    // Tab 0 goes while tab 2 is current, so the current index drops to 1. Bar and stack must both
    // follow that shift to keep the third page in view.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(tabs.count(), 2);
    QCOMPARE(tabs.getStackWidget()->count(), 2);
    QVERIFY(only);
    QCOMPARE(tabs.indexOf(only), -1);
    QCOMPARE(tabs.currentWidget(), third.data());
    QCOMPARE(tabs.getStackWidget()->currentWidget(), third.data());
    QCOMPARE(tabs.tabText(0), QStringLiteral("second"));
    delete only;
}

void TestControlsTabs::tabWidgetTitleAndToolTip()
{
    KvTabWidget tabs;
    tabs.addTab(new QWidget(), QStringLiteral("first"));
    tabs.addTab(new QWidget(), QStringLiteral("second"));
    tabs.resize(400, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));

    const QFontMetrics metrics(tabs.font());
    const int tabWidth = tabs.getTabBar()->tabRect(0).width();
    QVERIFY(tabWidth > 20);

    const QString fits = QStringLiteral("x");
    QVERIFY(metrics.horizontalAdvance(fits) <= tabWidth - 2);
    // An old tooltip is planted first, so the empty one below proves that setTabText() clears it
    // for a title that fits.
    tabs.setTabToolTip(0, QStringLiteral("old"));
    tabs.setTabText(0, fits);
    QCOMPARE(tabs.tabToolTip(0), QString());
    QCOMPARE(tabs.getTabBar()->tabText(0), fits);
    // setTabText() changes the title in the bar, while tabText() of the widget still answers with
    // the title given to addTab().
    QCOMPARE(tabs.tabText(0), QStringLiteral("first"));

    const QString tooLong = textWiderThan(metrics, tabWidth);
    tabs.setTabText(0, tooLong);
    QCOMPARE(tabs.tabToolTip(0), tooLong);
    QCOMPARE(tabs.getTabBar()->tabText(0), tooLong);
    QCOMPARE(tabs.tabText(0), QStringLiteral("first"));

    // A closable tab keeps 20 pixels for its button.
    const int secondWidth = tabs.getTabBar()->tabRect(1).width();
    // This text lies between the tab width less 20 and the tab width less 2: it fits a plain tab
    // but not one that is closable.
    const QString nearlyFull = textWiderThan(metrics, secondWidth - 20);
    QVERIFY(metrics.horizontalAdvance(nearlyFull) <= secondWidth - 2);
    tabs.setTabText(1, nearlyFull);
    QCOMPARE(tabs.tabToolTip(1), QString());
    tabs.setTabsClosable(true);
    QVERIFY(tabs.tabsClosable());
    // The new title and the close button may both have changed the width, so it is measured again
    // before the next text is built.
    const int closableWidth = tabs.getTabBar()->tabRect(1).width();
    const QString closableText = textWiderThan(metrics, closableWidth - 20);
    QVERIFY(metrics.horizontalAdvance(closableText) <= closableWidth - 2);
    tabs.setTabText(1, closableText);
    QCOMPARE(tabs.tabToolTip(1), closableText);
}

void TestControlsTabs::tabWidgetPageColour()
{
    KvTabWidget tabs;
    // The leading dot makes the selector match plain QWidget objects and not subclasses, so the
    // labels on a page do not get this background.
    QCOMPARE(tabs.getStackWidget()->styleSheet(), QStringLiteral(".QWidget{background-color:#ffffff;}"));
    tabs.setStackedWidgetColor(QColor(36, 38, 40));
    QCOMPARE(tabs.getStackWidget()->styleSheet(), QStringLiteral(".QWidget{background-color:#242628;}"));

    auto* page = new QWidget();
    new QLabel(QStringLiteral("text"), page);
    tabs.addTab(page, QStringLiteral("p"));
    tabs.resize(300, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    // The pixel is taken 5 in from the lower right corner, away from the label, which has no
    // layout and stays at the upper left. 36, 38, 40 is #242628 in the sheet.
    const QImage shot = page->grab().toImage();
    QCOMPARE(shot.pixelColor(shot.width() - 5, shot.height() - 5), QColor(36, 38, 40));

    // A change while shown reaches the pages too.
    tabs.setStackedWidgetColor(QColor(230, 112, 7));
    QCOMPARE(tabs.getStackWidget()->styleSheet(), QStringLiteral(".QWidget{background-color:#e67007;}"));
    const QImage again = page->grab().toImage();
    QCOMPARE(again.pixelColor(again.width() - 5, again.height() - 5), QColor(230, 112, 7));
}

void TestControlsTabs::tabWidgetWidthLimits()
{
    KvTabWidget tabs;
    tabs.setTabMaxWidth(250);
    QCOMPARE(tabs.getTabMaxWidth(), 250);
    QCOMPARE(tabs.getTabBar()->getTabMaxWidth(), 250);
    tabs.setTabMaxWidth(-5);
    QCOMPARE(tabs.getTabMaxWidth(), 250);
    QCOMPARE(tabs.getTabBar()->getTabMaxWidth(), 250);
    tabs.setTabMinWidth(40);
    QCOMPARE(tabs.getTabBar()->getTabMinWidth(), 40);
    tabs.setTabBarType(TabBarRd::EqualWidth);
    QCOMPARE(tabs.getTabBar()->getTabBar()->getTabBarType(), TabBarRd::EqualWidth);

    // A resize lets the tabs use the whole row; the owner's own maximum stays.
    tabs.resize(420, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    // On a resize the bar's maximum is raised from 250 to the new width of 420, while the widget
    // still reports the 250 it was given.
    QTRY_COMPARE(tabs.getTabBar()->getTabMaxWidth(), 420);
    QCOMPARE(tabs.getTabMaxWidth(), 250);
}

// Supplies main() with an application object and runs the slots. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestControlsTabs)
#include "tst_controls_tabs.moc"
