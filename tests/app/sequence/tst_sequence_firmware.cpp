// Firmware and read-back, as runs of operator actions: a cabinet clicked and
// the cabinet pane's buttons pressed, its versions read, its card's programs
// read back into a package, a selection upgraded with a package the program
// wrote, with a package of another card model and with a package whose
// program file does not check; the screen switched off and on, the program
// restarted. After every action the rig's whole state (RAM and flash of
// every target) is held against a model of what the operator chose: every
// card starts with programs of its own; an upgrade with the package read
// back from card X puts the programs X held then into the chosen cards, RAM
// and flash, byte for byte (the package's saves make them permanent), and
// only its save and restart registers take a command besides; a refused
// package and a read-back change nothing. The rigs have cards on some
// outputs only, cards in no screen, a second sending device, and every kind
// of receiving card the delivered rigs hold.
//
// The normal pass runs 30 runs of 20 steps; TESSMATE_SEQUENCE_COUNT,
// _LENGTH and _SEED choose others (the long job: 300 of 30), and
// TESSMATE_SEQUENCE_KNOWN=1 draws the actions of the known faults too.

#include "SequenceDesign.h"
#include "fixtures/FirmwareTestSupport.h"
#include "fixtures/InstantWaits.h"
#include "fixtures/ParameterUpdateSupport.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/RigSequence.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetPropertyFrame.h"
#include "DeviceDataAdapter.h"
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "FirmwareJob.h"
#include "IupdatCommand.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "ProjectToolWidget.h"
#include "ScreenCreateParam.h"
#include "SystemConfigManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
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
};

const QList<Shape>& shapes()
{
    static const QList<Shape> all = {
        {QStringLiteral("the default rig's sending card, its cards on two outputs"),
         {{QStringLiteral("COM3"), 0, 0, 4, 4}, {QStringLiteral("COM3"), 0, 1, 2, 2}}},
        {QStringLiteral("two sending cards on COM3, one on COM4, cards on some outputs only, cards in no screen"),
         {{QStringLiteral("COM3"), 0, 0, 3, 2},
          {QStringLiteral("COM3"), 0, 2, 2, 2, QStringLiteral("rcGain")},
          {QStringLiteral("COM3"), 1, 1, 2, 1},
          {QStringLiteral("COM4"), 0, 0, 2, 1}}},
        {QStringLiteral("monitoring cards beside plain cards, a card in no screen"),
         {{QStringLiteral("COM3"), 0, 0, 2, 2, QStringLiteral("rcm")}, {QStringLiteral("COM3"), 0, 1, 2, 1}}},
    };
    return all;
}

constexpr quint32 FpgaArea = FirmwareTest::CardFpgaArea;
constexpr quint32 McuArea = FirmwareTest::CardMcuArea;
// The images of all cards are of one length each, so that a program burnt
// over another leaves nothing of it.
constexpr quint32 FpgaData = 1500;
constexpr quint32 McuData = 700;

// The programs a card of the rig starts with, image n its own: versions and
// remarks in the header as the cards keep them.
QByteArray fpgaImage(int n)
{
    return FirmwareTest::withCheck(FirmwareTest::programImage(FpgaData, QByteArray::fromHex("0200") + char(n) + char(1),
                                                              "FPGA " + QByteArray::number(n), n));
}

QByteArray mcuImage(int n)
{
    return FirmwareTest::withCheck(FirmwareTest::programImage(McuData, QByteArray::fromHex("0100") + char(n) + char(2),
                                                              "MCU " + QByteArray::number(n), 60 + n));
}

// As the pane shows a program's version: "V" and the header's four bytes in hex.
QString versionOf(const QByteArray& image)
{
    return QStringLiteral("V%1.%2.%3.%4")
        .arg(quint8(image.at(4)), 0, 16)
        .arg(quint8(image.at(5)), 0, 16)
        .arg(quint8(image.at(6)), 0, 16)
        .arg(quint8(image.at(7)), 0, 16);
}

QString cardTarget(const Chain& chain, int index)
{
    return QStringLiteral("%1|%2|%3|%4").arg(chain.port).arg(chain.device).arg(chain.output).arg(index);
}

