// The correction window on the simulated rig: the parameter panel's run
// (start, a slider release, Withdraw, apply and Withdraw All), the
// correction type buttons, solidify and the ".lxy" save, each checked by
// reading the cards back; the slider panels' release rules, the fitted
// button, the colour temperature clamps, the import's area check and the
// hardware screen check as tables. A fault on any road ends with one
// message or a red status, the wait window down, and the panel on the
// matrix the cards last confirmed.

#include "fixtures/ProxySettle.h"

#include "AreaCoefRecord.h"
#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "CoefAdjuestCmd.h"
#include "ColorGamutInfo.h"
#include "GunMeasurementPrecision.h"
#include "MultiBatchAdjustMainWidget.h"
#include "MultiBatchCoefficientAdjustWidget.h"
#include "MultiBatchController.h"
#include "MultiBatchFileIO.h"
#include "MultiBatchInfoListWidget.h"
#include "MultiBatchJob.h"
#include "MultiBatchPreviewSettings.h"
#include "MultiBatchPushButton.h"
#include "MultiBatchScreenPreviewerWidget.h"
#include "MultiBatchScreenStore.h"
#include "PacedWait.h"
#include "ProcessingWidget.h"
#include "RGBCoefficientAdjustWidget.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SingleBatchData.h"
#include "calibmath/CoefMatrixOps.h"
#include "fixtures/FullDisk.h"
#include "fixtures/ModalLook.h"

#include "CabinetInfo.h"
#include "CheckBoxEx.h"
#include "DeviceBaseInfo.h"
#include "KvToolButton.h"
#include "LinkSettings.h"
#include "ModalSeam.h"
#include "Rig.h"
#include "RigCoefficientAreas.h"
#include "ScreenDataInEditZone.h"
#include "fixtures/MultiBatchRigFixture.h"
#include "fixtures/RecordingRigProxy.h"

#include <QDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

using namespace MultiBatchRigFixture;
using Tessmate::MultiBatchUtils::MultiBatchPushButton;

// A card measures 128 by 64 pixels. buildScreen lays the cards in one row, so the card at index i
// starts at screen x = i * 128 (index 5 at 640), and area() callers pass that same offset.
// Changing the size moves the expected pixel positions and the whole-cabinet limit in
// roundingAndAreaCheck.
constexpr int CardWidth = 128;
constexpr int CardHeight = 64;
const QString ScreenName = QStringLiteral("S1");
// The index in this list is used as the card's identity throughout: init() pokes cards 0 and 5,
// buildBatches() samples 0 and 5 and applies to 2 and 4. Reordering the entries silently points
// those tests at other cards.
const QList<CardPlace> AllCards{{PortA, 0, 0}, {PortA, 0, 1}, {PortA, 0, 2},
                                {PortA, 1, 0}, {PortB, 0, 0}, {PortB, 0, 1}};

// Builds one selected area on a card. The port, output and card numbers are the ones buildScreen()
// gives the matching cabinet, and checkImportedAreas refuses an area whose card number no cabinet
// has. The caller receives a raw pointer and must hand it to a batch or delete it.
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
    // The screen position is the card's offset plus the rectangle's corner. For B2's sample, on
    // card 5 with a rectangle at (16, 16), that gives 5 * 128 + 16 = 656 across and 16 down.
    a->SelectedSbPosInScreen = QPoint(cardX + rect.x(), rect.y());
    return a;
}

// The matrix a card shows at a pixel, in field order.
CoefValues cardMatrix(const Rig& rig, const CardPlace& place, int x, int y, RigStore::Image image = RigStore::Ram)
{
    // The matrix is read from the rig itself and not through the proxy, so an armed fault does not
    // disturb the reading. It arrives in the card's order and is converted at the end, because the
    // batch coefficients it is compared with are in field order.
    QList<int> card;
    for (quint16 v : RigCoefficientAreas::matrixAt(rig, place.target(), x, y, image))
        card << v;
    return AreaCoefRecord::cardToFieldOrder(card);
}

// A null coefficient becomes a default set of values, so a missing one reaches the comparison as a
// mismatch instead of ending the test program on a null pointer.
CoefValues values(const BatchCoefficient* c)
{
    return c ? c->toValues() : CoefValues();
}

} // namespace

// QtTest runs every test row on one instance of this class and calls init() before and cleanup()
// after it. Members and the singletons therefore outlive a row, and whatever a row sets in them
// has to be undone in cleanup() or set afresh in init().
class TestMultiBatchWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pushButtonWidths_data();
    void pushButtonWidths();
    void pushButtonTextInsideItsFrame_data();
    void pushButtonTextInsideItsFrame();
    void sliderReleaseRules_data();
    void sliderReleaseRules();
    void temperatureIsClampedAndReverts();
    void temperatureRevertsToTheLastSuccess();
    void roundingAndAreaCheck_data();
    void roundingAndAreaCheck();
    void hardwareCheckRefusals_data();
    void hardwareCheckRefusals();

    void runOnTheRig();
    void faultsKeepTheLastConfirmedMatrix_data();
    void faultsKeepTheLastConfirmedMatrix();
    void typeButtonsShowTheConfirmedType();
    void saveRefusesDuplicateNames();
    void importKeepsTheModelOnBadFiles();
    void goldenBatchXmlRoundTrip();
    void openingKeepsBatchesOnlyWhenRunning_data();
    void openingKeepsBatchesOnlyWhenRunning();
    void refusedStartSaysWhatIsMissing();
    void panelStatesAndColourCycle();
    void shortcuts_data();
    void shortcuts();
    void hostileBatchXmlIsRefused_data();
    void hostileBatchXmlIsRefused();
    void dialogsOpenAboveThePreviewer_data();
    void dialogsOpenAboveThePreviewer();

private:
    // The rig belongs to the proxy, so the pointer holds from init() until cleanup() resets
    // m_proxy.
    Rig* rig() const { return m_proxy->rig(); }
    void buildScreen();
    void buildBatches();
    void openWindow();
    bool startRun();
    SingleBatchData* batch(const QString& name) const;
    // Valid after openWindow() only, since it reads m_window without a check; the tests that build
    // their own panel or window do not use it.
    MultiBatchCoefficientAdjustWidget* panel() const { return m_window->parameterPanel(); }
    bool waitForIdle();

    // Declared before m_window, so that the window is destroyed first even without cleanup(); the
    // window is given a raw pointer to this proxy.
    std::unique_ptr<RecordingRigProxy> m_proxy;
    std::unique_ptr<MultiBatchAdjustMainWidget> m_window;
    // The test owns these screens and their cabinets. The window is handed the address of this
    // list, so the list has to stay in place and filled for as long as a window uses it.
    QList<ScreenDataInEditZone*> m_screens;
    // Maps the name a batch was built with to its uuid. The key does not follow a rename: after
    // saveRefusesDuplicateNames() calls B2 "B1", batch("B2") still finds it.
    QMap<QString, QUuid> m_batches;
    // One entry per dialog that the answerer met, made of its non-empty label texts joined by '|'.
    // Tests clear it before a step, so its size afterwards is the number of dialogs that step
    // opened.
    QStringList m_boxes;
    // The path given as the answer to every file question, for saving and for opening alike. That
    // is how importKeepsTheModelOnBadFiles() exports a file and imports the same one without
    // setting it again.
    QString m_fileAnswer;
};

void TestMultiBatchWindow::init()
{
    // Short link timeouts keep the rows where the rig stays silent within the Bound of the waits.
    // The settings are static, so cleanup() resets them for the next row.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RecordingRigProxy>();
    QVERIFY(rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    // Replaces paced delays with a zero timer. The continuation still runs from the event loop and
    // not inside the call, so the order of steps stays asynchronous, and Qt drops it if the
    // context object is destroyed first.
    PacedWait::setHandler(
        [](int, QObject* context, std::function<void()> then) { QTimer::singleShot(0, context, std::move(then)); });
    // Both singletons keep talking to whatever proxy they were last given, so they are pointed at
    // this row's proxy here and at null in cleanup() before it is destroyed.
    MultiBatchController::getInstance()->setServerProxy(m_proxy.get());
    CoefAdjuestCmd::getInstance()->setServerProxy(m_proxy.get());
    BatchModelManager::getInstance()->clearBatches();
    BatchModelManager::getInstance()->setOpreType(BatchModelManager::WithoutColorimeter);
    BatchModelManager::getInstance()->setIsAdjustNomal(true);
    m_boxes.clear();
    // Stands in for the user on every dialog, so no modal loop blocks the tests. The texts are
    // kept for checking and 1, the value of QDialog::Accepted, is returned; the question asked
    // when runOnTheRig() stops its run is taken as a yes through this.
    ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        m_boxes << texts.join(QLatin1Char('|'));
        return 1;
    });
    ModalSeam::setFileAnswerer([this](const ModalSeam::FileQuestion&) { return m_fileAnswer; });
    // Gives the two sample cards base matrices that differ from each other. The cross terms on
    // card 0 (12, 0, 8, 4, 0, 6) are not symmetric, so reading the matrix in the wrong order shows
    // up as a mismatch instead of passing by chance.
    QVERIFY(rig()->poke(AllCards.at(0).target(), RigCoefficientAreas::BaseAt,
                        words({2000, 12, 0, 8, 1900, 4, 0, 6, 1950})));
    QVERIFY(rig()->poke(AllCards.at(5).target(), RigCoefficientAreas::BaseAt,
                        words({1800, 0, 0, 0, 2047, 0, 0, 0, 1700})));
}

