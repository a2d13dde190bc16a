// The coefficient runs of the multi-batch correction against the simulated
// rig: reading each batch's average matrix, computing and writing the
// results on merged rectangles, storing in and reloading from flash, the
// correction switch, and the pre-processing passes that set the cards
// neutral and give their values back. Every run ends with one signal, and
// the cards hold exactly what was written.

#include "fixtures/ProxySettle.h"

#include "AreaCoefRecord.h"
#include "BatchAdjustColorGamut.h"
#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "CoefAdjuestCmd.h"
#include "CorrectionPreprocessingAccessor.h"
#include "GunMeasurementPrecision.h"
#include "MultiBatchController.h"
#include "MultiBatchGraphicsItem.h"
#include "MultiBatchGraphicsScene.h"
#include "MultiBatchScreenStore.h"
#include "MultiBatchViewContentWidget.h"
#include "MultiBatchWait.h"
#include "Multibatchsolidcontroller.h"
#include "OriginalCoefController.h"
#include "PacedWait.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "ScreenDataInEditZone.h"
#include "SingleBatchData.h"
#include "UpdataCoefController.h"
#include "calibmath/BatchCalculations.h"
#include "calibmath/CoefMatrixOps.h"
#include "fixtures/MultiBatchRigFixture.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "LinkSettings.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PortInfo.h"
#include "Rig.h"
#include "RigCoefficientAreas.h"
#include "RigTestProxy.h"
#include "SpecialPackageRequest.h"
#include "fixtures/RecordingRigProxy.h"
#include "fixtures/RigRequests.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using namespace MultiBatchRigFixture;

// The simulated card's size in pixels. area() puts it into the region of the areas it builds, so a
// rectangle of 128 x 64 at (0, 0) counts as a whole card in the merge rules, and the page test
// gives its cabinets the same size.
constexpr int CardWidth = 128;
constexpr int CardHeight = 64;

// The nine card-order words of an area record.
QVector<quint16> recordMatrix(const QByteArray& record)
{
    QVector<quint16> out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Nine header bytes come first (operation and rectangle), then rows of four words, of
            // which the fourth is padding. Row 1, column 2 therefore starts at 9 + 8 + 4 = 21.
            // Both bytes go through quint8, as a plain char of 0x80 or more could turn negative
            // and spoil the word.
            const int o = 9 + 8 * r + 2 * c;
            out << quint16(quint8(record.at(o)) | (quint8(record.at(o + 1)) << 8));
        }
    return out;
}

// Operation byte and rectangle (left, top, width, height), 16-bit little-endian.
QByteArray header(int op, const QRect& r)
{
    // The rectangle goes out as left, top, width and height, not as right and bottom. For a write
    // on 32x16 at (32, 16) this gives 01, then 20 00, 10 00, 20 00, 10 00: nine bytes.
    return QByteArray(1, char(op)) + words({quint16(r.left()), quint16(r.top()), quint16(r.width()), quint16(r.height())});
}

// Builds one area with a single rectangle in the card's own pixels. The object comes from new, so
// a test that keeps it to itself has to delete it, as mergeRules does with qDeleteAll.
ScanBoardSelectedAreaInfo* area(const CardPlace& place, const QRect& rect)
{
    auto* a = new ScanBoardSelectedAreaInfo;
    ScanBoardRegionInfo* region = a->getScanBoardInfo();
    region->setPortName(place.port);
    region->setSenderIndex(0);
    region->setPortIndex(place.output);
    region->setConnectIndex(place.card);
    region->setWidth(CardWidth);
    region->setHeight(CardHeight);
    a->SelectedRectInSB = {rect};
    return a;
}

// Fills in just the address of a card: model, comm port, output and card index, with sending card
// 0. Position, size and screen name stay unset; a test that shows the cabinet on a page adds them
// itself.
CabinetInfo cabinet(int modelId, const QString& port, int output, int card)
{
    CabinetInfo c;
    DeviceBaseInfo device(modelId, port, 0, true, 4);
    c.setDeviceinfo(&device);
    c.setUnPortID(static_cast<signed char>(output));
    c.setUnConnectID(static_cast<unsigned short>(card));
    return c;
}

// Waits for the end of a run and for what it left in flight: true when
// exactly one signal came.
bool waitForOneEnd(QSignalSpy& spy, RigTestProxy* proxy)
{
    // The wait has two stages. The first ends at the first signal or gives up after Bound. The
    // second lets the proxy come to rest, so that a late second signal is still counted. Returning
    // at the first signal would let a run that ends twice pass.
    if (!QTest::qWaitFor([&spy] { return spy.count() > 0; }, Bound))
        return false;
    return ProxySettle::settle(proxy, Bound) && spy.count() == 1;
}

using Results = QMap<QString, bool>;

// Reads the first signal's map of screen name to success. The spy must already hold a signal, so
// call this after waitForOneEnd has returned true.
Results resultsOf(const QSignalSpy& spy)
{
    return spy.first().at(0).value<Results>();
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, so a test starts with a
// newly loaded rig and no batches. The controllers and the batch model are singletons that outlive
// a test, which is why both functions have to reset them.
class TestMultiBatchRig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordBytesAndWaits();
    void mergeRules();
    void measuredValuesAreRounded();

    void startReadsComputesAndWrites();
    void failedStartEndsOnce_data();
    void failedStartEndsOnce();
    void singularOriginalWritesNothing();
    void oneBatchIsNoStart();
    void originalAsTargetGivesIdentity();
    void resetRestoresOriginalsThenApplyAreas();
    void zeroAverageWritesNothing();
    void applyIsFourRestoreIsFive();
    void solidifyAndReloadReachEveryPort();
    void correctionSwitchReachesEveryCard();
    void emptyListsEndOnce();
    void preprocessingRestoresWhatItRead();
    void failedEnterRestoresTheReadScreens();
    void pageAreasReachTheCards();

private:
    // The rig belongs to the proxy, so the pointer is good from init() until cleanup() drops
    // m_proxy.
    Rig* rig() const { return m_proxy->rig(); }
    // Reads the rig's log, which grows until clearLog(). A test that counts requests has to clear
    // the log after its preparation, or it counts those of the earlier run too.
    QList<RigRequest> requests(quint32 address = 0) const { return rigRequests(rig(), address); }
    // Three batches: A with two neighbouring rectangles on one card, B with
    // a whole card, C on the other port.
    void buildBatches();
    // Goes from the batch's name through m_batches to its id in the model. The ids are new in each
    // run, so tests hold on to the names.
    SingleBatchData* batchOn(const QString& name) const;
    // Starts the correction: true when it ends with exactly one signal carrying `ok`.
    bool startEndsOnce(bool ok);

    std::unique_ptr<RecordingRigProxy> m_proxy;
    // The milliseconds asked for through PacedWait, in the order of the requests. No time is
    // really spent on them, so this list is the evidence that a run waited as long as a card
    // needs.
    QList<int> m_waits;
    // Batch name to model id, filled by buildBatches() and emptied in cleanup(). Tests that mark
    // their batches on a page keep their own ids instead.
    QMap<QString, QUuid> m_batches;
    // Cards A and B share output 0 of port A, and C sits on port B. A run over the three batches
    // thus covers two cards on one output as well as a change of port.
    const CardPlace m_cardA{PortA, 0, 0};
    const CardPlace m_cardB{PortA, 0, 1};
    const CardPlace m_cardC{PortB, 0, 1};
    // All six cards the tests look at, including those that no batch uses. Checks for stray writes
    // walk this list, so a card added to the rig description has to be added here to be covered.
    const QList<CardPlace> m_allCards{{PortA, 0, 0}, {PortA, 0, 1}, {PortA, 0, 2}, {PortA, 1, 0},
                                      {PortB, 0, 0}, {PortB, 0, 1}};
};

