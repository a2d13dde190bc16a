// The plug-in's panels and tools, as runs of operator actions over the
// video-processor rig in this process: a processor selected in the tree, the
// main picture's window width typed and applied, the second picture's
// opacity typed and applied, a splicing box typed and applied, the input
// timing's front porch typed (to its box's bounds too) and applied, the
// device read again, the panes closed and opened again, the rig switched off
// and on, the Output tab's splicing looked at, the processor's configuration
// backed up and saved to a file, a saved backup restored (whole, its
// receiving cards or its sending part) onto the chosen processor. After
// every action the rig's whole state (RAM and flash of every processor,
// sending card and receiving card) is held against a model of what the
// operator chose: the chosen processor's registers hold the chosen values
// (the numbers as the bytes they are), a restore puts back exactly what the
// backup held there and on its cards, nothing else changed, a power cycle
// leaves what flash holds. The rigs: the delivered one (processors of
// several models beside a sending card), a processor alone, a processor
// beside a sending card.
//
// The normal pass runs 30 runs of 20 steps; TESSMATE_SEQUENCE_COUNT,
// _LENGTH and _SEED choose others (the long job: 300 of 30), and
// TESSMATE_SEQUENCE_KNOWN=1 draws the actions of the known faults too.

#include "fixtures/KRelayInProcessRig.h"
#include "fixtures/RigSequence.h"
#include "fixtures/RigStateDiff.h"

#include "BrowseBackupWidget.h"
#include "BrowsePropertyInputWidget.h"
#include "BrowsePropertyOutputWidget.h"
#include "BrowseRestoreWidget.h"
#include "CustomWidget.h"
#include "InputMoreWidget.h"
#include "KRelayEdidCodec.h"
#include "KRelayTimeScale.h"
#include "ModalSeam.h"
#include "OutPutCustomWidget.h"
#include "OutPutMainScreenWidget.h"
#include "OutPutSecondScreenWidget.h"
#include "RigDeviceBackup.h"
#include "RigEdidBanks.h"
#include "SpliceShowWidget.h"

#include "CheckBoxEx.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "SpinBoxEx.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using namespace krelay;
using KRelayInProcess::typeInto;

namespace {

constexpr quint32 Block = 0x02200000;
constexpr quint32 MainWindowWidth = Block + 0x0D;
constexpr quint32 SecondShown = Block + 0x30;
constexpr quint32 Opacity = Block + 0x32;
constexpr quint32 Splice = Block + 0x15; // mode and areas, 13 bytes
constexpr int Dvi = 0x10;
const QString AsBegun = QStringLiteral("as the run began");

constexpr quint32 BackupArea = 0x1A000000; // start, states, header and stream
constexpr quint32 VideoBlockSize = 512; // the sending part a backup holds
constexpr quint32 CardBlock = 0x02000000;
constexpr quint32 CardBlockSize = 512;
constexpr quint32 LargeArea = 0x04000000;

struct Processor
{
    QString port;
    int index = 0;
    bool second = false; // its Output tab offers a second picture
    bool timing = false; // its DVI input takes a timing of the operator's
    QString model; // the rig's model: a backup restores onto its own model only
    bool cards = true; // receiving cards behind it: without, a backup fails
};

// The processors of the delivered rig: two on one port, models with and
// without a second picture, three on a network port, one without receiving
// cards.
const QList<Processor>& allProcessors()
{
    static const QList<Processor> all
        = {{QStringLiteral("COM5"), 0, false, false, QStringLiteral("vp8")},
           {QStringLiteral("COM5"), 1, false, false, QStringLiteral("vp8")},
           {QStringLiteral("COM7"), 0, false, false, QStringLiteral("corvaU")},
           {QStringLiteral("COM8"), 0, true, false, QStringLiteral("corvaW")},
           {QStringLiteral("COM9"), 0, false, true, QStringLiteral("corvaT")},
           {QStringLiteral("net/192.168.0.20,5200"), 1, false, false, QStringLiteral("vpBackup")},
           {QStringLiteral("net/192.168.0.20,5200"), 2, false, false, QStringLiteral("vpBackup")},
           {QStringLiteral("COM6"), 0, false, false, QStringLiteral("vp16"), false}};
    return all;
}

// The rigs a run is drawn on: the ports each keeps of the delivered one
// (empty: all of them).
struct Shape
{
    QString name;
    QStringList ports;
};

const QList<Shape>& shapes()
{
    static const QList<Shape> all = {
        {QStringLiteral("video processors of several models beside a sending card, receiving cards behind them"), {}},
        {QStringLiteral("a processor alone, a receiving card behind it"), {QStringLiteral("COM8")}},
        {QStringLiteral("a processor beside a sending card"), {QStringLiteral("COM3"), QStringLiteral("COM9")}}};
    return all;
}

QByteArray shapeRig(int shape)
{
    const QStringList keep = shapes().at(shape).ports;
    QJsonObject root = QJsonDocument::fromJson(KRelayInProcess::krelayRig()).object();
    if (keep.isEmpty())
        return QJsonDocument(root).toJson();
    QJsonArray ports;
    for (const QJsonValue& port : root.value(QStringLiteral("ports")).toArray()) {
        if (keep.contains(port.toObject().value(QStringLiteral("name")).toString()))
            ports << port;
    }
    root.insert(QStringLiteral("ports"), ports);
    return QJsonDocument(root).toJson();
}

QList<Processor> processorsOf(int shape)
{
    const QStringList keep = shapes().at(shape).ports;
    QList<Processor> out;
    for (const Processor& p : allProcessors()) {
        if (keep.isEmpty() || keep.contains(p.port))
            out << p;
    }
    return out;
}

QString space(const Processor& p)
{
    return RigTarget::deviceSpace(p.port, p.index).toString();
}

QByteArray word(int v)
{
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF));
}

bool usable(QWidget* w)
{
    return w && w->isVisible() && w->isEnabled();
}

void clickBox(QAbstractButton* box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

QAbstractButton* buttonNamed(QWidget* in, const QString& text)
{
    for (QAbstractButton* b : in->findChildren<QAbstractButton*>()) {
        if (b->text() == text && b->isVisibleTo(in))
            return b;
    }
    return nullptr;
}

// The actions of this family with known faults, not drawn in the normal
// runs; the table empties as they are mended, and the rows of knownFaults()
// then pass.
QMap<QString, QString> knownKRelayFaults()
{
    return {};
}

} // namespace

Q_DECLARE_METATYPE(QVector<RigSequence::Step>)

class KRelayFamily : public RigSequence::Family
{
public:
    enum Action {
        Select,
        MainWidth,
        SecondOpacity,
        Refresh,
        Reopen,
        PowerCycle,
        FrontPorch,
        Splicing,
        LookAtSplicing,
        Backup,
        Restore,
        ActionCount
    };

    int shapeCount() const override { return shapes().size(); }
    QString shapeName(int shape) const override { return shapes().value(shape).name; }
    QStringList actionNames() const override
    {
        return {QStringLiteral("select a processor"),
                QStringLiteral("main window width, Apply"),
                QStringLiteral("second picture opacity, Apply"),
                QStringLiteral("refresh"),
                QStringLiteral("close and reopen the panes"),
                QStringLiteral("power cycle"),
                QStringLiteral("input timing's horizontal front porch, Apply"),
                QStringLiteral("splicing's last box, Apply"),
                QStringLiteral("the Output tab's splicing looked at"),
                QStringLiteral("backup, Save to a file"),
                QStringLiteral("restore a saved backup")};
    }
    QMap<QString, QString> knownFaults() const override { return knownKRelayFaults(); }

    QString begin(int shape) override;
    bool enabled(int action) const override;
    QString describe(const RigSequence::Step& step) const override;
    QString perform(const RigSequence::Step& step) override;
    QString check() override
    {
        const QString found = m_model.check(RigStateDiff::take(*m_road->rig()));
        return found.isEmpty() ? exactValues() : found;
    }
    void end() override { m_window.reset(); }
    // A restore and the backups take their time: drawn less often.
    int weight(int action) const override { return action == Backup || action == Restore ? 1 : 2; }

private:
    static int widthOf(quint32 argument)
    {
        static const int widths[] = {1280, 1024, 1600, 1920, 1366};
        return widths[argument % 5];
    }
    static int opacityOf(quint32 argument) { return int(argument % 16); }
    static int porchOf(quint32 argument)
    {
        // -1 the box's largest, -2 its least.
        static const int porches[] = {88, 100, 48, 20, 64, -1, -2};
        return porches[argument % 7];
    }
    const Processor& current() const { return m_processors.at(m_current); }
    // A saved backup: the file, and what the processor and its first card
    // held when it was taken.
    struct SavedBackup
    {
        QString file;
        Processor from;
        QByteArray sendingPart;
        QByteArray cardBlock;
        QByteArray largeArea;
    };
    static int partOf(quint32 argument) { return int((argument / 8) % 3); }
    QString backup();
    QString restore(quint32 argument);
    // The tool dialog as the tool bar opens it over the window, the
    // operator's hands on it once it shows.
    template<class Dialog>
    void openTool(Dialog* dialog, const std::function<void(Dialog*)>& hands);
    void answerDialogs();
    // The backup's start and states are the processor's own to write, anew
    // with every backup or restore.
    void backupArea(const QString& target)
    {
        m_model.write(target, {QStringLiteral("backup area"), BackupArea, 0x200},
                      QStringLiteral("after backup or restore %1").arg(++m_backupRuns));
    }
    int m_backupRuns = 0;
    QString select(int index);
    QString openWindow();
    QString mainWidth(int width);
    QString secondOpacity(int opacity);
    QString frontPorch(int porch);
    QString splicing(int step);
    QString lookAtSplicing();
    bool settled() { return m_road->settle(); }

