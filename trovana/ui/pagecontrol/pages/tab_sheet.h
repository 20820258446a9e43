#pragma once

#include "trovana/platform/controls/custom_control.h"

namespace trovana::ui {

class TcxPageControl;
class TcxTab;

// A page of a page control. Its tab follows its caption, image and state.
class TcxTabSheet : public TCustomControl {
  TROVANA_CLASS(TcxTabSheet, TCustomControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void Destroy() override;

  TcxPageControl* GetPageControl() const { return FPageControl; }
  void SetPageControl(TcxPageControl* value);
  // -1 without a page control. An index that does not exist raises EListError.
  int GetPageIndex() const;
  void SetPageIndex(int value);
  // Null and -1 without a page control.
  TcxTab* GetTab() const { return FTab; }
  int GetTabVisibleIndex() const;

  bool GetHighlighted() const { return FHighlighted; }
  void SetHighlighted(bool value);
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);
  bool GetTabVisible() const { return FTabVisible; }
  void SetTabVisible(bool value);

  // TControl. Any parent but a page control is refused with EAbort.
  void SetParent(TWinControl* parent) override;
  void Dispatch(TMessage& message) override;

  TNotifyEvent OnHide;
  TNotifyEvent OnShow;

 protected:
  // TWinControl
  void CreateParams(TCreateParams& params) override;

 private:
  friend class TcxPageControl;

  // Gives the window its parent, leaving the page control alone.
  void SetWindowParent(TWinControl* parent);
  bool IsThemed() const;
  void UpdateTab();
  void ColorChanged();
  void ShowingChanged();
  void EraseBackground(HDC dc);
  void PaintThemedBorder();

  TcxPageControl* FPageControl = nullptr;
  TcxTab* FTab = nullptr;
  int FImageIndex = -1;
  bool FHighlighted = false;
  bool FTabVisible = true;
};

}  // namespace trovana::ui
