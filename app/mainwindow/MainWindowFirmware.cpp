// The window's side of the receiving-card firmware actions: the
// information frame's buttons, the slots that hand over to the
// FirmwareJob, and the wait dialog's progress lines.

#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetPropertyFrame.h"
#include "Dialog_Processing.h"
#include "NCDefine.h"

// Connects the buttons of the information frame to the window's slots, which pass the work to the
// one FirmwareJob held in d. Requests go from frame to slot to job; results and progress come back
// through further slots that hand their arguments to the same job unchanged. No firmware state is
// kept in the slots themselves. showProgressText() makes the wait dialog on demand and reuses it.
// The property pane must exist before the buttons are connected.
void MainWindowPrivate::initFirmwareActions()
{
    // Done before the early return, so the types are registered even without an information frame.
    // Qt needs custom argument types registered before it can queue a signal that carries them.
    Kv::NCDEFINE::registerMetaTypes();
    CabinetAdvanceInfoFrame* frame
        = m_pCabinetPropertyFrame ? m_pCabinetPropertyFrame->getCabinetAdvanceInfoFrame() : nullptr;
    // Without the pane or its frame no button is connected, and the slots can then be reached only
    // by direct calls.
    if (!frame)
        return;
    checkConnection(QObject::connect(frame, &CabinetAdvanceInfoFrame::signal_readFirmWareInfo, q,
                                     &MainWindow::slot_readFirmwareInfo),
                    "advanceInfo.signal_readFirmWareInfo");
    checkConnection(QObject::connect(frame, &CabinetAdvanceInfoFrame::signal_readScannerFirmware, q,
                                     &MainWindow::slot_readScannerFirmware),
                    "advanceInfo.signal_readScannerFirmware");
    checkConnection(
        QObject::connect(frame, &CabinetAdvanceInfoFrame::signal_readFlashInfo, q, &MainWindow::slot_readFlashInfo),
        "advanceInfo.signal_readFlashInfo");
    checkConnection(QObject::connect(frame, &CabinetAdvanceInfoFrame::signal_writeScannerFirmware, q,
                                     &MainWindow::slot_sendScannerFirmware),
                    "advanceInfo.signal_writeScannerFirmware");
}

void MainWindow::showProgressText(const QString& text)
{
    // Made at the first progress line and kept for later ones, so cancelClicked is connected once.
    if (!d->m_pProcessingDialog) {
        d->m_pProcessingDialog = new Dialog_Processing(this);
        d->checkConnection(connect(d->m_pProcessingDialog, &Dialog_Processing::cancelClicked, this,
                                   &MainWindow::on_closedDialogprocess),
                           "processingDialog.cancelClicked");
    }
    // The progress lines are long: the dialog widens to them, and stays
    // centred over the window rather than where a frameless window starts.
    Dialog_Processing* dialog = d->m_pProcessingDialog;
    dialog->setTextLabelValue(text, false);
    // The text must be set first, because it can change the size read here. With the window
    // centred on (960, 540) and a dialog of 400 by 200, the corner goes to (760, 440).
    dialog->move(frameGeometry().center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    if (!dialog->isVisible())
        dialog->show();
}

void MainWindow::slot_readFirmwareInfo()
{
    d->m_firmwareJob.readVersions();
}

void MainWindow::slot_readScannerFirmware()
{
    d->m_firmwareJob.readProgram();
}

void MainWindow::slot_readFlashInfo()
{
    d->m_firmwareJob.readSerial();
}

void MainWindow::slot_sendScannerFirmware()
{
    d->m_firmwareJob.upgradeSelection();
}

void MainWindow::readScannerFirmware(CabinetInfo* cabinet)
{
    // Works on the cabinet the caller names, whereas slot_readScannerFirmware() takes no argument
    // and leaves the choice to the job.
    d->m_firmwareJob.readScannerFirmware(cabinet);
}

void MainWindow::upgradeScannerFirmware(QList<CabinetInfo*> cabinets)
{
    // The explicit counterpart of slot_sendScannerFirmware(), which upgrades the selection instead
    // of a given list.
    d->m_firmwareJob.upgradeScannerFirmware(cabinets);
}

void MainWindow::slot_completeReadProgramInfo(bool ok, CabinetInfo* cabinet, QString version, QString remark)
{
    // The arguments are passed on unchecked, also when ok is false; dealing with a failed read is
    // the job's part.
    d->m_firmwareJob.completeReadProgramInfo(ok, cabinet, version, remark);
}

void MainWindow::slot_completedReadScannerSerialNumber(bool ok, int serial, CabinetInfo* cabinet)
{
    d->m_firmwareJob.completedReadSerialNumber(ok, serial, cabinet);
}

void MainWindow::slot_completedReadScannerSmartLedNumber(bool ok, int rows, int columns)
{
    d->m_firmwareJob.completedReadSmartLedNumber(ok, rows, columns);
}

void MainWindow::slot_completedReadScannerSmartLedSerialNumber(bool ok, QMap<int, QString> serials)
{
    d->m_firmwareJob.completedReadSmartLedSerialNumber(ok, serials);
}

void MainWindow::slot_readScannerFirmwareComplete(bool ok, Kv::NCDEFINE::en_Read_Dev_Type type)
{
    d->m_firmwareJob.readScannerFirmwareComplete(ok, type);
}

void MainWindow::slot_readScannerFirmwareProcess(Kv::NCDEFINE::st_updataProcess process)
{
    d->m_firmwareJob.readScannerFirmwareProcess(process);
}

void MainWindow::slot_upgradeScannerFirmwareComplete(bool ok)
{
    d->m_firmwareJob.upgradeScannerFirmwareComplete(ok);
}

void MainWindow::slot_upgradeScannerFirmwareProcess(Kv::NCDEFINE::st_updataProcess process)
{
    d->m_firmwareJob.upgradeScannerFirmwareProcess(process);
}

FirmwareJob* MainWindow::firmwareJob() const
{
    // Points to a member of d, so the caller must not delete it or keep it longer than the window
    // lives.
    return &d->m_firmwareJob;
}
