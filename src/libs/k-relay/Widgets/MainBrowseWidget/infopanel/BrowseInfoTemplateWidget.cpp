/*
 * Shows up to sixteen numbered preset slots of the current device, with save and delete buttons
 * that can be clicked or have a slot dropped on them. A click sends -1, which opens a dialog to
 * pick the slot, while a drop of a slot's number leads to that slot directly. Both paths meet in
 * saveTemplateToSlot() and deleteTemplateSlot(), which check the slot and pass a request to the
 * device. The slot's look changes only when a successful result comes back through
 * slot_templateResult(). Slot indexes are zero-based throughout, while the numbers on the buttons
 * start at 1.
 */
#include "BrowseInfoTemplateWidget.h"

#include "BrowseInfoTemplateDialogs.h"
#include "CabinetButton.h"
#include "CustomMegBox.h"
#include "DeviceCapability.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "KRelayPanelSupport.h"
#include "ModalSeam.h"
#include "TemplateProperty.h"
#include "templateParas.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>
#include <QVBoxLayout>

namespace krelay {

// Turns a dropped slot number into an index: "5" gives 4 and " 16 " gives 15. Text that is no
// number counts as 0 and gives -1, the same value a click sends, so it leads to the dialog.
// Numbers outside 0 to 16, such as "17", give KRelayDropIgnored.
int krelayTemplateDropIndex(const QString& text)
{
    bool ok = false;
    int n = text.trimmed().toInt(&ok, 10);
    if (!ok)
        n = 0;
    if (n >= 0 && n <= 16)
        return n - 1;
    return KRelayDropIgnored;
}

// Accepts only data in the slot buttons' own format, read as UTF-8 text. A null pointer or another
// format is ignored before any parsing.
int krelayTemplateDropIndex(const QMimeData* mime)
{
    const QString format = CabinetButton::krelaySlotMimeFormat();
    if (!mime || !mime->hasFormat(format))
        return KRelayDropIgnored;
    return krelayTemplateDropIndex(QString::fromUtf8(mime->data(format)));
}

// ---- drop targets ----------------------------------------------------------------------

BrowseInfoTemplateDropTarget::BrowseInfoTemplateDropTarget(const QString& icon, QWidget* parent)
    : QWidget(parent)
{
    m_strNormal = QStringLiteral("QToolButton{background:transparent;border:0px;}QToolButton:hover{background:rgb(113,"
                                 "117,128);}QToolButton:Pressed{background:rgb(34,32,38);}");
    m_strDragOver = QStringLiteral("QToolButton{background:rgb(34,32,38);border:0px;}");
    m_pButton = new QToolButton(this);
    m_pButton->setFixedSize(70, 75);
    m_pButton->move(0, 0);
    m_pButton->setStyleSheet(m_strNormal);
    m_pButton->setIcon(QIcon(icon));
    m_pButton->setIconSize(QSize(40, 40));
    // Set on this widget and not on the button that covers it: Qt passes drag events on to the
    // nearest ancestor that accepts drops.
    setAcceptDrops(true);
}

// Only the panel's slot buttons are dragged here: other drags (another
// program's text among them) are refused, so nothing outside can delete a preset.
void BrowseInfoTemplateDropTarget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData() || !event->mimeData()->hasFormat(CabinetButton::krelaySlotMimeFormat())) {
        // Refusing the drag on entry means that no drop follows from it.
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // This look lasts until the drag leaves or drops, and both handlers put the normal sheet back.
    m_pButton->setStyleSheet(m_strDragOver);
}

void BrowseInfoTemplateDropTarget::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_pButton->setStyleSheet(m_strNormal);
    QWidget::dragLeaveEvent(event);
}

void BrowseInfoTemplateDropTarget::dropEvent(QDropEvent* event)
{
    // Qt sends no leave event after a drop, so the normal look has to be restored here as well.
    m_pButton->setStyleSheet(m_strNormal);
    const int index = krelayTemplateDropIndex(event->mimeData());
    // KRelayDropIgnored has two causes that are told apart here. A foreign format is refused
    // outright; a slot drag with a number out of range, such as 17, is accepted but emits nothing.
    if (index == KRelayDropIgnored && !(event->mimeData() && event->mimeData()->hasFormat(
                                            CabinetButton::krelaySlotMimeFormat()))) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (index != KRelayDropIgnored)
        emitIndex(index);
}

