/*
 * Lets the operator choose a firmware package folder, shows its version and hands the package to
 * the device's update after a chain of checks. Choosing a folder fills the path, the module ID and
 * the version label, and slot_confirmBtnClicked works from these three. The version label doubles
 * as state: empty, it means that no usable version was read. Path and version go into the device's
 * firmware record before the update is started.
 */
#include "BrowseFirmwareWidget.h"

#include "CustomMegBox.h"
#include "DeviceSendCardParas.h"
#include "LabelEx.h"
#include "LineEditEx.h"
#include "LoadProgramAccessor.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "ToolDialogApply.h"
#include "firmwareParas.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace krelay {

using ToolDialogRules::PackageInfo;

BrowseFirmwareWidget::BrowseFirmwareWidget(QWidget* parent)
    : ToolDialogFrame(ToolDialogRules::Dialog::Firmware, parent)
{
    setObjectName(QStringLiteral("BrowseFirmwareWidget"));
    body()->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;"));
    m_pPathCaption = new LabelEx(body());
    // At least the design's width, more for a longer caption.
    m_pPathCaption->setMinimumWidth(100);
    m_pPathCaption->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_pPathCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pPathEdit = new LineEditEx(body());
    // The path box gives up to 60 pixels to a longer caption beside it.
    m_pPathEdit->setMinimumWidth(160);
    m_pPathEdit->setMaximumWidth(220);
    m_pPathEdit->setFixedHeight(30);
    // Without focus the field takes no typing, so its text comes from the folder dialog and is
    // read as soon as it is set.
    m_pPathEdit->setFocusPolicy(Qt::NoFocus);
    m_pPathEdit->setStyleSheet(m_strGlobalStyle);
    m_pBrowseButton = new QPushButton(body());
    m_pBrowseButton->setFixedSize(30, 30);
    m_pBrowseButton->setStyleSheet(
        QStringLiteral("QPushButton{background:rgb(56,58,63);border-image:url(%1);}QPushButton:hover{background:rgb(56,"
                       "58,63);border-image:url(%2);}QPushButton:pressed{background:rgb(56,58,63);border-image:url(%3);}")
            .arg(QStringLiteral(":/resource/image/toolBtn/btn_view_normalDouble.png"),
                 QStringLiteral(":/resource/image/toolBtn/btn_view_hoverDouble.png"),
                 QStringLiteral(":/resource/image/toolBtn/btn_view_pressedDouble.png")));
    connect(m_pBrowseButton, &QPushButton::clicked, this, &BrowseFirmwareWidget::slot_programPathBtnClicked);
    m_pVersionCaption = new LabelEx(body());
    m_pVersionCaption->setMinimumWidth(100);
    m_pVersionCaption->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_pVersionCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pVersionLabel = new QLabel(body());

    auto* pathRow = new QHBoxLayout;
    pathRow->setSpacing(0);
    pathRow->setContentsMargins(0, 0, 0, 0);
    pathRow->addWidget(m_pPathCaption);
    pathRow->addSpacing(15);
    pathRow->addWidget(m_pPathEdit);
    pathRow->addSpacing(10);
    pathRow->addWidget(m_pBrowseButton);
    pathRow->addStretch();
    auto* versionRow = new QHBoxLayout;
    versionRow->setSpacing(15);
    versionRow->setContentsMargins(0, 0, 0, 0);
    versionRow->addWidget(m_pVersionCaption);
    versionRow->addWidget(m_pVersionLabel);
    versionRow->addStretch();
    auto* layout = new QVBoxLayout(body());
    layout->setSpacing(15);
    // A small right margin: the dialog's width leaves a longer caption its room.
    layout->setContentsMargins(0, 35, 20, 0);
    layout->addLayout(pathRow);
    layout->addLayout(versionRow);
    layout->addStretch();

    m_pUpdateButton = addBottomButton(tr("更新"), true);
    connect(m_pUpdateButton, &QPushButton::clicked, this, &BrowseFirmwareWidget::slot_confirmBtnClicked);
    updateLanguage();
}

BrowseFirmwareWidget::~BrowseFirmwareWidget() = default;

// The captions get their texts before they are aligned and the width is fitted, so that both steps
// work with the new language.
void BrowseFirmwareWidget::updateLanguage()
{
    m_pUpdateButton->setText(tr("更新"));
    setTitleText(tr("固件程序升级"));
    m_pVersionCaption->setText(tr("版本号"));
    m_pPathCaption->setText(tr("程序路径"));
    alignCaptions({m_pPathCaption, m_pVersionCaption}, 100);
    fitWidth(spec().width);
}

// A null device clears both pointers, and the update button then answers with a message. A folder
// chosen earlier is read again for the new device.
void BrowseFirmwareWidget::setCurrentDevice(DeviceSendCardParas* device)
{
    m_pDevice = device;
    m_pFirmware = device ? device->getFirmwareParas() : nullptr;
    if (m_pFirmware)
        refreshPackageInfo();
}

QString BrowseFirmwareWidget::programPath() const
{
    return m_pPathEdit->text();
}

QString BrowseFirmwareWidget::versionText() const
{
    return m_pVersionLabel->text();
}