QJsonObject deliveredModel(const QString& rig, const QString& model)
{
    QFile file(AdapterTest::builtServerFolder() + QStringLiteral("/rigs/") + rig);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QStringLiteral("models"))
        .toObject()
        .value(model)
        .toObject();
}

// The shape's rig: the delivered rigs' card models; card n (in the order of
// the chains) holds images n.
QByteArray rigText(const Shape& shape, QMap<QString, int>* images)
{
    QJsonObject root = QJsonDocument::fromJson(AdapterTest::defaultRigText()).object();
    root.remove(QStringLiteral("blobs"));
    QJsonObject models = root.value(QStringLiteral("models")).toObject();
    models.insert(QStringLiteral("rcm"), deliveredModel(QStringLiteral("monitor.json"), QStringLiteral("rcm")));
    root.insert(QStringLiteral("models"), models);
    QJsonArray blobs;
    int n = 0;
    for (const Chain& chain : shape.chains) {
        for (int c = 0; c < chain.cards; ++c) {
            const QString target = cardTarget(chain, c);
            images->insert(target, ++n);
            blobs << AdapterTest::blob(target, FpgaArea, fpgaImage(n))
                  << AdapterTest::blob(target, McuArea, mcuImage(n));
        }
    }
    root.insert(QStringLiteral("ports"), sequence::ports(shape.chains));
    root.insert(QStringLiteral("blobs"), blobs);
    return QJsonDocument(root).toJson();
}

// As the status line names a card: its port, then sending card, output and
// place counted from 1.
QString cardName(const QString& card)
{
    const QStringList parts = card.split(QLatin1Char('|'));
    return QStringLiteral("%1 %2-%3-%4")
        .arg(parts.value(0))
        .arg(parts.value(1).toInt() + 1)
        .arg(parts.value(2).toInt() + 1)
        .arg(parts.value(3).toInt() + 1);
}

using FirmwareTest::decrypted;

bool copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files)) {
        if (!QFile::copy(entry.filePath(), to + QLatin1Char('/') + entry.fileName()))
            return false;
    }
    return true;
}

// The actions of this family with known faults, not drawn in the normal
// runs; the table empties as they are mended.
QMap<QString, QString> knownFirmwareFaults()
{
    return {};
}

} // namespace

Q_DECLARE_METATYPE(QVector<RigSequence::Step>)

// The family: its actions, each driven from the user's side.
class FirmwareFamily : public RigSequence::Family
{
public:
    enum Action { Versions, ReadBack, Upgrade, UpgradeForeign, UpgradeBroken, PowerCycle, Restart, ActionCount };
    ~FirmwareFamily() override;

    int shapeCount() const override { return shapes().size(); }
    QString shapeName(int shape) const override { return shapes().at(shape).name; }
    QStringList actionNames() const override
    {
        return {QStringLiteral("versions"),
                QStringLiteral("read back"),
                QStringLiteral("upgrade"),
                QStringLiteral("upgrade with another model's package"),
                QStringLiteral("upgrade with a broken package"),
                QStringLiteral("power cycle"),
                QStringLiteral("restart")};
    }
    QMap<QString, QString> knownFaults() const override { return knownFirmwareFaults(); }

    QString begin(int shape) override;
    bool enabled(int action) const override;
    // A restart builds a new program and window, most of a run's cost:
    // drawn a tenth as often as a click.
    int weight(int action) const override { return action == Restart ? 1 : 10; }
    QString describe(const RigSequence::Step& step) const override;
    QString perform(const RigSequence::Step& step) override;
    QString check() override;
    void end() override;

private:
    // A read-back package: its folder and the images it holds.
    struct Package
    {
        QString folder;
        int images = 0;
        QString from;
    };

