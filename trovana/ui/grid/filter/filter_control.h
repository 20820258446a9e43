// A control that edits a filter as a tree: a root group, nested groups joined by AND, OR, NOT AND
// or NOT OR, and conditions, each a field, a comparison and its values.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "trovana/platform/core/io/stream.h"
#include "trovana/ui/editors/formats/format_controller.h"
#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/grid/filter/filter_control_criteria.h"
#include "trovana/ui/grid/filter/filter_rows.h"
#include "trovana/ui/grid/filter/filter_source.h"

namespace trovana {
class TBitmap;
class TStrings;
class TMenuItem;
class TPopupMenu;
}  // namespace trovana

namespace trovana::ui {

class TcxComboBox;
class TcxCustomEdit;
class TcxCustomEditData;
class TcxEditStyle;
class TcxInplaceEditList;
class TcxTextEditProperties;
class TcxFilterControlPainter;

// Which in-place part of the control is open.
TROVANA_ENUM(TcxFilterControlPopupMode, fpmNone, fpmRowMenu, fpmFieldList, fpmBoolOperatorList,
             fpmOperatorList, fpmValueEditor);

// The layout of a filter control, painted into a buffer: its rows, the focus and the line that adds
// a condition.
class TcxFilterControlViewInfo : public TObject {
  TROVANA_CLASS(TcxFilterControlViewInfo, TObject)

 public:
  virtual void Create(TcxCustomFilterControl* control);
  void Destroy() override;

  virtual void CalculateFocusBounds();
  virtual ClassRef<TcxFilterControlPainter> GetPainterClass() const;
  virtual void HitTest(TShiftState shift, const TPoint& p, TcxFilterControlHitInfo& hitInfo);

  void Calculate();
  void Paint(TcxCanvas& target);
  TcxFilterControlPainter& GetPainter() const { return *FFilterPainter; }
  TcxCanvas& GetCanvas() const { return *FBufferCanvas; }
  bool GetEnabledState() const { return FEnabledState; }
  int GetLineHeight() const { return FLineHeight; }
  int GetMinValueWidth() const { return FMinValueWidth; }
  int GetContentWidth() const { return FContentWidth; }
  const TRect& GetAddConditionBounds() const { return FAddConditionBounds; }
  TcxButtonState GetAddConditionState() const { return FAddConditionState; }
  const TRect& GetFocusBounds() const { return FFocusBounds; }

 private:
  TcxCustomFilterControl* FControl = nullptr;
  Owned<TBitmap> FBufferBitmap;
  std::unique_ptr<TcxCanvas> FBufferCanvas;
  Owned<TcxFilterControlPainter> FFilterPainter;
  TcxButtonState FAddConditionState = cxbsNormal;
  bool FEnabledState = false;
  int FLineHeight = 0;
  int FMinValueWidth = 0;
  int FContentWidth = 0;
  TRect FAddConditionBounds;
  std::wstring FAddConditionText;
  TRect FFocusBounds;
};

// Paints the rows of a filter control and the dotted lines between their levels.
class TcxFilterControlPainter : public TObject {
  TROVANA_CLASS(TcxFilterControlPainter, TObject)

 public:
  virtual void Create(TcxCustomFilterControl* control);

  virtual TColor GetBackgroundColor() const;
  virtual void DrawRow(TcxCustomRowViewInfo& row);

 private:
  void DrawText(const std::wstring& text, int x, int y, const TFont& font);
  void DrawLevelLines(TcxCustomRowViewInfo& row);
  void DrawDottedLine(int left, int top, int right, int bottom);

  TcxCustomFilterControl* FControl = nullptr;
};

// The base of the filter controls: the criteria being edited, their rows, and the lists and
// editors that open in place to change them.
class TcxCustomFilterControl : public TcxControl,
                               public IcxFilterControlCriteriaOwner,
                               public IcxFormatObserver {
  TROVANA_CLASS(TcxCustomFilterControl, TcxControl)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;
  void SetEnabled(bool value) override;
  void SetParent(TWinControl* parent) override;

  // The link's criteria get the filter being edited.
  virtual void ApplyFilter();
  // Removes every row below the root and empties the criteria.
  virtual void Clear();
  // Whether every row can be turned into criteria.
  virtual bool IsValid() const;
  virtual std::wstring GetFilterCaption();
  virtual std::wstring GetFilterText();
  // Reading replaces the filter only when the whole file could be read; a failed save leaves
  // an existing file as it was.
  void LoadFromFile(const std::wstring& fileName);
  void SaveToFile(const std::wstring& fileName);
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream);
  void Refresh();
  void BuildCriteria();

