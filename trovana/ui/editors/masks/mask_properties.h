#pragma once

#include "trovana/ui/editors/masks/mask_mode.h"
#include "trovana/ui/editors/text/text_properties.h"

namespace trovana::ui {

// The settings of a text editor with a mask. While the mask is blank they are a text editor's.
//
// Its properties are offered, for descendants to expose: MaskKind before EditMask.
class TcxCustomMaskEditProperties : public TcxCustomTextEditProperties {
  TROVANA_CLASS(TcxCustomMaskEditProperties, TcxCustomTextEditProperties)

 public:
  void Create(TPersistent* owner) override;

  // An editor drops its mask when the kind changes to another syntax, unless it changes too.
  TcxEditMaskKind GetMaskKind() const { return FMaskKind; }
  void SetMaskKind(TcxEditMaskKind value) { Change(FMaskKind, value); }
  // A standard mask comes from the data source while none is set. A mask that does not compile
  // raises EcxMaskEditError and is not stored.
  TcxEditMask GetEditMask() const;
  void SetEditMask(std::wstring_view value);
  bool IsMasked() const;
  virtual ClassRef<TcxMaskEditCustomMode> GetModeClass() const;
  // The value of an editor into which nothing has been typed, as that editor has reported it.
  const std::wstring& GetEmptyMaskText() const { return FEmptyMaskText; }

  bool GetAlwaysShowBlanksAndLiterals() const { return FAlwaysShowBlanksAndLiterals; }
  void SetAlwaysShowBlanksAndLiterals(bool value) { Change(FAlwaysShowBlanksAndLiterals, value); }
  // Always true while CharCase converts.
  bool GetCaseInsensitive() const { return FCaseInsensitive; }
  void SetCaseInsensitive(bool value);

  // TcxCustomTextEditProperties
  void SetCharCase(TEditCharCase value) override;
  bool UsesLookupData() const override { return !IsMasked() && Inherited::UsesLookupData(); }

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  TcxEditDataFormatOptions GetDataFormatOptions() const override;
  void Changed() override;
  Variant PrepareDisplayValue(const Variant& editValue, bool editFocused) const override;
  bool IsValueSupported(const Variant& editValue) const override;
  void ValidateDisplayValue(Variant& displayValue, std::wstring& errorText, bool& error,
                            TcxCustomEdit* edit) override;

  // TPersistent
  void Assign(const TPersistent* source) override;

  // Whether validation accepts a text that is unfinished.
  bool IgnoreMaskBlank = false;

 protected:
  // TcxCustomTextEditProperties
  void MaxLengthChanged() override;

 private:
  friend class TcxCustomMaskEdit;

  static void Publish(PropertyTable<Self>& table);

  TcxMaskEditCustomMode& GetTemporaryMode() const;
  std::wstring ApplyMask(TcxMaskEditCustomMode& mode, std::wstring_view text, bool textHasLiterals,
                         bool focused) const;

  TcxEditMask FEditMask;
  std::wstring FEmptyMaskText;
  // Formats the values of cells, which have no editor.
  mutable Owned<TcxMaskEditCustomMode> FTemporaryMode;
  TcxEditMaskKind FMaskKind = emkStandard;
  bool FAlwaysShowBlanksAndLiterals = false;
  bool FCaseInsensitive = true;
};

// The settings of a mask editor, published.
class TcxMaskEditProperties : public TcxCustomMaskEditProperties {
  TROVANA_CLASS(TcxMaskEditProperties, TcxCustomMaskEditProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui
