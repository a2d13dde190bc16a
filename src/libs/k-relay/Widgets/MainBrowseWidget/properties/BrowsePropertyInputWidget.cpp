/*
 * Builds and drives the input pane of a send card: source type, bit depth, the resolution
 * received, and a preset or custom resolution to apply. A device change sets m_pParas,
 * m_pCapability and m_iSource, refills the lists and shows the record of that source; the later
 * slots look things up through these three members. Offline, a chosen source or bit depth is
 * stored in the current parameters at once; online, a source switch and an apply are each handed
 * to requestOperation. Heights are fixed by hand, so a change of visibility has to be followed by
 * the frame rules, which pass their result on to applyPanelSizeRule.
 */
#include "BrowsePropertyInputWidget.h"

#include "CustomWidget.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "InputSourceEDIDParam.h"
#include "InputSourceParam.h"
#include "KRelayPanelRules.h"
#include "KRelayPanelSupport.h"
#include "KRelaySnapshot.h"
#include "PreinstallWidget.h"
#include "ShownNumbers.h"
#include "controlParas.h"
#include "inputParas.h"

#include "ConfigurationSettingDialog.h"
#include "CustomMegBox.h"
#include "ModalSeam.h"
#include "outputParas.h"

#include "LabelEx.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace krelay {

using namespace KRelayPanelSupport;
namespace R = KRelayPanelRules;

namespace {
constexpr int CaptionWidth = 80;
// The page's width in the property pane.
constexpr int PageWidth = 382;
constexpr int ListHeight = 30;
constexpr int PresetHeight = 75;

QComboBox* inputListBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // The view is replaced before its scroll bar is fetched below, because the combo box discards
    // its former view and a sheet set on that view's bar would be lost with it.
    box->setView(new QListView(box));
    // The design's width, narrower where a longer caption needs the row.
    box->setFixedHeight(ListHeight);
    // placeConfigurationButton reckons with this minimum, not with the current width, when it
    // decides whether the arrangement button fits on the row.
    box->setMinimumWidth(80);
    box->setMaximumWidth(160);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    box->setObjectName(QStringLiteral("DifferListViewComBox"));
    box->setStyleSheet(globalStyle());
    // The popup is a window of its own, with the application's style: its
    // scroll bar needs a sheet of its own, the global rules naming it.
    if (QScrollBar* bar = box->view()->verticalScrollBar()) {
        bar->setObjectName(QStringLiteral("ComBoboxScrollBar"));
        bar->setStyleSheet(globalRulesNaming(bar->objectName()));
    }
    return box;
}

// Right-aligned captions stand before a control and may not shrink below their text; a
// left-aligned one keeps the label's default policy and can give way.
LabelEx* inputCaption(QWidget* parent, Qt::Alignment horizontal = Qt::AlignRight)
{
    auto* l = new LabelEx(parent);
    // A caption takes its text's width, at least the design's.
    l->setMinimumWidth(CaptionWidth);
    // A caption before its control keeps its whole text when the row is crowded.
    if (horizontal == Qt::AlignRight)
        l->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    l->setAlignment(horizontal | Qt::AlignVCenter);
    return l;
}

QLabel* separator(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setFixedHeight(1);
    l->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    return l;
}

QFrame* plainFrame(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::NoFrame);
    return f;
}
} // namespace

BrowsePropertyInputWidget::BrowsePropertyInputWidget(QWidget* parent) : QFrame(parent)
{
    // Declarations only: appended rules would make the sheet unparsable as a
    // whole, Qt then reads it as one "*" rule and drops them anyway. The
    // global rules come from the property container.
    setStyleSheet(QStringLiteral("background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;"));
    initUI();
    updateLanguage();
    // Until this is set, applyResolutionFrameRule sizes its own frame only. updateLanguage can
    // already reach it through fitChoiceRow, before the rows have been arranged.
    m_bBuilt = true;
    updateWidgetUI();
    applyResolutionFrameRule();
    applySourceFrameRule();
    // The pane stays disabled until slotCurrentDeviceChange receives a handle that leads to
    // parameters.
    setEnabled(false);
}

// The result is never null, and as a child of the pane the dialog is deleted with it.
// updateLanguage tests the member instead of calling this, so that a change of language does not
// build the dialog.
ConfigurationSettingDialog* BrowsePropertyInputWidget::configurationDialog()
{
    // One dialog for the pane's life, opened modally from the arrangement
    // button; built when first asked for, since most panes never open it.
    if (!m_pConfigDialog)
        m_pConfigDialog = new ConfigurationSettingDialog(this);
    return m_pConfigDialog;
}

// Nothing is deleted by hand: the controls and the dialog are children of the pane, and the
// parameter and capability pointers are only looked up.
BrowsePropertyInputWidget::~BrowsePropertyInputWidget() = default;

