/*
 * Shows one button per gamut of the current screen and sends the chosen one to the cards. The
 * gamut list comes from the stored file or the built-ins, and each change of it passes through
 * replaceEntries(), which rebuilds the custom buttons behind the three fixed ones. A click leads
 * through sendGamut() to the send queue, whose result updates m_cardRecord, the record the cards
 * are known to hold. Switching off sends that same record with enable false, so when it is unknown
 * it is first read from a cabinet. The dialog edits its own list; the panel takes clones of it.
 */
#include "ColourGamutWidget.h"

#include "ModalSeam.h"

#include "AddColorRestoreInfo.h"
#include "ArrayOfColorRestoreInfoList.h"
#include "ColorRestoreInfo.h"
#include "ColorRestoreInfoList.h"
#include "ColourGamutAccessor.h"
#include "ColourGamutCommonFunction.h"
#include "ColourGamutDialog.h"
#include "ColourGamutHardware.h"
#include "ColourGamutSerializeController.h"
#include "ColourGamutSupport.h"
#include "DeviceDataAdapter.h"
#include "MultiFunctionButton.h"
#include "RGBCIE.h"

#include <QButtonGroup>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ColourGamutSupport;

namespace {
constexpr int ButtonsPerRow = 4;
constexpr int ButtonWidth = 70;
constexpr int RowIndent = 24;

// Counts all buttons, the three fixed ones included: 4 give one row, 5 to 8 two, 9 or more three.
// The height stops growing there, as the third row takes everything beyond the eighth button.
int heightFor(int buttons)
{
    return buttons <= ButtonsPerRow ? ColourGamutWidget::OneRowHeight
           : buttons <= 2 * ButtonsPerRow ? ColourGamutWidget::OneRowHeight + ColourGamutWidget::RowHeight
                                          : ColourGamutWidget::OneRowHeight + 2 * ColourGamutWidget::RowHeight;
}
// The link's proxy of the moment, null without a gateway.
IPaxServerBaseProxy* linkProxy()
{
    DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
    return adapter ? adapter->serverProxy() : nullptr;
}
} // namespace

ColourGamutWidget::ColourGamutWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("ColourGamutWidget"));
    initUI();
    // The accessor comes first because the queue keeps a plain pointer to it and connects to its
    // signal at once.
    m_ColourGamutAccessor = std::make_unique<ColourGamutAccessor>(linkProxy());
    m_SendQueue = new GamutSendQueue(m_ColourGamutAccessor.get(), this);
    connect(m_SendQueue, &GamutSendQueue::finished, this, &ColourGamutWidget::slot_completedSendSetColorRestoreInfo);
    // The read started by sendGamut(false) reports in two steps, the switch and then the record.
    // Only a failure matters here; after a good switch the flag stays set and the record's signal
    // ends the read.
    connect(m_ColourGamutAccessor.get(), &ColourGamutAccessor::signal_completedReadColorRestoreSwitch, this,
            [this](void*, bool ok) {
                if (!ok && m_disableReadRunning) {
                    m_disableReadRunning = false;
                    warn(this, tr("设置失败！"));
                }
            });
    connect(m_ColourGamutAccessor.get(), &ColourGamutAccessor::signal_completedReadColorRestoreInfo, this,
            [this](void*, bool ok) {
                if (!m_disableReadRunning)
                    return;
                // Cleared before any message box opens, so isSending() no longer counts this read
                // while the box is up.
                m_disableReadRunning = false;
                if (!ok) {
                    warn(this, tr("设置失败！"));
                    return;
                }
                // Copied because the accessor's record belongs to the accessor. It has to be in
                // place before sendDisable(), which dereferences m_cardRecord.
                m_cardRecord = std::make_unique<ColorRestoreInfo>(*m_ColourGamutAccessor->colorRestoreInfo());
                sendDisable();
            });
    QFile sheet(QStringLiteral(":/qss/colorconfiguration.css"));
    setStyleSheet(sheet.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(sheet.readAll()) : QString());
}

