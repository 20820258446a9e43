// Which control skin each control of a skinned window gets.
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/bars/tool_bar.h"
#include "trovana/platform/standard/bars/tool_button.h"
#include "trovana/platform/standard/buttons/bit_button.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/buttons/radio_button.h"
#include "trovana/platform/standard/buttons/speed_button.h"
#include "trovana/platform/standard/containers/group_box.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/containers/radio_group.h"
#include "trovana/platform/standard/lists/combo_box.h"
#include "trovana/platform/standard/lists/list_box.h"
#include "trovana/platform/standard/ranges/progress_bar.h"
#include "trovana/platform/standard/ranges/track_bar.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/platform/standard/text/memo.h"
#include "trovana/skin/window/controls/button_skin.h"
#include "trovana/skin/window/controls/check_skins.h"
#include "trovana/skin/window/controls/container_skins.h"
#include "trovana/skin/window/controls/edit_skins.h"
#include "trovana/skin/window/controls/glyph_button_skins.h"
#include "trovana/skin/window/controls/header_skins.h"
#include "trovana/skin/window/controls/range_skins.h"
#include "trovana/skin/window/controls/scroll_skins.h"
#include "trovana/skin/window/controls/tab_skins.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/data/system_calls.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/form/form_skin.h"
#include "trovana/skin/window/manager/skin_messages.h"

