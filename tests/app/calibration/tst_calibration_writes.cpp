// The calibration writes as a property, over random sequences against the
// in-process rig: a random screen design on a rig of several outputs and
// ports (cards outside the design among them, some holding seams in RAM
// only), random seams with random factors applied, erased and solidified
// through the seam queue, the seam window's commands to its screen (its
// opening, the solidify into the user or the factory copy, erase all, the
// loads of either copy, the straight gamma table and the write-back of each
// card's own), a seam file's rectangles restored and repealed with their
// flash saves, and random batches with random apply areas and
// result matrices applied and withdrawn through the multi-batch runs. After
// every write the rig's whole state differs from before on exactly the
// cards chosen, in the addresses such a write may reach, and the chosen
// pixels show what was written. A failure names its seed and step; the
// environment's TESSMATE_PROPERTY_SEED runs one sequence of that seed.

#include "fixtures/InstantWaits.h"
#include "fixtures/RigStateDiff.h"

#include "AdjustRectInfo.h"
#include "AdjustRectZone.h"
#include "AreaCoefRecord.h"
#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "CabinetAdjustKeeper.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "LinkSettings.h"
#include "MultiBatchController.h"
#include "Rig.h"
#include "RigCoefficientAreas.h"
#include "RigTarget.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SeamAdjustDataInLine.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustDataSentModel.h"
#include "SeamAdjustHWDataSaveModel.h"
#include "SeamAreaRecord.h"
#include "SeamDataControl.h"
#include "SingleBatchData.h"
#include "calibmath/CoefMatrixOps.h"
#include "fixtures/RecordingRigProxy.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using Seam = SeamAdjustDataInLine;

namespace {

constexpr quint32 FirstSeed = 20240611;
constexpr int Sequences = 200;
constexpr int Bound = 5000;
// A matrix this far past 0..2047 still goes to the cards (the rounding of
// the matrices read back puts it there), an element below 0 as 0.
constexpr int Tolerance = 4;
constexpr int CardWidth = 32;
constexpr int CardHeight = 16;
constexpr quint32 SwitchAt = 0x02000051;
constexpr quint32 SaveParametersAt = 0x01000011;
constexpr quint32 GammaAt = 0x05000000;
constexpr int GammaSize = 1024;

const QString PortA = QStringLiteral("net/10.0.0.5,2");
const QString PortB = QStringLiteral("net/10.0.0.6,2");

struct Card
{
    QString port;
    int output;
    int card;
    RigTarget target() const { return RigTarget::cardSpace(port, 0, output, card); }
    QString text() const { return target().toString(); }
};

// Port A: outputs 0 (three cards), 1 (two) and 2 (one); port B: output 0 (two).
const QList<Card> Cards{{PortA, 0, 0}, {PortA, 0, 1}, {PortA, 0, 2}, {PortA, 1, 0},
                        {PortA, 1, 1}, {PortA, 2, 0}, {PortB, 0, 0}, {PortB, 0, 1}};

QJsonObject rigDescription()
{
    return QJsonDocument::fromJson(R"({
      "models": { "sc": { "kind": "sender", "modelId": "0x0102", "ports": 4 },
                  "rc": { "kind": "receiver", "modelId": "0x4509" } },
      "ports": [ { "name": "net/10.0.0.5,2",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 3 },
                                                             { "out": 1, "model": "rc", "count": 2 },
                                                             { "out": 2, "model": "rc", "count": 1 } ] } ] },
                 { "name": "net/10.0.0.6,2",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] } ] } ]
    })")
        .object();
}

void putWord(QByteArray& b, int at, int v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

QByteArray cardWords(const CoefValues& fields)
{
    QByteArray out(18, '\0');
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            putWord(out, 2 * (row * 3 + col), fields[col * 3 + row]);
    return out;
}

CoefValues shownAt(const Rig& rig, const Card& card, const QPoint& at)
{
    QList<int> words;
    for (quint16 v : RigCoefficientAreas::matrixAt(rig, card.target(), at.x(), at.y()))
        words << v;
    return AreaCoefRecord::cardToFieldOrder(words);
}

// What an area shows as a whole: the mean of its pixels' matrices, rounded
// as a card averages them.
CoefValues averageShown(const Rig& rig, const Card& card, const QRect& rect)
{
    double sums[9] = {};
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const CoefValues at = shownAt(rig, card, QPoint(x, y));
            for (int k = 0; k < 9; ++k)
                sums[k] += at[k];
        }
    const double pixels = double(rect.width()) * rect.height();
    CoefValues out;
    for (int k = 0; k < 9; ++k)
        out[k] = int(sums[k] / pixels + 0.5);
    return out;
}

CoefValues raisedToZero(const CoefValues& c)
{
    CoefValues out = c;
    for (int i = 0; i < 9; ++i)
        out[i] = qMax(0, out[i]);
    return out;
}

bool cardsTake(const CoefValues& c)
{
    for (int i = 0; i < 9; ++i)
        if (c[i] < -Tolerance || c[i] > CoefValues::One + Tolerance)
            return false;
    return isCoefMatrixInvertible(raisedToZero(c));
}

QString text(const CoefValues& c)
{
    QStringList parts;
    for (int i = 0; i < 9; ++i)
        parts << QString::number(c[i]);
    return parts.join(QLatin1Char(' '));
}

