#pragma once

#include "tessmatecontrols_export.h"

#include <QDoubleSpinBox>

// Double spin box that can show "---" in place of its value.
class TESSMATECONTROLS_EXPORT DoubleSpinBoxEx : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit DoubleSpinBoxEx(QWidget* parent = nullptr);

    void setShowValue(bool show);
    bool showValue() const;

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;

private:
    bool m_showValue = true;
};
