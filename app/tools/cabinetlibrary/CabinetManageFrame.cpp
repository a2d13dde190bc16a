/*
 * Shows the cabinet library as a two-level tree, makers on top and their types below with check
 * boxes, and hands the checked types to a receiver when the dialog is accepted. Type rows carry
 * pointers to the library's own records, so the tree must drop a row before its record leaves the
 * library. The check marks, not the highlighted row, decide what is edited, deleted, exported or
 * returned; the highlighted row only suggests a maker when adding. Changes go through the
 * CabinetLibraryManager singleton, after which its last error is read and shown.
 */
#include "CabinetManageFrame.h"

#include "CabinetData.h"
#include "CabinetEditFrame.h"
#include "CabinetLibraryManager.h"
#include "StyleHelper.h"
#include "TitleBar.h"

#include "CabinetButton.h"
#include "CustomMegBox.h"
#include "ModalSeam.h"

#include <QBrush>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

// Kept at global scope because Q_INIT_RESOURCE declares an external function and would not link
// from inside a namespace. It must run before the constructor reads the style sheet or builds an
// icon from a ":/" path.
static void initCabinetManageResources()
{
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(cabinetlibrary);
}

namespace {

// Only type rows fill this role, in column 0. Group rows leave it unset, which is how recordOf
// tells them apart.
const int recordRole = Qt::UserRole + 1;

QFrame* manageLine(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::HLine);
    frame->setFixedHeight(2);
    frame->setStyleSheet(QStringLiteral("background-color: rgb(8,7,12);border:0;"));
    return frame;
}

// The maker is left out because the group row above already shows it. A type P3 of 128 by 256
// reads "P3    128x256".
QString rowText(const CabinetData* record)
{
    return QStringLiteral("%1    %2x%3").arg(record->getCabinet()).arg(record->getWidth()).arg(record->getheight());
}

} // namespace

CabinetManageFrame::CabinetManageFrame(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent, Qt::WindowFlags())
{
    initCabinetManageResources();

    auto* tools = new QHBoxLayout;
    tools->setSpacing(10);
    QToolButton* exportButton = toolButton(QStringLiteral("Export"), tr("导出选中箱体"));
    QToolButton* exportAllButton = toolButton(QStringLiteral("ExportAll"), tr("导出全部箱体"));
    QToolButton* deleteButton = toolButton(QStringLiteral("Delete"), tr("删除"));
    QToolButton* addButton = toolButton(QStringLiteral("Add"), tr("添加"));
    QToolButton* editButton = toolButton(QStringLiteral("Edit"), tr("编辑"));
    tools->addWidget(exportButton);
    tools->addWidget(exportAllButton);
    tools->addStretch(10);
    tools->addWidget(deleteButton);
    tools->addWidget(addButton);
    tools->addWidget(editButton);
    connect(exportButton, &QToolButton::clicked, this, &CabinetManageFrame::slotExportCabinet);
    connect(exportAllButton, &QToolButton::clicked, this, &CabinetManageFrame::slotExportAllCabinet);
    connect(deleteButton, &QToolButton::clicked, this, &CabinetManageFrame::slotDeleteCabinet);
    connect(addButton, &QToolButton::clicked, this, &CabinetManageFrame::slotAddCabinet);
    connect(editButton, &QToolButton::clicked, this, &CabinetManageFrame::slotEditCabinet);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("CabinetLibraryTree"));
    m_tree->setFixedWidth(350);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The dark face of the program's trees; group rows keep their own grey.
    m_tree->setStyleSheet(QStringLiteral("QTreeWidget{background:rgb(46,47,52);color:rgb(230,230,230);"
                                         "border:1px solid rgb(29,29,32);outline:0;}"
                                         "QTreeWidget::item{height:26px;}"
                                         "QTreeWidget::item:selected{background:rgb(66,68,74);}"));
    m_tree->verticalScrollBar()->setObjectName(QStringLiteral("TreeWidgetScrollBar"));
    m_tree->horizontalScrollBar()->setObjectName(QStringLiteral("TreeWidgetScrollBar"));
    // No board buttons have been handed over yet, so each row starts unchecked; setBoardCabinets
    // builds the tree again with the real marks.
    buildTree();

    auto* middle = new QVBoxLayout;
    middle->setSpacing(16);
    middle->setContentsMargins(20, 0, 20, 0);
    middle->addLayout(tools);
    middle->addWidget(m_tree);
    auto* main = new QVBoxLayout;
    main->setSpacing(16);
    main->setContentsMargins(4, 0, 4, 0);
    main->addWidget(manageLine(this));
    main->addLayout(middle);
    main->addWidget(manageLine(this));
    setLayout(main);

    setAttribute(Qt::WA_ShowModal);
    setWindowTitle(tr("管理箱体"));
    m_styleText = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));

    titleBar()->setTitleButtonToolTip(TessmateSpace::TitleBar::CloseButton, tr("关闭"));
    titleBar()->setTitleButtonIcon(TessmateSpace::TitleBar::CloseButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    if (QWidget* close = titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton))
        close->setStyleSheet(m_styleText);
    titleBar()->setTitleButtonVisible(TessmateSpace::TitleBar::LogoButton, false);
    buttonLayout()->setContentsMargins(20, 10, 20, 10);
    buttonLayout()->setSpacing(20);
    okButton()->setText(tr("确定"));
    okButton()->setFixedSize(80, 30);
    // The "class" property has to be set before the style sheet, since Qt does not restyle a
    // widget when a property used by a selector changes later.
    okButton()->setProperty("class", QStringLiteral("Active"));
    okButton()->setStyleSheet(m_styleText);
    cancelButton()->setText(tr("取消"));
    cancelButton()->setFixedSize(80, 30);
    cancelButton()->setProperty("class", QStringLiteral("NoActive"));
    cancelButton()->setStyleSheet(m_styleText);
    // The tree's fixed 350 plus side margins of 20 and 4 on both sides takes 398 of these 400
    // pixels, so widening the tree means widening the dialog too.
    setFixedSize(400, 500);
    setStyleSheet(m_styleText);
}

