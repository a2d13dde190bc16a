// The window's side of the project archive: save and open, the project
// tab's New, Open, Save and Save as, the start window's open and recent
// entries, the open mode and the close question. The archive's files, its
// working area and what its saves remember are ProjectSession's.

#include "MainWindow.h"
#include "StartPlugApp.h"
#include "MainWindowLog.h"
#include "MainWindowPrivate.h"
#include "PrestorePanelLink.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "CabinetData.h"
#include "CabinetsAlignmentDialog.h"
#include "ColorParamConfig.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceConfig.h"
#include "DeviceToolWidget.h"
#include "Dialog_Processing.h"
#include "DirHelper.h"
#include "Drawer.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "ModalSeam.h"
#include "ProjectArchive.h"
#include "ProjectConfig.h"
#include "ProjectSession.h"
#include "ProjectToolWidget.h"
#include "SceneConfig.h"
#include "SceneView.h"
#include "ScreenColorParamConfig.h"
#include "ScreenScene.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "TableWidgetEx.h"
#include "Ui_MainWindow.h"

#include <kvwidgets/TitleBar.h>

#include <BackInfo.h>

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>

// ---- names and the working folder ------------------------------------------

QString MainWindow::lastProjectError() const
{
    // Save and open both clear this text as they start and fill it through reportProjectError(),
    // so read it before the next attempt. It needs the session that connectProjectActions() makes.
    return d->m_pProjectSession->lastError();
}

// ---- modified state ------------------------------------------------------------

bool MainWindow::isProjectModified() const
{
    // Tested before the stacks because they know nothing of such edits: a renamed screen leaves
    // each stack clean, yet the project must still count as modified.
    if (d->m_editedBesideUndo)
        return true;
    const QList<QUndoStack*> stacks = d->m_pUndoGroup->stacks();
    for (const QUndoStack* stack : stacks) {
        // One unclean stack is enough. Undoing back to the step that was current at the last save
        // makes a stack clean again, so the project then counts as unmodified.
        if (!stack->isClean())
            return true;
    }
    return false;
}

// Resets both things isProjectModified() reads. setClean() marks the present step, not an empty
// stack: the undo steps survive a save, and undoing past it makes the project modified again.
void MainWindow::markProjectSaved()
{
    d->m_editedBesideUndo = false;
    const QList<QUndoStack*> stacks = d->m_pUndoGroup->stacks();
    for (QUndoStack* stack : stacks)
        stack->setClean();
}

void MainWindowPrivate::reportProjectError(const QString& text)
{
    // Stored before anything is shown, so lastProjectError() already gives this text while the box
    // is up.
    m_pProjectSession->setLastError(text);
    qCWarning(lcMainWindow).noquote() << text;
    // The status line holds one line, so only the text before the first line break goes there:
    // "保存工程失败。\n工程文件夹不存在：/a" shows as "保存工程失败。", and the box has the rest. Callers therefore put
    // the general message first and the details after it.
    q->setStatusBarMsg(text.section(QLatin1Char('\n'), 0, 0), true);
    // A save can fail while its wait dialog is up; it is hidden first so that it does not compete
    // with the message box.
    if (m_pSaveProcessingDialog && m_pSaveProcessingDialog->isVisible())
        m_pSaveProcessingDialog->hide();
    CustomMegBox::informationMessageBox(q, MainWindow::tr("提示"), text, MainWindow::tr("确定"));
}

// ---- save -----------------------------------------------------------------------

