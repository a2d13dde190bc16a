// The start of a multi-batch run end to end: a real main window sends a
// screen over two communication ports (a sending card with 3D on COM3, one
// without on COM4) to the communication server the device data adapter
// starts from the program folder, and the start dialog, parented to that
// window, takes the screens it sent. What the run did to the cards is read
// back from the running server's registers: neutral for the run, each card's
// own values after its end. Faults at the enter pass, the reload and the exit
// pass (a silent card, a failure code, the server killed) each end with one
// result and the wait window down, leave the batch model and the monitoring
// command file as they were, and no card neutral once the next run has ended.
// Every check is listed (qInfo).

#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "BatchModelManager.h"
#include "CabinetButton.h"
#include "CoefAdjuestCmd.h"
#include "CorrectionPreprocessingAccessor.h"
#include "DrawerItem.h"
#include "Drawer.h"
#include "EditToolWidget.h"
#include "MultiBatchAdjustDialog.h"
#include "MultiBatchScreenStore.h"
#include "ProcessingWidget.h"
#include "ProgramFolder.h"
#include "RigCoefficientAreas.h"
#include "RigLogEntry.h"
#include "ScreenDataInEditZone.h"
#include "SingleBatchData.h"
#include "SystemConfigManager.h"
#include "SystemProperty.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

using sendtest::Bound;

namespace {

const QString Com3 = QStringLiteral("COM3");
const QString Com4 = QStringLiteral("COM4");
// These ids have to match the rig: the rig description gives the plain card 0x0102, and
// initTestCase looks up the loaded capabilities by both numbers and stops when either is absent.
constexpr int Model3D = 0x0101;
constexpr int ModelPlain = 0x0102;
// A run against a dead server ends by the requests' time-outs.
constexpr int RunBound = 90000;
// Two bytes are used from here: gamma, then brightness. Neutral reads 0a ff, that is gamma 10 and
// brightness 255.
constexpr quint32 ParameterBlock = 0x02000000;
constexpr quint32 RedGammaTable = 0x05000000;
// One byte per card: 01 is correction on, 00 is off.
constexpr quint32 CorrectionRegister = 0x02000051;
// This and HdEnable live in the sending card's own space, so they are read through
// RigTarget::deviceSpace, while the three addresses above are read through cardSpace for each
// card.
constexpr quint32 Switch3D = 0x02000039;
constexpr quint32 HdEnable = 0x03100109;

// Called after the checks it sums up. A failed QVERIFY or QCOMPARE leaves its function at once, so
// a line in the log means the checks before it in that function passed.
void check(const char* what)
{
    qInfo("check: %s", what);
}

// The address of one receiving card. Outputs and cards count from 0 here, so output 0 is what the
// sendDesign messages call output 1. The fixed 0 in target() picks the one sending card on each
// port.
struct Card
{
    QString port;
    int output;
    int card;
    RigTarget target() const { return RigTarget::cardSpace(port, 0, output, card); }
};

// COM3 output 0 drives three cards, output 1 one; COM4 output 0 two.
const QList<Card> Cards{{Com3, 0, 0}, {Com3, 0, 1}, {Com3, 0, 2}, {Com3, 1, 0}, {Com4, 0, 0}, {Com4, 0, 1}};

// Builds the rig description from the shared one with three cards. Qt's JSON objects and arrays
// are values, so each nested piece is copied out, changed and then inserted back into its parent,
// from the innermost outwards. Leaving out one of these inserts would silently drop the change.
QByteArray rigText()
{
    QJsonObject root = QJsonDocument::fromJson(sendtest::rigText(3)).object();
    QJsonObject models = root.value(QStringLiteral("models")).toObject();
    QJsonObject plain = models.value(QStringLiteral("sc4")).toObject();
    plain.insert(QStringLiteral("modelId"), QStringLiteral("0x0102"));
    models.insert(QStringLiteral("scPlain"), plain);
    root.insert(QStringLiteral("models"), models);
    QJsonArray ports = root.value(QStringLiteral("ports")).toArray();
    QJsonObject com3 = ports.at(0).toObject();
    QJsonArray devices = com3.value(QStringLiteral("devices")).toArray();
    QJsonObject sender = devices.at(0).toObject();
    QJsonArray chains = sender.value(QStringLiteral("chains")).toArray();
    // The second chain on COM3: output 1 with one card. It gives COM3 two outputs with different
    // values to tell apart.
    chains.append(QJsonObject{{QStringLiteral("out"), 1}, {QStringLiteral("model"), QStringLiteral("rc")},
                              {QStringLiteral("count"), 1}});
    sender.insert(QStringLiteral("chains"), chains);
    devices.replace(0, sender);
    com3.insert(QStringLiteral("devices"), devices);
    ports.replace(0, com3);
    // The copy keeps whatever else the port entry holds. Name, first serial number and devices are
    // then replaced, so COM4 has one plain sending card with a single chain of two cards.
    QJsonObject com4 = com3;
    com4.insert(QStringLiteral("name"), Com4);
    com4.insert(QStringLiteral("firstSN"), QStringLiteral("SN-0101"));
    com4.insert(QStringLiteral("devices"),
                QJsonArray{QJsonObject{{QStringLiteral("model"), QStringLiteral("scPlain")},
                                       {QStringLiteral("chains"),
                                        QJsonArray{QJsonObject{{QStringLiteral("out"), 0},
                                                               {QStringLiteral("model"), QStringLiteral("rc")},
                                                               {QStringLiteral("count"), 2}}}}}});
    ports.append(com4);
    root.insert(QStringLiteral("ports"), ports);
    return QJsonDocument(root).toJson();
}

// 16-bit words, little-endian.
QByteArray words(const QVector<quint16>& values)
{
    // The low byte goes first: 7 becomes 07 00, and 0x0102 would become 02 01.
    QByteArray out;
    for (quint16 v : values) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
    }
    return out;
}

