#pragma once

#include "kvwidgets_export.h"

#include "../../edgelessdialog/EdgelessDialog.h"

#include <QColor>

namespace Kv {
namespace Widgets {

class TitleBar;

// The frameless dialog of the monitoring dialogs: the main program's
// frameless dialog (content set through setLayout between the title bar and
// the OK/Cancel row, OK accepts, Cancel and title button 4 reject) with a
// title bar of this library and one background colour for every dialog of
// the process.
class KVWIDGETS_EXPORT EdgelessDialog : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit EdgelessDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~EdgelessDialog() override;

    TitleBar* titleBar() const;

    // The fill of every such dialog, read when a dialog paints; rgb(56,58,63)
    // until a dialog sets another.
    static QColor m_defaultBackgroundColor;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Widgets
} // namespace Kv
