#include "trovana/ui/pagecontrol/control/tab_control.h"

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/ui/foundation/base/exceptions.h"
#include "trovana/ui/foundation/controls/timer.h"
#include "trovana/ui/foundation/text/text_routines.h"
#include "trovana/ui/pagecontrol/painters/painters_factory.h"
#include "trovana/ui/pagecontrol/support/go_dialog.h"
#include "trovana/ui/pagecontrol/support/tab_image_list.h"
#include "trovana/ui/pagecontrol/support/tab_strings.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomTabControl)
TROVANA_DEFINE_CLASS(TcxTabControl)

namespace {

constexpr TSize kDefaultSize{289, 193};

// The platform's properties that both tab controls publish.
constexpr std::string_view kPlatformProperties[] = {
    "Align",     "Anchors",  "BiDiMode",       "Color",       "Constraints", "DockSite",
    "Enabled",   "Font",     "ParentBiDiMode", "ParentColor", "ParentFont",  "ParentShowHint",
    "PopupMenu", "ShowHint", "TabOrder",       "Visible"};

}  // namespace

void TcxCustomTabControl::Publish(PropertyTable<Self>& table) {
  table.Expose(kPlatformProperties);
  table.Expose(kDragProperties);
  table.Expose(kMouseEvents);
  table.Expose(kDragEvents);
  table.Expose(kDockSiteProperties);
  table.Expose(kFocusEvents);
  table.Expose(kKeyEvents);
  table.Expose({"OnClick", "OnContextPopup", "OnResize"});
  table.Add("Focusable", &Self::GetFocusable, &Self::SetFocusable).Default(true);
  table.Add("HideTabs", &Self::GetHideTabs, &Self::SetHideTabs).Default(false);
  table.Add("HotTrack", &Self::GetHotTrack, &Self::SetHotTrack).Default(false);
  table.Add("ImageBorder", &Self::GetImageBorder, &Self::SetImageBorder).Default(0);
  table.Add("Images", &Self::GetImages, &Self::SetImages);
  table.Expose("LookAndFeel");
  table.Add("MaxRotatedTabWidth", &Self::GetMaxRotatedTabWidth, &Self::SetMaxRotatedTabWidth)
      .Default(0);
  table.Add("MultiLine", &Self::GetMultiLine, &Self::SetMultiLine).Default(false);
  table.Add("NavigatorPosition", &Self::GetNavigatorPosition, &Self::SetNavigatorPosition)
      .Default(npRightTop);
  table.Add("Options", &Self::GetOptions, &Self::SetOptions).Default(kDefaultOptions);
  table.Add("OwnerDraw", &Self::GetOwnerDraw, &Self::SetOwnerDraw).Default(false);
  table.Add("RaggedRight", &Self::GetRaggedRight, &Self::SetRaggedRight).Default(false);
  table.Add("Rotate", &Self::GetRotate, &Self::SetRotate).Default(false);
  table.Add("ScrollOpposite", &Self::GetScrollOpposite, &Self::SetScrollOpposite).Default(false);
  table.Add("ShowFrame", &Self::GetShowFrame, &Self::SetShowFrame).Default(false);
  table.Add("Style", &Self::GetStyle, &Self::SetStyle).Default(kDefaultTabStyle);
  table.Add("TabHeight", &Self::GetTabHeight, &Self::SetTabHeight).Default(int16_t{0});
  table.Add("TabPosition", &Self::GetTabPosition, &Self::SetTabPosition).Default(tpTop);
  table.Add("TabSlants", &Self::GetTabSlants, &Self::SetTabSlants);
  table.Add("TabWidth", &Self::GetTabWidth, &Self::SetTabWidth).Default(int16_t{0});
  table.Offer("Tabs", &Self::GetTabs, &Self::SetTabs);
  table.Offer("TabIndex", &Self::GetTabIndex, &Self::SetTabIndex).Default(-1);
  table.Offer("MultiSelect", &Self::GetMultiSelect, &Self::SetMultiSelect).Default(false);
  table.Add("OnCanClose", &Self::OnCanClose);
  table.Add("OnChange", &Self::OnChange);
  table.Offer("OnChanging", &Self::OnChanging);
  table.Add("OnDrawTab", &Self::OnDrawTab);
  table.Add("OnDrawTabEx", &Self::OnDrawTabEx);
  table.Add("OnGetImageIndex", &Self::OnGetImageIndex);
}

void TcxTabControl::Publish(PropertyTable<Self>& table) {
  table.Expose({"Tabs", "TabIndex", "MultiSelect", "OnChanging"});
  table.Expose("TabStop").Default(true);
}

// Life.

void TcxCustomTabControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(GetControlStyle() + TControlStyle{csAcceptsControls, csCaptureMouse,
                                                    csClickEvents, csDoubleClicks, csOpaque,
                                                    csParentBackground});
  SetBounds(GetLeft(), GetTop(), kDefaultSize.cx, kDefaultSize.cy);
  SetWantedKeys({wkArrows});
  SetTabStop(true);
  FTabSlants = New<TcxTabSlants>(this);
  FTabSlants->OnChange = [this](TObject*) { LayoutChanged(); };
  FImageList = New<TcxPCImageList>(this);
  FImageList->OnChange = [this](TObject*) { ImagesChanged(); };
  FImageList->OnPrepareBitmap = [this](TBitmap& bitmap) {
    const TcxPCTabContent& content = FPainter->GetTabContent();
    FPainter->FillTabBitmapBackground(bitmap, content.ImageRect, content.VisibleIndex);
  };
  FTabs = New<TcxTabs>(this);
  SetStyle(kDefaultTabStyle);
  if (!IsDesigning()) {
    FGoDialog = NewIn<TcxPCGoDialog>(this);
    FGoDialog->OnTabChosen = [this](int tabIndex) { SelectFromGoDialog(tabIndex); };
  }
}

void TcxCustomTabControl::Destroy() {
  FTabSlants.reset();
  FRepeatTimer.reset();
  FImageList.reset();
  FTabs.reset();
  FPainter.reset();
  Inherited::Destroy();
}

// Look.

void TcxCustomTabControl::UsePainterClass(ClassRef<TcxPCCustomPainter> painterClass) {
  if (FPainter && ClassOf(*FPainter) == painterClass) return;
  FPainter.reset();
  FPainter = TcxPCPaintersFactory::GetPainterInstance(painterClass, this);
  if (FRotate && !FPainter->AllowRotate()) SetRotate(false);
}

void TcxCustomTabControl::SetStyle(TcxPCStyleID value) {
  if (value == kDefaultTabStyle) {
    FStyle = kDefaultTabStyle;
    return UpdateDefaultStyle();
  }
  if (value == FStyle) return;
  const TcxPCPainterClass painterClass = TcxPCPaintersFactory::FindPainterClass(value);
  if (!painterClass) return;
  FStyle = value;
  UsePainterClass(painterClass);
  if (FTabs) FTabs->DropVerticalTextBitmaps();
  LayoutChanged();
  InvalidateWithChildren();
}

void TcxCustomTabControl::UpdateDefaultStyle() {
  if (FStyle != kDefaultTabStyle) return;
  const TcxLookAndFeel& look = *GetLookAndFeel();
  TcxPCStyleID style = TcxPCPaintersFactory::FindLookAndFeelStyleID(look);
  if (style == -1) style = TcxPCPaintersFactory::GetDefaultStyleID(look);
  SetStyle(style);
  FStyle = kDefaultTabStyle;
}

void TcxCustomTabControl::LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) {
  Inherited::LookAndFeelChanged(sender, changed);
  UpdateDefaultStyle();
  LayoutChanged();
  if (changed.Contains(lfvNativeStyle)) InvalidateWithChildren();
}

