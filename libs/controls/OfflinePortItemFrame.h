#pragma once

#include "tessmatecontrols_export.h"

#include "ItemType.h"

#include <QFrame>

namespace Ui {
class OfflinePortItemFrame;
}

// One output port of an offline sending device: its number and an image
// button whose picture shows the port kind, number and state.
class TESSMATECONTROLS_EXPORT OfflinePortItemFrame : public QFrame
{
    Q_OBJECT
public:
    explicit OfflinePortItemFrame(QWidget* parent = nullptr);
    ~OfflinePortItemFrame() override;

    void setLineItemType(int number, ItemType type);
    void setPortIndex(int index);
    int portIndex() const;

    void setItemPressed();
    void setItemReleased();
    void setItemDisabled(bool disabled);
    bool getItemIsEnabled();

signals:
    void signal_portItemPressed(OfflinePortItemFrame* item);

public slots:
    void on_itemPressed();

private:
    enum class Look { Normal, Pressed, Disabled };
    void applyLook(Look look);

    Ui::OfflinePortItemFrame* ui;
    int m_portNumber = -1;
    ItemType m_itemType = PortItem;
};
