#include "DoubleSpinBoxEx.h"

#include <QLocale>

DoubleSpinBoxEx::DoubleSpinBoxEx(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void DoubleSpinBoxEx::setShowValue(bool show)
{
    if (m_showValue == show)
        return;
    m_showValue = show;
    // Re-setting the suffix is the public way to have the shown text rebuilt.
    setSuffix(suffix());
}

bool DoubleSpinBoxEx::showValue() const
{
    return m_showValue;
}

QString DoubleSpinBoxEx::textFromValue(double value) const
{
    if (!m_showValue)
        return QStringLiteral("---");
    // The language's form, as the spin box's own check of typed text expects.
    QLocale shown = locale();
    shown.setNumberOptions(shown.numberOptions() | QLocale::OmitGroupSeparator);
    return shown.toString(value, 'f', decimals());
}

double DoubleSpinBoxEx::valueFromText(const QString& text) const
{
    if (!m_showValue)
        return 0.0;
    // The spin box hands in the whole shown text, decoration included.
    QString number = text;
    if (!prefix().isEmpty() && number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    bool ok = false;
    double value = locale().toDouble(number.trimmed(), &ok);
    if (!ok)
        value = number.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}
