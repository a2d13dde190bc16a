// The balance dialog on the simulated rig: the white panel's sum rules as a
// table, the three steps with their uploads read back from the cards, the
// guided run for a red difference of 3 with scripted answers, Cancel (the
// opening matrix back on the cards), the withdrawal question, and a refused
// upload that puts the set back on what the cards hold.

#include "fixtures/ProxySettle.h"

#include "AreaCoefRecord.h"
#include "BalanceAdjustDialog.h"
#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "CoefAdjuestCmd.h"
#include "GunMeasurementPrecision.h"
#include "MultiBatchAdjustMainWidget.h"
#include "MultiBatchCoefficientAdjustWidget.h"
#include "MultiBatchController.h"
#include "MultiBatchInfoListWidget.h"
#include "MultiBatchPreviewSettings.h"
#include "MultiBatchPushButton.h"
#include "PacedWait.h"
#include "ProcessingWidget.h"
#include "RGBCoefficientAdjustWidget.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SingleBatchData.h"
#include "WhiteCoefficientAdjustWidget.h"
#include "calibmath/CoefMatrixOps.h"

#include "CabinetInfo.h"
#include "CheckBoxEx.h"
#include "DeviceBaseInfo.h"
#include "LinkSettings.h"
#include "ModalSeam.h"
#include "Rig.h"
#include "RigCoefficientAreas.h"
#include "ScreenDataInEditZone.h"
#include "fixtures/MultiBatchRigFixture.h"
#include "fixtures/RecordingRigProxy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using namespace MultiBatchRigFixture;

// Drives the balance dialog through its own widgets against a simulated rig and compares three
// things after each step: the coefficient sets of batch B1, what the dialog shows, and the matrix
// read back from B1's sample card. init builds the rig, the proxy and the box answerer, openWindow
// adds screens and batches, and startRun begins the adjustment that enables the dialog. Uploads
// run asynchronously, so idle has to come between an action that uploads and the checks on its
// outcome. The white panel's sum rules are tested alone, without the window.
constexpr int CardWidth = 128;
constexpr int CardHeight = 64;
const QString ScreenName = QStringLiteral("S1");
// The index is also the card's place on the screen: openWindow puts card i at x = i * 128. Port
// A's single card on output 1 is left out.
const QList<CardPlace> AllCards{{PortA, 0, 0}, {PortA, 0, 1}, {PortB, 0, 0}, {PortB, 0, 1}};

// Describes a rectangle on one card. The rectangle is in the card's own pixels, while the screen
// position adds cardX: on the card at index 3, cardX is 384, so a rectangle at (0, 0) lies at
// (384, 0). The object is created with new and handed to the caller.
ScanBoardSelectedAreaInfo* area(const CardPlace& place, const QRect& rect, int cardX)
{
    auto* a = new ScanBoardSelectedAreaInfo;
    ScanBoardRegionInfo* region = a->getScanBoardInfo();
    region->setPortName(place.port);
    region->setSenderIndex(0);
    region->setPortIndex(place.output);
    region->setConnectIndex(place.card);
    region->setWidth(CardWidth);
    region->setHeight(CardHeight);
    region->setScreenName(ScreenName);
    a->SelectedRectInSB = {rect};
    a->SelectedSbPosInScreen = QPoint(cardX + rect.x(), rect.y());
    return a;
}

// Reads the matrix the rig holds for one pixel of a card and reorders it from card to field order,
// so that it can be compared with a batch's sets directly.
CoefValues cardMatrix(const Rig& rig, const CardPlace& place, int x, int y)
{
    QList<int> card;
    for (quint16 v : RigCoefficientAreas::matrixAt(rig, place.target(), x, y))
        card << v;
    return AreaCoefRecord::cardToFieldOrder(card);
}

// A batch set that does not exist gives default values instead of a null access.
CoefValues values(const BatchCoefficient* c)
{
    return c ? c->toValues() : CoefValues();
}

// Fills from index 0 in field order: red's column is 0, 3, 6, green's 1, 4, 7 and blue's 2, 5, 8.
// The list must not be longer than the matrix.
CoefValues matrix(std::initializer_list<int> list)
{
    CoefValues c;
    int i = 0;
    for (int v : list)
        c[i++] = v;
    return c;
}

} // namespace

