#pragma once

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/graphics/picture.h"
#include "trovana/ui/editors/edit/properties/properties.h"

namespace trovana::ui {

class TcxCustomImage;

TROVANA_ENUM(TcxImageTransparency, gtDefault, gtOpaque, gtTransparent);

// The commands of an image editor's menu. Each one's position is its number, and the index of its
// glyph in the menu images.
TROVANA_ENUM(TcxPopupMenuItem, pmiCut, pmiCopy, pmiPaste, pmiDelete, pmiLoad, pmiSave, pmiCustom);
using TcxPopupMenuItems = Set<TcxPopupMenuItem>;

// The glyphs of the image editor's menu, one for each command but the custom one; made at start-up.
TCustomImageList* GetImageMenuImages();
void StartImageMenuImages(Startup& startup);

using TcxImageAssignPictureEvent = Event<void(TObject* sender, TPicture* picture)>;
using TcxImageGraphicClassEvent = Event<void(
    TObject* item, int recordIndex, bool pastingFromClipboard, TGraphicClass& graphicClass)>;

// Which commands an image editor's menu offers, and what its own command is called and shows.
class TcxPopupMenuLayout : public TPersistent {
  TROVANA_CLASS(TcxPopupMenuLayout, TPersistent)

 public:
  static constexpr TcxPopupMenuItems kDefaultMenuItems{pmiCut,    pmiCopy, pmiPaste,
                                                       pmiDelete, pmiLoad, pmiSave};

  // The editor it was made for; none when properties own it.
  TcxCustomImage* GetImage() const { return FImage; }
  void SetImage(TcxCustomImage* image) { FImage = image; }

  TcxPopupMenuItems GetMenuItems() const { return FMenuItems; }
  void SetMenuItems(TcxPopupMenuItems value) { FMenuItems = value; }
  const std::wstring& GetCustomMenuItemCaption() const { return FCustomMenuItemCaption; }
  void SetCustomMenuItemCaption(std::wstring_view value) { FCustomMenuItemCaption = value; }
  // Made on first reading. Setting null frees it; another bitmap is copied.
  TBitmap* GetCustomMenuItemGlyph() const;
  void SetCustomMenuItemGlyph(const TBitmap* value);
  bool HasCustomMenuItemGlyph() const { return FCustomMenuItemGlyph != nullptr; }

  // TPersistent
  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  TcxCustomImage* FImage = nullptr;
  TcxPopupMenuItems FMenuItems = kDefaultMenuItems;
  std::wstring FCustomMenuItemCaption;
  mutable Owned<TBitmap> FCustomMenuItemGlyph;
};

// How an image editor and its cells show a picture that is stored as a binary value.
//
// Its properties are offered, for descendants to expose.
class TcxCustomImageProperties : public TcxCustomEditProperties {
  TROVANA_CLASS(TcxCustomImageProperties, TcxCustomEditProperties)

 public:
  static constexpr int kDefaultHeight = 15;

  void Create(TPersistent* owner) override;

  // Shown when there is no picture.
  const std::wstring& GetCaption() const { return FCaption; }
  void SetCaption(std::wstring_view value);
  bool GetCenter() const { return FCenter; }
  void SetCenter(bool value) { Change(FCenter, value); }
  // The filter of the load and save dialogs; empty for that of the graphic class.
  const std::wstring& GetCustomFilter() const { return FCustomFilter; }
  void SetCustomFilter(std::wstring_view value) { FCustomFilter = value; }
  TcxImageTransparency GetGraphicTransparency() const { return FGraphicTransparency; }
  void SetGraphicTransparency(TcxImageTransparency value) { Change(FGraphicTransparency, value); }
  TcxPopupMenuLayout* GetPopupMenuLayout() const { return FPopupMenuLayout.get(); }
  void SetPopupMenuLayout(const TcxPopupMenuLayout* value) { FPopupMenuLayout->Assign(value); }
  bool GetProportional() const { return FProportional; }
  void SetProportional(bool value) { Change(FProportional, value); }
  bool GetShowFocusRect() const { return FShowFocusRect; }
  void SetShowFocusRect(bool value) { Change(FShowFocusRect, value); }
  bool GetStretch() const { return FStretch; }
  void SetStretch(bool value) { Change(FStretch, value); }

  // The class in which values are read; none reads them as bitmaps.
  TGraphicClass GetGraphicClassRef() const { return FGraphicClass; }
  void SetGraphicClass(TGraphicClass value);
  // Empty when there is no class. An empty name sets none; an unknown one changes nothing.
  std::wstring GetGraphicClassName() const { return std::wstring(FGraphicClass.Name()); }
  void SetGraphicClassName(std::wstring_view value);
  virtual TGraphicClass GetDefaultGraphicClass() const;
  // The class set, or else a bitmap when pasting; the handler has the last word.
  virtual TGraphicClass GetGraphicClass(TObject* item, int recordIndex, bool pasting) const;

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;
  std::wstring GetDisplayText(const Variant& editValue, bool fullText = false) const override;
  TcxEditSpecialFeatures GetSpecialFeatures() const override;
  TcxEditOperations GetSupportedOperations() const override;
  bool CanValidate() const override { return true; }
  void ValidateDisplayValue(Variant& displayValue, std::wstring& errorText, bool& error,
                            TcxCustomEdit* edit) override;

  // TPersistent
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  TcxImageAssignPictureEvent OnAssignPicture;
  TNotifyEvent OnCustomClick;
  TcxImageGraphicClassEvent OnGetGraphicClass;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool IsGraphicClassNameStored() const { return FGraphicClass != GetDefaultGraphicClass(); }

  std::wstring FCaption;
  std::wstring FCustomFilter;
  TGraphicClass FGraphicClass;
  TcxImageTransparency FGraphicTransparency = gtDefault;
  Owned<TcxPopupMenuLayout> FPopupMenuLayout;
  bool FCenter = true;
  bool FProportional = true;
  bool FShowFocusRect = true;
  bool FStretch = false;
};

// The settings of an image editor, published.
class TcxImageProperties : public TcxCustomImageProperties {
  TROVANA_CLASS(TcxImageProperties, TcxCustomImageProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui
