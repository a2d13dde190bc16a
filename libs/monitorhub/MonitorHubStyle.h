#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace monitorhub {

// The library's one style sheet and its "class" selectors. Widgets read the
// sheet once at construction and set it again on a child whose object name
// or class they changed, so that the new selector takes effect.
class MonitorHubStyle
{
public:
    // The whole text of ":/resource/style/monitorhubstyle.css" as UTF-8;
    // empty when the resource cannot be read.
    static QString readSheet();
    // The rules of that sheet whose selectors name one of the tokens (for
    // instance ".MonitorLeftShrinkBtn"), for a widget that carries its own
    // look: Qt parses a sheet once per widget that holds it, and the whole
    // sheet costs a page of such widgets more than all else it builds.
    static QString rulesNaming(const QStringList& tokens);
    // Sets the dynamic property "class".
    static void setStyleClass(QWidget* widget, const QString& styleClass);
    static QString styleClass(const QWidget* widget);
};

} // namespace monitorhub
