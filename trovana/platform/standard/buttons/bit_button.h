#pragma once

#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/glyph_face.h"

namespace trovana {

// A push button with a picture beside its caption.
class TBitBtn : public TCustomButton, public TGlyphFace {
  TROVANA_CLASS(TBitBtn, TCustomButton)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  void SetButtonStyle(bool isDefault) override;
  void CreateParams(TCreateParams& params) override;
  void PointerEntered() override;
  void PointerLeft() override;

 private:
  void Draw(const DRAWITEMSTRUCT& request);

  bool FHot = false;
  bool FShownAsDefault = false;
};

}  // namespace trovana
