#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/persistent.h"

namespace trovana {

class TStream;

// A list of texts, each with an object that it borrows. Descendants say where they are kept.
// An index out of range raises EListError.
class TStrings : public TPersistent {
  TROVANA_CLASS(TStrings, TPersistent)

 public:
  virtual int GetCount() const = 0;
  virtual std::wstring Get(int index) const = 0;
  virtual void Put(int index, std::wstring_view text);
  virtual TObject* GetObject(int index) const;
  virtual void PutObject(int index, TObject* object);
  virtual void Insert(int index, std::wstring_view text) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual void Move(int from, int to);
  virtual void Exchange(int first, int second);

  // Answers the index of the new text.
  virtual int Add(std::wstring_view text);
  int AddObject(std::wstring_view text, TObject* object);
  void InsertObject(int index, std::wstring_view text, TObject* object);
  void AddStrings(const TStrings& strings);

  // These answer -1 when there is no match. Texts match without regard to case.
  virtual int IndexOf(std::wstring_view text) const;
  int IndexOfObject(const TObject* object) const;
  int IndexOfName(std::wstring_view name) const;

  // For lines of the form "name=value". Setting an empty value removes the line.
  std::wstring GetName(int index) const;
  std::wstring GetValueFromIndex(int index) const;
  std::wstring GetValue(std::wstring_view name) const;
  void SetValue(std::wstring_view name, std::wstring_view value);

  // All lines, each followed by a line break.
  virtual std::wstring GetText() const;
  virtual void SetText(std::wstring_view text);

  std::vector<std::wstring> GetLines() const;
  void SetLines(const std::vector<std::wstring>& lines);
  bool Equals(const TStrings& other) const { return GetLines() == other.GetLines(); }

  // Loading follows a byte-order mark and otherwise reads the system's code page. Saving uses that
  // code page when it holds every character, and else UTF-8 with its mark.
  void LoadFromStream(TStream& stream);
  void LoadFromFile(const std::wstring& fileName);
  void SaveToStream(TStream& stream) const;
  void SaveToFile(const std::wstring& fileName) const;

  void BeginUpdate();
  void EndUpdate();

  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  bool IsUpdating() const { return FUpdateCount > 0; }
  void CheckIndex(int index) const { trovana::CheckIndex(index, GetCount()); }

  // Told of the outermost BeginUpdate and EndUpdate.
  virtual void SetUpdateState(bool updating);
  virtual int CompareStrings(std::wstring_view a, std::wstring_view b) const;

 private:
  int FUpdateCount = 0;
};

// What a sorted list does with a text that it already holds.
TROVANA_ENUM(TDuplicates, dupIgnore, dupAccept, dupError);

// Texts kept in memory, optionally in order.
class TStringList : public TStrings {
  TROVANA_CLASS(TStringList, TStrings)

 public:
  // A sorted list places texts itself: whatever would place one raises EListError.
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool value);
  TDuplicates GetDuplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates value) { FDuplicates = value; }
  bool GetCaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool value);

  // Equal texts keep their order.
  void Sort();

  // Searches a sorted list; the index is that of the first match, or where the text belongs.
  bool Find(std::wstring_view text, int& index) const;

  int GetCount() const override { return static_cast<int>(FItems.size()); }
  std::wstring Get(int index) const override;
  // The text where it lies, for reading many without copying them; the view lasts until the list
  // changes.
  std::wstring_view GetView(int index) const;
  void Put(int index, std::wstring_view text) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;
  int Add(std::wstring_view text) override;
  void Insert(int index, std::wstring_view text) override;
  void Delete(int index) override;
  void Clear() override;
  void Move(int from, int to) override;
  void Exchange(int first, int second) override;
  int IndexOf(std::wstring_view text) const override;

  TNotifyEvent OnChanging;
  TNotifyEvent OnChange;

 protected:
  virtual void Changing();
  virtual void Changed();

  void SetUpdateState(bool updating) override;
  int CompareStrings(std::wstring_view a, std::wstring_view b) const override;

 private:
  struct Item {
    std::wstring Text;
    TObject* Object = nullptr;
  };

  void CheckUnsorted() const;
  void InsertText(int index, std::wstring_view text);

  std::vector<Item> FItems;
  TDuplicates FDuplicates = dupIgnore;
  bool FSorted = false;
  bool FCaseSensitive = false;
};

}  // namespace trovana