// What a card and a sending card hold of what the run touches.
struct Held
{
    QByteArray parameters; // gamma, global brightness
    QByteArray table;
    // Read into the snapshot but left out of the comparison below. initTestCase and verifyNeutral
    // check it by value instead.
    QByteArray correction;
    bool operator==(const Held& o) const
    {
        // The correction switch is the run's own: off from its start on.
        return parameters == o.parameters && table == o.table;
    }
};

// One reading of the whole rig. The cards stand in the order of Cards, so index i means the same
// card in both lists. Two snapshots are equal only when both are valid, so two failed readings
// never pass as a match.
struct Snapshot
{
    QList<Held> cards;
    QByteArray switch3D; // COM3, COM4
    QByteArray hd;
    // One entry per card, true when its base matrix in RAM equals the one in flash. It is not part
    // of the comparison: a start reloads the coefficients and the exit pass is not expected to
    // undo that, so later tests see another value here than the first one did.
    QList<bool> ramEqualsFlash;
    bool valid = false;
    bool operator==(const Snapshot& o) const
    {
        return valid && o.valid && cards == o.cards && switch3D == o.switch3D && hd == o.hd;
    }
};

QString batchGoldenPath()
{
    return QStringLiteral(TESSMATE_FIXTURES "/../app/multibatch/data/three_batches.lxy");
}

} // namespace

// The tests share one server, one adapter and one main window, set up once. Each test first
// requires the cards to equal m_originals, so each must also leave them restored. A test that ends
// with neutral cards makes the following ones fail at their first check.
class TestEndToEndMultiBatchStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void manualStartSetsNeutralAndEndRestores();
    void fileStartLoadsTheGoldenFile();
    void faultsEndOnceAndRestore_data();
    void faultsEndOnceAndRestore();

private:
    bool seedOriginals();
    bool sendDesign();
    Snapshot snapshot() const;
    // Needs the earlier snapshot because the plain sending card's 3D switch must still hold its
    // old value during a run.
    void verifyNeutral(const Snapshot& before);
    // Every card holds what it held before the run.
    void verifyRestored(const Snapshot& before);
    std::unique_ptr<MultiBatchAdjustDialog> newDialog();
    // Presses OK; true when the start ended (hand-over or a box) within bound.
    bool pressOk(MultiBatchAdjustDialog& dialog, QSignalSpy& started, int bound = RunBound);
    // Returns true when the exit pass ended with exactly one signal, whether it succeeded or not.
    // The success flag the signal carried goes to ok, which is false when the pass did not end or
    // reported more than once.
    bool runExit(MultiBatchAdjustDialog& dialog, bool* ok, int bound = RunBound);
    // True once the server's log holds a request at address (a write or a read).
    static bool waitForRequest(quint32 address, bool write, int bound = Bound);
    // Starts the link to the server again after a kill and waits until both sending cards are
    // listed.
    bool serverBack();

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_projects;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
    // Collects the texts of the message boxes shown, which is how the tests see the messages of
    // the send and of a failed start.
    std::unique_ptr<sendtest::Boxes> m_boxes;
    // The path handed to the next file question. The answerer set in init reads it at the time of
    // the question, so a test may set it at any point before it clicks the file button.
    QString m_fileAnswer;
    // What the cards held after the send and before the first run, the reference for the tests'
    // opening check.
    Snapshot m_originals;
};

