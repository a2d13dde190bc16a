// Seams and restore, as runs of operator actions: the ribbon's Seams opened
// on the design, seams picked by clicks on their lines, a factor stepped by
// the keys or typed into its box, Solidify, the title bar's close with each
// answer, Escape, the seam data saved to a ".saj" and given back by Seam
// restore (restore, and its undo), the screen switched off and on, the
// program restarted. After every action the rig's whole state (RAM and
// flash of every target) is held against a model of what the operator
// chose: a seam holds the factor last stepped or typed on it, in RAM; a
// solidify keeps the screen cards' seams in flash; the close with "关闭不固化"
// keeps nothing; an opening writes nothing but the correction switch, in
// RAM; the file holds the seams the window wrote; the restore gives the
// file's cards what their flash holds, with the file's seams back at 1.000
// (its undo: at the file's factors), in RAM and flash; cards no cabinet
// stands for are never written. A reopened window shows what the cards
// hold, and a restarted program reopens the saved project and sends it.
//
// A card's coefficients are compared as the factor its pixels show at the
// middle of each edge and at its centre (two roads to the same factors are
// the same to the operator); the registers that only take commands are not
// compared.
//
// The normal pass runs 30 runs of 20 steps; TESSMATE_SEQUENCE_COUNT,
// _LENGTH and _SEED choose others (the long job: 300 of 30), and
// TESSMATE_SEQUENCE_KNOWN=1 draws the actions of the known faults too.

#include "SequenceDesign.h"
#include "fixtures/AdapterTestSupport.h"
#include "fixtures/InstantWaits.h"
#include "fixtures/ParameterUpdateSupport.h"
#include "fixtures/ProxySettle.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/RigSequence.h"

#include "AdjustRectZone.h"
#include "DeviceDataAdapter.h"
#include "DeviceToolWidget.h"
#include "Dialog_Processing.h"
#include "EditToolWidget.h"
#include "KvToolButton.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "ProjectToolWidget.h"
#include "PushButtonEx.h"
#include "RigCoefficientAreas.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustMainWidget.h"
#include "SeamAdjustRestoreDialog.h"
#include "SeamDataControl.h"
#include "SeamGraphicsView.h"
#include "SeamRectZoneItem.h"
#include "SeamRectZoneLineItem.h"
#include "SeamRectZoneViewWidget.h"
#include "SeamSpinBox.h"
#include "SeamWindowJob.h"
#include "SeamWorkFolders.h"
#include "SystemConfigManager.h"
#include "TitleBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

#include <cmath>
#include <memory>

using sendtest::Bound;

namespace {

constexpr int CardSize = 128;
constexpr quint32 SwitchRegister = 0x02000051;
constexpr quint32 SaveParametersRegister = 0x01000011;
// An untouched card's base: the identity.
constexpr int Identity = 2047;

using sequence::cardOf;
using sequence::Chain;

struct Shape
{
    QString name;
    QList<Chain> chains;
};

const QList<Shape>& shapes()
{
    static const QList<Shape> all = {
        {QStringLiteral("one sending card, cards on outputs 0 and 2 only, a card in no screen"),
         {{QStringLiteral("COM3"), 0, 0, 3, 2}, {QStringLiteral("COM3"), 0, 2, 1, 1}}},
        {QStringLiteral("two sending cards on COM3, the second's last card in no screen"),
         {{QStringLiteral("COM3"), 0, 0, 2, 2}, {QStringLiteral("COM3"), 1, 1, 2, 1}}},
        {QStringLiteral("a second sending device on COM4 holding cards of no screen"),
         {{QStringLiteral("COM3"), 0, 1, 2, 2}, {QStringLiteral("COM4"), 0, 0, 2, 0}}},
    };
    return all;
}

// The edges a run adjusts, and the pixel of the card that shows each.
enum Edge { Top, Bottom, EdgeCount };
const char* edgeName(int edge)
{
    return edge == Top ? "top" : "bottom";
}
QPoint edgePixel(int edge)
{
    return edge == Top ? QPoint(CardSize / 2, 0) : QPoint(CardSize / 2, CardSize - 1);
}

// A factor in thousandths as a card holds it: 2048 is 1.000, cut to a whole.
int coefficientOf(int milli)
{
    return milli * 2048 / 1000;
}

QString factorText(int milli)
{
    return QStringLiteral("%1.%2").arg(milli / 1000).arg(milli % 1000, 3, 10, QLatin1Char('0'));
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

// The diagonal in effect at a pixel of a coefficient copy laid out at `at`
// (the user copy, or the factory copy in flash): the newest rectangle over
// it, else the base.
QVector<quint16> diagonalAt(const RigSpace& space, quint32 at, const QPoint& pixel)
{
    RigStore copy;
    const int size = RigCoefficientAreas::StoredSize;
    copy.ram.write(RigCoefficientAreas::BaseAt, space.read(at, size));
    const QVector<quint16> m = RigCoefficientAreas::matrixAt(copy, pixel.x(), pixel.y());
    return {m.value(0), m.value(4), m.value(8)};
}

// The canonical form of a card's coefficient copies: the diagonal at each
// edge's middle and at the centre, the command registers blank.
void normalise(RigStore& store)
{
    for (const RigStore::Image image : {RigStore::Ram, RigStore::Flash}) {
        RigSpace& space = store.image(image);
        // The factory copy is kept in flash; RAM takes it too over a power cycle.
        const QList<quint32> copies{RigCoefficientAreas::BaseAt, RigCoefficientAreas::FactoryCopyAt};
        QVector<QByteArray> shown;
        for (quint32 at : copies) {
            QVector<quint16> all;
            for (int edge = 0; edge < EdgeCount; ++edge)
                all << diagonalAt(space, at, edgePixel(edge));
            all << diagonalAt(space, at, QPoint(CardSize / 2, CardSize / 2));
            shown << words(all);
        }
        for (int i = 0; i < copies.size(); ++i) {
            QByteArray canonical(RigCoefficientAreas::StoredSize, '\0');
            canonical.replace(0, shown.at(i).size(), shown.at(i));
            space.write(copies.at(i), canonical);
        }
        space.write(RigCoefficientAreas::StoreRegister, QByteArray(1, '\0'));
        space.write(RigCoefficientAreas::ReloadRegister, QByteArray(1, '\0'));
        space.write(RigCoefficientAreas::AreaRegister, QByteArray(64, '\0'));
        space.write(RigCoefficientAreas::AverageAt, QByteArray(RigCoefficientAreas::AverageSize, '\0'));
        space.write(RigCoefficientAreas::AdjustStateAt, QByteArray(1, '\0'));
        space.write(SaveParametersRegister, QByteArray(1, '\0'));
    }
}

// The seams of a card: edge -> factor in thousandths; an edge not in the map
// was never adjusted (the card's base).
using Seams = QMap<int, int>;

QString seamsText(const Seams& seams)
{
    if (seams.isEmpty())
        return QStringLiteral("untouched");
    QStringList parts;
    for (auto it = seams.cbegin(); it != seams.cend(); ++it)
        parts << QStringLiteral("%1 %2").arg(QLatin1String(edgeName(it.key())), factorText(it.value()));
    return parts.join(QLatin1Char(' '));
}

// A seam of the screen: the card and its edge.
struct SeamRef
{
    QString card;
    int edge = Top;
    bool operator==(const SeamRef& o) const { return card == o.card && edge == o.edge; }
    bool operator<(const SeamRef& o) const { return card < o.card || (card == o.card && edge < o.edge); }
    QString text() const { return QStringLiteral("%1 %2").arg(card, QLatin1String(edgeName(edge))); }
};

inline uint qHash(const SeamRef& ref, uint seed = 0)
{
    return ::qHash(ref.card, seed) ^ uint(ref.edge);
}

// Known faults of this family's actions, not drawn in the normal runs; the
// table empties as they are mended, and the rows of fixedRows() then pass.
QMap<QString, QString> knownSeamFaults()
{
    return {};
}

} // namespace

Q_DECLARE_METATYPE(QVector<RigSequence::Step>)

class SeamFamily : public RigSequence::Family
{
public:
    enum Action {
        Open,
        Select,
        Step,
        Type,
        Solidify,
        Close,
        Escape,
        SaveFile,
        Restore,
        PowerCycle,
        Restart,
        ActionCount
    };

