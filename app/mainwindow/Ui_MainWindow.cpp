/*
 * Builds the main window's fixed skeleton in code: a grid with the tools on top, the three panels
 * in the middle and the status bar below. setupUi() creates the widgets, names them and nests
 * their layouts, then calls retranslateUi() for the texts and connects slots by object name. The
 * frames are mostly empty containers with set sizes, to be filled through the members that point
 * to them. Parents own what is created here, so nothing is deleted by hand. retranslateUi() can
 * run again after a language change, but only once setupUi() has created the widgets.
 */
#include "Ui_MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// This is Qt's own upper limit for a widget's size, 2^24 - 1; as a maximum it means no limit.
constexpr int MaxSize = 16777215;

// Pins the width by giving minimum and maximum the same value and leaves the height free: 274
// gives 274 x 0 up to 274 x MaxSize. Height limits set earlier are overwritten, so a widget that
// needs its own must get them after this call.
void setFixedWidthOnly(QWidget* widget, int width)
{
    widget->setMinimumSize(width, 0);
    widget->setMaximumSize(width, MaxSize);
}

// The counterpart for the height: the width becomes free and width limits set earlier are lost.
void setFixedHeightOnly(QWidget* widget, int height)
{
    widget->setMinimumSize(0, height);
    widget->setMaximumSize(MaxSize, height);
}

// Takes away the border, so that a frame used only as a container adds no pixels around its
// layout. The width sums of the side panels rely on this.
void plainFrame(QFrame* frame)
{
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(0);
}

} // namespace

