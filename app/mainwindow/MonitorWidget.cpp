#include "MonitorWidget.h"

#include "CommomToolWidget.h"
#include "KvToolButton.h"
#include "RibbonTools.h"

#include <QButtonGroup>
#include <QHBoxLayout>

namespace {
const QString Folder = QStringLiteral("monitorTab");
}

MonitorWidget::MonitorWidget(QWidget* parent)
    : QFrame(parent)
{
    setContentsMargins(0, 0, 0, 0);
    m_pGroup = new CommomToolWidget(this);
    initUI();
}

MonitorWidget::~MonitorWidget() = default;

void MonitorWidget::initUI()
{
    using Start = RibbonTools::Start;
    m_pRealTimeMonitorBtn = RibbonTools::toolButton(this, tr("实时监控"), Folder, QStringLiteral("RealTimeMonitor"));
    m_pErrorRateTestBtn =
        RibbonTools::toolButton(this, tr("误码率检测"), Folder, QStringLiteral("ErrorRateTest"), Start::Disabled);
    m_pVersionInfoBtn =
        RibbonTools::toolButton(this, tr("版本信息"), Folder, QStringLiteral("VersionInfo"), Start::Disabled);
    m_pMonitorConfigureBtn =
        RibbonTools::toolButton(this, tr("监控配置"), Folder, QStringLiteral("MonitorConfigure"), Start::Disabled);
    m_pIntelligentControlBtn =
        RibbonTools::toolButton(this, tr("智能控制"), Folder, QStringLiteral("IntelligentControl"), Start::Disabled);
    m_pIntelligentControlBtn->hide();
    m_pEmailWarningBtn =
        RibbonTools::toolButton(this, tr("邮件告警"), Folder, QStringLiteral("EmailWarning"), Start::Disabled);
    m_pEmailWarningBtn->hide();

    m_pGroup->setHLineVisible(false);
    m_pGroup->setCaptionVisible(false);
    const QList<KvToolButton*> buttons{m_pRealTimeMonitorBtn,    m_pErrorRateTestBtn,
                                       m_pVersionInfoBtn,        m_pMonitorConfigureBtn,
                                       m_pIntelligentControlBtn, m_pEmailWarningBtn};
    for (KvToolButton* button : buttons)
        m_pGroup->addWidget(button);

    auto* exclusive = new QButtonGroup(this);
    exclusive->setExclusive(true);
    for (KvToolButton* button : buttons) {
        button->setCheckable(true);
        exclusive->addButton(button);
    }
    m_pRealTimeMonitorBtn->setChecked(true);

    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->addWidget(m_pGroup);
    layout->addStretch();

    connect(m_pRealTimeMonitorBtn, &QToolButton::clicked, this, &MonitorWidget::signal_realTimeMonitorClicked);
    connect(m_pErrorRateTestBtn, &QToolButton::clicked, this, &MonitorWidget::signal_errorRateTestClicked);
    connect(m_pVersionInfoBtn, &QToolButton::clicked, this, &MonitorWidget::signal_versionInfoClicked);
    connect(m_pMonitorConfigureBtn, &QToolButton::clicked, this, &MonitorWidget::signal_monitorConfigureClicked);
    connect(m_pIntelligentControlBtn, &QToolButton::clicked, this, &MonitorWidget::signal_intelligentControlClicked);
    connect(m_pEmailWarningBtn, &QToolButton::clicked, this, &MonitorWidget::signal_emailWarningClicked);
}

void MonitorWidget::updateLanguage()
{
    m_pRealTimeMonitorBtn->setStrDownText(tr("实时监控"));
    m_pErrorRateTestBtn->setStrDownText(tr("误码率检测"));
    m_pVersionInfoBtn->setStrDownText(tr("版本信息"));
    m_pMonitorConfigureBtn->setStrDownText(tr("监控配置"));
    m_pIntelligentControlBtn->setStrDownText(tr("智能控制"));
    m_pEmailWarningBtn->setStrDownText(tr("邮件告警"));
}
