/*
 * Builds one item per device key and fits the frame's fixed height to the items it holds.
 * setDeviceKeys() and setPortText() store what createItems() reads, so both come before it.
 * updateItems() then refreshes existing boxes in place, finding an item by its title. An item that
 * opens or closes signals back, and the height is summed again.
 */
#include "PortLoadControls.h"

#include "PortLoadItem.h"

#include <QVBoxLayout>

namespace {

// Space the drawer keeps below its last item.
constexpr int kBottomRoom = 6;

} // namespace

PortLoadControls::PortLoadControls(QWidget* parent)
    : QFrame(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(12);
    m_layout->addStretch(10);
    setStyleSheet(QStringLiteral("QFrame{background:rgb(48,50,56);border:0;}"));
}

PortLoadControls::~PortLoadControls()
{
    // Runs while m_layout still exists; the base class destructor deletes the layout later, with
    // the remaining children.
    clearItems();
}

// The index is shown counting from one: port "COM3", model "M" and index 0 give "COM3-M-1".
QString PortLoadControls::makeDeviceKey(const QString& portName, const QString& modelName, int deviceIndex)
{
    return portName + QLatin1Char('-') + modelName + QLatin1Char('-') + QString::number(deviceIndex + 1);
}

void PortLoadControls::setPortText(const QString& word)
{
    m_portText = word;
    for (PortLoadItem* item : qAsConst(m_items))
        item->setPortText(word);
}

void PortLoadControls::setDeviceKeys(const QStringList& keys)
{
    m_deviceKeys = keys;
}

void PortLoadControls::createItems(const PortLoadMap& loads)
{
    for (const QString& key : qAsConst(m_deviceKeys)) {
        auto* item = new PortLoadItem(this);
        item->setPortText(m_portText);
        connect(item, &PortLoadItem::signals_setWorkSpaceIsShow, this,
                &PortLoadControls::on_resetPortLoadControlsHeight);
        item->setTitle(key);
        // A key without loads yields an empty list, which leaves the item with its header alone.
        item->setPortLoadData(loads.value(key));
        // Inserting before the trailing stretch keeps the items packed at the top, in key order.
        m_layout->insertWidget(m_layout->count() - 1, item);
        m_items.append(item);
    }
    on_resetPortLoadControlsHeight();
}

void PortLoadControls::updateItems(const PortLoadMap& loads)
{
    for (auto it = loads.cbegin(); it != loads.cend(); ++it) {
        for (PortLoadItem* item : qAsConst(m_items)) {
            if (item->title() == it.key())
                item->updatePortLoadData(it.value());
        }
    }
}

void PortLoadControls::clearItems()
{
    while (!m_items.isEmpty())
        removeItemAt(0);
}

void PortLoadControls::removeItemAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    PortLoadItem* item = m_items.takeAt(index);
    m_layout->removeWidget(item);
    delete item;
}

void PortLoadControls::setControlsWidth(int width)
{
    setFixedWidth(width);
    for (PortLoadItem* item : qAsConst(m_items))
        item->setItemWidth(width);
}

void PortLoadControls::on_resetPortLoadControlsHeight()
{
    if (m_items.isEmpty())
        return;
    // Two items of 20 and 50 pixels give 32 + 62 + 12 + 6 = 112.
    const int s = m_layout->spacing();
    int height = 0;
    for (const PortLoadItem* item : qAsConst(m_items))
        height += item->height() + s;
    setFixedHeight(height + s + kBottomRoom);
}