// Takes things down in the reverse of their dependence: the window before the screens and the
// proxy it was given, then the hooks and the singletons' pointers, and the proxy last.
void TestMultiBatchWindow::cleanup()
{
    m_window.reset();
    for (ScreenDataInEditZone* s : qAsConst(m_screens)) {
        // Cabinets are deleted one by one here because deleting a screen leaves them alone;
        // hardwareCheckRefusals() relies on the same when its screens share a cabinet on the
        // stack.
        qDeleteAll(s->cabinets);
        delete s;
    }
    m_screens.clear();
    // The answerers capture this test's members through this, so they are removed along with the
    // state of the row.
    ModalSeam::setDialogAnswerer({});
    ModalSeam::setFileAnswerer({});
    PacedWait::setHandler({});
    MultiBatchController::getInstance()->setServerProxy(nullptr);
    CoefAdjuestCmd::getInstance()->setServerProxy(nullptr);
    BatchModelManager::getInstance()->clearBatches();
    BatchModelManager::getInstance()->setOpreType(BatchModelManager::WithoutColorimeter);
    m_batches.clear();
    m_proxy->Terminate();
    // Objects waiting on deleteLater() are destroyed now, while the proxy still exists. Left for a
    // later event loop, they could run their destructors after m_proxy is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_proxy.reset();
    LinkSettings::reset();
}

// Lays all six cards of AllCards side by side as cabinets of one screen. The cabinets are appended
// in the order of the list, so the first cabinet is card 0, the one B1 samples.
void TestMultiBatchWindow::buildScreen()
{
    auto* screen = new ScreenDataInEditZone;
    screen->uuid = QUuid::createUuid();
    for (int i = 0; i < AllCards.size(); ++i) {
        const CardPlace& place = AllCards.at(i);
        auto* c = new CabinetInfo(nullptr);
        DeviceBaseInfo device(place.port == PortA ? 0x0101 : 0x0102, place.port, 0, true, 4);
        c->setDeviceinfo(&device);
        c->setUnPortID(static_cast<signed char>(place.output));
        c->setUnConnectID(static_cast<unsigned short>(place.card));
        c->setScreenName(ScreenName);
        c->setWidth(CardWidth);
        c->setHeight(CardHeight);
        c->setPositionX(i * CardWidth);
        c->setPositionY(0);
        screen->cabinets << c;
    }
    m_screens << screen;
}

// B1 samples card 0 and applies to card 2; B2 samples card 5 and applies to card 4.
void TestMultiBatchWindow::buildBatches()
{
    BatchModelManager* model = BatchModelManager::getInstance();
    // Sample and apply cards differ, so a test can tell a write to the sample area from a write to
    // the apply area. The sample rectangles cover just part of a card, which leaves pixels outside
    // them showing the card's own matrix.
    const struct
    {
        const char* name;
        int sample;
        QRect rect;
        int apply;
    } rows[] = {{"B1", 0, QRect(0, 0, 32, 16), 2}, {"B2", 5, QRect(16, 16, 32, 32), 4}};
    for (const auto& row : rows) {
        const QUuid uuid = QUuid::createUuid();
        model->addBatch(uuid);
        SingleBatchData* b = model->getBatchData(uuid);
        b->setBatchName(QString::fromLatin1(row.name));
        b->setIsDisplayScreen(true);
        b->setListAreaInfo({area(AllCards.at(row.sample), row.rect, row.sample * CardWidth)});
        b->setListApplyAreaInfo(
            {area(AllCards.at(row.apply), QRect(0, 0, CardWidth, CardHeight), row.apply * CardWidth)});
        // The start needs a sample for every batch: without this state it is refused with "has no
        // sample", which refusedStartSaysWhatIsMissing() brings about by clearing it.
        auto* state = new BatchStateData;
        state->setGunMPrecision({GunMeasurementPrecision::createDefaultGunMeasurement(0)});
        b->setBatchSData({state});
        m_batches.insert(QString::fromLatin1(row.name), uuid);
    }
    // B1 is the batch the panel works on, so the slider, Withdraw and apply steps in the tests are
    // checked on B1 and its cards.
    model->setSelectedBatchUuid(m_batches.value(QStringLiteral("B1")));
}

SingleBatchData* TestMultiBatchWindow::batch(const QString& name) const
{
    return BatchModelManager::getInstance()->getBatchData(m_batches.value(name));
}

// The steps depend on their order. Opening the window in this mode discards earlier batches and
// fills the list with two of its own, so the test's batches can go into the model only after the
// window exists, and the list then has to be reloaded to show them.
void TestMultiBatchWindow::openWindow()
{
    buildScreen();
    m_window = std::make_unique<MultiBatchAdjustMainWidget>();
    m_window->setServerProxy(m_proxy.get());
    m_window->loadScreens(&m_screens);
    m_window->setAdjustMode(true);
    // The test's batches in place of the new list's two.
    BatchModelManager::getInstance()->clearBatches();
    buildBatches();
    m_window->batchList()->reloadBatchItems();
    // Selected again after the reload, so the panel works on B1 whatever entry the list picked
    // while it was rebuilt.
    BatchModelManager::getInstance()->setSelectedBatchUuid(m_batches.value(QStringLiteral("B1")));
    // Drops the traffic caused by opening the window, so that the log starts with the test's own
    // steps.
    rig()->clearLog();
}

// Waits for the panel to finish uploading and for its wait window to go, then lets the proxy
// settle. The settling is the first operand of the return, so it happens even when the first wait
// has timed out. The wait window of the main window is a separate one and is not covered.
bool TestMultiBatchWindow::waitForIdle()
{
    const bool done = QTest::qWaitFor(
        [this] { return !panel()->isUploading() && !panel()->processingWidget()->isVisible(); }, Bound);
    return ProxySettle::settle(m_proxy.get(), Bound) && done;
}

// A click toggles the box, so this may be called only while no run is on. The box is read after
// the wait because a start that fails unchecks it again; a true result means that the run is
// confirmed.
bool TestMultiBatchWindow::startRun()
{
    panel()->startCheckBox()->click();
    return waitForIdle() && panel()->startCheckBox()->isChecked();
}

// --- tables ------------------------------------------------------------------

void TestMultiBatchWindow::pushButtonWidths_data()
{
    // A fixed width above 0 takes the place of the minimum and maximum. The widths are pixels,
    // while the captions are measured with the button's font at run time, so a row's name
    // describes its intent and the expected width is computed in the test.
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("fixed");
    QTest::addColumn<QString>("text");
    // The same caption in the language chosen next.
    QTest::addColumn<QString>("later");
    QTest::newRow("fits") << 74 << 110 << 0 << QStringLiteral("Withdraw") << QStringLiteral("Zurücknehmen");
    QTest::newRow("narrow") << 74 << 110 << 0 << QStringLiteral("OK") << QStringLiteral("Withdraw");
    QTest::newRow("wide") << 74 << 110 << 0 << QStringLiteral("Application Adjustment Effect, all of it")
                          << QStringLiteral("OK");
    QTest::newRow("fixed narrow") << 0 << 0 << 70 << QStringLiteral("Next") << QStringLiteral("Weiter");
    QTest::newRow("fixed wide") << 0 << 0 << 70 << QStringLiteral("Previous step of the balance")
                                << QStringLiteral("OK");
    // With all three at 0 the test sets no bounds and lo and hi are both 0. Any visible text is
    // then wider than hi, so the expected width is 0 and the whole text is expected in the
    // tooltip.
    QTest::newRow("no bounds") << 0 << 0 << 0 << QStringLiteral("Text") << QStringLiteral("Texte");
    QTest::newRow("to a wider one") << 80 << 271 << 0 << QStringLiteral("撤销")
                                    << QStringLiteral("Anpassung übernehmen");
}

