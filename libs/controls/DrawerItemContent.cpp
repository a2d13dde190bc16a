/*
 * Builds a fixed-height column of port rows and relays what they report. Rows come in through
 * addRowLineItem(), which wires the row to this widget's slots, fills it, then appends it to both
 * the layout and m_rows. The slots re-emit the argument they receive, so an owner connects once
 * here instead of to the individual rows.
 */
#include "DrawerItemContent.h"

#include "DefineCommonData.h"
#include "RowLineItem.h"

#include <QVBoxLayout>

DrawerItemContent::DrawerItemContent(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The first rule applies once an owner names the widget "DrawerItemContent".
    setStyleSheet("QWidget#DrawerItemContent{background:rgb(48,50,56);}"
                  "QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font:"
                  + DefineCommonData::getNormalFont() + ";border:1px solid rgb(30,30,34);}");
}

void DrawerItemContent::addRowLineItem(int portIndex, ItemType type, QList<StructCabinet> cabinets)
{
    auto* row = new RowLineItem(this);
    // Connected before the row is filled, so a signal it emits while taking its type and cabinets
    // already reaches the owner.
    connect(row, &RowLineItem::signal_notifyAddBeenTakenCabinetModel,
            this, &DrawerItemContent::notifyAddBeenTakenCabinetModel);
    connect(row, &RowLineItem::signal_portItemPressed, this, &DrawerItemContent::on_portItemPressed);
    connect(row, &RowLineItem::signal_notifyChangedPortInfo,
            this, &DrawerItemContent::on_notifyChangedPortInfo);

    row->setLineItemType(portIndex, type);
    for (const StructCabinet& cabinet : cabinets) {
        row->AddLineItem(cabinet);
    }
    row->addScrollWidget();

    m_layout->addWidget(row);
    ++m_index;
    m_rows.append(row);
    // Newest row's height times the row count, which fits only while the rows are equally high:
    // three rows of 40 pixels give 120.
    setFixedHeight(row->height() * m_rows.size());
}

QList<RowLineItem*> DrawerItemContent::lsRowLineItems() const { return m_rows; }
// Replaces the list alone; the layout and the fixed height stay as they are until the next row is
// added.
void DrawerItemContent::setLsRowLineItems(const QList<RowLineItem*>& rows) { m_rows = rows; }
int DrawerItemContent::index() const { return m_index; }
void DrawerItemContent::setIndex(int index) { m_index = index; }
void DrawerItemContent::setToolTipText(QString) {}

void DrawerItemContent::notifyAddBeenTakenCabinetModel(StructCabinet cabinet)
{
    emit signal_notifyAddBeenTakenCabinetModel(cabinet);
}

void DrawerItemContent::on_notifyChangedPortInfo(StructCabinet cabinet)
{
    emit signal_notifyChangedPortInfo(cabinet);
}

void DrawerItemContent::on_portItemPressed(RowLineItem* row)
{
    emit signal_ItemContentPortItemPressed(row);
}

void DrawerItemContent::enterEvent(QEvent*) {}
void DrawerItemContent::leaveEvent(QEvent*) {}
