#pragma once

#include "trovana/platform/core/collection.h"
#include "trovana/ui/editors-extra/groups/group_box.h"
#include "trovana/ui/editors-extra/lists/check_states.h"
#include "trovana/ui/foundation/base/persistent.h"

namespace trovana::ui {

class TcxCustomButtonGroupProperties;

// One choice of a button group.
class TcxButtonGroupItem : public TCollectionItem {
  TROVANA_CLASS(TcxButtonGroupItem, TCollectionItem)

 public:
  const std::wstring& GetCaption() const { return FCaption; }
  void SetCaption(std::wstring_view value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  int GetTag() const { return FTag; }
  void SetTag(int value) { FTag = value; }

  // TPersistent
  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  std::wstring FCaption;
  int FTag = 0;
  bool FEnabled = true;
};

// How the items changed last: one was added, deleted or changed at an index.
TROVANA_ENUM(TcxButtonGroupItemChange, bgicAdded, bgicDeleted, bgicChanged);
struct TcxButtonGroupItemNotification {
  TcxButtonGroupItemChange Change = bgicChanged;
  int Index = -1;
};

// The items of a button group. Their owner is the properties, which hear of every change.
class TcxButtonGroupItems : public TcxOwnedInterfacedCollection, public IcxCheckItems {
  TROVANA_CLASS(TcxButtonGroupItems, TcxOwnedInterfacedCollection)

 public:
  TcxButtonGroupItem* GetItem(int index) const {
    return static_cast<TcxButtonGroupItem*>(Inherited::GetItem(index));
  }
  // Set while the properties report the change of a single item.
  const std::optional<TcxButtonGroupItemNotification>& GetNotification() const {
    return FNotification;
  }
  void Notify(TcxButtonGroupItemChange change, int index);

  // IcxCheckItems
  int GetCheckItemCount() const override { return GetCount(); }
  std::wstring GetCheckItemCaption(int index) const override {
    return GetItem(index)->GetCaption();
  }

 protected:
  // TCollection
  void Notify(TCollectionItem* item, TCollectionNotification action) override;
  void Update(TCollectionItem* item) override;

 private:
  TcxCustomButtonGroupProperties* GetProperties() const;

  std::optional<TcxButtonGroupItemNotification> FNotification;
  std::optional<TcxButtonGroupItemNotification> FPending;
};

// The settings of a group of buttons laid out in columns. Its properties are offered.
class TcxCustomButtonGroupProperties : public TcxCustomGroupBoxProperties {
  TROVANA_CLASS(TcxCustomButtonGroupProperties, TcxCustomGroupBoxProperties)

 public:
  void Create(TPersistent* owner) override;
  void Destroy() override;

  int GetColumns() const { return FColumns; }
  void SetColumns(int value);
  TcxButtonGroupItems* GetItems() const { return FItems.get(); }
  void SetItems(const TcxButtonGroupItems* value) { FItems->Assign(value); }
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value) { Change(FWordWrap, value); }

  // The columns that are used, so that none stays empty, and the rows.
  virtual int GetColumnCount() const;
  int GetRowCount() const;

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;
  TcxEditSpecialFeatures GetSpecialFeatures() const override;
  TcxEditOperations GetSupportedOperations() const override;
  Owned<TcxCustomEditProperties> CreateSameClassInstance() const override;

  // TPersistent
  void Assign(const TPersistent* source) override;

 protected:
  virtual Owned<TcxButtonGroupItems> CreateItems();

 private:
  static void Publish(PropertyTable<Self>& table);

  Owned<TcxButtonGroupItems> FItems;
  int FColumns = 1;
  bool FWordWrap = false;
};

// The states of the buttons of a group.
TROVANA_ENUM(TcxButtonGroupButtonState, bgbsDisabled, bgbsNormal, bgbsPressed, bgbsHot);

// Where one button of a group lies, and how it looks.
struct TcxButtonGroupButton {
  TRect Bounds;
  int Index = 0;
  int Column = 0;
  int Row = 0;
  std::wstring Caption;
  TcxButtonGroupButtonState State = bgbsNormal;
  // The look of the button's glyph.
  TcxLookAndFeelKind LookKind = lfStandard;
  bool NativeStyle = false;
  bool Transparent = false;
  TColor BackgroundColor = clWindow;
};

// The spacing of the buttons of a group: caption offsets, width corrections, the left offset of a
// button, the spacing of columns and the size of a glyph.
struct TcxButtonGroupMetrics {
  int CaptionOffset = 0;
  int WidthCorrection = 0;
  int CaptionExtra = 0;
  int GroupWidthCorrection = 0;
  int ButtonLeft = 0;
  int ColumnWidthCorrection = 0;
  int ColumnSpacing = 0;
  int GlyphWidth = 0;
  int GlyphHeight = 0;
};

// The calculated look of a button group: the group box and its buttons.
class TcxButtonGroupViewInfo : public TcxGroupBoxViewInfo {
  TROVANA_CLASS(TcxButtonGroupViewInfo, TcxGroupBoxViewInfo)