void BrowsePropertyInputWidget::initUI()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    // The left 15 and right 5 appear again as plain numbers in fitChoiceRow and
    // placeConfigurationButton, so a change here must be made there too. They leave 382 - 15 - 5 =
    // 362 pixels for a row.
    layout->setContentsMargins(15, 30, 5, 0);

    // Source, bit depth and the resolution received.
    m_pSourceFrame = plainFrame(this);
    // A starting height only; applySourceFrameRule replaces it with the sum of the rows in use.
    m_pSourceFrame->setFixedHeight(120);
    auto* sourceLayout = new QVBoxLayout(m_pSourceFrame);
    sourceLayout->setSpacing(15);
    sourceLayout->setContentsMargins(0, 0, 0, 0);
    m_pSourceLabel = inputCaption(m_pSourceFrame);
    // Beside the list and the arrangement button the caption keeps its
    // whole text on its line: the list gives way (inputListBox).
    m_pSourceBox = inputListBox(m_pSourceFrame);
    m_pCurrentSource = inputCaption(m_pSourceFrame, Qt::AlignLeft);
    m_pCurrentSource->setVisible(false);
    m_pConfigBtn = new PushButtonEx(m_pSourceFrame);
    m_pConfigBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pConfigBtn->setFixedHeight(30);
    m_pConfigBtn->setMinimumWidth(90);
    m_pConfigBtn->resize(90, 30);
    m_pConfigBtn->setVisible(false);
    auto* row1 = new QHBoxLayout;
    // The row's spacing, not fixed spacers: a hidden current source takes
    // no room from the arrangement button's caption.
    row1->setSpacing(8);
    row1->setContentsMargins(0, 0, 0, 0);
    row1->addWidget(m_pSourceLabel);
    row1->addWidget(m_pSourceBox);
    row1->addWidget(m_pCurrentSource);
    row1->addWidget(m_pConfigBtn);
    row1->addStretch();
    sourceLayout->addLayout(row1);
    m_pSourceRow = row1;
    // Holds just a stretch until placeConfigurationButton moves the arrangement button here, which
    // the stretch then pushes to the right edge.
    m_pConfigRow = new QHBoxLayout;
    m_pConfigRow->setContentsMargins(0, 0, 0, 0);
    m_pConfigRow->addStretch();
    sourceLayout->addLayout(m_pConfigRow);
    m_pDataBitsLabel = inputCaption(m_pSourceFrame);
    m_pDataBitsBox = inputListBox(m_pSourceFrame);
    auto* row2 = new QHBoxLayout;
    row2->setSpacing(15);
    row2->addWidget(m_pDataBitsLabel);
    row2->addWidget(m_pDataBitsBox);
    row2->addStretch();
    sourceLayout->addLayout(row2);
    m_pCurrentResolutionLabel = inputCaption(m_pSourceFrame);
    m_pResolutionValue = new QLabel(QStringLiteral("----"), m_pSourceFrame);
    m_pResolutionValue->setFixedHeight(30);
    auto* row3 = new QHBoxLayout;
    row3->setSpacing(15);
    row3->addWidget(m_pCurrentResolutionLabel);
    row3->addWidget(m_pResolutionValue);
    row3->addStretch();
    sourceLayout->addLayout(row3);
    layout->addWidget(m_pSourceFrame);

    m_pUpperLine = separator(this);
    layout->addWidget(m_pUpperLine);

    // Preset or custom resolution.
    m_pResolutionFrame = plainFrame(this);
    auto* resolutionLayout = new QVBoxLayout(m_pResolutionFrame);
    resolutionLayout->setSpacing(15);
    // The indent of 30 is subtracted again in fitChoiceRow when it works out the room for the two
    // choices.
    resolutionLayout->setContentsMargins(30, 0, 0, 0);
    m_pSourceConfigLabel = new QLabel(m_pResolutionFrame);
    m_pSourceConfigLabel->setFixedHeight(20);
    resolutionLayout->addWidget(m_pSourceConfigLabel);
    m_pRadioRow = plainFrame(m_pResolutionFrame);
    m_pRadioRow->setFixedHeight(20);
    // fitChoiceRow turns this layout's direction, so the row can become a column without moving
    // the buttons to another layout.
    auto* radioRow = new QBoxLayout(QBoxLayout::LeftToRight, m_pRadioRow);
    m_pRadioLayout = radioRow;
    m_pRadioRow->installEventFilter(this);
    // 60 pixels between the two where their captions leave the room, down
    // to 20 for longer captions.
    radioRow->setSpacing(20);
    radioRow->setContentsMargins(10, 0, 10, 0);
    m_pPresetRadio = new RadioButtonEx(m_pRadioRow);
    m_pCustomRadio = new RadioButtonEx(m_pRadioRow);
    // Matches the custom part being hidden below. showSource decides both again for each source
    // shown.
    m_pPresetRadio->setChecked(true);
    radioRow->addWidget(m_pPresetRadio);
    radioRow->addSpacerItem(new QSpacerItem(40, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    radioRow->addWidget(m_pCustomRadio);
    radioRow->addStretch();
    resolutionLayout->addWidget(m_pRadioRow);
    m_pPreset = new PreinstallWidget(m_pResolutionFrame);
    m_pPreset->setFixedHeight(PresetHeight);
    resolutionLayout->addWidget(m_pPreset);
    m_pCustom = new CustomWidget(m_pResolutionFrame);
    m_pCustom->setVisible(false);
    resolutionLayout->addWidget(m_pCustom);
    resolutionLayout->addStretch();
    layout->addWidget(m_pResolutionFrame);

    m_pLowerLine = separator(this);
    layout->addWidget(m_pLowerLine);

    m_pApplyBtn = new PushButtonEx(this);
    m_pApplyBtn->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_pApplyBtn->setFixedHeight(30);
    m_pApplyBtn->setMinimumWidth(80);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 10, 0, 0);
    buttons->addStretch();
    buttons->addWidget(m_pApplyBtn);
    layout->addLayout(buttons);
    layout->addStretch();

    // activated: only an operator's choice, never a refill or a load.
    connect(m_pSourceBox, QOverload<int>::of(&QComboBox::activated), this,
            &BrowsePropertyInputWidget::slot_sourceActivated);
    // This signal also follows changes made in code, so fillDataBits and showSource block it while
    // they fill or select. Without that, showing a device offline would write a bit depth nobody
    // chose.
    connect(m_pDataBitsBox, &QComboBox::currentTextChanged, this, &BrowsePropertyInputWidget::slot_dataBitChanged);
    connect(m_pConfigBtn, &QPushButton::clicked, this, &BrowsePropertyInputWidget::slot_setConfigurationBtnClicked);
    connect(m_pPresetRadio, &QAbstractButton::clicked, this, &BrowsePropertyInputWidget::slot_preinstallRadioClicked);
    connect(m_pCustomRadio, &QAbstractButton::clicked, this, &BrowsePropertyInputWidget::slot_customRadioClicked);
    connect(m_pCustom, &CustomWidget::siganls_moreBtnClicked, this, &BrowsePropertyInputWidget::slot_moreBtnClicked);
    connect(m_pApplyBtn, &QPushButton::clicked, this, &BrowsePropertyInputWidget::slot_applyBtnClicked);
    // The resolutions on offer depend on the refresh rate through the pixel clock. The chosen one
    // is read before the list is replaced, so it can be handed back to the new list; text that is
    // no number counts as a rate of 0.
    connect(m_pPreset, &PreinstallWidget::sigRefreshRateChanged, this, [this](const QString& rate) {
        const QString keep = m_pPreset->currentResolution();
        m_pPreset->setResolutionList(filteredResolutions(rate.toDouble()), keep);
    });
}