// Runs one command to its finished signal, waiting on the event loop (no
// sleeps): false when the command sent nothing, or no signal came within
// the bound. `listen` connects the signal to the done function it gets.
bool runToEnd(const std::function<QMetaObject::Connection(QObject*, std::function<void(bool)>)>& listen,
              const std::function<bool()>& start, bool* ok)
{
    QEventLoop loop;
    bool ended = false;
    const QMetaObject::Connection c = listen(&loop, [&](bool good) {
        *ok = good;
        ended = true;
        loop.quit();
    });
    const bool started = start();
    if (started && !ended) {
        QTimer::singleShot(Bound, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QObject::disconnect(c);
    return started && ended;
}

// A seam queue command, ending in (sender, ok).
bool runSeam(SeamDataControl* control, void (SeamDataControl::*signal)(QObject*, bool),
             const std::function<bool()>& start, bool* ok)
{
    return runToEnd(
        [&](QObject* context, std::function<void(bool)> done) {
            return QObject::connect(control, signal, context, [done](QObject*, bool good) { done(good); });
        },
        start, ok);
}

// A multi-batch operation, ending in (ok, type).
bool runBatch(const std::function<bool()>& start, bool* ok)
{
    MultiBatchController* controller = MultiBatchController::getInstance();
    return runToEnd(
        [&](QObject* context, std::function<void(bool)> done) {
            return QObject::connect(controller, &MultiBatchController::signal_completeUpdateAdjust, context,
                                    [done](bool good, update_type) { done(good); });
        },
        start, ok);
}

} // namespace

class TestCalibrationWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomSequencesChangeOnlyWhatWasChosen();

private:
    // One sequence; the first problem found, empty when there was none.
    QString runSequence(quint32 seed);
    // False when the rig does not come up.
    bool setUp(QRandomGenerator& random);
    void tearDown();

    // The steps, each returning a problem or nothing.
    QString applySeams(QRandomGenerator& random);
    QString eraseSeams(QRandomGenerator& random);
    QString solidifySent();
    QString restoreFile(QRandomGenerator& random);
    // The seam window's commands to the cards of its screen.
    QString openWindow();
    QString solidifyWindow(QRandomGenerator& random);
    QString eraseAll();
    QString loadCopy(QRandomGenerator& random);
    QString gammaRound();
    // Expect rules on every card of the design.
    RigStateDiff::Expect onDesign(const std::function<void(RigStateDiff::Expect&, const QString&)>& rule) const;
    QByteArray bytesOf(const Card& card, quint32 address, int size, RigStore::Image image = RigStore::Ram) const
    {
        return rig()->peek(card.target(), address, size, image);
    }
    QString applyBatch(QRandomGenerator& random);
    QString withdrawBatch(QRandomGenerator& random);

    QString checked(const RigStateDiff::Snapshot& before, const RigStateDiff::Expect& expect) const;
    const Card& cardOf(const CabinetInfo* cabinet) const;
    Rig* rig() const { return m_proxy->rig(); }

    std::unique_ptr<RecordingRigProxy> m_proxy;
    std::unique_ptr<InstantWaits> m_clock;
    // The design: one cabinet per chosen card.
    std::vector<std::unique_ptr<CabinetInfo>> m_cabinets;
    QList<int> m_designCards;
    std::unique_ptr<SeamAdjustDataModel> m_model;
    std::unique_ptr<SeamAdjustDataSentModel> m_sent;
    std::unique_ptr<SeamAdjustHWDataSaveModel> m_saved;
    std::unique_ptr<SeamDataControl> m_control;
    // Factors not used yet: every apply writes a new one, so it changes its cards.
    QList<float> m_factors;
    // Seams holding a factor other than 1.0: (zone index, seam type).
    QSet<QPair<int, int>> m_adjusted;
    // Each card's own gamma table; whether the window's control is open on
    // the design (a save of the sent copy takes its targets away).
    QList<QByteArray> m_gamma;
    bool m_windowOpen = false;
    // The seam file's restore: its keepers, whether the next run repeals.
    QList<CabinetAdjustKeeper*> m_file;
    bool m_restored = false;
    // The batches: uuid, the average read at the last apply (the first
    // area's), and what each apply area showed then (its withdraw's matrix).
    QStringList m_batches;
    QMap<QString, CoefValues> m_readAtApply;
    struct Held
    {
        Card card;
        QRect rect;
        CoefValues matrix;
    };
    QMap<QString, QList<Held>> m_heldAtApply;
};

void TestCalibrationWrites::initTestCase()
{
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
}

void TestCalibrationWrites::cleanupTestCase()
{
    LinkSettings::reset();
}

void TestCalibrationWrites::randomSequencesChangeOnlyWhatWasChosen()
{
    bool one = false;
    const quint32 only = qEnvironmentVariable("TESSMATE_PROPERTY_SEED").toUInt(&one);
    const int runs = one ? 1 : Sequences;
    for (int i = 0; i < runs; ++i) {
        const quint32 seed = one ? only : FirstSeed + quint32(i);
        const QString problem = runSequence(seed);
        QVERIFY2(
            problem.isEmpty(),
            qPrintable(QStringLiteral("seed %1 (TESSMATE_PROPERTY_SEED=%1 runs it alone): %2").arg(seed).arg(problem)));
    }
}