void TcxCustomTabControl::SetRotate(bool value) {
  if (value && !FPainter->AllowRotate()) {
    throw EdxException(Format(cxGetLocalizedResString(scxPCAllowRotateError),
                              std::wstring(FPainter->GetStyleName())));
  }
  SetAndLayOut(FRotate, value);
}

int TcxCustomTabControl::GetMaxRotatedTabWidth() const {
  if (FMaxRotatedTabWidth > 0 && FPainter) {
    return std::max(FMaxRotatedTabWidth, FPainter->GetMinTabNormalWidth(-1));
  }
  return FMaxRotatedTabWidth;
}

void TcxCustomTabControl::SetMaxRotatedTabWidth(int value) {
  value = std::max(value, 0);
  if (value > 0) value = std::max(value, FPainter->GetMinTabNormalWidth(-1));
  if (std::exchange(FMaxRotatedTabWidth, value) == value) return;
  if (FRotate && FVisibleTabs.GetCount() > 0) LayoutChanged();
}

void TcxCustomTabControl::SetOptions(TcxPCOptions value) {
  const TcxPCOptions changed = (value - FOptions) + (FOptions - value);
  FOptions = value;
  constexpr TcxPCOptions kLayoutOptions{pcoAlwaysShowGoDialogButton,
                                        pcoCloseButton,
                                        pcoFixedTabWidthWhenRotated,
                                        pcoGoDialog,
                                        pcoGradient,
                                        pcoGradientClientArea,
                                        pcoNoArrows,
                                        pcoTopToBottomText};
  if (!(changed * kLayoutOptions).IsEmpty()) {
    LayoutChanged();
  } else if (changed.Contains(pcoUsePageColorForTab)) {
    Invalidate();
  }
}

TCustomImageList* TcxCustomTabControl::GetImages() const { return FImageList->GetBaseImages(); }

void TcxCustomTabControl::SetImages(TCustomImageList* value) { FImageList->SetBaseImages(value); }

void TcxCustomTabControl::SetImageBorder(int value) {
  if (value < 0 || value == FImageBorder) return;
  FImageBorder = value;
  if (FVisibleTabs.GetCount() > 0) LayoutChanged();
}

void TcxCustomTabControl::SetHideTabs(bool value) {
  if (std::exchange(FHideTabs, value) == value) return;
  Invalidate();
  Realign();
}

void TcxCustomTabControl::SetHotTrack(bool value) {
  if (std::exchange(FHotTrack, value) != value) UpdateHotTrack();
}

void TcxCustomTabControl::SetOwnerDraw(bool value) {
  if (std::exchange(FOwnerDraw, value) != value) Invalidate();
}

// The main tab.

TcxTab* TcxCustomTabControl::GetMainTab() const {
  return FMainTab >= 0 && FMainTab < FVisibleTabs.GetCount() ? &VisibleTab(FMainTab) : nullptr;
}

bool TcxCustomTabControl::RaisesChangeEvents() const {
  return !AreChangeEventsLocked() && !IsLoading() && !IsDesigning();
}

void TcxCustomTabControl::LockChangeEvents(bool lock) {
  if (lock) {
    ++FChangeLocks;
  } else if (FChangeLocks > 0) {
    --FChangeLocks;
  }
}

bool TcxCustomTabControl::CanChange(int newTabIndex) {
  bool allow = true;
  if (RaisesChangeEvents()) OnChanging(this, allow);
  return allow;
}

void TcxCustomTabControl::DoChange() {
  if (RaisesChangeEvents()) OnChange(this);
}

void TcxCustomTabControl::ClearSelection() {
  for (int i = 0; i < FTabs->GetCount(); ++i) FTabs->GetTab(i)->FSelected = false;
  FTabs->SetKeyboardFocusTab(-1);
  Invalidate();
}

void TcxCustomTabControl::ResetTabIndex() {
  FTabIndex = -1;
  FMainTab = -1;
}