// The rig is loaded and the proxy registered before the singletons get it, so that they never see
// a proxy without a working rig behind it.
void TestMultiBatchRig::init()
{
    // Short reply timeouts keep the rows with silent cards quick. They apply to the whole process
    // until LinkSettings::reset() in cleanup().
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    LinkSettings::setTimeScale(0.25); // silent cards given up in a quarter of their time
    m_proxy = std::make_unique<RecordingRigProxy>();
    QVERIFY(rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    m_waits.clear();
    // Replaces real waiting by a note of the time asked for, so that the 8 s calculation wait
    // costs nothing in a test.
    PacedWait::setHandler([this](int ms, QObject* context, std::function<void()> then) {
        m_waits << ms;
        // The continuation still runs from the event loop, not inside the call. emptyListsEndOnce
        // depends on this: it changes a batch between the start and the first continuation. With
        // the context given, the timer does not fire once that object is gone.
        QTimer::singleShot(0, context, std::move(then));
    });
    MultiBatchController::getInstance()->setServerProxy(m_proxy.get());
    CoefAdjuestCmd::getInstance()->setServerProxy(m_proxy.get());
    BatchModelManager::getInstance()->clearBatches();
    BatchModelManager::getInstance()->setOpreType(BatchModelManager::WithoutColorimeter);
    // Three cards with matrices of their own (card order).
    QVERIFY(rig()->poke(m_cardA.target(), RigCoefficientAreas::BaseAt,
                        words({2000, 12, 0, 8, 1900, 4, 0, 6, 1950})));
    QVERIFY(rig()->poke(m_cardC.target(), RigCoefficientAreas::BaseAt, words({1800, 0, 0, 0, 2047, 0, 0, 0, 1700})));
    // The log starts empty here, so a test without preparation of its own can count requests from
    // zero.
    rig()->clearLog();
}

// Takes things down in the reverse sense of init(): the wait handler first, since it captures this
// test object, then the singletons' pointers to the proxy, and the proxy itself near the end.
void TestMultiBatchRig::cleanup()
{
    PacedWait::setHandler({});
    MultiBatchController::getInstance()->setServerProxy(nullptr);
    CoefAdjuestCmd::getInstance()->setServerProxy(nullptr);
    BatchModelManager::getInstance()->clearBatches();
    m_batches.clear();
    m_proxy->Terminate();
    // Objects released with deleteLater() normally go when the event loop next runs. They are
    // deleted here by force, while the proxy still exists, because their destructors may still
    // need it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_proxy.reset();
    LinkSettings::reset();
}

void TestMultiBatchRig::buildBatches()
{
    BatchModelManager* model = BatchModelManager::getInstance();
    // Batch A lists its right-hand rectangle first on purpose. The average is calculated on the
    // first listed one, (32, 0, 32, 16), while the write covers both merged, (0, 0, 64, 16). With
    // the left one first, the two steps would share the same corner and a mix-up would be harder
    // to see.
    const QMap<QString, QList<ScanBoardSelectedAreaInfo*>> areas{
        {QStringLiteral("A"), {area(m_cardA, QRect(32, 0, 32, 16)), area(m_cardA, QRect(0, 0, 32, 16))}},
        {QStringLiteral("B"), {area(m_cardB, QRect(0, 0, CardWidth, CardHeight))}},
        {QStringLiteral("C"), {area(m_cardC, QRect(16, 16, 32, 32))}}};
    for (auto it = areas.cbegin(); it != areas.cend(); ++it) {
        // The id is random, so nothing may rely on A, B, C being the model's order. Tests that
        // need the order ask the model for its list.
        const QUuid uuid = QUuid::createUuid();
        model->addBatch(uuid);
        SingleBatchData* batch = model->getBatchData(uuid);
        batch->setBatchName(it.key());
        batch->setListAreaInfo(it.value());
        auto* state = new BatchStateData;
        // Gives the batch one state with one default gun measurement. pageAreasReachTheCards fills
        // in the same list before its start.
        state->setGunMPrecision({GunMeasurementPrecision::createDefaultGunMeasurement(0)});
        batch->setBatchSData({state});
        m_batches.insert(it.key(), uuid);
    }
}

SingleBatchData* TestMultiBatchRig::batchOn(const QString& name) const
{
    return BatchModelManager::getInstance()->getBatchData(m_batches.value(name));
}

bool TestMultiBatchRig::startEndsOnce(bool ok)
{
    // The spy is set up before the start, so an early signal is not lost. The chained conditions
    // matter as well: a refused start returns false without waiting out Bound, and the first
    // signal's argument is read after it is known that there is one.
    MultiBatchController* controller = MultiBatchController::getInstance();
    QSignalSpy done(controller, &MultiBatchController::signal_readOriginalCoefResult);
    return controller->startAdjust() && waitForOneEnd(done, m_proxy.get()) && done.first().at(0).toBool() == ok;
}

void TestMultiBatchRig::recordBytesAndWaits()
{
    // Calculate 100x50 at (16, 8): the rectangle and 32 zero bytes; 8000 ms, 81 rounds.
    QCOMPARE(AreaCoefRecord::build(AreaCoefRecord::Calculate, QRect(16, 8, 100, 50)),
             QByteArray::fromHex("001000080064003200") + QByteArray(32, '\0'));
    // The wait for a calculation does not grow with the area in these tests: 100x50 gives 8000 ms
    // here, and the start test expects the same for 32x16, 32x32 and a whole card.
    QCOMPARE(OriginalCoefController::calculationWaitMs(QRect(16, 8, 100, 50)), 8000);
    // Rounds are 100 ms long, and the count is the whole division plus one: 8000 / 100 + 1 = 81.
    // An exact multiple therefore gets one extra round too.
    QCOMPARE(MultiBatchWait::rounds(8000), 81);
    // Identity on 32x16 at (32, 16); 180 ms, 2 rounds.
    QCOMPARE(AreaCoefRecord::build(AreaCoefRecord::Write, QRect(32, 16, 32, 16), CoefValues::identity()),
             QByteArray::fromHex("012000100020001000"
                                 "ff07000000000000"
                                 "0000ff0700000000"
                                 "00000000ff070000")
                 + QByteArray(8, '\0'));
    // The figure fits 30 ms times (width / 16 + 1) times (height / 16 + 1): 30 x 3 x 2 = 180. The
    // added one per direction means that 32x16, which covers two blocks, is charged as six.
    QCOMPARE(UpdataCoefController::areaWaitTime(32, 16), 180);
    // 180 / 100 is 1 in whole numbers, plus one makes 2, so the wait really made is 200 ms and
    // never shorter than the 180 asked for.
    QCOMPARE(MultiBatchWait::rounds(180), 2);
    // Average words: card rows go to the columns of the field order.
    const QByteArray average = words({100, 2, 3, 9999, 4, 200, 6, 9999, 7, 8, 300, 9999, 0, 0, 0, 0});
    QList<int> card;
    // The 32 bytes are sixteen words in rows of four. The parser keeps the first three words of
    // the first three rows, which drops the 9999 paddings and the fourth row.
    QVERIFY(AreaCoefRecord::parseAverageMatrix(average, card));
    QCOMPARE(card, (QList<int>{100, 2, 3, 4, 200, 6, 7, 8, 300}));
    // Field order is the transpose of card order: field[col * 3 + row] = card[row * 3 + col]. So
    // field[1] takes card[3], which is 4, and field[3] takes card[1], which is 2. The distinct
    // off-diagonal values make a missing transpose visible, where a diagonal matrix would hide it.
    const CoefValues field = AreaCoefRecord::cardToFieldOrder(card);
    // redR, redG, redB, greenR, greenG, greenB, blueR, blueG, blueB
    const int expected[9] = {100, 4, 7, 2, 200, 8, 3, 6, 300};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(field[i], expected[i]);
    // One byte less than the full 32 is refused, so a short reply cannot be taken for a matrix.
    QVERIFY(!AreaCoefRecord::parseAverageMatrix(average.left(31), card));
}

// Pins how a batch's rectangles become write records: touching ones are joined whatever their
// order, separate ones are kept, whole cards come last. The start test relies on this when it
// expects one write for batch A.
void TestMultiBatchRig::mergeRules()
{
    const CardPlace place{PortA, 0, 0};
    // Takes the rectangles out and then deletes the areas. It is used on what buildWriteAreas
    // returns, so those must be objects of their own: if the inputs came back, they would be
    // deleted twice.
    auto rects = [](const QList<ScanBoardSelectedAreaInfo*>& areas) {
        QList<QRect> out;
        for (const ScanBoardSelectedAreaInfo* a : areas)
            out << a->SelectedRectInSB.first();
        qDeleteAll(areas);
        return out;
    };
    auto build = [&](const QList<QRect>& in) {
        QList<ScanBoardSelectedAreaInfo*> areas;
        for (const QRect& r : in)
            areas << area(place, r);
        // The inputs have to live until the merge is done, so they are deleted after this line and
        // not by the lambda above, which frees the merged areas.
        const QList<QRect> out = rects(UpdataCoefController::buildWriteAreas(areas));
        qDeleteAll(areas);
        return out;
    };
    // The first rectangle covers x 0 to 63 and the second starts at 64, so they touch without
    // overlapping and become one of 128x32.
    QCOMPARE(build({QRect(0, 0, 64, 32), QRect(64, 0, 64, 32)}), (QList<QRect>{QRect(0, 0, 128, 32)}));
    // The input is out of order and the outer two touch only through the middle one, so the merge
    // has to work across the whole list, not just on neighbours in it. The 192 pixels of the
    // result are wider than the card's 128: the merge does not clip.
    QCOMPARE(build({QRect(128, 0, 64, 32), QRect(0, 0, 64, 32), QRect(64, 0, 64, 32)}),
             (QList<QRect>{QRect(0, 0, 192, 32)}));
    // Columns 64 to 99 lie between the two. Joining them would write a matrix on 36 columns that
    // nobody selected.
    QCOMPARE(build({QRect(0, 0, 64, 32), QRect(100, 0, 64, 32)}),
             (QList<QRect>{QRect(0, 0, 64, 32), QRect(100, 0, 64, 32)}));
    // Whole-card areas go last; an area without a rectangle is left out.
    QList<ScanBoardSelectedAreaInfo*> areas{area(place, QRect(0, 0, CardWidth, CardHeight)),
                                            area(place, QRect(0, 32, 16, 16))};
    areas << area(place, QRect());
    // The list is emptied rather than left with a null rectangle. rects() reads the first
    // rectangle of each returned area, so an area with an empty list must not come through the
    // merge.
    areas.last()->SelectedRectInSB.clear();
    // The small rectangle lies inside the whole card and still stays a record of its own. The
    // order is turned round against the input, where the whole card came first.
    QCOMPARE(rects(UpdataCoefController::buildWriteAreas(areas)),
             (QList<QRect>{QRect(0, 32, 16, 16), QRect(0, 0, CardWidth, CardHeight)}));
    qDeleteAll(areas);
}

void TestMultiBatchRig::measuredValuesAreRounded()
{
    // 2.125 is exact in binary, so this is a true half and has to go up to 2.13. Rounding halves
    // to the even digit would give 2.12.
    QCOMPARE(roundToDecimals(double(2.125f), 2), 2.13);
    // The nearest float to 0.68005 is slightly larger, about 0.680050015, so the fourth decimal
    // goes up. The value is widened from float to double before rounding, as a measured value
    // would be.
    QCOMPARE(roundToDecimals(double(0.68005f), 4), 0.6801);
}

// One batch has nothing to be matched with, so the start is refused through its return value.
void TestMultiBatchRig::oneBatchIsNoStart()
{
    buildBatches();
    BatchModelManager* model = BatchModelManager::getInstance();
    model->removeBatch(m_batches.value("A").toString());
    model->removeBatch(m_batches.value("B").toString());
    QCOMPARE(model->batchCount(), 1);
    QVERIFY(!MultiBatchController::getInstance()->startAdjust());
    // Lets the proxy come to rest before the log is checked, so that a request sent late by a
    // refused start would still show up.
    QVERIFY(ProxySettle::settle(m_proxy.get(), Bound));
    QVERIFY(requests().isEmpty());
}

// When the target equals the matrix the card began with, the correction relative to it must be
// neutral. This catches a swapped order of the two matrices or a wrong scale.
void TestMultiBatchRig::originalAsTargetGivesIdentity()
{
    buildBatches();
    MultiBatchController* controller = MultiBatchController::getInstance();
    // The start comes first because it reads the batch's original matrix, which then serves as the
    // target. The log is cleared afterwards so that its three writes are not counted with the
    // update's.
    QVERIFY(startEndsOnce(true));
    rig()->clearLog();

    // The batch's own original as its target: the relative matrix is 2047 on the diagonal.
    SingleBatchData* a = batchOn("A");
    QSignalSpy update(controller, &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(controller->updateBatchCoef(a->getUuidStr(), *a->getOriginalCoef(), MultiBatchController::RgbAdjust));
    QVERIFY(waitForOneEnd(update, m_proxy.get()));
    QCOMPARE(update.first().at(0).toBool(), true);
    // The second argument tells which kind of run ended. Several kinds share this signal, so a
    // listener needs it to tell an update from an apply or a restore.
    QCOMPARE(update.first().at(1).toInt(), int(MultiBatchController::RgbAdjust));
    const QList<RigRequest> writes = requests(RigCoefficientAreas::AreaRegister);
    // Batch A has two rectangles, but they merge, so one write is right. The other two batches
    // must not be written by an update of A.
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.first().data,
             AreaCoefRecord::build(AreaCoefRecord::Write, QRect(0, 0, 64, 16), CoefValues::identity()));
    // Pixel (10, 10) lies in the written 64x16. The card's stored base matrix still begins with
    // 2000, so reading 2047 here shows that the area record takes effect over the base.
    QCOMPARE(RigCoefficientAreas::matrixAt(*rig(), m_cardA.target(), 10, 10),
             (QVector<quint16>{2047, 0, 0, 0, 2047, 0, 0, 0, 2047}));
}

void TestMultiBatchRig::resetRestoresOriginalsThenApplyAreas()
{
    buildBatches();
    MultiBatchController* controller = MultiBatchController::getInstance();
    QSignalSpy done(controller, &MultiBatchController::signal_readOriginalCoefResult);
    // A start has to succeed first: it replaces what the cards show by the computed results and
    // keeps the originals that the reset needs.
    QVERIFY(controller->startAdjust());
    QVERIFY(waitForOneEnd(done, m_proxy.get()));
    rig()->clearLog();

    QSignalSpy update(controller, &MultiBatchController::signal_completeUpdateAdjust);
    QVERIFY(controller->resetToOriginalCoef());
    QVERIFY(waitForOneEnd(update, m_proxy.get()));
    QCOMPARE(update.first().at(0).toBool(), true);
    // No batch has an application area here, yet the reset reports this kind, and it does so once
    // for all batches together and not per batch.
    QCOMPARE(update.first().at(1).toInt(), int(MultiBatchController::RestoreAllApplyAreas));
    // Each card shows its original matrix again on the written rectangle.
    QCOMPARE(requests(RigCoefficientAreas::AreaRegister).size(), 3);
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        const CardPlace place = name == "A" ? m_cardA : name == "B" ? m_cardB : m_cardC;
        QCOMPARE(RigCoefficientAreas::matrixAt(*rig(), place.target(), 20, 20),
                 RigCoefficientAreas::baseMatrix(*rig(), place.target()));
    }
}

