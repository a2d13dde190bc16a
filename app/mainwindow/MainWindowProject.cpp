// The project archive: the working folder, save and open, the project
// tab's New, Open, Save and Save as, the start window's open and recent
// entries, the open mode and the close question.
//
// The working folder lives in a private folder of this process (0700),
// never under a fixed name in the shared temporary folder. Saving writes
// a fresh working folder and packs it beside the archive; the archive is
// replaced only once the new one reads back. Opening unpacks into a fresh
// working folder, reads everything into a draft and takes the draft over
// only when all of it could be read: a refused archive leaves the open
// project as it was.

#include "MainWindow.h"
#include "MainWindowProjectDraft.h"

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
#include "ModalSeam.h"
#include "ProjectArchive.h"
#include "ProjectConfig.h"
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

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>

Q_LOGGING_CATEGORY(lcProject, "tessmate.mainwindow.project")

namespace {

const QString ArchiveSuffix = QStringLiteral(".srcx");
const QString KRelayFileName = QStringLiteral("K-RelayConfigFile.xml");

QString archiveFilter()
{
    return MainWindow::tr("工程文件") + QStringLiteral(" (*.srcx)");
}

} // namespace

// ---- names and the working folder ------------------------------------------

bool MainWindow::isUsableProjectName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return false;
    // A file name of at most 255 bytes, with ".srcx" and ".kdcfg" added.
    return name.toUtf8().size() <= 240;
}

QString MainWindow::projectNameOfArchive(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(ArchiveSuffix, Qt::CaseInsensitive))
        name.chop(ArchiveSuffix.size());
    return name;
}

QString MainWindow::projectTempArea()
{
    if (!m_projectTempRoot || !m_projectTempRoot->isValid()) {
        QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (base.isEmpty() || !QFileInfo(base).isWritable())
            base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir().mkpath(base);
        m_projectTempRoot = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tessmate-project-XXXXXX"));
        if (!m_projectTempRoot->isValid()) {
            qCWarning(lcProject) << "no private temporary folder:" << m_projectTempRoot->errorString();
            return QString();
        }
    }
    const QString area = m_projectTempRoot->path() + QLatin1Char('/') + AppConstants::WorkFolderName;
    if (!QDir().mkpath(area))
        return QString();
    QFile::setPermissions(area, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return area;
}

QString MainWindow::projectWorkFolder(const QString& project)
{
    if (!isUsableProjectName(project))
        return QString();
    const QString area = projectTempArea();
    return area.isEmpty() ? QString() : area + QLatin1Char('/') + project;
}

namespace {

// Whatever an interrupted operation left there goes first.
QString freshFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    if (QFileInfo::exists(folder) && !DirHelper::deleteDir(folder))
        return QString();
    return QDir().mkpath(folder) ? folder : QString();
}

} // namespace

void MainWindow::copyKRelayConfigIntoProject(const QString& folder)
{
    const QString area = projectTempArea();
    const QString shared = area + QLatin1Char('/') + KRelayFileName;
    if (!area.isEmpty() && QFileInfo(shared).isFile() && !QFileInfo::exists(folder + QLatin1Char('/') + KRelayFileName))
        QFile::copy(shared, folder + QLatin1Char('/') + KRelayFileName);
}

void MainWindow::removeSharedKRelayConfig()
{
    if (!m_projectTempRoot || !m_projectTempRoot->isValid())
        return;
    QFile::remove(projectTempArea() + QLatin1Char('/') + KRelayFileName);
}

// ---- modified state ------------------------------------------------------------

bool MainWindow::isProjectModified() const
{
    const QList<QUndoStack*> stacks = m_pUndoGroup->stacks();
    for (const QUndoStack* stack : stacks) {
        if (!stack->isClean())
            return true;
    }
    return false;
}

void MainWindow::markProjectSaved()
{
    const QList<QUndoStack*> stacks = m_pUndoGroup->stacks();
    for (QUndoStack* stack : stacks)
        stack->setClean();
}