    std::unique_ptr<KRelayInProcess::Road> m_road;
    int m_shape = -1;
    QList<Processor> m_processors;
    QTemporaryDir m_files;
    QList<SavedBackup> m_backups;
    std::function<void(QDialog*)> m_hands; // for the next dialog that shows
    QStringList m_boxes; // the texts of the other dialogs shown
    QString m_nextFile; // what the operator picks in the next file dialog
    std::unique_ptr<KRelayInProcess::Window> m_window;
    RigSequence::Model m_model;
    RigStateDiff::Snapshot m_start;
    int m_current = 0;
    // What the Output tab of a processor shows of the pictures and the
    // splicing: what it read when the processor was selected, then what the
    // operator applied. An Apply of either picture switches the splicing
    // off (its areas as shown) and sends both pictures as shown: a processor
    // switched off and on meanwhile gets them back.
    QMap<QString, QMap<QString, QString>> m_shown;
    static const QVector<RigSequence::Region>& pictureRegions()
    {
        static const QVector<RigSequence::Region> regions = {{QStringLiteral("scaling mode"), Block, 1},
                                                             {QStringLiteral("main window width"), MainWindowWidth, 2},
                                                             {QStringLiteral("second picture shown"), SecondShown, 1},
                                                             {QStringLiteral("second picture opacity"), Opacity, 1},
                                                             {QStringLiteral("splicing mode"), Splice, 1},
                                                             {QStringLiteral("splicing areas"), Splice + 1, 12}};
        return regions;
    }
    static RigSequence::Region pictureRegion(const QString& name)
    {
        for (const RigSequence::Region& r : pictureRegions()) {
            if (r.name == name)
                return r;
        }
        return {};
    }
    void pictureWrite(const QString& target, const QString& name, const QString& value,
                      RigSequence::Model::Change change = RigSequence::Model::MayKeep)
    {
        m_shown[target][name] = value;
        m_model.write(target, pictureRegion(name), value, RigStateDiff::RamOnly, change);
    }
    void pictureResend(const QString& target)
    {
        const QMap<QString, QString> shown = m_shown.value(target);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            m_model.write(target, pictureRegion(it.key()), it.value());
        pictureWrite(target, QStringLiteral("splicing mode"), QStringLiteral("off"));
    }
    // The values the model names by their number, and the start's, read as
    // the bytes they are.
    QString exactValues() const;
};

QString KRelayFamily::begin(int shape)
{
    end();
    if (m_shape != shape) {
        // A rig of another shape: a road of its own (one at a time, the
        // panes' operations go to the road set up last).
        m_road.reset();
        m_shape = -1;
        m_road = std::make_unique<KRelayInProcess::Road>();
        if (!m_road->setUp(shapeRig(shape)))
            return m_road->why();
        m_shape = shape;
        m_processors = processorsOf(shape);
        answerDialogs();
    } else {
        // The rig back to its description; the panes are new, and a
        // processor's records are read again when it is selected.
        if (!settled())
            return QStringLiteral("the last run's operations did not end");
        m_road->rig()->reset();
    }
    m_start = RigStateDiff::take(*m_road->rig());
    m_model = RigSequence::Model(m_start);
    m_current = 0;
    m_shown.clear();
    m_backups.clear();
    m_boxes.clear();
    const QString opened = openWindow();
    if (!opened.isEmpty())
        return opened;
    return select(0);
}

QString KRelayFamily::openWindow()
{
    m_window = std::make_unique<KRelayInProcess::Window>();
    if (!m_window->open())
        return QStringLiteral("the panes did not open");
    return QString();
}

bool KRelayFamily::enabled(int action) const
{
    if (!m_window)
        return false;
    const bool output = m_window->pane()->visiblePages().contains(BrowsePropertyWidget::Output);
    switch (action) {
    case MainWidth:
        return output;
    case SecondOpacity:
        return output && current().second;
    case FrontPorch:
        return current().timing;
    case Splicing:
    case LookAtSplicing:
        return output && current().second;
    case Restore:
        return !m_backups.isEmpty();
    default:
        return action >= 0 && action < ActionCount;
    }
}

QString KRelayFamily::describe(const RigSequence::Step& step) const
{
    const QString name = actionNames().value(step.action);
    switch (step.action) {
    case Select: {
        const Processor& p = m_processors.at(int(step.argument % quint32(m_processors.size())));
        return QStringLiteral("%1 %2|%3").arg(name, p.port).arg(p.index);
    }
    case Backup:
        return QStringLiteral("%1 (%2|%3)").arg(name, current().port).arg(current().index);
    case Restore: {
        static const char* parts[] = {"the whole configuration", "the receiving cards", "the sending part"};
        const SavedBackup& b = m_backups.at(int(step.argument % quint32(m_backups.size())));
        return QStringLiteral("%1 (%2 of the backup of %3|%4, onto %5|%6)")
            .arg(name, QLatin1String(parts[partOf(step.argument)]), b.from.port)
            .arg(b.from.index)
            .arg(current().port)
            .arg(current().index);
    }
    case MainWidth:
        return QStringLiteral("%1 (%2 on %3|%4)")
            .arg(name)
            .arg(widthOf(step.argument))
            .arg(current().port)
            .arg(current().index);
    case SecondOpacity:
        return QStringLiteral("%1 (%2 on %3|%4)")
            .arg(name)
            .arg(opacityOf(step.argument))
            .arg(current().port)
            .arg(current().index);
    case Splicing:
        return QStringLiteral("%1 (%2 on %3|%4)")
            .arg(name)
            .arg(QStringLiteral("its least + %1").arg(step.argument % 3))
            .arg(current().port)
            .arg(current().index);
    case FrontPorch:
        return QStringLiteral("%1 (%2 on %3|%4)")
            .arg(name)
            .arg(porchOf(step.argument) == -1   ? QStringLiteral("its largest")
                 : porchOf(step.argument) == -2 ? QStringLiteral("its least")
                                                : QString::number(porchOf(step.argument)))
            .arg(current().port)
            .arg(current().index);
    default:
        return name;
    }
}

