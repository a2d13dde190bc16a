#ifndef CHECKBOXEX_H
#define CHECKBOXEX_H

#include <QCheckBox>
#include <QVariant>

#include "IndicatorCaption.h"
#include "tessmatecontrols_export.h"

// Check box whose caption is elided to the room beside its indicator at every
// width and font it takes, with the full caption as tool tip; its size hint
// is that of the whole caption. Carries a user value and a flag for its owner.
class TESSMATECONTROLS_EXPORT CheckBoxEx
    : public IndicatorCaption<QCheckBox, QStyle::CT_CheckBox, QSizePolicy::CheckBox>
{
    Q_OBJECT
public:
    explicit CheckBoxEx(QWidget* parent = nullptr);

    void setData(QVariant data);
    QVariant data() const;
    void setLastIsSelectd(bool selected);
    bool isLastSelectd() const;
    void setSpace(int space);
    int getSpace() const;

private:
    QVariant m_data;
    bool m_lastSelected = false;
};

#endif // CHECKBOXEX_H