// True means that module ID and version were both taken over, "1.2" shown as "V1.2". On false the
// callers clear the label, which blocks the update; this method leaves it alone.
bool BrowseFirmwareWidget::readPackageInfo(const QString& folder)
{
    const PackageInfo info = ToolDialogRules::readPackageInfo(folder);
    switch (info.status) {
    case PackageInfo::Status::Ok:
        m_strModuleId = info.moduleId;
        m_pVersionLabel->setText(tr("V") + info.version);
        return true;
    // The ID is kept, but the false result empties the version label, so the update is refused all
    // the same.
    case PackageInfo::Status::NoVersion:
        m_strModuleId = info.moduleId;
        return false;
    case PackageInfo::Status::Unsafe:
    case PackageInfo::Status::TooLarge:
    case PackageInfo::Status::Unreadable:
        // Drops the ID of a package chosen earlier, so that it cannot stand for this one.
        m_strModuleId.clear();
        message(tr("程序包的描述文件无法读取，请选择正确的程序包路径！"));
        return false;
    // No message here: slot_confirmBtnClicked looks for these two cases itself and tells the
    // operator then.
    case PackageInfo::Status::NoFolder:
    case PackageInfo::Status::NoDescription:
        break;
    }
    return false;
}

void BrowseFirmwareWidget::refreshPackageInfo()
{
    // An empty field names no folder (not the process's current one).
    if (!m_pFirmware || m_pPathEdit->text().isEmpty())
        return;
    if (!readPackageInfo(m_pPathEdit->text()))
        m_pVersionLabel->clear();
}

void BrowseFirmwareWidget::slot_programPathBtnClicked()
{
    const QString folder = ModalSeam::getExistingDirectory(this, tr("选择目录"), QString(), QFileDialog::ShowDirsOnly);
    // A cancelled choice keeps the earlier folder and version.
    if (folder.isEmpty())
        return;
    m_pPathEdit->setText(folder);
    if (!readPackageInfo(folder))
        m_pVersionLabel->clear();
}

void BrowseFirmwareWidget::message(const QString& text)
{
    CustomMegBox::informationMessageBox(this, tr("提示"), text, tr("确定"));
}

// A failed check ends the attempt with the dialog still open, so another folder can be chosen. The
// firmware record is written after the last check and stays untouched until then.
void BrowseFirmwareWidget::slot_confirmBtnClicked()
{
    if (!m_pFirmware) {
        message(tr("设备参数异常，请重新连接设备！"));
        return;
    }
    if (m_pPathEdit->text().isEmpty() || !m_pDevice)
        return;
    // A folder without a description holds no package: nothing to match.
    const PackageInfo::Status found = ToolDialogRules::readPackageInfo(m_pPathEdit->text()).status;
    // The folder is read afresh, so a description that has gone since the choice is noticed here.
    if (found == PackageInfo::Status::NoFolder || found == PackageInfo::Status::NoDescription) {
        message(tr("所选文件夹中没有程序包，请选择正确的程序包路径！"));
        return;
    }
    const int modelId = m_pDevice->getDeviceBaseInfo().getDevModelID();
    // The ID comes from the reading done when the folder was chosen. The test for an empty label
    // catches a package without a version even when its ID matches.
    if (!ToolDialogRules::moduleIdMatches(m_strModuleId, modelId) || m_pVersionLabel->text().isEmpty()) {
        message(tr("升级包与设备不匹配，请选择正确的程序包路径！"));
        return;
    }
    // Every image of the package checks before anything is queued: a card
    // keeps whatever part of a broken image it took.
    using PackageCheck = Kv::Load::LoadProgramAccessor::PackageCheck;
    const PackageCheck check = Kv::Load::LoadProgramAccessor::checkPackage(m_pPathEdit->text());
    // Each fault listed returns, with the file's name in the message where a single file is to
    // blame.
    switch (check.fault) {
    case PackageCheck::Fault::None:
        break;
    case PackageCheck::Fault::FolderUnreadable:
    case PackageCheck::Fault::NoDescription:
        message(tr("升级包与设备不匹配，请选择正确的程序包路径！"));
        return;
    case PackageCheck::Fault::UnsafeFileName:
    case PackageCheck::Fault::MissingFile:
        message(tr("升级包缺少程序文件%1，请选择正确的程序包路径！").arg(check.fileName));
        return;
    case PackageCheck::Fault::UndecryptableFile:
        message(tr("升级包的程序文件%1无法解密，请选择正确的程序包路径！").arg(check.fileName));
        return;
    case PackageCheck::Fault::NotAnImage:
    case PackageCheck::Fault::CheckMismatch:
        message(tr("升级包的程序文件%1校验出错，请选择正确的程序包路径！").arg(check.fileName));
        return;
    }
    // The update call receives just the device, so path and version must be in its firmware record
    // beforehand. The text is the label's, prefix included: "V1.2".
    m_pFirmware->setProgramPath(m_pPathEdit->text());
    m_pFirmware->setProgramText(m_pVersionLabel->text());
    if (!ToolDialogApply::applyFirmwareUpdate(m_pDevice))
        message(tr("设备未连接或正忙，升级未开始。"));
    accept();
}

} // namespace krelay
