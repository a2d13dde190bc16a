/*
 * Builds a fixed, frameless dialog entirely in code and lets the user drag it by its background.
 * The constructor stacks four rows on one child widget: the close button, the logo with name and
 * version, a text area between two rules, and the rights notice. The three mouse handlers share
 * m_dragOffset: a left press stores it, moves apply it to the window position, and the release
 * resets it. Each handler then passes the event on to QDialog.
 */
#include "helpAbout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace krelay {

namespace {
// Returned by value, so a caller can adjust its own copy, as the name label does when it turns
// kerning off.
QFont yaheiFont(int points)
{
    // Owned text: the font cache outlives the plug-in, whose literals go with its unload.
    QFont font(QString::fromUtf8("微软雅黑"), points);
    font.setWeight(QFont::Normal);
    return font;
}

// The parent owns the label; the caller still has to put it into a layout. Its own style sheet is
// needed because the dialog's background colour would otherwise show through to it.
QLabel* separator(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(8,7,12);}"));
    return line;
}
} // namespace

helpAbout::helpAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("helpAboutDialog"));
    resize(510, 380);
    // Without a selector the rule reaches the child widgets too, so labels that set only a text
    // colour keep this background.
    setStyleSheet(QStringLiteral("background-color:rgb(56,58,63);"));
    auto* host = new QWidget(this);
    host->setObjectName(QStringLiteral("layoutWidget"));
    // The layout belongs to this child, not to the dialog, so resizing the dialog would not
    // rearrange the rows.
    host->setGeometry(0, 0, 511, 381);
    auto* mainLayout = new QVBoxLayout(host);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("topHBoxLayout"));
    top->setSpacing(0);
    top->setContentsMargins(9, 5, 15, 9);
    // The stretch takes the free width on the left and so pushes the button to the right edge.
    top->addStretch();
    auto* closeButton = new QToolButton(host);
    closeButton->setObjectName(QStringLiteral("closeBtn"));
    closeButton->setFixedSize(30, 20);
    closeButton->setStyleSheet(QStringLiteral("QToolButton{border-image:url(%1);}QToolButton:hover{border-image:url(%2);}"
                                              "QToolButton:pressed{border-image:url(%3);}")
                                   .arg(QStringLiteral(":/resource/image/menu/btn_close_normal.png"),
                                        QStringLiteral(":/resource/image/menu/btn_close_hover.png"),
                                        QStringLiteral(":/resource/image/menu/btn_close_pressed.png")));
    // Closing a visible QDialog rejects it, which also ends a running exec(). The object itself
    // stays alive, as no delete-on-close attribute is set here.
    connect(closeButton, &QToolButton::clicked, this, &helpAbout::close);
    top->addWidget(closeButton);

    auto* logoRow = new QHBoxLayout;
    logoRow->setObjectName(QStringLiteral("topLogoHBoxLayout"));
    logoRow->setSpacing(20);
    logoRow->setContentsMargins(26, 0, 26, 26);
    auto* logo = new QLabel(host);
    logo->setObjectName(QStringLiteral("logoLabel"));
    // The picture is not scaled to the label, so one larger than 52 x 40 would be cut.
    logo->setFixedSize(52, 40);
    logo->setPixmap(QPixmap(QStringLiteral(":/resource/image/logo/Logo_about.png")));
    logoRow->addWidget(logo);
    auto* nameColumn = new QVBoxLayout;
    nameColumn->setObjectName(QStringLiteral("topRightVBoxLayout"));
    nameColumn->setSpacing(0);
    auto* name = new QLabel(tr("K-Relay"), host);
    name->setObjectName(QStringLiteral("nameLabel"));
    name->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    name->setFixedHeight(30);
    QFont nameFont = yaheiFont(20);
    nameFont.setKerning(false);
    name->setFont(nameFont);
    name->setStyleSheet(QStringLiteral("color:rgb(230,230,230);"));
    auto* version = new QLabel(tr("V1.0"), host);
    version->setObjectName(QStringLiteral("versionLabel"));
    version->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    version->setFixedHeight(15);
    version->setFont(yaheiFont(10));
    version->setStyleSheet(QStringLiteral("color:rgb(225,225,225);"));
    nameColumn->addWidget(name, 2);
    nameColumn->addWidget(version, 1);
    logoRow->addLayout(nameColumn);
    logoRow->addStretch();

    auto* content = new QVBoxLayout;
    content->setObjectName(QStringLiteral("contentVBoxLayout"));
    content->setSpacing(5);
    content->setContentsMargins(26, 9, 26, 9);
    m_pUpperLine = separator(host);
    m_pScrollLabel = new QLabel(host);
    m_pScrollLabel->setFixedWidth(460);
    m_pScrollLabel->setStyleSheet(QStringLiteral(
        "QLabel{color:rgb(230,230,230);font:SimSun Arial;font-family:Microsoft Yahei;font-size:13px;}"));
    m_pLowerLine = separator(host);
    content->addWidget(m_pUpperLine, 0);
    content->addWidget(m_pScrollLabel, 1);
    content->addWidget(m_pLowerLine, 2);

    auto* bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("bottomHBoxLayout"));
    bottom->setSpacing(0);
    bottom->setContentsMargins(26, 10, 26, 26);
    auto* rights = new QLabel(tr("Copyright © Tessmate. All rights reserved."), host);
    rights->setObjectName(QStringLiteral("CopyrightLabel"));
    rights->setFixedHeight(20);
    rights->setFont(yaheiFont(10));
    rights->setStyleSheet(QStringLiteral("color:rgb(230,230,230);"));
    rights->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bottom->addWidget(rights);

    // The last arguments are stretch factors: of 13 parts the content row asks for 8, as far as
    // the fixed heights of the widgets allow.
    mainLayout->addLayout(top, 1);
    mainLayout->addLayout(logoRow, 2);
    mainLayout->addLayout(content, 8);
    mainLayout->addLayout(bottom, 2);
    // Without a frame there is no title bar, hence the close button above and the drag handlers
    // below. Changing the flags hides a visible window, so this belongs before the first show.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

helpAbout::~helpAbout() = default;

void helpAbout::mousePressEvent(QMouseEvent* event)
{
    // The offset is the pointer's place inside the window: with the window at (100, 100), a press
    // at (130, 110) stores (30, 10).
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void helpAbout::mouseMoveEvent(QMouseEvent* event)
{
    // A move event reports held buttons in buttons(), not in button(). With the offset (30, 10), a
    // pointer at (150, 130) puts the window at (120, 120). A press taken by the close button
    // stores no offset, so dragging from there moves nothing.
    if ((event->buttons() & Qt::LeftButton) && m_dragOffset != QPoint(-1, -1))
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void helpAbout::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button leaves a left-button drag running.
    if (event->button() == Qt::LeftButton)
        m_dragOffset = QPoint(-1, -1);
    QDialog::mouseReleaseEvent(event);
}

} // namespace krelay
