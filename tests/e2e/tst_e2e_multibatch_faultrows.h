// The multi-batch correction's faults end to end, against the communication
// server the device data adapter starts from the program folder: a card
// that stays silent, a request the server refuses, a failure code, and the
// server killed while a request is held, at the adjustment start, a slider
// upload, Apply, Solid and the exit pass of the window's close. Each ends
// with one message or a red status and its wait window down, without a
// hang; the batches, their areas and measured values are kept, the panel
// shows the matrix the cards last confirmed and the cards still hold it;
// the monitoring command file is untouched (this road takes no pause). The
// close that follows gives every card its own settings back, read from the
// rig. Every check is listed (qInfo). Each program runs the rows of some
// roads, so that each stays short.

#pragma once

#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "AreaCoefRecord.h"
#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "CabinetButton.h"
#include "CheckBoxEx.h"
#include "DeviceToolWidget.h"
#include "EditToolWidget.h"
#include "GunMeasurementPrecision.h"
#include "KvToolButton.h"
#include "LinkSettings.h"
#include "MultiBatchAdjustDialog.h"
#include "MultiBatchAdjustMainWidget.h"
#include "MultiBatchCoefficientAdjustWidget.h"
#include "MultiBatchInfoListWidget.h"
#include "MultiBatchJob.h"
#include "MultiBatchPushButton.h"
#include "PacedWait.h"
#include "ProcessingWidget.h"
#include "ProgramFolder.h"
#include "RGBCoefficientAdjustWidget.h"
#include "RigLogEntry.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "ScreenDataInEditZone.h"
#include "ScreenSendJob.h"
#include "SingleBatchData.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using sendtest::Bound;

namespace {

constexpr int Cards = 4;
constexpr quint32 ParameterBlock = 0x02000000;
const QString Port = QStringLiteral("COM3");
const QString Red = QStringLiteral("#f04646");

void check(const QString& what)
{
    qInfo("check: %s", qPrintable(what));
}

RigTarget card(int k)
{
    return RigTarget::cardSpace(Port, 0, 0, k);
}

ScanBoardSelectedAreaInfo* area(const CabinetInfo* cabinet, const QRect& rect)
{
    auto* a = new ScanBoardSelectedAreaInfo;
    ScanBoardRegionInfo* region = a->getScanBoardInfo();
    region->setPortName(Port);
    region->setSenderIndex(0);
    region->setPortIndex(0);
    region->setConnectIndex(cabinet->getUnConnectID());
    region->setWidth(int(cabinet->getWidth()));
    region->setHeight(int(cabinet->getHeight()));
    region->setScreenName(cabinet->getScreenName());
    a->SelectedRectInSB = {rect};
    a->SelectedSbPosInScreen = QPoint(cabinet->getPositionX() + rect.x(), cabinet->getPositionY() + rect.y());
    return a;
}

// What the model holds of a batch: its name, areas and typed primaries.
QString batchText(const SingleBatchData* b)
{
    QStringList parts{b->getBatchName(), QString::number(b->getListAreaInfo().size()),
                      QString::number(b->getListApplyAreaInfo().size())};
    for (const BatchStateData* state : b->getBatchSData())
        for (const GunMeasurementPrecision* gun : state->getGunMPrecision())
            parts << QString::number(double(gun->Lum));
    return parts.join(QLatin1Char(','));
}

} // namespace

class TestEndToEndMultiBatchFaults : public QObject
{
    Q_OBJECT

public:
    explicit TestEndToEndMultiBatchFaults(const QStringList& roads)
        : m_roads(roads)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void faultsEndOnceAndKeepTheRun_data();
    void faultsEndOnceAndKeepTheRun();

private:
    // The ribbon's entry with a manual start; true once the correction window shows.
    bool enter();
    void addBatches();
    bool waitForPanel() const;
    // The window's close and its exit pass; true once the main window shows and the run let the cards go.
    bool closeWindow(int bound = Bound);
    bool serverBack();
    CoefValues cardMatrix(int k, int x, int y, RigStore::Image image = RigStore::Ram) const;
    // Every card's own gamma and global brightness.
    QList<QByteArray> cardSettings() const;
    static bool logged(const QString& tag);

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_projects;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<sendtest::Boxes> m_boxes;
    QList<QByteArray> m_ownSettings;
    QString m_monitor;
    const QStringList m_roads;
};

void TestEndToEndMultiBatchFaults::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    // A silent card costs its request's own time-out, not the default margin on top.
    LinkSettings::setTimeoutMarginMs(300);
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(sendtest::Bench::deliveredType());
    QVERIFY(m_folder.create(sendtest::rigText(Cards)));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    QList<DeviceBaseInfo*> known;
    m_adapter->updateDeviceList(&known);
    QCOMPARE(known.size(), 1);
    qDeleteAll(known);
    ScreenSendJob::setSendStageTimeoutMs(20000);
    PacedWait::setHandler(
        [](int, QObject* context, std::function<void()> then) { QTimer::singleShot(0, context, std::move(then)); });
    m_boxes = std::make_unique<sendtest::Boxes>();

    m_window = std::make_unique<MainWindow>(nullptr);
    MainWindow* window = m_window.get();
    ScreenCreateParam param;
    param.isOnline = true;
    param.columnCount = 2;
    param.rowCount = 2;
    param.lineDirection = -1;
    param.cabinetList = {sendtest::Bench::deliveredType()};
    param.projectFile = m_projects.filePath(QStringLiteral("mbfaults.srcx"));
    QVERIFY(window->createNewProject(param, false, true));
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    window->show();
    for (CabinetControl* item : window->currentScene()->cabinetsInScene())
        item->setSelected(true);
    window->widgets().lineButtons().first()->click();
    QTest::mouseClick(window->widgets().editToolWidget()->getSendBtn(), Qt::LeftButton);
    QVERIFY(sendtest::waitIdle(window, 60000));
    QCOMPARE(m_boxes->texts(), QStringList{QStringLiteral("屏体信息发送成功!")});
    m_ownSettings = cardSettings();
    QCOMPARE(m_ownSettings.size(), Cards);
    m_monitor = sendtest::monitorCommand();
    check(QStringLiteral("the online design of 2 x 2 cabinets was sent to the rig"));
}

void TestEndToEndMultiBatchFaults::cleanupTestCase()
{
    m_boxes.reset();
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PacedWait::setHandler({});
    BatchModelManager::getInstance()->clearBatches();
    AdapterTest::stopAdapter(m_folder);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
    LinkSettings::reset();
}

void TestEndToEndMultiBatchFaults::init()
{
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}), 1);
    m_boxes->clear();
    m_boxes->answer({});
}

void TestEndToEndMultiBatchFaults::cleanup()
{
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
    MultiBatchJob* job = m_window->widgets().multiBatchJob();
    // A row that failed half-way leaves no window or run behind.
    if (job->window() && job->window()->isVisible())
        closeWindow();
    m_boxes->answer({});
}

bool TestEndToEndMultiBatchFaults::logged(const QString& tag)
{
    for (const RigLogEntry& e : AdapterTest::requestLog())
        if (e.request.tag == tag)
            return true;
    return false;
}

CoefValues TestEndToEndMultiBatchFaults::cardMatrix(int k, int x, int y, RigStore::Image image) const
{
    const AdapterTest::CardAreas held = AdapterTest::peekAreas(m_folder, card(k), x, y, image);
    QList<int> values;
    for (quint16 v : held.matrix)
        values << v;
    return AreaCoefRecord::cardToFieldOrder(values);
}

QList<QByteArray> TestEndToEndMultiBatchFaults::cardSettings() const
{
    QList<QByteArray> out;
    for (int k = 0; k < Cards; ++k)
        out << AdapterTest::peek(m_folder, card(k), ParameterBlock, 2);
    return out;
}

