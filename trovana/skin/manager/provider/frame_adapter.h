#pragma once

#include <windows.h>

#include <string_view>

#include "trovana/platform/controls/messages.h"
#include "trovana/platform/controls/windows/window_proc_hook.h"
#include "trovana/platform/core/component.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana {
class TCustomFrame;
}

namespace trovana::skin {

class TacScrollWnd;
class TsSkinManager;

// Skins a frame: placed on the frame (its owner must be the frame), it takes over the frame's
// WindowProc, paints the frame's background from a skin section, gives it skinned scroll bars,
// answers SM_SKINCMD for it and passes skin changes on to the frame's controls. The form
// provider's control adapter puts one on every frame it meets.
class TsFrameAdapter : public TComponent {
  TROVANA_CLASS(TsFrameAdapter, TComponent)

 public:
  static void Publish(PropertyTable<Self>& table);

  static constexpr std::wstring_view kDefaultSection = L"GROUPBOX";
  static constexpr int kFrameControlKind = 226;

  TsCommonData& GetSkinData() const { return *FCommonData; }
  // Null when the adapter was not placed on a frame; it then does nothing.
  TCustomFrame* GetFrame() const { return FFrame; }
  TacScrollWnd* GetScrollWnd() const { return FScrollWnd; }

  // TComponent
  void Loaded() override;

 protected:
  void Create(TComponent* owner) override;
  void AfterConstruction() override;
  void Destroy() override;

 private:
  void FrameWndProc(TMessage& message);
  void CallOld(TMessage& message) { FOldWndProc(message); }
  // The commands that are answered whatever the skin's state; false for those that go on.
  bool HandleFirstCommand(TMessage& message);
  void HandleSkinnedCommand(TMessage& message);
  void HandleMessage(TMessage& message);
  void PaintWindow(HDC dc);
  void PaintFrame(HDC dc);
  void PaintPlainFrame(HDC dc);
  void PrepareCache();
  // Skinned scroll bars while the skin is on, the platform's own while it is off.
  void UpdateScrollBars();
  // The frame's popup menus are painted by the manager's menu painter.
  void SkinPopupMenus(TsSkinManager& manager);
  // The form designer's host of the frame takes the skin's colour, or gives it back.
  void ColorDesignHost(bool skinned);
  void Redraw(UINT flags);
  bool IsSkinned() const;

  Owned<TsCommonData> FCommonData;
  TCustomFrame* FFrame = nullptr;
  TWndMethod FOldWndProc;
  TWindowProcHook FFrameHook;
  TacScrollWnd* FScrollWnd = nullptr;
};

}  // namespace trovana::skin
