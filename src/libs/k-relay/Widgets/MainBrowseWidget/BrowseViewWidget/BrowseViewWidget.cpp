/*
 * Builds a tab widget with the PIP page in front of the overview page and passes device changes on
 * to both. The PIP page can ask through a signal to be taken out of the tabs or put back; it stays
 * alive meanwhile, keeps its connections and is still reached through its member pointer. Tab
 * positions therefore shift, and most methods look a page up by pointer before touching its tab.
 */
#include "BrowseViewWidget.h"

#include "BrowseViewPipWidget.h"
#include "BrowseViewPreviewWidget.h"
#include "DeviceSendCardAssociateBase.h"

#include <QFile>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace krelay {

BrowseViewWidget::BrowseViewWidget(QWidget* parent) : QFrame(parent)
{
    // The id selector in the style sheet below matches this object name, so the two must change
    // together.
    setObjectName(QStringLiteral("BrowseDeviceWidget"));
    setStyleSheet(QStringLiteral("#BrowseDeviceWidget{background-color:rgb(36,36,43);border-style:solid;border-color:"
                                 "rgb(0,0,0);font:SimSun Arial;}"));
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 2, 0, 0);
    m_pTabWidget = new QTabWidget(this);
    m_pLayout->addWidget(m_pTabWidget);
    QFile sheet(QStringLiteral(":/resource/style/styleSheet/QTabwidget.qss"));
    // If the resource cannot be opened, the tabs simply keep their inherited style.
    if (sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Only the bytes before the first zero byte reach the style sheet parser.
        QByteArray bytes = sheet.readAll();
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        m_pTabWidget->setStyleSheet(QString::fromUtf8(bytes));
    }
    const int pageWidth = width();
    const int pageHeight = height() - m_pTabWidget->tabBar()->height();
    // Each page built where it stays, in the tab widget's page stack: a page
    // with a sheet of its own moved there is polished again, child by child.
    QWidget* stack = m_pTabWidget->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Fallback parent only: addTab moves the page into the tab widget's stack in either case.
    if (!stack)
        stack = this;
    m_pPipPage = new BrowseViewPipWidget(pageWidth, pageHeight, stack);
    m_pTabWidget->addTab(m_pPipPage, tr("PIP"));
    m_pPreviewPage = new BrowseViewPreviewWidget(stack);
    m_pTabWidget->addTab(m_pPreviewPage, tr("概览"));
    m_pTabWidget->setTabText(0, tr("PIP"));
    m_pTabWidget->setTabText(1, tr("概览"));

    // Direct connections run in the order they were made, so the overview page handles a new
    // device before the PIP page does.
    connect(this, &BrowseViewWidget::sigCurrentDeviceChange, m_pPreviewPage,
            &BrowseViewPreviewWidget::slotCurrentDeviceChange);
    connect(this, &BrowseViewWidget::sigCurrentDeviceChange, m_pPipPage, &BrowseViewPipWidget::slotCurrentDeviceChange);
    connect(m_pPipPage, &BrowseViewPipWidget::signalSetIsHidePipTab, this, &BrowseViewWidget::slotSetIsHidePipTab);
    connect(this, &BrowseViewWidget::signal_syncMainForm, m_pPipPage, &BrowseViewPipWidget::slot_syncMainForm);
    // Connected after both addTab calls, because adding the first tab already emits currentChanged
    // and would announce the output page during construction.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &BrowseViewWidget::slotTabSelectChanged);
}

BrowseViewWidget::~BrowseViewWidget()
{
    // The PIP page may be out of the tab widget: delete both pages here.
    delete m_pPreviewPage;
    m_pPreviewPage = nullptr;
    delete m_pPipPage;
    m_pPipPage = nullptr;
}

void BrowseViewWidget::slotSetIsHidePipTab(bool hide)
{
    if (hide) {
        // Only ever the PIP page: a hide without a shown PIP page changes nothing.
        if (m_pTabWidget->indexOf(m_pPipPage) == 0)
            m_pTabWidget->removeTab(0);
        return;
    }
    // With both pages present the count is 2, so a repeated show request does not insert the PIP
    // page twice.
    if (m_pTabWidget->count() != 1)
        return;
    m_pTabWidget->insertTab(0, m_pPipPage, tr("PIP"));
    m_pTabWidget->setTabText(0, tr("PIP"));
    // The overview page was current until now, so this switch also runs slotTabSelectChanged with
    // index 0.
    m_pTabWidget->setCurrentIndex(0);
}

void BrowseViewWidget::slotTabSelectChanged(int index)
{
    if (index == 0)
        emit sigShowPutOutProperty(tr("输出"));
}

// Selects the page only while it is among the tabs; a PIP page that was taken out is not brought
// back by this.
void BrowseViewWidget::slot_SetShowPipTab(QString name)
{
    if (name == QLatin1String("PIP") && m_pTabWidget->indexOf(m_pPipPage) >= 0)
        m_pTabWidget->setCurrentWidget(m_pPipPage);
}

void BrowseViewWidget::retranslateUi()
{
    // The overview page is at index 1 beside the PIP page and at index 0 without it, hence the
    // lookup.
    const int preview = m_pTabWidget->indexOf(m_pPreviewPage);
    if (preview >= 0)
        m_pTabWidget->setTabText(preview, tr("概览"));
    m_pPipPage->retranslateUi();
    m_pPreviewPage->retranslateUi();
}

} // namespace krelay
