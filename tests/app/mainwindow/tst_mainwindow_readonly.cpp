// What opening an online design and solidifying it do to the default rig,
// read back as the rig's whole state: reading the devices (the design's
// refreshes, the video processor's EDID read among them) writes nothing, and
// Solidify keeps in flash what the design changed, on the devices it
// changed, and leaves the video processor the design does not use as it was.

#include "fixtures/InstantWaits.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "fixtures/RigStateDiff.h"

#include "EditToolWidget.h"
#include "KvToolButton.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "RigTarget.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <QtTest>

using sendtest::Bound;

namespace {

const QString ProcessorPort = QStringLiteral("net/192.168.0.10,5200");

// The default rig's two models as their delivered descriptions give them:
// the processor's EDID window follows its source-type register.
QList<AdapterTest::CapabilityModel> deliveredModels()
{
    AdapterTest::CapabilityModel vp;
    vp.modelId = 0x1103;
    vp.deviceType = 1;
    vp.setInput = true;
    return {AdapterTest::CapabilityModel(), vp};
}

} // namespace

class TestMainWindowReadOnly : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void openingAnOnlineDesignWritesNothing();
    void solidifyKeepsWhatTheDesignChanged();

private:
    InstantWaits m_instantWaits;
    AdapterTest::Environment m_env;
    QTemporaryDir m_config;
    sendtest::Bench m_bench;
};

void TestMainWindowReadOnly::initTestCase()
{
    QVERIFY(sendtest::setUpProgram(m_env, m_config, QStringLiteral(TESSMATE_BIN_DIR)));
}

void TestMainWindowReadOnly::cleanupTestCase()
{
    m_bench.detach();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

void TestMainWindowReadOnly::cleanup()
{
    m_bench.detach();
    m_bench.beforeFirstRead = nullptr;
    sendtest::clearMonitorCommand();
}

void TestMainWindowReadOnly::openingAnOnlineDesignWritesNothing()
{
    RigStateDiff::Snapshot before;
    m_bench.beforeFirstRead = [&before](Rig* rig) { before = RigStateDiff::take(*rig); };
    QVERIFY(m_bench.attachFile(QStringLiteral(TESSMATE_BIN_DIR "/rigs/default.json"), deliveredModels()));
    QVERIFY(before.ok);
    sendtest::Boxes boxes;
    MainWindow* window = m_bench.design(4, 1, 0);
    QVERIFY(window);
    // And a refresh from the device page, as a user asks for one.
    window->slot_refreshClicked();
    QVERIFY(QTest::qWaitFor([this] { return !m_bench.adapter()->isUpdating(); }, Bound));
    const QString why = RigStateDiff::check(before, RigStateDiff::take(*m_bench.rig()), RigStateDiff::Expect());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // The processor was read all the same.
    bool read = false;
    for (const RigLogEntry& entry : m_bench.rig()->log())
        read = read || (entry.request.portName == QLatin1String("net/192.168.0.10,5200") && !entry.request.isWrite());
    QVERIFY(read);
}

void TestMainWindowReadOnly::solidifyKeepsWhatTheDesignChanged()
{
    // The processor holds a setting its flash does not: made elsewhere, and
    // not this design's to keep.
    const QByteArray unsaved = QByteArray::fromHex("0305");
    m_bench.beforeFirstRead = [&unsaved](Rig* rig) {
        rig->poke(RigTarget::deviceSpace(ProcessorPort, 0), 0x02200050, unsaved, RigStore::Ram);
    };
    QVERIFY(m_bench.attachFile(QStringLiteral(TESSMATE_BIN_DIR "/rigs/default.json"), deliveredModels()));
    MainWindow* window = m_bench.design(4, 1, 0);
    QVERIFY(window);
    sendtest::Boxes boxes;
    EditToolWidget* edit = window->widgets().editToolWidget();
    QVERIFY(edit);
    QTest::mouseClick(edit->getSendBtn(), Qt::LeftButton);
    QVERIFY(sendtest::waitIdle(window));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送成功!")});
    boxes.clear();
    const RigStateDiff::Snapshot before = RigStateDiff::take(*m_bench.rig());
    QTest::mouseClick(edit->getSolidifyBtn(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts(), QStringList{QStringLiteral("固化成功！")}, Bound);
    QVERIFY(QTest::qWaitFor([this] { return !m_bench.adapter()->isUpdating(); }, Bound));

    // The sending card and its cards keep what the send wrote; the processor
    // and everything else stay as they were.
    RigStateDiff::Expect expect;
    expect.must(QStringLiteral("COM3|0|sender"), 0, 0xFFFFFFFFu, RigStateDiff::FlashOnly);
    expect.may(QStringLiteral("COM3|0|*|*"), 0, 0xFFFFFFFFu, RigStateDiff::FlashOnly);
    const QString why = RigStateDiff::check(before, RigStateDiff::take(*m_bench.rig()), expect);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(m_bench.rig()->peek(RigTarget::deviceSpace(ProcessorPort, 0), 0x02200050, unsaved.size(), RigStore::Ram),
             unsaved);
}

QTEST_MAIN(TestMainWindowReadOnly)
#include "tst_mainwindow_readonly.moc"
