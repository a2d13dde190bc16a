/*
 * Shows and switches the input sources of the current device's main and second picture, and drives
 * its display mode and its USB playback. slotCurrentDeviceChange binds the parts of a device
 * record, rebuilds the source rows if the device is a new one and refreshes the pictures. A click
 * writes the new value into the shared record first, then queues a request to the device and
 * redraws from the record. For source switches the previous source is remembered, and
 * slot_operationResult puts it back if the device reports a failure. Frames have fixed sizes, so
 * changes of visibility end in updateFixedSize.
 */
#include "BrowseInfoConrtolWidget.h"

#include "CustomMegBox.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "DualDVIInput.h"
#include "DVIInput.h"
#include "InputSourceParam.h"
#include "KRelayPanelSupport.h"
#include "KRelayPanelTables.h"
#include "LabelEx.h"
#include "PipParas.h"
#include "SourceTypeDisplay.h"
#include "UDiskParas.h"
#include "controlParas.h"
#include "inputParas.h"
#include "inputProperty.h"
#include "outputParas.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QReadLocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace krelay {

namespace {

const char kPictureButtonSheet[] =
    "QToolButton{background:rgb(91,94,102);border-radius:5px;padding-left:0px;}QToolButton:Hover{background:rgb(113,"
    "117,128);}QToolButton:Pressed{background:rgb(34,32,38);}QToolButton:Disabled{background:rgb(60,65,70);}";
const QString kSpeedButtonName = QStringLiteral("DifferRadiusNoActivedToolBtn");

LabelEx* titleLabel(QWidget* parent, QSize size)
{
    auto* label = new LabelEx(parent);
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// Reads the flag under the record's own lock, which the locker releases on return. Without a
// record the answer is false, the same as a closed second picture; callers that must tell the two
// apart test the pointer themselves.
bool showPip(PipParas* pip)
{
    if (!pip)
        return false;
    QReadLocker locker(pip->getLock());
    return pip->property("ShowPipParas").toBool();
}

// The status the device reports after a play operation (pause -> 1, play -> 0,
// stop, fast forward and rewind keep their code); previous / next piece
// leave it as it was.
int statusAfterOperation(int operation, int status)
{
    switch (operation) {
    case 0: return 1;
    case 1: return 0;
    case 2:
    case 3:
    case 4: return operation;
    default: return status;
    }
}

} // namespace

BrowseInfoConrtolWidget::BrowseInfoConrtolWidget(QWidget* parent)
    : QFrame(parent)
{
    m_strGlobalStyle = KRelayPanelSupport::globalStyle();
    setObjectName(QStringLiteral("BrowseInfoConrtolWidget"));
    // The global rules once, here, for the speed buttons (by their name):
    // no sheet lies between, a copy on each would be parsed again each.
    // The row titles and the state take the page's light text: the id rule
    // reaches the page alone, not its labels.
    setStyleSheet(
        QStringLiteral("#BrowseInfoConrtolWidget{background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;}"
                       "QLabel{color:rgb(230,230,230);}")
        + m_strGlobalStyle);
    // Polished before its children exist: the widget's own rules, worked out
    // while it was built, would otherwise be dropped at its polish together
    // with the parsed sheet, and the sheet parsed a second time.
    ensurePolished();
    // The icons and the USB sheets have to be set before initLayout, which uses several of them
    // for the buttons' first look. The two source styles further down can wait, because fillRow is
    // their first user and runs when a device is bound.
    m_strPlayingIcon = QStringLiteral(":/resource/image/play/play.png");
    m_strPausedIcon = QStringLiteral(":/resource/image/play/pause.png");
    m_strSingleLoopIcon = QStringLiteral(":/resource/image/play/signalCycle.png");
    m_strListLoopIcon = QStringLiteral(":/resource/image/play/listCycle.png");
    m_strUsbNormal = QStringLiteral(
        "QToolButton{background:rgb(91,94,102);color:rgb(230,230,230);font:SimSun Arial;border-radius:6px;}"
        "QToolButton:hover{background:rgb(113,117,128);color:rgb(230,230,230);font:SimSun Arial;}"
        "QToolButton:pressed{background:rgb(34,32,38);color:rgb(230,230,230);font:SimSun Arial;}");
    m_strUsbSelected = QStringLiteral(
        "QToolButton{background:rgb(34,32,38);color:rgb(230,230,230);border-radius:6px;font:SimSun Arial;}");
    initLayout();
    m_strEnabledSourceStyle = QStringLiteral("color:rgb(230,230,230);font-family:SimSun Arial;");
    m_strDisabledSourceStyle = QStringLiteral(
        "background:rgb(79,79,79);border-radius:5px;color:rgb(112,112,112);font-family:SimSun Arial;");
    // A switch's end: the record then holds what the device read back (or,
    // after a failure, the source it had), and the rows show it.
    connect(DeviceDataAdapterForKrelay::getInstance(), &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply, this,
            &BrowseInfoConrtolWidget::slot_operationResult);
}

BrowseInfoConrtolWidget::~BrowseInfoConrtolWidget()
{
    // Deleting a button also takes it out of its parent frame, so the frame does not delete it a
    // second time. The shown lists hold the same pointers and are emptied without a delete.
    for (QList<SourceTypeDisplay*>* list : {&m_listMainSource, &m_listBackSource}) {
        for (SourceTypeDisplay* button : qAsConst(*list))
            delete button;
        list->clear();
    }
    m_listShownMain.clear();
    m_listShownBack.clear();
}

// The button becomes a child of m_pPlayFrame, so initLayout has to create that frame before the
// first call.
QToolButton* BrowseInfoConrtolWidget::playbackButton(const QString& icon, const QString& tip)
{
    auto* button = new QToolButton(m_pPlayFrame);
    button->setFixedSize(m_playButtonSize);
    button->setObjectName(kSpeedButtonName);
    button->setIcon(QIcon(icon));
    button->setToolTip(tip);
    return button;
}

QSize BrowseInfoConrtolWidget::sourceFrameSize(const QList<SourceTypeDisplay*>& buttons, int titleWidth)
{
    QList<int> widths;
    for (const SourceTypeDisplay* button : buttons)
        widths << button->width();
    return krelaySourceFrameSize(widths, titleWidth);
}

// Creates one row with a button for each entry of the source table, whatever the device supports.
// The buttons are made once and live as long as the panel; fillRow later picks the ones to show
// for a model. Layout parts are kept in members because fillRow takes the row apart and puts it
// together again.
void BrowseInfoConrtolWidget::buildSourceRow(bool main)
{
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    LabelEx* title = titleLabel(frame, main ? m_mainTitleSize : m_backTitleSize);
    title->setText(main ? tr("主画面") : tr("副画面"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* titleBox = new QVBoxLayout;
    titleBox->setSpacing(0);
    titleBox->setContentsMargins(0, 0, 0, 0);
    titleBox->addWidget(title);
    auto* rowBox = new QHBoxLayout;
    rowBox->setSpacing(20);
    rowBox->setContentsMargins(0, 0, 0, 0);
    rowBox->addLayout(titleBox);
    auto* grid = new QGridLayout;
    grid->setSpacing(20);
    grid->setContentsMargins(0, 0, 0, 0);
    QList<SourceTypeDisplay*>& buttons = main ? m_listMainSource : m_listBackSource;
    const QMap<int, QStringList>& table = krelaySourceTable();
    int i = 0;
    for (auto it = table.constBegin(); it != table.constEnd(); ++it, ++i) {
        auto* button = new SourceTypeDisplay(it.value().value(SourceNormal), it.value().value(SourceHover),
                                             it.value().value(SourceName), QSize(60, 40), frame);
        // The source code travels with the button: the click slots read it back from here to know
        // what to switch to.
        button->setUserData(QVariant::fromValue(it.key()));
        connect(button, &SourceTypeDisplay::signal_sourceTypeClicked, this,
                main ? &BrowseInfoConrtolWidget::slot_mainScreenSourceClicked
                     : &BrowseInfoConrtolWidget::slot_backScreenSourceClicked);
        buttons.append(button);
        grid->addWidget(button, i / 16, i % 16);
    }
    const QSize frameSize = sourceFrameSize(buttons, title->width());
    frame->setFixedSize(frameSize.width() - 20, frameSize.height());
    rowBox->addLayout(grid);
    frameLayout->addLayout(rowBox);
    if (main) {
        m_pMainSourceFrame = frame;
        m_pMainTitle = title;
        m_pMainFrameLayout = frameLayout;
        m_pMainTitleBox = titleBox;
        m_pMainRowBox = rowBox;
        m_pMainGrid = grid;
    } else {
        m_pBackSourceFrame = frame;
        m_pBackTitle = title;
        m_pBackFrameLayout = frameLayout;
        m_pBackTitleBox = titleBox;
        m_pBackRowBox = rowBox;
        m_pBackGrid = grid;
    }
}

// Builds the panel from top to bottom: source rows, picture control, playback and the second
// picture's state. The source rows come first because their frames and titles are placed in the
// outer layouts and measured by fitTitles at the end.
void BrowseInfoConrtolWidget::initLayout()
{
    buildSourceRow(true);
    buildSourceRow(false);

    m_pControlTitle = titleLabel(this, m_controlTitleSize);
    m_pControlTitle->setText(tr("画面控制"));
    auto pictureButton = [this](const QString& icon, const QString& tip) {
        auto* button = new QToolButton(this);
        button->setFixedSize(m_controlButtonSize);
        button->setStyleSheet(QString::fromLatin1(kPictureButtonSheet));
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(20, 20));
        button->setToolTip(tip);
        return button;
    };
    m_pBlankBtn = pictureButton(QStringLiteral(":/resource/image/screencontrol/black.png"), tr("画面黑屏"));
    m_pFreezeBtn = pictureButton(QStringLiteral(":/resource/image/screencontrol/block.png"), tr("画面冻结"));
    m_pNormalBtn = pictureButton(QStringLiteral(":/resource/image/screencontrol/normal.png"), tr("正常显示"));
    m_pTestBtn = pictureButton(QStringLiteral(":/resource/image/screencontrol/test.png"), tr("测试画面"));
    connect(m_pBlankBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_blank);
    connect(m_pFreezeBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_lock);
    connect(m_pNormalBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_normal);
    connect(m_pTestBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_testScreen);
    m_pControlRow = new QHBoxLayout;
    m_pControlRow->setSpacing(20);
    m_pControlRow->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : {static_cast<QWidget*>(m_pControlTitle), static_cast<QWidget*>(m_pBlankBtn),
                       static_cast<QWidget*>(m_pFreezeBtn), static_cast<QWidget*>(m_pNormalBtn),
                       static_cast<QWidget*>(m_pTestBtn)})
        m_pControlRow->addWidget(w);
    m_pControlRow->addStretch();

    m_pPlayFrame = new QFrame(this);
    m_pPlayFrame->setFrameShape(QFrame::NoFrame);
    m_pPlayTitle = titleLabel(m_pPlayFrame, m_playTitleSize);
    m_pPlayTitle->setText(tr("播放控制"));
    // The button shows the present state by its icon and the next action by its tooltip. Standing
    // still therefore pairs the paused icon with "播放", and playing pairs the playing icon with
    // "暂停"; the slots and refreshPlayControl keep the same pairs.
    m_pPlayBtn = playbackButton(m_strPausedIcon, tr("播放"));
    m_pStopBtn = playbackButton(QStringLiteral(":/resource/image/play/stop.png"), tr("停止"));
    m_pFastForwardBtn = playbackButton(QStringLiteral(":/resource/image/play/fastForward.png"), tr("快进"));
    m_pRewindBtn = playbackButton(QStringLiteral(":/resource/image/play/rewind.png"), tr("快退"));
    m_pPreviousBtn = playbackButton(QStringLiteral(":/resource/image/play/previous.png"), tr("上一曲"));
    m_pNextBtn = playbackButton(QStringLiteral(":/resource/image/play/next.png"), tr("下一曲"));
    // The tooltip stays empty until a device's loop mode is known.
    m_pLoopBtn = playbackButton(m_strListLoopIcon, QString());
    m_pFrontUsbBtn = new QToolButton(m_pPlayFrame);
    m_pFrontUsbBtn->setFixedSize(m_playButtonSize);
    m_pFrontUsbBtn->setText(tr("前USB"));
    m_pFrontUsbBtn->setStyleSheet(m_strUsbNormal);
    m_pBackUsbBtn = new QToolButton(m_pPlayFrame);
    m_pBackUsbBtn->setFixedSize(m_playButtonSize);
    m_pBackUsbBtn->setText(tr("后USB"));
    m_pBackUsbBtn->setStyleSheet(m_strUsbNormal);
    connect(m_pPlayBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_playStartOrPauseBtnClicked);
    connect(m_pStopBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_playStopBtnClicked);
    connect(m_pFastForwardBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_fastForwardBtnClicked);
    connect(m_pRewindBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_rewindBtnClicked);
    connect(m_pPreviousBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_previousPieceBtnClicked);
    connect(m_pNextBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_nextPieceBtnClicked);
    connect(m_pLoopBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_loopTypeBtnClicked);
    connect(m_pFrontUsbBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_previousUSBBtnClicked);
    connect(m_pBackUsbBtn, &QToolButton::clicked, this, &BrowseInfoConrtolWidget::slot_nextUSBBtnClicked);
    auto* playRow = new QHBoxLayout(m_pPlayFrame);
    playRow->setSpacing(0);
    playRow->setContentsMargins(0, 0, 0, 0);
    playRow->addWidget(m_pPlayTitle);
    const QList<QToolButton*> playButtons{m_pPlayBtn,    m_pStopBtn, m_pFastForwardBtn, m_pRewindBtn, m_pPreviousBtn,
                                          m_pNextBtn,    m_pLoopBtn, m_pFrontUsbBtn};
    // The layout's own spacing is 0 and each gap of 20 is put in by hand, so that the two USB
    // buttons can stand side by side without one.
    for (QToolButton* button : playButtons) {
        playRow->addSpacing(20);
        playRow->addWidget(button);
    }
    playRow->addWidget(m_pBackUsbBtn);
    playRow->addStretch();

    m_pSecondStateLabel = new LabelEx(this);
    m_pSecondStateLabel->setFixedSize(m_stateLabelSize);
    auto* stateColumn = new QVBoxLayout;
    stateColumn->setSpacing(0);
    stateColumn->setContentsMargins(0, 0, 0, 0);
    stateColumn->addWidget(m_pSecondStateLabel);

    m_pBackRow = new QHBoxLayout;
    m_pBackRow->setSpacing(20);
    m_pBackRow->setContentsMargins(0, 0, 0, 0);
    m_pBackRow->addWidget(m_pBackSourceFrame);
    m_pBackRow->addLayout(stateColumn);
    m_pBackRow->addStretch();

    auto* main = new QVBoxLayout(this);
    main->setSpacing(20);
    main->setContentsMargins(25, 20, 0, 0);
    main->addWidget(m_pMainSourceFrame);
    main->addLayout(m_pBackRow);
    main->addLayout(m_pControlRow);
    main->addWidget(m_pPlayFrame);
    main->addStretch();

    // Playback appears when refreshSourceState finds the USB source in use on an online device.
    // Until then the frame is hidden and has no size.
    m_pPlayFrame->hide();
    m_pPlayFrame->setFixedSize(0, 0);
    // Titles first: the state label's width, which fitTitles may enlarge, is part of the width
    // that updateFixedSize works out.
    fitTitles();
    updateFixedSize();
}

// The titles at least the design's width, wider for a longer caption; the
// two source rows' titles alike, so that their buttons stand in columns.
void BrowseInfoConrtolWidget::fitTitles()
{
    // Width of the widest of the given texts in the label's font, with 6 pixels of room. Passing
    // every text a label can show keeps its width steady when the text changes.
    const auto need = [](const LabelEx* label, const QStringList& texts) {
        int width = 0;
        for (const QString& text : texts)
            width = qMax(width, label->fontMetrics().horizontalAdvance(text) + 6);
        return width;
    };
    const int rows = qMax(m_mainTitleSize.width(), need(m_pMainTitle, {tr("主画面"), tr("副画面")}));
    m_pMainTitle->setFixedWidth(rows);
    m_pBackTitle->setFixedWidth(rows);
    m_pControlTitle->setFixedWidth(qMax(m_controlTitleSize.width(), need(m_pControlTitle, {tr("画面控制")})));
    m_pPlayTitle->setFixedWidth(qMax(m_playTitleSize.width(), need(m_pPlayTitle, {tr("播放控制")})));
    m_pSecondStateLabel->setFixedWidth(
        qMax(m_stateLabelSize.width(), need(m_pSecondStateLabel, {tr("副画面已开启"), tr("副画面已关闭")})));
    // A row that is hidden or has no shown buttons is passed over, so that a frame collapsed to 0
    // x 0 keeps that size. The others are measured again because their title may have grown.
    if (!m_pMainSourceFrame->isHidden() && !m_listShownMain.isEmpty())
        m_pMainSourceFrame->setFixedSize(sourceFrameSize(m_listShownMain, m_pMainTitle->width()));
    if (!m_pBackSourceFrame->isHidden() && !m_listShownBack.isEmpty())
        m_pBackSourceFrame->setFixedSize(sourceFrameSize(m_listShownBack, m_pBackTitle->width()));
}

// Sums the parts' fixed sizes into the panel's own fixed size. It has to run after each change of
// a row's size or visibility, as the panel does not follow its layout by itself.
void BrowseInfoConrtolWidget::updateFixedSize()
{
    // A fixed size is also the maximum size, so it can be read here without waiting for the
    // layout. The bound caps a frame without a fixed size, whose maximum would be Qt's very large
    // default; a hidden frame counts as nothing.
    auto shown = [](QWidget* w) { return w->isHidden() ? QSize(0, 0) : w->maximumSize().boundedTo(QSize(100000, 100000)); };
    const QSize mainFrame = shown(m_pMainSourceFrame);
    const QSize backFrame = shown(m_pBackSourceFrame);
    const QSize playFrame = shown(m_pPlayFrame);
    // The state label stands beside the second row, so its width is added to the widest of the
    // control, main, playback and second rows.
    const int width = m_pSecondStateLabel->width()
        + qMax(qMax(5 * m_pBlankBtn->width() + 80, mainFrame.width()), qMax(playFrame.width(), backFrame.width())) + 45;
    const int height = m_pBlankBtn->height() + mainFrame.height() + backFrame.height() + playFrame.height() + 100;
    setFixedSize(width, height);
}

// ---- language and online flag ------------------------------------------------------

void BrowseInfoConrtolWidget::updateLanguage()
{
    m_pMainTitle->setText(tr("主画面"));
    m_pBackTitle->setText(tr("副画面"));
    m_pBlankBtn->setToolTip(tr("画面黑屏"));
    m_pFreezeBtn->setToolTip(tr("画面冻结"));
    m_pNormalBtn->setToolTip(tr("正常显示"));
    m_pControlTitle->setText(tr("画面控制"));
    m_pTestBtn->setToolTip(tr("测试画面"));
    m_pPlayTitle->setText(tr("播放控制"));
    m_pPreviousBtn->setToolTip(tr("上一曲"));
    m_pNextBtn->setToolTip(tr("下一曲"));
    m_pFrontUsbBtn->setText(tr("前USB"));
    m_pBackUsbBtn->setText(tr("后USB"));
    m_pStopBtn->setToolTip(tr("停止"));
    // The speed tooltips keep their "X<speed>" part; so do the
    // unbound panel's, which show no speed.
    auto respeed = [](QToolButton* button, const QString& text) {
        const QStringList parts = button->toolTip().split(QLatin1Char('X'));
        button->setToolTip(parts.size() < 2 ? text : text + QLatin1Char('X') + parts.at(1));
    };
    respeed(m_pRewindBtn, tr("快退"));
    respeed(m_pFastForwardBtn, tr("快进"));
    // With a record the tooltips follow its loop mode and play status; a status outside 0 to 4
    // leaves the play tooltip in the old language.
    if (m_pUDiskParas) {
        m_pLoopBtn->setToolTip(m_pUDiskParas->getLoopMode() != 0 ? tr("列表循环") : tr("单曲循环"));
        const int status = m_pUDiskParas->getPlayStatus();
        if (status == 0)
            m_pPlayBtn->setToolTip(tr("暂停"));
        else if (status >= 1 && status <= 4)
            m_pPlayBtn->setToolTip(tr("播放"));
    } else {
        m_pPlayBtn->setToolTip(m_pPlayBtn->toolTip().isEmpty() ? QString() : tr("播放"));
    }
    // The state text is renewed while a second-picture record is bound; otherwise the label keeps
    // what it shows.
    if (m_pOutputParas && m_pPipParas)
        updateSecondScreenLabel();
    fitTitles();
    updateFixedSize();
}

// Shows or hides the picture control with the online flag. The source rows and the playback frame
// take the flag into account on their own in fillRow and refreshSourceState.
void BrowseInfoConrtolWidget::updateWidgetUI()
{
    const bool online = KRelayPanelSupport::isOnline();
    m_pControlTitle->setVisible(online);
    m_pBlankBtn->setVisible(online);
    m_pFreezeBtn->setVisible(online);
    m_pNormalBtn->setVisible(online);
    m_pTestBtn->setVisible(online);
}

// ---- picture control -----------------------------------------------------------------

void BrowseInfoConrtolWidget::setDisplayMode(int mode)
{
    // Without a bound device a click has no effect. Otherwise the record takes the mode before the
    // request is queued, so that readers of the record see the new mode at once. The slots below
    // pass 2 for black, 1 for frozen and 0 for normal.
    if (!m_pControlParas || !m_pDevice)
        return;
    m_pControlParas->setDisplayMode(mode);
    KRelayPanelSupport::requestOperation(m_pDevice, Tag_SetDisplayMode,
                                         [mode](ST_AdapterSetting& s) { s.m_iValue = mode; });
}

void BrowseInfoConrtolWidget::slot_blank()
{
    setDisplayMode(2);
}

void BrowseInfoConrtolWidget::slot_lock()
{
    setDisplayMode(1);
}

void BrowseInfoConrtolWidget::slot_normal()
{
    setDisplayMode(0);
}

void BrowseInfoConrtolWidget::slot_testScreen()
{
    emit signals_testScreen();
}

// ---- playback ------------------------------------------------------------------------

void BrowseInfoConrtolWidget::playOperation(int operation)
{
    // Needs a bound m_pUDiskParas; the slots test it before they call. The operation is 0 pause, 1
    // play, 2 stop, 3 fast forward, 4 rewind, 5 previous and 6 next.
    m_pUDiskParas->setPlayOperation(operation);
    // The device reports the resulting status at its next read; the panel
    // follows at once so that play / pause toggles.
    m_pUDiskParas->setPlayStatus(statusAfterOperation(operation, m_pUDiskParas->getPlayStatus()));
    KRelayPanelSupport::requestOperation(m_pDevice, Tag_SetPlayOperation,
                                         [operation](ST_AdapterSetting& s) { s.m_iValue = operation; });
}

void BrowseInfoConrtolWidget::resetSpeedUnlessFastPlay()
{
    // Looks at the status after the operation. Previous and next leave the status alone, so during
    // a fast forward (3) or rewind (4) the shown speed survives them, while in any other status
    // both speeds go back to the start.
    const int status = m_pUDiskParas->getPlayStatus();
    if (status != 3 && status != 4)
        resetPlaySpeed();
}

void BrowseInfoConrtolWidget::restyleSpeedButton(QToolButton* button)
{
    button->setObjectName(kSpeedButtonName);
}

int BrowseInfoConrtolWidget::showPlaySpeed(int speed, const QString& text, QToolButton* button)
{
    // Moves one step on from the given speed and shows the result in the tooltip. The caller has
    // to store the returned value, otherwise the next click would start from the old speed again.
    const int next = krelayNextPlaySpeed(speed);
    button->setToolTip(krelaySpeedTip(text, next));
    restyleSpeedButton(button);
    return next;
}

void BrowseInfoConrtolWidget::resetPlaySpeed()
{
    m_pRewindBtn->setToolTip(tr("快退"));
    m_pFastForwardBtn->setToolTip(tr("快进"));
    restyleSpeedButton(m_pRewindBtn);
    restyleSpeedButton(m_pFastForwardBtn);
    // 1 is the starting point handed to krelayNextPlaySpeed, so the next fast click begins the
    // sequence of speeds anew.
    m_iFastForwardSpeed = 1;
    m_iRewindSpeed = 1;
}

void BrowseInfoConrtolWidget::slot_playStartOrPauseBtnClicked()
{
    if (!m_pUDiskParas)
        return;
    const int status = m_pUDiskParas->getPlayStatus();
    // Status 0 means playing, so the click pauses: operation 0 turns the status into 1. The next
    // click finds 1, sends operation 1 and gets back to 0. A stopped, fast forwarding or rewinding
    // player (2, 3, 4) also goes to normal play, and a status outside 0 to 4 sends nothing.
    if (status == 0) {
        playOperation(0);
        m_pPlayBtn->setIcon(QIcon(m_strPausedIcon));
        m_pPlayBtn->setToolTip(tr("播放"));
    } else if (status >= 1 && status <= 4) {
        playOperation(1);
        m_pPlayBtn->setIcon(QIcon(m_strPlayingIcon));
        m_pPlayBtn->setToolTip(tr("暂停"));
    }
    resetSpeedUnlessFastPlay();
}

void BrowseInfoConrtolWidget::slot_playStopBtnClicked()
{
    if (!m_pUDiskParas)
        return;
    // The rule looks at the status before the stop: a fast play keeps its speeds.
    const int status = m_pUDiskParas->getPlayStatus();
    playOperation(2);
    if (status != 3 && status != 4)
        resetPlaySpeed();
}

void BrowseInfoConrtolWidget::slot_previousPieceBtnClicked()
{
    if (!m_pUDiskParas)
        return;
    // Operation 5 leaves the status as it is, so the speeds are reset unless a fast play is
    // running; operation 6 in the next slot works alike.
    playOperation(5);
    resetSpeedUnlessFastPlay();
}

void BrowseInfoConrtolWidget::slot_nextPieceBtnClicked()
{
    if (!m_pUDiskParas)
        return;
    playOperation(6);
    resetSpeedUnlessFastPlay();
}

void BrowseInfoConrtolWidget::slot_fastForwardBtnClicked()
{
    if (!m_pUDiskParas)
        return;
    // Each click raises the shown speed one step. The request carries the operation alone, without
    // a speed, so the tooltip is the panel's own count until refreshPlayControl reads the step
    // from the record.
    m_iFastForwardSpeed = showPlaySpeed(m_iFastForwardSpeed, tr("快进"), m_pFastForwardBtn);
    playOperation(3);
    // The two directions exclude each other: starting one puts the other's tooltip and speed back
    // to the start. The rewind slot mirrors this.
    m_pRewindBtn->setToolTip(tr("快退"));
    restyleSpeedButton(m_pRewindBtn);
    m_iRewindSpeed = 1;
}

void BrowseInfoConrtolWidget::slot_rewindBtnClicked()
{
    if (!m_pUDiskParas)
        return;
    m_iRewindSpeed = showPlaySpeed(m_iRewindSpeed, tr("快退"), m_pRewindBtn);
    playOperation(4);
    m_pFastForwardBtn->setToolTip(tr("快进"));
    restyleSpeedButton(m_pFastForwardBtn);
    m_iFastForwardSpeed = 1;
}

void BrowseInfoConrtolWidget::slot_loopTypeBtnClicked()
{
    if (!m_pUDiskParas)
        return;
    const int mode = m_pUDiskParas->getLoopMode();
    // Mode 0 repeats one piece and 1 the list. Any other value is left alone: nothing is sent and
    // the icon stays.
    if (mode == 0 || mode == 1) {
        const int next = mode == 0 ? 1 : 0;
        m_pUDiskParas->setLoopMode(next);
        KRelayPanelSupport::requestOperation(m_pDevice, Tag_SetLoopMode,
                                             [next](ST_AdapterSetting& s) { s.m_iValue = next; });
        m_pLoopBtn->setIcon(QIcon(next == 1 ? m_strListLoopIcon : m_strSingleLoopIcon));
        m_pLoopBtn->setToolTip(next == 1 ? tr("列表循环") : tr("单曲循环"));
    }
    resetSpeedUnlessFastPlay();
}

void BrowseInfoConrtolWidget::slot_previousUSBBtnClicked()
{
    if (!m_pUDiskParas)
        return;
    // Port 1 is the front USB socket and 0 the back one. The click marks its button at once,
    // without waiting for a read-back.
    m_pUDiskParas->setUDiskPort(1);
    KRelayPanelSupport::requestOperation(m_pDevice, Tag_SetUDiskPort, [](ST_AdapterSetting& s) { s.m_iValue = 1; });
    m_pFrontUsbBtn->setStyleSheet(m_strUsbSelected);
    m_pBackUsbBtn->setStyleSheet(m_strUsbNormal);
    resetSpeedUnlessFastPlay();
}

void BrowseInfoConrtolWidget::slot_nextUSBBtnClicked()
{
    if (!m_pUDiskParas)
        return;
    m_pUDiskParas->setUDiskPort(0);
    KRelayPanelSupport::requestOperation(m_pDevice, Tag_SetUDiskPort, [](ST_AdapterSetting& s) { s.m_iValue = 0; });
    m_pFrontUsbBtn->setStyleSheet(m_strUsbNormal);
    m_pBackUsbBtn->setStyleSheet(m_strUsbSelected);
    resetSpeedUnlessFastPlay();
}

// Brings the playback buttons in line with the bound record. It runs from refreshSourceState when
// either picture uses the USB source, and overwrites what the click slots have shown in the
// meantime.
void BrowseInfoConrtolWidget::refreshPlayControl()
{
    if (!m_pUDiskParas)
        return;
    const int status = m_pUDiskParas->getPlayStatus();
    if (status == 0) {
        m_pPlayBtn->setIcon(QIcon(m_strPlayingIcon));
        m_pPlayBtn->setToolTip(tr("暂停"));
    } else if (status >= 1 && status <= 4) {
        m_pPlayBtn->setIcon(QIcon(m_strPausedIcon));
        m_pPlayBtn->setToolTip(tr("播放"));
    }
    if (status == 3 || status == 4) {
        // In a fast play the step comes from the record. The speed is stored in the counter of its
        // direction too, so that the next click goes on from the device's speed and not from the
        // panel's last count.
        const int speed = krelaySpeedOfStep(m_pUDiskParas->getUDiskState());
        QToolButton* button = status == 3 ? m_pFastForwardBtn : m_pRewindBtn;
        button->setToolTip(krelaySpeedTip(status == 3 ? tr("快进") : tr("快退"), speed));
        restyleSpeedButton(button);
        (status == 3 ? m_iFastForwardSpeed : m_iRewindSpeed) = speed;
    } else {
        resetPlaySpeed();
    }
    const int loop = m_pUDiskParas->getLoopMode();
    if (loop == 0) {
        m_pLoopBtn->setIcon(QIcon(m_strSingleLoopIcon));
        m_pLoopBtn->setToolTip(tr("单曲循环"));
    } else if (loop == 1) {
        m_pLoopBtn->setIcon(QIcon(m_strListLoopIcon));
        m_pLoopBtn->setToolTip(tr("列表循环"));
    }
    // The low byte alone decides: 0x100 counts as 0 and marks the back socket, while each non-zero
    // low byte marks the front one.
    const bool back = (m_pUDiskParas->getUDiskPort() & 0xFF) == 0;
    m_pBackUsbBtn->setStyleSheet(back ? m_strUsbSelected : m_strUsbNormal);
    m_pFrontUsbBtn->setStyleSheet(back ? m_strUsbNormal : m_strUsbSelected);
}

// ---- second screen -------------------------------------------------------------------

void BrowseInfoConrtolWidget::updateSecondScreenLabel()
{
    m_pSecondStateLabel->setText(showPip(m_pPipParas) ? tr("副画面已开启") : tr("副画面已关闭"));
}

void BrowseInfoConrtolWidget::slot_ParasChanged(void* sender)
{
    Q_UNUSED(sender)
    if (!m_pPipParas)
        return;
    // Opening or closing the second picture changes more than the text: refreshBackSourceState
    // also swaps the current source's picture for the red one while it is closed.
    updateSecondScreenLabel();
    refreshBackSourceState();
}

// ---- sources -------------------------------------------------------------------------

QMap<int, VideoSourceInput> BrowseInfoConrtolWidget::backSources() const
{
    // The second row takes the model's inputs as they are, without the extra rules that
    // mainSources applies. With no capability the map is empty.
    return m_pCapability ? m_pCapability->m_videoSourceInputs : QMap<int, VideoSourceInput>();
}

QMap<int, VideoSourceInput> BrowseInfoConrtolWidget::mainSources() const
{
    if (!m_pCapability)
        return {};
    // Copies the few capability values that the row rules need into a plain structure, so that
    // krelayMainRowSources works without the device classes. A model lacking one of the DVI parts
    // keeps the structure's defaults for it.
    KRelayModelInputs model;
    model.modelId = m_pCapability->ModelID;
    if (m_pCapability->m_dualDviInput) {
        model.dualDvi.number = m_pCapability->m_dualDviInput->Number;
        model.dualDvi.type = m_pCapability->m_dualDviInput->Type;
        model.dualDvi.widthStep = m_pCapability->m_dualDviInput->WidthStep;
    }
    if (m_pCapability->m_dviInput) {
        model.dvi.number = m_pCapability->m_dviInput->Number;
        model.dvi.type = m_pCapability->m_dviInput->Type;
        model.dvi.widthStep = m_pCapability->m_dviInput->WidthStep;
    }
    // The device model keeps no hardware version flag: HDBaseT stays off on 0x1107.
    model.hardwareFlag = false;
    return krelayMainRowSources(m_pCapability->m_videoSourceInputs, model);
}

// Chooses the buttons for the bound model and lays them out afresh. It works for both rows through
// references to the row's own lists and grid, so a change here touches the main and the second
// picture alike.
void BrowseInfoConrtolWidget::fillRow(bool main)
{
    if (!m_pCapability)
        return;
    if (main)
        m_pMainTitle->show();
    QList<SourceTypeDisplay*>& all = main ? m_listMainSource : m_listBackSource;
    QList<SourceTypeDisplay*>& shown = main ? m_listShownMain : m_listShownBack;
    // All buttons are hidden first, so that those of the previous model disappear if the new one
    // lacks them.
    for (SourceTypeDisplay* button : qAsConst(all))
        button->hide();
    shown.clear();
    // The map is sorted by source code, and the buttons are appended while it is walked, so this
    // order becomes the order on screen. The contains test keeps a button from being placed twice.
    const QMap<int, VideoSourceInput> sources = main ? mainSources() : backSources();
    // Each button's code is its name's code; a source without a button gets no place.
    for (auto it = sources.constBegin(); it != sources.constEnd(); ++it) {
        for (SourceTypeDisplay* button : qAsConst(all)) {
            if (krelaySourceTypeByName(button->getSourceName()) == it.key() && !shown.contains(button)) {
                button->show();
                shown.append(button);
            }
        }
    }
    // Switching needs both a model that supports it and an online device. The result goes to all
    // buttons of the row, hidden ones included.
    const bool enabled = m_pCapability->m_inputProperty && m_pCapability->m_inputProperty->SupportInputSwitch
        && KRelayPanelSupport::isOnline();
    for (SourceTypeDisplay* button : qAsConst(all)) {
        const QString& style = enabled ? m_strEnabledSourceStyle : m_strDisabledSourceStyle;
        // Setting a style sheet makes Qt work out the widget's style again, so it is skipped when
        // the sheet is already the right one.
        if (button->styleSheet() != style)
            button->setStyleSheet(style);
        button->setEnabled(enabled);
    }
    QGridLayout*& grid = main ? m_pMainGrid : m_pBackGrid;
    QHBoxLayout* rowBox = main ? m_pMainRowBox : m_pBackRowBox;
    QVBoxLayout* titleBox = main ? m_pMainTitleBox : m_pBackTitleBox;
    // Both parts are taken out because the new grid has to follow the title. removeItem does not
    // delete the title's layout, which is used again below; deleting the old grid leaves its
    // buttons alive, as a layout does not own its widgets.
    rowBox->removeItem(titleBox);
    rowBox->removeItem(grid);
    delete grid;
    // grid is a reference to the member, so the new layout is stored there and the next call finds
    // it for removal.
    grid = new QGridLayout;
    grid->setSpacing(20);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < shown.size(); ++i)
        grid->addWidget(shown.at(i), i / 16, i % 16);
    rowBox->addLayout(titleBox);
    rowBox->addLayout(grid);
    QFrame* frame = main ? m_pMainSourceFrame : m_pBackSourceFrame;
    frame->setFixedSize(sourceFrameSize(shown, (main ? m_pMainTitle : m_pBackTitle)->width()));
    if (!main)
        updateFixedSize();
}

