#include "trovana/ui/editors-extra/blob/blob_properties.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors-extra/blob/blob_edit.h"
#include "trovana/ui/editors-extra/blob/blob_view.h"
#include "trovana/ui/editors-extra/image/picture_value.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/support/input_routines.h"

namespace trovana::ui {
namespace {

Owned<TImageList> gBlobImages;

// The colour that the glyphs leave clear.
constexpr TColor kGlyphMaskColor = TColor(0x808080);

TcxBlobEditKind KindOfBlob(TcxEditBlobKind kind) {
  switch (kind) {
    case eblPicture:
      return bekPict;
    case eblMemo:
      return bekMemo;
    case eblOle:
      return bekOle;
    default:
      return bekBlob;
  }
}

}  // namespace

TCustomImageList* GetBlobImages() { return gBlobImages.get(); }

void StartBlobImages(Startup& startup) {
  constexpr const wchar_t* kGlyphs[] = {
      L"CXBMBLOB_BLOB_NULL", L"CXBMBLOB_BLOB", L"CXBMBLOB_MEMO_NULL", L"CXBMBLOB_MEMO",
      L"CXBMBLOB_PICT_NULL", L"CXBMBLOB_PICT", L"CXBMBLOB_OLE_NULL",  L"CXBMBLOB_OLE"};
  const HINSTANCE module = ::GetModuleHandleW(nullptr);
  const auto glyph = New<TBitmap>();
  glyph->LoadFromResourceName(module, kGlyphs[0]);
  gBlobImages = New<TImageList>(nullptr);
  gBlobImages->SetSize(glyph->GetWidth(), glyph->GetHeight());
  for (const wchar_t* name : kGlyphs) {
    glyph->LoadFromResourceName(module, name);
    gBlobImages->AddMasked(glyph.get(), kGlyphMaskColor);
  }
  startup.OnShutdown([] { gBlobImages.reset(); });
}

std::wstring GetBlobDisplayText(const Variant& value, const TcxCustomBlobEditProperties& properties,
                                bool fullText) {
  const TcxBlobEditKind kind = properties.GetBlobEditKind();
  if (fullText && kind == bekMemo && value.IsString()) return value.ToString();
  switch (properties.GetBlobPaintStyle()) {
    case bpsDefault:
      if (kind == bekMemo)
        return cxGetLocalizedResString(value.IsNull() ? cxSBlobMemoEmpty : cxSBlobMemo);
      if (kind == bekPict)
        return cxGetLocalizedResString(value.IsNull() ? cxSBlobPictureEmpty : cxSBlobPicture);
      return {};
    case bpsText: {
      if (kind != bekMemo || !value.IsString()) return {};
      std::wstring text = value.ToString();
      text.resize(std::min(text.find_first_of(L"\r\n"), text.size()));
      return text;
    }
    default:
      return {};
  }
}

// TcxCustomBlobEditProperties

TROVANA_DEFINE_CLASS(TcxCustomBlobEditProperties)

void TcxCustomBlobEditProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("AlwaysSaveData", &Self::GetAlwaysSaveData, &Self::SetAlwaysSaveData).Default(true);
  table.Offer("BlobEditKind", &Self::GetBlobEditKind, &Self::SetBlobEditKind).Default(bekAuto);
  table.Offer("BlobPaintStyle", &Self::GetBlobPaintStyle, &Self::SetBlobPaintStyle)
      .Default(bpsIcon);
  table.Offer("MemoAutoReplace", &Self::GetMemoAutoReplace, &Self::SetMemoAutoReplace)
      .Default(false);
  table.Offer("MemoCharCase", &Self::GetMemoCharCase, &Self::SetMemoCharCase).Default(ecNormal);
  table.Offer("MemoMaxLength", &Self::GetMemoMaxLength, &Self::SetMemoMaxLength).Default(0);
  table.Offer("MemoOEMConvert", &Self::GetMemoOEMConvert, &Self::SetMemoOEMConvert).Default(false);
  table.Offer("MemoScrollBars", &Self::GetMemoScrollBars, &Self::SetMemoScrollBars).Default(ssNone);
  table.Offer("MemoWantReturns", &Self::GetMemoWantReturns, &Self::SetMemoWantReturns)
      .Default(true);
  table.Offer("MemoWantTabs", &Self::GetMemoWantTabs, &Self::SetMemoWantTabs).Default(true);
  table.Offer("MemoWordWrap", &Self::GetMemoWordWrap, &Self::SetMemoWordWrap).Default(true);
  table.Offer("PictureAutoSize", &Self::GetPictureAutoSize, &Self::SetPictureAutoSize)
      .Default(true);
  table.Offer("PictureFilter", &Self::GetPictureFilter, &Self::SetPictureFilter);
  table
      .Offer("PictureGraphicClassName", &Self::GetPictureGraphicClassName,
             &Self::SetPictureGraphicClassName)
      .Stored(&Self::IsGraphicClassNameStored);
  table.Offer("PictureTransparency", &Self::GetPictureTransparency, &Self::SetPictureTransparency)
      .Default(gtDefault);
  table.Offer("ShowExPopupItems", &Self::GetShowExPopupItems, &Self::SetShowExPopupItems)
      .Default(true);
  table.Offer("ShowPicturePopup", &Self::GetShowPicturePopup, &Self::SetShowPicturePopup)
      .Default(true);
  table.Offer("OnAssignPicture", &Self::OnAssignPicture);
  table.Offer("OnGetGraphicClass", &Self::OnGetGraphicClass);
}

void TcxCustomBlobEditProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  SetImmediatePopup(true);
  SetPopupMinWidth(kPopupMinWidth);
  SetPopupMinHeight(kPopupMinHeight);
  FGraphicClass = GetDefaultGraphicClass();
}

void TcxCustomBlobEditProperties::SetBlobEditKind(TcxBlobEditKind value) {
  if (value == FBlobEditKind) return;
  FBlobEditKind = value;
  if (GetButtons()->GetCount() > 0) {
    GetButtons()->GetItem(0)->SetKind(value == bekMemo || value == bekPict ? bkDown : bkEllipsis);
  }
  Changed();
}

void TcxCustomBlobEditProperties::SetPictureGraphicClass(TGraphicClass value) {
  if (value == FGraphicClass) return;
  FGraphicClass = value;
  Changed();
}

void TcxCustomBlobEditProperties::SetPictureGraphicClassName(std::wstring_view value) {
  if (value.empty()) return SetPictureGraphicClass(nullptr);
  if (const TGraphicClass found = GetGraphicClassByName(value)) SetPictureGraphicClass(found);
}

TGraphicClass TcxCustomBlobEditProperties::GetDefaultGraphicClass() const {
  const auto list = GetGraphicClassList();
  return list.empty() ? TGraphicClass() : list.front();
}

TGraphicClass TcxCustomBlobEditProperties::GetGraphicClass(TObject* item, int recordIndex,
                                                           bool pasting) const {
  TGraphicClass result = FGraphicClass;
  if (!result && pasting) result = ClassOf<TBitmap>();
  OnGetGraphicClass(item, recordIndex, pasting, result);
  return result;
}

void TcxCustomBlobEditProperties::CheckBlobEditKind() {
  if (FBlobEditKind != bekAuto) return;
  IcxEditDefaultValuesProvider* provider = GetDefaultValuesProvider();
  if (provider && !provider->IsDataAvailable()) return;
  LockUpdate(true);
  const auto unlock = ScopeExit([this] { LockUpdate(false); });
  SetBlobEditKind(provider ? KindOfBlob(provider->DefaultBlobKind()) : bekBlob);
}

bool TcxCustomBlobEditProperties::AreEditValuesEqual(const Variant& a, const Variant& b) const {
  const_cast<Self*>(this)->CheckBlobEditKind();
  return FBlobPaintStyle == bpsText && FBlobEditKind == bekMemo && a.IsString() && b.IsString() &&
         StringsEqual(a.ToString(), b.ToString(), true);
}

// The kind is found out as it is first needed, even by a query.
bool TcxCustomBlobEditProperties::IsDisplayFormatDefault(bool) const {
  const_cast<Self*>(this)->CheckBlobEditKind();
  const IcxEditDefaultValuesProvider* provider = GetDefaultValuesProvider();
  return FBlobEditKind == bekMemo && !(provider && provider->IsBlob());
}

ClassRef<TcxCustomEditPopupWindow> TcxCustomBlobEditProperties::GetPopupWindowClass() const {
  return ClassOf<TcxBlobEditPopupWindow>();
}

