/*
 * Sets the power supply icons and a separate item type on the shared configuration cabinet; its
 * setter and paint method hand over to ConfigCabinetItem for the actual work.
 */
#include "PowerSupplyCabinetItem.h"

PowerSupplyCabinetItem::PowerSupplyCabinetItem(CabinetInScreenModelData* cabinet)
    : ConfigCabinetItem(cabinet, QStringLiteral(":/resource/image/main/icon_power_jiankongpeizhi@2x.png"),
                        QStringLiteral(":/resource/image/main/icon_power_jiankongpeizhi.png"))
{
}

int PowerSupplyCabinetItem::type() const
{
    return Type;
}

void PowerSupplyCabinetItem::setIsConfigPowerSupply(bool configured)
{
    setConfigured(configured);
}

void PowerSupplyCabinetItem::paintPowerSupplyImg(QPainter* painter)
{
    paintBadge(painter);
}
