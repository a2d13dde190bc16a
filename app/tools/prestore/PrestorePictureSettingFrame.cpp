/*
 * Builds the panel that sets up the pre-stored picture and passes the operator's choices on to the
 * hardware. Clicks end in m_pControl, which does the sending and answers through signals that
 * store the settings, close the wait dialog or hide the preview. The picture itself is shown by
 * m_pDataWidget, a separate window on the desktop. The panel holds no screen, port or device data:
 * before use it emits a request signal and then reads the member that a connected slot has filled,
 * so those slots must run before the emit returns. The countdown, the wait state and the preview
 * box are shared by several slots and have to change together.
 */
#include "PrestorePictureSettingFrame.h"

#include "CheckBoxEx.h"
#include "CustomMegBox.h"
#include "LabelEx.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "PictureLoader.h"
#include "PrestorePicDataWidget.h"
#include "PrestorePicture.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "ScreenDataInEditZone.h"
#include "SpinBoxEx.h"
#include "StyleHelper.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "ToolButtonCombine.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

PrestoreWaitDialog::~PrestoreWaitDialog() = default;

namespace {

// The header's image label carries one of these two as its object name, and the style sheet
// selects by that name. A new name takes effect once the sheet is set on the label again, as
// slot_pictureSettingClicked does.
const char* const kOpenImageLabel = "MoreToolBtnOpenImageLabel";
const char* const kCloseImageLabel = "MoreToolBtnCloseImageLabel";

// The panel's own wait dialog, for when the window hands in none.
class PlainWaitDialog : public PrestoreWaitDialog
{
public:
    // The QDialog belongs to the parent widget, not to this wrapper, which is why there is no
    // destructor deleting it. m_dialog has to stay declared before m_label, because the label is
    // created as its child.
    explicit PlainWaitDialog(QWidget* parent)
        : m_dialog(new QDialog(parent))
        , m_label(new QLabel(m_dialog))
    {
        // Modal but opened with show() rather than exec(): showWait returns at once so the caller
        // can go on sending, while input to the panel is blocked.
        m_dialog->setModal(true);
        auto* layout = new QVBoxLayout(m_dialog);
        layout->addWidget(m_label);
    }
    void showWait(const QString& text) override
    {
        m_label->setText(text);
        m_dialog->show();
    }
    void hideWait() override { m_dialog->hide(); }
    bool isWaitShown() const override { return m_dialog->isVisible(); }

private:
    QDialog* m_dialog;
    QLabel* m_label;
};

// The layout is created without a parent; it gets its owner when the caller adds it to another
// layout with addLayout. left indents the row, so the other margins stay 0 and the column's
// spacing alone separates the rows.
QHBoxLayout* row(int spacing, int left = 0)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(spacing);
    layout->setContentsMargins(left, 0, 0, 0);
    return layout;
}

// Returns the widget so that creating, sizing and storing it fit in one expression. The size is
// fixed in both directions; a caption that may grow with its translation goes through atLeast or
// setCaption instead.
template <typename T>
T* sized(T* widget, int w, int h)
{
    widget->setFixedSize(w, h);
    return widget;
}

// A caption or button at least the design's width, wider for a longer
// translation; the row's field gives up the room first.
template<typename T>
T* atLeast(T* widget, int w, int h)
{
    widget->setMinimumWidth(w);
    widget->setFixedHeight(h);
    return widget;
}

// A button at least the design's width and as wide as its whole caption
// (with the sheet's font and rounded ends).
void fitButton(PushButtonEx* button, int width)
{
    // Without polishing first, the metrics could still be those of the default font and not of the
    // sheet's. The extra 20 is room around the text: for a width of 60, a caption 52 wide gives
    // 72, while one 30 wide leaves the button at 60.
    button->ensurePolished();
    button->setMinimumWidth(qMax(width, button->fontMetrics().horizontalAdvance(button->text()) + 20));
}

// A check or radio caption keeps its width unless a translation needs more
// room beside the indicator; then the box grows rather than cut the text.
template <typename T>
void setCaption(T* box, int width, const QString& text)
{
    // The 30 covers the indicator and its gap. With a width of 78, a text 40 wide needs 70 and the
    // box stays at 78; a text 60 wide makes it 90. The width is fixed, so this has to run again
    // after each change of text.
    const int needed = box->fontMetrics().horizontalAdvance(text) + 30;
    box->setFixedWidth(qMax(width, needed));
    box->setText(text);
}

} // namespace

// The order matters: the style sheet is read before buildHeader uses it, and applyTexts comes last
// because it fills widgets from all three build methods and ends in reflow, which reads the
// panel's own layout. The widgets are created without text until then.
PrestorePictureSettingFrame::PrestorePictureSettingFrame(QWidget* parent)
    : QFrame(parent)
{
    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    buildHeader();
    buildPictureFrame();
    buildFunctionFrame();
    auto* headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(0);
    headerRow->addWidget(m_w.header);
    headerRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(5, 24, 0, 0);
    layout->addLayout(headerRow);
    layout->addWidget(m_w.pictureFrame);
    layout->addWidget(m_w.functionFrame);
    layout->addStretch();
    setObjectName(QStringLiteral("PrestorePictureFrame"));
    // The panel's and its two frames' ground and text, under the application's sheet.
    // (The window names the panel itself: its class carries the ground.)
    setStyleSheet(
        QStringLiteral("PrestorePictureSettingFrame, QFrame#PrestorePictureFrame{background-color:rgb(48,50,56);}"
                       "#PrestorePictureFrame QLabel,#PrestorePictureFrame QCheckBox,"
                       "#PrestorePictureFrame QRadioButton{color:rgb(230,230,230);}"));
    // Either the configuration or its picture settings may be null here; m_pictureTime then keeps
    // its initial value. The remaining stored settings reach the controls through connectSignals.
    m_pSystemConfig = SystemConfigManager::getInstance()->getSystemConfig();
    if (m_pSystemConfig && m_pSystemConfig->getPrestorePicture())
        m_pictureTime = m_pSystemConfig->getPrestorePicture()->getOpenTime();
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &PrestorePictureSettingFrame::slot_timeOut);
    // Created without a parent so that it is a window of its own on the desktop rather than a
    // child drawn inside the panel. The destructor therefore has to delete it.
    m_pDataWidget = new PrestorePicDataWidget(nullptr);
    connect(m_pDataWidget, &PrestorePicDataWidget::signal_isHideDataWidget, this,
            &PrestorePictureSettingFrame::slot_isHideDataWidget);
    // Also without a parent, and so deleted by hand. The connections below are its way back to the
    // panel: saving the settings after an answer, opening or closing the wait dialog, hiding the
    // preview.
    m_pControl = new PrestoreDataControl;
    connect(m_pControl, &PrestoreDataControl::signal_prestorePic, this, &PrestorePictureSettingFrame::slot_prestorePic);
    // A failed view ends at once: no countdown left to switch the cards back.
    connect(m_pControl, &PrestoreDataControl::signal_viewFailed, this, [this] {
        // m_viewOff is true while no view is running. The check keeps a failure reported outside a
        // view from touching the button and the countdown.
        if (!m_viewOff)
            endView();
    });
    connect(m_pControl, &PrestoreDataControl::signal_saveEffectParams, this,
            &PrestorePictureSettingFrame::slot_saveEffectParams);
    connect(m_pControl, &PrestoreDataControl::signal_saveFunParams, this,
            &PrestorePictureSettingFrame::slot_saveFunParams);
    connect(m_pControl, &PrestoreDataControl::signal_closeLoadDialog, this,
            &PrestorePictureSettingFrame::slot_closeLoadDialog);
    connect(m_pControl, &PrestoreDataControl::signal_openLoadDialog, this,
            &PrestorePictureSettingFrame::slot_openLoadDialog);
    connect(m_pControl, &PrestoreDataControl::signal_hideDataWidget, this,
            &PrestorePictureSettingFrame::slot_hideDataWidget);
    connect(m_pControl, &PrestoreDataControl::signal_sendSaveParams, this,
            &PrestorePictureSettingFrame::slot_settingSaveToHW);
    // Set from the start so that openWait and slot_closeLoadDialog can use the pointer without a
    // null check; setWaitDialog may replace it later.
    m_pWaitDialog = std::make_unique<PlainWaitDialog>(this);
    applyTexts();
}