QString KRelayFamily::perform(const RigSequence::Step& step)
{
    switch (step.action) {
    case Select:
        return select(int(step.argument % quint32(m_processors.size())));
    case MainWidth:
        return mainWidth(widthOf(step.argument));
    case SecondOpacity:
        return secondOpacity(opacityOf(step.argument));
    case FrontPorch:
        return frontPorch(porchOf(step.argument));
    case Splicing:
        return splicing(int(step.argument % 3));
    case LookAtSplicing:
        return lookAtSplicing();
    case Backup:
        return backup();
    case Restore:
        return restore(step.argument);
    case Refresh:
        return select(m_current);
    case Reopen: {
        // Closed as the window's close does; opened again, the device selected.
        m_window->close();
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString opened = openWindow();
        return opened.isEmpty() ? select(m_current) : opened;
    }
    case PowerCycle:
        // Everything off and on: what is not in flash is gone.
        if (!settled())
            return QStringLiteral("the operations did not end");
        m_road->rig()->powerCycle();
        m_model.powerCycle();
        return QString();
    default:
        return QStringLiteral("no action %1").arg(step.action);
    }
}

QString KRelayFamily::exactValues() const
{
    const RigStateDiff::Snapshot now = RigStateDiff::take(*m_road->rig());
    QStringList wrong;
    for (const QString& target : m_shown.keys()) {
        for (const RigSequence::Region& r : pictureRegions()) {
            for (const RigStore::Image image : {RigStore::Ram, RigStore::Flash}) {
                const QString value = m_model.value(target, r.name, image);
                QByteArray want;
                if (value == AsBegun)
                    want = m_start.stores.value(target).image(image).read(r.address, int(r.length));
                else if (value.startsWith(QLatin1String("width ")))
                    want = word(value.mid(6).toInt());
                else if (value.startsWith(QLatin1String("opacity ")))
                    want = QByteArray(1, char(value.mid(8).toInt()));
                else
                    continue;
                const QByteArray have = now.stores.value(target).image(image).read(r.address, int(r.length));
                if (have != want)
                    wrong << QStringLiteral("%1 %2 %3 holds %4, not %5 (%6)")
                                 .arg(target, RigStore::imageName(image), r.name, QString::fromLatin1(have.toHex()),
                                      QString::fromLatin1(want.toHex()), value);
            }
        }
    }
    return wrong.join(QLatin1Char('\n'));
}

// As the device tree's selection does: the processor read into its records,
// the panes given it. Reading writes nothing.
QString KRelayFamily::select(int index)
{
    m_current = index;
    // The panes show what the processor holds now.
    const QString target = space(current());
    for (const RigSequence::Region& r : pictureRegions()) {
        const QString held = m_model.value(target, r.name, RigStore::Ram);
        m_shown[target][r.name] = held.isEmpty() ? AsBegun : held;
    }
    DeviceSendCardParas* paras = m_road->paras(current().port, current().index);
    if (!paras)
        return QStringLiteral("no processor %1|%2").arg(current().port).arg(current().index);
    m_road->clearReports();
    if (!m_road->refresh(paras))
        return QStringLiteral("reading %1|%2 failed: %3")
            .arg(current().port)
            .arg(current().index)
            .arg(m_road->finalReports().join(QLatin1Char(' ')));
    m_window->choose(m_road->handle(paras));
    return settled() ? QString() : QStringLiteral("the selection's reads did not end");
}

QString KRelayFamily::mainWidth(int width)
{
    if (!m_window->showTab(BrowsePropertyWidget::Output))
        return QStringLiteral("no Output tab");
    OutPutMainScreenWidget* main = m_window->pane()->outputWidget()->mainScreenWidget();
    QTest::mouseClick(main->modeRadio(OutPutMainScreenWidget::ScalingCustom), Qt::LeftButton);
    auto* custom = main->findChild<OutPutCustomWidget*>();
    if (!custom || !usable(custom->widthBox()))
        return QStringLiteral("the window's width box is not there");
    typeInto(custom->widthBox(), QString::number(width));
    if (custom->widthBox()->value() != width)
        return QStringLiteral("the width box shows %1").arg(custom->widthBox()->value());
    m_road->clearReports();
    QTest::mouseClick(main->applyButton(), Qt::LeftButton);
    if (!settled())
        return QStringLiteral("the Apply did not end");
    const QString target = space(current());
    // A custom window: the scaling mode, and the width typed.
    pictureResend(target);
    pictureWrite(target, QStringLiteral("scaling mode"), QStringLiteral("custom"));
    pictureWrite(target, QStringLiteral("main window width"), QStringLiteral("width %1").arg(width),
                 m_start.stores.value(target).ram.read(MainWindowWidth, 2) == word(width)
                     ? RigSequence::Model::MayKeep
                     : RigSequence::Model::Changes);
    const QByteArray held
        = m_road->rig()->peek(RigTarget::deviceSpace(current().port, current().index), MainWindowWidth, 2);
    if (held != word(width))
        return QStringLiteral("the processor's width is %1, not %2").arg(QString::fromLatin1(held.toHex())).arg(width);
    if (m_road->finalReports() != QStringList{m_road->finalReports().value(0)} || !m_road->reports().last().m_bSuccess)
        return QStringLiteral("the Apply said: ") + m_road->finalReports().join(QLatin1Char(' '));
    return QString();
}