void TestMultiBatchWindow::pushButtonWidths()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, fixed);
    QFETCH(QString, text);
    MultiBatchPushButton button(nullptr);
    if (fixed > 0) {
        button.setFixedSize(fixed, 30);
    } else if (minimum > 0) {
        button.setMinimumWidth(minimum);
        button.setMaximumWidth(maximum);
    }
    // The owner's bounds are kept in lo and hi for the whole test, because setting a text narrows
    // the button's own range to a single width and they could not be read back from it later.
    const int lo = fixed > 0 ? fixed : minimum;
    const int hi = fixed > 0 ? fixed : maximum;
    button.setText(text);
    const int t = QFontMetrics(button.font()).horizontalAdvance(text);
    // A text wider than the upper bound gets that bound, one narrower than the lower bound gets
    // the lower, and one in between gets 4 pixels more than its own width. With bounds 74 and 110,
    // texts of 60, 90 and 130 pixels give 74, 94 and 110.
    const int expected = t > hi ? hi : t < lo ? lo : t + 4;
    QCOMPARE(button.width(), expected);
    QCOMPARE(button.text(), text);
    QCOMPARE(button.toolTip(), t > hi ? text : QString());
    // Both ends now sit at the chosen width: a later text keeps it.
    QCOMPARE(button.minimumRangeWidth(), expected);
    QCOMPARE(button.maximumRangeWidth(), expected);
    QFETCH(QString, later);
    const int l = QFontMetrics(button.font()).horizontalAdvance(later);
    button.setText(later);
    QCOMPARE(button.width(), expected);
    QCOMPARE(button.text(), later);
    // After the first text the width no longer moves, so the tooltip now depends on the width
    // chosen then and not on the upper bound. A button that settled at 74 shows a later 90 pixel
    // text in the tooltip although 110 was once allowed.
    QCOMPARE(button.toolTip(), l > expected ? later : QString());
    // A language change fits the width to its text afresh, within the
    // owner's bounds, as the first text was.
    button.retranslate(later);
    // The same fitting as for the first text, from the original bounds and not from the collapsed
    // range. The button that kept 74 for a 90 pixel text through setText() goes to 94 through
    // retranslate(). A button that forgot its owner's bounds would fail here.
    const int again = l > hi ? hi : l < lo ? lo : l + 4;
    QCOMPARE(button.width(), again);
    QCOMPARE(button.text(), later);
    QCOMPARE(button.toolTip(), l > hi ? later : QString());
    QCOMPARE(button.minimumRangeWidth(), again);
    QCOMPARE(button.maximumRangeWidth(), again);
}

// The label is drawn inside the button's frame: a text within 4 pixels of
// the width, or one a later font makes wider, is shown cut and whole in the
// tooltip.
void TestMultiBatchWindow::pushButtonTextInsideItsFrame_data()
{
    QTest::addColumn<int>("slack");
    QTest::addColumn<int>("pointsLater");
    QTest::newRow("1 pixel to spare") << 1 << 0;
    QTest::newRow("3 pixels to spare") << 3 << 0;
    // Four pixels to spare are enough for the text at first, so the cut in this row comes from the
    // font that grows by 6 points afterwards. It fails if the label is fitted only when the text
    // is set.
    QTest::newRow("a larger font after the text") << 4 << 6;
}

void TestMultiBatchWindow::pushButtonTextInsideItsFrame()
{
    QFETCH(int, slack);
    QFETCH(int, pointsLater);
    const QString text = QStringLiteral("Apply Adjustment");
    MultiBatchPushButton button(nullptr);
    const int t = QFontMetrics(button.font()).horizontalAdvance(text);
    // Equal minimum and maximum pin the width to the text plus the slack, so the button cannot
    // grow and has to shorten what it draws.
    button.setMinimumWidth(t + slack);
    button.setMaximumWidth(t + slack);
    button.setText(text);
    if (pointsLater > 0) {
        QFont larger = button.font();
        larger.setPointSize(larger.pointSize() + pointsLater);
        button.setFont(larger);
    }
    // Read through the base class to get the label that is drawn. The button's own text() returns
    // the whole caption, as the last comparison here shows, so calling it without the cast would
    // not reveal the cut.
    const QString shown = static_cast<QPushButton&>(button).text();
    QCOMPARE(button.width(), t + slack);
    // U+2026 is the single ellipsis character, not three dots.
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY(QFontMetrics(button.font()).horizontalAdvance(shown) <= button.width() - 4);
    QCOMPARE(button.toolTip(), text);
    QCOMPARE(button.text(), text);
}

void TestMultiBatchWindow::sliderReleaseRules_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("emits");
    QTest::addColumn<QVector<int>>("matrix");
    // Entries count from 1 and the matrix from 0, so a release on entry 2 changes element 1 and
    // one on entry 9 changes element 8. Every changed matrix starts as a copy of this one, which
    // makes an unwanted change to another element visible too.
    const QVector<int> start{1800, 100, 50, 20, 1900, 30, 10, 40, 1700};
    QTest::newRow("same value emits nothing") << int(Adjust_RGB) << 2 << 100 << false << start;
    QVector<int> one = start;
    one[1] = 400;
    QTest::newRow("rgb changes one coefficient") << int(Adjust_RGB) << 2 << 400 << true << one;
    QVector<int> diag = start;
    diag[8] = 2047;
    QTest::newRow("rgb at the top") << int(Adjust_RGB) << 9 << 2047 << true << diag;
    QTest::newRow("balance at the same value") << int(Adjust_Balance) << 5 << 1900 << false << start;
    QVector<int> bal = start;
    bal[4] = 1000;
    QTest::newRow("balance change") << int(Adjust_Balance) << 5 << 1000 << true << bal;
}

void TestMultiBatchWindow::sliderReleaseRules()
{
    QFETCH(int, mode);
    QFETCH(int, entry);
    QFETCH(int, value);
    QFETCH(bool, emits);
    QFETCH(QVector<int>, matrix);
    RGBCoefficientAdjustWidget widget;
    CoefPanelLimits limits;
    limits.Type = mode;
    initRgbCoefLimits(limits.Limits);
    widget.setLimits(limits);
    // Has to match the start vector of the data function: the rows that emit nothing expect that
    // vector back, and the others differ from it in one element.
    const int start[9] = {1800, 100, 50, 20, 1900, 30, 10, 40, 1700};
    CoefPanelValues shown;
    shown.Type = mode;
    for (int k = 1; k <= 9; ++k)
        shown.setValue(k, start[k - 1]);
    widget.setValues(shown);
    BatchCoefficient coef;
    arrayToBatchCoef(start, coef);
    // The shown values and the stored coefficient come from the same nine numbers. If they
    // differed, a release at the value already shown could count as a change.
    widget.setBatchCoefficient(coef);
    QList<QPair<int, int>> changed;
    connect(&widget, &RGBCoefficientAdjustWidget::signal_valueChanged, this,
            [&changed](adjust_Type type, RodFlag flag) { changed << qMakePair(int(type), int(flag)); });
    // Dragging moves the numbers only.
    widget.entrySlider(entry)->setValue(value);
    QCOMPARE(widget.entrySpinBox(entry)->value(), value);
    QCOMPARE(changed.count(), 0);
    // Stands for letting go of the slider. Here the number shown is taken into the coefficient and
    // the signal is sent, both of which are expected only when the value differs from the one
    // stored.
    widget.releaseEntry(entry);
    QCOMPARE(changed.count(), emits ? 1 : 0);
    if (emits) {
        QCOMPARE(changed.first().first, mode);
        QCOMPARE(changed.first().second, entry);
    }
    const CoefValues got = widget.getBatchCoefficient().toValues();
    for (int i = 0; i < 9; ++i)
        QCOMPARE(got[i], matrix.at(i));
    // A second release at the same place is nothing new.
    widget.releaseEntry(entry);
    QCOMPARE(changed.count(), emits ? 1 : 0);

    // HSI: a row that cannot be one is refused and the slider goes back.
    if (mode == Adjust_RGB && entry == 2) {
        // This part runs for the two RGB rows on entry 2 and uses a widget of its own, so nothing
        // from the row's value or matrix enters it.
        RGBCoefficientAdjustWidget hsi;
        CoefPanelLimits hl;
        hl.Type = Adjust_HSI;
        initHsiCoefLimits(hl.Limits);
        hsi.setLimits(hl);
        CoefPanelValues hv;
        hv.Type = Adjust_HSI;
        hv.setValue(1, 1000);
        hv.setValue(2, 0);
        hv.setValue(3, 2047);
        hsi.setValues(hv);
        const int red[9] = {2047, 0, 0, 0, 2047, 0, 0, 0, 2047};
        BatchCoefficient identity;
        arrayToBatchCoef(red, identity);
        hsi.setBatchCoefficient(identity);
        QList<int> hsiChanged;
        connect(&hsi, &RGBCoefficientAdjustWidget::signal_valueChanged, this,
                [&hsiChanged](adjust_Type, RodFlag flag) { hsiChanged << int(flag); });
        hsi.entrySlider(2)->setValue(2047);
        hsi.releaseEntry(2);
        QCOMPARE(hsiChanged.count(), 1);
        QCOMPARE(hsiChanged.first(), int(Rod_RedS));
        // Both outcomes are accepted, but the panel has to agree with itself. If the coefficient
        // is unchanged the saturation shown must be back at 0, otherwise it must hold 2047. The
        // signal is expected once in either case.
        const bool refused = hsi.getBatchCoefficient().toValues() == identity.toValues();
        if (refused)
            QCOMPARE(hsi.entrySpinBox(2)->value(), 0);
        else
            QCOMPARE(hsi.getValues().Value2, 2047);
    }
}

