#pragma once

#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/standard/text/edit.h"

namespace trovana {

// A box in which several lines of text are typed.
class TCustomMemo : public TCustomEdit {
  TROVANA_CLASS(TCustomMemo, TCustomEdit)

 public:
  void Create(TComponent* owner) override;

  // The lines as they are shown: while there is a window, a wrapped paragraph counts as several.
  TStrings& GetLines() const { return *FLines; }
  void SetLines(const TStrings& value) { FLines->Assign(&value); }
  // The column and the line.
  TPoint GetCaretPos() const;
  void SetCaretPos(TPoint value);

  TScrollStyle GetScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value) { SetAndRecreate(FScrollBars, value); }
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value) { SetAndRecreate(FWordWrap, value); }
  // Whether these keys are typed into the text instead of going to the form.
  bool GetWantReturns() const { return FWantReturns; }
  void SetWantReturns(bool value) { FWantReturns = value; }
  bool GetWantTabs() const { return FWantTabs; }
  void SetWantTabs(bool value) { FWantTabs = value; }

  // TWinControl
  void KeyPress(wchar_t& key) override;
  void Dispatch(TMessage& message) override;

 protected:
  static void PublishMemoProperties(PropertyTable<Self>& table);

  // TCustomEdit
  bool IsMultiLine() const override { return true; }

  // TWinControl
  void CreateParams(TCreateParams& params) override;
  void CreateWindowHandle(const TCreateParams& params) override;

 private:
  Owned<TStrings> FLines;
  TScrollStyle FScrollBars = ssNone;
  bool FWordWrap = true;
  bool FWantReturns = true;
  bool FWantTabs = false;
};

// A memo with its properties published.
class TMemo : public TCustomMemo {
  TROVANA_CLASS(TMemo, TCustomMemo)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