void BrowseInfoConrtolWidget::updateMainScreenSources()
{
    fillRow(true);
}

void BrowseInfoConrtolWidget::updateBackScreenSources()
{
    fillRow(false);
}

void BrowseInfoConrtolWidget::updateScreenSources()
{
    // DeviceType 0 has no second picture: its row and state label are hidden and the frame gives
    // up its space. With no capability the other branch runs, and both fillRow calls return
    // without changing a row.
    if (m_pCapability && m_pCapability->DeviceType == 0) {
        m_pBackSourceFrame->hide();
        m_pSecondStateLabel->hide();
        m_pBackSourceFrame->setFixedSize(0, 0);
        updateMainScreenSources();
    } else {
        m_pBackSourceFrame->show();
        m_pSecondStateLabel->show();
        updateMainScreenSources();
        updateBackScreenSources();
    }
    updateFixedSize();
}

void BrowseInfoConrtolWidget::refreshSourceState()
{
    // The control, capability and USB records are needed together; if one is missing, the rows
    // stay as they were.
    if (!m_pControlParas || !m_pCapability || !m_pUDiskParas)
        return;
    const int model = m_pCapability->ModelID;
    // The shown code may differ from the stored one, since the model can map it to another button.
    // The tests for USB and DualDVI further down therefore use the raw value from the record, and
    // the lookup of names and pictures uses this one.
    const int mainCode = krelayMainShownCode(model, m_pControlParas->getMainScreenSource());
    const int backCode = m_pControlParas->getBackScreenSource();
    const QMap<int, VideoSourceInput> mainList = mainSources();
    const bool switchable = m_pCapability->m_inputProperty && m_pCapability->m_inputProperty->SupportInputSwitch;
    // A model that cannot switch inputs gets no main row at all. Hiding goes together with size 0,
    // and showing with a new measurement of the buttons chosen by fillRow.
    if (!switchable) {
        m_pMainSourceFrame->hide();
        m_pMainSourceFrame->setFixedSize(0, 0);
    } else {
        m_pMainSourceFrame->show();
        m_pMainSourceFrame->setFixedSize(sourceFrameSize(m_listShownMain, m_pMainTitle->width()));
    }
    const bool online = KRelayPanelSupport::isOnline();
    const int rawMain = m_pControlParas->getMainScreenSource();
    // Playback belongs to the USB source on either picture. Offline the frame is hidden, yet its
    // buttons are still refreshed from the record.
    if (rawMain == KRelayUsbSource || backCode == KRelayUsbSource) {
        if (online) {
            m_pPlayFrame->show();
            m_pPlayFrame->setFixedSize(10 * m_pPlayBtn->width() + 180, m_pPlayBtn->height());
        } else {
            m_pPlayFrame->hide();
            m_pPlayFrame->setFixedSize(0, 0);
        }
        refreshPlayControl();
    } else {
        m_pPlayFrame->hide();
        m_pPlayFrame->setFixedSize(0, 0);
    }

    // An unknown code gives an empty name and an empty picture list, and value() on that list
    // yields empty strings instead of failing.
    const QString mainName = mainList.value(mainCode).name;
    const QStringList mainPictures = krelaySourceTable().value(mainCode);
    // Offline there is no signal state to show. Buttons other than the current ones return to
    // their normal picture, the current ones keep the picture they had, and the signal part below
    // is skipped.
    if (!online) {
        const QString backName = backSources().value(backCode).name;
        for (SourceTypeDisplay* button : qAsConst(m_listShownMain)) {
            if (button->getSourceName() != mainName) {
                const QStringList own = krelaySourceTable().value(krelaySourceTypeByName(button->getSourceName()));
                button->setImagePath(own.value(SourceNormal), own.value(SourceHover));
            }
        }
        for (SourceTypeDisplay* button : qAsConst(m_listShownBack)) {
            if (button->getSourceName() != backName) {
                const QStringList own = krelaySourceTable().value(krelaySourceTypeByName(button->getSourceName()));
                button->setImagePath(own.value(SourceNormal), own.value(SourceHover));
            }
        }
        updateFixedSize();
        return;
    }
    // The USB source has a signal flag of its own; the other sources share one.
    const bool mainSignal = rawMain == KRelayUsbSource ? m_pControlParas->getMainUsbSignal()
                                                       : m_pControlParas->getMainSourceSignal();
    // DualDVI on 0x1103: every DualDVIk button stands for the current source.
    // The device model reports one signal flag for the source; it is read
    // here, never written back into the shared record.
    const bool dualDvi = model == 0x1103 && rawMain == KRelayDualDviSource;
    for (SourceTypeDisplay* button : qAsConst(m_listShownMain)) {
        const int code = krelaySourceTypeByName(button->getSourceName());
        // The codes of the DualDVIk buttons lie 1 to 15 above the DualDVI code. The check against
        // mainList leaves out those that the model does not offer.
        const bool current = button->getSourceName() == mainName
            || (dualDvi && code > KRelayDualDviSource && code < KRelayDualDviSource + 16 && mainList.contains(code));
        if (current) {
            // With DualDVI all its buttons take the pictures of the DualDVI entry itself, so they
            // change together with the one signal flag.
            const QStringList pictures = dualDvi ? krelaySourceTable().value(KRelayDualDviSource) : mainPictures;
            button->setImagePath(mainSignal ? pictures.value(SourceSignal) : pictures.value(SourceNoSignal),
                                 pictures.value(SourceHover));
        } else {
            const QStringList own = krelaySourceTable().value(code);
            button->setImagePath(own.value(SourceNormal), own.value(SourceHover));
        }
    }
    refreshBackSourceState();
    updateFixedSize();
}

