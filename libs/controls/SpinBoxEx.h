#ifndef SPINBOXEX_H
#define SPINBOXEX_H

#include <QSpinBox>

#include "tessmatecontrols_export.h"

// Integer spin box that can hide its value behind "---" and reports the
// direction of a mouse step, counting the 359/0 wrap of angle boxes as a step.
class TESSMATECONTROLS_EXPORT SpinBoxEx : public QSpinBox
{
    Q_OBJECT
public:
    explicit SpinBoxEx(QWidget* parent = nullptr);

    void setShowValue(bool show);
    bool showValue() const;
    void setFocusOutEvent(bool handle);
    bool focusOutEvent() const;

    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;

signals:
    void signal_valueChanged(int direction);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_showValue = true;
    bool m_pressed = false;
    int m_valueAtPress = 0;
    bool m_focusOut = true;
};

#endif // SPINBOXEX_H
