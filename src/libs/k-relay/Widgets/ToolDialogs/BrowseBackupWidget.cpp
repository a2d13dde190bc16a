/*
 * Runs a device backup as a small state machine and lets the operator save the result.
 * setDeviceParas starts it, slot_updateUI turns each progress text into the next view and draws
 * that view, and a failure ends in showFailure. The backup lies in a temporary file until it has
 * been copied to the chosen place or the operator cancels.
 */
#include "BrowseBackupWidget.h"

#include "CustomMegBox.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "SendCardforKrelayAccessor.h"
#include "ToolDialogApply.h"
#include "systemParas.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace krelay {

namespace {

// The row comes without a parent; addLayout in the constructor hands it to the body's layout. The
// stretch at its end keeps the widgets to the left.
QHBoxLayout* rowOf(QWidget* first, QWidget* second = nullptr, int spacing = 0)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    row->setContentsMargins(32, 0, 0, 0);
    row->addWidget(first);
    if (second)
        row->addWidget(second);
    row->addStretch();
    return row;
}

} // namespace

BrowseBackupWidget::BrowseBackupWidget(QWidget* parent)
    : ToolDialogFrame(ToolDialogRules::Dialog::Backup, parent)
{
    setObjectName(QStringLiteral("BrowseBackupWidget"));
    const QString text = QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;");
    m_pStatus = new QLabel(tr("正在准备备份数据"), body());
    m_pStatus->setStyleSheet(text);
    m_pBar = new QProgressBar(body());
    m_pBar->setObjectName(QStringLiteral("ProgressBar"));
    m_pBar->setFixedSize(295, 6);
    m_pBar->setRange(0, 100);
    m_pBar->setValue(0);
    m_pBar->setTextVisible(false);
    m_pBar->setStyleSheet(m_strGlobalStyle + ToolDialogFrame::progressBarRule());
    m_pPercent = new QLabel(body());
    m_pPercent->setStyleSheet(text);
    m_pHint = new QLabel(tr("请求数据中"), body());
    m_pHint->setStyleSheet(QStringLiteral("color: rgb(170, 170, 170);"));
    auto* layout = new QVBoxLayout(body());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 31, 0, 0);
    layout->addLayout(rowOf(m_pStatus));
    layout->addSpacing(26);
    layout->addLayout(rowOf(m_pBar, m_pPercent, 12));
    layout->addSpacing(20);
    layout->addLayout(rowOf(m_pHint));
    layout->addStretch();

    m_pSaveButton = addBottomButton(tr("保存"), true);
    m_pCancelButton = addBottomButton(tr("取消"), false);
    // Neither button can be used while the backup runs: Save is enabled on completion, Cancel
    // appears on completion or failure.
    m_pSaveButton->setEnabled(false);
    m_pCancelButton->hide();
    connect(m_pSaveButton, &QPushButton::clicked, this, &BrowseBackupWidget::slot_saveBtnClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &BrowseBackupWidget::onCancel);
}

BrowseBackupWidget::~BrowseBackupWidget() = default;

QString BrowseBackupWidget::temporaryBackupPath()
{
    const SendCardforKrelayAccessor* accessor = DeviceDataAdapterForKrelay::getInstance()->getSendCardAccessor();
    const QString path = accessor ? accessor->backupFilePath() : QString();
    // Falls back to the default path without an accessor or when the accessor names none.
    return path.isEmpty() ? SendCardforKrelayAccessor::defaultBackupFilePath() : path;
}

// Keeps the device and starts its backup; if a pointer is missing, nothing starts. The objects are
// not owned, and slot_saveBtnClicked reads the device again for the file name, so it must outlive
// the dialog.
void BrowseBackupWidget::setDeviceParas(DeviceCapability* capability, DeviceSendCardParas* paras)
{
    if (!capability || !paras || !paras->getSystemParas())
        return;
    m_pParas = paras;
    m_pSystem = paras->getSystemParas();
    m_pCapability = capability;
    // A new backup never lands behind the bytes of an old one.
    QFile::remove(temporaryBackupPath());
    if (!ToolDialogApply::startOneKeyBackup(paras))
        slot_updateUI(QStringLiteral("-1")); // refused: the dialog ends in its failed state, not waiting
}

void BrowseBackupWidget::slot_updateUI(QString text)
{
    // The next view depends on the present one as well as on the text, so m_view is replaced
    // before anything is drawn from it.
    m_view = ToolDialogRules::nextBackupView(m_view, text);
    using State = ToolDialogRules::BackupView::State;
    // A failure leaves the bar and the percentage where they stood.
    if (m_view.state == State::Failed) {
        showFailure();
        return;
    }
    m_pBar->setValue(m_view.bar);
    m_pPercent->setText(m_view.percent);
    m_pStatus->setText(tr("开始备份数据"));
    if (m_view.state == State::Complete) {
        m_pSaveButton->setEnabled(true);
        m_pStatus->setText(tr("备份成功"));
        m_pHint->clear();
        m_pCancelButton->show();
    }
}

// The reason may come before or after the failure itself: in the first case it is kept for
// showFailure, in the second it is shown at once.
void BrowseBackupWidget::slot_failureReason(const QString& reason)
{
    m_failureReason = reason;
    if (m_view.state == ToolDialogRules::BackupView::State::Failed)
        showFailure();
}

void BrowseBackupWidget::showFailure()
{
    const QString red = QStringLiteral("color: rgb(240, 70, 70);");
    m_pStatus->setText(tr("备份失败!"));
    m_pStatus->setStyleSheet(red);
    // The request is over: the line that told it gives way to why it
    // failed (nothing, when the device gave no reason).
    m_pHint->setText(m_failureReason);
    m_pHint->setStyleSheet(red);
    m_pCancelButton->show();
}

void BrowseBackupWidget::slot_saveBtnClicked()
{
    if (!m_pParas)
        return;
    const QString proposed = ToolDialogRules::proposedBackupName(m_pParas->getDeviceBaseInfo().getDeviceID());
    const QString target
        = ModalSeam::getSaveFileName(this, tr("保存文件"), proposed, tr("备份文件") + QStringLiteral(" (*.pbk)"));
    // Empty means the operator left the file dialog without a choice; the backup stays and can
    // still be saved.
    if (target.isEmpty())
        return;
    const QString temporary = temporaryBackupPath();
    QString why;
    if (!ToolDialogRules::copyWhole(temporary, target, &why)) {
        // The backup stays where it is, so that another try can save it.
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("备份文件保存失败：") + why, tr("确定"));
        return;
    }
    // Removed only now that the copy has succeeded; any earlier, a failed copy would have cost the
    // operator the backup.
    QFile::remove(temporary);
    close();
}

// Cancelling discards a finished backup that was not saved, as it deletes the temporary file.
void BrowseBackupWidget::onCancel()
{
    QFile::remove(temporaryBackupPath());
    close();
}

} // namespace krelay