QString TestCalibrationWrites::runSequence(quint32 seed)
{
    QRandomGenerator random(seed);
    QString problem;
    if (!setUp(random))
        problem = QStringLiteral("the rig did not come up");
    const int steps = 4 + int(random.bounded(6));
    for (int step = 0; step < steps && problem.isEmpty(); ++step) {
        QString what;
        switch (random.bounded(9)) {
        case 0:
        case 1:
            what = QStringLiteral("apply seams");
            problem = applySeams(random);
            break;
        case 2:
            what = m_adjusted.isEmpty() ? QStringLiteral("apply seams") : QStringLiteral("erase selected seams");
            problem = m_adjusted.isEmpty() ? applySeams(random) : eraseSeams(random);
            break;
        case 3:
            what = random.bounded(2) ? QStringLiteral("solidify the sent seams") : QStringLiteral("restore a file");
            problem = what.startsWith(QLatin1String("solidify")) ? solidifySent() : restoreFile(random);
            break;
        case 4:
            what = QStringLiteral("apply a batch");
            problem = applyBatch(random);
            break;
        case 6:
            what = QStringLiteral("the window's solidify");
            problem = solidifyWindow(random);
            break;
        case 7:
            what = random.bounded(2) ? QStringLiteral("the window's erase all") : QStringLiteral("the window's load");
            problem = what.endsWith(QLatin1String("all")) ? eraseAll() : loadCopy(random);
            break;
        case 8:
            what = QStringLiteral("the window's gamma and its write-back");
            problem = gammaRound();
            break;
        case 5:
            what = m_readAtApply.isEmpty() ? QStringLiteral("apply a batch") : QStringLiteral("withdraw a batch");
            problem = m_readAtApply.isEmpty() ? applyBatch(random) : withdrawBatch(random);
            break;
        }
        if (!problem.isEmpty())
            problem = QStringLiteral("step %1 (%2): %3").arg(step).arg(what, problem);
    }
    tearDown();
    return problem;
}

bool TestCalibrationWrites::setUp(QRandomGenerator& random)
{
    m_clock = std::make_unique<InstantWaits>();
    m_proxy = std::make_unique<RecordingRigProxy>();
    if (!rig()->load(rigDescription()))
        return false;
    m_proxy->Initalize();
    if (!m_proxy->Register(QString(), nullptr))
        return false;

    // Cards of their own: random base matrices and gamma tables.
    m_gamma.clear();
    for (const Card& card : Cards) {
        QByteArray gamma(GammaSize, '\0');
        for (char& b : gamma)
            b = char(random.bounded(256));
        rig()->poke(card.target(), GammaAt, gamma);
        m_gamma << gamma;
        CoefValues base;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                base[r * 3 + c] = r == c ? 1800 + int(random.bounded(248)) : int(random.bounded(40));
        rig()->poke(card.target(), RigCoefficientAreas::BaseAt, cardWords(base), RigStore::Flash);
        rig()->poke(card.target(), RigCoefficientAreas::BaseAt, cardWords(base));
    }
    // The design: two to six cards; the others are neighbours, some with a
    // seam in RAM that was never solidified.
    QList<int> order;
    for (int i = 0; i < Cards.size(); ++i)
        order << i;
    for (int i = order.size() - 1; i > 0; --i)
        order.swapItemsAt(i, int(random.bounded(i + 1)));
    m_designCards = order.mid(0, 2 + int(random.bounded(5)));
    std::sort(m_designCards.begin(), m_designCards.end());
    for (int i = 0; i < Cards.size(); ++i) {
        if (m_designCards.contains(i) || random.bounded(2) == 0)
            continue;
        QByteArray record(RigCoefficientAreas::RecordSize, '\0');
        putWord(record, 0, int(random.bounded(CardWidth)));
        putWord(record, 4, 1);
        putWord(record, 6, CardHeight);
        for (int k : {0, 4, 8})
            putWord(record, 8 + 2 * k, 1900 + int(random.bounded(300)));
        QByteArray count(2, '\0');
        putWord(count, 0, 1);
        rig()->poke(Cards.at(i).target(), RigCoefficientAreas::CountAt, count);
        rig()->poke(Cards.at(i).target(), RigCoefficientAreas::RecordsAt, record);
    }
    QList<CabinetInfo*> list;
    for (int k = 0; k < m_designCards.size(); ++k) {
        const Card& card = Cards.at(m_designCards.at(k));
        auto cabinet = std::make_unique<CabinetInfo>(uint(CardWidth), uint(CardHeight));
        cabinet->setPositionX(k * CardWidth);
        cabinet->setPositionY(0);
        cabinet->getDeviceInfo()->setCommPortName(card.port);
        cabinet->getDeviceInfo()->setDeviceID(0);
        cabinet->setPortID(static_cast<signed char>(card.output));
        cabinet->setUnConnectID(static_cast<unsigned short>(card.card));
        list << cabinet.get();
        m_cabinets.push_back(std::move(cabinet));
    }
    m_model = std::make_unique<SeamAdjustDataModel>(list, QMap<DeviceBaseInfo*, QPoint>());
    m_model->resetRectZones();
    // Some cabinets cut into panels.
    for (CabinetInfo* cabinet : qAsConst(list))
        if (random.bounded(3) == 0)
            m_model->splitCabinet(cabinet, 1 + int(random.bounded(2)), 1 + int(random.bounded(2)));
    m_sent = std::make_unique<SeamAdjustDataSentModel>();
    m_saved = std::make_unique<SeamAdjustHWDataSaveModel>();
    m_control = std::make_unique<SeamDataControl>(m_model.get(), m_sent.get(), m_saved.get(), m_proxy.get());
    m_factors.clear();
    for (int k = 1; k <= 60; ++k) {
        m_factors << 1.0f + 0.005f * float(k);
        m_factors << 1.0f - 0.005f * float(k);
    }
    for (int i = m_factors.size() - 1; i > 0; --i)
        m_factors.swapItemsAt(i, int(random.bounded(i + 1)));
    m_adjusted.clear();
    m_restored = false;
    m_windowOpen = false;

    BatchModelManager* batches = BatchModelManager::getInstance();
    batches->clearBatches();
    batches->setOpreType(BatchModelManager::ResumedAdjustment);
    MultiBatchController::getInstance()->setServerProxy(m_proxy.get());
    m_batches.clear();
    m_readAtApply.clear();
    m_heldAtApply.clear();
    rig()->clearLog();
    return true;
}