void BrowsePropertyInputWidget::updateLanguage()
{
    m_pSourceLabel->setText(tr("源类型"));
    m_pConfigBtn->setText(tr("排布设置"));
    // The button keeps its whole caption; the wrapped caption gives way.
    m_pConfigBtn->ensurePolished();
    // The caption's width plus 12 is enough where the style's hint is wider, but never less than
    // 90. With a hint of 130 and a text of 96 pixels the result is 108; a text of 60 gives 72 and
    // therefore 90.
    m_pConfigBtn->setMinimumWidth(
        qMax(90, qMin(m_pConfigBtn->sizeHint().width(),
                      m_pConfigBtn->fontMetrics().horizontalAdvance(m_pConfigBtn->text()) + 12)));
    // Both the caption and the button's minimum width may have changed, so the choice between the
    // two rows is made again.
    placeConfigurationButton();
    m_pDataBitsLabel->setText(tr("输入源位数"));
    m_pPresetRadio->setText(tr("预设"));
    m_pCustomRadio->setText(tr("自定义"));
    fitChoiceRow();
    m_pApplyBtn->setText(tr("应用"));
    m_pSourceConfigLabel->setText(tr("源配置"));
    // The label names the device's source once a list refresh has shown one.
    if (!m_pParas)
        m_pCurrentSource->setText(tr("当前源"));
    m_pCurrentResolutionLabel->setText(tr("当前分辨率"));
    m_pPreset->updateLanguage();
    m_pCustom->updateLanguage();
    if (m_pConfigDialog)
        m_pConfigDialog->updateLanguage();
}

