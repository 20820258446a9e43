#include "trovana/platform/standard/base/sections.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TControlCollection)
TROVANA_DEFINE_CLASS(TTextItem)
TROVANA_DEFINE_CLASS(TSection)
TROVANA_DEFINE_CLASS(TSections)

void TTextItem::Publish(PropertyTable<Self>& table) {
  table.Add("Text", &Self::GetText, &Self::SetText);
  table.Add("ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex).Default(-1);
}

void TTextItem::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TTextItem*>(source);
  if (!other) return Inherited::Assign(source);
  SetText(other->FText);
  SetImageIndex(other->FImageIndex);
}

void TSection::Publish(PropertyTable<Self>& table) {
  table.Add("Alignment", &Self::GetAlignment, &Self::SetAlignment).Default(taLeftJustify);
  table.Add("Width", &Self::GetWidth, &Self::SetWidth).Default(kDefaultWidth);
}

void TSection::Assign(const TPersistent* source) {
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const TSection*>(source)) {
    SetWidth(other->FWidth);
    SetAlignment(other->FAlignment);
  }
}

TSection* TSections::Add(std::wstring_view text, int width) {
  const UpdateLock lock(*this);
  auto* section = As<TSection>(Inherited::Add());
  section->SetText(text);
  section->SetWidth(width);
  return section;
}

}  // namespace trovana
