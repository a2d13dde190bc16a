/*
 * Shows the batches as a column of rows and keeps m_rows (their order), m_names (the name of each
 * row) and the batches of the shared BatchModelManager in step; a row and its batch are tied by
 * uuid. Rows come from addBatchItem(), either with a new batch or for one the model already has.
 * Row signals arrive at the slots, which write check, name and selection to the model and then
 * tell the rest of the page to refresh. Whoever removes a row must also take it out of both
 * containers and the layout, and its batch out of the model.
 */
#include "MultiBatchInfoListWidget.h"

#include "AddBatchItemDialog.h"
#include "BatchItemWidget.h"
#include "BatchModelManager.h"
#include "MultiBatchListStyle.h"
#include "SingleBatchData.h"

#include "CustomMegBox.h"
#include "ModalSeam.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

namespace {

const QString DefaultName = QStringLiteral("Sample Batches");

SingleBatchData* batchOf(const BatchItemWidget* row)
{
    // Looked up anew on each call, so no batch pointer is kept that a removal could leave
    // dangling. Callers test the result for null.
    return row ? BatchModelManager::getInstance()->getBatchData(row->uuid()) : nullptr;
}

} // namespace

MultiBatchInfoListWidget::MultiBatchInfoListWidget(QWidget* parent)
    : QFrame(parent)
{
    // Kept as a member because the select-all button has it applied again whenever its look
    // changes.
    m_styleSheet = MultiBatchListStyle::read();
    setStyleSheet(m_styleSheet);
    initUi();
    setObjectName(QStringLiteral("MultiBatchInfoListWidget"));
    m_addDialog = new AddBatchItemDialog(this);
    // Needs the labels, the buttons and the add dialog, so it runs after all of them exist.
    retranslateUi();
}

// The model's batches stay in the model.
MultiBatchInfoListWidget::~MultiBatchInfoListWidget() = default;

void MultiBatchInfoListWidget::initUi()
{
    initTitleFrame();
    initContentArea();
    initSplitLine();
    initButtonFrame();
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_titleFrame);
    layout->addWidget(m_scrollArea);
    auto* split = new QHBoxLayout;
    split->setSpacing(0);
    split->setContentsMargins(16, 0, 16, 0);
    split->addWidget(m_splitLine);
    layout->addLayout(split);
    layout->addWidget(m_buttonFrame);
}

void MultiBatchInfoListWidget::initTitleFrame()
{
    m_titleFrame = new QFrame(this);
    m_titleFrame->setFrameShape(QFrame::NoFrame);
    m_titleFrame->setProperty("class", QStringLiteral("TitleFrame"));
    m_titleFrame->setFixedHeight(34);
    m_titleLabel = new QLabel(m_titleFrame);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setProperty("class", QStringLiteral("TitleLabel"));
    auto* layout = new QHBoxLayout(m_titleFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_titleLabel);
    layout->addStretch();
}

void MultiBatchInfoListWidget::initContentArea()
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setProperty("class", QStringLiteral("MultiBatchContentScrollArea"));
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QFrame;
    m_content->setFrameShape(QFrame::NoFrame);
    m_rowLayout = new QVBoxLayout(m_content);
    m_rowLayout->setSpacing(0);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_scrollArea->setWidget(m_content);
    // The content is not stretched to the viewport; resizeContent() alone sets its size.
    m_scrollArea->setWidgetResizable(false);
    // Runs within the constructor, before the buttons and the add dialog exist, so nothing called
    // from here may use them. It also puts two batches into the shared model.
    initDefaultBatchItems();
}

void MultiBatchInfoListWidget::initSplitLine()
{
    m_splitLine = new QLabel(this);
    m_splitLine->setFixedHeight(2);
    m_splitLine->setProperty("class", QStringLiteral("ContentSplitLineLabel"));
}