// Whole captions: the room between the two choices gives way first, and
// where even that is not enough the custom choice goes under the preset.
// Again when the row is shown or polished: the sheet's font may come later.
void BrowsePropertyInputWidget::fitChoiceRow()
{
    const QMargins margins = m_pRadioLayout->contentsMargins();
    // Two spacings around the room between them.
    int need = margins.left() + margins.right() + 2 * 20;
    for (RadioButtonEx* radio : {m_pPresetRadio, m_pCustomRadio}) {
        // Polishing applies the sheet's font first; a hint taken earlier would measure the text in
        // another font.
        radio->ensurePolished();
        radio->setMinimumWidth(radio->sizeHint().width());
        need += radio->minimumWidth();
    }
    // The limit is 332, the page width less the pane's margins and the frame's indent. need starts
    // at 10 + 10 + 40 = 60, so captions of 272 pixels together still fit side by side, and one
    // pixel more stacks them.
    const bool stacked = need > PageWidth - 15 - 5 - 30;
    // Leaving when the direction is already right also ends the loop with eventFilter: changing
    // the layout posts another LayoutRequest to the row, which calls this method again.
    if (stacked == (m_pRadioLayout->direction() == QBoxLayout::TopToBottom))
        return;
    m_pRadioLayout->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_pRadioLayout->setSpacing(stacked ? 8 : 20);
    for (RadioButtonEx* radio : {m_pPresetRadio, m_pCustomRadio})
        m_pRadioLayout->setAlignment(radio, stacked ? Qt::AlignLeft : Qt::Alignment());
    // Stacked, two lines of 20 and three gaps of 8 make 64 pixels. The frame around the row has to
    // grow by the same 44, hence the rule called next.
    m_pRadioRow->setFixedHeight(stacked ? 2 * 20 + 3 * 8 : 20);
    applyResolutionFrameRule();
}

// Watches the radio row without consuming anything: the event goes on to the base class whether or
// not the row was fitted again.
bool BrowsePropertyInputWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pRadioRow
        && (event->type() == QEvent::Show || event->type() == QEvent::Polish || event->type() == QEvent::LayoutRequest))
        fitChoiceRow();
    return QFrame::eventFilter(watched, event);
}

// Adapts the pane to being online or offline. Before a device is known there is nothing to base
// the rows on, so only the apply button and its line are switched.
void BrowsePropertyInputWidget::updateWidgetUI()
{
    m_pApplyBtn->setVisible(isOnline());
    m_pLowerLine->setVisible(isOnline());
    if (m_pParas)
        updateRows();
}

// The preset part is squeezed to height 0 as well as hidden, because applyResolutionFrameRule adds
// its height in both views. The frame itself is not resized here, so callers run that rule
// afterwards.
void BrowsePropertyInputWidget::setPresetView(bool preset)
{
    m_pPreset->setVisible(preset);
    m_pPreset->setFixedHeight(preset ? PresetHeight : 0);
    m_pCustom->setVisible(!preset);
}

void BrowsePropertyInputWidget::applyResolutionFrameRule()
{
    // In the preset view with the choices side by side this is 20 + 20 + 75 + 30 = 145. In the
    // custom view the preset adds 0 and the custom part's own height comes on top of 70.
    int h = m_pSourceConfigLabel->height() + m_pRadioRow->height() + m_pPreset->height() + 30;
    if (m_pCustomRadio->isChecked())
        h += m_pCustom->height();
    m_pResolutionFrame->setFixedHeight(h);
    if (m_bBuilt)
        applyPanelSizeRule();
}

void BrowsePropertyInputWidget::applySourceFrameRule()
{
    int h = m_pDataBitsBox->height() + m_pResolutionValue->height() + 30;
    // Online the row counts even with the list hidden, since the source's name may stand in its
    // place; updateRows sets the list's height to 0 where the row is to vanish. isHidden is asked,
    // not isVisible, which would be false for every control while the pane itself is not shown.
    if (isOnline() || !m_pSourceBox->isHidden())
        h += m_pSourceBox->height();
    // On its own line the button adds 30 and a spacing of 15, so a frame of 120 becomes 165.
    // Beside the list it shares that row's height and adds nothing.
    if (m_bConfigBelow && !m_pConfigBtn->isHidden())
        h += m_pConfigBtn->height() + 15;
    m_pSourceFrame->setFixedHeight(h);
    applyPanelSizeRule();
}

void BrowsePropertyInputWidget::applyPanelSizeRule()
{
    const int spacing = static_cast<QVBoxLayout*>(layout())->spacing();
    // Hidden widgets keep their height, so the pane does not shrink offline when the apply button
    // and its line disappear. Frames of 120 and 145 give 120 + 1 + 145 + 1 + 30 + 30 + 6 * 20 =
    // 447.
    const int h = m_pSourceFrame->height() + m_pUpperLine->height() + m_pResolutionFrame->height()
                  + m_pLowerLine->height() + m_pApplyBtn->height() + 30 + 6 * spacing;
    setFixedSize(PageWidth, h);
}

// Online this is the selected device's own parameter set, offline the current one, whichever
// device the pane was given. Either can be null, and callers test for it.
DeviceSendCardParas* BrowsePropertyInputWidget::editedParas() const
{
    return isOnline() ? m_pParas : currentParas();
}