namespace trovana::winskin {
namespace {

constexpr size_t kLongestKind = 50;
constexpr int kLongestClassName = 100;

std::wstring LowerClassName(HWND window) {
  wchar_t name[kLongestClassName + 1] = {};
  ::GetClassNameW(window, name, kLongestClassName);
  return LowerCase(name);
}

bool HasScrollBars(const TControl& control) {
  const auto* windowed = dynamic_cast<const TWinControl*>(&control);
  if (!windowed) return false;
  if (windowed->HandleAllocated() &&
      (::GetWindowLongPtrW(windowed->GetHandle(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL))) {
    return true;
  }
  return Is<TCustomListBox>(&control) || Is<TCustomMemo>(&control);
}

// A control of another library that paints its own marks gets the skin's.
void AttachGlyphSkin(TWinSkinForm& formSkin, TSkinData& skinData, TControl& control, int variant) {
  auto* skin = NewIn<TSkinObjImage>(&control);
  skin->SetVariant(variant);
  skin->AttachControl(formSkin, skinData, true);
}

}  // namespace

template <class Skin>
Skin* TWinSkinForm::AttachSkin(TControl& control, bool recolour) {
  auto* skin = NewIn<Skin>(&control);
  skin->AttachControl(*this, *FSkinData, recolour);
  return skin;
}

template <class Skin>
Skin* TWinSkinForm::AttachRawSkin(HWND handle) {
  auto* skin = NewIn<Skin>(this);
  skin->AttachWindow(handle, *FSkinData, *this);
  return skin;
}

bool TWinSkinForm::RegisterControlSkin(TSkinControl* skin) {
  if (std::ranges::find(FControlSkins, skin) != FControlSkins.end()) return true;
  FControlSkins.push_back(skin);
  return false;
}

void TWinSkinForm::UnregisterControlSkin(const TSkinControl* skin) {
  const auto found = std::ranges::find(FControlSkins.rbegin(), FControlSkins.rend(), skin);
  if (found != FControlSkins.rend()) FControlSkins.erase(std::next(found).base());
}

TSkinControl* TWinSkinForm::FindSkinByHandle(HWND handle) const {
  const auto found = std::ranges::find(FControlSkins, handle, &TSkinControl::GetHandle);
  return found == FControlSkins.end() ? nullptr : *found;
}

void TWinSkinForm::FreeDeadControlSkins() {
  std::vector<TSkinControl*> dead;
  for (TSkinControl* skin : FControlSkins) {
    if (skin->GetState() == TSkinControl::kWindowDestroyed) dead.push_back(skin);
  }
  for (TSkinControl* skin : dead) skin->Free();
}

void TWinSkinForm::FreeControlSkins() {
  const TTBCustomDrawEvent background = {this, &Self::ToolbarCustomDraw};
  const TTBCustomDrawBtnEvent buttons = {this, &Self::ToolbarButtonCustomDraw};
  while (!FControlSkins.empty()) {
    TSkinControl* skin = FControlSkins.back();
    FControlSkins.pop_back();
    if (skin->GetState() != TSkinControl::kWindowDestroyed) skin->Restore();
    // Only the handlers that skinning put there are taken off again.
    if (auto* toolBar = dynamic_cast<TToolBar*>(skin->GetControl())) {
      if (toolBar->OnCustomDraw == background) toolBar->OnCustomDraw = nullptr;
      if (toolBar->OnCustomDrawButton == buttons) toolBar->OnCustomDrawButton = nullptr;
    }
    skin->Free();
  }
}

void TWinSkinForm::SkinAllControls(TCustomForm& form) {
  FreeDeadControlSkins();
  SkinOwnedComponents(form);
  std::vector<TWinControl*> tabOrder;
  form.GetTabOrderList(tabOrder);
  for (TWinControl* control : std::vector<Link<TWinControl>>(tabOrder.begin(), tabOrder.end())) {
    if (!control || !control->HandleAllocated() || control->GetTag() == FSkinData->GetDisableTag())
      continue;
    if (control->Perform(WM_SKINQUERY, 0, 0) == 1) continue;
    SkinControl(*control, &form);
  }
}

void TWinSkinForm::SkinOwnedComponents(TComponent& owner) {
  const std::vector<TComponent*>& components = owner.GetComponents();
  for (TComponent* component :
       std::vector<Link<TComponent>>(components.begin(), components.end())) {
    if (auto* control = dynamic_cast<TControl*>(component))
      SkinControl(*control, dynamic_cast<TControl*>(&owner));
  }
  if (FSkinData->GetSkinControls().Contains(xcPopupMenu)) SetPopupMenusOwnerDraw(owner, true);
}

void TWinSkinForm::SkinChildren(TControl& control) {
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  if (!windowed) return;
  const std::vector<TControl*>& children = windowed->GetControls();
  for (TControl* child : std::vector<Link<TControl>>(children.begin(), children.end())) {
    if (child) SkinControl(*child, &control);
  }
}

bool TWinSkinForm::IsControlSkinned(TControl& control) const {
  if (auto* windowed = dynamic_cast<TWinControl*>(&control);
      windowed && windowed->HandleAllocated() && control.Perform(WM_SKINQUERY, 0, 0) == 1) {
    return true;
  }
  return std::ranges::any_of(FControlSkins,
                             [&](TSkinControl* skin) { return skin->GetControl() == &control; });
}

void TWinSkinForm::PropagateDisableTag(TControl& control) const {
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  if (!windowed || windowed->GetControlCount() == 0) return;
  const std::wstring name = LowerCase(control.ClassName());
  if (name.find(L"radiogroup") == name.npos && name.find(L"checkgroup") == name.npos) return;
  for (TControl* child : windowed->GetControls()) child->SetTag(FSkinData->GetDisableTag());
}

// The decision for one control, in a fixed order: its tag, the program, the list of other
// libraries' classes, then the classes of the class library.
void TWinSkinForm::SkinControl(TControl& control, TControl* parent) {
  const TSkinData& data = *FSkinData;
  if (control.GetTag() == data.GetDisableTag()) return PropagateDisableTag(control);
  if (!control.GetParent() || IsControlSkinned(control)) return;
  const std::wstring name = UpperCase(control.ClassName());
  if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
    try {
      windowed->GetHandle();
    } catch (const Exception&) {
      return;  // A control that cannot have its window stays as it is.
    }
  }
  if (FSkinData->OnSkinControl) {
    TComponent* skinned = nullptr;
    const Link<TControl> alive(&control);
    FSkinData->OnSkinControl(this, FSkinData, parent, &control, name, skinned);
    if (!alive) return;
    if (skinned) {
      if (auto* skin = dynamic_cast<TSkinControl*>(skinned); skin && !RegisterControlSkin(skin))
        skin->AttachControl(*this, *FSkinData, skin->GetRecolour());
      if (Is<TCustomPanel>(&control)) SkinChildren(control);
      return;
    }
  }
  if (SkinByKind(name, control)) return;
  if (name == L"TDBCOMBOBOXEH" || name == L"TFRDESIGNERPAGE" || name == L"TFRPBOX") return;