QString KRelayFamily::secondOpacity(int opacity)
{
    if (!m_window->showTab(BrowsePropertyWidget::Output))
        return QStringLiteral("no Output tab");
    BrowsePropertyOutputWidget* output = m_window->pane()->outputWidget();
    if (!usable(output->secondBox()))
        return QStringLiteral("no second picture box");
    const QString target = space(current());
    const bool shownBefore = output->secondBox()->isChecked();
    if (!shownBefore)
        clickBox(output->secondBox());
    OutPutSecondScreenWidget* second = output->secondScreenWidget();
    if (!usable(second->opacityBox()))
        return QStringLiteral("the opacity box is not there");
    typeInto(second->opacityBox(), QString::number(opacity));
    if (second->opacityBox()->value() != opacity)
        return QStringLiteral("the opacity box shows %1").arg(second->opacityBox()->value());
    QPushButton* apply = usable(second->applyButton()) ? second->applyButton() : output->secondApplyButton();
    if (!usable(apply))
        return QStringLiteral("no Apply for the second picture");
    m_road->clearReports();
    QTest::mouseClick(apply, Qt::LeftButton);
    if (!settled())
        return QStringLiteral("the Apply did not end");
    pictureResend(target);
    if (!shownBefore)
        pictureWrite(target, QStringLiteral("second picture shown"), QStringLiteral("shown"));
    pictureWrite(target, QStringLiteral("second picture opacity"), QStringLiteral("opacity %1").arg(opacity));
    const QByteArray held = m_road->rig()->peek(RigTarget::deviceSpace(current().port, current().index), Opacity, 1);
    if (held != QByteArray(1, char(opacity)))
        return QStringLiteral("the processor's opacity is %1, not %2")
            .arg(QString::fromLatin1(held.toHex()))
            .arg(opacity);
    return QString();
}

QString KRelayFamily::frontPorch(int porch)
{
    if (!m_window->showTab(BrowsePropertyWidget::Input))
        return QStringLiteral("no Input tab");
    BrowsePropertyInputWidget* input = m_window->pane()->inputWidget();
    if (input->currentSource() != Dvi || !usable(input->customRadio()))
        return QStringLiteral("the input is %1, without a timing of its own").arg(input->currentSource());
    QTest::mouseClick(input->customRadio(), Qt::LeftButton);
    if (!input->customWidget()->timingRowsOpen()) {
        for (QToolButton* b : input->customWidget()->findChildren<QToolButton*>()) {
            if (b->text() == QStringLiteral("更多"))
                QTest::mouseClick(b, Qt::LeftButton);
        }
    }
    SpinBoxEx* box = input->customWidget()->timingRows()->spinBox(InputMoreWidget::Field(0));
    if (!usable(box))
        return QStringLiteral("the front porch box is not there");
    if (porch == -1)
        porch = box->maximum();
    else if (porch == -2)
        porch = box->minimum();
    typeInto(box, QString::number(porch));
    if (box->value() != porch)
        return QStringLiteral("the front porch box shows %1").arg(box->value());
    m_road->clearReports();
    QTest::mouseClick(input->applyButton(), Qt::LeftButton);
    if (!settled())
        return QStringLiteral("the Apply did not end");
    // The source's EDID and its links', their presence, the window the
    // write went through, the bank it selects.
    const QString target = space(current());
    const QString value = QStringLiteral("front porch %1").arg(porch);
    m_model.write(target,
                  {QStringLiteral("DVI's EDID"), RigEdidBanks::bankAddress(Dvi),
                   quint32(RigEdidBanks::Size * (RigEdidBanks::LinksPerSource + 1))},
                  value);
    m_model.write(target, {QStringLiteral("EDID window"), RigEdidBanks::Window, quint32(RigEdidBanks::Size)}, value);
    m_model.write(target,
                  {QStringLiteral("DVI's EDID presence"), RigEdidBanks::PresenceTable + Dvi,
                   quint32(RigEdidBanks::LinksPerSource + 1)},
                  QStringLiteral("written"));
    m_model.write(target, {QStringLiteral("EDID selector"), RigEdidBanks::Selector, 1},
                  QStringLiteral("after a timing's write"));
    KRelayEdidCodec::DetailedTiming t;
    KRelayEdidCodec::decodeTiming(RigEdidBanks::bank(RigStateDiff::take(*m_road->rig()).stores.value(target), Dvi), &t);
    if (t.hFrontPorch != porch)
        return QStringLiteral("the processor announces a front porch of %1, not %2").arg(t.hFrontPorch).arg(porch);
    if (m_road->finalTags() != QList<enum_TagApply>{Tag_SetEDID} || !m_road->reports().last().m_bSuccess)
        return QStringLiteral("the Apply said: ") + m_road->finalReports().join(QLatin1Char(' '));
    return QString();
}