class TestMultiBatchBalance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void whiteSums_data();
    void whiteSums();
    void stepsAndGuidedRunOnTheRig();
    void cancelGivesTheOpeningMatrixBack();
    void runCancelledAtTheFirstQuestion();
    void withdrawalQuestion_data();
    void withdrawalQuestion();
    void nothingToBalance();
    void refusedUploadRollsBack();

private:
    // Valid only while the proxy exists, from init until cleanup resets it.
    Rig* rig() const { return m_proxy->rig(); }
    void openWindow();
    bool startRun();
    bool idle();
    SingleBatchData* b1() const { return BatchModelManager::getInstance()->getBatchData(m_b1); }
    MultiBatchCoefficientAdjustWidget* panel() const { return m_window->parameterPanel(); }
    BalanceAdjustDialog* dialog() const { return panel()->balanceDialog(); }
    // The sample area of B1 on its card, as the rig holds it.
    CoefValues sampleOnCard() const { return cardMatrix(*rig(), AllCards.at(0), 5, 5); }
    // The cards take a set relative to B1's original coefficients, not the set itself, so expected
    // card contents go through this conversion.
    CoefValues relative(const CoefValues& c) const { return calcRelativeCoefMatrix(values(b1()->getOriginalCoef()), c); }
    void toBalanceStep(int redSumChange);
    // Counts finished balance uploads, refused ones included, since the completion is recorded
    // whether ok is true or false.
    int uploads() const { return m_completions.count(); }

    std::unique_ptr<RecordingRigProxy> m_proxy;
    std::unique_ptr<MultiBatchAdjustMainWidget> m_window;
    // Owned here: cleanup deletes the screens and their cabinets. The window gets the address of
    // this list.
    QList<ScreenDataInEditZone*> m_screens;
    QUuid m_b1;
    QStringList m_boxes;
    // Scripted results for the next boxes, taken from the front; once it is empty, boxes are
    // answered with 1.
    QList<int> m_answers;
    // The preview colour at the moment each "satisfactory" question was open, to show which column
    // the question was about.
    QList<int> m_previewAtQuestion;
    QList<bool> m_completions;
    // Kept so that cleanup can cut it: the sender is a singleton that outlives the test, and a
    // leftover connection would count the next test's uploads twice.
    QMetaObject::Connection m_counter;
};

