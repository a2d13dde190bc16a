/*
 * Fills the dialog with one process-wide colour beneath the base class's own painting, and puts
 * this library's title bar in place of the base's.
 */
#include "EdgelessDialog.h"

#include "TitleBar.h"

#include <QPainter>

namespace Kv {
namespace Widgets {

QColor EdgelessDialog::m_defaultBackgroundColor(56, 58, 63);

EdgelessDialog::EdgelessDialog(QWidget* parent, Qt::WindowFlags flags)
    : TessmateSpace::EdgelessDialog(parent, flags)
{
    setObjectName(QStringLiteral("KvEdgelessDialog"));
    replaceTitleBar(new TitleBar(this));
}

EdgelessDialog::~EdgelessDialog() = default;

TitleBar* EdgelessDialog::titleBar() const
{
    return static_cast<TitleBar*>(TessmateSpace::EdgelessDialog::titleBar());
}

void EdgelessDialog::paintEvent(QPaintEvent* event)
{
    {
        // The inner scope ends this painter before the base paints, as a widget takes only one
        // active painter at a time.
        QPainter painter(this);
        painter.fillRect(rect(), m_defaultBackgroundColor);
    }
    TessmateSpace::EdgelessDialog::paintEvent(event);
}

} // namespace Widgets
} // namespace Kv
