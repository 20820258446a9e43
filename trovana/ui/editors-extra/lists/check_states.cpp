#include "trovana/ui/editors-extra/lists/check_states.h"

#include <climits>
#include <cstdint>
#include <optional>

#include "trovana/platform/core/text/text.h"

namespace trovana::ui {
namespace {

constexpr wchar_t kSectionSeparator = L';';
constexpr wchar_t kIndexSeparator = L',';
constexpr wchar_t kLengthSeparator = L':';

bool IsDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

// The captions of the items in one state, each after its length.
std::wstring CaptionRun(const TcxCheckStates& states, TcxCheckBoxState state,
                        const IcxCheckItems& items) {
  std::wstring run;
  for (int index = 0; index < std::ssize(states); ++index) {
    if (states[index] != state) continue;
    const std::wstring caption = items.GetCheckItemCaption(index);
    run += IntToStr(static_cast<int>(caption.size())) + kLengthSeparator + caption;
  }
  return run;
}

std::wstring IndexRun(const TcxCheckStates& states, TcxCheckBoxState state) {
  std::wstring run;
  for (int index = 0; index < std::ssize(states); ++index) {
    if (states[index] != state) continue;
    if (!run.empty()) run += kIndexSeparator;
    run += IntToStr(index);
  }
  return run;
}

// Reads the decimal number at `pos`; nothing when there is no digit or it is too large.
std::optional<int> ReadNumber(std::wstring_view text, size_t& pos) {
  if (pos >= text.size() || !IsDigit(text[pos])) return std::nullopt;
  int64_t number = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    number = number * 10 + (text[pos++] - L'0');
    if (number > INT_MAX) return std::nullopt;
  }
  return static_cast<int>(number);
}

bool DecodeCaptions(std::wstring_view text, const IcxCheckItems& items, TcxCheckStates& states) {
  struct Entry {
    std::wstring Caption;
    TcxCheckBoxState State;
  };
  std::vector<Entry> entries;
  TcxCheckBoxState state = cbsGrayed;
  bool separatorSeen = false;
  for (size_t pos = 0; pos < text.size();) {
    if (text[pos] == kSectionSeparator && !separatorSeen) {
      separatorSeen = true;
      state = cbsChecked;
      ++pos;
      continue;
    }
    const std::optional<int> length = ReadNumber(text, pos);
    if (!length || pos >= text.size() || text[pos] != kLengthSeparator) return false;
    ++pos;
    if (static_cast<size_t>(*length) > text.size() - pos) return false;
    entries.push_back({std::wstring(text.substr(pos, *length)), state});
    pos += *length;
  }
  for (int index = 0; index < std::ssize(states); ++index) {
    const std::wstring caption = items.GetCheckItemCaption(index);
    const auto entry =
        std::ranges::find_if(entries, [&](const Entry& e) { return SameText(e.Caption, caption); });
    if (entry == entries.end()) continue;
    states[index] = entry->State;
    entries.erase(entry);
  }
  return entries.empty();
}

bool DecodeIndices(std::wstring_view text, TcxCheckStates& states) {
  TcxCheckBoxState state = cbsGrayed;
  bool separatorSeen = false;
  for (size_t pos = 0; pos < text.size();) {
    if (text[pos] == kSectionSeparator && !separatorSeen) {
      separatorSeen = true;
      state = cbsChecked;
      ++pos;
      continue;
    }
    const std::optional<int> index = ReadNumber(text, pos);
    if (!index || *index >= std::ssize(states)) return false;
    states[*index] = state;
    if (pos < text.size() && text[pos] == kIndexSeparator) {
      if (++pos >= text.size()) return false;
    } else if (pos < text.size() && (text[pos] != kSectionSeparator || separatorSeen)) {
      return false;
    }
  }
  return true;
}

bool DecodeInteger(const Variant& value, TcxCheckStates& states) {
  int64_t number = 0;
  if (value.IsString()) {
    if (!TryStrToInt64(value.ToString(), number)) return false;
  } else if (value.IsNumeric() || value.IsDate()) {
    number = value.ToInt64();
  } else if (!value.IsNull()) {
    return false;
  }
  auto bits = static_cast<uint64_t>(number);
  for (TcxCheckBoxState& state : states) {
    state = bits & 1 ? cbsChecked : cbsUnchecked;
    bits >>= 1;
  }
  return true;
}

bool DecodeStatesString(std::wstring_view text, TcxCheckStates& states) {
  const size_t count = std::min(text.size(), states.size());
  for (size_t index = 0; index < count; ++index) {
    if (text[index] < L'0' || text[index] > L'2') return false;
    states[index] = static_cast<TcxCheckBoxState>(text[index] - L'0');
  }
  return true;
}

}  // namespace

Variant CheckStatesToValue(const TcxCheckStates& states, TcxCheckStatesValueFormat format,
                           const IcxCheckItems& items) {
  switch (format) {
    case cvfCaptions:
    case cvfIndices: {
      const bool captions = format == cvfCaptions;
      std::wstring value =
          captions ? CaptionRun(states, cbsGrayed, items) : IndexRun(states, cbsGrayed);
      const std::wstring checked =
          captions ? CaptionRun(states, cbsChecked, items) : IndexRun(states, cbsChecked);
      if (!checked.empty()) value += kSectionSeparator + checked;
      return value;
    }
    case cvfInteger: {
      uint64_t bits = 0;
      const int count = std::min<int>(std::ssize(states), kMaxIntegerCheckItems);
      for (int index = 0; index < count; ++index) {
        if (states[index] == cbsChecked) bits |= uint64_t{1} << index;
      }
      return static_cast<int64_t>(bits);
    }
    case cvfStatesString: {
      std::wstring value;
      for (const TcxCheckBoxState state : states) value += static_cast<wchar_t>(L'0' + Ord(state));
      return value;
    }
  }
  return {};
}

bool CheckStatesFromValue(const Variant& value, TcxCheckStatesValueFormat format,
                          const IcxCheckItems& items, TcxCheckStates& states) {
  states.assign(items.GetCheckItemCount(), cbsUnchecked);
  bool read = false;
  if (format == cvfInteger) {
    read = DecodeInteger(value, states);
  } else if (value.IsNull() || value.IsString()) {
    const std::wstring text = value.IsNull() ? std::wstring() : value.ToString();
    switch (format) {
      case cvfCaptions:
        read = DecodeCaptions(text, items, states);
        break;
      case cvfIndices:
        read = DecodeIndices(text, states);
        break;
      case cvfStatesString:
        read = DecodeStatesString(text, states);
        break;
      case cvfInteger:
        break;
    }
  }
  if (!read) states.assign(items.GetCheckItemCount(), cbsUnchecked);
  return read;
}

}  // namespace trovana::ui
