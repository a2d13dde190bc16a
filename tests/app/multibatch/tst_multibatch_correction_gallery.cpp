// Screenshots of the correction window for eyes, with the Chinese texts and
// in English: the window at the start of a run and in running mode, the
// parameter panel in RGB, HSI and colour temperature mode, the balance
// dialog's steps and its guided run's question, and the three refusals of
// the hardware screen check.
#include "fixtures/ProxySettle.h"

#include "fixtures/GallerySupport.h"
#include "fixtures/RecordingRigProxy.h"

#include "BalanceAdjustDialog.h"
#include "BatchItemWidget.h"

#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "CoefAdjuestCmd.h"
#include "GunMeasurementPrecision.h"
#include "MultiBatchAdjustMainWidget.h"
#include "MultiBatchCoefficientAdjustWidget.h"
#include "MultiBatchController.h"
#include "MultiBatchInfoListWidget.h"
#include "MultiBatchJob.h"
#include "MultiBatchPreviewSettings.h"
#include "MultiBatchPushButton.h"
#include "MultiBatchScreenPreviewerWidget.h"
#include "MultiBatchScreenStore.h"
#include "PacedWait.h"
#include "ProcessingWidget.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SingleBatchData.h"
#include "StyleHelper.h"
#include "WhiteCoefficientAdjustWidget.h"
#include "fixtures/MultiBatchRigFixture.h"

#include "CabinetInfo.h"
#include "CheckBoxEx.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "LinkSettings.h"
#include "ModalSeam.h"
#include "Rig.h"
#include "ScreenDataInEditZone.h"

#include <QApplication>
#include <QCheckBox>
#include <QSlider>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using namespace MultiBatchRigFixture;

// Builds one heap record for a rectangle on a receiving card of 128 x 64 pixels, screen S1, first
// port. rect is in the card's own pixels and cardX is the card's left edge on the screen: cardX
// 128 with a rect at (0,0) gives the screen position (128,0). No vertical card offset is added.
ScanBoardSelectedAreaInfo* area(const QString& port, int card, const QRect& rect, int cardX)
{
    auto* a = new ScanBoardSelectedAreaInfo;
    ScanBoardRegionInfo* region = a->getScanBoardInfo();
    region->setPortName(port);
    region->setSenderIndex(0);
    region->setPortIndex(0);
    region->setConnectIndex(card);
    region->setWidth(128);
    region->setHeight(64);
    region->setScreenName(QStringLiteral("S1"));
    a->SelectedRectInSB = {rect};
    a->SelectedSbPosInScreen = QPoint(cardX + rect.x(), rect.y());
    return a;
}

// The layouts and repaints a change posted, done before a picture.
void flushPosted()
{
    // Posted events go out first, then one round of the event loop handles what they caused, such
    // as the repaints a new layout asks for.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
} // namespace

// Qt Test runs init() and cleanup() around each language row, so every row starts with a new rig
// proxy and an empty batch model. The singletons the windows use outlive a row, which is why
// cleanup() undoes by hand what init() and shots() set on them.
class TestMultiBatchCorrectionGallery : public QObject
{
    Q_OBJECT

private slots:
    // Set once on the application before any window exists, so each window built later is styled
    // from its first layout.
    void initTestCase() { qApp->setStyleSheet(StyleHelper::readStyleFile(":/qss/global_style.css")); }
    void init();
    void cleanup();
    void shots_data() { gallery::addLanguageRows(); }
    void shots();

private:
    // Grabs the widget and writes it as name_suffix.png, then fails on a picture of 8 or fewer
    // distinct colours, which catches a widget grabbed before it painted. A failed check here
    // returns from save() alone: it is recorded, and the caller goes on with the next picture.
    void save(QWidget* widget, const QString& name)
    {
        const QPixmap shot = widget->grab();
        const QString file =
            gallery::path(QStringLiteral("multibatch"), name + QLatin1Char('_') + m_suffix + QStringLiteral(".png"));
        QVERIFY2(shot.save(file), qPrintable(file));
        QVERIFY2(gallery::distinctColours(shot) > 8, qPrintable(file + ": nearly flat picture"));
    }
    void buildScreenAndBatches(MultiBatchAdjustMainWidget& window);

    // Owned here, while the controller and the command singleton hold the bare pointer. They must
    // be given nullptr before this is reset.
    std::unique_ptr<RecordingRigProxy> m_proxy;
    // The test owns these screens and their cabinets. Windows receive the address of the list
    // itself, so it must not go away or hold deleted entries while a window is open.
    QList<ScreenDataInEditZone*> m_screens;
    gallery::Language m_language;
    QString m_suffix;
};

