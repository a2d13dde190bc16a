#include "BrowseSourceWidget.h"

#include "CheckBoxEx.h"
#include "CustomMegBox.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "LineEditEx.h"
#include "PushButtonEx.h"
#include "ToolDialogApply.h"
#include "inputProperty.h"
#include "sourceParas.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace krelay {

using ToolDialogRules::SourceRow;

// ---- one row ---------------------------------------------------------------------------------

SourceBackupRow::SourceBackupRow(const QString& styleText, QWidget* parent)
    : QWidget(parent)
{
    m_pName = new LineEditEx(this);
    m_pName->setFixedSize(245, 40);
    m_pName->setFocusPolicy(Qt::NoFocus);
    m_pName->setReadOnly(true);
    m_pName->setStyleSheet(styleText);
    m_pCombo = new QComboBox(this);
    m_pCombo->setEditable(false);
    m_pCombo->setView(new QListView(m_pCombo));
    m_pCombo->setFixedSize(245, 40);
    m_pCombo->setStyleSheet(styleText);
    if (QScrollBar* bar = m_pCombo->view()->verticalScrollBar()) {
        bar->setObjectName(QStringLiteral("ComBoboxScrollBar"));
        bar->setStyleSheet(styleText);
    }
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pName);
    layout->addWidget(m_pCombo);
    layout->addStretch();
    setStyleSheet(QStringLiteral("font:SimSun Arial;"));
    connect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { emit backupChanged(backup()); });
}

void SourceBackupRow::setChoices(const QMap<int, QString>& inputs)
{
    const QSignalBlocker blocker(m_pCombo);
    m_pCombo->clear();
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        m_pCombo->addItem(it.value(), it.key());
    m_pCombo->addItem(QString(), -1);
    m_pCombo->setCurrentIndex(m_pCombo->count() - 1);
}

void SourceBackupRow::setInput(int code, const QString& name)
{
    m_iInput = code;
    m_pName->setText(name);
}

QString SourceBackupRow::inputName() const
{
    return m_pName->text();
}

int SourceBackupRow::backup() const
{
    return m_pCombo->currentIndex() < 0 ? -1 : m_pCombo->currentData().toInt();
}

bool SourceBackupRow::setBackup(int code)
{
    const int index = m_pCombo->findData(code);
    if (index < 0)
        return false;
    m_pCombo->setCurrentIndex(index);
    return true;
}

// ---- the dialog ------------------------------------------------------------------------------

BrowseSourceWidget::BrowseSourceWidget(QWidget* parent)
    : ToolDialogFrame(ToolDialogRules::Dialog::Source, parent)
{
    setObjectName(QStringLiteral("BrowseSourceWidget"));
    body()->setFixedWidth(spec().width);
    body()->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;"));
    m_pEnable = new CheckBoxEx(body());
    m_pEnable->setStyleSheet(m_strGlobalStyle);
    m_pEnable->setFixedWidth(300);
    m_pInputHeader = new QLabel(body());
    m_pBackupHeader = new QLabel(body());
    auto* header = new QHBoxLayout;
    header->setSpacing(200);
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(m_pInputHeader);
    header->addWidget(m_pBackupHeader);
    header->addStretch();
    m_pScrollArea = new QScrollArea(body());
    m_pScrollArea->setFixedSize(spec().width - 50, 330);
    m_pScrollArea->setStyleSheet(QStringLiteral("background:rgb(56,58,63);border:0px;"));
    m_pScrollArea->verticalScrollBar()->setStyleSheet(m_strGlobalStyle);
    m_pScrollArea->horizontalScrollBar()->setStyleSheet(m_strGlobalStyle);
    m_pRowsFrame = new QWidget;
    m_pRowsFrame->setStyleSheet(QStringLiteral("background:rgb(56,58,63);"));
    m_pRowsLayout = new QVBoxLayout(m_pRowsFrame);
    m_pRowsLayout->setSpacing(15);
    m_pRowsLayout->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea->setWidget(m_pRowsFrame);
    m_pRowsFrame->setFixedSize(spec().width, 0);
    auto* layout = new QVBoxLayout(body());
    layout->setSpacing(15);
    layout->setContentsMargins(30, 30, 0, 0);
    layout->addWidget(m_pEnable);
    layout->addLayout(header);
    layout->addWidget(m_pScrollArea);
    layout->addStretch();

    m_pConfirmButton = addBottomButton(tr("确定"), true);
    m_pCancelButton = addBottomButton(tr("取消"), false);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &BrowseSourceWidget::slot_confirmBtnClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &QDialog::close);
    retranslateUi();
}

BrowseSourceWidget::~BrowseSourceWidget() = default;

