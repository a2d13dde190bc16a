#include "AddCabinetForm.h"

#include "AddCabinetImportForm.h"
#include "CabinetButton.h"
#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "CabinetManageLauncher.h"
#include "CustomMegBox.h"
#include "ModalSeam.h"
#include "ProgramFolder.h"
#include "PushButtonEx.h"
#include "StyleHelper.h"
#include "TreeItem.h"
#include "TreeViewEx.h"

#include <QDialog>
#include <QIcon>

AddCabinetForm::AddCabinetForm(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
{
    setObjectName(QStringLiteral("AddCabinetForm"));
    setWindowIcon(QIcon(ProgramFolder::filePath(QStringLiteral("/Resource/image/Tessmate.ico"))));
    setAttribute(Qt::WA_ShowModal);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    setFixedSize(510, 400);

    m_tree = new TreeViewEx(this);
    m_tree->setGeometry(30, 18, 450, 260);
    m_importButton = new PushButtonEx(this);
    m_importButton->setGeometry(418, 295, 60, 20);
    m_okButton = new PushButtonEx(this);
    m_okButton->setGeometry(324, 358, 70, 30);
    m_cancelButton = new PushButtonEx(this);
    m_cancelButton->setGeometry(418, 358, 70, 30);
    for (PushButtonEx* button : {m_importButton, m_okButton, m_cancelButton}) {
        button->setObjectName(QStringLiteral("NoActivedPushButton"));
    }
    connect(m_importButton, &QPushButton::clicked, this, &AddCabinetForm::on_importClicked);
    connect(m_okButton, &QPushButton::clicked, this, &AddCabinetForm::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &AddCabinetForm::reject);
    retranslateUi();

    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    setStyleSheet(m_styleSheet);
}

AddCabinetForm::~AddCabinetForm() = default;

void AddCabinetForm::setCabinetButtons(const QList<CabinetButton*>& buttons)
{
    m_cabinetButtons = buttons;
    loadCabinetTree();
}

QList<CabinetButton*> AddCabinetForm::cabinetButtons() const
{
    return m_cabinetButtons;
}

void AddCabinetForm::retranslateUi()
{
    m_importButton->setText(tr("导入"));
    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
    if (m_importForm) {
        m_importForm->retranslateUi();
    }
}

TreeViewEx* AddCabinetForm::tree() const
{
    return m_tree;
}

AddCabinetImportForm* AddCabinetForm::importForm() const
{
    return m_importForm;
}

void AddCabinetForm::loadCabinetTree()
{
    m_libraryEntries = CabinetLibraryManager::getInstance()->getCabinetList();
    if (m_libraryEntries.isEmpty()) {
        return;
    }
    m_tree->removeAllItems();
    for (CabinetData* entry : qAsConst(m_libraryEntries)) {
        const QString factory = entry->property("Factory").toString();
        const QString cabinet = entry->property("Cabinet").toString();
        const int width = entry->property("Width").toInt();
        const int height = entry->property("height").toInt();
        int state = Qt::Unchecked;
        for (const CabinetButton* button : qAsConst(m_cabinetButtons)) {
            if (button && button->buttonType() != BtnAddCabinet && button->getMakerName() == factory
                && button->getCabinetName() == cabinet && button->cabinetWidth() == width
                && button->cabinetHeight() == height) {
                state = Qt::Checked;
                break;
            }
        }
        addCabinetToTree(factory, cabinet, entry, state);
    }
    m_tree->expandAll();
}

void AddCabinetForm::addCabinetToTree(const QString& factory, const QString& cabinet, CabinetData* entry,
                                      int checkState)
{
    QTreeWidgetItem* group = nullptr;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        if (m_tree->topLevelItem(i)->text(0) == factory) {
            group = m_tree->topLevelItem(i);
            break;
        }
    }
    if (!group) {
        group = new QTreeWidgetItem(QStringList{factory});
        group->setToolTip(0, factory);
        group->setForeground(0, QBrush(QColor(255, 255, 255, 255)));
        m_tree->addTopLevelItem(group);
    }
    m_tree->addCabinetItem(group, cabinet, entry->property("Width").toInt(), entry->property("height").toInt(), entry,
                           checkState);
}

void AddCabinetForm::on_importClicked()
{
    if (!m_importForm) {
        m_importForm = new AddCabinetImportForm(this);
        m_importForm->setCabinetList(m_libraryEntries);
        connect(m_importForm, &AddCabinetImportForm::notifyCabinetData, this, &AddCabinetForm::on_notifyCabinetData);
    }
    if (ModalSeam::exec(m_importForm) == QDialog::Accepted) {
        loadCabinetTree();
    }
}

QString AddCabinetForm::importResultText(int result)
{
    switch (result) {
    case 0:
        return QString();
    case 1:
        return tr("参数错误！");
    case 2:
        return tr("文件错误！");
    case 3:
        return tr("该制造商下已有同名箱体！");
    default:
        return tr("参数错误！");
    }
}

void AddCabinetForm::on_notifyCabinetData(QString manufacturer, QString cabinet, QString file)
{
    const int result = CabinetLibraryManager::getInstance()->addCabinet(manufacturer, cabinet, file);
    if (result == 0) {
        if (m_importForm) {
            m_importForm->accept();
        }
        return;
    }
    information(importResultText(result));
}

void AddCabinetForm::information(const QString& text)
{
    CustomMegBox::informationMessageBox(this, tr("提示"), text, tr("确定"));
}

void AddCabinetForm::accept()
{
    m_chosen.clear();
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = m_tree->topLevelItem(i);
        for (int j = 0; j < group->childCount(); ++j) {
            QTreeWidgetItem* item = group->child(j);
            if (item->checkState(0) != Qt::Checked) {
                continue;
            }
            if (TreeItem* row = m_tree->treeItemOf(item)) {
                m_chosen.append(row->getCabinetData());
            }
        }
    }
    if (m_chosen.isEmpty()) {
        information(tr("请添加箱体!"));
        return;
    }
    emit signal_notifyAddCabine(m_chosen);
    QDialog::accept();
}

void AddCabinetForm::on_ManageCabinet()
{
    if (QDialog* dialog = CabinetManageLauncher::create(nullptr)) {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    }
}
