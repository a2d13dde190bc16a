#pragma once

#include <QColor>
#include <QSlider>

class QKeyEvent;

// The seam window's value slider: its look comes from its colour and size
// fields, the wheel is dropped unless enabled, and every key is reported
// to the seam view; the arrow keys walk the seams there instead of moving
// the slider.
class SeamSlider : public QSlider
{
    Q_OBJECT

public:
    explicit SeamSlider(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

    void setAddPageColor(const QColor& colour);
    void setSubPageColor(const QColor& colour);
    void setHandleColor(const QColor& colour);
    void setHandleHoverColor(const QColor& colour);
    void setGrooveWidth(int width);
    void setGrooveHeight(int height);
    void setHandleWidth(int width);
    void setHandleHeight(int height);
    QColor addPageColor() const { return m_addPageColor; }
    QColor subPageColor() const { return m_subPageColor; }
    QColor handleColor() const { return m_handleColor; }
    QColor handleHoverColor() const { return m_handleHoverColor; }
    int grooveWidth() const { return m_grooveWidth; }
    int grooveHeight() const { return m_grooveHeight; }
    int handleWidth() const { return m_handleWidth; }
    int handleHeight() const { return m_handleHeight; }
    void setWheelEnabled(bool enabled) { m_wheelEnabled = enabled; }
    bool isWheelEnabled() const { return m_wheelEnabled; }
    void updateStyleSheet();

signals:
    void sliderMouseRealse();
    void signal_setViewSceneFocus(QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Qt::Orientation m_orientation;
    QColor m_addPageColor = QColor(31, 31, 31);
    QColor m_subPageColor = QColor(125, 133, 145);
    QColor m_handleColor = QColor(125, 133, 145);
    QColor m_handleHoverColor = QColor(191, 191, 191);
    int m_grooveWidth = 4;
    int m_grooveHeight = 4;
    int m_handleWidth = 14;
    int m_handleHeight = 14;
    bool m_wheelEnabled = false;
};
