// The seam window's working copies (zones, sent and saved corrections per
// screen), the question whether to load copies an earlier run left, the
// export of the solidified corrections, the prompts before closing and
// what closing releases.

#include "SeamAdjustMainWidget.h"

#include "AdjustRectZone.h"
#include "CabinetAdjustKeeper.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustDataSentModel.h"
#include "SeamAdjustHWDataSaveModel.h"
#include "SeamDataControl.h"
#include "SeamDataPreviewer.h"
#include "SeamDataSerializer.h"
#include "SeamDataWidget.h"
#include "SeamDetailFrame.h"
#include "SeamLog.h"
#include "SeamRectZoneViewWidget.h"
#include "SeamWorkFolders.h"

#include "CabinetInfo.h"
#include "CheckBoxEx.h"
#include "CustomMegBox.h"
#include "Dialog_Processing.h"
#include "ModalSeam.h"
#include "MonitorConfig.h"
#include "TableWidgetEx.h"

#include "SafeFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <memory>

SeamAdjustMainWidget::~SeamAdjustMainWidget()
{
    // A window destroyed without closing still lets its holder go; it
    // writes nothing itself.
    if (!m_closed && m_monitorRelease) {
        m_closed = true;
        m_monitorRelease();
    }
    disconnect(screenTabWidget, &QTabWidget::currentChanged, this, &SeamAdjustMainWidget::slot_ScreenTabIndexChange);
    qDeleteAll(previewers);
    qDeleteAll(controls);
    qDeleteAll(models);
    if (screens)
        qDeleteAll(*screens);
    delete screens;
    delete m_folders;
}

void SeamAdjustMainWidget::releaseMonitor()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_monitorRelease) {
        m_monitorRelease();
        return;
    }
    if (!screens || screens->isEmpty())
        return; // never opened: nothing was paused for it
    const QString path = MonitorConfig::getMonitorConfigFilePath();
    if (!path.isEmpty())
        MonitorConfig::writeMonitorConfig(path, QStringLiteral("ResumeMonitorDataSend"));
}

bool SeamAdjustMainWidget::askLoadLocalFiles()
{
    if (!m_folders->isUsable())
        return false;
    const QStringList files = m_folders->files(m_folders->modelFolder());
    for (const QString& file : files) {
        const QString base = QFileInfo(file).completeBaseName();
        for (const SeamScreenRecord* record : qAsConst(*screens)) {
            if (base != record->screenId.toString())
                continue;
            QWidget* parent = QApplication::activeWindow();
            // Only "是" loads them: a box closed from its title bar does not.
            return CustomMegBox::questionMessageBox(parent, tr("提示"), tr("本地包含屏体亮暗线数据文件，是否加载？"),
                                                    tr("是"), tr("否"))
                == 1;
        }
    }
    return false;
}

QList<AdjustRectZone*> SeamAdjustMainWidget::readZoneFile(const QString& screenId, int screen)
{
    QList<AdjustRectZone*> zones;
    const QString path = SeamWorkFolders::fileIn(m_folders->modelFolder(), screenId);
    if (!m_folders->readable(path))
        return zones;
    QByteArray json;
    QString name;
    QString error;
    if (!SeamDataSerializer::readSajFile(path, json, name, &error)) {
        qCWarning(lcSeam).noquote() << "the zone file of a screen could not be read:" << error;
        return zones;
    }
    QList<AdjustRectZone*> loaded;
    if (!SeamDataSerializer::loadRectZones(json, loaded)) {
        qDeleteAll(loaded);
        return zones;
    }
    // A zone is taken only for a cabinet of this screen (by its identity)
    // and inside it; its addressing is the current cabinet's, never the
    // file's.
    const QList<CabinetInfo*> cabinets = models.value(screen) ? models.at(screen)->getCabinetList()
                                                              : QList<CabinetInfo*>();
    for (AdjustRectZone* zone : qAsConst(loaded)) {
        const CabinetInfo* fromFile = zone->getCabinetInfo();
        const CabinetInfo* current = nullptr;
        for (const CabinetInfo* cabinet : cabinets) {
            if (fromFile && !cabinet->getStrUuid().isEmpty() && cabinet->getStrUuid() == fromFile->getStrUuid()) {
                current = cabinet;
                break;
            }
        }
        const bool inside = current && zone->getXInCab() >= 0 && zone->getYInCab() >= 0 && zone->getWidth() > 0
            && zone->getHeight() > 0 && zone->getXInCab() + zone->getWidth() <= int(current->getWidth())
            && zone->getYInCab() + zone->getHeight() <= int(current->getHeight());
        if (!inside) {
            delete zone;
            continue;
        }
        zone->setCabinetInfo(current);
        zones << zone;
    }
    if (zones.size() != loaded.size())
        qCWarning(lcSeam) << "zones of the working file dropped, they match no cabinet of the screen:"
                          << loaded.size() - zones.size();
    return zones;
}

