#pragma once

#include <vector>

#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/core/win32.h"

namespace trovana {

class TNativeControl;

// The messages by which one kind of list window is worked.
struct TListMessages {
  UINT GetCount, GetText, GetTextLength, GetData, SetData, Add, Insert, Delete, Clear, GetIndex,
      SetIndex;
};

// The lines of a list box or combo box, and which of them is current. They are the window's while
// there is one, and are kept here in between.
class TWindowItems : public TStrings {
  TROVANA_CLASS(TWindowItems, TStrings)

 public:
  void Create(TNativeControl* control, const TListMessages* messages);

  // The control calls these after it has made its window and before it destroys it.
  void MoveIntoWindow();
  void TakeFromWindow();

  // An index that is no line selects none.
  virtual int GetItemIndex() const;
  virtual void SetItemIndex(int index);
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool value);

  // TStrings
  int GetCount() const override;
  std::wstring Get(int index) const override;
  void Put(int index, std::wstring_view text) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  int Add(std::wstring_view text) override;
  void Insert(int index, std::wstring_view text) override;
  void Delete(int index) override;
  void Clear() override;

 protected:
  struct TLine {
    std::wstring Text;
    TObject* Object = nullptr;
    bool Current = false;
    bool Selected = false;
  };

  bool IsInWindow() const;
  int Ask(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
  virtual TLine ReadLine(int index) const;
  virtual void FillWindow(const std::vector<TLine>& lines);
  virtual void RestoreSelection(int index, const TLine& line);

  // TStrings
  void SetUpdateState(bool updating) override;

  std::vector<TLine> FLines;

 private:
  void InsertLine(int index, const TLine& line);

  TNativeControl* FControl = nullptr;
  const TListMessages* FMessages = nullptr;
  bool FInWindow = false;
  bool FSorted = false;
  bool FRedrawHeld = false;
};

}  // namespace trovana
