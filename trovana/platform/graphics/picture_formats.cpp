// The registry of picture formats.
#include <algorithm>
#include <ranges>
#include <vector>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/picture.h"

namespace trovana {
namespace {

struct FileFormat {
  std::wstring Extension;
  std::wstring Description;
  TGraphicClass Class;
};

// The latest registration comes first.
std::vector<FileFormat>& Formats() {
  static std::vector<FileFormat> formats;
  return formats;
}

template <class Test>
TGraphicClass FindClass(Test test) {
  const auto found = std::ranges::find_if(Formats(), test);
  return found == Formats().end() ? nullptr : found->Class;
}

std::wstring FilterEntry(std::wstring_view description, std::wstring_view masks) {
  return Format(L"%s (%s)|%s", description, masks, masks);
}

}  // namespace

void TPicture::RegisterFileFormat(std::wstring_view extension, std::wstring_view description,
                                  TGraphicClass graphicClass) {
  Formats().insert(Formats().begin(),
                   {std::wstring(extension), std::wstring(description), graphicClass});
}

void TPicture::UnregisterGraphicClass(TGraphicClass graphicClass) {
  std::erase_if(Formats(), [&](const FileFormat& format) { return format.Class == graphicClass; });
  Formats().shrink_to_fit();
}

TGraphicClass TPicture::FindClassByExtension(std::wstring_view extension) {
  return FindClass([&](const FileFormat& format) { return SameText(format.Extension, extension); });
}

TGraphicClass TPicture::FindClassByName(std::wstring_view className) {
  return FindClass(
      [&](const FileFormat& format) { return SameText(format.Class.Name(), className); });
}

std::wstring GraphicFilter(TGraphicClass graphicClass) {
  std::vector<std::wstring> masks;
  std::vector<std::wstring> entries;
  for (const FileFormat& format : Formats()) {
    const std::wstring mask = L"*." + format.Extension;
    if (!format.Class.InheritsFrom(graphicClass) || std::ranges::count(masks, mask) > 0) continue;
    masks.push_back(mask);
    entries.push_back(FilterEntry(format.Description, mask));
  }
  if (entries.size() > 1) entries.insert(entries.begin(), FilterEntry(L"All", Join(masks, L";")));
  return Join(entries, L"|");
}

std::wstring GraphicExtension(TGraphicClass graphicClass) {
  const auto found = std::ranges::find_if(
      Formats(), [&](const FileFormat& format) { return format.Class == graphicClass; });
  return found == Formats().end() ? std::wstring() : found->Extension;
}

}  // namespace trovana