BrowseInfoTemplateLeftSave::BrowseInfoTemplateLeftSave(QWidget* parent)
    : BrowseInfoTemplateDropTarget(QStringLiteral(":/resource/image/info/btn_save.png"), parent)
{
    connect(m_pButton, &QToolButton::clicked, this, &BrowseInfoTemplateLeftSave::slot_saveBtnClicked);
}

void BrowseInfoTemplateLeftSave::slot_saveBtnClicked()
{
    // -1 says that no slot was chosen, and the panel answers by opening the save dialog.
    emit signals_saveBtnClicked(-1);
}

BrowseInfoTemplateLeftDelete::BrowseInfoTemplateLeftDelete(QWidget* parent)
    : BrowseInfoTemplateDropTarget(QStringLiteral(":/resource/image/info/btn_trssh.png"), parent)
{
    connect(m_pButton, &QToolButton::clicked, this, &BrowseInfoTemplateLeftDelete::slot_deleteBtnClicked);
}

void BrowseInfoTemplateLeftDelete::slot_deleteBtnClicked()
{
    // As with saving, -1 asks the panel for its dialog.
    emit signals_deleteBtnClicked(-1);
}

// ---- the panel -------------------------------------------------------------------------

BrowseInfoTemplateWidget::BrowseInfoTemplateWidget(QWidget* parent)
    : QFrame(parent)
{
    m_strGlobalStyle = KRelayPanelSupport::globalStyle();
    setObjectName(QStringLiteral("BrowseInfoTemplateWidget"));
    // The global rules once, here, for the template buttons (by their name)
    // until a device gives them their looks: no sheet lies between.
    setStyleSheet(QStringLiteral(
        "#BrowseInfoTemplateWidget{background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;}")
        + m_strGlobalStyle);
    // Polished before its children exist: the widget's own rules, worked out
    // while it was built, would otherwise be dropped at its polish together
    // with the parsed sheet, and the sheet parsed a second time.
    ensurePolished();

    m_pSave = new BrowseInfoTemplateLeftSave(this);
    m_pSave->setFixedSize(70, 75);
    m_pDelete = new BrowseInfoTemplateLeftDelete(this);
    m_pDelete->setFixedSize(70, 75);
    auto* line = new QLabel(this);
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(m_pSave);
    left->addWidget(line);
    left->addWidget(m_pDelete);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->setSpacing(15);
    right->setContentsMargins(0, 20, 0, 0);
    // Two rows of eight, appended in order: the second row starts with 1 * 8 + 1 = 9 at index 8.
    // Index i thus always means the slot with number i + 1, which the click, drop and result code
    // depends on.
    for (int row = 0; row < 2; ++row) {
        auto* rowLayout = new QHBoxLayout;
        rowLayout->setSpacing(0);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        for (int k = row * 8 + 1; k <= row * 8 + 8; ++k) {
            auto* button = new CabinetButton(this, BtnPlainTool);
            button->setObjectName(QStringLiteral("NoActivedToolButton"));
            button->setFixedSize(40, 30);
            button->setText(QString::number(k));
            button->setBIsKrelay(true);
            button->setKrelayText(QString::number(k));
            m_listTemplate.append(button);
            connect(button, &QToolButton::clicked, this, &BrowseInfoTemplateWidget::slot_templateClicked);
            rowLayout->addWidget(button);
            rowLayout->addSpacing(25);
        }
        rowLayout->addStretch();
        right->addLayout(rowLayout);
    }

    auto* main = new QHBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 20, 0, 20);
    main->addLayout(left);
    auto* divider = new QLabel(this);
    divider->setFixedWidth(2);
    divider->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    main->addWidget(divider);
    main->addSpacing(15);
    main->addLayout(right);
    main->addStretch();

    connect(m_pSave, &BrowseInfoTemplateLeftSave::signals_saveBtnClicked, this,
            &BrowseInfoTemplateWidget::slot_saveBtnClicked);
    connect(m_pDelete, &BrowseInfoTemplateLeftDelete::signals_deleteBtnClicked, this,
            &BrowseInfoTemplateWidget::slot_deleteBtnClicked);

    // %1 takes a whole background declaration and %2 only the colour's three numbers. The three
    // looks therefore share padding, radius and font and differ just in ground and text colour.
    const QString look = QStringLiteral("QToolButton{%1border-radius:3px;font:SimSun Arial;padding-left:15px;"
                                        "padding-top:10px;color:rgb(%2);}");
    // Numbers readable on their grounds: white on the grey of an empty slot,
    // dark on the light blue of a stored one.
    m_strEmpty = look.arg(QStringLiteral("background:rgb(99,99,99);"), QStringLiteral("255,255,255"));
    // Only a stored slot gets a hover picture; the rule is appended after the placeholders are
    // filled.
    m_strPreset = look.arg(QStringLiteral("border-image:url(:/resource/image/info/template_normal.png);"),
                           QStringLiteral("24,24,24"))
                  + QStringLiteral("QToolButton:hover{border-image:url(:/resource/image/info/template_hover.png);}");
    m_strUnavailable = look.arg(QStringLiteral("background:rgb(79,79,79);"), QStringLiteral("112,112,112"));
}

