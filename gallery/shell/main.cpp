// gallery [--page=NAME] [--look=NAME] [--skin=NAME] [--scene=NAME] [--screenshot=FILE]
// gallery --list    prints "page,look,skin,scene" for every screenshot there is to take
#include <cstdio>
#include <cstdlib>
#include <span>

#include "gallery/shell/main_form.h"
#include "gallery/shell/screenshot.h"
#include "gallery/shell/view.h"
#include "tests/support/runner/backtrace.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/controls/windows/timer.h"
#include "trovana/platform/core/startup.h"

namespace trovana {

void StartLibraries(Startup& startup);  // The build writes it for each program.

namespace gallery {
namespace {

// A timer ticks only when nothing is left to paint, so a few ticks let any window settle.
constexpr int kTickMilliseconds = 100;
constexpr int kTicksToSettle = 3;

// What follows "--name=" on the command line; empty for a bare "--name".
std::optional<std::wstring> Option(const std::wstring& name) {
  for (const std::wstring_view argument : std::span(__wargv, __argc)) {
    if (argument == L"--" + name) return std::wstring();
    const std::wstring prefix = L"--" + name + L"=";
    if (argument.starts_with(prefix)) return std::wstring(argument.substr(prefix.size()));
  }
  return std::nullopt;
}

[[noreturn]] void EndAtOnce(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

[[noreturn]] void Fail(const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
#ifdef TROVANA_CHECKED
  std::fprintf(stderr, "raised at\n%s",
               test::FormatBacktrace(test::ThrowWatch::LastThrow()).c_str());
#endif
  EndAtOnce(EXIT_FAILURE);
}

// Runs `step` once the windows have settled, from whichever message loop is running by then.
void WhenSettled(TComponent* owner, std::function<void()> step) {
  auto* timer = NewIn<TTimer>(owner);
  timer->SetInterval(kTickMilliseconds);
  timer->OnTimer = [timer, step, ticks = std::make_shared<int>()](TObject*) {
    if (++*ticks < kTicksToSettle) return;
    timer->SetEnabled(false);
    step();
  };
}

// Opens the scene, if there is one, and then takes the screenshot, if one is asked for.
void Present(TGalleryForm* form, const Scene* scene, const std::optional<std::wstring>& fileName) {
  const auto takeScreenshot = [=] {
    if (!fileName) return;
    SaveScreenshot(*fileName);
    if (scene) EndAtOnce(EXIT_SUCCESS);  // It may be in a loop that only the user could end.
    form->Close();
  };
  WhenSettled(form, [=] {
    if (!scene) return takeScreenshot();
    WhenSettled(form, takeScreenshot);
    scene->Open(form->GetCurrentPage());
  });
}

void Run() {
  if (Option(L"list")) {
    for (const View& view : View::All()) std::printf("%ls\n", view.Describe().c_str());
    return;
  }
  const auto name = [](const wchar_t* option) { return Option(option).value_or(std::wstring()); };
  const View view = View::Find(name(L"page"), name(L"look"), name(L"skin"), name(L"scene"));

  Startup startup;
  StartLibraries(startup);
  Application().SetTitle(L"Trovana gallery");
  const auto screenshot = Option(L"screenshot");
  if (screenshot) {
    Application().OnException = [](TObject*, const Exception& error) { Fail(error); };
    ::SetCursorPos(Screen().GetWidth() - 1, Screen().GetHeight() - 1);
  }

  // Freed here, while every library still runs.
  const auto form = New<TGalleryForm>(nullptr);
  Application().SetMainForm(form.get());
  form->FitToPage();
  form->ApplyLook(view.LookIndex);
  form->ShowPage(view.PageIndex);
  if (view.AppliedSkin) view.AppliedSkin->Apply(*form);
  form->FitToPage();
  Present(form.get(), view.OpenScene, screenshot);
  Application().Run();
}

}  // namespace
}  // namespace gallery
}  // namespace trovana

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) try {
#ifdef TROVANA_CHECKED
  trovana::test::ReportCrashes();
  const trovana::test::ThrowWatch throws;
#endif
  trovana::gallery::Run();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  trovana::gallery::Fail(error);
}
