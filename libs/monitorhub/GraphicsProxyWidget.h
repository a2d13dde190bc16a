/*
 * Repaints the given widget as a picture at every paint call, cut to the stored size. The
 * constructor keeps the widget only in m_widget and does not pass it to the base proxy. It is
 * borrowed: nothing here deletes it, and with a null one paint draws nothing.
 */
#pragma once

#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace monitorhub {

// Shows a widget in a scene as a grab of its current look, clipped to the
// proxy's own size.
template <typename T>
class GraphicsProxyWidget : public QGraphicsProxyWidget
{
public:
    enum { Type = 71092 };

    GraphicsProxyWidget(qreal width, qreal height, T* widget, QGraphicsItem* parent = nullptr)
        : QGraphicsProxyWidget(parent)
        , m_width(width)
        , m_height(height)
        , m_widget(widget)
    {
    }

    int type() const override { return Type; }
    QRectF boundingRect() const override { return QRectF(0, 0, m_width, m_height); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        Q_UNUSED(option)
        Q_UNUSED(widget)
        if (!m_widget)
            return;
        // A size of -1 by -1 asks for the whole widget, so the clip below does the cutting.
        const QPixmap picture = m_widget->grab(QRect(QPoint(0, 0), QSize(-1, -1)));
        painter->save();
        painter->setClipRect(boundingRect());
        painter->drawPixmap(QPointF(0, 0), picture);
        painter->restore();
    }

    void setSize(qreal width, qreal height)
    {
        // Must come before the new size is stored, since the scene's index still relies on the old
        // bounds.
        prepareGeometryChange();
        m_width = width;
        m_height = height;
    }
    qreal proxyWidth() const { return m_width; }
    qreal proxyHeight() const { return m_height; }
    T* proxiedWidget() const { return m_widget; }

private:
    qreal m_width = 10.0;
    qreal m_height = 10.0;
    T* m_widget = nullptr;
};

} // namespace monitorhub