void TestMultiBatchBalance::init()
{
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RecordingRigProxy>();
    QVERIFY(rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    // The cards' waits run at once; an upload's poll rounds take 2 ms, so
    // that the rig's answers come in between them.
    PacedWait::setHandler([](int ms, QObject* context, std::function<void()> then) {
        QTimer::singleShot(qMin(ms, 2), context, std::move(then));
    });
    // Both singletons hold a plain pointer to this test's proxy; cleanup sets them back to null
    // before the proxy is destroyed.
    MultiBatchController::getInstance()->setServerProxy(m_proxy.get());
    CoefAdjuestCmd::getInstance()->setServerProxy(m_proxy.get());
    BatchModelManager::getInstance()->clearBatches();
    BatchModelManager::getInstance()->setOpreType(BatchModelManager::WithoutColorimeter);
    BatchModelManager::getInstance()->setIsAdjustNomal(true);
    m_boxes.clear();
    m_answers.clear();
    m_previewAtQuestion.clear();
    // Stands in for the user at every box: it keeps the label texts joined with '|', notes the
    // preview colour for the guided run's questions, and returns the scripted answer. The colour
    // is read before answering, because the run moves on as soon as the box returns.
    ModalSeam::setDialogAnswerer([this](QDialog* box) {
        QStringList texts;
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        m_boxes << texts.join(QLatin1Char('|'));
        if (m_boxes.last().contains(QStringLiteral("satisfactory")))
            m_previewAtQuestion << MultiBatchPreviewSettings::getInstance()->getColor();
        return m_answers.isEmpty() ? 1 : m_answers.takeFirst();
    });
    // Nine different numbers, so an entry that ends up in the wrong place shows in a comparison.
    QVERIFY(rig()->poke(AllCards.at(0).target(), RigCoefficientAreas::BaseAt,
                        words({1900, 40, 20, 30, 1800, 50, 10, 60, 1700})));
}

void TestMultiBatchBalance::cleanup()
{
    // The window goes first, because it was given the address of m_screens, whose contents are
    // deleted next.
    m_window.reset();
    for (ScreenDataInEditZone* s : qAsConst(m_screens)) {
        qDeleteAll(s->cabinets);
        delete s;
    }
    m_screens.clear();
    m_completions.clear();
    disconnect(m_counter);
    ModalSeam::setDialogAnswerer({});
    PacedWait::setHandler({});
    MultiBatchController::getInstance()->setServerProxy(nullptr);
    CoefAdjuestCmd::getInstance()->setServerProxy(nullptr);
    BatchModelManager::getInstance()->clearBatches();
    m_proxy->Terminate();
    // Carries out pending deleteLater calls while the proxy object still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_proxy.reset();
    LinkSettings::reset();
}

// Lays the four cards side by side on one screen and makes two batches. B1 has its sample on card
// 0 and applies to card 1; B2 has its sample on card 3 and applies to card 2. B1 is selected, so
// the dialog works on B1 and can offer B2 as reference.
void TestMultiBatchBalance::openWindow()
{
    auto* screen = new ScreenDataInEditZone;
    screen->uuid = QUuid::createUuid();
    for (int i = 0; i < AllCards.size(); ++i) {
        const CardPlace& place = AllCards.at(i);
        auto* c = new CabinetInfo(nullptr);
        // The first two cards hang on the 3D sender of port A and the last two on the sender of
        // port B; the ids match the models in the rig description.
        DeviceBaseInfo device(place.port == PortA ? 0x0101 : 0x0102, place.port, 0, true, 4);
        c->setDeviceinfo(&device);
        c->setUnPortID(static_cast<signed char>(place.output));
        c->setUnConnectID(static_cast<unsigned short>(place.card));
        c->setScreenName(ScreenName);
        c->setWidth(CardWidth);
        c->setHeight(CardHeight);
        c->setPositionX(i * CardWidth);
        screen->cabinets << c;
    }
    m_screens << screen;
    m_window = std::make_unique<MultiBatchAdjustMainWidget>();
    m_window->setServerProxy(m_proxy.get());
    m_window->loadScreens(&m_screens);
    m_window->setAdjustMode(true);
    BatchModelManager* model = BatchModelManager::getInstance();
    model->clearBatches();
    const char* names[2] = {"B1", "B2"};
    for (int i = 0; i < 2; ++i) {
        const QUuid uuid = QUuid::createUuid();
        model->addBatch(uuid);
        SingleBatchData* b = model->getBatchData(uuid);
        b->setBatchName(QString::fromLatin1(names[i]));
        const int card = i == 0 ? 0 : 3;
        // A 32 by 16 sample in the card's corner. It contains pixel (5, 5), which sampleOnCard
        // reads.
        b->setListAreaInfo({area(AllCards.at(card), QRect(0, 0, 32, 16), card * CardWidth)});
        // The apply area is a whole card, another one than the sample's.
        b->setListApplyAreaInfo({area(AllCards.at(i == 0 ? 1 : 2), QRect(0, 0, CardWidth, CardHeight),
                                      (i == 0 ? 1 : 2) * CardWidth)});
        auto* state = new BatchStateData;
        state->setGunMPrecision({GunMeasurementPrecision::createDefaultGunMeasurement(0)});
        b->setBatchSData({state});
        if (i == 0)
            m_b1 = uuid;
    }
    m_window->batchList()->reloadBatchItems();
    model->setSelectedBatchUuid(m_b1);
    // Connected only after the window is set up, and filtered by type, so that uploads of the
    // ordinary panel do not enter the count.
    m_counter = connect(MultiBatchController::getInstance(), &MultiBatchController::signal_completeUpdateAdjust, this,
            [this](bool ok, int type) {
                if (type == MultiBatchController::BalanceAdjust)
                    m_completions << ok;
            });
}

// Waits until neither the panel nor the dialog uploads or shows its progress, then lets the proxy
// settle. Both are asked because an upload can start from either. Needs openWindow first, as it
// goes through the panel and the dialog.
bool TestMultiBatchBalance::idle()
{
    const bool done = QTest::qWaitFor(
        [this] {
            return !panel()->isUploading() && !panel()->processingWidget()->isVisible() && !dialog()->isUploading()
                && !dialog()->processingWidget()->isVisible();
        },
        Bound);
    return done && ProxySettle::settle(m_proxy.get(), Bound);
}

// Returns false when the wait runs out or when the check box does not stay checked after the
// start.
bool TestMultiBatchBalance::startRun()
{
    panel()->startCheckBox()->click();
    return idle() && panel()->startCheckBox()->isChecked();
}

// Opens the dialog, goes to the white page, raises the red sum and enters
// the balance page.
void TestMultiBatchBalance::toBalanceStep(int redSumChange)
{
    panel()->balanceButton()->click();
    QVERIFY(idle());
    QVERIFY(dialog()->isVisible());
    dialog()->nextButton()->click();
    QCOMPARE(dialog()->currentStep(), 1);
    if (redSumChange != 0) {
        WhiteCoefficientAdjustWidget* white = dialog()->whitePanel();
        // Moving the slider only changes the shown number; the release handler below is what takes
        // the sum over and uploads it.
        white->rowSlider(0)->setValue(white->rowSpinBox(0)->value() + redSumChange);
        white->slot_RBrightnessSliderReleased();
        QVERIFY(idle());
        // A change of the red sum lands entirely in redR, index 0; the other two entries of the
        // column stay.
        QCOMPARE(values(b1()->getBalanceWAdjustBatchCoef())[0], values(b1()->getBalanceRgbAdjustBatchCoef())[0] + redSumChange);
    }
    dialog()->nextButton()->click();
    QVERIFY(idle());
    QCOMPARE(dialog()->currentStep(), 2);
}

// --- the white panel ---------------------------------------------------------

void TestMultiBatchBalance::whiteSums_data()
{
    // The other two red entries are 100 and 50, so redR = sum - 150 and has to lie in 0 to 2047.
    // Sum 1000 gives 850; 149 would give -1 and 2198 would give 2048, so both leave redR at 300.
    QTest::addColumn<int>("sum");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("redR");
    QTest::newRow("1000") << 1000 << true << 850;
    QTest::newRow("149 is below the other two") << 149 << false << 300;
    QTest::newRow("2197 takes redR to the top") << 2197 << true << 2047;
    QTest::newRow("2198 is beyond it") << 2198 << false << 300;
    QTest::newRow("150 takes redR to zero") << 150 << true << 0;
}

void TestMultiBatchBalance::whiteSums()
{
    QFETCH(int, sum);
    QFETCH(bool, accepted);
    QFETCH(int, redR);
    WhiteCoefficientAdjustWidget white;
    const CoefValues start = matrix({300, 20, 10, 100, 1800, 30, 50, 40, 1700});
    CoefLimits sums;
    calcCoefLimits(start, sums);
    CoefPanelLimits limits;
    limits.Type = Adjust_Balance; // passed on as it stands
    // Entry 10 of the limits is the range of the red sum. For this matrix it runs from 150 (redR
    // 0) to 2197 (redR 2047).
    limits.Limits.minOf(1) = sums.minOf(10);
    limits.Limits.maxOf(1) = sums.maxOf(10);
    limits.Limits.minOf(4) = 0;
    limits.Limits.maxOf(4) = 4000;
    limits.Limits.minOf(7) = 0;
    limits.Limits.maxOf(7) = 4000;
    white.setLimits(limits);
    // The slider of the red sum reaches one past each end of the diagonal's range.
    white.rowSlider(0)->setRange(0, 4000);
    white.rowSpinBox(0)->setRange(0, 4000);
    CoefPanelValues shown;
    // The column sums of the start matrix: 300 + 100 + 50 = 450, 20 + 1800 + 40 = 1860 and 10 + 30
    // + 1700 = 1740.
    shown.Value1 = 450;
    shown.Value2 = 1860;
    shown.Value3 = 1740;
    white.setValues(shown);
    BatchCoefficient coef;
    coef.setValues(start);
    white.setBatchCoefficient(coef);
    QList<QPair<int, int>> changed;
    connect(&white, &WhiteCoefficientAdjustWidget::signal_valueChanged, this,
            [&changed](adjust_Type type, RodFlag flag) { changed << qMakePair(int(type), int(flag)); });
    // Right after setValues a release changes nothing.
    white.slot_RBrightnessSliderReleased();
    QCOMPARE(changed.count(), 0);
    white.rowSlider(0)->setValue(sum);
    QCOMPARE(white.rowSpinBox(0)->value(), sum);
    // Dragging updates the spin box but reports nothing; the signal waits for the release.
    QCOMPARE(changed.count(), 0);
    white.slot_RBrightnessSliderReleased();
    // The signal comes for a refused sum too; what differs then is that the coefficients stay and
    // the controls go back to 450.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first(), qMakePair(int(Adjust_Balance), int(Rod_RSum)));
    CoefValues expected = start;
    expected[0] = redR;
    QCOMPARE(white.getBatchCoefficient().toValues(), expected);
    QCOMPARE(white.rowSpinBox(0)->value(), accepted ? sum : 450);
    QCOMPARE(white.rowSlider(0)->value(), accepted ? sum : 450);
    QCOMPARE(white.getValues().Value1, accepted ? sum : 450);
    QCOMPARE(white.getPreviewColor(), int(Qt::white));
    // The same place again is nothing new.
    white.slot_RBrightnessSliderReleased();
    QCOMPARE(changed.count(), 1);
}

// --- the dialog on the rig -----------------------------------------------------

void TestMultiBatchBalance::stepsAndGuidedRunOnTheRig()
{
    openWindow();
    // The balance button opens up only once an adjustment run has started.
    QVERIFY(!panel()->balanceButton()->isEnabled());
    QVERIFY(startRun());
    QVERIFY(panel()->balanceButton()->isEnabled());
    QVERIFY(panel()->balanceButton()->toolTip().isEmpty());
    const CoefValues result = values(b1()->getResultAdjustBatchCoef());

    // Opening: RGB page, Previous hidden, the reference box without B1, the RGB set uploaded.
    QSignalSpy reference(panel(), &MultiBatchCoefficientAdjustWidget::signal_curReferBatchName);
    panel()->balanceButton()->click();
    QVERIFY(idle());
    // The uploads of startRun are of another type, so the opening accounts for this one alone.
    QCOMPARE(uploads(), 1);
    QVERIFY(dialog()->isVisible());
    QCOMPARE(dialog()->currentStep(), 0);
    QVERIFY(dialog()->previousButton()->isHidden());
    QCOMPARE(dialog()->nextButton()->text(), QStringLiteral("Next Step"));
    QCOMPARE(dialog()->referenceBox()->count(), 1);
    QCOMPARE(dialog()->referenceBox()->currentText(), QStringLiteral("B2"));
    QVERIFY(!dialog()->whiteReferenceBox()->isEnabled());
    QVERIFY(!reference.isEmpty());
    QCOMPARE(reference.last().first().toString(), QStringLiteral("B2"));
    // The dialog starts from the result of the ordinary adjustment.
    QCOMPARE(values(b1()->getBalanceAdjustBatchCoef()), result);
    QCOMPARE(sampleOnCard(), relative(result));

    // An RGB release: the card shows the RGB set.
    RGBCoefficientAdjustWidget* rgb = dialog()->rgbPanel();
    // Entries count from 1 and the matrix from 0, so entry 5 is index 4, the green diagonal.
    rgb->entrySlider(5)->setValue(rgb->entrySpinBox(5)->value() - 60);
    rgb->releaseEntry(5);
    QVERIFY(idle());
    const CoefValues rgbSet = values(b1()->getBalanceRgbAdjustBatchCoef());
    QCOMPARE(rgbSet[4], result[4] - 60);
    QCOMPARE(sampleOnCard(), relative(rgbSet));
    QCOMPARE(MultiBatchPreviewSettings::getInstance()->getColor(), rgb->getPreviewColor());

    // Next: the white page, nothing uploaded; the sums of the RGB set.
    const int before = uploads();
    dialog()->nextButton()->click();
    // Checked without waiting, since changing to the white page is not expected to start an
    // upload.
    QCOMPARE(uploads(), before);
    QVERIFY(!dialog()->previousButton()->isHidden());
    WhiteCoefficientAdjustWidget* white = dialog()->whitePanel();
    const int redSum = rgbSet[0] + rgbSet[3] + rgbSet[6];
    QCOMPARE(white->rowSpinBox(0)->value(), redSum);
    // The ends of the slider are the sums with redR at 0 and at 2047, the other two red entries
    // kept.
    QCOMPARE(white->rowSlider(0)->minimum(), rgbSet[3] + rgbSet[6]);
    QCOMPARE(white->rowSlider(0)->maximum(), rgbSet[3] + rgbSet[6] + 2047);
    white->rowSlider(0)->setValue(redSum - 3);
    white->slot_RBrightnessSliderReleased();
    QVERIFY(idle());
    const CoefValues whiteSet = values(b1()->getBalanceWAdjustBatchCoef());
    QCOMPARE(whiteSet[0], rgbSet[0] - 3);
    QCOMPARE(sampleOnCard(), relative(whiteSet));
    QCOMPARE(MultiBatchPreviewSettings::getInstance()->getColor(), int(Qt::white));

    // Next: the balance page; chroma correction on at every card, the balance
    // set (= the RGB set) on the cards, differences (-3, 0, 0).
    for (const CardPlace& place : AllCards)
        QVERIFY(rig()->poke(place.target(), CorrectionRegister, QByteArray(1, '\x00')));
    dialog()->nextButton()->click();
    QVERIFY(idle());
    QCOMPARE(dialog()->nextButton()->text(), QStringLiteral("OK"));
    // The registers were set to 0 just before, so a 1 here can only come from entering the balance
    // page.
    for (const CardPlace& place : AllCards)
        QCOMPARE(rig()->peek(place.target(), CorrectionRegister, 1), QByteArray(1, '\x01'));
    // The balance set starts from the RGB set, not from the white one. The white set only supplies
    // the target sums.
    QCOMPARE(values(b1()->getBalanceChatAdjustBatchCoef()), rgbSet);
    QCOMPARE(sampleOnCard(), relative(rgbSet));
    // A difference is the white set's column sum minus the balance set's: the white page lowered
    // red by 3 and the balance set has not moved yet.
    QCOMPARE(dialog()->differences()[0], -3);
    QCOMPARE(dialog()->differences()[1], 0);
    QCOMPARE(dialog()->differences()[2], 0);
    QVERIFY(dialog()->autoBalanceCheckBox()->isChecked());
    QVERIFY(!dialog()->automaticFrame()->isHidden());
    QVERIFY(dialog()->manualFrame()->isHidden());
    QVERIFY(dialog()->enableBalanceButton()->isEnabled());

    // The guided run: redR -1, Yes (-2), closed box (= No: back to -1, on to
    // greenR -1), Yes (greenR -2), Yes: the column moved by 3, done without
    // a further question.
    m_boxes.clear();
    m_answers = {2, 255, 2, 2};
    dialog()->enableBalanceButton()->click();
    QVERIFY(idle());
    QCOMPARE(m_boxes.size(), 4);
    // The preview follows the column being changed: two questions on redR, then two on greenR.
    QCOMPARE(m_previewAtQuestion, (QList<int>{Qt::red, Qt::red, Qt::green, Qt::green}));
    // The accepted steps add up to 1 + 2 = 3, which is the whole red difference, so the label
    // returns to 0.
    CoefValues balanced = rgbSet;
    balanced[0] -= 1;
    balanced[3] -= 2;
    QCOMPARE(values(b1()->getBalanceChatAdjustBatchCoef()), balanced);
    QCOMPARE(sampleOnCard(), relative(balanced));
    QCOMPARE(dialog()->differences()[0], 0);
    QCOMPARE(dialog()->differenceLabel(0)->text(), QStringLiteral("0"));
    QVERIFY(!dialog()->isRunning());
    QVERIFY(dialog()->nextButton()->isEnabled());

    // OK: the balance set becomes the result; the panel shows it.
    QSignalSpy closed(dialog(), &BalanceAdjustDialog::signal_closeBalanceAdjustDialog);
    const int beforeOk = uploads();
    dialog()->nextButton()->click();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.first().first().toBool(), true);
    // OK uploads nothing, because the last step of the run already put this set on the cards.
    QCOMPARE(uploads(), beforeOk);
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(values(b1()->getResultAdjustBatchCoef()), balanced);
    // Entry 4 is index 3, the greenR that the run lowered by 2.
    QCOMPARE(panel()->rgbPanel()->entrySpinBox(4)->value(), balanced[3]);

    // Opened again it starts on the RGB page.
    panel()->balanceButton()->click();
    QVERIFY(idle());
    QCOMPARE(dialog()->currentStep(), 0);
    QVERIFY(dialog()->previousButton()->isHidden());
    QCOMPARE(dialog()->nextButton()->text(), QStringLiteral("Next Step"));
    QCOMPARE(values(b1()->getBalanceAdjustBatchCoef()), balanced);
}

