#pragma once

#include <memory>
#include <vector>

#include "trovana/platform/controls/windows/timer.h"
#include "trovana/platform/core/object.h"
#include "trovana/skin/window/manager/skin_messages.h"

namespace trovana {
class TBitmap;
class TCustomForm;
}  // namespace trovana

namespace trovana::winskin {

class TSkinData;
class TWinSkinForm;
class TWinSkinPopMenu;

// Finds the windows to be skinned and gives each its form skin. It hears of new windows through a
// window-creation hook, and carries out the skin data's requests from a one-shot timer.
//
// Top-level windows are skinned when they are first activated, MDI children when they are
// created.
class TSkinManage {
 public:
  // The requests.
  static constexpr int kSkin = 1;
  static constexpr int kUnskin = 2;
  static constexpr int kSkinChanged = 3;
  static constexpr int kRequestDelay = 250;

  // The states.
  static constexpr int kIdle = 0;  // No window has been activated yet.
  static constexpr int kRunning = 1;
  static constexpr int kDestroying = 4;

  TSkinManage();
  ~TSkinManage();
  TSkinManage(const TSkinManage&) = delete;
  TSkinManage& operator=(const TSkinManage&) = delete;

  void InstallHook();
  // The first skin data that serves the main form drives the filter of windows.
  void AddSkinData(TSkinData* skinData);
  // Also gives back every window and popup menu that the skin data skinned.
  void RemoveSkinData(TSkinData* skinData);

  // Carried out once, after the delay. Before any window is activated, only switches skinning of
  // new windows on or off. The pending skin data names who asks.
  void RequestUpdate(int action, int delayMs);

  bool SkinForm(TCustomForm& form);
  // Skins the window if it passes the filter; false otherwise.
  bool SkinWindow(HWND handle);

  TWinSkinForm* FindFormSkin(HWND handle) const;
  // Called by a form skin that is being freed.
  void RemoveFormSkin(const TWinSkinForm* formSkin);
  // The form skins of the pending skin data rebuild their caption buttons from the new skin.
  void RefreshFormSkins();
  const std::vector<TWinSkinForm*>& GetFormSkins() const { return FForms; }

  void SetMDIChildMaximized(bool value);

  // A popup menu window of the system that has just been made.
  void SkinPopupMenu(HWND handle);
  // True when the window had a popup-menu skin.
  bool ReleasePopupSkin(HWND handle);
  // The newest popup-menu skin that does not know its menu yet learns it.
  void AttachMenuHandle(HMENU menu);
  // The background last painted by the popup-menu skin that shows the menu, or null.
  const TBitmap* GetPopupBackground(HMENU menu) const;

  // Whether new windows are skinned.
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value) { FEnabled = value; }
  int GetState() const { return FState; }
  void SetState(int value) { FState = value; }
  // What the next popup menu belongs to: 0 a popup menu, 1 a drop-down of a menu bar, 2 a
  // window's system menu. Form skins set it just before they open such a menu.
  void SetMenuKind(int value) { FMenuKind = value; }
  // The state that SetMDIChildMaximized broadcast last.
  bool GetMDIChildMaximized() const { return FMDIChildMaximized; }
  // The MDI client and main form that a form skin found last.
  HWND GetMDIClient() const { return FMDIClient; }
  TCustomForm* GetMDIMainForm() const { return FMDIMainForm; }
  void SetMDIWindows(HWND client, TCustomForm* mainForm);
  // Who made the request that the timer will carry out.
  void SetPendingSkinData(TSkinData* value) { FPendingSkinData = value; }

 private:
  void DoTimer(TObject* sender);
  void SkinAll();
  void UnskinAll(TSkinData* only);
  void Recolour(TSkinData* only);
  void FreeFormSkin(TWinSkinForm* formSkin);

  bool CanSkinWindow(HWND handle, const std::wstring& className) const;
  TSkinData* FindSkinData(HWND handle, const std::wstring& className) const;
  void PurgeFormSkins();

  Owned<TTimer> FTimer;
  std::vector<TWinSkinForm*> FForms;  // Owned.
  std::vector<std::unique_ptr<TWinSkinPopMenu>> FPopups;
  std::vector<TSkinData*> FSkinDatas;
  TSkinData* FMainSkinData = nullptr;
  bool FEnabled = false;
  bool FBulkSkinning = false;
  int FState = kIdle;
  int FMenuKind = 0;
  bool FMDIChildMaximized = false;
  HWND FMDIClient = nullptr;
  TCustomForm* FMDIMainForm = nullptr;
  int FPendingAction = 0;
  TSkinData* FPendingSkinData = nullptr;
  HHOOK FHook = nullptr;
};

// Whether the system is of the generation whose check boxes show no focus rectangle.
bool IsWindowsVersion6();

// The one manager, or null before the first skin data has loaded.
TSkinManage* SkinManager();
TSkinManage& EnsureSkinManager();
// Frees the manager, giving every window back.
void FreeSkinManager();

}  // namespace trovana::winskin
