#pragma once

#include "tessmatecontrols_export.h"

#include <QRadioButton>

// Radio button whose caption is elided to the room beside its indicator.
// setText/text hide the QRadioButton functions: call them on a RadioButtonEx.
class TESSMATECONTROLS_EXPORT RadioButtonEx : public QRadioButton
{
    Q_OBJECT
public:
    explicit RadioButtonEx(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

    // Plain accessors: they do not re-elide the shown caption.
    void setSpace(int space);
    int space() const;
    void setIndicatorWidth(int width);
    int indicatorWidth() const;

private:
    int m_indicatorWidth = 16;
    int m_space = 8;
    QString m_fullText;
};