ClassRef<TcxCustomEdit> TcxCustomBlobEditProperties::GetEditControlClass() const {
  return ClassOf<TcxBlobEdit>();
}

ClassRef<TcxCustomEditViewData> TcxCustomBlobEditProperties::GetViewDataClass() const {
  return ClassOf<TcxBlobEditViewData>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomBlobEditProperties::GetViewInfoClass() const {
  return ClassOf<TcxBlobEditViewInfo>();
}

std::wstring TcxCustomBlobEditProperties::GetDisplayText(const Variant& editValue,
                                                         bool fullText) const {
  if (editValue.IsNull()) return {};
  switch (FBlobEditKind) {
    case bekMemo:
      return GetBlobDisplayText(editValue, *this, fullText);
    case bekPict:
      return cxGetLocalizedResString(cxSBlobPicture);
    case bekOle:
      return L"OLE";
    case bekBlob:
      return L"BLOB";
    default:
      return {};
  }
}

TcxEditSpecialFeatures TcxCustomBlobEditProperties::GetSpecialFeatures() const {
  TcxEditSpecialFeatures result = Inherited::GetSpecialFeatures();
  if (FBlobEditKind == bekPict) result += esfPicture;
  return result;
}

TcxEditOperations TcxCustomBlobEditProperties::GetSupportedOperations() const {
  if (GetButtons()->GetCount() == 0) return {eopEditing};
  return {eopEditing, eopButtons};
}

void TcxCustomBlobEditProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  SetAlwaysSaveData(other->FAlwaysSaveData);
  SetBlobEditKind(other->FBlobEditKind);
  SetBlobPaintStyle(other->FBlobPaintStyle);
  FMemoAutoReplace = other->FMemoAutoReplace;
  FMemoCharCase = other->FMemoCharCase;
  FMemoMaxLength = other->FMemoMaxLength;
  FMemoOEMConvert = other->FMemoOEMConvert;
  FMemoScrollBars = other->FMemoScrollBars;
  FMemoWantReturns = other->FMemoWantReturns;
  FMemoWantTabs = other->FMemoWantTabs;
  FMemoWordWrap = other->FMemoWordWrap;
  FPictureAutoSize = other->FPictureAutoSize;
  FPictureFilter = other->FPictureFilter;
  SetPictureGraphicClass(other->FGraphicClass);
  FPictureTransparency = other->FPictureTransparency;
  FShowExPopupItems = other->FShowExPopupItems;
  FShowPicturePopup = other->FShowPicturePopup;
  OnAssignPicture = other->OnAssignPicture;
  OnGetGraphicClass = other->OnGetGraphicClass;
}

// An empty class is written as such, so that reading does not bring back the default one.
void TcxCustomBlobEditProperties::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      L"IsPictureGraphicClassNameEmpty",
      [this](TReader& reader) {
        if (reader.ReadBoolean()) FGraphicClass = nullptr;
      },
      [](TWriter& writer) { writer.WriteBoolean(true); }, !FGraphicClass);
}

// TcxBlobEditProperties

TROVANA_DEFINE_CLASS(TcxBlobEditProperties)

void TcxBlobEditProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"AlwaysSaveData", "AssignedValues", "BlobEditKind", "BlobPaintStyle", "ClearKey"});
  table.Expose("ImmediatePopup").Default(true);
  table.Expose({"ImeMode", "ImeName", "ImmediatePost", "MemoAutoReplace", "MemoCharCase"});
  table.Expose({"MemoMaxLength", "MemoOEMConvert", "MemoScrollBars", "MemoWantReturns"});
  table.Expose({"MemoWantTabs", "MemoWordWrap", "PictureAutoSize", "PictureFilter"});
  table.Expose({"PictureGraphicClassName", "PictureTransparency", "PopupHeight", "PopupWidth"});
  table.Expose({"ReadOnly", "ShowExPopupItems", "ShowPicturePopup", "OnAssignPicture"});
  table.Expose({"OnButtonClick", "OnChange", "OnCloseQuery", "OnCloseUp", "OnEditValueChanged"});
  table.Expose({"OnGetGraphicClass", "OnInitPopup", "OnPopup", "OnValidate"});
}

}  // namespace trovana::ui
