#include "HotBackUpDialog.h"

#include "AddHotBackUpInfo.h"
#include "BackInfo.h"
#include "ComboBoxEx.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "HotBackupRowRules.h"
#include "LabelEx.h"
#include "PushButtonEx.h"
#include "TableWidgetCustom.h"
#include "TitleBar.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidgetItem>
#include <QVBoxLayout>

namespace {

BackUpTableRow tableRow(const BackUpParam& p)
{
    BackUpTableRow r;
    r.mainSender = p.MsenderIndex;
    r.mainPort = p.MportIndex;
    r.backupSender = p.SsenderIndex;
    r.backupPort = p.SportIndex;
    return r;
}

QList<BackUpTableRow> tableRows(const QList<BackUpParam>& rows)
{
    QList<BackUpTableRow> out;
    for (const BackUpParam& p : rows)
        out.append(tableRow(p));
    return out;
}

QString& field(BackUpParam& p, int column)
{
    switch (column) {
    case 0:
        return p.MsenderIndex;
    case 1:
        return p.MportIndex;
    case 2:
        return p.SsenderIndex;
    default:
        return p.SportIndex;
    }
}

bool sameRows(const QList<BackUpParam>& a, const QList<BackUpParam>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        for (int c = 0; c < 4; ++c) {
            BackUpParam x = a.at(i);
            BackUpParam y = b.at(i);
            if (HotBackupRowRules::number(field(x, c)) != HotBackupRowRules::number(field(y, c)))
                return false;
        }
    }
    return true;
}

PushButtonEx* iconButton(QWidget* parent, const QString& kind, const QString& tip)
{
    auto* b = new PushButtonEx(parent);
    b->setFixedSize(24, 24);
    b->setToolTip(tip);
    const QString base = QStringLiteral(":/Resource/Image/backup/%1_back_").arg(kind);
    b->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1normal.png);}"
                                    "QPushButton:hover{border-image:url(%1hover.png);}"
                                    "QPushButton:pressed{border-image:url(%1pressed.png);}"
                                    "QPushButton:disabled{border-image:url(%1disable.png);}")
                         .arg(base));
    return b;
}

PushButtonEx* textButton(QWidget* parent, const char* objectName, const QString& text)
{
    auto* b = new PushButtonEx(parent);
    b->setObjectName(QLatin1String(objectName));
    b->setFixedSize(70, 30);
    b->setText(text);
    b->hide();
    return b;
}

} // namespace