QString KRelayFamily::splicing(int step)
{
    if (!m_window->showTab(BrowsePropertyWidget::Output))
        return QStringLiteral("no Output tab");
    BrowsePropertyOutputWidget* output = m_window->pane()->outputWidget();
    if (!usable(output->spliceBox()))
        return QStringLiteral("no splicing box");
    if (!output->spliceBox()->isChecked())
        clickBox(output->spliceBox());
    SpliceShowWidget* splice = output->spliceWidget();
    if (!usable(splice->applyButton()))
        return QStringLiteral("no Apply for the splicing");
    // The last box the splicing shows (an area's start or number: no other
    // box's range follows it), a number near its least.
    int spin = SpliceShowWidget::SpinCount - 1;
    while (spin >= 0 && !usable(splice->spinBox(SpliceShowWidget::Spin(spin))))
        --spin;
    if (spin < 0)
        return QStringLiteral("no splicing box to type into");
    SpinBoxEx* box = splice->spinBox(SpliceShowWidget::Spin(spin));
    const int value = qMin(box->maximum(), box->minimum() + step);
    typeInto(box, QString::number(value), Qt::Key_Tab);
    if (box->value() != value)
        return QStringLiteral("splicing box %1 shows %2, not %3").arg(spin).arg(box->value()).arg(value);
    m_road->clearReports();
    QTest::mouseClick(splice->applyButton(), Qt::LeftButton);
    if (!settled())
        return QStringLiteral("the Apply did not end");
    // Splicing on, the box as typed, the rest as the processor had it.
    pictureWrite(space(current()), QStringLiteral("splicing mode"), QStringLiteral("on"));
    pictureWrite(space(current()), QStringLiteral("splicing areas"),
                 QStringLiteral("box %1 at %2").arg(spin).arg(value));
    if (m_road->finalTags() != QList<enum_TagApply>{Tag_SetMosaicParas} || !m_road->reports().last().m_bSuccess)
        return QStringLiteral("the Apply said: ") + m_road->finalReports().join(QLatin1Char(' '));
    return QString();
}

// The questions and tool dialogs of the panes: the dialog the operator's
// hands wait for is shown and worked; any other is read and accepted.
void KRelayFamily::answerDialogs()
{
    ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
        if (m_hands) {
            const auto hands = std::move(m_hands);
            m_hands = nullptr;
            dialog->show();
            dialog->activateWindow();
            if (QTest::qWaitForWindowActive(dialog))
                hands(dialog);
            dialog->hide();
            return dialog->result();
        }
        QStringList texts;
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                texts << label->text();
        }
        m_boxes << texts.join(QLatin1Char(' '));
        return int(QDialog::Accepted);
    });
    ModalSeam::setFileAnswerer([this](const ModalSeam::FileQuestion&) { return m_nextFile; });
}

template<class Dialog>
void KRelayFamily::openTool(Dialog* dialog, const std::function<void(Dialog*)>& hands)
{
    m_hands = [hands](QDialog* shown) { hands(static_cast<Dialog*>(shown)); };
    ModalSeam::exec(dialog);
    m_hands = nullptr;
}

// The tool bar's backup: the backup starts as the dialog opens, its progress
// passed on as the plug-in's window passes it; once done, Save and a file
// name. What the file holds is what the processor and its first card held.
QString KRelayFamily::backup()
{
    DeviceSendCardParas* paras = m_road->paras(current().port, current().index);
    if (!paras || !paras->getDeviceCapability())
        return QStringLiteral("no processor %1|%2").arg(current().port).arg(current().index);
    const QString target = space(current());
    const RigStateDiff::Snapshot before = RigStateDiff::take(*m_road->rig());
    SavedBackup saved;
    saved.file = m_files.filePath(QStringLiteral("backup-%1.pbk").arg(m_backups.size() + 1));
    saved.from = current();
    saved.sendingPart = before.stores.value(target).ram.read(Block, int(VideoBlockSize));
    const QString card = RigTarget::cardSpace(current().port, current().index, 0, 0).toString();
    saved.cardBlock = before.stores.value(card).ram.read(CardBlock, int(CardBlockSize));
    saved.largeArea = before.stores.value(card).ram.read(LargeArea, RigDeviceBackup::LargeAreaBytes);
    QFile::remove(saved.file);

    auto* dialog = new BrowseBackupWidget(m_window.get());
    QObject::connect(DeviceDataAdapterForKrelay::getInstance(),
                     &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply, dialog,
                     [dialog](const ST_OperationRes& r) {
                         if (r.m_eTag != Tag_OneKeyBackup)
                             return;
                         if (r.m_bInProgress) {
                             dialog->slot_updateUI(r.m_strMessage);
                         } else if (!r.m_bSuccess) {
                             dialog->slot_failureReason(r.m_strMessage);
                             dialog->slot_updateUI(QStringLiteral("-1"));
                         }
                     });
    m_road->clearReports();
    QString why;
    openTool<BrowseBackupWidget>(dialog, [&](BrowseBackupWidget* d) {
        d->setDeviceParas(paras->getDeviceCapability(), paras);
        const bool ended
            = KRelayInProcess::waitFor([d] { return d->saveButton()->isEnabled() || d->cancelButton()->isVisible(); },
                                       30000, KRelayInProcess::cutReadBackWaits);
        if (!current().cards) {
            // Told why, nothing to save; the operator closes the dialog.
            if (!ended || usable(d->saveButton()) || d->hintLabel()->text() != QStringLiteral("接收卡不存在"))
                why = QStringLiteral("a backup without receiving cards ended as: %1 %2")
                          .arg(d->statusLabel()->text(), d->hintLabel()->text());
            QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
            return;
        }
        if (!ended || !usable(d->saveButton())) {
            why = QStringLiteral("the backup did not end with Save offered: %1 %2")
                      .arg(d->statusLabel()->text(), d->hintLabel()->text());
            d->reject();
            return;
        }
        m_nextFile = saved.file;
        QTest::mouseClick(d->saveButton(), Qt::LeftButton);
        m_nextFile.clear();
    });
    delete dialog;
    if (!settled())
        return QStringLiteral("the backup did not end");
    backupArea(target);
    if (!why.isEmpty())
        return why;
    if (!current().cards)
        return QFileInfo::exists(saved.file) ? QStringLiteral("a failed backup left %1").arg(saved.file) : QString();
    if (m_road->finalTags() != QList<enum_TagApply>{Tag_OneKeyBackup} || !m_road->reports().last().m_bSuccess)
        return QStringLiteral("the backup said: ") + m_road->finalReports().join(QLatin1Char(' '));
    if (QFileInfo(saved.file).size() <= 0)
        return QStringLiteral("Save left no file at %1").arg(saved.file);
    m_backups << saved;
    return QString();
}

