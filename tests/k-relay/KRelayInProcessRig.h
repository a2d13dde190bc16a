#pragma once

// The plug-in's apply road over a rig in this process: the test proxy
// (RigTestProxy) holding the rig, the device accessor on it, the apply
// worker, and the panels' requests routed to that worker. The aggregates of
// the devices the accessor lists, each read once as its selection does. No
// server program is started and no library is loaded by name; the plug-in's
// waits and the link's time-outs are scaled down.
//
//   KRelayInProcess::Road road;
//   QVERIFY2(road.setUp(KRelayInProcess::krelayRig()), qPrintable(road.why()));
//   QVERIFY(road.refresh(road.paras("COM9")));         // as selecting it does
//   BrowsePropertyWidget pane; pane.slotCurrentDeviceChange(road.handle("COM9"));
//   ... the user's edits and Apply ...
//   QVERIFY(road.settle());                             // every queued operation ended
//   road.rig()->peek(...); road.finalReports();

#include "AdapterSettingThread.h"
#include "BrowsePropertyWidget.h"
#include "BrowseViewPipWidget.h"
#include "BrowseViewWidget.h"
#include "DevXmlserialize.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "KRelayGlobals.h"
#include "KRelayPanelSupport.h"
#include "KRelayResultText.h"
#include "KRelayTimeScale.h"
#include "LinkSettings.h"
#include "ModalSeam.h"
#include "Rig.h"
#include "RigTestProxy.h"
#include "ST_OperationRes.h"
#include "SendCardAccessOperation.h"
#include "SendCardforKrelayAccessor.h"
#include "infoParas.h"
#include "outputParas.h"

#include "KvTabWidget.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace KRelayInProcess {

using namespace krelay;

// Runs the event loop until done() or ms have passed. Unlike QTest's wait it
// takes each event as it comes: a chain of requests answered by the proxy's
// thread costs no sleep per step.
template<class Done>
bool waitFor(Done done, int ms, const std::function<void()>& eachPass = {})
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake; // the bound is checked even while nothing arrives
    wake.start(5);
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        if (eachPass)
            eachPass();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// The read-back of an operation waits for the device's picture to settle
// (seconds, scaled): the rig's has settled at once, so the wait is cut short
// as it starts. The time-outs keep their scale.
inline void cutReadBackWaits()
{
    const auto timers
        = SendCardAccessOperation::getInstance()->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    for (QTimer* timer : timers) {
        if (timer->isActive() && timer->interval() > 0)
            timer->start(0);
    }
}