void BrowseInfoConrtolWidget::refreshBackSourceState()
{
    // Shared by refreshSourceState and slot_ParasChanged, so it makes its own tests: it needs a
    // control record, a capability and a device type with a second picture.
    if (!m_pControlParas || !m_pCapability || m_pCapability->DeviceType == 0)
        return;
    m_pBackTitle->show();
    // A row that is hidden stays hidden here; updateScreenSources is the place that shows it
    // again. A visible row is hidden together with the state label if the model cannot switch
    // inputs.
    if (!m_pBackSourceFrame->isHidden()) {
        if (!m_pCapability->m_inputProperty || !m_pCapability->m_inputProperty->SupportInputSwitch) {
            m_pBackSourceFrame->hide();
            m_pSecondStateLabel->hide();
            m_pBackSourceFrame->setFixedSize(0, 0);
        } else {
            m_pBackSourceFrame->show();
            m_pSecondStateLabel->show();
            m_pBackSourceFrame->setFixedSize(sourceFrameSize(m_listShownBack, m_pBackTitle->width()));
        }
    }
    if (!KRelayPanelSupport::isOnline())
        return;
    const int backCode = m_pControlParas->getBackScreenSource();
    const QString backName = backSources().value(backCode).name;
    const QStringList pictures = krelaySourceTable().value(backCode);
    const bool signal = backCode == KRelayUsbSource ? m_pControlParas->getBackUsbSignal()
                                                    : m_pControlParas->getBackSourceSignal();
    // The second picture counts as closed just when its record exists and says so. showPip alone
    // would also give false for a missing record, and the red picture would then appear without a
    // reason.
    const bool pipOff = m_pPipParas && !showPip(m_pPipParas);
    for (SourceTypeDisplay* button : qAsConst(m_listShownBack)) {
        if (button->getSourceName() == backName) {
            QString normal = signal ? pictures.value(SourceSignal) : pictures.value(SourceNoSignal);
            // The red picture replaces both signal pictures, so a closed second picture is marked
            // even if its source has a signal.
            if (pipOff)
                normal = pictures.value(SourceRed);
            button->setImagePath(normal, pictures.value(SourceHover));
        } else {
            const QStringList own = krelaySourceTable().value(krelaySourceTypeByName(button->getSourceName()));
            button->setImagePath(own.value(SourceNormal), own.value(SourceHover));
        }
    }
}

