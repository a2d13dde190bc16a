#include "MainBrowseWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString arrowSheet(bool withFont, const QString& direction)
{
    const QString base = QStringLiteral(":/resource/image/shrink/arrow_%1_").arg(direction);
    const QString sheet = withFont
        ? QStringLiteral("QToolButton{background:rgb(48,50,56);border-image:url(%1);font:SimSun Arial;}"
                         "QToolButton:hover{border-image:url(%2);}QToolButton:pressed{border-image:url(%3);}")
        : QStringLiteral("QToolButton{background:rgb(48,50,56);border-image:url(%1);}QToolButton:hover{"
                         "border-image:url(%2);}QToolButton:pressed{border-image:url(%3);}");
    return sheet.arg(base + QStringLiteral("normal.png"), base + QStringLiteral("hover.png"),
                     base + QStringLiteral("pressed.png"));
}
} // namespace

MainBrowseWidget::MainBrowseWidget(int width, int height, QWidget* parent)
    : QFrame(parent)
    , m_iWidth(width)
    , m_iHeight(height)
    , m_pDeviceMap(&m_emptyMap)
{
    setObjectName(QStringLiteral("MainBrowseWidget"));
    setCursor(Qt::ArrowCursor);
    setStyleSheet(QStringLiteral(
        "#MainBrowseWidget{background-color:rgb(48,50,56);border-radius:0px;border-style:solid;border-color:rgb(8,7,"
        "12);border-width:2px 0px 0px 0px;}QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font:"
        "SimSun Arial;border:1px solid rgb(30,30,34);}"));
    initLayout();
}

MainBrowseWidget::~MainBrowseWidget() = default;

