// The start of a multi-batch run: the screen store's ports and device
// points, the wait window, and the start dialog against the simulated rig.
// A start leaves every card neutral with correction off and its RAM
// coefficients reloaded from flash; the end gives each card its own values
// back. Every fault, wherever it hits, ends with one failure message, the
// wait window down, the batch model as it was and no card left neutral.

#include "fixtures/ProxySettle.h"

#include "AdjustFileBatches.h"
#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "CoefAdjuestCmd.h"
#include "ColorGamutInfo.h"
#include "CorrectionPreprocessingAccessor.h"
#include "GunMeasurementPrecision.h"
#include "MultiBatchAdjustDialog.h"
#include "MultiBatchAreaRules.h"
#include "MultiBatchFileIO.h"
#include "MultiBatchScreenStore.h"
#include "ProcessingWidget.h"
#include "SingleBatchData.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "LinkSettings.h"
#include "ModalSeam.h"
#include "Rig.h"
#include "RigCoefficientAreas.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "ScreenDataInEditZone.h"
#include "fixtures/MultiBatchRigFixture.h"
#include "fixtures/RecordingRigProxy.h"
#include "fixtures/RigStateDiff.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using namespace MultiBatchRigFixture;

// The dialogs under test get a predicate that compares with Model3D, so a device built with this
// id counts as having 3D and one built with ModelPlain does not. The two values only have to
// differ.
constexpr int Model3D = 0x0101;
constexpr int ModelPlain = 0x0102;

// The same six cards that buildScreens puts into screens: three on output 0 of port A, one on its
// output 1, and two on port B. A card added in one place has to be added in the other, because the
// poke and verify helpers walk this list while the dialog walks the screens.
const QList<CardPlace> AllCards{{PortA, 0, 0}, {PortA, 0, 1}, {PortA, 0, 2},
                                {PortA, 1, 0}, {PortB, 0, 0}, {PortB, 0, 1}};

// Builds one cabinet wired to the given device, output and card. The caller owns the result; in
// these tests it goes straight into a screen held by Screens, which deletes it. Device and output
// are narrowed to signed char, so a 255 from the port table is stored as -1.
CabinetInfo* newCabinet(int modelId, const QString& port, int deviceId, int output, int card, const QString& screen)
{
    auto* c = new CabinetInfo(nullptr);
    DeviceBaseInfo device(modelId, port, static_cast<signed char>(deviceId), true, 4);
    c->setDeviceinfo(&device);
    c->setUnPortID(static_cast<signed char>(output));
    c->setUnConnectID(static_cast<unsigned short>(card));
    c->setScreenName(screen);
    return c;
}

// Screens the test owns, as the main window owns its own.
struct Screens
{
    // The store and the dialog are handed the address of this list, not its contents, so a Screens
    // object has to stay alive for as long as either of them may look at it.
    QList<ScreenDataInEditZone*> list;
    // Cabinets go first, because the list that names them is part of the screen deleted right
    // after.
    ~Screens()
    {
        for (ScreenDataInEditZone* s : list) {
            qDeleteAll(s->cabinets);
            delete s;
        }
    }
    // Takes over the cabinets and gives the screen a fresh uuid. The screen map is keyed by that
    // uuid, so two screens with equal cabinet names still stay apart.
    ScreenDataInEditZone* add(const QList<CabinetInfo*>& cabinets)
    {
        auto* s = new ScreenDataInEditZone;
        s->uuid = QUuid::createUuid();
        s->cabinets = cabinets;
        list << s;
        return s;
    }
};

// Per card its own gamma/brightness, red table and correction switch: what
// each card must get back, not another card's of its port.
struct Originals
{
    // Two bytes, gamma first and brightness second, as they lie at the start of the parameter
    // block.
    QByteArray parameters;
    // The full red table, 1024 bytes.
    QByteArray table;
    // One byte. It is 1 or 3 and never 0, because 0 is what a neutral card holds and a restored
    // card must be distinguishable from that.
    QByteArray correction;
};

// Computes the values from the card's place instead of storing them, so pokeOriginals and
// verifyOriginals agree without sharing any state.
Originals originalsOf(const CardPlace& place)
{
    // Each card of AllCards gets a seed of its own: 3, 5 and 7 on output 0 of port A, 4 on its
    // output 1, and 9 and 11 on port B. Equal seeds would hide a restore that mixes up two cards.
    const int seed = (place.port == PortA ? 3 + place.output : 9) + 2 * place.card;
    QByteArray table(1024, '\0');
    // The mask keeps the low byte of the product. With seed 3, entry 100 is 300 & 0xFF = 44.
    for (int i = 0; i < table.size(); ++i)
        table[i] = char((i * seed) & 0xFF);
    // Seed 3 gives the bytes 0x13 and 0xB3, and seed 11 gives 0x1B and 0xBB. None of them meets
    // the neutral pair 0x0A, 0xFF, so a card left neutral can't pass for a restored one. The
    // correction byte alternates between neighbouring cards.
    return {QByteArray(1, char(0x10 + seed)) + QByteArray(1, char(0xB0 + seed)), table,
            QByteArray(1, char(place.card % 2 ? 0x03 : 0x01))};
}

// Turns a port list into text such as "A/0/1 B/0/1", so one comparison checks the number of ports,
// their order and their ids, and a failure prints both lists. The cast through quint8 shows a
// device id of -1 as 255, the form the test table uses.
QString portsText(const QList<PortInfo>& ports)
{
    QStringList out;
    for (const PortInfo& p : ports)
        out << QStringLiteral("%1/%2/%3")
                   .arg(p.getCommPortName())
                   .arg(int(quint8(p.getDeviceID())))
                   .arg(p.getPortIndex());
    return out.join(QLatin1Char(' '));
}

// Three batches with keys 0, 1, 2, each with a coefficient result and one red primary.
ColorGamutInfo goldenInfo()
{
    // Builds the content that the stored file holds as well. Coefficient 1 becomes 10, 20 and 30
    // and Cx becomes 0.60, 0.61 and 0.62 for keys 0 to 2, so a batch that receives the data of
    // another key is noticed.
    ColorGamutInfo info;
    for (int key = 0; key < 3; ++key) {
        auto* coef = new BatchCoefficient;
        CoefValues v = CoefValues::identity();
        v[1] = 10 * (key + 1);
        coef->setValues(v);
        info.ExtendCoefResult.insert(key, coef);
        info.DicBatchName.insert(key, QStringLiteral("Batch %1").arg(key));
        auto* state = new BatchStateData;
        auto* gun = GunMeasurementPrecision::createDefaultGunMeasurement(0);
        gun->Cx = 0.60f + 0.01f * key;
        state->GunMPrecision.append(gun);
        info.BatchSData.insert(key, state);
    }
    return info;
}

// The directory comes in as a string literal from the build and is joined to the file name at
// compile time, so the macro has to be defined as a quoted path.
QString goldenPath()
{
    return QStringLiteral(TESSMATE_TEST_DATA "/three_batches.lxy");
}

} // namespace

// Runs the store, the wait window, the file import and the whole dialog against a simulated rig.
// Each test function, and each data row, gets a new rig, proxy and set of screens from init;
// cleanup takes them down and resets the singletons, so no row sees the state of another. Dialog
// tests follow one path: setScreenCabinets, pressOk, a look at the rig, then
// exitCorrectionPreprocessing and a second look. Message boxes and file choosers are answered by
// the hooks that init installs.
class TestMultiBatchStart : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before all tests, whereas init and cleanup run around every test
    // function and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void storePorts_data();
    void storePorts();
    void storeCabinetsAndDevicePoints();
    void waitWindowFollowsItsText_data();
    void waitWindowFollowsItsText();
    void screenMapKeysByIdentity();
    void batchesFromFileRefusesIncompleteFiles_data();
    void batchesFromFileRefusesIncompleteFiles();
    void fileSampleAreasComeBack();

    void manualStartSetsNeutralAndEndRestores();
    void cardsInNoScreenAreLeftAlone();
    void fileStartLoadsTheGoldenFile();
    void badFileTouchesNothing_data();
    void badFileTouchesNothing();
    void faultsEndOnceAndRestore_data();
    void faultsEndOnceAndRestore();
    void failedExitKeepsTheFirstCapture();
    void emptyPathAndEarlyAccept();
    void namedResourcesExist();

private:
    // Valid only between init and cleanup, because the rig is reached through the proxy that they
    // create and destroy.
    Rig* rig() const { return m_proxy->rig(); }
    // The poke and verify helpers use QVERIFY and QCOMPARE, which return only from the helper
    // itself. After a failed check the calling test goes on, though it is already marked as
    // failed.
    void pokeOriginals();
    void verifyOriginals();
    void verifyNeutral();
    // Runs OK; true when the start ended (hand-over or a failure box) within the bound.
    bool pressOk(MultiBatchAdjustDialog& dialog, QSignalSpy& started);
    // Replaces m_screens with the standard pair of screens. A test that needs other wiring swaps
    // m_screens before it hands the list to a dialog.
    void buildScreens();

    // Carries every request from the dialog to the rig. CoefAdjuestCmd and the dialogs hold a
    // plain pointer to it, so it is destroyed last in cleanup.
    std::unique_ptr<RecordingRigProxy> m_proxy;
    // The dialog and the screen store are given a pointer to the list in here, so the store is
    // released before this is reset.
    std::unique_ptr<Screens> m_screens;
    // One entry for each modal dialog that was answered, made of its label texts. An empty list
    // therefore means no message at all, and a size of one means exactly one.
    QStringList m_boxes;
    // The path the next file chooser returns; an empty string acts as a cancelled chooser. init
    // does not clear it, so a test that opens the chooser sets it first.
    QString m_fileAnswer;
};

void TestMultiBatchStart::initTestCase()
{
    // Qt can queue or record a signal argument only when its type is registered, and for queued
    // delivery the registered name has to match the one in the signal's signature.
    qRegisterMetaType<QMap<QString, bool>>("QMap<QString,bool>");
    // Rewrites the stored file from goldenInfo when the variable is set. In a normal run the file
    // is only read, so after a change to goldenInfo it has to be written again, or
    // fileStartLoadsTheGoldenFile compares against old content.
    if (qEnvironmentVariableIsSet("TESSMATE_WRITE_GOLDEN"))
        QVERIFY(MultiBatchFileIO::saveLxyFile(goldenPath(), goldenInfo()));
}

void TestMultiBatchStart::init()
{
    // Short time-outs keep the fault rows quick, since a silent card is noticed only when its
    // time-out has run down. They are global settings, which is why cleanup resets them.
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    LinkSettings::setTimeScale(0.25); // silent cards given up in a quarter of their time
    m_proxy = std::make_unique<RecordingRigProxy>();
    // The rig needs its description before the proxy is initialised and registers. If one of these
    // checks fails, Qt Test skips the test function.
    QVERIFY(rig()->load(rigDescription()));
    m_proxy->Initalize();
    QVERIFY(m_proxy->Register(QString(), nullptr));
    // The command singleton outlives each test, so it gets this test's proxy here and loses it
    // again in cleanup.
    CoefAdjuestCmd::getInstance()->setServerProxy(m_proxy.get());
    BatchModelManager::getInstance()->clearBatches();
    // The starting value against which failed starts are measured: they must leave the mode at 3.
    // A manual start changes it to 0 and a file start to 1000, so an early or leftover change
    // shows up.
    BatchModelManager::getInstance()->setOpreType(BatchModelManager::WithColorimeter);
    m_boxes.clear();
    // Stands in for the user on every modal dialog. It joins the texts of the labels that aren't
    // empty with "|" and returns 1, the value of QDialog::Accepted. Tests look for a message with
    // contains, because other labels may stand next to it.
    ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        m_boxes << texts.join(QLatin1Char('|'));
        return 1;
    });
    // The lambda reads m_fileAnswer when the question is asked, so a test can change the answer
    // between two clicks.
    ModalSeam::setFileAnswerer([this](const ModalSeam::FileQuestion&) { return m_fileAnswer; });
    buildScreens();
    pokeOriginals();
    // Cleared last, so that tests which expect an empty log count only the requests made by the
    // dialog and none from the setup.
    rig()->clearLog();
}

// Takes things down from user to owner: first the hooks and the pointers to the proxy, then the
// store that points at the screens, then the screens, and the proxy at the end. Moving an owner up
// would leave one of the others with a dangling pointer.
void TestMultiBatchStart::cleanup()
{
    ModalSeam::setDialogAnswerer({});
    ModalSeam::setFileAnswerer({});
    // Has to come before m_proxy is reset, because the singleton keeps only a plain pointer.
    CoefAdjuestCmd::getInstance()->setServerProxy(nullptr);
    BatchModelManager::getInstance()->clearBatches();
    BatchModelManager::getInstance()->setOpreType(0);
    // The store still points at the screen list, so it goes before the screens do.
    MultiBatchScreenStore::releaseInstance();
    m_screens.reset();
    m_proxy->Terminate();
    // Objects released with deleteLater normally wait for the event loop. Delivering those events
    // here destroys them while the proxy still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_proxy.reset();
    LinkSettings::reset();
}

void TestMultiBatchStart::buildScreens()
{
    // S1 covers all cards of port A with the 3D model and S2 both cards of port B with the plain
    // one. One start therefore exercises both kinds of device.
    m_screens = std::make_unique<Screens>();
    m_screens->add({newCabinet(Model3D, PortA, 0, 0, 0, "S1"), newCabinet(Model3D, PortA, 0, 0, 1, "S1"),
                    newCabinet(Model3D, PortA, 0, 0, 2, "S1"), newCabinet(Model3D, PortA, 0, 1, 0, "S1")});
    m_screens->add({newCabinet(ModelPlain, PortB, 0, 0, 0, "S2"), newCabinet(ModelPlain, PortB, 0, 0, 1, "S2")});
}

// Gives every card and both sending devices known values that differ from neutral. Without that
// difference, neither the change to neutral nor the way back could be seen.
void TestMultiBatchStart::pokeOriginals()
{
    for (const CardPlace& place : AllCards) {
        const Originals o = originalsOf(place);
        QVERIFY(rig()->poke(place.target(), ParameterBlock, o.parameters));
        QVERIFY(rig()->poke(place.target(), RedGammaTable, o.table));
        QVERIFY(rig()->poke(place.target(), CorrectionRegister, o.correction));
        // RAM differs from flash until the start reloads it.
        QVERIFY(rig()->poke(place.target(), RigCoefficientAreas::BaseAt, words({7, 0, 0, 0, 7, 0, 0, 0, 7})));
    }
    // Both devices start with the same 3D switch value but with different HdEnable bytes, 07 and
    // 06. A neutral start brings both to 05, so each needs its own byte back at the end.
    QVERIFY(rig()->poke(RigTarget::deviceSpace(PortA, 0), Switch3D, QByteArray::fromHex("a8")));
    QVERIFY(rig()->poke(RigTarget::deviceSpace(PortA, 0), HdEnable, QByteArray::fromHex("07")));
    QVERIFY(rig()->poke(RigTarget::deviceSpace(PortB, 0), Switch3D, QByteArray::fromHex("a8")));
    QVERIFY(rig()->poke(RigTarget::deviceSpace(PortB, 0), HdEnable, QByteArray::fromHex("06")));
}

