/*
 * Fills a tree with cabinet rows, each a checkable item covered by a TreeItem widget, and handles
 * their ticking. A click arrives through itemClicked and is compared with a zone at the row's left
 * end; a hit flips the item's check state. The label styles are stored here and handed to a row
 * when it is added, so they must be set before the rows they are meant for.
 */
#include "TreeViewEx.h"

#include "TreeItem.h"

#include <QCursor>
#include <QHeaderView>
#include <QScrollBar>

TreeViewEx::TreeViewEx(QWidget* parent)
    : QTreeWidget(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setItemsExpandable(true);
    setHeaderHidden(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(true);
    setStyleSheet(QStringLiteral(
        "QTreeView{outline:0px;border:none;padding-top:15px;background:rgb(33,33,37);color:rgb(230,230,230);}"
        "QTreeView::branch{background:rgb(33,33,37);}"
        "QTreeView::branch:has-children:!has-siblings:closed,QTreeView::branch:closed:has-children:has-siblings"
        "{image:url(:/Resource/Images/globalResource/drawer/close.png);}"
        "QTreeView::branch:open:has-children:!has-siblings,QTreeView::branch:open:has-children:has-siblings"
        "{image:url(:/Resource/Images/globalResource/drawer/open.png);}"
        "QTreeView::item{height:24px;border-radius:5px;background:rgb(33,33,37);}"
        "QTreeView::item:hover{background:rgb(62,62,62);}"
        "QTreeView::item:selected{background:rgb(26,26,26);}"
        "QTreeView::indicator{width:15px;height:15px;spacing:10px;}"
        "QTreeView::indicator:unchecked{image:url(:/Resource/Images/globalResource/checkbox/unCheck_normal.png);}"
        "QTreeView::indicator:checked{image:url(:/Resource/Images/globalResource/checkbox/checked_normal.png);}"));
    connect(this, &QTreeWidget::itemClicked, this, &TreeViewEx::on_itemClicked);
    connect(this, &QTreeWidget::itemChanged, this, &TreeViewEx::slot_itemChanged);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &TreeViewEx::on_rangeChanged);
}

TreeViewEx::~TreeViewEx() = default;

void TreeViewEx::addCabinetItem(QTreeWidgetItem* parent, const QString& name, int width, int height,
                                CabinetData* data, int checkState)
{
    if (!parent) {
        return;
    }
    auto* item = new QTreeWidgetItem(parent);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Only 2 (Qt::Checked) ticks the row; any other value, the partial state 1 included, leaves it
    // unticked.
    item->setCheckState(0, checkState == Qt::Checked ? Qt::Checked : Qt::Unchecked);
    auto* row = new TreeItem(name, width, height);
    row->setCabinetData(data);
    row->resize(this->width(), row->sizeHint().height());
    // An empty style is turned into a null one, which TreeItem ignores, so the row keeps its
    // built-in colours.
    row->setNameStyleSheet(m_nameStyleSheet.isEmpty() ? QString() : m_nameStyleSheet);
    row->setSizeStyleSheet(m_sizeStyleSheet.isEmpty() ? QString() : m_sizeStyleSheet);
    row->setAttribute(Qt::WA_TranslucentBackground);
    setColumnWidth(0, this->width() - 30);
    // Read after the styles are set, because a font in them can change the height the row asks
    // for.
    item->setSizeHint(0, QSize(row->width(), row->sizeHint().height()));
    // The tree takes ownership of the row widget here; the CabinetData it points to stays the
    // caller's.
    setItemWidget(item, 0, row);
}

void TreeViewEx::clearItems()
{
    // Deleting a top-level item deletes its children with it, so item pointers kept elsewhere are
    // invalid afterwards.
    while (topLevelItemCount() > 0) {
        delete takeTopLevelItem(0);
    }
    clear();
}

void TreeViewEx::removeAllItems()
{
    clearItems();
}

void TreeViewEx::setNameStyleSheet(const QString& styleSheet)
{
    m_nameStyleSheet = styleSheet;
}

QString TreeViewEx::getNameStyleSheet() const
{
    return m_nameStyleSheet;
}

void TreeViewEx::setSizeStyleSheet(const QString& styleSheet)
{
    m_sizeStyleSheet = styleSheet;
}

QString TreeViewEx::getSizeStyleSheet() const
{
    return m_sizeStyleSheet;
}

TreeItem* TreeViewEx::treeItemOf(QTreeWidgetItem* item) const
{
    // An item without a widget, or with one of another class, also gives null.
    return item ? qobject_cast<TreeItem*>(itemWidget(item, 0)) : nullptr;
}

void TreeViewEx::on_itemClicked(QTreeWidgetItem* item, int column)
{
    if (!item || !itemWidget(item, column)) {
        return;
    }
    const QRect row = visualItemRect(item);
    // The signal carries no position, so the cursor is compared in global coordinates. The zone
    // reaches 30 pixels right of the row's left edge and 20 above and below its middle: for left
    // 20 and middle 100 it spans x 20 to 50 and y 80 to 120 in the viewport. visualItemRect() is
    // relative to the viewport, hence the mapping through it.
    const QPoint topLeft = viewport()->mapToGlobal(QPoint(row.left(), row.center().y() - 20));
    const QPoint bottomRight = viewport()->mapToGlobal(QPoint(row.left() + 30, row.center().y() + 20));
    const QPoint cursor = QCursor::pos();
    if (cursor.x() >= topLeft.x() && cursor.x() <= bottomRight.x() && cursor.y() >= topLeft.y()
        && cursor.y() <= bottomRight.y()) {
        item->setCheckState(column, item->checkState(column) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TreeViewEx::on_rangeChanged(int minimum, int maximum)
{
    Q_UNUSED(minimum)
    horizontalScrollBar()->setValue(maximum);
}

void TreeViewEx::slot_itemChanged(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(item)
    Q_UNUSED(column)
}
