#include "SpinBoxEx.h"
#include "ControlsLog.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

SpinBoxEx::SpinBoxEx(QWidget* parent)
    : QSpinBox(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void SpinBoxEx::setShowValue(bool show)
{
    if (m_showValue == show)
        return;
    m_showValue = show;
    // Re-setting the suffix is the public way to have the shown text rebuilt,
    // so "---" shows at once and not only at the next change of the value.
    setSuffix(suffix());
}

bool SpinBoxEx::showValue() const
{
    return m_showValue;
}

void SpinBoxEx::setFocusOutEvent(bool handle)
{
    m_focusOut = handle;
}

bool SpinBoxEx::focusOutEvent() const
{
    return m_focusOut;
}

QString SpinBoxEx::textFromValue(int value) const
{
    return m_showValue ? QString::number(value) : QStringLiteral("---");
}

int SpinBoxEx::valueFromText(const QString& text) const
{
    qCDebug(lcControls).noquote() << QStringLiteral("text=") + text;
    if (!m_showValue)
        return 0;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

void SpinBoxEx::keyPressEvent(QKeyEvent* event)
{
    QSpinBox::keyPressEvent(event);
}

void SpinBoxEx::keyReleaseEvent(QKeyEvent* event)
{
    QSpinBox::keyReleaseEvent(event);
}

void SpinBoxEx::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    m_valueAtPress = value();
    QSpinBox::mousePressEvent(event);
}

void SpinBoxEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressed) {
        m_pressed = false;
        const int current = value();
        int direction = current > m_valueAtPress ? 1 : -1;
        // An angle box wrapping past 359 or below 0 still moved one step that way.
        if (m_valueAtPress == 359 && current == 0)
            direction = 1;
        else if (m_valueAtPress == 0 && current == 359)
            direction = -1;
        emit signal_valueChanged(direction);
    }
    QSpinBox::mouseReleaseEvent(event);
}

void SpinBoxEx::focusOutEvent(QFocusEvent* event)
{
    if (m_focusOut) {
        QSpinBox::focusOutEvent(event);
        return;
    }
    setFocusPolicy(Qt::NoFocus);
}
