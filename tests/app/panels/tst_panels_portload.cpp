// The port-load drawer: rows of four ports per device, box widths, the
// percentage texts and bar colours, opening and closing, in-place updates.

#include "PortLoadContent.h"
#include "PortLoadControls.h"
#include "PortLoadInfo.h"
#include "PortLoadItem.h"
#include "PortRowLineItemInfos.h"
#include "ProgressBarEx.h"
#include "Ui_PortLoadingTitle.h"

#include <QLabel>
#include <QtTest>

namespace {

// The same colours appear in style sheets as hex: 66, 145, 240 is #4291f0 and 240, 70, 70 is
// #f04646. barStyle() compares those literals, so both places have to change together.
const QColor Blue(66, 145, 240);
const QColor Red(240, 70, 70);

// Loads rise by port, so each box gets a different text: ports(6, 100, 1000) runs from 100 to 600,
// or 10% to 60%. The default capacity suits tests that look only at layout.
QList<PortLoadData> ports(int count, int load = 100, double capacity = 659722.1875)
{
    QList<PortLoadData> list;
    for (int i = 0; i < count; ++i)
        list.append(PortLoadData{load * (i + 1), capacity});
    return list;
}

// Collects the captions in row order, so a comparison checks the number of rows as well as their
// port ranges.
QStringList rowTitles(const PortLoadItem* item)
{
    QStringList titles;
    for (const PortRowLineItemInfos* row : item->content()->rows())
        titles << row->title();
    return titles;
}

} // namespace

// Each test builds its own widgets, so there is no shared state and no order between tests. They
// reach down the same chain: the drawer holds one item per device key, an item's content holds
// rows of up to four boxes, and a box holds a percentage label and a bar.
class TestPanelsPortLoad : public QObject
{
    Q_OBJECT

private slots:
    void deviceKey();
    void sixAndOnePortDevices();
    void loadTexts_data();
    void loadTexts();
    void boxWidths_data();
    void boxWidths();
    void openingAndClosing();
    void updatesInPlace();
    void barStyle();
};

void TestPanelsPortLoad::deviceKey()
{
    // The key joins port, serial text and index + 1 with hyphens. An empty middle part keeps both
    // hyphens, hence "COM3--1" for index 0.
    QCOMPARE(PortLoadControls::makeDeviceKey(QStringLiteral("COM3"), QString(), 0), QStringLiteral("COM3--1"));
    QCOMPARE(PortLoadControls::makeDeviceKey(QStringLiteral("COM4"), QStringLiteral("S4"), 2),
             QStringLiteral("COM4-S4-3"));
}

void TestPanelsPortLoad::sixAndOnePortDevices()
{
    PortLoadControls drawer;
    drawer.setPortText(QStringLiteral("网口"));
    const QString six = PortLoadControls::makeDeviceKey(QStringLiteral("COM3"), QStringLiteral("S6"), 0);
    const QString one = PortLoadControls::makeDeviceKey(QStringLiteral("COM3"), QStringLiteral("S1"), 1);
    const QString none = QStringLiteral("COM9--1");
    // The key list decides the number and order of items: three appear although the map below has
    // loads for only two.
    drawer.setDeviceKeys({six, one, none});
    drawer.createItems(PortLoadMap{{six, ports(6)}, {one, ports(1)}});
    QCOMPARE(drawer.items().size(), 3);

    PortLoadItem* sixItem = drawer.items().at(0);
    QCOMPARE(sixItem->title(), six);
    QCOMPARE(sixItem->width(), 1040);
    // Six ports split into a full row of four and a rest of two; the caption gives the range
    // actually present, 5-6 and not 5-8.
    QCOMPARE(rowTitles(sixItem), (QStringList{QStringLiteral("网口 1-4"), QStringLiteral("网口 5-6")}));
    // Both rows get the width of four boxes.
    for (const PortRowLineItemInfos* row : sixItem->content()->rows())
        QCOMPARE(row->width(), 915);
    QCOMPARE(sixItem->content()->rows().at(1)->infos().size(), 2);
    // Two rows: 2 x 8 x 2 + 8 + 10, plus the header.
    QCOMPARE(sixItem->content()->height(), 50);
    QCOMPARE(sixItem->height(), 66);

    PortLoadItem* oneItem = drawer.items().at(1);
    QCOMPARE(rowTitles(oneItem), QStringList{QStringLiteral("网口 1-1")});
    QCOMPARE(oneItem->content()->rows().at(0)->width(), 75 + 205 + 20);
    // One row makes the content 1 x 8 x 2 + 8 + 10 = 34 high, below a header of 16.
    QCOMPARE(oneItem->height(), 16 + 34);

    // A device without loads shows its header only.
    PortLoadItem* bare = drawer.items().at(2);
    QVERIFY(bare->content()->rows().isEmpty());
    QCOMPARE(bare->height(), 16);
    // Each item adds its height plus 12, and the drawer adds 12 + 6 once: 78 + 62 + 28 + 18 = 186.
    QCOMPARE(drawer.height(), (66 + 12) + (50 + 12) + (16 + 12) + 12 + 6);

    // The drawer's width reaches every row and box.
    drawer.setControlsWidth(1000);
    QCOMPARE(sixItem->width(), 1000);
    // The content is 16 narrower than its item, and the rows take over the content's width in
    // place of the 915 computed from their boxes.
    QCOMPARE(sixItem->content()->width(), 984);
    QCOMPARE(sixItem->content()->rows().at(1)->width(), 984);
    QCOMPARE(sixItem->content()->rows().at(1)->infos().at(0)->width(), 190);

    // A new caption word retitles the rows and keeps their ranges.
    drawer.setPortText(QStringLiteral("Port"));
    QCOMPARE(rowTitles(sixItem), (QStringList{QStringLiteral("Port 1-4"), QStringLiteral("Port 5-6")}));

    drawer.clearItems();
    QVERIFY(drawer.items().isEmpty());
}