QList<CabinetAdjustKeeper*> SeamAdjustMainWidget::readKeeperFile(const QString& path)
{
    QList<CabinetAdjustKeeper*> keepers;
    if (!m_folders->readable(path))
        return keepers;
    QByteArray json;
    QString name;
    if (!SeamDataSerializer::readSajFile(path, json, name) || !SeamDataSerializer::loadKeepers(json, keepers)) {
        qDeleteAll(keepers);
        keepers.clear();
    }
    return keepers;
}

void SeamAdjustMainWidget::writeZoneFile()
{
    if (!currentModel || !currentZoneView || !m_folders->isUsable())
        return;
    QByteArray json;
    if (!SeamDataSerializer::saveRectZones(currentModel->getRectZoneList(), json))
        return;
    writeWorkingCopy(json, SeamWorkFolders::fileIn(m_folders->modelFolder(), currentZoneView->getScreenId()));
}

void SeamAdjustMainWidget::writeSavedCopyFile(int screen)
{
    SeamDataControl* control = controls.value(screen);
    if (!control || !m_folders->isUsable())
        return;
    QByteArray json;
    if (!SeamDataSerializer::saveKeepers(control->getSeamAdjustHWDataSaveModel()->getKeeperList(), json))
        return;
    writeWorkingCopy(json, SeamWorkFolders::fileIn(m_folders->hwDataFolder(), screenIdOf(screen)));
}

void SeamAdjustMainWidget::writeWorkingCopy(const QByteArray& json, const QString& path)
{
    QString why;
    if (SeamDataSerializer::writeSajFile(json, path, &why)) {
        workingCopyFailing = false;
        return;
    }
    if (!workingCopyFailing)
        inform(tr("亮暗线调节数据保存失败。") + QLatin1Char('\n') + why, tr("关闭"));
    workingCopyFailing = true;
}

void SeamAdjustMainWidget::storeSolidifiedData()
{
    if (!currentControl || !currentZoneView)
        return;
    const QString screenId = currentZoneView->getScreenId();
    if (m_folders->isUsable()) {
        QByteArray json;
        if (SeamDataSerializer::saveKeepers(currentControl->getSeamAdjustDataSentModel()->getKeeperList(), json))
            writeWorkingCopy(json, SeamWorkFolders::fileIn(m_folders->sendFolder(), screenId));
        // Only this screen's copy of the hardware data is done with.
        QFile::remove(SeamWorkFolders::fileIn(m_folders->hwDataFolder(), screenId));
    }
    currentControl->getSeamAdjustHWDataSaveModel()->clear();
    currentZoneView->setSolidified(true);
}

void SeamAdjustMainWidget::slot_Save()
{
    if (!currentModel || !currentZoneView)
        return;
    const bool saved = saveSeamFile();
    currentZoneView->setSaved(saved);
    if (saved)
        inform(tr("亮暗线调节数据保存成功。"), tr("关闭"));
}

bool SeamAdjustMainWidget::saveSeamFile()
{
    if (!solidRequested) {
        inform(tr("保存失败，请先固化亮暗线调节参数。"), tr("关闭"));
        return false;
    }
    const QString target = ModalSeam::getSaveFileName(this, tr("保存"), QString(), QStringLiteral("file (*.saj)"));
    if (target.isEmpty())
        return false;
    const QStringList files = m_folders->files(m_folders->sendFolder());
    if (files.isEmpty()) {
        inform(tr("无亮暗线调节参数，保存失败。"), tr("关闭"));
        return false;
    }
    QString source;
    for (const QString& file : files) {
        if (QFileInfo(file).completeBaseName() == currentZoneView->getScreenId()) {
            source = file;
            break;
        }
    }
    if (source.isEmpty())
        return false;
    // The chosen file is replaced only once the copy is whole.
    QByteArray bytes;
    QString why;
    if (SafeFile::read(source, SeamDataSerializer::MaxFileSize, &bytes, &why) != SafeFile::ReadStatus::Ok
        || !SafeFile::write(target, bytes, &why)) {
        inform(tr("亮暗线调节数据保存失败。") + QLatin1Char('\n') + why, tr("关闭"));
        return false;
    }
    return true;
}

