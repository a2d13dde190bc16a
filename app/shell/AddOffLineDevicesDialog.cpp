#include "AddOffLineDevicesDialog.h"

#include "AppConstants.h"
#include "CustomMegBox.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "LabelEx.h"
#include "NewTableWidget.h"
#include "ProgramFolder.h"
#include "TitleBar.h"
#include "ToolButtonCombine.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFrame* tableFrame(QWidget* parent, QWidget* table)
{
    auto* frame = new QFrame(parent);
    frame->setStyleSheet(QStringLiteral("QFrame{background-color:rgb(41,42,48);}"));
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);
    return frame;
}

QLabel* line(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedHeight(2);
    label->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    return label;
}

} // namespace

int AddOffLineDevicesDialog::s_deviceNameIndex = 2;

AddOffLineDevicesDialog::AddOffLineDevicesDialog(QWidget* parent, Qt::WindowFlags flags)
    : TessmateSpace::EdgelessDialog(parent, flags)
{
    setObjectName(QStringLiteral("AddOffLineDevicesDialog"));
    setWindowTitle(tr("添加设备"));
    setWindowIcon(QIcon(ProgramFolder::filePath(QStringLiteral("/Resource/image/Tessmate.ico"))));
    setFixedSize(720, 430);
    setAttribute(Qt::WA_ShowModal);
    setStyleSheet(QStringLiteral("AddOffLineDevicesDialog{background:rgb(56,58,63);color:rgb(230,230,230);font: SimSun Arial;}"
                                 "QLabel{color:rgb(230,230,230);font: SimSun Arial;}"));

    m_availableLabel = new LabelEx(this);
    m_availableLabel->setFixedSize(100, 20);
    m_availableLabel->setText(tr("可选设备"));
    m_chosenLabel = new LabelEx(this);
    m_chosenLabel->setFixedSize(100, 20);
    m_chosenLabel->setText(tr("已选设备"));

    m_availableTable = new NewTableWidget(this);
    m_availableTable->setObjectName(QStringLiteral("AddDeviceTableWidget"));
    m_availableTable->setEditTriggers(QAbstractItemView::DoubleClicked);
    m_availableTable->setFixedSize(254, 280);
    m_availableTable->setColumnCount(2);
    m_availableTable->horizontalHeader()->setFixedHeight(m_rowHeight);
    m_availableTable->setColumnWidth(0, 152);
    m_availableTable->setColumnWidth(1, 254 - 152);
    m_availableTable->setHorizontalHeaderLabels({tr("类型"), tr("级联个数")});
    m_availableTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_availableFrame = tableFrame(this, m_availableTable);

    m_chosenTable = new NewTableWidget(this);
    m_chosenTable->setObjectName(QStringLiteral("AddDeviceTableWidget"));
    m_chosenTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_chosenTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_chosenTable->setFixedSize(282, 280);
    m_chosenTable->setColumnCount(3);
    m_chosenTable->horizontalHeader()->setFixedHeight(m_rowHeight);
    m_chosenTable->setColumnWidth(0, 80);
    m_chosenTable->setColumnWidth(1, 122);
    m_chosenTable->setColumnWidth(2, 80);
    m_chosenTable->setHorizontalHeaderLabels({tr("通信口"), tr("类型"), tr("级联个数")});
    m_chosenFrame = tableFrame(this, m_chosenTable);

    m_addButton = new ToolButtonCombine(this, ImageInRight);
    // Buttons take at least the design's width, more for a longer caption.
    m_addButton->setMinimumWidth(72);
    m_addButton->setFixedHeight(30);
    m_addButton->setImageSize(12);
    m_addButton->setUIContentMargin(2, 0, 4, 0);
    m_addButton->setIsEnableEvent(false);
    m_addButton->setObjectName(QStringLiteral("AddOffLineDevicesBtn"));
    m_addButton->getLeftTextLabel()->setObjectName(QStringLiteral("AddOffLineDevicesBtnTextLabel"));
    m_addButton->getRightImageLabel()->setObjectName(QStringLiteral("AddOffLineDevicesBtnRImageLabel"));
    m_addButton->setText(tr("添加"));
    m_removeButton = new ToolButtonCombine(this, ImageInLeft);
    m_removeButton->setMinimumWidth(72);
    m_removeButton->setFixedHeight(30);
    m_removeButton->setImageSize(12);
    m_removeButton->setUIContentMargin(4, 0, 2, 0);
    m_removeButton->setIsEnableEvent(false);
    m_removeButton->setObjectName(QStringLiteral("AddOffLineDevicesBtn"));
    m_removeButton->getRightTextLabel()->setObjectName(QStringLiteral("AddOffLineDevicesBtnTextLabel"));
    m_removeButton->getLeftImageLabel()->setObjectName(QStringLiteral("AddOffLineDevicesBtnLImageLabel"));
    m_removeButton->setText(tr("移除"));

    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    auto* leftCaption = new QHBoxLayout;
    leftCaption->addWidget(m_availableLabel);
    leftCaption->addStretch();
    left->addLayout(leftCaption);
    left->addWidget(m_availableFrame);
    left->addStretch();
    auto* middle = new QVBoxLayout;
    middle->setSpacing(30);
    middle->addStretch();
    middle->addWidget(m_addButton);
    middle->addWidget(m_removeButton);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    auto* rightCaption = new QHBoxLayout;
    rightCaption->addWidget(m_chosenLabel);
    rightCaption->addStretch();
    right->addLayout(rightCaption);
    right->addWidget(m_chosenFrame);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->setSpacing(30);
    columns->addStretch();
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);
    columns->addStretch();
    m_bottomLine = line(this);
    auto* body = new QVBoxLayout;
    body->setSpacing(16);
    body->setContentsMargins(4, 0, 4, 0);
    body->addWidget(line(this));
    body->addLayout(columns);
    body->addWidget(m_bottomLine);
    setLayout(body);

    connect(m_availableTable, &QTableWidget::itemChanged, this, &AddOffLineDevicesDialog::on_itemChanged);
    connect(m_availableTable, &QTableWidget::cellChanged, this, &AddOffLineDevicesDialog::on_cellChanged);
    connect(m_availableTable, &QTableWidget::cellDoubleClicked, this, &AddOffLineDevicesDialog::on_cellDoubleClicked);
    connect(m_addButton, &QToolButton::clicked, this, &AddOffLineDevicesDialog::on_addDevice);
    connect(m_removeButton, &QToolButton::clicked, this, &AddOffLineDevicesDialog::on_removeDevice);

    loadAvailableModels();

    titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton)->setToolTip(tr("关闭"));
    titleBar()->setTitleButtonIcon(TessmateSpace::TitleBar::CloseButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(TessmateSpace::TitleBar::LogoButton, false);
    buttonLayout()->setSpacing(20);
    buttonLayout()->setContentsMargins(20, 10, 20, 15);
    okButton()->setText(tr("确定"));
    okButton()->setMinimumWidth(70);
    okButton()->setFixedHeight(30);
    okButton()->setProperty("class", QStringLiteral("Active"));
    cancelButton()->setText(tr("取消"));
    cancelButton()->setMinimumWidth(70);
    cancelButton()->setFixedHeight(30);
    cancelButton()->setProperty("class", QStringLiteral("NoActive"));
}

