#pragma once

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors-extra/check_box/check_drawing.h"
#include "trovana/ui/editors/dropdown/filter_helpers.h"
#include "trovana/ui/editors/edit/properties/properties.h"

namespace trovana::ui {

// The settings of a check box: which edit values stand for its three states, the texts that name
// them, and how the check and its caption are drawn. Its properties are offered.
class TcxCustomCheckBoxProperties : public TcxCustomEditProperties {
  TROVANA_CLASS(TcxCustomCheckBoxProperties, TcxCustomEditProperties)

 public:
  static constexpr int kDefaultGlyphCount = 6;

  void Create(TPersistent* owner) override;

  // The state that a value stands for: a value that is neither ValueChecked nor ValueUnchecked
  // is grayed.
  TcxCheckBoxState GetState(const Variant& editValue) const;
  // The edit value of a state.
  Variant GetStateValue(TcxCheckBoxState state) const;

  bool GetAllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool value) { FAllowGrayed = value; }
  // Read from older forms; it becomes the control's caption.
  const std::wstring& GetCaption() const { return FCaption; }
  void SetCaption(std::wstring_view value);
  bool IsCaptionAssigned() const { return FCaptionAssigned; }
  void ClearCaptionAssigned() { FCaptionAssigned = false; }
  const std::wstring& GetDisplayChecked() const { return FDisplayChecked; }
  void SetDisplayChecked(std::wstring_view value) { FDisplayChecked = value; }
  const std::wstring& GetDisplayGrayed() const { return FDisplayGrayed; }
  void SetDisplayGrayed(std::wstring_view value) { FDisplayGrayed = value; }
  const std::wstring& GetDisplayUnchecked() const { return FDisplayUnchecked; }
  void SetDisplayUnchecked(std::wstring_view value) { FDisplayUnchecked = value; }
  bool GetFullFocusRect() const { return FFullFocusRect; }
  void SetFullFocusRect(bool value) { Change(FFullFocusRect, value); }
  // Made at the first use; a change of the bitmap changes the properties.
  TBitmap* GetGlyph() const;
  void SetGlyph(const TBitmap* value);
  const TBitmap* GetGlyphIfAny() const { return FGlyph.get(); }
  int GetGlyphCount() const { return FGlyphCount; }
  void SetGlyphCount(int value);
  bool GetMultiLine() const { return FMultiLine; }
  void SetMultiLine(bool value) { Change(FMultiLine, value); }
  TcxCheckBoxNullValueShowingStyle GetNullStyle() const { return FNullStyle; }
  void SetNullStyle(TcxCheckBoxNullValueShowingStyle value) { Change(FNullStyle, value); }
  bool GetUseAlignmentWhenInplace() const { return FUseAlignmentWhenInplace; }
  void SetUseAlignmentWhenInplace(bool value) { Change(FUseAlignmentWhenInplace, value); }

  // The three values differ from each other, and only ValueGrayed may be Null. A value that would
  // break that is ignored, except while a form is read.
  const Variant& GetValueChecked() const { return FValueChecked; }
  void SetValueChecked(const Variant& value);
  const Variant& GetValueGrayed() const { return FValueGrayed; }
  void SetValueGrayed(const Variant& value);
  const Variant& GetValueUnchecked() const { return FValueUnchecked; }
  void SetValueUnchecked(const Variant& value);
  // All three or none.
  bool SetValues(const Variant& checked, const Variant& grayed, const Variant& unchecked);

  // Grid cells show no caption.
  virtual bool ShowsCaptionInplace() const { return false; }

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditStyle> GetStyleClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;
  bool AreEditValuesEqual(const Variant& a, const Variant& b) const override;
  std::wstring GetDisplayText(const Variant& editValue, bool fullText = false) const override;
  TcxEditSpecialFeatures GetSpecialFeatures() const override;
  TcxEditOperations GetSupportedOperations() const override;
  bool HandlesActivationChar(wchar_t ch) const override { return ch == L' '; }
  bool IsValueSupported(const Variant& editValue) const override;
  Variant PrepareDisplayValue(const Variant& editValue, bool editFocused) const override;
  bool CanValidate() const override { return true; }
  bool SeparatesChangeEvents() const override { return true; }
  bool ComparesEditValueOnSet() const override { return true; }
  bool CanRestoreEditValue() const override { return true; }

  // TPersistent. The caption is not copied.
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool IsLoading();
  bool IsOneOfTheValues(const Variant& value) const;
  bool IsDisplayCheckedStored() const;
  bool IsDisplayGrayedStored() const;
  bool IsDisplayUncheckedStored() const;
  bool IsGlyphStored() const { return FGlyph && !FGlyph->IsEmpty(); }
  bool IsValueCheckedStored() const;
  bool IsValueGrayedStored() const { return !FValueGrayed.IsNull(); }
  bool IsValueUncheckedStored() const;

  std::wstring FCaption;
  std::wstring FDisplayChecked;
  std::wstring FDisplayGrayed;
  std::wstring FDisplayUnchecked;
  mutable Owned<TBitmap> FGlyph;
  int FGlyphCount = kDefaultGlyphCount;
  Variant FValueChecked = true;
  Variant FValueGrayed = Variant::Null();
  Variant FValueUnchecked = false;
  TcxCheckBoxNullValueShowingStyle FNullStyle = nssGrayedChecked;
  bool FAllowGrayed = false;
  bool FCaptionAssigned = false;
  bool FFullFocusRect = false;
  bool FMultiLine = false;
  bool FUseAlignmentWhenInplace = false;
};

// The same, published.
class TcxCheckBoxProperties : public TcxCustomCheckBoxProperties {
  TROVANA_CLASS(TcxCheckBoxProperties, TcxCustomCheckBoxProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Has a filter on a check box column choose between the checked and the unchecked value.
class TcxFilterCheckBoxHelper : public TcxFilterComboBoxHelper {
 public:
  TcxFilterControlOperatorKinds GetAllowedOperators(const TcxCustomEditProperties* properties,
                                                    TcxValueTypeClass valueType,
                                                    bool extended) const override;
  void SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                 const TcxCustomEditProperties* source,
                                 bool keepButtons) const override;
  TcxFilterEditValue ReadFilterValue(TcxCustomEdit* edit,
                                     const TcxCustomEditProperties* properties) const override;
  void AssignFilterValue(TcxCustomEdit* edit, const TcxCustomEditProperties* properties,
                         const Variant& value) const override;
  bool PrefersDisplayText() const override { return true; }
};

}  // namespace trovana::ui
