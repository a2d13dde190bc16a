#include "Drawer.h"

#include "DrawerItem.h"

#include <QVBoxLayout>

Drawer::Drawer(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(10);
    // Keeps the items at the top.
    m_layout->addStretch();
}

void Drawer::addDrawerItem(DrawerItem* item)
{
    if (!item) {
        return;
    }
    m_layout->insertWidget(m_layout->count() - 1, item);
    connect(item, &DrawerItem::notifyIsShrink, this, &Drawer::on_notifyIsShrink);
    m_items.append(item);
}

void Drawer::on_notifyIsShrink(DrawerItem* item)
{
    setDrawerItemContentShow(item);
    emit signal_notifyItem(item);
}

void Drawer::setDrawerItemContentShow(DrawerItem* item)
{
    for (DrawerItem* each : qAsConst(m_items)) {
        if (each == item) {
            each->setWorkSpaceisShow(!each->getWorkSpaceIsShow());
        } else {
            each->setWorkSpaceisShow(false);
        }
    }
}

void Drawer::setSelectItemByIndex(int index)
{
    for (DrawerItem* each : qAsConst(m_items)) {
        each->setWorkSpaceisShow(false);
        each->setDrawItemPressed(false);
    }
    if (index >= 0 && index < m_items.size()) {
        m_items.at(index)->setWorkSpaceisShow(true);
        m_items.at(index)->setDrawItemPressed(true);
    }
}

int Drawer::getSelectItem() const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->getItemPressed()) {
            return i;
        }
    }
    return -1;
}

int Drawer::getItemIndexByDrawerItem(DrawerItem* item) const
{
    return m_items.indexOf(item);
}

void Drawer::removeDrawerItem(DrawerItem* item)
{
    m_items.removeOne(item);
    if (item) {
        dropItem(item);
    }
}

void Drawer::removeDrawerItem(int index)
{
    if (index < 0 || index >= m_items.size()) {
        return;
    }
    DrawerItem* item = m_items.at(index);
    disconnect(item, &DrawerItem::notifyIsShrink, this, &Drawer::on_notifyIsShrink);
    dropItem(item);
    m_items.removeAt(index);
}

void Drawer::clearDrawerItems()
{
    for (DrawerItem* each : qAsConst(m_items)) {
        dropItem(each);
    }
    m_items.clear();
}

// Out of the column at once: deleted later (a signal of its own may be on
// the stack), it would otherwise share the drawer's height with the rows of
// the next design until the event loop comes back, each squeezed below its
// two lines (a new design made from a dialog's loop).
void Drawer::dropItem(DrawerItem* item)
{
    m_layout->removeWidget(item);
    item->hide();
    item->deleteLater();
}

QList<DrawerItem*> Drawer::drawerItemList() const { return m_items; }
void Drawer::setDrawerItemList(const QList<DrawerItem*>& items) { m_items = items; }
QVBoxLayout* Drawer::pVBoxlayout() const { return m_layout; }
void Drawer::setPVBoxlayout(QVBoxLayout* layout) { m_layout = layout; }
