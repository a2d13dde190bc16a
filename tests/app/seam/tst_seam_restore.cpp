// The seam restore and repeal dialog against the in-process rig: refused
// files, device matching (as sets, every file device matched, mapped from
// the devices the file named), restore and repeal with their flash save
// read back from the cards, the alternation of the two, the monitor pause
// held around each run, and the faults of a run, each ending with one
// message, the wait box hidden and the state unchanged. Restore and repeal
// change the rig's whole state only on the cards the file names, also where
// a neighbour on the same output holds seams in RAM that were never saved.

#include "AdjustRectInfo.h"
#include "CabinetAdjustKeeper.h"
#include "SeamAdjustRestoreDialog.h"
#include "SeamDataSerializer.h"
#include "fixtures/InstantWaits.h"
#include "fixtures/ProxySettle.h"
#include "fixtures/RigStateDiff.h"
#include "fixtures/SeamFixtures.h"
#include "fixtures/SweepChecks.h"

#include "CabinetInfo.h"
#include "ComboBoxEx.h"
#include "Dialog_Processing.h"
#include "LineEditEx.h"
#include "LinkSettings.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "Rig.h"
#include "RigCoefficientAreas.h"
#include "RigTarget.h"
#include "ScreenDataInEditZone.h"
#include "fixtures/RecordingRigProxy.h"

#include <QDataStream>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The port names must match those in rigDescription letter for letter. setScreen also compares
// against PortA to decide which cards a device gets.
const QString PortA = QStringLiteral("net/10.0.0.5,2");
const QString PortB = QStringLiteral("net/10.0.0.6,2");
// writeFile names its file after this id, and makeDialog maps the same text to "Screen 1". A file
// written under another uuid therefore counts as a foreign screen.
const QUuid ScreenId = QUuid(QStringLiteral("{6f1c2a3e-0000-4000-8000-00000000a001}"));
// Upper limit in milliseconds for the waits on a run. It is reached only when something hangs,
// since the waits end as soon as their condition holds.
constexpr int Bound = 30000;

// One sending card per port: the first has 3 receivers on output 0 and 2 on output 1, the second
// has 2 on output 0. setScreen lists the same cards by hand, so a change here has to be repeated
// there.
QJsonObject rigDescription()
{
    return QJsonDocument::fromJson(R"({
      "models": { "sc": { "kind": "sender", "modelId": "0x0102", "ports": 4 },
                  "rc": { "kind": "receiver", "modelId": "0x4509" } },
      "ports": [ { "name": "net/10.0.0.5,2",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 3 },
                                                              { "out": 1, "model": "rc", "count": 2 } ] } ] },
                 { "name": "net/10.0.0.6,2",
                   "devices": [ { "model": "sc", "chains": [ { "out": 0, "model": "rc", "count": 2 } ] } ] } ]
    })")
        .object();
}

// A file's cabinet: its wiring and one rectangle with its factor.
struct FileCabinet
{
    QString port;
    // Zero-based position on the chain of the output, so card 2 is the third receiver.
    int card;
    QRect rect;
    // The factor as the file states it. On the cards it appears multiplied by 2048 with the
    // fraction dropped: 0.8 gives 1638 and 1.1 gives 2252.
    float value;
    // Last and defaulted, so that the short initialisers of four values mean output 0.
    int output = 0;
};

// Key of a receiving card behind sender 0, in the form in which RigStateDiff's expectations name a
// card.
QString cardText(const QString& port, int output, int card)
{
    return RigTarget::cardSpace(port, 0, output, card).toString();
}

} // namespace

// Each test loads a .saj file into a real dialog, starts runs through its slots or buttons, and
// then reads the result from the simulated cards instead of trusting the dialog. Message boxes and
// file choosers are answered by callbacks, so nothing waits for a user. QtTest calls init and
// cleanup around each test function and each data row, which gives every row a fresh rig.
class TestSeamRestore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusedFiles_data();
    void refusedFiles();
    void cancelledChooserChangesNothing();
    void chosenFileIsReadable();
    void deviceMatching();
    void matchedOntoNoCabinetOfTheScreen();
    void restoreAndRepeal();
    void faults_data();
    void faults();
    void flashOnlyOnTheRestoredCards();

