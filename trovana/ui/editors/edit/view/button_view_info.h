#pragma once

#include <string>

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/core/persistent.h"
#include "trovana/ui/editors/edit/edit_types.h"
#include "trovana/ui/foundation/drawing/region.h"
#include "trovana/ui/foundation/themes/themed_object_type.h"

namespace trovana {
class TWinControl;
}

namespace trovana::ui {

// What a button shows and how, wherever it lies.
struct TcxEditButtonViewInfoData {
  TdxThemedObjectType GetThemedObjectType() const {
    return ComboBoxStyle ? totComboBox : totButton;
  }

  TcxEditButtonKind Kind = bkDown;
  TcxEditButtonState State = ebsNormal;
  TcxEditButtonStyle Style = btsDefault;
  std::wstring Caption;
  std::wstring VisibleCaption;
  TAlignment ContentAlignment = taCenter;
  Link<TBitmap> Glyph;
  TColor BackgroundColor = clWindow;
  TColor TextColor = clBtnText;
  // 0 where the button is to be measured.
  int Width = 0;

  // The only visible button, and of the kind bkDown.
  bool ComboBoxStyle = false;
  bool Default = false;
  bool Gradient = false;
  bool IsInplace = false;
  bool LeftAlignment = false;
  bool Leftmost = false;
  bool Rightmost = false;
  bool Stretchable = true;
  bool Transparent = false;

  // The part and the state are 0 unless the style is native.
  bool NativeStyle = false;
  int NativePart = 0;
  int ThemeState = 0;
  bool BackgroundPartiallyTransparent = false;
};

// The calculated place and look of one visible button.
class TcxEditButtonViewInfo : public TPersistent, public TcxEditButtonViewInfoData {
  TROVANA_CLASS(TcxEditButtonViewInfo, TPersistent)

 public:
  void Create() override {}

  // Copies the bounds and what LooksLike compares.
  void Assign(const TPersistent* source) override;
  bool LooksLike(const TcxEditButtonViewInfo& other) const;
  virtual TcxRegion GetUpdateRegionAgainst(const TcxEditButtonViewInfo& previous) const;
  virtual bool RepaintIfChanged(TWinControl& control, const TcxEditButtonViewInfo& previous,
                                TPoint offset) const;
  void Offset(int dx, int dy);

  TRect Bounds;
  // The part of the bounds that fits into the editor.
  TRect VisibleBounds;
  // Of the button in its collection.
  int ButtonIndex = -1;
  bool EraseOnInvalidate = false;
};

}  // namespace trovana::ui
