// The multi-batch screen page: zoom levels, zoom to fit, the cell grid,
// area coverage, area records and the operation table as plain functions;
// the cabinet and cell items as painted pixels; the scene's right-click
// rules; and the page marking areas into the batch model.

#include "AreaRecordPool.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "LampPanelInfo.h"
#include "MultiBatchAreaRefresh.h"
#include "MultiBatchAreaRules.h"
#include "MultiBatchAreaStates.h"
#include "MultiBatchGraphicsItem.h"
#include "MultiBatchGraphicsScene.h"
#include "MultiBatchGraphicsView.h"
#include "MultiBatchPreviewSettings.h"
#include "MultiBatchScreenPreviewerWidget.h"
#include "MultiBatchScreenStore.h"
#include "MultiBatchViewContentWidget.h"
#include "MultiBatchViewMath.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "ScannerBoardInfo.h"
#include "ScreenDataInEditZone.h"
#include "SingleBatchData.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Builds one cabinet on port 0 and leaves the screen name unset, so tests that draw areas by
// screen name it afterwards. The card number is narrowed to an unsigned 16-bit value and the
// device number to a signed char: 0xFFFF stays 65535, while 0xFF arrives as -1, which itemTexts
// uses for a cabinet without a device. The caller owns the result and must keep it alive as long
// as a scene or store holds the raw pointer.
std::unique_ptr<CabinetInfo> cabinet(int x, int y, int w, int h, int card = 0, int deviceId = 0)
{
    auto c = std::make_unique<CabinetInfo>(nullptr);
    DeviceBaseInfo device(0x0101, QStringLiteral("net/10.0.0.5,2"), static_cast<signed char>(deviceId), true, 4);
    c->setDeviceinfo(&device);
    c->setUnPortID(0);
    c->setUnConnectID(static_cast<unsigned short>(card));
    c->setPositionX(double(x));
    c->setPositionY(double(y));
    c->setWidth(w);
    c->setHeight(h);
    return c;
}

// Draws the given scene area one to one: target and source have the same size, so nothing is
// scaled and image pixel (x, y) is the scene point at the source's top left plus (x, y). The pixel
// tests rely on this when they use scene coordinates as pixel coordinates. The black fill makes
// ground without an item differ from anything painted.
QImage render(QGraphicsScene& scene, const QRectF& source)
{
    QImage image(source.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    return image;
}


// A small fixed-seed generator, so that a failing case repeats: next(bound) in [0, bound).
struct Lcg
{
    quint32 state;
    int operator()(int bound)
    {
        // The unsigned product wraps modulo 2^32, so the sequence is the same on every platform.
        // The result comes from the upper 16 bits, because the low bits of such a generator repeat
        // after short periods. From state 1 the state becomes 1103527590, its upper half is 16838,
        // and next(30) returns 8. The bound must be above 0, since it is the divisor.
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % quint32(bound));
    }
};

// The model emptied and given count new batches; their ids in order.
QList<QUuid> freshBatches(int count)
{
    BatchModelManager* model = BatchModelManager::getInstance();
    // The model is a process-wide singleton, so batches left by an earlier test would otherwise be
    // counted among these. No batch is selected here; each caller picks one of the returned ids.
    model->clearBatches();
    QList<QUuid> uuids;
    for (int b = 0; b < count; ++b) {
        uuids << QUuid::createUuid();
        model->addBatch(uuids.last());
    }
    return uuids;
}

// A card as the refresh leaves it: its state lists and its coverage; the
// lists the refresh handed over are counted.
struct CardRecord
{
    const CabinetInfo* cabinet = nullptr;
    // Indexed by state number: 1 the selected batch's samples, 2 its applies, 3 the adjusted areas
    // of both; 4, 5 and 6 are the same three for the other batches together. An adjusted area
    // stands in two lists, for example in 1 and again in 3.
    QList<QRect> states[MultiBatchGraphicsItem::StateCount];
    bool covered = false;
    // Counts every hand-over, even of a list equal to the stored one, so a test can tell that an
    // unchanged list was not handed over at all.
    int takes = 0;
};

// The refresh's cards on plain records, with the area states synced to them.
struct RecordCards : MultiBatchAreaRefresh::Cards
{
    // Index i here and index i in the synced area states must mean the same cabinet. The
    // constructor fills both from one list in one order; reordering either alone would put areas
    // on the wrong card.
    std::vector<CardRecord> cards;
    MultiBatchAreaStates states;

    explicit RecordCards(const QList<CabinetInfo*>& cabinets)
    {
        QList<const CabinetInfo*> plain;
        for (const CabinetInfo* c : cabinets) {
            plain << c;
            cards.push_back(CardRecord());
            cards.back().cabinet = c;
        }
        states.sync(plain);
    }
    const CabinetInfo* cabinet(int index) const override { return cards[size_t(index)].cabinet; }
    const QList<QRect>& stateRects(int index, int state) const override { return cards[size_t(index)].states[state]; }
    // Stores the list and says whether it differs from the one held, which is how the refresh
    // learns that a card changed. The count goes up before the comparison, so it also records
    // hand-overs that turn out to be needless.
    bool takeStateRects(int index, int state, const QList<QRect>& rects) override
    {
        CardRecord& card = cards[size_t(index)];
        ++card.takes;
        if (card.states[state] == rects)
            return false;
        card.states[state] = rects;
        return true;
    }
    void setCovered(int index, bool covered) override { cards[size_t(index)].covered = covered; }
    // The sum over all cards since construction. Tests compare two readings of it rather than
    // expect a fixed number.
    int takes() const
    {
        int total = 0;
        for (const CardRecord& card : cards)
            total += card.takes;
        return total;
    }
};

// The selected batch and the others, as the page finds them in the model.
const SingleBatchData* selectedBatch()
{
    // Looked up afresh on each call, because the tests change the selection and remove batches
    // between refreshes. Callers have to expect null when no batch is selected.
    BatchModelManager* model = BatchModelManager::getInstance();
    return model->getBatchData(model->getSelectedBatchUuid());
}

// The batches come in the order of their id strings, which is random from run to run and not the
// order of creation. The order matters, as it decides how the other batches' rectangles follow
// each other in states 4 to 6. With a null id selected no key matches, so every batch counts as
// another one.
QList<SingleBatchData*> otherBatches()
{
    BatchModelManager* model = BatchModelManager::getInstance();
    const QString selected = model->getSelectedBatchUuid().toString();
    QList<SingleBatchData*> out;
    const QMap<QString, SingleBatchData*> map = model->getBatchMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it.key() != selected)
            out << it.value();
    return out;
}

// Every card as a full rebuild leaves it, card by card from the area rules:
// this screen's areas on the card drawn in the lists' order, the adjusted
// ones of the samples then of the applies, and the coverage by every
// batch's areas on the card, each as drawn. Without a selected batch the
// selected batch's states stay as in before.
std::vector<CardRecord> rebuiltCards(const std::vector<CardRecord>& before, const QString& screen)
{
    using Areas = QList<ScanBoardSelectedAreaInfo*>;
    // Keeps the areas whose region names this screen. It is applied to the lists that are drawn,
    // not to those for the coverage, so an area of another screen can cover a card without showing
    // on it.
    auto onScreen = [&](const Areas& areas) {
        Areas out;
        for (ScanBoardSelectedAreaInfo* a : areas)
            if (a && a->getScanBoardInfo()->getScreenName() == screen)
                out << a;
        return out;
    };
    auto onCard = [](const CabinetInfo* c, const Areas& areas) {
        Areas out;
        for (ScanBoardSelectedAreaInfo* a : areas)
            if (a && MultiBatchAreaRules::liesOnCabinet(*a, *c))
                out << a;
        return out;
    };
    const SingleBatchData* own = selectedBatch();
    // Samples and applies are gathered apart over all other batches before any card is looked at.
    // A card's list therefore runs through the batches in their order, and within a batch in its
    // list's order, which is the order compareWithRebuild insists on.
    Areas otherSamples, otherApplies, all;
    for (const SingleBatchData* other : otherBatches()) {
        otherSamples += onScreen(other->getListAreaInfo());
        otherApplies += onScreen(other->getListApplyAreaInfo());
        all += other->getListAreaInfo() + other->getListApplyAreaInfo();
    }
    if (own)
        all += own->getListAreaInfo() + own->getListApplyAreaInfo();
    // Starting from a copy carries over what is not computed here: state 0, any state above 6 and,
    // without a selected batch, states 1 to 3.
    std::vector<CardRecord> out = before;
    for (CardRecord& card : out) {
        const CabinetInfo* c = card.cabinet;
        const Areas os = onCard(c, otherSamples);
        const Areas oa = onCard(c, otherApplies);
        // With false, areaRects takes adjusted areas too; with true, just the adjusted ones. State
        // 4 thus holds every sample rectangle, and state 6 repeats the adjusted ones.
        card.states[4] = MultiBatchAreaRules::areaRects(os, false);
        card.states[5] = MultiBatchAreaRules::areaRects(oa, false);
        card.states[6] = MultiBatchAreaRules::areaRects(os, true) + MultiBatchAreaRules::areaRects(oa, true);
        if (own) {
            const Areas s = onCard(c, onScreen(own->getListAreaInfo()));
            const Areas a = onCard(c, onScreen(own->getListApplyAreaInfo()));
            card.states[1] = MultiBatchAreaRules::areaRects(s, false);
            card.states[2] = MultiBatchAreaRules::areaRects(a, false);
            card.states[3] = MultiBatchAreaRules::areaRects(s, true) + MultiBatchAreaRules::areaRects(a, true);
        }
        // Coverage takes the areas of every batch, the selected one included, and whatever screen
        // name they carry. The union must reach each pixel of the card, so two halves from two
        // different batches cover it together.
        card.covered = MultiBatchViewMath::coversWhole(MultiBatchAreaRules::areaRects(onCard(c, all), false),
                                                       int(c->getWidth()), int(c->getHeight()));
    }
    return out;
}

// Cards against their full rebuild, state by state; the rectangles marked.
int compareWithRebuild(const std::vector<CardRecord>& cards, const std::vector<CardRecord>& rebuilt)
{
    // The test macros leave their function with a plain return, which a function returning int
    // cannot have. Inside a lambda the return ends just the lambda, so the code after it has to
    // ask currentTestFailed to notice the failure.
    [&] { QCOMPARE(cards.size(), rebuilt.size()); }();
    int marked = 0;
    for (size_t i = 0; i < cards.size() && i < rebuilt.size() && !QTest::currentTestFailed(); ++i) {
        [&] {
            // State 0 is the base and is left out. The callers build the rebuilt cards from the
            // very cards under test, so states that the rebuild merely copies compare equal here;
            // that the selected batch's states are kept when no batch is selected needs its own
            // check against an earlier snapshot.
            for (int s = 1; s < MultiBatchGraphicsItem::StateCount; ++s) {
                QVERIFY2(cards[i].states[s] == rebuilt[i].states[s],
                         qPrintable(QStringLiteral("card %1, state %2").arg(i).arg(s)));
                marked += cards[i].states[s].size();
            }
            QVERIFY2(cards[i].covered == rebuilt[i].covered, qPrintable(QStringLiteral("card %1 coverage").arg(i)));
        }();
    }
    return marked;
}

// The page's items as cards: their state lists and whether they open no detail view.
std::vector<CardRecord> pageCards(const MultiBatchViewContentWidget& page)
{
    std::vector<CardRecord> out;
    // The snapshot follows the scene's item order and keeps each cabinet's pointer, by which
    // single cards are found again later. An item counts as covered when the page would not open
    // its detail view.
    for (MultiBatchGraphicsItem* item : page.screenScene()->batchItems()) {
        out.push_back(CardRecord());
        out.back().cabinet = item->getCabinetInfo();
        for (int s = 0; s < MultiBatchGraphicsItem::StateCount; ++s)
            out.back().states[s] = item->stateRects(s);
        out.back().covered = !page.opensDetail(item);
        // Only an item that opens its detail view says so.
        [&] { QCOMPARE(item->toolTip().isEmpty(), out.back().covered); }();
    }
    return out;
}

