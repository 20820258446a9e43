#pragma once

#include "trovana/platform/controls/graphic_control.h"
#include "trovana/platform/controls/win_control.h"

namespace trovana {

TROVANA_ENUM(TTextLayout, tlTop, tlCenter, tlBottom);

// A text on a form; its accelerator gives the focus to another control.
class TCustomLabel : public TGraphicControl {
  TROVANA_CLASS(TCustomLabel, TGraphicControl)

 public:
  void Create(TComponent* owner) override;

  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value) { Change(FAlignment, value); }
  TTextLayout GetLayout() const { return FLayout; }
  void SetLayout(TTextLayout value) { Change(FLayout, value); }
  // With AutoSize a wrapping label keeps its width and takes the height that it needs.
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value) { Change(FWordWrap, value); }
  bool GetTransparent() const { return !GetControlStyle().Contains(csOpaque); }
  void SetTransparent(bool value);

  TWinControl* GetFocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* value) { FFocusControl = value; }
  // Whether "&" marks an accelerator instead of being shown.
  bool GetShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool value) { Change(FShowAccelChar, value); }

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  void Paint() override;
  bool CanAutoSize(int& newWidth, int& newHeight) override;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) ContentChanged();
  }
  void ContentChanged();
  UINT TextFlags() const;
  TSize MeasureText(int width) const;
  bool TakeAccelerator(WORD character);

  Link<TWinControl> FFocusControl;
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FWordWrap = false;
  bool FShowAccelChar = true;
};

// A label with its properties published.
class TLabel : public TCustomLabel {
  TROVANA_CLASS(TLabel, TCustomLabel)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
