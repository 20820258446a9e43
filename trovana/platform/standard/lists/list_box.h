#pragma once

#include "trovana/platform/standard/lists/list_control.h"

namespace trovana {

class TListBoxItems;

TROVANA_ENUM(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual,
             lbVirtualOwnerDraw);

using TLBGetDataEvent = Event<void(TWinControl* control, int index, std::wstring& data)>;
using TLBGetDataObjectEvent = Event<void(TWinControl* control, int index, TObject*& object)>;
// Answers the index of the line, or -1.
using TLBFindDataEvent = Event<int(TWinControl* control, std::wstring_view text)>;

// A list of lines from which one or several are chosen.
class TCustomListBox : public TCustomListControl {
  TROVANA_CLASS(TCustomListBox, TCustomListControl)

 public:
  static constexpr unsigned kDefaultAutoCompleteDelay = 500;

  void Create(TComponent* owner) override;

  // A virtual list holds only a count, and asks OnData for its lines. Changing to or from a virtual
  // style empties the list.
  TListBoxStyle GetStyle() const { return FStyle; }
  void SetStyle(TListBoxStyle value);
  bool IsVirtual() const { return FStyle == lbVirtual || FStyle == lbVirtualOwnerDraw; }
  // Raises EListError unless the list is virtual.
  void SetCount(int value);

  // Selection. With MultiSelect the item index is the line that has the caret.
  bool GetMultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool value) { SetAndRecreate(FMultiSelect, value); }
  bool GetExtendedSelect() const { return FExtendedSelect; }
  void SetExtendedSelect(bool value) { SetAndRecreate(FExtendedSelect, value); }
  bool GetSelected(int index) const;
  void SetSelected(int index, bool value);
  int GetSelCount() const;
  void ClearSelection();

  // Letters typed with pauses shorter than the delay select the first line that starts with them.
  bool GetAutoComplete() const { return FAutoComplete; }
  void SetAutoComplete(bool value) { FAutoComplete = value; }
  unsigned GetAutoCompleteDelay() const { return FAutoCompleteDelay; }
  void SetAutoCompleteDelay(unsigned milliseconds) { FAutoCompleteDelay = milliseconds; }

  // Layout.
  int GetTopIndex() const;
  void SetTopIndex(int value);
  int GetColumns() const { return FColumns; }
  void SetColumns(int value) { SetAndRecreate(FColumns, std::max(value, 0)); }
  bool GetIntegralHeight() const { return FIntegralHeight; }
  void SetIntegralHeight(bool value) { SetAndRecreate(FIntegralHeight, value); }
  // How far the lines can be scrolled sideways, in pixels.
  int GetScrollWidth() const { return FScrollWidth; }
  void SetScrollWidth(int value);
  // The distance between tab stops in dialog units; 0 leaves tabs unexpanded.
  int GetTabWidth() const { return FTabWidth; }
  void SetTabWidth(int value) { SetAndRecreate(FTabWidth, std::max(value, 0)); }
  // A point of the client area past the last line gives -1 with `existing`, and else the count.
  int ItemAtPos(TPoint position, bool existing) const;
  // The count gives the place after the last line; any other missing index an empty rectangle.
  TRect ItemRect(int index) const;

  // TCustomListControl
  void SetSorted(bool value) override;

  // TWinControl
  void KeyPress(wchar_t& key) override;
  void Dispatch(TMessage& message) override;

  TLBGetDataEvent OnData;
  TLBFindDataEvent OnDataFind;
  TLBGetDataObjectEvent OnDataObject;

 protected:
  // TCustomListControl
  Owned<TWindowItems> CreateItems() override;
  bool IsOwnerDrawn() const override { return FStyle != lbStandard && FStyle != lbVirtual; }
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;

  // TWinControl
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;

 private:
  TListBoxItems& GetListItems() const;
  void UpdateColumnWidth();
  void UpdateItemHeight();
  void TypeAhead(wchar_t key);
  int FindTyped() const;

  std::wstring FTyped;
  DWORD FLastTypedAt = 0;
  unsigned FAutoCompleteDelay = kDefaultAutoCompleteDelay;
  int FColumns = 0;
  int FScrollWidth = 0;
  int FTabWidth = 0;
  int FSavedTopIndex = 0;
  TListBoxStyle FStyle = lbStandard;
  bool FAutoComplete = true;
  bool FExtendedSelect = true;
  bool FIntegralHeight = false;
  bool FMultiSelect = false;
};

// A list box with its properties published.
class TListBox : public TCustomListBox {
  TROVANA_CLASS(TListBox, TCustomListBox)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
