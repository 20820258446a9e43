#include "trovana/ui/editors-extra/lists/integral_height.h"

#include <algorithm>

namespace trovana::ui {
namespace {

// The room that the list keeps beside a scrolled line.
constexpr int kScrollWidthMargin = 4;

}  // namespace

int CalculateIntegralHeight(int proposal, const TcxIntegralHeightParams& params) {
  const int required = params.ScrollWidth > 0 ? params.ScrollWidth + kScrollWidthMargin : 0;
  const int client = params.Width - params.Borders.Left - params.Borders.Right;
  const auto scrollBarsFor = [&](int lastLine) {
    const bool vertical = lastLine + 1 < params.LineCount;
    const int available = client - (vertical ? params.ScrollBars.cx : 0);
    return available < required ? params.ScrollBars.cy : 0;
  };
  int lines = params.Borders.Top + params.Borders.Bottom;
  int previous = 0;
  for (int line = 0;; ++line) {
    lines += std::max(params.LineHeight(line), 1);
    const int candidate = lines + scrollBarsFor(line);
    if (proposal == candidate) return candidate;
    if (proposal < candidate) return line > 0 ? previous : candidate;
    previous = candidate;
  }
}

}  // namespace trovana::ui
