#include "TitleBar.h"

namespace Kv {
namespace Widgets {

TitleBar::TitleBar(QWidget* parent)
    : TessmateSpace::TitleBar(parent)
{
}

TitleBar::~TitleBar() = default;

} // namespace Widgets
} // namespace Kv
