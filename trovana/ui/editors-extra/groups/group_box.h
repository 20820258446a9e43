#pragma once

#include "trovana/ui/editors-extra/groups/group_box_properties.h"
#include "trovana/ui/editors-extra/groups/group_box_view.h"

namespace trovana::ui {

using TcxGroupBoxCustomDrawEvent = Event<void(TObject* sender, bool& done)>;
using TcxGroupBoxCustomDrawElementEvent =
    Event<void(TObject* sender, TcxCanvas& canvas, const TRect& rect,
               const TcxCustomLookAndFeelPainter& painter, bool& done)>;

// A frame with a caption on one of thirteen places, which holds other controls; or, with its panel
// style active, a panel with its caption inside. Alignment, Caption, PanelStyle and the custom-draw
// events are offered.
class TcxCustomGroupBox : public TcxCustomEdit {
  TROVANA_CLASS(TcxCustomGroupBox, TcxCustomEdit)

 public:
  static constexpr TSize kDefaultSize{185, 105};

  TcxCaptionAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TcxCaptionAlignment value);
  TcxPanelStyle* GetPanelStyle() const { return FPanelStyle.get(); }
  void SetPanelStyle(const TcxPanelStyle* value) { FPanelStyle->Assign(value); }
  // The font of the caption, and its text as it is drawn.
  TFont& GetCaptionFont() const { return *FCaptionFont; }
  const std::wstring& GetCaptionText() const { return FCaptionText; }
  bool IsPanelMode() const { return FPanelStyle->GetActive(); }
  bool IsVerticalCaption() const;
  bool IsNativeBackground() const;

  // Lays the box out again after its panel style or alignment has changed.
  void PanelStyleChanged();
  void UpdateCaptionFont();
  void UpdateCaptionText();
  virtual bool DoCustomDrawCaption(TcxCanvas& canvas, const TRect& rect,
                                   const TcxCustomLookAndFeelPainter& painter);
  virtual bool DoCustomDrawContentBackground(TcxCanvas& canvas, const TRect& rect,
                                             const TcxCustomLookAndFeelPainter& painter);
  virtual bool NeedsRedrawOnResize() const;

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  bool IsAutoSizeActive() const override { return false; }
  bool PaintsParentThemedBackground() const override { return IsNativeBackground(); }

  // TcxContainer
  TcxContainerStyle* GetActiveStyle() const override;
  TcxContainerStyleValues GetHiddenStyleValues() const override;
  bool DefaultParentColor() const override { return true; }
  bool IsGroupContainer() const override { return true; }
  bool HasShadow() const override;
  bool CanFocusOnClick() const override { return false; }

  // TWinControl
  void AdjustClientRect(TRect& rect) override;

  // TControl
  void Dispatch(TMessage& message) override;

  TcxGroupBoxCustomDrawEvent OnCustomDraw;
  TcxGroupBoxCustomDrawElementEvent OnCustomDrawCaption;
  TcxGroupBoxCustomDrawElementEvent OnCustomDrawContentBackground;

 protected:
  virtual Owned<TcxPanelStyle> CreatePanelStyle();

  // TcxCustomEdit
  void Initialize() override;

  // TcxContainer
  void ContainerStyleChanged(TObject* style) override;
  TRect GetOuterBounds() const override;
  bool HasNonNativeBorder() const override;
  void Paint() override;

  // TcxControl
  void FontChanged() override;
  void TextChanged() override;
  void LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) override;

  // TControl
  void Resize() override;

  // TComponent
  void Destroy() override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool HandleAccelerator(TMessage& message);

  Owned<TFont> FCaptionFont;
  Owned<TcxPanelStyle> FPanelStyle;
  std::wstring FCaptionText;
  TcxCaptionAlignment FAlignment = alTopLeft;
  bool FFocusingByAccelerator = false;
};

}  // namespace trovana::ui
