#include "trovana/platform/core/text/string_list.h"

#include <algorithm>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

constexpr wchar_t kNameEnd = L'=';

template <typename Predicate>
int FirstIndex(int count, Predicate matches) {
  for (int index = 0; index < count; ++index) {
    if (matches(index)) return index;
  }
  return -1;
}

}  // namespace

TROVANA_DEFINE_CLASS(TStrings)

void TStrings::Put(int index, std::wstring_view text) {
  TObject* object = GetObject(index);
  UpdateLock lock(*this);
  Delete(index);
  InsertObject(index, text, object);
}

TObject* TStrings::GetObject(int index) const {
  CheckIndex(index);
  return nullptr;
}

void TStrings::PutObject(int index, TObject*) { CheckIndex(index); }

void TStrings::Move(int from, int to) {
  if (from == to) return;
  CheckIndex(to);
  const std::wstring text = Get(from);
  TObject* object = GetObject(from);
  UpdateLock lock(*this);
  PutObject(from, nullptr);  // A list that frees the objects of deleted lines must spare this one.
  Delete(from);
  InsertObject(to, text, object);
}

void TStrings::Exchange(int first, int second) {
  const std::wstring firstText = Get(first);
  TObject* firstObject = GetObject(first);
  const std::wstring secondText = Get(second);
  TObject* secondObject = GetObject(second);
  UpdateLock lock(*this);
  Put(first, secondText);
  PutObject(first, secondObject);
  Put(second, firstText);
  PutObject(second, firstObject);
}

int TStrings::Add(std::wstring_view text) {
  const int index = GetCount();
  Insert(index, text);
  return index;
}

int TStrings::AddObject(std::wstring_view text, TObject* object) {
  const int index = Add(text);
  if (object) PutObject(index, object);
  return index;
}

void TStrings::InsertObject(int index, std::wstring_view text, TObject* object) {
  Insert(index, text);
  if (object) PutObject(index, object);
}

void TStrings::AddStrings(const TStrings& strings) {
  UpdateLock lock(*this);
  const int count = strings.GetCount();
  for (int index = 0; index < count; ++index) {
    AddObject(strings.Get(index), strings.GetObject(index));
  }
}

int TStrings::IndexOf(std::wstring_view text) const {
  return FirstIndex(GetCount(), [&](int index) { return CompareStrings(Get(index), text) == 0; });
}

int TStrings::IndexOfObject(const TObject* object) const {
  return FirstIndex(GetCount(), [&](int index) { return GetObject(index) == object; });
}

int TStrings::IndexOfName(std::wstring_view name) const {
  return FirstIndex(GetCount(), [&](int index) {
    const std::wstring line = Get(index);
    const size_t end = line.find(kNameEnd);
    return end != line.npos && CompareStrings(line.substr(0, end), name) == 0;
  });
}

std::wstring TStrings::GetName(int index) const {
  const std::wstring line = Get(index);
  const size_t end = line.find(kNameEnd);
  return end == line.npos ? L"" : line.substr(0, end);
}

std::wstring TStrings::GetValueFromIndex(int index) const {
  const std::wstring line = Get(index);
  const size_t end = line.find(kNameEnd);
  return end == line.npos ? L"" : line.substr(end + 1);
}

std::wstring TStrings::GetValue(std::wstring_view name) const {
  const int index = IndexOfName(name);
  return index < 0 ? L"" : GetValueFromIndex(index);
}

void TStrings::SetValue(std::wstring_view name, std::wstring_view value) {
  const int index = IndexOfName(name);
  const std::wstring line = Format(L"%s=%s", name, value);
  if (value.empty()) {
    if (index >= 0) Delete(index);
  } else if (index < 0) {
    Add(line);
  } else {
    Put(index, line);
  }
}

std::wstring TStrings::GetText() const {
  return GetCount() == 0 ? L"" : Join(GetLines(), kLineBreak) + kLineBreak;
}

void TStrings::SetText(std::wstring_view text) { SetLines(SplitLines(text)); }

std::vector<std::wstring> TStrings::GetLines() const {
  std::vector<std::wstring> lines(GetCount());
  for (int index = 0; index < CountOf(lines); ++index) lines[index] = Get(index);
  return lines;
}

void TStrings::SetLines(const std::vector<std::wstring>& lines) {
  UpdateLock lock(*this);
  Clear();
  for (const std::wstring& line : lines) Add(line);
}

void TStrings::LoadFromStream(TStream& stream) { SetText(DecodeText(AsChars(stream.ReadRest()))); }

void TStrings::LoadFromFile(const std::wstring& fileName) {
  TFileStream file(fileName, fmOpenRead);
  LoadFromStream(file);
}

void TStrings::SaveToStream(TStream& stream) const {
  const std::wstring text = GetText();
  const std::string ansi = WideToAnsi(text);
  stream.WriteChars(DecodeText(ansi) == text ? ansi : std::string(kUtf8Mark) + WideToUtf8(text));
}