void MultiBatchInfoListWidget::initButtonFrame()
{
    m_buttonFrame = new QFrame(this);
    m_buttonFrame->setFrameShape(QFrame::NoFrame);
    m_buttonFrame->setFixedSize(ListWidth, 42);
    auto makeButton = [this]() {
        auto* b = new QToolButton(m_buttonFrame);
        b->setFixedSize(30, 30);
        return b;
    };
    m_addButton = makeButton();
    m_addButton->setProperty("class", QStringLiteral("BatchAddBtn"));
    connect(m_addButton, &QToolButton::clicked, this, &MultiBatchInfoListWidget::slot_addBtnClicked);
    m_resetButton = makeButton();
    m_resetButton->setProperty("class", QStringLiteral("BatchResetBtn"));
    connect(m_resetButton, &QToolButton::clicked, this, &MultiBatchInfoListWidget::slot_resetBtnClicked);
    m_selectAllButton = makeButton();
    m_selectAllButton->setObjectName(QStringLiteral("BatchSelectAllBtn"));
    connect(m_selectAllButton, &QToolButton::clicked, this, &MultiBatchInfoListWidget::slot_selectAllBtnClicked);
    auto* layout = new QHBoxLayout(m_buttonFrame);
    layout->setSpacing(16);
    layout->setContentsMargins(22, 6, 0, 6);
    layout->addWidget(m_addButton);
    layout->addWidget(m_resetButton);
    layout->addWidget(m_selectAllButton);
    layout->addStretch();
}

void MultiBatchInfoListWidget::retranslateUi()
{
    m_titleLabel->setText(tr("批次名称"));
    m_addButton->setToolTip(tr("添加"));
    m_resetButton->setToolTip(tr("重置"));
    // Offers to clear only when all rows are known to be checked; a mixed list offers to select
    // all.
    m_selectAllButton->setToolTip(m_allSelected && !isMixed() ? tr("取消全选") : tr("全选"));
    m_addDialog->retranslateUi();
    for (BatchItemWidget* row : qAsConst(m_rows))
        row->retranslateUi();
}

void MultiBatchInfoListWidget::resizeContent()
{
    // Computed from the layout, so it must be called after a row is added to or removed from it.
    // Three rows give 3 * RowHeight.
    m_content->setFixedSize(ListWidth, m_rowLayout->count() * BatchItemWidget::RowHeight);
}

void MultiBatchInfoListWidget::connectRow(BatchItemWidget* row)
{
    // Queued, unlike the connections below: the slot runs from the event loop, once the row has
    // returned from the handler that emitted.
    connect(row, &BatchItemWidget::signal_selectedCurrentItem, this,
            &MultiBatchInfoListWidget::slot_selectedCurrentItem, Qt::QueuedConnection);
    connect(row, &BatchItemWidget::signal_fixBtnClicked, this, &MultiBatchInfoListWidget::slot_fixBtnClicked);
    connect(row, &BatchItemWidget::signal_delBtnClicked, this, &MultiBatchInfoListWidget::slot_delBtnClicked);
    connect(row, &BatchItemWidget::signal_checkBoxClicked, this, &MultiBatchInfoListWidget::slot_checkBoxClicked);
    connect(row, &BatchItemWidget::signal_batchItemNameChanged, this,
            &MultiBatchInfoListWidget::slot_batchItemNameChanged);
    connect(row, &BatchItemWidget::signal_batchItemsName, this, &MultiBatchInfoListWidget::slot_batchItemsName);
}

void MultiBatchInfoListWidget::writeDisplay(BatchItemWidget* row)
{
    // Changing a check mark from here does not rely on the row to inform the model; this call
    // follows wherever the batch has to agree.
    if (SingleBatchData* batch = batchOf(row))
        batch->setIsDisplayScreen(row->isChecked());
}

void MultiBatchInfoListWidget::makeCurrent(BatchItemWidget* row)
{
    // Does not deselect other rows and emits nothing itself. It is meant for a list where no row
    // is selected yet, as after a rebuild or the removal of the current row.
    row->setSelected(true);
    BatchModelManager::getInstance()->setSelectedBatchUuid(row->uuid());
    row->setChecked(true);
    writeDisplay(row);
}

void MultiBatchInfoListWidget::initDefaultBatchItems()
{
    clearBatchItems();
    // The uuid argument is ignored for a new batch, hence the null QUuid. The names become "Sample
    // Batches1" and "Sample Batches2", and the first row is the current one.
    BatchItemWidget* first = addBatchItem(DefaultName + QLatin1Char('1'), false, QUuid());
    makeCurrent(first);
    addBatchItem(DefaultName + QLatin1Char('2'), false, QUuid());
}