// Writes the project to Path/Project.srcx. False, with the reason in
// lastProjectError() and shown to the user, when anything could not be
// written; the previous archive then stays as it was.
bool MainWindow::saveProjectFile()
{
    d->m_pProjectSession->setLastError(QString());
    if (!d->m_pProjectConfig)
        return false;
    const QString name = d->m_pProjectConfig->getProject();
    const QString path = d->m_pProjectConfig->getPath();
    // The name goes into both the archive's file name and the working folder's path, so it is
    // checked before either is built.
    if (!ProjectSession::isUsableProjectName(name)) {
        d->reportProjectError(tr("保存工程失败。") + QLatin1Char('\n') + tr("工程名称不能用作文件名：") + name);
        return false;
    }
    // The project's folder is not created here: a folder removed since the last save, or an empty
    // path, ends the save before anything is written.
    if (!QFileInfo(path).isDir()) {
        d->reportProjectError(tr("保存工程失败。") + QLatin1Char('\n') + tr("工程文件夹不存在：") + path);
        return false;
    }
    const QString target = QDir(path).absoluteFilePath(ProjectSession::archiveFileName(name));
    // The project is first written out to a working folder and only then packed into the target.
    // An empty result means the folder could not be made; once it exists, each way out has to pass
    // the deleteDir() below.
    const QString folder = ProjectSession::freshFolder(d->m_pProjectSession->projectWorkFolder(name));
    if (folder.isEmpty()) {
        d->reportProjectError(tr("保存工程失败。") + QLatin1Char('\n') + tr("无法创建工作文件夹。"));
        return false;
    }
    d->m_pProjectConfig->setUpdateTime(QDateTime::currentDateTime());
    QStringList errors;
    writeProjectFolder(folder, &errors);
    d->m_pProjectSession->copyKRelayConfigIntoProject(folder);
    // Packing runs only when each part was written without an error, so an incomplete folder never
    // replaces a good archive.
    if (errors.isEmpty()) {
        // Asked before packing, because afterwards the target may exist through the pack itself.
        // It decides whether the user is told that the old file is unchanged, which means nothing
        // for a first save.
        const bool replacing = QFileInfo::exists(target);
        const ProjectArchive::Error packed = ProjectArchive::pack(folder, target);
        if (packed != ProjectArchive::Error::None) {
            errors << tr("工程文件无法写入：") + target + QStringLiteral(" (") + ProjectArchive::describe(packed) +
                          QLatin1Char(')');
            // The archive is replaced only once the new one reads back whole.
            if (replacing)
                errors << tr("原文件未改变。");
        }
    }
    // Stands before the error check so that a failed save removes its working folder as well.
    DirHelper::deleteDir(folder);
    if (!errors.isEmpty()) {
        d->reportProjectError(tr("保存工程失败。") + QLatin1Char('\n') + errors.join(QLatin1Char('\n')));
        return false;
    }
    if (d->m_pSystemConfig) {
        // The entry is taken out before it is added, so a project saved again is entered afresh
        // with the new time and not listed twice.
        d->m_pSystemConfig->removeRecentProject(target);
        d->m_pSystemConfig->addRecentProject(target, QDateTime::currentDateTime());
    }
    // Reached only after the archive is in place. After a failed save the project stays modified,
    // and leaving or closing asks about it again.
    markProjectSaved();
    setStatusBarMsg(tr("工程已保存：") + target, false);
    return true;
}

bool MainWindow::slot_startSaveProject()
{
    saveProjectFile();
    return true;
}

// ---- open ------------------------------------------------------------------------

// Reads an archive into fresh state and takes it over only when every
// part of it could be read; otherwise the open project stays unchanged.
bool MainWindow::loadProjectArchive(const QString& path)
{
    d->m_pProjectSession->setLastError(QString());
    const QString name = ProjectSession::projectNameOfArchive(path);
    if (!QFileInfo(path).isFile()) {
        d->reportProjectError(tr("工程文件不存在") + QStringLiteral(": ") + path);
        return false;
    }
    if (!ProjectSession::isUsableProjectName(name)) {
        d->reportProjectError(tr("工程文件无法打开：") + path + QLatin1Char('\n') + tr("文件名不能用作工程名称。"));
        return false;
    }
    const QString folder = ProjectSession::freshFolder(d->m_pProjectSession->projectWorkFolder(name));
    if (folder.isEmpty()) {
        d->reportProjectError(tr("工程文件无法打开：") + path + QLatin1Char('\n') + tr("无法创建工作文件夹。"));
        return false;
    }
    QStringList files;
    QString refused;
    // The list of extracted files goes on to readProjectDraft(), and the refused text goes into
    // the message if extraction fails.
    const ProjectArchive::Error unpacked =
        ProjectArchive::extract(path, folder, &files, ProjectArchive::Content::Project, &refused);
    if (unpacked != ProjectArchive::Error::None) {
        DirHelper::deleteDir(folder);
        d->reportProjectError(tr("工程文件无法打开：") + path + QLatin1Char('\n') +
                              ProjectArchive::describe(unpacked, refused));
        return false;
    }

    // All that is read gathers in this draft, and the window's own project is not touched before
    // adoptProjectDraft(). That is why the failures up to there need only delete the working
    // folder and report.
    ProjectDraft draft;
    draft.archivePath = QFileInfo(path).absoluteFilePath();
    draft.name = name;
    // The folder the archive lies in, not the working folder it was extracted to, which is deleted
    // below.
    draft.folder = QFileInfo(path).absolutePath();
    if (!ProjectSession::readProjectDraft(folder, files, MaxScreenCount, draft)) {
        DirHelper::deleteDir(folder);
        d->reportProjectError(tr("工程文件无法打开：") + path + QLatin1Char('\n') + draft.error);
        return false;
    }
    // Stands between reading and adopting: the choice needs the stored mode and the devices from
    // the draft, and adopting needs the choice. Any question appears while the previous project is
    // still open.
    const bool online = chooseOpenMode(draft.project->getisOnline(), draft.devices);
    // The point of no return: the old project is given up here, and nothing below makes the open
    // fail.
    adoptProjectDraft(draft, online);

    QString handOver;
    // Must come before the folder is deleted, as it works on the extracted files. A failure here
    // is kept for the status line at the end and does not undo the open.
    const bool handedOver = d->m_pProjectSession->shareKRelayConfigOf(folder, &handOver);
    DirHelper::deleteDir(folder);

    if (d->m_pSystemConfig) {
        d->m_pSystemConfig->removeRecentProject(draft.archivePath);
        d->m_pSystemConfig->addRecentProject(draft.archivePath, QDateTime::currentDateTime());
    }
    d->m_sendJob.setColorParamsPending(true);
    QTimer::singleShot(500, this, &MainWindow::zoomAllViewsToFit);
    d->m_pRightTabWidget->setCurrentIndex(0);
    setHardwareToolsEnabled(true);
    updateActions();
    if (!handedOver)
        setStatusBarMsg(tr("K-Relay参数交接失败：%1").arg(handOver), true);
    return true;
}