private:
    Rig* rig() const { return m_proxy->rig(); }
    // Renders the seam areas of one card as "x,y WxH:coefficient", joined by spaces, so that a
    // single string compare covers position, size, value and number of areas. It looks at output 0
    // only. Just the first matrix entry is shown, where 2048 stands for 1.0.
    QString describe(const QString& port, int card, RigStore::Image image = RigStore::Ram) const
    {
        QStringList parts;
        for (const auto& a : RigCoefficientAreas::areas(*rig(), RigTarget::cardSpace(port, 0, 0, card), image))
            parts << QStringLiteral("%1,%2 %3x%4:%5")
                         .arg(a.rect.x())
                         .arg(a.rect.y())
                         .arg(a.rect.width())
                         .arg(a.rect.height())
                         .arg(a.matrix[0]);
        return parts.join(QLatin1Char(' '));
    }
    // The screen record as the main window holds it, with devices on the
    // given ports and a cabinet of 20 x 10 on every card of theirs.
    void setScreen(const QStringList& ports)
    {
        // The record holds raw pointers to devices and cabinets, so it goes before they do. The
        // dialog keeps the address of m_list, which is refilled at the end; a test may therefore
        // call this again after makeDialog and the dialog sees the new screen.
        m_screens.clear();
        auto record = std::make_unique<ScreenDataInEditZone>();
        record->uuid = ScreenId;
        m_devices.clear();
        m_cabinets.clear();
        for (const QString& port : ports) {
            auto device = std::make_unique<DeviceBaseInfo>();
            device->setCommPortName(port);
            device->setDeviceID(0);
            device->setDeviceName(QStringLiteral("sc"));
            // The raw pointer stays valid when the unique_ptr is moved into m_devices on the next
            // line, because only the ownership moves.
            record->devicePoints.insert(device.get(), QPoint());
            m_devices.push_back(std::move(device));
            // Pairs of output and card. They mirror the chains in rigDescription, so each cabinet
            // has a card that can answer.
            const QList<QPair<int, int>> cards = port == PortA
                                                     ? QList<QPair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}
                                                     : QList<QPair<int, int>>{{0, 0}, {0, 1}};
            for (const auto& card : cards) {
                m_cabinets.push_back(SeamFixtures::cabinet(20, 10, 0, 0, port, 0, card.first, card.second));
                m_cabinets.back()->getDeviceInfo()->setDeviceName(QStringLiteral("sc"));
                record->cabinets << m_cabinets.back().get();
            }
        }
        m_screens.push_back(std::move(record));
        m_list.clear();
        m_list << m_screens.front().get();
    }
    // Writes the cabinets as a .saj file into the test's temporary directory and returns its path,
    // or an empty string when writing fails. Calls with the same name give the same path, so a
    // test that needs two files at once must rename the first or pass another name.
    QString writeFile(const QList<FileCabinet>& cabinets, const QString& name = ScreenId.toString())
    {
        QList<CabinetAdjustKeeper*> keepers;
        for (const FileCabinet& c : cabinets) {
            auto cabinet = SeamFixtures::cabinet(20, 10, 0, 0, c.port, 0, c.output, c.card);
            cabinet->getDeviceInfo()->setDeviceName(QStringLiteral("sc"));
            auto* keeper = new CabinetAdjustKeeper(cabinet.get());
            keeper->addRect(new AdjustRectInfo(c.rect, c.value));
            keepers << keeper;
        }
        QByteArray json;
        SeamDataSerializer::saveKeepers(keepers, json);
        // The JSON is complete by now, and the keepers were allocated here, so they are released
        // here.
        qDeleteAll(keepers);
        const QString path = m_dir.filePath(name + QStringLiteral(".saj"));
        if (!SeamDataSerializer::writeSajFile(json, path))
            return QString();
        return path;
    }
    std::unique_ptr<SeamAdjustRestoreDialog> makeDialog()
    {
        auto dialog = std::make_unique<SeamAdjustRestoreDialog>();
        // The unique_ptr owns the dialog. If closing it deleted it as well, it would be destroyed
        // twice.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->setCabinetListSource(&m_list);
        dialog->setScreenNameMap({{ScreenId.toString(), QStringLiteral("Screen 1")}});
        dialog->setServerProxy(m_proxy.get());
        // The returned pointer is null but carries a deleter, which shared_ptr still calls when
        // the last copy goes. m_pauses is thus the number of pauses held at the moment: 1 during a
        // run and 0 once the run has let go of its copy.
        dialog->setPauseFactory([this]() {
            ++m_pauses;
            return std::shared_ptr<void>(nullptr, [this](void*) { --m_pauses; });
        });
        return dialog;
    }
    // Runs until the dialog's run ended (its last message) and the run is
    // gone: the rig has answered all it was given, the answers were handled,
    // and the ended queue went with its models and its pause.
    bool settle(SeamAdjustRestoreDialog& dialog)
    {
        // isBusy turns false with the run's last message, which can come before the run's objects
        // are gone. This wait alone would be too early for checking m_pauses.
        if (!QTest::qWaitFor([&] { return !dialog.isBusy(); }, Bound))
            return false;
        // The second look at isBusy makes sure that the answers handled while settling did not
        // start anything new.
        return ProxySettle::settle(m_proxy.get(), Bound) && !dialog.isBusy();
    }

    std::unique_ptr<RecordingRigProxy> m_proxy;
    // Keeps a list of the waits asked for, which restoreAndRepeal searches to see that the wait
    // around the flash save took place.
    InstantWaits m_clock;
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<DeviceBaseInfo>> m_devices;
    std::vector<std::unique_ptr<CabinetInfo>> m_cabinets;
    std::vector<std::unique_ptr<ScreenDataInEditZone>> m_screens;
    // Raw pointers into m_screens; dialogs hold the address of this list, not a copy of it.
    QList<ScreenDataInEditZone*> m_list;
    QStringList m_messages;
    int m_pauses = 0;
    // The answerer that was installed before init, put back by cleanup.
    ModalSeam::DialogAnswerer m_previous;
};

