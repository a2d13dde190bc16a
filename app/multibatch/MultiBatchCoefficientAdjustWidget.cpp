/*
 * Builds the multi-batch adjustment panel and runs its session: a preview frame, an adjustment
 * frame with two pages that take turns, and an apply frame. A coefficient change made here is
 * written into the selected batch first, noted by beginUpload(), then handed to
 * MultiBatchController, whose reply comes back through slot_completeUpdateAdjust(). That slot
 * either confirms the new state or puts an earlier one back, with m_confirmed holding the matrices
 * to fall back on. The preview half keeps the radios, m_currentColor and MultiBatchPreviewSettings
 * in step and drives the colour cycle from a timer. Programmatic widget updates must not be
 * mistaken for user input, so the code relies on clicked(), signal blockers and m_tempGuard.
 */
#include "MultiBatchCoefficientAdjustWidget.h"

#include "BalanceAdjustDialog.h"
#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "CoefAdjuestCmd.h"
#include "MultiBatchController.h"
#include "MultiBatchPreviewSettings.h"
#include "MultiBatchPushButton.h"
#include "MultiBatchScreenStore.h"
#include "ProcessingWidget.h"
#include "SingleBatchData.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "calibmath/CoefHsi.h"
#include "calibmath/CoefMatrixOps.h"

#include "CheckBoxEx.h"
#include "CustomMegBox.h"
#include "LabelEx.h"
#include "ToolButtonCombine.h"

#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

using Tessmate::MultiBatchUtils::MultiBatchPushButton;
using Tessmate::MultiBatchUtils::ProcessingWidget;

namespace {

// A file that cannot be opened gives an empty string, so a missing style resource leaves its rules
// out without an error.
QString readStyleCp(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

BatchModelManager* modelCp()
{
    return BatchModelManager::getInstance();
}

// The coefficient as a plain value, independent of the batch it came from. A null pointer gives a
// default-constructed CoefValues, so callers need no check of their own.
CoefValues valuesOfCp(const BatchCoefficient* coef)
{
    CoefValues c;
    if (coef)
        batchCoefToArray(*coef, c.v);
    return c;
}

// Copies by way of the nine-integer array form, not by assigning the object. If either side is
// null nothing happens and the target keeps its old matrix, which lets callers pass a batch's
// getters straight in.
void copyCoefCp(const BatchCoefficient* from, BatchCoefficient* to)
{
    if (!from || !to)
        return;
    int v[9];
    batchCoefToArray(*from, v);
    arrayToBatchCoef(v, *to);
}

// The way back from valuesOfCp(): a remembered or calculated matrix goes into a batch's
// coefficient. A null target is skipped.
void setCoefCp(BatchCoefficient* to, const CoefValues& c)
{
    if (to)
        arrayToBatchCoef(c.v, *to);
}

// The widest a button of a row of two may be: half the panel less the
// row's margins and spacing.
constexpr int ButtonRoom = (MultiBatchCoefficientAdjustWidget::PanelWidth - 2 * 24 - 16) / 2;
// A row of the apply frame or the preview: the panel less the frame's and
// the row's margins. Captions that need more together stack their row.
constexpr int RowRoom = MultiBatchCoefficientAdjustWidget::PanelWidth - 2 * 8 - 2 * 24;

// The label fitted between two widths, elided with a tooltip above the upper one.
void fitLabelCp(QLabel* label, const QString& text, int maxWidth, int minWidth)
{
    // The metrics are those of the label's font at this moment, so a font that changes later needs
    // another fit.
    const QFontMetrics metrics(label->font());
    const int t = metrics.horizontalAdvance(text);
    // Traced with limits 70 and 30: a text 50 wide gives 54, one of 20 is raised to 30, and one of
    // 90 is cut to 70 with the full text as tooltip. The limits are compared with the bare text,
    // before the 4 pixels of padding.
    int w = t + 4;
    if (t > maxWidth) {
        w = maxWidth;
        label->setToolTip(text);
    } else {
        if (t < minWidth)
            w = minWidth;
        // Clears the tooltip an earlier, longer translation may have left on the label.
        label->setToolTip(QString());
    }
    label->setFixedWidth(w);
    label->setText(metrics.elidedText(text, Qt::ElideRight, w));
}

// A label one pixel high that the style sheet paints through its class property. The parent owns
// it.
QLabel* splitLineCp(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setFixedHeight(1);
    line->setProperty("class", QStringLiteral("ContentSplitLabel"));
    return line;
}

// Stretches on both sides keep the widget in the middle at its own width. The returned row has no
// parent yet: the caller has to add it to a layout, which then owns it.
QHBoxLayout* centredCp(QWidget* w)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(w);
    row->addStretch();
    return row;
}

// The order must be that of colorCycle(): the radios are made from this table by position and
// later looked up by the colour's index in m_cycle. Swapping two entries in one place alone would
// tick the wrong radio.
const struct
{
    int color;
    const char* swatch;
} Swatches[7] = {{Qt::red, "RedLabel"},        {Qt::green, "GreenLabel"},   {Qt::blue, "DeepBlueLabel"},
                 {Qt::cyan, "LightBlueLabel"}, {Qt::yellow, "YellowLabel"}, {Qt::magenta, "PurpleLabel"},
                 {Qt::white, "WhiteLabel"}};

} // namespace

// The order in which automatic switching steps through the colours, and at the same time the index
// of each colour's radio in m_colorRadios (see Swatches).
QList<int> MultiBatchCoefficientAdjustWidget::colorCycle()
{
    return {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::yellow, Qt::magenta, Qt::white};
}

// The build order matters: m_adjustFrame has to exist before the two pages that take it as parent,
// and the captions are set only once the frames, both panels and the balance dialog are there,
// because retranslateUi() touches them all.
MultiBatchCoefficientAdjustWidget::MultiBatchCoefficientAdjustWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MultiBatchCoefficientAdjustWidget"));
    // Where rules of equal weight meet, the panel's own sheet wins because it is appended last.
    // The text is kept because the adjustment frame gets it again whenever it is locked as a
    // whole.
    m_styleSheet = readStyleCp(QStringLiteral(":/qss/global_style.css"))
        + readStyleCp(QStringLiteral(":/multibatchresource/style/multibatchcoefficientadjustwidget.css"));
    setStyleSheet(m_styleSheet);
    m_cycle = colorCycle();
    m_switchTimer = new QTimer(this);
    connect(m_switchTimer, &QTimer::timeout, this, &MultiBatchCoefficientAdjustWidget::slot_timeOut);

    m_mainFrame = new QFrame(this);
    m_mainFrame->setFixedSize(PanelWidth, ResultShowHeight + AdjustHeight + ApplyHeight);
    auto* layout = new QVBoxLayout(m_mainFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildResultShowFrame());
    m_adjustFrame = new QFrame(m_mainFrame);
    m_adjustFrame->setProperty("class", QStringLiteral("AdjustFrame"));
    m_adjustFrame->setFixedSize(PanelWidth, AdjustHeight);
    auto* adjustLayout = new QVBoxLayout(m_adjustFrame);
    adjustLayout->setSpacing(0);
    adjustLayout->setContentsMargins(0, 0, 0, 0);
    adjustLayout->addWidget(buildParamPage());
    adjustLayout->addWidget(buildTemperaturePage());
    // Both pages have the full height of the adjustment frame, so one of them has to be hidden at
    // any time; the panel opens on the parameter page.
    m_tempPage->hide();
    layout->addWidget(m_adjustFrame);
    layout->addWidget(buildApplyFrame());
    layout->addStretch();

    m_balanceDialog = new BalanceAdjustDialog(this);
    connect(m_balanceDialog, &BalanceAdjustDialog::signal_closeBalanceAdjustDialog, this,
            &MultiBatchCoefficientAdjustWidget::slot_closeBalanceAdjustDialog);
    connect(m_balanceDialog, &BalanceAdjustDialog::signal_rgbShowPreview, this,
            &MultiBatchCoefficientAdjustWidget::slot_balanceAdjustShowPreview);
    connect(m_balanceDialog, &BalanceAdjustDialog::signal_loadBatchItems, this,
            &MultiBatchCoefficientAdjustWidget::signal_loadBatchItems);
    connect(m_balanceDialog, &BalanceAdjustDialog::signal_curReferBatchName, this,
            &MultiBatchCoefficientAdjustWidget::signal_curReferBatchName);
    connect(m_balanceDialog, &BalanceAdjustDialog::signal_setStatusBarMsg, this,
            &MultiBatchCoefficientAdjustWidget::signal_setStatusBarMsg);
    m_processing = new ProcessingWidget(this);
    MultiBatchController* controller = MultiBatchController::getInstance();
    // Connected once: a completion is ours only while an upload of ours is out.
    connect(controller, &MultiBatchController::signal_completeUpdateAdjust, this,
            &MultiBatchCoefficientAdjustWidget::slot_completeUpdateAdjust);
    // The controller's result signal can also answer someone else's request. m_starting marks that
    // this panel asked, and it is cleared before the slot runs, so one start consumes one result.
    connect(controller, &MultiBatchController::signal_readOriginalCoefResult, this, [this](bool ok) {
        if (m_starting) {
            m_starting = false;
            slot_readOriginalCoefResult(ok);
        }
    });
    retranslateUi();

    // Construction state of the preview: red, stored, no switching.
    m_colorRadios.first()->setChecked(true);
    m_currentColor = Qt::red;
    MultiBatchPreviewSettings::getInstance()->setColor(m_currentColor);
    emit signal_rectListShow(false);
    // The automatic switch is still unticked here, so this leaves the timer stopped.
    restartAutoSwitch();

    m_rgbPanel->setCalcVariant(0);
    m_hsiPanel->setCalcVariant(0);
    // The adjustment controls and both apply buttons stay locked until a run starts; the start box
    // is not among them and remains usable.
    setAllAdjustControlsDisabled(true);
}

