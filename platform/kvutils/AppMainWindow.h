#pragma once

#include "kvutils_export.h"

#include <QMainWindow>

namespace Kv {
namespace Utils {

// The main-window base of the applications' top windows. On this platform
// window events and native messages reach a subclass through the toolkit's
// own event handlers (QWidget::nativeEvent among them) unchanged, so the
// base adds no handling of its own; it is the common root that the
// frameless window builds on.
class KVUTILS_EXPORT AppMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit AppMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~AppMainWindow() override;
};

} // namespace Utils
} // namespace Kv