// The number of inputs belonging to a source code. value() does not insert, so asking for an
// unknown code leaves the table alone; without a capability the answer is 0.
int BrowsePropertyInputWidget::sourceNumber(int code) const
{
    return m_pCapability ? m_pCapability->m_videoSourceInputs.value(code).number : 0;
}

// Refills the list and m_mapSources together, so that finding a code in the map means the list has
// an entry for it. Without a capability both end up empty, and nothing of the previous device
// remains.
void BrowsePropertyInputWidget::fillSources()
{
    m_mapSources.clear();
    const QSignalBlocker blocker(m_pSourceBox);
    m_pSourceBox->clear();
    if (!m_pCapability)
        return;
    for (auto it = m_pCapability->m_videoSourceInputs.cbegin(); it != m_pCapability->m_videoSourceInputs.cend(); ++it) {
        if (!R::sourceListed(it.key(), m_pCapability->IsSupportHWVersionFlag))
            continue;
        const QString name = R::sourceDisplayName(m_pCapability->modelID(), it.key(), it.value().name);
        m_mapSources.insert(it.key(), name);
        // The code travels as item data, which is how findData and itemData get from a code to its
        // entry and back. The shown name can differ from the one in the capability table.
        m_pSourceBox->addItem(name, it.key());
    }
}

void BrowsePropertyInputWidget::fillDataBits()
{
    const QSignalBlocker blocker(m_pDataBitsBox);
    m_pDataBitsBox->clear();
    const inputProperty* in = m_pCapability ? m_pCapability->m_inputProperty : nullptr;
    if (!in)
        return;
    // showSource looks for these texts with findText, which needs an exact match with what
    // R::dataBitsText returns, and R::dataBitsCode turns them back into codes.
    if (in->Databit8)
        m_pDataBitsBox->addItem(QStringLiteral("8"));
    if (in->Databit10)
        m_pDataBitsBox->addItem(QStringLiteral("10"));
    if (in->Databit12)
        m_pDataBitsBox->addItem(QStringLiteral("12"));
}

// Reduces the device's "W*H|W*H" list to the sizes whose pixel clock at this rate suits the
// current source. The result depends on m_iSource, so that has to be set before the call.
QStringList BrowsePropertyInputWidget::filteredResolutions(double rate) const
{
    QStringList out;
    const ResolutionParam* res = m_pCapability ? m_pCapability->m_resolutionParam : nullptr;
    if (!res)
        return out;
    const QStringList all = res->Resolution.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString& item : all) {
        const QStringList wh = item.split(QLatin1Char('*'));
        // An item that is no "W*H" ends the filtering; the list stays as it was.
        if (wh.size() != 2)
            return all;
        // The blanking values go into the clock along with the visible size, so the same size may
        // pass at one rate and be left out at a higher one.
        const qint64 clock = R::pixelClock(wh[0].toInt(), wh[1].toInt(), res->hBlankPix, res->vBlankPix, rate);
        if (R::fitsInputClock(m_iSource, clock))
            out << item;
    }
    return out;
}

// Finds the timing record the pane shows and edits, looking only and creating nothing. Null means
// there are no parameters, no entry for the source, or no record under either key.
InputSourceEDIDParam* BrowsePropertyInputWidget::shownRecord(DeviceSendCardParas* paras) const
{
    inputParas* in = paras ? paras->getInputParas() : nullptr;
    InputSourceParam* source = in ? in->sourceParam(m_iSource) : nullptr;
    if (!source)
        return nullptr;
    // A source with several inputs keeps its first input's record one past its own code. For code
    // 10 with 4 inputs, key 11 is tried first and 10 is the fallback; with a single input only 10
    // matters.
    const int key = sourceNumber(m_iSource) > 1 ? m_iSource + 1 : m_iSource;
    InputSourceEDIDParam* record = source->edidMap().value(key, nullptr);
    return record ? record : source->edidMap().value(m_iSource, nullptr);
}