HotBackUpDialog::HotBackUpDialog(const QList<DeviceBaseInfo*>& devices,
                                 const QMap<QString, QList<BackInfo*>*>& backInfo, QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
    , m_deviceList(devices)
    , m_backInfoMap(backInfo)
{
    setWindowTitle(tr("热备份"));
    setFixedSize(515, 445);
    setObjectName(QStringLiteral("HotBackUpDialog"));
    setMouseTracking(true);

    for (DeviceBaseInfo* d : qAsConst(m_deviceList)) {
        if (!d)
            continue;
        m_ownedDevices.emplace_back(new DeviceBaseInfo(d->getDevModelID(), d->getCommPortName(), d->getDeviceID(),
                                                       d->isHasChildPort(), d->getPortCount()));
        m_ownedDevices.back()->setDeviceName(d->getDeviceName());
        m_commPortDeviceMap[d->getCommPortName()].append(m_ownedDevices.back().get());
    }

    m_commPortLabel = new LabelEx(this);
    m_commPortLabel->setText(tr("通信口"));
    m_commPortComboBox = new ComboBoxEx(this);
    m_commPortComboBox->setFixedSize(160, 24);
    connect(m_commPortComboBox, &QComboBox::currentTextChanged, this, &HotBackUpDialog::on_currentTextChange);
    for (auto it = m_commPortDeviceMap.constBegin(); it != m_commPortDeviceMap.constEnd(); ++it) {
        m_commPortComboBox->addItem(it.key());
        m_commPortComboBox->setToolTip(it.key());
    }
    if (m_commPortComboBox->count() > 0)
        m_isFillingCommPorts = false;

    m_addBtn = iconButton(this, QStringLiteral("add"), tr("添加"));
    m_delBtn = iconButton(this, QStringLiteral("trash"), tr("删除"));
    m_clearBtn = iconButton(this, QStringLiteral("Empty"), tr("清空"));
    connect(m_addBtn, &PushButtonEx::clicked, this, &HotBackUpDialog::on_addHotBackUpInfo);
    connect(m_delBtn, &PushButtonEx::clicked, this, &HotBackUpDialog::on_delHotBackUpInfo);
    connect(m_clearBtn, &PushButtonEx::clicked, this, &HotBackUpDialog::on_clearHotBackUpInfo);
    auto* top = new QHBoxLayout();
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_commPortLabel);
    top->addSpacing(24);
    top->addWidget(m_commPortComboBox);
    top->addStretch();
    top->addWidget(m_addBtn);
    top->addSpacing(16);
    top->addWidget(m_delBtn);
    top->addSpacing(16);
    top->addWidget(m_clearBtn);

    for (auto it = m_backInfoMap.constBegin(); it != m_backInfoMap.constEnd(); ++it) {
        QList<BackUpParam> rows;
        if (it.value()) {
            for (const BackInfo* b : *it.value()) {
                BackUpParam p;
                p.MsenderIndex = QString::number(int(b->MSTDevice) + 1);
                p.MportIndex = QString::number(int(b->MSTPort) + 1);
                p.SsenderIndex = QString::number(int(b->SLVDevice) + 1);
                p.SportIndex = QString::number(int(b->SLVPort) + 1);
                rows.append(p);
            }
        }
        m_backUpParamMap.insert(it.key(), rows);
    }
    m_appliedParamMap = m_backUpParamMap;
    m_backUpParamList = m_backUpParamMap.value(currentPort());
    m_headerList = QStringList{tr("主发送卡序号"), tr("主网口序号"), tr("备份发送卡序号"), tr("备份网口序号")};

    m_tableWidget = new TableWidgetCustom(tableRows(m_backUpParamList), m_headerList, m_backUpParamList.size(), 4, this);
    m_tableWidget->setHoverToolTip(tr("双击编辑"));
    m_tableWidget->setEditTriggers(QAbstractItemView::DoubleClicked);
    connect(m_tableWidget, &QTableWidget::itemChanged, this, &HotBackUpDialog::on_itemChanged);
    connect(m_tableWidget, &QTableWidget::itemDoubleClicked, this, &HotBackUpDialog::on_itemDoubleClicked);
    // The check is armed only while an editor is open: an edit that ends
    // without a change leaves nothing armed for the dialog's own fills.
    connect(m_tableWidget->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this]() { m_isEditLocked = true; });
    auto* tableRow = new QHBoxLayout();
    tableRow->addWidget(m_tableWidget);
    auto* main = new QVBoxLayout();
    main->setSpacing(24);
    main->setContentsMargins(28, 16, 28, 16);
    main->addLayout(top);
    main->addLayout(tableRow);

    m_applyBtn = textButton(this, "ActivedPushButton", tr("应用"));
    m_confirmBtn = textButton(this, "ActivedPushButton", tr("确定"));
    m_cancelBtn = textButton(this, "NoActivedPushButton", tr("取消"));
    m_saveBtn = textButton(this, "ActivedPushButton", tr("保存"));
    m_simpleModeBtn = textButton(this, "NoActivedPushButton", tr("简洁模式"));
    m_simpleModeBtn->setFixedSize(100, 30);
    connect(m_applyBtn, &PushButtonEx::clicked, this, &HotBackUpDialog::on_applyBtnClicked);
    connect(m_confirmBtn, &PushButtonEx::clicked, this, &HotBackUpDialog::on_confirmBtnClicked);
    connect(m_cancelBtn, &PushButtonEx::clicked, this, &HotBackUpDialog::reject);
    connect(m_saveBtn, &PushButtonEx::clicked, this, &HotBackUpDialog::on_saveBtnClicked);
    connect(m_simpleModeBtn, &PushButtonEx::clicked, this, &HotBackUpDialog::slot_simpleModeBtnClicked);

    if (TessmateSpace::TitleBar* bar = titleBar()) {
        bar->setTitleButtonToolTip(4, tr("关闭"));
        bar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
        bar->setTitleButtonVisible(0, false);
    }
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    m_bottomLayout = buttonLayout();
    m_bottomLayout->setSpacing(20);
    m_bottomLayout->setContentsMargins(20, 10, 20, 12);
    // A taken item is freed; its widget is not.
    while (m_bottomLayout->count() > 0)
        delete m_bottomLayout->takeAt(0);

    auto line = [this]() {
        auto* l = new QLabel(this);
        l->setFixedHeight(2);
        l->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
        return l;
    };
    auto* outer = new QVBoxLayout();
    outer->setSpacing(0);
    outer->setContentsMargins(4, 0, 4, 0);
    outer->addWidget(line());
    outer->addLayout(main);
    outer->addWidget(line());
    setLayout(outer);
    m_addBtn->setEnabled(!m_deviceList.isEmpty());
}

HotBackUpDialog::~HotBackUpDialog()
{
    delete m_addHotBackUpInfo;
}

QString HotBackUpDialog::currentPort() const
{
    return m_commPortComboBox->currentText();
}

