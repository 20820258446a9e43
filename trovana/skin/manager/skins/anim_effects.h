// Whether, and for how long, the skin manager animates form changes.
#pragma once

#include <cstdint>

#include "trovana/platform/core/persistent.h"
#include "trovana/platform/core/set.h"

namespace trovana::skin {

class TsSkinManager;

TROVANA_ENUM(TacBtnEvent, beMouseEnter, beMouseLeave, beMouseDown, beMouseUp);
using TacBtnEvents = Set<TacBtnEvent>;

// The button events that are animated; kept for the application's use.
class TacBtnEffects : public TPersistent {
  TROVANA_CLASS(TacBtnEffects, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);
  static constexpr TacBtnEvents kAllEvents = {beMouseEnter, beMouseLeave, beMouseDown, beMouseUp};

  TacBtnEvents Events = kAllEvents;
  TsSkinManager* Manager = nullptr;
};

// One kind of animation. Time is its length in milliseconds.
class TacFormAnimation : public TPersistent {
  TROVANA_CLASS(TacFormAnimation, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  uint16_t Time = 0;
  bool Active = true;
};

// Showing a form.
class TacFormShow : public TacFormAnimation {
  TROVANA_CLASS(TacFormShow, TacFormAnimation)
};

// Changing pages.
class TacPageChange : public TacFormAnimation {
  TROVANA_CLASS(TacPageChange, TacFormAnimation)
};

// Showing a dialog.
class TacDialogShow : public TacFormAnimation {
  TROVANA_CLASS(TacDialogShow, TacFormAnimation)
};

// Changing the skin.
class TacSkinChanging : public TacFormAnimation {
  TROVANA_CLASS(TacSkinChanging, TacFormAnimation)

 public:
  static void Publish(PropertyTable<Self>& table);
  static constexpr uint16_t kDefaultTime = 100;

 protected:
  void Create() override { Time = kDefaultTime; }
};

// The skin manager's animations, one of each kind, and the button events it animates.
class TacAnimEffects : public TPersistent {
  TROVANA_CLASS(TacAnimEffects, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  TacBtnEffects& GetButtons() const { return *FButtons; }
  TacDialogShow& GetDialogShow() const { return *FDialogShow; }
  TacFormShow& GetFormShow() const { return *FFormShow; }
  TacSkinChanging& GetSkinChanging() const { return *FSkinChanging; }
  TacPageChange& GetPageChange() const { return *FPageChange; }

  TsSkinManager* GetManager() const { return FManager; }
  // Also that of Buttons.
  void SetManager(TsSkinManager* manager);

 private:
  Owned<TacBtnEffects> FButtons = New<TacBtnEffects>();
  Owned<TacDialogShow> FDialogShow = New<TacDialogShow>();
  Owned<TacFormShow> FFormShow = New<TacFormShow>();
  Owned<TacSkinChanging> FSkinChanging = New<TacSkinChanging>();
  Owned<TacPageChange> FPageChange = New<TacPageChange>();
  TsSkinManager* FManager = nullptr;
};

}  // namespace trovana::skin
