/*
 * Draws a slider from a style sheet assembled out of its colour and size fields, and redirects
 * part of its input. Each setter stores one field and rebuilds the entire sheet. The object is its
 * own event filter, which lets it swallow wheel events before QSlider handles them. Mouse releases
 * and key presses are announced by signal first and then go to the base class, except for the
 * arrow keys, which stop here.
 */
#include "SeamSlider.h"

#include <QKeyEvent>
#include <QVariant>

namespace {

// QVariant turns an opaque QColor into its hex name, which style sheets accept: QColor(125, 133,
// 145) becomes "#7d8591".
QString colourText(const QColor& colour)
{
    return QVariant(colour).toString();
}

} // namespace

SeamSlider::SeamSlider(QWidget* parent, Qt::Orientation orientation)
    : QSlider(orientation, parent)
    , m_orientation(orientation)
{
    updateStyleSheet();
    // Filtering itself makes eventFilter() run ahead of the widget's own handling; without this
    // line the wheel would move the slider even when m_wheelEnabled is false.
    installEventFilter(this);
}

void SeamSlider::setAddPageColor(const QColor& colour) { m_addPageColor = colour; updateStyleSheet(); }
void SeamSlider::setSubPageColor(const QColor& colour) { m_subPageColor = colour; updateStyleSheet(); }
void SeamSlider::setHandleColor(const QColor& colour) { m_handleColor = colour; updateStyleSheet(); }
void SeamSlider::setHandleHoverColor(const QColor& colour) { m_handleHoverColor = colour; updateStyleSheet(); }
// Groove width enters the sheet of a vertical slider and groove height that of a horizontal one;
// otherwise the number is just stored.
void SeamSlider::setGrooveWidth(int width) { m_grooveWidth = width; updateStyleSheet(); }
void SeamSlider::setGrooveHeight(int height) { m_grooveHeight = height; updateStyleSheet(); }
void SeamSlider::setHandleWidth(int width) { m_handleWidth = width; updateStyleSheet(); }
void SeamSlider::setHandleHeight(int height) { m_handleHeight = height; updateStyleSheet(); }

// Replaces the widget's whole sheet, so a style set from outside is lost at the next setter call.
// The branch follows m_orientation, which is set at construction.
void SeamSlider::updateStyleSheet()
{
    const QString a = colourText(m_addPageColor);
    const QString s = colourText(m_subPageColor);
    const QString h = colourText(m_handleColor);
    const QString v = colourText(m_handleHoverColor);
    const QString w = QString::number(m_handleWidth);
    const QString ht = QString::number(m_handleHeight);
    QString sheet;
    if (m_orientation == Qt::Horizontal) {
        const QString gh = QString::number(m_grooveHeight);
        // Hover and pressed rules are equally specific, so the later one wins and a held handle
        // shows the pressed colour. Each handle state repeats width and height to keep the size
        // constant. The fixed 7px radius makes the default 14 by 14 handle round (14 / 2 = 7).
        sheet = QStringLiteral("QSlider::add-page:Horizontal{background-color:") + a + QStringLiteral(";border:1px solid ")
            + a + QStringLiteral(";height:4px;border-radius:2px;}QSlider::sub-page:Horizontal{background-color:") + s
            + QStringLiteral(";border:1px solid ") + s
            + QStringLiteral(";height:4px;border-radius:2px;}QSlider::groove:Horizontal{border:1px solid ") + s
            + QStringLiteral(";height:") + gh
            + QStringLiteral("px;border-radius: 2px;}QSlider::handle:Horizontal{border:1px;background:") + h
            + QStringLiteral(";width:") + w + QStringLiteral("px;height:") + ht
            + QStringLiteral("px;margin:-5 -1px;border-radius:7px;}QSlider::handle:Horizontal:hover{border:1px;background:")
            + v + QStringLiteral(";width:") + w + QStringLiteral("px;height:") + ht
            + QStringLiteral("px;margin:-5 -1px;border-radius:7px;}QSlider::handle:Horizontal:pressed{border:1px;"
                             "background:rgb(84,98,120);width:")
            + w + QStringLiteral("px;height:") + ht
            + QStringLiteral("px;margin:-5 -1px;border-radius:7px;}QSlider::disabled{background-color: rgb(56,58,63);"
                             "border-color: rgb(56,58,63);border-style: solid;}QSlider::add-page:Horizontal:disabled{"
                             "background-color:rgb(31,31,31);height:4px;border-radius: 2px;}QSlider::sub-page:"
                             "Horizontal:disabled{background-color:rgb(76,76,76);height:4px;border-radius: 2px;}"
                             "QSlider::handle:Horizontal:disabled{border:1px;background:rgb(63,63,63);width:")
            + w + QStringLiteral("px;height:") + ht + QStringLiteral("px;margin:-5 -1px;border-radius:7px;}");
    } else {
        const QString gw = QString::number(m_grooveWidth);
        sheet = QStringLiteral("QSlider::add-page:vertical{background-color:") + a + QStringLiteral(";border:1px solid ")
            + a + QStringLiteral(";width:4px;border-radius:2px;}QSlider::sub-page:vertical{background-color:") + s
            + QStringLiteral(";border:1px solid ") + s
            + QStringLiteral(";width:4px;border-radius:2px;}QSlider::groove:vertical{border:1px solid ") + s
            + QStringLiteral(";width:") + gw
            + QStringLiteral("px;border-radius: 2px;}QSlider::handle:vertical{border:1px;background:") + h
            + QStringLiteral(";width:") + w + QStringLiteral("px;height:") + ht
            + QStringLiteral("px;margin:0 -1px;border-radius:7px;}QSlider::handle:vertical:hover{border:1px;background:")
            + v + QStringLiteral(";width:") + w + QStringLiteral("px;height:") + ht
            + QStringLiteral("px;margin:0 -1px;border-radius:7px;}QSlider::handle:vertical:pressed{border:1px;"
                             "background:rgb(84,98,120);width:")
            + w + QStringLiteral("px;height:") + ht
            + QStringLiteral("px;margin:0 -1px;border-radius:7px;}QSlider::disabled{background-color: rgb(56,58,63);"
                             "border-color: rgb(56,58,63);border-style: solid;}QSlider::add-page:vertical:disabled{"
                             "background-color:rgb(31,31,31);height:4px;border-radius: 2px;}QSlider::sub-page:"
                             "vertical:disabled{background-color:rgb(76,76,76);height:4px;border-radius: 2px;}"
                             "QSlider::handle:vertical:disabled{border:1px;background:rgb(63,63,63);width:")
            + w + QStringLiteral("px;height:") + ht + QStringLiteral("px;margin:0 -1px;border-radius:7px;}");
    }
    setStyleSheet(sheet);
}

bool SeamSlider::eventFilter(QObject* watched, QEvent* event)
{
    // True tells Qt the event is dealt with, so a disabled wheel does not reach QSlider; with the
    // wheel enabled, false lets it through.
    if (event->type() == QEvent::Wheel)
        return !m_wheelEnabled;
    return QObject::eventFilter(watched, event);
}

void SeamSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Sent before the base class ends the drag, so a directly connected slot still sees
    // isSliderDown() as true after a handle drag.
    emit sliderMouseRealse();
    QSlider::mouseReleaseEvent(event);
}

void SeamSlider::keyPressEvent(QKeyEvent* event)
{
    // The receiver gets the live event pointer, valid just during this call, so the connection
    // must be direct and the pointer must not be kept.
    emit signal_setViewSceneFocus(event);
    const int key = event->key();
    // Left, Up, Right and Down are consecutive codes in Qt, so this range covers exactly the four
    // arrows.
    if (key >= Qt::Key_Left && key <= Qt::Key_Down)
        return;
    QAbstractSlider::keyPressEvent(event);
}
