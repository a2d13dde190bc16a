/*
 * Joins a title bar, a list and a loading overlay into one foldable block and keeps row heights
 * and column widths fitted to the texts. Each added row goes both into the list, which owns it,
 * and into m_deviceItems, which only points to it, so removal has to update the two together.
 * Clicks in a row or in the title leave as signals, except folding, which is handled here. A
 * resize of the list's viewport leads straight to fitRowHeights(), a new row leads there through
 * alignColumns().
 */
#include "EquipListWidget.h"

#include "CustomListWidgetMulItem.h"
#include "LabelEx.h"
#include "ListWidgetEx.h"
#include "ListWidgetTitle.h"

#include <QEvent>
#include <QLabel>
#include <QListWidgetItem>
#include <QMovie>
#include <QVBoxLayout>

EquipListWidget::EquipListWidget(const QString& title, QWidget* parent)
    : QWidget(parent)
{
    m_title = new ListWidgetTitle(title, this);
    m_list = new ListWidgetEx(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(m_list);
    layout->addStretch(10);
    setFixedHeight(135);

    connect(m_title, &ListWidgetTitle::signal_HideShow, this, &EquipListWidget::slot_ShowList);
    connect(m_title, &ListWidgetTitle::signal_Refresh, this, &EquipListWidget::signal_RefEquipInfo);
    connect(m_title, &ListWidgetTitle::signal_Setting, this, &EquipListWidget::signal_Setting);

    // The overlay stands outside the layout so that it can cover the list. Its geometry therefore
    // has to be copied by hand, and slot_ShowRefAnimation() copies it again on each start.
    m_overlay = new QWidget(this);
    auto* overlayLayout = new QVBoxLayout(m_overlay);
    m_loadingText = new QLabel(m_overlay);
    m_loadingText->setAlignment(Qt::AlignHCenter | Qt::AlignBottom | Qt::AlignVCenter);
    m_loadingText->setStyleSheet(QStringLiteral("font:SimSun Arial;"));
    m_loadingPicture = new QLabel(m_overlay);
    m_loadingPicture->setAlignment(Qt::AlignCenter);
    m_movie = new QMovie(QStringLiteral(":/Resource/Images/globalResource/listwidget/Loading_2.gif"), QByteArray(), this);
    m_loadingPicture->setMovie(m_movie);
    overlayLayout->addWidget(m_loadingText, 4);
    overlayLayout->addWidget(m_loadingPicture, 6);
    m_overlay->setGeometry(m_list->geometry());
    m_overlay->setWindowOpacity(0.9);
    m_overlay->hide();
    // The rows' heights follow the list's width (a model's name on two lines).
    m_list->viewport()->installEventFilter(this);
}

bool EquipListWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::Resize)
        fitRowHeights();
    // The resize is only observed: returning the base class's result lets the viewport still
    // handle it.
    return QWidget::eventFilter(watched, event);
}

// Each row as high as its texts need at the list's width (a size hint
// without a width is no size hint: the rows took their font's height).
void EquipListWidget::fitRowHeights()
{
    const int width = m_list->viewport()->width();
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        QWidget* row = m_list->itemWidget(item);
        // Rows whose layout has no height for width keep the 34 pixels from addDeviceItem().
        if (!row || !row->hasHeightForWidth() || width <= 0)
            continue;
        const QSize size(width, row->heightForWidth(width));
        // A new size hint makes the list lay out again, which can resize the viewport and bring
        // control back here; skipping equal sizes lets that settle.
        if (item->sizeHint() != size)
            item->setSizeHint(size);
    }
}

EquipListWidget::~EquipListWidget()
{
    m_deviceItems.clear();
}

void EquipListWidget::setTitleText(const QString& title)
{
    m_title->setTitleText(title);
}

void EquipListWidget::setLoadingText(const QString& text)
{
    m_loadingText->setText(text);
}

ListWidgetEx* EquipListWidget::getListWidget() const
{
    return m_list;
}

ListWidgetTitle* EquipListWidget::titleWidget() const
{
    return m_title;
}

QWidget* EquipListWidget::loadingOverlay() const
{
    return m_overlay;
}

void EquipListWidget::setTitleVisible(bool visible)
{
    m_title->setVisible(visible);
}

void EquipListWidget::setTitleButtonsVisible(bool visible)
{
    m_title->setButtonsVisible(visible);
}

void EquipListWidget::hideRefreshButton()
{
    m_title->hideRefreshButton();
}

