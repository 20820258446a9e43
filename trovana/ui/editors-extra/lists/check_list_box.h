#pragma once

#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/data/support/data_binding.h"
#include "trovana/ui/editors-extra/check_box/check_drawing.h"
#include "trovana/ui/editors-extra/lists/check_list_box_items.h"
#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/editors/container/inner_list_box.h"

namespace trovana::ui {

class TcxCustomCheckListBox;

TROVANA_ENUM(TcxCheckListBoxImageLayout, ilBeforeChecks, ilAfterChecks);

using TcxClickCheckEvent = Event<void(TObject* sender, int index, TcxCheckBoxState previousState,
                                      TcxCheckBoxState newState)>;
using TcxCheckStatesToEditValueEvent =
    Event<void(TObject* sender, const TcxCheckStates& states, Variant& editValue)>;
using TcxEditValueToCheckStatesEvent =
    Event<void(TObject* sender, const Variant& editValue, TcxCheckStates& states)>;

// The spacing of the parts of a line, in pixels.
struct TcxCheckListBoxMetrics {
  int CheckMargin = 1;
  int LeftIndent = 0;
  int ImageMargin = 1;
  // Between the check or the image and the text.
  int AreaGap = 1;
  int TextIndent = 2;
  // Added to the width of a text that is measured.
  int WidthMargin = 3;
};

// The owner-drawn list box inside a check list box. It holds the items, and toggles a check that is
// clicked, double-clicked or chosen with the space key.
class TcxCustomInnerCheckListBox : public TcxCustomInnerListBox {
  TROVANA_CLASS(TcxCustomInnerCheckListBox, TcxCustomInnerListBox)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  TcxCustomCheckListBox* GetCheckListBox() const;
  TcxCheckListBoxItems& GetCheckItems() const { return *FItems; }
  const TcxCheckListBoxMetrics& GetMetrics() const { return FMetrics; }

  bool GetAllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool value) { FAllowGrayed = value; }
  bool GetAllowDblClickToggle() const { return FAllowDblClickToggle; }
  void SetAllowDblClickToggle(bool value) { FAllowDblClickToggle = value; }
  TBitmap* GetGlyph() const;
  void SetGlyph(const TBitmap* value);
  int GetGlyphCount() const { return FGlyphCount; }
  void SetGlyphCount(int value);

  // Geometry of a line, from its rectangle.
  TSize GetCheckSize() const;
  TRect GetCheckRect(const TRect& itemRect) const;
  TRect GetImageRect(const TRect& itemRect) const;
  virtual int GetTextOffset() const;
  virtual int CalculateItemHeight() const;
  // The item whose check is at the point, or -1.
  int CheckAtPos(int x, int y) const;
  int GetHotCheck() const { return FHotCheck; }
  int GetPressedCheck() const { return FPressedCheck; }

  void ToggleItem(int index);
  void Remeasure();
  virtual void InvalidateAll();
  virtual void InvalidateItem(int index);
  void InvalidateCheck(int index);

  // The edit value and the states, one from the other.
  void StatesToEditValue();
  void EditValueToStates();
  TcxCheckStates GetStates() const;

  // TcxCustomInnerListBox
  void MouseLeave(TControl* control) override;

  // TCustomListBox
  void KeyPress(wchar_t& key) override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;

  // TControl
  void WndProc(TMessage& message) override;
  void Click() override;
  void DblClick() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 protected:
  virtual void DoClickCheck(int index, TcxCheckBoxState previous, TcxCheckBoxState state);

  // TCustomListControl
  void MeasureItem(int index, int& height) override { height = CalculateItemHeight(); }
  bool CanDrawFocusRect() const override { return false; }

  // TWinControl
  void CreateParams(TCreateParams& params) override;

 private:
  bool CanEdit() const;
  bool ShowsChecks() const;
  bool IsItemEnabled(int index) const;
  void SetHotAndPressed(int hot, int pressed);
  void UpdateHotCheckAtCursor();

  Owned<TcxCheckListBoxItems> FItems;
  mutable Owned<TBitmap> FGlyph;
  TcxCheckListBoxMetrics FMetrics;
  int FGlyphCount = kDefaultGlyphCount;
  int FHotCheck = -1;
  int FPressedCheck = -1;
  int FCapturedCheck = -1;
  int FDownCheck = -1;
  bool FDownItemFullyVisible = false;
  bool FAllowGrayed = false;
  bool FAllowDblClickToggle = true;

