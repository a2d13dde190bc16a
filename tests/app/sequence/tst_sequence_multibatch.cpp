// Multi-batch runs, as runs of operator actions: the start dialog opened on a
// saved ".lxy" and the correction window on its run, a cabinet of the screen
// clicked and added as the batch's application area, Apply, "Withdraw All
// Adjustment", Solid, the window closed by its title bar, the screen switched
// off and on, the program restarted. After every action the rig's whole
// state (RAM and flash of every card and sending card) is held against a
// model of what the operator chose: the start leaves the screen's cards
// neutral with correction off and their coefficients reloaded from flash,
// and the sending cards behind them at HD 05; Apply puts the batch's matrix
// into the application areas' cards and switches correction on; the
// withdrawal gives those cards the matrix they held before; Solid keeps the
// screen's cards' coefficients in flash; the close gives every card and
// sending card its own settings back; cards and sending cards no screen
// holds are never written. The rigs have cards on some outputs only, cards
// in no screen, a second sending card on a port, a second port.
//
// A screen card's coefficients are compared as the matrix its pixels show
// (the base matrix with the rectangles over it), and the registers that only
// take commands (the area record, the average, the store and reload
// registers, the adjustment state) are not: two roads to the same matrix are
// the same to the operator. Cards no screen holds are compared byte for byte.
//
// The normal pass runs 30 runs of 20 steps; TESSMATE_SEQUENCE_COUNT,
// _LENGTH and _SEED choose others (the long job: 300 of 30), and
// TESSMATE_SEQUENCE_KNOWN=1 draws the actions of the known faults too.

#include "fixtures/ProxySettle.h"
#include "fixtures/RecordingRigProxy.h"
#include "fixtures/RigSequence.h"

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
#include "KvTabBar.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "LinkSettings.h"
#include "ModalSeam.h"
#include "Rig.h"
#include "RigCoefficientAreas.h"
#include "ScreenDataInEditZone.h"
#include "kvwidgets/TitleBar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QVector<RigSequence::Step>)

namespace {

constexpr int Bound = 20000;
constexpr int CardWidth = 128;
constexpr int CardHeight = 64;
constexpr int ModelPlain = 0x0102;
constexpr quint32 CorrectionRegister = 0x02000051;
constexpr quint32 ParameterBlock = 0x02000000;
constexpr quint32 RedGammaTable = 0x05000000;
constexpr quint32 Switch3D = 0x02000039;
constexpr quint32 HdEnable = 0x03100109;

// One output's chain of receiving cards behind a sending card.
struct Chain
{
    QString port;
    int device = 0;
    int output = 0;
    int cards = 0;
};

// A card of a screen: where it is wired, and the screen it stands in.
struct Place
{
    QString port;
    int device = 0;
    int output = 0;
    int card = 0;
    QString screen;
    RigTarget target() const { return RigTarget::cardSpace(port, device, output, card); }
};

struct Shape
{
    QString name;
    QList<Chain> chains;
    QList<Place> screenCards; // each screen's cabinets side by side, in this order
};

const QString PortA = QStringLiteral("net/10.0.0.5,2");
const QString PortB = QStringLiteral("net/10.0.0.6,2");

const QList<Shape>& shapes()
{
    static const QList<Shape> all = {
        {QStringLiteral("a screen of some cards of two outputs of port A and of port B's output, cards in no screen"),
         {{PortA, 0, 0, 3}, {PortA, 0, 1, 1}, {PortB, 0, 0, 2}},
         {{PortA, 0, 0, 0, "S1"}, {PortA, 0, 0, 2, "S1"}, {PortB, 0, 0, 0, "S1"}}},
        {QStringLiteral("two screens, one on each port, port B's second card in no screen"),
         {{PortA, 0, 0, 3}, {PortA, 0, 1, 1}, {PortB, 0, 0, 2}},
         {{PortA, 0, 0, 0, "S1"},
          {PortA, 0, 0, 1, "S1"},
          {PortA, 0, 0, 2, "S1"},
          {PortA, 0, 1, 0, "S1"},
          {PortB, 0, 0, 0, "S2"}}},
        {QStringLiteral("two sending cards on port A, cards on some outputs only, the second sending card's first "
                        "card in no screen"),
         {{PortA, 0, 0, 2}, {PortA, 1, 0, 2}, {PortA, 1, 2, 1}, {PortB, 0, 0, 1}},
         {{PortA, 0, 0, 1, "S1"}, {PortA, 1, 0, 1, "S1"}, {PortA, 1, 2, 0, "S1"}}},
    };
    return all;
}

QJsonObject rigDescription(const Shape& shape)
{
    QMap<QString, QMap<int, QJsonArray>> byDevice;
    for (const Chain& chain : shape.chains)
        byDevice[chain.port][chain.device].append(QJsonObject{{QStringLiteral("out"), chain.output},
                                                              {QStringLiteral("model"), QStringLiteral("rc")},
                                                              {QStringLiteral("count"), chain.cards}});
    QJsonArray ports;
    for (auto port = byDevice.cbegin(); port != byDevice.cend(); ++port) {
        QJsonArray devices;
        for (const QJsonArray& chains : port.value())
            devices.append(
                QJsonObject{{QStringLiteral("model"), QStringLiteral("sc")}, {QStringLiteral("chains"), chains}});
        ports.append(QJsonObject{{QStringLiteral("name"), port.key()}, {QStringLiteral("devices"), devices}});
    }
    QJsonObject root = QJsonDocument::fromJson(R"({
      "models": { "sc": { "kind": "sender", "modelId": "0x0102", "ports": 4 },
                  "rc": { "kind": "receiver", "modelId": "0x4509" } } })")
                           .object();
    root.insert(QStringLiteral("ports"), ports);
    return root;
}