// The tool bar's restore: a part chosen, the file picked through the browse
// button, Restore. A backup of another model is refused before anything is
// written; else the chosen part holds what the backup held, on the chosen
// processor (its sending part) and the first card behind it (the cards'
// records), nothing else.
QString KRelayFamily::restore(quint32 argument)
{
    const SavedBackup saved = m_backups.at(int(argument % quint32(m_backups.size())));
    const int part = partOf(argument);
    DeviceSendCardParas* paras = m_road->paras(current().port, current().index);
    if (!paras || !paras->getDeviceCapability())
        return QStringLiteral("no processor %1|%2").arg(current().port).arg(current().index);
    const QString target = space(current());
    const QString card = RigTarget::cardSpace(current().port, current().index, 0, 0).toString();
    auto* dialog = new BrowseRestoreWidget(m_window.get());
    dialog->setDeviceParas(paras->getDeviceCapability(), paras);
    m_road->clearReports();
    m_boxes.clear();
    bool settledThere = true;
    openTool<BrowseRestoreWidget>(dialog, [&](BrowseRestoreWidget* d) {
        QTest::mouseClick(d->partButton(part), Qt::LeftButton);
        m_nextFile = saved.file;
        QTest::mouseClick(d->browseButton(), Qt::LeftButton);
        m_nextFile.clear();
        // The processor takes its time to apply the sending part: the
        // plug-in's wait for it, cut short once the rig has taken it.
        KRelayTimeScale::setModelledWaits(true);
        QTest::mouseClick(buttonNamed(d, QStringLiteral("还原")), Qt::LeftButton);
        const int wait = KRelayTimeScale::modelled(SendCardforKrelayAccessor::RestoreWaitMs);
        settledThere = KRelayInProcess::waitFor(
            [this] { return m_road->settle(0); }, 60000,
            [this, wait] {
                for (QTimer* t : m_road->accessor()->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
                    if (t->isActive() && t->interval() == wait)
                        t->start(20);
                }
            });
        KRelayTimeScale::setModelledWaits(false);
        d->reject();
    });
    delete dialog;
    if (!settledThere || !settled())
        return QStringLiteral("the restore did not end");
    if (saved.from.model != current().model) {
        const QString refused = QStringLiteral("备份文件已损坏或不属于本设备，未还原！");
        if (m_boxes.filter(refused).isEmpty())
            return QStringLiteral("a backup of another model was not refused: %1").arg(m_boxes.join(QLatin1Char('|')));
        return QString();
    }
    const QString value = QStringLiteral("the backup %1").arg(saved.file.section(QLatin1Char('/'), -1));
    backupArea(target);
    QStringList wrong;
    const RigStateDiff::Snapshot now = RigStateDiff::take(*m_road->rig());
    if (part != 1) {
        m_model.write(target, {QStringLiteral("sending part"), Block, VideoBlockSize}, value);
        // The pictures and the splicing are in it: what they hold now is the backup's.
        for (const RigSequence::Region& r : pictureRegions())
            m_model.write(target, r, QStringLiteral("restored from ") + value);
        if (now.stores.value(target).ram.read(Block, int(VideoBlockSize)) != saved.sendingPart)
            wrong << QStringLiteral("%1's sending part is not what %2 held").arg(target, value);
    }
    if (part != 2) {
        m_model.write(card, {QStringLiteral("card parameters"), CardBlock, CardBlockSize}, value);
        m_model.write(card, {QStringLiteral("card large area"), LargeArea, quint32(saved.largeArea.size())}, value);
        if (now.stores.value(card).ram.read(CardBlock, int(CardBlockSize)) != saved.cardBlock
            || now.stores.value(card).ram.read(LargeArea, saved.largeArea.size()) != saved.largeArea)
            wrong << QStringLiteral("%1's parameters are not what %2 held").arg(card, value);
    }
    if (m_road->finalTags() != QList<enum_TagApply>{Tag_RestoreSystemConfig} || !m_road->reports().last().m_bSuccess)
        wrong << QStringLiteral("the restore said: ") + m_road->finalReports().join(QLatin1Char(' '));
    return wrong.join(QLatin1Char('\n'));
}

