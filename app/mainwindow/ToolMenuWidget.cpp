/*
 * Builds a strip of two tool buttons and passes their clicks on as signals, so the strip itself
 * knows nothing of the tools behind them.
 */
#include "ToolMenuWidget.h"

#include "CommomToolWidget.h"
#include "KvToolButton.h"
#include "RibbonTools.h"

#include <QHBoxLayout>

ToolMenuWidget::ToolMenuWidget(QWidget* parent)
    : QFrame(parent)
{
    // The group must exist before initUI(), which adds the buttons to it.
    m_pGroup = new CommomToolWidget(this);
    initUI();
}

ToolMenuWidget::~ToolMenuWidget() = default;

void ToolMenuWidget::initUI()
{
    m_pCalculatorBtn = RibbonTools::toolButton(this, tr("计算器"), QStringLiteral("toolTab"), QStringLiteral("Calculator"));
    m_pTestToolBtn = RibbonTools::toolButton(this, tr("测试工具"), QStringLiteral("toolTab"), QStringLiteral("testTool"));
    m_pGroup->addWidget(m_pCalculatorBtn);
    m_pGroup->addWidget(m_pTestToolBtn);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->addWidget(m_pGroup);
    // The stretch takes the spare width and keeps the group at the left edge.
    layout->addStretch();

    connect(m_pCalculatorBtn, &QToolButton::clicked, this, &ToolMenuWidget::slot_toolCalcuClicked);
    connect(m_pTestToolBtn, &QToolButton::clicked, this, &ToolMenuWidget::slot_toolVellTestClicked);
}

void ToolMenuWidget::updateLanguage()
{
    // A caption keeps the text it was given, so a language change has to set it again.
    m_pCalculatorBtn->setStrDownText(tr("计算器"));
    m_pTestToolBtn->setStrDownText(tr("测试工具"));
}

void ToolMenuWidget::slot_toolCalcuClicked()
{
    emit signal_toolCalcuClicked();
}

void ToolMenuWidget::slot_toolVellTestClicked()
{
    emit signal_toolVellTestClicked();
}
