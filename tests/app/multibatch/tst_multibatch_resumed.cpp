// A run resumed from a saved ".lxy" against the simulated rig, as the
// operator runs it: the start dialog in file mode with the file chosen, the
// correction window opened on the run, a cabinet clicked on the screen page
// and added as an application area, Apply. The apply card already holds
// the batch (what an earlier apply left there, a unit off per element, or
// exactly), or another matrix; it ends holding the batch's. A screen that
// holds some cards of its outputs only is run and closed: the other cards
// end as they began. The rig's whole state is held against what each step
// may change.

#include "fixtures/ProxySettle.h"

#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "CoefAdjuestCmd.h"
#include "ColorGamutInfo.h"
#include "GunMeasurementPrecision.h"
#include "MultiBatchAdjustDialog.h"
#include "MultiBatchAdjustMainWidget.h"
#include "MultiBatchCoefficientAdjustWidget.h"
#include "MultiBatchController.h"
#include "MultiBatchFileIO.h"
#include "MultiBatchGraphicsItem.h"
#include "MultiBatchGraphicsScene.h"
#include "MultiBatchGraphicsView.h"
#include "MultiBatchPushButton.h"
#include "MultiBatchScreenStore.h"
#include "MultiBatchViewContentWidget.h"
#include "MultiBatchViewWidget.h"
#include "PacedWait.h"
#include "ProcessingWidget.h"
#include "SingleBatchData.h"

#include "AreaCoefRecord.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "LinkSettings.h"
#include "ModalSeam.h"
#include "Rig.h"
#include "RigCoefficientAreas.h"
#include "ScreenDataInEditZone.h"
#include "fixtures/MultiBatchRigFixture.h"
#include "fixtures/RecordingRigProxy.h"
#include "fixtures/RigStateDiff.h"
#include "kvwidgets/TitleBar.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(CoefValues)

namespace {

using namespace MultiBatchRigFixture;

constexpr int CardWidth = 128;
constexpr int CardHeight = 64;
const QList<CardPlace> AllCards{{PortA, 0, 0}, {PortA, 0, 1}, {PortA, 0, 2},
                                {PortA, 1, 0}, {PortB, 0, 0}, {PortB, 0, 1}};
// The batch samples card 0 and is applied to card 2.
constexpr int SampleCard = 0;
constexpr int ApplyCard = 2;

CoefValues coefs(std::initializer_list<int> v)
{
    CoefValues c;
    int i = 0;
    for (int x : v)
        c[i++] = x;
    return c;
}

// The batch's result as the file keeps it.
const CoefValues Result = coefs({1900, 30, 0, 0, 1950, 0, 0, 0, 1800});

QByteArray cardWords(const CoefValues& fields)
{
    QVector<quint16> card;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            card << quint16(fields[col * 3 + row]);
    return words(card);
}

CoefValues cardMatrix(const Rig& rig, const CardPlace& place, int x, int y)
{
    QList<int> card;
    for (quint16 v : RigCoefficientAreas::matrixAt(rig, place.target(), x, y))
        card << v;
    return AreaCoefRecord::cardToFieldOrder(card);
}

QString text(const CoefValues& c)
{
    QStringList parts;
    for (int i = 0; i < 9; ++i)
        parts << QString::number(c[i]);
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestMultiBatchResumed : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void applyToCabinetsHoldingTheBatch_data();
    void applyToCabinetsHoldingTheBatch();
    void runOnSomeCardsOfTheirOutputs();

private:
    Rig* rig() const { return m_proxy->rig(); }
    void buildScreen(const QList<int>& cards);
    QPushButton* addApplyButton(MultiBatchViewContentWidget* page) const;
    QString writeFile();
    bool startFromFile(const QString& path);
    bool clickCabinet(MultiBatchViewContentWidget* page, int x);

    std::unique_ptr<RecordingRigProxy> m_proxy;
    QList<ScreenDataInEditZone*> m_screens;
    QWidget m_main;
    std::unique_ptr<MultiBatchAdjustDialog> m_dialog;
    std::unique_ptr<MultiBatchAdjustMainWidget> m_window;
    QTemporaryDir m_dir;
    QStringList m_boxes;
    QString m_fileAnswer;
};

void TestMultiBatchResumed::init()
{
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RecordingRigProxy>();
    QVERIFY(rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    PacedWait::setHandler(
        [](int, QObject* context, std::function<void()> then) { QTimer::singleShot(0, context, std::move(then)); });
    MultiBatchController::getInstance()->setServerProxy(m_proxy.get());
    CoefAdjuestCmd::getInstance()->setServerProxy(m_proxy.get());
    BatchModelManager::getInstance()->clearBatches();
    m_boxes.clear();
    ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        m_boxes << texts.join(QLatin1Char('|'));
        return 1;
    });
    ModalSeam::setFileAnswerer([this](const ModalSeam::FileQuestion&) { return m_fileAnswer; });
    buildScreen({0, 1, 2, 3, 4, 5});
}

