#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the gallery can show. A file under gallery/pages/<library>/ adds to it by defining a
// constant:
//
//   const Registration kPage(Page{.Title = L"Tabs", .Order = 60, .Create = MakePage<TTabsPage>});

#include "trovana/platform/controls/win_control.h"

namespace trovana::gallery {

// A state of a page that gets a screenshot of its own, such as an open popup or dialog.
struct Scene {
  std::wstring Name;
  // Given the page's control. It may block in a modal loop; nothing needs to be closed again.
  std::function<void(TWinControl& page)> Open;
};

struct Page {
  std::wstring Title;
  // The pages are listed by rising order.
  int Order = 0;
  // Makes the page's control, owned by the form. The gallery gives it its parent and its size,
  // which is kPageSize until the user resizes the window. A main menu that the control owns is the
  // window's menu while the page is showing.
  std::function<TWinControl*(TComponent* form)> Create;
  // Whether it gets a screenshot in every look.
  bool FollowsLook = false;
  // Whether it and its scenes get screenshots in every skin.
  bool ShowsSkins = false;
  std::vector<Scene> Scenes;
};

// A look for the controls of all pages. The first is the one at the start.
struct Look {
  std::wstring Name;
  std::function<void()> Apply;
};

// A skin for the whole program. `make run SKIN=<engine>` starts with the engine's first skin.
struct Skin {
  std::wstring Engine;
  std::wstring Name;
  // Given the main form, before it is shown.
  std::function<void(TCustomForm& form)> Apply;
  // Scenes that only make sense when skinned; they are opened on each page that shows skins.
  std::vector<Scene> Scenes;
};

// What the pages hang in. Without one, each page lies on the gallery's window itself.
struct PageHost {
  // Makes the control that holds the pages, owned by the form.
  std::function<TWinControl*(TComponent* form)> Create;
  // Makes the place of one page in the host, owned by the form, and answers it.
  std::function<TWinControl*(TWinControl& host, TComponent* form)> AddPlace;
  // Brings a place that AddPlace made to the front.
  std::function<void(TWinControl& host, TWinControl& place)> Show;
};

struct Catalog {
  // Ignores case, and takes "-" for a space. Throws when there is no such page.
  const Page& FindPage(std::wstring_view title) const;

  std::vector<Page> Pages;
  std::vector<Look> Looks;
  std::vector<Skin> Skins;
  std::vector<PageHost> Hosts;
};

const Catalog& GetCatalog();

struct Registration {
  explicit Registration(Page page);
  explicit Registration(std::vector<Look> looks);
  explicit Registration(Skin skin);
  // The last one registered is used.
  explicit Registration(PageHost host);
};

inline constexpr TSize kPageSize{960, 660};

template <class Control>
TWinControl* MakePage(TComponent* form) {
  return NewIn<Control>(form);
}

// "More editors" gives "more-editors": the form of a name in commands and file names.
std::wstring Slug(std::wstring_view name);

}  // namespace trovana::gallery