ColourGamutWidget::~ColourGamutWidget()
{
    // The panel owns its entries: the lists given to replaceEntries() are freshly built or cloned,
    // and are freed only there and here.
    ColourGamutCommonFunction::deleteAll(m_GamutEntries);
    m_GamutEntries.clear();
}

void ColourGamutWidget::initUI()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 16, 0);
    auto* separatorRow = new QHBoxLayout;
    separatorRow->setContentsMargins(0, 24, 0, 24);
    auto* separator = new QLabel(this);
    separator->setFixedHeight(1);
    separator->setProperty("class", QStringLiteral("LineLabel"));
    separatorRow->addWidget(separator);
    layout->addLayout(separatorRow);
    layout->addSpacing(8);
    // Creates m_TitleFrame, just as initGamutButtons() below creates the three row layouts; each
    // must run before its result is added to the layout.
    initTitleRow();
    layout->addWidget(m_TitleFrame);
    layout->addSpacing(8);
    initGamutButtons();
    layout->addLayout(m_FirstRowLayout);
    layout->addLayout(m_SecondRowLayout);
    layout->addLayout(m_ThirdRowLayout);
    layout->addStretch();

    // Both are fixed at construction and used later, when dialog() first builds the dialog.
    // window() gives the top-level widget above the panel at this moment, or the panel itself when
    // it has no parent.
    m_DialogParent = window();
    m_DialogProxy = linkProxy();
}

// Builds the dialog on first use and returns the same one afterwards. The screen name and device
// list are passed on here because their setters forward them only to a dialog that already exists.
ColourGamutDialog* ColourGamutWidget::dialog()
{
    if (m_ColourGamutDialog)
        return m_ColourGamutDialog;
    m_ColourGamutDialog = new ColourGamutDialog(new ColourGamutHardware(m_DialogProxy), m_DialogParent);
    m_ColourGamutDialog->setScreenName(m_ScreenName);
    m_ColourGamutDialog->setScreenDeviceList(m_ScreenDeviceList);
    connect(m_ColourGamutDialog, &ColourGamutDialog::signal_updatCustomBtn, this,
            &ColourGamutWidget::slot_updateCustomBtn);
    connect(m_ColourGamutDialog, &ColourGamutDialog::signal_addCustomBtn, this, &ColourGamutWidget::slot_addCustomBtn);
    connect(m_ColourGamutDialog, &ColourGamutDialog::signal_deleteCustomBtn, this,
            &ColourGamutWidget::slot_deleteCustomBtn);
    // These last two are joined signal to signal: what the dialog reports leaves the panel as its
    // own signal, with no slot between.
    connect(m_ColourGamutDialog, &ColourGamutDialog::signal_notifyToStatusBar, this,
            &ColourGamutWidget::signal_notifyToStatusBar);
    connect(m_ColourGamutDialog, &ColourGamutDialog::signal_sendColorSwitch, this,
            &ColourGamutWidget::signal_sendColorSwitch);
    return m_ColourGamutDialog;
}

void ColourGamutWidget::initTitleRow()
{
    m_TitleFrame = new QFrame(this);
    m_TitleFrame->setFrameShape(QFrame::NoFrame);
    m_TitleLabel = new QLabel(tr("色域设置"), m_TitleFrame);
    // The page's light caption colour on its dark ground.
    m_TitleLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);"));
    m_CustomBtn = new QPushButton(m_TitleFrame);
    m_CustomBtn->setObjectName(QStringLiteral("ColourGamutCustomBtn"));
    m_CustomBtn->setFixedHeight(30);
    setCustomText();
    m_CustomBtn->setProperty("class", QStringLiteral("NoActive"));
    auto* row = new QHBoxLayout(m_TitleFrame);
    row->setSpacing(16);
    row->setContentsMargins(16, 0, 0, 0);
    row->addWidget(m_TitleLabel);
    row->addWidget(m_CustomBtn);
    row->addStretch();
    connect(m_CustomBtn, &QPushButton::clicked, this, &ColourGamutWidget::slot_customBtnClicked);
}

