#include "gallery/catalog.h"

#include <algorithm>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/text/text.h"

namespace trovana::gallery {
namespace {

constinit Catalog catalog;

}  // namespace

const Page& Catalog::FindPage(std::wstring_view title) const {
  for (const Page& page : Pages) {
    if (Slug(page.Title) == Slug(title)) return page;
  }
  throw Exception(L"There is no page " + std::wstring(title));
}

const Catalog& GetCatalog() { return catalog; }

Registration::Registration(Page page) {
  const auto place = std::ranges::upper_bound(catalog.Pages, page.Order, {}, &Page::Order);
  catalog.Pages.insert(place, std::move(page));
}

Registration::Registration(std::vector<Look> looks) {
  std::ranges::move(looks, std::back_inserter(catalog.Looks));
}

Registration::Registration(Skin skin) { catalog.Skins.push_back(std::move(skin)); }

Registration::Registration(PageHost host) { catalog.Hosts.push_back(std::move(host)); }

std::wstring Slug(std::wstring_view name) {
  std::wstring slug = LowerCase(name);
  std::ranges::replace(slug, L' ', L'-');
  return slug;
}

}  // namespace trovana::gallery