    QList<CabinetControl*> cabinets() const;
    // The argument's high byte counts the packages; the rest chooses the cards.
    Package packageOf(quint32 argument) const
    {
        return m_packages.at(int((argument >> 24) % quint32(m_packages.size())));
    }
    QList<CabinetControl*> selection(quint32 argument, QString* kind) const;
    CabinetControl* oneCabinet(quint32 argument) const;
    // Selects the cabinets and presses the pane's button, the chooser
    // answering path; the status line once the job has ended.
    QString press(const QList<CabinetControl*>& chosen, const QString& button, const QString& path);
    QString versions(quint32 argument);
    QString readBack(quint32 argument);
    QString upgrade(quint32 argument);
    QString refused(const QString& package, quint32 argument, const QString& expected);
    QString brokenPackage(quint32 argument, QString* file);
    QString restart();
    bool settled();

    static RigSequence::Region fpgaRegion()
    {
        return {QStringLiteral("FPGA program"), FpgaArea, quint32(fpgaImage(0).size())};
    }
    static RigSequence::Region mcuRegion()
    {
        return {QStringLiteral("MCU program"), McuArea, quint32(mcuImage(0).size())};
    }
    // The program-save and restart registers the package's commands write.
    static RigSequence::Region saveRegion()
    {
        return {QStringLiteral("program-save register"), FirmwareTest::SaveRegister, 4};
    }

    sendtest::Bench m_bench;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_projectFile;
    QString m_foreignPackage;
    int m_shape = 0;
    int m_attached = -1;
    int m_written = 0;
    RigSequence::Model m_model;
    // The images each card started with and holds now (RAM and flash: a burn writes both).
    QMap<QString, int> m_start;
    QMap<QString, int> m_holds;
    QList<Package> m_packages;
};

QString FirmwareFamily::begin(int shape)
{
    end();
    const Shape& s = shapes().at(shape);
    m_start.clear();
    const QByteArray text = rigText(s, &m_start);
    m_holds = m_start;
    // The rig of the shape back to its description; the window of the last
    // run of the shape (a main window costs most of a run to build) takes a
    // new project, as the operator's New does.
    if (m_attached == shape && m_bench.rig()) {
        m_bench.rig()->reset();
    } else {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_bench.detach();
        m_attached = -1;
        if (!m_bench.attach(text))
            return QStringLiteral("the rig did not attach");
        m_attached = shape;
    }
    m_shape = shape;
    m_packages.clear();
    m_written = 0;
    m_folder = std::make_unique<QTemporaryDir>();
    m_projectFile = m_folder->filePath(QStringLiteral("runs.srcx"));
    if (!m_window)
        m_window = std::make_unique<MainWindow>(nullptr);
    const QString designed = sequence::design(m_window.get(), m_bench.adapter(), s.chains, m_projectFile, Bound);
    if (!designed.isEmpty())
        return designed;
    // Saved, for the restart to open again.
    sendtest::Boxes boxes;
    m_window->widgets().projectToolWidget()->getSaveBtn()->click();
    if (!QFileInfo(m_projectFile).isFile())
        return QStringLiteral("no project at %1 (%2)").arg(m_projectFile, boxes.texts().join(QLatin1Char('|')));
    if (!settled())
        return QStringLiteral("the window's reads did not end");
    // Images of a card model no card of the rig has.
    m_foreignPackage = m_folder->filePath(QStringLiteral("other model"));
    if (!FirmwareTest::writePackage(
            m_foreignPackage, FirmwareTest::cardPackage(QStringLiteral("4509")),
            {{QStringLiteral("FPGA.dat"), fpgaImage(90)}, {QStringLiteral("MCU.dat"), mcuImage(90)}}))
        return QStringLiteral("no package of another model");
    m_model = RigSequence::Model(RigStateDiff::take(*m_bench.rig()));
    return check();
}

void FirmwareFamily::end()
{
    // The window stays for the next run of the shape; its project goes.
    if (m_window)
        m_window->markProjectSaved();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_folder.reset();
}