// The cabinets as the store's one screen and a fresh model of count
// batches, both given back when the fixture goes.
struct StoredScreen
{
    ScreenDataInEditZone screen;
    // Holds the address of this object's own screen, so a copied or moved fixture would point into
    // the old one. The store gets the address of this list too, which ties both to the fixture's
    // lifetime.
    QList<ScreenDataInEditZone*> screens{&screen};
    QList<QUuid> batches;

    StoredScreen(const QList<CabinetInfo*>& cabinets, int count)
    {
        screen.cabinets = cabinets;
        MultiBatchScreenStore::getInstance()->setScreens(&screens);
        batches = freshBatches(count);
    }
    // The cabinets belong to the test's unique pointers, so the screen lets go of them before it
    // is destroyed. The store and the model are singletons and would carry this screen and these
    // batches into the next test.
    ~StoredScreen()
    {
        screen.cabinets.clear();
        MultiBatchScreenStore::releaseInstance();
        BatchModelManager::getInstance()->clearBatches();
    }
};

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data fills the table, and
// its partner runs once per row, reading the columns by name. Column names and types must
// therefore agree between the two.
class TestMultiBatchView : public QObject
{
    Q_OBJECT

private slots:
    void zoomLimits();
    void zoomToFit_data();
    void zoomToFit();
    void cellGrid_data();
    void cellGrid();
    void coverageIsAUnion_data();
    void coverageIsAUnion();
    void itemPixels();
    void itemTexts_data();
    void itemTexts();
    void rotation();
    void rightClickRules();
    void sceneOwnsItsItems();

    void areaRecords_data();
    void areaRecords();
    void operationTable_data();
    void operationTable();
    void pageMarksWholeCabinets();
    void pageMarksCells();
    void pageWithoutBatchOrRecord();
    void pageZoomAndFit();
    void pageRunningMode();
    void pageRefreshFollowsEachCard_data();
    void pageRefreshFollowsEachCard();
    void pageRefreshRepaintsWhatChanged_data();
    void pageRefreshRepaintsWhatChanged();
    void refreshAlongTheItems_data();
    void refreshAlongTheItems();
    void areaRecordsComeFromThePool();

    void previewerRect_data();
    void previewerRect();
    void previewerExtendShift_data();
    void previewerExtendShift();
    void previewerColors_data();
    void previewerColors();
    void previewerPixels();
    void previewerHint();
    void previewerLightsTheMarkedAreas();

private:
    void cleanup();
};

namespace {

// Three cabinets on screen "S": A plain, B rotated by 90 degrees, C with screen offsets.
struct PageFixture
{
    // The cards are numbered 0, 1 and 2 on port 0 of one device, and that number is what tells
    // these cabinets' areas apart. C's 100 x 70 is no multiple of 16, so its cell grid ends in
    // narrower cells.
    std::unique_ptr<CabinetInfo> a = cabinet(0, 0, 128, 64, 0);
    std::unique_ptr<CabinetInfo> b = cabinet(200, 0, 128, 64, 1);
    std::unique_ptr<CabinetInfo> c = cabinet(400, 100, 100, 70, 2);
    ScreenDataInEditZone screen;
    QList<ScreenDataInEditZone*> screens{&screen};
    // A separate object with the same values as the device that cabinet() builds for number 0. The
    // positions the tests expect have (10, 20) taken off, so this entry has to be found for those
    // cabinets by its values, not by its address.
    DeviceBaseInfo key{0x0101, QStringLiteral("net/10.0.0.5,2"), 0, true, 4};
    QUuid selected = QUuid::createUuid();
    QUuid other = QUuid::createUuid();
    QList<ScannerBoardInfo*> boards;

    PageFixture()
    {
        for (CabinetInfo* x : {a.get(), b.get(), c.get()})
            x->setScreenName(QStringLiteral("S"));
        b->setRotationAngle(90);
        // The centre of B: 200 + 128 / 2 = 264 and 64 / 2 = 32. Turned by 90 degrees about it, B
        // stands on x 232 to 296 and y -32 to 96.
        b->setRotationCenter(QPointF(264, 32));
        c->setScreenOffsetX(7);
        c->setScreenOffsetY(3);
        screen.cabinets = {a.get(), b.get(), c.get()};
        screen.devicePoints.insert(&key, QPoint(10, 20));
        MultiBatchScreenStore::getInstance()->setScreens(&screens);
        BatchModelManager* model = BatchModelManager::getInstance();
        model->clearBatches();
        model->addBatch(selected);
        model->addBatch(other);
        model->setSelectedBatchUuid(selected);
        // A and B get a card record, C does not. pageWithoutBatchOrRecord depends on this to open
        // a cabinet without a record.
        for (CabinetInfo* x : {a.get(), b.get()}) {
            auto* board = new ScannerBoardInfo;
            board->setCabinetInfo(x);
            boards << board;
        }
        model->setScannerBoardMap({{QStringLiteral("S"), boards}});
    }
    // The model drops its board map before the boards are deleted, so it does not hold pointers to
    // freed records. The operation type goes back to 0 because pageRunningMode changes it and the
    // model outlives the fixture. A page must be declared after the fixture, so that it is
    // destroyed while the cabinets still exist.
    ~PageFixture()
    {
        BatchModelManager::getInstance()->setScannerBoardMap({});
        qDeleteAll(boards);
        screen.cabinets.clear();
        screen.devicePoints.clear();
        MultiBatchScreenStore::releaseInstance();
        BatchModelManager::getInstance()->clearBatches();
        BatchModelManager::getInstance()->setOpreType(0);
    }
    SingleBatchData* batch() const { return BatchModelManager::getInstance()->getBatchData(selected); }
    SingleBatchData* otherBatch() const { return BatchModelManager::getInstance()->getBatchData(other); }
};

// Returns null when the cabinet has no item. Setting cabinets again replaces the items, so a
// pointer from here must be fetched anew after each setCabinets.
MultiBatchGraphicsItem* itemOf(MultiBatchViewContentWidget& page, const CabinetInfo* c)
{
    for (MultiBatchGraphicsItem* item : page.screenScene()->batchItems())
        if (item->getCabinetInfo() == c)
            return item;
    return nullptr;
}

// Add sample, remove sample, add apply, remove apply.
QList<bool> enabledOps(MultiBatchViewContentWidget& page)
{
    // The order is that of the page's buttons, with each add followed by its remove. The strings
    // in operationTable_data put both adds first, so the two cannot be compared position by
    // position.
    QList<bool> out;
    for (QPushButton* b : page.areaButtons())
        out << b->isEnabled();
    return out;
}

} // namespace

void TestMultiBatchView::cleanup()
{
    MultiBatchGraphicsScene::setMenuRunner({});
}

// A step changes the level by 2, and the scale is exp(level / 50). From 1, 40 steps in reach 81,
// with scale exp(1.62) = 5.05; 31 steps out reach -61, with scale exp(-1.22) = 0.295. The limit is
// tested before a step: 80 may still zoom in and -59 may still zoom out, so the last step can end
// past 80 or -60. At the ends a further step changes nothing.
void TestMultiBatchView::zoomLimits()
{
    using namespace MultiBatchViewMath;
    double level = 1;
    for (int i = 0; i < 40; ++i)
        level = zoomInLevel(level);
    QCOMPARE(level, 81.0);
    QVERIFY(!canZoomIn(level));
    QVERIFY(qAbs(scaleOf(level) - 5.05) < 0.01);
    QCOMPARE(zoomInLevel(level), 81.0);
    level = 1;
    for (int i = 0; i < 31; ++i)
        level = zoomOutLevel(level);
    QCOMPARE(level, -61.0);
    QVERIFY(!canZoomOut(level));
    QVERIFY(qAbs(scaleOf(level) - 0.295) < 0.001);
    QCOMPARE(zoomOutLevel(level), -61.0);
    QVERIFY(canZoomIn(80) && !canZoomIn(80.5) && canZoomOut(-59) && !canZoomOut(-60));
}

void TestMultiBatchView::zoomToFit_data()
{
    QTest::addColumn<QList<QRectF>>("items");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("fitted");
    QTest::addColumn<double>("scale");
    // Two levels, the size of one zoom-out step: exp(-2 / 50). Every expected scale is the fitted
    // one after this factor, which leaves a small margin around the items.
    const double step = std::exp(-0.04);
    // With nothing to fit, the view's own fitted scale of 3.0 does not count; 0.6 is used and
    // becomes 0.6 x 0.9608 = 0.576. The other rows show the rectangle: the items' bounds grow by
    // 200 on each side and are cut at 0 and 30000. An item at 29900 with width 50 would reach
    // 30150, so the right edge is 30000 and the width from 300 is 29700.
    QTest::newRow("empty scene") << QList<QRectF>{} << QRectF(0, 0, 0, 0) << 3.0 << 0.6 * step;
    QTest::newRow("item at origin") << QList<QRectF>{QRectF(0, 0, 100, 50)} << QRectF(0, 0, 300, 250) << 1.5
                                    << 1.5 * step;
    QTest::newRow("reaching the far edge") << QList<QRectF>{QRectF(29900, 100, 50, 50), QRectF(500, 400, 10, 10)}
                                           << QRectF(300, 0, 29700, 610) << 0.01 << 0.4 * step;
    // A mirrored view reports a negative scale; its size alone counts, so -0.9 gives 0.9 before
    // the margin step. The row before it shows the lower bound: a fitted 0.01 is raised to 0.4.
    QTest::newRow("mirrored view") << QList<QRectF>{QRectF(1000, 1000, 10, 10)} << QRectF(800, 800, 410, 410) << -0.9
                                   << 0.9 * step;
}

void TestMultiBatchView::zoomToFit()
{
    QFETCH(QList<QRectF>, items);
    QFETCH(QRectF, rect);
    QFETCH(double, fitted);
    QFETCH(double, scale);
    const QRectF got = MultiBatchViewMath::fitRect(items);
    QCOMPARE(got, rect);
    // The level is turned back into a scale before comparing, so the test checks what the user
    // sees and that fitLevel and scaleOf are inverse to each other within rounding.
    QVERIFY(qAbs(MultiBatchViewMath::scaleOf(MultiBatchViewMath::fitLevel(got, fitted)) - scale) < 1e-9);
    if (items.isEmpty())
        QVERIFY(qAbs(scale - 0.576) < 0.001);
}

// Cells start at (50, 50) in the detail view, and the last column and row keep what is left over.
// For 100 x 70 with 16 x 16 cells there are 7 columns and 5 rows, 35 cells; the last starts at 50
// + 96 = 146 and 50 + 64 = 114 and is 4 x 6.
void TestMultiBatchView::cellGrid_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("cabinet");
    QTest::addColumn<int>("count");
    QTest::addColumn<QRect>("first");
    QTest::addColumn<QRect>("last");
    QTest::newRow("remainders") << QSize(16, 16) << QSize(100, 70) << 35 << QRect(50, 50, 16, 16)
                                << QRect(146, 114, 4, 6);
    QTest::newRow("exact") << QSize(16, 16) << QSize(128, 128) << 64 << QRect(50, 50, 16, 16)
                           << QRect(162, 162, 16, 16);
    QTest::newRow("area as big as the cabinet")
        << QSize(128, 64) << QSize(128, 64) << 1 << QRect(50, 50, 128, 64) << QRect(50, 50, 128, 64);
    // A size of 0 read from a file would divide by zero: it counts as 1.
    QTest::newRow("zero area size") << QSize(0, 0) << QSize(3, 2) << 6 << QRect(50, 50, 1, 1) << QRect(52, 51, 1, 1);
    QTest::newRow("empty cabinet") << QSize(16, 16) << QSize(0, 0) << 0 << QRect() << QRect();
}

