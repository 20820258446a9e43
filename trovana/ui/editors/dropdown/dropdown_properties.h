#pragma once

#include "trovana/ui/editors/masks/mask_properties.h"
#include "trovana/ui/foundation/controls/popup_window.h"

namespace trovana::ui {

class TcxCustomEditPopupWindow;

// The settings of an editor that has a drop-down button and opens a popup.
//
// Its properties and events are offered, for descendants to expose.
class TcxCustomDropDownEditProperties : public TcxCustomMaskEditProperties {
  TROVANA_CLASS(TcxCustomDropDownEditProperties, TcxCustomMaskEditProperties)

 public:
  void Create(TPersistent* owner) override;

  // The picture on the drop-down button, or on the button chosen for it; null when there is no
  // such button. The setter copies.
  TBitmap* GetButtonGlyph() const;
  void SetButtonGlyph(const TBitmap* value);
  int GetGlyphButtonIndex() const { return FGlyphButtonIndex; }
  void SetGlyphButtonIndex(int value);
  bool GetArrowPressedWhileOpen() const { return FArrowPressedWhileOpen; }
  void SetArrowPressedWhileOpen(bool value) { Change(FArrowPressedWhileOpen, value); }

  // Whether typing opens the popup, and whether activating an in-place editor does.
  bool GetImmediateDropDown() const { return FImmediateDropDown; }
  void SetImmediateDropDown(bool value) { FImmediateDropDown = value; }
  bool GetImmediatePopup() const { return FImmediatePopup; }
  void SetImmediatePopup(bool value) { FImmediatePopup = value; }
  bool GetPostPopupValueOnTab() const { return FPostPopupValueOnTab; }
  void SetPostPopupValueOnTab(bool value) { FPostPopupValueOnTab = value; }

  // Where the popup opens. PopupAlignment is the horizontal alignment in other words.
  TAlignment GetPopupAlignment() const;
  void SetPopupAlignment(TAlignment value);
  TcxPopupDirection GetPopupDirection() const { return FPopupDirection; }
  void SetPopupDirection(TcxPopupDirection value) { FPopupDirection = value; }
  TcxPopupAlignHorz GetPopupHorzAlignment() const { return FPopupHorzAlignment; }
  void SetPopupHorzAlignment(TcxPopupAlignHorz value) { FPopupHorzAlignment = value; }
  TcxPopupAlignVert GetPopupVertAlignment() const { return FPopupVertAlignment; }
  void SetPopupVertAlignment(TcxPopupAlignVert value) { FPopupVertAlignment = value; }

  // Its size, which never falls below the minimum; a width of 0 is the editor's.
  bool GetPopupAutoSize() const { return FPopupAutoSize; }
  void SetPopupAutoSize(bool value) { FPopupAutoSize = value; }
  int GetPopupHeight() const { return FPopupHeight; }
  void SetPopupHeight(int value);
  int GetPopupWidth() const { return FPopupWidth; }
  void SetPopupWidth(int value);
  int GetPopupMinHeight() const { return FPopupMinHeight; }
  void SetPopupMinHeight(int value);
  int GetPopupMinWidth() const { return FPopupMinWidth; }
  void SetPopupMinWidth(int value);

  // Its frame.
  bool GetPopupClientEdge() const { return FPopupClientEdge; }
  void SetPopupClientEdge(bool value) { Change(FPopupClientEdge, value); }
  bool GetPopupSizeable() const { return FPopupSizeable; }
  void SetPopupSizeable(bool value) { Change(FPopupSizeable, value); }
  bool GetPopupSysPanelStyle() const { return FPopupSysPanelStyle; }
  void SetPopupSysPanelStyle(bool value) { Change(FPopupSysPanelStyle, value); }

  // How the editor control is to behave.
  virtual int GetDropDownButtonIndex() const { return 0; }
  // Whether a click on the text opens the popup too.
  virtual bool DropDownOnClick() const { return false; }
  // Whether an immediate post waits until the popup has closed.
  virtual bool PostsValueAfterClose() const { return false; }
  virtual ClassRef<TcxCustomEditPopupWindow> GetPopupWindowClass() const;
  virtual bool KeepsPopupInWorkArea() const { return true; }
  virtual bool PopupCapturesFocus() const { return false; }

  // TcxCustomTextEditProperties
  bool IsLookupListInPopup() const override { return true; }

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  void Changed() override;

  // TPersistent
  void Assign(const TPersistent* source) override;

  // In the order in which they are raised.
  TNotifyEvent OnInitPopup;
  TNotifyEvent OnPopup;
  Event<void(TObject* sender, bool& canClose)> OnCloseQuery;
  TNotifyEvent OnPopupFinalized;
  TNotifyEvent OnCloseUp;

 private:
  static void Publish(PropertyTable<Self>& table);

  TcxEditButton* FindGlyphButton() const;
  void MatchButtonKindToGlyph();

  int FGlyphButtonIndex = 0;
  int FPopupHeight = 0;
  int FPopupWidth = 0;
  int FPopupMinHeight = 0;
  int FPopupMinWidth = 0;
  TcxPopupDirection FPopupDirection = pdVertical;
  TcxPopupAlignHorz FPopupHorzAlignment = pahLeft;
  TcxPopupAlignVert FPopupVertAlignment = pavBottom;
  bool FArrowPressedWhileOpen = false;
  bool FImmediateDropDown = true;
  bool FImmediatePopup = false;
  bool FMatchingButtonKind = false;
  bool FPopupAutoSize = true;
  bool FPopupClientEdge = false;
  bool FPopupSizeable = false;
  bool FPopupSysPanelStyle = false;
  bool FPostPopupValueOnTab = false;
};

}  // namespace trovana::ui