AddOffLineDevicesDialog::~AddOffLineDevicesDialog() = default;

void AddOffLineDevicesDialog::setDeviceNameIndex(int index)
{
    s_deviceNameIndex = index;
}

int AddOffLineDevicesDialog::deviceNameIndex()
{
    return s_deviceNameIndex;
}

void AddOffLineDevicesDialog::setExistingDeviceCount(int count)
{
    m_existingDeviceCount = count;
}

int AddOffLineDevicesDialog::getExistingDeviceCount() const
{
    return m_existingDeviceCount;
}

NewTableWidget* AddOffLineDevicesDialog::availableTable() const
{
    return m_availableTable;
}

NewTableWidget* AddOffLineDevicesDialog::chosenTable() const
{
    return m_chosenTable;
}

void AddOffLineDevicesDialog::loadAvailableModels()
{
    const bool quen = ProgramFolder::isSupportQuen();
    QMap<int, QString> models;
    if (DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance()) {
        const QMap<int, DeviceCapability*> records = collection->getDeviceCapMap();
        for (const DeviceCapability* record : records) {
            const int id = record->modelID();
            if (id == AppConstants::QuenModelId && !quen) {
                continue;
            }
            models.insert(id, record->Name);
        }
    }
    for (quint16 id : AppConstants::PreferredDeviceModels) {
        if (models.contains(id)) {
            addAvailableRow(id, models.take(id));
        }
    }
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        addAvailableRow(static_cast<quint16>(it.key()), it.value());
    }
}

void AddOffLineDevicesDialog::addAvailableRow(quint16 modelId, const QString& name)
{
    const int row = m_availableTable->rowCount();
    m_availableTable->insertRow(row);
    m_availableTable->setRowHeight(row, m_rowHeight);
    auto* type = new QTableWidgetItem(name);
    type->setTextAlignment(Qt::AlignCenter);
    type->setFlags(type->flags() & ~Qt::ItemIsEditable);
    type->setData(kModelIdRole, modelId);
    m_availableTable->setItem(row, 0, type);
    auto* count = new QTableWidgetItem(QStringLiteral("1"));
    count->setTextAlignment(Qt::AlignCenter);
    m_availableTable->setItem(row, 1, count);
}

