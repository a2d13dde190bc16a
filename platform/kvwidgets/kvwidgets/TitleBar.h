#pragma once

#include "kvwidgets_export.h"

#include "../../edgelessdialog/TitleBar.h"

namespace Kv {
namespace Widgets {

// The title strip of the frameless window and dialog: the strip of the main
// program's dialogs (an icon button 0, the title, buttons 1 minimise,
// 2 maximise, 3 restore and 4 close addressed by number, dragging the
// window). Which buttons show is the window's choice.
class KVWIDGETS_EXPORT TitleBar : public TessmateSpace::TitleBar
{
    Q_OBJECT

public:
    explicit TitleBar(QWidget* parent = nullptr);
    ~TitleBar() override;
};

} // namespace Widgets
} // namespace Kv