// One screen of the given cards of AllCards, side by side in that order.
void TestMultiBatchResumed::buildScreen(const QList<int>& cards)
{
    for (ScreenDataInEditZone* s : qAsConst(m_screens)) {
        qDeleteAll(s->cabinets);
        delete s;
    }
    m_screens.clear();
    auto* screen = new ScreenDataInEditZone;
    screen->uuid = QUuid::createUuid();
    for (int i = 0; i < cards.size(); ++i) {
        const CardPlace& place = AllCards.at(cards.at(i));
        auto* c = new CabinetInfo(nullptr);
        DeviceBaseInfo device(place.port == PortA ? 0x0101 : 0x0102, place.port, 0, true, 4);
        c->setDeviceinfo(&device);
        c->setUnPortID(static_cast<signed char>(place.output));
        c->setUnConnectID(static_cast<unsigned short>(place.card));
        c->setScreenName(QStringLiteral("S1"));
        c->setWidth(CardWidth);
        c->setHeight(CardHeight);
        c->setPositionX(i * CardWidth);
        c->setPositionY(0);
        screen->cabinets << c;
    }
    m_screens << screen;
}

QPushButton* TestMultiBatchResumed::addApplyButton(MultiBatchViewContentWidget* page) const
{
    for (QPushButton* button : page->findChildren<QPushButton*>())
        if (button->text() == MultiBatchViewContentWidget::tr("添加应用区域"))
            return button;
    return nullptr;
}

void TestMultiBatchResumed::cleanup()
{
    m_window.reset();
    m_dialog.reset();
    for (ScreenDataInEditZone* s : qAsConst(m_screens)) {
        qDeleteAll(s->cabinets);
        delete s;
    }
    m_screens.clear();
    ModalSeam::setDialogAnswerer({});
    ModalSeam::setFileAnswerer({});
    PacedWait::setHandler({});
    MultiBatchController::getInstance()->setServerProxy(nullptr);
    CoefAdjuestCmd::getInstance()->setServerProxy(nullptr);
    BatchModelManager::getInstance()->clearBatches();
    BatchModelManager::getInstance()->setOpreType(0);
    MultiBatchScreenStore::releaseInstance();
    m_proxy->Terminate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_proxy.reset();
    LinkSettings::reset();
}

// One batch, sampled on the first cabinet, with its result.
QString TestMultiBatchResumed::writeFile()
{
    ColorGamutInfo info;
    auto* coef = new BatchCoefficient;
    coef->setValues(Result);
    info.ExtendCoefResult.insert(0, coef);
    info.DicBatchName.insert(0, QStringLiteral("B1"));
    auto* state = new BatchStateData;
    state->GunMPrecision.append(GunMeasurementPrecision::createDefaultGunMeasurement(0));
    state->StartX = SampleCard * CardWidth;
    state->StartY = 0;
    state->SelectWidth = CardWidth;
    state->SelectHeight = CardHeight;
    info.BatchSData.insert(0, state);
    const QString path = m_dir.filePath(QStringLiteral("run.lxy"));
    return MultiBatchFileIO::saveLxyFile(path, info) ? path : QString();
}