void TestMultiBatchView::cellGrid()
{
    QFETCH(QSize, area);
    QFETCH(QSize, cabinet);
    QFETCH(int, count);
    QFETCH(QRect, first);
    QFETCH(QRect, last);
    const QList<QRect> cells
        = MultiBatchViewMath::cellRects(area.width(), area.height(), cabinet.width(), cabinet.height());
    QCOMPARE(cells.size(), count);
    if (count) {
        QCOMPARE(cells.first(), first);
        QCOMPARE(cells.last(), last);
        // The cells' pixels must add up to the cabinet's, which catches a remainder that is
        // dropped or a last cell that sticks out, even where the count is right.
        int pixels = 0;
        for (const QRect& c : cells)
            pixels += c.width() * c.height();
        QCOMPARE(pixels, cabinet.width() * cabinet.height());
    }
}

void TestMultiBatchView::coverageIsAUnion_data()
{
    // The card is 64 x 32, 2048 pixels. In the overlap row the rectangles sum to 1536 + 1024 + 256
    // = 2816 pixels, yet columns 48 to 63 stay bare. In the outside row the sum is exactly 2048,
    // but half of it lies right of the card. Adding up pixels would accept both; a union clipped
    // to the card does not.
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<bool>("whole");
    QTest::newRow("whole card") << QList<QRect>{QRect(0, 0, 64, 32)} << true;
    QTest::newRow("two halves") << QList<QRect>{QRect(0, 0, 32, 32), QRect(32, 0, 32, 32)} << true;
    // The areas add up to the card's pixels, but one corner is left.
    QTest::newRow("overlap counted once")
        << QList<QRect>{QRect(0, 0, 48, 32), QRect(16, 0, 32, 32), QRect(0, 0, 16, 16)} << false;
    QTest::newRow("outside the card does not count")
        << QList<QRect>{QRect(0, 0, 32, 32), QRect(64, 0, 32, 32)} << false;
    QTest::newRow("nothing") << QList<QRect>{} << false;
}

void TestMultiBatchView::coverageIsAUnion()
{
    QFETCH(QList<QRect>, rects);
    QFETCH(bool, whole);
    QCOMPARE(MultiBatchViewMath::coversWhole(rects, 64, 32), whole);
}

// Checks the paint order through single pixels chosen to lie in one rectangle, in an overlap or in
// none. State rectangles are in the item's own coordinates, so the second cabinet at x 200 takes
// (0, 0, 100, 100) for its whole face.
void TestMultiBatchView::itemPixels()
{
    MultiBatchGraphicsScene scene;
    scene.setSceneRect(0, 0, 400, 200);
    auto a = cabinet(0, 0, 100, 100);
    auto b = cabinet(200, 0, 100, 100, 1);
    scene.setCabinetItems({a.get(), b.get()});
    QList<MultiBatchGraphicsItem*> items = scene.batchItems();
    QCOMPARE(items.size(), 2);
    // QGraphicsItem::UserType, 65536, plus 20.
    QCOMPARE(items[0]->type(), 65556);
    items[0]->setStateRects(1, {QRect(10, 10, 40, 40)});
    items[0]->setStateRects(6, {QRect(30, 30, 40, 40)});
    // State 7 over the whole card must not hide anything: pixel (5, 80), outside the other two
    // rectangles, still has the base colour.
    items[0]->setStateRects(7, {QRect(0, 0, 100, 100)});
    items[1]->setStateRects(2, {QRect(0, 0, 100, 100)});
    items[1]->setSelected(true);
    const QImage image = render(scene, scene.sceneRect());
    QCOMPARE(QColor(image.pixel(5, 80)), MultiBatchGraphicsItem::stateColor(0));
    QCOMPARE(QColor(image.pixel(15, 15)), MultiBatchGraphicsItem::stateColor(1));
    // (40, 40) lies in state 1 (10 to 49) and in state 6 (30 to 69), and the higher state wins.
    // (65, 65) lies in state 6 alone.
    QCOMPARE(QColor(image.pixel(40, 40)), MultiBatchGraphicsItem::stateColor(6));
    QCOMPARE(QColor(image.pixel(65, 65)), MultiBatchGraphicsItem::stateColor(6));
    QCOMPARE(QColor(image.pixel(0, 50)), MultiBatchGraphicsItem::borderColor());
    // A selected item is wholly the selection colour.
    QCOMPARE(QColor(image.pixel(250, 50)), MultiBatchGraphicsItem::selectedColor());
    QCOMPARE(QColor(image.pixel(205, 95)), MultiBatchGraphicsItem::selectedColor());

    // A cell takes its one state.
    MultiBatchGraphicsScene detail;
    // The cell stands at (50, 50) and its rectangle is 16 x 16 from the cell's own origin, so it
    // fills 50 to 65 in the scene, and (58, 58) is its middle, away from any outline.
    detail.setSceneRect(0, 0, 100, 100);
    LampPanelInfo cell;
    cell.setX(50);
    cell.setY(50);
    detail.setCellItems({&cell}, a.get());
    detail.batchItems().first()->setCellState(2, {QRect(0, 0, 16, 16)});
    QCOMPARE(QColor(render(detail, detail.sceneRect()).pixel(58, 58)), MultiBatchGraphicsItem::stateColor(2));
}

// Texts need both sides above 64: 200 in one direction does not make up for 64 in the other. They
// also need a connected card and a device; 0xFFFF stands for no connection, and 0xFF, which turns
// into -1, for no device.
void TestMultiBatchView::itemTexts_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("texts");
    QTest::newRow("64 x 200") << QSize(64, 200) << 0 << 0 << false;
    QTest::newRow("65 x 65") << QSize(65, 65) << 0 << 0 << true;
    QTest::newRow("not connected") << QSize(128, 128) << 0xFFFF << 0 << false;
    QTest::newRow("no device") << QSize(128, 128) << 0 << 0xFF << false;
}

// Checks the rule and the painting apart, since showsTexts could be right while the item draws
// regardless. The scan leaves out 2 pixels at each edge to skip the outline, so any pixel there
// that is not the base colour comes from a text.
void TestMultiBatchView::itemTexts()
{
    QFETCH(QSize, size);
    QFETCH(int, card);
    QFETCH(int, device);
    QFETCH(bool, texts);
    auto c = cabinet(0, 0, size.width(), size.height(), card, device);
    QCOMPARE(MultiBatchGraphicsItem::showsTexts(*c), texts);
    // Texts are drawn in the border colour on the base colour: count such pixels away from the outline.
    MultiBatchGraphicsScene scene;
    scene.setSceneRect(0, 0, size.width(), size.height());
    scene.setCabinetItems({c.get()});
    const QImage image = render(scene, scene.sceneRect());
    int dark = 0;
    for (int y = 2; y < size.height() - 2; ++y)
        for (int x = 2; x < size.width() - 2; ++x)
            if (QColor(image.pixel(x, y)) != MultiBatchGraphicsItem::stateColor(0))
                ++dark;
    QCOMPARE(dark > 0, texts);
}

// A 100 x 50 cabinet at (100, 100) turned by 90 degrees about its centre (150, 125) becomes 50 x
// 100, so its bounds start at (125, 75). An angle as small as 0.0000005 is treated as no rotation
// and leaves exactly 0 on the item.
void TestMultiBatchView::rotation()
{
    MultiBatchGraphicsScene scene;
    auto turned = cabinet(100, 100, 100, 50);
    turned->setRotationAngle(90);
    turned->setRotationCenter(QPointF(150, 125));
    auto barely = cabinet(300, 100, 100, 50);
    barely->setRotationAngle(0.0000005f);
    barely->setRotationCenter(QPointF(350, 125));
    scene.setCabinetItems({turned.get(), barely.get()});
    const QList<MultiBatchGraphicsItem*> items = scene.batchItems();
    QCOMPARE(items[0]->rotation(), 90.0);
    const QRectF bounds = items[0]->sceneBoundingRect();
    QVERIFY(qAbs(bounds.left() - 125) < 1e-6 && qAbs(bounds.top() - 75) < 1e-6);
    QCOMPARE(bounds.size(), QSizeF(50, 100));
    QCOMPARE(items[1]->rotation(), 0.0);
}

void TestMultiBatchView::rightClickRules()
{
    MultiBatchGraphicsScene scene;
    scene.setSceneRect(0, 0, 1000, 200);
    auto a = cabinet(0, 0, 100, 100);
    auto b = cabinet(200, 0, 100, 100, 1);
    auto c = cabinet(400, 0, 100, 100, 2);
    scene.setCabinetItems({a.get(), b.get(), c.get()});
    const QList<MultiBatchGraphicsItem*> items = scene.batchItems();
    int menus = 0;
    // Takes the place of the blocking popup, which would halt the test, and counts the menus. The
    // runner is static and so shared by all scenes, and this lambda refers to locals of the test,
    // hence the reset to an empty runner at the end.
    MultiBatchGraphicsScene::setMenuRunner([&](QMenu* menu, const QPoint&) {
        QCOMPARE(menu->actions().size(), 4);
        ++menus;
    });
    QList<int> selectedAtSignal;
    // Notes how many items are selected at the moment of the signal, not after the click. The
    // difference is the point: the listener still sees the joined selection before the scene cuts
    // it down.
    connect(&scene, &MultiBatchGraphicsScene::signal_itemSelected,
            [&] { selectedAtSignal << scene.selectedItems().size(); });
    // Sends the event straight to the scene, so no view or window is needed; the scene position
    // decides which item is hit. (450, 50) is on the third cabinet, while (150, 150) is below all
    // of them.
    auto rightClick = [&](const QPointF& at) {
        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        event.setScenePos(at);
        event.setScreenPos(at.toPoint());
        QCoreApplication::sendEvent(&scene, &event);
    };
    // Unselected item with two others selected: it joins, the signal sees three, then the others go.
    items[0]->setSelected(true);
    items[1]->setSelected(true);
    rightClick(QPointF(450, 50));
    QCOMPARE(selectedAtSignal, QList<int>{3});
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem*>{items[2]});
    QCOMPARE(menus, 1);
    // An already selected item keeps the whole selection.
    items[0]->setSelected(true);
    rightClick(QPointF(450, 50));
    // The third item is still selected from the first click and the first was added again, which
    // makes two. A click on either leaves both.
    QCOMPARE(selectedAtSignal.last(), 2);
    QCOMPARE(scene.selectedItems().size(), 2);
    // Empty ground: all deselected, no signal, the menu still shown.
    selectedAtSignal.clear();
    rightClick(QPointF(150, 150));
    QVERIFY(selectedAtSignal.isEmpty());
    QVERIFY(scene.selectedItems().isEmpty());
    // One menu for each of the three clicks, the one on empty ground included.
    QCOMPARE(menus, 3);
    // The actions start disabled and follow the page.
    QVERIFY(!scene.areaActions().first()->isEnabled());
    scene.setAddToSampleAreaActionEnabled(true);
    QVERIFY(scene.areaActions().first()->isEnabled());
    // Triggering a disabled action does nothing, so the spy can only count the relay once the
    // action has been enabled.
    QSignalSpy add(&scene, &MultiBatchGraphicsScene::signal_addToSampleAreaAction);
    scene.areaActions().first()->trigger();
    QCOMPARE(add.count(), 1);
    scene.selectAllItems();
    QCOMPARE(scene.selectedItems().size(), 3);
    MultiBatchGraphicsScene::setMenuRunner({});
}

// The QPointer turns null when its item is destroyed, which shows both ends of an item's life:
// replacing the items deletes the old ones at once, and the scene's end deletes the rest. A null
// cabinet in the list gets no item.
void TestMultiBatchView::sceneOwnsItsItems()
{
    auto a = cabinet(0, 0, 10, 10);
    QPointer<MultiBatchGraphicsItem> item;
    {
        MultiBatchGraphicsScene scene;
        scene.setCabinetItems({a.get(), nullptr});
        QCOMPARE(scene.createdItems().size(), 1);
        item = scene.batchItems().first();
        QSignalSpy doubled(&scene, &MultiBatchGraphicsScene::signal_itemDoubleClick);
        emit item->signal_itemDoubleClick(item, a.get());
        QCOMPARE(doubled.count(), 1);
        scene.setCabinetItems({a.get()});
        QVERIFY(!item);
        item = scene.batchItems().first();
    }
    QVERIFY(!item);
}