// An average of all zeros is no usable original: nothing can be computed relative to it, so the
// start has to end as failed before it writes.
void TestMultiBatchRig::zeroAverageWritesNothing()
{
    // Card B already shows a zero matrix all over: its average is all zeros.
    QVERIFY(rig()->poke(m_cardB.target(), RigCoefficientAreas::CountAt, words({1})));
    // The record is four words of rectangle, here the whole card, and nine words of matrix, all
    // zero. Together with the count of 1 it covers whatever the base matrix of the card would
    // show.
    QVERIFY(rig()->poke(m_cardB.target(), RigCoefficientAreas::RecordsAt,
                        words({0, 0, CardWidth, CardHeight, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
    buildBatches();
    QVERIFY(startEndsOnce(false));
    // All three averages are read although one of them is useless: the values are judged after the
    // reads. The count is therefore the same wherever batch B stands in the list.
    QCOMPARE(requests(RigCoefficientAreas::AverageAt).size(), 3);
    QVERIFY(!m_proxy->events.contains(QStringLiteral("write setAreaCoefsOperate")));
}

// Goes through one application area four times on the same batch: apply, restore, an apply whose
// read is refused, and an apply whose result is out of range. Each ends with one signal that
// carries its kind.
void TestMultiBatchRig::applyIsFourRestoreIsFive()
{
    // Batch A's result goes to an apply area on the third card of port A.
    buildBatches();
    // A card that none of the three batches samples, so that its matrix comes from this test
    // alone.
    const CardPlace applyCard{PortA, 0, 2};
    QVERIFY(rig()->poke(applyCard.target(), RigCoefficientAreas::BaseAt, words({2000, 0, 0, 0, 2000, 0, 0, 0, 2000})));
    SingleBatchData* a = batchOn("A");
    a->setListApplyAreaInfo({area(applyCard, QRect(0, 0, 32, 32))});
    BatchModelManager::getInstance()->setIsAdjustNomal(true);
    // Below the area's own 2000 everywhere, so the relative matrix stays within 2047.
    CoefValues result;
    result[0] = 1800;
    result[4] = 1900;
    result[8] = 1950;
    // The result is put in by hand, as no start has run. Relative to the card's 2000 the diagonal
    // becomes about 1800 x 2047 / 2000 = 1842, 1945 and 1996, all within the limit of 2047.
    a->getResultAdjustBatchCoef()->setValues(result);
    rig()->clearLog();

    MultiBatchController* controller = MultiBatchController::getInstance();
    QSignalSpy update(controller, &MultiBatchController::signal_completeUpdateAdjust);
    // The flag chooses the direction: false applies the batch's result to its application areas,
    // true gives those areas their original matrix back.
    QVERIFY(controller->applyAdjust(a->getUuidStr(), false));
    QVERIFY(waitForOneEnd(update, m_proxy.get()));
    QCOMPARE(update.first().at(0).toBool(), true);
    QCOMPARE(update.first().at(1).toInt(), int(MultiBatchController::ApplyAreas));
    // The apply area's own matrix was read; the card now shows the result relative to it.
    QCOMPARE(requests(RigCoefficientAreas::AverageAt).size(), 1);
    const CoefValues original = a->getOriginalCoefToApply()->toValues();
    QCOMPARE(original[0], 2000);
    // The expected value is computed with the math function from the original that was read, so
    // the test checks the wiring: which matrix is the original and which the result.
    QCOMPARE(a->getSendToScanner().toValues(), calcRelativeCoefMatrix(original, result));
    // The calculation for the average goes to the same register as the write, so the write is the
    // last request there and not the first.
    QCOMPARE(requests(RigCoefficientAreas::AreaRegister).last().data,
             AreaCoefRecord::build(AreaCoefRecord::Write, QRect(0, 0, 32, 32), a->getSendToScanner().toValues()));

    // Emptied before the next run, since waitForOneEnd insists on a total of one signal. The same
    // goes for the later runs in this test.
    update.clear();
    QVERIFY(controller->applyAdjust(a->getUuidStr(), true));
    QVERIFY(waitForOneEnd(update, m_proxy.get()));
    QCOMPARE(update.first().at(0).toBool(), true);
    QCOMPARE(update.first().at(1).toInt(), int(MultiBatchController::RestoreApplyAreas));
    // Pixel (5, 5) lies inside the 32x32 application area, where the scaled matrix stood a moment
    // ago.
    QCOMPARE(RigCoefficientAreas::matrixAt(*rig(), applyCard.target(), 5, 5),
             (QVector<quint16>{2000, 0, 0, 0, 2000, 0, 0, 0, 2000}));

    // A refused read of the apply area ends the apply with (false, 4), once.
    m_proxy->refuseTag = QStringLiteral("ReadAverMatrix");
    update.clear();
    QVERIFY(controller->applyAdjust(a->getUuidStr(), false));
    QVERIFY(waitForOneEnd(update, m_proxy.get()));
    QCOMPARE(update.first().at(0).toBool(), false);
    QCOMPARE(update.first().at(1).toInt(), int(MultiBatchController::ApplyAreas));
    // The read failed in the middle of a special sequence, which still has to be closed, or the
    // next run could not open its own.
    QVERIFY(!rig()->specialMode().open);

    // A result the card cannot take relative to its 2000 (2047 / 2000 x 2047 > 2047): refused before any write.
    m_proxy->refuseTag.clear();
    // Identity has 2047 on its diagonal, and 2047 x 2047 / 2000 is about 2095, more than a card
    // can take. The refusal is cleared first, so that the range check is what ends this run.
    a->getResultAdjustBatchCoef()->setValues(CoefValues::identity());
    rig()->clearLog();
    update.clear();
    QVERIFY(controller->applyAdjust(a->getUuidStr(), false));
    QVERIFY(waitForOneEnd(update, m_proxy.get()));
    QCOMPARE(update.first().at(0).toBool(), false);
    QCOMPARE(update.first().at(1).toInt(), int(MultiBatchController::ApplyAreas));
    QVERIFY(requests(RigCoefficientAreas::AreaRegister).size() == 1); // the calculation only
    // Operation 0 is the calculation; a write would begin with 1.
    QCOMPARE(int(requests(RigCoefficientAreas::AreaRegister).first().data.at(0)), 0);
}

// Checks the complete good run from several sides: the requests, the waits, the order of events
// and what the cards hold at the end. The expected matrices come from the same math function, fed
// with what the batches hold.
void TestMultiBatchRig::startReadsComputesAndWrites()
{
    buildBatches();
    QVERIFY(startEndsOnce(true));

    // Batch order is the order of the model's list; find each batch's place.
    const QStringList order = BatchModelManager::getInstance()->getBatchUuidList();
    QStringList names;
    for (const QString& uuid : order)
        names << BatchModelManager::getInstance()->getBatchData(uuid)->getBatchName();
    const QMap<QString, CardPlace> cardOf{{"A", m_cardA}, {"B", m_cardB}, {"C", m_cardC}};
    // The rectangle the average is calculated on: the first in the batch's list, before any
    // merging. For batch A it differs from what is written.
    const QMap<QString, QRect> firstRect{{"A", QRect(32, 0, 32, 16)},
                                         {"B", QRect(0, 0, CardWidth, CardHeight)},
                                         {"C", QRect(16, 16, 32, 32)}};
    // What is written after merging. A's two rectangles of 32 columns make one of 64; the others
    // have a single rectangle, which stays as it is.
    const QMap<QString, QRect> written{{"A", QRect(0, 0, 64, 16)},
                                       {"B", QRect(0, 0, CardWidth, CardHeight)},
                                       {"C", QRect(16, 16, 32, 32)}};
    // The card's time to take a matrix, 30 ms per 16x16 block, waited in whole 100 ms rounds.
    const QMap<QString, int> writeWait{{"A", 400}, {"B", 1400}, {"C", 300}};

    // Three averages: the calculation of the first rectangle, its wait, the read.
    const QList<RigRequest> calcs = requests(RigCoefficientAreas::AreaRegister);
    const QList<RigRequest> reads = requests(RigCoefficientAreas::AverageAt);
    QCOMPARE(reads.size(), 3);
    // Calculations and writes share one register, so despite its name the list holds three
    // calculations followed by three writes. That is why the second loop reads it from 3 + i.
    QCOMPARE(calcs.size(), 6);
    QList<int> expectedWaits;
    // Gathered per batch index during the first loop, because the results depend on all batches
    // together. They can be computed only once the three originals are known.
    GamutMap gamuts;
    CoefMap originals;
    for (int i = 0; i < 3; ++i) {
        const QString name = names.at(i);
        const CardPlace place = cardOf.value(name);
        const RigRequest& calc = calcs.at(i);
        QVERIFY(calc.isWrite());
        QCOMPARE(calc.portName, place.port);
        QCOMPARE(calc.deviceType, 1);
        QCOMPARE(int(calc.desAddr), 0);
        QCOMPARE(int(calc.outputPort), place.output);
        QCOMPARE(int(calc.cardIndex), place.card);
        QCOMPARE(calc.tag, QStringLiteral("CaculateAreaCoefs"));
        QCOMPARE(calc.reserved2, 10);
        QCOMPARE(calc.timeoutMs, LinkSettings::scaled(3000));
        QCOMPARE(calc.data, AreaCoefRecord::build(AreaCoefRecord::Calculate, firstRect.value(name)));
        // 9 bytes of header and 32 bytes for the matrix. A calculation sends the full length too,
        // with the matrix part zero.
        QCOMPARE(calc.data.size(), 41);
        QCOMPARE(calc.data.left(9), header(0, firstRect.value(name)));
        QCOMPARE(calc.data.mid(9), QByteArray(32, '\0'));
        const RigRequest& read = reads.at(i);
        QVERIFY(!read.isWrite());
        QCOMPARE(read.length, 32);
        QCOMPARE(read.tag, QStringLiteral("ReadAverMatrix"));
        QCOMPARE(read.reserved2, 10);
        QCOMPARE(int(read.cardIndex), place.card);
        // One entry per batch with the whole time, 81 x 100 ms, and not one entry per round.
        expectedWaits << 8100; // 8000 ms in 81 rounds

        // The original matrix is the card's, in field order.
        SingleBatchData* batch = batchOn(name);
        // The card showed nothing but its base matrix when the average was taken, so the average
        // equals the base. The run writes area records and leaves the base as it was, so it can
        // still be read here after the writes.
        const QVector<quint16> base = RigCoefficientAreas::baseMatrix(*rig(), place.target());
        QList<int> card;
        for (quint16 v : base)
            card << v;
        QCOMPARE(batch->getOriginalCoef()->toValues(), AreaCoefRecord::cardToFieldOrder(card));
        gamuts[batch->getBatchIndex()] = batch->getBatchAdjustColorGamut()->toValues();
        originals[batch->getBatchIndex()] = batch->getOriginalCoef()->toValues();
    }
    CoefMap results;
    // Recomputes what the controller should have arrived at. If the way the controller calls this
    // function changes, the arguments here have to follow.
    QVERIFY(calcBatchResultCoefs(false, false, gamuts, originals, 0, results));

    // One write per merged rectangle, each in its own special sequence, then its wait.
    QStringList expectedEvents;
    // The three averages come as complete sequences before the first write, since a result needs
    // the originals of all batches. Mixing reads and writes would let a batch be written before
    // its target is known.
    for (int i = 0; i < 3; ++i)
        expectedEvents << "open 10/6" << "write CaculateAreaCoefs" << "read ReadAverMatrix" << "close 10/6";
    for (int i = 0; i < 3; ++i) {
        const QString name = names.at(i);
        SingleBatchData* batch = batchOn(name);
        const CoefValues result = results.at(batch->getBatchIndex());
        QCOMPARE(batch->getResultBatchSettingCoef()->toValues(), result);
        const RigRequest& write = calcs.at(3 + i);
        const CardPlace place = cardOf.value(name);
        QCOMPARE(write.tag, QStringLiteral("setAreaCoefsOperate"));
        QCOMPARE(write.reserved2, 10);
        QCOMPARE(write.portName, place.port);
        QCOMPARE(int(write.outputPort), place.output);
        QCOMPARE(int(write.cardIndex), place.card);
        // Compares the whole record at once; the two checks below take the header and the rows
        // apart, so a failure shows which part is wrong.
        QCOMPARE(write.data, AreaCoefRecord::build(AreaCoefRecord::Write, written.value(name), result));
        QCOMPARE(write.data.left(9), header(1, written.value(name)));
        // Card order: row r holds column r of the field-order matrix, each row padded to four words.
        for (int r = 0; r < 3; ++r)
            QCOMPARE(write.data.mid(9 + 8 * r, 8),
                     words({quint16(result[r]), quint16(result[3 + r]), quint16(result[6 + r]), 0}));
        // For A's 64x16 the wait is 30 x 5 x 2 = 300 ms, hence four rounds or 400 ms. A whole card
        // gives 30 x 9 x 5 = 1350, so 1400, and 32x32 gives 30 x 3 x 3 = 270, so 300.
        expectedWaits << writeWait.value(name);
        expectedEvents << "open 10/6" << "write setAreaCoefsOperate" << "close 10/6";

        // The card holds exactly that rectangle with that matrix.
        const QVector<RigCoefficientAreas::Area> held = RigCoefficientAreas::areas(*rig(), place.target());
        // One record per card: the calculation leaves none behind, and A's two rectangles have
        // become one.
        QCOMPARE(held.size(), 1);
        QCOMPARE(held.first().rect, written.value(name));
        QCOMPARE(QVector<quint16>(held.first().matrix, held.first().matrix + 9), recordMatrix(write.data));
    }
    // Compared as a list, so the order counts as well: three calculation waits, then the write
    // waits in batch order.
    QCOMPARE(m_waits, expectedWaits);
    QCOMPARE(m_proxy->events, expectedEvents);
    QVERIFY(!rig()->specialMode().open);
    // No other card was touched.
    for (const CardPlace& place : m_allCards)
        if (place.port != PortA || place.output != 0 || place.card > 1)
            if (!(place.port == m_cardC.port && place.card == m_cardC.card))
                QVERIFY(RigCoefficientAreas::areas(*rig(), place.target()).isEmpty());
}

void TestMultiBatchRig::failedStartEndsOnce_data()
{
    // Three ways to make a run fail: a fault armed in the rig, a tag that the proxy refuses, or a
    // special sequence held by somebody else. A row uses one of them and leaves the other two off.
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("refuse");
    QTest::addColumn<bool>("specialBusy");
    // How many area writes reach the cards before the run stops.
    QTest::addColumn<int>("writes");

    QTest::newRow("calculation refused") << QByteArray() << "CaculateAreaCoefs" << false << 0;
    QTest::newRow("average read refused") << QByteArray() << "ReadAverMatrix" << false << 0;
    QTest::newRow("calculation silent")
        << QByteArray(R"({"kind":"silence","select":{"tag":"CaculateAreaCoefs"},"count":1})") << QString() << false
        << 0;
    // The second average fails, so the run stops after the first batch was read in full. With nth
    // the rows place a fault in the middle or at the end of a stage, not just at its start.
    QTest::newRow("average short")
        << QByteArray(R"({"kind":"short","select":{"tag":"ReadAverMatrix"},"nth":2})") << QString() << false << 0;
    QTest::newRow("average fails")
        << QByteArray(R"({"kind":"reply","comm":2,"select":{"tag":"ReadAverMatrix"},"nth":3})") << QString() << false
        << 0;
    QTest::newRow("special sequence busy") << QByteArray() << QString() << true << 0;
    QTest::newRow("first write refused") << QByteArray() << "setAreaCoefsOperate" << false << 0;
    // The writes go out one after another and stop at the first failure, so a fault on write n
    // leaves n - 1 on the cards: one here, two in the next row.
    QTest::newRow("second write fails")
        << QByteArray(R"({"kind":"reply","comm":2,"select":{"tag":"setAreaCoefsOperate"},"nth":2})") << QString()
        << false << 1;
    QTest::newRow("third write silent")
        << QByteArray(R"({"kind":"silence","select":{"tag":"setAreaCoefsOperate"},"nth":3})") << QString() << false
        << 2;
}

void TestMultiBatchRig::failedStartEndsOnce()
{
    QFETCH(QByteArray, fault);
    QFETCH(QString, refuse);
    QFETCH(bool, specialBusy);
    QFETCH(int, writes);
    buildBatches();
    if (!fault.isEmpty())
        QVERIFY(rig()->armFault(QJsonDocument::fromJson(fault).object()) > 0);
    // Set after the batches are built and before the start, so the refusal meets nothing but the
    // run itself.
    m_proxy->refuseTag = refuse;
    if (specialBusy)
        QCOMPARE(rig()->startSpecialMode(987654, 7, 5), 1);

    MultiBatchController* controller = MultiBatchController::getInstance();
    QSignalSpy done(controller, &MultiBatchController::signal_readOriginalCoefResult);
    // The start is accepted in all rows, the failures come later through the signal. A caller must
    // not take the true returned here for success.
    QVERIFY(controller->startAdjust());
    QVERIFY(waitForOneEnd(done, m_proxy.get()));
    QCOMPARE(done.first().at(0).toBool(), false);
    if (specialBusy) {
        // Refused at the first opening: nothing sent, nothing to close.
        QCOMPARE(m_proxy->events, QStringList{QStringLiteral("open 10/6")});
        QVERIFY(requests().isEmpty());
        // The foreign sequence must still be the open one: a failing run may not close what it did
        // not open.
        QCOMPARE(rig()->specialMode().id, 7);
        // The test opened this sequence, so it ends it too; the check below expects none to be
        // open.
        rig()->endSpecialMode(987654, 7);
    } else {
        // However the run failed, the sequences opened and closed balance. One left open would
        // block the next run.
        QCOMPARE(m_proxy->events.count(QStringLiteral("open 10/6")),
                 m_proxy->events.count(QStringLiteral("close 10/6")));
    }
    QVERIFY(!rig()->specialMode().open);

    // The cards hold exactly the records that were written and acknowledged.
    QList<RigRequest> written;
    // A write counts as done if the card answered and the reply reports success. The check for an
    // answer comes first, since a silent card has no first reply to look at.
    for (const RigLogEntry& e : rig()->log())
        if (e.request.tag == QStringLiteral("setAreaCoefsOperate") && e.answered() && e.replies.first().isSuccess())
            written << e.request;
    QCOMPARE(written.size(), writes);
    int held = 0;
    for (const CardPlace& place : m_allCards)
        held += RigCoefficientAreas::areas(*rig(), place.target()).size();
    // Matrices written before the failure stay on the cards: a failed start does not take them
    // back.
    QCOMPARE(held, writes);
    for (const RigRequest& w : written) {
        const QVector<RigCoefficientAreas::Area> areas =
            RigCoefficientAreas::areas(*rig(), RigTarget::cardSpace(w.portName, 0, w.outputPort, w.cardIndex));
        QCOMPARE(areas.size(), 1);
        QCOMPARE(QVector<quint16>(areas.first().matrix, areas.first().matrix + 9), recordMatrix(w.data));
    }
}

void TestMultiBatchRig::singularOriginalWritesNothing()
{
    // A card whose matrix has a zero row: the start fails and nothing is written.
    QVERIFY(rig()->poke(m_cardB.target(), RigCoefficientAreas::BaseAt, words({2047, 0, 0, 0, 0, 0, 0, 0, 2047})));
    buildBatches();
    MultiBatchController* controller = MultiBatchController::getInstance();
    // The three averages can be read; it is the computation that fails, because a matrix with a
    // zero row has no inverse. The other two batches are not written either, though their own
    // matrices are usable.
    QVERIFY(startEndsOnce(false));
    QVERIFY(!m_proxy->events.contains(QStringLiteral("write setAreaCoefsOperate")));
    for (const CardPlace& place : m_allCards)
        QVERIFY(RigCoefficientAreas::areas(*rig(), place.target()).isEmpty());

    // Updating that batch alone ends with one failure too.
    QSignalSpy update(controller, &MultiBatchController::signal_completeUpdateAdjust);
    BatchCoefficient coefs;
    coefs.setValues(CoefValues::identity());
    // The update is accepted and then fails through its signal, just as a start does.
    QVERIFY(controller->updateBatchCoef(m_batches.value("B").toString(), coefs, MultiBatchController::RgbAdjust));
    QVERIFY(waitForOneEnd(update, m_proxy.get()));
    QCOMPARE(update.first().at(0).toBool(), false);
    QVERIFY(!m_proxy->events.contains(QStringLiteral("write setAreaCoefsOperate")));
}

// Three cards get different matrices, are stored, overwritten and reloaded. They cover both ports
// and both outputs of port A, so a store or reload that misses one of these leaves a wrong value
// behind.
void TestMultiBatchRig::solidifyAndReloadReachEveryPort()
{
    // Something in RAM on a card of each port.
    QVERIFY(rig()->poke(m_cardA.target(), RigCoefficientAreas::BaseAt, words({1000, 0, 0, 0, 1000, 0, 0, 0, 1000})));
    QVERIFY(rig()->poke(m_cardC.target(), RigCoefficientAreas::BaseAt, words({1500, 0, 0, 0, 1500, 0, 0, 0, 1500})));
    QVERIFY(rig()->poke(RigTarget::cardSpace(PortA, 0, 1, 0), RigCoefficientAreas::BaseAt,
                        words({1200, 0, 0, 0, 1200, 0, 0, 0, 1200})));

    QList<CabinetInfo*> cabinets;
    // Owns the cabinets, while the list beside it holds plain pointers for the controller. Growth
    // of the vector moves the owners but not the cabinets, so pointers taken earlier stay good. It
    // is declared before the controller and so outlives it.
    std::vector<std::unique_ptr<CabinetInfo>> own;
    for (const CardPlace& place : m_allCards) {
        own.push_back(std::make_unique<CabinetInfo>(cabinet(0x0101, place.port, place.output, place.card)));
        cabinets << own.back().get();
    }
    Multibatchsolidcontroller solid(m_proxy.get());
    solid.setCabinets(cabinets);
    // Six cabinets come down to two devices, one per port. The second output of port A adds none,
    // because the store goes to all outputs of a port at once.
    QCOMPARE(solid.devices().size(), 2);
    QSignalSpy saved(&solid, &Multibatchsolidcontroller::signal_completedSaveScanBoardParameters);
    QVERIFY(solid.saveCoefficientToSpiFlash());
    QVERIFY(waitForOneEnd(saved, m_proxy.get()));
    // The result is the second argument of this signal, where the other signals in these tests
    // carry it first.
    QCOMPARE(saved.first().at(1).toBool(), true);
    const QList<RigRequest> stores = requests(RigCoefficientAreas::StoreRegister);
    QCOMPARE(stores.size(), 2);
    // The ports run side by side: the rig may see them in either order.
    QMap<QString, QString> tagOfPort;
    // The two ports get different tags. The last part of this test uses that: a fault on
    // scannerSolidInfo hits port A and leaves port B working.
    for (const RigRequest& r : stores)
        tagOfPort.insert(r.portName, r.tag);
    QCOMPARE(tagOfPort, (QMap<QString, QString>{{PortA, QStringLiteral("scannerSolidInfo")},
                                                {PortB, QStringLiteral("scanner_solid_complete")}}));
    for (const RigRequest& r : stores) {
        QCOMPARE(r.deviceType, 1);
        // The three highest values address all sending cards, outputs and receiving cards, so one
        // request per port is enough.
        QCOMPARE(int(r.desAddr), 0xFF);
        QCOMPARE(int(r.outputPort), 0xFF);
        QCOMPARE(int(r.cardIndex), 0xFFFF);
        QCOMPARE(r.data, QByteArray(1, '\0'));
    }
    // Every card's flash copy is its RAM.
    for (const CardPlace& place : m_allCards)
        QCOMPARE(RigCoefficientAreas::baseMatrix(*rig(), place.target(), RigStore::Flash),
                 RigCoefficientAreas::baseMatrix(*rig(), place.target()));
    QCOMPARE(RigCoefficientAreas::baseMatrix(*rig(), m_cardC.target(), RigStore::Flash).first(), quint16(1500));

    // Changed in RAM, reloaded from flash: back on every output of every port.
    for (const CardPlace& place : m_allCards)
        QVERIFY(rig()->poke(place.target(), RigCoefficientAreas::BaseAt, words({7, 0, 0, 0, 7, 0, 0, 0, 7})));
    rig()->clearLog();
    // Output 0 of port A is listed twice on purpose. The reload must drop the duplicate, so four
    // entries give three requests.
    const QList<PortInfo> ports{PortInfo(0x0101, PortA, 0, true, 4, 0), PortInfo(0x0101, PortA, 0, true, 4, 0),
                                PortInfo(0x0101, PortA, 0, true, 4, 1), PortInfo(0x0102, PortB, 0, true, 4, 0)};
    QSignalSpy reloaded(CoefAdjuestCmd::getInstance(), &CoefAdjuestCmd::signal_notifyReloadCoefsResult);
    CoefAdjuestCmd::getInstance()->reloadCoefsFromSpiFlash(ports);
    QVERIFY(waitForOneEnd(reloaded, m_proxy.get()));
    QCOMPARE(reloaded.first().at(0).toBool(), true);
    const QList<RigRequest> reloads = requests(RigCoefficientAreas::ReloadRegister);
    QCOMPARE(reloads.size(), 3);
    // One per (comm port, sending card, output), to every card of that output.
    QStringList places;
    for (const RigRequest& r : reloads) {
        places << QStringLiteral("%1 %2/%3/%4").arg(r.portName).arg(r.desAddr).arg(r.outputPort).arg(r.cardIndex);
        QCOMPARE(r.deviceType, 1);
        QCOMPARE(r.data, QByteArray(1, '\0'));
    }
    // The ports work side by side, so the order of the requests is not fixed. Sorting makes the
    // comparison independent of it.
    places.sort();
    QCOMPARE(places, (QStringList{PortA + " 0/0/65535", PortA + " 0/1/65535", PortB + " 0/0/65535"}));
    for (const CardPlace& place : m_allCards)
        QCOMPARE(RigCoefficientAreas::baseMatrix(*rig(), place.target()),
                 RigCoefficientAreas::baseMatrix(*rig(), place.target(), RigStore::Flash));
    // The comparison above would also hold if RAM and flash were equally wrong, so two known
    // values are checked as well: 1000 and 1200 are back in place of the 7.
    QCOMPARE(RigCoefficientAreas::baseMatrix(*rig(), m_cardA.target()).first(), quint16(1000));
    QCOMPARE(RigCoefficientAreas::baseMatrix(*rig(), RigTarget::cardSpace(PortA, 0, 1, 0)).first(), quint16(1200));

    // A failing store on one port fails the run, once, after both are back.
    QVERIFY(rig()->armFault(QJsonDocument::fromJson(R"({"kind":"reply","comm":2,"select":{"tag":"scannerSolidInfo"}})")
                                .object())
            > 0);
    saved.clear();
    // The same controller object runs a second time, so it must not carry its state over from the
    // first run.
    QVERIFY(solid.saveCoefficientToSpiFlash());
    QVERIFY(waitForOneEnd(saved, m_proxy.get()));
    QCOMPARE(saved.first().at(1).toBool(), false);
}

void TestMultiBatchRig::correctionSwitchReachesEveryCard()
{
    CoefAdjuestCmd* cmd = CoefAdjuestCmd::getInstance();
    QSignalSpy switched(cmd, &CoefAdjuestCmd::signal_notifyCorrectionSwitchResult);
    // Port A is listed with both of its outputs, unlike in the reload test without a duplicate.
    // The switch still needs one request for it.
    const QList<PortInfo> ports{PortInfo(0x0101, PortA, 0, true, 4, 0), PortInfo(0x0101, PortA, 0, true, 4, 1),
                                PortInfo(0x0102, PortB, 0, true, 4, 0)};
    // The switch and mode asked for, and the byte that the cards should then hold. Off gives 0x00,
    // on gives 0x01 for chroma and 0x03 for brightness.
    struct Step
    {
        bool on;
        int mode;
        char value;
    };
    for (const Step& step : {Step{true, CoefAdjuestCmd::ChromaMode, 0x01}, Step{true, CoefAdjuestCmd::BrightnessMode, 0x03},
                             Step{false, CoefAdjuestCmd::ChromaMode, 0x00}}) {
        switched.clear();
        rig()->clearLog();
        cmd->setCorrectionOn(ports, step.on, step.mode);
        QVERIFY(waitForOneEnd(switched, m_proxy.get()));
        QCOMPARE(switched.first().at(0).toBool(), true);
        // Two requests for three list entries, one per comm port. The loop below shows that the
        // cards on both outputs of port A took the value.
        QCOMPARE(requests(CorrectionRegister).size(), 2);
        for (const CardPlace& place : m_allCards)
            QCOMPARE(rig()->peek(place.target(), CorrectionRegister, 1), QByteArray(1, step.value));
    }
    // One port failing: one false after all are back.
    QVERIFY(rig()->armFault(QJsonDocument::fromJson(R"({"kind":"silence","select":{"tag":"tag_m_setCorrectionOn"}})")
                                .object())
            > 0);
    switched.clear();
    cmd->setCorrectionOn(ports, true, CoefAdjuestCmd::ChromaMode);
    QVERIFY(waitForOneEnd(switched, m_proxy.get()));
    QCOMPARE(switched.first().at(0).toBool(), false);
}

void TestMultiBatchRig::emptyListsEndOnce()
{
    CoefAdjuestCmd* cmd = CoefAdjuestCmd::getInstance();
    QSignalSpy switched(cmd, &CoefAdjuestCmd::signal_notifyCorrectionSwitchResult);
    QSignalSpy reloaded(cmd, &CoefAdjuestCmd::signal_notifyReloadCoefsResult);
    // An empty list is still a run: it reports failure through its signal, so that a caller
    // waiting for the end is not left hanging.
    cmd->setCorrectionOn(QList<ReceivingCardAddress>(), true, 0);
    cmd->reloadCoefsFromSpiFlash(QList<ReceivingCardAddress>());
    Multibatchsolidcontroller solid(m_proxy.get());
    QSignalSpy saved(&solid, &Multibatchsolidcontroller::signal_completedSaveScanBoardParameters);
    // Without cabinets the store is accepted and then fails by signal, while the start without
    // batches below is refused at once and gives no signal.
    QVERIFY(solid.saveCoefficientToSpiFlash());
    QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, Bound);
    QVERIFY(ProxySettle::settle(m_proxy.get(), Bound));
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.first().at(0).toBool(), false);
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(reloaded.first().at(0).toBool(), false);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().at(1).toBool(), false);

    // No batches: the start is refused. A batch whose areas go away while
    // the run waits: the run ends once with false and writes nothing.
    MultiBatchController* controller = MultiBatchController::getInstance();
    QSignalSpy done(controller, &MultiBatchController::signal_readOriginalCoefResult);
    // The spy is already listening, so a signal from this refused start would add to the one
    // expected from the next start and break the count.
    QVERIFY(!controller->startAdjust());
    buildBatches();
    QVERIFY(controller->startAdjust());
    BatchModelManager* model = BatchModelManager::getInstance();
    // The start has returned but its continuations need the event loop, so the last batch loses
    // its areas before its turn comes. The two batches before it are still read, which gives the
    // two averages counted below.
    model->getBatchData(model->getBatchUuidList().last())->clearListAreaInfo();
    QVERIFY(waitForOneEnd(done, m_proxy.get()));
    QCOMPARE(done.first().at(0).toBool(), false);
    QCOMPARE(requests(RigCoefficientAreas::AverageAt).size(), 2);
    QVERIFY(!m_proxy->events.contains(QStringLiteral("write setAreaCoefsOperate")));
    QVERIFY(!rig()->specialMode().open);
}

// Enter reads and keeps the settings, then sets the cards neutral; exit writes the kept values
// back. The values are held in the accessor, so the same object has to do both.
void TestMultiBatchRig::preprocessingRestoresWhatItRead()
{
    // What the cards hold before: gamma, brightness, a red table; 3D on and
    // HD 7 on port A, HD 6 on port B (whose model has no 3D).
    QByteArray table(1024, '\0');
    // A pattern that no neutral table would match by chance. It wraps at 256: entry 37 is 259,
    // stored as 3.
    for (int i = 0; i < table.size(); ++i)
        table[i] = char((i * 7) & 0xFF);
    for (const CardPlace& place : m_allCards) {
        QVERIFY(rig()->poke(place.target(), ParameterBlock, QByteArray::fromHex("16c8")));
        QVERIFY(rig()->poke(place.target(), RedGammaTable, table));
    }
    QVERIFY(rig()->poke(RigTarget::deviceSpace(PortA, 0), Switch3D, QByteArray::fromHex("a8")));
    QVERIFY(rig()->poke(RigTarget::deviceSpace(PortA, 0), HdEnable, QByteArray::fromHex("07")));
    QVERIFY(rig()->poke(RigTarget::deviceSpace(PortB, 0), Switch3D, QByteArray::fromHex("a8")));
    QVERIFY(rig()->poke(RigTarget::deviceSpace(PortB, 0), HdEnable, QByteArray::fromHex("06")));
    rig()->clearLog();

    const QMap<QString, QList<CabinetInfo>> screens{
        {QStringLiteral("S1"),
         {cabinet(0x0101, PortA, 0, 0), cabinet(0x0101, PortA, 0, 1), cabinet(0x0101, PortA, 0, 2),
          cabinet(0x0101, PortA, 1, 0)}},
        {QStringLiteral("S2"), {cabinet(0x0102, PortB, 0, 0), cabinet(0x0102, PortB, 0, 1)}}};
    CorrectionPreprocessingAccessor accessor(screens, m_proxy.get());
    // Stands in for the lookup of the model's abilities: the model on port A has 3D, the one on
    // port B has none.
    accessor.setModelHas3D([](int model) { return model == 0x0101; });
    QSignalSpy entered(&accessor, &CorrectionPreprocessingAccessor::signal_enterCorrectionPreprocessing);
    QSignalSpy exited(&accessor, &CorrectionPreprocessingAccessor::signal_exitCorrectionProcessing);
    accessor.enterCorrectionPreprocessing();
    QVERIFY(waitForOneEnd(entered, m_proxy.get()));
    const QMap<QString, bool> ok{{"S1", true}, {"S2", true}};
    QCOMPARE(resultsOf(entered), ok);

    // Neutral everywhere; no 3D request to the model without it.
    for (const CardPlace& place : m_allCards) {
        QCOMPARE(rig()->peek(place.target(), ParameterBlock, 2), QByteArray::fromHex("0aff"));
        QCOMPARE(rig()->peek(place.target(), RedGammaTable, 1024),
                 CorrectionPreprocessingAccessor::neutralRedGammaTable());
    }
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortA, 0), Switch3D, 1), QByteArray(1, '\0'));
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortA, 0), HdEnable, 1), QByteArray::fromHex("05"));
    // The value planted on port B is still there. It was set so that a write to a model without 3D
    // would show.
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortB, 0), Switch3D, 1), QByteArray::fromHex("a8"));
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortB, 0), HdEnable, 1), QByteArray::fromHex("05"));
    for (const RigRequest& r : requests(Switch3D))
        QCOMPARE(r.portName, PortA);
    // Each card read once (each gets its own values back) and written by
    // its own address, never to all cards of its output.
    QCOMPARE(requests(ParameterBlock).size(), 6 + 6);
    QCOMPARE(requests(ParameterBlock + 1).size(), 6);
    QCOMPARE(requests(RedGammaTable).size(), 6 + 6);
    for (const RigRequest& r : requests(RedGammaTable))
        QVERIFY(r.cardIndex != 0xFFFF);
    for (const RigRequest& r : requests(RedGammaTable))
        if (r.isWrite())
            QCOMPARE(r.data.size(), 1024);

    // No values are passed in: the exit depends on what the enter has read. The checks after it
    // cover the card settings and those of the sending devices.
    accessor.exitCorrectionPreprocessing();
    QVERIFY(waitForOneEnd(exited, m_proxy.get()));
    QCOMPARE(resultsOf(exited), ok);
    for (const CardPlace& place : m_allCards) {
        QCOMPARE(rig()->peek(place.target(), ParameterBlock, 2), QByteArray::fromHex("16c8"));
        QCOMPARE(rig()->peek(place.target(), RedGammaTable, 1024), table);
    }
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortA, 0), Switch3D, 1), QByteArray::fromHex("a8"));
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortA, 0), HdEnable, 1), QByteArray::fromHex("07"));
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortB, 0), HdEnable, 1), QByteArray::fromHex("06"));
}