// Reads the rig's memory directly and compares it with what pokeOriginals wrote. The RAM
// coefficients are left out on purpose of the run itself: a start reloads them from flash and the
// end does not bring the poked values back.
void TestMultiBatchStart::verifyOriginals()
{
    for (const CardPlace& place : AllCards) {
        const Originals o = originalsOf(place);
        QCOMPARE(rig()->peek(place.target(), ParameterBlock, 2), o.parameters);
        QCOMPARE(rig()->peek(place.target(), RedGammaTable, 1024), o.table);
        QCOMPARE(rig()->peek(place.target(), CorrectionRegister, 1), o.correction);
    }
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortA, 0), Switch3D, 1), QByteArray::fromHex("a8"));
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortA, 0), HdEnable, 1), QByteArray::fromHex("07"));
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortB, 0), Switch3D, 1), QByteArray::fromHex("a8"));
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortB, 0), HdEnable, 1), QByteArray::fromHex("06"));
}

// Describes the state between a successful start and its end. It holds for the standard screens
// only, since it expects every card of AllCards to be neutral.
void TestMultiBatchStart::verifyNeutral()
{
    for (const CardPlace& place : AllCards) {
        QCOMPARE(rig()->peek(place.target(), ParameterBlock, 2), QByteArray::fromHex("0aff"));
        QCOMPARE(rig()->peek(place.target(), RedGammaTable, 1024),
                 CorrectionPreprocessingAccessor::neutralRedGammaTable());
        QCOMPARE(rig()->peek(place.target(), CorrectionRegister, 1), QByteArray(1, '\0'));
        // pokeOriginals put sevens on the diagonal in RAM only, so RAM and flash can agree here
        // only after the reload has reached this card.
        QCOMPARE(RigCoefficientAreas::baseMatrix(*rig(), place.target()),
                 RigCoefficientAreas::baseMatrix(*rig(), place.target(), RigStore::Flash));
    }
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortA, 0), Switch3D, 1), QByteArray(1, '\0'));
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortA, 0), HdEnable, 1), QByteArray::fromHex("05"));
    // The model without 3D keeps what it had there.
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortB, 0), Switch3D, 1), QByteArray::fromHex("a8"));
    QCOMPARE(rig()->peek(RigTarget::deviceSpace(PortB, 0), HdEnable, 1), QByteArray::fromHex("05"));
}

// Presses OK and waits for the start to end either way. A true result says only that it ended and
// that the proxy came to rest; callers still check the signal and the boxes to learn whether it
// worked. The spy has to be empty on entry, otherwise the wait is over at once.
bool TestMultiBatchStart::pressOk(MultiBatchAdjustDialog& dialog, QSignalSpy& started)
{
    // Counted before the click, so a box that appears while the click is still being handled is
    // noticed too.
    const int boxes = m_boxes.size();
    dialog.okButton()->click();
    const bool ended = QTest::qWaitFor([&] { return started.count() > 0 || m_boxes.size() > boxes; }, Bound);
    // settle stands on the left of the && so that it runs even when the wait timed out, and no
    // request is still under way when the caller looks at the rig.
    return ProxySettle::settle(m_proxy.get(), Bound) && ended;
}

// ---- the store -------------------------------------------------------------

void TestMultiBatchStart::storePorts_data()
{
    // Cabinets as "comm port/device/output" per screen; the ports expected.
    QTest::addColumn<QList<QStringList>>("screens");
    // The expected text has the form portsText produces: entries split by blanks, in the order of
    // first use.
    QTest::addColumn<QString>("ports");
    QTest::newRow("same device and output: one") << QList<QStringList>{{"A/0/1", "A/0/1"}} << QStringLiteral("A/0/1");
    QTest::newRow("same output on two devices: two")
        << QList<QStringList>{{"A/0/1", "A/1/1"}} << QStringLiteral("A/0/1 A/1/1");
    QTest::newRow("same ids on two comm ports: two")
        << QList<QStringList>{{"A/0/1"}, {"B/0/1"}} << QStringLiteral("A/0/1 B/0/1");
    // The second A/0/0 adds nothing because the first screen already brought it, so four cabinets
    // give three ports.
    QTest::newRow("order of first use across screens")
        << QList<QStringList>{{"B/0/2", "A/0/0"}, {"A/0/0", "B/0/1"}} << QStringLiteral("B/0/2 A/0/0 B/0/1");
    // An output of 255 becomes -1 in the cabinet and marks it as not wired. Three such cabinets
    // give no port, and the wired one behind them is still found.
    QTest::newRow("unwired cabinets: none")
        << QList<QStringList>{{"A/0/255", "A/0/255", "A/0/255", "A/0/3"}} << QStringLiteral("A/0/3");
    QTest::newRow("no device: none") << QList<QStringList>{{"A/255/0", "A/0/0"}} << QStringLiteral("A/0/0");
    QTest::newRow("empty screen adds nothing") << QList<QStringList>{{}, {"A/0/0"}} << QStringLiteral("A/0/0");
}

void TestMultiBatchStart::storePorts()
{
    QFETCH(QList<QStringList>, screens);
    QFETCH(QString, ports);
    // Local screens replace the ones from init here, since the store takes whatever list it is
    // pointed to.
    Screens own;
    for (const QStringList& cabinets : screens) {
        QList<CabinetInfo*> list;
        for (const QString& c : cabinets) {
            // The parts are comm port, device and output. The card number stays 0 because ports
            // don't depend on it.
            const QStringList f = c.split(QLatin1Char('/'));
            list << newCabinet(Model3D, f[0], f[1].toInt(), f[2].toInt(), 0, "S");
        }
        own.add(list);
    }
    MultiBatchScreenStore* store = MultiBatchScreenStore::getInstance();
    // Before any screens are set, the store answers with an empty list.
    QCOMPARE(portsText(store->getAllPorts()), QString());
    store->setScreens(&own.list);
    QCOMPARE(portsText(store->getAllPorts()), ports);
    // Releasing drops the pointer to the local list, and the next getInstance gives a store
    // without screens. State from one run can't leak into the next through the singleton.
    MultiBatchScreenStore::releaseInstance();
    QVERIFY(!MultiBatchScreenStore::getInstance()->getScreens());
}