bool SeamAdjustMainWidget::confirmClose()
{
    const bool realTime = realTimeSendCheck->isChecked();
    const auto question = [this](const QString& text) { return ask(text); };
    // Every screen is looked at, the shown one first.
    QList<int> order;
    const int shown = zoneViews.indexOf(currentZoneView);
    if (shown >= 0)
        order << shown;
    for (int i = 0; i < zoneViews.size(); ++i)
        if (i != shown)
            order << i;
    for (int screen : qAsConst(order)) {
        SeamRectZoneViewWidget* view = zoneViews.at(screen);
        const bool sent = view->isSent();
        const bool solidified = view->isSolidified();
        const bool saved = view->isSaved();
        bool adjusted = false;
        if (SeamAdjustDataModel* model = models.value(screen))
            for (const AdjustRectZone* zone : model->getRectZoneList())
                adjusted = adjusted || !zone->getAdjustSeamList().isEmpty();
        if (!realTime) {
            if (adjusted && !sent && !question(tr("调节数据未发送，是否继续关闭？")))
                return false;
            if (sent && !solidified && !question(tr("发送数据未固化，是否继续关闭？")))
                return false;
            if (solidified && !saved && !question(tr("固化数据未保存，是否继续关闭？")))
                return false;
            continue;
        }
        if (!(sent && !solidified))
            continue;
        if (screen != shown) {
            screenTabWidget->setCurrentIndex(screen);
        }
        const int answer = CustomMegBox::tipMessageBox(this, tr("提示"), tr("发送数据未固化，固化至用户区还是工厂区？"),
                                                       false, tr("用户区"), tr("工厂区"), tr("关闭不固化"), true, 64,
                                                       64, 80);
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
    // Each initialised control writes the tables it read back to its
    // cards; the window waits for all of them (bounded) before the
    // controls go.
    QList<SeamDataControl*> pending;
    for (SeamDataControl* control : qAsConst(controls))
        if (control->isInitialized() && control->recoverInitialize())
            pending << control;
    if (pending.isEmpty())
        return;
    auto remaining = std::make_shared<int>(pending.size());
    QEventLoop loop;
    QList<QMetaObject::Connection> links;
    for (SeamDataControl* control : qAsConst(pending)) {
        links << connect(control, &SeamDataControl::signal_writeGammaTableFinished, &loop, [remaining, &loop] {
            if (--*remaining == 0)
                loop.quit();
        });
    }
    showWait(tr("正在恢复Gamma，请稍候。"));
    QTimer::singleShot(GammaWriteBackTimeoutMs, &loop, &QEventLoop::quit);
    if (*remaining > 0)
        loop.exec();
    for (const QMetaObject::Connection& link : qAsConst(links))
        disconnect(link);
    hideWait();
    if (*remaining > 0)
        qCWarning(lcSeam) << "closing: the gamma tables of" << *remaining << "screens were not written back in time";
}

void SeamAdjustMainWidget::releaseScreens()
{
    disconnect(screenTabWidget, &QTabWidget::currentChanged, this, &SeamAdjustMainWidget::slot_ScreenTabIndexChange);
    qDeleteAll(controls);
    controls.clear();
    currentControl = nullptr;
    qDeleteAll(models);
    models.clear();
    currentModel = nullptr;
    loadLocalFiles = false;
    for (SeamRectZoneViewWidget* view : qAsConst(zoneViews))
        delete view;
    zoneViews.clear();
    currentZoneView = nullptr;
    seamDetailFrame->clearDetail();
    if (currentPreviewer)
        currentPreviewer->getSeamDataWidget()->close();
    qDeleteAll(previewers);
    previewers.clear();
    currentPreviewer = nullptr;
    qDeleteAll(*screens);
    screens->clear();
}

void SeamAdjustMainWidget::closeEvent(QCloseEvent* event)
{
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    writeBackGamma();
    if (m_folders->isUsable()) {
        for (const QString& folder : {m_folders->sendFolder(), m_folders->modelFolder()})
            for (const QString& file : m_folders->files(folder))
                QFile::remove(file);
    }
    const bool opened = !screens->isEmpty();
    releaseScreens();
    if (opened || m_monitorRelease)
        releaseMonitor();
    event->accept();
}
