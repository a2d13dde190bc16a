#pragma once

#include <QFrame>
#include <QString>

class MultiSlider;
class QLabel;
class QSlider;
class SliderEx;

namespace monitorhub {

// The three value labels at the right end of a configuration row; the owner
// writes the values with their units.
class MultiLabelCombination : public QFrame
{
    Q_OBJECT
public:
    explicit MultiLabelCombination(QWidget* parent = nullptr);

    void setFirstLabelVisible(bool visible);
    void setSecondLabelVisible(bool visible);
    void setThirdLabelVisible(bool visible);
    void setFirstLabelText(const QString& text);
    void setSecondLabelText(const QString& text);
    void setThirdLabelText(const QString& text);
    QString firstLabelText() const;
    QString secondLabelText() const;
    QString thirdLabelText() const;
    void setLabelsDisabled(bool disabled);

private:
    QLabel* m_first = nullptr;
    QLabel* m_second = nullptr;
    QLabel* m_third = nullptr;
};

// The value control of one configuration row: a single-value slider, a
// three-handle slider or the fixed "system default" text, and the label
// group. It stores nothing; it forwards every slider change.
class MonitorContentDataItemWidget : public QFrame
{
    Q_OBJECT
public:
    explicit MonitorContentDataItemWidget(QWidget* parent = nullptr);

    QLabel* defaultConfigLabel() const { return m_defaultLabel; }
    MultiSlider* multiSlider() const { return m_multiSlider; }
    QSlider* valueSlider() const;
    MultiLabelCombination* labelCombination() const { return m_labels; }

    void setMultiSliderMode(bool on);
    void setDefaultConfigMode(bool on);
    void setSlidersDisabled(bool disabled);
    void updateLanguage();

signals:
    void signal_monitorValueChange(int value);
    void signal_minValueChanged(float value);
    void signal_maxValueChanged(float value);
    void signal_curValueChanged(float value);

public slots:
    void slot_valueChanged(int value);
    void slot_minValueChanged(float value);
    void slot_maxValueChanged(float value);
    void slot_curValueChanged(float value);

private:
    QLabel* m_defaultLabel = nullptr;
    MultiSlider* m_multiSlider = nullptr;
    SliderEx* m_valueSlider = nullptr;
    MultiLabelCombination* m_labels = nullptr;
};

} // namespace monitorhub
