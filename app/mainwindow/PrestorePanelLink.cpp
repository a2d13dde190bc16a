#include "PrestorePanelLink.h"

#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "BackupRecords.h"
#include "DeviceDataAdapter.h"
#include "Dialog_Processing.h"
#include "ExportModels.h"
#include "KvTabWidget.h"
#include "Ui_MainWindow.h"
#include "prestore/PrestorePicDataWidget.h"
#include "prestore/PrestorePictureSettingFrame.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QTabBar>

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

PrestorePictureSettingFrame* PrestorePanelLink::create(MainWindow& window, MainWindowPrivate& d)
{
    if (d.m_pPrestorePictureFrame)
        return d.m_pPrestorePictureFrame;
    auto* panel = new PrestorePictureSettingFrame(d.m_pAdvanceScrollArea);
    d.m_pPrestorePictureFrame = panel;
    panel->setObjectName(QStringLiteral("PrestorePictureSettingFrame"));
    panel->setFixedSize(d.m_pUi->frame_rightTable->maximumWidth(), d.m_prestorePictureFrameHeight);
    panel->setWaitDialog(std::make_unique<ProcessingWait>(panel));
    // The road asks the link for its proxy at every task: a reconnect may replace it.
    panel->hardwareRoad()->setServerProxyProvider(
        [] { return DeviceDataAdapter::getInstance()->serverProxy(); });
    panel->connectSignals();
    MainWindow* w = &window;
    ExportModels* models = d.m_exportModels.get();
    d.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_isShowPrestorePictureFrame, w,
                                       &MainWindow::slot_resetPrePicFrameHeight),
                      "signal_isShowPrestorePictureFrame");
    d.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_prestorePic, w,
                                       &MainWindow::slot_prestorePic),
                      "signal_prestorePic");
    // Each answer is handed over before the panel's emit returns.
    d.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getPortInfoModel, w,
                                       [w, models, panel] {
                                           w->slot_getPortInfoModel();
                                           panel->setPortInfoModel(models->portInfoModel());
                                       }),
                      "signal_getPortInfoModel");
    d.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getDeviceInfoModel, w,
                                       [w, models, panel] {
                                           w->slot_getDeviceInfoModel();
                                           panel->setDeviceInfoModel(models->deviceInfoModel());
                                       }),
                      "signal_getDeviceInfoModel");
    d.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getCommPortInfoModel, w,
                                       [w, models, panel] {
                                           w->slot_getCommPortInfoModel();
                                           panel->setCommPortInfoModel(models->commPortInfoModel());
                                       }),
                      "signal_getCommPortInfoModel");
    d.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getMaxScanCardAreaValue, w,
                                       [w, models, panel] {
                                           w->slot_getMaxScanCardAreaValue();
                                           panel->setMaxScanCardAreaValue(models->maxScanCardAreaValue());
                                       }),
                      "signal_getMaxScanCardAreaValue");
    d.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getScreenDataModel, w,
                                       [w, models, panel] {
                                           w->slot_getScreenDataModel();
                                           panel->setScreenDataModel(models->screenDataModel());
                                       }),
                      "signal_getScreenDataModel");
    MainWindowPrivate* shared = &d;
    d.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_monitorPause, w,
                                       [shared](bool hold) {
                                           if (hold)
                                               shared->m_monitorPause.hold(MonitorServerPause::Holder::Prestore);
                                           else
                                               shared->m_monitorPause.release(MonitorServerPause::Holder::Prestore);
                                       }),
                      "signal_monitorPause");
    distributeBackupRecords(d);
    return panel;
}

void PrestorePanelLink::distributeBackupRecords(MainWindowPrivate& d)
{
    // The records come after the panel while the window is being built.
    if (d.m_pPrestorePictureFrame && d.m_pBackup)
        d.m_pPrestorePictureFrame->setBackupRecords(d.m_pBackup->allRecords());
}

bool PrestorePanelLink::keyPressed(MainWindowPrivate& d, QKeyEvent* event)
{
    PrestorePictureSettingFrame* panel = d.m_pPrestorePictureFrame;
    if (!panel || event->modifiers() != Qt::ShiftModifier || !d.m_pRightTabWidget ||
        d.m_pRightTabWidget->count() <= 1 || d.m_pRightTabWidget->currentWidget() != d.m_pAdvanceScrollArea)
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

void PrestorePanelLink::closeDown(MainWindowPrivate& d)
{
    if (!d.m_pPrestorePictureFrame)
        return;
    d.m_pPrestorePictureFrame->setPreviewEnabled(false);
    d.m_pPrestorePictureFrame->getPreviewWidget()->close();
    d.m_monitorPause.release(MonitorServerPause::Holder::Prestore);
}

void PrestorePanelLink::updateLanguage(MainWindowPrivate& d)
{
    if (d.m_pPrestorePictureFrame)
        d.m_pPrestorePictureFrame->updateLanguage();
}
