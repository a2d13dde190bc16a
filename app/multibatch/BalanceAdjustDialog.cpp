/*
 * Tunes one batch's coefficients on three pages: RGB or HSI, white, and balance. The batch holds a
 * set of values for the opening state and for each page; an edit is stored in its page's set, then
 * uploaded from there. Uploads run one at a time and end in slot_completeUpdateAdjust, which
 * records or rolls back the set, sends a queued request and completes a pending cancel.
 * startBalanceAdjust has to come first, as it fixes the batch and the matrix to fall back on. The
 * automatic run waits for its uploads in a loop, during which the dialog may be cancelled or
 * destroyed.
 */
#include "BalanceAdjustDialog.h"

#include "BatchCoefficient.h"
#include "BatchModelManager.h"
#include "CoefAdjuestCmd.h"
#include "MultiBatchController.h"
#include "MultiBatchPushButton.h"
#include "MultiBatchScreenStore.h"
#include "PacedWait.h"
#include "ProcessingWidget.h"
#include "SingleBatchData.h"
#include "WhiteCoefficientAdjustWidget.h"
#include "calibmath/BalanceSteps.h"
#include "calibmath/CoefHsi.h"
#include "calibmath/CoefMatrixOps.h"

#include "CustomMegBox.h"
#include "LabelEx.h"
#include "TitleBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using Tessmate::MultiBatchUtils::MultiBatchPushButton;
using Tessmate::MultiBatchUtils::ProcessingWidget;

namespace {

constexpr int CloseButton = 4;
// What a row leaves for a panel: the dialog width less the row's side margins of 27 and 30 and the
// outer layout's 5 on both sides.
constexpr int PanelWidth = BalanceAdjustDialog::DialogWidth - 27 - 30 - 2 * 5;

QString readStyleBd(const QString& path)
{
    // A style file that cannot be opened adds nothing and does not stop the dialog.
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

QHBoxLayout* rowBd(int spacing, int left, int top, int right, int bottom)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    row->setContentsMargins(left, top, right, bottom);
    return row;
}

QLabel* splitLineBd(QWidget* parent, const char* cls, int height)
{
    auto* line = new QLabel(parent);
    line->setFixedHeight(height);
    line->setProperty("class", QString::fromLatin1(cls));
    return line;
}

MultiBatchPushButton* withdrawButtonBd(QWidget* parent, int minimum)
{
    auto* b = new MultiBatchPushButton(parent);
    b->setProperty("class", QStringLiteral("NoActive"));
    b->setFixedHeight(30);
    b->setMinimumWidth(minimum);
    b->setMaximumWidth(110);
    return b;
}

QVBoxLayout* pageColumnBd(QFrame* page)
{
    auto* column = new QVBoxLayout(page);
    column->setSpacing(16);
    column->setContentsMargins(0, 24, 0, 0);
    return column;
}

} // namespace

