#include "trovana/ui/foundation/themes/themes.h"

#include <array>
#include <iterator>

#include "trovana/platform/core/text/text.h"

namespace trovana::ui {
namespace {

// In the order of TdxThemedObjectType.
constexpr const wchar_t* kThemeClasses[] = {
    L"Button",   L"Clock", L"ComboBox", L"Edit",     L"ExplorerBar", L"Header",    L"ListBox",
    L"ListView", L"Menu",  L"Page",     L"Progress", L"Rebar",       L"ScrollBar", L"Spin",
    L"Status",   L"Tab",   L"Toolbar",  L"Tooltip",  L"TrackBar",    L"TreeView",  L"Window"};
static_assert(std::size(kThemeClasses) == kEnumCount<TdxThemedObjectType>);

// Nothing where the theme has not been asked for yet, null where it did not open.
std::array<std::optional<HTHEME>, std::size(kThemeClasses)> openThemes;

struct ThemeName {
  wchar_t File[MAX_PATH] = {};
  wchar_t Color[MAX_PATH] = {};
};

ThemeName CurrentThemeName() {
  ThemeName name;
  if (!::IsThemeActive()) return name;
  ::GetCurrentThemeName(name.File, MAX_PATH, name.Color, MAX_PATH, nullptr, 0);
  return name;
}

}  // namespace

HTHEME dxOpenThemeForObjectType(TdxThemedObjectType type) {
  const auto index = static_cast<size_t>(type);
  if (!openThemes[index]) {
    openThemes[index] = ::IsAppThemed() ? ::OpenThemeData(nullptr, kThemeClasses[index]) : nullptr;
  }
  return *openThemes[index];
}

bool dxThemeAvailableFor(TdxThemedObjectType type) {
  return dxOpenThemeForObjectType(type) != nullptr;
}

TdxThemedObjectTypes dxThemesAvailable() {
  TdxThemedObjectTypes types;
  for (TdxThemedObjectType type : TdxThemedObjectTypes::All()) {
    types.Put(type, dxThemeAvailableFor(type));
  }
  return types;
}

void dxCloseThemes() {
  for (std::optional<HTHEME>& theme : openThemes) {
    if (theme.value_or(nullptr)) ::CloseThemeData(*theme);
    theme.reset();
  }
}

bool dxIsStockXPTheme() { return LowerCase(CurrentThemeName().File).ends_with(L"\\luna.msstyles"); }

std::wstring dxGetThemeColorName() { return CurrentThemeName().Color; }

void dxDrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const TRect& rect,
                           const TRect* clip) {
  if (!theme || rect.IsEmpty()) return;
  ::DrawThemeBackground(theme, dc, part, state, rect.Native(), clip ? clip->Native() : nullptr);
}

void dxDrawThemeText(HTHEME theme, HDC dc, int part, int state, std::wstring_view text, UINT format,
                     const TRect& rect) {
  if (!theme || text.empty()) return;
  ::DrawThemeText(theme, dc, part, state, text.data(), static_cast<int>(text.size()), format, 0,
                  rect.Native());
}

TRect dxGetThemeBackgroundContentRect(HTHEME theme, HDC dc, int part, int state,
                                      const TRect& bounds) {
  TRect content;
  const bool known = theme && SUCCEEDED(::GetThemeBackgroundContentRect(
                                  theme, dc, part, state, bounds.Native(), content.Native()));
  return known ? content : bounds;
}

std::optional<TColor> dxGetThemeColor(HTHEME theme, int part, int state, int property) {
  COLORREF color = 0;
  if (!theme || FAILED(::GetThemeColor(theme, part, state, property, &color))) return std::nullopt;
  return ToColor(color);
}

std::optional<TSize> dxGetThemePartSize(HTHEME theme, HDC dc, int part, int state, THEMESIZE kind) {
  SIZE size{};
  if (!theme || FAILED(::GetThemePartSize(theme, dc, part, state, nullptr, kind, &size))) {
    return std::nullopt;
  }
  return TSize{size.cx, size.cy};
}

bool dxIsThemeBackgroundPartiallyTransparent(HTHEME theme, int part, int state) {
  return theme && ::IsThemeBackgroundPartiallyTransparent(theme, part, state);
}

}  // namespace trovana::ui