// The order matters: the rig files must exist before they are seeded, the seeding must be done
// before the adapter starts the server, and the screen must be sent before the originals are read,
// so that they include whatever the send wrote.
void TestEndToEndMultiBatchStart::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    // The tests close dialogs and the window while the application has to go on, so closing the
    // last window must not quit it.
    qApp->setQuitOnLastWindowClosed(false);
    // A type has to be registered before a signal argument of that type can be queued or recorded
    // by a QSignalSpy.
    qRegisterMetaType<QMap<QString, bool>>("QMap<QString,bool>");
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(sendtest::Bench::deliveredType());
    QVERIFY(m_folder.create(rigText()));
    QVERIFY(seedOriginals());
    AdapterTest::CapabilityModel plain;
    plain.modelId = ModelPlain;
    QMap<int, DeviceCapability*> caps = AdapterTest::loadCapabilities(m_caps.path(), {AdapterTest::CapabilityModel(), plain});
    QVERIFY(caps.value(Model3D) && caps.value(ModelPlain));
    // Only the COM3 model shows 3D pictures.
    caps.value(Model3D)->m_systemProperty->Display3D = true;
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, caps, &linked);
    QVERIFY(linked);
    QVERIFY(!m_folder.servers().isEmpty());
    QVERIFY(AdapterTest::waitForDevices(m_adapter, 2, Bound));
    check("the adapter started HalvServerProvider from the program folder with two sending cards, COM3 and COM4");
    ScreenSendJob::setSendStageTimeoutMs(20000);
    // Must exist before sendDesign, which clears it and then reads the message of the send from
    // it.
    m_boxes = std::make_unique<sendtest::Boxes>();
    QVERIFY(sendDesign());
    m_originals = snapshot();
    QVERIFY(m_originals.valid);
    // The originals must differ from the neutral values. If a card already held 0a ff, a restore
    // that did nothing would look the same as one that worked.
    for (const Held& held : qAsConst(m_originals.cards)) {
        QVERIFY(held.parameters != QByteArray::fromHex("0aff"));
        QCOMPARE(held.correction, QByteArray::fromHex("01"));
    }
    QCOMPARE(m_originals.switch3D.toHex(), QByteArray("a8a8"));
    QCOMPARE(m_originals.hd.toHex(), QByteArray("0706"));
    check("after the send each card holds its own gamma, brightness and red table, correction on");
}

// The window goes first, while the adapter and the singletons still exist. Objects handed to
// deleteLater would wait for an event loop that no longer runs, so their deletion is forced before
// the screen store is released and the server is stopped.
void TestEndToEndMultiBatchStart::cleanupTestCase()
{
    m_boxes.reset();
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MultiBatchScreenStore::releaseInstance();
    BatchModelManager::getInstance()->clearBatches();
    AdapterTest::stopAdapter(m_folder);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    ModalSeam::setFileAnswerer({});
    SystemConfigManager::deleteInstance();
}

// Gives each test the same start: no armed faults, no recorded boxes, no file answer and a model
// with one batch under a new uuid. That one batch lets a test see whether a start kept the batch
// list or replaced it.
void TestEndToEndMultiBatchStart::init()
{
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}), 1);
    m_boxes->clear();
    m_fileAnswer.clear();
    ModalSeam::setFileAnswerer([this](const ModalSeam::FileQuestion&) { return m_fileAnswer; });
    BatchModelManager* model = BatchModelManager::getInstance();
    model->clearBatches();
    model->setOpreType(BatchModelManager::WithColorimeter);
    model->addBatch(QUuid::createUuid());
}

// The answerer captures this object, so it is taken out after each test. The reply to clearFaults
// is not checked here; init sends the command again before the next test and does check it.
void TestEndToEndMultiBatchStart::cleanup()
{
    ModalSeam::setFileAnswerer({});
    BatchModelManager::getInstance()->clearBatches();
    BatchModelManager::getInstance()->setOpreType(0);
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
}