// The position is the cabinet's place minus the device point and minus the screen offsets, plus
// the cell's place on the card. Without offsets: 100 - 10 = 90 and 40 - 20 = 20. With offsets 7
// and 3: 83 and 17. The cell at detail (66, 50) lies 16 right of the grid origin (50, 50), so it
// gives 83 + 16 = 99 and 17.
void TestMultiBatchView::areaRecords_data()
{
    QTest::addColumn<QPoint>("offsets");
    QTest::addColumn<bool>("cell");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("position");
    // Cabinet at (100, 40), 128 x 64, device point (10, 20).
    QTest::newRow("whole cabinet") << QPoint(0, 0) << false << QRect(0, 0, 128, 64) << QPoint(90, 20);
    QTest::newRow("whole cabinet with screen offsets")
        << QPoint(7, 3) << false << QRect(0, 0, 128, 64) << QPoint(83, 17);
    QTest::newRow("cell at detail (66, 50)") << QPoint(7, 3) << true << QRect(16, 0, 16, 16) << QPoint(99, 17);
}

void TestMultiBatchView::areaRecords()
{
    QFETCH(QPoint, offsets);
    QFETCH(bool, cell);
    QFETCH(QRect, rect);
    QFETCH(QPoint, position);
    auto c = cabinet(100, 40, 128, 64, 5);
    c->setScreenName(QStringLiteral("S"));
    c->setUnPortID(static_cast<signed char>(3));
    c->setScreenOffsetX(offsets.x());
    c->setScreenOffsetY(offsets.y());
    LampPanelInfo l;
    l.setX(66);
    l.setY(50);
    // newArea returns a record that the caller owns; elsewhere it goes to a batch's list, here it
    // is held by the test.
    std::unique_ptr<ScanBoardSelectedAreaInfo> area(
        MultiBatchAreaRules::newArea(*c, QPoint(10, 20), cell ? &l : nullptr));
    const ScanBoardRegionInfo* region = area->getScanBoardInfo();
    // The region keeps the cabinet's place crossed over: getX holds the cabinet's y, 40, and getY
    // its x, 100. Code that reads a region has to swap them back.
    QCOMPARE(region->getX(), 40);
    QCOMPARE(region->getY(), 100);
    QCOMPARE(region->getConnectIndex(), 5);
    QCOMPARE(region->getPortIndex(), 3);
    QCOMPARE(region->getSenderIndex(), 0);
    QCOMPARE(region->getWidth(), 128);
    QCOMPARE(region->getHeight(), 64);
    QCOMPARE(region->getScreenName(), QStringLiteral("S"));
    QCOMPARE(area->SelectedRectInSB, QList<QRect>{rect});
    QCOMPARE(area->SelectedSbPosInScreen, position);
    QVERIFY(MultiBatchAreaRules::liesOnCabinet(*area, *c));
    // Changing the card number alone is enough to part the area from the cabinet, though place,
    // size, port and screen still agree.
    c->setUnConnectID(6);
    QVERIFY(!MultiBatchAreaRules::liesOnCabinet(*area, *c));
    std::unique_ptr<BatchStateData> state(MultiBatchAreaRules::newSampleState(*c, cell ? &l : nullptr));
    QCOMPARE(QSize(state->SelectWidth, state->SelectHeight), rect.size());
    // The start means different things: for a cell its offset on the card, for a whole cabinet the
    // cabinet's place on the screen. Neither has the device point or the screen offsets taken off,
    // unlike the area's position.
    QCOMPARE(QPoint(state->StartX, state->StartY), cell ? QPoint(16, 0) : QPoint(100, 40));
    // An area at least the card's size paints the whole card from (0, 0).
    area->SelectedRectInSB = {QRect(5, 5, 128, 64)};
    QCOMPARE(MultiBatchAreaRules::areaRects({area.get()}, false), QList<QRect>{QRect(0, 0, 128, 64)});
    // The record was not marked as adjusted, so the list of adjusted rectangles is empty although
    // the area does have a rectangle.
    QVERIFY(MultiBatchAreaRules::areaRects({area.get()}, true).isEmpty());
}

// In hits a small letter is an area of the selected batch and a capital one of another batch; s is
// a sample and a an apply area. The rows show three rules: a card another batch holds offers
// nothing, a card the batch itself holds offers just the matching removal, and a started
// adjustment or a run switches off both sample operations while the apply ones stay.
void TestMultiBatchView::operationTable_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("hits");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("run");
    QTest::addColumn<QString>("ops");
    // ops: add sample, add apply, remove sample, remove apply.
    QTest::newRow("nothing selected") << false << true << "" << false << false << "0000";
    QTest::newRow("free cabinet") << true << true << "" << false << false << "1100";
    QTest::newRow("free cabinet, adjustment started") << true << true << "" << true << false << "0100";
    QTest::newRow("own sample") << true << true << "s" << false << false << "0010";
    QTest::newRow("own sample, adjustment started") << true << true << "s" << true << false << "0000";
    QTest::newRow("own sample and apply") << true << true << "sa" << false << false << "0011";
    QTest::newRow("another batch's sample only") << true << true << "S" << false << false << "0000";
    QTest::newRow("another batch's apply only") << true << true << "A" << false << false << "0000";
    QTest::newRow("run under way") << true << true << "" << false << true << "0100";
    QTest::newRow("run under way, own sample") << true << true << "s" << false << true << "0000";
    QTest::newRow("no batch selected") << true << false << "" << false << false << "0000";
}

void TestMultiBatchView::operationTable()
{
    QFETCH(bool, selected);
    QFETCH(bool, batch);
    QFETCH(QString, hits);
    QFETCH(bool, started);
    QFETCH(bool, run);
    QFETCH(QString, ops);
    MultiBatchAreaRules::HitFlags h;
    h.sample = hits.contains('s');
    h.apply = hits.contains('a');
    h.otherSample = hits.contains('S');
    h.otherApply = hits.contains('A');
    // The last argument is the page's running mode. The check below requires it to act exactly
    // like a run under way for each row, so a new rule must not treat the two differently.
    const auto got = MultiBatchAreaRules::decideOperations(selected, batch, h, started, run, false);
    // QString::number turns each bool into 0 or 1. The order here is both adds, then both removes,
    // as in the table's strings.
    const QString text = QString::number(got.addToSample) + QString::number(got.addToApply)
                         + QString::number(got.removeSample) + QString::number(got.removeApply);
    QCOMPARE(text, ops);
    // A page in running mode offers what a run under way does: the apply
    // operations only (a run from a file brings no apply areas).
    QVERIFY(MultiBatchAreaRules::decideOperations(selected, batch, h, started, run, true)
            == MultiBatchAreaRules::decideOperations(selected, batch, h, started, true, false));
}

// Walks a whole cabinet through marking, the view from another batch, and removal. The page's
// slots are called directly after each selection, so the test follows the order the page needs:
// select an item, let slot_itemSelected work out the operations, then run one of them.
void TestMultiBatchView::pageMarksWholeCabinets()
{
    PageFixture f;
    MultiBatchViewContentWidget page;
    page.setScreenName(QStringLiteral("S"));
    page.setCabinets({f.a.get(), f.b.get(), f.c.get()});
    MultiBatchGraphicsItem* itemA = itemOf(page, f.a.get());
    MultiBatchGraphicsItem* itemC = itemOf(page, f.c.get());
    QVERIFY(page.opensDetail(itemA));
    QSignalSpy areas(&page, &MultiBatchViewContentWidget::signal_selectArea);

    page.slot_itemSelected();
    // An empty selection is still reported, as an empty list, so listeners can clear what they
    // showed.
    QCOMPARE(areas.last().at(0).value<QList<QRect>>(), QList<QRect>());
    QCOMPARE(enabledOps(page), (QList<bool>{false, false, false, false}));

    // C (screen offsets 7, 3) as a sample area: its position is the one the selection reports.
    itemC->setSelected(true);
    page.slot_itemSelected();
    const QList<QRect> reported = areas.last().at(0).value<QList<QRect>>();
    QCOMPARE(reported, QList<QRect>{QRect(400 - 10 - 7, 100 - 20 - 3, 100, 70)});
    QCOMPARE(enabledOps(page), (QList<bool>{true, false, true, false}));
    page.slot_addToSmapleAreaClicked();
    // A sample area writes two records, the area and its state. They are added and removed
    // together, which the later check for two empty lists confirms.
    QCOMPARE(f.batch()->getListAreaInfo().size(), 1);
    QCOMPARE(f.batch()->getBatchSData().size(), 1);
    QCOMPARE(f.batch()->getListAreaInfo().first()->SelectedSbPosInScreen, reported.first().topLeft());
    QCOMPARE(itemC->stateRects(1), QList<QRect>{QRect(0, 0, 100, 70)});
    // An area over the whole card leaves no cell to mark, so the detail view is closed to this
    // cabinet and the tooltip offering it is gone.
    QVERIFY(!page.opensDetail(itemC));
    QVERIFY(itemC->toolTip().isEmpty());
    // Its double-click still reaches the scene, and opens nothing.
    QSignalSpy relayed(page.screenScene(), &MultiBatchGraphicsScene::signal_itemDoubleClick);
    emit itemC->signal_itemDoubleClick(itemC, f.c.get());
    QCOMPARE(relayed.count(), 1);
    QVERIFY(page.isScreenView());

    // The other batch sees C as taken.
    f.otherBatch()->setIsDisplayScreen(true);
    BatchModelManager::getInstance()->setSelectedBatchUuid(f.other);
    itemC->setSelected(true);
    page.slot_itemSelected();
    QCOMPARE(enabledOps(page), (QList<bool>{false, false, false, false}));
    // Nothing has changed in the batches, only which one is selected. The refresh therefore has to
    // move the rectangle from state 1 to state 4 and clear the old list as well.
    page.refreshAllAreaStates();
    QCOMPARE(itemC->stateRects(4), QList<QRect>{QRect(0, 0, 100, 70)});
    QVERIFY(itemC->stateRects(1).isEmpty());

    // Back to the first batch: remove the sample area, state record with it.
    BatchModelManager::getInstance()->setSelectedBatchUuid(f.selected);
    itemC->setSelected(true);
    page.slot_itemSelected();
    QCOMPARE(enabledOps(page), (QList<bool>{false, true, false, false}));
    page.slot_removeSampleAreaClicked();
    QVERIFY(f.batch()->getListAreaInfo().isEmpty());
    QVERIFY(f.batch()->getBatchSData().isEmpty());
    QVERIFY(page.opensDetail(itemC));
    QCOMPARE(itemC->toolTip(), MultiBatchViewContentWidget::tr("双击查看详情"));

    // A as an apply area, then removed.
    itemA->setSelected(true);
    page.slot_itemSelected();
    page.slot_addToApplyAreaClicked();
    QCOMPARE(f.batch()->getListApplyAreaInfo().size(), 1);
    // A stands at (0, 0), so taking off the device point gives a negative position. It is kept as
    // it is, not cut at 0.
    QCOMPARE(f.batch()->getListApplyAreaInfo().first()->SelectedSbPosInScreen, QPoint(-10, -20));
    QVERIFY(!page.opensDetail(itemA));
    itemA->setSelected(true);
    page.slot_itemSelected();
    QCOMPARE(enabledOps(page), (QList<bool>{false, false, false, true}));
    page.slot_removeApplyAreaClicked();
    QVERIFY(f.batch()->getListApplyAreaInfo().isEmpty());
    QCOMPARE(itemA->stateRects(0), QList<QRect>{QRect(0, 0, 128, 64)});
    QVERIFY(page.opensDetail(itemA));
}