  static constexpr int kDefaultGlyphCount = 6;
};

// Lines with checks in a styled frame. The states of all items together are the edit value, in the
// form that EditValueFormat chooses. Without checks it is a list whose selected text is the bound
// value. Its properties are offered.
class TcxCustomCheckListBox : public TcxContainer {
  TROVANA_CLASS(TcxCustomCheckListBox, TcxContainer)

 public:
  static constexpr TSize kDefaultSize{121, 97};

  void Create(TComponent* owner) override;
  void Destroy() override;

  TcxCustomInnerCheckListBox* GetInnerCheckListBox() const { return FInnerCheckListBox; }
  TcxCustomDataBinding* GetDataBinding() const { return FDataBinding.get(); }
  TcxCheckListBoxItems& GetItems() const { return FInnerCheckListBox->GetCheckItems(); }
  TcxCheckListBoxItems* GetItemList() const { return &GetItems(); }
  // Also takes the edit value or the selection from the binding again.
  void SetItems(const TcxCheckListBoxItems* value);
  void ClearItems() { GetItems().Clear(); }
  int GetCount() const { return FInnerCheckListBox->GetCount(); }
  int GetItemIndex() const { return FInnerCheckListBox->GetItemIndex(); }
  void SetItemIndex(int value) { FInnerCheckListBox->SetItemIndex(value); }
  int GetTopIndex() const { return FInnerCheckListBox->GetTopIndex(); }
  void SetTopIndex(int value) { FInnerCheckListBox->SetTopIndex(value); }
  bool GetSelected(int index) const { return FInnerCheckListBox->GetSelected(index); }
  void SetSelected(int index, bool value) { FInnerCheckListBox->SetSelected(index, value); }
  int ItemAtPos(TPoint point, bool existing) const;
  TRect ItemRect(int index) const;

  // The edit value.
  const Variant& GetEditValue() const { return FEditValue; }
  virtual void SetEditValue(const Variant& value);
  TcxCheckStatesValueFormat GetEditValueFormat() const { return FEditValueFormat; }
  void SetEditValueFormat(TcxCheckStatesValueFormat value);
  bool IsEditValueDerived() const { return FEditValueDerived; }
  virtual bool IsValueValid(const Variant& value, bool allowEmpty) const;

