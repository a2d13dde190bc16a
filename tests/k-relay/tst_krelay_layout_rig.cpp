// The PIP page and the output panels against the server program: a drag of
// the second window and the second-screen panel's Apply land in the rig's
// picture block (window, crop, transparency); a custom-panel edit and the
// main picture's apply land at the cut and the window; a preset layout
// writes n and the canvas shows the rig's new window as one undo step, the
// exchange the same. Fault rows of the picture Apply and of a preset: one
// failed report, nothing written after the failing step, the operator's
// values kept in panels and canvas.
#include "KRelayAdapterRest.h"
#include "fixtures/KRelayRigSupport.h"

#include "AdapterSettingThread.h"
#include "BrowseViewPipWidget.h"
#include "ConfigurationSettingDialog.h"
#include "InputSourceParam.h"
#include "inputParas.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "KRelayPanelSupport.h"
#include "OutPutCustomWidget.h"
#include "OutPutSecondScreenWidget.h"
#include "PaxServerMessageProxy.h"
#include "PipParas.h"
#include "RectItem.h"
#include "ScalingParas.h"
#include "SendCardforKrelayAccessor.h"
#include "SourceScene.h"
#include "controlParas.h"
#include "infoParas.h"
#include "outputParas.h"

#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "SliderEx.h"
#include "PushButtonEx.h"
#include "SpinBoxEx.h"

#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QUndoStack>

using namespace krelay;

using namespace KRelayTest;

namespace {
const QString Port = QStringLiteral("COM7");
constexpr quint32 Block = 0x02200000;

QByteArray words(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values) {
        b.append(char(v & 0xFF));
        b.append(char((v >> 8) & 0xFF));
    }
    return b;
}

void sceneMouse(QGraphicsScene* scene, QEvent::Type type, const QPointF& at)
{
    QGraphicsSceneMouseEvent e(type);
    e.setScenePos(at);
    e.setButton(Qt::LeftButton);
    e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton));
    e.setButtonDownScenePos(Qt::LeftButton, at);
    e.setLastScenePos(at);
    QApplication::sendEvent(scene, &e);
}
} // namespace

class tst_krelay_layout_rig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void dragAndApplyReachTheRig();
    void customAndMainApply();
    void presetAndExchangeReadBack();
    void pictureApplyFaults_data();
    void pictureApplyFaults();
    void presetRefusedByTheDevice();
    void spliceReachesTheDeviceAtTheNextSend();
    void pictureApplyServerKilled();

private:
    DeviceSendCardParas* device() const { return m_map.value(Port).value(0, nullptr); }
    // Waits for the final report of one operation; returns it.
    ST_OperationRes waitForEnd(QSignalSpy& reports, enum_TagApply tag, int ms = 20000);
    // Nothing of the adapter's can still come: no setting queued or running,
    // no request out on the link.
    bool idle() const;

    Environment m_env;
    Descriptions m_descriptions;
    ProgramFolder m_folder;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    DeviceDataAdapterForKrelay::ParasMap m_map;
    DeviceSendCardAssociateBase m_handle;
};