void AddOffLineDevicesDialog::addChosenCell(int row, const QString& port, QTableWidgetItem* typeCell,
                                            QTableWidgetItem* countCell)
{
    auto* portItem = new QTableWidgetItem(port);
    portItem->setTextAlignment(Qt::AlignCenter);
    m_chosenTable->setItem(row, 0, portItem);
    auto* type = new QTableWidgetItem(typeCell ? typeCell->text() : QString());
    if (typeCell) {
        type->setData(kModelIdRole, typeCell->data(kModelIdRole));
    }
    m_chosenTable->setItem(row, 1, type);
    auto* count = new QTableWidgetItem(countCell ? countCell->text() : QStringLiteral("1"));
    count->setTextAlignment(Qt::AlignCenter);
    m_chosenTable->setItem(row, 2, count);
    m_chosenTable->setRowHeight(row, m_rowHeight);
}

void AddOffLineDevicesDialog::on_addDevice()
{
    const QList<QTableWidgetItem*> selected = m_availableTable->selectedItems();
    // Whole rows are selected: collect each row once, in the order chosen.
    QList<int> rows;
    for (QTableWidgetItem* item : selected) {
        if (!rows.contains(item->row())) {
            rows.append(item->row());
        }
    }
    const int first = m_chosenTable->rowCount();
    m_chosenTable->setRowCount(first + rows.size());
    for (int j = 0; j < rows.size(); ++j) {
        ++s_deviceNameIndex;
        addChosenCell(first + j, QStringLiteral("A%1").arg(s_deviceNameIndex),
                      m_availableTable->item(rows.at(j), 0), m_availableTable->item(rows.at(j), 1));
    }
}

void AddOffLineDevicesDialog::on_removeDevice()
{
    // Rows are looked up again for every removal, as earlier ones shift them.
    QList<QTableWidgetItem*> selected = m_chosenTable->selectedItems();
    while (!selected.isEmpty()) {
        QTableWidgetItem* item = selected.takeFirst();
        const int row = item->row();
        if (row < 0) {
            continue;
        }
        for (int column = 0; column < m_chosenTable->columnCount(); ++column) {
            selected.removeAll(m_chosenTable->item(row, column));
        }
        m_chosenTable->removeRow(row);
    }
}

void AddOffLineDevicesDialog::on_itemChanged(QTableWidgetItem* item)
{
    Q_UNUSED(item)
}

void AddOffLineDevicesDialog::on_cellDoubleClicked(int row, int column)
{
    if (QTableWidgetItem* item = m_availableTable->item(row, column)) {
        m_oldCellText = item->text();
    }
}

QString AddOffLineDevicesDialog::cascadeError(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]*[1-9][0-9]*$"));
    if (!digits.match(text).hasMatch()) {
        return tr("只能输入数字!");
    }
    // Any number of digits: strip the leading zeros before judging the size.
    QString value = text;
    while (value.size() > 1 && value.startsWith(QLatin1Char('0'))) {
        value.remove(0, 1);
    }
    if (value.size() > 2 || value.toInt() > kMaxCascade) {
        return tr("设备级联个数不能超过20!");
    }
    return QString();
}

bool AddOffLineDevicesDialog::checkCascadeCell(int row, int column)
{
    QTableWidgetItem* item = m_availableTable->item(row, column);
    if (!item) {
        return true;
    }
    const QString error = cascadeError(item->text());
    if (error.isEmpty()) {
        return true;
    }
    {
        const QSignalBlocker blocker(m_availableTable);
        information(error);
    }
    return false;
}

void AddOffLineDevicesDialog::on_cellChanged(int row, int column)
{
    if (column == 0) {
        return;
    }
    if (!checkCascadeCell(row, column)) {
        if (QTableWidgetItem* item = m_availableTable->item(row, column)) {
            item->setText(m_oldCellText.isEmpty() ? QStringLiteral("1") : m_oldCellText);
        }
    }
}

QList<QStringList> AddOffLineDevicesDialog::getTableRows() const
{
    QList<QStringList> rows;
    for (int row = 0; row < m_chosenTable->rowCount(); ++row) {
        const QTableWidgetItem* port = m_chosenTable->item(row, 0);
        const QTableWidgetItem* type = m_chosenTable->item(row, 1);
        const QTableWidgetItem* count = m_chosenTable->item(row, 2);
        rows.append({port ? port->text() : QString(), type ? type->text() : QString(),
                     type ? QString::number(type->data(kModelIdRole).toInt()) : QString(),
                     count ? count->text() : QString()});
    }
    return rows;
}

void AddOffLineDevicesDialog::information(const QString& text)
{
    CustomMegBox::informationMessageBox(this, tr("提示"), text, tr("确定"));
}

void AddOffLineDevicesDialog::accept()
{
    qint64 total = m_existingDeviceCount;
    const QList<QStringList> rows = getTableRows();
    for (const QStringList& row : rows) {
        total += row.value(3).toLongLong();
    }
    if (total > kMaxDevices) {
        information(tr("设备数目不能超过200个！"));
        return;
    }
    QDialog::accept();
}