  // Settings.
  bool GetAllowDblClickToggle() const { return FInnerCheckListBox->GetAllowDblClickToggle(); }
  void SetAllowDblClickToggle(bool value) { FInnerCheckListBox->SetAllowDblClickToggle(value); }
  bool GetAllowGrayed() const { return FInnerCheckListBox->GetAllowGrayed(); }
  void SetAllowGrayed(bool value) { FInnerCheckListBox->SetAllowGrayed(value); }
  bool GetAutoComplete() const { return FInnerCheckListBox->GetAutoComplete(); }
  void SetAutoComplete(bool value) { FInnerCheckListBox->SetAutoComplete(value); }
  unsigned GetAutoCompleteDelay() const { return FInnerCheckListBox->GetAutoCompleteDelay(); }
  void SetAutoCompleteDelay(unsigned value) { FInnerCheckListBox->SetAutoCompleteDelay(value); }
  int GetColumns() const { return FInnerCheckListBox->GetColumns(); }
  void SetColumns(int value);
  TBitmap* GetGlyph() const { return FInnerCheckListBox->GetGlyph(); }
  void SetGlyph(const TBitmap* value) { FInnerCheckListBox->SetGlyph(value); }
  int GetGlyphCount() const { return FInnerCheckListBox->GetGlyphCount(); }
  void SetGlyphCount(int value) { FInnerCheckListBox->SetGlyphCount(value); }
  TCustomImageList* GetImages() const { return FImages; }
  void SetImages(TCustomImageList* value);
  TcxCheckListBoxImageLayout GetImageLayout() const { return FImageLayout; }
  void SetImageLayout(TcxCheckListBoxImageLayout value);
  bool GetIntegralHeight() const { return FIntegralHeight; }
  void SetIntegralHeight(bool value);
  bool GetReadOnly() const { return FDataBinding->IsReadOnly(); }
  void SetReadOnly(bool value) { FDataBinding->ChangeReadOnly(value); }
  int GetScrollWidth() const { return FInnerCheckListBox->GetScrollWidth(); }
  void SetScrollWidth(int value) { FInnerCheckListBox->SetScrollWidth(value); }
  bool GetShowChecks() const { return FShowChecks; }
  void SetShowChecks(bool value);
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool value);
  int GetTabWidth() const { return FInnerCheckListBox->GetTabWidth(); }
  void SetTabWidth(int value) { FInnerCheckListBox->SetTabWidth(value); }

  // Sizes: `rows` whole lines, one item's width, and the width that shows every text.
  using TcxContainer::GetHeight;
  virtual int GetHeight(int rows) const;
  virtual int GetItemWidth(int index) const;
  int GetBestFitWidth() const;

  // How the checks are drawn, from the look and feel.
  TcxContainerBorderStyle GetCheckBorderStyle() const { return FCheckBorderStyle; }
  bool IsCheckNativeStyle() const { return FCheckNativeStyle; }
  void DrawItemHandler(TcxCanvas& canvas, int index, const TRect& textRect, TOwnerDrawState state);
  // Puts the items in the order of their texts, once.
  void SortItems();
  virtual void DoEditValueChanged();

  // TcxContainer
  void DataValueChanged() override;
  void UpdateDataValue() override;
  bool IsReadOnly() const override { return FDataBinding->ControlReadOnly(); }

  // TcxControl
  bool IsInternalControl(const TControl* control) const override;

  // TWinControl
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(wchar_t& key) override;
  void DoExit() override;

  // TControl
  bool CanResize(int& newWidth, int& newHeight) override;
  void WndProc(TMessage& message) override;

  // TComponent
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  std::vector<TComponent*> GetChildren(TComponent* root) override;

  TcxCheckStatesToEditValueEvent OnCheckStatesToEditValue;
  TcxClickCheckEvent OnClickCheck;
  TDrawItemEvent OnDrawItem;
  TNotifyEvent OnEditValueChanged;
  TcxEditValueToCheckStatesEvent OnEditValueToCheckStates;
  TMeasureItemEvent OnMeasureItem;

 protected:
  virtual ClassRef<TcxCustomDataBinding> GetDataBindingClass() const;
  virtual ClassRef<TcxCustomInnerCheckListBox> GetInnerCheckListBoxClass() const;

  // TcxContainer
  void AdjustInnerControlBounds() override;

  // TcxControl
  void FontChanged() override;
  void LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) override;

 private:
  friend class TcxCustomInnerCheckListBox;
  friend class TcxCheckListBoxItems;

  static void Publish(PropertyTable<Self>& table);

  void StoreDerivedEditValue(const Variant& value);
  void CheckItemLimit() const;
  void UpdateCheckLook();
  bool UsesIntegralHeight() const;
  int GetIntegralHeightFor(int proposal, int width) const;
  TPoint GetInnerOffset() const { return FInnerCheckListBox->GetBoundsRect().TopLeft(); }

  TcxCustomInnerCheckListBox* FInnerCheckListBox = nullptr;
  Owned<TcxCustomDataBinding> FDataBinding;
  Owned<TStringList> FSortList;
  TChangeLink FImagesLink;
  TCustomImageList* FImages = nullptr;
  Variant FEditValue = int64_t{0};
  TcxCheckStatesValueFormat FEditValueFormat = cvfInteger;
  TcxCheckListBoxImageLayout FImageLayout = ilBeforeChecks;
  TcxContainerBorderStyle FCheckBorderStyle = cbsUltraFlat;
  bool FCheckNativeStyle = false;
  bool FEditValueDerived = true;
  bool FIntegralHeight = false;
  bool FShowChecks = true;
  bool FSorted = false;
  bool FExiting = false;
};

// The same, published.
class TcxCheckListBox : public TcxCustomCheckListBox {
  TROVANA_CLASS(TcxCheckListBox, TcxCustomCheckListBox)

 private:
  static void Publish(PropertyTable<Self>& table);
};

void RegisterCheckListBox(Startup& startup);

}  // namespace trovana::ui
