// The multi-batch correction end to end, as a user walks it, against the
// communication server the device data adapter starts from the program
// folder: an online design sent to the rig, the ribbon's button, the start
// dialog, the correction window, and every step read back from the cards
// of the running server. Every check is listed (qInfo).

#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "AreaCoefRecord.h"
#include "BalanceAdjustDialog.h"
#include "BatchCoefficient.h"
#include "BatchItemWidget.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "CabinetButton.h"
#include "CheckBoxEx.h"
#include "ColorGamutInfo.h"
#include "DeviceToolWidget.h"
#include "EditToolWidget.h"
#include "GunMeasurementPrecision.h"
#include "KvToolButton.h"
#include "MultiBatchAdjustDialog.h"
#include "MultiBatchAdjustMainWidget.h"
#include "MultiBatchCoefficientAdjustWidget.h"
#include "MultiBatchFileIO.h"
#include "MultiBatchGraphicsItem.h"
#include "MultiBatchGraphicsScene.h"
#include "MultiBatchInfoListWidget.h"
#include "MultiBatchJob.h"
#include "MultiBatchOriginalValueWidget.h"
#include "MultiBatchPushButton.h"
#include "MultiBatchViewContentWidget.h"
#include "MultiBatchViewWidget.h"
#include "PacedWait.h"
#include "ProcessingWidget.h"
#include "ProgramFolder.h"
#include "RGBCoefficientAdjustWidget.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "ScreenDataInEditZone.h"
#include "ScreenSendJob.h"
#include "SingleBatchData.h"
#include "SystemConfigManager.h"
#include "calibmath/CoefMatrixOps.h"
#include "kvwidgets/TitleBar.h"

#include <QApplication>
#include <QGraphicsView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using sendtest::Bound;

namespace {

// Matches the 4 x 3 cabinets of openOnlineDesign. The rig text is built for this count and the
// per-card loops run from 0 to 11, so the design and this number change together.
constexpr int Cards = 12;
// One byte on a card. The type buttons write it, a start from a file sets it to 0, and the closes
// are checked against the value read before the first start.
constexpr quint32 CorrectionRegister = 0x02000051;
const QString Port = QStringLiteral("COM3");

// Logs a line once the checks above it have held: a failing QVERIFY or QCOMPARE leaves the test
// function, so the last line listed shows how far the walk came.
void check(const char* what)
{
    qInfo("check: %s", what);
}

// The index k is the same number as a cabinet's getUnConnectID(), which is how the test pairs a
// cabinet on the screen with the card it reads back.
RigTarget card(int k)
{
    return RigTarget::cardSpace(Port, 0, 0, k);
}

// Builds an area on one cabinet, with the rect in the cabinet's own pixels. The region repeats the
// sender and port indexes 0 that card() uses, so area and read-back address the same card.
ScanBoardSelectedAreaInfo* area(const CabinetInfo* cabinet, const QRect& rect)
{
    auto* a = new ScanBoardSelectedAreaInfo;
    ScanBoardRegionInfo* region = a->getScanBoardInfo();
    region->setPortName(Port);
    region->setSenderIndex(0);
    region->setPortIndex(0);
    region->setConnectIndex(cabinet->getUnConnectID());
    region->setWidth(int(cabinet->getWidth()));
    region->setHeight(int(cabinet->getHeight()));
    region->setScreenName(cabinet->getScreenName());
    a->SelectedRectInSB = {rect};
    // The position on the screen is the cabinet's corner plus the rect's corner. For example, a
    // cabinet at (128, 0) with a rect starting at (0, 0) gives (128, 0), while SelectedRectInSB
    // keeps (0, 0).
    a->SelectedSbPosInScreen = QPoint(cabinet->getPositionX() + rect.x(), cabinet->getPositionY() + rect.y());
    return a;
}

} // namespace

// Both tests share one adapter and one server, started in initTestCase, while each opens a main
// window of its own. Qt Test runs the slots in the order declared, so the refusal rows come before
// the send of correctionOnTheHardware. That test is one long walk in which a stage builds on the
// batches, card contents and readings left by the stages before it.
class TestEndToEndMultiBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void hardwareCheckRefusals_data();
    void hardwareCheckRefusals();
    void correctionOnTheHardware();