bool TestEndToEndMultiBatchFaults::waitForPanel() const
{
    MultiBatchCoefficientAdjustWidget* panel = m_window->widgets().multiBatchJob()->window()->parameterPanel();
    // A second result could only come from a reply still out on the link.
    return QTest::qWaitFor([panel] { return !panel->isUploading() && !panel->processingWidget()->isVisible(); }, Bound)
           && AdapterTest::settleLink(m_adapter, Bound);
}

bool TestEndToEndMultiBatchFaults::enter()
{
    MultiBatchJob* job = m_window->widgets().multiBatchJob();
    if (!QTest::qWaitFor([job] { return !job->dialog()->processingWidget()->isVisible(); }, Bound))
        return false;
    bool opened = false;
    m_boxes->answer([&](const QString&, QDialog* dialog) {
        auto* start = qobject_cast<MultiBatchAdjustDialog*>(dialog);
        if (!start)
            return 1;
        start->slot_manualAdjustRadioButtonClicked();
        start->slot_oKButtonClicked();
        opened = QTest::qWaitFor([job] { return job->window() && job->window()->isVisible(); }, Bound);
        return opened ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    QTest::mouseClick(m_window->widgets().deviceToolWidget()->getMultiBatchBtn(), Qt::LeftButton);
    m_boxes->answer({});
    return opened && !m_window->isVisible();
}

// B1 samples card 0 and applies to card 2; B2 samples card 1 and applies to card 3.
void TestEndToEndMultiBatchFaults::addBatches()
{
    MultiBatchJob* job = m_window->widgets().multiBatchJob();
    BatchModelManager* model = BatchModelManager::getInstance();
    const QList<CabinetInfo*> cabinets = job->runScreens().first()->cabinets;
    auto cabinetOf = [&cabinets](int k) {
        for (CabinetInfo* c : cabinets)
            if (c->getUnConnectID() == k)
                return c;
        return static_cast<CabinetInfo*>(nullptr);
    };
    const struct
    {
        const char* name;
        int sample;
        int apply;
        float redLum;
    } rows[] = {{"B1", 0, 2, 880.0f}, {"B2", 1, 3, 930.0f}};
    model->clearBatches();
    QUuid first;
    for (const auto& row : rows) {
        QVERIFY(cabinetOf(row.sample) && cabinetOf(row.apply));
        const QUuid uuid = QUuid::createUuid();
        first = first.isNull() ? uuid : first;
        model->addBatch(uuid);
        SingleBatchData* b = model->getBatchData(uuid);
        b->setBatchName(QString::fromLatin1(row.name));
        b->setIsDisplayScreen(true);
        b->setListAreaInfo({area(cabinetOf(row.sample), QRect(0, 0, 32, 32))});
        b->setListApplyAreaInfo({area(cabinetOf(row.apply), QRect(0, 0, 128, 128))});
        auto* state = new BatchStateData;
        auto* red = GunMeasurementPrecision::createDefaultGunMeasurement(0);
        red->Lum = row.redLum;
        state->setGunMPrecision({red});
        b->setBatchSData({state});
    }
    model->setSelectedBatchUuid(first);
    job->window()->batchList()->reloadBatchItems();
    model->setSelectedBatchUuid(first);
}

bool TestEndToEndMultiBatchFaults::closeWindow(int bound)
{
    MultiBatchJob* job = m_window->widgets().multiBatchJob();
    if (!job->window())
        return false;
    job->window()->close();
    const bool ended = QTest::qWaitFor(
        [&] {
            return m_window->isVisible() && !job->dialog()->processingWidget()->isVisible()
                   && !job->dialog()->holdsCapture();
        },
        bound);
    // What the exit pass still has out on the link ends before the next step.
    return ended && AdapterTest::settleLink(m_adapter, bound);
}

bool TestEndToEndMultiBatchFaults::serverBack()
{
    if (!m_adapter->reconnectServer(m_folder.serverPath()))
        return false;
    return QTest::qWaitFor([this] { return m_adapter->isServerConnected(); }, Bound);
}

void TestEndToEndMultiBatchFaults::faultsEndOnceAndKeepTheRun_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("kind");
    // The first request of each road that the fault meets.
    const struct
    {
        const char* road;
        const char* tag;
    } roads[] = {{"start", "CaculateAreaCoefs"},
                 {"slider", "setAreaCoefsOperate"},
                 {"apply", "setAreaCoefsOperate"},
                 {"solid", "scanner_solid_complete"},
                 {"exit", "SetRedGammaTable"}};
    const char* kinds[] = {"card silent", "refused", "failure code", "server killed"};
    for (const auto& r : roads) {
        if (!m_roads.contains(QLatin1String(r.road)))
            continue;
        for (const char* kind : kinds)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(r.road), QLatin1String(kind))))
                << QString::fromLatin1(r.road) << QString::fromLatin1(r.tag) << QString::fromLatin1(kind);
    }
}