// Up to 100% the text has two decimals, above that one, and past 1000% it is cut to ">1000%". The
// rows sit on the limits: exactly 100% is still blue, exactly 1000% still shows its number.
void TestPanelsPortLoad::loadTexts_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::newRow("full") << 100 << 100 << "100.00%" << Blue << 100 << 100;
    QTest::newRow("empty") << 0 << 100 << "0.00%" << Blue << 0 << 100;
    QTest::newRow("a third") << 1 << 3 << "33.33%" << Blue << 1 << 3;
    QTest::newRow("one and a half") << 150 << 100 << "150.0%" << Red << 100 << 100;
    QTest::newRow("ten times") << 1000 << 100 << "1000.0%" << Red << 100 << 100;
    QTest::newRow("beyond ten times") << 1001 << 100 << ">1000%" << Red << 100 << 100;
    // Without a capacity there is no percentage to compute, so the text is "--". The maximum is 1
    // and not 0, because a QProgressBar with the range 0 to 0 turns into a busy indicator.
    QTest::newRow("no capacity, empty") << 0 << 0 << "--" << Blue << 0 << 1;
    QTest::newRow("no capacity, loaded") << 5 << 0 << "--" << Red << 1 << 1;
}

void TestPanelsPortLoad::loadTexts()
{
    QFETCH(int, load);
    QFETCH(int, capacity);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(int, value);
    QFETCH(int, maximum);
    PortLoadInfo info;
    QCOMPARE(info.size(), QSize(195, 12));
    // The integer capacity of the row is converted to the floating-point type that PortLoadData
    // also carries. An overload must not push the bar past its maximum: 150 of 100 gives the value
    // 100.
    info.setLoad(load, capacity);
    QCOMPARE(info.percentLabel()->text(), text);
    QCOMPARE(info.bar()->barColor(), colour);
    QCOMPARE(info.bar()->value(), value);
    QCOMPARE(info.bar()->maximum(), maximum);
    QVERIFY(info.bar()->styleSheet().contains(ProgressBarEx::colorName(colour)));
}

// In each row the bar is the box less 75: 90 - 75 = 15, 190 - 75 = 115, 109 - 75 = 34. Boxes do
// not simply grow with the row, as 984 and 1000 both give 190.
void TestPanelsPortLoad::boxWidths_data()
{
    QTest::addColumn<int>("rowWidth");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("bar");
    QTest::newRow("300") << 300 << 90 << 15;
    QTest::newRow("1000") << 1000 << 190 << 115;
    QTest::newRow("500") << 500 << 109 << 34;
}

void TestPanelsPortLoad::boxWidths()
{
    QFETCH(int, rowWidth);
    QFETCH(int, box);
    QFETCH(int, bar);
    PortRowLineItemInfos row;
    row.createInfos(ports(3));
    row.setRowWidth(rowWidth);
    QCOMPARE(row.width(), rowWidth);
    for (const PortLoadInfo* info : row.infos()) {
        QCOMPARE(info->width(), box);
        QCOMPARE(info->bar()->width(), bar);
    }
}

