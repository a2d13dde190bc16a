// Construction of the seam window: its widgets, texts, styles, layout and
// connections, and the re-translation of its texts.

#include "SeamAdjustMainWidget.h"

#include "ScreenFit.h"
#include "SeamAccessWord.h"
#include "SeamAdjustDataModel.h"
#include "SeamDataControl.h"
#include "SeamDataPreviewer.h"
#include "SeamDataWidget.h"
#include "SeamDetailFrame.h"
#include "SeamRectZoneViewWidget.h"
#include "SeamShortCutKeyDialog.h"
#include "SeamSlider.h"
#include "SeamSpinBox.h"

#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "ComboboxItem.h"
#include "Dialog_Processing.h"
#include "ModalSeam.h"
#include "MutexButtonEx.h"
#include "PushButtonEx.h"
#include "StyleHelper.h"
#include "TableWidgetEx.h"
#include "TestScreenDialog.h"
#include "TitleBar.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside the unnamed
// one below. It registers the resources explicitly, which Qt needs when they are linked in from a
// static library, and must run before the first ":/" path is read.
static void initSeamWindowResources()
{
    Q_INIT_RESOURCE(seam);
    Q_INIT_RESOURCE(seam_window);
}

namespace {

// The least size the window can be given. The parameter row is laid out to fit this width with the
// legend shown, so a wider caption or control there has to be checked against it.
constexpr int MinimumWidth = 1100;
constexpr int MinimumHeight = 660;
constexpr int SelectionWidth = 38;
constexpr int SelectionHeight = 26;
constexpr int SquareButton = 30;
constexpr int ComboWidth = 56;
constexpr int ComboHeight = 28;
// Wider than the 56 pixels of the closed combo, which leaves room for the item texts beside their
// pictures in the open list.
constexpr int ComboListWidth = 130;
// Shared by the parameter panel and the legend, which stand side by side at the bottom of the
// centre, so their upper edges line up.
constexpr int PanelHeight = 77;
constexpr int LegendWidth = 270;

const char* const LabelStyle = "color:rgb(230,230,230);font: SimSun Arial;";
const char* const LegendTextStyle = "color:rgb(210,210,210);font: SimSun Arial;";
const char* const LineStyle = "background-color:rgb(75,80,87);";

QLabel* darkLine(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    return line;
}

QString stepStyle(const char* base)
{
    return QStringLiteral("QToolButton{color:rgb(210,210,210);font: SimSun Arial; border-image: "
                          "url(':/Resource/Image/Seam/%1_normal@2x.png');}QToolButton:hover{border-image: "
                          "url(':/Resource/Image/Seam/%1_hover@2x.png');}QToolButton:checked{border-image: "
                          "url(':/Resource/Image/Seam/%1_pressed@2x.png');}")
        .arg(QLatin1String(base));
}

// A caption in full: the kit's buttons elide to the width they have when
// the text is set, so the width follows the text (a translation may be
// longer than the source text).
template<typename Button>
void setCaption(Button* button, const QString& text, int minimumWidth, int extra)
{
    const QFontMetrics metrics(button->font());
    // With a minimum of 80 and an extra of 20, a text 50 pixels wide gives 80 and one 90 pixels
    // wide gives 110. A minimum of 0 lets the check boxes follow their text alone, with 40 added.
    button->setFixedWidth(qMax(minimumWidth, metrics.horizontalAdvance(text) + extra));
    button->setText(text);
}

// Puts new texts on the items already there, matched by position, so texts must have the order in
// which the items were added. The loop ends at the shorter of the two lists, and an item without a
// ComboboxItem widget keeps its text.
void relabel(ComboBoxEx* combo, const QStringList& texts)
{
    QListWidget* list = combo->getPListWidget();
    const QList<QListWidgetItem*> items = combo->getWidgetItemList();
    for (int i = 0; i < items.size() && i < texts.size(); ++i) {
        if (auto* widget = list ? qobject_cast<ComboboxItem*>(list->itemWidget(items.at(i))) : nullptr)
            widget->setText(texts.at(i));
    }
    // Setting the index again is no choice of the user; with the signals blocked nothing connected
    // to the combo reacts to it.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(combo->currentIndex());
}

// The empty combo for the tool bar; the caller adds the items. showEvent sets the same three sizes
// again, so a change of size here has to go through the shared constants.
ComboBoxEx* makeCombo(QWidget* parent)
{
    auto* combo = new ComboBoxEx(parent, QStringLiteral(":/Resource/Image/combBox/combBox_normal.png"),
                                 QStringLiteral(":/Resource/Image/combBox/combBox_down.png"), QString());
    combo->setBorderWidth(0);
    combo->setListViewWidth(ComboListWidth);
    combo->setBgCurrentItemColor(QColor(56, 58, 63, 255));
    combo->setFixedSize(ComboWidth, ComboHeight);
    return combo;
}

} // namespace