void TestEndToEndMultiBatchFaults::faultsEndOnceAndKeepTheRun()
{
    QFETCH(QString, road);
    QFETCH(QString, tag);
    QFETCH(QString, kind);
    const bool kill = kind == QLatin1String("server killed");
    MultiBatchJob* job = m_window->widgets().multiBatchJob();
    QVERIFY(enter());
    MultiBatchAdjustMainWidget* correction = job->window();
    MultiBatchCoefficientAdjustWidget* panel = correction->parameterPanel();
    addBatches();
    BatchModelManager* model = BatchModelManager::getInstance();
    SingleBatchData* b1 = model->getBatchData(model->getSelectedBatchUuid());
    QVERIFY(b1);
    if (road != QLatin1String("start")) {
        panel->startCheckBox()->click();
        QVERIFY(waitForPanel());
        QVERIFY(panel->startCheckBox()->isChecked());
    }
    // What the run holds before the fault.
    QStringList batchesBefore;
    for (const QString& uuid : model->getBatchUuidList())
        batchesBefore << batchText(model->getBatchData(uuid));
    const bool running = road != QLatin1String("start");
    const CoefValues confirmed = running ? b1->getResultAdjustBatchCoef()->toValues() : CoefValues();
    RGBCoefficientAdjustWidget* rgb = panel->rgbPanel();
    const int shownBefore = rgb->entrySpinBox(1)->value();
    const CoefValues sampleBefore = cardMatrix(0, 5, 5);
    const CoefValues applyBefore = cardMatrix(2, 60, 60);
    const CoefValues flashBefore = cardMatrix(0, 5, 5, RigStore::Flash);
    QVERIFY(sampleBefore != CoefValues() && applyBefore != CoefValues());
    m_boxes->clear();

    QVERIFY(AdapterTest::clearRequestLog());
    QString fault;
    if (kill)
        fault = QStringLiteral(R"({"kind":"silence","select":{"tag":"%1"}})").arg(tag);
    else if (kind == QLatin1String("card silent") && road == QLatin1String("exit"))
        // One card: the exit writes every card by its own address, and each
        // silent request holds the port until its time-out.
        fault = QStringLiteral(R"({"kind":"silence","select":{"tag":"%1"},"count":1})").arg(tag);
    else if (kind == QLatin1String("card silent"))
        fault = QStringLiteral(R"({"kind":"silence","select":{"tag":"%1"}})").arg(tag);
    else if (kind == QLatin1String("refused"))
        fault = QStringLiteral(R"({"kind":"refuse","select":{"tag":"%1"}})").arg(tag);
    else
        fault = QStringLiteral(R"({"select":{"tag":"%1"},"reply":{"ack":4}})").arg(tag);
    QVERIFY(AdapterTest::armFault(fault.toUtf8()) > 0);

    if (road == QLatin1String("start")) {
        panel->startCheckBox()->click();
    } else if (road == QLatin1String("slider")) {
        rgb->entrySlider(1)->setValue(shownBefore - 50);
        rgb->releaseEntry(1);
    } else if (road == QLatin1String("apply")) {
        panel->applyButton()->click();
    } else if (road == QLatin1String("solid")) {
        correction->solidButton()->click();
    } else {
        correction->close();
    }
    if (kill) {
        QVERIFY(QTest::qWaitFor([&] { return logged(tag); }, Bound));
        m_folder.killServers();
        QVERIFY(m_folder.servers().isEmpty());
    }

    // One message or a red status, the wait window down, within the requests' time-outs.
    if (road == QLatin1String("exit")) {
        QVERIFY(QTest::qWaitFor([&] { return !m_boxes->texts().isEmpty(); }, Bound));
        // A second message could only come from a reply still out on the link.
        QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
        QCOMPARE(m_boxes->texts(), QStringList{QStringLiteral("Restore failure!")});
        QVERIFY(m_window->isVisible());
        QVERIFY(!correction->isVisible());
        QVERIFY(!job->dialog()->processingWidget()->isVisible());
        // What it could not give back is kept for the next run.
        QVERIFY(job->dialog()->holdsCapture());
    } else if (road == QLatin1String("solid")) {
        QVERIFY(QTest::qWaitFor([&] { return !m_boxes->texts().isEmpty(); }, Bound));
        QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
        QCOMPARE(m_boxes->texts(), QStringList{QStringLiteral("Solid failure!")});
        QVERIFY(!correction->processingWidget()->isVisible());
    } else {
        QVERIFY(waitForPanel());
        if (road == QLatin1String("start")) {
            QCOMPARE(m_boxes->texts(), QStringList{QStringLiteral("Unable to start adjustment.")});
            QVERIFY(!panel->startCheckBox()->isChecked());
            QVERIFY(!panel->applyButton()->isEnabled());
        } else {
            QCOMPARE(m_boxes->texts(), QStringList());
            QVERIFY(correction->statusLabel()->styleSheet().contains(Red));
            QVERIFY(!correction->statusLabel()->text().isEmpty());
            QVERIFY(panel->startCheckBox()->isChecked());
            QCOMPARE(panel->applyButton()->isEnabled(), true);
            QVERIFY(!b1->getIsApplied());
        }
    }
    QCOMPARE(sendtest::monitorCommand(), m_monitor);
    check(QStringLiteral("%1: one message or red status, the wait window down, the monitoring file untouched")
              .arg(QLatin1String(QTest::currentDataTag())));

    // The run as it was: batches, areas and measured values, the panel on the confirmed matrix.
    QStringList batchesAfter;
    for (const QString& uuid : model->getBatchUuidList())
        batchesAfter << batchText(model->getBatchData(uuid));
    QCOMPARE(batchesAfter, batchesBefore);
    if (running && road != QLatin1String("exit")) {
        QCOMPARE(b1->getResultAdjustBatchCoef()->toValues(), confirmed);
        QCOMPARE(rgb->entrySpinBox(1)->value(), confirmed[0]);
    }
    QCOMPARE(rgb->entrySpinBox(1)->value(), shownBefore);

    if (kill) {
        QVERIFY(serverBack());
        check(QStringLiteral("the server is back"));
    } else {
        QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}), 1);
    }
    // The cards hold what they held.
    if (road != QLatin1String("exit")) {
        QCOMPARE(cardMatrix(0, 5, 5), sampleBefore);
        QCOMPARE(cardMatrix(2, 60, 60), applyBefore);
    }
    QCOMPARE(cardMatrix(0, 5, 5, RigStore::Flash), flashBefore);
    check(QStringLiteral("the batches, areas and measured values kept; the panel and the cards on the last "
                         "confirmed matrix"));

    // The way out: the close (for the exit rows, the next entry's) gives every card its own settings back.
    m_boxes->clear();
    if (road == QLatin1String("exit")) {
        QVERIFY(enter());
        QCOMPARE(m_boxes->texts().filter(QStringLiteral("failure")), QStringList());
    }
    QVERIFY(closeWindow());
    QCOMPARE(m_boxes->texts().filter(QStringLiteral("failure")), QStringList());
    QCOMPARE(cardSettings(), m_ownSettings);
    QCOMPARE(sendtest::monitorCommand(), m_monitor);
    check(QStringLiteral("the close gives every card its own gamma and brightness back, read from the rig"));
}