void TestPanelsPortLoad::openingAndClosing()
{
    PortLoadControls drawer;
    drawer.setDeviceKeys({QStringLiteral("COM3--1")});
    drawer.createItems(PortLoadMap{{QStringLiteral("COM3--1"), ports(6)}});
    PortLoadItem* item = drawer.items().first();
    QSignalSpy toggled(item, &PortLoadItem::signals_setWorkSpaceIsShow);
    // Height with the item open, taken before any click, so that closing and opening again can be
    // compared with it.
    const int open = drawer.height();
    QLabel* title = item->form()->label_title;
    QTest::mouseClick(title, Qt::LeftButton);
    QCOMPARE(toggled.count(), 1);
    QVERIFY(!item->isExpanded());
    QCOMPARE(item->height(), 16);
    QVERIFY(item->form()->frame_content->isHidden());
    // The drawer shrinks by exactly the hidden content, which is 50 high for two rows; the header
    // of 16 stays.
    QCOMPARE(drawer.height(), open - 50);
    QVERIFY(item->form()->label_shrik->styleSheet().contains(QStringLiteral("btn_close_normal.png")));
    // The arrow label toggles the item just as the title does.
    QTest::mouseClick(item->form()->label_shrik, Qt::LeftButton);
    QVERIFY(item->isExpanded());
    QCOMPARE(item->height(), 66);
    QCOMPARE(drawer.height(), open);
    // A release without its press does nothing.
    QTest::mouseRelease(title, Qt::LeftButton);
    QCOMPARE(toggled.count(), 2);
}

void TestPanelsPortLoad::updatesInPlace()
{
    PortLoadControls drawer;
    drawer.setPortText(QStringLiteral("网口"));
    const QString key = QStringLiteral("COM3--1");
    drawer.setDeviceKeys({key});
    drawer.createItems(PortLoadMap{{key, ports(6, 100, 1000)}});
    // These row pointers are used again after the update. That works because updateItems() changes
    // the existing boxes rather than building new rows.
    const PortRowLineItemInfos* second = drawer.items().first()->content()->rows().at(1);
    QCOMPARE(second->infos().at(1)->percentLabel()->text(), QStringLiteral("60.00%"));

    // A shorter list changes only the boxes it reaches; unknown keys are ignored.
    QList<PortLoadData> update{{2000, 1000}, {0, 1000}, {500, 1000}, {1000, 1000}, {250, 1000}};
    drawer.updateItems(PortLoadMap{{key, update}, {QStringLiteral("COM4--1"), ports(2)}});
    const PortRowLineItemInfos* first = drawer.items().first()->content()->rows().at(0);
    QCOMPARE(first->infos().at(0)->percentLabel()->text(), QStringLiteral("200.0%"));
    QCOMPARE(first->infos().at(0)->bar()->barColor(), Red);
    QCOMPARE(first->infos().at(3)->percentLabel()->text(), QStringLiteral("100.00%"));
    QCOMPARE(second->infos().at(0)->percentLabel()->text(), QStringLiteral("25.00%"));
    QCOMPARE(second->infos().at(1)->percentLabel()->text(), QStringLiteral("60.00%"));
    QCOMPARE(second->title(), QStringLiteral("网口 5-6"));
    // The unknown key "COM4--1" did not add an item.
    QCOMPARE(drawer.items().size(), 1);
}

void TestPanelsPortLoad::barStyle()
{
    ProgressBarEx bar;
    QVERIFY(!bar.isTextVisible());
    // Compares the whole default sheet, so any change to its text has to be repeated here. The
    // bar's colour is used twice, for the chunk's border and for its fill.
    QCOMPARE(bar.styleSheet(),
             QStringLiteral("QProgressBar{background-color:#1c1d1e;border-radius: 2px;height:10px;text-align: right;"
                            "color: #878787;}QProgressBar::chunk{border-radius:2px;border:1px solid #4291f0;"
                            "background-color:#4291f0;}"));
    bar.setBarColor(Red);
    QVERIFY(bar.styleSheet().contains(QStringLiteral("border:1px solid #f04646;background-color:#f04646;")));
    bar.setBackgroundColor(QColor(1, 2, 3));
    // Colour parts below 16 are padded to two digits, giving #010203.
    QVERIFY(bar.styleSheet().startsWith(QStringLiteral("QProgressBar{background-color:#010203;")));
}

QTEST_MAIN(TestPanelsPortLoad)
#include "tst_panels_portload.moc"