void TestSeamRestore::init()
{
    // Short link timeouts, so that the rows with a silent card end in a timeout long before Bound
    // runs out.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    m_proxy = std::make_unique<RecordingRigProxy>();
    // The rig has to know its ports and cards before the proxy is started and registered on it.
    QVERIFY(rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    setScreen({PortA, PortB});
    m_messages.clear();
    m_pauses = 0;
    // Stands in for the user at each message box. The non-blank label texts are joined with '|',
    // so title and text arrive as "提示|还原亮暗线成功." and one list entry means one box. The returned 1
    // equals QDialog::Accepted.
    m_previous = ModalSeam::setDialogAnswerer([this](QDialog* box) {
        QStringList texts;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().trimmed().isEmpty())
                texts << label->text().trimmed();
        }
        m_messages << texts.join(QLatin1Char('|'));
        return 1;
    });
}

void TestSeamRestore::cleanup()
{
    ModalSeam::setDialogAnswerer(m_previous);
    // The file answerers of several tests capture a local path by reference, which is gone once
    // the test returns, so they must not outlive it.
    ModalSeam::setFileAnswerer({});
    m_proxy.reset();
    // Same order as in setScreen: the record first, then the cabinets and devices it points to.
    m_screens.clear();
    m_cabinets.clear();
    m_devices.clear();
}

// The kind tells refusedFiles how to spoil the file, or in the first row to take away the screen
// list instead. The reason is text that the message must contain besides its general sentence.
void TestSeamRestore::refusedFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no screen list") << "no list" << "";
    QTest::newRow("another screen") << "foreign screen" << "";
    QTest::newRow("wrong magic") << "magic" << "";
    QTest::newRow("version 124") << "version" << "";
    QTest::newRow("cut short") << "truncated" << "";
    QTest::newRow("no JSON inside") << "not json" << "";
    QTest::newRow("factor 0") << "factor 0" << "调节系数";
    QTest::newRow("factor 40") << "factor 40" << "调节系数";
    QTest::newRow("rectangle outside the cabinet") << "outside" << "调节区域";
}

void TestSeamRestore::refusedFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // A valid cabinet of 20 x 10 with one full-width row. The branches below change a single
    // property, so a refusal can only come from that one. For "outside" the rectangle starts at x
    // 10 and is 11 wide, which ends one column past the width of 20.
    QList<FileCabinet> cabinets{{PortA, 0, QRect(0, 0, 20, 1), 0.8f}};
    if (kind == "factor 0")
        cabinets.first().value = 0.0f;
    else if (kind == "factor 40")
        cabinets.first().value = 40.0f;
    else if (kind == "outside")
        cabinets.first().rect = QRect(10, 5, 11, 1);
    // A good file first: a refused one must disable what it enabled.
    const QString good = m_dir.filePath(QStringLiteral("good.saj"));
    // The temporary directory is shared by the rows, and QFile::rename does not overwrite an
    // existing file, so the copy from the previous row has to go first.
    QFile::remove(good);
    // Renamed because the next writeFile would otherwise use the same path. That it still loads as
    // "good.saj" also shows that reading does not depend on the file name.
    QVERIFY(QFile::rename(writeFile({{PortA, 0, QRect(0, 0, 20, 1), 0.8f}}), good));
    QString path = writeFile(cabinets, kind == "foreign screen" ? QUuid::createUuid().toString() : ScreenId.toString());
    QVERIFY(!path.isEmpty());
    if (kind == "magic" || kind == "version" || kind == "truncated") {
        // The file object lives in this block only, so it is flushed and closed before loadFile
        // opens the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Byte 0 belongs to the magic and byte 7 holds the version. The third case drops the last
        // 5 bytes and leaves the beginning intact.
        if (kind == "magic")
            bytes[0] = 0x11;
        else if (kind == "version")
            bytes[7] = 124;
        else
            bytes.chop(5);
        // After readAll the position is at the end. Shrinking the file to 0 moves it back to the
        // start, so the spoiled bytes replace the old ones and are not written behind a gap.
        file.resize(0);
        file.write(bytes);
    } else if (kind == "not json") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The wrapper is valid and names the right screen, so the refusal has to come from the
        // content not being JSON.
        file.write(SeamDataSerializer::container(ScreenId.toString(), "no seam data, no JSON"));
    }
    auto dialog = makeDialog();
    if (kind == "no list")
        dialog->setCabinetListSource(nullptr);
    const bool goodRead = dialog->loadFile(good);
    // Without a screen list even the good file is refused. In the other rows this load must
    // succeed, or the checks for disabled buttons and emptied fields would prove nothing.
    QCOMPARE(goodRead, kind != "no list");
    // Drops whatever the first load reported, so that the count of 1 below belongs to the refused
    // file.
    m_messages.clear();
    QVERIFY(!dialog->loadFile(path));
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().contains("请选择正确的亮暗线调节文件."), qPrintable(m_messages.first()));
    QVERIFY2(m_messages.first().contains(reason), qPrintable(m_messages.first()));
    QVERIFY(!dialog->restoreButton()->isEnabled());
    QVERIFY(!dialog->repealButton()->isEnabled());
    QVERIFY(!dialog->isMatchAreaShown());
    // The size without the matching area; with it the dialog measures 585 x 492, as deviceMatching
    // checks.
    QCOMPARE(dialog->size(), QSize(545, 282));
    QVERIFY(dialog->keepers().isEmpty());
    // Neither the refused path nor the good file's screen is left on show.
    QVERIFY2(dialog->filePathEdit()->text().isEmpty(), qPrintable(dialog->filePathEdit()->text()));
    QVERIFY2(dialog->screenNameEdit()->text().isEmpty(), qPrintable(dialog->screenNameEdit()->text()));
    // A restore click now refuses too, and nothing reached the cards.
    m_messages.clear();
    // The slot is called directly because a disabled button would swallow a mouse click. The
    // dialog has to refuse by itself, not just through its button.
    dialog->slot_RecoverClicked();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.first().contains("请选择正确的亮暗线调节文件."));
    QVERIFY(m_proxy->events.isEmpty());
}