  const TSkinControlTypes kinds = data.GetSkinControls();
  const bool hasTabs = data.GetSkin().Tabs.HasPicture();
  // The kinds whose skins this engine does not draw stay as the system draws them: the search ends
  // at their row, so that no later row takes them for something else.
  if (Is<TCustomTabControl>(&control) && kinds.Contains(xcTab) && hasTabs) {
    auto* pages = dynamic_cast<TPageControl*>(&control);
    if (pages && pages->GetStyle() != tsTabs) {
      AttachSkin<TSkinTabBtn>(control);
      return;
    }
    auto* skin = NewIn<TSkinTab>(&control);
    if (!pages) skin->SetVariant(TSkinTab::kPlainTabControl);
    skin->AttachControl(*this, *FSkinData, false);
    return;
  }
  if (auto* toolButton = dynamic_cast<TToolButton*>(&control)) {
    if (FFrameSkinned && toolButton->GetMenuItem()) SetItemHandlers(*toolButton->GetMenuItem());
    return;
  }
  if (name == L"TTABSET" && kinds.Contains(xcTab) && hasTabs) return;
  if (Is<TTabSheet>(&control) && kinds.Contains(xcTab) && hasTabs) {
    AttachSkin<TSkinTabSheet>(control);
    return;
  }
  if (name == L"TTABBEDNOTEBOOK" && kinds.Contains(xcTab) && hasTabs) {
    AttachSkin<TSkinTab>(control);
    return;
  }
  if (name == L"TMVCPANEL") return SkinChildren(control);
  if (Is<TCustomCheckBox>(&control) && kinds.Contains(xcCheckBox)) {
    AttachSkin<TSkinCheckBox>(control);
    return;
  }
  if (Is<TTrackBar>(&control) && kinds.Contains(xcTrackBar)) {
    AttachSkin<TSkinTrackBar>(control);
    return;
  }
  if ((name == L"TUPDOWN" || name == L"TSPINBUTTON") && kinds.Contains(xcSpin)) {
    AttachSkin<TSkinUpDown>(control);
    return;
  }
  if (name == L"TMEDIAPLAYER" && kinds.Contains(xcButton)) return;
  if (Is<TCustomRadioGroup>(&control) && kinds.Contains(xcRadioButton)) {
    for (TControl* child : As<TWinControl>(&control)->GetControls()) {
      if (!IsControlSkinned(*child)) AttachSkin<TSkinRadioButton>(*child);
    }
    AttachSkin<TSkinGroupBox>(control, true);
    return;
  }
  if (name == L"TDBNAVIGATOR" && kinds.Contains(xcPanel)) {
    AttachSkin<TSkinBox>(control, true);
    for (TControl* child : As<TWinControl>(&control)->GetControls()) SkinControl(*child, nullptr);
    return;
  }
  if ((name == L"TRZDBCHECKBOX" || name == L"TRZCHECKBOX") && kinds.Contains(xcCheckBox)) {
    AttachGlyphSkin(*this, *FSkinData, control, TSkinObjImage::kCheckGlyphs);
    return;
  }
  if ((name == L"TRZRADIOBUTTON" || name == L"TRZDBRADIOBUTTON") && kinds.Contains(xcRadioButton)) {
    AttachGlyphSkin(*this, *FSkinData, control, TSkinObjImage::kRadioGlyphs);
    return;
  }
  if ((name == L"TCXDBCHECKBOX" || name == L"TCXCHECKBOX") && kinds.Contains(xcCheckBox)) {
    AttachGlyphSkin(*this, *FSkinData, control, TSkinObjImage::kPropertiesGlyph);
    return;
  }
  if (Is<TCustomGroupBox>(&control) && kinds.Contains(xcPanel)) {
    SkinChildren(control);
    // Recoloured, so that the controls inside that take their parent's colour match the face.
    AttachSkin<TSkinGroupBox>(control, true);
    return;
  }
  if (Is<TRadioButton>(&control) && kinds.Contains(xcRadioButton)) {
    AttachSkin<TSkinRadioButton>(control);
    return;
  }
  if (auto* toolBar = dynamic_cast<TToolBar*>(&control); toolBar && kinds.Contains(xcToolbar)) {
    SetPropByText(toolBar, L"Flat", L"True");
    if (!toolBar->OnCustomDrawButton)
      toolBar->OnCustomDrawButton = {this, &Self::ToolbarButtonCustomDraw};
    if (!toolBar->OnCustomDraw) toolBar->OnCustomDraw = {this, &Self::ToolbarCustomDraw};
    AttachSkin<TSkinBox>(control);
    if (TMainMenu* menu = toolBar->GetMenu()) {
      for (TMenuItem* item : menu->GetItems().GetItems()) SetItemHandlers(*item);
    }
    return;
  }
  if (Is<TCustomStatusBar>(&control) && kinds.Contains(xcStatusBar)) {
    AttachSkin<TSkinStatusBar>(control);
    return;
  }
  if (Is<TProgressBar>(&control) && kinds.Contains(xcProgress)) {
    AttachSkin<TSkinProgress>(control);
    return;
  }
  if ((name == L"TTNTCOMBOBOX" || Is<TCustomComboBox>(&control)) && kinds.Contains(xcCombo)) {
    AttachSkin<TSkinComBox>(control);
    return;
  }
  if ((name == L"TRICHEDIT" || name == L"TWWDBRICHEDIT" || name == L"TDXDBMEMO") &&
      kinds.Contains(xcScrollbar)) {
    NewIn<TSkinScrollbar>(&control)->AttachScroll(*this, *FSkinData);
    return;
  }
  if (Is<TBitBtn>(&control)) {
    if (kinds.Contains(xcBitBtn)) AttachSkin<TSkinBitButton>(control);
    return;
  }
  if (Is<TSpeedButton>(&control) && kinds.Contains(xcSpeedButton)) {
    NewIn<TSkinSpeedButton>(&control)->AttachSpeedButton(*this, *FSkinData);
    return;
  }
  if (Is<TCustomPanel>(&control) && kinds.Contains(xcPanel)) {
    SkinChildren(control);
    AttachSkin<TSkinBox>(control, true);
    return;
  }
  if ((name == L"TDXTREELIST" || name == L"TDXDBTREELIST" || name == L"TDXDBGRID" ||
       Is<TCustomMemo>(&control) || HasScrollBars(control)) &&
      kinds.Contains(xcScrollbar)) {
    NewIn<TSkinScrollbar>(&control)->AttachScroll(*this, *FSkinData);
    return;
  }
  if (Is<TButton>(&control) && kinds.Contains(xcButton)) {
    AttachSkin<TSkinButton>(control);
    return;
  }
  if (Is<TCustomEdit>(&control) && kinds.Contains(xcEdit)) {
    AttachSkin<TSkinEdit>(control);
    return;
  }
  if (auto* form = dynamic_cast<TCustomForm*>(&control);
      form && name != L"TDCEDIT" && name != L"TDCDBEDIT") {
    AttachSkin<TSkinBox>(control, true);
    SkinOwnedComponents(*form);
    return;
  }
  if (name == L"TDCEDIT" || name == L"TDCDBEDIT") {
    const int64_t buttons = GetOrdPropByName(&control, L"NumButtons");
    if (buttons == 1 && kinds.Contains(xcCombo)) {
      AttachSkin<TSkinComBox>(control);
    } else if (buttons == 0 && kinds.Contains(xcEdit)) {
      AttachRawSkin<TSkinEdit>(As<TWinControl>(&control)->GetHandle());
    }
  }
}

void TWinSkinForm::ReskinControl(HWND oldHandle) {
  const auto found = std::ranges::find_if(FControlSkins, [&](TSkinControl* skin) {
    return skin->GetHandle() == oldHandle && dynamic_cast<TSkinScrollbar*>(skin);
  });
  if (found == FControlSkins.end()) return;
  TSkinControl* old = *found;
  TControl* control = old->GetControl();
  const bool listView = dynamic_cast<TSkinListView*>(old) != nullptr;
  if (old->GetState() != TSkinControl::kWindowDestroyed) old->Restore();
  old->Free();
  if (!control) return;
  if (listView) {
    NewIn<TSkinListView>(control)->AttachScroll(*this, *FSkinData);
  } else {
    NewIn<TSkinScrollbar>(control)->AttachScroll(*this, *FSkinData);
  }
}

void TWinSkinForm::SkinEditWithBorder(TControl& control) {
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  if (!windowed) return;
  TRect outer, client;
  ::GetWindowRect(windowed->GetHandle(), outer.Native());
  ::GetClientRect(windowed->GetHandle(), client.Native());
  if (outer.Width() != client.Width() || outer.Height() != client.Height())
    AttachSkin<TSkinEdit>(control);
}

// A class that the skin data's list names is skinned as the kind it gives, or not at all.
bool TWinSkinForm::SkinByKind(const std::wstring& upperClassName, TControl& control) {
  const std::wstring key = LowerCase(upperClassName) + L"=";
  std::wstring kind;
  bool found = false;
  const TStrings& lines = FSkinData->GetSkin3rd();
  for (int index = 0; index < lines.GetCount() && !found; ++index) {
    const std::wstring line = LowerCase(lines.Get(index));
    if (!line.starts_with(key)) continue;
    kind = line.substr(key.size(), kLongestKind);
    found = true;
  }
  if (!found) return false;

  const TSkinControlTypes kinds = FSkinData->GetSkinControls();
  if (kind == L"combobox" && kinds.Contains(xcCombo)) {
    AttachSkin<TSkinComBox>(control);
  } else if (kind == L"comboboxex" && kinds.Contains(xcCombo)) {
    AttachSkin<TSkinComBox>(control)->Flat = true;
  } else if (kind == L"edit" && kinds.Contains(xcEdit)) {
    SkinEditWithBorder(control);
  } else if (kind == L"datetimepicker" && kinds.Contains(xcCombo)) {
    AttachSkin<TSkinDateTime>(control);
  } else if (kind == L"trackbar" && kinds.Contains(xcButton)) {
    SetPropByText(&control, L"Transparent", L"True");
    AttachSkin<TSkinTrackBar>(control);
  } else if (kind == L"tab" && kinds.Contains(xcTab) && FSkinData->GetSkin().Tabs.HasPicture()) {
    AttachSkin<TSkinTab>(control);
  } else if (kind == L"progress" && kinds.Contains(xcProgress)) {
    AttachSkin<TSkinProgress>(control);
  } else if (kind == L"radiobutton" && kinds.Contains(xcRadioButton)) {
    AttachSkin<TSkinRadioButton>(control);
  } else if (kind == L"checkbox" && kinds.Contains(xcCheckBox)) {
    AttachSkin<TSkinCheckBox>(control);
  } else if (kind == L"panel" && kinds.Contains(xcPanel)) {
    SetPropByText(&control, L"Transparent", L"True");
    AttachSkin<TSkinBox>(control, true);
  } else if (kind == L"button" && kinds.Contains(xcButton)) {
    AttachSkin<TSkinButton>(control);
  } else if ((kind == L"menubtn" ||
              (kind == L"bitbtn" && key == L"tcxbutton=" &&
               LowerCase(GetEnumPropText(&control, L"Kind")) == L"cxbkdropdownbutton")) &&
             kinds.Contains(xcButton)) {
    AttachSkin<TSkinMenuButton>(control);
  } else if ((kind == L"bitbtn" || kind == L"pngbitbtn") && kinds.Contains(xcButton)) {
    auto* skin = NewIn<TSkinBitButton>(&control);
    if (kind == L"pngbitbtn") skin->PictureProperty = L"PngImage";
    skin->AttachControl(*this, *FSkinData, false);
  } else if ((kind == L"speedbutton" && kinds.Contains(xcSpeedButton)) ||
             (kind == L"pngspeedbutton" && kinds.Contains(xcButton))) {
    auto* skin = NewIn<TSkinSpeedButton>(&control);
    if (kind == L"pngspeedbutton") skin->PictureProperty = L"PngImage";
    skin->AttachSpeedButton(*this, *FSkinData);
  } else if ((kind == L"scrollbar" || kind == L"singlescrollbar") && kinds.Contains(xcScrollbar)) {
    auto* skin = NewIn<TSkinScrollbar>(&control);
    if (kind == L"singlescrollbar") skin->SetVariant(1);
    skin->AttachScroll(*this, *FSkinData);
    if (kind == L"scrollbar") SkinChildren(control);
  } else if (kind == L"embedscrollbar" && kinds.Contains(xcScrollbar)) {
    if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
      for (TControl* child : windowed->GetControls()) {
        if (HasScrollBars(*child)) NewIn<TSkinScrollbar>(child)->AttachScroll(*this, *FSkinData);
      }
    }
  } else if (kind == L"container") {
    SkinChildren(control);
  } else if (kind == L"groupbox" && kinds.Contains(xcGroupBox)) {
    AttachSkin<TSkinGroupBox>(control, true);
  } else if ((kind == L"radiogroup" || kind == L"checkgroup") &&
             kinds.Contains(kind == L"radiogroup" ? xcGroupBox : xcPanel)) {
    // The items of some libraries' groups paint themselves, from the skin's marks.
    const bool paintsOwnMarks = upperClassName.find(L"TRZ") != upperClassName.npos;
    auto* windowed = dynamic_cast<TWinControl*>(&control);
    if (kinds.Contains(xcRadioButton) && windowed) {
      for (TControl* child : windowed->GetControls()) {
        if (paintsOwnMarks) {
          AttachGlyphSkin(
              *this, *FSkinData, *child,
              kind == L"radiogroup" ? TSkinObjImage::kRadioGlyphs : TSkinObjImage::kCheckGlyphs);
        } else if (kind == L"radiogroup") {
          AttachSkin<TSkinRadioButton>(*child);
        } else {
          AttachSkin<TSkinCheckBox>(*child);
        }
      }
    }
    if (kind == L"radiogroup" || kinds.Contains(xcGroupBox))
      AttachSkin<TSkinGroupBox>(control, true);
  }
  return true;
}