void tst_krelay_layout_rig::initTestCase()
{
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<ST_AdapterSetting>();
    QVERIFY(m_env.setUp(0.05));
    const auto capabilities = m_descriptions.load();
    // The processor's output, where its screen information is read (height
    // at 0x02000026, width at 0x0200002C).
    QVERIFY(m_folder.create(withBlobs(krelayRigText(), {blob(QStringLiteral("COM7|0"), 0x02000026, words({1080})),
                                                        blob(QStringLiteral("COM7|0"), 0x0200002C, words({1920})),
                                                        blob(QStringLiteral("COM7|0"), Block + 0x31, QByteArray(1, '\x42'))})));
    KRelayGlobals::setOnline(true);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(capabilities);
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    QVERIFY(m_folder.startServer());
    m_adapter->initServerLink(m_folder.serverPath(), false);
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    m_adapter->getDeviceSendCardParasMap(m_map);
    QVERIFY(device());
    QVERIFY(device()->getDeviceCapability());
    QCOMPARE(device()->getDeviceCapability()->DeviceType, 1);
    m_adapter->getSendCardAccessor()->setCurrentDevice(device());
    m_handle.setParas(device());
    KRelayPanelSupport::setOperationSink([this](const ST_AdapterSetting& s) { return m_adapter->queueAdapterSetting(s); });
    // The device read once, as its selection does.
    QSignalSpy reports(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    QVERIFY(KRelayPanelSupport::requestOperation(device(), Tag_RefreshDevice,
                                                 [this](ST_AdapterSetting& s) { s.m_pDeviceParas = device(); }));
    QVERIFY(waitForEnd(reports, Tag_RefreshDevice, 40000).m_bSuccess);
}

void tst_krelay_layout_rig::init()
{
    QVERIFY(clearFaults());
    // Each case starts with the link idle: a request a silent case left
    // waiting ends first, so its late time-out (matched by its tag) cannot
    // fall into the next case's sequence.
    PaxServerMessageProxy* link = m_adapter->getServerProxy();
    QVERIFY(link);
    QVERIFY(QTest::qWaitFor([link] { return link->pendingRequestCount() == 0; }, 30000));
    // The device as a refresh leaves it: a 1920 x 1080 output, PIP on, SDI sources.
    DeviceSendCardParas* d = device();
    d->getInfoParas()->setResolutionWidth(1920);
    d->getInfoParas()->setResolutionHeight(1080);
    d->getControlParas()->setMainScreenSource(0x41);
    d->getControlParas()->setBackScreenSource(0x42);
    ScalingParas* s = d->getOutputParas()->getScalingParas();
    s->setScalingMode(nullptr, 1);
    s->setWindowRect(nullptr, QRectF(0, 0, 1920, 1080));
    PipParas* p = d->getOutputParas()->getPipParas();
    p->setIPWindowRect(nullptr, QRectF(100, 100, 640, 360));
    p->setIpTransparency(nullptr, 6);
    p->setPIPCropDisabl(nullptr, false);
    d->getOutputParas()->setShowPipParas(nullptr, true);
}

void tst_krelay_layout_rig::cleanupTestCase()
{
    KRelayPanelSupport::setOperationSink({});
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : m_map)
        qDeleteAll(port);
    m_folder.killServers();
}

bool tst_krelay_layout_rig::idle() const
{
    return KRelayTest::workerAtRest(m_adapter);
}

ST_OperationRes tst_krelay_layout_rig::waitForEnd(QSignalSpy& reports, enum_TagApply tag, int ms)
{
    ST_OperationRes last;
    last.m_bSuccess = false;
    (void)QTest::qWaitFor(
        [&] {
            for (const QList<QVariant>& r : qAsConst(reports)) {
                const ST_OperationRes res = r.first().value<ST_OperationRes>();
                if (res.m_eTag == tag && !res.m_bInProgress) {
                    last = res;
                    return true;
                }
            }
            return false;
        },
        ms);
    return last;
}

void tst_krelay_layout_rig::dragAndApplyReachTheRig()
{
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&m_handle);
    OutPutSecondScreenWidget panel;
    panel.setDeviceParas(device());
    // The second window dragged by (200, 100) on the canvas.
    sceneMouse(view.scene(), QEvent::GraphicsSceneMousePress, QPointF(400, 300));
    for (int i = 1; i <= 10; ++i)
        sceneMouse(view.scene(), QEvent::GraphicsSceneMouseMove, QPointF(400 + 20 * i, 300 + 10 * i));
    sceneMouse(view.scene(), QEvent::GraphicsSceneMouseRelease, QPointF(600, 400));
    QCOMPARE(panel.xBox()->value(), 300);
    QCOMPARE(panel.yBox()->value(), 200);
    panel.cutSwitch()->click(); // the cut on, at the record's 64 x 48
    panel.cutWidthBox()->setValue(960);
    panel.cutHeightBox()->setValue(540);
    // This model has no second-picture opacity: the record's value is sent.
    QVERIFY(panel.opacitySlider()->isHidden());
    QSignalSpy reports(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    panel.applyButton()->click();
    const ST_OperationRes end = waitForEnd(reports, Tag_SetPipParas);
    QVERIFY2(end.m_bSuccess, qPrintable(end.m_strMessage));
    const RigTarget space = RigTarget::deviceSpace(Port, 0);
    QCOMPARE(peek(m_folder, space, Block + 0x33, 8), words({640, 360, 300, 200}));
    QCOMPARE(peek(m_folder, space, Block + 0x3B, 9), QByteArray(1, '\x01') + words({960, 540, 0, 0}));
    QCOMPARE(peek(m_folder, space, Block + 0x32, 1), QByteArray(1, '\x06'));
}

