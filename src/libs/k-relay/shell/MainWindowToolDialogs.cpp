// The tool bar's dialogs: each opener builds its dialog over the window,
// hands it the current device and runs it through the modal seam; the Fn
// key and input backup dialogs live as long as the window (the backup one
// from its first opening on).

#include "MainWindow.h"

#include "BrowseBackupWidget.h"
#include "BrowseFirmwareWidget.h"
#include "BrowseFnKeysWidget.h"
#include "BrowseMirrorFlipWidget.h"
#include "BrowseRestoreWidget.h"
#include "BrowseSourceWidget.h"
#include "BrowseTestWidget.h"
#include "BrowseThresholdWidget.h"
#include "CustomMegBox.h"
#include "DeviceCapability.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "MainBrowseWidget.h"
#include "MainToolBar.h"
#include "ModalSeam.h"
#include "inputProperty.h"

namespace krelay {

// Wires the tool bar's signals to the slots that open the dialogs. The tool bar and browse widget
// have to exist before this runs, because connect() fails on a null sender and the buttons would
// then do nothing.
void MainWindow::setupToolDialogs()
{
    connect(m_pToolBar, &MainToolBar::signal_firmWareUpdate, this, &MainWindow::slot_firmWareUpdate);
    connect(m_pToolBar, &MainToolBar::signal_selfTest, this, &MainWindow::slot_test);
    connect(m_pToolBar, &MainToolBar::signal_monitorThreshold, this, &MainWindow::slot_monitorThreshold);
    connect(m_pToolBar, &MainToolBar::signal_mirrorFlip, this, &MainWindow::slot_mirrorFlip);
    connect(m_pToolBar, &MainToolBar::signal_backup, this, &MainWindow::slot_backup);
    connect(m_pToolBar, &MainToolBar::signal_restore, this, &MainWindow::slot_restore);
    connect(m_pToolBar, &MainToolBar::signal_fnConfiguration, this, &MainWindow::slot_fnConfiguration);
    connect(m_pToolBar, &MainToolBar::signal_inputHotBackUp, this, &MainWindow::slot_inputHotBackUp);
    // The browse widget's test request shares slot_test with the tool bar button, so a change to
    // that slot affects both ways in.
    connect(m_pBrowseWidget, &MainBrowseWidget::signals_testScreen, this, &MainWindow::slot_test);
    m_pFnKeysDialog = new BrowseFnKeysWidget(this);
    // The Fn key dialog outlives its runs, so it follows device changes through this signal even
    // while closed.
    connect(this, &MainWindow::sigCurrentDeviceChange, m_pFnKeysDialog, &BrowseFnKeysWidget::slotCurrentDeviceChange);
}

// Recomputes which device-dependent buttons show. It reads the current device and the online state
// at the moment of the call, so it has to run again after either changes.
void MainWindow::updateToolButtons()
{
    if (!m_pToolBar)
        return;
    // Both pointers are needed; the && chain below relies on this flag to stop before
    // m_pCurrentCapability is dereferenced when no device is set.
    const bool device = m_pCurrentParas && m_pCurrentCapability;
    m_pToolBar->setFnKeyVisible(device && KRelayGlobals::isOnline());
    m_pToolBar->setInputBackupVisible(device && KRelayGlobals::isOnline() && m_pCurrentCapability->m_inputProperty
                                      && m_pCurrentCapability->m_inputProperty->IsSupportHotBack);
}

// Only the two dialogs kept between runs need this. The firmware, threshold, test and mirror
// dialogs are built anew and take the language in their own slots.
void MainWindow::updateToolDialogLanguage()
{
    if (m_pFnKeysDialog)
        m_pFnKeysDialog->updateLanguage();
    if (m_pSourceDialog)
        m_pSourceDialog->retranslateUi();
}

void MainWindow::slot_firmWareUpdate()
{
    auto* dialog = new BrowseFirmwareWidget(this);
    dialog->updateLanguage();
    dialog->setCurrentDevice(m_pCurrentParas);
    ModalSeam::exec(dialog);
    // The window is the dialog's parent and would otherwise keep each closed dialog until its own
    // destruction, one more per opening.
    delete dialog;
}

void MainWindow::slot_monitorThreshold()
{
    auto* dialog = new BrowseThresholdWidget(this);
    dialog->updateLanguage();
    dialog->setCurrentDevice(m_pCurrentCapability, m_pCurrentParas);
    ModalSeam::exec(dialog);
    delete dialog;
}

void MainWindow::slot_test()
{
    auto* dialog = new BrowseTestWidget(this);
    dialog->updateLanguage();
    dialog->setCurrentDevice(m_pCurrentCapability, m_pCurrentParas);
    ModalSeam::exec(dialog);
    delete dialog;
}

void MainWindow::slot_mirrorFlip()
{
    auto* dialog = new BrowseMirrorFlipWidget(this);
    dialog->retranslateUi();
    dialog->setDeviceParas(m_pCurrentCapability, m_pCurrentParas);
    ModalSeam::exec(dialog);
    delete dialog;
}

void MainWindow::slot_backup()
{
    // The question below reads the device's name, number and port, so without a device nothing is
    // asked.
    if (!m_pCurrentParas || !m_pCurrentCapability)
        return;
    const DeviceBaseInfo& device = m_pCurrentParas->getDeviceBaseInfo();
    // The shown number is the device ID plus one. With the name A, ID 0 and port P, the middle of
    // the question reads "A-1,P".
    const QString question = tr("是否确认备份") + m_pCurrentCapability->Name + QStringLiteral("-")
                             + QString::number(int(device.getDeviceID()) + 1) + QStringLiteral(",")
                             + device.getCommPortName() + tr("的系统配置？");
    // A result of 0 ends the slot before any dialog is built; every other result goes on to the
    // backup.
    if (CustomMegBox::questionMessageBox(this, tr("提示"), question, tr("确定"), tr("取消")) == 0)
        return;
    auto* dialog = new BrowseBackupWidget(this);
    // The window relays backup progress and failure reasons to the dialog through these signals.
    // They are connected before exec, which holds this slot until the dialog is done.
    connect(this, &MainWindow::signal_updateBackupUI, dialog, &BrowseBackupWidget::slot_updateUI);
    connect(this, &MainWindow::signal_backupFailureReason, dialog, &BrowseBackupWidget::slot_failureReason);
    dialog->setDeviceParas(m_pCurrentCapability, m_pCurrentParas);
    ModalSeam::exec(dialog);
    // Drops both connections made above in one call: null for signal and slot matches every
    // connection from the window to this dialog.
    disconnect(this, nullptr, dialog, nullptr);
    delete dialog;
}

void MainWindow::slot_restore()
{
    auto* dialog = new BrowseRestoreWidget(this);
    connect(this, &MainWindow::signal_updateRestoreUI, dialog, &BrowseRestoreWidget::slot_updateUI);
    dialog->setDeviceParas(m_pCurrentCapability, m_pCurrentParas);
    ModalSeam::exec(dialog);
    // Names the exact pair, so only the connection made above is removed, before the dialog goes.
    disconnect(this, &MainWindow::signal_updateRestoreUI, dialog, &BrowseRestoreWidget::slot_updateUI);
    delete dialog;
}

void MainWindow::slot_fnConfiguration()
{
    if (!m_pFnKeysDialog || !m_pCurrentParas)
        return;
    // The stored choice of the device, not a choice left over from a cancelled run.
    m_pFnKeysDialog->setCurrentDevice(m_pCurrentParas);
    ModalSeam::exec(m_pFnKeysDialog);
}

// Opens the kept input backup dialog. It is refilled with the current device at each opening,
// since it may still hold the one from an earlier run, and it is not deleted afterwards because
// m_pSourceDialog goes on pointing to it.
void MainWindow::slot_inputHotBackUp()
{
    if (!m_pCurrentParas || !m_pCurrentCapability)
        return;
    BrowseSourceWidget* dialog = sourceDialog();
    dialog->setDeviceData(m_pCurrentCapability, m_pCurrentParas);
    ModalSeam::exec(dialog);
}

// Never returns null. The window owns the result, so callers must not delete it.
BrowseSourceWidget* MainWindow::sourceDialog()
{
    // Built at its first opening: most sessions never open it, and it is a
    // window of its own to build and style.
    if (!m_pSourceDialog)
        m_pSourceDialog = new BrowseSourceWidget(this);
    return m_pSourceDialog;
}

} // namespace krelay