// The start dialog in file mode, the file chosen, OK; then the correction
// window on the run, as the main window's job opens it.
bool TestMultiBatchResumed::startFromFile(const QString& path)
{
    m_dialog = std::make_unique<MultiBatchAdjustDialog>(&m_main);
    m_dialog->setServerProxy(m_proxy.get());
    m_dialog->setScreenCabinets(&m_screens);
    QTest::mouseClick(m_dialog->findChild<QRadioButton*>(QStringLiteral("ApplyFileAdjustRadioButton")), Qt::LeftButton);
    m_fileAnswer = path;
    QTest::mouseClick(m_dialog->findChild<QToolButton*>(QStringLiteral("FileSelectToolButton")), Qt::LeftButton);
    QSignalSpy started(m_dialog.get(), &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
    QTest::mouseClick(m_dialog->okButton(), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return started.count() > 0 || !m_boxes.isEmpty(); }, Bound) || started.isEmpty())
        return false;
    m_window = std::make_unique<MultiBatchAdjustMainWidget>();
    m_window->setServerProxy(m_proxy.get());
    m_window->loadScreens(&m_screens);
    m_window->show();
    m_window->setAdjustMode(started.first().at(0).toInt() == 0);
    return QTest::qWaitForWindowExposed(m_window.get());
}

// A click on the cabinet at screen x in the page's view.
bool TestMultiBatchResumed::clickCabinet(MultiBatchViewContentWidget* page, int x)
{
    for (MultiBatchGraphicsItem* item : page->screenScene()->batchItems()) {
        if (!item->getCabinetInfo() || item->getCabinetInfo()->getPositionX() != x)
            continue;
        const QPoint at = page->screenView()->mapFromScene(item->sceneBoundingRect().center());
        QTest::mouseClick(page->screenView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return item->isSelected();
    }
    return false;
}

void TestMultiBatchResumed::applyToCabinetsHoldingTheBatch_data()
{
    QTest::addColumn<CoefValues>("held");
    // The run writes the cards the batch's matrix as the file keeps it,
    // whatever they hold: the same values where they hold it already.
    QTest::newRow("holds the batch, a unit off") << coefs({1899, 30, 0, 0, 1949, 0, 0, 0, 1799});
    QTest::newRow("holds the batch exactly") << Result;
    QTest::newRow("holds another matrix") << coefs({1000, 0, 0, 0, 1000, 0, 0, 0, 1000});
}

void TestMultiBatchResumed::applyToCabinetsHoldingTheBatch()
{
    QFETCH(CoefValues, held);
    const CardPlace applyCard = AllCards.at(ApplyCard);
    // In flash: the start reloads every card's RAM from it.
    QVERIFY(rig()->poke(applyCard.target(), RigCoefficientAreas::BaseAt, cardWords(held), RigStore::Flash));
    const QString path = writeFile();
    QVERIFY(!path.isEmpty());
    QVERIFY(startFromFile(path));
    QCOMPARE(m_boxes, QStringList());
    QCOMPARE(cardMatrix(*rig(), applyCard, 60, 30), held);

    BatchModelManager* model = BatchModelManager::getInstance();
    QCOMPARE(model->getOpreType(), int(BatchModelManager::ResumedAdjustment));
    QCOMPARE(model->batchCount(), 1);
    SingleBatchData* batch = model->getBatchData(model->getBatchUuidList().first());
    QCOMPARE(model->getSelectedBatchUuid().toString(), batch->getUuidStr());
    MultiBatchViewContentWidget* page = m_window->viewWidget()->pages().first();
    QVERIFY(clickCabinet(page, ApplyCard * CardWidth));
    QPushButton* addApply = addApplyButton(page);
    QVERIFY(addApply && addApply->isEnabled());
    QTest::mouseClick(addApply, Qt::LeftButton);
    QCOMPARE(batch->getListApplyAreaInfo().size(), 1);

    MultiBatchCoefficientAdjustWidget* panel = m_window->parameterPanel();
    QVERIFY(panel->applyButton()->isEnabled());
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    QTest::mouseClick(panel->applyButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !panel->isUploading() && !panel->processingWidget()->isVisible(); }, Bound));
    QVERIFY(ProxySettle::settle(m_proxy.get(), Bound));
    QCOMPARE(m_boxes, QStringList());

    // Correction goes on on the screen's cards; the apply card is asked for
    // the average of its area (area record 0, answered at 0x02000110); the
    // batch's matrix goes into the area's coefficients.
    RigStateDiff::Expect expect;
    for (const CardPlace& place : AllCards)
        expect.may(place.target().toString(), CorrectionRegister, 1);
    expect.may(applyCard.target().toString(), RigCoefficientAreas::AreaRegister, 64);
    expect.may(applyCard.target().toString(), RigCoefficientAreas::AverageAt, RigCoefficientAreas::AverageSize);
    expect.may(applyCard.target().toString(), RigCoefficientAreas::AdjustStateAt, 1);
    expect.must(applyCard.target().toString(), RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
    const QString why = RigStateDiff::check(before, RigStateDiff::take(*rig()), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));

    const QString line = m_window->statusLabel()->text();
    QVERIFY2(!line.contains(QStringLiteral("did not take")), qPrintable(line));
    QVERIFY2(!line.contains(QStringLiteral("Nothing was written")), qPrintable(line));
    QVERIFY(batch->getIsApplied());
    QVERIFY(!panel->applyButton()->isEnabled());
    QCOMPARE(text(cardMatrix(*rig(), applyCard, 60, 30)), text(Result));
}

