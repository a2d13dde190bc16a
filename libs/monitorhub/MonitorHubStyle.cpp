#include "MonitorHubStyle.h"

#include <QFile>
#include <QHash>
#include <QVariant>
#include <QWidget>

namespace monitorhub {

QString MonitorHubStyle::readSheet()
{
    // The sheet is compiled in and never changes: read and decoded once, then
    // shared by every widget that asks (a page makes dozens).
    static const QString sheet = [] {
        QFile file(QStringLiteral(":/resource/style/monitorhubstyle.css"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString();
        return QString::fromUtf8(file.readAll());
    }();
    return sheet;
}

QString MonitorHubStyle::rulesNaming(const QStringList& tokens)
{
    static QHash<QString, QString> made;
    const QString key = tokens.join(QLatin1Char('\n'));
    const auto found = made.constFind(key);
    if (found != made.constEnd())
        return found.value();
    // The sheet holds no nested blocks: a rule runs from the end of the last
    // one to its closing brace, comments included.
    const QString sheet = readSheet();
    QString rules;
    int start = 0;
    while (start < sheet.size()) {
        const int open = sheet.indexOf(QLatin1Char('{'), start);
        const int close = open < 0 ? -1 : sheet.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            break;
        QString selectors = sheet.mid(start, open - start);
        // Comments before the selector are not part of it.
        const int commentEnd = selectors.lastIndexOf(QLatin1String("*/"));
        if (commentEnd >= 0)
            selectors = selectors.mid(commentEnd + 2);
        for (const QString& token : tokens) {
            if (selectors.contains(token)) {
                rules += selectors.trimmed() + QLatin1Char(' ') + sheet.mid(open, close - open + 1) + QLatin1Char('\n');
                break;
            }
        }
        start = close + 1;
    }
    made.insert(key, rules);
    return rules;
}

void MonitorHubStyle::setStyleClass(QWidget* widget, const QString& styleClass)
{
    widget->setProperty("class", styleClass);
}

QString MonitorHubStyle::styleClass(const QWidget* widget)
{
    return widget->property("class").toString();
}

} // namespace monitorhub