// The start window's open and recent entries.
bool MainWindow::openProject(const QString& path)
{
    d->m_pUi->frame_hoverBar->hide();
    d->m_newProject = true;
    // A failed load returns before the title, the window's size and the panels are touched; the
    // user has already been told why.
    if (!loadProjectArchive(path))
        return false;
    setWindowTitle(getProjectName() + QStringLiteral("-") + d->m_windowTitleText);
    showMaximizedOnScreen();
    // Asked after the window was shown, so the title bar gets the state the window really has.
    if (d->m_pTitleBar)
        d->m_pTitleBar->setMaximized(isMaximized());
    setBottomPanelShown(false);
    updateBackupPortItems();
    // Runs once control is back in the event loop. loadProjectArchive() has set another fit for
    // 500 ms later, so the views are fitted twice.
    QTimer::singleShot(0, this, &MainWindow::zoomAllViewsToFit);
    d->m_pRightTabWidget->setCurrentIndex(0);
    return true;
}

// Online, unless the project was offline, the server is away, or none of
// its devices is online; with only some of them online the user chooses.
bool MainWindow::chooseOpenMode(bool storedOnline, const QList<DeviceBaseInfo*>& devices)
{
    if (!storedOnline)
        return false;
    if (!d->m_serverConnected) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("底层通讯服务未正常连接，只允许离线设计."),
                                            tr("确定"));
        return false;
    }
    // With no devices there is nothing to compare, and the stored online mode stands. Without this
    // test the zero matches below would not differ from a project whose devices are all away.
    if (devices.isEmpty())
        return true;
    // Counts the project's devices that are online, not the online devices. For a project with A,
    // B and C: all three online gives 3 and opens online, only D online gives 0 and opens offline
    // unasked, and B with D gives 1, so the user chooses.
    int matches = 0;
    for (const DeviceBaseInfo* device : devices) {
        for (const DeviceBaseInfo* online : qAsConst(d->m_onlineDeviceList)) {
            // Compared by value, since the draft's devices are other objects than those in the
            // online list. Empty entries of that list are skipped.
            if (online && *online == *device) {
                ++matches;
                // Stops at the first match so that two equal online entries cannot count one
                // project device twice.
                break;
            }
        }
    }
    if (matches >= devices.size())
        return true;
    if (matches == 0)
        return false;
    // Only the answer 1 opens online; any other result opens offline.
    return CustomMegBox::questionMessageBox(this, tr("提示"), tr("选择打开方式"), tr("在线打开"), tr("离线打开")) == 1;
}

// ---- the project tab -----------------------------------------------------------------