// A screen that holds some cards of its outputs only, resumed from a file on
// cards that hold the batch, the batch applied to a second cabinet, the
// window closed. The cards of those outputs that no screen holds, and every
// flash, end as they began; the screen's cards get their own settings back
// and hold the batch's matrix, not the identity.
void TestMultiBatchResumed::runOnSomeCardsOfTheirOutputs()
{
    // Port A output 0: cards 0 and 2 in the screen, card 1 between them not;
    // port A output 1: its card in no screen; port B output 0: card 0 in the
    // screen, card 1 not.
    const QList<int> inScreen{0, 2, 4};
    buildScreen(inScreen);
    const CoefValues neighbourMatrix = coefs({1820, 6, 4, 3, 1790, 2, 5, 1, 1850});
    for (int i = 0; i < AllCards.size(); ++i) {
        const RigTarget target = AllCards.at(i).target();
        const bool screenCard = inScreen.contains(i);
        // Each card its own gamma, brightness and red table; correction on
        // for the screen's cards, off for the others.
        QVERIFY(rig()->poke(target, ParameterBlock, QByteArray(1, char(0x21 + i)) + QByteArray(1, char(0xC1 + i))));
        QByteArray table(1024, '\0');
        for (int k = 0; k < table.size(); ++k)
            table[k] = char((k * (3 + i)) & 0xFF);
        QVERIFY(rig()->poke(target, RedGammaTable, table));
        QVERIFY(rig()->poke(target, CorrectionRegister, QByteArray(1, screenCard ? '\x01' : '\x00')));
        const QByteArray matrix = cardWords(screenCard ? Result : neighbourMatrix);
        QVERIFY(rig()->poke(target, RigCoefficientAreas::BaseAt, matrix, RigStore::Flash));
        QVERIFY(rig()->poke(target, RigCoefficientAreas::BaseAt, matrix));
    }
    QVERIFY(rig()->poke(RigTarget::deviceSpace(PortA, 0), HdEnable, QByteArray::fromHex("07")));
    QVERIFY(rig()->poke(RigTarget::deviceSpace(PortB, 0), HdEnable, QByteArray::fromHex("06")));
    const RigStateDiff::Snapshot begin = RigStateDiff::take(*rig());

    const QString path = writeFile();
    QVERIFY(!path.isEmpty());
    QVERIFY(startFromFile(path));
    QCOMPARE(m_boxes, QStringList());
    QVERIFY(ProxySettle::settle(m_proxy.get(), Bound));
    const CardPlace sampleCard = AllCards.at(0);
    const CardPlace applyCard = AllCards.at(2);
    QCOMPARE(text(cardMatrix(*rig(), sampleCard, 60, 30)), text(Result));

    // The second cabinet of the screen (card 2) as the application area.
    BatchModelManager* model = BatchModelManager::getInstance();
    SingleBatchData* batch = model->getBatchData(model->getBatchUuidList().first());
    MultiBatchViewContentWidget* page = m_window->viewWidget()->pages().first();
    QVERIFY(clickCabinet(page, CardWidth));
    QPushButton* addApply = addApplyButton(page);
    QVERIFY(addApply && addApply->isEnabled());
    QTest::mouseClick(addApply, Qt::LeftButton);
    QCOMPARE(batch->getListApplyAreaInfo().size(), 1);
    MultiBatchCoefficientAdjustWidget* panel = m_window->parameterPanel();
    QVERIFY(panel->applyButton()->isEnabled());
    QTest::mouseClick(panel->applyButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !panel->isUploading() && !panel->processingWidget()->isVisible(); }, Bound));
    QVERIFY(ProxySettle::settle(m_proxy.get(), Bound));
    QCOMPARE(m_boxes, QStringList());
    QVERIFY(batch->getIsApplied());
    QCOMPARE(text(cardMatrix(*rig(), applyCard, 60, 30)), text(Result));
    QCOMPARE(text(cardMatrix(*rig(), sampleCard, 60, 30)), text(Result));

    // Closed with the title bar's close; the main window then has the start
    // dialog give the settings back.
    QSignalSpy exited(m_dialog.get(), &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
    connect(m_window.get(), &MultiBatchAdjustMainWidget::signal_multiBatchAdjustMainWidgetClosed, m_dialog.get(),
            &MultiBatchAdjustDialog::exitCorrectionPreprocessing);
    QTest::mouseClick(m_window->getTitleBar()->titleButton(Kv::Widgets::TitleBar::CloseButton), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return exited.count() > 0; }, Bound));
    QVERIFY(ProxySettle::settle(m_proxy.get(), Bound));
    QCOMPARE(exited.count(), 1);
    QCOMPARE(exited.first().at(0).toBool(), true);

    // Only the coefficients of the screen's two cards that the run wrote
    // (their matrices the same as before), in RAM; nothing else anywhere.
    RigStateDiff::Expect expect;
    for (const CardPlace& place : {sampleCard, applyCard}) {
        expect.may(place.target().toString(), RigCoefficientAreas::AreaRegister, 64);
        expect.may(place.target().toString(), RigCoefficientAreas::AverageAt, RigCoefficientAreas::AverageSize);
        expect.may(place.target().toString(), RigCoefficientAreas::AdjustStateAt, 1);
        expect.may(place.target().toString(), RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
    }
    const QString why = RigStateDiff::check(begin, RigStateDiff::take(*rig()), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(text(cardMatrix(*rig(), applyCard, 60, 30)), text(Result));
    QCOMPARE(text(cardMatrix(*rig(), sampleCard, 60, 30)), text(Result));
}

QTEST_MAIN(TestMultiBatchResumed)
#include "tst_multibatch_resumed.moc"
