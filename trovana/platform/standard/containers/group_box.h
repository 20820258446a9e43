#pragma once

#include "trovana/platform/standard/base/native_control.h"

namespace trovana {

// A container with a frame and a caption.
class TCustomGroupBox : public TNativeControl {
  TROVANA_CLASS(TCustomGroupBox, TNativeControl)

 public:
  void Create(TComponent* owner) override;

  // TWinControl
  void AdjustClientRect(TRect& rect) override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;

 protected:
  static void PublishGroupProperties(PropertyTable<Self>& table);

  void CreateParams(TCreateParams& params) override;
};

// A group box with its properties published.
class TGroupBox : public TCustomGroupBox {
  TROVANA_CLASS(TGroupBox, TCustomGroupBox)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