QList<RigTarget> allCards(const Shape& shape)
{
    QList<RigTarget> out;
    for (const Chain& chain : shape.chains)
        for (int card = 0; card < chain.cards; ++card)
            out << RigTarget::cardSpace(chain.port, chain.device, chain.output, card);
    return out;
}

QList<RigTarget> allSenders(const Shape& shape)
{
    QList<RigTarget> out;
    for (const Chain& chain : shape.chains) {
        const RigTarget sender = RigTarget::deviceSpace(chain.port, chain.device);
        if (!out.contains(sender))
            out << sender;
    }
    return out;
}

// 16-bit words, little-endian.
QByteArray words(const QVector<quint16>& values)
{
    QByteArray out;
    for (quint16 v : values) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
    }
    return out;
}

// The batch's result as the file keeps it (field order), and as a card holds it.
CoefValues batchResult()
{
    CoefValues c;
    const int v[9] = {1900, 30, 0, 0, 1950, 0, 0, 0, 1800};
    for (int i = 0; i < 9; ++i)
        c[i] = v[i];
    return c;
}

// Each card its own settings, in RAM and flash alike: what the close must give
// back to it and not another card's.
struct Own
{
    QByteArray parameters;
    QByteArray table;
    QByteArray correction;
    QVector<quint16> matrix; // card order
};

Own ownOf(int index)
{
    Own o;
    o.parameters = QByteArray(1, char(0x21 + index)) + QByteArray(1, char(0xC1 + index));
    o.table.resize(1024);
    for (int k = 0; k < o.table.size(); ++k)
        o.table[k] = char((k * (3 + index)) & 0xFF);
    o.correction = QByteArray(1, '\x03');
    o.matrix = {quint16(1800 + index), 6, 4, 3, quint16(1790 + index), 2, 5, 1, quint16(1850 + index)};
    return o;
}

// The coefficient space of a screen card as the matrix at its centre, the
// command registers blank (see the file's head).
void normalise(RigStore& store)
{
    for (const RigStore::Image image : {RigStore::Ram, RigStore::Flash}) {
        RigStore copy;
        copy.ram = store.image(image);
        const QVector<quint16> matrix = RigCoefficientAreas::matrixAt(copy, CardWidth / 2, CardHeight / 2);
        RigSpace& space = store.image(image);
        // The base and the records written, and a margin past them for the
        // records a later one made redundant (a run writes far fewer).
        const QByteArray count = space.read(RigCoefficientAreas::CountAt, 2);
        const int records
            = qMin(qMax(int(quint8(count.at(0))) | int(quint8(count.at(1))) << 8, 64), RigCoefficientAreas::MaxRecords);
        QByteArray coefficients(int(RigCoefficientAreas::RecordsAt - RigCoefficientAreas::BaseAt)
                                    + records * RigCoefficientAreas::RecordSize,
                                '\0');
        coefficients.replace(0, 18, words(matrix));
        space.write(RigCoefficientAreas::BaseAt, coefficients);
        space.write(RigCoefficientAreas::StoreRegister, QByteArray(1, '\0'));
        space.write(RigCoefficientAreas::ReloadRegister, QByteArray(1, '\0'));
        space.write(RigCoefficientAreas::AreaRegister, QByteArray(64, '\0'));
        space.write(RigCoefficientAreas::AverageAt, QByteArray(RigCoefficientAreas::AverageSize, '\0'));
        space.write(RigCoefficientAreas::AdjustStateAt, QByteArray(1, '\0'));
    }
}

