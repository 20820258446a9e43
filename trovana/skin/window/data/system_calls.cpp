#include "trovana/skin/window/data/system_calls.h"

#include "trovana/platform/controls/win_control.h"

namespace trovana::winskin {
namespace {

using GetScrollBarInfoCall = BOOL(WINAPI*)(HWND, LONG, SCROLLBARINFO*);
using TrackMouseEventCall = BOOL(WINAPI*)(TRACKMOUSEEVENT*);

struct OptionalCalls {
  HMODULE Library = nullptr;
  GetScrollBarInfoCall GetScrollBarInfo = nullptr;
  TrackMouseEventCall TrackMouseEvent = nullptr;
};

OptionalCalls gCalls;

template <class Call>
Call Lookup(const char* name) {
  return reinterpret_cast<Call>(reinterpret_cast<void*>(::GetProcAddress(gCalls.Library, name)));
}

}  // namespace

TWinControl* FindControlObject(HWND handle) { return FindControl(handle); }

int DrawTextWide(HDC dc, std::wstring_view text, TRect& rect, UINT format) {
  return ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), rect.Native(), format);
}

bool GetScrollBarInfoSafe(HWND handle, LONG objectId, SCROLLBARINFO& info) {
  return gCalls.GetScrollBarInfo && gCalls.GetScrollBarInfo(handle, objectId, &info);
}

void TrackMouseLeave(HWND handle) {
  if (!gCalls.TrackMouseEvent) return;
  TRACKMOUSEEVENT request{.cbSize = sizeof request, .dwFlags = TME_LEAVE, .hwndTrack = handle};
  gCalls.TrackMouseEvent(&request);
}

void BindSystemCalls() {
  if (gCalls.Library) return;
  gCalls.Library = ::LoadLibraryW(L"user32.dll");
  if (!gCalls.Library) return;
  gCalls.GetScrollBarInfo = Lookup<GetScrollBarInfoCall>("GetScrollBarInfo");
  gCalls.TrackMouseEvent = Lookup<TrackMouseEventCall>("TrackMouseEvent");
}

void ReleaseSystemCalls() {
  if (gCalls.Library) ::FreeLibrary(gCalls.Library);
  gCalls = {};
}

}  // namespace trovana::winskin