void tst_krelay_layout_rig::customAndMainApply()
{
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&m_handle);
    OutPutCustomWidget panel;
    panel.setDeviceParas(device());
    panel.xBox()->setValue(0);
    panel.widthBox()->setValue(1280);
    panel.heightBox()->setValue(720);
    panel.xBox()->setValue(320);
    panel.yBox()->setValue(180);
    panel.cutWidthBox()->setValue(1600);
    panel.cutHeightBox()->setValue(900);
    // The canvas followed the panel as one step per change.
    QCOMPARE(view.mainItem()->pos(), QPointF(320, 180));
    QVERIFY(view.canUndo());
    QSignalSpy reports(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    view.slotSendHardWare();
    const ST_OperationRes end = waitForEnd(reports, Tag_SetScalingParas);
    QVERIFY2(end.m_bSuccess, qPrintable(end.m_strMessage));
    const RigTarget space = RigTarget::deviceSpace(Port, 0);
    QCOMPARE(peek(m_folder, space, Block + 0x05, 8), words({1600, 900, 0, 0}));
    QCOMPARE(peek(m_folder, space, Block + 0x0D, 8), words({1280, 720, 320, 180}));
}

void tst_krelay_layout_rig::presetAndExchangeReadBack()
{

    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&m_handle);
    OutPutSecondScreenWidget panel;
    panel.setDeviceParas(device());
    const int steps = view.scene()->undoStack()->count();
    QSignalSpy reports(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    view.slotRightBottomLay();
    ST_OperationRes end = waitForEnd(reports, Tag_SetPIPLayout, 40000);
    QVERIFY2(end.m_bSuccess, qPrintable(end.m_strMessage));
    const RigTarget space = RigTarget::deviceSpace(Port, 0);
    QCOMPARE(peek(m_folder, space, Block + 0x44, 1), QByteArray(1, '\x04'));
    QTRY_COMPARE(view.secondItem()->pos(), QPointF(960, 540));
    QCOMPARE(view.secondItem()->width(), 960.0);
    QCOMPARE(view.scene()->undoStack()->count(), steps + 1);
    QCOMPARE(panel.xBox()->value(), 960);
    // The exchange: the rig swaps the windows, canvas and panel follow.
    reports.clear();
    const QRectF mainBefore(view.mainItem()->pos(), QSizeF(view.mainItem()->width(), view.mainItem()->height()));
    view.slotExChangeViewData();
    end = waitForEnd(reports, Tag_SwapMainBack, 40000);
    QVERIFY2(end.m_bSuccess, qPrintable(end.m_strMessage));
    QTRY_COMPARE(view.secondItem()->width(), mainBefore.width());
    QCOMPARE(view.mainItem()->pos(), QPointF(960, 540));
    QCOMPARE(view.scene()->undoStack()->count(), steps + 2);
    // Undo restores the records as they were before the exchange.
    view.slotUndo();
    QCOMPARE(device()->getOutputParas()->getPipParas()->getIPWindowRect(), QRectF(960, 540, 960, 540));
}

void tst_krelay_layout_rig::pictureApplyFaults_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("killed");
    // The chain's third write is the PIP window at 0x02200033.
    QTest::newRow("silent at the third write")
        << QByteArray(R"({"kind":"silence","select":{"target":"COM7|0","addr":"0x02200033","op":"write"}})") << false;
    QTest::newRow("refused") << QByteArray(R"({"kind":"refuse","select":{"target":"COM7|0","addr":"0x02200033","op":"write"}})")
                             << false;
    QTest::newRow("failure code")
        << QByteArray(R"({"reply":{"ack":4},"select":{"target":"COM7|0","addr":"0x02200033","op":"write"}})") << false;
}

