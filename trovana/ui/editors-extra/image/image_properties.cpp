#include "trovana/ui/editors-extra/image/image_properties.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/editors-extra/image/image.h"
#include "trovana/ui/editors-extra/image/image_view.h"
#include "trovana/ui/editors-extra/image/picture_value.h"
#include "trovana/ui/editors/edit/edit_locks.h"

namespace trovana::ui {
namespace {

Owned<TImageList> gMenuImages;

}  // namespace

TCustomImageList* GetImageMenuImages() { return gMenuImages.get(); }

void StartImageMenuImages(Startup& startup) {
  constexpr const wchar_t* kGlyphs[] = {L"CXMENUIMAGE_CUT",   L"CXMENUIMAGE_COPY",
                                        L"CXMENUIMAGE_PASTE", L"CXMENUIMAGE_DELETE",
                                        L"CXMENUIMAGE_LOAD",  L"CXMENUIMAGE_SAVE"};
  const HINSTANCE module = ::GetModuleHandleW(nullptr);
  const auto glyph = New<TBitmap>();
  glyph->LoadFromResourceName(module, kGlyphs[0]);
  gMenuImages = New<TImageList>(nullptr);
  gMenuImages->SetSize(glyph->GetWidth(), glyph->GetHeight());
  for (const wchar_t* name : kGlyphs) {
    glyph->LoadFromResourceName(module, name);
    // Each glyph is masked by the colour of its bottom-left pixel.
    gMenuImages->AddMasked(glyph.get(), glyph->GetCanvas().GetPixel(0, glyph->GetHeight() - 1));
  }
  startup.OnShutdown([] { gMenuImages.reset(); });
}

// TcxPopupMenuLayout

TROVANA_DEFINE_CLASS(TcxPopupMenuLayout)

void TcxPopupMenuLayout::Publish(PropertyTable<Self>& table) {
  table.Add("MenuItems", &Self::GetMenuItems, &Self::SetMenuItems).Default(kDefaultMenuItems);
  table.Add("CustomMenuItemCaption", &Self::GetCustomMenuItemCaption,
            &Self::SetCustomMenuItemCaption);
  table.Add("CustomMenuItemGlyph", &Self::GetCustomMenuItemGlyph, &Self::SetCustomMenuItemGlyph);
}

TBitmap* TcxPopupMenuLayout::GetCustomMenuItemGlyph() const {
  if (!FCustomMenuItemGlyph) FCustomMenuItemGlyph = New<TBitmap>();
  return FCustomMenuItemGlyph.get();
}

void TcxPopupMenuLayout::SetCustomMenuItemGlyph(const TBitmap* value) {
  if (!value) {
    FCustomMenuItemGlyph.reset();
  } else {
    GetCustomMenuItemGlyph()->Assign(value);
  }
}

void TcxPopupMenuLayout::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  SetMenuItems(other->FMenuItems);
  SetCustomMenuItemCaption(other->FCustomMenuItemCaption);
  SetCustomMenuItemGlyph(other->FCustomMenuItemGlyph.get());
}

// TcxCustomImageProperties

TROVANA_DEFINE_CLASS(TcxCustomImageProperties)

void TcxCustomImageProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("Caption", &Self::GetCaption, &Self::SetCaption);
  table.Offer("Center", &Self::GetCenter, &Self::SetCenter).Default(true);
  table.Offer("CustomFilter", &Self::GetCustomFilter, &Self::SetCustomFilter);
  table.Offer("GraphicClassName", &Self::GetGraphicClassName, &Self::SetGraphicClassName)
      .Stored(&Self::IsGraphicClassNameStored);
  table.Offer("GraphicTransparency", &Self::GetGraphicTransparency, &Self::SetGraphicTransparency)
      .Default(gtDefault);
  table.Offer("PopupMenuLayout", &Self::GetPopupMenuLayout, &Self::SetPopupMenuLayout);
  table.Offer("Proportional", &Self::GetProportional, &Self::SetProportional).Default(true);
  table.Offer("ShowFocusRect", &Self::GetShowFocusRect, &Self::SetShowFocusRect).Default(true);
  table.Offer("Stretch", &Self::GetStretch, &Self::SetStretch).Default(false);
  table.Offer("OnAssignPicture", &Self::OnAssignPicture);
  table.Offer("OnCustomClick", &Self::OnCustomClick);
  table.Offer("OnGetGraphicClass", &Self::OnGetGraphicClass);
}

void TcxCustomImageProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  FPopupMenuLayout = New<TcxPopupMenuLayout>();
  FGraphicClass = GetDefaultGraphicClass();
}

void TcxCustomImageProperties::SetCaption(std::wstring_view value) {
  if (value == FCaption) return;
  FCaption = value;
  Changed();
}

void TcxCustomImageProperties::SetGraphicClass(TGraphicClass value) {
  if (value == FGraphicClass) return;
  FGraphicClass = value;
  Changed();
}

void TcxCustomImageProperties::SetGraphicClassName(std::wstring_view value) {
  if (value.empty()) return SetGraphicClass(nullptr);
  if (const TGraphicClass found = GetGraphicClassByName(value)) SetGraphicClass(found);
}

TGraphicClass TcxCustomImageProperties::GetDefaultGraphicClass() const {
  const auto list = GetGraphicClassList();
  return list.empty() ? TGraphicClass() : list.front();
}

TGraphicClass TcxCustomImageProperties::GetGraphicClass(TObject* item, int recordIndex,
                                                        bool pasting) const {
  if (FGraphicClass) return FGraphicClass;
  TGraphicClass result = pasting ? TGraphicClass(ClassOf<TBitmap>()) : TGraphicClass();
  OnGetGraphicClass(item, recordIndex, pasting, result);
  return result;
}

ClassRef<TcxCustomEdit> TcxCustomImageProperties::GetEditControlClass() const {
  return ClassOf<TcxImage>();
}

ClassRef<TcxCustomEditViewData> TcxCustomImageProperties::GetViewDataClass() const {
  return ClassOf<TcxImageViewData>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomImageProperties::GetViewInfoClass() const {
  return ClassOf<TcxImageViewInfo>();
}

std::wstring TcxCustomImageProperties::GetDisplayText(const Variant& editValue, bool) const {
  return editValue.IsNull() ? std::wstring() : FCaption;
}

TcxEditSpecialFeatures TcxCustomImageProperties::GetSpecialFeatures() const {
  return Inherited::GetSpecialFeatures() + esfPicture;
}

TcxEditOperations TcxCustomImageProperties::GetSupportedOperations() const {
  return Inherited::GetSupportedOperations() + TcxEditOperations{eopAutoHeight, eopEditing};
}

// The picture is the value: validating it only lets the handlers see the picture, and asks whether
// editing may begin without counting that as a change.
void TcxCustomImageProperties::ValidateDisplayValue(Variant&, std::wstring&, bool&,
                                                    TcxCustomEdit* edit) {
  auto* image = dynamic_cast<TcxCustomImage*>(edit);
  if (!image) return;
  const auto editingLock = ScopedEditingEventLock(*image);
  image->DoAssignPicture();
  const auto flags = ScopedModifiedFlags(*image);
  image->SetEditModified(false);
  image->DoEditing();
}

void TcxCustomImageProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  SetCaption(other->FCaption);
  SetCenter(other->FCenter);
  SetCustomFilter(other->FCustomFilter);
  SetGraphicClass(other->FGraphicClass);
  SetGraphicTransparency(other->FGraphicTransparency);
  SetPopupMenuLayout(other->GetPopupMenuLayout());
  SetShowFocusRect(other->FShowFocusRect);
  SetProportional(other->FProportional);
  SetStretch(other->FStretch);
  OnAssignPicture = other->OnAssignPicture;
  OnCustomClick = other->OnCustomClick;
  OnGetGraphicClass = other->OnGetGraphicClass;
}

// An empty class is written as such, so that reading does not bring back the default one.
void TcxCustomImageProperties::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      L"IsGraphicClassNameEmpty",
      [this](TReader& reader) {
        if (reader.ReadBoolean()) FGraphicClass = nullptr;
      },
      [](TWriter& writer) { writer.WriteBoolean(true); }, !FGraphicClass);
}

// TcxImageProperties

TROVANA_DEFINE_CLASS(TcxImageProperties)

void TcxImageProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"AssignedValues", "Caption", "Center", "ClearKey", "CustomFilter",
                "GraphicClassName", "GraphicTransparency", "ImmediatePost", "PopupMenuLayout",
                "Proportional", "ReadOnly", "ShowFocusRect", "Stretch", "OnAssignPicture",
                "OnChange", "OnCustomClick", "OnEditValueChanged", "OnGetGraphicClass"});
}

}  // namespace trovana::ui
