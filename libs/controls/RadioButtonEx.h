#pragma once

#include "IndicatorCaption.h"
#include "tessmatecontrols_export.h"

#include <QRadioButton>

// Radio button whose caption is elided to the room beside its indicator, at
// every size it takes; its size hint is that of the whole caption.
// setText/text hide the QRadioButton functions: call them on a RadioButtonEx.
class TESSMATECONTROLS_EXPORT RadioButtonEx
    : public IndicatorCaption<QRadioButton, QStyle::CT_RadioButton, QSizePolicy::RadioButton>
{
    Q_OBJECT
public:
    explicit RadioButtonEx(QWidget* parent = nullptr);

    // Plain accessors: they do not re-elide the shown caption.
    void setSpace(int space);
    int space() const;
    void setIndicatorWidth(int width);
    int indicatorWidth() const;

protected:
    // Where the indicator takes the whole width, the caption has all of it.
    int captionRoom() const override;
};