// Checks the flat cabinet list and the look-up of a device's point, which depends on both the
// screen name and the device.
void TestMultiBatchStart::storeCabinetsAndDevicePoints()
{
    Screens own;
    ScreenDataInEditZone* empty = own.add({});
    ScreenDataInEditZone* first
        = own.add({newCabinet(Model3D, PortA, 0, 0, 0, "S"), newCabinet(Model3D, PortA, 1, 0, 0, "S")});
    ScreenDataInEditZone* second = own.add({newCabinet(Model3D, PortB, 0, 0, 0, "S")});
    ScreenDataInEditZone* other = own.add({newCabinet(Model3D, PortA, 0, 0, 1, "T")});
    // The map is keyed by pointers, and these two objects are not the ones the cabinets were built
    // with. A look-up can therefore succeed only by comparing what the devices contain, not their
    // addresses.
    DeviceBaseInfo keyA0(Model3D, PortA, 0, true, 4);
    DeviceBaseInfo keyB0(Model3D, PortB, 0, true, 4);
    first->devicePoints.insert(&keyA0, QPoint(100, 20));
    second->devicePoints.insert(&keyB0, QPoint(7, 8));
    other->devicePoints.insert(&keyA0, QPoint(-1, -1));
    Q_UNUSED(empty);
    MultiBatchScreenStore* store = MultiBatchScreenStore::getInstance();
    // Without screens the answer is a default QPoint, the same as for a device that is in no map.
    QCOMPARE(store->getCabinetDevicePoint(first->cabinets[0]), QPoint());
    store->setScreens(&own.list);
    // The count is 0 + 2 + 1 + 1 = 4. The empty screen at the front adds nothing, so the first
    // cabinet is that of the second screen in the list.
    QCOMPARE(store->getAllCabinets().size(), 4);
    QCOMPARE(store->getAllCabinets().first(), first->cabinets.first());
    // Same screen name: the first screen that holds the device wins.
    QCOMPARE(store->getCabinetDevicePoint(first->cabinets[0]), QPoint(100, 20));
    QCOMPARE(store->getCabinetDevicePoint(second->cabinets[0]), QPoint(7, 8));
    // The device is the same as in the first screen, but the screen name is T. The answer has to
    // be the point stored under T and not (100, 20).
    QCOMPARE(store->getCabinetDevicePoint(other->cabinets[0]), QPoint(-1, -1));
    // Device 1 of port A is in no map.
    QCOMPARE(store->getCabinetDevicePoint(first->cabinets[1]), QPoint());
}

// ---- the wait window -------------------------------------------------------

void TestMultiBatchStart::waitWindowFollowsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << QStringLiteral("OK");
    QTest::newRow("long") << QStringLiteral("Initializing the receiving cards of every screen...");
    QTest::newRow("chinese") << QStringLiteral("正在初始化...");
}

// Checks that the window takes its width from the text, and that the animation runs only while the
// window is shown.
void TestMultiBatchStart::waitWindowFollowsItsText()
{
    QFETCH(QString, text);
    QWidget owner;
    Tessmate::MultiBatchUtils::ProcessingWidget wait(&owner);
    QCOMPARE(wait.size(), QSize(260, 100));
    QCOMPARE(int(wait.windowFlags()), 0x803);
    QCOMPARE(wait.windowModality(), Qt::WindowModal);
    QLabel* movieLabel = nullptr;
    // The label with the animation has no known object name, so it is found by its movie.
    for (QLabel* l : wait.findChildren<QLabel*>())
        if (l->movie())
            movieLabel = l;
    QVERIFY(movieLabel);
    QVERIFY(movieLabel->movie()->isValid());
    wait.setProcessingText(text);
    // The width is the text's advance plus 210, less the width of the animation label. A text 150
    // wide next to a label 50 wide would give 150 + 210 - 50 = 310. The advance is measured in the
    // label's own font, so the check holds on machines with other fonts.
    QCOMPARE(wait.width(), QFontMetrics(movieLabel->font()).horizontalAdvance(text) + 210 - movieLabel->width());
    QCOMPARE(wait.height(), 100);
    QCOMPARE(wait.processingText(), text);
    // Setting the text alone must neither show the window nor start the animation.
    QVERIFY(!wait.isVisible());
    QVERIFY(!wait.isAnimating());
    owner.show();
    wait.show();
    QVERIFY(wait.isAnimating());
    // Hiding also has to stop the movie, which would otherwise go on running behind a hidden
    // window.
    wait.hideProcessing();
    QVERIFY(!wait.isVisible());
    QVERIFY(!wait.isAnimating());
}

// ---- the dialog's pure parts ----------------------------------------------

void TestMultiBatchStart::screenMapKeysByIdentity()
{
    // Two screens whose cabinets share one name, and one without cabinets. Keyed by name, the
    // first two would fall together into one entry of three cabinets.
    Screens own;
    ScreenDataInEditZone* a = own.add({newCabinet(Model3D, PortA, 0, 0, 0, "Same")});
    ScreenDataInEditZone* b
        = own.add({newCabinet(Model3D, PortA, 0, 1, 0, "Same"), newCabinet(Model3D, PortA, 0, 1, 1, "Same")});
    ScreenDataInEditZone* empty = own.add({});
    const QMap<QString, QList<CabinetInfo>> map = MultiBatchAdjustDialog::buildScreenMap(own.list);
    QCOMPARE(map.size(), 3);
    QCOMPARE(map.value(a->uuid.toString()).size(), 1);
    QCOMPARE(map.value(b->uuid.toString()).size(), 2);
    // Index 1 is the cabinet with card 1, so the order within the screen is kept.
    QCOMPARE(int(map.value(b->uuid.toString()).at(1).getUnConnectID()), 1);
    // contains is asked separately because value returns an empty list for a missing key as well.
    QVERIFY(map.contains(empty->uuid.toString()));
    QVERIFY(map.value(empty->uuid.toString()).isEmpty());
}

void TestMultiBatchStart::batchesFromFileRefusesIncompleteFiles_data()
{
    QTest::addColumn<QString>("drop");
    QTest::addColumn<bool>("accepted");
    // The rows damage different batches: the name goes from key 1, the coefficient from key 2 and
    // the state from key 1. A check that looked at the first batch only would let all three pass.
    QTest::newRow("complete") << QString() << true;
    QTest::newRow("no name") << QStringLiteral("name") << false;
    QTest::newRow("no coefficient") << QStringLiteral("coef") << false;
    QTest::newRow("null state") << QStringLiteral("state") << false;
    QTest::newRow("no batch") << QStringLiteral("all") << false;
}

void TestMultiBatchStart::batchesFromFileRefusesIncompleteFiles()
{
    QFETCH(QString, drop);
    QFETCH(bool, accepted);
    ColorGamutInfo info = goldenInfo();
    if (drop == QLatin1String("name"))
        info.DicBatchName.remove(1);
    // take removes the entry without deleting the object, so the test deletes it itself.
    if (drop == QLatin1String("coef"))
        delete info.ExtendCoefResult.take(2);
    // The comma keeps both steps under the one if. Afterwards key 1 is still present but holds a
    // null pointer, which is a different case from a missing key.
    if (drop == QLatin1String("state"))
        delete info.BatchSData.take(1), info.BatchSData.insert(1, nullptr);
    if (drop == QLatin1String("all")) {
        qDeleteAll(info.BatchSData);
        info.BatchSData.clear();
    }
    QString why;
    // A refused file gives an empty list and a reason, an accepted one gives batches and leaves
    // the reason empty. The caller owns the batches and deletes them below.
    QList<SingleBatchData*> batches = AdjustFileBatches::build(info, &why);
    QCOMPARE(!batches.isEmpty(), accepted);
    QCOMPARE(why.isEmpty(), accepted);
    if (accepted) {
        QCOMPARE(batches.size(), 3);
        // The list follows the keys, so position and key can be compared directly. For key 2,
        // coefficient 1 is 30 and Cx is 0.62.
        for (int key = 0; key < 3; ++key) {
            SingleBatchData* b = batches[key];
            QCOMPARE(b->getBatchIndex(), key);
            QCOMPARE(b->getBatchName(), QStringLiteral("Batch %1").arg(key));
            QCOMPARE(b->getResultBatchCoef()->toValues()[1], 10 * (key + 1));
            // Compares the objects behind the pointers, so the contents have to match and not the
            // addresses.
            QCOMPARE(*b->getBalanceAdjustBatchCoef(), *info.ExtendCoefResult.value(key));
            // What the panel shows and Apply writes: not zeros.
            QCOMPARE(*b->getResultAdjustBatchCoef(), *info.ExtendCoefResult.value(key));
            QCOMPARE(*b->getResultBatchSettingCoef(), *info.ExtendCoefResult.value(key));
            QCOMPARE(b->getBatchSData().size(), 1);
            // The file's primary only: no defaults in front of it.
            QCOMPARE(b->getBatchGunCfg().size(), 1);
            QCOMPARE(b->getBatchGunCfg().first()->Cx, 0.60f + 0.01f * key);
        }
    }
    qDeleteAll(batches);
    if (drop == QLatin1String("state"))
        info.BatchSData.remove(1);
}

