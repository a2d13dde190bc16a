/*
 * Runs one row of a batch list: check box, name, pin and delete buttons, and a right-click menu.
 * Mouse presses on the row and its line edit pass through one event filter, which delays selection
 * by a timer so that a double click can start editing instead. The row carries out renaming and
 * pinning itself and reports them by signals, while deletion is only requested. The full name
 * lives in m_batchName; the line edit may show a shortened form, which is rebuilt whenever
 * hovering changes the available width.
 */
#include "BatchItemWidget.h"

#include "BatchNameRules.h"
#include "MultiBatchListStyle.h"
#include "RenameBatchItemDialog.h"

#include "ModalSeam.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QVariant>

namespace {

constexpr int CheckBoxSize = 16;
constexpr int ButtonSize = 30;
constexpr int Spacing = 10;
constexpr int Margin = 10;
constexpr int NameHeight = 34;

// Built on first use and shared by all rows; while it is empty, the menu opens normally.
BatchItemWidget::MenuRunner& menuRunner()
{
    static BatchItemWidget::MenuRunner runner;
    return runner;
}

} // namespace

BatchItemWidget::MenuRunner BatchItemWidget::setMenuRunner(MenuRunner runner)
{
    // Handing back the old runner lets a caller restore it afterwards.
    MenuRunner previous = menuRunner();
    menuRunner() = std::move(runner);
    return previous;
}

int BatchItemWidget::nameWidth(bool withButtons)
{
    // With buttons the fixed parts take 16 + 60 + 20 + 30 = 126 pixels, without them 16 + 20 + 10
    // = 46, so the name gives up 80 pixels to two buttons and two gaps.
    return withButtons ? RowWidth - CheckBoxSize - 2 * ButtonSize - 2 * Margin - 3 * Spacing
                       : RowWidth - CheckBoxSize - 2 * Margin - Spacing;
}

BatchItemWidget::BatchItemWidget(QWidget* parent)
    : QFrame(parent)
{
    setFixedSize(RowWidth, RowHeight);
    initWidgets();
    initMenu();
    setObjectName(QStringLiteral("BatchItemWidgetNormal"));
    m_styleSheet = MultiBatchListStyle::read();
    setStyleSheet(m_styleSheet);
    // The row filters its own events too, so presses beside the name take the same path as presses
    // on it.
    installEventFilter(this);
    m_lineEdit->installEventFilter(this);
    m_renameDialog = new RenameBatchItemDialog(this);
    m_uuid = QUuid::createUuid();
    // Has to come last, because it writes to the buttons, the menu actions and the rename dialog.
    retranslateUi();
}

BatchItemWidget::~BatchItemWidget()
{
    // The menu is created without a parent, so Qt's ownership tree would not delete it.
    delete m_menu;
}

void BatchItemWidget::initWidgets()
{
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("BatchItemCheckBox"));
    m_checkBox->setFixedSize(CheckBoxSize, CheckBoxSize);
    connect(m_checkBox, &QCheckBox::clicked, this, &BatchItemWidget::slot_checkBoxClicked);

    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("BatchItemLineEditNormal"));
    // A single click must not open the name for typing; the double-click branch sets the focus
    // explicitly.
    m_lineEdit->setFocusPolicy(Qt::NoFocus);
    m_lineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_lineEdit->setMaxLength(32);
    m_lineEdit->setFixedSize(nameWidth(false), NameHeight);
    connect(m_lineEdit, &QLineEdit::returnPressed, this, &BatchItemWidget::slot_lineEditReturnPressed);

    m_fixButton = new QToolButton(this);
    m_fixButton->setFixedSize(ButtonSize, ButtonSize);
    m_fixButton->setProperty("class", QStringLiteral("UnFixBtn"));
    m_fixButton->hide();
    connect(m_fixButton, &QToolButton::clicked, this, &BatchItemWidget::slot_fixBtnClicked);
    m_delButton = new QToolButton(this);
    m_delButton->setFixedSize(ButtonSize, ButtonSize);
    m_delButton->setProperty("class", QStringLiteral("DelBtn"));
    m_delButton->hide();
    connect(m_delButton, &QToolButton::clicked, this, &BatchItemWidget::slot_delBtnClicked);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(Spacing);
    layout->setContentsMargins(Margin, 0, Margin, 0);
    layout->addWidget(m_checkBox);
    layout->addWidget(m_lineEdit);
    layout->addWidget(m_fixButton);
    layout->addWidget(m_delButton);
    layout->addStretch();
}