void TestSeamRestore::cancelledChooserChangesNothing()
{
    auto dialog = makeDialog();
    const QString path = writeFile({{PortA, 0, QRect(0, 0, 20, 1), 0.8f}});
    ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion& q) {
        // The path is handed out only for the expected filter. With any other filter the answer is
        // a cancelled chooser, and the checks below fail.
        return q.filter == QStringLiteral("file (*.saj)") ? path : QString();
    });
    dialog->slot_BrowseClicked();
    QCOMPARE(dialog->filePathEdit()->text(), path);
    QCOMPARE(dialog->screenNameEdit()->text(), QStringLiteral("Screen 1"));
    QVERIFY(dialog->restoreButton()->isEnabled());
    // An empty path is how a chooser reports that it was cancelled.
    ModalSeam::setFileAnswerer([](const ModalSeam::FileQuestion&) { return QString(); });
    dialog->slot_BrowseClicked();
    QCOMPARE(dialog->filePathEdit()->text(), path);
    QCOMPARE(dialog->keepers().size(), 1);
    QVERIFY(m_messages.isEmpty());
}

// The path and screen name the chooser filled in read as the captions do:
// light on dark, not grey on light grey.
void TestSeamRestore::chosenFileIsReadable()
{
    auto dialog = makeDialog();
    const QString path = writeFile({{PortA, 0, QRect(0, 0, 20, 1), 0.8f}});
    ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion&) { return path; });
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    QCOMPARE(dialog->screenNameEdit()->text(), QStringLiteral("Screen 1"));
    for (LineEditEx* edit : {dialog->filePathEdit(), dialog->screenNameEdit()}) {
        // The pixels are taken from the rendered widget, so the check covers the style sheet and
        // palette as they really combine.
        const QImage shot = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QHash<QRgb, int> counts;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                ++counts[shot.pixel(x, y)];
        // The most frequent colour counts as the background. The start value 0 cannot occur as a
        // pixel, since RGB32 pixels read back with full alpha; its count is 0 and the first real
        // colour replaces it.
        QRgb ground = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(ground))
                ground = it.key();
        // The pixel that differs most from the background is taken as the text colour. Antialiased
        // edge pixels lie between the two and do not lower the result.
        double best = 1.0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = qMax(best, sweep::Inspector::contrast(it.key(), ground));
        // 4.5:1 is the WCAG AA minimum for normal text. The ratio does not tell which side is the
        // lighter one, so the grey value of the background is checked separately.
        QVERIFY2(
            best >= 4.5,
            qPrintable(QStringLiteral("%1 on %2: %3:1").arg(edit->text(), QColor(ground).name()).arg(best, 0, 'f', 2)));
        QVERIFY2(qGray(ground) < 128, qPrintable(QColor(ground).name()));
    }
}