// Waits on a condition, looked at every millisecond: the runs take many
// short waits, and QTest's ten-millisecond naps between looks add up.
bool waitFor(const std::function<bool()>& done, int boundMs = Bound)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start();
    bound.start(boundMs);
    loop.exec();
    return done();
}

// The rig's answers all in and handled.
bool settled(RecordingRigProxy* proxy)
{
    return waitFor([proxy] { return proxy->pendingRequestCount() == 0; }) && ProxySettle::settle(proxy, Bound);
}

QString placeText(const Place& place)
{
    return place.target().toString();
}

// The actions of this family with known faults, not drawn in the normal
// runs; the table empties as they are mended, and the rows of knownFaults()
// then pass. Empty: the last ("apply with one more cabinet", the withdrawal
// gave every application area the first area's matrix) is mended.
QMap<QString, QString> knownMultiBatchFaults()
{
    return {};
}

} // namespace

class MultiBatchFamily : public RigSequence::Family
{
public:
    enum Action { Open, Apply, ApplyMore, WithdrawAll, Solid, Close, PowerCycle, Restart, ActionCount };

    int shapeCount() const override { return shapes().size(); }
    QString shapeName(int shape) const override { return shapes().at(shape).name; }
    QStringList actionNames() const override
    {
        return {QStringLiteral("open the run from the file"),
                QStringLiteral("apply"),
                QStringLiteral("apply with one more cabinet"),
                QStringLiteral("withdraw all"),
                QStringLiteral("solid"),
                QStringLiteral("close by the title bar"),
                QStringLiteral("power cycle"),
                QStringLiteral("restart")};
    }
    QMap<QString, QString> knownFaults() const override { return knownMultiBatchFaults(); }

    QString begin(int shape) override;
    bool enabled(int action) const override;
    QString describe(const RigSequence::Step& step) const override;
    QString perform(const RigSequence::Step& step) override;
    QString check() override { return m_model.check(snapshot()); }
    void end() override;

private:
    Rig* rig() const { return m_proxy->rig(); }
    const Shape& shape() const { return shapes().at(m_shape); }
    RigStateDiff::Snapshot snapshot() const;
    void startProgram();
    void stopProgram();
    bool open() const { return m_window && m_window->isVisible(); }
    SingleBatchData* batch() const;
    // The screen cards that may become application areas: not the first
    // screen's first cabinet, the batch's sample area.
    QList<int> candidates() const
    {
        QList<int> out;
        for (int i = 1; i < shape().screenCards.size(); ++i)
            if (!m_areas.contains(i))
                out << i;
        return out;
    }
    // The screen card a step's argument names among them (-1 none).
    int cardOfArgument(quint32 argument) const
    {
        const QList<int> open = candidates();
        return open.isEmpty() ? -1 : open.at(int(argument % quint32(open.size())));
    }
    bool clickCabinet(const Place& place);
    QStringList takeBoxes();

    QString openRun();
    QString apply(quint32 argument, bool another);
    QString withdrawAll();
    QString solid();
    QString close();

    static RigSequence::Region matrixRegion() { return {QStringLiteral("matrix"), RigCoefficientAreas::BaseAt, 18}; }
    static const QVector<RigSequence::Region>& cardRegions()
    {
        static const QVector<RigSequence::Region> all = {{QStringLiteral("parameters"), ParameterBlock, 2},
                                                         {QStringLiteral("red table"), RedGammaTable, 1024},
                                                         {QStringLiteral("correction"), CorrectionRegister, 1}};
        return all;
    }
    static RigSequence::Region hdRegion() { return {QStringLiteral("hd"), HdEnable, 1}; }