void MainBrowseWidget::initLayout()
{
    m_pDeviceFrame = new QFrame(this);
    m_pDeviceFrame->setFixedWidth(340);
    m_pDeviceFrame->setObjectName(QStringLiteral("deviceFrame"));
    m_pDeviceFrame->setStyleSheet(QStringLiteral(
        "#deviceFrame{border-style:solid;border-color:rgb(8,7,12);border-width:0px 2px 0px 0px;font:SimSun Arial;}"));
    m_pDeviceWidget = new KRelayDeviceListPane(m_pDeviceMap, 324, m_iHeight, m_pDeviceFrame);
    m_pLeftButton = new QToolButton(m_pDeviceFrame);
    m_pLeftButton->setFixedSize(16, 30);
    m_pLeftButton->setStyleSheet(arrowSheet(true, QStringLiteral("left")));
    connect(m_pLeftButton, &QToolButton::clicked, this, &MainBrowseWidget::signal_leftShrink);
    connect(m_pDeviceWidget, &KRelayDeviceListPane::signal_leftShrink, this, &MainBrowseWidget::signal_leftShrink);
    connect(m_pDeviceWidget, &KRelayDeviceListPane::signal_addDeviceMainForm, this,
            &MainBrowseWidget::signal_addDeviceMainForm);
    connect(this, &MainBrowseWidget::sigKeyPress, m_pDeviceWidget, &KRelayDeviceListPane::sigKeyPress);
    connect(this, &MainBrowseWidget::sigKeyRelease, m_pDeviceWidget, &KRelayDeviceListPane::sigKeyRelease);
    connect(this, &MainBrowseWidget::sigUpdateDeviceChange, m_pDeviceWidget, &KRelayDeviceListPane::slotUpdateDeviceChange);

    m_pPropertyFrame = new QFrame(this);
    m_pPropertyFrame->setFixedWidth(400);
    m_pPropertyFrame->setObjectName(QStringLiteral("propertyFrame"));
    m_pPropertyFrame->setStyleSheet(QStringLiteral(
        "#propertyFrame{border-style:solid;border-color:rgb(8,7,12); border-width:0px 0px 0px 2px;font:SimSun Arial;}"));
    m_pPropertyWidget = new KRelayPropertyPane(m_pPropertyFrame);
    m_pRightButton = new QToolButton(m_pPropertyFrame);
    m_pRightButton->setFixedSize(16, 29);
    m_pRightButton->setStyleSheet(arrowSheet(true, QStringLiteral("left")));
    connect(m_pRightButton, &QToolButton::clicked, this, &MainBrowseWidget::signal_rightShrink);
    connect(m_pPropertyWidget, &KRelayPropertyPane::signal_rightShrink, this, &MainBrowseWidget::slot_rightShrinkBtnShow);
    connect(m_pPropertyWidget, &KRelayPropertyPane::signal_firmWareUpdate, this,
            &MainBrowseWidget::signal_firmWareUpdate);

    m_pViewWidget = new BrowseViewWidget(this);
    connect(this, &MainBrowseWidget::signal_syncMainForm, m_pViewWidget, &BrowseViewWidget::signal_syncMainForm);

    m_pInfoFrame = new QFrame(this);
    m_pInfoFrame->setFixedHeight(240);
    m_pInfoFrame->setObjectName(QStringLiteral("Infoframe"));
    m_pInfoFrame->setStyleSheet(QStringLiteral(
        "#Infoframe{border-style:solid;border-color:rgb(8,7,12);border-width:2px 0px 0px 0px;font:SimSun Arial;}"));
    m_pInfoWidget = new BrowseInfoWidget(this);
    connect(m_pInfoWidget, &BrowseInfoWidget::signal_downShrink, this, &MainBrowseWidget::signal_downShrink);
    connect(m_pInfoWidget, &BrowseInfoWidget::signals_testScreen, this, &MainBrowseWidget::signals_testScreen);
    m_pDownButton = new QToolButton(this);
    m_pDownButton->setFixedSize(16, 29);
    m_pDownButton->setStyleSheet(arrowSheet(true, QStringLiteral("down")));
    connect(m_pDownButton, &QToolButton::clicked, this, &MainBrowseWidget::signal_downShrink);

    auto* deviceLayout = new QHBoxLayout(m_pDeviceFrame);
    deviceLayout->setSpacing(0);
    deviceLayout->setContentsMargins(0, 0, 0, 0);
    deviceLayout->addStretch();
    deviceLayout->addWidget(m_pDeviceWidget);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->setSpacing(0);
    leftColumn->addWidget(m_pLeftButton);
    leftColumn->addStretch();
    deviceLayout->addLayout(leftColumn);

    auto* propertyLayout = new QHBoxLayout(m_pPropertyFrame);
    propertyLayout->setSpacing(0);
    propertyLayout->setContentsMargins(0, 0, 0, 0);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->setSpacing(0);
    rightColumn->addWidget(m_pRightButton);
    rightColumn->addStretch();
    propertyLayout->addLayout(rightColumn);
    propertyLayout->addWidget(m_pPropertyWidget);
    propertyLayout->addStretch();

    auto* infoLayout = new QVBoxLayout(m_pInfoFrame);
    infoLayout->setSpacing(0);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    auto* downRow = new QHBoxLayout;
    downRow->addStretch();
    downRow->addWidget(m_pDownButton);
    infoLayout->addLayout(downRow);
    infoLayout->addWidget(m_pInfoWidget);
    infoLayout->addStretch();

    m_pTipFrame = new QFrame(this);
    m_pTipFrame->setObjectName(QStringLiteral("tipFrame"));
    m_pTipFrame->setStyleSheet(QStringLiteral(
        "color:rgb(240, 70, 70);font:SimSun Arial;background-color:rgb(48,50,56);font-size:20px;"));
    m_pTipLabel = new QLabel(m_pTipFrame);
    m_pVersionLabel = new QLabel(m_pTipFrame);
    m_pLinkLabel = new QLabel(m_pTipFrame);
    m_pLinkLabel->setFixedHeight(25);
    m_pLinkLabel->setAlignment(Qt::AlignTop);
    connect(m_pLinkLabel, &QLabel::linkActivated, this, &MainBrowseWidget::slot_updateVerSion);
    auto* tipLayout = new QHBoxLayout(m_pTipFrame);
    tipLayout->addStretch();
    tipLayout->addWidget(m_pTipLabel);
    tipLayout->addWidget(m_pVersionLabel);
    tipLayout->addSpacing(24);
    tipLayout->addWidget(m_pLinkLabel);
    tipLayout->addStretch();

    auto* centre = new QVBoxLayout;
    centre->setSpacing(0);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(m_pViewWidget);
    centre->addWidget(m_pInfoFrame);
    connect(m_pViewWidget, &BrowseViewWidget::sigShowPutOutProperty, m_pPropertyWidget,
            &KRelayPropertyPane::slot_SetShowPutOutPropertyTab);
    connect(m_pPropertyWidget, &KRelayPropertyPane::sig_SetShowPipViewTab, m_pViewWidget,
            &BrowseViewWidget::slot_SetShowPipTab);

    auto* main = new QHBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(m_pDeviceFrame);
    main->addLayout(centre);
    main->addWidget(m_pPropertyFrame);
    main->addWidget(m_pTipFrame);

    connect(m_pDeviceWidget, &KRelayDeviceListPane::sigCurrentDeviceChange, this, &MainBrowseWidget::sigCurrentDeviceChange);
    connect(m_pDeviceWidget, &KRelayDeviceListPane::sigCurrentDeviceChangeFailed, this,
            &MainBrowseWidget::sigCurrentDeviceChangeFailed);
    connect(m_pDeviceWidget, &KRelayDeviceListPane::sigCurrentDeviceChange, m_pInfoWidget,
            &BrowseInfoWidget::sigCurrentDeviceChange);
    connect(m_pDeviceWidget, &KRelayDeviceListPane::sigCurrentDeviceChange, m_pPropertyWidget,
            &KRelayPropertyPane::sigCurrentDeviceChange);
    connect(m_pDeviceWidget, &KRelayDeviceListPane::sigCurrentDeviceChange, m_pViewWidget,
            &BrowseViewWidget::sigCurrentDeviceChange);
    m_pTipFrame->hide();
    retranslateTip();
}