// Points the pane at another device. The capability has to come first because the lists are filled
// from it, then the source is chosen, and only then can its record be looked up and shown.
void BrowsePropertyInputWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* handle)
{
    m_pParas = parasOf(handle);
    if (!m_pParas) {
        // The controls keep their last contents but are disabled, and the slots that need a device
        // test m_pParas themselves.
        setEnabled(false);
        m_pCapability = nullptr;
        m_bShowPip = false;
        return;
    }
    setEnabled(true);
    m_pCapability = m_pParas->getDeviceCapability();
    outputParas* output = m_pParas->getOutputParas();
    m_bShowPip = output && output->getPipParas() && output->isShowPipParas();
    fillSources();
    fillDataBits();
    const inputProperty* in = m_pCapability ? m_pCapability->m_inputProperty : nullptr;
    controlParas* control = m_pParas->getControlParas();
    DeviceSendCardParas* current = isOnline() ? nullptr : currentParas();
    // A device whose input cannot be set has no source to edit here, whatever its control
    // parameters report; updateRows shows that source by name instead.
    if (in && !in->SetInput) {
        m_iSource = R::NoSource;
    } else if (current && current->getInputParas()) {
        // Offline the source is the one the current device's input holds.
        m_iSource = current->getInputParas()->getSourceType();
    } else if (control) {
        m_iSource = control->getMainScreenSource();
    }
    // The code may name a source that fillSources left out. The list then shows no selection, and
    // offline the code is not written to the current input either.
    const bool listed = m_mapSources.contains(m_iSource);
    {
        // A source outside the list keeps the device's input; nothing is switched.
        const QSignalBlocker blocker(m_pSourceBox);
        m_pSourceBox->setCurrentIndex(listed ? m_pSourceBox->findData(m_iSource) : -1);
    }
    updateRows();
    if (listed)
        takeOfflineSource();
    // Comes after takeOfflineSource, which asks for the records shown here, and before
    // showCurrentResolution, which prints the refresh rate that showSource stores.
    showSource(true);
    showCurrentResolution();
}

// Chooses between the source list, the plain name of the device's source and no source row at all.
// A missing inputProperty counts as both settable and switchable, so the list is shown in that
// case.
void BrowsePropertyInputWidget::updateRows()
{
    const inputProperty* in = m_pCapability ? m_pCapability->m_inputProperty : nullptr;
    const bool setInput = !in || in->SetInput;
    const bool switchable = !in || in->SupportInputSwitch;
    const bool online = isOnline();
    // A previous device may have left the list at height 0, so it is restored before the cases
    // below.
    m_pSourceBox->setFixedHeight(ListHeight);
    if (!setInput) {
        // The device's input is not chosen here: online its name is shown instead.
        m_pSourceBox->setVisible(false);
        m_pCurrentSource->setVisible(online);
        m_pSourceLabel->setVisible(online);
        if (online) {
            controlParas* control = m_pParas ? m_pParas->getControlParas() : nullptr;
            // The capability cannot be null here: setInput is false only when an inputProperty was
            // found in it.
            const auto& table = m_pCapability->m_videoSourceInputs;
            const int main = control ? control->getMainScreenSource() : -1;
            m_pCurrentSource->setText(table.contains(main) ? table.value(main).name : QString());
        }
        // Without input switching even the name goes. The height of 0 matters online, where
        // applySourceFrameRule adds the list's height although it is hidden.
        if (!switchable) {
            m_pSourceLabel->setVisible(false);
            m_pCurrentSource->setVisible(false);
            m_pSourceBox->setFixedHeight(0);
        }
    } else {
        m_pSourceLabel->setVisible(true);
        m_pSourceBox->setVisible(true);
        m_pCurrentSource->setVisible(false);
    }
    // The button is settled before the frame is sized, because the frame rule asks whether it is
    // hidden.
    updateConfigurationButton();
    applySourceFrameRule();
}

// There is something to arrange only from two inputs on: a source with number 4 gets the button,
// one with number 1 does not. Unlike in updateRows, a missing inputProperty hides it.
void BrowsePropertyInputWidget::updateConfigurationButton()
{
    const inputProperty* in = m_pCapability ? m_pCapability->m_inputProperty : nullptr;
    m_pConfigBtn->setVisible(in && in->SetInput && sourceNumber(m_iSource) >= 2);
    placeConfigurationButton();
}

void BrowsePropertyInputWidget::placeConfigurationButton()
{
    m_pSourceLabel->ensurePolished();
    // With a caption of 80, the list's 80, a button of 90 and 3 * 8 spacing, 274 fits into 362 and
    // the button stays beside the list. A caption of 150 and a button of 140 need 394 and send it
    // below.
    const int need = m_pSourceLabel->sizeHint().width() + m_pSourceBox->minimumWidth() + m_pConfigBtn->minimumWidth()
                     + 3 * m_pSourceRow->spacing();
    const bool below = need > PageWidth - 15 - 5;
    if (below == m_bConfigBelow)
        return;
    // The flag changes before the move, since applySourceFrameRule reads it at the end to count
    // the extra line. The button leaves its old layout first, and on its way back goes right after
    // the current source, ahead of the stretch.
    m_bConfigBelow = below;
    (below ? m_pSourceRow : m_pConfigRow)->removeWidget(m_pConfigBtn);
    if (below)
        m_pConfigRow->addWidget(m_pConfigBtn);
    else
        m_pSourceRow->insertWidget(m_pSourceRow->indexOf(m_pCurrentSource) + 1, m_pConfigBtn);
    applySourceFrameRule();
}