// Follows one cell through the detail view and back. Cells have detail coordinates, whose origin
// is (50, 50), while the records hold card coordinates: the cell at (66, 50) is stored as (16, 0,
// 16, 16).
void TestMultiBatchView::pageMarksCells()
{
    PageFixture f;
    MultiBatchViewContentWidget page;
    page.setScreenName(QStringLiteral("S"));
    page.setCabinets({f.a.get(), f.b.get(), f.c.get()});
    MultiBatchGraphicsItem* itemA = itemOf(page, f.a.get());
    page.slot_itemDoubleClick(itemA, f.a.get());
    QVERIFY(!page.isScreenView());
    // Device, port and card are all number 0 here and are shown counting from 1.
    QCOMPARE(page.receiveCardText(), QStringLiteral("(1-1-1)"));
    // 128 / 16 = 8 columns and 64 / 16 = 4 rows.
    QCOMPARE(page.detailScene()->batchItems().size(), 8 * 4);
    // The cell size may be changed while no batch has an area on this card. A new size would
    // otherwise not fit the areas already stored, so the boxes lock after the first mark and open
    // again after the last removal.
    QVERIFY(page.widthSpinBox()->isEnabled());
    QCOMPARE(page.widthSpinBox()->maximum(), 128);

    // The cell at (66, 50) as a sample area of the selected batch.
    MultiBatchGraphicsItem* cell = nullptr;
    for (MultiBatchGraphicsItem* item : page.detailScene()->batchItems())
        if (item->pos() == QPointF(66, 50))
            cell = item;
    QVERIFY(cell);
    cell->setSelected(true);
    QSignalSpy areas(&page, &MultiBatchViewContentWidget::signal_selectArea);
    page.slot_itemSelected();
    QCOMPARE(areas.last().at(0).value<QList<QRect>>(), QList<QRect>{QRect(0 + 16 - 10, 0 - 20, 16, 16)});
    page.slot_addToSmapleAreaClicked();
    QCOMPARE(f.batch()->getListAreaInfo().first()->SelectedRectInSB, QList<QRect>{QRect(16, 0, 16, 16)});
    QCOMPARE(cell->cellState(), 1);
    QVERIFY(!page.widthSpinBox()->isEnabled());

    // The other batch covers the rest with overlapping cells: the page is
    // covered only once every pixel is.
    SingleBatchData* other = f.otherBatch();
    // One cell record is reused for three areas, changed in between, so newArea has to take its
    // values at the call. Its detail x of 50, 98 and 114 means card x 0, 48 and 64.
    LampPanelInfo big;
    big.setX(50);
    big.setY(50);
    big.setWidth(64);
    big.setHeight(64);
    other->appendListApplyAreaInfo(MultiBatchAreaRules::newArea(*f.a, QPoint(10, 20), &big));
    big.setX(50 + 48);
    other->appendListApplyAreaInfo(MultiBatchAreaRules::newArea(*f.a, QPoint(10, 20), &big));
    // Pixels: 16*16 + 64*64 + 64*64 = 8448 > 128*64 = 8192, yet x 112..128 is bare.
    page.slot_returnToolButtonClicked();
    QVERIFY(page.isScreenView());
    QCOMPARE(itemA->stateRects(1), QList<QRect>{QRect(16, 0, 16, 16)});
    QVERIFY(page.opensDetail(itemA));
    big.setX(50 + 64);
    big.setWidth(64);
    other->appendListApplyAreaInfo(MultiBatchAreaRules::newArea(*f.a, QPoint(10, 20), &big));
    // The area was put into the batch without the page knowing, so the coverage is recomputed by
    // hand. The last cell fills 64 to 127, which closes the bare strip.
    page.updateAllItemAreaStates();
    QVERIFY(!page.opensDetail(itemA));

    // Removing the cell in the detail view frees the spin boxes once no batch has an area there.
    for (int i = other->getListApplyAreaInfo().size() - 1; i >= 0; --i)
        delete other->takeListApplyAreaInfoAt(i);
    // The other batch's areas are gone, but the selected batch's own cell is still on the card, so
    // the boxes stay locked. Opening the view builds new cell items, so the cell is searched by
    // its position again instead of using the earlier pointer.
    page.slot_itemDoubleClick(itemA, f.a.get());
    QVERIFY(!page.widthSpinBox()->isEnabled());
    for (MultiBatchGraphicsItem* item : page.detailScene()->batchItems())
        if (item->pos() == QPointF(66, 50))
            item->setSelected(true);
    page.slot_itemSelected();
    page.slot_removeSampleAreaClicked();
    QVERIFY(f.batch()->getListAreaInfo().isEmpty());
    QVERIFY(f.batch()->getBatchSData().isEmpty());
    QVERIFY(page.widthSpinBox()->isEnabled());
}

// Runs the page on incomplete data: no selected batch, a cabinet without a card record, a record
// with size 0 and null arguments.
void TestMultiBatchView::pageWithoutBatchOrRecord()
{
    PageFixture f;
    MultiBatchViewContentWidget page;
    page.setScreenName(QStringLiteral("S"));
    page.setCabinets({f.a.get(), f.b.get(), f.c.get()});
    // No selected batch: nothing offered, nothing written, no crash.
    BatchModelManager::getInstance()->setSelectedBatchUuid(QUuid());
    itemOf(page, f.a.get())->setSelected(true);
    page.slot_itemSelected();
    QCOMPARE(enabledOps(page), (QList<bool>{false, false, false, false}));
    // The buttons are disabled, yet the slots are called directly, so each slot has to check for a
    // missing batch itself and cannot count on the button's state.
    page.slot_addToSmapleAreaClicked();
    page.slot_addToApplyAreaClicked();
    page.slot_removeSampleAreaClicked();
    QVERIFY(f.batch()->getListAreaInfo().isEmpty() && f.batch()->getListApplyAreaInfo().isEmpty());
    // C has no card record: the detail view opens with the default grid.
    page.slot_itemDoubleClick(itemOf(page, f.c.get()), f.c.get());
    // C is 100 x 70 without a record. With 16 x 16 cells that makes 7 columns and 5 rows, the
    // remainders included.
    QCOMPARE(page.detailScene()->batchItems().size(), 7 * 5);
    // A record holding size 0 (read from a file) does not divide by zero.
    f.boards.first()->setAreaWidth(0);
    f.boards.first()->setAreaHeight(0);
    page.slot_itemDoubleClick(itemOf(page, f.a.get()), f.a.get());
    // The zero size is replaced by 16 x 16 before the grid is built. Left to cellRects it would
    // count as 1 and make 8192 cells instead of 32.
    QCOMPARE(page.detailScene()->batchItems().size(), 8 * 4);
    page.slot_itemDoubleClick(nullptr, nullptr);
    // The call with null arguments is ignored, so the cabinet opened before stays the current one.
    QCOMPARE(page.detailCabinet(), f.a.get());
}