void TestMultiBatchBalance::cancelGivesTheOpeningMatrixBack()
{
    openWindow();
    QVERIFY(startRun());
    const CoefValues result = values(b1()->getResultAdjustBatchCoef());
    toBalanceStep(-5);
    dialog()->autoBalanceCheckBox()->click();
    QVERIFY(!dialog()->manualFrame()->isHidden());
    RGBCoefficientAdjustWidget* balance = dialog()->balancePanel();
    // The white sum is 5 lower; taking 4 off redR by hand leaves a difference of -5 + 4 = -1.
    balance->entrySlider(1)->setValue(balance->entrySpinBox(1)->value() - 4);
    balance->releaseEntry(1);
    QVERIFY(idle());
    QCOMPARE(dialog()->differences()[0], -1);
    // The card has to differ from the opening matrix here, or finding that matrix after Cancel
    // would prove nothing.
    QVERIFY(sampleOnCard() != relative(result));

    QSignalSpy closed(dialog(), &BalanceAdjustDialog::signal_closeBalanceAdjustDialog);
    m_boxes.clear();
    dialog()->cancelStepButton()->click();
    // The close signal comes at once, during the click; the upload that restores the cards is
    // waited for afterwards.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.first().first().toBool(), false);
    QVERIFY(!dialog()->processingWidget()->isVisible());
    QVERIFY(idle());
    // Cancel asks nothing, even with changes made.
    QVERIFY(m_boxes.isEmpty());
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(sampleOnCard(), relative(result));
    QCOMPARE(values(b1()->getResultAdjustBatchCoef()), result);
}