void TWinSkinForm::SkinChildWindows(HWND handle) {
  for (HWND child = ::GetTopWindow(handle); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (::GetWindowLongPtrW(child, GWL_STYLE) & WS_CHILD) SkinChildWindow(child);
  }
}

// A window without a control object, by its class and style.
void TWinSkinForm::SkinChildWindow(HWND handle) {
  if (!handle || FindSkinByHandle(handle)) return;
  const std::wstring name = LowerClassName(handle);
  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(handle, GWL_STYLE));
  const TSkinControlTypes kinds = FSkinData->GetSkinControls();
  constexpr DWORD kOwnerDrawn = 0xB;
  constexpr DWORD kGroupBox = 7;
  constexpr DWORD kBitmap = 0x80;
  if (name == L"button") {
    if ((style & kOwnerDrawn) == kOwnerDrawn || (style & kGroupBox) == kGroupBox ||
        (style & kBitmap) == kBitmap) {
      return;
    }
    if ((style & 3) == 3 || (style & 2) == 2 || (style & 5) == 5) {
      if (kinds.Contains(xcCheckBox)) AttachRawSkin<TSkinCheckBox>(handle);
    } else if ((style & 9) == 9 || (style & 4) == 4) {
      if (kinds.Contains(xcRadioButton)) AttachRawSkin<TSkinRadioButton>(handle);
    } else if (kinds.Contains(xcButton)) {
      AttachRawSkin<TSkinButton>(handle);
    }
  } else if (name == L"scrollbar" && !(style & WS_TABSTOP)) {
    AttachRawSkin<TSkinSizer>(handle);
  } else if (name == L"#32770" && !(style & WS_TABSTOP)) {
    SkinChildWindows(handle);
    AttachRawSkin<TSkinBoxH>(handle);
  } else if (name == L"toolbarwindow32") {
    AttachRawSkin<TSkinBoxH>(handle);
  } else if (name == L"tpanel" || name == L"ttntpanel.unicodeclass" ||
             name == L"ttntsilentpaintpanel.unicodeclass" || name == L"tsilentpaintpanel") {
    if (name != L"tsilentpaintpanel") SkinChildWindows(handle);
    if (TControl* control = FindControlObject(handle)) control->SetColor(FSkinData->FaceColor());
  } else if (name == L"combobox" && kinds.Contains(xcCombo) && (style & 3) != CBS_SIMPLE) {
    AttachRawSkin<TSkinComBox>(handle);
  } else if (name == L"comboboxex32" && kinds.Contains(xcCombo) && ::GetTopWindow(handle)) {
    AttachRawSkin<TSkinComBox>(::GetTopWindow(handle));
  } else if (name == L"edit" && kinds.Contains(xcEdit)) {
    AttachRawSkin<TSkinEdit>(handle);
  } else if (name == L"tprogressbar") {
    AttachRawSkin<TSkinProgress>(handle);
  } else if (name == L"tcombobox" && kinds.Contains(xcCombo)) {
    AttachRawSkin<TSkinComBox>(handle);
  } else if (name == L"systabcontrol32" && kinds.Contains(xcTab) && !(style & TCS_OWNERDRAWFIXED)) {
    AttachRawSkin<TSkinTab>(handle);
  } else if (name == L"tcheckbox" && kinds.Contains(xcCheckBox)) {
    AttachRawSkin<TSkinCheckBox>(handle);
  } else if (name == L"tbutton" && kinds.Contains(xcButton)) {
    AttachRawSkin<TSkinButton>(handle);
  }
}

