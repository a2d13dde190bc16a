#include "BrowseInfoWidget.h"

#include "BrowseInfoConrtolWidget.h"
#include "BrowseInfoPreviewWidget.h"
#include "BrowseInfoTemplateWidget.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "KRelayPanelSupport.h"
#include "KRelayPanelTables.h"
#include "TabBarRd.h"
#include "TableWidgetEx.h"
#include "TemplateProperty.h"
#include "inputProperty.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QVector>

namespace krelay {

BrowseInfoWidget::BrowseInfoWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("BrowseInfoWidget"));
    setCursor(Qt::ArrowCursor);
    // The style sheets first and each page built where it stays: a page
    // polished and then moved (into a scroll area, into the tabs) or put under
    // a new sheet is polished again, widget by widget. No global sheet here:
    // the control and template pages hold it for the widgets it names, the
    // tabs, areas and the information page have none it addresses, and a
    // second copy above the pages' would be matched against every widget.
    m_pLayout = new QHBoxLayout;
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(2, 0, 0, 0);
    m_pTabWidget = new TableWidgetEx(this, PlainTabs, QString());
    m_pTabWidget->setTabPosition(QTabWidget::West);
    m_pLayout->addWidget(m_pTabWidget);
    m_pTabWidget->setTabPanelWidth(30);
    setTabLength(3);

    m_pInfoArea = makeArea(QStringLiteral("infoScrollArea"), nullptr);
    m_pTabWidget->addTab(m_pInfoArea, tr("信息"));
    m_pPreview = new BrowseInfoPreviewWidget(m_pInfoArea->viewport());
    m_pInfoArea->setWidget(m_pPreview);
    m_pControlArea = makeArea(QStringLiteral("controlScrollArea"), nullptr);
    m_pTabWidget->addTab(m_pControlArea, tr("控制"));
    m_pControl = new BrowseInfoConrtolWidget(m_pControlArea->viewport());
    m_pControlArea->setWidget(m_pControl);
    m_pTemplateArea = makeArea(QStringLiteral("templateScrollArea"), nullptr);
    m_pTabWidget->addTab(m_pTemplateArea, tr("模板"));
    m_pTemplate = new BrowseInfoTemplateWidget(m_pTemplateArea->viewport());
    m_pTemplateArea->setWidget(m_pTemplate);

    connect(this, &BrowseInfoWidget::sigCurrentDeviceChange, this, &BrowseInfoWidget::slotCurrentDeviceChange);
    connect(this, &BrowseInfoWidget::sigCurrentDeviceChange, m_pPreview,
            &BrowseInfoPreviewWidget::slotCurrentDeviceChange);
    connect(this, &BrowseInfoWidget::sigCurrentDeviceChange, m_pControl,
            &BrowseInfoConrtolWidget::slotCurrentDeviceChange);
    connect(this, &BrowseInfoWidget::sigCurrentDeviceChange, m_pTemplate,
            &BrowseInfoTemplateWidget::slotCurrentDeviceChange);
    connect(m_pControl, &BrowseInfoConrtolWidget::signals_testScreen, this, &BrowseInfoWidget::signals_testScreen);

    m_pTabWidget->setTabText(0, tr("信息"));
    m_pTabWidget->setTabText(1, tr("控制"));
    m_pTabWidget->setTabText(2, tr("模板"));
    setTabLength(m_pTabWidget->count());
    setLayout(m_pLayout);
}

BrowseInfoWidget::~BrowseInfoWidget()
{
    // The areas, in a tab or not, stay children of the tab widget's stack.
    delete m_pTabWidget;
    m_pTabWidget = nullptr;
    m_pInfoArea = m_pControlArea = m_pTemplateArea = nullptr;
}

QScrollArea* BrowseInfoWidget::makeArea(const QString& name, QWidget* page)
{
    // Built in the tabs' page stack, where addTab puts it: an area with a
    // sheet of its own moved there is polished again with its children.
    QWidget* stack = m_pTabWidget->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    auto* area = new QScrollArea(stack ? stack : this);
    area->setObjectName(name);
    area->setStyleSheet(QStringLiteral("#%1{background:rgb(48,50,56);border:0px;font:SimSun Arial;}").arg(name));
    if (page)
        area->setWidget(page);
    // The areas' scroll bars bear no name the global rules address.
    return area;
}

