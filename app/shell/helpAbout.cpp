#include "helpAbout.h"

#include "CopyRightInfo.h"
#include "LoadingDialog.h"
#include "ProgramFolder.h"
#include "StyleHelper.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QPoint kNoDrag(-1, -1);

QString paragraph(int lineHeight, const QString& content)
{
    return QStringLiteral("<p style=\"line-height:%1%\">%2<p>").arg(lineHeight).arg(content);
}

QFont yaheiFont(int points)
{
    QFont font(QStringLiteral("微软雅黑"), points);
    font.setWeight(QFont::Normal);
    font.setKerning(false);
    return font;
}

} // namespace

helpAbout::helpAbout(const QString& version, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("helpAboutDialog"));
    resize(510, 380);
    // Frameless, but the task bar and the window switcher still name it.
    setWindowTitle(tr("关于"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    auto* layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(0, 0, 510, 380);
    auto* mainLayout = new QVBoxLayout(layoutWidget);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("topHBoxLayout"));
    top->setSpacing(0);
    top->setContentsMargins(-1, 5, 15, -1);
    top->addStretch();
    m_closeBtn = new QToolButton(layoutWidget);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(30, 20);
    top->addWidget(m_closeBtn);

    auto* logoRow = new QHBoxLayout;
    logoRow->setObjectName(QStringLiteral("topLogoHBoxLayout"));
    logoRow->setSpacing(20);
    logoRow->setContentsMargins(26, 0, 26, 26);
    m_logoLabel = new QLabel(layoutWidget);
    m_logoLabel->setObjectName(QStringLiteral("logoLabel"));
    m_logoLabel->setFixedSize(52, 40);
    auto* nameColumn = new QVBoxLayout;
    nameColumn->setObjectName(QStringLiteral("topRightVBoxLayout"));
    nameColumn->setSpacing(0);
    m_nameLabel = new QLabel(QStringLiteral("Tessmate"), layoutWidget);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setFixedHeight(30);
    m_nameLabel->setFont(yaheiFont(20));
    m_nameLabel->setStyleSheet(QStringLiteral("color:rgb(170, 170, 170);"));
    m_versionLabel = new QLabel(layoutWidget);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    m_versionLabel->setFixedHeight(15);
    m_versionLabel->setFont(yaheiFont(10));
    m_versionLabel->setStyleSheet(QStringLiteral("color:rgb(170, 170, 170);"));
    nameColumn->addWidget(m_nameLabel, 2);
    nameColumn->addWidget(m_versionLabel, 1);
    logoRow->addWidget(m_logoLabel);
    logoRow->addLayout(nameColumn);
    logoRow->addStretch();

    auto* content = new QVBoxLayout;
    content->setObjectName(QStringLiteral("contentVBoxLayout"));
    content->setSpacing(5);
    content->setContentsMargins(26, -1, 26, -1);

    auto* bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("bottomHBoxLayout"));
    bottom->setSpacing(0);
    bottom->setContentsMargins(26, 10, 26, 26);
    m_copyrightLabel = new QLabel(LoadingDialog::noticeText(), layoutWidget);
    m_copyrightLabel->setObjectName(QStringLiteral("CopyrightLabel"));
    m_copyrightLabel->setFixedHeight(20);
    m_copyrightLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_copyrightLabel->setFont(yaheiFont(10));
    m_copyrightLabel->setStyleSheet(QStringLiteral("color:rgb(170, 170, 170);"));
    bottom->addWidget(m_copyrightLabel);

    mainLayout->addLayout(top, 1);
    mainLayout->addLayout(logoRow, 2);
    mainLayout->addLayout(content, 8);
    mainLayout->addLayout(bottom, 2);

    connect(m_closeBtn, &QToolButton::clicked, this, &helpAbout::on_closeBtn_clicked);
    m_closeBtn->setStyleSheet(QStringLiteral(
        "QToolButton{background:transparent;border-image:url(:/Resource/Image/toolbar/btn_close_normalDouble.png);}"
        "QToolButton:hover{background:rgb(222,90,90);border-image:url(:/Resource/Image/toolbar/btn_close_normalDouble.png);}"
        "QToolButton:pressed{background:rgb(210,57,57);border-image:url(:/Resource/Image/toolbar/btn_close_normalDouble.png);}"));
    m_logoLabel->setPixmap(QPixmap(ProgramFolder::filePath(QStringLiteral("/Resource/image/Logo_about.png"))));

    m_textLabel = new QLabel(this);
    m_textLabel->setWordWrap(true);
    m_textLabel->setFixedWidth(m_textWidth);
    m_textLabel->setStyleSheet(QStringLiteral("QLabel{color:rgb(230,230,230);font: SimSun Arial;line-height:200px;}"));
    m_textLabel->setAlignment(Qt::AlignVCenter);
    m_topLine = new QLabel(this);
    m_bottomLine = new QLabel(this);
    for (QLabel* line : {m_topLine, m_bottomLine}) {
        line->setFixedHeight(m_lineHeight);
        line->setStyleSheet(QStringLiteral("QLabel{background-color: rgb(8,7,12);}"));
    }
    // Both paragraphs at one line height: the support line wraps in some
    // languages, and a taller line height put its second line below the label.
    const QString welcome
        = tr("欢迎使用Tessmate") + version
          + tr("，如果您在使用过程中遇到什么问题或有什么意见，请您及时反馈给我们，我们会在第一时间给您答复。");
    const QString support = tr("技术支持邮件：%1。").arg(supportAddress());
    m_textLabel->setText(paragraph(150, welcome) + QLatin1Char('\n') + paragraph(150, support));

    QString language;
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Datas");
    manager->loadSystemConfig(QStringLiteral("config.cfg"), dataFolder);
    if (SystemConfig* config = manager->getSystemConfig()) {
        language = config->property("LangType").toString();
    }
    m_linkLabel = new QLabel(this);
    m_linkLabel->setText(licenceLink(ProgramFolder::path(), language) + tr("查看许可协议") + QStringLiteral("</a>"));
    m_linkLabel->setOpenExternalLinks(true);
    // The link's font is the label's own, not one of the link's style: the
    // label then takes the width the text needs in whatever face the
    // machine gives for these families.
    m_linkLabel->setStyleSheet(QStringLiteral("QLabel{font-family:\"SimSun\",\"Arial\";font-size:14px;}"));
    m_linkLabel->setFixedHeight(m_linkHeight);
    m_linkLabel->setAlignment(Qt::AlignLeft);

    m_versionLabel->setText(version);

    content->addWidget(m_topLine, 0);
    content->addWidget(m_textLabel, 1, Qt::AlignLeft);
    m_textLabel->setContentsMargins(0, 20, 0, 0);
    content->addWidget(m_linkLabel, 2, Qt::AlignLeft);
    content->addWidget(m_bottomLine, 3);

    setObjectName(QStringLiteral("HelpAboutDialog"));
    setStyleSheet(StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css")));
}

