/*
 * Builds a row of two button groups, one for the file commands and one for the language, and
 * relays the user's clicks. The constructor creates the groups and initUI fills, lays out and
 * connects them. A click on a file button runs its slot, which only emits the matching signal,
 * while the language button opens its list directly.
 */
#include "ProjectToolWidget.h"

#include "ComboBoxEx.h"
#include "CommomToolWidget.h"
#include "KvToolButton.h"
#include "LabelEx.h"
#include "RibbonTools.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {
const QString Folder = QStringLiteral("projectTab");
}

ProjectToolWidget::ProjectToolWidget(QWidget* parent)
    : QFrame(parent)
{
    setContentsMargins(0, 0, 0, 0);
    // Both groups must exist before initUI runs, since it puts the buttons into them.
    m_pFileGroup = new CommomToolWidget(this);
    m_pLanguageGroup = new CommomToolWidget(this);
    initUI();
}

// The groups need no delete here: the layout makes them children of this widget, and Qt frees
// children with their parent.
ProjectToolWidget::~ProjectToolWidget() = default;

void ProjectToolWidget::initUI()
{
    m_pNewBtn = RibbonTools::toolButton(this, tr("新建"), Folder, QStringLiteral("Create"));
    m_pOpenBtn = RibbonTools::toolButton(this, tr("打开"), Folder, QStringLiteral("Open"));
    m_pSaveBtn = RibbonTools::toolButton(this, tr("保存"), Folder, QStringLiteral("Save"));
    m_pSaveasBtn = RibbonTools::toolButton(this, tr("另存为"), Folder, QStringLiteral("SaveAs"));
    m_pExportBtn = RibbonTools::toolButton(this, tr("导出"), Folder, QStringLiteral("Export"));
    const RibbonTools::ListButton language = RibbonTools::listButton(this, tr("语言"), "isLanguageComboBox");
    m_pLanguageBtn = language.button;
    m_pLanguageCombo = language.list;
    m_pLanguageLabel = language.caption;

    for (KvToolButton* button : {m_pNewBtn, m_pOpenBtn, m_pSaveBtn, m_pSaveasBtn, m_pExportBtn})
        m_pFileGroup->addWidget(button);
    m_pLanguageGroup->addWidget(m_pLanguageBtn);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->addWidget(m_pFileGroup);
    layout->addWidget(m_pLanguageGroup);
    // The stretch takes the spare width, so both groups stay at the left when the ribbon widens.
    layout->addStretch();

    connect(m_pNewBtn, &QToolButton::clicked, this, &ProjectToolWidget::slot_fileNewAction);
    connect(m_pOpenBtn, &QToolButton::clicked, this, &ProjectToolWidget::slot_fileOpenAction);
    connect(m_pSaveBtn, &QToolButton::clicked, this, &ProjectToolWidget::slot_fileSaveAction);
    connect(m_pSaveasBtn, &QToolButton::clicked, this, &ProjectToolWidget::slot_fileSaveasAction);
    connect(m_pExportBtn, &QToolButton::clicked, this, &ProjectToolWidget::slot_fileExportAction);
    connect(m_pLanguageBtn, &QPushButton::clicked, this, &ProjectToolWidget::slot_btnLanguageSelected);
}

// tr() looks the text up at the moment of the call, so call this after the new translator is
// installed. The source strings repeat those of initUI; change both together, or a caption
// switches wording at the first language change.
void ProjectToolWidget::updateLanguage()
{
    m_pNewBtn->setStrDownText(tr("新建"));
    m_pOpenBtn->setStrDownText(tr("打开"));
    m_pSaveBtn->setStrDownText(tr("保存"));
    m_pSaveasBtn->setStrDownText(tr("另存为"));
    m_pExportBtn->setStrDownText(tr("导出"));
    RibbonTools::setListCaption(m_pLanguageBtn, m_pLanguageLabel, tr("语言"));
}

void ProjectToolWidget::slot_fileNewAction()
{
    emit signal_fileNew();
}

void ProjectToolWidget::slot_fileOpenAction()
{
    emit signal_fileOpen();
}

void ProjectToolWidget::slot_fileSaveAction()
{
    emit signal_fileSave();
}

void ProjectToolWidget::slot_fileSaveasAction()
{
    emit signal_fileSaveas();
}

void ProjectToolWidget::slot_fileExportAction()
{
    emit signal_fileExport();
}

void ProjectToolWidget::slot_btnLanguageSelected()
{
    // Without a list the click does nothing.
    if (m_pLanguageCombo)
        m_pLanguageCombo->showPopup();
}