    int shapeCount() const override { return shapes().size(); }
    QString shapeName(int shape) const override { return shapes().at(shape).name; }
    QStringList actionNames() const override
    {
        return {QStringLiteral("open Seams"),      QStringLiteral("select seams"),
                QStringLiteral("step the factor"), QStringLiteral("type a factor"),
                QStringLiteral("solidify"),        QStringLiteral("close by the title bar"),
                QStringLiteral("escape"),          QStringLiteral("save the seam data"),
                QStringLiteral("seam restore"),    QStringLiteral("power cycle"),
                QStringLiteral("restart")};
    }
    QMap<QString, QString> knownFaults() const override { return knownSeamFaults(); }

    QString begin(int shape) override;
    bool enabled(int action) const override;
    int weight(int action) const override
    {
        switch (action) {
        case PowerCycle:
        case Escape:
            return 2;
        // Enabled seldom (a save after a solidify, a restore after a save):
        // drawn often when they are.
        case SaveFile:
        case Restore:
            return 8;
        case Restart:
            return 1;
        case Open:
            return 8;
        default:
            return 6;
        }
    }
    QString describe(const RigSequence::Step& step) const override;
    QString perform(const RigSequence::Step& step) override;
    QString check() override;
    // The wall time each action took, and the checks and starts.
    QString spentText() const
    {
        QStringList parts;
        for (auto it = m_spent.cbegin(); it != m_spent.cend(); ++it)
            parts << QStringLiteral("%1 %2 ms")
                         .arg(it.key() == -1   ? QStringLiteral("checks")
                              : it.key() == -2 ? QStringLiteral("starts")
                                               : actionNames().value(it.key()))
                         .arg(it.value());
        return parts.join(QStringLiteral(", "));
    }
    void end() override;

private:
    SeamAdjustMainWidget* seam() const { return m_window ? m_window->widgets().seamWindowJob()->window() : nullptr; }
    bool windowOpen() const { return seam() && seam()->isVisible(); }
    QString design();
    QString send();
    QString projectFile() const;
    QString open();
    QString select(quint32 argument);
    QString step(quint32 argument);
    QString type(quint32 argument);
    QString solidify();
    QString close(quint32 argument);
    QString escape();
    QString saveFile();
    QString restore(quint32 argument);
    QString restart();
    bool settled();
    bool initialised();
    bool clickLine(const SeamRef& ref);
    // The seams a selection argument picks: whether it adds to the current
    // selection, and which seams it clicks.
    QList<SeamRef> picks(quint32 argument, bool* adds) const;
    // What the box must show for the selection: the factor its seams hold
    // when they agree; any of them when they do not.
    QString checkShown() const;
    // The factor the box shows, in thousandths (-1 when it is no factor).
    int shownMilli() const;
    void setSelected(int milli);
    // The model's coefficient regions of a card, after a change of the seams.
    void writeCard(const QString& card, RigStateDiff::Images images);
    void writeFactory(const QString& card);
    static RigSequence::Region coefficients() { return {QStringLiteral("seams"), RigCoefficientAreas::BaseAt, 32}; }
    static RigSequence::Region factoryCopy()
    {
        return {QStringLiteral("factory seams"), RigCoefficientAreas::FactoryCopyAt, 32};
    }
    static RigSequence::Region switchRegion() { return {QStringLiteral("correction switch"), SwitchRegister, 1}; }
    RigStateDiff::Snapshot snapshot() const;
    QString performTimed(const RigSequence::Step& step);
    QString checkTimed();
    QString beginTimed(int shape);
    QMap<int, qint64> m_spent;
    static const QVector<RigSequence::Region>& screenRegions();
    int m_sends = 0;
    int factorIn(const Seams& seams, int edge) const { return seams.value(edge, -1); }

