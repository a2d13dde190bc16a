/*
 * Builds the row of picture buttons with captions and the language box, and forwards each button's
 * click as a signal of the bar. makeButton() records the button with its untranslated caption;
 * updateLanguage() and fitCaptions() later translate the texts and set the widths. Whatever
 * changes the language, the bar's width or the set of shown buttons has to end in fitCaptions(),
 * because the room for each caption depends on all the others.
 */
#include "MainToolBar.h"

#include "ComboBoxEx.h"
#include "KRelayGlobals.h"
#include "KRelayPanelSupport.h"
#include "KvToolButton.h"
#include "LabelEx.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace krelay {

namespace {
// %1 and %2 take the pictures of the closed and the open arrow. The sheet is read with
// fromLatin1(), so it has to stay plain ASCII, and a further % followed by a digit would be taken
// as a placeholder.
const char* const s_comboSheet =
    "QComboBox{border:0px solid rgb(69,69,69);border-top-left-radius:5px;border-top-right-radius:5px;"
    "background:transparent;color:rgb(230,230,230);font: SimSun Arial;}QComboBox:hover{border:0px solid "
    "rgb(86,86,86);border-top-left-radius:5px;border-top-right-radius:5px;background:rgb(48,50,56);color:rgb(230,"
    "230,230);font: SimSun Arial;}QComboBox:checked:pressed{border:0px solid rgb(74,74,74);border-top-left-radius:"
    "5px;border-top-right-radius:5px;background:rgb(26,26,26);color:rgb(230,230,230);font: SimSun Arial;}"
    "QComboBox:disabled{color:rgb(76,76,76);font: SimSun Arial;}QComboBox QAbstractItemView{background:rgb(69,69,"
    "69);outline:none;}QComboBox QAbstractItemView::item{height:25px;color:rgb(230,230,230);font: SimSun Arial;"
    "selection-background-color:rgb(230,112,7);}QComboBox::down-arrow{border-image:url(%1);subcontrol-position:"
    "right;subcontrol-origin: margin;width:10px;height:10px;}QComboBox::down-arrow:on{border-image:url(%2);"
    "subcontrol-position:right;subcontrol-origin: margin;width:10px;height:10px;}QComboBox::down-arrow:disabled{"
    "width:10px;height:10px;}QComboBox::drop-down{border:0px;min-width:0px;subcontrol-position:right;width:10px;"
    "height:10px;}QListView{min-width:130px;}QListView::item{background:rgb(69,69,69);color:rgb(230,230,230);}"
    "QListView::item:hover{background:rgb(230,112,7);}";
} // namespace

QString MainToolBar::unavailableText()
{
    return tr("此功能尚未提供。");
}