// The timer is a child of this widget; deleting it here takes it off the parent's list, so it is
// not deleted a second time, and no timeout can reach the panel during the rest of its
// destruction.
MultiBatchCoefficientAdjustWidget::~MultiBatchCoefficientAdjustWidget()
{
    delete m_switchTimer;
    m_switchTimer = nullptr;
}

// Builds the preview frame: title, seven colour radios, brightness and the automatic switch. Start
// values are set before the signals are connected, so building the frame writes nothing to
// MultiBatchPreviewSettings.
QFrame* MultiBatchCoefficientAdjustWidget::buildResultShowFrame()
{
    auto* frame = new QFrame(m_mainFrame);
    m_resultFrame = frame;
    frame->setProperty("class", QStringLiteral("ResultShowFrame"));
    frame->setFixedSize(PanelWidth, ResultShowHeight);
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(8, 0, 8, 0);
    m_titles[0] = new QLabel(frame);
    m_titles[0]->setFixedHeight(32);
    m_titles[0]->setProperty("class", QStringLiteral("ResultTitleLabel"));
    layout->addLayout(centredCp(m_titles[0]));
    layout->addWidget(splitLineCp(frame));

    auto* preview = new QFrame(frame);
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->setSpacing(16);
    previewLayout->setContentsMargins(24, 24, 24, 16);
    QHBoxLayout* rows[2] = {new QHBoxLayout, new QHBoxLayout};
    for (QHBoxLayout* row : rows) {
        row->setSpacing(20);
        row->setContentsMargins(0, 0, 0, 0);
    }
    // Radio i belongs to Swatches[i] and is appended at index i. The first four (red, green, blue,
    // cyan) go into the upper row and the other three into the lower one.
    for (int i = 0; i < 7; ++i) {
        auto* radio = new QRadioButton(preview);
        auto* swatch = new QLabel(preview);
        swatch->setFixedSize(22, 16);
        swatch->setProperty("class", QString::fromLatin1(Swatches[i].swatch));
        auto* pair = new QHBoxLayout;
        pair->setSpacing(8);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->addWidget(radio);
        pair->addWidget(swatch);
        rows[i < 4 ? 0 : 1]->addLayout(pair);
        const int color = Swatches[i].color;
        // Connected to clicked(), which setChecked() does not emit. The timer can therefore tick
        // radios through setCurrentPreviewColor() without being taken for a user's choice, which
        // would end the switching.
        connect(radio, &QRadioButton::clicked, this, [this, color] { colorRadioClicked(color); });
        m_colorRadios << radio;
    }
    rows[0]->addStretch();
    rows[1]->addStretch();
    previewLayout->addLayout(rows[0]);
    previewLayout->addLayout(rows[1]);

    auto* brightRow = new QHBoxLayout;
    brightRow->setSpacing(16);
    brightRow->setContentsMargins(0, 0, 0, 0);
    m_brightLabel = new QLabel(preview);
    m_brightLabel->setFixedHeight(20);
    m_brightLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_brightSlider = new QSlider(Qt::Horizontal, preview);
    m_brightSlider->setFixedHeight(20);
    // Slider and spin box share range and start value, since slot_brightnessValueChanged() copies
    // the number from one to the other unchanged.
    m_brightSlider->setRange(0, 255);
    m_brightSlider->setValue(127);
    m_brightSpin = new QSpinBox(preview);
    m_brightSpin->setFixedSize(60, 20);
    m_brightSpin->setRange(0, 255);
    m_brightSpin->setValue(127);
    m_brightSpin->setAttribute(Qt::WA_MacShowFocusRect, false);
    brightRow->addWidget(m_brightLabel);
    brightRow->addWidget(m_brightSlider);
    brightRow->addWidget(m_brightSpin);
    previewLayout->addLayout(brightRow);
    connect(m_brightSlider, &QSlider::valueChanged, this, &MultiBatchCoefficientAdjustWidget::slot_brightnessValueChanged);
    // Moving the slider merely mirrors the number; the brightness is stored when the slider is let
    // go or the spin box's edit ends, both through the same slot.
    connect(m_brightSlider, &QSlider::sliderReleased, this,
            &MultiBatchCoefficientAdjustWidget::slot_brightnessSliderReleased);
    connect(m_brightSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MultiBatchCoefficientAdjustWidget::slot_brightnessValueChanged);
    connect(m_brightSpin, &QSpinBox::editingFinished, this,
            &MultiBatchCoefficientAdjustWidget::slot_brightnessSliderReleased);

    auto* switchRow = new QBoxLayout(QBoxLayout::LeftToRight);
    // Kept as a member because fitRows() turns this row between horizontal and vertical when the
    // captions change.
    m_switchRow = switchRow;
    // 150 + 50 + 60 pixels at least in the 271 the frame's margins leave:
    // the gaps take what remains, so the cycle label never lies over the
    // box; longer captions take their width, and the cycle goes under the
    // box where both do not fit (fitRows).
    switchRow->setSpacing(5);
    switchRow->setContentsMargins(0, 0, 0, 0);
    m_autoSwitch = new CheckBoxEx(preview);
    m_autoSwitch->setMinimumWidth(150);
    m_autoSwitch->setSizePolicy(QSizePolicy::Minimum, m_autoSwitch->sizePolicy().verticalPolicy());
    m_cycleLabel = new LabelEx(preview);
    m_cycleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cycleLabel->setFixedHeight(20);
    m_cycleLabel->setMinimumWidth(50);
    m_cycleLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_cycleSpin = new QSpinBox(preview);
    m_cycleSpin->setFixedSize(60, 20);
    m_cycleSpin->setRange(1, 60);
    m_cycleSpin->setValue(3);
    // The cycle can be edited only while automatic switching is on, and the switch starts off.
    m_cycleSpin->setEnabled(false);
    m_cycleSpin->setAttribute(Qt::WA_MacShowFocusRect, false);
    switchRow->addWidget(m_autoSwitch);
    auto* cycle = new QHBoxLayout;
    cycle->setSpacing(5);
    cycle->setContentsMargins(0, 0, 0, 0);
    cycle->addWidget(m_cycleLabel);
    cycle->addWidget(m_cycleSpin);
    cycle->addStretch();
    switchRow->addLayout(cycle);
    previewLayout->addLayout(switchRow);
    connect(m_autoSwitch, &QCheckBox::clicked, this, &MultiBatchCoefficientAdjustWidget::slot_autoSwitchCheckBoxClicked);
    connect(m_cycleSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MultiBatchCoefficientAdjustWidget::slot_cycleSpinBoxValueChanged);
    layout->addWidget(preview);
    return frame;
}

namespace {

// A page of the adjustment frame: its class, height, centred title and the
// line under it; the page's content goes below.
QVBoxLayout* titledPage(QFrame* page, const QString& cls, QLabel** title)
{
    // Shared start of the parameter and the temperature page. The title label is handed back
    // through the pointer, which must be valid, so that retranslateUi() can set its text later.
    page->setProperty("class", cls);
    // Both pages get the same height, so exchanging them does not move the apply frame below.
    page->setFixedHeight(MultiBatchCoefficientAdjustWidget::AdjustHeight);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(8, 0, 8, 0);
    *title = new QLabel(page);
    (*title)->setFixedHeight(32);
    (*title)->setProperty("class", QStringLiteral("ResultTitleLabel"));
    layout->addLayout(centredCp(*title));
    layout->addWidget(splitLineCp(page));
    return layout;
}

} // namespace