// Each output's cards their own values, in the server's state before it starts; RAM
// coefficients differ from flash until a start reloads them.
bool TestEndToEndMultiBatchStart::seedOriginals()
{
    // Works on the rig's files directly, without a server. The pokes reach the state file with
    // flushState at the end, and any failed poke makes the whole seeding fail.
    Rig rig;
    if (!rig.load(m_folder.rigPath()))
        return false;
    rig.attachStateFile(m_folder.statePath());
    for (const Card& card : Cards) {
        const RigTarget t = card.target();
        // The run reads one card per output and gives its values back to
        // all of that output's cards: each output has its own.
        const int i = card.port == Com3 ? card.output : 2;
        QByteArray table(1024, '\0');
        // The slope differs per output and wraps at 256. Byte 100 is 300 & 0xFF = 44 on COM3
        // output 0 and 500 & 0xFF = 244 on COM4, so a table given back to the wrong output is
        // noticed.
        for (int b = 0; b < table.size(); ++b)
            table[b] = char((b * (3 + i)) & 0xFF);
        if (!rig.poke(t, ParameterBlock, QByteArray(1, char(0x10 + i)) + QByteArray(1, char(0xB0 + i)))
            || !rig.poke(t, RedGammaTable, table) || !rig.poke(t, CorrectionRegister, QByteArray(1, char(0x01)))
            || !rig.poke(t, RigCoefficientAreas::BaseAt, words({7, 0, 0, 0, 7, 0, 0, 0, 7})))
            return false;
    }
    // Both 3D switches start alike at a8, so a change on one port stands out. The HD bytes differ,
    // 07 and 06, so values swapped between the ports would show.
    if (!rig.poke(RigTarget::deviceSpace(Com3, 0), Switch3D, QByteArray::fromHex("a8"))
        || !rig.poke(RigTarget::deviceSpace(Com3, 0), HdEnable, QByteArray::fromHex("07"))
        || !rig.poke(RigTarget::deviceSpace(Com4, 0), Switch3D, QByteArray::fromHex("a8"))
        || !rig.poke(RigTarget::deviceSpace(Com4, 0), HdEnable, QByteArray::fromHex("06")))
        return false;
    return rig.flushState();
}

// A new online design of 3 x 2 cabinets: the top row on COM3 output 1, the
// first of the bottom row on COM3 output 2, the other two on COM4 output 1;
// sent through the edit page's button.
bool TestEndToEndMultiBatchStart::sendDesign()
{
    m_window = std::make_unique<MainWindow>(nullptr);
    MainWindow* window = m_window.get();
    ScreenCreateParam param;
    param.isOnline = true;
    param.columnCount = 3;
    param.rowCount = 2;
    param.lineDirection = -1;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    param.projectFile = m_projects.filePath(QStringLiteral("multibatch.srcx"));
    if (!window->createNewProject(param, false, true))
        return false;
    // The drawer items and cabinets below are fetched once the adapter is no longer updating.
    if (!QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
        return false;
    const QList<DrawerItem*> items = window->widgets().deviceDrawer()->drawerItemList();
    // Finds the drawer position by port name, since the order of the two sending cards in the
    // drawer is not assumed. Returns -1 when the port is not there.
    auto itemOf = [&](const QString& port) {
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i)->getDevicePortName() == port)
                return i;
        return -1;
    };
    if (itemOf(Com3) < 0 || itemOf(Com4) < 0) {
        qWarning("the drawer lacks a sending card");
        return false;
    }
    QList<CabinetControl*> cabinets = window->currentScene()->cabinetsInScene();
    // Sorts by y and then by x, so indexes 0 to 2 are the first row and 3 to 5 the second, from
    // left to right. The groups wired below and the expected wiring list rely on this order.
    std::sort(cabinets.begin(), cabinets.end(), [](CabinetControl* a, CabinetControl* b) {
        const CabinetInfo* x = a->getCabinetInfo();
        const CabinetInfo* y = b->getCabinetInfo();
        return std::make_pair(x->getPositionY(), x->getPositionX()) < std::make_pair(y->getPositionY(), y->getPositionX());
    });
    if (cabinets.size() != 6)
        return false;
    // Wires as a user would: choose the output, select the group, press the first line button.
    // Cabinets outside the group are deselected explicitly, otherwise the previous group would be
    // wired again with this one.
    auto wire = [&](const QString& port, int output, const QList<CabinetControl*>& group) {
        window->pressPortItem(itemOf(port), output);
        for (CabinetControl* c : cabinets)
            c->setSelected(group.contains(c));
        window->widgets().lineButtons().first()->click();
    };
    wire(Com3, 0, cabinets.mid(0, 3));
    wire(Com3, 1, cabinets.mid(3, 1));
    wire(Com4, 0, cabinets.mid(4, 2));
    // Reads the wiring back as port/output/card. The result must match Cards entry by entry,
    // because the snapshots address the cards through that list.
    QStringList wiring;
    for (CabinetControl* c : cabinets) {
        const CabinetInfo* info = c->getCabinetInfo();
        wiring << QStringLiteral("%1/%2/%3")
                      .arg(info->getDeviceInfo() ? info->getDeviceInfo()->getCommPortName() : QString())
                      .arg(int(info->getUnPortID()))
                      .arg(info->getUnConnectID());
    }
    if (wiring
        != QStringList{"COM3/0/0", "COM3/0/1", "COM3/0/2", "COM3/1/0", "COM4/0/0", "COM4/0/1"}) {
        qWarning() << "wired as" << wiring;
        return false;
    }
    check("the 3 x 2 design is wired over COM3 outputs 1 and 2 and COM4 output 1");
    // Drops earlier messages, so the list compared below holds exactly what the send said.
    m_boxes->clear();
    QTest::mouseClick(window->widgets().editToolWidget()->getSendBtn(), Qt::LeftButton);
    if (!sendtest::waitIdle(window, 60000))
        return false;
    if (m_boxes->texts() != QStringList{QStringLiteral("屏体信息发送成功!")}) {
        qWarning() << "the send said" << m_boxes->texts();
        return false;
    }
    check("the main window sent the screen: \"屏体信息发送成功!\"");
    // The dialogs are later given this same data, so it must exist and hold exactly one screen.
    return window->sendJob()->sentScreenData() && window->sendJob()->sentScreenData()->size() == 1;
}