// The Output tab shows the splicing on exactly when the processor has it on.
QString KRelayFamily::lookAtSplicing()
{
    if (!m_window->showTab(BrowsePropertyWidget::Output))
        return QStringLiteral("no Output tab");
    BrowsePropertyOutputWidget* output = m_window->pane()->outputWidget();
    const QString target = space(current());
    const QString mode = m_shown.value(target).value(QStringLiteral("splicing mode"));
    const bool on = mode == AsBegun ? m_start.stores.value(target).ram.read(Splice, 1) != QByteArray(1, '\0')
                                    : mode == QLatin1String("on");
    if (output->spliceBox()->isChecked() != on)
        return QStringLiteral("the Output tab shows the splicing %1; the processor has it %2")
            .arg(output->spliceBox()->isChecked() ? QStringLiteral("on") : QStringLiteral("off"),
                 on ? QStringLiteral("on") : QStringLiteral("off"));
    return QString();
}

class TestSequenceKRelay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runs();
    void knownFaults_data();
    void knownFaults();
};

// The offscreen platform's word on every pane shown, hundreds of times a
// long job, would crowd out what the runs say.
static QtMessageHandler qtTestHandler = nullptr;
static void quietPanes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("propagateSizeHints")))
        return;
    qtTestHandler(type, context, text);
}

void TestSequenceKRelay::initTestCase()
{
    if (!qtTestHandler)
        qtTestHandler = qInstallMessageHandler(quietPanes);
}

void TestSequenceKRelay::runs()
{
    KRelayFamily family;
    RigSequence::Runner runner(&family);
    const RigSequence::Settings settings = RigSequence::Settings::fromEnvironment(0x4B5201u, 30, 20);
    qint64 ms = 0;
    const QStringList failures = runner.runAll(settings, &ms);
    qInfo("%d runs of %d steps from seed 0x%x in %lld ms", settings.count, settings.length, settings.seed, ms);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0)));
}

// The shrunk runs that showed each known fault: expected to fail until it is
// mended, when they pass and the fault leaves the family's table.
void TestSequenceKRelay::knownFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QVector<RigSequence::Step>>("steps");
    using A = KRelayFamily;
    const QString splicingShown = QStringLiteral("the Output tab's splicing looked at");
    // Shrunk from seed 0x4b5208.
    QTest::newRow("the splicing shown on after the main picture's Apply")
        << splicingShown
        << QVector<RigSequence::Step>{{A::Select, 3}, {A::Splicing, 0}, {A::MainWidth, 0}, {A::LookAtSplicing, 0}};
    QTest::newRow("the splicing shown on after the second picture's Apply")
        << splicingShown
        << QVector<RigSequence::Step>{{A::Select, 3}, {A::Splicing, 0}, {A::SecondOpacity, 5}, {A::LookAtSplicing, 0}};
    // Read again, the tab shows what the processor has.
    QTest::newRow("the splicing shown off once the processor is read again")
        << QString()
        << QVector<RigSequence::Step>{
               {A::Select, 3}, {A::Splicing, 0}, {A::SecondOpacity, 5}, {A::Refresh, 0}, {A::LookAtSplicing, 0}};
    // Switched off and on, the processor gets back what the tab shows: the
    // second picture's Apply sends the main picture's width the panes read.
    QTest::newRow("a width, the panes reopened, the second picture after a power cycle")
        << QString() << QVector<RigSequence::Step>{{A::Select, 3},        {A::MainWidth, 0},  {A::Reopen, 0},
                                                   {A::SecondOpacity, 2}, {A::PowerCycle, 0}, {A::Refresh, 0},
                                                   {A::SecondOpacity, 3}, {A::MainWidth, 1}};
    // A backup restored, by each of its parts, onto the port's other
    // processor of the model, and a power cycle after.
    QTest::newRow("a backup restored by its parts onto the port's other processor")
        << QString()
        << QVector<RigSequence::Step>{{A::Select, 0},   {A::Backup, 0},  {A::Select, 1},    {A::Restore, 8},
                                      {A::Restore, 16}, {A::Restore, 0}, {A::PowerCycle, 0}};
    // Without receiving cards the backup is told why and leaves no file; a
    // backup of another model is refused there before any write.
    QTest::newRow("a processor without receiving cards: its backup fails, another's is refused")
        << QString() << QVector<RigSequence::Step>{{A::Select, 7}, {A::Backup, 0}, {A::Select, 2},
                                                   {A::Backup, 0}, {A::Select, 7}, {A::Restore, 0}};
}

void TestSequenceKRelay::knownFaults()
{
    QFETCH(QString, fault);
    QFETCH(QVector<RigSequence::Step>, steps);
    KRelayFamily family;
    RigSequence::verifyFixedRun(family, 0, steps, fault);
}

QTEST_MAIN(TestSequenceKRelay)
#include "tst_sequence_krelay.moc"
