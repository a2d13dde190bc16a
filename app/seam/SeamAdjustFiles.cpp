// The seam window's working copies (zones, sent and saved corrections per
// screen), the question whether to load copies an earlier run left, the
// export of the solidified corrections, the prompts before closing and
// what closing releases.

#include "SeamAdjustMainWidget.h"

#include "SeamDataControl.h"
#include "SeamDataPreviewer.h"
#include "SeamDataWidget.h"
#include "SeamDetailFrame.h"
#include "SeamLog.h"
#include "SeamRectZoneViewWidget.h"
#include "SeamWorkFolders.h"

#include "CheckBoxEx.h"
#include "CustomMegBox.h"
#include "Dialog_Processing.h"
#include "ModalSeam.h"
#include "MonitorConfig.h"
#include "TableWidgetEx.h"

#include <QApplication>
#include <QCloseEvent>

// Works after a regular close as well as without one. releaseScreens has then already emptied
// previewers, so qDeleteAll finds nothing to free a second time. The session is reset after the
// previewers are gone.
SeamAdjustMainWidget::~SeamAdjustMainWidget()
{
    // A window destroyed without closing still lets its holder go; it
    // writes nothing itself.
    if (!m_closed && m_monitorRelease) {
        // Set before the callback runs, so a releaseMonitor reached from inside it returns at once
        // and the holder is let go a single time.
        m_closed = true;
        m_monitorRelease();
    }
    disconnect(screenTabWidget, &QTabWidget::currentChanged, this, &SeamAdjustMainWidget::slot_ScreenTabIndexChange);
    qDeleteAll(previewers);
    m_session.reset();
}

// Lets the monitor go once, by one of two ways: the callback if one is set, otherwise a
// ResumeMonitorDataSend entry in the monitor's configuration file. An empty path means there is
// nothing to write to.
void SeamAdjustMainWidget::releaseMonitor()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_monitorRelease) {
        m_monitorRelease();
        return;
    }
    if (!m_session->isOpened())
        return; // never opened: nothing was paused for it
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    if (!path.isEmpty())
        MonitorConfig::writeMonitorConfig(path, QStringLiteral("ResumeMonitorDataSend"));
}

bool SeamAdjustMainWidget::askLoadLocalFiles()
{
    if (!m_session->hasWorkingCopies())
        return false;
    QWidget* parent = QApplication::activeWindow();
    // Only "是" loads them: a box closed from its title bar does not.
    return CustomMegBox::questionMessageBox(parent, tr("提示"), tr("本地包含屏体亮暗线数据文件，是否加载？"), tr("是"),
                                            tr("否"))
           == 1;
}

void SeamAdjustMainWidget::slot_Save()
{
    if (!m_session->currentModel() || !currentZoneView())
        return;
    const bool saved = saveSeamFile();
    // The result is recorded either way: a refused, cancelled or failed save sets the screen's
    // mark to false.
    m_session->setSaved(m_session->current(), saved);
    if (saved)
        inform(tr("亮暗线调节数据保存成功。"), tr("关闭"));
}

// Solidifying must have been requested before a file name is asked for. A cancelled file dialog
// gives an empty name and ends the save without a message.
bool SeamAdjustMainWidget::saveSeamFile()
{
    if (!m_session->isSolidRequested()) {
        inform(tr("保存失败，请先固化亮暗线调节参数。"), tr("关闭"));
        return false;
    }
    const QString target = ModalSeam::getSaveFileName(this, tr("保存"), QString(), QStringLiteral("file (*.saj)"));
    if (target.isEmpty())
        return false;
    QString why;
    switch (m_session->exportSentCopy(m_session->current(), target, &why)) {
    case SeamAdjustSession::ExportResult::Exported:
        return true;
    case SeamAdjustSession::ExportResult::NoSentCopy:
        inform(tr("无亮暗线调节参数，保存失败。"), tr("关闭"));
        return false;
    case SeamAdjustSession::ExportResult::Failed:
        break;
    }
    // Only ExportResult::Failed gets here, the other results have returned; the reason the session
    // put into why goes on a second line.
    inform(tr("亮暗线调节数据保存失败。") + QLatin1Char('\n') + why, tr("关闭"));
    return false;
}