void BrowseInfoConrtolWidget::slot_mainScreenSourceClicked()
{
    // On model 0x1103 a DualDVI input set to the mosaic splice count blocks a change of the main
    // source. The test comes before anything is written, so the record and the device stay
    // untouched and the user gets a message.
    if (m_pCapability && m_pCapability->ModelID == 0x1103 && m_pInputParas) {
        const QMap<int, InputSourceParam*> inputs = m_pInputParas->getInputSourceParamMap();
        InputSourceParam* dual = inputs.value(KRelayDualDviSource, nullptr);
        if (dual && dual->getSplices() == KRelayMosaicSplices) {
            // The caption in the user's language like the box's other texts.
            CustomMegBox::waringMessageBox(QApplication::activeWindow(), tr("提示"), tr("独立发送已开启！"),
                                           tr("确定"));
            return;
        }
    }
    // sender() is the clicked button, and null if the slot is called directly. Being in the shown
    // list means that the source belongs to the bound model.
    auto* button = qobject_cast<SourceTypeDisplay*>(sender());
    if (button && m_listShownMain.contains(button) && m_pControlParas && m_pCapability) {
        // The button's code is turned into the one this model expects in a switch; the second
        // picture's slot sends the button's code unchanged.
        const int code = krelayMainSwitchCode(m_pCapability->ModelID, button->getUserData().toInt());
        // The source to return to is taken before the first of several pending switches. From
        // source A, quick clicks on B and C keep A, because the value is no longer negative at the
        // second click. A switch on another device takes that device's source instead.
        if (m_pSwitchDevice != m_pDevice || m_iMainBefore < 0)
            m_iMainBefore = m_pControlParas->getMainScreenSource();
        m_pSwitchDevice = m_pDevice;
        // The record gets the new source ahead of the device's answer, so that refreshSourceState
        // at the end already marks the clicked button.
        m_pControlParas->setMainScreenSource(code);
        // Read back whole, as the adapter queues a switch: the accessor has no
        // picture-only read-back of its own.
        KRelayPanelSupport::requestOperation(m_pDevice, Tag_SwitchMainSource, [code](ST_AdapterSetting& s) {
            s.m_iValue = code;
            s.m_eRollbackType = Rollback_ReadAll;
        });
    }
    refreshSourceState();
}