BrowseInfoTemplateWidget::~BrowseInfoTemplateWidget()
{
    // The dialogs are children of the panel, so QWidget would delete them too, but later, once
    // this class's own members are gone. Deleting them here takes them off the child list, so they
    // are not deleted twice.
    delete m_pSaveDialog;
    m_pSaveDialog = nullptr;
    delete m_pDeleteDialog;
    m_pDeleteDialog = nullptr;
}

// The dialogs are built when first opened: a window with the panel seldom
// opens them, and each is a window of its own to build and style.
BrowseInfoTemplateSaveDialog* BrowseInfoTemplateWidget::saveDialog()
{
    if (!m_pSaveDialog) {
        m_pSaveDialog = new BrowseInfoTemplateSaveDialog(this);
        // Connected only when the dialog is created. A connection made at each opening would add
        // up, and one confirmation would then save several times.
        connect(m_pSaveDialog, &BrowseInfoTemplateSaveDialog::signals_saveTemplate, this,
                &BrowseInfoTemplateWidget::slot_saveTemplate);
    }
    return m_pSaveDialog;
}

BrowseInfoTemplateDeleteDialog* BrowseInfoTemplateWidget::deleteDialog()
{
    if (!m_pDeleteDialog) {
        m_pDeleteDialog = new BrowseInfoTemplateDeleteDialog(this);
        connect(m_pDeleteDialog, &BrowseInfoTemplateDeleteDialog::signals_deleteTemplate, this,
                &BrowseInfoTemplateWidget::slot_deleteTemplate);
    }
    return m_pDeleteDialog;
}

void BrowseInfoTemplateWidget::updateLanguage()
{
    // A dialog not built yet takes the language when it is.
    if (m_pSaveDialog)
        m_pSaveDialog->updateLanguage();
    if (m_pDeleteDialog)
        m_pDeleteDialog->updateLanguage();
}

// Moves the panel to another device: leave the old record, take over the new one, show its slots,
// then listen for its results. A handle without parameters disables the panel and clears the
// pointers, after which clicks and drops request nothing.
void BrowseInfoTemplateWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* handle)
{
    DeviceSendCardParas* paras = KRelayPanelSupport::parasOf(handle);
    // Done before the pointer is overwritten, because afterwards the old record could no longer be
    // named and its results would keep arriving.
    if (m_pTemplateParas)
        disconnect(m_pTemplateParas, nullptr, this, nullptr);
    if (!paras) {
        setDisabled(true);
        m_pTemplateParas = nullptr;
        m_pCapability = nullptr;
        m_pDevice = nullptr;
        return;
    }
    setEnabled(true);
    m_pDevice = paras;
    m_pTemplateParas = paras->getTemplateParas();
    m_pCapability = paras->getDeviceCapability();
    if (m_pCapability && m_pCapability->m_templateProperty && m_pCapability->m_templateProperty->IsSupport) {
        showTemplateButtons();
        refreshTemplateStates();
    }
    if (m_pTemplateParas)
        connect(m_pTemplateParas, &templateParas::sigTemplateResult, this,
                &BrowseInfoTemplateWidget::slot_templateResult, Qt::UniqueConnection);
}