// ---- the dialog on the rig ------------------------------------------------

// The file keeps a sample area as the cabinet rectangle of its state
// record: a batch whose records lie on cabinets gets its areas back there,
// one whose record lies on none gets none (areas and records go in pairs).
void TestMultiBatchStart::fileSampleAreasComeBack()
{
    // Uses the cabinets of the standard first screen, four of them, all on port A.
    QList<CabinetInfo*> cabinets = m_screens->list.first()->cabinets;
    // Places the cabinets at x = 0, 128, 256 and 384, so that a position belongs to one cabinet
    // only. The third one, used below, lies at 256.
    for (int i = 0; i < cabinets.size(); ++i) {
        cabinets.at(i)->setPositionX(128.0 * i);
        cabinets.at(i)->setPositionY(0.0);
    }
    ColorGamutInfo info = goldenInfo();
    const CabinetInfo* third = cabinets.at(2);
    // Writes the third cabinet's rectangle into a state record. With widthChange at 0 it fits
    // exactly; with 1 it is one unit too wide and must not match.
    const auto place = [third](BatchStateData* state, int widthChange) {
        state->StartX = third->getPositionX();
        state->StartY = third->getPositionY();
        state->SelectWidth = int(third->getWidth()) + widthChange;
        state->SelectHeight = int(third->getHeight());
    };
    place(info.BatchSData.value(0), 0);
    // Another size at that place: no cabinet.
    place(info.BatchSData.value(1), 1);
    QList<SingleBatchData*> batches = AdjustFileBatches::build(info);
    QCOMPARE(batches.size(), 3);
    int asked = 0;
    // The callback supplies a point for a cabinet that gets an area. It counts its calls, and the
    // count of 1 at the end shows that batches without a matching cabinet never ask.
    MultiBatchAreaRules::placeSampleAreas(batches, cabinets, [&asked](CabinetInfo*) {
        ++asked;
        return QPoint(0, 0);
    });
    QCOMPARE(batches.at(0)->getListAreaInfo().size(), 1);
    const ScanBoardRegionInfo* region = batches.at(0)->getListAreaInfo().first()->getScanBoardInfo();
    // The region names the third cabinet by its card number and port. The cast brings the index to
    // the unsigned type that the cabinet returns.
    QCOMPARE(quint16(region->getConnectIndex()), cabinets.at(2)->getUnConnectID());
    QCOMPARE(region->getPortName(), PortA);
    QVERIFY(batches.at(1)->getListAreaInfo().isEmpty());
    QVERIFY(batches.at(2)->getListAreaInfo().isEmpty());
    QCOMPARE(asked, 1);
    qDeleteAll(batches);
}

// Follows a manual run from start to end: OK makes the cards neutral and hands over, the exit
// gives them their values back, and the same dialog can then be opened again.
void TestMultiBatchStart::manualStartSetsNeutralAndEndRestores()
{
    QWidget window;
    MultiBatchAdjustDialog dialog(&window);
    dialog.setServerProxy(m_proxy.get());
    // Decides for which devices the 3D switch is changed. With this predicate port A's device is
    // switched and port B's keeps its a8, as verifyNeutral expects.
    dialog.setModelHas3D([](int model) { return model == Model3D; });
    // Puts one batch into the model, so the comparison after the start can show that a manual run
    // leaves existing batches alone.
    BatchModelManager::getInstance()->addBatch(QUuid::createUuid());
    const QStringList before = BatchModelManager::getInstance()->getBatchUuidList();
    dialog.setScreenCabinets(&m_screens->list);
    // The store has to point at the very list that was passed in, so the addresses are compared.
    QCOMPARE(MultiBatchScreenStore::getInstance()->getScreens(), &m_screens->list);
    QSignalSpy started(&dialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QVERIFY(pressOk(dialog, started));
    QCOMPARE(m_boxes, QStringList());
    QCOMPARE(started.count(), 1);
    // The signal's first argument tells how the run was started: 0 for manual, 1 for a file.
    QCOMPARE(started.first().at(0).toInt(), 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.processingWidget()->isVisible());
    QCOMPARE(BatchModelManager::getInstance()->getOpreType(), 0);
    QCOMPARE(BatchModelManager::getInstance()->getBatchUuidList(), before);
    verifyNeutral();

    QSignalSpy exited(&dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
    // The end runs asynchronously and reports through the signal, so the rig is checked only after
    // the signal has come and the proxy has settled.
    dialog.exitCorrectionPreprocessing();
    QVERIFY(QTest::qWaitFor([&] { return exited.count() > 0; }, Bound));
    QVERIFY(ProxySettle::settle(m_proxy.get(), Bound));
    QCOMPARE(exited.count(), 1);
    QCOMPARE(exited.first().at(0).toBool(), true);
    verifyOriginals();

    // Opening again: controls reset, a new accessor, the same result.
    dialog.findChild<QRadioButton*>(QStringLiteral("ApplyFileAdjustRadioButton"))->click();
    QVERIFY(dialog.findChild<QToolButton*>(QStringLiteral("FileSelectToolButton"))->isEnabled());
    // A second call resets the dialog: manual mode is selected, the file controls are disabled
    // again and the dialog no longer counts as initialised.
    dialog.setScreenCabinets(&m_screens->list);
    QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("ManualAdjustRadioButton"))->isChecked());
    QVERIFY(!dialog.findChild<QToolButton*>(QStringLiteral("FileSelectToolButton"))->isEnabled());
    QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("FilePathLineEdit"))->isEnabled());
    QVERIFY(!dialog.isInitialised());
}