void BrowseInfoConrtolWidget::slot_backScreenSourceClicked()
{
    auto* button = qobject_cast<SourceTypeDisplay*>(sender());
    if (button && m_listShownBack.contains(button) && m_pControlParas) {
        const int code = button->getUserData().toInt();
        // Works like the main picture's slot with a separate remembered source, so that switches
        // of both pictures can be pending on one device at the same time.
        if (m_pSwitchDevice != m_pDevice || m_iBackBefore < 0)
            m_iBackBefore = m_pControlParas->getBackScreenSource();
        m_pSwitchDevice = m_pDevice;
        m_pControlParas->setBackScreenSource(code);
        KRelayPanelSupport::requestOperation(m_pDevice, Tag_SwitchBackSource, [code](ST_AdapterSetting& s) {
            s.m_iValue = code;
            s.m_eRollbackType = Rollback_ReadAll;
        });
    }
    refreshSourceState();
}

void BrowseInfoConrtolWidget::slot_operationResult(ST_OperationRes result)
{
    const bool main = result.m_eTag == Tag_SwitchMainSource;
    // The adapter's signal reports other operations too, so results with other tags are dropped.
    // So are progress reports, and results that come while no switch started here is pending.
    if ((!main && result.m_eTag != Tag_SwitchBackSource) || result.m_bInProgress || !m_pSwitchDevice)
        return;
    // The control record comes from the device the switch was sent to, not from the bound one: the
    // user may have selected another device before the answer arrived.
    controlParas* control = m_pSwitchDevice->getControlParas();
    int& before = main ? m_iMainBefore : m_iBackBefore;
    // After a failure the record still holds the source written by the click, so the remembered
    // one is put back. After a success the record is left alone.
    if (!result.m_bSuccess && control && before >= 0) {
        if (main)
            control->setMainScreenSource(before);
        else
            control->setBackScreenSource(before);
    }
    // before refers to the member, so this marks the picture's switch as finished. The device is
    // forgotten once neither picture waits any longer, since a result for the other one still
    // needs it.
    before = -1;
    if (m_iMainBefore < 0 && m_iBackBefore < 0)
        m_pSwitchDevice = nullptr;
    refreshSourceState();
}

