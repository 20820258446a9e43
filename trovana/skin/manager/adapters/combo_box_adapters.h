// Adapters for combo boxes: one for the combo box itself, which gets a skinned frame ring and a
// skinned drop-down button, and one for its list, made when the list first asks for its colours,
// which gets a skinned frame and skinned scroll bars.
#pragma once

#include <windows.h>

#include "trovana/platform/core/object.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/manager/adapters/edit_adapters.h"

namespace trovana {
class TWinControl;
}

namespace trovana::skin {

class TacComboListWnd;

// The combo styles, from the low two bits of the window style.
inline constexpr LONG kComboSimple = CBS_SIMPLE;
inline constexpr LONG kComboDropDown = CBS_DROPDOWN;
inline constexpr LONG kComboDropDownList = CBS_DROPDOWNLIST;
// The width of the combo box's frame ring.
inline constexpr int kComboFrameWidth = 3;

// A combo box: a skinned frame ring and drop-down button, and an adapter for its list.
class TacComboBoxWnd : public TacEditWnd {
  TROVANA_CLASS(TacComboBoxWnd, TacEditWnd)

 public:
  // Also gives the list back, which hears of the skin only through the combo box.
  void RestoreOwnColors() override;
  void AdapterWndProc(TMessage& message) override;

  // The drop-down button in window coordinates; no width for a simple combo box.
  virtual TRect ButtonRect() const;

  // 0 simple, 2 drop-down, 3 drop-down list.
  LONG ComboStyle() const;
  // 2 while the list is open, 1 while focused or under the mouse, else 0.
  int ButtonState() const;
  void PaintComboButton(HDC dc);
  void RepaintComboButton();
  HWND GetListHandle() const { return FListHandle; }
  TacComboListWnd* GetListAdapter() const { return FListAdapter.get(); }

 protected:
  void Destroy() override;

 private:
  void Paint(TMessage& message);
  void Print(TMessage& message);
  void ListColors(TMessage& message);
  void FillGapBesideEdit(HDC dc);
  void PaintSimpleComboFrame();
  void PaintComboText();

  HWND FListHandle = nullptr;
  Owned<TacComboListWnd> FListAdapter;
  // The list's background, answered to its first colour request; it lives as long as the adapter.
  UniqueBrush FListBrush;
};

// The list of a combo box, which the combo adapter makes and frees.
class TacComboListWnd : public TacEditWnd {
  TROVANA_CLASS(TacComboListWnd, TacEditWnd)

 public:
  // Without a handle the adapter still gets a skin state of its own.
  void Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
              std::wstring_view skinSection, bool repaint) override;

  void AdapterWndProc(TMessage& message) override;

  // The list of a drop-down combo box is open.
  bool FListShown = false;
  // The list belongs to a simple combo box.
  bool FSimpleList = false;

 protected:
  bool TakesVisualStyle(bool repaint) const override { return repaint; }
  // An open drop-down list holds the mouse itself.
  bool KeepsCaptureAfterBarPress() const override { return !FSimpleList; }

 private:
  void PrepareListCache();
  void PaintListFrame();
  // Under a simple combo box's list, the combo box shows its parent's picture.
  void PaintBelowSimpleList();
  void Print(TMessage& message);
};

// The combo-box adapter of another maker's controls, which has a drop-down button unless the
// control is a simple TComboBox.
class TacWWComboBoxWnd : public TacComboBoxWnd {
  TROVANA_CLASS(TacWWComboBoxWnd, TacComboBoxWnd)

 public:
  void Create(TWinControl& control, TsCommonData* commonData, TsSkinManager* skinManager,
              std::wstring_view skinSection, bool repaint);

  TRect ButtonRect() const override;
  bool GetShowButton() const { return FShowButton; }

 private:
  using TacComboBoxWnd::Create;

  bool FShowButton = true;
};

// The drop-down button's rectangle of a window, `buttonWidth` wide.
TRect ComboButtonRect(HWND window, int buttonWidth);
// The height of one state of the skin's combo arrow, 16 without one.
int ComboGlyphHeight(const TsSkinManager& manager);

}  // namespace trovana::skin