// Screens that hold some cards of their outputs only: card 1 of port A's
// output 0 and card 1 of port B's are in no screen. Neither the start nor
// the end writes them, in RAM or flash; the screens' cards end with their
// own settings, their RAM coefficients reloaded from flash.
void TestMultiBatchStart::cardsInNoScreenAreLeftAlone()
{
    // Swaps the standard screens before a dialog or the store has been given their address, so
    // nothing is left pointing at the old ones.
    m_screens = std::make_unique<Screens>();
    m_screens->add({newCabinet(Model3D, PortA, 0, 0, 0, "S1"), newCabinet(Model3D, PortA, 0, 0, 2, "S1"),
                    newCabinet(Model3D, PortA, 0, 1, 0, "S1")});
    m_screens->add({newCabinet(ModelPlain, PortB, 0, 0, 0, "S2")});
    const QList<CardPlace> inScreens{{PortA, 0, 0}, {PortA, 0, 2}, {PortA, 1, 0}, {PortB, 0, 0}};
    // Taken before the dialog exists. Both later comparisons use this same snapshot, so changes
    // that aren't undone add up instead of dropping out.
    const RigStateDiff::Snapshot before = RigStateDiff::take(*rig());
    QWidget window;
    MultiBatchAdjustDialog dialog(&window);
    dialog.setServerProxy(m_proxy.get());
    dialog.setModelHas3D([](int model) { return model == Model3D; });
    dialog.setScreenCabinets(&m_screens->list);
    QSignalSpy started(&dialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
    QVERIFY(pressOk(dialog, started));
    QCOMPARE(m_boxes, QStringList());
    QCOMPARE(started.count(), 1);
    // The difference check below only permits changes and doesn't demand them, so this loop proves
    // that correction really was switched off on each card in a screen.
    for (const CardPlace& place : inScreens)
        QCOMPARE(rig()->peek(place.target(), CorrectionRegister, 1), QByteArray(1, '\0'));
    // Lists the ranges that are allowed to differ from the snapshot; a difference anywhere else is
    // reported. The RAM coefficients belong here because they stay reloaded after the end.
    RigStateDiff::Expect reloaded;
    for (const CardPlace& place : inScreens)
        reloaded.may(place.target().toString(), RigCoefficientAreas::BaseAt, RigCoefficientAreas::StoredSize);
    // Neutral, switched off and reloaded: the screens' cards and their sending cards only.
    RigStateDiff::Expect running = reloaded;
    for (const CardPlace& place : inScreens) {
        running.may(place.target().toString(), ParameterBlock, 2);
        running.may(place.target().toString(), CorrectionRegister, 1);
        running.may(place.target().toString(), RedGammaTable, 1024);
    }
    // Port A's device may change in both registers, while port B's device may change in HdEnable
    // only, because its model has no 3D.
    running.may(RigTarget::deviceSpace(PortA, 0).toString(), Switch3D, 1);
    running.may(RigTarget::deviceSpace(PortA, 0).toString(), HdEnable, 1);
    running.may(RigTarget::deviceSpace(PortB, 0).toString(), HdEnable, 1);
    QString why = RigStateDiff::check(before, RigStateDiff::take(*rig()), running);
    QVERIFY2(why.isEmpty(), qPrintable(why));

    QSignalSpy exited(&dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
    dialog.exitCorrectionPreprocessing();
    QVERIFY(QTest::qWaitFor([&] { return exited.count() > 0; }, Bound));
    QVERIFY(ProxySettle::settle(m_proxy.get(), Bound));
    QCOMPARE(exited.first().at(0).toBool(), true);
    // After the end, only the reloaded coefficients may still differ. Gamma, table, correction and
    // device registers have to equal the first snapshot again, for these cards as for all others.
    why = RigStateDiff::check(before, RigStateDiff::take(*rig()), reloaded);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    for (const CardPlace& place : inScreens)
        QCOMPARE(RigCoefficientAreas::baseMatrix(*rig(), place.target()),
                 RigCoefficientAreas::baseMatrix(*rig(), place.target(), RigStore::Flash));
}

// Follows a run started from a file. Its batches take the place of those in the model, and the
// cards go through the same neutral state and restore as in a manual run.
void TestMultiBatchStart::fileStartLoadsTheGoldenFile()
{
    QVERIFY(QFile::exists(goldenPath()));
    QWidget window;
    MultiBatchAdjustDialog dialog(&window);
    dialog.setServerProxy(m_proxy.get());
    dialog.setModelHas3D([](int model) { return model == Model3D; });
    BatchModelManager::getInstance()->addBatch(QUuid::createUuid());
    const QStringList before = BatchModelManager::getInstance()->getBatchUuidList();
    dialog.setScreenCabinets(&m_screens->list);
    dialog.findChild<QRadioButton*>(QStringLiteral("ApplyFileAdjustRadioButton"))->click();
    // A cancelled chooser keeps the path; a chosen file replaces it.
    m_fileAnswer.clear();
    dialog.findChild<QToolButton*>(QStringLiteral("FileSelectToolButton"))->click();
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("FilePathLineEdit"))->text(), QString());
    // The answerer reads this member at the next click, so the second click returns the path where
    // the first one was cancelled.
    m_fileAnswer = goldenPath();
    dialog.findChild<QToolButton*>(QStringLiteral("FileSelectToolButton"))->click();
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("FilePathLineEdit"))->text(), goldenPath());

    QSignalSpy started(&dialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
    QVERIFY(pressOk(dialog, started));
    QCOMPARE(m_boxes, QStringList());
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toInt(), 1);
    BatchModelManager* model = BatchModelManager::getInstance();
    // A file start leaves its own mode value, 1000, in the model, where a manual start leaves 0.
    QCOMPARE(model->getOpreType(), 1000);
    const QStringList uuids = model->getBatchUuidList();
    QCOMPARE(uuids.size(), 3);
    // The batch that was there before has to be gone: the file replaces the model's content and
    // doesn't add to it.
    for (const QString& old : before)
        QVERIFY(!uuids.contains(old));
    QList<int> indexes;
    for (const QString& uuid : uuids) {
        SingleBatchData* b = model->getBatchData(uuid);
        indexes << b->getBatchIndex();
        QCOMPARE(b->getBatchGunCfg().size(), 1);
        QCOMPARE(b->getBatchName(), QStringLiteral("Batch %1").arg(b->getBatchIndex()));
    }
    // The uuid list isn't expected in key order, so the indexes are collected and sorted before
    // they are compared.
    std::sort(indexes.begin(), indexes.end());
    QCOMPARE(indexes, (QList<int>{0, 1, 2}));
    verifyNeutral();
    QSignalSpy exited(&dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
    dialog.exitCorrectionPreprocessing();
    QVERIFY(QTest::qWaitFor([&] { return exited.count() > 0; }, Bound));
    QCOMPARE(exited.first().at(0).toBool(), true);
    verifyOriginals();
}

void TestMultiBatchStart::badFileTouchesNothing_data()
{
    // The box says why in the operator's language, the reason too.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reason");
    // With an empty language no translator is installed and the texts appear as they stand in the
    // source. The second row checks that the reason is translated along with the message around
    // it.
    QTest::newRow("zh") << QString() << QString::fromUtf8("该文件不是调整文件，或由其他密钥写入");
    QTest::newRow("de") << "de"
                        << "Die Anpassungsdatei ist nicht verwendbar: die Datei ist keine Anpassungsdatei oder wurde "
                           "mit einem anderen Schlüssel geschrieben";
}

// An unreadable file has to be refused before anything else happens: one box, no request to the
// rig, and model, mode and cards as they were.
void TestMultiBatchStart::badFileTouchesNothing()
{
    QFETCH(QString, language);
    QFETCH(QString, reason);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(TESSMATE_BIN_DIR "/Lang/Tessmate_%1.qm").arg(language)));
        // Installed before the dialog is built, so that its texts and the message are already
        // translated.
        QCoreApplication::installTranslator(&translator);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.lxy"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not an adjustment file");
    // Closing writes the buffered bytes out, so the dialog reads the full content.
    file.close();
    QWidget window;
    MultiBatchAdjustDialog dialog(&window);
    dialog.setServerProxy(m_proxy.get());
    BatchModelManager::getInstance()->addBatch(QUuid::createUuid());
    const QStringList before = BatchModelManager::getInstance()->getBatchUuidList();
    dialog.setScreenCabinets(&m_screens->list);
    dialog.findChild<QRadioButton*>(QStringLiteral("ApplyFileAdjustRadioButton"))->click();
    m_fileAnswer = path;
    dialog.findChild<QToolButton*>(QStringLiteral("FileSelectToolButton"))->click();
    QSignalSpy started(&dialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
    // True here means that the start ended, in this case with a box. The lines below check that it
    // was a failure.
    QVERIFY(pressOk(dialog, started));
    QCOMPARE(started.count(), 0);
    QCOMPARE(m_boxes.size(), 1);
    // tr is called while the translator is still installed, so the expected text is in the same
    // language as the box. That is why the translator is removed only afterwards.
    QVERIFY(m_boxes.first().contains(MultiBatchAdjustDialog::tr("初始化失败。")));
    // It says what is wrong with the file.
    QVERIFY2(m_boxes.first().contains(reason), qPrintable(m_boxes.first()));
    QCoreApplication::removeTranslator(&translator);
    // An empty log shows that the file is read and judged before the first card is addressed.
    QCOMPARE(rig()->log().size(), 0);
    QCOMPARE(BatchModelManager::getInstance()->getBatchUuidList(), before);
    QCOMPARE(BatchModelManager::getInstance()->getOpreType(), 3);
    QVERIFY(!dialog.processingWidget()->isVisible());
    verifyOriginals();
}