// ---- device change -------------------------------------------------------------------

void BrowseInfoConrtolWidget::unbind()
{
    // The connection has to be cut while the pointer is still known; afterwards a change in the
    // old device's record would go on refreshing the panel.
    if (m_pPipParas)
        disconnect(m_pPipParas, nullptr, this, nullptr);
    // Clears the borrowed pointers without deleting anything. The pending switch's device and
    // remembered sources are left alone, so that its result can still be handled after a change of
    // device.
    m_pDevice = nullptr;
    m_pControlParas = nullptr;
    m_pCapability = nullptr;
    m_pInputParas = nullptr;
    m_pOutputParas = nullptr;
    m_pPipParas = nullptr;
    m_pUDiskParas = nullptr;
}

void BrowseInfoConrtolWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* handle)
{
    DeviceSendCardParas* paras = KRelayPanelSupport::parasOf(handle);
    // Unbinding comes before the test for a device, so a selection without one leaves no pointer
    // to the previous device behind. The panel is then disabled and keeps its last look.
    unbind();
    if (!paras) {
        setDisabled(true);
        return;
    }
    setEnabled(true);
    m_pDevice = paras;
    m_pCapability = paras->getDeviceCapability();
    m_pControlParas = paras->getControlParas();
    m_pInputParas = paras->getInputParas();
    m_pOutputParas = paras->getOutputParas();
    m_pUDiskParas = paras->getUDiskParas();
    // A new device (identity or model), not a new record address, rebuilds the rows.
    const DeviceBaseInfo identity = paras->getDeviceBaseInfo();
    // Selecting the same device again skips the rebuild and leaves the buttons in place. The
    // capability pointer is compared as well, so a device that gets another model description has
    // its rows chosen anew.
    if (!m_bRowsBuilt || !(identity == m_rowsDevice) || m_pRowsCapability != m_pCapability) {
        m_rowsDevice = identity;
        m_pRowsCapability = m_pCapability;
        m_bRowsBuilt = true;
        updateScreenSources();
    }
    if (m_pOutputParas) {
        m_pPipParas = m_pOutputParas->getPipParas();
        if (m_pPipParas) {
            // The second picture's record reports its own changes. unbind cut the earlier
            // connection, and the unique flag keeps a record from being connected twice.
            connect(m_pPipParas, &PipParas::sigParasChanged, this, &BrowseInfoConrtolWidget::slot_ParasChanged,
                    Qt::UniqueConnection);
            updateSecondScreenLabel();
        }
    }
    // Comes last, because the pictures depend on both the rows built above and m_pPipParas, which
    // refreshBackSourceState reads to decide on the red picture.
    refreshSourceState();
}

} // namespace krelay
