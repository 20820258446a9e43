#pragma once

#include "trovana/platform/controls/messages.h"
#include "trovana/platform/controls/windows/window_proc.h"
#include "trovana/platform/graphics/bitmap.h"

namespace trovana::winskin {

class TSkinData;

// The frame and background of one popup menu window of the system, drawn from the skin's
// MenuBackground picture. The items are drawn by the form skin, which copies their background out
// of the picture painted last.
class TWinSkinPopMenu {
 public:
  // The frame of the picture is this thick on every side.
  static constexpr int kFrameWidth = 3;

  TWinSkinPopMenu() = default;
  TWinSkinPopMenu(const TWinSkinPopMenu&) = delete;
  TWinSkinPopMenu& operator=(const TWinSkinPopMenu&) = delete;

  void Hook(HWND handle, TSkinData& skinData, HMENU menu);
  void Unhook();

  HWND GetHandle() const { return FHandle; }
  const TSkinData* GetSkinData() const { return FSkinData; }
  HMENU GetMenu() const { return FMenu; }
  void SetMenu(HMENU menu) { FMenu = menu; }
  const TBitmap& GetBackground() const { return *FBackground; }

 private:
  void WndProc(TMessage& message);
  void CallDefault(TMessage& message);
  bool CanPaint() const;
  void BuildBackground();
  void HandleNCPaint(TMessage& message);
  void HandlePrint(TMessage& message);

  HWND FHandle = nullptr;
  TSkinData* FSkinData = nullptr;
  TWindowProcThunk FThunk;
  WNDPROC FOldWndProc = nullptr;
  HMENU FMenu = nullptr;
  Owned<TBitmap> FBackground = New<TBitmap>();
};

}  // namespace trovana::winskin
