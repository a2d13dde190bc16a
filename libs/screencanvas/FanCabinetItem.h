#pragma once

#include "screencanvas_export.h"

#include "ConfigCabinetItem.h"

// A cabinet that shows its configured fans as an icon with a count badge.
class SCREENCANVAS_EXPORT FanCabinetItem : public ConfigCabinetItem
{
    Q_OBJECT
public:
    enum { Type = QGraphicsItem::UserType + 12 };

    explicit FanCabinetItem(CabinetInScreenModelData* cabinet);

    int type() const override;
    void setIsConfigFan(bool configured);
    void paintFanImg(QPainter* painter);
};
