#include "trovana/skin/manager/provider/skin_provider.h"

#include <algorithm>

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/adapters/scroll_window.h"
#include "trovana/skin/manager/common/message_boxes.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/provider/mdi_form.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

constexpr TColor clButtonFace = SystemColor(COLOR_BTNFACE);

}  // namespace

TROVANA_DEFINE_CLASS(TsSkinProvider)

void TsSkinProvider::Publish(PropertyTable<Self>& table) {
  table.Add("CaptionAlignment", &Self::GetCaptionAlignment, &Self::SetCaptionAlignment)
      .Default(taLeftJustify);
  table.Add("SkinData", &Self::GetSkinData);
  table.Add("GripMode", &Self::GetGripMode, &Self::SetGripMode).Default(gmNone);
  table.Add("MakeSkinMenu", &Self::GetMakeSkinMenu, &Self::SetMakeSkinMenu).Default(false);
  table.Add("MenuLineSkin", &Self::GetMenuLineSkin, &Self::SetMenuLineSkin);
  table.Add("ResizeMode", &Self::GetResizeMode, &Self::SetResizeMode).Default(rmStandard);
  table.Add("ScreenSnap", &Self::GetScreenSnap, &Self::SetScreenSnap).Default(false);
  table.Add("SnapBuffer", &Self::GetSnapBuffer, &Self::SetSnapBuffer).Default(kDefaultSnapBuffer);
  table.Add("ShowAppIcon", &Self::GetShowAppIcon, &Self::SetShowAppIcon).Default(true);
  table.Add("TitleButtons", &Self::GetTitleButtons, &Self::SetTitleButtons);
  table.Add("TitleIcon", &Self::GetTitleIcon);
  table.Add("TitleSkin", &Self::GetTitleSkin, &Self::SetTitleSkin);
  table.Add("UseGlobalColor", &Self::GetUseGlobalColor, &Self::SetUseGlobalColor).Default(true);
  table.Add("OnSkinItem", &Self::OnSkinItem);
}

void TsSkinProvider::Create(TComponent* owner) {
  Inherited::Create(owner);
  FForm = OwnerForm(owner);
  FSkinData = New<TsCommonData>(this, false);
  FSkinData->SetSkinSection(L"FORM");
  FSkinData->ControlKind = kSkinControlKind;
  if (FForm && !FForm->GetControlState().IsEmpty()) FSkinData->SetUpdating(true);
  FTitleIcon = New<TsTitleIcon>();
  FTitleButtons = New<TsTitleButtons>(this);
  // One provider for each form: a second one stays idle.
  if (FForm) {
    for (const TComponent* component : FForm->GetComponents()) {
      if (component != this && Is<TsSkinProvider>(component)) {
        FForm = nullptr;
        if (IsDesigning())
          ShowWarning(L"Only one instance of the TsSkinProvider component is allowed!");
        break;
      }
    }
  }
  if (!FForm || IsDesigning()) return;
  FForm->SetDoubleBuffered(false);
  FButtonsBackground = New<TBitmap>();
  FMenuLineBitmap = CreateBitmap24(0, 0);
  FMDISetupPending = true;
  FSavedWindowProc = FFormHook.Install(*FForm, {this, &Self::FormWindowProc});
  RegisterProviderForm(FForm);
  FFormActive = true;
}

void TsSkinProvider::AfterConstruction() {
  Inherited::AfterConstruction();
  const TsSkinManager* manager = Manager();
  if (manager && manager->GetActive() && !IsDesigning()) SetUpFrame();
}

void TsSkinProvider::Loaded() {
  Inherited::Loaded();
  if (!Manager() || IsDesigning() || !FSkinData->Skinned()) return;
  if (!FControlAdapter) CreateControlAdapter();
  SetUpFrame();
  if (FSystemMenu) FSystemMenu->UpdateItems();
  LoadTitleButtonImages();
  if (FMDIForm) FMDIForm->Connect();
}

