#pragma once

#include <string>

#include "trovana/platform/controls/hints/hint_window.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/graphics/font.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/skin/window/data/skin.h"

namespace trovana {
class TControl;
}

namespace trovana::winskin {

// What kinds of control are skinned. xcMainMenu also skins the windows' frames.
TROVANA_ENUM(TSkinControlType, xcMainMenu, xcPopupMenu, xcMenuItem, xcToolbar, xcControlbar,
             xcCombo, xcCheckBox, xcRadioButton, xcProgress, xcScrollbar, xcEdit, xcButton,
             xcBitBtn, xcSpeedButton, xcSpin, xcPanel, xcGroupBox, xcStatusBar, xcTab, xcTrackBar,
             xcSystemMenu, xcFastReport);
using TSkinControlTypes = Set<TSkinControlType>;

TROVANA_ENUM(TSkinOption, xoMDIScrollbar, xoMenuMerge, xoTransparent, xoPreview, xoParentBackGround,
             xoNoFocusRect, xoToolbarBK, xoToolbarButton, xoMDIChildBorder, xoMenuBG,
             xoFormScrollbar);
using TSkinOptions = Set<TSkinOption>;

// Which windows a skin serves: all of the program's, its owner form alone, or the dialogs.
TROVANA_ENUM(TSkinFormType, sfMainform, sfOnlyThisForm, sfDialog, sfDLL);

class TSkinData;

using TOnFormSkin = Event<void(TObject* sender, const std::wstring& aName, bool& doSkin)>;
using TOnSkinControl =
    Event<void(TComponent* sender, TSkinData* skinData, TControl* form, TControl* control,
               const std::wstring& controlClass, TComponent*& skinnedControl)>;
using TOnSkinForm = Event<void(TObject* sender, HWND ahwnd, const std::wstring& aName)>;

// Has the program's windows drawn from a skin archive, which it keeps in its form or reads from a
// file. It says which windows and which kinds of control are skinned; the skin manager does the
// skinning.
class TSkinData : public TComponent {
  TROVANA_CLASS(TSkinData, TComponent)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void Destroy() override;
  // Registers with the skin manager, which then skins each window when it is first activated.
  void Loaded() override;

  // The switch is carried out by the skin manager a quarter of a second later.
  bool GetActive() const { return FActive; }
  void SetActive(bool value);
  int GetDisableTag() const { return FDisableTag; }
  void SetDisableTag(int value) { FDisableTag = value; }
  TSkinControlTypes GetSkinControls() const { return FSkinControls; }
  void SetSkinControls(TSkinControlTypes value) { FSkinControls = value; }
  TSkinOptions GetOptions() const { return FOptions; }
  void SetOptions(TSkinOptions value) { FOptions = value; }
  // Lines of a class name, "=" and the kind of control that the class is to be skinned as.
  TStrings& GetSkin3rd() const { return *FSkin3rd; }
  void SetSkin3rd(const TStrings& value) { FSkin3rd->Assign(&value); }
  // Loads the archive of that path at once, when the file exists.
  const std::wstring& GetSkinFile() const { return FSkinFile; }
  void SetSkinFile(const std::wstring& value);
  // "(Good)" or "(none)" while designing.
  std::wstring GetSkinStore() const;
  void SetSkinStore(const std::wstring&) {}
  TSkinFormType GetSkinFormtype() const { return FSkinFormtype; }
  void SetSkinFormtype(TSkinFormType value) { FSkinFormtype = value; }
  std::wstring GetVersion() const { return kVersion; }
  void SetVersion(const std::wstring&) {}
  bool GetMenuUpdate() const { return FMenuUpdate; }
  void SetMenuUpdate(bool value) { FMenuUpdate = value; }
  bool GetMenuMerge() const { return FMenuMerge; }
  void SetMenuMerge(bool value) { FMenuMerge = value; }

  // Decides whether a window is skinned.
  TOnFormSkin OnFormSkin;
  // Raised after the skin manager carried out a switch or a new skin.
  TNotifyEvent OnSkinChanged;
  // Lets the program supply a control's skin.
  TOnSkinControl OnSkinControl;
  TOnSkinForm OnBeforeSkinForm;
  TOnSkinForm OnAfterSkinForm;

  // The archive as the form stores it. Loading it reads the skin at once.
  const TMemoryStream& GetSkinStream() const { return FSkinStream; }
  void LoadSkinStream(std::span<const uint8_t> archive);

  // Unpacks the archive and reads the skin. False when the archive is not understood.
  bool LoadSkin();
  // A skin that has completely loaded; the manager skins nothing with any other.
  bool IsReady() const { return !FNotReady; }
  const Skin& GetSkin() const { return FSkin; }
  TColor FaceColor() const { return FSkin.FaceColor(); }
  HBRUSH GetDialogBrush() const { return FDialogBrush.get(); }

  // What the skinned windows share: the caption font, the program's icon and the menu glyphs.
  const TFont& GetCaptionFont() const { return *FCaptionFont; }
  const TBitmap& GetIconBitmap() const { return *FIconBitmap; }
  TCustomImageList& GetMenuGlyphs() const { return *FMenuGlyphs; }

  // Whether the window of that class is skinned: the program's answer, else every window but a
  // month calendar and, with xcFastReport, the classes that begin "Tfr".
  void CanSkinForm(HWND handle, const std::wstring& className, bool& doSkin);
  void DoSkinChanged() { OnSkinChanged(this); }

  // The tool tip of the caption buttons, and how long the mouse has rested on one.
  void ShowHint(const TRect& rect, const std::wstring& text);
  void HideHint();
  bool IsHintShowing() const { return FHintShowing; }
  int HoverTime = 0;

  // Cleared while the class library redraws a frame for a new menu, so that nothing is painted.
  bool PaintsFrames = true;

 protected:
  void DefineProperties(TFiler& filer) override;

 private:
  static constexpr const wchar_t* kVersion = L"5.14.12.20";
  static constexpr int kDefaultDisableTag = 99;

  // Reads all sections of the unpacked description into the skin; the skin is then ready.
  void LoadSkinData(const TSkinReader& archive, const TQuickIni& ini);
  void ReadSkinStream(TStream& stream);
  void WriteSkinStream(TStream& stream) const;
  // The skin manager hears of a skin that was loaded after the form.
  void SkinChanged();
  void MakeCaptionFont();
  void MakeIconBitmap();

  bool FActive = false;
  int FDisableTag = kDefaultDisableTag;
  TSkinControlTypes FSkinControls =
      TSkinControlTypes::All() - TSkinControlTypes{xcMenuItem, xcFastReport};
  TSkinOptions FOptions = {xoPreview, xoToolbarBK};
  Owned<TStringList> FSkin3rd;
  std::wstring FSkinFile;
  TSkinFormType FSkinFormtype = sfMainform;
  bool FMenuUpdate = true;
  bool FMenuMerge = false;

  TMemoryStream FSkinStream;
  bool FNotReady = true;
  Skin FSkin;
  UniqueBrush FDialogBrush;
  Owned<TFont> FCaptionFont;
  Owned<TBitmap> FIconBitmap;
  Owned<TCustomImageList> FMenuGlyphs;
  THintWindow* FHint = nullptr;
  bool FHintShowing = false;
  HWND FLastAsked = nullptr;
};

}  // namespace trovana::winskin
