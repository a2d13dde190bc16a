/*
 * Builds a frameless dialog with an animation on top, a title and text between two arrows, and a
 * bottom row with the check box, page dots and buttons. Arrows, dots and the next-step button all
 * end in showPage, which sets the current page and refreshes animation, texts, dots and button
 * visibility together. The ways of closing meet in reject(), which emits the state of the check
 * box a single time. Page numbers are 0-based and index the animation table, the switch over the
 * texts and the list of dots alike.
 */
#include "HotBackUpGuiderWidget.h"

#include "CheckBoxEx.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the four state rules from one base name: "leftArrow" gives leftArrow.png,
// leftArrow_hover.png and leftArrow_pressed.png, while the disabled state reuses leftArrow.png.
QString arrowStyle(const QString& base)
{
    const QString p = QStringLiteral(":/Resource/Image/backUpgif/") + base;
    return QStringLiteral("QToolButton{border-image:url(%1.png);}QToolButton:Hover{border-image:url(%1_hover.png);}"
                          "QToolButton:Pressed{border-image:url(%1_pressed.png);}"
                          "QToolButton:Disabled{border-image:url(%1.png);}")
        .arg(p);
}

const char* const BottomButtonStyle =
    "QToolButton{background:rgb(48,50,56);border:1px solid rgb(230,112,7);color:rgb(230,230,230);font:SimSun "
    "Arial;border-radius:15px;}QToolButton:hover{background:rgb(48,50,56);border:1px solid "
    "rgb(233,127,32);color:rgb(255,255,255);}QToolButton:pressed{background:rgb(31,31,31);border:1px solid "
    "rgb(226,100,12);color:rgb(255,255,255);}QToolButton:disabled{background:rgb(48,50,56);border:1px solid "
    "rgb(29,29,32);color:rgb(76,76,76);}";

QFrame* guiderFrame(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::NoFrame);
    f->setContentsMargins(0, 0, 0, 0);
    return f;
}

} // namespace

// Maps a page to its resource path, for example 0 to ":/Resource/Image/backUpgif/addDevice.gif". A
// page outside 0 to PageCount - 1 gives an empty string instead of reading past the table.
QString HotBackUpGuiderWidget::animationOf(int page)
{
    // The order has to match the cases in showPage, or a page would play the animation of another
    // page's text.
    static const char* const files[PageCount] = {"addDevice", "backInner", "backSinglePort",
                                                 "backOuter", "backOuterForSinglePort", "backSwitch"};
    if (page < 0 || page >= PageCount)
        return QString();
    return QStringLiteral(":/Resource/Image/backUpgif/%1.gif").arg(QLatin1String(files[page]));
}