void TestSeamRestore::deviceMatching()
{
    auto dialog = makeDialog();
    // The same devices in another order: no matching needed.
    setScreen({PortB, PortA});
    QVERIFY(dialog->loadFile(writeFile({{PortA, 0, QRect(0, 0, 20, 1), 0.8f}, {PortB, 0, QRect(0, 0, 20, 1), 0.9f}})));
    QVERIFY(!dialog->isMatchAreaShown());
    QCOMPARE(dialog->size(), QSize(545, 282));

    // The file names a device the screen lacks (PortC): one row per file
    // device; the known one starts on itself, the unknown on "未知".
    const QString portC = QStringLiteral("net/10.0.0.7,2");
    setScreen({PortA, PortB});
    QVERIFY(dialog->loadFile(writeFile({{PortA, 0, QRect(0, 0, 20, 1), 0.8f},
                                        {portC, 0, QRect(0, 1, 20, 1), 0.9f},
                                        {portC, 1, QRect(0, 2, 20, 1), 0.7f}})));
    QVERIFY(dialog->isMatchAreaShown());
    QCOMPARE(dialog->size(), QSize(585, 492));
    QCOMPARE(dialog->deviceCombos().size(), 2);
    QCOMPARE(dialog->deviceEdits().at(1)->text(), portC + QStringLiteral(" - sc - 0"));
    QCOMPARE(dialog->deviceCombos().at(0)->currentText(), PortA + QStringLiteral(" - sc - 0"));
    QCOMPARE(dialog->deviceCombos().at(1)->currentIndex(), 0);
    // Three entries: "未知" at index 0 and the two devices of the screen.
    QCOMPARE(dialog->deviceCombos().at(1)->count(), 3);
    // The screen's devices are listed in its record's order.
    const int indexOfA = dialog->deviceCombos().at(0)->currentIndex();
    // The device map is keyed by pointer, so which device comes first is not fixed. The two
    // indices are 1 and 2 in some order, and 3 minus one gives the other.
    const int indexOfB = 3 - indexOfA;

    // Unmatched: the restore refuses and sends nothing.
    m_messages.clear();
    dialog->slot_RecoverClicked();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_proxy->events.isEmpty());

    // PortC -> PortA moves both of its cabinets; choosing PortB afterwards
    // moves them on, and never the cabinet PortA had from the file.
    auto portOf = [&dialog](int k) { return dialog->keepers().at(k)->getCabinetInfo()->getDeviceInfo()->getCommPortName(); };
    dialog->deviceCombos().at(1)->setCurrentIndex(indexOfA);
    QCOMPARE(portOf(1), PortA);
    QCOMPARE(portOf(2), PortA);
    // Keeper 0 and the two moved ones all sit on PortA at this point. Remapping by the current
    // port would drag keeper 0 along to PortB; only the port named in the file tells them apart.
    dialog->deviceCombos().at(1)->setCurrentIndex(indexOfB);
    QCOMPARE(portOf(0), PortA);
    QCOMPARE(portOf(1), PortB);
    QCOMPARE(portOf(2), PortB);
    // Back on "未知", the cabinets carry the file's own port again, so an undone choice leaves no
    // trace.
    dialog->deviceCombos().at(1)->setCurrentIndex(0);
    QCOMPARE(portOf(1), portC);

    // A second mismatching file rebuilds the rows from scratch.
    QVERIFY(dialog->loadFile(writeFile({{portC, 0, QRect(0, 0, 20, 1), 0.8f}})));
    QCOMPARE(dialog->deviceCombos().size(), 1);
    // indexOfB still holds, because the screen did not change between the two files.
    dialog->deviceCombos().at(0)->setCurrentIndex(indexOfB);
    m_messages.clear();
    dialog->slot_RecoverClicked();
    QVERIFY(settle(*dialog));
    QCOMPARE(m_messages, QStringList{"提示|还原亮暗线成功."});
    // The file says 0.8, yet the card holds 2048: a restore writes the neutral 1.0, and a repeal
    // brings the file's factor back.
    QCOMPARE(describe(PortB, 0), QStringLiteral("0,0 20x1:2048"));
}