void MainWindowPrivate::connectProjectActions()
{
    // The window is the session's parent and deletes it. The save, open and close code uses the
    // session without a null test, so this step has to run before any of it.
    m_pProjectSession = new ProjectSession(q);
    checkConnection(
        QObject::connect(m_pProjectToolWidget, &ProjectToolWidget::signal_fileNew, q, &MainWindow::slot_fileNewAction),
        "projectTool.signal_fileNew");
    checkConnection(QObject::connect(m_pProjectToolWidget, &ProjectToolWidget::signal_fileOpen, q,
                                     &MainWindow::slot_fileOpenAction),
                    "projectTool.signal_fileOpen");
    checkConnection(QObject::connect(m_pProjectToolWidget, &ProjectToolWidget::signal_fileSave, q,
                                     &MainWindow::slot_fileSaveAction),
                    "projectTool.signal_fileSave");
    checkConnection(QObject::connect(m_pProjectToolWidget, &ProjectToolWidget::signal_fileSaveas, q,
                                     &MainWindow::slot_fileSaveasAction),
                    "projectTool.signal_fileSaveas");
    // The desktop's keys for the project tab's buttons, from every tab of
    // the window: a key does what its button does, and nothing while the
    // button cannot be pressed. Ctrl+Q closes the window as its title bar does.
    const ProjectToolWidget* strip = m_pProjectToolWidget;
    // Reads the buttons from the project tab's widget, which must therefore be built before this
    // step.
    const QList<QPair<QKeySequence::StandardKey, QAbstractButton*>> keys{
        {QKeySequence::New, strip->getNewBtn()},
        {QKeySequence::Open, strip->getOpenBtn()},
        {QKeySequence::Save, strip->getSaveBtn()},
        {QKeySequence::SaveAs, strip->getSaveasBtn()},
    };
    for (const auto& key : keys) {
        QAbstractButton* button = key.second;
        auto* action = new QAction(q);
        action->setShortcuts(key.first);
        action->setShortcutContext(Qt::WindowShortcut);
        // The button is also the connection's context: if it is deleted, the connection goes with
        // it and the captured pointer is not used again.
        QObject::connect(action, &QAction::triggered, button, [button] {
            if (button->isEnabled())
                button->click();
        });
        // A shortcut works only while its action belongs to a widget; having the window as parent
        // is not enough.
        q->addAction(action);
    }
    auto* quit = new QAction(q);
    // Platforms without a binding for the role (the offscreen one) get the
    // desktops' common key.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    quit->setShortcuts(quitKeys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL + Qt::Key_Q)} : quitKeys);
    quit->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(quit, &QAction::triggered, q, &QWidget::close);
    q->addAction(quit);
}

// True to go on: nothing to save, saved, or not to be saved.
bool MainWindow::askSaveBeforeLeaving()
{
    if (!isProjectModified())
        return true;
    const int answer = CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否保存当前项目?"), true, tr("保存"),
                                                        tr("不保存"), tr("取消"));
    // 2 is save and 1 is leave without saving; any other answer, cancel included, means stay. A
    // save that fails also gives false, so the caller stops and the edits are kept.
    if (answer == 2)
        return saveProjectFile();
    return answer == 1;
}

void MainWindow::slot_fileNewAction()
{
    // Ends the first-save state of an online project: the next Save writes straight to the
    // recorded path and asks for no file name.
    if (d->m_isOnline)
        d->m_pProjectSession->setFirstSave(false);
    if (!askSaveBeforeLeaving())
        return;
    emit signal_createProject();
}

void MainWindow::slot_fileOpenAction()
{
    if (d->m_isOnline)
        d->m_pProjectSession->setFirstSave(false);
    if (!askSaveBeforeLeaving())
        return;
    const QString file = ModalSeam::getOpenFileName(this, tr("打开文件"), getProjectPath(), ProjectSession::archiveFilter());
    // An empty name means the file dialog was cancelled; the open project then stays as it is.
    if (!file.isEmpty()) {
        d->m_newProject = true;
        loadProjectArchive(file);
        setWindowTitle(getProjectName() + QStringLiteral("-") + d->m_windowTitleText);
    }
    update();
}

void MainWindow::on_fileOpenSlot()
{
    const QString file = ModalSeam::getOpenFileName(this, tr("打开文件"), getProjectPath(), ProjectSession::archiveFilter());
    if (!file.isEmpty())
        loadProjectArchive(file);
}

