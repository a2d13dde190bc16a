/*
 * Gives the shared configuration cabinet its fan icons and an item type of its own; the configured
 * state and the painting are passed on to ConfigCabinetItem.
 */
#include "FanCabinetItem.h"

FanCabinetItem::FanCabinetItem(CabinetInScreenModelData* cabinet)
    : ConfigCabinetItem(cabinet, QStringLiteral(":/resource/image/main/icon_fan_jiankongpeizhi@2x.png"),
                        QStringLiteral(":/resource/image/main/icon_fan_jiankongpeizhi.png"))
{
}

int FanCabinetItem::type() const
{
    return Type;
}

void FanCabinetItem::setIsConfigFan(bool configured)
{
    setConfigured(configured);
}

void FanCabinetItem::paintFanImg(QPainter* painter)
{
    paintBadge(painter);
}