MainToolBar::MainToolBar(int width, int height, QWidget* parent)
    : QFrame(parent)
    , m_iWidth(width)
    , m_iHeight(height)
{
    // Fetched before setStyleSheet(), which appends it to the bar's own rules.
    m_strButtonStyle = KRelayPanelSupport::globalRulesNaming(QStringLiteral("UpDownCombineKvToolBtn"));
    setAttribute(Qt::WA_MouseTracking);
    setObjectName(QStringLiteral("MainToolBar"));
    // The global rules of the buttons once, here: the buttons are this bar's
    // children, no sheet lies between. A copy of the whole global sheet on
    // each was parsed and matched again each; the whole sheet here would
    // also reach the language box with its general combo box rules.
    setStyleSheet(QStringLiteral(
        "#MainToolBar{background-color:rgb(48,50,56);border-style:solid;border-color:rgb(8,7,12);border-width:2px 0px "
        "0px 0px;font:SimSun Arial;} QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font:SimSun "
        "Arial;border:1px solid rgb(30,30,34);}") + m_strButtonStyle);
    const QString pictures = QStringLiteral(":/resource/image/toolbarImage/");
    // QT_TR_NOOP keeps the source text; fitCaptions() runs it through tr() on each pass, so a new
    // language reaches buttons that already exist.
    m_pReconnect = makeButton(QT_TR_NOOP("重连设备"), pictures + QStringLiteral("btn_Reconnect_normalDouble.png"),
                              &MainToolBar::signal_reconnectMainForm);
    m_pRefresh = makeButton(QT_TR_NOOP("刷新"), pictures + QStringLiteral("btn_Refresh_normalDouble.png"),
                            &MainToolBar::signal_refreshMainForm);
    m_pFactory = makeButton(QT_TR_NOOP("返回出厂"), pictures + QStringLiteral("btn_RestoreFactory_normalDouble.png"),
                            &MainToolBar::signal_syncMainForm);
    m_pSolidify = makeButton(QT_TR_NOOP("设备固化"), pictures + QStringLiteral("btn_Solidify_normalDouble.png"),
                             &MainToolBar::signal_solidfyMainForm);
    m_pFirmware = makeButton(QT_TR_NOOP("固件升级"), pictures + QStringLiteral("btn_solidfyUpdate_normalDouble.png"),
                             &MainToolBar::signal_firmWareUpdate);
    m_pSelfTest = makeButton(QT_TR_NOOP("自测试"), pictures + QStringLiteral("btn_selfTest_normalDouble.png"),
                             &MainToolBar::signal_selfTest);
    m_pThreshold = makeButton(QT_TR_NOOP("监控阈值"), pictures + QStringLiteral("btn_monitor_normalDouble.png"),
                              &MainToolBar::signal_monitorThreshold);
    m_pMirrorFlip = makeButton(QT_TR_NOOP("镜像翻转"), pictures + QStringLiteral("btn_mirrorFlip_normalDouble.png"),
                               &MainToolBar::signal_mirrorFlip);
    // Starts hidden until setMirrorFlipVisible() shows it, like the Fn key and input backup
    // buttons below; fitCaptions() leaves hidden buttons out of its sum.
    m_pMirrorFlip->hide();
    m_pFnKey = makeButton(QT_TR_NOOP("Fn键配置"), pictures + QStringLiteral("btn_selfTest_normalDouble.png"),
                          &MainToolBar::signal_fnConfiguration);
    m_pFnKey->hide();
    m_pInputBackup = makeButton(QT_TR_NOOP("输入源备份"), pictures + QStringLiteral("btn_backup_normalDouble.png"),
                                &MainToolBar::signal_inputHotBackUp);
    m_pInputBackup->hide();

    const QString down = pictures + QStringLiteral("btn_ArrowDown_normalDouble.png");
    const QString up = pictures + QStringLiteral("btn_ArrowUp_normalDouble.png");
    m_pLanguageButton = new QPushButton(this);
    // At least the design's width, more for a longer caption (updateLanguage).
    m_pLanguageButton->setFixedSize(65, 54);
    m_pLanguageButton->setStyleSheet(QStringLiteral(
        "QPushButton{background:rgb(48,50,56);border:1px solid rgb(48,50,56);border-radius:5px;}QPushButton:hover{"
        "background:rgb(48,50,56);border:1px solid rgb(153,153,153);}QPushButton:pressed{background:rgb(26,26,26);"
        "border:1px solid rgb(153,153,153);}"));
    connect(m_pLanguageButton, &QPushButton::clicked, this, &MainToolBar::slot_btnLanguageSelected);
    // The box and its caption are children of the button, which frames both and opens the list
    // when it is clicked itself.
    m_pLanguageComboBox = new ComboBoxEx(m_pLanguageButton, down, up);
    m_pLanguageComboBox->setFocusPolicy(Qt::NoFocus);
    m_pLanguageComboBox->setFixedSize(55, 34);
    m_pLanguageComboBox->setListViewWidth(150);
    m_pLanguageComboBox->setStyleSheet(QString::fromLatin1(s_comboSheet).arg(down, up));
    m_pLanguageLabel = new LabelEx(m_pLanguageButton);
    // The combo box (34), the caption and the margins: the frame, 54 px at least.
    m_pLanguageLabel->setFixedHeight(15);
    m_pLanguageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_pLanguageLabel->setStyleSheet(
        QStringLiteral("QLabel{background:transparent;color: rgb(230,230,230);font:SimSun Arial;}"));
    auto* languageLayout = new QVBoxLayout(m_pLanguageButton);
    languageLayout->setSpacing(0);
    languageLayout->setContentsMargins(0, 1, 0, 4);
    auto* comboRow = new QHBoxLayout;
    comboRow->setSpacing(0);
    comboRow->setContentsMargins(4, 0, 4, 0);
    comboRow->addStretch();
    comboRow->addWidget(m_pLanguageComboBox);
    comboRow->addStretch();
    auto* labelRow = new QHBoxLayout;
    labelRow->setSpacing(0);
    labelRow->setContentsMargins(2, 0, 2, 0);
    labelRow->addStretch();
    labelRow->addWidget(m_pLanguageLabel);
    labelRow->addStretch();
    languageLayout->addLayout(comboRow);
    languageLayout->addLayout(labelRow);

    m_pSave = makeButton(QT_TR_NOOP("保存"), pictures + QStringLiteral("btn_Save_normalDouble.png"),
                         &MainToolBar::signal_saveMainForm);
    m_pBackup = makeButton(QT_TR_NOOP("备份"), pictures + QStringLiteral("btn_backup_normalDouble.png"),
                           &MainToolBar::signal_backup);
    m_pRestore = makeButton(QT_TR_NOOP("还原"), pictures + QStringLiteral("btn_restore_normalDouble.png"),
                            &MainToolBar::signal_restore);

    // The list below sets the order on screen, not the order of creation: the save button was made
    // late and stands first. The spacing of 20 and the lead of 12 are repeated as numbers in
    // fitCaptions() and have to change together with it.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    row->addSpacing(12);
    for (QWidget* control : std::initializer_list<QWidget*>{m_pSave, m_pReconnect, m_pRefresh, m_pFactory,
                                                            m_pSolidify, m_pFirmware, m_pSelfTest, m_pThreshold,
                                                            m_pMirrorFlip, m_pFnKey, m_pInputBackup, m_pBackup,
                                                            m_pRestore, m_pLanguageButton})
        row->addWidget(control);
    // Takes the spare width, so the buttons stay together at the left instead of spreading over
    // the bar.
    row->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(8);
    column->addLayout(row);
    column->addSpacing(8);
    column->addStretch();
    // Has to come last: it needs the language widgets and the complete m_captions, and it gives
    // the buttons their first texts, which makeButton() only records.
    updateLanguage();
}