void Ui_MainWindow::setupUi(QMainWindow* MainWindow)
{
    // A name the caller has already given is kept, since style sheets and lookups may go by it.
    if (MainWindow->objectName().isEmpty())
        MainWindow->setObjectName(QStringLiteral("MainWindow"));
    MainWindow->resize(1417, 605);
    QSizePolicy windowPolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    windowPolicy.setHorizontalStretch(0);
    windowPolicy.setVerticalStretch(0);
    // setSizePolicy() replaces the whole policy, so the height-for-width flag is carried over from
    // the present one.
    windowPolicy.setHeightForWidth(MainWindow->sizePolicy().hasHeightForWidth());
    MainWindow->setSizePolicy(windowPolicy);
    // The title is a plain literal and is not set again in retranslateUi(), so it stays the same
    // in every language.
    MainWindow->setWindowTitle(QStringLiteral("Tessmate"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/Resource/Images/icon/ICON_16.png"), QSize(), QIcon::Normal, QIcon::Off);
    MainWindow->setWindowIcon(icon);
    MainWindow->setStyleSheet(QString());

    // The actions get names here and their texts in retranslateUi(). The names matter to
    // connectSlotsByName() at the end.
    action_communicationSettings = new QAction(MainWindow);
    action_communicationSettings->setObjectName(QStringLiteral("action_communicationSettings"));
    action_accountSettings = new QAction(MainWindow);
    action_accountSettings->setObjectName(QStringLiteral("action_accountSettings"));
    action_languageSettings = new QAction(MainWindow);
    action_languageSettings->setObjectName(QStringLiteral("action_languageSettings"));
    action_userManuals = new QAction(MainWindow);
    action_userManuals->setObjectName(QStringLiteral("action_userManuals"));
    action_about = new QAction(MainWindow);
    action_about->setObjectName(QStringLiteral("action_about"));

    monitorHub = new QWidget(MainWindow);
    monitorHub->setObjectName(QStringLiteral("monitorHub"));
    monitorHub->setStyleSheet(QString());
    // Row 0 holds the tools, row 1 the panels and row 2 the status bar. The place comes from the
    // row number, not from the order of creation, which is why the status bar can be built first.
    // Rows 0 and 2 have a height limit, so row 1 gets the spare height.
    gridLayout_6 = new QGridLayout(monitorHub);
    gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));
    gridLayout_6->setSpacing(2);
    gridLayout_6->setContentsMargins(0, 0, 0, 0);

    widget_statusBar = new QWidget(monitorHub);
    widget_statusBar->setObjectName(QStringLiteral("widget_statusBar"));
    setFixedHeightOnly(widget_statusBar, 26);
    gridLayout_status = new QGridLayout(widget_statusBar);
    gridLayout_status->setObjectName(QStringLiteral("gridLayout_status"));
    gridLayout_status->setSpacing(0);
    // The top margin takes 5 of the bar's 26 pixels, which leaves 21 for its content.
    gridLayout_status->setContentsMargins(6, 5, 0, 0);
    gridLayout_6->addWidget(widget_statusBar, 2, 0, 1, 1);

    // This layout has no parent yet; addLayout() further down puts it into the hub's grid, which
    // then owns it. Its widgets are added from left to right: left panel, centre, right panel.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    frame_left = new QFrame(monitorHub);
    frame_left->setObjectName(QStringLiteral("frame_left"));
    // Maximum keeps the panel from growing beyond its size hint, so spare width goes to the
    // centre. The hint is 274 + 16 = 290 pixels with both parts shown, and 16 when the table frame
    // is hidden.
    frame_left->setSizePolicy(QSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding));
    frame_left->setMinimumSize(0, 0);
    frame_left->setMaximumSize(MaxSize, MaxSize);
    plainFrame(frame_left);
    horizontalLayout_2 = new QHBoxLayout(frame_left);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    frame_leftTable = new QFrame(frame_left);
    frame_leftTable->setObjectName(QStringLiteral("frame_leftTable"));
    frame_leftTable->setEnabled(true);
    setFixedWidthOnly(frame_leftTable, 274);
    frame_leftTable->setLineWidth(0);
    horizontalLayout_2->addWidget(frame_leftTable);
    frame_lefteShrink = new QFrame(frame_left);
    frame_lefteShrink->setObjectName(QStringLiteral("frame_lefteShrink"));
    frame_lefteShrink->setSizePolicy(QSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred));
    setFixedWidthOnly(frame_lefteShrink, 16);
    plainFrame(frame_lefteShrink);
    gridLayout_2 = new QGridLayout(frame_lefteShrink);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    // The spacer in row 1 takes the height below the button and so holds the button at the top of
    // the strip.
    verticalSpacer = new QSpacerItem(0, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_2->addItem(verticalSpacer, 1, 0, 1, 1);
    pushButton_shrinkLeft = new QPushButton(frame_lefteShrink);
    pushButton_shrinkLeft->setObjectName(QStringLiteral("pushButton_shrinkLeft"));
    pushButton_shrinkLeft->setSizePolicy(QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed));
    // The fixed size wins over the size policy above; its width of 16 fills the strip exactly.
    pushButton_shrinkLeft->setFixedSize(16, 30);
    gridLayout_2->addWidget(pushButton_shrinkLeft, 0, 0, 1, 1);
    horizontalLayout_2->addWidget(frame_lefteShrink);
    horizontalLayout->addWidget(frame_left);

    horizontalLayout_center = new QHBoxLayout();
    horizontalLayout_center->setObjectName(QStringLiteral("horizontalLayout_center"));
    horizontalLayout_center->setSpacing(0);
    // A margin of -1 means Qt's default, which is 0 for a layout nested in another.
    horizontalLayout_center->setContentsMargins(0, 0, -1, 0);
    frame_center = new QFrame(monitorHub);
    frame_center->setObjectName(QStringLiteral("frame_center"));
    // Expanding both ways makes the centre take the room that the side panels leave.
    frame_center->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    frame_center->setMaximumSize(MaxSize, MaxSize);
    frame_center->setLineWidth(0);
    // From top to bottom the column holds the hover bar, the workspace and the preset area. The
    // first and the last have set heights, so the workspace grows and shrinks with the window and
    // takes over the room of either one when it is hidden.
    verticalLayout = new QVBoxLayout(frame_center);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    frame_hoverBar = new QFrame(frame_center);
    frame_hoverBar->setObjectName(QStringLiteral("frame_hoverBar"));
    setFixedHeightOnly(frame_hoverBar, 22);
    // A style without a selector also applies to the children, so the labels and the close button
    // get this background unless their own style says otherwise.
    frame_hoverBar->setStyleSheet(QStringLiteral("background-color: rgb(227, 227, 188);"));
    frame_hoverBar->setFrameShape(QFrame::StyledPanel);
    frame_hoverBar->setFrameShadow(QFrame::Raised);
    horizontalLayout_4 = new QHBoxLayout(frame_hoverBar);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(6);
    // The margins above and below take 6 of the bar's 22 pixels, which leaves 16 for the icon,
    // less what the panel's border takes.
    horizontalLayout_4->setContentsMargins(12, 3, 12, 3);
    label_question = new QLabel(frame_hoverBar);
    label_question->setObjectName(QStringLiteral("label_question"));
    label_question->setFixedSize(16, 16);
    // border-image stretches the picture over the whole label, so the label's fixed size decides
    // how large the icon appears.
    label_question->setStyleSheet(QStringLiteral("border-image: url(:/Resource/Image/hoverBar/question.png);"));
    horizontalLayout_4->addWidget(label_question);
    label_info = new QLabel(frame_hoverBar);
    label_info->setObjectName(QStringLiteral("label_info"));
    label_info->setStyleSheet(QStringLiteral("font: SimSun Arial;"));
    horizontalLayout_4->addWidget(label_info);
    toolButton_close = new QToolButton(frame_hoverBar);
    toolButton_close->setObjectName(QStringLiteral("toolButton_close"));
    toolButton_close->setFixedSize(8, 8);
    horizontalLayout_4->addWidget(toolButton_close);
    verticalLayout->addWidget(frame_hoverBar);

    frame_workspace = new QFrame(frame_center);
    frame_workspace->setObjectName(QStringLiteral("frame_workspace"));
    plainFrame(frame_workspace);
    gridLayout_7 = new QGridLayout(frame_workspace);
    gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));
    gridLayout_7->setSpacing(0);
    gridLayout_7->setContentsMargins(0, 2, 0, 0);
    verticalLayout->addWidget(frame_workspace);

    frame_preset = new QFrame(frame_center);
    frame_preset->setObjectName(QStringLiteral("frame_preset"));
    // Fixed in height means the area is as high as its size hint: 30 for the button row plus 112
    // for the port information, 142 in all. With the lower part hidden it falls to 30 and the
    // workspace gains the 112.
    frame_preset->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
    plainFrame(frame_preset);
    frame_preset->setMidLineWidth(0);
    verticalLayout_2 = new QVBoxLayout(frame_preset);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    frame_upbutton = new QFrame(frame_preset);
    frame_upbutton->setObjectName(QStringLiteral("frame_upbutton"));
    setFixedHeightOnly(frame_upbutton, 30);
    plainFrame(frame_upbutton);
    // The columns are 0 warning icon, 1 count text, 2 spacer, 4 lock button and 5 shrink button.
    // Column 3 is empty and takes no room, as the spacing is 0. The widgets are created in another
    // order, so go by the column numbers when changing the row.
    gridLayout = new QGridLayout(frame_upbutton);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(6, 0, 0, 0);
    // The growing spacer pushes the texts to the left and the two buttons to the right.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer, 0, 2, 1, 1);
    label_beyondCount = new QLabel(frame_upbutton);
    label_beyondCount->setObjectName(QStringLiteral("label_beyondCount"));
    setFixedHeightOnly(label_beyondCount, 20);
    label_beyondCount->setSizeIncrement(QSize(0, 0));
    gridLayout->addWidget(label_beyondCount, 0, 1, 1, 1);
    pushButton_downLock = new QPushButton(frame_upbutton);
    pushButton_downLock->setObjectName(QStringLiteral("pushButton_downLock"));
    pushButton_downLock->setSizePolicy(QSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum));
    pushButton_downLock->setFixedSize(16, 30);
    gridLayout->addWidget(pushButton_downLock, 0, 4, 1, 1);
    label_waining = new QLabel(frame_upbutton);
    label_waining->setObjectName(QStringLiteral("label_waining"));
    label_waining->setFixedSize(28, 28);
    label_waining->setStyleSheet(
        QStringLiteral("border-image: url(:/Resource/Image/portLoad/icon_Warning_normal.png);"));
    gridLayout->addWidget(label_waining, 0, 0, 1, 1);
    // Its height can shrink to 0, so it fits under the button in a frame only 30 high. Its width
    // of 20 is a minimum and makes column 5 at least 20 wide, more than the button's 16.
    verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(verticalSpacer_2, 1, 5, 1, 1);
    pushButton_shrinkDown = new QPushButton(frame_upbutton);
    pushButton_shrinkDown->setObjectName(QStringLiteral("pushButton_shrinkDown"));
    pushButton_shrinkDown->setSizePolicy(QSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum));
    pushButton_shrinkDown->setFixedSize(16, 30);
    gridLayout->addWidget(pushButton_shrinkDown, 0, 5, 1, 1);
    verticalLayout_2->addWidget(frame_upbutton);

    frame_presetWorkSpace = new QFrame(frame_preset);
    frame_presetWorkSpace->setObjectName(QStringLiteral("frame_presetWorkSpace"));
    // The height is fixed so that a longer port list scrolls instead of pushing the workspace up.
    setFixedHeightOnly(frame_presetWorkSpace, 112);
    plainFrame(frame_presetWorkSpace);
    gridLayout_loadInfoSpace = new QGridLayout(frame_presetWorkSpace);
    gridLayout_loadInfoSpace->setObjectName(QStringLiteral("gridLayout_loadInfoSpace"));
    gridLayout_loadInfoSpace->setSpacing(0);
    gridLayout_loadInfoSpace->setContentsMargins(0, 0, 0, 0);
    scrollArea_loadPortInfo = new QScrollArea(frame_presetWorkSpace);
    scrollArea_loadPortInfo->setObjectName(QStringLiteral("scrollArea_loadPortInfo"));
    scrollArea_loadPortInfo->setFrameShape(QFrame::NoFrame);
    scrollArea_loadPortInfo->setLineWidth(0);
    // The contents follow the size of the viewport, and scroll bars appear only when their minimum
    // size no longer fits. The geometry set below is therefore just a starting value.
    scrollArea_loadPortInfo->setWidgetResizable(true);
    // Created without a parent because setWidget() below takes it over and the scroll area then
    // owns it.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 769, 112));
    gridLayout_loadportinfo = new QGridLayout(scrollAreaWidgetContents);
    gridLayout_loadportinfo->setObjectName(QStringLiteral("gridLayout_loadportinfo"));
    gridLayout_loadportinfo->setSpacing(0);
    gridLayout_loadportinfo->setContentsMargins(0, 0, 0, 0);
    frame_loadPortInfo = new QFrame(scrollAreaWidgetContents);
    frame_loadPortInfo->setObjectName(QStringLiteral("frame_loadPortInfo"));
    frame_loadPortInfo->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred));
    // The frame may be 20 to 30 pixels high. In the area's 112 pixels that leaves at least 82,
    // which the spacer in row 1 takes so that the frame stays at the top.
    frame_loadPortInfo->setMinimumSize(0, 20);
    frame_loadPortInfo->setMaximumSize(MaxSize, 30);
    frame_loadPortInfo->setSizeIncrement(QSize(0, 30));
    plainFrame(frame_loadPortInfo);
    gridLayout_loadportinfo->addWidget(frame_loadPortInfo, 0, 0, 1, 1);
    verticalSpacer_3 = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_loadportinfo->addItem(verticalSpacer_3, 1, 0, 1, 1);
    // setWidget() comes after the contents have their layout; QScrollArea needs that order to size
    // and show them properly.
    scrollArea_loadPortInfo->setWidget(scrollAreaWidgetContents);
    gridLayout_loadInfoSpace->addWidget(scrollArea_loadPortInfo, 0, 0, 1, 1);
    verticalLayout_2->addWidget(frame_presetWorkSpace);
    verticalLayout->addWidget(frame_preset);
    horizontalLayout_center->addWidget(frame_center);
    horizontalLayout->addLayout(horizontalLayout_center);

    frame_right = new QFrame(monitorHub);
    frame_right->setObjectName(QStringLiteral("frame_right"));
    frame_right->setEnabled(true);
    // Fixed in width means the size hint alone counts: 16 for the button strip plus 332 for the
    // table, 348 in all. Hiding the table frame leaves the 16 pixels with the button, which can
    // then still be clicked.
    frame_right->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding));
    plainFrame(frame_right);
    gridLayout_3 = new QGridLayout(frame_right);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(0);
    gridLayout_3->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    // Only the top margin is given; the others are left to the default, 0 for this nested layout.
    horizontalLayout_3->setContentsMargins(-1, 0, -1, -1);
    frame_rightButton = new QFrame(frame_right);
    frame_rightButton->setObjectName(QStringLiteral("frame_rightButton"));
    setFixedWidthOnly(frame_rightButton, 16);
    frame_rightButton->setFrameShape(QFrame::NoFrame);
    frame_rightButton->setFrameShadow(QFrame::Raised);
    gridLayout_5 = new QGridLayout(frame_rightButton);
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    gridLayout_5->setSpacing(0);
    gridLayout_5->setContentsMargins(0, 0, 0, 0);
    // As on the left, the spacer below keeps the button at the top of its strip.
    verticalSpacer_4 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_5->addItem(verticalSpacer_4, 1, 0, 1, 1);
    pushButton_shrinkRight = new QPushButton(frame_rightButton);
    pushButton_shrinkRight->setObjectName(QStringLiteral("pushButton_shrinkRight"));
    pushButton_shrinkRight->setFixedSize(16, 30);
    gridLayout_5->addWidget(pushButton_shrinkRight, 0, 0, 1, 1);
    horizontalLayout_3->addWidget(frame_rightButton);
    frame_rightTable = new QFrame(frame_right);
    frame_rightTable->setObjectName(QStringLiteral("frame_rightTable"));
    setFixedWidthOnly(frame_rightTable, 332);
    frame_rightTable->setFrameShape(QFrame::NoFrame);
    frame_rightTable->setFrameShadow(QFrame::Plain);
    horizontalLayout_3->addWidget(frame_rightTable);
    gridLayout_3->addLayout(horizontalLayout_3, 0, 0, 1, 1);
    horizontalLayout->addWidget(frame_right);
    // The panels' layout gets its parent here, and row 1 between the tools and the status bar.
    gridLayout_6->addLayout(horizontalLayout, 1, 0, 1, 1);

    frame_tools = new QFrame(monitorHub);
    frame_tools->setObjectName(QStringLiteral("frame_tools"));
    frame_tools->setMinimumSize(0, 0);
    // Only the upper limit of 121 is set, so the height follows what is put into the grid and can
    // fall to 0.
    frame_tools->setMaximumSize(MaxSize, 121);
    frame_tools->setStyleSheet(QString());
    gridLayout_4 = new QGridLayout(frame_tools);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setSpacing(6);
    // setSpacing() sets both directions, so these two calls must come after it. What counts in the
    // end is 12 between columns and 0 between rows.
    gridLayout_4->setHorizontalSpacing(12);
    gridLayout_4->setVerticalSpacing(0);
    gridLayout_4->setContentsMargins(0, 0, 0, 0);
    gridLayout_6->addWidget(frame_tools, 0, 0, 1, 1);

    // The window takes ownership of the hub and gives it the area left by the menu bar.
    MainWindow->setCentralWidget(monitorHub);
    menuBar = new QMenuBar(MainWindow);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(QRect(0, 0, 1417, 22));
    // A frameless window keeps its title bar in the menu-widget slot; the
    // empty menu bar then stays a hidden child instead of replacing it.
    if (!MainWindow->menuWidget())
        MainWindow->setMenuBar(menuBar);
    else
        menuBar->hide();

    // This must wait until the actions, labels and buttons exist, because each is used without a
    // null check.
    retranslateUi(MainWindow);
    // Connects slots of the window named on_<object name>_<signal>, for example
    // on_toolButton_close_clicked(), to the child of that name. It runs last because it finds only
    // children that already exist and have a name. Renaming an object breaks such a connection
    // without a compile error.
    QMetaObject::connectSlotsByName(MainWindow);
}

