#include "PrestorePanelLink.h"

#include "MainWindow.h"

#include "BackupRecords.h"
#include "DeviceDataAdapter.h"
#include "Dialog_Processing.h"
#include "ExportModels.h"
#include "JobHost.h"
#include "MonitorServerPause.h"
#include "prestore/PrestorePicDataWidget.h"
#include "prestore/PrestorePictureSettingFrame.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QSize>

#include <utility>

namespace {

// The window's wait dialog for the panel's hardware work.
class ProcessingWait : public PrestoreWaitDialog
{
public:
    explicit ProcessingWait(QWidget* parent) : m_dialog(new Dialog_Processing(parent)) {}
    void showWait(const QString& text) override
    {
        m_dialog->setTextLabelValue(text, false);
        m_dialog->show();
    }
    void hideWait() override { m_dialog->hide(); }
    bool isWaitShown() const override { return m_dialog->isVisible(); }

private:
    Dialog_Processing* m_dialog;
};

} // namespace

PrestorePanelLink::PrestorePanelLink(JobHost& host, ExportModels& models, Panes panes)
    : m_host(host)
    , m_models(models)
    , m_panes(std::move(panes))
{
}

PrestorePictureSettingFrame* PrestorePanelLink::create(MainWindow& window)
{
    if (m_panel)
        return m_panel;
    auto* panel = new PrestorePictureSettingFrame(m_panes.advancedPage());
    m_panel = panel;
    panel->setObjectName(QStringLiteral("PrestorePictureSettingFrame"));
    panel->setFixedSize(m_panes.panelSize());
    panel->reflow();
    panel->setWaitDialog(std::make_unique<ProcessingWait>(panel));
    // The road asks the link for its proxy at every task: a reconnect may replace it.
    panel->hardwareRoad()->setServerProxyProvider(
        [] { return DeviceDataAdapter::getInstance()->serverProxy(); });
    panel->connectSignals();
    MainWindow* w = &window;
    ExportModels* models = &m_models;
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_isShowPrestorePictureFrame, w,
                                            &MainWindow::slot_resetPrePicFrameHeight),
                           "signal_isShowPrestorePictureFrame");
    m_host.checkConnection(
        QObject::connect(panel, &PrestorePictureSettingFrame::signal_prestorePic, w, &MainWindow::slot_prestorePic),
        "signal_prestorePic");
    // Each answer is handed over before the panel's emit returns.
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getPortInfoModel, w,
                                            [w, models, panel] {
                                                w->slot_getPortInfoModel();
                                                panel->setPortInfoModel(models->portInfoModel());
                                            }),
                           "signal_getPortInfoModel");
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getDeviceInfoModel, w,
                                            [w, models, panel] {
                                                w->slot_getDeviceInfoModel();
                                                panel->setDeviceInfoModel(models->deviceInfoModel());
                                            }),
                           "signal_getDeviceInfoModel");
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getCommPortInfoModel, w,
                                            [w, models, panel] {
                                                w->slot_getCommPortInfoModel();
                                                panel->setCommPortInfoModel(models->commPortInfoModel());
                                            }),
                           "signal_getCommPortInfoModel");
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getMaxScanCardAreaValue, w,
                                            [w, models, panel] {
                                                w->slot_getMaxScanCardAreaValue();
                                                panel->setMaxScanCardAreaValue(models->maxScanCardAreaValue());
                                            }),
                           "signal_getMaxScanCardAreaValue");
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getScreenDataModel, w,
                                            [w, models, panel] {
                                                w->slot_getScreenDataModel();
                                                panel->setScreenDataModel(models->screenDataModel());
                                            }),
                           "signal_getScreenDataModel");
    JobHost* host = &m_host;
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_monitorPause, w,
                                            [host](bool hold) {
                                                if (hold)
                                                    host->monitorPause().hold(MonitorServerPause::Holder::Prestore);
                                                else
                                                    host->monitorPause().release(MonitorServerPause::Holder::Prestore);
                                            }),
                           "signal_monitorPause");
    distributeBackupRecords();
    return panel;
}

void PrestorePanelLink::distributeBackupRecords()
{
    // The records come after the panel while the window is being built.
    const BackupRecords* records = m_panes.backupRecords();
    if (m_panel && records)
        m_panel->setBackupRecords(records->allRecords());
}

bool PrestorePanelLink::keyPressed(QKeyEvent* event)
{
    PrestorePictureSettingFrame* panel = m_panel;
    if (!panel || event->modifiers() != Qt::ShiftModifier || !m_panes.advancedPageShown())
        return false;
    PrestorePicDataWidget* window = panel->getPreviewWidget();
    if (event->key() == Qt::Key_F1) {
        window->setHintVisible(!window->isHintVisible());
        return true;
    }
    if (event->key() == Qt::Key_H) {
        if (panel->checkScreenDataOrHide())
            panel->showDataWidget(!window->isDataWidgetShown(), false);
        return true;
    }
    return false;
}

void PrestorePanelLink::closeDown()
{
    if (!m_panel)
        return;
    m_panel->setPreviewEnabled(false);
    m_panel->getPreviewWidget()->close();
    m_host.monitorPause().release(MonitorServerPause::Holder::Prestore);
}

void PrestorePanelLink::updateLanguage()
{
    if (m_panel)
        m_panel->updateLanguage();
}
