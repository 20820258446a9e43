#pragma once

#include "trovana/ui/editors/edit/custom_edit.h"

namespace trovana::ui {

class TcxCustomGroupBox;

// Where a group box puts its caption: on a side, at one of its ends or in its middle, or in the
// centre of the box.
TROVANA_ENUM(TcxCaptionAlignment, alTopLeft, alTopCenter, alTopRight, alBottomLeft, alBottomCenter,
             alBottomRight, alLeftTop, alLeftCenter, alLeftBottom, alRightTop, alRightCenter,
             alRightBottom, alCenterCenter);
TROVANA_ENUM(TcxPanelOffice11BackgroundKind, pobkGradient, pobkOffice11Color, pobkStyleColor);

TcxGroupBoxCaptionSide GroupBoxAlignmentToCaptionSide(TcxCaptionAlignment alignment);

// Turns a group box into a panel, whose caption lies inside it.
class TcxPanelStyle : public TPersistent {
  TROVANA_CLASS(TcxPanelStyle, TPersistent)

 public:
  static constexpr int kMinCaptionIndent = 2;

  virtual void Create(TcxCustomGroupBox* owner);

  bool GetActive() const { return FActive; }
  void SetActive(bool value);
  int GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value);
  int GetCaptionIndent() const { return FCaptionIndent; }
  void SetCaptionIndent(int value);
  TcxPanelOffice11BackgroundKind GetOfficeBackgroundKind() const { return FOfficeBackgroundKind; }
  void SetOfficeBackgroundKind(TcxPanelOffice11BackgroundKind value);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);

  // TPersistent. BorderWidth is not copied.
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override;

 private:
  static void Publish(PropertyTable<Self>& table);

  void ChangedWhileActive();

  TcxCustomGroupBox* FOwner = nullptr;
  int FBorderWidth = 0;
  int FCaptionIndent = kMinCaptionIndent;
  TcxPanelOffice11BackgroundKind FOfficeBackgroundKind = pobkOffice11Color;
  bool FActive = false;
  bool FWordWrap = false;
};

// The settings of a group box, which has none of its own.
class TcxCustomGroupBoxProperties : public TcxCustomEditProperties {
  TROVANA_CLASS(TcxCustomGroupBoxProperties, TcxCustomEditProperties)

 public:
  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;
};

}  // namespace trovana::ui
