#include "trovana/ui/foundation/styles/style.h"

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/styles/style_repository.h"
#include "trovana/ui/foundation/styles/styles.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxStyleRepositoryItem)
TROVANA_DEFINE_CLASS(TcxStyle)

void TcxStyleRepositoryItem::Destroy() {
  while (!FUsers.empty()) FUsers.back()->Forget(this);
  SetStyleRepository(nullptr);
  Inherited::Destroy();
}

void TcxStyleRepositoryItem::SetStyleRepository(TcxStyleRepository* repository) {
  if (repository == FRepository) return;
  if (FRepository) std::erase(FRepository->FItems, this);
  FRepository = repository;
  if (repository) repository->FItems.push_back(this);
}

TComponent* TcxStyleRepositoryItem::GetParentComponent() const { return FRepository; }

void TcxStyleRepositoryItem::SetParentComponent(TComponent* parent) {
  SetStyleRepository(dynamic_cast<TcxStyleRepository*>(parent));
}

void TcxStyleRepositoryItem::Changed() {
  std::vector<Link<TcxCustomStyles>> users;
  for (TcxCustomStyles* user : FUsers) {
    if (!HasItem(users, user)) users.emplace_back(user);
  }
  const KeepAlive pin(this);
  for (TcxCustomStyles* user : users) {
    if (user) user->ItemChanged(this);
  }
}

void TcxStyle::Publish(PropertyTable<Self>& table) {
  table.Add("AssignedValues", &Self::GetAssignedValues, &Self::SetAssignedValues)
      .Default(TcxStyleValues());
  table.Add("Bitmap", &Self::GetBitmap, &Self::SetBitmap).Stored(&Self::IsAssigned<svBitmap>);
  table.Add("Color", &Self::GetColor, &Self::SetColor).Default(clDefault);
  table.Add("Font", &Self::GetFont, &Self::SetFont).Stored(&Self::IsAssigned<svFont>);
  table.Add("TextColor", &Self::GetTextColor, &Self::SetTextColor).Default(clDefault);
}

void TcxStyle::Create(TComponent* owner) {
  Inherited::Create(owner);
  FBitmap = New<TBitmap>();
  FBitmap->OnChange = [this](TObject*) {
    if (!FSettingValues) Changed();
  };
  FFont = New<TFont>();
  FFont->OnChange = [this](TObject*) {
    if (FSettingValues) return;
    FFontAssigned = true;
    Changed();
  };
}

void TcxStyle::SetBitmap(const TBitmap* value) { FBitmap->Assign(value); }

void TcxStyle::SetColor(TColor value) {
  if (std::exchange(FColor, value) != value) Changed();
}

void TcxStyle::SetFont(const TFont& value) { SetValues(FBitmap.get(), FColor, &value, FTextColor); }

void TcxStyle::SetTextColor(TColor value) {
  if (std::exchange(FTextColor, value) != value) Changed();
}

TcxStyleValues TcxStyle::GetAssignedValues() const {
  TcxStyleValues values;
  values.Put(svBitmap, !FBitmap->IsEmpty());
  values.Put(svColor, FColor != clDefault);
  values.Put(svFont, FFontAssigned);
  values.Put(svTextColor, FTextColor != clDefault);
  return values;
}

void TcxStyle::SetAssignedValues(TcxStyleValues value) {
  if (value == GetAssignedValues()) return;
  SetValues(value.Contains(svBitmap) ? FBitmap.get() : nullptr,
            value.Contains(svColor) ? FColor : clDefault,
            value.Contains(svFont) ? FFont.get() : nullptr,
            value.Contains(svTextColor) ? FTextColor : clDefault);
}

void TcxStyle::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TcxStyle*>(source);
  if (!other) return Inherited::Assign(source);
  SetValues(other->FBitmap.get(), other->FColor,
            other->FFontAssigned ? other->FFont.get() : nullptr, other->FTextColor);
}

void TcxStyle::SetValues(const TBitmap* bitmap, TColor color, const TFont* font, TColor textColor) {
  {
    const ScopedValue quiet(FSettingValues, true);
    if (bitmap != FBitmap.get()) FBitmap->Assign(bitmap);
    FFont->Assign(font ? font : New<TFont>().get());
  }
  FFontAssigned = font != nullptr;
  FColor = color;
  FTextColor = textColor;
  Changed();
}

}  // namespace trovana::ui
