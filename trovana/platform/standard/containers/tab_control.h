#pragma once

#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/standard/base/native_control.h"

namespace trovana {

TROVANA_ENUM(TTabStyle, tsTabs, tsButtons, tsFlatButtons);
TROVANA_ENUM(TTabPosition, tpTop, tpBottom, tpLeft, tpRight);

using TTabChangingEvent = Event<void(TObject* sender, bool& allowChange)>;

// A row of tabs beside an area for other controls. Ctrl+Tab and the captions' accelerators choose a
// tab too.
class TCustomTabControl : public TNativeControl {
  TROVANA_CLASS(TCustomTabControl, TNativeControl)

 public:
  void Create(TComponent* owner) override;

  // -1 is no tab; so is any other index that does not exist. Setting it raises no event.
  int GetTabIndex() const { return FTabIndex; }
  virtual void SetTabIndex(int value);

  TTabStyle GetStyle() const { return FStyle; }
  void SetStyle(TTabStyle value) { SetAndRecreate(FStyle, value); }
  TTabPosition GetTabPosition() const { return FTabPosition; }
  void SetTabPosition(TTabPosition value) { SetAndRecreate(FTabPosition, value); }
  bool GetMultiLine() const { return FMultiLine; }
  void SetMultiLine(bool value) { SetAndRecreate(FMultiLine, value); }
  TCustomImageList* GetImages() const { return FImages.GetSender(); }
  void SetImages(TCustomImageList* value) { LinkImages(FImages, value); }

  TRect TabRect(int index) const;

  // TWinControl
  void AdjustClientRect(TRect& rect) override;
  void Dispatch(TMessage& message) override;

  // Raised when the user chooses another tab.
  TTabChangingEvent OnChanging;
  TNotifyEvent OnChange;

 protected:
  struct TTab {
    std::wstring Caption;
    int ImageIndex = -1;
  };

  void ShowTabs(std::vector<TTab> tabs, int tabIndex);

  static void PublishTabProperties(PropertyTable<Self>& table);

  // TNativeControl
  void ApplyImages() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  void FillWindow();
  bool CanChange();
  void ChangeTo(int index);
  int TabForKey(const TMessage& message) const;
  void HandleNotify(TMessage& message);

  std::vector<TTab> FTabs;
  TChangeLink FImages;
  int FTabIndex = -1;
  TTabStyle FStyle = tsTabs;
  TTabPosition FTabPosition = tpTop;
  bool FMultiLine = false;
};

// A tab control whose tabs are a list of captions; each shows the image that has its index.
class TTabControl : public TCustomTabControl {
  TROVANA_CLASS(TTabControl, TCustomTabControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  TStrings& GetTabs() const { return *FCaptions; }
  void SetTabs(const TStrings& value) { FCaptions->Assign(&value); }

 private:
  void CaptionsChanged(TObject* sender);

  Owned<TStringList> FCaptions;
};

}  // namespace trovana
