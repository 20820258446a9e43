#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/graphics/picture.h"
#include "trovana/ui/editors-extra/image/image_properties.h"
#include "trovana/ui/editors/dropdown/popup_edit.h"

namespace trovana::ui {

TROVANA_ENUM(TcxBlobEditKind, bekAuto, bekMemo, bekPict, bekOle, bekBlob);
TROVANA_ENUM(TcxBlobPaintStyle, bpsDefault, bpsIcon, bpsText);

// The glyphs of blob cells: for binary data, a memo, a picture and an object, each without data
// and then with data. Made at start-up.
TCustomImageList* GetBlobImages();
void StartBlobImages(Startup& startup);

// How a blob editor and its cells show a large value in one line, and what its popup offers.
//
// A kind of bekAuto is replaced by the kind of the bound data the first time it is needed.
class TcxCustomBlobEditProperties : public TcxCustomPopupEditProperties {
  TROVANA_CLASS(TcxCustomBlobEditProperties, TcxCustomPopupEditProperties)

 public:
  static constexpr int kPopupMinWidth = 160;
  static constexpr int kPopupMinHeight = 140;
  // The glyph of a kind without data; the next one is with data.
  static constexpr int kBlobImage = 0;
  static constexpr int kMemoImage = 2;
  static constexpr int kPictImage = 4;
  static constexpr int kOleImage = 6;

  void Create(TPersistent* owner) override;

  bool GetAlwaysSaveData() const { return FAlwaysSaveData; }
  void SetAlwaysSaveData(bool value) { FAlwaysSaveData = value; }
  TcxBlobEditKind GetBlobEditKind() const { return FBlobEditKind; }
  // A memo or a picture drops down; other kinds show an ellipsis.
  void SetBlobEditKind(TcxBlobEditKind value);
  TcxBlobPaintStyle GetBlobPaintStyle() const { return FBlobPaintStyle; }
  void SetBlobPaintStyle(TcxBlobPaintStyle value) { Change(FBlobPaintStyle, value); }

  bool GetMemoAutoReplace() const { return FMemoAutoReplace; }
  void SetMemoAutoReplace(bool value) { FMemoAutoReplace = value; }
  TEditCharCase GetMemoCharCase() const { return FMemoCharCase; }
  void SetMemoCharCase(TEditCharCase value) { FMemoCharCase = value; }
  int GetMemoMaxLength() const { return FMemoMaxLength; }
  void SetMemoMaxLength(int value) { FMemoMaxLength = value; }
  bool GetMemoOEMConvert() const { return FMemoOEMConvert; }
  void SetMemoOEMConvert(bool value) { FMemoOEMConvert = value; }
  TScrollStyle GetMemoScrollBars() const { return FMemoScrollBars; }
  void SetMemoScrollBars(TScrollStyle value) { FMemoScrollBars = value; }
  bool GetMemoWantReturns() const { return FMemoWantReturns; }
  void SetMemoWantReturns(bool value) { FMemoWantReturns = value; }
  bool GetMemoWantTabs() const { return FMemoWantTabs; }
  void SetMemoWantTabs(bool value) { FMemoWantTabs = value; }
  bool GetMemoWordWrap() const { return FMemoWordWrap; }
  void SetMemoWordWrap(bool value) { FMemoWordWrap = value; }

  bool GetPictureAutoSize() const { return FPictureAutoSize; }
  void SetPictureAutoSize(bool value) { FPictureAutoSize = value; }
  const std::wstring& GetPictureFilter() const { return FPictureFilter; }
  void SetPictureFilter(std::wstring_view value) { FPictureFilter = value; }
  TcxImageTransparency GetPictureTransparency() const { return FPictureTransparency; }
  void SetPictureTransparency(TcxImageTransparency value) { FPictureTransparency = value; }
  bool GetShowExPopupItems() const { return FShowExPopupItems; }
  void SetShowExPopupItems(bool value) { FShowExPopupItems = value; }
  bool GetShowPicturePopup() const { return FShowPicturePopup; }
  void SetShowPicturePopup(bool value) { FShowPicturePopup = value; }