// A file device the screen lacks is checked once the operator matched it:
// its cabinet must then be one of the screen's, or the restore and the
// repeal say which one is not and the rig is left as it was.
void TestSeamRestore::matchedOntoNoCabinetOfTheScreen()
{
    auto dialog = makeDialog();
    dialog->show();
    const QString portC = QStringLiteral("net/10.0.0.7,2");
    // Card 2 of output 0 is PortA's, PortB has none.
    const QString path = writeFile({{portC, 2, QRect(0, 0, 20, 1), 0.8f}});
    ModalSeam::setFileAnswerer([&path](const ModalSeam::FileQuestion&) { return path; });
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(dialog->isMatchAreaShown());
    QCOMPARE(dialog->deviceCombos().size(), 1);
    ComboBoxEx* combo = dialog->deviceCombos().first();
    const int portB = combo->findText(PortB + QStringLiteral(" - sc - 0"));
    // findText gives -1 for no match, and 0 is "未知", so only a positive index is a real device.
    QVERIFY(portB > 0);
    combo->setCurrentIndex(portB);
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    for (PushButtonEx* button : {dialog->restoreButton(), dialog->repealButton()}) {
        m_messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!dialog->isBusy());
        QCOMPARE(m_messages.size(), 1);
        // The wording is checked for the restore only; from the repeal click just a single message
        // is required.
        if (button == dialog->restoreButton()) {
            QVERIFY2(m_messages.first().contains(QStringLiteral("请选择正确的亮暗线调节文件.")),
                     qPrintable(m_messages.first()));
            // The cabinet is named by port, sender, output and card, here sender 0, output 0, card
            // 2.
            QVERIFY2(m_messages.first().contains(QStringLiteral("箱体 ") + PortB + QStringLiteral("-0-0-2 不在该屏上")),
                     qPrintable(m_messages.first()));
        }
    }
    QVERIFY(m_proxy->events.isEmpty());
    // An expectation with no entries allows no change, so any difference between the snapshots is
    // returned as text. An empty result means that they agree.
    const QString why = RigStateDiff::check(before, RigStateDiff::take(*rig()), RigStateDiff::Expect());
    QVERIFY2(why.isEmpty(), qPrintable(why));

    // Matched onto PortA, whose card 2 the screen holds, it restores.
    combo->setCurrentIndex(combo->findText(PortA + QStringLiteral(" - sc - 0")));
    m_messages.clear();
    QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
    QVERIFY(settle(*dialog));
    QCOMPARE(m_messages, QStringList{"提示|还原亮暗线成功."});
    QCOMPARE(describe(PortA, 2), QStringLiteral("0,0 20x1:2048"));
}

void TestSeamRestore::restoreAndRepeal()
{
    auto dialog = makeDialog();
    QVERIFY(dialog->loadFile(writeFile({{PortA, 0, QRect(0, 0, 20, 1), 0.8f},
                                        {PortA, 1, QRect(0, 9, 20, 1), 1.1f},
                                        {PortB, 0, QRect(19, 0, 1, 10), 0.95f}})));
    QVERIFY(!dialog->isMatchAreaShown());
    QCOMPARE(dialog->restoreButton()->objectName(), QStringLiteral("ActivedPushButton"));

    m_messages.clear();
    // Restore and repeal alternate, and a freshly loaded file starts with the restore.
    // restoreState is 1 while a restore is due and 0 while a repeal is due.
    dialog->slot_RepealClicked();
    QCOMPARE(m_messages, QStringList{"提示|请先进行还原操作."});

    m_messages.clear();
    dialog->slot_RecoverClicked();
    // The slot returns while the run is still going, since answers need the event loop. The wait
    // box and the held pause must therefore be checked here, before settle lets events through.
    QVERIFY(dialog->processingDialog()->isVisible());
    QCOMPARE(dialog->processingDialog()->text(), QStringLiteral("正在还原亮暗线，请稍候。"));
    QCOMPARE(m_pauses, 1);
    QVERIFY(settle(*dialog));
    QCOMPARE(m_messages, QStringList{"提示|还原亮暗线成功."});
    QVERIFY(!dialog->processingDialog()->isVisible());
    QCOMPARE(m_pauses, 0);
    QCOMPARE(dialog->restoreState(), 0);
    QCOMPARE(dialog->repealButton()->objectName(), QStringLiteral("ActivedPushButton"));
    QCOMPARE(dialog->restoreButton()->objectName(), QStringLiteral("NoActivedPushButton"));
    // 1.0 (2048), in RAM and, after the save, in flash.
    QCOMPARE(describe(PortA, 0), QStringLiteral("0,0 20x1:2048"));
    QCOMPARE(describe(PortA, 1), QStringLiteral("0,9 20x1:2048"));
    QCOMPARE(describe(PortB, 0), QStringLiteral("19,0 1x10:2048"));
    QCOMPARE(describe(PortA, 1, RigStore::Flash), QStringLiteral("0,9 20x1:2048"));
    QCOMPARE(describe(PortB, 0, RigStore::Flash), QStringLiteral("19,0 1x10:2048"));
    QVERIFY(m_clock.waits.contains(14000));

    m_messages.clear();
    dialog->slot_RecoverClicked();
    QCOMPARE(m_messages, QStringList{"提示|请先进行撤销操作."});

    m_messages.clear();
    dialog->slot_RepealClicked();
    QVERIFY(settle(*dialog));
    QCOMPARE(m_messages, QStringList{"提示|撤销亮暗线成功."});
    QCOMPARE(dialog->restoreState(), 1);
    // The factors from the file times 2048, fraction dropped: 0.8 gives 1638, 1.1 gives 2252 and
    // 0.95 gives 1945.
    QCOMPARE(describe(PortA, 0), QStringLiteral("0,0 20x1:1638"));
    QCOMPARE(describe(PortA, 1, RigStore::Flash), QStringLiteral("0,9 20x1:2252"));
    QCOMPARE(describe(PortB, 0, RigStore::Flash), QStringLiteral("19,0 1x10:1945"));
    QCOMPARE(m_pauses, 0);
}

