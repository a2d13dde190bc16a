/*
 * Binds the monitor card icons and a distinct item type to the shared configuration cabinet, which
 * does the work behind the setter and the paint method here.
 */
#include "MonitorCardConfigItem.h"

MonitorCardConfigItem::MonitorCardConfigItem(CabinetInScreenModelData* cabinet)
    : ConfigCabinetItem(cabinet, QStringLiteral(":/resource/image/main/icon_PCB_jiankongpeizhi@2x.png"),
                        QStringLiteral(":/resource/image/main/icon_PCB_jiankongpeizhi.png"))
{
}

int MonitorCardConfigItem::type() const
{
    return Type;
}

void MonitorCardConfigItem::setIsConfigMonitorCard(bool configured)
{
    setConfigured(configured);
}

void MonitorCardConfigItem::paintMonitorCard(QPainter* painter)
{
    paintBadge(painter);
}