PrestorePictureSettingFrame::~PrestorePictureSettingFrame()
{
    // The timer is a child of the panel and goes with it. The output window and the control have
    // no parent, so they are deleted here.
    m_pTimer->stop();
    delete m_pDataWidget;
    delete m_pControl;
}

void PrestorePictureSettingFrame::setWaitDialog(std::unique_ptr<PrestoreWaitDialog> dialog)
{
    // A null dialog is ignored, which keeps m_pWaitDialog non-null. An accepted one destroys the
    // wrapper it replaces.
    if (dialog)
        m_pWaitDialog = std::move(dialog);
}

void PrestorePictureSettingFrame::setCountdownIntervalMs(int ms)
{
    // Changes the length of one tick, not their number: a view still lasts ViewSeconds ticks, so
    // with 10 ms a tick it ends after ViewSeconds times 10 ms.
    m_pTimer->setInterval(ms);
}

// ---- building --------------------------------------------------------------------

void PrestorePictureSettingFrame::buildHeader()
{
    m_w.header = new ToolButtonCombine(this, ImageInLeft);
    m_w.header->setObjectName(QStringLiteral("MoreToolBtn"));
    m_w.header->setFixedSize(300, 30);
    m_w.header->setImageSize(25);
    m_w.header->setUISpace(5);
    m_w.header->getLeftImageLabel()->setObjectName(QLatin1String(kOpenImageLabel));
    m_w.header->getRightTextLabel()->setObjectName(QStringLiteral("MoreToolBtnTextLabel"));
    // The sheet is set on the button and on both labels after their object names are in place,
    // because its selectors match by name.
    m_w.header->setStyleSheet(m_styleSheet);
    m_w.header->getLeftImageLabel()->setStyleSheet(m_styleSheet);
    m_w.header->getRightTextLabel()->setStyleSheet(m_styleSheet);
    connect(m_w.header, &QToolButton::clicked, this, &PrestorePictureSettingFrame::slot_pictureSettingClicked);
}