void TsSkinProvider::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opInsert && FControlAdapter && Is<TWinControl>(component) &&
      FControlAdapter->IsControlSupported(component)) {
    FControlAdapter->AddItem(component);
  }
  auto* manager = dynamic_cast<TsSkinManager*>(component);
  if (!manager || !FSkinData) return;
  if (operation == opInsert && !FSkinData->IsSkinManagerStored()) {
    FSkinData->SetSkinManager(manager);
  } else if (operation == opRemove && FSkinData->IsSkinManagerStored() &&
             FSkinData->GetSkinManager() == manager) {
    FSkinData->SetSkinManager(nullptr);
  }
}

void TsSkinProvider::Destroy() {
  // The scroll adapter hooked the form after the provider did, so it lets go first.
  FreeScrollAdapter();
  if (FControlAdapter) FControlAdapter->RestoreLabels();
  FControlAdapter.reset();
  if (FForm && !IsDesigning()) {
    UnregisterProviderForm(FForm);
    FFormHook.Remove(FForm);
    if (!skin::IsDestroying(*FForm) && FForm->HandleAllocated()) {
      SetSysMenuTaken(false);
      ::SetWindowRgn(FForm->GetHandle(), nullptr, TRUE);
    }
    // The MDI form's menu line showed this child's menu.
    TsSkinProvider* parent = MDIParentProvider;
    if (IsMDIChild() && FForm->GetMenu() && parent && parent != this && !parent->IsDestroying() &&
        parent->FForm && !skin::IsDestroying(*parent->FForm)) {
      parent->FSkinData->BGChanged = true;
      if (const HWND window = parent->FormWindow()) ::SendMessageW(window, WM_NCPAINT, 0, 0);
    }
    if (MDIParentProvider == this) {
      FMDIForm.reset();
      MDIParentProvider = nullptr;
    }
    FSystemMenu.reset();
  }
  if (ActiveChildProvider == this) ActiveChildProvider = nullptr;
  if (MDIParentProvider == this) MDIParentProvider = nullptr;
  if (FCoverForm) HideCoverForm();
  HideIconsWindow();
  FMDIForm.reset();
  FButtonsBackground.reset();
  FTitlePicture.reset();
  FMenuLineBitmap.reset();
  FTitleIcon.reset();
  FTitleButtons.reset();
  FSkinData.reset();
  Inherited::Destroy();
}

bool TsSkinProvider::IsSkinned() const {
  return FForm && !skin::IsDestroying(*FForm) && FSkinData && FSkinData->Skinned();
}

HWND TsSkinProvider::FormWindow() const {
  return FForm && FForm->HandleAllocated() ? FForm->GetHandle() : nullptr;
}

bool TsSkinProvider::FormShowing() const { return FForm && FForm->GetShowing(); }

bool TsSkinProvider::IsMDIChild() const { return FForm && FForm->GetFormStyle() == fsMDIChild; }

bool TsSkinProvider::IsMDIForm() const { return FForm && FForm->GetFormStyle() == fsMDIForm; }

TCustomForm* TsSkinProvider::MaximizedActiveChild() const {
  if (!IsMDIForm() || !FForm->HandleAllocated()) return nullptr;
  TCustomForm* child = FForm->GetActiveMDIChild();
  return child && child->HandleAllocated() && ::IsZoomed(child->GetHandle()) ? child : nullptr;
}

bool TsSkinProvider::HiddenBehindMaximizedChild() const {
  if (!IsMDIChild() || !MDIParentProvider || MDIParentProvider == this) return false;
  const TCustomForm* maximized = MDIParentProvider->MaximizedActiveChild();
  return maximized && maximized != FForm;
}

bool TsSkinProvider::ChildButtonsShown() const {
  return MDIParentProvider == this && ActiveChildProvider && FForm->GetMenu() &&
         MaximizedActiveChild();
}

