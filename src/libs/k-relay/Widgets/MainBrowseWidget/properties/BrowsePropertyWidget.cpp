#include "BrowsePropertyWidget.h"

#include "BrowsePropertyAudioWidget.h"
#include "BrowsePropertyColortWidget.h"
#include "BrowsePropertyInputWidget.h"
#include "BrowsePropertyOutputWidget.h"
#include "BrowsePropertyPriviewWidget.h"
#include "BrowsePropertySystemWidget.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "KRelayPanelRules.h"
#include "KRelayPanelSupport.h"

#include "KvTabBar.h"
#include "KvTabWidget.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

namespace krelay {

using namespace KRelayPanelSupport;
namespace R = KRelayPanelRules;

namespace {
const char* const tabTitles[] = {QT_TRANSLATE_NOOP("krelay::BrowsePropertyWidget", "属性"),
                                 QT_TRANSLATE_NOOP("krelay::BrowsePropertyWidget", "输入"),
                                 QT_TRANSLATE_NOOP("krelay::BrowsePropertyWidget", "颜色"),
                                 QT_TRANSLATE_NOOP("krelay::BrowsePropertyWidget", "输出"),
                                 QT_TRANSLATE_NOOP("krelay::BrowsePropertyWidget", "系统"),
                                 QT_TRANSLATE_NOOP("krelay::BrowsePropertyWidget", "音频")};
const R::Tab pageTabs[] = {R::Tab::Properties, R::Tab::Input, R::Tab::Colour, R::Tab::Output, R::Tab::System,
                           R::Tab::Audio};
} // namespace

QString BrowsePropertyWidget::pipPageKey()
{
    return QStringLiteral("PIP");
}

BrowsePropertyWidget::BrowsePropertyWidget(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("BrowseDeviceWidget"));
    // The global sheet once, on the container: the panels and their scroll
    // bars inherit it instead of parsing it again each.
    setStyleSheet(QStringLiteral("#BrowseDeviceWidget{background-color:rgb(36,36,43);}") + globalStyle());
    // Polished before its children exist: the widget's own rules, worked out
    // while it was built, would otherwise be dropped at its polish together
    // with the parsed sheet, and the sheet parsed a second time.
    ensurePolished();
    initUI();
}

BrowsePropertyWidget::~BrowsePropertyWidget() = default;

QString BrowsePropertyWidget::title(Page page) const
{
    return tr(tabTitles[page]);
}