void PrestorePictureSettingFrame::buildPictureFrame()
{
    m_w.pictureFrame = new QFrame(this);
    // The panel and both frames share this object name on purpose: the rules in the panel's own
    // style sheet select by it, so background and text colours reach all three.
    m_w.pictureFrame->setObjectName(QStringLiteral("PrestorePictureFrame"));
    m_w.pictureFrame->setFixedHeight(175);
    QFrame* f = m_w.pictureFrame;
    auto* column = new QVBoxLayout(f);
    column->setSpacing(16);
    column->setContentsMargins(5, 0, 20, 0);

    // The captions are kept by index because applyTexts fills them by index: 0 the picture path, 1
    // the effect, 2 the picture time, 3 the cable break, 4 the missing signal. A new caption needs
    // its text set there as well.
    m_captions[0] = atLeast(new LabelEx(f), 80, 20);
    m_captions[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_w.pathEdit = atLeast(new LineEditEx(f), 80, 30);
    m_w.pathEdit->setMaximumWidth(130);
    // The path comes from the file dialog or the stored settings, not from typing.
    m_w.pathEdit->setReadOnly(true);
    m_w.browseButton = atLeast(new PushButtonEx(f), 60, 30);
    m_w.browseButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    connect(m_w.browseButton, &QPushButton::clicked, this, &PrestorePictureSettingFrame::slot_browseBtnClicked);
    QHBoxLayout* path = row(8);
    path->addWidget(m_w.pathEdit);
    path->addWidget(m_w.browseButton);
    path->addStretch();
    QHBoxLayout* row1 = row(8);
    row1->addWidget(m_captions[0]);
    row1->addLayout(path);
    // This row has to be the first one appended: reflow takes m_flowRows.first() as the picture
    // row when it aligns m_captions[0].
    m_flowRows.append({row1, f});

    m_captions[1] = atLeast(new LabelEx(f), 80, 20);
    m_captions[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // At least the design's width, wider for a longer entry.
    m_w.scopeBox = new QComboBox(f);
    m_w.scopeBox->setFixedHeight(30);
    m_w.scopeBox->setMinimumWidth(130);
    m_w.scopeBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_w.scopeBox->setView(new QListView(m_w.scopeBox));
    m_w.scopeBox->setStyleSheet(m_styleSheet);
    // Two empty entries stand in until applyTexts names them, so that the indexes 0 and 1 exist
    // already. The signal is connected after this, so filling the box does not start a preview.
    m_w.scopeBox->addItems({QString(), QString()});
    m_w.scopeBox->setCurrentIndex(0);
    connect(m_w.scopeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PrestorePictureSettingFrame::slot_setEffectCurrentIndexChanged);
    m_w.previewBox = sized(new CheckBoxEx(f), 70, 20);
    // clicked comes from the operator, not from setChecked, so setPreviewEnabled can set or clear
    // the box without running this slot. The radio buttons below rely on the same difference.
    connect(m_w.previewBox, &QCheckBox::clicked, this, &PrestorePictureSettingFrame::slot_previewClicked);
    QHBoxLayout* scope = row(8);
    scope->addWidget(m_captions[1]);
    scope->addWidget(m_w.scopeBox);
    scope->addStretch();
    QHBoxLayout* row2 = row(8);
    row2->addLayout(scope);
    row2->addWidget(m_w.previewBox);
    row2->addStretch();
    m_flowRows.append({row2, f});

    m_w.tile = sized(new RadioButtonEx(f), 78, 20);
    m_w.stretch = sized(new RadioButtonEx(f), 78, 20);
    m_w.centre = sized(new RadioButtonEx(f), 78, 20);
    // The three radios exclude one another because they share the parent f, which is Qt's default
    // for radio buttons. Another radio button placed in this frame would join the set.
    m_w.tile->setChecked(true);
    connect(m_w.tile, &QRadioButton::clicked, this, &PrestorePictureSettingFrame::slot_tileRadioClicked);
    connect(m_w.stretch, &QRadioButton::clicked, this, &PrestorePictureSettingFrame::slot_stretchRadioClicked);
    connect(m_w.centre, &QRadioButton::clicked, this, &PrestorePictureSettingFrame::slot_centerRadioClicked);
    QHBoxLayout* row3 = row(8, 54);
    row3->addWidget(m_w.tile);
    row3->addWidget(m_w.stretch);
    row3->addWidget(m_w.centre);
    row3->addStretch();
    m_flowRows.append({row3, f});

    m_w.applyPicture = atLeast(new PushButtonEx(f), 80, 30);
    m_w.applyPicture->setObjectName(QStringLiteral("NoActivedPushButton"));
    connect(m_w.applyPicture, &QPushButton::clicked, this,
            &PrestorePictureSettingFrame::slot_pictureSaveToHWBtnClicked);
    m_w.viewButton = sized(new PushButtonEx(f), 80, 30);
    m_w.viewButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    connect(m_w.viewButton, &QPushButton::clicked, this, &PrestorePictureSettingFrame::slot_viewPictureBtnClicked);
    QHBoxLayout* row4 = row(10);
    row4->addStretch();
    row4->addWidget(m_w.applyPicture);
    row4->addWidget(m_w.viewButton);

    auto* separator = new QLabel(f);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background:rgb(75, 80, 87);"));
    QHBoxLayout* row5 = row(0);
    row5->addWidget(separator);

    for (QHBoxLayout* r : {row1, row2, row3, row4, row5})
        column->addLayout(r);
    column->addStretch();
    // The scope and effect controls stay disabled until the preview is switched on, since changing
    // them redraws the preview at once.
    setEffectControlsEnabled(false);
}

void PrestorePictureSettingFrame::buildFunctionFrame()
{
    m_w.functionFrame = new QFrame(this);
    m_w.functionFrame->setObjectName(QStringLiteral("PrestorePictureFrame"));
    m_w.functionFrame->setFixedHeight(262);
    QFrame* f = m_w.functionFrame;
    auto* column = new QVBoxLayout(f);
    column->setSpacing(16);
    column->setContentsMargins(5, 0, 20, 16);

    m_functionTitle = sized(new LabelEx(f), 200, 20);
    QHBoxLayout* row1 = row(0, 20);
    row1->addWidget(m_functionTitle);
    row1->addStretch();

    m_w.startupBox = sized(new CheckBoxEx(f), 110, 20);
    m_w.startupBox->setChecked(true);
    connect(m_w.startupBox, &QCheckBox::clicked, this, &PrestorePictureSettingFrame::slot_bootScreenEnabled);
    m_captions[2] = atLeast(new LabelEx(f), 90, 20);
    m_captions[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_w.timeBox = sized(new SpinBoxEx(f), 60, 20);
    // The range is set before the signal is connected, so a value adjusted to it does not reach
    // slot_screenTimeValueChanged.
    m_w.timeBox->setRange(0, PrestoreDataControl::MaxHoldTime);
    m_w.timeBox->setSingleStep(1);
    connect(m_w.timeBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &PrestorePictureSettingFrame::slot_screenTimeValueChanged);
    m_unitLabel = new QLabel(f);
    m_unitLabel->setStyleSheet(QStringLiteral("QLabel{color:rgb(210,210,210);font:SimSun Arial;}"));
    QHBoxLayout* time = row(0);
    time->addWidget(m_captions[2]);
    time->addSpacing(6);
    time->addWidget(m_w.timeBox);
    time->addSpacing(2);
    time->addWidget(m_unitLabel);
    time->addStretch();
    QHBoxLayout* row2 = row(8, 36);
    row2->addWidget(m_w.startupBox);
    row2->addLayout(time);
    row2->addStretch();
    m_flowRows.append({row2, f});

    using Slot = void (PrestorePictureSettingFrame::*)();
    // Builds one set of three radios for either event. Both sets are children of the same frame,
    // and without a QButtonGroup for each Qt would let just one of the six be checked. The order
    // in the handler array gives the position, and the position is the value that gets stored: 0
    // black, 1 last frame, 2 pre-stored picture.
    const auto buttons = [this, f](RadioButtonEx** out, QButtonGroup** group, const Slot* handlers) {
        *group = new QButtonGroup(this);
        QHBoxLayout* r = row(8, 54);
        for (int i = 0; i < 3; ++i) {
            out[i] = sized(new RadioButtonEx(f), 78, 20);
            out[i]->setCheckable(true);
            (*group)->addButton(out[i], i);
            connect(out[i], &QRadioButton::clicked, this, handlers[i]);
            r->addWidget(out[i]);
        }
        out[0]->setChecked(true);
        r->addStretch();
        m_flowRows.append({r, f});
        return r;
    };
    m_captions[3] = sized(new LabelEx(f), 200, 20);
    QHBoxLayout* row3 = row(0, 36);
    row3->addWidget(m_captions[3]);
    row3->addStretch();
    const Slot offlineSlots[3] = {
        &PrestorePictureSettingFrame::slot_blackScreenOfflineClicked,
        &PrestorePictureSettingFrame::slot_lastScreenOfflineClicked,
        &PrestorePictureSettingFrame::slot_prestoreScreenOfflineClicked};
    QHBoxLayout* row4 = buttons(m_w.offline, &m_offlineGroup, offlineSlots);
    m_captions[4] = sized(new LabelEx(f), 200, 20);
    QHBoxLayout* row5 = row(0, 36);
    row5->addWidget(m_captions[4]);
    row5->addStretch();
    const Slot noDviSlots[3] = {
        &PrestorePictureSettingFrame::slot_blackScreenNoDVIClicked,
        &PrestorePictureSettingFrame::slot_lastScreenNoDVIClicked,
        &PrestorePictureSettingFrame::slot_prestoreScreenNoDVIClicked};
    QHBoxLayout* row6 = buttons(m_w.noDvi, &m_noDviGroup, noDviSlots);

    m_w.applySettings = atLeast(new PushButtonEx(f), 80, 30);
    m_w.applySettings->setObjectName(QStringLiteral("NoActivedPushButton"));
    connect(m_w.applySettings, &QPushButton::clicked, this, &PrestorePictureSettingFrame::slot_sendBtnClicked);
    QHBoxLayout* row7 = row(10);
    row7->addStretch();
    row7->addWidget(m_w.applySettings);

    for (QHBoxLayout* r : {row1, row2, row3, row4, row5, row6, row7})
        column->addLayout(r);
}

void PrestorePictureSettingFrame::applyTexts()
{
    // Runs at the end of construction and again on a language change, so it may rely on no text
    // being there already, and it has to keep the operator's choices.
    m_w.header->setText(tr("预存画面设置"));
    m_captions[0]->setText(tr("选择图片"));
    m_w.browseButton->setText(tr("浏览"));
    fitButton(m_w.browseButton, 60);
    m_captions[1]->setText(tr("效果设置"));
    {
        // clear() and the first addItem() change the current index. Unblocked, that would run
        // slot_setEffectCurrentIndexChanged, which asks for the screen and may raise a message
        // box. The index is put back afterwards; -1 becomes 0.
        const QSignalBlocker blocker(m_w.scopeBox);
        const int index = m_w.scopeBox->currentIndex();
        m_w.scopeBox->clear();
        m_w.scopeBox->addItem(tr("全屏效果"));
        m_w.scopeBox->addItem(tr("单箱效果"));
        m_w.scopeBox->setCurrentIndex(qMax(0, index));
        int widest = 0;
        for (int i = 0; i < m_w.scopeBox->count(); ++i)
            widest = qMax(widest, m_w.scopeBox->fontMetrics().horizontalAdvance(m_w.scopeBox->itemText(i)));
        // 40 is the room for the drop-down button and the margins. A widest entry of 75 gives 115
        // and the minimum stays 130; one of 120 gives 160.
        m_w.scopeBox->setMinimumWidth(qMax(130, widest + 40));
    }
    setCaption(m_w.previewBox, 70, tr("预览"));
    setCaption(m_w.tile, 78, tr("平铺"));
    setCaption(m_w.stretch, 78, tr("拉伸"));
    setCaption(m_w.centre, 78, tr("居中"));
    m_w.applyPicture->setText(tr("应用"));
    fitButton(m_w.applyPicture, 80);
    // The + binds tighter than the ?:, so the seconds are appended to the closing caption alone. A
    // language change during a view keeps the running count in the button.
    m_w.viewButton->setText(m_viewOff ? tr("开启") : tr("关闭") + QStringLiteral("(%1)").arg(m_countdown));
    m_functionTitle->setText(tr("功能设置"));
    setCaption(m_w.startupBox, 110, tr("开机画面"));
    m_captions[2]->setText(tr("画面时间："));
    m_unitLabel->setText(tr("秒"));
    m_captions[3]->setText(tr("网线断开"));
    m_captions[4]->setText(tr("无DVI信号"));
    for (RadioButtonEx** group : {m_w.offline, m_w.noDvi}) {
        setCaption(group[0], 78, tr("黑屏"));
        setCaption(group[1], 78, tr("上一帧"));
        setCaption(group[2], 78, tr("预存画面"));
    }
    m_w.applySettings->setText(tr("应用"));
    fitButton(m_w.applySettings, 80);
    // New texts change the width the rows need, so the rows are measured again once all captions
    // are set.
    reflow();
}

// A row whose parts do not fit the panel side by side stacks them, and the
// frames and the panel grow to hold the taller rows (the page scrolls).
void PrestorePictureSettingFrame::reflow()
{
    // Does nothing until both frames exist.
    if (!m_w.pictureFrame || !m_w.functionFrame)
        return;
    // The width left for a frame inside the panel's margins; each row then loses its own frame's
    // margins too. At a panel width of 325 the room is 320, and a row in the picture frame has 320
    // - 5 - 20 = 295: a row needing 304 is stacked, one needing 290 stays side by side.
    const int room = width() - layout()->contentsMargins().left() - layout()->contentsMargins().right();
    for (const auto& flow : m_flowRows) {
        QBoxLayout* r = flow.first;
        const QMargins frame = flow.second->layout()->contentsMargins();
        // The row is laid side by side before it is measured. A row already stacked would
        // otherwise report its stacked width, which is smaller, and would be judged to fit when it
        // does not.
        r->setDirection(QBoxLayout::LeftToRight);
        const bool fits = r->minimumSize().width() <= room - frame.left() - frame.right();
        r->setDirection(fits ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
    // The picture's caption put above its field (the first flowing row)
    // reads from the field's left edge.
    const bool above = m_flowRows.first().first->direction() == QBoxLayout::TopToBottom;
    m_captions[0]->setAlignment((above ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    // The design height is the lower bound. A function frame whose rows need 318 becomes 318 high,
    // and one needing 240 stays at 262. This must follow the loop above, since stacked rows raise
    // the layout's minimum height.
    m_w.pictureFrame->setFixedHeight(qMax(175, m_w.pictureFrame->layout()->minimumSize().height()));
    m_w.functionFrame->setFixedHeight(qMax(262, m_w.functionFrame->layout()->minimumSize().height()));
    // The window fixes the open panel's height: the frames' own (their
    // design's 523 when nothing stacks).
    if (minimumHeight() == maximumHeight() && !m_framesHidden)
        setFixedHeight(layout()->minimumSize().height());
}

void PrestorePictureSettingFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // reflow may change the panel's height, which brings another resize event. Reacting to a
    // change of width alone keeps that from going round in circles.
    if (event->oldSize().width() != width())
        reflow();
}

void PrestorePictureSettingFrame::updateLanguage()
{
    applyTexts();
    // The output window is not a child of the panel and has a hint text of its own, so it has to
    // be told separately.
    m_pDataWidget->updateLanguage();
}

// ---- loading ---------------------------------------------------------------------

void PrestorePictureSettingFrame::connectSignals()
{
    // Connects nothing: it copies the stored settings into the controls and into the members the
    // save slots later write back. With no configuration the controls keep their defaults.
    m_pSystemConfig = SystemConfigManager::getInstance()->getSystemConfig();
    if (!m_pSystemConfig || !m_pSystemConfig->getPrestorePicture())
        return;
    const PrestorePicture* p = m_pSystemConfig->getPrestorePicture();
    // "N/A" is the stored form of no picture. It is shown as an empty field, which checkPicture
    // then reports as a missing choice.
    m_w.pathEdit->setText(p->getPicPath() == QLatin1String("N/A") ? QString() : p->getPicPath());
    m_effectScope = p->getPreEffectSet();
    m_screenEffect = p->getPreScreenSelect();
    m_cabinetEffect = p->getPreCabinetSelect();
    {
        // Restoring the index would otherwise run slot_setEffectCurrentIndexChanged and open a
        // preview, or a message box, while the settings are merely being loaded.
        const QSignalBlocker blockScope(m_w.scopeBox);
        const QSignalBlocker blockTile(m_w.tile);
        const QSignalBlocker blockStretch(m_w.stretch);
        const QSignalBlocker blockCentre(m_w.centre);
        if (m_effectScope == 0 || m_effectScope == 1) {
            m_w.scopeBox->setCurrentIndex(m_effectScope);
            // Each scope keeps its own effect, and the radios show that of the current scope. With
            // scope 1, a screen effect of 0 and a cabinet effect of 2, the centre button is
            // checked.
            const int effect = m_effectScope == 0 ? m_screenEffect : m_cabinetEffect;
            if (effect >= 0 && effect <= 2) {
                checkEffectButton(effect);
                m_shown[m_effectScope][effect] = true;
            }
        }
    }
    // Blocked so that loading does not run the edit slots; m_pictureTime is set directly below.
    // The enabled state of the time box is also set by hand, because setChecked does not emit
    // clicked and slot_bootScreenEnabled will not run.
    const QSignalBlocker blockStartup(m_w.startupBox);
    const QSignalBlocker blockTime(m_w.timeBox);
    m_w.startupBox->setChecked(p->getIsOpenPic());
    m_w.timeBox->setValue(p->getOpenTime());
    m_pictureTime = p->getOpenTime();
    m_w.timeBox->setEnabled(p->getIsOpenPic());
    m_offlineDisplay = p->getOfflineDisplay();
    m_noDviDisplay = p->getNoDviDisplay();
    if (m_offlineDisplay >= 0 && m_offlineDisplay <= 2)
        m_w.offline[m_offlineDisplay]->setChecked(true);
    if (m_noDviDisplay >= 0 && m_noDviDisplay <= 2)
        m_w.noDvi[m_noDviDisplay]->setChecked(true);
}

void PrestorePictureSettingFrame::checkEffectButton(int effect)
{
    // The order matches PrestorePicDataWidget::Effect: 0 tile, 1 stretch, 2 centre. setChecked
    // emits no clicked, so effectClicked does not run and the caller decides whether to redraw.
    RadioButtonEx* buttons[3] = {m_w.tile, m_w.stretch, m_w.centre};
    if (effect >= 0 && effect <= 2)
        buttons[effect]->setChecked(true);
}

// ---- checks and showing ------------------------------------------------------------

void PrestorePictureSettingFrame::showInformation(const QString& text, const QString& button)
{
    CustomMegBox::informationMessageBox(QApplication::activeWindow(), tr("提示"), text, button);
}

bool PrestorePictureSettingFrame::checkScreenData()
{
    // Cleared first so that an unanswered request leaves null and not the screen of an earlier
    // call. The slot behind the signal has to set m_pScreen during the emit; a queued connection
    // would come too late for the lines below.
    m_pScreen = nullptr;
    emit signal_getScreenDataModel();
    // The window needs the screen before calcArea, which works out its area from it. On failure
    // this method tells the operator itself, so callers just clean up the preview.
    m_pDataWidget->setScreenDataModel(m_pScreen);
    // Every cabinet needs its device's origin, or the window would sit wrong.
    if (m_pScreen && !m_pScreen->cabinets.isEmpty() && !m_pScreen->devicePoints.isEmpty() &&
        m_pDataWidget->calcArea())
        return true;
    showInformation(tr("当前未获取到硬件中的配屏数据，请配屏或执行重连操作."), tr("关闭"));
    return false;
}

bool PrestorePictureSettingFrame::checkPicture()
{
    const QString path = m_w.pathEdit->text();
    if (path.isEmpty()) {
        showInformation(tr("选择预存画面图片路径不可为空，请选择图片！"), tr("确定"));
        return false;
    }
    const QFileInfo info(path);
    // The decoded picture is reused as long as path, modification time and size all match. A file
    // overwritten under the same name differs in time or size and is decoded again, so the preview
    // and the save do not work from an outdated picture.
    if (!m_picture.isNull() && path == m_picturePath && info.exists() && info.lastModified() == m_pictureStamp &&
        info.size() == m_pictureBytes)
        return true;
    QString why;
    const QImage image = PictureLoader::load(path, &why);
    if (image.isNull()) {
        showInformation(tr("选择预存画面图片无法加载，请重新选择！"), tr("确定"));
        return false;
    }
    // The four members describe one decoded file and are replaced together, after the load has
    // succeeded. A failed load leaves the previous set as it was.
    m_picture = image;
    m_picturePath = path;
    m_pictureStamp = info.lastModified();
    m_pictureBytes = info.size();
    return true;
}

void PrestorePictureSettingFrame::showPreview()
{
    // The screen is requested again because it may have changed since the last check. The callers
    // run checkScreenData and checkPicture beforehand; this method reports no problem itself.
    m_pScreen = nullptr;
    emit signal_getScreenDataModel();
    m_pDataWidget->setScreenDataModel(m_pScreen);
    // The picture checked last, decoded once.
    if (m_w.pathEdit->text() == m_picturePath && !m_picture.isNull())
        m_pDataWidget->setPicture(m_picture);
    else
        m_pDataWidget->loadPicture(m_w.pathEdit->text());
    // Scope and effect are set before the window is shown. Scope 0 takes the screen effect,
    // otherwise the cabinet effect counts, so with a screen effect of 0 and a cabinet effect of 2
    // scope 1 centres the picture in the cabinets.
    m_pDataWidget->setEffectScope(m_effectScope);
    m_pDataWidget->setEffectType(m_effectScope == 0 ? m_screenEffect : m_cabinetEffect);
    m_pDataWidget->showDataWidget(true, false);
}

void PrestorePictureSettingFrame::hidePreview()
{
    // The window is given the current screen even when it is about to be hidden, so it does not
    // keep a pointer from an earlier request.
    m_pScreen = nullptr;
    emit signal_getScreenDataModel();
    m_pDataWidget->setScreenDataModel(m_pScreen);
    m_pDataWidget->showDataWidget(false, false);
}

void PrestorePictureSettingFrame::setEffectControlsEnabled(bool enabled)
{
    // The preview box is left out on purpose: it has to stay usable, as it is what enables these
    // controls again.
    m_w.scopeBox->setEnabled(enabled);
    m_w.tile->setEnabled(enabled);
    m_w.stretch->setEnabled(enabled);
    m_w.centre->setEnabled(enabled);
}

void PrestorePictureSettingFrame::setPreviewEnabled(bool enabled)
{
    // Sets the box and the controls that depend on it, but neither shows nor hides the window.
    // Callers do that separately and must keep the two in step.
    const QSignalBlocker blocker(m_w.previewBox);
    m_w.previewBox->setChecked(enabled);
    setEffectControlsEnabled(enabled);
}

bool PrestorePictureSettingFrame::checkScreenDataOrHide()
{
    // checkScreenData has already told the operator about a failure; what remains is to take the
    // window down and clear the preview box.
    if (checkScreenData())
        return true;
    m_pDataWidget->hide();
    setPreviewEnabled(false);
    return false;
}

void PrestorePictureSettingFrame::showDataWidget(bool bShow, bool bExtendedScreen)
{
    // Checked before anything else, so without a picture that loads the window and the preview box
    // stay as they are.
    if (!checkPicture())
        return;
    m_pScreen = nullptr;
    emit signal_getScreenDataModel();
    m_pDataWidget->setScreenDataModel(m_pScreen);
    m_pDataWidget->setPicture(m_picture);
    m_pDataWidget->setEffectScope(m_effectScope);
    m_pDataWidget->setEffectType(m_effectScope == 0 ? m_screenEffect : m_cabinetEffect);
    m_pDataWidget->showDataWidget(bShow, bExtendedScreen);
    setPreviewEnabled(bShow);
}

void PrestorePictureSettingFrame::setPictureFrameVisible(bool visible)
{
    m_w.pictureFrame->setVisible(visible);
}

void PrestorePictureSettingFrame::setFunctionFrameVisible(bool visible)
{
    m_w.functionFrame->setVisible(visible);
}

void PrestorePictureSettingFrame::setBackupInfoList(QList<BackInfo*> pairs)
{
    m_pControl->setBackInfoList(pairs);
}

// ---- picture frame -----------------------------------------------------------------

void PrestorePictureSettingFrame::slot_previewClicked()
{
    if (m_w.previewBox->isChecked()) {
        // Hidden before the checks, so when one fails the else branch has just the box and the
        // controls to reset.
        m_pDataWidget->hide();
        // The order decides what the operator hears: a missing screen is reported first, and the
        // picture is not looked at then.
        if (checkScreenData() && checkPicture()) {
            const int effect = m_w.tile->isChecked() ? 0 : m_w.stretch->isChecked() ? 1 : 2;
            for (int e = 0; e < 3; ++e) {
                m_shown[0][e] = e == effect;
                m_shown[1][e] = e == effect;
            }
            showPreview();
            setEffectControlsEnabled(true);
        } else {
            setPreviewEnabled(false);
        }
        return;
    }
    if (checkScreenData())
        hidePreview();
    else
        m_pDataWidget->hide();
    // The click has already cleared the box; just the dependent controls remain.
    setEffectControlsEnabled(false);
}

void PrestorePictureSettingFrame::slot_setEffectCurrentIndexChanged(int index)
{
    // The effect last chosen for the new scope is brought back before the preview is drawn. If the
    // cabinets were set to centre, switching to index 1 checks the centre button again and shows
    // that effect.
    if (index == 0) {
        m_effectScope = 0;
        checkEffectButton(m_screenEffect);
    } else if (index == 1) {
        m_effectScope = 1;
        checkEffectButton(m_cabinetEffect);
    }
    if (!checkScreenData()) {
        m_pDataWidget->hide();
        setPreviewEnabled(false);
    } else if (checkPicture()) {
        showPreview();
    } else {
        hidePreview();
    }
}

void PrestorePictureSettingFrame::effectClicked(int effect)
{
    // m_shown marks effects already previewed, so that a repeated click costs no new checks or
    // redraw. With scope 0 and tile marked, a click on stretch clears the marks of 0 and 2, finds
    // [0][1] unset, draws the preview and sets it; a second click on stretch returns early.
    for (int e = 0; e < 3; ++e) {
        if (e != effect) {
            m_shown[0][e] = false;
            m_shown[1][e] = false;
        }
    }
    const int index = m_w.scopeBox->currentIndex();
    if (index == 0) {
        m_screenEffect = effect;
        if (m_shown[0][effect])
            return;
    } else if (index == 1) {
        m_cabinetEffect = effect;
        if (m_shown[1][effect])
            return;
    } else {
        return;
    }
    if (!checkScreenData()) {
        m_pDataWidget->hide();
        setPreviewEnabled(false);
        return;
    }
    if (checkPicture()) {
        showPreview();
        // Marked after the preview has been shown. When a check fails the mark stays unset, so the
        // same button can be clicked again to retry.
        m_shown[index][effect] = true;
    } else {
        hidePreview();
    }
}

void PrestorePictureSettingFrame::slot_tileRadioClicked() { effectClicked(0); }
void PrestorePictureSettingFrame::slot_stretchRadioClicked() { effectClicked(1); }
void PrestorePictureSettingFrame::slot_centerRadioClicked() { effectClicked(2); }

void PrestorePictureSettingFrame::slot_browseBtnClicked()
{
    // The preview is taken down before the file dialog opens, and it stays off even if the
    // operator cancels; the old path is then kept.
    m_pDataWidget->hide();
    setPreviewEnabled(false);
    const QString path =
        ModalSeam::getOpenFileName(this, tr("打开文件"), QString(), QStringLiteral("file (*.bmp *.jpg *.png)"));
    if (path.isEmpty())
        return;
    // Nothing is decoded here. The new path no longer matches m_picturePath, so the next
    // checkPicture loads the file and reports one that is broken.
    m_w.pathEdit->setText(path);
}

void PrestorePictureSettingFrame::endView()
{
    // Resets the countdown, timer and button but sends nothing to the cards. A caller that has to
    // end the view on the hardware calls checkHWPicture with false itself.
    m_countdown = ViewSeconds;
    m_pTimer->stop();
    m_viewOff = true;
    m_w.viewButton->setText(tr("开启"));
}

void PrestorePictureSettingFrame::openWait(const QString& text)
{
    m_pWaitDialog->showWait(text);
    setHardwareButtonsEnabled(false);
    // The flag makes the pause signals come in pairs: a second openWait before the answer does not
    // pause again, and slot_closeLoadDialog resumes once. Whatever follows openWait must therefore
    // lead to signal_closeLoadDialog, or the buttons stay disabled.
    if (!m_pauseHeld) {
        m_pauseHeld = true;
        emit signal_monitorPause(true);
    }
}

// Nothing more goes to the hardware until the road has answered.
void PrestorePictureSettingFrame::setHardwareButtonsEnabled(bool enabled)
{
    m_w.applyPicture->setEnabled(enabled);
    m_w.viewButton->setEnabled(enabled);
    m_w.applySettings->setEnabled(enabled);
}

void PrestorePictureSettingFrame::slot_pictureSaveToHWBtnClicked()
{
    if (!checkPicture())
        return;
    // The cards store by output port: every card behind the screen's ports
    // keeps the picture, those in no screen too. The operator hears of them
    // before anything is sent, and may stop here, a running view untouched.
    m_offScreenCards = 0;
    // The count starts at 0 and is filled by the connected slot during the emit, so with no answer
    // the question is skipped.
    emit signal_getOffScreenCardCount();
    if (m_offScreenCards > 0) {
        const QString text = tr("预存画面按输出口保存：这些输出口上的全部接收卡都会保存该画面，"
                                "其中%1张接收卡不在当前显示屏中。是否继续？")
                                 .arg(m_offScreenCards);
        // 1 stands for the confirm button; any other result, such as closing the box, stops here
        // with nothing sent.
        if (CustomMegBox::questionMessageBox(QApplication::activeWindow(), tr("提示"), text, tr("确定"), tr("取消"))
            != 1)
            return;
    }
    // Ends a running countdown before the save. Otherwise slot_timeOut could fire in the middle of
    // it, hide the window and send a command of its own.
    endView();
    if (!checkScreenData()) {
        m_pDataWidget->hide();
        setPreviewEnabled(false);
        return;
    }
    // Opened after the last early return: a return behind this line would leave the buttons
    // disabled and the pause held.
    openWait(tr("正在保存预存画面到硬件，请稍候。"));
    // These requests fill m_ports, m_devices and m_maxCardArea, which the calls below read.
    emit signal_getPortInfoModel();
    emit signal_getDeviceInfoModel();
    emit signal_getMaxScanCardAreaValue();
    hidePreview();
    setPreviewEnabled(false);
    // false ends the view on the cards, as slot_timeOut does. The window is hidden for this and
    // shown again afterwards, so the picture is back on the area the sending devices read before
    // savePictureToHW is called.
    m_pControl->checkHWPicture(m_devices, m_ports, false);
    showPreview();
    setPreviewEnabled(true);
    // Has to be handed over before savePictureToHW, so that the save starts with the current
    // value.
    m_pControl->setMaxScanCardAreaValue(m_maxCardArea);
    m_pControl->savePictureToHW(m_devices, m_ports);
}

void PrestorePictureSettingFrame::slot_viewPictureBtnClicked()
{
    m_countdown = ViewSeconds;
    m_pTimer->stop();
    // The button is a toggle. While a view runs, a click ends the countdown first, whatever the
    // screen check says, and then tells the cards, provided there is a screen to address.
    if (!m_viewOff) {
        endView();
        if (checkScreenData()) {
            hidePreview();
            setPreviewEnabled(false);
            emit signal_getPortInfoModel();
            emit signal_getDeviceInfoModel();
            m_pControl->checkHWPicture(m_devices, m_ports, false);
        } else {
            m_pDataWidget->hide();
            setPreviewEnabled(false);
        }
        return;
    }
    if (!checkScreenData()) {
        m_pDataWidget->hide();
        setPreviewEnabled(false);
        return;
    }
    // The view counts as running before checkHWPicture is called. If the control reports a failure
    // during that call, the signal_viewFailed handler finds m_viewOff false and can stop the
    // timer; set afterwards, the countdown would run on for a failed view.
    m_viewOff = false;
    m_w.viewButton->setText(tr("关闭") + QStringLiteral("(%1)").arg(m_countdown));
    m_pTimer->start();
    hidePreview();
    setPreviewEnabled(false);
    emit signal_getPortInfoModel();
    emit signal_getDeviceInfoModel();
    m_pControl->checkHWPicture(m_devices, m_ports, true);
}

void PrestorePictureSettingFrame::slot_timeOut()
{
    // From 3, two ticks show 2 and 1, and the third reaches 0 and ends the view, so "(0)" is not
    // displayed. checkScreenData is not called here, so a tick raises no message box.
    --m_countdown;
    if (m_countdown > 0) {
        m_w.viewButton->setText(tr("关闭") + QStringLiteral("(%1)").arg(m_countdown));
        return;
    }
    endView();
    hidePreview();
    // The output window is gone: the preview box says so too.
    setPreviewEnabled(false);
    emit signal_getPortInfoModel();
    emit signal_getDeviceInfoModel();
    m_pControl->checkHWPicture(m_devices, m_ports, false);
}

// ---- function frame ----------------------------------------------------------------

void PrestorePictureSettingFrame::slot_sendBtnClicked()
{
    if (!checkScreenData()) {
        m_pDataWidget->hide();
        setPreviewEnabled(false);
        return;
    }
    // As with the picture, the wait starts once the screen check has passed, and
    // slot_closeLoadDialog ends it.
    openWait(tr("正在保存参数，请稍候。"));
    emit signal_getPortInfoModel();
    emit signal_getDeviceInfoModel();
    // Taken from the text in the box at the moment of sending; text that is not a plain number
    // gives 0. The value is kept in the member because slot_saveFunParams stores it later, so what
    // is saved is what was sent.
    m_pictureTime = m_w.timeBox->text().toInt();
    m_pControl->sendPrestoreParams(m_devices, m_ports, m_w.startupBox->isChecked(), m_pictureTime, m_offlineDisplay,
                                   m_noDviDisplay);
}

void PrestorePictureSettingFrame::slot_bootScreenEnabled()
{
    // Disabling the box keeps its number: slot_sendBtnClicked sends it together with the startup
    // flag either way.
    m_w.timeBox->setEnabled(m_w.startupBox->isChecked());
}

void PrestorePictureSettingFrame::slot_screenTimeValueChanged(int value)
{
    m_pictureTime = value;
}

// The values are the positions in the radio arrays: 0 black, 1 last frame, 2 pre-stored picture.
// connectSignals uses them as indexes when it restores the buttons, so values and button order
// must change together.
void PrestorePictureSettingFrame::slot_blackScreenOfflineClicked() { m_offlineDisplay = 0; }
void PrestorePictureSettingFrame::slot_lastScreenOfflineClicked() { m_offlineDisplay = 1; }
void PrestorePictureSettingFrame::slot_prestoreScreenOfflineClicked() { m_offlineDisplay = 2; }
void PrestorePictureSettingFrame::slot_blackScreenNoDVIClicked() { m_noDviDisplay = 0; }
void PrestorePictureSettingFrame::slot_lastScreenNoDVIClicked() { m_noDviDisplay = 1; }
void PrestorePictureSettingFrame::slot_prestoreScreenNoDVIClicked() { m_noDviDisplay = 2; }

// ---- answers of the road -------------------------------------------------------------

void PrestorePictureSettingFrame::slot_prestorePic(QString str, bool isFailed)
{
    emit signal_prestorePic(str, isFailed);
}

void PrestorePictureSettingFrame::saveSettings()
{
    SystemConfigManager::getInstance()->saveSystemConfig();
}

void PrestorePictureSettingFrame::slot_saveEffectParams()
{
    // Fetched again rather than taken from the constructor, since the manager may hold another
    // configuration by now. Both scopes' effects are stored, not just the current one, so each is
    // there when the scope is switched after a restart.
    m_pSystemConfig = SystemConfigManager::getInstance()->getSystemConfig();
    if (!m_pSystemConfig || !m_pSystemConfig->getPrestorePicture())
        return;
    PrestorePicture* p = m_pSystemConfig->getPrestorePicture();
    p->setPicPath(m_w.pathEdit->text());
    p->setPreEffectSet(m_effectScope);
    p->setPreScreenSelect(m_screenEffect);
    p->setPreCabinetSelect(m_cabinetEffect);
    saveSettings();
}

void PrestorePictureSettingFrame::slot_saveFunParams()
{
    m_pSystemConfig = SystemConfigManager::getInstance()->getSystemConfig();
    if (!m_pSystemConfig || !m_pSystemConfig->getPrestorePicture())
        return;
    PrestorePicture* p = m_pSystemConfig->getPrestorePicture();
    // The startup flag is read from the box now, whereas the time and the two display modes come
    // from members that the slots keep up to date.
    p->setIsOpenPic(m_w.startupBox->isChecked());
    p->setOpenTime(m_pictureTime);
    p->setOfflineDisplay(m_offlineDisplay);
    p->setNoDviDisplay(m_noDviDisplay);
    saveSettings();
}

void PrestorePictureSettingFrame::slot_closeLoadDialog()
{
    // The dialog may be closed already, but the buttons and the pause are restored regardless.
    // m_pauseHeld is cleared before the signal, and a close without an earlier openWait resumes
    // nothing.
    if (m_pWaitDialog->isWaitShown())
        m_pWaitDialog->hideWait();
    setHardwareButtonsEnabled(true);
    if (m_pauseHeld) {
        m_pauseHeld = false;
        emit signal_monitorPause(false);
    }
}

void PrestorePictureSettingFrame::slot_openLoadDialog(QString str)
{
    // Shows or changes the text alone. Unlike openWait it neither disables the buttons nor pauses
    // the monitoring, so it suits progress messages within a wait already begun.
    m_pWaitDialog->showWait(str);
}

void PrestorePictureSettingFrame::slot_hideDataWidget()
{
    hidePreview();
    setPreviewEnabled(false);
}

void PrestorePictureSettingFrame::slot_settingSaveToHW()
{
    // Answers the control's signal_sendSaveParams. Card area and communication ports are requested
    // afresh, and the area has to be set before settingSaveToHW runs.
    emit signal_getMaxScanCardAreaValue();
    emit signal_getCommPortInfoModel();
    m_pControl->setMaxScanCardAreaValue(m_maxCardArea);
    m_pControl->settingSaveToHW(m_commPorts);
}

void PrestorePictureSettingFrame::slot_isHideDataWidget(bool bShow, bool bExtendedScreen)
{
    // The output window asks for its own change through the panel, because checkScreenData also
    // gives it the current screen and recalculates its area. If that fails the window is hidden
    // instead of being moved over an outdated area.
    if (!checkScreenData()) {
        m_pDataWidget->hide();
        setPreviewEnabled(false);
        return;
    }
    m_pDataWidget->showDataWidget(bShow, bExtendedScreen);
}

void PrestorePictureSettingFrame::slot_restoreTestBtnText() {}

// ---- header ----------------------------------------------------------------------------

void PrestorePictureSettingFrame::slot_pictureSettingClicked()
{
    // The image, the signal and the flag all follow the state before the click. With the frames
    // hidden, the label gets the open name, the signal carries true to ask for them to be shown,
    // and the flag becomes false after that. The panel does not change the frames here; whoever
    // receives the signal does.
    m_w.header->getLeftImageLabel()->setObjectName(QLatin1String(m_framesHidden ? kOpenImageLabel : kCloseImageLabel));
    m_w.header->getLeftImageLabel()->setStyleSheet(m_styleSheet);
    emit signal_isShowPrestorePictureFrame(m_framesHidden);
    m_framesHidden = !m_framesHidden;
}

void PrestorePictureSettingFrame::keyPressEvent(QKeyEvent* event)
{
    QFrame::keyPressEvent(event);
}