// Reads the device's own record even offline, unlike showSource, because this line tells what the
// device receives and not what is being edited.
void BrowsePropertyInputWidget::showCurrentResolution()
{
    InputSourceEDIDParam* record = shownRecord(m_pParas);
    controlParas* control = m_pParas ? m_pParas->getControlParas() : nullptr;
    if (!record || !control || !m_pCapability)
        return;
    const bool main = control->getMainSourceSignal();
    // The second picture's signal counts only where the device type is not 0 and
    // picture-in-picture was shown when the device was selected.
    const bool back = m_pCapability->DeviceType != 0 && m_bShowPip && control->getBackSourceSignal();
    if (main || back)
        m_pResolutionValue->setText(tr("%1 * %2 @%3Hz")
                                        .arg(record->getValWidth())
                                        .arg(record->getValHeight())
                                        .arg(ShownNumbers::text(m_dRefreshRate)));
    else
        m_pResolutionValue->setText(QStringLiteral("----"));
}

// Makes the current parameters follow the chosen source. Online, without an input record or with
// no source chosen it does nothing, so callers need not check the mode themselves.
void BrowsePropertyInputWidget::takeOfflineSource()
{
    DeviceSendCardParas* current = isOnline() ? nullptr : currentParas();
    inputParas* input = current ? current->getInputParas() : nullptr;
    if (!input || m_iSource == R::NoSource)
        return;
    writeLocked(input, "SourceType", m_iSource);
    InputSourceParam* source = input->sourceRecord(m_iSource);
    // The results are dropped on purpose: the calls cover the same two keys that shownRecord looks
    // under, the source's code and, with several inputs, the one after it.
    source->edidRecord(m_iSource);
    if (sourceNumber(m_iSource) > 1)
        source->edidRecord(m_iSource + 1);
}

// Loads the source's record into the preset and custom parts and picks the view that can represent
// it. A missing record is allowed: the rate falls back to 60 and the custom view opens.
void BrowsePropertyInputWidget::showSource(bool loading)
{
    Q_UNUSED(loading)
    DeviceSendCardParas* paras = editedParas();
    InputSourceEDIDParam* record = shownRecord(paras);
    const ResolutionParam* res = m_pCapability ? m_pCapability->m_resolutionParam : nullptr;
    const int hBlank = res ? res->hBlankPix : 100;
    const int vBlank = res ? res->vBlankPix : 40;
    const VideoSourceInput source = m_pCapability ? m_pCapability->m_videoSourceInputs.value(m_iSource) : VideoSourceInput();
    inputParas* in = paras ? paras->getInputParas() : nullptr;
    if (InputSourceParam* p = in ? in->sourceParam(m_iSource) : nullptr) {
        // Selecting the stored depth must not reach slot_dataBitChanged, which would treat it as
        // an edit. A depth the device does not list leaves the selection as it is.
        const QSignalBlocker blocker(m_pDataBitsBox);
        const int index = m_pDataBitsBox->findText(R::dataBitsText(p->getDataBits()));
        if (index >= 0)
            m_pDataBitsBox->setCurrentIndex(index);
    }
    const QStringList rates = res ? res->RefresRate.split(QLatin1Char('|'), Qt::SkipEmptyParts) : QStringList();
    const double rate = record ? record->getValRate() : 60.0;
    m_dRefreshRate = int(rate);
    m_pPreset->setRecord(record);
    m_pPreset->setRefreshRateList(rates);
    m_pPreset->setRefreshRate(QString::number(int(rate)));
    const QString current = record ? QStringLiteral("%1*%2").arg(record->getValWidth()).arg(record->getValHeight()) : QString();
    // Setting the rate above may already have refilled the list through sigRefreshRateChanged.
    // This later call has the last word, with the record's own rate and size.
    m_pPreset->setResolutionList(filteredResolutions(rate), current);
    m_pCustom->setSource(m_iSource, source.widthStep, hBlank, vBlank);
    m_pCustom->setRefreshRateList(rates, QString::number(int(rate)));
    m_pCustom->setRecord(record);
    QStringList subs;
    // A source named X with number 2 gives X-1 and X-2, and the code passed along below belongs to
    // the first of them. A single input gives an empty list.
    if (source.number > 1)
        for (int i = 1; i <= source.number; ++i)
            subs << QStringLiteral("%1-%2").arg(source.name).arg(i);
    m_pCustom->setSubInputs(subs, m_iSource + 1);
    m_pCustom->showTiming();
    // The size is compared as text with the filtered list, such as "1920*1080". A size the device
    // knows but the source's clock cannot carry is therefore shown as custom.
    const bool preset = record && m_pPreset->resolutions().contains(current);
    // Setting the buttons in code does not emit clicked, so the radio slots stay silent and the
    // view has to be switched here.
    m_pPresetRadio->setChecked(preset);
    m_pCustomRadio->setChecked(!preset);
    setPresetView(preset);
    m_pCustom->updateHeight();
    applyResolutionFrameRule();
}

