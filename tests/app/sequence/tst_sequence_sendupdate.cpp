// Send and update, as runs of operator actions: the edit tab's Send and
// Solidify, the cabinet menu's parameter update of a selection, the
// project saved, closed by the title bar and reopened, the screen switched
// off and on. After every action the rig's whole state (RAM and flash of
// every target) is held against a model of what the operator chose: the
// send puts the design's screen into the RAM of the sending cards that drive
// it (and, first after a reopen, the project's colour into its cards), the
// update puts the type file's blocks into the selected cards and keeps those
// cards in flash, the solidify keeps every online card's RAM in its flash,
// saving and reopening write nothing, and a power cycle leaves what flash
// holds. The rigs have cards on some outputs only, cards no cabinet stands
// for, a second sending card on a port, a video processor.
//
// The normal pass runs 30 runs of 20 steps; TESSMATE_SEQUENCE_COUNT,
// _LENGTH and _SEED choose others (the long job: 300 of 30), and
// TESSMATE_SEQUENCE_KNOWN=1 draws the actions of the known faults too.

#include "SequenceDesign.h"
#include "fixtures/InstantWaits.h"
#include "fixtures/ParameterUpdateSupport.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/RigSequence.h"

#include "DeviceDataAdapter.h"
#include "EditToolWidget.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "ProjectToolWidget.h"
#include "ScreenCreateParam.h"
#include "SystemConfigManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using sendtest::Bound;

namespace {

using sequence::cardOf;
using sequence::Chain;

struct Shape
{
    QString name;
    QList<Chain> chains;
    bool processor = false; // the default rig's video processor on a port of its own
};

const QList<Shape>& shapes()
{
    static const QList<Shape> all = {
        {QStringLiteral("two sending cards on COM3, one on COM4, cards on some outputs only, cards in no screen"),
         {{QStringLiteral("COM3"), 0, 0, 4, 3},
          {QStringLiteral("COM3"), 0, 2, 3, 3},
          {QStringLiteral("COM3"), 1, 1, 2, 2},
          {QStringLiteral("COM3"), 1, 3, 3, 2},
          {QStringLiteral("COM4"), 0, 0, 2, 2}},
         false},
        {QStringLiteral("one sending card beside a video processor, a card in no screen"),
         {{QStringLiteral("COM3"), 0, 0, 3, 2}, {QStringLiteral("COM3"), 0, 1, 2, 2}},
         true},
    };
    return all;
}

QByteArray rigText(const Shape& shape)
{
    QJsonObject root = QJsonDocument::fromJson(AdapterTest::defaultRigText()).object();
    root.remove(QStringLiteral("blobs"));
    QJsonArray ports = sequence::ports(shape.chains);
    if (shape.processor) {
        for (const QJsonValue& port :
             QJsonDocument::fromJson(AdapterTest::defaultRigText()).object().value(QStringLiteral("ports")).toArray()) {
            if (port.toObject().value(QStringLiteral("name")).toString().startsWith(QLatin1String("net/")))
                ports.append(port);
        }
    }
    root.insert(QStringLiteral("ports"), ports);
    return QJsonDocument(root).toJson();
}

QString deviceOf(const QString& card)
{
    return card.section(QLatin1Char('|'), 0, 1);
}

// The actions of this family with known faults, not drawn in the normal
// runs; the table empties as they are mended, and the rows of knownFaults()
// then pass.
QMap<QString, QString> knownSendUpdateFaults()
{
    return {};
}

} // namespace

Q_DECLARE_METATYPE(QVector<RigSequence::Step>)

// The family: its actions, each driven from the user's side.
class SendUpdateFamily : public RigSequence::Family
{
public:
    enum Action { Send, Solidify, Update, SaveProject, ReopenProject, PowerCycle, Restart, ActionCount };

    int shapeCount() const override { return shapes().size(); }
    QString shapeName(int shape) const override { return shapes().at(shape).name; }
    QStringList actionNames() const override
    {
        return {QStringLiteral("send"),
                QStringLiteral("solidify"),
                QStringLiteral("update"),
                QStringLiteral("save project"),
                QStringLiteral("reopen project"),
                QStringLiteral("power cycle"),
                QStringLiteral("restart and reopen")};
    }

    // Actions with a known fault, not drawn in the normal runs (TESSMATE_SEQUENCE_KNOWN=1 draws them).
    QMap<QString, QString> knownFaults() const override { return knownSendUpdateFaults(); }