  // The class in which pictures are read; none reads them as bitmaps.
  TGraphicClass GetPictureGraphicClassRef() const { return FGraphicClass; }
  void SetPictureGraphicClass(TGraphicClass value);
  // Empty when there is no class. An empty name sets none; an unknown one changes nothing.
  std::wstring GetPictureGraphicClassName() const { return std::wstring(FGraphicClass.Name()); }
  void SetPictureGraphicClassName(std::wstring_view value);
  virtual TGraphicClass GetDefaultGraphicClass() const;
  // The class set, or else a bitmap when pasting; the handler has the last word.
  virtual TGraphicClass GetGraphicClass(TObject* item, int recordIndex, bool pasting) const;

  // Replaces bekAuto by the kind that the data source reports, unless it has no data.
  void CheckBlobEditKind();

  // TcxCustomTextEditProperties. The line shows the value and is never typed into.
  TcxTextInputMode GetInputMode() const override { return timNoTyping; }

  // TcxCustomDropDownEditProperties
  bool DropDownOnClick() const override { return true; }
  ClassRef<TcxCustomEditPopupWindow> GetPopupWindowClass() const override;

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;
  std::wstring GetDisplayText(const Variant& editValue, bool fullText = false) const override;
  // Equal texts of memos shown as text; nothing else counts as equal.
  bool AreEditValuesEqual(const Variant& a, const Variant& b) const override;
  TcxEditSpecialFeatures GetSpecialFeatures() const override;
  TcxEditOperations GetSupportedOperations() const override;
  bool CanValidate() const override { return FBlobEditKind == bekMemo; }
  bool IsValueSupported(const Variant&) const override { return true; }
  // A memo's text, unless the data shows it in a format of its own; any other kind is a value.
  bool IsDisplayFormatDefault(bool editFocused) const override;
  TcxEditDataFormatOptions GetDataFormatOptions() const override { return {}; }
  // A popup that stored a value may be undone with Esc, as typing may in a text editor.
  bool CanRestoreEditValue() const override { return true; }
  // Only the popup changes the value, and the change is reported as it is stored.
  bool SeparatesChangeEvents() const override { return false; }

  // TPersistent
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  TcxImageAssignPictureEvent OnAssignPicture;
  TcxImageGraphicClassEvent OnGetGraphicClass;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool IsGraphicClassNameStored() const { return FGraphicClass != GetDefaultGraphicClass(); }

  std::wstring FPictureFilter;
  TGraphicClass FGraphicClass;
  TcxBlobEditKind FBlobEditKind = bekAuto;
  TcxBlobPaintStyle FBlobPaintStyle = bpsIcon;
  TEditCharCase FMemoCharCase = ecNormal;
  TScrollStyle FMemoScrollBars = ssNone;
  TcxImageTransparency FPictureTransparency = gtDefault;
  int FMemoMaxLength = 0;
  bool FAlwaysSaveData = true;
  bool FMemoAutoReplace = false;
  bool FMemoOEMConvert = false;
  bool FMemoWantReturns = true;
  bool FMemoWantTabs = true;
  bool FMemoWordWrap = true;
  bool FPictureAutoSize = true;
  bool FShowExPopupItems = true;
  bool FShowPicturePopup = true;
};

// The settings of a blob editor, published.
class TcxBlobEditProperties : public TcxCustomBlobEditProperties {
  TROVANA_CLASS(TcxBlobEditProperties, TcxCustomBlobEditProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// The text that a blob shows in one line, or with `fullText` the whole text of a memo.
std::wstring GetBlobDisplayText(const Variant& value, const TcxCustomBlobEditProperties& properties,
                                bool fullText);

}  // namespace trovana::ui
