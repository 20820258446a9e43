#include <set>

#include "gallery/catalog.h"
#include "gallery/pages/platform/standard/documents_form.h"
#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/core/objects_being_created.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/display/image.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/platform/standard/text/memo.h"

namespace trovana::gallery {
namespace {

using namespace test;

class StandardPageTest : public WindowTest {
 protected:
  TWinControl& ShowPage() {
    Form().SetClientSize(kPageSize);
    TWinControl* page = GetCatalog().FindPage(L"Standard").Create(&Form());
    page->SetParent(&Form());
    Form().SetMenu(As<TMainMenu>(page->FindComponent(L"MenuBar")));
    return *page;
  }
};

// The page shows the long hint of what is under the mouse in its status bar, which a handler may
// have freed.
TEST_F(StandardPageTest, AHintWithoutTheStatusBarIsShownNowhere) {
  TWinControl& page = ShowPage();
  Pump();
  auto& button = *As<TControl>(page.FindComponent(L"BrowseButton"));
  ASSERT_TRUE(button.GetParent()->GetShowing());
  page.FindComponent(L"Status")->Free();
  MoveMouse(CenterOf(button));
  EXPECT_TRUE(WaitUntil([] { return Application().GetHint() == L"Choose a file"; }));
}

TEST_F(StandardPageTest, WorksByKeyboardAlone) {
  TWinControl* page = &ShowPage();
  const auto find = [&](const wchar_t* name) { return As<TControl>(page->FindComponent(name)); };

  std::set<std::wstring> visited;
  do {
    PressKey(VK_TAB);
  } while (visited.insert(Form().GetActiveControl()->GetName()).second);
  for (const wchar_t* name : {L"Categories", L"Sheets", L"OfficeBox", L"JoinedPicker", L"VolumeBar",
                              L"SignatureMemo", L"DeviceList", L"CancelButton"}) {
    EXPECT_TRUE(visited.contains(name)) << testing::PrintToString(name);
  }

  const TStatusPanel& status = *As<TStatusBar>(find(L"Status"))->GetPanels().GetItem(0);
  PressKey('N', ssAlt);
  Type(L"Kit\n");
  EXPECT_EQ(find(L"NameEdit")->GetText(), L"Kit");
  EXPECT_EQ(status.GetText(), L"The settings are accepted");
  PressKey('G', ssAlt);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(status.GetText(), L"Nothing was changed");

  const MenuAnswer menu([](HWND) { Type(L"c"); });
  const ModalFormAnswer question([](TCustomForm&) { Type(L"y"); });
  PressKey('F', ssAlt);
  EXPECT_TRUE(WaitUntil([&] { return find(L"SignatureMemo")->GetText().empty(); }));
}

TEST_F(StandardPageTest, OpensItsFileDialogsAndDocumentsByKeyboard) {
  TWinControl& page = ShowPage();
  const SystemDialogAnswer save([](HWND) { Type(L"notes\n"); });
  PressKey('S', ssCtrl);
  EXPECT_TRUE(As<TEdit>(page.FindComponent(L"FileEdit"))->GetText().ends_with(L"\\notes.txt"));

  const std::wstring picture = L"C:\\standard-page-picture.bmp";
  const auto sample = New<TBitmap>();
  sample->SetSize(7, 5);
  sample->SaveToFile(picture);
  const MenuAnswer choose([](HWND) { Type(L"i"); });
  const SystemDialogAnswer open([&](HWND) { Type(picture + L"\n"); });
  PressKey('F', ssAlt);
  const TPicture& shown = As<TImage>(page.FindComponent(L"NoticeImage"))->GetPicture();
  EXPECT_TRUE(WaitUntil([&] { return shown.GetWidth() == 7; }));
  ::DeleteFileW(picture.c_str());

  const auto documents = [&]() -> TDocumentsForm* {
    for (TComponent* component : page.GetComponents()) {
      if (auto* form = dynamic_cast<TDocumentsForm*>(component)) return form;
    }
    return nullptr;
  };
  PressKey('D', ssCtrl);
  TDocumentsForm* frame = documents();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetFormStyle(), fsMDIForm);
  EXPECT_EQ(frame->GetMDIChildCount(), 2);
  PressKey('N', ssCtrl);
  EXPECT_EQ(frame->GetMDIChildCount(), 3);
  Type(L"typed");

  // The Edit menu comes from the document and works on its memo.
  const MenuAnswer edit([](HWND) { Type(L"a"); });
  PressKey('E', ssAlt);
  TCustomForm* document = frame->GetActiveMDIChild();
  ASSERT_NE(document, nullptr);
  const auto* memo = As<TMemo>(document->GetActiveControl());
  EXPECT_TRUE(WaitUntil([&] { return memo->GetSelLength() == 5; }));
  EXPECT_EQ(memo->GetText(), L"typed");