void TestMultiBatchStart::faultsEndOnceAndRestore_data()
{
    // Where the fault is armed (before OK, or before the exit pass) and what it is.
    QTest::addColumn<bool>("atExit");
    // A fault is the JSON text handed to the rig: a kind and a selection by target, address,
    // operation or tag. Rows with atExit false are armed before OK, the others only after a
    // successful start.
    QTest::addColumn<QString>("fault");
    const QString dead = QStringLiteral(R"({"kind":"dead","select":{"target":"net/10.0.0.6,2|0|0|0"}})");
    QTest::newRow("enter: card silent") << false << dead;
    QTest::newRow("enter: failure code")
        << false << QStringLiteral(R"({"kind":"reply","comm":2,"select":{"addr":"0x02000000","op":"read"},"nth":2})");
    QTest::newRow("enter: refused") << false
                                    << QStringLiteral(
                                           R"({"kind":"refuse","select":{"addr":"0x05000000","op":"read"},"nth":3})");
    // One card silent: every card is written by its own address, and each
    // silent request holds its port until its time-out.
    QTest::newRow("reload: silent") << false
                                    << QStringLiteral(
                                           R"({"kind":"silence","select":{"tag":"tag_m_ReloadCoefs"},"count":1})");
    // The tag rows aim at one step of the start. By then earlier steps may already have changed
    // cards, so these rows test the way back and not just the refusal.
    QTest::newRow("reload: failure code")
        << false << QStringLiteral(R"({"kind":"reply","comm":2,"select":{"tag":"tag_m_ReloadCoefs"},"nth":2})");
    QTest::newRow("reload: refused") << false
                                     << QStringLiteral(R"({"kind":"refuse","select":{"tag":"tag_m_ReloadCoefs"}})");
    QTest::newRow("correction off: silent")
        << false << QStringLiteral(R"({"kind":"silence","select":{"tag":"tag_m_setCorrectionOn"},"count":1})");
    QTest::newRow("correction off: failure code")
        << false << QStringLiteral(R"({"kind":"reply","comm":2,"select":{"tag":"tag_m_setCorrectionOn"}})");
    QTest::newRow("correction off: refused")
        << false << QStringLiteral(R"({"kind":"refuse","select":{"addr":"0x02000051"},"nth":2})");
    QTest::newRow("exit: card silent") << true
                                       << QStringLiteral(R"({"kind":"dead","select":{"target":"net/10.0.0.6,2|0"}})");
    QTest::newRow("exit: failure code")
        << true << QStringLiteral(R"({"kind":"reply","comm":2,"select":{"addr":"0x02000000","op":"write"},"nth":2})");
    QTest::newRow("exit: refused") << true
                                   << QStringLiteral(
                                          R"({"kind":"refuse","select":{"addr":"0x05000000","op":"write"},"count":1})");
}