// Goes through the session's open questions in order and stops at the first refusal. The continue
// statements take the loop to the next check; SolidifyWhere alone leaves the switch and reaches
// the box with three choices.
bool SeamAdjustMainWidget::confirmClose()
{
    using Question = SeamAdjustSession::CloseQuestion;
    const QList<SeamAdjustSession::CloseCheck> checks = m_session->closeChecks(realTimeSendCheck->isChecked());
    for (const SeamAdjustSession::CloseCheck& check : checks) {
        switch (check.question) {
        case Question::NotSent:
            if (!ask(tr("调节数据未发送，是否继续关闭？")))
                return false;
            continue;
        case Question::NotSolidified:
            if (!ask(tr("发送数据未固化，是否继续关闭？")))
                return false;
            continue;
        case Question::NotSaved:
            if (!ask(tr("固化数据未保存，是否继续关闭？")))
                return false;
            continue;
        case Question::SolidifyWhere:
            break;
        }
        if (check.screen != m_session->current())
            screenTabWidget->setCurrentIndex(check.screen);
        const int answer = CustomMegBox::tipMessageBox(this, tr("提示"), tr("发送数据未固化，固化至用户区还是工厂区？"),
                                                       false, tr("用户区"), tr("工厂区"), tr("关闭不固化"), true, 64,
                                                       64, 80);
        // The answers count down along the buttons: user area 2, factory area 1, close without
        // solidifying 0. After either solidify slot the window stays open and has to be closed
        // again; any unexpected value also keeps it open.
        if (answer == 2) {
            slot_SolidToUser();
            return false;
        }
        if (answer == 1) {
            slot_SolidToFactory();
            return false;
        }
        if (answer != 0)
            return false;
    }
    return true;
}

void SeamAdjustMainWidget::writeBackGamma()
{
    bool waited = false;
    // The callback holds waited by reference, so it may run only during this call. It opens the
    // wait box, and hideWait is needed only if it ran.
    const int late = m_session->writeBackGamma(GammaWriteBackTimeoutMs, [this, &waited] {
        waited = true;
        showWait(tr("正在恢复Gamma，请稍候。"));
    });
    if (waited)
        hideWait();
    if (late > 0)
        qCWarning(lcSeam) << "closing: the gamma tables of" << late << "screens were not written back in time";
}

void SeamAdjustMainWidget::releaseScreens()
{
    // Disconnected first, so a tab change during the teardown cannot run the slot on views that
    // are already deleted.
    disconnect(screenTabWidget, &QTabWidget::currentChanged, this, &SeamAdjustMainWidget::slot_ScreenTabIndexChange);
    // The views and the test pattern go before the models they show.
    for (SeamRectZoneViewWidget* view : qAsConst(zoneViews))
        delete view;
    zoneViews.clear();
    seamDetailFrame->clearDetail();
    if (currentPreviewer)
        currentPreviewer->getSeamDataWidget()->close();
    qDeleteAll(previewers);
    previewers.clear();
    currentPreviewer = nullptr;
    m_session->release();
}

// Ends the window without the closing questions. The list names what got no gamma table back in
// time; it is also empty when the window had already closed.
QStringList SeamAdjustMainWidget::endAfterServerLoss()
{
    if (m_closed)
        return {};
    const QStringList late = m_session->writeBackGammaTables(GammaWriteBackTimeoutMs);
    if (!late.isEmpty())
        qCWarning(lcSeam) << "after the server's return: no gamma table written back to" << late;
    releaseScreens();
    releaseMonitor();
    return late;
}

// Nothing is written back or removed until confirmClose agrees. The gamma tables go first, because
// releaseScreens releases the session that writes them.
void SeamAdjustMainWidget::closeEvent(QCloseEvent* event)
{
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    writeBackGamma();
    m_session->removeWorkingCopies();
    const bool opened = m_session->isOpened();
    releaseScreens();
    if (opened || m_monitorRelease)
        releaseMonitor();
    event->accept();
}
