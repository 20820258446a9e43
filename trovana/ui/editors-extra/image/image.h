#pragma once

#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors-extra/image/image_properties.h"
#include "trovana/ui/editors-extra/image/image_view.h"
#include "trovana/ui/editors-extra/repository/typed_item.h"
#include "trovana/ui/editors/edit/custom_edit.h"

namespace trovana::ui {

using TcxImageEditGraphicClassEvent =
    Event<void(TObject* sender, bool pastingFromClipboard, TGraphicClass& graphicClass)>;

// Shows a picture and holds it as a binary value. The user changes it through its menu, the
// clipboard keys and the picture dialogs; a picture larger than the editor, neither centred nor
// stretched, scrolls.
class TcxCustomImage : public TcxCustomEdit {
  TROVANA_CLASS(TcxCustomImage, TcxCustomEdit)

 public:
  // The step of one line of scrolling.
  static constexpr int kScrollStep = 8;
  // The commands, as the tags of the menu's items.
  static constexpr int kCommandCut = 0;
  static constexpr int kCommandCopy = 1;
  static constexpr int kCommandPaste = 2;
  static constexpr int kCommandDelete = 3;
  static constexpr int kCommandLoad = 4;
  static constexpr int kCommandSave = 5;
  static constexpr int kCommandCustom = 6;

  TcxCustomImageProperties* GetProperties() const {
    return static_cast<TcxCustomImageProperties*>(Inherited::GetProperties());
  }
  TcxCustomImageProperties* GetActiveProperties() const {
    return static_cast<TcxCustomImageProperties*>(Inherited::GetActiveProperties());
  }
  TcxImageViewInfo* GetViewInfo() const {
    return static_cast<TcxImageViewInfo*>(Inherited::GetViewInfo());
  }

  // The picture is the value: changing it changes the value.
  TPicture* GetPicture() const { return FPicture.get(); }
  void SetPicture(const TPicture* value) { FPicture->Assign(value); }

  // The class in which values are read and pastes are kept.
  virtual TGraphicClass GetGraphicClass(bool pasting) const;
  virtual bool CanPasteFromClipboard() const;
  virtual void CustomClick();
  // Lets the handlers of the properties, and of the repository item's, see the picture.
  void DoAssignPicture();

  // Runs a command of the menu, as the user.
  void RunCommand(int command);
  void LoadFromFile();
  void SaveToFile();
  // The menu, made on first need and brought up to date for showing.
  TPopupMenu& PreparePictureMenu();

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  bool IsAutoSizeActive() const override;
  void CopyToClipboard() override;
  void CutToClipboard() override;
  void PasteFromClipboard() override;

  // TcxControl
  bool UsesScrollBars() const override { return true; }
  void UpdateScrollBars() override;

  // TWinControl
  bool Focused() const override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(wchar_t& key) override;

  // TControl. Shows the picture menu unless the editor has a menu of its own or the layout offers
  // no command; from the keyboard it opens at (10, 10).
  void DoContextPopup(TPoint mousePos, bool& handled) override;

  TcxImageEditGraphicClassEvent OnGetGraphicClass;

 protected:
  // TcxCustomEdit
  void Initialize() override;
  void SetEditValueInternal(const Variant& value, bool useEditingQuery) override;
  Variant GetValueForValidation() override { return PictureValue(); }
  bool WantsAfterKeyDown(WORD key, TShiftState shift) const override;

  // TcxControl
  void InitScrollBarsParameters() override;
  void Scroll(TScrollBarKind kind, TScrollCode code, int& pos) override;
  // The bars lie within the border.
  TRect GetHScrollBarBounds() const override;
  TRect GetVScrollBarBounds() const override;

 private:
  static void Publish(PropertyTable<Self>& table);

  Variant PictureValue() const;
  void PictureChanged(TObject* sender);
  void DeletePicture();
  void RefreshScrollOffset();

  Owned<TPicture> FPicture;
  Owned<TPopupMenu> FMenu;
  bool FDialogOpen = false;
  bool FInnerLoad = false;
};

// An image editor, published.
class TcxImage : public TcxCustomImage {
  TROVANA_CLASS(TcxImage, TcxCustomImage)

 public:
  TcxImageProperties* GetProperties() const {
    return static_cast<TcxImageProperties*>(Inherited::GetProperties());
  }
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Settings that image editors share.
class TcxEditRepositoryImageItem : public RepositoryItemOf<TcxImageProperties> {
  TROVANA_CLASS(TcxEditRepositoryImageItem, TcxEditRepositoryItem)
};

void RegisterImage(Startup& startup);

}  // namespace trovana::ui