void EquipListWidget::addDeviceItem(const QStringList& texts, bool withSettingsButton)
{
    auto* item = new QListWidgetItem(m_list);
    item->setSizeHint(QSize(item->sizeHint().width(), 34));
    auto* row = new CustomListWidgetMulItem(texts, m_list, withSettingsButton);
    connect(row, &CustomListWidgetMulItem::signal_itemDoubleClicked, this, &EquipListWidget::slot_deviceItemDoubleClicked);
    connect(row, &CustomListWidgetMulItem::signal_enterButtonClick, this, &EquipListWidget::slot_emitSettingData);
    if (withSettingsButton) {
        row->updateItemState();
    }
    row->setStyleSheet(QStringLiteral("font: SimSun Arial;"));
    // The list takes ownership of the row widget here. alignColumns() comes last because it finds
    // the new row through m_deviceItems.
    m_list->setItemWidget(item, row);
    m_deviceItems.append(row);
    alignColumns();
}

// The port and count columns as wide as their widest text over the rows,
// the model's name in the room they leave: the model shows whole where the
// row has the room.
void EquipListWidget::alignColumns()
{
    QList<int> widths;
    for (const CustomListWidgetMulItem* row : qAsConst(m_deviceItems)) {
        const QList<LabelEx*> labels = row->getLabelList();
        // One row with fewer than three columns ends the whole pass, so no width or height changes
        // in any row.
        if (labels.size() < 3)
            return;
        for (int column = 0; column < labels.size(); ++column) {
            LabelEx* label = labels.at(column);
            // The style sheet's font counts only after polishing; measured earlier, the text could
            // get the width of another font.
            label->ensurePolished();
            const QMargins margins = label->contentsMargins();
            // Text, contents margins, the label's own margin on both sides and 2 spare pixels.
            // With zero margins, port texts of 80 and 100 pixels need 82 and 102, so the column
            // becomes 102 wide in each row.
            const int need = label->fontMetrics().horizontalAdvance(label->text()) + margins.left() + margins.right()
                             + 2 * label->margin() + 2;
            if (widths.size() <= column)
                widths.append(need);
            else
                widths[column] = qMax(widths.at(column), need);
        }
    }
    for (CustomListWidgetMulItem* row : qAsConst(m_deviceItems)) {
        const QList<LabelEx*> labels = row->getLabelList();
        // These widths replace the fixed ones from the row's constructor, while column 1 is left
        // to stretch. Each row that gets here has at least three labels, so indexes 0 and 2 exist.
        labels.at(0)->setFixedWidth(widths.at(0));
        labels.at(2)->setFixedWidth(widths.at(2));
    }
    fitRowHeights();
}

QList<CustomListWidgetMulItem*> EquipListWidget::getDeviceItemList() const
{
    return m_deviceItems;
}

void EquipListWidget::removeDeviceItem(int row)
{
    if (row < 0 || row >= m_list->count()) {
        return;
    }
    // The row list must not keep a row that the view is about to delete.
    if (auto* widget = qobject_cast<CustomListWidgetMulItem*>(m_list->itemWidget(m_list->item(row)))) {
        m_deviceItems.removeAll(widget);
    }
    // takeItem() hands the item over to the caller, who has to delete it.
    delete m_list->takeItem(row);
}

void EquipListWidget::clearDeviceItems()
{
    // Emptied first, so that it does not point to rows while they are deleted below.
    m_deviceItems.clear();
    while (m_list->count() > 0) {
        delete m_list->takeItem(0);
    }
    m_list->clear();
}

int EquipListWidget::updateItemStates()
{
    for (int row = 0; row < m_list->count(); ++row) {
        if (auto* widget = qobject_cast<CustomListWidgetMulItem*>(m_list->itemWidget(m_list->item(row)))) {
            widget->updateItemState();
        }
    }
    // The result counts all rows, including those that the cast skipped.
    return m_list->count();
}

// Also works when called directly, since it brings the title's state and picture into line. The
// folded height of 32 leaves room for just the title bar.
void EquipListWidget::slot_ShowList(bool show)
{
    m_list->setVisible(show);
    m_title->setUnfolded(show);
    setFixedHeight(show ? 135 : 32);
}

void EquipListWidget::slot_ShowRefAnimation()
{
    m_overlay->setGeometry(m_list->geometry());
    m_overlay->show();
    m_overlay->raise();
    m_movie->start();
}

void EquipListWidget::slot_StopRefAnimation()
{
    // isHidden() tells whether the overlay itself was hidden; isVisible() would also be false
    // under a hidden window and leave the movie running.
    if (m_overlay->isHidden()) {
        return;
    }
    m_movie->stop();
    m_overlay->hide();
}

void EquipListWidget::slot_deviceItemDoubleClicked(CustomListWidgetMulItem* item)
{
    emit signal_itemDoubleClicked(item);
}

void EquipListWidget::slot_emitSettingData(CustomListWidgetMulItem* item)
{
    emit signal_everySetting(item);
}