FirmwareFamily::~FirmwareFamily()
{
    if (m_window)
        m_window->markProjectSaved();
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool FirmwareFamily::settled()
{
    return updatetest::waitFor(
        [this] { return !m_bench.adapter()->isUpdating() && !m_window->firmwareJob()->isBusy(); }, Bound);
}

bool FirmwareFamily::enabled(int action) const
{
    switch (action) {
    case Upgrade:
    case UpgradeBroken:
        return m_window && !m_packages.isEmpty();
    default:
        return m_window != nullptr;
    }
}

QList<CabinetControl*> FirmwareFamily::cabinets() const
{
    QList<CabinetControl*> out;
    for (CabinetControl* item : m_window->currentScene()->cabinetsInScene()) {
        if (item->getCabinetInfo()->getDeviceInfo())
            out << item;
    }
    std::sort(out.begin(), out.end(), [](CabinetControl* a, CabinetControl* b) {
        return cardOf(a->getCabinetInfo()) < cardOf(b->getCabinetInfo());
    });
    return out;
}

CabinetControl* FirmwareFamily::oneCabinet(quint32 argument) const
{
    const QList<CabinetControl*> all = cabinets();
    return all.isEmpty() ? nullptr : all.at(int(argument % quint32(all.size())));
}

QList<CabinetControl*> FirmwareFamily::selection(quint32 argument, QString* kind) const
{
    const QList<CabinetControl*> all = cabinets();
    QList<CabinetControl*> chosen;
    if (all.isEmpty())
        return chosen;
    // The low byte alone: the one cabinet it counts to (the fixed rows choose so).
    const quint32 choice = argument & 0xFFFFFF;
    QRandomGenerator random(choice);
    switch (choice < 0x100 ? 0 : random.bounded(4)) {
    case 0:
        *kind = QStringLiteral("one cabinet");
        chosen << oneCabinet(choice);
        break;
    case 1: {
        *kind = QStringLiteral("an output");
        const CabinetControl* one = all.at(int(random.bounded(quint32(all.size()))));
        const QString output = cardOf(one->getCabinetInfo()).section('|', 0, 2);
        for (CabinetControl* item : all) {
            if (cardOf(item->getCabinetInfo()).section('|', 0, 2) == output)
                chosen << item;
        }
        break;
    }
    case 2:
        *kind = QStringLiteral("every cabinet");
        chosen = all;
        break;
    default:
        *kind = QStringLiteral("any cabinets");
        for (CabinetControl* item : all) {
            if (random.bounded(2))
                chosen << item;
        }
        if (chosen.isEmpty())
            chosen << all.first();
        break;
    }
    return chosen;
}

QString FirmwareFamily::describe(const RigSequence::Step& step) const
{
    const QString name = actionNames().value(step.action);
    if (!m_window)
        return name;
    // Said before the step is taken: the cards and the package it will choose.
    switch (step.action) {
    case Versions:
    case ReadBack:
        if (CabinetControl* item = oneCabinet(step.argument))
            return QStringLiteral("%1 of %2").arg(name, cardOf(item->getCabinetInfo()));
        return name;
    case Upgrade:
    case UpgradeForeign:
    case UpgradeBroken: {
        QString kind;
        QStringList cards;
        for (CabinetControl* item : selection(step.argument, &kind))
            cards << cardOf(item->getCabinetInfo());
        QString package;
        if (step.action != UpgradeForeign && !m_packages.isEmpty())
            package = QStringLiteral(", the package of %1").arg(packageOf(step.argument).from);
        return QStringLiteral("%1 (argument 0x%2, %3: %4%5)")
            .arg(name)
            .arg(step.argument, 0, 16)
            .arg(kind, cards.join(QLatin1Char(' ')), package);
    }
    default:
        return name;
    }
}

QString FirmwareFamily::perform(const RigSequence::Step& step)
{
    switch (step.action) {
    case Versions:
        return versions(step.argument);
    case ReadBack:
        return readBack(step.argument);
    case Upgrade:
        return upgrade(step.argument);
    case UpgradeForeign:
        return refused(m_foreignPackage, step.argument, QStringLiteral("当前选择程序包不匹配"));
    case UpgradeBroken: {
        QString file;
        const QString package = brokenPackage(step.argument, &file);
        if (package.isEmpty())
            return QStringLiteral("no broken package");
        return refused(package, step.argument,
                       QStringLiteral("接收卡固件程序更新失败：程序文件%1校验出错，未写入任何接收卡").arg(file));
    }
    case PowerCycle:
        // The screen switched off and on: what is not in flash is gone.
        m_bench.rig()->powerCycle();
        m_model.powerCycle();
        return QString();
    case Restart:
        return restart();
    default:
        return QStringLiteral("no action %1").arg(step.action);
    }
}

QString FirmwareFamily::check()
{
    const RigStateDiff::Snapshot now = RigStateDiff::take(*m_bench.rig());
    QStringList problems;
    const QString held = m_model.check(now);
    if (!held.isEmpty())
        problems << held;
    // Each card's programs are the images the model says, byte for byte.
    for (auto it = m_holds.cbegin(); it != m_holds.cend(); ++it) {
        const RigStore store = now.stores.value(it.key());
        for (const RigStore::Image image : {RigStore::Ram, RigStore::Flash}) {
            const RigSpace& space = store.image(image);
            if (space.read(FpgaArea, fpgaImage(0).size()) != fpgaImage(it.value()))
                problems << QStringLiteral("%1 %2: the FPGA program is not image %3")
                                .arg(it.key(), RigStore::imageName(image))
                                .arg(it.value());
            if (space.read(McuArea, mcuImage(0).size()) != mcuImage(it.value()))
                problems << QStringLiteral("%1 %2: the MCU program is not image %3")
                                .arg(it.key(), RigStore::imageName(image))
                                .arg(it.value());
        }
    }
    return problems.join(QLatin1Char('\n'));
}

QString FirmwareFamily::press(const QList<CabinetControl*>& chosen, const QString& button, const QString& path)
{
    if (chosen.isEmpty())
        return QStringLiteral("nothing to choose");
    updatetest::select(m_window.get(), chosen);
    QCoreApplication::processEvents();
    const ModalSeam::FileAnswerer previous
        = ModalSeam::setFileAnswerer([&path](const ModalSeam::FileQuestion&) { return path; });
    CabinetAdvanceInfoFrame* frame = m_window->widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame();
    // The version row's refresh comes before the serial number's.
    const QList<QPushButton*> buttons = frame->findChildren<QPushButton*>(button);
    QPushButton* pressed = buttons.isEmpty() ? nullptr : buttons.first();
    if (!pressed || !pressed->isEnabled()) {
        ModalSeam::setFileAnswerer(previous);
        return QStringLiteral("no button %1").arg(button);
    }
    QTest::mouseClick(pressed, Qt::LeftButton);
    const bool ended = settled();
    ModalSeam::setFileAnswerer(previous);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ended ? m_window->statusText() : QStringLiteral("%1: the job did not end").arg(button);
}

QString FirmwareFamily::versions(quint32 argument)
{
    CabinetControl* item = oneCabinet(argument);
    if (!item)
        return QStringLiteral("no cabinet");
    const QString text = press({item}, QStringLiteral("rightTabRefreshBtn"), QString());
    if (text != QStringLiteral("固件程序版本信息回读成功"))
        return QStringLiteral("the versions read said: ") + text;
    // The pane shows the programs the card holds.
    const int n = m_holds.value(cardOf(item->getCabinetInfo()));
    const QList<ScannerBoardFirmwareInfo> shown = item->getCabinetInfo()->getFirmwareInfo();
    QStringList got;
    for (const ScannerBoardFirmwareInfo& program : shown)
        got << QStringLiteral("%1 %2 %3").arg(program.getProgramName(), program.getVersion(), program.getRemark());
    const QStringList want{QStringLiteral("FPGA %1 FPGA %2").arg(versionOf(fpgaImage(n))).arg(n),
                           QStringLiteral("MCU %1 MCU %2").arg(versionOf(mcuImage(n))).arg(n)};
    if (got != want)
        return QStringLiteral("the pane shows %1, not %2")
            .arg(got.join(QLatin1String(", ")), want.join(QLatin1String(", ")));
    return QString();
}

QString FirmwareFamily::readBack(quint32 argument)
{
    CabinetControl* item = oneCabinet(argument);
    if (!item)
        return QStringLiteral("no cabinet");
    const QString card = cardOf(item->getCabinetInfo());
    const QString saved = m_folder->filePath(QStringLiteral("read-back %1").arg(++m_written));
    const QString text = press({item}, QStringLiteral("rightTabDownloadBtn"), saved);
    if (text != QStringLiteral("接收卡固件程序回读成功"))
        return QStringLiteral("the read-back of a card of model %1 said: %2")
            .arg(item->getCabinetInfo()->getModelId(), 0, 16)
            .arg(text);
    QString folder;
    QDirIterator it(saved, {QStringLiteral("Config.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        folder = QFileInfo(it.next()).path();
    if (folder.isEmpty())
        return QStringLiteral("the read-back wrote no package under %1").arg(saved);
    // What the card holds now is what the package holds.
    m_packages << Package{folder, m_holds.value(card), card};
    return QString();
}

QString FirmwareFamily::upgrade(quint32 argument)
{
    const Package package = packageOf(argument);
    QString kind;
    const QList<CabinetControl*> chosen = selection(argument, &kind);
    QStringList cards;
    for (CabinetControl* item : chosen)
        cards << cardOf(item->getCabinetInfo());
    const QString text = press(chosen, QStringLiteral("rightTabUploadBtn"), package.folder);
    // The chosen cards take the package's programs, RAM and flash, as the card it came from held them.
    for (const QString& card : qAsConst(cards)) {
        const RigSequence::Model::Change change
            = package.images == m_start.value(card) ? RigSequence::Model::MayKeep : RigSequence::Model::Changes;
        const QString value = QStringLiteral("images %1").arg(package.images);
        m_model.write(card, fpgaRegion(), value, RigStateDiff::Both, change);
        m_model.write(card, mcuRegion(), value, RigStateDiff::Both, change);
        m_model.write(card, saveRegion(), QStringLiteral("after an upgrade"));
        m_holds[card] = package.images;
    }
    const QString prefix = QStringLiteral("接收卡固件程序更新成功：已写入%1张接收卡（").arg(cards.size());
    if (!text.startsWith(prefix) || !text.endsWith(QStringLiteral("）")))
        return QStringLiteral("the upgrade said: ") + text;
    QStringList named = text.mid(prefix.size()).chopped(1).split(QStringLiteral(", "));
    QStringList wanted;
    for (const QString& card : qAsConst(cards))
        wanted << cardName(card);
    named.sort();
    wanted.sort();
    if (named != wanted)
        return QStringLiteral("the upgrade named %1, not %2").arg(named.join(' '), wanted.join(' '));
    return QString();
}

QString FirmwareFamily::refused(const QString& package, quint32 argument, const QString& expected)
{
    QString kind;
    const QList<CabinetControl*> chosen = selection(argument, &kind);
    // A package that does not check is refused before a card is asked; one
    // of another model once the cards' models are read.
    if (package != m_foreignPackage)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("firmware package refused")));
    const QString text = press(chosen, QStringLiteral("rightTabUploadBtn"), package);
    // Nothing written: the model stays.
    if (text != expected)
        return QStringLiteral("the refused upgrade said: %1, not %2").arg(text, expected);
    return QString();
}

// A copy of a read-back package, one of its program files changed in a data
// byte: it no longer checks.
QString FirmwareFamily::brokenPackage(quint32 argument, QString* file)
{
    const Package package = packageOf(argument);
    const QString folder = m_folder->filePath(QStringLiteral("broken %1").arg(++m_written));
    if (!copyFolder(package.folder, folder))
        return QString();
    // The program files as the package's description names them.
    QStringList files;
    const QString description = QString::fromUtf8(FirmwareTest::readFile(folder + QStringLiteral("/Config.xml")));
    QRegularExpressionMatchIterator names
        = QRegularExpression(QStringLiteral("<FileName>([^<]+)</FileName>")).globalMatch(description);
    while (names.hasNext())
        files << names.next().captured(1);
    if (files.isEmpty())
        return QString();
    *file = files.at(int((argument >> 8) % quint32(files.size())));
    QByteArray plain = decrypted(folder + QLatin1Char('/') + *file);
    if (plain.size() < 300)
        return QString();
    const int at = 256 + int(argument % quint32(plain.size() - 258));
    plain[at] = char(plain.at(at) ^ 0x10);
    QFile::remove(folder + QLatin1Char('/') + *file);
    return FirmwareTest::writeEncrypted(folder, *file, plain) ? folder : QString();
}

QString FirmwareFamily::restart()
{
    const QString why = sequence::reopen(m_bench, m_window, m_projectFile, true);
    if (!why.isEmpty())
        return why;
    m_window->show();
    if (!settled())
        return QStringLiteral("the reopened project's reads did not end");
    return QString();
}

// The offscreen platform's word on every pane shown and the monitoring's
// pause around every firmware action, hundreds of times a long job, would
// crowd out what the runs say.
static QtMessageHandler qtTestHandler = nullptr;
static void quietRuns(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("propagateSizeHints")) || text.startsWith(QLatin1String("monitoring paused"))
        || text == QLatin1String("monitoring resumed"))
        return;
    qtTestHandler(type, context, text);
}