    QString begin(int shape) override;
    bool enabled(int action) const override;
    // A reopen builds a new main window and a restart a new program: drawn a
    // sixth as often as a click, so that a run holds a few of them.
    int weight(int action) const override { return action == ReopenProject || action == Restart ? 1 : 6; }
    QString describe(const RigSequence::Step& step) const override;
    QString perform(const RigSequence::Step& step) override;
    QString check() override { return m_model.check(RigStateDiff::take(*m_bench.rig())); }
    Rig* rig() const { return m_bench.rig(); }
    void end() override;

    // The design's cabinets (of the current window) in wiring order, by output.
    QMap<QString, QList<CabinetControl*>> byOutput() const;
    // The cabinets a step's argument selects: 0 the first cabinet, else one
    // of several kinds of selection.
    QList<CabinetControl*> selection(quint32 argument, QString* kind) const;

private:
    QString send();
    QString solidify();
    QString update(quint32 argument);
    // The cards of the cabinets the window shows selected.
    QStringList selectedCards() const;
    QString saveProject();
    // The window closed by its title bar, the program restarted when asked,
    // the project opened from its file.
    QString reopenProject(bool restart);
    bool settled();
    // The sending devices ("COM3|0") the design's cabinets are wired to.
    QStringList designDevices() const;
    // What a sending card holds of a screen: its parameters, the hardware
    // screen record, the cards' positions and counts, the software space.
    static const QVector<RigSequence::Region>& screenRegions();
    static constexpr quint32 SoftwareSpace = 0x05000000;
    // What a send gives a receiving card of a project's colour: the global,
    // red, green and blue brightness. The gamma byte before them is the
    // card's own (the type file's, after an update); the send leaves it.
    static RigSequence::Region colourRegion() { return {QStringLiteral("colour"), 0x02000001, 4}; }
    MainWindow* window() const { return m_window.get(); }

    sendtest::Bench m_bench;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_projectFile;
    bool m_saved = false;
    bool m_colourPending = false;
    int m_shape = 0;
    int m_attached = -1; // the shape whose rig the bench holds
    RigSequence::Model m_model;
    // The type file's receiving-card blocks, as regions of a card's space.
    QVector<RigSequence::Region> m_blocks;
    // The regions of the sending card the send writes, learnt from the rig.
    QStringList m_onlineDevices;
};

QString SendUpdateFamily::begin(int shape)
{
    end();
    const Shape& s = shapes().at(shape);
    // The rig of the shape back to its description; the program over it is new.
    if (m_attached == shape && m_bench.rig()) {
        m_bench.rig()->reset();
    } else {
        m_bench.detach();
        m_attached = -1;
        if (!m_bench.attach(rigText(s)))
            return QStringLiteral("the rig did not attach");
        m_attached = shape;
    }
    m_shape = shape;
    m_folder = std::make_unique<QTemporaryDir>();
    m_projectFile = m_folder->filePath(QStringLiteral("runs.srcx"));
    m_saved = false;
    m_colourPending = false;
    m_window = std::make_unique<MainWindow>(nullptr);
    const QString designed = sequence::design(m_window.get(), m_bench.adapter(), s.chains, m_projectFile, Bound);
    if (!designed.isEmpty())
        return designed;
    m_onlineDevices.clear();
    for (const DeviceBaseInfo* d : m_window->deviceList())
        m_onlineDevices << QStringLiteral("%1|%2").arg(d->getCommPortName()).arg(int(d->getDeviceID()));
    if (!settled())
        return QStringLiteral("the window's reads did not end");
    const QList<HWBinDataBlockInfo*> blocks = updatetest::blocksOfFile(
        updatetest::typeFileOf(m_window->currentScene()->cabinetsInScene().first()->getCabinetInfo()));
    m_blocks.clear();
    for (const HWBinDataBlockInfo* block : blocks) {
        const quint32 length = quint32(qMax(block->Data.size(), block->RealDataLength));
        if (length > 0)
            m_blocks << RigSequence::Region{
                QStringLiteral("block 0x%1").arg(quint32(block->Register), 8, 16, QLatin1Char('0')),
                quint32(block->Register), length};
    }
    qDeleteAll(blocks);
    if (m_blocks.isEmpty())
        return QStringLiteral("the type file has no receiving-card blocks");
    m_model = RigSequence::Model(RigStateDiff::take(*m_bench.rig()));

    return QString();
}

