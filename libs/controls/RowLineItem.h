#pragma once

#include "tessmatecontrols_export.h"

#include "ItemType.h"
#include "StructCabinet.h"

#include <QList>
#include <QWidget>

class CabinetButton;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class WidgetWithScrollEx;

// One output port of a device in the drawer: the port number, a port button
// drawn with the port's number and kind, and a scrolling strip with one
// cabinet button per cabinet group on that port.
class TESSMATECONTROLS_EXPORT RowLineItem : public QWidget
{
    Q_OBJECT

public:
    explicit RowLineItem(QWidget* parent);

    void setLineItemType(int portIndex, ItemType type);
    void setItemPressed();
    void setItemReleased();
    void setItemDisabled(bool disabled);
    bool getItemIsEnabled();
    bool bPressed() const;

    void AddLineItem(StructCabinet cabinet);
    void addScrollWidget();

    int portIndex() const;
    void setPortIndex(int portIndex);
    QList<CabinetButton*> cabinetButtonList() const;
    void setCabinetButtonList(const QList<CabinetButton*>& buttons);

signals:
    void signal_portItemPressed(RowLineItem* row);
    void signal_notifyAddBeenTakenCabinetModel(StructCabinet cabinet);
    void signal_notifyChangedPortInfo(StructCabinet cabinet);

public slots:
    void on_itemPressed();
    void on_itemReleased();
    void on_notifyAddBeenTakenCabinetModel(StructCabinet cabinet);
    void on_notifyChangedPortInfo(StructCabinet cabinet);

private:
    enum class PortLook { Normal, Pressed, Disabled };
    void applyPortLook(PortLook look);

    QLabel* m_portLabel = nullptr;
    CabinetButton* m_portButton = nullptr;
    WidgetWithScrollEx* m_scrollWidget = nullptr;
    QWidget* m_cabinetArea = nullptr;
    QGridLayout* m_gridLayout = nullptr;
    QHBoxLayout* m_rowLayout = nullptr;
    QSpacerItem* m_spacer = nullptr;
    QList<CabinetButton*> m_cabinetButtons;
    int m_portIndex = -1;
    ItemType m_itemType = PortItem;
    bool m_pressed = false;
};