CabinetManageFrame::~CabinetManageFrame() = default;

// One template yields three rules, for the normal, hover and pressed looks. For image "Export" the
// second becomes "QToolButton:hover{...btn_Export_hover.png}", so a new button needs three
// pictures named this way in the resources.
QToolButton* CabinetManageFrame::toolButton(const QString& image, const QString& tip)
{
    auto* button = new QToolButton(this);
    button->setFixedSize(30, 30);
    button->setToolTip(tip);
    const QString look = QStringLiteral("QToolButton%1{background:rgb(56,58,63);border-image: "
                                        "url(:/Resource/Image/CabinetManage/btn_%2_%3.png);}");
    button->setStyleSheet(look.arg(QString(), image, QStringLiteral("normal"))
                          + look.arg(QStringLiteral(":hover"), image, QStringLiteral("hover"))
                          + look.arg(QStringLiteral(":pressed"), image, QStringLiteral("pressed")));
    return button;
}

// Gives null for a null item and also for a group row, whose role holds no pointer. The record
// stays the library's and must not be deleted through this result.
CabinetData* CabinetManageFrame::recordOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<CabinetData*>(item->data(0, recordRole).value<void*>()) : nullptr;
}

// Rebuilding replaces the check marks, including those the user set by hand, so call it before the
// dialog is shown. The buttons are only borrowed and are read while the tree is being built.
void CabinetManageFrame::setBoardCabinets(const QList<CabinetButton*>& buttons)
{
    m_boardButtons = buttons;
    buildTree();
}

void CabinetManageFrame::buildTree()
{
    m_snapshot = CabinetLibraryManager::getInstance()->getCabinetList();
    if (!m_snapshot.isEmpty()) {
        m_tree->clear();
        for (CabinetData* record : qAsConst(m_snapshot)) {
            Qt::CheckState state = Qt::Unchecked;
            for (const CabinetButton* button : qAsConst(m_boardButtons)) {
                // Maker, name, width and height must all agree. A 128x128 button does not tick a
                // 128x256 record of the same name, and a button of type BtnAddCabinet never ticks
                // a row.
                if (button && button->buttonType() != BtnAddCabinet && button->getMakerName() == record->getFactory()
                    && button->getCabinetName() == record->getCabinet()
                    && button->cabinetWidth() == record->getWidth() && button->cabinetHeight() == record->getheight()) {
                    state = Qt::Checked;
                    break;
                }
            }
            addCabinetRow(record, state);
        }
    }
    m_tree->expandAll();
    m_tree->setFocus(Qt::OtherFocusReason);
}

// Finds the maker's group by its text and creates it at the end if there is none, so groups stand
// in order of first appearance: records of makers A, B, A give group A with two rows, then group
// B.
QTreeWidgetItem* CabinetManageFrame::addCabinetRow(CabinetData* record, Qt::CheckState state)
{
    QTreeWidgetItem* group = nullptr;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        if (m_tree->topLevelItem(i)->text(0) == record->getFactory()) {
            group = m_tree->topLevelItem(i);
            break;
        }
    }
    if (!group) {
        group = new QTreeWidgetItem(m_tree, QStringList(record->getFactory()));
        group->setForeground(0, QBrush(QColor(210, 210, 210)));
        // Without the user-checkable flag a group has no check box, so nothing here has to handle
        // a checked maker.
        group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    auto* item = new QTreeWidgetItem(group, QStringList(rowText(record)));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, state);
    // Passing the pointer as void* avoids registering CabinetData with the meta-type system;
    // recordOf must read it back as the same type.
    item->setData(0, recordRole, QVariant::fromValue<void*>(record));
    group->setExpanded(true);
    return item;
}

