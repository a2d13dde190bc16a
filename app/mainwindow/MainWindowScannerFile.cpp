// Receiving-card configuration files (".rcfgx") made from a cabinet of a
// live screen: the block file read from its receiving card and its pixel
// size, packed as one archive.

#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "CabinetInfo.h"
#include "CabinetLibraryManager.h"
#include "Dialog_Processing.h"
#include "HWBinDataBlockInfo.h"
#include "ModalSeam.h"
#include "ParseHalv.h"
#include "ProjectArchive.h"
#include "ProjectSession.h"
#include "ScannerCardFileAccessor.h"
#include "ScannerCardFileManager.h"
#include "SerializeToXML.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

void MainWindow::slot_readScannerConfigFile(CabinetInfo* cabinet)
{
    const QString file = ModalSeam::getSaveFileName(this, tr("保存接收卡配置文件"), getProjectPath(),
                                                    tr("接收卡配置文件") + QStringLiteral(" (*.rcfgx)"));
    if (file.isEmpty() || !cabinet)
        return;
    const QFileInfo info(file);
    d->m_scannerConfigCabinet = cabinet;
    d->m_scannerConfigTarget = info.absolutePath() + QLatin1Char('/') + CabinetLibraryManager::baseNameOf(file);
    // The dialog is up before the read starts: a read refused at once
    // completes right away, and its completion hides the dialog again.
    if (d->m_pProcessingDialog) {
        d->m_pProcessingDialog->setTextLabelValue(tr("正在读取接收卡参数，请稍候。"), false);
        d->m_pProcessingDialog->show();
    }
    if (ScannerCardFileAccessor* accessor = scannerCardFileAccessor())
        accessor->readScannerBoardCfgFile(cabinet);
    else
        getCabinetConfigFileComplete(false, {});
}

void MainWindow::getCabinetConfigFileComplete(bool ok, const QList<HWBinDataBlockInfo*>& blocks)
{
    const CabinetInfo* cabinet = d->m_scannerConfigCabinet;
    d->m_scannerConfigCabinet = nullptr;
    const bool written = ok && cabinet && !d->m_scannerConfigTarget.isEmpty() &&
                         writeScannerConfigFile(blocks, int(cabinet->getWidth()),
                                                int(cabinet->getHeight()), d->m_scannerConfigTarget);
    if (written)
        setStatusBarMsg(tr("读取参数成功"), false);
    else
        setStatusBarMsg(tr("读取参数失败"), true);
    if (d->m_pProcessingDialog && d->m_pProcessingDialog->isVisible())
        d->m_pProcessingDialog->hide();
}

bool MainWindow::writeScannerConfigFile(const QList<HWBinDataBlockInfo*>& blocks, int width, int height,
                                        const QString& target)
{
    const QString name = QFileInfo(target).fileName();
    if (!ProjectSession::isUsableProjectName(name))
        return false;
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString folder = scratch.path() + QLatin1Char('/') + name;
    if (!QDir().mkpath(folder))
        return false;
    if (!ScannerCardFileManager::creatScannerCardFile(folder + QLatin1Char('/') + name + QStringLiteral(".bin"),
                                                      blocks))
        return false;
    ParseHalv size;
    size.setWidth(width);
    size.setHeight(height);
    SerializeToXML writer;
    if (!writer.saveXml(&size, folder + QLatin1Char('/') + name + QStringLiteral(".xml"), {}, false, true))
        return false;
    return ProjectArchive::pack(folder, target + QStringLiteral(".rcfgx")) == ProjectArchive::Error::None;
}