    sendtest::Bench m_bench;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_folder;
    int m_shape = 0;
    int m_attached = -1;
    RigSequence::Model m_model;
    QStringList m_screenCards; // every card a cabinet of the design stands for
    QMap<QString, Seams> m_ram;
    QMap<QString, Seams> m_flash;
    QMap<QString, Seams> m_factory;
    QList<SeamRef> m_selection;
    QSet<SeamRef> m_written; // the seams this window wrote
    bool m_unsolidified = false; // a factor written since the window's last solidify
    bool m_solidifiedHere = false; // this window solidified, and nothing was written since
    QMap<QString, Seams> m_file; // what the saved ".saj" holds
    QString m_filePath;
};

QString SeamFamily::begin(int shape)
{
    QElapsedTimer clock;
    clock.start();
    const QString why = beginTimed(shape);
    m_spent[-2] += clock.elapsed();
    return why;
}

QString SeamFamily::beginTimed(int shape)
{
    end();
    const Shape& s = shapes().at(shape);
    // The rig of the shape back to its description. The program of the
    // shape's last run stays (a main window costs more than a run's steps):
    // what the seam roads keep of a run is in the rig and the files, both
    // new.
    const bool kept = m_attached == shape && m_bench.rig() && m_window;
    if (kept) {
        m_bench.rig()->reset();
    } else {
        m_window.reset();
        m_bench.detach();
        m_attached = -1;
        if (!m_bench.attach(sequence::rigText(s.chains)))
            return QStringLiteral("the rig did not attach");
        m_attached = shape;
        m_folder = std::make_unique<QTemporaryDir>();
    }
    m_shape = shape;
    m_filePath = m_folder->filePath(QStringLiteral("seams.saj"));
    QFile::remove(m_filePath);
    m_ram.clear();
    m_flash.clear();
    m_factory.clear();
    m_file.clear();
    m_selection.clear();
    m_unsolidified = false;
    m_solidifiedHere = false;
    // No working copies of an earlier run.
    SeamWorkFolders folders;
    if (folders.prepare())
        for (const QString& folder : {folders.sendFolder(), folders.modelFolder(), folders.hwDataFolder()})
            for (const QString& file : folders.files(folder))
                QFile::remove(file);
    m_model = RigSequence::Model();
    const QString designed = kept ? QString() : design();
    if (!designed.isEmpty())
        return designed;
    m_model = RigSequence::Model(snapshot());
    return QString();
}

QString SeamFamily::design()
{
    m_window = std::make_unique<MainWindow>(nullptr);
    const QString designed = sequence::design(m_window.get(), DeviceDataAdapter::getInstance(),
                                              shapes().at(m_shape).chains, projectFile(), sendtest::Bound);
    if (!designed.isEmpty())
        return designed;
    m_screenCards.clear();
    for (CabinetControl* item : m_window->currentScene()->cabinetsInScene())
        m_screenCards << cardOf(item->getCabinetInfo());
    m_screenCards.sort();
    if (!updatetest::waitFor([this] { return !m_bench.adapter()->isUpdating(); }, Bound)
        || !ProxySettle::settle(m_bench.adapter()->serverProxy(), Bound))
        return QStringLiteral("the design's reads did not end");
    // The design kept as a project: a program started again opens it.
    {
        sendtest::Boxes saved;
        m_window->widgets().projectToolWidget()->getSaveBtn()->click();
        if (!QFileInfo(projectFile()).isFile())
            return QStringLiteral("the project was not saved: ") + saved.texts().join(QLatin1Char('|'));
    }
    return send();
}

QString SeamFamily::projectFile() const
{
    return m_folder->filePath(QStringLiteral("runs.srcx"));
}

QString SeamFamily::send()
{
    // The seam window works on the screen the hardware was sent.
    sendtest::Boxes boxes;
    QAbstractButton* send = m_window->widgets().editToolWidget()->getSendBtn();
    if (!send->isEnabled())
        return QStringLiteral("Send is not enabled");
    QTest::mouseClick(send, Qt::LeftButton);
    if (!updatetest::waitFor([&] { return !boxes.texts().isEmpty(); }, Bound)
        || !updatetest::waitFor([this] { return !m_window->sendJob()->isSendRunning(); }, Bound)
        || !ProxySettle::settle(m_bench.adapter()->serverProxy(), Bound))
        return QStringLiteral("the send did not end");
    if (boxes.texts() != QStringList{QStringLiteral("屏体信息发送成功!")})
        return QStringLiteral("the send said: ") + boxes.texts().join(QLatin1Char('|'));
    // A program started again sends its screen once more: its sending cards
    // hold that screen, whatever its bytes.
    if (m_model.isValid()) {
        ++m_sends;
        for (const QString& target : m_model.targets()) {
            if (!target.endsWith(QLatin1String("|sender")))
                continue;
            for (const RigSequence::Region& region : screenRegions())
                m_model.write(target, region, QStringLiteral("the screen of start %1").arg(m_sends));
        }
    }
    return QString();
}

const QVector<RigSequence::Region>& SeamFamily::screenRegions()
{
    // What a send writes to a sending card: its parameters, the screen
    // record, the cards' positions and counts, the software space.
    static const QVector<RigSequence::Region> regions = {
        {QStringLiteral("parameters"), 0x02000000, 0x200},       {QStringLiteral("screen record"), 0x02100000, 0x10},
        {QStringLiteral("card positions"), 0x03000000, 0x10000}, {QStringLiteral("card counts"), 0x03100000, 0x400},
        {QStringLiteral("software space"), 0x05000000, 0x80000},
    };
    return regions;
}

void SeamFamily::end()
{
    if (m_window) {
        if (SeamAdjustMainWidget* window = seam(); window && window->isVisible()) {
            // The window given up as it stands: nothing asked, nothing kept.
            ModalSeam::setDialogAnswerer([](QDialog*) { return 0; });
            window->close();
            ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
        }
        for (SeamAdjustRestoreDialog* dialog : m_window->findChildren<SeamAdjustRestoreDialog*>())
            dialog->close();
        m_window->markProjectSaved();
        ProxySettle::settle(m_bench.adapter()->serverProxy(), Bound);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

RigStateDiff::Snapshot SeamFamily::snapshot() const
{
    RigStateDiff::Snapshot now = RigStateDiff::take(*m_bench.rig());
    for (auto it = now.stores.begin(); it != now.stores.end(); ++it) {
        if (!it.key().contains(QLatin1String("|sender")))
            normalise(it.value());
    }
    return now;
}

QString SeamFamily::check()
{
    QElapsedTimer clock;
    clock.start();
    const QString why = checkTimed();
    m_spent[-1] += clock.elapsed();
    return why;
}

QString SeamFamily::checkTimed()
{
    QString why = m_model.check(snapshot());
    // The factors themselves, as the operator chose them.
    QStringList wrong;
    const RigStateDiff::Snapshot now = RigStateDiff::take(*m_bench.rig());
    for (const QString& card : qAsConst(m_screenCards)) {
        const RigStore store = now.stores.value(card);
        struct Copy
        {
            const char* name;
            RigStore::Image image;
            quint32 at;
            const QMap<QString, Seams>* seams;
        };
        const Copy copies[] = {{"RAM", RigStore::Ram, RigCoefficientAreas::BaseAt, &m_ram},
                               {"flash", RigStore::Flash, RigCoefficientAreas::BaseAt, &m_flash},
                               {"factory copy", RigStore::Flash, RigCoefficientAreas::FactoryCopyAt, &m_factory}};
        for (const Copy& copy : copies) {
            const Seams seams = copy.seams->value(card);
            for (int edge = 0; edge < EdgeCount; ++edge) {
                const int milli = factorIn(seams, edge);
                // An edge never adjusted shows what the card started with.
                if (milli < 0 && copy.at == RigCoefficientAreas::FactoryCopyAt)
                    continue;
                const int want = milli < 0 ? Identity : coefficientOf(milli);
                const int have = diagonalAt(store.image(copy.image), copy.at, edgePixel(edge)).value(0);
                if (have != want)
                    wrong << QStringLiteral("%1 %2 %3 seam holds %4, not %5 (%6)")
                                 .arg(card, QLatin1String(copy.name), QLatin1String(edgeName(edge)))
                                 .arg(have)
                                 .arg(want)
                                 .arg(milli < 0 ? QStringLiteral("never adjusted") : factorText(milli));
            }
        }
    }
    if (!wrong.isEmpty())
        why += (why.isEmpty() ? QString() : QStringLiteral("\n")) + wrong.join(QLatin1Char('\n'));
    return why;
}

void SeamFamily::writeCard(const QString& card, RigStateDiff::Images images)
{
    if (images & RigStateDiff::RamOnly)
        m_model.write(card, coefficients(), seamsText(m_ram.value(card)), RigStateDiff::RamOnly);
    if (images & RigStateDiff::FlashOnly)
        m_model.write(card, coefficients(), seamsText(m_flash.value(card)), RigStateDiff::FlashOnly);
}

void SeamFamily::writeFactory(const QString& card)
{
    m_model.write(card, factoryCopy(), seamsText(m_factory.value(card)), RigStateDiff::FlashOnly);
}

bool SeamFamily::enabled(int action) const
{
    if (!m_window)
        return false;
    const bool open = windowOpen();
    switch (action) {
    case Open:
        return !open;
    case Select:
    case Solidify:
    case Close:
    case Escape:
        return open;
    case Step:
    case Type:
        return open && !m_selection.isEmpty();
    case SaveFile:
        return open && m_solidifiedHere;
    case Restore:
        return !open && QFileInfo(m_filePath).isFile();
    case PowerCycle:
        return !open;
    case Restart:
        // A new program costs a main window: drawn once something is kept
        // for it to find.
        return !open && (!m_flash.isEmpty() || QFileInfo(m_filePath).isFile());
    default:
        return false;
    }
}

QList<SeamRef> SeamFamily::picks(quint32 argument, bool* adds) const
{
    QRandomGenerator random(argument);
    *adds = argument != 0 && !m_selection.isEmpty() && random.bounded(3) == 0;
    QList<SeamRef> out;
    // The smallest arguments pick one seam each: the rows' own choices.
    if (argument < 16) {
        *adds = false;
        out << SeamRef{m_screenCards.value(int(argument / 2) % m_screenCards.size()), int(argument % 2)};
        return out;
    }
    const int count = 1 + int(random.bounded(3));
    for (int i = 0; i < count; ++i) {
        const SeamRef ref{m_screenCards.value(int(random.bounded(quint32(m_screenCards.size())))),
                          int(random.bounded(EdgeCount))};
        if (!out.contains(ref) && !(*adds && m_selection.contains(ref)))
            out << ref;
    }
    if (out.isEmpty())
        *adds = false, out << SeamRef{m_screenCards.value(0), Top};
    return out;
}

int typedMilli(quint32 argument)
{
    return 900 + int(argument % 41) * 5 + (argument & 0x100 ? 1 : 0);
}

QString SeamFamily::describe(const RigSequence::Step& step) const
{
    const QString name = actionNames().value(step.action);
    switch (step.action) {
    case Select: {
        bool adds = false;
        QStringList seams;
        for (const SeamRef& ref : picks(step.argument, &adds))
            seams << ref.text();
        return QStringLiteral("%1 (argument 0x%2): %3%4")
            .arg(name)
            .arg(step.argument, 0, 16)
            .arg(adds ? QStringLiteral("add ") : QString(), seams.join(QStringLiteral(", ")));
    }
    case Step:
        return QStringLiteral("%1: 1+%2").arg(name, step.argument & 1 ? QStringLiteral("Down") : QStringLiteral("Up"));
    case Type:
        return QStringLiteral("%1: %2").arg(name, step.argument % 7 == 3 ? QStringLiteral("the shown value")
                                                                         : factorText(typedMilli(step.argument)));
    case Close: {
        static const char* answers[] = {"关闭不固化", "工厂区", "用户区"};
        return QStringLiteral("%1, answering %2").arg(name, QString::fromUtf8(answers[step.argument % 3]));
    }
    case Restore:
        return QStringLiteral("%1: %2").arg(name, step.argument & 1 ? QStringLiteral("restore, then undo")
                                                                    : QStringLiteral("restore"));
    default:
        return name;
    }
}

QString SeamFamily::perform(const RigSequence::Step& step)
{
    QElapsedTimer clock;
    clock.start();
    const QString why = performTimed(step);
    m_spent[step.action] += clock.elapsed();
    return why;
}

QString SeamFamily::performTimed(const RigSequence::Step& step)
{
    switch (step.action) {
    case Open:
        return open();
    case Select:
        return select(step.argument);
    case Step:
        return this->step(step.argument);
    case Type:
        return type(step.argument);
    case Solidify:
        return solidify();
    case Close:
        return close(step.argument);
    case Escape:
        return escape();
    case SaveFile:
        return saveFile();
    case Restore:
        return restore(step.argument);
    case PowerCycle:
        m_bench.rig()->powerCycle();
        m_model.powerCycle();
        m_ram = m_flash;
        return QString();
    case Restart:
        return restart();
    default:
        return QStringLiteral("no action %1").arg(step.action);
    }
}

bool SeamFamily::settled()
{
    SeamAdjustMainWidget* window = seam();
    return updatetest::waitFor(
               [window] {
                   return !window || !window->isVisible()
                          || (window->spinBox()->isEnabled() && !window->waitDialog()->isVisible()
                              && !window->isReadingSelection());
               },
               Bound)
           && ProxySettle::settle(m_bench.adapter()->serverProxy(), Bound);
}

bool SeamFamily::initialised()
{
    SeamAdjustMainWidget* window = seam();
    return updatetest::waitFor(
        [window] {
            for (int i = 0; i < window->screenCount(); ++i)
                if (!window->control(i) || !window->control(i)->isInitialized() || !window->control(i)->hasOpened())
                    return false;
            return window->spinBox()->isEnabled();
        },
        Bound);
}

QString SeamFamily::open()
{
    sendtest::Boxes boxes;
    KvToolButton* button = m_window->widgets().deviceToolWidget()->getApertureBtn();
    if (!button || !button->isEnabled())
        return QStringLiteral("Seams is not enabled");
    QTest::mouseClick(button, Qt::LeftButton);
    SeamAdjustMainWidget* window = seam();
    if (!window || !window->isVisible())
        return QStringLiteral("the seam window did not open: ") + boxes.texts().join(QLatin1Char('|'));
    if (!initialised() || !QTest::qWaitForWindowExposed(window) || !settled())
        return QStringLiteral("the seam window's opening did not end");
    if (!boxes.texts().isEmpty())
        return QStringLiteral("the opening said: ") + boxes.texts().join(QLatin1Char('|'));
    if (window->screenCount() != 1)
        return QStringLiteral("%1 screens in the window").arg(window->screenCount());
    // The correction goes on for the screen's cards, in RAM.
    for (const QString& card : qAsConst(m_screenCards))
        m_model.write(card, switchRegion(), QStringLiteral("on"));
    m_selection.clear();
    m_written.clear();
    m_unsolidified = false;
    m_solidifiedHere = false;
    return QString();
}

bool SeamFamily::clickLine(const SeamRef& ref)
{
    SeamAdjustMainWidget* window = seam();
    SeamRectZoneViewWidget* view = window->zoneView(0);
    AdjustRectZone* zone = nullptr;
    for (AdjustRectZone* z : window->model(0)->getRectZoneList())
        if (cardOf(z->getCabinetInfo()) == ref.card)
            zone = z;
    SeamRectZoneItem* item = nullptr;
    for (QGraphicsItem* each : view->view()->scene()->items())
        if (auto* z = dynamic_cast<SeamRectZoneItem*>(each); z && zone && z->getAdjustRectZone() == zone)
            item = z;
    if (!item)
        return false;
    SeamGraphicsView* graphics = view->view();
    const QRectF line = (ref.edge == Top ? item->getTopLine() : item->getBottomLine())->sceneBoundingRect();
    graphics->ensureVisible(line);
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, graphics->mapFromScene(line.center()));
    return true;
}

// The seams the window has as targets, as the operator sees them marked.
QList<SeamRef> targetsOf(SeamAdjustMainWidget* window)
{
    QList<SeamRef> out;
    for (const AdjustRectZone* zone : window->model(0)->getRectZoneList()) {
        for (const SeamAdjustDataInLine* target : zone->getTargetSeamList()) {
            const int edge = target->Type == SeamAdjustDataInLine::TopBorder      ? Top
                             : target->Type == SeamAdjustDataInLine::BottomBorder ? Bottom
                                                                                  : -1;
            const SeamRef ref{cardOf(zone->getCabinetInfo()), edge};
            if (edge >= 0 && !out.contains(ref))
                out << ref;
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

int SeamFamily::shownMilli() const
{
    bool ok = false;
    const double value = seam()->spinBox()->text().toDouble(&ok);
    return ok ? int(std::lround(value * 1000.0)) : -1;
}

QString SeamFamily::checkShown() const
{
    QSet<int> held;
    for (const SeamRef& ref : m_selection) {
        const int milli = factorIn(m_ram.value(ref.card), ref.edge);
        // An edge never adjusted shows 1.000 (the identity is 0.9995).
        held.insert(milli < 0 ? 1000 : milli);
    }
    const int shown = shownMilli();
    if (held.contains(shown))
        return QString();
    QStringList want;
    for (int milli : held)
        want << factorText(milli);
    std::sort(want.begin(), want.end());
    return QStringLiteral("the box shows %1 for the selection, the cards hold %2")
        .arg(seam()->spinBox()->text(), want.join(QStringLiteral(" / ")));
}

QString SeamFamily::select(quint32 argument)
{
    SeamAdjustMainWidget* window = seam();
    bool adds = false;
    const QList<SeamRef> chosen = picks(argument, &adds);
    if (!adds) {
        window->toolButton(QStringLiteral("eraseButton"))->click();
        m_selection.clear();
    }
    for (const SeamRef& ref : chosen) {
        if (!clickLine(ref))
            return QStringLiteral("no line for %1").arg(ref.text());
        if (!m_selection.contains(ref))
            m_selection << ref;
    }
    std::sort(m_selection.begin(), m_selection.end());
    if (!settled())
        return QStringLiteral("the selection's read did not end");
    const QList<SeamRef> targets = targetsOf(window);
    if (targets != m_selection) {
        QStringList have;
        for (const SeamRef& ref : targets)
            have << ref.text();
        return QStringLiteral("the window selects %1").arg(have.join(QStringLiteral(", ")));
    }
    return checkShown();
}

void SeamFamily::setSelected(int milli)
{
    QSet<QString> cards;
    for (const SeamRef& ref : qAsConst(m_selection)) {
        m_ram[ref.card][ref.edge] = milli;
        m_written.insert(ref);
        cards.insert(ref.card);
    }
    for (const QString& card : qAsConst(cards))
        writeCard(card, RigStateDiff::RamOnly);
    m_unsolidified = true;
    m_solidifiedHere = false;
}

QString SeamFamily::step(quint32 argument)
{
    SeamAdjustMainWidget* window = seam();
    const QString shown = checkShown();
    if (!shown.isEmpty())
        return shown;
    const int before = shownMilli();
    const bool down = argument & 1;
    const Qt::Key key = down ? Qt::Key_Down : Qt::Key_Up;
    QTest::keyPress(window, Qt::Key_1);
    QTest::keyPress(window, key);
    QTest::keyRelease(window, key);
    QTest::keyRelease(window, Qt::Key_1);
    if (!settled())
        return QStringLiteral("the step did not end");
    // One step of 0.005 from the shown factor, on every selected seam.
    const int after = before + (down ? -5 : 5);
    setSelected(after);
    if (shownMilli() != after)
        return QStringLiteral("after 1+%1 from %2 the box shows %3")
            .arg(down ? QStringLiteral("Down") : QStringLiteral("Up"), factorText(before), window->spinBox()->text());
    return QString();
}

QString SeamFamily::type(quint32 argument)
{
    SeamAdjustMainWidget* window = seam();
    const QString shownWrong = checkShown();
    if (!shownWrong.isEmpty())
        return shownWrong;
    const bool same = argument % 7 == 3;
    const int milli = same ? shownMilli() : typedMilli(argument);
    const QString text = factorText(milli);
    SeamSpinBox* box = window->spinBox();
    // A click into the box activates its window, which a wait box shown
    // meanwhile may have left inactive (offscreen no window manager does).
    if (QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            return QStringLiteral("the seam window does not become active");
    }
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center() - QPoint(box->width() / 4, 0));
    if (QApplication::focusWidget() != box && !box->isAncestorOf(QApplication::focusWidget()))
        return QStringLiteral("a click into the box does not give it the keys");
    const auto key = [](int k, Qt::KeyboardModifiers modifiers, bool press, bool release) {
        if (press)
            QTest::keyPress(QApplication::focusWidget(), Qt::Key(k), modifiers);
        if (release)
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key(k), modifiers);
    };
    key(Qt::Key_Control, Qt::ControlModifier, true, false);
    key(Qt::Key_A, Qt::ControlModifier, true, true);
    key(Qt::Key_Control, Qt::NoModifier, false, true);
    for (QChar c : text)
        key(c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_0 + c.digitValue(), Qt::NoModifier, true, true);
    key(Qt::Key_Return, Qt::NoModifier, true, true);
    if (!settled())
        return QStringLiteral("the typed factor's write did not end");
    if (targetsOf(window) != m_selection)
        return QStringLiteral("typing into the box changed the selection");
    setSelected(milli);
    if (shownMilli() != milli)
        return QStringLiteral("after typing %1 the box shows %2").arg(text, box->text());
    return QString();
}

QString SeamFamily::solidify()
{
    SeamAdjustMainWidget* window = seam();
    sendtest::Boxes boxes;
    QTest::mouseClick(window->bottomButton(QStringLiteral("solidButton")), Qt::LeftButton);
    if (!updatetest::waitFor([&] { return boxes.count(QStringLiteral("固化成功！")) == 1; }, Bound) || !settled())
        return QStringLiteral("the solidify said: ") + boxes.texts().join(QLatin1Char('|'));
    // Every card of the screen keeps its seams.
    for (const QString& card : qAsConst(m_screenCards)) {
        m_flash[card] = m_ram.value(card);
        writeCard(card, RigStateDiff::FlashOnly);
    }
    m_unsolidified = false;
    m_solidifiedHere = true;
    return QString();
}

QString SeamFamily::close(quint32 argument)
{
    SeamAdjustMainWidget* window = seam();
    const int answer = int(argument % 3);
    const QString question = QStringLiteral("发送数据未固化，固化至用户区还是工厂区？");
    sendtest::Boxes boxes;
    boxes.answer([answer, question](const QString& text, QDialog*) { return text == question ? answer : 1; });
    QTest::mouseClick(window->titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton), Qt::LeftButton);
    const bool asked = boxes.count(question) > 0;
    if (asked != m_unsolidified)
        return asked ? QStringLiteral("the close asked about unsolidified data, with none")
                     : QStringLiteral("the close did not ask about the unsolidified data: ")
                           + boxes.texts().join(QLatin1Char('|'));
    if (asked && answer != 0) {
        // A solidify instead of the close: into the user area, or the factory copy.
        const QString done = answer == 2 ? QStringLiteral("固化至用户区成功！") : QStringLiteral("固化至工厂区成功！");
        if (!updatetest::waitFor([&] { return boxes.count(done) == 1; }, Bound) || !settled())
            return QStringLiteral("the close's solidify said: ") + boxes.texts().join(QLatin1Char('|'));
        for (const QString& card : qAsConst(m_screenCards)) {
            if (answer == 2) {
                m_flash[card] = m_ram.value(card);
                writeCard(card, RigStateDiff::FlashOnly);
            } else {
                m_factory[card] = m_ram.value(card);
                writeFactory(card);
            }
        }
        // Either area counts as solidified for the next close; only the
        // user area's allows the export.
        m_unsolidified = false;
        m_solidifiedHere = answer == 2;
        if (window->isVisible())
            return QString();
    }
    if (!updatetest::waitFor([window] { return !window->isVisible(); }, Bound) || !settled())
        return QStringLiteral("the window stayed: ") + boxes.texts().join(QLatin1Char('|'));
    m_selection.clear();
    return QString();
}

QString SeamFamily::escape()
{
    SeamAdjustMainWidget* window = seam();
    sendtest::Boxes boxes;
    QTest::keyClick(window, Qt::Key_Escape);
    if (!window->isVisible())
        return QStringLiteral("Escape closed the window");
    if (!boxes.texts().isEmpty())
        return QStringLiteral("Escape asked: ") + boxes.texts().join(QLatin1Char('|'));
    return settled() ? QString() : QStringLiteral("the window did not settle after Escape");
}

QString SeamFamily::saveFile()
{
    SeamAdjustMainWidget* window = seam();
    sendtest::Boxes boxes;
    const QString path = m_filePath;
    ModalSeam::setFileAnswerer([path](const ModalSeam::FileQuestion&) { return path; });
    QTest::mouseClick(window->bottomButton(QStringLiteral("saveButton")), Qt::LeftButton);
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    // A window that wrote no seam has none to save; a file saved before stays.
    const QString said = m_written.isEmpty() ? QStringLiteral("无亮暗线调节参数，保存失败。")
                                             : QStringLiteral("亮暗线调节数据保存成功。");
    if (boxes.texts() != QStringList{said})
        return QStringLiteral("the save said: ") + boxes.texts().join(QLatin1Char('|'));
    if (m_written.isEmpty())
        return settled() ? QString() : QStringLiteral("the save did not end");
    // The file holds the seams the window wrote since it opened, as the
    // cards keep them.
    m_file.clear();
    for (const SeamRef& ref : qAsConst(m_written))
        m_file[ref.card][ref.edge] = m_flash.value(ref.card).value(ref.edge);
    return settled() ? QString() : QStringLiteral("the save did not end");
}

QString SeamFamily::restore(quint32 argument)
{
    sendtest::Boxes boxes;
    const QString path = m_filePath;
    ModalSeam::setFileAnswerer([path](const ModalSeam::FileQuestion&) { return path; });
    QTest::mouseClick(m_window->widgets().deviceToolWidget()->getApertureRecoverBtn(), Qt::LeftButton);
    // Each click opens a dialog of its own (the ones closed before stay hidden).
    SeamAdjustRestoreDialog* dialog = nullptr;
    for (SeamAdjustRestoreDialog* shown : m_window->findChildren<SeamAdjustRestoreDialog*>())
        if (shown->isVisible())
            dialog = shown;
    if (!dialog) {
        ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
        return QStringLiteral("Seam restore did not open");
    }
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    if (!boxes.texts().isEmpty())
        return QStringLiteral("the file was refused: ") + boxes.texts().join(QLatin1Char('|'));
    QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
    if (!updatetest::waitFor([dialog] { return !dialog->isBusy(); }, Bound)
        || !ProxySettle::settle(m_bench.adapter()->serverProxy(), Bound))
        return QStringLiteral("the restore did not end");
    if (boxes.texts() != QStringList{QStringLiteral("还原亮暗线成功.")})
        return QStringLiteral("the restore said: ") + boxes.texts().join(QLatin1Char('|'));
    // The file's cards as their flash holds them, the file's seams back at
    // 1.000, kept: nothing else of theirs goes to flash.
    for (auto it = m_file.cbegin(); it != m_file.cend(); ++it) {
        m_ram[it.key()] = m_flash.value(it.key());
        writeCard(it.key(), RigStateDiff::RamOnly);
        for (auto edge = it->cbegin(); edge != it->cend(); ++edge) {
            m_ram[it.key()][edge.key()] = 1000;
            m_flash[it.key()][edge.key()] = 1000;
        }
        writeCard(it.key(), RigStateDiff::Both);
    }
    QString why;
    if (argument & 1) {
        boxes.clear();
        QTest::mouseClick(dialog->repealButton(), Qt::LeftButton);
        if (!updatetest::waitFor([dialog] { return !dialog->isBusy(); }, Bound)
            || !ProxySettle::settle(m_bench.adapter()->serverProxy(), Bound))
            return QStringLiteral("the undo did not end");
        if (boxes.texts() != QStringList{QStringLiteral("撤销亮暗线成功.")})
            why = QStringLiteral("the undo said: ") + boxes.texts().join(QLatin1Char('|'));
        // The file's factors, kept.
        for (auto it = m_file.cbegin(); it != m_file.cend(); ++it) {
            for (auto edge = it->cbegin(); edge != it->cend(); ++edge) {
                m_ram[it.key()][edge.key()] = edge.value();
                m_flash[it.key()][edge.key()] = edge.value();
            }
            writeCard(it.key(), RigStateDiff::Both);
        }
    }
    dialog->close();
    return why;
}

QString SeamFamily::restart()
{
    m_window->markProjectSaved();
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!m_bench.restart())
        return QStringLiteral("the program did not start again over the rig");
    // As the program hands a window the devices it found; the operator
    // opens the project and sends its screen.
    m_window = std::make_unique<MainWindow>(nullptr);
    m_window->setServerConnected(true);
    QList<DeviceBaseInfo*> found;
    m_bench.adapter()->updateDeviceList(&found);
    QList<DeviceBaseInfo> online;
    for (const DeviceBaseInfo* device : qAsConst(found))
        online << *device;
    qDeleteAll(found);
    m_window->takeOnlineDevices(online);
    if (!m_window->openProject(projectFile()))
        return QStringLiteral("the project did not open: ") + m_window->lastProjectError();
    m_window->show();
    if (!updatetest::waitFor([this] { return !m_bench.adapter()->isUpdating(); }, Bound)
        || !ProxySettle::settle(m_bench.adapter()->serverProxy(), Bound))
        return QStringLiteral("the reopened project's reads did not end");
    const QString sent = send();
    // The first send of an opened project gives its cards the project's
    // colour: the global, red, green and blue brightness.
    for (const QString& card : qAsConst(m_screenCards))
        m_model.write(card, {QStringLiteral("colour"), 0x02000001, 4}, QStringLiteral("the project's colour"));
    return sent;
}

class TestSequenceSeam : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void runs();
    void fixedRows_data();
    void fixedRows();

private:
    InstantWaits m_instantWaits;
    AdapterTest::Environment m_env;
    QTemporaryDir m_config;
};

