#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace Kv {
namespace Widgets {
class EdgelessDialog;
}
} // namespace Kv

namespace monitorhub {

// The look shared by the configuration page's dialogs: the process-wide
// background, window modality, the style hooks, the title bar's close
// button and the button row.
namespace MonitorDialogChrome {

void apply(Kv::Widgets::EdgelessDialog* dialog, const QString& title);
// The dialog's own OK ("Active") and Cancel ("NoActive") buttons, added to
// the base's button row; the base's own buttons are hidden.
void addOwnButtons(Kv::Widgets::EdgelessDialog* dialog, QPushButton*& ok, QPushButton*& cancel);
void retranslate(Kv::Widgets::EdgelessDialog* dialog, const QString& title, QPushButton* ok, QPushButton* cancel);
QLabel* splitLine(QWidget* parent, bool vertical = false);
int titleBarHeight(Kv::Widgets::EdgelessDialog* dialog);

} // namespace MonitorDialogChrome

} // namespace monitorhub
