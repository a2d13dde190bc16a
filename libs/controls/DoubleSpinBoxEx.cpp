#include "DoubleSpinBoxEx.h"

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
    return QString::number(value, 'f', decimals());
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
    const double value = number.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}
