// The buttons of a navigator: which show, how they look, and what a click does.
#pragma once

#include <array>
#include <string>

#include "trovana/platform/core/component.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/persistent.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/grid/navigator/navigator_source.h"

namespace trovana::ui {

class IcxNavigatorOwner;
class TcxCustomNavigatorButtons;

// The glyphs of the sixteen buttons, in their order; shared by every navigator.
TCustomImageList* cxNavigatorDefaultGlyphs();
// Frees them, at the end of the program.
void cxFreeNavigatorDefaultGlyphs();

// One button. Its glyph is its own image when the buttons have images and it names one, else the
// default glyph of its kind.
class TcxNavigatorButton : public TPersistent {
  TROVANA_CLASS(TcxNavigatorButton, TPersistent)

 public:
  virtual void Create(TcxCustomNavigatorButtons* buttons, int kind, bool defaultVisible);

  TcxCustomNavigatorButtons* GetButtons() const { return FButtons; }
  // The index of the button, 0 to 15.
  int GetKind() const { return FKind; }

  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  std::wstring GetHint() const { return FHint; }
  void SetHint(const std::wstring& value);
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);

  // With the sender the button; replaces the buttons' own handling.
  TNotifyEvent OnClick;

  bool IsEffectivelyEnabled() const;
  // The hint, or the default hint of the kind.
  std::wstring GetEffectiveHint() const;
  bool UsesOwnImage() const;
  int GetEffectiveImageIndex() const;
  TCustomImageList* GetEffectiveImages() const;
  TSize GetGlyphSize() const;
  void Click();

  // TPersistent
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
  bool IsVisibleStored() const { return FVisibleSet; }
  IcxNavigatorOwner* Host() const;

  TcxCustomNavigatorButtons* FButtons = nullptr;
  int FKind = 0;
  bool FDefaultVisible = true;
  bool FEnabled = true;
  std::wstring FHint;
  int FImageIndex = -1;
  bool FVisibleSet = false;
  bool FVisible = true;
};

// With `done` set, the buttons do nothing more.
using TcxNavigatorButtonClickEvent = Event<void(TObject* sender, int buttonIndex, bool& done)>;

// The sixteen buttons of a navigator, owned by its host.
class TcxCustomNavigatorButtons : public TPersistent {
  TROVANA_CLASS(TcxCustomNavigatorButtons, TPersistent)

 public:
  static constexpr bool kDefaultConfirmDelete = true;

  virtual void Create(IcxNavigatorOwner* host);
  void Destroy() override;

  IcxNavigatorOwner* GetHost() const { return FHost; }
  int GetCount() const { return kNavigatorButtonCount; }
  TcxNavigatorButton* GetButton(int index) const { return FButtons[index].get(); }

  TCustomImageList* GetImages() const { return FImages; }
  void SetImages(TCustomImageList* value);
  bool GetConfirmDelete() const { return FConfirmDelete; }
  void SetConfirmDelete(bool value);
  TcxNavigatorButtonClickEvent OnButtonClick;

  virtual void DoButtonClick(int buttonIndex) {}
  virtual bool IsButtonEnabled(int buttonIndex) const;
  // The default hint of a button.
  virtual std::wstring GetButtonHint(int buttonIndex) const;
  virtual void ClearBookmark() {}
  // The host passes on the notifications that it gets, so that a freed image list is let go.
  void Notification(TComponent* component, TOperation operation);

  // TPersistent
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override;

 protected:
  virtual void CreateButtons();
  virtual void DestroyButtons();

 private:
  void ImagesChanged(TObject* sender);

  IcxNavigatorOwner* FHost = nullptr;
  std::array<Owned<TcxNavigatorButton>, kNavigatorButtonCount> FButtons;
  TCustomImageList* FImages = nullptr;
  TChangeLink FImageChangeLink;
  bool FConfirmDelete = kDefaultConfirmDelete;
};

// The buttons of a navigator that moves through the data source that its host names.
class TcxNavigatorControlButtons : public TcxCustomNavigatorButtons {
  TROVANA_CLASS(TcxNavigatorControlButtons, TcxCustomNavigatorButtons)

 public:
  // The host names the data source here; null for none.
  Event<void(IcxNavigator*& navigator)> OnGetNavigator;

  IcxNavigator* GetNavigator() const;

  // TcxCustomNavigatorButtons
  void DoButtonClick(int buttonIndex) override;
  bool IsButtonEnabled(int buttonIndex) const override;
  void ClearBookmark() override;

 private:
  static void Publish(PropertyTable<Self>& table);
  template <int Kind>
  TcxNavigatorButton* GetButtonOf() const {
    return GetButton(Kind);
  }
  template <int Kind>
  void SetButtonOf(const TcxNavigatorButton* value) {
    GetButton(Kind)->Assign(value);
  }
};

}  // namespace trovana::ui