void TcxCustomTabControl::SetTabIndex(int value) {
  if (IsLoading()) {
    FTabIndex = value;
    return;
  }
  if (value < -1 || value >= FTabs->GetCount()) return;
  if (value != -1 && IsSelectionLinkedToVisibility() && !FTabs->GetTab(value)->GetVisible()) {
    value = -1;
  }
  if (value == FTabIndex) return;
  // The handlers asked may free the control, or delete tabs: then the tab asked about is chosen
  // where it now is, and nothing is when it has gone.
  const KeepAlive pin(this);
  const Link<TcxTab> asked = value == -1 ? nullptr : FTabs->GetTab(value);
  if (!CanChange(value) || pin.IsFreed()) return;
  if (value != -1) {
    if (!asked) return;
    value = asked->GetIndex();
  }
  FTabIndex = -1;
  FTabs->UpdateMainTab();
  ClearSelection();
  FTabIndex = value;
  FTabs->UpdateMainTab();
  if (!FMultiLine) {
    if (FMainTab != -1) MakeTabVisible(FMainTab);
    LayoutChanged();
    if (pin.IsFreed()) return;
  } else {
    CalculateVisibleRows();
    Realign();
    Invalidate();
  }
  UpdateNavigatorButtonStates();
  UpdateHotTrack();
  DoChange();
}

bool TcxCustomTabControl::CanSelectTab(int tabIndex) const {
  const TcxTab& tab = *FTabs->GetTab(tabIndex);
  return tab.GetVisible() && tab.GetEnabled() && GetEnabled();
}

bool TcxCustomTabControl::CanCloseTab() {
  bool canClose = true;
  OnCanClose(this, canClose);
  return canClose;
}

void TcxCustomTabControl::CloseMainTab() {
  if (FTabIndex == -1) return;
  const KeepAlive pin(this);
  FTabs->Delete(FTabIndex);
  if (!pin.IsFreed()) DoChange();
}

// Images and captions.

int TcxCustomTabControl::GetTabImageIndex(int tabIndex) {
  int index = FTabs->GetTab(tabIndex)->GetImageIndex();
  OnGetImageIndex(this, tabIndex, index);
  if (index < 0) return -1;
  const TCustomImageList* images = GetImages();
  if (!images || images->GetWidth() <= 0 || images->GetHeight() <= 0) return -1;
  return index < images->GetCount() ? index : -1;
}

void TcxCustomTabControl::PrepareTabCanvasFont(TcxTab* tab, TcxCanvas& canvas) {
  canvas.SetFont(GetFont());
  canvas.GetFont().SetColor(FPainter->GetTabTextColor(tab->GetVisibleIndex()));
  OnDrawTabEx(this, tab, canvas.GetFont());
}

TSize TcxCustomTabControl::GetTabCaptionSize(TcxTab* tab, std::wstring_view text,
                                             const TFont* font) {
  TcxCanvas& canvas = cxScreenCanvas();
  if (font) {
    canvas.SetFont(*font);
  } else {
    PrepareTabCanvasFont(tab, canvas);
  }
  TRect rect;
  cxDrawText(canvas.GetHandle(), text, rect, DT_CALCRECT | DT_SINGLELINE);
  return rect.Size();
}

// Form data.

void TcxCustomTabControl::Loaded() {
  Inherited::Loaded();
  LayoutChanged();
  if (FTabIndex == -1) return;
  const int stored = std::exchange(FTabIndex, -1);
  const ChangeEventsLock lock(*this);
  SetTabIndex(stored);
}

TRect TcxCustomTabControl::GetAdjustedClientRect() const {
  // Without a painter, while the control is being freed, the children keep the whole control.
  if (!IsLoading() && FPainter) return GetTabControlDisplayRect(*this);
  return FClientRectLoaded ? FStoredClientRect : TRect(0, 0, GetWidth(), GetHeight());
}