void TsSkinProvider::SetUpFrame() {
  if (!Manager() || !FForm || !FForm->HandleAllocated()) return;
  FSkinData->Loaded();
  const bool active = Manager()->GetSkinData().Active;
  SetSysMenuTaken(active);
  if (!FSystemMenu) {
    FSystemMenu = New<TsSystemMenu>(this);
    FSystemMenu->SetForm(FForm);
    FSystemMenu->UpdateItems();
  }
  if (FMDISetupPending && active) {
    FMDISetupPending = false;
    // A provider made while its manager is active hears of no skin being applied.
    if (IsMDIForm() && !IsDesigning()) ConnectMDISupport();
  }
  FSkinData->UpdateIndexes();
  LoadTitleButtonImages();
  if (IsMDIChild() && MDIParentProvider && MDIParentProvider != this &&
      !MDIParentProvider->IsDestroying() && MDIParentProvider->FForm &&
      !skin::IsDestroying(*MDIParentProvider->FForm) && FSkinData->Skinned(false)) {
    MDIParentProvider->FSkinData->BGChanged = true;
  }
  const TControlState state = FForm->GetControlState();
  if (!state.Contains(csCreating) && !state.Contains(csReadingState) && !skin::IsLoading(*this)) {
    FollowGlobalColor();
  }
  ApplyMenuSkinning(FSkinData->Skinned(false));
  if (!FMenuRebuilt && RebuildMainMenu()) FMenuRebuilt = true;
  FSystemMenu->PrepareForUse();
}

void TsSkinProvider::UpdateSystemMenu() {
  if (FSystemMenu) FSystemMenu->UpdateItems();
}

void TsSkinProvider::ApplyMenuSkinning(bool on) {
  TsSkinManager* manager = Manager();
  if (!FForm || FForm->IsDesigning() || !manager || !manager->GetIsDefault()) return;
  TsSkinableMenus& menus = manager->GetSkinableMenus();
  menus.HookApplicationMenus(on);
  const bool popups = on && manager->GetSkinnedPopups();
  const auto hand = [&](auto& self, TComponent& owner) -> void {
    for (TComponent* component : std::vector(owner.GetComponents())) {
      if (auto* main = dynamic_cast<TMainMenu*>(component)) {
        menus.HookMainMenu(*main, on);
      } else if (auto* popup = dynamic_cast<TPopupMenu*>(component)) {
        menus.HookPopupMenu(*popup, popups);
      } else if (auto* item = dynamic_cast<TMenuItem*>(component)) {
        if (!dynamic_cast<TMainMenu*>(item->GetParentMenu())) menus.HookItems(*item, popups);
      }
      self(self, *component);
    }
  };
  hand(hand, *FForm);
}

bool TsSkinProvider::RebuildMainMenu() {
  static bool rebuilding = false;
  if (rebuilding || !FForm) return false;
  TMainMenu* menu = FForm->GetMenu();
  if (!menu || menu->GetItems().GetCount() == 0) return false;
  rebuilding = true;
  try {
    menu->GetItems().GetItem(0)->MenuChanged(true);
  } catch (...) {
    rebuilding = false;
    throw;
  }
  rebuilding = false;
  return true;
}

// Without the system-menu style the system draws no title buttons of its own; the provider draws
// and answers them.
void TsSkinProvider::SetSysMenuTaken(bool take) {
  const HWND window = FormWindow();
  if (!window) return;
  const LONG style = ::GetWindowLongW(window, GWL_STYLE);
  if (take && ((style & WS_SYSMENU) || FSysMenuTaken)) {
    ::SetWindowLongW(window, GWL_STYLE, style & ~WS_SYSMENU);
    FSysMenuTaken = true;
    return;
  }
  if (!take && FSysMenuTaken) ::SetWindowLongW(window, GWL_STYLE, style | WS_SYSMENU);
  FSysMenuTaken = false;
}

void TsSkinProvider::EnableMDISupport(bool on) {
  if (!on) {
    FMDIForm.reset();
    return;
  }
  if (FMDIForm) return;
  MDIParentProvider = this;
  FMDIForm = New<TsMDIForm>(this);
}

