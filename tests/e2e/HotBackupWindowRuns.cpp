/*
 * Drives the main window's hot-backup steps as an operator would: writing roles, paging through
 * the guide, closing the editor, and taking a snapshot of what is open. The role write shares
 * waitForEnd with the accessor runs, while the editor is found among the window's children by
 * class name.
 */
#include "HotBackupRuns.h"

// The main window's side of the runs: its headers meet the monitoring
// model's, which the accessors' file cannot.

#include "BackupRecords.h"
#include "CheckBoxEx.h"
#include "DeviceBaseInfo.h"
#include "HotBackUpGuiderWidget.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "MonitorServerPause.h"

#include <QDialog>
#include <QtTest>

namespace HotBackupRuns {

namespace {

// Finds a hidden editor too, so callers that care must test visibility themselves.
QDialog* editorOf(MainWindow* window)
{
    for (QDialog* dialog : window->findChildren<QDialog*>()) {
        if (dialog->inherits("GraphicalHotBackup"))
            return dialog;
    }
    return nullptr;
}

} // namespace

QMap<DeviceBaseInfo*, bool> windowWriteRoles(MainWindow* window, const QMap<DeviceBaseInfo*, int>& roles, int* ends,
                                             int boundMs)
{
    QMap<DeviceBaseInfo*, bool> result;
    *ends = 0;
    // Declared after result and so destroyed before it: the connection ends with this object, and
    // a late signal cannot write into a map that is gone.
    QObject context;
    QObject::connect(window->backup(), &BackupRecords::rolesWritten, &context,
                     [&result, ends](QMap<DeviceBaseInfo*, bool> map) {
                         result = map;
                         ++*ends;
                     });
    QMap<DeviceBaseInfo*, enumDevMStypeReult> typed;
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it)
        typed.insert(it.key(), enumDevMStypeReult(it.value()));
    window->setRolesToWrite(typed);
    window->writeDeviceRoles();
    waitForEnd(ends, boundMs);
    return result;
}

Windows windows(MainWindow* window)
{
    Windows w;
    HotBackUpGuiderWidget* guide = window->widgets().hotBackUpGuider();
    QDialog* editor = editorOf(window);
    // A missing window and a hidden one both read as false.
    w.guideVisible = guide && guide->isVisible();
    w.editorVisible = editor && editor->isVisible();
    w.pauseHeld = window->monitorPause().holds(MonitorServerPause::Holder::HotBackup);
    return w;
}

bool passGuide(MainWindow* window)
{
    HotBackUpGuiderWidget* guide = window->widgets().hotBackUpGuider();
    if (!guide || !guide->isVisible())
        return false;
    // Starts from the first page, so it takes one click fewer than there are pages: a PageCount of
    // 4 gives three.
    for (int page = 1; page < HotBackUpGuiderWidget::PageCount; ++page)
        guide->nextStepButton()->click();
    // Ticked before closing, so the choice is already set when the close click is handled.
    guide->tipCheckBox()->setChecked(true);
    guide->closeButton()->click();
    return true;
}

void closeEditor(MainWindow* window)
{
    if (QDialog* editor = editorOf(window))
        editor->reject();
}

} // namespace HotBackupRuns