void tst_krelay_layout_rig::pictureApplyFaults()
{
    QFETCH(QByteArray, fault);
    QVERIFY2(armFault(fault) > 0, fault.constData());
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&m_handle);
    OutPutSecondScreenWidget panel;
    panel.setDeviceParas(device());
    panel.xBox()->setValue(500);
    QVERIFY(clearRequestLog());
    QSignalSpy reports(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    panel.applyButton()->click();
    const ST_OperationRes end = waitForEnd(reports, Tag_SetPipParas);
    QVERIFY(idle());
    QVERIFY(!end.m_bSuccess);
    // One failure, a refusal with the code "not supported" too.
    int finals = 0;
    for (const QList<QVariant>& r : qAsConst(reports)) {
        const ST_OperationRes res = r.first().value<ST_OperationRes>();
        if (res.m_bInProgress)
            continue;
        ++finals;
        QVERIFY(!res.m_bSuccess);
    }
    QCOMPARE(finals, 1);
    // Nothing written after the failing step.
    bool reached = false;
    for (const RigLogEntry& e : requestsOf(Port)) {
        if (!e.request.isWrite())
            continue;
        QVERIFY2(!reached, qPrintable(QString::number(e.request.address, 16)));
        reached = e.request.address == Block + 0x33;
    }
    QVERIFY(reached);
    QCOMPARE(panel.xBox()->value(), 500);
    QCOMPARE(view.secondItem()->pos().x(), 500.0);
    QVERIFY(clearFaults());
}

void tst_krelay_layout_rig::presetRefusedByTheDevice()
{
    QVERIFY(armFault(R"({"reply":{"ack":4},"select":{"target":"COM7|0","addr":"0x02200044","op":"write"}})") > 0);
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&m_handle);
    const QPointF before = view.secondItem()->pos();
    const int steps = view.scene()->undoStack()->count();
    QSignalSpy reports(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    view.slotCenterLay();
    const ST_OperationRes end = waitForEnd(reports, Tag_SetPIPLayout);
    QVERIFY(!end.m_bSuccess);
    QVERIFY(idle());
    QCOMPARE(view.secondItem()->pos(), before);
    QCOMPARE(view.scene()->undoStack()->count(), steps);
    QVERIFY(clearFaults());
}