void TcxCustomTabControl::AdjustClientRect(TRect& rect) { rect = GetAdjustedClientRect(); }

void TcxCustomTabControl::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  const auto* ancestor = dynamic_cast<const TcxCustomTabControl*>(filer.GetAncestor());
  const TRect rect = GetAdjustedClientRect();
  const TRect ancestorRect = ancestor ? ancestor->GetAdjustedClientRect() : TRect();
  const auto define = [&](std::wstring_view name, int TRect::*side, bool alwaysWritten,
                          bool setsLoaded) {
    const bool hasData =
        ancestor ? rect.*side != ancestorRect.*side : alwaysWritten || rect.*side != 0;
    filer.DefineProperty(
        name,
        [this, side, setsLoaded](TReader& reader) {
          FStoredClientRect.*side = reader.ReadInteger();
          if (setsLoaded) FClientRectLoaded = true;
        },
        [value = rect.*side](TWriter& writer) { writer.WriteInteger(value); }, hasData);
  };
  define(L"ClientRectBottom", &TRect::Bottom, false, false);
  define(L"ClientRectLeft", &TRect::Left, false, false);
  define(L"ClientRectRight", &TRect::Right, true, false);
  define(L"ClientRectTop", &TRect::Top, true, true);
}

void TcxCustomTabControl::ChangeScale(int multiplier, int divisor) {
  const auto scale = [&](int& value) { value = MulDiv(value, multiplier, divisor); };
  scale(FStoredClientRect.Left);
  scale(FStoredClientRect.Top);
  scale(FStoredClientRect.Right);
  scale(FStoredClientRect.Bottom);
  Inherited::ChangeScale(multiplier, divisor);
}

// The window.

void TcxCustomTabControl::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TcxCustomTabControl::CreateHandle() {
  Inherited::CreateHandle();
  LayoutChanged();
  Realign();
}

void TcxCustomTabControl::Resize() {
  const KeepAlive pin(this);
  {
    // The layout measures the tabs through drawing handlers, which may free the control or its
    // form; it finishes with the whole control first.
    const DeferFree layout(this);
    LayoutChanged();
    Realign();
    if (HasOption(pcoRedrawOnResize) && FPainter->NeedsRedrawOnResize()) InvalidateWithChildren();
  }
  if (!pin.IsFreed()) Inherited::Resize();
}

void TcxCustomTabControl::FontChanged() {
  Inherited::FontChanged();
  LayoutChanged();
}

void TcxCustomTabControl::Paint() {
  if (IsDestroying()) return;
  const ScopedClipRegion clip(GetCanvas());
  FPainter->Paint();
}

void TcxCustomTabControl::FocusChanged() {
  Inherited::FocusChanged();
  if (IsDestroying()) return;
  if (TcxTab* tab = GetMainTab(); tab && tab->IsShown()) {
    FTabs->TabChanged(FMainTab, TcxTabChange::kFocus);
  }
}

void TcxCustomTabControl::GetTabOrderList(std::vector<TWinControl*>& list) {
  Inherited::GetTabOrderList(list);
  if (!FFocusable) std::erase(list, this);
}

bool TcxCustomTabControl::GetDesignHitTest(int x, int y, TShiftState shift) {
  if (Inherited::GetDesignHitTest(x, y, shift)) return true;
  if (const auto button = FPainter->GetNavigatorButtonAt(x, y)) {
    return *button == nbTopLeft || *button == nbBottomRight;
  }
  const int tab = GetTabIndexAtPoint(x, y);
  return tab != -1 && tab != FMainTab;
}

bool TabTextIsVertical(const TcxCustomTabControl& control) {
  return control.HasVerticalRows() != control.GetRotate();
}

TRect GetTabControlDisplayRect(const TcxCustomTabControl& control) {
  return control.GetPainter().GetPageClientRect();
}

TRect TcxCustomTabControl::GetPageFrameRect() const { return FPainter->GetPageFrameRect(); }

}  // namespace trovana::ui