void TsSkinProvider::RefreshMDIParent() {
  TsSkinProvider* parent = MDIParentProvider;
  if (!parent || !parent->FForm) return;
  parent->FSkinData->BeginUpdate();
  if (parent->FMDIForm) parent->FMDIForm->RepaintFrame();
  parent->FSkinData->BGChanged = true;
  parent->FFirstPaint = true;
  parent->FSkinData->EndUpdate();
  if (const HWND client = parent->FForm->GetClientHandle()) {
    ::RedrawWindow(client, nullptr, nullptr,
                   RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INTERNALPAINT | RDW_INVALIDATE);
  }
  if (const HWND window = parent->FormWindow()) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  }
}

void TsSkinProvider::SuspendRedraw(bool alsoParent) {
  FSkinData->BeginUpdate();
  FForm->Perform(WM_SETREDRAW, FALSE, 0);
  if (alsoParent && IsMDIChild() && MDIParentProvider && MDIParentProvider != this) {
    MDIParentProvider->SuspendRedraw(false);
  }
}

void TsSkinProvider::ResumeRedraw(bool alsoParent) {
  FSkinData->EndUpdate();
  FForm->Perform(WM_SETREDRAW, TRUE, 0);
  if (alsoParent && IsMDIChild() && MDIParentProvider && MDIParentProvider != this) {
    MDIParentProvider->ResumeRedraw(false);
  }
}

TPoint TsSkinProvider::WindowOrigin() const {
  const HWND window = FormWindow();
  if (!window) return {};
  if (IsMDIChild()) {
    POINT origin{};
    ::ClientToScreen(window, &origin);
    const int caption = ::IsIconic(window) ? 0 : SystemCaptionHeight();
    return {origin.x - FrameThicknessX(), origin.y - FrameThicknessY() - caption};
  }
  RECT frame{};
  ::GetWindowRect(window, &frame);
  return {frame.left, frame.top};
}

void TsSkinProvider::FollowGlobalColor() {
  if (!FForm || !FUseGlobalColor || FSkinData->GetCustomColor()) return;
  const TsSkinManager* manager = Manager();
  FForm->SetColor(manager && FSkinData->Skinned(false) ? manager->GlobalColor() : clButtonFace);
}