void BrowseInfoWidget::setTabLength(int tabs)
{
    m_iTabLength = krelayTabLength(tabs, m_iTabSpacing);
    m_pTabWidget->setTabPanelHeight(m_iTabLength);
    // The tabs share the pane's length equally where their captions fit the
    // share; a longer caption keeps its own length and the others share
    // the rest (by the tabs' places: first, middle, last).
    QString lengths;
    const int shown = m_pTabWidget->count();
    if (shown == tabs && tabs >= 2 && tabs <= 3) {
        QVector<int> need(tabs);
        for (int i = 0; i < tabs; ++i)
            need[i] = m_pTabWidget->tabBar()->fontMetrics().horizontalAdvance(m_pTabWidget->tabText(i)) + 8;
        const QVector<int> fitted = shareTabLengths(need, m_iTabLength * tabs);
        const char* const places[] = {"first", tabs == 3 ? "middle" : "last", "last"};
        for (int i = 0; i < fitted.size(); ++i)
            lengths += QStringLiteral("QTabBar::tab:%1{height:%2px;}").arg(QLatin1String(places[i])).arg(fitted[i]);
    }
    const QString sheet
        = QStringLiteral(
              "QTabWidget{background:rgb(36,36,43);color:rgb(230,230,230);font:SimSun Arial;}"
              "QTabWidget::pane{background:rgb(36,36,43);border:0px;}"
              "QTabBar::tab{background:rgb(36,36,43);color:rgb(230,230,230);font:SimSun Arial;width:30px;height:%1px;"
              "border:1px solid rgb(8,7,12);border-top-left-radius:4px;border-bottom-left-radius:4px;}"
              "QTabBar::tab:hover{background:rgb(43,43,51);color:rgb(255,255,255);}"
              "QTabBar::tab:selected{background:rgb(48,50,56);color:rgb(230,112,7);border-right:0px;}"
              "QTabBar::tab:disabled{width:0px;height:0px;}"
              "QTabBar::close-button{image:url(:/resource/image/tabwidget/tab_closed_normal.png);}"
              "QTabBar::close-button:hover{image:url(:/resource/image/tabwidget/tab_closed_hover.png);}"
              "QTabBar::close-button:pressed{image:url(:/resource/image/tabwidget/tab_closed_pressed.png);}"
              "QTabBar QToolButton::right-arrow{image:url(:/resource/image/tabwidget/tab_right_normal.png);}"
              "QTabBar QToolButton::left-arrow{image:url(:/resource/image/tabwidget/tab_left_normal.png);}")
              .arg(m_iTabLength)
          + lengths;
    if (m_pTabWidget->styleSheet() != sheet)
        m_pTabWidget->setStyleSheet(sheet);
}

void BrowseInfoWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* handle)
{
    DeviceSendCardParas* paras = KRelayPanelSupport::parasOf(handle);
    if (!paras) {
        m_pCapability = nullptr;
        m_pLastCapability = nullptr;
        return;
    }
    setEnabled(true);
    m_pCapability = paras->getDeviceCapability();
    if (m_pCapability != m_pLastCapability) {
        updateTabs();
        m_pLastCapability = m_pCapability;
    }
}

void BrowseInfoWidget::updateTabs()
{
    if (!m_pCapability)
        return;
    const bool online = KRelayPanelSupport::isOnline();
    const int templateIndex = m_pTabWidget->indexOf(m_pTemplateArea);
    if (m_pCapability->m_templateProperty && m_pCapability->m_templateProperty->IsSupport && online) {
        if (templateIndex >= 0 && templateIndex != m_pTabWidget->count() - 1)
            m_pTabWidget->removeTab(templateIndex);
        if (m_pTabWidget->indexOf(m_pTemplateArea) < 0)
            m_pTabWidget->addTab(m_pTemplateArea, tr("模板"));
        m_pTemplateArea->show();
    } else if (templateIndex >= 0) {
        m_pTemplateArea->hide();
        m_pTabWidget->removeTab(templateIndex);
    }
    const int controlIndex = m_pTabWidget->indexOf(m_pControlArea);
    if (online || (m_pCapability->m_inputProperty && m_pCapability->m_inputProperty->SupportInputSwitch)) {
        if (controlIndex < 0)
            m_pTabWidget->insertTab(1, m_pControlArea, tr("控制"));
    } else if (controlIndex >= 0) {
        m_pControlArea->hide();
        m_pTabWidget->removeTab(controlIndex);
    }
    setTabLength(m_pTabWidget->count());
}

void BrowseInfoWidget::updateLanguage()
{
    const int info = m_pTabWidget->indexOf(m_pInfoArea);
    if (info >= 0)
        m_pTabWidget->setTabText(info, tr("信息"));
    const int control = m_pTabWidget->indexOf(m_pControlArea);
    if (control >= 0)
        m_pTabWidget->setTabText(control, tr("控制"));
    const int presets = m_pTabWidget->indexOf(m_pTemplateArea);
    if (presets >= 0)
        m_pTabWidget->setTabText(presets, tr("模板"));
    setTabLength(m_pTabWidget->count());
    m_pPreview->updateLanguage();
    m_pControl->updateLanguage();
    m_pTemplate->updateLanguage();
}

void BrowseInfoWidget::updateWidgetUI()
{
    m_pControl->updateWidgetUI();
}

} // namespace krelay
