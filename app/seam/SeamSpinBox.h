#pragma once

#include <QColor>
#include <QDoubleSpinBox>

class QKeyEvent;

// The seam window's value box: "." as the decimal point whatever the
// locale, "---" when no value is to be shown, and the arrow keys passed to
// the seam view instead of stepping the value.
class SeamSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit SeamSpinBox(QWidget* parent = nullptr);

    void setStyleColor1(const QColor& colour);
    void setStyleColor2(const QColor& colour);
    void setStyleColor3(const QColor& colour);
    void setStyleColor4(const QColor& colour);
    void setStyleSize(int size);
    QColor styleColor1() const { return m_styleColor1; }
    QColor styleColor2() const { return m_styleColor2; }
    QColor styleColor3() const { return m_styleColor3; }
    QColor styleColor4() const { return m_styleColor4; }
    int styleSize() const { return m_styleSize; }
    bool showValue() const { return m_showValue; }
    void setShowValue(bool show) { m_showValue = show; }
    // Without a value to step from, the arrows, the wheel and Page Up/Down
    // do nothing; a typed value still goes.
    void setSteppingAllowed(bool allowed);
    bool isSteppingAllowed() const { return m_steppingAllowed; }

    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    void signal_setViewSceneFocus(QKeyEvent* event);
    // Enter on a typed value equal to the box's own: no valueChanged comes,
    // yet the operator chose it for the selected seams.
    void signal_sameValueCommitted(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    StepEnabled stepEnabled() const override;

private:
    void applyStyleSheet();

    QColor m_styleColor1 = QColor(51, 51, 51);
    QColor m_styleColor2 = QColor(51, 51, 51);
    QColor m_styleColor3 = QColor(255, 255, 255);
    QColor m_styleColor4 = QColor(112, 112, 112);
    bool m_showValue = true;
    bool m_steppingAllowed = true;
    int m_styleSize = 10;
};