void MainBrowseWidget::setShrinkState(int pane, bool shrink)
{
    switch (pane) {
    case 0:
        m_pDeviceWidget->setVisible(!shrink);
        m_pDeviceFrame->setFixedWidth(shrink ? 18 : 340);
        m_pLeftButton->setStyleSheet(arrowSheet(false, shrink ? QStringLiteral("right") : QStringLiteral("left")));
        break;
    case 1:
        m_pInfoWidget->setVisible(!shrink);
        m_pInfoFrame->setFixedHeight(shrink ? 30 : 240);
        m_pDownButton->setStyleSheet(arrowSheet(false, shrink ? QStringLiteral("up") : QStringLiteral("down")));
        break;
    case 2:
        m_pPropertyWidget->setVisible(!shrink);
        m_pPropertyFrame->setFixedWidth(shrink ? 16 : 400);
        m_pRightButton->setStyleSheet(arrowSheet(false, shrink ? QStringLiteral("left") : QStringLiteral("right")));
        break;
    default:
        break;
    }
}

void MainBrowseWidget::updateDeviceMap(KRelayDeviceMap& map, bool standalone)
{
    m_pDeviceMap = &map;
    m_pDeviceWidget->setDeviceMap(&map);
    m_pDeviceWidget->setStandalone(standalone);
    emit sigUpdateDeviceChange(map);
}

void MainBrowseWidget::updateDeviceList(QList<DeviceBaseInfo> devices)
{
    m_pDeviceWidget->updateDeviceList(devices);
}

void MainBrowseWidget::resetDeviceList(QList<DeviceBaseInfo> devices)
{
    m_pDeviceWidget->resetDeviceList(devices);
}

void MainBrowseWidget::addDevice(QStringList devices)
{
    m_pDeviceWidget->addDevice(devices);
}

void MainBrowseWidget::refreshCurrentDevice(DeviceSendCardAssociateBase* handle)
{
    if (m_pDeviceWidget)
        m_pDeviceWidget->refreshCurrentDevice(handle);
}

void MainBrowseWidget::updateWidgetUI()
{
    m_pDeviceWidget->updateWidgetUI();
    m_pInfoWidget->updateWidgetUI();
    m_pPropertyWidget->updateWidgetUI();
}

void MainBrowseWidget::updateLanguage(QString language)
{
    m_pDeviceWidget->updateLanguage(language);
    m_pInfoWidget->updateLanguage();
    retranslateTip();
}

QString MainBrowseWidget::versionText() const
{
    return m_pVersionLabel->text();
}

void MainBrowseWidget::retranslateTip()
{
    m_pTipLabel->setText(tr("当前程序版本不匹配，请升级至"));
    m_pLinkLabel->setText(QStringLiteral("<a href=\"upgrade\" style=\"color:rgb(66,145,240);font:SimSun Arial;"
                                         "font-size:20px;margin:0px 50px 0px 0px;\">")
                          + tr("升级") + QStringLiteral("</a>"));
    QStringList texts;
    for (qreal version : qAsConst(m_listVersion))
        texts.append(QStringLiteral("V") + QString::number(version, 'g', 6) + tr("或以上版本。"));
    m_pVersionLabel->setText(texts.join(QLatin1Char(' ')));
}

void MainBrowseWidget::slot_updateVerSion(QString link)
{
    Q_UNUSED(link)
    emit signal_firmWareUpdate();
}

void MainBrowseWidget::slot_versionError(QList<qreal> versions, bool ok)
{
    m_listVersion = versions;
    m_bVersionOk = ok;
    retranslateTip();
    const bool mismatch = !ok && !versions.isEmpty();
    m_pTipFrame->setVisible(mismatch);
    m_pViewWidget->setVisible(!mismatch);
    m_pInfoFrame->setVisible(!mismatch);
    m_pPropertyFrame->setVisible(!mismatch);
}

void MainBrowseWidget::slot_rightShrinkBtnShow()
{
    m_pRightButton->show();
}
