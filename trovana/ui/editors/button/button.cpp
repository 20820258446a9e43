#include "trovana/ui/editors/button/button.h"

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/ui/foundation/base/text.h"
#include "trovana/ui/foundation/controls/popup_menus.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomButton)

// The parts last as long as the memory: messages arrive while the window comes and goes.
void TcxCustomButton::Create(TComponent* owner) {
  FLookAndFeel = New<TcxLookAndFeel>(this);
  FColors = New<TcxButtonColors>(this);
  FOptions = New<TcxSpeedButtonOptions>(this);
  FGlyph = GetGlyphClass().New();
  Inherited::Create(owner);
  FLookAndFeel->OnChanged = {this, &Self::LookAndFeelChanged};
  FGlyph->OnChange = [this](TObject*) { Invalidate(); };
}

void TcxCustomButton::Destroy() {
  cxStopMouseTracking(this);
  if (FLookAndFeel) FLookAndFeel->OnChanged = nullptr;
  if (FGlyph) FGlyph->OnChange = nullptr;
  Inherited::Destroy();
}

void TcxCustomButton::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= BS_OWNERDRAW;
}

void TcxCustomButton::CreateHandle() {
  Inherited::CreateHandle();
  FGlyph->GetStateSlot(GetEnabled() ? cxbsNormal : cxbsDisabled);
}

void TcxCustomButton::DestroyWindowHandle() {
  if (FMenuShown) DropDownMenuClosed();
  Inherited::DestroyWindowHandle();
}

void TcxCustomButton::LookAndFeelChanged(TcxLookAndFeel*, TcxLookAndFeelValues) {
  if (FUseSystemPaint) return RecreateWnd();
  Invalidate();
}

void TcxCustomButton::SetMargin(int value) {
  if (value >= -1) SetAndRepaint(FMargin, value);
}

void TcxCustomButton::SetPopupMenu(TComponent* value) {
  FPopupMenu = cxIsPopupMenu(value) ? value : nullptr;
}

bool TcxCustomButton::CanFocus() const {
  return Inherited::CanFocus() && (GetCanBeFocused() || IsDesigning());
}

TSize TcxCustomButton::GetOptimalSize() const {
  constexpr int kPaddingLetters = 3;
  constexpr int kHeightInEighthsOfLine = 14;
  constexpr int kEighths = 8;
  TcxCanvas& canvas = cxScreenCanvas();
  canvas.SetFont(GetFont());
  const std::wstring caption =
      GetCaption().empty() ? L" " : cxStripHotkeyPrefixes(GetCaption(), false);
  return {canvas.TextWidth(caption) + kPaddingLetters * canvas.TextWidth(L"R"),
          ::MulDiv(canvas.TextHeight(L"Wg"), kHeightInEighthsOfLine, kEighths)};
}

bool TcxCustomButton::CanAutoSize(int& newWidth, int& newHeight) {
  const TSize size = GetOptimalSize();
  newWidth = size.cx;
  newHeight = size.cy;
  return true;
}

ClassRef<TControlActionLink> TcxCustomButton::GetActionLinkClass() const {
  return ClassOf<TcxButtonActionLink>();
}

void TcxCustomButton::ActionChange(TObject* sender, bool checkDefaults) {
  Inherited::ActionChange(sender, checkDefaults);
  TakeActionImage();
}

void TcxCustomButton::TakeActionImage() {
  const auto* action = dynamic_cast<TCustomAction*>(GetAction());
  FGlyph->SetImages(action ? action->GetImages() : nullptr);
  FGlyph->SetImageIndex(action ? action->GetImageIndex() : -1);
}

TROVANA_DEFINE_CLASS(TcxButton)

void TcxButton::Publish(PropertyTable<Self>& table) {
  table.Expose("Align");
  table.Add("CanBeFocused", &Self::GetCanBeFocused, &Self::SetCanBeFocused).Stored(false);
  table.Add("GroupIndex", &Self::GetGroupIndex, &Self::SetGroupIndex).Stored(false);
  table.Add("Down", &Self::GetDown, &Self::SetDown).Stored(false);
  table.Add("AllowAllUp", &Self::GetAllowAllUp, &Self::SetAllowAllUp).Stored(false);
  table.Include(PublishPushButtonProperties);
  table.Expose(kBiDiProperties);
  table.Add("Colors", &Self::GetColors, &Self::SetColors);
  table.Add("DropDownMenu", &Self::GetDropDownMenu, &Self::SetDropDownMenu);
  table.Add("Glyph", &Self::GetGlyph, &Self::SetGlyph);
  table.Add("Kind", &Self::GetKind, &Self::SetKind).Default(cxbkStandard);
  table.Add("Layout", &Self::GetLayout, &Self::SetLayout).Default(blGlyphLeft);
  table.Add("LookAndFeel", &Self::GetLookAndFeel, &Self::SetLookAndFeel);
  table.Add("Margin", &Self::GetMargin, &Self::SetMargin).Default(-1);
  table.Add("NumGlyphs", &Self::GetNumGlyphs, &Self::SetNumGlyphs).Default(1);
  table.Add("PopupAlignment", &Self::GetPopupAlignment, &Self::SetPopupAlignment).Default(paLeft);
  table.Add("PopupMenu", &Self::GetPopupMenu, &Self::SetPopupMenu);
  table.Add("Spacing", &Self::GetSpacing, &Self::SetSpacing).Default(kDefaultSpacing);
  table.Add("SpeedButtonOptions", &Self::GetSpeedButtonOptions, &Self::SetSpeedButtonOptions);
  table.Add("UseSystemPaint", &Self::GetUseSystemPaint, &Self::SetUseSystemPaint).Default(false);
  table.Add("OnDropDownMenuPopup", &Self::OnDropDownMenuPopup);
  table.Add("OnGetDrawParams", &Self::OnGetDrawParams);
}

TROVANA_DEFINE_CLASS(TcxButtonActionLink)

void TcxButtonActionLink::SetImageIndex(int value) {
  Inherited::SetImageIndex(value);
  GetGlyph().SetImageIndex(value);
}

void TcxButtonActionLink::Destroy() {
  if (GetClient() && !GetClient()->IsDestroying()) {
    GetGlyph().SetImages(nullptr);
    GetGlyph().SetImageIndex(-1);
  }
  Inherited::Destroy();
}

}  // namespace trovana::ui