Snapshot TestEndToEndMultiBatchStart::snapshot() const
{
    // Stays invalid until the last step, so each early return hands back a snapshot that equals
    // nothing.
    Snapshot s;
    // Makes the running server write its registers to the state file; without it the file could
    // lag behind the server.
    if (AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}}) != 1)
        return s;
    // The reading is done on a copy in a temporary folder, so the second Rig never has the
    // server's live state file attached.
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(QStringLiteral("state.json"));
    if (!QFile::copy(m_folder.statePath(), copy))
        return s;
    Rig rig;
    if (!rig.load(m_folder.rigPath()) || !rig.attachStateFile(copy))
        return s;
    for (const Card& card : Cards) {
        const RigTarget t = card.target();
        s.cards << Held{rig.peek(t, ParameterBlock, 2), rig.peek(t, RedGammaTable, 1024),
                        rig.peek(t, CorrectionRegister, 1)};
        s.ramEqualsFlash << (RigCoefficientAreas::baseMatrix(rig, t)
                             == RigCoefficientAreas::baseMatrix(rig, t, RigStore::Flash));
    }
    // The loop order fixes the byte order: COM3 first, then COM4. The expected strings such as
    // a8a8 and 0706 depend on it.
    for (const QString& port : {Com3, Com4}) {
        s.switch3D += rig.peek(RigTarget::deviceSpace(port, 0), Switch3D, 1);
        s.hd += rig.peek(RigTarget::deviceSpace(port, 0), HdEnable, 1);
    }
    s.valid = true;
    return s;
}

// Checks each card, including those the run only writes to. RAM must equal flash because a start
// reloads the coefficients, which the seeding had made different.
void TestEndToEndMultiBatchStart::verifyNeutral(const Snapshot& before)
{
    const Snapshot now = snapshot();
    QVERIFY(now.valid);
    for (int i = 0; i < Cards.size(); ++i) {
        QCOMPARE(now.cards[i].parameters.toHex(), QByteArray("0aff"));
        QCOMPARE(now.cards[i].table, CorrectionPreprocessingAccessor::neutralRedGammaTable());
        QCOMPARE(now.cards[i].correction.toHex(), QByteArray("00"));
        QVERIFY(now.ramEqualsFlash[i]);
    }
    // 3D off on the model that has it; the other keeps what it had.
    QCOMPARE(now.switch3D.toHex(), QByteArray("00") + before.switch3D.toHex().mid(2));
    // HD is 05 on both ports, whatever each held before. In the line above, mid(2) skips COM3's
    // two hex digits and keeps COM4's, which gives 00a8.
    QCOMPARE(now.hd.toHex(), QByteArray("0505"));
}

// Leaves out the correction switch and the coefficients, which the exit pass is not expected to
// bring back. Short values are compared as hex so that a failure prints them; for the 1024-byte
// table the card's index is printed instead.
void TestEndToEndMultiBatchStart::verifyRestored(const Snapshot& before)
{
    const Snapshot now = snapshot();
    QVERIFY(now.valid && before.valid);
    for (int i = 0; i < Cards.size(); ++i) {
        QCOMPARE(now.cards[i].parameters.toHex(), before.cards[i].parameters.toHex());
        QVERIFY2(now.cards[i].table == before.cards[i].table, qPrintable(QString::number(i)));
    }
    QCOMPARE(now.switch3D.toHex(), before.switch3D.toHex());
    QCOMPARE(now.hd.toHex(), before.hd.toHex());
}

// The caller owns the dialog although it has the main window as parent. It is destroyed at the end
// of the test, before the window, and a destroyed QObject leaves its parent's child list, so it is
// not deleted twice.
std::unique_ptr<MultiBatchAdjustDialog> TestEndToEndMultiBatchStart::newDialog()
{
    auto dialog = std::make_unique<MultiBatchAdjustDialog>(m_window.get());
    dialog->setScreenCabinets(m_window->sendJob()->sentScreenData());
    return dialog;
}