void TestMultiBatchWindow::temperatureIsClampedAndReverts()
{
    // With true as the first argument the temperature is held within 4000 to 9500, so 3500 becomes
    // 4000 and 12000 becomes 9500. With false the result is 4000 even for 7200, which lies inside
    // the range.
    QCOMPARE(MultiBatchCoefficientAdjustWidget::shownTemperature(true, 3500), 4000);
    QCOMPARE(MultiBatchCoefficientAdjustWidget::shownTemperature(true, 12000), 9500);
    QCOMPARE(MultiBatchCoefficientAdjustWidget::shownTemperature(true, 7200), 7200);
    QCOMPARE(MultiBatchCoefficientAdjustWidget::shownTemperature(false, 7200), 4000);

    // Without batches the calculation fails: the controls go back to 6500.
    MultiBatchCoefficientAdjustWidget p;
    QCOMPARE(p.lastColorTemperature(), 6500);
    // Setting the number moves the slider along but starts no calculation; that happens in
    // slot_tempSliderReleased().
    p.temperatureSpinBox()->setValue(8000);
    QCOMPARE(p.temperatureSlider()->value(), 8000);
    p.slot_tempSliderReleased();
    QCOMPARE(p.temperatureSpinBox()->value(), 6500);
    QCOMPARE(p.temperatureSlider()->value(), 6500);
    QVERIFY(!p.isUploading());
}

// After a success at 7200 K a failing calculation puts the controls back on 7200.
void TestMultiBatchWindow::temperatureRevertsToTheLastSuccess()
{
    openWindow();
    QVERIFY(startRun());
    panel()->slot_toTempAdjustBtnClicked();
    QVERIFY(waitForIdle());
    // A value other than the initial 6500, so that the later return to 7200 proves that the last
    // success is remembered and not the default.
    panel()->temperatureSpinBox()->setValue(7200);
    panel()->slot_tempSliderReleased();
    // Also when the cards refuse the matrix the wait window comes down.
    QVERIFY(waitForIdle());
    QCOMPARE(panel()->lastColorTemperature(), 7200);
    // With one batch left the calculation has nothing to go on.
    BatchModelManager::getInstance()->removeBatch(m_batches.value(QStringLiteral("B2")).toString());
    panel()->temperatureSpinBox()->setValue(8000);
    panel()->slot_tempSliderReleased();
    // No wait comes before this check: a calculation that fails is expected to have put the
    // controls back by the time the slot returns, without starting an upload.
    QVERIFY(!panel()->isUploading());
    QCOMPARE(panel()->temperatureSpinBox()->value(), 7200);
    QCOMPARE(panel()->temperatureSlider()->value(), 7200);
    QCOMPARE(panel()->lastColorTemperature(), 7200);
}

void TestMultiBatchWindow::roundingAndAreaCheck_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("passes");
    QTest::newRow("as built") << QString() << true;
    QTest::newRow("whole cabinet") << QStringLiteral("whole") << true;
    // The rectangle is one row taller than the card, 128 * 65 = 8320 pixels against 128 * 64 =
    // 8192. Together with the row before it this fixes the limit: the full cabinet passes,
    // anything reaching beyond it does not.
    QTest::newRow("one pixel more than the cabinet") << QStringLiteral("overfull") << false;
    QTest::newRow("unknown cabinet") << QStringLiteral("unknown") << false;
    QTest::newRow("no rectangle") << QStringLiteral("norect") << false;
    QTest::newRow("no sample area") << QStringLiteral("noarea") << false;
}

void TestMultiBatchWindow::roundingAndAreaCheck()
{
    QFETCH(QString, change);
    QFETCH(bool, passes);
    // Halves round away from zero on both sides: 0.12345 at four places gives 0.1235 and -0.125 at
    // two places gives -0.13, not -0.12.
    QCOMPARE(MultiBatchAdjustMainWidget::roundToDecimals(0.12345, 4), 0.1235);
    QCOMPARE(MultiBatchAdjustMainWidget::roundToDecimals(123.456, 2), 123.46);
    QCOMPARE(MultiBatchAdjustMainWidget::roundToDecimals(-0.125, 2), -0.13);

    buildScreen();
    // A model of its own, so the check is shown to work on the model passed in and the shared
    // instance plays no part.
    BatchModelManager model;
    const QUuid uuid = QUuid::createUuid();
    model.addBatch(uuid);
    SingleBatchData* b = model.getBatchData(uuid);
    ScanBoardSelectedAreaInfo* a = area(AllCards.at(1), QRect(0, 0, 32, 16), CardWidth);
    if (change == QLatin1String("whole"))
        a->SelectedRectInSB = {QRect(0, 0, CardWidth, CardHeight)};
    if (change == QLatin1String("overfull"))
        a->SelectedRectInSB = {QRect(0, 0, CardWidth, CardHeight + 1)};
    // The cards in AllCards are numbered 0 to 2 on their outputs, so card 7 matches no cabinet
    // although the port and output are right.
    if (change == QLatin1String("unknown"))
        a->getScanBoardInfo()->setConnectIndex(7);
    if (change == QLatin1String("norect"))
        a->SelectedRectInSB.clear();
    // In this row the batch is never given the area, so the test still owns it and has to delete
    // it.
    if (change == QLatin1String("noarea"))
        delete a;
    else
        b->setListAreaInfo({a});
    QString why;
    QCOMPARE(MultiBatchAdjustMainWidget::checkImportedAreas(model, m_screens, &why), passes);
    // The reason must be filled in exactly when the check fails; a refusal without a text fails
    // here as well.
    QCOMPARE(why.isEmpty(), passes);
}

void TestMultiBatchWindow::hardwareCheckRefusals_data()
{
    QTest::addColumn<int>("online");
    QTest::addColumn<int>("screens");
    QTest::addColumn<int>("cabinets");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QString>("text");
    QTest::newRow("no device") << 0 << 1 << 2 << int(MultiBatchJob::Refusal::NoOnlineDevice)
                               << QStringLiteral("无在线设备.");
    // A count of -1 is passed on as a null list, while 0 gives an empty one. Both are expected to
    // end in the same refusal.
    QTest::newRow("no screens read") << 1 << -1 << 0 << int(MultiBatchJob::Refusal::NoHardwareScreens)
                                     << QStringLiteral("当前未获取到硬件中的配屏数据，请配屏或执行重连操作.");
    QTest::newRow("empty list") << 1 << 0 << 0 << int(MultiBatchJob::Refusal::NoHardwareScreens)
                                << QStringLiteral("当前未获取到硬件中的配屏数据，请配屏或执行重连操作.");
    QTest::newRow("one empty screen") << 1 << 1 << 0 << int(MultiBatchJob::Refusal::NoCabinets)
                                      << QStringLiteral("当前无显示屏可配置，请配置显示屏.");
    // The cabinet count applies to every screen of a row, so both screens here are empty. The
    // refusal for missing cabinets is expected for one empty screen, but not for two.
    QTest::newRow("two screens, one empty") << 1 << 2 << 0 << int(MultiBatchJob::Refusal::None) << QString();
    QTest::newRow("one screen with cabinets") << 2 << 1 << 3 << int(MultiBatchJob::Refusal::None) << QString();
}

void TestMultiBatchWindow::hardwareCheckRefusals()
{
    QFETCH(int, online);
    QFETCH(int, screens);
    QFETCH(int, cabinets);
    QFETCH(int, refusal);
    QFETCH(QString, text);
    QList<ScreenDataInEditZone*> list;
    // All screens of a row point to this one cabinet on the stack. For that reason just the
    // screens are deleted at the end, and their cabinets are not.
    CabinetInfo cabinet;
    for (int i = 0; i < screens; ++i) {
        auto* s = new ScreenDataInEditZone;
        for (int c = 0; c < cabinets; ++c)
            s->cabinets << &cabinet;
        list << s;
    }
    const MultiBatchJob::Refusal got = MultiBatchJob::refusalFor(online, screens < 0 ? nullptr : &list);
    QCOMPARE(int(got), refusal);
    QCOMPARE(MultiBatchJob::refusalText(got), text);
    qDeleteAll(list);
}

// --- the run on the rig ------------------------------------------------------