// Runs each fault in one of two ways. In the start it has to end in one box with everything
// restored; in the exit pass it has to report false and keep the captured values for another try.
void TestMultiBatchStart::faultsEndOnceAndRestore()
{
    QFETCH(bool, atExit);
    QFETCH(QString, fault);
    QWidget window;
    MultiBatchAdjustDialog dialog(&window);
    dialog.setServerProxy(m_proxy.get());
    dialog.setModelHas3D([](int model) { return model == Model3D; });
    BatchModelManager::getInstance()->addBatch(QUuid::createUuid());
    const QStringList before = BatchModelManager::getInstance()->getBatchUuidList();
    dialog.setScreenCabinets(&m_screens->list);
    QSignalSpy started(&dialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
    QSignalSpy exited(&dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
    QString error;
    const QJsonObject json = QJsonDocument::fromJson(fault.toUtf8()).object();
    if (!atExit) {
        // armFault returns a positive id on success. Without this check, a row whose fault was
        // rejected would run without any fault, and the failure it then caused would point to the
        // wrong place.
        QVERIFY2(rig()->armFault(json, &error) > 0, qPrintable(error));
        QVERIFY(pressOk(dialog, started));
        QCOMPARE(started.count(), 0);
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().contains(MultiBatchAdjustDialog::tr("初始化失败。")));
        QVERIFY(dialog.result() != QDialog::Accepted);
        QVERIFY(!dialog.processingWidget()->isVisible());
        QCOMPARE(BatchModelManager::getInstance()->getBatchUuidList(), before);
        QCOMPARE(BatchModelManager::getInstance()->getOpreType(), 3);
        // Undoing a failed start isn't reported as an exit, so the signal for the end of a run
        // must not appear.
        QCOMPARE(exited.count(), 0);
        rig()->clearFaults();
        // The capture is dropped once the values are back. If it were still held, a part of the
        // restore would have failed.
        QVERIFY(!dialog.holdsCapture());
        verifyOriginals();
        return;
    }
    QVERIFY(pressOk(dialog, started));
    QCOMPARE(started.count(), 1);
    // Armed only after the start has succeeded, so the fault can hit nothing but the exit pass.
    QVERIFY2(rig()->armFault(json, &error) > 0, qPrintable(error));
    dialog.exitCorrectionPreprocessing();
    QVERIFY(QTest::qWaitFor([&] { return exited.count() > 0; }, Bound));
    QVERIFY(ProxySettle::settle(m_proxy.get(), Bound));
    QCOMPARE(exited.count(), 1);
    QCOMPARE(exited.first().at(0).toBool(), false);
    // The captured values are the only copy of what the cards held, so a failed exit has to keep
    // them for the next attempt.
    QVERIFY(dialog.holdsCapture());
    // A failed exit speaks through the signal's false argument alone and shows no box.
    QCOMPARE(m_boxes, QStringList());
    // Once the cards answer again, a second exit gives every card its own values.
    rig()->clearFaults();
    // The wait below ends as soon as the count is above 0, so the result of the first exit has to
    // be removed first.
    exited.clear();
    dialog.exitCorrectionPreprocessing();
    QVERIFY(QTest::qWaitFor([&] { return exited.count() > 0; }, Bound));
    QCOMPARE(exited.first().at(0).toBool(), true);
    QVERIFY(!dialog.holdsCapture());
    verifyOriginals();
}

// After a failed exit some cards are still neutral. A new run that read them straight away would
// take neutral values for the originals, so it has to restore from the first capture before it
// captures again.
void TestMultiBatchStart::failedExitKeepsTheFirstCapture()
{
    QWidget window;
    MultiBatchAdjustDialog dialog(&window);
    dialog.setServerProxy(m_proxy.get());
    dialog.setModelHas3D([](int model) { return model == Model3D; });
    dialog.setScreenCabinets(&m_screens->list);
    QSignalSpy started(&dialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
    QSignalSpy exited(&dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
    QVERIFY(pressOk(dialog, started));
    QCOMPARE(started.count(), 1);
    // Port B gone during the exit pass: its cards stay neutral.
    const int id = rig()->armFault(
        QJsonDocument::fromJson(R"({"kind":"dead","select":{"target":"net/10.0.0.6,2|0"}})").object());
    QVERIFY(id > 0);
    dialog.exitCorrectionPreprocessing();
    QVERIFY(QTest::qWaitFor([&] { return exited.count() > 0; }, Bound));
    QCOMPARE(exited.first().at(0).toBool(), false);
    rig()->clearFaults();

    // The next run gives the kept values back before it reads any card.
    rig()->clearLog();
    dialog.setScreenCabinets(&m_screens->list);
    // pressOk would otherwise return on the signal of the first run.
    started.clear();
    QVERIFY(pressOk(dialog, started));
    QCOMPARE(started.count(), 1);
    // Both are positions in the log, with -1 for not found.
    int firstRead = -1;
    int lastRestore = -1;
    const QVector<RigLogEntry> log = rig()->log();
    for (int i = 0; i < log.size(); ++i) {
        if (log[i].request.address != ParameterBlock)
            continue;
        // A write that doesn't begin with the neutral gamma byte is a restore, since the originals
        // begin with 0x13 to 0x1B. The last such write and the first read are kept. With restores
        // at positions 0 and 3 and reads at 8 and 9, lastRestore is 3 and firstRead is 8.
        if (log[i].request.isWrite()
            && !log[i].request.data.startsWith(char(CorrectionPreprocessingAccessor::NeutralGamma)))
            lastRestore = i;
        else if (!log[i].request.isWrite() && firstRead < 0)
            firstRead = i;
    }
    QVERIFY(lastRestore >= 0);
    // Also proves that a read was found: lastRestore is at least 0 here, so a firstRead left at -1
    // would fail.
    QVERIFY(firstRead > lastRestore);
    verifyNeutral();
    exited.clear();
    dialog.exitCorrectionPreprocessing();
    QVERIFY(QTest::qWaitFor([&] { return exited.count() > 0; }, Bound));
    QCOMPARE(exited.first().at(0).toBool(), true);
    // The final proof: had the second run captured neutral values, this exit would write those and
    // the comparison with the originals would fail.
    verifyOriginals();
}

// Covers the edges of a start: accept called before any start, file mode without a path, and a run
// without screens.
void TestMultiBatchStart::emptyPathAndEarlyAccept()
{
    QWidget window;
    MultiBatchAdjustDialog dialog(&window);
    dialog.setServerProxy(m_proxy.get());
    dialog.setScreenCabinets(&m_screens->list);
    QSignalSpy finished(&dialog, &QDialog::finished);
    // Calling accept directly must not close the dialog while no start has succeeded, so finished
    // stays silent.
    dialog.accept();
    QCOMPARE(finished.count(), 0);
    dialog.findChild<QRadioButton*>(QStringLiteral("ApplyFileAdjustRadioButton"))->click();
    QSignalSpy started(&dialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked);
    QVERIFY(pressOk(dialog, started));
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().contains(MultiBatchAdjustDialog::tr("文件路径为空，请重新选择。")));
    // The missing path is noticed before any request goes out, and the dialog stays open for
    // another choice.
    QCOMPARE(rig()->log().size(), 0);
    QCOMPARE(finished.count(), 0);

    // No screens at all: an empty pass is a success, also at the exit.
    QList<ScreenDataInEditZone*> none;
    // Setting the screens again also puts the dialog back into manual mode, so the empty path no
    // longer matters for the next OK.
    dialog.setScreenCabinets(&none);
    m_boxes.clear();
    QVERIFY(pressOk(dialog, started));
    QCOMPARE(started.count(), 1);
    QCOMPARE(m_boxes, QStringList());
    QSignalSpy exited(&dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing);
    dialog.exitCorrectionPreprocessing();
    QVERIFY(QTest::qWaitFor([&] { return exited.count() > 0; }, Bound));
    QCOMPARE(exited.first().at(0).toBool(), true);
}

// Collects the resource paths named in sources and style sheets and looks each one up, then
// applies every style sheet to a widget while listening for parse warnings. A missing image or a
// broken sheet would otherwise only show on screen.
void TestMultiBatchStart::namedResourcesExist()
{
    // Every resource path the multi-batch windows name is in the program.
    const QDir area(QStringLiteral(TESSMATE_FIXTURES "/../../app/multibatch"));
    QVERIFY(area.exists());
    // Matches a quoted resource path with an image or style sheet ending. The capture leaves out
    // the colon, so ":/a/b.png" gives /a/b.png and the loop puts the colon back. The url pattern
    // below captures the colon itself.
    const QRegularExpression path(QStringLiteral("\":(/[^\"]+\\.(?:png|gif|css|svg))\""));
    QStringList named;
    QFileInfoList sources = area.entryInfoList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
    sources += QDir(area.filePath(QStringLiteral("multibatchresource/style"))).entryInfoList({QStringLiteral("*.css")});
    // Guards against a wrong directory or filter: with no files to read, the checks that follow
    // would have nothing to test.
    QVERIFY(sources.size() > 3);
    // Style sheets name theirs in url(...).
    const QRegularExpression url(QStringLiteral("url\\(\"?(:/[^)\"]+)\"?\\)"));
    for (const QFileInfo& source : qAsConst(sources)) {
        QFile file(source.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = path.globalMatch(text); it.hasNext();)
            named << QLatin1Char(':') + it.next().captured(1);
        for (auto it = url.globalMatch(text); it.hasNext();)
            named << it.next().captured(1);
    }
    // Two paths known to be in use have to be among the matches. If a pattern stopped matching,
    // the loop over the names would pass without having checked them.
    QVERIFY(named.contains(QStringLiteral(":/multibatchresource/image/multiBatchUtils/wait.gif")));
    QVERIFY(named.contains(QStringLiteral(":/multibatchresource/image/multiBatchInfoListWidget/btn_lock_pressed.png")));
    // QFile::exists also accepts paths that begin with a colon and looks them up in the resources
    // built into the program.
    for (const QString& resource : qAsConst(named))
        QVERIFY2(QFile::exists(resource), qPrintable(resource));

    // Every style sheet parses: a sheet the toolkit cannot read styles nothing.
    static QStringList parseWarnings;
    // Static because a Qt message handler is a plain function pointer, so the lambda can't capture
    // a local variable. The list is cleared because a static keeps its content between calls.
    parseWarnings.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
              if (m.contains(QLatin1String("Could not parse stylesheet")))
                  parseWarnings << m;
          });
    for (const QString& css : QDir(QStringLiteral(":/multibatchresource/style")).entryList()) {
        QFile file(QStringLiteral(":/multibatchresource/style/") + css);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QWidget probe;
        // Each sheet gets a new widget, so a warning belongs to the sheet just loaded.
        // ensurePolished has the style applied although the widget is never shown.
        probe.setStyleSheet(QString::fromUtf8(file.readAll()));
        probe.ensurePolished();
        // The earlier handler is put back before QFAIL, because QFAIL returns from the function
        // and the message has to reach the normal output.
        if (!parseWarnings.isEmpty()) {
            qInstallMessageHandler(previous);
            QFAIL(qPrintable(css));
        }
    }
    qInstallMessageHandler(previous);
}

// Supplies main with an application object, which the widgets in these tests need. The include
// after it brings in the moc code for the Q_OBJECT class, which is needed here because the class
// is declared in a .cpp file.
QTEST_MAIN(TestMultiBatchStart)
#include "tst_multibatch_start.moc"