void TestSeamRestore::faults_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("refuse");
    QTest::addColumn<bool>("stopServer");
    QTest::addColumn<int>("stateAfter");
    for (const char* action : {"restore", "flash"}) {
        // The tag of the request that fails. The restore rows hit the matrix writes; the flash
        // rows let those pass and hit the save that follows.
        const QByteArray tag = QByteArray(action) == "restore" ? "RestoreAreaAdjustMatrix" : "SaveToFlash";
        // Writes that fail leave the state; a failed flash save leaves the restored state.
        const int state = QByteArray(action) == "restore" ? 1 : 0;
        // This row arms no fault in the rig: the proxy itself turns the request with this tag
        // away. The later rows let the request out and spoil or withhold the answer.
        QTest::newRow(QByteArray(action) + ", refused") << action << QByteArray() << QString(tag) << false << state;
        QTest::newRow(QByteArray(action) + ", failing")
            << action << QByteArray(R"({"kind":"reply","comm":2,"select":{"tag":")" + tag + R"("}})") << QString()
            << false << state;
        QTest::newRow(QByteArray(action) + ", failure code")
            << action << QByteArray(R"({"kind":"reply","ack":1,"select":{"tag":")" + tag + R"("}})") << QString()
            << false << state;
        QTest::newRow(QByteArray(action) + ", card silent")
            << action << QByteArray(R"({"kind":"silence","select":{"tag":")" + tag + R"("}})") << QString()
            << false << state;
        // The silence keeps the request unanswered, so the run is certain to be still waiting when
        // the server is stopped.
        QTest::newRow(QByteArray(action) + ", server stopped")
            << action << QByteArray(R"({"kind":"silence","select":{"tag":")" + tag + R"("}})") << QString() << true
            << state;
    }
}

void TestSeamRestore::faults()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, fault);
    QFETCH(QString, refuse);
    QFETCH(bool, stopServer);
    QFETCH(int, stateAfter);
    auto dialog = makeDialog();
    QVERIFY(dialog->loadFile(writeFile({{PortA, 0, QRect(0, 0, 20, 1), 0.8f}, {PortB, 0, QRect(0, 0, 20, 1), 0.9f}})));
    // A positive result shows that the rig accepted the fault. Without this check a mistyped
    // description would let the run succeed for the wrong reason.
    if (!fault.isEmpty())
        QVERIFY(rig()->armFault(QJsonDocument::fromJson(fault).object()) > 0);
    m_proxy->refuseTag = refuse;
    m_messages.clear();
    dialog->slot_RecoverClicked();
    if (stopServer) {
        const QString tag = action == "restore" ? "RestoreAreaAdjustMatrix" : "SaveToFlash";
        // Stopping earlier would hit another step of the run, so the test waits until the request
        // in question has been written.
        QTRY_VERIFY_WITH_TIMEOUT(m_proxy->events.contains(QStringLiteral("write ") + tag), Bound);
        m_proxy->Terminate();
    }
    QVERIFY(settle(*dialog));
    QCOMPARE(m_messages, QStringList{"提示|还原亮暗线失败."});
    QVERIFY(!dialog->processingDialog()->isVisible());
    QCOMPARE(m_pauses, 0);
    QCOMPARE(dialog->restoreState(), stateAfter);
    QCOMPARE(dialog->repealButton()->objectName(),
             stateAfter == 0 ? QStringLiteral("ActivedPushButton") : QStringLiteral("NoActivedPushButton"));

    // The next run works.
    if (stopServer) {
        // Terminate ended the link, so it is started and registered again as in init.
        m_proxy->Initalize();
        QVERIFY(m_proxy->Register(QString(), nullptr));
    }
    m_proxy->refuseTag.clear();
    rig()->clearFaults();
    m_messages.clear();
    // The dialog accepts only the step that is due. After failed writes that is the restore again;
    // after a failed save the cards already hold the restored values, so it is the repeal.
    if (stateAfter == 1)
        dialog->slot_RecoverClicked();
    else
        dialog->slot_RepealClicked();
    QVERIFY(settle(*dialog));
    QCOMPARE(m_messages, QStringList{stateAfter == 1 ? "提示|还原亮暗线成功." : "提示|撤销亮暗线成功."});
    // PortB's factor in the file is 0.9, and 0.9 times 2048 gives 1843 after a repeal. Reading
    // flash shows that the save went through this time as well.
    QCOMPARE(describe(PortB, 0, RigStore::Flash),
             stateAfter == 1 ? QStringLiteral("0,0 20x1:2048") : QStringLiteral("0,0 20x1:1843"));
}