BatchItemWidget* MultiBatchInfoListWidget::addBatchItem(const QString& name, bool existing, const QUuid& uuid)
{
    auto* row = new BatchItemWidget(m_content);
    row->setBatchName(name);
    m_rowLayout->addWidget(row);
    resizeContent();
    m_names.insert(row, name);
    m_rows.append(row);
    // The row and its batch must share one uuid before batchOf() can find the batch below. An
    // existing batch lends its uuid to the row; otherwise the model gets a batch under the uuid
    // the row brought along.
    if (existing)
        row->setUuid(uuid);
    else
        BatchModelManager::getInstance()->addBatch(row->uuid());
    if (SingleBatchData* batch = batchOf(row))
        batch->setBatchName(name);
    // Connected last, so that signals from the set-up above do not reach the slots.
    connectRow(row);
    return row;
}

void MultiBatchInfoListWidget::takeLastRow()
{
    // Needs at least one row. The row is deleted at once, after its uuid has served to remove the
    // batch, so this must not run for a row that is still inside one of its own signals.
    BatchItemWidget* row = m_rows.takeLast();
    m_rowLayout->removeWidget(row);
    resizeContent();
    BatchModelManager::getInstance()->removeBatch(row->uuid().toString());
    m_names.remove(row);
    delete row;
}

void MultiBatchInfoListWidget::clearBatchItems()
{
    while (!m_rows.isEmpty())
        takeLastRow();
    m_names.clear();
}

void MultiBatchInfoListWidget::slot_addBtnClicked()
{
    // The dialog gets the names in use anew each time, since rows may have come, gone or been
    // renamed.
    m_addDialog->setBatchNameList(m_names.values());
    m_addDialog->setBatchName(DefaultName + QString::number(m_nextNumber));
    if (ModalSeam::exec(m_addDialog) != QDialog::Accepted)
        return;
    addBatchItem(m_addDialog->batchName(), false, QUuid());
    // Counts up only after an accepted dialog: a cancelled "Sample Batches3" is offered again. It
    // also counts when the user typed another name.
    ++m_nextNumber;
}

void MultiBatchInfoListWidget::slot_selectedCurrentItem(BatchItemWidget* item)
{
    // The selection arrives queued: the row may have gone meanwhile.
    if (!m_rows.contains(item))
        return;
    for (BatchItemWidget* row : qAsConst(m_rows))
        if (row != item && row->isSelected())
            row->setSelected(false);
    item->setSelected(true);
    BatchModelManager::getInstance()->setSelectedBatchUuid(item->uuid());
    // Choosing a row also checks it, so the current batch is among the displayed ones.
    item->setChecked(true);
    writeDisplay(item);
    // Selection and display flag are in the model by now, so receivers of these signals can read
    // them there.
    emit signal_rectListShow();
    updateSelectAllButton();
    emit signal_updateItemColorValue();
    emit signal_useIsFixUpdateParamWidget(item->isFixed());
    emit signal_updateAreaState();
    emit signal_updateAdjustValue();
}

void MultiBatchInfoListWidget::slot_checkBoxClicked(BatchItemWidget* item)
{
    if (!m_rows.contains(item))
        return;
    writeDisplay(item);
    emit signal_rectListShow();
    updateSelectAllButton();
}

bool MultiBatchInfoListWidget::isMixed() const
{
    // An empty list counts as uniform, and so does a single row. Checks of on, off, on are mixed.
    if (m_rows.isEmpty())
        return false;
    const bool first = m_rows.first()->isChecked();
    for (const BatchItemWidget* row : m_rows)
        if (row->isChecked() != first)
            return true;
    return false;
}

void MultiBatchInfoListWidget::setSelectAllLook(bool allSelected)
{
    m_selectAllButton->setToolTip(allSelected ? tr("取消全选") : tr("全选"));
    m_selectAllButton->setObjectName(allSelected ? QStringLiteral("BatchSelectAllBtnPressed")
                                                 : QStringLiteral("BatchSelectAllBtn"));
    // A new object name alone does not restyle a widget; setting the style sheet again makes its
    // selectors match the new name.
    m_selectAllButton->setStyleSheet(m_styleSheet);
}

