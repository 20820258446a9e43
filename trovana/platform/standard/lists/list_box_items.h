#pragma once

#include "trovana/platform/standard/lists/window_items.h"

namespace trovana {

class TCustomListBox;

// The lines of a list box, of which several may be selected; a virtual one asks its events for
// them.
class TListBoxItems : public TWindowItems {
  TROVANA_CLASS(TListBoxItems, TWindowItems)

 public:
  void Create(TCustomListBox* listBox);

  bool GetSelected(int index) const;
  void SetSelected(int index, bool value);
  void SetVirtualCount(int count);

  // TWindowItems
  int GetItemIndex() const override;
  void SetItemIndex(int index) override;

  // TStrings. The lines of a virtual list cannot be changed: that raises EListError.
  std::wstring Get(int index) const override;
  void Put(int index, std::wstring_view text) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  int Add(std::wstring_view text) override;
  void Insert(int index, std::wstring_view text) override;
  void Delete(int index) override;
  int IndexOf(std::wstring_view text) const override;
  void DefineProperties(TFiler& filer) override;

 protected:
  TLine ReadLine(int index) const override;
  void FillWindow(const std::vector<TLine>& lines) override;
  void RestoreSelection(int index, const TLine& line) override;

 private:
  bool IsMultiSelectWindow() const;
  void CheckNotVirtual() const;

  TCustomListBox* FListBox = nullptr;
};

}  // namespace trovana
