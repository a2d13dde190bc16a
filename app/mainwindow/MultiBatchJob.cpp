#include "MultiBatchJob.h"

#include "DeviceToolWidget.h"
#include "JobHost.h"
#include "MultiBatchAdjustDialog.h"
#include "MultiBatchAdjustMainWidget.h"
#include "ScreenSendJob.h"

#include "CabinetInfo.h"
#include "CardAnswerCheck.h"
#include "CardName.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "ModalSeam.h"
#include "ScreenDataInEditZone.h"
#include "ScreenFit.h"
#include "SignalWait.h"

#include <QCoreApplication>

#include <utility>

namespace {

// A copy of the screens whose device points are keyed by the copies' own
// device records, so nothing of it refers to the records it came from.
QList<ScreenDataInEditZone*> ownedCopy(const QList<ScreenDataInEditZone*>& screens)
{
    QList<ScreenDataInEditZone*> out;
    for (const ScreenDataInEditZone* screen : screens) {
        auto* copy = new ScreenDataInEditZone;
        copy->uuid = screen->uuid;
        for (const CabinetInfo* cabinet : screen->cabinets)
            copy->cabinets << new CabinetInfo(*cabinet);
        for (auto it = screen->devicePoints.cbegin(); it != screen->devicePoints.cend(); ++it) {
            if (!it.key())
                continue;
            for (CabinetInfo* cabinet : qAsConst(copy->cabinets)) {
                DeviceBaseInfo* device = cabinet->getDeviceInfo();
                if (device && *device == *it.key()) {
                    copy->devicePoints.insert(device, it.value());
                    break;
                }
            }
        }
        out << copy;
    }
    return out;
}

} // namespace

MultiBatchJob::MultiBatchJob(QWidget* window, JobHost& host, const ScreenSendJob& sendJob,
                             std::function<int()> onlineDeviceCount)
    : QObject(window)
    , m_mainWindow(*window)
    , m_host(host)
    , m_sendJob(sendJob)
    , m_onlineDeviceCount(std::move(onlineDeviceCount))
{
    // Connected before any correction window exists, so it runs before the
    // window's own close on the quit.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_quitting = true; });
}

MultiBatchJob::~MultiBatchJob()
{
    delete m_window.data();
    delete m_dialog;
    freeRunScreens();
}

QStringList MultiBatchJob::runCards() const
{
    QStringList names;
    for (const ScreenDataInEditZone* screen : m_runScreens)
        appendCardNames(names, screen->cabinets);
    return names;
}

void MultiBatchJob::freeRunScreens()
{
    for (ScreenDataInEditZone* screen : qAsConst(m_runScreens)) {
        qDeleteAll(screen->cabinets);
        delete screen;
    }
    m_runScreens.clear();
}

void MultiBatchJob::connectActions(DeviceToolWidget* tools)
{
    m_dialog = new MultiBatchAdjustDialog(&m_mainWindow);
    m_host.checkConnection(connect(m_dialog, &MultiBatchAdjustDialog::signal_multiBatchAdjustClicked, this,
                                   &MultiBatchJob::slot_multiBatchAdjustClicked),
                           "multiBatchDialog.multiBatchAdjustClicked");
    m_host.checkConnection(connect(m_dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing, this,
                                   &MultiBatchJob::slot_exitCorrectionProcessing),
                           "multiBatchDialog.exitCorrectionProcessing");
    m_host.checkConnection(connect(tools, &DeviceToolWidget::signal_multiBatchAdjustClicked, this,
                                   &MultiBatchJob::slot_multiBatchAdjustBtnClicked),
                           "deviceToolWidget.multiBatchAdjustClicked");
}

void MultiBatchJob::retranslateUi()
{
    if (m_dialog)
        m_dialog->retranslateUi();
    if (m_window)
        m_window->retranslateUi();
}

MultiBatchJob::Refusal MultiBatchJob::refusalFor(int onlineDevices, const QList<ScreenDataInEditZone*>* screens)
{
    if (onlineDevices <= 0)
        return Refusal::NoOnlineDevice;
    if (!screens || screens->isEmpty())
        return Refusal::NoHardwareScreens;
    if (screens->size() == 1 && (!screens->first() || screens->first()->cabinets.isEmpty()))
        return Refusal::NoCabinets;
    return Refusal::None;
}

QString MultiBatchJob::refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::NoOnlineDevice:
        return QCoreApplication::translate("MainWindow", "无在线设备.");
    case Refusal::NoHardwareScreens:
        return QCoreApplication::translate("MainWindow", "当前未获取到硬件中的配屏数据，请配屏或执行重连操作.");
    case Refusal::NoCabinets:
        return QCoreApplication::translate("MainWindow", "当前无显示屏可配置，请配置显示屏.");
    case Refusal::None:
        break;
    }
    return QString();
}

MultiBatchJob::Refusal MultiBatchJob::checkHardwareScreens()
{
    const Refusal refusal = refusalFor(m_onlineDeviceCount ? m_onlineDeviceCount() : 0, m_sendJob.sentScreenData());
    if (refusal != Refusal::None)
        CustomMegBox::informationMessageBox(
            &m_mainWindow, QCoreApplication::translate("MainWindow", "提示"), refusalText(refusal),
            refusal == Refusal::NoOnlineDevice ? QCoreApplication::translate("MainWindow", "确定")
                                               : QCoreApplication::translate("MainWindow", "关闭"));
    return refusal;
}

void MultiBatchJob::slot_multiBatchAdjustBtnClicked()
{
    if (checkHardwareScreens() != Refusal::None)
        return;
    // A window still open on the old copy goes with it.
    if (m_window) {
        delete m_window.data();
        m_window = nullptr;
    }
    if (!m_dialog->holdsCapture()) {
        freeRunScreens();
        m_runScreens = ownedCopy(*m_sendJob.sentScreenData());
    }
    m_dialog->setScreenCabinets(&m_runScreens);
    ModalSeam::exec(m_dialog);
}

void MultiBatchJob::slot_multiBatchAdjustClicked(int mode)
{
    delete m_window.data();
    m_window = new MultiBatchAdjustMainWidget(nullptr);
    m_host.checkConnection(connect(m_window, &MultiBatchAdjustMainWidget::signal_multiBatchAdjustMainWidgetClosed, this,
                                   &MultiBatchJob::slot_multiBatchAdjustMainWidgetClosed),
                           "multiBatchWindow.closed");
    m_window->loadScreens(&m_runScreens);
    // Whole on the screen, where it opens without a window of its own below.
    ScreenFit::centreOnOwner(m_window);
    m_window->show();
    m_window->setAdjustMode(mode == 0);
    m_mainWindow.hide();
}

void MultiBatchJob::slot_multiBatchAdjustMainWidgetClosed()
{
    if (m_quitting) {
        // The program ends after this: the cards get their settings back
        // first (bounded), without a message or the main window.
        SignalWait::waitFor(
            m_dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing, QuitRestoreWaitMs,
            [this] {
                disconnect(m_dialog, &MultiBatchAdjustDialog::signal_exitCorrectionProcessing, this,
                           &MultiBatchJob::slot_exitCorrectionProcessing);
                m_dialog->exitCorrectionPreprocessing();
                return true;
            },
            [](bool ok) {
                if (!ok)
                    qWarning("multi-batch: the cards' settings could not all be given back at the quit");
            });
        return;
    }
    m_dialog->exitCorrectionPreprocessing();
    if (m_window)
        m_window->hide();
    m_mainWindow.show();
}

void MultiBatchJob::serverConnectionChanged(bool connected)
{
    if (!m_dialog)
        return;
    if (!connected) {
        m_owed = m_owed || m_dialog->holdsCapture();
        return;
    }
    if (!m_owed)
        return;
    // After the reconnection's own handling, which emitted this.
    QTimer::singleShot(0, this, [this] {
        if (!m_owed || !m_dialog || m_givingBackAfterLoss)
            return;
        // Still in use: its own close gives the settings back.
        if (m_window && m_window->isVisible())
            return;
        m_owed = false;
        if (!m_dialog->holdsCapture())
            return;
        m_givingBackAfterLoss = true;
        m_dialog->exitCorrectionPreprocessing();
    });
}

void MultiBatchJob::slot_exitCorrectionProcessing(bool ok)
{
    if (m_givingBackAfterLoss) {
        // The main window stays where the server's death left it.
        m_givingBackAfterLoss = false;
        if (!ok) {
            const QStringList cards = runCards();
            CustomMegBox::informationMessageBox(
                &m_mainWindow, QCoreApplication::translate("MainWindow", "提示"),
                QCoreApplication::translate("MainWindow",
                                            "通讯服务恢复后，多批次校正未能恢复%1张接收卡的原设置，它们仍为校正时的设置"
                                            "（Gamma 1.0、亮度 FF、HD 05、校正关闭）：%2")
                    .arg(cards.size())
                    .arg(CardAnswerCheck::namesText(cards)),
                QCoreApplication::translate("MainWindow", "确定"));
        }
        return;
    }
    if (!ok)
        CustomMegBox::informationMessageBox(&m_mainWindow, QCoreApplication::translate("MainWindow", "Tips"),
                                            QCoreApplication::translate("MainWindow", "Restore failure!"),
                                            QCoreApplication::translate("MainWindow", "OK"));
    if (m_window)
        m_window->hide();
    m_mainWindow.show();
}