void BatchItemWidget::initMenu()
{
    m_menu = new QMenu;
    m_delAction = m_menu->addAction(QString());
    m_renameAction = m_menu->addAction(QString());
    connect(m_delAction, &QAction::triggered, this, &BatchItemWidget::slot_delActionTriggered);
    connect(m_renameAction, &QAction::triggered, this, &BatchItemWidget::slot_renameActionTriggered);
}

void BatchItemWidget::retranslateUi()
{
    m_fixButton->setToolTip(tr("固定"));
    m_delButton->setToolTip(tr("删除"));
    m_delAction->setText(tr("删除"));
    m_renameAction->setText(tr("重命名"));
    m_renameDialog->retranslateUi();
}

void BatchItemWidget::refreshStyle()
{
    // Setting the same sheet again makes Qt match its selectors anew, which a changed object name
    // alone does not do.
    setStyleSheet(m_styleSheet);
}

// Only renames the objects the style sheet can select by; call refreshStyle afterwards to make the
// look visible.
void BatchItemWidget::setLook(const QString& look)
{
    setObjectName(QStringLiteral("BatchItemWidget") + look);
    m_lineEdit->setObjectName(QStringLiteral("BatchItemLineEdit") + look);
}

void BatchItemWidget::setBatchName(const QString& name)
{
    m_batchName = name;
    // Measured against the current width, so any resize of the line edit must come before this
    // call. The tooltip appears only when the name does not fit.
    const QFontMetrics metrics(m_lineEdit->font());
    m_lineEdit->setToolTip(metrics.horizontalAdvance(name) > m_lineEdit->width() ? name : QString());
    m_lineEdit->setText(metrics.elidedText(name, Qt::ElideRight, m_lineEdit->width()));
}

void BatchItemWidget::setSelected(bool selected)
{
    m_selected = selected;
    setLook(selected ? QStringLiteral("Pressed") : QStringLiteral("Normal"));
    refreshStyle();
}

void BatchItemWidget::setChecked(bool checked)
{
    // Setting the box from code does not emit clicked, so signal_checkBoxClicked stays quiet here.
    m_checkBox->setChecked(checked);
    m_checked = checked;
}

void BatchItemWidget::setFixed(bool fixed)
{
    m_fixed = fixed;
    m_fixButton->setProperty("class", fixed ? QStringLiteral("FixBtn") : QStringLiteral("UnFixBtn"));
    // Reapplied on the button so that selectors on its "class" property are evaluated again.
    m_fixButton->setStyleSheet(m_styleSheet);
}

void BatchItemWidget::setFixBtnVisible(bool visible)
{
    m_fixButton->setVisible(visible);
}

void BatchItemWidget::setDelBtnDisabled(bool disabled)
{
    m_delButton->setDisabled(disabled);
}

void BatchItemWidget::setBatchNameList(const QStringList& names)
{
    if (names != m_names)
        m_names = names;
}

void BatchItemWidget::slot_fixBtnClicked()
{
    // Flipped before the signal, so receivers already read the new state.
    setFixed(!m_fixed);
    emit signal_fixBtnClicked(this);
}

void BatchItemWidget::slot_delBtnClicked()
{
    emit signal_delBtnClicked(this);
}

void BatchItemWidget::slot_delActionTriggered()
{
    emit signal_delBtnClicked(this);
}