  TcxFilterControlCriteria& GetCriteria() const { return *FCriteria; }
  TcxGroupViewInfo& GetRootGroup() const { return *FRootGroup; }
  const std::vector<TcxCustomRowViewInfo*>& GetRowList() const { return FRowList; }
  int GetRowCount() const { return static_cast<int>(FRowList.size()); }
  TcxFilterControlViewInfo& GetViewInfo() const { return *FViewInfo; }
  const TcxFilterControlHitInfo& GetFocus() const { return FFocus; }
  const TcxFilterControlHitInfo& GetHot() const { return FHot; }
  void FocusElement(TcxCustomRowViewInfo* row, TcxFilterControlHitKind kind, int valueIndex = -1);
  TcxFilterControlPopupMode GetPopupMode() const { return FPopupMode; }
  TcxCustomEdit* GetValueEditor() const { return FValueEditor; }
  TcxComboBox& GetListCombo() const { return *FListCombo; }
  TPopupMenu& GetRowMenu() const { return *FRowMenu; }
  TcxTextEditProperties* GetDefaultEditProperties() const;
  TcxEditStyle& GetValueStyle() const { return *FValueStyle; }
  TcxInplaceEditList& GetInplaceEdits() const { return *FInplaceEdits; }
  int GetTopRowIndex() const { return FTopRowIndex; }
  int GetLeftOffset() const { return FLeftOffset; }
  bool HasFields() const;
  bool CanHotTrack() const;

  // A font is stored when it differs from Font in name, height or character set, or from its
  // default colour or style.
  bool IsFontStored(int index) const;
  bool IsFont0Stored() const { return IsFontStored(0); }
  bool IsFont1Stored() const { return IsFontStored(1); }
  bool IsFont2Stored() const { return IsFontStored(2); }
  bool IsFont3Stored() const { return IsFontStored(3); }
  TFont& GetFontBoolOperator() const { return *FFontList[0]; }
  TFont& GetFontItem() const { return *FFontList[1]; }
  TFont& GetFontCondition() const { return *FFontList[2]; }
  TFont& GetFontValue() const { return *FFontList[3]; }
  void SetFontBoolOperator(const TFont* value) { SetFontByIndex(0, value); }
  void SetFontItem(const TFont* value) { SetFontByIndex(1, value); }
  void SetFontCondition(const TFont* value) { SetFontByIndex(2, value); }
  void SetFontValue(const TFont* value) { SetFontByIndex(3, value); }

  bool GetHotTrackOnUnfocused() const { return FHotTrackOnUnfocused; }
  void SetHotTrackOnUnfocused(bool value);
  const std::wstring& GetNullString() const { return FNullString; }
  void SetNullString(const std::wstring& value);
  bool GetShowLevelLines() const { return FShowLevelLines; }
  void SetShowLevelLines(bool value);
  bool GetSortItems() const { return FSortItems; }
  void SetSortItems(bool value);
  bool GetWantTabs() const { return FWantTabs; }
  void SetWantTabs(bool value);

  // The editing operations, as the keyboard, the mouse and the row menu reach them.
  void ActivateElement(TcxFilterControlHitKind kind, bool byMouse);
  void AddCondition(TcxCustomRowViewInfo* row);
  void AddGroup();
  void AddValue();
  void RemoveRow();
  void RemoveValue();
  void RemoveFocused();
  void FocusNext(bool wrap);
  void FocusPrevious(bool wrap);
  void FocusUp(bool wrap);
  void FocusDown(bool wrap);
  void CloseValueEditor(bool save);
  // Shows the list for the focused element, as a click on it does.
  virtual void EditJoinOperator();
  virtual void EditOperator();
  virtual void EditField();
  virtual void EditValue(int mode, wchar_t key);
  virtual void ShowRowMenu();
  // Takes the chosen entry of the open list, as closing it after a change does.
  void ListChosen(int index);

  virtual void RestrictOperators(TcxFilterControlOperatorKinds& operators) const;
  // IcxFilterControlCriteriaOwner
  IcxFilterControl* GetFilterLink() const override { return nullptr; }
  // IcxFormatObserver: values are shown in the new formats.
  void FormatSettingsChanged() override { Refresh(); }

  TNotifyEvent OnApplyFilter;

