/*
 * Lets the user edit five shortcut settings, one table row each, and writes them to the system
 * configuration only after all five pass a check. Texts travel from the configuration through
 * initShortcutKeys into the fields, and back through checkAllShortcutKeys and
 * saveShortcutKeysToConfig on apply or OK. The row number ties everything together: it picks the
 * field, caption, key limit, messages and the position in each text list. The constructor builds
 * the fields but leaves them unfilled, so initShortcutKeys has to run to load the texts and set
 * the configuration that saving writes to.
 */
#include "SeamShortCutKeyDialog.h"

#include "LineEdit.h"
#include "ValidKeysData.h"

#include "CustomMegBox.h"
#include "PushButtonEx.h"
#include "ShortcutKeysQTableWidget.h"
#include "ShortcutKeysTableWidgetDelegate.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "TitleBar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Rows 0 to 4 double as KeyLineEditType values, so a new row also needs an entry in MaxKeyCounts,
// the fields array, keyField, caption, the message table and every list of texts built by hand.
constexpr int RowCount = 5;
// The two columns take 253 + 195 = 448 pixels, just inside the table's fixed width of 450.
constexpr int CaptionWidth = 253;
constexpr int KeyWidth = 195;
// Indexed by row and handed to each LineEdit as its key limit; row 1 gets four because its caption
// names four arrows.
const int MaxKeyCounts[RowCount] = {1, 4, 2, 1, 1};

QLabel* line(QWidget* parent, const char* style)
{
    auto* label = new QLabel(parent);
    label->setFixedHeight(2);
    label->setStyleSheet(QLatin1String(style));
    return label;
}

} // namespace