// One screen of two cannot be read. The enter must then undo its work on the good one by itself,
// as no exit is called here.
void TestMultiBatchRig::failedEnterRestoresTheReadScreens()
{
    for (const CardPlace& place : m_allCards)
        QVERIFY(rig()->poke(place.target(), ParameterBlock, QByteArray::fromHex("16c8")));
    QVERIFY(rig()->poke(RigTarget::deviceSpace(PortA, 0), HdEnable, QByteArray::fromHex("07")));
    QVERIFY(rig()->poke(RigTarget::deviceSpace(PortB, 0), HdEnable, QByteArray::fromHex("06")));
    // Port B's HD state comes back short.
    QVERIFY(rig()->armFault(
                QJsonDocument::fromJson(R"({"kind":"short","select":{"target":"net/10.0.0.6,2|0","addr":"0x03100109"}})")
                    .object())
            > 0);
    rig()->clearLog();

    const QMap<QString, QList<CabinetInfo>> screens{
        {QStringLiteral("S1"), {cabinet(0x0101, PortA, 0, 0), cabinet(0x0101, PortA, 1, 0)}},
        {QStringLiteral("S2"), {cabinet(0x0102, PortB, 0, 0)}}};
    CorrectionPreprocessingAccessor accessor(screens, m_proxy.get());
    accessor.setModelHas3D([](int) { return false; });
    QSignalSpy entered(&accessor, &CorrectionPreprocessingAccessor::signal_enterCorrectionPreprocessing);
    accessor.enterCorrectionPreprocessing();
    QVERIFY(waitForOneEnd(entered, m_proxy.get()));
    // The map reports per screen, so S1 is still marked as good although its settings were put
    // back because of S2.
    const QMap<QString, bool> results{{"S1", true}, {"S2", false}};
    QCOMPARE(resultsOf(entered), results);
    // Screen 1 went neutral and came back; screen 2 was never written.
    QCOMPARE(rig()->peek(m_cardA.target(), ParameterBlock, 2), QByteArray::fromHex("16c8"));
    QCOMPARE(rig()->peek(RigTarget::cardSpace(PortA, 0, 1, 0), ParameterBlock, 2), QByteArray::fromHex("16c8"));
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortA, 0), HdEnable, 1), QByteArray::fromHex("07"));
    // Unchanged values at the end could also mean that nothing was ever written. Finding the
    // neutral gamma 0a in the log proves that screen 1 did go neutral in between.
    bool neutralSent = false;
    for (const RigRequest& r : requests()) {
        if (r.isWrite())
            QCOMPARE(r.portName, PortA);
        if (r.isWrite() && r.address == ParameterBlock && r.data == QByteArray::fromHex("0a"))
            neutralSent = true;
    }
    QVERIFY(neutralSent);
    // The port whose reading failed keeps its value: a short reply gives nothing to restore, so it
    // must not be set neutral either.
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortB, 0), HdEnable, 1), QByteArray::fromHex("06"));
}