void TestMultiBatchBalance::runCancelledAtTheFirstQuestion()
{
    openWindow();
    QVERIFY(startRun());
    toBalanceStep(-3);
    const CoefValues rgbSet = values(b1()->getBalanceRgbAdjustBatchCoef());
    // 0 ends the run at its first question. The proposal was uploaded before the question, and it
    // stays: redR is 1 lower and the difference goes from -3 to -2.
    m_answers = {0};
    m_boxes.clear();
    dialog()->enableBalanceButton()->click();
    QVERIFY(idle());
    QCOMPARE(m_boxes.size(), 1);
    CoefValues proposal = rgbSet;
    proposal[0] -= 1;
    QCOMPARE(values(b1()->getBalanceChatAdjustBatchCoef()), proposal);
    QCOMPARE(sampleOnCard(), relative(proposal));
    QCOMPARE(dialog()->differences()[0], -2);
    QCOMPARE(dialog()->differenceLabel(0)->text(), QStringLiteral("-2"));

    // Closing the dialog during a run ends it: nothing of it follows the cancel.
    m_answers = {2, 2, 2, 2};
    // Two zero timers in a row put the Cancel click one turn of the event loop later, so that it
    // arrives while the run started below is under way.
    QTimer::singleShot(0, dialog(), [this] {
        QTimer::singleShot(0, dialog(), [this] { dialog()->cancelStepButton()->click(); });
    });
    dialog()->enableBalanceButton()->click();
    QVERIFY(idle());
    QVERIFY(!dialog()->isVisible());
    QVERIFY(!dialog()->isRunning());
    // The card is back on the set the dialog opened with, not on a later proposal of the run.
    QCOMPARE(sampleOnCard(), relative(values(b1()->getBalanceAdjustBatchCoef())));
}

