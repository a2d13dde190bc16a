// The build steps of the main window's frame: title bar, ribbon, left
// panel, screen tabs, right pages, port-load strip and status bar.

#include "MainWindow.h"

#include "ColourPage.h"
#include "MainWindowPrivate.h"
#include "PrestorePanelLink.h"
#include "prestore/PrestorePictureSettingFrame.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetButton.h"
#include "CabinetPropertyFrame.h"
#include "CanvasPropertyFrame.h"
#include "ComboBoxEx.h"
#include "DeviceSupportControl.h"
#include "DeviceToolWidget.h"
#include "Drawer.h"
#include "EditToolWidget.h"
#include "HelpToolWidget.h"
#include "KvTabBar.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "MainWindowFrameWidgets.h"
#include "MonitorWidget.h"
#include "PortLoadControls.h"
#include "ProjectConfig.h"
#include "ProjectToolWidget.h"
#include "StatusBarWidget.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "TabBarRd.h"
#include "TableWidgetEx.h"
#include "ToolMenuWidget.h"
#include "Ui_MainWindow.h"
#include "WidgetControllBoard.h"

#include <kvwidgets/TitleBar.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Starting height of a ribbon page in pixels. fitToolPages() takes it as the lower limit, so the
// pages can grow beyond it but do not get smaller.
constexpr int ToolPageHeight = 90;

// Builds a sheet with a picture for the normal, hover and pressed states. The stem is the path
// without its ending: ":/Resource/Image/shrink/arrow_left" leads to arrow_left_normal.png,
// arrow_left_hover.png and arrow_left_pressed.png, and all three files must exist in the
// resources. The kind is the selector, such as QPushButton, and must fit the class of the widget.
QString imageButtonSheet(const QString& kind, const QString& background, const QString& stem)
{
    return QStringLiteral("%1{background:%2;border-image: url(%3_normal.png);}"
                          "%1:hover{background:%2;border-image: url(%3_hover.png);}"
                          "%1:pressed{background:%2;border-image: url(%3_pressed.png);}")
        .arg(kind, background, stem);
}

// The same three-state scheme for tool buttons with the panel's fixed background. One arg() call
// is enough, because it replaces all places marked %1 with the stem.
QString toolButtonImageSheet(const QString& stem)
{
    return QStringLiteral("QToolButton{color: rgb(230,230,230);font:SimSun Arial;background:rgb(48,50,56);"
                          "border-image: url(%1_normal.png);}"
                          "QToolButton:hover{background:rgb(48,50,56);border-image: url(%1_hover.png);}"
                          "QToolButton:pressed{background:rgb(48,50,56);border-image: url(%1_pressed.png);}")
        .arg(stem);
}

// The wiring patterns in the order of their buttons; the last is the reverse-line button.
const char* const LineButtonNames[] = {
    "LeftTopToRightBottom", "RightTopToLeftBottom", "RightBottomToLeftTop", "LeftBottomToRightTop",
    "TopRightToBottomLeft", "TopLeftToBottomRight", "BottomLeftToTopRight", "BottomRightToTopLeft",
};

// One entry of the test picture combo. Both members point to string literals, so nothing has to be
// freed.
struct TestPattern
{
    // The source text, not yet translated; tr() is applied when the combo is filled.
    const char* text;
    // The picture's file name without folder and ending: "red" becomes
    // ":/Resource/Image/deviceTab/testImage/red.png".
    const char* image;
};

// The order here is the order in the combo, so index 0 is the normal display and index 11 the
// black screen; moving a row changes the index its pattern has. QT_TRANSLATE_NOOP only marks the
// texts for the translation tools. Its context must stay "MainWindow", because that is the context
// in which MainWindow's tr() looks them up later.
const TestPattern TestPatterns[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "正常显示"), "normal"},
    {QT_TRANSLATE_NOOP("MainWindow", "红色"), "red"},
    {QT_TRANSLATE_NOOP("MainWindow", "绿色"), "green"},
    {QT_TRANSLATE_NOOP("MainWindow", "蓝色"), "blue"},
    {QT_TRANSLATE_NOOP("MainWindow", "白色"), "white"},
    {QT_TRANSLATE_NOOP("MainWindow", "横线"), "horizontal"},
    {QT_TRANSLATE_NOOP("MainWindow", "竖线"), "vertical"},
    {QT_TRANSLATE_NOOP("MainWindow", "斜线"), "obliqueline"},
    {QT_TRANSLATE_NOOP("MainWindow", "256灰度"), "256gray"},
    {QT_TRANSLATE_NOOP("MainWindow", "老化"), "aging"},
    {QT_TRANSLATE_NOOP("MainWindow", "冻结画面"), "freeze"},
    {QT_TRANSLATE_NOOP("MainWindow", "黑屏"), "blank"},
};

} // namespace