    std::unique_ptr<RecordingRigProxy> m_proxy;
    QList<ScreenDataInEditZone*> m_screens;
    QWidget m_main;
    std::unique_ptr<MultiBatchAdjustDialog> m_dialog;
    std::unique_ptr<MultiBatchAdjustMainWidget> m_window;
    QTemporaryDir m_dir;
    QString m_file;
    QStringList m_boxes;
    int m_shape = 0;
    RigSequence::Model m_model;
    // The application areas' cards (indices of screenCards) of the open run,
    // and what each held before the batch was applied to it.
    QList<int> m_areas;
    QMap<int, QString> m_before;
    bool m_applied = false;
};

RigStateDiff::Snapshot MultiBatchFamily::snapshot() const
{
    RigStateDiff::Snapshot now = RigStateDiff::take(*rig());
    for (const Place& place : shape().screenCards) {
        auto it = now.stores.find(placeText(place));
        if (it != now.stores.end())
            normalise(*it);
    }
    return now;
}

QString MultiBatchFamily::begin(int shapeIndex)
{
    end();
    m_shape = shapeIndex;
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RecordingRigProxy>();
    if (!rig()->load(rigDescription(shape())))
        return QStringLiteral("the rig did not load");
    m_proxy->Initalize();
    if (!m_proxy->Register(QString(), nullptr))
        return QStringLiteral("the proxy did not register");
    const QList<RigTarget> cards = allCards(shape());
    for (int i = 0; i < cards.size(); ++i) {
        const Own o = ownOf(i);
        for (const RigStore::Image image : {RigStore::Ram, RigStore::Flash}) {
            if (!rig()->poke(cards.at(i), ParameterBlock, o.parameters, image)
                || !rig()->poke(cards.at(i), RedGammaTable, o.table, image)
                || !rig()->poke(cards.at(i), CorrectionRegister, o.correction, image)
                || !rig()->poke(cards.at(i), RigCoefficientAreas::BaseAt, words(o.matrix), image))
                return QStringLiteral("%1 could not be given its settings").arg(cards.at(i).toString());
        }
    }
    for (const RigTarget& sender : allSenders(shape())) {
        for (const RigStore::Image image : {RigStore::Ram, RigStore::Flash}) {
            if (!rig()->poke(sender, HdEnable, QByteArray::fromHex("07"), image)
                || !rig()->poke(sender, Switch3D, QByteArray::fromHex("a8"), image))
                return QStringLiteral("%1 could not be given its settings").arg(sender.toString());
        }
    }
    // The screens as the main window hands them over.
    QMap<QString, ScreenDataInEditZone*> byName;
    for (const Place& place : shape().screenCards) {
        ScreenDataInEditZone*& screen = byName[place.screen];
        if (!screen) {
            screen = new ScreenDataInEditZone;
            screen->uuid = QUuid::createUuid();
            m_screens << screen;
        }
        auto* c = new CabinetInfo(nullptr);
        DeviceBaseInfo device(ModelPlain, place.port, static_cast<signed char>(place.device), true, 4);
        c->setDeviceinfo(&device);
        c->setUnPortID(static_cast<signed char>(place.output));
        c->setUnConnectID(static_cast<unsigned short>(place.card));
        c->setScreenName(place.screen);
        c->setWidth(CardWidth);
        c->setHeight(CardHeight);
        c->setPositionX(screen->cabinets.size() * CardWidth);
        c->setPositionY(0);
        screen->cabinets << c;
    }
    // The operator's file of an earlier run: one batch, sampled on the first
    // cabinet of the first screen, with its result.
    ColorGamutInfo info;
    auto* coef = new BatchCoefficient;
    coef->setValues(batchResult());
    info.ExtendCoefResult.insert(0, coef);
    info.DicBatchName.insert(0, QStringLiteral("B1"));
    auto* state = new BatchStateData;
    state->GunMPrecision.append(GunMeasurementPrecision::createDefaultGunMeasurement(0));
    state->StartX = 0;
    state->StartY = 0;
    state->SelectWidth = CardWidth;
    state->SelectHeight = CardHeight;
    info.BatchSData.insert(0, state);
    m_file = m_dir.filePath(QStringLiteral("run.lxy"));
    if (!MultiBatchFileIO::saveLxyFile(m_file, info))
        return QStringLiteral("the run's file was not written");
    m_boxes.clear();
    ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        m_boxes << texts.join(QLatin1Char('|'));
        return 1;
    });
    ModalSeam::setFileAnswerer([this](const ModalSeam::FileQuestion&) { return m_file; });
    startProgram();
    m_model = RigSequence::Model(snapshot());
    return QString();
}