 protected:
  void Loaded() override;
  void Paint() override;
  void InitControl() override;
  void LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) override;
  void InitScrollBarsParameters() override;
  void Scroll(TScrollBarKind kind, TScrollCode code, int& pos) override;
  void DoUpdateInternalControls() override;
  void FontChanged() override;
  void BoundsChanged() override;
  void FocusChanged() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(wchar_t& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseLeave(TControl* control) override;

  virtual void UpdateListComboColor();
  virtual void LayoutChanged();
  virtual void RebuildRows();
  virtual void CreateInternalControls();
  virtual void DestroyInternalControls();
  virtual ClassRef<TcxFilterControlCriteria> GetCriteriaClass() const;
  virtual ClassRef<TcxFilterControlViewInfo> GetViewInfoClass() const;
  virtual void FillFieldList(TStrings& strings);
  virtual void FillOperatorList(TStrings& strings);
  // Called when the link changes.
  void LinkChanged();

 private:
  void SetFontByIndex(int index, const TFont* value);
  void FontListChanged(TObject* sender);
  void RebuildRowList();
  void AddRowsFrom(TcxGroupViewInfo& group, const TcxFilterCriteriaItemList& list);
  void AddCriteriaFrom(const TcxGroupViewInfo& group, TcxFilterCriteriaItemList& list);
  void AddConditionCriteria(const TcxConditionViewInfo& condition, TcxFilterCriteriaItemList& list);
  void RemoveAllRows();
  void MakeFocusedVisible();
  void FocusRowAsRow(TcxCustomRowViewInfo* row);
  void FocusChangedInternal();
  TRect FocusedElementBounds() const;
  TcxGroupViewInfo* GroupAtOrAbove(TcxCustomRowViewInfo* row) const;
  void ShowListCombo(TcxFilterControlPopupMode mode, const TRect& bounds, const TFont& font,
                     const std::wstring& caption);
  void ListComboPopup(TObject* sender);
  void ListComboCloseUp(TObject* sender);
  void ListComboExit(TObject* sender);
  void ListComboKeyDown(TObject* sender, WORD& key, TShiftState shift);
  void ListComboKeyPress(TObject* sender, wchar_t& key);
  void RowMenuClick(TObject* sender);
  void ValueEditorExit(TObject* sender);
  void ValueEditorKeyDown(TObject* sender, WORD& key, TShiftState shift);
  void ValueEditorAfterKeyDown(TObject* sender, WORD& key, TShiftState shift);
  // Closes the value editor and focuses the control; on a refused value the editor keeps the
  // focus and the error goes on.
  void LeaveValueEditor(WORD& key, bool save);
  TcxConditionViewInfo* FocusedCondition() const;

  Owned<TPopupMenu> FRowMenu;
  Owned<TcxComboBox> FListCombo;
  Owned<TcxFilterControlCriteria> FCriteria;
  TcxFilterControlHitInfo FFocus;
  std::array<Owned<TFont>, 4> FFontList;
  TcxFilterControlHitInfo FHot;
  Owned<TcxInplaceEditList> FInplaceEdits;
  int FLeftOffset = 0;
  int FLockCount = 0;
  Owned<TcxGroupViewInfo> FRootGroup;
  std::vector<TcxCustomRowViewInfo*> FRowList;
  bool FSortItems = false;
  TcxFilterControlPopupMode FPopupMode = fpmNone;
  Owned<TcxTextEditProperties> FDefaultEditProperties;
  int FTopRowIndex = 0;
  TcxCustomEdit* FValueEditor = nullptr;
  Owned<TcxCustomEditData> FValueEditData;
  Owned<TcxEditStyle> FValueStyle;
  Owned<TcxFilterControlViewInfo> FViewInfo;
  bool FHotTrackOnUnfocused = true;
  std::wstring FNullString;
  bool FNullStringSet = false;
  bool FShowLevelLines = true;
  bool FWantTabs = false;
  bool FValueRejected = false;
  std::vector<int> FListIndexes;
  int FListShownIndex = -1;
};

// Lets a filter control be linked to the view that the filter builder edits.
class IcxFilterControlDialog {
 public:
  virtual void SetDialogLinkComponent(TComponent* component) = 0;

 protected:
  ~IcxFilterControlDialog() = default;
};

// A filter control that edits the filter of a linked component.
class TcxFilterControl : public TcxCustomFilterControl, public IcxFilterControlDialog {
  TROVANA_CLASS(TcxFilterControl, TcxCustomFilterControl)

 public:
  void Create(TComponent* owner) override;

  TComponent* GetLinkComponent() const { return FLinkComponent; }
  // A component that has no fields to filter is taken as none.
  void SetLinkComponent(TComponent* value);
  IcxFilterControl* GetFilterLink() const override;
  // IcxFilterControlDialog
  void SetDialogLinkComponent(TComponent* component) override { SetLinkComponent(component); }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  TComponent* FLinkComponent = nullptr;
};

}  // namespace trovana::ui