void BrowseSourceWidget::retranslateUi()
{
    setTitleText(tr("输入源备份"));
    m_pEnable->setText(tr("热备使能"));
    m_pInputHeader->setText(tr("输入源"));
    m_pBackupHeader->setText(tr("备份源"));
    m_pConfirmButton->setText(tr("确定"));
    m_pCancelButton->setText(tr("取消"));
}

void BrowseSourceWidget::setDeviceData(DeviceCapability* capability, DeviceSendCardParas* paras)
{
    if (!capability || !paras || !paras->getSourceParas())
        return;
    m_pCapability = capability;
    m_pParas = paras;
    m_pSource = paras->getSourceParas();
    updateSourceRows();
    loadSourceBackup();
}

void BrowseSourceWidget::updateSourceRows()
{
    if (!m_pCapability)
        return;
    m_pEnable->setEnabled(m_pCapability->m_inputProperty && m_pCapability->m_inputProperty->IsSupportHotBack);
    createSourceRows();
}

void BrowseSourceWidget::clearSourceRows()
{
    qDeleteAll(m_rows);
    m_rows.clear();
    while (QLayoutItem* item = m_pRowsLayout->takeAt(0))
        delete item;
}

void BrowseSourceWidget::createSourceRows()
{
    m_mapInputs.clear();
    for (auto it = m_pCapability->m_videoSourceInputs.cbegin(); it != m_pCapability->m_videoSourceInputs.cend(); ++it)
        m_mapInputs.insert(it.key(), it.value().name);
    clearSourceRows();
    for (auto it = m_mapInputs.cbegin(); it != m_mapInputs.cend(); ++it) {
        auto* row = new SourceBackupRow(m_strGlobalStyle, m_pRowsFrame);
        row->setFixedHeight(40);
        row->setChoices(m_mapInputs);
        row->setInput(it.key(), it.value());
        m_rows.append(row);
        m_pRowsLayout->addWidget(row);
        connect(row, &SourceBackupRow::backupChanged, this, [this](int code) { checkDuplicate(code); });
    }
    m_pRowsLayout->addStretch();
    m_pRowsFrame->setFixedSize(spec().width, ToolDialogRules::sourceRowsHeight(m_rows.size()));
}

void BrowseSourceWidget::loadSourceBackup()
{
    if (!m_pSource || !m_pCapability)
        return;
    const int enable = m_pSource->getBackupState();
    if (enable == sourceParas::BackupOn)
        m_pEnable->setChecked(true);
    else if (enable == sourceParas::BackupOff)
        m_pEnable->setChecked(false);
    // One warning at most for what the device already holds.
    m_bLoading = true;
    m_bDuplicateSeen = false;
    for (const SourceBackup& pair : m_pSource->getBackupSources()) {
        for (SourceBackupRow* row : qAsConst(m_rows)) {
            if (row->input() == pair.getFirstSource())
                row->setBackup(pair.getSecondSource());
        }
    }
    m_bLoading = false;
    if (m_bDuplicateSeen)
        message(tr("该源已备份！"));
}

void BrowseSourceWidget::message(const QString& text)
{
    CustomMegBox::informationMessageBox(this, tr("提示"), text, tr("确定"));
}

void BrowseSourceWidget::checkDuplicate(int code)
{
    QList<SourceRow> rows;
    for (const SourceBackupRow* row : qAsConst(m_rows))
        rows.append({row->input(), row->backup()});
    if (!ToolDialogRules::hasDuplicateBackup(rows, code))
        return;
    if (m_bLoading)
        m_bDuplicateSeen = true;
    else
        message(tr("该源已备份！"));
}

void BrowseSourceWidget::slot_currentTextChanged(QString text)
{
    for (auto it = m_mapInputs.cbegin(); it != m_mapInputs.cend(); ++it) {
        if (it.value() == text) {
            checkDuplicate(it.key());
            return;
        }
    }
}

void BrowseSourceWidget::slot_confirmBtnClicked()
{
    if (!m_pCapability || !m_pSource)
        return;
    if (!m_pCapability->m_inputProperty || !m_pCapability->m_inputProperty->IsSupportHotBack)
        return;
    QList<SourceRow> rows;
    for (const SourceBackupRow* row : qAsConst(m_rows))
        rows.append({row->input(), row->backup()});
    const int self = ToolDialogRules::selfBackupInput(rows);
    if (self >= 0) {
        message(tr("输入源不能备份自身：") + m_mapInputs.value(self));
        return;
    }
    QList<SourceBackup> list;
    for (const SourceRow& row : qAsConst(rows)) {
        if (row.backup >= 0)
            list.append(SourceBackup(row.input, row.backup));
    }
    m_pSource->setBackupState(m_pEnable->isChecked() ? sourceParas::BackupOn : sourceParas::BackupOff);
    m_pSource->setBackupSources(list);
    ToolDialogApply::setSourceBackupList(m_pParas, list);
    accept();
}

} // namespace krelay
