#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "trovana/platform/controls/messages.h"
#include "trovana/platform/core/persistent.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/pixels/parent_cache.h"
#include "trovana/skin/manager/skins/skin_data.h"

namespace trovana {
class TControl;
class TCustomForm;
}  // namespace trovana

namespace trovana::skin {

class TsSkinManager;

// What the skin state and the manager ask of a form skin provider. A form's window answers
// SKC_GET_PROVIDER with the provider object. Every provider is listed from its construction to its
// destruction, so that an answer can be checked against the providers that are alive.
class IacFormProvider {
 public:
  IacFormProvider(const IacFormProvider&) = delete;
  IacFormProvider& operator=(const IacFormProvider&) = delete;
  virtual ~IacFormProvider();
  virtual TCustomForm* GetProviderForm() const = 0;
  virtual TsSkinManager* GetProviderManager() const = 0;
  // The title bar's picture is to be built again.
  virtual void FreeTitlePicture() = 0;
  // Rebuilds the window's region from the skin and gives it to the window.
  virtual void UpdateRegion() = 0;
  // A region of the shape that the form's window has, which the caller frees; null for none.
  virtual HRGN CreateFormRegion() const = 0;

 protected:
  IacFormProvider();
};

// The provider of the form whose window this is, or null. The window's answer is taken only when
// it is a provider that is alive: a window of another kind may use the message number for
// something else and answer anything.
IacFormProvider* ProviderOfWindow(HWND window);

// Bits of BGType.
inline constexpr uint16_t kBgGradientVertical = 1;
inline constexpr uint16_t kBgGradientHorizontal = 2;
inline constexpr uint16_t kBgImage = 4;
// The bit of PaintState: the owner's background is one plain colour, which its children may use.
inline constexpr uint16_t kPlainBackground = 1;

// Control kinds that the owners set, where this state gives them a meaning of their own.
inline constexpr int kKindCheckBox = 32;
inline constexpr int kKindRadioButton = 33;
inline constexpr int kKindGroupBox = 74;
inline constexpr int kKindEditLike = 97;

// Kinds that never get a hover state.
bool IsNoHotKind(int kind);
// The section of a kind, or empty for the owner's class name.
std::wstring_view DefaultSectionOfKind(int kind);

// The skin state of one skinned owner: a control, a window adapter or a form skin provider. It
// ties the owner to a section of a skin manager, keeps the indexes that the section resolves to
// and the owner's cached background, and tracks focus, hover and updating, from which the owner
// decides when to paint that cache again. Owners pass every message to CommonWndProc first.
class TsCommonData : public TPersistent {
  TROVANA_CLASS(TsCommonData, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  // With `createCache` the cache exists at once, as an empty bitmap.
  void Create(TObject* owner, bool createCache);

  bool GetCustomColor() const { return FCustomColor; }
  void SetCustomColor(bool value);
  bool GetCustomFont() const { return FCustomFont; }
  void SetCustomFont(bool value);
  // Its own, or the default manager; may be null.
  TsSkinManager* GetSkinManager() const;
  void SetSkinManager(TsSkinManager* value);
  bool IsSkinManagerStored() const { return FSkinManager != nullptr; }
  // Upper case; "UNKNOWN" for an empty name. Assigning it again in other letters reloads it.
  const std::wstring& GetSkinSection() const { return FSkinSection; }
  void SetSkinSection(std::wstring_view value);

  TControl* GetOwnerControl() const { return FOwnerControl; }
  TObject* GetOwnerObject() const { return FOwnerObject; }
  // A state made before its owner knew the control it skins is given it later.
  void SetOwnerControl(TControl* value) { FOwnerControl = value; }
  void SetOwnerObject(TObject* value) { FOwnerObject = value; }
  // The owner's section in the manager's table, or null.
  const TsGeneralData* GetSection() const;

  // The owner is painted by the skin; with `checkActive` only while the manager's skin is shown.
  bool Skinned(bool checkActive = true) const;
  // The background is more than one plain colour.
  bool CacheRequired() const;
  bool DependsOnParent() const;
  // Focused, or hovered where the kind has a hover state.
  bool ControlIsActive() const;
  bool HasTransparency() const;
  bool RepaintIfMoved() const;
  // The owner must not paint now.
  bool Updating() const;
  bool ParentBGIsGraphic() const;
  // 0 without a border image, or when the image is not drawn in the normal state.
  int MaxBorderWidth() const;
  // A state of 0 is the normal look, any other the hot one.
  TColor GetBGColor(int state, HWND parentWindow = nullptr) const;
  TColor DefaultBGColor() const;

  void UpdateIndexes();
  void UpdateBGType();
  void CheckSkinSection();
  // Once the owner has been read from its form.
  void Loaded();
  void UpdatePaintState(bool allChildren);
  void Invalidate();
  void InitCacheBmp();
  void BeginUpdate();
  void EndUpdate();
  void SetUpdating(bool value) { FUpdating = value; }
  bool GetUpdating() const { return FUpdating; }

  // The answer to SKC_GET_BG_INFO.
  void FillBGInfo(TacBackgroundInfo& info, int state, HWND parentWindow = nullptr);
  // What lies behind the owner; a colour answer leaves the cache's X and Y alone.
  void GetParentCache(TacParentCache& cache) const;

  // True when the message is handled and goes no further.
  bool HandleSkinCommand(TMessage& message);
  bool CommonWndProc(TMessage& message);

  TBitmap* GetCacheBmp() const { return FCacheBmp.get(); }
  bool GetCacheLocked() const { return FCacheLocked; }
  bool GetFocused() const { return FFocused; }
  void SetFocused(bool value) { FFocused = value; }
  bool GetMouseAbove() const { return FMouseAbove; }
  void SetMouseAbove(bool value) { FMouseAbove = value; }

  int BorderIndex = -1;
  int SkinIndex = -1;
  int Texture = -1;
  int HotTexture = -1;
  // The child without a window whose lone repaint was announced.
  TControl* GraphControl = nullptr;
  bool BGChanged = true;
  bool Obscured = true;
  int ControlKind = 0;
  uint16_t PaintState = 0;
  uint16_t BGType = 0;

 protected:
  void Destroy() override;

 private:
  IacFormProvider* Provider() const { return dynamic_cast<IacFormProvider*>(FOwnerObject); }
  const TsMaskData* BorderImage() const;
  bool ManagerHasSections(const TsSkinManager* manager) const;
  bool ManagerAccepts(const TsSkinManager* manager) const;
  void TellOwner(TsSkinManager* manager);
  // SKC_BEGIN_UPDATE or SKC_END_UPDATE to the owner control, or to a provider's form window.
  void AnnounceUpdate(TSkinCommand code);
  void TakeSectionColors();
  void SendDeepBgChange(bool redrawNow);
  void AnswerBgColor(TMessage& message);
  void RemoveSkin(TsSkinManager* manager);
  void Refresh();

  std::wstring FSkinSection;
  bool FCustomFont = false;
  bool FCustomColor = false;
  bool FUpdating = false;
  TsSkinManager* FSkinManager = nullptr;
  bool FCacheLocked = false;
  TControl* FOwnerControl = nullptr;
  TObject* FOwnerObject = nullptr;
  Owned<TBitmap> FCacheBmp;
  bool FFocused = false;
  bool FMouseAbove = false;
};

// The section whose text colours a control's caption uses: that of the nearest parent that gives
// its own font, passing parents that are more than half transparent.
int GetFontIndex(const TControl* control, int defaultIndex, const TsSkinManager* manager);
inline void InitCacheBmp(TsCommonData& data) { data.InitCacheBmp(); }
// Sets `cache.Ready` false, then takes the background of the window's parent window.
void GetWindowParentCache(HWND window, TacParentCache& cache);

}  // namespace trovana::skin
