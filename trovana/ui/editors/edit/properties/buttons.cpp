#include "trovana/ui/editors/edit/properties/buttons.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/base/text.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxEditButton)

void TcxEditButton::Publish(PropertyTable<Self>& table) {
  table.Add("Caption", &Self::GetCaption, &Self::SetCaption);
  table.Add("ContentAlignment", &Self::GetContentAlignment, &Self::SetContentAlignment)
      .Default(taCenter);
  table.Add("Default", &Self::GetDefault, &Self::SetDefault).Default(false);
  table.Add("Enabled", &Self::GetEnabled, &Self::SetEnabled).Default(true);
  table.Add("Glyph", &Self::GetGlyph, &Self::SetGlyph);
  table.Add("Hint", &Self::GetHint, &Self::SetHint);
  table.Add("Kind", &Self::GetKind, &Self::SetKind).Default(bkDown);
  table.Add("LeftAlignment", &Self::GetLeftAlignment, &Self::SetLeftAlignment).Default(false);
  table.Add("Stretchable", &Self::GetStretchable, &Self::SetStretchable).Default(true);
  table.Add("Tag", &Self::GetTag, &Self::SetTag).Default(0);
  table.Add("Visible", &Self::GetVisible, &Self::SetVisible).Default(true);
  table.Add("Width", &Self::GetWidth, &Self::SetWidth).Default(0);
}

void TcxEditButton::SetCaption(std::wstring_view value) {
  FVisibleCaption = cxStripHotkeyPrefixes(value, true);
  Change(FCaption, value);
}

void TcxEditButton::SetDefault(bool value) {
  if (value == FDefault) return;
  if (auto* buttons = dynamic_cast<TcxEditButtons*>(GetCollection())) {
    for (int index = 0; index < buttons->GetCount(); ++index)
      buttons->GetItem(index)->FDefault = false;
  }
  FDefault = value;
  Changed(true);
}

TBitmap* TcxEditButton::GetGlyph() const {
  if (!FGlyph) {
    FGlyph = New<TBitmap>();
    FGlyph->OnChange = {this, &Self::GlyphChanged};
  }
  return FGlyph.get();
}

void TcxEditButton::SetGlyph(const TBitmap* value) {
  if (value) return GetGlyph()->Assign(value);
  FGlyph.reset();
  Changed(false);
}

void TcxEditButton::SetWidth(int value) {
  if (value >= 0) Change(FWidth, value);
}

void TcxEditButton::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TcxEditButton*>(source);
  if (!other) return Inherited::Assign(source);
  std::optional<UpdateLock<TCollection>> lock;
  if (GetCollection()) lock.emplace(*GetCollection());
  SetCaption(other->FCaption);
  SetContentAlignment(other->FContentAlignment);
  SetDefault(other->FDefault);
  SetEnabled(other->FEnabled);
  SetGlyph(other->FindGlyph());
  SetHint(other->FHint);
  SetKind(other->FKind);
  SetLeftAlignment(other->FLeftAlignment);
  SetStretchable(other->FStretchable);
  SetTag(other->FTag);
  SetTextColor(other->FTextColor);
  SetVisible(other->FVisible);
  SetWidth(other->FWidth);
}

TROVANA_DEFINE_CLASS(TcxEditButtons)

void TcxEditButtons::Create(TPersistent* owner, ClassRef<TcxEditButton> buttonClass) {
  Inherited::Create(owner, buttonClass);
}

void TcxEditButtons::Destroy() {
  OnChange = nullptr;
  Inherited::Destroy();
}

int TcxEditButtons::VisibleCount() const {
  int count = 0;
  for (int index = 0; index < GetCount(); ++index) count += GetItem(index)->GetVisible();
  return count;
}

}  // namespace trovana::ui