void HotBackUpDialog::showRows(const QList<BackUpParam>& rows)
{
    // The dialog's own fills are never checked.
    const QSignalBlocker block(m_tableWidget);
    m_backUpParamList = rows;
    m_tableWidget->setRowNum(rows.size());
    m_tableWidget->setTableData(tableRows(rows));
    m_tableWidget->refreshRows(0);
}

void HotBackUpDialog::storeRows()
{
    m_backUpParamMap.insert(currentPort(), m_backUpParamList);
}

void HotBackUpDialog::setOnline(bool online)
{
    m_isOnline = online;
    m_applyBtn->setVisible(online);
    m_confirmBtn->setVisible(online);
    m_saveBtn->setVisible(!online);
    m_cancelBtn->setVisible(true);
    m_bottomLayout->addWidget(m_simpleModeBtn);
    m_bottomLayout->addStretch();
    if (online) {
        m_bottomLayout->addWidget(m_applyBtn);
        m_bottomLayout->addWidget(m_confirmBtn);
    } else {
        m_bottomLayout->addWidget(m_saveBtn);
    }
    m_bottomLayout->addWidget(m_cancelBtn);
}

void HotBackUpDialog::on_currentTextChange(const QString& port)
{
    if (m_isFillingCommPorts)
        return;
    showRows(m_backUpParamMap.value(port));
}

void HotBackUpDialog::on_addHotBackUpInfo()
{
    delete m_addHotBackUpInfo;
    m_addHotBackUpInfo = new AddHotBackUpInfo(m_commPortDeviceMap.value(currentPort()), m_backUpParamList, this);
    m_addHotBackUpInfo->setLoadedPortList(m_loadedPortList);
    m_addHotBackUpInfo->setCommPortName(currentPort());
    connect(m_addHotBackUpInfo, &AddHotBackUpInfo::signals_addHotbackUpData, this,
            &HotBackUpDialog::slot_addHotbackUpData);
    m_addHotBackUpInfo->setWindowModality(Qt::WindowModal);
    m_addHotBackUpInfo->show();
}

void HotBackUpDialog::slot_addHotbackUpData(BackUpParam row)
{
    QList<BackUpParam> rows = m_backUpParamList;
    rows.append(row);
    if (m_addHotBackUpInfo)
        m_addHotBackUpInfo->setBackUpParamList(rows);
    showRows(rows);
    storeRows();
}

void HotBackUpDialog::markSelectedRows()
{
    m_selectedCount = 0;
    for (int r = 0; r < m_backUpParamList.size(); ++r) {
        QTableWidgetItem* item = m_tableWidget->item(r, 3);
        const bool selected = item && item->isSelected();
        m_backUpParamList[r].isSelected = selected;
        if (selected)
            ++m_selectedCount;
    }
}

void HotBackUpDialog::on_delHotBackUpInfo()
{
    markSelectedRows();
    if (m_selectedCount == 0) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("无选中项！"), tr("确定"));
        return;
    }
    if (CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否删除选中项？"), tr("是"), tr("否")) != 1)
        return;
    QList<BackUpParam> kept;
    for (const BackUpParam& p : qAsConst(m_backUpParamList)) {
        if (!p.isSelected)
            kept.append(p);
    }
    showRows(kept);
    storeRows();
}