// Cards on two outputs and two ports, with neighbours the file does not
// name; one of them holds a seam in RAM only (a session closed without
// solidifying). The restore's and the repeal's flash saves reach the file's
// cards alone: the neighbour's seam stays out of flash.
void TestSeamRestore::flashOnlyOnTheRestoredCards()
{
    // Next to the file's card 0 on the same output. The file also names a card 1 on PortA, but on
    // output 1, so a save that mixed up the outputs would show here.
    const RigTarget dirty = RigTarget::cardSpace(PortA, 0, 0, 1);
    QByteArray record(RigCoefficientAreas::RecordSize, '\0');
    record[4] = 20; // 0,0 20x1 at 1843 (0.9), mode 0
    record[6] = 1;
    // Entries 0, 4 and 8 are the diagonal of the 3 x 3 matrix, two bytes each from byte 8 on, low
    // byte first: 1843 is 0x0733, stored as 33 07. The other entries stay 0.
    for (int k : {0, 4, 8}) {
        record[8 + 2 * k] = char(1843 & 0xFF);
        record[9 + 2 * k] = char(1843 >> 8);
    }
    // A count of one area, low byte first. The count and the record must both be set for the area
    // to be found.
    QVERIFY(rig()->poke(dirty, RigCoefficientAreas::CountAt, QByteArray::fromHex("0100")));
    QVERIFY(rig()->poke(dirty, RigCoefficientAreas::RecordsAt, record));
    QCOMPARE(RigCoefficientAreas::areas(*rig(), dirty).size(), 1);
    // Confirms the starting point: the seam is in RAM only, so finding it in flash later can only
    // be the work of a run.
    QVERIFY(RigCoefficientAreas::areas(*rig(), dirty, RigStore::Flash).isEmpty());

    auto dialog = makeDialog();
    dialog->show();
    const QString path = writeFile({{PortA, 0, QRect(0, 0, 20, 1), 0.8f, 0},
                                    {PortA, 1, QRect(0, 9, 20, 1), 1.1f, 1},
                                    {PortB, 0, QRect(19, 0, 1, 10), 0.95f, 0}});
    ModalSeam::setFileAnswerer([&path](const ModalSeam::FileQuestion&) { return path; });
    QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
    QVERIFY(dialog->restoreButton()->isEnabled());

    // What a run may touch on a card it writes: the area, reload and save
    // registers as they were written, and the coefficients (RAM and flash);
    // anything anywhere else is a fault.
    const QStringList restored{cardText(PortA, 0, 0), cardText(PortA, 1, 1), cardText(PortB, 0, 0)};
    auto expectation = [&restored]() {
        RigStateDiff::Expect expect;
        for (const QString& card : restored) {
            // The coefficients must change in RAM and in flash. This holds for both runs, since
            // the restore brings 2048 and the repeal then replaces it with the file's factors. The
            // registers below may change but need not.
            expect.must(card, RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize, RigStateDiff::Both);
            expect.may(card, RigCoefficientAreas::StoreRegister, 1);
            expect.may(card, RigCoefficientAreas::ReloadRegister, 1);
            expect.may(card, RigCoefficientAreas::AreaRegister, 64);
            expect.may(card, RigCoefficientAreas::AdjustStateAt, 1);
        }
        return expect;
    };
    // The restore has to come first, because a repeal is refused until one has succeeded.
    for (const bool repeal : {false, true}) {
        // Taken anew for each run, so that the changes made by the restore do not count against
        // the repeal.
        const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
        m_messages.clear();
        QTest::mouseClick(repeal ? dialog->repealButton() : dialog->restoreButton(), Qt::LeftButton);
        QVERIFY(settle(*dialog));
        QCOMPARE(m_messages, QStringList{repeal ? "提示|撤销亮暗线成功." : "提示|还原亮暗线成功."});
        const QString why = RigStateDiff::check(before, RigStateDiff::take(*rig()), expectation());
        QVERIFY2(why.isEmpty(),
                 qPrintable((repeal ? QStringLiteral("repeal:\n") : QStringLiteral("restore:\n")) + why));
        QVERIFY(RigCoefficientAreas::areas(*rig(), dirty, RigStore::Flash).isEmpty());
    }
    QCOMPARE(describe(PortA, 0, RigStore::Flash), QStringLiteral("0,0 20x1:1638"));
    // The neighbour's unsaved seam has also survived in RAM: the runs neither stored it nor wiped
    // it.
    QCOMPARE(RigCoefficientAreas::areas(*rig(), dirty).size(), 1);
}

QTEST_MAIN(TestSeamRestore)
#include "tst_seam_restore.moc"
