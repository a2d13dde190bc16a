#include "ConfigCabinetItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

ConfigCabinetItem::ConfigCabinetItem(CabinetInScreenModelData* cabinet, const QString& largeIcon,
                                     const QString& smallIcon)
    : CabinetBaseItem(cabinet)
    , m_badge(largeIcon, smallIcon)
{
    judgetImgSize();
}

void ConfigCabinetItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    CabinetBaseItem::paint(painter, option, widget);
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (m_configured)
        paintBadge(painter);
    if (isSelected()) {
        painter->save();
        painter->fillRect(boundingRect(), QColor(86, 172, 227, 70));
        painter->restore();
    }
}

void ConfigCabinetItem::setNumber(int count)
{
    if (count == m_count)
        return;
    // Only the count's text changes: the icon stays, and only the badge is
    // drawn again.
    const QRect before = m_badge.area();
    m_count = count;
    if (!m_badge.relayoutCount(cabinetWidth(), cabinetHeight(), m_count))
        judgetImgSize();
    if (m_configured)
        update(QRectF(before.united(m_badge.area())));
}

int ConfigCabinetItem::number() const { return m_count; }
bool ConfigCabinetItem::isConfigured() const { return m_configured; }

void ConfigCabinetItem::setConfigured(bool configured)
{
    if (configured == m_configured)
        return;
    m_configured = configured;
    judgetImgSize();
    update(QRectF(m_badge.area()));
}

void ConfigCabinetItem::judgetImgSize()
{
    m_badge.layout(cabinetWidth(), cabinetHeight(), m_count);
}

void ConfigCabinetItem::paintBadge(QPainter* painter)
{
    m_badge.paint(painter, m_count);
}

QRect ConfigCabinetItem::iconRect() const { return m_badge.iconRect(); }
bool ConfigCabinetItem::usesLargeIcon() const { return m_badge.usesLargeIcon(); }
bool ConfigCabinetItem::hasIcon() const { return !m_badge.icon().isNull(); }
QPoint ConfigCabinetItem::badgeCentre() const { return m_badge.badgeCentre(); }
int ConfigCabinetItem::badgeRadius() const { return m_badge.badgeRadius(); }
QRect ConfigCabinetItem::countRect() const { return m_badge.textRect(); }