void TestMultiBatchCorrectionGallery::init()
{
    // Painting under the X server may hold the event loop: no short link time-outs here.
    LinkSettings::setTimeoutFloorMs(2000);
    m_proxy = std::make_unique<RecordingRigProxy>();
    QVERIFY(m_proxy->rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    // Both singletons get the same proxy, so the window's traffic and the coefficient commands end
    // up at one rig, and settling that one proxy covers both.
    MultiBatchController::getInstance()->setServerProxy(m_proxy.get());
    CoefAdjuestCmd::getInstance()->setServerProxy(m_proxy.get());
    // The cards' waits run at once; an upload's poll rounds take 2 ms, so
    // that the rig's answers come in between them.
    PacedWait::setHandler([](int ms, QObject* context, std::function<void()> then) {
        // A wait of 0 ms stays 0 and one of 500 ms becomes 2. The context object is passed on so
        // that a step whose owner is destroyed in the meantime does not run.
        QTimer::singleShot(qMin(ms, 2), context, std::move(then));
    });
}

void TestMultiBatchCorrectionGallery::cleanup()
{
    // The windows are locals of shots() and are gone by now, also after a check that returned
    // early, so nothing reads the screens any more.
    for (ScreenDataInEditZone* s : qAsConst(m_screens)) {
        qDeleteAll(s->cabinets);
        delete s;
    }
    m_screens.clear();
    // The answerers capture this and locals of shots(). If a failed check left one installed, a
    // later dialog would call into a stack frame that no longer exists.
    ModalSeam::setDialogAnswerer({});
    PacedWait::setHandler({});
    BatchModelManager::getInstance()->clearBatches();
    BatchModelManager::getInstance()->setOpreType(0);
    // Detached before the proxy is destroyed further down, or the singletons would keep a dangling
    // pointer into the next row.
    MultiBatchController::getInstance()->setServerProxy(nullptr);
    CoefAdjuestCmd::getInstance()->setServerProxy(nullptr);
    m_proxy->Terminate();
    // Objects handed to deleteLater() are destroyed now, while the proxy still exists, instead of
    // at some later event loop round when their destructors could no longer reach it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_proxy.reset();
    LinkSettings::reset();
}

// Gives the window one screen of eight cabinets and fills the shared model with two batches. Both
// the screen list and the model outlive the window passed in, which shots() relies on for its
// second window.
void TestMultiBatchCorrectionGallery::buildScreenAndBatches(MultiBatchAdjustMainWidget& window)
{
    auto* screen = new ScreenDataInEditZone;
    screen->uuid = QUuid::createUuid();
    // Cabinets run row by row in a grid of four columns and two rows, all on one port. Cabinet 5
    // has column 5 % 4 = 1 and row 5 / 4 = 1, so it stands at (128,64).
    for (int i = 0; i < 8; ++i) {
        auto* c = new CabinetInfo(nullptr);
        DeviceBaseInfo device(0x0101, PortA, 0, true, 4);
        c->setDeviceinfo(&device);
        c->setUnPortID(0);
        c->setUnConnectID(static_cast<unsigned short>(i));
        c->setScreenName(QStringLiteral("S1"));
        c->setWidth(128);
        c->setHeight(64);
        c->setPositionX((i % 4) * 128);
        c->setPositionY((i / 4) * 64);
        screen->cabinets << c;
    }
    m_screens << screen;
    window.loadScreens(&m_screens);
    BatchModelManager* model = BatchModelManager::getInstance();
    model->clearBatches();
    // Nine coefficients per batch. Positions 0, 4 and 8 carry the large values, 1883, 1850 and
    // 1790 for the first batch, and the others stay at 60 or below.
    const int coefs[2][9] = {{1883, 40, 12, 20, 1850, 30, 8, 25, 1790}, {1800, 60, 0, 10, 1900, 20, 0, 15, 1700}};
    for (int b = 0; b < 2; ++b) {
        const QUuid uuid = QUuid::createUuid();
        // The model creates the record for the new identity, and the code then fetches it to fill
        // it in. The pointer belongs to the model.
        model->addBatch(uuid);
        SingleBatchData* batch = model->getBatchData(uuid);
        batch->setBatchName(b == 0 ? QStringLiteral("Sample Batches1") : QStringLiteral("Sample Batches2"));
        batch->setIsDisplayScreen(true);
        // Batch 0 samples card 0 and applies to card 1; batch 1 samples card 4 and applies to card
        // 5. Cards 0 and 4 both start a row, so the sample's x works out as 0 for either batch,
        // and the neighbour's as 128.
        batch->setListAreaInfo({area(PortA, b * 4, QRect(0, 0, 64, 32), (b * 4 % 4) * 128)});
        batch->setListApplyAreaInfo({area(PortA, b * 4 + 1, QRect(0, 0, 128, 64), 128)});
        auto* state = new BatchStateData;
        state->setGunMPrecision({GunMeasurementPrecision::createDefaultGunMeasurement(0)});
        batch->setBatchSData({state});
        CoefValues c;
        for (int i = 0; i < 9; ++i)
            c[i] = coefs[b][i];
        // The adjusted and the stored result start out equal, while the original stays at
        // identity, so the batches look already corrected but without an unsaved difference
        // between the two results.
        batch->getResultAdjustBatchCoef()->setValues(c);
        batch->getResultBatchSettingCoef()->setValues(c);
        batch->getOriginalCoef()->setValues(CoefValues::identity());
        if (b == 0)
            model->setSelectedBatchUuid(uuid);
    }
    // The batches were added after the window loaded its screens, so the list has to be rebuilt
    // from the model to show them.
    window.batchList()->reloadBatchItems();
}

void TestMultiBatchCorrectionGallery::shots()
{
    QFETCH(QString, language);
    m_suffix = gallery::suffixOf(language);
    // These windows' source texts are English: Chinese comes from its file.
    QVERIFY(m_language.install(language.isEmpty() ? QStringLiteral("zh_CN") : language));

    {
        BatchModelManager::getInstance()->setOpreType(0);
        MultiBatchAdjustMainWidget window;
        window.retranslateUi();
        buildScreenAndBatches(window);
        window.setAdjustMode(true);
        window.resize(1366, 765);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (auto* previewer : window.previewers())
            previewer->hide();
        flushPosted();
        save(&window, QStringLiteral("correction_window"));

        // A run as the panel shows it once the cards answered.
        MultiBatchCoefficientAdjustWidget* panel = window.parameterPanel();
        // What the panel sent the cards is done: its pictures as the answers
        // left it, and a button that takes a click.
        auto idle = [this, panel] {
            // The panel is waited for first, since while it uploads it can still send more. Then
            // the proxy has to come to rest, and last the posted repaints run. A failed check
            // leaves this lambda, not shots().
            QVERIFY(QTest::qWaitFor(
                [panel] { return !panel->isUploading() && !panel->processingWidget()->isVisible(); }, Bound));
            QVERIFY(ProxySettle::settle(m_proxy.get(), Bound));
            flushPosted();
        };
        // setChecked() emits no clicked(), unlike click(). The calls that follow bring the panel
        // into its running state directly, without the start sequence a user's click would begin.
        panel->startCheckBox()->setChecked(true);
        panel->setAllAdjustControlsDisabled(false);
        panel->initCoefLimits();
        panel->updateAdjustMode();
        idle();
        save(panel, QStringLiteral("correction_panel_rgb"));
        panel->hsiRadio()->click();
        idle();
        save(panel, QStringLiteral("correction_panel_hsi"));
        // Back to RGB first, so that the temperature mode is entered from RGB and not from HSI.
        panel->rgbRadio()->click();
        panel->slot_toTempAdjustBtnClicked();
        idle();
        save(panel, QStringLiteral("correction_panel_temperature"));
        panel->slot_toParamAdjustBtnClicked();
        idle();

        // The balance dialog, step by step, over the rig.
        BalanceAdjustDialog* balance = panel->balanceDialog();
        QStringList boxes;
        // Answers any box with 1 and keeps its label texts. The balance steps are expected to
        // raise none, so a text found in boxes at the end fails the test and shows which box came
        // up.
        auto others = [&boxes](QDialog* box) {
            QStringList texts;
            for (const QLabel* label : box->findChildren<QLabel*>())
                texts << label->text();
            boxes << texts.join(QLatin1Char('|'));
            return 1;
        };
        ModalSeam::setDialogAnswerer(others);
        auto settle = [this, balance] {
            QVERIFY(QTest::qWaitFor(
                [balance] { return !balance->isUploading() && !balance->processingWidget()->isVisible(); }, Bound));
            QVERIFY(ProxySettle::settle(m_proxy.get(), Bound));
            flushPosted();
        };
        // The batch whose sample card the rig has.
        BatchModelManager* model = BatchModelManager::getInstance();
        // The identities are random in each run, so the batch is found by its name.
        for (const QString& uuid : model->getBatchUuidList())
            if (model->getBatchData(uuid)->getBatchName() == QLatin1String("Sample Batches1"))
                model->setSelectedBatchUuid(QUuid(uuid));
        panel->balanceButton()->click();
        QVERIFY(QTest::qWaitForWindowExposed(balance, Bound));
        settle();
        save(balance, QStringLiteral("balance_step_rgb"));
        balance->nextButton()->click();
        WhiteCoefficientAdjustWidget* white = balance->whitePanel();
        // Moving the slider in code emits no sliderReleased(), so the release slot is called by
        // hand to have the new value taken up.
        white->rowSlider(0)->setValue(white->rowSpinBox(0)->value() - 9);
        white->slot_RBrightnessSliderReleased();
        settle();
        save(balance, QStringLiteral("balance_step_white"));
        balance->nextButton()->click();
        settle();
        save(balance, QStringLiteral("balance_step_match_automatic"));
        balance->autoBalanceCheckBox()->click();
        flushPosted();
        save(balance, QStringLiteral("balance_step_match_manual"));
        balance->autoBalanceCheckBox()->click();
        // Takes the picture of the guided run's question while it is up and answers 0, unlike the
        // 1 the other boxes get. QVERIFY cannot be used here because it returns no value from a
        // lambda that must return int, hence the warning.
        ModalSeam::setDialogAnswerer([this](QDialog* box) {
            box->show();
            if (!QTest::qWaitForWindowExposed(box))
                qWarning("question not exposed");
            flushPosted();
            save(box, QStringLiteral("balance_question"));
            return 0;
        });
        balance->enableBalanceButton()->click();
        // The collector goes back in before settling, so a box raised by the work that follows the
        // question is still recorded.
        ModalSeam::setDialogAnswerer(others);
        settle();
        balance->cancelStepButton()->click();
        settle();
        ModalSeam::setDialogAnswerer({});
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n'))));
        QVERIFY(!balance->isVisible());
        window.slot_cancelStatusBar();
        save(&window, QStringLiteral("correction_window_adjusting"));
        for (auto* previewer : window.previewers())
            previewer->hide();
    }
    {
        // Opened on a run that already holds the cards.
        // As the start dialog leaves it: the file's batches in the model, then the window.
        for (ScreenDataInEditZone* s : qAsConst(m_screens)) {
            qDeleteAll(s->cabinets);
            delete s;
        }
        // The first window was destroyed with its block. The list is emptied so that
        // buildScreenAndBatches() appends to a list without the deleted screens.
        m_screens.clear();
        BatchModelManager::getInstance()->clearBatches();
        BatchModelManager::getInstance()->setOpreType(BatchModelManager::ResumedAdjustment);
        {
            // Serves just as the argument of buildScreenAndBatches(). It closes at the end of this
            // block, while the screens and the batches it helped to set up remain for the real
            // window.
            MultiBatchAdjustMainWidget scratch;
            buildScreenAndBatches(scratch);
        }
        // Set again after the scratch window is gone, so the window below opens in this mode
        // whatever the scratch window left behind.
        BatchModelManager::getInstance()->setOpreType(BatchModelManager::ResumedAdjustment);
        MultiBatchAdjustMainWidget window;
        window.retranslateUi();
        window.loadScreens(&m_screens);
        window.setAdjustMode(false);
        window.resize(1366, 765);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The list shows its first row selected once it is rebuilt.
        QTRY_VERIFY_WITH_TIMEOUT(
            !window.batchList()->rows().isEmpty() && window.batchList()->rows().first()->isSelected(), Bound);
        for (auto* previewer : window.previewers())
            previewer->hide();
        flushPosted();
        save(&window, QStringLiteral("correction_window_running"));
    }

    // The hardware screen check's refusals.
    const MultiBatchJob::Refusal refusals[] = {MultiBatchJob::Refusal::NoOnlineDevice,
                                               MultiBatchJob::Refusal::NoHardwareScreens,
                                               MultiBatchJob::Refusal::NoCabinets};
    // Numbers the pictures in the order of the array, so 1 is the missing device and 3 the missing
    // cabinets. It is captured by value in each answerer.
    int n = 0;
    for (MultiBatchJob::Refusal refusal : refusals) {
        ++n;
        ModalSeam::setDialogAnswerer([this, n](QDialog* dialog) {
            dialog->show();
            if (!QTest::qWaitForWindowExposed(dialog))
                qWarning("refusal box not exposed");
            flushPosted();
            save(dialog, QStringLiteral("hardware_check_refusal%1").arg(n));
            return 1;
        });
        // The answerer must be installed before this call, which hands the box to it. The button
        // reads OK for a missing device and Close for the other two refusals.
        CustomMegBox::informationMessageBox(nullptr, QCoreApplication::translate("MainWindow", "提示"),
                                            MultiBatchJob::refusalText(refusal),
                                            refusal == MultiBatchJob::Refusal::NoOnlineDevice
                                                ? QCoreApplication::translate("MainWindow", "确定")
                                                : QCoreApplication::translate("MainWindow", "关闭"));
    }
}

QTEST_MAIN(TestMultiBatchCorrectionGallery)
#include "tst_multibatch_correction_gallery.moc"
