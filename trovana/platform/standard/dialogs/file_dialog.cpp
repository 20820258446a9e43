#include "trovana/platform/standard/dialogs/file_dialog.h"

#include <cderr.h>
#include <commdlg.h>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/picture.h"

namespace trovana {
namespace {

constexpr DWORD kMaxPathLength = 32768;

const wchar_t* NullIfEmpty(const std::wstring& text) {
  return text.empty() ? nullptr : text.c_str();
}

// The system wants each piece ended by a null character, and one more after the last.
std::wstring ToSystemFilter(std::wstring filter) {
  std::ranges::replace(filter, L'|', L'\0');
  return filter.empty() ? filter : filter + L'\0';
}

DWORD ToSystemFlags(TOpenOptions options) {
  static constexpr DWORD kFlags[] = {OFN_OVERWRITEPROMPT, OFN_HIDEREADONLY,  OFN_NOCHANGEDIR,
                                     OFN_PATHMUSTEXIST,   OFN_FILEMUSTEXIST, OFN_ENABLESIZING};
  DWORD flags = OFN_EXPLORER;
  for (const TOpenOption option : options) flags |= kFlags[Ord(option)];
  return flags;
}

// A dialog that has a hook keeps the older look, whatever the hook does.
UINT_PTR CALLBACK PassiveHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) { return 0; }

bool RunDialog(OPENFILENAMEW& request, bool forSaving) {
  const HWND focus = ::GetFocus();
  const auto show = forSaving ? ::GetSaveFileNameW : ::GetOpenFileNameW;
  const TaskWindowsLock lock(request.hwndOwner);
  bool chosen = show(&request);
  if (!chosen && ::CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
    request.lpstrFile[0] = L'\0';
    chosen = show(&request);
  }
  if (::IsWindow(focus)) ::SetFocus(focus);
  return chosen;
}

}  // namespace

TROVANA_DEFINE_CLASS(TOpenDialog)
TROVANA_DEFINE_CLASS(TSaveDialog)
TROVANA_DEFINE_CLASS(TOpenPictureDialog)
TROVANA_DEFINE_CLASS(TSavePictureDialog)

void TOpenDialog::Publish(PropertyTable<Self>& table) {
  table.Add("DefaultExt", &Self::GetDefaultExt, &Self::SetDefaultExt);
  table.Add("FileName", &Self::GetFileName, &Self::SetFileName);
  table.Add("Filter", &Self::GetFilter, &Self::SetFilter);
  table.Add("FilterIndex", &Self::GetFilterIndex, &Self::SetFilterIndex).Default(1);
  table.Add("InitialDir", &Self::GetInitialDir, &Self::SetInitialDir);
  table.Add("Options", &Self::GetOptions, &Self::SetOptions).Default(kDefaultOptions);
  table.Add("Title", &Self::GetTitle, &Self::SetTitle);
}

bool TOpenDialog::Execute() {
  const KeepAlive pin(this);
  const std::wstring filter = ToSystemFilter(FFilter);
  std::wstring path = FFileName.substr(0, kMaxPathLength - 1);
  path.resize(kMaxPathLength);
  const HWND active = ::GetActiveWindow();
  OPENFILENAMEW request{.lStructSize = sizeof request,
                        .hwndOwner = active ? active : Application().GetHandle(),
                        .lpstrFilter = NullIfEmpty(filter),
                        .nFilterIndex = static_cast<DWORD>(FFilterIndex),
                        .lpstrFile = path.data(),
                        .nMaxFile = kMaxPathLength,
                        .lpstrInitialDir = NullIfEmpty(FInitialDir),
                        .lpstrTitle = NullIfEmpty(FTitle),
                        .Flags = ToSystemFlags(FOptions),
                        .lpstrDefExt = NullIfEmpty(FDefaultExt)};
  if (!Application().UseLatestCommonDialogs) {
    request.Flags |= OFN_ENABLEHOOK;
    request.lpfnHook = PassiveHook;
  }
  if (!RunDialog(request, IsForSaving())) return false;
  FFileName = path.c_str();
  FFilterIndex = static_cast<int>(request.nFilterIndex);
  return true;
}

void TOpenPictureDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetFilter(GraphicFilter(ClassOf<TGraphic>()));
}

}  // namespace trovana