// Walks only the children of the groups, in tree order, so each returned item is a type row with a
// record behind it.
QList<QTreeWidgetItem*> CabinetManageFrame::typeRows(bool checkedOnly) const
{
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = m_tree->topLevelItem(i);
        for (int j = 0; j < group->childCount(); ++j) {
            QTreeWidgetItem* row = group->child(j);
            if (!checkedOnly || row->checkState(0) == Qt::Checked)
                rows.append(row);
        }
    }
    return rows;
}

QList<CabinetData*> CabinetManageFrame::checkedCabinets() const
{
    QList<CabinetData*> records;
    for (const QTreeWidgetItem* row : typeRows(true))
        records.append(recordOf(row));
    return records;
}

void CabinetManageFrame::inform(const QString& text)
{
    CustomMegBox::informationMessageBox(this, tr("提示"), text, tr("确定"));
}

// Call it straight after a change to the library, as it reads the manager's last error and an
// empty text counts as success. It only reports: the tree and the records keep the change even
// when saving failed.
void CabinetManageFrame::reportIndexSave()
{
    const QString why = CabinetLibraryManager::getInstance()->lastError();
    if (!why.isEmpty())
        CustomMegBox::criticalMessageBox(this, tr("提示"), tr("箱体库保存失败：%1").arg(why), tr("确定"));
}

void CabinetManageFrame::slotAddCabinet()
{
    CabinetEditFrame editor(this);
    // The slot has to answer before the emission returns, because the editor reads the reply right
    // after it. A direct connection guarantees that and also makes sender() valid in the slot.
    connect(&editor, &CabinetEditFrame::signal_currentName, this, &CabinetManageFrame::slot_currentName,
            Qt::DirectConnection);
    connect(&editor, &CabinetEditFrame::signal_addRCFGFile, this, &CabinetManageFrame::signal_addRCFGFile);
    editor.setWindowTitle(tr("添加箱体"));
    editor.getSaveButton()->setText(tr("添加"));
    editor.setEditMode(false);
    QTreeWidgetItem* current = m_tree->currentItem();
    // Goes down to the first type when a group is highlighted, so a maker row suggests its own
    // maker. With nothing highlighted the record is null and the maker field starts empty.
    while (current && current->childCount() > 0)
        current = current->child(0);
    const CabinetData* currentRecord = recordOf(current);
    editor.setFactory(currentRecord ? currentRecord->getFactory() : QString());
    if (ModalSeam::exec(&editor) != QDialog::Accepted)
        return;
    // The editor hands over ownership of the record it built, and the pointer frees it at the end
    // of this slot, once the library has stored its own copy.
    std::unique_ptr<CabinetData> built(editor.getCabinetData());
    if (!built)
        return;
    // The row stands for the library's stored copy, not the editor's record.
    const QList<CabinetData*> stored = CabinetLibraryManager::getInstance()->appendCabinets({built.get()});
    // New rows start checked, so a type just added is part of the selection if the user then
    // accepts the dialog.
    for (CabinetData* record : stored)
        addCabinetRow(record, Qt::Checked);
    m_snapshot = CabinetLibraryManager::getInstance()->getCabinetList();
    reportIndexSave();
}

// Works only as a slot of the editor's signal; called directly, sender() is not an editor and
// nothing is answered.
void CabinetManageFrame::slot_currentName(QString makerName, QString cabinateName)
{
    auto* editor = qobject_cast<CabinetEditFrame*>(sender());
    if (!editor)
        return;
    // The whole library, not only the current group: the pair is the type's identity.
    editor->setNameRepeated(CabinetLibraryManager::getInstance()->hasCabinet(makerName, cabinateName));
}

