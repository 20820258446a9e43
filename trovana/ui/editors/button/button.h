#pragma once

#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/ui/editors/button/button_colors.h"
#include "trovana/ui/editors/button/button_glyph.h"
#include "trovana/ui/editors/button/speed_button_options.h"
#include "trovana/ui/foundation/controls/mouse_tracking.h"
#include "trovana/ui/foundation/look/look_and_feel.h"

namespace trovana::ui {

// cxbkDropDown shows its menu in place of a click; cxbkDropDownButton has an arrow part for that.
TROVANA_ENUM(TcxButtonKind, cxbkStandard, cxbkDropDown, cxbkDropDownButton);

using TcxButtonDropDownMenuPopupEvent =
    Event<void(TObject* sender, TPopupMenu*& popupMenu, bool& handled)>;
using TcxButtonGetDrawParamsEvent =
    Event<void(TcxCustomButton* sender, TcxButtonState state, TColor& color, TFont& font)>;

const TcxCustomLookAndFeelPainter& GetButtonPainterClass(const TcxLookAndFeel& lookAndFeel);

// A push button drawn in a look and feel, with colours, a picture, a menu and a speed-button mode.
class TcxCustomButton : public TCustomButton, public IcxMouseTrackingCaller {
  TROVANA_CLASS(TcxCustomButton, TCustomButton)

 public:
  static constexpr int kDefaultSpacing = 4;
  static constexpr int kArrowPartWidth = 15;

  void Create(TComponent* owner) override;
  void Destroy() override;

  // Look. The setters of objects copy.
  TcxLookAndFeel* GetLookAndFeel() const { return FLookAndFeel.get(); }
  void SetLookAndFeel(const TcxLookAndFeel* value) { FLookAndFeel->Assign(value); }
  TcxButtonColors* GetColors() const { return FColors.get(); }
  void SetColors(const TcxButtonColors* value) { FColors->Assign(value); }
  // The button draws itself either way; when set, a change of look makes its window anew.
  bool GetUseSystemPaint() const { return FUseSystemPaint; }
  void SetUseSystemPaint(bool value) { FUseSystemPaint = value; }
  TcxButtonState GetButtonState() const;
  // The size that AutoSize gives.
  virtual TSize GetOptimalSize() const;

  // Picture; without a glyph it is the action's image. See TcxButtonContent for the arrangement.
  TBitmap& GetGlyph() const { return FGlyph->GetGlyph(); }
  void SetGlyph(const TBitmap* value) { FGlyph->SetGlyph(value); }
  int GetNumGlyphs() const { return FGlyph->GetNumGlyphs(); }
  void SetNumGlyphs(int value) { FGlyph->SetNumGlyphs(value); }
  TButtonLayout GetLayout() const { return FLayout; }
  void SetLayout(TButtonLayout value) { SetAndRepaint(FLayout, value); }
  int GetMargin() const { return FMargin; }
  void SetMargin(int value);
  int GetSpacing() const { return FSpacing; }
  void SetSpacing(int value) { SetAndRepaint(FSpacing, value); }

  // Menus.
  TcxButtonKind GetKind() const { return FKind; }
  void SetKind(TcxButtonKind value) { SetAndRecreate(FKind, value); }
  TPopupMenu* GetDropDownMenu() const { return FDropDownMenu; }
  void SetDropDownMenu(TPopupMenu* value) { FDropDownMenu = value; }
  TPopupAlignment GetPopupAlignment() const { return FPopupAlignment; }
  void SetPopupAlignment(TPopupAlignment value) { FPopupAlignment = value; }
  // The context menu: a TPopupMenu or a component with IcxPopupMenu; anything else counts as none.
  TComponent* GetPopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TComponent* value);

  // As a speed button.
  TcxSpeedButtonOptions* GetSpeedButtonOptions() const { return FOptions.get(); }
  void SetSpeedButtonOptions(const TcxSpeedButtonOptions* value) { FOptions->Assign(value); }
  bool GetAllowAllUp() const { return FOptions->GetAllowAllUp(); }
  void SetAllowAllUp(bool value) { FOptions->SetAllowAllUp(value); }
  bool GetCanBeFocused() const { return FOptions->GetCanBeFocused(); }
  void SetCanBeFocused(bool value) { FOptions->SetCanBeFocused(value); }
  bool GetDown() const { return FOptions->GetDown(); }
  void SetDown(bool value) { FOptions->SetDown(value); }
  int GetGroupIndex() const { return FOptions->GetGroupIndex(); }
  void SetGroupIndex(int value) { FOptions->SetGroupIndex(value); }