void MainWindow::initTitleBar()
{
    // The bar belongs to the base window. What is stored here and below are pointers to its
    // existing parts, not new widgets.
    d->m_pTitleBar = getTitleBar();
    // The name has to match the #MainTiltleBar selector in the sheet below, letter for letter, or
    // the bar loses its colours.
    d->m_pTitleBar->setObjectName(QStringLiteral("MainTiltleBar"));
    d->m_pTitleBar->setStyleSheet(QStringLiteral(
        "#MainTiltleBar{background-color:rgb(34,33,38);color:rgb(255,255,255);font:SimSun Arial;}"
        "QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font:SimSun Arial;"
        "border:1px solid rgb(30,30,34);}"));
    d->m_pTitleBar->setTitleButtonVisible(Kv::Widgets::TitleBar::LogoButton, true);
    d->m_frame->m_pMinButton = d->m_pTitleBar->titleButton(Kv::Widgets::TitleBar::MinimizeButton);
    d->m_frame->m_pMaxButton = d->m_pTitleBar->titleButton(Kv::Widgets::TitleBar::MaximizeButton);
    d->m_frame->m_pCloseButton = d->m_pTitleBar->titleButton(Kv::Widgets::TitleBar::CloseButton);
    d->m_frame->m_pRestoreButton = d->m_pTitleBar->titleButton(Kv::Widgets::TitleBar::RestoreButton);
    d->m_pTitleBar->setTitleButtonIcon(Kv::Widgets::TitleBar::CloseButton,
                                    QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    d->m_pTitleBar->setTitleButtonIcon(Kv::Widgets::TitleBar::MinimizeButton,
                                    QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_mix_normal@2x.png")));
    d->m_pTitleBar->setTitleButtonIcon(Kv::Widgets::TitleBar::MaximizeButton,
                                    QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_max_normal@2x.png")));
    d->m_pTitleBar->setTitleButtonIcon(Kv::Widgets::TitleBar::RestoreButton,
                                    QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_return_normal@2x.png")));
    // Unlike the other icons, the logo is read from a folder beside the program and not from the
    // built-in resources. It can be exchanged without a new build, but the file has to be
    // delivered with the program.
    d->m_pTitleBar->setTitleButtonIcon(
        Kv::Widgets::TitleBar::LogoButton,
        QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/Resource/image/logo_Pax.png")));
}

void MainWindow::initWindow()
{
    // The flag is added to the present state, so other state bits survive. Setting the state does
    // not show the window.
    setWindowState(windowState() | Qt::WindowMaximized);
    // The list mixes widget classes, and the casts give it the one element type that the loop
    // needs. A widget that is to react in eventFilter() must be added here as well, since the
    // filter sees nothing of widgets it is not installed on.
    for (QWidget* watched : {static_cast<QWidget*>(d->m_pUi->frame_workspace), static_cast<QWidget*>(d->m_pUi->label_beyondCount),
                             static_cast<QWidget*>(d->m_pUi->label_waining), static_cast<QWidget*>(d->m_pUi->frame_hoverBar),
                             static_cast<QWidget*>(d->m_pUi->label_question), static_cast<QWidget*>(d->m_pUi->label_info)})
        watched->installEventFilter(this);
    // Later steps and the editing slots use this pointer without a test of their own, so it has to
    // be set early. The object from the manager is shared with saving; the fallback below belongs
    // to the window and is not handed to the manager here.
    d->m_pSystemConfig = SystemConfigManager::getInstance()->getSystemConfig();
    // Without a loaded configuration the window works on defaults of its own.
    if (!d->m_pSystemConfig)
        d->m_pSystemConfig = new SystemConfig(this);
    d->m_windowTitleText = QStringLiteral("Tessmate ") + (d->m_pSystemConfig ? d->m_pSystemConfig->getVersion() : QString());
    d->m_pProjectConfig = new ProjectConfig();
    d->m_pCabinetUpdateTimer = new QTimer(this);
    // The timer repeats, so it fires about ten times a second from here on. Anything connected to
    // its timeout must be quick, since it runs in the window's thread.
    d->m_pCabinetUpdateTimer->setInterval(100);
    d->m_pCabinetUpdateTimer->start();
    d->m_pUi->frame_hoverBar->hide();
    // The device support lists, read once for the whole program.
    DeviceSupportControl::getInstance()->loadSupportFileOnce();
}

// Makes the project page and takes the language combo out of it. The combo stays the page's own; d
// keeps a pointer to it. The export signal of this page is connected later, in
// initEditAndDeviceCombos().
void MainWindow::initProjectToolWidget()
{
    d->m_pProjectToolWidget = new ProjectToolWidget(this);
    d->m_pProjectToolWidget->setFixedHeight(ToolPageHeight);
    // A dynamic property, which a Qt style sheet can select on, as in [ToolTabWidget="true"].
    d->m_pProjectToolWidget->setProperty("ToolTabWidget", true);
    d->m_pLanguageCombo = d->m_pProjectToolWidget->getLanguageComboBox();
    d->m_pLanguageCombo->setIsChangeImg(true);
    d->m_pLanguageCombo->setDefaultPixMap(
        QPixmap(QStringLiteral(":/Resource/Image/projectTab/Languages/btn_Language_normalDouble.png")), 6, 5);
    // QOverload picks the int version of the signal, because in Qt 5 QComboBox has a second one
    // with the same name that carries the text.
    d->checkConnection(connect(d->m_pLanguageCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                               &MainWindow::slot_languageChange),
                       "languageCombo.currentIndexChanged");
}

// Only makes the page. Its test picture combo is filled in initEditAndDeviceCombos(), which
// therefore has to run after this step.
void MainWindow::initDeviceToolWidget()
{
    d->m_pDeviceToolWidget = new DeviceToolWidget(this);
    d->m_pDeviceToolWidget->setFixedHeight(ToolPageHeight);
}

// Makes the edit page and connects two of its signals. The wiring buttons, the cabinet board and
// the view combo are set up in initEditAndDeviceCombos(), which expects the page to exist.
void MainWindow::initEditToolWidget()
{
    d->m_pEditToolWidget = new EditToolWidget(this);
    d->m_pEditToolWidget->setFixedHeight(ToolPageHeight);
    d->checkConnection(connect(d->m_pEditToolWidget, &EditToolWidget::signal_breakConnectionClicked, this,
                               &MainWindow::slot_breakConnectionClicked),
                       "editToolWidget.signal_breakConnectionClicked");
    d->checkConnection(connect(d->m_pEditToolWidget, &EditToolWidget::signal_viewConfigChange, this,
                               &MainWindow::slot_viewConfigChange),
                       "editToolWidget.signal_viewConfigChange");
}

// The page must be made before disableLaterActions(), which asks it for its buttons without
// testing the pointer.
void MainWindow::initMonitorWidget()
{
    d->m_pMonitorWidget = new MonitorWidget(this);
    d->m_pMonitorWidget->setFixedHeight(ToolPageHeight);
}

void MainWindow::initHelpToolWidget()
{
    d->m_pHelpToolWidget = new HelpToolWidget(this);
    d->m_pHelpToolWidget->setFixedHeight(ToolPageHeight);
    d->checkConnection(connect(d->m_pHelpToolWidget, &HelpToolWidget::signal_helpUserGuideClicked, this,
                               &MainWindow::slot_helpUserGuideAction),
                       "helpToolWidget.signal_helpUserGuideClicked");
    d->checkConnection(connect(d->m_pHelpToolWidget, &HelpToolWidget::signal_helpAboutClicked, this,
                               &MainWindow::slot_helpAboutAction),
                       "helpToolWidget.signal_helpAboutClicked");
    // The tools page sends a signal of the same name to the same slot, so a change to
    // slot_toolVellTestAction() affects both pages.
    d->checkConnection(connect(d->m_pHelpToolWidget, &HelpToolWidget::signal_toolVellTestClicked, this,
                               &MainWindow::slot_toolVellTestAction),
                       "helpToolWidget.signal_toolVellTestClicked");
}

// The tools page is made (its calculator is reachable through it) but
// never shown as a ribbon tab.
void MainWindow::initToolMenuWidget()
{
    d->m_pToolMenuWidget = new ToolMenuWidget(this);
    d->m_pToolMenuWidget->setFixedHeight(ToolPageHeight);
    // A child widget appears together with its window unless it is hidden. As this page is put
    // into no tab, it would otherwise lie over the window's top left corner.
    d->m_pToolMenuWidget->hide();
    d->checkConnection(connect(d->m_pToolMenuWidget, &ToolMenuWidget::signal_toolCalcuClicked, this,
                               &MainWindow::slot_toolCalcuAction),
                       "toolMenuWidget.signal_toolCalcuClicked");
    d->checkConnection(connect(d->m_pToolMenuWidget, &ToolMenuWidget::signal_toolVellTestClicked, this,
                               &MainWindow::slot_toolVellTestAction),
                       "toolMenuWidget.signal_toolVellTestClicked");
}

// The ribbon's pages share one height: the design's, or what the tallest
// needs once its captions are set (a caption on two lines).
void MainWindow::fitToolPages()
{
    // The hidden tools page is measured and sized too. Entries may be null, so the step also works
    // when a page has not been made; such pages are skipped in both loops.
    const QList<QWidget*> pages{d->m_pProjectToolWidget, d->m_pDeviceToolWidget, d->m_pEditToolWidget,
                                d->m_pMonitorWidget,     d->m_pHelpToolWidget,   d->m_pToolMenuWidget};
    // The ribbon's buttons lie 10 px below the page's top and above its end.
    int height = ToolPageHeight;
    // The first pass only looks for the largest need. A counted button of 80 px needs 80 + 20 =
    // 100, which raises the height from 90 to 100; one of 60 px needs 80 and changes nothing.
    for (QWidget* page : pages) {
        if (!page)
            continue;
        for (const QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            if (button->property("elidesByDesign").toBool())
                height = qMax(height, button->height() + 20);
        }
    }
    // A second pass is needed because the final height is known only after all pages were
    // measured. With one height for all, the ribbon does not jump when another tab is chosen.
    for (QWidget* page : pages) {
        if (page)
            page->setFixedHeight(height);
    }
}

// Puts the finished pages into the ribbon, so the page steps must have run before. The tools page
// is left out on purpose, and the fold button is added to the tab bar at the end.
void MainWindow::initToolTabWidget()
{
    d->m_pToolTabWidget = new KvTabWidget();
    // The widget was made without a parent; the layout gives it one and with it an owner.
    d->m_pUi->gridLayout_4->addWidget(d->m_pToolTabWidget);
    d->m_pToolTabWidget->getTabBar()->setObjectName(QStringLiteral("ToolTabBar"));
    d->m_pToolTabWidget->getTabBar()->getTabBar()->setObjectName(QStringLiteral("ToolTab"));
    d->m_pToolTabStack = d->m_pToolTabWidget->getStackWidget();
    d->m_pToolTabStack->setObjectName(QStringLiteral("stackedWidgetofToolTabWidget"));
    // The selector names the stack itself, so the background and the round corners are not passed
    // down to the pages inside it. It must match the object name set just above.
    d->m_pToolTabStack->setStyleSheet(
        QStringLiteral("#stackedWidgetofToolTabWidget{background-color:rgb(48,50,56);border-top-left-radius:5px;"
                       "border-top-right-radius:5px;}"));
    // The order of these calls fixes the tab indexes: project 0, device 1, edit 2, monitor 3, help
    // 4.
    d->m_pToolTabWidget->addTab(d->m_pProjectToolWidget, tr("工程"));
    d->m_pToolTabWidget->addTab(d->m_pDeviceToolWidget, tr("设备"));
    d->m_pToolTabWidget->addTab(d->m_pEditToolWidget, tr("编辑"));
    d->m_pToolTabWidget->addTab(d->m_pMonitorWidget, tr("监控"));
    d->m_pToolTabWidget->addTab(d->m_pHelpToolWidget, tr("帮助"));
    // Index 2 is the edit page, so the program opens with it. Adding a tab in front of it means
    // changing this number.
    d->m_pToolTabWidget->setCurrentIndex(2);

    d->m_pToolBarFoldButton = new QToolButton(this);
    d->m_pToolBarFoldButton->setProperty("class", QStringLiteral("openMenuControlButton"));
    d->m_pToolTabStack->setVisible(true);
    // The flag has to agree with the visible state set above and the picture chosen below, since
    // the three together describe an unfolded ribbon.
    d->m_toolBarExpanded = true;
    d->setFoldImages(false);
    d->m_pToolTabWidget->getTabBar()->addRightWidget(d->m_pToolBarFoldButton);
    d->checkConnection(
        connect(d->m_pToolBarFoldButton, &QToolButton::clicked, this, &MainWindow::slot_dealToolBarVisibilityEvent),
        "toolBarFoldButton.clicked");
    fitToolPages();
}

// Sets up the status bar and the label for its messages. It has to run before initFrame(), which
// styles m_pStatusBar without testing it.
void MainWindow::initStatusBar()
{
    d->m_frame->m_pStatusBar = statusBar();
    // Stretch 0 means the widget claims no share of spare width in the bar.
    d->m_frame->m_pStatusBar->addWidget(d->m_pUi->widget_statusBar, 0);
    d->m_frame->m_pStatusBarWidget = new StatusBarWidget(d->m_pUi->widget_statusBar);
    d->m_pUi->gridLayout_status->addWidget(d->m_frame->m_pStatusBarWidget, 0, 0);
    d->m_frame->m_pStatusMessageLabel = new QLabel(d->m_frame->m_pStatusBarWidget->getLeftWidget());
    // The bar's left part keeps its width at every window size: a longer
    // line is cut there and whole in the tool tip.
    d->m_frame->m_pStatusMessageLabel->setProperty("elidesByDesign", true);
    // Passing the widget to the constructor installs the layout on it, so the left part must not
    // have a layout of its own already.
    auto* box = new QHBoxLayout(d->m_frame->m_pStatusBarWidget->getLeftWidget());
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(d->m_frame->m_pStatusMessageLabel);
}

// Makes the eight pattern buttons and the reverse button, then connects each to its handler by
// position. It is meant to run once: a second run would append nine more buttons to the list and
// the indexes would run past the handlers.
void MainWindow::initWiringButtons()
{
    for (const char* name : LineButtonNames) {
        auto* button = new CabinetButton(d->m_pEditToolWidget, BtnPlainTool);
        button->setFixedSize(40, 40);
        // The button gets the name of its pattern, for example toolButton_LeftTopToRightBottom,
        // and the same pattern name leads to its pictures.
        button->setObjectName(QStringLiteral("toolButton_") + QLatin1String(name));
        // The helper writes the usual endings, and the replacements then turn them into the names
        // used by this picture set: btn_LeftTopToRightBottom_normal.png becomes
        // btn_LeftTopToRightBottom_normalDouble.png. The replacement looks for the whole ending,
        // so the ".png" stays where it is.
        button->setStyleSheet(
            imageButtonSheet(QStringLiteral("QToolButton"), QStringLiteral("rgb(44,46,52)"),
                             QStringLiteral(":/Resource/Image/editTab/CanibetLines/btn_") + QLatin1String(name))
                .replace(QStringLiteral("_normal.png"), QStringLiteral("_normalDouble.png"))
                .replace(QStringLiteral("_hover.png"), QStringLiteral("_hoverDouble.png"))
                .replace(QStringLiteral("_pressed.png"), QStringLiteral("_pressedDouble.png")));
        d->m_pLineButtons.append(button);
        d->m_pEditToolWidget->addCabinetLineWidget(button);
    }
    auto* reverse = new CabinetButton(d->m_pEditToolWidget, BtnPlainTool);
    reverse->setFixedSize(40, 40);
    reverse->setObjectName(QStringLiteral("toolButton_ReversalLine"));
    reverse->setStyleSheet(
        QStringLiteral("QToolButton{background:rgb(44,46,52);border-image: "
                       "url(:/Resource/Image/editTab/CanibetLines/connect_normalDouble.png);}"));
    // Must be appended after the eight patterns, because the last handler in the table below is
    // the one for reversing. It ends up at index 8.
    d->m_pLineButtons.append(reverse);
    d->m_pEditToolWidget->addCabinetLineWidget(reverse);

    using Slot = void (MainWindow::*)();
    // Runs parallel to the button list: entry i serves button i. The first eight follow
    // LineButtonNames, so a pattern that is added, removed or moved there needs the same change
    // here.
    const Slot handlers[] = {
        &MainWindow::on_toolButton_LeftTopToRightBottom_clicked, &MainWindow::on_toolButton_RightTopToLeftBottom_clicked,
        &MainWindow::on_toolButton_RightBottomToLeftTop_clicked, &MainWindow::on_toolButton_LeftBottomToRightTop_clicked,
        &MainWindow::on_toolButton_TopRightToBottomLeft_clicked, &MainWindow::on_toolButton_TopLeftToBottomRight_clicked,
        &MainWindow::on_toolButton_BottomLeftToTopRight_clicked, &MainWindow::on_toolButton_BottomRightToTopLeft_clicked,
        &MainWindow::on_toolButton_ReversalLine_clicked,
    };
    // The bound is the number of buttons, not of handlers, so the two must stay equal: nine of
    // each, indexes 0 to 8.
    for (int i = 0; i < d->m_pLineButtons.size(); ++i)
        d->checkConnection(connect(d->m_pLineButtons.at(i), &QToolButton::clicked, this, handlers[i]),
                           "lineButton.clicked");
}

// Completes the edit and device pages and connects the cabinet board. The project, device and edit
// pages have to exist, and the global style sheet must be loaded, since both combos receive it
// here.
void MainWindow::initEditAndDeviceCombos()
{
    initWiringButtons();

    // The board is part of the edit page and is only borrowed. Once this is set, changeEvent()
    // begins to hide it on a language change.
    d->m_pControlBoard = d->m_pEditToolWidget->getCabinetBoard();
    d->m_pControlBoard->setCabinetSizeItems(true);
    d->checkConnection(connect(d->m_pControlBoard, &WidgetControllBoard::signal_itemClicked, this,
                               &MainWindow::on_controlBoardCabinets),
                       "controlBoard.signal_itemClicked");
    d->checkConnection(connect(d->m_pControlBoard, &WidgetControllBoard::signal_addRowCabietsClicked, this,
                               &MainWindow::slot_addRowCabinetClicked),
                       "controlBoard.signal_addRowCabietsClicked");
    d->checkConnection(connect(d->m_pControlBoard, &WidgetControllBoard::signal_addCabietsClicked, this,
                               &MainWindow::on_addCabinetClicked),
                       "controlBoard.signal_addCabietsClicked");
    d->checkConnection(connect(d->m_pProjectToolWidget, &ProjectToolWidget::signal_fileExport, this,
                               &MainWindow::slot_fileExportAction),
                       "projectTool.signal_fileExport");

    d->m_pTestDisplayCombo = d->m_pDeviceToolWidget->getTestDisplayComboBox();
    // Here the stored source texts are translated. They are read once, so entries already in the
    // combo keep the language in force at this moment unless they are set again.
    for (const TestPattern& pattern : TestPatterns) {
        d->m_pTestDisplayCombo->addImageItem(
            QStringLiteral(":/Resource/Image/deviceTab/testImage/") + QLatin1String(pattern.image) +
                QStringLiteral(".png"),
            tr(pattern.text));
    }
    // Matches the twelve entries of TestPatterns, so the open list shows them together without
    // scrolling.
    d->m_pTestDisplayCombo->setMaxVisibleItems(12);
    d->m_pTestDisplayCombo->setCurrentIndex(0);
    // The list is tested because the combo may not have one. The name on its scroll bars is what a
    // rule in a style sheet can refer to.
    if (QListWidget* list = d->m_pTestDisplayCombo->getPListWidget()) {
        list->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
        list->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    }
    d->m_pTestDisplayCombo->setStyleSheet(d->m_globalStyleSheet);

    d->m_pViewCombo = d->m_pEditToolWidget->getViewComboBox();
    // Index 0 must be the front and index 1 the back: updateActions(), updateActionsByLoading()
    // and on_changedViewCurrentIndexChanged() all count on these positions.
    d->m_pViewCombo->addImageItem(QStringLiteral(":/Resource/Image/editTab/btn_FrontView_normal.png"), tr("正视图"));
    d->m_pViewCombo->addImageItem(QStringLiteral(":/Resource/Image/editTab/btn_BackView_normal.png"), tr("背视图"));
    d->m_pViewCombo->setCurrentIndex(0);
    d->m_pViewCombo->setStyleSheet(d->m_globalStyleSheet);
    // Connected after the entries are added and index 0 is chosen. Otherwise filling the combo
    // would already call the slot and turn a view.
    d->checkConnection(connect(d->m_pViewCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                               &MainWindow::on_changedViewCurrentIndexChanged),
                       "viewCombo.currentIndexChanged");
}

// Builds the bar with the two offline device buttons. It has to run before initLeftTabWidget(),
// which puts the finished bar under the tabs. The clicks are not connected in this step.
void MainWindow::initDeviceButtonFrame()
{
    d->m_frame->m_pOfflineDeviceBar = new QFrame(d->m_pUi->frame_leftTable);
    d->m_frame->m_pOfflineDeviceBar->setFrameShape(QFrame::NoFrame);
    d->m_frame->m_pOfflineDeviceBar->setFixedHeight(40);
    // A label without text, 1 px high, serves as the separating line above the buttons.
    auto* line = new QLabel(d->m_frame->m_pOfflineDeviceBar);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:rgb(76,80,87);"));
    d->m_pAddOfflineDevicesButton = new CabinetButton(d->m_frame->m_pOfflineDeviceBar, BtnPlainTool);
    d->m_pAddOfflineDevicesButton->setFixedSize(30, 30);
    d->m_pAddOfflineDevicesButton->setStyleSheet(
        toolButtonImageSheet(QStringLiteral(":/Resource/Image/leftTable/btn_addDevices")));
    d->m_pClearOfflineDevicesButton = new CabinetButton(d->m_frame->m_pOfflineDeviceBar, BtnPlainTool);
    d->m_pClearOfflineDevicesButton->setFixedSize(30, 30);
    d->m_pClearOfflineDevicesButton->setStyleSheet(
        toolButtonImageSheet(QStringLiteral(":/Resource/Image/leftTable/btn_trash")));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(d->m_pAddOfflineDevicesButton);
    row->addWidget(d->m_pClearOfflineDevicesButton);
    row->addStretch();
    auto* column = new QVBoxLayout(d->m_frame->m_pOfflineDeviceBar);
    column->setContentsMargins(16, 0, 16, 0);
    // The parts fit the fixed height of the bar: 1 px line, 4 px spacing and 30 px buttons make 35
    // of the 40 px. Larger buttons need a higher bar.
    column->setSpacing(4);
    column->addWidget(line);
    // The row was made without a parent; adding it here hands it and its buttons to the layout of
    // the bar.
    column->addLayout(row);
}

// Builds the left panel: a tab with a scrolling page for the device drawer, the lock and fold
// buttons in the tab bar, and the offline device bar below. initDeviceDrawer() later fills the
// page made here.
void MainWindow::initLeftTabWidget()
{
    d->m_pLeftTabWidget = new KvTabWidget(d->m_pUi->frame_leftTable);
    // The frame's maximum width is used as the width of the panel, so the form must set a real
    // limit there. Without one Qt returns 16777215.
    d->m_pLeftTabWidget->setFixedWidth(d->m_pUi->frame_leftTable->maximumWidth());
    d->m_pLeftTabWidget->setElideMode(Qt::ElideRight);
    d->m_pLeftTabWidget->setTabMinWidth(80);
    d->m_pLeftTabWidget->setTabBarType(TabBarRd::EqualWidth);
    d->m_pLeftTabWidget->getTabBar()->setObjectName(QStringLiteral("KvTabBar"));
    d->m_pLeftTabWidget->getTabBar()->getTabBar()->setObjectName(QStringLiteral("TabBarRd"));

    d->m_frame->m_pDeviceDrawerPage = new QWidget;
    auto* pageBox = new QVBoxLayout(d->m_frame->m_pDeviceDrawerPage);
    pageBox->setContentsMargins(0, 0, 0, 0);
    d->m_frame->m_pDeviceDrawerScrollArea = new QScrollArea(d->m_frame->m_pDeviceDrawerPage);
    d->m_frame->m_pDeviceDrawerScrollArea->setBackgroundRole(QPalette::Base);
    d->m_frame->m_pDeviceDrawerScrollArea->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the visible area. Together with the horizontal bar switched
    // off below, the drawer scrolls up and down only, and what is too wide is cut.
    d->m_frame->m_pDeviceDrawerScrollArea->setWidgetResizable(true);
    d->m_frame->m_pDeviceDrawerScrollArea->setStyleSheet(QStringLiteral("background:transparent;border:0;"));
    auto* content = new QWidget;
    d->m_frame->m_pDeviceDrawerLayout = new QVBoxLayout(content);
    d->m_frame->m_pDeviceDrawerLayout->setSpacing(0);
    d->m_frame->m_pDeviceDrawerLayout->setContentsMargins(0, 0, 0, 0);
    // QScrollArea takes ownership of the content. The layout is installed on it before this call,
    // as Qt requires; a layout added afterwards would leave the content invisible.
    d->m_frame->m_pDeviceDrawerScrollArea->setWidget(content);
    d->m_frame->m_pDeviceDrawerScrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImageNormalBg"));
    d->m_frame->m_pDeviceDrawerScrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImageNormalBg"));
    d->m_frame->m_pDeviceDrawerScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageBox->addWidget(d->m_frame->m_pDeviceDrawerScrollArea);
    d->m_pLeftTabWidget->addTab(d->m_frame->m_pDeviceDrawerPage, tr("设备"));

    d->m_frame->m_pLeftLockButton = new QPushButton(this);
    d->m_frame->m_pLeftLockButton->setFixedSize(16, 30);
    d->m_frame->m_pLeftShrinkButton = new QPushButton(this);
    d->m_frame->m_pLeftShrinkButton->setFixedSize(16, 30);
    d->m_frame->m_pLeftShrinkButton->setStyleSheet(imageButtonSheet(QStringLiteral("QPushButton"), QStringLiteral("rgb(48,50,56)"),
                                                        QStringLiteral(":/Resource/Image/shrink/arrow_left")));
    d->m_pLeftTabWidget->getTabBar()->addRightWidget(d->m_frame->m_pLeftLockButton);
    d->m_pLeftTabWidget->getTabBar()->addRightWidget(d->m_frame->m_pLeftShrinkButton);
    d->checkConnection(
        connect(d->m_frame->m_pLeftLockButton, &QPushButton::clicked, this, &MainWindow::slot_leftLockPushBtnClicked),
        "leftLockButton.clicked");
    d->checkConnection(connect(d->m_frame->m_pLeftShrinkButton, &QPushButton::clicked, this,
                               &MainWindow::slot_leftShrinkPushBtnClicked),
                       "leftShrinkButton.clicked");

    // The tabs come first and the bar second, so the offline buttons stay at the bottom and do not
    // scroll with the devices.
    auto* leftBox = new QVBoxLayout(d->m_pUi->frame_leftTable);
    leftBox->setSpacing(0);
    leftBox->setContentsMargins(0, 0, 0, 0);
    leftBox->addWidget(d->m_pLeftTabWidget);
    leftBox->addWidget(d->m_frame->m_pOfflineDeviceBar);
}

// Needs the page and the layout from initLeftTabWidget(). Width and colour may be set again by a
// later call, but the drawer is made only once.
void MainWindow::initDeviceDrawer()
{
    d->m_frame->m_pDeviceDrawerPage->setFixedWidth(d->m_pUi->frame_leftTable->maximumWidth());
    d->m_frame->m_pDeviceDrawerPage->setStyleSheet(QStringLiteral("background-color:rgb(48,50,56);"));
    if (!d->m_pDeviceDrawer) {
        d->m_pDeviceDrawer = new Drawer(d->m_frame->m_pDeviceDrawerPage);
        d->m_frame->m_pDeviceDrawerLayout->addWidget(d->m_pDeviceDrawer);
        // The stretch after the drawer takes the free height, which keeps a short device list at
        // the top instead of spreading it over the page.
        d->m_frame->m_pDeviceDrawerLayout->addStretch();
        d->m_pDeviceDrawer->show();
    }
}

// Gives the port-load strip its starting state and makes its controls. The controls exist from
// here on, and with them resizeEvent() starts to adjust their width.
void MainWindow::initPortLoadPanel()
{
    d->m_pUi->label_beyondCount->setText(tr("带载正常"));
    // The same normal picture is used for all three states, with only the background changing.
    // This sheet serves until there is a count of overloaded ports; eventFilter() then replaces it
    // with the sheets of warningLabelSheet().
    d->m_pUi->label_waining->setStyleSheet(QStringLiteral(
        "QLabel{border-image: url(:/Resource/Image/portLoad/icon_right_normal.png);}"
        "QLabel:hover{background:rgb(80,80,80);border-image: url(:/Resource/Image/portLoad/icon_right_normal.png);}"
        "QLabel:pressed{background:rgb(38,38,38);border-image: "
        "url(:/Resource/Image/portLoad/icon_right_normal.png);}"));
    d->m_pPortLoadControls = new PortLoadControls(d->m_pUi->frame_loadPortInfo);
    d->m_pPortLoadControls->setPortText(tr("输出口"));
    d->m_pUi->gridLayout_loadportinfo->addWidget(d->m_pPortLoadControls, 0, 0, 1, 1);
    // Sets the first width; later ones come from resizeEvent() with the same 20 px allowance, so
    // the two places have to be changed together.
    d->m_pPortLoadControls->setControlsWidth(d->m_pUi->frame_workspace->width() - 20);
    d->m_pUi->scrollArea_loadPortInfo->verticalScrollBar()->setStyleSheet(d->m_globalStyleSheet);
    d->m_pUi->scrollArea_loadPortInfo->horizontalScrollBar()->setStyleSheet(d->m_globalStyleSheet);
}

// Makes the tabs that hold the screens. Their position is used as the index into m_sceneViews by
// currentView(), so the slots connected here for adding and removing have to keep both in the same
// order.
void MainWindow::initScreenTabWidget()
{
    d->m_pScreenTabWidget = new TableWidgetEx(d->m_pUi->frame_workspace, NumberedTabs, tr("屏幕"));
    d->m_pScreenTabWidget->setObjectName(QStringLiteral("TabWidgetWithCornerWidget"));
    d->checkConnection(
        connect(d->m_pScreenTabWidget, &TableWidgetEx::signals_removeTable, this, &MainWindow::on_removeTable),
        "screenTabWidget.signals_removeTable");
    d->checkConnection(
        connect(d->m_pScreenTabWidget, &TableWidgetEx::notifyAddTable, this, &MainWindow::on_notifyAddTable),
        "screenTabWidget.notifyAddTable");
    // A click that changes the tab reaches on_currentTableChanged() twice, through this signal and
    // through currentChanged below, so the slot must bear being repeated. Qt also sends
    // tabBarClicked with -1 when the click hits no tab.
    d->checkConnection(
        connect(d->m_pScreenTabWidget, &QTabWidget::tabBarClicked, this, &MainWindow::on_currentTableChanged),
        "screenTabWidget.tabBarClicked");
    // A tab chosen by keyboard or by the program is current as well.
    d->checkConnection(
        connect(d->m_pScreenTabWidget, &QTabWidget::currentChanged, this, &MainWindow::on_currentTableChanged),
        "screenTabWidget.currentChanged");
    d->m_pUi->gridLayout_7->addWidget(d->m_pScreenTabWidget, 0, 0, 1, 1);
    d->m_pScreenTabWidget->setBMovedCornerButton(true);
}

// Gives both scroll bars of an area the shared look. The object name is set first, so that it is
// already in place when the sheet is applied.
void MainWindow::setScrollAreaStyle(QScrollArea* area)
{
    area->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithPadding"));
    area->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithPadding"));
    area->verticalScrollBar()->setStyleSheet(d->m_globalStyleSheet);
    area->horizontalScrollBar()->setStyleSheet(d->m_globalStyleSheet);
}

// Builds the right panel with its property, colour and advanced tabs. The content widgets made
// here are empty; initPropertyPanes(), initColourPanes() and initPrestorePictureFrame() fill them
// and must therefore come later.
void MainWindow::initRightTabWidget()
{
    // As on the left, the maximum width set in the form is the width of the panel, and the content
    // widgets get the same one.
    const int width = d->m_pUi->frame_rightTable->maximumWidth();
    d->m_pRightTabWidget = new KvTabWidget(d->m_pUi->frame_rightTable);
    d->m_pRightTabWidget->setStackedWidgetColor(QColor(48, 50, 56));
    d->m_pRightTabWidget->getTabBar()->setObjectName(QStringLiteral("KvTabBar"));
    d->m_pRightTabWidget->getTabBar()->getTabBar()->setObjectName(QStringLiteral("TabBarRd"));
    d->m_pRightTabWidget->setElideMode(Qt::ElideRight);
    d->m_pRightTabWidget->setFixedWidth(width);
    d->m_pRightTabWidget->setTabBarType(TabBarRd::EqualWidth);
    d->m_pRightTabWidget->setTabMinWidth(80);
    d->m_pRightTabBar = d->m_pRightTabWidget->getTabBar();

    // Makes one scroll area per tab. It has no parent yet; adding it as a tab is left to the
    // caller. The name is used both as the object name and in the selector, so the sheet stays on
    // the area itself and is not inherited by the content.
    const auto makeArea = [this](const QString& name) {
        auto* area = new QScrollArea;
        area->setObjectName(name);
        area->setStyleSheet(QStringLiteral("#%1{background:rgb(48,50,56);border:0px;font:SimSun Arial;}").arg(name));
        area->setContentsMargins(0, 0, 0, 0);
        setScrollAreaStyle(area);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return area;
    };
    d->m_frame->m_pPropertyScrollArea = makeArea(QStringLiteral("PropertyTabWidgetScrollArea"));
    d->m_pRightTabWidget->addTab(d->m_frame->m_pPropertyScrollArea, tr("属性"));
    d->m_pPropertyTabContent = new QWidget;
    // The area is not set to resize its widget, so the content keeps this fixed size. When it is
    // taller than the visible part, the vertical bar appears; whoever changes the sections has to
    // adapt the height.
    d->m_pPropertyTabContent->setFixedSize(width, d->m_propertyTabHeight);
    d->m_frame->m_pPropertyScrollArea->setWidget(d->m_pPropertyTabContent);

    d->m_frame->m_pColourScrollArea = makeArea(QStringLiteral("ColorTabWidgetScrollArea"));
    d->m_pColourTabContent = new QWidget;
    // Only the starting height, taken from ColourPage so that the value is kept in one place.
    d->m_pColourTabContent->setFixedSize(width, ColourPage::InitialContentHeight);
    d->m_frame->m_pColourScrollArea->setWidget(d->m_pColourTabContent);
    d->m_pRightTabWidget->addTab(d->m_frame->m_pColourScrollArea, tr("颜色"));

    d->m_pAdvanceScrollArea = makeArea(QStringLiteral("AdvanceTabWidgetScrollArea"));
    // Removes the sheet that makeArea() has just set, while the scroll bars keep theirs. This area
    // gets its widget only in initPrestorePictureFrame().
    d->m_pAdvanceScrollArea->setStyleSheet(QString());
    d->m_pRightTabWidget->addTab(d->m_pAdvanceScrollArea, tr("高级"));
    d->m_pRightTabWidget->setCurrentIndex(0);

    d->m_frame->m_pRightShrinkButton = new QPushButton(this);
    d->m_frame->m_pRightShrinkButton->setFixedSize(16, 30);
    d->m_frame->m_pRightShrinkButton->setStyleSheet(imageButtonSheet(
        QStringLiteral("QPushButton"), QStringLiteral("rgb(36,36,43)"), QStringLiteral(":/Resource/Image/shrink/arrow_right")));
    d->m_frame->m_pRightLockButton = new QPushButton(this);
    d->m_frame->m_pRightLockButton->setFixedSize(16, 30);
    // The buttons go to the left end of the bar, the side facing the workspace, as a mirror of the
    // left panel, where they are added on the right.
    d->m_pRightTabBar->addLeftWidget(d->m_frame->m_pRightShrinkButton);
    d->m_pRightTabBar->addLeftWidget(d->m_frame->m_pRightLockButton);
    d->checkConnection(connect(d->m_frame->m_pRightShrinkButton, &QPushButton::clicked, this,
                               &MainWindow::slot_rightShrinkPushBtnClicked),
                       "rightShrinkButton.clicked");
    d->checkConnection(
        connect(d->m_frame->m_pRightLockButton, &QPushButton::clicked, this, &MainWindow::slot_rightLockPushBtnClicked),
        "rightLockButton.clicked");
    // Moving the focus to the window takes it away from an input field of the page being left. A
    // Qt line edit or spin box then reports that editing is finished, and the keys go to the
    // window again.
    d->checkConnection(
        connect(d->m_pRightTabBar, &KvTabBar::currentChanged, this, [this](int) { setFocus(Qt::OtherFocusReason); }),
        "rightTabBar.currentChanged");

    auto* box = new QHBoxLayout(d->m_pUi->frame_rightTable);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(d->m_pRightTabWidget);
    d->m_pUi->frame_rightTable->setContentsMargins(0, 2, 0, 0);
}

// Makes the cabinet pane and the canvas pane, connects their edits to the window and stacks their
// sections in the property tab. The cabinet pane is not shown as a whole: its sections are taken
// out one by one, and the pane remains as the sender of their signals.
void MainWindow::initPropertyPanes()
{
    d->m_pCabinetPropertyFrame = new CabinetPropertyFrame(d->m_pPropertyTabContent);
    d->m_pCanvasPropertyFrame = new CanvasPropertyFrame(d->m_pPropertyTabContent);
    CabinetPropertyFrame* pane = d->m_pCabinetPropertyFrame;
    // The second argument of checkConnection() is a label for the connection. It has to be unique
    // enough to tell one failed connection among these many from the others.
    d->checkConnection(connect(pane, &CabinetPropertyFrame::signals_mappingPositionXValueChanged, this,
                               &MainWindow::on_cabinetPostionXValueChanged),
                       "cabinet.positionX");
    d->checkConnection(connect(pane, &CabinetPropertyFrame::signals_mappingPositionYValueChanged, this,
                               &MainWindow::on_cabinetPostionYValueChanged),
                       "cabinet.positionY");
    d->checkConnection(connect(pane, &CabinetPropertyFrame::signals_mappingPositionAngleValueChanged, this,
                               &MainWindow::on_cabinetPositionAngleValueChanged),
                       "cabinet.angle");
    d->checkConnection(
        connect(pane, &CabinetPropertyFrame::signals_resetCabinetPosition, this, &MainWindow::on_resetCabinetPosition),
        "cabinet.reset");
    // Group edits have slots of their own beside those for a single cabinet, so a change to how
    // one of them is handled usually has to be considered for the other.
    d->checkConnection(connect(pane, &CabinetPropertyFrame::signal_groupPositionXValueChanged, this,
                               &MainWindow::slot_groupPositionXValueChanged),
                       "group.positionX");
    d->checkConnection(connect(pane, &CabinetPropertyFrame::signal_groupPositionYValueChanged, this,
                               &MainWindow::slot_groupPositionYValueChanged),
                       "group.positionY");
    d->checkConnection(connect(pane, &CabinetPropertyFrame::signal_groupAngleValueChanged, this,
                               &MainWindow::slot_groupAngleValueChanged),
                       "group.angle");
    d->checkConnection(connect(pane, &CabinetPropertyFrame::signal_groupCenterPositionXValueChanged, this,
                               &MainWindow::slot_groupCenterPositionXValueChanged),
                       "group.centreX");
    d->checkConnection(connect(pane, &CabinetPropertyFrame::signal_groupCenterPositionYValueChanged, this,
                               &MainWindow::slot_groupCenterPositionYValueChanged),
                       "group.centreY");
    d->checkConnection(
        connect(pane, &CabinetPropertyFrame::signal_groupRotatePoint, this, &MainWindow::slot_groupRotatePoint),
        "group.rotatePoint");
    d->checkConnection(connect(pane, &CabinetPropertyFrame::signal_cabinetCenterPositionXValueChanged, this,
                               &MainWindow::slot_cabinetCenterPositionXValueChanged),
                       "cabinet.centreX");
    d->checkConnection(connect(pane, &CabinetPropertyFrame::signal_cabinetCenterPositionYValueChanged, this,
                               &MainWindow::slot_cabinetCenterPositionYValueChanged),
                       "cabinet.centreY");
    d->checkConnection(connect(pane, &CabinetPropertyFrame::signal_cabinetRotationCenterPointChanged, this,
                               &MainWindow::slot_cabinetRotatePoint),
                       "cabinet.rotatePoint");
    d->checkConnection(
        connect(pane, &CabinetPropertyFrame::signal_cabinetsEditValue, this, &MainWindow::slot_cabinetEditValue),
        "cabinet.editValue");
    d->checkConnection(
        connect(pane, &CabinetPropertyFrame::signal_groupCabinetsEditValue, this, &MainWindow::slot_groupsEditValue),
        "group.editValue");
    d->checkConnection(
        connect(pane, &CabinetPropertyFrame::signal_GroupNameChanged, this, &MainWindow::slot_groupNameChanged),
        "group.name");
    d->checkConnection(
        connect(pane, &CabinetPropertyFrame::signal_GroupLineColor, this, &MainWindow::slot_groupColorChanged),
        "group.colour");
    d->checkConnection(
        connect(pane, &CabinetPropertyFrame::signal_xmapingPositionChanged, this, &MainWindow::slot_modifyXmapPosition),
        "cabinet.mapX");
    d->checkConnection(
        connect(pane, &CabinetPropertyFrame::signal_ymapingPositionChanged, this, &MainWindow::slot_modifyYmapPosition),
        "cabinet.mapY");
    d->checkConnection(
        connect(pane, &CabinetPropertyFrame::signal_cabinetAdvanceHeight, this, &MainWindow::slot_cabinetAdvanceHeight),
        "cabinet.advanceHeight");

    CanvasPropertyFrame* canvas = d->m_pCanvasPropertyFrame;
    // The canvas slots for colour, step, lock, width and height pass the value to the view and
    // also store it in the configuration, from which applySettingsToView() and
    // updateActionsByLoading() later read.
    d->checkConnection(
        connect(canvas, &CanvasPropertyFrame::signals_notifyGridColor, this, &MainWindow::on_updateGridColor),
        "canvas.gridColour");
    d->checkConnection(
        connect(canvas, &CanvasPropertyFrame::signals_notifyStepValue, this, &MainWindow::on_notifyStepValue),
        "canvas.step");
    d->checkConnection(
        connect(canvas, &CanvasPropertyFrame::signals_notifyDisabledCanvas, this, &MainWindow::on_notifyDisabledCanvas),
        "canvas.disabled");
    d->checkConnection(
        connect(canvas, &CanvasPropertyFrame::signals_changeScreenName, this, &MainWindow::slot_changeScreenName),
        "canvas.screenName");
    d->checkConnection(
        connect(canvas, &CanvasPropertyFrame::signals_notifyWidthValue, this, &MainWindow::slot_notifyWidthValue),
        "canvas.width");
    d->checkConnection(
        connect(canvas, &CanvasPropertyFrame::signals_notifyHeightValue, this, &MainWindow::slot_notifyHeightValue),
        "canvas.height");

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    // The order of these calls is the order on the screen from top to bottom. The sections are
    // shown and hidden later in place, so a hidden one leaves no gap and the next moves up.
    column->addWidget(pane->getCabinetPropertyWidget());
    column->addWidget(pane->getGroupPropertyWidget());
    column->addWidget(pane->getTestDisplayWidget());
    // The same frame whose buttons initFirmwareActions() connects; moving it into this column does
    // not affect those connections.
    column->addWidget(pane->getCabinetAdvanceInfoFrame());
    column->addWidget(canvas);
    column->addStretch();
    auto* grid = new QGridLayout(d->m_pPropertyTabContent);
    grid->setContentsMargins(5, 0, 0, 0);
    // Up to here the column has no widget behind it. Adding it to the grid makes the sections
    // children of the tab's content and no longer of the pane.
    grid->addLayout(column, 0, 0);
    // Hides just the empty shell, since the sections have moved to the content by now. Before the
    // grid took them over, this call would have hidden them along with the pane.
    pane->hide();
    // First everything is hidden, then the cabinet section alone is switched on, which gives a
    // known start whatever the sections' own defaults are.
    hideAllPropertySections();
    showCabinetProperty(true);
}

// The Colour page is a controller of its own; the section of the colour
// gamut panel stays free below the correction row.
void MainWindow::initColourPanes()
{
    // The private part is passed twice because it fills two separate parameters of the page. The
    // content widget comes from initRightTabWidget(), and the window is given as the last
    // argument.
    d->m_pColourPage = new ColourPage(*d, *d, d->m_pColourTabContent, this);
    // Construction and building are separate steps, and the pointer in d is already set when
    // build() runs.
    d->m_pColourPage->build();
}

// The pre-stored picture panel, created once; a second call only sets the
// page's width and widget again.
void MainWindow::initPrestorePictureFrame()
{
    PrestorePictureSettingFrame* panel = d->m_prestoreLink->create();
    d->m_pAdvanceScrollArea->setFixedWidth(d->m_pUi->frame_rightTable->maximumWidth());
    // QScrollArea owns its widget and deletes the former one when it gets another, so a panel that
    // is already in place is not set again.
    if (d->m_pAdvanceScrollArea->widget() != panel)
        d->m_pAdvanceScrollArea->setWidget(panel);
}

// Colours the frames and puts the panels into their starting positions. It comes after the steps
// that build the panels and the status bar, because it works on what they have made.
void MainWindow::initFrame()
{
    d->m_pUi->monitorHub->setStyleSheet(QStringLiteral("#monitorHub{background-color:rgb(8, 7, 12);}"));
    d->m_frame->m_pStatusBar->setStyleSheet(QStringLiteral("QStatusBar{background-color:rgb(48,50,56);}QStatusBar::item{border: 0px;}"));
    // A shorthand for the list below. Most of its sheets name one frame by its object name, so the
    // colour stays there; the names must match those in the form.
    const auto sheet = [](QWidget* widget, const QString& text) { widget->setStyleSheet(text); };
    sheet(d->m_pUi->frame_left, QStringLiteral("QFrame#frame_left{background-color: rgb(48,50,56);}"));
    sheet(d->m_pUi->frame_leftTable, QStringLiteral("QFrame#frame_leftTable{background-color: rgb(48,50,56);}"));
    sheet(d->m_pUi->frame_lefteShrink, QStringLiteral("QFrame#frame_lefteShrink{background-color: rgb(48,50,56);}"));
    sheet(d->m_pUi->frame_right, QStringLiteral("QFrame#frame_right{background-color: rgb(48,50,56);}"));
    sheet(d->m_pUi->frame_rightButton, QStringLiteral("QFrame#frame_rightButton{background-color: rgb(48,50,56);}"));
    sheet(d->m_pUi->frame_rightTable, QStringLiteral("QFrame#frame_rightTable{background-color: rgb(36,36,43);}"));
    sheet(d->m_pUi->frame_center, QStringLiteral("QFrame#frame_center{background-color: rgb(8, 7, 12);}"));
    sheet(d->m_pUi->frame_preset, QStringLiteral("QFrame#frame_preset{background-color: rgb(48,50,56);}"));
    sheet(d->m_pUi->frame_presetWorkSpace,
          QStringLiteral("QFrame#frame_presetWorkSpace{background-color: rgb(48,50,56);border:0;}"));
    // Without an object name the rule also reaches the frames inside, and labels too, since QLabel
    // derives from QFrame. The controls placed in this strip take their background from here.
    sheet(d->m_pUi->frame_loadPortInfo, QStringLiteral("QFrame{background-color: rgb(48,50,56); border:0;}"));
    sheet(d->m_pUi->scrollAreaWidgetContents,
          QStringLiteral("QWidget#scrollAreaWidgetContents{background-color: rgb(48,50,56); border:0;}"));
    sheet(d->m_pUi->frame_upbutton, QStringLiteral("QFrame#frame_upbutton{background-color: rgb(48,50,56);}"));
    sheet(d->m_pUi->frame_workspace, QStringLiteral("QFrame#frame_workspace{background-color: rgb(36,36,43);}"));
    // A sheet without a selector applies to the area and to the widgets inside it, as far as they
    // have no rule of their own.
    sheet(d->m_pUi->scrollArea_loadPortInfo, QStringLiteral("background:rgb(48,50,56);border:0;"));
    sheet(d->m_pUi->label_beyondCount, QStringLiteral("color:rgb(230,230,230);font: SimSun Arial;"));
    sheet(d->m_pUi->toolButton_close,
          QStringLiteral("QToolButton{border-image: url(:/Resource/Image/hoverBar/closed_normal.png);}"
                         "QToolButton:pressed{border-image: url(:/Resource/Image/hoverBar/closed_pressed.png);}"));
    sheet(d->m_pUi->label_question, QStringLiteral("QLabel{border-image:url(:/Resource/Image/hoverBar/question.png);}"));

    // The program starts with both side panels open and the port-load panel closed, and all three
    // locked. A click on the port-load icon opens the panel later through eventFilter().
    setLeftPanelShown(true);
    setRightPanelShown(true);
    setBottomPanelShown(false);
    setLeftPanelLocked(true);
    setRightPanelLocked(true);
    setBottomPanelLocked(true);
}

// The monitoring tools stay visible but disabled until the monitor service
// runs, each with a tool tip that says so.
void MainWindow::disableLaterActions()
{
    const QString later = tr("此功能尚未提供。");
    // Switches one widget off and explains why in its tool tip. With a caption the tip reads
    // "caption - text", without one just the text. The text is captured by reference, which is
    // sound as long as the lambda is used only inside this method.
    const auto off = [&later](QWidget* widget, const QString& caption = QString()) {
        // A page may return no button; it is then passed over, and the others are still switched
        // off.
        if (!widget)
            return;
        // A ribbon button swaps to its disabled picture and caption colour.
        if (auto* ribbonButton = qobject_cast<KvToolButton*>(widget))
            ribbonButton->setBtnEnabled(false);
        else
            widget->setEnabled(false);
        widget->setToolTip(caption.isEmpty() ? later : caption + QStringLiteral(" - ") + later);
    };
    // The monitoring tools wait for the monitor service.
    if (!d->m_monitorToolsEnabled) {
        // The buttons are asked from the monitor page, so initMonitorWidget() must have run.
        // Nothing here switches them on again: the flag has to be set before this call for the
        // tools to stay usable.
        off(d->m_pMonitorWidget->getErrorRateTestBtn());
        off(d->m_pMonitorWidget->getVersionInfoBtn());
        off(d->m_pMonitorWidget->getMonitorConfigureBtn());
        off(d->m_pMonitorWidget->getIntelligentControlBtn());
        off(d->m_pMonitorWidget->getEmailWarningBtn());
    }
}
