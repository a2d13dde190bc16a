#include "BrowseRestoreWidget.h"

#include "CustomMegBox.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "LabelEx.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "ToolDialogApply.h"
#include "systemParas.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace krelay {

using ToolDialogRules::RestoreFileError;

// ---- progress ----------------------------------------------------------------------------

RestoreDialog::RestoreDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RestoreDialog"));
    m_strGlobalStyle = ToolDialogFrame::globalStyleText();
    setFixedSize(394, 161);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(ToolDialogRules::dialogStyleSheet(false) + ToolDialogFrame::buttonRules());
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFixedHeight(161);
    const QString text = QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;");
    m_pStatus = new QLabel(frame);
    m_pStatus->setStyleSheet(text);
    m_pStatus->setFixedWidth(340);
    m_pStatus->setWordWrap(true);
    m_pBar = new QProgressBar(frame);
    m_pBar->setObjectName(QStringLiteral("ProgressBar"));
    m_pBar->setFixedSize(295, 6);
    m_pBar->setRange(0, 100);
    m_pBar->setValue(0);
    m_pBar->setTextVisible(false);
    m_pBar->setStyleSheet(m_strGlobalStyle + ToolDialogFrame::progressBarRule());
    m_pPercent = new QLabel(frame);
    m_pPercent->setStyleSheet(text);
    m_pOkButton = new PushButtonEx(frame);
    m_pOkButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    // At least the design's width, more for a longer caption.
    m_pOkButton->setMinimumWidth(70);
    m_pOkButton->setFixedHeight(30);
    m_pOkButton->setText(tr("确定"));
    m_pOkButton->hide();
    connect(m_pOkButton, &QPushButton::clicked, this, &QDialog::close);

    auto* status = new QHBoxLayout;
    status->setContentsMargins(32, 0, 0, 0);
    status->addWidget(m_pStatus);
    status->addStretch();
    auto* progress = new QHBoxLayout;
    progress->setSpacing(12);
    progress->setContentsMargins(32, 0, 0, 0);
    progress->addWidget(m_pBar);
    progress->addWidget(m_pPercent);
    progress->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 15, 0);
    buttons->addStretch();
    buttons->addWidget(m_pOkButton);
    auto* content = new QVBoxLayout(frame);
    content->setSpacing(0);
    content->setContentsMargins(0, 31, 0, 0);
    content->addLayout(status);
    content->addSpacing(27);
    content->addLayout(progress);
    content->addSpacing(38);
    content->addLayout(buttons);
    content->addStretch();
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(5, 0, 5, 0);
    outer->addWidget(frame);
    outer->addStretch();
}

RestoreDialog::~RestoreDialog() = default;

void RestoreDialog::setRestoreType(int part)
{
    if (const char* wait = ToolDialogRules::restoreWaitText(part))
        m_pStatus->setText(tr(wait));
}

void RestoreDialog::updateProgress(QString text)
{
    m_view = ToolDialogRules::nextRestoreView(m_view, text);
    using State = ToolDialogRules::RestoreView::State;
    switch (m_view.state) {
    case State::Failed:
        m_pStatus->setText(tr("还原失败！"));
        m_pStatus->setStyleSheet(QStringLiteral("color: rgb(240, 70, 70);"));
        m_pOkButton->show();
        return;
    case State::Writing:
        // The transfer's percentage is over: beside the busy bar it read as
        // "99 %" on a bar caught half full.
        m_pBar->setRange(0, 0);
        m_pPercent->clear();
        m_pStatus->setText(tr("硬件正在写入发送卡数据，请稍候。"));
        return;
    default:
        break;
    }
    m_pBar->setRange(0, 100);
    m_pBar->setValue(m_view.bar);
    m_pPercent->setText(m_view.percent);
    if (m_view.state == State::Complete) {
        m_pOkButton->show();
        m_pStatus->setText(tr("还原完成"));
    }
}

// ---- the dialog ----------------------------------------------------------------------------