QScrollArea* BrowsePropertyWidget::scrollPage(const char* name, QWidget* panel)
{
    auto* area = new QScrollArea(m_pTabWidget->getStackWidget());
    area->setObjectName(QString::fromLatin1(name));
    area->setStyleSheet(QStringLiteral("#%1{background:rgb(48,50,56);border:0px;font:SimSun Arial;}").arg(QLatin1String(name)));
    if (panel)
        area->setWidget(panel);
    area->setContentsMargins(0, 0, 0, 0);
    area->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithPadding"));
    area->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithPadding"));
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

void BrowsePropertyWidget::initUI()
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 2, 0, 0);
    m_pTabWidget = new KvTabWidget(this);
    m_pTabWidget->setTabsClosable(false);
    m_pTabBar = m_pTabWidget->getTabBar();
    m_pTabBar->setObjectName(QStringLiteral("KvTabBar"));
    if (m_pTabBar->getTabBar()) {
        m_pTabBar->getTabBar()->setObjectName(QStringLiteral("TabBarRd"));
        // The tabs' rules ("#TabBarRd": six titles share 382 pixels, the
        // default tab padding would elide most of them) come from this
        // container's global sheet: no sheet lies between.
    }
    m_pTabWidget->setStackedWidgetColor(QColor(48, 50, 56, 255));
    m_pTabWidget->setElideMode(Qt::ElideRight);
    m_pTabWidget->setTabBarType(static_cast<TabBarRd::TabBarType>(1));
    m_pTabWidget->setFixedWidth(TabWidth);
    m_pLayout->addWidget(m_pTabWidget);

    // Each panel is built where it stays, in the tabs' stack: one polished
    // and then moved there is polished again, widget by widget.
    QWidget* stack = m_pTabWidget->getStackWidget();
    const auto area = [this](Page p, const char* name) {
        QScrollArea* page = scrollPage(name, nullptr);
        m_pages[p] = page;
        return page;
    };
    QScrollArea* properties = area(Properties, "BrowsePropertyPriviewScrollArea");
    m_pPriview = new BrowsePropertyPriviewWidget(properties->viewport());
    properties->setWidget(m_pPriview);
    QScrollArea* input = area(Input, "BrowsePropertyInputScrollArea");
    m_pInput = new BrowsePropertyInputWidget(input->viewport());
    input->setWidget(m_pInput);
    m_pColour = new BrowsePropertyColortWidget(stack);
    m_pages[Colour] = m_pColour;
    // The output page shares the input page's name, and so its style rules.
    QScrollArea* output = area(Output, "BrowsePropertyInputScrollArea");
    m_pOutput = new BrowsePropertyOutputWidget(output->viewport());
    output->setWidget(m_pOutput);
    // The system page is the tallest: on a short screen (or a large scale)
    // it scrolls rather than push the pane past the screen's bottom.
    QScrollArea* system = area(System, "BrowsePropertySystemScrollArea");
    m_pSystem = new BrowsePropertySystemWidget(system->viewport());
    system->setWidgetResizable(true);
    system->setWidget(m_pSystem);
    m_pAudio = new BrowsePropertyAudioWidget(stack);
    m_pages[Audio] = m_pAudio;
    for (int p = 0; p < PageCount; ++p)
        m_pTabWidget->addTab(m_pages[p], title(static_cast<Page>(p)));
    connect(m_pPriview, &BrowsePropertyPriviewWidget::signal_firmWareUpdate, this,
            &BrowsePropertyWidget::signal_firmWareUpdate);

    // Built in the tab bar, where addLeftWidget puts it, not moved there
    // with its sheet (a move repolishes it).
    m_pShrinkBtn = new QToolButton(m_pTabBar);
    m_pShrinkBtn->setFixedSize(16, 30);
    m_pShrinkBtn->setStyleSheet(
        QStringLiteral("QToolButton{background:rgb(48,50,56);border-image:url(%1);font:SimSun Arial;}"
                       "QToolButton:hover{border-image:url(%2);}QToolButton:pressed{border-image:url(%3);}")
            .arg(QStringLiteral(":/resource/image/shrink/arrow_right_normal.png"),
                 QStringLiteral(":/resource/image/shrink/arrow_right_hover.png"),
                 QStringLiteral(":/resource/image/shrink/arrow_right_pressed.png")));
    connect(m_pShrinkBtn, &QToolButton::clicked, this, &BrowsePropertyWidget::slot_rightShrinkPushBtnClicked);
    m_pTabBar->addLeftWidget(m_pShrinkBtn);

    // The tabs are arranged before any panel refreshes.
    connect(this, &BrowsePropertyWidget::sigCurrentDeviceChange, this, &BrowsePropertyWidget::slotCurrentDeviceChange);
    connect(this, &BrowsePropertyWidget::sigCurrentDeviceChange, m_pPriview, &BrowsePropertyPriviewWidget::slotCurrentDeviceChange);
    connect(this, &BrowsePropertyWidget::sigCurrentDeviceChange, m_pInput, &BrowsePropertyInputWidget::slotCurrentDeviceChange);
    connect(this, &BrowsePropertyWidget::sigCurrentDeviceChange, m_pOutput, &BrowsePropertyOutputWidget::slotCurrentDeviceChange);
    connect(this, &BrowsePropertyWidget::sigCurrentDeviceChange, m_pColour, &BrowsePropertyColortWidget::slotCurrentDeviceChange);
    connect(this, &BrowsePropertyWidget::sigCurrentDeviceChange, m_pSystem, &BrowsePropertySystemWidget::slotCurrentDeviceChange);
    connect(this, &BrowsePropertyWidget::sigCurrentDeviceChange, m_pAudio, &BrowsePropertyAudioWidget::slotCurrentDeviceChange);
    connect(m_pTabBar, &KvTabBar::currentChanged, this, &BrowsePropertyWidget::tabSelectChanged);
    connect(this, &BrowsePropertyWidget::sig_SetShowPropertyTab, this, &BrowsePropertyWidget::slot_SetShowPutOutPropertyTab);
    m_pTabWidget->setCurrentIndex(0);
    tabSelectChanged(0);
}