void TestMultiBatchWindow::runOnTheRig()
{
    // The steps below share one run and build on each other: Withdraw needs the slider's change,
    // Withdraw All needs the apply, and the save needs the run still going. A step added in
    // between has to leave the state the next one expects.
    openWindow();
    QVERIFY(!m_window->saveButton()->isEnabled());
    QVERIFY(startRun());
    QVERIFY(m_window->saveButton()->isEnabled());
    const CardPlace sampleB1 = AllCards.at(0);
    const CardPlace sampleB2 = AllCards.at(5);
    SingleBatchData* b1 = batch(QStringLiteral("B1"));
    SingleBatchData* b2 = batch(QStringLiteral("B2"));
    // Start: each batch's original is its card's, and its sample area holds its result.
    QCOMPARE(values(b1->getOriginalCoef()), cardMatrix(*rig(), sampleB1, 200, 60));
    // The pixels are chosen inside the sample rectangles: (5, 5) lies in B1's 32 by 16 area and
    // (20, 20) in B2's, which spans 16 to 47 both ways. A pixel outside would show the card's base
    // matrix instead of the batch's result.
    QCOMPARE(cardMatrix(*rig(), sampleB1, 5, 5), values(b1->getResultBatchSettingCoef()));
    QCOMPARE(cardMatrix(*rig(), sampleB2, 20, 20), values(b2->getResultBatchSettingCoef()));
    QCOMPARE(values(b1->getResultAdjustBatchCoef()), values(b1->getResultBatchSettingCoef()));
    // Chroma correction went on everywhere.
    for (const CardPlace& place : AllCards)
        QCOMPARE(rig()->peek(place.target(), CorrectionRegister, 1), QByteArray(1, '\x01'));

    // A slider release: the card shows the new matrix relative to its original.
    RGBCoefficientAdjustWidget* rgb = panel()->rgbPanel();
    QVERIFY(!rgb->isHidden());
    // The new value is taken relative to the one shown, so the release is a real change whatever
    // the calculation gave. A release at the same value would send nothing.
    const int before = rgb->entrySpinBox(5)->value();
    rgb->entrySlider(5)->setValue(before - 40);
    rgb->releaseEntry(5);
    QVERIFY(waitForIdle());
    // Read after the wait, since the batch takes the new matrix only once the cards have confirmed
    // it; the slider road of faultsKeepTheLastConfirmedMatrix() shows the old one being kept on a
    // failure.
    CoefValues adjusted = values(b1->getResultAdjustBatchCoef());
    QCOMPARE(adjusted[4], before - 40);
    // After a release the card does not hold the adjusted matrix itself but that matrix relative
    // to the batch's original, so the expected value goes through the same calculation.
    QCOMPARE(cardMatrix(*rig(), sampleB1, 5, 5), calcRelativeCoefMatrix(values(b1->getOriginalCoef()), adjusted));

    // Withdraw: back to the original, relative to itself.
    panel()->withdrawButton()->click();
    QVERIFY(waitForIdle());
    QCOMPARE(values(b1->getResultAdjustBatchCoef()), values(b1->getOriginalCoef()));
    QCOMPARE(cardMatrix(*rig(), sampleB1, 5, 5),
             calcRelativeCoefMatrix(values(b1->getOriginalCoef()), values(b1->getOriginalCoef())));
    QCOMPARE(rgb->entrySpinBox(1)->value(), values(b1->getOriginalCoef())[0]);

    // HSI and back: the panel of the mode shows.
    panel()->hsiRadio()->click();
    // The test leaves open whether this matrix can be shown as HSI. What has to hold either way is
    // that exactly one of the two panels is shown and that the checked radio button belongs to it.
    QVERIFY(panel()->hsiPanel()->isHidden() != panel()->rgbPanel()->isHidden());
    QCOMPARE(panel()->hsiRadio()->isChecked(), !panel()->hsiPanel()->isHidden());
    panel()->rgbRadio()->click();
    QVERIFY(!panel()->rgbPanel()->isHidden());
    QVERIFY(panel()->hsiPanel()->isHidden());

    // Apply writes the apply areas and marks B1; Withdraw All restores them.
    const CardPlace applyB1 = AllCards.at(2);
    // Remembered before the apply, because the matrix that Withdraw All must bring back can no
    // longer be read from the card afterwards. The apply area covers the whole card, so pixel (60,
    // 30) is inside it.
    const CoefValues applyBefore = cardMatrix(*rig(), applyB1, 60, 30);
    panel()->applyButton()->click();
    QVERIFY(waitForIdle());
    QVERIFY(b1->getIsApplied());
    QVERIFY(b1->getListApplyAreaInfo().first()->IsAreaApplied);
    QCOMPARE(cardMatrix(*rig(), applyB1, 60, 30), b1->getSendToScanner().toValues());
    // Once a batch is applied it cannot be applied again until Withdraw All clears the mark, which
    // the last check of this step confirms by finding the button enabled.
    QVERIFY(!panel()->applyButton()->isEnabled());
    panel()->withdrawAllButton()->click();
    QVERIFY(waitForIdle());
    QVERIFY(!b1->getIsApplied());
    QCOMPARE(cardMatrix(*rig(), applyB1, 60, 30), applyBefore);
    QVERIFY(panel()->applyButton()->isEnabled());

    // Solid: flash equals RAM on every card.
    m_window->solidButton()->click();
    // Solidify shows the main window's own wait window, so waitForIdle(), which watches the
    // panel's, would return too early here.
    QVERIFY(QTest::qWaitFor([this] { return !m_window->processingWidget()->isVisible(); }, Bound));
    QTRY_VERIFY_WITH_TIMEOUT(!m_boxes.isEmpty(), Bound);
    QVERIFY(m_boxes.last().contains(QStringLiteral("Solid success!")));
    for (const CardPlace& place : AllCards)
        QCOMPARE(RigCoefficientAreas::areas(*rig(), place.target(), RigStore::Flash).size(),
                 RigCoefficientAreas::areas(*rig(), place.target(), RigStore::Ram).size());
    // The loop above compares how many areas flash and RAM hold; this compares the contents at one
    // sample pixel, which a copy with the right count but wrong values would fail.
    QCOMPARE(cardMatrix(*rig(), sampleB1, 5, 5, RigStore::Flash), cardMatrix(*rig(), sampleB1, 5, 5));

    // Save: the ".lxy" reads back with both batches and their result sets.
    FullDisk disk;
    QVERIFY(disk.isValid());
    m_fileAnswer = disk.filePath(QStringLiteral("run.lxy"));
    m_boxes.clear();
    m_window->saveButton()->click();
    QVERIFY2(!m_boxes.isEmpty() && m_boxes.last().contains(QStringLiteral("Save successful!")),
             qPrintable(m_boxes.join(QLatin1Char('\n'))));
    // The loader returns an object that the caller owns, hence the unique_ptr. The result sets in
    // it are looked up by the batch's index, not by its name or uuid.
    std::unique_ptr<ColorGamutInfo> info(MultiBatchFileIO::loadLxyFile(m_fileAnswer));
    QVERIFY(info);
    QCOMPARE(info->DicBatchName.size(), 2);
    QCOMPARE(info->ExtendCoefResult.value(b1->getBatchIndex())->toValues(), values(b1->getResultBatchCoef()));
    // Saved over it on a full disk: the failure is told and the file kept.
    const QByteArray saved = FullDisk::bytesOf(m_fileAnswer);
    m_boxes.clear();
    // The disk is full just for the second save and is released before the checks. The bytes read
    // beforehand must still be there, so a save that truncated the old file before writing the new
    // one would fail, as would one leaving a temporary file behind.
    disk.fill();
    m_window->saveButton()->click();
    disk.release();
    QCOMPARE(m_boxes.size(), 2);
    QVERIFY2(m_boxes.first().contains(QStringLiteral("Save fault!")), qPrintable(m_boxes.join(QLatin1Char('\n'))));
    QCOMPARE(FullDisk::bytesOf(m_fileAnswer), saved);
    QCOMPARE(disk.leftovers(disk.path()), QStringList());

    // Stop the run: every card back on its original, nothing applied.
    panel()->startCheckBox()->click();
    QVERIFY(waitForIdle());
    QVERIFY(!panel()->startCheckBox()->isChecked());
    // After the stop the card must show the plain original, not the original relative to itself as
    // after Withdraw.
    QCOMPARE(cardMatrix(*rig(), sampleB1, 5, 5), values(b1->getOriginalCoef()));
    QVERIFY(!m_window->saveButton()->isEnabled());

    // Close: the model's scanner-board map is cleared with the view's copies.
    QSignalSpy closed(m_window.get(), &MultiBatchAdjustMainWidget::signal_multiBatchAdjustMainWidgetClosed);
    // The window object must survive its closing: the signal count is read from it afterwards, and
    // cleanup() destroys it.
    m_window->close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!BatchModelManager::getInstance()->getScannerBoardInfo(m_screens.first()->cabinets.first()));
}