BalanceAdjustDialog::BalanceAdjustDialog(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
{
    setAttribute(Qt::WA_ShowModal);
    setFixedSize(DialogWidth, DialogHeight);
    setObjectName(QStringLiteral("BalanceAdjustDialog"));
    setOKButtonVisible(false);
    setCancelButtonVisible(false);

    titleBar()->setProperty("class", QStringLiteral("BalanceAdjustDialogTitle"));
    titleBar()->setTitleButtonIcon(CloseButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(0, false);
    // The close button cancels like Cancel: the cards get the opening matrix back.
    disconnect(titleBar(), &TessmateSpace::TitleBar::signal_titleButtonClicked, this, nullptr);
    connect(titleBar(), &TessmateSpace::TitleBar::signal_titleButtonClicked, this, [this](int id) {
        if (id == CloseButton)
            slot_cancelBtnClicked();
    });

    buttonLayout()->setSpacing(20);
    buttonLayout()->setContentsMargins(20, 10, 20, 10);
    m_previousBtn = new MultiBatchPushButton(this);
    m_nextBtn = new MultiBatchPushButton(this);
    for (MultiBatchPushButton* b : {m_previousBtn, m_nextBtn}) {
        b->setFixedSize(70, 30);
        b->setProperty("class", QStringLiteral("Active"));
    }
    m_cancelBtn = new QPushButton(this);
    m_cancelBtn->setFixedSize(70, 30);
    m_cancelBtn->setProperty("class", QStringLiteral("NoActive"));
    buttonLayout()->addStretch();
    buttonLayout()->addWidget(m_previousBtn);
    buttonLayout()->addWidget(m_nextBtn);
    buttonLayout()->addWidget(m_cancelBtn);
    m_previousBtn->hide();
    connect(m_previousBtn, &QPushButton::clicked, this, &BalanceAdjustDialog::slot_previousStepBtnClicked);
    connect(m_nextBtn, &QPushButton::clicked, this, &BalanceAdjustDialog::slot_nextStepBtnClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &BalanceAdjustDialog::slot_cancelBtnClicked);

    auto* outer = new QVBoxLayout;
    outer->setSpacing(0);
    outer->setContentsMargins(5, 0, 5, 0);
    outer->addWidget(splitLineBd(this, "DialogSpiltLineLabel", 2));
    m_mainFrame = new QFrame(this);
    m_mainFrame->setFrameShape(QFrame::NoFrame);
    m_mainFrame->setProperty("class", QStringLiteral("BalanceAdjustDialogMainFrame"));
    auto* pages = new QVBoxLayout(m_mainFrame);
    pages->setSpacing(0);
    pages->setContentsMargins(0, 0, 0, 0);
    pages->addWidget(buildRgbPage());
    pages->addWidget(buildWhitePage());
    pages->addWidget(buildBalancePage());
    m_pages[WhiteStep]->hide();
    m_pages[BalanceStep]->hide();
    outer->addWidget(m_mainFrame);
    outer->addWidget(splitLineBd(this, "DialogSpiltLineLabel", 2));
    setLayout(outer);

    // Applied after the pages are built, so that the class properties are in place. For rules of
    // equal weight the second sheet wins, as it comes later.
    m_styleSheet = readStyleBd(QStringLiteral(":/qss/global_style.css"))
        + readStyleBd(QStringLiteral(":/multibatchresource/style/multibatchcoefficientadjustwidget.css"));
    setStyleSheet(m_styleSheet);
    m_processing = new ProcessingWidget(this);

    // Connected once; a completion is ours only while an upload of ours is out.
    connect(MultiBatchController::getInstance(), &MultiBatchController::signal_completeUpdateAdjust, this,
            &BalanceAdjustDialog::slot_completeUpdateAdjust);
    connect(CoefAdjuestCmd::getInstance(), &CoefAdjuestCmd::signal_notifyCorrectionSwitchResult, this,
            &BalanceAdjustDialog::slot_notifyCorrectionSwitchResult);
    retranslateUi();
}

BalanceAdjustDialog::~BalanceAdjustDialog()
{
    m_stop = true;
}

QFrame* BalanceAdjustDialog::buildRgbPage()
{
    QFrame* page = m_pages[RgbStep] = new QFrame(m_mainFrame);
    page->setFrameShape(QFrame::NoFrame);
    page->setProperty("class", QStringLiteral("BalanceAdjustDialogRGBFrame"));
    QVBoxLayout* column = pageColumnBd(page);

    m_titles[RgbStep] = new QLabel(tr("RGB"), page);
    m_titles[RgbStep]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHBoxLayout* title = rowBd(0, 27, 0, 0, 8);
    title->addWidget(m_titles[RgbStep]);
    title->addStretch();
    column->addLayout(title);

    m_referLabel = new LabelEx(page);
    m_referLabel->setFixedWidth(72);
    m_referLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_referBox = new QComboBox(page);
    m_referBox->setFixedSize(262, 30);
    m_referBox->setView(new QListView(m_referBox));
    QHBoxLayout* refer = rowBd(16, 27, 0, 30, 0);
    refer->addWidget(m_referLabel);
    refer->addWidget(m_referBox);
    column->addLayout(refer);

    m_modeLabel = new LabelEx(page);
    m_modeLabel->setFixedWidth(72);
    m_modeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rgbRadio = new QRadioButton(tr("RGB"), page);
    m_rgbRadio->setFixedSize(84, 20);
    m_rgbRadio->setChecked(true);
    m_hsiRadio = new QRadioButton(tr("HSI"), page);
    // Exclusive only through the mode switch, which may refuse HSI.
    m_rgbRadio->setAutoExclusive(false);
    m_hsiRadio->setAutoExclusive(false);
    QHBoxLayout* mode = rowBd(16, 27, 0, 30, 0);
    mode->addWidget(m_modeLabel);
    mode->addWidget(m_rgbRadio);
    mode->addWidget(m_hsiRadio);
    mode->addStretch();
    column->addLayout(mode);
    column->addWidget(splitLineBd(page, "DialogContentSplitLabel", 1));

    m_rgbPanel = new RGBCoefficientAdjustWidget(page);
    m_hsiPanel = new RGBCoefficientAdjustWidget(page);
    // Both adjustment panels share one row, and applyAdjustMode decides which one is visible.
    QHBoxLayout* panels = rowBd(0, 27, 0, 30, 0);
    for (RGBCoefficientAdjustWidget* panel : {m_rgbPanel, m_hsiPanel}) {
        panel->setPanelWidth(PanelWidth);
        panel->setCalcVariant(1);
        panels->addWidget(panel);
        connect(panel, &RGBCoefficientAdjustWidget::signal_valueChanged, this, &BalanceAdjustDialog::slot_valueRGBChanged);
        connect(panel, &RGBCoefficientAdjustWidget::signal_rgbShowPreview, this, &BalanceAdjustDialog::slot_rgbShowPreview);
    }
    m_hsiPanel->hide();
    column->addLayout(panels);

    m_undoBtns[RgbStep] = withdrawButtonBd(page, 74);
    QHBoxLayout* undo = rowBd(0, 27, 0, 30, 0);
    undo->addStretch();
    undo->addWidget(m_undoBtns[RgbStep]);
    column->addLayout(undo);
    column->addStretch();

    connect(m_referBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BalanceAdjustDialog::slot_batchItemComboBoxChanged);
    // With automatic exclusion off a click toggles the button itself, so a click on the checked
    // one would leave neither checked. Both states are therefore set here before the mode is
    // applied.
    connect(m_rgbRadio, &QRadioButton::clicked, this, [this] {
        m_rgbRadio->setChecked(true);
        m_hsiRadio->setChecked(false);
        slot_RadioBtnClicked();
    });
    connect(m_hsiRadio, &QRadioButton::clicked, this, [this] {
        m_hsiRadio->setChecked(true);
        m_rgbRadio->setChecked(false);
        slot_RadioBtnClicked();
    });
    connect(m_undoBtns[RgbStep], &QPushButton::clicked, this, &BalanceAdjustDialog::slot_undoAdjustBtnClicked);
    return page;
}

QFrame* BalanceAdjustDialog::buildWhitePage()
{
    QFrame* page = m_pages[WhiteStep] = new QFrame(m_mainFrame);
    page->setFrameShape(QFrame::NoFrame);
    page->setProperty("class", QStringLiteral("BalanceAdjustDialogWhiteFrame"));
    QVBoxLayout* column = pageColumnBd(page);

    m_titles[WhiteStep] = new QLabel(page);
    m_titles[WhiteStep]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHBoxLayout* title = rowBd(0, 27, 0, 0, 8);
    title->addWidget(m_titles[WhiteStep]);
    title->addStretch();
    column->addLayout(title);

    m_whiteReferLabel = new LabelEx(page);
    m_whiteReferLabel->setFixedWidth(112);
    m_whiteReferLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_whiteReferBox = new QComboBox(page);
    m_whiteReferBox->setFixedSize(214, 30);
    m_whiteReferBox->setView(new QListView(m_whiteReferBox));
    // Shows the choice made on the first page and cannot be changed here;
    // slot_batchItemComboBoxChanged keeps it in step.
    m_whiteReferBox->setEnabled(false);
    QHBoxLayout* refer = rowBd(16, 27, 0, 30, 0);
    refer->addWidget(m_whiteReferLabel);
    refer->addWidget(m_whiteReferBox);
    column->addLayout(refer);

    m_whitePanel = new WhiteCoefficientAdjustWidget(page);
    QHBoxLayout* panel = rowBd(0, 27, 0, 30, 0);
    panel->addWidget(m_whitePanel);
    column->addLayout(panel);

    m_undoBtns[WhiteStep] = withdrawButtonBd(page, 74);
    QHBoxLayout* undo = rowBd(0, 0, 0, 30, 0);
    undo->addStretch();
    undo->addWidget(m_undoBtns[WhiteStep]);
    column->addLayout(undo);
    column->addStretch();

    connect(m_whitePanel, &WhiteCoefficientAdjustWidget::signal_valueChanged, this,
            &BalanceAdjustDialog::slot_valueWChanged);
    connect(m_whiteReferBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BalanceAdjustDialog::slot_whiteBatchItemComboBoxChanged);
    connect(m_undoBtns[WhiteStep], &QPushButton::clicked, this, &BalanceAdjustDialog::slot_whiteUndoAdjustBtnClicked);
    return page;
}

QFrame* BalanceAdjustDialog::buildBalancePage()
{
    QFrame* page = m_pages[BalanceStep] = new QFrame(m_mainFrame);
    page->setFrameShape(QFrame::NoFrame);
    page->setProperty("class", QStringLiteral("BalanceAdjustDialogBalanceFrame"));
    QVBoxLayout* column = pageColumnBd(page);

    m_titles[BalanceStep] = new QLabel(page);
    m_titles[BalanceStep]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHBoxLayout* title = rowBd(0, 27, 0, 0, 8);
    title->addWidget(m_titles[BalanceStep]);
    title->addStretch();
    column->addLayout(title);

    m_autoBox = new QCheckBox(page);
    QHBoxLayout* check = rowBd(0, 27, 0, 0, 0);
    check->addWidget(m_autoBox);
    check->addStretch();
    column->addLayout(check);

    // The two frames share a row, and the check box decides which is visible. The manual frame
    // also holds the panel, the differences and the Withdraw button, so disabling it during a run
    // locks them all.
    m_manualFrame = new QFrame(page);
    m_manualFrame->setFrameShape(QFrame::NoFrame);
    m_autoFrame = new QFrame(page);
    m_autoFrame->setFrameShape(QFrame::NoFrame);
    QHBoxLayout* frames = rowBd(0, 0, 0, 0, 0);
    frames->addWidget(m_manualFrame);
    frames->addWidget(m_autoFrame);
    column->addLayout(frames);
    column->addStretch();

    auto* manual = new QVBoxLayout(m_manualFrame);
    manual->setSpacing(16);
    manual->setContentsMargins(0, 0, 0, 0);
    manual->addWidget(splitLineBd(m_manualFrame, "DialogContentSplitLabel", 1));
    m_balancePanel = new RGBCoefficientAdjustWidget(m_manualFrame);
    m_balancePanel->setPanelWidth(PanelWidth);
    QHBoxLayout* panel = rowBd(0, 27, 0, 30, 0);
    panel->addWidget(m_balancePanel);
    manual->addLayout(panel);
    m_diffTitle = new QLabel(m_manualFrame);
    QHBoxLayout* diffTitle = rowBd(0, 27, 0, 30, 0);
    diffTitle->addWidget(m_diffTitle);
    diffTitle->addStretch();
    manual->addLayout(diffTitle);
    QHBoxLayout* diffs = rowBd(16, 50, 0, 30, 0);
    for (int c = 0; c < 3; ++c) {
        m_diffNames[c] = new LabelEx(m_manualFrame);
        m_diffLabels[c] = new QLabel(QStringLiteral("0"), m_manualFrame);
        QHBoxLayout* pair = rowBd(16, 0, 0, 0, 0);
        pair->addWidget(m_diffNames[c]);
        pair->addWidget(m_diffLabels[c]);
        diffs->addLayout(pair);
        if (c < 2)
            diffs->addStretch();
    }
    manual->addLayout(diffs);
    m_undoBtns[BalanceStep] = withdrawButtonBd(m_manualFrame, 97);
    QHBoxLayout* undo = rowBd(0, 27, 0, 30, 0);
    undo->addStretch();
    undo->addWidget(m_undoBtns[BalanceStep]);
    manual->addLayout(undo);
    manual->addStretch();

    m_startBalanceBtn = withdrawButtonBd(m_autoFrame, 97);
    auto* automatic = new QHBoxLayout(m_autoFrame);
    automatic->setSpacing(0);
    automatic->setContentsMargins(0, 0, 35, 0);
    automatic->addStretch();
    automatic->addWidget(m_startBalanceBtn);

    connect(m_balancePanel, &RGBCoefficientAdjustWidget::signal_rgbShowPreview, this,
            &BalanceAdjustDialog::slot_rgbShowPreview);
    connect(m_balancePanel, &RGBCoefficientAdjustWidget::signal_valueChanged, this,
            &BalanceAdjustDialog::slot_valueBalanceChanged);
    // clicked does not fire for setChecked, so the initial state of the box and the two frames is
    // set by hand at the end of this method.
    connect(m_autoBox, &QCheckBox::clicked, this, &BalanceAdjustDialog::slot_autoBalancedClicekd);
    connect(m_startBalanceBtn, &QPushButton::clicked, this, &BalanceAdjustDialog::slot_startBalanceBtnClicked);
    connect(m_undoBtns[BalanceStep], &QPushButton::clicked, this, &BalanceAdjustDialog::slot_undoAdjustBalanceBtnClicked);

    m_autoBox->setChecked(true);
    m_manualFrame->hide();
    m_autoFrame->show();
    return page;
}

void BalanceAdjustDialog::retranslateUi()
{
    setWindowTitle(tr("Balanced Adjust"));
    titleBar()->setTitleButtonToolTip(CloseButton, tr("Close"));
    m_previousBtn->retranslate(tr("Previous Step"));
    // The texts may be set again on a later page, so the caption follows the current step.
    m_nextBtn->retranslate(m_step == BalanceStep ? tr("OK") : tr("Next Step"));
    m_cancelBtn->setText(tr("Cancel"));
    m_referLabel->setText(tr("Reference Batch"));
    m_modeLabel->setText(tr("Adjustment Mode"));
    m_whiteReferLabel->setText(tr("Reference Batch"));
    m_titles[WhiteStep]->setText(tr("White"));
    m_titles[BalanceStep]->setText(tr("Balanced Match"));
    m_autoBox->setText(tr("Automatic Balanced"));
    m_diffTitle->setText(tr("Component Different"));
    m_diffNames[0]->setText(tr("Red"));
    m_diffNames[1]->setText(tr("Green"));
    m_diffNames[2]->setText(tr("Blue"));
    for (MultiBatchPushButton* b : m_undoBtns)
        b->retranslate(tr("Withdraw"));
    m_startBalanceBtn->retranslate(tr("Enable Balanced"));
    m_rgbPanel->retranslateUi();
    m_whitePanel->retranslateUi();
    const QString hsi[3] = {tr("Hue"), tr("Staturation"), tr("Brightness")};
    // Entries are numbered from 1 and repeat in groups of three: entry 5 gives (5 - 1) % 3 = 1,
    // the second name, for the second group.
    for (int k = 1; k <= 9; ++k)
        RGBCoefficientAdjustWidget::setElidedLabelText(m_hsiPanel->entryLabel(k), hsi[(k - 1) % 3]);
    const QString components[3] = {tr("Red Component"), tr("Green Component"), tr("Blue Component")};
    for (int k = 1; k <= 9; ++k)
        RGBCoefficientAdjustWidget::setElidedLabelText(m_balancePanel->entryLabel(k), components[(k - 1) % 3]);
}

// --- sets ------------------------------------------------------------------

SingleBatchData* BalanceAdjustDialog::batch() const
{
    // As long as no identifier is stored, the model's selected batch is used. The lookup is
    // repeated on every call instead of keeping a pointer; setValues, storeSet and uploadSet test
    // the result for null.
    BatchModelManager* model = BatchModelManager::getInstance();
    return m_batchUuid.isEmpty() ? model->getBatchData(model->getSelectedBatchUuid()) : model->getBatchData(m_batchUuid);
}

CoefValues BalanceAdjustDialog::setValues(Set set) const
{
    SingleBatchData* b = batch();
    // Without a batch, or without the set asked for, default values come back, so callers need no
    // test of their own.
    if (!b)
        return CoefValues();
    const BatchCoefficient* coef = set == StartSet ? b->getBalanceAdjustBatchCoef()
        : set == RgbSet                           ? b->getBalanceRgbAdjustBatchCoef()
        : set == WhiteSet                         ? b->getBalanceWAdjustBatchCoef()
                                                  : b->getBalanceChatAdjustBatchCoef();
    return coef ? coef->toValues() : CoefValues();
}

// Writes into the batch's own coefficient object and not to the cards; an upload has to follow.
// Without a batch nothing happens.
void BalanceAdjustDialog::storeSet(Set set, const CoefValues& values)
{
    SingleBatchData* b = batch();
    if (!b)
        return;
    BatchCoefficient* coef = set == StartSet ? b->getBalanceAdjustBatchCoef()
        : set == RgbSet                     ? b->getBalanceRgbAdjustBatchCoef()
        : set == WhiteSet                   ? b->getBalanceWAdjustBatchCoef()
                                            : b->getBalanceChatAdjustBatchCoef();
    if (coef)
        arrayToBatchCoef(values.v, *coef);
}

void BalanceAdjustDialog::copySet(Set from, Set to)
{
    storeSet(to, setValues(from));
}

// --- uploads ---------------------------------------------------------------

void BalanceAdjustDialog::uploadSet(Set set, bool withWait)
{
    if (!batch())
        return;
    if (withWait) {
        m_processing->setProcessingText(tr("Uploading coefficient, please wait."));
        m_processing->show();
    }
    // There is one waiting place, and a newer request takes it over. The values are read from the
    // set when its upload begins, so three edits during one upload lead to a single further upload
    // with the last values.
    if (m_uploading) {
        // The cards take one matrix at a time: this one follows.
        m_queuedSet = set;
        m_queuedWait = withWait;
        return;
    }
    beginUpload(set);
}

void BalanceAdjustDialog::beginUpload(Set set)
{
    SingleBatchData* b = batch();
    // Set before the request goes out, so that an answer arriving during the call is recognised
    // too.
    m_uploading = true;
    m_uploadedSet = set;
    BatchCoefficient coef;
    const CoefValues values = setValues(set);
    arrayToBatchCoef(values.v, coef);
    MultiBatchController::getInstance()->updateBatchCoef(b->getUuidStr(), coef, MultiBatchController::BalanceAdjust);
}

void BalanceAdjustDialog::slot_completeUpdateAdjust(bool ok, update_type type)
{
    // The controller is shared, so its signal can also report uploads that this dialog did not ask
    // for.
    if (!m_uploading || type != MultiBatchController::BalanceAdjust)
        return;
    m_uploading = false;
    if (ok) {
        m_confirmed = setValues(m_uploadedSet);
    } else {
        // The set goes back to what the cards hold, so OK never hands over a
        // matrix they did not take; a run stops here.
        storeSet(m_uploadedSet, m_confirmed);
        refreshSet(m_uploadedSet);
        if (m_running)
            m_stop = true;
    }
    // The chain goes on before the wait text is hidden, the finished flag is set or a pending
    // cancel closes the dialog, so all three happen after the last queued upload.
    if (m_queuedSet >= 0) {
        const Set next = Set(m_queuedSet);
        m_queuedSet = -1;
        beginUpload(next);
        if (!ok)
            CustomMegBox::informationMessageBox(this, tr("Tips"), tr("Upload correction factor failed."), tr("OK"));
        return;
    }
    // Polled by waitForUploadFinished. m_autoRun stays set after a run, so runAutomaticBalance
    // clears the flag before it starts.
    if (m_step == BalanceStep && m_autoRun)
        m_uploadFinished = true;
    m_processing->setVisible(false);
    if (!ok && !m_closeAfterUpload)
        CustomMegBox::informationMessageBox(this, tr("Tips"), tr("Upload correction factor failed."), tr("OK"));
    if (m_closeAfterUpload) {
        m_closeAfterUpload = false;
        // Lets reject go through to the base class; otherwise it would start the cancel again.
        m_closing = true;
        reject();
        m_closing = false;
    }
}

void BalanceAdjustDialog::refreshSet(Set set)
{
    // A set is redrawn when its page is in front. The other pages load their sets when they are
    // entered.
    if (set == RgbSet && m_step == RgbStep)
        applyAdjustMode();
    else if (set == WhiteSet && m_step == WhiteStep)
        applyWhiteValues();
    else if (set == BalanceSet && m_step == BalanceStep) {
        applyBalanceValues();
        updateDifferences();
    }
}

// --- opening and steps -----------------------------------------------------

void BalanceAdjustDialog::startBalanceAdjust()
{
    // The batch found is fixed here, so a later change of the selection in the model does not move
    // the adjustment to another batch.
    SingleBatchData* b = BatchModelManager::getInstance()->getBatchData(BatchModelManager::getInstance()->getSelectedBatchUuid());
    m_batchUuid = b ? b->getUuidStr() : QString();
    m_closeAfterUpload = false;
    m_stop = false;
    // Counts as the state of the cards until the first upload succeeds; a failed first upload puts
    // RgbSet back to it.
    m_confirmed = setValues(StartSet);
    showNormal();
    applyRgbLimits();
    applyAdjustMode();
    emit signal_loadBatchItems();
    // RgbSet is shown and uploaded as it stands, so it has to be filled before this method is
    // called.
    uploadSet(RgbSet, true);
    showStep(RgbStep);
}

void BalanceAdjustDialog::showStep(int step)
{
    // refreshSet, slot_completeUpdateAdjust and the step buttons all go by this value, so it must
    // agree with the visible page.
    m_step = step;
    for (int i = 0; i < 3; ++i)
        m_pages[i]->setVisible(i == step);
    m_previousBtn->setVisible(step != RgbStep);
    m_nextBtn->setText(step == BalanceStep ? tr("OK") : tr("Next Step"));
}

void BalanceAdjustDialog::applyRgbLimits()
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

void BalanceAdjustDialog::applyAdjustMode()
{
    // RgbSet keeps the matrix itself in both modes; the HSI values are worked out from it for
    // display.
    const CoefValues c = setValues(RgbSet);
    BatchCoefficient coef;
    arrayToBatchCoef(c.v, coef);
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
    if (!CoefPanelValues::hsiOf(c, &values)) {
        // Conversion refused: the buttons go back to RGB and the method calls itself once, which
        // ends in the RGB branch above.
        m_hsiRadio->setChecked(false);
        m_rgbRadio->setChecked(true);
        emit signal_setStatusBarMsg(tr("Failed to convert the adjustment mode."), false);
        applyAdjustMode();
        return;
    }
    m_hsiRadio->setChecked(true);
    m_rgbRadio->setChecked(false);
    emit signal_setStatusBarMsg(QString(), true);
    m_hsiPanel->setValues(values);
    m_rgbPanel->hide();
    m_hsiPanel->show();
    m_hsiPanel->setBatchCoefficient(coef);
}

void BalanceAdjustDialog::slot_RadioBtnClicked()
{
    applyAdjustMode();
}

void BalanceAdjustDialog::applyWhiteLimits()
{
    CoefLimits sums;
    // The range comes from RgbSet, not from WhiteSet, so it does not shift while the white values
    // are being changed. Sum limits 10, 11 and 12 go to kinds 1, 4 and 7: c = 1 takes limit 11
    // into kind 4.
    calcCoefLimits(setValues(RgbSet), sums);
    CoefPanelLimits limits;
    limits.Type = Adjust_RGB;
    initRgbCoefLimits(limits.Limits);
    const int kinds[3] = {1, 4, 7};
    for (int c = 0; c < 3; ++c) {
        limits.Limits.minOf(kinds[c]) = sums.minOf(10 + c);
        limits.Limits.maxOf(kinds[c]) = sums.maxOf(10 + c);
    }
    m_whitePanel->setLimits(limits);
}

void BalanceAdjustDialog::applyWhiteValues()
{
    const CoefValues w = setValues(WhiteSet);
    CoefPanelValues values;
    values.Type = Adjust_RGB;
    // A white value is the sum of one component over the three primaries: with w[0] = 200, w[3] =
    // 30 and w[6] = 20 the first entry shows 250.
    for (int c = 0; c < 3; ++c)
        values.setValue(c + 1, w[c] + w[c + 3] + w[c + 6]);
    m_whitePanel->setValues(values);
    BatchCoefficient coef;
    arrayToBatchCoef(w.v, coef);
    m_whitePanel->setBatchCoefficient(coef);
}

void BalanceAdjustDialog::applyBalanceValues()
{
    const CoefValues c = setValues(BalanceSet);
    CoefPanelValues values;
    values.Type = Adjust_Balance;
    for (int k = 1; k <= 9; ++k)
        values.setValue(k, c[k - 1]);
    m_balancePanel->setValues(values);
    BatchCoefficient coef;
    arrayToBatchCoef(c.v, coef);
    m_balancePanel->setBatchCoefficient(coef);
}

void BalanceAdjustDialog::updateDifferences()
{
    // The run and the Enable Balanced button read m_diff, so this has to follow a change to
    // BalanceSet or WhiteSet.
    initBalanceStep(m_diff, setValues(BalanceSet), setValues(WhiteSet));
    for (int c = 0; c < 3; ++c)
        m_diffLabels[c]->setText(QString::number(m_diff[c]));
}

// Loads the page from BalanceSet, then asks for correction on all cards to be switched on. The
// upload waits for the answer in slot_notifyCorrectionSwitchResult, so the coefficients are sent
// after the switch.
void BalanceAdjustDialog::enterBalanceStep()
{
    CoefPanelLimits limits;
    limits.Type = Adjust_Balance;
    initRgbCoefLimits(limits.Limits);
    m_balancePanel->setLimits(limits);
    applyBalanceValues();
    updateDifferences();
    // Set before the command, so an answer given during the call is not missed.
    m_awaitingSwitch = true;
    CoefAdjuestCmd::getInstance()->setCorrectionOn(MultiBatchScreenStore::getInstance()->getAllCards(), true,
                                                   CoefAdjuestCmd::ChromaMode);
}

void BalanceAdjustDialog::slot_notifyCorrectionSwitchResult(bool)
{
    if (!m_awaitingSwitch)
        return;
    m_awaitingSwitch = false;
    m_startBalanceBtn->setEnabled(m_diff[0] != 0 || m_diff[1] != 0 || m_diff[2] != 0);
    uploadSet(BalanceSet, true);
}

void BalanceAdjustDialog::slot_nextStepBtnClicked()
{
    if (m_running)
        return;
    switch (m_step) {
    case RgbStep:
        showStep(WhiteStep);
        // Leaving the first page resets both later sets, so white or balance changes from an
        // earlier visit are dropped. WhiteSet must be filled before applyWhiteValues reads it.
        copySet(RgbSet, BalanceSet);
        copySet(RgbSet, WhiteSet);
        applyWhiteLimits();
        applyWhiteValues();
        break;
    case WhiteStep:
        showStep(BalanceStep);
        // Keeps the upload made on entering the page from being taken for a step of a run.
        m_autoRun = false;
        // BalanceSet starts at the RGB matrix, while WhiteSet keeps the white target. Their
        // differences are what this page has to even out.
        copySet(RgbSet, BalanceSet);
        enterBalanceStep();
        break;
    default:
        emit signal_closeBalanceAdjustDialog(true);
        break;
    }
}

void BalanceAdjustDialog::slot_previousStepBtnClicked()
{
    if (m_running)
        return;
    if (m_step == WhiteStep) {
        showStep(RgbStep);
        copySet(RgbSet, BalanceSet);
        copySet(RgbSet, WhiteSet);
        applyRgbLimits();
        applyAdjustMode();
        // The cards may still hold the white matrix. Calling the change slot by hand stores,
        // previews and uploads the RGB page's matrix again; the slot ignores its second argument.
        slot_valueRGBChanged(m_rgbRadio->isChecked() ? Adjust_RGB : Adjust_HSI, Rod_RedB);
    } else if (m_step == BalanceStep) {
        showStep(WhiteStep);
        // The question decides whether BalanceSet is reset; the step goes back whatever the
        // answer.
        withdrawBalance();
        applyWhiteLimits();
        applyWhiteValues();
    }
}

void BalanceAdjustDialog::slot_cancelBtnClicked()
{
    // A run in progress ends first: nothing more of it reaches the cards.
    m_stop = true;
    // Set before the upload is requested, so that its completion finds it and closes the dialog.
    m_closeAfterUpload = true;
    copySet(StartSet, RgbSet);
    // If an upload is still out, this one takes the waiting place, replacing a request already
    // there, and the dialog closes after it.
    uploadSet(RgbSet, false);
    // No upload was started, so nothing else would close the dialog.
    if (!batch()) {
        m_closeAfterUpload = false;
        m_closing = true;
        reject();
        m_closing = false;
    }
    emit signal_closeBalanceAdjustDialog(false);
}

// A visible dialog first comes here with m_closing unset and is sent to cancel. When the restoring
// upload ends, slot_completeUpdateAdjust calls again with m_closing set and the base class closes
// it.
void BalanceAdjustDialog::reject()
{
    // Escape and other closes take the road of Cancel.
    if (m_closing || !isVisible())
        TessmateSpace::EdgelessDialog::reject();
    else
        slot_cancelBtnClicked();
}

void BalanceAdjustDialog::slot_batchItemComboBoxChanged(int index)
{
    m_whiteReferBox->setCurrentIndex(index);
    m_referenceName = m_referBox->currentText();
    emit signal_curReferBatchName(m_referenceName);
}

void BalanceAdjustDialog::setBatchNames(const QStringList& names)
{
    m_batchNames = names;
    {
        // Clearing and filling would send out index changes with half-filled lists. The blockers
        // end with this scope, and the name is then announced once below.
        const QSignalBlocker a(m_referBox);
        const QSignalBlocker b(m_whiteReferBox);
        m_referBox->clear();
        m_whiteReferBox->clear();
        m_referBox->addItems(names);
        m_whiteReferBox->addItems(names);
    }
    m_referenceName = m_referBox->currentText();
    emit signal_curReferBatchName(m_referenceName);
}

void BalanceAdjustDialog::slot_rgbShowPreview(Qt::GlobalColor color)
{
    emit signal_rgbShowPreview(color, m_referenceName);
}

// --- changes and withdrawals -------------------------------------------------

void BalanceAdjustDialog::slot_valueRGBChanged(adjust_Type type, RodFlag)
{
    RGBCoefficientAdjustWidget* panel = type == Adjust_RGB ? m_rgbPanel : m_hsiPanel;
    // Stored before the upload is asked for, because beginUpload reads the set and not the panel.
    // The panel hands back a matrix in HSI mode as well.
    storeSet(RgbSet, panel->getBatchCoefficient().toValues());
    slot_rgbShowPreview(Qt::GlobalColor(panel->getPreviewColor()));
    uploadSet(RgbSet, true);
}

void BalanceAdjustDialog::slot_valueWChanged(adjust_Type, RodFlag)
{
    // RgbSet stays as it was, since it is what Withdraw on this page returns to.
    storeSet(WhiteSet, m_whitePanel->getBatchCoefficient().toValues());
    slot_rgbShowPreview(Qt::GlobalColor(m_whitePanel->getPreviewColor()));
    uploadSet(WhiteSet, true);
}

void BalanceAdjustDialog::slot_valueBalanceChanged(adjust_Type, RodFlag)
{
    // During a run the steps write BalanceSet themselves; a change signal from the panel must not
    // store over them.
    if (m_running)
        return;
    slot_rgbShowPreview(Qt::GlobalColor(m_balancePanel->getPreviewColor()));
    storeSet(BalanceSet, m_balancePanel->getBatchCoefficient().toValues());
    uploadSet(BalanceSet, true);
    updateDifferences();
}

bool BalanceAdjustDialog::askWithdraw()
{
    // Only "Yes" withdraws; closing the question is a "No".
    return CustomMegBox::questionMessageBox(
               this, tr("Tips"), tr("Do you want to withdraw the current adjustment coefficent to the initial value?"),
               tr("Yes"), tr("No"))
        == 1;
}

void BalanceAdjustDialog::slot_undoAdjustBtnClicked()
{
    if (!askWithdraw())
        return;
    copySet(StartSet, RgbSet);
    applyAdjustMode();
    uploadSet(RgbSet, true);
}

void BalanceAdjustDialog::slot_whiteUndoAdjustBtnClicked()
{
    if (!askWithdraw())
        return;
    copySet(RgbSet, WhiteSet);
    applyWhiteValues();
    uploadSet(WhiteSet, true);
}

// Serves the Withdraw button and the step back from the balance page. The initial value here is
// RgbSet, the state on entering the page.
void BalanceAdjustDialog::withdrawBalance()
{
    if (askWithdraw()) {
        copySet(RgbSet, BalanceSet);
        applyBalanceValues();
        uploadSet(BalanceSet, true);
    }
    updateDifferences();
}

void BalanceAdjustDialog::slot_undoAdjustBalanceBtnClicked()
{
    if (!m_running)
        withdrawBalance();
}

void BalanceAdjustDialog::slot_autoBalancedClicekd()
{
    const bool automatic = m_autoBox->isChecked();
    m_manualFrame->setVisible(!automatic);
    m_autoFrame->setVisible(automatic);
    // Completions of manual uploads then no longer set m_uploadFinished. Ticking the box again
    // does not restore the flag; starting a run does.
    if (!automatic)
        m_autoRun = false;
}

// --- the automatic run -------------------------------------------------------

void BalanceAdjustDialog::setRunLocks(bool running)
{
    m_running = running;
    // Cancel is left out, so that the user can still stop a run.
    for (QWidget* w : {static_cast<QWidget*>(m_previousBtn), static_cast<QWidget*>(m_nextBtn),
                       static_cast<QWidget*>(m_autoBox), static_cast<QWidget*>(m_startBalanceBtn),
                       static_cast<QWidget*>(m_manualFrame)})
        w->setEnabled(!running);
}

void BalanceAdjustDialog::slot_startBalanceBtnClicked()
{
    if (m_running || m_step != BalanceStep)
        return;
    m_autoRun = true;
    runAutomaticBalance();
}

// Evens out the differences colour by colour, in the order red, green, blue, by repeating
// runBalanceStep until it reports the colour finished. The whole run happens inside this call;
// m_stop ends it early, set by a cancel, a failed upload or the user's answer.
void BalanceAdjustDialog::runAutomaticBalance()
{
    if (m_running)
        return;
    // Goes null when the dialog is destroyed during a wait or a question; no member may be touched
    // after that.
    QPointer<BalanceAdjustDialog> self(this);
    setRunLocks(true);
    m_uploadFinished = false;
    // A run starts from the RGB matrix, not from where an earlier run ended, so the differences
    // are computed anew.
    copySet(RgbSet, BalanceSet);
    applyBalanceValues();
    updateDifferences();
    m_stop = false;
    for (int colour = 0; colour < 3 && !m_stop; ++colour) {
        // Differences of 0, 4 and 0 would leave red and blue alone and work on green.
        if (m_diff[colour] == 0)
            continue;
        // The first step of a colour counts as accepted; afterwards the user's last answer is
        // passed on.
        bool accept = true;
        while (!m_stop) {
            const bool finished = runBalanceStep(colour, accept);
            if (!self)
                return;
            if (finished)
                break;
        }
    }
    // Done after an early stop too, so the page shows what was reached.
    applyBalanceValues();
    updateDifferences();
    setRunLocks(false);
    // Has to follow setRunLocks, which enables the button whatever the differences are.
    m_startBalanceBtn->setEnabled(m_diff[0] != 0 || m_diff[1] != 0 || m_diff[2] != 0);
}

// Takes one step for a colour and returns true when the colour is finished. The answer to the
// question goes into accept and steers the next call. false also comes back when the run was
// stopped or the dialog is gone during a step, which the caller tests next.
bool BalanceAdjustDialog::runBalanceStep(int colour, bool& accept)
{
    CoefValues c = setValues(BalanceSet);
    int row = colour;
    using StepFn = bool (*)(const int[3], bool, CoefValues&, int&);
    const StepFn steps[3] = {balanceStepRed, balanceStepGreen, balanceStepBlue};
    // false means there is no further step, yet the values left in c are still stored and
    // uploaded.
    if (!steps[colour](m_diff, accept, c, row)) {
        storeSet(BalanceSet, c);
        uploadSet(BalanceSet, false);
        applyBalanceValues();
        // The next colour should not start its first upload before this one is done.
        waitForUploadFinished();
        return true;
    }
    storeSet(BalanceSet, c);
    previewAndUploadBalanceStep(row);
    // The order matters: a false result means the dialog is gone, and m_stop must then not be
    // read.
    if (!waitForUploadFinished() || m_stop)
        return false;
    applyBalanceValues();
    const int answer = CustomMegBox::questionMessageBox(this, tr("Tips"), tr("Whether the screen effect is satisfactory?"),
                                                        true, tr("Yes"), tr("No"), tr("Cancel"));
    // 2 accepts the step and 0 ends the run; whatever else, 1 included, refuses it.
    if (answer == 2)
        accept = true;
    else if (answer == 0)
        m_stop = true;
    else
        accept = false;
    return false;
}

void BalanceAdjustDialog::previewAndUploadBalanceStep(int row)
{
    const Qt::GlobalColor colours[3] = {Qt::red, Qt::green, Qt::blue};
    // Clamped, so a row outside the table still gives a colour: -1 gives red and 3 gives blue.
    slot_rgbShowPreview(colours[qBound(0, row, 2)]);
    uploadSet(BalanceSet, true);
}

// Polls in rounds until the upload is through; a queued upload keeps m_uploading set. Returns
// false when the dialog was destroyed and true in the other cases, a stop included, so m_stop
// needs a check of its own.
bool BalanceAdjustDialog::waitForUploadFinished()
{
    QPointer<BalanceAdjustDialog> self(this);
    for (;;) {
        PacedWait::block(UploadWaitRoundMs);
        if (!self)
            return false;
        // A failed upload or a cancel ends the wait as well as a completion.
        if (m_uploadFinished || !m_uploading) {
            // Used up here, so that the next wait does not end at once on an old completion.
            m_uploadFinished = false;
            return true;
        }
        if (m_stop)
            return true;
    }
}