void BrowseInfoTemplateWidget::showTemplateButtons()
{
    // Limits the device's number to the buttons that exist: 10 shows ten, 20 shows sixteen, and a
    // negative number shows none. The caller has already checked that the capability and its
    // template property are not null.
    const int n = qBound(0, m_pCapability->m_templateProperty->Number, int(m_listTemplate.size()));
    for (CabinetButton* button : qAsConst(m_listTemplate))
        button->hide();
    for (int i = 0; i < n; ++i)
        m_listTemplate.at(i)->show();
}

// Gives each button the look of its slot's state: 1 is stored, 0 is empty, and any other value
// disables the button. Hidden buttons are updated too, which does no harm as they can't be
// clicked.
void BrowseInfoTemplateWidget::refreshTemplateStates()
{
    if (!m_pTemplateParas)
        return;
    for (int i = 0; i < m_listTemplate.size(); ++i) {
        CabinetButton* button = m_listTemplate.at(i);
        const int state = m_pTemplateParas->getTemplateValue(i);
        if (state == 0 || state == 1) {
            button->setIsHasData(state == 1);
            button->setKrelayText(QString::number(i + 1));
            button->setEnabled(true);
            button->setStyleSheet(state == 1 ? m_strPreset : m_strEmpty);
        } else {
            button->setEnabled(false);
            button->setStyleSheet(m_strUnavailable);
        }
    }
}

// Sends one operation for the shown device, with the slot index as the value of the setting. The
// outcome of a save or delete is not taken from the return value; it reaches the panel through
// slot_templateResult().
bool BrowseInfoTemplateWidget::request(int tag, int index)
{
    return KRelayPanelSupport::requestOperation(m_pDevice, enum_TagApply(tag),
                                                [index](ST_AdapterSetting& s) { s.m_iValue = index; });
}

void BrowseInfoTemplateWidget::slot_templateClicked()
{
    if (!m_pTemplateParas)
        return;
    // All sixteen buttons share this slot, so sender() tells which one was clicked. Called
    // directly, without a signal, the cast gives null, the lookup gives -1, and nothing happens.
    const int i = m_listTemplate.indexOf(qobject_cast<CabinetButton*>(sender()));
    if (i < 0)
        return;
    if (m_listTemplate.at(i)->getIsHasData()) {
        // Only the confirming answer loads: the title bar's close is no yes.
        if (CustomMegBox::questionMessageBox(QApplication::activeWindow(), tr("提示"), tr("是否加载模板？"),
                                             tr("确定"), tr("取消"))
            == 1)
            request(Tag_LoadTemplate, i);
    } else {
        CustomMegBox::informationMessageBox(QApplication::activeWindow(), tr("提示"), tr("模板参数不正确！"),
                                            tr("确定"));
    }
}

// Common end of both ways to save, by drop and by dialog. An index that is negative or beyond the
// buttons is dropped silently, which covers the -1 from an empty dialog list.
void BrowseInfoTemplateWidget::saveTemplateToSlot(int index)
{
    if (!m_pTemplateParas || index < 0 || index >= m_listTemplate.size())
        return;
    // The question comes up only for a slot that already holds data; saving to an empty slot goes
    // ahead at once. Any answer but 1 leaves the slot as it is.
    if (m_listTemplate.at(index)->getIsHasData()
        && CustomMegBox::questionMessageBox(QApplication::activeWindow(), tr("提示"), tr("是否覆盖模板？"), tr("确定"),
                                            tr("取消"))
            != 1)
        return;
    // Noted before the request, because slot_saveTemplateSuccess() receives no index and needs
    // this one even if the answer arrives during the call.
    m_iSaveIndex = index;
    request(Tag_SaveTemplate, index);
}