void TestMultiBatchWindow::faultsKeepTheLastConfirmedMatrix_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("fault");
    // Four roads with three faults make twelve rows. Each row starts from a new rig and window, so
    // a fault armed in one does not reach the next.
    const QStringList roads{QStringLiteral("start"), QStringLiteral("slider"), QStringLiteral("apply"),
                            QStringLiteral("solid")};
    const QStringList faults{QStringLiteral("silence"), QStringLiteral("refuse"), QStringLiteral("reply")};
    for (const QString& road : roads)
        for (const QString& fault : faults)
            QTest::newRow(qPrintable(road + QLatin1Char(' ') + fault)) << road << fault;
}

void TestMultiBatchWindow::faultsKeepTheLastConfirmedMatrix()
{
    QFETCH(QString, road);
    QFETCH(QString, fault);
    openWindow();
    SingleBatchData* b1 = batch(QStringLiteral("B1"));
    const CardPlace sample = AllCards.at(0);
    // On the start road the fault has to meet the start itself. The other roads begin with a run
    // that succeeded, so that there is a confirmed matrix to fall back on.
    if (road != QLatin1String("start"))
        QVERIFY(startRun());
    const CoefValues confirmed = values(b1->getResultAdjustBatchCoef());
    // Taken before any fault is armed. On the start road this is the card's base matrix, on the
    // others it is the result the start wrote, and the comparison at the end covers both.
    const CoefValues onCard = cardMatrix(*rig(), sample, 5, 5);
    const CoefValues applyBefore = cardMatrix(*rig(), AllCards.at(2), 60, 30);
    m_boxes.clear();

    // Every request from here on meets the fault.
    const QString kind = fault == QLatin1String("reply") ? QStringLiteral("\"kind\":\"reply\",\"comm\":2")
                                                         : QStringLiteral("\"kind\":\"%1\"").arg(fault);
    // For the silence rows this gives {"kind":"silence","select":{"op":"write"}}. The reply kind
    // carries one more field, which is why kind holds a whole piece of JSON and not just a name.
    const QString json = QStringLiteral("{%1,\"select\":{\"op\":\"write\"}}").arg(kind);
    QVERIFY(rig()->armFault(QJsonDocument::fromJson(json.toUtf8()).object()) > 0);
    // Silence and broken replies are armed for reads as well, so that a road that reads first
    // meets them too. Refusals are armed for writes alone.
    if (fault == QLatin1String("silence") || fault == QLatin1String("reply")) {
        const QString read = QStringLiteral("{%1,\"select\":{\"op\":\"read\"}}").arg(kind);
        QVERIFY(rig()->armFault(QJsonDocument::fromJson(read.toUtf8()).object()) > 0);
    }

    if (road == QLatin1String("start")) {
        panel()->startCheckBox()->click();
        QVERIFY(waitForIdle());
        QVERIFY(!panel()->startCheckBox()->isChecked());
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(QStringLiteral("Unable to start adjustment.")));
        QVERIFY(!panel()->applyButton()->isEnabled());
    } else if (road == QLatin1String("slider")) {
        RGBCoefficientAdjustWidget* rgb = panel()->rgbPanel();
        // A change of 30 makes the release a real one, so that a write is sent and meets the
        // fault.
        rgb->entrySlider(1)->setValue(rgb->entrySpinBox(1)->value() - 30);
        rgb->releaseEntry(1);
        QVERIFY(waitForIdle());
        // Both the stored matrix and the number on the panel must go back. Entry 1 corresponds to
        // element 0, hence confirmed[0].
        QCOMPARE(values(b1->getResultAdjustBatchCoef()), confirmed);
        QCOMPARE(rgb->entrySpinBox(1)->value(), confirmed[0]);
        // This colour in the style sheet is how the tests recognise a red status; changing the
        // status style means changing it in all these checks.
        QCOMPARE(m_window->statusLabel()->styleSheet().contains(QStringLiteral("#f04646")), true);
        QVERIFY(!m_window->statusLabel()->text().isEmpty());
    } else if (road == QLatin1String("apply")) {
        panel()->applyButton()->click();
        QVERIFY(waitForIdle());
        QVERIFY(!b1->getIsApplied());
        QVERIFY(!b1->getListAreaInfo().first()->IsAreaApplied);
        QVERIFY(panel()->applyButton()->isEnabled());
        QVERIFY(m_window->statusLabel()->styleSheet().contains(QStringLiteral("#f04646")));
        QCOMPARE(cardMatrix(*rig(), AllCards.at(2), 60, 30), applyBefore);
    } else {
        m_window->solidButton()->click();
        QVERIFY(QTest::qWaitFor([this] { return !m_window->processingWidget()->isVisible(); }, Bound));
        // Waits for the message, since it may come after the wait window has gone. The comparison
        // is exact, so a second message already present also fails.
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), 1, Bound);
        QVERIFY(m_boxes.first().contains(QStringLiteral("Solid failure!")));
    }
    // The batches and their areas are kept; the card still shows what it had.
    QCOMPARE(BatchModelManager::getInstance()->batchCount(), 2);
    QCOMPARE(b1->getListAreaInfo().size(), 1);
    QCOMPARE(b1->getBatchGunCfg().isEmpty(), false);
    QCOMPARE(cardMatrix(*rig(), sample, 5, 5), onCard);
    QVERIFY(!panel()->processingWidget()->isVisible());
}

void TestMultiBatchWindow::typeButtonsShowTheConfirmedType()
{
    openWindow();
    const QList<QToolButton*> buttons = m_window->correctionButtons();
    // The button's id is not the value written: ids 0, 1 and 2 expect the register bytes 0x00,
    // 0x03 and 0x01. In each step one button carries an "_open" name and the other two "_close".
    const struct
    {
        int id;
        char byte;
        const char* names[3];
    } steps[] = {{0, '\x00', {"ColseCorrect_open", "BrightnessCorrect_close", "ChormaCorrect_close"}},
                 {1, '\x03', {"ColseCorrect_close", "BrightnessCorrect_open", "ChormaCorrect_close"}},
                 {2, '\x01', {"ColseCorrect_close", "BrightnessCorrect_close", "ChormaCorrect_open"}}};
    for (const auto& step : steps) {
        buttons.at(step.id)->click();
        // Waits for the type the cards confirmed and not for the button, so the registers below
        // are read after the write has been answered.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->confirmedCorrectionType(), step.id, Bound);
        for (const CardPlace& place : AllCards)
            QCOMPARE(rig()->peek(place.target(), CorrectionRegister, 1), QByteArray(1, step.byte));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(buttons.at(i)->objectName(), QString::fromLatin1(step.names[i]));
        QVERIFY(!m_window->statusLabel()->styleSheet().contains(QStringLiteral("#f04646")));
    }
    // Refused: red status, the buttons go back to chroma, the cards keep 0x01.
    m_proxy->refuseTag = QStringLiteral("setCorrectionOn");
    buttons.at(0)->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->statusLabel()->styleSheet().contains(QStringLiteral("#f04646")), Bound);
    // The last step above confirmed type 2, so that is where a refused change has to return. The
    // order of the steps decides this value.
    QCOMPARE(m_window->confirmedCorrectionType(), 2);
    QCOMPARE(buttons.at(2)->objectName(), QStringLiteral("ChormaCorrect_open"));
    QCOMPARE(buttons.at(0)->objectName(), QStringLiteral("ColseCorrect_close"));
}

void TestMultiBatchWindow::saveRefusesDuplicateNames()
{
    openWindow();
    QVERIFY(startRun());
    batch(QStringLiteral("B2"))->setBatchName(QStringLiteral("B1"));
    QTemporaryDir dir;
    m_fileAnswer = dir.filePath(QStringLiteral("dup.lxy"));
    m_boxes.clear();
    m_window->saveButton()->click();
    // The duplicate must be noticed before anything is written: not even an empty file may appear.
    QVERIFY(!QFile::exists(m_fileAnswer));
    QVERIFY(m_boxes.last().contains(QStringLiteral("Unable to save the adjusted data!")));
}