private:
    // A new main window on a new online design of 4 x 3 cabinets, not sent.
    bool openOnlineDesign();
    // The adapter reads the server's equipment table again, as the program's
    // watcher does on its change notice, until it lists this many devices.
    bool reloadEquipment(int devices);
    // Reads the matrix of the area at pixel (x, y) of card k straight from the rig, past the
    // program's own model. RAM is the default; pass RigStore::Flash for the stored image.
    CoefValues cardMatrix(int k, int x, int y, RigStore::Image image = RigStore::Ram) const;
    bool waitForPanel(MultiBatchCoefficientAdjustWidget* panel) const;

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_projects;
    DeviceDataAdapter* m_adapter = nullptr;
    // Replaced by each openOnlineDesign, so a job, button or scene taken from an earlier window
    // must not be used after that call.
    std::unique_ptr<MainWindow> m_window;
};

void TestEndToEndMultiBatch::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    // The walk hides and closes top-level windows again and again. With Qt's default, closing the
    // last visible one could end the application in the middle of the test.
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(sendtest::Bench::deliveredType());
    QVERIFY(m_folder.create(sendtest::rigText(Cards)));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    QList<DeviceBaseInfo*> known;
    // The list comes back filled with device objects that the test deletes itself. The rig is
    // expected to show exactly one sending device, which openOnlineDesign relies on later.
    m_adapter->updateDeviceList(&known);
    QCOMPARE(known.size(), 1);
    qDeleteAll(known);
    // At 20 s a send stage gives up well inside the 60 s that the test allows for the whole send.
    ScreenSendJob::setSendStageTimeoutMs(20000);
    // The cards' own averaging and settling times run at once here.
    PacedWait::setHandler(
        [](int, QObject* context, std::function<void()> then) { QTimer::singleShot(0, context, std::move(then)); });
}

