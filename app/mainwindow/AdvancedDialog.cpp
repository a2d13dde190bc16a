#include "AdvancedDialog.h"

#include "CheckBoxEx.h"
#include "RadioButtonEx.h"
#include "RibbonTools.h"
#include "StyleHelper.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "TitleBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* separatorLine(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    return line;
}

// Radio buttons of one parent exclude each other, and such a group refuses
// to uncheck its checked button; the record may hold both snap modes off.
void setSnapStates(RadioButtonEx* grid, RadioButtonEx* cabinet, bool snapGrid, bool snapCabinet)
{
    grid->setAutoExclusive(false);
    cabinet->setAutoExclusive(false);
    grid->setChecked(snapGrid);
    cabinet->setChecked(snapCabinet);
    // Both on: the second state set replaces the first, as in a group.
    if (snapGrid && snapCabinet)
        grid->setChecked(false);
    grid->setAutoExclusive(true);
    cabinet->setAutoExclusive(true);
}

} // namespace

AdvancedDialog::AdvancedDialog(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
{
    setAttribute(Qt::WA_ShowModal);
    setFixedSize(395, 334);
    setWindowTitle(tr("高级"));
    setObjectName(QStringLiteral("AdvancedDialog"));
    m_styleText = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    setStyleSheet(m_styleText);
    setOKButtonVisible(true);
    setCancelButtonVisible(true);

    m_pCloseButton = titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton);
    RibbonTools::setUpDialogFrame(this, m_styleText, tr("关闭"), tr("确定"), tr("取消"));
    // The base already joins OK to accept() and Cancel to reject().

    initUI();
    initData();
}

AdvancedDialog::~AdvancedDialog() = default;

void AdvancedDialog::initUI()
{
    m_pTopLine = separatorLine(this);
    initOptionFrame();
    m_pBottomLine = separatorLine(this);

    auto* body = new QVBoxLayout;
    body->setSpacing(0);
    body->setContentsMargins(5, 0, 5, 0);
    body->addWidget(m_pTopLine);
    body->addWidget(m_pOptionFrame);
    body->addWidget(m_pBottomLine);
    setLayout(body);
}

void AdvancedDialog::initOptionFrame()
{
    m_pOptionFrame = new QFrame(this);
    m_pOptionFrame->setFrameShape(QFrame::NoFrame);
    m_pOptionFrame->setFixedHeight(230);

    auto checkBox = [this](const QString& text, const char* name) {
        auto* box = new CheckBoxEx(m_pOptionFrame);
        box->setObjectName(QLatin1String(name));
        box->setFixedHeight(20);
        box->setText(text);
        return box;
    };
    m_pOnlineStateCheck = checkBox(tr("在线状态"), "OnlineStatesCheckBox");
    m_pReciveInfoCheck = checkBox(tr("箱体接收卡序号"), "ReciveInfoCheckBox");
    m_pAutoLineCheck = checkBox(tr("自动连线"), "AutoLineCheckBox");
    m_pGridCheck = checkBox(tr("显示网格"), "ShowGirdCheckBox");

    m_pSnapLabel = new QLabel(m_pOptionFrame);
    m_pSnapLabel->setObjectName(QStringLiteral("AdvancedDialogLabel"));
    m_pSnapLabel->setFixedHeight(20);
    m_pSnapLabel->setText(tr("吸附模式"));

    m_pSnapToCabinetRadio = new RadioButtonEx(m_pOptionFrame);
    m_pSnapToCabinetRadio->setObjectName(QStringLiteral("SnapCabinetRadio"));
    m_pSnapToCabinetRadio->setFixedHeight(20);
    m_pSnapToCabinetRadio->setText(tr("箱体边缘吸附"));
    connect(m_pSnapToCabinetRadio, &QRadioButton::clicked, this, &AdvancedDialog::slot_snapToCabinetRadioClicked);

    m_pSnapToGridRadio = new RadioButtonEx(m_pOptionFrame);
    m_pSnapToGridRadio->setObjectName(QStringLiteral("SnapGirdRadio"));
    m_pSnapToGridRadio->setFixedHeight(20);
    m_pSnapToGridRadio->setText(tr("吸附到网格"));
    connect(m_pSnapToGridRadio, &QRadioButton::clicked, this, &AdvancedDialog::slot_snapToGridRadioClicked);

    // The two snap modes one under the other: side by side the dialog's
    // fixed width leaves neither room for a longer language's caption.
    auto* radioRow = new QVBoxLayout;
    radioRow->setContentsMargins(8, 0, 10, 0);
    radioRow->setSpacing(6);
    radioRow->addWidget(m_pSnapToCabinetRadio);
    radioRow->addWidget(m_pSnapToGridRadio);

    auto* column = new QVBoxLayout(m_pOptionFrame);
    column->setContentsMargins(60, 14, 0, 14);
    column->setSpacing(8);
    column->addWidget(m_pOnlineStateCheck);
    column->addWidget(m_pReciveInfoCheck);
    column->addWidget(m_pAutoLineCheck);
    column->addWidget(m_pGridCheck);
    column->addWidget(m_pSnapLabel);
    column->addLayout(radioRow);
}

void AdvancedDialog::initData()
{
    const SystemConfig* config = SystemConfigManager::getInstance()->getSystemConfig();
    if (!config)
        return;
    m_pOnlineStateCheck->setChecked(config->getOnlineStates());
    m_pReciveInfoCheck->setChecked(config->getReciveInfo());
    m_pAutoLineCheck->setChecked(config->getAutoLine());
    m_pGridCheck->setChecked(config->getShowGird());
    setSnapStates(m_pSnapToGridRadio, m_pSnapToCabinetRadio, config->getSnapGird(), config->getSnapCabinet());
}

void AdvancedDialog::accept()
{
    TessmateSpace::EdgelessDialog::accept();
    SystemConfig* config = SystemConfigManager::getInstance()->getSystemConfig();
    if (!config)
        return;
    config->setOnlineStates(m_pOnlineStateCheck->isChecked());
    config->setReciveInfo(m_pReciveInfoCheck->isChecked());
    config->setAutoLine(m_pAutoLineCheck->isChecked());
    config->setShowGird(m_pGridCheck->isChecked());
    config->setSnapGird(m_pSnapToGridRadio->isChecked());
    config->setSnapCabinet(m_pSnapToCabinetRadio->isChecked());
}

void AdvancedDialog::setOnlineStateCheckDisabled(bool disabled)
{
    m_pOnlineStateCheck->setDisabled(disabled);
}

void AdvancedDialog::updateLanguage()
{
    setWindowTitle(tr("高级"));
    m_pCloseButton->setToolTip(tr("关闭"));
    okButton()->setText(tr("确定"));
    cancelButton()->setText(tr("取消"));
    m_pOnlineStateCheck->setText(tr("在线状态"));
    m_pReciveInfoCheck->setText(tr("箱体接收卡序号"));
    m_pAutoLineCheck->setText(tr("自动连线"));
    m_pGridCheck->setText(tr("显示网格"));
    m_pSnapLabel->setText(tr("吸附模式"));
    m_pSnapToGridRadio->setText(tr("吸附到网格"));
    m_pSnapToCabinetRadio->setText(tr("箱体边缘吸附"));
}

void AdvancedDialog::slot_snapToGridRadioClicked()
{
    m_pSnapToGridRadio->setChecked(true);
    m_pSnapToCabinetRadio->setChecked(false);
}

void AdvancedDialog::slot_snapToCabinetRadioClicked()
{
    m_pSnapToGridRadio->setChecked(false);
    m_pSnapToCabinetRadio->setChecked(true);
}
