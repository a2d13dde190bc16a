#pragma once

#include <QString>

class QWidget;

// The library's one style sheet and its "class" selectors. Widgets read the
// sheet once at construction and set it again on a child whose object name
// or class they changed, so that the new selector takes effect.
class MonitorHubStyle
{
public:
    // The whole text of ":/resource/style/monitorhubstyle.css" as UTF-8;
    // empty when the resource cannot be read.
    static QString readSheet();
    // Sets the dynamic property "class".
    static void setStyleClass(QWidget* widget, const QString& styleClass);
    static QString styleClass(const QWidget* widget);
};