void TestMultiBatchWindow::importKeepsTheModelOnBadFiles()
{
    openWindow();
    QTemporaryDir dir;
    // A good export first: it imports again with its batches.
    m_fileAnswer = dir.filePath(QStringLiteral("model.xml"));
    m_window->exportButton()->click();
    QVERIFY(m_boxes.last().contains(QStringLiteral("Save sucess!")));
    QFile good(m_fileAnswer);
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray xml = good.readAll();
    good.close();
    // Imports the file just exported, since the file answer has not changed. The uuids are noted
    // after this import, because that is the model which the refused files below must leave alone.
    m_window->importButton()->click();
    QCOMPARE(BatchModelManager::getInstance()->batchCount(), 2);

    // The same file naming a cabinet the screens do not have: refused, model kept.
    const QStringList uuidsBefore = BatchModelManager::getInstance()->getBatchUuidList();
    QByteArray hostile = xml;
    // Only the port is changed and the XML stays well formed, so the file gets through the reading
    // and is stopped by the area check. The message about regional data, and not "Import failed",
    // tells the two apart.
    hostile.replace("net/10.0.0.6,2", "net/10.9.9.9,2");
    QFile bad(dir.filePath(QStringLiteral("bad.xml")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(hostile);
    bad.close();
    m_fileAnswer = bad.fileName();
    m_boxes.clear();
    m_window->importButton()->click();
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().contains(QStringLiteral("Regional data is not correct, please reset!")));
    QCOMPARE(BatchModelManager::getInstance()->getBatchUuidList(), uuidsBefore);

    // Not a batch model at all.
    QFile junk(dir.filePath(QStringLiteral("junk.xml")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // The root element is right but there is no batch in it, so recognising the root alone is not
    // enough to accept a file.
    junk.write("<BatchModelManager><x/></BatchModelManager>");
    junk.close();
    m_fileAnswer = junk.fileName();
    m_boxes.clear();
    m_window->importButton()->click();
    QVERIFY(m_boxes.first().contains(QStringLiteral("Import failed")));
    QCOMPARE(BatchModelManager::getInstance()->getBatchUuidList(), uuidsBefore);
}

void TestMultiBatchWindow::goldenBatchXmlRoundTrip()
{
    const QString golden = QStringLiteral(TESSMATE_TEST_DATA "/two_batches.xml");
    QFile in(golden);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    QVERIFY(MultiBatchFileIO::checkBatchXmlFile(golden));
    BatchModelManager model;
    QVERIFY(MultiBatchFileIO::loadBatchXml(golden, &model));
    QCOMPARE(model.batchCount(), 2);
    QTemporaryDir dir;
    const QString again = dir.filePath(QStringLiteral("again.xml"));
    QVERIFY(MultiBatchFileIO::exportBatchXml(again, &model));
    QFile out(again);
    QVERIFY(out.open(QIODevice::ReadOnly));
    // The comparison is byte for byte: a change in element order, number format, indentation or
    // line ends fails it even when the data is equivalent. An intended change of the format needs
    // a new golden file.
    QCOMPARE(out.readAll(), bytes);
}

void TestMultiBatchWindow::hostileBatchXmlIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("one batch") << QStringLiteral("one");
    // The rectangle in this row is 2147483647 pixels each way, about 4.6e18 in all. That fits a
    // signed 64-bit number but not a 32-bit one, where the wrapped product could look like a small
    // area and pass the check.
    QTest::newRow("huge count") << QStringLiteral("huge");
    QTest::newRow("unknown cabinets") << QStringLiteral("unknown");
    QTest::newRow("empty rectangle list") << QStringLiteral("norects");
}

void TestMultiBatchWindow::hostileBatchXmlIsRefused()
{
    QFETCH(QString, kind);
    QFile in(QStringLiteral(TESSMATE_TEST_DATA "/two_batches.xml"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    const int first = bytes.indexOf("<BatchModelManager_BatchList>");
    // The length of the closing tag is added so that the end lies behind it. Removing from first
    // to end then takes out the first batch whole and leaves the XML well formed.
    const int end = bytes.indexOf("</BatchModelManager_BatchList>", first) + int(qstrlen("</BatchModelManager_BatchList>"));
    if (kind == QLatin1String("one")) {
        bytes.remove(first, end - first);
    } else if (kind == QLatin1String("huge")) {
        // Sizes whose pixel count overflows 32 bits.
        bytes.replace("<SelectedRectInSB>16,16,32,32</SelectedRectInSB>",
                      "<SelectedRectInSB>0,0,2147483647,2147483647</SelectedRectInSB>");
    } else if (kind == QLatin1String("unknown")) {
        bytes.replace("net/10.0.0.6,2", "net/10.9.9.9,2");
    } else {
        // Every rectangle element is removed, so the areas stay but have no rectangle. The [^<]*
        // keeps a match inside its own element; a greedy dot could run from the first opening tag
        // to the last closing tag on a line.
        bytes = QRegularExpression(QStringLiteral("<SelectedRectInSB>[^<]*</SelectedRectInSB>"))
                    .match(QString::fromUtf8(bytes))
                    .hasMatch()
            ? QString::fromUtf8(bytes)
                  .replace(QRegularExpression(QStringLiteral("<SelectedRectInSB>[^<]*</SelectedRectInSB>")),
                           QString())
                  .toUtf8()
            : bytes;
    }
    QTemporaryDir dir;
    m_fileAnswer = dir.filePath(QStringLiteral("hostile.xml"));
    QFile out(m_fileAnswer);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    bytes.clear();

    openWindow();
    const QStringList before = BatchModelManager::getInstance()->getBatchUuidList();
    m_boxes.clear();
    m_window->importButton()->click();
    QCOMPARE(m_boxes.size(), 1);
    // Either message will do, since the kinds are stopped at different points: some by the reading
    // of the file, some by the area check. What counts is a single message and an unchanged model.
    QVERIFY2(m_boxes.first().contains(QStringLiteral("Import failed")) || m_boxes.first().contains(QStringLiteral("Regional data")),
             qPrintable(m_boxes.first()));
    QCOMPARE(BatchModelManager::getInstance()->getBatchUuidList(), before);
    QCOMPARE(batch(QStringLiteral("B1"))->getListAreaInfo().size(), 1);
}

void TestMultiBatchWindow::openingKeepsBatchesOnlyWhenRunning_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kept");
    QTest::newRow("without colorimeter") << 0 << 0;
    QTest::newRow("with colorimeter") << 3 << 0;
    // (The list then starts with its own two batches.)
    QTest::newRow("running") << 1000 << 2;
}

void TestMultiBatchWindow::openingKeepsBatchesOnlyWhenRunning()
{
    QFETCH(int, type);
    QFETCH(int, kept);
    // The batches and the operation type are set before the window is made, the reverse of
    // openWindow(), because constructing the window is what decides whether they are kept.
    buildBatches();
    BatchModelManager::getInstance()->setOpreType(type);
    MultiBatchAdjustMainWidget window;
    int ours = 0;
    // Both outcomes leave two batches in the model, so the count alone cannot tell them apart.
    // Counting the uuids that the test created does: 2 when they were kept, 0 when the list's own
    // replaced them.
    for (const QString& uuid : BatchModelManager::getInstance()->getBatchUuidList())
        ours += m_batches.values().contains(QUuid(uuid)) ? 1 : 0;
    QCOMPARE(ours, kept);
    QCOMPARE(BatchModelManager::getInstance()->batchCount(), 2);
    if (type == 1000) {
        buildScreen();
        window.loadScreens(&m_screens);
        window.setAdjustMode(false);
        QVERIFY(!window.saveButton()->isEnabled());
        QVERIFY(!window.importButton()->isEnabled());
        QVERIFY(!window.exportButton()->isEnabled());
        QVERIFY(window.solidButton()->isEnabled());
        // While running, the start box is checked and locked, so the run cannot be stopped from
        // here; applying and solidifying stay possible, but adjusting, saving, importing and
        // exporting do not.
        QVERIFY(window.parameterPanel()->startCheckBox()->isChecked());
        QVERIFY(!window.parameterPanel()->startCheckBox()->isEnabled());
        QVERIFY(window.parameterPanel()->applyButton()->isEnabled());
        QVERIFY(!window.parameterPanel()->adjustFrame()->isEnabled());
        // A finished adjustment does not give save back while running.
        window.slot_batchAndOriginalWidgetIsDisabeld(false);
        QVERIFY(!window.saveButton()->isEnabled());
    }
}

// A batch without its sample and with primaries never measured: the start
// is refused with what is missing, and nothing goes to the cards.
void TestMultiBatchWindow::refusedStartSaysWhatIsMissing()
{
    openWindow();
    SingleBatchData* b2 = batch(QStringLiteral("B2"));
    // Two separate things are taken away from B2, its sample here and its measured primaries below
    // by a luminance of 0. Both must be named in the one message, each on its own line, so the
    // check may not stop at the first.
    b2->clearBatchSData();
    GunMeasurementPrecision* gun = GunMeasurementPrecision::createDefaultGunMeasurement(0);
    gun->Lum = 0;
    b2->setBatchGunCfgList({gun});
    m_proxy->events.clear();
    m_boxes.clear();
    panel()->startCheckBox()->click();
    QVERIFY(waitForIdle());
    QVERIFY(!panel()->startCheckBox()->isChecked());
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes.first().contains(QStringLiteral("Unable to start adjustment.\nBatch B2 has no sample.\n"
                                                     "The primaries of batch B2 are not measured.")),
             qPrintable(m_boxes.first()));
    // The events were cleared after the window opened, so an empty list shows that the refusal
    // came before any request went out.
    QCOMPARE(m_proxy->events, QStringList());
}

void TestMultiBatchWindow::panelStatesAndColourCycle()
{
    // The panel is used alone, without a window. init() has emptied the model, so there is no
    // batch and the start below is bound to be refused.
    MultiBatchCoefficientAdjustWidget p;
    // Without a run: start open and unchecked, everything else locked.
    QVERIFY(p.startCheckBox()->isEnabled());
    QVERIFY(!p.startCheckBox()->isChecked());
    QVERIFY(!p.rgbPanel()->isEnabled());
    QVERIFY(!p.applyButton()->isEnabled());
    QVERIFY(!p.withdrawAllButton()->isEnabled());
    QCOMPARE(p.currentColor(), int(Qt::red));
    QVERIFY(!p.switchTimer()->isActive());
    // Refused start (no batches): one message, back to the same state.
    m_boxes.clear();
    p.startCheckBox()->click();
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().contains(QStringLiteral("Unable to start adjustment.")));
    QVERIFY(!p.startCheckBox()->isChecked());
    QVERIFY(!p.applyButton()->isEnabled());

    // The cycle: 7, 8, 9, 10, 12, 11, 3 and round again.
    QCOMPARE(MultiBatchCoefficientAdjustWidget::colorCycle(), (QList<int>{7, 8, 9, 10, 12, 11, 3}));
    // The numbers in the cycle are values of Qt::GlobalColor: red 7, green 8, blue 9, cyan 10,
    // yellow 12, magenta 11 and white 3. Yellow comes before magenta, so the cycle is not in
    // numerical order and cannot be made by counting up.
    p.autoSwitchCheckBox()->click();
    QVERIFY(p.cycleSpinBox()->isEnabled());
    QVERIFY(p.switchTimer()->isActive());
    QCOMPARE(p.switchTimer()->interval(), 3000);
    // Choosing a colour by hand ends the automatic switching. The last radio button is white, the
    // end of the cycle, so when switching is turned on again the first step wraps round to red.
    p.colorRadios().last()->click();
    QVERIFY(!p.autoSwitchCheckBox()->isChecked());
    QVERIFY(!p.switchTimer()->isActive());
    QCOMPARE(MultiBatchPreviewSettings::getInstance()->getColor(), int(Qt::white));
    p.autoSwitchCheckBox()->click();
    const QList<int> expected{Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::yellow, Qt::magenta, Qt::white, Qt::red};
    for (int colour : expected) {
        // The timer's slot is called directly, so the cycle is tested without waiting three
        // seconds for each colour.
        p.slot_timeOut();
        QCOMPARE(p.currentColor(), colour);
        QCOMPARE(MultiBatchPreviewSettings::getInstance()->getColor(), colour);
    }
    // A colour outside the seven moves no radio; the next step is red.
    const QRadioButton* checkedBefore = nullptr;
    for (QRadioButton* r : p.colorRadios())
        if (r->isChecked())
            checkedBefore = r;
    // Value 5 is Qt::gray, which is not in the cycle. It is still passed to the preview, the
    // checked radio button stays as it was, and since there is no position to go on from, the next
    // step starts at the first colour.
    p.setPreviewColor(Qt::GlobalColor(5));
    QCOMPARE(MultiBatchPreviewSettings::getInstance()->getColor(), 5);
    for (QRadioButton* r : p.colorRadios())
        QCOMPARE(r->isChecked(), r == checkedBefore);
    p.restartAutoSwitch();
    p.slot_timeOut();
    QCOMPARE(p.currentColor(), int(Qt::red));
    p.cycleSpinBox()->setValue(10);
    // The spin box counts seconds and the timer milliseconds, so 10 becomes 10000. The running
    // timer takes the new interval at once.
    QCOMPARE(p.switchTimer()->interval(), 10000);
}

void TestMultiBatchWindow::shortcuts_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("tips");
    QTest::newRow("Shift+H") << int(Qt::ShiftModifier) << int(Qt::Key_H) << false << false << true;
    QTest::newRow("Shift+E") << int(Qt::ShiftModifier) << int(Qt::Key_E) << true << true << true;
    QTest::newRow("Shift+F1") << int(Qt::ShiftModifier) << int(Qt::Key_F1) << true << false << false;
    // The modifiers must match exactly: with Ctrl added, or without Shift, H does nothing and the
    // window keeps its initial state, previewer and tips shown on the main screen.
    QTest::newRow("Ctrl+Shift+H") << int(Qt::ShiftModifier | Qt::ControlModifier) << int(Qt::Key_H) << true << false
                                  << true;
    QTest::newRow("H alone") << int(Qt::NoModifier) << int(Qt::Key_H) << true << false << true;
}