bool TestEndToEndMultiBatchStart::pressOk(MultiBatchAdjustDialog& dialog, QSignalSpy& started, int bound)
{
    // Boxes are counted from here, so one shown earlier does not end the wait. The bound applies
    // to the wait and to the settling of the link separately, and the link is settled only when
    // the start has ended.
    const int boxes = m_boxes->texts().size();
    dialog.okButton()->click();
    const bool ended
        = QTest::qWaitFor([&] { return started.count() > 0 || m_boxes->texts().size() > boxes; }, bound);
    // A second result could only come from a reply still out on the link.
    return ended && AdapterTest::settleLink(m_adapter, bound);
}

bool TestEndToEndMultiBatchStart::runExit(MultiBatchAdjustDialog& dialog, bool* ok, int bound)
{
    // The spy is connected before the pass starts, so a signal sent during the call itself is
    // counted too.
    QSignalSpy exited(&dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
    dialog.exitCorrectionPreprocessing();
    const bool ended
        = QTest::qWaitFor([&] { return exited.count() > 0; }, bound) && AdapterTest::settleLink(m_adapter, bound);
    *ok = ended && exited.count() == 1 && exited.first().at(0).toBool();
    return ended && exited.count() == 1;
}

// Searches the whole log on each poll, so an older request at the same address would end the wait
// at once. Clear the log before the step to be watched. qWaitFor keeps processing events, so the
// run goes on meanwhile.
bool TestEndToEndMultiBatchStart::waitForRequest(quint32 address, bool write, int bound)
{
    return QTest::qWaitFor(
        [&] {
            for (const RigLogEntry& e : AdapterTest::requestLog())
                if (e.request.address == address && e.request.isWrite() == write)
                    return true;
            return false;
        },
        bound);
}

bool TestEndToEndMultiBatchStart::serverBack()
{
    if (!m_adapter->reconnectServer(m_folder.serverPath()))
        return false;
    // The list owns its entries: they are freed before each new poll and once more after the wait,
    // so no poll leaks the previous one's.
    QList<DeviceBaseInfo*> known;
    const bool both = QTest::qWaitFor(
        [&] {
            qDeleteAll(known);
            known.clear();
            m_adapter->updateDeviceList(&known);
            return known.size() == 2;
        },
        Bound);
    qDeleteAll(known);
    return both;
}

void TestEndToEndMultiBatchStart::manualStartSetsNeutralAndEndRestores()
{
    const Snapshot before = snapshot();
    QVERIFY(before == m_originals);
    // Holds only while no start has yet reloaded the coefficients, so this test has to stay the
    // first one that starts a run.
    QVERIFY(!before.ramEqualsFlash.contains(true));
    const QStringList batches = BatchModelManager::getInstance()->getBatchUuidList();
    const QString monitor = sendtest::monitorCommand();
    auto dialog = newDialog();
    QCOMPARE(dialog->parentWidget(), m_window.get());
    QCOMPARE(MultiBatchScreenStore::getInstance()->getScreens(), m_window->sendJob()->sentScreenData());
    // One per output in use: COM3 output 0, COM3 output 1 and COM4 output 0.
    QCOMPARE(MultiBatchScreenStore::getInstance()->getAllPorts().size(), 3);
    check("the dialog, parented to the main window, takes the sent screens: three ports");

    QSignalSpy started(dialog.get(), &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QVERIFY(pressOk(*dialog, started));
    QCOMPARE(m_boxes->texts(), QStringList());
    QCOMPARE(started.count(), 1);
    // The signal carries 0 for a manual start and 1 for a start from a file. A manual start also
    // sets the operation type to 0 and keeps the batch list.
    QCOMPARE(started.first().at(0).toInt(), 0);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!dialog->processingWidget()->isVisible());
    QCOMPARE(BatchModelManager::getInstance()->getOpreType(), 0);
    QCOMPARE(BatchModelManager::getInstance()->getBatchUuidList(), batches);
    verifyNeutral(before);
    QCOMPARE(sendtest::monitorCommand(), monitor);
    check("manual start: gamma 10, brightness 255, neutral table, HD 5, 3D 0x00 on COM3 only, correction 0x00, "
          "RAM coefficients equal to flash, read back from the server");

    bool ok = false;
    QVERIFY(runExit(*dialog, &ok));
    QVERIFY(ok);
    verifyRestored(before);
    QCOMPARE(sendtest::monitorCommand(), monitor);
    check("after the exit pass every card holds its own earlier values");
}

void TestEndToEndMultiBatchStart::fileStartLoadsTheGoldenFile()
{
    QVERIFY(QFile::exists(batchGoldenPath()));
    const Snapshot before = snapshot();
    QVERIFY(before == m_originals);
    auto dialog = newDialog();
    dialog->findChild<QRadioButton*>(QStringLiteral("ApplyFileAdjustRadioButton"))->click();
    // Set before the click below, because the file question is answered from this member while the
    // button is handled.
    m_fileAnswer = batchGoldenPath();
    dialog->findChild<QToolButton*>(QStringLiteral("FileSelectToolButton"))->click();
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("FilePathLineEdit"))->text(), batchGoldenPath());
    QSignalSpy started(dialog.get(), &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
    QVERIFY(pressOk(*dialog, started));
    QCOMPARE(m_boxes->texts(), QStringList());
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toInt(), 1);
    BatchModelManager* model = BatchModelManager::getInstance();
    QCOMPARE(model->getOpreType(), 1000);
    QList<int> indexes;
    for (const QString& uuid : model->getBatchUuidList())
        indexes << model->getBatchData(uuid)->getBatchIndex();
    // The uuid list is not assumed to be in batch order, so the indexes are sorted before the
    // comparison.
    std::sort(indexes.begin(), indexes.end());
    QCOMPARE(indexes, (QList<int>{0, 1, 2}));
    verifyNeutral(before);
    check("start from the golden \".lxy\": 3 batches, OpreType 1000, the cards neutral");
    bool ok = false;
    QVERIFY(runExit(*dialog, &ok));
    QVERIFY(ok);
    verifyRestored(before);
    check("after the exit pass every card holds its own earlier values");
}