// Follows an operator's choice in the list. The pane shows the new source from the records at hand
// straight away; online the device is asked to switch afterwards.
void BrowsePropertyInputWidget::slot_sourceActivated(int index)
{
    if (!m_pParas || !m_pCapability || index < 0)
        return;
    m_iSource = m_pSourceBox->itemData(index).toInt();
    updateConfigurationButton();
    // Offline a newly chosen source starts from the default arrangement.
    if (!isOnline())
        m_pCustom->setArrangement(ConfigurationSettingDialog::DefaultArrangement);
    takeOfflineSource();
    showSource(false);
    if (isOnline()) {
        // The callback gets a copy of the code, so it does not depend on what m_iSource holds when
        // it runs.
        const int source = m_iSource;
        requestOperation(m_pParas, Tag_SwitchEDID, [source](ST_AdapterSetting& s) {
            s.m_iValue = source;
            s.m_eRollbackType = Rollback_SwitchEDID;
        });
    }
}

void BrowsePropertyInputWidget::slot_dataBitChanged(const QString& text)
{
    // Online the bit depth goes with the next apply.
    if (isOnline() || !m_pParas)
        return;
    DeviceSendCardParas* current = currentParas();
    inputParas* input = current ? current->getInputParas() : nullptr;
    InputSourceParam* source = input ? input->sourceParam(m_iSource) : nullptr;
    // A negative code means the text is no known depth, as with an emptied list, and leaves the
    // stored value untouched.
    const int bits = R::dataBitsCode(text);
    if (source && bits >= 0)
        source->setDataBits(bits);
}

// The view follows the button's state and not the click, so clicking the choice that is already
// active changes nothing.
void BrowsePropertyInputWidget::slot_preinstallRadioClicked()
{
    setPresetView(m_pPresetRadio->isChecked());
    applyResolutionFrameRule();
}

void BrowsePropertyInputWidget::slot_customRadioClicked()
{
    setPresetView(!m_pCustomRadio->isChecked());
    // The frame rule reads the custom part's height, so that is brought up to date first.
    m_pCustom->updateHeight();
    applyResolutionFrameRule();
}

// The custom part reports here when its extra rows are toggled, so the frame and the pane are
// added up again around its height.
void BrowsePropertyInputWidget::slot_moreBtnClicked()
{
    applyResolutionFrameRule();
}

void BrowsePropertyInputWidget::slot_setConfigurationBtnClicked()
{
    if (!m_pParas)
        return;
    ConfigurationSettingDialog* dialog = configurationDialog();
    dialog->setParams(m_pParas->getInputParas(), m_iSource, m_pCapability, m_pParas->getInfoParas());
    // Cancelling leaves the pane as it was, without a reload.
    if (ModalSeam::exec(dialog) != QDialog::Accepted)
        return;
    if (!isOnline()) {
        m_pCustom->setArrangement(dialog->getArrangement());
        applyResolutionFrameRule();
    }
    // Online the dialog wrote the parts into the source's record: show them.
    showSource(false);
}

// Writes the shown values into the device's record and requests the transfer. The record is filled
// before the request because the request's callback takes its copy from it.
void BrowsePropertyInputWidget::slot_applyBtnClicked()
{
    if (!isOnline() || !m_pParas || !m_pCapability)
        return;
    InputSourceEDIDParam* record = m_iSource == R::NoSource ? nullptr : shownRecord(m_pParas);
    inputParas* in = m_pParas->getInputParas();
    InputSourceParam* param = in && record ? in->sourceParam(m_iSource) : nullptr;
    // Nothing to write without a source: the operator is told, not left guessing.
    if (!record || !param) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("请先选择源类型！"), tr("确定"));
        return;
    }
    // Only the visible part writes, so values left in the other view do not reach the record.
    if (m_pPresetRadio->isChecked())
        m_pPreset->applyToParams(record);
    else
        m_pCustom->applyToParams(record);
    const int bits = R::dataBitsCode(m_pDataBitsBox->currentText());
    if (bits >= 0)
        param->setDataBits(bits);
    // A source with one input has nothing to arrange and is set to Mosaic; with more, the splices
    // stay as they are in the record.
    const int number = sourceNumber(m_iSource);
    if (number == 1)
        param->setSplices(InputSourceParam::Mosaic);
    const int source = m_iSource;
    // The write sends this copy: a device read queued ahead puts the device's
    // old values into the record before the write goes out.
    requestOperation(m_pParas, Tag_SetEDID, [source, number, param](ST_AdapterSetting& s) {
        s.m_iValue = source;
        // A source with several inputs asks for everything to be read on rollback, a single one
        // for its EDID only.
        s.m_eRollbackType = number > 1 ? Rollback_ReadAll : Rollback_ReadEDID;
        KRelaySnapshot::carrySource(s, param);
    });
}

} // namespace krelay