  const MenuAnswer close([](HWND) { Type(L"c"); });
  PressKey('F', ssAlt);
  EXPECT_TRUE(WaitUntil([&] { return documents() == nullptr; }));
}

// What a handler of the documents frame frees while the page builds it: the frame, a document or
// a document's memo, each as one of their events is raised.
enum class BuildFree { FrameOnResize, DocumentOnResize, MemoOnChangeFreesDocument, MemoOnChange };

BuildFree buildFree = BuildFree::FrameOnResize;
int buildFrees = 0;

TObject* BuildFreeTarget(const EventBase& event, TObject* sender) {
  auto* form = dynamic_cast<TCustomForm*>(sender);
  auto* memo = dynamic_cast<TMemo*>(sender);
  const bool inDocument =
      memo && memo->GetOwner() && Is<TDocumentsForm>(memo->GetOwner()->GetOwner());
  switch (buildFree) {
    case BuildFree::FrameOnResize:
      return Is<TDocumentsForm>(form) && &event == &form->OnResize ? form : nullptr;
    case BuildFree::DocumentOnResize:
      return form && Is<TDocumentsForm>(form->GetOwner()) && &event == &form->OnResize ? form
                                                                                       : nullptr;
    case BuildFree::MemoOnChangeFreesDocument:
      return inDocument && &event == &memo->OnChange ? memo->GetOwner() : nullptr;
    case BuildFree::MemoOnChange:
      return inDocument && &event == &memo->OnChange ? memo : nullptr;
  }
  return nullptr;
}

TEST_F(StandardPageTest, OpeningDocumentsLeavesAloneWhatAHandlerFreedAsTheyWereBuilt) {
  for (const BuildFree frees : {BuildFree::FrameOnResize, BuildFree::DocumentOnResize,
                                BuildFree::MemoOnChangeFreesDocument, BuildFree::MemoOnChange}) {
    SCOPED_TRACE(testing::Message() << "answer " << static_cast<int>(frees));
    const ObjectPages objectPages;
    TWinControl& page = ShowPage();
    Pump();
    buildFree = frees;
    buildFrees = 0;
    // Only once each, and nothing whose Create is running, as no program holds it yet.
    SetEventProbe([](const EventBase& event, TObject* sender) {
      if (buildFrees > 0 || !ObjectsBeingCreated().empty()) return;
      if (TObject* target = BuildFreeTarget(event, sender)) {
        ++buildFrees;
        target->Free();
      }
    });
    const ScopeExit noProbe([] { SetEventProbe(nullptr); });
    PressKey('D', ssCtrl);
    Pump();
    SetEventProbe(nullptr);
    EXPECT_EQ(buildFrees, 1);
    // The page goes on, and opens the documents again.
    const auto documents = [&]() -> TDocumentsForm* {
      for (TComponent* component : page.GetComponents()) {
        if (auto* form = dynamic_cast<TDocumentsForm*>(component)) return form;
      }
      return nullptr;
    };
    if (TDocumentsForm* frame = documents()) frame->Free();
    PressKey('D', ssCtrl);
    ASSERT_NE(documents(), nullptr);
    EXPECT_EQ(documents()->GetMDIChildCount(), 2);
    FreeForm();
  }
}

TEST_F(StandardPageTest, QuickSettingsFloatWhenDraggedOutByTheirGripAndDockWhenDraggedBack) {
  TWinControl& page = ShowPage();
  const auto find = [&](const wchar_t* name) { return As<TControl>(page.FindComponent(name)); };
  auto& panel = *find(L"QuickPanel");
  auto& site = *As<TWinControl>(find(L"ToolDock"));
  auto& mute = *As<TCheckBox>(find(L"MuteBox"));
  const TControl& grip = *find(L"QuickGrip");
  const auto expectDocked = [&] {
    EXPECT_THAT(site.GetDockClients(), testing::ElementsAre(&panel));
    EXPECT_EQ(panel.GetParent(), &site);
    TRect inside = site.GetClientRect();
    site.AdjustClientRect(inside);
    EXPECT_EQ(panel.GetBoundsRect(), inside);
  };
  expectDocked();

  // A click on the panel's controls or on the grip alone moves nothing.
  Click(mute);
  EXPECT_TRUE(mute.GetChecked());
  EXPECT_FALSE(find(L"VolumeBar")->GetEnabled());
  Click(grip);
  expectDocked();

  const TSize size = panel.GetBoundsRect().Size();
  const TPoint elsewhere = At(page, {600, 300});
  Drag(CenterOf(grip), elsewhere);
  ASSERT_TRUE(panel.GetFloating());
  EXPECT_TRUE(site.GetDockClients().empty());
  const Link<TWinControl> window = panel.GetParent();
  EXPECT_TRUE(::IsWindowVisible(window->GetHandle()));
  EXPECT_EQ(::GetAncestor(window->GetHandle(), GA_ROOT), window->GetHandle());
  EXPECT_EQ(panel.GetBoundsRect().Size(), size);
  EXPECT_EQ(window->GetBoundsRect().TopLeft(), elsewhere);
  Click(mute);
  EXPECT_FALSE(mute.GetChecked());
  page.Hide();
  EXPECT_FALSE(::IsWindowVisible(window->GetHandle()));
  page.Show();
  EXPECT_TRUE(::IsWindowVisible(window->GetHandle()));

  Drag(CenterOf(grip), CenterOf(site));
  expectDocked();
  EXPECT_TRUE(WaitUntil([&] { return !window; }));
  Click(mute);
  EXPECT_TRUE(mute.GetChecked());

  // Freed while floating, the page takes the panel's window with it.
  Drag(CenterOf(grip), elsewhere);
  ASSERT_TRUE(panel.GetFloating());
  const Link<TWinControl> last = panel.GetParent();
  FreeForm();
  EXPECT_TRUE(WaitUntil([&] { return !last; }));
}

}  // namespace
}  // namespace trovana::gallery
