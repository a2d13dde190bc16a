/*
 * Styles a list through one generated style sheet and fills it with project rows whose signals it
 * passes on. Each colour setter stores its value and then rebuilds the sheet, so the fields are
 * the source and the sheet only follows them. Opening or deleting a project is not carried out
 * here: the list reports the row, and the receiver acts.
 */
#include "ListWidgetEx.h"

#include "CustomListWidgetItem.h"

ListWidgetEx::ListWidgetEx(QWidget* parent)
    : QListWidget(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    rebuildStyleSheet();
}

ListWidgetEx::~ListWidgetEx()
{
    clearItems();
}

// Built whole each time, since setStyleSheet() replaces the previous sheet. The default background
// comes out as #f5f5f5, and name() leaves out any alpha. m_extra is repeated in the base, hover
// and selected rules.
void ListWidgetEx::rebuildStyleSheet()
{
    setStyleSheet(QStringLiteral("QListWidget{background:") + m_backgroundColor.name() + QStringLiteral("; ") + m_extra
                  + QStringLiteral("}QListWidget:pressed{border:none;}QListWidget::item:hover {background:")
                  + m_hoverColor.name() + QLatin1Char(';') + m_extra
                  + QStringLiteral("}QListWidget::item:selected {background:") + m_selectedColor.name()
                  + QLatin1Char(';') + m_extra + QLatin1Char('}'));
}

void ListWidgetEx::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    rebuildStyleSheet();
}

QColor ListWidgetEx::backgroundColor() const
{
    return m_backgroundColor;
}

void ListWidgetEx::setHoverColor(const QColor& color)
{
    m_hoverColor = color;
    rebuildStyleSheet();
}

QColor ListWidgetEx::hoverColor() const
{
    return m_hoverColor;
}

void ListWidgetEx::setSelectedColor(const QColor& color)
{
    m_selectedColor = color;
    rebuildStyleSheet();
}

QColor ListWidgetEx::selectedColor() const
{
    return m_selectedColor;
}

void ListWidgetEx::setTextColor(const QColor& color)
{
    m_textColor = color;
    // Ends in a semicolon because rebuildStyleSheet() closes the rule directly after it.
    m_extra = QStringLiteral("color:") + color.name() + QStringLiteral(";font: SimSun Arial;");
    rebuildStyleSheet();
}

QColor ListWidgetEx::textColor() const
{
    return m_textColor;
}

CustomListWidgetItem* ListWidgetEx::addProjectItem(const QString& name, const QString& path)
{
    // Given the list as its parent, the item is appended at once.
    auto* item = new QListWidgetItem(this);
    item->setSizeHint(QSize(item->sizeHint().width(), 34));
    auto* row = new CustomListWidgetItem(nullptr);
    connect(row, &CustomListWidgetItem::signal_notifyProjectPath, this, &ListWidgetEx::slot_notifyProjectPath);
    connect(row, &CustomListWidgetItem::signal_notifyDeleteItem, this, &ListWidgetEx::slot_notifyDeleteItem);
    row->setText(name);
    row->setProjectPath(path);
    row->setStyleSheet(QStringLiteral("font: SimSun Arial;"));
    // The list takes over the widget, which was created without a parent; the pointer returned
    // below is valid only while the row exists.
    setItemWidget(item, row);
    return row;
}

void ListWidgetEx::removeItemAt(int row)
{
    if (row < 0 || row >= count()) {
        return;
    }
    // The view releases the row's widget with the row.
    delete takeItem(row);
}

void ListWidgetEx::clearItems()
{
    // Row 0 is taken each time, as the remaining rows move up until none is left.
    while (count() > 0) {
        QListWidgetItem* item = takeItem(0);
        delete item;
    }
}

int ListWidgetEx::indexOfItemWidget(QWidget* widget) const
{
    for (int row = 0; row < count(); ++row) {
        if (itemWidget(item(row)) == widget) {
            return row;
        }
    }
    return -1;
}

void ListWidgetEx::slot_notifyProjectPath(CustomListWidgetItem* item, QString path)
{
    emit signal_notifyProjectPath(item, path);
}

// The row number is looked up at the moment of the request, because earlier removals shift the
// rows.
void ListWidgetEx::slot_notifyDeleteItem(CustomListWidgetItem* item)
{
    emit signal_notifydeleteItem(this, item, indexOfItemWidget(item));
}
