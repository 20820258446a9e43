#pragma once

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/core/text/string_list.h"
#include "trovana/ui/editors-extra/memo/inner_memo.h"
#include "trovana/ui/editors-extra/repository/typed_item.h"
#include "trovana/ui/editors/filter/text_filter_helpers.h"
#include "trovana/ui/editors/text/text_edit.h"

namespace trovana::ui {

// The settings of a multi-line text editor.
//
// Its properties are offered, for descendants to expose.
class TcxCustomMemoProperties : public TcxCustomTextEditProperties {
  TROVANA_CLASS(TcxCustomMemoProperties, TcxCustomTextEditProperties)

 public:
  // What a cell or a hint shows at most of a text without a line break.
  static constexpr int kDisplayTextLimit = 250;

  void Create(TPersistent* owner) override;

  TScrollStyle GetScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value) { Change(FScrollBars, value); }
  // Above 0, a stand-alone memo is that many lines high.
  int GetVisibleLineCount() const { return FVisibleLineCount; }
  void SetVisibleLineCount(int value) { Change(FVisibleLineCount, std::max(value, 0)); }
  bool GetWantReturns() const { return FWantReturns; }
  void SetWantReturns(bool value) { Change(FWantReturns, value); }
  bool GetWantTabs() const { return FWantTabs; }
  void SetWantTabs(bool value) { Change(FWantTabs, value); }
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value) { Change(FWordWrap, value); }
  bool HasHorizontalScrollBar() const {
    return FScrollBars == ssHorizontal || FScrollBars == ssBoth;
  }

  // TcxCustomTextEditProperties
  bool IsMultiLineText() const override { return true; }

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;
  std::wstring GetDisplayText(const Variant& editValue, bool fullText = false) const override;
  bool IsDisplayFormatDefault(bool editFocused) const override;
  bool AcceptsTabKey() const override { return FWantTabs; }

  // TPersistent
  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  TScrollStyle FScrollBars = ssNone;
  int FVisibleLineCount = 0;
  bool FWantReturns = true;
  bool FWantTabs = false;
  bool FWordWrap = true;
};

// The settings of a memo, published.
class TcxMemoProperties : public TcxCustomMemoProperties {
  TROVANA_CLASS(TcxMemoProperties, TcxCustomMemoProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Measures a memo or a cell: lines at the top, wrapped as the settings say.
class TcxCustomMemoViewData : public TcxCustomTextEditViewData {
  TROVANA_CLASS(TcxCustomMemoViewData, TcxCustomTextEditViewData)

 public:
  TcxCustomMemoProperties* GetProperties() const {
    return static_cast<TcxCustomMemoProperties*>(Properties);
  }

  // TcxCustomTextEditViewData
  TcxTextOutFlags GetTextLayoutFlags() const override;
  TRect GetTextMargins() const override;
  int GetMaxLineCount() const override;

 protected:
  // TcxCustomEditViewData
  TcxEditFixedSize CalculateButtonsHeightCorrection(TcxCanvas& canvas,
                                                    TcxCustomEditViewInfo& viewInfo,
                                                    const TcxEditSizeProperties& limits) override;
  TSize GetEditContentSize(TcxCanvas& canvas, const Variant& editValue,
                           const TcxEditSizeProperties& limits) override;
};

// The look of a memo or a cell.
class TcxCustomMemoViewInfo : public TcxCustomTextEditViewInfo {
  TROVANA_CLASS(TcxCustomMemoViewInfo, TcxCustomTextEditViewInfo)
};

// A text editor of several lines, with its own scroll bars and the choice of what Enter and Tab
// do.
class TcxCustomMemo : public TcxCustomTextEdit {
  TROVANA_CLASS(TcxCustomMemo, TcxCustomTextEdit)

 public:
  static constexpr int kDefaultWidth = 185;
  static constexpr int kDefaultHeight = 89;

  TcxCustomMemoProperties* GetProperties() const {
    return static_cast<TcxCustomMemoProperties*>(Inherited::GetProperties());
  }
  TcxCustomMemoProperties* GetActiveProperties() const {
    return static_cast<TcxCustomMemoProperties*>(Inherited::GetActiveProperties());
  }
  TcxCustomInnerMemo* GetInnerMemo() const;

  // The text as lines; changing them changes the text.
  TStrings& GetLines() const;
  void SetLines(const TStrings& value) { GetLines().Assign(&value); }
  // Whether the key is one that the memo takes: Enter, and Tab when wanted or `tabs` is given.
  virtual bool IsMemoKey(WORD key, TShiftState shift, bool tabs) const;
  // After the program has changed the inner memo's text: unless the user did, the edit value
  // follows it and the memo counts as unmodified.
  void SyncAfterProgramChange();

  // TcxCustomTextEdit
  void SetTextAsTyped(std::wstring_view text) override;

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  bool IsAutoSizeActive() const override;
  bool WantsTabKey() const override;

  // TWinControl
  void KeyDown(WORD& key, TShiftState shift) override;

  // TComponent
  void ReadState(TReader& reader) override;

 protected:
  // TcxCustomTextEdit
  bool IsEditorKey(WORD key, TShiftState shift) const override;
  int GetInnerEditHeight() const override;
  void AdjustInnerEditPosition() override;

  // TcxCustomEdit
  void Initialize() override;
  ClassRef<TWinControl> GetInnerEditClass() const override;
  void DoEditKeyDown(WORD& key, TShiftState shift) override;

 private:
  void LinesChanged(TObject* sender);

  Owned<TStringList> FLines;
  bool FSyncingLines = false;
};

// A memo, published.
class TcxMemo : public TcxCustomMemo {
  TROVANA_CLASS(TcxMemo, TcxCustomMemo)

 public:
  TcxMemoProperties* GetProperties() const {
    return static_cast<TcxMemoProperties*>(Inherited::GetProperties());
  }
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Memo texts in a filter are only alike or blank.
class TcxFilterMemoHelper : public TcxFilterTextEditHelper {
 public:
  TcxFilterControlOperatorKinds GetAllowedOperators(const TcxCustomEditProperties* properties,
                                                    TcxValueTypeClass valueType,
                                                    bool extended) const override;
};

// Settings that memos share.
class TcxEditRepositoryMemoItem : public RepositoryItemOf<TcxMemoProperties> {
  TROVANA_CLASS(TcxEditRepositoryMemoItem, TcxEditRepositoryItem)
};

void RegisterMemo(Startup& startup);

}  // namespace trovana::ui