void CabinetManageFrame::slotEditCabinet()
{
    const QList<QTreeWidgetItem*> rows = typeRows(true);
    if (rows.size() > 1) {
        inform(tr("不支持多个箱体同时修改"));
        return;
    }
    if (rows.isEmpty()) {
        inform(tr("请选择需要修改的箱体"));
        return;
    }
    CabinetData* record = recordOf(rows.first());
    CabinetEditFrame editor(this);
    editor.setWindowTitle(tr("编辑箱体"));
    editor.getSaveButton()->setText(tr("保存"));
    editor.setEditMode(true);
    editor.setEditCabinet(record);
    // Must be read before the file path is copied below. Read afterwards, a file given in this
    // edit would look like an old one and the new pixel size would be dropped.
    const bool hadFile = !record->getFilePath().isEmpty();
    if (ModalSeam::exec(&editor) != QDialog::Accepted)
        return;
    std::unique_ptr<CabinetData> edited(editor.getCabinetData());
    if (!edited || edited.get() == record) {
        // When the editor returns the library's own record, release() keeps the smart pointer from
        // deleting it.
        edited.release();
        return;
    }
    // The values are copied into the existing record instead of replacing it, so the pointers held
    // by the row and the snapshot stay valid. The maker is not copied, and the row stays in its
    // group.
    record->setFilePath(edited->getFilePath());
    record->setCabinet(edited->getCabinet());
    record->setcabinetsize(edited->getcabinetsize());
    record->setcabinetHsize(edited->getcabinetHsize());
    record->setcabinetweight(edited->getcabinetweight());
    record->setcabinetpower(edited->getcabinetpower());
    record->setcabinetPointspace(edited->getcabinetPointspace());
    record->setcabinetVoltage(edited->getcabinetVoltage());
    // A type that had no file takes the edited pixel size: that of the boxes,
    // or that of the file the edit gave it (its cards are made for that size).
    if (!hadFile) {
        record->setWidth(edited->getWidth());
        record->setheight(edited->getheight());
    }
    // Comes after all the setters, so the manager sees the record in its final state.
    CabinetLibraryManager::getInstance()->updateCabinet(record);
    for (QTreeWidgetItem* row : rows)
        row->setText(0, rowText(record));
    reportIndexSave();
}

// Works in two passes: the first only collects the checked records, so a refusal or a "no" leaves
// the tree untouched, and the second removes the rows.
void CabinetManageFrame::slotDeleteCabinet()
{
    m_snapshot = CabinetLibraryManager::getInstance()->getCabinetList();
    QList<CabinetData*> records;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = m_tree->topLevelItem(i);
        for (int j = group->childCount() - 1; j >= 0; --j) {
            if (group->child(j)->checkState(0) == Qt::Checked)
                records.append(recordOf(group->child(j)));
        }
    }
    if (records.isEmpty()) {
        inform(tr("请选择需要删除的箱体"));
        return;
    }
    // At least one type must remain. With five in the library, four can be deleted and five are
    // refused; the fresh snapshot above keeps the count current.
    if (records.size() >= m_snapshot.size()) {
        inform(tr("箱体不能全部删除"));
        return;
    }
    if (CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否删除选中箱体"), tr("是"), tr("否")) != 1)
        return;
    for (int i = 0; i < m_tree->topLevelItemCount();) {
        QTreeWidgetItem* group = m_tree->topLevelItem(i);
        // Counting down keeps the remaining indexes right, as removing child 3 moves only those
        // after it. takeChild gives up ownership, hence the delete.
        for (int j = group->childCount() - 1; j >= 0; --j) {
            if (group->child(j)->checkState(0) == Qt::Checked)
                delete group->takeChild(j);
        }
        // After an empty group is removed the next one slides into index i, so i advances only
        // when the group stays.
        if (group->childCount() == 0)
            delete m_tree->takeTopLevelItem(i);
        else
            ++i;
    }
    // The rows are gone by now, so none of them still points to a record the manager drops.
    CabinetLibraryManager::getInstance()->deleteCabinets(records);
    m_snapshot = CabinetLibraryManager::getInstance()->getCabinetList();
    reportIndexSave();
}

void CabinetManageFrame::slotExportCabinet()
{
    exportRecords(checkedCabinets());
}

void CabinetManageFrame::slotExportAllCabinet()
{
    QList<CabinetData*> records;
    for (const QTreeWidgetItem* row : typeRows(false))
        records.append(recordOf(row));
    exportRecords(records);
}

// Asks for the folder first, so the message about missing files, which also covers an empty list,
// comes after that choice. Cancelling brings this dialog back to the front.
void CabinetManageFrame::exportRecords(const QList<CabinetData*>& records)
{
    const QString folder = ModalSeam::getExistingDirectory(this, tr("选择目录"), QString(),
                                                           QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty()) {
        raise();
        return;
    }
    bool anyFile = false;
    // One record with a file is enough to go on: of three records with a single path among them,
    // the export still starts.
    for (const CabinetData* record : records)
        anyFile = anyFile || (record && !record->getFilePath().isEmpty());
    if (!anyFile) {
        inform(tr("导出的箱体未包含配置文件"));
        return;
    }
    if (!CabinetLibraryManager::exportCabinets(records, folder))
        inform(tr("部分箱体文件未能导出"));
}

// The selection is stored and emitted before the dialog closes, so a directly connected receiver
// has it by the time exec() returns. The list may be empty, and its pointers remain the library's.
void CabinetManageFrame::accept()
{
    m_selected = checkedCabinets();
    emit signal_selectCabinets(m_selected);
    QDialog::accept();
}
