#include "HelpToolWidget.h"

#include "CommomToolWidget.h"
#include "CopyRightInfo.h"
#include "KvToolButton.h"
#include "RibbonTools.h"
#include "SystemConfigManager.h"

#include <QHBoxLayout>

HelpToolWidget::HelpToolWidget(QWidget* parent)
    : QFrame(parent)
{
    m_pGroup = new CommomToolWidget(this);
    initUI();
}

HelpToolWidget::~HelpToolWidget() = default;

void HelpToolWidget::initUI()
{
    m_pTestToolBtn = RibbonTools::toolButton(this, tr("测试工具"), QStringLiteral("toolTab"), QStringLiteral("testTool"));
    m_pUserGuideBtn = RibbonTools::toolButton(this, tr("用户手册"), QStringLiteral("helpTab"), QStringLiteral("Document"));
    const CopyRightInfo* branding = SystemConfigManager::getInstance()->getCopyRightInfo();
    if (branding && branding->getISCustom())
        m_pUserGuideBtn->hide();
    m_pAboutBtn = RibbonTools::toolButton(this, tr("关于"), QStringLiteral("helpTab"), QStringLiteral("About"));

    for (KvToolButton* button : {m_pTestToolBtn, m_pUserGuideBtn, m_pAboutBtn})
        m_pGroup->addWidget(button);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->addWidget(m_pGroup);
    layout->addStretch();

    connect(m_pTestToolBtn, &QToolButton::clicked, this, &HelpToolWidget::signal_toolVellTestClicked);
    connect(m_pUserGuideBtn, &QToolButton::clicked, this, &HelpToolWidget::slot_helpUserGuideClicked);
    connect(m_pAboutBtn, &QToolButton::clicked, this, &HelpToolWidget::slot_helpAboutClicked);
}

void HelpToolWidget::updateLanguage()
{
    m_pTestToolBtn->setStrDownText(tr("测试工具"));
    m_pUserGuideBtn->setStrDownText(tr("用户手册"));
    m_pAboutBtn->setStrDownText(tr("关于"));
}

void HelpToolWidget::slot_helpUserGuideClicked()
{
    emit signal_helpUserGuideClicked();
}

void HelpToolWidget::slot_helpAboutClicked()
{
    emit signal_helpAboutClicked();
}