MainToolBar::~MainToolBar() = default;

// Creates a button owned by the bar and connects its click to the given signal. The caption
// pointer is kept in m_captions for later translation, so it must outlive the bar, as a string
// literal does.
KvToolButton* MainToolBar::makeButton(const char* caption, const QString& picture, void (MainToolBar::*signal)())
{
    auto* button = new KvToolButton(this, TopToBottom);
    // A starting size; the width can change once fitCaptions() sets the text, between the minimum
    // of 38 and the current maximum.
    button->setFixedSize(38, 54);
    button->setUpLabelSize(30, 30);
    button->setTopToBottomBtnVlayoutSpace(4);
    button->setTopToBottomBtnVlayoutMargins(0, 4, 0, 4);
    // The caption's width (fitCaptions); cut only where the bar has no room.
    button->setTopToBottomBtnMaxWidth(MaxCaptionWidth);
    button->setTopToBottomBtnMinWidth(38);
    button->setTopToBottomBtnBorderWidth(2);
    button->setUpLabelImg(picture, picture);
    connect(button, &KvToolButton::clicked, this, signal);
    m_captions.append(qMakePair(button, caption));
    return button;
}

// Marks a button whose function is not offered; null is ignored. The tip is set here for the
// current language, and fitCaptions() sets it again for a disabled button after each change of
// text.
void MainToolBar::setUnavailable(KvToolButton* button)
{
    if (!button)
        return;
    button->setBtnEnabled(false);
    // fitCaptions() tells an unavailable button by isEnabled(), so this state is needed for the
    // tip to be kept.
    button->setEnabled(false);
    button->setToolTip(unavailableText());
}