// Builds the window in an order the steps depend on: resources, style texts, the three groups of
// widgets, the layout, and then the connections, which need the widgets to exist. The session is
// made in the initialiser list, before anything that may ask it.
SeamAdjustMainWidget::SeamAdjustMainWidget(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
    , m_session(std::make_unique<SeamAdjustSession>())
{
    initSeamWindowResources();
    m_keys.setAccessWord(SeamAccessWord::configured());
    // The session has no window of its own to report in, so a working copy it could not write is
    // announced here, with its reason on a second line.
    connect(m_session.get(), &SeamAdjustSession::workingCopyFailed, this, [this](const QString& why) {
        inform(tr("亮暗线调节数据保存失败。") + QLatin1Char('\n') + why, tr("关闭"));
    });
    // Read before initCenterWidget, which sets this text on the tabs and on the check boxes of the
    // parameter panel.
    seamStyleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/seamadjustment.css"));
    initData();
    initTitleBar();
    // Two sheets for each selection button, one with a hover picture and one without. They are
    // made before initToolBar, which sets them on the buttons.
    selectAllHoverStyle = selectionStyle(QStringLiteral("selectAll"), true);
    selectAllCheckedStyle = selectionStyle(QStringLiteral("selectAll"), false);
    selectColHoverStyle = selectionStyle(QStringLiteral("selectCol"), true);
    selectColCheckedStyle = selectionStyle(QStringLiteral("selectCol"), false);
    selectRowHoverStyle = selectionStyle(QStringLiteral("selectRow"), true);
    selectRowCheckedStyle = selectionStyle(QStringLiteral("selectRow"), false);
    initToolBar();
    initCenterWidget();
    initBottomWidget();

    auto* main = new QVBoxLayout;
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(darkLine(this));
    main->addWidget(toolBarFrame);
    main->addWidget(darkLine(this));
    main->addWidget(centerFrame);
    main->addWidget(darkLine(this));
    setLayout(main);

    initStyle();
    // Makes the window application modal. Qt takes modality into account when a window is shown,
    // so it has to be set before the first show.
    setAttribute(Qt::WA_ShowModal);
    setWindowTitle(tr("亮暗线调节"));
    initConnections();

    setMinimumSize(MinimumWidth, MinimumHeight);
    slot_hideColorTipWidget(true);

    // The keys are loaded into the dialog first; takeShortcutKeys then copies them into m_keys, so
    // the shortcuts work without the dialog ever being opened.
    shortCutKeyDialog = new SeamShortCutKeyDialog(this);
    shortCutKeyDialog->initShortcutKeys();
    takeShortcutKeys();

    processingDialog = new Dialog_Processing(this);
    // The window filters its own events: eventFilter sees a key before keyPressEvent does and can
    // hold it back.
    installEventFilter(this);
    // The test pattern stays on top of everything: the window's questions,
    // split dialog, key dialog and wait box must open above it.
    ModalSeam::keepDialogsOnTop(this);
}

// currentPreviewer is null until a screen is set up, and methods that use it test for that. The
// colour dialog is a child of the window and reports both its buttons and its values to slots
// here.
void SeamAdjustMainWidget::initData()
{
    currentPreviewer = nullptr;
    testScreenDialog = new TestScreenDialog(this);
    connect(testScreenDialog, &TestScreenDialog::signal_buttonClicked, this,
            &SeamAdjustMainWidget::slot_ScreenColorChange);
    connect(testScreenDialog, &TestScreenDialog::signal_valueChange, this, &SeamAdjustMainWidget::slot_valueChange);
}

void SeamAdjustMainWidget::initTitleBar()
{
    // The title buttons go by number: 2 maximises, 3 restores, 4 closes, and 0 is hidden.
    // updateLanguage sets the tips by the same numbers, so the two places must agree.
    TessmateSpace::TitleBar* bar = titleBar();
    bar->setTitleButtonToolTip(4, tr("关闭"));
    bar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    bar->setTitleButtonVisible(0, false);
    setDialogResizable(true);
    bar->setTitleButtonVisible(2, true);
    bar->setTitleButtonIcon(2, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_max_normal@2x.png")));
    bar->setTitleButtonToolTip(2, tr("最大化"));
    bar->setTitleButtonVisible(3, true);
    bar->setTitleButtonIcon(3, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_return_normal@2x.png")));
    bar->setTitleButtonToolTip(3, tr("向下还原"));
    // The dialog's own OK and Cancel are not used; initBottomWidget fills the button row with the
    // window's buttons instead.
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
}

QString SeamAdjustMainWidget::toolButtonStyle(const QString& base, bool checkedState)
{
    const bool twoX = base.startsWith(QLatin1String("btn_"));
    const auto url = [&](const char* state) {
        return twoX ? QStringLiteral("url(':/Resource/Image/Seam/%1_%2@2x.png')").arg(base, QLatin1String(state))
                    : QStringLiteral("url(:/Resource/Image/Seam/%1_%2.png)").arg(base, QLatin1String(state));
    };
    const QString back = QStringLiteral("background:rgb(56,58,63);border-image: ");
    QString style = QStringLiteral("QToolButton{") + back + url("normal") + QStringLiteral(";}QToolButton:hover{")
        + back + url("hover") + QStringLiteral(";}QToolButton:") + (checkedState ? "checked{" : "pressed{") + back
        + url("pressed") + QStringLiteral(";}");
    // The keyboard button gets no disabled rule, so no disable picture is asked for under that
    // name.
    if (base != QLatin1String("btn_keyboard"))
        style += QStringLiteral("QToolButton:disabled{") + back + url("disable") + QStringLiteral(";}");
    return style;
}

// The sheet without hover is meant for the checked button. Among rules of equal weight Qt lets the
// last one win, so with the hover rule a checked button under the pointer would show the hover
// picture. The disabled rule comes last and wins over the others.
QString SeamAdjustMainWidget::selectionStyle(const QString& base, bool hover)
{
    QString style = QStringLiteral("QToolButton{border-image: url(:/Resource/Image/Seam/%1_normal.png);}"
                                   "QToolButton:checked{border-image: url(:/Resource/Image/Seam/%1_pressed.png);}")
                        .arg(base);
    if (hover)
        style += QStringLiteral("QToolButton:hover{border-image: url(:/Resource/Image/Seam/%1_hover.png);}").arg(base);
    style += QStringLiteral("QToolButton:disabled{border-image: url(:/Resource/Image/Seam/%1_disable.png);}").arg(base);
    return style;
}

// toolBarFrame must exist, as it becomes the parent. The object name is what toolButton() searches
// by, so it has to be unique among the window's tool buttons.
QToolButton* SeamAdjustMainWidget::makeToolButton(const QString& objectName, const QString& tip, int width,
                                                  int height)
{
    auto* button = new QToolButton(toolBarFrame);
    button->setObjectName(objectName);
    button->setToolTip(tip);
    button->setFixedSize(width, height);
    // A click leaves the keyboard focus where it was, so the shortcut and direction keys go on
    // working after a button is used.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void SeamAdjustMainWidget::initToolBar()
{
    toolBarFrame = new QFrame(this);
    toolBarFrame->setFixedHeight(40);
    toolBarFrame->setFrameShape(QFrame::NoFrame);
    toolBarFrame->setStyleSheet(QStringLiteral("QFrame{background-color:rgb(56,58,63);}"));

    toolBarSeparator = new QLabel(toolBarFrame);
    toolBarSeparator->setFixedSize(1, 34);
    toolBarSeparator->setStyleSheet(QStringLiteral("QLabel{border-image:url(:/Resource/Image/toolbar/line.png);}"));

    // The three ways of selecting exclude one another, with rows and columns together as the
    // start. The checked button gets the sheet without hover and the other two the one with it; a
    // change of the checked button has to swap the sheets too.
    selectGroup = new MutexButtonEx(toolBarFrame);
    selectGroup->setStyleSheet(QStringLiteral("QFrame{background:rgb(56,58,63);}"));
    selectAllButton = makeToolButton(QStringLiteral("selectAllButton"), tr("行列同时选"), SelectionWidth,
                                     SelectionHeight);
    selectColButton = makeToolButton(QStringLiteral("selectColButton"), tr("列选"), SelectionWidth, SelectionHeight);
    selectRowButton = makeToolButton(QStringLiteral("selectRowButton"), tr("行选"), SelectionWidth, SelectionHeight);
    for (QToolButton* button : {selectAllButton, selectRowButton, selectColButton}) {
        button->setCheckable(true);
        selectGroup->addButton(button);
    }
    selectAllButton->setChecked(true);
    selectAllButton->setStyleSheet(selectAllCheckedStyle);
    selectColButton->setStyleSheet(selectColHoverStyle);
    selectRowButton->setStyleSheet(selectRowHoverStyle);

    sideGroup = new MutexButtonEx(toolBarFrame);
    sideGroup->setStyleSheet(QStringLiteral("QFrame{background:rgb(56,58,63);}"));
    oneSideButton = makeToolButton(QStringLiteral("oneSideButton"), tr("单边选择"), SelectionWidth, SelectionHeight);
    twoSideButton = makeToolButton(QStringLiteral("twoSideButton"), tr("双边选择"), SelectionWidth, SelectionHeight);
    for (QToolButton* button : {oneSideButton, twoSideButton}) {
        button->setCheckable(true);
        sideGroup->addButton(button);
    }
    // Selecting both sides is the start. setChecked emits toggled but not clicked, so the slot for
    // this button would not run even if it were connected already.
    twoSideButton->setChecked(true);

    cabinetModeButton = makeToolButton(QStringLiteral("cabinetModeButton"), tr("箱体模式"), 42, SelectionHeight);
    panelModeButton = makeToolButton(QStringLiteral("panelModeButton"), tr("灯板模式"), 42, SelectionHeight);
    eraseButton = makeToolButton(QStringLiteral("eraseButton"), tr("清除选中状态"), SquareButton, SquareButton);
    brushButton = makeToolButton(QStringLiteral("brushButton"), tr("清除所有边缝效果"), SquareButton, SquareButton);
    eraseSelectedButton = makeToolButton(QStringLiteral("eraseSelectedButton"), tr("清除选中边缝效果"),
                                         SquareButton, SquareButton);
    shortCutKeyButton = makeToolButton(QStringLiteral("shortCutKeyButton"), tr("键盘快捷键"), SquareButton,
                                       SquareButton);
    hideButton = makeToolButton(QStringLiteral("hideButton"), tr("隐藏/显示选择区"), SquareButton, SquareButton);
    // Checkable, because the same button hides and shows the selection area. It starts out hidden,
    // although it keeps its place in the row below.
    hideButton->setCheckable(true);
    hideButton->hide();
    showSeamDataScreenButton = makeToolButton(QStringLiteral("showSeamDataScreenButton"), tr("显示打屏窗口"),
                                              SquareButton, SquareButton);
    screenNumberButton = makeToolButton(QStringLiteral("screenNumberButton"), tr("显示编号"), SquareButton,
                                        SquareButton);
    dashLineButton = makeToolButton(QStringLiteral("dashLineButton"), tr("选中显示虚线框"), SquareButton,
                                    SquareButton);
    testScreenButton = makeToolButton(QStringLiteral("testScreenButton"), tr("屏显颜色"), SquareButton, SquareButton);
    connect(testScreenButton, &QToolButton::clicked, this, &SeamAdjustMainWidget::slot_testScreenBtnClicked);

    correctionTypeCombo = makeCombo(toolBarFrame);
    correctionTypeCombo->setToolTip(tr("校正类型"));
    // The position in the list is the correction type's index, and relabel in updateLanguage goes
    // by the same order: off, chroma, brightness. A new item has to be added in both places.
    correctionTypeCombo->addImageItem(QStringLiteral(":/Resource/Image/Seam/btn_correctEnable.png"), tr("关闭校正"));
    correctionTypeCombo->addImageItem(QStringLiteral(":/Resource/Image/Seam/btn_chromaCorrect.png"), tr("色度校正"));
    correctionTypeCombo->addImageItem(QStringLiteral(":/Resource/Image/Seam/btn_brightness.png"), tr("亮度校正"));
    correctionTypeCombo->setCurrentIndex(0);
    screenPositionCombo = makeCombo(toolBarFrame);
    screenPositionCombo->setToolTip(tr("屏显位置"));
    // The same holds here: main display is index 0 and extended display index 1, and keyPressEvent
    // sets the index that nextScreenPosition returns.
    screenPositionCombo->addImageItem(QStringLiteral(":/Resource/Image/Seam/1.png"), tr("主显示"));
    screenPositionCombo->addImageItem(QStringLiteral(":/Resource/Image/Seam/1&2.png"), tr("扩展显示"));
    screenPositionCombo->setCurrentIndex(0);

    // Only after the buttons exist, since it sets a sheet on each of them directly.
    initToolButtonStyle();

    auto* row = new QHBoxLayout(toolBarFrame);
    row->setSpacing(15);
    row->setContentsMargins(15, 0, 15, 0);
    row->addWidget(panelModeButton);
    row->addWidget(cabinetModeButton);
    row->addWidget(selectGroup);
    row->addWidget(sideGroup);
    row->addWidget(eraseButton);
    row->addWidget(brushButton);
    row->addWidget(eraseSelectedButton);
    row->addWidget(toolBarSeparator);
    row->addWidget(shortCutKeyButton);
    // The stretch parts the row: modes, selection, erasing and shortcut keys stand to the left,
    // display controls to the right.
    row->addStretch();
    row->addWidget(hideButton);
    row->addWidget(showSeamDataScreenButton);
    row->addWidget(dashLineButton);
    row->addWidget(screenNumberButton);
    row->addWidget(correctionTypeCombo);
    row->addWidget(testScreenButton);
    row->addWidget(screenPositionCombo);
}

void SeamAdjustMainWidget::initToolButtonStyle()
{
    eraseButton->setStyleSheet(toolButtonStyle(QStringLiteral("eraser")));
    brushButton->setStyleSheet(toolButtonStyle(QStringLiteral("clean")));
    eraseSelectedButton->setStyleSheet(toolButtonStyle(QStringLiteral("btn_eraseSelected")));
    shortCutKeyButton->setStyleSheet(toolButtonStyle(QStringLiteral("btn_keyboard")));
    hideButton->setStyleSheet(toolButtonStyle(QStringLiteral("seam_widget")));
    // Starts with the picture for a test output that is shown; setShowButtonStyle is the place to
    // change it later.
    setShowButtonStyle(true);
    dashLineButton->setStyleSheet(toolButtonStyle(QStringLiteral("dashed")));
    screenNumberButton->setStyleSheet(toolButtonStyle(QStringLiteral("Mapping")));
    testScreenButton->setStyleSheet(toolButtonStyle(QStringLiteral("btn_imagequality")));
    // The cabinet-mode button carries the panel pictures and the other way round.
    cabinetModeButton->setStyleSheet(toolButtonStyle(QStringLiteral("PanelSelect")));
    panelModeButton->setStyleSheet(toolButtonStyle(QStringLiteral("CabinetSelect")));
    oneSideButton->setStyleSheet(toolButtonStyle(QStringLiteral("btn_oneSide"), true));
    twoSideButton->setStyleSheet(toolButtonStyle(QStringLiteral("btn_twoSide"), true));
}

// Swaps the whole sheet between the show and hide pictures. It only changes the look and neither
// opens nor closes the test output.
void SeamAdjustMainWidget::setShowButtonStyle(bool shown)
{
    showSeamDataScreenButton->setStyleSheet(toolButtonStyle(shown ? QStringLiteral("show") : QStringLiteral("hide")));
}

// Two columns: the screen tabs above the parameter panel on the left, the detail frame above the
// legend on the right. centerFrame is made first, because initParamWidget and initColorTipWidget
// use it as the parent.
void SeamAdjustMainWidget::initCenterWidget()
{
    centerFrame = new QFrame(this);
    centerFrame->setObjectName(QStringLiteral("CenterFrame"));
    centerFrame->setStyleSheet(QStringLiteral("#CenterFrame{background:rgb(36,36,43);}"));
    screenTabWidget = new TableWidgetEx(centerFrame, PlainTabs, QString());
    screenTabWidget->setObjectName(QStringLiteral("NormalTypeTabWidget"));
    screenTabWidget->setStyleSheet(seamStyleSheet);
    initParamWidget();
    tabBottomLine = new QLabel(centerFrame);
    tabBottomLine->setFixedHeight(2);
    tabBottomLine->setStyleSheet(QLatin1String(LineStyle));

    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(screenTabWidget);
    left->addWidget(tabBottomLine);
    left->addWidget(paramPanel);

    seamDetailFrame = new SeamDetailFrame(centerFrame);
    // Grows in height only; the horizontal policy is kept as the frame set it.
    seamDetailFrame->setSizePolicy(seamDetailFrame->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    connect(seamDetailFrame, &SeamDetailFrame::signal_hideColorTipWidget, this,
            &SeamAdjustMainWidget::slot_hideColorTipWidget);
    // The detail frame and the line under it start hidden together, which leaves the legend alone
    // in the right column.
    seamDetailFrame->hide();
    initColorTipWidget();
    detailBottomLine = new QLabel(centerFrame);
    detailBottomLine->setFixedHeight(2);
    detailBottomLine->setStyleSheet(QLatin1String(LineStyle));
    detailBottomLine->hide();

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(seamDetailFrame);
    right->addWidget(detailBottomLine);
    right->addWidget(colorTipWidget);

    auto* centre = new QHBoxLayout(centerFrame);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->setSpacing(0);
    centre->addLayout(left);
    centre->addLayout(right);
}

// Builds the row under the screen tabs: gamma, step size, slider and spin box. The slider holds
// whole thousandths and the spin box the factor itself, so their ranges, values and steps must be
// changed together.
void SeamAdjustMainWidget::initParamWidget()
{
    paramPanel = new QWidget(centerFrame);
    paramPanel->setFixedHeight(PanelHeight);
    paramPanel->setStyleSheet(QStringLiteral("QWidget{background:rgb(56,58,63);}"));

    gammaCheck = new CheckBoxEx(paramPanel);
    gammaCheck->setStyleSheet(seamStyleSheet);
    setCaption(gammaCheck, tr("启用Gamma"), 0, 40);
    auto* separator = new QLabel(paramPanel);
    separator->setFixedSize(1, 34);
    separator->setStyleSheet(QStringLiteral("QLabel{border-image:url(:/Resource/Image/toolbar/line.png);}"));
    precisionLabel = new QLabel(tr("精度选择"), paramPanel);
    precisionLabel->setStyleSheet(QLatin1String("color:rgb(230,230,230);font: SimSun Arial;"));

    // Makes one step-size button. The caption is plain text, not translated, and the object name
    // lets toolButton() find it.
    const auto stepButton = [this](const char* name, const char* text, const char* base) {
        auto* button = new QToolButton(paramPanel);
        button->setObjectName(QLatin1String(name));
        button->setText(QLatin1String(text));
        button->setFixedSize(41, 22);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(stepStyle(base));
        return button;
    };
    stepFstButton = stepButton("stepFstButton", "0.005", "btn_0.01");
    stepSecButton = stepButton("stepSecButton", "0.001", "btn_0.005");
    stepThirButton = stepButton("stepThirButton", "0.01", "btn_0.02");
    stepFourButton = stepButton("stepFourButton", "0.002", "btn_0.01");
    stepGroup = new MutexButtonEx(paramPanel);
    stepGroup->setButtonWidth(41);
    stepGroup->setButtonHeight(22);
    stepGroup->setStyleSheet(QStringLiteral("QFrame{background:rgb(56,58,63);}"));
    // Added by rising step: 0.001, 0.002, 0.005, 0.01. The member names do not follow that order:
    // stepFstButton is 0.005 and stepThirButton 0.01.
    for (QToolButton* button : {stepSecButton, stepFourButton, stepFstButton, stepThirButton})
        stepGroup->addButton(button);
    // None is checked until the screens are set up.
    stepGroup->buttonGroup()->setExclusive(false);
    // The checked button of an exclusive group cannot be unchecked, setChecked(false) has no
    // effect on it. The group is therefore made non-exclusive for this loop and exclusive again
    // after it.
    for (QAbstractButton* button : stepGroup->buttonGroup()->buttons())
        button->setChecked(false);
    stepGroup->buttonGroup()->setExclusive(true);

    paramTitleLabel = new QLabel(tr("选中区域参数调节"), paramPanel);
    paramTitleLabel->setStyleSheet(QLatin1String(LabelStyle));
    // At the smallest width with the legend shown the row is tight: the
    // caption wraps rather than pushing the slider under the spin box. It
    // fills its cell, text to the right, so it wraps only when short of room.
    paramTitleLabel->setWordWrap(true);
    paramTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    adjustSlider = new SeamSlider(paramPanel, Qt::Horizontal);
    adjustSlider->setFixedWidth(240);
    // Thousandths of the factor: 300 to 1200 stands for 0.3 to 1.2, 1000 for 1.0, and a step of 10
    // for 0.01. QSlider knows only integers, hence the scale.
    adjustSlider->setRange(300, 1200);
    adjustSlider->setValue(1000);
    adjustSlider->setSingleStep(10);
    adjustSpinBox = new SeamSpinBox(paramPanel);
    adjustSpinBox->setFixedSize(60, 20);
    adjustSpinBox->setRange(0.3, 1.2);
    // Three decimals are needed for the steps of 0.001 and 0.002. QDoubleSpinBox rounds to its
    // decimals, so with two of them such a step would be lost.
    adjustSpinBox->setDecimals(3);
    adjustSpinBox->setValue(1.0);
    adjustSpinBox->setSingleStep(0.01);
    // While a number is being typed no valueChanged is emitted. The slot gets the finished value,
    // on Enter or when the box loses the focus, and not each digit on the way.
    adjustSpinBox->setKeyboardTracking(false);
    adjustSpinBox->setStyleColor3(QColor(210, 210, 210, 255));
    realTimeSendCheck = new CheckBoxEx(paramPanel);
    realTimeSendCheck->setStyleSheet(seamStyleSheet);
    setCaption(realTimeSendCheck, tr("实时发送"), 0, 40);
    // Hidden but still in use: confirmClose hands its state to the session when the window closes.
    realTimeSendCheck->hide();
    minValueLabel = new QLabel(QStringLiteral("0.3"), paramPanel);
    minValueLabel->setFixedWidth(50);
    minValueLabel->setAlignment(Qt::AlignLeft);
    minValueLabel->setStyleSheet(QLatin1String(LabelStyle));
    // The text is a link, so a click on it emits linkActivated, which is connected to
    // slot_AutoMoveSliderToMid.
    midValueLabel = new QLabel(
        QStringLiteral("<a style='color:rgb(230,230,230);' href=\"Slide Center\">1.000</a>"), paramPanel);
    // Centred under the 240-pixel slider, clear of the end labels (50 and 45).
    midValueLabel->setFixedWidth(140);
    midValueLabel->setAlignment(Qt::AlignRight);
    midValueLabel->setStyleSheet(QLatin1String(LabelStyle));
    maxValueLabel = new QLabel(QStringLiteral("1.200"), paramPanel);
    maxValueLabel->setFixedWidth(45);
    maxValueLabel->setAlignment(Qt::AlignRight);
    maxValueLabel->setStyleSheet(QLatin1String(LabelStyle));

    // Both controls pass on the key events they report, so direction keys reach the zone view even
    // while the slider or the spin box has the focus.
    connect(adjustSlider, &SeamSlider::signal_setViewSceneFocus, this, &SeamAdjustMainWidget::slot_setViewSceneFocus);
    connect(adjustSpinBox, &SeamSpinBox::signal_setViewSceneFocus, this,
            &SeamAdjustMainWidget::slot_setViewSceneFocus);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(15);
    grid->addWidget(gammaCheck, 0, 0, Qt::AlignRight);
    grid->addWidget(separator, 0, 1, Qt::AlignRight);
    grid->addWidget(precisionLabel, 0, 2, Qt::AlignRight);
    grid->addWidget(stepGroup, 0, 3, Qt::AlignVCenter);
    grid->addWidget(paramTitleLabel, 0, 4);
    // Column 4, the caption, takes up the spare width. The slider's column keeps at least the
    // slider's 240 pixels.
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(5, 240);
    grid->addWidget(adjustSlider, 0, 5, Qt::AlignVCenter);
    grid->addWidget(adjustSpinBox, 0, 6, Qt::AlignVCenter);
    grid->addWidget(realTimeSendCheck, 0, 7, Qt::AlignVCenter);
    // The three labels share one cell and are kept apart by alignment. In 240 pixels the left one
    // covers 0 to 50, the middle one 50 to 190 and the right one 195 to 240, so no label can be
    // made much wider without overlapping.
    grid->addWidget(minValueLabel, 1, 5, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(midValueLabel, 1, 5, Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(maxValueLabel, 1, 5, Qt::AlignRight | Qt::AlignTop);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(grid);
    auto* column = new QVBoxLayout(paramPanel);
    column->setContentsMargins(9, 0, 0, 0);
    column->addStretch(1);
    column->addLayout(row, 2);
    column->addStretch(1);
}

// The legend: four colour swatches, each followed by its caption, in two rows. The captions are
// members so that updateLanguage can change them. The size is fixed, so longer captions have to
// fit into 270 pixels.
void SeamAdjustMainWidget::initColorTipWidget()
{
    colorTipWidget = new QFrame(centerFrame);
    colorTipWidget->setFixedSize(LegendWidth, PanelHeight);
    colorTipWidget->setStyleSheet(QStringLiteral("QWidget{background:rgb(56,58,63);}"));
    // Each swatch is an empty label whose own sheet overrides the background that the legend's
    // frame sets for the widgets inside it.
    const auto swatch = [this](const char* colour) {
        auto* label = new QLabel(colorTipWidget);
        label->setFixedWidth(20);
        label->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(colour)));
        return label;
    };
    const auto text = [this](const QString& caption) {
        auto* label = new QLabel(caption, colorTipWidget);
        label->setStyleSheet(QLatin1String(LegendTextStyle));
        return label;
    };
    unprocessedTipLabel = text(tr("未处理"));
    selectedTipLabel = text(tr("已选中"));
    adjustedTipLabel = text(tr("已调值"));
    adjustedSelectedTipLabel = text(tr("调值并选中"));
    auto* first = new QHBoxLayout;
    first->addWidget(swatch("rgb(197,197,197)"));
    first->addWidget(unprocessedTipLabel);
    first->addWidget(swatch("rgb(109,159,228)"));
    first->addWidget(selectedTipLabel);
    first->addStretch(10);
    auto* second = new QHBoxLayout;
    second->addWidget(swatch("rgb(86,208,103)"));
    second->addWidget(adjustedTipLabel);
    second->addWidget(swatch("rgb(41,141,93)"));
    second->addWidget(adjustedSelectedTipLabel);
    second->addStretch(10);
    auto* rows = new QVBoxLayout;
    rows->addStretch(10);
    rows->addLayout(first);
    rows->addLayout(second);
    rows->addStretch(10);
    colorTipLine = new QLabel(colorTipWidget);
    colorTipLine->setFixedWidth(2);
    colorTipLine->setStyleSheet(QLatin1String(LineStyle));
    auto* layout = new QHBoxLayout(colorTipWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(colorTipLine);
    layout->addLayout(rows);
}

void SeamAdjustMainWidget::initBottomWidget()
{
    QHBoxLayout* row = buttonLayout();
    // takeAt hands over the layout item, which the caller must delete. Deleting an item that wraps
    // a widget leaves the widget alive: it stays a child of the dialog and is merely no longer
    // laid out.
    while (row->count() > 0)
        delete row->takeAt(0);
    // The object name is taken up by the look, which several buttons share. The button's own name
    // therefore goes into the seamButton property, where bottomButton() searches for it.
    const auto make = [this](const char* name, const QString& text, const char* look) {
        auto* button = new PushButtonEx(this);
        button->setObjectName(QLatin1String(look));
        button->setProperty("seamButton", QLatin1String(name));
        button->setFixedHeight(30);
        setCaption(button, text, 80, 20);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    solidToFactoryButton = make("solidToFactoryButton", tr("固化至工厂区"), "NoActivedPushButton");
    recoverToFactoryButton = make("recoverToFactoryButton", tr("加载工厂区"), "NoActivedPushButton");
    recoverToUserButton = make("recoverToUserButton", tr("加载用户区"), "NoActivedPushButton");
    closeAdjustButton = make("closeAdjustButton", tr("关闭调节"), "NoActivedPushButton");
    closeAdjustButton->hide();
    sendButton = make("sendButton", tr("发送"), "ActivedPushButton");
    solidButton = make("solidButton", tr("固化"), "NoActivedPushButton");
    solidToUserButton = make("solidToUserButton", tr("固化至用户区"), "NoActivedPushButton");
    saveButton = make("saveButton", tr("保存"), "NoActivedPushButton");
    // A plain QPushButton without the seamButton property, so bottomButton() does not find it;
    // leaveAdminButton() returns it instead.
    hideQorvyButton = new QPushButton(this);
    hideQorvyButton->setObjectName(QStringLiteral("hideQorvyButton"));
    hideQorvyButton->setFixedSize(6, 8);
    hideQorvyButton->setFocusPolicy(Qt::NoFocus);
    hideQorvyButton->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(':/Resource/Image/Seam/btn_hide_normal@2x.png');}"
        "QPushButton:hover{border-image: url(':/Resource/Image/Seam/btn_hide_hover@2x.png');}"
        "QPushButton:pressed{border-image: url(':/Resource/Image/Seam/btn_hide_pressed@2x.png');}"
        "QPushButton:disabled{border-image: url(':/Resource/Image/Seam/btn_hide_disable@2x.png');}"));

    row->addWidget(hideQorvyButton);
    row->addWidget(recoverToFactoryButton);
    row->addWidget(recoverToUserButton);
    row->addWidget(closeAdjustButton);
    // Loading and leaving the administrator mode stand to the left of the stretch, sending,
    // solidifying and saving to the right. Hidden buttons take no room, so the row closes up
    // outside the administrator mode.
    row->addStretch(0);
    row->addWidget(sendButton);
    row->addWidget(solidToFactoryButton);
    row->addWidget(solidToUserButton);
    row->addWidget(solidButton);
    row->addWidget(saveButton);
    row->setSpacing(10);
    row->setContentsMargins(20, 11, 20, 11);
    if (QWidget* bar = row->parentWidget())
        bar->setStyleSheet(QStringLiteral("background:rgb(56,58,63);"));
    // The window starts in the normal mode, with solidButton as the one way to solidify.
    // enterAdministratorMode hides that button and shows these, except closeAdjustButton.
    for (QWidget* admin : {static_cast<QWidget*>(hideQorvyButton), static_cast<QWidget*>(recoverToFactoryButton),
                           static_cast<QWidget*>(recoverToUserButton), static_cast<QWidget*>(closeAdjustButton),
                           static_cast<QWidget*>(solidToFactoryButton), static_cast<QWidget*>(solidToUserButton)})
        admin->hide();
}

void SeamAdjustMainWidget::initStyle()
{
    // The selector in the sheet goes by this object name. Thanks to it the background applies to
    // the window alone and is not passed down to its child widgets.
    setObjectName(QStringLiteral("SeamAdjustMainWidget"));
    setStyleSheet(QStringLiteral("#SeamAdjustMainWidget{background:rgb(56,58,63);}"));
}

// Runs after the widgets are built and given their first values, so setting those values reaches
// none of these slots.
void SeamAdjustMainWidget::initConnections()
{
    using W = SeamAdjustMainWidget;
    // clicked comes from a real click or from click(), not from setChecked. Code that checks one
    // of these buttons itself must call the slot too if it wants the effect.
    connect(selectAllButton, &QToolButton::clicked, this, &W::slot_SelectAll);
    connect(selectColButton, &QToolButton::clicked, this, &W::slot_SelectCol);
    connect(selectRowButton, &QToolButton::clicked, this, &W::slot_SelectRow);
    connect(oneSideButton, &QToolButton::clicked, this, &W::slot_SelectOneSideClicked);
    connect(twoSideButton, &QToolButton::clicked, this, &W::slot_SelectTwoSideClicked);
    connect(cabinetModeButton, &QToolButton::clicked, this, &W::slot_SelectCabinet);
    connect(panelModeButton, &QToolButton::clicked, this, &W::slot_SelectPanel);
    connect(eraseButton, &QToolButton::clicked, this, &W::slot_Erase);
    connect(brushButton, &QToolButton::clicked, this, &W::slot_Brush);
    connect(eraseSelectedButton, &QToolButton::clicked, this, &W::slot_eraseSelectSeamEffect);
    connect(hideButton, &QToolButton::clicked, this, &W::slot_Hide);
    connect(shortCutKeyButton, &QToolButton::clicked, this, &W::slot_ShortCutKey);
    connect(dashLineButton, &QToolButton::clicked, this, &W::slot_DashLine);
    connect(screenNumberButton, &QToolButton::clicked, this, &W::slot_ScreenNumberShow);
    connect(correctionTypeCombo, &ComboBoxEx::signal_clickedItem, this, &W::slot_CorrectionTypeChange);
    connect(screenPositionCombo, &ComboBoxEx::signal_clickedItem, this, &W::slot_ScreenPositionChange);
    connect(showSeamDataScreenButton, &QToolButton::clicked, this, &W::slot_ShowSeamDataScreenWidget);
    // Unlike clicked, stateChanged is also emitted when code changes the check box. To set either
    // box without running its slot, its signals must be blocked.
    connect(gammaCheck, &QCheckBox::stateChanged, this, &W::slot_GammaCheckedChange);
    connect(realTimeSendCheck, &QCheckBox::stateChanged, this, &W::slot_CheckModeChange);
    connect(sendButton, &QPushButton::clicked, this, &W::slot_Send);
    connect(solidButton, &QPushButton::clicked, this, &W::slot_Solid);
    connect(solidToUserButton, &QPushButton::clicked, this, &W::slot_SolidToUser);
    connect(saveButton, &QPushButton::clicked, this, &W::slot_Save);
    connect(solidToFactoryButton, &QPushButton::clicked, this, &W::slot_SolidToFactory);
    connect(recoverToFactoryButton, &QPushButton::clicked, this, &W::slot_RecoverToFactory);
    connect(recoverToUserButton, &QPushButton::clicked, this, &W::slot_RecoverToUser);
    connect(closeAdjustButton, &QPushButton::clicked, this, &W::slot_CloseAdjust);
    connect(hideQorvyButton, &QPushButton::clicked, this, &W::slot_HideQorvy);
    connect(adjustSlider, &SeamSlider::sliderMouseRealse, this, &W::slot_AdjustSliderMouseRelease);
    connect(adjustSlider, &QSlider::valueChanged, this, &W::slot_AdjustSliderValueChange);
    // QDoubleSpinBox has more than one valueChanged signal in Qt 5, so the overload with the
    // number has to be named.
    connect(adjustSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &W::slot_AdjustSpinValueChange);
    // Entering the value already shown emits no valueChanged. This signal leads to the same slot,
    // so committing an unchanged number is handled like a new one.
    connect(adjustSpinBox, &SeamSpinBox::signal_sameValueCommitted, this, &W::slot_AdjustSpinValueChange);
    connect(midValueLabel, &QLabel::linkActivated, this, &W::slot_AutoMoveSliderToMid);
    connect(stepFstButton, &QToolButton::clicked, this, &W::slot_stepFstClicked);
    connect(stepSecButton, &QToolButton::clicked, this, &W::slot_stepSecClicked);
    connect(stepThirButton, &QToolButton::clicked, this, &W::slot_stepThirClicked);
    connect(stepFourButton, &QToolButton::clicked, this, &W::slot_stepFourClicked);
}

QToolButton* SeamAdjustMainWidget::toolButton(const QString& objectName) const
{
    // Searches the children at all depths and returns null for an unknown name, so the step-size
    // buttons are found as well as those of the tool bar.
    return findChild<QToolButton*>(objectName);
}

PushButtonEx* SeamAdjustMainWidget::bottomButton(const QString& objectName) const
{
    // Compares the property set in initBottomWidget, not the object name. Buttons without the
    // property give an empty string.
    for (PushButtonEx* button : findChildren<PushButtonEx*>())
        if (button->property("seamButton").toString() == objectName)
            return button;
    return nullptr;
}

QPushButton* SeamAdjustMainWidget::leaveAdminButton() const
{
    return hideQorvyButton;
}

bool SeamAdjustMainWidget::isAdministratorMode() const
{
    // The buttons themselves are the record of the mode; there is no separate flag. isHidden tells
    // whether this button was hidden itself, so the answer is also right while the whole window is
    // not visible.
    return !solidToUserButton->isHidden();
}

// Runs at each show, after the dialog's own handling, and gives both combos the sizes from
// makeCombo again.
void SeamAdjustMainWidget::showEvent(QShowEvent* event)
{
    TessmateSpace::EdgelessDialog::showEvent(event);
    for (ComboBoxEx* combo : {correctionTypeCombo, screenPositionCombo}) {
        combo->setListViewWidth(ComboListWidth);
        combo->setFixedWidth(ComboWidth);
        combo->setFixedHeight(ComboHeight);
    }
    keepClearOfTestOutput();
}

// Does nothing unless both the window and the test output are visible, so it can be called at any
// time, also before a screen is set up. The output's frame is included in the area to keep clear
// of.
void SeamAdjustMainWidget::keepClearOfTestOutput()
{
    const QWidget* output = currentPreviewer ? currentPreviewer->getSeamDataWidget() : nullptr;
    if (isVisible() && output && output->isVisible())
        ScreenFit::keepClear(this, output->frameGeometry());
}

bool SeamAdjustMainWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Escape never closes the window.
    if (watched == this && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        return true;
    // Everything else goes on to its normal handling. Returning true above ends the Escape press
    // before keyPressEvent; its release still passes, as only presses are tested.
    return false;
}

// Accepts the press without calling EdgelessDialog, so the base class does nothing with it and it
// does not go on to a parent.
void SeamAdjustMainWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

// The base class is not called here either, so its own reaction to a move does not take place.
void SeamAdjustMainWidget::moveEvent(QMoveEvent* event)
{
    event->accept();
}

void SeamAdjustMainWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Calls QWidget directly and so passes over EdgelessDialog's handler; mouseReleaseEvent does
    // the same.
    QWidget::mouseMoveEvent(event);
}

void SeamAdjustMainWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
}

// Sets again the texts that the init methods set once. A text added there needs its line here too,
// or it stays in the old language after a switch.
void SeamAdjustMainWidget::updateLanguage()
{
    setWindowTitle(tr("亮暗线调节"));
    testScreenButton->setToolTip(tr("屏显颜色"));
    correctionTypeCombo->setToolTip(tr("校正类型"));
    relabel(correctionTypeCombo, {tr("关闭校正"), tr("色度校正"), tr("亮度校正")});
    screenPositionCombo->setToolTip(tr("屏显位置"));
    relabel(screenPositionCombo, {tr("主显示"), tr("扩展显示")});
    paramTitleLabel->setText(tr("选中区域参数调节"));
    // The captions go through setCaption again with the minimum and extra used when the button was
    // made, so the width follows the translated text.
    setCaption(gammaCheck, tr("启用Gamma"), 0, 40);
    setCaption(realTimeSendCheck, tr("实时发送"), 0, 40);
    setCaption(sendButton, tr("发送"), 80, 20);
    setCaption(solidButton, tr("固化"), 80, 20);
    setCaption(solidToUserButton, tr("固化至用户区"), 80, 20);
    setCaption(saveButton, tr("保存"), 80, 20);
    setCaption(solidToFactoryButton, tr("固化至工厂区"), 80, 20);
    setCaption(recoverToFactoryButton, tr("加载工厂区"), 80, 20);
    setCaption(recoverToUserButton, tr("加载用户区"), 80, 20);
    setCaption(closeAdjustButton, tr("关闭调节"), 80, 20);
    eraseButton->setToolTip(tr("清除选中状态"));
    brushButton->setToolTip(tr("清除所有边缝效果"));
    hideButton->setToolTip(tr("隐藏/显示选择区"));
    shortCutKeyButton->setToolTip(tr("键盘快捷键"));
    showSeamDataScreenButton->setToolTip(tr("显示打屏窗口"));
    screenNumberButton->setToolTip(tr("显示编号"));
    dashLineButton->setToolTip(tr("选中显示虚线框"));
    cabinetModeButton->setToolTip(tr("箱体模式"));
    panelModeButton->setToolTip(tr("灯板模式"));
    selectAllButton->setToolTip(tr("行列同时选"));
    selectRowButton->setToolTip(tr("行选"));
    selectColButton->setToolTip(tr("列选"));
    oneSideButton->setToolTip(tr("单边选择"));
    twoSideButton->setToolTip(tr("双边选择"));
    unprocessedTipLabel->setText(tr("未处理"));
    selectedTipLabel->setText(tr("已选中"));
    adjustedTipLabel->setText(tr("已调值"));
    adjustedSelectedTipLabel->setText(tr("调值并选中"));
    // Also re-applied here: the precision caption, the erase-selected tip
    // and the title buttons' tips (all texts follow the language).
    precisionLabel->setText(tr("精度选择"));
    eraseSelectedButton->setToolTip(tr("清除选中边缝效果"));
    titleBar()->setTitleButtonToolTip(4, tr("关闭"));
    titleBar()->setTitleButtonToolTip(2, tr("最大化"));
    titleBar()->setTitleButtonToolTip(3, tr("向下还原"));
    // The dialogs and the detail frame are tested for null before they are told of the change;
    // each renews its own texts.
    if (processingDialog) {
        processingDialog->setTextLabelValue(tr("正在初始化信息。"), false);
        processingDialog->updateLanguage();
    }
    if (seamDetailFrame)
        seamDetailFrame->updateLanguage();
    if (shortCutKeyDialog)
        shortCutKeyDialog->updateLanguage();
    if (testScreenDialog)
        testScreenDialog->updateLanguage();
    // The test outputs carry texts of their own. qAsConst keeps the loop from detaching the shared
    // container.
    for (SeamDataPreviewer* previewer : qAsConst(previewers))
        previewer->updateLanguage();
}