// The program's multi-batch part as it starts: its controllers over the
// server, the job's start dialog.
void MultiBatchFamily::startProgram()
{
    PacedWait::setHandler(
        [](int, QObject* context, std::function<void()> then) { QTimer::singleShot(0, context, std::move(then)); });
    MultiBatchController::getInstance()->setServerProxy(m_proxy.get());
    CoefAdjuestCmd::getInstance()->setServerProxy(m_proxy.get());
    BatchModelManager::getInstance()->clearBatches();
    m_dialog = std::make_unique<MultiBatchAdjustDialog>(&m_main);
    m_dialog->setServerProxy(m_proxy.get());
    m_areas.clear();
    m_before.clear();
    m_applied = false;
}

void MultiBatchFamily::stopProgram()
{
    m_window.reset();
    m_dialog.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MultiBatchController::getInstance()->setServerProxy(nullptr);
    CoefAdjuestCmd::getInstance()->setServerProxy(nullptr);
    BatchModelManager::getInstance()->clearBatches();
    BatchModelManager::getInstance()->setOpreType(0);
    MultiBatchScreenStore::releaseInstance();
    PacedWait::setHandler({});
}

void MultiBatchFamily::end()
{
    if (!m_proxy)
        return;
    stopProgram();
    for (ScreenDataInEditZone* s : qAsConst(m_screens)) {
        qDeleteAll(s->cabinets);
        delete s;
    }
    m_screens.clear();
    ModalSeam::setDialogAnswerer({});
    ModalSeam::setFileAnswerer({});
    m_proxy->Terminate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_proxy.reset();
    LinkSettings::reset();
}

SingleBatchData* MultiBatchFamily::batch() const
{
    BatchModelManager* model = BatchModelManager::getInstance();
    const QStringList uuids = model->getBatchUuidList();
    return uuids.isEmpty() ? nullptr : model->getBatchData(uuids.first());
}

bool MultiBatchFamily::enabled(int action) const
{
    switch (action) {
    case Open:
    case Restart:
        return !open();
    case Apply:
        return open() && !m_applied;
    case ApplyMore:
        return open() && !m_applied && !m_areas.isEmpty() && !candidates().isEmpty();
    case WithdrawAll:
        return open() && m_applied;
    case Solid:
    case Close:
        return open();
    case PowerCycle:
        return true;
    default:
        return false;
    }
}

QString MultiBatchFamily::describe(const RigSequence::Step& step) const
{
    const QString name = actionNames().value(step.action);
    if (step.action == Apply && !m_areas.isEmpty()) {
        QStringList cards;
        for (int area : m_areas)
            cards << placeText(shape().screenCards.at(area));
        return QStringLiteral("%1 (the application areas of %2)").arg(name, cards.join(QLatin1Char(' ')));
    }
    if ((step.action != Apply && step.action != ApplyMore) || cardOfArgument(step.argument) < 0)
        return name;
    const Place& place = shape().screenCards.at(cardOfArgument(step.argument));
    return QStringLiteral("%1 (argument 0x%2: the cabinet of %3)")
        .arg(name)
        .arg(step.argument, 0, 16)
        .arg(placeText(place));
}

QString MultiBatchFamily::perform(const RigSequence::Step& step)
{
    switch (step.action) {
    case Open:
        return openRun();
    case Apply:
        return apply(step.argument, false);
    case ApplyMore:
        return apply(step.argument, true);
    case WithdrawAll:
        return withdrawAll();
    case Solid:
        return solid();
    case Close:
        return close();
    case PowerCycle:
        // The screen switched off and on: what is not in flash is gone.
        rig()->powerCycle();
        m_model.powerCycle();
        return QString();
    case Restart:
        stopProgram();
        startProgram();
        return QString();
    default:
        return QStringLiteral("no action %1").arg(step.action);
    }
}

