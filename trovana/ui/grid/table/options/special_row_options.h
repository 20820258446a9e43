// The options of the rows that the table view shows above its data rows, and of its preview.
#pragma once

#include <algorithm>
#include <string>

#include "trovana/ui/grid/table/table_types.h"
#include "trovana/ui/grid/view/options.h"

namespace trovana::ui {

class TcxGridColumn;
class TcxGridTableView;

// A row above the data rows: whether it shows, the text it shows while empty, and the band below
// it. Visible has no layout change of its own: each row reacts in VisibleChanged.
class TcxGridSpecialRowOptions : public TcxCustomGridOptions {
  TROVANA_CLASS(TcxGridSpecialRowOptions, TcxCustomGridOptions)

 public:
  static constexpr int kDefaultSeparatorWidth = 6;
  static constexpr int kMinSeparatorWidth = 2;

  void Create(TcxCustomGridView* gridView) override;

  TcxGridTableView* GetTableView() const;

  const std::wstring& GetInfoText() const { return FInfoText; }
  void SetInfoText(const std::wstring& value) { ChangeValue(FInfoText, value, gcsLayout); }
  // clDefault stands for the look's header colour.
  TColor GetSeparatorColor() const;
  void SetSeparatorColor(TColor value) { ChangeValue(FSeparatorColor, value, gcsLayout); }
  int GetSeparatorWidth() const { return FSeparatorWidth; }
  void SetSeparatorWidth(int value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);

  void Assign(const TPersistent* source) override;

 protected:
  virtual std::wstring GetDefaultInfoText() const = 0;
  virtual TColor GetDefaultSeparatorColor() const;
  virtual void VisibleChanged() = 0;

 private:
  static void Publish(PropertyTable<Self>& table);
  bool IsInfoTextStored() const { return FInfoText != GetDefaultInfoText(); }
  bool IsSeparatorColorStored() const { return FSeparatorColor != clDefault; }

  std::wstring FInfoText;
  TColor FSeparatorColor = clDefault;
  int FSeparatorWidth = kDefaultSeparatorWidth;
  bool FVisible = false;
};

// The filter row: one filter condition for each column, typed into its cells.
class TcxGridFilterRowOptions : public TcxGridSpecialRowOptions {
  TROVANA_CLASS(TcxGridFilterRowOptions, TcxGridSpecialRowOptions)

 public:
  TcxGridFilterRowApplyChangesMode GetApplyChanges() const { return FApplyChanges; }
  void SetApplyChanges(TcxGridFilterRowApplyChangesMode value) {
    ChangeValue(FApplyChanges, value, gcsProperty);
  }

  void Assign(const TPersistent* source) override;

 protected:
  std::wstring GetDefaultInfoText() const override;
  void VisibleChanged() override;

 private:
  static void Publish(PropertyTable<Self>& table);

  TcxGridFilterRowApplyChangesMode FApplyChanges = fracOnCellExit;
};

// The new item row, in which a new record is typed. Showing it makes the data controller edit new
// records there.
class TcxGridNewItemRowOptions : public TcxGridSpecialRowOptions {
  TROVANA_CLASS(TcxGridNewItemRowOptions, TcxGridSpecialRowOptions)

 protected:
  std::wstring GetDefaultInfoText() const override;
  void VisibleChanged() override;
};

// The preview: one column's text drawn across the whole row, below or above its cells. It is active
// while it is visible and has a column.
class TcxGridPreview : public TcxCustomGridOptions {
  TROVANA_CLASS(TcxGridPreview, TcxCustomGridOptions)

 public:
  static constexpr int kDefaultLeftIndent = 20;
  static constexpr int kDefaultMaxLineCount = 3;
  static constexpr int kDefaultRightIndent = 5;

  TcxGridTableView* GetTableView() const;

  bool GetActive() const { return FVisible && FColumn; }

  bool GetAutoHeight() const { return FAutoHeight; }
  void SetAutoHeight(bool value) { ChangePreview(FAutoHeight, value); }
  // A column of another view counts as none.
  TcxGridColumn* GetColumn() const { return FColumn; }
  void SetColumn(TcxGridColumn* value);
  int GetLeftIndent() const { return FLeftIndent; }
  void SetLeftIndent(int value) { ChangePreview(FLeftIndent, std::max(value, 0)); }
  int GetMaxLineCount() const { return FMaxLineCount; }
  void SetMaxLineCount(int value) { ChangePreview(FMaxLineCount, std::max(value, 0)); }
  TcxGridPreviewPlace GetPlace() const { return FPlace; }
  void SetPlace(TcxGridPreviewPlace value) { ChangePreview(FPlace, value); }
  int GetRightIndent() const { return FRightIndent; }
  void SetRightIndent(int value) { ChangePreview(FRightIndent, std::max(value, 0)); }
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value) { ChangeValue(FVisible, value, gcsSize); }

  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);
  // Resizes while the preview shows, and only repaints while it does not.
  template <class T>
  void ChangePreview(T& field, const T& value) {
    ChangeValue(field, value, FVisible ? gcsSize : gcsProperty);
  }

  bool FAutoHeight = true;
  // Cleared when the column is freed.
  Link<TcxGridColumn> FColumn;
  int FLeftIndent = kDefaultLeftIndent;
  int FMaxLineCount = kDefaultMaxLineCount;
  TcxGridPreviewPlace FPlace = ppBottom;
  int FRightIndent = kDefaultRightIndent;
  bool FVisible = false;
};

}  // namespace trovana::ui
