#pragma once

#include "screencanvas_export.h"

#include "CabinetBaseItem.h"
#include "ConfigItemBadge.h"

// What the fan, power-supply and monitor-card configuration cabinets share:
// an icon with a count badge, laid out for the cabinet's size, shown while the
// cabinet is configured; a light blue tint while selected.
class SCREENCANVAS_EXPORT ConfigCabinetItem : public CabinetBaseItem
{
    Q_OBJECT
public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Sets the count and lays the item out again.
    void setNumber(int count);
    int number() const;
    bool isConfigured() const;
    // Lays out icon, badge and count for the cabinet's size.
    void judgetImgSize();

    QRect iconRect() const;
    bool usesLargeIcon() const;
    bool hasIcon() const;
    QPoint badgeCentre() const;
    int badgeRadius() const;
    QRect countRect() const;

protected:
    ConfigCabinetItem(CabinetInScreenModelData* cabinet, const QString& largeIcon, const QString& smallIcon);
    void setConfigured(bool configured);
    void paintBadge(QPainter* painter);

private:
    ConfigItemBadge m_badge;
    int m_count = 1;
    bool m_configured = true;
};