HotBackUpGuiderWidget::HotBackUpGuiderWidget(QWidget* parent)
    : QDialog(parent)
{
    // A missing style file is tolerated: m_styleSheet then stays empty and the check box gets just
    // the colour rule appended to it below.
    QFile css(QStringLiteral(":/qss/hotbackup.css"));
    if (css.open(QIODevice::ReadOnly | QIODevice::Text))
        m_styleSheet = QString::fromUtf8(css.readAll());
    m_selectedStyle =
        QStringLiteral("QToolButton{border-image:url(:/Resource/Image/backUpgif/ecilipse_selected.png);}");
    m_normalStyle = QStringLiteral("QToolButton{border-image:url(:/Resource/Image/backUpgif/ecilipse_normal.png);}");

    setMinimumSize(940, 660);
    resize(940, 660);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // With no window frame and a translucent window, what the user sees as the dialog's shape is
    // the picture on the background frame.
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("font:SimSun Arial;color:rgb(230,230,230);border-radius:5px;"));

    QFrame* background = guiderFrame(this);
    // The object name lets the rule below select this one frame; an unqualified border-image would
    // be inherited by the child widgets and repeat the picture in each.
    background->setObjectName(QStringLiteral("guiderFrame"));
    background->setStyleSheet(
        QStringLiteral("#guiderFrame{border-image:url(:/Resource/Image/backUpgif/BK.png);}"));
    QFrame* content = guiderFrame(background);
    content->setObjectName(QStringLiteral("contentShowFrame"));

    QFrame* movieFrame = guiderFrame(content);
    movieFrame->setFixedHeight(420);
    m_movieLabel = new QLabel(movieFrame);
    // Parented to the dialog, so one QMovie lives as long as the guide and showPage just changes
    // its file.
    m_movie = new QMovie(animationOf(0), QByteArray(), this);
    m_movieLabel->setMovie(m_movie);
    m_movie->start();
    auto* movieRow = new QHBoxLayout(movieFrame);
    movieRow->setSpacing(0);
    movieRow->setContentsMargins(0, 0, 0, 0);
    movieRow->addStretch();
    movieRow->addWidget(m_movieLabel);
    movieRow->addStretch();

    QFrame* textFrame = guiderFrame(content);
    m_preBtn = new QToolButton(textFrame);
    m_preBtn->setFixedSize(36, 36);
    m_preBtn->setToolTip(tr("上一张"));
    m_preBtn->setStyleSheet(arrowStyle(QStringLiteral("leftArrow")));
    m_preBtn->hide();
    connect(m_preBtn, &QToolButton::clicked, this, &HotBackUpGuiderWidget::slot_prePage);
    m_nextBtn = new QToolButton(textFrame);
    m_nextBtn->setFixedSize(36, 36);
    m_nextBtn->setToolTip(tr("下一张"));
    m_nextBtn->setStyleSheet(arrowStyle(QStringLiteral("rightArrow")));
    connect(m_nextBtn, &QToolButton::clicked, this, &HotBackUpGuiderWidget::slot_nextPage);
    m_titleLabel = new QLabel(textFrame);
    m_titleLabel->setFixedHeight(60);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(
        QStringLiteral("font:Microsoft YaHei;font-size:18px;color:rgb(100,40,0);font-weight:bold;"));
    m_textLabel = new QLabel(textFrame);
    m_textLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_textLabel->setWordWrap(true);
    m_textLabel->setStyleSheet(
        QStringLiteral("font:Microsoft YaHei;font-size:16px;color:rgb(40,42,46);font-weight:bold;line-height:10px;"));
    auto* labels = new QVBoxLayout();
    labels->setSpacing(0);
    labels->setContentsMargins(0, 0, 0, 0);
    labels->addWidget(m_titleLabel);
    labels->addWidget(m_textLabel);
    auto* textRow = new QHBoxLayout(textFrame);
    textRow->setSpacing(50);
    textRow->setContentsMargins(70, 0, 70, 0);
    textRow->addWidget(m_preBtn);
    textRow->addLayout(labels);
    textRow->addWidget(m_nextBtn);

    QFrame* bottomFrame = guiderFrame(content);
    bottomFrame->setFixedHeight(75);
    m_tipCheckBox = new CheckBoxEx(bottomFrame);
    // Dark on the guide's light picture.
    m_tipCheckBox->setStyleSheet(m_styleSheet
                                 + QStringLiteral("QCheckBox,QCheckBox:hover,QCheckBox:pressed{color:rgb(40,42,46);}"));
    m_tipCheckBox->setFixedWidth(200);
    m_tipCheckBox->setText(tr("下次不再提示"));
    m_tipCheckBox->setChecked(false);
    auto* dots = new QHBoxLayout();
    dots->setSpacing(10);
    dots->setContentsMargins(0, 0, 0, 0);
    // Dots are appended in page order, so a dot's index in m_pageButtonList is its page number;
    // slot_switchPage and showPage both rely on that.
    for (int i = 0; i < PageCount; ++i) {
        auto* dot = new QToolButton(bottomFrame);
        dot->setStyleSheet(m_normalStyle);
        dot->setFixedSize(10, 10);
        m_pageButtonList.append(dot);
        connect(dot, &QToolButton::clicked, this, &HotBackUpGuiderWidget::slot_switchPage);
        dots->addWidget(dot);
    }
    // A caption longer than the pill widens it: the button centres its text
    // and would cut both ends.
    const auto bottomButton = [bottomFrame](const QString& text) {
        auto* button = new QToolButton(bottomFrame);
        button->setText(text);
        button->setStyleSheet(QLatin1String(BottomButtonStyle));
        // Applies the style sheet now, so that the font metrics on the next line measure the font
        // the button will be drawn with.
        button->ensurePolished();
        // The caption gets 24 pixels of room but the button is at least 80 wide: a 40 pixel
        // caption needs 64 and gets 80, a 70 pixel caption gets 94.
        button->setFixedSize(qMax(80, button->fontMetrics().horizontalAdvance(text) + 24), 30);
        return button;
    };
    m_closeBtn = bottomButton(tr("关闭"));
    connect(m_closeBtn, &QToolButton::clicked, this, &HotBackUpGuiderWidget::slot_tipCheckClicked);
    m_nextStepBtn = bottomButton(tr("下一步"));
    connect(m_nextStepBtn, &QToolButton::clicked, this, &HotBackUpGuiderWidget::slot_nextPage);
    // Has to come after the movie, labels, arrows, dots and bottom buttons exist, since showPage
    // dereferences them without checks.
    showPage(0);
    auto* bottomRow = new QHBoxLayout(bottomFrame);
    bottomRow->setSpacing(0);
    bottomRow->setContentsMargins(70, 0, 70, 5);
    bottomRow->addWidget(m_tipCheckBox);
    bottomRow->addStretch();
    bottomRow->addLayout(dots);
    bottomRow->addStretch();
    bottomRow->addWidget(m_closeBtn);
    bottomRow->addWidget(m_nextStepBtn);
    // Hidden until the last page is shown, where showPage puts it in place of the next-step
    // button.
    m_closeBtn->hide();

    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setSpacing(0);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->addWidget(movieFrame);
    contentColumn->addWidget(textFrame);
    contentColumn->addWidget(bottomFrame);
    auto* backgroundRow = new QHBoxLayout(background);
    backgroundRow->setSpacing(0);
    backgroundRow->setContentsMargins(0, 15, 0, 0);
    backgroundRow->addWidget(content);
    auto* dialogRow = new QHBoxLayout(this);
    dialogRow->setSpacing(0);
    dialogRow->setContentsMargins(0, 0, 0, 0);
    dialogRow->addWidget(background);
}