QWidget* BrowsePropertyWidget::page(Page page) const
{
    return page >= 0 && page < PageCount ? m_pages[page] : nullptr;
}

BrowsePropertyWidget::Page BrowsePropertyWidget::pageAt(int index) const
{
    QWidget* w = m_pTabWidget->widget(index);
    for (int p = 0; p < PageCount; ++p)
        if (w && m_pages[p] == w)
            return static_cast<Page>(p);
    return PageCount;
}

QList<BrowsePropertyWidget::Page> BrowsePropertyWidget::visiblePages() const
{
    QList<Page> out;
    for (int i = 0; i < m_pTabWidget->count(); ++i)
        out << pageAt(i);
    return out;
}

void BrowsePropertyWidget::updateLanguage()
{
    for (Page p : {Properties, Input, Output, Colour, System, Audio}) {
        const int index = m_pTabWidget->indexOf(m_pages[p]);
        if (index >= 0)
            m_pTabWidget->setTabText(index, title(p));
    }
    m_pPriview->updateLanguage();
    m_pInput->updateLanguage();
    m_pOutput->updateLanguage();
    m_pColour->updateLanguage();
    m_pSystem->updateLanguage();
    m_pAudio->updateLanguage();
}

void BrowsePropertyWidget::updateWidgetUI()
{
    m_pPriview->updateWidgetUI();
    m_pInput->updateWidgetUI();
    m_pOutput->updateApplyButtonVisible();
    m_pColour->updateApplyButtonVisible();
    m_pSystem->updateWidgetUI();
}

void BrowsePropertyWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* handle)
{
    DeviceSendCardParas* paras = parasOf(handle);
    if (!paras) {
        m_pCapability = nullptr;
        return;
    }
    m_pCapability = paras->getDeviceCapability();
    if (m_pCapability != m_pArrangedCapability) {
        refreshCapability();
        m_pArrangedCapability = m_pCapability;
    }
}

void BrowsePropertyWidget::refreshCapability()
{
    if (!m_pCapability)
        return;
    for (Page p : {Colour, Output, System, Audio}) {
        const bool present = R::hasTab(m_pCapability, pageTabs[p]);
        const int index = m_pTabWidget->indexOf(m_pages[p]);
        if (present && index < 0) {
            // In the pages' own order, whatever the last device had.
            int at = 0;
            for (int before = Properties; before < p; ++before)
                at += m_pTabWidget->indexOf(m_pages[before]) >= 0 ? 1 : 0;
            m_pages[p]->setVisible(true);
            m_pTabWidget->insertTab(at, m_pages[p], title(p));
        } else if (!present && index >= 0) {
            m_pages[p]->setVisible(false);
            m_pTabWidget->removeTab(index);
        }
    }
    m_pTabWidget->setFixedWidth(TabWidth);
    m_pTabWidget->setCurrentIndex(0);
}

void BrowsePropertyWidget::tabSelectChanged(int index)
{
    if (pageAt(index) == Output)
        emit sig_SetShowPipViewTab(pipPageKey());
}

void BrowsePropertyWidget::slot_SetShowPutOutPropertyTab(const QString& text)
{
    // Keyed by the page, not by a caption two translators may render apart;
    // the caption of this tab is still understood from a sender that has no key.
    if ((text != pipPageKey() && text != title(Output)) || m_pTabWidget->indexOf(m_pages[Output]) < 0)
        return;
    if (m_pTabWidget->currentWidget() != m_pages[Output])
        m_pTabWidget->setCurrentWidget(m_pages[Output]);
}

void BrowsePropertyWidget::slot_rightShrinkPushBtnClicked()
{
    emit signal_rightShrink();
}

} // namespace krelay
