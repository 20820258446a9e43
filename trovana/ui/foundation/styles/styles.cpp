#include "trovana/ui/foundation/styles/styles.h"

#include <algorithm>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/drawing/colors.h"

namespace trovana::ui {
namespace {

TcxPaintParams ParamsOf(const TcxStyle& style) {
  const TcxStyleValues assigned = style.GetAssignedValues();
  return {.Bitmap = assigned.Contains(svBitmap) ? &style.GetBitmap() : nullptr,
          .Color = style.GetColor(),
          .Font = assigned.Contains(svFont) ? &style.GetFont() : nullptr,
          .TextColor = style.GetTextColor()};
}

void FillUnset(TcxPaintParams& params, const TcxPaintParams& from) {
  if (!params.Bitmap) params.Bitmap = from.Bitmap;
  if (!params.Font) params.Font = from.Font;
  params.Color = cxColorOr(params.Color, from.Color);
  params.TextColor = cxColorOr(params.TextColor, from.TextColor);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomStyles)
TROVANA_DEFINE_CLASS(TcxStyles)
TROVANA_DEFINE_CLASS(TcxCustomStyleSheet)

void TcxCustomStyles::Destroy() {
  for (const Item& item : std::exchange(FItems, {})) StopUsing(item.Style);
  StopUsing(std::exchange(FStyleSheet, nullptr));
  Inherited::Destroy();
}

const TcxCustomStyles::Item& TcxCustomStyles::GetItem(int position) const {
  return ItemAt(FItems, position);
}

TcxStyle* TcxCustomStyles::GetValue(int index) const {
  const auto item = std::ranges::find(FItems, index, &Item::Index);
  if (item != FItems.end()) return item->Style;
  return FStyleSheet && !IsBeingWritten() ? FStyleSheet->GetStyles().GetValue(index) : nullptr;
}

void TcxCustomStyles::SetValue(int index, TcxStyle* style) {
  const auto item = std::ranges::find(FItems, index, &Item::Index);
  TcxStyle* previous = item == FItems.end() ? nullptr : item->Style;
  if (style == previous) return;
  if (previous) FItems.erase(item);
  if (style) FItems.push_back({index, style});
  StopUsing(previous);
  Use(style);
  Announce(index);
}

void TcxCustomStyles::SetStyleSheet(TcxCustomStyleSheet* sheet) {
  if (sheet == FStyleSheet) return;
  if (sheet && !InheritsFrom(sheet->GetStylesClass())) {
    throw EInvalidOperation(L"The style sheet is meant for another kind of styles");
  }
  for (const auto* next = sheet; next; next = next->GetStyles().FStyleSheet) {
    if (&next->GetStyles() == this) throw EInvalidOperation(L"A style sheet cannot use itself");
  }
  StopUsing(std::exchange(FStyleSheet, sheet));
  Use(sheet);
  Announce(kAllIndexes);
}

void TcxCustomStyles::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TcxCustomStyles*>(source)) {
    // Styles that are copied into their own sheet would make it use itself.
    if (other->FStyleSheet != GetOwner() || !other->FStyleSheet) SetStyleSheet(other->FStyleSheet);
  }
}

bool TcxCustomStyles::IsBeingWritten() const {
  for (const TPersistent* owner = GetOwner(); owner; owner = owner->GetOwner()) {
    if (const auto* component = dynamic_cast<const TComponent*>(owner)) {
      return component->GetComponentState().Contains(csWriting);
    }
  }
  return false;
}

void TcxCustomStyles::Use(TcxStyleRepositoryItem* item) {
  if (item) item->FUsers.push_back(this);
}

void TcxCustomStyles::StopUsing(TcxStyleRepositoryItem* item) {
  if (item) RemoveItemFrom(item->FUsers, this);
}

// Gives up one use of the item.
void TcxCustomStyles::Forget(TcxStyleRepositoryItem* item) {
  if (item == FStyleSheet) return SetStyleSheet(nullptr);
  SetValue(std::ranges::find(FItems, item, &Item::Style)->Index, nullptr);
}

void TcxCustomStyles::ItemChanged(const TcxStyleRepositoryItem* item) {
  if (item == FStyleSheet) return Announce(kAllIndexes);
  const KeepAlive pin(this);
  for (const Item& used : std::vector(FItems)) {
    if (used.Style == item && !pin.IsFreed()) Announce(used.Index);
  }
}

void TcxCustomStyles::Announce(int index) {
  const Link<TcxCustomStyleSheet> sheet = dynamic_cast<TcxCustomStyleSheet*>(GetOwner());
  Changed(index);
  if (sheet) sheet->Changed();
}

TBitmap* TcxStyles::GetBitmap(int index) const {
  const TcxStyle* style = GetValue(index);
  return style ? ParamsOf(*style).Bitmap : nullptr;
}

TcxPaintParams TcxStyles::GetViewParams(int index, TObject* data, const TcxStyle* eventStyle) {
  TcxPaintParams params = eventStyle ? ParamsOf(*eventStyle) : TcxPaintParams();
  if (const TcxStyle* style = GetValue(index)) FillUnset(params, ParamsOf(*style));

  const bool needsBitmap = !params.Bitmap && HasBitmapInViewParams();
  if (needsBitmap || !params.Font || params.Color == clDefault || params.TextColor == clDefault) {
    TcxPaintParams defaults = GetDefaultViewParams(index, data);
    if (!needsBitmap) defaults.Bitmap = nullptr;
    FillUnset(params, defaults);
  }
  return params;
}

void TcxCustomStyleSheet::Create(TComponent* owner) {
  Inherited::Create(owner);
  FStyles = GetStylesClass().New(this);
}

// The users are let go first: they may look at the styles as they leave.
void TcxCustomStyleSheet::Destroy() {
  Inherited::Destroy();
  FStyles.reset();
}

void TcxCustomStyleSheet::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TcxCustomStyleSheet*>(source);
  if (!other) return Inherited::Assign(source);
  SetStyles(other->GetStyles());
}

}  // namespace trovana::ui
