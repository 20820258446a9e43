#pragma once

#include "trovana/platform/controls/win_control.h"

namespace trovana {

class TChangeLink;
class TCustomImageList;

// A control whose window is of one of the system's classes.
class TNativeControl : public TWinControl {
  TROVANA_CLASS(TNativeControl, TWinControl)

 public:
  // Sends a message to the window, which is created if need be.
  LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageW(GetHandle(), msg, wParam, lParam);
  }
  int SendForInt(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return static_cast<int>(Send(msg, wParam, lParam));
  }

 protected:
  // For a setting that `CreateWnd` applies to a new window: an existing one is told at once.
  void Tell(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
    if (HandleAllocated()) Send(msg, wParam, lParam);
  }

  // For a setting that only a new window can take.
  template <class T>
  void SetAndRecreate(T& field, T value) {
    if (std::exchange(field, value) != value) RecreateWnd();
  }

  // Points the link at an image list. While there is a window, `ApplyImages` runs then, and
  // whenever the list changes or is freed.
  void LinkImages(TChangeLink& link, TCustomImageList* images);
  static LPARAM ImagesParam(const TChangeLink& link);
  virtual void ApplyImages() {}

  // TComponent
  void Notification(TComponent* component, TOperation operation) override;

  // As `CreateSubClass`, for a class of the common controls with its ICC_ flag.
  static void CreateCommonSubClass(TCreateParams& params, const wchar_t* className, DWORD family);

 private:
  void ImagesChanged(TObject* sender);
};

// A native control that has a sunken or flat border unless it is told otherwise.
class TBorderedControl : public TNativeControl {
  TROVANA_CLASS(TBorderedControl, TNativeControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value) { SetAndRecreate(FBorderStyle, value); }

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  // TWinControl
  void CreateParams(TCreateParams& params) override;

 private:
  TBorderStyle FBorderStyle = bsSingle;
};

// Gives a window the frame of a border style: sunken when `ctl3D`, and otherwise a plain line.
void AddBorder(TCreateParams& params, TBorderStyle style, bool ctl3D);

// The height of a line of text.
int LineHeightOf(const TFont& font);

// The DT_ flag for an alignment.
UINT TextFlagOf(TAlignment alignment);

// Publishes what every stock control with a window does.
void PublishStockProperties(PropertyTable<TWinControl>& table);

}  // namespace trovana