void TestEndToEndMultiBatch::cleanupTestCase()
{
    // The window goes first, while the adapter and the server it works with are still running; the
    // batches and the server follow.
    m_window.reset();
    // Objects given to deleteLater are destroyed when the event loop delivers their event. No loop
    // is running here, so the deletions are delivered by hand before the teardown goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PacedWait::setHandler({});
    BatchModelManager::getInstance()->clearBatches();
    AdapterTest::stopAdapter(m_folder);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

// The rig holds the matrix in the card's order as 16-bit values, while the batches give theirs in
// field order. The values are widened to int and reordered so that both sides of a QCOMPARE have
// the same layout.
CoefValues TestEndToEndMultiBatch::cardMatrix(int k, int x, int y, RigStore::Image image) const
{
    const AdapterTest::CardAreas held = AdapterTest::peekAreas(m_folder, card(k), x, y, image);
    QList<int> values;
    for (quint16 v : held.matrix)
        values << v;
    return AreaCoefRecord::cardToFieldOrder(values);
}

// The link is settled after the panel is idle, and not at all if the panel never gets there. The
// two waits have a Bound each, so a call can take up to twice Bound.
bool TestEndToEndMultiBatch::waitForPanel(MultiBatchCoefficientAdjustWidget* panel) const
{
    // The upload has ended and nothing it sent is still out on the link.
    return QTest::qWaitFor([panel] { return !panel->isUploading() && !panel->processingWidget()->isVisible(); }, Bound)
           && AdapterTest::settleLink(m_adapter, Bound);
}

// Returns true once the new window shows and lists exactly one online device. The old window and
// its deferred deletions are finished before the new one is built, so the two do not work on the
// adapter side by side.
bool TestEndToEndMultiBatch::openOnlineDesign()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    ScreenCreateParam param;
    param.isOnline = true;
    param.columnCount = 4;
    param.rowCount = 3;
    param.lineDirection = -1;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    param.projectFile = m_projects.filePath(QStringLiteral("mb.srcx"));
    if (!m_window->createNewProject(param, false, true))
        return false;
    // The adapter may still be reading the devices after the project is created. Waiting here
    // keeps a later click or equipment reload from meeting a half-done update.
    if (!QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
        return false;
    m_window->show();
    return m_window->onlineDeviceList().size() == 1;
}

bool TestEndToEndMultiBatch::reloadEquipment(int devices)
{
    // Polls until the count fits, since a change armed on the server may take a moment to show. A
    // table that never reaches the count returns false after Bound.
    return QTest::qWaitFor(
        [this, devices] {
            QList<DeviceBaseInfo*> known;
            m_adapter->updateDeviceList(&known);
            // The count is taken before qDeleteAll frees the devices of this poll; each poll works
            // on a list of its own.
            const int n = known.size();
            qDeleteAll(known);
            return n == devices;
        },
        Bound);
}

void TestEndToEndMultiBatch::hardwareCheckRefusals_data()
{
    QTest::addColumn<QString>("state");
    // The refusal travels as a plain int, which QFETCH handles without registering the enum, and
    // is cast back where the expected text is fetched.
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QString>("button");
    // This state matches neither branch in the test body, so the row runs on the design just as
    // openOnlineDesign leaves it.
    QTest::newRow("nothing sent: the hardware's screens unknown")
        << "unsent" << int(MultiBatchJob::Refusal::NoHardwareScreens) << QStringLiteral("关闭");
    QTest::newRow("the hardware holds one screen without cabinets")
        << "empty screen" << int(MultiBatchJob::Refusal::NoCabinets) << QStringLiteral("关闭");
    QTest::newRow("no online device: the sending card unplugged")
        << "card unplugged" << int(MultiBatchJob::Refusal::NoOnlineDevice) << QStringLiteral("确定");
}

// Each refusal on a main window the user reached it in: one information
// box with its text and button, no start dialog, no correction window,
// nothing paused.
void TestEndToEndMultiBatch::hardwareCheckRefusals()
{
    QFETCH(QString, state);
    QFETCH(int, refusal);
    QFETCH(QString, button);
    QVERIFY(openOnlineDesign());
    MainWindow* window = m_window.get();
    MultiBatchJob* job = window->widgets().multiBatchJob();
    KvToolButton* entry = window->widgets().deviceToolWidget()->getMultiBatchBtn();
    // The refusal has to come from the click. On a disabled button the click would do nothing, and
    // no box would appear to compare.
    QVERIFY(entry->isEnabled());
    if (state == QLatin1String("empty screen")) {
        // What the start window hands over from a hardware that holds one
        // screen and no cabinet.
        auto* empty = new ScreenDataInEditZone;
        empty->uuid = QUuid::createUuid();
        const QList<DeviceBaseInfo*> devices = window->onlineDeviceList();
        QVERIFY(window->openOnlineScreenConfig({empty}, devices));
        // The source object is gone before sentScreenData is read, so the next checks rest on what
        // the send job itself holds.
        delete empty;
        QVERIFY(window->sendJob()->sentScreenData());
        QCOMPARE(window->sendJob()->sentScreenData()->size(), 1);
    } else if (state == QLatin1String("card unplugged")) {
        // The sending card leaves the server's equipment table; the user
        // refreshes the device page.
        QVERIFY(AdapterTest::armFault(R"({"kind":"absent","select":{"target":"COM3|0"}})") > 0);
        QVERIFY(reloadEquipment(0));
        // Takes the boxes that the refresh may raise. It ends with this block, before the boxes
        // object of the refusal is made, so none of them is counted there.
        sendtest::Boxes refresh;
        // A mouse click on a button that is still disabled is lost, so the refresh waits for it to
        // be enabled.
        QTRY_VERIFY_WITH_TIMEOUT(window->widgets().deviceToolWidget()->getRefreshBtn()->isEnabled(), Bound);
        QTest::mouseClick(window->widgets().deviceToolWidget()->getRefreshBtn(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(window->onlineDeviceList().isEmpty(), Bound);
        QTRY_VERIFY_WITH_TIMEOUT(!m_adapter->isUpdating(), Bound);
    }
    const QString monitor = sendtest::monitorCommand();
    sendtest::Boxes boxes;
    QStringList buttons;
    boxes.answer([&buttons](const QString&, QDialog* dialog) {
        // isVisibleTo asks whether a button would show if the dialog did, so this also works for a
        // dialog that is answered without being shown. Buttons without text are left out, which
        // keeps the list comparable with the one expected caption.
        for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(dialog) && !b->text().isEmpty())
                buttons << b->text();
        return 1;
    });
    QTest::mouseClick(entry, Qt::LeftButton);
    // Comparing whole lists checks the number of boxes as well as the text: a second box would
    // fail here even with the right wording.
    QCOMPARE(boxes.texts(), QStringList{MultiBatchJob::refusalText(MultiBatchJob::Refusal(refusal))});
    QCOMPARE(buttons, QStringList{button});
    QVERIFY(!job->window());
    QVERIFY(!job->dialog()->isVisible());
    QVERIFY(!job->dialog()->holdsCapture());
    QVERIFY(window->isVisible());
    QCOMPARE(sendtest::monitorCommand(), monitor);
    check(qPrintable(QStringLiteral("refused on the window: ") + QString::fromLatin1(QTest::currentDataTag())));

    // The fault lives in the server, which outlasts this row's window. Left armed, it would keep
    // openOnlineDesign from finding its one device.
    if (state == QLatin1String("card unplugged")) {
        QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}), 1);
        // The card is back for the next window.
        QVERIFY(reloadEquipment(1));
    }
}