void TestMultiBatchView::pageZoomAndFit()
{
    PageFixture f;
    MultiBatchViewContentWidget page;
    page.resize(800, 600);
    page.show();
    // Fitting works from the size the view really has on the screen, so the window must be exposed
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.slot_restoreToolButtonClicked();
    QVERIFY(!page.restoreButton()->isEnabled());
    for (int i = 0; i < 40; ++i)
        page.zoomIn();
    QCOMPARE(page.zoomLevel(), 81.0);
    QVERIFY(!page.zoomInButton()->isEnabled());
    QVERIFY(qAbs(page.screenView()->transform().m11() - std::exp(81.0 / 50)) < 1e-9);
    page.slot_zoomToFitToolButtonClicked();
    // No cabinets are loaded yet, so this is the empty scene's scale: 0.6 x exp(-0.04) = 0.576.
    QVERIFY(qAbs(page.currentScale() - 0.576) < 0.001);

    // Loading cabinets while the detail view is open fits the screen view.
    page.setScreenName(QStringLiteral("S"));
    page.setCabinets({f.a.get()});
    page.slot_itemDoubleClick(itemOf(page, f.a.get()), f.a.get());
    page.setCabinets({f.a.get(), f.b.get(), f.c.get()});
    QVERIFY(page.isScreenView());
    // The detail view was in front when the cabinets were set. Comparing the screen view's own
    // transform with the page's scale shows that the fit reached the right view.
    QVERIFY(qAbs(page.screenView()->transform().m11() - page.currentScale()) < 1e-9);
    // The lowest scale a fit can give: 0.4 x exp(-0.04) = 0.3843.
    QVERIFY(page.currentScale() >= 0.384);
    // Ctrl+wheel zooms, a plain wheel does not.
    const double level = page.zoomLevel();
    // An angle of 120 is one notch of a common wheel. The event goes to the viewport, which is
    // where a scroll area takes wheel events; one notch with Ctrl is one zoom step, 2 levels.
    QWheelEvent plain(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(page.screenView()->viewport(), &plain);
    QCOMPARE(page.zoomLevel(), level);
    QWheelEvent ctrl(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(page.screenView()->viewport(), &ctrl);
    QCOMPARE(page.zoomLevel(), level + 2);
}

// Sets two things apart: a page in running mode, which hides the sample buttons, and an ordinary
// page while a run is under way, which keeps them but disables them.
void TestMultiBatchView::pageRunningMode()
{
    PageFixture f;
    MultiBatchViewContentWidget page;
    page.setScreenName(QStringLiteral("S"));
    page.setCabinets({f.a.get()});
    page.setRunningMode();
    QVERIFY(page.isRunningMode());
    // The sample buttons go; the apply ones stay for a run from a file.
    const QList<QPushButton*> buttons = page.areaButtons();
    // isHidden tells whether a widget was hidden on purpose and works without showing the page.
    // isVisible would be false for every button here, as the page is not on the screen.
    QVERIFY(buttons.at(0)->isHidden() && buttons.at(1)->isHidden());
    QVERIFY(!buttons.at(2)->isHidden() && !buttons.at(3)->isHidden());
    itemOf(page, f.a.get())->setSelected(true);
    page.slot_itemSelected();
    QCOMPARE(enabledOps(page).mid(0, 2), (QList<bool>{false, false}));
    QVERIFY(!page.screenScene()->areaActions().at(0)->isEnabled() && !page.screenScene()->areaActions().at(1)->isEnabled());
    // A run under way alone keeps only the sample operations off, on both scenes.
    MultiBatchViewContentWidget running;
    running.setScreenName(QStringLiteral("S"));
    running.setCabinets({f.a.get()});
    // Kept in the shared model, so it holds for every page until the fixture's destructor sets it
    // back to 0.
    BatchModelManager::getInstance()->setOpreType(BatchModelManager::ResumedAdjustment);
    itemOf(running, f.a.get())->setSelected(true);
    running.slot_itemSelected();
    QCOMPARE(enabledOps(running), (QList<bool>{false, false, true, false}));
    // The screen view is in front, yet the detail scene's menu is checked: both scenes follow the
    // page, so switching views cannot bring back a forbidden operation.
    QVERIFY(!running.detailScene()->areaActions().at(0)->isEnabled());
}

// Lets the list of number rows travel in a test table's column. The macro has to stand at
// namespace scope, before the first function that uses the type as a column.
Q_DECLARE_METATYPE(QList<QVector<double>>)

using Tessmate::MultiBatchUtils::MultiBatchScreenPreviewerBaseWidget;
using Tessmate::MultiBatchUtils::MultiBatchScreenPreviewerWidget;

// The bulk refresh gives every item what the per-card rules give: drawn
// lists of this screen's areas on its card, in the lists' order, for the
// selected batch as for the others, and the coverage over every batch.
// Cards shared by two cabinets, a cabinet without a device, areas of
// another screen, empty areas and a whole card stored away from its origin
// included; then again after areas are removed and another batch is
// selected, and with no batch selected. Every way the page refreshes (the
// window's one pass, two passes, item by item as after the detail view) and
// the refresh on plain records end as a full rebuild of every card.
enum class RefreshWay { TwoPasses, OnePass, ItemByItem, Records };
// Needed for the column that names the way to refresh.
Q_DECLARE_METATYPE(RefreshWay)

void TestMultiBatchView::pageRefreshFollowsEachCard_data()
{
    QTest::addColumn<RefreshWay>("way");
    QTest::newRow("two passes") << RefreshWay::TwoPasses;
    QTest::newRow("one pass") << RefreshWay::OnePass;
    QTest::newRow("item by item") << RefreshWay::ItemByItem;
    QTest::newRow("records") << RefreshWay::Records;
}

void TestMultiBatchView::pageRefreshFollowsEachCard()
{
    QFETCH(RefreshWay, way);
    // Owns the cabinets and is declared first, so it is destroyed after the fixture, the page and
    // the records that hold the raw pointers.
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;
    QList<CabinetInfo*> list;
    for (int i = 0; i < 30; ++i) {
        // Cards 0-13 on device 0, 14-27 on device 1; 28 and 29 share card 3 of device 0.
        const int card = i < 28 ? i % 14 : 3;
        // Cabinet i gets card i % 14 on device i / 14: cabinet 17 is card 3 of device 1. Cabinets
        // 3, 28 and 29 end up with the same device, port and card.
        cabinets.push_back(cabinet((i % 6) * 64, (i / 6) * 32, 64, 32, card, i < 28 ? i / 14 : 0));
        list << cabinets.back().get();
    }
    // Built without the helper, so it has no device at all. The refresh must pass over it without
    // taking a neighbour's areas.
    cabinets.push_back(std::make_unique<CabinetInfo>(nullptr));
    cabinets.back()->setWidth(64);
    cabinets.back()->setHeight(32);
    list << cabinets.back().get();
    for (CabinetInfo* c : list)
        c->setScreenName(QStringLiteral("S"));
    // A cabinet of another screen on the page: its areas count for its coverage, but are not drawn.
    cabinets.push_back(cabinet(6 * 64, 0, 64, 32, 20, 0));
    cabinets.back()->setScreenName(QStringLiteral("U"));
    list << cabinets.back().get();
    const StoredScreen stored(list, 4);
    BatchModelManager* model = BatchModelManager::getInstance();
    const QList<QUuid>& uuids = stored.batches;
    model->setSelectedBatchUuid(uuids.first());
    Lcg next{12345u};
    for (const QUuid& uuid : uuids) {
        SingleBatchData* batch = model->getBatchData(uuid);
        for (int k = 0; k < 25; ++k) {
            // Draws from the first 30 cabinets, so the one without a device and the one on the
            // other screen get no random areas.
            const CabinetInfo* c = list.at(next(30));
            LampPanelInfo cell;
            // Four columns and two rows of 16 x 16 fill the 64 x 32 card. About one area in three
            // is made without a cell and takes the whole card.
            cell.setX(MultiBatchAreaRules::CellOrigin + 16 * next(4));
            cell.setY(MultiBatchAreaRules::CellOrigin + 16 * next(2));
            cell.setWidth(16);
            cell.setHeight(16);
            ScanBoardSelectedAreaInfo* area = MultiBatchAreaRules::newArea(*c, QPoint(), next(3) ? &cell : nullptr);
            area->IsAreaApplied = next(2);
            // One value in twenty moves the area to a screen that is not on the page, another
            // empties its rectangles; the rest stay ordinary.
            const int kind = next(20);
            if (kind == 0)
                area->getScanBoardInfo()->setScreenName(QStringLiteral("T"));
            else if (kind == 1)
                area->SelectedRectInSB.clear();
            if (next(2))
                batch->appendListAreaInfo(area);
            else
                batch->appendListApplyAreaInfo(area);
        }
        // On every batch: the other screen's cabinet whole, an empty area on card 1.
        ScanBoardSelectedAreaInfo* away = MultiBatchAreaRules::newArea(*list.last(), QPoint(), nullptr);
        away->IsAreaApplied = true;
        batch->appendListAreaInfo(away);
        ScanBoardSelectedAreaInfo* empty = MultiBatchAreaRules::newArea(*list.at(1), QPoint(), nullptr);
        empty->SelectedRectInSB.clear();
        batch->appendListApplyAreaInfo(empty);
        // A whole card stored away from its origin (as files may hold it)
        // is drawn from the origin and covers the card: the even batches'
        // (the selected ones) on card 2, the odd ones' on card 19, which no
        // other area covers whole.
        const bool odd = uuids.indexOf(uuid) % 2;
        ScanBoardSelectedAreaInfo* shifted = MultiBatchAreaRules::newArea(*list.at(odd ? 19 : 2), QPoint(), nullptr);
        shifted->SelectedRectInSB = {QRect(4, 2, 64, 32)};
        shifted->IsAreaApplied = true;
        // The sample list feeds state 1 of the selected batch, the apply list state 5 of the
        // others, and these are the lists verifyCards looks into. The batch selected first and the
        // one selected later are both even, so the roles hold.
        if (odd)
            batch->appendListApplyAreaInfo(shifted);
        else
            batch->appendListAreaInfo(shifted);
    }
    // The page is built for the ways of the page only.
    std::unique_ptr<MultiBatchViewContentWidget> page;
    if (way != RefreshWay::Records) {
        page = std::make_unique<MultiBatchViewContentWidget>();
        page->setScreenName(QStringLiteral("S"));
        page->setCabinets(list);
    }
    RecordCards records(list);
    // Each way has to end in the same state. The page's two-pass ways first set the drawn lists
    // with refreshAllAreaStates and then the coverage, for all items at once or one by one; the
    // one-pass way does both in one call.
    auto refresh = [&] {
        switch (way) {
        case RefreshWay::Records:
            MultiBatchAreaRefresh::refresh(records.states, QStringLiteral("S"), selectedBatch(), otherBatches(),
                                           records);
            break;
        case RefreshWay::OnePass:
            page->refreshAllStates();
            break;
        case RefreshWay::TwoPasses:
            page->refreshAllAreaStates();
            page->updateAllItemAreaStates();
            break;
        case RefreshWay::ItemByItem:
            page->refreshAllAreaStates();
            for (MultiBatchGraphicsItem* item : page->screenScene()->batchItems())
                page->updateItemAreaState(item, item->getCabinetInfo());
            break;
        }
    };
    // Returns a copy, so a snapshot stays as it was when the next refresh changes the cards.
    auto current = [&] { return page ? pageCards(*page) : records.cards; };
    auto cardOf = [](const std::vector<CardRecord>& cards, const CabinetInfo* c) {
        // The found entry is dereferenced without a check, so the cabinet must be among the cards.
        // Callers bind the returned copy to a const reference, which keeps it alive.
        return *std::find_if(cards.cbegin(), cards.cend(), [&](const CardRecord& r) { return r.cabinet == c; });
    };

    // The rebuild comparison holds at each stage. The checks on particular cards apply to the
    // first stage only, since later stages remove areas and change the selected batch.
    auto verifyCards = [&](bool firstStage) {
        const std::vector<CardRecord> cards = current();
        if (QTest::currentTestFailed())
            return;
        compareWithRebuild(cards, rebuiltCards(cards, QStringLiteral("S")));
        if (QTest::currentTestFailed() || !firstStage)
            return;
        // The selected batch's whole card stored away from its origin is
        // drawn from it; the other batches' one covers its card.
        const CardRecord& shifted = cardOf(cards, list.at(2));
        QVERIFY(shifted.states[1].contains(QRect(0, 0, 64, 32)));
        QVERIFY(!shifted.states[1].contains(QRect(4, 2, 64, 32)));
        const CardRecord& covering = cardOf(cards, list.at(19));
        QVERIFY(covering.states[5].contains(QRect(0, 0, 64, 32)));
        QVERIFY(covering.covered);
        // Every batch has a whole area on this cabinet, but its screen name is not the page's, so
        // states 1 to 6 must be empty.
        for (int k = 1; k <= 6; ++k)
            QVERIFY(cardOf(cards, list.last()).states[k].isEmpty());
        int covered = 0;
        for (const CardRecord& card : cards)
            covered += card.covered ? 1 : 0;
        // Guards against an empty comparison: if no card were covered, a coverage that is false
        // everywhere would pass.
        QVERIFY(covered > 0);
    };
    refresh();
    verifyCards(true);
    if (QTest::currentTestFailed())
        return;

    // Fewer areas, another batch selected: stale lists are cleared.
    for (const QUuid& uuid : uuids) {
        // The lists are thinned from the back, so taking an entry does not move the ones still to
        // be visited. take hands the record to the caller, hence the delete. These areas were
        // appended without state records, so the state at the same index is removed just where
        // there is one.
        SingleBatchData* batch = model->getBatchData(uuid);
        for (int i = batch->getListApplyAreaInfo().size() - 1; i >= 0; i -= 2)
            delete batch->takeListApplyAreaInfoAt(i);
        for (int i = batch->getListAreaInfo().size() - 1; i >= 0; i -= 3) {
            delete batch->takeListAreaInfoAt(i);
            if (i < batch->getBatchSData().size())
                delete batch->takeBatchSDataAt(i);
        }
    }
    // Batch 2 becomes the selected one and batch 0 one of the others, so on many cards rectangles
    // must change from states 4 to 6 to states 1 to 3 and back.
    model->setSelectedBatchUuid(uuids.at(2));
    refresh();
    verifyCards(false);
    if (QTest::currentTestFailed())
        return;

    // No batch selected: the own states stay as they were, the others' follow every batch.
    const std::vector<CardRecord> before = current();
    // Removing a batch changes the other batches' lists, so the refresh has real work to do while
    // the selected batch's states have to stand still.
    model->removeBatch(uuids.at(0).toString());
    model->setSelectedBatchUuid(QUuid());
    refresh();
    verifyCards(false);
    if (QTest::currentTestFailed())
        return;
    const std::vector<CardRecord> after = current();
    for (size_t i = 0; i < after.size(); ++i)
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(after[i].states[k], before[i].states[k]);
}

void TestMultiBatchView::pageRefreshRepaintsWhatChanged_data()
{
    QTest::addColumn<int>("changedCards");
    // A few cards repaint one by one, most of them through one scene repaint.
    QTest::newRow("two of 100") << 2;
    QTest::newRow("twenty of 100") << 20;
    QTest::newRow("all 100") << 100;
}

// Listens to the scene's changed signal to see what a refresh repaints: at least the changed
// cards, and nothing at all when nothing changed.
void TestMultiBatchView::pageRefreshRepaintsWhatChanged()
{
    QFETCH(int, changedCards);
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;
    QList<CabinetInfo*> list;
    for (int i = 0; i < 100; ++i) {
        cabinets.push_back(cabinet((i % 10) * 64, (i / 10) * 32, 64, 32, i));
        cabinets.back()->setScreenName(QStringLiteral("S"));
        list << cabinets.back().get();
    }
    const StoredScreen stored(list, 2);
    BatchModelManager* model = BatchModelManager::getInstance();
    const QUuid selected = stored.batches.at(0);
    const QUuid other = stored.batches.at(1);
    model->setSelectedBatchUuid(selected);
    {
        // The page lives in an inner block, so it is gone before the fixture gives back the store
        // and the model.
        MultiBatchViewContentWidget page;
        page.resize(800, 400);
        page.setScreenName(QStringLiteral("S"));
        page.setCabinets(list);
        page.show();
        page.refreshAllStates();
        // The scene reports changes later, through the event loop. The first paint and refresh are
        // worked off here, before the spy is attached, so they are not taken for the effect under
        // test.
        QCoreApplication::processEvents();
        QSignalSpy changed(page.screenScene(), &QGraphicsScene::changed);
        // Every 100 / n-th card gets an apply area of the other batch.
        const int step = 100 / changedCards;
        // The rectangles of the changed cards in scene coordinates. For 20 cards the step is 5, so
        // cards 0, 5, 10 and so on are marked; the count comes out right because the row values
        // divide 100.
        QList<QRectF> expected;
        for (int i = 0; i < 100; i += step) {
            model->getBatchData(other)->appendListApplyAreaInfo(
                MultiBatchAreaRules::newArea(*list.at(i), QPoint(), nullptr));
            for (MultiBatchGraphicsItem* item : page.screenScene()->batchItems())
                if (item->getCabinetInfo() == list.at(i))
                    expected << item->sceneBoundingRect();
        }
        QCOMPARE(expected.size(), changedCards);
        page.refreshAllStates();
        QTRY_VERIFY(!changed.isEmpty());
        // All reported regions are joined, and each expected card must lie inside the union. A
        // larger repaint passes, which allows the single repaint of the whole scene when many
        // cards change.
        QRegion repainted;
        for (const QList<QVariant>& args : qAsConst(changed))
            for (const QRectF& r : args.at(0).value<QList<QRectF>>())
                repainted += r.toAlignedRect();
        for (const QRectF& r : qAsConst(expected))
            QVERIFY2((QRegion(r.toAlignedRect()) - repainted).isEmpty(),
                     qPrintable(QStringLiteral("card at %1,%2 not repainted").arg(r.x()).arg(r.y())));
        // Nothing changed, nothing repainted.
        changed.clear();
        page.refreshAllStates();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // The signal is posted, not sent at once, so the zero means something only after the
        // events have been processed.
        QCOMPARE(changed.count(), 0);
    }
}

void TestMultiBatchView::refreshAlongTheItems_data()
{
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("namesApart");
    // Lists in the cards' order are taken along with the items, others
    // sorted by card first; regions holding their own copies of the names
    // are looked up by the names' text.
    QTest::newRow("card order") << false << false;
    QTest::newRow("reversed") << true << false;
    QTest::newRow("card order, names apart") << false << true;
}

// Drives the refresh on plain records with lists in different orders and with shared or separate
// name strings. Whatever way the refresh takes through them, it has to end like the rebuild.
void TestMultiBatchView::refreshAlongTheItems()
{
    QFETCH(bool, reversed);
    QFETCH(bool, namesApart);
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;
    QList<CabinetInfo*> list;
    for (int i = 0; i < 40; ++i) {
        // Cards 0 to 19 on device 0, then 0 to 19 on device 1, so a card number alone does not
        // name a cabinet.
        cabinets.push_back(cabinet((i % 8) * 64, (i / 8) * 32, 64, 32, i % 20, i / 20));
        cabinets.back()->setScreenName(QStringLiteral("S"));
        list << cabinets.back().get();
    }
    const StoredScreen stored(list, 3);
    BatchModelManager* model = BatchModelManager::getInstance();
    const QList<QUuid>& uuids = stored.batches;
    model->setSelectedBatchUuid(uuids.at(1));
    Lcg next{777u};
    // Per batch and card: nothing, a whole card or one to three cells, in
    // the sample or the apply list, some adjusted, some of another screen
    // or empty; every list in the cards' order.
    for (const QUuid& uuid : uuids) {
        SingleBatchData* batch = model->getBatchData(uuid);
        QList<ScanBoardSelectedAreaInfo*> samples, applies;
        for (const CabinetInfo* c : qAsConst(list)) {
            // Gives -1 to 3: -1 leaves the card without an area, 0 makes one area over the whole
            // card, and 1 to 3 make that many cells.
            const int cells = next(5) - 1;
            for (int k = 0; k < std::max(cells, 1) && cells >= 0; ++k) {
                LampPanelInfo cell;
                // The column follows k, so the cells of one batch on one card do not overlap; the
                // row is random.
                cell.setX(MultiBatchAreaRules::CellOrigin + 16 * k);
                cell.setY(MultiBatchAreaRules::CellOrigin + 16 * next(2));
                cell.setWidth(16);
                cell.setHeight(16);
                ScanBoardSelectedAreaInfo* area = MultiBatchAreaRules::newArea(*c, QPoint(), cells ? &cell : nullptr);
                area->IsAreaApplied = next(2);
                const int kind = next(16);
                ScanBoardRegionInfo* region = area->getScanBoardInfo();
                if (kind == 0)
                    region->setScreenName(QStringLiteral("T"));
                else if (kind == 1)
                    area->SelectedRectInSB.clear();
                if (namesApart) {
                    // Building a string from characters and length makes a copy with its own
                    // memory. Assigning the string itself would share the data, and the names
                    // could still be recognised by their address.
                    region->setPortName(QString(region->getPortName().constData(), region->getPortName().size()));
                    region->setScreenName(QString(region->getScreenName().constData(), region->getScreenName().size()));
                }
                (next(2) ? samples : applies) << area;
            }
        }
        if (reversed) {
            // Reversing both lists turns the order of the cards and also that of several cells on
            // one card, and the drawn lists must follow this new order.
            std::reverse(samples.begin(), samples.end());
            std::reverse(applies.begin(), applies.end());
        }
        batch->setListAreaInfo(samples);
        batch->setListApplyAreaInfo(applies);
    }
    RecordCards records(list);
    auto sameAsRebuild = [&] {
        MultiBatchAreaRefresh::refresh(records.states, QStringLiteral("S"), selectedBatch(), otherBatches(), records);
        // The number of rectangles on all cards. The check that it is above 40 makes sure the
        // comparison was not made on nearly empty lists.
        const int marked = compareWithRebuild(records.cards, rebuiltCards(records.cards, QStringLiteral("S")));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(marked > 40);
        // Again with nothing changed: no card changes, no list is handed over.
        const int takes = records.takes();
        // The second call returns an empty list of changed cards. That takeStateRects was not
        // called either shows that the refresh compares with stateRects before it hands a list
        // over.
        QVERIFY(MultiBatchAreaRefresh::refresh(records.states, QStringLiteral("S"), selectedBatch(), otherBatches(),
                                               records)
                    .empty());
        QCOMPARE(records.takes(), takes);
    };
    sameAsRebuild();
    if (QTest::currentTestFailed())
        return;
    // Every third area of every list gone, another batch selected.
    for (const QUuid& uuid : uuids) {
        SingleBatchData* batch = model->getBatchData(uuid);
        for (int i = batch->getListApplyAreaInfo().size() - 1; i >= 0; i -= 3)
            delete batch->takeListApplyAreaInfoAt(i);
        // Starts at the last but one entry, while the applies start at the last, so the two lists
        // are thinned at different places. Going backwards keeps the remaining indices valid.
        for (int i = batch->getListAreaInfo().size() - 2; i >= 0; i -= 3)
            delete batch->takeListAreaInfoAt(i);
    }
    model->setSelectedBatchUuid(uuids.at(2));
    sameAsRebuild();
}

void TestMultiBatchView::areaRecordsComeFromThePool()
{
    // Every record goes back, whatever order they leave in, and copies and
    // records of a subclass larger than a block live and die as any other.
    struct Larger : ScanBoardSelectedAreaInfo
    {
        char extra[256] = {};
    };
    // The count of blocks in use before the test is the yardstick, since other records may be
    // alive already.
    const size_t before = AreaRecordPool::liveBlocks();
    {
        std::vector<std::unique_ptr<ScanBoardSelectedAreaInfo>> areas;
        for (int i = 0; i < 3000; ++i) {
            areas.push_back(std::make_unique<ScanBoardSelectedAreaInfo>());
            // The width and the card number mark each record with its index, so a block given out
            // twice would show up as a wrong value later.
            areas.back()->SelectedRectInSB = {QRect(0, 0, i + 1, 1)};
            areas.back()->getScanBoardInfo()->setConnectIndex(i);
        }
        // Stands at index 3000, a multiple of 3, so the loop below frees it through a pointer to
        // its base class, among the ordinary records.
        areas.push_back(std::make_unique<Larger>());
        for (size_t i = 0; i < areas.size(); i += 3)
            areas[i].reset();
        for (int i = 0; i < 1000; ++i) {
            auto copy = std::make_unique<ScanBoardSelectedAreaInfo>();
            *copy = *areas[1];
            copy->setScanBoardInfo(new ScanBoardRegionInfo);
            areas.push_back(std::move(copy));
        }
        // These survivors were neither freed nor copied over. 1001 records were released before
        // the 1000 copies were made, so the copies can take freed blocks, and the survivors'
        // values show that none of theirs was reused.
        for (size_t i = 1; i < 3000; i += 3) {
            QCOMPARE(areas[i]->SelectedRectInSB, QList<QRect>{QRect(0, 0, int(i) + 1, 1)});
            QCOMPARE(areas[i]->getScanBoardInfo()->getConnectIndex(), int(i));
        }
        // The last copy was made from record 1, whose rectangle is 2 wide.
        QCOMPARE(areas.back()->SelectedRectInSB, QList<QRect>{QRect(0, 0, 2, 1)});
        while (!areas.empty())
            areas.pop_back();
    }
    QCOMPARE(AreaRecordPool::liveBlocks(), before);
}

void TestMultiBatchView::previewerRect_data()
{
    // Cabinets as x, y, width, height, angle (about their centres).
    QTest::addColumn<QList<QVector<double>>>("cabinets");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("no cabinets") << QList<QVector<double>>{} << QRect(0, 0, 128, 128);
    // The cabinets reach from 100.7 to 720.2, and the device point (100, 20) is taken off. The
    // left edge 0.7 becomes 0 and the width 619.5 becomes 619; rounding would give 1 and 620.
    QTest::newRow("fractions truncated") << QList<QVector<double>>{{100.7, 0, 300, 50, 0}, {400.2, 0, 320, 50, 0}}
                                         << QRect(0, -20, 619, 50);
    // The widest reach decides, not the cabinet standing farthest right.
    QTest::newRow("wide cabinet further left")
        << QList<QVector<double>>{{100, 20, 500, 40, 0}, {200, 20, 100, 100, 0}} << QRect(0, 0, 500, 100);
    // Turned about its centre (150, 45), the 100 x 50 cabinet covers 50 x 100 from (125, -5).
    // Minus the device point (100, 20) this is (25, -25).
    QTest::newRow("rotated cabinet") << QList<QVector<double>>{{100, 20, 100, 50, 90}} << QRect(25, -25, 50, 100);
}

void TestMultiBatchView::previewerRect()
{
    QFETCH(QList<QVector<double>>, cabinets);
    QFETCH(QRect, rect);
    std::vector<std::unique_ptr<CabinetInfo>> own;
    QList<CabinetInfo*> list;
    for (const QVector<double>& c : cabinets) {
        own.push_back(cabinet(0, 0, int(c[2]), int(c[3])));
        // The helper takes whole numbers, so the position is set again here to keep the fractions
        // the table needs.
        own.back()->setPositionX(c[0]);
        own.back()->setPositionY(c[1]);
        own.back()->setRotationAngle(float(c[4]));
        own.back()->setRotationCenter(QPointF(c[0] + c[2] / 2, c[1] + c[3] / 2));
        list << own.back().get();
    }
    DeviceBaseInfo key(0x0101, QStringLiteral("net/10.0.0.5,2"), 0, true, 4);
    const QMap<DeviceBaseInfo*, QPoint> points{{&key, QPoint(100, 20)}};
    QPoint point;
    QCOMPARE(MultiBatchScreenPreviewerBaseWidget::coveredRect(list, points, point), rect);
    MultiBatchScreenPreviewerWidget previewer(list, points, false);
    QCOMPARE(previewer.size(), rect.size());
    QCOMPARE(previewer.pos(), rect.topLeft());
    QCOMPARE(previewer.getColor(), QColor(200, 200, 200));
    QVERIFY(previewer.windowFlags() & Qt::X11BypassWindowManagerHint);
    QVERIFY(previewer.windowFlags() & Qt::WindowStaysOnTopHint);
    // The type bits are compared as a whole, because Qt::Tool is made of bits that other window
    // types share, and a plain bit test would accept those as well.
    QCOMPARE(previewer.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    previewer.setExtendMode(true);
    QCOMPARE(previewer.size(), rect.size());
    QCOMPARE(previewer.y(), rect.top());
    // Extend mode moves the window to the right and leaves its size and height alone. How far
    // depends on the screens of the machine, so the exact distance is tested with given screens in
    // previewerExtendShift.
    QVERIFY(previewer.x() > rect.left());
}

// The first rectangle is the primary screen. The shift is the left edge of the screen to its
// right, 2000 where there is a gap, and the primary's width of 1920 when no screen stands to the
// right. A screen on the left changes nothing.
void TestMultiBatchView::previewerExtendShift_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<int>("shift");
    const QRect primary(0, 0, 1920, 1080);
    QTest::newRow("primary only") << QList<QRect>{primary} << 1920;
    QTest::newRow("LED output to the right") << QList<QRect>{primary, QRect(1920, 0, 1280, 720)} << 1920;
    QTest::newRow("gap before the output") << QList<QRect>{primary, QRect(2000, 0, 800, 600)} << 2000;
    QTest::newRow("screen on the left only") << QList<QRect>{primary, QRect(-1280, 0, 1280, 720)} << 1920;
}

void TestMultiBatchView::previewerExtendShift()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(int, shift);
    QCOMPARE(MultiBatchScreenPreviewerBaseWidget::extendShift(screens.first(), screens), shift);
}

void TestMultiBatchView::previewerColors_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("red") << int(Qt::red) << QColor(127, 0, 0);
    QTest::newRow("green") << int(Qt::green) << QColor(0, 127, 0);
    QTest::newRow("blue") << int(Qt::blue) << QColor(0, 0, 127);
    QTest::newRow("white") << int(Qt::white) << QColor(127, 127, 127);
    QTest::newRow("cyan") << int(Qt::cyan) << QColor(0, 127, 127);
    QTest::newRow("magenta") << int(Qt::magenta) << QColor(127, 0, 127);
    QTest::newRow("yellow") << int(Qt::yellow) << QColor(127, 127, 0);
    // The other rows put the brightness 127 into the colour's channels. A colour outside the set
    // gives full red at 255, whatever the brightness.
    QTest::newRow("other: full red") << int(Qt::black) << QColor(255, 0, 0);
}

