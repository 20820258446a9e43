#include "gallery/shell/view.h"

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/lists.h"

namespace trovana::gallery {
namespace {

template <class Item, class Matches>
int IndexOf(const std::vector<Item>& items, std::wstring_view name, Matches matches) {
  for (int index = 0; index < CountOf(items); ++index) {
    if (matches(items[index], Slug(name))) return index;
  }
  throw Exception(L"The gallery has nothing called " + std::wstring(name));
}

std::wstring FullName(const Skin& skin) { return Slug(skin.Engine + L" " + skin.Name); }

// The views that add one scene to the given one.
std::vector<View> WithScenes(const View& view) {
  std::vector<View> views;
  const auto add = [&](const std::vector<Scene>& scenes) {
    for (const Scene& scene : scenes) views.emplace_back(view).OpenScene = &scene;
  };
  add(GetCatalog().Pages[view.PageIndex].Scenes);
  if (view.AppliedSkin) add(view.AppliedSkin->Scenes);
  return views;
}

}  // namespace

View View::Find(std::wstring_view page, std::wstring_view look, std::wstring_view skin,
                std::wstring_view scene) {
  const Catalog& catalog = GetCatalog();
  View view;
  if (!page.empty()) {
    view.PageIndex = IndexOf(catalog.Pages, page, [](const Page& item, const std::wstring& slug) {
      return Slug(item.Title) == slug;
    });
  }
  if (!look.empty()) {
    view.LookIndex = IndexOf(catalog.Looks, look, [](const Look& item, const std::wstring& slug) {
      return Slug(item.Name) == slug;
    });
  }
  if (!skin.empty()) {
    const int index = IndexOf(catalog.Skins, skin, [](const Skin& item, const std::wstring& slug) {
      return FullName(item) == slug || Slug(item.Engine) == slug;
    });
    view.AppliedSkin = &catalog.Skins[index];
  }
  if (scene.empty()) return view;
  const std::vector<View> views = WithScenes(view);
  return views[IndexOf(views, scene, [](const View& item, const std::wstring& slug) {
    return Slug(item.OpenScene->Name) == slug;
  })];
}

std::vector<View> View::All() {
  const Catalog& catalog = GetCatalog();
  std::vector<View> views;
  const auto addWithScenes = [&](const View& view) {
    views.push_back(view);
    std::ranges::copy(WithScenes(view), std::back_inserter(views));
  };
  for (int index = 0; index < CountOf(catalog.Pages); ++index) {
    const Page& page = catalog.Pages[index];
    addWithScenes({.PageIndex = index});
    for (int look = 1; page.FollowsLook && look < CountOf(catalog.Looks); ++look) {
      views.push_back({.PageIndex = index, .LookIndex = look});
    }
    if (!page.ShowsSkins) continue;
    for (const Skin& skin : catalog.Skins)
      addWithScenes({.PageIndex = index, .AppliedSkin = &skin});
  }
  return views;
}

std::wstring View::Describe() const {
  const Catalog& catalog = GetCatalog();
  return Slug(catalog.Pages[PageIndex].Title + L"," +
              (LookIndex > 0 ? catalog.Looks[LookIndex].Name : L"") + L"," +
              (AppliedSkin ? FullName(*AppliedSkin) : L"") + L"," +
              (OpenScene ? OpenScene->Name : L""));
}

}  // namespace trovana::gallery
