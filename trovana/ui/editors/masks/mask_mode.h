#pragma once

#include <string>
#include <string_view>

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/object.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/ui/editors/support/edit_error.h"
#include "trovana/ui/editors/text/text_input_mode.h"

namespace trovana::ui {

class TcxCustomMaskEdit;
class TcxCustomMaskEditProperties;

TROVANA_ENUM(TcxEditMaskKind, emkStandard, emkRegExpr, emkRegExprEx);
using TcxEditMask = std::wstring;

// A mask does not compile.
class EcxMaskEditError : public EcxEditError {
 public:
  using EcxEditError::EcxEditError;
};

// Whether the mask is empty or white space, and so no mask at all.
bool IsMaskBlank(std::wstring_view mask);

// All that depends on the kind of a mask: how a text is formatted and judged, and what keys do.
class TcxMaskEditCustomMode : public TObject {
  TROVANA_CLASS(TcxMaskEditCustomMode, TObject)

 public:
  // A mode without an edit only formats and judges texts, for the given properties.
  virtual void Create(TcxCustomMaskEdit* edit, const TcxCustomMaskEditProperties* properties);

  const TcxCustomMaskEditProperties* GetProperties() const;
  virtual TcxEditMaskKind GetModeKind() const { return emkStandard; }
  virtual void Compile(std::wstring_view mask);
  const TcxEditMask& GetCompiledMask() const { return FCompiledMask; }

  // The value while nothing has been typed.
  virtual std::wstring GetEmptyString() { return {}; }
  // The text as it is shown while it is edited, and while it is not.
  virtual std::wstring FormatMaskText(std::wstring_view text, bool textHasLiterals) = 0;
  virtual std::wstring GetDisplayText(std::wstring_view text, bool textHasLiterals) = 0;
  virtual bool IsTextValid(std::wstring& text) = 0;
  // Before the whole text is selected, on a double click or on entering with AutoSelect.
  virtual void PrepareSelectAll() {}

  // Each answers true when the key is still to be given to the inner edit.
  virtual bool PressChar(wchar_t& character) = 0;
  virtual bool PressBackspace() = 0;
  virtual bool PressDelete() = 0;
  virtual bool PressHome() { return true; }
  virtual bool PressEnd() { return true; }
  virtual bool PressLeft() { return true; }
  virtual bool PressRight() { return true; }
  virtual bool IsCaretAtStart() const;
  virtual bool IsCaretAtEnd() const;

  // What the edit reports.
  virtual void CaretMoved() {}
  virtual void SetModeText(std::wstring_view text) {}
  virtual void BeforePaste() {}
  virtual void AfterPaste() {}

  // Shows the edit's value, or what has been typed, through the present mask.
  virtual void RefreshEditValue();
  // Empties the value of an edit that was not live when its mask was compiled.
  void ApplyPendingEditValue();

  int PasteLength = 0;
  // The settings as the edit last applied them.
  TEditCharCase ModeCharCase = ecNormal;
  TcxEditEchoMode ModeEchoMode = eemNormal;

 protected:
  TcxCustomMaskEdit& Edit() const { return *FEdit; }
  bool HasLiveEdit() const;
  void BeepIfAllowed() const;
  // Has ApplyPendingEditValue act, unless the edit is live.
  void DeferEditValueUpdate() { FEditValueUpdatePending = !HasLiveEdit(); }

 private:
  TcxCustomMaskEdit* FEdit = nullptr;
  const TcxCustomMaskEditProperties* FProperties = nullptr;
  TcxEditMask FCompiledMask;
  bool FEditValueUpdatePending = false;
};

}  // namespace trovana::ui
