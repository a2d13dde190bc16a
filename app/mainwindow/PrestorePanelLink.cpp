/*
 * Creates the pre-stored picture panel on first demand and connects its signals to the window's
 * job host and export models. The panel asks by emitting a signal; a lambda runs the matching slot
 * of the models and passes the result straight back through a setter. Pause requests go to the
 * host's monitor pause under one holder, which is released again at closing. Before the panel
 * exists, key handling, closing, the language update and the handing over of records do nothing.
 */
#include "PrestorePanelLink.h"

#include "BackupRecords.h"
#include "DeviceDataAdapter.h"
#include "Dialog_Processing.h"
#include "ExportModels.h"
#include "JobHost.h"
#include "MonitorServerPause.h"
#include "prestore/PrestorePicDataWidget.h"
#include "prestore/PrestorePictureSettingFrame.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QSize>

#include <utility>

namespace {

// The window's wait dialog for the panel's hardware work.
class ProcessingWait : public PrestoreWaitDialog
{
public:
    // The panel is passed in as the dialog's parent, and the panel in turn receives this object as
    // a unique_ptr in create(). No destructor here deletes the dialog.
    explicit ProcessingWait(QWidget* parent) : m_dialog(new Dialog_Processing(parent)) {}
    void showWait(const QString& text) override
    {
        // The text is set before the dialog is shown, so it does not appear with the text of the
        // wait before.
        m_dialog->setTextLabelValue(text, false);
        m_dialog->show();
    }
    void hideWait() override { m_dialog->hide(); }
    bool isWaitShown() const override { return m_dialog->isVisible(); }

private:
    Dialog_Processing* m_dialog;
};

} // namespace

// Host and models are kept by reference and must outlive this link. They must outlive the panel
// too, because the lambdas made in create() hold bare pointers to both.
PrestorePanelLink::PrestorePanelLink(JobHost& host, ExportModels& models, Panes panes)
    : m_host(host)
    , m_models(models)
    , m_panes(std::move(panes))
{
}

// Later calls return the same panel without connecting anything a second time; double connections
// would run each answer twice. The panel gets the Advanced page as its parent, and this class
// never deletes it.
PrestorePictureSettingFrame* PrestorePanelLink::create()
{
    if (m_panel)
        return m_panel;
    auto* panel = new PrestorePictureSettingFrame(m_panes.advancedPage());
    // The member is set before the wiring because distributeBackupRecords() at the end of this
    // method tests it.
    m_panel = panel;
    panel->setObjectName(QStringLiteral("PrestorePictureSettingFrame"));
    panel->setFixedSize(m_panes.panelSize());
    panel->reflow();
    panel->setWaitDialog(std::make_unique<ProcessingWait>(panel));
    // The road asks the link for its proxy at every task: a reconnect may replace it.
    panel->hardwareRoad()->setServerProxyProvider(
        [] { return DeviceDataAdapter::getInstance()->serverProxy(); });
    panel->connectSignals();
    // Plain locals are captured instead of this, so no connection depends on the link's own
    // lifetime. The panel is both sender and context object: the connections end with it, and a
    // signal emitted in its thread is answered by a direct call.
    ExportModels* models = &m_models;
    JobHost* host = &m_host;
    const std::function<void(bool)> showPictureFrame = m_panes.showPictureFrame;
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_isShowPrestorePictureFrame,
                                            panel, [showPictureFrame](bool show) { showPictureFrame(show); }),
                           "signal_isShowPrestorePictureFrame");
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_prestorePic, panel,
                                            [host](const QString& text, bool error) { host->showStatus(text, error); }),
                           "signal_prestorePic");
    // Each answer is handed over before the panel's emit returns.
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getPortInfoModel, panel,
                                            [models, panel] {
                                                // The slot runs before the model is read, so the
                                                // panel gets what the models hold after this request
                                                // and not the state of an earlier one. The other
                                                // requests below keep the same order.
                                                models->slot_getPortInfoModel();
                                                panel->setPortInfoModel(models->portInfoModel());
                                            }),
                           "signal_getPortInfoModel");
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getDeviceInfoModel, panel,
                                            [models, panel] {
                                                models->slot_getDeviceInfoModel();
                                                panel->setDeviceInfoModel(models->deviceInfoModel());
                                            }),
                           "signal_getDeviceInfoModel");
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getCommPortInfoModel, panel,
                                            [models, panel] {
                                                models->slot_getCommPortInfoModel();
                                                panel->setCommPortInfoModel(models->commPortInfoModel());
                                            }),
                           "signal_getCommPortInfoModel");
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getMaxScanCardAreaValue, panel,
                                            [models, panel] {
                                                models->slot_getMaxScanCardAreaValue();
                                                panel->setMaxScanCardAreaValue(models->maxScanCardAreaValue());
                                            }),
                           "signal_getMaxScanCardAreaValue");
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getScreenDataModel, panel,
                                            [models, panel] {
                                                models->slot_getScreenDataModel();
                                                panel->setScreenDataModel(models->screenDataModel());
                                            }),
                           "signal_getScreenDataModel");
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_getOffScreenCardCount, panel,
                                            [models, panel] {
                                                models->slot_getOffScreenCardCount();
                                                panel->setOffScreenCardCount(models->offScreenCardCount());
                                            }),
                           "signal_getOffScreenCardCount");
    m_host.checkConnection(QObject::connect(panel, &PrestorePictureSettingFrame::signal_monitorPause, panel,
                                            [host](bool hold) {
                                                // The signal carries both directions: true takes the
                                                // hold, false gives it back. Both name the same
                                                // holder as closeDown(), which ends a hold still
                                                // open when the window closes.
                                                if (hold)
                                                    host->monitorPause().hold(MonitorServerPause::Holder::Prestore);
                                                else
                                                    host->monitorPause().release(MonitorServerPause::Holder::Prestore);
                                            }),
                           "signal_monitorPause");
    // If the records were there before the panel, this is the moment they reach it. In the other
    // order they arrive by a later call of the same method.
    distributeBackupRecords();
    return panel;
}

void PrestorePanelLink::distributeBackupRecords()
{
    // The records come after the panel while the window is being built.
    const BackupRecords* records = m_panes.backupRecords();
    // Both sides must exist. With either one missing the call does nothing and may simply be
    // repeated later; each successful call hands over the records as they are then.
    if (m_panel && records)
        m_panel->setBackupRecords(records->allRecords());
}

// Returns true only for a key handled here, so the caller can pass on the rest. The modifiers are
// compared for equality, not tested for a bit: Ctrl+Shift+F1 is not taken.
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
        // The data widget is toggled only if the panel's check agrees. The key counts as taken
        // either way, so a refused Shift+H does not go on to another handler.
        if (panel->checkScreenDataOrHide())
            panel->showDataWidget(!window->isDataWidgetShown(), false);
        return true;
    }
    return false;
}

// The preview is switched off before its window is closed, and the pause is released last. The
// panel itself stays, and so does the pointer to it. Without a panel nothing was held through this
// link, so there is nothing to undo.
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
