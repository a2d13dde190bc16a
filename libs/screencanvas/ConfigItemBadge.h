#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

// The icon, the count badge and the count of a configuration cabinet (fans,
// power supplies, monitor cards), laid out for the cabinet's size. One layout
// for the three kinds; only the icons differ.
class ConfigItemBadge
{
public:
    ConfigItemBadge(const QString& largeIcon, const QString& smallIcon);

    void layout(int width, int height, int count);
    // Lays out the count's text only; the icon and badge stay where the last
    // layout put them. True when the layout was made for this size.
    bool relayoutCount(int width, int height, int count);
    // Everything paint() may touch.
    QRect area() const;
    void paint(QPainter* painter, int count) const;

    QImage icon() const { return m_icon; }
    QRect iconRect() const { return m_iconRect; }
    QPoint badgeCentre() const { return m_centre; }
    int badgeRadius() const { return m_radiusX; }
    QRect textRect() const { return m_textRect; }
    bool usesLargeIcon() const { return !m_icon.isNull() && m_iconPath == m_largeIcon; }

private:
    QString m_largeIcon;
    QString m_smallIcon;
    QString m_iconPath;
    QImage m_icon;
    QRect m_iconRect;
    QPoint m_centre;
    int m_radiusX = 0;
    int m_radiusY = 0;
    QRect m_textRect;
    int m_width = -1;
    int m_height = -1;
};
