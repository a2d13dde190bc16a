#pragma once

#include "tessmatecontrols_export.h"

#include <QList>
#include <QWidget>

class DrawerItem;
class QVBoxLayout;

// Accordion list of sending devices: drawer items stacked at the top, at
// most one of them expanded when expansion goes through the drawer.
class TESSMATECONTROLS_EXPORT Drawer : public QWidget
{
    Q_OBJECT

public:
    explicit Drawer(QWidget* parent);

    void addDrawerItem(DrawerItem* item);
    void setDrawerItemContentShow(DrawerItem* item);
    void setSelectItemByIndex(int index);
    int getSelectItem() const;
    int getItemIndexByDrawerItem(DrawerItem* item) const;
    void removeDrawerItem(DrawerItem* item);
    void removeDrawerItem(int index);
    void clearDrawerItems();

    QList<DrawerItem*> drawerItemList() const;
    void setDrawerItemList(const QList<DrawerItem*>& items);
    QVBoxLayout* pVBoxlayout() const;
    void setPVBoxlayout(QVBoxLayout* layout);

signals:
    void signal_notifyItem(DrawerItem* item);

public slots:
    void on_notifyIsShrink(DrawerItem* item);

private:
    void dropItem(DrawerItem* item);

    QList<DrawerItem*> m_items;
    QVBoxLayout* m_layout = nullptr;
};
