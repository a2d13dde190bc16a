/*
 * Formats and reads numbers through the default locale, which is looked up on each call, so a
 * language change applies to the next number formatted.
 */
#include "ShownNumbers.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

namespace {

QLocale shownLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString ShownNumbers::text(double value)
{
    return shownLocale().toString(value, 'g', 6);
}

QString ShownNumbers::fixed(double value, int decimals)
{
    return shownLocale().toString(value, 'f', decimals);
}

QString ShownNumbers::cForm(const QString& typed)
{
    // Only the decimal point is converted; group separators within the text stay.
    QString text = typed.trimmed();
    const QChar point = QLocale().decimalPoint();
    if (point != QLatin1Char('.'))
        text.replace(point, QLatin1Char('.'));
    return text;
}

void ShownNumbers::setLanguageLocale(const QLocale& locale)
{
    QLocale::setDefault(locale);
    // Unset, a window's locale is the default again, and its children follow.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A window given its own locale explicitly keeps it.
        if (!window->testAttribute(Qt::WA_SetLocale))
            window->unsetLocale();
    }
}