// Common end of both ways to delete, with the same range check as for saving. An empty slot gets a
// message and no request.
void BrowseInfoTemplateWidget::deleteTemplateSlot(int index)
{
    if (!m_pTemplateParas || index < 0 || index >= m_listTemplate.size())
        return;
    // The device answers an empty slot's delete as done: said as the load says it.
    if (!m_listTemplate.at(index)->getIsHasData()) {
        CustomMegBox::informationMessageBox(QApplication::activeWindow(), tr("提示"), tr("模板参数不正确！"),
                                            tr("确定"));
        return;
    }
    // Kept for slot_deleteTemplateSuccess(), which is told only whether the delete worked.
    m_iDeleteIndex = index;
    request(Tag_DeleteTemplate, index);
}

// An index from a drop acts on that slot straight away; -1 from a click opens the dialog, provided
// the device's template property is known.
void BrowseInfoTemplateWidget::slot_saveBtnClicked(int index)
{
    if (index != -1) {
        saveTemplateToSlot(index);
        return;
    }
    if (!m_pCapability || !m_pCapability->m_templateProperty)
        return;
    BrowseInfoTemplateSaveDialog* dialog = saveDialog();
    // The dialog is reused, so its list is filled again at each opening to match the current
    // device. This also puts the selection back to the first entry.
    dialog->setTemplateCount(m_pCapability->m_templateProperty->Number);
    ModalSeam::exec(dialog);
}

void BrowseInfoTemplateWidget::slot_deleteBtnClicked(int index)
{
    if (index != -1) {
        deleteTemplateSlot(index);
        return;
    }
    if (!m_pCapability || !m_pCapability->m_templateProperty)
        return;
    BrowseInfoTemplateDeleteDialog* dialog = deleteDialog();
    dialog->setTemplateCount(m_pCapability->m_templateProperty->Number);
    // The chosen index does not come back from this call: it arrives at slot_deleteTemplate() by
    // signal while the dialog is still open.
    ModalSeam::exec(dialog);
}

// Kept apart from slot_saveBtnClicked(), where -1 opens the dialog. Here the -1 of an empty list
// must end in the range check instead of opening the dialog again.
void BrowseInfoTemplateWidget::slot_saveTemplate(int index)
{
    saveTemplateToSlot(index);
}

void BrowseInfoTemplateWidget::slot_deleteTemplate(int index)
{
    deleteTemplateSlot(index);
}

// Marks a slot after the device has answered. A failed operation leaves the button's flag and look
// alone, so the panel keeps showing the state before the request. Flag and sheet change together,
// because clicks go by the flag and the user by the look.
void BrowseInfoTemplateWidget::applyTemplateResult(bool success, int index, const QString& look, bool hasData)
{
    if (!success || index < 0 || index >= m_listTemplate.size())
        return;
    CabinetButton* button = m_listTemplate.at(index);
    button->setIsHasData(hasData);
    button->setStyleSheet(look);
}

// For a result that carries no index: it is applied to the slot of the latest save request.
// slot_templateResult() uses the index delivered with the result instead.
void BrowseInfoTemplateWidget::slot_saveTemplateSuccess(bool success)
{
    applyTemplateResult(success, m_iSaveIndex, m_strPreset, true);
}

void BrowseInfoTemplateWidget::slot_deleteTemplateSuccess(bool success)
{
    applyTemplateResult(success, m_iDeleteIndex, m_strEmpty, false);
}

void BrowseInfoTemplateWidget::slot_templateResult(int tag, int index, bool success)
{
    // Only the shown device's record is connected: a result of another
    // device never marks this one's slots.
    if (sender() && sender() != m_pTemplateParas)
        return;
    // Results with other tags, such as a load, change no slot, since loading does not alter what a
    // slot holds.
    if (tag == Tag_SaveTemplate)
        applyTemplateResult(success, index, m_strPreset, true);
    else if (tag == Tag_DeleteTemplate)
        applyTemplateResult(success, index, m_strEmpty, false);
}

} // namespace krelay