void TestEndToEndMultiBatchStart::faultsEndOnceAndRestore_data()
{
    // Where (enter, reload, exit), the fault armed, and for a killed server
    // the request the server holds unanswered when it is killed.
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<quint32>("killAt");
    QTest::addColumn<bool>("killAtWrite");
    // The first place takes the address digits and the second the operation: hold.arg("05000000",
    // "write") selects writes at 0x05000000. In the rows using it, killAt and killAtWrite must
    // name that same request, or the test would wait for one that is not being held.
    const QString hold = QStringLiteral(R"({"kind":"silence","select":{"addr":"0x%1","op":"%2"}})");
    // The target reads port, sending card, output and card, here the first card on COM4. A killAt
    // of 0 means the server stays alive.
    QTest::newRow("enter: card silent")
        << "enter" << QStringLiteral(R"({"kind":"dead","select":{"target":"COM4|0|0|0"}})") << 0u << false;
    QTest::newRow("enter: failure code")
        << "enter" << QStringLiteral(R"({"select":{"addr":"0x05000000","op":"read","target":"COM4|0|0|0"},"reply":{"ack":4}})")
        << 0u << false;
    // Killed while the neutral values are being written: some cards hold them.
    QTest::newRow("enter: server killed") << "enter" << hold.arg("05000000", "write") << RedGammaTable << true;
    QTest::newRow("reload: card silent")
        << "reload" << QStringLiteral(R"({"kind":"silence","select":{"addr":"0x01000006"}})") << 0u << false;
    QTest::newRow("reload: failure code")
        << "reload" << QStringLiteral(R"({"select":{"addr":"0x01000006"},"reply":{"ack":4}})") << 0u << false;
    QTest::newRow("reload: server killed")
        << "reload" << hold.arg("01000006", "write") << RigCoefficientAreas::ReloadRegister << true;
    QTest::newRow("exit: card silent")
        << "exit" << QStringLiteral(R"({"kind":"dead","select":{"target":"COM4|0"}})") << 0u << false;
    QTest::newRow("exit: failure code")
        << "exit" << QStringLiteral(R"({"select":{"addr":"0x05000000","op":"write"},"reply":{"ack":4}})") << 0u
        << false;
    QTest::newRow("exit: server killed") << "exit" << hold.arg("05000000", "write") << RedGammaTable << true;
}