void TestSequenceSeam::initTestCase()
{
    QVERIFY(sequence::setUpProgram(m_env, m_config));
}

void TestSequenceSeam::cleanupTestCase()
{
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    SystemConfigManager::deleteInstance();
}

void TestSequenceSeam::runs()
{
    SeamFamily family;
    RigSequence::verifyRuns(family, 0x5EA301u);
    qInfo("%s", qPrintable(family.spentText()));
}

// Shrunk runs that showed a fault, and the roads the issue named.
void TestSequenceSeam::fixedRows_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QVector<RigSequence::Step>>("steps");
    using A = SeamFamily;
    // A declined step stays out of flash through the next opening, and the
    // reopened window starts from the solidified factor.
    QTest::newRow("a declined step is not kept by the next opening")
        << QString() << 0
        << QVector<RigSequence::Step>{{A::Open, 0},       {A::Select, 0}, {A::Type, 0},   {A::Solidify, 0},
                                      {A::Close, 0},      {A::Open, 0},   {A::Select, 0}, {A::Step, 0},
                                      {A::Close, 0},      {A::Open, 0},   {A::Select, 0}, {A::Close, 0},
                                      {A::PowerCycle, 0}, {A::Open, 0},   {A::Select, 0}};
    // Shrunk from seed 0x5ea309: the shown factor typed again and committed
    // went nowhere (the box's value had not changed), here on a seam whose
    // card holds its base.
    QTest::newRow("the shown factor typed again is written")
        << QString() << 1 << QVector<RigSequence::Step>{{A::Open, 0}, {A::Select, 0}, {A::Type, 3}};
    // A seam picked again, its factor read before and another seam's
    // stepped since, shows what its own card holds.
    QTest::newRow("a seam picked again shows its own factor")
        << QString() << 0
        << QVector<RigSequence::Step>{{A::Open, 0}, {A::Select, 0}, {A::Select, 1}, {A::Step, 0}, {A::Select, 0}};
    QTest::newRow("a second seam picked after a step shows its card's factor")
        << QString() << 0
        << QVector<RigSequence::Step>{{A::Open, 0}, {A::Select, 0}, {A::Step, 0}, {A::Select, 2}, {A::Select, 0}};
    // The shown factor typed again, then stepped: the step goes from it.
    QTest::newRow("the shown factor typed again, then 1+Up")
        << QString() << 1
        << QVector<RigSequence::Step>{{A::Open, 0}, {A::Select, 0}, {A::Type, 10}, {A::Type, 3}, {A::Step, 0}};
    // Found by these runs: the window that wrote no seam saved a file of
    // none, which Seam restore refused as no seam file. The save now says
    // there is nothing to save; the earlier file stays and restores.
    QTest::newRow("a save without seams leaves the earlier file")
        << QString() << 0
        << QVector<RigSequence::Step>{{A::Open, 0},     {A::Select, 0}, {A::Type, 0},   {A::Solidify, 0},
                                      {A::SaveFile, 0}, {A::Close, 0},  {A::Open, 0},   {A::Solidify, 0},
                                      {A::SaveFile, 0}, {A::Close, 0},  {A::Restore, 0}};
    // Shrunk from seed 0x702e: the saved seam data held of a cabinet only the
    // seams written after the window's last solidify, and the restore left
    // the earlier one as it was.
    QTest::newRow("the saved seam data holds every seam the window wrote")
        << QString() << 0
        << QVector<RigSequence::Step>{{A::Open, 0},   {A::Select, 1}, {A::Type, 0},     {A::Solidify, 0},
                                      {A::Select, 0}, {A::Type, 0},   {A::Solidify, 0}, {A::SaveFile, 0},
                                      {A::Close, 0},  {A::Restore, 0}};
    // Shrunk from seed 0xa005: the restore kept in flash what its cards held
    // in RAM only, a seam typed after the save and declined at the close.
    QTest::newRow("seam restore keeps the file's seams alone")
        << QString() << 0
        << QVector<RigSequence::Step>{{A::Open, 0},   {A::Select, 0}, {A::Type, 0},  {A::Solidify, 0}, {A::SaveFile, 0},
                                      {A::Select, 1}, {A::Type, 5},   {A::Close, 0}, {A::Restore, 0}};
    // Found by the long run: a second restore found the first one's dialog.
    QTest::newRow("seam restore twice") << QString() << 1
                                        << QVector<RigSequence::Step>{{A::Open, 0},     {A::Select, 0},   {A::Step, 0},
                                                                      {A::Solidify, 0}, {A::SaveFile, 0}, {A::Close, 0},
                                                                      {A::Restore, 0},  {A::Restore, 1}};
    QTest::newRow("seam restore and its undo keep the file's seams alone")
        << QString() << 0
        << QVector<RigSequence::Step>{{A::Open, 0},   {A::Select, 0}, {A::Type, 0},  {A::Solidify, 0}, {A::SaveFile, 0},
                                      {A::Select, 1}, {A::Type, 5},   {A::Close, 0}, {A::Restore, 1}};
    // A typed factor after a solidify, whose wait box took the window's keys.
    QTest::newRow("a factor typed after a solidify")
        << QString() << 2 << QVector<RigSequence::Step>{{A::Open, 0}, {A::Select, 0}, {A::Solidify, 0}, {A::Type, 0}};
}

void TestSequenceSeam::fixedRows()
{
    QFETCH(QString, fault);
    QFETCH(int, shape);
    QFETCH(QVector<RigSequence::Step>, steps);
    SeamFamily family;
    RigSequence::verifyFixedRun(family, shape, steps, fault);
}

QTEST_MAIN(TestSequenceSeam)
#include "tst_sequence_seam.moc"
