#include "trovana/ui/foundation/base/auto_width.h"

#include <cmath>
#include <cstdint>

namespace trovana::ui {
namespace {

using Items = std::vector<TcxAutoWidthItem*>;

// Rounding the running edges, not each share, makes the shares add up exactly.
void Share(const Items& items, int available) {
  int64_t total = 0;
  for (const TcxAutoWidthItem* item : items) total += item->Width;
  const auto edgeAt = [&](int64_t offset) {
    return total == 0 ? 0 : std::llround(static_cast<long double>(offset) * available / total);
  };
  int64_t offset = 0;
  for (TcxAutoWidthItem* item : items) {
    item->AutoWidth = static_cast<int>(edgeAt(offset + item->Width) - edgeAt(offset));
    offset += item->Width;
  }
}

}  // namespace

int TcxAutoWidthObject::GetTotalWidth() const {
  int total = 0;
  for (const TcxAutoWidthItem& item : FItems) total += item.Width;
  return total;
}

void TcxAutoWidthObject::DistributeWidths() {
  int available = FAvailableWidth;
  const auto pin = [&available](TcxAutoWidthItem& item, int width) {
    item.AutoWidth = width;
    available -= width;
  };

  Items sharing;
  for (TcxAutoWidthItem& item : FItems) {
    if (item.Fixed) {
      pin(item, item.Width);
    } else {
      sharing.push_back(&item);
    }
  }
  for (;;) {
    Share(sharing, available);
    Items remaining;
    for (TcxAutoWidthItem* item : sharing) {
      if (item->AutoWidth <= item->MinWidth) {
        pin(*item, item->MinWidth);
      } else {
        remaining.push_back(item);
      }
    }
    if (remaining.size() == sharing.size()) return;
    sharing = std::move(remaining);
  }
}

}  // namespace trovana::ui
