#pragma once

#include "screencanvas_export.h"

#include "ConfigCabinetItem.h"

// A cabinet that shows its configured power supplies as an icon with a count badge.
class SCREENCANVAS_EXPORT PowerSupplyCabinetItem : public ConfigCabinetItem
{
    Q_OBJECT
public:
    enum { Type = QGraphicsItem::UserType + 13 };

    explicit PowerSupplyCabinetItem(CabinetInScreenModelData* cabinet);

    int type() const override;
    void setIsConfigPowerSupply(bool configured);
    void paintPowerSupplyImg(QPainter* painter);
};
