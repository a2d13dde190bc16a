#pragma once

#include "screencanvas_export.h"

#include "ConfigCabinetItem.h"

// A cabinet that shows its configured monitor cards as an icon with a count badge.
class SCREENCANVAS_EXPORT MonitorCardConfigItem : public ConfigCabinetItem
{
    Q_OBJECT
public:
    enum { Type = QGraphicsItem::UserType + 14 };

    explicit MonitorCardConfigItem(CabinetInScreenModelData* cabinet);

    int type() const override;
    void setIsConfigMonitorCard(bool configured);
    void paintMonitorCard(QPainter* painter);
};