// 60 wide, or wider where the translation needs it (its sheet draws no
// padding of its own).
void ColourGamutWidget::setCustomText()
{
    const QString text = tr("自定义");
    m_CustomBtn->setText(text);
    // A caption 40 pixels wide needs 56 and gets the minimum of 60; one 50 pixels wide gets 66.
    m_CustomBtn->setMinimumWidth(qMax(60, m_CustomBtn->fontMetrics().horizontalAdvance(text) + 16));
}

// The button is only a child of the panel so far; the caller still has to add it to the group and
// to a row.
MultiFunctionButton* ColourGamutWidget::makeButton(const QString& text)
{
    auto* button = new MultiFunctionButton(this);
    button->setButtonSize(ButtonWidth, 46);
    button->setCheckable(true);
    button->setText(text);
    button->enableHoverStyle();
    // Custom gamuts are deleted in the dialog only.
    button->setDeleteOnHover(false);
    return button;
}

void ColourGamutWidget::initGamutButtons()
{
    m_GamutBtnGroup = new QButtonGroup(this);
    m_GamutBtnGroup->setExclusive(true);
    m_NotEnableBtn = makeButton(tr("不启用"));
    m_PalBtn = makeButton(QStringLiteral("PAL"));
    m_NtscBtn = makeButton(QStringLiteral("NTSC"));
    // Ids equal positions, with the fixed buttons at 0 to 2. rebuildCustomButtons() relies on this
    // when it deletes from id 3 upwards.
    m_GamutBtnGroup->addButton(m_NotEnableBtn, 0);
    m_GamutBtnGroup->addButton(m_PalBtn, 1);
    m_GamutBtnGroup->addButton(m_NtscBtn, 2);
    for (QHBoxLayout** row : {&m_FirstRowLayout, &m_SecondRowLayout, &m_ThirdRowLayout}) {
        *row = new QHBoxLayout;
        (*row)->setSpacing(0);
        (*row)->setContentsMargins(RowIndent, 0, 0, 0);
    }
    m_FirstRowLayout->addWidget(m_NotEnableBtn);
    m_FirstRowLayout->addWidget(m_PalBtn);
    m_FirstRowLayout->addWidget(m_NtscBtn);
    // The stretch has to stay the last item of each row: it keeps the buttons to the left, and new
    // ones are inserted at count() - 1, just before it.
    for (QHBoxLayout* row : {m_FirstRowLayout, m_SecondRowLayout, m_ThirdRowLayout})
        row->addStretch();
    // idClicked follows a click and not setChecked(), so code can reset the buttons without
    // sending anything to the cards.
    connect(m_GamutBtnGroup, &QButtonGroup::idClicked, this,
            &ColourGamutWidget::slot_buttonToggled);
    fitNotEnabledButton();
}

// The fixed entry "not enabled" is as wide as its caption needs; the rows
// move left by what it grew so that four entries keep the design's width.
void ColourGamutWidget::fitNotEnabledButton()
{
    QPushButton* face = m_NotEnableBtn->contentButton();
    // The face's sheet sets its font: measure with it.
    m_NotEnableBtn->setSelected(face->property("pressedContentBtn").toBool());
    face->ensurePolished();
    const int needed = face->fontMetrics().horizontalAdvance(m_NotEnableBtn->text()) + 10
                       + (m_NotEnableBtn->width() - face->width());
    // Limited to 70 to 94 pixels. A need of 82 gives width 82 and a row margin of 24 - 12 = 12; a
    // need of 120 gives 94 and margin 0, so the margin never turns negative.
    const int width = qBound(ButtonWidth, needed, ButtonWidth + RowIndent);
    m_NotEnableBtn->setButtonSize(width, 46);
    m_NotEnableBtn->setText(m_NotEnableBtn->text());
    for (QHBoxLayout* row : {m_FirstRowLayout, m_SecondRowLayout, m_ThirdRowLayout})
        row->setContentsMargins(RowIndent - (width - ButtonWidth), 0, 0, 0);
}

// ---- lists handed in ---------------------------------------------------------------