void TestMultiBatchBalance::withdrawalQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("withdrawn");
    // This box takes 1 as Yes, whereas the guided run's questions take 2. 255 stands for a box
    // closed without a choice and counts as No.
    QTest::newRow("yes") << 1 << true;
    QTest::newRow("no") << 0 << false;
    QTest::newRow("closed box") << 255 << false;
}

void TestMultiBatchBalance::withdrawalQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, withdrawn);
    openWindow();
    QVERIFY(startRun());
    toBalanceStep(-2);
    dialog()->autoBalanceCheckBox()->click();
    RGBCoefficientAdjustWidget* balance = dialog()->balancePanel();
    // Entry 9 is index 8, the blue diagonal. It makes the balance set differ from the RGB set, so
    // there is something to withdraw.
    balance->entrySlider(9)->setValue(balance->entrySpinBox(9)->value() - 7);
    balance->releaseEntry(9);
    QVERIFY(idle());
    const CoefValues changed = values(b1()->getBalanceChatAdjustBatchCoef());
    const CoefValues rgbSet = values(b1()->getBalanceRgbAdjustBatchCoef());
    QVERIFY(changed != rgbSet);

    // Previous on the balance step asks; only "Yes" withdraws.
    m_boxes.clear();
    m_answers = {answer};
    dialog()->previousButton()->click();
    QVERIFY(idle());
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().contains(QStringLiteral("withdraw")));
    // The dialog goes back to the white page whatever the answer; the answer only decides which
    // balance set is kept.
    QCOMPARE(dialog()->currentStep(), 1);
    QCOMPARE(values(b1()->getBalanceChatAdjustBatchCoef()), withdrawn ? rgbSet : changed);
    QCOMPARE(sampleOnCard(), relative(withdrawn ? rgbSet : changed));
    const CoefValues whiteSet = values(b1()->getBalanceWAdjustBatchCoef());
    // The white page shows the white set's own red sum, which the withdrawal does not touch.
    QCOMPARE(dialog()->whitePanel()->rowSpinBox(0)->value(), whiteSet[0] + whiteSet[3] + whiteSet[6]);
}