void SendUpdateFamily::end()
{
    if (m_window) {
        m_window->markProjectSaved();
        m_window.reset();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_folder.reset();
}

bool SendUpdateFamily::settled()
{
    return updatetest::waitFor(
        [this] { return !m_bench.adapter()->isUpdating() && !m_window->sendJob()->isSendRunning(); }, Bound);
}

QStringList SendUpdateFamily::designDevices() const
{
    QStringList out;
    for (const QString& output : byOutput().keys()) {
        const QString device = output.section(QLatin1Char('|'), 0, 1);
        if (!out.contains(device))
            out << device;
    }
    return out;
}

const QVector<RigSequence::Region>& SendUpdateFamily::screenRegions()
{
    static const QVector<RigSequence::Region> regions = {
        {QStringLiteral("parameters"), 0x02000000, 0x200},          {QStringLiteral("screen record"), 0x02100000, 0x10},
        {QStringLiteral("card positions"), 0x03000000, 0x10000},    {QStringLiteral("card counts"), 0x03100000, 0x400},
        {QStringLiteral("software space"), SoftwareSpace, 0x80000},
    };
    return regions;
}

bool SendUpdateFamily::enabled(int action) const
{
    switch (action) {
    case ReopenProject:
    case Restart:
        return m_saved;
    default:
        return m_window != nullptr;
    }
}

QMap<QString, QList<CabinetControl*>> SendUpdateFamily::byOutput() const
{
    QMap<QString, QList<CabinetControl*>> out;
    for (CabinetControl* item : m_window->currentScene()->cabinetsInScene()) {
        const CabinetInfo* info = item->getCabinetInfo();
        if (!info->getDeviceInfo())
            continue;
        out[cardOf(info).section(QLatin1Char('|'), 0, 2)] << item;
    }
    for (QList<CabinetControl*>& output : out)
        std::sort(output.begin(), output.end(), [](CabinetControl* a, CabinetControl* b) {
            return a->getCabinetInfo()->getUnConnectID() < b->getCabinetInfo()->getUnConnectID();
        });
    return out;
}

QList<CabinetControl*> SendUpdateFamily::selection(quint32 argument, QString* kind) const
{
    const QMap<QString, QList<CabinetControl*>> outputs = byOutput();
    QList<CabinetControl*> chosen;
    if (argument == 0 || outputs.isEmpty()) {
        *kind = QStringLiteral("the first cabinet");
        if (!outputs.isEmpty())
            chosen << outputs.first().first();
        return chosen;
    }
    QRandomGenerator random(argument);
    const QStringList keys = outputs.keys();
    switch (random.bounded(4)) {
    case 0: {
        const QList<CabinetControl*> output = outputs.value(keys.at(int(random.bounded(quint32(keys.size())))));
        chosen << output.at(int(random.bounded(quint32(output.size()))));
        *kind = QStringLiteral("one cabinet");
        break;
    }
    case 1:
        *kind = QStringLiteral("outputs");
        for (const QString& key : keys) {
            if (random.bounded(2))
                chosen << outputs.value(key);
        }
        break;
    case 2: {
        *kind = QStringLiteral("a sending card");
        const QString device = keys.at(int(random.bounded(quint32(keys.size())))).section(QLatin1Char('|'), 0, 1);
        for (const QString& key : keys) {
            if (key.section(QLatin1Char('|'), 0, 1) == device)
                chosen << outputs.value(key);
        }
        break;
    }
    default:
        *kind = QStringLiteral("any cabinets");
        for (const QList<CabinetControl*>& output : outputs) {
            for (CabinetControl* item : output) {
                if (random.bounded(2))
                    chosen << item;
            }
        }
        break;
    }
    if (chosen.isEmpty())
        chosen << outputs.first().first();
    return chosen;
}

QString SendUpdateFamily::describe(const RigSequence::Step& step) const
{
    const QString name = actionNames().value(step.action);
    if (step.action != Update || !m_window)
        return name;
    // Said before the step is taken: the selection it will make.
    QString kind;
    QStringList cards;
    for (CabinetControl* item : selection(step.argument, &kind))
        cards << cardOf(item->getCabinetInfo());
    cards.sort();
    return QStringLiteral("%1 (argument 0x%2, %3: %4)").arg(name).arg(step.argument, 0, 16).arg(kind, cards.join(' '));
}

QString SendUpdateFamily::perform(const RigSequence::Step& step)
{
    switch (step.action) {
    case Send:
        return send();
    case Solidify:
        return solidify();
    case Update:
        return update(step.argument);
    case SaveProject:
        return saveProject();
    case ReopenProject:
        return reopenProject(false);
    case Restart:
        return reopenProject(true);
    case PowerCycle:
        // The screen switched off and on: what is not in flash is gone.
        m_bench.rig()->powerCycle();
        m_model.powerCycle();
        return QString();
    default:
        return QStringLiteral("no action %1").arg(step.action);
    }
}

QString SendUpdateFamily::send()
{
    sendtest::Boxes boxes;
    QAbstractButton* button = m_window->widgets().editToolWidget()->getSendBtn();
    if (!button->isEnabled())
        return QStringLiteral("Send is not enabled");
    QTest::mouseClick(button, Qt::LeftButton);
    if (!updatetest::waitFor([&] { return !boxes.texts().isEmpty(); }, Bound) || !settled())
        return QStringLiteral("the send did not end");
    if (boxes.texts() != QStringList{QStringLiteral("屏体信息发送成功!")})
        return QStringLiteral("the send said: ") + boxes.texts().join(QLatin1Char('|'));
    // The design's screen goes to the RAM of the sending cards that drive it.
    for (const QString& device : designDevices()) {
        for (const RigSequence::Region& region : screenRegions())
            m_model.write(device + QStringLiteral("|sender"), region, QStringLiteral("the design's screen"),
                          RigStateDiff::RamOnly,
                          // The run's rigs start with a blank software space.
                          region.address == SoftwareSpace ? RigSequence::Model::Changes : RigSequence::Model::MayKeep);
    }
    // An opened project's colour settings go to its cards with the first send after it.
    if (m_colourPending) {
        for (const QList<CabinetControl*>& output : byOutput()) {
            for (CabinetControl* item : output)
                m_model.write(cardOf(item->getCabinetInfo()), colourRegion(), QStringLiteral("the project's colour"));
        }
        m_colourPending = false;
    }
    return QString();
}

QString SendUpdateFamily::solidify()
{
    sendtest::Boxes boxes;
    QAbstractButton* button = m_window->widgets().editToolWidget()->getSolidifyBtn();
    if (!button->isEnabled())
        return QStringLiteral("Solidify is not enabled");
    QTest::mouseClick(button, Qt::LeftButton);
    if (!updatetest::waitFor([&] { return !boxes.texts().isEmpty(); }, Bound) || !settled())
        return QStringLiteral("the solidify did not end");
    if (boxes.texts() != QStringList{QStringLiteral("固化成功！")})
        return QStringLiteral("the solidify said: ") + boxes.texts().join(QLatin1Char('|'));
    // Every online device keeps its RAM, and so does every card behind it.
    for (const QString& target : m_model.targets()) {
        if (m_onlineDevices.contains(deviceOf(target)))
            m_model.save(target);
    }
    return QString();
}

QStringList SendUpdateFamily::selectedCards() const
{
    QStringList out;
    for (const CabinetInfo* info : m_window->currentScene()->getSelectedCabinetInfos())
        out << cardOf(info);
    out.sort();
    return out;
}

QString SendUpdateFamily::update(quint32 argument)
{
    QString kind;
    const QList<CabinetControl*> chosen = selection(argument, &kind);
    if (chosen.isEmpty())
        return QStringLiteral("nothing to select");
    if (!updatetest::pressDrawerPortOf(m_window.get(), chosen.first()))
        return QStringLiteral("the drawer has no output for the cabinet");
    updatetest::select(m_window.get(), chosen);
    const QStringList wanted = selectedCards();
    sendtest::Boxes boxes;
    QString why;
    if (!updatetest::chooseFromCabinetMenu(m_window.get(), chosen.first(), QStringLiteral("更新参数"), &why))
        return why;
    if (!updatetest::waitFor([&] { return !boxes.texts().isEmpty(); }, Bound) || !settled())
        return QStringLiteral("the update did not end");
    if (boxes.texts() != QStringList{QStringLiteral("更新参数成功。")})
        return QStringLiteral("the update said: ") + boxes.texts().join(QLatin1Char('|'));

    // The selected cards take the blocks and keep what they hold.
    for (CabinetControl* item : chosen) {
        const QString card = cardOf(item->getCabinetInfo());
        // The type file's first block is not what the rig's cards start with.
        for (const RigSequence::Region& block : m_blocks)
            m_model.write(card, block, QStringLiteral("blocks"), RigStateDiff::RamOnly,
                          &block == &m_blocks.first() ? RigSequence::Model::Changes : RigSequence::Model::MayKeep);
        m_model.save(card);
    }
    // The window shows the operator's selection still.
    const QStringList selected = selectedCards();
    if (selected != wanted)
        return QStringLiteral("after the update the window selects %1, not %2")
            .arg(selected.join(QLatin1Char(' ')), wanted.join(QLatin1Char(' ')));
    return QString();
}

QString SendUpdateFamily::saveProject()
{
    sendtest::Boxes boxes;
    m_window->widgets().projectToolWidget()->getSaveBtn()->click();
    if (!QFileInfo(m_projectFile).isFile())
        return QStringLiteral("no project at %1 (%2)").arg(m_projectFile, boxes.texts().join(QLatin1Char('|')));
    m_saved = true;
    return settled() ? QString() : QStringLiteral("the save did not end");
}

QString SendUpdateFamily::reopenProject(bool restart)
{
    // The project opened again is the one saved.
    const QString why = sequence::reopen(m_bench, m_window, m_projectFile, restart);
    if (!why.isEmpty())
        return why;
    if (!settled())
        return QStringLiteral("the reopened project's reads did not end");
    m_colourPending = true;
    return QString();
}

class TestSequenceSendUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void runs();
    void knownFaults_data();
    void knownFaults();

private:
    InstantWaits m_instantWaits;
    AdapterTest::Environment m_env;
    QTemporaryDir m_config;
};