void TestEndToEndMultiBatch::correctionOnTheHardware()
{
    QVERIFY(openOnlineDesign());
    MainWindow* window = m_window.get();
    MultiBatchJob* job = window->widgets().multiBatchJob();
    KvToolButton* button = window->widgets().deviceToolWidget()->getMultiBatchBtn();
    QVERIFY(button->isEnabled());
    check("the ribbon's multi-batch button is enabled on an online design");
    // Serves the rest of the walk. It is cleared before the stages that compare or count messages,
    // so that those see their own boxes alone.
    sendtest::Boxes boxes;

    ScreenScene* scene = window->currentScene();
    for (CabinetControl* item : scene->cabinetsInScene())
        item->setSelected(true);
    window->widgets().lineButtons().first()->click();
    boxes.clear();
    QTest::mouseClick(window->widgets().editToolWidget()->getSendBtn(), Qt::LeftButton);
    QVERIFY(sendtest::waitIdle(window, 60000));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送成功!")});
    const QString monitorBefore = sendtest::monitorCommand();
    // Each card's own gamma and global brightness, which the run sets neutral.
    QList<QByteArray> heldBefore;
    QList<QByteArray> switchBefore;
    for (int k = 0; k < Cards; ++k) {
        // These two bytes per card are the reference for the checks after the close and after the
        // quit. The size checks matter because two failed, empty readings would later compare as
        // equal.
        heldBefore << AdapterTest::peek(m_folder, card(k), 0x02000000, 2);
        QCOMPARE(heldBefore.last().size(), 2);
        switchBefore << AdapterTest::peek(m_folder, card(k), CorrectionRegister, 1);
        QCOMPARE(switchBefore.last().size(), 1);
    }
    const QByteArray gammaBefore = heldBefore.first();
    check("the online design was sent to the rig");

    // The start dialog: a manual start, answered where it would be shown.
    int windowsOpened = 0;
    boxes.clear();
    // Answers the start dialog and lets other dialogs go with 1. It waits for the correction
    // window inside the answer, so the dialog's result tells whether the window really opened. It
    // is used again for the quit at the end, hence the captures by reference of locals that live
    // as long as the test.
    const auto manualStart = [&](const QString&, QDialog* dialog) {
        auto* start = qobject_cast<MultiBatchAdjustDialog*>(dialog);
        if (!start)
            return 1;
        start->slot_manualAdjustRadioButtonClicked();
        start->slot_oKButtonClicked();
        const bool opened = QTest::qWaitFor([job] { return job->window() && job->window()->isVisible(); }, Bound);
        windowsOpened += opened ? 1 : 0;
        return opened ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    boxes.answer(manualStart);
    // A pass that finds a window closes it before clicking. With none open at first, pass 0 only
    // opens one (windowsOpened 1), and pass 1 closes it and opens the next (windowsOpened 2).
    for (int entry = 0; entry < 2; ++entry) {
        if (job->window())
            job->window()->close();
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), Bound);
        // The exit pass of the first entry ends before the second starts.
        QTRY_VERIFY_WITH_TIMEOUT(!job->dialog()->holdsCapture(), Bound);
        QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(windowsOpened, 2);
    QVERIFY(job->window());
    int correctionWindows = 0;
    // topLevelWidgets also lists hidden windows, so a first correction window that was merely
    // hidden instead of destroyed would make this count 2.
    for (QWidget* w : QApplication::topLevelWidgets())
        correctionWindows += qobject_cast<MultiBatchAdjustMainWidget*>(w) ? 1 : 0;
    QCOMPARE(correctionWindows, 1);
    QVERIFY(!window->isVisible());
    MultiBatchAdjustMainWidget* correction = job->window();
    const QByteArray gammaNeutral = AdapterTest::peek(m_folder, card(0), 0x02000000, 1);
    QCOMPARE(gammaNeutral, QByteArray(1, char(10)));
    // Neutral is not what the cards held: the give-back at the close shows.
    for (int k = 0; k < Cards; ++k)
        QVERIFY(AdapterTest::peek(m_folder, card(k), 0x02000000, 2) != heldBefore.at(k));
    check("a manual start (entered twice) opens one correction window, hides the main window and sets the "
          "cards neutral");

    // Two batches with sample and apply areas and typed primaries.
    BatchModelManager* model = BatchModelManager::getInstance();
    const QList<CabinetInfo*> cabinets = job->runScreens().first()->cabinets;
    // Finds a cabinet by the number of its card, null when there is none. The cast gives the
    // lambda a single return type, since a bare nullptr would conflict with the pointer returned
    // in the loop.
    auto cabinetOf = [&cabinets](int k) {
        for (CabinetInfo* c : cabinets)
            if (c->getUnConnectID() == k)
                return c;
        return static_cast<CabinetInfo*>(nullptr);
    };
    // 0 and 11 are the ends of the card range, so this also shows that the run's first screen
    // covers the design from the first card to the last.
    QVERIFY(cabinetOf(0) && cabinetOf(11));
    const struct
    {
        const char* name;
        // Sample and apply card differ within a batch (0 and 2, 5 and 7). What the preview writes
        // and what Apply writes can therefore be read from separate cards.
        int sample;
        int apply;
        float redLum;
    } rows[] = {{"B1", 0, 2, 880.0f}, {"B2", 5, 7, 930.0f}};
    QMap<QString, SingleBatchData*> batches;
    // The test's batches in place of the new list's two.
    model->clearBatches();
    for (const auto& row : rows) {
        const QUuid uuid = QUuid::createUuid();
        model->addBatch(uuid);
        SingleBatchData* b = model->getBatchData(uuid);
        b->setBatchName(QString::fromLatin1(row.name));
        b->setIsDisplayScreen(true);
        // The sample area covers pixels 0 to 31 and the apply area 0 to 127 in both directions.
        // This is why sample cards are read at (5, 5) and apply cards at (60, 60).
        b->setListAreaInfo({area(cabinetOf(row.sample), QRect(0, 0, 32, 32))});
        b->setListApplyAreaInfo({area(cabinetOf(row.apply), QRect(0, 0, 128, 128))});
        auto* state = new BatchStateData;
        auto* red = GunMeasurementPrecision::createDefaultGunMeasurement(0);
        red->Lum = row.redLum;
        state->setGunMPrecision({red});
        b->setBatchSData({state});
        batches.insert(QString::fromLatin1(row.name), b);
    }
    // B2's primaries table holds its own measured red, apart from its state's.
    {
        auto* typed = GunMeasurementPrecision::createDefaultGunMeasurement(0);
        // 950 differs from the 930 in B2's state, so the table check after the file start can tell
        // which of the two reds was saved and shown.
        typed->Lum = 950.0f;
        typed->Cx = 0.685f;
        typed->Cy = 0.305f;
        batches.value(QStringLiteral("B2"))->setBatchGunCfg(typed);
    }
    model->setSelectedBatchUuid(batches.value(QStringLiteral("B1"))->getUuid());
    correction->batchList()->reloadBatchItems();
    // Chosen again after the list is rebuilt, so that the panel works on B1 whatever row the
    // rebuild selects. The stages up to Withdraw All read B1's cards.
    model->setSelectedBatchUuid(batches.value(QStringLiteral("B1"))->getUuid());
    check("two batches with sample and apply areas and typed primaries");

    MultiBatchCoefficientAdjustWidget* panel = correction->parameterPanel();
    panel->startCheckBox()->click();
    QVERIFY(waitForPanel(panel));
    QVERIFY(panel->startCheckBox()->isChecked());
    SingleBatchData* b1 = batches.value(QStringLiteral("B1"));
    SingleBatchData* b2 = batches.value(QStringLiteral("B2"));
    QCOMPARE(cardMatrix(0, 5, 5), b1->getResultBatchSettingCoef()->toValues());
    QCOMPARE(cardMatrix(5, 5, 5), b2->getResultBatchSettingCoef()->toValues());
    check("Start: each sample area holds its batch's result on the read original");

    RGBCoefficientAdjustWidget* rgb = panel->rgbPanel();
    // Moves the entry 50 below the value shown, then releases it as a user's hand would. The card
    // is read after the release and its upload have ended.
    rgb->entrySlider(1)->setValue(rgb->entrySpinBox(1)->value() - 50);
    rgb->releaseEntry(1);
    QVERIFY(waitForPanel(panel));
    const CoefValues original = b1->getOriginalCoef()->toValues();
    // The card is expected to hold the adjusted matrix relative to the original read at Start, not
    // the adjusted matrix itself. After Withdraw the same formula gets the original on both sides.
    QCOMPARE(cardMatrix(0, 5, 5), calcRelativeCoefMatrix(original, b1->getResultAdjustBatchCoef()->toValues()));
    panel->withdrawButton()->click();
    QVERIFY(waitForPanel(panel));
    QCOMPARE(cardMatrix(0, 5, 5), calcRelativeCoefMatrix(original, original));
    check("a slider release and Withdraw: the sample area holds the matrix relative to the read original");

    // The balance dialog: an RGB release reaches the card, Cancel gives it the opening matrix back.
    BalanceAdjustDialog* balance = panel->balanceDialog();
    // The same wait as waitForPanel, but on the balance dialog's own upload flag and wait window,
    // since the dialog uploads separately from the panel.
    auto balanceIdle = [balance] {
        return QTest::qWaitFor(
            [balance] { return !balance->isUploading() && !balance->processingWidget()->isVisible(); }, Bound);
    };
    QVERIFY(panel->balanceButton()->isEnabled());
    panel->balanceButton()->click();
    QVERIFY(balanceIdle());
    QVERIFY(balance->isVisible());
    RGBCoefficientAdjustWidget* balanceRgb = balance->rgbPanel();
    balanceRgb->entrySlider(1)->setValue(balanceRgb->entrySpinBox(1)->value() - 40);
    balanceRgb->releaseEntry(1);
    QVERIFY(balanceIdle());
    // The dialog keeps its trial in a separate matrix of B1. The card follows that one until
    // Cancel, after which it must match the original again.
    QCOMPARE(cardMatrix(0, 5, 5), calcRelativeCoefMatrix(original, b1->getBalanceRgbAdjustBatchCoef()->toValues()));
    balance->cancelStepButton()->click();
    QVERIFY(balanceIdle());
    QTRY_VERIFY_WITH_TIMEOUT(!balance->isVisible(), Bound);
    QCOMPARE(cardMatrix(0, 5, 5), calcRelativeCoefMatrix(original, original));
    check("the balance dialog: an RGB release on the card, Cancel puts the opening matrix back");

    // Card 2 at (60, 60) lies in B1's apply area. It is read before Apply because Withdraw All
    // must bring back exactly this matrix.
    const CoefValues applyBefore = cardMatrix(2, 60, 60);
    panel->applyButton()->click();
    QVERIFY(waitForPanel(panel));
    QVERIFY(b1->getIsApplied());
    QCOMPARE(cardMatrix(2, 60, 60), b1->getSendToScanner().toValues());
    panel->withdrawAllButton()->click();
    QVERIFY(waitForPanel(panel));
    QCOMPARE(cardMatrix(2, 60, 60), applyBefore);
    check("Apply writes the apply area; Withdraw All restores it");

    const QList<QToolButton*> types = correction->correctionButtons();
    // Indexed by the button's place, which is also the confirmed type. The bytes do not follow
    // that order: type 1 writes 0x03 and type 2 writes 0x01.
    const char bytes[3] = {'\x00', '\x03', '\x01'};
    for (int id = 0; id < 3; ++id) {
        types.at(id)->click();
        // The click only begins the change. The cards are read once the window has confirmed the
        // type.
        QTRY_COMPARE_WITH_TIMEOUT(correction->confirmedCorrectionType(), id, Bound);
        for (int k = 0; k < Cards; ++k)
            QCOMPARE(AdapterTest::peek(m_folder, card(k), CorrectionRegister, 1), QByteArray(1, bytes[id]));
    }
    check("the type buttons write 0x00, 0x03, 0x01 on every card");

    QTemporaryDir files;
    const QString lxy = files.filePath(QStringLiteral("run.lxy"));
    // Answers the save question here and the file selection of the file start later, both with the
    // same path. It refers to lxy, so the string and its temporary folder must outlive that start.
    ModalSeam::setFileAnswerer([&lxy](const ModalSeam::FileQuestion&) { return lxy; });
    boxes.clear();
    correction->saveButton()->click();
    QVERIFY(boxes.count(QStringLiteral("Save successful!")) == 1);
    // Kept beyond this check: the coefficients of the resumed batch are compared with this
    // separate reading of the file.
    std::unique_ptr<ColorGamutInfo> info(MultiBatchFileIO::loadLxyFile(lxy));
    QVERIFY(info);
    QCOMPARE(info->DicBatchName.values().size(), 2);
    check("the \".lxy\" saved reads back with both batches");

    boxes.clear();
    correction->solidButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(boxes.count(QStringLiteral("Solid success!")) == 1, Bound);
    for (int k = 0; k < Cards; ++k) {
        QCOMPARE(cardMatrix(k, 5, 5, RigStore::Flash), cardMatrix(k, 5, 5));
        // Equal matrices at one pixel say nothing about the rest of the card, so the number of
        // areas is compared too, including on cards that no batch touched.
        QCOMPARE(AdapterTest::peekAreas(m_folder, card(k), 5, 5, RigStore::Flash).areas.size(),
                 AdapterTest::peekAreas(m_folder, card(k), 5, 5).areas.size());
    }
    check("Solid makes flash equal RAM");

    // Close: the exit pass gives every card its own settings back.
    boxes.clear();
    correction->close();
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), Bound);
    QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_folder, card(0), 0x02000000, 2), gammaBefore, Bound);
    // The pass writes card by card: each in its turn.
    for (int k = 0; k < Cards; ++k)
        QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_folder, card(k), 0x02000000, 2).toHex(), heldBefore.at(k).toHex(),
                                  Bound);
    QCOMPARE(sendtest::monitorCommand(), monitorBefore);
    check("Close brings each card's own settings back and shows the main window; the monitoring command "
          "file is untouched");

    // A start from the saved file opens on a run that already holds the cards.
    QTRY_VERIFY_WITH_TIMEOUT(!job->dialog()->holdsCapture(), Bound);
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    bool fileStarted = false;
    // Turns null when the closed window is destroyed. The file start waits for that, so the window
    // it then finds in the job is the new one and not the old one on its way out.
    const QPointer<MultiBatchAdjustMainWidget> previous = correction;
    boxes.answer([&](const QString&, QDialog* dialog) {
        auto* start = qobject_cast<MultiBatchAdjustDialog*>(dialog);
        if (!start)
            return 1;
        // The radio button is found by its object name. If that name changes, the answer rejects
        // the dialog and fileStarted stays false.
        auto* fromFile = start->findChild<QRadioButton*>(QStringLiteral("ApplyFileAdjustRadioButton"));
        if (!fromFile)
            return int(QDialog::Rejected);
        fromFile->click();
        start->slot_fileSelectBtnclicked();
        start->slot_oKButtonClicked();
        fileStarted = QTest::qWaitFor(
            [job, &previous] { return !previous && job->window() && job->window()->isVisible(); }, Bound);
        return fileStarted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(fileStarted);
    QCOMPARE(model->getOpreType(), int(BatchModelManager::ResumedAdjustment));
    QCOMPARE(model->batchCount(), 2);
    MultiBatchCoefficientAdjustWidget* running = job->window()->parameterPanel();
    // Running mode means that Start is checked and locked, saving is off and Solid remains
    // available.
    QVERIFY(running->startCheckBox()->isChecked());
    QVERIFY(!running->startCheckBox()->isEnabled());
    QVERIFY(!job->window()->saveButton()->isEnabled());
    QVERIFY(job->window()->solidButton()->isEnabled());
    check("a file start from the saved \".lxy\" opens the window in running mode");
    // The start switched correction off on every card.
    for (int k = 0; k < Cards; ++k)
        QCOMPARE(AdapterTest::peek(m_folder, card(k), CorrectionRegister, 1), QByteArray(1, '\0'));

    // The run as saved: its coefficients, its sample area, and an apply
    // area added on the page to apply it.
    SingleBatchData* resumed = nullptr;
    // The batch is looked up by name in the model as the file start filled it; b1 and b2 were
    // taken from the run before it and are not used from here on.
    for (const QString& uuid : model->getBatchUuidList())
        if (model->getBatchData(uuid)->getBatchName() == QLatin1String("B1"))
            resumed = model->getBatchData(uuid);
    QVERIFY(resumed);
    QCOMPARE(resumed->getResultAdjustBatchCoef()->toValues(),
             info->ExtendCoefResult.value(resumed->getBatchIndex())->toValues());
    model->setSelectedBatchUuid(resumed->getUuid());
    MultiBatchViewContentWidget* page = job->window()->viewWidget()->pages().first();
    MultiBatchGraphicsItem* target = nullptr;
    // Card 3 is neither a sample nor an apply card of the two batches, so an area found there
    // after Apply comes from this step.
    for (MultiBatchGraphicsItem* item : page->screenScene()->batchItems())
        if (item->getCabinetInfo() && item->getCabinetInfo()->getUnConnectID() == 3)
            target = item;
    QVERIFY(target && !page->screenScene()->views().isEmpty());
    QGraphicsView* view = page->screenScene()->views().first();
    // The item is scrolled into view first, because the click goes to a point of the viewport and
    // would miss an item outside it.
    view->ensureVisible(target);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(target->sceneBoundingRect().center()));
    QPushButton* addApply = page->areaButtons().at(2);
    QTRY_VERIFY2(addApply->isVisible() && addApply->isEnabled(),
                 qPrintable(QStringLiteral("visible %1 enabled %2 selected %3")
                                .arg(addApply->isVisible())
                                .arg(addApply->isEnabled())
                                .arg(page->screenScene()->selectedItems().size())));
    QTest::mouseClick(addApply, Qt::LeftButton);
    // Exactly one area after the click shows that the resumed batch had none of its own, so Apply
    // writes just the area on card 3.
    QCOMPARE(resumed->getListApplyAreaInfo().size(), 1);
    const int areasBefore = AdapterTest::peekAreas(m_folder, card(3), 60, 60).areas.size();
    QVERIFY(running->applyButton()->isEnabled());
    running->applyButton()->click();
    QVERIFY(waitForPanel(running));
    QVERIFY(resumed->getIsApplied());
    QCOMPARE(cardMatrix(3, 60, 60), resumed->getSendToScanner().toValues());
    const AdapterTest::CardAreas applied = AdapterTest::peekAreas(m_folder, card(3), 60, 60);
    QCOMPARE(applied.areas.size(), areasBefore + 1);
    // The click selected a whole cabinet, so the added area spans its full 128 x 128 pixels, and
    // it is expected as the last entry on the card.
    QCOMPARE(applied.areas.last().rect, QRect(0, 0, 128, 128));
    check("the run from the file holds the saved coefficients; an apply area added on the page, Apply writes it");
    // Batch 2 chosen in the list shows the primaries its table held at the save.
    BatchItemWidget* second = nullptr;
    for (BatchItemWidget* row : job->window()->batchList()->rows())
        if (row->batchName() == QLatin1String("B2"))
            second = row;
    QVERIFY(second);
    QTest::mouseClick(second, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(model->getBatchData(model->getSelectedBatchUuid())->getBatchName(), QStringLiteral("B2"),
                              Bound);
    QTableWidget* primaries = job->window()->viewWidget()->originalValueWidget()->table();
    // Row 0 is red, with luminance and the two coordinates in columns 1 to 3, shown with three
    // decimals: 950.0f reads "950.000". The 930 of the batch's state would fail here.
    QTRY_COMPARE_WITH_TIMEOUT(
        QStringList({primaries->item(0, 1)->text(), primaries->item(0, 2)->text(), primaries->item(0, 3)->text()}),
        QStringList({QStringLiteral("950.000"), QStringLiteral("0.685"), QStringLiteral("0.305")}), Bound);
    // Row 1 is green. The test handed setBatchGunCfg a red alone, so this value was not typed by
    // the test.
    QCOMPARE(primaries->item(1, 1)->text(), QStringLiteral("1800.000"));
    check("batch 2 of the file start shows its saved red 950/0.685/0.305 and its green 1800");
    QTest::mouseClick(job->window()->getTitleBar()->titleButton(Kv::Widgets::TitleBar::CloseButton), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), Bound);
    QTRY_VERIFY_WITH_TIMEOUT(!job->dialog()->holdsCapture(), Bound);
    for (int k = 0; k < Cards; ++k)
        QCOMPARE(AdapterTest::peek(m_folder, card(k), CorrectionRegister, 1).toHex(), switchBefore.at(k).toHex());
    check("the title bar's close gives every card the correction switch it had before the start");
    // Takes out the answerer that refers to the local lxy, which ends with this function.
    ModalSeam::setFileAnswerer({});

    // The program's quit with the window open: when the quit's handling
    // returns, every card has its own settings back.
    QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
    boxes.answer(manualStart);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(job->window() && job->window()->isVisible(), Bound);
    QCOMPARE(AdapterTest::peek(m_folder, card(0), 0x02000000, 1), QByteArray(1, char(10)));
    // Raises the quit signal with a direct call: the connected handlers run before invokeMethod
    // returns, while the application itself goes on. That is why the cards are compared below at
    // once, without a wait.
    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    QVERIFY(!job->dialog()->holdsCapture());
    for (int k = 0; k < Cards; ++k) {
        QCOMPARE(AdapterTest::peek(m_folder, card(k), 0x02000000, 2).toHex(), heldBefore.at(k).toHex());
        QCOMPARE(AdapterTest::peek(m_folder, card(k), CorrectionRegister, 1).toHex(), switchBefore.at(k).toHex());
    }
    check("the program's quit closes the window and waits until every card has its settings back");
}

// Builds the application object and runs the slots. The moc file is included below because the
// Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestEndToEndMultiBatch)
#include "tst_e2e_multibatch.moc"
