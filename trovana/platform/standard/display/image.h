#pragma once

#include "trovana/platform/controls/graphic_control.h"
#include "trovana/platform/graphics/picture.h"

namespace trovana {

// Shows a picture.
class TImage : public TGraphicControl {
  TROVANA_CLASS(TImage, TGraphicControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  TPicture& GetPicture() const { return *FPicture; }
  void SetPicture(const TPicture& value) { FPicture->Assign(&value); }

  bool GetCenter() const { return FCenter; }
  void SetCenter(bool value) { Change(FCenter, value); }
  bool GetStretch() const { return FStretch; }
  void SetStretch(bool value) { Change(FStretch, value); }
  // Keeps the picture's shape, and shrinks one that is too large even without Stretch.
  bool GetProportional() const { return FProportional; }
  void SetProportional(bool value) { Change(FProportional, value); }
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value) { Change(FTransparent, value); }

 protected:
  void Paint() override;
  bool CanAutoSize(int& newWidth, int& newHeight) override;

 private:
  void Change(bool& field, bool value);
  void PictureChanged(TObject* sender);
  TRect PictureRect() const;

  Owned<TPicture> FPicture;
  bool FCenter = false;
  bool FStretch = false;
  bool FProportional = false;
  bool FTransparent = false;
};

}  // namespace trovana