  // IcxMouseTrackingCaller
  void MouseTrackingLeave() override { SetMouseInside(false); }

  // TWinControl
  bool CanFocus() const override;
  void KeyDown(WORD& key, TShiftState shift) override;

  // TControl
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void Click() override;
  void DblClick() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DoContextPopup(TPoint mousePos, bool& handled) override;

  TcxButtonDropDownMenuPopupEvent OnDropDownMenuPopup;
  TcxButtonGetDrawParamsEvent OnGetDrawParams;

 protected:
  // True when the request for the menu has been handled.
  virtual bool DoDropDownMenuPopup(TPopupMenu*& menu);
  virtual bool ShowPopupMenu(TComponent* menu, TPoint screenPoint);
  virtual ClassRef<TcxButtonGlyph> GetGlyphClass() const { return ClassOf<TcxButtonGlyph>(); }
  virtual const TcxCustomLookAndFeelPainter& GetPainterClass() const;

  // TCustomButton
  void SetButtonStyle(bool isDefault) override { SetAndRepaint(FDefaultStyle, isDefault); }

  // TWinControl
  void CreateHandle() override;
  void CreateParams(TCreateParams& params) override;
  void DestroyWindowHandle() override;

  // TControl
  bool CanAutoSize(int& newWidth, int& newHeight) override;
  ClassRef<TControlActionLink> GetActionLinkClass() const override;
  void ActionChange(TObject* sender, bool checkDefaults) override;

 private:
  friend class TcxButtonActionLink;

  template <class T>
  void SetAndRepaint(T& field, T value) {
    if (std::exchange(field, value) != value) Invalidate();
  }
  void LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed);
  void TakeActionImage();
  void HandleButtonPressed(const TMessage& message);
  void SetMouseInside(bool inside);
  void HandleCaptureLost();

  TRect GetArrowPartBounds() const;
  TPoint GetDropDownPoint(const TPopupMenu& menu) const;
  void RequestDropDownMenu();
  void ShowDropDownMenu();
  void DropDownMenuClosed();

  bool IsHotTracked() const;
  void DrawItem(const DRAWITEMSTRUCT& request);
  void PaintFace(TcxCanvas& canvas);
  void DrawBackground(TcxCanvas& canvas, const TRect& rect, TcxButtonState state, TColor color);
  void DrawContent(TcxCanvas& canvas, const TRect& rect, TcxButtonState state);
  void DrawArrowPart(TcxCanvas& canvas, TcxButtonState faceState, TColor color);

  Owned<TcxLookAndFeel> FLookAndFeel;
  Owned<TcxButtonColors> FColors;
  Owned<TcxSpeedButtonOptions> FOptions;
  Owned<TcxButtonGlyph> FGlyph;
  Link<TPopupMenu> FDropDownMenu;
  Link<TComponent> FPopupMenu;
  TcxButtonKind FKind = cxbkStandard;
  TButtonLayout FLayout = blGlyphLeft;
  TPopupAlignment FPopupAlignment = paLeft;
  int FMargin = -1;
  int FSpacing = kDefaultSpacing;
  bool FUseSystemPaint = false;

  bool FDefaultStyle = false;
  bool FDefaultLook = false;
  bool FPressedLook = false;
  bool FMouseInside = false;
  bool FLeftButtonHeld = false;
  bool FMenuShown = false;
};

// The custom-drawn button with its properties published.
class TcxButton : public TcxCustomButton {
  TROVANA_CLASS(TcxButton, TcxCustomButton)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Also gives the button its action's image.
class TcxButtonActionLink : public TButtonActionLink {
  TROVANA_CLASS(TcxButtonActionLink, TButtonActionLink)

 public:
  void SetImageIndex(int value) override;

 protected:
  void Destroy() override;

 private:
  TcxButtonGlyph& GetGlyph() const { return *As<TcxCustomButton>(GetClient())->FGlyph; }
};

}  // namespace trovana::ui
