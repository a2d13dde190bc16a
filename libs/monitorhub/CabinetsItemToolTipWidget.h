#pragma once

#include <QFrame>

class QLabel;
class QHBoxLayout;

namespace monitorhub {

// The panel over a cabinet of a monitoring canvas: one titled line per
// monitored item that has something to say, a separator and the hint to
// double-click. An empty line is hidden and the panel shrinks to the lines
// that remain; it sizes itself from the measured texts.
class CabinetsItemToolTipWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CabinetsItemToolTipWidget(QWidget* parent);
    ~CabinetsItemToolTipWidget() override;

    void setConnectText(QString text);
    void setTemperatureText(QString text);
    void setHumidityText(QString text);
    void setVoltageText(QString text);
    void setFanText(QString text);
    void setPowerText(QString text);
    void setDoorText(QString text);
    void setSmokeText(QString text);
    void setCableText(QString text);
    void setLineVisible(bool visible);
    void setTipVisible(bool visible);
    // Starts a fill: the callers set the count to 10 first.
    void setRowCount(int count)
    {
        m_rowCount = count;
        m_fillWidth = 0;
    }
    int getRowCount() const { return m_rowCount; }
    int calcTipWidth();
    void updateLanguage();

    enum Line { Connect, Temperature, Humidity, Voltage, Fan, Power, Door, Smoke, Cable, LineCount };
    QLabel* titleLabel(Line line) const { return m_titles[line]; }
    QLabel* valueLabel(Line line) const { return m_values[line]; }
    QLabel* hintLabel() const { return m_hint; }
    QLabel* separatorLabel() const { return m_separator; }
    int panelWidth() const { return m_panelWidth; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setLineText(Line line, const QString& text);
    int measure(const QString& text) const;
    QString titleText(Line line) const;

    QLabel* m_titles[LineCount] = {};
    QLabel* m_values[LineCount] = {};
    QLabel* m_separator = nullptr;
    QLabel* m_hint = nullptr;
    int m_spacing = 8;
    int m_lineHeight = 15;
    int m_rowCount = 10;
    int m_panelWidth = 110;
    int m_hintWidth = 110;
    // The widest line of the current fill.
    int m_fillWidth = 0;
};

} // namespace monitorhub