void TestMultiBatchWindow::shortcuts()
{
    QFETCH(int, modifiers);
    QFETCH(int, key);
    QFETCH(bool, visible);
    QFETCH(bool, second);
    QFETCH(bool, tips);
    openWindow();
    QTest::keyClick(m_window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_window->isPreviewerVisible(), visible);
    // The switch button has to follow the keyboard as well, otherwise the next click on it would
    // go the wrong way.
    QCOMPARE(m_window->windowSwitchButton()->isChecked(), visible);
    QCOMPARE(m_window->isSecondScreen(), second);
    QCOMPARE(m_window->areTipsVisible(), tips);
    QCOMPARE(m_window->mainScreenButton()->objectName(),
             second ? QStringLiteral("MainScreenDisplay_Close") : QStringLiteral("MainScreenDisplay_Open"));
    QCOMPARE(m_window->secondScreenButton()->objectName(),
             second ? QStringLiteral("SecondScreenDisplay_Open") : QStringLiteral("SecondScreenDisplay_Close"));
    // The same key again undoes a shortcut.
    QTest::keyClick(m_window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // These are the initial states. They hold for the two rows whose key is no shortcut too, since
    // neither press changed anything there.
    QVERIFY(m_window->isPreviewerVisible());
    QVERIFY(!m_window->isSecondScreen());
    QVERIFY(m_window->areTipsVisible());
}

// Dialogs of the correction window, opened through the controls a user
// uses while the full-screen previewer (always on top) is up: each is the
// window's own, transient for it, kept on top and centred on it.
void TestMultiBatchWindow::dialogsOpenAboveThePreviewer_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("kind");
    QTest::newRow("add a batch") << QStringLiteral("add") << QStringLiteral("AddBatchItemDialog");
    QTest::newRow("question, stop the run") << QStringLiteral("stop") << QStringLiteral("CustomMessageBox");
}

void TestMultiBatchWindow::dialogsOpenAboveThePreviewer()
{
    QFETCH(QString, action);
    QFETCH(QString, kind);
    openWindow();
    m_window->show();
    // The window must really be on screen: windowHandle(), compared below, is null until the
    // native window exists, and the centring needs a placed window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QWidget* previewer = m_window->currentPreviewer();
    QVERIFY(previewer && previewer->isVisible());
    QVERIFY(previewer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    if (action == QLatin1String("stop"))
        QVERIFY(startRun());
    // The real modal loop: no answerer.
    ModalSeam::setDialogAnswerer({});
    // The click does not return until the dialog closes, as it opens a modal loop, so the dialog
    // has to be looked at from within that loop. The findings are kept in seen and checked once
    // the dialog is gone.
    const ModalLook::Seen seen = ModalLook::during([&] {
        QTest::mouseClick(action == QLatin1String("add") ? static_cast<QWidget*>(m_window->batchList()->addButton())
                                                         : static_cast<QWidget*>(panel()->startCheckBox()),
                          Qt::LeftButton);
    });
    QCOMPARE(seen.kind, kind);
    QVERIFY(seen.parent);
    QCOMPARE(seen.parent->window(), static_cast<QWidget*>(m_window.get()));
    QCOMPARE(seen.transientParent, m_window->windowHandle());
    // Compared with the previewer as well, because both windows are up: a dialog tied to the
    // previewer would also be on top but would belong to the wrong window.
    QVERIFY(seen.transientParent != previewer->windowHandle());
    QVERIFY(seen.onTop);
    // An empty text means that the dialog was centred; otherwise the text says what was found and
    // becomes the failure message.
    const QString placed = ModalLook::centredOn(seen, m_window.get());
    QVERIFY2(placed.isEmpty(), qPrintable(placed));
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), Bound);
    if (action == QLatin1String("stop")) {
        // Escape answered no: the run goes on.
        QVERIFY(waitForIdle());
        QVERIFY(panel()->startCheckBox()->isChecked());
    }
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestMultiBatchWindow)
#include "tst_multibatch_window.moc"