HotBackUpGuiderWidget::~HotBackUpGuiderWidget() = default;

QString HotBackUpGuiderWidget::titleText() const
{
    return m_titleLabel->text();
}

QString HotBackUpGuiderWidget::pageText() const
{
    return m_textLabel->text();
}

// Path of the animation now loaded, read from the movie itself, so it tells what is really shown
// rather than what m_currentPage implies.
QString HotBackUpGuiderWidget::movieFile() const
{
    return m_movie->fileName();
}

// Brings every part of the dialog in line with the given page. Callers pass a page in range; for
// another value the movie file name, title and text come out empty and no dot is marked.
void HotBackUpGuiderWidget::showPage(int page)
{
    m_currentPage = page;
    if (page == 0) {
        m_preBtn->hide();
        m_nextBtn->show();
    } else if (page == PageCount - 1) {
        m_preBtn->show();
        m_nextBtn->hide();
        // This swap is not undone when paging back: after the last page has been shown once, the
        // close button stays available on the earlier pages too.
        m_closeBtn->show();
        m_nextStepBtn->hide();
    } else {
        m_preBtn->show();
        m_nextBtn->show();
    }
    m_textLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The movie is stopped before its file changes and started afterwards, so the new animation
    // plays from its first frame.
    m_movie->stop();
    m_movie->setFileName(animationOf(page));
    m_movieLabel->setMovie(m_movie);
    m_movie->start();

    QString title;
    QString text;
    switch (page) {
    case 0:
        title = tr("添加设备");
        text = tr("点击左侧设备区设备条，添加至右侧编辑区。");
        break;
    case 1:
        title = tr("设备内备份");
        text = tr("点击右侧编辑区设备右上角备份按钮，进入设备内备份状态。");
        break;
    case 2:
        title = tr("设备内备份2");
        text = tr("将设备编辑区网口图标拖动至当前设备备份区域，进入设备内备份状态。");
        break;
    case 3:
        title = tr("设备间备份");
        text = tr("将右侧编辑区一设备拖拽至同一通信口下其它设备上，进入设备间备份状态。");
        break;
    case 4:
        title = tr("设备间备份2");
        text = tr("将设备编辑区网口图标拖动至同一通信口下其它设备上，进入设备间备份状态。");
        break;
    case 5:
        title = tr("切换主从设备状态");
        text = tr("点击右侧编辑区设备右侧切换按钮，设置单独为主或单独为从。");
        break;
    default:
        break;
    }
    m_titleLabel->setText(title);
    m_textLabel->setText(text);
    // Restyles all dots in one pass, so there is no need to remember which one was selected
    // before.
    for (int i = 0; i < m_pageButtonList.size(); ++i)
        m_pageButtonList.at(i)->setStyleSheet(i == page ? m_selectedStyle : m_normalStyle);
}

// Shared by all dots and finds the page through sender(). Called without a dot as sender, indexOf
// gives -1 and nothing happens.
void HotBackUpGuiderWidget::slot_switchPage()
{
    const int page = m_pageButtonList.indexOf(qobject_cast<QToolButton*>(sender()));
    if (page >= 0)
        showPage(page);
}

// Stops at page 0, so a repeated call cannot take m_currentPage below zero.
void HotBackUpGuiderWidget::slot_prePage()
{
    if (m_currentPage <= 0)
        return;
    --m_currentPage;
    m_nextBtn->show();
    if (m_currentPage == 0)
        m_preBtn->hide();
    showPage(m_currentPage);
}

// Serves both the right arrow and the next-step button. With six pages it stops at index 5; there
// is no wrap to the first page.
void HotBackUpGuiderWidget::slot_nextPage()
{
    if (m_currentPage >= PageCount - 1)
        return;
    ++m_currentPage;
    m_preBtn->show();
    if (m_currentPage == PageCount - 1) {
        m_nextBtn->hide();
        m_closeBtn->show();
        m_nextStepBtn->hide();
    }
    showPage(m_currentPage);
}

void HotBackUpGuiderWidget::slot_tipCheckClicked()
{
    // The close ends in reject(), which reports.
    close();
}

void HotBackUpGuiderWidget::reject()
{
    // The base call hides the dialog first, so a slot on the signal below already runs with the
    // guide off the screen.
    QDialog::reject();
    if (m_reported)
        return;
    // Set before the signal is emitted: if a slot closes the guide again, the nested reject()
    // finds the flag set and does not report twice.
    m_reported = true;
    emit signal_hotBackUpGuiderVisible(m_tipCheckBox->isChecked());
}