void BatchItemWidget::slot_checkBoxClicked()
{
    m_checked = m_checkBox->checkState() == Qt::Checked;
    emit signal_checkBoxClicked(this);
}

void BatchItemWidget::slot_lineEditReturnPressed()
{
    m_editing = false;
    // m_names is read right after this, so a receiver that refreshes it through setBatchNameList
    // must do so before the emit returns.
    emit signal_batchItemsName(this);
    const QString text = m_lineEdit->text();
    if (!BatchNameRules::accept(window(), text, m_names, &m_batchName))
        return;
    setBatchName(text);
    emit signal_batchItemNameChanged(m_batchName, this);
}

void BatchItemWidget::slot_renameActionTriggered()
{
    emit signal_batchItemsName(this);
    m_renameDialog->setBatchNameList(m_names);
    m_renameDialog->setBatchName(m_batchName);
    // Anything but acceptance leaves the name unchanged and sends no change signal.
    if (ModalSeam::exec(m_renameDialog) != QDialog::Accepted)
        return;
    setBatchName(m_renameDialog->batchName());
    emit signal_batchItemNameChanged(m_batchName, this);
}

void BatchItemWidget::slot_lineEditDoubleClickTimeOut()
{
    // After a double click the selection has already been signalled, so the pending timer of the
    // first press adds nothing.
    if (!m_doubleClicked)
        emit signal_selectedCurrentItem(this);
}

bool BatchItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this && watched != m_lineEdit)
        return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            m_doubleClicked = false;
        // Bound to the row: a row deleted meanwhile selects nothing.
        QTimer::singleShot(SelectDelayMs, this, &BatchItemWidget::slot_lineEditDoubleClickTimeOut);
        // A locked row offers neither menu nor editing, yet the timer started above can still
        // select it.
        if (!m_locked && mouse->button() == Qt::RightButton) {
            const QPoint at = mouse->globalPos();
            if (menuRunner()) {
                // A runner replaces exec and returns the chosen action, which must then be
                // triggered by hand; null means nothing was chosen.
                if (QAction* chosen = menuRunner()(m_menu, at))
                    chosen->trigger();
            } else {
                m_menu->exec(at);
            }
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == m_lineEdit && !m_locked) {
        m_doubleClicked = true;
        m_lineEdit->setFocus(Qt::OtherFocusReason);
        // Editing starts from the full name, since the displayed text may end in an ellipsis.
        m_lineEdit->setText(m_batchName);
        m_editing = true;
        emit signal_selectedCurrentItem(this);
    }
    // Presses and double clicks are passed on, so the line edit still handles them itself.
    return QFrame::eventFilter(watched, event);
}

void BatchItemWidget::enterEvent(QEvent* event)
{
    const bool buttons = !m_locked;
    m_fixButton->setVisible(buttons);
    m_delButton->setVisible(buttons);
    // The width is set before setBatchName, which shortens the text to fit it.
    m_lineEdit->setFixedSize(nameWidth(buttons), NameHeight);
    setBatchName(m_batchName);
    if (!m_selected)
        setLook(QStringLiteral("Hover"));
    refreshStyle();
    QFrame::enterEvent(event);
}

void BatchItemWidget::leaveEvent(QEvent* event)
{
    // A pinned row keeps its pin visible after the mouse leaves. The name then still uses the
    // narrow width that leaves room for both buttons.
    const bool keepFix = !m_locked && m_fixed;
    m_fixButton->setVisible(keepFix);
    m_delButton->hide();
    m_lineEdit->setFixedSize(nameWidth(keepFix), NameHeight);
    // Puts the stored name back, so typing not confirmed with Return is dropped when the mouse
    // leaves the row.
    setBatchName(m_batchName);
    // A selected row keeps its "Pressed" look through hovering and leaving.
    if (!m_selected)
        setLook(QStringLiteral("Normal"));
    if (!m_locked)
        m_editing = false;
    refreshStyle();
    QFrame::leaveEvent(event);
}