void MultiBatchInfoListWidget::updateSelectAllButton()
{
    if (m_rows.isEmpty())
        return;
    // True only if every row is checked; mixed and all-unchecked lists both give false.
    m_allSelected = !isMixed() && m_rows.first()->isChecked();
    setSelectAllLook(m_allSelected);
}

void MultiBatchInfoListWidget::slot_selectAllBtnClicked()
{
    if (m_rows.isEmpty())
        return;
    // A uniform list is inverted, a mixed one flips the last known state. After a check click
    // leaves rows at on and off, m_allSelected is false, so the first click checks both and the
    // next one clears both.
    m_allSelected = isMixed() ? !m_allSelected : !m_rows.first()->isChecked();
    setSelectAllLook(m_allSelected);
    for (BatchItemWidget* row : qAsConst(m_rows)) {
        row->setChecked(m_allSelected);
        writeDisplay(row);
    }
    // Sent once, after every batch has its new flag.
    emit signal_rectListShow();
}

void MultiBatchInfoListWidget::slot_fixBtnClicked(BatchItemWidget* item)
{
    if (!m_rows.contains(item))
        return;
    // At most one row is fixed afterwards: the clicked row keeps its state and any other fixed row
    // is released. If the click released the row, none is left fixed.
    for (BatchItemWidget* row : qAsConst(m_rows)) {
        if (row == item) {
            row->setFixed(row->isFixed());
            row->setFixBtnVisible(true);
        } else if (row->isFixed()) {
            row->setFixed(false);
            row->setFixBtnVisible(false);
        }
    }
    emit signal_useIsFixUpdateParamWidget(item->isFixed());
}

void MultiBatchInfoListWidget::slot_delBtnClicked(BatchItemWidget* item)
{
    if (!m_rows.contains(item))
        return;
    // At least two rows remain, the same number that a reset keeps.
    if (m_names.size() <= 2) {
        CustomMegBox::waringMessageBox(window(), tr("提示"), tr("无法删除。"), tr("确定"));
        return;
    }
    const int answer = CustomMegBox::questionMessageBox(window(), tr("提示"), tr("是否删除当前选中批次的信息？"),
                                                        tr("是"), tr("否"));
    if (answer == 0)
        return;
    // Membership is tested again because the row may have gone while the question was open.
    if (answer == 1 && m_rows.contains(item)) {
        m_names.remove(item);
        m_rows.removeAll(item);
        m_rowLayout->removeWidget(item);
        resizeContent();
        BatchModelManager::getInstance()->removeBatch(item->uuid().toString());
        item->hide();
        // This slot runs inside a signal of the row, so an immediate delete would destroy the
        // sender under its own handler. It is hidden at once because it stays a child of the
        // content until the event loop deletes it.
        item->deleteLater();
    }
    // If the deleted row was the current one, the first remaining row takes over; otherwise the
    // selection stays.
    ensureCurrentItem();
    emit signal_updateAreaState();
}

void MultiBatchInfoListWidget::ensureCurrentItem()
{
    // With a selected row present, just its fixed state is sent out again. Otherwise the first row
    // becomes current, and an empty list is left alone.
    for (BatchItemWidget* row : qAsConst(m_rows)) {
        if (row->isSelected()) {
            emit signal_useIsFixUpdateParamWidget(row->isFixed());
            return;
        }
    }
    if (m_rows.isEmpty())
        return;
    BatchItemWidget* first = m_rows.first();
    makeCurrent(first);
    emit signal_useIsFixUpdateParamWidget(first->isFixed());
}

void MultiBatchInfoListWidget::slot_resetBtnClicked()
{
    if (m_names.size() <= 2)
        return;
    // Cuts from the end: of five rows the last three go with their batches, and the first two keep
    // theirs.
    while (m_rows.size() > 2)
        takeLastRow();
    m_names.clear();
    // The names are collected again from the rows that stay, so the map holds exactly these.
    for (BatchItemWidget* row : qAsConst(m_rows))
        m_names.insert(row, row->batchName());
    ensureCurrentItem();
    emit signal_updateAreaState();
}

