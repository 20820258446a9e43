// How a level frames its details and offers them as tabs.
#pragma once

#include "trovana/ui/foundation/styles/styles.h"

namespace trovana::ui {

class TcxCustomGridRecord;
class TcxGridLevel;

TROVANA_ENUM(TcxGridDetailTabsPosition, dtpNone, dtpLeft, dtpTop);

// The frame and the tabs around a level's details.
class TcxGridLevelOptions : public TPersistent {
  TROVANA_CLASS(TcxGridLevelOptions, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  virtual void Create(TcxGridLevel* level) { FOwnerLevel = level; }
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override;

  TColor GetDetailFrameColor() const { return FDetailFrameColor; }
  void SetDetailFrameColor(TColor value);
  // With the look's colour in the place of clDefault.
  TColor GetActualDetailFrameColor() const;
  int GetDetailFrameWidth() const { return FDetailFrameWidth; }
  void SetDetailFrameWidth(int value);
  TcxGridDetailTabsPosition GetDetailTabsPosition() const { return FDetailTabsPosition; }
  void SetDetailTabsPosition(TcxGridDetailTabsPosition value);
  bool GetTabsForEmptyDetails() const { return FTabsForEmptyDetails; }
  void SetTabsForEmptyDetails(bool value);

 protected:
  // For a descendant's Create, which sets other defaults.
  void InitDetailFrameWidth(int value) { FDetailFrameWidth = value; }

 private:
  TcxGridLevel* FOwnerLevel = nullptr;
  TColor FDetailFrameColor = clDefault;
  int FDetailFrameWidth = 1;
  TcxGridDetailTabsPosition FDetailTabsPosition = dtpNone;
  bool FTabsForEmptyDetails = true;
};

// Those of the root level, which has no frame by default.
class TcxGridRootLevelOptions : public TcxGridLevelOptions {
  TROVANA_CLASS(TcxGridRootLevelOptions, TcxGridLevelOptions)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TcxGridLevel* level) override;
};

using TcxGridLevelGetOwnTabStyleEvent =
    Event<void(TcxGridLevel* sender, TcxCustomGridRecord* masterRecord, TcxStyle*& style)>;
using TcxGridLevelGetTabStyleEvent =
    Event<void(TcxGridLevel* sender, TcxGridLevel* tabLevel, TcxStyle*& style)>;

// The styles of the tabs of a level's details.
class TcxGridLevelStyles : public TcxStyles {
  TROVANA_CLASS(TcxGridLevelStyles, TcxStyles)

 public:
  static constexpr int kTab = 0;
  static constexpr int kTabsBackground = 1;

  static void Publish(PropertyTable<Self>& table);

  void Assign(const TPersistent* source) override;
  TcxGridLevel* GetOwnerLevel() const;

  TcxStyle* GetTab() const { return GetValue(kTab); }
  void SetTab(TcxStyle* style) { SetValue(kTab, style); }
  TcxStyle* GetTabsBackground() const { return GetValue(kTabsBackground); }
  void SetTabsBackground(TcxStyle* style) { SetValue(kTabsBackground, style); }

  // For the tab of a child level, whose own event has the last word.
  virtual TcxPaintParams GetTabParams(TcxCustomGridRecord* masterRecord, TcxGridLevel* tabLevel);
  TcxPaintParams GetDefaultViewParams(int index, TObject* data) override;

  TcxGridLevelGetOwnTabStyleEvent OnGetOwnTabStyle;
  TcxGridLevelGetTabStyleEvent OnGetTabStyle;

 protected:
  virtual void DoGetOwnTabStyle(TcxCustomGridRecord* masterRecord, TcxStyle*& style);
  void Changed(int index) override;
};

}  // namespace trovana::ui