BrowseRestoreWidget::BrowseRestoreWidget(QWidget* parent)
    : ToolDialogFrame(ToolDialogRules::Dialog::Restore, parent)
{
    setObjectName(QStringLiteral("BrowseRestoreWidget"));
    setTitleText(tr("还原"));
    const char* partTexts[3] = {QT_TR_NOOP("还原系统配置"), QT_TR_NOOP("还原接收卡配置"), QT_TR_NOOP("还原发送卡配置")};
    auto* partRow = new QHBoxLayout;
    partRow->setSpacing(25);
    partRow->setContentsMargins(28, 0, 0, 0);
    for (int part = 0; part < 3; ++part) {
        m_pParts[part] = new RadioButtonEx(body());
        // At least the design's width, more for a longer caption.
        m_pParts[part]->setMinimumWidth(130);
        m_pParts[part]->setText(tr(partTexts[part]));
        // Light on the dialog's dark ground whatever window it is shown over.
        m_pParts[part]->setStyleSheet(
            QStringLiteral("QRadioButton{color:rgb(230,230,230);}QRadioButton:disabled{color:rgb(170,170,170);}"));
        connect(m_pParts[part], &QAbstractButton::clicked, this, [this, part] { m_iPart = part; });
        partRow->addWidget(m_pParts[part]);
    }
    partRow->addStretch();
    m_pParts[0]->setChecked(true);

    m_pFileLabel = new LabelEx(body());
    m_pFileLabel->setText(tr("备份文件"));
    m_pFileLabel->setStyleSheet(m_strGlobalStyle + QStringLiteral("QLabel{color:rgb(230,230,230);}"));
    m_pPathEdit = new QLineEdit(body());
    m_pPathEdit->setFixedSize(286, 30);
    m_pPathEdit->setFocusPolicy(Qt::NoFocus);
    // The shared sheet styles only the underlined line edits: the path field
    // takes the dark look of the dialog's other fields itself.
    m_pPathEdit->setStyleSheet(m_strGlobalStyle
                               + QStringLiteral("QLineEdit{background:rgb(36,36,43);color:rgb(230,230,230);border:1px "
                                                "solid rgb(75,80,87);border-radius:2px;padding-left:6px;}"));
    m_pBrowseButton = new QPushButton(body());
    m_pBrowseButton->setFixedSize(30, 30);
    m_pBrowseButton->setStyleSheet(
        QStringLiteral("QPushButton{background:rgb(56,58,63);border-image:url(%1);}QPushButton:hover{background:rgb(56,"
                       "58,63);border-image:url(%2);}QPushButton:pressed{background:rgb(56,58,63);border-image:url(%3);}")
            .arg(QStringLiteral(":/resource/image/toolBtn/btn_view_normalDouble.png"),
                 QStringLiteral(":/resource/image/toolBtn/btn_view_hoverDouble.png"),
                 QStringLiteral(":/resource/image/toolBtn/btn_view_pressedDouble.png")));
    connect(m_pBrowseButton, &QPushButton::clicked, this, &BrowseRestoreWidget::slot_filePathBtnClicked);
    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(15);
    fileRow->setContentsMargins(47, 0, 0, 0);
    fileRow->addWidget(m_pFileLabel);
    fileRow->addWidget(m_pPathEdit);
    fileRow->addWidget(m_pBrowseButton);
    fileRow->addStretch();

    m_pNote = new QLabel(tr("还原操作会将整个系统当前运行状态还原到备份文件备份的状态"), body());
    m_pNote->setFixedWidth(400);
    m_pNote->setWordWrap(true);
    m_pNote->setStyleSheet(QStringLiteral("color: rgb(170, 170, 170);"));
    auto* noteRow = new QHBoxLayout;
    noteRow->setContentsMargins(47, 0, 0, 0);
    noteRow->addWidget(m_pNote);
    noteRow->addStretch();

    auto* layout = new QVBoxLayout(body());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 30, 0, 0);
    layout->addLayout(partRow);
    // Room for the note's two lines under the dialog's fixed height.
    layout->addSpacing(25);
    layout->addLayout(fileRow);
    layout->addSpacing(15);
    layout->addLayout(noteRow);
    layout->addStretch();

    PushButtonEx* restore = addBottomButton(tr("还原"), true);
    PushButtonEx* cancel = addBottomButton(tr("取消"), false);
    connect(restore, &QPushButton::clicked, this, &BrowseRestoreWidget::slot_restoreBtnClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    fitWidth(spec().width);
}

BrowseRestoreWidget::~BrowseRestoreWidget() = default;

RadioButtonEx* BrowseRestoreWidget::partButton(int part) const
{
    return part >= 0 && part < 3 ? m_pParts[part] : nullptr;
}

void BrowseRestoreWidget::setDeviceParas(DeviceCapability* capability, DeviceSendCardParas* paras)
{
    if (!capability || !paras || !paras->getSystemParas())
        return;
    m_pCapability = capability;
    m_pParas = paras;
    m_pSystem = paras->getSystemParas();
}

void BrowseRestoreWidget::slot_filePathBtnClicked()
{
    m_pPathEdit->setText(
        ModalSeam::getOpenFileName(this, tr("打开文件"), QString(), tr("备份文件") + QStringLiteral(" (*.pbk)")));
}

void BrowseRestoreWidget::slot_restoreBtnClicked()
{
    if (!m_pSystem || !m_pParas || m_pPathEdit->text().isEmpty())
        return;
    QByteArray bytes;
    QString why;
    const int model = m_pCapability ? int(m_pCapability->ModelID) : -1;
    switch (ToolDialogRules::readRestoreFile(m_pPathEdit->text(), model, &bytes, &why)) {
    case RestoreFileError::None:
        break;
    case RestoreFileError::Unreadable:
        CustomMegBox::informationMessageBox(this, tr("提示"),
                                            tr("备份文件无法读取，未还原！") + QLatin1Char('\n') + why, tr("确定"));
        return;
    case RestoreFileError::TooLarge:
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("备份文件过大，不是本设备的备份文件！"), tr("确定"));
        return;
    case RestoreFileError::Broken:
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("备份文件已损坏或不属于本设备，未还原！"), tr("确定"));
        return;
    }
    {
        QWriteLocker locker(m_pSystem->getLock());
        m_pSystem->setRestoreFileBytes(bytes);
    }
    const bool queued = ToolDialogApply::restoreConfig(m_pParas, m_iPart);
    auto* progress = new RestoreDialog(this);
    m_pProgress = progress;
    progress->setRestoreType(m_iPart);
    if (!queued)
        progress->updateProgress(QStringLiteral("-1"));
    ModalSeam::exec(progress);
    delete progress;
    m_pProgress = nullptr;
}

void BrowseRestoreWidget::slot_updateUI(QString text)
{
    if (m_pProgress)
        m_pProgress->updateProgress(text);
}

} // namespace krelay