void TestMultiBatchView::previewerColors()
{
    QFETCH(int, color);
    QFETCH(QColor, expected);
    QCOMPARE(MultiBatchScreenPreviewerWidget::displayColor(color, 127), expected);
}

void TestMultiBatchView::previewerPixels()
{
    // The settings are a singleton; dropping them first makes the test start from the defaults
    // instead of what another test left.
    MultiBatchPreviewSettings::releaseInstance();
    auto c = cabinet(0, 0, 400, 100);
    DeviceBaseInfo key(0x0101, QStringLiteral("net/10.0.0.5,2"), 0, true, 4);
    MultiBatchScreenPreviewerWidget previewer({c.get()}, {{&key, QPoint(0, 0)}}, false);
    // The hint is a label on the same widget, and its text would spoil the pixels read from the
    // grabbed image.
    previewer.setHintVisible(false);
    MultiBatchPreviewSettings* settings = MultiBatchPreviewSettings::getInstance();
    // Colour 7, brightness 127, no switching: the area at once, black around it.
    previewer.showColorAreas({QRect(10, 10, 20, 20)});
    QVERIFY(!previewer.isTimerRunning());
    QImage image = previewer.grab().toImage();
    QCOMPARE(QColor(image.pixel(15, 15)), QColor(127, 0, 0));
    QCOMPARE(QColor(image.pixel(50, 50)), QColor(0, 0, 0));

    // Switching on from white: the next tick is red; the cycle runs yellow before magenta.
    settings->setColor(Qt::white);
    settings->setAutoSwitch(true);
    previewer.showColorAreas({QRect(10, 10, 20, 20)});
    QVERIFY(previewer.isTimerRunning());
    QCOMPARE(QColor(previewer.grab().toImage().pixel(15, 15)), QColor(127, 127, 127));
    // The tick is called directly, so the test does not wait for the running timer.
    previewer.slot_timeOut();
    QCOMPARE(previewer.currentColor(), int(Qt::red));
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        previewer.slot_timeOut();
        order << QString::number(previewer.currentColor());
    }
    // These are Qt::GlobalColor values: green 8, blue 9, cyan 10, yellow 12, magenta 11, white 3.
    // The cycle is not in numeric order, and after white it starts again with red, 7.
    QCOMPARE(order, (QStringList{"8", "9", "10", "12", "11", "3"}));
    // From a colour outside the cycle: full red until the first tick.
    settings->setColor(Qt::black);
    previewer.showColorAreas({QRect(10, 10, 20, 20)});
    QCOMPARE(QColor(previewer.grab().toImage().pixel(15, 15)), QColor(255, 0, 0));
    previewer.slot_timeOut();
    QCOMPARE(QColor(previewer.grab().toImage().pixel(15, 15)), QColor(127, 0, 0));

    // Selection: 10 x 10 at (20, 30) is the grey 6 x 6 box at (22, 32) on dark grey.
    previewer.showSelectAreas({QRect(20, 30, 10, 10)});
    // The box is drawn 2 pixels inside the area, so it covers 22 to 27 across and 32 to 37 down.
    // (24, 34) is inside and (27, 37) is its last pixel; (19, 29) and (35, 45) are outside the
    // area.
    image = previewer.grab().toImage();
    QCOMPARE(QColor(image.pixel(24, 34)), QColor(127, 127, 127));
    QCOMPARE(QColor(image.pixel(27, 37)), QColor(127, 127, 127));
    QCOMPARE(QColor(image.pixel(19, 29)), QColor(76, 76, 76));
    QCOMPARE(QColor(image.pixel(35, 45)), QColor(76, 76, 76));
    // One pixel left of the box, where the yellow outline runs. The outline may leave this pixel
    // free, so the background is accepted too.
    const QColor edge = image.pixel(21, 34);
    QVERIFY(edge == QColor(255, 255, 0) || edge == QColor(76, 76, 76));
    MultiBatchPreviewSettings::releaseInstance();
}