void MainWindow::reportProjectError(const QString& text)
{
    m_lastProjectError = text;
    qCWarning(lcProject).noquote() << text;
    setStatusBarMsg(text.section(QLatin1Char('\n'), 0, 0), true);
    if (m_pSaveProcessingDialog && m_pSaveProcessingDialog->isVisible())
        m_pSaveProcessingDialog->hide();
    CustomMegBox::informationMessageBox(this, tr("提示"), text, tr("确定"));
}

// ---- save -----------------------------------------------------------------------

bool MainWindow::saveProjectFile()
{
    m_lastProjectError.clear();
    if (!m_pProjectConfig)
        return false;
    const QString name = m_pProjectConfig->getProject();
    const QString path = m_pProjectConfig->getPath();
    if (!isUsableProjectName(name)) {
        reportProjectError(tr("保存工程失败。") + QLatin1Char('\n') + tr("工程名称不能用作文件名：") + name);
        return false;
    }
    if (!QFileInfo(path).isDir()) {
        reportProjectError(tr("保存工程失败。") + QLatin1Char('\n') + tr("工程文件夹不存在：") + path);
        return false;
    }
    const QString target = QDir(path).absoluteFilePath(name + ArchiveSuffix);
    const QString folder = freshFolder(projectWorkFolder(name));
    if (folder.isEmpty()) {
        reportProjectError(tr("保存工程失败。") + QLatin1Char('\n') + tr("无法创建工作文件夹。"));
        return false;
    }
    m_pProjectConfig->setUpdateTime(QDateTime::currentDateTime());
    QStringList errors;
    writeProjectFolder(folder, &errors);
    copyKRelayConfigIntoProject(folder);
    if (errors.isEmpty()) {
        const ProjectArchive::Error packed = ProjectArchive::pack(folder, target);
        if (packed != ProjectArchive::Error::None)
            errors << tr("工程文件无法写入：") + target + QStringLiteral(" (") + ProjectArchive::describe(packed) +
                          QLatin1Char(')');
    }
    DirHelper::deleteDir(folder);
    if (!errors.isEmpty()) {
        reportProjectError(tr("保存工程失败。") + QLatin1Char('\n') + errors.join(QLatin1Char('\n')));
        return false;
    }
    if (m_pSystemConfig) {
        m_pSystemConfig->removeRecentProject(target);
        m_pSystemConfig->addRecentProject(target, QDateTime::currentDateTime());
    }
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

bool MainWindow::loadProjectArchive(const QString& path)
{
    m_lastProjectError.clear();
    const QString name = projectNameOfArchive(path);
    if (!QFileInfo(path).isFile()) {
        reportProjectError(tr("工程文件不存在") + QStringLiteral(": ") + path);
        return false;
    }
    if (!isUsableProjectName(name)) {
        reportProjectError(tr("工程文件无法打开：") + path + QLatin1Char('\n') + tr("文件名不能用作工程名称。"));
        return false;
    }
    const QString folder = freshFolder(projectWorkFolder(name));
    if (folder.isEmpty()) {
        reportProjectError(tr("工程文件无法打开：") + path + QLatin1Char('\n') + tr("无法创建工作文件夹。"));
        return false;
    }
    QStringList files;
    const ProjectArchive::Error unpacked = ProjectArchive::extract(path, folder, &files);
    if (unpacked != ProjectArchive::Error::None) {
        DirHelper::deleteDir(folder);
        reportProjectError(tr("工程文件无法打开：") + path + QLatin1Char('\n') + ProjectArchive::describe(unpacked));
        return false;
    }

    ProjectDraft draft;
    draft.archivePath = QFileInfo(path).absoluteFilePath();
    draft.name = name;
    draft.folder = QFileInfo(path).absolutePath();
    if (!readProjectDraft(folder, files, draft)) {
        DirHelper::deleteDir(folder);
        reportProjectError(tr("工程文件无法打开：") + path + QLatin1Char('\n') + draft.error);
        return false;
    }
    const bool online = chooseOpenMode(draft.project->getisOnline(), draft.devices);
    adoptProjectDraft(draft, online);

    // A shared plug-in file already there is kept.
    const QString area = projectTempArea();
    const QString shared = area + QLatin1Char('/') + KRelayFileName;
    const QString packed = folder + QLatin1Char('/') + KRelayFileName;
    if (!area.isEmpty() && QFileInfo(packed).isFile() && !QFileInfo::exists(shared))
        QFile::copy(packed, shared);
    DirHelper::deleteDir(folder);

    if (m_pSystemConfig) {
        m_pSystemConfig->removeRecentProject(draft.archivePath);
        m_pSystemConfig->addRecentProject(draft.archivePath, QDateTime::currentDateTime());
    }
    m_colorParamsPending = true;
    QTimer::singleShot(500, this, &MainWindow::zoomAllViewsToFit);
    m_pRightTabWidget->setCurrentIndex(0);
    setHardwareToolsEnabled(true);
    updateActions();
    return true;
}

bool MainWindow::openProject(const QString& path)
{
    m_pUi->frame_hoverBar->hide();
    m_newProject = true;
    if (!loadProjectArchive(path))
        return false;
    setWindowTitle(getProjectName() + QStringLiteral("-") + m_windowTitleText);
    showMaximized();
    if (m_pTitleBar)
        m_pTitleBar->setMaximized(isMaximized());
    setBottomPanelShown(false);
    updateBackupPortItems();
    QTimer::singleShot(0, this, &MainWindow::zoomAllViewsToFit);
    m_pRightTabWidget->setCurrentIndex(0);
    return true;
}

// Online, unless the project was offline, the server is away, or none of
// its devices is online; with only some of them online the user chooses.
bool MainWindow::chooseOpenMode(bool storedOnline, const QList<DeviceBaseInfo*>& devices)
{
    if (!storedOnline)
        return false;
    if (!m_serverConnected) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("底层通讯服务未正常连接，只允许离线设计."),
                                            tr("确定"));
        return false;
    }
    if (devices.isEmpty())
        return true;
    int matches = 0;
    for (const DeviceBaseInfo* device : devices) {
        for (const DeviceBaseInfo* online : qAsConst(m_onlineDeviceList)) {
            if (online && *online == *device) {
                ++matches;
                break;
            }
        }
    }
    if (matches >= devices.size())
        return true;
    if (matches == 0)
        return false;
    return CustomMegBox::questionMessageBox(this, tr("提示"), tr("选择打开方式"), tr("在线打开"), tr("离线打开")) == 1;
}