helpAbout::~helpAbout() = default;

QString helpAbout::supportAddress()
{
    return QStringLiteral("support@tessmate.example");
}

QString helpAbout::licenceLink(const QString& programFolder, const QString& language)
{
    QString folder = programFolder;
    folder.replace(QLatin1Char(' '), QStringLiteral("%20"));
    const QString document = language == QStringLiteral("中文(zh-cn)") ? QStringLiteral("/Agreement/LicenseAgreement-cn.html")
                                                                       : QStringLiteral("/Agreement/LicenseAgreement.html");
    return QStringLiteral("<a style='color:rgb(245,154,69);' href = file:///") + folder + document
           + QStringLiteral(">");
}

void helpAbout::setCopyRightInfo(CopyRightInfo* info)
{
    m_info = info;
    if (!info || !info->property("ISCustom").toBool()) {
        return;
    }
    m_nameLabel->setText(info->property("SoftName").toString());
    m_versionLabel->setText(info->property("Versioin").toString());
    m_copyrightLabel->setText(info->property("CopyRight").toString());
    m_textLabel->setText(info->property("Url").toString());
    m_linkLabel->hide();
}

QLabel* helpAbout::nameLabel() const
{
    return m_nameLabel;
}

QLabel* helpAbout::versionLabel() const
{
    return m_versionLabel;
}

QLabel* helpAbout::copyrightLabel() const
{
    return m_copyrightLabel;
}

QLabel* helpAbout::textLabel() const
{
    return m_textLabel;
}

QLabel* helpAbout::linkLabel() const
{
    return m_linkLabel;
}

void helpAbout::on_closeBtn_clicked()
{
    reject();
}

void helpAbout::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        event->accept();
    }
}

void helpAbout::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        event->accept();
        if (m_dragOffset != kNoDrag) {
            move(event->globalPos() - m_dragOffset);
        }
    }
}

void helpAbout::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragOffset = kNoDrag;
        event->accept();
    }
}
