#pragma once

#include "tessmatecontrols_export.h"

#include "ItemType.h"
#include "StructCabinet.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;
class RowLineItem;

// Content of a drawer item in the main window: one port row per output port
// of the device. Passes the rows' presses and cabinet events on unchanged.
class TESSMATECONTROLS_EXPORT DrawerItemContent : public QWidget
{
    Q_OBJECT

public:
    explicit DrawerItemContent(QWidget* parent);

    void addRowLineItem(int portIndex, ItemType type, QList<StructCabinet> cabinets);

    QList<RowLineItem*> lsRowLineItems() const;
    void setLsRowLineItems(const QList<RowLineItem*>& rows);
    int index() const;
    void setIndex(int index);
    void setToolTipText(QString text);

signals:
    void signal_notifyAddBeenTakenCabinetModel(StructCabinet cabinet);
    void signal_notifyChangedPortInfo(StructCabinet cabinet);
    void signal_ItemContentPortItemPressed(RowLineItem* row);

public slots:
    void notifyAddBeenTakenCabinetModel(StructCabinet cabinet);
    void on_notifyChangedPortInfo(StructCabinet cabinet);
    void on_portItemPressed(RowLineItem* row);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QVBoxLayout* m_layout = nullptr;
    QList<RowLineItem*> m_rows;
    int m_index = 0;
};
