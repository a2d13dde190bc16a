#pragma once

#include <QColor>
#include <QProgressBar>

// The coloured load bar of the main program: a text-less progress bar
// painted by a style sheet built from its bar and background colours.
class ProgressBarEx : public QProgressBar
{
    Q_OBJECT

public:
    explicit ProgressBarEx(QWidget* parent = nullptr);

    void setLoadValue(int value);
    void setBarColor(const QColor& colour);
    void setBackgroundColor(const QColor& colour);
    QColor barColor() const { return m_barColor; }
    QColor backgroundColor() const { return m_backgroundColor; }

    // "#rrggbb", lower case.
    static QString colorName(const QColor& colour);
    // The sheet for a bar of colour bar on background.
    static QString styleFor(const QColor& background, const QColor& bar);

private:
    void updateStyle();

    QColor m_barColor;
    QColor m_backgroundColor;
};