void TestCalibrationWrites::tearDown()
{
    m_control.reset();
    m_model.reset();
    m_sent.reset();
    m_saved.reset();
    qDeleteAll(m_file);
    m_file.clear();
    m_cabinets.clear();
    BatchModelManager::getInstance()->clearBatches();
    BatchModelManager::getInstance()->setOpreType(0);
    MultiBatchController::getInstance()->setServerProxy(nullptr);
    m_proxy->Terminate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_proxy.reset();
    m_clock.reset();
}

QString TestCalibrationWrites::checked(const RigStateDiff::Snapshot& before, const RigStateDiff::Expect& expect) const
{
    return RigStateDiff::check(before, RigStateDiff::take(*rig()), expect);
}

const Card& TestCalibrationWrites::cardOf(const CabinetInfo* cabinet) const
{
    for (const Card& card : Cards)
        if (card.port == cabinet->getDeviceInfo()->getCommPortName() && card.output == int(cabinet->getUnPortID())
            && card.card == int(cabinet->getUnConnectID()))
            return card;
    return Cards.first();
}

// --- the seam queue ------------------------------------------------------------

// Random seams of random zones get a new factor and go to their cards.
QString TestCalibrationWrites::applySeams(QRandomGenerator& random)
{
    const QList<AdjustRectZone*> zones = m_model->getRectZoneList();
    m_model->cancelAllTarget(false);
    // Cards with a border chosen must change; a corner point goes out only
    // inside a line of its row, so a card with corners alone may stay.
    QSet<QString> chosen;
    QSet<QString> touched;
    QList<QPair<int, int>> seams;
    const int count = 1 + int(random.bounded(qMin(4, zones.size())));
    for (int n = 0; n < count; ++n) {
        const int z = int(random.bounded(zones.size()));
        const int type = int(random.bounded(8));
        zones.at(z)->setSeamTarget(Seam::SeamType(type));
        const QString card = cardOf(zones.at(z)->getCabinetInfo()).text();
        touched.insert(card);
        if (type <= Seam::BottomBorder)
            chosen.insert(card);
        seams << qMakePair(z, type);
    }
    if (chosen.isEmpty() || m_factors.isEmpty())
        return QString();
    const float factor = m_factors.takeFirst();
    m_model->applyValueToTargets(factor);
    m_control->setCurrentAdjustValue(double(factor));
    RigStateDiff::Expect expect;
    for (const QString& card : qAsConst(touched)) {
        if (chosen.contains(card))
            expect.must(card, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
        else
            expect.may(card, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
        expect.may(card, RigCoefficientAreas::AreaRegister, 64);
        expect.may(card, RigCoefficientAreas::AdjustStateAt, 1);
    }
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    bool ok = false;
    if (!runSeam(
            m_control.get(), &SeamDataControl::signal_applyFinished,
            [this] { return m_control->applySelectedSeamData(); }, &ok)
        || !ok)
        return QStringLiteral("the apply did not end well");
    for (const auto& s : qAsConst(seams))
        if (s.second <= Seam::BottomBorder)
            m_adjusted.insert(s);
    // Every chosen card now shows the factor somewhere.
    const int coefficient = SeamAreaRecord::coefficient(double(factor));
    for (const QString& text : qAsConst(chosen)) {
        bool shown = false;
        for (const Card& card : Cards)
            if (card.text() == text)
                for (const auto& area : RigCoefficientAreas::areas(*rig(), card.target()))
                    shown = shown || area.matrix[0] == coefficient;
        if (!shown)
            return QStringLiteral("%1 does not show %2 (%3)").arg(text).arg(coefficient).arg(double(factor));
    }
    return checked(before, expect);
}

// Seams holding a factor go back to 1.0 on their cards, with every other
// seam of their cabinets (the queue rewrites a cabinet whole).
QString TestCalibrationWrites::eraseSeams(QRandomGenerator& random)
{
    const QList<AdjustRectZone*> zones = m_model->getRectZoneList();
    m_model->cancelAllTarget(false);
    QList<QPair<int, int>> held = m_adjusted.values();
    std::sort(held.begin(), held.end());
    QSet<QString> chosen;
    const int count = 1 + int(random.bounded(held.size()));
    for (int n = 0; n < count; ++n) {
        const QPair<int, int> s = held.at(int(random.bounded(held.size())));
        zones.at(s.first)->setSeamTarget(Seam::SeamType(s.second));
        chosen.insert(cardOf(zones.at(s.first)->getCabinetInfo()).text());
    }
    RigStateDiff::Expect expect;
    for (const QString& card : qAsConst(chosen)) {
        expect.may(card, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
        expect.may(card, RigCoefficientAreas::AreaRegister, 64);
        expect.may(card, RigCoefficientAreas::AdjustStateAt, 1);
    }
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    bool ok = false;
    if (!runSeam(
            m_control.get(), &SeamDataControl::signal_eraseSelectSeamEffectFinished,
            [this] { return m_control->eraseSelectedSeamEffect(); }, &ok)
        || !ok)
        return QStringLiteral("the erase did not end well");
    // The cabinets written leave the copies, every seam of theirs at 1.0.
    for (const auto& held : m_adjusted.values())
        if (chosen.contains(cardOf(zones.at(held.first)->getCabinetInfo()).text()))
            m_adjusted.remove(held);
    const RigStateDiff::Snapshot after = RigStateDiff::take(*rig());
    // A seam held a factor: its card changed.
    for (const QString& card : qAsConst(chosen))
        if (!RigStateDiff::changedTargets(RigStateDiff::diff(before, after)).contains(card))
            return QStringLiteral("%1 was erased but did not change").arg(card);
    return RigStateDiff::check(before, after, expect);
}

// The sent copy into flash, card by card: flash takes RAM's coefficients on
// exactly the sent copy's cards.
QString TestCalibrationWrites::solidifySent()
{
    QSet<QString> chosen;
    for (const CabinetAdjustKeeper* keeper : m_sent->getKeeperList())
        if (!keeper->rects().isEmpty())
            chosen.insert(cardOf(keeper->getCabinetInfo()).text());
    RigStateDiff::Expect expect;
    for (const QString& card : qAsConst(chosen)) {
        expect.may(card, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize, RigStateDiff::FlashOnly);
        expect.may(card, RigCoefficientAreas::StoreRegister, 1);
    }
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    bool ok = false;
    const bool ran = runSeam(
        m_control.get(), &SeamDataControl::signal_saveToFlashFinished,
        [this] { return m_control->saveSentDataToFlash(); }, &ok);
    // Its targets are now the sent copy's cards: the window opens again.
    m_windowOpen = false;
    if (chosen.isEmpty())
        return ran ? QStringLiteral("a save of nothing ran") : checked(before, expect);
    if (!ran || !ok)
        return QStringLiteral("the save did not end well");
    for (const Card& card : Cards)
        if (chosen.contains(card.text())
            && rig()->peek(card.target(), RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize, RigStore::Flash)
                   != rig()->peek(card.target(), RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize))
            return QStringLiteral("%1: flash does not hold what RAM holds").arg(card.text());
    return checked(before, expect);
}

// A seam file naming random cards (in the design or not) with random
// rectangles: restore (1.0) or repeal (the file's factors), alternately, each
// followed by its flash save, on a queue of its own as the restore dialog runs.
QString TestCalibrationWrites::restoreFile(QRandomGenerator& random)
{
    if (m_file.isEmpty()) {
        QList<int> named;
        for (int i = 0; i < Cards.size(); ++i)
            if (random.bounded(3) == 0)
                named << i;
        if (named.isEmpty())
            named << int(random.bounded(Cards.size()));
        for (int i : qAsConst(named)) {
            CabinetInfo cabinet{uint(CardWidth), uint(CardHeight)};
            cabinet.getDeviceInfo()->setCommPortName(Cards.at(i).port);
            cabinet.getDeviceInfo()->setDeviceID(0);
            cabinet.setPortID(static_cast<signed char>(Cards.at(i).output));
            cabinet.setUnConnectID(static_cast<unsigned short>(Cards.at(i).card));
            auto* keeper = new CabinetAdjustKeeper(&cabinet);
            const int x = int(random.bounded(CardWidth - 1));
            const int y = int(random.bounded(CardHeight - 1));
            keeper->addRect(new AdjustRectInfo(QRect(x, y, 1 + int(random.bounded(CardWidth - x)), 1),
                                               0.8f + 0.01f * float(random.bounded(15))));
            m_file << keeper;
        }
        m_restored = false;
    }
    // The copies outlive the models that read them, as in the dialog.
    std::vector<std::unique_ptr<CabinetAdjustKeeper>> owned;
    QList<CabinetAdjustKeeper*> copies;
    QSet<QString> chosen;
    for (const CabinetAdjustKeeper* keeper : qAsConst(m_file)) {
        owned.push_back(std::make_unique<CabinetAdjustKeeper>(*keeper));
        copies << owned.back().get();
        chosen.insert(cardOf(keeper->getCabinetInfo()).text());
    }
    SeamAdjustDataSentModel sent(copies);
    SeamAdjustHWDataSaveModel saved;
    SeamAdjustDataModel none;
    SeamDataControl control(&none, &sent, &saved, m_proxy.get());
    const bool repeal = m_restored;
    RigStateDiff::Expect expect;
    for (const QString& card : qAsConst(chosen)) {
        expect.must(card, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
        expect.may(card, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize, RigStateDiff::FlashOnly);
        expect.may(card, RigCoefficientAreas::AreaRegister, 64);
        expect.may(card, RigCoefficientAreas::StoreRegister, 1);
        expect.may(card, RigCoefficientAreas::AdjustStateAt, 1);
    }
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    bool ok = false;
    const bool wrote
        = repeal ? runSeam(
              &control, &SeamDataControl::signal_backOutRestoreFinished,
              [&control] { return control.backOutRestore(); }, &ok)
                 : runSeam(
                     &control, &SeamDataControl::signal_restoreFinished, [&control] { return control.restore(); }, &ok);
    if (!wrote || !ok)
        return QStringLiteral("the %1 did not end well").arg(repeal ? "repeal" : "restore");
    ok = false;
    const bool flashed = runSeam(
        &control, &SeamDataControl::signal_saveToFlashFinished, [&control] { return control.saveSentDataToFlash(); },
        &ok);
    if (!flashed || !ok)
        return QStringLiteral("the flash save after the %1 did not end well").arg(repeal ? "repeal" : "restore");
    m_restored = !repeal;
    // Each rectangle shows its factor: 1.0 restored, the file's repealed.
    for (const CabinetAdjustKeeper* keeper : qAsConst(m_file)) {
        const Card& card = cardOf(keeper->getCabinetInfo());
        for (const AdjustRectData& rect : keeper->rects()) {
            const int want = SeamAreaRecord::coefficient(repeal ? double(rect.AdjustValue) : 1.0);
            const QVector<quint16> at = RigCoefficientAreas::matrixAt(*rig(), card.target(), rect.X, rect.Y);
            const QVector<quint16> kept
                = RigCoefficientAreas::matrixAt(*rig(), card.target(), rect.X, rect.Y, RigStore::Flash);
            if (at.value(0) != want || kept.value(0) != want)
                return QStringLiteral("%1 at %2,%3 shows %4 (flash %5), not %6")
                    .arg(card.text())
                    .arg(rect.X)
                    .arg(rect.Y)
                    .arg(at.value(0))
                    .arg(kept.value(0))
                    .arg(want);
        }
    }
    return checked(before, expect);
}

// --- the seam window's commands ----------------------------------------------------

RigStateDiff::Expect
TestCalibrationWrites::onDesign(const std::function<void(RigStateDiff::Expect&, const QString&)>& rule) const
{
    RigStateDiff::Expect expect;
    for (int i : m_designCards)
        rule(expect, Cards.at(i).text());
    return expect;
}

// The window's opening: each card of the design reads its gamma table, has
// the correction switched on and keeps its parameters (RAM into flash).
QString TestCalibrationWrites::openWindow()
{
    const RigStateDiff::Expect expect = onDesign([](RigStateDiff::Expect& e, const QString& card) {
        e.may(card, SwitchAt, 1);
        e.may(card, SaveParametersAt, 1);
        e.may(card, 0, 0xFFFFFFFFu, RigStateDiff::FlashOnly);
    });
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    // Two signals: the tables read, then the switch and the parameters done.
    int ends = 0;
    bool ok = false;
    QEventLoop loop;
    const QMetaObject::Connection c = QObject::connect(m_control.get(), &SeamDataControl::signal_initializeFinished,
                                                       &loop, [&](QObject*, bool good) {
                                                           ok = good;
                                                           if (++ends == 2 || !good)
                                                               loop.quit();
                                                       });
    if (m_control->initialize()) {
        QTimer::singleShot(Bound, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QObject::disconnect(c);
    if (ends != 2 || !ok)
        return QStringLiteral("the opening did not end well");
    m_windowOpen = true;
    for (int i : m_designCards)
        if (bytesOf(Cards.at(i), SwitchAt, 1) != QByteArray(1, char(0x01)))
            return QStringLiteral("%1: the correction is not on").arg(Cards.at(i).text());
    const QString why = checked(before, expect);
    return why.isEmpty() ? why : QStringLiteral("the opening: ") + why;
}

// "固化" into the user copy or the administrator's "固化至工厂区": the copy takes
// RAM's coefficients on the design's cards alone.
QString TestCalibrationWrites::solidifyWindow(QRandomGenerator& random)
{
    if (!m_windowOpen) {
        const QString why = openWindow();
        if (!why.isEmpty())
            return why;
    }
    const bool factory = random.bounded(2) == 1;
    const quint32 copyAt = factory ? RigCoefficientAreas::FactoryCopyAt : RigCoefficientAreas::BaseAt;
    const RigStateDiff::Expect expect = onDesign([copyAt](RigStateDiff::Expect& e, const QString& card) {
        e.may(card, copyAt, RigCoefficientAreas::StoredSize, RigStateDiff::FlashOnly);
        e.may(card, RigCoefficientAreas::StoreRegister, 1);
    });
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    bool ok = false;
    const bool ran = factory ? runSeam(
                         m_control.get(), &SeamDataControl::signal_saveToFactoryFinished,
                         [this] { return m_control->saveToFactory(); }, &ok)
                             : runSeam(
                                 m_control.get(), &SeamDataControl::signal_saveToFlashFinished,
                                 [this] { return m_control->saveToFlash(); }, &ok);
    if (!ran || !ok)
        return QStringLiteral("the save did not end well");
    for (int i : m_designCards) {
        const Card& card = Cards.at(i);
        if (bytesOf(card, copyAt, RigCoefficientAreas::StoredSize, RigStore::Flash)
            != bytesOf(card, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize))
            return QStringLiteral("%1: the %2 copy does not hold what RAM holds")
                .arg(card.text(), factory ? "factory" : "user");
    }
    return checked(before, expect);
}

// "清除所有边缝效果": every card of the design gets a whole-cabinet record at
// 1.0; the model's seams go back to 1.0 and the copies forget the cards.
QString TestCalibrationWrites::eraseAll()
{
    // A card erased before holds what a second erase writes.
    const RigStateDiff::Expect expect = onDesign([](RigStateDiff::Expect& e, const QString& card) {
        e.may(card, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
        e.may(card, RigCoefficientAreas::AreaRegister, 64);
        e.may(card, RigCoefficientAreas::AdjustStateAt, 1);
    });
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    bool ok = false;
    if (!runSeam(
            m_control.get(), &SeamDataControl::signal_eraseSeamEffectFinished,
            [this] { return m_control->eraseAllSeamEffect(); }, &ok)
        || !ok)
        return QStringLiteral("the erase did not end well");
    m_model->resetAllSeamData(false);
    m_adjusted.clear();
    // Each card holds the one whole-cabinet rectangle at 1.0.
    for (int i : m_designCards) {
        const QVector<RigCoefficientAreas::Area> held = RigCoefficientAreas::areas(*rig(), Cards.at(i).target());
        if (held.size() != 1 || held.first().rect != QRect(0, 0, CardWidth, CardHeight)
            || held.first().matrix[0] != 2048 || held.first().matrix[4] != 2048 || held.first().matrix[8] != 2048
            || held.first().mode != 0xF800)
            return QStringLiteral("%1 holds %2 areas, not the whole cabinet at 1.0")
                .arg(Cards.at(i).text())
                .arg(held.size());
    }
    if (!m_saved->getKeeperList().isEmpty() || !m_sent->getKeeperList().isEmpty())
        return QStringLiteral("the copies still hold cards after erase all");
    return checked(before, expect);
}

// The administrator's "加载用户区" or "加载工厂区": RAM takes the copy back on the
// design's cards alone.
QString TestCalibrationWrites::loadCopy(QRandomGenerator& random)
{
    if (!m_windowOpen) {
        const QString why = openWindow();
        if (!why.isEmpty())
            return why;
    }
    const bool factory = random.bounded(2) == 1;
    const RigStateDiff::Expect expect = onDesign([](RigStateDiff::Expect& e, const QString& card) {
        e.may(card, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
        e.may(card, RigCoefficientAreas::ReloadRegister, 1);
    });
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    bool ok = false;
    const bool ran = factory ? runSeam(
                         m_control.get(), &SeamDataControl::signal_recoverToFactoryFinished,
                         [this] { return m_control->recoverToFactory(); }, &ok)
                             : runSeam(
                                 m_control.get(), &SeamDataControl::signal_recoverToUserFinished,
                                 [this] { return m_control->recoverToUser(); }, &ok);
    if (!ran || !ok)
        return QStringLiteral("the load did not end well");
    const quint32 copyAt = factory ? RigCoefficientAreas::FactoryCopyAt : RigCoefficientAreas::BaseAt;
    for (int i : m_designCards) {
        const Card& card = Cards.at(i);
        if (bytesOf(card, copyAt, RigCoefficientAreas::StoredSize, RigStore::Flash)
            != bytesOf(card, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize))
            return QStringLiteral("%1: RAM does not hold the %2 copy").arg(card.text(), factory ? "factory" : "user");
    }
    return checked(before, expect);
}

// "启用Gamma" puts the straight table on the design's cards; clearing it (or
// closing the window) gives each card its own table back.
QString TestCalibrationWrites::gammaRound()
{
    if (!m_windowOpen) {
        const QString why = openWindow();
        if (!why.isEmpty())
            return why;
    }
    const RigStateDiff::Expect expect
        = onDesign([](RigStateDiff::Expect& e, const QString& card) { e.must(card, GammaAt, GammaSize); });
    RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    bool ok = false;
    if (!runSeam(
            m_control.get(), &SeamDataControl::signal_writeGammaTableFinished,
            [this] { return m_control->writeGammaTable(true); }, &ok)
        || !ok)
        return QStringLiteral("the straight table did not go well");
    for (int i : m_designCards)
        if (bytesOf(Cards.at(i), GammaAt, GammaSize) != SeamAreaRecord::linearGammaTable())
            return QStringLiteral("%1 does not hold the straight table").arg(Cards.at(i).text());
    QString why = checked(before, expect);
    if (!why.isEmpty())
        return QStringLiteral("the straight table: ") + why;
    before = RigStateDiff::take(*rig());
    if (!runSeam(
            m_control.get(), &SeamDataControl::signal_recoverInitializeFinished,
            [this] { return m_control->recoverInitialize(); }, &ok)
        || !ok)
        return QStringLiteral("the write-back did not go well");
    for (int i = 0; i < Cards.size(); ++i)
        if (bytesOf(Cards.at(i), GammaAt, GammaSize) != m_gamma.at(i))
            return QStringLiteral("%1 does not hold its own gamma table").arg(Cards.at(i).text());
    why = checked(before, expect);
    return why.isEmpty() ? why : QStringLiteral("the write-back: ") + why;
}

// --- the multi-batch runs --------------------------------------------------------

// A new batch, or one already there, gets random apply areas (whole cards or
// parts) and a random result; Apply (the run resumed from a file) reads the
// present matrix of its first area, kept for Withdraw, and writes the result
// as the cards' matrix into every apply area, or, when no card can take
// that matrix, writes nothing.
QString TestCalibrationWrites::applyBatch(QRandomGenerator& random)
{
    BatchModelManager* model = BatchModelManager::getInstance();
    QString uuid;
    if (m_batches.isEmpty() || (m_batches.size() < 3 && random.bounded(2) == 0)) {
        // From the sequence's generator: a seed gives the same batches again.
        QByteArray bytes(16, '\0');
        for (char& b : bytes)
            b = char(random.bounded(256));
        const QUuid id = QUuid::fromRfc4122(bytes);
        model->addBatch(id);
        uuid = id.toString();
        m_batches << uuid;
    } else {
        uuid = m_batches.at(int(random.bounded(m_batches.size())));
    }
    SingleBatchData* batch = model->getBatchData(uuid);
    QList<ScanBoardSelectedAreaInfo*> areas;
    QSet<QString> chosen;
    QList<QPair<Card, QRect>> placed;
    const int count = 1 + int(random.bounded(3));
    for (int n = 0; n < count; ++n) {
        const Card& card = Cards.at(int(random.bounded(Cards.size())));
        QRect rect(0, 0, CardWidth, CardHeight);
        if (random.bounded(2)) {
            const int x = int(random.bounded(CardWidth - 4));
            const int y = int(random.bounded(CardHeight - 2));
            rect = QRect(x, y, 1 + int(random.bounded(CardWidth - x)), 1 + int(random.bounded(CardHeight - y)));
        }
        auto* area = new ScanBoardSelectedAreaInfo;
        ScanBoardRegionInfo* region = area->getScanBoardInfo();
        region->setPortName(card.port);
        region->setSenderIndex(0);
        region->setPortIndex(card.output);
        region->setConnectIndex(card.card);
        region->setWidth(CardWidth);
        region->setHeight(CardHeight);
        area->SelectedRectInSB = {rect};
        areas << area;
        chosen.insert(card.text());
        placed << qMakePair(card, rect);
    }
    batch->setListApplyAreaInfo(areas);
    // Mostly a result a card can reach from what the first area shows (an
    // adjustment within range after it), else any matrix, which the cards
    // may not be able to take.
    CoefValues step;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            step[r * 3 + c] = r == c ? 1700 + int(random.bounded(348)) : int(random.bounded(30));
    const CoefValues result
        = random.bounded(4) == 0
              ? step
              : multiplyCoefMatrices(shownAt(*rig(), placed.first().first, placed.first().second.center()), step);
    batch->getResultBatchCoef()->setValues(result);

    RigStateDiff::Expect expect;
    for (const QString& card : qAsConst(chosen)) {
        expect.may(card, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
        expect.may(card, RigCoefficientAreas::AreaRegister, 64);
        expect.may(card, RigCoefficientAreas::AverageAt, RigCoefficientAreas::AverageSize);
        expect.may(card, RigCoefficientAreas::AdjustStateAt, 1);
    }
    // What each area shows before the apply writes: its withdraw gives it back.
    QList<Held> held;
    for (const auto& p : qAsConst(placed))
        held << Held{p.first, p.second, averageShown(*rig(), p.first, p.second)};
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    bool ok = false;
    if (!runBatch([&] { return MultiBatchController::getInstance()->applyAdjust(uuid, false); }, &ok))
        return QStringLiteral("the apply did not end");
    // What the rig computed for the first area, from its own pixels.
    QList<int> words;
    const QByteArray averaged
        = rig()->peek(placed.first().first.target(), RigCoefficientAreas::AverageAt, RigCoefficientAreas::AverageSize);
    if (!AreaCoefRecord::parseAverageMatrix(averaged, words) || words.size() < 9)
        return QStringLiteral("no average on %1").arg(placed.first().first.text());
    const CoefValues present = AreaCoefRecord::cardToFieldOrder(words);
    const bool takes = cardsTake(result);
    if (ok != takes)
        return QStringLiteral("the apply ended %1 for the result %2 over %3")
            .arg(ok ? "well" : "badly", text(result), text(present));
    m_readAtApply.insert(uuid, present);
    m_heldAtApply.insert(uuid, held);
    if (ok) {
        const CoefValues written = raisedToZero(result);
        for (const auto& p : qAsConst(placed))
            for (const QPoint& at : {p.second.topLeft(), p.second.bottomRight(), p.second.center()})
                if (shownAt(*rig(), p.first, at) != written)
                    return QStringLiteral("%1 at %2,%3 shows %4, not %5")
                        .arg(p.first.text())
                        .arg(at.x())
                        .arg(at.y())
                        .arg(text(shownAt(*rig(), p.first, at)), text(written));
    } else {
        // Refused: no coefficient changed anywhere.
        RigStateDiff::Expect reads;
        for (const QString& card : qAsConst(chosen)) {
            reads.may(card, RigCoefficientAreas::AreaRegister, 64);
            reads.may(card, RigCoefficientAreas::AverageAt, RigCoefficientAreas::AverageSize);
        }
        return checked(before, reads);
    }
    return checked(before, expect);
}

// Withdraw: every apply area back on the matrix it showed at the batch's
// apply, when the cards take each of them; where areas of a card meet, the
// later one written holds (the areas are written matrix by matrix, in the
// order their matrices first come).
QString TestCalibrationWrites::withdrawBatch(QRandomGenerator& random)
{
    const QStringList applied = m_readAtApply.keys();
    const QString uuid = applied.at(int(random.bounded(applied.size())));
    const CoefValues present = m_readAtApply.value(uuid);
    const QList<Held> held = m_heldAtApply.value(uuid);
    QSet<QString> chosen;
    for (const Held& h : held)
        chosen.insert(h.card.text());
    RigStateDiff::Expect expect;
    for (const QString& card : qAsConst(chosen)) {
        expect.may(card, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
        expect.may(card, RigCoefficientAreas::AreaRegister, 64);
        expect.may(card, RigCoefficientAreas::AdjustStateAt, 1);
    }
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    bool ok = false;
    if (!runBatch([&] { return MultiBatchController::getInstance()->applyAdjust(uuid, true); }, &ok))
        return QStringLiteral("the withdraw did not end");
    // Read where seams had raised the matrix past the range, it goes no more
    // than any other matrix: nothing changes.
    bool takes = cardsTake(present);
    for (const Held& h : held)
        takes = takes && cardsTake(h.matrix);
    if (ok != takes)
        return QStringLiteral("the withdraw ended %1 on %2").arg(ok ? "well" : "badly", text(present));
    if (!ok)
        return checked(before, RigStateDiff::Expect());
    m_readAtApply.remove(uuid);
    m_heldAtApply.remove(uuid);
    // The order of the writes: matrix by matrix, areas in their order.
    QList<CoefValues> matrices;
    for (const Held& h : held)
        if (!matrices.contains(h.matrix))
            matrices << h.matrix;
    QList<Held> written;
    for (const CoefValues& m : qAsConst(matrices))
        for (const Held& h : held)
            if (h.matrix == m)
                written << h;
    for (const Held& h : held) {
        const QPoint at = h.rect.center();
        CoefValues expected = h.matrix;
        for (const Held& w : qAsConst(written))
            if (w.card.text() == h.card.text() && w.rect.contains(at))
                expected = w.matrix;
        expected = raisedToZero(expected);
        if (shownAt(*rig(), h.card, at) != expected)
            return QStringLiteral("%1 at %2,%3 shows %4, not %5")
                .arg(h.card.text())
                .arg(at.x())
                .arg(at.y())
                .arg(text(shownAt(*rig(), h.card, at)), text(expected));
    }
    return checked(before, expect);
}

QTEST_MAIN(TestCalibrationWrites)
#include "tst_calibration_writes.moc"