// The gradient behind a tool bar's buttons, unless the skin data keeps the bar's own.
void TWinSkinForm::ToolbarCustomDraw(TToolBar* sender, const TRect& rect, bool& defaultDraw) {
  const TDataSkinObject& gradient = FSkinData->GetSkin().Toolbar;
  if (!gradient.HasPicture() || FSkinData->GetOptions().Contains(xoToolbarBK)) return;
  DrawFrameStretched(sender->GetCanvas().GetHandle(), rect, gradient.FrameAt(1), false);
}

void TWinSkinForm::ToolbarButtonCustomDraw(TToolBar* sender, TToolButton* button,
                                           TCustomDrawState state, bool& defaultDraw) {
  const TDataSkinButton& face = FSkinData->GetSkin().Buttons;
  if (!face.HasPicture() || FLife != TLife::Running ||
      FSkinData->GetOptions().Contains(xoToolbarButton)) {
    return;
  }
  int frame = 0;
  if (state.Contains(cdsSelected)) {
    frame = TSkinButton::kPressed;
  } else if (state.Contains(cdsFocused) || state.Contains(cdsHot)) {
    frame = TSkinButton::kHot;
  } else if (state.Contains(cdsGrayed) || state.Contains(cdsDisabled)) {
    return;
  } else if (state.Contains(cdsDefault)) {
    frame = TSkinButton::kNormal;
  } else {
    return;
  }
  TCanvas& canvas = sender->GetCanvas();
  const std::optional<TColor> color = frame == TSkinButton::kNormal ? face.NormalColour2
                                      : frame == TSkinButton::kHot  ? face.MouseOverColour2
                                                                    : face.PressedColour2;
  if (color) canvas.GetFont().SetColor(*color);
  DrawSkinRect(canvas.GetHandle(), button->GetBoundsRect().Inflated(-1, -1),
               {*face.Bitmap, face.Frame, frame}, face.Margins(), false, face.Trans);
}

}  // namespace trovana::winskin