void TestMultiBatchBalance::nothingToBalance()
{
    openWindow();
    QVERIFY(startRun());
    // With the white sums left alone they equal those of the RGB set, so there is no difference in
    // any column.
    toBalanceStep(0);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(dialog()->differences()[c], 0);
    QVERIFY(!dialog()->enableBalanceButton()->isEnabled());
    const int before = uploads();
    m_boxes.clear();
    // Called directly because the button is disabled: the run itself has to stop without an upload
    // or a question when all differences are 0.
    dialog()->runAutomaticBalance();
    QVERIFY(idle());
    QCOMPARE(uploads(), before);
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(values(b1()->getBalanceChatAdjustBatchCoef()), values(b1()->getBalanceRgbAdjustBatchCoef()));
}

void TestMultiBatchBalance::refusedUploadRollsBack()
{
    openWindow();
    QVERIFY(startRun());
    panel()->balanceButton()->click();
    QVERIFY(idle());
    const CoefValues onCard = sampleOnCard();
    const CoefValues rgbSet = values(b1()->getBalanceRgbAdjustBatchCoef());
    // Armed only after the opening upload has finished, so that the refused write belongs to the
    // RGB change below.
    QVERIFY(rig()->armFault(QJsonDocument::fromJson("{\"kind\":\"refuse\",\"select\":{\"op\":\"write\"}}").object()) > 0);
    m_boxes.clear();
    RGBCoefficientAdjustWidget* rgb = dialog()->rgbPanel();
    rgb->entrySlider(1)->setValue(rgb->entrySpinBox(1)->value() - 80);
    rgb->releaseEntry(1);
    QVERIFY(idle());
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().contains(QStringLiteral("Upload correction factor failed.")));
    // The lowering by 80 is undone in the batch's set and in the spin box, so both agree again
    // with what the card still holds.
    QCOMPARE(values(b1()->getBalanceRgbAdjustBatchCoef()), rgbSet);
    QCOMPARE(rgb->entrySpinBox(1)->value(), rgbSet[0]);
    QCOMPARE(sampleOnCard(), onCard);
    QVERIFY(!dialog()->processingWidget()->isVisible());
}

QTEST_MAIN(TestMultiBatchBalance)
#include "tst_multibatch_balance.moc"
