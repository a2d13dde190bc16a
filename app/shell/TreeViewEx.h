#pragma once

#include <QString>
#include <QTreeWidget>

class CabinetData;
class TreeItem;

// The cabinet-type tree of the shell's forms: manufacturer rows with one
// tickable row per cabinet type, each shown by a TreeItem.
class TreeViewEx : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TreeViewEx(QWidget* parent = nullptr);
    ~TreeViewEx() override;

    // Does nothing for a null parent. checkState: 0 unticked, 2 ticked.
    void addCabinetItem(QTreeWidgetItem* parent, const QString& name, int width, int height,
                        CabinetData* data, int checkState);
    void clearItems();
    void removeAllItems();

    void setNameStyleSheet(const QString& styleSheet);
    QString getNameStyleSheet() const;
    void setSizeStyleSheet(const QString& styleSheet);
    QString getSizeStyleSheet() const;

    // The row widget of an item, or null.
    TreeItem* treeItemOf(QTreeWidgetItem* item) const;

public slots:
    void on_itemClicked(QTreeWidgetItem* item, int column);
    void on_rangeChanged(int minimum, int maximum);
    void slot_itemChanged(QTreeWidgetItem* item, int column);

private:
    QString m_nameStyleSheet;
    QString m_sizeStyleSheet;
};