void tst_krelay_layout_rig::spliceReachesTheDeviceAtTheNextSend()
{
    // The 4-output processor on COM8: its DVI source joins four inputs.
    DeviceSendCardParas* d = m_map.value(QStringLiteral("COM8")).value(0, nullptr);
    QVERIFY(d && d->getDeviceCapability());
    DeviceCapability* cap = d->getDeviceCapability();
    int source = -1;
    for (auto it = cap->m_videoSourceInputs.cbegin(); it != cap->m_videoSourceInputs.cend(); ++it) {
        if (it.value().number == 4)
            source = it.key();
    }
    QVERIFY(source >= 0);
    QSignalSpy reports(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    QVERIFY(KRelayPanelSupport::requestOperation(d, Tag_RefreshDevice, [d](ST_AdapterSetting& s) { s.m_pDeviceParas = d; }));
    QVERIFY(waitForEnd(reports, Tag_RefreshDevice, 40000).m_bSuccess);
    // Four parts of 1920 x 1080 as the input pane holds them, arranged 2x2 online.
    InputSourceParam* record = d->getInputParas()->sourceRecord(source);
    const QRect part(0, 0, 1920, 1080);
    record->setSpliceBlock(1920, 1080, {part, part, part, part}, {1, 2, 3, 4});
    record->setSplices(3);
    ConfigurationSettingDialog dialog;
    dialog.setInputSourceParas(d->getInputParas(), source, cap, d->getInfoParas());
    dialog.layoutBox()->setCurrentIndex(0); // "2x2"
    QCOMPARE(dialog.layoutBox()->getItemText(0), QStringLiteral("2x2"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Accepting sends nothing: the block goes with the input pane's next send.
    const RigTarget space = RigTarget::deviceSpace(QStringLiteral("COM8"), 0);
    const QByteArray before = peek(m_folder, space, 0x02000178, 47);
    QCOMPARE(before.size(), 47);
    QVERIFY(before.left(4) != words({3840, 2160}));
    reports.clear();
    QVERIFY(KRelayPanelSupport::requestOperation(d, Tag_SetEDID, [source](ST_AdapterSetting& s) {
        s.m_iValue = source;
        s.m_eRollbackType = Rollback_ReadAll;
    }));
    const ST_OperationRes end = waitForEnd(reports, Tag_SetEDID, 40000);
    QVERIFY2(end.m_bSuccess, qPrintable(end.m_strMessage));
    const QByteArray block = peek(m_folder, space, 0x02000178, 47);
    QCOMPARE(block.left(4).toHex(), words({3840, 2160}).toHex());
    const QList<QPoint> places{{0, 0}, {1920, 0}, {0, 1080}, {1920, 1080}};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(block.mid(4 + 10 * i, 10).toHex(), words({places.at(i).x(), places.at(i).y(), 1920, 1080, i + 1}).toHex());
    QCOMPARE(int(quint8(block.at(44))), 0); // the arrangement "2x2"
    // Read back (the send ends with a read of the device): the record equals it.
    QTRY_COMPARE(record->getFirstSpliceValue(), 3840);
    QCOMPARE(record->getSecondSpliceValue(), 2160);
    QCOMPARE(record->getChannelRects(), (QList<QRect>{part, part.translated(1920, 0), part.translated(0, 1080),
                                                       part.translated(1920, 1080)}));
    QCOMPARE(record->getSplices(), 0);
}

void tst_krelay_layout_rig::pictureApplyServerKilled()
{
    // The chain held at its third write, then the server goes away.
    QVERIFY(armFault(R"({"kind":"silence","select":{"target":"COM7|0","addr":"0x02200033","op":"write"}})") > 0);
    BrowseViewPipWidget view(800, 600);
    view.slotCurrentDeviceChange(&m_handle);
    OutPutSecondScreenWidget panel;
    panel.setDeviceParas(device());
    panel.yBox()->setValue(400);
    QVERIFY(clearRequestLog());
    QSignalSpy reports(m_adapter, &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    panel.applyButton()->click();
    // The held write has reached the device: the server goes.
    QVERIFY(QTest::qWaitFor(
        [] {
            for (const RigLogEntry& e : requestsOf(Port))
                if (e.request.isWrite() && e.request.address == Block + 0x33)
                    return true;
            return false;
        },
        30000));
    m_folder.killServers();
    const ST_OperationRes end = waitForEnd(reports, Tag_SetPipParas, 60000);
    QVERIFY(!end.m_bSuccess);
    QCOMPARE(end.m_eTag, Tag_SetPipParas);
    QVERIFY(idle());
    // One result of the Apply (the server's exit is reported apart, as its own).
    int finals = 0;
    for (const QList<QVariant>& r : qAsConst(reports)) {
        const ST_OperationRes res = r.first().value<ST_OperationRes>();
        finals += !res.m_bInProgress && res.m_eTag == Tag_SetPipParas ? 1 : 0;
    }
    QCOMPARE(finals, 1);
    QCOMPARE(panel.yBox()->value(), 400);
    QCOMPARE(view.secondItem()->pos().y(), 400.0);
    QVERIFY(panel.isEnabled());
    // The server back: the next Apply sends the operator's window.
    QVERIFY(m_folder.startServer());
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    m_adapter->reconnectServer();
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    m_adapter->getSendCardAccessor()->setCurrentDevice(device());
    reports.clear();
    panel.applyButton()->click();
    const ST_OperationRes next = waitForEnd(reports, Tag_SetPipParas, 40000);
    QVERIFY2(next.m_bSuccess, qPrintable(next.m_strMessage));
    const QByteArray window = peek(m_folder, RigTarget::deviceSpace(Port, 0), Block + 0x33, 8);
    QCOMPARE(window.mid(6, 2).toHex(), words({400}).toHex());
}

QTEST_MAIN(tst_krelay_layout_rig)
#include "tst_krelay_layout_rig.moc"