void ColourGamutWidget::setScreenName(const QString& name)
{
    // The record belongs to the cards of the former screen. Without the reset, switching off would
    // send that screen's coefficients to the new one.
    if (name != m_ScreenName)
        m_cardRecord.reset();
    m_ScreenName = name;
    if (m_ColourGamutDialog)
        m_ColourGamutDialog->setScreenName(name);
}

// Stored only; the list is used at the next send and handed to the dialog at its next opening. The
// objects stay the caller's and must be alive at those moments.
void ColourGamutWidget::setDeviceList(const QList<DeviceBaseInfo*>& list)
{
    if (list != m_DeviceList)
        m_DeviceList = list;
}

void ColourGamutWidget::setPortList(const QList<PortInfo*>& list)
{
    if (list != m_PortList)
        m_PortList = list;
}

void ColourGamutWidget::setCabinetList(const QList<CabinetInfo*>& list)
{
    if (list != m_CabinetList)
        m_CabinetList = list;
}

// Used to find an online cabinet to read the record from; the sends themselves go by
// m_CabinetList.
void ColourGamutWidget::setScreenCabinetList(const QList<CabinetInfo*>& list)
{
    if (list != m_ScreenCabinetList)
        m_ScreenCabinetList = list;
}

void ColourGamutWidget::setScreenDeviceList(const QList<DeviceBaseInfo*>& list)
{
    m_ScreenDeviceList = list;
    if (m_ColourGamutDialog)
        m_ColourGamutDialog->setScreenDeviceList(list);
}

void ColourGamutWidget::setColorAdjustSwitch(bool isColorAdjust)
{
    // Switched on, the cards convert by the record they were last given:
    // the entry of that record is the one shown (none when it is unknown).
    QAbstractButton* held = isColorAdjust ? heldGamutButton() : m_NotEnableBtn;
    // The casts to MultiFunctionButton throughout this class hold because the group receives only
    // buttons from makeButton().
    for (QAbstractButton* b : m_GamutBtnGroup->buttons())
        static_cast<MultiFunctionButton*>(b)->setSelected(b == held);
}

// Finds the entry by its coefficients, since the stored name plays no part in what the cards
// convert by. The words are calculated anew for each entry, and the first entry that matches and
// has a button wins.
QAbstractButton* ColourGamutWidget::heldGamutButton() const
{
    // An empty word list has to stop here: gamutWords() also returns an empty list for an unusable
    // entry, and the two would compare as equal.
    if (!m_cardRecord || m_cardRecord->getCoefficientWords().isEmpty())
        return nullptr;
    const QList<quint16> held = m_cardRecord->getCoefficientWords();
    for (const AddColorRestoreInfo* entry : qAsConst(m_GamutEntries)) {
        if (gamutWords(entry->getOriganalCIE(), entry->getTagetCIE()) != held)
            continue;
        for (QAbstractButton* b : m_GamutBtnGroup->buttons()) {
            // The fixed "not enabled" button is left out, as a custom gamut could carry the same
            // text as its caption.
            if (b != m_NotEnableBtn && static_cast<MultiFunctionButton*>(b)->text() == entry->getColorRestoreName())
                return b;
        }
    }
    return nullptr;
}

void ColourGamutWidget::updateLanguage()
{
    m_TitleLabel->setText(tr("色域设置"));
    setCustomText();
    m_NotEnableBtn->setText(tr("不启用"));
    // Has to follow the new caption, because the width is measured from the button's current text.
    fitNotEnabledButton();
    for (QAbstractButton* b : m_GamutBtnGroup->buttons()) {
        auto* button = static_cast<MultiFunctionButton*>(b);
        button->setText(button->text());
    }
    if (m_ColourGamutDialog)
        m_ColourGamutDialog->updateLanguage();
}