// Uses the project record without a null test, so callers check it first, as both slots below do.
// False means cancelled, an unusable name or a failed save; only the last two report an error.
bool MainWindow::saveProjectAs(const QString& caption)
{
    const QString file = ModalSeam::getSaveFileName(this, caption, getProjectPath(), ProjectSession::archiveFilter());
    if (file.isEmpty())
        return false;
    const QString name = ProjectSession::projectNameOfArchive(file);
    if (!ProjectSession::isUsableProjectName(name)) {
        d->reportProjectError(tr("保存工程失败。") + QLatin1Char('\n') + tr("工程名称不能用作文件名：") + name);
        return false;
    }
    // The record takes the new name only when the save under it worked.
    const QString oldName = d->m_pProjectConfig->getProject();
    const QString oldPath = d->m_pProjectConfig->getPath();
    // saveProjectFile() takes its target from the record, so the record has to change before the
    // save. Saving "Wall" from /a as "Hall" in /b makes it Hall and /b for the attempt; if that
    // fails, Wall and /a are put back.
    d->m_pProjectConfig->setProject(name);
    d->m_pProjectConfig->setPath(QFileInfo(file).absolutePath());
    if (!saveProjectFile()) {
        d->m_pProjectConfig->setProject(oldName);
        d->m_pProjectConfig->setPath(oldPath);
        return false;
    }
    setWindowTitle(getProjectName() + QStringLiteral("-") + d->m_windowTitleText);
    return true;
}

void MainWindow::slot_fileSaveAction()
{
    if (!d->m_pProjectConfig)
        return;
    // A project that came from the hardware asks for a file on its first online save. Both flags
    // fall only when that save worked, so after a cancel or an error the next Save asks again.
    if (d->m_isOnline && d->m_pProjectSession->isFirstSave() && d->m_pProjectSession->isHardwareProject()) {
        if (saveProjectAs(tr("保存"))) {
            d->m_pProjectSession->setFirstSave(false);
            d->m_pProjectSession->setHardwareProject(false);
        }
        // Returns after a cancel too; otherwise the code would go on to save under the recorded
        // name and path, which the user has not chosen.
        return;
    }
    saveProjectFile();
}

void MainWindow::slot_fileSaveasAction()
{
    if (d->m_pProjectConfig)
        saveProjectAs(tr("另存为"));
}

void MainWindow::slot_fileCloseAction()
{
    emit signal_close(false);
}

// ---- closing ----------------------------------------------------------------------------

void MainWindow::closeProjectEvent(QCloseEvent* event)
{
    d->m_sendJob.setColorParamsPending(false);
    // Accepted in advance; only the branches below that keep the window call ignore(). A window
    // that is not visible closes here with no question and none of the later steps.
    event->accept();
    if (!isVisible())
        return;
    if (d->m_pProcessingDialog)
        d->m_pProcessingDialog->hide();
    if (d->m_pAlignmentDialog)
        d->m_pAlignmentDialog->hide();
    if (isProjectModified()) {
        const int answer = CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否保存当前项目？"), true,
                                                            tr("保存"), tr("不保存"), tr("取消"));
        // Closing the question is no answer: the window stays, as for
        // "取消", so that it never vanishes without telling the start window.
        if (answer == 0 || answer == 255) {
            event->ignore();
            return;
        }
        // A failed save keeps the window open, so the edits are not lost. The answer 1 passes both
        // tests and closes without saving.
        if (answer == 2 && !saveProjectFile()) {
            event->ignore();
            return;
        }
    }
    // From here on the close is settled: no step below calls ignore().
    d->m_reconnecting = false;
    // No picture of the panel stays on the LED screen.
    d->m_prestoreLink->closeDown();
    // Directly connected receivers run before the steps below, which still use the window and its
    // state, so a receiver must not delete the window at once.
    emit signal_close(false);
    StartPlugApp::getInstance()->releaseIfParentedTo(this);
    // Takes back the K-Relay configuration that loadProjectArchive() shared when the project was
    // opened.
    d->m_pProjectSession->removeSharedKRelayConfig();
    saveSettings();
    setHardwareToolsEnabled(true);
    if (d->m_pProcessingDialog && d->m_pProcessingDialog->isVisible())
        d->m_pProcessingDialog->hide();
}

// Null until connectProjectActions() has run. The window keeps ownership, so callers must not
// delete the session or hold it longer than the window lives.
ProjectSession* MainWindow::projectSession() const
{
    return d->m_pProjectSession;
}

ScreenColorParamConfig* MainWindow::screenColorParamConfig() const
{
    return d->m_pScreenColorParamConfig;
}

QString MainWindow::scannerConfigTarget() const
{
    return d->m_scannerConfigTarget;
}