// A previewer 300 wide refuses the hint even when asked to show it, whatever its height; 320 x 55
// is enough.
void TestMultiBatchView::previewerHint()
{
    DeviceBaseInfo key(0x0101, QStringLiteral("net/10.0.0.5,2"), 0, true, 4);
    auto narrow = cabinet(0, 0, 300, 200);
    MultiBatchScreenPreviewerWidget small({narrow.get()}, {{&key, QPoint()}}, false);
    small.setHintVisible(true);
    QVERIFY(!small.isHintAllowed());
    // isVisibleTo asks whether the label would be seen if the previewer were shown. The previewer
    // stays off the screen here, so isVisible would be false in both cases.
    QVERIFY(!small.hintLabel()->isVisibleTo(&small));
    auto enough = cabinet(0, 0, 320, 55);
    MultiBatchScreenPreviewerWidget fits({enough.get()}, {{&key, QPoint()}}, false);
    fits.setHintVisible(true);
    QVERIFY(fits.hintLabel()->isVisibleTo(&fits));
    QVERIFY(fits.hintLabel()->text().startsWith(QStringLiteral("[SHIFT+F1]:")));
    QCOMPARE(fits.hintLabel()->text().count(QLatin1Char('\n')), 2);
    // After the last of 7 colours comes the first again, and -1, a colour not found in the cycle,
    // also leads to the first.
    QCOMPARE(MultiBatchScreenPreviewerWidget::nextCyclePosition(6, 7), 0);
    QCOMPARE(MultiBatchScreenPreviewerWidget::nextCyclePosition(-1, 7), 0);
}

// What the page marks is what the full-screen previewer lights: a cabinet's
// selection, its whole-card sample area and its whole-card apply area light
// the same pixels of the grabbed previewer; its cells light pixels inside them.
void TestMultiBatchView::previewerLightsTheMarkedAreas()
{
    PageFixture f;
    MultiBatchViewContentWidget page;
    page.setScreenName(QStringLiteral("S"));
    page.setCabinets({f.a.get(), f.b.get(), f.c.get()});
    MultiBatchScreenPreviewerWidget previewer({f.a.get(), f.b.get(), f.c.get()}, f.screen.devicePoints, false);
    previewer.setHintVisible(false);
    // C reaches x 500 and y 170 before any offsets are taken off, so in a window of this size none
    // of its pixels are cut off and the exact counts below make sense.
    QVERIFY(previewer.width() >= 500 && previewer.height() >= 170);
    // Collects every pixel that is not black after showing the areas in colour. Comparing such
    // sets compares place and shape at once, without depending on the colour that is set.
    auto lit = [&](const QList<QRect>& rects) {
        previewer.showColorAreas(rects);
        const QImage image = previewer.grab().toImage();
        QSet<QPair<int, int>> on;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QColor(image.pixel(x, y)) != QColor(Qt::black))
                    on.insert({x, y});
        return on;
    };
    // A record's position already includes the cell's offset on the card, so just the size is
    // taken from its rectangle. Adding the rectangle's corner as well would shift a cell twice.
    auto recorded = [](const QList<ScanBoardSelectedAreaInfo*>& areas) {
        QList<QRect> out;
        for (const ScanBoardSelectedAreaInfo* a : areas)
            out << QRect(a->SelectedSbPosInScreen, MultiBatchAreaRules::firstRect(*a).size());
        return out;
    };
    QSignalSpy selection(&page, &MultiBatchViewContentWidget::signal_selectArea);
    MultiBatchGraphicsItem* itemC = itemOf(page, f.c.get());

    // C (screen offsets 7, 3; device point 10, 20) selected, then its sample area.
    itemC->setSelected(true);
    page.slot_itemSelected();
    const auto selected = lit(selection.last().at(0).value<QList<QRect>>());
    // Exactly 7000 lit pixels: nothing is clipped and nothing else is lit. The next two checks fix
    // the left edge, with (383, 77) lit and (382, 77) dark.
    QCOMPARE(selected.size(), 100 * 70);
    QVERIFY(selected.contains({400 - 10 - 7, 100 - 20 - 3}));
    QVERIFY(!selected.contains({400 - 10 - 7 - 1, 100 - 20 - 3}));
    page.slot_addToSmapleAreaClicked();
    const auto sample = lit(recorded(f.batch()->getListAreaInfo()));
    QCOMPARE(sample, selected);
    itemC->setSelected(true);
    page.slot_itemSelected();
    page.slot_removeSampleAreaClicked();
    QVERIFY(f.batch()->getListAreaInfo().isEmpty());
    itemC->setSelected(true);
    page.slot_itemSelected();
    page.slot_addToApplyAreaClicked();
    const auto apply = lit(recorded(f.batch()->getListApplyAreaInfo()));
    QCOMPARE(apply, sample);
    itemC->setSelected(true);
    page.slot_itemSelected();
    page.slot_removeApplyAreaClicked();
    QVERIFY(f.batch()->getListApplyAreaInfo().isEmpty());

    // Its cells, selected and as sample areas: pixels inside the card's.
    page.slot_itemDoubleClick(itemC, f.c.get());
    QVERIFY(!page.isScreenView());
    const QList<MultiBatchGraphicsItem*> cells = page.detailScene()->batchItems();
    QVERIFY(cells.size() > 4);
    for (int i = 0; i < cells.size(); i += 3)
        cells.at(i)->setSelected(true);
    page.slot_itemSelected();
    const auto cellsSelected = lit(selection.last().at(0).value<QList<QRect>>());
    QVERIFY(!cellsSelected.isEmpty());
    QVERIFY(cellsSelected.size() < sample.size());
    QVERIFY((cellsSelected - sample).isEmpty());
    page.slot_addToSmapleAreaClicked();
    // Each third cell from the first was selected, which rounds up: 35 cells give indices 0, 3 up
    // to 33, that is (35 + 2) / 3 = 12 areas, one record per cell.
    QCOMPARE(f.batch()->getListAreaInfo().size(), (cells.size() + 2) / 3);
    QCOMPARE(lit(recorded(f.batch()->getListAreaInfo())), cellsSelected);
    MultiBatchPreviewSettings::releaseInstance();
}

// Creates a QApplication, which widgets and painting need, and runs the slots. The class with
// Q_OBJECT stands in this source file and not in a header, so its generated moc code has to be
// included after it.
QTEST_MAIN(TestMultiBatchView)
#include "tst_multibatch_view.moc"
