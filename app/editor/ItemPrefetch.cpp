#include "ItemPrefetch.h"

namespace {

// Reaches the toolkit's protected data pointer of any item through a
// pointer to the member, which a class of its own may form.
struct DataOf : QGraphicsItem
{
    static const void* of(const QGraphicsItem* item) { return (item->*(&DataOf::d_ptr)).data(); }
};

} // namespace

void ItemPrefetch::data(const QGraphicsItem* item) noexcept
{
    // The toolkit's item data spans about six lines; its flags are last.
    if (item)
        lines(DataOf::of(item), 6);
}