// Builds the page with the start box, the mode radios, the RGB and HSI panels and the balance and
// undo buttons. The frame is owned by m_adjustFrame; the caller puts it into the layout.
QFrame* MultiBatchCoefficientAdjustWidget::buildParamPage()
{
    m_paramPage = new QFrame(m_adjustFrame);
    QVBoxLayout* layout = titledPage(m_paramPage, QStringLiteral("ParamAdjustFrame"), &m_titles[1]);
    auto* content = new QFrame(m_paramPage);
    content->setProperty("class", QStringLiteral("ParamAdjustFrame"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(16);
    contentLayout->setContentsMargins(24, 16, 26, 16);
    m_startBox = new CheckBoxEx(content);
    m_startBox->setFixedSize(260, 20);
    contentLayout->addWidget(m_startBox);
    // Reacts to clicked(), so setStartBoxChecked() and other changes from code neither start nor
    // stop a run.
    connect(m_startBox, &QCheckBox::clicked, this, &MultiBatchCoefficientAdjustWidget::slot_startAdjustCheckBoxClicked);

    auto* modeRow = new QHBoxLayout;
    modeRow->setSpacing(16);
    modeRow->setContentsMargins(10, 0, 0, 0);
    m_modeLabel = new QLabel(content);
    m_modeLabel->setFixedHeight(20);
    m_modeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_rgbRadio = new QRadioButton(tr("RGB"), content);
    m_hsiRadio = new QRadioButton(tr("HSI"), content);
    // Exclusive only through the mode switch, which may refuse HSI.
    m_rgbRadio->setAutoExclusive(false);
    m_hsiRadio->setAutoExclusive(false);
    m_rgbRadio->setChecked(true);
    modeRow->addWidget(m_modeLabel);
    modeRow->addWidget(m_rgbRadio);
    modeRow->addWidget(m_hsiRadio);
    modeRow->addStretch();
    contentLayout->addLayout(modeRow);
    // With auto-exclusion off, a click on the radio that is already on would untick it. Ticking it
    // again here and clearing the other keeps exactly one mode chosen before updateAdjustMode()
    // reads the radios.
    connect(m_rgbRadio, &QRadioButton::clicked, this, [this] {
        m_rgbRadio->setChecked(true);
        m_hsiRadio->setChecked(false);
        slot_radioBtnClicked();
    });
    connect(m_hsiRadio, &QRadioButton::clicked, this, [this] {
        m_hsiRadio->setChecked(true);
        m_rgbRadio->setChecked(false);
        slot_radioBtnClicked();
    });

    // Two instances of one panel class, one per mode. Both stay alive and are shown in turn; which
    // mode a panel works in is told to it by the type in the limits from initCoefLimits().
    m_rgbPanel = new RGBCoefficientAdjustWidget(content);
    m_hsiPanel = new RGBCoefficientAdjustWidget(content);
    m_hsiPanel->hide();
    contentLayout->addWidget(m_rgbPanel);
    contentLayout->addWidget(m_hsiPanel);
    // Both panels report to the same slots; slot_valueChanged() tells them apart by the
    // adjust_Type it receives.
    for (RGBCoefficientAdjustWidget* panel : {m_rgbPanel, m_hsiPanel}) {
        connect(panel, &RGBCoefficientAdjustWidget::signal_valueChanged, this,
                &MultiBatchCoefficientAdjustWidget::slot_valueChanged);
        connect(panel, &RGBCoefficientAdjustWidget::signal_rgbShowPreview, this,
                &MultiBatchCoefficientAdjustWidget::slot_rgbShowPreview);
    }

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    m_balanceBtn = new MultiBatchPushButton(content);
    m_undoBtn = new MultiBatchPushButton(content);
    for (MultiBatchPushButton* b : {m_balanceBtn, m_undoBtn}) {
        b->setProperty("class", QStringLiteral("NoActive"));
        // From the design's width up to half the panel's row, as the caption needs.
        b->setMinimumWidth(80);
        b->setMaximumWidth(ButtonRoom);
        b->setFixedHeight(30);
    }
    buttonRow->addWidget(m_balanceBtn);
    buttonRow->addStretch();
    buttonRow->addWidget(m_undoBtn);
    contentLayout->addLayout(buttonRow);
    connect(m_balanceBtn, &QPushButton::clicked, this, &MultiBatchCoefficientAdjustWidget::slot_balanceAdjustBtnClicked);
    connect(m_undoBtn, &QPushButton::clicked, this, &MultiBatchCoefficientAdjustWidget::slot_undoAdjustBtnClicked);

    auto* pageRow = new QHBoxLayout;
    pageRow->setSpacing(0);
    pageRow->setContentsMargins(0, 0, 0, 0);
    m_toTempBtn = new ToolButtonCombine(content, ToolButtonCombineType(1));
    m_toTempBtn->setIsEnableEvent(false);
    m_toTempBtn->setFixedHeight(30);
    m_toTempBtn->setMinimumWidth(150);
    m_toTempBtn->setMaximumWidth(200);
    m_toTempBtn->setObjectName(QStringLiteral("ToolButtonCombine"));
    m_toTempBtn->getRightImageLabel()->setObjectName(QStringLiteral("ToolBtnCombineRightImageLabel"));
    m_toTempBtn->getLeftTextLabel()->setObjectName(QStringLiteral("ToolButtonCombineTextLabel"));
    m_toTempBtn->hide();
    pageRow->addStretch();
    pageRow->addWidget(m_toTempBtn);
    contentLayout->addLayout(pageRow);
    contentLayout->addStretch();
    layout->addWidget(content);
    return m_paramPage;
}

// Builds the temperature page, with the same split as the brightness row: value changes are
// mirrored between slider and spin box, and the calculation and upload wait for the release.
QFrame* MultiBatchCoefficientAdjustWidget::buildTemperaturePage()
{
    m_tempPage = new QFrame(m_adjustFrame);
    QVBoxLayout* layout = titledPage(m_tempPage, QStringLiteral("TemperatureFrame"), &m_titles[2]);
    auto* content = new QFrame(m_tempPage);
    content->setProperty("class", QStringLiteral("ParamAdjustFrame"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(16);
    contentLayout->setContentsMargins(24, 16, 16, 16);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->setContentsMargins(0, 0, 0, 0);
    m_tempLabel = new QLabel(content);
    m_tempLabel->setFixedHeight(20);
    m_tempLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_tempSlider = new QSlider(Qt::Horizontal, content);
    m_tempSlider->setFixedHeight(20);
    // The range has to come before the value: a new QSlider covers 0 to 99 and would clamp a
    // temperature set earlier. The same goes for the spin box below.
    m_tempSlider->setRange(MinTemperature, MaxTemperature);
    m_tempSlider->setValue(DefaultTemperature);
    m_tempSpin = new QSpinBox(content);
    m_tempSpin->setFixedSize(60, 20);
    m_tempSpin->setRange(MinTemperature, MaxTemperature);
    m_tempSpin->setValue(DefaultTemperature);
    row->addWidget(m_tempLabel);
    row->addWidget(m_tempSlider);
    row->addWidget(m_tempSpin);
    contentLayout->addLayout(row);
    connect(m_tempSlider, &QSlider::valueChanged, this, &MultiBatchCoefficientAdjustWidget::slot_tempValueChanged);
    connect(m_tempSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MultiBatchCoefficientAdjustWidget::slot_tempValueChanged);
    // A drag passes through many values, and each upload shows a wait box and has to be answered,
    // so just the value at the end of the drag or edit is used.
    connect(m_tempSlider, &QSlider::sliderReleased, this, &MultiBatchCoefficientAdjustWidget::slot_tempSliderReleased);
    connect(m_tempSpin, &QSpinBox::editingFinished, this, &MultiBatchCoefficientAdjustWidget::slot_tempSliderReleased);

    auto* undoRow = new QHBoxLayout;
    undoRow->setSpacing(16);
    undoRow->setContentsMargins(0, 0, 0, 0);
    m_tempUndoBtn = new MultiBatchPushButton(content);
    m_tempUndoBtn->setProperty("class", QStringLiteral("NoActive"));
    m_tempUndoBtn->setFixedHeight(30);
    m_tempUndoBtn->setMinimumWidth(74);
    m_tempUndoBtn->setMaximumWidth(110);
    undoRow->addStretch();
    undoRow->addWidget(m_tempUndoBtn);
    contentLayout->addLayout(undoRow);
    contentLayout->addStretch();
    connect(m_tempUndoBtn, &QPushButton::clicked, this, &MultiBatchCoefficientAdjustWidget::slot_tempUndoBtnClicked);

    auto* pageRow = new QHBoxLayout;
    pageRow->setSpacing(0);
    pageRow->setContentsMargins(0, 0, 0, 0);
    m_toParamBtn = new ToolButtonCombine(content, ToolButtonCombineType(0));
    m_toParamBtn->setIsEnableEvent(false);
    m_toParamBtn->setFixedHeight(30);
    m_toParamBtn->setMinimumWidth(150);
    m_toParamBtn->setMaximumWidth(200);
    m_toParamBtn->setObjectName(QStringLiteral("ToolButtonCombine"));
    m_toParamBtn->getLeftImageLabel()->setObjectName(QStringLiteral("ToolBtnCombineLeftImageLabel"));
    m_toParamBtn->getRightTextLabel()->setObjectName(QStringLiteral("ToolButtonCombineTextLabel"));
    pageRow->addWidget(m_toParamBtn);
    pageRow->addStretch();
    contentLayout->addLayout(pageRow);
    connect(m_toParamBtn, &ToolButtonCombine::clicked, this, &MultiBatchCoefficientAdjustWidget::slot_toParamAdjustBtnClicked);
    layout->addWidget(content);
    return m_tempPage;
}

// Builds the frame with the apply and withdraw-all buttons. It lies outside m_adjustFrame, so
// locking the adjustment area leaves these two reachable.
QFrame* MultiBatchCoefficientAdjustWidget::buildApplyFrame()
{
    auto* frame = new QFrame(m_mainFrame);
    m_applyFrame = frame;
    frame->setProperty("class", QStringLiteral("ApplyAdjustFrame"));
    frame->setFixedSize(PanelWidth, ApplyHeight);
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(8, 0, 8, 0);
    m_titles[3] = new QLabel(frame);
    m_titles[3]->setFixedHeight(34);
    m_titles[3]->setProperty("class", QStringLiteral("ResultTitleLabel"));
    layout->addLayout(centredCp(m_titles[3]));
    layout->addWidget(splitLineCp(frame));
    auto* row = new QBoxLayout(QBoxLayout::LeftToRight);
    // Held as a member so that fitRows() can stack the two buttons under each other.
    m_applyRow = row;
    row->setSpacing(16);
    row->setContentsMargins(24, 24, 24, 16);
    m_applyBtn = new MultiBatchPushButton(frame);
    m_redoAllBtn = new MultiBatchPushButton(frame);
    for (MultiBatchPushButton* b : {m_applyBtn, m_redoAllBtn}) {
        b->setProperty("class", QStringLiteral("NoActive"));
        b->setMinimumWidth(120);
        // Up to the whole row: the two stack where they do not fit side by side.
        b->setMaximumWidth(RowRoom);
        b->setFixedHeight(30);
    }
    row->addWidget(m_applyBtn);
    row->addStretch();
    row->addWidget(m_redoAllBtn);
    layout->addLayout(row);
    connect(m_applyBtn, &QPushButton::clicked, this, &MultiBatchCoefficientAdjustWidget::slot_applyAdjustBtnClicked);
    connect(m_redoAllBtn, &QPushButton::clicked, this, &MultiBatchCoefficientAdjustWidget::slot_redoAllAdjustBtnClicked);
    return frame;
}

// Sets the captions again for the current language. It needs the whole panel built, and the row
// fitting has to come last because it measures the new texts.
void MultiBatchCoefficientAdjustWidget::retranslateUi()
{
    m_titles[0]->setText(tr("Results Show"));
    m_titles[1]->setText(tr("Parameter Adjustment"));
    m_titles[2]->setText(tr("Color Temperature Adjustment"));
    m_titles[3]->setText(tr("Application Adjustment Effect"));
    fitLabelCp(m_brightLabel, tr("Brightness"), 70, 30);
    m_autoSwitch->setText(tr("Automatic Switching"));
    m_cycleLabel->setText(tr("Cycle"));
    m_startBox->setText(tr("Start Adjustment"));
    fitLabelCp(m_modeLabel, tr("Adjustment Mode"), 100, 52);
    m_balanceBtn->retranslate(tr("Balanced"));
    m_undoBtn->retranslate(tr("Withdraw"));
    m_toTempBtn->setText(tr("Color Temperature Adjustment"));
    fitLabelCp(m_tempLabel, tr("Color Temperature Adjustment"), 100, 52);
    m_tempUndoBtn->retranslate(tr("Withdraw"));
    m_toParamBtn->setText(tr("Parameter Adjustment"));
    m_applyBtn->retranslate(tr("Application Adjustment Effect"));
    m_redoAllBtn->retranslate(tr("Withdraw All Adjustment"));
    m_rgbPanel->retranslateUi();
    m_hsiPanel->retranslateUi();
    m_balanceDialog->retranslateUi();
    // The nine entries are three groups of hue, saturation and brightness, and labels count from
    // 1. For example k = 5 gives (5 - 1) % 3 = 1, the second name, and k = 7 gives 0, the hue
    // again.
    const QString hsi[3] = {tr("Hue"), tr("Staturation"), tr("Brightness")};
    for (int k = 1; k <= 9; ++k)
        RGBCoefficientAdjustWidget::setElidedLabelText(m_hsiPanel->entryLabel(k), hsi[(k - 1) % 3]);
    fitRows();
}

// The automatic switch and its cycle, and the two apply buttons, side by
// side where their captions fit the row, else one under the other; the
// panel grows by the rows stacked (it lies in a scrolled area).
void MultiBatchCoefficientAdjustWidget::fitRows()
{
    // Turns a row vertical when its needed width exceeds RowRoom, otherwise horizontal again, so
    // going back to a language with shorter captions undoes the stacking. Returns whether the row
    // is stacked.
    const auto stack = [](QBoxLayout* row, int need) {
        const bool stacked = need > RowRoom;
        row->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        return stacked;
    };
    // Applies the style sheet now if the widget has not been shown yet; without it the size hints
    // below would be measured with the unstyled font.
    m_autoSwitch->ensurePolished();
    m_cycleLabel->ensurePolished();
    // The larger of minimum and hint counts for box and label. With short captions that is 150 +
    // 50 + 60 and two gaps of 5, which makes 270; a check box caption needing 200 raises it to
    // 320.
    const int switchNeed = qMax(m_autoSwitch->minimumWidth(), m_autoSwitch->sizeHint().width())
                           + qMax(m_cycleLabel->minimumWidth(), m_cycleLabel->sizeHint().width()) + m_cycleSpin->width()
                           + 2 * m_switchRow->spacing();
    // Stacked, the row needs one more line: 20 for the cycle's height plus the spacing of 5, so
    // the frame grows by 25.
    const int switchExtra = stack(m_switchRow, switchNeed) ? 20 + m_switchRow->spacing() : 0;
    // In a vertical row the widget would be stretched over the width; left alignment prevents
    // that, and an empty alignment restores the horizontal behaviour.
    m_switchRow->setAlignment(m_autoSwitch, switchExtra ? Qt::AlignLeft : Qt::Alignment());
    const int applyNeed = m_applyBtn->width() + m_redoAllBtn->width() + m_applyRow->spacing();
    // One more button of 30 plus the spacing of 16 makes 46 extra pixels. With both rows stacked
    // the panel is 25 + 46 = 71 pixels taller than its base height.
    const int applyExtra = stack(m_applyRow, applyNeed) ? 30 + m_applyRow->spacing() : 0;
    for (MultiBatchPushButton* b : {m_applyBtn, m_redoAllBtn})
        m_applyRow->setAlignment(b, applyExtra ? Qt::AlignLeft : Qt::Alignment());
    m_resultFrame->setFixedHeight(ResultShowHeight + switchExtra);
    m_applyFrame->setFixedHeight(ApplyHeight + applyExtra);
    const int height = ResultShowHeight + AdjustHeight + ApplyHeight + switchExtra + applyExtra;
    m_mainFrame->setFixedHeight(height);
    // The panel itself must grow with its main frame, since the frame is placed in it without a
    // layout.
    setFixedHeight(height);
}

// --- locks -----------------------------------------------------------------

void MultiBatchCoefficientAdjustWidget::setAdjustControlsDisabled(bool disable)
{
    // A resumed adjustment keeps these controls locked whatever the caller asks for, so callers
    // may pass false without looking at the mode first.
    if (modelCp()->getOpreType() == BatchModelManager::ResumedAdjustment)
        disable = true;
    const QList<QWidget*> controls{m_modeLabel, m_rgbRadio,  m_hsiRadio,   m_rgbPanel,    m_hsiPanel,
                                   m_balanceBtn, m_undoBtn,  m_toTempBtn,  m_tempLabel,   m_tempSlider,
                                   m_tempSpin,   m_tempUndoBtn, m_toParamBtn};
    for (QWidget* w : controls)
        w->setDisabled(disable);
}

// Also covers the two apply buttons, which follow the argument directly: in a resumed adjustment,
// passing false opens them while the page controls stay locked.
void MultiBatchCoefficientAdjustWidget::setAllAdjustControlsDisabled(bool disable)
{
    setAdjustControlsDisabled(disable);
    m_applyBtn->setDisabled(disable);
    m_redoAllBtn->setDisabled(disable);
}

// Locks the whole frame, the start box included, on top of the state of the single controls.
// Setting the sheet again makes Qt evaluate the rules for the frame and its children anew, so the
// look matches the enabled state.
void MultiBatchCoefficientAdjustWidget::setAdjustAreaDisabled(bool disabled)
{
    m_adjustFrame->setDisabled(disabled);
    m_adjustFrame->setStyleSheet(m_styleSheet);
}

// Looked up afresh on each call, so it follows the model's selection. The result can be null, and
// callers check it before use.
SingleBatchData* MultiBatchCoefficientAdjustWidget::selectedBatch() const
{
    return modelCp()->getBatchData(modelCp()->getSelectedBatchUuid());
}

// Turns correction on for the cards of the whole screen store, not just for those of the selected
// batch.
void MultiBatchCoefficientAdjustWidget::switchCorrectionOn()
{
    CoefAdjuestCmd::getInstance()->setCorrectionOn(MultiBatchScreenStore::getInstance()->getAllCards(), true,
                                                   CoefAdjuestCmd::ChromaMode);
}

void MultiBatchCoefficientAdjustWidget::showWait(const QString& text)
{
    m_processing->setProcessingText(text);
    m_processing->show();
}

void MultiBatchCoefficientAdjustWidget::hideWait()
{
    m_processing->setVisible(false);
}

// Changes the box from code with its signals blocked, so nobody listening to its state takes this
// for the user's action.
void MultiBatchCoefficientAdjustWidget::setStartBoxChecked(bool checked)
{
    const QSignalBlocker block(m_startBox);
    m_startBox->setChecked(checked);
}

// --- the run ---------------------------------------------------------------

void MultiBatchCoefficientAdjustWidget::slot_startAdjustCheckBoxClicked()
{
    // A resumed adjustment cannot be ended here; the tick that the click removed is put back.
    if (modelCp()->getOpreType() == BatchModelManager::ResumedAdjustment) {
        setStartBoxChecked(true);
        return;
    }
    if (m_startBox->isChecked()) {
        showWait(tr("Adjusting parameters, please wait."));
        // Set before the call: a result delivered from inside startAdjust() would otherwise find
        // the flag down and be dropped by the constructor's handler.
        m_starting = true;
        if (!MultiBatchController::getInstance()->startAdjust()) {
            // Nothing was started, so no result is awaited; a later result signal must not be
            // taken for ours.
            m_starting = false;
            hideWait();
            failStart(startRefusalText(MultiBatchController::getInstance()->startRefusals()));
            return;
        }
        modelCp()->setAdjustStarted(true);
        emit signal_startAdjustment(true);
        setAllAdjustControlsDisabled(false);
        emit signal_batchAndOriginalWidgetIsDisabeld(true);
        return;
    }
    // The model and the listeners are told of the stop before the question is asked. If the user
    // declines, the block below has to announce the running state again in full.
    modelCp()->setAdjustStarted(false);
    emit signal_startAdjustment(false);
    const int answer = CustomMegBox::questionMessageBox(
        this, tr("Tips"), tr("Closing will cancel all adjustment data. Do you want to continue?"), tr("OK"),
        tr("Cancel"));
    // Any answer other than 1 keeps the run going.
    if (answer != 1) {
        modelCp()->setAdjustStarted(true);
        emit signal_startAdjustment(true);
        setStartBoxChecked(true);
        setAllAdjustControlsDisabled(false);
        emit signal_batchAndOriginalWidgetIsDisabeld(true);
        return;
    }
    emit signal_rectListShow(true);
    showWait(tr("Recovery parameters, please wait."));
    // Has to precede resetToOriginalCoef(): a completion is accepted only if its type matches the
    // pending one. On success the batches are marked as not applied, all of them and not just the
    // selected one.
    beginUpload(MultiBatchController::RestoreAllApplyAreas);
    MultiBatchController::getInstance()->resetToOriginalCoef();
    setAllAdjustControlsDisabled(true);
    emit signal_batchAndOriginalWidgetIsDisabeld(false);
}

// One line per refusal, in the order given. Two problems concern the run as a whole and carry no
// batch name. An empty list gives an empty text, for which failStart() shows its general sentence
// alone.
QString MultiBatchCoefficientAdjustWidget::startRefusalText(const QList<MultiBatchController::StartRefusal>& refusals)
{
    using Problem = MultiBatchController::StartProblem;
    QStringList lines;
    for (const MultiBatchController::StartRefusal& refusal : refusals) {
        switch (refusal.problem) {
        case Problem::TooFewBatches:
            lines << tr("At least two batches are needed.");
            break;
        case Problem::NoSample:
            lines << tr("Batch %1 has no sample.").arg(refusal.batch);
            break;
        case Problem::NoArea:
            lines << tr("Batch %1 has no area.").arg(refusal.batch);
            break;
        case Problem::NoRectangle:
            lines << tr("The area of batch %1 has no rectangle.").arg(refusal.batch);
            break;
        case Problem::NoPrimaries:
            lines << tr("The primaries of batch %1 are not measured.").arg(refusal.batch);
            break;
        case Problem::PrimaryOutOfPlace:
            lines << tr("A measured primary lies outside its colour.");
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Takes the panel back to the state before the start: box unticked, model and listeners told,
// controls locked. This happens before the message box, so the panel is already consistent while
// the user reads it.
void MultiBatchCoefficientAdjustWidget::failStart(const QString& why)
{
    setStartBoxChecked(false);
    modelCp()->setAdjustStarted(false);
    emit signal_startAdjustment(false);
    setAllAdjustControlsDisabled(true);
    emit signal_batchAndOriginalWidgetIsDisabeld(false);
    const QString text = tr("Unable to start adjustment.");
    CustomMegBox::informationMessageBox(this, tr("Tips"), why.isEmpty() ? text : text + QLatin1Char('\n') + why,
                                        tr("OK"));
}

// The second half of a start, after the original coefficients were read. The user may have
// unticked the box in the meantime, so the outcome depends on both the result and the box; a
// failed read with the box unticked needs nothing beyond hiding the wait box.
void MultiBatchCoefficientAdjustWidget::slot_readOriginalCoefResult(bool ok)
{
    hideWait();
    const bool checked = m_startBox->isChecked();
    if (ok && checked) {
        setAllAdjustControlsDisabled(false);
        emit signal_batchAndOriginalWidgetIsDisabeld(true);
        // Matrices confirmed in an earlier run must not serve as fallback in this one.
        m_confirmed.clear();
        for (const QString& uuid : modelCp()->getBatchUuidList()) {
            SingleBatchData* batch = modelCp()->getBatchData(uuid);
            if (!batch)
                continue;
            // Adjusting begins from the batch's setting coefficient. The copy comes before
            // rememberConfirmed(), which reads the coefficient just written.
            copyCoefCp(batch->getResultBatchSettingCoef(), batch->getResultAdjustBatchCoef());
            rememberConfirmed(batch);
        }
        switchCorrectionOn();
        setCurrentPreviewColor(Qt::red);
        emit signal_rectListShow(false);
        restartAutoSwitch();
        // The limits go into the panels before updateAdjustMode() fills in the values.
        initCoefLimits();
        updateAdjustMode();
        emit signal_startAdjustment(true);
    } else if (ok) {
        // The read succeeded but the run is no longer wanted: the setting coefficients go back to
        // the originals.
        for (const QString& uuid : modelCp()->getBatchUuidList()) {
            SingleBatchData* batch = modelCp()->getBatchData(uuid);
            if (batch)
                copyCoefCp(batch->getOriginalCoef(), batch->getResultBatchSettingCoef());
        }
        emit signal_startAdjustment(false);
    } else if (checked) {
        failStart();
    }
}

// Gives each panel its type together with the limits of that mode. Both are set even though one is
// hidden, so a later mode switch needs only the values.
void MultiBatchCoefficientAdjustWidget::initCoefLimits()
{
    CoefPanelLimits rgb;
    rgb.Type = Adjust_RGB;
    initRgbCoefLimits(rgb.Limits);
    m_rgbPanel->setLimits(rgb);
    CoefPanelLimits hsi;
    hsi.Type = Adjust_HSI;
    initHsiCoefLimits(hsi.Limits);
    m_hsiPanel->setLimits(hsi);
}

void MultiBatchCoefficientAdjustWidget::slot_radioBtnClicked()
{
    updateAdjustMode();
}

// Shows the selected batch's adjusted coefficient in the panel of the ticked mode. It reads the
// batch and changes no coefficient, so it also serves to refresh the panel after an undo, a roll
// back or a change of batch. Without a batch or coefficient the panels stay as they are.
void MultiBatchCoefficientAdjustWidget::updateAdjustMode()
{
    SingleBatchData* batch = selectedBatch();
    if (!batch || !batch->getResultAdjustBatchCoef())
        return;
    const BatchCoefficient& coef = *batch->getResultAdjustBatchCoef();
    const CoefValues c = valuesOfCp(&coef);
    if (m_rgbRadio->isChecked()) {
        m_hsiRadio->setChecked(false);
        m_rgbPanel->show();
        m_hsiPanel->hide();
        m_rgbPanel->setValues(CoefPanelValues::rgbOf(c));
        m_rgbPanel->setBatchCoefficient(coef);
        return;
    }
    if (!m_hsiRadio->isChecked())
        return;
    CoefPanelValues values;
    // Not every matrix has an HSI form. In that case the radios go back to RGB and the method
    // calls itself once more; the second pass takes the RGB branch and returns, so the recursion
    // ends there.
    if (!CoefPanelValues::hsiOf(c, &values)) {
        m_hsiRadio->setChecked(false);
        m_rgbRadio->setChecked(true);
        emit signal_setStatusBarMsg(tr("Failed to convert the adjustment mode."), false);
        updateAdjustMode();
        return;
    }
    m_hsiRadio->setChecked(true);
    m_rgbRadio->setChecked(false);
    // An empty message clears the failure an earlier attempt may have left in the status bar.
    emit signal_setStatusBarMsg(QString(), true);
    m_hsiPanel->setValues(values);
    m_rgbPanel->hide();
    m_hsiPanel->show();
    m_hsiPanel->setBatchCoefficient(coef);
}

// Notes what is on its way and for which batch. Must be called before the controller, because the
// answer may arrive during that call. The batch is kept by its uuid and not as a pointer, so the
// answer finds the right one even if the selection has changed by then.
void MultiBatchCoefficientAdjustWidget::beginUpload(update_type type)
{
    m_pendingType = type;
    SingleBatchData* batch = selectedBatch();
    m_pendingBatch = batch ? batch->getUuidStr() : QString();
}

// A control of one of the two panels was changed. The new matrix is stored in the batch at once,
// while m_confirmed keeps the previous one until the cards have answered; a failure can so be
// rolled back.
void MultiBatchCoefficientAdjustWidget::slot_valueChanged(adjust_Type type, RodFlag)
{
    SingleBatchData* batch = selectedBatch();
    if (!batch || isUploading())
        return;
    RGBCoefficientAdjustWidget* source = type == Adjust_RGB ? m_rgbPanel : m_hsiPanel;
    const BatchCoefficient coef = source->getBatchCoefficient();
    copyCoefCp(&coef, batch->getResultAdjustBatchCoef());
    // The preview switches to the colour that belongs to the changed control, and automatic
    // switching, if on, continues from there.
    setCurrentPreviewColor(source->getPreviewColor());
    emit signal_rectListShow(false);
    restartAutoSwitch();
    beginUpload(MultiBatchController::RgbAdjust);
    showWait(tr("Uploading coefficient, please wait."));
    MultiBatchController::getInstance()->updateBatchCoef(batch->getUuidStr(), coef, MultiBatchController::RgbAdjust);
}

// Goes back to the batch's original coefficient, not just one step. It is uploaded as an ordinary
// RGB adjustment, so it is confirmed or rolled back in the same way.
void MultiBatchCoefficientAdjustWidget::slot_undoAdjustBtnClicked()
{
    SingleBatchData* batch = selectedBatch();
    if (!batch || isUploading())
        return;
    showWait(tr("Uploading coefficient, please wait."));
    copyCoefCp(batch->getOriginalCoef(), batch->getResultAdjustBatchCoef());
    beginUpload(MultiBatchController::RgbAdjust);
    MultiBatchController::getInstance()->updateBatchCoef(batch->getUuidStr(), *batch->getResultAdjustBatchCoef(),
                                                         MultiBatchController::RgbAdjust);
    // Comes after the upload call: should a refusal already have rolled the batch back, the panel
    // shows that matrix, otherwise the original.
    updateAdjustMode();
}

void MultiBatchCoefficientAdjustWidget::slot_balanceAdjustBtnClicked()
{
    SingleBatchData* batch = selectedBatch();
    // The visibility test keeps a second click from overwriting the working copies while the
    // dialog is in use.
    if (!batch || isUploading() || m_balanceDialog->isVisible())
        return;
    // The dialog gets three working copies, all starting from the present result. The result
    // itself is left alone until slot_closeBalanceAdjustDialog() reports acceptance.
    copyCoefCp(batch->getResultAdjustBatchCoef(), batch->getBalanceAdjustBatchCoef());
    copyCoefCp(batch->getResultAdjustBatchCoef(), batch->getBalanceRgbAdjustBatchCoef());
    copyCoefCp(batch->getResultAdjustBatchCoef(), batch->getBalanceWAdjustBatchCoef());
    m_balanceDialog->startBalanceAdjust();
}

void MultiBatchCoefficientAdjustWidget::setBalanceBatchNames(const QStringList& names)
{
    m_balanceNames = names;
    m_balanceDialog->setBatchNames(names);
}

// Takes over the balance result only when accepted; otherwise the coefficient from before the
// dialog simply remains, and the panel is refreshed in both cases.
void MultiBatchCoefficientAdjustWidget::slot_closeBalanceAdjustDialog(bool accepted)
{
    SingleBatchData* batch = selectedBatch();
    if (accepted && batch) {
        copyCoefCp(batch->getBalanceChatAdjustBatchCoef(), batch->getResultAdjustBatchCoef());
        // The cards hold the balance set: it is the matrix to fall back on.
        rememberConfirmed(batch);
    }
    updateAdjustMode();
    m_balanceDialog->accept();
}

void MultiBatchCoefficientAdjustWidget::slot_balanceAdjustShowPreview(Qt::GlobalColor color, QString batchName)
{
    setCurrentPreviewColor(color);
    emit signal_curReferBatchName(batchName);
    restartAutoSwitch();
}

// Sends the adjustment to the batch's application areas. The areas are marked and the controls
// locked before the answer is known; both this method and slot_completeUpdateAdjust() undo that
// marking on failure.
void MultiBatchCoefficientAdjustWidget::slot_applyAdjustBtnClicked()
{
    SingleBatchData* batch = selectedBatch();
    if (!batch || isUploading())
        return;
    if (batch->getListApplyAreaInfo().isEmpty()) {
        CustomMegBox::informationMessageBox(this, tr("Tips"),
                                            tr("No application area, please add the application area."), tr("OK"));
        return;
    }
    showWait(tr("Adjusting parameters, please wait."));
    switchCorrectionOn();
    emit signal_rectListShow(true);
    for (ScanBoardSelectedAreaInfo* area : batch->getListAreaInfo())
        area->IsAreaApplied = true;
    setAdjustControlsDisabled(true);
    m_applyBtn->setEnabled(false);
    beginUpload(MultiBatchController::ApplyAreas);
    batch->setIsApplied(true);
    if (!MultiBatchController::getInstance()->applyAdjust(batch->getUuidStr(), false)) {
        // Nothing went out: nothing is applied.
        m_pendingType = -1;
        hideWait();
        batch->setIsApplied(false);
        for (ScanBoardSelectedAreaInfo* area : batch->getListAreaInfo())
            area->IsAreaApplied = false;
        // Computes the lock state from the area marks, so it has to follow the loop that clears
        // them.
        updateApplyButtonState();
    }
    emit signal_areaAdjustFinished();
}

// Takes the adjustment back from the application areas; the flag true passed to applyAdjust() is
// what differs from applying. The batch's own applied state changes later, when
// markBatchesApplied() handles the successful answer.
void MultiBatchCoefficientAdjustWidget::slot_redoAllAdjustBtnClicked()
{
    SingleBatchData* batch = selectedBatch();
    if (!batch || isUploading())
        return;
    showWait(tr("Undo adjusting parameters, please wait."));
    switchCorrectionOn();
    emit signal_rectListShow(true);
    for (ScanBoardSelectedAreaInfo* area : batch->getListAreaInfo())
        area->IsAreaApplied = false;
    beginUpload(MultiBatchController::RestoreApplyAreas);
    if (!MultiBatchController::getInstance()->applyAdjust(batch->getUuidStr(), true)) {
        m_pendingType = -1;
        hideWait();
    }
    emit signal_areaAdjustFinished();
    // The controls open without waiting for the answer. The handlers that upload test
    // isUploading() themselves, so a click made in the meantime is dropped.
    setAdjustControlsDisabled(false);
    m_applyBtn->setEnabled(true);
}

// Stores a copy of the values, so later edits of the batch do not alter it. A second call for the
// same batch replaces the first; a null batch is ignored.
void MultiBatchCoefficientAdjustWidget::rememberConfirmed(SingleBatchData* batch)
{
    if (batch)
        m_confirmed.insert(batch->getUuidStr(), valuesOfCp(batch->getResultAdjustBatchCoef()));
}

// A batch without a remembered matrix is left as it is. The panel is not refreshed here, so the
// caller follows up with updateAdjustMode().
void MultiBatchCoefficientAdjustWidget::rollBackToConfirmed(SingleBatchData* batch)
{
    if (batch && m_confirmed.contains(batch->getUuidStr()))
        setCoefCp(batch->getResultAdjustBatchCoef(), m_confirmed.value(batch->getUuidStr()));
}

// The common end of uploads. On failure it restores what the starting method changed in advance,
// on success it makes that change final.
void MultiBatchCoefficientAdjustWidget::slot_completeUpdateAdjust(bool ok, update_type type)
{
    // The signal reaches this panel for other people's uploads too. A negative pending type means
    // nothing of ours is out, and a different type belongs to someone else.
    if (m_pendingType < 0 || type != m_pendingType)
        return;
    // Cleared first, so that whatever the code below triggers finds the panel free for a new
    // upload.
    m_pendingType = -1;
    hideWait();
    // The batch the upload was started for, which need not be the selected one any more.
    SingleBatchData* batch = modelCp()->getBatchData(m_pendingBatch);
    if (!ok) {
        switch (type) {
        case MultiBatchController::RgbAdjust:
            rollBackToConfirmed(batch);
            updateAdjustMode();
            break;
        case MultiBatchController::ColorTemperatureAdjust:
            // Both controls are set here directly, and the guard keeps slot_tempValueChanged()
            // from acting on the changes.
            m_tempGuard = true;
            m_tempSlider->setValue(m_lastTemperature);
            m_tempSpin->setValue(m_lastTemperature);
            m_tempGuard = false;
            break;
        case MultiBatchController::ApplyAreas:
            // The pre-marking of the apply is undone; the controls open again.
            if (batch) {
                batch->setIsApplied(false);
                for (ScanBoardSelectedAreaInfo* area : batch->getListAreaInfo())
                    area->IsAreaApplied = false;
            }
            updateApplyButtonState();
            emit signal_areaAdjustFinished();
            break;
        default:
            emit signal_areaAdjustFinished();
            break;
        }
        emit signal_setStatusBarMsg(failureText(MultiBatchController::getInstance()->lastFailure()), false);
        return;
    }
    switch (type) {
    case MultiBatchController::RgbAdjust:
        // The cards have taken the matrix, so it becomes the one to fall back on. No other
        // adjustment can have replaced it in the batch meanwhile, since slot_valueChanged()
        // ignores input during an upload.
        rememberConfirmed(batch);
        break;
    case MultiBatchController::ApplyAreas:
        markBatchesApplied(true, false);
        break;
    case MultiBatchController::RestoreApplyAreas:
        markBatchesApplied(false, false);
        break;
    case MultiBatchController::RestoreAllApplyAreas:
        markBatchesApplied(false, true);
        break;
    default:
        break;
    }
}

QString MultiBatchCoefficientAdjustWidget::failureText(MultiBatchController::Failure failure)
{
    // Only a card that was sent something can be said not to have taken it.
    switch (failure) {
    case MultiBatchController::Failure::MatrixRefused:
        return tr("Nothing was written: the coefficients this needs lie outside what the cards take.");
    case MultiBatchController::Failure::OriginalSingular:
        return tr("Nothing was written: the coefficients the cards hold now cannot be inverted.");
    case MultiBatchController::Failure::None:
    case MultiBatchController::Failure::Cards:
        break;
    }
    return tr("The cards did not take the coefficients.");
}

// Sets the applied state of the batch and of its areas together. With all set it covers every
// batch the model lists, otherwise just the one the upload was for; if that one no longer exists
// the lists stay untouched and only the signal goes out.
void MultiBatchCoefficientAdjustWidget::markBatchesApplied(bool applied, bool all)
{
    QList<SingleBatchData*> batches;
    if (all) {
        for (const QString& uuid : modelCp()->getBatchUuidList())
            if (SingleBatchData* b = modelCp()->getBatchData(uuid))
                batches << b;
    } else if (SingleBatchData* b = modelCp()->getBatchData(m_pendingBatch)) {
        batches << b;
    }
    for (SingleBatchData* b : batches) {
        b->setIsApplied(applied);
        // Both lists carry the mark: updateApplyButtonState() reads the application areas, while
        // the apply and undo slots mark the batch's own areas.
        for (ScanBoardSelectedAreaInfo* area : b->getListApplyAreaInfo())
            area->IsAreaApplied = applied;
        for (ScanBoardSelectedAreaInfo* area : b->getListAreaInfo())
            area->IsAreaApplied = applied;
    }
    emit signal_areaAdjustFinished();
}

// A batch counts as applied when it has application areas and each of them is marked. With three
// areas of which two are marked it is not, so the apply button stays open; the same goes for a
// batch without areas, where the click then explains what is missing.
void MultiBatchCoefficientAdjustWidget::updateApplyButtonState()
{
    SingleBatchData* batch = selectedBatch();
    bool applied = batch && !batch->getListApplyAreaInfo().isEmpty();
    if (batch)
        for (ScanBoardSelectedAreaInfo* area : batch->getListApplyAreaInfo())
            applied = applied && area->IsAreaApplied;
    setAdjustControlsDisabled(applied);
    m_applyBtn->setEnabled(!applied);
}

// Outside a run there is nothing to show, as the panels get their limits and values when one
// starts.
void MultiBatchCoefficientAdjustWidget::onSelectedBatchChanged()
{
    if (!m_startBox->isChecked())
        return;
    initCoefLimits();
    updateAdjustMode();
    updateApplyButtonState();
}

// Puts the panel into the running state for a resumed adjustment, without startAdjust() and its
// read of the originals. What slot_readOriginalCoefResult() would prepare, confirmed matrices,
// limits and shown values, is therefore prepared here.
void MultiBatchCoefficientAdjustWidget::enterRunningMode()
{
    if (modelCp()->getOpreType() != BatchModelManager::ResumedAdjustment)
        return;
    setStartBoxChecked(true);
    modelCp()->setAdjustStarted(true);
    emit signal_startAdjustment(true);
    emit signal_batchAndOriginalWidgetIsDisabeld(true);
    // The adjustment pages stay locked as a whole; what remains usable are the two buttons of the
    // apply frame, opened below.
    m_adjustFrame->setDisabled(true);
    m_adjustFrame->setStyleSheet(m_styleSheet);
    m_redoAllBtn->setEnabled(true);
    m_applyBtn->setEnabled(true);
    for (const QString& uuid : modelCp()->getBatchUuidList())
        rememberConfirmed(modelCp()->getBatchData(uuid));
    initCoefLimits();
    updateAdjustMode();
    m_startBox->setEnabled(false);
}

// Brings the widgets in line with the imported preview settings and then drops any run. The
// direction is settings to widgets: the setters used here must not write back.
void MultiBatchCoefficientAdjustWidget::resetAfterImport()
{
    MultiBatchPreviewSettings* settings = MultiBatchPreviewSettings::getInstance();
    int color = settings->getColor();
    // The settings may name a colour that has no radio; red stands in, so that the index below is
    // valid.
    if (!m_cycle.contains(color))
        color = Qt::red;
    m_colorRadios.at(m_cycle.indexOf(color))->setChecked(true);
    m_currentColor = color;
    // Stores nothing: valueChanged() of these two merely mirrors the number between them.
    m_brightSlider->setValue(settings->getBrightness());
    m_brightSpin->setValue(settings->getBrightness());
    m_autoSwitch->setChecked(settings->isAutoSwitch());
    {
        // Unlike the other widgets here, this spin box has a valueChanged() handler that writes to
        // the settings and restarts the timer, so its signal is blocked.
        const QSignalBlocker block(m_cycleSpin);
        m_cycleSpin->setValue(settings->getCycle());
    }
    m_cycleSpin->setEnabled(settings->isAutoSwitch());
    emit signal_rectListShow(false);
    restartAutoSwitch();

    setStartBoxChecked(false);
    modelCp()->setAdjustStarted(false);
    emit signal_startAdjustment(false);
    setAllAdjustControlsDisabled(true);
    emit signal_batchAndOriginalWidgetIsDisabeld(false);
}

// --- preview colour --------------------------------------------------------

void MultiBatchCoefficientAdjustWidget::setCurrentPreviewColor(int color)
{
    if (!m_cycle.contains(color) || color == Qt::red)
        color = Qt::red;
    m_colorRadios.at(m_cycle.indexOf(color))->setChecked(true);
    m_currentColor = color;
    MultiBatchPreviewSettings::getInstance()->setColor(color);
}

// Ticks a radio for red, blue, green and white only; for another colour the radios keep their
// state, while m_currentColor and the settings take the colour as given.
void MultiBatchCoefficientAdjustWidget::setPreviewColor(Qt::GlobalColor color)
{
    if (color == Qt::red || color == Qt::blue || color == Qt::green || color == Qt::white)
        m_colorRadios.at(m_cycle.indexOf(color))->setChecked(true);
    m_currentColor = color;
    MultiBatchPreviewSettings::getInstance()->setColor(color);
}

// Call after a change of colour, cycle or switch. With the switch off it stops the timer;
// otherwise the period begins anew, so a colour just chosen is shown for its full time.
void MultiBatchCoefficientAdjustWidget::restartAutoSwitch()
{
    if (!m_autoSwitch->isChecked()) {
        m_switchTimer->stop();
        return;
    }
    // The cycle goes on from the current colour: with green at position 1 the next is blue. A
    // colour outside the cycle gives -1, and the next timeout then starts at 0 with red.
    m_cyclePosition = m_cycle.indexOf(m_currentColor);
    m_switchInterval = m_cycleSpin->value() * 1000;
    m_switchTimer->start(m_switchInterval);
}

// Switches the option off and stores that, but does not touch the timer itself;
// colorRadioClicked() calls restartAutoSwitch() afterwards, which stops it.
void MultiBatchCoefficientAdjustWidget::stopAutoSwitch()
{
    m_autoSwitch->setChecked(false);
    m_cycleSpin->setEnabled(false);
    MultiBatchPreviewSettings::getInstance()->setAutoSwitch(m_autoSwitch->isChecked());
    MultiBatchPreviewSettings::getInstance()->setCycle(m_cycleSpin->value());
}

void MultiBatchCoefficientAdjustWidget::slot_timeOut()
{
    // Wraps round after the last colour: with seven entries, position 6 is followed by 0.
    m_cyclePosition = m_cyclePosition >= m_cycle.size() - 1 ? 0 : m_cyclePosition + 1;
    setCurrentPreviewColor(m_cycle.at(m_cyclePosition));
}

// A colour picked by hand ends the automatic switching, which would otherwise replace it after the
// next period.
void MultiBatchCoefficientAdjustWidget::colorRadioClicked(int color)
{
    m_currentColor = color;
    MultiBatchPreviewSettings::getInstance()->setColor(color);
    stopAutoSwitch();
    emit signal_rectListShow(false);
    restartAutoSwitch();
}

void MultiBatchCoefficientAdjustWidget::slot_rgbShowPreview(Qt::GlobalColor color)
{
    setCurrentPreviewColor(color);
    emit signal_rectListShow(false);
    restartAutoSwitch();
}

// Serves both slider and spin box. Setting the other one calls this slot again, but Qt emits
// nothing for an equal value: a drag to 200 sets the spin box, the nested call finds both at 200,
// and it ends there.
void MultiBatchCoefficientAdjustWidget::slot_brightnessValueChanged(int value)
{
    m_brightSpin->setValue(value);
    m_brightSlider->setValue(value);
}

void MultiBatchCoefficientAdjustWidget::slot_brightnessSliderReleased()
{
    MultiBatchPreviewSettings::getInstance()->setBrightness(m_brightSpin->value());
    emit signal_rectListShow(false);
    restartAutoSwitch();
}

void MultiBatchCoefficientAdjustWidget::slot_autoSwitchCheckBoxClicked()
{
    const bool on = m_autoSwitch->checkState() == Qt::Checked;
    m_cycleSpin->setEnabled(on);
    MultiBatchPreviewSettings::getInstance()->setAutoSwitch(on);
    MultiBatchPreviewSettings::getInstance()->setCycle(m_cycleSpin->value());
    emit signal_rectListShow(false);
    restartAutoSwitch();
}

// Also stores the switch's state, so the settings hold a matching pair, and restarts the timer
// with the new interval: 3 in the box means 3000 ms.
void MultiBatchCoefficientAdjustWidget::slot_cycleSpinBoxValueChanged(int value)
{
    MultiBatchPreviewSettings::getInstance()->setAutoSwitch(m_autoSwitch->isChecked());
    MultiBatchPreviewSettings::getInstance()->setCycle(value);
    emit signal_rectListShow(false);
    restartAutoSwitch();
}

// --- colour temperature ----------------------------------------------------

bool MultiBatchCoefficientAdjustWidget::measuredFlag() const
{
    const int type = modelCp()->getOpreType();
    return type != BatchModelManager::WithoutColorimeter && type != BatchModelManager::ResumedAdjustment;
}

// Collects the original matrices by batch index. It returns false for fewer than two batches, or
// as soon as one is absent or has no sample data; the map then holds just the batches before that
// one.
bool MultiBatchCoefficientAdjustWidget::collectOriginalCoefs(CoefMap& out) const
{
    out.clear();
    const QStringList uuids = modelCp()->getBatchUuidList();
    if (uuids.size() < 2)
        return false;
    for (const QString& uuid : uuids) {
        SingleBatchData* batch = modelCp()->getBatchData(uuid);
        if (!batch || batch->getBatchSData().isEmpty())
            return false;
        out[batch->getBatchIndex()] = valuesOfCp(batch->getOriginalCoef());
    }
    return true;
}

// For the selected batch the temperature base is used, for the others their adjusted result. Since
// applyColorTemperature() writes its result elsewhere, a second temperature is calculated from the
// same base and the two do not add up.
void MultiBatchCoefficientAdjustWidget::collectCurrentCoefs(CoefMap& out) const
{
    out.clear();
    const QUuid selected = modelCp()->getSelectedBatchUuid();
    for (const QString& uuid : modelCp()->getBatchUuidList()) {
        SingleBatchData* batch = modelCp()->getBatchData(uuid);
        if (!batch)
            continue;
        out[batch->getBatchIndex()] = valuesOfCp(batch->getUuid() == selected ? batch->getBolorTemperatureAdjustBatchCoef()
                                                                           : batch->getResultAdjustBatchCoef());
    }
}

// Fixes the matrix that temperature changes start from: the last temperature result if the batch
// is applied, otherwise the adjusted result.
void MultiBatchCoefficientAdjustWidget::prepareColorTempBaseCoef()
{
    SingleBatchData* batch = selectedBatch();
    if (!batch)
        return;
    copyCoefCp(batch->getIsApplied() ? batch->getResultTempAdjustBatchCoef() : batch->getResultAdjustBatchCoef(),
             batch->getBolorTemperatureAdjustBatchCoef());
}

// What the controls show: a calculated value held inside their range, or the lower end if the
// calculation failed, whatever kelvin then contains.
int MultiBatchCoefficientAdjustWidget::shownTemperature(bool ok, int kelvin)
{
    return ok ? qBound(int(MinTemperature), kelvin, int(MaxTemperature)) : int(MinTemperature);
}

// Calculates the temperature of the present coefficients and shows it. The guard is up throughout,
// so filling in the controls is not handled as user input.
void MultiBatchCoefficientAdjustWidget::showCurrentColorTemperature()
{
    m_tempGuard = true;
    QMap<int, QVector<double>> measured;
    MultiBatchController::getInstance()->collectMeasuredGamuts(measured);
    GamutMap gamuts;
    for (auto it = measured.cbegin(); it != measured.cend(); ++it) {
        GamutValues g;
        // Takes at most nine values per batch and stops earlier for a shorter list, so it does not
        // read past its end.
        for (int i = 0; i < 9 && i < it.value().size(); ++i)
            g[i] = it.value().at(i);
        gamuts[it.key()] = g;
    }
    CoefMap originals;
    collectOriginalCoefs(originals);
    CoefMap current;
    collectCurrentCoefs(current);
    int kelvin = DefaultTemperature;
    const bool ok = calcBatchColorTemperature(measuredFlag(), gamuts, originals, current, kelvin);
    kelvin = shownTemperature(ok, kelvin);
    m_tempSpin->setValue(kelvin);
    m_tempSlider->setValue(kelvin);
    m_tempGuard = false;
}

void MultiBatchCoefficientAdjustWidget::startColorTempAdjust()
{
    // Must come first: showCurrentColorTemperature() at the end reads this base through
    // collectCurrentCoefs().
    prepareColorTempBaseCoef();
    switchCorrectionOn();
    // The temperature is judged on white, so the preview changes to it; with automatic switching
    // on, the cycle restarts from there.
    setCurrentPreviewColor(Qt::white);
    emit signal_rectListShow(false);
    restartAutoSwitch();
    showCurrentColorTemperature();
}

void MultiBatchCoefficientAdjustWidget::slot_toTempAdjustBtnClicked()
{
    m_paramPage->hide();
    m_tempPage->show();
    modelCp()->setIsAdjustNomal(false);
    startColorTempAdjust();
}

// Withdrawing means entering the page again: the base is prepared anew and the controls show the
// temperature calculated from it.
void MultiBatchCoefficientAdjustWidget::slot_tempUndoBtnClicked()
{
    slot_toTempAdjustBtnClicked();
}

// Keeps slider and spin box equal while the user moves one of them. Nothing is calculated here;
// that waits for slot_tempSliderReleased(). The blockers keep the two setters from calling this
// slot again.
void MultiBatchCoefficientAdjustWidget::slot_tempValueChanged(int value)
{
    if (m_tempGuard)
        return;
    const QSignalBlocker a(m_tempSpin);
    const QSignalBlocker b(m_tempSlider);
    m_tempSpin->setValue(value);
    m_tempSlider->setValue(value);
}

// Calculates the matrices for a temperature and uses the one of the selected batch. Returns false
// without a batch, if the calculation fails, if it yields nothing for this batch, or if the matrix
// cannot be inverted. With upload false it is a mere test that changes no coefficient.
bool MultiBatchCoefficientAdjustWidget::applyColorTemperature(int kelvin, bool upload)
{
    SingleBatchData* batch = selectedBatch();
    if (!batch)
        return false;
    QMap<int, QVector<double>> measured;
    MultiBatchController::getInstance()->collectMeasuredGamuts(measured);
    GamutMap gamuts;
    for (auto it = measured.cbegin(); it != measured.cend(); ++it) {
        GamutValues g;
        for (int i = 0; i < 9 && i < it.value().size(); ++i)
            g[i] = it.value().at(i);
        gamuts[it.key()] = g;
    }
    CoefMap originals;
    collectOriginalCoefs(originals);
    CoefMap current;
    collectCurrentCoefs(current);
    CoefMap results;
    if (!calcColorTempAdjustCoefs(measuredFlag(), gamuts, originals, current, kelvin, results))
        return false;
    const auto it = results.find(batch->getBatchIndex());
    if (it == results.end())
        return false;
    // A matrix the cards cannot take relative to the original is never sent.
    if (!isCoefMatrixInvertible(it->second)) {
        // Tells this cause apart from the other failures: checkColorTempResult() shows its message
        // for this one alone.
        m_tempSingular = true;
        return false;
    }
    if (upload) {
        // Goes into the temperature result and not into the base, which later calculations still
        // need.
        setCoefCp(batch->getResultTempAdjustBatchCoef(), it->second);
        // Shown first: a refusal may come back before updateBatchCoef returns.
        showWait(tr("Uploading coefficient, please wait."));
        beginUpload(MultiBatchController::ColorTemperatureAdjust);
        MultiBatchController::getInstance()->updateBatchCoef(batch->getUuidStr(), *batch->getResultTempAdjustBatchCoef(),
                                                             MultiBatchController::ColorTemperatureAdjust);
    }
    // True means calculated and, if asked for, handed to the controller; whether the cards took it
    // is reported later to slot_completeUpdateAdjust().
    return true;
}

void MultiBatchCoefficientAdjustWidget::slot_tempSliderReleased()
{
    if (m_tempGuard || isUploading())
        return;
    const int kelvin = m_tempSpin->value();
    // Cleared before the calculation, so that checkColorTempResult() below judges this release.
    m_tempSingular = false;
    const bool ok = applyColorTemperature(kelvin, true);
    if (ok) {
        m_lastTemperature = kelvin;
    } else {
        // Nothing was sent, so both controls return to the remembered temperature, with the guard
        // up as the change does not come from the user.
        m_tempGuard = true;
        m_tempSlider->setValue(m_lastTemperature);
        m_tempSpin->setValue(m_lastTemperature);
        m_tempGuard = false;
    }
    checkColorTempResult();
}

bool MultiBatchCoefficientAdjustWidget::checkColorTempResult()
{
    // Only the result of this release counts, never an older one.
    if (!m_tempSingular)
        return true;
    // Cleared before the box opens, so a release handled while it is still open does not report
    // the same matrix twice.
    m_tempSingular = false;
    CustomMegBox::informationMessageBox(this, tr("Tips"),
                                        tr("The current adjustment parameters do not conform, Please adjust it again."),
                                        tr("Yes"));
    return false;
}

// Sends the base as a temperature upload. It shows no wait box, and beginUpload() still comes
// first so that the answer is recognised.
void MultiBatchCoefficientAdjustWidget::uploadColorTempBaseCoef()
{
    SingleBatchData* batch = selectedBatch();
    if (!batch || !batch->getBolorTemperatureAdjustBatchCoef())
        return;
    beginUpload(MultiBatchController::ColorTemperatureAdjust);
    MultiBatchController::getInstance()->updateBatchCoef(batch->getUuidStr(), *batch->getBolorTemperatureAdjustBatchCoef(),
                                                         MultiBatchController::ColorTemperatureAdjust);
}

// Leaves the temperature page. The base is prepared again before it is sent, so the cards get the
// matrix that belongs to the batch's present applied state and not one from when the page was
// opened.
void MultiBatchCoefficientAdjustWidget::slot_toParamAdjustBtnClicked()
{
    m_tempPage->hide();
    m_paramPage->show();
    modelCp()->setIsAdjustNomal(true);
    prepareColorTempBaseCoef();
    uploadColorTempBaseCoef();
    updateAdjustMode();
}
