#include "MonitorHubStyle.h"

#include <QFile>
#include <QVariant>
#include <QWidget>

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

void MonitorHubStyle::setStyleClass(QWidget* widget, const QString& styleClass)
{
    widget->setProperty("class", styleClass);
}

QString MonitorHubStyle::styleClass(const QWidget* widget)
{
    return widget->property("class").toString();
}