// ---- the project tab -----------------------------------------------------------------

void MainWindow::connectProjectActions()
{
    checkConnection(connect(m_pProjectToolWidget, &ProjectToolWidget::signal_fileNew, this,
                            &MainWindow::slot_fileNewAction),
                    "projectTool.signal_fileNew");
    checkConnection(connect(m_pProjectToolWidget, &ProjectToolWidget::signal_fileOpen, this,
                            &MainWindow::slot_fileOpenAction),
                    "projectTool.signal_fileOpen");
    checkConnection(connect(m_pProjectToolWidget, &ProjectToolWidget::signal_fileSave, this,
                            &MainWindow::slot_fileSaveAction),
                    "projectTool.signal_fileSave");
    checkConnection(connect(m_pProjectToolWidget, &ProjectToolWidget::signal_fileSaveas, this,
                            &MainWindow::slot_fileSaveasAction),
                    "projectTool.signal_fileSaveas");
}

// True to go on: nothing to save, saved, or not to be saved.
bool MainWindow::askSaveBeforeLeaving()
{
    if (!isProjectModified())
        return true;
    const int answer = CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否保存当前项目?"), true, tr("保存"),
                                                        tr("不保存"), tr("取消"));
    if (answer == 2)
        return saveProjectFile();
    return answer == 1;
}