// The context "MainWindow" and the source text together are the key into the translation files. A
// change to either one loses the translation, and the source text is then shown as it stands.
void Ui_MainWindow::retranslateUi(QMainWindow* MainWindow)
{
    Q_UNUSED(MainWindow)
    action_communicationSettings->setText(QCoreApplication::translate("MainWindow", "通信设置"));
    action_accountSettings->setText(QCoreApplication::translate("MainWindow", "账户设置"));
    action_languageSettings->setText(QCoreApplication::translate("MainWindow", "语言"));
    action_userManuals->setText(QCoreApplication::translate("MainWindow", "用户手册"));
    action_about->setText(QCoreApplication::translate("MainWindow", "关于"));
    // These buttons and the two icon labels are meant to carry no text in any language.
    pushButton_shrinkLeft->setText(QString());
    toolButton_close->setText(QString());
    pushButton_downLock->setText(QString());
    pushButton_shrinkDown->setText(QString());
    pushButton_shrinkRight->setText(QString());
    label_question->setText(QString());
    // label_beyondCount gets no text here, so a language change leaves what it shows until its
    // text is set again.
    label_waining->setText(QString());
    // The sentence tells the user to click here to reconnect or to close the bar to cancel, so it
    // has to agree with what the label and toolButton_close do.
    label_info->setText(QCoreApplication::translate(
        "MainWindow", "设备已变更，请重新连接，重新连接请单击此处，取消请关闭。"));
}