void MultiBatchInfoListWidget::slot_batchItemNameChanged(QString name, BatchItemWidget* item)
{
    if (!m_names.contains(item))
        return;
    // The key is already present, so this replaces the old name and adds no entry.
    m_names.insert(item, name);
    if (SingleBatchData* batch = batchOf(item))
        batch->setBatchName(name);
}

void MultiBatchInfoListWidget::slot_batchItemsName(BatchItemWidget* item)
{
    // The row asks by signal and is answered through its setter. The connection is direct within
    // one thread, so the names are in place when the emit returns.
    if (m_rows.contains(item))
        item->setBatchNameList(m_names.values());
}

void MultiBatchInfoListWidget::rowsFromModel()
{
    BatchModelManager* model = BatchModelManager::getInstance();
    // Expects the model to return a batch for each uuid it lists. The rows follow the order of
    // that list.
    for (const QString& uuidText : model->getBatchUuidList()) {
        SingleBatchData* batch = model->getBatchData(uuidText);
        BatchItemWidget* row = addBatchItem(batch->getBatchName(), true, QUuid(uuidText));
        // Each row shows what its batch has: the preview draws exactly the checked rows.
        row->setChecked(batch->getIsDisplayScreen());
    }
    if (m_rows.isEmpty()) {
        // A model without batches gets the two default ones, with the first already current.
        initDefaultBatchItems();
        return;
    }
    // Becoming current also checks the first row and marks its batch as displayed, even if it was
    // stored as hidden.
    makeCurrent(m_rows.first());
}

void MultiBatchInfoListWidget::reloadBatchItems()
{
    m_addButton->setEnabled(true);
    m_resetButton->setEnabled(true);
    m_selectAllButton->setObjectName(QStringLiteral("BatchSelectAllBtn"));
    m_selectAllButton->setToolTip(tr("全选"));
    m_selectAllButton->setStyleSheet(m_styleSheet);
    // Taking the old rows away also removes their batches from the model, so the new rows are
    // built from the batches that remain.
    clearBatchItems();
    rowsFromModel();
}

void MultiBatchInfoListWidget::loadRunningBatches()
{
    // For any other kind of operation the list stays untouched.
    if (BatchModelManager::getInstance()->getOpreType() != BatchModelManager::ResumedAdjustment)
        return;
    // Adding and resetting stay off until reloadBatchItems() or setBatchOperationsDisabled(false)
    // turns them on again.
    m_addButton->setEnabled(false);
    m_resetButton->setEnabled(false);
    clearBatchItems();
    rowsFromModel();
    for (BatchItemWidget* row : qAsConst(m_rows))
        row->setLocked(true);
    emit signal_updateItemColorValue();
}

void MultiBatchInfoListWidget::requestRectListShow()
{
    emit signal_rectListShow();
}

void MultiBatchInfoListWidget::setBatchOperationsDisabled(bool disabled)
{
    // Select-all is left alone here. The delete buttons are set on the present rows; a row added
    // later is not covered by this call.
    m_addButton->setDisabled(disabled);
    m_resetButton->setDisabled(disabled);
    for (BatchItemWidget* row : qAsConst(m_rows))
        row->setDelBtnDisabled(disabled);
}

bool MultiBatchInfoListWidget::isCurrentItemEditing() const
{
    // Looks at the selected row alone; editing in another row does not count, and without a
    // selected row the answer is false.
    for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
        if (it.key()->isSelected())
            return it.key()->isEditing();
    return false;
}

QStringList MultiBatchInfoListWidget::otherBatchNames() const
{
    BatchModelManager* model = BatchModelManager::getInstance();
    const SingleBatchData* selected = model->getBatchData(model->getSelectedBatchUuid());
    const QString selectedName = selected ? selected->getBatchName() : QString();
    QStringList out;
    for (const BatchItemWidget* row : m_rows) {
        const QString name = m_names.value(const_cast<BatchItemWidget*>(row));
        // Filters by name, not by row: with A, B and C and B selected the result is A and C, and a
        // second row named B would be left out too. Without a selected batch all names are
        // returned.
        if (!selected || name != selectedName)
            out << name;
    }
    return out;
}