// Searches the fixed and custom buttons alike and returns the first with this text, or null.
MultiFunctionButton* ColourGamutWidget::gamutButton(const QString& text) const
{
    for (QAbstractButton* b : m_GamutBtnGroup->buttons()) {
        auto* button = static_cast<MultiFunctionButton*>(b);
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Rows count from 0 to 2; -1 means the button is in none of them.
int ColourGamutWidget::rowOf(const MultiFunctionButton* button) const
{
    const QHBoxLayout* rows[] = {m_FirstRowLayout, m_SecondRowLayout, m_ThirdRowLayout};
    for (int r = 0; r < 3; ++r) {
        if (rows[r]->indexOf(const_cast<MultiFunctionButton*>(button)) >= 0)
            return r;
    }
    return -1;
}

// The read before a switch-off is counted too, because its send enters the queue only once the
// record has arrived.
bool ColourGamutWidget::isSending() const
{
    return !m_SendQueue->isIdle() || m_disableReadRunning;
}

// ---- the buttons ---------------------------------------------------------------------

void ColourGamutWidget::setHeight(int height)
{
    // Listeners hear of real changes only; adding a fourth button to three leaves one row and
    // emits nothing.
    if (height == m_height)
        return;
    m_height = height;
    emit signal_colourGamutWidgetHeightChanged(height);
}

void ColourGamutWidget::slot_addCustomBtn(QString text)
{
    MultiFunctionButton* button = makeButton(text);
    // The count before adding serves as both position and new id. With 3 buttons the new one gets
    // id 3 in the first row; with 4 it gets id 4, opens the second row and the height is taken for
    // 5. This needs ids without gaps.
    const int n = m_GamutBtnGroup->buttons().size();
    QHBoxLayout* row = n < ButtonsPerRow ? m_FirstRowLayout : n < 2 * ButtonsPerRow ? m_SecondRowLayout : m_ThirdRowLayout;
    row->insertWidget(row->count() - 1, button);
    setHeight(heightFor(n + 1));
    m_GamutBtnGroup->addButton(button, n);
}

void ColourGamutWidget::clearLayout(QLayout* layout)
{
    // Deleting a layout item frees the item and not the widget in it, so the buttons live on and
    // can be placed again. The stretch goes as well, and the caller has to add a new one.
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
}

void ColourGamutWidget::renumberButtons()
{
    const QList<QAbstractButton*> buttons = m_GamutBtnGroup->buttons();
    for (int i = 0; i < buttons.size(); ++i)
        m_GamutBtnGroup->setId(buttons.at(i), i);
}

// Deletes the button with this id and lays out the rest again. With -1 or an unknown id nothing is
// deleted, but ids, rows and height are still brought up to date.
void ColourGamutWidget::slot_deleteCustomBtn(int removeIndex)
{
    if (removeIndex != -1) {
        if (QAbstractButton* button = m_GamutBtnGroup->button(removeIndex)) {
            m_GamutBtnGroup->removeButton(button);
            delete button;
        }
    }
    // Closes the gap left by the deletion: of ids 0 to 5 without 3, the buttons 4 and 5 become 3
    // and 4.
    renumberButtons();
    for (QHBoxLayout* row : {m_FirstRowLayout, m_SecondRowLayout, m_ThirdRowLayout}) {
        clearLayout(row);
        row->addStretch();
    }
    const QList<QAbstractButton*> buttons = m_GamutBtnGroup->buttons();
    setHeight(heightFor(buttons.size()));
    // Uses the same row limits as slot_addCustomBtn(), so a button stands in the same place
    // whether it was added or moved up.
    for (int i = 0; i < buttons.size(); ++i) {
        QHBoxLayout* row = i < ButtonsPerRow ? m_FirstRowLayout : i < 2 * ButtonsPerRow ? m_SecondRowLayout : m_ThirdRowLayout;
        row->insertWidget(row->count() - 1, buttons.at(i));
    }
}

void ColourGamutWidget::rebuildCustomButtons()
{
    // Each deletion renumbers the rest, so the next custom button is again at id 3 until only the
    // fixed three remain.
    while (m_GamutBtnGroup->buttons().size() > 3)
        slot_deleteCustomBtn(3);
    for (const AddColorRestoreInfo* entry : qAsConst(m_GamutEntries)) {
        const QString name = entry->getColorRestoreName();
        // These two already have fixed buttons. Their entries stay in the list, since a click on
        // such a button looks up its values there by name.
        if (name != QLatin1String("PAL") && name != QLatin1String("NTSC"))
            slot_addCustomBtn(name);
    }
    // An exclusive group does not let its checked button be unchecked, so exclusiveness is lifted
    // while all marks are cleared.
    m_GamutBtnGroup->setExclusive(false);
    for (QAbstractButton* b : m_GamutBtnGroup->buttons()) {
        b->setChecked(false);
        static_cast<MultiFunctionButton*>(b)->setSelected(false);
    }
    m_GamutBtnGroup->setExclusive(true);
}

// Takes ownership of the copies and frees the old entries first, so the new list must not share
// any pointer with m_GamutEntries. Pointers taken from the old entries must not be used
// afterwards.
void ColourGamutWidget::replaceEntries(const QList<AddColorRestoreInfo*>& copies)
{
    ColourGamutCommonFunction::deleteAll(m_GamutEntries);
    m_GamutEntries = copies;
    // Ids must match positions before the rebuild, which deletes by id; otherwise it could remove
    // a fixed button.
    renumberButtons();
    rebuildCustomButtons();
    renumberButtons();
}

void ColourGamutWidget::loadGamutList()
{
    // The array stays the controller's and a later load may replace it, so the entries are copied
    // and no pointer into it is kept.
    const ArrayOfColorRestoreInfoList* stored = ColourGamutSerializeController::getInstance()->loadColourGamutXml();
    QList<AddColorRestoreInfo*> copies;
    if (const ColorRestoreInfoList* list = stored->findScreen(m_ScreenName)) {
        // An entry that cannot give coefficients never reaches a button.
        for (const AddColorRestoreInfo* entry : list->getAddColorRestoreInfos()) {
            if (isUsableEntry(entry))
                copies << new AddColorRestoreInfo(*entry);
        }
    }
    // Reached when the screen is not in the file and also when each of its entries was refused.
    // One usable entry out of two is enough to keep the stored list, then with that one alone.
    if (copies.isEmpty())
        copies = builtInEntries();
    replaceEntries(copies);
}

void ColourGamutWidget::slot_updateCustomBtn(QList<AddColorRestoreInfo*> entries)
{
    // An empty list leaves the present entries and buttons as they are.
    if (entries.isEmpty())
        return;
    replaceEntries(cloneEntries(entries));
}

// ---- choosing and sending --------------------------------------------------------------

void ColourGamutWidget::slot_buttonToggled(int index)
{
    // Null for an id without a button; the loop below then clears the selection of every button
    // before the method returns.
    auto* chosen = static_cast<MultiFunctionButton*>(m_GamutBtnGroup->button(index));
    for (QAbstractButton* b : m_GamutBtnGroup->buttons())
        static_cast<MultiFunctionButton*>(b)->setSelected(b == chosen);
    if (!chosen)
        return;
    if (chosen == m_NotEnableBtn) {
        sendGamut(false);
        return;
    }
    // Button and entry are joined by name alone, and the first entry of that name is sent.
    for (const AddColorRestoreInfo* entry : qAsConst(m_GamutEntries)) {
        if (entry->getColorRestoreName() == chosen->text()) {
            m_CurrentOriginalCIE = entry->getOriganalCIE();
            m_CurrentTargetCIE = entry->getTagetCIE();
            m_CurrentGamutType = entry->getTagetType();
            sendGamut(true);
            return;
        }
    }
}

// True means that a send or the read before it was started; whether the cards took it is known
// only in slot_completedSendSetColorRestoreInfo(). Each false has already been shown to the
// operator.
bool ColourGamutWidget::sendGamut(bool enable)
{
    if (!enable) {
        // Only the enable byte changes: the cards keep their record.
        if (m_cardRecord) {
            sendDisable();
            return true;
        }
        // With no record known, one is read first and the constructor's lambda sends it on with
        // enable false. No online cabinet and a refused read end in the same warning.
        CabinetInfo* cabinet = ColourGamutDialog::firstOnlineCabinet(m_ScreenCabinetList);
        m_disableReadRunning = cabinet && m_ColourGamutAccessor->readColorRestore(cabinet);
        if (!m_disableReadRunning)
            warn(this, tr("设置失败！"));
        return m_disableReadRunning;
    }
    // The geometry is tested before the coefficients, so the operator is told to adjust the target
    // instead of getting the general message about invalid parameters.
    if (!ColourGamutCommonFunction::isWhiteInsideGamut(m_CurrentTargetCIE)
        || !ColourGamutCommonFunction::isTargetInsideOriginal(m_CurrentOriginalCIE, m_CurrentTargetCIE, 3)) {
        warn(this, tr("目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！"));
        return false;
    }
    const QList<quint16> words = gamutWords(m_CurrentOriginalCIE, m_CurrentTargetCIE);
    if (words.isEmpty()) {
        warn(this, tr("色域参数无效，无法计算转换系数！"));
        return false;
    }
    // The gamut values are assigned into the record's own objects, so it does not depend on the
    // entries, which replaceEntries() may free while the send waits. The queue makes its own copy,
    // so this local may end with the method.
    ColorRestoreInfo record;
    *record.getOriganalCIE() = *m_CurrentOriginalCIE;
    *record.getTagetCIE() = *m_CurrentTargetCIE;
    record.setTagetType(m_CurrentGamutType);
    record.setTagetCIEType(AddColorRestoreInfo::kindName(m_CurrentGamutType));
    record.setCoefficientWords(words);
    record.setDataValid(true);
    m_SendQueue->request(record, true, m_DeviceList, m_PortList, m_CabinetList);
    return true;
}

// Needs m_cardRecord to be set; both callers make sure of it. The queue gets the record unchanged,
// with only enable false.
void ColourGamutWidget::sendDisable()
{
    m_SendQueue->request(*m_cardRecord, false, m_DeviceList, m_PortList, m_CabinetList);
}

void ColourGamutWidget::slot_completedSendSetColorRestoreInfo(bool res)
{
    if (!res) {
        warn(this, tr("设置失败！"));
        return;
    }
    // The queue stores the record before it emits finished(), so this is the one just accepted.
    // The copy serves the next switch-off and lets heldGamutButton() find the matching entry.
    if (const ColorRestoreInfo* sent = m_SendQueue->lastSent())
        m_cardRecord = std::make_unique<ColorRestoreInfo>(*sent);
    emit signal_sendColorSwitch(m_GamutBtnGroup->checkedButton() != m_NotEnableBtn);
    emit signal_notifyToStatusBar(tr("色域调节设置成功！"), true);
}

void ColourGamutWidget::slot_customBtnClicked()
{
    emit signal_customBtnClicked();
    // Called to make sure the dialog exists. The four lists below are handed over at each opening
    // because their setters store them in the panel only.
    dialog();
    m_ColourGamutDialog->setDeviceList(m_DeviceList);
    m_ColourGamutDialog->setPortList(m_PortList);
    m_ColourGamutDialog->setCabinetList(m_CabinetList);
    m_ColourGamutDialog->setScreenCabinetList(m_ScreenCabinetList);
    m_ColourGamutDialog->setWindowModality(Qt::WindowModal);
    m_ColourGamutDialog->show();
    m_ColourGamutDialog->refreshOnOpen();
    ModalSeam::exec(m_ColourGamutDialog);
    // Cloned because the dialog keeps its own entries for the next opening, while the panel frees
    // its list by itself.
    replaceEntries(cloneEntries(m_ColourGamutDialog->customGamuts()));
    // Null leaves the record known so far in place.
    if (const ColorRestoreInfo* last = m_ColourGamutDialog->lastCardRecord())
        m_cardRecord = std::make_unique<ColorRestoreInfo>(*last);
    // Comes last for two reasons: replaceEntries() has cleared all marks, and the button to mark
    // is found from the new entries together with the new m_cardRecord.
    setColorAdjustSwitch(m_ColourGamutDialog->isColorAdjustOpen());
}