void HotBackUpDialog::on_clearHotBackUpInfo()
{
    if (CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否清空当前热备份信息？"), tr("是"), tr("否")) != 1)
        return;
    showRows({});
    m_backUpParamMap.remove(currentPort());
}

void HotBackUpDialog::on_itemDoubleClicked(QTableWidgetItem* item)
{
    Q_UNUSED(item)
    m_isEditLocked = false;
}

void HotBackUpDialog::restoreItemText(int column, int row, QTableWidgetItem* item)
{
    if (!item || row < 0 || row >= m_backUpParamList.size() || column < 0 || column > 3)
        return;
    BackUpParam p = m_backUpParamList.at(row);
    item->setText(field(p, column));
}

bool HotBackUpDialog::checkEditedItem(int row, int column, QTableWidgetItem* item)
{
    if (row < 0 || row >= m_backUpParamList.size() || column < 0 || column > 3)
        return true;
    BackUpParam candidate = m_backUpParamList.at(row);
    field(candidate, column) = item->text();
    const HotBackupRowRules::Result r = HotBackupRowRules::checkRow(
        m_backUpParamList, candidate, row, m_commPortDeviceMap.value(currentPort()), m_loadedPortList, currentPort());
    if (r.ok)
        return true;
    {
        const QSignalBlocker block(m_tableWidget);
        restoreItemText(column, row, item);
    }
    CustomMegBox::informationMessageBox(this, tr("提示"), r.message, tr("确定"));
    return false;
}

void HotBackUpDialog::on_itemChanged(QTableWidgetItem* item)
{
    if (m_isEditLocked || !item)
        return;
    m_isEditLocked = true;
    const int row = item->row();
    const int column = item->column();
    if (!checkEditedItem(row, column, item))
        return;
    if (row >= 0 && row < m_backUpParamList.size() && column >= 0 && column <= 3) {
        // Kept as the number it names: "007" is stored as "7".
        field(m_backUpParamList[row], column) = HotBackupRowRules::canonical(item->text());
        const QSignalBlocker block(m_tableWidget);
        item->setText(field(m_backUpParamList[row], column));
    }
    storeRows();
}

bool HotBackUpDialog::applyBackUpInfo()
{
    const QString port = currentPort();
    const QList<BackUpParam> rows = m_backUpParamMap.value(port);
    const HotBackupRowRules::Result r =
        HotBackupRowRules::checkRows(rows, m_commPortDeviceMap.value(port), m_loadedPortList, port);
    if (!r.ok) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("第%1行：%2").arg(r.row + 1).arg(r.message),
                                            tr("确定"));
        return false;
    }
    // Built only once every row passed: a refusal leaves nothing behind.
    auto* list = new QList<BackInfo*>();
    for (const BackUpParam& p : rows) {
        auto* b = new BackInfo();
        b->MSTComName = port;
        b->SLVComName = port;
        b->MSTDevice = qint8(HotBackupRowRules::number(p.MsenderIndex) - 1);
        b->MSTPort = qint8(HotBackupRowRules::number(p.MportIndex) - 1);
        b->SLVDevice = qint8(HotBackupRowRules::number(p.SsenderIndex) - 1);
        b->SLVPort = qint8(HotBackupRowRules::number(p.SportIndex) - 1);
        list->append(b);
    }
    m_appliedParamMap.insert(port, rows);
    emit sendHotBackUpInfo(list, port, *list, m_isOnline);

    QStringList pending;
    QStringList ports = m_backUpParamMap.keys();
    for (const QString& p : m_appliedParamMap.keys()) {
        if (!ports.contains(p))
            ports.append(p);
    }
    for (const QString& p : qAsConst(ports)) {
        if (p != port && !sameRows(m_backUpParamMap.value(p), m_appliedParamMap.value(p)))
            pending.append(p);
    }
    if (!pending.isEmpty()) {
        CustomMegBox::informationMessageBox(
            this, tr("提示"), tr("通信口%1的修改尚未应用，请切换到该通信口后再应用。").arg(pending.join(QStringLiteral(", "))),
            tr("确定"));
    }
    return true;
}

void HotBackUpDialog::on_applyBtnClicked()
{
    m_applyBtn->setFocus(Qt::OtherFocusReason);
    applyBackUpInfo();
}

void HotBackUpDialog::on_saveBtnClicked()
{
    m_saveBtn->setFocus(Qt::OtherFocusReason);
    applyBackUpInfo();
}

void HotBackUpDialog::on_confirmBtnClicked()
{
    m_confirmBtn->setFocus(Qt::OtherFocusReason);
    // The main window closes the windows once its write has ended.
    if (applyBackUpInfo())
        emit signal_closeWindows();
}

void HotBackUpDialog::slot_simpleModeBtnClicked()
{
    emit signal_simpleModeBtnClicked();
}

void HotBackUpDialog::slot_closeWidget()
{
    close();
}

void HotBackUpDialog::accept()
{
    on_confirmBtnClicked();
}

void HotBackUpDialog::reject()
{
    TessmateSpace::EdgelessDialog::reject();
    emit signal_closeWindows();
}

void HotBackUpDialog::setHeaderItemText(const QString& text, int column)
{
    QTableWidgetItem* header = m_tableWidget->horizontalHeaderItem(column);
    if (!header)
        return;
    const QFontMetrics metrics(m_tableWidget->font());
    const int width = m_tableWidget->columnWidth(column);
    header->setToolTip(metrics.horizontalAdvance(text) > width ? text : QString());
    header->setText(metrics.elidedText(text, Qt::ElideRight, width));
}

void HotBackUpDialog::updateLanguage()
{
    setWindowTitle(tr("热备份"));
    m_commPortLabel->setText(tr("通信口"));
    m_addBtn->setToolTip(tr("添加"));
    m_delBtn->setToolTip(tr("删除"));
    m_clearBtn->setToolTip(tr("清空"));
    m_applyBtn->setText(tr("应用"));
    m_confirmBtn->setText(tr("确定"));
    m_cancelBtn->setText(tr("取消"));
    m_saveBtn->setText(tr("保存"));
    setHeaderItemText(tr("主发送卡序号"), 0);
    setHeaderItemText(tr("主网口序号"), 1);
    setHeaderItemText(tr("备份发送卡序号"), 2);
    setHeaderItemText(tr("备份网口序号"), 3);
}