// Three ways lead through here. A failed start with a living server must have restored the cards
// by itself, a failed exit pass needs a second pass, and after a kill the next run has to do the
// restoring.
void TestEndToEndMultiBatchStart::faultsEndOnceAndRestore()
{
    QFETCH(QString, stage);
    QFETCH(QString, fault);
    QFETCH(quint32, killAt);
    QFETCH(bool, killAtWrite);
    const bool kill = killAt != 0;
    const Snapshot before = snapshot();
    QVERIFY(before == m_originals);
    BatchModelManager* model = BatchModelManager::getInstance();
    const QString monitor = sendtest::monitorCommand();
    auto dialog = newDialog();
    // The batch model as the failing step found it.
    QStringList batches = model->getBatchUuidList();
    int opreType = model->getOpreType();
    QSignalSpy started(dialog.get(), &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
    // The log is cleared first so that killWhenHeld cannot match an older request. In the killed
    // exit row the start has already written the table at 0x05000000, and that entry would
    // otherwise trigger the kill too early.
    auto arm = [&] {
        QVERIFY(AdapterTest::clearRequestLog());
        QVERIFY(AdapterTest::armFault(fault.toUtf8()) > 0);
    };
    // Waits until the held request is in the log, so the server dies at a known step with that
    // request unanswered, not at a random moment.
    auto killWhenHeld = [&] {
        QVERIFY(waitForRequest(killAt, killAtWrite));
        m_folder.killServers();
        QVERIFY(m_folder.servers().isEmpty());
    };

    if (stage != QLatin1String("exit")) {
        arm();
        const int boxes = m_boxes->texts().size();
        // pressOk is not used here because it waits for the end of the start, and the kill has to
        // come between the click and that wait.
        dialog->okButton()->click();
        if (kill)
            killWhenHeld();
        QVERIFY(QTest::qWaitFor([&] { return started.count() > 0 || m_boxes->texts().size() > boxes; }, RunBound));
        // A second result could only come from a reply still out on the link.
        QVERIFY(AdapterTest::settleLink(m_adapter, RunBound));
        QCOMPARE(started.count(), 0);
        QCOMPARE(m_boxes->texts().size(), 1);
        QCOMPARE(m_boxes->count(MultiBatchAdjustDialog::tr("初始化失败。")), 1);
        QVERIFY(dialog->result() != QDialog::Accepted);
        QVERIFY(!dialog->isInitialised());
    } else {
        // The exit rows need a run that started properly, so the fault is armed only after this.
        // The start changes the model, hence the batch list and operation type are taken again as
        // the values the failed exit must keep.
        QVERIFY(pressOk(*dialog, started));
        QCOMPARE(started.count(), 1);
        batches = model->getBatchUuidList();
        opreType = model->getOpreType();
        arm();
        QSignalSpy exited(dialog.get(), &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
        dialog->exitCorrectionPreprocessing();
        if (kill)
            killWhenHeld();
        QVERIFY(QTest::qWaitFor([&] { return exited.count() > 0; }, RunBound));
        QVERIFY(AdapterTest::settleLink(m_adapter, RunBound));
        QCOMPARE(exited.count(), 1);
        QCOMPARE(exited.first().at(0).toBool(), false);
        // A failed exit pass reports through its signal alone, without a box, and the dialog keeps
        // the captured values for another attempt.
        QCOMPARE(m_boxes->texts(), QStringList());
        QVERIFY(dialog->holdsCapture());
    }
    QVERIFY(!dialog->processingWidget()->isVisible());
    QCOMPARE(model->getBatchUuidList(), batches);
    QCOMPARE(model->getOpreType(), opreType);
    QCOMPARE(sendtest::monitorCommand(), monitor);
    check("the run ended once, the wait window down, the batch model and the monitoring command file unchanged");

    if (kill) {
        QVERIFY(serverBack());
        check("the server is back");
    } else {
        // The fault has to be gone before the second exit pass below, which would otherwise meet
        // the same failure again.
        QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}), 1);
    }
    if (stage != QLatin1String("exit") && !kill) {
        // The failure gave the cards their values back at once.
        QVERIFY(!dialog->holdsCapture());
        verifyRestored(before);
        check("no card left neutral");
        return;
    }
    if (stage == QLatin1String("exit") && !kill) {
        bool ok = false;
        QVERIFY(runExit(*dialog, &ok));
        QVERIFY(ok);
        QVERIFY(!dialog->holdsCapture());
        verifyRestored(before);
        check("a second exit pass gives every card its own values");
        return;
    }
    // The server was killed: what it could not give back is kept, and the
    // next run gives it back before it reads the cards.
    QVERIFY(dialog->holdsCapture());
    // A killed start left its failure message here and a killed exit row left one started signal,
    // so both records are emptied before the next run is counted.
    m_boxes->clear();
    dialog->setScreenCabinets(m_window->sendJob()->sentScreenData());
    started.clear();
    QVERIFY(pressOk(*dialog, started));
    QCOMPARE(m_boxes->texts(), QStringList());
    QCOMPARE(started.count(), 1);
    verifyNeutral(before);
    bool ok = false;
    QVERIFY(runExit(*dialog, &ok));
    QVERIFY(ok);
    QVERIFY(!dialog->holdsCapture());
    // Compares with the values from before the kill. Had the new run captured the cards as the
    // dead server left them, some possibly neutral, its exit pass would give those back and this
    // check would fail.
    verifyRestored(before);
    QCOMPARE(sendtest::monitorCommand(), monitor);
    check("once the server is back the next run keeps the first capture and its exit pass restores every card");
}

QTEST_MAIN(TestEndToEndMultiBatchStart)
#include "tst_e2e_multibatch_start.moc"