class TestSequenceFirmware : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void runs();
    void fixedRuns_data();
    void fixedRuns();

private:
    InstantWaits m_instantWaits;
    AdapterTest::Environment m_env;
    QTemporaryDir m_config;
    std::unique_ptr<DeviceSupportConfig> m_support;
};

void TestSequenceFirmware::initTestCase()
{
    if (!qtTestHandler)
        qtTestHandler = qInstallMessageHandler(quietRuns);
    QVERIFY(sequence::setUpProgram(m_env, m_config));
    // A package's settle times after its saves and restart run at once.
    Kv::NLoad::IupdatCommand::setStepWaitLimitMs(0);
    // The card models the read-back supports, as the program folder delivers them.
    m_support = std::make_unique<DeviceSupportConfig>();
    m_support->loadDeviceSupportFile(QStringLiteral(TESSMATE_BIN_DIR "/deciveSupport/deviceSupport.xml"));
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(m_support.get());
}

void TestSequenceFirmware::cleanupTestCase()
{
    Kv::NLoad::IupdatCommand::setStepWaitLimitMs(-1);
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(nullptr);
    m_support.reset();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

void TestSequenceFirmware::runs()
{
    FirmwareFamily family;
    RigSequence::verifyRuns(family, 0xF1A301u);
}

// Fixed runs: the round trip of a read-back package on every card model of
// the rigs, and the runs that showed faults (a row whose action is in the
// family's table is expected to fail until it is mended).
void TestSequenceFirmware::fixedRuns_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QVector<RigSequence::Step>>("steps");
    using A = FirmwareFamily;
    // A small argument chooses that cabinet (in card order) and the first package.
    const QVector<RigSequence::Step> roundTrip{{A::ReadBack, 0}, {A::Upgrade, 0}, {A::Versions, 0}};
    QTest::newRow("a plain card's package restores it") << QString() << 0 << roundTrip;
    // The gain byte's cards hold no cabinet the window knows: their model is asked for.
    QTest::newRow("a card of the gain byte's model read back")
        << QString() << 1 << QVector<RigSequence::Step>{{A::Versions, 2}, {A::ReadBack, 2}};
    QTest::newRow("a card of the gain byte's model restores it")
        << QString() << 1 << QVector<RigSequence::Step>{{A::ReadBack, 2}, {A::Upgrade, 2}, {A::Versions, 2}};
    QTest::newRow("a monitoring card's package restores it") << QString() << 2 << roundTrip;
    // Cabinet 1's programs to cabinet 2, then cabinet 2's own back, after a power cycle and a restart.
    QTest::newRow("another card's package, then the card's own")
        << QString() << 0
        << QVector<RigSequence::Step>{{A::ReadBack, 1}, {A::ReadBack, 2}, {A::Upgrade, 2},          {A::PowerCycle, 0},
                                      {A::Versions, 2}, {A::Restart, 0},  {A::Upgrade, 0x01000002}, {A::Versions, 2}};
}

void TestSequenceFirmware::fixedRuns()
{
    QFETCH(QString, fault);
    QFETCH(int, shape);
    QFETCH(QVector<RigSequence::Step>, steps);
    FirmwareFamily family;
    RigSequence::verifyFixedRun(family, shape, steps, fault);
}

QTEST_MAIN(TestSequenceFirmware)
#include "tst_sequence_firmware.moc"