// The video-processor rig as delivered.
inline QByteArray krelayRig()
{
    QFile file(QStringLiteral(KRELAY_SOURCE_DIR "/../../../platform/halvserver/rigs/krelay.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Road : public QObject
{
public:
    using ParasMap = QMap<QString, QMap<int, DeviceSendCardParas*>>;

    Road() = default;
    Road(const Road&) = delete;
    Road& operator=(const Road&) = delete;
    ~Road() override { tearDown(); }

    bool setUp(const QByteArray& rigText)
    {
        if (!m_data.isValid())
            return fail(QStringLiteral("no data folder"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_data.path()));
        qRegisterMetaType<ST_OperationRes>();
        qRegisterMetaType<ST_AdapterSetting>();
        LinkSettings::reset();
        LinkSettings::setTimeoutFloorMs(100);
        LinkSettings::setTimeoutMarginMs(300);
        KRelayTimeScale::setFactor(0.05);
        // The device's settling (splices, pictures) is the rig's: at once.
        KRelayTimeScale::setModelledWaits(false);
        KRelayGlobals::setOnline(true);

        m_loader = std::make_unique<DevXmlserialize>();
        m_loader->loadDevicesFromXML(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Devices"));
        m_capabilities = m_loader->getDeviceCapMap();
        for (DeviceCapability* cap : qAsConst(m_capabilities))
            cap->initDataForVideoSourceInput();
        if (m_capabilities.isEmpty())
            return fail(QStringLiteral("no device descriptions"));

        m_proxy = std::make_unique<RigTestProxy>();
        QString error;
        if (!m_proxy->rig()->load(QJsonDocument::fromJson(rigText).object(), QString(), &error))
            return fail(QStringLiteral("the rig does not load: ") + error);
        m_proxy->rig()->setClockScale(0.05);
        m_proxy->Initalize();
        if (!m_proxy->Register(QString(), nullptr))
            return fail(QStringLiteral("the test proxy does not register"));

        m_accessor = new SendCardforKrelayAccessor(m_proxy.get());
        m_accessor->setCapabilityMap(m_capabilities);
        m_accessor->setParasLookup(
            [this](const QString& port, int device) { return m_map.value(port).value(device, nullptr); });
        connect(m_accessor, &IKrelayAccessor::signal_NotifyCompletedApply, this, &Road::report, Qt::DirectConnection);
        bool connected = false;
        connect(
            m_accessor, &SendCardforKrelayAccessor::sig_completeConnectAllController, this,
            [&connected] { connected = true; }, Qt::DirectConnection);
        m_accessor->connectAllControllers();
        if (!waitFor([&connected] { return connected; }, 30000))
            return fail(QStringLiteral("connecting the controllers never ended"));
        m_accessor->readDeviceBaseInfoList(m_devices);
        if (m_devices.isEmpty())
            return fail(QStringLiteral("the accessor lists no device"));
        for (const DeviceBaseInfo& device : qAsConst(m_devices)) {
            auto* paras = new DeviceSendCardParas(device, false);
            if (DeviceCapability* cap = capabilityOf(device.getDevModelID()))
                paras->setDeviceCapability(cap);
            m_map[device.getCommPortName()].insert(device.getDeviceID(), paras);
            auto handle = std::make_shared<DeviceSendCardAssociateBase>();
            handle->setParas(paras);
            m_handles.insert(paras, handle);
        }

        m_worker = new AdapterSettingThread;
        m_worker->setParas(m_accessor, m_map, m_devices);
        connect(m_worker, &AdapterSettingThread::signal_NotifyCompletedApply, this, &Road::report,
                Qt::DirectConnection);
        // The adapter's step: the next queued setting once one ends.
        connect(
            m_worker, &AdapterSettingThread::sig_compltedExcuteAdapter, this,
            [this] {
                QMetaObject::invokeMethod(
                    this, [this] { m_worker->runAdapterSetting(); }, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
        // A question the panes ask is answered as accepted and kept, never shown.
        m_previousAnswerer = ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
            QStringList texts;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            m_questions << texts.join(QLatin1Char(' '));
            return int(QDialog::Accepted);
        });
        KRelayPanelSupport::setOperationSink([this](const ST_AdapterSetting& s) {
            if (!m_worker->addAdapterSetting(s))
                return false;
            ++m_queued;
            QMetaObject::invokeMethod(
                this, [this] { m_worker->runAdapterSetting(); }, Qt::QueuedConnection);
            return true;
        });
        m_up = true;
        return true;
    }

    void tearDown()
    {
        if (!m_up)
            return;
        m_up = false;
        KRelayPanelSupport::setOperationSink({});
        ModalSeam::setDialogAnswerer(m_previousAnswerer);
        settle(5000);
        delete m_worker;
        m_worker = nullptr;
        SendCardAccessOperation::releaseInstance();
        delete m_accessor;
        m_accessor = nullptr;
        QCoreApplication::sendPostedEvents();
        m_proxy->UnRegister();
        m_proxy->Terminate();
        m_handles.clear();
        for (auto& port : m_map)
            qDeleteAll(port);
        m_map.clear();
        DeviceDataAdapterForKrelay::deleteInstance();
        KRelayTimeScale::setModelledWaits(true);
    }

    QString why() const { return m_why; }
    Rig* rig() const { return m_proxy ? m_proxy->rig() : nullptr; }
    RigTestProxy* proxy() const { return m_proxy.get(); }
    SendCardforKrelayAccessor* accessor() const { return m_accessor; }
    const QList<DeviceBaseInfo>& devices() const { return m_devices; }
    DeviceSendCardParas* paras(const QString& port, int index = 0) const
    {
        return m_map.value(port).value(index, nullptr);
    }
    // The device-change handle the panes are given for an aggregate.
    DeviceSendCardAssociateBase* handle(DeviceSendCardParas* paras) const { return m_handles.value(paras).get(); }
    DeviceSendCardAssociateBase* handle(const QString& port, int index = 0) const { return handle(paras(port, index)); }

    // Waits until every queued setting ended and the link is idle.
    bool settle(int ms = 30000)
    {
        const bool done = waitFor(
            [this] {
                return m_worker && !m_worker->isBusy() && m_worker->queuedCount() == 0
                       && m_proxy->pendingRequestCount() == 0;
            },
            ms, cutReadBackWaits);
        m_proxy->flushWorker();
        QCoreApplication::processEvents();
        return done && !m_worker->isBusy() && m_worker->queuedCount() == 0;
    }

    // The device read into its aggregate, as selecting it in the tree does.
    bool refresh(DeviceSendCardParas* paras)
    {
        if (!paras)
            return false;
        m_accessor->setCurrentDevice(paras);
        m_worker->setCurrentDevice(paras->getDeviceBaseInfo());
        const int before = m_reports.size();
        if (!KRelayPanelSupport::requestOperation(paras, Tag_RefreshDevice,
                                                  [paras](ST_AdapterSetting& s) { s.m_pDeviceParas = paras; }))
            return false;
        if (!settle())
            return false;
        for (int i = before; i < m_reports.size(); ++i) {
            if (m_reports.at(i).m_eTag == Tag_RefreshDevice && !m_reports.at(i).m_bInProgress)
                return m_reports.at(i).m_bSuccess;
        }
        return false;
    }

    // Every report since the last clear.
    const QList<ST_OperationRes>& reports() const { return m_reports; }
    // The ends (no progress), as the status line shows them: "<label>-<result>".
    QStringList finalReports() const
    {
        QStringList out;
        for (const ST_OperationRes& r : m_reports) {
            if (!r.m_bInProgress)
                out << KRelayResultText::label(r.m_eTag)
                           + (r.m_bSuccess ? QStringLiteral("-ok") : QStringLiteral("-failed"));
        }
        return out;
    }
    QList<enum_TagApply> finalTags() const
    {
        QList<enum_TagApply> out;
        for (const ST_OperationRes& r : m_reports) {
            if (!r.m_bInProgress)
                out << r.m_eTag;
        }
        return out;
    }
    void clearReports()
    {
        m_reports.clear();
        m_questions.clear();
    }
    // The texts of the questions asked since the last clear.
    const QStringList& questions() const { return m_questions; }
    int queuedCount() const { return m_queued; }

private:
    // Kept, and passed on as the adapter would: the panes that wait for an
    // operation's end listen to it.
    void report(const ST_OperationRes& r)
    {
        m_reports << r;
        emit DeviceDataAdapterForKrelay::getInstance()->signal_NotifyCompletedApply(r);
    }
    bool fail(const QString& why)
    {
        m_why = why;
        return false;
    }
    DeviceCapability* capabilityOf(int model) const
    {
        DeviceCapability* found = nullptr;
        for (auto it = m_capabilities.constBegin(); it != m_capabilities.constEnd(); ++it) {
            if (it.value() && it.key().second == model)
                found = it.value(); // the highest version wins
        }
        return found;
    }

    QTemporaryDir m_data;
    std::unique_ptr<DevXmlserialize> m_loader;
    QMap<QPair<double, int>, DeviceCapability*> m_capabilities;
    std::unique_ptr<RigTestProxy> m_proxy;
    SendCardforKrelayAccessor* m_accessor = nullptr;
    AdapterSettingThread* m_worker = nullptr;
    QList<DeviceBaseInfo> m_devices;
    ParasMap m_map;
    QMap<DeviceSendCardParas*, std::shared_ptr<DeviceSendCardAssociateBase>> m_handles;
    QList<ST_OperationRes> m_reports;
    QStringList m_questions;
    ModalSeam::DialogAnswerer m_previousAnswerer;
    QString m_why;
    int m_queued = 0;
    bool m_up = false;
};

// The middle and the right of the plug-in window: the layout view (its PIP
// page) beside the property pane, coupled as the main browse widget couples
// them; a device is chosen as the device tree announces it.
class Window : public QWidget
{
public:
    Window()
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view = new BrowseViewWidget(this), 1);
        layout->addWidget(m_pane = new BrowsePropertyWidget(this));
        QObject::connect(m_view, &BrowseViewWidget::sigShowPutOutProperty, m_pane,
                         &BrowsePropertyWidget::slot_SetShowPutOutPropertyTab);
        QObject::connect(m_pane, &BrowsePropertyWidget::sig_SetShowPipViewTab, m_view,
                         &BrowseViewWidget::slot_SetShowPipTab);
        resize(1400, 900);
    }

    // Shown and active, so that the boxes take the keyboard as they do for a user.
    bool open()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }
    void choose(DeviceSendCardAssociateBase* handle)
    {
        emit m_pane->sigCurrentDeviceChange(handle);
        emit m_view->sigCurrentDeviceChange(handle);
    }
    // The tab of the page, as its caption is clicked; false when the model has none.
    bool showTab(BrowsePropertyWidget::Page page)
    {
        KvTabWidget* tabs = m_pane->tabWidget();
        for (int i = 0; i < tabs->count(); ++i) {
            if (m_pane->pageAt(i) == page) {
                tabs->setCurrentIndex(i);
                return true;
            }
        }
        return false;
    }

    BrowsePropertyWidget* pane() const { return m_pane; }
    BrowseViewWidget* view() const { return m_view; }
    BrowseViewPipWidget* canvas() const { return m_view->pipPage(); }

private:
    BrowseViewWidget* m_view = nullptr;
    BrowsePropertyWidget* m_pane = nullptr;
};

// What a user does with a box: click into it, select what it shows, type,
// and end the entry (Return, or Tab to the next box).
inline void typeInto(QAbstractSpinBox* box, const QString& text, Qt::Key end = Qt::Key_Return)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    if (!box->hasFocus())
        box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, end);
}

} // namespace KRelayInProcess