void TestSequenceSendUpdate::initTestCase()
{
    QVERIFY(sequence::setUpProgram(m_env, m_config));
    ScreenSendJob::setSendStageTimeoutMs(8000);
}

void TestSequenceSendUpdate::cleanupTestCase()
{
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

void TestSequenceSendUpdate::runs()
{
    SendUpdateFamily family;
    RigSequence::verifyRuns(family, 0x5E0D01u);
}

// The shrunk runs that showed each known fault: expected to fail until it is
// mended, when they pass and the fault leaves the family's table.
void TestSequenceSendUpdate::knownFaults_data()
{
    // The action of the family's table whose fault the row shows.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QVector<RigSequence::Step>>("steps");
    using A = SendUpdateFamily;
    // Shrunk from seed 0x5e0d01 with the known actions drawn: the same design,
    // saved and opened again, sends the screen record it sent before.
    const QVector<RigSequence::Step> reopenedSend{
        {A::Send, 0}, {A::SaveProject, 0}, {A::ReopenProject, 0}, {A::Send, 0}};
    QTest::newRow("the reopened design sends another screen record")
        << QStringLiteral("reopen project") << 0 << reopenedSend;
    QTest::newRow("the restarted program's design sends another screen record")
        << QStringLiteral("restart and reopen") << 0
        << QVector<RigSequence::Step>{{A::Send, 0}, {A::SaveProject, 0}, {A::Restart, 0}, {A::Send, 0}};
    // Mended: the update of the first cabinet's card flashed the colour every card of COM3 held in RAM.
    QTest::newRow("an update keeps the unselected cards' RAM in flash")
        << QString() << 0 << (QVector<RigSequence::Step>(reopenedSend) << RigSequence::Step{A::Update, 0});
    // Shrunk from seed 0x5e0d0b: the updated outputs' cabinets came back
    // from the file stacked otherwise, and the send listed them so.
    QTest::newRow("a restarted program's project, saved after an update, sends the same screen record")
        << QString() << 0
        << QVector<RigSequence::Step>{
               {A::Send, 0}, {A::Update, 0xb240d6b}, {A::SaveProject, 0}, {A::Restart, 0}, {A::Send, 0}};
    QTest::newRow("the window's selection after an update")
        << QString() << 0 << QVector<RigSequence::Step>{{A::Update, 0}};
    // Shrunk from seed 0x5e0d06: the gamma the update gave stays.
    QTest::newRow("a reopened project's colour sent again after an update")
        << QString() << 0 << QVector<RigSequence::Step>{{A::SaveProject, 0}, {A::ReopenProject, 0}, {A::Send, 0},
                                                        {A::Update, 0},      {A::Restart, 0},       {A::Send, 0}};
    // The rest of a restart: the colour goes out once, the solidify keeps
    // it, the power cycle leaves it, the screen record stays the design's.
    QTest::newRow("a restarted program's project, its colour solidified, the screen switched off and on")
        << QStringLiteral("restart and reopen") << 1
        << QVector<RigSequence::Step>{{A::Send, 0},     {A::SaveProject, 0}, {A::Restart, 0}, {A::Send, 0},
                                      {A::Solidify, 0}, {A::PowerCycle, 0},  {A::Send, 0}};
}

void TestSequenceSendUpdate::knownFaults()
{
    QFETCH(QString, fault);
    QFETCH(int, shape);
    QFETCH(QVector<RigSequence::Step>, steps);
    SendUpdateFamily family;
    RigSequence::verifyFixedRun(family, shape, steps, fault);
}

QTEST_MAIN(TestSequenceSendUpdate)
#include "tst_sequence_sendupdate.moc"
