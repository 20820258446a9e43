#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/controls/messages.h"
#include "trovana/platform/core/persistent.h"
#include "trovana/skin/manager/adapters/window_adapter.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana {
class TComponent;
class TCustomLabel;
class TWinControl;
}  // namespace trovana

namespace trovana::skin {

class TacCtrlAdapter;
class TsSkinManager;
class TsSkinProvider;

// The section that AddAllItems offers the controls it meets.
inline constexpr std::wstring_view kOfferedSection = L"EDIT";
// The control kind of an adapted control's skin state.
inline constexpr int kAdaptedControlKind = 227;

// One adapted control: the skin state that its window adapter paints through, and the adapter.
class TacAdapterItem : public TPersistent {
  TROVANA_CLASS(TacAdapterItem, TPersistent)

 public:
  // Gives the control the window adapter that the manager's class lists choose; none when its
  // class is in no list, or it has no window or parent, or it is skinned already.
  virtual void DoHook(TWinControl* control);
  // The window adapter exists and still has its hook in place.
  bool IsLive() const;

  Link<TWinControl> Control;
  Owned<TsCommonData> SkinData;
  TacCtrlAdapter* Adapter = nullptr;
  Owned<TacMainWnd> WindowAdapter;

 protected:
  void Create() override;
  void Destroy() override;
};

// The form provider's control adapter: gives the controls of a skinned form window adapters, chosen
// by the class names that the skin manager lists, makes the form's labels see-through in the
// skin's font colour, gives each frame a frame adapter, and passes messages on to the adapted
// controls. The provider makes it when the skin becomes active and frees it when the skin goes.
class TacCtrlAdapter : public TPersistent {
  TROVANA_CLASS(TacCtrlAdapter, TPersistent)

 public:
  void Create(TsSkinProvider* provider);

  // Whether the control gets an adapter: not for Tag -98, for a windowed control only once its
  // window exists and while it is not skinned; labels and frames as OnSkinItem decides, other
  // controls without a window never, others when a class list of the manager names their class.
  virtual bool IsControlSupported(TComponent* control);
  // Null outside 0 .. Count() - 1.
  virtual TacAdapterItem* GetItem(int index) const;
  void AddItem(TComponent* component) { AddNewItem(component, L""); }
  // Adapts one control with that section (an empty one keeps the item's), after OnSkinItem had
  // its say; a frame gets a frame adapter. A control keeps one item, whose dead window adapter is
  // replaced.
  virtual void AddNewItem(TComponent* component, std::wstring_view section);
  // Frees the item; the last one takes its place. An index outside the items does nothing.
  virtual void RemoveItem(int index);
  // Sends the message to the window of every control whose adapter is live. An exception on the
  // way ends the round and goes no further.
  virtual void WndProc(TMessage& message);

  int Count() const { return static_cast<int>(FItems.size()); }
  // Walks the controls that `parent` (the provider's form when null) owns and holds, and theirs,
  // adapting those that are supported. An OnSkinItem handler may free the form, and this adapter
  // with it; the walk then stops.
  void AddAllItems(TWinControl* parent);
  // Frees the items whose window adapter died.
  void CleanItems();
  void RemoveAllItems();
  // Gives the labels that the walks changed their own transparency and font colour back.
  void RestoreLabels();

  TsSkinProvider* GetProvider() const { return FProvider; }
  // The provider's manager, whose lists and colours the walk uses.
  TsSkinManager* GetSkinManager() const;

 protected:
  void Destroy() override;

 private:
  struct SavedLabel {
    Link<TCustomLabel> Label;
    bool Transparent = false;
    TColor FontColor = clNone;
  };

  // What OnSkinItem answers for the component; the section may change.
  bool OnSkinItemAllows(TComponent* component, std::wstring& section) const;
  bool Walk(TWinControl& parent);
  bool Offer(TComponent* component, bool isLabel);
  void SkinLabel(TCustomLabel& label);
  int IndexOf(const TComponent* component) const;

  TsSkinProvider* FProvider = nullptr;
  std::vector<Owned<TacAdapterItem>> FItems;
  std::vector<SavedLabel> FLabels;
};

// Set while a walk runs, and while RemoveAllItems frees the items.
inline bool AddingItems = false;
inline bool RemovingItems = false;

}  // namespace trovana::skin