QStringList MultiBatchFamily::takeBoxes()
{
    const QStringList out = m_boxes;
    m_boxes.clear();
    return out;
}

// The start dialog in file mode with the file chosen, OK; then the
// correction window on the run, as the main window's job opens it.
QString MultiBatchFamily::openRun()
{
    m_dialog->setScreenCabinets(&m_screens);
    QTest::mouseClick(m_dialog->findChild<QRadioButton*>(QStringLiteral("ApplyFileAdjustRadioButton")), Qt::LeftButton);
    QTest::mouseClick(m_dialog->findChild<QToolButton*>(QStringLiteral("FileSelectToolButton")), Qt::LeftButton);
    QSignalSpy started(m_dialog.get(), &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
    QTest::mouseClick(m_dialog->okButton(), Qt::LeftButton);
    if (!waitFor([&] { return started.count() > 0 || !m_boxes.isEmpty(); }, Bound) || !settled(m_proxy.get()))
        return QStringLiteral("the start did not end");
    if (started.isEmpty() || !m_boxes.isEmpty())
        return QStringLiteral("the start said: ") + takeBoxes().join(QLatin1Char('/'));
    m_window = std::make_unique<MultiBatchAdjustMainWidget>();
    QObject::connect(m_window.get(), &MultiBatchAdjustMainWidget::signal_multiBatchAdjustMainWidgetClosed,
                     m_dialog.get(), &MultiBatchAdjustDialog::exitCorrectionPreprocessing);
    m_window->setServerProxy(m_proxy.get());
    m_window->loadScreens(&m_screens);
    m_window->show();
    m_window->setAdjustMode(started.first().at(0).toInt() == 0);
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return QStringLiteral("the correction window did not show");
    m_areas.clear();
    m_before.clear();
    m_applied = false;
    // The screen's cards neutral with correction off, their coefficients
    // from flash; the sending cards behind them at HD 05.
    QSet<QString> senders;
    for (const Place& place : shape().screenCards) {
        const QString card = placeText(place);
        m_model.write(card, cardRegions().at(0), QStringLiteral("neutral"), RigStateDiff::RamOnly,
                      RigSequence::Model::Changes);
        m_model.write(card, cardRegions().at(1), QStringLiteral("neutral"), RigStateDiff::RamOnly,
                      RigSequence::Model::Changes);
        m_model.write(card, cardRegions().at(2), QStringLiteral("off"), RigStateDiff::RamOnly,
                      RigSequence::Model::Changes);
        m_model.write(card, matrixRegion(), m_model.value(card, matrixRegion().name, RigStore::Flash));
        senders.insert(RigTarget::deviceSpace(place.port, place.device).toString());
    }
    for (const QString& sender : qAsConst(senders))
        m_model.write(sender, hdRegion(), QStringLiteral("neutral"), RigStateDiff::RamOnly,
                      RigSequence::Model::Changes);
    return QString();
}

// A click on the cabinet in its screen's page of the view.
bool MultiBatchFamily::clickCabinet(const Place& place)
{
    for (MultiBatchViewContentWidget* page : m_window->viewWidget()->pages()) {
        for (MultiBatchGraphicsItem* item : page->screenScene()->batchItems()) {
            const CabinetInfo* info = item->getCabinetInfo();
            if (!info || !info->getDeviceInfo() || info->getDeviceInfo()->getCommPortName() != place.port
                || info->getDeviceInfo()->getDeviceID() != place.device || info->getUnPortID() != place.output
                || info->getUnConnectID() != place.card)
                continue;
            // The screen's tab clicked first, where another screen shows.
            KvTabWidget* tabs = m_window->viewWidget()->tabWidget();
            const int tab = tabs->indexOf(page);
            QTabBar* bar = tabs->getTabBar()->findChild<QTabBar*>();
            if (bar && tab >= 0 && tabs->currentIndex() != tab)
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
            if (tabs->currentIndex() != tab)
                return false;
            const QPoint at = page->screenView()->mapFromScene(item->sceneBoundingRect().center());
            QTest::mouseClick(page->screenView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            return item->isSelected();
        }
    }
    return false;
}

// The cabinet added as an application area of the batch (the first one, or
// another), then Apply; Apply alone again after a withdrawal.
QString MultiBatchFamily::apply(quint32 argument, bool another)
{
    SingleBatchData* run = batch();
    if (!run)
        return QStringLiteral("the run has no batch");
    if (another || m_areas.isEmpty()) {
        const int index = cardOfArgument(argument);
        if (index < 0)
            return QStringLiteral("no cabinet to add");
        const Place& place = shape().screenCards.at(index);
        if (!clickCabinet(place))
            return QStringLiteral("the cabinet of %1 could not be selected").arg(placeText(place));
        QPushButton* addApply = nullptr;
        for (MultiBatchViewContentWidget* page : m_window->viewWidget()->pages())
            for (QPushButton* button : page->findChildren<QPushButton*>())
                if (button->isVisible() && button->text() == MultiBatchViewContentWidget::tr("添加应用区域"))
                    addApply = button;
        if (!addApply || !addApply->isEnabled())
            return QStringLiteral("\"添加应用区域\" is not enabled");
        const int areas = run->getListApplyAreaInfo().size();
        QTest::mouseClick(addApply, Qt::LeftButton);
        if (run->getListApplyAreaInfo().size() != areas + 1)
            return QStringLiteral("the cabinet did not become an application area");
        m_areas << index;
    }
    MultiBatchCoefficientAdjustWidget* panel = m_window->parameterPanel();
    if (!panel->applyButton()->isEnabled())
        return QStringLiteral("Apply is not enabled");
    QTest::mouseClick(panel->applyButton(), Qt::LeftButton);
    if (!waitFor([&] { return !panel->isUploading() && !panel->processingWidget()->isVisible(); }, Bound)
        || !settled(m_proxy.get()))
        return QStringLiteral("the apply did not end");
    const QStringList boxes = takeBoxes();
    if (!boxes.isEmpty())
        return QStringLiteral("the apply said: ") + boxes.join(QLatin1Char('/'));
    if (!run->getIsApplied())
        return QStringLiteral("the batch is not applied: ") + m_window->statusLabel()->text();
    m_applied = true;
    // Correction on on the screen's cards; the areas' cards hold the batch.
    for (const Place& p : shape().screenCards)
        m_model.write(placeText(p), cardRegions().at(2), QStringLiteral("on"), RigStateDiff::RamOnly,
                      RigSequence::Model::Changes);
    for (int area : qAsConst(m_areas)) {
        const QString card = placeText(shape().screenCards.at(area));
        m_before.insert(area, m_model.value(card, matrixRegion().name, RigStore::Ram));
        m_model.write(card, matrixRegion(), QStringLiteral("the batch"), RigStateDiff::RamOnly,
                      RigSequence::Model::Changes);
    }
    return QString();
}

QString MultiBatchFamily::withdrawAll()
{
    MultiBatchCoefficientAdjustWidget* panel = m_window->parameterPanel();
    if (!panel->withdrawAllButton()->isEnabled())
        return QStringLiteral("\"Withdraw All Adjustment\" is not enabled");
    QTest::mouseClick(panel->withdrawAllButton(), Qt::LeftButton);
    if (!waitFor([&] { return !panel->isUploading() && !panel->processingWidget()->isVisible(); }, Bound)
        || !settled(m_proxy.get()))
        return QStringLiteral("the withdrawal did not end");
    const QStringList boxes = takeBoxes();
    if (!boxes.isEmpty())
        return QStringLiteral("the withdrawal said: ") + boxes.join(QLatin1Char('/'));
    m_applied = false;
    for (const Place& p : shape().screenCards)
        m_model.write(placeText(p), cardRegions().at(2), QStringLiteral("on"), RigStateDiff::RamOnly,
                      RigSequence::Model::Changes);
    for (auto it = m_before.cbegin(); it != m_before.cend(); ++it)
        m_model.write(placeText(shape().screenCards.at(it.key())), matrixRegion(), it.value());
    if (!panel->applyButton()->isEnabled())
        return QStringLiteral("after the withdrawal Apply is not enabled");
    return QString();
}

QString MultiBatchFamily::solid()
{
    QTest::mouseClick(m_window->solidButton(), Qt::LeftButton);
    if (!waitFor([&] { return !m_boxes.isEmpty(); }, Bound) || !settled(m_proxy.get()))
        return QStringLiteral("the solid did not end");
    const QStringList boxes = takeBoxes();
    if (boxes.size() != 1 || !boxes.first().contains(MultiBatchAdjustMainWidget::tr("Solid success!")))
        return QStringLiteral("the solid said: ") + boxes.join(QLatin1Char('/'));
    // The screen's cards keep their coefficients, and nothing else, in flash.
    for (const Place& p : shape().screenCards) {
        const QString card = placeText(p);
        m_model.write(card, matrixRegion(), m_model.value(card, matrixRegion().name, RigStore::Ram),
                      RigStateDiff::FlashOnly);
    }
    return QString();
}

QString MultiBatchFamily::close()
{
    QSignalSpy exited(m_dialog.get(), &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
    QTest::mouseClick(m_window->getTitleBar()->titleButton(Kv::Widgets::TitleBar::CloseButton), Qt::LeftButton);
    if (!waitFor([&] { return exited.count() > 0; }, Bound) || !settled(m_proxy.get()))
        return QStringLiteral("the close did not give the settings back");
    if (m_window->isVisible())
        return QStringLiteral("the correction window stayed");
    const QStringList boxes = takeBoxes();
    if (exited.count() != 1 || !exited.first().at(0).toBool() || !boxes.isEmpty())
        return QStringLiteral("the close said: ") + boxes.join(QLatin1Char('/'));
    // Every card and sending card of the screens its own settings again;
    // the coefficients stay as the run left them.
    for (const Place& place : shape().screenCards) {
        for (const RigSequence::Region& region : cardRegions())
            m_model.write(placeText(place), region, QString());
        m_model.write(RigTarget::deviceSpace(place.port, place.device).toString(), hdRegion(), QString());
    }
    m_areas.clear();
    m_before.clear();
    m_applied = false;
    return QString();
}

class TestSequenceMultiBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runs();
    void fixedRuns_data();
    void fixedRuns();
};

void TestSequenceMultiBatch::initTestCase()
{
    qRegisterMetaType<QMap<QString, bool>>("QMap<QString,bool>");
}

void TestSequenceMultiBatch::runs()
{
    MultiBatchFamily family;
    RigSequence::verifyRuns(family, 0x3B0C01u);
}

// Runs that showed a fault, kept as they were shrunk; a row of the family's
// table of known faults is expected to fail until the fault is mended.
void TestSequenceMultiBatch::fixedRuns_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QVector<RigSequence::Step>>("steps");
    using A = MultiBatchFamily;
    QTest::newRow("applied, solid, closed, switched off and on, opened again, withdrawn")
        << QString() << 0 << QVector<RigSequence::Step>{{A::Open, 0},  {A::Apply, 1},       {A::Solid, 0},
                                                        {A::Close, 0}, {A::PowerCycle, 0},  {A::Open, 0},
                                                        {A::Apply, 0}, {A::WithdrawAll, 0}, {A::Close, 0}};
    // Shrunk from seed 0x3b0c01: port B's card got the first area's matrix back.
    QTest::newRow("a second application area withdrawn")
        << QString() << 0
        << QVector<RigSequence::Step>{
               {A::Open, 0}, {A::Apply, 0}, {A::WithdrawAll, 0}, {A::ApplyMore, 0}, {A::WithdrawAll, 0}};
    QTest::newRow("switched off and on during the run, closed, restarted, opened again")
        << QString() << 2
        << QVector<RigSequence::Step>{{A::Open, 0},    {A::Apply, 2}, {A::PowerCycle, 0}, {A::Close, 0},
                                      {A::Restart, 0}, {A::Open, 0},  {A::Apply, 2},      {A::Close, 0}};
}

void TestSequenceMultiBatch::fixedRuns()
{
    QFETCH(QString, fault);
    QFETCH(int, shape);
    QFETCH(QVector<RigSequence::Step>, steps);
    MultiBatchFamily family;
    RigSequence::verifyFixedRun(family, shape, steps, fault);
}

QTEST_MAIN(TestSequenceMultiBatch)
#include "tst_sequence_multibatch.moc"