void MainWindow::slot_fileNewAction()
{
    if (m_isOnline)
        m_firstSave = false;
    if (!askSaveBeforeLeaving())
        return;
    emit signal_createProject();
}

void MainWindow::slot_fileOpenAction()
{
    if (m_isOnline)
        m_firstSave = false;
    if (!askSaveBeforeLeaving())
        return;
    const QString file = ModalSeam::getOpenFileName(this, tr("打开文件"), getProjectPath(), archiveFilter());
    if (!file.isEmpty()) {
        m_newProject = true;
        loadProjectArchive(file);
        setWindowTitle(getProjectName() + QStringLiteral("-") + m_windowTitleText);
    }
    update();
}

void MainWindow::on_fileOpenSlot()
{
    const QString file = ModalSeam::getOpenFileName(this, tr("打开文件"), getProjectPath(), archiveFilter());
    if (!file.isEmpty())
        loadProjectArchive(file);
}

bool MainWindow::saveProjectAs(const QString& caption)
{
    const QString file = ModalSeam::getSaveFileName(this, caption, getProjectPath(), archiveFilter());
    if (file.isEmpty())
        return false;
    const QString name = projectNameOfArchive(file);
    if (!isUsableProjectName(name)) {
        reportProjectError(tr("保存工程失败。") + QLatin1Char('\n') + tr("工程名称不能用作文件名：") + name);
        return false;
    }
    // The record takes the new name only when the save under it worked.
    const QString oldName = m_pProjectConfig->getProject();
    const QString oldPath = m_pProjectConfig->getPath();
    m_pProjectConfig->setProject(name);
    m_pProjectConfig->setPath(QFileInfo(file).absolutePath());
    if (!saveProjectFile()) {
        m_pProjectConfig->setProject(oldName);
        m_pProjectConfig->setPath(oldPath);
        return false;
    }
    setWindowTitle(getProjectName() + QStringLiteral("-") + m_windowTitleText);
    return true;
}

void MainWindow::slot_fileSaveAction()
{
    if (!m_pProjectConfig)
        return;
    if (m_isOnline && m_firstSave && m_hardwareProject) {
        if (saveProjectAs(tr("保存"))) {
            m_firstSave = false;
            m_hardwareProject = false;
        }
        return;
    }
    saveProjectFile();
}

void MainWindow::slot_fileSaveasAction()
{
    if (m_pProjectConfig)
        saveProjectAs(tr("另存为"));
}

void MainWindow::slot_fileCloseAction()
{
    emit signal_close(false);
}

// ---- closing ----------------------------------------------------------------------------

void MainWindow::closeProjectEvent(QCloseEvent* event)
{
    m_colorParamsPending = false;
    event->accept();
    if (!isVisible())
        return;
    if (m_pProcessingDialog)
        m_pProcessingDialog->hide();
    if (m_pAlignmentDialog)
        m_pAlignmentDialog->hide();
    if (isProjectModified()) {
        const int answer = CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否保存当前项目？"), true,
                                                            tr("保存"), tr("不保存"), tr("取消"));
        // Closing the question is no answer: the window stays, as for
        // "取消", so that it never vanishes without telling the start window.
        if (answer == 0 || answer == 255) {
            event->ignore();
            return;
        }
        if (answer == 2 && !saveProjectFile()) {
            event->ignore();
            return;
        }
    }
    m_reconnecting = false;
    emit signal_close(false);
    removeSharedKRelayConfig();
    if (SystemConfigManager* manager = SystemConfigManager::getInstance())
        manager->saveSystemConfig();
    setHardwareToolsEnabled(true);
    if (m_pProcessingDialog && m_pProcessingDialog->isVisible())
        m_pProcessingDialog->hide();
}