void TsSkinProvider::CreateControlAdapter() {
  if (IsDesigning() || !FSkinData->Skinned(false)) return;
  FControlAdapter = New<TacCtrlAdapter>(this);
  // OnSkinItem may free the form, and this provider with it.
  const Link alive(this);
  FControlAdapter->AddAllItems(nullptr);
  if (!alive) return;
  // Controls that painted themselves before they had adapters are painted again by the skin.
  if (FControlAdapter->Count() > 0 && FormShowing()) {
    ::RedrawWindow(FForm->GetHandle(), nullptr, nullptr,
                   RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
}

void TsSkinProvider::AdaptAllControls() {
  if (FControlAdapter) {
    FControlAdapter->AddAllItems(nullptr);
  } else {
    CreateControlAdapter();
  }
}

void TsSkinProvider::RemoveControlAdapter(TsSkinManager* manager) {
  if (!FControlAdapter) return;
  if (!IsDesigning()) {
    TMessage remove{SkinCommandMessage, MakeSkinCommand(SKC_REMOVE_SKIN), ToLParam(manager), 0};
    PassToAdapter(remove);
  }
  FControlAdapter->RestoreLabels();
  FControlAdapter.reset();
}

void TsSkinProvider::PassToAdapter(TMessage& message) {
  if (!FControlAdapter) return;
  try {
    FControlAdapter->WndProc(message);
  } catch (...) {
    // The form goes on without the controls that failed.
  }
}

void TsSkinProvider::FreeScrollAdapter() {
  if (!FScrollAdapter) return;
  FScrollAdapter->Free();
  FScrollAdapter = nullptr;
}

void TsSkinProvider::UpdateFormScrollBars() {
  if (IsDestroying() || !FForm || !FForm->HandleAllocated() || !FForm->GetAutoScroll()) return;
  const HWND window = FForm->GetHandle();
  if (!FSkinData->Skinned(false)) {
    FreeScrollAdapter();
    SwitchFlatScrollBars(window, true);
    return;
  }
  SwitchFlatScrollBars(window, false);
  if (FScrollAdapter && FScrollAdapter->GetHookRemoved()) FreeScrollAdapter();
  if (!FScrollAdapter) {
    FScrollAdapter = New<TacScrollWnd>(window, FSkinData.get(), Manager(), L"", true).release();
  }
}

void TsSkinProvider::RequestFullRepaint() {
  FSkinData->BGChanged = true;
  FFirstPaint = true;
  if (const HWND window = FormWindow()) ::SendMessageW(window, WM_NCPAINT, 0, 0);
}

TColor TsSkinProvider::ClientColor() const {
  const TsGeneralData* section = FSkinData->GetSection();
  if (!FSkinData->Skinned(false) || FSkinData->GetCustomColor() || !section) {
    return FForm ? ResolveColor(FForm->GetColor()) : ResolveColor(clButtonFace);
  }
  return FFormActive ? section->HotColor : section->Color;
}

void TsSkinProvider::FreeTitlePicture() { FTitlePicture.reset(); }

// A property that changes the frame repaints it while the form is visible.
static void RepaintFrameOf(TsSkinProvider& provider, TsCommonData& data) {
  data.BGChanged = true;
  if (TCustomForm* form = provider.GetForm();
      form && form->GetVisible() && form->HandleAllocated()) {
    ::SendMessageW(form->GetHandle(), WM_NCPAINT, 0, 0);
  }
}

void TsSkinProvider::SetCaptionAlignment(TAlignment value) {
  if (value == FCaptionAlignment) return;
  FCaptionAlignment = value;
  RepaintFrameOf(*this, *FSkinData);
}

void TsSkinProvider::SetShowAppIcon(bool value) {
  if (value == FShowAppIcon) return;
  FShowAppIcon = value;
  RepaintFrameOf(*this, *FSkinData);
}

void TsSkinProvider::SetTitleSkin(std::wstring_view value) {
  if (value == FTitleSkin) return;
  FTitleSkin = value;
  RepaintFrameOf(*this, *FSkinData);
}

void TsSkinProvider::SetMenuLineSkin(std::wstring_view value) {
  if (value == FMenuLineSkin) return;
  FMenuLineSkin = value;
  if (IsDesigning()) FSkinData->Invalidate();
}

void TsSkinProvider::SetUseGlobalColor(bool value) {
  if (value == FUseGlobalColor) return;
  FUseGlobalColor = value;
  if (!FForm) return;
  if (FSkinData->Skinned(false) && value && !FSkinData->GetCustomColor() && Manager()) {
    FForm->SetColor(Manager()->GlobalColor());
  } else {
    FForm->SetColor(clButtonFace);
  }
}

bool TsSkinProvider::HasFrame() const {
  return FForm && (FForm->GetBorderStyle() != bsNone || FForm->GetFormStyle() == fsMDIChild);
}

bool TsSkinProvider::SingleOrSizeable() const {
  return FForm && (FForm->GetBorderStyle() == bsSingle || FForm->GetBorderStyle() == bsSizeable);
}

int TsSkinProvider::FrameThicknessX() const {
  if (!HasFrame()) return 0;
  const TFormBorderStyle style = FForm->GetBorderStyle();
  const bool thin = FForm->GetFormStyle() == fsMDIChild
                        ? style == bsSingle || style == bsToolWindow
                        : style == bsSingle || style == bsDialog || style == bsToolWindow;
  return ::GetSystemMetrics(thin ? SM_CXDLGFRAME : SM_CXFRAME);
}

int TsSkinProvider::FrameThicknessY() const {
  if (!HasFrame()) return 0;
  const TFormBorderStyle style = FForm->GetBorderStyle();
  const bool thin = FForm->GetFormStyle() == fsMDIChild
                        ? style == bsSingle || style == bsToolWindow
                        : style == bsSingle || style == bsDialog || style == bsToolWindow;
  return ::GetSystemMetrics(thin ? SM_CYDLGFRAME : SM_CYFRAME);
}

int TsSkinProvider::EdgeWidth() const {
  return FrameThicknessY() + (FForm ? FForm->GetBorderWidth() : 0);
}

int TsSkinProvider::SystemCaptionHeight() const {
  const HWND window = FormWindow();
  if (!window) return 0;
  const bool iconic = ::IsIconic(window);
  const bool caption = (::GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
  if (!(HasFrame() && caption) && !iconic) return 0;
  const TFormBorderStyle style = FForm->GetBorderStyle();
  const bool tool = style == bsToolWindow || style == bsSizeToolWin;
  return ::GetSystemMetrics(tool ? SM_CYSMCAPTION : SM_CYCAPTION);
}

int TsSkinProvider::OuterWidth() const {
  const HWND window = FormWindow();
  if (window && ::IsIconic(window)) {
    RECT frame{};
    ::GetWindowRect(window, &frame);
    return frame.right - frame.left;
  }
  return FForm ? FForm->GetWidth() : 0;
}

// The form's own skinned bars lie outside its client area, as the system's would.
TSize TsSkinProvider::SkinnedBarsSize() const {
  const TacScrollWnd* scroll = FScrollAdapter;
  if (!scroll || scroll->GetHookRemoved() || !FSkinData->Skinned()) return {};
  const TacScrollBar* horizontal = scroll->GetHorzBar();
  const TacScrollBar* vertical = scroll->GetVertBar();
  return {vertical && vertical->FVisible ? ScrollBarMetric(*vertical, kMetricThickness, false) : 0,
          horizontal && horizontal->FVisible ? ScrollBarMetric(*horizontal, kMetricThickness, false)
                                             : 0};
}

int TsSkinProvider::ClientShiftX() const {
  if (!FForm) return 0;
  const int bar = SkinnedBarsSize().cx;
  const bool barOnLeft = FScrollAdapter && FScrollAdapter->GetBarsOnLeft();
  return (FForm->GetWidth() - FForm->GetClientWidth() - bar) / 2 + (barOnLeft ? bar : 0);
}

int TsSkinProvider::ClientShiftY() const {
  if (!FForm) return 0;
  return FForm->GetHeight() - FForm->GetClientHeight() -
         (SystemCaptionHeight() > 0 ? EdgeWidth() : 0) - SkinnedBarsSize().cy;
}

bool TsSkinProvider::IconShown() const { return SingleOrSizeable() && FShowAppIcon; }

int TitleIconSize(int captionHeight) {
  return captionHeight < 9 ? 0 : captionHeight <= 16 ? 8 : captionHeight <= 27 ? 16 : 32;
}

TPoint TsSkinProvider::IconSize() const {
  if (!IconShown()) return {};
  const int size = TitleIconSize(SystemCaptionHeight());
  return {FTitleIcon->GetWidth() ? FTitleIcon->GetWidth() : size,
          FTitleIcon->GetHeight() ? FTitleIcon->GetHeight() : size};
}

TRect TsSkinProvider::IconRect() const {
  const TPoint size = IconSize();
  const int left = FrameThicknessX() + (Manager() ? Manager()->GetSkinData().BILeft : 0);
  const int top = (SystemCaptionHeight() + FrameThicknessY() - size.Y) / 2;
  return {left, top, left + size.X, top + size.Y};
}

bool TsSkinProvider::HasSysMenu() const { return FSystemMenu && FSystemMenu->HasSysMenu(); }

bool TsSkinProvider::VisibleMin() const { return FSystemMenu && FSystemMenu->VisibleMin(); }

bool TsSkinProvider::VisibleMax() const { return FSystemMenu && FSystemMenu->VisibleMax(); }

}  // namespace trovana::skin
