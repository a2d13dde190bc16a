/*
 * Builds the four monitoring pages side by side in one row and switches between them by hiding all
 * and showing one. Every page gets the same controller pointer, which may be null, and page
 * signals are forwarded as the hub's own. Opening the configuration page marks the real-time and
 * error-rate pages as due for a reload, which each performs when it is next selected. The
 * constructor builds the pages, so the other methods can use them without a check.
 */
#include "MonitorHub.h"

#include "DeviceMonitorWidget.h"
#include "ErrorRateCheck.h"
#include "MonitorConfigWidget.h"
#include "MonitorHubStyle.h"
#include "RealTimeMonitor.h"
#include "ScreenMonitorWidget.h"
#include "StatusModelController.h"
#include "VersionInfo.h"

#include <QHBoxLayout>

namespace monitorhub {

MonitorHub::MonitorHub(StatusModelController* controller, QWidget* parent)
    : QFrame(parent)
    , m_controller(controller)
{
    // The pages get their "class" property in here, before the sheet is set, so its class
    // selectors already match when it is applied.
    buildUI();
    setStyleSheet(MonitorHubStyle::readSheet());
}

MonitorHub::MonitorHub(QWidget* parent)
    : MonitorHub(nullptr, parent)
{
}

MonitorHub::~MonitorHub() = default;

void MonitorHub::buildUI()
{
    // buildUI is public and the constructor has already run it; a second pass would create another
    // set of pages and connections.
    if (m_realTime)
        return;
    const QString central = QStringLiteral("centralFrame");
    m_realTime = new RealTimeMonitor(m_controller, this);
    MonitorHubStyle::setStyleClass(m_realTime, central);
    m_version = new VersionInfo(m_controller, this);
    MonitorHubStyle::setStyleClass(m_version, central);
    m_errorRate = new ErrorRateCheck(m_controller, this);
    MonitorHubStyle::setStyleClass(m_errorRate, central);
    m_config = new MonitorConfigWidget(this);
    m_config->setModelController(m_controller);
    MonitorHubStyle::setStyleClass(m_config, central);
    connect(m_config, &MonitorConfigWidget::signal_notiftyRefreshCommand, this, &MonitorHub::signal_notifyRefreshCommand);
    connect(m_config, &MonitorConfigWidget::signal_monitorConfigSaveBtnClicked, this,
            &MonitorHub::signal_monitorConfigSaveBtnClicked);

    // No page is hidden here, so the row holds all four until setCurrentMonitorType picks one.
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_realTime);
    layout->addWidget(m_errorRate);
    layout->addWidget(m_config);
    layout->addWidget(m_version);

    connect(m_realTime, &RealTimeMonitor::signal_refreshNotifyResult, this, &MonitorHub::signal_refreshNotifyResult);
    connect(m_version, &VersionInfo::signal_refreshNotifyResult, this, &MonitorHub::signal_refreshNotifyResult);
    connect(m_errorRate, &ErrorRateCheck::signal_refreshNotifyResult, this, &MonitorHub::signal_refreshNotifyResult);
    connect(m_realTime, &RealTimeMonitor::signal_startService, this, &MonitorHub::signal_startService);
}

void MonitorHub::initData()
{
    // Without a controller this step is skipped, and the error-rate page is still asked to update.
    if (m_controller)
        m_controller->initMonitorConfigData();
    if (m_errorRate)
        m_errorRate->updateErrorRateData();
}

void MonitorHub::setCurrentMonitorType(MonitorType type)
{
    m_realTime->hide();
    m_version->hide();
    m_config->hide();
    m_errorRate->hide();
    switch (type) {
    case MonitorType_RealTime:
        m_realTime->show();
        // The flag is cleared here, so going back and forth between other pages does not reload
        // again.
        if (m_realTimeReload) {
            m_realTime->reloadAfterConfiguration();
            m_realTimeReload = false;
        }
        break;
    case MonitorType_VersionInfo:
        m_version->show();
        break;
    case MonitorType_ErrorRate:
        // Each page has its own flag: after configuration, then error rate, this one is cleared
        // while the real-time one stays set until that page is selected.
        if (m_errorRateReload) {
            m_errorRate->updateCabinetStates();
            m_errorRateReload = false;
        }
        m_errorRate->show();
        break;
    case MonitorType_MonitorConfig:
        m_config->show();
        // Set on opening the page, whether or not anything is saved there.
        m_realTimeReload = true;
        m_errorRateReload = true;
        break;
    default:
        break;
    }
}

void MonitorHub::updateLanguage()
{
    m_realTime->updateLanguage();
    m_version->updateLanguage();
    m_errorRate->updateLanguage();
    m_config->updateLanguage();
}

QWidget* MonitorHub::realTimePage() const { return m_realTime; }
QWidget* MonitorHub::versionPage() const { return m_version; }
QWidget* MonitorHub::errorRatePage() const { return m_errorRate; }
QWidget* MonitorHub::configurationPage() const { return m_config; }

ScreenMonitorWidget* MonitorHub::screenPage() const
{
    // The list is empty until screen data has built the tabs, hence the null result.
    const QList<ScreenMonitorWidget*> screens = m_realTime->screenWidgets();
    return screens.isEmpty() ? nullptr : screens.first();
}

DeviceSourceAndPortInfoWidget* MonitorHub::devicePage() const
{
    return m_realTime->devicePane()->detailPages();
}

} // namespace monitorhub
