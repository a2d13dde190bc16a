/*
 * Passes parent and window flags straight on to QMainWindow, with default destruction.
 */
#include "AppMainWindow.h"

namespace Kv {
namespace Utils {

AppMainWindow::AppMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
}

AppMainWindow::~AppMainWindow() = default;

} // namespace Utils
} // namespace Kv
