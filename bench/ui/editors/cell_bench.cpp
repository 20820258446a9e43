#include "bench/bench.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/text/text_view_data.h"

namespace trovana::ui {
namespace {

// As in a grid, one view data serves all the cells of a column.
TROVANA_BENCHMARK(TextCell) {
  constexpr int kCells = 5'000;
  constexpr TRect kCell(0, 0, 160, 18);
  std::vector<Variant> values;
  for (int index = 0; index < kCells; ++index) values.emplace_back(L"Customer " + IntToStr(index));

  const auto bitmap = New<TBitmap>(kCell.Width(), kCell.Height(), pf32bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  const auto style = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  const auto properties = New<TcxTextEditProperties>(nullptr);
  const auto viewData = properties->CreateViewData(style.get(), true);
  const auto viewInfo = New<TcxCustomTextEditViewInfo>();

  const auto paintCells = [&] {
    for (const Variant& value : values) {
      viewData->EditValueToDrawValue(canvas, value, *viewInfo);
      viewData->CalculateAtRest(canvas, kCell, *viewInfo);
      viewInfo->Paint(canvas);
    }
  };
  const auto paintPlainly = [&] {
    canvas.SetFont(style->GetDisplayFont());
    const HDC dc = canvas.GetHandle();
    const int mode = ::SetBkMode(dc, TRANSPARENT);
    for (const Variant& value : values) {
      const std::wstring_view text = *value.TextView();
      TRect rect = kCell;
      ::FillRect(dc, rect.Native(), ::GetSysColorBrush(COLOR_WINDOW));
      ::DrawTextW(dc, text.data(), CountOf(text), rect.Native(), DT_SINGLELINE | DT_NOPREFIX);
    }
    ::SetBkMode(dc, mode);
  };
  bench::Compare("editors.cell", 2, {paintCells}, {paintPlainly});
}

}  // namespace
}  // namespace trovana::ui