SeamShortCutKeyDialog::SeamShortCutKeyDialog(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
{
    setWindowTitle(tr("快捷键设置"));
    setObjectName(QStringLiteral("SeamShortCutKeyDialog"));
    setStyleSheet(QStringLiteral("#SeamShortCutKeyDialog{background:rgb(56,58,63);color:rgb(230,230,230);}"));
    setFixedSize(510, 441);
    closeButton = titleBar()->titleButton(4);
    titleBar()->setTitleButtonToolTip(4, tr("关闭"));
    titleBar()->setTitleButtonIcon(4, QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(0, false);

    // Has to come before initUi, which passes these key lists on to every field it creates.
    initValidKeys();
    initUi();
    // The base dialog's own two buttons are hidden, then their layout is emptied below to make
    // room for three new ones.
    setOKButtonVisible(false);
    setCancelButtonVisible(false);

    QHBoxLayout* row = buttonLayout();
    row->setSpacing(20);
    row->setContentsMargins(20, 10, 20, 15);
    // takeAt hands the layout item over to the caller, so it is deleted here. Deleting an item
    // does not delete the widget it holds, which is why the old buttons also had to be hidden.
    while (row->count() > 0)
        delete row->takeAt(0);
    const auto makeButton = [this](const char* name, const QString& text) {
        auto* button = new PushButtonEx(this);
        button->setObjectName(QLatin1String(name));
        button->setFixedHeight(30);
        fitButtonWidth(button, text);
        button->setText(text);
        return button;
    };
    applyButton = makeButton("ActivedPushButton", tr("应用"));
    okButton = makeButton("ActivedPushButton", tr("确定"));
    cancelButton = makeButton("NoActivedPushButton", tr("取消"));
    row->addStretch();
    row->addWidget(applyButton);
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    connect(applyButton, &QPushButton::clicked, this, &SeamShortCutKeyDialog::slot_apply);
    connect(okButton, &QPushButton::clicked, this, &SeamShortCutKeyDialog::slot_ok);
    connect(cancelButton, &QPushButton::clicked, this, &SeamShortCutKeyDialog::slot_cancel);
}

SeamShortCutKeyDialog::~SeamShortCutKeyDialog()
{
    // Created without a parent, so Qt will not free it; the widgets are children of the dialog and
    // need no delete here.
    delete validKeysData;
}

// The default branch serves the last row, so any number outside the enum also gets that caption.
QString SeamShortCutKeyDialog::caption(int row)
{
    switch (row) {
    case KeyModeSelect:
        return tr("模式选择");
    case KeySeamSelect:
        return tr("边缝选择(↑/↓/←/→)");
    case KeySeamAdjust:
        return tr("边缝调节");
    case KeyClearSelectedSeam:
        return tr("清除选中边缝效果");
    default:
        return tr("清除所有边缝效果");
    }
}

void SeamShortCutKeyDialog::initValidKeys()
{
    // Meant to run once per dialog, since a second call would overwrite the pointer without
    // freeing the first object.
    validKeysData = new ValidKeysData;
    allKeys = validKeysData->getAllValidKeys();
    modifierKeys = validKeysData->getModifierKeys();
    functionKeys = validKeysData->getFunctionKeys();
    arrowKeys = validKeysData->getArrowKeys();
    editKeys = validKeysData->getEditKeys();
}

void SeamShortCutKeyDialog::initUi()
{
    QLabel* topLine = line(this, "background:rgb(8,7,12);font:SimSun Arial;");
    tableWidget = new ShortcutKeysQTableWidget(this);
    tableWidget->setRowCount(RowCount);
    tableWidget->setColumnCount(2);
    tableWidget->setFixedSize(450, 242);
    tableWidget->setHorizontalHeaderLabels({tr("命令"), tr("快捷键")});
    // Makes the table receive mouse moves with no button held down, which following the hovered
    // row depends on.
    tableWidget->setAttribute(Qt::WA_MouseTracking);
    connect(tableWidget, &ShortcutKeysQTableWidget::signal_tableWidgetPressRow, this,
            &SeamShortCutKeyDialog::slot_tableWidgetPressRow);
    // Creates the caption items and sets the column widths; refreshElidedTexts needs both, so it
    // comes second.
    initTableWidget();
    refreshElidedTexts();

    tipsLabel = new QLabel(this);
    // The design's width, less where the button beside it needs more room.
    tipsLabel->setMinimumWidth(200);
    tipsLabel->setMaximumWidth(340);
    tipsLabel->setWordWrap(true);
    tipsLabel->setStyleSheet(QStringLiteral("color:rgb(210,210,210);font:SimSun Arial;"));
    restoreDefaultButton = new PushButtonEx(this);
    restoreDefaultButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    restoreDefaultButton->setFixedHeight(30);
    setRestoreDefaultText();
    connect(restoreDefaultButton, &QPushButton::clicked, this, &SeamShortCutKeyDialog::slot_restoreDefaultBtnClicked);
    QLabel* bottomLine = line(this, "background:rgb(8,7,12);");

    auto* tips = new QVBoxLayout;
    tips->setContentsMargins(15, 15, 0, 0);
    tips->addWidget(tipsLabel);
    tips->addStretch();
    auto* buttonColumn = new QHBoxLayout;
    buttonColumn->setContentsMargins(0, 30, 0, 0);
    buttonColumn->addWidget(restoreDefaultButton);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(tips);
    bottom->addLayout(buttonColumn);
    auto* main = new QVBoxLayout;
    main->setSpacing(0);
    main->setContentsMargins(25, 30, 30, 25);
    main->addWidget(tableWidget);
    main->addLayout(bottom);
    auto* outer = new QVBoxLayout;
    outer->setSpacing(0);
    outer->setContentsMargins(4, 0, 4, 0);
    outer->addWidget(topLine);
    outer->addLayout(main);
    outer->addWidget(bottomLine);
    setLayout(outer);
}

void SeamShortCutKeyDialog::initTableWidget()
{
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setFocusPolicy(Qt::NoFocus);
    tableWidget->setFrameShape(QFrame::NoFrame);
    tableWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableWidget->horizontalScrollBar()->setEnabled(false);
    QHeaderView* header = tableWidget->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setFocusPolicy(Qt::NoFocus);
    header->setHighlightSections(false);
    header->setEnabled(false);
    header->setMinimumHeight(40);
    tableWidget->verticalHeader()->hide();

    // Addresses of the member pointers in row order. The order must agree with keyField, or a
    // row's check and its error mark would land on different fields.
    LineEdit** fields[RowCount] = {&modeSelectEdit, &seamSelectEdit, &seamAdjustEdit, &clearSelectedSeamEdit,
                                   &clearAllSeamsEdit};
    for (int row = 0; row < RowCount; ++row) {
        // The row number becomes the field's type here, and slot_judgetKeyIsValid later turns that
        // type back into a row.
        auto* field = new LineEdit(QString(), static_cast<KeyLineEditType>(row), MaxKeyCounts[row], tableWidget);
        field->setAllKeys(allKeys);
        field->setModifierKeys(modifierKeys);
        field->setFunctionKeys(functionKeys);
        field->setArrowKeys(arrowKeys);
        field->setEditKeys(editKeys);
        connect(field, &LineEdit::signal_keyTips, this, &SeamShortCutKeyDialog::slot_keyTips);
        connect(field, &LineEdit::signal_judgetKeyIsValid, this, &SeamShortCutKeyDialog::slot_judgetKeyIsValid);
        // The row is captured by value, because the loop variable is gone by the time the signal
        // fires. Passing this as context ends the connection with the dialog.
        connect(field, &LineEdit::signal_lineEditMove, this, [this, row] { slot_lineEditMove(row); });
        connect(field, &LineEdit::signal_lineEditPress, this, [this, row] { slot_lineEditPress(row); });
        *fields[row] = field;
        // The table takes ownership of both the caption item and the field set into the cell.
        tableWidget->setItem(row, 0, new QTableWidgetItem(caption(row)));
        tableWidget->setCellWidget(row, 1, field);
    }
    // Qt ignores sizes set by code while a section is in Stretch mode, so both sections become
    // Fixed before they are given their widths.
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->resizeSection(0, CaptionWidth);
    header->resizeSection(1, KeyWidth);
    tableWidget->setColumnWidth(0, CaptionWidth);
    tableWidget->setColumnWidth(1, KeyWidth);
    for (int row = 0; row < RowCount; ++row) {
        // Five rows of 40 plus a header of 40 make 240 pixels, which fits the table's height of
        // 242 without scrolling.
        tableWidget->setRowHeight(row, 40);
        QTableWidgetItem* item = tableWidget->item(row, 0);
        // Removes only the editable flag and keeps the others, so a double click opens no editor
        // on a caption.
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    setCellsAlignCenter();
    tableWidget->setShowGrid(true);
}

void SeamShortCutKeyDialog::setCellsAlignCenter()
{
    for (int row = 0; row < RowCount; ++row) {
        if (QTableWidgetItem* item = tableWidget->item(row, 0))
            item->setTextAlignment(Qt::AlignCenter);
        if (LineEdit* field = keyField(row))
            field->setAlignment(Qt::AlignCenter);
    }
}

// Target 0 means a header cell, where row is ignored, and 1 a table cell; any other target leaves
// item null and changes nothing.
void SeamShortCutKeyDialog::setElidedText(int target, const QString& text, int row, int column)
{
    QTableWidgetItem* item = nullptr;
    if (target == 0)
        item = tableWidget->horizontalHeaderItem(column);
    else if (target == 1)
        item = tableWidget->item(row, column);
    if (!item)
        return;
    const QFontMetrics metrics(tableWidget->font());
    const int width = tableWidget->columnWidth(column);
    // The tooltip carries the full text only when it is cut: in the 253 pixel column a caption of
    // 300 gets one, a caption of 200 does not. Setting an empty string otherwise removes a tooltip
    // left from a longer language.
    item->setToolTip(metrics.horizontalAdvance(text) > width ? text : QString());
    item->setText(metrics.elidedText(text, Qt::ElideRight, width));
}

void SeamShortCutKeyDialog::refreshElidedTexts()
{
    setElidedText(0, tr("命令"), 0, 0);
    setElidedText(0, tr("快捷键"), 0, 1);
    for (int row = 0; row < RowCount; ++row)
        setElidedText(1, caption(row), row, 0);
}

// Gives null outside 0 to 4. Loops bounded by RowCount use the result unchecked, which holds as
// long as every row has a case here.
LineEdit* SeamShortCutKeyDialog::keyField(int row) const
{
    switch (row) {
    case KeyModeSelect:
        return modeSelectEdit;
    case KeySeamSelect:
        return seamSelectEdit;
    case KeySeamAdjust:
        return seamAdjustEdit;
    case KeyClearSelectedSeam:
        return clearSelectedSeamEdit;
    case KeyClearAllSeams:
        return clearAllSeamsEdit;
    default:
        return nullptr;
    }
}

// The list index equals the row, which is how the row in a check result can be used to find its
// field again.
QStringList SeamShortCutKeyDialog::fieldTexts() const
{
    QStringList texts;
    for (int row = 0; row < RowCount; ++row)
        texts << keyField(row)->text();
    return texts;
}

void SeamShortCutKeyDialog::initShortcutKeys()
{
    // The pointer is kept for saveShortcutKeysToConfig. When it is null the fields show the values
    // of a default SystemConfig instead, and saving later does nothing.
    systemConfig = SystemConfigManager::getInstance()->getSystemConfig();
    if (systemConfig) {
        modeSelectKeys = systemConfig->getModeSelect();
        seamSelectKeys = systemConfig->getSideSelected();
        seamAdjustKeys = systemConfig->getSideRegulate();
        clearSelectedSeamKeys = systemConfig->getEraseSelectedSide();
        clearAllSeamsKeys = systemConfig->getEraseAllSide();
    } else {
        const SystemConfig defaults;
        modeSelectKeys = defaults.getModeSelect();
        seamSelectKeys = defaults.getSideSelected();
        seamAdjustKeys = defaults.getSideRegulate();
        clearSelectedSeamKeys = defaults.getEraseSelectedSide();
        clearAllSeamsKeys = defaults.getEraseAllSide();
    }
    // Needs the fields made by initUi. The map is then built from the same five strings, so
    // fields, members and map start out equal.
    modeSelectEdit->setText(modeSelectKeys);
    seamSelectEdit->setText(seamSelectKeys);
    seamAdjustEdit->setText(seamAdjustKeys);
    clearSelectedSeamEdit->setText(clearSelectedSeamKeys);
    clearAllSeamsEdit->setText(clearAllSeamsKeys);
    buildShortcutKeyMap(modeSelectKeys, seamSelectKeys, seamAdjustKeys, clearSelectedSeamKeys, clearAllSeamsKeys);
}

void SeamShortCutKeyDialog::buildShortcutKeyMap(const QString& mode, const QString& select, const QString& adjust,
                                                const QString& clearSelected, const QString& clearAll)
{
    // The braces list the texts in row order, the same order fieldTexts uses.
    shortcutKeyMap = ShortcutKeyRules::build({mode, select, adjust, clearSelected, clearAll}, allKeys);
}

// Runs after a successful save to bring the stored strings and the key map in line with the
// fields; until then they hold the last loaded or applied values.
void SeamShortCutKeyDialog::refreshShortcutKeys()
{
    modeSelectKeys = modeSelectEdit->text();
    seamSelectKeys = seamSelectEdit->text();
    seamAdjustKeys = seamAdjustEdit->text();
    clearSelectedSeamKeys = clearSelectedSeamEdit->text();
    clearAllSeamsKeys = clearAllSeamsEdit->text();
    buildShortcutKeyMap(modeSelectKeys, seamSelectKeys, seamAdjustKeys, clearSelectedSeamKeys, clearAllSeamsKeys);
}

void SeamShortCutKeyDialog::saveShortcutKeysToConfig()
{
    // Without a configuration this returns silently: apply and OK still refresh the members, and
    // OK still closes the dialog.
    if (!systemConfig)
        return;
    systemConfig->setModeSelect(modeSelectEdit->text());
    systemConfig->setSideSelected(seamSelectEdit->text());
    systemConfig->setSideRegulate(seamAdjustEdit->text());
    systemConfig->setEraseSelectedSide(clearSelectedSeamEdit->text());
    systemConfig->setEraseAllSide(clearAllSeamsEdit->text());
}

bool SeamShortCutKeyDialog::checkAllShortcutKeys()
{
    const ShortcutKeyRules::CheckResult result = ShortcutKeyRules::check(fieldTexts(), allKeys);
    // A negative row means no failure, so all five fields are marked passed. With a failure in row
    // 2, rows 0 and 1 are marked passed and rows 3 and 4 keep the look they had.
    const int last = result.row < 0 ? RowCount : result.row;
    for (int row = 0; row < last; ++row)
        keyField(row)->setLook(LineEdit::Look::Passed);
    if (result.row < 0)
        return true;
    // Per row: empty, invalid, repeated.
    static const char* const messages[RowCount][3] = {
        {QT_TR_NOOP("模式选择快捷键不可为空！"), QT_TR_NOOP("模式选择快捷键设置无效！"),
         QT_TR_NOOP("模式选择快捷键设置重复！")},
        {QT_TR_NOOP("边缝选择快捷键不可为空！"), QT_TR_NOOP("边缝选择快捷键设置无效！"),
         QT_TR_NOOP("边缝选择快捷键设置重复！")},
        {QT_TR_NOOP("边缝调节快捷键不可为空！"), QT_TR_NOOP("边缝调节快捷键设置无效！"),
         QT_TR_NOOP("边缝调节快捷键设置重复！")},
        {QT_TR_NOOP("清除选中边缝效果快捷键不可为空！"), QT_TR_NOOP("清除选中边缝效果快捷键设置无效！"),
         QT_TR_NOOP("清除选中边缝效果快捷键设置重复！")},
        {QT_TR_NOOP("清除所有边缝效果快捷键不可为空！"), QT_TR_NOOP("清除所有边缝效果快捷键设置无效！"),
         QT_TR_NOOP("清除所有边缝效果快捷键设置重复！")}};
    // Column 0, the empty message, is used for any failure that is neither invalid nor repeated.
    int kind = 0;
    if (result.failure == ShortcutKeyRules::Failure::Invalid)
        kind = 1;
    else if (result.failure == ShortcutKeyRules::Failure::Repeated)
        kind = 2;
    // An empty field gets only the message box; its look is left as it was.
    if (kind != 0)
        keyField(result.row)->setLook(LineEdit::Look::Error);
    // The table holds untranslated source texts marked for the translation tools, so the lookup
    // happens here and follows the current language.
    const QString message = tr(messages[result.row][kind]);
    CustomMegBox::informationMessageBox(this, tr("提示"), message, tr("确定"));
    return false;
}

void SeamShortCutKeyDialog::slot_judgetKeyIsValid(KeyLineEditType type, QString text)
{
    LineEdit* field = keyField(type);
    if (!field)
        return;
    // The field asks by signal and gets its answer through this call. The judged text goes back
    // with the result, and uniqueness is tested against the present texts of all five fields.
    field->setKeyJudgement(ShortcutKeyRules::isUnique(type, text, fieldTexts()), text);
}

void SeamShortCutKeyDialog::slot_apply()
{
    const bool passed = checkAllShortcutKeys();
    // The tip is cleared whether or not the check passed, so no hint from earlier typing remains;
    // a failed check then leaves configuration and key map unchanged.
    tipsLabel->clear();
    if (!passed)
        return;
    saveShortcutKeysToConfig();
    refreshShortcutKeys();
}

void SeamShortCutKeyDialog::slot_ok()
{
    const bool passed = checkAllShortcutKeys();
    tipsLabel->clear();
    if (!passed)
        return;
    saveShortcutKeysToConfig();
    refreshShortcutKeys();
    // Reached only after a passed check, so a rejected set of keys keeps the dialog open for
    // correction.
    accept();
}

void SeamShortCutKeyDialog::slot_cancel()
{
    // Does not write to the configuration or put the fields back; edited texts stay in them until
    // initShortcutKeys loads them again.
    reject();
}

void SeamShortCutKeyDialog::slot_restoreDefaultBtnClicked()
{
    // A freshly constructed SystemConfig supplies the default texts. Only the fields change here:
    // the configuration and the key map follow once apply or OK succeeds, so cancelling still
    // drops the defaults.
    const SystemConfig defaults;
    const QStringList texts = {defaults.getModeSelect(), defaults.getSideSelected(), defaults.getSideRegulate(),
                               defaults.getEraseSelectedSide(), defaults.getEraseAllSide()};
    for (int row = 0; row < RowCount; ++row) {
        // Clears an error mark left by an earlier failed check, since the text it referred to is
        // being replaced.
        keyField(row)->setLook(LineEdit::Look::Passed);
        keyField(row)->setText(texts.at(row));
    }
    tipsLabel->clear();
}

void SeamShortCutKeyDialog::slot_keyTips(QString tip)
{
    tipsLabel->setText(tip);
}

void SeamShortCutKeyDialog::slot_lineEditMove(int row)
{
    // The field covers its cell and receives the mouse itself, so it reports the move and the
    // delegate is told the row from here. The viewport update then repaints the row highlight.
    tableWidget->getItemDelegate()->setHoverRow(row);
    tableWidget->viewport()->update();
}

void SeamShortCutKeyDialog::slot_lineEditPress(int row)
{
    tableWidget->getItemDelegate()->setPressedRow(row, true);
    tableWidget->viewport()->update();
}

void SeamShortCutKeyDialog::slot_tableWidgetPressRow(int row)
{
    for (int i = 0; i < RowCount; ++i) {
        LineEdit* field = keyField(i);
        // Pressing row 2 makes that field writable and focused and the other four read-only, so at
        // most one field takes keys at a time.
        field->setReadOnly(i != row);
        if (i == row)
            field->setFocus(Qt::OtherFocusReason);
    }
}

void SeamShortCutKeyDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape does not reject and Return presses no default button.
    event->accept();
}

// Buttons take at least the design's width, more for a longer caption.
void SeamShortCutKeyDialog::setRestoreDefaultText()
{
    const QString text = tr("恢复默认值");
    // Applies the style sheet first, so that the caption is measured in the font it will be drawn
    // with.
    restoreDefaultButton->ensurePolished();
    // The 12 adds room around the text: a caption of 60 pixels gives 72 and is raised to 85, one
    // of 90 gives 102.
    restoreDefaultButton->setFixedWidth(qMax(85, restoreDefaultButton->fontMetrics().horizontalAdvance(text) + 12));
    restoreDefaultButton->setText(text);
}

// Sets again the texts that were translated when the dialog was built. Shortcut texts in the
// fields and a tip already on display are left alone.
void SeamShortCutKeyDialog::updateLanguage()
{
    setWindowTitle(tr("快捷键设置"));
    titleBar()->setTitleButtonToolTip(4, tr("关闭"));
    applyButton->setText(tr("应用"));
    okButton->setText(tr("确定"));
    cancelButton->setText(tr("取消"));
    // The kit's button cuts its text at the width it has: widened first, then set.
    for (PushButtonEx* button : {applyButton, okButton, cancelButton}) {
        fitButtonWidth(button, button->text());
        button->setText(button->text());
    }
    setRestoreDefaultText();
    // Captions and headers are cut anew from the full translated text, never from the shortened
    // text in the cells.
    if (tableWidget)
        refreshElidedTexts();
}
