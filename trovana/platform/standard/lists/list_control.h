#pragma once

#include "trovana/platform/controls/menus/owner_draw.h"
#include "trovana/platform/controls/windows/control_canvas.h"
#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/standard/base/native_control.h"

namespace trovana {

using TDrawItemEvent =
    Event<void(TWinControl* control, int index, const TRect& rect, TOwnerDrawState state)>;
using TMeasureItemEvent = Event<void(TWinControl* control, int index, int& height)>;

class TWindowItems;

// What list boxes and combo boxes share: lines of text, one of them current, that the program may
// draw itself.
class TCustomListControl : public TBorderedControl {
  TROVANA_CLASS(TCustomListControl, TBorderedControl)

 public:
  void Create(TComponent* owner) override;

  TStrings& GetItems() const;
  void SetItems(const TStrings& value) { GetItems().Assign(&value); }
  int GetCount() const { return GetItems().GetCount(); }
  virtual void Clear() { GetItems().Clear(); }
  // -1 is no line; so is any other index that does not exist.
  int GetItemIndex() const;
  virtual void SetItemIndex(int value);
  bool GetSorted() const;
  virtual void SetSorted(bool value);

  // The height that was set counts only for lines that the program draws.
  int GetItemHeight() const;
  void SetItemHeight(int value);
  TCanvas& GetCanvas() const { return *FCanvas; }

  // TControl
  void Dispatch(TMessage& message) override;

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  virtual Owned<TWindowItems> CreateItems() = 0;
  TWindowItems& GetWindowItems() const { return *FItems; }
  virtual bool IsOwnerDrawn() const = 0;

  // Raises OnDrawItem, or without a handler writes the text. The canvas has the state's colours.
  virtual void DrawItem(int index, const TRect& rect, TOwnerDrawState state);
  virtual void MeasureItem(int index, int& height) { OnMeasureItem(this, index, height); }
  virtual bool CanDrawFocusRect() const { return true; }

  static void PublishListProperties(PropertyTable<Self>& table);

  // TWinControl
  void DestroyWnd() override;

 private:
  static constexpr int kDefaultItemHeight = 16;

  void HandleDrawItem(const DRAWITEMSTRUCT& request);
  void HandleMeasureItem(MEASUREITEMSTRUCT& request);

  Owned<TWindowItems> FItems;
  Owned<TControlCanvas> FCanvas;
  int FItemHeight = kDefaultItemHeight;
};

}  // namespace trovana