void TStrings::SaveToFile(const std::wstring& fileName) const {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
}

void TStrings::BeginUpdate() {
  if (FUpdateCount == 0) SetUpdateState(true);
  ++FUpdateCount;
}

void TStrings::EndUpdate() {
  if (--FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::Assign(const TPersistent* source) {
  const auto* strings = dynamic_cast<const TStrings*>(source);
  if (!strings) return Inherited::Assign(source);
  if (strings == this) return;
  UpdateLock lock(*this);
  Clear();
  AddStrings(*strings);
}

void TStrings::DefineProperties(TFiler& filer) {
  const auto* ancestor = dynamic_cast<const TStrings*>(filer.GetAncestor());
  filer.DefineProperty(
      L"Strings", [this](TReader& reader) { SetLines(reader.ReadStrings()); },
      [this](TWriter& writer) { writer.WriteStrings(GetLines()); },
      ancestor ? !Equals(*ancestor) : GetCount() > 0);
}

void TStrings::SetUpdateState(bool) {}

int TStrings::CompareStrings(std::wstring_view a, std::wstring_view b) const {
  return LocaleCompareText(a, b);
}

TROVANA_DEFINE_CLASS(TStringList)

void TStringList::SetSorted(bool value) {
  if (value) Sort();
  FSorted = value;
}

void TStringList::SetCaseSensitive(bool value) {
  FCaseSensitive = value;
  if (FSorted) Sort();
}

void TStringList::Sort() {
  const auto before = [this](const Item& a, const Item& b) {
    return CompareStrings(a.Text, b.Text) < 0;
  };
  if (std::ranges::is_sorted(FItems, before)) return;
  Changing();
  std::ranges::stable_sort(FItems, before);
  Changed();
}

bool TStringList::Find(std::wstring_view text, int& index) const {
  const auto place = std::ranges::partition_point(
      FItems, [&](const Item& item) { return CompareStrings(item.Text, text) < 0; });
  index = static_cast<int>(place - FItems.begin());
  return place != FItems.end() && CompareStrings(place->Text, text) == 0;
}

std::wstring TStringList::Get(int index) const { return ItemAt(FItems, index).Text; }

std::wstring_view TStringList::GetView(int index) const { return ItemAt(FItems, index).Text; }

void TStringList::Put(int index, std::wstring_view text) {
  CheckUnsorted();
  CheckIndex(index);
  Changing();
  ItemAt(FItems, index).Text = text;
  Changed();
}

TObject* TStringList::GetObject(int index) const { return ItemAt(FItems, index).Object; }

void TStringList::PutObject(int index, TObject* object) {
  CheckIndex(index);
  Changing();
  ItemAt(FItems, index).Object = object;
  Changed();
}

int TStringList::Add(std::wstring_view text) {
  int index = GetCount();
  if (FSorted && Find(text, index)) {
    if (FDuplicates == dupIgnore) return index;
    if (FDuplicates == dupError) throw EListError(Format(L"The list already holds '%s'", text));
  }
  InsertText(index, text);
  return index;
}

void TStringList::Insert(int index, std::wstring_view text) {
  CheckUnsorted();
  trovana::CheckIndex(index, GetCount() + 1);
  InsertText(index, text);
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  Changing();
  TakeItem(FItems, index);
  Changed();
}

void TStringList::Clear() {
  if (FItems.empty()) return;
  Changing();
  FItems.clear();
  Changed();
}

void TStringList::Move(int from, int to) {
  CheckUnsorted();
  Inherited::Move(from, to);
}

void TStringList::Exchange(int first, int second) {
  CheckUnsorted();
  CheckIndex(first);
  CheckIndex(second);
  Changing();
  std::swap(ItemAt(FItems, first), ItemAt(FItems, second));
  Changed();
}

int TStringList::IndexOf(std::wstring_view text) const {
  int index = 0;
  if (FSorted) return Find(text, index) ? index : -1;
  // Compares the texts where they lie, with no copy of each.
  return FirstIndex(GetCount(), [&](int at) { return CompareStrings(FItems[at].Text, text) == 0; });
}

void TStringList::Changing() {
  if (!IsUpdating()) OnChanging(this);
}

void TStringList::Changed() {
  if (!IsUpdating()) OnChange(this);
}

void TStringList::SetUpdateState(bool updating) { updating ? Changing() : Changed(); }

int TStringList::CompareStrings(std::wstring_view a, std::wstring_view b) const {
  return FCaseSensitive ? LocaleCompareStr(a, b) : LocaleCompareText(a, b);
}

void TStringList::CheckUnsorted() const {
  if (FSorted) throw EListError(L"A sorted list places its texts itself");
}

void TStringList::InsertText(int index, std::wstring_view text) {
  Changing();
  InsertItem(FItems, index, Item{std::wstring(text)});
  Changed();
}

}  // namespace trovana