void TestMultiBatchRig::pageAreasReachTheCards()
{
    // Three batches marked on a screen page: a whole cabinet, one cell of a
    // rotated cabinet, a whole cabinet with screen offsets.
    std::vector<std::unique_ptr<CabinetInfo>> own;
    // Makes a cabinet at a screen position and keeps it alive in own; the pointer it returns stays
    // good while the list grows.
    auto place = [&own](const CardPlace& card, double x, double y) {
        own.push_back(std::make_unique<CabinetInfo>(cabinet(0x0101, card.port, card.output, card.card)));
        CabinetInfo* c = own.back().get();
        c->setPositionX(x);
        c->setPositionY(y);
        c->setWidth(CardWidth);
        c->setHeight(CardHeight);
        c->setScreenName(QStringLiteral("S"));
        return c;
    };
    CabinetInfo* a = place(m_cardA, 0, 0);
    CabinetInfo* b = place(m_cardB, 200, 0);
    b->setRotationAngle(90);
    // The middle of the cabinet: 200 + 128 / 2 = 264 and 64 / 2 = 32. The cabinet turns in place
    // on the screen, and its card pixels must not turn with it.
    b->setRotationCenter(QPointF(264, 32));
    CabinetInfo* c = place(m_cardC, 400, 100);
    // Offsets that belong to the screen. If they leaked into the card's rectangle, the write would
    // not start at (0, 0) as expected below.
    c->setScreenOffsetX(7);
    c->setScreenOffsetY(3);
    ScreenDataInEditZone screen;
    screen.cabinets = {a, b, c};
    QList<ScreenDataInEditZone*> screens{&screen};
    // The store is a singleton and gets the address of a local list, so it has to be released
    // before this test returns.
    MultiBatchScreenStore::getInstance()->setScreens(&screens);

    BatchModelManager* model = BatchModelManager::getInstance();
    QList<QUuid> batches;
    for (int i = 0; i < 3; ++i) {
        batches << QUuid::createUuid();
        model->addBatch(batches.last());
    }
    MultiBatchViewContentWidget page;
    page.setScreenName(QStringLiteral("S"));
    page.setCabinets({a, b, c});
    auto itemOf = [&page](const CabinetInfo* cabinet) -> MultiBatchGraphicsItem* {
        for (MultiBatchGraphicsItem* item : page.screenScene()->batchItems())
            if (item->getCabinetInfo() == cabinet)
                return item;
        return nullptr;
    };
    // The selected batch decides where a marked area goes, so it is chosen before the add. The
    // selection on the scene is followed by slot_itemSelected(), as the page would get it from a
    // click, and then by the add.
    model->setSelectedBatchUuid(batches[0]);
    itemOf(a)->setSelected(true);
    page.slot_itemSelected();
    page.slot_addToSmapleAreaClicked();
    model->setSelectedBatchUuid(batches[1]);
    page.slot_itemDoubleClick(itemOf(b), b);
    // The cells appear at (50, 50) plus their place on the card. The one at (66, 50) is therefore
    // the second cell of the first row, which must become (16, 0, 16, 16) on card B.
    for (MultiBatchGraphicsItem* cell : page.detailScene()->batchItems())
        if (cell->pos() == QPointF(50 + 16, 50))
            cell->setSelected(true);
    page.slot_itemSelected();
    page.slot_addToSmapleAreaClicked();
    // Back from the cabinet's cells to the screen, since the third batch marks a whole cabinet
    // there.
    page.slot_returnToolButtonClicked();
    model->setSelectedBatchUuid(batches[2]);
    itemOf(c)->setSelected(true);
    page.slot_itemSelected();
    page.slot_addToSmapleAreaClicked();
    for (const QUuid& uuid : batches) {
        SingleBatchData* batch = model->getBatchData(uuid);
        // One marking gives one area. The line after it fills in the measurements that
        // buildBatches() gives its own batches.
        QCOMPARE(batch->getListAreaInfo().size(), 1);
        batch->getBatchSData().first()->setGunMPrecision({GunMeasurementPrecision::createDefaultGunMeasurement(0)});
    }
    QVERIFY(startEndsOnce(true));

    // Exactly those pixels, on those cards.
    const QList<QPair<CardPlace, QRect>> expected{{m_cardA, QRect(0, 0, CardWidth, CardHeight)},
                                                  {m_cardB, QRect(16, 0, 16, 16)},
                                                  {m_cardC, QRect(0, 0, CardWidth, CardHeight)}};
    for (const auto& e : expected) {
        const QVector<RigCoefficientAreas::Area> held = RigCoefficientAreas::areas(*rig(), e.first.target());
        QCOMPARE(held.size(), 1);
        // The rectangle on the card proves the whole way from the marking on the page, through the
        // batch, to the write, including the turned cabinet and the one with offsets.
        QCOMPARE(held.first().rect, e.second);
    }
    for (const CardPlace& other : m_allCards)
        if (!(other.port == m_cardA.port && other.output == m_cardA.output && other.card <= 1)
            && !(other.port == m_cardC.port && other.card == m_cardC.card))
            QVERIFY(RigCoefficientAreas::areas(*rig(), other.target()).isEmpty());
    screen.cabinets.clear();
    // Drops the store while the screen and the list it was given are still alive.
    MultiBatchScreenStore::releaseInstance();
}

// Supplies main() with an application object, which the page widget and the timers need. The moc
// file is included because the test class with its Q_OBJECT is declared in a source file, not in a
// header.
QTEST_MAIN(TestMultiBatchRig)
#include "tst_multibatch_rig.moc"