void MainToolBar::updateLanguage()
{
    m_pLanguageLabel->setText(tr("语言"));
    // Applies the style sheet's font first; otherwise the size hint and the font metrics below
    // could be those of the default font.
    m_pLanguageLabel->ensurePolished();
    const int caption = m_pLanguageLabel->sizeHint().width();
    m_pLanguageLabel->setFixedWidth(qMax(63, caption));
    // As high as the caption's line as the font draws it, under the box.
    const int line = qMax(15, m_pLanguageLabel->fontMetrics().height());
    m_pLanguageLabel->setFixedHeight(line);
    // 1 and 4 are the top and bottom margins of the button's layout. With the box at 34 and a line
    // of 15 the sum is exactly 54, the design height; a line of 20 gives 59.
    m_pLanguageButton->setFixedHeight(qMax(54, 1 + m_pLanguageComboBox->height() + line + 4));
    // The 4 covers the side margins of the caption row, 2 each: a caption 80 wide gives a button
    // of 84, a short one leaves it at 65.
    m_pLanguageButton->setFixedWidth(qMax(65, caption + 4));
    // After the width above, since the language button's width enters the sum there.
    fitCaptions();
}

// Each caption sizes its button and shows whole while the shown buttons fit
// the bar; past the bar's width the longest are cut alike, whole as the tool
// tip.
void MainToolBar::fitCaptions()
{
    // Before the first layout width() is not the real width yet, so the design width counts as the
    // least room. A bar made narrower than that does not shorten the captions further.
    const int room = qMax(width(), m_iWidth);
    // Each pass sets one common limit for all captions and measures the result; if it is too wide,
    // the next pass allows 8 px less. A caption shorter than the limit is not affected, so the
    // long ones give way first.
    for (int most = MaxCaptionWidth;; most -= 8) {
        // Lead space and language button, then 20 px of gap for each shown button. With the
        // language button at 65 and three buttons of 38 the total is 12 + 65 + 3 * 58 = 251.
        int total = 12 + m_pLanguageButton->width();
        for (const auto& caption : qAsConst(m_captions)) {
            // The limit is set before the text, and the text is set anew on each pass, so that the
            // width read below belongs to this limit.
            caption.first->setTopToBottomBtnMaxWidth(most);
            caption.first->setStrDownText(tr(caption.second));
            if (!caption.first->isEnabled())
                caption.first->setToolTip(unavailableText());
            // isHidden() and not isVisible(): while the window is not shown yet its buttons are
            // not visible, but they still have to be counted.
            if (!caption.first->isHidden())
                total += caption.first->width() + 20;
        }
        // Tested after the pass, so the widths just set remain. The lower bound ends the loop even
        // if the row is still too wide; when the start is above 96, the last limit tried lies
        // between 89 and 96.
        if (total <= room || most <= 96)
            break;
    }
}

// Applies the online or offline state to the buttons that depend on it; the save button is the
// counterpart of the others and shows only offline. The constructor does not call it, so it has to
// be called once the state is known and after each change.
void MainToolBar::updateWidgetUI()
{
    const bool online = KRelayGlobals::isOnline();
    for (QWidget* control : std::initializer_list<QWidget*>{m_pReconnect, m_pRefresh, m_pFactory, m_pSolidify,
                                                            m_pSelfTest, m_pLanguageButton})
        control->setVisible(online);
    m_pSave->setVisible(!online);
    fitCaptions();
}

// This button is visible from the start, unlike the three optional ones below, so a device without
// it needs an explicit call with false.
void MainToolBar::setMonitorThresholdVisible(bool visible)
{
    m_pThreshold->setVisible(visible);
    fitCaptions();
}

void MainToolBar::setMirrorFlipVisible(bool visible)
{
    m_pMirrorFlip->setVisible(visible);
    fitCaptions();
}

void MainToolBar::setFnKeyVisible(bool visible)
{
    m_pFnKey->setVisible(visible);
    fitCaptions();
}

void MainToolBar::setInputBackupVisible(bool visible)
{
    m_pInputBackup->setVisible(visible);
    fitCaptions();
}

// Both buttons change before the captions are fitted once, so no width is worked out for a row
// with only one of them.
void MainToolBar::setBackupRestoreVisible(bool visible)
{
    m_pBackup->setVisible(visible);
    m_pRestore->setVisible(visible);
    fitCaptions();
}

void MainToolBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A change of height alone leaves the room for captions as it was, so the passes of
    // fitCaptions() are spared.
    if (event->size().width() != event->oldSize().width())
        fitCaptions();
}

// A click on the button around the box opens the list, which makes the whole frame act as the
// language control.
void MainToolBar::slot_btnLanguageSelected()
{
    if (m_pLanguageComboBox)
        m_pLanguageComboBox->showPopup();
}

} // namespace krelay