 public:
  virtual void DrawButtonCaption(TcxCanvas& canvas, const TcxButtonGroupButton& button,
                                 const TRect& glyphRect) = 0;
  virtual void DrawButtonGlyph(TcxCanvas& canvas, const TcxButtonGroupButton& button,
                               const TRect& glyphRect) = 0;
  virtual TSize GetGlyphSize() const { return GlyphSize; }
  virtual bool IsButtonTransparent(const TcxButtonGroupButton& button) const = 0;
  void DrawGroupButton(TcxCanvas& canvas, const TcxButtonGroupButton& button);

  // TcxCustomEditViewInfo
  void Offset(int dx, int dy) override;
  void PaintContent(TcxCanvas& canvas) override;

  std::vector<TcxButtonGroupButton> Buttons;
  TcxDrawTextFlags CaptionFlags;
  TAlignment CaptionAlignment = taRightJustify;
  TSize GlyphSize;
  int PressedButton = -1;
  int HotButton = -1;
  bool IsButtonHotOrPressed = false;
};

// Lays out the buttons of a group in columns.
class TcxButtonGroupViewData : public TcxGroupBoxViewData {
  TROVANA_CLASS(TcxButtonGroupViewData, TcxGroupBoxViewData)

 public:
  TcxCustomButtonGroupProperties* GetProperties() const {
    return static_cast<TcxCustomButtonGroupProperties*>(Properties);
  }

  virtual TcxDrawTextFlags GetDrawTextFlags() const;
  virtual TcxButtonGroupMetrics GetButtonMetrics(TcxCanvas* canvas) const = 0;
  virtual void CalculateButtonViewInfo(TcxButtonGroupViewInfo& viewInfo,
                                       TcxButtonGroupButton& button) = 0;

  // TcxCustomEditViewData
  void Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point, TcxContainerButton button,
                 TShiftState shift, TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) override;
  TcxEditFixedSize CalculateNonClientSize(TcxCanvas& canvas, const TcxEditSizeProperties& limits,
                                          TcxCustomEditViewInfo* viewInfo) override;

 protected:
  void CalculateGroupButtons(TcxCanvas& canvas, TcxButtonGroupViewInfo& viewInfo, TPoint point,
                             TcxContainerButton button, TShiftState shift);
  // The look of the glyphs: a cell's look and feel, else that of the group's border.
  TcxLookAndFeelKind GetLookKind(const TcxButtonGroupViewInfo& viewInfo) const;
  // The room between rows of text.
  int GetTextSpacing() const { return 2; }
};

// A group box with a child button for each item, in columns. The arrow keys move between the
// buttons of a column and across the columns, without wrapping.
class TcxCustomButtonGroup : public TcxCustomGroupBox {
  TROVANA_CLASS(TcxCustomButtonGroup, TcxCustomGroupBox)

 public:
  void Destroy() override;

  TcxCustomButtonGroupProperties* GetProperties() const {
    return static_cast<TcxCustomButtonGroupProperties*>(Inherited::GetProperties());
  }
  TcxCustomButtonGroupProperties* GetActiveProperties() const {
    return static_cast<TcxCustomButtonGroupProperties*>(Inherited::GetActiveProperties());
  }
  int GetButtonCount() const { return static_cast<int>(FButtons.size()); }
  TWinControl* GetButton(int index) const { return FButtons[index]; }
  int IndexOfButton(const TWinControl* button) const;
  // The index of the button that has the focus, or -1.
  int GetFocusedButtonIndex() const;

  virtual void UpdateButtons();

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  bool PaintsButtonsItself(HDC dc) const override;
  bool IsAutoSizeActive() const override { return !IsInplace() && GetAutoSize(); }
  // The press that opened the editor goes to the button under it.
  void ActivateByMouse(TShiftState shift, int x, int y,
                       Owned<TcxCustomEditData>& editData) override;

  // TcxContainer
  bool Focused() const override;

  // TWinControl
  void GetTabOrderList(std::vector<TWinControl*>& list) override;

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  virtual TWinControl* CreateButton() = 0;
  virtual void InitializeButton(TWinControl& button);
  virtual void SyncButtonCount(int count);
  virtual void UpdateButtonsStyle();
  virtual void SetButtonsBounds();
  void RemoveButton(TWinControl* button);
  void AddButton(TWinControl* button, int index);

  // TcxCustomEdit
  void Initialize() override;
  void DoEditKeyDown(WORD& key, TShiftState shift) override;
  bool DoRefreshContainer(TPoint point, TcxContainerButton button, TShiftState shift,
                          bool isMouseEvent) override;

  // TcxContainer
  void ContainerStyleChanged(TObject* style) override;
  void EnabledChanged() override;

  // TWinControl
  void CreateHandle() override;

  // TcxControl
  void CursorChanged() override;

 private:
  void RouteButtonEvents(TWinControl& button);
  void MakeButton(int index);
  void FreeButton(TWinControl* button);

  std::vector<TWinControl*> FButtons;
};

}  // namespace trovana::ui
